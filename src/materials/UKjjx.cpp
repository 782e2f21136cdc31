/*
 * Builds the courseware study window: a grade combo, a list of the group's catalogue entries, and
 * a panel in which a LessonPlayer plays the chosen lesson. Showing the window picks the session's
 * edition (人教版 when it is not found), resets to the first group and loads it. loadGroup fills the
 * list and opens an entry, and openEntry replaces the player and loads the compiled lesson file.
 * The previous and next buttons, list clicks and the right-click catalogue menus all end in
 * openEntry. Full screen rearranges the same widgets over the screen and shows two push buttons to
 * leave it. While the window is shown, an application-wide event filter turns right clicks into
 * the edition's catalogue menu.
 */
#include "UKjjx.h"

#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "controls/uIListControl.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "shell/App.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

// Windowed geometry of the list, the player panel and the grade combo. Full screen replaces it and
// layoutWindowed restores it.
const QRect kList(35, 119, 153, 462);
const QRect kPanel(208, 93, 650, 489);
const QRect kNumber(94, 88, 93, 24);

QStringList groupNames() {
    // The list of grades reads the same in every edition.
    return LessonCatalogue::groupCaptions(QStringLiteral("人教版"));
}

} // namespace

Tfrmkjjx::Tfrmkjjx(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmkjjx"), {900, 675}, {35, 35}, parent) {
    setWindowTitle(QStringLiteral("典型课件学习"));
    // Around the panels in full screen.
    setStyleSheet(
        QStringLiteral("Tfrmkjjx { background: #1d2433; }"
                       "QComboBox { background: #fffdf5; border: 1px solid #8fb8e0; border-radius: 4px;"
                       " padding: 0 2px 0 6px; font-family: '黑体'; font-size: 15px; color: #233a66; }"
                       "QComboBox::drop-down { width: 16px; border: none; }"
                       "QComboBox QAbstractItemView { background: #fffdf5; selection-background-color: "
                       "#ffd98a; selection-color: #5a2d00; }"
                       "QPushButton { background: #f08c30; color: white; border: 1px solid #b65d10;"
                       " border-radius: 6px; padding: 4px 12px; font-family: '黑体'; font-size: 15px; }"
                       "QPushButton:hover { background: #ffa54c; }") +
        comboArrowRule());

    imgmain = picture(QStringLiteral("imgmain"), QRect(0, 0, 900, 675));
    makeBackground(imgmain);

    cmbnumber = new QComboBox(this);
    cmbnumber->setObjectName(QStringLiteral("cmbnumber"));
    cmbnumber->setGeometry(kNumber);
    // The combo's index is the group index passed to the catalogue and to lessonFile.
    cmbnumber->addItems(groupNames());
    cmbnumber->setMaxVisibleItems(12);

    lbml = new TIListBox(this);
    lbml->setObjectName(QStringLiteral("lbml"));
    lbml->setGeometry(kList);
    lbml->setGUIStyle(lcgLowered);
    lbml->setAutoItemHeight(false);
    lbml->setItemHeight(34);
    lbml->setColor(QColor(40, 40, 40));
    lbml->setFont(PixelFont(QStringLiteral("宋体"), 13));

    lbltitle = MakeLabel(this, QStringLiteral("lbltitle"), QRect(352, 56, 500, 30),
                         PixelFont(QStringLiteral("楷体_GB2312"), 19, true), QColor(255, 236, 150));

    pnlmain = new QWidget(this);
    pnlmain->setObjectName(QStringLiteral("pnlmain"));
    pnlmain->setGeometry(kPanel);
    pnlmain->setAutoFillBackground(true);
    QPalette black = pnlmain->palette();
    black.setColor(QPalette::Window, Qt::black);
    pnlmain->setPalette(black);

    // Covers the panel while a group loads. It is raised above each new player so it stays on top
    // until loadGroup hides it.
    pnlbegin = new QLabel(QStringLiteral("正在准备课件资源，请等待……"), pnlmain);
    pnlbegin->setObjectName(QStringLiteral("pnlbegin"));
    pnlbegin->setGeometry(pnlmain->rect());
    pnlbegin->setAlignment(Qt::AlignCenter);
    pnlbegin->setFont(PixelFont(QStringLiteral("黑体"), 29, true));
    pnlbegin->setStyleSheet(QStringLiteral("background: white; color: #233a66;"));

    imgfullScr =
        imageButton(QStringLiteral("imgfullScr"), -2, {340, 619}, QStringLiteral("全屏"), nullptr, {124, 44});
    imgstop =
        imageButton(QStringLiteral("imgstop"), -2, {501, 618}, QStringLiteral("上一个"), nullptr, {124, 44});
    imgplay =
        imageButton(QStringLiteral("imgplay"), -2, {660, 618}, QStringLiteral("下一个"), nullptr, {124, 44});
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {800, 0}, QStringLiteral("对应帮助"), nullptr, {26, 26});
    imgmini =
        imageButton(QStringLiteral("imgmini"), -2, {826, 0}, QStringLiteral("最小化"), nullptr, {26, 26});
    imgclose =
        imageButton(QStringLiteral("imgclose"), -2, {852, 0}, QStringLiteral("关闭"), nullptr, {26, 26});
    imgfh = imageButton(QStringLiteral("imgfh"), -2, {834, 625}, QStringLiteral("返回"), nullptr, {56, 44});

    btnpic = new QPushButton(QStringLiteral("退出全屏"), this);
    btnpic->setObjectName(QStringLiteral("btnpic"));
    btnclose = new QPushButton(QStringLiteral("关闭"), this);
    btnclose->setObjectName(QStringLiteral("btnclose"));
    for (QPushButton* b : {btnpic, btnclose}) {
        b->setAutoDefault(false); // Enter belongs to the lesson, not to these
        b->resize(90, 30);
        b->hide();
    }
    finishSkin();

    QString error;
    // A failed load only logs a warning; the window is still built, and editions missing from the
    // catalogue get no menu entries.
    if (!m_catalogue.load(&error))
        qWarning("courseware catalogue: %s", qPrintable(error));
    buildMenus();

    // Double-clicking the background enters full screen, like the button.
    connect(imgmain, &TImage::doubleClicked, this, [this] { imgfullScrClick(); });
    connect(cmbnumber, &QComboBox::activated, this, [this] { cmbnumberChange(); });
    connect(lbml, &TIListControl::OnItemClick, this, [this](int i) { lbmlItemClick(i); });
    connect(lbml, &TIListControl::OnClick, this, [this] { lbmlItemClick(lbml->itemIndex()); });
    connect(imgplay, &TImage::clicked, this, [this] { imgplayClick(); });
    connect(imgstop, &TImage::clicked, this, [this] { imgstopClick(); });
    connect(imgfullScr, &TImage::clicked, this, [this] { imgfullScrClick(); });
    connect(imgbz, &TImage::clicked, this, [this] { imgbzClick(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgfh, &TImage::clicked, this, [this] { close(); });
    connect(btnclose, &QPushButton::clicked, this, [this] { close(); });
    connect(btnpic, &QPushButton::clicked, this, [this] { btnpicClick(); });
}

Tfrmkjjx::~Tfrmkjjx() {
    watchRightClicks(false);
}

void Tfrmkjjx::buildMenus() {
    const QString style = QStringLiteral(
        "QMenu { background: #fffaf0; border: 1px solid #c9a96e; padding: 2px; font-family: '宋体';"
        " font-size: 13px; }"
        "QMenu::item { padding: 4px 18px 4px 24px; } QMenu::item:selected { background: #ffd98a;"
        " color: #5a2d00; }"
        "QMenu::item:disabled { color: #a0522d; font-weight: bold; }");
    // Each edition gets its own menu with one submenu per group and one action per entry. Each
    // action carries its group and entry index to menuPick.
    const struct {
        QMenu* menu;
        const char* name;
        const char* edition;
    } menus[] = {{&poprenjiao, "poprenjiao", "人教版"},
                 {&popsujiao, "popsujiao", "苏教版"},
                 {&popbeishida, "popbeishida", "北师大版"}};
    for (const auto& m : menus) {
        m.menu->setObjectName(QString::fromLatin1(m.name));
        m.menu->setStyleSheet(style);
        const CatalogueEdition* ed = m_catalogue.edition(QString::fromUtf8(m.edition));
        if (!ed)
            continue;
        for (int g = 0; g < ed->groups.size(); ++g) {
            // Submenu titles come from the 人教版 group names, as the combo's items do.
            QMenu* sub = m.menu->addMenu(groupNames().value(g));
            sub->setStyleSheet(style);
            const QList<CatalogueEntry>& entries = ed->groups[g].entries;
            for (int e = 0; e < entries.size(); ++e) {
                QAction* act = sub->addAction(entries[e].caption);
                // A heading names a unit; there is nothing to play.
                act->setEnabled(!entries[e].heading());
                connect(act, &QAction::triggered, this, [this, g, e] { menuPick(g, e); });
            }
        }
    }
}

QMenu* Tfrmkjjx::catalogueMenu() {
    // Follows the edition chosen in FormShow. Any code other than sj or bsd, or no edition, gives
    // the 人教版 menu.
    if (m_edition && m_edition->code == QStringLiteral("sj"))
        return &popsujiao;
    if (m_edition && m_edition->code == QStringLiteral("bsd"))
        return &popbeishida;
    return &poprenjiao;
}

void Tfrmkjjx::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    // Only a show asked for by the program reloads. A spontaneous show, such as one sent by the
    // window system on restoring, keeps the current lesson.
    if (!e->spontaneous())
        FormShow();
}

void Tfrmkjjx::FormShow() {
    watchRightClicks(true);
    m_edition = m_catalogue.edition(app.session.gEdition);
    if (!m_edition)
        m_edition = m_catalogue.edition(QStringLiteral("人教版"));
    // Every opening starts at 一年级上.
    cmbnumber->setCurrentIndex(0);
    pnlbegin->show();
    loadGroup();
}

void Tfrmkjjx::cmbnumberChange() {
    loadGroup();
}

QString Tfrmkjjx::entryCaption(int index) const {
    return lbml->Items().strings().value(index);
}

void Tfrmkjjx::loadGroup() {
    pnlbegin->raise();
    pnlbegin->show();
    pnlbegin->repaint();
    // currentIndex is -1 for an empty combo, so it is clamped to keep the group lookup valid.
    const int g = std::max(0, cmbnumber->currentIndex());
    QStringList captions;
    if (m_edition && g < m_edition->groups.size())
        for (const CatalogueEntry& e : m_edition->groups[g].entries)
            captions << e.caption;
    lbml->Items().assign(captions);
    // Entry 1 is the first after the opening heading.
    lbml->setItemIndex(std::min(1, int(captions.size()) - 1));
    openEntry(lbml->itemIndex());
    pnlbegin->hide();
}

void Tfrmkjjx::openEntry(int index) {
    // These checks come before the player is touched, so a heading or an out-of-range index leaves
    // the current lesson playing.
    if (!m_edition || index < 0 || index >= lbml->count())
        return;
    const QString caption = entryCaption(index);
    if (LessonCatalogue::isHeading(caption))
        return;
    lbltitle->setText(titlePrefix() + caption);
    // A new player for every lesson; the old one goes.
    if (player) {
        player->hide();
        // Hidden at once and deleted once control returns to the event loop.
        player->deleteLater();
    }
    player = new LessonPlayer(pnlmain, m_clock);
    player->setGeometry(pnlmain->rect());
    player->show();
    // Keeps the loading cover above the new player while loadGroup is still running.
    pnlbegin->raise();
    // The path joins the data folder with the name lessonFile gives for the edition code, the
    // group and the entry index.
    const QString file =
        app.path(QStringLiteral("DATA\\Lesson\\") +
                 LessonCatalogue::lessonFile(m_edition->code, cmbnumber->currentIndex(), index));
    if (!player->load(file))
        app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("没找到相应的学习课件！"),
                              QStringLiteral("没有找到本年级相应的典型课件学习内容！\r"
                                             "请确保您的安装文件没有丢失！您也可以重新安装软件解决此问题。"));
    // Focus goes to the player so that keys reach the lesson; the full-screen switches do the
    // same.
    player->setFocus();
}

void Tfrmkjjx::lbmlItemClick(int index) {
    openEntry(index);
}

void Tfrmkjjx::menuPick(int group, int entry) {
    // loadGroup fills the list and opens its default entry 1. The picked entry then replaces that
    // lesson.
    cmbnumber->setCurrentIndex(group);
    loadGroup();
    lbml->setItemIndex(entry);
    openEntry(entry);
}

void Tfrmkjjx::imgplayClick() {
    const int i = lbml->itemIndex();
    // Stops at the last row so the index never runs past the list.
    if (i >= lbml->count() - 1)
        return;
    lbml->setItemIndex(i + 1);
    openEntry(i + 1);
}

void Tfrmkjjx::imgstopClick() {
    const int i = lbml->itemIndex();
    // Stepping back onto a heading row moves the selection, but openEntry leaves the current
    // lesson playing.
    if (i <= 0)
        return;
    lbml->setItemIndex(i - 1);
    openEntry(i - 1);
}

void Tfrmkjjx::imgfullScrClick() {
    // Fills the screen the window is on, or the primary one when it has none. The combo and list
    // take a 190-pixel column on the left, the panel covers the rest, and the two push buttons sit
    // at the top right.
    const QRect screenRect = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    m_fullScreen = true;
    setFixedSize(screenRect.size());
    setGeometry(screenRect);
    // The rounded mask is dropped so the whole screen shows; btnpicClick sets it again.
    clearMask();
    const int w = screenRect.width(), h = screenRect.height();
    cmbnumber->setGeometry(0, 0, 190, kNumber.height());
    lbml->setGeometry(0, kNumber.height(), 190, h - kNumber.height());
    pnlmain->setGeometry(190, 0, w - 190, h);
    pnlmain->raise();
    pnlbegin->setGeometry(pnlmain->rect());
    // btnclose sits flush right and btnpic one pixel to its left. btnpic's width places both,
    // since both were resized to 90.
    btnclose->move(w - btnpic->width(), 0);
    btnpic->move(btnclose->x() - 1 - btnpic->width(), 0);
    for (QPushButton* b : {btnpic, btnclose}) {
        b->show();
        b->raise();
    }
    if (player) {
        player->setGeometry(pnlmain->rect());
        player->hide();
        player->show();
        player->setFocus();
    }
}

void Tfrmkjjx::btnpicClick() {
    if (app.session.gTrueColor)
        DoubleBuffered = true;
    m_fullScreen = false;
    lbml->show();
    cmbnumber->show();
    btnpic->hide();
    btnclose->hide();
    const QRect screenRect = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    setFixedSize(900, 675);
    // Centres the 900×675 window on its screen: on a 1920×1080 screen that is x 510, y 202.
    setGeometry(screenRect.left() + (screenRect.width() - 900) / 2,
                screenRect.top() + (screenRect.height() - 675) / 2, 900, 675);
    layoutWindowed();
    setRoundedRegion(QSize(35, 35));
    if (player) {
        player->hide();
        player->show();
        player->setFocus();
    }
}

void Tfrmkjjx::layoutWindowed() {
    lbml->setGeometry(kList);
    pnlmain->setGeometry(kPanel);
    pnlbegin->setGeometry(pnlmain->rect());
    if (player)
        player->setGeometry(pnlmain->rect());
    cmbnumber->setGeometry(kNumber.x(), kNumber.y(), 94, kNumber.height());
}

void Tfrmkjjx::imgbzClick() {
    if (!app.help().showPage(QStringLiteral("典型课件学习.htm")))
        app.help().showIndex();
}

void Tfrmkjjx::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Esc only leaves full screen; in the window it does nothing.
        const QRect screenRect = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
        // Full screen is recognised by the window being as wide as its screen, not by
        // m_fullScreen.
        if (width() == screenRect.width())
            btnpicClick();
        return;
    }
    SkinnedForm::keyPressEvent(e);
}

void Tfrmkjjx::closeEvent(QCloseEvent* e) {
    watchRightClicks(false);
    // The player unloads its lesson before the form closes.
    if (player)
        player->unload();
    SkinnedForm::closeEvent(e);
}

void Tfrmkjjx::hideEvent(QHideEvent* e) {
    // Minimised, the window still owns the right button; closed, it lets go.
    if (!isMinimized())
        watchRightClicks(false);
    SkinnedForm::hideEvent(e);
}

void Tfrmkjjx::watchRightClicks(bool on) {
    // The m_watching guard means the filter is installed once and removed once, whichever of
    // close, hide and the destructor comes first.
    if (on == m_watching)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Tfrmkjjx::eventFilter(QObject* watched, QEvent* event) {
    // While installed, the filter sees the events of every object in the application, not only
    // this window's.
    if (m_watching) {
        const QEvent::Type t = event->type();
        const bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
                           t == QEvent::MouseButtonDblClick;
        auto* me = mouse ? static_cast<QMouseEvent*>(event) : nullptr;
        // A ContextMenu event counts as a right click too, so child widgets' own context menus do
        // not appear while the filter is on.
        const bool right = (me && me->button() == Qt::RightButton) || t == QEvent::ContextMenu;
        // While a menu or a list is open, its own clicks are its business.
        if (right && !QApplication::activePopupWidget()) {
            // The menu opens on the press. The release, double click and context-menu events are
            // swallowed without further action.
            if (t == QEvent::MouseButtonPress)
                catalogueMenu()->popup(me->globalPosition().toPoint());
            return true;
        }
    }
    return SkinnedForm::eventFilter(watched, event);
}
