/*
 * Paints the program's shared artwork style. It holds a fixed palette and a font chosen by kind,
 * offers helpers that draw sky, bands, cards and text with a caller's QPainter, and builds whole
 * button images for each interaction state. Every public painting helper saves and restores the
 * painter, so the caller's pen, brush and hints survive. The image builders start from canvas(), a
 * premultiplied ARGB image, then layer rounded paths, panel, outlinedText and the private
 * medallion on it. The private shade() is where a State becomes a colour change, so pill,
 * roundIcon and tile react to hover, press and disable the same way.
 */
#include "ArtStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace ArtStyle {

// Kai and Song each map to their own requested family, and every other kind maps to a sans family.
// Qt falls back to another font if a family is not installed. PreferAntialias asks for smooth
// glyphs even at small pixel sizes.
QFont font(FontKind kind, int pixelSize, bool bold) {
    QFont f(kind == Kai    ? QStringLiteral("AR PL UKai CN")
            : kind == Song ? QStringLiteral("AR PL UMing CN")
                           : QStringLiteral("WenQuanYi Zen Hei"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QColor ink() {
    return QColor(60, 50, 70);
}
QColor skyTop() {
    return QColor(126, 200, 255);
}
QColor skyBottom() {
    return QColor(220, 244, 255);
}
QColor banner() {
    return QColor(38, 92, 190);
}
QColor bannerLight() {
    return QColor(74, 150, 240);
}
QColor card() {
    return QColor(255, 255, 255, 232);
}

// The double modulo keeps any index in range, negatives included: -1 gives ((-1 % 6) + 6) % 6 = 5,
// and 7 gives 1.
QColor accent(int i) {
    static const QColor colours[] = {QColor(255, 146, 43), QColor(76, 187, 92),  QColor(146, 110, 230),
                                     QColor(32, 170, 180), QColor(240, 98, 146), QColor(66, 133, 244)};
    return colours[((i % 6) + 6) % 6];
}

QImage canvas(int w, int h, bool transparent) {
    // Premultiplied ARGB is QPainter's fastest format with an alpha channel. The fill is
    // transparent unless the caller asks for an opaque white background.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(transparent ? Qt::transparent : Qt::white);
    return img;
}

QPainterPath rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void bannerBand(QPainter& p, const QRectF& r) {
    QLinearGradient band(r.topLeft(), r.bottomLeft());
    band.setColorAt(0, banner());
    band.setColorAt(1, bannerLight());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(r);
    p.restore();
}

void sky(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, skyTop());
    g.setColorAt(1, skyBottom());
    p.fillRect(r, g);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // A few soft clouds, placed by the size so every window gets its own sky.
    const qreal w = r.width(), h = r.height();
    // Cloud centres are fractions of the rectangle's width and height. Cloud size s is 6% of the
    // shorter side: a 400 × 300 sky gets s = 18, so each main puff is 28.8 × 18.
    const QPointF clouds[] = {{0.12, 0.22}, {0.78, 0.15}, {0.55, 0.78}, {0.9, 0.62}, {0.25, 0.9}};
    for (const QPointF& c : clouds) {
        const QPointF at(r.left() + c.x() * w, r.top() + c.y() * h);
        const qreal s = qMin(w, h) * 0.06;
        p.drawEllipse(at, s * 1.6, s);
        p.drawEllipse(at + QPointF(s * 1.2, -s * 0.4), s * 1.2, s * 0.9);
        p.drawEllipse(at + QPointF(-s * 1.1, s * 0.1), s, s * 0.7);
    }
    p.restore();
}

void panel(QPainter& p, const QRectF& r, qreal radius, const QColor& fill, qreal shadow) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The shadow is int(shadow) layers, widest first, each at alpha 10. Because they overlap, the
    // shadow darkens towards the card. With shadow 5 the outermost layer is moved 3 px down and
    // grown by 2.5 px at the sides and bottom. A shadow below 1 draws no layers, and any
    // fractional part is dropped.
    for (int i = int(shadow); i > 0; --i) {
        p.setBrush(QColor(20, 40, 80, 10));
        p.drawPath(rounded(r.translated(0, i * 0.6).adjusted(-i * 0.5, -i * 0.3, i * 0.5, i * 0.5),
                           radius + i * 0.5));
    }
    p.setBrush(fill);
    p.drawPath(rounded(r, radius));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    // A 1.5 px translucent white rim, inset by 1 px with its radius reduced to match, gives the
    // card a light edge inside its outline.
    p.drawPath(rounded(r.adjusted(1, 1, -1, -1), radius - 1));
    p.restore();
}

void outlinedText(QPainter& p, const QRectF& r, int flags, const QString& t, const QFont& f,
                  const QColor& fill, const QColor& outline, qreal width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(f);
    const QStringList lines = t.split(QLatin1Char('\n'));
    // The block height is every line's spacing minus one leading, because no gap follows the last
    // line. Two lines at spacing 30 and leading 2 take 58 px.
    const qreal total = lines.size() * fm.lineSpacing() - fm.leading();
    qreal top = r.top();
    if (flags & Qt::AlignBottom)
        top = r.bottom() - total;
    else if (flags & Qt::AlignVCenter)
        top = r.top() + (r.height() - total) / 2;
    QPainterPath path;
    // addText positions text by its baseline, so the first line starts one ascent below the
    // block's top.
    qreal y = top + fm.ascent();
    for (const QString& line : lines) {
        const qreal lw = fm.horizontalAdvance(line);
        qreal x = r.left();
        if (flags & Qt::AlignHCenter)
            x = r.left() + (r.width() - lw) / 2;
        else if (flags & Qt::AlignRight)
            x = r.right() - lw;
        path.addText(QPointF(x, y), f, line);
        y += fm.lineSpacing();
    }
    // The outline is stroked first and the fill is drawn over it, so only the outer half of the
    // stroke shows: a width of 3 leaves a 1.5 px edge around each glyph.
    p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void text(QPainter& p, const QRectF& r, int flags, const QString& t, const QFont& f, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, flags, t);
    p.restore();
}

namespace {

// Hover is 15% lighter and Pressed 20% darker. Disabled ignores the colour and returns a flat
// grey. Rest and Selected keep the colour unchanged.
QColor shade(const QColor& c, State s) {
    switch (s) {
    case State::Hover:
        return c.lighter(115);
    case State::Pressed:
        return c.darker(120);
    case State::Disabled:
        return QColor(185, 185, 190);
    default:
        return c;
    }
}

void medallion(QPainter& p, const QPointF& c, qreal r, const QString& glyph, const QColor& colour, State s) {
    // The gradient's focal centre is shifted up-left by 0.35 r, so the disc looks lit from the top
    // left.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, shade(colour, s).lighter(135));
    g.setColorAt(1, shade(colour, s));
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // A single glyph is drawn at 1.05 r. Longer glyphs drop to 0.78 r so that two characters fit
    // inside the disc.
    QFont f = font(Sans, int(glyph.size() > 1 ? r * 0.78 : r * 1.05), true);
    outlinedText(p, QRectF(c.x() - r, c.y() - r * 0.95, 2 * r, 2 * r), Qt::AlignCenter, glyph, f, Qt::white,
                 shade(colour, s).darker(130), 2.5);
}

} // namespace

QImage pill(QSize size, const QString& caption, const QColor& colour, State state, int fontPx) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pressed pill moves 2 px down and loses its drop shadow, so it looks pushed into the page.
    const qreal dy = state == State::Pressed ? 2 : 0;
    // The height leaves 6 px spare so that the shadow, drawn 3 px lower, still fits inside the
    // image.
    QRectF r(2, 2 + dy, size.width() - 4, size.height() - 6);
    const qreal radius = r.height() / 2;
    p.setPen(Qt::NoPen);
    if (state != State::Pressed) {
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawPath(rounded(r.translated(0, 3), radius));
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor base = shade(colour, state);
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(1, base);
    p.setBrush(g);
    p.setPen(QPen(base.darker(125), 1.5));
    p.drawPath(rounded(r, radius));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(
        rounded(QRectF(r.left() + 6, r.top() + 3, r.width() - 12, r.height() * 0.4), r.height() * 0.2));
    // A fontPx of 0 or less picks half the body height: a 60 px tall image has a 54 px body, which
    // gives a 27 px caption.
    const int px = fontPx > 0 ? fontPx : int(r.height() * 0.5);
    outlinedText(p, r, Qt::AlignCenter, caption, font(Kai, px, true), Qt::white, base.darker(150), 3);
    return img;
}

QImage roundIcon(QSize size, const QString& glyph, const QColor& colour, State state) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius is half the shorter side minus 2, so the 1.5 px white rim stays inside the image.
    const qreal r = qMin(size.width(), size.height()) / 2.0 - 2;
    const QPointF c(size.width() / 2.0, size.height() / 2.0 + (state == State::Pressed ? 1 : 0));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(shade(colour, state));
    p.drawEllipse(c, r, r);
    text(p, QRectF(c.x() - r, c.y() - r - 1, 2 * r, 2 * r), Qt::AlignCenter, glyph,
         font(Sans, int(r * 1.3), true), Qt::white);
    return img;
}

QImage tile(QSize size, const QString& glyph, const QString& caption, const QColor& colour, State state) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Pressed moves the card 3 px down and hover lifts it 1 px. The smaller shadow used when
    // pressed adds to the sunk look.
    const qreal dy = state == State::Pressed ? 3 : state == State::Hover ? -1 : 0;
    QRectF r(6, 6 + dy, size.width() - 12, size.height() - 14);
    QColor fill = state == State::Hover     ? QColor(255, 252, 238)
                  : state == State::Pressed ? QColor(238, 246, 255)
                                            : QColor(255, 255, 255);
    panel(p, r, 20, fill, state == State::Pressed ? 2 : 6);
    if (state == State::Hover) {
        p.setPen(QPen(colour, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(r.adjusted(1.5, 1.5, -1.5, -1.5), 19));
    }
    // The medallion radius is 27% of the card height. The caption box starts 16 px below the
    // medallion's top plus its diameter and runs to 4 px above the card's bottom.
    const qreal mr = r.height() * 0.27;
    medallion(p, QPointF(r.center().x(), r.top() + mr + 10), mr, glyph, colour, state);
    const QRectF capRect(r.left() + 4, r.top() + 2 * mr + 16, r.width() - 8,
                         r.bottom() - (r.top() + 2 * mr + 16) - 4);
    int px = 22;
    QFont f = font(Kai, px, true);
    // The caption font shrinks one pixel at a time from 22 until the text fits in the box minus 6
    // px. It stops at 12 px, so a very long caption can still be wider than the box.
    while (QFontMetrics(f).horizontalAdvance(caption) > capRect.width() - 6 && px > 12)
        f = font(Kai, --px, true);
    text(p, capRect, Qt::AlignCenter, caption, f, state == State::Hover ? colour.darker(140) : ink());
    return img;
}

QImage tab(QSize size, const QString& glyph, const QString& caption, const QColor& colour, State state) {
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(3, 3, size.width() - 6, size.height() - 8);
    const qreal radius = r.height() / 2;
    const bool selected = state == State::Selected;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(rounded(r.translated(0, 3), radius));
    if (selected) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, colour.lighter(120));
        g.setColorAt(1, colour);
        p.setBrush(g);
        p.setPen(QPen(colour.darker(130), 1.5));
    } else {
        p.setBrush(state == State::Hover ? QColor(255, 250, 230) : QColor(255, 255, 255));
        p.setPen(
            QPen(state == State::Hover ? colour : QColor(200, 220, 240), state == State::Hover ? 2.5 : 1.5));
    }
    p.drawPath(rounded(r, radius));
    // The tab's medallion fills the pill height less 5 px at the top and bottom. It is always
    // drawn in the Rest state, and only its colour darkens when the tab is selected.
    const qreal mr = r.height() / 2 - 5;
    medallion(p, QPointF(r.left() + mr + 6, r.center().y()), mr, glyph,
              selected ? colour.darker(115) : colour, State::Rest);
    const QRectF capRect(r.left() + 2 * mr + 12, r.top(), r.width() - 2 * mr - 16, r.height());
    outlinedText(p, capRect, Qt::AlignCenter, caption, font(Kai, 20, true), selected ? Qt::white : ink(),
                 selected ? colour.darker(150) : QColor(255, 255, 255), selected ? 3 : 0.1);
    return img;
}

QImage closeTab(State s) {
    QImage img = canvas(38, 23);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c(230, 80, 80);
    if (s == State::Hover)
        c = c.lighter(112);
    else if (s == State::Pressed)
        c = c.darker(115);
    else if (s == State::Disabled)
        c = QColor(188, 190, 196);
    // The path has a flat top edge hanging from the window, straight sides down to y = 13, and
    // lower corners rounded by quadratic curves 9 px across.
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(38, 0);
    path.lineTo(38, 13);
    path.quadTo(38, 22, 29, 22);
    path.lineTo(9, 22);
    path.quadTo(0, 22, 0, 13);
    path.closeSubpath();
    QLinearGradient g(0, 0, 0, 22);
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c);
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    const qreal dy = s == State::Pressed ? 1 : 0;
    p.drawLine(QPointF(14, 6 + dy), QPointF(24, 16 + dy));
    p.drawLine(QPointF(24, 6 + dy), QPointF(14, 16 + dy));
    return img;
}

void waveBand(QPainter& p, qreal w, qreal h) {
    bannerBand(p, QRectF(0, 0, w, h));
    p.save();
    p.setPen(Qt::NoPen);
    QPainterPath wave;
    wave.moveTo(0, h - 6);
    // Each 50 px segment is a quadratic curve whose control point sits 6 px above the line on even
    // segments and 8 px below it on odd ones. The loop runs one segment past w so the curve
    // reaches the right edge. The path then closes 4 px below the band and is filled with the
    // sky's top colour, so the band melts into the sky.
    for (int x = 0; x <= w; x += 50)
        wave.quadTo(x + 25, h - 6 + ((x / 50) % 2 ? 8 : -6), x + 50, h - 6);
    wave.lineTo(w, h + 4);
    wave.lineTo(0, h + 4);
    p.setBrush(skyTop());
    p.drawPath(wave);
    p.restore();
}

} // namespace ArtStyle
