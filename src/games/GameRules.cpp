/*
 * Screen-free helpers for clock text, progress percentages, tile shuffling and tile positions,
 * shared by the game windows.
 */
#include "GameRules.h"

#include "platform/Random.h"

namespace GameRules {

QString twoDigits(int n) {
    // For example, 7 gives "07" and 12 gives "012", cut to "12". A value of three digits keeps
    // only its last two.
    return (QStringLiteral("0") + QString::number(n)).right(2);
}

QString clockText(int seconds) {
    // Minutes are not folded into hours, so 3599 reads "00:59:59".
    return QStringLiteral("00:") + twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

QString shortClockText(int seconds) {
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

QString percentText(int width, int perTenth) {
    // Integer division: width 101 with perTenth 10 gives 100 · 10 / 10 = "100%". progressFull
    // compares this text, so an overshoot such as "101%" does not count as full.
    return QString::number((width - 1) * 10 / perTenth) + QLatin1Char('%');
}

bool progressFull(int width, int perTenth) {
    return percentText(width, perTenth) == QLatin1String("100%");
}

QList<int> shufflePartners(Random& random, int rows, int cols) {
    QList<int> partners;
    partners.reserve(rows * cols);
    for (int i = 0; i < rows * cols; ++i) {
        const int r = int(random.between(1, rows));
        const int c = int(random.between(1, cols));
        // The drawn row and column are 1-based; this turns them into a 0-based row-major index.
        partners << (r - 1) * cols + (c - 1);
    }
    return partners;
}

QList<int> shuffledPlaces(const QList<int>& partners) {
    QList<int> place(partners.size());
    for (int i = 0; i < place.size(); ++i)
        place[i] = i;
    // These are the same sequential swaps GameBoard::shuffle makes. For example, partners {1, 0}
    // swap twice and return to {0, 1}.
    for (int i = 0; i < partners.size(); ++i)
        std::swap(place[i], place[partners[i]]);
    return place;
}

std::array<int, 2> tileOrigin(int row, int col, int w, int h) {
    return {1 + col * (w - 1), 1 + row * (h - 1)};
}

} // namespace GameRules
