/*
 * Builds the board's fixed pool of tiles once, then lays out, restyles and shuffles chosen subsets
 * of it. The constructor makes Pool hidden tiles, each reporting its own click as tileClicked.
 * arrange places a reading-order list through GameRules::tileOrigin and shows it. shuffle swaps
 * screen positions in pairs taken from GameRules::shufflePartners and leaves the list order alone.
 * GameTile keeps its face, hover and pressed colours and rebuilds one style sheet whenever any of
 * them changes.
 */
#include "GameBoard.h"

#include "GameRules.h"

GameTile::GameTile(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    restyle();
}

void GameTile::setFace(const QColor& face) {
    m_face = face;
    restyle();
}

void GameTile::setStateColours(const QColor& hover, const QColor& pressed) {
    m_hover = hover;
    m_pressed = pressed;
    restyle();
}

// setStyleSheet replaces the previous sheet, so every rule is rebuilt here each time. An invalid
// hover or pressed colour adds no rule, and the face then shows in that state.
void GameTile::restyle() {
    QString css = QStringLiteral("QPushButton { background: %1; color: black; border: 1px solid black; }")
                      .arg(m_face.name());
    if (m_hover.isValid())
        css += QStringLiteral("QPushButton:hover { background: %1; }").arg(m_hover.name());
    if (m_pressed.isValid())
        css += QStringLiteral("QPushButton:pressed { background: %1; }").arg(m_pressed.name());
    css += QStringLiteral("QPushButton:disabled { color: #202020; }");
    setStyleSheet(css);
}

GameBoard::GameBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlmain"));
    for (int i = 0; i < Pool; ++i) {
        auto* t = new GameTile(this);
        t->index = i;
        t->hide();
        connect(t, &QPushButton::clicked, this, [this, t] { emit tileClicked(t); });
        m_tiles << t;
    }
}

void GameBoard::hideAll() {
    for (GameTile* t : std::as_const(m_tiles))
        t->hide();
}

void GameBoard::arrange(const QList<GameTile*>& used, int cols, QSize size, const QColor& face,
                        const QFont& font) {
    for (int i = 0; i < used.size(); ++i) {
        GameTile* t = used[i];
        // For example, with cols 3 and a 40 × 30 size, item 4 is row 1, column 1, and lands at (1
        // + 39, 1 + 29) = (40, 30).
        const auto at = GameRules::tileOrigin(i / cols, i % cols, size.width(), size.height());
        t->setGeometry(at[0], at[1], size.width(), size.height());
        t->setFace(face);
        t->setFont(font);
        t->show();
    }
}

void GameBoard::shuffle(Random& random, const QList<GameTile*>& used, int rows, int cols) {
    const QList<int> partners = GameRules::shufflePartners(random, rows, cols);
    // Swaps run one after another, so a tile moved earlier can move again, and a partner equal to
    // i leaves the tile in place. Only positions change; `used` keeps its order.
    for (int i = 0; i < partners.size() && i < used.size(); ++i) {
        GameTile* a = used[i];
        GameTile* b = used[partners[i]];
        const QPoint pa = a->pos();
        a->move(b->pos());
        b->move(pa);
    }
}
