/*
 * Marks a handed-in paper, formats its result for display and writes it to the user's database.
 * markPaper builds the wrong-question list that storeSection keeps in 错题. storeSection and
 * storeUnit report the new row's 序号, so deleteStored can later remove exactly that row.
 * updateProfile records the last test on the first profile record.
 */
#include "Marking.h"

#include "shell/Database.h"

namespace Marking {

QString wrongList(const QList<int>& wrongNumbers) {
    QString out;
    for (int i = 0; i < wrongNumbers.size(); ++i) {
        // A \r comes before the 7th, 13th and later numbers, and each number is padded to two
        // characters: 1 to 7 give " 1, 2, 3, 4, 5, 6,\r 7,".
        if (i > 0 && i % 6 == 0)
            out += QLatin1Char('\r');
        const int k = wrongNumbers[i];
        out += (k < 10 ? QStringLiteral(" ") : QString()) + QString::number(k) + QLatin1Char(',');
    }
    return out;
}

QString bandSound(int score) {
    // The bands are below 60, 60–74, 75–89, and 90 or more.
    if (score < 60)
        return QStringLiteral("Data\\bgsnd\\60down.WAV");
    if (score < 75)
        return QStringLiteral("Data\\bgsnd\\jiayou.WAV");
    if (score < 90)
        return QStringLiteral("Data\\bgsnd\\90down.WAV");
    return QStringLiteral("Data\\bgsnd\\100down.WAV");
}

QStringList scorePictures(int score) {
    score = qBound(0, score, 199);
    // Example: 7 gives img07; 85 gives img08, img005; 120 gives img1, img02, img000.
    if (score < 10)
        return {QStringLiteral("img0%1").arg(score)};
    QStringList out;
    if (score >= 100)
        out << QStringLiteral("img1");
    out << QStringLiteral("img0%1").arg(score / 10 % 10) << QStringLiteral("img00%1").arg(score % 10);
    return out;
}

int unitScore(int right, int count) {
    // The percent is rounded down: 7 right out of 9 gives 77, and an empty paper scores 0.
    return count > 0 ? right * 100 / count : 0;
}

MarkedPaper markPaper(const QList<PaperQuestion>& paper, bool unitTest) {
    MarkedPaper m;
    for (int i = 0; i < paper.size(); ++i) {
        const PaperQuestion& q = paper[i];
        const bool right = q.found && isRight(q.answer, q.key);
        m.right << right;
        if (right) {
            ++m.rightCount;
            m.score += q.points;
        } else {
            ++m.wrongCount;
            m.wrongNumbers << i + 1;
        }
    }
    // A comprehensive paper replaces the summed points with the percentage, so the points play no
    // part there.
    if (unitTest)
        m.score = unitScore(m.rightCount, int(paper.size()));
    m.wrongList = wrongList(m.wrongNumbers);
    return m;
}

QString dateText(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

Store storeSection(Dataset& q, const SectionResult& r, qint64* rowid) {
    if (rowid)
        *rowid = 0;
    if (!q.open(QStringLiteral("ceshi"), QStringLiteral("书籍 = ? and 第几章 = ? and 第几节 = ?"),
                {r.book, r.chapter, r.section}, QStringLiteral("序号")))
        return Store::Failed;
    // A row that already exists for the section wins: the new result is not written and the
    // reported 序号 stays 0.
    if (!q.isEmpty())
        return Store::Kept;
    if (!q.append())
        return Store::Failed;
    q.setValue(QStringLiteral("书籍"), r.book);
    q.setValue(QStringLiteral("第几章"), r.chapter);
    q.setValue(QStringLiteral("第几节"), r.section);
    q.setValue(QStringLiteral("做题日期"), r.date);
    q.setValue(QStringLiteral("本节得分"), r.score);
    q.setValue(QStringLiteral("做题时间"), r.time);
    q.setValue(QStringLiteral("错题"), r.wrong);
    if (!q.post()) {
        // Cancelling abandons the appended record after a failed post.
        q.cancel();
        return Store::Failed;
    }
    if (rowid)
        *rowid = q.integer(QStringLiteral("序号"));
    return Store::Stored;
}

bool storeUnit(Dataset& q, const QString& title, const QString& date, int wrongCount, int score,
               const QString& time, qint64* rowid) {
    if (rowid)
        *rowid = 0;
    if (!q.open(QStringLiteral("Unitceshi"), QStringLiteral("书籍 = ?"), {title}, QStringLiteral("序号")) ||
        !q.append())
        return false;
    q.setValue(QStringLiteral("书籍"), title);
    q.setValue(QStringLiteral("做题日期"), date);
    q.setValue(QStringLiteral("做错题目数"), wrongCount);
    q.setValue(QStringLiteral("本次成绩"), score);
    q.setValue(QStringLiteral("做题时间"), time);
    if (!q.post()) {
        q.cancel();
        return false;
    }
    if (rowid)
        *rowid = q.integer(QStringLiteral("序号"));
    return true;
}

bool updateProfile(Dataset& q, const QString& section, const QString& date, int score) {
    // Only an existing profile record is edited; an empty selfinfo table gives false, and nothing
    // is added.
    if (!q.open(QStringLiteral("selfinfo"), {}, {}, QStringLiteral("rowid")) || q.isEmpty() || !q.first() ||
        !q.edit())
        return false;
    q.setValue(QStringLiteral("LastTestSection"), section);
    q.setValue(QStringLiteral("LastTestDate"), date);
    q.setValue(QStringLiteral("LastTestScore"), score);
    if (!q.post()) {
        q.cancel();
        return false;
    }
    return true;
}

bool deleteStored(Dataset& q, const QString& table, qint64 rowid) {
    // Only the two result tables are accepted, and a 序号 of 0, which the store functions report
    // when nothing was written, deletes nothing.
    if (rowid <= 0 || (table != QLatin1String("ceshi") && table != QLatin1String("Unitceshi")))
        return false;
    if (!q.open(table, QStringLiteral("序号 = ?"), {rowid}) || q.isEmpty())
        return false;
    return q.deleteCurrent();
}

} // namespace Marking
