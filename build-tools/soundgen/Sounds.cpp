#include "Sounds.h"

#include "Pitch.h"
#include "Synth.h"
#include "platform/Random.h"

namespace soundgen {

namespace {
using namespace instruments;

constexpr double kPeak = 0.7; // about −3 dB: room for the player's own mixing

// One fixed seed so every build writes the same bytes.
constexpr quint64 kNoiseSeed = 0x51a7e5;

void strike(Mix& mix, const Instrument& ins, double at, std::string_view note, double length,
            double gain = 1) {
    mix.play(ins, {at, hz(note), length, gain});
}

// Test window opens: a hand bell shaken, G5 and E6 (a sixth apart) alternating,
// then ringing out.
QByteArray ling() {
    Mix mix(1.6);
    const Instrument bell = glockenspiel();
    for (int i = 0; i < 8; ++i) {
        const double gain = 1.0 - 0.06 * i;
        strike(mix, bell, 0.075 * i, i % 2 ? "E6" : "G5", 1.2, gain);
    }
    strike(mix, celesta(), 0.6, "C5", 0.9, 0.35); // warm floor under the bright bar
    return wavFile(mix.finish(kPeak, 0.003, 0.25));
}

// "Hand in now?": two marimba notes rising a fifth and stopping on the
// dominant, so the phrase sounds like a question.
QByteArray daan() {
    Mix mix(0.8);
    const Instrument m = marimba();
    strike(mix, m, 0.00, "G5", 0.5);
    strike(mix, m, 0.16, "D6", 0.55);
    strike(mix, m, 0.16, "G4", 0.55, 0.35);
    return wavFile(mix.finish(kPeak, 0.003, 0.12));
}

// Paper handed in: a short paper swish, then a dominant-to-tonic chime.
QByteArray jiaojuan() {
    Mix mix(1.15);
    SeededRandom random(kNoiseSeed);
    mix.noise(random, 0.0, 0.14, 1.6, 2800, 0.9, {0.08, 4.0, 0.12});
    const Instrument c = celesta();
    strike(mix, c, 0.24, "G5", 0.8, 0.8);
    strike(mix, c, 0.40, "C6", 0.75);
    strike(mix, c, 0.40, "E5", 0.75, 0.4);
    return wavFile(mix.finish(kPeak, 0.003, 0.2));
}

// A paper drawn: two quick rustles and a harp run up the pentatonic scale.
QByteArray shijuan() {
    Mix mix(1.05);
    SeededRandom random(kNoiseSeed + 1);
    mix.noise(random, 0.00, 0.05, 1.8, 3500, 1.2, {0.02, 8.0, 0.05});
    mix.noise(random, 0.09, 0.05, 1.5, 2600, 1.2, {0.02, 8.0, 0.05});
    const Instrument h = harp();
    const char* run[] = {"C5", "D5", "E5", "G5", "A5", "C6"};
    for (int i = 0; i < 6; ++i)
        strike(mix, h, 0.12 + 0.045 * i, run[i], 0.6, 0.55 + 0.06 * i);
    return wavFile(mix.finish(kPeak, 0.003, 0.15));
}

// Score below 60: a calm "never mind" — the flute settles down the scale to
// the tonic over a plagal (F to C) cadence, soft and consoling rather than sad.
QByteArray down60() {
    Mix mix(1.9);
    const Instrument f = flute();
    mix.play(f, {0.00, hz("E5"), 0.30, 0.9});
    mix.play(f, {0.32, hz("D5"), 0.30, 0.85});
    mix.play(f, {0.64, hz("C5"), 0.85, 0.9});
    const Instrument p = pad();
    for (const char* n : {"F3", "A3", "C4"})
        mix.play(p, {0.0, hz(n), 0.55, 0.12});
    for (const char* n : {"C3", "E3", "G3"})
        mix.play(p, {0.62, hz(n), 0.9, 0.12});
    // Held notes sound louder than struck ones at the same peak.
    return wavFile(mix.finish(0.5, 0.01, 0.3));
}

// "加油!": two quick pick-up notes and an accented tonic with its third, bright
// and short, since it also answers a wrong answer in the drill.
QByteArray jiayou() {
    Mix mix(0.9);
    const Instrument t = toy();
    const Instrument m = marimba();
    strike(mix, t, 0.00, "G4", 0.07, 0.8);
    strike(mix, t, 0.12, "G4", 0.07, 0.8);
    strike(mix, t, 0.24, "C5", 0.45);
    strike(mix, t, 0.24, "E5", 0.45, 0.7);
    strike(mix, m, 0.24, "C6", 0.4, 0.5);
    return wavFile(mix.finish(kPeak, 0.003, 0.15));
}

// Score 75–89: a celesta arpeggio climbing the C major chord, then the chord.
QByteArray down90() {
    Mix mix(1.6);
    const Instrument c = celesta();
    const char* up[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i)
        strike(mix, c, 0.11 * i, up[i], 1.0, 0.8);
    for (const char* n : {"E5", "G5", "C6"})
        strike(mix, c, 0.55, n, 0.9, 0.45);
    strike(mix, glockenspiel(), 0.55, "E6", 0.9, 0.3);
    return wavFile(mix.finish(kPeak, 0.003, 0.3));
}

// Score 90 and above (and a right answer in the drill): a brass fanfare —
// triplet call, leap to the fifth, then the C major chord held with a drum
// and a glockenspiel sparkle.
QByteArray down100() {
    Mix mix(2.4);
    const Instrument b = brass();
    for (int i = 0; i < 3; ++i)
        mix.play(b, {0.1 * i, hz("C5"), 0.06, 0.75});
    mix.play(b, {0.30, hz("G5"), 0.26, 0.9});
    mix.play(b, {0.60, hz("E5"), 0.10, 0.8});
    mix.play(b, {0.75, hz("G5"), 1.05, 1.0});
    for (const char* n : {"C4", "E4", "G4", "C5"})
        mix.play(b, {0.75, hz(n), 1.05, 0.18});
    strike(mix, timpani(), 0.75, "C3", 0.8, 0.45);
    const Instrument g = glockenspiel();
    const char* sparkle[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i)
        strike(mix, g, 0.85 + 0.08 * i, sparkle[i], 1.0, 0.35);
    return wavFile(mix.finish(kPeak, 0.005, 0.35));
}

// A right move in a game: two celesta notes a fifth apart, quickly upwards.
QByteArray right() {
    Mix mix(0.5);
    const Instrument c = celesta();
    strike(mix, c, 0.00, "C6", 0.35, 0.8);
    strike(mix, c, 0.07, "G6", 0.35);
    return wavFile(mix.finish(kPeak, 0.003, 0.1));
}

// A wrong move: a soft, low "uh-oh", a major third down with the second note
// sagging a little. Muted, never a buzzer.
QByteArray wrong() {
    Mix mix(0.5);
    Instrument t = toy();
    t.env.decay = 7;
    mix.play(t, {0.00, hz("E4"), 0.12, 0.9});
    mix.play(t, {0.15, hz("C4"), 0.25, 1.0, 0.97});
    return wavFile(mix.finish(0.55, 0.004, 0.1));
}

// Game won: a marimba jingle up the chord, landing on the octave with a
// harp chord and a glockenspiel sparkle.
QByteArray good() {
    Mix mix(1.8);
    const Instrument m = marimba();
    const char* tune[] = {"C5", "E5", "G5", "E5", "G5"};
    for (int i = 0; i < 5; ++i)
        strike(mix, m, 0.1 * i, tune[i], 0.3, 0.8);
    strike(mix, m, 0.5, "C6", 0.6);
    const Instrument h = harp();
    for (const char* n : {"C4", "G4", "C5", "E5"})
        strike(mix, h, 0.5, n, 1.0, 0.2);
    strike(mix, glockenspiel(), 0.62, "C7", 0.9, 0.25);
    strike(mix, glockenspiel(), 0.70, "G6", 0.9, 0.2);
    return wavFile(mix.finish(kPeak, 0.003, 0.3));
}

// In-memory right answer: a quick soft "pling", a fourth upwards.
QByteArray ok() {
    Mix mix(0.3);
    const Instrument c = celesta();
    strike(mix, c, 0.00, "G5", 0.2, 0.8);
    strike(mix, c, 0.06, "C6", 0.2);
    return wavFile(mix.finish(0.6, 0.003, 0.08));
}

// In-memory click on every button press: a tiny woodblock tap, kept quiet.
QByteArray click() {
    Mix mix(0.09);
    strike(mix, woodblock(), 0.0, "E6", 0.06);
    return wavFile(mix.finish(0.45, 0.002, 0.03));
}
} // namespace

std::vector<SoundFile> dataSounds() {
    return {{"100down.WAV", down100()}, {"60down.WAV", down60()}, {"90down.WAV", down90()},
            {"daan.WAV", daan()},       {"good.WAV", good()},     {"jiaojuan.WAV", jiaojuan()},
            {"jiayou.WAV", jiayou()},   {"ling.WAV", ling()},     {"right.WAV", right()},
            {"shijuan.WAV", shijuan()}, {"wrong.WAV", wrong()}};
}

std::vector<SoundFile> embeddedSounds() {
    return {{"ok.wav", ok()}, {"wrong.wav", click()}};
}

} // namespace soundgen
