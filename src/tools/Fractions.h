#pragma once

#include <QString>

// The fractions page of the mathematics tools: bring two fractions to a common
// denominator, or add, subtract, multiply or divide them and reduce the result.
// Products are taken in 64 bits, so no pair of 32-bit inputs can overflow.
namespace Fractions {

enum class Mode { Common, Operate };          // 分数通分, 分数运算
enum Operator { Plus, Minus, Times, Divide }; // ＋ － × ÷, in the order of the page's list

struct Inputs {
    Mode mode = Mode::Common;
    int op = Plus;
    QString p1, q1, p2, q2; // numerator and denominator of the left and right fraction
};

// The four input boxes, as bits of Outcome::emptyInputs.
enum InputBox { P1 = 1, Q1 = 2, P2 = 4, Q2 = 8, AllInputs = 15 };

struct Outcome {
    QString caption, text; // a message when not empty
    int emptyInputs = 0;   // the input boxes to empty
    bool common = false;   // the 通分 results are set
    QString r1num, r1den, r2num, r2den;
    bool operate = false; // the 运算 result is set
    QString num, den;
    bool emptyOperateResult = false;
};

Outcome compute(const Inputs& in);

qint64 gcd(qint64 a, qint64 b); // of the magnitudes; gcd(0, 0) = 0

} // namespace Fractions
