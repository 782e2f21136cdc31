#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The courseware catalogue: per edition twelve groups (grade and semester),
// each an ordered list of entries. An entry whose caption holds "……" is a unit
// heading; every other entry is a lesson with a file of its own. The sources
// are data/lessons/catalogue/*.txt (see data/lessons/README.md), built into
// the program.
struct CatalogueEntry {
    QString caption;
    QStringList chapters; // a heading: the chapters of the curriculum tree it stands for
    int line = 0;
    bool heading() const;
};

struct CatalogueGroup {
    QString caption;
    QList<CatalogueEntry> entries;
};

struct CatalogueEdition {
    QString name; // 人教版
    QString code; // rj
    QList<CatalogueGroup> groups;
};

class LessonCatalogue {
public:
    static bool isHeading(const QString& caption);
    // The lesson file of an entry: edition code + (group + 1) + "_" + (entry + 1)
    // + ".less", group and entry 0-based ("rj1_3.less"). The separator keeps
    // entries apart that would otherwise share a name (group 1 entry 12 and
    // group 11 entry 2).
    static QString lessonFile(const QString& code, int group, int entry);
    // "rj", "sj", "bsd" for the three editions; empty for anything else.
    static QString editionCode(const QString& edition);
    // The group captions of an edition, in order ("一年级上" …, or "一年级上册" …).
    static QStringList groupCaptions(const QString& edition);

    // The three editions built into the program; `error` names every failure.
    bool load(QString* error = nullptr);
    // Parses one edition's source; on a fault nothing changes and `error` gives the line.
    bool addSource(const QString& text, const QString& sourceName, QString* error = nullptr);

    const QList<CatalogueEdition>& editions() const { return m_editions; }
    // By name ("人教版") or code ("rj"); null when unknown.
    const CatalogueEdition* edition(const QString& nameOrCode) const;

private:
    QList<CatalogueEdition> m_editions;
};
