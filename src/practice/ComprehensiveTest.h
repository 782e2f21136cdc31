#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QVariantList>

class Dataset;
class Random;
class QSqlDatabase;

// The rules of a comprehensive paper that need no window: which chapters a kind
// of paper covers, its title, the random draw of its questions and the texts of
// its runner.
namespace ComprehensiveTest {

enum class Kind { Unit, MidTerm, EndOfTerm };

// At most this many questions make a paper.
constexpr int kMaxQuestions = 50;

// The chapters (1-based positions) a paper covers. `term` is 0 … 11,
// `chapterCount` the chapters of that term, `unit` the chosen chapter (0-based)
// of a unit paper. A unit paper is its chapter; a mid-term paper the first half
// of the chapters (the middle one with them); an end-of-term paper every
// chapter, except that 一年级上 leaves out its first chapter (the preparation
// lessons before the first unit).
QList<int> chapters(Kind kind, int term, int chapterCount, int unit);

// The condition on 第几章 for these chapters, with the numbers bound as the text
// the bank keeps ("10", not compared as text with "5").
struct Condition {
    QString where;
    QVariantList binds;
};
Condition condition(const QList<int>& chapters);

// "一年级上期末测试", "一年级上期中测试", "一年级上《位置》单元测试": every title
// begins with the term, which is how the score chart files it.
QString title(Kind kind, const QString& term, const QString& unitCaption);

// The test questions a paper may take: rows with a question text whose 归类 is
// not '0', of the given chapters.
struct Candidate {
    qint64 rowid = 0;
    int chapter = 0;
};
// False when the table is not a bank table or the query fails.
bool candidates(const QSqlDatabase& db, const QString& table, const QList<int>& chapters,
                QList<Candidate>* out, QString* error = nullptr);

// Draws at most `limit` candidates in random order. When there are more, every
// chapter gets a share in proportion to its questions, and at least one
// question while the limit allows.
QList<qint64> draw(const QList<Candidate>& candidates, Random& random, int limit = kMaxQuestions);

// Opens `q` on the drawn rows of `table`, in drawn order (record k is question k).
bool openPaper(Dataset& q, const QString& table, const QList<qint64>& rowids);

// The text the runner shows before the test starts.
QString description();

// The question picture's frame in the comprehensive runner: at most 550 pixels
// wide; a picture that does not fit (or is 336 pixels high or more) is scaled
// down, keeping its proportions, into `area`.
struct PictureFit {
    int width = 0;
    QSize shown; // the size the picture is drawn at
};
PictureFit pictureFit(QSize picture, QSize area);

} // namespace ComprehensiveTest
