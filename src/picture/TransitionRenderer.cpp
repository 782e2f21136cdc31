/*
 * Draws the frames of a transition between two pictures. begin converts both to 32-bit RGB and
 * scales the target to the source's size. From the style and the seed it also prepares what that
 * style needs: a cell grid, a rank per cell, row or column, drip delays, or per-pixel noise.
 * render then fills a frame for any progress from 0 to 100, dispatching on the style's family to
 * the block, scaled, pixel or shape renderer. render is const and draws each frame only from what
 * begin prepared, so steps can be skipped or repeated. The helpers copy raw four-byte pixel rows
 * and mix colours.
 */
#include "TransitionRenderer.h"

#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

using namespace Transition;

namespace {

// Copies `dst` (in `out`) from `src`, the pixel `srcPos` of `src` landing on
// dst.topLeft(); whatever falls outside either picture is left alone.
void blit(QImage& out, const QImage& src, const QRect& dst, QPoint srcPos) {
    // Example: out 80 wide, dst (−10, 0, 100×50), srcPos (0, 0): d becomes (0, 0, 80×50) and s
    // starts at (10, 0), so the part that fell off the left edge is skipped in the source too.
    QRect d = dst.intersected(out.rect());
    if (d.isEmpty())
        return;
    const QRect s(srcPos + (d.topLeft() - dst.topLeft()), d.size());
    const QRect sc = s.intersected(src.rect());
    if (sc.isEmpty())
        return;
    // Clipping by the source moves the destination by the same amount, so the pixel pairs stay
    // aligned.
    d = QRect(d.topLeft() + (sc.topLeft() - s.topLeft()), sc.size());
    uchar* const outBits = out.bits();
    const uchar* const srcBits = src.constBits();
    const qsizetype outStride = out.bytesPerLine(), srcStride = src.bytesPerLine();
    // Four bytes per pixel: every picture passed in must be RGB32, which begin ensures for the
    // pair and render ensures for out.
    const size_t bytes = size_t(d.width()) * 4;
    for (int y = 0; y < d.height(); ++y)
        std::memcpy(outBits + (d.y() + y) * outStride + d.x() * 4,
                    srcBits + (sc.y() + y) * srcStride + sc.x() * 4, bytes);
}

// The same place in both pictures.
void copyRect(QImage& out, const QImage& src, const QRect& r) {
    blit(out, src, r, r.topLeft());
}

void copySpan(QImage& out, const QImage& src, int y, Span s) {
    // Spans are half-open, [x0, x1), so an empty or reversed span copies nothing.
    if (s.x1 > s.x0)
        copyRect(out, src, QRect(s.x0, y, s.x1 - s.x0, 1));
}

// Moves `src` by `offset` onto `out`.
void shifted(QImage& out, const QImage& src, QPoint offset) {
    // The whole of src is placed with its top-left corner at offset; whatever is pushed off out is
    // clipped.
    blit(out, src, QRect(offset, src.size()), QPoint(0, 0));
}

// A part of `src` moved by `offset`.
void shiftedPart(QImage& out, const QImage& src, const QRect& part, QPoint offset) {
    blit(out, src, part.translated(offset), part.topLeft());
}

int rnd(double v) {
    // lround rounds halves away from zero, so a negative offset rounds like its positive mirror.
    return int(std::lround(v));
}

// a·(256−k) + b·k over 256, per channel; alpha stays opaque.
inline quint32 mix(quint32 a, quint32 b, quint32 k) {
    // k runs from 0 (all a) to 256 (all b). The two weights always sum to 256, so each channel's
    // product stays within its own 16-bit lane, and red and blue are mixed in one multiply without
    // carrying into each other.
    const quint32 ik = 256 - k;
    const quint32 rb = (((a & 0xff00ff) * ik + (b & 0xff00ff) * k) >> 8) & 0xff00ff;
    const quint32 g = (((a & 0x00ff00) * ik + (b & 0x00ff00) * k) >> 8) & 0x00ff00;
    return 0xff000000u | rb | g;
}

void blend(QImage& out, const QImage& a, const QImage& b, quint32 k) {
    // a, b and out must have the same size, because only out's width and height drive the loops.
    const int w = out.width(), h = out.height();
    for (int y = 0; y < h; ++y) {
        const quint32* pa = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const quint32* pb = reinterpret_cast<const quint32*>(b.constScanLine(y));
        quint32* po = reinterpret_cast<quint32*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            po[x] = mix(pa[x], pb[x], k);
    }
}

void blendWithColour(QImage& out, const QImage& a, quint32 colour, quint32 k) {
    const int w = out.width(), h = out.height();
    for (int y = 0; y < h; ++y) {
        const quint32* pa = reinterpret_cast<const quint32*>(a.constScanLine(y));
        quint32* po = reinterpret_cast<quint32*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            po[x] = mix(pa[x], colour, k);
    }
}

// out = to where the mask is set, else from; branch-free so it vectorises.
inline void select(quint32* out, const quint32* from, const quint32* to, const quint32* mask, int n) {
    // Each mask word is all ones or all zeros, so every pixel comes whole from one picture.
    for (int x = 0; x < n; ++x)
        out[x] = (to[x] & mask[x]) | (from[x] & ~mask[x]);
}

// Scales `src` into `dst` along one axis, linearly between neighbouring pixels;
// along the other axis `dst` has the picture's own size.
void scaleAlong(QImage& out, const QImage& src, const QRect& dst, bool horizontal) {
    const QRect d = dst.intersected(out.rect());
    if (d.isEmpty())
        return;
    const int srcLength = horizontal ? src.width() : src.height();
    const int dstLength = horizontal ? dst.width() : dst.height();
    auto sample = [&](int i, int& i0, int& i1, quint32& k) {
        // Maps the centre of destination pixel i into the source, clamped at 0. Example: 100
        // source pixels into 50 gives 0.5 for i = 0, so pixels 0 and 1 are mixed half and half; i1
        // is clamped so it never leaves the picture.
        const double pos = std::max(0.0, (i + 0.5) * srcLength / dstLength - 0.5);
        i0 = std::min(int(pos), srcLength - 1);
        i1 = std::min(i0 + 1, srcLength - 1);
        k = quint32((pos - i0) * 256);
    };
    if (!horizontal) {
        for (int y = d.top(); y <= d.bottom(); ++y) {
            int y0, y1;
            quint32 k;
            sample(y - dst.top(), y0, y1, k);
            // When dst is clipped on the left, the source rows start the same number of columns
            // in.
            const int skip = d.left() - dst.left();
            const quint32* a = reinterpret_cast<const quint32*>(src.constScanLine(y0)) + skip;
            const quint32* b = reinterpret_cast<const quint32*>(src.constScanLine(y1)) + skip;
            quint32* o = reinterpret_cast<quint32*>(out.scanLine(y)) + d.left();
            for (int x = 0; x < d.width(); ++x)
                o[x] = mix(a[x], b[x], k);
        }
        return;
    }
    // The column indices and weights are the same for every row, so they are worked out once here.
    QVarLengthArray<int, 2048> x0(d.width()), x1(d.width());
    QVarLengthArray<quint32, 2048> k(d.width());
    for (int x = 0; x < d.width(); ++x)
        sample(d.left() - dst.left() + x, x0[x], x1[x], k[x]);
    for (int y = d.top(); y <= d.bottom(); ++y) {
        // Along y the destination has the source's own height, so row y − dst.top() is the
        // matching source row.
        const quint32* row = reinterpret_cast<const quint32*>(src.constScanLine(y - dst.top()));
        quint32* o = reinterpret_cast<quint32*>(out.scanLine(y)) + d.left();
        for (int x = 0; x < d.width(); ++x)
            o[x] = mix(row[x0[x]], row[x1[x]], k[x]);
    }
}

// These families are drawn with rectangle and span copies in renderBlocks; render sends any family
// outside the three sets to renderShapes.
bool isBlockFamily(Family f) {
    switch (f) {
    case Family::Wipe:
    case Family::SplitOpen:
    case Family::SplitClose:
    case Family::BoxOut:
    case Family::BoxIn:
    case Family::SlideIn:
    case Family::SlideOut:
    case Family::Push:
    case Family::DoorsOpen:
    case Family::DoorsClose:
    case Family::Blinds:
    case Family::StaggeredBlinds:
    case Family::Checker:
    case Family::RandomBlocks:
    case Family::SpiralIn:
    case Family::SpiralOut:
    case Family::Snake:
    case Family::DiagonalBlocks:
    case Family::RectGrid:
    case Family::Comb:
    case Family::RandomLines:
    case Family::Drip:
    case Family::Cross:
        return true;
    default:
        return false;
    }
}

bool isScaledFamily(Family f) {
    return f == Family::ZoomIn || f == Family::ZoomOut || f == Family::Stretch || f == Family::Squeeze;
}

bool isPixelFamily(Family f) {
    return f == Family::Dissolve || f == Family::CrossFade || f == Family::FadeBlack ||
           f == Family::FadeWhite;
}

} // namespace

void TransitionRenderer::begin(const QImage& from, const QImage& to, int style, quint64 seed) {
    // Both pictures are converted so that the helpers can treat every pixel as one 32-bit word.
    m_from = from.convertToFormat(QImage::Format_RGB32);
    m_to = to.convertToFormat(QImage::Format_RGB32);
    if (m_to.size() != m_from.size())
        m_to = m_to.scaled(m_from.size());
    // Out-of-range styles are clamped: anything below 0 becomes the plain change, anything above
    // StyleCount the last style.
    m_styleNumber = std::clamp(style, 0, StyleCount);
    m_style = m_styleNumber ? Transition::style(m_styleNumber) : Style{};
    // What the previous transition prepared is cleared, so a style that needs none of it cannot
    // see stale ranks, delays, noise or grid.
    m_ranks.clear();
    m_delay.clear();
    m_noise.clear();
    m_grid = {};
    if (!m_styleNumber)
        return;

    const QSize area = m_from.size();
    const Style& s = m_style;
    switch (s.family) {
    case Family::Checker:
    case Family::CircleGrid:
    case Family::DiamondGrid:
    case Family::RectGrid:
        m_grid = gridFor(area, s.size);
        break;
    case Family::RandomBlocks:
        m_grid = gridFor(area, s.size);
        // One rank per cell, drawn with the seed; render shows a cell once its rank falls below
        // the revealed count.
        m_ranks = randomOrder(m_grid.width() * m_grid.height(), seed);
        break;
    case Family::SpiralIn:
        m_grid = gridFor(area, s.size);
        m_ranks = spiralOrder(m_grid.width(), m_grid.height(), s.variant);
        break;
    case Family::SpiralOut:
        // Outwards clockwise is inwards anticlockwise played backwards.
        m_grid = gridFor(area, s.size);
        m_ranks = reversed(spiralOrder(m_grid.width(), m_grid.height(), !s.variant));
        break;
    case Family::Snake:
        m_grid = gridFor(area, s.size);
        // variant / 2 picks the orientation, and an odd variant plays the order backwards.
        m_ranks = snakeOrder(m_grid.width(), m_grid.height(), Orientation(s.variant / 2));
        if (s.variant % 2)
            m_ranks = reversed(m_ranks);
        break;
    case Family::DiagonalBlocks:
        m_grid = gridFor(area, s.size);
        m_ranks = diagonalOrder(m_grid.width(), m_grid.height(), s.variant);
        break;
    case Family::RandomLines:
        // One rank per row for horizontal lines, otherwise one rank per column.
        m_ranks = randomOrder(s.variant == Horizontal ? area.height() : area.width(), seed);
        break;
    case Family::Drip: {
        // Each of the s.size bands waits less than half the run and then takes half the run to
        // fill (see renderBlocks), so every band is complete by the end.
        std::mt19937_64 engine(seed);
        std::uniform_real_distribution<double> d(0.0, 0.5);
        for (int i = 0; i < s.size; ++i)
            m_delay << d(engine);
        break;
    }
    case Family::Dissolve: {
        // One random byte per square of the style's size, spread over its pixels.
        const int px = std::max(1, s.size);
        // Ceiling division: a 1000×700 picture with 3-pixel squares has 334×234 cells, the last
        // column and row of them partly outside the picture.
        const int cw = (area.width() + px - 1) / px, ch = (area.height() + px - 1) / px;
        std::mt19937_64 engine(seed);
        QByteArray cells(qsizetype(cw) * ch, Qt::Uninitialized);
        // Each 64-bit draw fills eight cell bytes; the last draw may be used only in part.
        for (qsizetype i = 0; i < cells.size(); i += 8) {
            const quint64 r = engine();
            for (int b = 0; b < 8 && i + b < cells.size(); ++b)
                cells[i + b] = char(r >> (8 * b));
        }
        if (px == 1) {
            m_noise = cells;
            break;
        }
        // Each pixel takes its cell's byte. The last cell of a row is cut to the pixels left, such
        // as a single byte at x 999 of a 1000-pixel row.
        m_noise.resize(qsizetype(area.width()) * area.height());
        for (int y = 0; y < area.height(); ++y) {
            char* row = m_noise.data() + qsizetype(y) * area.width();
            const char* cellRow = cells.constData() + qsizetype(y / px) * cw;
            for (int c = 0, x = 0; c < cw; ++c, x += px)
                std::memset(row + x, cellRow[c], size_t(std::min(px, area.width() - x)));
        }
        break;
    }
    default:
        break;
    }
}

void TransitionRenderer::render(int progress, QImage& out) const {
    // out is reallocated only when its size or format differs, so the caller's buffer is reused
    // from step to step.
    if (out.size() != m_from.size() || out.format() != QImage::Format_RGB32)
        out = QImage(m_from.size(), QImage::Format_RGB32);
    // With no source picture, out is left as a null image and nothing is drawn.
    if (m_from.isNull())
        return;
    // Progress outside 0–100 is clamped, so t runs from 0 to 1.
    const double t = std::clamp(progress, 0, 100) / 100.0;
    if (!m_styleNumber) {
        // The plain change shows the target at every progress.
        out = m_to.copy();
        return;
    }
    const Family f = m_style.family;
    if (isBlockFamily(f))
        renderBlocks(t, out);
    else if (isScaledFamily(f))
        renderScaled(t, out);
    else if (isPixelFamily(f))
        renderPixels(t, out);
    else
        renderShapes(t, out);
}

void TransitionRenderer::renderBlocks(double t, QImage& out) const {
    const Style& s = m_style;
    const int W = m_from.width(), H = m_from.height();
    // dv gives the direction of motion on each axis; below it is multiplied by the width and
    // height to make full-picture offsets.
    const QPoint dv = directionVector(s.variant);
    const QRect all(0, 0, W, H);

    switch (s.family) {
    case Family::Wipe: {
        copyRect(out, m_from, all);
        // Variants up to Up are straight wipes along one axis; the higher ones are diagonal.
        if (s.variant <= Up) {
            const bool across = s.variant == Right || s.variant == Left;
            const Span sp = revealFrom(0, across ? W : H, t, s.variant == Left || s.variant == Up);
            copyRect(out, m_to,
                     across ? QRect(sp.x0, 0, sp.x1 - sp.x0, H) : QRect(0, sp.x0, W, sp.x1 - sp.x0));
            return;
        }
        // A diagonal edge from the corner the motion starts at.
        const QPointF corner(dv.x() > 0 ? 0 : W, dv.y() > 0 ? 0 : H);
        // The legs grow to twice the width and height, so the hypotenuse passes the opposite
        // corner at t = 1; at t = 0.5 the triangle covers exactly half the picture.
        const QList<QPointF> tri{corner, corner + QPointF(dv.x() * 2 * t * W, 0),
                                 corner + QPointF(0, dv.y() * 2 * t * H)};
        for (int y = 0; y < H; ++y)
            for (const Span& sp : polygonSpans(tri, y, W))
                copySpan(out, m_to, y, sp);
        return;
    }
    case Family::SplitOpen: {
        copyRect(out, m_from, all);
        if (s.variant == Horizontal) {
            const int h = rnd(t * H);
            // (H − h) / 2 keeps the band centred while it opens.
            copyRect(out, m_to, QRect(0, (H - h) / 2, W, h));
        } else {
            const int w = rnd(t * W);
            copyRect(out, m_to, QRect((W - w) / 2, 0, w, H));
        }
        return;
    }
    case Family::SplitClose: {
        copyRect(out, m_from, all);
        if (s.variant == Horizontal) {
            // The two parts are H / 2 and H − H / 2, so an odd height still closes completely: 101
            // rows give 50 and 51.
            const int a = rnd(t * (H / 2)), b = rnd(t * (H - H / 2));
            copyRect(out, m_to, QRect(0, 0, W, a));
            copyRect(out, m_to, QRect(0, H - b, W, b));
        } else {
            const int a = rnd(t * (W / 2)), b = rnd(t * (W - W / 2));
            copyRect(out, m_to, QRect(0, 0, a, H));
            copyRect(out, m_to, QRect(W - b, 0, b, H));
        }
        return;
    }
    case Family::BoxOut: {
        copyRect(out, m_from, all);
        const int w = rnd(t * W), h = rnd(t * H);
        copyRect(out, m_to, QRect((W - w) / 2, (H - h) / 2, w, h));
        return;
    }
    case Family::BoxIn: {
        copyRect(out, m_to, all);
        // The old picture shrinks as a centred box over the target, which is already in place.
        const int w = W - rnd(t * W), h = H - rnd(t * H);
        copyRect(out, m_from, QRect((W - w) / 2, (H - h) / 2, w, h));
        return;
    }
    case Family::SlideIn:
        copyRect(out, m_from, all);
        // The target starts one full picture away, on the side the motion comes from, and reaches
        // offset 0 at t = 1.
        shifted(out, m_to, QPoint(-rnd((1 - t) * dv.x() * W), -rnd((1 - t) * dv.y() * H)));
        return;
    case Family::SlideOut:
        copyRect(out, m_to, all);
        // The old picture moves off in the direction of motion and uncovers the target lying still
        // beneath it.
        shifted(out, m_from, QPoint(rnd(t * dv.x() * W), rnd(t * dv.y() * H)));
        return;
    case Family::Push: {
        // Diagonal pushes uncover corners that neither picture covers: black.
        if (dv.x() && dv.y())
            out.fill(Qt::black);
        // Both pictures move by the same offset, with the target one picture behind the old one,
        // so their edges stay joined.
        const QPoint off(rnd(t * dv.x() * W), rnd(t * dv.y() * H));
        shifted(out, m_from, off);
        shifted(out, m_to, off - QPoint(dv.x() * W, dv.y() * H));
        return;
    }
    case Family::DoorsOpen:
    case Family::DoorsClose: {
        const bool open = s.family == Family::DoorsOpen;
        // Opening doors are the old picture's halves parting over the target. Closing doors are
        // the target's halves moving in over the old picture, which meet at t = 1, when moved is
        // 0.
        const QImage& doors = open ? m_from : m_to;
        copyRect(out, open ? m_to : m_from, all);
        const double moved = open ? t : 1 - t;
        if (s.variant == Horizontal) {
            shiftedPart(out, doors, QRect(0, 0, W / 2, H), QPoint(-rnd(moved * (W / 2)), 0));
            shiftedPart(out, doors, QRect(W / 2, 0, W - W / 2, H), QPoint(rnd(moved * (W - W / 2)), 0));
        } else {
            shiftedPart(out, doors, QRect(0, 0, W, H / 2), QPoint(0, -rnd(moved * (H / 2))));
            shiftedPart(out, doors, QRect(0, H / 2, W, H - H / 2), QPoint(0, rnd(moved * (H - H / 2))));
        }
        return;
    }
    case Family::Blinds:
    case Family::StaggeredBlinds: {
        copyRect(out, m_from, all);
        // variant / 2 gives the orientation, and an odd variant reverses both the reveal direction
        // and the band order.
        const bool horizontal = s.variant / 2 == Horizontal;
        const bool reverse = s.variant % 2;
        const int length = horizontal ? H : W;
        // The band count never exceeds the rows or columns available, and is at least one.
        const int n = std::min(s.size, std::max(1, length));
        for (int k = 0; k < n; ++k) {
            double g = t;
            if (s.family == Family::StaggeredBlinds) {
                // Each band takes half the time; they start one after another.
                const int order = reverse ? n - 1 - k : k;
                // Example: five bands start at 0, 0.125, 0.25, 0.375 and 0.5, so the last one ends
                // exactly at t = 1.
                const double start = n > 1 ? order * 0.5 / (n - 1) : 0;
                g = std::clamp((t - start) / 0.5, 0.0, 1.0);
            }
            const int e0 = partEdge(length, n, k), e1 = partEdge(length, n, k + 1);
            const Span sp = revealFrom(e0, e1 - e0, g, reverse);
            copyRect(out, m_to,
                     horizontal ? QRect(0, sp.x0, W, sp.x1 - sp.x0) : QRect(sp.x0, 0, sp.x1 - sp.x0, H));
        }
        return;
    }
    case Family::Checker: {
        copyRect(out, m_from, all);
        // Two overlapping phases: cells with an even column-plus-row sum fill over t 0–0.6, the
        // others over 0.4–1.
        const double first = std::clamp(t / 0.6, 0.0, 1.0);
        const double second = std::clamp((t - 0.4) / 0.6, 0.0, 1.0);
        const bool across = s.variant == Right || s.variant == Left;
        const bool reverse = s.variant == Left || s.variant == Up;
        for (int r = 0; r < m_grid.height(); ++r)
            for (int c = 0; c < m_grid.width(); ++c) {
                const QRect cell = cellRect(QSize(W, H), m_grid, c, r);
                const double g = (c + r) % 2 ? second : first;
                if (across) {
                    const Span sp = revealFrom(cell.x(), cell.width(), g, reverse);
                    copyRect(out, m_to, QRect(sp.x0, cell.y(), sp.x1 - sp.x0, cell.height()));
                } else {
                    const Span sp = revealFrom(cell.y(), cell.height(), g, reverse);
                    copyRect(out, m_to, QRect(cell.x(), sp.x0, cell.width(), sp.x1 - sp.x0));
                }
            }
        return;
    }
    case Family::RandomBlocks:
    case Family::SpiralIn:
    case Family::SpiralOut:
    case Family::Snake:
    case Family::DiagonalBlocks: {
        copyRect(out, m_from, all);
        const int count = m_grid.width() * m_grid.height();
        // Random blocks appear whole; the others grow in their order, so the
        // pattern flows along the spiral, the snake or the diagonals.
        const int whole = rnd(t * count);
        for (int r = 0; r < m_grid.height(); ++r)
            for (int c = 0; c < m_grid.width(); ++c) {
                const int index = r * m_grid.width() + c;
                const double g = s.family == Family::RandomBlocks ? (m_ranks[index] < whole ? 1.0 : 0.0)
                                                                  : blockGrowth(m_ranks[index], count, t);
                if (g > 0)
                    copyRect(out, m_to, grownRect(cellRect(QSize(W, H), m_grid, c, r), g));
            }
        return;
    }
    case Family::RectGrid:
        copyRect(out, m_from, all);
        // Every cell grows by the same amount t at the same time.
        for (int r = 0; r < m_grid.height(); ++r)
            for (int c = 0; c < m_grid.width(); ++c)
                copyRect(out, m_to, grownRect(cellRect(QSize(W, H), m_grid, c, r), t));
        return;
    case Family::Comb: {
        copyRect(out, m_from, all);
        const bool horizontal = s.variant == Horizontal;
        const int length = horizontal ? H : W;
        const int n = std::min(s.size, std::max(1, length));
        for (int k = 0; k < n; ++k) {
            const int e0 = partEdge(length, n, k), e1 = partEdge(length, n, k + 1);
            // Neighbouring teeth slide in from opposite sides and reach their place at t = 1, when
            // the offset is 0.
            const int sign = k % 2 ? 1 : -1;
            if (horizontal)
                shiftedPart(out, m_to, QRect(0, e0, W, e1 - e0), QPoint(sign * rnd((1 - t) * W), 0));
            else
                shiftedPart(out, m_to, QRect(e0, 0, e1 - e0, H), QPoint(0, sign * rnd((1 - t) * H)));
        }
        return;
    }
    case Family::RandomLines: {
        copyRect(out, m_from, all);
        // A line is shown once its rank is below rnd(t · line count); at t = 1 every rank is below
        // it.
        const int revealed = rnd(t * m_ranks.size());
        if (s.variant == Horizontal) {
            for (int y = 0; y < H; ++y)
                if (m_ranks[y] < revealed)
                    copyRect(out, m_to, QRect(0, y, W, 1));
            return;
        }
        // Columns: one mask for every row, applied pixel by pixel.
        QVarLengthArray<quint32, 2048> mask(W);
        for (int x = 0; x < W; ++x)
            mask[x] = m_ranks[x] < revealed ? ~0u : 0u;
        for (int y = 0; y < H; ++y)
            select(reinterpret_cast<quint32*>(out.scanLine(y)),
                   reinterpret_cast<const quint32*>(m_from.constScanLine(y)),
                   reinterpret_cast<const quint32*>(m_to.constScanLine(y)), mask.constData(), W);
        return;
    }
    case Family::Drip: {
        copyRect(out, m_from, all);
        // Variant 0 grows columns downwards from the top; any other variant grows rows rightwards
        // from the left.
        const bool down = s.variant == 0; // else across
        const int n = int(m_delay.size());
        for (int k = 0; k < n; ++k) {
            const double g = std::clamp((t - m_delay[k]) / 0.5, 0.0, 1.0);
            if (down) {
                const int e0 = partEdge(W, n, k), e1 = partEdge(W, n, k + 1);
                copyRect(out, m_to, QRect(e0, 0, e1 - e0, rnd(g * H)));
            } else {
                const int e0 = partEdge(H, n, k), e1 = partEdge(H, n, k + 1);
                copyRect(out, m_to, QRect(0, e0, rnd(g * W), e1 - e0));
            }
        }
        return;
    }
    case Family::Cross: {
        copyRect(out, m_from, all);
        // Both bands grow out from the centre lines, so together they form a plus sign that covers
        // everything at t = 1.
        const int h = rnd(t * H), w = rnd(t * W);
        copyRect(out, m_to, QRect(0, (H - h) / 2, W, h));
        copyRect(out, m_to, QRect((W - w) / 2, 0, w, H));
        return;
    }
    default:
        return;
    }
}

void TransitionRenderer::renderShapes(double t, QImage& out) const {
    const Style& s = m_style;
    const int W = m_from.width(), H = m_from.height();
    const QPointF centre(W / 2.0, H / 2.0);
    // Half the diagonal plus one pixel: a circle of this radius around the centre covers every
    // corner.
    const double halfDiagonal = std::hypot(W, H) / 2.0 + 1;

    switch (s.family) {
    case Family::CircleOut:
    case Family::CircleIn: {
        const bool in = s.family == Family::CircleIn;
        // CircleIn lays the target down and draws the old picture inside a shrinking circle;
        // CircleOut draws the target inside a growing one.
        copyRect(out, in ? m_to : m_from, out.rect());
        const double r = (in ? 1 - t : t) * halfDiagonal;
        for (int y = 0; y < H; ++y)
            copySpan(out, in ? m_from : m_to, y, circleSpan(centre, r, y, 0, W));
        return;
    }
    case Family::CornerCircle: {
        copyRect(out, m_from, out.rect());
        // Variant 0 is the top-left corner, 1 top-right, 2 bottom-right and 3 bottom-left.
        const QPointF corner(s.variant == 1 || s.variant == 2 ? W : 0, s.variant >= 2 ? H : 0);
        // The radius reaches the full diagonal plus two pixels, past the opposite corner.
        const double r = t * (2 * halfDiagonal);
        for (int y = 0; y < H; ++y)
            copySpan(out, m_to, y, circleSpan(corner, r, y, 0, W));
        return;
    }
    case Family::DiamondOut:
    case Family::DiamondIn: {
        const bool in = s.family == Family::DiamondIn;
        copyRect(out, in ? m_to : m_from, out.rect());
        const double k = in ? 1 - t : t;
        for (int y = 0; y < H; ++y)
            copySpan(out, in ? m_from : m_to, y, diamondSpan(centre, k * W, k * H, y, 0, W));
        return;
    }
    case Family::CircleGrid:
    case Family::DiamondGrid: {
        copyRect(out, m_from, out.rect());
        for (int r = 0; r < m_grid.height(); ++r)
            for (int c = 0; c < m_grid.width(); ++c) {
                const QRect cell = cellRect(QSize(W, H), m_grid, c, r);
                const QPointF cc(cell.x() + cell.width() / 2.0, cell.y() + cell.height() / 2.0);
                // Each cell's shape grows to the cell's own half-diagonal and is clipped to the
                // cell, so neighbouring shapes never overlap.
                const double radius = t * (std::hypot(cell.width(), cell.height()) / 2.0 + 1);
                for (int y = cell.top(); y <= cell.bottom(); ++y) {
                    const Span sp = s.family == Family::CircleGrid
                                        ? circleSpan(cc, radius, y, cell.left(), cell.left() + cell.width())
                                        : diamondSpan(cc, t * cell.width(), t * cell.height(), y, cell.left(),
                                                      cell.left() + cell.width());
                    copySpan(out, m_to, y, sp);
                }
            }
        return;
    }
    case Family::ClockSweep:
    case Family::EdgeFan:
    case Family::CornerFan:
    case Family::Windmill:
    case Family::SplitSweep: {
        copyRect(out, m_from, out.rect());
        // The wedges reach well past the picture's edges, so only their angles decide what is
        // covered.
        const double reach = 2 * halfDiagonal;
        QList<QList<QPointF>> slices;
        switch (s.family) {
        case Family::ClockSweep:
            // variant / 2 picks the starting quarter (in steps of 90°) and variant % 2 the sense
            // of rotation; the sweep reaches 360° at t = 1.
            slices << wedge(centre, (s.variant / 2) * 90.0, (s.variant % 2 ? 1 : -1) * t * 360.0, reach);
            break;
        case Family::EdgeFan: {
            // Pivot in the middle of an edge, sweeping over the picture.
            const QPointF pivots[] = {{W / 2.0, 0}, {double(W), H / 2.0}, {W / 2.0, double(H)}, {0, H / 2.0}};
            const double starts[] = {90, 180, 270, 0};
            // From the middle of an edge, a half-turn covers the whole picture.
            slices << wedge(pivots[s.variant], starts[s.variant], t * 180.0, reach);
            break;
        }
        case Family::CornerFan: {
            const QPointF pivots[] = {{0, 0}, {double(W), 0}, {double(W), double(H)}, {0, double(H)}};
            const double starts[] = {90, 180, 270, 0};
            // From a corner, a quarter turn covers the whole picture.
            slices << wedge(pivots[s.variant], starts[s.variant], t * 90.0, reach);
            break;
        }
        case Family::Windmill:
            // s.size blades start evenly spaced and each sweeps 360 / s.size degrees, so together
            // they close the whole circle at t = 1.
            for (int b = 0; b < s.size; ++b)
                slices << wedge(centre, b * 360.0 / s.size, (s.variant ? 1 : -1) * t * 360.0 / s.size, reach);
            break;
        default: { // SplitSweep: two hands part at 12 (or 9) o'clock and meet opposite
            const double mid = s.variant ? 270.0 : 0.0;
            slices << wedge(centre, mid - t * 180.0, t * 360.0, reach);
            break;
        }
        }
        for (int y = 0; y < H; ++y)
            for (const auto& slice : std::as_const(slices))
                for (const Span& sp : polygonSpans(slice, y, W))
                    copySpan(out, m_to, y, sp);
        return;
    }
    case Family::XCross: {
        copyRect(out, m_from, out.rect());
        const double half = t * W / 2.0;
        for (int y = 0; y < H; ++y) {
            // The centres of the two diagonals on row y, mirrored about the middle column.
            const double x1 = (y + 0.5) * W / H, x2 = W - x1;
            for (double cx : {x1, x2}) {
                // a is the first pixel whose centre lies within half of cx, and b is one past the
                // last. At t = 1, half is W / 2, and the two bands together span the whole row.
                const int a = std::clamp(int(std::ceil(cx - half - 0.5)), 0, W);
                const int b = std::clamp(int(std::floor(cx + half - 0.5)) + 1, 0, W);
                // half > 0 keeps t = 0 from copying single pixels that lie exactly on a diagonal.
                if (half > 0 && b > a)
                    copySpan(out, m_to, y, {a, b});
            }
        }
        return;
    }
    default:
        // A family that none of the renderers handles shows the target at once.
        copyRect(out, m_to, out.rect());
        return;
    }
}

void TransitionRenderer::renderScaled(double t, QImage& out) const {
    const Style& s = m_style;
    const int W = m_from.width(), H = m_from.height();
    const QRect all(0, 0, W, H);
    // The end points are plain copies: no scaling error can creep in there.
    const bool outgoing = s.family == Family::ZoomOut;
    if (t <= 0) {
        copyRect(out, m_from, all);
        return;
    }
    if (t >= 1) {
        copyRect(out, m_to, all);
        return;
    }
    // ZoomOut shrinks the old picture over the target; the other scaled families start from the
    // old picture.
    copyRect(out, outgoing ? m_to : m_from, all);
    if (s.family == Family::ZoomIn || s.family == Family::ZoomOut) {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (s.family == Family::ZoomIn)
            p.drawImage(zoomRect(QSize(W, H), s.variant, t), m_to);
        else
            p.drawImage(zoomRect(QSize(W, H), s.variant, 1 - t), m_from);
        return;
    }
    // Stretch and squeeze scale along one axis only.
    const bool across = s.variant == Right || s.variant == Left;
    // The target gets n pixels on the side the motion starts from. Example: Right, W 800, t 0.25
    // gives n = 200, so the whole target is squeezed into columns 0–199 and the rest is 200–799.
    const int n = rnd(t * (across ? W : H));
    QRect in, rest;
    switch (s.variant) {
    case Right:
        in = QRect(0, 0, n, H), rest = QRect(n, 0, W - n, H);
        break;
    case Left:
        in = QRect(W - n, 0, n, H), rest = QRect(0, 0, W - n, H);
        break;
    case Down:
        in = QRect(0, 0, W, n), rest = QRect(0, n, W, H - n);
        break;
    default:
        in = QRect(0, H - n, W, n), rest = QRect(0, 0, W, H - n);
        break;
    }
    // Squeeze also compresses the old picture into the rest; Stretch leaves there the old
    // picture's part that was copied in place.
    if (s.family == Family::Squeeze && !rest.isEmpty())
        scaleAlong(out, m_from, rest, across);
    if (!in.isEmpty())
        scaleAlong(out, m_to, in, across);
}

void TransitionRenderer::renderPixels(double t, QImage& out) const {
    const Style& s = m_style;
    switch (s.family) {
    case Family::Dissolve: {
        const int W = m_from.width(), H = m_from.height();
        // t 0 gives threshold 0, which no noise byte is below; t 1 gives 256, above every byte, so
        // by then every pixel has switched.
        const int threshold = rnd(t * 256);
        for (int y = 0; y < H; ++y) {
            const quint32* a = reinterpret_cast<const quint32*>(m_from.constScanLine(y));
            const quint32* b = reinterpret_cast<const quint32*>(m_to.constScanLine(y));
            // The noise holds one byte per pixel, with rows W bytes apart, whatever the square
            // size.
            const uchar* n = reinterpret_cast<const uchar*>(m_noise.constData()) + qsizetype(y) * W;
            quint32* o = reinterpret_cast<quint32*>(out.scanLine(y));
            for (int x = 0; x < W; ++x) {
                // 0 − 1 is all ones, so the comparison becomes a mask without a branch.
                const quint32 m = 0u - quint32(n[x] < threshold);
                o[x] = (b[x] & m) | (a[x] & ~m);
            }
        }
        return;
    }
    case Family::CrossFade:
        // The weight runs from 0, the old picture, to 256, the target.
        blend(out, m_from, m_to, quint32(rnd(t * 256)));
        return;
    case Family::FadeBlack:
    case Family::FadeWhite: {
        const quint32 colour = s.family == Family::FadeBlack ? 0xff000000u : 0xffffffffu;
        // The first half fades the old picture into the colour, with k reaching 256 at t = 0.5;
        // the second half fades the colour back out to the target.
        if (t < 0.5)
            blendWithColour(out, m_from, colour, quint32(rnd(t * 2 * 256)));
        else
            blendWithColour(out, m_to, colour, quint32(rnd((1 - t) * 2 * 256)));
        return;
    }
    default:
        return;
    }
}
