#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// Asynchronous playback of short WAV sounds. A new sound cuts off the one playing.
// A missing or unreadable sound is silence, never an error.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void playFile(const QString& path) = 0;
    virtual void playMemory(const QByteArray& wav) = 0;
    virtual void stop() = 0;
};

// The sound device's string commands for music under an alias, after the
// multimedia command strings the windows send:
//   "open <file> alias <a>", "play <a> notify", "status <a> mode",
//   "seek <a> to start", "stop <a> notify", "stop <a>", "close <a>".
// "status … mode" answers "playing", "stopped" or "not ready". When a play with
// "notify" ends (or is stopped with notify), notified(alias) is emitted on the
// GUI thread.
class MusicDevice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Returns the command's answer; empty for commands without one. `ok` tells
    // whether the command succeeded (callers mostly ignore it).
    virtual QString send(const QString& command, bool* ok = nullptr) = 0;

signals:
    void notified(const QString& alias);
};

class SdlAudio;

// One audio device for both sounds and music; falls back to the silent dummy
// driver when no real device opens.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    bool isOpen() const { return m_open; }

private:
    bool m_open = false;
};

class SdlSound : public Sound {
public:
    explicit SdlSound(SdlAudio& audio);
    ~SdlSound() override;
    void playFile(const QString& path) override;
    void playMemory(const QByteArray& wav) override;
    void stop() override;

private:
    void play(struct Mix_Chunk* chunk);
    SdlAudio& m_audio;
    struct Mix_Chunk* m_chunk = nullptr;
};

class SdlMusicDevice : public MusicDevice {
    Q_OBJECT
public:
    explicit SdlMusicDevice(SdlAudio& audio, QObject* parent = nullptr);
    ~SdlMusicDevice() override;
    QString send(const QString& command, bool* ok = nullptr) override;

private:
    void finishedOnGuiThread();
    void closeMusic();
    static void onMusicFinished();

    SdlAudio& m_audio;
    QString m_alias;
    struct _Mix_Music* m_music = nullptr;
    bool m_notify = false;
    bool m_playing = false;
};
