/*
 * Builds a per-edition tree of term, chapter and section nodes from line-based text sources, and
 * answers lookups on it. load reads three built-in resource files and passes each to addSource.
 * addSource checks a whole file into a local root and, only if every check passes, adds or
 * replaces that root in m_roots, which it keeps in editions() order. The lookup methods find an
 * edition root by its caption and index down with range checks, giving empty or null rather than
 * failing. keys turns 0-based positions into 1-based question-bank keys.
 */
#include "CurriculumTree.h"

#include <QFile>

#include <algorithm>

// The position in this list is the term index used everywhere else: addSource requires every
// source to list its terms in exactly this order.
const QStringList& CurriculumTree::termCaptions() {
    static const QStringList terms{
        QStringLiteral("一年级上"), QStringLiteral("一年级下"), QStringLiteral("二年级上"),
        QStringLiteral("二年级下"), QStringLiteral("三年级上"), QStringLiteral("三年级下"),
        QStringLiteral("四年级上"), QStringLiteral("四年级下"), QStringLiteral("五年级上"),
        QStringLiteral("五年级下"), QStringLiteral("六年级上"), QStringLiteral("六年级下")};
    return terms;
}

// These are both the only edition names addSource accepts and the order m_roots is sorted into; a
// root's caption is one of these plus a two-character suffix.
const QStringList& CurriculumTree::editions() {
    static const QStringList e{QStringLiteral("北师大版"), QStringLiteral("人教版"),
                               QStringLiteral("苏教版")};
    return e;
}

bool CurriculumTree::load(QString* error) {
    // A broken source costs only its own edition: the others still load.
    static const char* const files[] = {":/curriculum/bsd.txt", ":/curriculum/pep.txt",
                                        ":/curriculum/sj.txt"};
    // Ends false if any source failed, while the loop still tries every later file.
    bool ok = true;
    if (error)
        error->clear();
    for (const char* name : files) {
        QString why;
        QFile f(QString::fromLatin1(name));
        // A resource that will not open and one that fails to parse both fall through to record
        // `why`; only a successful addSource skips ahead with continue.
        if (!f.open(QIODevice::ReadOnly))
            why = QStringLiteral("missing ") + QString::fromLatin1(name);
        else if (addSource(QString::fromUtf8(f.readAll()), QString::fromLatin1(name), &why))
            continue;
        if (error)
            *error += (ok ? QString() : QStringLiteral("\n")) + why;
        ok = false;
    }
    return ok;
}

namespace {

// Reads space-separated key=value extras into node, e.g. "tag=3 image=5" sets tag 3 and imageIndex
// 5, and stops at the first bad part with why set; a repeated key keeps its last value.
bool parseExtras(const QString& text, CurriculumNode& node, QString& why) {
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        bool ok = false;
        // A part with no '=' or one starting with '=' leaves ok false and is rejected, as is a
        // value that is not an integer, such as "tag=x".
        const int v = eq > 0 ? part.mid(eq + 1).toInt(&ok) : 0;
        const QString key = part.left(eq);
        if (!ok ||
            (key != QLatin1String("tag") && key != QLatin1String("image") && key != QLatin1String("help"))) {
            why = QStringLiteral("bad extra \"%1\" (tag=, image=, help=)").arg(part);
            return false;
        }
        if (key == QLatin1String("tag"))
            node.tag = v;
        else if (key == QLatin1String("image"))
            node.imageIndex = v;
        else
            node.helpContext = v;
    }
    return true;
}

} // namespace

// Checks the whole source into the local root before touching m_roots, so any failure returns
// false with the tree unchanged and error set to "source:line: message".
bool CurriculumTree::addSource(const QString& text, const QString& sourceName, QString* error) {
    CurriculumNode root;
    QString edition;
    int lineNo = 0;
    // Where the current term and chapter began, so that an empty one is reported
    // at its own line rather than where the next one starts.
    int termLine = 0;
    int chapterLine = 0;
    // fail reports the current line; failAt takes an earlier one, for checks that fire only when a
    // term or chapter is closed.
    auto failAt = [&](int line, const QString& why) {
        if (error)
            *error = QStringLiteral("%1:%2: %3").arg(sourceName).arg(line).arg(why);
        return false;
    };
    auto fail = [&](const QString& why) { return failAt(lineNo, why); };
    // An empty chapter is found when the next chapter, the next term or the end of the file closes
    // it; chapterLine 0 means the current term has no chapter open.
    auto closeChapter = [&]() {
        if (chapterLine > 0 && root.children.last().children.last().children.isEmpty())
            return failAt(chapterLine, QStringLiteral("chapter %1 of %2 has no section")
                                           .arg(root.children.last().children.last().caption,
                                                root.children.last().caption));
        return true;
    };
    // A term closes its last chapter first, so an empty chapter is reported before an empty term.
    auto closeTerm = [&]() {
        if (!closeChapter())
            return false;
        if (termLine > 0 && root.children.last().children.isEmpty())
            return failAt(termLine,
                          QStringLiteral("term %1 has no chapter").arg(root.children.last().caption));
        return true;
    };

    QString body = text;
    // A leading byte order mark would otherwise stick to the first keyword and make it unknown.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    for (const QString& raw : body.split(QLatin1Char('\n'))) {
        ++lineNo;
        // Blank lines and // comments are skipped but still counted, so reported line numbers
        // match the file.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")))
            continue;
        qsizetype sp = 0;
        // The keyword runs up to the first whitespace; the trimmed remainder is the payload.
        while (sp < line.size() && !line[sp].isSpace())
            ++sp;
        const QString keyword = line.left(sp);
        const QString rest = line.mid(sp).trimmed();
        if (keyword == QLatin1String("edition")) {
            if (!edition.isEmpty())
                return fail(QStringLiteral("second \"edition\" line"));
            if (!editions().contains(rest))
                return fail(QStringLiteral("unknown edition \"%1\"").arg(rest));
            edition = rest;
            // The root caption is the edition name plus the two characters that the sort below
            // chops off again.
            root.caption = rest + QStringLiteral("题库");
            continue;
        }
        if (keyword != QLatin1String("term") && keyword != QLatin1String("chapter") &&
            keyword != QLatin1String("section") && keyword != QLatin1String("hint"))
            return fail(QStringLiteral("unknown keyword \"%1\"").arg(keyword));
        // Every other keyword requires the edition line to come first, so a well-formed term
        // before it is still rejected.
        if (edition.isEmpty())
            return fail(QStringLiteral("the file must start with \"edition\""));
        if (keyword == QLatin1String("hint")) {
            // Free text: a hint may contain anything, '|' included.
            if (rest.isEmpty())
                return fail(QStringLiteral("empty hint"));
            // A hint attaches to the newest section, and only while the current chapter already
            // has one: straight after a new term or chapter it is an error.
            if (root.children.isEmpty() || root.children.last().children.isEmpty() ||
                root.children.last().children.last().children.isEmpty())
                return fail(QStringLiteral("hint before the first section"));
            CurriculumNode& s = root.children.last().children.last().children.last();
            if (!s.hint.isEmpty())
                return fail(QStringLiteral("second hint for one section"));
            s.hint = rest;
            continue;
        }
        // The payload is caption|extras with at most one '|', e.g. "Shapes | tag=2" gives caption
        // "Shapes" and tag 2; extras are parsed before the keyword is looked at, so a bad extra
        // fails on a term too.
        const QStringList fields = rest.split(QLatin1Char('|'));
        CurriculumNode node;
        node.caption = fields.value(0).trimmed();
        if (node.caption.isEmpty())
            return fail(QStringLiteral("empty caption"));
        if (fields.size() > 2)
            return fail(QStringLiteral("more than one '|'"));
        QString why;
        if (fields.size() == 2 && !parseExtras(fields[1], node, why))
            return fail(why);
        if (keyword == QLatin1String("term")) {
            // A term's extras are fixed by its position; written ones would be lost.
            if (fields.size() == 2)
                return fail(QStringLiteral("a term takes no extras"));
            // The new term's index is the number of terms so far, so the fifth term line (t = 4)
            // must carry termCaptions()[4].
            const int t = int(root.children.size());
            if (t >= termCaptions().size())
                return fail(QStringLiteral("more than %1 terms").arg(termCaptions().size()));
            if (node.caption != termCaptions()[t])
                return fail(QStringLiteral("expected term \"%1\"").arg(termCaptions()[t]));
            // The previous term is closed before the new node is pushed, because the close checks
            // read root.children.last().
            if (!closeTerm())
                return false;
            // tag is 1-based, so t = 0 gives 1 and t = 11 gives 12; the hint prefix differs
            // between the first six terms and the last six.
            node.tag = t + 1;
            node.hint = (t < 6 ? QStringLiteral("|我的题库──【") : QStringLiteral("|同步辅导──【")) +
                        node.caption + QStringLiteral("】");
            root.children << node;
            termLine = lineNo;
            // Resetting chapterLine stops closeChapter from looking for a chapter in the new,
            // still empty term.
            chapterLine = 0;
        } else if (keyword == QLatin1String("chapter")) {
            if (root.children.isEmpty())
                return fail(QStringLiteral("chapter before the first term"));
            if (!closeChapter())
                return false;
            root.children.last().children << node;
            chapterLine = lineNo;
        } else {
            // A section always goes to the last chapter of the last term.
            if (root.children.isEmpty() || root.children.last().children.isEmpty())
                return fail(QStringLiteral("section before the first chapter"));
            root.children.last().children.last().children << node;
        }
    }
    if (edition.isEmpty())
        return fail(QStringLiteral("no \"edition\" line"));
    // Closes the final term and chapter, which no later line would close.
    if (!closeTerm())
        return false;
    // Every term must be present: a file that stops after eleven terms fails here, reported at its
    // last line.
    if (root.children.size() != termCaptions().size())
        return fail(
            QStringLiteral("%1 terms instead of %2").arg(root.children.size()).arg(termCaptions().size()));
    // Keep the editions in tree order whatever order the sources come in.
    for (CurriculumNode& r : m_roots) {
        // A source for an edition already loaded replaces it in place; its sort position stays the
        // same because the caption is the same.
        if (r.caption == root.caption) {
            r = root;
            return true;
        }
    }
    m_roots << root;
    // Orders roots by the index of their caption, minus its two-character suffix, in editions().
    std::sort(m_roots.begin(), m_roots.end(), [](const CurriculumNode& a, const CurriculumNode& b) {
        return editions().indexOf(a.caption.chopped(2)) < editions().indexOf(b.caption.chopped(2));
    });
    return true;
}

// The pointer points into m_roots, which a later load or addSource can append to or sort, so it
// should not be kept across those calls.
const CurriculumNode* CurriculumTree::edition(const QString& edition) const {
    if (!editions().contains(edition))
        return nullptr;
    const QString caption = edition + QStringLiteral("题库");
    for (const CurriculumNode& r : m_roots)
        if (r.caption == caption)
            return &r;
    return nullptr;
}

QStringList CurriculumTree::chapterCaptions(const QString& ed, int term) const {
    QStringList out;
    const CurriculumNode* e = edition(ed);
    // Edition and range are checked before any indexing, so bad input gives an empty list.
    if (!e || term < 0 || term >= e->children.size())
        return out;
    for (const CurriculumNode& c : e->children[term].children)
        out << c.caption;
    return out;
}

QStringList CurriculumTree::sectionCaptions(const QString& ed, int term, int chapter) const {
    QStringList out;
    const CurriculumNode* e = edition(ed);
    if (!e || term < 0 || term >= e->children.size())
        return out;
    const auto& chapters = e->children[term].children;
    if (chapter < 0 || chapter >= chapters.size())
        return out;
    for (const CurriculumNode& s : chapters[chapter].children)
        out << s.caption;
    return out;
}

// Same checks as sectionCaptions, one level deeper; null for any position out of range.
const CurriculumNode* CurriculumTree::section(const QString& ed, int term, int chapter, int sec) const {
    const CurriculumNode* e = edition(ed);
    if (!e || term < 0 || term >= e->children.size())
        return nullptr;
    const auto& chapters = e->children[term].children;
    if (chapter < 0 || chapter >= chapters.size())
        return nullptr;
    const auto& sections = chapters[chapter].children;
    if (sec < 0 || sec >= sections.size())
        return nullptr;
    return &sections[sec];
}

// Shifts each 0-based position to 1-based, e.g. term 0, chapter 2, section 0 gives {"book1", "3",
// "1"}.
CurriculumTree::Keys CurriculumTree::keys(int term, int chapter, int section) {
    return {QStringLiteral("book%1").arg(term + 1), QString::number(chapter + 1),
            QString::number(section + 1)};
}
