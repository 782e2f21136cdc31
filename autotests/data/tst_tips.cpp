// The tips and brain teasers of zstz.mth as the build ships them: enough of
// each, titles that fit the list and work as picture file names, pages that use
// only the markup the reading window expects, and arithmetic in full-width signs.

#include "TestFolder.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Limits for one table of zstz.mth. Each row of that table is checked against them by
// collectionFaults. maxTitle is compared with QString::size(), so it counts UTF-16 units; each
// character in the checked Han range counts as one.
struct Collection {
    QString table;
    int minRows = 0;
    int maxTitle = 12;       // characters
    // When true, the title must also pass safeFileName.
    bool titleIsName = true; // the title names the picture file, or could
    // When true, the query also reads 所用图形. That name must be a safe file name and unique across
    // every collection checked in the same run.
    bool pictureByColumn = false;
    // An inclusive range, compared against hanCount of the text after the allowed tags are
    // removed.
    int minHan = 0; // Chinese characters of 说明, markup not counted
    int maxHan = 500;
};

// These are the five collections checked against the built database. jzw alone allows 40-character
// titles, skips the file-name rule and caps its text at 60 Han.
const QList<Collection>& shipped() {
    static const QList<Collection> list{
        {QStringLiteral("shzdsx"), 30, 12, true, true, 150, 500},
        {QStringLiteral("txtd"), 30, 12, true, false, 150, 500},
        {QStringLiteral("awwsm"), 30, 12, true, true, 150, 500},
        {QStringLiteral("MathGS"), 100, 12, true, true, 20, 500},
        {QStringLiteral("jzw"), 150, 40, false, false, 0, 60},
    };
    return list;
}

// Rejects names that are empty, contain a path separator, a reserved character or a control
// character, begin or end with a dot, or have surrounding whitespace. For example, "长/宽" fails on
// '/' and ".圆" fails on the leading dot.
bool safeFileName(const QString& name) {
    static const QRegularExpression bad(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    return !name.isEmpty() && !name.contains(bad) && !name.startsWith(QLatin1Char('.')) &&
           !name.endsWith(QLatin1Char('.')) && name.trimmed() == name;
}

// Counts only code points U+4E00 to U+9FFF, so full-width signs such as ＋ and ， add nothing. For
// example, "例如 3＋4＞5。" counts 2.
int hanCount(const QString& text) {
    int n = 0;
    for (const QChar c : text)
        n += c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
    return n;
}

// What is left of 说明 once its allowed markup is taken out, or the fault of its markup.
QString plainText(const QString& text, QString* fault) {
    // Only lowercase tags without attributes match, so "<img src=x>" stays in the plain text and
    // is caught by the [<>&] check.
    static const QRegularExpression tag(QStringLiteral("<(/?)(br|b|sup|sub)>"));
    // Works as a stack of unclosed tags, so a closing tag must match the most recently opened one;
    // "<b><sup></b>" is a fault.
    QStringList open;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2);
        // <br> needs no partner, so both <br> and </br> pass.
        if (name == QLatin1String("br"))
            continue;
        if (m.captured(1).isEmpty()) {
            open << name;
        } else if (open.isEmpty() || open.takeLast() != name) {
            *fault = QStringLiteral("</%1> closes nothing").arg(name);
            break;
        }
    }
    // The innermost unclosed tag is named. For example, "<b>" + good gives "<b> is never closed".
    if (fault->isEmpty() && !open.isEmpty())
        *fault = QStringLiteral("<%1> is never closed").arg(open.last());
    QString plain = text;
    // Tags are removed even after a fault, so the Han count still sees the text.
    plain.remove(tag);
    // A bare '<', as in "3<5", also counts as foreign markup. Full-width ＞ is not '>' and passes.
    if (fault->isEmpty() && plain.contains(QRegularExpression(QStringLiteral("[<>&]"))))
        *fault = QStringLiteral("markup other than <br>, <b>, <sup>, <sub>, or a bare < > &");
    return plain;
}

// Every fault of one collection, "table row n: …". Picture names must be unique
// across collections, since all pictures share one folder: `pictures` carries them.
QStringList collectionFaults(QSqlDatabase& db, const Collection& c, QHash<QString, QString>& pictures) {
    QStringList faults;
    QSqlQuery q(db);
    // 所用图形 is selected only when needed, so tables without that column still query.
    const QString columns = c.pictureByColumn ? QStringLiteral("rowid, 题目, 说明, 所用图形")
                                              : QStringLiteral("rowid, 题目, 说明");
    // A failed query, such as a missing table, yields one fault, and the row-count check is
    // skipped.
    if (!q.exec(QStringLiteral("select %1 from %2 order by rowid").arg(columns, c.table)))
        return {QStringLiteral("%1: %2").arg(c.table, q.lastError().text())};
    QSet<QString> titles;
    int rows = 0;
    while (q.next()) {
        ++rows;
        // Rows are identified by rowid, not by position.
        const QString where = QStringLiteral("%1 row %2").arg(c.table, q.value(0).toString());
        const auto fault = [&](const QString& f) { faults << where + QStringLiteral(": ") + f; };
        const QString title = q.value(1).toString();
        const QString text = q.value(2).toString();
        if (title.trimmed().isEmpty())
            fault(QStringLiteral("题目 is empty"));
        if (title.size() > c.maxTitle)
            fault(QStringLiteral("题目 \"%1\" is longer than %2 characters").arg(title).arg(c.maxTitle));
        if (titles.contains(title))
            fault(QStringLiteral("题目 \"%1\" appears twice").arg(title));
        // Titles are recorded even when faulty, so each further copy is reported again. Duplicates
        // are only checked within this one table.
        titles.insert(title);
        if (c.titleIsName && !safeFileName(title))
            fault(QStringLiteral("题目 \"%1\" is no safe file name").arg(title));

        if (text.trimmed().isEmpty())
            fault(QStringLiteral("说明 is empty"));
        // Starts empty, as plainText requires.
        QString markup;
        const QString plain = plainText(text, &markup);
        if (!markup.isEmpty())
            fault(QStringLiteral("说明: ") + markup);
        const int han = hanCount(plain);
        // For example, "三角形。" has 3 Han, below the fixture's minimum of 10, so it reports "not 10
        // to 500".
        if (han < c.minHan || han > c.maxHan)
            fault(QStringLiteral("说明 has %1 Chinese characters, not %2 to %3")
                      .arg(han)
                      .arg(c.minHan)
                      .arg(c.maxHan));
        // Checks only +, = and *. The text is left out when its markup already failed, which keeps
        // that row to a single fault.
        for (const QString& s : {title, markup.isEmpty() ? plain : QString()})
            if (s.contains(QRegularExpression(QStringLiteral("[+=*]"))))
                fault(QStringLiteral("ASCII arithmetic sign instead of ＋ ＝ ×: \"%1\"").arg(s.left(40)));

        if (c.pictureByColumn) {
            // A null value reads as empty and fails safeFileName.
            const QString picture = q.value(3).toString();
            if (!safeFileName(picture))
                fault(QStringLiteral("所用图形 \"%1\" is no safe file name").arg(picture));
            else if (pictures.contains(picture))
                fault(QStringLiteral("所用图形 \"%1\" is also the picture of %2")
                          .arg(picture, pictures[picture]));
            else
                pictures.insert(picture, where);
        }
    }
    // Counted after the loop, so rows that have faults still count towards the minimum.
    if (rows < c.minRows)
        faults << QStringLiteral("%1 has %2 rows, fewer than %3").arg(c.table).arg(rows).arg(c.minRows);
    return faults;
}

// The connection lives in an inner scope so that no QSqlDatabase handle remains when
// removeDatabase runs. If the file does not open, every collection is skipped and one fault is
// returned.
QStringList databaseFaults(const QString& file, const QList<Collection>& collections) {
    QStringList faults;
    const QString name = QStringLiteral("tips-validator");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            faults << QStringLiteral("%1 does not open").arg(file);
        // Shared by all collections because their pictures share one folder.
        QHash<QString, QString> pictures;
        for (const Collection& c : collections)
            if (db.isOpen())
                faults << collectionFaults(db, c, pictures);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return faults;
}

} // namespace

// shippedContent checks the built database. catchesFault builds small databases, each with one
// planted fault.
class TestTips : public QObject {
    Q_OBJECT
private slots:
    void shippedContent();
    void catchesFault_data();
    void catchesFault();
};

void TestTips::shippedContent() {
    const QStringList faults =
        databaseFaults(TestFolder::builtData() + QStringLiteral("/zstz.mth"), shipped());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Each row gives a table, title, text, picture name and the expected substring of its single
// fault. An empty substring means the row must pass.
void TestTips::catchesFault_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("fault");
    // Has 24 Han, uses only <br>, and writes its arithmetic with full-width signs, so it passes
    // every check.
    const QString good =
        QStringLiteral("三角形的三条边，任意两条边长度的和大于第三条边。<br><br>例如 3＋4＞5。");
    QTest::newRow("sound row") << "txtd"
                               << "三边关系" << good << ""
                               << "";
    QTest::newRow("slash in a title") << "txtd"
                                      << "长/宽" << good << ""
                                      << "is no safe file name";
    QTest::newRow("leading dot") << "txtd"
                                 << ".圆" << good << ""
                                 << "is no safe file name";
    QTest::newRow("long title") << "txtd"
                                << "一个很长很长很长很长的标题" << good << ""
                                << "is longer than 12 characters";
    // The fixture row in txtd is already titled 圆.
    QTest::newRow("same title twice") << "txtd"
                                      << "圆" << good << ""
                                      << "appears twice";
    QTest::newRow("picture tag") << "txtd"
                                 << "三边关系" << good + "<img src=x>"
                                 << ""
                                 << "markup other than";
    QTest::newRow("bare less-than") << "txtd"
                                    << "三边关系"
                                    << "3<5，" + good << ""
                                    << "markup other than";
    QTest::newRow("bold left open") << "txtd"
                                    << "三边关系"
                                    << "<b>" + good << ""
                                    << "<b> is never closed";
    QTest::newRow("bold closed twice") << "txtd"
                                       << "三边关系" << good + "</b>"
                                       << ""
                                       << "</b> closes nothing";
    QTest::newRow("ASCII plus") << "txtd"
                                << "三边关系" << good + "3+4"
                                << ""
                                << "ASCII arithmetic sign";
    QTest::newRow("too short") << "txtd"
                               << "三边关系"
                               << "三角形。"
                               << ""
                               << "not 10 to 500";
    // The fixture row in MathGS already uses gs_yuan.
    QTest::newRow("picture named twice") << "MathGS"
                                         << "三边关系" << good << "gs_yuan"
                                         << "is also the picture";
    QTest::newRow("no picture name") << "MathGS"
                                     << "三边关系" << good << ""
                                     << "所用图形 \"\" is no safe";
}

// A small database of one good row per table, plus the row under test.
void TestTips::catchesFault() {
    QFETCH(QString, table);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QFETCH(QString, fault);
    TestFolder t;
    const QString create = QStringLiteral("create table %1 (题目 text, 说明 text, 所用图形 text)");
    const QString insert = QStringLiteral("insert into %1 values ('%2', '%3', '%4')");
    const QString sample = QStringLiteral("圆是由曲线围成的平面图形，圆上任意一点到圆心的距离都相等。");
    // Both tables get a sound row titled 圆. The row under test is inserted after it, so its rowid
    // is higher.
    QStringList statements{create.arg("txtd"), create.arg("MathGS"), insert.arg("txtd", "圆", sample, ""),
                           insert.arg("MathGS", "圆", sample, "gs_yuan")};
    QString quoted = text;
    // Single quotes in the text are doubled so that the SQL literal holds the text unchanged.
    statements << insert.arg(table, title, quoted.replace(QLatin1Char('\''), QLatin1String("''")), picture);
    QVERIFY(t.makeDatabase(QStringLiteral("DATA/zstz.mth"), statements));

    // A minimum of one row and a Han range of 10 to 500. Both tables are checked in one run, so
    // picture names must be unique across them.
    const QList<Collection> collections{{QStringLiteral("txtd"), 1, 12, true, false, 10, 500},
                                        {QStringLiteral("MathGS"), 1, 12, true, true, 10, 500}};
    const QStringList faults = databaseFaults(t.dataDir() + QStringLiteral("/zstz.mth"), collections);
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        return;
    }
    // Exactly one fault is required, so a planted fault must not set off others.
    QVERIFY2(faults.size() == 1 && faults[0].contains(fault),
             qPrintable(QStringLiteral("expected only \"%1\", got:\n%2").arg(fault, faults.join('\n'))));
}

QTEST_MAIN(TestTips)
#include "tst_tips.moc"
