#pragma once

#include "TransitionStyles.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// Paints the frames of one transition between two pictures of the same size.
// begin() prepares everything a style needs (order tables, noise, delays), so
// each frame only copies, blends or scales pixels: at 1920 × 1080 a frame takes
// a few milliseconds on one core.
class TransitionRenderer {
public:
    // `from` and `to` must have the same size; they are kept as 32-bit RGB.
    // `seed` drives the random orders of the styles that have them.
    void begin(const QImage& from, const QImage& to, int style, quint64 seed);
    // The frame at progress 0 … 100 into `out`, which is (re)allocated to the
    // frames' size. Progress 0 is the old picture, 100 the new one.
    void render(int progress, QImage& out) const;

    int style() const { return m_styleNumber; }
    QSize size() const { return m_from.size(); }
    const QImage& from() const { return m_from; }
    const QImage& to() const { return m_to; }

private:
    void renderBlocks(double t, QImage& out) const;
    void renderShapes(double t, QImage& out) const;
    void renderScaled(double t, QImage& out) const;
    void renderPixels(double t, QImage& out) const;

    QImage m_from;
    QImage m_to;
    int m_styleNumber = 0;
    Transition::Style m_style;
    QSize m_grid;
    QList<int> m_ranks;    // per block, or per line for random lines
    QList<double> m_delay; // per strip, for drips
    QByteArray m_noise;    // per pixel, for dissolves
};
