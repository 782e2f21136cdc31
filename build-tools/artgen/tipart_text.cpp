// The tip pictures' table, card and lettering.

#include "TipArt.h"

#include <QFontMetricsF>
#include <QLinearGradient>

namespace Tip {

QMap<QString, Entry>& table() {
    static QMap<QString, Entry> pictures;
    return pictures;
}

QStringList& duplicates() {
    static QStringList names;
    return names;
}

// The table and the duplicate list are function-local statics, so they are built on first use,
// whichever registration's constructor runs first during static initialisation.
Registration::Registration(const char* name, const Draw& draw, const char* where) {
    const QString key = QString::fromUtf8(name);
    // A repeated name is recorded here, and the insert below then replaces the earlier entry, so
    // the later registration's draw and where win.
    if (table().contains(key))
        duplicates() << key;
    table().insert(key, {draw, where});
}

QImage render(const Draw& draw) {
    // Every picture is kWidth × kHeight and fully opaque; RGB32 has no alpha, so the fill below is
    // what shows outside the card.
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    // The reading page is this blue; the card's rounded corners sit on it.
    img.fill(QColor(0x26, 0xC0, 0xF2));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The card sits 2 px inside each edge so its 2 px border and rounded corners fit within the
    // image.
    const QRectF card(2, 2, kWidth - 4, kHeight - 4);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.setBrush(kPaper);
    p.drawRoundedRect(card, 14, 14);
    // The save/restore pair keeps the clip and any pen, brush or transform that draw() leaves
    // behind from reaching the border drawn after it.
    p.save();
    QPainterPath clip;
    // The clip is 1 px inside the card with a slightly smaller radius, so draw() cannot paint over
    // the corners or outside the card.
    clip.addRoundedRect(card.adjusted(1, 1, -1, -1), 13, 13);
    p.setClipPath(clip);
    draw(p);
    p.restore();
    // The border is stroked again on top, slightly wider, so it covers anything draw() painted up
    // to the clip edge.
    p.setPen(QPen(QColor(255, 255, 255), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 14, 14);
    return img;
}

QColor soft(const QColor& c, qreal t) {
    return QColor::fromRgbF(float(c.redF() + (1 - c.redF()) * t), float(c.greenF() + (1 - c.greenF()) * t),
                            float(c.blueF() + (1 - c.blueF()) * t));
}

QColor alpha(const QColor& c, int a) {
    QColor r = c;
    r.setAlpha(a);
    return r;
}

QColor rainbow(int i) {
    static const QColor colours[] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple, kPink};
    // The double modulo maps negative indices into 0..7 too: i = -3 gives (-3 + 8) % 8 = 5, the
    // sixth colour; i = 9 gives 1.
    return colours[((i % 8) + 8) % 8];
}

QFont font(qreal px, bool kai, bool bold) {
    QFont f;
    // The first family is tried first, and the second, chosen by kai, is the fallback for glyphs
    // the first lacks.
    f.setFamilies({QStringLiteral("DejaVu Sans"),
                   kai ? QStringLiteral("AR PL UKai CN") : QStringLiteral("WenQuanYi Zen Hei")});
    // The size is rounded to whole pixels and never below 6, so px = 4.2 gives 6 and px = 9.5
    // gives 10.
    f.setPixelSize(qMax(6, qRound(px)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {

// Where a box of size w × h goes so that its `align` side sits at `at`.
QPointF anchor(QPointF at, qreal w, qreal h, int align) {
    // Centred on both axes unless an align flag says otherwise; e.g. at (100, 50), a 40 × 20 box
    // with AlignRight | AlignTop starts at (60, 50).
    qreal x = at.x() - w / 2, y = at.y() - h / 2;
    if (align & Qt::AlignLeft)
        x = at.x();
    else if (align & Qt::AlignRight)
        x = at.x() - w;
    if (align & Qt::AlignTop)
        y = at.y();
    else if (align & Qt::AlignBottom)
        y = at.y() - h;
    return {x, y};
}

void drawText(QPainter& p, QPointF at, const QString& text, const QFont& f, const QColor& colour, int align,
              bool halo) {
    const QFontMetricsF fm(f);
    // Each '\n' starts a new line of the same font; the block is as wide as its widest line and
    // one font height per line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal w = 0;
    for (const QString& l : lines)
        w = qMax(w, fm.horizontalAdvance(l));
    const qreal h = lines.size() * fm.height();
    const QPointF tl = anchor(at, w, h, align);
    QPainterPath path;
    // Path text is placed by baseline, so the first line starts one ascent below the block's top.
    qreal y = tl.y() + fm.ascent();
    for (const QString& l : lines) {
        const qreal lw = fm.horizontalAdvance(l);
        // Each line is centred in the block width by default and pushed to the left or right edge
        // by the matching align flag.
        qreal x = tl.x() + (w - lw) / 2;
        if (align & Qt::AlignLeft)
            x = tl.x();
        else if (align & Qt::AlignRight)
            x = tl.x() + w - lw;
        path.addText(QPointF(x, y), f, l);
        y += fm.height();
    }
    p.save();
    // The halo is a wide white stroke of the glyph outlines drawn first; the fill painted over it
    // leaves only the part outside the glyphs visible. Its width is at least 2.5, e.g. 4 for 20 px
    // text.
    if (halo) {
        p.setPen(QPen(QColor(255, 255, 255, 230), qMax(2.5, f.pixelSize() / 5.0), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

} // namespace

void label(QPainter& p, QPointF at, const QString& text, qreal px, const QColor& colour, int align,
           bool halo) {
    // Labels use the kai family in bold; notes below use the other family, not bold.
    drawText(p, at, text, font(px, true, true), colour, align, halo);
}

void note(QPainter& p, QPointF at, const QString& text, qreal px, const QColor& colour, int align,
          bool halo) {
    drawText(p, at, text, font(px, false, false), colour, align, halo);
}

void textBox(QPainter& p, const QRectF& r, const QString& text, qreal px, const QColor& colour, int flags,
             bool kai) {
    p.save();
    // The kai flag picks both the font family and bold. The painter's own text layout handles
    // flags and wrapping here, unlike the path-based drawText.
    p.setFont(font(px, kai, kai));
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

void caption(QPainter& p, const QString& text, qreal px, bool top, const QColor& colour) {
    // The band is 6 px of padding above and below the text, e.g. px 14 gives a 26 px band, and a
    // radius of half its height makes round ends.
    const qreal h = px + 12;
    const QRectF band(8, top ? 6 : kHeight - h - 6, kWidth - 16, h);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 243, 205));
    p.drawRoundedRect(band, h / 2, h / 2);
    p.restore();
    label(p, band.center(), text, px, colour, Qt::AlignCenter, false);
}

// ---------------------------------------------------------------- formulas

namespace {

// A formula run: Plain, Sup and Sub use only a; Frac holds the numerator in a and the denominator
// in b.
struct Piece {
    enum Kind { Plain, Sup, Sub, Frac } kind;
    QString a, b;
};

// Syntax: ^x or ^{...} raises, _x or _{...} lowers, {a/b} is a fraction, anything else is plain
// text. "x^2+{1/2}" gives Plain "x", Sup "2", Plain "+", Frac "1" over "2".
QList<Piece> parseFormula(const QString& s) {
    QList<Piece> out;
    QString plain;
    // Consecutive plain characters collect in `plain` and become one piece just before the next
    // special piece and at the end.
    auto flush = [&] {
        if (!plain.isEmpty())
            out.append({Piece::Plain, plain, {}});
        plain.clear();
    };
    // Reads the operand after ^ or _: a braced group without its braces, or else one character; at
    // the end of the string it yields an empty operand. It moves i past what it read.
    auto group = [&](int& i) {
        QString g;
        if (i < s.size() && s[i] == QLatin1Char('{')) {
            const int end = s.indexOf(QLatin1Char('}'), i);
            g = s.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (i < s.size()) {
            g = s[i++];
        }
        return g;
    };
    for (int i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c == QLatin1Char('^') || c == QLatin1Char('_')) {
            flush();
            ++i;
            out.append({c == QLatin1Char('^') ? Piece::Sup : Piece::Sub, group(i), {}});
        } else if (c == QLatin1Char('{')) {
            flush();
            const int end = s.indexOf(QLatin1Char('}'), i);
            const QString inner = s.mid(i + 1, end - i - 1);
            const int slash = inner.indexOf(QLatin1Char('/'));
            out.append({Piece::Frac, inner.left(slash), inner.mid(slash + 1)});
            i = end + 1;
        } else {
            plain += c;
            ++i;
        }
    }
    flush();
    return out;
}

qreal pieceWidth(const Piece& pc, qreal px) {
    // Scripts are 0.68 of the size and fractions 0.8; these scales must match the fonts formula()
    // draws with, or pieces would overlap or leave gaps.
    const QFontMetricsF big(font(px)), small(font(px * 0.68));
    switch (pc.kind) {
    case Piece::Plain:
        return big.horizontalAdvance(pc.a);
    case Piece::Sup:
    case Piece::Sub:
        return small.horizontalAdvance(pc.a) + 1;
    case Piece::Frac: {
        const QFontMetricsF frac(font(px * 0.8));
        // A fraction is as wide as its wider part plus 8 px, which leaves room for the bar, drawn
        // 2 px in from each side.
        return qMax(frac.horizontalAdvance(pc.a), frac.horizontalAdvance(pc.b)) + 8;
    }
    }
    return 0;
}

} // namespace

qreal formulaWidth(const QString& spec, qreal px) {
    qreal w = 0;
    // The spec is parsed again on every call; formula() relies on this sum matching the sum of its
    // own per-piece steps.
    for (const Piece& pc : parseFormula(spec))
        w += pieceWidth(pc, px);
    return w;
}

qreal formula(QPainter& p, QPointF at, const QString& spec, qreal px, const QColor& colour, int align,
              bool halo) {
    const QList<Piece> pieces = parseFormula(spec);
    const qreal w = formulaWidth(spec, px);
    // Only the horizontal align flags take effect; vertically every piece is centred on at.y().
    qreal x = at.x() - w / 2;
    if (align & Qt::AlignLeft)
        x = at.x();
    else if (align & Qt::AlignRight)
        x = at.x() - w;
    const qreal mid = at.y();
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    for (const Piece& pc : pieces) {
        const qreal pw = pieceWidth(pc, px);
        switch (pc.kind) {
        case Piece::Plain:
            // Each piece is placed left-aligned at the running x and centred on mid, so the
            // baselines of plain runs line up.
            drawText(p, {x, mid}, pc.a, font(px), colour, left, halo);
            break;
        case Piece::Sup:
            // Superscripts are raised by 0.38 of px and subscripts lowered by 0.32, both shifted 1
            // px right, the 1 px that pieceWidth adds.
            drawText(p, {x + 1, mid - px * 0.38}, pc.a, font(px * 0.68), colour, left, halo);
            break;
        case Piece::Sub:
            drawText(p, {x + 1, mid + px * 0.32}, pc.a, font(px * 0.68), colour, left, halo);
            break;
        case Piece::Frac: {
            // The numerator sits with its bottom 1.5 px above the bar and the denominator with its
            // top 1.5 px below, both centred on the piece; the bar is at least 1.2 px thick, or
            // px/12.
            const qreal cx = x + pw / 2;
            drawText(p, {cx, mid - 1.5}, pc.a, font(px * 0.8), colour, Qt::AlignHCenter | Qt::AlignBottom,
                     halo);
            drawText(p, {cx, mid + 1.5}, pc.b, font(px * 0.8), colour, Qt::AlignHCenter | Qt::AlignTop, halo);
            p.save();
            p.setPen(QPen(colour, qMax(1.2, px / 12)));
            p.drawLine(QPointF(x + 2, mid), QPointF(x + pw - 2, mid));
            p.restore();
            break;
        }
        }
        x += pw;
    }
    // The total width is returned so callers can place more content after the formula.
    return w;
}

} // namespace Tip
