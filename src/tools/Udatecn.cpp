/*
 * Builds the lunar-calendar window and keeps its three date lists in step. Each show resets the
 * lists to the clock's today and fills the day list for that year and month. Picking or typing a
 * year or month refills the day list and falls back to its first day. Every day change runs the
 * look-up that fills the lunar line. m_year remembers the year entry the day list was filled for,
 * so leaving the year box unchanged keeps the chosen day.
 */
#include "Udatecn.h"

#include "DatecnText.h"
#include "controls/Fonts.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "platform/Clock.h"
#include "shell/App.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// Editable lists never add typed text as an item, so findText on the typed text tells whether it
// is one of the entries. The typed length is capped at maxLength, which a fixed list ignores.
QComboBox* combo(QWidget* parent, const QString& name, const QRect& geometry, bool editable, int maxLength) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->setEditable(editable);
    c->setMaxVisibleItems(12);
    if (editable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // No inline completion: it would fill in a whole year after one digit.
        c->setCompleter(nullptr);
        c->lineEdit()->setMaxLength(maxLength);
    }
    return c;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

} // namespace

// Lays out the fixed-size skinned form, then wires the user signals. activated and textEdited come
// only from the user, so the setCurrentIndex and setEditText calls inside the handlers do not call
// back into them.
Tfrmdatecn::Tfrmdatecn(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmdatecn"), {650, 450}, {28, 28}, parent) {
    setWindowTitle(QStringLiteral("农历查询"));
    setFont(PixelFont(QStringLiteral("宋体"), 14, false));
    setStyleSheet(
        QStringLiteral(
            "QComboBox { background: #fffdf5; border: 1px solid #8fb8e0; border-radius: 4px; padding: 0 2px "
            "0 4px;"
            " font-family: 'Tahoma'; font-size: 14px; color: #233a66; }"
            "QComboBox::drop-down { width: 16px; border: none; }"
            "QComboBox QAbstractItemView { background: #fffdf5; selection-background-color: #ffd98a;"
            " selection-color: #5a2d00; }"
            "QLabel { background: transparent; }") +
        comboArrowRule());

    img1 = picture(QStringLiteral("img1"), QRect(0, 0, 650, 450));
    makeBackground(img1);
    imgclose =
        imageButton(QStringLiteral("imgclose"), -2, {596, 0}, QStringLiteral("关闭"), nullptr, {38, 23});

    lbltaday = label(this, QStringLiteral("lbltaday"), {}, {100, 59, 442, 26});
    lbltaday->setFont(PixelFont(QStringLiteral("宋体"), 14, true));
    lbltaday->setAlignment(Qt::AlignCenter);
    lbltaday->setStyleSheet(QStringLiteral("color: #ffffff;"));

    // The left festival panel and the right heading share these three text styles; lblday1 below
    // gets its own smaller set.
    auto styles = [](StyledText* t) {
        t->setStyle(QStringLiteral("Title1"),
                    StyledText::makeStyle(QStringLiteral("黑体"), 19, QColor(150, 20, 20), true,
                                          QColor(150, 20, 20, 60)));
        StyledText::Style line = StyledText::makeStyle(QStringLiteral("黑体"), 14, QColor(20, 40, 120));
        line.wrap = false;
        t->setStyle(QStringLiteral("textline"), line);
        t->setStyle(QStringLiteral("Text1"),
                    StyledText::makeStyle(QStringLiteral("楷体_GB2312"), 16, QColor(20, 60, 200), true,
                                          QColor(0, 0, 0, 50)));
        t->setLineSpacing(2);
    };
    AAText2 = new StyledText(this);
    AAText2->setObjectName(QStringLiteral("AAText2"));
    AAText2->setGeometry(35, 103, 266, 311);
    styles(AAText2);
    AAText2->setText(DatecnText::festivalList());

    AAText1 = new StyledText(this);
    AAText1->setObjectName(QStringLiteral("AAText1"));
    AAText1->setGeometry(352, 103, 249, 130);
    styles(AAText1);
    AAText1->setText(DatecnText::lookupHeading());

    // The year box takes at most four typed characters and the day box two. The month list holds 1
    // … 12, so its index is the month minus one.
    Dyear = combo(this, QStringLiteral("Dyear"), {360, 173, 70, 24}, true, 4);
    Dyear->addItems(DatecnText::yearEntries());
    Dmonth = combo(this, QStringLiteral("Dmonth"), {456, 173, 50, 24}, false, 0);
    for (int m = 1; m <= 12; ++m)
        Dmonth->addItem(QString::number(m));
    Ddate = combo(this, QStringLiteral("Ddate"), {532, 173, 50, 24}, true, 2);
    const QFont kai = PixelFont(QStringLiteral("楷体_GB2312"), 16, true);
    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("年"), {434, 174, 20, 22});
    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("月"), {509, 174, 20, 22});
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("日"), {585, 174, 20, 22});
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->setFont(kai);
        l->setStyleSheet(QStringLiteral("color: #1432c8;"));
    }

    lblcnyear = label(this, QStringLiteral("lblcnyear"), {}, {349, 228, 260, 27});
    lblcnyear->setFont(PixelFont(QStringLiteral("宋体"), 14, true));
    lblcnyear->setAlignment(Qt::AlignCenter);
    lblcnyear->setStyleSheet(QStringLiteral("color: #800000;"));

    lblday1 = new StyledText(this);
    lblday1->setObjectName(QStringLiteral("lblday1"));
    lblday1->setGeometry(347, 256, 266, 166);
    lblday1->setStyle(QStringLiteral("Title1"),
                      StyledText::makeStyle(QStringLiteral("黑体"), 14, QColor(0, 0, 128)));
    StyledText::Style line =
        StyledText::makeStyle(QStringLiteral("宋体"), 14, QColor(0, 0, 128), false, {}, false);
    line.wrap = false;
    lblday1->setStyle(QStringLiteral("textline"), line);
    lblday1->setStyle(QStringLiteral("Text1"),
                      StyledText::makeStyle(QStringLiteral("楷体_GB2312"), 15, QColor(0, 90, 70)));
    lblday1->setLineSpacing(1);

    finishSkin();

    connect(imgclose, &TImage::clicked, this, [this] { imgcloseClick(); });
    connect(Dyear, &QComboBox::activated, this, [this] { DyearChange(); });
    // Typing runs the change only once the text equals an entry exactly. Typing 1, 9, 9, 0 does
    // nothing until the full 1990 matches an entry.
    connect(Dyear->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (Dyear->findText(t, Qt::MatchExactly) >= 0)
            DyearChange();
    });
    // Enter or leaving the box repairs a text that is not an entry, through DyearExit.
    connect(Dyear->lineEdit(), &QLineEdit::editingFinished, this, [this] { DyearExit(); });
    connect(Dmonth, &QComboBox::activated, this, [this] { DmonthChange(); });
    connect(Ddate, &QComboBox::activated, this, [this] { DdateChange(); });
    connect(Ddate->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (Ddate->findText(t, Qt::MatchExactly) >= 0)
            DdateChange();
    });
    connect(Ddate->lineEdit(), &QLineEdit::editingFinished, this, [this] { DdateExit(); });
}

// FormShow runs after the base class on every show, so reopening the window returns the lists to
// today.
void Tfrmdatecn::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

void Tfrmdatecn::FormShow() {
    const QDate today = app.clock().today();
    // A clock year outside the list falls back to the first entry. The day list below is then
    // filled for the year actually shown, not for today's.
    const int y = Dyear->findText(QString::number(today.year()), Qt::MatchExactly);
    Dyear->setCurrentIndex(y >= 0 ? y : 0);
    // Recording the year here keeps DyearExit from treating the first leave of the box as a
    // change.
    m_year = Dyear->currentIndex();
    Dmonth->setCurrentIndex(today.month() - 1);
    Ddate->clear();
    Ddate->addItems(DatecnText::dayEntries(Dyear->currentText().toInt(), today.month()));
    // A day missing from the list falls back to its first entry, index 0.
    Ddate->setCurrentIndex(qMax(0, Ddate->findText(QString::number(today.day()), Qt::MatchExactly)));
    lookup();
    lblday1->setText(DatecnText::notableDays(today.month()));
    lbltaday->setText(DatecnText::todayLine(today));
}

// The day list is rebuilt for the new year through DmonthChange, which also resets the day to the
// first entry.
void Tfrmdatecn::applyYear(int index) {
    Dyear->setCurrentIndex(index);
    Dyear->setEditText(Dyear->itemText(index)); // also when the index was already current
    m_year = index;
    DmonthChange();
}

void Tfrmdatecn::DyearChange() {
    // Only an exact match counts; any other text selects entry 0.
    const int i = Dyear->findText(Dyear->currentText(), Qt::MatchExactly);
    applyYear(i >= 0 ? i : 0);
}

void Tfrmdatecn::DyearExit() {
    // Leaving the box on the same entry does nothing, so the chosen day survives. Only a non-entry
    // or a different entry refills the day list and resets the day.
    const int i = Dyear->findText(Dyear->currentText(), Qt::MatchExactly);
    if (i < 0)
        applyYear(0);
    else if (i != m_year)
        applyYear(i);
}

// Any month or year change clears the day list and fills it for the shown year and month. It then
// selects the first entry, which also runs the look-up.
void Tfrmdatecn::DmonthChange() {
    Ddate->clear();
    Ddate->addItems(DatecnText::dayEntries(Dyear->currentText().toInt(), Dmonth->currentText().toInt()));
    lblday1->setText(DatecnText::notableDays(Dmonth->currentText().toInt()));
    selectDay(0);
}

// As in applyYear, the edit text is set explicitly, so partial typing is replaced by the entry's
// text before the look-up.
void Tfrmdatecn::selectDay(int index) {
    Ddate->setCurrentIndex(index);
    Ddate->setEditText(Ddate->itemText(index));
    lookup();
}

void Tfrmdatecn::DdateChange() {
    const int i = Ddate->findText(Ddate->currentText(), Qt::MatchExactly);
    selectDay(i >= 0 ? i : 0);
}

// A day that already matches an entry needs nothing here, since typing it ran DdateChange through
// textEdited.
void Tfrmdatecn::DdateExit() {
    if (Ddate->findText(Ddate->currentText(), Qt::MatchExactly) < 0)
        selectDay(0);
}

void Tfrmdatecn::imgcloseClick() {
    close();
}

// Reads the texts the three lists show, so it must run after they are set.
void Tfrmdatecn::lookup() {
    lblcnyear->setText(DatecnText::lookup(Dyear->currentText(), Dmonth->currentText(), Ddate->currentText()));
}
