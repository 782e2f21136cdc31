#pragma once

#include "ListControlModel.h"
#include "uIScrollBar.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

// The program's list control: draws every item itself into an off-screen
// bitmap, keeps its own selection and hover, and scrolls with an embedded
// TIScrollBar. Its rules live in ListControlModel; this widget feeds it the
// mouse, wheel and keys and paints what it says.
class TIListControl : public QWidget {
    Q_OBJECT
public:
    using ItemDrawEvent =
        std::function<void(QPainter& canvas, int index, const QRect& r, TListItemStates state)>;

    // Without a timer source the control uses window timers.
    explicit TIListControl(QWidget* parent = nullptr, TimerSource* timers = nullptr);
    ~TIListControl() override;

    ListControlModel& model() { return *m_model; }
    const ListControlModel& model() const { return *m_model; }
    TIScrollBar* scrollBar() const { return m_bar; }

    int count() const { return m_model->count(); }
    int itemHeight() const { return m_model->itemHeight(); }
    // Throws std::invalid_argument("Can not Set ItemHeight < 1.") below 1.
    virtual void setItemHeight(int height);
    int topIndex() const { return m_model->topIndex(); }
    void setTopIndex(int index) { m_model->setTopIndex(index); }
    int itemIndex() const { return m_model->itemIndex(); }
    void setItemIndex(int index) { m_model->setItemIndex(index); }
    int activeItem() const { return m_model->activeItem(); }
    void setActiveItem(int index) { m_model->setActiveItem(index); }
    bool multiSelect() const { return m_model->multiSelect(); }
    void setMultiSelect(bool on) { m_model->setMultiSelect(on); }
    bool selected(int index) const { return m_model->isSelected(index); }
    void setSelected(int index, bool on) { m_model->setSelected(index, on); }
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    bool ownerDraw() const { return m_ownerDraw; }
    // Also switches the embedded bar to its owner-draw event.
    void setOwnerDraw(bool on);

    ItemDrawEvent OnItemDraw;
    // The embedded bar's OnDrawControl.
    void setOnDrawScrollBar(TIScrollBar::DrawEvent e) { m_bar->OnDrawControl = std::move(e); }

    // Where a point falls: an item index, or −1.
    virtual int ItemAtPos(int x, int y) const;

    // Item changes, as the string list reports them.
    virtual void ItemAdded();
    virtual void ItemDeleted(int index);
    virtual void ItemInserted(int index);
    virtual void ItemMoved(int fromIndex, int toIndex);
    virtual void ItemChanged(int index);
    virtual void ItemsCleared();
    virtual void ItemsReset(int count);

    // Renders the whole control, as it would appear, into a picture.
    QImage snapshot();

signals:
    void OnItemClick(int index);
    void OnItemDlbClick(int index);
    void OnClick(); // the current item was changed from the keyboard

protected:
    virtual void DrawItem(QPainter& canvas, int index, TListItemStates state, const QRect& r);
    virtual void ItemEnter(int index);
    virtual void ItemLeave(int index);
    virtual void ItemDown(int index);
    virtual void ItemUp(int index);
    virtual void AdjustItemsRect(QRect& r);
    virtual void ItemClick(int index);
    // The frame and anything else around the items.
    virtual void PaintFrame(QPainter& canvas);
    void relayout();

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    std::unique_ptr<TimerSource> m_ownTimers;
    std::unique_ptr<ListControlModel> m_model;
    TIScrollBar* m_bar = nullptr;
    QPixmap m_bitmap;
    QColor m_color = Qt::white;
    bool m_ownerDraw = false;
    int m_wheelRest = 0; // parts of a notch from fine-grained wheels
};

enum TListControlGUI { lcgLowered, lcgFlat, lcgIintaglio };

// The three looks: frame, items inset, item background and the bar's parts.
class TIGUIListControl : public TIListControl {
    Q_OBJECT
public:
    explicit TIGUIListControl(QWidget* parent = nullptr, TimerSource* timers = nullptr);

    TListControlGUI guiStyle() const { return m_style; }
    virtual void setGUIStyle(TListControlGUI style);

protected:
    void AdjustItemsRect(QRect& r) override;
    void PaintFrame(QPainter& canvas) override;
    // The item's background in the look.
    void DrawItemBackground(QPainter& canvas, TListItemStates state, const QRect& r);
    void DrawItem(QPainter& canvas, int index, TListItemStates state, const QRect& r) override;
    void DrawBarPart(QPainter& canvas, TDrawScrollBar part, const QRect& r, PartState state);

private:
    TListControlGUI m_style = lcgFlat;
};

class TIListBox;

// The Items of a TIListBox: a string list that reports every change to its box.
class TIListControlString {
public:
    explicit TIListControlString(TIListBox& owner) : m_owner(owner) {}

    int count() const { return int(m_strings.size()); }
    const QString& at(int index) const { return m_strings.at(index); }
    const QString& operator[](int index) const { return m_strings.at(index); }
    const QStringList& strings() const { return m_strings; }
    int indexOf(const QString& s) const { return int(m_strings.indexOf(s)); }

    int add(const QString& s);
    void insert(int index, const QString& s);
    void removeAt(int index);
    void move(int fromIndex, int toIndex);
    void set(int index, const QString& s);
    void clear();
    // Whole text, one item a line; the list goes back to its top.
    void setText(const QString& text);
    QString text() const;
    void assign(const QStringList& list);

private:
    TIListBox& m_owner;
    QStringList m_strings;
};

// The published list box with string items.
class TIListBox : public TIGUIListControl {
    Q_OBJECT
public:
    explicit TIListBox(QWidget* parent = nullptr, TimerSource* timers = nullptr);

    TIListControlString& Items() { return m_items; }
    const TIListControlString& Items() const { return m_items; }

    bool autoItemHeight() const { return m_autoItemHeight; }
    void setAutoItemHeight(bool on);
    void setGUIStyle(TListControlGUI style) override;

protected:
    void DrawItem(QPainter& canvas, int index, TListItemStates state, const QRect& r) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void applyAutoItemHeight();

    TIListControlString m_items;
    bool m_autoItemHeight = true;
};
