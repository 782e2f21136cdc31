// datac: compiles the text sources of data/ into the SQLite files the program
// reads. Bad rows are rejected with file and line; the output is replaced only
// when everything compiled.
//
//   datac bank   [options] <out.mth> <schema.sql> <curriculum.txt> <bank sources...>
//   datac tables [options] <out> <schema.sql> <table sources...>
//   datac lessons <out folder> <catalogue.txt> <term source> (see lessons.cpp)
//
// Pictures are drawn by picgen, which needs a screen library that this tool does
// without. With --unpainted, every picture field ("图", "答案图", "…用图") leaves
// its column empty and its description, with file and line, in the table
// unpainted_pictures; picgen draws them, drops that table and moves the file to
// its place. Without --unpainted a picture field is an error.
//
// The build folder's DATA is also where the program runs from, so a rebuild must
// not lose what the child did: a bank takes over the favourite marks of the bank
// named by --favourites-from, and the user's database (--keep-existing) is only
// written when it does not exist yet.

#include "practice/AnswerRules.h"
#include "shell/CurriculumTree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

struct Failure {
    QString where;
    QString why;
};

struct Row {
    QString table;
    QString where;                      // file:line of the record's first line
    std::map<QString, QVariant> values; // column → value
    QString lastField;
};

// A picture field, drawn later by picgen.
struct Picture {
    qsizetype row; // index into Compiler::rows
    QString column;
    QString spec;
    QString where;
};

QString readFile(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

bool runSchema(QSqlDatabase& db, const QString& schema, const QStringList& tables) {
    QString text = schema;
    QStringList statements;
    // Strip comments, then split at semicolons.
    QStringList lines;
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        const qsizetype c = l.indexOf(QLatin1String("--"));
        lines << (c >= 0 ? l.left(c) : l);
    }
    statements = lines.join(QLatin1Char('\n')).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QSqlQuery q(db);
    for (QString s : statements) {
        s = s.trimmed();
        if (s.isEmpty())
            continue;
        const QStringList targets = s.contains(QLatin1String("{table}")) ? tables : QStringList{QString()};
        for (const QString& t : targets) {
            QString one = s;
            one.replace(QLatin1String("{table}"), t);
            if (!q.exec(one)) {
                fprintf(stderr, "datac: schema: %s\n%s\n", qPrintable(q.lastError().text()), qPrintable(one));
                return false;
            }
        }
    }
    return true;
}

// Field lines "名称：值" (full-width or ASCII colon). "| text" continues the last field on a new line.
bool splitField(const QString& line, QString& key, QString& value) {
    static const QRegularExpression re(QStringLiteral("^([\\p{L}\\p{N}_]+)\\s*[：:]\\s?(.*)$"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return false;
    key = m.captured(1);
    value = m.captured(2);
    return true;
}

class Compiler {
public:
    QList<Failure> failures;
    QList<Row> rows;
    QList<Picture> pictures;
    bool unpainted = false;                               // picture fields allowed, left for picgen
    using SectionKey = std::tuple<int, QString, QString>; // term, chapter key, section key
    std::map<SectionKey, QString> sectionLines;           // where each section first starts

    void fail(const QString& where, const QString& why) { failures.append({where, why}); }

    // Calls `line` for every line of a source that is not blank or a comment.
    template <typename Line> void eachLine(const QString& file, Line line) {
        bool ok = false;
        const QString text = readFile(file, &ok);
        if (!ok)
            return fail(file, QStringLiteral("cannot read"));
        int n = 0;
        for (QString raw : text.split(QLatin1Char('\n'))) {
            ++n;
            if (raw.endsWith(QLatin1Char('\r')))
                raw.chop(1);
            const QString t = raw.trimmed();
            if (!t.isEmpty() && !t.startsWith(QLatin1String("//")))
                line(QStringLiteral("%1:%2").arg(file).arg(n), t);
        }
    }

    // A field line of the current record: "名称：值", or "| text" continuing the last
    // text field. "图", "答案图" and "…用图" fields are pictures, left for picgen; `column`
    // turns any other name (and its value) into a column, or gives "" for an unknown name.
    void fieldLine(Row* row, const QString& t, const QString& where, const QString& outside,
                   const std::function<QString(const QString& key, QString& value)>& column) {
        if (!row)
            return fail(where, outside);
        if (t.startsWith(QLatin1Char('|')))
            return continueField(*row, t, where);
        QString key, value;
        if (!splitField(t, key, value))
            return fail(where, QStringLiteral("expected \"名称：值\""));
        QString picture;
        if (key == QStringLiteral("图"))
            picture = QStringLiteral("题目用图");
        else if (key == QStringLiteral("答案图"))
            picture = QStringLiteral("答案用图");
        else if (key.endsWith(QStringLiteral("用图")))
            picture = key;
        if (!picture.isEmpty()) {
            if (!unpainted)
                fail(where, QStringLiteral("no pictures are drawn into this file"));
            else if (value.trimmed().isEmpty())
                fail(where, QStringLiteral("picture \"%1\" without a description").arg(key));
            else
                pictures.append({qsizetype(row - rows.data()), picture, value.trimmed(), where});
            row->lastField.clear();
            return;
        }
        const QString c = column(key, value);
        if (c.isEmpty())
            return fail(where,
                        QStringLiteral("unknown field \"%1\" (题目, A–D, 解答, 备注, 图, 答案图)").arg(key));
        row->values[c] = value;
        row->lastField = c;
    }

    // Sources of plain tables: "table <name>", then "row" records of fields.
    void parseTables(const QString& file) {
        QString table;
        Row* row = nullptr;
        eachLine(file, [&](const QString& where, const QString& t) {
            if (t.startsWith(QLatin1String("table "))) {
                table = t.mid(6).trimmed();
                row = nullptr;
            } else if (t == QLatin1String("row")) {
                if (table.isEmpty())
                    return fail(where, QStringLiteral("row before table"));
                rows.append({table, where, {}, {}});
                row = &rows.last();
            } else {
                fieldLine(row, t, where, QStringLiteral("field outside a row"),
                          [](const QString& key, QString&) { return key; });
            }
        });
    }

    void continueField(Row& row, const QString& t, const QString& where) {
        if (row.lastField.isEmpty() || !row.values[row.lastField].canConvert<QString>() ||
            row.values[row.lastField].typeId() == QMetaType::QByteArray) {
            fail(where, QStringLiteral("continuation without a text field above"));
            return;
        }
        QString rest = t.mid(1);
        if (rest.startsWith(QLatin1Char(' ')))
            rest = rest.mid(1);
        row.values[row.lastField] = row.values[row.lastField].toString() + QStringLiteral("\r\n") + rest;
    }

    // Question-bank sources: "bank <edition> <term>", "section <chapter>.<section> [caption]",
    // then "question <填空|选择|判断> <points> [难度<n>]" or "example <kind>" records.
    void parseBank(const QString& file, const CurriculumTree& tree, const QString& edition) {
        int term = -1;
        QString chapterKey, sectionKey;
        int rowStart = int(rows.size());
        Row* row = nullptr;
        eachLine(file, [&](const QString& where, const QString& t) {
            const QStringList words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words[0] == QLatin1String("bank")) {
                if (words.value(1) != edition)
                    fail(where, QStringLiteral("this bank is %1").arg(edition));
                term = int(CurriculumTree::termCaptions().indexOf(words.value(2)));
                if (term < 0)
                    fail(where, QStringLiteral("unknown term \"%1\"").arg(words.value(2)));
                row = nullptr;
                return;
            }
            if (words[0] == QLatin1String("section")) {
                row = nullptr;
                const QStringList cs = words.value(1).split(QLatin1Char('.'));
                bool okC = false, okS = false;
                const int c = cs.value(0).toInt(&okC);
                const int s = cs.value(1).toInt(&okS);
                if (term < 0 || cs.size() != 2 || !okC || !okS) {
                    fail(where, QStringLiteral("expected \"section <chapter>.<section>\" after \"bank\""));
                    return;
                }
                const CurriculumNode* node = tree.section(edition, term, c - 1, s - 1);
                if (!node) {
                    fail(where, QStringLiteral("no section %1.%2 in %3 %4")
                                    .arg(c)
                                    .arg(s)
                                    .arg(edition, CurriculumTree::termCaptions()[term]));
                    return;
                }
                const QString caption = words.mid(2).join(QLatin1Char(' '));
                if (!caption.isEmpty() && caption != node->caption)
                    fail(where, QStringLiteral("section %1.%2 is \"%3\", not \"%4\"")
                                    .arg(c)
                                    .arg(s)
                                    .arg(node->caption, caption));
                chapterKey = QString::number(c);
                sectionKey = QString::number(s);
                sectionLines.try_emplace({term, chapterKey, sectionKey}, where);
                return;
            }
            if (words[0] == QLatin1String("question") || words[0] == QLatin1String("example")) {
                if (chapterKey.isEmpty()) {
                    fail(where, QStringLiteral("question before the first section"));
                    row = nullptr;
                    return;
                }
                const bool example = words[0] == QLatin1String("example");
                static const QStringList kinds{QStringLiteral("填空"), QStringLiteral("选择"),
                                               QStringLiteral("判断")};
                const int kind = int(kinds.indexOf(words.value(1)));
                if (kind < 0) {
                    fail(where, QStringLiteral("kind must be 填空, 选择 or 判断"));
                    row = nullptr;
                    return;
                }
                rows.append({QStringLiteral("book%1").arg(term + 1), where, {}, {}});
                row = &rows.last();
                row->values[QStringLiteral("第几章")] = chapterKey;
                row->values[QStringLiteral("第几节")] = sectionKey;
                row->values[QStringLiteral("题目类型")] = kind;
                row->values[QStringLiteral("归类")] = example ? QStringLiteral("0") : QStringLiteral("1");
                row->values[QStringLiteral("难度")] = 1.0;
                row->values[QStringLiteral("题目分数")] = 0;
                bool hasPoints = false;
                for (const QString& w : words.mid(2)) {
                    bool okN = false;
                    if (w.startsWith(QStringLiteral("难度"))) {
                        const double d = w.mid(2).toDouble(&okN);
                        if (okN)
                            row->values[QStringLiteral("难度")] = d;
                    } else if (!example) {
                        const int pts = QString(w).remove(QStringLiteral("分")).toInt(&okN);
                        okN = okN && pts > 0 && !hasPoints;
                        if (okN)
                            row->values[QStringLiteral("题目分数")] = pts;
                        hasPoints = hasPoints || okN;
                    }
                    if (!okN)
                        fail(where, QStringLiteral("unexpected \"%1\"").arg(w));
                }
                if (!example && !hasPoints)
                    fail(where,
                         QStringLiteral("a test question needs its points, e.g. \"question 填空 10\""));
                return;
            }
            static const QStringList options{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                             QStringLiteral("D")};
            fieldLine(row, t, where, QStringLiteral("field outside a question"),
                      [](const QString& key, QString& value) {
                          if (options.contains(key)) {
                              value = QStringLiteral("(%1):").arg(key) + value;
                              return QStringLiteral("题目") + key;
                          }
                          if (key == QStringLiteral("题目") || key == QStringLiteral("解答") ||
                              key == QStringLiteral("备注"))
                              return key;
                          return QString();
                      });
        });
        for (int i = rowStart; i < rows.size(); ++i)
            checkQuestion(rows[i]);
    }

    // A section test has at least ten questions of at least two kinds adding up to
    // 100 points, and every section that has a test also has a worked example to
    // learn from. Reported at the section's first line.
    void checkSections() {
        struct Totals {
            int points = 0;
            int tests = 0;
            int examples = 0;
            std::set<int> kinds;
        };
        std::map<SectionKey, Totals> totals;
        for (const Row& r : std::as_const(rows)) {
            if (!r.values.count(QStringLiteral("第几节")))
                continue;
            const SectionKey key{int(r.table.mid(4).toInt() - 1),
                                 r.values.at(QStringLiteral("第几章")).toString(),
                                 r.values.at(QStringLiteral("第几节")).toString()};
            Totals& t = totals[key];
            if (r.values.at(QStringLiteral("归类")).toString() == QLatin1String("0")) {
                ++t.examples;
            } else {
                ++t.tests;
                t.points += r.values.at(QStringLiteral("题目分数")).toInt();
                t.kinds.insert(r.values.at(QStringLiteral("题目类型")).toInt());
            }
        }
        for (const auto& [key, t] : totals) {
            const QString where = sectionLines.count(key) ? sectionLines.at(key) : QString();
            if (t.tests && t.points != 100)
                fail(where, QStringLiteral("the test questions of section %1.%2 add up to %3 points, not 100")
                                .arg(std::get<1>(key), std::get<2>(key))
                                .arg(t.points));
            if (t.tests && t.tests < 10)
                fail(where, QStringLiteral("section %1.%2 has %3 test questions, fewer than 10")
                                .arg(std::get<1>(key), std::get<2>(key))
                                .arg(t.tests));
            if (t.tests && t.kinds.size() < 2)
                fail(where, QStringLiteral("the test questions of section %1.%2 are all of one kind")
                                .arg(std::get<1>(key), std::get<2>(key)));
            if (t.tests && !t.examples)
                fail(where, QStringLiteral("section %1.%2 has test questions but no worked example")
                                .arg(std::get<1>(key), std::get<2>(key)));
        }
    }

    void checkQuestion(const Row& r) {
        const auto get = [&](const char* c) {
            const auto it = r.values.find(QString::fromUtf8(c));
            return it == r.values.end() ? QString() : it->second.toString();
        };
        if (get("题目").trimmed().isEmpty())
            fail(r.where, QStringLiteral("question without 题目"));
        if (get("归类") != QLatin1String("0") && get("备注").trimmed().isEmpty())
            fail(r.where, QStringLiteral("test question without a hint (备注)"));
        const QString answer = get("解答");
        switch (r.values.at(QStringLiteral("题目类型")).toInt()) {
        case 0: {
            // Typed answers are stored normalised and, on one line, trimmed; a 解答
            // written any other way could never be matched.
            const QString stored = AnswerRules::NormalizeAnswer(answer).trimmed();
            if (answer.trimmed().isEmpty())
                fail(r.where, QStringLiteral("fill-in question without 解答"));
            else if (stored != answer)
                fail(r.where,
                     QStringLiteral("fill-in 解答 \"%1\" must be written as a typed answer is stored: \"%2\"")
                         .arg(answer, stored));
            break;
        }
        case 1: {
            // An option is there when its text after the "(A):" tag is not blank; C
            // decides between two and more options, so D never stands without C.
            bool present[4];
            for (int i = 0; i < 4; ++i) {
                const QString letter(QChar(u'A' + i));
                const QString text = get(("题目" + letter.toStdString()).c_str());
                present[i] = !AnswerRules::ReplaceSymbol(text, QStringLiteral("(%1):").arg(letter), QString())
                                  .trimmed()
                                  .isEmpty();
            }
            if (!present[0] || !present[1])
                fail(r.where, QStringLiteral("choice question needs options A and B"));
            if (present[3] && !present[2])
                fail(r.where, QStringLiteral("option D without option C would not be shown"));
            const qsizetype named = QStringLiteral("ABCD").indexOf(answer);
            if (answer.size() != 1 || named < 0 || !present[named])
                fail(r.where, QStringLiteral("choice answer must name a present option A–D"));
            break;
        }
        case 2:
            if (answer != QStringLiteral("√") && answer != QStringLiteral("×"))
                fail(r.where, QStringLiteral("right-or-wrong answer must be √ or ×"));
            break;
        }
    }

    bool write(QSqlDatabase& db) {
        QSqlQuery q(db);
        db.transaction();
        QList<qint64> rowids;
        for (const Row& r : std::as_const(rows)) {
            QStringList cols, marks;
            for (const auto& [k, v] : r.values) {
                cols << QLatin1Char('"') + k + QLatin1Char('"');
                marks << QStringLiteral("?");
            }
            q.prepare(QStringLiteral("insert into \"%1\" (%2) values (%3)")
                          .arg(r.table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (const auto& [k, v] : r.values)
                q.addBindValue(v);
            if (!q.exec())
                fail(r.where, q.lastError().text());
            rowids << q.lastInsertId().toLongLong();
        }
        if (unpainted)
            writePictures(db, rowids);
        if (!failures.isEmpty()) {
            db.rollback();
            return false;
        }
        return db.commit();
    }

    // What picgen needs to fill each picture column: the row, the description and
    // where it was written.
    void writePictures(QSqlDatabase& db, const QList<qint64>& rowids) {
        QSqlQuery q(db);
        if (!q.exec(
                QStringLiteral("create table unpainted_pictures (tbl text not null, rid integer not null, "
                               "col text not null, spec text not null, origin text not null)")))
            return fail(QStringLiteral("datac"), q.lastError().text());
        q.prepare(QStringLiteral("insert into unpainted_pictures values (?, ?, ?, ?, ?)"));
        for (const Picture& p : std::as_const(pictures)) {
            const QString& table = rows[p.row].table;
            if (!db.record(table).contains(p.column)) {
                fail(p.where, QStringLiteral("table %1 has no picture column %2").arg(table, p.column));
                continue;
            }
            for (const QVariant& v : {QVariant(table), QVariant(rowids.value(p.row)), QVariant(p.column),
                                      QVariant(p.spec), QVariant(p.where)})
                q.addBindValue(v);
            if (!q.exec())
                fail(p.where, q.lastError().text());
        }
    }
};

// Favourite marks are the one thing the program writes into a bank: copy them
// from the bank being replaced to the same questions of the new one.
void carryFavourites(const QString& oldFile, QSqlDatabase& db, const QStringList& tables) {
    if (!QFileInfo(oldFile).isFile())
        return;
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("datac-old"));
        old.setDatabaseName(oldFile);
        if (old.open()) {
            QSqlQuery read(old);
            QSqlQuery mark(db);
            for (const QString& t : tables) {
                if (!read.exec(
                        QStringLiteral("select 第几章, 第几节, 题目 from \"%1\" where 收藏 = '1'").arg(t)))
                    continue;
                while (read.next()) {
                    mark.prepare(
                        QStringLiteral(
                            "update \"%1\" set 收藏 = '1' where 第几章 = ? and 第几节 = ? and 题目 = ?")
                            .arg(t));
                    for (int i = 0; i < 3; ++i)
                        mark.addBindValue(read.value(i));
                    mark.exec();
                }
            }
            old.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("datac-old"));
}

int usage() {
    fprintf(stderr, "usage: datac bank [--unpainted] [--favourites-from <bank>] <out> <schema.sql> "
                    "<curriculum.txt> <sources...>\n"
                    "       datac tables [--unpainted] [--keep-existing] <out> <schema.sql> <sources...>\n"
                    "       datac lessons <out folder> <catalogue.txt> <term source>\n");
    return 2;
}

} // namespace

// The fuzz harness includes this file for the compiler and brings its own main.
#ifndef DATAC_NO_MAIN
int compileLessons(const QStringList& args); // lessons.cpp

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("lessons"))
        return compileLessons(args.mid(1));
    const bool keepExisting = args.removeAll(QStringLiteral("--keep-existing")) > 0;
    Compiler c;
    c.unpainted = args.removeAll(QStringLiteral("--unpainted")) > 0;
    QString favouritesFrom;
    if (const qsizetype i = args.indexOf(QStringLiteral("--favourites-from")); i >= 0) {
        favouritesFrom = args.value(i + 1);
        args.remove(i, std::min<qsizetype>(2, args.size() - i));
    }
    if (args.size() < 3 || args.contains(QStringLiteral("--favourites-from")))
        return usage();
    const QString mode = args[0];
    const QString out = args[1];
    bool ok = false;
    const QString schema = readFile(args[2], &ok);
    if (!ok) {
        fprintf(stderr, "datac: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }

    if (keepExisting && QFileInfo(args[1]).isFile() && QFileInfo(args[1]).size() > 0) {
        // Mark it up to date for the build, leave its content alone.
        QFile f(args[1]);
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
        return 0;
    }

    QStringList tables;
    if (mode == QLatin1String("bank")) {
        if (args.size() < 4)
            return usage();
        for (int i = 1; i <= 12; ++i)
            tables << QStringLiteral("book%1").arg(i);
        const QStringList sources = args.mid(4);
        if (!sources.isEmpty()) { // an edition without sources still gets its twelve empty tables
            CurriculumTree tree;
            QString error;
            const QString curriculum = readFile(args[3], &ok);
            if (!ok || !tree.addSource(curriculum, args[3], &error)) {
                fprintf(stderr, "datac: %s\n",
                        qPrintable(ok ? error : QStringLiteral("cannot read ") + args[3]));
                return 1;
            }
            const QString edition = tree.roots().value(0).caption.chopped(2);
            for (const QString& src : sources)
                c.parseBank(src, tree, edition);
            c.checkSections();
        }
    } else if (mode == QLatin1String("tables")) {
        for (const QString& src : args.mid(3))
            c.parseTables(src);
    } else {
        return usage();
    }

    const QString tmp = out + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(out).absolutePath());
    QFile::remove(tmp);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("datac"));
        db.setDatabaseName(tmp);
        if (!db.open() || !runSchema(db, schema, tables) || !c.write(db)) {
            for (const Failure& f : std::as_const(c.failures))
                fprintf(stderr, "%s: error: %s\n", qPrintable(f.where), qPrintable(f.why));
            db.close();
            QFile::remove(tmp);
            return 1;
        }
        if (mode == QLatin1String("bank") && !favouritesFrom.isEmpty())
            carryFavourites(favouritesFrom, db, tables);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("datac"));
    if (!c.failures.isEmpty()) {
        for (const Failure& f : std::as_const(c.failures))
            fprintf(stderr, "%s: error: %s\n", qPrintable(f.where), qPrintable(f.why));
        QFile::remove(tmp);
        return 1;
    }
    // rename() replaces the old file in one step: a reader sees the old or the new one.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(out).constData()) != 0) {
        fprintf(stderr, "datac: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
#endif
