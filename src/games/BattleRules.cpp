/*
 * Builds the number-battle puzzles and judges the child's answer. generate fixes the board size
 * from the layout, writes the task text and fills the tiles in row-major order. In most branches
 * the first tile is built to fulfil the task, and the rest are drawn at random. The branch then
 * either tags every tile by testing it against the rule or forces Tag 1 onto the planted tile.
 * Choice keeps the chosen tile indices, and isRight compares them with the tiles tagged 1.
 */
#include "BattleRules.h"

#include "platform/Random.h"

namespace BattleRules {

namespace {

// Every tile starts with Tag −1, so each branch only has to mark its targets.
Tile number(qint64 v) {
    return {QString::number(v), v, -1};
}
Tile sum(qint64 a, qint64 b) {
    // The text uses full-width plus and minus signs, while the value holds the computed result.
    return {QString::number(a) + QStringLiteral("＋") + QString::number(b), a + b, -1};
}
Tile difference(qint64 a, qint64 b) {
    return {QString::number(a) + QStringLiteral("－") + QString::number(b), a - b, -1};
}

// Works by membership in the table of primes up to 313, so 0 and 1 count as not prime.
bool isPrime(qint64 v) {
    return primes().contains(int(v)) && v <= 313;
}

} // namespace

const QList<int>& primes() {
    // Built once on the first call, by trial division up to the square root: 91 is rejected at d =
    // 7.
    static const QList<int> table = [] {
        QList<int> t;
        for (int v = 2; v <= 313; ++v) {
            bool prime = true;
            for (int d = 2; d * d <= v; ++d)
                if (v % d == 0) {
                    prime = false;
                    break;
                }
            if (prime)
                t << v;
        }
        return t;
    }();
    return table;
}

// Counts the tiles tagged 1. isRight needs this count to equal the number of chosen tiles.
int Puzzle::targetCount() const {
    int n = 0;
    for (const Tile& t : tiles)
        n += t.Tag == 1;
    return n;
}

// Layout 2 offers two task types and every other layout three. generate(Random&) draws the type
// within this bound.
int typesOf(int layout) {
    return layout == 2 ? 2 : 3;
}

Puzzle generate(Random& random) {
    const int layout = int(random.between(1, 4));
    return generate(random, layout, int(random.between(1, typesOf(layout))));
}

Puzzle generate(Random& r, int layout, int type) {
    Puzzle p;
    p.layout = layout;
    p.type = type;
    // Any layout other than 1 to 3 takes the 5 × 3 board.
    switch (layout) {
    case 1:
        p.rows = 3, p.cols = 5, p.tileSize = {123, 126};
        break;
    case 2:
        p.rows = 5, p.cols = 7, p.tileSize = {88, 76};
        break;
    case 3:
        p.rows = 5, p.cols = 4, p.tileSize = {153, 76};
        break;
    default:
        p.rows = 5, p.cols = 3, p.tileSize = {204, 76};
        break;
    }
    const int count = p.rows * p.cols;
    const QList<int>& P = primes();
    auto d = [&](qint64 lo, qint64 hi) { return r.between(lo, hi); };

    if (layout == 1 && type == 1) {
        p.topic = QStringLiteral("请把所有的质数找出来。");
        p.interval = 250;
        // A draw of 1…65 picks P[0]…P[64], so the first tile is always prime. The random fillers
        // may be prime as well, which is why every tag is recomputed.
        p.tiles << number(P[int(d(1, 65)) - 1]);
        while (p.tiles.size() < count)
            p.tiles << number(d(0, 316));
        for (Tile& t : p.tiles)
            t.Tag = isPrime(t.value) ? 1 : -1;
    } else if (layout == 1 && type == 2) {
        // c is the product of a factor 2…5 and a factor 5…9, so it is composite and at most 45. lo
        // is below c and hi is at least 46, so c always lies inside the range.
        const qint64 c = d(2, 5) * d(5, 9);
        const qint64 lo = d(1, c - 1);
        const qint64 hi = d(46, 329);
        p.topic = QStringLiteral("请把所有大于") + QString::number(lo) + QStringLiteral("且小于") +
                  QString::number(hi) + QStringLiteral("的合数找出来。");
        p.interval = 150;
        p.tiles << number(c);
        while (p.tiles.size() < count)
            p.tiles << number(d(0, 316));
        for (Tile& t : p.tiles)
            t.Tag = t.value > lo && t.value < hi && !isPrime(t.value) ? 1 : -1;
        p.tiles[0].Tag = 1;
    } else if (layout == 1) {
        p.topic = QStringLiteral("下面哪个数字是不应该出现的?");
        p.interval = 250;
        p.tiles << number(d(2, 9) * d(2, 19));
        // The index starts at no more than 7 and grows by 1…3 for each of the 14 primes. Its
        // largest value is 7 + 13 × 3 = 46, so it stays within the 65-entry table.
        int index = int(d(1, 7));
        while (p.tiles.size() < count) {
            p.tiles << number(P[index - 1]);
            index += int(d(1, 3));
        }
        p.tiles[0].Tag = 1;
    } else if (layout == 4 && (type == 1 || type == 2)) {
        const bool smallest = type == 1;
        const qint64 m = smallest ? d(2, 29) : d(30, 99);
        const qint64 x = smallest ? d(0, m - 1) : d(0, m - 2);
        const qint64 y = d(m, m + 29);
        p.topic = smallest ? QStringLiteral("请把最小的数或算式找出来。")
                           : QStringLiteral("请把最大的数或算式找出来。");
        p.interval = 400;
        switch (d(1, 3)) {
        case 1:
            p.tiles << number(m);
            break;
        case 2:
            p.tiles << sum(x, m - x);
            break;
        default:
            p.tiles << difference(y, y - m);
            break;
        }
        while (p.tiles.size() < count) {
            // Every filler exceeds m. Numbers start at m + 1, sums give at least x + m − x + 1,
            // and differences give at least y + 10 − (y − m) = m + 10. This keeps tiles[0] the
            // only target.
            if (smallest) {
                switch (d(1, 3)) {
                case 1:
                    p.tiles << number(d(m + 1, m + 50));
                    break;
                case 2:
                    p.tiles << sum(x, d(m - x + 1, m - x + 29));
                    break;
                default:
                    p.tiles << difference(y + 10, d(0, y - m));
                    break;
                }
            } else {
                // In the largest-item case every filler is at most m − 1, whether it is shown as a
                // number or as a sum.
                if (d(1, 2) == 1)
                    p.tiles << number(d(0, m - 1));
                else
                    p.tiles << sum(x, d(0, m - x - 1));
            }
        }
        p.tiles[0].Tag = 1;
    } else if (layout == 4) {
        const qint64 dv = d(2, 9);
        // N is a multiple of dv and the fillers run from 1 to N. Every divisor drawn becomes a
        // target, and the modulo never divides by zero.
        const qint64 N = d(2, 13) * dv * d(1, 13) * d(1, 3);
        p.topic = QStringLiteral("下面的数字中,哪些是") + QString::number(N) + QStringLiteral("的约数?");
        p.interval = 600;
        p.tiles << number(dv);
        while (p.tiles.size() < count)
            p.tiles << number(d(1, N));
        for (Tile& t : p.tiles)
            t.Tag = N % t.value == 0 ? 1 : -1;
    } else if (layout == 3 && (type == 1 || type == 2)) {
        const bool largest = type == 1;
        const qint64 e = largest ? d(60, 99) : d(0, 29);
        p.topic =
            largest ? QStringLiteral("请把最大的数字找出来。") : QStringLiteral("请把最小的数字找出来。");
        p.interval = 100;
        p.tiles << number(e);
        // Fillers never exceed e in the largest-number case and never fall below it in the
        // smallest-number case, so only copies of e can be targets.
        while (p.tiles.size() < count)
            p.tiles << number(largest ? d(0, e) : d(e, e + 49));
        // Every repeat of the extreme is a target too.
        for (Tile& t : p.tiles)
            t.Tag = t.value == e ? 1 : -1;
    } else if (layout == 3) {
        static const int divisors[] = {2, 3, 5, 7, 11, 4, 13, 6};
        // A draw of 0…7 picks one of the eight divisors. The first tile is that divisor times
        // 2…20, so at least one target exists.
        const qint64 dv = divisors[d(0, 7)];
        p.topic = QStringLiteral("把能被") + QString::number(dv) + QStringLiteral("整除的数找出来。");
        p.interval = 400;
        p.tiles << number(dv * d(2, 20));
        while (p.tiles.size() < count)
            p.tiles << number(d(1, 249));
        for (Tile& t : p.tiles)
            t.Tag = t.value % dv == 0 ? 1 : -1;
    } else if (layout == 2 && type == 1) {
        const qint64 s = d(2, 79), b = d(5, 29), t = s + b;
        p.addend = s;
        p.aim = t;
        p.topic = QStringLiteral("把所有与") + QString::number(s) + QStringLiteral("的和最接近") +
                  QString::number(t) + QStringLiteral("的找出来。");
        p.interval = 1000;
        // first lies within 4 of b. Any filler at least as close as first is replaced by first +
        // 9…13, which is at least b + 5 and so farther away. For example, with b = 10 and first =
        // 8, a draw of 11 becomes something like 18.
        const qint64 first = d(b - 4, b + 4);
        p.tiles << number(first);
        while (p.tiles.size() < count) {
            qint64 v = d(0, t - 1);
            if (qAbs(b - v) <= qAbs(b - first))
                v = first + d(9, 13);
            p.tiles << number(v);
        }
        p.tiles[0].Tag = 1;
    } else {
        p.topic = QStringLiteral("请把不符合规律的数字找出来。");
        p.interval = 300;
        p.shuffle = false; // the tiles stay in reading order
        // An arithmetic run follows, and one randomly chosen cell is then raised by 1…19. On a 5 ×
        // 7 board, row 2 and col 3 give index 1 × 7 + 2 = 9.
        const qint64 step = d(1, 4);
        p.tiles << number(d(1, 9));
        while (p.tiles.size() < count)
            p.tiles << number(p.tiles.last().value + step);
        const int row = int(d(1, p.rows)), col = int(d(1, p.cols));
        Tile& odd = p.tiles[(row - 1) * p.cols + (col - 1)];
        odd = number(odd.value + d(1, 19));
        odd.Tag = 1;
    }
    return p;
}

bool Choice::toggle(int tile) {
    // Removing an existing entry keeps each tile in the list at most once.
    const qsizetype at = m_tiles.indexOf(tile);
    if (at >= 0) {
        m_tiles.removeAt(at);
        return false;
    }
    m_tiles << tile;
    return true;
}

int Choice::removeAt(int row) {
    // Returns the tile index that the removed row held, so the caller can unmark that tile.
    if (row < 0 || row >= m_tiles.size())
        return -1;
    return m_tiles.takeAt(row);
}

bool isRight(const Puzzle& puzzle, const Choice& choice) {
    // Entries are distinct, so when the count matches and every target is chosen, nothing else can
    // be chosen. An empty choice is never right.
    if (choice.size() == 0 || choice.size() != puzzle.targetCount())
        return false;
    for (int i = 0; i < puzzle.tiles.size(); ++i)
        if (puzzle.tiles[i].Tag == 1 && !choice.isChosen(i))
            return false;
    return true;
}

QString rulesText() {
    // Four numbered rules, separated by carriage returns.
    return QStringLiteral("1、找出所有符合题目要求的数字或算式。\r"
                          "2、点击一个数字或算式就选中了它，选中的会列在右边“我的答案”中；再点击一次"
                          "（或在“我的答案”中选中它，再点击删除按钮）就取消选择。\r"
                          "3、选好后点击“选好了，查看答案”按钮进行判断；如果答错了，正确的数字会以橙色显示，"
                          "“我的答案”中仍保留你的选择。\r"
                          "4、进度条走到100%时，系统会自动判断，这时只能点击“下一题”继续。");
}

} // namespace BattleRules
