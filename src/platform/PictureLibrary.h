#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// Picture libraries: Qt resource files (.rcc) loaded at run time, each under
// its own name. Picture names compare case-insensitively.
class PictureLibrary {
public:
    ~PictureLibrary();
    bool load(const QString& library, const QString& rccFile);
    bool isLoaded(const QString& library) const;
    QImage picture(const QString& library, const QString& name) const; // null when absent
    QStringList names(const QString& library) const;

private:
    struct Entry {
        QString file;
        QString root;
    };
    QMap<QString, Entry> m_libraries; // lower-case library name
};
