/*
 * below and between build bounded uniform draws on next(). The default SeededRandom combines two
 * random_device draws into one 64-bit seed.
 */
#include "Random.h"

SeededRandom::SeededRandom() {
    std::random_device rd;
    m_engine.seed((quint64(rd()) << 32) ^ rd());
}

qint64 Random::below(qint64 k) {
    if (k <= 0)
        return 0;
    // Rejection sampling keeps the draw exactly uniform.
    const quint64 range = quint64(k);
    // For k = 3, (2^64 − 1) % 3 is 0, so only the top value is redrawn.
    const quint64 limit = ~quint64(0) - (~quint64(0) % range);
    quint64 v;
    do {
        v = next();
    } while (v >= limit);
    return qint64(v % range);
}

qint64 Random::between(qint64 lo, qint64 hi) {
    if (hi < lo)
        return lo;
    // between(5, 7) is 5 + below(3), so one of 5, 6 or 7.
    return lo + below(hi - lo + 1);
}
