// The courseware lessons: the term sources (data/lessons) the build compiles,
// and the compiled lesson files the player reads from DATA/Lesson. The first
// byte picks which; a lesson file that reads is written and read back the same.
#include "materials/LessonCatalogue.h"
#include "materials/LessonScript.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 1) {
        static LessonCatalogue catalogue = [] {
            LessonCatalogue c;
            c.load();
            return c;
        }();
        LessonScript::TermSource term = LessonScript::parse(QString::fromUtf8(bytes));
        if (!catalogue.editions().isEmpty())
            LessonScript::check(term, catalogue.editions().first(), data[0] >> 1 & 7);
        for (const LessonScript::Entry& e : term.lessons)
            (void)LessonScript::pictureSpecs(e.script);
        return 0;
    }
    Lesson::Script script;
    QString why, source;
    if (!LessonScript::read(bytes, &script, &why, &source))
        return 0;
    Lesson::Script again;
    if (!LessonScript::read(LessonScript::write(script, source), &again, &why)) {
        std::abort(); // what was read must be written readably
    }
    return 0;
}
