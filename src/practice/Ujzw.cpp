/*
 * Shows brain-teaser questions one at a time from the "jzw" table, which is loaded through the
 * math data module each time the form is shown, with a combo box listing question numbers 1..N.
 * Every way of moving, whether the combo box, the back and next buttons, F3/F4 or a right-click on
 * the question text, ends in showQuestion. showQuestion moves the shared dataset to that record
 * and refreshes the question and answer labels. The answer appears on request or always when the
 * checkbox is ticked. The central hub window is hidden while this form is shown and shown again
 * when it closes.
 */
#include "Ujzw.h"

#include "BrainTeaser.h"
#include "FlatControls.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/HelpViewer.h"
#include "shell/App.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Sets the size in pixels rather than points, so the text keeps its size against the fixed 800x600
// pixel layout.
QFont pixelFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

const QString kHelpPage = QStringLiteral("急转弯.htm");

} // namespace

Tfrmjzw::Tfrmjzw(App& a) : SkinnedForm(a, QStringLiteral("Tfrmjzw"), {800, 600}, {20, 20}) {
    setWindowTitle(QStringLiteral("脑筋急转弯"));
    setFont(pixelFont("宋体", 16));
    setCursor(app.cursors().cursor(1));

    Image0 = picture(QStringLiteral("Image0"), QRect(0, 0, 800, 600));
    makeBackground(Image0);

    lbltopic = new StyledText(this);
    lbltopic->setObjectName(QStringLiteral("lbltopic"));
    lbltopic->setGeometry(86, 104, 628, 236);
    lbltopic->setToolTip(QStringLiteral("双击题目将显示答案"));
    lbltopic->setWordWrap(true);
    lbltopic->setLineSpacing(8);
    lbltopic->setDefaultStyle(StyledText::makeStyle(QStringLiteral("黑体"), 29, QColor(30, 40, 110)));
    lbltopic->setStyle(QStringLiteral("Title1"),
                       StyledText::makeStyle(QStringLiteral("黑体"), 35, Qt::yellow, true));
    lbltopic->setStyle(QStringLiteral("Text1"),
                       StyledText::makeStyle(QStringLiteral("楷体_GB2312"), 24, Qt::black, false,
                                             QColor(0, 0, 0, 110), false));
    lbltopic->setText(QStringLiteral("急转弯"));
    lbltopic->installEventFilter(this);

    // The answer picture and label start hidden; showAnswer always shows or hides them together.
    imgkeyok = picture(QStringLiteral("imgkeyok"), QRect(110, 362, 580, 120));
    imgkeyok->hide();
    lblkey = MakeLabel(this, QStringLiteral("lblkey"), QRect(140, 376, 520, 92), pixelFont("幼圆", 24),
                       QColor(128, 0, 128), Qt::AlignCenter);
    lblkey->setWordWrap(true);
    lblkey->hide();

    cmblist = new FlatComboBox(this);
    cmblist->setObjectName(QStringLiteral("cmblist"));
    cmblist->setGeometry(92, 527, 72, 26);
    cmblist->setFont(pixelFont("宋体", 14));
    cmblist->installEventFilter(this);
    chkkey = new FlatCheckBox(QStringLiteral("总是显示答案"), this);
    chkkey->setObjectName(QStringLiteral("chkkey"));
    chkkey->setGeometry(200, 527, 130, 26);
    chkkey->setFont(pixelFont("宋体", 14, true));
    chkkey->setStyleSheet(QStringLiteral("QCheckBox { color: maroon; }"));

    imgback = imageButton(QStringLiteral("imgback"), -2, {340, 520}, QStringLiteral("上一题（F3）"));
    imgkey = imageButton(QStringLiteral("imgkey"), -2, {430, 520}, QStringLiteral("看答案"));
    imgnext = imageButton(QStringLiteral("imgnext"), -2, {520, 520}, QStringLiteral("下一题（F4）"));
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {610, 520}, QStringLiteral("对应帮助"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {700, 520}, QStringLiteral("关闭"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {728, 12}, QStringLiteral("最小化"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {762, 12}, QStringLiteral("返回"));
    finishSkin();

    // A zero-size line edit that takes focus after each move, so F3/F4 presses land on a watched
    // widget and reach eventFilter even after the combo box was used.
    txthide = new QLineEdit(this);
    txthide->setObjectName(QStringLiteral("txthide"));
    txthide->setGeometry(0, 0, 0, 0);
    txthide->installEventFilter(this);

    // Started by chkkeyClick and stopped on its first timeout by Timer1Timer, so the checkbox
    // state is applied about 20 ms after the click.
    Timer1.setInterval(20);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(cmblist, &QComboBox::activated, this, [this] { cmblistChange(); });
    connect(chkkey, &QCheckBox::clicked, this, [this] { chkkeyClick(); });
    connect(imgback, &TImage::clicked, this, [this] { imgbackClick(); });
    connect(imgnext, &TImage::clicked, this, [this] { imgnextClick(); });
    connect(imgkey, &TImage::clicked, this, [this] { imgkeyClick(); });
    connect(lbltopic, &StyledText::doubleClicked, this, [this] { imgkeyClick(); });
    connect(imgbz, &TImage::clicked, this, [this] { helpClick(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgexit, &TImage::clicked, this, [this] { close(); });

    // Only the connection is opened here; FormShow queries the table on it each time the form is
    // shown.
    if (TDMMath* dm = app.DMMath.get())
        dm->openZstz(dm->adozstz); // a missing file leaves the list empty
}

Tfrmjzw::~Tfrmjzw() = default;

int Tfrmjzw::count() const {
    return cmblist->count();
}

bool Tfrmjzw::answerShown() const {
    return !lblkey->isHidden();
}

// Only show events from show() reload the list; spontaneous ones from the window system, such as
// restoring from minimized, keep the current question.
void Tfrmjzw::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// For a table of 5 rows the combo box gets "1".."5" in rowid order, and question 1 is shown. If
// the open fails, the list stays empty and m_current stays 0, so the answer button and timer show
// nothing.
void Tfrmjzw::FormShow() {
    cmblist->clear();
    m_current = 0;
    if (TDMMath* dm = app.DMMath.get()) {
        Dataset& q = dm->adoqueswrz;
        q.setConnection(&dm->adozstz);
        if (q.open(QStringLiteral("jzw"), {}, {}, QStringLiteral("rowid"))) {
            for (int i = 1; i <= q.recordCount(); ++i)
                cmblist->addItem(QString::number(i));
        }
    }
    if (count() > 0)
        showQuestion(1);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->hide();
    txthide->setFocus();
}

// Raising keeps the answer picture and label above any widgets that overlap them.
void Tfrmjzw::showAnswer(bool on) {
    imgkeyok->setVisible(on);
    lblkey->setVisible(on);
    if (on) {
        imgkeyok->raise();
        lblkey->raise();
    }
}

// n is 1-based and must match a combo box entry. The dataset is shared, so it must still be on the
// "jzw" table; otherwise nothing changes.
void Tfrmjzw::showQuestion(int n) {
    TDMMath* dm = app.DMMath.get();
    if (!dm || n < 1 || n > count())
        return;
    Dataset& q = dm->adoqueswrz;
    if (q.table() != QLatin1String("jzw") || !q.moveTo(n))
        return;
    m_current = n;
    // Unless "always show" is ticked, moving to another question hides the previous answer.
    if (!chkkey->isChecked() && answerShown())
        showAnswer(false);
    {
        // Blocks the combo box's signals while its index is synced to n - 1, so the sync does not
        // reach any handler connected to it.
        const QSignalBlocker block(cmblist);
        cmblist->setCurrentIndex(n - 1);
    }
    lbltopic->setText(BrainTeaser::topicText(q.text(QStringLiteral("题目"))));
    lblkey->setText(q.text(QStringLiteral("说明")));
    if (chkkey->isChecked())
        showAnswer(true);
}

void Tfrmjzw::cmblistChange() {
    showQuestion(cmblist->currentIndex() + 1);
}

// BrainTeaser::previous picks the target from the current number and the count. When it returns
// the current number, nothing is redrawn and the answer state is left as it is.
void Tfrmjzw::imgbackClick() {
    const int n = BrainTeaser::previous(m_current, count());
    if (n != m_current)
        showQuestion(n);
}

void Tfrmjzw::imgnextClick() {
    const int n = BrainTeaser::next(m_current, count());
    if (n != m_current)
        showQuestion(n);
}

// With no question loaded (m_current 0), the answer stays hidden.
void Tfrmjzw::imgkeyClick() {
    if (m_current > 0)
        showAnswer(true);
}

void Tfrmjzw::chkkeyClick() {
    Timer1.start();
}

// Shows the answer when the box is ticked and a question is loaded, and hides it otherwise.
void Tfrmjzw::Timer1Timer() {
    Timer1.stop();
    showAnswer(chkkey->isChecked() && m_current > 0);
}

// Falls back to the help index when the brain-teaser page cannot be shown.
void Tfrmjzw::helpClick() {
    if (!app.help().showPage(kHelpPage))
        app.help().showIndex();
}

// Used by keyPressEvent and eventFilter. It returns true for F3/F4 only, after moving and giving
// focus back to txthide, so callers pass every other key on.
bool Tfrmjzw::functionKey(int key) {
    if (key == Qt::Key_F3)
        imgbackClick();
    else if (key == Qt::Key_F4)
        imgnextClick();
    else
        return false;
    txthide->setFocus();
    return true;
}

void Tfrmjzw::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        close(); // closing shows the hub again
    else if (!functionKey(e->key()))
        SkinnedForm::keyPressEvent(e);
}

// F3/F4 presses on the combo box or the hidden edit are handled here before those widgets take
// them. A right-button release on the question text moves to the next question.
bool Tfrmjzw::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == cmblist || watched == txthide) && event->type() == QEvent::KeyPress &&
        functionKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    if (watched == lbltopic && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        imgnextClick();
        return true;
    }
    return SkinnedForm::eventFilter(watched, event);
}

// Stops a pending timer so it cannot fire after closing, then shows the hub again, since FormShow
// hid it.
void Tfrmjzw::closeEvent(QCloseEvent* e) {
    Timer1.stop();
    SkinnedForm::closeEvent(e);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->show();
}
