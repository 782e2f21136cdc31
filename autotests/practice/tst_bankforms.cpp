#include "ReadBack.h"
#include "SectionFixture.h"
#include "TestApp.h"
#include "controls/ReportExport.h"
#include "controls/ReportLayout.h"
#include "controls/TImage.h"
#include "practice/BankSearch.h"
#include "practice/FlatControls.h"
#include "practice/Uprintsection.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using SectionFixture::Question;

namespace {

struct Env {
    TestApp t;
    explicit Env(const QList<Question>& questions, const QStringList& bankExtra = {}) {
        ok = SectionFixture::makeBank(t, questions, bankExtra) && SectionFixture::makeUser(t, t->user);
        t->createDataModule();
        t->curriculum.load();
        t->session.gEdition = QStringLiteral("人教版");
        t->session.gLoginEdition = QStringLiteral("人教版");
        if (ok)
            ok = t->DMMath->openBank(t->DMMath->ADOCon, QStringLiteral("人教版"));
    }
    App& app() { return t.app(); }
    bool ok = false;
    QStringList captions() const { return t.dialogs->captions(); }
};

// The printed document as pdftotext reads it back, without empty lines.
QStringList printedLines(const ReportDocument& doc) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("print.pdf"));
    if (!ReportExport::savePdf(ReportLayout(doc), file))
        return {};
    bool ok = false;
    const QString text = ReadBack::pdfText(file, &ok);
    if (!ok)
        return {};
    QStringList lines;
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("[\n\f]"))))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    return lines;
}

} // namespace

class TestBankForms : public QObject {
    Q_OBJECT
private slots:
    void containsPattern_data();
    void containsPattern();
    void printSection();
    void printSectionErrors();
};

void TestBankForms::containsPattern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("plain") << QStringLiteral("钟") << QStringLiteral("%钟%");
    QTest::newRow("percent") << QStringLiteral("50%") << QStringLiteral("%50\\%%");
    QTest::newRow("underscore and backslash") << QStringLiteral("a_b\\") << QStringLiteral("%a\\_b\\\\%");
    QTest::newRow("quote") << QStringLiteral("'") << QStringLiteral("%'%");
}

void TestBankForms::containsPattern() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QCOMPARE(BankSearch::containsPattern(text), pattern);
}

void TestBankForms::printSection() {
    Env e(SectionFixture::additionSection());
    QVERIFY(e.ok);
    Tfrmprintsection f(e.app());
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("打印题目"));
    QCOMPARE(f.cmbgrade->currentText(), QStringLiteral("一年级上"));
    f.cmbchapter->setCurrentIndex(2);
    f.cmbchapterChange();
    f.cmbsection->setCurrentIndex(4);
    f.imgokClick();
    QCOMPARE(e.t.reports->shown.size(), 1);
    const ReportDocument doc = e.t.reports->shown.first();
    QCOMPARE(doc.title, QStringLiteral("《1～5的认识和加减法》－－同步小节测试（一年级上）"));
    // The test questions in 难度 order; the worked example and the empty row stay out.
    const QStringList lines = printedLines(doc);
    QVERIFY2(!lines.isEmpty(), "pdftotext failed");
    QCOMPARE(lines.first(), doc.title);
    // Full-width blanks read back as plain ones: compare up to the brackets.
    QStringList numbered;
    for (const QString& l : lines)
        if (l.startsWith(u'<'))
            numbered << l.section(QStringLiteral("（"), 0, 0);
    QCOMPARE(numbered,
             (QStringList{"<1> 计算：1＋1＝", "<2> 下面哪个算式的得数是4？", "<3> 3＋1＝4。", "<4> 2＋3＝"}));
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("例：1＋2＝3")));
    QVERIFY(f.isVisible()); // stays open after printing
}

void TestBankForms::printSectionErrors() {
    // A section holding only a worked example has nothing to print.
    Env e({SectionFixture::question("1", "1", 0, "例：数一数。", "3", 0, 1, "0")});
    QVERIFY(e.ok);
    Tfrmprintsection f(e.app());
    f.show();
    f.imgokClick();
    QCOMPARE(e.captions().last(), QStringLiteral("同步小节测试出错！"));
    QVERIFY(e.t.reports->shown.isEmpty());

    // A bank without its tables is the database error.
    QSqlQuery drop(e.t->DMMath->ADOCon.db());
    QVERIFY(drop.exec(QStringLiteral("drop table book1")));
    f.imgokClick();
    QCOMPARE(e.captions().last(), QStringLiteral("题库出错！"));
}

QTEST_MAIN(TestBankForms)
#include "tst_bankforms.moc"
