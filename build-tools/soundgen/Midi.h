#pragma once

#include <QByteArray>
#include <algorithm>
#include <string_view>
#include <vector>

namespace soundgen::midi {

constexpr int kDivision = 480; // ticks per quarter note

// General MIDI programs (0-based) used by the arrangements.
enum Program {
    Celesta = 8,
    MusicBox = 10,
    AcousticBass = 32,
    Pizzicato = 45,
    Harp = 46,
    Strings = 48,
    Clarinet = 71,
    Flute = 73,
};

// One track of a format-1 file. Events may be added in any order; they are
// sorted by time when the track is encoded.
class Track {
public:
    void name(std::string_view text);
    void tempo(int tick, double bpm);
    void timeSignature(int tick, int beats, int beatUnit);
    void keySignature(int tick, int sharps, bool minor = false);
    void setup(int channel, Program program, int volume, int pan, int reverb);
    void note(int channel, int key, int velocity, int start, int length);
    // Plays a phrase written as text and returns the tick after its last note.
    // Tokens: "C5:4" (a quarter C5), "E4+G4:2." (a dotted half chord), "R:8"
    // (an eighth rest), "|" (bar line, checked against `barTicks` so a slip in
    // a rhythm is caught; the first bar may be a pick-up). `legato` is the
    // sounding fraction of each written note.
    int phrase(int channel, int start, int barTicks, std::string_view text, int velocity,
               double legato = 0.95);

    // The track lasts at least until `tick`, so the last chord can ring out.
    void endAt(int tick) { m_end = std::max(m_end, tick); }

    QByteArray encode() const;

private:
    struct Event {
        int tick;
        int order; // at one tick: meta and set-up first, then note-offs, then note-ons
        QByteArray bytes;
    };
    std::vector<Event> m_events;
    int m_end = 0;
};

// Standard MIDI File, format 1.
QByteArray smf(const std::vector<Track>& tracks);

// Ticks of a written length: "4" a quarter, "8." a dotted eighth, "1" a whole.
int ticks(std::string_view length);

} // namespace soundgen::midi
