#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

struct TestState;

// The state machine of a running test, shared by the section test and the
// comprehensive paper: ready → running → handed in, moving between the
// questions, the answers given, the clock and what goes to the marking form.
// It works on the program-wide variables of its mode (myanswers, topicrecno,
// topicindex, topiccount for a section; unitanswers, unitrecno, unitindex,
// unitcount for a comprehensive paper), so they stay the one record of the test.
class TestRunner {
public:
    enum class Mode { Section, Comprehensive };
    enum class State { Ready, Running, HandedIn };

    // What sets the two kinds of test apart.
    struct Profile {
        bool unitTest = false;           // how the marking form scores and stores it
        QString clockPrefix;             // before the minutes: "0:" or "00:"
        bool asksBeforeFavourite = true; // "收藏题目？"
        bool showsPoints = true;         // the points line under the question
        bool titleVisible = false;       // lbltitle shows instead of lbltitleshow
        QString startText;               // the text of "开始测试吗？"
        QString nothingToPrint;          // the text of "打印说明！"
        QString helpPage;
        QString info; // lblinfo
        QString windowTitle;
    };
    static Profile profile(Mode mode);

    TestRunner(Mode mode, TestState& state);

    Mode mode() const { return m_mode; }
    const Profile& profile() const { return m_profile; }
    State state() const { return m_state; }

    // Ready, with a paper of these record numbers: question k is records[k − 1].
    void load(const QList<int>& records);
    int count() const;
    int index() const; // the question shown, 1 … count; 0 before the start
    int record(int k) const;
    int currentRecord() const { return record(index()); }
    QString answer(int k) const;
    // Stores the answer of the question shown; nothing before the start.
    void setAnswer(const QString& answer);

    // The points of each question (question k at k − 1), for the points line.
    void setPoints(const QList<int>& points) { m_points = points; }
    int points(int k) const { return m_points.value(k - 1); }

    // Ready → running at question 1, answers emptied. False without a question.
    bool start();
    bool canGoBack() const;
    bool canGoOn() const;
    bool previous();
    bool next();
    bool goTo(int k);

    // What lblcurrent says: "0" ready, the number shown while running, "-1" handed in.
    QString currentText() const;

    void tick() { ++m_seconds; }
    void resetClock() { m_seconds = 0; }
    qint64 seconds() const { return m_seconds; }
    QString clockText() const { return clockText(m_mode, m_seconds); }
    // Minutes and seconds as their last two digits: 425 → "0:07:05" or "00:07:05".
    static QString clockText(Mode mode, qint64 seconds);

    // Running → handed in: fills paperanswers, paperrecno, papercount and isunittest.
    bool handIn();
    // Closing now throws away a test in progress.
    bool asksBeforeClosing() const { return m_state == State::Running; }

private:
    QStringList& answers();
    const QStringList& answers() const;
    QList<int>& records();
    const QList<int>& records() const;
    qint32& indexVar();
    qint32& countVar();

    Mode m_mode;
    Profile m_profile;
    TestState& m_test;
    State m_state = State::Ready;
    qint64 m_seconds = 0;
    QList<int> m_points;
};
