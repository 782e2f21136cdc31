#pragma once

#include <QtGlobal>
#include <random>

// The one source of random draws. The real engine is seeded once per process;
// tests give a fixed seed.
class Random {
public:
    virtual ~Random() = default;
    virtual quint64 next() = 0; // uniform over all 64-bit values

    // Uniform over 0 … k−1; 0 when k ≤ 0.
    qint64 below(qint64 k);
    // Uniform over lo … hi inclusive; lo when hi < lo.
    qint64 between(qint64 lo, qint64 hi);
};

class SeededRandom : public Random {
public:
    SeededRandom(); // seeded from the system's entropy source
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    quint64 next() override { return m_engine(); }

private:
    std::mt19937_64 m_engine;
};
