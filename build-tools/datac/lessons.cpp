// datac lessons <out folder> <catalogue.txt> <term source>
//
// Compiles one term of lessons (data/lessons/<code>/NN.txt, NN = 01 … 12) into
// <out folder>/<code><NN>_<entry>.less, one file per lesson. The lessons are
// checked against the edition's catalogue; any fault stops with file, line and
// reason and writes nothing. Files of the term's entries that no longer have a
// lesson are removed, so a rebuild never plays an old lesson.

#include "materials/LessonCatalogue.h"
#include "materials/LessonScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

// Returns 2 on a wrong argument count, 1 on any read, catalogue, lesson or write fault, and 0 once
// each lesson of the term is written and the sweep below is done.
int compileLessons(const QStringList& args) {
    if (args.size() != 3) {
        fprintf(stderr, "usage: datac lessons <out folder> <catalogue.txt> <term source>\n");
        return 2;
    }
    const QString outDir = args[0];
    auto read = [](const QString& path, QString* text) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        *text = QString::fromUtf8(f.readAll());
        return true;
    };
    QString catalogueText, source;
    if (!read(args[1], &catalogueText)) {
        fprintf(stderr, "datac: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    if (!read(args[2], &source)) {
        fprintf(stderr, "datac: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    LessonCatalogue catalogue;
    QString why;
    if (!catalogue.addSource(catalogueText, args[1], &why)) {
        fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    // Only the catalogue's first edition is used; which of its groups is meant comes from the term
    // source's file name.
    const CatalogueEdition& edition = catalogue.editions().front();
    bool numbered = false;
    // The base name picks the group, counted from zero: "03.txt" gives 3 - 1 = 2, while a name
    // that is not a number, "00.txt", or a number past the edition's groups is refused.
    const int group = QFileInfo(args[2]).completeBaseName().toInt(&numbered) - 1;
    if (!numbered || group < 0 || group >= edition.groups.size()) {
        fprintf(stderr, "%s: a term's lessons are in 01.txt … 12.txt\n", qPrintable(args[2]));
        return 1;
    }

    LessonScript::TermSource term = LessonScript::parse(source);
    // Parsing and checking finish before the output folder is touched, so a term with any problem
    // leaves every earlier lesson file in place.
    LessonScript::check(term, edition, group);
    if (!term.problems.isEmpty()) {
        for (const LessonScript::Problem& p : std::as_const(term.problems))
            fprintf(stderr, "%s:%d: %s\n", qPrintable(args[2]), p.line, qPrintable(p.why));
        fprintf(stderr, "datac: %lld fault(s) in %s; no lesson of this term was written\n",
                qlonglong(term.problems.size()), qPrintable(args[2]));
        return 1;
    }

    if (!QDir().mkpath(outDir)) {
        fprintf(stderr, "datac: cannot make %s\n", qPrintable(outDir));
        return 1;
    }
    QSet<QString> written;
    for (const LessonScript::Entry& e : std::as_const(term.lessons)) {
        const QString name = LessonCatalogue::lessonFile(edition.code, group, e.number - 1);
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves the previous lesson file whole.
        QSaveFile f(outDir + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(LessonScript::write(e.script, args[2])) < 0 ||
            !f.commit()) {
            fprintf(stderr, "datac: cannot write %s/%s\n", qPrintable(outDir), qPrintable(name));
            return 1;
        }
        // The names written in this run let the sweep below tell a current lesson from one whose
        // entry no longer has a lesson.
        written.insert(name);
    }
    // The pattern matches .less files whose names start with the edition code, the term number
    // counted from one and an underscore.
    const QString prefix = QStringLiteral("%1%2_").arg(edition.code).arg(group + 1);
    for (const QString& old : QDir(outDir).entryList({prefix + QStringLiteral("*.less")}, QDir::Files))
        if (!written.contains(old))
            QFile::remove(outDir + QLatin1Char('/') + old);

    int lessons = 0;
    // Heading entries are not lessons, so only non-heading entries of the group add to the total.
    for (const CatalogueEntry& entry : edition.groups[group].entries)
        lessons += !entry.heading();
    // The summary line adds the count still to write only when this difference is not zero.
    const int missing = lessons - int(written.size());
    printf("%s %s: %lld of %d lessons%s\n", qPrintable(edition.name),
           qPrintable(edition.groups[group].caption), qlonglong(written.size()), lessons,
           missing ? qPrintable(QStringLiteral(", %1 still to write").arg(missing)) : "");
    return 0;
}
