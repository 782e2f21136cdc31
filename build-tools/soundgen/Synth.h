#pragma once

#include <QByteArray>
#include <vector>

class Random;

namespace soundgen {

constexpr int kSampleRate = 44100;

// One sine component of a voice: frequency ratio to the note, level, and an
// extra decay (1/s) so upper partials die away first, as on struck bars.
struct Partial {
    double ratio;
    double amp;
    double decay = 0;
};
using Timbre = std::vector<Partial>;

struct Envelope {
    double attack = 0.005; // s, smooth rise
    double decay = 0;      // 1/s, exponential fall after the attack; 0 holds the level
    double release = 0.06; // s, smooth fall after the note's length
};

struct Instrument {
    Timbre timbre;
    Envelope env;
    double vibratoCents = 0;
    double vibratoRate = 5.5;
};

struct Note {
    double start;  // s
    double freq;   // Hz
    double length; // s before the release begins
    double gain = 1;
    double glide = 1; // frequency ratio reached, exponentially, by the end of the length
};

// A mono mix in floating point; rendered to 16-bit PCM only at the end.
class Mix {
public:
    explicit Mix(double seconds);

    double seconds() const { return double(m_samples.size()) / kSampleRate; }
    void play(const Instrument& instrument, const Note& note);
    // Band-limited noise (paper rustle): white noise through a band-pass filter.
    void noise(Random& random, double start, double length, double gain, double centreHz, double q,
               const Envelope& env);
    // Scales to `peak` (fraction of full scale), smooths both ends and quantises.
    std::vector<short> finish(double peak, double fadeIn = 0.003, double fadeOut = 0.08) const;

private:
    std::vector<double> m_samples;
};

// Mono 16-bit PCM RIFF/WAVE file.
QByteArray wavFile(const std::vector<short>& samples, int sampleRate = kSampleRate);

namespace instruments {
Instrument glockenspiel();
Instrument celesta();
Instrument marimba();
Instrument harp();
Instrument flute();
Instrument brass();
Instrument toy();
Instrument pad();
Instrument woodblock();
Instrument timpani();
} // namespace instruments

} // namespace soundgen
