/*
 * Plays sounds and music through SDL_mixer. SdlAudio opens the device once, falling back to the
 * dummy driver, and must outlive the SdlSound and SdlMusicDevice objects that hold references to
 * it. SdlSound plays one WAV chunk at a time on mixer channel 0 and owns that chunk.
 * SdlMusicDevice turns text commands into one loaded music stream under an alias. It relays SDL's
 * finish hook from the audio thread to the GUI thread through a static pointer.
 */
#include "Sound.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <SDL.h>
#include <SDL_mixer.h>

namespace {
// These are MIDI sound fonts tried in this order; only the first one that exists is used.
const char* const kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                   "/usr/share/sounds/sf2/default-GM.sf2",
                                   "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

// Opens the mixer at 44100 Hz stereo with a 1024-sample buffer. If the mixer fails, the audio
// subsystem is shut again, so a second attempt starts from a clean state.
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
} // namespace

SdlAudio::SdlAudio() {
    // This keeps SDL from installing its own signal handlers over the program's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_open = openDevice();
    if (!m_open) {
        // No sound card (or no permission): keep going silently on the dummy driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // The driver hint must be set before this second open, because the driver is chosen when
        // the subsystem starts.
        m_open = openDevice();
    }
    if (!m_open)
        return;
    // The result is not checked. A format whose decoder failed to load simply fails later in
    // Mix_LoadWAV_RW or Mix_LoadMUS.
    Mix_Init(MIX_INIT_MID | MIX_INIT_MP3 | MIX_INIT_OGG);
    for (const char* sf : kSoundFonts) {
        if (QFileInfo::exists(QString::fromLatin1(sf))) {
            Mix_SetSoundFonts(sf);
            break;
        }
    }
    // A single channel is enough because SdlSound always uses channel 0.
    Mix_AllocateChannels(1);
}

SdlAudio::~SdlAudio() {
    if (!m_open)
        return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlSound::SdlSound(SdlAudio& audio) : m_audio(audio) {}

// The channel is halted before the chunk is freed, so the mixer stops reading it first.
SdlSound::~SdlSound() {
    if (m_audio.isOpen())
        Mix_HaltChannel(0);
    if (m_chunk)
        Mix_FreeChunk(m_chunk);
}

// Takes ownership of `chunk`; passing null just silences and frees the current sound.
void SdlSound::play(Mix_Chunk* chunk) {
    // Cut the sound still playing, then free it: SDL must not read a freed chunk.
    Mix_HaltChannel(0);
    if (m_chunk)
        Mix_FreeChunk(m_chunk);
    m_chunk = chunk;
    if (m_chunk)
        Mix_PlayChannel(0, m_chunk, 0);
}

void SdlSound::playFile(const QString& path) {
    if (!m_audio.isOpen() || path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    playMemory(f.readAll());
}

void SdlSound::playMemory(const QByteArray& wav) {
    if (!m_audio.isOpen() || wav.isEmpty())
        return;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!rw)
        return;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1); // copies the samples, so `wav` may go
    // If the data does not decode, nothing is halted, so the previous sound keeps playing.
    if (chunk)
        play(chunk);
}

void SdlSound::stop() {
    if (m_audio.isOpen())
        Mix_HaltChannel(0);
}

// SDL calls the music hook on its audio thread and without user data; the one
// device object is reached through this pointer and the call is queued to the
// GUI thread.
static QPointer<SdlMusicDevice> s_musicDevice;

// Registers this object as the hook's target. A second device would replace the pointer. The hook
// is installed only when a device is open.
SdlMusicDevice::SdlMusicDevice(SdlAudio& audio, QObject* parent) : MusicDevice(parent), m_audio(audio) {
    s_musicDevice = this;
    if (m_audio.isOpen())
        Mix_HookMusicFinished(&SdlMusicDevice::onMusicFinished);
}

// Unhooking before closeMusic keeps its halt from queuing a notice for an object that is being
// destroyed.
SdlMusicDevice::~SdlMusicDevice() {
    if (m_audio.isOpen())
        Mix_HookMusicFinished(nullptr);
    closeMusic();
    s_musicDevice = nullptr;
}

void SdlMusicDevice::onMusicFinished() {
    QPointer<SdlMusicDevice> dev = s_musicDevice;
    if (dev)
        QMetaObject::invokeMethod(
            dev.data(),
            [dev] {
                // The object may be destroyed between queuing and running, so the guarded pointer
                // is checked again on the GUI thread.
                if (dev)
                    dev->finishedOnGuiThread();
            },
            Qt::QueuedConnection);
}

void SdlMusicDevice::finishedOnGuiThread() {
    // Halting also runs the hook; a notice that arrives after the music was
    // started again belongs to the old play and is dropped.
    if (!m_playing || Mix_PlayingMusic())
        return;
    m_playing = false;
    if (m_notify) {
        // Clearing the flag first means one play emits at most one notice.
        m_notify = false;
        emit notified(m_alias);
    }
}

void SdlMusicDevice::closeMusic() {
    if (m_music) {
        m_playing = false;
        m_notify = false;
        if (m_audio.isOpen())
            Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    m_alias.clear();
}

// Words are split on spaces, so "play song notify" gives play, song and notify. The verb is
// matched case-insensitively.
QString SdlMusicDevice::send(const QString& command, bool* ok) {
    auto result = [&](bool success, const QString& answer = {}) {
        if (ok)
            *ok = success;
        return answer;
    };
    const QString cmd = command.trimmed();
    const QStringList words = cmd.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return result(false);
    const QString verb = words[0].toLower();

    if (verb == QLatin1String("open")) {
        // "open <file with spaces> alias <a>"
        if (words.size() < 4 || words[words.size() - 2].toLower() != QLatin1String("alias"))
            return result(false);
        const QString alias = words.last();
        if (m_music && alias.compare(m_alias, Qt::CaseInsensitive) == 0)
            return result(false); // already open under that alias: it stays open
        const int start = cmd.indexOf(QLatin1Char(' ')) + 1;
        const int end = cmd.lastIndexOf(QLatin1String(" alias "), -1, Qt::CaseInsensitive);
        const QString file = cmd.mid(start, end - start).trimmed();
        if (!m_audio.isOpen() || !QFileInfo(file).isFile())
            return result(false);
        // QFile::encodeName converts the path into the file system's 8-bit encoding.
        Mix_Music* music = Mix_LoadMUS(QFile::encodeName(file).constData());
        if (!music)
            return result(false);
        // The old music is closed only after the new one has loaded, so a failed open leaves the
        // old alias in use.
        closeMusic();
        m_music = music;
        m_alias = alias;
        return result(true);
    }

    const QString alias = words[1];
    // Every other verb acts only on the current alias.
    if (!m_music || alias.compare(m_alias, Qt::CaseInsensitive) != 0)
        return result(false, verb == QLatin1String("status") ? QStringLiteral("not ready") : QString());
    const bool notify = words.last().toLower() == QLatin1String("notify");

    if (verb == QLatin1String("play")) {
        // Playing again while already playing does not restart the music; it only updates the
        // notify request.
        if (m_playing) {
            m_notify = notify;
            return result(true);
        }
        if (Mix_PlayMusic(m_music, 0) != 0)
            return result(false);
        m_playing = true;
        m_notify = notify;
        return result(true);
    }
    if (verb == QLatin1String("stop")) {
        const bool wasPlaying = m_playing;
        // The flags are cleared before halting, so the hook's queued notice finds m_playing false
        // and is dropped. The notice is sent instead by a queued call that holds a copy of the
        // alias.
        m_playing = false;
        m_notify = false;
        Mix_HaltMusic();
        if (wasPlaying && notify)
            QMetaObject::invokeMethod(
                this, [this, a = m_alias] { emit notified(a); }, Qt::QueuedConnection);
        return result(true);
    }
    if (verb == QLatin1String("status")) {
        // Both the flag and the mixer must agree. After the music has ended naturally, but before
        // the queued notice arrives, the answer is already "stopped".
        return result(true, m_playing && Mix_PlayingMusic() ? QStringLiteral("playing")
                                                            : QStringLiteral("stopped"));
    }
    if (verb == QLatin1String("seek")) {
        // Only seeking to the start is supported. The words after the alias are ignored, and the
        // next play starts from the beginning.
        Mix_HaltMusic();
        m_playing = false;
        return result(true);
    }
    if (verb == QLatin1String("close")) {
        closeMusic();
        return result(true);
    }
    return result(false);
}
