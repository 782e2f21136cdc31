// Quorvel: a single-instance program. The login window is the main window; the
// hub is created hidden and loads the session state; the data module follows.

#include "Program.h"
#include "platform/Dialogs.h"
#include "platform/InstanceGuard.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Program::prepareApplication();

    LockFileInstanceGuard guard(QStringLiteral("Quorvel"));
    {
        WidgetDialogs dialogs;
        if (!Program::ensureSingleInstance(guard, dialogs))
            return 0;
    }
    const Paths paths = Paths::forRunningProgram();
    int code = 0;
    {
        Program::Running running = Program::start(paths, Program::realServices(paths));
        code = QApplication::exec();
    }
    guard.release();
    return code;
}
