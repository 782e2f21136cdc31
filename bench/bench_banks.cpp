// Question banks: compiling a whole edition (all twelve books), loading a
// section test, and drawing a 50-question comprehensive paper from the largest
// book (归类 <> '0', ORDER BY random() LIMIT 50).
//
//   build/bench/bench_banks
//
// The shipped banks are small while the content is being written, so the
// benchmark also builds a full-size 人教版 from the questions of 一年级上: two
// examples and ten test questions in every section of every term, pictures
// included, and measures on that.
#include "practice/SectionTest.h"
#include "shell/CurriculumTree.h"
#include "shell/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const QString kSource = QStringLiteral(QUORVEL_SOURCE_DIR);
qint64 g_sink = 0; // keeps the work from being optimised away

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Block {
    QString kind;       // 填空, 选择, 判断
    QString difficulty; // "难度2" or ""
    QStringList fields; // the lines after the header
};

// The records of a bank source, split into examples and test questions.
void readPool(const QString& text, QList<Block>* examples, QList<Block>* tests) {
    Block* current = nullptr;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString t = raw.trimmed();
        if (t.startsWith(QLatin1String("question ")) || t.startsWith(QLatin1String("example "))) {
            const QStringList w = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QList<Block>* list = w[0] == QLatin1String("example") ? examples : tests;
            Block b{w.value(1), QString(), {}};
            for (const QString& x : w.mid(2))
                if (x.startsWith(QStringLiteral("难度")))
                    b.difficulty = x;
            list->append(b);
            current = &list->last();
        } else if (t.isEmpty() || t.startsWith(QLatin1String("//")) ||
                   t.startsWith(QLatin1String("section")) || t.startsWith(QLatin1String("bank"))) {
            current = nullptr;
        } else if (current) {
            current->fields << t;
        }
    }
}

// A whole edition: every section of every term gets two examples and ten test
// questions of 10 points, mixing the three kinds.
int writeEdition(const QString& folder, const CurriculumTree& tree, QStringList* files) {
    QList<Block> examples, tests;
    readPool(readText(kSource + QStringLiteral("/data/banks/pep/book01.txt")), &examples, &tests);
    QMap<QString, QList<Block>> byKind;
    for (const Block& b : std::as_const(tests))
        byKind[b.kind] << b;
    const QStringList pattern{QStringLiteral("填空"), QStringLiteral("选择"), QStringLiteral("填空"),
                              QStringLiteral("判断"), QStringLiteral("填空"), QStringLiteral("选择"),
                              QStringLiteral("填空"), QStringLiteral("判断"), QStringLiteral("填空"),
                              QStringLiteral("选择")};
    QMap<QString, int> next;
    int exampleAt = 0, questions = 0;
    const QString edition = QStringLiteral("人教版");
    for (int term = 0; term < 12; ++term) {
        QString out = QStringLiteral("bank %1 %2\n").arg(edition, CurriculumTree::termCaptions()[term]);
        const QStringList chapters = tree.chapterCaptions(edition, term);
        for (int c = 0; c < chapters.size(); ++c) {
            for (int s = 0; s < tree.sectionCaptions(edition, term, c).size(); ++s) {
                out += QStringLiteral("\nsection %1.%2\n").arg(c + 1).arg(s + 1);
                for (int e = 0; e < 2; ++e) {
                    const Block& b = examples[exampleAt++ % examples.size()];
                    out += QStringLiteral("\nexample %1\n%2\n").arg(b.kind, b.fields.join(QLatin1Char('\n')));
                }
                for (const QString& kind : pattern) {
                    const QList<Block>& pool = byKind[kind];
                    const Block& b = pool[next[kind]++ % pool.size()];
                    out += QStringLiteral("\nquestion %1 10 %2\n%3\n")
                               .arg(kind, b.difficulty, b.fields.join(QLatin1Char('\n')));
                    ++questions;
                }
                questions += 2;
            }
        }
        const QString path =
            QStringLiteral("%1/book%2.txt").arg(folder).arg(term + 1, 2, 10, QLatin1Char('0'));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(out.toUtf8()) < 0)
            return -1;
        *files << path;
    }
    return questions;
}

// The best of three runs of the compiler and the picture painter over the
// sources, as the build runs them, in milliseconds.
double compileMilliseconds(const QString& out, const QStringList& sources, QString* error) {
    const QString unpainted = out + QStringLiteral(".unpainted");
    const auto run = [&](const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            *error = QString::fromUtf8(p.readAllStandardError()).left(2000);
        return p.exitCode() == 0;
    };
    double best = 1e18;
    for (int i = 0; i < 3; ++i) {
        QFile::remove(out);
        QElapsedTimer t;
        t.start();
        if (!run(QStringLiteral(QUORVEL_DATAC),
                 QStringList{QStringLiteral("bank"), QStringLiteral("--unpainted"), unpainted,
                             kSource + QStringLiteral("/data/schema/bank.sql"),
                             kSource + QStringLiteral("/data/curriculum/pep.txt")} +
                     sources) ||
            !run(QStringLiteral(QUORVEL_PICGEN), {unpainted, out}))
            return -1;
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

QString largestBook(Connection& c, int* rows) {
    QString best;
    *rows = -1;
    for (int i = 1; i <= 12; ++i) {
        const QString table = QStringLiteral("book%1").arg(i);
        QSqlQuery q(c.db());
        if (q.exec(QStringLiteral("select count(*) from %1").arg(table)) && q.next() &&
            q.value(0).toInt() > *rows) {
            *rows = q.value(0).toInt();
            best = table;
        }
    }
    return best;
}

// Loading every section of a book in turn, as the chooser does: milliseconds per section.
double sectionMilliseconds(Connection& c, const QString& book) {
    QSqlQuery keys(c.db());
    QList<QPair<QString, QString>> sections;
    if (keys.exec(QStringLiteral("select distinct 第几章, 第几节 from %1").arg(book)))
        while (keys.next())
            sections.append({keys.value(0).toString(), keys.value(1).toString()});
    Dataset q(&c);
    const int rounds = 20;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < rounds; ++r)
        for (const auto& [chapter, section] : sections) {
            SectionTest::openSection(q, book, chapter, section);
            g_sink += q.recordCount() + q.blob(QStringLiteral("题目用图")).size();
        }
    return double(t.nsecsElapsed()) / 1e6 / (rounds * qMax(1, int(sections.size())));
}

// A comprehensive paper: fifty random test questions of the book, milliseconds per draw.
double paperMilliseconds(Connection& c, const QString& book) {
    Dataset q(&c);
    const int draws = 100;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < draws; ++i) {
        q.open(book, QStringLiteral("归类 <> '0'"), {}, QStringLiteral("random()"), 50);
        g_sink += q.recordCount();
    }
    return double(t.nsecsElapsed()) / 1e6 / draws;
}

void measure(const QString& label, const QString& file) {
    Connection c(QStringLiteral("bench-") + label);
    if (!c.open(file)) {
        printf("%s: cannot open %s\n", qPrintable(label), qPrintable(file));
        return;
    }
    int rows = 0;
    const QString book = largestBook(c, &rows);
    printf("%s, largest book %s (%d rows):\n", qPrintable(label), qPrintable(book), rows);
    printf("  load a section test        %8.3f ms\n", sectionMilliseconds(c, book));
    printf("  draw a 50-question paper   %8.3f ms\n", paperMilliseconds(c, book));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    CurriculumTree tree;
    QString error;
    if (!tree.load(&error)) {
        printf("curriculum: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir dir;
    QStringList shipped;
    for (const QString& f :
         QDir(kSource + QStringLiteral("/data/banks/pep")).entryList({QStringLiteral("book*.txt")}))
        shipped << kSource + QStringLiteral("/data/banks/pep/") + f;
    const double small = compileMilliseconds(dir.filePath(QStringLiteral("shipped.mth")), shipped, &error);
    if (small < 0) {
        printf("compiling the shipped 人教版 failed:\n%s\n", qPrintable(error));
        return 1;
    }
    printf("compile the shipped 人教版 (%d books)   %8.1f ms\n", int(shipped.size()), small);

    QStringList full;
    const int questions = writeEdition(dir.path(), tree, &full);
    if (questions < 0)
        return 1;
    const double big = compileMilliseconds(dir.filePath(QStringLiteral("full.mth")), full, &error);
    if (big < 0) {
        printf("compiling the full-size edition failed:\n%s\n", qPrintable(error));
        return 1;
    }
    printf("compile a full-size 人教版 (12 books, %d questions and examples)   %8.1f ms\n", questions, big);

    measure(QStringLiteral("shipped 人教版"), dir.filePath(QStringLiteral("shipped.mth")));
    measure(QStringLiteral("full-size 人教版"), dir.filePath(QStringLiteral("full.mth")));
    return g_sink == 42 ? 2 : 0;
}
