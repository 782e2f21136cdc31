#include "Tunes.h"

#include "Midi.h"
#include "Pitch.h"

#include <map>
#include <string>
#include <vector>

namespace soundgen {

namespace {
using namespace midi;

// Broken-chord accompaniment: each chord name of `chords` (separated by spaces,
// "|" for readability) fills one cell of `cellTicks`, its notes played in the
// order of `voicings` as even steps.
int brokenChords(Track& track, int channel, int start, int cellTicks, const std::string& chords,
                 const std::map<std::string, std::vector<std::string>>& voicings, int velocity) {
    int at = start;
    std::size_t begin = 0;
    while (begin < chords.size()) {
        std::size_t end = chords.find(' ', begin);
        if (end == std::string::npos)
            end = chords.size();
        const std::string name = chords.substr(begin, end - begin);
        begin = end + 1;
        if (name.empty() || name == "|")
            continue;
        const std::vector<std::string>& notes = voicings.at(name);
        const int step = cellTicks / int(notes.size());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // The first note of each cell is the bass and leans a little.
            const int v = i == 0 ? velocity + 6 : velocity;
            track.note(channel, key(notes[i]), v, at + int(i) * step, step - 10);
        }
        at += cellTicks;
    }
    return at;
}

// Each given chord held as one block for `cellTicks`.
int blockChords(Track& track, int channel, int start, int cellTicks, const std::string& chords,
                const std::map<std::string, std::vector<std::string>>& voicings, int velocity) {
    int at = start;
    std::size_t begin = 0;
    while (begin < chords.size()) {
        std::size_t end = chords.find(' ', begin);
        if (end == std::string::npos)
            end = chords.size();
        const std::string name = chords.substr(begin, end - begin);
        begin = end + 1;
        if (name.empty() || name == "|")
            continue;
        for (const std::string& n : voicings.at(name))
            track.note(channel, key(n), velocity, at, cellTicks - 20);
        at += cellTicks;
    }
    return at;
}
} // namespace

QByteArray backgroundMusic() {
    constexpr int bar = 4 * kDivision; // 4/4
    constexpr int half = bar / 2;
    enum { MusicBoxCh, HarpCh, BassCh, FluteCh, ClarinetCh, StringsCh };

    const std::map<std::string, std::vector<std::string>> harpCells = {
        {"C", {"C3", "G3", "E4", "G3"}},
        {"F", {"F2", "C3", "A3", "C3"}},
        {"G", {"G2", "D3", "B3", "D3"}},
        {"G7", {"G2", "D3", "B3", "F3"}},
    };
    const std::map<std::string, std::vector<std::string>> padChords = {
        {"C", {"C4", "E4", "G4"}},
        {"F", {"C4", "F4", "A4"}},
        {"G", {"B3", "D4", "G4"}},
        {"G7", {"B3", "F4", "G4"}},
    };

    // 小星星: six two-bar phrases, A B C C A B.
    const std::string a = "C5:4 C5:4 G5:4 G5:4 | A5:4 A5:4 G5:2 | ";
    const std::string b = "F5:4 F5:4 E5:4 E5:4 | D5:4 D5:4 C5:2 | ";
    const std::string c = "G5:4 G5:4 F5:4 F5:4 | E5:4 E5:4 D5:2 | ";
    const std::string twinkle = "| " + a + b + c + c + a + b;
    const std::string chA = "C C F C ", chB = "F C G C ", chC = "C G7 C G ";
    const std::string twinkleChords = chA + chB + chC + chC + chA + chB;

    // 两只老虎: eight bars, sung as a round with the second voice two bars behind.
    const std::string tigers =
        "| C5:4 D5:4 E5:4 C5:4 | C5:4 D5:4 E5:4 C5:4 | E5:4 F5:4 G5:2 | E5:4 F5:4 G5:2 "
        "| G5:8 A5:8 G5:8 F5:8 E5:4 C5:4 | G5:8 A5:8 G5:8 F5:8 E5:4 C5:4 "
        "| C5:4 G4:4 C5:2 | C5:4 G4:4 C5:2 |";
    const std::string tigersLow =
        "| C4:4 D4:4 E4:4 C4:4 | C4:4 D4:4 E4:4 C4:4 | E4:4 F4:4 G4:2 | E4:4 F4:4 G4:2 "
        "| G4:8 A4:8 G4:8 F4:8 E4:4 C4:4 | G4:8 A4:8 G4:8 F4:8 E4:4 C4:4 "
        "| C4:4 G3:4 C4:2 | C4:4 G3:4 C4:2 |";

    Track conductor, musicBox, harp, bass, flute, clarinet, strings;
    conductor.name("Twinkle and Tigers");
    conductor.timeSignature(0, 4, 4);
    conductor.keySignature(0, 0);
    conductor.tempo(0, 100);
    musicBox.name("Music box");
    musicBox.setup(MusicBoxCh, MusicBox, 100, 64, 50);
    harp.name("Harp");
    harp.setup(HarpCh, Harp, 88, 44, 50);
    bass.name("Pizzicato");
    bass.setup(BassCh, Pizzicato, 90, 58, 40);
    flute.name("Flute");
    flute.setup(FluteCh, Flute, 96, 70, 50);
    clarinet.name("Clarinet");
    clarinet.setup(ClarinetCh, Clarinet, 88, 84, 50);
    strings.name("Strings");
    strings.setup(StringsCh, Strings, 76, 64, 60);

    // Intro: two bars of harp alone.
    int at = brokenChords(harp, HarpCh, 0, half, "C C | G7 G7", harpCells, 50);

    // First verse: music box over the harp.
    musicBox.phrase(MusicBoxCh, at, bar, twinkle, 88, 0.9);
    at = brokenChords(harp, HarpCh, at, half, twinkleChords, harpCells, 48);

    // The round: flute leads, clarinet follows an octave lower; the leader
    // sings its opening again while the follower ends.
    const int roundStart = at;
    flute.phrase(FluteCh, roundStart, bar, tigers, 80);
    flute.phrase(FluteCh, roundStart + 8 * bar, bar, "| C5:4 D5:4 E5:4 C5:4 | C5:4 D5:4 E5:4 C5:4 |", 72);
    clarinet.phrase(ClarinetCh, roundStart + 2 * bar, bar, tigersLow, 70);
    for (int i = 0; i < 10; ++i)
        bass.phrase(BassCh, roundStart + i * bar, bar, "| C3:4 G2:4 C3:4 G2:4 |", 50, 0.6);
    std::string tonic;
    for (int i = 0; i < 20; ++i)
        tonic += "C ";
    at = brokenChords(harp, HarpCh, roundStart, half, tonic, harpCells, 40);

    // Second verse: flute melody, strings underneath, the music box echoing the
    // last two phrases an octave up.
    const int verse2 = at;
    flute.phrase(FluteCh, verse2, bar, twinkle, 82);
    brokenChords(harp, HarpCh, verse2, half, twinkleChords, harpCells, 44);
    blockChords(strings, StringsCh, verse2, half, twinkleChords, padChords, 36);
    const std::string bassA = "C3:2 G2:2 | F2:2 C3:2 | ", bassB = "F2:2 C3:2 | G2:2 C3:2 | ",
                      bassC = "C3:2 G2:2 | C3:2 G2:2 | ";
    bass.phrase(BassCh, verse2, bar, "| " + bassA + bassB + bassC + bassC + bassA + bassB, 46, 0.7);
    musicBox.phrase(MusicBoxCh, verse2 + 8 * bar, bar,
                    "| C6:4 C6:4 G6:4 G6:4 | A6:4 A6:4 G6:2 | F6:4 F6:4 E6:4 E6:4 | D6:4 D6:4 C6:2 |", 48,
                    0.9);
    at = verse2 + 12 * bar;

    // Ending: the music box walks down the chord, everything settles on C,
    // slowing as it goes.
    conductor.tempo(at, 92);
    conductor.tempo(at + bar, 80);
    musicBox.phrase(MusicBoxCh, at, bar, "| C6:4 G5:4 E5:4 G5:4 | C6:1 |", 80);
    brokenChords(harp, HarpCh, at, half, "C C", harpCells, 44);
    harp.phrase(HarpCh, at + bar, bar, "| C3+G3+C4+E4:1 |", 52);
    bass.phrase(BassCh, at + bar, bar, "| C2:1 |", 50, 0.5);
    flute.phrase(FluteCh, at + bar, bar, "| E5:1 |", 64);
    strings.phrase(StringsCh, at, bar, "| E4+G4:2 D4+F4+G4:2 | C4+E4+G4:1 |", 34);
    conductor.endAt(at + 2 * bar + kDivision); // a beat of quiet before the hub loops it

    return smf({conductor, musicBox, harp, bass, flute, clarinet, strings});
}

QByteArray albumMusic() {
    constexpr int bar = 3 * kDivision; // 3/4
    enum { CelestaCh, HarpCh, FluteCh, StringsCh };

    const std::map<std::string, std::vector<std::string>> harpCells = {
        {"F", {"F2", "C3", "A3", "C4", "A3", "C3"}},
        {"Bb", {"Bb2", "F3", "Bb3", "D4", "Bb3", "F3"}},
        {"C7", {"C3", "G3", "Bb3", "E4", "Bb3", "G3"}},
    };
    const std::map<std::string, std::vector<std::string>> padChords = {
        {"F", {"F3", "A3", "C4"}},
        {"Bb", {"F3", "Bb3", "D4"}},
        {"C7", {"E3", "Bb3", "C4"}},
    };

    // Wiegenlied in F: pick-up, then sixteen bars.
    const std::string pickup = "A4:8 A4:8 ";
    const std::string lullaby =
        "| C5:2 A4:8 A4:8 | C5:2 A4:8 C5:8 | F5:4 E5:4. D5:8 | D5:4 C5:4 G4:8 A4:8 "
        "| Bb4:4 G4:4 G4:8 A4:8 | Bb4:2 G4:8 Bb4:8 | E5:8 D5:8 C5:4 E5:4 | F5:2 F4:8 F4:8 "
        "| F5:2 D5:8 Bb4:8 | C5:2 A4:8 F4:8 | Bb4:4 C5:4 D5:4 | C5:2 F4:8 F4:8 "
        "| F5:2 D5:8 Bb4:8 | C5:2 A4:8 F4:8 | Bb4:4 A4:4 G4:4 | F4:2 R:4 |";
    const std::string chords = "F F C7 F | C7 C7 C7 F | Bb F C7 F | Bb F C7 F";

    Track conductor, celesta, harp, flute, strings;
    conductor.name("Wiegenlied");
    conductor.timeSignature(0, 3, 4);
    conductor.keySignature(0, -1);
    conductor.tempo(0, 66);
    celesta.name("Celesta");
    celesta.setup(CelestaCh, Celesta, 100, 64, 55);
    harp.name("Harp");
    harp.setup(HarpCh, Harp, 88, 48, 55);
    flute.name("Flute");
    flute.setup(FluteCh, Flute, 96, 72, 55);
    strings.name("Strings");
    strings.setup(StringsCh, Strings, 72, 64, 65);

    // Intro: two bars of harp; the melody's pick-up falls in the last beat.
    brokenChords(harp, HarpCh, 0, bar, "F C7", harpCells, 46);
    const int verse1 = 2 * bar;
    celesta.phrase(CelestaCh, verse1 - kDivision, bar, pickup + lullaby, 94, 0.92);
    brokenChords(harp, HarpCh, verse1, bar, chords, harpCells, 44);

    // Second verse: the flute sings it, strings hold the harmony.
    const int verse2 = verse1 + 16 * bar;
    flute.phrase(FluteCh, verse2 - kDivision, bar, pickup + lullaby, 78);
    brokenChords(harp, HarpCh, verse2, bar, chords, harpCells, 40);
    blockChords(strings, StringsCh, verse2, bar, chords, padChords, 34);

    // Ending: the celesta echoes the last phrase an octave up, slowing, and
    // the harp rolls the final chord.
    const int ending = verse2 + 16 * bar;
    conductor.tempo(ending, 60);
    conductor.tempo(ending + bar, 52);
    celesta.phrase(CelestaCh, ending, bar, "| Bb5:4 A5:4 G5:4 | F5:2. |", 64);
    brokenChords(harp, HarpCh, ending, bar, "C7", harpCells, 38);
    const char* roll[] = {"F2", "C3", "F3", "A3", "C4", "F4"};
    for (int i = 0; i < 6; ++i)
        harp.note(HarpCh, key(roll[i]), 46, ending + bar + 40 * i, bar - 40 * i - 20);
    strings.phrase(StringsCh, ending, bar, "| E3+Bb3+C4:2. | F3+A3+C4:2. |", 30);
    conductor.endAt(ending + 2 * bar + kDivision);

    return smf({conductor, celesta, harp, flute, strings});
}

} // namespace soundgen
