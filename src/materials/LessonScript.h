#pragma once

#include "Lesson.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct CatalogueEdition;

// The lesson sources (one file per edition and term, data/lessons/<code>/NN.txt)
// and the compiled lesson files (.less).
namespace LessonScript {

struct Problem {
    int line = 0;
    QString why;
};

struct Entry {
    int number = 0; // the entry's number in its group, from 1 (position + 1)
    Lesson::Script script;
};

struct TermSource {
    QString edition; // as in the header "lessons 人教版 一年级上"
    QString group;
    int headerLine = 0;
    QList<Entry> lessons;
    QList<Problem> problems;
};

// Reads a term's source. Every fault found is listed with its line; lessons
// that parsed are kept so the rest can still be checked.
TermSource parse(const QString& text);

// Checks a parsed term against the catalogue: the header names the edition and
// the group `group` (0-based), every lesson names a lesson entry by number and
// caption, each entry at most once, and each lesson is whole (at least four
// scenes, a 试一试 with its answer in the last scene, scenes that fit, sums
// that hold).
void check(TermSource& term, const CatalogueEdition& edition, int group);

// A compiled lesson: the script (steps kept as their source lines, parsed
// again when read) and its pictures. `source` and the step lines let a later
// build step report a bad picture where it was written.
QByteArray write(const Lesson::Script& script, const QString& source = {});
// Reads a compiled lesson; false (with the reason) when it is not one.
bool read(const QByteArray& bytes, Lesson::Script* script, QString* why, QString* source = nullptr);

// The pictures a lesson needs: every "pic" spec with its line.
QList<QPair<QString, int>> pictureSpecs(const Lesson::Script& script);
// The things its counting steps draw.
QStringList itemsUsed(const Lesson::Script& script);

} // namespace LessonScript
