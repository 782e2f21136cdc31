/*
 * Drives the Tfrmmathtool window in its prime, multiple, fraction and unit-conversion modes and in
 * its page switching. The prime listing runs in slices while the window keeps handling events.
 * `listing()` reports whether it is still running, and the stop button, the exit button or the end
 * of the range ends it. A separate sieve rebuilds the full prime list as the reference, and
 * helpers flatten the result memo back into one string. TestApp records every message box, so the
 * tests check captions and texts instead of showing dialogs.
 */
#include "TestApp.h"
#include "controls/TImage.h"
#include "tools/Umathtool.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextDocument>
#include <QtTest>

namespace {

// "2   3   5 …   99991", by an independent sieve.
QString allPrimes() {
    // Only odd candidates are visited. Crossing off starts at i·i in steps of 2i, so even
    // multiples are skipped. i·i is formed in 64 bits so that the square of a large i cannot
    // overflow int.
    std::vector<bool> composite(Primes::MaxValue + 1, false);
    QString text = QStringLiteral("2");
    for (int i = 3; i <= Primes::MaxValue; i += 2) {
        if (composite[i])
            continue;
        // Three spaces separate each prime, the same separator the listing comparison uses.
        text += QStringLiteral("   ") + QString::number(i);
        for (qint64 j = qint64(i) * i; j <= Primes::MaxValue; j += 2 * i)
            composite[j] = true;
    }
    return text;
}

// The memo holds one line per paragraph; a line break stands where the
// separator would be.
QString listed(const QPlainTextEdit* memo, const QString& separator) {
    // For example, with a three-space separator, lines "2   3" and "5" flatten to "2   3   5".
    return memo->toPlainText().replace(QLatin1Char('\n'), separator);
}

// Every line fits the memo, so none wraps.
bool linesFit(const QPlainTextEdit* memo) {
    // Each line's pixel width is compared with the viewport's width, using the memo's own font.
    const QFontMetrics fm(memo->font());
    for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
        if (fm.horizontalAdvance(line) > memo->viewport()->width())
            return false;
    return true;
}

// The range 1 to 99999 is given, and the listing starts through the compute handler.
void startWholeRange(Tfrmmathtool& f) {
    f.txtprime->setText(QStringLiteral("1"));
    f.txtprimeother->setText(QStringLiteral("99999"));
    f.imgjsClick();
}

} // namespace

class TestFrmMathtool : public QObject {
    Q_OBJECT
private slots:
    void listingRunsToTheEnd();
    void listingStaysResponsiveAndStops();
    void closingStopsTheListing();
    void primeInputs_data();
    void primeInputs();
    void multiples();
    void fractionBoxesTakeDigits();
    void unitsConvertWhenAUnitChanges();
    void menuEntriesSwitchPages();
};

void TestFrmMathtool::listingRunsToTheEnd() {
    TestApp t;
    Tfrmmathtool f(t.app());
    f.show();
    QCOMPARE(f.cmbprime->currentText(), QStringLiteral("输入质数范围"));
    startWholeRange(f);
    // The listing is still running right after the click. Completion is waited for with up to 60
    // seconds.
    QVERIFY(f.listing());
    QTRY_VERIFY_WITH_TIMEOUT(!f.listing(), 60000);
    QCOMPARE(listed(f.txtresult, QStringLiteral("   ")), allPrimes());
    // More than 100 paragraphs means the output was split into lines, and linesFit then proves
    // none of them wraps.
    QVERIFY(f.txtresult->document()->blockCount() > 100);
    QVERIFY(linesFit(f.txtresult));
    // 9592 is the number of entries that allPrimes produces.
    QCOMPARE(f.lblresult->text(), QStringLiteral("共查找到9592个质数！"));
    QVERIFY(f.imgjs->isEnabled());
    QVERIFY(f.cmbprime->isEnabled());
}

// The listing runs in slices between which the window handles its events;
// while it runs nothing can start a second one, and the stop button ends it.
void TestFrmMathtool::listingStaysResponsiveAndStops() {
    TestApp t;
    Tfrmmathtool f(t.app());
    f.show();
    startWholeRange(f);
    QVERIFY(f.listing());
    QVERIFY(!f.imgjs->isEnabled());
    QVERIFY(!f.imgqc->isEnabled());
    QVERIFY(!f.cmbprime->isEnabled());
    QVERIFY(!f.cmbdivMul->isEnabled());

    bool handledWhileListing = false;
    // A zero-delay timer fires only when the event loop runs. If it sees listing() still true,
    // events were handled while the listing was running.
    QTimer::singleShot(0, &f, [&] { handledWhileListing = f.listing(); });
    QTRY_VERIFY(handledWhileListing);
    QVERIFY(f.lblresult->text().startsWith(QStringLiteral("已找到")));

    // The click sets gStopSearch at once, and the listing ends on a later slice.
    QTest::mouseClick(f.imgtz, Qt::LeftButton);
    QVERIFY(f.gStopSearch);
    QTRY_VERIFY(!f.listing());
    QCOMPARE(f.lblresult->text(), QStringLiteral("用户停止查找！"));
    // What was listed stays, and it is the beginning of the whole list.
    const QString part = listed(f.txtresult, QStringLiteral("   "));
    const QString all = allPrimes();
    // What was listed must be a proper prefix of the full list. The next character is a space, so
    // no number was cut in half.
    QVERIFY(part.size() > 1 && part.size() < all.size());
    QVERIFY(all.startsWith(part));
    QCOMPARE(all.at(part.size()), QLatin1Char(' '));
    QVERIFY(f.imgjs->isEnabled());

    // A new search starts afresh.
    f.txtprime->setText(QStringLiteral("1"));
    f.txtprimeother->setText(QStringLiteral("10"));
    f.imgjsClick();
    QTRY_VERIFY(!f.listing());
    QCOMPARE(f.txtresult->toPlainText(), QStringLiteral("2   3   5   7"));
    QCOMPARE(f.lblresult->text(), QStringLiteral("共查找到4个质数！"));
}

void TestFrmMathtool::closingStopsTheListing() {
    TestApp t;
    Tfrmmathtool f(t.app());
    f.show();
    startWholeRange(f);
    QVERIFY(f.listing());
    // Leaving the window must end the listing at once. The 50 ms wait then shows that no further
    // slice appends text.
    QTest::mouseClick(f.imgexit, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QVERIFY(!f.listing());
    const QString part = f.txtresult->toPlainText();
    QTest::qWait(50);
    QCOMPARE(f.txtresult->toPlainText(), part);
}

void TestFrmMathtool::primeInputs_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("caption"); // of the message, or empty
    QTest::addColumn<QString>("shown");   // the verdict, the result caption or the factors
    const QString inputError = QStringLiteral("输入错误");
    // Mode 0 tests one number, mode 1 lists a range and mode 2 factorizes. The shown text is read
    // from a different widget for each mode.
    QTest::newRow("test 1") << 0 << "1"
                            << ""
                            << ""
                            << "1 即不是质数也不是合数！";
    QTest::newRow("test 9") << 0 << "9"
                            << ""
                            << ""
                            << "9是合数---它至少能被3整除！";
    QTest::newRow("test 97") << 0 << "97"
                             << ""
                             << ""
                             << "97是质数！";
    QTest::newRow("factors of 8") << 2 << "8"
                                  << ""
                                  << ""
                                  << "2×2×2";
    QTest::newRow("range 24 to 28") << 1 << "24"
                                    << "28"
                                    << ""
                                    << "此范围内没有质数！";
    // A 1 to 1 range gives a message without the final "！" that the 24 to 28 range has, so the two
    // cases produce different texts.
    QTest::newRow("range 1 to 1") << 1 << "1"
                                  << "1"
                                  << ""
                                  << "此范围内没有质数";
    QTest::newRow("range reversed") << 1 << "10"
                                    << "5"
                                    << "输入范围错误"
                                    << "";
    // "inf" as the upper bound gives a range error, while as the first value it gives an input
    // error.
    QTest::newRow("upper bound inf") << 1 << "3"
                                     << "inf"
                                     << "输入范围错误"
                                     << "";
    QTest::newRow("empty") << 0 << ""
                           << "" << inputError << "";
    QTest::newRow("zero") << 0 << "0"
                          << "" << inputError << "";
    QTest::newRow("letters") << 0 << "abc"
                             << "" << inputError << "";
    QTest::newRow("inf") << 0 << "inf"
                         << "" << inputError << "";
    QTest::newRow("nan") << 2 << "nan"
                         << "" << inputError << "";
    // Exponent and decimal forms are refused even when their value would be a whole number in
    // range.
    QTest::newRow("exponent") << 1 << "1e9"
                              << "99999" << inputError << "";
    QTest::newRow("decimal") << 0 << "2.5"
                             << "" << inputError << "";
}

void TestFrmMathtool::primeInputs() {
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    TestApp t;
    Tfrmmathtool f(t.app());
    f.show();
    f.cmbprime->setCurrentIndex(mode);
    f.cmbprimeChange();
    f.txtprime->setText(first);
    f.txtprimeother->setText(second);
    f.imgjsClick();
    QTRY_VERIFY(!f.listing());
    if (!caption.isEmpty()) {
        QCOMPARE(t.dialogs->boxes.size(), 1);
        QCOMPARE(t.dialogs->last()->caption, caption);
        QCOMPARE(t.dialogs->last()->icon, Dialogs::Icon::Warning);
        // Every input error shows the same two-line text and clears both input boxes.
        if (caption == QLatin1String("输入错误")) {
            QCOMPARE(t.dialogs->last()->text,
                     QStringLiteral("请重新输入！\r输入不能为空，而且必须是大于0的整数！"));
            QVERIFY(f.txtprime->text().isEmpty() && f.txtprimeother->text().isEmpty());
        }
        return;
    }
    QVERIFY(t.dialogs->boxes.isEmpty());
    // Mode 0 shows its verdict in lblprime, mode 1 its summary in lblresult, and mode 2 its
    // factors in the result memo.
    const QString got = mode == 0   ? f.lblprime->text()
                        : mode == 1 ? f.lblresult->text()
                                    : f.txtresult->toPlainText();
    QCOMPARE(got, shown);
}

void TestFrmMathtool::multiples() {
    TestApp t;
    Tfrmmathtool f(t.app());
    f.show();
    // Index 1 selects multiples. An upper bound of 1001 is refused with a notice and starts no
    // listing, while 1000 is accepted.
    f.cmbdivMul->setCurrentIndex(1);
    f.cmbdivMulChange();
    f.selectPage(2);
    f.txtdivMul1->setText(QStringLiteral("1"));
    f.txtdivMul2->setText(QStringLiteral("1001"));
    f.imgjsClick();
    QCOMPARE(t.dialogs->captions(), QStringList{QStringLiteral("注意")});
    QVERIFY(!f.listing());

    f.txtdivMul2->setText(QStringLiteral("1000"));
    f.imgjsClick();
    QVERIFY(f.listing());
    QVERIFY(!f.imgjs->isEnabled());
    QTRY_VERIFY(!f.listing());
    QCOMPARE(f.lbldivMulresult->text(), QStringLiteral("共有倍数1000个"));
    QString all;
    // The multiples of 1 up to 1000 are 1 through 1000, each preceded by five spaces.
    for (int k = 1; k <= 1000; ++k)
        all += QStringLiteral("     ") + QString::number(k);
    QCOMPARE(listed(f.txtdivMulresult, QStringLiteral("     ")), all);
    QVERIFY(linesFit(f.txtdivMulresult));
}

void TestFrmMathtool::fractionBoxesTakeDigits() {
    TestApp t;
    Tfrmmathtool f(t.app());
    f.show();
    f.selectPage(3);
    // Letters and '.' are dropped, while digits and '-' are kept, so "1a2-.3" becomes "12-3".
    QTest::keyClicks(f.txtfraction11, QStringLiteral("1a2-.3"));
    QCOMPARE(f.txtfraction11->text(), QStringLiteral("12-3"));
    QTest::keyClick(f.txtfraction11, Qt::Key_Backspace);
    QCOMPARE(f.txtfraction11->text(), QStringLiteral("12-"));
}

void TestFrmMathtool::unitsConvertWhenAUnitChanges() {
    TestApp t;
    Tfrmmathtool f(t.app());
    f.show();
    f.selectPage(4);
    QCOMPARE(f.gbunit->title(), QStringLiteral("◇长度◇间的换算"));
    QCOMPARE(f.cmb1->currentText(), QStringLiteral("米"));
    // No value yet: changing a unit converts nothing and says nothing.
    f.cmb1->setCurrentIndex(f.cmb1->findText(QStringLiteral("英里")));
    f.unitChange();
    QVERIFY(f.txtnew->text().isEmpty());
    QVERIFY(t.dialogs->boxes.isEmpty());

    f.txtold->setText(QStringLiteral("1"));
    // Return converts: 1 英里 becomes 1609.344 米. Changing the target unit to 公里 then converts
    // again, giving 1.609344.
    QTest::keyClick(f.txtold, Qt::Key_Return);
    QCOMPARE(f.txtnew->text(), QStringLiteral("1609.344"));
    f.cmb2->setCurrentIndex(f.cmb2->findText(QStringLiteral("公里(千米)")));
    f.unitChange();
    QCOMPARE(f.txtnew->text(), QStringLiteral("1.609344"));

    // An infinite value raises a conversion error, and the previous result stays in place.
    f.txtold->setText(QStringLiteral("inf"));
    f.convert();
    QCOMPARE(t.dialogs->captions(), QStringList{QStringLiteral("单位转化出错！")});
    QCOMPARE(f.txtnew->text(), QStringLiteral("1.609344"));
}

void TestFrmMathtool::menuEntriesSwitchPages() {
    TestApp t;
    Tfrmmathtool f(t.app());
    f.show();
    QCOMPARE(f.pageCode, QStringLiteral("0"));
    QVERIFY(f.imgtz->isVisible());
    // A press and release on imgfs selects page 3. That page hides imgtz, shows imgfs2 and keeps
    // imgzshs2 hidden.
    QTest::mousePress(f.imgfs, Qt::LeftButton);
    QTest::mouseRelease(f.imgfs, Qt::LeftButton);
    QCOMPARE(f.pageCode, QStringLiteral("3"));
    QCOMPARE(f.Notebook1->currentIndex(), 3);
    QVERIFY(!f.imgtz->isVisible());
    QVERIFY(f.findChild<TImage*>(QStringLiteral("imgfs2"))->isVisible());
    QVERIFY(!f.findChild<TImage*>(QStringLiteral("imgzshs2"))->isVisible());

    // Compute acts on the page shown: 1/2 and 1/3 over a common denominator.
    f.txtfraction11->setText(QStringLiteral("1"));
    f.txtfraction12->setText(QStringLiteral("2"));
    f.txtfraction21->setText(QStringLiteral("1"));
    f.txtfraction22->setText(QStringLiteral("3"));
    // 1/2 and 1/3 over a common denominator give 3/6 and 2/6, the same result as the first
    // Fractions example.
    QTest::mouseClick(f.imgjs, Qt::LeftButton);
    QCOMPARE(f.txtfraction1r1->text() + QLatin1Char('/') + f.txtfraction1r2->text(), QStringLiteral("3/6"));
    QCOMPARE(f.txtfraction2r1->text() + QLatin1Char('/') + f.txtfraction2r2->text(), QStringLiteral("2/6"));
    // imgqc empties both the input boxes and the result boxes.
    QTest::mouseClick(f.imgqc, Qt::LeftButton);
    QVERIFY(f.txtfraction11->text().isEmpty() && f.txtfraction1r1->text().isEmpty());
}

QTEST_MAIN(TestFrmMathtool)
#include "tst_frmmathtool.moc"
