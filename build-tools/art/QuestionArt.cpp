#include "QuestionArt.h"

#include "ArtStyle.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QtMath>

namespace QuestionArt {

namespace {

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage clock(const QStringList& args, QString* error) {
    const QStringList hm = args.value(0).split(QLatin1Char(':'));
    bool okH = false, okM = false;
    const int h = hm.value(0).toInt(&okH);
    const int m = hm.value(1).toInt(&okM);
    if (hm.size() != 2 || !okH || !okM || h < 0 || h > 23 || m < 0 || m > 59) {
        *error = QStringLiteral("clock wants H:MM");
        return {};
    }
    QImage img = canvas(220, 220);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(110, 110);
    p.setPen(QPen(ArtStyle::ink(), 6));
    p.setBrush(QColor(255, 250, 235));
    p.drawEllipse(c, 100, 100);
    QFont f = ArtStyle::font(ArtStyle::Sans, 20, true);
    p.setFont(f);
    for (int i = 1; i <= 12; ++i) {
        const double a = qDegreesToRadians(i * 30.0 - 90);
        const QPointF at(c.x() + 78 * std::cos(a), c.y() + 78 * std::sin(a));
        p.drawText(QRectF(at.x() - 16, at.y() - 14, 32, 28), Qt::AlignCenter, QString::number(i));
    }
    for (int i = 0; i < 60; ++i) {
        const double a = qDegreesToRadians(i * 6.0);
        const double r0 = i % 5 == 0 ? 88 : 92;
        p.setPen(QPen(ArtStyle::ink(), i % 5 == 0 ? 3 : 1.5));
        p.drawLine(QPointF(c.x() + r0 * std::cos(a), c.y() + r0 * std::sin(a)),
                   QPointF(c.x() + 96 * std::cos(a), c.y() + 96 * std::sin(a)));
    }
    const double hourAngle = qDegreesToRadians((h % 12) * 30.0 + m * 0.5 - 90);
    const double minuteAngle = qDegreesToRadians(m * 6.0 - 90);
    p.setPen(QPen(QColor(200, 40, 40), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + 50 * std::cos(hourAngle), c.y() + 50 * std::sin(hourAngle)));
    p.setPen(QPen(QColor(30, 80, 200), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + 76 * std::cos(minuteAngle), c.y() + 76 * std::sin(minuteAngle)));
    p.setBrush(ArtStyle::ink());
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 7, 7);
    return img;
}

// One object to count, drawn in a 48 × 48 cell.
void drawThing(QPainter& p, const QString& thing, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ArtStyle::ink(), 2));
    if (thing == QStringLiteral("苹果")) {
        p.setBrush(QColor(225, 50, 50));
        p.drawEllipse(r.adjusted(6, 10, -6, -4));
        p.setPen(QPen(QColor(110, 70, 30), 3));
        p.drawLine(QPointF(r.center().x(), r.top() + 12), QPointF(r.center().x() + 3, r.top() + 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 170, 60));
        p.drawEllipse(QRectF(r.center().x() + 3, r.top() + 3, 12, 7));
    } else if (thing == QStringLiteral("星星")) {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double a = qDegreesToRadians(i * 36.0 - 90);
            const double rad = i % 2 ? 9 : 21;
            const QPointF pt(r.center().x() + rad * std::cos(a), r.center().y() + rad * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setBrush(QColor(255, 200, 30));
        p.drawPath(star);
    } else if (thing == QStringLiteral("圆")) {
        p.setBrush(QColor(90, 160, 230));
        p.drawEllipse(r.adjusted(6, 6, -6, -6));
    } else if (thing == QStringLiteral("三角形")) {
        p.setBrush(QColor(120, 200, 90));
        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top() + 6), QPointF(r.right() - 5, r.bottom() - 6),
                                 QPointF(r.left() + 5, r.bottom() - 6)}));
    } else if (thing == QStringLiteral("正方形")) {
        p.setBrush(QColor(250, 150, 60));
        p.drawRect(r.adjusted(8, 8, -8, -8));
    } else { // 小球
        p.setBrush(QColor(240, 110, 170));
        p.drawEllipse(r.adjusted(8, 8, -8, -8));
    }
    p.restore();
}

QImage count(const QStringList& args, QString* error) {
    static const QStringList things{QStringLiteral("苹果"), QStringLiteral("星星"), QStringLiteral("圆"),
                                    QStringLiteral("三角形"), QStringLiteral("正方形"), QStringLiteral("小球")};
    bool ok = false;
    const int n = args.value(1).toInt(&ok);
    if (!things.contains(args.value(0)) || !ok || n < 1 || n > 30) {
        *error = QStringLiteral("count wants one of %1 and a number 1 … 30").arg(things.join(QLatin1Char('/')));
        return {};
    }
    const int perRow = n <= 10 ? 5 : 10;
    const int rows = (n + perRow - 1) / perRow;
    QImage img = canvas(perRow * 52 + 16, rows * 52 + 16);
    QPainter p(&img);
    for (int i = 0; i < n; ++i)
        drawThing(p, args[0], QRectF(8 + (i % perRow) * 52, 8 + (i / perRow) * 52, 48, 48));
    return img;
}

} // namespace

QImage render(const QString& spec, QString* error) {
    const QStringList words = spec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString kind = words.value(0);
    const QStringList args = words.mid(1);
    if (kind == QLatin1String("clock"))
        return clock(args, error);
    if (kind == QLatin1String("count"))
        return count(args, error);
    *error = QStringLiteral("unknown picture \"%1\"; known: %2").arg(kind, help());
    return {};
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    return bytes;
}

QString help() { return QStringLiteral("clock H:MM | count <苹果|星星|圆|三角形|正方形|小球> N"); }

} // namespace QuestionArt
