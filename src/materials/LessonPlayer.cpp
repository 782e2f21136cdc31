/*
 * Runs one stored lesson in a widget. load reads the file through LessonScript::read, builds a
 * LessonPainter and a LessonTimeline started at the clock's time, and tick keeps a single-shot
 * timer armed for the next redraw. Pause, replay and the scene seeks each change the timeline at
 * now() and then call tick, so the timer plan always follows the new state. render fits the stage
 * into the panel and either paints the whole frame or, when the painter reports the frame steady,
 * paints only the moving steps over a cached image of the settled ones. A second timer reads
 * pictures ahead, one every 40 ms.
 */
#include "LessonPlayer.h"

#include "LessonPainter.h"
#include "LessonScript.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>

Q_LOGGING_CATEGORY(lcLessons, "quorvel.lessons")

namespace {
// About thirty frames a second while something moves.
constexpr int kFrameMs = 33;
} // namespace

// Without an injected clock, the widget's own elapsed timer becomes the clock, started here so
// time counts from construction.
LessonPlayer::LessonPlayer(QWidget* parent, Clock clock) : QWidget(parent), m_clock(std::move(clock)) {
    if (!m_clock) {
        m_elapsed.start();
        m_clock = [this] { return m_elapsed.elapsed(); };
    }
    setObjectName(QStringLiteral("LessonPlayer"));
    setFocusPolicy(Qt::StrongFocus);
    // render fills its whole area black first, so Qt need not erase the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // tick arms this timer again with a fresh interval each time: either a frame period or the
    // wait until the next change.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_prefetch.setInterval(40);
    // The prefetch timer stops once no painter is loaded or the painter has read every picture.
    connect(&m_prefetch, &QTimer::timeout, this, [this] {
        if (!m_painter || !m_painter->prefetch())
            m_prefetch.stop();
    });
}

LessonPlayer::~LessonPlayer() = default;

QString LessonPlayer::itemFolder(const QString& lessonFile) {
    return QFileInfo(lessonFile).absolutePath() + QStringLiteral("/items");
}

bool LessonPlayer::load(const QString& file, QString* why) {
    // The previous lesson is dropped first, so a failed load leaves the player empty rather than
    // still playing the old one.
    unload();
    QString reason;
    QFile f(file);
    Lesson::Script script;
    if (!f.open(QIODevice::ReadOnly))
        reason = QStringLiteral("cannot open %1").arg(file);
    else if (!LessonScript::read(f.readAll(), &script, &reason))
        reason = QStringLiteral("%1: %2").arg(file, reason);
    // Either failure sets reason, so a non-empty reason means the load failed; update then
    // repaints the empty black panel.
    if (!reason.isEmpty()) {
        qCWarning(lcLessons) << reason;
        if (why)
            *why = reason;
        update();
        return false;
    }
    // The painter keeps a reference to the script it is given, so the script is moved into the
    // member before the painter is built from it.
    m_script = std::move(script);
    m_painter = std::make_unique<LessonPainter>(m_script, itemFolder(file));
    m_timeline = LessonTimeline(m_script);
    m_timeline.start(now());
    // The first tick paints the opening frame and plans the next update.
    tick();
    // The pictures are read after the first frame, one at a time, before their steps come.
    m_prefetch.start();
    return true;
}

void LessonPlayer::unload() {
    m_timer.stop();
    m_prefetch.stop();
    // The cached still layer and its key are cleared so the next lesson never draws over this
    // one's image.
    m_still = {};
    m_stillKey = {};
    // The painter is released before the script it refers to is cleared.
    m_painter.reset();
    m_script = {};
    m_timeline = {};
    update();
}

void LessonPlayer::togglePause() {
    if (!loaded())
        return;
    // Once the lesson is over, the pause toggle plays it again from the start.
    if (m_timeline.finished(now()))
        m_timeline.replay(now());
    else
        m_timeline.togglePause(now());
    tick();
}

void LessonPlayer::replay() {
    if (!loaded())
        return;
    m_timeline.replay(now());
    tick();
}

void LessonPlayer::nextScene() {
    if (!loaded())
        return;
    const LessonTimeline::Frame f = frame();
    // On the last scene, or after the end, moving forward does nothing.
    if (f.finished || f.scene + 1 >= m_timeline.sceneCount())
        return;
    m_timeline.seekScene(f.scene + 1, now());
    tick();
}

void LessonPlayer::previousScene() {
    if (!loaded())
        return;
    const LessonTimeline::Frame f = frame();
    // Early in a scene, back to the one before; later, back to this one's start.
    const int target = f.finished ? f.scene : f.t < 1500 ? f.scene - 1 : f.scene;
    m_timeline.seekScene(std::max(0, target), now());
    tick();
}

void LessonPlayer::tick() {
    update();
    if (!loaded()) {
        m_timer.stop();
        return;
    }
    const qint64 t = now();
    // While anything moves, the picture is redrawn every frame period.
    if (m_timeline.animating(t)) {
        m_timer.start(kFrameMs);
        return;
    }
    const qint64 next = m_timeline.nextChange(t);
    if (next == LessonTimeline::kNever)
        m_timer.stop();
    else
        m_timer.start(int(std::clamp<qint64>(next - t, 1, 60000)));
}

void LessonPlayer::render(QPainter& p, QSizeF size, bool layered) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::black);
    if (!m_painter)
        return;
    // The stage keeps its proportions; what is left over stays black.
    const double k = std::min(size.width() / Lesson::kStageWidth, size.height() / Lesson::kStageHeight);
    auto toStage = [&](QPainter& q) {
        q.translate((size.width() - Lesson::kStageWidth * k) / 2,
                    (size.height() - Lesson::kStageHeight * k) / 2);
        q.scale(k, k);
        // The clip keeps anything drawn past the stage edges out of the black margins.
        q.setClipRect(QRectF(0, 0, Lesson::kStageWidth, Lesson::kStageHeight));
    };
    const LessonTimeline::Frame f = m_timeline.frame(now());
    // Unlayered drawing (grabFrame) and frames that are not steady paint everything directly.
    if (!layered || !m_painter->steady(m_timeline, f)) {
        p.save();
        toStage(p);
        m_painter->paint(p, m_timeline, f);
        p.restore();
        return;
    }
    // What has stopped moving is drawn once; each frame draws the rest on it.
    const int upto = m_painter->settled(m_timeline, f);
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1;
    // A change of scene, settled step count, size or pixel ratio forces the still layer to be
    // drawn again.
    const Still key{f.scene, upto, size.toSize(), dpr};
    if (!(key == m_stillKey) || m_still.isNull()) {
        // The still is sized in device pixels and carries the ratio, so it stays sharp on
        // high-density screens and is drawn at the widget's logical size.
        m_still = QImage(size.toSize() * dpr, QImage::Format_ARGB32_Premultiplied);
        m_still.setDevicePixelRatio(dpr);
        m_still.fill(Qt::black);
        QPainter sp(&m_still);
        toStage(sp);
        m_painter->paintLayer(sp, m_timeline, f, upto);
        m_stillKey = key;
    }
    // The still already holds the black margins and the stage transform, so it is drawn unscaled
    // at the origin.
    p.drawImage(QPointF(0, 0), m_still);
    p.save();
    toStage(p);
    m_painter->paintMoving(p, m_timeline, f, upto);
    p.restore();
}

QImage LessonPlayer::grabFrame(QSize size) {
    // A grabbed frame is drawn unlayered, so it never reads or replaces the cached still layer.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    render(p, size, false);
    return img;
}

void LessonPlayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    render(p, size(), true);
}

void LessonPlayer::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Taking focus on click lets the arrow keys and space reach keyPressEvent afterwards.
        setFocus(Qt::MouseFocusReason);
        togglePause();
        return;
    }
    QWidget::mousePressEvent(e);
}

void LessonPlayer::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Space:
        togglePause();
        return;
    case Qt::Key_Right:
        nextScene();
        return;
    case Qt::Key_Left:
        previousScene();
        return;
    case Qt::Key_Home:
        replay();
        return;
    // Any other key goes to QWidget for its default handling.
    default:
        QWidget::keyPressEvent(e);
    }
}
