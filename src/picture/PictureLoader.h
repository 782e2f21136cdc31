#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <future>

// Reads the album's pictures: every format the image readers know, turned
// upright by the photo's orientation tag, and decoded no larger than the
// screen, so a 24-megapixel photo costs a few megabytes, not a hundred.
namespace PictureDecoder {
// Lower-case file extensions of the readable formats ("jpg", "png", …).
QStringList suffixes();
// Reads `file` upright, scaled down (never up) to fit within `bound`; an empty
// bound reads it at full size. A null image when the file cannot be read.
QImage read(const QString& file, QSize bound);
} // namespace PictureDecoder

// Reads pictures in the background so that the next one is ready when the
// show moves on.
class PictureLoader {
public:
    explicit PictureLoader(QSize bound = {}) : m_bound(bound) {}
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Starts reading `file` unless it is being read already.
    void prefetch(const QString& file);
    // The picture of `file`, waiting for a reading under way or reading it now.
    // Readings of other files that were not taken are dropped.
    QImage take(const QString& file);
    void forget(); // drops every reading under way; none is waited for
    QSize bound() const { return m_bound; }

private:
    QSize m_bound;
    QHash<QString, std::shared_future<QImage>> m_pending;
};
