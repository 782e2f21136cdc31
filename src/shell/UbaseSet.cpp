/*
 * Builds the basic settings dialog from SettingsLayout positions and moves its values between the
 * widgets, the registry and the session. Each time the dialog is shown, FormShow reads the run
 * entry and the stored base values into the boxes. enableFields then ties each path field and its
 * browse button to its checkbox. Saving copies the ticks into app.session.gState, refreshes the
 * hub's date line, writes everything through SettingsStore and reopens the background music. The
 * defaults button resets the widgets, the session state and the registry instead. SettingsLook
 * supplies the style sheet and control font the dialog uses.
 */
#include "UbaseSet.h"

#include "KESCenter.h"
#include "SettingsLayout.h"
#include "SettingsStore.h"
#include "controls/TImage.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "platform/Sound.h"
#include "shell/App.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace L = SettingsLayout;

namespace SettingsLook {

// Builds the sheet in two parts: first the picture rules with the skin folder put into each url,
// then fixed colours and borders. The ticked indicator is styled in both parts, with the picture
// in one and the background in the other. combobox-popup: 0 makes combo boxes open as a plain
// drop-down list.
QString styleSheet(const QString& skinFolder) {
    // The tick and the arrow are pictures of the skin; without them a ticked box
    // is plain green and a drop-down list shows no arrow.
    const QString pictures =
        QStringLiteral("QCheckBox::indicator:checked { image: url(\"%1/tick.png\"); }"
                       "QComboBox::down-arrow { image: url(\"%1/arrow.png\"); width: 12px; height: 8px; }"
                       "QComboBox::down-arrow:disabled { image: none; }")
            .arg(skinFolder);
    return pictures +
           QStringLiteral(
               "QCheckBox { color: #241c2c; spacing: 6px; background: transparent; }"
               "QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid #6fa8dc; border-radius: "
               "4px;"
               " background: white; }"
               "QCheckBox::indicator:hover { border-color: #ff922b; }"
               "QCheckBox::indicator:checked { background: #4cbb5c; border-color: #3a9a48; }"
               "QComboBox { combobox-popup: 0; }"
               "QLineEdit, QComboBox { color: #241c2c; background: white; border: 1px solid #9cc3e6;"
               " border-radius: 6px; padding: 1px 6px; selection-background-color: #ffd98a; selection-color: "
               "#5a2d00; }"
               "QLineEdit:disabled, QComboBox:disabled { color: #9a9aa4; background: #eef2f6; border-color: "
               "#cfd8e2; }"
               "QLineEdit:focus, QComboBox:focus { border: 2px solid #4285f4; }"
               "QComboBox::drop-down { width: 18px; border: none; }"
               "QComboBox QAbstractItemView { background: white; border: 1px solid #9cc3e6;"
               " selection-background-color: #ffd98a; selection-color: #5a2d00; }"
               "QPushButton { color: #1f4f9a; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
               "#ffffff,"
               " stop:1 #dcebff); border: 1px solid #8fb8e8; border-radius: 8px; padding: 2px 8px; }"
               "QPushButton:hover { background: #fff4dc; border-color: #ff922b; color: #8a4a00; }"
               "QPushButton:pressed { background: #ffe2ad; }"
               "QPushButton:disabled { color: #a4a4ae; background: #eef2f6; border-color: #cfd8e2; }");
}

// A pixel size rather than a point size keeps the text the same height in pixels on any screen
// resolution, so it fits the fixed 26- and 28-pixel control rows.
QFont controlFont() {
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(14);
    return f;
}

} // namespace SettingsLook

// The form font is 12 pixels, but each control made by the helpers below overrides it with the
// 14-pixel control font; only widgets that set no font of their own inherit the 12-pixel one.
Tfrmbaseset::Tfrmbaseset(App& a, QWidget* parent)
    : SkinnedForm(a, QStringLiteral("Tfrmbaseset"), {L::Width, L::Height}, {32, 26}, parent) {
    setWindowTitle(QStringLiteral("基本设置"));
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(12);
    setFont(f);
    // A style sheet set on the form cascades to every child, so the checkboxes, edits and buttons
    // created below all take SettingsLook's rules.
    setStyleSheet(SettingsLook::styleSheet(app.path(QStringLiteral("DATA\\skin\\Tfrmbaseset"))));

    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, L::Width, L::Height));
    makeBackground(imgbg);

    // Each helper creates a named child parented to the form, which owns it, and gives it the
    // control font; checkboxes and buttons get cursor 1.
    auto check = [this](const char* name, const QString& text, const QRect& r) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setFont(SettingsLook::controlFont());
        c->setGeometry(r);
        c->setCursor(app.cursors().cursor(1));
        return c;
    };
    // Edits get cursor 3 and share one left edge and width, so only the row differs between the
    // three path fields.
    auto edit = [this](const char* name, int row) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setFont(SettingsLook::controlFont());
        e->setGeometry(L::FileEditLeft, row, L::FileEditWidth, 28);
        e->setCursor(app.cursors().cursor(3));
        connect(e, &QLineEdit::textChanged, e, &QLineEdit::setToolTip); // long paths show whole
        return e;
    };
    // Qt::TabFocus lets the button take focus from the keyboard but not from a click, so clicking
    // it leaves focus where it was.
    auto button = [this](const char* name, const QString& text, int row) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(SettingsLook::controlFont());
        b->setGeometry(L::FileButtonLeft, row, L::FileButtonWidth, 28);
        b->setCursor(app.cursors().cursor(1));
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };

    // Checkboxes in the general card run from CheckLeft to 10 pixels short of the card's right
    // edge.
    const int checkWidth = L::GeneralCard.right() - L::CheckLeft - 10;
    cbwinrun = check("cbwinrun", QStringLiteral("开机后自动运行《Quorvel》"),
                     QRect(L::CheckLeft, L::GeneralRows[0], checkWidth, 26));
    cbcalandar = check("cbcalandar", QStringLiteral("主界面显示农历（不选时显示阳历）"),
                       QRect(L::CheckLeft, L::GeneralRows[1], checkWidth, 26));
    cbchoicegrade = check("cbchoicegrade", QStringLiteral("小节选择时,智能记忆所选年级"),
                          QRect(L::CheckLeft, L::GeneralRows[2], checkWidth, 26));

    // The file-row checkboxes stop 6 pixels before the edit of the same row, so each row reads
    // checkbox, edit, button from left to right.
    const int fileCheckWidth = L::FileEditLeft - L::FileCheckLeft - 6;
    cbsound = check("cbsound", QStringLiteral("开启软件背景音乐"),
                    QRect(L::FileCheckLeft, L::FileRows[0], fileCheckWidth, 28));
    txtsound = edit("txtsound", L::FileRows[0]);
    btnsound = button("btnsound", QStringLiteral("选择背景音乐"), L::FileRows[0]);
    chkimagedir = check("chkimagedir", QStringLiteral("更改家庭相册路径"),
                        QRect(L::FileCheckLeft, L::FileRows[1], fileCheckWidth, 28));
    txtimagedir = edit("txtimagedir", L::FileRows[1]);
    btnimagedir = button("btnimagedir", QStringLiteral("选择相册路径"), L::FileRows[1]);
    chkMymusic = check("chkMymusic", QStringLiteral("更改家庭相册音乐"),
                       QRect(L::FileCheckLeft, L::FileRows[2], fileCheckWidth, 28));
    txtMymusic = edit("txtMymusic", L::FileRows[2]);
    btnmymusic = button("btnmymusic", QStringLiteral("选择相册音乐"), L::FileRows[2]);

    Label1 = new QLabel(QStringLiteral("设置好后，请点击“应用设置”按钮！"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(L::NoteLine);
    Label1->setAlignment(Qt::AlignCenter);
    QFont nf(QStringLiteral("楷体_GB2312"));
    nf.setPixelSize(17);
    nf.setBold(true);
    Label1->setFont(nf);
    Label1->setStyleSheet(QStringLiteral("color: #c0392b; background: transparent;"));

    imgsave = imageButton(QStringLiteral("imgsave"), -2, L::SavePos);
    imgbegin = imageButton(QStringLiteral("imgbegin"), -2, L::BeginPos);
    imgquit = imageButton(QStringLiteral("imgquit"), -2, L::QuitPos);
    imgclose = imageButton(QStringLiteral("imgclose"), -2, L::ClosePos, QStringLiteral("关闭"));
    finishSkin();

    // Only the three checkboxes that own a path field re-run enableFields. clicked fires on user
    // clicks, not on setChecked, so FormShow and imgbeginClick call enableFields themselves.
    for (QCheckBox* c : {cbsound, chkimagedir, chkMymusic})
        connect(c, &QCheckBox::clicked, this, [this] { enableFields(); });
    connect(btnsound, &QPushButton::clicked, this, [this] { btnsoundClick(); });
    connect(btnimagedir, &QPushButton::clicked, this, [this] { btnimagedirClick(); });
    connect(btnmymusic, &QPushButton::clicked, this, [this] { btnmymusicClick(); });
    connect(imgsave, &TImage::clicked, this, [this] { imgsaveClick(); });
    connect(imgbegin, &TImage::clicked, this, [this] { imgbeginClick(); });
    connect(imgquit, &TImage::clicked, this, [this] { imgquitClick(); });
    // The close image does the same as quit: the dialog is rejected and nothing is saved.
    connect(imgclose, &TImage::clicked, this, [this] { imgquitClick(); });
}

// Running FormShow on every show reloads the stored values, so edits not saved before the dialog
// was last closed are dropped.
void Tfrmbaseset::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

void Tfrmbaseset::FormShow() {
    // The start box is ticked only when the run entry exists and names exactly this executable. An
    // entry pointing to another path leaves it unticked, and saving then overwrites or removes
    // that entry.
    const std::optional<QString> run = app.registry().runValue();
    cbwinrun->setChecked(run && *run == app.executable());

    // The flags and the three paths come from the one readBase call, and each flag counts as on
    // when it is nonzero.
    const SettingsStore::BaseValues v = SettingsStore::readBase(app.registry(), app.paths());
    m_state = v.state;
    txtimagedir->setText(v.myimages);
    txtMymusic->setText(v.mymusic);
    cbcalandar->setChecked(m_state.ShowLunar != 0);
    cbsound->setChecked(m_state.BgMusic != 0);
    chkMymusic->setChecked(m_state.AlbumMusic != 0);
    chkimagedir->setChecked(m_state.AlbumDir != 0);
    cbchoicegrade->setChecked(m_state.RememberGrade != 0);
    txtsound->setText(v.bgsound);
    // Needed because setChecked above does not emit clicked, so the connected handlers have not
    // run.
    enableFields();
}

// A field and its button are enabled only while their checkbox is ticked. Disabling does not clear
// the text, and imgsaveClick writes all three paths whatever the ticks, so a path behind an
// unticked box is still kept.
void Tfrmbaseset::enableFields() {
    txtsound->setEnabled(cbsound->isChecked());
    btnsound->setEnabled(cbsound->isChecked());
    txtimagedir->setEnabled(chkimagedir->isChecked());
    btnimagedir->setEnabled(chkimagedir->isChecked());
    txtMymusic->setEnabled(chkMymusic->isChecked());
    btnmymusic->setEnabled(chkMymusic->isChecked());
}

// An empty result, as when the chooser is cancelled, leaves the current path untouched.
void Tfrmbaseset::btnsoundClick() {
    const QString file = app.dialogs().openFile(this, QStringLiteral("请选择您的背景音乐文件！"),
                                                QStringLiteral("*.mid|*.mid"));
    if (!file.isEmpty())
        txtsound->setText(file);
}

void Tfrmbaseset::btnimagedirClick() {
    // The folder chooser starts from whatever the field holds now; an empty result keeps the old
    // folder.
    const QString folder =
        app.dialogs().chooseFolder(this, QStringLiteral("设置家庭相册图片的文件夹路径"), txtimagedir->text());
    if (!folder.isEmpty())
        txtimagedir->setText(folder);
}

// Offers several audio types, whereas the background music chooser offers only .mid files.
void Tfrmbaseset::btnmymusicClick() {
    const QString file = app.dialogs().openFile(this, QStringLiteral("请选择您的相册音乐文件！"),
                                                QStringLiteral("音频文件|*.mp3;*.wav;*.mid;*.midi;"));
    if (!file.isEmpty())
        txtMymusic->setText(file);
}

// Only an Ok answer goes on; any other result returns with nothing changed. After that, the run
// entry, the session flags, the hub's date line, the stored values and the music are updated in
// that order.
void Tfrmbaseset::imgsaveClick() {
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("应用设置？"),
                              QStringLiteral("如果有多个学习用户，将共同使用您目前的设置。\r"
                                             "点击“确定”按钮将应用设置。"),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    if (cbwinrun->isChecked())
        app.registry().setRunValue(app.executable());
    else
        app.registry().removeRunValue();

    // The flags are written straight into the shared session state rather than m_state. Saved is
    // set to 1 on every save.
    TStateFlags& s = app.session.gState;
    s.ShowLunar = cbcalandar->isChecked();
    s.BgMusic = cbsound->isChecked();
    s.AlbumMusic = chkMymusic->isChecked();
    s.AlbumDir = chkimagedir->isChecked();
    s.Saved = 1;
    s.RememberGrade = cbchoicegrade->isChecked();
    // When no hub exists, the date line refresh is skipped and the rest of the save still runs.
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->FillDateLine();
    SettingsStore::writeBase(app.registry(), {s, txtsound->text(), txtimagedir->text(), txtMymusic->text()});

    // The new file plays at once; gBgSound keeps the file of this run.
    MusicDevice& music = app.music();
    // Closing first frees the alias, so a new file can be opened under the same name; the close is
    // sent whether or not music was playing.
    music.send(QStringLiteral("close mid"));
    // The flag was assigned from a bool, so a ticked box gives exactly 1.
    if (s.BgMusic == 1) {
        music.send(QStringLiteral("open ") + txtsound->text() + QStringLiteral(" alias mid"));
        music.send(QStringLiteral("play mid notify"));
        // gMusicPlaying only records that play was sent; the replies of the music device are not
        // checked.
        app.session.gMusicPlaying = true;
    } else {
        app.session.gMusicPlaying = false;
    }
}

// After Ok, the widgets, the session flags, the hub, the run entry and the stored values are all
// reset. The ticks are fixed in this method, the paths come from baseDefaults, and writeBase
// stores d as a whole. The music device is not touched, so music already playing goes on until the
// next save.
void Tfrmbaseset::imgbeginClick() {
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("应用设置？"),
                              QStringLiteral("如果有多个学习用户，将共同使用软件默认的设置。\r"
                                             "点击“确定”按钮将应用设置。"),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    const SettingsStore::BaseValues d = SettingsStore::baseDefaults(app.paths());
    cbwinrun->setChecked(false);
    cbcalandar->setChecked(false);
    chkMymusic->setChecked(false);
    chkimagedir->setChecked(false);
    cbsound->setChecked(true);
    cbchoicegrade->setChecked(true);
    txtMymusic->setText(d.mymusic);
    txtimagedir->setText(d.myimages);
    txtsound->setText(d.bgsound);
    enableFields();

    // Replaces the shared flags with a default-constructed TStateFlags, so Saved and every other
    // flag return to their defaults too.
    app.session.gState = TStateFlags();
    if (TfrmKESCenter* hub = app.forms.frmKESCenter) {
        hub->FillDateLine();
        // Besides redrawing its date line, the hub has Timer2 started again.
        hub->Timer2.start();
    }
    app.registry().removeRunValue();
    SettingsStore::writeBase(app.registry(), d);
}

// reject ends the dialog without saving; the unsaved widget values are replaced on the next show,
// when FormShow reads the stored values again.
void Tfrmbaseset::imgquitClick() {
    reject();
}
