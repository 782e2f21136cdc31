// The lesson validator: every lesson the build made is read back and must be a
// whole lesson for its catalogue entry; and per edition and term it is told how
// many lesson entries still have no lesson.

#include "TestFolder.h"
#include "materials/LessonCatalogue.h"
#include "materials/LessonMath.h"
#include "materials/LessonScript.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <ranges>

namespace {

// While lessons are still being written a missing one is counted, not failed.
// Once every entry has its lesson, set this to true so none can go missing again.
constexpr bool kEveryLessonRequired = false;

QString folder() {
    return TestFolder::builtData() + QStringLiteral("/Lesson");
}

} // namespace

class TestLessons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLessonIsWhole();
    void noStrayFiles();

private:
    LessonCatalogue m_catalogue;
};

void TestLessons::initTestCase() {
    QString error;
    QVERIFY2(m_catalogue.load(&error), qPrintable(error));
    QVERIFY(QDir(folder()).exists());
}

void TestLessons::everyLessonIsWhole() {
    QStringList faults;
    int written = 0, missingTotal = 0;
    for (const CatalogueEdition& ed : m_catalogue.editions()) {
        for (int g = 0; g < ed.groups.size(); ++g) {
            const CatalogueGroup& group = ed.groups[g];
            int lessons = 0, missing = 0;
            for (int e = 0; e < group.entries.size(); ++e) {
                const CatalogueEntry& entry = group.entries[e];
                const QString name = LessonCatalogue::lessonFile(ed.code, g, e);
                if (entry.heading())
                    continue;
                ++lessons;
                QFile f(folder() + QLatin1Char('/') + name);
                if (!f.open(QIODevice::ReadOnly)) {
                    ++missing;
                    continue;
                }
                ++written;
                Lesson::Script s;
                QString why;
                const QString where =
                    QStringLiteral("%1 (%2 %3 %4)").arg(name, ed.name, group.caption, entry.caption);
                if (!LessonScript::read(f.readAll(), &s, &why)) {
                    faults << where + QStringLiteral(": ") + why;
                    continue;
                }
                if (s.title != entry.caption)
                    faults << where + QStringLiteral(": titled \"%1\"").arg(s.title);
                if (s.scenes.size() < 4)
                    faults << where + QStringLiteral(": %1 scenes").arg(s.scenes.size());
                bool answered = false;
                if (!s.scenes.isEmpty())
                    for (const Lesson::Step& st : s.scenes.back().steps)
                        answered |=
                            st.kind == Lesson::Kind::Try && !st.text.isEmpty() && !st.answer.isEmpty();
                if (!answered)
                    faults << where + QStringLiteral(": no 试一试 with its answer at the end");
                for (const QString& spec : LessonScript::pictureSpecs(s) | std::views::keys)
                    if (!s.pictures.contains(spec))
                        faults << where + QStringLiteral(": picture \"%1\" was not drawn").arg(spec);
                for (const auto& [line, why2] : Lesson::arithmeticFaults(s))
                    faults << where + QStringLiteral(", line %1: %2").arg(line).arg(why2);
            }
            if (missing)
                qInfo("%s %s: %d of %d lessons still to write", qPrintable(ed.name),
                      qPrintable(group.caption), missing, lessons);
            missingTotal += missing;
        }
    }
    qInfo("%d lessons checked, %d still to write", written, missingTotal);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
    if (kEveryLessonRequired)
        QCOMPARE(missingTotal, 0);
}

// Every file in the folder belongs to a lesson entry: nothing left from an old build.
void TestLessons::noStrayFiles() {
    QSet<QString> known;
    for (const CatalogueEdition& ed : m_catalogue.editions())
        for (int g = 0; g < ed.groups.size(); ++g)
            for (int e = 0; e < ed.groups[g].entries.size(); ++e)
                if (!ed.groups[g].entries[e].heading())
                    known.insert(LessonCatalogue::lessonFile(ed.code, g, e));
    for (const QString& f : QDir(folder()).entryList({QStringLiteral("*.less")}, QDir::Files))
        QVERIFY2(known.contains(f), qPrintable(f));
}

QTEST_APPLESS_MAIN(TestLessons)
#include "tst_lessons.moc"
