/*
 * Registers .rcc resource files at run time, each under ":/piclib/<lower-case name>", and reads
 * pictures from them. The map keeps the file and root of each registration so the destructor can
 * unregister exactly what was registered. Each lookup lowers the library name first.
 */
#include "PictureLibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QResource>

PictureLibrary::~PictureLibrary() {
    for (const Entry& e : std::as_const(m_libraries))
        QResource::unregisterResource(e.file, e.root);
}

bool PictureLibrary::load(const QString& library, const QString& rccFile) {
    const QString key = library.toLower();
    // Loading a name twice succeeds and keeps the first file; a different rccFile given later is
    // not registered.
    if (m_libraries.contains(key))
        return true;
    const QString root = QStringLiteral("/piclib/") + key;
    if (!QResource::registerResource(rccFile, root))
        return false;
    m_libraries.insert(key, {rccFile, root});
    return true;
}

bool PictureLibrary::isLoaded(const QString& library) const {
    return m_libraries.contains(library.toLower());
}

QStringList PictureLibrary::names(const QString& library) const {
    const auto it = m_libraries.constFind(library.toLower());
    if (it == m_libraries.cend())
        return {};
    QStringList out;
    QDirIterator di(QLatin1Char(':') + it->root, QDir::Files, QDirIterator::Subdirectories);
    while (di.hasNext())
        out << QDir(QLatin1Char(':') + it->root).relativeFilePath(di.next());
    return out;
}

QImage PictureLibrary::picture(const QString& library, const QString& name) const {
    const auto it = m_libraries.constFind(library.toLower());
    if (it == m_libraries.cend())
        return {};
    const QString base = QLatin1Char(':') + it->root;
    QImage img(base + QLatin1Char('/') + name);
    if (!img.isNull())
        return img;
    // After an exact miss, every name is scanned for a case-insensitive match of the full relative
    // name or of the name without its last extension, so "CAT" finds "cat.png".
    for (const QString& n : names(library)) {
        if (n.compare(name, Qt::CaseInsensitive) == 0 ||
            n.section(QLatin1Char('.'), 0, -2).compare(name, Qt::CaseInsensitive) == 0)
            return QImage(base + QLatin1Char('/') + n);
    }
    return {};
}
