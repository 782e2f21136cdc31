/*
 * Builds Standard MIDI Files in memory. A Track collects events as raw message bytes, each with a
 * tick and an order key; phrase turns text notation into note pairs through ticks() and key().
 * Events can be added in any order, because encode() sorts them and then writes each time gap as a
 * variable-length delta into an MTrk chunk. smf() writes the MThd header and then each track's
 * chunk in the order given.
 */
#include "Midi.h"

#include "Pitch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen::midi {

namespace {
// Writes the low `bytes` bytes of value, most significant first; tempo uses 3 bytes and chunk
// lengths use 4.
void putBe(QByteArray& out, quint32 value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// Splits the value into 7-bit groups, lowest first, then writes them highest first with 0x80 set
// on every byte but the last. For example, 480 is 3·128 + 96, so the groups are 0x60 and 0x03 and
// the output is 0x83 0x60. Zero still writes one 0x00 byte, and five groups are enough for any
// 32-bit value.
void putVarLen(QByteArray& out, quint32 value) {
    char groups[5];
    int n = 0;
    do {
        groups[n++] = char(value & 0x7f);
        value >>= 7;
    } while (value);
    while (n > 1)
        out.append(char(groups[--n] | 0x80));
    out.append(groups[0]);
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// A meta event: 0xFF, the type, the data length as a variable-length number, then the data.
QByteArray meta(int type, const QByteArray& data) {
    QByteArray b = bytes({0xff, type});
    putVarLen(b, quint32(data.size()));
    return b + data;
}

// Empty pieces are dropped, so repeated or edge separators add nothing: "a  b" gives {"a", "b"}
// and an empty text gives no parts.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin)
            parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}
} // namespace

// Only digits, with an optional trailing dot, are accepted, and the number must divide a whole
// note (4 × 480 = 1920 ticks). For example, "8." gives 1920 / 8 = 240 plus half of that, 360
// ticks. "3", "", "." and "0" all throw.
int ticks(std::string_view length) {
    const bool dotted = !length.empty() && length.back() == '.';
    if (dotted)
        length.remove_suffix(1);
    int value = 0;
    for (char c : length) {
        if (c < '0' || c > '9')
            throw std::invalid_argument("bad note length: " + std::string(length));
        value = value * 10 + (c - '0');
    }
    if (value <= 0 || (4 * kDivision) % value != 0)
        throw std::invalid_argument("bad note length: " + std::string(length));
    const int base = 4 * kDivision / value;
    return dotted ? base + base / 2 : base;
}

void Track::name(std::string_view text) {
    m_events.push_back({0, 0, meta(0x03, QByteArray(text.data(), qsizetype(text.size())))});
}

// The tempo meta stores microseconds per quarter note, so 120 bpm is written as 500000.
void Track::tempo(int tick, double bpm) {
    QByteArray data;
    putBe(data, quint32(std::lround(60'000'000.0 / bpm)), 3);
    m_events.push_back({tick, 0, meta(0x51, data)});
}

// The denominator is stored as a power of two, so 4 becomes 2. A unit that is not a power of two
// rounds up to the next power. The remaining bytes are 24 MIDI clocks per click and 8
// thirty-second notes per quarter.
void Track::timeSignature(int tick, int beats, int beatUnit) {
    int power = 0;
    while ((1 << power) < beatUnit)
        ++power;
    m_events.push_back({tick, 0, meta(0x58, bytes({beats, power, 24, 8}))});
}

// A negative count (flats) is stored as its two's-complement byte through & 0xff.
void Track::keySignature(int tick, int sharps, bool minor) {
    m_events.push_back({tick, 0, meta(0x59, bytes({sharps & 0xff, minor ? 1 : 0}))});
}

// Program change, then controllers 7 (volume), 10 (pan) and 91 (reverb). All are at tick 0 with
// order 1, so they sort before any note at tick 0.
void Track::setup(int channel, Program program, int volume, int pan, int reverb) {
    m_events.push_back({0, 1, bytes({0xc0 | channel, program})});
    m_events.push_back({0, 1, bytes({0xb0 | channel, 7, volume})});
    m_events.push_back({0, 1, bytes({0xb0 | channel, 10, pan})});
    m_events.push_back({0, 1, bytes({0xb0 | channel, 91, reverb})});
}

// Note-ons get order 3 and note-offs order 2. At a tick where one note ends and the same key
// starts again, the off therefore comes first and does not cut the new note short.
void Track::note(int channel, int key, int velocity, int start, int length) {
    if (key < 0 || key > 127 || velocity < 1 || velocity > 127 || length <= 0 || start < 0)
        throw std::invalid_argument("note out of range");
    m_events.push_back({start, 3, bytes({0x90 | channel, key, velocity})});
    // Note-on with velocity 0 is the usual note-off and keeps running status.
    m_events.push_back({start + length, 2, bytes({0x90 | channel, key, 0})});
}

// barStart stays −1 until the first "|", so anything before it (a pick-up) is not checked. Notes
// after the last "|" are checked only if another "|" follows them. A rest only moves `at`. Every
// pitch of a chord starts at the same tick. For example, "C5:4" with legato 0.95 advances 480
// ticks and sounds for 456.
int Track::phrase(int channel, int start, int barTicks, std::string_view text, int velocity, double legato) {
    int at = start;
    int barStart = -1;
    for (std::string_view token : split(text, ' ')) {
        if (token == "|") {
            if (barStart >= 0 && at - barStart != barTicks)
                throw std::invalid_argument("bar of wrong length before tick " + std::to_string(at));
            barStart = at;
            continue;
        }
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("note without length: " + std::string(token));
        const int length = ticks(token.substr(colon + 1));
        const std::string_view pitches = token.substr(0, colon);
        if (pitches != "R") {
            const int sounding = std::max(1, int(std::lround(length * legato)));
            for (std::string_view p : split(pitches, '+'))
                note(channel, key(p), velocity, at, sounding);
        }
        at += length;
    }
    return at;
}

// The sort works on a copy, so encode() can be called again. The stable sort keeps insertion order
// among events with equal tick and order. Deltas count from the previous event. End-of-track waits
// until m_end when that is later than the last event.
QByteArray Track::encode() const {
    std::vector<Event> events = m_events;
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    QByteArray body;
    int now = 0;
    for (const Event& e : events) {
        putVarLen(body, quint32(e.tick - now));
        body.append(e.bytes);
        now = e.tick;
    }
    putVarLen(body, quint32(std::max(0, m_end - now)));
    body.append(bytes({0xff, 0x2f, 0x00})); // end of track
    QByteArray chunk("MTrk");
    putBe(chunk, quint32(body.size()), 4);
    return chunk + body;
}

// The header length is always 6. Its fields are format, track count and ticks per quarter note.
QByteArray smf(const std::vector<Track>& tracks) {
    QByteArray out("MThd");
    putBe(out, 6, 4);
    putBe(out, 1, 2); // format 1: a tempo track and one track per part
    putBe(out, quint32(tracks.size()), 2);
    putBe(out, kDivision, 2);
    for (const Track& t : tracks)
        out.append(t.encode());
    return out;
}

} // namespace soundgen::midi
