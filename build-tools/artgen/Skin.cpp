/*
 * Writes generated pictures to disk. A Skin is tied to one folder, dataDir/skin/formClass, which
 * its constructor creates. button asks the caller's function for one image per state and saves
 * each one as a PNG; a failed save is printed and clears m_ok rather than stopping the run.
 * writeLibrary saves named pictures in one format and writes a .qrc file that lists them.
 */
#include "Skin.h"

#include <QDir>
#include <QSaveFile>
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
    // The tag chooses which files are written. -1 writes name and name1 (rest and hover). -2 adds
    // name2 (pressed), and -3 also adds name3 (selected). -4 numbers rest, hover and pressed from
    // 1. -5 puts selected at name2. -6 writes name1 to name4, ending with disabled. Any other tag
    // writes nothing.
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

bool writeLibrary(const QString& folder, const QString& library,
                  const QList<std::pair<QString, QImage>>& pictures, const char* format) {
    QDir().mkpath(folder);
    const QString ext = QString::fromLatin1(format).toLower();
    QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource>\n");
    bool ok = true;
    for (const auto& [name, image] : pictures) {
        const QString file = name + QLatin1Char('.') + ext;
        // Every picture is listed in the .qrc under its own file name, even when its save failed;
        // a failure only makes the result false.
        if (!image.save(folder + QLatin1Char('/') + file, format, 90)) {
            fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
            ok = false;
        }
        qrc += QStringLiteral("  <file alias=\"%1\">%1</file>\n").arg(file);
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QSaveFile out(folder + QLatin1Char('/') + library + QStringLiteral(".qrc"));
    // If open fails, nothing is written, and commit replaces the .qrc only after a successful
    // write. ok is tested last, so the resource file is still written when some pictures failed.
    ok = out.open(QIODevice::WriteOnly) && out.write(qrc.toUtf8()) >= 0 && out.commit() && ok;
    return ok;
}
