/*
 * Builds count-the-shapes puzzles. generate draws a kind and then either fills a twenty-place
 * object board or picks one figure picture, whose answer comes from figureKinds. The four choices
 * come from objectChoices or figureChoices, and the right place is returned through Puzzle::right.
 * figureKind maps questions 12 … 19 onto the kinds table, and allPictureNames lists every picture
 * name these puzzles use.
 */
#include "CountRules.h"

#include "platform/Random.h"

namespace CountRules {

namespace {

// Narrows r.between's result to int.
int draw(Random& r, int lo, int hi) {
    return int(r.between(lo, hi));
}

} // namespace

QString question(int index) {
    static const char* const questions[] = {
        "下图中，有多少台显示器呢？", "下图中，有多少只鞋子呢？",    "下图中，有多少个草莓呢？",
        "下图中，有多少个苹果呢？",   "下图中，有多少个相机呢？",    "下图中，有多少辆汽车呢？",
        "下图中，有多少只钟表呢？",   "下图中，有多少片树叶呢？",    "下图中，有多少把剪刀呢？",
        "下图中，有多少只长颈鹿呢？", "下图中，有多少条鱼呢？",      "下图中，有多少只熊猫呢？",
        "请数出小立方体的个数？",     "请数出三角形的个数？",        "请数出正方形的个数？",
        "请数出长方形的个数？",       "请数出小于180度的角的个数？", "请数出平行四边形的个数？",
        "请数出线段条数？",           "请数出梯形的个数？"};
    // Indices 0 … 11 ask about object picture index + 1, and 12 … 19 ask about the figure kinds.
    // Any other index gives an empty string.
    return index >= 0 && index < 20 ? QString::fromUtf8(questions[index]) : QString();
}

const QList<FigureKind>& figureKinds() {
    // Only NPTixing's sixth answer, 126, lies above its bound of 122. Every other kind's bound
    // equals its largest answer.
    static const QList<FigureKind> kinds{
        {12, "NPbox", {48, 10, 16, 12, 17, 9, 14, 9, 13, 10, 13, 9}, 48},
        {13, "NPSan", {10, 27, 13, 48, 20, 24, 18, 32, 38, 39, 35}, 48},
        {14, "NPZheng", {55, 22, 115, 9, 13, 60, 22, 21, 27, 76}, 115},
        {15, "NPChang", {100, 90, 10, 9, 25, 15, 9, 28, 26}, 100},
        {16, "NPJiao", {6, 3, 10, 13, 16, 12, 10, 13, 4, 25}, 25},
        {17, "NPPXSBX", {6, 18, 36, 100, 13}, 100},
        {18, "NPXianDuan", {21, 30, 25, 31, 10, 18, 6}, 31},
        {19, "NPTixing", {18, 6, 8, 18, 7, 126}, 122},
    };
    return kinds;
}

const FigureKind& figureKind(int question) {
    const QList<FigureKind>& kinds = figureKinds();
    // Clamped: questions below 12 give NPbox, and questions above 19 give NPTixing.
    return kinds[qBound(0, question - 12, int(kinds.size()) - 1)];
}

QString Puzzle::pictureName() const {
    return isFigure() ? prefix + QString::number(picture) : QString();
}

std::array<int, 4> figureChoices(Random& r, int answer, int bound, int* right) {
    // Above the bound the draws reach past the answer, so it is not the one
    // number out of range.
    const bool above = answer > bound;
    // Example: NPTixing 6 has answer 126 and bound 122, so upper is 135.
    const int upper = above ? answer + 9 : bound;
    std::array<int, 4> c{};
    for (int& v : c)
        v = draw(r, 1, upper);
    const int p = draw(r, 0, 3);
    c[size_t(p)] = answer;
    // The others in the order they are checked, with the reach of their move.
    static const std::array<std::array<int, 3>, 4> others{{{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 2, 0}}};
    static const std::array<int, 3> reach{4, 7, 9};
    for (size_t k = 0; k < 3; ++k) {
        int& v = c[size_t(others[size_t(p)][k])];
        if (v == answer)
            v = answer + draw(r, 1, reach[k]);
    }
    if (above) {
        bool another = false;
        for (size_t k = 0; k < 3; ++k)
            another = another || c[size_t(others[size_t(p)][k])] > bound;
        if (!another) {
            // With 126 above 122, v is drawn from 123 … 134. Values from 126 upward are bumped by
            // one, so v is never 126 and ends in 123 … 125 or 127 … 135.
            int v = draw(r, bound + 1, upper - 1);
            if (v >= answer)
                ++v;
            c[size_t(others[size_t(p)][0])] = v;
        }
    }
    if (right)
        *right = p;
    return c;
}

std::array<int, 4> objectChoices(Random& r, int answer, int* right) {
    std::array<int, 4> c{};
    const int p = draw(r, 0, 3);
    c[size_t(p)] = answer;
    // Per right place: the choice that may be smaller, then the two larger ones
    // with the reach of their draws.
    struct Rule {
        int small, second, third, thirdReach;
    };
    // Each row names the three places other than p.
    static const std::array<Rule, 4> rules{{{1, 2, 3, 5}, {0, 2, 3, 14}, {1, 3, 0, 7}, {2, 0, 1, 7}}};
    const Rule& rule = rules[size_t(p)];
    // Example: answer 10 at p = 1 gives c0 in 1 … 6, c2 in 11 … 19 and c3 in 11 … 24.
    c[size_t(rule.small)] = answer <= 6 ? answer + draw(r, 1, 9) : draw(r, 1, 6);
    c[size_t(rule.second)] = answer + draw(r, 1, 9);
    c[size_t(rule.third)] = answer + draw(r, 1, rule.thirdReach);
    if (right)
        *right = p;
    return c;
}

Puzzle figure(Random& r, int question, int picture) {
    const FigureKind& k = figureKind(question);
    Puzzle p;
    // Question 12 is kind 2, and question 19 is kind 9.
    p.kind = question - 10;
    p.question = question;
    p.prefix = QString::fromLatin1(k.prefix);
    // Out-of-range picture numbers are clamped to the kind's first or last picture.
    p.picture = qBound(1, picture, int(k.answers.size()));
    p.answer = k.answers[p.picture - 1];
    p.choices = figureChoices(r, p.answer, k.bound, &p.right);
    return p;
}

Puzzle generate(Random& r) {
    return generate(r, draw(r, 1, Kinds));
}

Puzzle generate(Random& r, int kind) {
    if (kind >= 2) {
        const FigureKind& k = figureKind(kind + 10);
        return figure(r, kind + 10, draw(r, 1, int(k.answers.size())));
    }
    Puzzle p;
    p.kind = 1;
    p.answer = draw(r, 1, BoardSize);
    p.question = draw(r, 0, 11);
    const int target = p.question + 1;
    // The target's places, all different.
    std::array<bool, BoardSize> taken{};
    // Taken places are drawn again until `answer` different places hold the target. Since the
    // answer is at most BoardSize, enough free places always remain.
    for (int placed = 0; placed < p.answer;) {
        const int at = draw(r, 1, BoardSize);
        if (taken[size_t(at - 1)])
            continue;
        taken[size_t(at - 1)] = true;
        p.board[size_t(at - 1)] = target;
        ++placed;
    }
    // Every other place shows some other picture.
    for (size_t i = 0; i < BoardSize; ++i) {
        if (taken[i])
            continue;
        int n = draw(r, 1, ObjectPictures);
        // The target is at most 12, so the shifted number lies in target + 1 … 30. It stays a real
        // picture and never matches: for target 12 it lands in 13 … 30.
        if (n == target)
            n += draw(r, 1, 18);
        p.board[i] = n;
    }
    p.choices = objectChoices(r, p.answer, &p.right);
    return p;
}

// Object pictures NP1 … NP30 come first, then each figure kind's pictures in table order.
QStringList allPictureNames() {
    QStringList names;
    for (int n = 1; n <= ObjectPictures; ++n)
        names << QStringLiteral("NP%1").arg(n);
    for (const FigureKind& k : figureKinds())
        for (int n = 1; n <= k.answers.size(); ++n)
            names << QString::fromLatin1(k.prefix) + QString::number(n);
    return names;
}

} // namespace CountRules
