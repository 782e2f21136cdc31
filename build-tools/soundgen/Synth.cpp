/*
 * Renders synthetic sounds in several steps. First a Mix is sized in seconds, and play and noise
 * add voices into its floating-point buffer, so calls can overlap and come in any order. Then
 * finish normalises the whole buffer once, fades both ends and quantises it to 16-bit samples.
 * Finally wavFile wraps those samples in a mono PCM header. The instruments namespace holds preset
 * timbres and envelopes that play consumes.
 */
#include "Synth.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// Half a cosine from 0 to 1: rises and falls without the corner that clicks.
double smoothStep(double x) {
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// Writes `bytes` bytes of `value`, lowest byte first, as RIFF requires; for example, 16 with bytes
// 4 gives 10 00 00 00.
void putLe(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}
} // namespace

Mix::Mix(double seconds) : m_samples(std::size_t(std::lround(seconds * kSampleRate)), 0.0) {}

void Mix::play(const Instrument& ins, const Note& note) {
    const Envelope& env = ins.env;
    const double total = note.length + env.release;
    // A negative start is clamped to the buffer's first sample. Samples that would fall past the
    // end of the mix are dropped by the loop bound below.
    const auto first = std::size_t(std::max(0L, std::lround(note.start * kSampleRate)));
    const std::size_t count = std::size_t(std::lround(total * kSampleRate));
    // Each partial keeps its own running phase instead of using sin(2πft), so glide and vibrato
    // change the pitch without jumps in the waveform.
    std::vector<double> phase(ins.timbre.size(), 0.0);
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Level is the attack ramp times exponential decay. With decay 2.5/s, for example, it has
        // fallen to about 0.08 after one second.
        double level = note.gain * smoothStep(t / env.attack) * std::exp(-env.decay * t);
        if (t > note.length)
            level *= 1 - smoothStep((t - note.length) / env.release);
        // The glide is reached exponentially over the length and then held through the release.
        // With glide 0.5, the pitch is halved at t = length.
        double freq = note.freq * std::pow(note.glide, std::min(t, note.length) / note.length);
        if (ins.vibratoCents > 0) {
            // Vibrato grows in after the attack, as a player's does.
            const double depth = ins.vibratoCents * std::min(1.0, t / 0.3);
            // A depth of 10 cents swings the frequency by a factor of 2^(±10/1200), about ±0.58%.
            freq *= std::pow(2.0, depth / 1200 * std::sin(kTwoPi * ins.vibratoRate * t));
        }
        double sample = 0;
        for (std::size_t k = 0; k < ins.timbre.size(); ++k) {
            const Partial& p = ins.timbre[k];
            const double f = freq * p.ratio;
            // The phase advances even while the partial is muted, so it resumes smoothly if
            // vibrato or glide brings it back under the limit.
            phase[k] += kTwoPi * f / kSampleRate;
            // At 44100 Hz the limit is 19845 Hz.
            if (f < 0.45 * kSampleRate) // nothing above what the rate can carry
                sample += p.amp * std::exp(-p.decay * t) * std::sin(phase[k]);
        }
        m_samples[first + i] += level * sample;
    }
}

void Mix::noise(Random& random, double start, double length, double gain, double centreHz, double q,
                const Envelope& env) {
    // Band-pass biquad with 0 dB gain at the centre.
    const double w0 = kTwoPi * centreHz / kSampleRate;
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const double total = length + env.release;
    const auto first = std::size_t(std::max(0L, std::lround(start * kSampleRate)));
    const std::size_t count = std::size_t(std::lround(total * kSampleRate));
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double x = double(random.next() >> 11) * 0x1.0p-52 - 1.0; // uniform in [-1, 1)
        // Direct-form band-pass, with b1 zero. The filter state starts at zero, and the attack
        // ramp hides the settling.
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        double level = gain * smoothStep(t / env.attack) * std::exp(-env.decay * t);
        if (t > length)
            level *= 1 - smoothStep((t - length) / env.release);
        m_samples[first + i] += level * y;
    }
}

std::vector<short> Mix::finish(double peak, double fadeIn, double fadeOut) const {
    double loudest = 0;
    for (double s : m_samples)
        loudest = std::max(loudest, std::abs(s));
    // The loudest sample lands at peak × 32767; for example, peak 0.8 with loudest 2.5 gives scale
    // 10485.44. A silent mix gets scale 0 and stays silent.
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0;
    const std::size_t n = m_samples.size();
    std::vector<short> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double fromStart = double(i) / kSampleRate;
        const double toEnd = double(n - 1 - i) / kSampleRate;
        // Both the first and last samples are forced to zero. The default 0.08 s fade-out spans
        // 3528 samples.
        const double edge = smoothStep(fromStart / fadeIn) * smoothStep(toEnd / fadeOut);
        // Clamping to ±32767 keeps the range symmetric, so -32768 never appears.
        const double v = std::clamp(m_samples[i] * scale * edge, -32767.0, 32767.0);
        out[i] = short(std::lround(v));
    }
    return out;
}

QByteArray wavFile(const std::vector<short>& samples, int sampleRate) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    // RIFF size counts everything after these eight bytes. For one second of audio this is 36 +
    // 88200 = 88236.
    putLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);             // fmt chunk size
    putLe(out, 1, 2);              // PCM
    putLe(out, 1, 2);              // mono
    putLe(out, sampleRate, 4);     // samples per second
    putLe(out, sampleRate * 2, 4); // bytes per second
    putLe(out, 2, 2);              // block align
    putLe(out, 16, 2);             // bits per sample
    out.append("data");
    putLe(out, dataBytes, 4);
    for (short s : samples)
        putLe(out, quint16(s), 2);
    return out;
}

namespace instruments {

Instrument glockenspiel() {
    // Struck steel bar: its overtones sit at 2.76 and 5.4 times the note.
    return {{{1, 1}, {2.76, 0.30, 4}, {5.40, 0.10, 9}, {8.93, 0.03, 16}}, {0.002, 2.5, 0.15}};
}

Instrument celesta() {
    return {{{1, 1}, {2, 0.30, 2}, {3, 0.10, 4}, {4, 0.05, 6}}, {0.003, 2.0, 0.2}};
}

Instrument marimba() {
    // Wooden bars are tuned so the first overtones fall on two octaves and a
    // tenth above: consonant, unlike a plain bar.
    return {{{1, 1}, {4, 0.22, 10}, {10, 0.04, 25}}, {0.002, 6.0, 0.05}};
}

Instrument harp() {
    return {{{1, 1}, {2, 0.45, 1.5}, {3, 0.22, 3}, {4, 0.10, 5}, {5, 0.05, 7}}, {0.003, 3.0, 0.1}};
}

Instrument flute() {
    return {{{1, 1}, {2, 0.18}, {3, 0.07}, {4, 0.02}}, {0.045, 0.3, 0.09}, 10, 5.2};
}

Instrument brass() {
    Timbre t;
    double amp = 1;
    for (int n = 1; n <= 8; ++n, amp *= 0.62)
        t.push_back({double(n), amp, 0.15 * n});
    return {t, {0.025, 0.5, 0.07}, 6, 5.5};
}

Instrument toy() {
    // Odd harmonics falling as 1/n²: a soft triangle wave.
    return {{{1, 1}, {3, 0.11, 2}, {5, 0.04, 4}, {7, 0.02, 6}}, {0.006, 3.5, 0.06}};
}

Instrument pad() {
    // Envelope decay 0 holds the level until the release, so the pad sustains for the whole note.
    return {{{1, 1}, {2, 0.12}, {3, 0.04}}, {0.12, 0, 0.35}, 4, 4.5};
}

Instrument woodblock() {
    // Envelope decay 40/s leaves about e^-2 ≈ 0.14 of the level after 50 ms, which gives a short
    // knock.
    return {{{1, 1}, {2.3, 0.40, 20}, {4.1, 0.15, 40}}, {0.001, 40.0, 0.01}};
}

Instrument timpani() {
    return {{{1, 1}, {1.5, 0.35, 3}, {2, 0.20, 4}}, {0.004, 3.5, 0.2}};
}

} // namespace instruments

} // namespace soundgen
