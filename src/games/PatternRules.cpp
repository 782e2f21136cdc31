/*
 * Generates five-row number-sequence sheets and grades the answers. generate maps the roles P … T
 * to row numbers through roles(), then one of six fillers, chosen by difficulty and range, writes
 * each role's row: its kind, eight cells, how many of them show, which shown cell is hidden with
 * its answer, and, on complex sheets, a hint that then gets a row-number prefix. Every draw goes
 * through one Filler, which wraps the Random and holds the sequence builders the fillers share.
 * progressInterval, isRight and result serve play afterwards: timing by difficulty and range,
 * answer checking, and the pictures and sound for a total.
 */
#include "PatternRules.h"

#include "GameRules.h"
#include "platform/Random.h"

#include <functional>

namespace PatternRules {

namespace {

// One row being filled: draws, cells and the hiding of one of them.
class Filler {
public:
    // Keeps a reference, so the Random must outlive the Filler; in generate, both live in the same
    // call.
    explicit Filler(Random& random) : m_random(random) {}

    qint64 draw(qint64 lo, qint64 hi) { return m_random.between(lo, hi); }
    // True when below(2) gives 0; this is the two-way choice used throughout the fillers.
    bool coin() { return m_random.below(2) == 0; }

    // Lowers `start` one by one to the largest value not above it that fits;
    // `fallback` when none does.
    static qint64 lowered(qint64 start, qint64 least, qint64 fallback,
                          const std::function<bool(qint64)>& fits) {
        // For example, start 4, least 1, and fits c1 − 5v ≥ 0 with c1 = 9 reject 4, 3 and 2, then
        // return 1.
        for (qint64 v = start; v >= least; --v)
            if (fits(v))
                return v;
        return fallback;
    }

    // Fills all eight cells even when fewer show, so the unshown cells may leave the range the
    // sheet keeps to.
    static void arithmetic(Row& row, qint64 c1, qint64 step) {
        row.kind = Kind::Arithmetic;
        row.cells[0] = c1;
        for (size_t i = 1; i < 8; ++i)
            row.cells[i] = row.cells[i - 1] + step;
    }

    static void geometric(Row& row, qint64 c1, qint64 m) {
        row.kind = Kind::Geometric;
        row.cells[0] = c1;
        for (size_t i = 1; i < 8; ++i)
            row.cells[i] = row.cells[i - 1] * m;
    }

    // Cells 3 … n from the two before (n = 7 or 8).
    static void fibonacci(Row& row, qint64 c1, qint64 c2, int n) {
        row.kind = Kind::Fibonacci;
        row.cells[0] = c1;
        row.cells[1] = c2;
        // Read 1-based, cell i is cell i − 1 plus cell i − 2; n = 7 leaves cell 8 as it was.
        // Starting 1, 1 gives 1, 1, 2, 3, 5, 8, 13.
        for (int i = 3; i <= n; ++i)
            row.cells[size_t(i - 1)] = row.cells[size_t(i - 2)] + row.cells[size_t(i - 3)];
    }

    // Cells n−2 … 1 from the two after.
    static void backFibonacci(Row& row, qint64 cn1, qint64 cn, int n) {
        row.kind = Kind::BackFibonacci;
        row.cells[size_t(n - 2)] = cn1;
        row.cells[size_t(n - 1)] = cn;
        // Each earlier cell is the sum of the next two, so read forward each cell is the
        // difference of the two before it: n = 7 with 1 and 0 at cells 6 and 7 gives 8, 5, 3, 2,
        // 1, 1, 0.
        for (int i = n - 2; i >= 1; --i)
            row.cells[size_t(i - 1)] = row.cells[size_t(i)] + row.cells[size_t(i + 1)];
    }

    // Odd cells c1, c1+1, …; even cells c1+e, c1+e−1, …
    static void oddEvenFront(Row& row, qint64 c1, qint64 e) {
        row.kind = Kind::OddEven;
        row.cells[0] = c1;
        // Alternating ±e with a shrinking correction gives c1, c1+e, c1+1, c1+e−1, …; c1 = 3, e =
        // 10 gives 3, 13, 4, 12, 5, 11, 6, 10.
        for (int i = 2; i <= 8; ++i) {
            const qint64 prev = row.cells[size_t(i - 2)];
            row.cells[size_t(i - 1)] = i % 2 ? prev - e + i - 2 : prev + e - i + 2;
        }
    }

    // Built from c8 backwards: odd cells c8+e−3 … c8+e, even cells c8+3 … c8.
    static void oddEvenBack(Row& row, qint64 c8, qint64 e) {
        row.kind = Kind::OddEven;
        row.cells[7] = c8;
        // Walks from cell 7 down to cell 1; c8 = 2, e = 10 gives 9, 5, 10, 4, 11, 3, 12, 2.
        for (int i = 7; i >= 1; --i) {
            const qint64 next = row.cells[size_t(i)];
            row.cells[size_t(i - 1)] = i % 2 ? next + e + i - 7 : next - e - i + 7;
        }
    }

    static void fixedPairs(Row& row, std::array<qint64, 4> odd, qint64 f) {
        row.kind = Kind::FixedPairs;
        // Pair k fills cells 2k+1 and 2k+2 with odd[k] and odd[k] + f; the four odd[k] values need
        // not rise.
        for (size_t k = 0; k < 4; ++k) {
            row.cells[2 * k] = odd[k];
            row.cells[2 * k + 1] = odd[k] + f;
        }
    }

    static void pairSum(Row& row, qint64 K, std::array<qint64, 4> odd, int n) {
        row.kind = Kind::PairSum;
        // Only the first n cells are written, using odd[0 … n/2 − 1], and each pair sums to K: K =
        // 30 with 2, 5, 7 gives 2, 28, 5, 25, 7, 23.
        for (int k = 0; 2 * k < n; ++k) {
            row.cells[size_t(2 * k)] = odd[size_t(k)];
            row.cells[size_t(2 * k + 1)] = K - odd[size_t(k)];
        }
    }

    // The hidden cell is 1 … upTo, and every caller passes the row's visible count. cell() is read
    // 1-based here, as its uses with cell(1) = c1 and cell(6) = c1 − 5d show.
    void hide(Row& row, int upTo) {
        row.hidden = int(draw(1, upTo));
        row.answer = QString::number(row.cell(row.hidden));
    }

    Random& m_random;
};

QString gapsHint(const QList<qint64>& gaps) {
    QStringList parts;
    for (qint64 g : gaps)
        parts << QString::number(g);
    return QStringLiteral("题：相邻两项的差依次相差：") + parts.join(QStringLiteral("，"));
}

const QString kOddEvenHint = QStringLiteral("题：奇数项递增1，偶数项递减1");
const QString kSumHint = QStringLiteral("题：相邻三项中，前两项的和为第三项的值。");
const QString kDifferenceHint = QStringLiteral("题：相邻三项中，前两项的差为第三项的值。");
const QString kPairs8Hint = QStringLiteral("题：第n项－第(n-1)项为固定值，其中n为偶数(2，4，6，8)");
const QString kPairs6Hint = QStringLiteral("题：第n项－第(n-1)项为固定值，其中n为偶数(2，4，6)");

// ---- simple sheets ------------------------------------------------------

void simple20(Filler& f, Sheet& s) {
    // Rows are looked up by role; s.P … s.T hold the 1-based row numbers from roles().
    Row& P = s.rows[size_t(s.P - 1)];
    Row& Q = s.rows[size_t(s.Q - 1)];
    Row& R = s.rows[size_t(s.R - 1)];
    Row& S = s.rows[size_t(s.S - 1)];
    Row& T = s.rows[size_t(s.T - 1)];
    // A run of six falling cells starting in 5 … 20. d is lowered until cell 6 = c1 − 5d stays at
    // or above 0, and d = 1 always fits because c1 ≥ 5. up does the same with cell 6 ≤ 20 from c1
    // ≤ 15.
    auto down = [&](Row& row) {
        const qint64 c1 = f.draw(5, 20);
        const qint64 d = Filler::lowered(f.draw(1, 4), 1, 1, [&](qint64 v) { return c1 - 5 * v >= 0; });
        Filler::arithmetic(row, c1, -d);
        row.visible = 6;
        f.hide(row, 6);
    };
    auto up = [&](Row& row) {
        const qint64 c1 = f.draw(0, 15);
        const qint64 d = Filler::lowered(f.draw(1, 4), 1, 1, [&](qint64 v) { return c1 + 5 * v <= 20; });
        Filler::arithmetic(row, c1, d);
        row.visible = 6;
        f.hide(row, 6);
    };
    // One of P and Q falls and the other rises.
    if (f.coin()) {
        down(P);
        up(Q);
    } else {
        up(P);
        down(Q);
    }

    // Three values repeat as c1, c2, c3, c1, … Either c1 in 11 … 20 with c2 1 … 6 below it, or c1
    // in 0 … 14 with c2 1 … 6 above it, so c2 stays within 1 … 20. The first c1 draw is consumed
    // even when it is replaced.
    auto period3 = [&](Row& row, int n) {
        row.kind = Kind::Period3;
        qint64 c1 = f.draw(0, 14), c2, c3;
        if (f.coin()) {
            c1 = f.draw(11, 20);
            c3 = f.draw(1, 20);
            c2 = c1 - f.draw(1, 6);
        } else {
            c2 = c1 + f.draw(1, 6);
            c3 = f.draw(1, 20);
        }
        row.cells[0] = c1;
        row.cells[1] = c2;
        row.cells[2] = c3;
        for (size_t i = 3; i < 8; ++i)
            row.cells[i] = row.cells[i - 3];
        row.visible = n;
        f.hide(row, n);
    };
    // Two values alternate. The offset can be 0, so c2 may equal c1, and c2 stays within 0 … 20.
    auto period2 = [&](Row& row, int n) {
        row.kind = Kind::Period2;
        qint64 c1 = f.draw(0, 10), c2;
        if (f.coin()) {
            c1 = f.draw(11, 20);
            c2 = c1 - f.draw(0, 9);
        } else {
            c2 = c1 + f.draw(0, 10);
        }
        for (size_t i = 0; i < 8; ++i)
            row.cells[i] = i % 2 ? c2 : c1;
        row.visible = n;
        f.hide(row, n);
    };
    // R and S show either seven cells each or eight each.
    if (f.coin()) {
        period3(R, 7);
        period2(S, 7);
    } else {
        period2(R, 8);
        period3(S, 8);
    }

    // Two falling runs with the same first and sixth cells are the same row, so in that case c1
    // becomes 20. The d already chosen still keeps cell 6 at or above 0, because 20 exceeds the
    // old c1.
    qint64 c1 = f.draw(5, 19);
    const qint64 d = Filler::lowered(f.draw(1, 4), 1, 1, [&](qint64 v) { return c1 - 5 * v >= 0; });
    if (c1 == Q.cell(1) && c1 - 5 * d == Q.cell(6))
        c1 = 20; // not the same row twice
    Filler::arithmetic(T, c1, -d);
    T.visible = 6;
    f.hide(T, 6);
}

void simple100(Filler& f, Sheet& s) {
    Row& P = s.rows[size_t(s.P - 1)];
    Row& Q = s.rows[size_t(s.Q - 1)];
    Row& R = s.rows[size_t(s.R - 1)];
    Row& S = s.rows[size_t(s.S - 1)];
    Row& T = s.rows[size_t(s.T - 1)];
    // Falling rows start in 25 … 100 and rising ones in 0 … 69, with the step 1 … 11 lowered until
    // cell 6 stays within 0 … 100. Cells 7 and 8 are then shown while they stay in bounds on the
    // side the row moves toward: 30 falling by 5 reaches 5 at cell 6, shows 0 as cell 7, and stops
    // before −5.
    auto run = [&](Row& row, bool goingDown) {
        qint64 c1, d;
        if (goingDown) {
            c1 = f.draw(25, 100);
            d = Filler::lowered(f.draw(1, 11), 1, 1, [&](qint64 v) { return c1 - 5 * v >= 0; });
        } else {
            c1 = f.draw(0, 69);
            d = Filler::lowered(f.draw(1, 11), 1, 1, [&](qint64 v) { return c1 + 5 * v <= 100; });
        }
        Filler::arithmetic(row, c1, goingDown ? -d : d);
        auto within = [&](qint64 v) { return goingDown ? v >= 0 : v <= 100; };
        row.visible = 6;
        if (within(row.cell(7))) {
            row.visible = 7;
            if (within(row.cell(8)))
                row.visible = 8;
        }
        f.hide(row, row.visible);
    };
    if (f.coin()) {
        run(P, true);
        run(Q, false);
    } else {
        run(P, false);
        run(Q, true);
    }

    // K is 20 … 89 for six cells and 30 … 100 for eight. The first members rise from 0 … 9 in
    // steps of 1 … 4, reaching at most 17 or 21, so every partner K − odd stays positive.
    auto pairSum = [&](Row& row, int n) {
        const qint64 K = n == 6 ? f.draw(20, 89) : f.draw(30, 100);
        std::array<qint64, 4> odd{};
        odd[0] = f.draw(0, 9);
        odd[1] = odd[0] + f.draw(1, 4);
        odd[2] = odd[1] + f.draw(1, 4);
        if (n == 8)
            odd[3] = odd[2] + f.draw(1, 4);
        Filler::pairSum(row, K, odd, n);
        row.visible = n;
        f.hide(row, n);
    };
    // After cell 1, the run moves by k + 1 and then by 1 per cell: 90 falling with k = 3 gives 90,
    // 86, 85, 84, 83, 82. Cells 7 and 8 are not written.
    auto jumpRun = [&](Row& row) {
        row.kind = Kind::JumpRun;
        qint64 c1 = f.draw(0, 20);
        const bool falling = f.coin();
        qint64 k;
        if (falling) {
            c1 = f.draw(80, 100);
            k = f.draw(1, 9);
        } else {
            k = f.draw(1, 12);
        }
        row.cells[0] = c1;
        for (int i = 2; i <= 6; ++i)
            row.cells[size_t(i - 1)] = falling ? c1 - k - (i - 1) : c1 + k + (i - 1);
        row.visible = 6;
        f.hide(row, 6);
    };
    if (f.coin()) {
        jumpRun(R);
        pairSum(S, 6);
    } else {
        pairSum(R, 8);
        jumpRun(S);
    }

    // Same duplicate guard as in simple20, here with c1 in 40 … 100 and a d of 1 … 9 that is not
    // lowered.
    qint64 c1 = f.draw(40, 100);
    const qint64 d = f.draw(1, 9);
    if (c1 == Q.cell(1) && c1 - 5 * d == Q.cell(6))
        c1 = 20;
    Filler::arithmetic(T, c1, -d);
    T.visible = 6;
    f.hide(T, 6);
}

void simpleOver100(Filler& f, Sheet& s) {
    Row& P = s.rows[size_t(s.P - 1)];
    Row& Q = s.rows[size_t(s.Q - 1)];
    Row& R = s.rows[size_t(s.R - 1)];
    Row& S = s.rows[size_t(s.S - 1)];
    Row& T = s.rows[size_t(s.T - 1)];
    auto down = [&](Row& row) {
        const qint64 c1 = f.draw(50, 199);
        Filler::arithmetic(row, c1, -f.draw(1, 9));
    };
    if (f.coin()) {
        const qint64 c1 = f.draw(0, 119);
        Filler::arithmetic(Q, c1, f.draw(1, 29));
        down(P);
    } else {
        // Squares of eight consecutive numbers from k: k = 3 gives 9, 16, 25, …, 100.
        const qint64 k = f.draw(1, 9);
        P.kind = Kind::Squares;
        for (int i = 1; i <= 8; ++i)
            P.cells[size_t(i - 1)] = (k + i - 1) * (k + i - 1);
        down(Q);
    }
    // P and Q both show six cells whichever branch ran.
    for (Row* row : {&P, &Q}) {
        row->visible = 6;
        f.hide(*row, 6);
    }

    // Members reach at most 39 + 14 + 19 = 72, below the least K of 80, so partners stay positive.
    auto pairSum = [&](Row& row) {
        const qint64 K = f.draw(80, 249);
        std::array<qint64, 4> odd{};
        odd[0] = f.draw(0, 39);
        odd[1] = odd[0] + f.draw(1, 14);
        odd[2] = odd[1] + f.draw(1, 19);
        Filler::pairSum(row, K, odd, 6);
        row.visible = 6;
        f.hide(row, 6);
    };
    // The first c1 in 25 … 149 is kept only on the growing side, where each gap is one more than
    // the last: 30 with k = 2 gives 30, 33, 37, 42, 48, 55. The falling side redraws c1 in 130 …
    // 449.
    auto jumpRun = [&](Row& row) {
        qint64 c1 = f.draw(25, 149);
        row.cells[0] = c1;
        if (f.coin()) {
            row.kind = Kind::JumpRun;
            c1 = f.draw(130, 449);
            const qint64 k = f.draw(1, 39);
            row.cells[0] = c1;
            for (int i = 2; i <= 6; ++i)
                row.cells[size_t(i - 1)] = c1 - k - (i - 1);
        } else {
            row.kind = Kind::JumpGrowing;
            const qint64 k = f.draw(1, 50);
            for (int i = 2; i <= 6; ++i)
                row.cells[size_t(i - 1)] = row.cells[size_t(i - 2)] + k + (i - 1);
        }
        row.visible = 6;
        f.hide(row, 6);
    };
    if (f.coin()) {
        jumpRun(R);
        pairSum(S);
    } else {
        pairSum(R);
        jumpRun(S);
    }

    // Multiplies by 2 … 4 starting from 1 … 9, so the sixth cell is at most 9 × 4⁵ = 9216.
    const qint64 c1 = f.draw(1, 9);
    Filler::geometric(T, c1, f.draw(2, 4));
    T.visible = 6;
    f.hide(T, 6);
}

// ---- complex sheets -----------------------------------------------------

void complex20(Filler& f, Sheet& s) {
    Row& P = s.rows[size_t(s.P - 1)];
    Row& Q = s.rows[size_t(s.Q - 1)];
    Row& R = s.rows[size_t(s.R - 1)];
    Row& S = s.rows[size_t(s.S - 1)];
    Row& T = s.rows[size_t(s.T - 1)];

    // Falling gaps are n, n − 1, …, n − 4, which sum to 20 for n = 6 (c1 is then forced to 20, so
    // the row ends at 0) and to 15 for n = 5, leaving at least 1. The rising branch mirrors this
    // and ends at 20 or below.
    P.kind = Kind::GrowingGaps;
    if (f.coin()) {
        qint64 c1 = f.draw(16, 20);
        const qint64 n = f.draw(5, 6);
        if (n == 6)
            c1 = 20;
        P.cells[0] = c1;
        for (int i = 2; i <= 6; ++i)
            P.cells[size_t(i - 1)] = P.cells[size_t(i - 2)] - (n - i + 2);
        P.hint = n == 6 ? QStringLiteral("题：相邻两项的差依次相差：6，5，4，3，2")
                        : QStringLiteral("题：相邻两项的差依次相差：5，4，3，2，1");
    } else {
        qint64 c1 = f.draw(0, 5);
        const qint64 n = f.draw(1, 2);
        if (n == 2)
            c1 = 0;
        P.cells[0] = c1;
        for (int i = 2; i <= 6; ++i)
            P.cells[size_t(i - 1)] = P.cells[size_t(i - 2)] + n + i - 2;
        P.hint = n == 2 ? QStringLiteral("题：相邻两项的差依次相差：2，3，4，5，6")
                        : QStringLiteral("题：相邻两项的差依次相差：1，2，3，4，5");
    }
    P.visible = 6;
    f.hide(P, 6);

    // The start pairs 0,1, 0,2 and 1,1 keep the seventh cell at most 16, as 0, 2, 2, 4, 6, 10, 16
    // shows. The backward case uses the same pairs at cells 7 and 6.
    if (f.coin()) {
        const qint64 c1 = f.draw(0, 1);
        qint64 c2 = f.draw(1, 2);
        if (c1 == 1)
            c2 = 1;
        Filler::fibonacci(Q, c1, c2, 7);
        Q.hint = kSumHint;
    } else {
        const qint64 c7 = f.draw(0, 1);
        qint64 c6 = f.draw(1, 2);
        if (c7 == 1)
            c6 = 1;
        Filler::backFibonacci(Q, c6, c7, 7);
        Q.hint = kDifferenceHint;
    }
    Q.visible = 7;
    f.hide(Q, 7);

    // e is capped at 20 − c1, so cell 2 = c1 + e ≤ 20. With c1 ≤ 16 and e ≥ 4, cell 7 = c1 + 3 ≤
    // 19 and cell 8 = c1 + e − 3 ≥ 1, so both checks pass and eight cells show.
    for (Row* row : {&R, &S}) {
        const qint64 c1 = f.draw(0, 16);
        const qint64 e = std::min(f.draw(4, 20), 20 - c1);
        Filler::oddEvenFront(*row, c1, e);
        row->visible = 6;
        if (row->cell(7) <= 20) {
            row->visible = 7;
            if (row->cell(8) >= 0)
                row->visible = 8;
        }
        row->hint = kOddEvenHint;
        f.hide(*row, row->visible);
    }

    const qint64 m = f.draw(2, 8);
    std::array<qint64, 4> odd{f.draw(0, 7), f.draw(4, 11), f.draw(2, 12), f.draw(4, 10)};
    Filler::fixedPairs(T, odd, m);
    T.visible = 8;
    T.hint = kPairs8Hint;
    f.hide(T, 8);
}

void complex100(Filler& f, Sheet& s) {
    Row& P = s.rows[size_t(s.P - 1)];
    Row& Q = s.rows[size_t(s.Q - 1)];
    Row& R = s.rows[size_t(s.R - 1)];
    Row& S = s.rows[size_t(s.S - 1)];
    Row& T = s.rows[size_t(s.T - 1)];

    {
        // The gaps are d, d + 1, …, d + 6. d is lowered from its draw to the largest value with c1
        // + 7(d − 1) + 21 ≤ 100, so c1 = 50 with a draw of 10 gives 5. d keeps the draw when even
        // 1 fails, which happens for c1 above 79.
        const qint64 c1 = f.draw(0, 84);
        const qint64 start = f.draw(1, 18);
        const qint64 d =
            Filler::lowered(start, 1, start, [&](qint64 v) { return c1 + 7 * (v - 1) + 21 <= 100; });
        P.kind = Kind::GrowingGaps;
        P.cells[0] = c1;
        QList<qint64> gaps;
        for (int i = 2; i <= 8; ++i) {
            P.cells[size_t(i - 1)] = P.cells[size_t(i - 2)] + d + i - 2;
            gaps << d + i - 2;
        }
        P.hint = gapsHint(gaps);
    }

    // c1, or c8 in the backward case, is lowered from 0 … 31 to the largest v with 7 × (the other
    // given cell) + 3v ≤ 100, keeping the draw when none fits.
    if (f.coin()) {
        const qint64 c2 = f.draw(1, 20);
        const qint64 start = f.draw(0, 31);
        const qint64 c1 = Filler::lowered(start, 0, start, [&](qint64 v) { return 7 * c2 + 3 * v <= 100; });
        Filler::fibonacci(Q, c1, c2, 8);
        Q.hint = kSumHint;
    } else {
        const qint64 c7 = f.draw(1, 20);
        const qint64 start = f.draw(0, 31);
        const qint64 c8 = Filler::lowered(start, 0, start, [&](qint64 v) { return 7 * c7 + 3 * v <= 100; });
        Filler::backFibonacci(Q, c7, c8, 8);
        Q.hint = kDifferenceHint;
    }

    {
        // e is capped so the second cell, c1 + e, is at most 100; S caps its seventh cell, c8 + e,
        // the same way.
        const qint64 c1 = f.draw(0, 93);
        const qint64 e = std::min(f.draw(6, 100), 100 - c1);
        Filler::oddEvenFront(R, c1, e);
        R.hint = kOddEvenHint;
    }
    {
        const qint64 c8 = f.draw(0, 93);
        const qint64 e = std::min(f.draw(6, 100), 100 - c8);
        Filler::oddEvenBack(S, c8, e);
        S.hint = kOddEvenHint;
    }

    // The gaps are the squares 1, 4, …, 49, so cell 8 is cell 1 + 140: 5, 6, 10, 19, 35, 60, 96,
    // 145.
    if (f.coin()) {
        T.kind = Kind::SquareGaps;
        T.cells[0] = 5 * f.draw(1, 6);
        for (int i = 2; i <= 8; ++i)
            T.cells[size_t(i - 1)] = T.cells[size_t(i - 2)] + qint64(i - 1) * (i - 1);
        T.hint = QStringLiteral("题：后一项比前一项依次大n×n（其中n为前一项的项数）");
    } else {
        const qint64 fd = f.draw(5, 30);
        std::array<qint64, 4> odd{f.draw(0, 59), f.draw(8, 70), f.draw(20, 67), f.draw(13, 58)};
        Filler::fixedPairs(T, odd, fd);
        T.hint = kPairs8Hint;
    }

    // Every row shows all eight cells and hides one of them.
    for (Row* row : {&P, &Q, &R, &S, &T}) {
        row->visible = 8;
        f.hide(*row, 8);
    }
}

void complexOver100(Filler& f, Sheet& s) {
    Row& P = s.rows[size_t(s.P - 1)];
    Row& Q = s.rows[size_t(s.Q - 1)];
    Row& R = s.rows[size_t(s.R - 1)];
    Row& S = s.rows[size_t(s.S - 1)];
    Row& T = s.rows[size_t(s.T - 1)];

    // Each cell is m times the last plus or minus a, and the minus form starts at a1 × 2 … 6
    // rather than 1 … 6. For example, 4 with m = 2, a = 3 in minus form gives 4, 5, 7, 11, 19, 35,
    // 67, 131. The hint states m and a.
    auto timesPlus = [&](Row& row, qint64 sign) {
        row.kind = Kind::TimesAdd;
        const qint64 a1 = f.draw(1, 3);
        row.cells[0] = a1 * f.draw(sign > 0 ? 1 : 2, 6);
        const qint64 m = f.draw(2, 3);
        const qint64 a = f.draw(1, 4);
        for (size_t i = 1; i < 8; ++i)
            row.cells[i] = m * row.cells[i - 1] + sign * a;
        row.hint = QStringLiteral("题：相邻两项中后一项为前一项的") + QString::number(m) +
                   (sign > 0 ? QStringLiteral("倍＋") : QStringLiteral("倍－")) + QString::number(a);
    };

    // 0 rises and 1 falls by gaps k, 2k, …, 7k (28k in all), while 2 uses timesPlus. Rising from
    // 20 with k = 5 gives 20, 25, 35, 50, 70, 95, 125, 160.
    const qint64 pKind = f.draw(0, 2);
    if (pKind == 2) {
        timesPlus(P, +1);
    } else {
        P.kind = Kind::MultipleGaps;
        const bool rising = pKind == 0;
        const qint64 c1 = rising ? f.draw(15, 74) : f.draw(256, 999);
        const qint64 k = rising ? f.draw(5, 15) : f.draw(2, 11);
        P.cells[0] = c1;
        QList<qint64> gaps;
        for (int i = 2; i <= 8; ++i) {
            P.cells[size_t(i - 1)] = P.cells[size_t(i - 2)] + (rising ? 1 : -1) * k * (i - 1);
            gaps << k * (i - 1);
        }
        P.hint = gapsHint(gaps);
    }

    if (f.coin()) {
        const qint64 c8 = f.draw(10, 99);
        const qint64 c7 = f.draw(60, 199);
        Filler::backFibonacci(Q, c7, c8, 8);
        Q.hint = kDifferenceHint;
    } else {
        const qint64 c1 = f.draw(10, 49);
        const qint64 c2 = f.draw(20, 69);
        Filler::fibonacci(Q, c1, c2, 8);
        Q.hint = kSumHint;
    }

    // When draw(1, 3) gives 1, the row is built back from c8 by multiplying by m, with m limited
    // to 2 … 3 once c8 > 8: c8 = 3 and m = 2 give 384, 192, …, 3.
    if (f.draw(1, 3) == 1) {
        qint64 m = f.draw(2, 4);
        const qint64 c8 = f.draw(1, 19);
        if (c8 > 8)
            m = f.draw(2, 3);
        R.kind = Kind::Quotient;
        R.cells[7] = c8;
        for (int i = 7; i >= 1; --i)
            R.cells[size_t(i - 1)] = m * R.cells[size_t(i)];
        R.hint = QStringLiteral("题：相邻两项的商为") + QString::number(m) + QStringLiteral("的关系");
    } else {
        const qint64 c1 = f.draw(40, 999);
        Filler::oddEvenFront(R, c1, f.draw(12, 99));
        R.hint = kOddEvenHint;
    }

    // When draw(1, 3) gives 1, S uses the minus form of timesPlus; otherwise it is an odd/even row
    // built back from c8.
    if (f.draw(1, 3) == 1) {
        timesPlus(S, -1);
    } else {
        const qint64 c8 = f.draw(120, 499);
        Filler::oddEvenBack(S, c8, f.draw(6, 29));
        S.hint = kOddEvenHint;
    }

    // Odd cells rise by k and even cells fall by k from their own starts: 100 and 200 with k = 10
    // give 100, 200, 110, 190, 120, 180, 130, 170.
    if (f.coin()) {
        T.kind = Kind::SteppedOddEven;
        T.cells[0] = 10 * f.draw(5, 24);
        T.cells[1] = 20 * f.draw(8, 49);
        const qint64 k = 5 * f.draw(1, 8);
        for (int i = 3; i <= 8; ++i)
            T.cells[size_t(i - 1)] = T.cells[size_t(i - 3)] + (i % 2 ? k : -k);
        T.hint = QStringLiteral("题：奇数项递增") + QString::number(k) + QStringLiteral(",偶数项递减") +
                 QString::number(k);
    } else {
        const qint64 fd = f.draw(5, 29);
        std::array<qint64, 4> odd{f.draw(10, 69), f.draw(20, 149), f.draw(30, 199), f.draw(10, 299)};
        Filler::fixedPairs(T, odd, fd);
        T.hint = kPairs6Hint;
    }

    for (Row* row : {&P, &Q, &R, &S, &T}) {
        row->visible = 8;
        f.hide(*row, 8);
    }
}

} // namespace

// A in 1 … 3 makes P, R and S a permutation of 1 … 3 (A = 1 gives 1, 3, 2; A = 2 gives 2, 3, 1; A
// = 3 gives 3, 1, 2), and B puts Q and T on rows 4 and 5 in either order, so each row number is
// used once.
std::array<int, 5> roles(Random& random) {
    const int A = int(random.between(1, 3));
    const int B = int(random.between(4, 5));
    const int P = A;
    const int R = A == 3 ? 1 : 3;
    const int S = (A == 1 || A == 3) ? 2 : 1;
    const int Q = B;
    const int T = B == 4 ? 5 : 4;
    return {P, Q, R, S, T};
}

Sheet generate(Random& random, Difficulty difficulty, Range range) {
    Sheet sheet;
    const std::array<int, 5> r = roles(random);
    sheet.P = r[0];
    sheet.Q = r[1];
    sheet.R = r[2];
    sheet.S = r[3];
    sheet.T = r[4];
    Filler f(random);
    // The simple fillers set no hint; the complex ones set one per row, which is prefixed below.
    if (difficulty == Difficulty::Simple) {
        if (range == Upto20)
            simple20(f, sheet);
        else if (range == Upto100)
            simple100(f, sheet);
        else
            simpleOver100(f, sheet);
    } else {
        if (range == Upto20)
            complex20(f, sheet);
        else if (range == Upto100)
            complex100(f, sheet);
        else
            complexOver100(f, sheet);
        // The prefix uses the row's position 1 … 5, not its role.
        for (int i = 1; i <= 5; ++i) {
            Row& row = sheet.rows[size_t(i - 1)];
            row.hint = QStringLiteral("第") + QString::number(i) + row.hint;
        }
    }
    return sheet;
}

// 360, 600 or 1000 by range, doubled for complex sheets.
int progressInterval(Difficulty difficulty, Range range) {
    const int base = range == Upto20 ? 360 : range == Upto100 ? 600 : 1000;
    return difficulty == Difficulty::Complex ? 2 * base : base;
}

// Only surrounding whitespace is forgiven: " 12 " matches 12, "012" does not.
bool isRight(const QString& typed, const QString& answer) {
    return typed.trimmed() == answer;
}

// Only totals 0, 20, 40, 60 and 80 have their own images and sound; every other total, 100
// included, takes the default case.
Result result(int total) {
    switch (total) {
    case 0:
        return {{QStringLiteral("img01"), QStringLiteral("imgdx")},
                QString::fromLatin1(GameRules::Down60Sound)};
    case 20:
        return {{QStringLiteral("img02"), QStringLiteral("img2"), QStringLiteral("imgdx")},
                QString::fromLatin1(GameRules::Down60Sound)};
    case 40:
        return {{QStringLiteral("img02"), QStringLiteral("img4"), QStringLiteral("imgdx")},
                QString::fromLatin1(GameRules::Down60Sound)};
    case 60:
        return {{QStringLiteral("img6"), QStringLiteral("img02"), QStringLiteral("imgdx")},
                QString::fromLatin1(GameRules::JiayouSound)};
    case 80:
        return {{QStringLiteral("img8"), QStringLiteral("img02"), QStringLiteral("imgdx")},
                QString::fromLatin1(GameRules::Down90Sound)};
    default:
        return {{QStringLiteral("img1"), QStringLiteral("img01"), QStringLiteral("img02"),
                 QStringLiteral("imgdx")},
                QString::fromLatin1(GameRules::Down100Sound)};
    }
}

} // namespace PatternRules
