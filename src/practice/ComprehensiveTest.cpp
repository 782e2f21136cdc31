/*
 * Decides which chapters a comprehensive paper covers and turns them into a bound chapter
 * condition. It reads the candidate rows of a bank table, draws the paper at random with a quota
 * per chapter, and reopens a dataset on the drawn rows in drawn order. The intended flow is
 * chapters, then candidates, which uses condition, then draw, then openPaper on the same table;
 * the drawn rowids are what links the last two steps. The remaining functions give the title, the
 * runner's opening text and the picture frame size.
 */
#include "ComprehensiveTest.h"

#include "platform/Random.h"
#include "shell/Database.h"
#include "shell/UDMMath.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace ComprehensiveTest {

QList<int> chapters(Kind kind, int term, int chapterCount, int unit) {
    QList<int> out;
    if (chapterCount <= 0)
        return out;
    switch (kind) {
    case Kind::Unit:
        // A unit outside the chapter range yields no chapter, and condition then produces a query
        // that nothing meets.
        if (unit >= 0 && unit < chapterCount)
            out << unit + 1;
        break;
    case Kind::MidTerm:
        // Rounding up puts the middle chapter in the first half: 5 chapters give 1 to 3, and 4
        // give 1 and 2.
        for (int c = 1; c <= (chapterCount + 1) / 2; ++c)
            out << c;
        break;
    case Kind::EndOfTerm:
        // Term 0 starts at chapter 2 only when it has more than one chapter, so its list never
        // comes out empty.
        for (int c = term == 0 && chapterCount > 1 ? 2 : 1; c <= chapterCount; ++c)
            out << c;
        break;
    }
    return out;
}

Condition condition(const QList<int>& chapters) {
    Condition c;
    QStringList marks;
    for (int n : chapters) {
        marks << QStringLiteral("?");
        c.binds << QString::number(n);
    }
    // No chapter: a condition nothing meets.
    c.where = marks.isEmpty() ? QStringLiteral("0") : QStringLiteral("第几章 in (") + marks.join(u',') + u')';
    return c;
}

QString title(Kind kind, const QString& term, const QString& unitCaption) {
    switch (kind) {
    case Kind::Unit:
        return term + QStringLiteral("《") + unitCaption + QStringLiteral("》单元测试");
    case Kind::MidTerm:
        return term + QStringLiteral("期中测试");
    case Kind::EndOfTerm:
        break;
    }
    return term + QStringLiteral("期末测试");
}

bool candidates(const QSqlDatabase& db, const QString& table, const QList<int>& chapters,
                QList<Candidate>* out, QString* error) {
    out->clear();
    // The table name is pasted into the SQL text because names cannot be bound, so it is checked
    // against the bank tables first.
    if (!TDMMath::bankTables().contains(table)) {
        if (error)
            *error = QStringLiteral("not a bank table: ") + table;
        return false;
    }
    const Condition c = condition(chapters);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("select rowid, 第几章 from ") + table + QStringLiteral(" where ") +
                        c.where + QStringLiteral(" and 归类 <> '0' and 题目 <> '' order by rowid");
    if (!q.prepare(sql)) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    for (const QVariant& v : c.binds)
        q.addBindValue(v);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    while (q.next())
        out->append({q.value(0).toLongLong(), q.value(1).toString().toInt()});
    return true;
}

namespace {

template <typename T> void shuffle(QList<T>& list, Random& random) {
    // Fisher–Yates: each position, from the last down, swaps with one drawn by random.below(i +
    // 1), which may be itself.
    for (qsizetype i = list.size() - 1; i > 0; --i)
        std::swap(list[i], list[random.below(i + 1)]);
}

} // namespace

QList<qint64> draw(const QList<Candidate>& all, Random& random, int limit) {
    QList<qint64> out;
    if (limit <= 0)
        return out;
    QMap<int, QList<qint64>> byChapter;
    for (const Candidate& c : all)
        byChapter[c.chapter] << c.rowid;
    const qint64 total = all.size();
    QList<int> keys = byChapter.keys();
    QMap<int, int> quota;
    if (total <= limit) {
        for (int k : keys)
            quota[k] = int(byChapter[k].size());
    } else {
        // Shares in proportion, the rest by largest remainder (earlier chapters win ties).
        int given = 0;
        QList<QPair<qint64, int>> remainders;
        for (int k : keys) {
            // The product is taken in 64 bits. Example: chapters of 30, 20 and 10 questions, limit
            // 50, total 60 give 25 r0, 16 r40 and 8 r20. That hands out 49, so the chapter with
            // remainder 40 gets the 50th.
            const qint64 share = byChapter[k].size() * qint64(limit);
            quota[k] = int(share / total);
            given += quota[k];
            remainders.append({share % total, k});
        }
        std::stable_sort(remainders.begin(), remainders.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 0; given < limit && i < remainders.size(); ++i, ++given)
            ++quota[remainders[i].second];
        // Every chapter is asked about: a chapter left out borrows from the largest share.
        for (int k : keys) {
            // Example: limit 2 with chapters of 100, 1 and 1 gives quotas 2, 0, 0. The second
            // chapter takes one from the first; the largest quota is then 1, so the loop stops and
            // the third chapter stays out.
            if (quota[k] > 0)
                continue;
            int largest = keys.first();
            for (int j : keys)
                if (quota[j] > quota[largest])
                    largest = j;
            if (quota[largest] <= 1)
                break;
            --quota[largest];
            quota[k] = 1;
        }
    }
    for (int k : keys) {
        QList<qint64> rows = byChapter[k];
        // Each chapter is shuffled before its quota is cut, so the rows it keeps are random; the
        // final shuffle then mixes the chapters.
        shuffle(rows, random);
        out << rows.mid(0, quota[k]);
    }
    shuffle(out, random);
    return out;
}

bool openPaper(Dataset& q, const QString& table, const QList<qint64>& rowids) {
    if (!TDMMath::bankTables().contains(table)) {
        q.close();
        return false;
    }
    QStringList marks;
    QVariantList binds;
    QString order = QStringLiteral(",");
    for (qint64 id : rowids) {
        marks << QStringLiteral("?");
        binds << id;
        // Rowids 7 and 3 build ",7,3,". instr gives 1 for rowid 7 and 3 for rowid 3, so the
        // records come in drawn order. The surrounding commas stop 3 from matching inside ",13,".
        order += QString::number(id) + u',';
    }
    // The order string is the last bind, after the rowids of the condition, matching the ? of the
    // sort expression.
    binds << order;
    const QString where =
        marks.isEmpty() ? QStringLiteral("0") : QStringLiteral("rowid in (") + marks.join(u',') + u')';
    return q.open(table, where, binds, QStringLiteral("instr(?, ',' || rowid || ',')"));
}

QString description() {
    const QString rule = QStringLiteral("<Textline><Left>") + QString(152, QLatin1Char('-'));
    return QString() + QLatin1Char('\r') + QStringLiteral("<Title1><Center>测试说明:") + QLatin1Char('\r') +
           rule + QLatin1Char('\r') +
           QStringLiteral(
               "<text1><Left>　　此处将显示题目，对于较难题目，如果有提示，小朋友可以查看一下噢～\r") +
           QStringLiteral(
               "<text1><Left>　　请认真检查每道题的答案，在交卷前，小朋友填写的答案都可以修改。\r") +
           QStringLiteral(
               "<text1><Left>　　测试完成后，请点击右侧的“交卷”按钮进行试卷评测，以查看本次的测试成绩！\r") +
           rule + QLatin1Char('\r') + QStringLiteral("<Text2><Right>点击“开始”按钮进入测试……");
}

PictureFit pictureFit(QSize picture, QSize area) {
    if (picture.isEmpty())
        return {};
    const int frame = 550;
    QSize shown = picture;
    // Scaling is needed when the picture plus its 2-pixel border is wider than the 550 frame, is
    // 336 or more high, or is higher than the area. It then fits into 548 wide by the area's
    // height, at least 1. Example: 800×400 in a 300-high area becomes 548×274 in a 550 frame.
    if (picture.width() + 2 > frame || picture.height() >= 336 || picture.height() > area.height())
        shown = picture.scaled(QSize(frame - 2, qMax(1, area.height())), Qt::KeepAspectRatio);
    // A 300×400 picture in an 800-high area would scale up to 548×730, so it keeps its own size
    // instead.
    if (shown.width() > picture.width())
        shown = picture; // never enlarged
    return {shown.width() + 2, shown};
}

} // namespace ComprehensiveTest
