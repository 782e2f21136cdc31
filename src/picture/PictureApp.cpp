/*
 * Builds the album's real back ends and keeps them in PictureApp, whose accessors dereference the
 * stored pointers, so each service must be set before its accessor is used.
 */
#include "PictureApp.h"

#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Sound.h"

#include <QGuiApplication>
#include <QScreen>

PictureServices::PictureServices() = default;
PictureServices::PictureServices(PictureServices&&) noexcept = default;
PictureServices& PictureServices::operator=(PictureServices&&) noexcept = default;
// Resetting by hand fixes this order whatever the member order is: the music device is built on
// the audio object.
PictureServices::~PictureServices() {
    // The music goes before the device it plays on.
    music.reset();
    audio.reset();
}

PictureApp::PictureApp(Paths paths, PictureServices services)
    : m_paths(std::move(paths)), m_services(std::move(services)) {}

PictureApp::~PictureApp() = default;

PictureServices PictureApp::realServices(const Paths& paths) {
    PictureServices s;
    s.audio = std::make_unique<SdlAudio>();
    s.registry =
        std::make_unique<FileRegistry>(FileRegistry::defaultFile(), FileRegistry::defaultAutostartFile());
    s.music = std::make_unique<SdlMusicDevice>(*s.audio);
    s.dialogs = std::make_unique<WidgetDialogs>();
    s.help = std::make_unique<BrowserHelpViewer>(paths.resolve(QStringLiteral("DATA\\help\\BasicHelp")));
    s.random = std::make_unique<SeededRandom>();
    // The largest screen, in device pixels: full screen shows pictures there.
    for (const QScreen* screen : QGuiApplication::screens())
        s.screen = s.screen.expandedTo(screen->geometry().size() * screen->devicePixelRatio());
    // expandedTo widens each side on its own, so screens of 1920×1080 and 1080×1920 give
    // 1920×1920; with no screen the size stays empty.
    return s;
}
