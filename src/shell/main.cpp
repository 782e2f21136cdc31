// Quorvel: a single-instance program. The login window is the main window; the
// hub is created hidden and loads the session state; the data module follows.

#include "App.h"
#include "HubText.h"
#include "KESCenter.h"
#include "UDMMath.h"
#include "user_Login.h"
#include "controls/Fonts.h"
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

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setQuitOnLastWindowClosed(false); // the program ends when the login or the hub says so
    InstallFontSubstitutions();
    QFont appFont(QStringLiteral("宋体"));
    appFont.setPixelSize(12);
    QApplication::setFont(appFont);

    Services services;
    services.dialogs = std::make_unique<WidgetDialogs>();

    LockFileInstanceGuard guard(QStringLiteral("Quorvel"));
    if (!guard.tryAcquire()) {
        services.dialogs->message(nullptr, Dialogs::Icon::Warning, QStringLiteral("《Quorvel》运行提示"),
                                  QStringLiteral("《Quorvel》已经运行！\r感谢您使用本软件！"));
        return 0;
    }

    Paths paths = Paths::forRunningProgram();
    services.audio = std::make_unique<SdlAudio>();
    services.registry = std::make_unique<FileRegistry>(FileRegistry::defaultFile(), FileRegistry::defaultAutostartFile());
    services.sound = std::make_unique<SdlSound>(*services.audio);
    services.music = std::make_unique<SdlMusicDevice>(*services.audio);
    services.shell = std::make_unique<DesktopShell>();
    services.help = std::make_unique<BrowserHelpViewer>(paths.resolve(QStringLiteral("DATA\\help\\BasicHelp")));
    services.random = std::make_unique<SeededRandom>();
    services.clock = std::make_unique<SystemClock>();
    services.cursors = std::make_unique<Cursors>();
    services.pictures = std::make_unique<PictureLibrary>();
    services.executable = QApplication::applicationFilePath();

    App app(paths, std::move(services));

    auto login = std::make_unique<Tfrm_user_Login>(app);
    login->show();
    login->repaint();
    login->DoubleBuffered = true;
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    auto hub = std::make_unique<TfrmKESCenter>(app);
    app.createDataModule();

    const int code = QApplication::exec();
    hub.reset();
    login.reset();
    guard.release();
    return code;
}
