#include "Skin.h"

#include <QDir>
#include <cstdio>

Skin::Skin(const QString& dataDir, const QString& formClass)
    : m_folder(dataDir + QStringLiteral("/skin/") + formClass) {
    QDir().mkpath(m_folder);
}

bool Skin::save(const QString& name, const QImage& image) {
    const QString file = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(file, "PNG")) {
        fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
        m_ok = false;
        return false;
    }
    return true;
}

void Skin::button(const QString& name, int tag, const std::function<QImage(ArtStyle::State)>& look) {
    using S = ArtStyle::State;
    switch (tag) {
    case -1:
        save(name, look(S::Rest));
        save(name + QStringLiteral("1"), look(S::Hover));
        break;
    case -2:
    case -3:
        save(name, look(S::Rest));
        save(name + QStringLiteral("1"), look(S::Hover));
        save(name + QStringLiteral("2"), look(S::Pressed));
        if (tag == -3)
            save(name + QStringLiteral("3"), look(S::Selected));
        break;
    case -4:
        save(name + QStringLiteral("1"), look(S::Rest));
        save(name + QStringLiteral("2"), look(S::Hover));
        save(name + QStringLiteral("3"), look(S::Pressed));
        break;
    case -5:
        save(name, look(S::Rest));
        save(name + QStringLiteral("1"), look(S::Hover));
        save(name + QStringLiteral("2"), look(S::Selected));
        break;
    case -6:
        save(name + QStringLiteral("1"), look(S::Rest));
        save(name + QStringLiteral("2"), look(S::Hover));
        save(name + QStringLiteral("3"), look(S::Pressed));
        save(name + QStringLiteral("4"), look(S::Disabled));
        break;
    }
}
