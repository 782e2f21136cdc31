// Picture: the family photo album, a program of its own beside Quorvel. It
// shares the settings file with Quorvel and ends when its window closes.

#include "PictureApp.h"
#include "Ujtxc.h"
#include "controls/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Picture"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel－家庭相册"));
    // The help window may stay open; the program still ends with the album.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    QApplication::setFont(PixelFont(QStringLiteral("宋体"), 12));

    const Paths paths = Paths::forRunningProgram();
    QApplication::setWindowIcon(QIcon(paths.resolve(QStringLiteral("DATA\\skin\\Tfrmjtxc\\icon.png"))));
    PictureApp app(paths, PictureApp::realServices(paths));
    Tfrmjtxc form(app);
    QObject::connect(&form, &Tfrmjtxc::closed, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - QPoint(form.width() / 2, form.height() / 2));
    form.show();
    return QApplication::exec();
}
