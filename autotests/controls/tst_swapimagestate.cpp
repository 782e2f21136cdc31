/*
 * Tests SwapImageState, which takes a picture control N and an event name and shows or hides N's
 * siblings, which the fixture names after N with the digits 1 to 4. N's negative Tag selects the
 * behaviour. Each data row sets which siblings start visible, sends one event and compares the
 * digits of the siblings visible afterwards. The rows cover: -1, a plain hover mark; -2, hover and
 * press marks; -3, the same but frozen while N3 shows; -4, resting, hover and pressed pictures;
 * -5, a latching press; -6, the -4 cycle frozen while N4 shows. Other tags, unknown events and a
 * control that isn't a TImage leave all siblings as they were.
 */
#include "controls/TImage.h"

#include <QLabel>
#include <QtTest>

// A button N with its four siblings on one parent; the test sets which
// siblings are visible, sends one event, and reads which are visible after.
class TestSwapImageState : public QObject {
    Q_OBJECT
private slots:
    void swap_data();
    void swap();
    void leavesOtherControlsAlone_data();
    void leavesOtherControlsAlone();
    void shownSiblingMovesToButton();
};

// Returns the digits of the visible siblings in order, so "13" means N1 and N3 show; isHidden is
// used because the parent is never shown, and isVisible would be false for every child of an
// unshown window.
static QString visibleSiblings(QWidget& parent) {
    QString out;
    for (int k = 1; k <= 4; ++k) {
        // A deleted sibling gives null and is skipped.
        const QWidget* s = parent.findChild<QWidget*>(QStringLiteral("imgN%1").arg(k));
        if (s && !s->isHidden())
            out += QString::number(k);
    }
    return out;
}

// All five controls are owned by parent and are destroyed with it; N gets the Tag that picks the
// behaviour.
static TImage* makeButton(QWidget& parent, int tag, const QString& visible) {
    auto* n = new TImage(&parent);
    n->setObjectName(QStringLiteral("imgN"));
    n->Tag = tag;
    for (int k = 1; k <= 4; ++k) {
        auto* s = new TImage(&parent);
        s->setObjectName(QStringLiteral("imgN%1").arg(k));
        // "before" lists the digits of the siblings that start visible; the rest are explicitly
        // hidden.
        s->setVisible(visible.contains(QString::number(k)));
    }
    return n;
}

void TestSwapImageState::swap_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("after");
    // Hover only.
    QTest::newRow("-1 enter") << -1 << ""
                              << "MVEnter"
                              << "1";
    QTest::newRow("-1 leave") << -1 << "1"
                              << "MVLeave"
                              << "";
    // With tag -1, pressing hides the mark and releasing brings it back.
    QTest::newRow("-1 down") << -1 << "1"
                             << "MVDown"
                             << "";
    QTest::newRow("-1 up") << -1 << "1"
                           << "MVUp"
                           << "1";
    // Hover and press over the background.
    QTest::newRow("-2 enter") << -2 << "2"
                              << "MVEnter"
                              << "1";
    QTest::newRow("-2 down") << -2 << "1"
                             << "MVDown"
                             << "2";
    QTest::newRow("-2 up") << -2 << "2"
                           << "MVUp"
                           << "";
    // Leaving hides both marks, whichever was showing.
    QTest::newRow("-2 leave") << -2 << "12"
                              << "MVLeave"
                              << "";
    // -2 frozen while the selected mark shows.
    QTest::newRow("-3 enter") << -3 << "2"
                              << "MVEnter"
                              << "1";
    QTest::newRow("-3 down") << -3 << "1"
                             << "MVDown"
                             << "2";
    // While N3 shows, nothing changes: N3 stays, and neither hover nor press adds a mark.
    QTest::newRow("-3 frozen enter") << -3 << "3"
                                     << "MVEnter"
                                     << "3";
    QTest::newRow("-3 frozen down") << -3 << "13"
                                    << "MVDown"
                                    << "13";
    // Resting, hover and pressed pictures.
    QTest::newRow("-4 enter") << -4 << "1"
                              << "MVEnter"
                              << "2";
    QTest::newRow("-4 leave") << -4 << "2"
                              << "MVLeave"
                              << "1";
    QTest::newRow("-4 down") << -4 << "2"
                             << "MVDown"
                             << "3";
    // A release returns -4 to its resting picture N1.
    QTest::newRow("-4 up") << -4 << "3"
                           << "MVUp"
                           << "1";
    // Latching: once pressed it stays, and stops reacting until the form hides N2.
    QTest::newRow("-5 enter") << -5 << ""
                              << "MVEnter"
                              << "1";
    QTest::newRow("-5 down") << -5 << "1"
                             << "MVDown"
                             << "2";
    // Once N2 shows, leaving and entering change nothing, and N2 stays until something else hides
    // it.
    QTest::newRow("-5 latched leave") << -5 << "2"
                                      << "MVLeave"
                                      << "2";
    QTest::newRow("-5 latched enter") << -5 << "2"
                                      << "MVEnter"
                                      << "2";
    // With only N1 showing, a release has nothing to undo.
    QTest::newRow("-5 up nothing") << -5 << "1"
                                   << "MVUp"
                                   << "1";
    // -4 frozen while disabled.
    QTest::newRow("-6 enter") << -6 << "1"
                              << "MVEnter"
                              << "2";
    QTest::newRow("-6 down") << -6 << "2"
                             << "MVDown"
                             << "3";
    QTest::newRow("-6 up") << -6 << "3"
                           << "MVUp"
                           << "1";
    // A visible N4 freezes -6: enter and down leave the visible set unchanged.
    QTest::newRow("-6 disabled") << -6 << "4"
                                 << "MVEnter"
                                 << "4";
    QTest::newRow("-6 disabled down") << -6 << "14"
                                      << "MVDown"
                                      << "14";
    // An event name outside the four known ones changes nothing.
    QTest::newRow("unknown event") << -4 << "1"
                                   << "MVClick"
                                   << "1";
}

void TestSwapImageState::swap() {
    QFETCH(int, tag);
    QFETCH(QString, before);
    QFETCH(QString, event);
    QFETCH(QString, after);
    QWidget parent;
    TImage* n = makeButton(parent, tag, before);
    // Each row sends one event to a fresh parent, so rows cannot affect each other.
    SwapImageState(n, event);
    QCOMPARE(visibleSiblings(parent), after);
}

void TestSwapImageState::leavesOtherControlsAlone_data() {
    QTest::addColumn<int>("tag");
    // Tags outside -1 … -6 have no behaviour.
    QTest::newRow("tag 0") << 0;
    QTest::newRow("tag 1") << 1;
    QTest::newRow("tag -7") << -7;
}

void TestSwapImageState::leavesOtherControlsAlone() {
    QFETCH(int, tag);
    QWidget parent;
    TImage* n = makeButton(parent, tag, QStringLiteral("1"));
    // All four events in a row still leave N1 as the only visible sibling.
    for (const char* e : {"MVEnter", "MVLeave", "MVDown", "MVUp"})
        SwapImageState(n, QString::fromLatin1(e));
    QCOMPARE(visibleSiblings(parent), QStringLiteral("1"));

    // A control that is not a picture is never changed, whatever it is named.
    QWidget other;
    auto* label = new QLabel(&other);
    label->setObjectName(QStringLiteral("imgN"));
    auto* s1 = new TImage(&other);
    s1->setObjectName(QStringLiteral("imgN1"));
    s1->hide();
    // The label carries N's name and a TImage sibling N1 exists, yet N1 stays hidden.
    SwapImageState(label, QStringLiteral("MVEnter"));
    QVERIFY(s1->isHidden());
}

void TestSwapImageState::shownSiblingMovesToButton() {
    QWidget parent;
    TImage* n = makeButton(parent, -4, QString());
    // N is moved so the check below can tell whether the shown sibling followed it.
    n->move(40, 30);
    SwapImageState(n, QStringLiteral("MVEnter"));
    // The shown sibling takes N's position, so it covers the button.
    QCOMPARE(parent.findChild<QWidget*>(QStringLiteral("imgN2"))->pos(), QPoint(40, 30));
    // A missing sibling is simply skipped.
    delete parent.findChild<QWidget*>(QStringLiteral("imgN3"));
    // A press on -4 would show N3; with N3 gone, N2 is still hidden, so no sibling is left
    // visible.
    SwapImageState(n, QStringLiteral("MVDown"));
    QCOMPARE(visibleSiblings(parent), QString());
}

QTEST_MAIN(TestSwapImageState)
#include "tst_swapimagestate.moc"
