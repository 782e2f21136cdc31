/*
 * Builds sample ReportDocuments for the report tests: questions() makes one Item block per index
 * through item(), which takes its text from question() and, for some indices, adds options or a
 * clock picture from picture(). paper() builds a titled arithmetic sheet from heading() and line()
 * blocks. Every text, number and picture size is computed from the index and the arguments alone,
 * so equal arguments give equal documents.
 */
#pragma once

// Documents for the report tests: numbered questions with long Chinese texts,
// options and pictures, as the question printouts give them.

#include "controls/ReportDocument.h"

#include <QPainter>

namespace SampleReport {

// A picture as the banks have them: a clock face of w × h pixels.
inline QImage picture(int w, int h, int hour) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(QColor(0xff, 0xf8, 0xe1));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The face takes 40% of the shorter side: 160 × 120 gives a radius of 48.
    const qreal r = std::min(w, h) * 0.4;
    const QPointF c(w / 2.0, h / 2.0);
    p.setPen(QPen(QColor(0x1e, 0x88, 0xe5), 4));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.save();
    p.translate(c);
    // Twelve hours make 360°, so each hour is 30°: hour 3 turns the short hand to the right.
    // Rotating about the centre needs the translate first, and save/restore keeps the long hand
    // below unrotated.
    p.rotate(hour * 30);
    p.drawLine(QPointF(0, 0), QPointF(0, -r * 0.55));
    p.restore();
    // The long hand always points straight up, to 12, matching the "分针指着12" text.
    p.drawLine(c, c + QPointF(0, -r * 0.85));
    return img;
}

// The question texts, with their numbers changing from item to item so that
// no two items read alike.
inline QString question(int i) {
    // a runs 3–19 and b runs 2–10, and i % 6 picks one of six templates. For i = 20: a = 6, b = 4,
    // case 2.
    const int a = 3 + i % 17;
    const int b = 2 + i % 9;
    switch (i % 6) {
    case 0:
        return QStringLiteral(
                   "小明家养了%1只鸡和%2只鸭，妈妈今天又从集市上买回来5只鸭。现在鸡和鸭一共有多少只？"
                   "鸡比鸭多几只还是少几只？请先列出算式，再写出答案。")
            .arg(a + 10)
            .arg(b);
    case 1:
        return QStringLiteral("看图写时间：钟面上的时针指着%1，分针指着12，这时是几时？").arg(1 + i % 12);
    case 2:
        return QStringLiteral("同学们排队做操，小红前面有%1人，后面有%2人，这一队一共有多少人？")
            .arg(a)
            .arg(b);
    case 3:
        return QStringLiteral("比一比，填上“＞”“＜”或“＝”：%1＋%2（　）%3。")
            .arg(a)
            .arg(b)
            .arg(a + b - 1 + i % 3);
    case 4:
        return QStringLiteral("一本故事书共有%1页，小华第一天看了%2页，第二天看的页数和第一天同样多。"
                              "两天一共看了多少页？还剩多少页没有看？这本书的页数是不是比两天看的页数多？"
                              "请你想一想，再把算式和答案写在横线上。")
            .arg(60 + a)
            .arg(10 + b);
    default:
        return QStringLiteral("下面哪个数最接近%1？").arg(a * 10);
    }
}

inline ReportItem item(int i, bool withPicture) {
    ReportItem it;
    // Numbers are one-based: index 0 is shown as <1>.
    it.number = QStringLiteral("<%1>").arg(i + 1);
    it.text = question(i);
    // Only the default branch of question() (i % 6 == 5, "closest to a × 10") gets options, built
    // around the same n. For i = 5: a = 8, n = 80, options 73, 81, 89, 65.
    if (i % 6 == 5) {
        const int n = (3 + i % 17) * 10;
        it.options = {QStringLiteral("A．%1").arg(n - 7), QStringLiteral("B．%1").arg(n + 1),
                      QStringLiteral("C．%1").arg(n + 9), QStringLiteral("D．%1").arg(n - 15)};
    }
    // Pictures go on indices 1, 4, 7, … and vary in size. For i = 1: 220 × 160 pixels, hour 2.
    if (withPicture && i % 3 == 1)
        it.picture = picture(160 + (i % 4) * 60, 120 + (i % 5) * 40, 1 + i % 12);
    return it;
}

inline ReportDocument questions(int count, bool withPictures = true) {
    ReportDocument doc;
    doc.title = QStringLiteral("一年级上册　第一单元　准备课");
    for (int i = 0; i < count; ++i) {
        ReportBlock b;
        b.kind = ReportBlock::Kind::Item;
        b.item = item(i, withPictures);
        doc.blocks << b;
    }
    return doc;
}

inline ReportBlock heading(const QString& text) {
    ReportBlock b;
    b.kind = ReportBlock::Kind::Heading;
    b.text = text;
    return b;
}

inline ReportBlock line(const QString& text) {
    ReportBlock b;
    b.kind = ReportBlock::Kind::Line;
    b.text = text;
    return b;
}

// A generated arithmetic paper: header fields, two section headings and rows
// of two items, bold and double spaced.
inline ReportDocument paper(int rows) {
    ReportDocument doc;
    doc.title = QStringLiteral("100以内的加法");
    doc.subtitle = QStringLiteral("班级：____  姓名：____  得分：____");
    doc.lineSpacing = 2;
    doc.boldText = true;
    doc.blocks << heading(QStringLiteral("一、单步计算"));
    for (int r = 0; r < rows; ++r) {
        // Row r holds items 2r+1 and 2r+2. Row 0 is (1) and (2), row 1 is (3) and (4).
        const int n = 2 * r + 1;
        // The second heading comes before row rows/2. With 5 rows it comes before the third row.
        // With 1 row it follows the first heading at once. With 0 rows it never appears.
        if (r == rows / 2)
            doc.blocks << heading(QStringLiteral("二、连加运算"));
        doc.blocks << line(QStringLiteral("(%1)  %2＋%3＝(      )  (%4)  %5＋%6＝(      )")
                               .arg(n)
                               .arg(10 + r)
                               .arg(20 + r % 7)
                               .arg(n + 1)
                               .arg(31 + r % 5)
                               .arg(8 + r));
    }
    return doc;
}

} // namespace SampleReport
