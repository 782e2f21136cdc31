/*
 * Implements the four-digit guessing game's rules: newCode builds four different digits in
 * ascending order and then permutes them with one of six fixed orders, score counts A and B hits,
 * and check, firstEmpty and advance steer the entry of a guess position by position. The remaining
 * functions only format text, and nothing keeps state apart from the Random passed in.
 */
#include "GuessRules.h"

#include "platform/Random.h"

#include <utility>

namespace GuessRules {

namespace {

int draw(Random& r, int lo, int hi) {
    return int(r.between(lo, hi));
}

} // namespace

const std::array<std::array<int, 4>, 6>& orders() {
    static const std::array<std::array<int, 4>, 6> table{{
        {0, 1, 2, 3}, // p q r s
        {1, 2, 3, 0}, // q r s p
        {2, 3, 0, 1}, // r s p q
        {3, 0, 1, 2}, // s p q r
        {0, 3, 2, 1}, // p s r q
        {2, 0, 3, 1}, // r p s q
    }};
    return table;
}

Code newCode(Random& r) {
    draw(r, 0, 9); // the first draw is thrown away
    // Two different digits, p < q.
    int p = draw(r, 0, 9);
    int q = draw(r, 0, 9);
    // When the first two draws collide and p < 5, q is redrawn above p; otherwise q is redrawn in
    // 5 … 9 and p below it.
    if (p == q) {
        if (p < 5) {
            q = draw(r, p + 1, 9);
        } else {
            q = draw(r, 5, 9);
            p = draw(r, 0, q - 1);
        }
    }
    if (q < p)
        std::swap(p, q);
    // A third, p < q < r.
    int third = draw(r, 0, 9);
    // A lower third becomes p and shifts p and q up one place: 3, 7 with third 1 gives 1, 3, 7. A
    // third equal to p is replaced by a new lowest digit drawn below p.
    if (third < p) {
        const int lowest = third;
        third = q;
        q = p;
        p = lowest;
    } else if (third == p && p > 0) {
        const int lowest = draw(r, 0, p - 1);
        third = q;
        q = p;
        p = lowest;
    } else if (third == p) { // p = 0
        if (q < 5) {
            third = draw(r, q + 1, 9);
        } else {
            third = q;
            q = draw(r, 1, third - 1);
        }
    } else if (q <= 5) {
        third = draw(r, q + 1, 9);
    } else if (q == p + 1) {
        third = q;
        q = p;
        p = draw(r, 0, 4);
    } else {
        third = q;
        q = draw(r, p + 1, third - 1);
    }
    // A fourth above them, p < q < r < s.
    int s;
    // A third of 9 forces s = 9 and pushes the lower digits down until p < q < third ≤ 8.
    if (third < 9) {
        s = draw(r, third + 1, 9);
    } else {
        s = 9;
        if (q < 8) {
            third = draw(r, q + 1, 8);
        } else if (p < 7) {
            third = 8;
            q = draw(r, p + 1, 7);
        } else {
            third = 8;
            q = 7;
            p = draw(r, 0, 6);
        }
    }
    const std::array<int, 4> ascending{p, q, third, s};
    const auto& order = orders()[size_t(draw(r, 0, 5))];
    Code code;
    // Ascending 1, 4, 6, 9 with order {1, 2, 3, 0} gives 4, 6, 9, 1.
    for (size_t i = 0; i < 4; ++i)
        code[i] = ascending[size_t(order[i])];
    return code;
}

QString codeText(const Code& code) {
    QString s;
    for (int d : code)
        s += QString::number(d);
    return s;
}

Score score(const QString& guess, const QString& code) {
    Score s;
    // Guess 1234 against code 1243 scores 2A2B. Both strings need at least four characters for
    // at().
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (guess.at(i) == code.at(j))
                ++(i == j ? s.a : s.b);
    return s;
}

QString entryText(const Entry& entry) {
    QString s;
    for (const QString& d : entry)
        s += d;
    return s;
}

bool complete(const Entry& entry) {
    return firstEmpty(entry) == 0;
}

int firstEmpty(const Entry& entry) {
    for (size_t i = 0; i < 4; ++i)
        if (entry[i].isEmpty())
            return int(i) + 1;
    return 0;
}

// Blanks are reported before repeats. Among repeats, the lowest position involved wins, so 1, 2,
// 3, 2 points at position 2.
Check check(const Entry& e) {
    if (!complete(e))
        return {Problem::Empty, firstEmpty(e)};
    if (e[0] == e[1] || e[0] == e[2] || e[0] == e[3])
        return {Problem::Repeated, 1};
    if (e[1] == e[2] || e[1] == e[3])
        return {Problem::Repeated, 2};
    if (e[2] == e[3])
        return {Problem::Repeated, 3};
    return {};
}

int advance(int position) {
    return position >= 4 ? 1 : position + 1;
}

QString listLine(int n, const QString& guess, Score s) {
    return QStringLiteral("第%1次：%2判断：%3A%4B").arg(n).arg(guess).arg(s.a).arg(s.b);
}

QString resultText(const QString& guess, Score s) {
    return QStringLiteral("%1（%2A%3B）").arg(guess).arg(s.a).arg(s.b);
}

QString clockText(int seconds) {
    return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60);
}

QString rulesText() {
    return QStringLiteral(
        "１、在“A”“B”“C”“D”四个位置上用数字键输入0～9中的数字，四个数字不能相同；\r"
        "２、填好后点击“确定”按钮（或按回车键），查看本次猜测的结果；\r"
        "３、结果的形式是“mAnB”：m表示数字对、位置也对的个数，n表示数字对、位置不对的个数；\r"
        "４、在20分钟之内猜了16次还没有猜出，或者20分钟到了还没有猜出，就算失败；\r"
        "５、在20分钟、16次之内按顺序猜出全部四个数字（4A0B）就算胜利；\r"
        "６、点击“看答案”按钮会结束本局游戏，并显示正确答案；\r"
        "７、这个游戏可以锻炼小朋友的思考能力和分析能力。");
}

} // namespace GuessRules
