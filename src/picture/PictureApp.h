#pragma once

#include "platform/Paths.h"

#include <QSize>
#include <memory>

class Dialogs;
class HelpViewer;
class MusicDevice;
class Random;
class Registry;
class SdlAudio;

// What the album program uses of the system. main() fills it with the real
// back ends; tests fill it with fakes.
struct PictureServices {
    std::unique_ptr<SdlAudio> audio; // owns the device behind the music, when real
    std::unique_ptr<Registry> registry;
    std::unique_ptr<MusicDevice> music;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<HelpViewer> help;
    std::unique_ptr<Random> random;
    QSize screen; // pictures are read no larger than this; empty: full size

    PictureServices();
    PictureServices(PictureServices&&) noexcept;
    PictureServices& operator=(PictureServices&&) noexcept;
    ~PictureServices();
};

class PictureApp {
public:
    PictureApp(Paths paths, PictureServices services);
    ~PictureApp();
    PictureApp(const PictureApp&) = delete;
    PictureApp& operator=(const PictureApp&) = delete;

    const Paths& paths() const { return m_paths; }
    QString path(const QString& relative) const { return m_paths.resolve(relative); }
    Registry& registry() { return *m_services.registry; }
    MusicDevice& music() { return *m_services.music; }
    Dialogs& dialogs() { return *m_services.dialogs; }
    HelpViewer& help() { return *m_services.help; }
    Random& random() { return *m_services.random; }
    QSize screen() const { return m_services.screen; }

    // The real back ends for the running program.
    static PictureServices realServices(const Paths& paths);

private:
    Paths m_paths;
    PictureServices m_services;
};
