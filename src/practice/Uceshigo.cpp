/*
 * Marks a finished paper and shows the result: a table of its questions with the key, the given
 * answer, the points and a right or wrong judgement, the score as digit pictures and counts of
 * right and wrong answers. The paper comes from `app.test` (question count, record numbers and
 * answers), and its questions are read from the bank dataset returned by `query()`. Marking runs
 * once, on the first show, and also stores the result in the user's records. Selecting a row shows
 * that question's text, its picture (enlarged on hover) and its key in one of three panels. The
 * menus then act on the selected question through `app.test.reviewrecno`, on the wrong questions
 * through `m_wrongRecords`, and on the stored result through `m_storedRow`.
 */
#include "Uceshigo.h"

#include "FavouriteBox.h"
#include "Marking.h"
#include "SectionTest.h"
#include "TestReport.h"
#include "Ustudychat.h"
#include "controls/ReportPreview.h"
#include "controls/TImage.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "shell/App.h"
#include "shell/KESCenter.h"
#include "shell/UDMMath.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Sizes the font in pixels so the text fits the fixed pixel rectangles every widget here is placed
// in.
QFont pixelFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The object-name selector limits the border and background to this frame, so the labels and
// radios placed inside it don't inherit them.
QFrame* makePanel(QWidget* parent, const QString& name, const QRect& r) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setGeometry(r);
    p->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: #fffdf2; border: 1px solid #c3d6ef; border-radius: 8px; }")
            .arg(name));
    return p;
}

// Rows judged wrong stand out in this colour (0x00BBGGRR).
const qint32 kWrongRow = 14593910;

} // namespace

// Every widget sits at an absolute position on a fixed 900×675 form.
Tfrmceshigo::Tfrmceshigo(App& a) : SkinnedForm(a, QStringLiteral("Tfrmceshigo"), {900, 675}, {35, 35}) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("测试评分"));
    setFont(pixelFont("宋体", 12));
    // Clears the comprehensive flag, so a caller marking a comprehensive paper must set it after
    // construction and before the first show, which is when `mark()` reads it.
    app.test.isunittest = false;

    // The background filters its mouse moves so that moving off the small picture hides the
    // enlarged one.
    Image1 = picture(QStringLiteral("Image1"), QRect(0, 0, 900, 675));
    Image1->setStretch(true);
    Image1->setMouseTracking(true);
    makeBackground(Image1);
    Image1->installEventFilter(this);

    lbltitle = MakeLabel(this, QStringLiteral("lbltitle"), QRect(28, 62, 440, 28),
                         pixelFont("宋体", 16, true), Qt::red);
    lbltime = MakeLabel(this, QStringLiteral("lbltime"), QRect(88, 92, 160, 22), pixelFont("宋体", 15, true),
                        QColor(0, 0, 128));
    lbltime->setText(QStringLiteral("(0:00:00)"));
    const QFont countFont = pixelFont("宋体", 16, true);
    lbltol = MakeLabel(this, QStringLiteral("lbltol"), QRect(82, 118, 44, 26), countFont, Qt::blue,
                       Qt::AlignCenter);
    lbltolright = MakeLabel(this, QStringLiteral("lbltolright"), QRect(212, 118, 44, 26), countFont, Qt::blue,
                            Qt::AlignCenter);
    lbltolwrong = MakeLabel(this, QStringLiteral("lbltolwrong"), QRect(342, 118, 44, 26), countFont, Qt::blue,
                            Qt::AlignCenter);

    // Score digits: hundreds, tens, units.
    img1 = picture(QStringLiteral("img1"), QRect(682, 62, 40, 80));
    // All score digits start hidden; `showScore` shows only the ones named by
    // `Marking::scorePictures`.
    img1->hide();
    // One picture per digit and position, named `img0<d>` and `img00<d>`; `showScore` finds them
    // by name, so these names must match the names that `scorePictures` returns.
    for (int d = 0; d <= 9; ++d) {
        TImage* tens = picture(QStringLiteral("img0%1").arg(d), QRect(722, 62, 56, 80));
        TImage* units = picture(QStringLiteral("img00%1").arg(d), QRect(778, 62, 56, 80));
        tens->hide();
        units->hide();
        img0x << tens;
        img00x << units;
    }
    imgzhshow = picture(QStringLiteral("imgzhshow"), QRect(478, 60, 110, 40));
    imgzhshow->hide();

    // Columns A–D stay hidden and hold each question's option texts, which `LVtestSelect` reads
    // back when a row is chosen.
    LVtest = new QTableWidget(0, ColumnCount, this);
    LVtest->setObjectName(QStringLiteral("LVtest"));
    LVtest->setGeometry(10, 152, 880, 248);
    LVtest->setHorizontalHeaderLabels({QStringLiteral("题号"), QStringLiteral("题目"),
                                       QStringLiteral("正确答案"), QStringLiteral("你的答案"),
                                       QStringLiteral("分数"), QStringLiteral("判断"), QStringLiteral("A"),
                                       QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // Widths for the first six columns; `mark()` later resizes the topic and points columns for
    // the paper's mode.
    const int widths[] = {60, 290, 90, 205, 68, 124};
    for (int c = 0; c < 6; ++c)
        LVtest->setColumnWidth(c, widths[c]);
    for (int c = ColA; c <= ColD; ++c)
        LVtest->setColumnHidden(c, true);
    LVtest->verticalHeader()->hide();
    LVtest->horizontalHeader()->setSectionsClickable(false);
    LVtest->horizontalHeader()->setHighlightSections(false);
    LVtest->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVtest->setSelectionMode(QAbstractItemView::SingleSelection);
    LVtest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVtest->setShowGrid(true);
    LVtest->setWordWrap(false);
    LVtest->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LVtest->setFont(pixelFont("宋体", 14));
    LVtest->setContextMenuPolicy(Qt::CustomContextMenu);
    LVtest->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; gridline-color: #c8d6ea; "
                       "selection-background-color: #ffd98a; selection-color: black; }"
                       "QHeaderView::section { background: #e8f1fc; border: 1px solid #c8d6ea; "
                       "padding: 3px; font-weight: bold; }"));
    // The first argument is the new current row, which is −1 when the table is emptied; that case
    // is skipped.
    connect(LVtest, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            LVtestSelect(row);
    });
    // The table's menu opens only while a row is selected, because its actions work on the
    // reviewed question.
    connect(LVtest, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!LVtest->selectedItems().isEmpty())
            poplist.popup(LVtest->viewport()->mapToGlobal(at));
    });

    // Clicks on the question text are filtered from its viewport so they can hide the enlarged
    // picture.
    TOPIC = new QPlainTextEdit(this);
    TOPIC->setObjectName(QStringLiteral("TOPIC"));
    TOPIC->setGeometry(14, 410, 506, 92);
    TOPIC->setReadOnly(true);
    TOPIC->setFont(pixelFont("宋体", 16, true));
    TOPIC->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fffdf2; border: 1px solid #c3d6ef; "
                                        "border-radius: 8px; padding: 2px; }"));
    TOPIC->viewport()->installEventFilter(this);

    // The small picture stays hidden until a selected question has a picture.
    dbimg = new TImage(this);
    dbimg->setObjectName(QStringLiteral("dbimg"));
    dbimg->setGeometry(530, 410, 158, 118);
    dbimg->setCenter(true);
    dbimg->setMouseTracking(true);
    dbimg->installEventFilter(this);
    dbimg->hide();

    // The three key panels share one rectangle; `showPanel` makes one of them visible at a time.
    pnlkeytxt = makePanel(this, QStringLiteral("pnlkeytxt"), QRect(14, 508, 510, 124));
    txtkey = MakeLabel(pnlkeytxt, QStringLiteral("txtkey"), QRect(16, 8, 480, 108),
                       pixelFont("宋体", 32, true), Qt::blue);
    txtkey->setWordWrap(true);
    pnlkeychoice = makePanel(this, QStringLiteral("pnlkeychoice"), QRect(14, 508, 510, 124));
    m_choices = new QButtonGroup(this);
    // Pointers to the member pointers let one loop create and name the four option rows.
    QLabel** letters[] = {&lba, &lbb, &lbc, &lbd};
    QRadioButton** radios[] = {&rba, &rbb, &rbc, &rbd};
    QLabel** items[] = {&lblitema, &lblitemb, &lblitemc, &lblitemd};
    for (int i = 0; i < 4; ++i) {
        // `c` runs from 'a' to 'd' and gives the object names, such as `lba`, `rba` and
        // `lblitema`.
        const QChar c(u'a' + i);
        *letters[i] = MakeLabel(pnlkeychoice, QStringLiteral("lb%1").arg(c), QRect(),
                                pixelFont("宋体", 15, true), Qt::black);
        (*letters[i])->setText(QString(QChar(u'A' + i)));
        *radios[i] = new QRadioButton(pnlkeychoice);
        (*radios[i])->setObjectName(QStringLiteral("rb%1").arg(c));
        (*radios[i])->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The ids 0–3 follow A–D, and the radios ignore the mouse, so they only display the key
        // and can't be changed by the user.
        m_choices->addButton(*radios[i], i);
        *items[i] = MakeLabel(pnlkeychoice, QStringLiteral("lblitem%1").arg(c), QRect(),
                              pixelFont("宋体", 15), Qt::black);
        (*items[i])->setWordWrap(true);
    }
    // The judgement panel shows a √ or × key with the same display-only radios.
    pnlpd = makePanel(this, QStringLiteral("pnlpd"), QRect(14, 508, 510, 124));
    m_judge = new QButtonGroup(this);
    rbright = new QRadioButton(QStringLiteral("√"), pnlpd);
    rbright->setObjectName(QStringLiteral("rbright"));
    rbright->setGeometry(90, 38, 120, 48);
    rbwrong = new QRadioButton(QStringLiteral("×"), pnlpd);
    rbwrong->setObjectName(QStringLiteral("rbwrong"));
    rbwrong->setGeometry(290, 38, 120, 48);
    for (QRadioButton* r : {rbright, rbwrong}) {
        r->setFont(pixelFont("黑体", 32, true));
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_judge->addButton(r);
    }
    // All three panels stay hidden until `LVtestSelect` picks one.
    for (QFrame* p : {pnlkeytxt, pnlkeychoice, pnlpd})
        p->hide();

    imgchart = imageButton(QStringLiteral("imgchart"), -2, {700, 478});
    imgprint = imageButton(QStringLiteral("imgprint"), -4, {796, 478});
    imgshow = imageButton(QStringLiteral("imgshow"), -2, {700, 526});
    imgclear = imageButton(QStringLiteral("imgclear"), -2, {796, 526});
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {700, 574}, QStringLiteral("对应帮助"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {796, 574}, QStringLiteral("关闭"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {828, 12}, QStringLiteral("最小化"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {862, 12}, QStringLiteral("返回"));
    imgprint->hide(); // the runner shows it

    // The enlarged picture; above everything, shown while the mouse is over dbimg.
    pnlbg = new QFrame(this);
    pnlbg->setObjectName(QStringLiteral("pnlbg"));
    pnlbg->setStyleSheet(QStringLiteral("QFrame#pnlbg { background: white; border: 1px solid #6f8fbf; }"));
    imgbg = new TImage(pnlbg);
    imgbg->setObjectName(QStringLiteral("imgbg"));
    imgbg->setCenter(true);
    // `imgbg` is sized to the picture and `pnlbg` leaves a 1‑pixel border around it; both are set
    // in `LVtestSelect`.
    pnlbg->hide();

    finishSkin();

    const QString menuStyle =
        QStringLiteral("QMenu { background: #fffaf0; border: 1px solid #c9a96e; padding: 2px; }"
                       "QMenu::item { padding: 5px 18px 5px 30px; } QMenu::item:selected { background: "
                       "#ffd98a; color: #5a2d00; }"
                       "QMenu::separator { height: 1px; background: #e0c89a; margin: 3px 6px 3px 28px; }");
    // `poplist` is the table's context menu; `PopupMenu1`, which opens from `imgshow`, offers only
    // the two favourite actions.
    poplist.addAction(QStringLiteral("收藏本题(&I)"), this, [this] { favOneClick(); });
    poplist.addAction(QStringLiteral("本题提示(&H)"), this, [this] { hintClick(); });
    poplist.addAction(QStringLiteral("收藏全部错题"), this, [this] { favAllClick(); });
    poplist.addSeparator();
    poplist.addAction(QStringLiteral("清空记录(&C)"), this, [this] { clearClick(); });
    PopupMenu1.addAction(QStringLiteral("收藏本题(&I)"), this, [this] { favOneClick(); });
    PopupMenu1.addAction(QStringLiteral("收藏全部错题"), this, [this] { favAllClick(); });
    poplist.setStyleSheet(menuStyle);
    PopupMenu1.setStyleSheet(menuStyle);

    connect(imgchart, &TImage::clicked, this, [this] { imgchartClick(); });
    connect(imgprint, &TImage::clicked, this, [this] { imgprintClick(); });
    connect(imgclear, &TImage::clicked, this, [this] { clearClick(); });
    // The menu opens at the mouse position, since it is not tied to a table cell.
    connect(imgshow, &TImage::clicked, this, [this] { PopupMenu1.popup(QCursor::pos()); });
    connect(imgbz, &TImage::clicked, this, [this] { helpClick(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    // Both the close and return buttons close the form; `closeEvent` then shows the centre window
    // again.
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(imgexit, &TImage::clicked, this, [this] { close(); });
}

Tfrmceshigo::~Tfrmceshigo() = default;

// The bank that the paper's record numbers point into; every lookup here moves this dataset's
// current record.
Dataset& Tfrmceshigo::query() {
    return app.DMMath->adoquetest;
}

void Tfrmceshigo::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

// `showEvent` also fires when the window is restored from minimised, so the flag keeps the marking
// and storing to a single run.
void Tfrmceshigo::FormShow() {
    if (m_marked)
        return;
    m_marked = true;
    mark();
}

// Resets the table and totals, reads the paper, rescales its points, marks it, fills the table,
// selects the first row, then plays a sound, shows the score and stores the result.
void Tfrmceshigo::mark() {
    TestState& t = app.test;
    Dataset& q = query();
    LVtest->setRowCount(0);
    m_right = 0;
    m_score = 0;
    m_wrongRecords.clear();
    // The bank may have been closed by earlier use, so it is opened again before any `moveTo`.
    if (!q.isOpen())
        q.reopen();

    // A comprehensive paper shows no points: that column is hidden, its width goes to the topic
    // column, and `imgzhshow` is shown.
    if (t.isunittest) {
        LVtest->setColumnWidth(ColPoints, 0);
        LVtest->setColumnHidden(ColPoints, true);
        LVtest->setColumnWidth(ColTopic, 385);
        imgzhshow->show();
    } else {
        LVtest->setColumnHidden(ColPoints, false);
        LVtest->setColumnWidth(ColPoints, 70);
        LVtest->setColumnWidth(ColTopic, 315);
    }

    // The points of this paper: a half paper of a section is re-scored to 100.
    struct Row {
        // The raw question text, kept with its line breaks for the question box.
        QString topic;
        // The texts of options A–D, left empty when the record isn't found.
        QStringList options;
    };
    QList<Row> rows;
    QList<Marking::PaperQuestion> paper;
    QList<int> bankPoints;
    // `k` counts from 1 while `paperanswers` and `paperrecno` count from 0; `value()` gives an
    // empty answer or record 0 if a list is shorter than `papercount`.
    for (int k = 1; k <= t.papercount; ++k) {
        Marking::PaperQuestion pq;
        Row row;
        pq.answer = t.paperanswers.value(k - 1);
        // When a record can't be found, its key, topic and options stay empty and its bank points
        // become 0.
        pq.found = q.moveTo(t.paperrecno.value(k - 1));
        if (pq.found) {
            pq.key = q.text(QStringLiteral("解答"));
            row.topic = q.text(QStringLiteral("题目"));
            for (int i = 0; i < 4; ++i)
                row.options << q.text(QStringLiteral("题目") + QChar(u'A' + i));
        }
        bankPoints << (pq.found ? int(q.integer(QStringLiteral("题目分数"))) : 0);
        paper << pq;
        rows << row;
    }
    // Rescaling is asked for only on a section paper whose `testnandu` is not "0"; a comprehensive
    // paper keeps the bank's points.
    const QList<int> points =
        SectionTest::paperPoints(bankPoints, !t.isunittest && t.testnandu != QLatin1String("0"));
    for (int i = 0; i < paper.size(); ++i)
        paper[i].points = points.value(i);
    // Gives each question's judgement plus the right count, the score and the list of wrong
    // questions used for storing.
    const Marking::MarkedPaper marked = Marking::markPaper(paper, t.isunittest);

    const QFont judgeFont = pixelFont("黑体", 17, true);
    for (int k = 1; k <= paper.size(); ++k) {
        const Marking::PaperQuestion& pq = paper[k - 1];
        const bool right = marked.right.value(k - 1);
        const int row = LVtest->rowCount();
        LVtest->insertRow(row);
        // Line breaks become spaces so the topic fits one row of a non-wrapping table; the
        // untouched text is stored in `UserRole` below for the question box.
        QString shownTopic = rows[k - 1].topic;
        shownTopic.replace(QLatin1String("\r\n"), QLatin1String(" "))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The cell order must follow the column indices and the header labels; the points cell is
        // blank on a comprehensive paper.
        const QStringList cells{QString::number(k),
                                shownTopic,
                                pq.key,
                                pq.answer,
                                t.isunittest ? QString() : QString::number(pq.points),
                                right ? QStringLiteral("√") : QStringLiteral("×"),
                                rows[k - 1].options.value(0),
                                rows[k - 1].options.value(1),
                                rows[k - 1].options.value(2),
                                rows[k - 1].options.value(3)};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == ColJudge || c == ColNumber || c == ColPoints)
                item->setTextAlignment(Qt::AlignCenter);
            if (c == ColJudge)
                item->setFont(judgeFont);
            // Every cell of a wrong row gets the colour, so the whole row stands out.
            if (!right)
                item->setBackground(BgrColor(kWrongRow));
            LVtest->setItem(row, c, item);
        }
        LVtest->item(row, ColTopic)->setData(Qt::UserRole, rows[k - 1].topic);
        // Only wrong questions that were found are collected, so the favourite actions never try
        // to edit a missing record.
        if (!right && pq.found)
            m_wrongRecords << t.paperrecno.value(k - 1);
    }
    m_right = marked.rightCount;
    m_score = marked.score;
    m_wrongList = marked.wrongList;

    // Blocking signals keeps `currentCellChanged` from calling `LVtestSelect`, which is then
    // called directly, so it runs exactly once.
    if (LVtest->rowCount() > 0) {
        {
            QSignalBlocker block(LVtest);
            LVtest->setCurrentCell(0, 0);
        }
        LVtestSelect(0);
    }
    // Points the review at the first question, or at record 0 when the paper is empty.
    t.reviewrecno = t.paperrecno.value(0);

    // The sound played depends on the band the score falls in.
    app.playSound(Marking::bandSound(m_score));
    showScore(m_score);

    // Store the result.
    const QString today = Marking::dateText(app.clock().today());
    Dataset& u = app.user.ADOQueself;
    bool stored = true;
    // A comprehensive result stores its title, wrong count, score and time; both stores write the
    // row they used to `m_storedRow` for `clearClick`.
    if (t.isunittest) {
        stored = Marking::storeUnit(u, lbltitle->text(), today, t.papercount - m_right, m_score,
                                    lbltime->text(), &m_storedRow);
    } else {
        const Marking::Store s = Marking::storeSection(
            u, {t.testbook, t.testchapter, t.testsection, today, m_score, lbltime->text(), m_wrongList},
            &m_storedRow);
        // Any store outcome other than `Failed` counts as stored.
        stored = s != Marking::Store::Failed;
    }
    // A failed store only warns the user; the counts and profile below are still updated.
    if (!stored)
        app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("库文件有错误！"),
                              QStringLiteral("用于保存测试成绩的库文件有错！\r该错误可能是库结构损坏所致!"));

    lbltol->setText(QString::number(t.papercount));
    lbltolwrong->setText(QString::number(t.papercount - m_right));
    lbltolright->setText(QString::number(m_right));

    // Only section results update the profile, keyed by the title label's tooltip.
    if (!t.isunittest)
        Marking::updateProfile(u, lbltitle->toolTip(), today, m_score);
}

// Hides every digit and then shows the named ones; names with no matching direct child are
// skipped.
void Tfrmceshigo::showScore(int score) {
    img1->hide();
    for (TImage* i : std::as_const(img0x))
        i->hide();
    for (TImage* i : std::as_const(img00x))
        i->hide();
    for (const QString& name : Marking::scorePictures(score))
        if (TImage* i = findChild<TImage*>(name, Qt::FindDirectChildrenOnly))
            i->show();
}

// Shows the given panel and hides the other two; passing any other frame hides all three.
void Tfrmceshigo::showPanel(QFrame* panel) {
    for (QFrame* p : {pnlkeytxt, pnlkeychoice, pnlpd})
        p->setVisible(p == panel);
}

// Shows the question of a table row in the review area and makes it the reviewed question.
void Tfrmceshigo::LVtestSelect(int row) {
    TestState& t = app.test;
    if (row < 0 || row >= LVtest->rowCount())
        return;
    pnlbg->hide();
    // The favourite and hint actions work on `reviewrecno`, so it follows the selection.
    t.reviewrecno = t.paperrecno.value(row);
    TOPIC->setPlainText(LVtest->item(row, ColTopic)->data(Qt::UserRole).toString());

    // Option texts come from the hidden A–D cells; `reviewLayout` decides how many are shown and
    // where they go.
    QStringList options;
    for (int i = 0; i < 4; ++i)
        options << SectionTest::optionText(LVtest->item(row, ColA + i)->text(), i);
    const SectionTest::OptionLayout l = SectionTest::reviewLayout(options);
    QLabel* letters[] = {lba, lbb, lbc, lbd};
    QRadioButton* radios[] = {rba, rbb, rbc, rbd};
    QLabel* items[] = {lblitema, lblitemb, lblitemc, lblitemd};
    for (int i = 0; i < 4; ++i) {
        items[i]->setText(options[i]);
        // Options past `l.count` are hidden, although their text was still set.
        const bool shown = i < l.count;
        letters[i]->setVisible(shown);
        radios[i]->setVisible(shown);
        items[i]->setVisible(shown);
        if (!shown)
            continue;
        letters[i]->setGeometry(l.places[i].letter);
        radios[i]->setGeometry(l.places[i].radio);
        items[i]->setGeometry(l.places[i].label);
        // Side-by-side options are centred in their cells; stacked ones are left-aligned.
        items[i]->setAlignment(l.sideBySide ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }

    Dataset& q = query();
    QPixmap pm;
    // An empty or undecodable blob leaves `pm` null, and the question is then shown without a
    // picture.
    if (q.moveTo(t.reviewrecno)) {
        const QByteArray blob = q.blob(QStringLiteral("题目用图"));
        if (!blob.isEmpty())
            pm.loadFromData(blob);
    }
    if (!pm.isNull()) {
        // The small picture keeps its proportions inside its frame.
        dbimg->setPicture(pm.scaled(dbimg->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        dbimg->show();
        imgbg->setPicture(pm);
        // The enlarged view is at least the small frame's 158×118 and is anchored at its
        // bottom-right corner, so it grows up and to the left: a 300×200 picture gives a 302×202
        // panel at (577, 267).
        const QSize s = pm.size().expandedTo(QSize(158, 118));
        imgbg->setGeometry(1, 1, s.width(), s.height());
        pnlbg->resize(s.width() + 2, s.height() + 2);
        pnlbg->move(879 - pnlbg->width(), 469 - pnlbg->height());
    } else {
        // Clearing the picture makes `hasPicture` false, so hovering over the frame can't show the
        // previous question's picture.
        dbimg->setPicture(QPixmap());
        dbimg->hide();
    }

    const QString key = LVtest->item(row, ColKey)->text();
    // Only a one-letter key from A to D is a choice; `indexOf("")` is 0, so the size check sends
    // an empty key to the text panel.
    const int choice = QStringLiteral("ABCD").indexOf(key);
    if (key.size() == 1 && choice >= 0) {
        showPanel(pnlkeychoice);
        radios[choice]->setChecked(true);
    } else if (key == QStringLiteral("√") || key == QStringLiteral("×")) {
        showPanel(pnlpd);
        (key == QStringLiteral("√") ? rbright : rbwrong)->setChecked(true);
    } else {
        showPanel(pnlkeytxt);
        txtkey->setText(key);
    }
}

// Marks one bank record as a favourite; it returns false if the bank can't open, the record is
// missing, or the edit or post fails.
bool Tfrmceshigo::setFavourite(int recno) {
    Dataset& q = query();
    if (!q.isOpen() && !q.reopen())
        return false;
    if (!q.moveTo(recno) || !q.edit())
        return false;
    q.setValue(QStringLiteral("收藏"), QStringLiteral("1"));
    // A failed post is cancelled so that the dataset leaves edit mode before any later `moveTo`.
    if (!q.post()) {
        q.cancel();
        return false;
    }
    return true;
}

void Tfrmceshigo::favOneClick() {
    const int recno = app.test.reviewrecno;
    // Record 0 means no question is being reviewed.
    if (recno <= 0)
        return;
    SectionTest::tellFavourite(app.dialogs(), this, setFavourite(recno));
}

// Asks first, then marks each wrong question and counts the ones that failed, reporting either
// that count or the total `n`.
void Tfrmceshigo::favAllClick() {
    if (m_wrongRecords.isEmpty()) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("收藏全部错题"),
                              QStringLiteral("本次测试没有做错的题目，真棒！\r没有需要收藏的错题。"));
        return;
    }
    const int n = int(m_wrongRecords.size());
    if (app.dialogs().message(
            this, Dialogs::Icon::Question, QStringLiteral("收藏全部错题？"),
            QStringLiteral("你真的要把本次做错的%1道题目全部收藏至本年级的收藏夹吗？").arg(n),
            Dialogs::Buttons::YesNo) == Dialogs::Result::No)
        return;
    int failed = 0;
    for (int recno : std::as_const(m_wrongRecords))
        if (!setFavourite(recno))
            ++failed;
    // `setFavourite` moved the bank, so it is put back on the reviewed question.
    if (app.test.reviewrecno > 0)
        query().moveTo(app.test.reviewrecno);
    if (failed > 0) {
        app.dialogs().message(
            this, Dialogs::Icon::Warning, QStringLiteral("收藏题目失败！"),
            QStringLiteral("有%1道错题没有能加入收藏夹！\r可能是题库文件被设为只读或者已经损坏。")
                .arg(failed));
        return;
    }
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("收藏题目成功！"),
                          QStringLiteral("本次做错的%1道题目已经全部加入本年级收藏夹！\r"
                                         "您可以通过【 学习园地 】中的〖收藏夹〗查看和管理您收藏的题目！")
                              .arg(n));
}

// Shows the reviewed question's note as its hint; an empty or blank note gives a fixed message.
void Tfrmceshigo::hintClick() {
    const int recno = app.test.reviewrecno;
    if (recno <= 0)
        return;
    Dataset& q = query();
    q.moveTo(recno);
    const QString hint = q.text(QStringLiteral("备注")).trimmed();
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("题目提示说明！"),
                          hint.isEmpty() ? QStringLiteral("本题没有相应的提示！") : hint);
}

// Proceeds only on Yes; closing the dialog counts as No.
void Tfrmceshigo::clearClick() {
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("清空记录？"),
                              QStringLiteral("本操作将清空您本次的成绩等相关信息，清空后将不再恢复！\r"
                                             "您真的要清空本次的学习信息吗？"),
                              Dialogs::Buttons::YesNo) != Dialogs::Result::Yes)
        return;
    // Only the result this marking stored; never an earlier one.
    const QString table = app.test.isunittest ? QStringLiteral("Unitceshi") : QStringLiteral("ceshi");
    // `m_storedRow` is 0 after a failed store or an earlier clear, so a second clear reports
    // failure instead of deleting another row.
    if (m_storedRow > 0 && Marking::deleteStored(app.user.ADOQueself, table, m_storedRow)) {
        m_storedRow = 0;
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("清除信息成功！"),
                              QStringLiteral("清除信息成功！\r您可以重新测试并可以将新测试的成绩保存。"));
        return;
    }
    app.dialogs().message(this, Dialogs::Icon::Warning, QStringLiteral("清空记录失败！"),
                          QStringLiteral("清空信息时出现错误，请进入成绩曲线查看详细的情况！"));
}

// The report covers only the paper's `papercount` records.
void Tfrmceshigo::imgprintClick() {
    const TestState& t = app.test;
    ReportPreview::show(app, this,
                        TestReport::questions(lbltitle->text(), query(), t.paperrecno.mid(0, t.papercount)));
    // Selecting the row again moves the bank back to the reviewed question and refreshes the
    // review area.
    const int row = LVtest->currentRow();
    if (row >= 0)
        LVtestSelect(row);
}

// A modal chart is placed at this form's position and deleted once it closes.
void Tfrmceshigo::imgchartClick() {
    auto* chart = new Tfrmstudychart(app, this);
    chart->setWindowFlag(Qt::WindowStaysOnTopHint);
    chart->place(pos());
    // A comprehensive paper is found among the comprehensive results.
    if (app.test.isunittest)
        chart->switchView(ScoreChart::View::Unit);
    chart->exec();
    delete chart;
}

// If the page can't be shown, the help index opens instead.
void Tfrmceshigo::helpClick() {
    if (!app.help().showPage(QStringLiteral("同步小节测试.htm")))
        app.help().showIndex();
}

// Entering or moving over the small picture shows the enlarged one; moving over the background or
// clicking the question text hides it. The event is always passed on.
bool Tfrmceshigo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dbimg && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        if (dbimg->hasPicture()) {
            pnlbg->show();
            pnlbg->raise();
        }
    } else if (watched == Image1 && event->type() == QEvent::MouseMove) {
        pnlbg->hide();
    } else if (watched == TOPIC->viewport() && event->type() == QEvent::MouseButtonPress) {
        pnlbg->hide();
    }
    return SkinnedForm::eventFilter(watched, event);
}

// Shows the centre window again if it exists; the form itself is deleted after closing, since it
// is marked delete-on-close.
void Tfrmceshigo::closeEvent(QCloseEvent* e) {
    SkinnedForm::closeEvent(e);
    if (app.forms.frmKESCenter)
        app.forms.frmKESCenter->show();
}
