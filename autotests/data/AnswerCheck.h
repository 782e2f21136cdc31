#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads the question-bank text sources on their own (not through the compiler)
// and works out, independently, the answer of every question whose answer
// follows from the question by rule: arithmetic, comparisons, unit conversions,
// and questions about a picture that can be read off its spec.
namespace AnswerCheck {

struct Question {
    QString file; // path as given
    int line = 0; // of its "question" or "example" line
    bool example = false;
    QString kind;        // 填空, 选择 or 判断
    QString text;        // 题目, lines joined with '\n'
    QStringList options; // A … D as written, without tags ("" when absent)
    QString answer;      // 解答
    QString picture;     // 图
};

// Every question and example of one source file; *error is set when the file
// cannot be read.
QList<Question> readSource(const QString& file, QString* error);

struct Verdict {
    enum State { Skipped, Agrees, Differs };
    State state = Skipped;
    QString expected; // written as 解答 would be
    QString rule;     // which shape of question was recognised
};

Verdict check(const Question& q);

} // namespace AnswerCheck
