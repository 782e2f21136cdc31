// Writes N integer values "<prefix><i>" = i to a registry file, one write each;
// run twice at once by the registry test.
#include "platform/Registry.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    FileRegistry reg(QString::fromLocal8Bit(argv[1]),
                     QString::fromLocal8Bit(argv[1]) + QStringLiteral(".desktop"));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int n = QString::fromLocal8Bit(argv[3]).toInt();
    for (int i = 0; i < n; ++i)
        if (!reg.writeInteger(prefix + QString::number(i), i))
            return 1;
    return 0;
}
