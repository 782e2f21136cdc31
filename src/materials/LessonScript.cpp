/*
 * Converts lessons between a plain-text source and a stored CBOR form. parse reads a text of many
 * lessons into a TermSource, recording each problem with its line and going on; check then adds
 * the rules that need the catalogue group, scene and step counts, layout and arithmetic, and sorts
 * the problems by line. write stores one Script with each step kept as the text line parseStep
 * reads, so read re-parses the steps instead of storing their fields. pictureSpecs and itemsUsed
 * list the pictures and item names a script draws.
 */
#include "LessonScript.h"

#include "LessonCatalogue.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QRegularExpression>
#include <QSet>

namespace LessonScript {

using namespace Lesson;

namespace {

// Every stored lesson carries this magic and version; read refuses any file whose values differ.
const QString kMagic = QStringLiteral("quorvel-lesson");
constexpr int kVersion = 1;

// The step line as it is stored: what the parser needs to read it again.
QString storedLine(const Step& s) {
    // A step named add with args "x 3", beside and timed at 1500 ms, is stored as "& add x 3
    // @1.5".
    QString line = (s.beside ? QStringLiteral("& ") : QString()) + s.name;
    if (!s.args.isEmpty())
        line += QLatin1Char(' ') + s.args;
    if (s.timed)
        line += QStringLiteral(" @%1").arg(s.duration / 1000.0);
    return line;
}

} // namespace

// Lines are numbered from 1; every problem except a bad header is recorded and parsing goes on.
TermSource parse(const QString& text) {
    TermSource t;
    auto problem = [&](int line, const QString& why) { t.problems.append({line, why}); };
    Entry* lesson = nullptr;
    Scene* scene = nullptr;
    bool skipping = false; // inside a lesson whose header was bad: its lines are not checked again
    int n = 0;
    for (QString raw : text.split(QLatin1Char('\n'))) {
        ++n;
        // A trailing carriage return is dropped so files with Windows line ends read the same.
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")))
            continue;
        // The first word ends at any whitespace or at the ideographic space U+3000.
        const QString word = line.section(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")), 0, 0);
        const QString rest = line.mid(word.size()).trimmed();
        // The first line that is neither blank nor a comment must be the header; if it is wrong,
        // nothing after it is read.
        if (t.headerLine == 0) {
            // The header takes exactly two words after "lessons", split on plain spaces only.
            const QStringList w = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (word != QLatin1String("lessons") || w.size() != 2) {
                problem(
                    n,
                    QStringLiteral(
                        "the file begins \"lessons <edition> <group>\", e.g. \"lessons 人教版 一年级上\""));
                return t;
            }
            t.edition = w[0];
            t.group = w[1];
            t.headerLine = n;
            continue;
        }
        if (word == QLatin1String("lesson")) {
            // "lesson 7 caption text" gives number 7 and title "caption text"; the number must be
            // digits followed by a caption.
            static const QRegularExpression head(QStringLiteral("^(\\d+)\\s+(.+)$"));
            const auto m = head.match(rest);
            // The scene pointer is cleared before appending a lesson, since that append can move
            // earlier lessons and their scenes.
            scene = nullptr;
            if (!m.hasMatch()) {
                problem(n, QStringLiteral("a lesson begins \"lesson N caption\" (N as in the catalogue)"));
                lesson = nullptr;
                // Until the next "lesson" line, lines are skipped so one bad header does not bring
                // a problem for every line under it.
                skipping = true;
                continue;
            }
            t.lessons.append(Entry{m.captured(1).toInt(), {}});
            lesson = &t.lessons.back();
            lesson->script.title = m.captured(2).trimmed();
            lesson->script.line = n;
            skipping = false;
            continue;
        }
        if (skipping)
            continue;
        if (!lesson) {
            problem(n, QStringLiteral("\"%1\" outside a lesson").arg(word));
            continue;
        }
        if (word == QLatin1String("scene")) {
            // A caption of the wrong length is reported but its scene is still added, so its steps
            // attach to it and are checked.
            if (rest.isEmpty() || rest.size() > 18)
                problem(n, QStringLiteral("a scene caption has 1 … 18 characters"));
            lesson->script.scenes.append(Scene{rest, {}, n});
            scene = &lesson->script.scenes.back();
            continue;
        }
        if (!scene) {
            problem(n, QStringLiteral("a step before the lesson's first scene"));
            continue;
        }
        QString why;
        auto step = parseStep(line, &why);
        if (!step) {
            problem(n, why);
            continue;
        }
        step->line = n;
        scene->steps.append(*step);
    }
    // An empty or comment-only text never reaches a header; the problem is put on the last line
    // counted.
    if (t.headerLine == 0)
        problem(n, QStringLiteral("empty file: it begins \"lessons <edition> <group>\""));
    return t;
}

// group is zero-based; messages show it counted from 1.
void check(TermSource& t, const CatalogueEdition& edition, int group) {
    auto problem = [&](int line, const QString& why) { t.problems.append({line, why}); };
    // Without a catalogue group nothing else can be checked, so this is the only problem reported.
    if (group < 0 || group >= edition.groups.size())
        return problem(t.headerLine, QStringLiteral("no group %1 in the catalogue").arg(group + 1));
    const CatalogueGroup& g = edition.groups[group];
    if (t.edition != edition.name || t.group != g.caption)
        problem(t.headerLine,
                QStringLiteral("this file holds \"lessons %1 %2\"").arg(edition.name, g.caption));
    QSet<int> seen;
    for (const Entry& e : std::as_const(t.lessons)) {
        const Script& s = e.script;
        // The lesson number is a 1-based index into the group's entries.
        if (e.number < 1 || e.number > g.entries.size()) {
            problem(s.line,
                    QStringLiteral("%1 %2 has no entry %3").arg(edition.name, g.caption).arg(e.number));
            continue;
        }
        const CatalogueEntry& entry = g.entries[e.number - 1];
        if (entry.heading()) {
            problem(s.line, QStringLiteral("entry %1 is the heading %2, which has no lesson")
                                .arg(e.number)
                                .arg(entry.caption));
            continue;
        }
        if (s.title != entry.caption)
            problem(
                s.line,
                QStringLiteral("entry %1 is \"%2\", not \"%3\"").arg(e.number).arg(entry.caption, s.title));
        // A second lesson for the same entry is reported at the later lesson.
        if (seen.contains(e.number))
            problem(s.line, QStringLiteral("entry %1 has a lesson already").arg(e.number));
        seen.insert(e.number);
        if (s.scenes.size() < 4 || s.scenes.size() > 10)
            problem(s.line, QStringLiteral("a lesson has 4 … 10 scenes, this one %1").arg(s.scenes.size()));
        for (const Scene& sc : s.scenes) {
            // Only steps whose visual() is true count towards the 1 … 8 a scene shows.
            int visual = 0;
            for (const Step& st : sc.steps)
                visual += st.visual();
            if (visual < 1 || visual > 8)
                problem(sc.line, QStringLiteral("a scene shows 1 … 8 steps, this one %1").arg(visual));
            for (int i = 0; i < sc.steps.size(); ++i) {
                const Step& st = sc.steps[i];
                // Comparing addresses tells whether this scene is the lesson's last.
                if (st.kind == Kind::Try && &sc != &s.scenes.back())
                    problem(st.line, QStringLiteral("try belongs to the lesson's last scene"));
                // A beside step needs a visual step right before it in the same scene.
                if (st.beside && (i == 0 || !sc.steps[i - 1].visual()))
                    problem(st.line, QStringLiteral("& puts a step beside the one before it; there is none"));
            }
            const Layout l = layout(sc);
            // A layout scale of 0.65 is reported as "shrunk to 65%".
            if (l.scale < 0.72)
                problem(sc.line, QStringLiteral("the scene is too full (it would be shrunk to %1%); split it")
                                     .arg(int(l.scale * 100)));
        }
        if (!s.scenes.isEmpty()) {
            // The last scene must hold at least one try step with a non-empty answer.
            bool tried = false;
            for (const Step& st : s.scenes.back().steps)
                tried |= st.kind == Kind::Try && !st.answer.isEmpty();
            if (!tried)
                problem(s.scenes.back().line,
                        QStringLiteral("the last scene asks a question: try QUESTION | ANSWER"));
        }
        for (const auto& [line, why] : arithmeticFaults(s))
            problem(line, why);
    }
    // Problems end up ordered by line; those sharing a line may come in any order.
    std::sort(t.problems.begin(), t.problems.end(),
              [](const Problem& a, const Problem& b) { return a.line < b.line; });
}

QByteArray write(const Script& script, const QString& source) {
    QCborMap root;
    root.insert(QStringLiteral("magic"), kMagic);
    root.insert(QStringLiteral("version"), kVersion);
    root.insert(QStringLiteral("title"), script.title);
    root.insert(QStringLiteral("source"), source);
    root.insert(QStringLiteral("line"), script.line);
    QCborArray scenes;
    for (const Scene& sc : script.scenes) {
        QCborMap m;
        m.insert(QStringLiteral("caption"), sc.caption);
        m.insert(QStringLiteral("line"), sc.line);
        // Steps and their source lines go into two parallel arrays of equal length.
        QCborArray steps, lines;
        for (const Step& st : sc.steps) {
            steps.append(storedLine(st));
            lines.append(st.line);
        }
        m.insert(QStringLiteral("steps"), steps);
        m.insert(QStringLiteral("lines"), lines);
        scenes.append(m);
    }
    root.insert(QStringLiteral("scenes"), scenes);
    QCborMap pictures, sizes;
    for (auto it = script.pictures.cbegin(); it != script.pictures.cend(); ++it)
        pictures.insert(it.key(), it.value());
    for (auto it = script.pictureSizes.cbegin(); it != script.pictureSizes.cend(); ++it)
        sizes.insert(it.key(), QCborArray{it.value().width(), it.value().height()});
    root.insert(QStringLiteral("pictures"), pictures);
    root.insert(QStringLiteral("sizes"), sizes);
    return root.toCborValue().toCbor();
}

bool read(const QByteArray& bytes, Script* script, QString* why, QString* source) {
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    const QCborMap root = value.toMap();
    // Bytes that are not CBOR give an empty map, so they fail the magic test and get the same
    // message.
    if (error.error != QCborError::NoError || root.value(QStringLiteral("magic")).toString() != kMagic) {
        *why = QStringLiteral("not a lesson file");
        return false;
    }
    if (root.value(QStringLiteral("version")).toInteger() != kVersion) {
        *why = QStringLiteral("a lesson file of another version");
        return false;
    }
    Script s;
    s.title = root.value(QStringLiteral("title")).toString();
    s.line = int(root.value(QStringLiteral("line")).toInteger());
    for (const QCborValue& sv : root.value(QStringLiteral("scenes")).toArray()) {
        const QCborMap m = sv.toMap();
        Scene sc{m.value(QStringLiteral("caption")).toString(),
                 {},
                 int(m.value(QStringLiteral("line")).toInteger())};
        const QCborArray steps = m.value(QStringLiteral("steps")).toArray();
        const QCborArray lines = m.value(QStringLiteral("lines")).toArray();
        // A missing line entry reads as 0.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            QString stepWhy;
            auto st = parseStep(steps.at(i).toString(), &stepWhy);
            // The first step that fails to parse fails the whole read, naming its scene.
            if (!st) {
                *why = QStringLiteral("scene \"%1\": %2").arg(sc.caption, stepWhy);
                return false;
            }
            st->line = int(lines.at(i).toInteger());
            sc.steps.append(*st);
        }
        s.scenes.append(sc);
    }
    // A stored lesson must keep a title and at least one scene.
    if (s.title.isEmpty() || s.scenes.isEmpty()) {
        *why = QStringLiteral("a lesson without title or scenes");
        return false;
    }
    const QCborMap pictures = root.value(QStringLiteral("pictures")).toMap();
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it)
        s.pictures.insert(it.key().toString(), it.value().toByteArray());
    const QCborMap sizes = root.value(QStringLiteral("sizes")).toMap();
    for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it) {
        const QCborArray wh = it.value().toArray();
        s.pictureSizes.insert(it.key().toString(), QSizeF(wh.at(0).toDouble(), wh.at(1).toDouble()));
    }
    *script = s;
    if (source)
        *source = root.value(QStringLiteral("source")).toString();
    return true;
}

QList<QPair<QString, int>> pictureSpecs(const Script& script) {
    QList<QPair<QString, int>> out;
    for (const Scene& sc : script.scenes)
        for (const Step& st : sc.steps)
            if (st.kind == Kind::Pic)
                out.append({st.text, st.line});
    return out;
}

QStringList itemsUsed(const Script& script) {
    QStringList out;
    for (const Scene& sc : script.scenes) {
        for (const Step& st : sc.steps) {
            switch (st.kind) {
            case Kind::Count:
                // Count words alternate, so only the even ones are item names: words a, 3, b, 2
                // give a and b.
                for (int i = 0; i < st.words.size(); i += 2)
                    out << st.words[i];
                break;
            case Kind::Compare:
                // Compare names its items in the first and third words.
                out << st.words.value(0) << st.words.value(2);
                break;
            case Kind::Add:
            case Kind::Take:
            case Kind::Share:
            case Kind::Groups:
            case Kind::Array:
                out << st.words.value(0);
                break;
            case Kind::Lineup:
                // Lineup takes every word except the two listed ones.
                for (const QString& w : st.words)
                    if (w != QStringLiteral("左右") && w != QStringLiteral("前后"))
                        out << w;
                break;
            default:
                break;
            }
        }
    }
    // Repeats are removed; each name keeps the place of its first use.
    out.removeDuplicates();
    return out;
}

} // namespace LessonScript
