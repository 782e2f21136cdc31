#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPoint>
#include <QWidget>

// Anti-aliased rich label. Its text is lines separated by carriage returns (or
// line feeds); a line may start with a style tag and an alignment tag, e.g.
// "<Title1><Center>测试说明:". Tags are case-insensitive. A line that does not
// start with a known tag is plain text in the current style and alignment.
class StyledText : public QWidget {
    Q_OBJECT
public:
    struct Style {
        QFont font;
        QColor color = Qt::black;
        bool shadow = false;
        QColor shadowColor = QColor(0, 0, 0, 120);
        QPoint shadowOffset = QPoint(1, 1);
        bool wrap = true; // false: a line too long for the control is cut (rules of hyphens)
    };
    struct Line {
        QString style; // lower-case tag, empty for the default style
        Qt::Alignment align = Qt::AlignLeft;
        QString text;
        bool operator==(const Line&) const = default;
    };

    explicit StyledText(QWidget* parent = nullptr);

    // A bold style of the given font family, pixel size and colour.
    static Style makeStyle(const QString& family, int pixelSize, const QColor& colour, bool shadow = false,
                           const QColor& shadowColour = QColor(0, 0, 0, 110), bool bold = true);

    void setStyle(const QString& tag, const Style& style);
    void setDefaultStyle(const Style& style);
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setWordWrap(bool on);
    void setLineSpacing(int pixels);

    // The lines as they will be drawn; exposed for tests of the markup rules.
    static QList<Line> parse(const QString& text, const QStringList& knownStyles);
    QList<Line> lines() const { return parse(m_text, m_styles.keys()); }
    const Style& style(const QString& tag) const;
    int contentHeight(int width) const;

signals:
    void mouseDown(QMouseEvent* e);
    void doubleClicked();
    void rightClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int layout(QPainter* p, int width) const;
    QString m_text;
    QMap<QString, Style> m_styles; // lower-case tags
    Style m_default;
    bool m_wrap = true;
    int m_spacing = 2;
};
