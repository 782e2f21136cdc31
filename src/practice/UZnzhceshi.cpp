/*
 * The comprehensive-mode test runner. Construction shows the title stored in app.test over an
 * empty paper; loadPaper then loads the drawn records, and fitPicture scales question pictures to
 * the top panel.
 */
#include "UZnzhceshi.h"

#include "ComprehensiveTest.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "shell/App.h"

#include <QComboBox>
#include <QLabel>

TfrmZnzhceshi::TfrmZnzhceshi(App& a)
    : Tfrmceshi(a, TestRunner::Mode::Comprehensive, QStringLiteral("TfrmZnzhceshi"), false) {
    lbltitle->setText(app.test.unittitle);
    lbltime->setText(QStringLiteral("0:00:00"));
    lblname->show();
    lblname->setText(QStringLiteral("请在此处答题！"));
    txttopic->setText(ComprehensiveTest::description());
    collapsePicture();
    runner.load({});
    lbltotal->setText(QStringLiteral("0"));
    cmbfind->clear();
    showState();
}

void TfrmZnzhceshi::loadPaper(int count) {
    QList<int> records;
    cmbfind->clear();
    // Records are numbered 1 to count in draw order: count 3 loads {1, 2, 3} and lists 1, 2, 3 in
    // the jump list.
    for (int k = 1; k <= count; ++k) {
        records << k;
        cmbfind->addItem(QString::number(k));
    }
    runner.load(records);
    lbltotal->setText(QString::number(count));
    showState();
}

QString TfrmZnzhceshi::paperTitle() const {
    return app.test.unittitle;
}

// Scales the picture only when the fit differs from its size, and returns the width the fit
// reserves.
int TfrmZnzhceshi::fitPicture(QPixmap& picture) const {
    const ComprehensiveTest::PictureFit fit = ComprehensiveTest::pictureFit(picture.size(), pnltop->size());
    if (fit.shown != picture.size())
        picture = picture.scaled(fit.shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    dbimg->setStretch(false);
    dbimg->setCenter(true);
    return fit.width;
}
