/*
 * Draws animated lesson frames with QPainter. The constructor lays out every scene of the
 * Lesson::Script once. paint() then draws one timeline frame: the exercise-book background, the
 * scene's caption band, each started step of the scene, the scene dots and a pause or replay
 * badge. paintLayer and paintMoving split that same drawing into a still layer and what moves over
 * it. paintStep maps a step's block onto its natural size and hands a Ctx to the drawing method
 * for the step's Kind, which animates from the step's progress (0…1) or its elapsed milliseconds;
 * formulas are tokenised into text, stacked fractions and answer blanks, and sums, column work and
 * make-ten splits come from LessonMath, while stage items are cached process-wide by path and
 * lesson pictures per painter.
 */
#include "LessonPainter.h"

#include "LessonMath.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

using Lesson::Kind;
using Lesson::Step;
using LessonMath::Rat;

namespace {

constexpr double kPi = std::numbers::pi;

// Named colours used all over the drawings; ink is the colour of ordinary text and lines. Each
// call builds a fresh QColor, so a caller may change its copy, for example with darker() or
// lighter(), without affecting anyone else.
QColor ink() {
    return {45, 52, 72};
}
QColor red() {
    return {214, 60, 50};
}
QColor blue() {
    return {48, 112, 210};
}
QColor green() {
    return {46, 150, 80};
}
QColor orange() {
    return {236, 132, 36};
}
// The same colour with its alpha (0–255) replaced, 60 by default. Fills and patches stay faint, so
// lines and text drawn over them remain readable.
QColor soft(const QColor& c, int alpha = 60) {
    QColor s = c;
    s.setAlpha(alpha);
    return s;
}
// One of six colours chosen by scene number, repeating every six scenes. The double modulo keeps a
// negative index in range: scene −1 gives ((−1 % 6) + 6) % 6 = 5.
QColor accent(int scene) {
    static const QColor colours[] = {{236, 124, 38}, {58, 156, 86},  {128, 92, 196},
                                     {30, 146, 162}, {222, 82, 136}, {54, 120, 214}};
    return colours[((scene % 6) + 6) % 6];
}
// Colours for the parts of charts and nets.
QColor series(int i) {
    // Eight colours cycled by index, so series 8 reuses the colour of series 0. Negative indices
    // wrap the same way as in accent().
    static const QColor colours[] = {{74, 144, 226},  {245, 150, 60}, {90, 180, 100}, {225, 95, 140},
                                     {150, 110, 210}, {240, 200, 60}, {60, 180, 180}, {200, 90, 70}};
    return colours[((i % 8) + 8) % 8];
}

// Every progress value passes through here, so fades, partial strokes and typed text never go
// below nothing or past complete.
double clamp01(double x) {
    return x < 0 ? 0 : x > 1 ? 1 : x;
}
// Smoothstep, 3x² − 2x³ on the clamped input, so motion starts and ends with zero speed. For
// example ease(0.5) = 0.5 and ease(0.25) = 0.15625.
double ease(double x) {
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}
// Where a progress stands inside the slice a … b of it.
double part(double p, double a, double b) {
    // Maps p linearly from [a, b] to [0, 1], clamped; for example part(0.7, 0.65, 1) = 0.05 / 0.35
    // ≈ 0.143. An empty slice (b ≤ a) acts as a switch at b, so a phase of zero length still turns
    // fully on.
    return b > a ? clamp01((p - a) / (b - a)) : (p >= b ? 1 : 0);
}
// A pop: grows a little past its size and settles.
double pop(double x) {
    // Eases up to 1.12 over the first 70% of x, then eases back down to 1 over the last 30%. So
    // pop(0.7) = 1.12 and pop(1) = 1, and anything scaled by it overshoots a little before
    // settling.
    x = clamp01(x);
    return x < 0.7 ? ease(x / 0.7) * 1.12 : 1.12 - 0.12 * ease((x - 0.7) / 0.3);
}

// kai selects a family list that includes a Kai-style Chinese face; the other list keeps to
// plainer faces for digits and signs. The pixel size is rounded to whole pixels and kept at least
// 1, since a size below 1 would not be accepted.
QFont font(double px, bool bold = false, bool kai = true) {
    QFont f;
    f.setFamilies(kai ? QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UKai CN"),
                                    QStringLiteral("WenQuanYi Zen Hei")}
                      : QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Zen Hei")});
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Sets the font and pen on the painter and leaves them set. Callers that need their own pen back
// afterwards wrap the call in save() and restore().
void text(QPainter& p, const QRectF& r, int flags, const QString& s, const QFont& f, const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
}

// Width in pixels of s set in f. Labels and formulas are measured with it before they are drawn,
// so boxes and positions can be worked out first.
double advance(const QString& s, const QFont& f) {
    return QFontMetricsF(f).horizontalAdvance(s);
}

// A number as the lessons write it: a minus sign rather than a hyphen.
QString shown(const QString& s) {
    // Only a leading '-' is replaced, by U+2212, so '-3/4' becomes '−3/4' while a hyphen elsewhere
    // in the text is left as it is.
    QString t = s;
    if (t.startsWith(QLatin1Char('-')))
        t.replace(0, 1, QChar(0x2212));
    return t;
}

// A label that may be a fraction "3/4" (stacked) or plain text, centred on c.
void numberText(QPainter& p, const QPointF& c, const QString& s, double px, const QColor& colour,
                bool bold = false) {
    // The pattern is tried after shown(), so a leading hyphen has already become U+2212 and falls
    // into the sign group. Decimals, mixed text and '3 / 4' with spaces do not match and are drawn
    // as plain centred text in a box 160 pixels wide.
    static const QRegularExpression frac(QStringLiteral("^(−?)(\\d+)/(\\d+)$"));
    const auto m = frac.match(shown(s));
    if (!m.hasMatch()) {
        text(p, QRectF(c.x() - 80, c.y() - px, 160, 2 * px), Qt::AlignCenter, shown(s), font(px, bold, false),
             colour);
        return;
    }
    // Stacked digits use 80% of px. The bar is as wide as the wider of numerator and denominator,
    // plus 4 pixels, so for '12/5' it spans the width of '12'.
    const QFont f = font(px * 0.8, bold, false);
    const double w = std::max(advance(m.captured(2), f), advance(m.captured(3), f)) + 4;
    // Room for the minus sign to the left of the bar. x0 is chosen so that sign and bar together
    // are centred on c.
    const double sign = m.captured(1).isEmpty() ? 0 : advance(m.captured(1), f) + 1;
    const double x0 = c.x() - (w + sign) / 2 + sign;
    if (sign)
        text(p, QRectF(x0 - sign - 2, c.y() - px, sign, 2 * px), Qt::AlignRight | Qt::AlignVCenter,
             m.captured(1), f, colour);
    text(p, QRectF(x0, c.y() - px * 0.95, w, px * 0.9), Qt::AlignHCenter | Qt::AlignBottom, m.captured(2), f,
         colour);
    // The bar thickness grows with the size but never drops below 1 pixel. The numerator is set
    // just above c.y() and the denominator just below it.
    p.setPen(QPen(colour, std::max(1.0, px / 14)));
    p.drawLine(QPointF(x0, c.y()), QPointF(x0 + w, c.y()));
    text(p, QRectF(x0, c.y() + 1, w, px * 0.9), Qt::AlignHCenter | Qt::AlignTop, m.captured(3), f, colour);
}

// A filled triangle with its point at tip, pointing away from `from`; it is size long and size
// wide at its base. A direction of zero length draws nothing, since no unit vector can be formed
// from it.
void arrowHead(QPainter& p, const QPointF& tip, const QPointF& from, double size, const QColor& c) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    // save() and restore() keep the caller's pen and brush, both of which are replaced here.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({tip, tip - u * size + n * size * 0.5, tip - u * size - n * size * 0.5}));
    p.restore();
}

// A curly brace from a to b, bulging `depth` to the left of a → b.
void brace(QPainter& p, const QPointF& a, const QPointF& b, double depth, const QColor& c) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1)
        return;
    // n = (u.y, −u.x) in y-down screen coordinates points up for a brace drawn left to right.
    // Callers pass the ends right to left to make it bulge downward; add() does this for its brace
    // under the groups.
    const QPointF u = d / len, n(u.y(), -u.x());
    const QPointF m = (a + b) / 2;
    QPainterPath path(a);
    // The path curls out from a to a rail at 0.6·depth and runs along it. Near the middle it turns
    // out to a point at 1.3·depth, then mirrors back to b; only the quarter of the length nearest
    // each end is curved.
    path.quadTo(a + n * depth, a + u * (len * 0.25) + n * depth * 0.6);
    path.lineTo(m - u * depth * 0.5 + n * depth * 0.6);
    path.quadTo(m + n * depth * 0.6, m + n * depth * 1.3);
    path.quadTo(m + n * depth * 0.6, m + u * depth * 0.5 + n * depth * 0.6);
    path.lineTo(b - u * (len * 0.25) + n * depth * 0.6);
    path.quadTo(b + n * depth, b);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

// A polyline drawn up to a fraction of its length.
void partialPolyline(QPainter& p, const QPolygonF& pts, double fraction, bool closed) {
    // Closing appends the first point, so the last edge back to the start is both measured and
    // drawn.
    QPolygonF all = pts;
    if (closed && !pts.isEmpty())
        all << pts.front();
    double total = 0;
    for (int i = 1; i < all.size(); ++i)
        total += QLineF(all[i - 1], all[i]).length();
    // left is the length still to draw. Whole segments are added while they fit, and the first one
    // that does not is cut at the matching fraction. Example: a closed 100×50 rectangle has a
    // perimeter of 300, so at fraction 0.5 the top (100) and the right side (50) are drawn, and
    // nothing more.
    double left = total * clamp01(fraction);
    // value(0) gives a default point for an empty list, so an empty polygon yields an empty path
    // instead of reading out of range.
    QPainterPath path(all.value(0));
    for (int i = 1; i < all.size() && left > 0; ++i) {
        const QLineF seg(all[i - 1], all[i]);
        if (seg.length() <= left) {
            path.lineTo(all[i]);
            left -= seg.length();
        } else {
            path.lineTo(seg.pointAt(left / seg.length()));
            left = 0;
        }
    }
    p.drawPath(path);
}

// ---------------------------------------------------------------- formulas

struct Token {
    // Text holds one character or a run of digits; Fraction holds num and den, to be stacked;
    // Blank is the answer box. highlight marks tokens written between '[' and ']'.
    enum Type { Text, Fraction, Blank } type = Text;
    QString text, num, den;
    bool highlight = false;
};

QList<Token> tokenize(const QString& s) {
    QList<Token> out;
    bool hl = false;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        // The brackets only toggle highlighting and produce no token. They do not nest: in
        // '[[a]b]' only a is highlighted.
        if (c == QLatin1Char('[')) {
            hl = true;
            ++i;
            continue;
        }
        if (c == QLatin1Char(']')) {
            hl = false;
            ++i;
            continue;
        }
        // Spaces are dropped, except the ideographic space U+3000, which becomes a Text token of
        // its own and so keeps its width in the formula.
        if (c.isSpace() && c != QChar(0x3000)) {
            ++i;
            continue;
        }
        Token t;
        t.highlight = hl;
        // '?', the full-width '？' and '□' each become a single blank box.
        if (c == QLatin1Char('?') || c == QChar(0xFF1F) || c == QChar(0x25A1)) {
            t.type = Token::Blank;
            ++i;
        } else if (c == QChar(0xFF08) && s.indexOf(QChar(0xFF09), i) > i &&
                   s.mid(i + 1, s.indexOf(QChar(0xFF09), i) - i - 1).trimmed().isEmpty() &&
                   s.indexOf(QChar(0xFF09), i) - i > 1) {
            // Full-width brackets with only whitespace between them, such as '（  ）', become a
            // single blank, and i jumps past the closing bracket. '（）' with nothing inside does
            // not match, so each bracket stays plain text.
            t.type = Token::Blank; // "（  ）"
            i = s.indexOf(QChar(0xFF09), i) + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < s.size() && s[i + 1].isDigit())) {
            // A number runs over digits and points alike, so '2.5' is one token, and '.5' starts
            // one only when a digit follows the point. A '/' followed by a digit straight after
            // the run makes it a fraction: '3/4' gives num '3' and den '4'. A '/' after a space is
            // plain text, because the space ends the run.
            qsizetype j = i;
            while (j < s.size() && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            if (j + 1 < s.size() && s[j] == QLatin1Char('/') && s[j + 1].isDigit()) {
                qsizetype k = j + 1;
                while (k < s.size() && s[k].isDigit())
                    ++k;
                t.type = Token::Fraction;
                t.num = s.mid(i, j - i);
                t.den = s.mid(j + 1, k - j - 1);
                i = k;
            } else {
                t.text = s.mid(i, j - i);
                i = j;
            }
        } else {
            // Anything else, such as a sign or a Chinese character, becomes a token of one
            // character.
            t.text = QString(c);
            ++i;
        }
        out << t;
    }
    return out;
}

// Only single-character tokens can be signs. Signs get a little extra room on both sides, both
// when measured and when drawn.
bool isSign(const QString& t) {
    static const QString signs = QStringLiteral("＋－×÷＝+-=＞＜≈");
    return t.size() == 1 && signs.contains(t);
}

// drawFormula moves x on by exactly this width, so these widths must match the drawing or tokens
// would overlap. A blank is 1.25·px wide; a fraction takes the wider of its two parts at 66% size,
// plus 0.35·px of margin.
double tokenWidth(const Token& t, double px) {
    switch (t.type) {
    case Token::Blank:
        return px * 1.25;
    case Token::Fraction: {
        const QFont f = font(px * 0.66, true, false);
        return std::max(advance(t.num, f), advance(t.den, f)) + px * 0.35;
    }
    case Token::Text:
        return advance(t.text, font(px, false, false)) + (isSign(t.text) ? px * 0.12 : 0);
    }
    return 0;
}

// The sum of token widths at size px. math() and steps() lower px until this fits their width.
double formulaWidth(const QList<Token>& tokens, double px) {
    double w = 0;
    for (const Token& t : tokens)
        w += tokenWidth(t, px);
    return w;
}

// Draws tokens [0, shown) from x on a baseline; the last one may be fading in.
double drawFormula(QPainter& p, const QList<Token>& tokens, double x, double baseline, double px,
                   const QColor& colour, double shownTokens, const QColor& highlight) {
    for (int i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const double w = tokenWidth(t, px);
        // shownTokens counts tokens, including a fractional part. At 2.4, tokens 0 and 1 are
        // opaque, token 2 is at 40% opacity, and the loop stops at token 3, whose alpha is 0.
        const double alpha = clamp01(shownTokens - i);
        if (alpha <= 0)
            break;
        p.save();
        p.setOpacity(p.opacity() * alpha);
        const QColor c = t.highlight ? highlight : colour;
        // A highlighted token gets a pale rounded patch behind it and is drawn in the highlight
        // colour instead of the normal colour.
        if (t.highlight) {
            p.setPen(Qt::NoPen);
            p.setBrush(soft(highlight, 40));
            p.drawRoundedRect(QRectF(x - 2, baseline - px * 0.95, w + 4, px * 1.2), 6, 6);
        }
        switch (t.type) {
        case Token::Blank:
            p.setPen(QPen(c, 2));
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawRoundedRect(QRectF(x + px * 0.1, baseline - px * 0.82, px * 1.05, px * 0.98), 5, 5);
            break;
        case Token::Fraction: {
            const QFont f = font(px * 0.66, true, false);
            // The fraction bar sits a third of px above the baseline, with the numerator above it
            // and the denominator below it.
            const double mid = baseline - px * 0.33;
            p.setPen(QPen(c, std::max(1.5, px / 16)));
            p.drawLine(QPointF(x + px * 0.12, mid), QPointF(x + w - px * 0.12, mid));
            text(p, QRectF(x, mid - px * 0.78, w, px * 0.74), Qt::AlignHCenter | Qt::AlignBottom, t.num, f,
                 c);
            text(p, QRectF(x, mid + px * 0.04, w, px * 0.74), Qt::AlignHCenter | Qt::AlignTop, t.den, f, c);
            break;
        }
        case Token::Text: {
            const QFont f = font(px, false, false);
            p.setFont(f);
            p.setPen(c);
            p.drawText(QPointF(x + (isSign(t.text) ? px * 0.06 : 0), baseline), t.text);
            break;
        }
        }
        p.restore();
        x += w;
    }
    return x;
}

// A line with a stacked fraction is taller, so callers lower its baseline when this returns true.
bool hasFraction(const QList<Token>& tokens) {
    for (const Token& t : tokens)
        if (t.type == Token::Fraction)
            return true;
    return false;
}

// The largest font size up to `px` at which a text fits a box when wrapped.
double fittedSize(const QString& s, double px, const QSizeF& box, bool bold) {
    // Tries sizes downward, one pixel at a time, starting from px; the first size whose wrapped
    // bounding box fits, with a pixel of slack, is returned. It measures with the default Kai
    // family list, the same fonts font(px) gives the callers. If nothing fits above 10, it returns
    // 10 even though the text may still overflow.
    for (double size = px; size > 10; size -= 1) {
        const QRectF r = QFontMetricsF(font(size, bold))
                             .boundingRect(QRectF(0, 0, box.width(), 10000), Qt::TextWordWrap, s);
        if (r.height() <= box.height() + 1 && r.width() <= box.width() + 1)
            return size;
    }
    return 10;
}

// The prefix of a text that has been typed at progress x (whole characters).
QString typed(const QString& s, double x) {
    // The number of characters shown is ceil(x·len − 1e-9). With 10 characters, x = 0.25 shows 3
    // and x = 0.2 shows exactly 2: the epsilon keeps a product of 2.0000000001 from rounding up to
    // 3. Any x ≤ 0 shows nothing.
    return s.left(qsizetype(std::ceil(clamp01(x) * s.size() - 1e-9)));
}

} // namespace

// ---------------------------------------------------------------- frame

struct LessonPainter::Ctx {
    // Ctx carries what a drawing method needs: the painter, the step, and the step's natural size,
    // which is the coordinate space W() and H() describe once paintStep has scaled the painter. It
    // also holds the layout's wrap width, the progress 0…1, the milliseconds into the step and the
    // scene number.
    QPainter& p;
    const Step& s;
    QSizeF size;
    double wrap;
    double prog;
    int ms;
    int scene;
    bool asking; // the scene ends in a 试一试: what is asked stays hidden
    double W() const { return size.width(); }
    double H() const { return size.height(); }
    QColor accent() const { return ::accent(scene); }
    // The i-th word as an integer, after full-width digits are folded to ASCII. A missing word, or
    // one that is not an integer, gives 0.
    int n(int i) const { return LessonMath::normalise(s.words.value(i)).toInt(); }
    double num(const QString& key, double fallback) const {
        // A leading '?' (asked) or '_' (unlabelled) is stripped so the figure is still drawn to
        // size. For example '?6' gives 6.0, while text that does not parse gives the fallback.
        QString v = s.value(key);
        if (v.startsWith(QLatin1Char('?')) || v.startsWith(QLatin1Char('_')))
            v = v.mid(1);
        const auto r = LessonMath::parseNumber(v);
        return r ? r->toDouble() : fallback;
    }
    // The label of a measure: "6cm", "?" for "?6", nothing for "_6" or a missing one.
    QString label(const QString& key) const {
        if (!s.has(key))
            return {};
        const QString v = s.value(key);
        if (v.startsWith(QLatin1Char('?')))
            return QStringLiteral("?");
        if (v.startsWith(QLatin1Char('_')))
            return {};
        // The step's unit is appended, so w=6 with unit=cm gives '6cm'; with no unit key only the
        // number is shown.
        return v + s.value(QStringLiteral("unit"));
    }
};

// Layouts are computed once per scene. Each scene's list of picture sizes follows its Pic steps in
// order, so the order of steps and sizes must line up for Lesson::layout.
LessonPainter::LessonPainter(const Lesson::Script& script, QString itemFolder)
    : m_script(script), m_itemFolder(std::move(itemFolder)) {
    for (const Lesson::Scene& scene : script.scenes) {
        QList<QSizeF> sizes;
        for (const Step& s : scene.steps) {
            if (s.kind != Kind::Pic)
                continue;
            // The size is stored with the lesson; the picture itself is read when it is needed.
            const QSizeF stored = script.pictureSizes.value(s.text);
            // A size stored with the lesson avoids decoding the image just to lay it out.
            // Otherwise the picture is decoded here; one that fails to decode adds an invalid
            // QSizeF.
            if (stored.isValid()) {
                sizes << stored;
                continue;
            }
            const QImage& img = pictureImage(s.text);
            sizes << (img.isNull() ? QSizeF() : img.deviceIndependentSize());
        }
        // m_layouts is indexed by scene, in step with m_script.scenes; paintSteps looks layouts up
        // by scene number.
        m_layouts << Lesson::layout(scene, sizes);
    }
}

// A function-local static, so one cache is shared by every painter in the process. It is keyed by
// the full path, so different item folders do not collide, and entries are never removed.
QHash<QString, QImage>& LessonPainter::itemCache() {
    static QHash<QString, QImage> cache;
    return cache;
}

// Loads folder/name.png on first use. A file that fails to load is cached as a null image, so it
// is not tried again on every frame; drawItem then draws an orange disc for it.
const QImage& LessonPainter::item(const QString& name) {
    QHash<QString, QImage>& cache = itemCache();
    const QString key = m_itemFolder + QLatin1Char('/') + name;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QImage(key + QStringLiteral(".png")));
    return *it;
}

// Decodes at most one picture that is not yet decoded, and returns true if it did. A caller can
// repeat it until it returns false, spreading the decoding over several calls.
bool LessonPainter::prefetch() {
    for (auto it = m_script.pictures.cbegin(); it != m_script.pictures.cend(); ++it)
        if (!m_pictures.contains(it.key())) {
            pictureImage(it.key());
            return true;
        }
    return false;
}

// Decodes the PNG bytes the script holds under spec on first request and caches the result per
// painter, null results included; a spec missing from the script gives empty data and a null
// image. The device pixel ratio of 2 halves the laid-out size, so a 400×300 image is laid out as
// 200×150.
const QImage& LessonPainter::pictureImage(const QString& spec) {
    auto it = m_pictures.find(spec);
    if (it == m_pictures.end()) {
        QImage img;
        img.loadFromData(m_script.pictures.value(spec), "PNG");
        if (!img.isNull())
            img.setDevicePixelRatio(2);
        it = m_pictures.insert(spec, img);
    }
    return *it;
}

// opacity multiplies the painter's current opacity, so an item inside a fading scene fades with
// it. An opacity of zero or less draws nothing at all.
void LessonPainter::drawItem(QPainter& p, const QString& name, const QRectF& r, double opacity) {
    if (opacity <= 0)
        return;
    p.save();
    p.setOpacity(p.opacity() * opacity);
    const QImage& img = item(name);
    if (!img.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(r, img);
    } else { // a missing picture still counts as something
        p.setPen(QPen(ink(), 2));
        p.setBrush(orange());
        // The disc is inset by 18% of the rectangle on each side.
        p.drawEllipse(r.adjusted(r.width() * 0.18, r.height() * 0.18, -r.width() * 0.18, -r.height() * 0.18));
    }
    p.restore();
}

// Clamps the frame's scene index into the script's range. With no scenes it gives 0, so callers
// check for an empty script before they index with it.
int LessonPainter::sceneOf(const LessonTimeline::Frame& f) const {
    return std::clamp(f.scene, 0, std::max(0, int(m_script.scenes.size()) - 1));
}

// Draws in back-to-front order: background, band, steps, dots, then overlay, so each later part
// sits over the earlier ones.
void LessonPainter::paint(QPainter& p, const LessonTimeline& tl, const LessonTimeline::Frame& f) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBackground(p);
    if (m_script.scenes.isEmpty())
        return;
    const int scene = sceneOf(f);
    paintBand(p, scene, f.t);
    double opacity = 1;
    const int length = tl.sceneLength(scene);
    // Every scene except the last fades out over its final kOutro milliseconds. Opacity falls from
    // 1 to 0 as f.t runs from length − kOutro to length, so halfway through the outro it is 0.5.
    if (scene + 1 < m_script.scenes.size() && f.t > length - LessonTimeline::kOutro)
        opacity = clamp01(double(length - f.t) / LessonTimeline::kOutro);
    paintSteps(p, tl, f, 0, int(m_script.scenes[scene].steps.size()), opacity);
    paintDots(p, tl, f);
    paintOverlay(p, f);
}

// Counts the leading steps whose progress is complete, stopping at the first one that is not
// finished; a finished step after an unfinished one is not counted. The count fits the split
// between paintLayer, which draws steps [0, upto), and paintMoving, which draws from `from` on.
int LessonPainter::settled(const LessonTimeline& tl, const LessonTimeline::Frame& f) const {
    if (m_script.scenes.isEmpty())
        return 0;
    const int scene = sceneOf(f);
    const int n = int(m_script.scenes[scene].steps.size());
    int i = 0;
    while (i < n && tl.progress(scene, i, f.t) >= 1)
        ++i;
    return i;
}

// True once the intro is over and before the outro fade begins. The last scene never fades, so it
// stays steady until its end.
bool LessonPainter::steady(const LessonTimeline& tl, const LessonTimeline::Frame& f) const {
    if (m_script.scenes.isEmpty())
        return false;
    const int scene = sceneOf(f);
    const bool fading =
        scene + 1 < m_script.scenes.size() && f.t > tl.sceneLength(scene) - LessonTimeline::kOutro;
    return f.t >= LessonTimeline::kIntro && !fading;
}

// Draws the still part of a frame: background, band, and the steps before upto at full opacity.
// Dots and overlay are left out here; paintMoving draws them.
void LessonPainter::paintLayer(QPainter& p, const LessonTimeline& tl, const LessonTimeline::Frame& f,
                               int upto) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBackground(p);
    if (m_script.scenes.isEmpty())
        return;
    paintBand(p, sceneOf(f), f.t);
    paintSteps(p, tl, f, 0, upto, 1);
}

// Draws only what goes over a layer from paintLayer: the steps from `from` to the end of the
// scene, the dots and the overlay, with no background. Unlike paint(), it applies no outro fade.
void LessonPainter::paintMoving(QPainter& p, const LessonTimeline& tl, const LessonTimeline::Frame& f,
                                int from) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (m_script.scenes.isEmpty())
        return;
    paintSteps(p, tl, f, from, int(m_script.scenes[sceneOf(f)].steps.size()), 1);
    paintDots(p, tl, f);
    paintOverlay(p, f);
}

// A step with negative progress has not started and is skipped, as is any step whose visual() is
// false. Each drawn step gets its block, natural size and wrap from the scene's layout, looked up
// by the step's position in the scene.
void LessonPainter::paintSteps(QPainter& p, const LessonTimeline& tl, const LessonTimeline::Frame& f,
                               int from, int to, double opacity) {
    const int scene = sceneOf(f);
    p.save();
    p.setOpacity(opacity);
    const Lesson::Scene& sc = m_script.scenes[scene];
    const Lesson::Layout& l = m_layouts[scene];
    for (int i = from; i < to && i < sc.steps.size(); ++i) {
        const double prog = tl.progress(scene, i, f.t);
        if (prog < 0 || !sc.steps[i].visual())
            continue;
        paintStep(p, sc.steps[i], l.blocks[i], l.natural.value(i), l.wraps.value(i), prog,
                  tl.stepTime(scene, i, f.t), scene);
    }
    p.restore();
}

// Fills the whole stage, so every frame that starts here begins from the same background whatever
// was drawn before.
void LessonPainter::paintBackground(QPainter& p) {
    const QRectF stage(0, 0, Lesson::kStageWidth, Lesson::kStageHeight);
    QLinearGradient g(stage.topLeft(), stage.bottomLeft());
    g.setColorAt(0, QColor(255, 252, 242));
    g.setColorAt(1, QColor(252, 244, 222));
    p.fillRect(stage, g);
    // Faint ruling, like an exercise book.
    p.setPen(QPen(QColor(214, 228, 244), 1));
    // Ruled lines every 28 pixels, from y = 92, below the caption band, down to 30 pixels above
    // the bottom edge, where the dots sit.
    for (double y = 92; y < Lesson::kStageHeight - 30; y += 28)
        p.drawLine(QPointF(16, y), QPointF(Lesson::kStageWidth - 16, y));
}

// The band slides in from the left over the first 500 ms of a scene. At t = 0 it sits 660 pixels
// left of its place; at t = 250 the eased progress is 0.5, so it is 330 pixels left.
void LessonPainter::paintBand(QPainter& p, int scene, int t) {
    const QColor c = accent(scene);
    const double in = ease(double(t) / 500);
    const QRectF band(10 - (1 - in) * 660, 8, Lesson::kStageWidth - 20, 50);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(band.translated(0, 3), 25, 25);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawRoundedRect(band, 25, 25);
    // The scene's number in a white medallion.
    const QPointF m(band.left() + 30, band.center().y());
    p.setBrush(Qt::white);
    p.drawEllipse(m, 18, 18);
    text(p, QRectF(m.x() - 18, m.y() - 18, 36, 36), Qt::AlignCenter, QString::number(scene + 1),
         font(22, true, false), c.darker(115));
    // The caption fades in from 250 ms to 600 ms, once the band is mostly in place. It is drawn
    // twice: a dark copy offset by 1.5 pixels as a shadow, then the white text over it.
    p.setOpacity(clamp01((t - 250) / 350.0));
    const QRectF cap(band.left() + 58, band.top(), band.width() - 80, band.height());
    text(p, cap.translated(1.5, 1.5), Qt::AlignLeft | Qt::AlignVCenter, m_script.scenes[scene].caption,
         font(28, true), QColor(0, 0, 0, 60));
    text(p, cap, Qt::AlignLeft | Qt::AlignVCenter, m_script.scenes[scene].caption, font(28, true), Qt::white);
    p.restore();
}

// One dot per scene, centred on the stage; with 5 scenes and a gap of 22, the first dot is 44
// pixels left of centre. Past scenes are grey and filled, the current one is a ringed accent dot,
// and later ones are white.
void LessonPainter::paintDots(QPainter& p, const LessonTimeline& tl, const LessonTimeline::Frame& f) {
    const int n = int(m_script.scenes.size());
    const double gap = 22, y = Lesson::kStageHeight - 17;
    const double x0 = Lesson::kStageWidth / 2 - gap * (n - 1) / 2;
    p.save();
    for (int i = 0; i < n; ++i) {
        const QPointF c(x0 + gap * i, y);
        if (i == f.scene) {
            p.setPen(Qt::NoPen);
            p.setBrush(soft(accent(i), 70));
            p.drawEllipse(c, 9, 9);
            p.setBrush(accent(i));
            p.drawEllipse(c, 6, 6);
        } else {
            p.setPen(QPen(i < f.scene ? QColor(150, 150, 160) : QColor(190, 190, 200), 1.5));
            p.setBrush(i < f.scene ? QColor(170, 172, 182) : Qt::white);
            p.drawEllipse(c, 5, 5);
        }
    }
    // How far the scene has gone, as a thin line under the dots.
    const double length = std::max(1, tl.sceneLength(f.scene));
    // The progress line is 120 pixels wide. length is at least 1, so a scene of zero length still
    // gives a finite fraction.
    const double w = 120;
    p.setPen(QPen(QColor(220, 214, 200), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(Lesson::kStageWidth / 2 - w / 2, y + 12),
               QPointF(Lesson::kStageWidth / 2 + w / 2, y + 12));
    p.setPen(QPen(accent(f.scene), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(Lesson::kStageWidth / 2 - w / 2, y + 12),
               QPointF(Lesson::kStageWidth / 2 - w / 2 + w * clamp01(f.t / length), y + 12));
    p.restore();
}

// Drawn only while paused or finished, and finished wins: a green badge with a replay arrow and
// the hint to watch again. Paused shows an orange badge with a play triangle.
void LessonPainter::paintOverlay(QPainter& p, const LessonTimeline::Frame& f) {
    if (!f.paused && !f.finished)
        return;
    p.save();
    const QPointF c(Lesson::kStageWidth - 58, Lesson::kStageHeight - 58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c + QPointF(0, 3), 34, 34);
    p.setBrush(f.finished ? green() : orange());
    p.drawEllipse(c, 34, 34);
    p.setBrush(Qt::white);
    if (f.finished) {
        // A circular arrow: play again.
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // An arc of 280° starting at 12 o'clock, with angles in sixteenths of a degree as QPainter
        // requires. The arrow head sits at the top, where the arc begins, and points right.
        p.drawArc(QRectF(c.x() - 17, c.y() - 17, 34, 34), 90 * 16, 280 * 16);
        arrowHead(p, c + QPointF(1, -17), c + QPointF(-8, -17), 12, Qt::white);
    } else {
        p.drawPolygon(QPolygonF({c + QPointF(-10, -16), c + QPointF(-10, 16), c + QPointF(17, 0)}));
    }
    const QString hint = f.finished ? QStringLiteral("再看一遍") : QStringLiteral("已暂停");
    const QFont fo = font(17, true);
    const double w = advance(hint, fo) + 24;
    // The hint pill sits left of the badge and is as wide as the text plus 24 pixels of padding.
    const QRectF pill(c.x() - 44 - w, c.y() - 16, w, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(pill, 16, 16);
    text(p, pill, Qt::AlignCenter, hint, fo, f.finished ? green().darker(120) : orange().darker(125));
    p.restore();
}

// The painter is translated to the block and scaled from the natural size to the block size. Every
// drawing method therefore works in its own natural coordinates, whatever size the layout gave it.
// An empty block or natural size draws nothing, which also avoids dividing by zero in the scale.
void LessonPainter::paintStep(QPainter& p, const Step& s, const QRectF& block, QSizeF natural, double wrap,
                              double prog, int ms, int scene) {
    if (block.isEmpty() || natural.isEmpty())
        return;
    p.save();
    p.translate(block.topLeft());
    p.scale(block.width() / natural.width(), block.height() / natural.height());
    const auto& all = m_script.scenes[scene].steps;
    // asking is true when any step in the scene is a Try. Methods use it to keep an asked value
    // hidden even after their own step has ended, since tryIt shows the answer.
    const bool asking =
        std::any_of(all.cbegin(), all.cend(), [](const Step& x) { return x.kind == Kind::Try; });
    Ctx c{p, s, natural, wrap, prog, ms, scene, asking};
    switch (s.kind) {
    case Kind::Say:
        say(c);
        break;
    case Kind::Key:
        key(c);
        break;
    case Kind::Math:
        math(c);
        break;
    case Kind::Steps:
        steps(c);
        break;
    case Kind::Table:
        table(c);
        break;
    case Kind::Try:
        tryIt(c);
        break;
    case Kind::Wait:
        break;
    case Kind::Count:
        count(c);
        break;
    case Kind::Add:
        add(c);
        break;
    case Kind::Take:
        take(c);
        break;
    case Kind::Compare:
        compare(c);
        break;
    case Kind::Share:
        share(c);
        break;
    case Kind::Groups:
        groups(c);
        break;
    case Kind::Array:
        array(c);
        break;
    case Kind::Lineup:
        lineup(c);
        break;
    case Kind::Sticks:
        sticks(c);
        break;
    case Kind::Blocks:
        blocks(c);
        break;
    case Kind::Counter:
        counter(c);
        break;
    case Kind::NumLine:
        numLine(c);
        break;
    case Kind::Column:
        column(c);
        break;
    case Kind::Clock:
        clock(c);
        break;
    case Kind::Ruler:
        ruler(c);
        break;
    case Kind::Balance:
        balance(c);
        break;
    case Kind::Shape:
        shape(c);
        break;
    case Kind::Solid:
        solid(c);
        break;
    case Kind::Net:
        net(c);
        break;
    case Kind::Angle:
        angle(c);
        break;
    case Kind::Grid:
        grid(c);
        break;
    case Kind::Coords:
        coords(c);
        break;
    case Kind::Area:
        area(c);
        break;
    case Kind::Fraction:
        fraction(c);
        break;
    case Kind::CircleArea:
        circleArea(c);
        break;
    case Kind::Segments:
        segments(c);
        break;
    case Kind::BarChart:
        barChart(c);
        break;
    case Kind::LineChart:
        lineChart(c);
        break;
    case Kind::PieChart:
        pieChart(c);
        break;
    case Kind::Pic:
        picture(c);
        break;
    case Kind::Split:
        split(c);
        break;
    case Kind::MakeTen:
        makeTen(c);
        break;
    case Kind::Write:
        write(c);
        break;
    }
    p.restore();
}

// ---------------------------------------------------------------- text

// Where a wrapped text goes: lines of even length rather than a long one and a
// word left over, centred in the box.
static QRectF evenLines(const QString& s, const QFont& f, const QRectF& box) {
    // When the text is wider than its box, the box is narrowed to the text width divided by the
    // lines needed, plus 1.5 em, and centred. For example, a 900-pixel text in a 600-pixel box
    // needs 2 lines, so it is set in min(600, 450 + 1.5·px) and breaks near the middle instead of
    // leaving a short last line.
    const double one = advance(s, f);
    if (one <= box.width())
        return box;
    const int lines = int(std::ceil(one / box.width()));
    const double w = std::min(box.width(), one / lines + f.pixelSize() * 1.5);
    return QRectF(box.center().x() - w / 2, box.top(), w, box.height());
}

// The font size is fitted to the whole text, not just the typed part, so the size does not change
// while the text types itself out.
void LessonPainter::say(Ctx& c) {
    const QSizeF box(c.W(), c.H());
    const double px = fittedSize(c.s.text, 24, box, false);
    const QFont f = font(px);
    text(c.p, evenLines(c.s.text, f, QRectF(QPointF(0, 0), box)),
         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, typed(c.s.text, c.prog), f, ink());
}

// The yellow card grows from 60% to full size about its centre and fades in over the first 500 ms.
// The text starts typing only after that.
void LessonPainter::key(Ctx& c) {
    QPainter& p = c.p;
    const double grow = ease(double(c.ms) / 500);
    const QRectF box(0, 0, c.W(), c.H());
    p.save();
    p.translate(box.center());
    p.scale(0.6 + 0.4 * grow, 0.6 + 0.4 * grow);
    p.translate(-box.center());
    p.setOpacity(p.opacity() * grow);
    p.setPen(QPen(QColor(236, 160, 40), 2.5));
    p.setBrush(QColor(255, 244, 196));
    p.drawRoundedRect(box.adjusted(2, 2, -2, -2), 14, 14);
    // A little star in the corner marks the sentence to remember.
    QPainterPath star;
    const QPointF sc(box.left() + 4, box.top() + 4);
    // Ten points, 36° apart starting straight up, with radii alternating 12 and 5, form a
    // five-pointed star centred on the card's top-left corner.
    for (int i = 0; i < 10; ++i) {
        const double a = (i * 36 - 90) * kPi / 180, r = i % 2 ? 5 : 12;
        const QPointF pt(sc.x() + r * std::cos(a), sc.y() + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(220, 140, 20), 1.5));
    p.setBrush(QColor(255, 206, 60));
    p.drawPath(star);
    p.restore();
    // Typing spans the step's animation less the 500 ms of growing, and is kept at least 1 ms so
    // the division is safe. Before 500 ms the fraction is negative and typed() shows nothing.
    const double typing = std::max(1, c.s.anim - 500);
    const QRectF inner = box.adjusted(20, 8, -20, -8);
    const double px = fittedSize(c.s.text, 25, inner.size(), true);
    const QFont f = font(px, true);
    text(p, evenLines(c.s.text, f, inner), Qt::AlignCenter | Qt::TextWordWrap,
         typed(c.s.text, (c.ms - 500) / typing), f, QColor(150, 58, 16));
}

// The font starts at 36 pixels and shrinks one pixel at a time until the formula fits within 10
// pixels of the width. It stops at 14 even if the formula still does not fit.
void LessonPainter::math(Ctx& c) {
    const QList<Token> tokens = tokenize(c.s.text);
    double px = 36;
    while (px > 14 && formulaWidth(tokens, px) > c.W() - 10)
        px -= 1;
    const double w = formulaWidth(tokens, px);
    // With a stacked fraction the baseline sits lower, at 62% of the height, to leave room for the
    // numerator; otherwise the text is centred vertically.
    const double baseline = hasFraction(tokens) ? c.H() * 0.62 : c.H() * 0.5 + px * 0.36;
    // Tokens appear in turn with the progress. With 5 tokens at progress 0.5, shownTokens is
    // 2.5001: tokens 0 and 1 are full, token 2 is about half shown, and the rest are hidden.
    drawFormula(c.p, tokens, (c.W() - w) / 2, baseline, px, ink(), c.prog * tokens.size() + 0.0001, red());
}

void LessonPainter::steps(Ctx& c) {
    const int n = int(c.s.lines.size());
    const double rowH = c.H() / n;
    double px = 28;
    // Lines line up on their first ＝; a line without one starts at the left.
    auto split = [](const QString& l) {
        const qsizetype eq = l.indexOf(QChar(0xFF1D));
        return eq < 0 ? std::pair{l, QString()} : std::pair{l.left(eq), l.mid(eq)};
    };
    double left = 0, right = 0;
    // left is the widest part before the first ＝ on any line, and right the widest part from ＝ on.
    // A line without ＝ starts at x0 as well; only the part of it reaching past the left width
    // found so far widens right.
    auto measure = [&] {
        left = right = 0;
        for (const QString& l : c.s.lines) {
            const auto [a, b] = split(l);
            if (b.isEmpty())
                right = std::max(right, formulaWidth(tokenize(a), px) - left);
            left = std::max(left, b.isEmpty() ? 0.0 : formulaWidth(tokenize(a), px));
            right = std::max(right, formulaWidth(tokenize(b), px));
        }
    };
    measure();
    // The size shrinks until both columns fit within 20 pixels of the width, but not below 14.
    while (px > 14 && left + right > c.W() - 20) {
        px -= 1;
        measure();
    }
    const double x0 = (c.W() - left - right) / 2;
    for (int i = 0; i < n; ++i) {
        const double local = c.prog * n - i;
        if (local <= 0)
            break;
        const auto [a, b] = split(c.s.lines[i]);
        const QList<Token> ta = tokenize(a), tb = tokenize(b);
        const double total = ta.size() + tb.size();
        const double shown = clamp01(local / 0.8) * total + 0.0001;
        const double baseline = rowH * i + rowH * 0.5 + px * 0.36 + (hasFraction(ta + tb) ? px * 0.2 : 0);
        // The last line turns red once it is fully written, setting the result apart from the
        // working above it.
        const QColor colour = i + 1 == n && local >= 1 ? red().darker(110) : ink();
        if (b.isEmpty()) {
            drawFormula(c.p, ta, x0, baseline, px, colour, shown, red());
        } else {
            drawFormula(c.p, ta, x0 + left - formulaWidth(ta, px), baseline, px, colour, shown, red());
            // The right part continues the left part's token count: it shows shownTokens −
            // ta.size() tokens, so the left side is complete before the right side starts.
            drawFormula(c.p, tb, x0 + left, baseline, px, colour, shown - ta.size(), red());
        }
    }
}

void LessonPainter::table(Ctx& c) {
    QPainter& p = c.p;
    const QStringList& rows = c.s.lines;
    QList<double> cols;
    // Each column is as wide as its widest cell text plus 22 pixels of padding, and at least 44. A
    // row with more cells than any before it adds columns.
    for (const QString& row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        for (int i = 0; i < cells.size(); ++i) {
            if (cols.size() <= i)
                cols << 0;
            cols[i] = std::max({cols[i], Lesson::textWidth(cells[i], 20) + 22, 44.0});
        }
    }
    double total = 0;
    for (double w : cols)
        total += w;
    // All columns are scaled by one factor k, so the table spans the block width exactly.
    const double k = c.W() / std::max(1.0, total);
    const double rowH = c.H() / rows.size();
    for (int r = 0; r < rows.size(); ++r) {
        // Rows fade in in turn, each over 1/rows of the progress; the first row still invisible
        // ends the loop.
        const double a = clamp01(c.prog * rows.size() - r);
        if (a <= 0)
            break;
        p.save();
        p.setOpacity(p.opacity() * a);
        const QStringList cells = rows[r].split(QLatin1Char('|'));
        double x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            const QRectF cell(x, r * rowH, cols[i] * k, rowH);
            p.setPen(QPen(QColor(150, 170, 200), 1.2));
            // The first row is tinted as a header unless the step has a 'head' key.
            const bool head = r == 0 && !c.s.has(QStringLiteral("head"));
            p.setBrush(head ? soft(c.accent(), 55) : QColor(255, 255, 255, 220));
            p.drawRect(cell);
            const QString t = cells.value(i);
            // A cell holding only a fraction such as '3/4', or '−3/4' with U+2212, is stacked. Any
            // other text is fitted to the cell, with 6 × 4 pixels of margin.
            if (t.contains(QRegularExpression(QStringLiteral("^−?\\d+/\\d+$"))))
                numberText(p, cell.center(), t, 18, ink(), head);
            else
                text(p, cell, Qt::AlignCenter, shown(t),
                     font(fittedSize(t, 20, cell.size() - QSizeF(6, 4), head), head), ink());
            x += cols[i] * k;
        }
        p.restore();
    }
}

void LessonPainter::tryIt(Ctx& c) {
    QPainter& p = c.p;
    // The question types at 60 ms per character. Then come 6000 ms of thinking with six dots, and
    // then the answer pops in.
    const int typing = 60 * int(c.s.text.size());
    const int think = 6000;
    // The tag and the question.
    const QRectF tag(0, 4, 84, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent());
    p.drawRoundedRect(tag, 17, 17);
    text(p, tag, Qt::AlignCenter, QStringLiteral("试一试"), font(20, true), Qt::white);
    // The question box keeps the bottom 100 pixels free for the answer row.
    const QRectF q(96, 0, c.W() - 96, c.H() - 100);
    const double px = fittedSize(c.s.text, 24, q.size(), false);
    text(p, q, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
         typed(c.s.text, double(c.ms) / std::max(1, typing)), font(px), ink());
    // Time to think: dots fill in one by one.
    const double thinking = double(c.ms - typing) / think;
    const QRectF ans(40, c.H() - 88, c.W() - 80, 60);
    if (thinking > 0 && thinking < 1) {
        const QFont f = font(20);
        text(p, QRectF(ans.left(), ans.top(), 120, ans.height()), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("想一想"), f, QColor(120, 120, 135));
        for (int i = 0; i < 6; ++i) {
            // Dot i lights once thinking·6 passes i, so one more dot lights for each second of the
            // six-second pause.
            const bool on = thinking * 6 > i;
            p.setPen(Qt::NoPen);
            p.setBrush(on ? c.accent() : QColor(220, 220, 228));
            p.drawEllipse(QPointF(ans.left() + 90 + i * 22, ans.center().y()), on ? 7 : 5, on ? 7 : 5);
        }
    }
    if (thinking >= 1) {
        // The pop starts when the thinking ends and takes 800 ms; the answer box is scaled about
        // its centre.
        const double a = pop(double(c.ms - typing - think) / 800);
        p.save();
        p.translate(ans.center());
        p.scale(a, a);
        p.translate(-ans.center());
        const QFont f = font(26, true);
        const QString line = QStringLiteral("答案：") + c.s.answer;
        // The box is as wide as the line plus 90 pixels for padding and the tick, but no wider
        // than the answer row. The text keeps 50 pixels clear on the right for the tick.
        const double w = std::min(ans.width(), advance(line, f) + 90);
        const QRectF box(ans.center().x() - w / 2, ans.top(), w, ans.height());
        p.setPen(QPen(green(), 2.5));
        p.setBrush(QColor(228, 248, 232));
        p.drawRoundedRect(box, 16, 16);
        text(p, box.adjusted(16, 0, -50, 0), Qt::AlignCenter, line,
             font(fittedSize(line, 26, box.size() - QSizeF(70, 8), true), true), green().darker(135));
        // A tick.
        const QPointF t0(box.right() - 40, box.center().y());
        p.setPen(QPen(green(), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({t0, t0 + QPointF(8, 9), t0 + QPointF(24, -12)}));
        p.restore();
    }
}

// ---------------------------------------------------------------- objects

void LessonPainter::count(Ctx& c) {
    QPainter& p = c.p;
    const QStringList& w = c.s.words;
    struct Row {
        QString item;
        int n;
    };
    QList<Row> rows;
    // Words come in pairs, an item name followed by its count; a trailing word without a partner
    // is ignored.
    for (int i = 0; i + 1 < w.size(); i += 2)
        rows.append({w[i], c.n(i + 1)});
    int total = 0;
    for (const Row& r : rows)
        total += r.n;
    // Each object gets an equal share of the animation less 400 ms, so the last one has time to
    // settle. For example, anim 5400 with 10 objects gives 500 ms each.
    const double each = double(std::max(1, c.s.anim - 400)) / std::max(1, total);
    int index = 0;
    const bool single = rows.size() == 1;
    for (int r = 0; r < rows.size(); ++r) {
        for (int k = 0; k < rows[r].n; ++k, ++index) {
            // local is the object's own time, measured in shares. The first object with negative
            // local ends the drawing, since every later object starts later still.
            const double local = (c.ms - index * each) / each;
            if (local < 0)
                return;
            // A single kind is laid out ten to a row, with a small gap after the fifth. Several
            // kinds get one row each, indented 40 pixels to leave room for the row's total.
            const int row = single ? k / 10 : r;
            const int col = single ? k % 10 : k;
            const double x = single ? col * 52 + (col >= 5 ? 4 : 0) : 40 + col * 52;
            const double y = single ? row * 62 : r * 60;
            const double size = single ? 46 : 44;
            const QRectF cell(x + 3, y + 2, size, size);
            const double s = pop(local * 1.6);
            p.save();
            p.translate(cell.center());
            p.scale(s, s);
            p.translate(-cell.center());
            drawItem(p, rows[r].item, cell);
            p.restore();
            // The number said while pointing at it.
            const int said = single ? k + 1 : k + 1;
            const QPointF badge =
                single ? QPointF(cell.center().x(), y + 55) : QPointF(cell.right() - 4, cell.top() + 6);
            // The badge of the object just counted stays red for 1.2 shares. Once the step is
            // complete, every badge turns the accent colour.
            const bool current = local < 1.2 && c.prog < 1;
            p.setPen(Qt::NoPen);
            p.setBrush(current ? red() : soft(c.accent(), 200));
            p.drawEllipse(badge, 10, 10);
            text(p, QRectF(badge.x() - 12, badge.y() - 10, 24, 20), Qt::AlignCenter, QString::number(said),
                 font(13, true, false), Qt::white);
            if (!single && k + 1 == rows[r].n && local >= 1) {
                // The row's number at its start.
                text(p, QRectF(0, y, 36, size + 4), Qt::AlignCenter, QString::number(rows[r].n),
                     font(26, true, false), c.accent().darker(120));
            }
        }
    }
}

void LessonPainter::add(Ctx& c) {
    QPainter& p = c.p;
    const QString item = c.s.words.value(0);
    const int a = c.n(1), b = c.n(2);
    const double cell = 46;
    auto groupW = [&](int k) { return cell * std::min(k, 5); };
    const double each = 280;
    // Timeline: the first group's objects appear 280 ms apart, then the second group's. The groups
    // then slide together over 800 ms, after which the brace and the total fade in over another
    // 800 ms.
    const double tA = a * each, tB = tA + b * each, tMove = tB + 800, tBrace = tMove + 800;
    const double slide = ease((c.ms - tB) / 800.0);
    // The gap between the groups shrinks from 70 to 20 pixels as they slide. The ＋ between them is
    // shown only until the slide finishes.
    const double gap = 70 - 50 * slide;
    // Groups are five to a row, so a group of k takes (k + 4) / 5 rows; 7 objects take 2 rows. The
    // taller group sets the height used for the labels below.
    const double rowsH = cell * std::max((a + 4) / 5, (b + 4) / 5);
    const double totalW = groupW(a) + gap + groupW(b);
    const double x0 = (c.W() - totalW) / 2;
    auto place = [&](int k, double left) {
        return QRectF(left + (k % 5) * cell + 2, (k / 5) * cell + 2, cell - 4, cell - 4);
    };
    for (int k = 0; k < a; ++k) {
        const double local = (c.ms - k * each) / each;
        if (local < 0)
            break;
        drawItem(p, item, place(k, x0), clamp01(local * 2));
    }
    for (int k = 0; k < b; ++k) {
        const double local = (c.ms - tA - k * each) / each;
        if (local < 0)
            break;
        drawItem(p, item, place(k, x0 + groupW(a) + gap), clamp01(local * 2));
    }
    // The two groups, each with its number, then together.
    const QFont f = font(22, true, false);
    if (c.ms > tA)
        text(p, QRectF(x0, rowsH + 2, groupW(a), 26), Qt::AlignCenter, QString::number(a), f, blue());
    if (c.ms > tB)
        text(p, QRectF(x0 + groupW(a) + gap, rowsH + 2, groupW(b), 26), Qt::AlignCenter, QString::number(b),
             f, blue());
    if (c.ms > tB && slide < 1)
        text(p, QRectF(x0 + groupW(a), rowsH / 2 - 18, gap, 36), Qt::AlignCenter, QStringLiteral("＋"),
             font(26, true), orange());
    if (c.ms > tMove) {
        const double in = ease((c.ms - tMove) / 800.0);
        p.save();
        p.setOpacity(p.opacity() * in);
        brace(p, QPointF(x0 + totalW, rowsH + 32), QPointF(x0, rowsH + 32), 12, orange());
        // With an 'ask' key the total is shown as '？' instead of a + b.
        text(p, QRectF(x0 - 40, rowsH + 44, totalW + 80, 30), Qt::AlignCenter,
             QStringLiteral("合起来是 %1")
                 .arg(c.s.has(QStringLiteral("ask")) ? QStringLiteral("？") : QString::number(a + b)),
             font(22, true), red());
        p.restore();
    }
    Q_UNUSED(tBrace);
}

void LessonPainter::take(Ctx& c) {
    QPainter& p = c.p;
    const QString item = c.s.words.value(0);
    const int a = c.n(1), b = c.n(2);
    const double showEach = 220, goEach = 500;
    const double tShown = a * showEach;
    for (int k = 0; k < a; ++k) {
        const double local = (c.ms - k * showEach) / showEach;
        if (local < 0)
            break;
        // Up to ten objects per row, with a gap after the fifth. rowW is the width of the widest
        // row, so the rows are centred.
        const double rowW = 50.0 * std::min(a, 10) + (a > 5 ? 4 : 0);
        QRectF cell((c.W() - rowW) / 2 + (k % 10) * 50 + (k % 10 >= 5 ? 4 : 0) + 2, (k / 10) * 52 + 2, 46,
                    46);
        double opacity = clamp01(local * 2);
        const int gone = k - (a - b); // the last b go away, the first of them first
        if (gone >= 0) {
            // Removal begins once all a objects are shown, and each removed object takes 500 ms.
            // In its first half a red stroke crosses it out; in its second half it slides up to
            // the right and fades to 35%.
            const double g = (c.ms - tShown - gone * goEach) / goEach;
            if (g > 0) {
                // Crossed out, then it slips away.
                const double away = ease((g - 0.5) * 2);
                cell.translate(18 * away, -26 * away);
                opacity *= 1 - 0.65 * away;
                drawItem(p, item, cell, opacity);
                p.setPen(QPen(red(), 3.5, Qt::SolidLine, Qt::RoundCap));
                p.setOpacity(p.opacity());
                partialPolyline(
                    p, QPolygonF({cell.topRight() + QPointF(-4, 4), cell.bottomLeft() + QPointF(4, -4)}),
                    clamp01(g * 2.5), false);
                continue;
            }
        }
        drawItem(p, item, cell, opacity);
    }
    const double tDone = tShown + b * goEach;
    if (c.ms > tDone) {
        p.save();
        p.setOpacity(p.opacity() * ease((c.ms - tDone) / 500.0));
        // The sentence names the b taken away and the a − b that remain, or '？' for the remainder
        // when the step has 'ask'. It fades in once the last removal is over.
        text(p, QRectF(0, c.H() - 32, c.W(), 30), Qt::AlignCenter,
             QStringLiteral("去掉 %1，还剩 %2")
                 .arg(b)
                 .arg(c.s.has(QStringLiteral("ask")) ? QStringLiteral("？") : QString::number(a - b)),
             font(22, true), red());
        p.restore();
    }
}

void LessonPainter::compare(Ctx& c) {
    QPainter& p = c.p;
    const QString i1 = c.s.words.value(0), i2 = c.s.words.value(2);
    const int a = c.n(1), b = c.n(3);
    const double cell = 48, x0 = 8;
    const double showEach = 180, matchEach = 300;
    // Objects appear 180 ms apart, the whole first row and then the second. Then dashed lines pair
    // them column by column, 300 ms each.
    const double tShown = (a + b) * showEach;
    for (int k = 0; k < a; ++k)
        if (c.ms > k * showEach)
            drawItem(p, i1, QRectF(x0 + k * cell + 3, 4, 42, 42), clamp01((c.ms - k * showEach) / 200));
    for (int k = 0; k < b; ++k)
        if (c.ms > (a + k) * showEach)
            drawItem(p, i2, QRectF(x0 + k * cell + 3, 74, 42, 42),
                     clamp01((c.ms - (a + k) * showEach) / 200));
    // Only min(a, b) pairs exist. The unpaired rest of the longer row is ringed at the end, and
    // its count is shown beside it.
    const int pairs = std::min(a, b);
    p.setPen(QPen(QColor(130, 140, 160), 2, Qt::DashLine));
    for (int k = 0; k < pairs; ++k) {
        const double g = (c.ms - tShown - k * matchEach) / matchEach;
        if (g <= 0)
            break;
        const double xm = x0 + k * cell + cell / 2;
        partialPolyline(p, QPolygonF({QPointF(xm, 48), QPointF(xm, 72)}), g, false);
    }
    const double tEnd = tShown + pairs * matchEach;
    if (c.ms > tEnd) {
        p.save();
        p.setOpacity(p.opacity() * ease((c.ms - tEnd) / 600.0));
        const double right = x0 + std::max(a, b) * cell;
        QString what;
        if (a != b) {
            // y picks the row with the extra objects: the top row at y 2, the bottom row at y 72.
            const double y = a > b ? 2 : 72;
            p.setPen(QPen(orange(), 2.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(x0 + pairs * cell, y, (std::abs(a - b)) * cell, 48), 12, 12);
            what = QStringLiteral("多%1个").arg(std::abs(a - b));
            text(p, QRectF(right + 4, y, 70, 48), Qt::AlignLeft | Qt::AlignVCenter, what, font(20, true),
                 red());
        } else {
            text(p, QRectF(right + 4, 36, 70, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("同样多"),
                 font(20, true), red());
        }
        p.restore();
    }
}

void LessonPainter::share(Ctx& c) {
    QPainter& p = c.p;
    const QString item = c.s.words.value(0);
    // There are at least 2 plates. dealt is the largest multiple of k not above n: sharing 14
    // among 4 deals 12 and leaves 2.
    const int n = c.n(1), k = std::max(2, c.n(2));
    const int dealt = (n / k) * k;
    // Each object's share of the animation, keeping the last 600 ms for the labels. Object j goes
    // to plate j % k, round-robin, into slot j / k.
    const double each = double(std::max(1, c.s.anim - 600)) / n;
    // Plates are at most 104 pixels wide and shrink so that k of them fit with 8-pixel gaps.
    const double plateW = std::min(104.0, c.W() / k - 8);
    const double platesY = c.H() - 96;
    auto plate = [&](int i) {
        const double x = (c.W() - k * (plateW + 8)) / 2 + i * (plateW + 8) + 4;
        return QRectF(x, platesY, plateW, 72);
    };
    for (int i = 0; i < k; ++i) {
        const QRectF r = plate(i);
        p.setPen(QPen(QColor(170, 150, 120), 2));
        p.setBrush(QColor(250, 240, 220));
        p.drawEllipse(r.adjusted(0, 30, 0, 0));
    }
    const double small = 28;
    auto pile = [&](int j) {
        const int perRow = 15;
        // Objects start in a centred pile at the top, up to 15 per row.
        const double rowW = std::min(n, perRow) * (small + 2);
        return QRectF((c.W() - rowW) / 2 + (j % perRow) * (small + 2), (j / perRow) * (small + 4), small,
                      small);
    };
    auto inPlate = [&](int j) {
        const int i = j % k, slot = j / k;
        const QRectF r = plate(i);
        const int across = std::max(1, int((r.width() - 8) / (small - 4)));
        // Slots fill a plate from left to right, and each new row of slots sits 16 pixels higher,
        // so a full plate stacks upward.
        return QRectF(r.left() + 6 + (slot % across) * (small - 4), r.top() + 34 - (slot / across) * 16,
                      small, small);
    };
    const int left = n - dealt;
    // The leftovers start gathering once the share of the last dealt object is over, and take 600
    // ms.
    const double gather = ease((c.ms - dealt * each) / 600.0);
    for (int j = 0; j < n; ++j) {
        const double g = (c.ms - j * each) / each;
        QRectF at = pile(j);
        if (j >= dealt && gather > 0) {
            // What is left over gathers in the middle.
            const QRectF to((c.W() - left * (small + 2)) / 2 + (j - dealt) * (small + 2), 0, small, small);
            at.moveCenter(at.center() + (to.center() - at.center()) * gather);
        }
        if (j < dealt && g > 0) {
            const double t = ease(g);
            const QRectF to = inPlate(j);
            // A dealt object flies along a quadratic Bézier whose control point is 40 pixels above
            // the midpoint, so it arcs into its plate.
            QPointF mid = (at.center() + to.center()) / 2 - QPointF(0, 40);
            const QPointF pos = (1 - t) * (1 - t) * at.center() + 2 * (1 - t) * t * mid + t * t * to.center();
            at.moveCenter(pos);
        }
        drawItem(p, item, at);
    }
    // In the last 600 ms, the count per plate n / k appears under each plate, along with the
    // remainder if there is one.
    if (c.ms > c.s.anim - 600) {
        p.save();
        p.setOpacity(p.opacity() * ease((c.ms - (c.s.anim - 600)) / 600.0));
        for (int i = 0; i < k; ++i)
            text(p, QRectF(plate(i).left(), plate(i).bottom() + 2, plateW, 22), Qt::AlignCenter,
                 QString::number(n / k), font(18, true, false), blue());
        if (n % k)
            text(p, QRectF(0, small + 4, c.W(), 24), Qt::AlignCenter, QStringLiteral("还剩%1个").arg(n % k),
                 font(18, true), red());
        p.restore();
    }
}

void LessonPainter::groups(Ctx& c) {
    QPainter& p = c.p;
    const QString item = c.s.words.value(0);
    const int n = c.n(1), k = std::max(1, c.n(2));
    const int per = std::min(k, 5);
    // A cluster holds k objects in rows of five; cw and ch are its size with 16 pixels of margin.
    // For example, k = 7 gives 5 across and 2 rows.
    const double cell = 38, cw = cell * per + 16, ch = cell * ((k + 4) / 5) + 16;
    // clusters rounds up, so a partial last cluster still gets a place. As many clusters as fit in
    // 580 pixels go across each row.
    const int clusters = (n + k - 1) / k;
    const int across = std::max(1, std::min(clusters, int(580 / (cw + 10))));
    const double showEach = 120, ringEach = 650;
    for (int j = 0; j < n; ++j) {
        if (c.ms < j * showEach)
            break;
        const int g = j / k, s = j % k;
        const QPointF o((g % across) * (cw + 10) + 8, (g / across) * (ch + 10) + 8);
        drawItem(p, item, QRectF(o.x() + (s % 5) * cell + 2, o.y() + (s / 5) * cell + 2, cell - 4, cell - 4),
                 clamp01((c.ms - j * showEach) / 150));
    }
    const double t0 = n * showEach;
    // Only full clusters get a ring, drawn in turn, 650 ms each, after all objects are shown. A
    // partial last cluster stays without a ring.
    const int full = n / k;
    for (int g = 0; g < full; ++g) {
        const double r = (c.ms - t0 - g * ringEach) / ringEach;
        if (r <= 0)
            break;
        const QRectF box((g % across) * (cw + 10) + 2, (g / across) * (ch + 10) + 2, cw - 4, ch - 4);
        QPainterPath ring;
        ring.addRoundedRect(box, 16, 16);
        p.save();
        p.setPen(QPen(series(g), 2.5));
        p.setBrush(Qt::NoBrush);
        QPolygonF poly = ring.toFillPolygon();
        partialPolyline(p, poly, ease(r), false);
        p.restore();
        // A finished ring gets a numbered medallion on its top-left corner.
        if (r >= 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(series(g));
            p.drawEllipse(box.topLeft() + QPointF(4, 4), 10, 10);
            text(p, QRectF(box.left() - 6, box.top() - 6, 20, 20), Qt::AlignCenter, QString::number(g + 1),
                 font(12, true, false), Qt::white);
        }
    }
}

void LessonPainter::array(Ctx& c) {
    const QString item = c.s.words.value(0);
    const int rows = c.n(1), cols = c.n(2);
    for (int r = 0; r < rows; ++r) {
        // Rows start in turn with the progress. Each row slides in from 40 pixels to the left
        // while fading in, arriving after 1/1.4 ≈ 0.71 of its share.
        const double g = c.prog * rows - r;
        if (g <= 0)
            break;
        const double slide = ease(g * 1.4);
        for (int k = 0; k < cols; ++k)
            drawItem(c.p, item, QRectF(k * 48 + 3 - (1 - slide) * 40, r * 48 + 3, 42, 42), slide);
    }
}

void LessonPainter::lineup(Ctx& c) {
    QPainter& p = c.p;
    QStringList items = c.s.words;
    QString ends;
    // A first word '左右' or '前后' is taken as the pair of end labels rather than as an item, and the
    // row moves 40 pixels right to make room for them.
    if (items.value(0) == QStringLiteral("左右") || items.value(0) == QStringLiteral("前后"))
        ends = items.takeFirst();
    const double x0 = ends.isEmpty() ? 0 : 40;
    const int n = int(items.size());
    for (int i = 0; i < n; ++i) {
        // Items enter every 420 ms, each with a numbered badge beneath it.
        const double g = (c.ms - i * 420) / 420.0;
        if (g <= 0)
            break;
        const QRectF cell(x0 + i * 74 + 4, 6, 66, 66);
        drawItem(p, items[i], cell, clamp01(g * 2));
        p.setPen(Qt::NoPen);
        p.setBrush(soft(c.accent(), 200));
        p.drawEllipse(QPointF(cell.center().x(), 92), 11, 11);
        text(p, QRectF(cell.center().x() - 12, 81, 24, 22), Qt::AlignCenter, QString::number(i + 1),
             font(14, true, false), Qt::white);
    }
    if (!ends.isEmpty() && c.ms > 200) {
        const QFont f = font(22, true);
        text(p, QRectF(0, 20, 36, 40), Qt::AlignCenter, ends.left(1), f, blue());
        text(p, QRectF(x0 + n * 74 + 4, 20, 36, 40), Qt::AlignCenter, ends.right(1), f, blue());
        // For '前后', an arrow under the row points left, toward the first item.
        if (ends == QStringLiteral("前后")) {
            p.setPen(QPen(blue(), 2));
            p.drawLine(QPointF(x0 + n * 74, 110), QPointF(x0 + 10, 110));
            arrowHead(p, QPointF(x0, 110), QPointF(x0 + 20, 110), 10, blue());
        }
    }
    if (c.s.has(QStringLiteral("mark"))) {
        // mark is a 1-based position, ringed 900 ms after the last item appears. A value outside
        // 1…n draws no ring.
        const int m = c.s.value(QStringLiteral("mark")).toInt();
        const double g = (c.ms - n * 420) / 900.0;
        if (g > 0 && m >= 1 && m <= n) {
            const QRectF cell(x0 + (m - 1) * 74 + 1, 2, 72, 106);
            p.setPen(QPen(red(), 3));
            p.setBrush(Qt::NoBrush);
            p.setOpacity(p.opacity() * ease(g));
            p.drawRoundedRect(cell, 14, 14);
        }
    }
}

// ---------------------------------------------------------------- numbers

void LessonPainter::sticks(Ctx& c) {
    QPainter& p = c.p;
    const int n = c.n(0), tens = n / 10, ones = n % 10;
    p.scale(1.4, 1.4); // designed at 1/1.4 of its block
    // Each group is at least as wide as its words "…个十", "…个一".
    const double tensW = tens ? std::max(64.0, 38.0 * tens) : 0,
                 onesW = ones ? std::max(64.0, 16.0 * ones) : 0;
    double t = 0;
    auto stick = [&](double x, double y, double angle) {
        p.save();
        p.translate(x, y);
        p.rotate(angle);
        p.setPen(QPen(QColor(150, 110, 50), 1));
        p.setBrush(QColor(238, 196, 110));
        p.drawRoundedRect(QRectF(-2.5, -44, 5, 88), 2, 2);
        p.restore();
    };
    // Bundles are 38 pixels apart and centred in the tens group. Each bundle of ten sticks is
    // fanned slightly, tied with a red band, and appears 550 ms after the previous one.
    double x = 10 + (tensW - 38.0 * tens) / 2;
    for (int b = 0; b < tens; ++b, t += 550) {
        const double g = (c.ms - t) / 550.0;
        // The first bundle not yet due ends the whole drawing, since tens come before ones. Each
        // group's label appears only once all its sticks are out.
        if (g <= 0)
            return;
        p.save();
        p.setOpacity(p.opacity() * clamp01(g * 2));
        for (int s = 0; s < 10; ++s)
            stick(x + 6 + (s % 5) * 4.5 + (s / 5) * 2, 54, (s - 4.5) * 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(red());
        p.drawRoundedRect(QRectF(x + 2, 50, 30, 8), 3, 3);
        p.restore();
        x += 38;
    }
    if (tens)
        text(p, QRectF(10, 102, tensW, 20), Qt::AlignCenter, QStringLiteral("%1个十").arg(tens),
             font(16, true), blue());
    // Loose ones start 12 pixels after the tens group, 16 pixels apart, and each appears 320 ms
    // after the last bundle or stick.
    const double onesLeft = 10 + tensW + (tens ? 12 : 0);
    const double onesX = onesLeft + (onesW - 16.0 * ones) / 2 + 8;
    for (int s = 0; s < ones; ++s, t += 320) {
        const double g = (c.ms - t) / 320.0;
        if (g <= 0)
            return;
        p.save();
        p.setOpacity(p.opacity() * clamp01(g * 2));
        stick(onesX + s * 16, 54, 0);
        p.restore();
    }
    if (ones)
        text(p, QRectF(onesLeft, 102, onesW, 20), Qt::AlignCenter, QStringLiteral("%1个一").arg(ones),
             font(16, true), green());
}

void LessonPainter::blocks(Ctx& c) {
    QPainter& p = c.p;
    const int n = c.n(0);
    // The digits of n by place, thousands to ones. A number of 10000 or more puts its whole
    // quotient into the thousands count: 12345 gives 12, 3, 4, 5.
    const int counts[] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    const QString names[] = {QStringLiteral("千"), QStringLiteral("百"), QStringLiteral("十"),
                             QStringLiteral("一")};
    const QColor colours[] = {QColor(120, 170, 230), QColor(250, 170, 80), QColor(110, 190, 110),
                              QColor(230, 110, 110)};
    double x = 10, t = 0;
    const double total = counts[0] + counts[1] + counts[2] + counts[3];
    // Each block gets an equal share of the animation less 400 ms.
    const double each = double(std::max(1, c.s.anim - 400)) / std::max(1.0, total);
    const double avail = c.W() - 20;
    // needed is the full-size width: 92 per thousand cube, 78 per hundred flat, 16 per ten rod,
    // and five columns plus 10 for the ones. k shrinks everything to fit but never enlarges it.
    const double needed =
        92.0 * counts[0] + 78.0 * counts[1] + 16.0 * counts[2] + (counts[3] ? 16.0 * 5 + 10 : 0);
    const double k = std::min(1.0, avail / std::max(1.0, needed));
    // Draws a rectangle with vertical grid lines every 1/grid of its width. Horizontal lines are
    // added too unless the rectangle is more than twice as wide as tall. A grid of 1, used for the
    // ones, draws no lines.
    auto face = [&](const QRectF& r, const QColor& col, int grid) {
        p.setPen(QPen(col.darker(140), 1));
        p.setBrush(col);
        p.drawRect(r);
        p.setPen(QPen(col.darker(125), 0.6));
        for (int i = 1; i < grid; ++i) {
            p.drawLine(QPointF(r.left() + r.width() * i / grid, r.top()),
                       QPointF(r.left() + r.width() * i / grid, r.bottom()));
            if (r.height() > r.width() * 0.5)
                p.drawLine(QPointF(r.left(), r.top() + r.height() * i / grid),
                           QPointF(r.right(), r.top() + r.height() * i / grid));
        }
    };
    for (int place = 0; place < 4; ++place) {
        const double start = x;
        for (int i = 0; i < counts[place]; ++i, t += each) {
            const double g = (c.ms - t) / each;
            if (g <= 0)
                return;
            p.save();
            p.setOpacity(p.opacity() * clamp01(g * 2));
            if (place == 0) { // a cube of a thousand
                // The thousand cube is a front face with a top and a side parallelogram, offset by
                // d, 16 scaled pixels up and to the right.
                const double s = 66 * k, d = 16 * k;
                face(QRectF(x, 24 + d, s, s), colours[0], 10);
                QPolygonF top(
                    {QPointF(x, 24 + d), QPointF(x + d, 24), QPointF(x + s + d, 24), QPointF(x + s, 24 + d)});
                QPolygonF side({QPointF(x + s, 24 + d), QPointF(x + s + d, 24), QPointF(x + s + d, 24 + s),
                                QPointF(x + s, 24 + s + d)});
                p.setPen(QPen(colours[0].darker(140), 1));
                p.setBrush(colours[0].lighter(120));
                p.drawPolygon(top);
                p.setBrush(colours[0].darker(110));
                p.drawPolygon(side);
                x += 92 * k;
            } else if (place == 1) {
                face(QRectF(x, 24, 70 * k, 70 * k), colours[1], 10);
                x += 78 * k;
            } else if (place == 2) {
                face(QRectF(x, 24, 9 * k + 1, 70 * k), colours[2], 10);
                x += 16 * k;
            } else {
                // Ones do not move x inside the loop; they sit in a grid five across, and x moves
                // past them once, after the last one.
                face(QRectF(x + (i % 5) * 16 * k, 24 + (i / 5) * 16 * k, 12 * k, 12 * k), colours[3], 1);
            }
            p.restore();
        }
        if (place == 3 && counts[3])
            x += 16 * k * std::min(5, counts[3]) + 10 * k;
        if (counts[place]) {
            // Each place's label, such as '3个百', spans the blocks drawn for that place.
            text(p, QRectF(start - 10, 100, x - start + 14, 20), Qt::AlignCenter,
                 QStringLiteral("%1个%2").arg(counts[place]).arg(names[place]), font(15, true),
                 colours[place].darker(150));
            x += 8 * k;
        }
    }
}

void LessonPainter::counter(Ctx& c) {
    QPainter& p = c.p;
    const QString number = c.s.words.value(0);
    const qsizetype dot = number.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? number : number.left(dot);
    const QString frac = dot < 0 ? QString() : number.mid(dot + 1);
    const QString digits = whole + frac;
    // There are at least three rods. With a decimal point, the fraction digits get rods to the
    // right of the point, and wholeRods counts those to its left.
    const int rods = std::max(3, int(digits.size()));
    const int wholeRods = rods - int(frac.size());
    static const QStringList places{
        QStringLiteral("个位"),   QStringLiteral("十位"),   QStringLiteral("百位"),
        QStringLiteral("千位"),   QStringLiteral("万位"),   QStringLiteral("十万位"),
        QStringLiteral("百万位"), QStringLiteral("千万位"), QStringLiteral("亿位")};
    static const QStringList fracPlaces{QStringLiteral("十分位"), QStringLiteral("百分位"),
                                        QStringLiteral("千分位")};
    const double x0 = 20, gap = 58, base = 168;
    // Frame and rods.
    p.setPen(QPen(QColor(140, 100, 60), 3));
    p.setBrush(QColor(200, 150, 90));
    p.drawRoundedRect(QRectF(x0 - 10, base, rods * gap + 4, 12), 4, 4);
    for (int i = 0; i < rods; ++i) {
        const double x = x0 + i * gap + gap / 2 - 6;
        p.setPen(QPen(QColor(120, 120, 130), 3));
        p.drawLine(QPointF(x, 20), QPointF(x, base));
        // Whole rods are named from the point leftward, so the rod just left of the point is 个位.
        // Fraction rods are named from 十分位 on.
        const QString name =
            i < wholeRods ? places.value(wholeRods - 1 - i) : fracPlaces.value(i - wholeRods);
        text(p, QRectF(x - gap / 2, base + 14, gap, 22), Qt::AlignCenter, name, font(15, true), ink());
    }
    if (!frac.isEmpty()) { // the point between the rods
        const double x = x0 + wholeRods * gap - 6;
        p.setPen(Qt::NoPen);
        p.setBrush(red());
        p.drawEllipse(QPointF(x, base + 6), 4, 4);
    }
    // Beads come down rod by rod, from the highest place.
    const QString padded = digits.rightJustified(rods, QLatin1Char('0'));
    // Beads start 300 ms in. Digits were padded with leading zeros to the rod count, so '7' on
    // three rods reads '007' and only the last rod gets beads.
    double t = 300;
    // Beads drop rod by rod from the left, 140 ms apart within a rod and 250 ms more between rods.
    // Each falls 60 pixels over 260 ms and sits 15 pixels above the bead before it.
    for (int i = 0; i < rods; ++i, t += 250) {
        const int d = padded[i].digitValue();
        const double x = x0 + i * gap + gap / 2 - 6;
        for (int b = 0; b < d; ++b, t += 140) {
            const double g = (c.ms - t) / 260.0;
            if (g <= 0)
                break;
            const double y = base - 9 - b * 15;
            const double fall = (1 - ease(g)) * 60;
            p.setPen(QPen(series(i).darker(130), 1));
            p.setBrush(series(i));
            p.drawEllipse(QRectF(x - 14, y - 7 - fall, 28, 14));
        }
    }
}

void LessonPainter::numLine(Ctx& c) {
    QPainter& p = c.p;
    const QStringList& w = c.s.words;
    const Rat from = *LessonMath::parseNumber(w.value(0));
    const Rat to = *LessonMath::parseNumber(w.value(1));
    const Rat step = LessonMath::parseNumber(c.s.value(QStringLiteral("step"), QStringLiteral("1")))
                         .value_or(Rat::make(1, 1));
    // ticks is the number of steps from `from` to `to`; 0 to 2 with step 1/4 gives 8.
    const int ticks = int(((to - from) / step).n);
    const double left = 24, right = c.W() - 30, y = 86;
    // Maps a value linearly between left and right using exact fractions, so a value such as 1/3
    // lands exactly on its tick.
    auto xAt = [&](const Rat& v) { return left + ((v - from) / (to - from)).toDouble() * (right - left); };
    // The line draws out over 800 ms. Ticks appear only where the line has reached, and the arrow
    // head once it is complete.
    const double draw = ease(double(c.ms) / 800);
    p.setPen(QPen(ink(), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left - 10, y), QPointF(left - 10 + (right - left + 30) * draw, y));
    if (draw >= 1)
        arrowHead(p, QPointF(right + 22, y), QPointF(right, y), 12, ink());
    // labels is 'all', 'ends', 'none', or a comma list of values to label.
    const QString labels = c.s.value(QStringLiteral("labels"), QStringLiteral("all"));
    QList<Rat> listed;
    if (labels != QStringLiteral("all") && labels != QStringLiteral("ends") &&
        labels != QStringLiteral("none"))
        for (const QString& v : labels.split(QLatin1Char(',')))
            if (const auto r = LessonMath::parseNumber(v))
                listed << *r;
    // Which ticks carry their number: all of them while they fit.
    const int every = ticks <= 20 ? 1 : ticks <= 40 ? (ticks % 5 == 0 ? 5 : 2) : 10;
    // A word '?v' marks v as asked. Its tick gets no printed number, and the jump loop draws a box
    // over it instead.
    QList<Rat> hidden;
    for (int i = 2; i < w.size(); ++i)
        if (w[i].startsWith(QLatin1Char('?')))
            if (const auto r = LessonMath::parseNumber(w[i].mid(1)))
                hidden << *r;
    // In 'all' mode every tick is labelled for up to 20 ticks. Up to 40, every 5th is labelled
    // when the count divides by 5, otherwise every 2nd; beyond 40, every 10th. The last tick is
    // always labelled.
    for (int i = 0; i <= ticks; ++i) {
        const Rat v = from + step * Rat::make(i, 1);
        const double x = xAt(v);
        if ((x - left) / (right - left) > draw + 1e-9)
            break;
        const bool whole = v.isInteger();
        // Whole-number ticks are longer. When the step is a fraction, the ticks between whole
        // numbers are drawn thinner.
        p.setPen(QPen(ink(), whole || step.isInteger() ? 2 : 1.2));
        p.drawLine(QPointF(x, y - (whole ? 8 : 5)), QPointF(x, y + (whole ? 8 : 5)));
        bool label = labels == QStringLiteral("all")    ? (i % every == 0 || i == ticks)
                     : labels == QStringLiteral("ends") ? (i == 0 || i == ticks)
                                                        : false;
        for (const Rat& r : std::as_const(listed))
            label |= r == v;
        bool isHidden = false;
        for (const Rat& r : std::as_const(hidden))
            isHidden |= r == v;
        if (isHidden)
            continue;
        if (label)
            numberText(p, QPointF(x, y + 26), LessonMath::format(v), 17, ink());
    }
    // Jumps, one after another, as arcs over the line.
    static const QRegularExpression jump(QStringLiteral("^([^+＋]+?)([+＋\\-－])(.+)$"));
    // Points ('*v' or '?v') and jumps ('a+b', 'a-b') play in word order, starting 1000 ms into the
    // step. A point takes 600 ms and a jump 1100 ms, and t moves on even for a word that does not
    // parse.
    double t = 1000;
    for (int i = 2; i < w.size(); ++i) {
        const QString& item = w[i];
        if (item.startsWith(QLatin1Char('*')) || item.startsWith(QLatin1Char('?'))) {
            const auto v = LessonMath::parseNumber(item.mid(1));
            const double g = (c.ms - t) / 600.0;
            t += 600;
            if (!v || g <= 0)
                continue;
            const double x = xAt(*v);
            const bool ask = item.startsWith(QLatin1Char('?'));
            p.setPen(QPen(red(), 2));
            p.setBrush(red());
            p.drawEllipse(QPointF(x, y), 6 * ease(g), 6 * ease(g));
            // An asked point shows '?' in a box until the step ends, and for the rest of any scene
            // that has a 试一试.
            if (ask) {
                // The number stays behind a box until the step ends.
                if (c.prog < 1 || c.asking) {
                    p.setPen(QPen(red(), 2));
                    p.setBrush(Qt::white);
                    p.drawRoundedRect(QRectF(x - 16, y + 12, 32, 28), 5, 5);
                    text(p, QRectF(x - 16, y + 12, 32, 28), Qt::AlignCenter, QStringLiteral("?"),
                         font(18, true, false), red());
                } else {
                    numberText(p, QPointF(x, y + 26), LessonMath::format(*v), 18, red(), true);
                }
            } else {
                numberText(p, QPointF(x, y + 26), LessonMath::format(*v), 18, red(), true);
            }
            continue;
        }
        // A jump is 'a+b' or 'a-b' with ASCII or full-width signs. The first part may not contain
        // a plus, so '3+4' splits at the plus sign.
        const auto m = jump.match(item);
        if (!m.hasMatch())
            continue;
        const auto a = LessonMath::parseNumber(m.captured(1)), b = LessonMath::parseNumber(m.captured(3));
        if (!a || !b)
            continue;
        const bool plus = m.captured(2) == QStringLiteral("+") || m.captured(2) == QStringLiteral("＋");
        const Rat end = plus ? *a + *b : *a - *b;
        const double g = (c.ms - t) / 1100.0;
        t += 1100;
        if (g <= 0)
            continue;
        const double x1 = xAt(*a), x2 = xAt(end);
        // The arc rises with the distance: 18 pixels plus 30% of the span, up to 64. A 100-pixel
        // jump rises 48.
        const double h = std::min(64.0, 18 + std::abs(x2 - x1) * 0.3);
        QPainterPath arc(QPointF(x1, y - 4));
        arc.cubicTo(QPointF(x1, y - h), QPointF(x2, y - h), QPointF(x2, y - 4));
        const QColor col = plus ? blue() : orange();
        p.save();
        p.setPen(QPen(col, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const double part = ease(g);
        QPolygonF poly;
        // The Bézier is sampled at 41 points so partialPolyline can draw it by length. The arrow
        // head appears once 98% of it is drawn.
        for (int s = 0; s <= 40; ++s)
            poly << arc.pointAtPercent(s / 40.0);
        partialPolyline(p, poly, part, false);
        if (part >= 0.98)
            arrowHead(p, QPointF(x2, y - 3), arc.pointAtPercent(0.9), 11, col);
        p.setOpacity(p.opacity() * clamp01(g * 2));
        const QString sign = plus ? QStringLiteral("＋") : QStringLiteral("－");
        const QFont f = font(16, true, false);
        const QString len = LessonMath::format(*b);
        const QPointF top((x1 + x2) / 2, y - h * 0.78 - 14);
        // A fractional jump length shows its sign beside a stacked fraction; a whole or decimal
        // one is drawn as a single string such as '＋3'.
        if (len.contains(QLatin1Char('/'))) {
            text(p, QRectF(top.x() - 30, top.y() - 12, 20, 24), Qt::AlignRight | Qt::AlignVCenter, sign, f,
                 col);
            numberText(p, top + QPointF(4, 0), len, 15, col, true);
        } else {
            text(p, QRectF(top.x() - 40, top.y() - 12, 80, 24), Qt::AlignCenter, sign + len, f, col);
        }
        p.restore();
    }
}

void LessonPainter::column(Ctx& c) {
    QPainter& p = c.p;
    QString why;
    // LessonMath works out the column layout from the three words and 'to', the number of decimal
    // places. When it returns nothing the step draws nothing, and why is not shown.
    const auto work = LessonMath::column(c.s.words.value(0), c.s.words.value(1), c.s.words.value(2),
                                         c.s.value(QStringLiteral("to")).toInt(), &why);
    if (!work)
        return;
    const double cw = 34, rh = 50;
    const double x0 = work->division ? 14 : 6;
    // shownSteps counts writing steps: an item of order o starts when shownSteps passes o. Rules
    // draw out over half a step, and cells fade in over 0.4 of a step.
    const double shownSteps = c.prog * work->steps;
    auto cellRect = [&](int row, int col) { return QRectF(x0 + col * cw, 4 + row * rh, cw, rh); };
    // Digits sit in the upper part of a row; a carry goes small in its lower
    // left corner (a product's carry above, in its upper left).
    auto digitRect = [&](const QRectF& r) { return QRectF(r.left(), r.top() + 2, r.width(), rh - 10); };
    // The division bracket, with the dividend.
    if (work->division) {
        // The bracket sits just right of the divisor columns and curves up from the row below. A
        // line then runs over the dividend to the last column.
        const double xb = x0 + work->divisorCols * cw + 4;
        const double top = 4 + rh;
        p.setPen(QPen(ink(), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath b(QPointF(xb - 6, top + rh - 4));
        b.quadTo(QPointF(xb + 4, top + rh * 0.5), QPointF(xb, top + 2));
        p.drawPath(b);
        p.drawLine(QPointF(xb, top + 2), QPointF(x0 + work->cols * cw + 2, top + 2));
    }
    for (const auto& r : work->rules) {
        const double g = shownSteps - r.order;
        if (g <= 0)
            continue;
        const QRectF a = cellRect(r.row, r.from), b = cellRect(r.row, r.to);
        p.setPen(QPen(ink(), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(a.left() - 2, a.bottom() - 1),
                   QPointF(a.left() - 2 + (b.right() - a.left() + 4) * clamp01(g * 2), a.bottom() - 1));
    }
    for (const auto& cell : work->cells) {
        const double g = shownSteps - cell.order;
        if (g <= 0)
            continue;
        const QRectF r = cellRect(cell.row, cell.col);
        // A sign written within the last step is red, except Number cells, the operands, which
        // keep the ink colour. After that, results and quotients turn blue, remainders green, and
        // the rest ink.
        const bool fresh = g < 1 && cell.role != LessonMath::ColumnWork::Number;
        QColor col = ink();
        if (cell.role == LessonMath::ColumnWork::Result || cell.role == LessonMath::ColumnWork::Quotient)
            col = fresh ? red() : blue();
        else if (cell.role == LessonMath::ColumnWork::Remainder)
            col = fresh ? red() : green();
        else if (fresh)
            col = red();
        p.save();
        p.setOpacity(p.opacity() * clamp01(g * 2.5));
        // A '.' cell is drawn as a dot at the right edge of its cell, so the point sits between
        // two digit columns.
        if (cell.text == QStringLiteral(".")) {
            p.setPen(Qt::NoPen);
            p.setBrush(col);
            p.drawEllipse(QPointF(r.right(), digitRect(r).bottom() - 9), 3, 3);
        } else if (cell.role == LessonMath::ColumnWork::Carry) {
            // Carries on row 2 and below go small in the cell's upper left; those on rows 0 and 1
            // go in its lower left.
            const QRectF small = cell.row >= 2 ? QRectF(r.left() - 2, r.top() - 8, 14, 14)
                                               : QRectF(r.left(), r.bottom() - 14, 14, 14);
            text(p, small, Qt::AlignCenter, cell.text, font(13, true, false), red());
        } else if (cell.role == LessonMath::ColumnWork::Borrow) {
            // A borrow is a small red dot at the top centre of its cell.
            p.setPen(Qt::NoPen);
            p.setBrush(red());
            p.drawEllipse(QPointF(r.center().x(), r.top() + 4), 3, 3);
        } else if (cell.role == LessonMath::ColumnWork::Cancelled) {
            // A cancelled cell gets a red slash across its digit area.
            p.setPen(QPen(red(), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + 8, digitRect(r).bottom() - 6),
                       QPointF(r.right() - 6, digitRect(r).top() + 6));
        } else {
            text(p, digitRect(r), Qt::AlignCenter, cell.text, font(32, false, false), col);
        }
        p.restore();
    }
}

// ---------------------------------------------------------------- measures

void LessonPainter::clock(Ctx& c) {
    QPainter& p = c.p;
    // Times are 'h:m' or 'h:m:s', and missing parts count as 0.
    auto parse = [](const QString& s) {
        const QStringList hm = s.split(QLatin1Char(':'));
        return hm.value(0).toInt() * 3600 + hm.value(1).toInt() * 60 + hm.value(2).toInt();
    };
    const int t1 = parse(c.s.words.value(0));
    const int t2 = c.s.words.size() > 1 ? parse(c.s.words.value(1)) : t1;
    // A second time earlier than the first is taken to be on the next day, adding 24 hours: 23:00
    // to 1:00 spans 2 hours.
    int span = t2 - t1;
    if (span < 0)
        span += 24 * 3600;
    const bool seconds = c.s.words.value(0).count(QLatin1Char(':')) == 2;
    // The hands rest at the first time for 900 ms, then turn to the second time over the rest of
    // the animation.
    const double turn = ease(double(c.ms - 900) / std::max(1, c.s.anim - 900));
    const int now = (t1 + int(std::lround(span * turn))) % (24 * 3600);
    const QPointF ctr(c.W() / 2, 100);
    const double r = 92;
    const double in = pop(c.ms / 700.0);
    p.save();
    p.translate(ctr);
    p.scale(in, in);
    p.setPen(QPen(QColor(60, 90, 150), 5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), r, r);
    for (int i = 0; i < 60; ++i) {
        const double a = i * 6 * kPi / 180;
        const double inner = i % 5 ? r - 7 : r - 13;
        p.setPen(QPen(ink(), i % 5 ? 1.2 : 2.6));
        p.drawLine(QPointF(inner * std::sin(a), -inner * std::cos(a)),
                   QPointF((r - 3) * std::sin(a), -(r - 3) * std::cos(a)));
    }
    for (int h = 1; h <= 12; ++h) {
        const double a = h * 30 * kPi / 180;
        text(p, QRectF((r - 28) * std::sin(a) - 14, -(r - 28) * std::cos(a) - 12, 28, 24), Qt::AlignCenter,
             QString::number(h), font(19, true, false), ink());
    }
    // The hands move continuously: the minute hand includes the fraction from the seconds, and the
    // hour hand the fraction from the minutes. At 3:30 the hour hand is at 3.5 × 30 = 105°.
    const double sec = now % 60, min = (now / 60) % 60 + sec / 60, hour = (now / 3600) % 12 + min / 60;
    auto hand = [&](double deg, double len, double width, const QColor& col) {
        const double a = deg * kPi / 180;
        p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-0.12 * len * std::sin(a), 0.12 * len * std::cos(a)),
                   QPointF(len * std::sin(a), -len * std::cos(a)));
    };
    hand(hour * 30, r * 0.5, 7, QColor(220, 60, 50));
    hand(min * 6, r * 0.76, 4.5, QColor(50, 110, 210));
    if (seconds)
        hand(sec * 6, r * 0.84, 1.8, QColor(60, 60, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(ink());
    p.drawEllipse(QPointF(0, 0), 5, 5);
    p.restore();
    // The readout uses the 24-hour value, with minutes and seconds padded to two digits.
    const QString label =
        seconds ? QStringLiteral("%1:%2:%3")
                      .arg(now / 3600)
                      .arg((now / 60) % 60, 2, 10, QLatin1Char('0'))
                      .arg(now % 60, 2, 10, QLatin1Char('0'))
                : QStringLiteral("%1:%2").arg(now / 3600).arg((now / 60) % 60, 2, 10, QLatin1Char('0'));
    if (c.ms > 500) {
        const QRectF box(c.W() / 2 - 56, 204, 112, 28);
        p.setPen(QPen(QColor(60, 90, 150), 1.5));
        p.setBrush(QColor(30, 40, 60));
        p.drawRoundedRect(box, 6, 6);
        text(p, box, Qt::AlignCenter, label, font(19, true, false), QColor(120, 240, 140));
    }
}

void LessonPainter::ruler(Ctx& c) {
    QPainter& p = c.p;
    const double len = LessonMath::parseNumber(c.s.words.value(0)).value_or(Rat::make(1, 1)).toDouble();
    const double from = c.num(QStringLiteral("from"), 0);
    // 36 pixels stand for one centimetre. The ruler is 15 cm long, with a tick every millimetre,
    // longer ticks every half centimetre and the longest, numbered, every centimetre.
    const double cm = 36, x0 = 20, top = 66;
    // The ruler.
    p.setPen(QPen(QColor(170, 140, 60), 1.5));
    p.setBrush(QColor(255, 236, 160));
    p.drawRoundedRect(QRectF(x0 - 12, top, 15 * cm + 24, 62), 5, 5);
    for (int mm = 0; mm <= 150; ++mm) {
        const double x = x0 + mm * cm / 10;
        const double h = mm % 10 == 0 ? 18 : mm % 5 == 0 ? 12 : 7;
        p.setPen(QPen(ink(), mm % 10 == 0 ? 1.6 : 0.8));
        p.drawLine(QPointF(x, top), QPointF(x, top + h));
        if (mm % 10 == 0)
            text(p, QRectF(x - 12, top + 20, 24, 18), Qt::AlignCenter, QString::number(mm / 10),
                 font(14, false, false), ink());
    }
    text(p, QRectF(x0 + 15 * cm - 50, top + 40, 58, 18), Qt::AlignRight, QStringLiteral("厘米"), font(12),
         ink());
    // The thing slides onto the ruler.
    const double slide = ease(part(c.prog, 0, 0.6));
    // In the first 60% of the progress, the object slides in from beyond the left edge to start at
    // 'from' centimetres. From 65% the measuring lines and the length label fade in.
    const double a = x0 + from * cm, b = a + len * cm;
    const double shift = (1 - slide) * -(b + 20);
    const QString object = c.s.value(QStringLiteral("object"), QStringLiteral("线段"));
    p.save();
    p.translate(shift, 0);
    const double y = top - 22;
    if (object == QStringLiteral("线段")) {
        p.setPen(QPen(blue(), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(a, y + 8), QPointF(b, y + 8));
        p.drawLine(QPointF(a, y), QPointF(a, y + 16));
        p.drawLine(QPointF(b, y), QPointF(b, y + 16));
    } else if (object == QStringLiteral("铅笔")) {
        // The pencil's tip takes 20% of its length, at most 16 pixels.
        const double tip = std::min(16.0, (b - a) * 0.2);
        p.setPen(QPen(ink(), 1.5));
        p.setBrush(QColor(90, 180, 90));
        p.drawRect(QRectF(a, y, b - a - tip, 16));
        p.setBrush(QColor(245, 215, 160));
        p.drawPolygon(QPolygonF({QPointF(b - tip, y), QPointF(b, y + 8), QPointF(b - tip, y + 16)}));
        p.setBrush(QColor(240, 150, 160));
        p.drawRect(QRectF(a, y, 8, 16));
    } else if (object == QStringLiteral("钉子")) {
        p.setPen(QPen(QColor(120, 120, 130), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(a + 3, y + 8), QPointF(b - 6, y + 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 130));
        p.drawRect(QRectF(a, y, 4, 16));
        p.drawPolygon(QPolygonF({QPointF(b - 7, y + 5), QPointF(b, y + 8), QPointF(b - 7, y + 11)}));
    } else {
        const QColor col = object == QStringLiteral("小棒")   ? QColor(238, 196, 110)
                           : object == QStringLiteral("橡皮") ? QColor(245, 160, 180)
                                                              : QColor(140, 200, 240);
        const double h = object == QStringLiteral("小棒") ? 8 : object == QStringLiteral("橡皮") ? 20 : 16;
        p.setPen(QPen(col.darker(140), 1.2));
        p.setBrush(col);
        p.drawRoundedRect(QRectF(a, y + 8 - h / 2, b - a, h), 3, 3);
    }
    p.restore();
    // Then the length is read off.
    const double read = ease(part(c.prog, 0.65, 1));
    if (read > 0) {
        p.save();
        p.setOpacity(p.opacity() * read);
        p.setPen(QPen(red(), 1.5, Qt::DashLine));
        p.drawLine(QPointF(a, y - 6), QPointF(a, top + 18));
        p.drawLine(QPointF(b, y - 6), QPointF(b, top + 18));
        // The label defaults to the length formatted by LessonMath followed by 厘米; a 'label' key
        // replaces it.
        const QString label = c.s.value(QStringLiteral("label"),
                                        LessonMath::format(*LessonMath::parseNumber(c.s.words.value(0))) +
                                            QStringLiteral("厘米"));
        text(p, QRectF(a, 0, b - a, y - 8), Qt::AlignHCenter | Qt::AlignBottom, label, font(20, true), red());
        p.restore();
    }
}

void LessonPainter::balance(Ctx& c) {
    QPainter& p = c.p;
    const QString left = c.s.lines.value(0), right = c.s.lines.value(1);
    // Both pans hold formulas, which are evaluated. The beam tips 10° toward the side with the
    // larger value, and stays level when the sides are equal or either one is not a formula.
    const auto lv = LessonMath::evaluate(left), rv = LessonMath::evaluate(right);
    double tilt = 0; // degrees, positive: left side down
    if (lv && rv && !(*lv == *rv))
        tilt = *rv < *lv ? 10 : -10;
    const double g = clamp01(c.ms / 1800.0);
    // For the first 1800 ms a fading sine wobble is added to the eased tilt, so the beam settles
    // into place.
    const double swing = tilt * ease(g) + (1 - g) * 6 * std::sin(g * 12);
    const QPointF pivot(c.W() / 2, 52);
    // Stand.
    p.setPen(QPen(QColor(110, 90, 70), 2));
    p.setBrush(QColor(170, 140, 100));
    p.drawRect(QRectF(pivot.x() - 6, pivot.y(), 12, c.H() - 60));
    p.drawRoundedRect(QRectF(pivot.x() - 70, c.H() - 14, 140, 12), 4, 4);
    p.save();
    p.translate(pivot);
    // rotate takes degrees clockwise on screen; the minus sign makes a positive tilt lower the
    // left end.
    p.rotate(-swing);
    const double arm = 170;
    p.setPen(QPen(QColor(110, 90, 70), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-arm, 0), QPointF(arm, 0));
    p.restore();
    for (int side = 0; side < 2; ++side) {
        const double dir = side ? 1 : -1;
        const double a = -swing * kPi / 180;
        // The pans hang from beam ends worked out with the same angle, so they follow the beam
        // while staying upright.
        const QPointF end = pivot + QPointF(dir * 170 * std::cos(a), dir * 170 * std::sin(a));
        const QPointF pan = end + QPointF(0, 70);
        p.setPen(QPen(QColor(130, 130, 140), 1.5));
        p.drawLine(end, pan + QPointF(-50, 0));
        p.drawLine(end, pan + QPointF(50, 0));
        p.setBrush(QColor(200, 205, 215));
        QPainterPath bowl(pan + QPointF(-58, 0));
        bowl.quadTo(pan + QPointF(0, 30), pan + QPointF(58, 0));
        bowl.closeSubpath();
        p.drawPath(bowl);
        const QString t = side ? right : left;
        const QFont f = font(22, true, false);
        const double w = std::max(44.0, advance(t, f) + 20);
        const QRectF box(pan.x() - w / 2, pan.y() - 40, w, 38);
        p.setPen(QPen(side ? blue() : orange(), 2));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(box, 8, 8);
        const QList<Token> tokens = tokenize(t);
        const double fw = formulaWidth(tokens, 22);
        drawFormula(p, tokens, box.center().x() - fw / 2, box.center().y() + 8, 22, ink(), 1e9, red());
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 90, 70));
    p.drawEllipse(pivot, 7, 7);
}

// ---------------------------------------------------------------- geometry

void LessonPainter::shape(Ctx& c) {
    QPainter& p = c.p;
    const QString kind = c.s.words.value(0);
    const bool line = kind.contains(QStringLiteral("线"));
    const QColor col = c.accent();
    // Lines get a flat strip. Other shapes get the block less its margins, keeping room at the
    // bottom for the name.
    const QRectF room = line ? QRectF(30, 20, c.W() - 60, 40) : QRectF(36, 18, c.W() - 72, c.H() - 70);
    QPolygonF pts;
    QStringList sideLabels; // one per edge, from the first point
    // Shapes are built in their own units first (w × h), from the step's keys or from default
    // sizes, then scaled uniformly to fit the room.
    double w = 6, h = 4;
    if (kind == QStringLiteral("长方形")) {
        w = c.num(QStringLiteral("w"), 6);
        h = c.num(QStringLiteral("h"), 4);
        pts = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        // sideLabels[i] belongs to the edge from point i to point i + 1; an empty entry draws
        // nothing.
        sideLabels = {c.label(QStringLiteral("w")), c.label(QStringLiteral("h")), {}, {}};
    } else if (kind == QStringLiteral("正方形")) {
        w = h = c.num(QStringLiteral("a"), 4);
        pts = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        sideLabels = {c.label(QStringLiteral("a")), {}, {}, {}};
    } else if (kind == QStringLiteral("平行四边形")) {
        w = c.num(QStringLiteral("base"), 6);
        h = c.num(QStringLiteral("height"), 3.5);
        // The top edge is shifted right by 32% of the base, so the slant grows with the base.
        const double slant = w * 0.32;
        pts = {{slant, 0}, {w + slant, 0}, {w, h}, {0, h}};
        sideLabels = {{}, {}, c.label(QStringLiteral("base")), {}};
        w += slant;
    } else if (kind == QStringLiteral("梯形")) {
        const double bottom = c.num(QStringLiteral("base"), 7), top = c.num(QStringLiteral("top"), 4);
        h = c.num(QStringLiteral("height"), 3.5);
        // The top edge starts 40% of the overhang in from the left: with base 7 and top 4 it runs
        // from 1.2 to 5.2.
        const double off = (bottom - top) * 0.4;
        pts = {{off, 0}, {off + top, 0}, {bottom, h}, {0, h}};
        sideLabels = {c.label(QStringLiteral("top")), {}, c.label(QStringLiteral("base")), {}};
        w = bottom;
    } else if (kind.contains(QStringLiteral("三角形"))) {
        const double base = c.num(QStringLiteral("base"), 6);
        // By default the apex sits 38% of the way along the base. It is over the left end for a
        // right triangle, left of the base for an obtuse one, and centred for isosceles and
        // equilateral ones. An equilateral height is always base·0.866 (√3/2), whatever the key
        // says.
        h = c.num(QStringLiteral("height"), kind == QStringLiteral("等边三角形") ? base * 0.866 : 4);
        double apex = base * 0.38;
        if (kind == QStringLiteral("直角三角形"))
            apex = 0;
        else if (kind == QStringLiteral("钝角三角形"))
            apex = -base * 0.35;
        else if (kind == QStringLiteral("等腰三角形") || kind == QStringLiteral("等边三角形"))
            apex = base / 2;
        if (kind == QStringLiteral("等边三角形"))
            h = base * 0.866;
        const QStringList given =
            c.s.value(QStringLiteral("angles")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // From the two base angles, h = x·tan A = (base − x)·tan B, so the apex is at x = base·tan
        // B / (tan A + tan B). Angles of 45° and 45° on a base of 6 give apex 3 and height 3.
        if (given.size() == 2) {
            // From the base angles: left A, right B.
            const double ta = std::tan(given[0].toDouble() * kPi / 180),
                         tb = std::tan(given[1].toDouble() * kPi / 180);
            apex = base * tb / (ta + tb);
            h = apex * ta;
        }
        // All points are shifted right by −minX, so an apex left of the base, as in the obtuse
        // triangle, still has x ≥ 0.
        const double minX = std::min(0.0, apex);
        pts = {{apex - minX, 0}, {base - minX, h}, {-minX, h}};
        sideLabels = {{}, c.label(QStringLiteral("base")), {}};
        w = base - minX;
    } else if (kind == QStringLiteral("五边形") || kind == QStringLiteral("六边形")) {
        const int n = kind == QStringLiteral("五边形") ? 5 : 6;
        for (int i = 0; i < n; ++i) {
            const double a = (i * 360.0 / n - 90) * kPi / 180;
            // Regular polygons are built on a unit circle centred at (1, 1), with the first vertex
            // at the top.
            pts << QPointF(1 + std::cos(a), 1 + std::sin(a));
        }
        w = h = 2;
    }
    const bool circle = kind == QStringLiteral("圆");
    double k = 1;
    QPointF o;
    if (!line && !circle) {
        // k is the largest uniform scale at which w × h fits the room; the shape is then centred
        // in it.
        k = std::min(room.width() / w, room.height() / h);
        o = QPointF(room.center().x() - w * k / 2, room.center().y() - h * k / 2);
        for (QPointF& pt : pts)
            pt = o + pt * k;
    }
    const int edges = line ? 1 : circle ? 1 : int(pts.size());
    // Drawing the outline takes 550 ms per edge of the step's animation, and drawEnd is that time
    // as a fraction of the progress. Later phases (fill, height, trace) are timed from t onward.
    const double drawEnd = double(550 * edges) / std::max(1, c.s.anim);
    const double drawn = part(c.prog, 0, drawEnd);
    double t = drawEnd;
    p.setBrush(Qt::NoBrush);
    if (circle) {
        const bool byD = c.s.has(QStringLiteral("d"));
        const double r = std::min(room.width(), room.height()) / 2;
        const QPointF ctr = room.center();
        if (c.s.has(QStringLiteral("fill")) && c.prog > drawEnd) {
            p.setPen(Qt::NoPen);
            p.setBrush(soft(col, int(70 * ease(part(c.prog, drawEnd, drawEnd + 0.15)))));
            p.drawEllipse(ctr, r, r);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(QPen(col, 3));
        // The circle is drawn as an arc running counter-clockwise from 12 o'clock.
        p.drawArc(QRectF(ctr.x() - r, ctr.y() - r, 2 * r, 2 * r), 90 * 16, int(360 * 16 * drawn));
        if (drawn >= 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink());
            p.drawEllipse(ctr, 3.5, 3.5);
            text(p, QRectF(ctr.x() - 22, ctr.y() - 4, 20, 20), Qt::AlignCenter, QStringLiteral("O"),
                 font(15, true, false), ink());
            // With a 'd' key a diameter is drawn through the centre. Otherwise a radius is drawn,
            // but only when an 'r' key is given.
            const QString show = byD ? c.label(QStringLiteral("d")) : c.label(QStringLiteral("r"));
            p.setPen(QPen(red(), 2.2));
            const double a = -30 * kPi / 180;
            const QPointF edge(ctr.x() + r * std::cos(a), ctr.y() + r * std::sin(a));
            if (byD) {
                p.drawLine(ctr * 2 - edge, edge);
                if (!show.isEmpty())
                    text(p, QRectF(ctr.x() + 4, ctr.y() - 44, 100, 24), Qt::AlignLeft,
                         QStringLiteral("d＝") + show, font(17, true, false), red());
            } else if (c.s.has(QStringLiteral("r"))) {
                p.drawLine(ctr, edge);
                if (!show.isEmpty())
                    text(p, QRectF(ctr.x() + 8, ctr.y() - 42, 100, 24), Qt::AlignLeft,
                         QStringLiteral("r＝") + show, font(17, true, false), red());
            }
        }
        if (c.s.has(QStringLiteral("trace")) && c.prog > drawEnd) {
            const double g = part(c.prog, drawEnd, drawEnd + double(2600) / c.s.anim);
            p.setPen(QPen(red(), 5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(ctr.x() - r, ctr.y() - r, 2 * r, 2 * r), 90 * 16, int(360 * 16 * g));
        }
    } else if (line) {
        const double x1 = room.left() + 30, x2 = room.right() - 30, y = room.center().y();
        p.setPen(QPen(col, 3, Qt::SolidLine, Qt::RoundCap));
        const double from = kind == QStringLiteral("直线") ? room.left() : x1;
        const double to = kind == QStringLiteral("线段") ? x2 : room.right();
        p.drawLine(QPointF(from, y), QPointF(from + (to - from) * drawn, y));
        if (drawn >= 1) {
            if (kind != QStringLiteral("直线")) {
                p.setBrush(col);
                p.drawEllipse(QPointF(x1, y), 4, 4);
            }
            if (kind == QStringLiteral("线段"))
                p.drawEllipse(QPointF(x2, y), 4, 4);
            if (kind != QStringLiteral("线段"))
                arrowHead(p, QPointF(room.right() + 8, y), QPointF(room.right(), y), 12, col);
            if (kind == QStringLiteral("直线"))
                arrowHead(p, QPointF(room.left() - 8, y), QPointF(room.left(), y), 12, col);
            const QStringList names =
                c.s.value(QStringLiteral("names")).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (names.size() >= 1)
                text(p, QRectF(x1 - 15, y + 6, 30, 22), Qt::AlignCenter, names[0], font(17, true, false),
                     ink());
            if (names.size() >= 2)
                text(p, QRectF(x2 - 15, y + 6, 30, 22), Qt::AlignCenter, names[1], font(17, true, false),
                     ink());
        }
    } else {
        // Filled first so the outline stays on top.
        if (c.s.has(QStringLiteral("fill")) && c.prog > drawEnd) {
            // With a 'fill' key the fill fades in over 900 ms after the outline, and the later
            // phases wait for it. Without one, a faint tint appears once the outline is done.
            const double g = part(c.prog, drawEnd, drawEnd + 900.0 / c.s.anim);
            p.setPen(Qt::NoPen);
            p.setBrush(soft(col, int(80 * ease(g))));
            p.drawPolygon(pts);
            t += 900.0 / c.s.anim;
        } else if (drawn >= 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(soft(col, 22));
            p.drawPolygon(pts);
        }
        p.setPen(QPen(col, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        partialPolyline(p, pts, drawn, true);
        // Side labels come with their sides.
        const QPointF centre = pts.boundingRect().center();
        for (int i = 0; i < sideLabels.size() && i < pts.size(); ++i) {
            // A side's label waits for its edge: edge i is complete once drawn·points ≥ i + 1.
            if (sideLabels[i].isEmpty() || drawn * pts.size() < i + 1)
                continue;
            const QPointF a = pts[i], b = pts[(i + 1) % pts.size()];
            QPointF m = (a + b) / 2;
            QPointF out = m - centre;
            const double len = std::hypot(out.x(), out.y());
            if (len > 0)
                out /= len;
            // Labels sit 24 pixels out from the edge's midpoint, away from the centre of the
            // shape.
            m += out * 24;
            text(p, QRectF(m.x() - 60, m.y() - 12, 120, 24), Qt::AlignCenter, sideLabels[i],
                 font(17, true, false), blue());
        }
        const QStringList names =
            c.s.value(QStringLiteral("names")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int i = 0; i < names.size() && i < pts.size() && drawn >= 1; ++i) {
            QPointF out = pts[i] - centre;
            const double len = std::hypot(out.x(), out.y());
            if (len > 0)
                out /= len;
            text(p, QRectF(pts[i].x() + out.x() * 14 - 12, pts[i].y() + out.y() * 14 - 11, 24, 22),
                 Qt::AlignCenter, names[i], font(17, true, false), ink());
        }
        if (c.s.has(QStringLiteral("dash")) && pts.size() >= 3) {
            const double g = part(c.prog, t, t + 700.0 / c.s.anim);
            t += 700.0 / c.s.anim;
            // For a trapezoid or parallelogram the height drops from 8 pixels right of the first
            // vertex; for other shapes from the first vertex itself. The foot is at the bottom of
            // the bounding box and gets a right-angle mark once the line is complete.
            if (g > 0) {
                // The height from the top vertex (or top edge) down to the base.
                const QPointF top =
                    pts[0] + (kind == QStringLiteral("梯形") || kind == QStringLiteral("平行四边形")
                                  ? QPointF(8, 0)
                                  : QPointF());
                const QPointF foot(top.x(), pts.boundingRect().bottom());
                p.setPen(QPen(red(), 2, Qt::DashLine));
                p.drawLine(top, top + (foot - top) * ease(g));
                if (g >= 1) {
                    p.setPen(QPen(red(), 1.5));
                    p.drawPolyline(
                        QPolygonF({foot + QPointF(10, 0), foot + QPointF(10, -10), foot + QPointF(0, -10)}));
                    const QString hl = c.label(QStringLiteral("height"));
                    text(p, QRectF(top.x() + 4, (top.y() + foot.y()) / 2 - 12, 90, 24),
                         Qt::AlignLeft | Qt::AlignVCenter, hl.isEmpty() ? QStringLiteral("高") : hl,
                         font(16, true), red());
                }
            }
        }
        if (c.s.has(QStringLiteral("angles")) && kind != QStringLiteral("长方形") &&
            kind != QStringLiteral("正方形") && drawn >= 1) {
            // Right angles get their square, the others an arc with the degrees.
            for (int i = 0; i < pts.size(); ++i) {
                const QPointF v = pts[i], a = pts[(i + pts.size() - 1) % pts.size()],
                              b = pts[(i + 1) % pts.size()];
                const QLineF la(v, a), lb(v, b);
                // angleTo gives the counter-clockwise angle from la to lb, in 0…360; folding
                // values over 180 gives the angle between the two edges at the vertex.
                double ang = la.angleTo(lb);
                if (ang > 180)
                    ang = 360 - ang;
                // Within half a degree of 90°, a small square is drawn instead of an arc and a
                // number.
                if (std::abs(ang - 90) < 0.5) {
                    const QPointF ua = (a - v) / la.length() * 12, ub = (b - v) / lb.length() * 12;
                    p.setPen(QPen(red(), 1.5));
                    p.drawPolyline(QPolygonF({v + ua, v + ua + ub, v + ub}));
                } else {
                    // The arc spans the smaller angle between the two edge directions. When their
                    // plain difference exceeds 180, it starts from the larger direction and wraps
                    // past 0.
                    const double start = std::min(la.angle(), lb.angle());
                    double sweep = std::abs(la.angle() - lb.angle());
                    double from = start;
                    if (sweep > 180) {
                        from = std::max(la.angle(), lb.angle());
                        sweep = 360 - sweep;
                    }
                    p.setPen(QPen(red(), 1.5));
                    p.drawArc(QRectF(v.x() - 16, v.y() - 16, 32, 32), int(from * 16), int(sweep * 16));
                    const double mid = (from + sweep / 2) * kPi / 180;
                    text(p, QRectF(v.x() + 34 * std::cos(mid) - 20, v.y() - 34 * std::sin(mid) - 10, 40, 20),
                         Qt::AlignCenter, QStringLiteral("%1°").arg(std::lround(ang)), font(13, true, false),
                         red());
                }
            }
        }
        if (c.s.has(QStringLiteral("trace")) && c.prog > drawEnd) {
            const double g = part(c.prog, t, t + 2600.0 / c.s.anim);
            p.setPen(QPen(red(), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            partialPolyline(p, pts, g, true);
        }
    }
    // The name, or the 'label' value, fades in below the shape once the outline is drawn, unless
    // the step has 'noname'.
    if (!c.s.has(QStringLiteral("noname")) && c.prog >= drawEnd) {
        const QString name = c.s.value(QStringLiteral("label"), kind);
        const double a = ease(part(c.prog, drawEnd, drawEnd + 700.0 / c.s.anim));
        p.save();
        p.setOpacity(p.opacity() * a);
        text(p, QRectF(0, c.H() - 36, c.W(), 34), Qt::AlignCenter, name, font(22, true), col.darker(125));
        p.restore();
    }
}

namespace {

// The corners of a box in the lessons' slanted view: front face and a depth
// going up and to the right.
struct Box {
    QPointF f[4]; // front: bottom-left, bottom-right, top-right, top-left
    QPointF b[4]; // back, the same order
};

// Depth goes up and to the right, 0.7 across and 0.55 up per unit, so each back corner is its
// front corner plus one shared offset.
Box makeBox(const QPointF& frontBottomLeft, double w, double h, double depth) {
    const QPointF d(depth * 0.7, -depth * 0.55);
    Box x;
    x.f[0] = frontBottomLeft;
    x.f[1] = frontBottomLeft + QPointF(w, 0);
    x.f[2] = frontBottomLeft + QPointF(w, -h);
    x.f[3] = frontBottomLeft + QPointF(0, -h);
    for (int i = 0; i < 4; ++i)
        x.b[i] = x.f[i] + d;
    return x;
}

// drawn is spread over the 12 edges: first the nine visible ones, solid, then the three hidden
// ones, dashed, each taking 1/12 of the progress. The faces are tinted only when everything is
// drawn.
void drawBox(QPainter& p, const Box& x, const QColor& col, double drawn) {
    // Faces tinted, visible edges solid, the three hidden ones dashed.
    if (drawn >= 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(soft(col, 70));
        p.drawPolygon(QPolygonF({x.f[0], x.f[1], x.f[2], x.f[3]}));
        p.setBrush(soft(col.lighter(130), 70));
        p.drawPolygon(QPolygonF({x.f[3], x.f[2], x.b[2], x.b[3]}));
        p.setBrush(soft(col.darker(110), 70));
        p.drawPolygon(QPolygonF({x.f[1], x.b[1], x.b[2], x.f[2]}));
    }
    const QLineF visible[] = {{x.f[0], x.f[1]}, {x.f[1], x.f[2]}, {x.f[2], x.f[3]},
                              {x.f[3], x.f[0]}, {x.f[1], x.b[1]}, {x.f[2], x.b[2]},
                              {x.f[3], x.b[3]}, {x.b[1], x.b[2]}, {x.b[2], x.b[3]}};
    const QLineF hidden[] = {{x.f[0], x.b[0]}, {x.b[0], x.b[1]}, {x.b[0], x.b[3]}};
    const int total = 12;
    int i = 0;
    for (const QLineF& l : visible) {
        const double g = clamp01(drawn * total - i++);
        if (g <= 0)
            return;
        p.setPen(QPen(col.darker(150), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(l.p1(), l.pointAt(g));
    }
    for (const QLineF& l : hidden) {
        const double g = clamp01(drawn * total - i++);
        if (g <= 0)
            return;
        p.setPen(QPen(col.darker(150), 1.6, Qt::DashLine, Qt::RoundCap));
        p.drawLine(l.p1(), l.pointAt(g));
    }
}

void drawCylinder(QPainter& p, const QRectF& r, double ry, const QColor& col, double drawn, bool cone) {
    // The top and bottom rims are ellipses 2·ry tall, centred on the rectangle's top and bottom
    // edges.
    const QRectF top(r.left(), r.top() - ry, r.width(), 2 * ry);
    const QRectF bottom(r.left(), r.bottom() - ry, r.width(), 2 * ry);
    if (drawn >= 1) {
        QPainterPath body;
        if (cone) {
            body.moveTo(r.center().x(), r.top());
            body.lineTo(r.left(), r.bottom());
            body.arcTo(bottom, 180, 180);
            body.closeSubpath();
        } else {
            body.moveTo(r.left(), r.top());
            body.lineTo(r.left(), r.bottom());
            body.arcTo(bottom, 180, 180);
            body.lineTo(r.right(), r.top());
            body.arcTo(top, 0, -180);
        }
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, soft(col.darker(110), 90));
        g.setColorAt(0.4, soft(col.lighter(140), 90));
        g.setColorAt(1, soft(col.darker(120), 90));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(body);
        if (!cone) {
            p.setBrush(soft(col.lighter(120), 110));
            p.drawEllipse(top);
        }
    }
    p.setBrush(Qt::NoBrush);
    const QColor line = col.darker(150);
    // The progress is split in three: a for the rims (for a cone, the front of the base), b for
    // the rest of the base, and c2 for the sides, drawn down from the top or the apex.
    const double a = clamp01(drawn * 3), b = clamp01(drawn * 3 - 1), c2 = clamp01(drawn * 3 - 2);
    p.setPen(QPen(line, 2.4));
    if (!cone)
        p.drawArc(top, 0, int(360 * 16 * a));
    // The front half of the bottom rim is solid, and the back half is dashed as hidden.
    p.drawArc(bottom, 180 * 16, int(180 * 16 * (cone ? a : b)));
    p.setPen(QPen(line, 1.5, Qt::DashLine));
    p.drawArc(bottom, 0, int(180 * 16 * (cone ? b : b)));
    p.setPen(QPen(line, 2.4, Qt::SolidLine, Qt::RoundCap));
    const QPointF apex(r.center().x(), r.top());
    const QPointF l0 = cone ? apex : QPointF(r.left(), r.top()), l1(r.left(), r.bottom());
    const QPointF r0 = cone ? apex : QPointF(r.right(), r.top()), r1(r.right(), r.bottom());
    if (c2 > 0) {
        p.drawLine(l0, l0 + (l1 - l0) * c2);
        p.drawLine(r0, r0 + (r1 - r0) * c2);
    }
}

} // namespace

void LessonPainter::solid(Ctx& c) {
    QPainter& p = c.p;
    const QString kind = c.s.words.value(0);
    const QColor col = c.accent();
    // The solid is drawn in the first 75% of the progress, and its labels fade in over the rest.
    const double drawn = part(c.prog, 0, 0.75);
    const double labels = ease(part(c.prog, 0.75, 1));
    const QString unit = c.s.value(QStringLiteral("unit"));
    // An edge shows its key's value when the key is present. Without the key it shows the edge's
    // word (长, 宽, 高…) if the step has 'names', and otherwise nothing.
    auto lab = [&](const QString& key, const QString& word) {
        if (c.s.has(key))
            return c.label(key);
        return c.s.has(QStringLiteral("names")) ? word : QString();
    };
    const QFont f = font(16, true);
    if (kind == QStringLiteral("长方体") || kind == QStringLiteral("正方体")) {
        double l = c.num(QStringLiteral("l"), 5), w = c.num(QStringLiteral("w"), 3),
               h = c.num(QStringLiteral("h"), 3);
        if (kind == QStringLiteral("正方体"))
            l = w = h = c.num(QStringLiteral("a"), 4);
        const double depthFactor = 0.7;
        // k fits the box's projected size into 230 × 150 pixels, counting the depth drawn at 0.7
        // of w and slanted.
        const double k = std::min(230.0 / (l + w * depthFactor * 0.7), 150.0 / (h + w * depthFactor * 0.55));
        const double W = l * k, H = h * k, D = w * k * depthFactor;
        const QPointF o((c.W() - W - D * 0.7) / 2, c.H() - 58);
        const Box x = makeBox(o, W, H, D);
        drawBox(p, x, col, drawn);
        if (labels > 0) {
            p.save();
            p.setOpacity(p.opacity() * labels);
            const QString ll = kind == QStringLiteral("正方体")
                                   ? lab(QStringLiteral("a"), QStringLiteral("棱长"))
                                   : lab(QStringLiteral("l"), QStringLiteral("长"));
            text(p, QRectF(x.f[0].x(), x.f[0].y() + 2, W, 24), Qt::AlignCenter, ll, f, blue());
            if (kind == QStringLiteral("长方体")) {
                const QPointF m = (x.f[1] + x.b[1]) / 2;
                text(p, QRectF(m.x() + 4, m.y() - 2, 90, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     lab(QStringLiteral("w"), QStringLiteral("宽")), f, blue());
                const QPointF mh = (x.b[1] + x.b[2]) / 2;
                text(p, QRectF(mh.x() + 6, mh.y() - 12, 90, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     lab(QStringLiteral("h"), QStringLiteral("高")), f, blue());
            }
            p.restore();
        }
    } else if (kind == QStringLiteral("圆柱") || kind == QStringLiteral("圆锥")) {
        double r =
            c.s.has(QStringLiteral("d")) ? c.num(QStringLiteral("d"), 4) / 2 : c.num(QStringLiteral("r"), 2);
        const double h = c.num(QStringLiteral("h"), 5);
        // r and h scale together, so the cylinder fits within 180 pixels of width and 150 of
        // height.
        const double k = std::min(90.0 / r, 150.0 / h);
        const double R = r * k, H = h * k;
        const QRectF body(c.W() / 2 - R, c.H() - 56 - H, 2 * R, H);
        drawCylinder(p, body, R * 0.3, col, drawn, kind == QStringLiteral("圆锥"));
        if (labels > 0) {
            p.save();
            p.setOpacity(p.opacity() * labels);
            const QPointF cb(body.center().x(), body.bottom());
            p.setPen(QPen(red(), 2));
            p.drawLine(cb, QPointF(body.right(), body.bottom()));
            p.setBrush(red());
            p.drawEllipse(cb, 3, 3);
            const QString rl = c.s.has(QStringLiteral("d")) ? c.label(QStringLiteral("d"))
                                                            : lab(QStringLiteral("r"), QStringLiteral("r"));
            text(p, QRectF(cb.x(), cb.y() - 2, R, 22), Qt::AlignCenter, rl, f, red());
            p.setPen(QPen(red(), 1.6, Qt::DashLine));
            const QPointF topC(body.center().x(), body.top());
            p.drawLine(topC, cb);
            text(p, QRectF(body.right() + 8, body.center().y() - 12, 90, 24),
                 Qt::AlignLeft | Qt::AlignVCenter, lab(QStringLiteral("h"), QStringLiteral("高")), f, blue());
            p.restore();
        }
    } else { // 球
        const double R = 90;
        const QPointF ctr(c.W() / 2, c.H() / 2 - 8);
        if (drawn >= 1) {
            QRadialGradient g(ctr - QPointF(30, 30), R * 1.3);
            g.setColorAt(0, soft(col.lighter(150), 120));
            g.setColorAt(1, soft(col.darker(110), 120));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(ctr, R, R);
        }
        p.setPen(QPen(col.darker(150), 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(ctr.x() - R, ctr.y() - R, 2 * R, 2 * R), 90 * 16,
                  int(360 * 16 * clamp01(drawn * 1.5)));
        // The sphere's equator is a flat ellipse, drawn after the outline: its back half dashed,
        // its front half solid.
        p.setPen(QPen(col.darker(150), 1.4, Qt::DashLine));
        p.drawArc(QRectF(ctr.x() - R, ctr.y() - R * 0.28, 2 * R, R * 0.56), 0,
                  int(180 * 16 * clamp01(drawn * 3 - 1.5)));
        p.setPen(QPen(col.darker(150), 2.0));
        p.drawArc(QRectF(ctr.x() - R, ctr.y() - R * 0.28, 2 * R, R * 0.56), 180 * 16,
                  int(180 * 16 * clamp01(drawn * 3 - 1.5)));
    }
    const QString name = kind;
    p.save();
    p.setOpacity(p.opacity() * labels);
    text(p, QRectF(0, c.H() - 26, c.W(), 26), Qt::AlignCenter, name, font(20, true), col.darker(130));
    p.restore();
    Q_UNUSED(unit);
}

void LessonPainter::net(Ctx& c) {
    QPainter& p = c.p;
    const QString kind = c.s.words.value(0);
    const QColor col = c.accent();
    // On the left the solid, on the right its net coming out face by face.
    const double solidDone = part(c.prog, 0, 0.2);
    // The solid is drawn on the left in the first 20% of the progress; its net comes out on the
    // right after that.
    if (kind == QStringLiteral("圆柱")) {
        const double r =
            c.s.has(QStringLiteral("d")) ? c.num(QStringLiteral("d"), 4) / 2 : c.num(QStringLiteral("r"), 2);
        const double h = c.num(QStringLiteral("h"), 5);
        const double k = std::min(60.0 / r, 150.0 / h);
        const double R = r * k, H = h * k;
        drawCylinder(p, QRectF(20, c.H() - 40 - H, 2 * R, H), R * 0.3, col, solidDone, false);
        const double x0 = 2 * R + 70;
        // The unrolled side is as long as the base circumference 2πR, cut to the space available.
        const double circ = std::min(c.W() - x0 - 20, 2 * kPi * R);
        const double unroll = ease(part(c.prog, 0.3, 0.8));
        const double rectY = c.H() / 2 - H / 2;
        p.setPen(QPen(col.darker(140), 2));
        p.setBrush(soft(col, 70));
        p.drawRect(QRectF(x0, rectY, circ * unroll, H));
        const double rr = std::min(R, 40.0);
        const double circles = ease(part(c.prog, 0.2, 0.35));
        p.setBrush(soft(col.lighter(130), 110));
        p.drawEllipse(QPointF(x0 + circ / 2, rectY - rr - 2), rr * circles, rr * circles);
        p.drawEllipse(QPointF(x0 + circ / 2, rectY + H + rr + 2), rr * circles, rr * circles);
        if (c.prog > 0.85) {
            p.save();
            p.setOpacity(p.opacity() * ease(part(c.prog, 0.85, 1)));
            text(p, QRectF(x0, rectY + H / 2 - 28, circ, 24), Qt::AlignCenter, QStringLiteral("长＝底面周长"),
                 font(17, true), blue());
            text(p, QRectF(x0, rectY + H / 2, circ, 24), Qt::AlignCenter, QStringLiteral("宽＝高"),
                 font(17, true), blue());
            p.restore();
        }
        return;
    }
    double l = c.num(QStringLiteral("l"), 4), w = c.num(QStringLiteral("w"), 2),
           h = c.num(QStringLiteral("h"), 3);
    if (kind == QStringLiteral("正方体"))
        l = w = h = c.num(QStringLiteral("a"), 3);
    // Net: a cross of top/front/bottom/back down the middle, left and right beside the front.
    const double netW = w + l + w + l, netH = w + h + w + h;
    const double room = c.W() - 200;
    // k fits the net into the area to the right of the first 200 pixels, which hold the solid.
    const double k = std::min(room / netW, (c.H() - 20) / netH);
    const QPointF o(200 + (room - netW * k) / 2, (c.H() - netH * k) / 2);
    struct Face {
        QRectF r;
        QString name;
        int pair;
    };
    const double L = l * k, Wd = w * k, Hh = h * k;
    // pair links opposite faces, which share a colour: top and bottom, front and back, left and
    // right.
    const QList<Face> faces{{QRectF(o.x() + Wd, o.y(), L, Wd), QStringLiteral("上"), 0},
                            {QRectF(o.x() + Wd, o.y() + Wd, L, Hh), QStringLiteral("前"), 1},
                            {QRectF(o.x(), o.y() + Wd, Wd, Hh), QStringLiteral("左"), 2},
                            {QRectF(o.x() + Wd + L, o.y() + Wd, Wd, Hh), QStringLiteral("右"), 2},
                            {QRectF(o.x() + Wd, o.y() + Wd + Hh, L, Wd), QStringLiteral("下"), 0},
                            {QRectF(o.x() + Wd, o.y() + Wd + Hh + Wd, L, Hh), QStringLiteral("后"), 1}};
    const double kk = std::min(120.0 / (l + w * 0.5), 120.0 / (h + w * 0.4));
    const Box x = makeBox(QPointF(20, c.H() / 2 + h * kk / 2), l * kk, h * kk, w * kk * 0.7);
    drawBox(p, x, col, solidDone);
    for (int i = 0; i < faces.size(); ++i) {
        // Faces come one every 12% of the progress after the solid. Each one except the front
        // slides out from the front face's centre to its place in the net.
        const double g = part(c.prog, 0.2 + i * 0.12, 0.2 + (i + 1) * 0.12);
        if (g <= 0)
            break;
        const Face& fc = faces[i];
        p.save();
        p.setOpacity(p.opacity() * ease(g));
        p.setPen(QPen(series(fc.pair).darker(140), 2));
        p.setBrush(soft(series(fc.pair), 110));
        QRectF r = fc.r;
        // Each face unfolds from the front.
        if (i != 1)
            r = QRectF(faces[1].r.center() + (r.center() - faces[1].r.center()) * ease(g) -
                           QPointF(r.width() / 2, r.height() / 2),
                       r.size());
        p.drawRect(r);
        text(p, r, Qt::AlignCenter, fc.name,
             font(std::min(22.0, std::min(r.width(), r.height()) * 0.6), true), ink());
        p.restore();
    }
}

void LessonPainter::angle(Ctx& c) {
    QPainter& p = c.p;
    const int deg = c.n(0);
    const bool protractor = c.s.has(QStringLiteral("protractor"));
    const bool big = deg > 180;
    // Reflex angles are drawn around the centre of the block, others from a vertex near the
    // bottom. Without a protractor, an angle of 90° or less moves 60 pixels left so the opening
    // has room.
    const QPointF v = big ? QPointF(c.W() / 2, c.H() / 2)
                          : QPointF(c.W() / 2 - (deg > 90 || protractor ? 0 : 60), c.H() - 34);
    const double r = big ? 86 : protractor ? 150 : 140;
    // The angle opens from 0 to deg over 1800 ms, and the label shows the current opening,
    // rounded.
    const double open = ease(c.ms / 1800.0) * deg;
    const double a = open * kPi / 180;
    // The protractor fades in after the angle has opened. Its outer numbers run 0…180
    // counter-clockwise and its inner ones the other way, every 30°.
    if (protractor && c.ms > 1800) {
        const double g = ease((c.ms - 1800) / 900.0);
        p.save();
        p.setOpacity(p.opacity() * g);
        const double pr = 130;
        QPainterPath half;
        half.moveTo(v + QPointF(pr, 0));
        half.arcTo(QRectF(v.x() - pr, v.y() - pr, 2 * pr, 2 * pr), 0, 180);
        half.closeSubpath();
        p.setPen(QPen(QColor(90, 140, 200), 1.5));
        p.setBrush(QColor(200, 225, 255, 130));
        p.drawPath(half);
        for (int d = 0; d <= 180; d += 5) {
            const double t = d * kPi / 180;
            const double len = d % 10 ? 6 : 12;
            p.setPen(QPen(QColor(40, 80, 140), d % 10 ? 0.8 : 1.4));
            p.drawLine(v + QPointF(pr * std::cos(t), -pr * std::sin(t)),
                       v + QPointF((pr - len) * std::cos(t), -(pr - len) * std::sin(t)));
            if (d % 30 == 0) {
                text(
                    p,
                    QRectF(v.x() + (pr - 24) * std::cos(t) - 14, v.y() - (pr - 24) * std::sin(t) - 9, 28, 18),
                    Qt::AlignCenter, QString::number(d), font(11, false, false), QColor(40, 80, 140));
                text(
                    p,
                    QRectF(v.x() + (pr - 40) * std::cos(t) - 14, v.y() - (pr - 40) * std::sin(t) - 9, 28, 18),
                    Qt::AlignCenter, QString::number(180 - d), font(10, false, false), QColor(150, 90, 90));
            }
        }
        p.setPen(QPen(QColor(40, 80, 140), 1.4));
        p.drawLine(v - QPointF(pr, 0), v + QPointF(pr, 0));
        p.restore();
        // The reading on the scale.
        if (c.ms > 2700) {
            const double t = deg * kPi / 180;
            p.setPen(Qt::NoPen);
            p.setBrush(red());
            p.drawEllipse(v + QPointF(130 * std::cos(t), -130 * std::sin(t)), 5, 5);
        }
    }
    p.setPen(QPen(ink(), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(v, v + QPointF(r, 0));
    p.drawLine(v, v + QPointF(r * std::cos(a), -r * std::sin(a)));
    p.setBrush(ink());
    p.drawEllipse(v, 4, 4);
    if (open > 1) {
        p.setBrush(Qt::NoBrush);
        // A right angle gets a square once it is fully open; any other angle gets an arc.
        if (deg == 90 && c.ms >= 1800) {
            p.setPen(QPen(red(), 2));
            p.drawPolyline(QPolygonF({v + QPointF(18, 0), v + QPointF(18, -18), v + QPointF(0, -18)}));
        } else {
            p.setPen(QPen(red(), 2.4));
            const double ar = big ? 28 : 36;
            p.drawArc(QRectF(v.x() - ar, v.y() - ar, 2 * ar, 2 * ar), 0, int(open * 16));
        }
        const double mid = open / 2 * kPi / 180;
        const QString name = c.s.value(QStringLiteral("name"));
        const QString label = (name.isEmpty() ? QString() : name + QStringLiteral("＝")) +
                              QStringLiteral("%1°").arg(std::lround(open));
        text(p, QRectF(v.x() + 66 * std::cos(mid) - 50, v.y() - 66 * std::sin(mid) - 14, 100, 28),
             Qt::AlignCenter, label, font(20, true, false), red());
    }
    if (c.s.has(QStringLiteral("kind")) && c.prog >= 1) {
        // Angles above 180° other than 360° get no kind name.
        const QString kindName = deg < 90     ? QStringLiteral("锐角")
                                 : deg == 90  ? QStringLiteral("直角")
                                 : deg < 180  ? QStringLiteral("钝角")
                                 : deg == 180 ? QStringLiteral("平角")
                                 : deg == 360 ? QStringLiteral("周角")
                                              : QString();
        text(p, QRectF(0, 0, c.W(), 30), Qt::AlignRight | Qt::AlignTop, kindName, font(22, true), blue());
    }
}

void LessonPainter::grid(Ctx& c) {
    QPainter& p = c.p;
    // words[0] is 'cols×rows'; text that does not match gives 0 × 0.
    static const QRegularExpression re(QStringLiteral("^(\\d+)[x×X](\\d+)$"));
    const auto m = re.match(c.s.words.value(0));
    const int cols = m.captured(1).toInt(), rows = m.captured(2).toInt();
    const double cell = c.W() / std::max(1, cols);
    // Grid coordinates have y pointing up from the bottom: (x, y) maps to (x·cell, (rows −
    // y)·cell).
    auto at = [&](const QPointF& g) { return QPointF(g.x() * cell, (rows - g.y()) * cell); };
    p.setPen(QPen(QColor(190, 205, 225), 1));
    for (int i = 0; i <= cols; ++i)
        p.drawLine(QPointF(i * cell, 0), QPointF(i * cell, rows * cell));
    for (int j = 0; j <= rows; ++j)
        p.drawLine(QPointF(0, j * cell), QPointF(cols * cell, j * cell));
    QPolygonF shape;
    // 'shape' lists points as 'x,y;x,y;…'. Three or more points make a closed, filled figure.
    for (const QString& pt : c.s.value(QStringLiteral("shape")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList xy = pt.split(QLatin1Char(','));
        shape << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
    }
    double t = 0;
    const double anim = std::max(1, c.s.anim);
    const bool closed = shape.size() > 2;
    auto drawShape = [&](const QPolygonF& g, const QColor& col, double drawn, bool dashed) {
        QPolygonF pts;
        for (const QPointF& q : g)
            pts << at(q);
        if (closed && drawn >= 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(soft(col, 80));
            p.drawPolygon(pts);
        }
        p.setPen(QPen(col, 2.6, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        partialPolyline(p, pts, drawn, closed);
    };
    if (!shape.isEmpty()) {
        // The shape takes 300 ms per point, plus 300, to draw. A move, turn or flip then takes
        // 2600 ms.
        const double d = (300.0 * shape.size() + 300) / anim;
        drawShape(shape, blue(), part(c.prog, 0, d), false);
        t = d;
    }
    // The move, turn or flip.
    const double mv = part(c.prog, t, t + 2600.0 / anim);
    if (c.s.has(QStringLiteral("move")) && mv > 0) {
        const QStringList xy = c.s.value(QStringLiteral("move")).split(QLatin1Char(','));
        const QPointF d(xy.value(0).toDouble(), xy.value(1).toDouble());
        QPolygonF moved = shape;
        for (QPointF& q : moved)
            q += d * ease(mv);
        drawShape(moved, orange(), 1, false);
        if (mv >= 1) {
            p.setPen(QPen(red(), 2, Qt::DashLine));
            // The move arrow follows the first point, from where it was to where it went.
            const QPointF a = at(shape[0]), b = at(shape[0] + d);
            p.drawLine(a, b);
            arrowHead(p, b, a, 12, red());
        }
    } else if (c.s.has(QStringLiteral("turn")) && mv > 0) {
        const QStringList t3 = c.s.value(QStringLiteral("turn")).split(QLatin1Char(','));
        const QPointF pivot(t3.value(0).toDouble(), t3.value(1).toDouble());
        // Positive degrees turn counter-clockwise as seen, because y points up in grid
        // coordinates.
        const double deg = t3.value(2).toDouble() * ease(mv);
        const double rad = deg * kPi / 180;
        QPolygonF turned;
        for (const QPointF& q : shape) {
            const QPointF v = q - pivot;
            turned << pivot + QPointF(v.x() * std::cos(rad) - v.y() * std::sin(rad),
                                      v.x() * std::sin(rad) + v.y() * std::cos(rad));
        }
        drawShape(turned, orange(), 1, false);
        p.setPen(Qt::NoPen);
        p.setBrush(red());
        p.drawEllipse(at(pivot), 5, 5);
        text(p, QRectF(at(pivot).x() + 4, at(pivot).y() + 2, 20, 18), Qt::AlignLeft, QStringLiteral("O"),
             font(14, true, false), red());
    } else if (c.s.has(QStringLiteral("mirror")) && mv > 0) {
        const QString mm = c.s.value(QStringLiteral("mirror"));
        // 'mirror' is 'v' or 'h' followed by the axis coordinate: 'v4' is the line x = 4.
        const double axis = mm.mid(1).toDouble();
        const bool vertical = mm.front() == QLatin1Char('v');
        p.setPen(QPen(red(), 2, Qt::DashDotLine));
        if (vertical)
            p.drawLine(at(QPointF(axis, -0.3)), at(QPointF(axis, rows + 0.3)));
        else
            p.drawLine(at(QPointF(-0.3, axis)), at(QPointF(cols + 0.3, axis)));
        // The copy turns over the axis like a page.
        const double s = 1 - 2 * ease(mv);
        // The scale runs from 1 to −1, so the copy shrinks flat onto the axis and opens out on the
        // other side.
        QPolygonF flipped;
        for (const QPointF& q : shape)
            flipped << (vertical ? QPointF(axis + (q.x() - axis) * s, q.y())
                                 : QPointF(q.x(), axis + (q.y() - axis) * s));
        drawShape(flipped, orange(), 1, false);
    }
    // The transform's time is passed even before it starts, so counting cells always waits until
    // the move, turn or flip is done.
    if (c.s.has(QStringLiteral("move")) || c.s.has(QStringLiteral("turn")) ||
        c.s.has(QStringLiteral("mirror")))
        t += 2600.0 / anim;
    // Squares filled one by one, counted.
    const QStringList cells = c.s.value(QStringLiteral("cells")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Cells are given by their bottom-left grid corner. One is filled and numbered every 260 ms.
    for (int i = 0; i < cells.size(); ++i) {
        const double g = part(c.prog, t + i * 260.0 / anim, t + (i + 1) * 260.0 / anim);
        if (g <= 0)
            break;
        const QStringList xy = cells[i].split(QLatin1Char(','));
        const QPointF bl(xy.value(0).toDouble(), xy.value(1).toDouble());
        // at(bl + (0, 1)) gives the top-left pixel of the cell, since y runs upward in the grid.
        const QRectF r(at(bl + QPointF(0, 1)), QSizeF(cell, cell));
        p.setPen(QPen(green().darker(120), 1));
        p.setBrush(soft(green(), int(140 * ease(g))));
        p.drawRect(r);
        text(p, r, Qt::AlignCenter, QString::number(i + 1), font(std::min(14.0, cell * 0.5), true, false),
             Qt::white);
    }
}

void LessonPainter::coords(Ctx& c) {
    QPainter& p = c.p;
    static const QRegularExpression re(QStringLiteral("^(\\d+)[x×X](\\d+)$"));
    const auto m = re.match(c.s.words.value(0));
    const int cols = m.captured(1).toInt(), rows = m.captured(2).toInt();
    // Cells are square, sized to fit both directions while leaving room for the axis numbers.
    const double cell = std::min((c.W() - 70) / cols, (c.H() - 50) / rows);
    const QPointF o(40, c.H() - 34);
    auto at = [&](double x, double y) { return o + QPointF(x * cell, -y * cell); };
    const double g0 = ease(c.ms / 700.0);
    p.save();
    p.setOpacity(p.opacity() * g0);
    p.setPen(QPen(QColor(195, 208, 228), 1));
    for (int i = 0; i <= cols; ++i)
        p.drawLine(at(i, 0), at(i, rows));
    for (int j = 0; j <= rows; ++j)
        p.drawLine(at(0, j), at(cols, j));
    p.setPen(QPen(ink(), 2));
    p.drawLine(at(0, 0), at(cols + 0.5, 0));
    p.drawLine(at(0, 0), at(0, rows + 0.5));
    arrowHead(p, at(cols + 0.7, 0), at(cols, 0), 10, ink());
    arrowHead(p, at(0, rows + 0.7), at(0, rows), 10, ink());
    for (int i = 0; i <= cols; ++i)
        text(p, QRectF(at(i, 0).x() - 12, o.y() + 4, 24, 18), Qt::AlignCenter, QString::number(i),
             font(13, false, false), ink());
    for (int j = 1; j <= rows; ++j)
        text(p, QRectF(o.x() - 28, at(0, j).y() - 9, 22, 18), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(j), font(13, false, false), ink());
    text(p, QRectF(at(cols, 0).x() + 6, o.y() + 2, 30, 20), Qt::AlignLeft, QStringLiteral("列"),
         font(14, true), ink());
    text(p, QRectF(o.x() - 34, at(0, rows).y() - 26, 30, 20), Qt::AlignRight, QStringLiteral("行"),
         font(14, true), ink());
    p.restore();
    // Each pair names a point 'x,y'. Every 900 ms after the grid, dashed lines grow from both axes
    // toward a point, and halfway through, its dot and its label 'A(x,y)' appear.
    for (int i = 0; i < c.s.pairs.size(); ++i) {
        const double g = (c.ms - 700 - i * 900) / 900.0;
        if (g <= 0)
            break;
        const auto& [name, value] = c.s.pairs[i];
        const QStringList xy = value.split(QLatin1Char(','));
        const int x = xy.value(0).toInt(), y = xy.value(1).toInt();
        const QPointF pt = at(x, y);
        p.setPen(QPen(series(i), 1.5, Qt::DashLine));
        p.drawLine(at(x, 0), at(x, 0) + (pt - at(x, 0)) * ease(g * 2));
        p.drawLine(at(0, y), at(0, y) + (pt - at(0, y)) * ease(g * 2));
        if (g > 0.5) {
            p.setPen(Qt::NoPen);
            p.setBrush(series(i).darker(115));
            p.drawEllipse(pt, 6, 6);
            text(p, QRectF(pt.x() + 6, pt.y() - 26, 120, 22), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("%1(%2,%3)").arg(name).arg(x).arg(y), font(16, true), series(i).darker(140));
        }
    }
}

void LessonPainter::area(Ctx& c) {
    QPainter& p = c.p;
    const int w = c.n(0), h = c.n(1);
    const double cell = std::min({40.0, (c.W() - 60) / w, (c.H() - 40) / h});
    const QPointF o((c.W() - w * cell) / 2 + 10, 6);
    const int total = w * h;
    // Each unit square gets an equal share of the animation less 500 ms, and filling starts at 300
    // ms. Squares fill row by row, in two shades that alternate by row.
    const double fill = double(std::max(1, c.s.anim - 500)) / total;
    p.setPen(QPen(QColor(150, 170, 200), 1));
    p.setBrush(Qt::NoBrush);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            p.drawRect(QRectF(o.x() + i * cell, o.y() + j * cell, cell, cell));
    for (int k = 0; k < total; ++k) {
        const double g = (c.ms - 300 - k * fill) / std::max(1.0, fill);
        if (g <= 0)
            break;
        const int i = k % w, j = k / w;
        const QRectF r(o.x() + i * cell + 1, o.y() + j * cell + 1, cell - 2, cell - 2);
        p.setPen(Qt::NoPen);
        p.setBrush(soft(j % 2 ? c.accent() : c.accent().lighter(125), int(150 * clamp01(g * 2))));
        p.drawRect(r);
        // Numbers are written only in squares at least 22 pixels wide.
        if (cell >= 22)
            text(p, r, Qt::AlignCenter, QString::number(k + 1), font(std::min(14.0, cell * 0.4), true, false),
                 Qt::white);
    }
    p.setPen(QPen(ink(), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(o, QSizeF(w * cell, h * cell)));
    const QString unit = c.s.value(QStringLiteral("unit"));
    // The side lengths, with their unit, appear in the last 300 ms or once the step is done.
    if (c.prog >= 1 || c.ms > c.s.anim - 300) {
        text(p, QRectF(o.x(), o.y() + h * cell + 4, w * cell, 24), Qt::AlignCenter, QString::number(w) + unit,
             font(17, true, false), blue());
        text(p, QRectF(o.x() - 64, o.y(), 60, h * cell), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(h) + unit, font(17, true, false), blue());
    }
}

void LessonPainter::fraction(Ctx& c) {
    QPainter& p = c.p;
    const QString kind = c.s.words.value(0);
    const int count = int(c.s.words.size()) - 1;
    double t = 0;
    const double anim = std::max(1, c.s.anim);
    double x = 0;
    for (int f = 0; f < count; ++f) {
        // Each word after the kind is 'k/n', and n below 1 becomes 1. wholes is the number of
        // shapes needed: 7/4 needs 2.
        const QStringList kn = c.s.words[f + 1].split(QLatin1Char('/'));
        const int k = kn.value(0).toInt(), n = std::max(1, kn.value(1).toInt());
        const int wholes = std::max(1, (k + n - 1) / n);
        // For each fraction, 600 ms draw the cuts, then k pieces are shaded 260 ms apart, with t
        // counting the time as it goes.
        const double cut = part(c.prog, t, t + 600.0 / anim);
        t += 600.0 / anim;
        const double each = 260.0 / anim;
        const QColor col = series(f);
        if (kind == QStringLiteral("bar")) {
            const double y = f * 76 + 8, bw = (c.W() - 70) / wholes;
            for (int wI = 0; wI < wholes; ++wI) {
                const QRectF bar(wI * bw, y, bw - 6, 40);
                for (int i = 0; i < n; ++i) {
                    const int idx = wI * n + i;
                    const double g = idx < k ? part(c.prog, t + idx * each, t + (idx + 1) * each) : 0;
                    const QRectF pr(bar.left() + bar.width() * i / n, bar.top(), bar.width() / n,
                                    bar.height());
                    p.setPen(Qt::NoPen);
                    p.setBrush(g > 0 ? soft(col, int(200 * ease(g))) : QColor(255, 255, 255));
                    p.drawRect(pr);
                    p.setPen(QPen(ink(), 1.6));
                    if (i > 0)
                        p.drawLine(QPointF(pr.left(), pr.top()),
                                   QPointF(pr.left(), pr.top() + pr.height() * cut));
                }
                p.setPen(QPen(ink(), 2.2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(bar);
            }
            if (part(c.prog, t + k * each, 1) > 0 || c.prog >= 1)
                numberText(p, QPointF(c.W() - 30, y + 20), c.s.words[f + 1], 22, col.darker(140), true);
        } else {
            const double size = 130;
            for (int wI = 0; wI < wholes; ++wI) {
                const QRectF box(x + 10, 10, size, size);
                if (kind == QStringLiteral("circle")) {
                    for (int i = 0; i < n; ++i) {
                        const int idx = wI * n + i;
                        const double g = idx < k ? part(c.prog, t + idx * each, t + (idx + 1) * each) : 0;
                        p.setPen(Qt::NoPen);
                        p.setBrush(g > 0 ? soft(col, int(200 * ease(g))) : Qt::white);
                        // Piece i is the i-th slice clockwise from 12 o'clock. drawPie takes its
                        // angles in sixteenths of a degree, counter-clockwise from 3 o'clock.
                        p.drawPie(box, int((90 - 360.0 * (i + 1) / n) * 16), int(360.0 / n * 16));
                    }
                    p.setPen(QPen(ink(), 1.6));
                    for (int i = 0; i < n && n > 1; ++i) {
                        const double a = (90 - 360.0 * i / n) * kPi / 180;
                        p.drawLine(box.center(),
                                   box.center() + QPointF(std::cos(a), -std::sin(a)) * size / 2 * cut);
                    }
                    p.setPen(QPen(ink(), 2.2));
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(box);
                } else { // square: strips for 10, a grid otherwise
                    // A square of ten parts is cut into ten strips. Otherwise it is cut into a
                    // side × side grid with side = round(√n), so 4 parts give a 2 × 2 grid.
                    const int side = n == 10 ? 10 : int(std::lround(std::sqrt(double(n))));
                    const int across = n == 10 ? 10 : side, down = n == 10 ? 1 : side;
                    for (int i = 0; i < n; ++i) {
                        const int idx = wI * n + i;
                        // With more than 25 parts, pieces are shaded four times as fast.
                        const double g = idx < k ? part(c.prog, t + idx * (n > 25 ? each / 4 : each),
                                                        t + (idx + 1) * (n > 25 ? each / 4 : each))
                                                 : 0;
                        const QRectF cell(box.left() + (i % across) * size / across,
                                          box.top() + (i / across) * size / down, size / across, size / down);
                        p.setPen(QPen(QColor(150, 160, 180), n > 25 ? 0.6 : 1.2));
                        p.setBrush(g > 0 ? soft(col, int(200 * ease(g))) : Qt::white);
                        if (cut > 0)
                            p.drawRect(cell);
                    }
                    p.setPen(QPen(ink(), 2.2));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(box);
                }
                x += size + 20;
            }
            if (c.prog >= 1 || part(c.prog, t + std::min(k, 40) * each, 1) > 0)
                numberText(p, QPointF(x - (size + 20) * wholes / 2.0, size + 44), c.s.words[f + 1], 26,
                           col.darker(140), true);
        }
        // The shading time counted is capped at 40 pieces before the next fraction begins.
        t += std::min(k, 40) * each;
    }
}

void LessonPainter::circleArea(Ctx& c) {
    QPainter& p = c.p;
    // The circle is cut into at least 8 equal sectors.
    const int n = std::max(8, c.n(0));
    const double r = 80;
    const QPointF ctr(95, c.H() / 2 - 6);
    const double theta = 2 * kPi / n;
    // Phases: the cut lines show in the first 25%, the sectors move into place from 30% to 85%,
    // and the labels fade in after that.
    const double cut = part(c.prog, 0, 0.25);
    const double move = ease(part(c.prog, 0.3, 0.85));
    const double labels = ease(part(c.prog, 0.85, 1));
    // The rearranged figure: half the sectors point down, half point up, side by side.
    const double arc = kPi * r;
    const double x0 = 210, baseY = ctr.y() + r / 2 * std::cos(theta / 2) + 20;
    // Each half of the sectors sits side by side along a row as long as half the circumference, so
    // their apexes are πr / (n/2) apart.
    const double step = arc / (n / 2);
    for (int i = 0; i < n; ++i) {
        const double dirCircle =
            i * theta + theta / 2; // direction from the centre to the arc, from 3 o'clock, counter-clockwise
        const bool top = i < n / 2;
        const int slot = top ? i : i - n / 2;
        // Upper half sectors (arcs up) stand apex-down; lower ones apex-up, shifted half a step.
        const QPointF apexTarget = top ? QPointF(x0 + step * slot + step / 2, baseY)
                                       : QPointF(x0 + step * slot + step, baseY - r * std::cos(theta / 2));
        const double dirTarget = top ? kPi / 2 : -kPi / 2;
        QPointF apex = ctr * (1 - move) + apexTarget * move;
        double dir = dirCircle;
        // Turn the shortest way round.
        double delta = std::remainder(dirTarget - dirCircle, 2 * kPi);
        // std::remainder gives the turn in −π…π, so each sector turns the short way round to point
        // up or down.
        dir = dirCircle + delta * move;
        QPainterPath s(apex);
        const double deg = dir * 180 / kPi;
        // arcTo from the apex draws the sector's arc, θ wide and centred on its direction;
        // closeSubpath returns to the apex.
        s.arcTo(QRectF(apex.x() - r, apex.y() - r, 2 * r, 2 * r), deg - theta * 90 / kPi, theta * 180 / kPi);
        s.closeSubpath();
        p.setPen(QPen(Qt::white, cut > 0 ? 1.2 : 0));
        p.setBrush(top ? QColor(90, 150, 230) : QColor(245, 160, 70));
        p.drawPath(s);
    }
    // The circle stays behind as an outline to compare with.
    p.setPen(QPen(cut < 1 ? ink() : QColor(170, 170, 185), 2, cut < 1 ? Qt::SolidLine : Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ctr, r, r);
    if (labels > 0) {
        p.save();
        p.setOpacity(p.opacity() * labels);
        const double left = x0 + step / 2 - r * std::sin(theta / 2);
        const double right = x0 + arc + step / 2 + r * std::sin(theta / 2) - step / 2;
        const double topY = baseY - r * std::cos(theta / 2) - 10;
        brace(p, QPointF(left, topY - 4), QPointF(right, topY - 4), 10, red());
        text(p, QRectF(left, topY - 44, right - left, 24), Qt::AlignCenter,
             QStringLiteral("长≈πr（周长的一半）"), font(17, true), red());
        text(p, QRectF(right + 6, topY, 70, r), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("宽≈r"),
             font(17, true), red());
        p.restore();
    }
}

void LessonPainter::segments(Ctx& c) {
    QPainter& p = c.p;
    struct Part {
        double len;
        QString label;
        bool dashed;
    };
    struct Bar {
        QString name;
        QList<Part> parts;
        QString total;
    };
    QList<Bar> bars;
    double longest = 0;
    // Each pair is one bar: 'len:label+len:label|total', where a '~' before a part draws it
    // dashed. A length that does not parse counts as 1.
    for (const auto& [name, spec] : c.s.pairs) {
        Bar b{name, {}, spec.section(QLatin1Char('|'), 1)};
        double sum = 0;
        for (QString part : spec.section(QLatin1Char('|'), 0, 0).split(QLatin1Char('+'))) {
            const bool dashed = part.startsWith(QLatin1Char('~'));
            if (dashed)
                part = part.mid(1);
            const double len = LessonMath::parseNumber(part.section(QLatin1Char(':'), 0, 0))
                                   .value_or(Rat::make(1, 1))
                                   .toDouble();
            b.parts.append({len, part.section(QLatin1Char(':'), 1), dashed});
            sum += len;
        }
        longest = std::max(longest, sum);
        bars << b;
    }
    const double x0 = 80, room = c.W() - x0 - 20;
    // All bars share one scale, so the longest fills the room and the others keep their proportion
    // to it.
    const double k = room / std::max(1e-9, longest);
    for (int i = 0; i < bars.size(); ++i) {
        // Bars draw out in turn, one second each. A part's brace and label appear once that part
        // is fully drawn, and the total goes above once the bar is complete.
        const double g = clamp01((c.ms - i * 1000) / 1000.0);
        if (g <= 0)
            break;
        const double y = 34 + i * 84;
        text(p, QRectF(0, y - 12, x0 - 10, 24), Qt::AlignRight | Qt::AlignVCenter, bars[i].name,
             font(18, true), ink());
        double x = x0;
        double drawnTo = x0 + ease(g) * room;
        for (int j = 0; j < bars[i].parts.size(); ++j) {
            const Part& pt = bars[i].parts[j];
            const double w = pt.len * k;
            const double visible = std::clamp(drawnTo - x, 0.0, w);
            if (visible > 0) {
                p.setPen(QPen(series(i).darker(130), 2, pt.dashed ? Qt::DashLine : Qt::SolidLine));
                p.setBrush(pt.dashed ? QColor(255, 255, 255, 0) : soft(series(i), 120));
                p.drawRect(QRectF(x, y - 12, visible, 24));
                if (visible >= w - 0.5 && !pt.label.isEmpty()) {
                    brace(p, QPointF(x + w, y + 17), QPointF(x, y + 17), 8, series(i).darker(140));
                    text(p, QRectF(x - 10, y + 27, w + 20, 24), Qt::AlignCenter, pt.label, font(18, true),
                         series(i).darker(150));
                }
            }
            x += w;
        }
        if (g >= 1 && !bars[i].total.isEmpty()) {
            brace(p, QPointF(x0, y - 14), QPointF(x, y - 14), 8, red());
            text(p, QRectF(x0, y - 50, x - x0, 24), Qt::AlignCenter, bars[i].total, font(18, true), red());
        }
    }
}

// ---------------------------------------------------------------- charts

namespace {

struct Axis {
    double max = 10;
    double step = 1;
};

// A given step is used as it is. Otherwise the step is a fifth of the top value, rounded up to 1,
// 2 or 5 times a power of ten: for top 37, raw 7.4 gives step 10 and max 40. The max is rounded up
// to a whole number of steps, and the epsilon keeps an exact multiple from going up one more.
Axis niceAxis(double top, double given) {
    Axis a;
    if (given > 0) {
        a.step = given;
    } else {
        const double raw = std::max(top, 1.0) / 5;
        const double mag = std::pow(10, std::floor(std::log10(raw)));
        const double m = raw / mag;
        a.step = (m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10) * mag;
    }
    a.max = std::ceil(std::max(top, a.step) / a.step - 1e-9) * a.step;
    return a;
}

struct Series {
    QString name;
    QList<double> values;
    QList<bool> hidden;
};

// Each 'data' value is 'name:1,2,3' or just '1,2,3'. A '?' before a value hides its printed
// number, and a value that does not parse counts as 0.
QList<Series> readSeries(const Step& s) {
    QList<Series> out;
    for (QString d : s.values(QStringLiteral("data"))) {
        Series sr;
        if (d.contains(QLatin1Char(':'))) {
            sr.name = d.section(QLatin1Char(':'), 0, 0);
            d = d.section(QLatin1Char(':'), 1);
        }
        for (QString v : d.split(QLatin1Char(','))) {
            const bool hide = v.startsWith(QLatin1Char('?'));
            if (hide)
                v = v.mid(1);
            sr.values << LessonMath::parseNumber(v).value_or(Rat::make(0, 1)).toDouble();
            sr.hidden << hide;
        }
        out << sr;
    }
    return out;
}

// Up to ten significant digits with no trailing zeros, so 2.50 prints as '2.5' and 40 as '40'.
QString trimNumber(double v) {
    return QString::number(v, 'g', 10);
}

} // namespace

void LessonPainter::barChart(Ctx& c) {
    QPainter& p = c.p;
    const QStringList cats = c.s.value(QStringLiteral("cats")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QList<Series> data = readSeries(c.s);
    double top = 0;
    for (const Series& s : data)
        for (double v : s.values)
            top = std::max(top, v);
    const Axis ax = niceAxis(top, c.num(QStringLiteral("step"), 0));
    const bool horizontal = c.s.has(QStringLiteral("horizontal"));
    const QRectF plot(54, 46, c.W() - 74, c.H() - 86);
    const QString title = c.s.value(QStringLiteral("title"));
    if (!title.isEmpty())
        text(p, QRectF(0, 0, c.W(), 26), Qt::AlignCenter, title, font(18, true), ink());
    const QString unit = c.s.value(QStringLiteral("unit"));
    if (!unit.isEmpty())
        text(p, QRectF(0, 8, 90, 22), Qt::AlignLeft, QStringLiteral("单位：") + unit, font(13), ink());
    // Grid and axes.
    const int steps = int(std::lround(ax.max / ax.step));
    // A grid line and a label for each step, up to the rounded max, drawn along the value axis.
    for (int i = 0; i <= steps; ++i) {
        const double f = double(i) / steps;
        p.setPen(QPen(QColor(215, 222, 235), 1));
        if (horizontal) {
            const double x = plot.left() + plot.width() * f;
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            text(p, QRectF(x - 20, plot.bottom() + 2, 40, 16), Qt::AlignCenter, trimNumber(ax.step * i),
                 font(12, false, false), ink());
        } else {
            const double y = plot.bottom() - plot.height() * f;
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            text(p, QRectF(plot.left() - 46, y - 8, 42, 16), Qt::AlignRight | Qt::AlignVCenter,
                 trimNumber(ax.step * i), font(12, false, false), ink());
        }
    }
    p.setPen(QPen(ink(), 2));
    p.drawLine(plot.bottomLeft(), horizontal ? plot.bottomRight() : plot.topLeft());
    p.drawLine(plot.bottomLeft(), horizontal ? plot.topLeft() : plot.bottomRight());
    const int n = int(cats.size()), m = int(data.size());
    const double band = (horizontal ? plot.height() : plot.width()) / std::max(1, n);
    // The bars of one category share 60% of its band, leaving 20% on each side, so with m series
    // each bar is 0.6·band / m wide.
    const double barW = band * 0.6 / m;
    const double each = 650;
    for (int i = 0; i < n; ++i) {
        if (horizontal)
            text(p, QRectF(0, plot.top() + band * i, plot.left() - 4, band),
                 Qt::AlignRight | Qt::AlignVCenter, cats[i], font(14), ink());
        else
            text(p, QRectF(plot.left() + band * i, plot.bottom() + 2, band, 20), Qt::AlignCenter, cats[i],
                 font(14), ink());
        for (int s = 0; s < m; ++s) {
            // Bars grow in turn, category by category and series by series within each, 650 ms
            // each after the first 800 ms.
            const double g = ease((c.ms - 800 - (i * m + s) * each) / each);
            if (g <= 0)
                continue;
            const double v = data[s].values.value(i) * g;
            const double len = (horizontal ? plot.width() : plot.height()) * v / ax.max;
            const double off = band * 0.2 + barW * s;
            const QRectF bar = horizontal
                                   ? QRectF(plot.left(), plot.top() + band * i + off, len, barW)
                                   : QRectF(plot.left() + band * i + off, plot.bottom() - len, barW, len);
            p.setPen(Qt::NoPen);
            p.setBrush(series(s));
            p.drawRect(bar);
            // A bar's value label appears once the bar is full, as '?' for a hidden value.
            if (g >= 1) {
                const QString label =
                    data[s].hidden.value(i) ? QStringLiteral("?") : trimNumber(data[s].values.value(i));
                if (horizontal)
                    text(p, QRectF(bar.right() + 4, bar.top(), 50, bar.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label, font(13, true, false),
                         series(s).darker(150));
                else
                    text(p, QRectF(bar.center().x() - 30, bar.top() - 18, 60, 16), Qt::AlignCenter, label,
                         font(13, true, false), series(s).darker(150));
            }
        }
    }
    if (m > 1)
        for (int s = 0; s < m; ++s) {
            const QRectF key(c.W() - 150 + s * 75, 8, 14, 14);
            p.setPen(Qt::NoPen);
            p.setBrush(series(s));
            p.drawRect(key);
            text(p, QRectF(key.right() + 4, 4, 60, 22), Qt::AlignLeft | Qt::AlignVCenter, data[s].name,
                 font(13), ink());
        }
}

void LessonPainter::lineChart(Ctx& c) {
    QPainter& p = c.p;
    const QStringList cats = c.s.value(QStringLiteral("cats")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QList<Series> data = readSeries(c.s);
    double top = 0;
    for (const Series& s : data)
        for (double v : s.values)
            top = std::max(top, v);
    const Axis ax = niceAxis(top, c.num(QStringLiteral("step"), 0));
    const QRectF plot(54, 34, c.W() - 74, c.H() - 74);
    const QString title = c.s.value(QStringLiteral("title"));
    if (!title.isEmpty())
        text(p, QRectF(0, 0, c.W(), 26), Qt::AlignCenter, title, font(18, true), ink());
    const QString unit = c.s.value(QStringLiteral("unit"));
    if (!unit.isEmpty())
        text(p, QRectF(0, 8, 90, 22), Qt::AlignLeft, QStringLiteral("单位：") + unit, font(13), ink());
    const int steps = int(std::lround(ax.max / ax.step));
    for (int i = 0; i <= steps; ++i) {
        const double y = plot.bottom() - plot.height() * i / steps;
        p.setPen(QPen(QColor(215, 222, 235), 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        text(p, QRectF(plot.left() - 46, y - 8, 42, 16), Qt::AlignRight | Qt::AlignVCenter,
             trimNumber(ax.step * i), font(12, false, false), ink());
    }
    p.setPen(QPen(ink(), 2));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    const int n = int(cats.size());
    const double band = plot.width() / n;
    // Points sit at the centre of each category's band.
    auto pt = [&](int s, int i) {
        return QPointF(plot.left() + band * (i + 0.5),
                       plot.bottom() - plot.height() * data[s].values.value(i) / ax.max);
    };
    for (int i = 0; i < n; ++i)
        text(p, QRectF(plot.left() + band * i, plot.bottom() + 2, band, 20), Qt::AlignCenter, cats[i],
             font(13), ink());
    const double each = 480;
    for (int s = 0; s < data.size(); ++s) {
        // Series are drawn one after another, each point 480 ms after the last. Every series after
        // the first uses a dashed line.
        const double start = 800 + s * n * each;
        const QColor col = series(s).darker(110);
        for (int i = 0; i < n; ++i) {
            const double g = (c.ms - start - i * each) / each;
            if (g <= 0)
                break;
            if (i > 0) {
                p.setPen(QPen(col, 2.6, s ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
                p.drawLine(pt(s, i - 1), pt(s, i - 1) + (pt(s, i) - pt(s, i - 1)) * ease(g));
            }
            // The first point shows as soon as its series starts; each later point shows when its
            // segment reaches it.
            if (g >= 1 || i == 0) {
                p.setPen(QPen(col, 2));
                p.setBrush(Qt::white);
                p.drawEllipse(pt(s, i), 4.5, 4.5);
                text(p, QRectF(pt(s, i).x() - 30, pt(s, i).y() - 22, 60, 16), Qt::AlignCenter,
                     data[s].hidden.value(i) ? QStringLiteral("?") : trimNumber(data[s].values.value(i)),
                     font(12, true, false), col.darker(130));
            }
        }
    }
    if (data.size() > 1)
        for (int s = 0; s < data.size(); ++s) {
            const double x = c.W() - 150 + s * 75;
            p.setPen(QPen(series(s).darker(110), 2.6, s ? Qt::DashLine : Qt::SolidLine));
            p.drawLine(QPointF(x, 15), QPointF(x + 18, 15));
            text(p, QRectF(x + 22, 4, 56, 22), Qt::AlignLeft | Qt::AlignVCenter, data[s].name, font(13),
                 ink());
        }
}

void LessonPainter::pieChart(Ctx& c) {
    QPainter& p = c.p;
    const QString title = c.s.value(QStringLiteral("title"));
    if (!title.isEmpty())
        text(p, QRectF(0, 0, c.W(), 26), Qt::AlignCenter, title, font(18, true), ink());
    const double r = std::min(c.H() - 50, 200.0) / 2;
    const QPointF ctr(c.W() / 2 - 60, 30 + r);
    double start = 90;
    for (int i = 0; i < c.s.words.size(); ++i) {
        const QString& w = c.s.words[i];
        // Each word is 'name:percent', where the name is everything before the last colon. A '?'
        // hides the percentage printed in the slice.
        const QString name = w.section(QLatin1Char(':'), 0, -2);
        QString v = w.section(QLatin1Char(':'), -1);
        const bool hide = v.startsWith(QLatin1Char('?'));
        if (hide)
            v = v.mid(1);
        if (v.endsWith(QLatin1Char('%')))
            v.chop(1);
        const double pct = LessonMath::parseNumber(v).value_or(Rat::make(0, 1)).toDouble();
        const double g = ease((c.ms - 500 - i * 700) / 700.0);
        if (g <= 0)
            break;
        // Slices run clockwise from 12 o'clock at 3.6° per percent; a negative span makes drawPie
        // go clockwise.
        const double sweep = -pct * 3.6 * g;
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(series(i));
        p.drawPie(QRectF(ctr.x() - r, ctr.y() - r, 2 * r, 2 * r), int(start * 16), int(sweep * 16));
        if (g >= 1) {
            const double mid = (start + sweep / 2) * kPi / 180;
            const QPointF at = ctr + QPointF(std::cos(mid), -std::sin(mid)) * r * 0.62;
            const QString pctText = hide ? QStringLiteral("?") : v + QStringLiteral("%");
            text(p, QRectF(at.x() - 40, at.y() - 10, 80, 20), Qt::AlignCenter, pctText, font(15, true, false),
                 Qt::white);
            // The legend on the right.
            const QRectF key(ctr.x() + r + 30, ctr.y() - r + 10 + i * 30, 16, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(series(i));
            p.drawRect(key);
            text(p, QRectF(key.right() + 6, key.top() - 4, 140, 24), Qt::AlignLeft | Qt::AlignVCenter, name,
                 font(15), ink());
        }
        // A slice still growing ends the loop, so the next slice starts from its end only once it
        // is complete.
        if (g < 1)
            break;
        start += sweep;
    }
}

// The picture is fitted inside the block with its aspect ratio kept, set on a white rounded card,
// and fades in over 700 ms. A null image draws nothing.
void LessonPainter::picture(Ctx& c) {
    const QImage& img = pictureImage(c.s.text);
    if (img.isNull())
        return;
    QPainter& p = c.p;
    p.save();
    p.setOpacity(p.opacity() * ease(c.ms / 700.0));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = img.deviceIndependentSize();
    const double k = std::min(c.W() / size.width(), c.H() / size.height());
    const QRectF r(QPointF((c.W() - size.width() * k) / 2, (c.H() - size.height() * k) / 2), size * k);
    p.setPen(QPen(QColor(225, 215, 195), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(-6, -6, 6, 6), 10, 10);
    p.drawImage(r, img);
    p.restore();
}

// ---------------------------------------------------------------- first sums

namespace {

// A number in a circle (or a blank box for "?"), popping in.
void numberBall(QPainter& p, const QPointF& c, double r, const QString& n, const QColor& col, double in) {
    // '?' is drawn as a white rounded box with a red '?', any other text as a circle. The ball
    // grows in through pop, so it overshoots slightly before settling.
    if (in <= 0)
        return;
    p.save();
    p.translate(c);
    p.scale(pop(in), pop(in));
    p.setPen(QPen(col.darker(125), 2.5));
    p.setBrush(n == QStringLiteral("?") ? QColor(255, 255, 255) : QColor(255, 255, 255, 235));
    if (n == QStringLiteral("?"))
        p.drawRoundedRect(QRectF(-r, -r, 2 * r, 2 * r), 8, 8);
    else
        p.drawEllipse(QPointF(0, 0), r, r);
    text(p, QRectF(-r, -r, 2 * r, 2 * r), Qt::AlignCenter, n, font(r * 1.05, true, false),
         n == QStringLiteral("?") ? red() : col.darker(140));
    p.restore();
}

} // namespace

void LessonPainter::split(Ctx& c) {
    QPainter& p = c.p;
    const bool join = c.s.has(QStringLiteral("join"));
    // The words are the whole and its two parts. toInt gives 0 for '?', but a missing value is
    // always worked out from the other two only.
    QStringList v{c.s.words.value(0), c.s.words.value(1), c.s.words.value(2)};
    // The missing number shows at the end.
    const int n = v[0].toInt(), a = v[1].toInt(), b = v[2].toInt();
    // The missing number is filled in during the last 300 ms, unless the scene has a 试一试, which
    // keeps it asked.
    const bool reveal = !c.asking && c.ms > c.s.anim - 300;
    if (v[0] == QStringLiteral("?") && reveal)
        v[0] = QString::number(a + b);
    if (v[1] == QStringLiteral("?") && reveal)
        v[1] = QString::number(n - b);
    if (v[2] == QStringLiteral("?") && reveal)
        v[2] = QString::number(n - a);
    // Splitting puts the whole on top and the parts below; 'join' turns this around, with the
    // parts on top joining into the whole below.
    const QPointF whole(c.W() / 2, join ? 130 : 32), left(c.W() / 2 - 64, join ? 32 : 130),
        right(c.W() / 2 + 64, join ? 32 : 130);
    const QColor col = c.accent();
    // The progress is split into four phases: first ball, connecting lines, second ball, third
    // ball. For join, both parts come in the first phase, the right one half a beat behind, and
    // the whole grows over the last two.
    const double first = part(c.prog, 0, 0.25), lines = part(c.prog, 0.25, 0.5),
                 second = part(c.prog, 0.5, 0.75), third = part(c.prog, 0.75, 0.95);
    p.setPen(QPen(col.darker(120), 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF from = join ? left : whole;
    auto grow = [&](const QPointF& a0, const QPointF& b0, double g) {
        const QPointF d = b0 - a0;
        const double len = std::hypot(d.x(), d.y());
        const QPointF u = d / len;
        // Lines start and end 28 pixels from the centres, so they stop at the balls' edges.
        const QPointF s0 = a0 + u * 28, e0 = b0 - u * 28;
        p.drawLine(s0, s0 + (e0 - s0) * ease(g));
    };
    if (join) {
        grow(left, whole, lines);
        grow(right, whole, lines);
        numberBall(p, left, 26, v[1], col, first * 2);
        numberBall(p, right, 26, v[2], col, first * 2 - 0.5);
        numberBall(p, whole, 28, v[0], col, second + third);
    } else {
        grow(whole, left, lines);
        grow(whole, right, lines);
        numberBall(p, whole, 28, v[0], col, first);
        numberBall(p, left, 26, v[1], col, second);
        numberBall(p, right, 26, v[2], col, third);
    }
    Q_UNUSED(from);
}

void LessonPainter::makeTen(Ctx& c) {
    QPainter& p = c.p;
    QString why;
    // tenWay works out which number is split and into what. When the numbers do not cross ten it
    // returns nothing and the step draws nothing.
    const auto w =
        LessonMath::tenWay(c.n(0), c.s.words.value(1), c.n(2), c.s.value(QStringLiteral("method")), &why);
    if (!w)
        return;
    const double px = 36;
    const QFont f = font(px, false, false);
    const QString sign = w->plus ? QStringLiteral("＋") : QStringLiteral("－");
    const QString sa = QString::number(w->a), sb = QString::number(w->b);
    // The formula: positions of its pieces.
    const double x0 = 96, base = 52;
    const double wa = advance(sa, f), ws = advance(sign, f) + 8, wb = advance(sb, f),
                 we = advance(QStringLiteral("＝"), f) + 8;
    // The x positions of a, the sign, b, ＝ and the result along one baseline, measured in the same
    // font so the pieces sit side by side.
    const double xa = x0, xs = xa + wa + 4, xb = xs + ws, xe = xb + wb + 4, xr = xe + we;
    const double t = c.ms;
    // The formula's pieces appear 300 ms apart.
    auto appear = [&](double at) { return clamp01((t - at) / 300.0); };
    auto word = [&](double x, const QString& s, double alpha, const QColor& col) {
        if (alpha <= 0)
            return;
        p.save();
        p.setOpacity(p.opacity() * alpha);
        p.setFont(f);
        p.setPen(col);
        p.drawText(QPointF(x, base), s);
        p.restore();
    };
    word(xa, sa, appear(0), ink());
    word(xs, sign, appear(300), ink());
    word(xb, sb, appear(600), ink());
    word(xe, QStringLiteral("＝"), appear(900), ink());
    // The split under the number that is split.
    const bool first = w->split == 0;
    const QPointF top(first ? xa + wa / 2 : xb + wb / 2, base + 8);
    const double dx = 34;
    // The part that goes with the other number sits on its side.
    const bool nearLeft = !first || !w->plus; // 破十: the ten on the left, as the book writes it
    // The two parts hang 62 pixels below the split number and 34 pixels to each side of it.
    const QPointF pNear = top + QPointF(nearLeft ? -dx : dx, 62),
                  pFar = top + QPointF(nearLeft ? dx : -dx, 62);
    // Timeline: the split lines start at 1200 ms, the parts at 1800 and 2200, the loop at 2600,
    // the easy steps from 3800 every 1800 ms, and the result at 7400.
    const double lines = ease((t - 1200) / 600.0);
    p.setPen(QPen(c.accent().darker(120), 2.5, Qt::SolidLine, Qt::RoundCap));
    if (lines > 0) {
        p.drawLine(top, top + (pNear - QPointF(0, 20) - top) * lines);
        p.drawLine(top, top + (pFar - QPointF(0, 20) - top) * lines);
    }
    numberBall(p, pNear, 19, QString::number(w->near), c.accent(), (t - 1800) / 400.0);
    numberBall(p, pFar, 19, QString::number(w->far), c.accent(), (t - 2200) / 400.0);
    // The loop round what makes (or is taken from) ten.
    const double loop = ease((t - 2600) / 1000.0);
    if (loop > 0) {
        QRectF around;
        // For ＋ the loop takes in the near part together with the other number, the ten being
        // made. For 平十 it takes the first number with the part taken from it first; for 破十, only
        // the near part.
        if (w->plus)
            around =
                first ? QRectF(pNear.x() - 26, base - 40, (xb + wb) - pNear.x() + 40,
                               pNear.y() + 26 - (base - 40))
                      : QRectF(xa - 12, base - 40, pNear.x() + 26 - (xa - 12), pNear.y() + 26 - (base - 40));
        else if (!first) // 平十: the first number and the part taken first
            around = QRectF(xa - 12, base - 40, pNear.x() + 26 - (xa - 12), pNear.y() + 26 - (base - 40));
        else // 破十: the ten split off
            around = QRectF(pNear.x() - 26, pNear.y() - 26, 52, 52);
        p.save();
        p.setOpacity(p.opacity() * loop);
        p.setPen(QPen(orange(), 2.2, Qt::DashLine));
        p.setBrush(soft(orange(), 25));
        p.drawRoundedRect(around, 22, 22);
        const QString name = w->plus ? QStringLiteral("凑十")
                             : first ? QStringLiteral("破十")
                                     : QStringLiteral("平十");
        // Only the 破十 name sits to the right of its loop; the others go to the left.
        const bool right = !w->plus && first;
        text(p,
             right ? QRectF(around.right() + 6, around.center().y() - 14, 70, 28)
                   : QRectF(around.left() - 66, around.center().y() - 14, 60, 28),
             (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, name, font(18, true),
             orange().darker(120));
        p.restore();
    }
    // The two easy steps, then the answer.
    const double lineH = 42;
    for (int i = 0; i < w->lines.size(); ++i) {
        const double g = (t - 3800 - i * 1800) / 1400.0;
        if (g <= 0)
            break;
        const QList<Token> tokens = tokenize(w->lines[i]);
        // The first easy step is drawn in blue, the second in red.
        drawFormula(p, tokens, x0 - 20, 178 + i * lineH, 28, i ? red().darker(110) : blue(),
                    clamp01(g) * tokens.size() + 0.001, red());
    }
    word(xr, QString::number(w->result), appear(7400), red());
}

void LessonPainter::write(Ctx& c) {
    QPainter& p = c.p;
    const QString& s = c.s.text;
    for (int i = 0; i < s.size(); ++i) {
        // One practice square per character, 98 pixels apart.
        const QRectF box(4 + i * 98, 6, 90, 90);
        // The practice square: a frame and a dashed cross.
        p.setPen(QPen(QColor(70, 160, 90), 2));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawRect(box);
        p.setPen(QPen(QColor(120, 190, 130), 1, Qt::DashLine));
        p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
        p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        // Each character starts 1300 ms after the one before and is revealed over 1100 ms by a
        // clip that grows downward.
        const double g = (c.ms - i * 1300) / 1100.0;
        if (g <= 0)
            continue;
        // The digit appears from its top down, as a pencil would write it.
        p.save();
        p.setClipRect(QRectF(box.left(), box.top(), box.width(), box.height() * ease(g)));
        text(p, box, Qt::AlignCenter, s.mid(i, 1), font(70, false, true), red().darker(105));
        p.restore();
    }
}
