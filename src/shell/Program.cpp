/*
 * Starts the program: it checks that no other instance runs, builds the real platform services,
 * and creates the app, the login window and the hub in a fixed order. Running owns all three; its
 * destructor tears the windows down before the app they refer to.
 */
#include "Program.h"

#include "KESCenter.h"
#include "UDMMath.h"
#include "controls/Fonts.h"
#include "controls/ReportPreview.h"
#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/InstanceGuard.h"
#include "platform/PictureLibrary.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "user_Login.h"

#include <QApplication>

namespace Program {

// Defaulted here, where the window types are complete, so the unique pointers can destroy them.
Running::Running() = default;
Running::Running(Running&&) noexcept = default;
Running::~Running() {
    // Windows first: they hold references into the App.
    hub.reset();
    login.reset();
    app.reset();
}

// On failure the warning box has no parent window, since none exists yet.
bool ensureSingleInstance(InstanceGuard& guard, Dialogs& dialogs) {
    if (guard.tryAcquire())
        return true;
    dialogs.message(nullptr, Dialogs::Icon::Warning, QStringLiteral("《Quorvel》运行提示"),
                    QStringLiteral("《Quorvel》已经运行！\r感谢您使用本软件！"));
    return false;
}

Services realServices(const Paths& paths) {
    Services s;
    // The audio back end is made first because the sound and music devices are built on it.
    s.audio = std::make_unique<SdlAudio>();
    s.registry =
        std::make_unique<FileRegistry>(FileRegistry::defaultFile(), FileRegistry::defaultAutostartFile());
    s.sound = std::make_unique<SdlSound>(*s.audio);
    s.music = std::make_unique<SdlMusicDevice>(*s.audio);
    s.shell = std::make_unique<DesktopShell>();
    s.dialogs = std::make_unique<WidgetDialogs>();
    s.help = std::make_unique<BrowserHelpViewer>(paths.resolve(QStringLiteral("DATA\\help\\BasicHelp")));
    s.random = std::make_unique<SeededRandom>();
    s.clock = std::make_unique<SystemClock>();
    s.cursors = std::make_unique<Cursors>();
    s.pictures = std::make_unique<PictureLibrary>();
    s.executable = QApplication::applicationFilePath();
    return s;
}

Running start(Paths paths, Services services) {
    Running r;
    // Paths and services are moved into the app, which owns them from here on.
    r.app = std::make_unique<App>(std::move(paths), std::move(services));
    r.app->setReports(ReportPreview::makeViewer(*r.app));
    r.login = std::make_unique<Tfrm_user_Login>(*r.app);
    // The login is shown and painted at once, before the hub is built and the session state is
    // loaded.
    r.login->show();
    r.login->repaint();
    r.login->DoubleBuffered = true;
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    // The hub is created hidden; it is shown later from the login.
    r.hub = std::make_unique<TfrmKESCenter>(*r.app);
    // The data module comes last, after both windows exist.
    r.app->createDataModule();
    return r;
}

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // The program ends when the login window or the hub says so, not when the
    // last visible window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    // Font substitutions are installed before the application font is set, so the default font can
    // be resolved through them.
    InstallFontSubstitutions();
    QFont appFont(QStringLiteral("宋体"));
    appFont.setPixelSize(12);
    QApplication::setFont(appFont);
}

} // namespace Program
