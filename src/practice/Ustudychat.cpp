/*
 * A modal window that plots the user's stored test scores as a red line with blue square marks,
 * one point per record, and shows the details of one chosen record in labels below the chart.
 * ChooseTest reopens the shared dataset app.user.ADOQueself for the current view (section or unit)
 * and the cmbtest choice. It then fills the chart and cmbsection with 1-based entry numbers and
 * shows entry 1. showDetails moves that same dataset to the chosen record, so it depends on
 * ChooseTest having opened it. switchView changes the button look, the captions and which rows are
 * visible, then reloads; imgtsClick deletes the shown records after the user confirms.
 */
#include "Ustudychat.h"

#include "FlatControls.h"
#include "controls/TImage.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "shell/App.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>

namespace {

// Uses a pixel size rather than a point size, so the text keeps the same height in pixels as the
// fixed pixel geometry of the skin.
QFont pixelFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

} // namespace

Tfrmstudychart::Tfrmstudychart(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmstudychart"), {900, 675}, {35, 35}, parent) {
    setWindowTitle(QStringLiteral("成绩曲线"));
    setModal(true);
    setFont(pixelFont("宋体", 12));

    Image1 = picture(QStringLiteral("Image1"), QRect(0, 0, 900, 675));
    makeBackground(Image1);

    imgtbcs = imageButton(QStringLiteral("imgtbcs"), -5, {28, 62});
    imgzhcs = imageButton(QStringLiteral("imgzhcs"), -5, {214, 62});

    const QFont captionFont = pixelFont("宋体", 14, true);
    const QColor ink(60, 50, 70);
    Label4 = MakeLabel(this, QStringLiteral("Label4"), QRect(512, 70, 96, 26), captionFont, ink);
    Label4->setText(QStringLiteral("查看内容："));
    cmbtest = new FlatComboBox(this);
    cmbtest->setObjectName(QStringLiteral("cmbtest"));
    cmbtest->setGeometry(608, 70, 200, 26);
    cmbtest->setFont(pixelFont("宋体", 14));
    // The row index chosen here is what ChooseTest passes to ScoreChart::about and
    // ScoreChart::open.
    cmbtest->addItems(ScoreChart::choices());

    lblabout = MakeLabel(this, QStringLiteral("lblabout"), QRect(32, 114, 620, 26),
                         pixelFont("宋体", 16, true), QColor(128, 0, 0));

    // The chart: scores 0 … 100 over the results 1 … 10.
    auto* chart = new QChart();
    chart->legend()->hide();
    chart->setTitle(QString());
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(12);
    chart->setMargins(QMargins(8, 8, 16, 8));
    m_line = new QLineSeries();
    m_line->setPen(QPen(Qt::red, 2));
    m_marks = new QScatterSeries();
    m_marks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_marks->setMarkerSize(6);
    m_marks->setColor(Qt::blue);
    m_marks->setBorderColor(Qt::blue);
    chart->addSeries(m_line);
    chart->addSeries(m_marks);
    auto* bottom = new QCategoryAxis();
    // The x axis is fixed to 1 … 10 with a label on each integer, and nothing in this file changes
    // it. The x values are the record numbers that ChooseTest appends.
    bottom->setRange(1, 10);
    bottom->setStartValue(1);
    for (int i = 1; i <= 10; ++i)
        bottom->append(QString::number(i), i);
    bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom->setLabelsFont(pixelFont("宋体", 16, true));
    bottom->setGridLinePen(QPen(QColor(0, 128, 0), 1, Qt::DotLine));
    auto* left = new QCategoryAxis();
    left->setRange(0, 100);
    left->setStartValue(0);
    // Six labels on the y axis: 0, 20, 40, 60, 80 and 100.
    for (int v = 0; v <= 100; v += 20)
        left->append(QString::number(v), v);
    left->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    left->setLabelsFont(pixelFont("宋体", 16, true));
    left->setLabelsColor(QColor(0, 0, 128));
    left->setGridLinePen(QPen(QColor(190, 205, 225), 1, Qt::DotLine));
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    // Both series attach to the same two axes, so a line vertex and its square mark land on the
    // same pixel for each (k, score) pair.
    for (QXYSeries* s : {static_cast<QXYSeries*>(m_line), static_cast<QXYSeries*>(m_marks)}) {
        s->attachAxis(bottom);
        s->attachAxis(left);
    }
    chtstudy = new QChartView(chart, this);
    chtstudy->setObjectName(QStringLiteral("chtstudy"));
    chtstudy->setGeometry(20, 142, 860, 318);
    chtstudy->setRenderHint(QPainter::Antialiasing);
    // A transparent view and no border let the skin background drawn by Image1 show through around
    // the chart.
    chtstudy->setStyleSheet(QStringLiteral("background: transparent; border: none;"));

    // The details of one result.
    auto caption = [&](const char* name, int x, int y) {
        // Caption labels share one 96×26 box, the bold 14-pixel font and navy ink; the names are
        // Latin-1 object names used by the skin.
        return MakeLabel(this, QString::fromLatin1(name), QRect(x, y, 96, 26), captionFont,
                         QColor(0, 0, 128));
    };
    auto value = [&](const char* name, int x, int y, int w = 170, int h = 26) {
        // Value labels default to 170×26. lblchapter gets 178 pixels of width, and lblwrong gets a
        // 180×90 block so it can hold several lines.
        return MakeLabel(this, QString::fromLatin1(name), QRect(x, y, w, h), pixelFont("宋体", 15, true),
                         ink);
    };
    Label1 = caption("Label1", 40, 484);
    lblbook = value("lblbook", 136, 484);
    Label2 = caption("Label2", 40, 516);
    lblchapter = value("lblchapter", 136, 516, 178);
    Label5 = caption("Label5", 40, 548);
    lblsection = value("lblsection", 136, 548);
    Label6 = caption("Label6", 318, 484);
    lbldate = value("lbldate", 414, 484);
    Label3 = caption("Label3", 318, 516);
    lbltime = value("lbltime", 414, 516);
    Label8 = caption("Label8", 318, 548);
    lblscore = value("lblscore", 414, 548);
    Label11 = caption("Label11", 592, 484);
    lblwrong = value("lblwrong", 690, 486, 180, 90);
    lblwrong->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7 = caption("Label7", 40, 584);
    Label7->setText(QStringLiteral("第几次："));
    cmbsection = new FlatComboBox(this);
    cmbsection->setObjectName(QStringLiteral("cmbsection"));
    cmbsection->setGeometry(136, 584, 110, 26);
    cmbsection->setFont(pixelFont("宋体", 14));

    imgts = imageButton(QStringLiteral("imgts"), -2, {556, 624});
    imgbz = imageButton(QStringLiteral("imgbz"), -2, {666, 624}, QStringLiteral("对应帮助"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {776, 624}, QStringLiteral("关闭"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {828, 12}, QStringLiteral("最小化"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {862, 12}, QStringLiteral("返回"));
    finishSkin();

    // QComboBox::activated fires only on a user choice, not on setCurrentIndex. The programmatic
    // selections in ChooseTest therefore do not re-enter these handlers.
    connect(cmbtest, &QComboBox::activated, this, [this] { ChooseTest(); });
    connect(cmbsection, &QComboBox::activated, this, [this] { cmbsectionChange(); });
    connect(imgts, &TImage::clicked, this, [this] { imgtsClick(); });
    connect(imgbz, &TImage::clicked, this, [this] { helpClick(); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgclose, &TImage::clicked, this, [this] { reject(); });
    connect(imgexit, &TImage::clicked, this, [this] { reject(); });

    cmbtest->setCurrentIndex(0);
    // The section view is selected when the window opens.
    if (TImage* s = sibling(imgtbcs, 2))
        s->show();
    // ScoreChart::captions must return at least seven strings; they are paired in order with the
    // seven caption labels below.
    const QStringList c = ScoreChart::captions(m_view);
    QLabel* labels[] = {Label1, Label2, Label5, Label6, Label3, Label8, Label11};
    for (int i = 0; i < 7; ++i)
        labels[i]->setText(c[i]);
}

Tfrmstudychart::~Tfrmstudychart() = default;

void Tfrmstudychart::showEvent(QShowEvent* e) {
    // The base runs first, then the data is reloaded on every show, so results saved while the
    // window was hidden appear.
    SkinnedForm::showEvent(e);
    FormShow();
}

void Tfrmstudychart::FormShow() {
    ChooseTest();
}

QList<QPointF> Tfrmstudychart::points() const {
    // Only the line's points are returned; m_marks always receives the same points in the same
    // order.
    return m_line->points();
}

void Tfrmstudychart::clearDetails() {
    // Only the value labels are cleared; the captions and the cmbsection entries stay.
    for (QLabel* l : {lblbook, lblchapter, lblsection, lblscore, lblwrong, lbldate, lbltime})
        l->clear();
}

void Tfrmstudychart::ChooseTest() {
    // The series are emptied first, so a failed open leaves an empty chart rather than the
    // previous choice's points.
    m_line->clear();
    m_marks->clear();
    Dataset& q = app.user.ADOQueself;
    // The dataset is shared through app.user and is closed before ScoreChart::open reuses it for
    // the new query.
    q.close();
    // currentIndex is -1 when cmbtest has no selection; clamping to 0 falls back to the first
    // choice.
    const int choice = qMax(0, cmbtest->currentIndex());
    lblabout->setText(ScoreChart::about(choice));
    cmbsection->clear();
    if (!ScoreChart::open(q, m_view, choice)) {
        clearDetails();
        return;
    }
    const QString column = ScoreChart::scoreColumn(m_view);
    // Records are 1-based, and k serves both as the x value and as the entry number. Example:
    // three records scoring 80, 65 and 90 give points (1,80), (2,65), (3,90) and entries "1", "2",
    // "3".
    for (int k = 1; k <= q.recordCount(); ++k) {
        q.moveTo(k);
        const qreal score = qreal(q.integer(column));
        m_line->append(k, score);
        m_marks->append(k, score);
        cmbsection->addItem(QString::number(k));
    }
    // setCurrentIndex does not emit activated, so entry 1 is shown by calling showDetails
    // directly.
    if (cmbsection->count() > 0) {
        cmbsection->setCurrentIndex(0);
        showDetails(1);
    } else {
        clearDetails();
    }
}

void Tfrmstudychart::cmbsectionChange() {
    // Combo index 0 maps to entry 1. An index of -1 (empty list) maps to entry 0, which
    // showDetails rejects and answers by clearing the labels.
    showDetails(cmbsection->currentIndex() + 1);
}

void Tfrmstudychart::showDetails(int entry) {
    Dataset& q = app.user.ADOQueself;
    ScoreChart::Details d;
    // The range is checked before moveTo, and any failing step clears every value label, so values
    // from an earlier entry never stay next to a new one.
    if (entry < 1 || q.recordCount() < entry || !q.moveTo(entry) || !ScoreChart::details(m_view, q, &d)) {
        clearDetails();
        return;
    }
    lblbook->setText(d.book);
    // A unit paper's name can be longer than the label: shortened, whole in its hint.
    const QString chapter =
        lblchapter->fontMetrics().elidedText(d.chapter, Qt::ElideRight, lblchapter->width());
    lblchapter->setText(chapter);
    // The tooltip is set only when elision changed the text; a chapter name that fits gets an
    // empty hint.
    lblchapter->setToolTip(chapter == d.chapter ? QString() : d.chapter);
    lblsection->setText(d.section);
    lblscore->setText(d.score);
    QString wrong = d.wrong;
    // Carriage returns in the stored text become newlines, which QLabel breaks lines on. Each item
    // then starts a new line in the tall lblwrong block.
    lblwrong->setText(wrong.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    lbldate->setText(d.date);
    lbltime->setText(d.time);
}

void Tfrmstudychart::buttonDown(TImage* button) {
    SkinnedForm::buttonDown(button);
    // Only these two buttons change the view; every other button acts through its clicked
    // connection.
    if (button == imgtbcs)
        switchView(ScoreChart::View::Section);
    else if (button == imgzhcs)
        switchView(ScoreChart::View::Unit);
}

void Tfrmstudychart::switchView(ScoreChart::View view) {
    // m_view is set first because the captions, ChooseTest and showDetails all read it.
    m_view = view;
    TImage* pressed = view == ScoreChart::View::Section ? imgtbcs : imgzhcs;
    TImage* other = view == ScoreChart::View::Section ? imgzhcs : imgtbcs;
    // Sibling 2 of the pressed button is moved to its position and shown, while its sibling 1 and
    // the other button's sibling 2 are hidden. Each lookup may return null, and that step is then
    // skipped.
    if (TImage* s = sibling(pressed, 2)) {
        s->move(pressed->pos());
        s->show();
    }
    if (TImage* s = sibling(pressed, 1))
        s->hide();
    if (TImage* s = sibling(other, 2))
        s->hide();
    const QStringList c = ScoreChart::captions(view);
    QLabel* labels[] = {Label1, Label2, Label5, Label6, Label3, Label8, Label11};
    for (int i = 0; i < 7; ++i)
        labels[i]->setText(c[i]);
    // The score and wrong-answer rows, both captions and values, are shown only in the Section
    // view.
    const bool section = view == ScoreChart::View::Section;
    for (QLabel* l : {lblscore, lblwrong, Label8, Label11})
        l->setVisible(section);
    // The view changed, so the chart and the entry list are reloaded for it.
    ChooseTest();
}

void Tfrmstudychart::imgtsClick() {
    // An empty entry list means nothing is loaded, so there is nothing to delete and no question
    // is asked.
    if (cmbsection->count() == 0) {
        app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("测试信息为空！"),
                              QStringLiteral("当前的查看选项中没有要清除的测试信息！"));
        return;
    }
    // Any answer other than Ok leaves the records untouched.
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("清空测试？"),
                              QStringLiteral("您要清除当前显示的测试信息吗？\r点击\"确定\"按钮将进行清除！\r"
                                             "若您想保留信息，请点击\"取消\"按钮。"),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    // The display is emptied before the delete, so after a failed delete the chart stays empty
    // until the next ChooseTest.
    m_line->clear();
    m_marks->clear();
    clearDetails();
    cmbsection->clear();
    // Works on ADOQueself as ChooseTest left it, that is, on the records of the current view and
    // cmbtest choice.
    if (!ScoreChart::deleteShown(app.user.ADOQueself)) {
        app.dialogs().message(
            this, Dialogs::Icon::Warning, QStringLiteral("清除信息失败！"),
            QStringLiteral("清除信息时出现错误，可能这些信息已经被清除或者您将题库设置为只读！"));
        return;
    }
    app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("清除信息成功！"),
                          QStringLiteral("清除信息成功！\r您可以重新测试并可以将新测试的成绩保存。"));
}

void Tfrmstudychart::helpClick() {
    // Falls back to the help index when the page cannot be shown.
    if (!app.help().showPage(QStringLiteral("成绩曲线.htm")))
        app.help().showIndex();
}
