/*
 * Builds a printable question list from chosen records of an open dataset, restoring the dataset's
 * current record afterwards.
 */
#include "TestReport.h"

#include "SectionTest.h"
#include "shell/Database.h"

namespace TestReport {

ReportDocument questions(const QString& title, Dataset& q, const QList<int>& records) {
    ReportDocument doc;
    doc.title = title;
    const int here = q.recNo();
    int number = 0;
    for (int recno : records) {
        // Records that cannot be reached are skipped without using up a number.
        if (!q.moveTo(recno))
            continue;
        ReportBlock b;
        b.kind = ReportBlock::Kind::Item;
        b.item.number = QStringLiteral("<%1>").arg(++number);
        b.item.text = q.text(QStringLiteral("题目"));
        for (int i = 0; i < 4; ++i) {
            const QString option = q.text(QStringLiteral("题目") + QChar(u'A' + i));
            // An option that is blank once its tag is removed is stored empty.
            b.item.options << (SectionTest::optionText(option, i).trimmed().isEmpty() ? QString() : option);
        }
        const QByteArray picture = q.blob(QStringLiteral("题目用图"));
        if (!picture.isEmpty())
            b.item.picture = QImage::fromData(picture);
        doc.blocks << b;
    }
    if (here > 0)
        q.moveTo(here);
    return doc;
}

} // namespace TestReport
