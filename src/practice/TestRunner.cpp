/*
 * Runs one test, section or comprehensive, over a shared TestState, reading and writing only the
 * mode's own fields there. A test is Ready after load, Running after start, and HandedIn after
 * handIn, which copies the answers into the paper… fields. Records and answers are 1-based, with
 * slot 0 a placeholder.
 */
#include "TestRunner.h"

#include "TestState.h"

TestRunner::Profile TestRunner::profile(Mode mode) {
    Profile p;
    const QString tail =
        QStringLiteral("\r点击\"确定\"按钮将开始测试，同时计时开始！\r若您没有准备好，请点击\"取消\"按钮。");
    if (mode == Mode::Section) {
        p.unitTest = false;
        p.clockPrefix = QStringLiteral("0:");
        p.asksBeforeFavourite = true;
        p.showsPoints = true;
        p.titleVisible = false;
        p.startText = QStringLiteral("现在将带您马上进入本节题目的测试。") + tail;
        p.nothingToPrint = QStringLiteral("本小节没有可供打印的题目！");
        p.helpPage = QStringLiteral("同步小节测试.htm");
        p.info = QStringLiteral("小朋友，认真读题，仔细作答，做完记得检查哟！");
        p.windowTitle = QStringLiteral("同步小节测试");
    } else {
        p.unitTest = true;
        p.clockPrefix = QStringLiteral("00:");
        p.asksBeforeFavourite = false;
        p.showsPoints = false;
        p.titleVisible = true;
        p.startText = QStringLiteral("现在将带您马上进入智能综合测试。") + tail;
        p.nothingToPrint = QStringLiteral("当前没有可供打印的题目！");
        p.helpPage = QStringLiteral("智能综合测试.htm");
        p.info = QStringLiteral("说明：错题可直接加入收藏夹，可有针对性的复习！");
        p.windowTitle = QStringLiteral("智能综合测试");
    }
    return p;
}

TestRunner::TestRunner(Mode mode, TestState& state) : m_mode(mode), m_profile(profile(mode)), m_test(state) {}

// Each accessor picks the mode's field, so a section runner and a comprehensive runner write
// different lists of the same state.
QStringList& TestRunner::answers() {
    return m_mode == Mode::Section ? m_test.myanswers : m_test.unitanswers;
}
const QStringList& TestRunner::answers() const {
    return m_mode == Mode::Section ? m_test.myanswers : m_test.unitanswers;
}
QList<int>& TestRunner::records() {
    return m_mode == Mode::Section ? m_test.topicrecno : m_test.unitrecno;
}
const QList<int>& TestRunner::records() const {
    return m_mode == Mode::Section ? m_test.topicrecno : m_test.unitrecno;
}
qint32& TestRunner::indexVar() {
    return m_mode == Mode::Section ? m_test.topicindex : m_test.unitindex;
}
qint32& TestRunner::countVar() {
    return m_mode == Mode::Section ? m_test.topiccount : m_test.unitcount;
}

void TestRunner::load(const QList<int>& paper) {
    m_state = State::Ready;
    m_seconds = 0;
    m_points.clear();
    // Paper {3, 1, 5} gives records {0, 3, 1, 5}, four empty answers, count 3 and index 0.
    records() = QList<int>{0} + paper;
    answers() = QStringList(paper.size() + 1, QString());
    countVar() = qint32(paper.size());
    indexVar() = 0;
}

int TestRunner::count() const {
    return m_mode == Mode::Section ? m_test.topiccount : m_test.unitcount;
}

int TestRunner::index() const {
    return m_mode == Mode::Section ? m_test.topicindex : m_test.unitindex;
}

int TestRunner::record(int k) const {
    // Positions outside 1…count give record 0.
    return k >= 1 && k <= count() ? records().value(k) : 0;
}

QString TestRunner::answer(int k) const {
    return answers().value(k);
}

void TestRunner::setAnswer(const QString& answer) {
    const int k = index();
    // Answers are kept only while running and for a real position; the list grows when it is
    // shorter than the index.
    if (m_state != State::Running || k < 1)
        return;
    QStringList& a = answers();
    while (a.size() <= k)
        a << QString();
    a[k] = answer;
}

bool TestRunner::start() {
    if (m_state != State::Ready || count() <= 0)
        return false;
    const int n = count();
    // Answers left over from before are cleared at start.
    answers() = QStringList(n + 1, QString());
    // Without a paper laid out, the questions come in query order.
    if (records().size() != n + 1) {
        QList<int> r{0};
        for (int k = 1; k <= n; ++k)
            r << k;
        records() = r;
    }
    indexVar() = 1;
    m_seconds = 0;
    m_state = State::Running;
    return true;
}

bool TestRunner::canGoBack() const {
    return m_state == State::Running && index() > 1;
}

bool TestRunner::canGoOn() const {
    return m_state == State::Running && index() < count();
}

bool TestRunner::previous() {
    // canGoBack and canGoOn already check state and bounds, so goTo is reached only with a valid
    // position.
    return canGoBack() && goTo(index() - 1);
}

bool TestRunner::next() {
    return canGoOn() && goTo(index() + 1);
}

bool TestRunner::goTo(int k) {
    if (m_state != State::Running || k < 1 || k > count())
        return false;
    indexVar() = k;
    return true;
}

QString TestRunner::currentText() const {
    // Before the start the position reads "0", after hand-in "-1", and while running it is the
    // current index.
    switch (m_state) {
    case State::Ready:
        return QStringLiteral("0");
    case State::HandedIn:
        return QStringLiteral("-1");
    case State::Running:
        break;
    }
    return QString::number(index());
}

QString TestRunner::clockText(Mode mode, qint64 seconds) {
    // Same last-two-digits rule as SectionTest::clockText, with the mode's prefix: 425 seconds in
    // a comprehensive test give "00:07:05".
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v % 100, 2, 10, QLatin1Char('0')); };
    return profile(mode).clockPrefix + two(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
}

bool TestRunner::handIn() {
    if (m_state != State::Running)
        return false;
    TestState& t = m_test;
    t.paperanswers.clear();
    t.paperrecno.clear();
    // The paper lists are 0-based: answer and record k go to slot k − 1, dropping the placeholder.
    for (int k = 1; k <= count(); ++k) {
        t.paperanswers << answer(k);
        t.paperrecno << record(k);
    }
    t.papercount = count();
    t.isunittest = m_profile.unitTest;
    // Only a comprehensive test carries its title over.
    if (m_profile.unitTest)
        t.unittesttitle = t.unittitle;
    m_seconds = 0;
    // A second handIn returns false, since the test is no longer running.
    m_state = State::HandedIn;
    return true;
}
