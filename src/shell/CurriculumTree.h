#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The textbook tree: edition → term (grade and semester) → chapter (单元) →
// section (小节). Loaded once, read-only afterwards.
struct CurriculumNode {
    QString caption;
    int tag = 0;
    int imageIndex = -1;
    int helpContext = 0;
    QString hint;
    QList<CurriculumNode> children;
};

class CurriculumTree {
public:
    // The twelve term captions "一年级上" … "六年级下", in tree order.
    static const QStringList& termCaptions();
    // The three editions as the windows name them, in tree order.
    static const QStringList& editions();

    // Loads the three editions built into the program. An edition whose source
    // is broken is left out; the others load, and `error` names every failure, one
    // a line.
    bool load(QString* error = nullptr);
    // Parses one edition's source text (see data/curriculum/README.md) and adds or
    // replaces that edition. On an error nothing changes and `error` names the line.
    bool addSource(const QString& text, const QString& sourceName, QString* error = nullptr);

    const QList<CurriculumNode>& roots() const { return m_roots; }
    // The subtree of an edition ("人教版" → "人教版题库"); null for any other text.
    const CurriculumNode* edition(const QString& edition) const;

    // Captions of the chapters of term `term` (0 … 11) and of the sections of
    // chapter `chapter` (0-based) of that term. Empty for an unknown edition or
    // a position out of range.
    QStringList chapterCaptions(const QString& edition, int term) const;
    QStringList sectionCaptions(const QString& edition, int term, int chapter) const;
    const CurriculumNode* section(const QString& edition, int term, int chapter, int section) const;

    // The question-bank keys of a choice: table "book" + (term + 1), chapter and
    // section as 1-based decimal text.
    struct Keys {
        QString table;
        QString chapter;
        QString section;
        bool operator==(const Keys&) const = default;
    };
    static Keys keys(int term, int chapter, int section);

private:
    QList<CurriculumNode> m_roots;
};
