/*
 * Builds the program's numbered cursors: a stock hand, a pen painted in code, and cursors taken
 * from animated or plain cursor files. Loading runs loadAni → readAniFirstFrame, which walks the
 * RIFF chunks to the first embedded icon or treats the whole file as an icon file. That goes on to
 * readIconFile, which takes the first directory entry and decodes it as PNG or through readDib.
 * The parsers give std::nullopt on an inconsistent size or field, and only a decoded, non-null
 * frame replaces a slot in m_cursors.
 */
#include "Cursors.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

namespace {

// Bounds-checked little-endian read. A field that would run past the end reads as 0, which the
// callers then reject as an invalid header value.
quint16 u16(const QByteArray& d, qsizetype at) {
    return at + 2 <= d.size() ? qFromLittleEndian<quint16>(d.constData() + at) : 0;
}
quint32 u32(const QByteArray& d, qsizetype at) {
    return at + 4 <= d.size() ? qFromLittleEndian<quint32>(d.constData() + at) : 0;
}

// A device-independent bitmap as stored in icon files: the height counts the
// colour rows and the 1-bit mask rows together.
std::optional<QImage> readDib(const QByteArray& d) {
    // 40 bytes is the smallest info header, and every field read below lies inside it.
    if (d.size() < 40)
        return std::nullopt;
    const quint32 headerSize = u32(d, 0);
    const qint32 width = qint32(u32(d, 4));
    // Halved because the stored height covers both the colour rows and the mask rows: a 32×32 icon
    // stores 64.
    const qint32 height = qint32(u32(d, 8)) / 2;
    const quint16 bits = u16(d, 14);
    const quint32 compression = u32(d, 16);
    quint32 colours = u32(d, 32);
    // Only uncompressed images of 1 to 256 pixels per side are decoded; anything else gives no
    // frame.
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || compression != 0 || headerSize < 40)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return std::nullopt;
    // A zero colour count means the full palette: 8 bits gives 1 << 8 = 256 entries.
    if (bits <= 8 && colours == 0)
        colours = 1u << bits;
    qsizetype pos = headerSize;
    QList<QRgb> palette;
    if (bits <= 8) {
        for (quint32 i = 0; i < colours; ++i, pos += 4) {
            if (pos + 4 > d.size())
                return std::nullopt;
            // Palette entries are stored as blue, green, red, then a reserved byte.
            palette << qRgb(quint8(d[pos + 2]), quint8(d[pos + 1]), quint8(d[pos]));
        }
    }
    // Each row is padded to a multiple of 4 bytes. Width 20 at 4 bits is 80 bits, and (80 + 31) /
    // 32 = 3 words, so 12 bytes.
    const qsizetype stride = ((qsizetype(width) * bits + 31) / 32) * 4;
    // The mask has one bit per pixel and is padded the same way: width 20 gives 4 bytes.
    const qsizetype maskStride = ((qsizetype(width) + 31) / 32) * 4;
    const qsizetype colourStart = pos;
    const qsizetype maskStart = colourStart + stride * height;
    // The colour rows must all be present. The mask that follows them is optional and is used only
    // when it is complete.
    if (maskStart > d.size())
        return std::nullopt;
    const bool hasMask = maskStart + maskStride * height <= d.size();
    bool anyAlpha = false;
    QImage img(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so image row 0 comes from the last stored row.
        const char* row = d.constData() + colourStart + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            QRgb c = 0;
            switch (bits) {
            case 32:
                c = qRgba(quint8(row[x * 4 + 2]), quint8(row[x * 4 + 1]), quint8(row[x * 4]),
                          quint8(row[x * 4 + 3]));
                // Records whether any pixel has non-zero alpha. A 32-bit image whose alpha bytes
                // are all zero takes its transparency from the mask like the other depths.
                anyAlpha = anyAlpha || qAlpha(c) != 0;
                break;
            case 24:
                c = qRgb(quint8(row[x * 3 + 2]), quint8(row[x * 3 + 1]), quint8(row[x * 3]));
                break;
            default: {
                // Indices are packed with the leftmost pixel in the high bits. At 4 bits perByte
                // is 2, so x = 2 reads byte 1 with shift 4 (the high nibble) and x = 3 reads byte
                // 1 with shift 0.
                const int perByte = 8 / bits;
                const quint8 byte = quint8(row[x / perByte]);
                const int shift = (perByte - 1 - x % perByte) * bits;
                const int idx = (byte >> shift) & ((1 << bits) - 1);
                // An index beyond the palette gives a fully transparent pixel.
                c = idx < palette.size() ? palette[idx] : 0;
            }
            }
            img.setPixel(x, y, c);
        }
    }
    for (int y = 0; y < height; ++y) {
        const char* mask = hasMask ? d.constData() + maskStart + maskStride * (height - 1 - y) : nullptr;
        for (int x = 0; x < width; ++x) {
            QRgb c = img.pixel(x, y);
            // A 32-bit image with real alpha keeps its alpha as read, and the mask is not
            // consulted.
            if (bits == 32 && anyAlpha)
                continue;
            // A set mask bit makes the pixel transparent; bit 7 of each mask byte is the leftmost
            // of its 8 pixels.
            const bool transparent = mask && (quint8(mask[x / 8]) >> (7 - x % 8)) & 1;
            // Pixels left visible are forced fully opaque, because their colour data carries no
            // usable alpha.
            img.setPixel(x, y, transparent ? 0 : (c | 0xff000000));
        }
    }
    return img;
}

QCursor penCursor() {
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to (2, 30) and turns −45°, so the path's x axis runs up and to the right
    // from the lower-left corner. The tip drawn at (0, 0) lands there, which is why the hotspot is
    // (1, 30).
    p.translate(2, 30);
    p.rotate(-45);
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(7, -4);
    body.lineTo(34, -4);
    body.lineTo(34, 4);
    body.lineTo(7, 4);
    body.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 200, 60));
    p.drawPath(body);
    p.setBrush(QColor(60, 60, 60));
    // The dark triangle is the writing tip, drawn over the body's pointed end.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(4, -2.3), QPointF(4, 2.3)}));
    p.setBrush(QColor(230, 90, 90));
    // The red band caps the far end of the body.
    p.drawRect(QRectF(28, -4, 6, 8));
    p.end();
    return QCursor(QPixmap::fromImage(img), 1, 30);
}

} // namespace

Cursors::Cursors() {
    // Slot 1 stays unset here, so cursor(1) gives the arrow until loadAni fills it.
    m_cursors[2] = QCursor(Qt::PointingHandCursor);
    m_cursors[3] = penCursor();
}

std::optional<Cursors::Frame> Cursors::readIconFile(const QByteArray& d) {
    // 22 bytes is the 6-byte header plus one 16-byte directory entry, and the first reserved word
    // must be 0.
    if (d.size() < 22 || u16(d, 0) != 0)
        return std::nullopt;
    const quint16 type = u16(d, 2);
    const quint16 count = u16(d, 4);
    // Type 1 is an icon and type 2 a cursor; a directory with no entries is rejected.
    if ((type != 1 && type != 2) || count == 0)
        return std::nullopt;
    // Only the first directory entry is read, whatever count says. Its image size and offset sit
    // at bytes 8 and 12 of the entry.
    const quint32 size = u32(d, 6 + 8);
    const quint32 offset = u32(d, 6 + 12);
    // The sum is formed in 64 bits, so offset + size cannot wrap around and pass the end check.
    if (offset >= quint32(d.size()) || size == 0 || quint64(offset) + size > quint64(d.size()))
        return std::nullopt;
    const QByteArray data = d.mid(offset, size);
    Frame f;
    if (type == 2)
        f.hotspot = QPoint(u16(d, 6 + 4), u16(d, 6 + 6));
    // An entry can hold a whole PNG file, recognised by its signature. Otherwise the entry is a
    // DIB without a file header.
    if (data.startsWith("\x89PNG")) {
        f.image = QImage::fromData(data, "PNG");
        if (f.image.isNull())
            return std::nullopt;
        return f;
    }
    const auto img = readDib(data);
    if (!img)
        return std::nullopt;
    f.image = *img;
    return f;
}

std::optional<Cursors::Frame> Cursors::readAniFirstFrame(const QByteArray& d) {
    // Data without the RIFF "ACON" header is tried as a plain .cur/.ico file.
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "ACON")
        return readIconFile(d);
    // Walk the chunks; the frames sit in LIST "fram" as "icon" chunks. Every
    // length is checked against the bytes left before it is used, in 64 bits, so
    // a damaged length ends the walk instead of wrapping the position around.
    qsizetype pos = 12;
    // The RIFF size counts from byte 8, hence the 8 added. It is clamped to the bytes actually
    // present.
    const qsizetype end = qMin<qsizetype>(d.size(), 8 + qsizetype(u32(d, 4)));
    while (end - pos >= 8) {
        const QByteArray id = d.mid(pos, 4);
        const qsizetype len = u32(d, pos + 4);
        const qsizetype body = pos + 8;
        // A chunk claiming more bytes than remain fails the whole read.
        if (len > end - body)
            return std::nullopt;
        if (id == "LIST" && len >= 4 && d.mid(body, 4) == "fram") {
            qsizetype p = body + 4;
            const qsizetype listEnd = body + len;
            while (listEnd - p >= 8) {
                const qsizetype l = u32(d, p + 4);
                if (l > listEnd - (p + 8))
                    return std::nullopt;
                // The first "icon" chunk inside the list is the frame returned; its body is itself
                // a complete icon file.
                if (d.mid(p, 4) == "icon")
                    return readIconFile(d.mid(p + 8, l));
                // Chunk bodies are padded to an even length, so a 5-byte chunk puts the next
                // header at p + 8 + 6.
                p += 8 + l + (l & 1);
            }
        }
        // Any other chunk, and a "fram" list without an icon, is skipped and the walk goes on.
        pos = body + len + (len & 1);
    }
    return std::nullopt;
}

// The frame's hotspot, in image pixels, becomes the cursor's hotspot. A frame that decodes to a
// null image also counts as failure.
bool Cursors::loadAni(int slot, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const auto frame = readAniFirstFrame(f.readAll());
    if (!frame || frame->image.isNull())
        return false;
    m_cursors[slot] = QCursor(QPixmap::fromImage(frame->image), frame->hotspot.x(), frame->hotspot.y());
    return true;
}
