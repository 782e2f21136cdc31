#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Dataset;
class Random;

// The olympiad papers: 20 questions of one grade, a fixed set or a random draw,
// answered in boxes over each question's blank and marked on hand-in.
namespace Olympiad {

constexpr int kPaperSize = 20;

QStringList gradeNames();          // "一年级" … "六年级"
int setCount(int grade);           // sets of a grade (1 … 6); 0 for any other number
QString randomPaper();             // "随机抽取"
QStringList paperNames(int grade); // "随机抽取", "第1套", …
// The set a paper name stands for: 0 for "随机抽取", −1 for a name that is none.
int setOf(const QString& paper);
QString tableName(int grade); // "aoshu" + grade; empty outside 1 … 6

struct Range {
    int first = 0;
    int last = 0;
};
Range setRange(int set); // set k holds 编号 20k − 19 … 20k

QString paperTitle(const QString& grade, const QString& paper);
// "　〈i〉：" + the question.
QString questionText(int i, const QString& topic);

// The blank a question leaves for its answer.
QString blank(); // "（" + six spaces + "）"

struct Question {
    int number = 0; // 编号
    QString topic;
    QByteArray picture;
    QString hint;        // 备注
    QString explanation; // 说明
    QString answer;      // 答案
};

// The questions of set `set` of `grade`, in the order of their numbers. False
// (and nothing read) when the table cannot be read.
bool readSet(Dataset& q, int grade, int set, QList<Question>& out);
// Up to 20 different questions of `grade` in a random order.
bool readRandom(Dataset& q, int grade, Random& random, QList<Question>& out);

// Typed and stored answers are compared after the same normalisation: no
// spaces, full-width letters and digits as plain ones, capital letters, and the
// house's own forms of the signs (so "3/4" and "3／4" both read "3÷4").
QString normalise(const QString& answer);
bool isRight(const QString& typed, const QString& answer);

struct Marks {
    QList<bool> right; // per question
    int rightCount = 0;
    int unanswered = 0;
};
Marks mark(const QStringList& typed, const QList<Question>& paper);

QString rightMark();                       // "√"
QString wrongMark();                       // "×"
QString answerText(const QString& answer); // shown under a handed-in question
QString summaryCaption();
QString summaryText(const Marks& marks, int total);
// Asked before handing in while boxes are empty.
QString unansweredCaption();
QString unansweredText(int unanswered);

// The boxes of a double-click on a question and of its hint button.
QString hintCaption();
QString hintText(const QString& hint);
QString explanationCaption();
QString explanationText(const QString& explanation);

// Printing: only a fixed set can be printed.
QString printCaption();
QString printNoPaperText();
QString printRandomText();

} // namespace Olympiad
