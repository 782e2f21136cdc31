#pragma once

#include "LessonCatalogue.h"
#include "LessonPlayer.h"
#include "controls/SkinnedForm.h"

#include <QMenu>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class TIListBox;

// 典型课件学习: pick a grade and semester, then a lesson from the list grouped by
// unit; it plays in the panel on the right and can be enlarged to the whole
// screen. While the window is open a right click anywhere in the program shows
// the whole catalogue of the edition as a menu.
class Tfrmkjjx : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmkjjx(App& app, QWidget* parent = nullptr);
    ~Tfrmkjjx() override;

    TImage* imgmain;
    QComboBox* cmbnumber;
    TIListBox* lbml;
    QLabel* lbltitle;
    QWidget* pnlmain;
    QLabel* pnlbegin;
    TImage* imgfullScr;
    TImage* imgstop;
    TImage* imgplay;
    TImage* imgbz;
    TImage* imgmini;
    TImage* imgclose;
    TImage* imgfh;
    QPushButton* btnpic;
    QPushButton* btnclose;
    QMenu poprenjiao;
    QMenu popsujiao;
    QMenu popbeishida;
    QPointer<LessonPlayer> player; // the one movie player; opening an entry replaces it

    // What every title starts with, before the lesson's caption.
    static QString titlePrefix() { return QStringLiteral("正在学习："); }
    // The catalogue menu of the edition in use.
    QMenu* catalogueMenu();
    const CatalogueEdition* edition() const { return m_edition; }

    void FormShow();
    void cmbnumberChange();
    // Fills the list with the chosen group and opens its first entry.
    void loadGroup();
    // Plays entry `index` of the group shown; a heading plays nothing.
    void openEntry(int index);
    void lbmlItemClick(int index);
    // A lesson chosen in the catalogue menu: group `group`, entry `entry`.
    void menuPick(int group, int entry);
    void imgplayClick();
    void imgstopClick();
    void imgfullScrClick();
    void btnpicClick();
    void imgbzClick();
    bool fullScreen() const { return m_fullScreen; }

    // The clock of the players this window makes (tests drive their own).
    void setPlayerClock(LessonPlayer::Clock clock) { m_clock = std::move(clock); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void watchRightClicks(bool on);
    void layoutWindowed();
    QString entryCaption(int index) const;

    LessonCatalogue m_catalogue;
    const CatalogueEdition* m_edition = nullptr;
    LessonPlayer::Clock m_clock;
    bool m_watching = false;
    bool m_fullScreen = false;
};
