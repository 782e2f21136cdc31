/*
 * Parses the built-in catalogue sources, one per edition, into CatalogueEdition records and
 * answers lookups on them. load opens the three resource files and passes each text to addSource.
 * addSource builds the whole edition locally and stores it only after every check has passed,
 * replacing any edition with the same code. Heading tests and lesson file names depend only on
 * captions and indices, so every caller derives the same file for the same entry.
 */
#include "LessonCatalogue.h"

#include <QFile>
#include <QRegularExpression>

bool CatalogueEntry::heading() const {
    return LessonCatalogue::isHeading(caption);
}

bool LessonCatalogue::isHeading(const QString& caption) {
    return caption.contains(QStringLiteral("……"));
}

QString LessonCatalogue::lessonFile(const QString& code, int group, int entry) {
    return QStringLiteral("%1%2_%3.less").arg(code).arg(group + 1).arg(entry + 1);
}

QString LessonCatalogue::editionCode(const QString& edition) {
    if (edition == QStringLiteral("人教版"))
        return QStringLiteral("rj");
    if (edition == QStringLiteral("苏教版"))
        return QStringLiteral("sj");
    if (edition == QStringLiteral("北师大版"))
        return QStringLiteral("bsd");
    return {};
}

QStringList LessonCatalogue::groupCaptions(const QString& edition) {
    QStringList out;
    // Only 北师大版 captions carry the 册 suffix, so its group lines must read "一年级上册" while the other
    // editions read "一年级上". Six grades times two halves give the twelve captions, in order.
    const QString suffix = edition == QStringLiteral("北师大版") ? QStringLiteral("册") : QString();
    for (const char* g : {"一", "二", "三", "四", "五", "六"})
        for (const char* half : {"上", "下"})
            out << QString::fromUtf8(g) + QStringLiteral("年级") + QString::fromUtf8(half) + suffix;
    return out;
}

bool LessonCatalogue::load(QString* error) {
    QStringList faults;
    for (const char* code : {"rj", "sj", "bsd"}) {
        const QString name = QStringLiteral(":/lessons/catalogue/%1.txt").arg(QLatin1String(code));
        QFile f(name);
        QString why;
        if (!f.open(QIODevice::ReadOnly))
            faults << name + QStringLiteral(": missing");
        else if (!addSource(QString::fromUtf8(f.readAll()), name, &why))
            faults << why;
    }
    // Faults from every file are joined with newlines. A failing file adds nothing, and editions
    // from the files that did load stay in place.
    if (error)
        *error = faults.join(QLatin1Char('\n'));
    return faults.isEmpty();
}

bool LessonCatalogue::addSource(const QString& text, const QString& sourceName, QString* error) {
    CatalogueEdition ed;
    auto fail = [&](int line, const QString& why) {
        if (error)
            *error = QStringLiteral("%1:%2: %3").arg(sourceName).arg(line).arg(why);
        return false;
    };
    static const QRegularExpression entryLine(QStringLiteral("^(\\d+)\\s+(.+)$"));
    QStringList groups;
    int n = 0;
    int groupLine = 0;
    // n counts every physical line, blank and "//" lines included, so fault messages point at the
    // real source line.
    for (QString raw : text.split(QLatin1Char('\n'))) {
        ++n;
        const QString t = raw.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1String("//")))
            continue;
        // The first meaningful line must be the edition line, and its code must be the one
        // editionCode gives for the name, so "edition 人教版 sj" is refused.
        if (ed.name.isEmpty()) {
            const QStringList w = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.size() != 3 || w[0] != QLatin1String("edition") || editionCode(w[1]).isEmpty() ||
                editionCode(w[1]) != w[2])
                return fail(
                    n, QStringLiteral("the file begins \"edition 人教版 rj\" (or 苏教版 sj, 北师大版 bsd)"));
            ed.name = w[1];
            ed.code = w[2];
            groups = groupCaptions(ed.name);
            continue;
        }
        if (t.startsWith(QLatin1String("group "))) {
            // Opening a new group checks the previous one; the last group is checked after the
            // loop.
            if (!ed.groups.isEmpty() && ed.groups.back().entries.isEmpty())
                return fail(groupLine, QStringLiteral("group without entries"));
            const QString caption = t.mid(6).trimmed();
            // Groups must come in exactly the order of groupCaptions. A thirteenth group fails
            // with "expected group (none)".
            if (ed.groups.size() >= groups.size() || caption != groups[ed.groups.size()])
                return fail(n, QStringLiteral("expected group %1")
                                   .arg(groups.value(ed.groups.size(), QStringLiteral("(none)"))));
            ed.groups.append({caption, {}});
            groupLine = n;
            continue;
        }
        const auto m = entryLine.match(t);
        if (!m.hasMatch())
            return fail(n, QStringLiteral("an entry is \"N caption\" (N counts from 1 in its group)"));
        if (ed.groups.isEmpty())
            return fail(n, QStringLiteral("entry before the first group"));
        CatalogueGroup& g = ed.groups.back();
        // Entry numbers restart at 1 in each group and must run without gaps.
        if (m.captured(1).toInt() != g.entries.size() + 1)
            return fail(
                n,
                QStringLiteral("entry number %1, expected %2").arg(m.captured(1)).arg(g.entries.size() + 1));
        CatalogueEntry e;
        e.line = n;
        QString caption = m.captured(2).trimmed();
        // Only the first " = " splits. The chapters after it are separated by the full-width
        // semicolon, and empty pieces are dropped.
        const qsizetype eq = caption.indexOf(QLatin1String(" = "));
        if (eq >= 0) {
            for (const QString& c : caption.mid(eq + 3).split(QStringLiteral("；"), Qt::SkipEmptyParts))
                e.chapters << c.trimmed();
            caption = caption.left(eq).trimmed();
        }
        e.caption = caption;
        if (!e.heading() && eq >= 0)
            return fail(n, QStringLiteral("only a heading (……) names the chapters it stands for"));
        // The first entry of every group has to be a heading.
        if (g.entries.isEmpty() && !e.heading())
            return fail(n, QStringLiteral("a group begins with a unit heading"));
        // The length is measured after trimming and after the chapter list has been cut off.
        if (caption.isEmpty() || caption.size() > 20)
            return fail(n, QStringLiteral("a caption has 1 … 20 characters"));
        g.entries.append(e);
    }
    if (ed.name.isEmpty())
        return fail(n, QStringLiteral("empty catalogue"));
    // With exactly twelve groups the list is not empty, so back() below is valid.
    if (ed.groups.size() != groups.size())
        return fail(n, QStringLiteral("the catalogue has %1 groups, not 12").arg(ed.groups.size()));
    if (ed.groups.back().entries.isEmpty())
        return fail(groupLine, QStringLiteral("group without entries"));
    // Replacing by code keeps the edition's place in m_editions, so reloading a source does not
    // reorder editions().
    for (CatalogueEdition& have : m_editions) {
        if (have.code == ed.code) {
            have = ed;
            return true;
        }
    }
    m_editions.append(ed);
    return true;
}

// The pointer points into m_editions, and an append made by a later addSource may reallocate that
// list.
const CatalogueEdition* LessonCatalogue::edition(const QString& nameOrCode) const {
    for (const CatalogueEdition& e : m_editions)
        if (e.name == nameOrCode || e.code == nameOrCode)
            return &e;
    return nullptr;
}
