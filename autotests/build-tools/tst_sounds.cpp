/*
 * Reads the generated sound effects and tunes with small readers of its own and checks them as a
 * player would meet them. wave_data and midi_data list each file with an accepted length range.
 * wave parses a RIFF/WAVE file into interleaved 16-bit samples, then checks the length, loudness,
 * DC offset and faded ends before loading it through SDL_mixer. midi walks a Standard MIDI File
 * event by event, times it through its tempo map and checks its notes and channels before loading
 * it as mixer music. initTestCase must open the program's audio device first, and m_audio keeps it
 * for every later row.
 */
#include "TestFolder.h"
#include "platform/Sound.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <set>

// Checks the generated sounds and music as files a player will meet: well-formed,
// of a sensible length, never clipping or clicking, and loadable by the mixer.
class TestSounds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wave_data();
    void wave();
    void midi_data();
    void midi();

private:
    // Created in initTestCase and held for the whole run. The Mix_Load calls in wave and midi come
    // after it has reported open.
    std::unique_ptr<SdlAudio> m_audio;
};

namespace {
// An unreadable file gives an empty array, which parseWave rejects as not RIFF/WAVE and parseMidi
// as a bad header.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These readers do no bounds checks of their own; each caller checks that the bytes exist before
// reading.
quint32 le32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 be32(const QByteArray& b, qsizetype at) {
    return qFromBigEndian<quint32>(b.constData() + at);
}
quint16 be16(const QByteArray& b, qsizetype at) {
    return qFromBigEndian<quint16>(b.constData() + at);
}

struct Wave {
    int channels = 0;
    int rate = 0;
    std::vector<qint16> samples; // interleaved
    QString error;
};

// Walks RIFF chunks from offset 12 and requires fmt before data. It returns at the first data
// chunk, so anything after it is not examined. Any failure returns with error set and no samples.
Wave parseWave(const QByteArray& file) {
    Wave w;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        w.error = "not RIFF/WAVE";
        return w;
    }
    // The RIFF size counts every byte after the first 8, so a 1044-byte file must declare 1036.
    if (le32(file, 4) != quint32(file.size() - 8)) {
        w.error = "RIFF size does not match the file";
        return w;
    }
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = le32(file, at + 4);
        const qsizetype body = at + 8;
        // Each chunk body must fit inside the file before any of it is read.
        if (body + qsizetype(size) > file.size()) {
            w.error = "chunk " + QString::fromLatin1(id) + " runs past the end";
            return w;
        }
        if (id == "fmt ") {
            // Format tag 1 is uncompressed PCM; at least the 16-byte basic fmt body is required.
            if (size < 16 || le16(file, body) != 1) {
                w.error = "not PCM";
                return w;
            }
            w.channels = le16(file, body + 2);
            w.rate = int(le32(file, body + 4));
            const int blockAlign = le16(file, body + 12);
            const int bits = le16(file, body + 14);
            // Requires 16-bit mono or stereo at 8000 Hz or more, with consistent derived fields.
            // For stereo at 44100 Hz, block align must be 4 and the byte rate 176400.
            if (bits != 16 || w.channels < 1 || w.channels > 2 || blockAlign != 2 * w.channels ||
                le32(file, body + 8) != quint32(w.rate * blockAlign) || w.rate < 8000) {
                w.error = "inconsistent PCM format";
                return w;
            }
            haveFormat = true;
        } else if (id == "data") {
            // The data size must hold whole frames: a multiple of 2 bytes for mono, 4 for stereo.
            if (!haveFormat || size % quint32(2 * w.channels) != 0) {
                w.error = "data before fmt or a partial frame";
                return w;
            }
            // Two bytes per sample, stored interleaved as read.
            w.samples.resize(size / 2);
            for (std::size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = qint16(le16(file, body + qsizetype(2 * i)));
            return w;
        }
        // RIFF pads odd-sized chunks with one byte: a 7-byte chunk at body b puts the next chunk
        // at b + 8.
        at = body + qsizetype(size) + (size & 1);
    }
    w.error = "no data chunk";
    return w;
}

// A Standard MIDI File read event by event, as a sequencer would.
struct Midi {
    int tracks = 0;
    double seconds = 0;
    int notes = 0;
    std::set<int> channels;
    QString error;
};

// Reads a MIDI variable-length number, 7 bits per byte, big end first, while the high bit says
// more follows; 0x81 0x00 gives 128. Running out of bytes, or a fourth byte that still has the
// high bit, sets ok to false and returns 0. ok is never set back to true.
quint32 varLen(const QByteArray& b, qsizetype& at, qsizetype end, bool& ok) {
    quint32 v = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end)
            break;
        const auto c = quint8(b[at++]);
        v = (v << 7) | (c & 0x7f);
        if (!(c & 0x80))
            return v;
    }
    ok = false;
    return 0;
}

Midi parseMidi(const QByteArray& file) {
    Midi m;
    // The header chunk must be MThd with a body length of exactly 6.
    if (file.size() < 14 || !file.startsWith("MThd") || be32(file, 4) != 6) {
        m.error = "bad header";
        return m;
    }
    const int format = be16(file, 8);
    const int declared = be16(file, 10);
    const int division = be16(file, 12);
    // Only formats 0 and 1 are accepted. division must be a positive count of ticks per quarter
    // note; a set high bit means SMPTE timing, which is refused.
    if (format > 1 || declared < 1 || division == 0 || (division & 0x8000)) {
        m.error = "unsupported format or division";
        return m;
    }
    // Tempo changes are keyed by absolute tick across all tracks. A later track's change at the
    // same tick replaces an earlier one.
    std::map<quint64, quint32> tempos; // tick → microseconds per quarter
    quint64 lastTick = 0;
    qsizetype at = 14;
    while (at + 8 <= file.size()) {
        if (file.mid(at, 4) != "MTrk") {
            m.error = "expected a track chunk";
            return m;
        }
        const qsizetype end = at + 8 + be32(file, at + 4);
        if (end > file.size()) {
            m.error = "track runs past the end";
            return m;
        }
        ++m.tracks;
        qsizetype p = at + 8;
        quint64 tick = 0;
        int status = 0;
        bool ended = false, ok = true;
        // Counts open notes per channel and key. A note-on raises the count and a note-off lowers
        // it, so every key must be back at zero when the track ends.
        std::map<int, int> sounding; // channel*128+key → open notes
        while (p < end && !ended) {
            // Each event starts with a delta time, which advances this track's absolute tick.
            tick += varLen(file, p, end, ok);
            if (!ok || p >= end)
                break;
            int byte = quint8(file[p]);
            // A byte with the high bit set is a new status. A data byte reuses the last channel
            // status (running status), which is not allowed after a meta or sysex event, because
            // those reset status to 0.
            if (byte & 0x80) {
                ++p;
                status = byte;
            } else if (status < 0x80 || status >= 0xf0) {
                ok = false; // running status without a status
                break;
            }
            if (byte == 0xff) {
                if (p >= end)
                    break;
                const int type = quint8(file[p++]);
                const quint32 len = varLen(file, p, end, ok);
                if (!ok || p + qsizetype(len) > end)
                    break;
                // A Set Tempo meta event carries 3 bytes of microseconds per quarter note. 0x07
                // 0xA1 0x20 is 500000, which is 120 bpm.
                if (type == 0x51 && len == 3)
                    tempos[tick] = (quint32(quint8(file[p])) << 16) | (quint32(quint8(file[p + 1])) << 8) |
                                   quint8(file[p + 2]);
                if (type == 0x2f)
                    ended = true;
                p += len;
                status = 0;
            } else if (byte == 0xf0 || byte == 0xf7) {
                // Sysex events are skipped by their stated length and clear the running status.
                const quint32 len = varLen(file, p, end, ok);
                p += len;
                status = 0;
            } else {
                const int kind = status & 0xf0, channel = status & 0x0f;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other
                // channel messages carry two, and each data byte must be below 0x80.
                const int size = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                if (p + size > end || quint8(file[p]) >= 0x80 || (size == 2 && quint8(file[p + 1]) >= 0x80)) {
                    ok = false;
                    break;
                }
                const int keyIndex = channel * 128 + quint8(file[p]);
                // A note-on with velocity 0 counts as a note-off. Striking a key that is already
                // sounding on the same channel fails the file at once.
                if (kind == 0x90 && quint8(file[p + 1]) > 0) {
                    if (sounding[keyIndex]++ > 0) {
                        m.error = QStringLiteral("key %1 struck again while sounding").arg(keyIndex);
                        return m;
                    }
                    ++m.notes;
                    m.channels.insert(channel);
                } else if (kind == 0x80 || kind == 0x90) {
                    --sounding[keyIndex];
                }
                p += size;
            }
        }
        // Fails on a broken event, a missing End of Track, or bytes left after it.
        if (!ok || !ended || p != end) {
            m.error = QStringLiteral("track %1 is malformed or does not end exactly at its end marker")
                          .arg(m.tracks);
            return m;
        }
        for (const auto& [k, open] : sounding)
            if (open != 0) {
                m.error = QStringLiteral("track %1 leaves key %2 hanging").arg(m.tracks).arg(k);
                return m;
            }
        // The tune lasts until the end of its longest track.
        lastTick = std::max(lastTick, tick);
        at = end;
    }
    // No bytes may follow the last track, the count must match the header, and format 0 allows
    // exactly one track.
    if (at != file.size() || m.tracks != declared || (format == 0 && m.tracks != 1)) {
        m.error = "track count does not match the header";
        return m;
    }
    // Play time through the tempo map (120 bpm until the first tempo).
    quint64 from = 0;
    quint32 tempo = 500000;
    double micros = 0;
    // Each tempo change before the last tick adds the time played at the previous tempo. With
    // division 480 and no changes, a last tick of 9600 gives 9600 × 500000 / 480 = 10,000,000 µs,
    // i.e. 10 s.
    for (const auto& [tick, t] : tempos) {
        if (tick >= lastTick)
            break;
        micros += double(tick - from) * tempo / division;
        from = tick;
        tempo = t;
    }
    micros += double(lastTick - from) * tempo / division;
    m.seconds = micros / 1e6;
    return m;
}
} // namespace

void TestSounds::initTestCase() {
    // The sound files are read from the built data folder, so the test stops here when none is
    // set.
    QVERIFY2(!TestFolder::builtData().isEmpty(), "QUORVEL_BUILD_DATA is not set");
    m_audio = std::make_unique<SdlAudio>(); // the program's own device set-up, sound fonts included
    QVERIFY(m_audio->isOpen());
}

void TestSounds::wave_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");
    // Each row gives the range of lengths, in seconds, that a file must fall inside.
    const QString bgsnd = TestFolder::builtData() + "/bgsnd/";
    const QString embedded = QStringLiteral(QUORVEL_GENERATED_SOUNDS "/");
    const struct {
        QString file;
        double min, max;
    } rows[] = {
        {bgsnd + "100down.WAV", 1.5, 3.0},    {bgsnd + "60down.WAV", 1.0, 2.5},
        {bgsnd + "90down.WAV", 0.8, 2.5},     {bgsnd + "daan.WAV", 0.3, 1.5},
        {bgsnd + "good.WAV", 0.8, 2.5},       {bgsnd + "jiaojuan.WAV", 0.4, 1.5},
        {bgsnd + "jiayou.WAV", 0.4, 1.5},     {bgsnd + "ling.WAV", 0.8, 2.5},
        {bgsnd + "right.WAV", 0.2, 1.0},      {bgsnd + "shijuan.WAV", 0.4, 1.5},
        {bgsnd + "wrong.WAV", 0.2, 1.0},      {embedded + "ok.wav", 0.1, 0.6},
        {embedded + "wrong.wav", 0.03, 0.15},
    };
    for (const auto& r : rows)
        QTest::newRow(
            qPrintable(QFileInfo(r.file).fileName() + (r.file.startsWith(embedded) ? " (embedded)" : "")))
            << r.file << r.min << r.max;
}

void TestSounds::wave() {
    QFETCH(QString, path);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);
    const Wave w = parseWave(readAll(path));
    QVERIFY2(w.error.isEmpty(), qPrintable(path + ": " + w.error));

    // Samples are interleaved, so 88200 stereo samples at 44100 Hz make 1 second.
    const double seconds = double(w.samples.size()) / w.channels / w.rate;
    QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(QString::number(seconds) + " s"));

    int peak = 0;
    double sum = 0;
    for (qint16 s : w.samples) {
        peak = std::max(peak, std::abs(int(s)));
        sum += s;
    }
    // The peak must stay below about 31130 to count as unclipped, and above about 6553 to be
    // audible.
    QVERIFY2(peak < 0.95 * 32767, "peaks at full scale: clipped");
    QVERIFY2(peak > 0.2 * 32767, "too quiet to hear");
    // The mean sample must stay within 1% of full scale of zero.
    QVERIFY2(std::abs(sum / double(w.samples.size())) < 0.01 * 32767, "DC offset");

    // Both ends fade: the first and last samples are near zero and nothing
    // jumps to full level within the first half or last millisecond.
    const std::size_t n = w.samples.size();
    QVERIFY(std::abs(w.samples.front()) < 0.01 * 32767);
    QVERIFY(std::abs(w.samples.back()) < 0.01 * 32767);
    // Integer division gives half a millisecond of interleaved samples at the start and one
    // millisecond at the end. At 44100 Hz stereo that is 88200 / 2000 = 44 and 88200 / 1000 = 88.
    const std::size_t head = std::size_t(w.rate * w.channels / 2000),
                      tail = std::size_t(w.rate * w.channels / 1000);
    int headPeak = 0, tailPeak = 0;
    for (std::size_t i = 0; i < head; ++i)
        headPeak = std::max(headPeak, std::abs(int(w.samples[i])));
    for (std::size_t i = n - tail; i < n; ++i)
        tailPeak = std::max(tailPeak, std::abs(int(w.samples[i])));
    // Within those spans, nothing may exceed 30% of the file's own peak.
    QVERIFY2(headPeak <= 0.3 * peak, "starts abruptly");
    QVERIFY2(tailPeak <= 0.3 * peak, "stops abruptly");

    // Only a successful load by the mixer proves the file plays; Mix_GetError explains a refusal.
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    QVERIFY2(chunk, Mix_GetError());
    Mix_FreeChunk(chunk);
}

void TestSounds::midi_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");
    // The accepted ranges of play time for the two generated tunes.
    QTest::newRow("bgsound.mid") << TestFolder::builtData() + "/bgsnd/bgsound.mid" << 60.0 << 150.0;
    QTest::newRow("love.mid") << TestFolder::builtData() + "/love.mid" << 45.0 << 180.0;
}

void TestSounds::midi() {
    QFETCH(QString, path);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);
    const Midi m = parseMidi(readAll(path));
    QVERIFY2(m.error.isEmpty(), qPrintable(path + ": " + m.error));
    QVERIFY2(m.seconds >= minSeconds && m.seconds <= maxSeconds,
             qPrintable(QString::number(m.seconds) + " s"));
    // Notes must use at least two channels. Channel index 9 is the General MIDI percussion
    // channel, which these tunes must not use.
    QVERIFY2(m.channels.size() >= 2, "melody and accompaniment expected");
    QVERIFY2(!m.channels.count(9), "the percussion channel has no place in these tunes");
    QVERIFY(m.notes >= 100);

    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(path).constData());
    QVERIFY2(music, Mix_GetError());
    // The mixer must recognise the file as MIDI and not some other music type.
    QCOMPARE(Mix_GetMusicType(music), MUS_MID);
    Mix_FreeMusic(music);
}

QTEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
