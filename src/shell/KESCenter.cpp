/*
 * Implements the hub window: five category buttons on the left switch which module buttons are
 * shown in a 3 × 3 grid, and each module button is opened through a fixed rule or an opener
 * registered by a subsystem. The constructor lays out every image, loads the session state and the
 * curriculum, and lets the subsystems register their openers. The login calls startSession, which
 * starts the study-seconds counter and, 100 ms later, the background music. Leaving by re-login,
 * restore or close writes the counted time back to the user's record; re-login and restore then
 * hide the hub and show the login window again.
 */
#include "KESCenter.h"

#include "HubEntries.h"
#include "HubText.h"
#include "LoginText.h"
#include "StudyRecord.h"
#include "UDMMath.h"
#include "USplash.h"
#include "controls/TImage.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "shell/App.h"
#include "user_Login.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// The 3 × 3 area of module buttons: the n-th button of a group.
QPoint gridPlace(int n) {
    // Three buttons per row, 212 px apart, rows 148 px apart: the fifth button of a group (n = 4)
    // lands at (448, 298).
    return QPoint(236 + (n % 3) * 212, 150 + (n / 3) * 148);
}

// A resource that cannot be opened gives an empty array, so the matching sound plays nothing.
QByteArray resource(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Registers itself in the app's form table first, so code run later in this constructor can reach
// the hub through it.
TfrmKESCenter::TfrmKESCenter(App& a) : SkinnedForm(a, QStringLiteral("TfrmKESCenter"), {900, 675}, {30, 30}) {
    a.forms.frmKESCenter = this;
    setWindowTitle(QStringLiteral("Quorvel"));
    QFont f(QStringLiteral("楷体_GB2312"));
    f.setPixelSize(14);
    setFont(f);

    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, 900, 675));
    makeBackground(imgbg);

    // One y position per category, taken in the order of HubModules::categories().
    const QList<int> ys{174, 254, 337, 418, 498};
    for (int i = 0; i < HubModules::categories().size(); ++i) {
        const HubModules::Category& c = HubModules::categories()[i];
        m_categories << imageButton(c.name, -5, {48, ys[i]}, c.caption);
    }
    // One running count per group: each module takes the next free grid cell of its own group, in
    // the order of HubModules::modules().
    QList<int> perGroup(5, 0);
    for (const HubModules::Module& m : HubModules::modules()) {
        TImage* b = imageButton(m.name, -4, gridPlace(perGroup[m.group]++), m.caption);
        connect(b, &TImage::clicked, this, [this, b] { moduleClick(b); });
    }
    imghelp =
        imageButton(QStringLiteral("imghelp"), -2, {799, 0}, QStringLiteral("点击我，查看软件的一些说明。"));
    imgmini = imageButton(QStringLiteral("imgmini"), -2, {826, 0}, QStringLiteral("最小化"));
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {852, 0}, QStringLiteral("退出软件"));
    imgclose = imageButton(QStringLiteral("imgclose"), -2, {783, 612}, QStringLiteral("退出软件"));

    lbldate = new QLabel(this);
    lbldate->setObjectName(QStringLiteral("lbldate"));
    lbldate->setGeometry(648, 88, 240, 24);
    lbldate->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    QFont lf(QStringLiteral("楷体_GB2312"));
    lf.setPixelSize(16);
    lf.setBold(true);
    lbldate->setFont(lf);
    lbl_app_banben = new QLabel(this);
    lbl_app_banben->setObjectName(QStringLiteral("lbl_app_banben"));
    lbl_app_banben->setGeometry(672, 52, 120, 24);
    lbl_app_banben->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lbl_app_banben->setFont(lf);

    imgright = picture(QStringLiteral("imgright"), QRect(0, 0, 115, 73));
    imgwrong = picture(QStringLiteral("imgwrong"), QRect(0, 0, 115, 73));
    imgright->hide();
    imgwrong->hide();
    finishSkin();

    // The same style sheet is given to both menus below so they look alike.
    pophelp.addAction(QStringLiteral("关于(&A)"), this, [this] { aboutClick(); });
    pophelp.addAction(QStringLiteral("反馈问题(&W)"), this, [this] { feedbackClick(); });
    pophelp.addSeparator();
    pophelp.addAction(QStringLiteral("帮助(&H)"), this, [this] { helpClick(); });
    pmbackup.addAction(QStringLiteral("备份学习记录"), this, [this] { backupClick(); });
    pmbackup.addAction(QStringLiteral("还原学习记录"), this, [this] { restoreClick(); });
    const QString menuStyle =
        QStringLiteral("QMenu { background: #fffaf0; border: 1px solid #c9a96e; padding: 2px; }"
                       "QMenu::item { padding: 5px 18px 5px 30px; } QMenu::item:selected { background: "
                       "#ffd98a; color: #5a2d00; }"
                       "QMenu::separator { height: 1px; background: #e0c89a; margin: 3px 6px 3px 28px; }");
    pophelp.setStyleSheet(menuStyle);
    pmbackup.setStyleSheet(menuStyle);

    connect(imghelp, &TImage::clicked, this, [this] { pophelp.popup(QCursor::pos()); });
    connect(imgmini, &TImage::clicked, this, [this] { showMinimized(); });
    connect(imgexit, &TImage::clicked, this, [this] { imgexitClick(); });
    connect(imgclose, &TImage::clicked, this, [this] { imgexitClick(); });

    // Ticks once a second; each tick adds one to Timer1Tag, the session length in seconds.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Single shot: startSession starts it, and it fires once to start the music.
    Timer2.setInterval(100);
    Timer2.setSingleShot(true);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(&a.music(), &MusicDevice::notified, this, [this](const QString& alias) { musicNotify(alias); });

    // Creation steps: display depth, region (done by the base), sounds, cursor,
    // session state, date line; the curriculum tree rides along.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Double buffering is used only on a screen of 32 bits or more; with no primary screen it is
    // off.
    a.session.gTrueColor = screen && screen->depth() >= 32;
    DoubleBuffered = a.session.gTrueColor;
    FOkSound = resource(QStringLiteral(":/sounds/ok.wav"));
    // The click sound is the wrong.wav resource.
    FClickSound = resource(QStringLiteral(":/sounds/wrong.wav"));
    // The session state must be loaded before FillDateLine, which reads its ShowLunar flag.
    SessionState::load(a.session, a.registry(), a.paths());
    FillDateLine();
    a.curriculum.load();
    // Each call registers the module buttons of one subsystem through setOpener; a button left
    // unregistered does nothing when clicked.
    addSettingsModules(*this);
    addTestsModules(*this);
    addExercisesModules(*this);
    addToolsModules(*this);
    addGamesModules(*this);
    addMaterialsModules(*this);

    // The study group is selected at start.
    selectCategory(m_categories.first());
}

// The table entry is cleared only while it still points at this window, so a newer hub is left in
// place.
TfrmKESCenter::~TfrmKESCenter() {
    if (app.forms.frmKESCenter == this)
        app.forms.frmKESCenter = nullptr;
}

// Looks a button up by object name among the hub's direct children only; the result is null when
// there is none.
TImage* TfrmKESCenter::button(const QString& name) const {
    return findChild<TImage*>(name, Qt::FindDirectChildrenOnly);
}

void TfrmKESCenter::playClick() {
    app.sound().playMemory(FClickSound);
}
void TfrmKESCenter::playOk() {
    app.sound().playMemory(FOkSound);
}

// Flag value 1 selects the lunar form; any other value gives the solar date.
void TfrmKESCenter::FillDateLine() {
    lbldate->setText(HubText::dateLine(app.session.gState.ShowLunar == 1, app.clock().today()));
}

void TfrmKESCenter::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

// Called on every show, so the edition label and the hidden settings buttons are refreshed each
// time the hub comes back from the login.
void TfrmKESCenter::FormShow() {
    if (app.session.gTrueColor)
        DoubleBuffered = true;
    // Outside the settings group, the backup, re-login, about and help buttons stay hidden
    // together with their first two sibling images.
    if (selected != HubModules::Settings) {
        for (const char* n : {"imgbfhy", "imgcxdl", "imgabout", "imgbz"}) {
            if (TImage* b = button(QString::fromLatin1(n))) {
                b->hide();
                for (int k = 1; k <= 2; ++k)
                    if (TImage* s = sibling(b, k))
                        s->hide();
            }
        }
    }
    // The edition chosen at login becomes the session's edition and is shown in full-width
    // brackets, e.g. "（人教版）".
    app.session.gEdition = app.session.gLoginEdition;
    lbl_app_banben->setText(QStringLiteral("（") + app.session.gEdition + QStringLiteral("）"));
}

// A category press only selects; selectCategory plays its own click, so returning here avoids a
// second click sound.
void TfrmKESCenter::buttonDown(TImage* b) {
    const qsizetype category = m_categories.indexOf(b);
    if (category >= 0) {
        selectCategory(b);
        return;
    }
    SkinnedForm::buttonDown(b);
    playClick();
}

// Hides everything first: the second-state images of all categories, and every module button with
// its three siblings.
void TfrmKESCenter::selectCategory(TImage* category) {
    SwapImageState(category, QStringLiteral("MVDown"));
    for (TImage* c : std::as_const(m_categories))
        for (int k = 1; k <= 2; ++k)
            if (TImage* s = sibling(c, k))
                s->hide();
    for (const HubModules::Module& m : HubModules::modules()) {
        TImage* b = button(m.name);
        b->hide();
        for (int k = 1; k <= 3; ++k)
            if (TImage* s = sibling(b, k))
                s->hide();
    }
    // The category's index is the group, so the order of categories must match the order of the
    // Group enum.
    selected = Group(m_categories.indexOf(category));
    // The second sibling is moved onto the category to mark it as selected.
    if (TImage* s = sibling(category, 2)) {
        s->move(category->pos());
        s->show();
    }
    // Only the selected group's buttons are shown; each is raised above the rest and gets its
    // first sibling laid over it.
    for (const HubModules::Module& m : HubModules::modules()) {
        if (m.group != selected)
            continue;
        TImage* b = button(m.name);
        b->show();
        b->raise();
        if (TImage* s = sibling(b, 1)) {
            s->move(b->pos());
            s->show();
        }
    }
    playClick();
}

// Swaps the third sibling image for the first at the button's place, then opens the module named
// by the button's object name.
void TfrmKESCenter::moduleClick(TImage* b) {
    if (TImage* s3 = sibling(b, 3))
        s3->hide();
    if (TImage* s1 = sibling(b, 1)) {
        s1->move(b->pos());
        s1->show();
    }
    openModule(b->objectName());
}

// A negative x in offset, as in the default, leaves the form where it is; otherwise it is placed
// relative to the hub.
void TfrmKESCenter::runModal(SkinnedForm* form, bool hideHub, QPoint offset) {
    if (app.session.gTrueColor)
        form->DoubleBuffered = true;
    if (offset.x() >= 0)
        form->place(pos() + offset);
    if (hideHub)
        hide();
    form->exec();
    // The form is deleted once its dialog loop ends, so the caller must not use the pointer
    // afterwards.
    delete form;
    if (hideHub)
        show();
}

// The slot becomes null when its window is destroyed, so the window is made again only after that
// and is reused in every other case; the hub is not shown again here.
void TfrmKESCenter::showKept(QPointer<SkinnedForm>& slot, const std::function<SkinnedForm*()>& make,
                             bool hideHub) {
    if (!slot) {
        slot = make();
        if (app.session.gTrueColor)
            slot->DoubleBuffered = true;
    }
    slot->show();
    slot->raise();
    if (hideHub)
        hide();
}

// The four settings buttons and the three outside programs are handled here; every other name goes
// to its registered opener.
void TfrmKESCenter::openModule(const QString& name) {
    if (name == QLatin1String("imgabout")) {
        aboutClick();
    } else if (name == QLatin1String("imgbz")) {
        helpClick();
    } else if (name == QLatin1String("imgbfhy")) {
        pmbackup.popup(QCursor::pos());
    } else if (name == QLatin1String("imgcxdl")) {
        imgcxdlClick();
    } else if (name == QLatin1String("imgjsq") || name == QLatin1String("imgjtxc") ||
               name == QLatin1String("imgfuhao")) {
        openOutside(name);
    } else if (const auto it = m_openers.constFind(name); it != m_openers.cend()) {
        (*it)();
    }
}

// Inserting under a name that already has an opener replaces it.
void TfrmKESCenter::setOpener(const QString& button, std::function<void()> open) {
    m_openers.insert(button, std::move(open));
}

// The calculator and the album report a failure to start; the symbol tool is started only when its
// file is executable and is skipped silently otherwise.
void TfrmKESCenter::openOutside(const QString& name) {
    if (name == QLatin1String("imgjsq")) {
        const QString calc = app.shell().findCalculator();
        if (calc.isEmpty() || !app.shell().startDetached(calc))
            app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("操作失败！"),
                                  QStringLiteral("未找到windows自带的计算器，可能是被您改名或者是删除了！"));
    } else if (name == QLatin1String("imgjtxc")) {
        if (!app.shell().startDetached(app.path(QStringLiteral("Picture"))))
            app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("家庭相册调用失败！"),
                                  QStringLiteral("没有找到家庭相册程序，建议重新安装软件！"));
    } else if (name == QLatin1String("imgfuhao")) {
        const QString tool = app.path(QStringLiteral("Symbrix"));
        if (QFileInfo(tool).isExecutable())
            app.shell().startDetached(tool);
    }
}

// The splash is made once, owned by the hub, and reused; the guarded pointer lets it be made again
// if it was destroyed.
void TfrmKESCenter::aboutClick() {
    if (!m_splash)
        m_splash = new Tfrmsplash(app, this);
    m_splash->exec();
}

// A failed registry read or an empty stored value both fall back to the default address.
void TfrmKESCenter::feedbackClick() {
    QString address;
    if (app.registry().readString(QStringLiteral("feedback"), address) != Registry::Status::Ok ||
        address.isEmpty())
        address = HubText::defaultFeedbackAddress();
    if (!app.shell().openUrl(HubText::feedbackUrl(address)))
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("邮件程序加载失败！"),
                              QStringLiteral("无法加载邮件发送程序，请检查您的邮件发送程序的完整性！\r"
                                             "您也可以通过网站的邮箱给我发信，感谢您的意见与建议！"));
}

void TfrmKESCenter::helpClick() {
    // Opened once the click has been handled, like the other outside programs.
    QTimer::singleShot(0, this, [this] { app.help().showIndex(); });
}

// Resets the seconds counter so each login is timed from zero.
void TfrmKESCenter::startSession() {
    Timer1Tag = 0;
    Timer1.start();
    Timer2.start();
}

void TfrmKESCenter::Timer1Timer() {
    ++Timer1Tag;
}

// Music starts only when the BgMusic flag is 1; gMusicPlaying marks that musicNotify should loop
// it.
void TfrmKESCenter::Timer2Timer() {
    Timer2.stop();
    if (app.session.gState.BgMusic != 1)
        return;
    // The file is opened under the alias "mid", the name musicNotify checks and the other commands
    // use.
    app.music().send(QStringLiteral("open ") + app.session.gBgSound + QStringLiteral(" alias mid"));
    app.music().send(QStringLiteral("play mid notify"));
    app.session.gMusicPlaying = true;
}

// Notices for other aliases are ignored; the alias is compared without regard to case.
void TfrmKESCenter::musicNotify(const QString& alias) {
    if (alias.compare(QLatin1String("mid"), Qt::CaseInsensitive) != 0)
        return;
    // When the piece has stopped and is still meant to play, it is rewound and started again, so
    // the music loops.
    if (app.music().send(QStringLiteral("status mid mode")) == QLatin1String("stopped") &&
        app.session.gMusicPlaying) {
        app.music().send(QStringLiteral("seek mid to start"));
        app.music().send(QStringLiteral("play mid notify"));
    }
}

// Nothing is written when the table cannot be opened or has no record; otherwise the first record
// gets the session length, e.g. 3725 s as "62分5秒".
void TfrmKESCenter::storeStudyTime() {
    Dataset& q = app.user.ADOQueself;
    if (!q.open(QStringLiteral("selfinfo")) || q.isEmpty())
        return;
    q.first();
    q.setValue(QStringLiteral("LastStudyTime"), LoginText::studyTime(Timer1Tag));
    q.post();
}

void TfrmKESCenter::imgexitClick() {
    close();
}

// The time is saved before the base close handling; quit is called explicitly because closing the
// last window does not end the program.
void TfrmKESCenter::closeEvent(QCloseEvent* e) {
    storeStudyTime();
    Timer1.stop();
    SkinnedForm::closeEvent(e);
    QApplication::quit();
}

// Only an OK answer goes on; cancelling leaves the session running.
void TfrmKESCenter::imgcxdlClick() {
    if (app.dialogs().message(
            this, Dialogs::Icon::Question, QStringLiteral("重新登录？"),
            QStringLiteral("您确定要重新登录吗?\r点击\"确定\"按钮,将退出当前用户,转入登录界面。"),
            Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    // Puts the hub back on the first category, then hides the re-login button and its siblings,
    // for the next user.
    selectCategory(m_categories.first());
    if (TImage* b = button(QStringLiteral("imgcxdl"))) {
        b->hide();
        for (int k = 1; k <= 3; ++k)
            if (TImage* s = sibling(b, k))
                s->hide();
    }
    // Saves the time and stops the counter before leaving; the next startSession resets the count
    // to zero.
    storeStudyTime();
    Timer1.stop();
    if (app.session.gState.BgMusic == 1) {
        // Not playing any more: the end notice of this stop must not restart it.
        app.session.gMusicPlaying = false;
        app.music().send(QStringLiteral("stop mid notify"));
    }
    hide();
    if (app.forms.frm_user_Login)
        app.forms.frm_user_Login->show();
}

// An empty target means the dialog was cancelled.
void TfrmKESCenter::backupClick() {
    const QString target =
        app.dialogs().saveFile(this, QStringLiteral("请输入用户记录要备份的路径和文件名！"),
                               QStringLiteral("*.mat|*.mat"), QStringLiteral("*.mat"));
    if (target.isEmpty())
        return;
    if (StudyRecord::backup(app.path(UserDatabase::relativeFile()), target))
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("学习记录备份成功！"),
                              QStringLiteral("学习记录已经成功备份到了您的系统中！"));
    else
        app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("学习记录备份出错！"),
                              QStringLiteral("学习记录备份出错，您可以手工来备份学习记录！"));
}

// Asks for confirmation first, because the chosen record replaces any user of the same name.
void TfrmKESCenter::restoreClick() {
    if (app.dialogs().message(this, Dialogs::Icon::Question, QStringLiteral("您确定要还原学习记录吗？"),
                              QStringLiteral("该操作将恢复您要导入的用户和相应学习记录！\r"
                                             "如果导入的用户名已经在用户列表中存在，则将\r"
                                             "要导入的用户记录会替换已经存在的用户记录！"),
                              Dialogs::Buttons::OkCancel) != Dialogs::Result::Ok)
        return;
    const QString chosen = app.dialogs().openFile(this, QStringLiteral("系统会将您要导入的用户记录文件！"),
                                                  QStringLiteral("*.mat|*.mat"));
    // A cancelled dialog or a path that is not a regular file ends here with no message.
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return;
    // Whatever the chosen file is called, only the user's database is replaced:
    // a name like that of a folder in the data tree must not overwrite it.
    const QString target = app.path(UserDatabase::relativeFile());
    // The dataset and the connection are closed so the database file is not held open while it is
    // replaced.
    app.user.ADOQueself.close();
    app.user.adoconself.close();
    const StudyRecord::Restore result = StudyRecord::restore(chosen, target);
    // Restoring the database onto itself also counts as success.
    if (result == StudyRecord::Restore::Done || result == StudyRecord::Restore::SameFile) {
        app.dialogs().message(this, Dialogs::Icon::Information, QStringLiteral("还原学习记录成功！"),
                              QStringLiteral("您的学习记录已经成功的还原到您的系统中！\r"
                                             "点击“确定”按钮，将重新登录软件，重新记录您的学习！"));
        if (TImage* b = button(QStringLiteral("imgbfhy"))) {
            b->hide();
            for (int k = 1; k <= 3; ++k)
                if (TImage* s = sibling(b, k))
                    s->hide();
        }
        selectCategory(m_categories.first());
        hide();
        if (app.forms.frm_user_Login)
            app.forms.frm_user_Login->show();
        return;
    }
    app.dialogs().message(this, Dialogs::Icon::Error, QStringLiteral("还原学习记录出错！"),
                          QStringLiteral("还原学习记录出错，请确保您的学习记录文件未设为只读属性。另外，"
                                         "您也可以手工导入学习记录文件！"));
    // After a failure the connection is reopened on the unchanged database, with its selfinfo
    // table.
    app.user.adoconself.open(app.path(UserDatabase::relativeFile()), {QStringLiteral("selfinfo")});
}
