// Question pictures of numbers and data: fractions, number lines with decimals
// and fractions, bar, line and pie charts, sharing, arrays and segment diagrams.

#include "ArtStyle.h"
#include "QuestionArtKit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>
#include <cmath>
#include <numeric>

namespace QuestionArt::Kit {

namespace {

// Fill colour of the shaded parts in the fraction pictures; unshaded parts are painted white.
const QColor kShade(255, 170, 60);

// A fraction of k shaded parts out of n equal parts. k may be larger than n, which gives an
// improper fraction drawn over several wholes.
struct Frac {
    int k = 0, n = 1;
};

// Accepts only K/N with one to three digits on each side. N must lie between 1 and maxN, and K may
// be at most 3·N, so one fraction never needs more than three wholes. For example, with maxN 16
// the text "7/4" gives k 7 and n 4; "0/4" is accepted; "13/4" is refused because 13 > 12. On a
// refusal, f may already have been overwritten.
bool parseFrac(const QString& text, Frac* f, int maxN) {
    // The anchors and digit classes refuse signs, spaces and decimals. The static expression is
    // built once and reused on every call.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,3})/(\\d{1,3})$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    f->k = m.captured(1).toInt();
    f->n = m.captured(2).toInt();
    return f->n >= 1 && f->n <= maxN && f->k <= 3 * f->n;
}

// The grid a whole is cut into for the grid form: as square as the parts allow.
QPair<int, int> gridShape(int n) {
    // Ten parts are forced into a single 1×10 strip instead of 2×5. Other sizes take the largest
    // divisor r with r·r ≤ n as the row count, so rows never exceed columns. For example, n 12
    // gives 3×4, n 100 gives 10×10, and a prime such as 7 gives 1×7.
    if (n == 10)
        return {1, 10};
    int rows = 1;
    for (int r = 1; r * r <= n; ++r)
        if (n % r == 0)
            rows = r;
    return {rows, n / rows};
}

// Cuts r into n equal vertical slices from left to right and fills the first `shaded` of them.
// Callers clamp `shaded` to 0…n.
void drawBar(QPainter& p, const QRectF& r, int n, int shaded) {
    for (int i = 0; i < n; ++i) {
        const QRectF part(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height());
        p.setPen(QPen(ArtStyle::ink(), 1.6));
        p.setBrush(i < shaded ? kShade : QColor(Qt::white));
        p.drawRect(part);
    }
}

// Qt pie angles are in sixteenths of a degree, counted counter-clockwise from three o'clock. With
// a start of 90 − 360·(i+1)/n, part i lies clockwise from twelve o'clock; for n = 4, part 0 spans
// twelve to three. A single part has no dividing radius, so it is drawn as a plain ellipse.
void drawPie(QPainter& p, const QPointF& c, qreal radius, int n, int shaded) {
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    p.setPen(QPen(ArtStyle::ink(), 1.6));
    if (n == 1) {
        p.setBrush(shaded ? kShade : QColor(Qt::white));
        p.drawEllipse(box);
        return;
    }
    for (int i = 0; i < n; ++i) {
        p.setBrush(i < shaded ? kShade : QColor(Qt::white));
        p.drawPie(box, int((90 - 360.0 * (i + 1) / n) * 16), int(360.0 / n * 16));
    }
}

// Cells are filled row by row from the top-left, in the shape given by gridShape. Above 50 cells
// the pen is thinner so that the lines do not swamp the small cells.
void drawGrid(QPainter& p, const QRectF& r, int n, int shaded) {
    const auto [rows, cols] = gridShape(n);
    const qreal cw = r.width() / cols, ch = r.height() / rows;
    for (int i = 0; i < n; ++i) {
        const QRectF cell(r.left() + (i % cols) * cw, r.top() + (i / cols) * ch, cw, ch);
        p.setPen(QPen(ArtStyle::ink(), n > 50 ? 0.8 : 1.4));
        p.setBrush(i < shaded ? kShade : QColor(Qt::white));
        p.drawRect(cell);
    }
    // The outer frame is drawn after the cells so that its thicker line covers their edges.
    p.setPen(QPen(ArtStyle::ink(), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

} // namespace

// "fraction bar 3/4 1/2", "fraction circle 5/8 labels", "fraction grid 37/100": k of n equal parts shaded.
QImage fractionPicture(const QStringList& words, QString* error) {
    // The first word chooses the form. Every other word is either "labels" or a fraction.
    const QString form = words.value(0);
    if (form != QLatin1String("bar") && form != QLatin1String("circle") && form != QLatin1String("grid"))
        return fail(error, QStringLiteral("first bar, circle or grid"));
    bool labels = false;
    QList<Frac> fracs;
    for (const QString& w : words.mid(1)) {
        if (w == QLatin1String("labels")) {
            labels = true;
            continue;
        }
        Frac f;
        // Grids allow denominators up to 100 (hundredths); bars and circles allow up to 16.
        if (!parseFrac(w, &f, form == QLatin1String("grid") ? 100 : 16))
            return fail(error, QStringLiteral("\"%1\" is no fraction K/N of this form").arg(w));
        fracs << f;
    }
    // The count of fractions excludes the "labels" word.
    if (fracs.isEmpty() || fracs.size() > 4)
        return fail(error, QStringLiteral("1 … 4 fractions"));
    // Each fraction needs ceil(k/n) wholes, but at least one, so 0/n still draws one empty whole.
    // For example, 5/4 gives (5+3)/4 = 2.
    int wholes = 0;
    for (const Frac& f : fracs)
        wholes += qMax(1, (f.k + f.n - 1) / f.n);
    const auto wholesOf = [](const Frac& f) { return qMax(1, (f.k + f.n - 1) / f.n); };
    if (form == QLatin1String("bar")) {
        // One row per fraction, aligned on the left, so their lengths compare.
        int widest = 1;
        for (const Frac& f : fracs)
            widest = qMax(widest, wholesOf(f));
        // A row that fits in one whole gets a 320-px bar. Otherwise 540 px, minus 12-px gaps, is
        // split over the widest row by integer division. For example, widest 3 gives (540−24)/3 =
        // 172.
        const qreal bw = widest == 1 ? 320 : (540 - (widest - 1) * 12) / widest;
        const qreal rowH = 46, left = 14;
        // The width fits the widest row plus a 50-px label column when labels are on. Each
        // fraction adds a 46-px row and a 14-px gap.
        QImage img =
            canvas(int(left + widest * (bw + 12) + (labels ? 50 : 4)), int(fracs.size() * (rowH + 14) + 12));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < fracs.size(); ++i) {
            const qreal top = 12 + i * (rowH + 14);
            const int w = wholesOf(fracs[i]);
            // Whole k shows what is left after k full wholes, clamped to 0…n. For example, 7/4
            // shades 4 parts in whole 0 and 3 parts in whole 1.
            for (int k = 0; k < w; ++k)
                drawBar(p, QRectF(left + k * (bw + 12), top, bw, rowH), fracs[i].n,
                        qBound(0, fracs[i].k - k * fracs[i].n, fracs[i].n));
            // The label follows the last whole of its own row, so labels of rows with different
            // lengths do not line up.
            if (labels)
                fraction(p, QPointF(left + w * (bw + 12) + 18, top + rowH / 2), QString::number(fracs[i].k),
                         QString::number(fracs[i].n), 17);
        }
        return img;
    }
    // Circles and grids stand side by side in one row, so the limit applies to the sum of all
    // wholes, not to each fraction.
    if (wholes > 4)
        return fail(error, QStringLiteral("at most 4 circles or grids in all"));
    // `cell` is the side of each whole's square: at most 170 px for grids and 150 px for circles,
    // and shrunk so all wholes plus 20-px gaps between fractions fit in 620 px. For example, two
    // fractions with four wholes in all give (620−20)/4 = 150.
    const qreal cell =
        qMin(form == QLatin1String("grid") ? 170.0 : 150.0, (620.0 - (fracs.size() - 1) * 20) / wholes);
    // Extra height below the cells leaves room for the fraction labels.
    QImage img = canvas(int(wholes * cell + (fracs.size() - 1) * 20 + 16), int(cell + (labels ? 50 : 8)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    qreal x = 8;
    for (const Frac& f : fracs) {
        const int w = wholesOf(f);
        for (int k = 0; k < w; ++k) {
            const int shaded = qBound(0, f.k - k * f.n, f.n);
            if (form == QLatin1String("circle")) {
                // The radius leaves an 8-px margin inside the cell.
                drawPie(p, QPointF(x + k * cell + cell / 2, cell / 2 + 2), cell / 2 - 8, f.n, shaded);
            } else {
                const auto [rows, cols] = gridShape(f.n);
                // The side of one grid cell comes from the larger of rows and columns, so the grid
                // fits in the (cell−16) square.
                const qreal side = (cell - 16) / qMax(rows, cols);
                // A strip of tenths gets taller cells, so that it reads as a strip and not a line.
                const qreal h = rows == 1 ? qMin(cell - 16, qMax(side, 34.0)) : rows * side;
                // The grid is centred both ways inside its cell.
                const QRectF r(x + k * cell + (cell - cols * side) / 2, 8 + (cell - 16 - h) / 2, cols * side,
                               h);
                drawGrid(p, r, f.n, shaded);
            }
        }
        if (labels)
            fraction(p, QPointF(x + w * cell / 2, cell + 24), QString::number(f.k), QString::number(f.n), 17);
        x += w * cell + 20;
    }
    return img;
}

// ---------------------------------------------------------------- number line with key words

namespace {

// Keeps the written text next to the parsed number, so a listed label can be shown exactly as it
// was written.
struct Value {
    double v = 0;
    QString text; // as written
};

// The text is stored even when number() refuses it.
bool parseValue(const QString& text, Value* out) {
    out->text = text;
    return number(text, &out->v);
}

// How a tick's value is written: fractions over the step's denominator, decimals as decimals.
QString tickText(double v, int denominator, int decimals) {
    if (std::abs(v - std::round(v)) < 1e-9)
        return QString::number(qRound64(v));
    if (denominator > 1) {
        const long long num = std::llround(v * denominator);
        return QStringLiteral("%1/%2").arg(num).arg(denominator);
    }
    return decimal(std::round(v * std::pow(10, decimals)) / std::pow(10, decimals));
}

} // namespace

// "numberline from=0 to=2 step=1/4 labels=units ?3/4 A=5/4".
QImage numberAxis(const QStringList& words, QString* error) {
    // Args is used here to split the words into key=value pairs (args.pairs) and bare words
    // (args.words).
    const Args args(words);
    // The default step has the text "1", so it sets neither a denominator nor decimals.
    Value from, to, step{1, QStringLiteral("1")};
    if (!parseValue(args.value(QStringLiteral("from")), &from) ||
        !parseValue(args.value(QStringLiteral("to")), &to) || to.v <= from.v)
        return fail(error, QStringLiteral("from=A to=B with A < B"));
    if (args.has(QStringLiteral("step")) &&
        (!parseValue(args.value(QStringLiteral("step")), &step) || step.v <= 0))
        return fail(error, QStringLiteral("step is a positive number or fraction"));
    // The range must be a whole number of steps, within a tolerance of 1e-6. For example, 0 to 2
    // with step 1/4 gives 8 steps; 0 to 1 with step 0.3 gives 3.33 and is refused.
    const double stepsD = (to.v - from.v) / step.v;
    const int steps = int(std::lround(stepsD));
    if (std::abs(stepsD - steps) > 1e-6 || steps < 2 || steps > 40)
        return fail(error, QStringLiteral("from, to and step must make 2 … 40 equal steps"));
    // The tick text format comes only from how the step is written: "1/4" gives denominator 4,
    // "0.25" gives 2 decimals, and "1" gives neither. The texts of from and to do not affect it.
    int denominator = 1, decimals = 0;
    if (step.text.contains(QLatin1Char('/')))
        denominator = step.text.section(QLatin1Char('/'), 1).toInt();
    else if (step.text.contains(QLatin1Char('.')))
        decimals = int(step.text.section(QLatin1Char('.'), 1).size());
    // True when v sits on one of ticks 0…steps, measured in step units with a tolerance of 1e-6.
    const auto onTick = [&](double v) {
        const double k = (v - from.v) / step.v;
        return std::abs(k - std::round(k)) < 1e-6 && k > -1e-6 && k < steps + 1e-6;
    };
    QList<double> hidden;
    QList<QPair<QString, double>> points;
    // Every bare word must be a hidden tick written as ?V.
    for (const QString& w : args.words) {
        Value v;
        if (!w.startsWith(QLatin1Char('?')) || !parseValue(w.mid(1), &v) || !onTick(v.v))
            return fail(error, QStringLiteral("\"%1\": hidden labels are ?V with V on a tick").arg(w));
        hidden << v.v;
    }
    // "units" labels only whole-number ticks, "all" labels every tick and "none" labels none. Any
    // other value is a comma list of tick values. Such a list matches neither "units" nor "all",
    // so only the listed ticks get text.
    QString labels = QStringLiteral("units");
    QList<Value> listed;
    // Each remaining pair names a point.
    for (const auto& [key, value] : args.pairs) {
        if (key == QLatin1String("from") || key == QLatin1String("to") || key == QLatin1String("step"))
            continue;
        if (key == QLatin1String("labels")) {
            labels = value;
            if (value != QLatin1String("units") && value != QLatin1String("all") &&
                value != QLatin1String("none")) {
                for (const QString& t : value.split(QLatin1Char(','))) {
                    Value v;
                    if (!parseValue(t, &v) || !onTick(v.v))
                        return fail(error, QStringLiteral("label %1 is not on a tick").arg(t));
                    listed << v;
                }
            }
            continue;
        }
        Value v;
        static const QRegularExpression pointName(QStringLiteral("^[A-Z]$"));
        // A point is one capital letter. Its value may lie anywhere within [from, to]; it need not
        // be on a tick.
        if (!pointName.match(key).hasMatch() || !parseValue(value, &v) || v.v < from.v || v.v > to.v)
            return fail(
                error,
                QStringLiteral("%1=%2: points are a capital letter = a value on the line").arg(key, value));
        points.append({key, v.v});
    }
    // Pixels per step, at most 64 and shrunk so all steps fit in 560 px. For example, 8 steps give
    // 64 and 40 steps give 14.
    const qreal unit = qMin(64.0, 560.0 / steps);
    // The axis moves down when there are points, to leave room for their letters above the line.
    const qreal left = 30, y = points.isEmpty() ? 24 : 52;
    const bool fractions = denominator > 1;
    const int w = int(left * 2 + steps * unit + 10);
    // Fraction labels stand taller, so the canvas needs more room below the axis.
    QImage img = canvas(w, int(y + (fractions ? 62 : 46)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ArtStyle::ink(), 2.5));
    // The line starts 16 px before the first tick and runs past the last tick to the arrow at the
    // right edge.
    p.drawLine(QPointF(left - 16, y), QPointF(w - 10, y));
    arrowHead(p, QPointF(w - 4, y), QPointF(w - 20, y), 13, ArtStyle::ink());
    const auto xOf = [&](double v) { return left + (v - from.v) / step.v * unit; };
    for (int i = 0; i <= steps; ++i) {
        const double v = from.v + i * step.v;
        // Ticks at whole numbers are longer and thicker.
        const bool whole = std::abs(v - std::round(v)) < 1e-9;
        const qreal x = xOf(v);
        p.setPen(QPen(ArtStyle::ink(), whole ? 2.2 : 1.4));
        p.drawLine(QPointF(x, y - (whole ? 9 : 6)), QPointF(x, y + (whole ? 9 : 6)));
        bool hide = false;
        for (double h : hidden)
            hide = hide || std::abs(h - v) < 1e-9;
        const QPointF at(x, y + (fractions ? 30 : 22));
        // A hidden tick gets an empty rounded box in place of its number.
        if (hide) {
            p.setPen(QPen(ArtStyle::accent(0), 2));
            p.setBrush(QColor(255, 246, 230));
            p.drawRoundedRect(QRectF(x - 13, y + 12, 26, fractions ? 38 : 24), 4, 4);
            continue;
        }
        // A listed label keeps the text the picture description gives it (e.g. "1/2", "0.5").
        QString text;
        if (labels == QLatin1String("all") || (labels == QLatin1String("units") && whole))
            text = tickText(v, denominator, decimals);
        // This runs after the computed text, so a listed label replaces it on the same tick.
        for (const Value& l : listed)
            if (std::abs(l.v - v) < 1e-9)
                text = l.text;
        if (!text.isEmpty())
            numberText(p, at, text, unit < 24 ? 12 : 15);
    }
    // Points are drawn after the ticks so they sit on top, with their letter above the dot.
    for (const auto& [name, v] : points) {
        const qreal x = xOf(v);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 50, 50));
        p.drawEllipse(QPointF(x, y), 5.5, 5.5);
        label(p, QRectF(x - 14, y - 40, 28, 24), name, 18, QColor(200, 40, 40));
    }
    return img;
}

// ---------------------------------------------------------------- charts

namespace {

// Holds one value and one hidden flag per category, at the same index in both lists.
struct Series {
    QString name;
    QList<double> values;
    QList<bool> hidden;
};

// `max` is the top of the value axis and `step` the spacing of its grid lines.
struct Chart {
    QStringList cats;
    QList<Series> series;
    double max = 0, step = 0;
    QString unit, title, xname;
};

// Takes a fifth of max and picks the first of 1, 2, 2.5, 5 and 10 times the power of ten at or
// below it that is large enough. For example, max 37 gives rough 7.4 and a step of 10; max 15
// gives rough 3 and a step of 5.
double niceStep(double max) {
    const double rough = max / 5;
    const double base = std::pow(10, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (base * m >= rough - 1e-9)
            return base * m;
    return base * 10;
}

bool readChart(const Args& args, Chart* c, int minCats, int maxCats, int maxSeries, QString* error) {
    // Checks the pair keys against this list before reading anything.
    if (!args.keysIn({QStringLiteral("cats"), QStringLiteral("data"), QStringLiteral("step"),
                      QStringLiteral("max"), QStringLiteral("unit"), QStringLiteral("title"),
                      QStringLiteral("xname")},
                     error))
        return false;
    // Empty pieces are dropped, so a trailing comma does not create an extra category.
    c->cats = args.value(QStringLiteral("cats")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (c->cats.size() < minCats || c->cats.size() > maxCats) {
        *error = QStringLiteral("cats= lists %1 … %2 categories").arg(minCats).arg(maxCats);
        return false;
    }
    // Each data= pair is one series.
    const QStringList data = args.values(QStringLiteral("data"));
    if (data.isEmpty() || data.size() > maxSeries) {
        *error = QStringLiteral("1 … %1 data= series").arg(maxSeries);
        return false;
    }
    double top = 0;
    for (const QString& d : data) {
        Series s;
        QString list = d;
        // An optional NAME: prefix before the first colon names the series.
        const qsizetype colon = d.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            s.name = d.left(colon);
            list = d.mid(colon + 1);
        }
        for (QString v : list.split(QLatin1Char(','))) {
            // A '?' keeps the value for the bar or point but shows "?" as its label.
            const bool hide = v.startsWith(QLatin1Char('?'));
            double x = 0;
            if (!number(hide ? v.mid(1) : v, &x) || x < 0) {
                *error = QStringLiteral("\"%1\" is no value of 0 or more").arg(v);
                return false;
            }
            s.values << x;
            s.hidden << hide;
            top = qMax(top, x);
        }
        if (s.values.size() != c->cats.size()) {
            *error = QStringLiteral("a series has %1 values for %2 categories")
                         .arg(s.values.size())
                         .arg(c->cats.size());
            return false;
        }
        // Names are required only when there are several series, since only then is a legend
        // drawn.
        if (data.size() > 1 && s.name.isEmpty()) {
            *error = QStringLiteral("several series need names: data=NAME:V,V,…");
            return false;
        }
        c->series << s;
    }
    // The lower bound keeps log10 away from zero when every value is 0.
    c->step = niceStep(qMax(top, 1e-9));
    if (args.has(QStringLiteral("step")) &&
        (!number(args.value(QStringLiteral("step")), &c->step) || c->step <= 0)) {
        *error = QStringLiteral("step is a positive number");
        return false;
    }
    // Rounds the largest value up to a multiple of the step; the −1e-9 keeps exact multiples from
    // going one step higher. For example, top 37 with step 10 gives 40, and top 40 also gives 40.
    c->max = std::ceil(top / c->step - 1e-9) * c->step;
    if (c->max < top + 1e-9 && top > 0 && c->max == top)
        c->max = top;
    // All-zero data would give an axis of height 0, so the axis spans one step.
    if (c->max <= 0)
        c->max = c->step;
    // A given max replaces the computed one, but must be at least the largest value.
    if (args.has(QStringLiteral("max")) &&
        (!number(args.value(QStringLiteral("max")), &c->max) || c->max < top)) {
        *error = QStringLiteral("max must be at least the largest value");
        return false;
    }
    // For example, max 45 with step 10 is refused, and max 30 with step 1 is refused as 30 steps.
    const double lines = c->max / c->step;
    if (lines > 20 + 1e-9 || std::abs(lines - std::round(lines)) > 1e-6) {
        *error = QStringLiteral("max must be a multiple of step, at most 20 steps");
        return false;
    }
    c->unit = args.value(QStringLiteral("unit"));
    c->title = args.value(QStringLiteral("title"));
    c->xname = args.value(QStringLiteral("xname"));
    return true;
}

// The first three series get distinct colours; any later series would share the third colour.
QColor seriesColour(int i) {
    return i == 0 ? ArtStyle::accent(5) : i == 1 ? ArtStyle::accent(0) : ArtStyle::accent(1);
}

// Axes, grid lines and the value scale; returns the plot rectangle. Values run along y,
// or along x when `horizontal`.
QRectF chartFrame(QPainter& p, const QSize& size, const Chart& c, bool horizontal, qreal catSpace) {
    // The top margin is 34 px, 58 px with a title, plus 20 px for the legend when there are
    // several series.
    const qreal top = (c.title.isEmpty() ? 34 : 58) + (c.series.size() > 1 ? 20 : 0);
    // Vertical charts reserve room on the right for the category axis name.
    const qreal right = c.xname.isEmpty() || horizontal ? 30 : textWidth(c.xname, 14, true) + 16;
    const QRectF plot(horizontal ? catSpace : 48, top, size.width() - (horizontal ? catSpace : 48) - right,
                      size.height() - top - (horizontal ? 34 : 40));
    // The name of the category axis at its end (above it when the bars lie down).
    if (!c.xname.isEmpty()) {
        const QRectF at = horizontal ? QRectF(2, top - 30, catSpace, 24)
                                     : QRectF(plot.right() + 6, plot.bottom() + 4, right, 24);
        ArtStyle::text(p, at, (horizontal ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, c.xname,
                       ArtStyle::font(ArtStyle::Kai, 14, true), ArtStyle::ink());
    }
    if (!c.title.isEmpty())
        caption(p, QRectF(0, 6, size.width(), 28), c.title, 19);
    if (!c.unit.isEmpty())
        ArtStyle::text(
            p, horizontal ? QRectF(size.width() - 164, top - 30, 160, 24) : QRectF(4, top - 30, 160, 24),
            (horizontal ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
            QStringLiteral("单位：") + c.unit, ArtStyle::font(ArtStyle::Kai, 15, true), ArtStyle::ink());
    const int lines = int(std::lround(c.max / c.step));
    for (int i = 0; i <= lines; ++i) {
        const double v = i * c.step;
        p.setPen(QPen(i ? QColor(215, 222, 235) : ArtStyle::ink(), i ? 1 : 2));
        if (horizontal) {
            const qreal x = plot.left() + plot.width() * v / c.max;
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            label(p, QRectF(x - 24, plot.bottom() + 4, 48, 18), decimal(v), 12);
        } else {
            const qreal y = plot.bottom() - plot.height() * v / c.max;
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            label(p, QRectF(plot.left() - 46, y - 9, 42, 18), decimal(v), 12, QColor(),
                  Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    p.setPen(QPen(ArtStyle::ink(), 2));
    // Both axes overrun the plot by 8 px.
    p.drawLine(plot.bottomLeft(), plot.topLeft() - QPointF(0, 8));
    p.drawLine(plot.bottomLeft(), plot.bottomRight() + QPointF(8, 0));
    if (c.series.size() > 1) {
        // The legend is right-aligned. It is built from the last series back to the first, moving
        // x to the left by each name's width plus 30 px for the swatch and gap.
        qreal x = size.width() - 12;
        const qreal y = top - 44;
        for (qsizetype i = c.series.size() - 1; i >= 0; --i) {
            const qreal tw = textWidth(c.series[i].name, 15, true);
            x -= tw + 30;
            p.setPen(Qt::NoPen);
            p.setBrush(seriesColour(int(i)));
            p.drawRect(QRectF(x, y + 4, 16, 14));
            ArtStyle::text(p, QRectF(x + 20, y, tw + 6, 22), Qt::AlignLeft | Qt::AlignVCenter,
                           c.series[i].name, ArtStyle::font(ArtStyle::Kai, 15, true), ArtStyle::ink());
        }
    }
    return plot;
}

qreal xnameWidth(const Chart& c) {
    return c.xname.isEmpty() ? 0 : textWidth(c.xname, 14, true);
}

QString valueText(const Series& s, int i) {
    return s.hidden[i] ? QStringLiteral("?") : decimal(s.values[i]);
}

} // namespace

// "barchart cats=一班,二班 data=男生:12,15 data=女生:10,14 unit=人 title=…": vertical bars, or horizontal.
QImage barChart(const QStringList& words, QString* error) {
    const Args args(words);
    // The only bare word allowed is "horizontal".
    for (const QString& w : args.words)
        if (w != QLatin1String("horizontal"))
            return fail(error, QStringLiteral("unexpected \"%1\"").arg(w));
    Chart c;
    // Bar charts allow 1 … 8 categories and up to 3 series.
    if (!readChart(args, &c, 1, 8, 3, error))
        return {};
    const bool horizontal = args.words.contains(QStringLiteral("horizontal"));
    const int n = int(c.cats.size()), k = int(c.series.size());
    qreal catSpace = 0;
    // catSpace is the widest category name plus a 14-px margin.
    for (const QString& cat : c.cats)
        catSpace = qMax(catSpace, textWidth(cat, 15, true));
    catSpace += 14;
    // Bars are 30 px wide for one series and 22 px each otherwise; every group adds a 22-px gap.
    const qreal bar = k == 1 ? 30 : 22;
    const qreal group = k * bar + 22;
    // Horizontal charts are 560 px wide, with a height that grows with the categories up to 320
    // px. Vertical charts are 300 px tall, with a width that grows up to 630 px. For example, four
    // short categories with two series give a width of 48 + 4·66 + 40 = 352 px, plus the axis
    // name.
    const QSize size =
        horizontal ? QSize(560, int(qMin(320.0, (c.title.isEmpty() ? 34 : 58) + n * group + 40)))
                   : QSize(int(qMin(630.0, 48 + n * qMax(group, catSpace + 6) + 40 + xnameWidth(c))), 300);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = chartFrame(p, size, c, horizontal, catSpace + 8);
    // Each category gets an equal slot, and bars narrow when the slot leaves less than 10 px of
    // margin.
    const qreal slot = (horizontal ? plot.height() : plot.width()) / n;
    const qreal barW = qMin(bar, (slot - 10) / k);
    for (int i = 0; i < n; ++i) {
        // Centres the group of k bars inside its slot.
        const qreal start = (horizontal ? plot.top() : plot.left()) + slot * i + (slot - barW * k) / 2;
        if (horizontal)
            ArtStyle::text(p, QRectF(2, plot.top() + slot * i, catSpace + 2, slot),
                           Qt::AlignRight | Qt::AlignVCenter, c.cats[i],
                           ArtStyle::font(ArtStyle::Kai, 15, true), ArtStyle::ink());
        else
            caption(p, QRectF(plot.left() + slot * i - 4, plot.bottom() + 6, slot + 8, 24), c.cats[i], 15);
        for (int s = 0; s < k; ++s) {
            const double v = c.series[s].values[i];
            // Bar length is proportional to the value over the axis maximum; vertical bars rise
            // from the bottom.
            const qreal len = (horizontal ? plot.width() : plot.height()) * v / c.max;
            // Each bar is 2 px narrower than its share, which leaves a gap between the series of a
            // group.
            const QRectF r = horizontal ? QRectF(plot.left(), start + s * barW, len, barW - 2)
                                        : QRectF(start + s * barW, plot.bottom() - len, barW - 2, len);
            p.setPen(QPen(seriesColour(s).darker(130), 1.2));
            p.setBrush(seriesColour(s));
            p.drawRect(r);
            const QString t = valueText(c.series[s], i);
            // The value goes to the right of a lying bar and above a standing one.
            if (horizontal)
                label(p, QRectF(r.right() + 4, r.top() - 2, 48, r.height() + 4), t, 13, QColor(),
                      Qt::AlignLeft | Qt::AlignVCenter);
            else
                label(p, QRectF(r.center().x() - 26, r.top() - 20, 52, 18), t, 13);
        }
    }
    return img;
}

// "linechart cats=1月,2月,3月 data=12,15,9": points joined by lines, each value written by its point.
QImage lineChart(const QStringList& words, QString* error) {
    const Args args(words);
    // Line charts take no bare words.
    if (!args.words.isEmpty())
        return fail(error, QStringLiteral("unexpected \"%1\"").arg(args.words[0]));
    Chart c;
    // Line charts allow 2 … 12 categories and up to 2 series.
    if (!readChart(args, &c, 2, 12, 2, error))
        return {};
    const int n = int(c.cats.size());
    qreal catW = 0;
    for (const QString& cat : c.cats)
        catW = qMax(catW, textWidth(cat, 14, true));
    // Each category gets at least 46 px.
    const QSize size(int(qMin(630.0, 48 + n * qMax(46.0, catW + 8) + 40 + xnameWidth(c))), 300);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = chartFrame(p, size, c, false, 0);
    const qreal slot = plot.width() / n;
    for (int i = 0; i < n; ++i)
        caption(p, QRectF(plot.left() + slot * i - 6, plot.bottom() + 6, slot + 12, 24), c.cats[i], 14);
    for (int s = 0; s < c.series.size(); ++s) {
        QPolygonF line;
        // Points sit at the centres of the category slots.
        for (int i = 0; i < n; ++i)
            line << QPointF(plot.left() + slot * (i + 0.5),
                            plot.bottom() - plot.height() * c.series[s].values[i] / c.max);
        // The second series is dashed, so the two lines can be told apart without colour.
        p.setPen(QPen(seriesColour(s), 2.6, s ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        for (int i = 0; i < n; ++i) {
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(seriesColour(s));
            p.drawEllipse(line[i], 5, 5);
            // The first series writes its values above its points and the second below, so close
            // values of the two series do not overlap.
            const qreal dy = s == 0 ? -20 : 4;
            tag(p, line[i] + QPointF(0, dy + 8), valueText(c.series[s], i), 13, seriesColour(s).darker(140));
        }
    }
    return img;
}

// "piechart 文艺:25 体育:40 科技:20 其他:?15 title=…": sectors from twelve o'clock, clockwise.
QImage pieChart(const QStringList& words, QString* error) {
    const Args args(words);
    // The only pair key allowed is title=.
    if (!args.keysIn({QStringLiteral("title")}, error))
        return {};
    struct Part {
        QString name;
        double pct;
        bool hidden;
    };
    QList<Part> parts;
    double sum = 0;
    for (const QString& w : args.words) {
        // Splitting at the last colon lets a name contain colons; a colon at position 0 (an empty
        // name) is refused.
        const qsizetype colon = w.lastIndexOf(QLatin1Char(':'));
        QString v = colon > 0 ? w.mid(colon + 1) : QString();
        const bool hide = v.startsWith(QLatin1Char('?'));
        double pct = 0;
        if (colon <= 0 || !number(hide ? v.mid(1) : v, &pct) || pct <= 0)
            return fail(error, QStringLiteral("\"%1\" is no part NAME:P").arg(w));
        parts.append({w.left(colon), pct, hide});
        sum += pct;
    }
    // There must be 2 … 6 parts, adding up to 100 within 0.01.
    if (parts.size() < 2 || parts.size() > 6)
        return fail(error, QStringLiteral("2 … 6 parts"));
    if (std::abs(sum - 100) > 0.01)
        return fail(error, QStringLiteral("the parts add up to %1%, not 100%").arg(sum));
    const QString title = args.value(QStringLiteral("title"));
    const qreal top = title.isEmpty() ? 24 : 50;
    const qreal R = 112;
    QImage img = canvas(520, int(top + 2 * R + 20));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!title.isEmpty())
        caption(p, QRectF(0, 6, img.deviceIndependentSize().width(), 28), title, 19);
    const QPointF c(img.deviceIndependentSize().width() / 2.0, top + R + 8);
    const QRectF box(c.x() - R, c.y() - R, 2 * R, 2 * R);
    double at = 0;
    for (int i = 0; i < parts.size(); ++i) {
        // The start angle 90 − at − span runs sectors clockwise from twelve o'clock. For example,
        // a first part of 25% covers twelve to three o'clock.
        const double span = 360 * parts[i].pct / 100;
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(ArtStyle::accent(i == 5 ? 3 : i == 3 ? 5 : i).lighter(115));
        p.drawPie(box, int((90 - at - span) * 16), int(span * 16));
        const double mid = at + span / 2;
        const QString pctText =
            parts[i].hidden ? QStringLiteral("?") : decimal(parts[i].pct) + QLatin1Char('%');
        // Sectors of at least 40° carry their name and percentage inside, at 0.58 of the radius.
        if (span >= 40) {
            const QPointF l = polar(c, R * 0.58, mid);
            ArtStyle::outlinedText(p, QRectF(l.x() - 60, l.y() - 22, 120, 44), Qt::AlignCenter,
                                   parts[i].name + QLatin1Char('\n') + pctText,
                                   ArtStyle::font(ArtStyle::Kai, 16, true), ArtStyle::ink(), Qt::white, 3);
        } else {
            // A thin sector is labelled outside, with a leader line.
            const QPointF a = polar(c, R * 0.9, mid), b = polar(c, R + 22, mid);
            p.setPen(QPen(ArtStyle::ink(), 1.2));
            p.drawLine(a, b);
            // On the right half the text starts at the end of the leader line; on the left half it
            // ends there.
            const bool right = b.x() >= c.x();
            const QString t = parts[i].name + QLatin1Char(' ') + pctText;
            const qreal tw = textWidth(t, 15, true) + 6;
            ArtStyle::text(p, QRectF(right ? b.x() + 2 : b.x() - tw - 2, b.y() - 11, tw, 22),
                           (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, t,
                           ArtStyle::font(ArtStyle::Kai, 15, true), ArtStyle::ink());
        }
        at += span;
    }
    return img;
}

// ---------------------------------------------------------------- sharing and arrays

namespace {

void smallThing(QPainter& p, const QString& thing, const QPointF& centre, qreal size) {
    p.save();
    p.translate(centre);
    p.scale(size / 48, size / 48);
    drawThing(p, thing, QRectF(-24, -24, 48, 48));
    p.restore();
}

} // namespace

// "share 苹果 12 3": twelve apples on three plates, the same on each; a remainder stays aside.
QImage share(const QStringList& args, QString* error) {
    // The arguments are thing, N, K and an optional "undone"; value() gives defaults past the end
    // of the list, so these reads happen before the size check.
    bool okN = false, okK = false;
    const int n = args.value(1).toInt(&okN), k = args.value(2).toInt(&okK);
    const bool undone = args.value(3) == QLatin1String("undone");
    if (args.size() < 3 || args.size() > 4 || (args.size() == 4 && !undone) ||
        !thingNames().contains(args[0]))
        return fail(error, QStringLiteral("<thing> N K [undone]"));
    // Sharing allows 1 … 30 things over 2 … 6 plates.
    if (!okN || !okK || n < 1 || n > 30 || k < 2 || k > 6)
        return fail(error, QStringLiteral("N is 1 … 30 and K 2 … 6"));
    // "undone" leaves every plate empty with all N things aside. Otherwise each plate gets N/K
    // things and N%K stay aside. For example, 14 things on 4 plates give 3 each with 2 left over.
    const int each = undone ? 0 : n / k, rest = undone ? n : n % k;
    const qreal t = 32; // one thing
    // Up to 4 things stand in a row on a plate, with at least one slot, so empty plates still get
    // a size.
    const int perRow = qMax(1, qMin(each, 4));
    const int lines = each ? (each + perRow - 1) / perRow : 1;
    // A plate is at least two things wide.
    const qreal plateW = qMax(2.0, double(perRow)) * t + 30, plateH = lines * t + 26;
    // Up to 3 plates stand in one row; more are split over two rows. For example, 4 plates give
    // 2×2, and 5 or 6 plates give 3 columns.
    const int plateCols = k <= 3 ? k : (k + 1) / 2;
    const int plateRows = (k + plateCols - 1) / plateCols;
    // The leftover things lie 15 to a row above the plates when undone, and 3 to a row to the
    // right of the plates otherwise.
    const int restPerRow = undone ? qMin(rest, 15) : qMin(rest, 3);
    const int restLines = rest ? (rest + restPerRow - 1) / restPerRow : 0;
    const qreal restW = rest ? restPerRow * t + 16 : 0;
    const qreal platesW = plateCols * (plateW + 14);
    // When undone, the plates and the pile share a column, so the width is the wider of the two;
    // otherwise they stand side by side.
    const qreal w = undone ? qMax(platesW, restW) + 20 : platesW + restW + 24;
    const qreal h = plateRows * (plateH + 12) + (undone ? restLines * t + 16 : 0) + 14;
    if (w > kMaxWidth || h > kMaxHeight)
        return fail(error, QStringLiteral("too many things for the picture"));
    // A pile beside the plates may be taller than the plates themselves.
    QImage img = canvas(int(w), int(qMax(h, restLines * t + 24)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // When undone, the plates start below the pile.
    const qreal platesTop = undone ? restLines * t + 20 : 10;
    for (int i = 0; i < k; ++i) {
        const QRectF plate(12 + (i % plateCols) * (plateW + 14), platesTop + (i / plateCols) * (plateH + 12),
                           plateW, plateH);
        p.setPen(QPen(QColor(160, 170, 190), 2));
        p.setBrush(QColor(240, 244, 250));
        p.drawEllipse(plate);
        p.setPen(QPen(QColor(200, 208, 222), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(plate.adjusted(7, 6, -7, -6));
        // The things are centred as a block on the plate.
        const qreal gx = plate.center().x() - perRow * t / 2, gy = plate.center().y() - lines * t / 2;
        for (int j = 0; j < each; ++j)
            smallThing(p, args[0], QPointF(gx + (j % perRow + 0.5) * t, gy + (j / perRow + 0.5) * t), t - 2);
    }
    const qreal rx = undone ? (w - restW) / 2 + 8 : platesW + 20, ry = undone ? 10 : 14;
    for (int j = 0; j < rest; ++j)
        smallThing(p, args[0], QPointF(rx + (j % restPerRow + 0.5) * t, ry + (j / restPerRow + 0.5) * t),
                   t - 2);
    return img;
}

// "array 3x4", "array 2x5 苹果": rows and columns of dots or things.
QImage array(const QStringList& args, QString* error) {
    // For example, "3x4" gives 3 rows and 4 columns.
    const QStringList rc = args.value(0).split(QLatin1Char('x'));
    bool okR = false, okC = false;
    const int rows = rc.value(0).toInt(&okR), cols = rc.value(1).toInt(&okC);
    const QString thing = args.value(1);
    if (args.isEmpty() || args.size() > 2 || rc.size() != 2 || !okR || !okC || rows < 1 || cols < 1)
        return fail(error, QStringLiteral("RxC [<thing>]"));
    if (!thing.isEmpty() && !thingNames().contains(thing))
        return fail(error, QStringLiteral("unknown thing \"%1\"").arg(thing));
    // Dots allow up to 10×12; things allow up to 5×10.
    if (thing.isEmpty() ? (rows > 10 || cols > 12) : (rows > 5 || cols > 10))
        return fail(error, QStringLiteral("too many rows or columns"));
    // Dots are spaced at most 34 px apart and closer for many rows, keeping the rows within 290
    // px. Things are placed every 52 px and drawn 48 px wide.
    const qreal step = thing.isEmpty() ? qMin(34.0, 290.0 / rows) : 52;
    QImage img = canvas(int(cols * step + 24), int(rows * step + 24));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QPointF at(12 + (c + 0.5) * step, 12 + (r + 0.5) * step);
            if (thing.isEmpty()) {
                p.setPen(QPen(ArtStyle::accent(5).darker(130), 1.5));
                p.setBrush(ArtStyle::accent(5).lighter(120));
                p.drawEllipse(at, step * 0.3, step * 0.3);
            } else {
                drawThing(p, thing, QRectF(at.x() - 24, at.y() - 24, 48, 48));
            }
        }
    return img;
}

// ---------------------------------------------------------------- segment diagrams

// "segments 苹果=30:30个 梨=30+12:多12个|?个": bars of parts for word problems.
QImage segments(const QStringList& words, QString* error) {
    // A part has a length in the bar's units, an optional text under its brace, and is dashed when
    // written with '~'.
    struct Part {
        double len;
        QString text;
        bool dashed;
    };
    // `total` is the text above the whole bar, and `length` the sum of the part lengths.
    struct Bar {
        QString name, total;
        QList<Part> parts;
        double length = 0;
    };
    QList<Bar> bars;
    double longest = 0;
    qreal nameW = 0;
    // Each word is NAME=PART+PART…|TOTAL, where a part is [~]LEN[:TEXT]. For example,
    // "B=30+~12:more|?" has a solid part of 30, a dashed part of 12 with text, and "?" above the
    // whole bar.
    for (const QString& w : words) {
        const qsizetype eq = w.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return fail(error, QStringLiteral("\"%1\" is no bar NAME=PART+PART…").arg(w));
        Bar b;
        b.name = w.left(eq);
        QString body = w.mid(eq + 1);
        // The total is whatever follows the first '|'.
        const qsizetype bar = body.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            b.total = body.mid(bar + 1);
            body = body.left(bar);
        }
        for (QString part : body.split(QLatin1Char('+'))) {
            Part pt{0, QString(), part.startsWith(QLatin1Char('~'))};
            if (pt.dashed)
                part = part.mid(1);
            const qsizetype colon = part.indexOf(QLatin1Char(':'));
            if (colon >= 0) {
                pt.text = part.mid(colon + 1);
                part = part.left(colon);
            }
            // The length is the text before any colon, which must be a positive number.
            if (!number(part, &pt.len) || pt.len <= 0)
                return fail(error, QStringLiteral("part \"%1\" needs a positive length").arg(part));
            b.parts << pt;
            b.length += pt.len;
        }
        if (b.parts.size() > 8)
            return fail(error, QStringLiteral("at most 8 parts a bar"));
        // The longest bar sets one scale shared by all bars, so their lengths compare.
        longest = qMax(longest, b.length);
        nameW = qMax(nameW, textWidth(b.name, 17, true));
        bars << b;
    }
    if (bars.isEmpty() || bars.size() > 4)
        return fail(error, QStringLiteral("1 … 4 bars"));
    // `left` leaves room for the right-aligned names. The bars span at most 460 px, less when the
    // names are wide.
    const qreal left = nameW + 24, span = qMin(460.0, 600.0 - left);
    qreal h = 8;
    QList<qreal> barY;
    // Each bar gets 40 px above it when it has a total (10 px otherwise), and 50 px below when any
    // part has text (22 px otherwise).
    for (const Bar& b : bars) {
        bool below = false;
        for (const Part& pt : b.parts)
            below = below || !pt.text.isEmpty();
        h += b.total.isEmpty() ? 10 : 40;
        barY << h;
        h += below ? 50 : 22;
    }
    if (h > kMaxHeight)
        return fail(error, QStringLiteral("too many labelled bars for the picture"));
    QImage img = canvas(int(left + span + 24), int(h));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line = ArtStyle::accent(5).darker(120);
    for (int i = 0; i < bars.size(); ++i) {
        const Bar& b = bars[i];
        const qreal y = barY[i];
        ArtStyle::text(p, QRectF(4, y - 14, nameW + 8, 28), Qt::AlignRight | Qt::AlignVCenter, b.name,
                       ArtStyle::font(ArtStyle::Kai, 17, true), ArtStyle::ink());
        // Every bar starts with an end tick at `left`.
        qreal x = left;
        p.setPen(QPen(line, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, y - 8), QPointF(x, y + 8));
        for (const Part& pt : b.parts) {
            // For example, with longest 42 and span 460, a part of 30 ends 328.6 px after its
            // start.
            const qreal x1 = x + span * pt.len / longest;
            // Only the body of a dashed part is dashed; its end tick stays solid.
            p.setPen(QPen(line, 3, pt.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x, y), QPointF(x1, y));
            p.setPen(QPen(line, 3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x1, y - 8), QPointF(x1, y + 8));
            if (!pt.text.isEmpty()) {
                // A labelled part gets a brace below it, with its text under the brace.
                brace(p, QPointF(x1, y + 10), QPointF(x, y + 10), 12, ArtStyle::accent(0).darker(120));
                caption(p, QRectF((x + x1) / 2 - 60, y + 22, 120, 24), pt.text, 16);
            }
            x = x1;
        }
        if (!b.total.isEmpty()) {
            // The total's brace spans the whole bar above it, with its text over the brace.
            brace(p, QPointF(left, y - 10), QPointF(x, y - 10), 12, ArtStyle::accent(4).darker(120));
            caption(p, QRectF((left + x) / 2 - 80, y - 46, 160, 24), b.total, 16);
        }
    }
    return img;
}

} // namespace QuestionArt::Kit
