/*
 * Runs the 找规律 form, where a 5×8 grid of number labels shows five sequences and each row has one
 * cell covered by an answer box that showSheet moves onto the missing position. NewSheet is the
 * central reset: it reads the difficulty from the marker pictures and the range from the combo
 * box, restarts the progress timer and the game clock, and generates a sheet through PatternRules.
 * A sheet is marked either when Timer1 fills the progress bar or on hand-in (imgjd or any score
 * picture). mark gives 20 points per right row, picks the score pictures and sound from the total,
 * and locks the answers until the next NewSheet.
 */
#include "Uzgl.h"

#include "GameRules.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "shell/App.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace PatternRules;

namespace {
// Left edge of a 1-based grid column: column 1 is at x 112 and column 8 at x 637, 75 px apart,
// which is also the width of each cell and answer box.
int cellLeft(int col) { // 1-based
    return 75 * col + 37;
}
// Top edge of a 1-based grid row: row 1 is at y 164 and row 5 at y 432, 67 px apart.
int rowTop(int row) { // 1-based
    return 67 * row + 97;
}
QFont cellFont() {
    QFont f(QStringLiteral("黑体"));
    f.setPointSize(18);
    return f;
}
} // namespace

Tfrmzgl::Tfrmzgl(App& a) : GameForm(a, QStringLiteral("Tfrmzgl"), {20, 20}, QStringLiteral("找规律.htm")) {
    setFont(PixelFont("宋体", 12));
    buildChrome(QStringLiteral("imgfh"), {776, 628});

    // All forty labels are built up front; showSheet later decides how many each row shows and
    // blanks the hidden one.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 8; ++j) {
            auto* l =
                MakeLabel(this, QStringLiteral("lbl%1_%2").arg(i).arg(j),
                          QRect(cellLeft(j), rowTop(i), 75, 30), cellFont(), Qt::black, Qt::AlignCenter);
            cells[size_t(i - 1)][size_t(j - 1)] = l;
        }
    // One answer box per row, created after the labels so it stacks above them; it starts over
    // column 1 and is moved onto the hidden cell, and the installed event filter gives it
    // Return-to-next-row handling.
    for (int i = 1; i <= 5; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("txt%1").arg(i));
        e->setGeometry(cellLeft(1), rowTop(i), 75, 30);
        e->setMaxLength(AnswerLength);
        e->setFont(cellFont());
        e->setAlignment(Qt::AlignCenter);
        e->setCursor(a.cursors().cursor(3));
        e->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(64,98,232); background: rgb(172,166,239);"
                                        " border: 1px solid black; }"
                                        "QLineEdit:focus { background: rgb(208,208,208); }"));
        e->installEventFilter(this);
        answers[size_t(i - 1)] = e;
    }
    // The red mark column beside the grid, one label per row, 68 px apart, where mark writes √ or
    // the expected answer.
    static const int keyTops[] = {149, 217, 285, 353, 421};
    QFont keyFont = PixelFont("黑体", 29, true);
    for (int i = 0; i < 5; ++i)
        lblkey[size_t(i)] = MakeLabel(this, QStringLiteral("lblkey%1").arg(i + 1),
                                      QRect(753, keyTops[i], 75, 53), keyFont, Qt::red, Qt::AlignCenter);

    // Difficulty: the markers lie under transparent click areas.
    imgnda1 = picture(QStringLiteral("imgnda1"), QRect(118, 80, 76, 36));
    // imgndb1 starts hidden, which is what makes difficulty() report Simple before any click.
    imgndb1 = picture(QStringLiteral("imgndb1"), QRect(200, 80, 76, 36));
    imgndb1->hide();
    imgnda = picture(QStringLiteral("imgnda"), QRect(118, 80, 76, 36));
    imgndb = picture(QStringLiteral("imgndb"), QRect(200, 80, 76, 36));
    imgnda->setToolTip(QStringLiteral("简单"));
    imgndb->setToolTip(QStringLiteral("复杂"));
    for (TImage* t : {imgnda, imgndb})
        t->setCursor(a.cursors().cursor(1));

    CmbRange = new QComboBox(this);
    CmbRange->setObjectName(QStringLiteral("CmbRange"));
    CmbRange->setGeometry(384, 82, 112, 32);
    CmbRange->setFont(PixelFont("黑体", 18, true));
    // The item order matters: NewSheet casts the current index 0, 1 or 2 straight to
    // PatternRules::Range.
    CmbRange->addItems({QStringLiteral("0～20"), QStringLiteral("0～100"), QStringLiteral(" ＞100")});
    CmbRange->setCursor(a.cursors().cursor(1));
    CmbRange->setStyleSheet(comboArrowRule());

    imgts = imageButton(QStringLiteral("imgts"), -2, {752, 484}, QStringLiteral("显示提示"));
    imgnext = imageButton(QStringLiteral("imgnext"), -2, {752, 530}, QStringLiteral("换一张题卡"));
    imgjd = imageButton(QStringLiteral("imgjd"), -2, {752, 576}, QStringLiteral("交卷"));

    // The total reads "0", "20" … "100" from digit pictures; the caption below.
    struct Pic {
        const char* name;
        QRect r;
    };
    const Pic pics[] = {{"img01", {696, 75, 24, 36}}, {"img02", {720, 75, 24, 36}},
                        {"img1", {680, 75, 16, 36}},  {"img2", {696, 75, 24, 36}},
                        {"img4", {696, 75, 24, 36}},  {"img6", {696, 75, 24, 36}},
                        {"img8", {696, 75, 24, 36}},  {"imgdx", {668, 113, 88, 24}}};
    // Every score picture starts hidden and also hands the sheet in when clicked; mark shows the
    // ones whose names PatternRules::result lists for the total.
    for (const Pic& p : pics) {
        TImage* t = picture(QString::fromLatin1(p.name), p.r);
        t->hide();
        t->setToolTip(QStringLiteral("交卷"));
        connect(t, &TImage::clicked, this, [this] { imgjdClick(); });
        scorePictures << t;
    }

    // The progress bar is this picture's width, starting at 0 and grown one pixel per Timer1 tick.
    imgstate = picture(QStringLiteral("imgstate"), QRect(127, 608, 0, 32));
    lblper = MakeLabel(this, QStringLiteral("lblper"), QRect(612, 610, 58, 28), PixelFont("黑体", 18, true),
                       Qt::red, Qt::AlignCenter, QStringLiteral("0%"));
    lbltime = MakeLabel(this, QStringLiteral("lbltime"), QRect(666, 610, 104, 28),
                        PixelFont("黑体", 18, true), Qt::white, Qt::AlignCenter, QStringLiteral("00:00:00"));
    finishSkin();

    clock = new GameClock(lbltime, GameClock::Format::Long, this);
    // A first interval only; NewSheet replaces it for the chosen difficulty and range.
    Timer1.setInterval(progressInterval(Difficulty::Simple, Upto20));
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    connect(imgnda, &TImage::clicked, this, [this] { difficultyClick(Difficulty::Simple); });
    connect(imgndb, &TImage::clicked, this, [this] { difficultyClick(Difficulty::Complex); });
    connect(CmbRange, &QComboBox::activated, this, [this] { NewSheet(); });
    connect(imgnext, &TImage::clicked, this, [this] { NewSheet(); });
    connect(imgjd, &TImage::clicked, this, [this] { imgjdClick(); });
    connect(imgts, &TImage::clicked, this, [this] { imgtsClick(); });
}

// The selected marker's visibility is the only record of the difficulty, so difficultyClick must
// set it before calling NewSheet.
Difficulty Tfrmzgl::difficulty() const {
    return imgndb1->isHidden() ? Difficulty::Simple : Difficulty::Complex;
}

// Sum of the per-row points, 20 for each right row, so 0 … 100.
int Tfrmzgl::total() const {
    int t = 0;
    for (int s : m_scores)
        t += s;
    return t;
}

// Looks up a score picture by object name; returns nullptr when no picture has that name.
TImage* Tfrmzgl::scorePicture(const QString& name) const {
    for (TImage* t : scorePictures)
        if (t->objectName() == name)
            return t;
    return nullptr;
}

void Tfrmzgl::showEvent(QShowEvent* e) {
    GameForm::showEvent(e);
    // Only a non-spontaneous show, one caused by a call to show(), deals a new sheet; a show from
    // the window system, such as restoring a minimised window, keeps the current sheet.
    if (!e->spontaneous())
        FormShow();
}

// Both timers stop so no tick can mark a sheet after the form is closed.
void Tfrmzgl::closeEvent(QCloseEvent* e) {
    Timer1.stop();
    clock->stop();
    GameForm::closeEvent(e);
}

void Tfrmzgl::returnClick() {
    Timer1.stop();
    clock->stop();
    close();
}

void Tfrmzgl::FormShow() {
    NewSheet();
}

void Tfrmzgl::difficultyClick(Difficulty d) {
    imgnda1->setVisible(d == Difficulty::Simple);
    imgndb1->setVisible(d == Difficulty::Complex);
    NewSheet();
}

// Puts the board back before a sheet is drawn: on simple sheets columns 7 and 8 are hidden, labels
// return to their row tops, and each answer box is emptied and moved to the column it last
// covered, with the marks cleared.
void Tfrmzgl::resetBoard() {
    const bool complex = difficulty() == Difficulty::Complex;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 8; ++j) {
            QLabel* c = cells[size_t(i)][size_t(j)];
            c->setVisible(j < 6 || complex);
            c->move(c->x(), rowTop(i + 1));
        }
        QLineEdit* box = answers[size_t(i)];
        box->clear();
        box->move(cellLeft(m_lastHidden[size_t(i)]), rowTop(i + 1));
        lblkey[size_t(i)]->clear();
    }
}

void Tfrmzgl::showSheet() {
    for (int i = 0; i < 5; ++i) {
        const Row& row = m_sheet.rows[size_t(i)];
        // A row shows its first row.visible cells; the hidden position gets no text because the
        // answer box covers it.
        for (int j = 1; j <= 8; ++j) {
            QLabel* c = cells[size_t(i)][size_t(j - 1)];
            c->setVisible(j <= row.visible);
            c->setText(j == row.hidden ? QString() : QString::number(row.cell(j)));
        }
        m_lastHidden[size_t(i)] = row.hidden;
        answers[size_t(i)]->move(cellLeft(row.hidden), rowTop(i + 1));
        // raise keeps the box above the blank label it now covers.
        answers[size_t(i)]->raise();
    }
    answers[0]->setFocus();
}

void Tfrmzgl::NewSheet() {
    // Scores return to zero first; mark only sets right rows to 20, so a wrong row stays at 0.
    m_scores = {};
    const Difficulty d = difficulty();
    // qMax guards the -1 that QComboBox::currentIndex gives when nothing is selected.
    const Range range = Range(qMax(0, CmbRange->currentIndex()));
    Timer1.setInterval(progressInterval(d, range));
    resetBoard();
    m_sheet = generate(app.random(), d, range);
    showSheet();
    // The timer and clock are stopped and reset before restarting, so a sheet dealt mid-run begins
    // at 0% and 00:00:00.
    Timer1.stop();
    imgstate->resize(0, imgstate->height());
    lblper->setText(QStringLiteral("0%"));
    clock->stop();
    clock->reset();
    Timer1.start();
    clock->start();
    // Hiding the score pictures and unlocking the answers undoes what the previous mark did.
    for (TImage* t : std::as_const(scorePictures))
        t->hide();
    for (QLineEdit* e : answers)
        e->setReadOnly(false);
}

void Tfrmzgl::Timer1Timer() {
    // One pixel per tick; GameRules turns the width into the percent text and decides when the bar
    // is full, and at that point the sheet is marked just as on hand-in.
    imgstate->resize(imgstate->width() + 1, imgstate->height());
    lblper->setText(GameRules::percentText(imgstate->width(), PerTenth));
    if (GameRules::progressFull(imgstate->width(), PerTenth)) {
        Timer1.stop();
        clock->stop();
        clock->Tag = 0;
        mark();
    }
}

void Tfrmzgl::imgjdClick() {
    Timer1.stop();
    clock->stop();
    clock->Tag = 0;
    mark();
}

void Tfrmzgl::mark() {
    // A right answer gets √ and 20 points; a wrong or empty one shows the expected answer instead.
    // Points are assigned, not added, so marking twice, for example the bar filling and then a
    // score picture being clicked, leaves the total unchanged.
    for (int i = 0; i < 5; ++i) {
        const Row& row = m_sheet.rows[size_t(i)];
        if (isRight(answers[size_t(i)]->text(), row.answer)) {
            lblkey[size_t(i)]->setText(QStringLiteral("√"));
            m_scores[size_t(i)] = 20;
        } else {
            lblkey[size_t(i)]->setText(row.answer);
        }
    }
    // The total picks which score pictures show and which sound plays; the answers then become
    // read-only.
    const Result r = PatternRules::result(total());
    for (TImage* t : std::as_const(scorePictures))
        t->setVisible(r.pictures.contains(t->objectName()));
    app.playSound(r.sound);
    for (QLineEdit* e : answers)
        e->setReadOnly(true);
}

void Tfrmzgl::imgtsClick() {
    // Simple sheets show one fixed hint; complex ones list each row's own hint, one per line.
    if (difficulty() == Difficulty::Simple) {
        app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(SimpleHintTitle),
                              QString::fromUtf8(SimpleHintText));
        return;
    }
    QStringList lines;
    for (const Row& row : m_sheet.rows)
        lines << row.hint;
    app.dialogs().message(this, Dialogs::Icon::Information, QString::fromUtf8(HintTitle),
                          lines.join(QLatin1Char('\r')));
}

bool Tfrmzgl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Index of the watched box, or 5 when the event comes from some other widget.
        const int i = int(std::find(answers.begin(), answers.end(), watched) - answers.begin());
        if (i < 5 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Return or Enter moves focus to the next row's box, staying on the fifth, and selects
            // its text; the key is consumed.
            QLineEdit* next = answers[size_t(qMin(i + 1, 4))];
            next->setFocus();
            next->selectAll();
            return true;
        }
    }
    return GameForm::eventFilter(watched, event);
}
