// Pictures shared by the whole program: the animated pointer and the default
// child picture.

#include "Skin.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QtEndian>
#include <QtMath>

using namespace ArtStyle;

namespace {

// Builds two pictures and writes them under the data directory: an animated cursor in the RIFF ANI
// layout, and a 100×120 bitmap of a child's face. put16 and put32 append little-endian integers to
// byte buffers. curFile packs one painted frame into a cursor file, and chunk wraps a body in a
// RIFF chunk. writeAni nests six such cursor frames inside an ACON chunk and saves the result
// through QSaveFile. paintCommon runs both writes and reports success only if both succeed.
void put16(QByteArray& b, quint16 v) {
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}
void put32(QByteArray& b, quint32 v) {
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

// One frame as a cursor file: 32-bit colour with alpha plus the 1-bit mask.
QByteArray curFile(const QImage& frame, QPoint hotspot) {
    // Converting to ARGB32 gives straight, non-premultiplied colour for a frame that was painted
    // as premultiplied.
    const QImage img = frame.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    QByteArray dib;
    // The 40-byte bitmap header doubles the height because the image holds the colour rows
    // followed by an equally tall 1-bit mask; then come 1 plane and 32 bits per pixel, and the
    // remaining fields are zero.
    put32(dib, 40);
    put32(dib, quint32(w));
    put32(dib, quint32(h * 2));
    put16(dib, 1);
    put16(dib, 32);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    // Rows are written bottom-up, four bytes per pixel in blue, green, red, alpha order.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            dib.append(char(qBlue(c)));
            dib.append(char(qGreen(c)));
            dib.append(char(qRed(c)));
            dib.append(char(qAlpha(c)));
        }
    // Each mask row is padded to a multiple of 4 bytes: for w = 32, (32 + 31) / 32 * 4 = 4 bytes,
    // and for w = 33 it would be 8.
    const int maskStride = ((w + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        // A set bit, most significant bit first, marks a fully transparent pixel, and any other
        // alpha leaves the bit clear; for example x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if (qAlpha(img.pixel(x, y)) == 0)
                row[x / 8] = char(quint8(row[x / 8]) | (0x80 >> (x % 8)));
        dib += row;
    }
    QByteArray cur;
    // The cursor file header holds reserved 0, type 2 for a cursor, and one image.
    put16(cur, 0);
    put16(cur, 2);
    put16(cur, 1);
    // The directory entry stores width and height as single bytes, then a zero colour count and a
    // reserved byte; for a cursor, the two 16-bit fields after them hold the hotspot.
    cur.append(char(w));
    cur.append(char(h));
    cur.append(char(0));
    cur.append(char(0));
    put16(cur, quint16(hotspot.x()));
    put16(cur, quint16(hotspot.y()));
    put32(cur, quint32(dib.size()));
    // The image data starts at offset 22, which is the 6-byte header plus one 16-byte directory
    // entry.
    put32(cur, 22);
    return cur + dib;
}

// A chunk is a 4-byte id, a 32-bit body length, the body, and one zero pad byte when the length is
// odd; the length excludes the pad, so a 5-byte body yields 4 + 4 + 5 + 1 = 14 bytes.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray c(id, 4);
    put32(c, quint32(body.size()));
    c += body;
    if (body.size() & 1)
        c.append('\0');
    return c;
}

QImage pointerFrame(int frame) {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The arrow tip sits at (1, 1), the hotspot that writeAni gives every frame.
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 22);
    arrow.lineTo(6.5, 17);
    arrow.lineTo(10.5, 26);
    arrow.lineTo(14, 24.5);
    arrow.lineTo(10, 16);
    arrow.lineTo(17, 16);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(70, 40, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 160, 40));
    p.drawPath(arrow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(4, 8), 1.5, 4);
    // A twinkling star beside the arrow.
    const qreal s = 2.5 + 1.8 * std::sin(frame * M_PI / 3);
    // The star's scale s follows a sine with a period of six frames: frame 0 gives 2.5, frame 1
    // about 4.06, frame 3 gives 2.5 again and frame 4 about 0.94, so the six frames loop without a
    // jump.
    const QPointF c(24, 8);
    QPainterPath star;
    // Eight vertices every 45°, alternating between radius 1.2·s and 0.35·s, give a four-pointed
    // star; the first vertex starts the path and the rest extend it.
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(i * 45.0);
        const qreal r = i % 2 ? s * 0.35 : s * 1.2;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setBrush(QColor(255, 220, 40));
    p.setPen(QPen(QColor(200, 120, 0), 0.8));
    p.drawPath(star);
    return img;
}

bool writeAni(const QString& file) {
    // Six frames at 8/60 s each make one 0.8 s cycle, matching the six-frame period of the star.
    const int frames = 6;
    QByteArray anih;
    // The 36-byte header gives a frame count and a step count of 6 each, then four zero fields.
    put32(anih, 36);
    put32(anih, frames);
    put32(anih, frames);
    for (int i = 0; i < 4; ++i)
        put32(anih, 0);
    put32(anih, 8); // display rate in 1/60 s
    put32(anih, 1); // frames are icon data
    QByteArray list("fram", 4);
    for (int f = 0; f < frames; ++f)
        list += chunk("icon", curFile(pointerFrame(f), {1, 1}));
    // The RIFF body is the ACON form type, the anih header, and then a LIST of type fram holding
    // one icon chunk per frame.
    QByteArray body("ACON", 4);
    body += chunk("anih", anih);
    body += chunk("LIST", list);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file in place.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(chunk("RIFF", body));
    return out.commit();
}

QImage childPicture() {
    // RGB32 has no alpha channel; the gradient fill below covers every pixel, because a new
    // QImage's contents are undefined.
    QImage img(100, 120, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 120);
    g.setColorAt(0, QColor(190, 230, 255));
    g.setColorAt(1, QColor(255, 240, 210));
    p.fillRect(img.rect(), g);
    // shoulders
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 60));
    p.drawEllipse(QRectF(12, 92, 76, 60));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(42, 94), QPointF(50, 106), QPointF(58, 94)}));
    // face
    p.setBrush(QColor(255, 222, 190));
    p.setPen(QPen(QColor(150, 100, 70), 1.5));
    p.drawEllipse(QRectF(22, 28, 56, 62));
    // hair
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 40));
    QPainterPath hair;
    hair.moveTo(21, 58);
    hair.cubicTo(16, 22, 50, 14, 66, 22);
    hair.cubicTo(80, 28, 84, 44, 79, 58);
    hair.cubicTo(70, 40, 52, 38, 40, 44);
    hair.cubicTo(32, 46, 26, 52, 21, 58);
    p.drawPath(hair);
    // eyes and smile
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(40, 62), 3.5, 4.5);
    p.drawEllipse(QPointF(60, 62), 3.5, 4.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(41, 60.5), 1.2, 1.2);
    p.drawEllipse(QPointF(61, 60.5), 1.2, 1.2);
    p.setBrush(QColor(255, 150, 150, 150));
    p.drawEllipse(QPointF(33, 72), 5, 3);
    p.drawEllipse(QPointF(67, 72), 5, 3);
    p.setPen(QPen(QColor(170, 60, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, so the arc starts at 200° and sweeps 140° to 340°;
    // that is the lower part of the box, which draws a smile.
    p.drawArc(QRectF(41, 66, 18, 13), 200 * 16, 140 * 16);
    return img;
}

} // namespace

bool paintCommon(const QString& dataDir) {
    bool ok = writeAni(dataDir + QStringLiteral("/self.ani"));
    // QImage::save does not create folders, so the path is made first; mkpath's result is not
    // checked, and a failure shows up as a failed save.
    QDir().mkpath(dataDir + QStringLiteral("/User/selfimg"));
    // The save is placed before && ok so that it still runs when the cursor write failed.
    ok = childPicture().save(dataDir + QStringLiteral("/User/selfimg/1.bmp"), "BMP") && ok;
    return ok;
}

static const ArtJobRegistration registration{"common", paintCommon};
