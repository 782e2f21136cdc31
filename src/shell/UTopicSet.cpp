/*
 * Dialog that edits the question-display fonts, sizes and colours for the example and test
 * displays, backed by the session's TTopicFonts and the registry value "font". The constructor
 * lays out twelve combo boxes on the two cards given by SettingsLayout; size boxes take
 * SettingsStore's list and colour boxes a custom entry plus fixed and palette colours. Font lists
 * are refilled on every showing, then select pushes the session values into the boxes. Save reads
 * the boxes back, passes them through the 156-byte layout and writes the registry; restore writes
 * the defaults and reselects. Colours travel as 0x00BBGGRR integers in item data.
 */
#include "UTopicSet.h"

#include "SettingsLayout.h"
#include "SettingsStore.h"
#include "UbaseSet.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "shell/App.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPalette>

namespace L = SettingsLayout;

namespace {

struct NamedColour {
    const char* name;
    qint32 bgr;
};

// Standard and extended colours, by their 0x00BBGGRR values.
const NamedColour FixedColours[] = {
    {"黑色", 0x000000},   {"褐红色", 0x000080}, {"绿色", 0x008000},   {"橄榄色", 0x008080},
    {"深蓝色", 0x800000}, {"紫色", 0x800080},   {"蓝绿色", 0x808000}, {"灰色", 0x808080},
    {"银色", 0xC0C0C0},   {"红色", 0x0000FF},   {"亮绿色", 0x00FF00}, {"黄色", 0x00FFFF},
    {"蓝色", 0xFF0000},   {"紫红色", 0xFF00FF}, {"水绿色", 0xFFFF00}, {"白色", 0xFFFFFF},
    {"淡绿色", 0xC0DCC0}, {"天蓝色", 0xF0CAA6}, {"奶油色", 0xF0FBFF}, {"中灰色", 0xA4A0A0},
};

// System colours are stored as the colour they have now.
struct SystemColour {
    const char* name;
    QPalette::ColorRole role;
};
// Each role's colour is read when fillColours runs, and the box keeps that number, not the role.
const SystemColour SystemColours[] = {
    {"窗口文字", QPalette::WindowText},
    {"窗口背景", QPalette::Window},
    {"按钮文字", QPalette::ButtonText},
    {"按钮表面", QPalette::Button},
    {"选中文字", QPalette::HighlightedText},
    {"选中背景", QPalette::Highlight},
    {"提示文字", QPalette::ToolTipText},
    {"提示背景", QPalette::ToolTipBase},
    {"链接文字", QPalette::Link},
};

// Item data at this index holds the custom colour: 0 at first, then whatever setCustom stored.
constexpr int CustomIndex = 0; // the first entry picks any colour

QIcon swatch(qint32 bgr) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The half-pixel offset in the rectangle below puts the one-pixel outline on whole pixels.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 90, 110));
    p.setBrush(BgrColor(bgr));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    return QIcon(pm);
}

void setCustom(QComboBox* box, qint32 bgr) {
    // Data and icon change together so the custom entry shows the colour it stores.
    box->setItemData(CustomIndex, bgr);
    box->setItemIcon(CustomIndex, swatch(bgr));
}

void fillColours(QComboBox* box) {
    // Resulting order: custom at 0, the twenty fixed colours at 1 to 20, the nine palette colours
    // at 21 to 29.
    box->addItem(swatch(0), QStringLiteral("自定义"), qint32(0));
    for (const NamedColour& c : FixedColours)
        box->addItem(swatch(c.bgr), QString::fromUtf8(c.name), c.bgr);
    const QPalette pal = QApplication::palette();
    for (const SystemColour& c : SystemColours) {
        const qint32 bgr = ToBgr(pal.color(QPalette::Active, c.role));
        box->addItem(swatch(bgr), QString::fromUtf8(c.name), bgr);
    }
}

// A colour of the list selects its entry; any other becomes the custom entry.
void selectColour(QComboBox* box, qint32 bgr) {
    // The search starts past the custom entry and the first match wins: 0 selects index 1 (black)
    // rather than the custom entry, and a palette colour equal to a fixed one selects the fixed
    // entry.
    for (int i = CustomIndex + 1; i < box->count(); ++i) {
        if (box->itemData(i).toInt() == bgr) {
            box->setCurrentIndex(i);
            return;
        }
    }
    setCustom(box, bgr);
    box->setCurrentIndex(CustomIndex);
}

// A font name or size in the list selects its entry; anything else leaves the
// box without a selection.
void selectText(QComboBox* box, const QString& text) {
    // findText gives -1 for a missing text, and index -1 clears the selection.
    box->setCurrentIndex(box->findText(text));
}

} // namespace

Tfrmtopicset::Tfrmtopicset(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmtopicset"), {L::Width, L::Height}, {32, 26}, parent) {
    setWindowTitle(QStringLiteral("题目效果设置"));
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(12);
    setFont(f);
    setStyleSheet(SettingsLook::styleSheet(app.path(QStringLiteral("DATA\\skin\\Tfrmtopicset"))));

    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, L::Width, L::Height));
    makeBackground(imgbg);

    auto box = [this](const char* name, int card, int row, int left, int width) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setFont(SettingsLook::controlFont());
        // The box's top is the card's top plus the row offset: card 1, row 1 gives 194 + 78 = 272.
        c->setGeometry(left, L::DisplayCards[card].top() + L::DisplayRows[row], width, 28);
        c->setCursor(app.cursors().cursor(1));
        c->setMaxVisibleItems(14);
        return c;
    };
    // Example display (card 0) and test display (card 1); question row 0, answer row 1.
    cmbfonttopicLT = box("cmbfonttopicLT", 0, 0, L::FontBoxLeft, L::FontBoxWidth);
    cmbfontsizetopicLT = box("cmbfontsizetopicLT", 0, 0, L::SizeBoxLeft, L::SizeBoxWidth);
    cmbfontcolortopicLT = box("cmbfontcolortopicLT", 0, 0, L::ColourBoxLeft, L::ColourBoxWidth);
    cmbfontkeyLT = box("cmbfontkeyLT", 0, 1, L::FontBoxLeft, L::FontBoxWidth);
    cmbfontsizekeyLT = box("cmbfontsizekeyLT", 0, 1, L::SizeBoxLeft, L::SizeBoxWidth);
    cmbfontcolorkeyLT = box("cmbfontcolorkeyLT", 0, 1, L::ColourBoxLeft, L::ColourBoxWidth);
    cmbfonttopicCS = box("cmbfonttopicCS", 1, 0, L::FontBoxLeft, L::FontBoxWidth);
    cmbfontsizetopicCS = box("cmbfontsizetopicCS", 1, 0, L::SizeBoxLeft, L::SizeBoxWidth);
    cmbfontcolortopicCS = box("cmbfontcolortopicCS", 1, 0, L::ColourBoxLeft, L::ColourBoxWidth);
    cmbfontKeyCS = box("cmbfontKeyCS", 1, 1, L::FontBoxLeft, L::FontBoxWidth);
    cmbfontsizekeyCS = box("cmbfontsizekeyCS", 1, 1, L::SizeBoxLeft, L::SizeBoxWidth);
    cmbfontcolorkeyCS = box("cmbfontcolorkeyCS", 1, 1, L::ColourBoxLeft, L::ColourBoxWidth);

    for (QComboBox* c : {cmbfontsizetopicLT, cmbfontsizekeyLT, cmbfontsizetopicCS, cmbfontsizekeyCS})
        c->addItems(SettingsStore::sizeItems());
    for (QComboBox* c : {cmbfontcolortopicLT, cmbfontcolorkeyLT, cmbfontcolortopicCS, cmbfontcolorkeyCS}) {
        fillColours(c);
        // activated fires on every user choice, even of the current entry, so picking the custom
        // entry again reopens the colour chooser.
        connect(c, &QComboBox::activated, this, [this, c](int index) { colourActivated(c, index); });
    }
    for (QComboBox* c : {cmbfonttopicLT, cmbfontkeyLT, cmbfonttopicCS, cmbfontKeyCS})
        c->view()->setMinimumWidth(L::FontBoxWidth + 40);

    imgsave = imageButton(QStringLiteral("imgsave"), -2, L::SavePos);
    imgbegin = imageButton(QStringLiteral("imgbegin"), -2, L::BeginPos);
    imgquit = imageButton(QStringLiteral("imgquit"), -2, L::QuitPos);
    imgclose = imageButton(QStringLiteral("imgclose"), -2, L::ClosePos, QStringLiteral("关闭"));
    finishSkin();

    connect(imgsave, &TImage::clicked, this, [this] { imgsaveClick(); });
    connect(imgbegin, &TImage::clicked, this, [this] { imgbeginClick(); });
    connect(imgquit, &TImage::clicked, this, [this] { imgquitClick(); });
    // The close button rejects like quit, so nothing is written.
    connect(imgclose, &TImage::clicked, this, [this] { imgquitClick(); });
}

void Tfrmtopicset::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    // Running on every showing makes a kept dialog discard unsaved edits and show the current
    // session.
    FormShow();
}

void Tfrmtopicset::FormShow() {
    const QStringList fonts = ScreenFontNames();
    for (QComboBox* c : {cmbfonttopicLT, cmbfontkeyLT, cmbfonttopicCS, cmbfontKeyCS}) {
        // Cleared first so repeated showings do not add the names twice.
        c->clear();
        c->addItems(fonts);
    }
    select(app.session.gTopicFonts);
}

void Tfrmtopicset::select(const TTopicFonts& f) {
    selectText(cmbfonttopicLT, f.TopicFontLT);
    selectText(cmbfontkeyLT, f.KeyFontLT);
    selectText(cmbfonttopicCS, f.TopicFontCS);
    selectText(cmbfontKeyCS, f.KeyFontCS);
    selectText(cmbfontsizetopicLT, QString::number(f.TopicSizeLT));
    selectText(cmbfontsizekeyLT, QString::number(f.KeySizeLT));
    selectText(cmbfontsizekeyCS, QString::number(f.KeySizeCS));
    // The test question size always shows a size: 18 when the stored one is not offered.
    const int cs = cmbfontsizetopicCS->findText(QString::number(f.TopicSizeCS));
    cmbfontsizetopicCS->setCurrentIndex(cs >= 0 ? cs : cmbfontsizetopicCS->findText(QStringLiteral("18")));
    selectColour(cmbfontcolortopicLT, f.TopicColorLT);
    selectColour(cmbfontcolorkeyLT, f.KeyColorLT);
    selectColour(cmbfontcolortopicCS, f.TopicColorCS);
    selectColour(cmbfontcolorkeyCS, f.KeyColorCS);
}

qint32 Tfrmtopicset::colourOf(const QComboBox* box) {
    // A box without a selection gives 0.
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

void Tfrmtopicset::colourActivated(QComboBox* box, int index) {
    // Only the custom entry opens the chooser; other entries already carry their value.
    if (index != CustomIndex)
        return;
    const std::optional<QColor> c =
        app.dialogs().chooseColour(this, BgrColor(box->itemData(CustomIndex).toInt()));
    if (c)
        setCustom(box, ToBgr(*c));
}

void Tfrmtopicset::imgsaveClick() {
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("应用设置？"),
                              QStringLiteral("如果有多个学习用户，将共同使用您目前的题目效果设置。\r"
                                             "点击“确定”按钮将应用设置。"),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    // Starting from the session keeps any field not read here at its value in use.
    TTopicFonts f = app.session.gTopicFonts;
    // A font box left without a choice keeps the font in use rather than storing no name.
    auto font = [](const QComboBox* box, const QString& current) {
        return box->currentIndex() < 0 ? current : box->currentText();
    };
    f.TopicFontLT = font(cmbfonttopicLT, f.TopicFontLT);
    f.TopicFontCS = font(cmbfonttopicCS, f.TopicFontCS);
    f.KeyFontLT = font(cmbfontkeyLT, f.KeyFontLT);
    f.KeyFontCS = font(cmbfontKeyCS, f.KeyFontCS);
    // Both question sizes come from the test box; the example box is not read.
    for (auto [box, fields] : {std::pair{cmbfontsizetopicCS, QList<qint32*>{&f.TopicSizeLT, &f.TopicSizeCS}},
                               std::pair{cmbfontsizekeyLT, QList<qint32*>{&f.KeySizeLT}},
                               std::pair{cmbfontsizekeyCS, QList<qint32*>{&f.KeySizeCS}}}) {
        const std::optional<qint32> size = SettingsStore::parseSize(box->currentText());
        // The first box that is not an integer stops the save with an error; `f` is local, so
        // neither the session nor the registry has changed. Test-box "18" sets both TopicSizeLT
        // and TopicSizeCS to 18.
        if (!size) {
            app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("Quorvel"),
                                  SettingsStore::notAnInteger(box->currentText()));
            return;
        }
        for (qint32* field : fields)
            *field = *size;
    }
    f.TopicColorLT = colourOf(cmbfontcolortopicLT);
    f.KeyColorLT = colourOf(cmbfontcolorkeyLT);
    f.TopicColorCS = colourOf(cmbfontcolortopicCS);
    f.KeyColorCS = colourOf(cmbfontcolorkeyCS);
    // Names longer than the stored 30 bytes are cut by the storage layout; keep
    // the session equal to what the next start reads.
    app.session.gTopicFonts = TTopicFonts::fromBytes(f.toBytes());
    app.registry().writeBinary(SessionState::Font, app.session.gTopicFonts.toBytes());
}

void Tfrmtopicset::imgbeginClick() {
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("应用设置？"),
                              QStringLiteral("如果有多个学习用户，将共同使用软件默认的设置。\r"
                                             "点击“确定”按钮将应用设置。"),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    // Restore takes effect at once: the registry is written without pressing save.
    app.session.gTopicFonts = SettingsStore::restoredTopicFonts();
    app.registry().writeBinary(SessionState::Font, app.session.gTopicFonts.toBytes());
    // The restored sizes 18 and 16 are both offered; a restored font missing from the list leaves
    // its box blank.
    select(app.session.gTopicFonts);
}

void Tfrmtopicset::imgquitClick() {
    // Closes without writing; the dialog is kept, so the next showing reloads from the session.
    reject();
}
