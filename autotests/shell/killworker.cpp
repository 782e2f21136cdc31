// Writes settings and test results the way the program does, without end, and
// prints the number of each write pair once both are committed. The kill test
// kills it at random moments.
#include "platform/Registry.h"
#include "practice/Marking.h"
#include "shell/Database.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    FileRegistry reg(QString::fromLocal8Bit(argv[1]),
                     QString::fromLocal8Bit(argv[1]) + QStringLiteral(".desktop"));
    Connection user(QStringLiteral("killworker"));
    if (!user.open(QString::fromLocal8Bit(argv[2]), {QStringLiteral("Unitceshi")}))
        return 3;
    Dataset q(&user);
    for (int i = 0;; ++i) {
        const QString key = prefix + QString::number(i);
        if (!reg.writeString(key, QStringLiteral("值%1").arg(i)))
            return 4;
        if (!Marking::storeUnit(q, key, QStringLiteral("2024-05-01"), i % 7, i % 101,
                                QStringLiteral("1分2秒"), nullptr))
            return 5;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
