/*
 * Settings dialog for the paper's title, header fields, numbering and background colour. Each time
 * the program shows it, FormShow loads the controls from the shared PaperState and the paper
 * window's title label. Edits take effect only when the save button writes them back and repaints
 * the paper window. The begin button restores the defaults and applies them at once. Each checkbox
 * also toggles through its caption area, handled in the event filter.
 */
#include "UShijuanSet.h"

#include "Paper.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "uznchuti.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Builds a 宋体 caption in the given colour, sized to fit its text.
QLabel* note(QWidget* parent, const QString& text, QPoint at, const QColor& colour) {
    auto* l = new QLabel(text, parent);
    l->move(at);
    l->setFont(PixelFont("宋体", 12, false));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->adjustSize();
    return l;
}
} // namespace

Tfrmshijuanset::Tfrmshijuanset(App& a, Tfrmznchuti* paper)
    : SkinnedForm(a, QStringLiteral("Tfrmshijuanset"), {550, 400}, {32, 26}, paper), m_paper(paper) {
    setWindowTitle(QStringLiteral("试卷设置"));
    setFont(PixelFont("宋体", 12, false));
    setModal(true);

    Image1 = picture(QStringLiteral("Image1"), QRect(0, 0, 550, 400));
    makeBackground(Image1);

    txtshijuanname = new QLineEdit(this);
    txtshijuanname->setObjectName(QStringLiteral("txtshijuanname"));
    txtshijuanname->setGeometry(223, 73, 174, 20);
    txtshijuanname->setCursor(a.cursors().cursor(3));
    Label1 = note(this, QStringLiteral("(每次出题后会改变)"), {400, 76}, QColor(90, 90, 90));

    struct Field {
        const char* box;
        const char* area;
        QPoint at;
        int tag;
    };
    // Each row gives the checkbox name, caption area name, position and tag. The tag is the
    // header-field mask bit that imgsaveClick sums, and 0 marks the numbering box. The members
    // below are taken from these rows by index, so the order matters.
    const Field fields[] = {{"cbbanji", "lbclass", {118, 126}, 1},
                            {"cbxingming", "lbname", {342, 126}, 2},
                            {"cbdefen", "lbscore", {118, 180}, 4},
                            {"cbshijian", "lbtime", {342, 180}, 8},
                            {"cbtihao", "Label2", {118, 236}, 0}};
    QList<QCheckBox*> boxes;
    QList<QLabel*> areas;
    for (const Field& f : fields) {
        auto* cb = new QCheckBox(this);
        cb->setObjectName(QString::fromLatin1(f.box));
        cb->setGeometry(QRect(f.at, QSize(18, 18)));
        cb->setProperty("Tag", f.tag);
        cb->setCursor(a.cursors().cursor(1));
        // The caption is painted beside the box; this area over it toggles the
        // box and underlines the caption while the mouse is over it.
        auto* area = new QLabel(this);
        area->setObjectName(QString::fromLatin1(f.area));
        // The area starts 20 pixels right of the box and 3 pixels above it; the numbering caption
        // is narrower, 76 pixels against 84.
        area->setGeometry(f.at.x() + 20, f.at.y() - 3, f.tag == 0 ? 76 : 84, 24);
        area->setFont(PixelFont("黑体", 16, true));
        area->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QPalette pal = area->palette();
        pal.setColor(QPalette::WindowText, QColor(128, 0, 128));
        area->setPalette(pal);
        area->setCursor(a.cursors().cursor(1));
        // m_toggles lets the filter find which box belongs to the area that received an event.
        area->installEventFilter(this);
        m_toggles.insert(area, cb);
        boxes << cb;
        areas << area;
    }
    cbbanji = boxes[0];
    cbxingming = boxes[1];
    cbdefen = boxes[2];
    cbshijian = boxes[3];
    cbtihao = boxes[4];
    lbclass = areas[0];
    lbname = areas[1];
    lbscore = areas[2];
    lbtime = areas[3];
    Label2 = areas[4];
    lbltime =
        note(this, QStringLiteral("(需在出题系统中重新选择“出题”才生效)"), {217, 238}, QColor(200, 40, 40));
    lbltime->setObjectName(QStringLiteral("lbltime"));

    btncolor = new QLabel(this);
    btncolor->setObjectName(QStringLiteral("btncolor"));
    btncolor->setGeometry(218, 295, 133, 21);
    btncolor->setAutoFillBackground(true);
    btncolor->setFrameShape(QFrame::Box);
    btnchoicecolor = new QPushButton(QStringLiteral("设置颜色"), this);
    btnchoicecolor->setObjectName(QStringLiteral("btnchoicecolor"));
    btnchoicecolor->setGeometry(359, 293, 84, 25);
    btnchoicecolor->setToolTip(QStringLiteral("设置试卷背景颜色"));
    btnchoicecolor->setCursor(a.cursors().cursor(1));

    imgsave = imageButton(QStringLiteral("imgsave"), -2, {48, 345});
    imgbegin = imageButton(QStringLiteral("imgbegin"), -2, {219, 345});
    imgquit = imageButton(QStringLiteral("imgquit"), -2, {390, 345}, QStringLiteral("关闭"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {512, 6}, QStringLiteral("关闭"));
    finishSkin();

    connect(imgsave, &TImage::clicked, this, [this] { imgsaveClick(); });
    connect(imgbegin, &TImage::clicked, this, [this] { imgbeginClick(); });
    connect(imgquit, &TImage::clicked, this, [this] { close(); });
    connect(imgclose, &TImage::clicked, this, [this] { close(); });
    connect(btnchoicecolor, &QPushButton::clicked, this, [this] { btnchoicecolorClick(); });
}

void Tfrmshijuanset::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    // Only shows made by the program, not those the window system reports, reload the controls.
    // Unsaved edits are therefore dropped when the dialog is opened again.
    if (!e->spontaneous())
        FormShow();
}

void Tfrmshijuanset::setPanelColour(qint32 colour) {
    // m_colour keeps the chosen colour in gPaperColor's form until saved.
    m_colour = colour;
    QPalette pal = btncolor->palette();
    pal.setColor(QPalette::Window, BgrColor(colour));
    btncolor->setPalette(pal);
}

void Tfrmshijuanset::FormShow() {
    const PaperState& s = app.paper;
    setPanelColour(s.gPaperColor);
    // The title comes from the paper window's label, not from gPaperTitle, which imgbeginClick
    // uses as the default.
    txtshijuanname->setText(m_paper->lblName->text());
    cbtihao->setChecked(s.gPaperNumbering == 1);
    cbbanji->setChecked(s.gPaperClassField == 1);
    cbxingming->setChecked(s.gPaperNameField == 1);
    cbdefen->setChecked(s.gPaperScoreField == 1);
    cbshijian->setChecked(s.gPaperTimeField == 1);
}

void Tfrmshijuanset::imgsaveClick() {
    PaperState& s = app.paper;
    s.gPaperColor = m_colour;
    m_paper->lblName->setText(txtshijuanname->text());
    // The mask is the sum of the checked boxes' tags: class and score give 5, stored as "5".
    // Numbering has its own flag.
    int fields = 0;
    const std::pair<QCheckBox*, quint8*> flags[] = {{cbbanji, &s.gPaperClassField},
                                                    {cbxingming, &s.gPaperNameField},
                                                    {cbdefen, &s.gPaperScoreField},
                                                    {cbshijian, &s.gPaperTimeField}};
    for (const auto& [box, flag] : flags) {
        *flag = box->isChecked() ? 1 : 0;
        if (box->isChecked())
            fields += box->property("Tag").toInt();
    }
    s.gPaperFields = QString::number(fields);
    s.gPaperNumbering = cbtihao->isChecked() ? 1 : 0;
    // The new settings take effect at once on the sheet and all 100 answer boxes, and the dialog
    // stays open.
    m_paper->lblminxi->setText(Paper::headerFields(s.gPaperFields));
    m_paper->paintSheet(s.gPaperColor);
    m_paper->paintBoxes(s.gPaperColor, Paper::MaxItems);
}

void Tfrmshijuanset::imgbeginClick() {
    PaperState& s = app.paper;
    // The defaults take effect without waiting for save: class, name and score are shown, time is
    // hidden, and numbering is on.
    setPanelColour(PaperState::DefaultColor);
    s.gPaperColor = PaperState::DefaultColor;
    txtshijuanname->setText(s.gPaperTitle);
    m_paper->lblName->setText(s.gPaperTitle);
    for (QCheckBox* b : {cbtihao, cbbanji, cbxingming, cbdefen})
        b->setChecked(true);
    cbshijian->setChecked(false);
    s.gPaperNumbering = 1;
    s.gPaperClassField = 1;
    s.gPaperNameField = 1;
    s.gPaperScoreField = 1;
    s.gPaperTimeField = 0;
    s.gPaperFields = QStringLiteral("7");
    // This is the same text headerFields gives for mask 7.
    m_paper->lblminxi->setText(QStringLiteral("班级：____  姓名：____  得分：____"));
    m_paper->paintSheet(s.gPaperColor);
    m_paper->paintBoxes(PaperState::DefaultColor, Paper::MaxItems);
}

void Tfrmshijuanset::btnchoicecolorClick() {
    // A cancelled dialog returns no colour and leaves everything unchanged; a chosen colour
    // changes only the panel until save.
    if (const auto c = app.dialogs().chooseColour(this, BgrColor(m_colour)))
        setPanelColour(ToBgr(*c));
}

bool Tfrmshijuanset::eventFilter(QObject* watched, QEvent* event) {
    // Only the caption areas registered in the constructor are handled here; every event still
    // reaches SkinnedForm unless a press consumes it.
    if (auto* area = qobject_cast<QLabel*>(watched); area && m_toggles.contains(area)) {
        switch (event->type()) {
        case QEvent::Enter:
            // The underscores act as the caption's underline while the mouse is over it.
            area->setText(QStringLiteral("__________"));
            break;
        case QEvent::Leave:
            area->clear();
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_toggles[area]->toggle();
            // Every button press on an area is consumed, but only the left button toggles the box.
            return true;
        default:
            break;
        }
    }
    return SkinnedForm::eventFilter(watched, event);
}
