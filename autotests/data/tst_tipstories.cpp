// The knowledge-tip collections as they ship. Every article can be listed and
// shown: a title that is unique and also names its picture file, a page text
// with only the markup the page expects, a solution for every fun problem.
// And every number the articles tell a child is worked out again here and
// looked for in the text.

#include "TestFolder.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

struct Article {
    QString text;     // 说明
    QString solution; // 备注
};

// title → article, for one table of the built zstz.mth; titles in list order.
struct Collection {
    // Keeps every title in rowid order, repeats included, so shippedCollections can find a
    // repeated title. The map keeps one entry per title, and the last row read wins.
    QStringList titles;
    std::map<QString, Article> articles;
    // Holds the database or query error text. Empty means the read went through, though titles can
    // still be empty.
    QString error;
};

// Opens the built file read-only under a connection name per table, runs one select ordered by
// rowid, and fills both the ordered title list and the title map. The connection lives in an inner
// block so every QSqlDatabase and QSqlQuery copy is gone before removeDatabase is called;
// otherwise Qt would warn that the connection is still in use.
Collection readCollection(const QString& table) {
    Collection c;
    // The name is unique per table and is removed at the end of each call, so the next call for
    // the same table can add it again.
    const QString name = QStringLiteral("tips-") + table;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(TestFolder::builtData() + QStringLiteral("/zstz.mth"));
        // The file is opened read-only, so no test can change the built data.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        // On an open or exec failure the query is not active, so q.next() returns false and the
        // loop is skipped. The collection then comes back empty, carrying only the message.
        if (!db.open())
            c.error = db.lastError().text();
        else if (!q.exec(QStringLiteral("select 题目, 说明, 备注 from %1 order by rowid").arg(table)))
            c.error = q.lastError().text();
        // Columns are read by position, in the select's order: title, text, solution.
        while (q.next()) {
            const QString title = q.value(0).toString();
            c.titles << title;
            c.articles[title] = {q.value(1).toString(), q.value(2).toString()};
        }
        db.close();
    }
    // This runs only after the block has closed the connection and destroyed its handles.
    QSqlDatabase::removeDatabase(name);
    return c;
}

// The last line of a worked solution gives the answer.
QString answerLine(const QString& solution) {
    // Splits on CRLF only. An empty solution, or one ending in CRLF, gives an empty last line and
    // so an empty result, the same as a missing answer line.
    const QStringList lines = solution.split(QStringLiteral("\r\n"));
    return lines.last().startsWith(QStringLiteral("答：")) ? lines.last() : QString();
}

// Writes each number in decimal between separators, e.g. {1, 2, 4} with "＋" gives "1＋2＋4". An
// empty list gives an empty string.
QString join(const QList<int>& numbers, const QString& separator) {
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(separator);
}

// Trial division by every d below n. For example, 6 gives 1 + 2 + 3 = 6, which is how perfect
// numbers are found. For n ≤ 1 the loop does not run and the sum is 0.
int properDivisorSum(int n) {
    int sum = 0;
    for (int d = 1; d < n; ++d)
        sum += n % d == 0 ? d : 0;
    return sum;
}

// Returns the same divisors that properDivisorSum adds up, in ascending order; 6 gives {1, 2, 3}.
QList<int> properDivisors(int n) {
    QList<int> divisors;
    for (int d = 1; d < n; ++d)
        if (n % d == 0)
            divisors << d;
    return divisors;
}

// Divisors are tried only up to √n, because any composite n has a factor no larger than that. For
// example, 9 fails at d = 3, and 7 stops once 3 × 3 > 7. The final n > 1 check rejects 0, 1 and
// negatives.
bool isPrime(int n) {
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return n > 1;
}

// Ways to write an even number as a sum of two primes, "3＋97＝11＋89…".
QStringList primePairs(int n) {
    // p stops at n/2, so each unordered pair appears once with the smaller prime first. For
    // example, 10 gives "3＋7" and "5＋5".
    QStringList pairs;
    for (int p = 2; p <= n / 2; ++p)
        if (isPrime(p) && isPrime(n - p))
            pairs << QStringLiteral("%1＋%2").arg(p).arg(n - p);
    return pairs;
}

// The list starts with n and ends with 1, so the step count is size − 1. For example, 6 → 3 → 10 →
// 5 → 16 → 8 → 4 → 2 → 1 is 8 steps. n must be positive.
QList<int> collatz(int n) {
    QList<int> steps{n};
    while (n != 1)
        steps << (n = n % 2 ? 3 * n + 1 : n / 2);
    return steps;
}

// One step towards 6174, written as the articles write it: "5432－2345＝3087".
QString kaprekarStep(int n, int* next) {
    // Pads to four digits, so 999 is handled as "0999". Sorting gives the small number and
    // reversing gives the big one. For example, 2111 gives "2111－1112＝999", and the next call
    // writes "9990－0999＝8991", keeping the leading zero.
    QString digits = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    std::sort(digits.begin(), digits.end());
    QString big = digits;
    std::reverse(big.begin(), big.end());
    *next = big.toInt() - digits.toInt();
    return QStringLiteral("%1－%2＝%3").arg(big, digits).arg(*next);
}

// Children in a circle count off "1, 2" and every "2" leaves: who stays last.
int lastInCircle(int n) {
    // n must be at least 1. The index at points at the child about to say "1".
    std::vector<int> circle;
    for (int i = 1; i <= n; ++i)
        circle.push_back(i);
    size_t at = 0;
    while (circle.size() > 1) {
        // Moves to the child who says "2" and removes them. After the erase, at already points at
        // the next "1" unless the removed child was last. For example, n = 5 removes 2, 4, 1, 5,
        // leaving 3.
        at = (at + 1) % circle.size();
        circle.erase(circle.begin() + long(at));
        // Wraps round when the removed child was at the end.
        at %= circle.size();
    }
    return circle.front();
}

// Crossings for the farmer with wolf, goat and cabbage (bit 0 farmer, 1 wolf,
// 2 goat, 3 cabbage; a set bit is the far bank).
int fewestCrossings() {
    // Returns 0 when that one is on the near bank and 1 when on the far bank.
    const auto side = [](int s, int who) { return (s >> who) & 1; };
    // A state is unsafe only when the goat is away from the farmer and shares its bank with the
    // wolf or the cabbage.
    const auto safe = [&](int s) {
        const bool goatAlone = side(s, 2) != side(s, 0);
        return !(goatAlone && (side(s, 1) == side(s, 2) || side(s, 3) == side(s, 2)));
    };
    // Breadth-first search over all 16 bank assignments, with −1 marking unvisited. Every crossing
    // costs one, so the first visit to a state is by the fewest crossings. State 0 has everyone
    // near and 15 has everyone far.
    std::vector<int> dist(16, -1);
    dist[0] = 0;
    std::deque<int> queue{0};
    while (!queue.empty()) {
        const int s = queue.front();
        queue.pop_front();
        for (int with = 0; with < 4; ++with) { // 0: the farmer rows alone
            // A passenger can only go along if it is on the farmer's bank.
            if (with && side(s, with) != side(s, 0))
                continue;
            // XOR with 1 moves the farmer, and with 1 << with also moves the passenger. For
            // example, from 0, taking the goat gives 0 ^ 1 ^ 4 = 5.
            const int t = s ^ 1 ^ (with ? 1 << with : 0);
            if (safe(t) && dist[t] < 0) {
                dist[t] = dist[s] + 1;
                queue.push_back(t);
            }
        }
    }
    // Returns −1 if 15 is never reached.
    return dist[15];
}

// Fewest minutes for people with these crossing times to pass a bridge two at
// a time with one torch that has to be carried back.
int fastestBridge(const std::vector<int>& minutes) {
    // Bits 0 … n−1 mark who is on the far bank and bit n marks the torch, giving 2 << n states.
    // For four people: all = 15, torch = 16, 32 states.
    const int n = int(minutes.size()), all = (1 << n) - 1, torch = 1 << n;
    // INT_MAX marks a state not yet reached.
    std::vector<int> best(size_t(2 << n), INT_MAX);
    best[0] = 0;
    // Relaxes every state until a full pass changes nothing, because a cheaper way into a state
    // can turn up after that state was already expanded. Costs are positive, so the passes end.
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = 0; s < 2 << n; ++s) {
            if (best[size_t(s)] == INT_MAX)
                continue;
            const int far = s & all;
            const bool torchFar = s & torch;
            // here is everyone on the torch's bank; only they can walk.
            const int here = torchFar ? far : all & ~far;
            for (int a = 0; a < n; ++a)
                for (int b = a; b < n; ++b) {
                    if (!(here >> a & 1) || !(here >> b & 1))
                        continue;
                    const int group = (1 << a) | (1 << b);
                    // The group and the torch move together. If the torch was far, the group
                    // leaves the far set and the bit is cleared; otherwise the group joins it and
                    // the bit is set.
                    const int t = (torchFar ? far & ~group : far | group) | (torchFar ? 0 : torch);
                    // A pair walks at the slower one's pace, e.g. 1 and 10 cost 10.
                    const int cost = best[size_t(s)] + std::max(minutes[size_t(a)], minutes[size_t(b)]);
                    if (cost < best[size_t(t)]) {
                        best[size_t(t)] = cost;
                        changed = true;
                    }
                }
        }
    }
    // The final state has everyone and the torch on the far bank.
    return best[size_t(all | torch)];
}

// Pourings from a full 10-jin jug with empty 7 and 3 until two halves of 5.
int fewestPourings() {
    const std::array<int, 3> cap{10, 7, 3};
    // The map is both the distance table and the visited set.
    std::map<std::array<int, 3>, int> dist{{{10, 0, 0}, 0}};
    std::deque<std::array<int, 3>> queue{{10, 0, 0}};
    while (!queue.empty()) {
        const auto u = queue.front();
        queue.pop_front();
        // Breadth-first order means the first time {5, 5, 0} is dequeued, it was reached by the
        // fewest pourings.
        if (u == std::array<int, 3>{5, 5, 0})
            return dist[u];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // A pouring stops when the source is empty or the target is full. For example,
                // from {10, 0, 0} into the 7-jug moves min(10, 7) = 7, giving {3, 7, 0}.
                const int moved = std::min(u[size_t(i)], cap[size_t(j)] - u[size_t(j)]);
                // i == j can still give a nonzero amount, so it is skipped explicitly.
                if (i == j || moved == 0)
                    continue;
                auto v = u;
                v[size_t(i)] -= moved;
                v[size_t(j)] += moved;
                // try_emplace inserts only unseen states, and .second tells whether this was the
                // first visit.
                if (dist.try_emplace(v, dist[u] + 1).second)
                    queue.push_back(v);
            }
    }
    // Returns −1 if the target can never be reached.
    return -1;
}

// Solutions of a 4×4 sudoku (0 is blank), each written "1 2 4 3" per row.
QList<QStringList> sudokuSolutions(std::array<std::array<int, 4>, 4> g) {
    QList<QStringList> found;
    // Backtracks through cells 0 … 15 in row order on the by-value grid. Each trial value is reset
    // to 0 afterwards, so all solutions are collected, not just the first.
    std::function<void(int)> fill = [&](int cell) {
        if (cell == 16) {
            QStringList rows;
            for (const auto& row : g)
                rows << join({row[0], row[1], row[2], row[3]}, QStringLiteral(" "));
            found << rows;
            return;
        }
        // For example, cell 6 is row 1, column 2.
        const size_t r = size_t(cell / 4), c = size_t(cell % 4);
        // Given clues are kept as they are.
        if (g[r][c]) {
            fill(cell + 1);
            return;
        }
        for (int v = 1; v <= 4; ++v) {
            bool ok = true;
            for (size_t i = 0; i < 4; ++i)
                ok = ok && g[r][i] != v && g[i][c] != v && g[r / 2 * 2 + i / 2][c / 2 * 2 + i % 2] != v;
            if (ok) {
                g[r][c] = v;
                fill(cell + 1);
                g[r][c] = 0;
            }
        }
    };
    fill(0);
    return found;
}

// Which set of four weights, on either pan, weighs every whole number 1 … total.
QList<QList<int>> weightSets(int total) {
    // Enumerates a ≤ b ≤ c ≤ d summing to total, so each set appears once, in ascending order.
    QList<QList<int>> sets;
    for (int a = 1; a <= total; ++a)
        for (int b = a; a + b <= total; ++b)
            for (int c = b; a + b + c <= total; ++c) {
                const int d = total - a - b - c;
                if (d < c)
                    continue;
                QSet<int> reach;
                // 81 = 3⁴. Each base-3 digit of k puts one weight at −1, 0 or +1: with the object,
                // unused, or on the other pan. For example, k = 5 gives a − c − d.
                for (int k = 0; k < 81; ++k) {
                    int sum = 0, code = k;
                    for (int w : {a, b, c, d}) {
                        sum += (code % 3 - 1) * w;
                        code /= 3;
                    }
                    reach << sum;
                }
                // Only the values 1 … total must be reachable; zero and negative sums are ignored.
                bool all = true;
                for (int x = 1; x <= total; ++x)
                    all = all && reach.contains(x);
                if (all)
                    sets << QList<int>{a, b, c, d};
            }
    return sets;
}

// EAN-13 check digit: the first 12 digits are weighted 1, 3, 1, 3 … and the check digit brings the
// sum to a multiple of 10. For example, a sum of 87 gives 3. The outer % 10 turns 10 into 0.
// twelve must hold at least 12 digits.
int eanCheckDigit(const QString& twelve) {
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += twelve[i].digitValue() * (i % 2 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

// QDate numbers Monday 1 through Sunday 7, hence the − 1 and names ending in 日.
QString weekday(const QDate& d) {
    static const QStringList names{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                   QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                   QStringLiteral("日")};
    return QStringLiteral("星期") + names[d.dayOfWeek() - 1];
}

// Greedy descent that includes the subtractive pairs, so 19 becomes "X" then "IX", and 4 becomes
// "IV" rather than "IIII". n ≤ 0 gives an empty string.
QString roman(int n) {
    static const std::vector<std::pair<int, const char*>> parts{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString s;
    for (const auto& [value, letters] : parts)
        for (; n >= value; n -= value)
            s += QLatin1String(letters);
    return s;
}

// An Eulerian walk given as "A→C→…" over the edges of a figure: every edge once.
bool drawsEveryEdgeOnce(const QString& walk, QStringList edges) {
    const QStringList points = walk.split(QStringLiteral("→"));
    for (int i = 1; i < points.size(); ++i) {
        // Points are single letters, so reversing the two-letter string swaps its ends, e.g. "CA"
        // → "AC".
        QString edge = points[i - 1] + points[i];
        if (!edges.removeOne(edge)) {
            std::reverse(edge.begin(), edge.end());
            if (!edges.removeOne(edge))
                return false;
        }
    }
    return edges.isEmpty();
}

} // namespace

class TestTipStories : public QObject {
    Q_OBJECT
private slots:
    void shippedCollections_data();
    void shippedCollections();
    void numbersInText_data();
    void numbersInText();
    void houseInOneStroke();
};

// One row per table. withSolutions is true only for sxqt, the only table whose solution column is
// shown.
void TestTipStories::shippedCollections_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("withSolutions");
    QTest::newRow("数学名家") << QStringLiteral("sxmj") << false;
    QTest::newRow("数学名题") << QStringLiteral("sxmt") << false;
    QTest::newRow("数学趣题") << QStringLiteral("sxqt") << true;
    QTest::newRow("事物认知") << QStringLiteral("swrz") << false;
}

// Gathers every fault of every article and fails once with the full list, so one run reports all
// bad articles.
void TestTipStories::shippedCollections() {
    QFETCH(QString, table);
    QFETCH(bool, withSolutions);
    const Collection c = readCollection(table);
    QVERIFY2(c.error.isEmpty(), qPrintable(c.error));
    // A failed read would give 0 titles, but it is already caught by the error check.
    QVERIFY2(c.titles.size() >= 30, qPrintable(QString::number(c.titles.size())));

    // Rejects characters reserved in file names on common file systems, a leading dot, and leading
    // or trailing white space.
    static const QRegularExpression unsafeName(QStringLiteral("[/\\\\:*?\"<>|]|^\\.|^\\s|\\s$"));
    // [^>]* stops at the first '>', so "<b>x</b>" gives two matches.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // + and = are flagged anywhere, but x and * only between digits. So "3 x 4" is flagged while a
    // word containing x is not.
    static const QRegularExpression asciiSign(QStringLiteral("[+=]|\\d\\s*[x*]\\s*\\d"));
    QStringList faults;
    QSet<QString> seen;
    for (const QString& title : c.titles) {
        const Article& a = c.articles.at(title);
        const auto fault = [&](const QString& what) { faults << title + QStringLiteral(": ") + what; };
        // The title heads the list and names the picture file.
        if (title.isEmpty() || title.size() > 10 || title.contains(unsafeName))
            fault(QStringLiteral("title is not a short, safe file name"));
        // Checked before insertion, so every repeat after the first is reported.
        if (seen.contains(title))
            fault(QStringLiteral("title repeated"));
        seen << title;
        if (a.text.trimmed().isEmpty())
            fault(QStringLiteral("no article"));
        // The page wraps the article in its own paragraph: only breaks and bold inside.
        QStringList tags;
        for (auto it = tag.globalMatch(a.text); it.hasNext();)
            tags << it.next().captured();
        for (const QString& t : std::as_const(tags))
            if (t != QLatin1String("<br>") && t != QLatin1String("<b>") && t != QLatin1String("</b>"))
                fault(QStringLiteral("markup %1").arg(t));
        // Only counts are compared; the order of open and close tags is not checked.
        if (tags.count(QStringLiteral("<b>")) != tags.count(QStringLiteral("</b>")))
            fault(QStringLiteral("bold left open"));
        // The page folds an ideographic space into the white space around it.
        if (a.text.contains(QChar(0x3000)))
            fault(QStringLiteral("ideographic space in the article: indent with &nbsp;"));
        // Arithmetic shown to the child uses the full-width signs.
        const QString plain = QString(a.text).remove(tag) + a.solution;
        if (plain.contains(asciiSign))
            fault(QStringLiteral("half-width arithmetic sign"));
        if (withSolutions) {
            // The solution is shown as plain text under "本题解答如下:" and ends in the answer.
            if (answerLine(a.solution).isEmpty())
                fault(QStringLiteral("solution does not end in a line \"答：…\""));
            if (a.solution.contains(tag))
                fault(QStringLiteral("markup in the solution"));
        } else if (!a.solution.isEmpty()) {
            fault(QStringLiteral("备注 is only shown for 数学趣题"));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Each row gives strings worked out here that must appear verbatim: in the whole text, or for sxqt
// only in the answer line. Titles serve as row names, so they must differ across tables.
void TestTipStories::numbersInText_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected"); // in 说明, or for 数学趣题 in the answer line

    const auto row = [](const char* table, const QString& title, const QStringList& expected) {
        QTest::newRow(qPrintable(title)) << QString::fromLatin1(table) << title << expected;
    };
    const auto n = [](qint64 v) { return QString::number(v); };

    // 数学名家
    row("sxmj", QStringLiteral("费马"),
        {QStringLiteral("%1＝641×%2").arg((1LL << 32) + 1).arg(((1LL << 32) + 1) / 641)});
    // Checks the division is exact, so the quotient written in the row is the true cofactor.
    QVERIFY(((1LL << 32) + 1) % 641 == 0);
    row("sxmj", QStringLiteral("拉马努金"),
        {QStringLiteral("%1＝1×1×1＋12×12×12，又等于9×9×9＋10×10×10").arg(1 + 12 * 12 * 12)});
    QVERIFY(9 * 9 * 9 + 10 * 10 * 10 == 1 + 12 * 12 * 12);
    row("sxmj", QStringLiteral("欧拉"), {QStringLiteral("8－12＋6＝%1").arg(8 - 12 + 6)});
    row("sxmj", QStringLiteral("高斯"), {QStringLiteral("50×101＝%1").arg(100 * 101 / 2)});
    // Takes the first four primes p for which 2p + 1 is also prime.
    QList<int> germain;
    for (int p = 2; germain.size() < 4; ++p)
        if (isPrime(p) && isPrime(2 * p + 1))
            germain << p;
    row("sxmj", QStringLiteral("热尔曼"), {QStringLiteral("比如") + join(germain, QStringLiteral("、"))});
    row("sxmj", QStringLiteral("祖冲之"), {QString::number(355.0 / 113, 'f', 7)});

    // 数学名题
    int hens = 0;
    // The first h with 2h + 4(35 − h) = 94: 140 − 2h = 94 gives h = 23.
    while (2 * hens + 4 * (35 - hens) != 94)
        ++hens;
    row("sxmt", QStringLiteral("鸡兔同笼"), {QStringLiteral("%1×2＋%2×4＝").arg(hens).arg(35 - hens)});
    int things = 1;
    // The smallest positive number with these remainders is 23. The moduli are coprime, so the
    // loop ends.
    while (things % 3 != 2 || things % 5 != 3 || things % 7 != 2)
        ++things;
    row("sxmt", QStringLiteral("物不知数"), {QStringLiteral("最少有%1个").arg(things)});
    int soldiers = 1;
    // Residues 3 mod 7 run 3, 10, 17, …; 52 is the first that also leaves 2 mod 5 and 1 mod 3.
    while (soldiers % 3 != 1 || soldiers % 5 != 2 || soldiers % 7 != 3)
        ++soldiers;
    row("sxmt", QStringLiteral("韩信点兵"), {QStringLiteral("最少有%1人").arg(soldiers)});
    QStringList chickens;
    // The bounds come from 5 × 20 = 100 and 3 × 33 ≤ 100. chicks must be a multiple of 3 so chicks
    // / 3 is exact. A zero-cock solution omits the cock phrase.
    for (int cock = 0; cock <= 20; ++cock)
        for (int hen = 0; hen <= 33; ++hen) {
            const int chicks = 100 - cock - hen;
            if (chicks % 3 == 0 && 5 * cock + 3 * hen + chicks / 3 == 100)
                chickens << (cock ? QStringLiteral("公鸡%1只、").arg(cock) : QString()) +
                                QStringLiteral("母鸡%1只、小鸡%2只").arg(hen).arg(chicks);
        }
    QCOMPARE(chickens.size(), 4);
    row("sxmt", QStringLiteral("百鸡问题"), chickens);
    int monks = 0;
    // (100 − m) % 3 keeps the integer division exact. m = 25 gives 75 + 25 = 100.
    while (3 * monks + (100 - monks) / 3 != 100 || (100 - monks) % 3)
        ++monks;
    row("sxmt", QStringLiteral("和尚分馒头"), {QStringLiteral("%1×3＋%2÷3＝").arg(monks).arg(100 - monks)});
    // top << 6 is 64 × top, the seventh term of a doubling run whose seven terms add to 127 × top.
    const int top = 381 / 127;
    QCOMPARE(top * 127, 381);
    row("sxmt", QStringLiteral("宝塔点灯"),
        {QStringLiteral("塔尖有%1盏灯").arg(top), QStringLiteral("有%1盏灯").arg(top << 6)});
    // Li Bai's jug: three times doubled then one 斗 drunk, ending empty: 8x − 7 = 0.
    row("sxmt", QStringLiteral("李白打酒"), {QStringLiteral("7/8斗"), QStringLiteral("八分之七斗")});
    // 2⁶⁴ − 1, written as the largest quint64.
    const QString all64 = QString::number(std::numeric_limits<quint64>::max());
    row("sxmt", QStringLiteral("汉诺塔"), {QStringLiteral("3＋1＋3＝7"), all64});
    row("sxmt", QStringLiteral("棋盘上的麦粒"),
        {all64, QStringLiteral("第10格就要放%1粒").arg(1 << 9),
         QStringLiteral("第20格要放%1粒").arg(1 << 19)});
    int age = 1;
    // Divisibility by 12 and 7 makes every fraction whole. 84 gives 14 + 7 + 12 + 5 + 42 + 4 = 84.
    while (age % 12 || age % 7 || age / 6 + age / 12 + age / 7 + 5 + age / 2 + 4 != age)
        ++age;
    row("sxmt", QStringLiteral("丢番图的墓碑"),
        {QStringLiteral("x＝%1").arg(age), QStringLiteral("他%1岁结婚，%2岁有了儿子，%3岁时儿子去世")
                                               .arg(age / 6 + age / 12 + age / 7)
                                               .arg(age / 6 + age / 12 + age / 7 + 5)
                                               .arg(age - 4)});
    // Grass: 10 cows 20 days or 15 cows 10 days; per day and at the start.
    const int grows = (10 * 20 - 15 * 10) / (20 - 10), start = 10 * 20 - grows * 20;
    // Newton's own numbers, in ox-weeks per acre: 12 oxen, 3⅓ acres, 4 weeks; 21, 10, 9.
    const double perAcre4 = 12 * 4 / (10.0 / 3), perAcre9 = 21 * 9 / 10.0;
    // perAcre4 = 14.4 and perAcre9 = 18.9, so growth = 0.9 and grass = 10.8; then 24 × (10.8 +
    // 16.2) / 18 = 36.
    const double growth = (perAcre9 - perAcre4) / 5, grass = perAcre4 - 4 * growth;
    row("sxmt", QStringLiteral("牛吃草问题"),
        {QStringLiteral("%1÷%2＝%3天").arg(start).arg(25 - grows).arg(start / (25 - grows)),
         QStringLiteral("答案是%1头牛").arg(qRound(24 * (grass + 18 * growth) / 18))});
    row("sxmt", QStringLiteral("哥德巴赫猜想"),
        {QStringLiteral("100＝") + primePairs(100).join(QStringLiteral("＝")),
         primePairs(30).join(QStringLiteral("，")) + QStringLiteral("，共")});
    QList<int> perfect;
    // Brute force finds exactly four perfect numbers below 10000.
    for (int k = 2; k < 10000; ++k)
        if (properDivisorSum(k) == k)
            perfect << k;
    QCOMPARE(perfect.size(), 4);
    row("sxmt", QStringLiteral("完全数"),
        {QStringLiteral("第三个完全数是%1，第四个是%2").arg(perfect[2]).arg(perfect[3]),
         QStringLiteral("第五个完全数是%1").arg(n(4096LL * 8191)), QStringLiteral("31×16＝%1").arg(31 * 16)});
    // Confirms another amicable pair both ways, since the sum function is only checked here.
    QCOMPARE(properDivisorSum(1184), 1210);
    QCOMPARE(properDivisorSum(1210), 1184);
    row("sxmt", QStringLiteral("亲和数"),
        {join(properDivisors(220), QStringLiteral("＋")) + QStringLiteral("＝") + n(properDivisorSum(220)),
         join(properDivisors(284), QStringLiteral("＋")) + QStringLiteral("＝") + n(properDivisorSum(284))});
    // 27 takes 111 steps and peaks at 9232.
    const QList<int> from27 = collatz(27);
    row("sxmt", QStringLiteral("角谷猜想"),
        {join(collatz(6), QStringLiteral("→")), join(collatz(7), QStringLiteral("→")),
         QStringLiteral("经过%1步").arg(from27.size() - 1),
         QStringLiteral("变成%1").arg(*std::max_element(from27.begin(), from27.end()))});
    QStringList kaprekar;
    // Each start is stepped until it reaches 6174, and every step is recorded.
    for (int next : {3524, 2024})
        do
            kaprekar << kaprekarStep(next, &next);
        while (next != 6174);
    row("sxmt", QStringLiteral("数字黑洞6174"), kaprekar);
    row("sxmt", QStringLiteral("猴子选大王"),
        {QStringLiteral("留下的是%1号").arg(lastInCircle(10)),
         QStringLiteral("＝%1号").arg(lastInCircle(20))});
    // Two poles of 5 步, 1000 步 apart; sighting distances 123 and 127 步; 1 里 = 300 步.
    const int island = 5 * 1000 / (127 - 123) + 5, away = 123 * 1000 / (127 - 123);
    row("sxmt", QStringLiteral("海岛算经"),
        {QStringLiteral("＝%1（步）").arg(island), QStringLiteral("＝%1（步）").arg(away),
         QStringLiteral("岛高%1里%2步").arg(island / 300).arg(island % 300),
         QStringLiteral("%1里%2步").arg(away / 300).arg(away % 300)});
    int people = 1;
    // 8p − 3 = 7p + 4 gives p = 7, and 8 × 7 − 3 = 53.
    while (8 * people - 3 != 7 * people + 4)
        ++people;
    row("sxmt", QStringLiteral("盈亏问题"),
        {QStringLiteral("一共有7÷1＝%1个人").arg(people), QStringLiteral("8×7－3＝%1").arg(8 * people - 3)});
    // Thirteen terms 1, 2, 3, 5, … ending at 377.
    QList<int> pairs{1, 2};
    while (pairs.size() < 13)
        pairs << pairs[pairs.size() - 1] + pairs[pairs.size() - 2];
    row("sxmt", QStringLiteral("斐波那契兔子"),
        {join(pairs, QStringLiteral("，")), QStringLiteral("一共有%1对").arg(pairs.last())});

    // 数学趣题: the answer line
    row("sxqt", QStringLiteral("小狗跑了多远"), {QStringLiteral("跑了%1千米").arg(10 * (12 / (4 + 2)))});
    // Each day climbs 3, checks for the top, then slips 2 at night. Day k reaches k + 2, so 10 is
    // reached on day 8.
    int snail = 0;
    for (int height = 0;; height -= 2) {
        ++snail;
        if ((height += 3) >= 10)
            break;
    }
    row("sxqt", QStringLiteral("蜗牛爬井"), {QStringLiteral("第%1天").arg(snail)});
    row("sxqt", QStringLiteral("狼羊白菜过河"), {QStringLiteral("%1次").arg(fewestCrossings())});
    row("sxqt", QStringLiteral("夜过独木桥"), {QStringLiteral("%1分钟").arg(fastestBridge({1, 2, 5, 10}))});
    row("sxqt", QStringLiteral("巧分油"), {QStringLiteral("%1步").arg(fewestPourings())});
    int weighings = 0;
    // Each weighing splits the candidates three ways, so k weighings cover 3ᵏ coins; 9 needs 2.
    for (int candidates = 1; candidates < 9; candidates *= 3)
        ++weighings;
    row("sxqt", QStringLiteral("找出假金币"), {QStringLiteral("称%1次").arg(weighings)});
    QStringList culprits;
    for (const QString& who :
         {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")}) {
        // The four truths of the statements if who is the culprit. Only 丙 makes exactly one of
        // them true; the others give 2, 3 and 2.
        const bool a = who == QStringLiteral("乙"), b = who == QStringLiteral("丁"),
                   c = who != QStringLiteral("丙"), d = !b;
        if (int(a) + int(b) + int(c) + int(d) == 1)
            culprits << who;
    }
    QCOMPARE(culprits.size(), 1);
    row("sxqt", QStringLiteral("谁打破了花瓶"), {QStringLiteral("是%1打破的").arg(culprits.first())});
    int years3 = 0, years2 = 0;
    // 36 + y = 3(8 + y) gives y = 6; for twice, 36 + y = 2(8 + y) gives y = 20.
    while (36 + years3 != 3 * (8 + years3))
        ++years3;
    while (36 + years2 != 2 * (8 + years2))
        ++years2;
    row("sxqt", QStringLiteral("爸爸的年龄"),
        {QStringLiteral("再过%1年").arg(years3),
         QStringLiteral("爸爸%1岁，小明%2岁").arg(36 + years3).arg(8 + years3),
         QStringLiteral("再过%1年，爸爸的年龄是小明的2倍").arg(years2)});
    row("sxqt", QStringLiteral("路边种树"),
        {QStringLiteral("%1棵树苗").arg(2 * (100 / 5 + 1)), QStringLiteral("要种%1棵").arg(100 / 5)});
    row("sxqt", QStringLiteral("锯木头"),
        {QStringLiteral("要用%1分钟").arg(3 * (5 - 1)), QStringLiteral("一共要用%1分钟").arg(3 * 4 + 3)});
    row("sxqt", QStringLiteral("钟声几秒"), {QStringLiteral("%1秒").arg(10 / (6 - 1) * (12 - 1))});
    // Sums (side − k + 1)² over sizes k: 4 gives 16 + 9 + 4 + 1 = 30, and 5 gives 55.
    const auto squares = [](int side) {
        int count = 0;
        for (int k = 1; k <= side; ++k)
            count += (side - k + 1) * (side - k + 1);
        return count;
    };
    row("sxqt", QStringLiteral("数正方形"),
        {QStringLiteral("%1个正方形；").arg(squares(4)), QStringLiteral("%1个正方形。").arg(squares(5))});
    row("sxqt", QStringLiteral("数三角形"), {QStringLiteral("%1个三角形").arg(5 * 4 / 2)});
    int thought = 0;
    // (x + 5) × 2 − 4 = 20 gives 7.
    while ((thought + 5) * 2 - 4 != 20)
        ++thought;
    row("sxqt", QStringLiteral("猜猜我想的数"), {QStringLiteral("是%1").arg(thought)});
    int cars = 0;
    while (4 * cars + 2 * (20 - cars) != 64)
        ++cars;
    row("sxqt", QStringLiteral("汽车和摩托车"),
        {QStringLiteral("小汽车有%1辆，摩托车有%2辆").arg(cars).arg(20 - cars)});
    QList<int> reversing;
    // The four-digit scan finds only 2178.
    for (int k = 1000; k < 10000; ++k) {
        QString s = n(k);
        std::reverse(s.begin(), s.end());
        if (4 * k == s.toInt())
            reversing << k;
    }
    QCOMPARE(reversing.size(), 1);
    row("sxqt", QStringLiteral("乘4倒过来"), {QStringLiteral("是%1").arg(reversing.first())});
    int coinWays = 0;
    // Counts pairs worth at most 20, not exactly 20: 5 + 3 + 1 = 9.
    for (int yuan = 0; yuan <= 2; ++yuan)
        for (int half = 0; half <= 4; ++half)
            coinWays += 10 * yuan + 5 * half <= 20 ? 1 : 0;
    row("sxqt", QStringLiteral("凑成两元钱"), {QStringLiteral("%1种").arg(coinWays)});
    // Each count is the sum of the two before, starting 1, 2; the tenth is 89.
    QList<int> climbs{1, 2};
    while (climbs.size() < 10)
        climbs << climbs[climbs.size() - 1] + climbs[climbs.size() - 2];
    row("sxqt", QStringLiteral("上楼梯的走法"), {QStringLiteral("%1种").arg(climbs.last())});
    QList<int> eggs;
    // 301 = 7 × 43, and 300 is divisible by 2 through 6.
    for (int k = 1; k < 500; ++k) {
        bool ok = k % 7 == 0;
        for (int d = 2; d <= 6; ++d)
            ok = ok && k % d == 1;
        if (ok)
            eggs << k;
    }
    QCOMPARE(eggs.size(), 1);
    row("sxqt", QStringLiteral("一筐鸡蛋"), {QStringLiteral("有%1个").arg(eggs.first())});
    const auto digitsUpTo = [](int pages) {
        int d = 0;
        for (int p = 1; p <= pages; ++p)
            d += int(QString::number(p).size());
        return d;
    };
    int pages = 0;
    // Pages 1–9 use 9 digits and 10–99 use 180, so 192 is reached at page 100. digitsUpTo(60) is 9
    // + 51 × 2 = 111.
    while (digitsUpTo(pages) < 192)
        ++pages;
    // Fails if the count overshoots 192 instead of hitting it exactly.
    QCOMPARE(digitsUpTo(pages), 192);
    row("sxqt", QStringLiteral("数页码"),
        {QStringLiteral("有%1页").arg(pages), QStringLiteral("要用%1个数字").arg(digitsUpTo(60))});
    QString hundred;
    // Concatenating 1 … 100 gives twenty-one '1's and eleven '0's.
    for (int k = 1; k <= 100; ++k)
        hundred += n(k);
    row("sxqt", QStringLiteral("数字1有几个"),
        {QStringLiteral("%1个数字“1”").arg(hundred.count(QLatin1Char('1'))),
         QStringLiteral("%1个数字“0”").arg(hundred.count(QLatin1Char('0')))});
    row("sxqt", QStringLiteral("星期几"),
        {QStringLiteral("3月1日是") + weekday(QDate(2024, 3, 1)),
         QStringLiteral("10月1日是") + weekday(QDate(2024, 10, 1))});
    QCOMPARE(weekday(QDate(2024, 1, 1)), QStringLiteral("星期一"));
    int trips = 1;
    // Each trip except the last takes 4 people across net, so from 37 it counts 9 trips.
    for (int waiting = 37; waiting > 5; waiting -= 5 - 1)
        ++trips;
    row("sxqt", QStringLiteral("渡河"), {QStringLiteral("%1次").arg(trips)});
    const QList<QStringList> sudoku =
        sudokuSolutions({{{1, 0, 0, 0}, {0, 0, 2, 0}, {0, 3, 0, 0}, {0, 0, 0, 4}}});
    // The grid must have a single solution, so the first one is the answer.
    QCOMPARE(sudoku.size(), 1);
    row("sxqt", QStringLiteral("小小数独"),
        {QStringLiteral("第一行%1，第二行%2，第三行%3，第四行%4")
             .arg(sudoku[0][0], sudoku[0][1], sudoku[0][2], sudoku[0][3])});
    row("sxqt", QStringLiteral("切饼"), {QStringLiteral("%1块").arg(1 + 1 + 2 + 3)});
    row("sxqt", QStringLiteral("火车过桥"), {QStringLiteral("%1秒").arg((1000 + 200) / 20)});
    const QList<QList<int>> weights = weightSets(40);
    // A unique set is required; it comes out as 1, 3, 9, 27.
    QCOMPARE(weights.size(), 1);
    row("sxqt", QStringLiteral("神奇的砝码"),
        {QStringLiteral("%1克、%2克、%3克和%4克")
             .arg(weights[0][0])
             .arg(weights[0][1])
             .arg(weights[0][2])
             .arg(weights[0][3])});
    int bestArea = 0, bestSide = 0;
    // The sides sum to 12, so the best is 6 × 6 = 36.
    for (int length = 1; length < 12; ++length)
        if (length * (12 - length) > bestArea)
            bestArea = length * (12 - length), bestSide = length;
    row("sxqt", QStringLiteral("围篱笆"),
        {QStringLiteral("边长%1米的正方形").arg(bestSide), QStringLiteral("%1平方米").arg(bestArea)});
    QSet<int> tricks;
    // (2x + 10)/2 − x is 5 for every x, so the set holds one value.
    for (int x = 1; x <= 50; ++x)
        tricks << (x * 2 + 10) / 2 - x;
    QCOMPARE(tricks.size(), 1);
    row("sxqt", QStringLiteral("数学魔术"), {QStringLiteral("结果都是%1").arg(*tricks.begin())});
    // The minute hand gains 11/12 of a mark a minute and must gain all 60 marks.
    const int minutes = 60 * 12 / 11, rest = 60 * 12 % 11;
    row("sxqt", QStringLiteral("时针追分针"),
        {QStringLiteral("%1点%2又%3/11分").arg(minutes / 60).arg(minutes % 60).arg(rest),
         QStringLiteral("%1点%2分%3秒").arg(minutes / 60).arg(minutes % 60).arg(qRound(rest * 60 / 11.0))});
    int book = 3;
    // Stepping by 3 keeps book / 3 exact. What is left is book / 3 = 40, so book = 120.
    while (book - book / 3 - (book - book / 3) / 2 != 40 || book % 3 || (book - book / 3) % 2)
        book += 3;
    row("sxqt", QStringLiteral("读书计划"),
        {QStringLiteral("%1页").arg(book), QStringLiteral("各读了%1页").arg(book / 3)});
    row("sxqt", QStringLiteral("握手问题"),
        {QStringLiteral("%1次手").arg(6 * 5 / 2), QStringLiteral("%1张").arg(6 * 5)});

    // 事物认知
    row("swrz", QStringLiteral("条形码"),
        {QStringLiteral("690123456789") + n(eanCheckDigit(QStringLiteral("690123456789")))});
    row("swrz", QStringLiteral("日历里的秘密"),
        {QStringLiteral("和是%1").arg(7 + 8 + 9 + 14 + 15 + 16 + 21 + 22 + 23)});
    // A 3 × 3 calendar block adds up to nine times its centre.
    QCOMPARE(7 + 8 + 9 + 14 + 15 + 16 + 21 + 22 + 23, 9 * 15);
    // A common year has 365 days, 181 of them in the first half.
    int year = 0, half = 0;
    for (int m = 1; m <= 12; ++m) {
        year += QDate(2023, m, 1).daysInMonth();
        half += m <= 6 ? QDate(2023, m, 1).daysInMonth() : 0;
    }
    row("swrz", QStringLiteral("大月和小月"),
        {QStringLiteral("＝%1（天）").arg(year), QStringLiteral("平年有%1天").arg(half)});
    QVERIFY(QDate::isLeapYear(2024) && !QDate::isLeapYear(2023) && QDate::isLeapYear(2000) &&
            !QDate::isLeapYear(1900) && !QDate::isLeapYear(2100));
    row("swrz", QStringLiteral("年月日与闰年"),
        {QStringLiteral("2024年是闰年，2023年是平年"),
         QStringLiteral("2000年是闰年，1900年和2100年都是平年")});
    // The offset from the reference year taken % 12 indexes the twelve signs.
    static const QString zodiac = QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪");
    row("swrz", QStringLiteral("十二生肖"),
        {QStringLiteral("是%1年").arg(zodiac[(2024 - 2020) % 12]),
         QStringLiteral("又是%1年").arg(zodiac[(2032 - 2020) % 12])});
    row("swrz", QStringLiteral("罗马数字"),
        {QStringLiteral("2024写成罗马数字是") + roman(2024),
         QStringLiteral("答案：%1；%2").arg(15).arg(19) + QStringLiteral("。"), QStringLiteral("XV、XIX")});
    QCOMPARE(roman(15) + roman(19), QStringLiteral("XVXIX"));
    row("swrz", QStringLiteral("二进制"),
        {QStringLiteral("1010，就是8＋2＝%1").arg(QStringLiteral("1010").toInt(nullptr, 2)),
         QStringLiteral("从0到%1").arg((1 << 5) - 1)});
    // 12 pentagons and 20 hexagons give 90 edges and 60 vertices, and V − E + F = 2.
    row("swrz", QStringLiteral("足球上的图形"),
        {QStringLiteral("棱数是（60＋120）÷2＝%1条").arg((12 * 5 + 20 * 6) / 2),
         QStringLiteral("顶点数是（60＋120）÷3＝%1个").arg((12 * 5 + 20 * 6) / 3),
         QStringLiteral("60－90＋32＝%1").arg(60 - 90 + 32)});
    row("swrz", QStringLiteral("自行车的齿轮"),
        {QStringLiteral("48÷16＝%1（圈）").arg(48 / 16),
         QStringLiteral("3.14×66≈%1（厘米）").arg(qRound(3.14 * 66)),
         QStringLiteral("207×3＝%1").arg(207 * 3)});
    row("swrz", QStringLiteral("黄金分割"),
        {QStringLiteral("＝%1（克）").arg(qRound(1000 + 1000 * 0.618)),
         QStringLiteral("＝%1（克）").arg(1000 + 2000 - 1618),
         QStringLiteral("13÷21≈%1").arg(13.0 / 21, 0, 'f', 3)});
    row("swrz", QStringLiteral("人民币"),
        {QStringLiteral("20－6.3＝%1（元）").arg(20 - 3.5 - 2.8, 0, 'f', 1)});
    row("swrz", QStringLiteral("身体上的尺子"), {QStringLiteral("14×8＝%1（厘米）").arg(14 * 8)});
    row("swrz", QStringLiteral("半斤八两"),
        {QStringLiteral("%1两").arg(3 * 16),
         QStringLiteral("%1千克，%2克").arg(3 * 500 / 1000.0).arg(3 * 500)});
}

// Reads the whole table for each row. A missing title fails by name before any string is searched.
void TestTipStories::numbersInText() {
    QFETCH(QString, table);
    QFETCH(QString, title);
    QFETCH(QStringList, expected);
    const Collection c = readCollection(table);
    QVERIFY2(c.error.isEmpty(), qPrintable(c.error));
    QVERIFY2(c.articles.count(title), qPrintable(title + QStringLiteral(" is missing")));
    const Article& a = c.articles.at(title);
    // For sxqt only the answer line is searched, so numbers elsewhere in the solution do not
    // count.
    const QString where = table == QLatin1String("sxqt") ? answerLine(a.solution) : a.text;
    for (const QString& e : expected)
        QVERIFY2(where.contains(e), qPrintable(QStringLiteral("\"%1\" not in: %2").arg(e, where)));
}

// The house of 一笔画小房子: a square with both diagonals and a roof, drawn from
// one bottom corner to the other.
void TestTipStories::houseInOneStroke() {
    const Collection c = readCollection(QStringLiteral("sxqt"));
    QVERIFY2(c.articles.count(QStringLiteral("一笔画小房子")), qPrintable(c.error));
    // Takes the first run of letters A–E joined by arrows. If there is none, the path is empty and
    // drawsEveryEdgeOnce fails.
    static const QRegularExpression walk(QStringLiteral("[A-E](→[A-E])+"));
    const QString path = walk.match(c.articles.at(QStringLiteral("一笔画小房子")).solution).captured();
    // The edges are the square ABCD, both diagonals, and the roof CE, DE. A and B have odd degree,
    // so a one-stroke path must start at one of them and end at the other.
    QVERIFY2(drawsEveryEdgeOnce(path, {QStringLiteral("AB"), QStringLiteral("AC"), QStringLiteral("AD"),
                                       QStringLiteral("BC"), QStringLiteral("BD"), QStringLiteral("CD"),
                                       QStringLiteral("CE"), QStringLiteral("DE")}),
             qPrintable(path));
    QVERIFY(path.startsWith(QLatin1Char('A')) || path.startsWith(QLatin1Char('B')));
}

// The test needs no GUI. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_GUILESS_MAIN(TestTipStories)
#include "tst_tipstories.moc"
