#pragma once

#include <QCursor>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <optional>

// The program's numbered cursors: 1 the animated pointer (DATA\self.ani),
// 2 the hand, 3 the writing pen. A slot that could not be loaded gives the
// default arrow.
class Cursors {
public:
    Cursors();
    bool loadAni(int slot, const QString& path); // false keeps the slot as it was
    QCursor cursor(int slot) const { return m_cursors.value(slot, QCursor(Qt::ArrowCursor)); }

    struct Frame {
        QImage image;
        QPoint hotspot;
    };
    // First frame of an animated cursor file (RIFF "ACON"), or of a plain .cur/.ico.
    static std::optional<Frame> readAniFirstFrame(const QByteArray& data);
    static std::optional<Frame> readIconFile(const QByteArray& data);

private:
    QMap<int, QCursor> m_cursors;
};
