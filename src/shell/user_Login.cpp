/*
 * Runs the login window, which is the program's main window. The constructor lays out the styled
 * texts, the photo frame and the edition box, and restores the last edition from DATA\new.txt.
 * Each time the window is shown, it reopens the user database and fills in the profile text and
 * the photo. Logging in opens the question bank for the chosen edition, stamps the study date in
 * the profile and writes the edition back to new.txt. It then hides this window and starts the
 * hub. The window registers itself in app.forms, and closing it quits the program.
 */
#include "user_Login.h"

#include "DatabaseBoxes.h"
#include "KESCenter.h"
#include "LoginText.h"
#include "UDMMath.h"
#include "controls/StyledText.h"
#include "controls/TImage.h"
#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/App.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QMouseEvent>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {
// Wraps StyledText::makeStyle for font family names written as UTF-8 literals; the default shadow
// colour is black at alpha 110 out of 255.
StyledText::Style textStyle(const char* family, int px, const QColor& colour, bool shadow = false,
                            const QColor& shadowColour = QColor(0, 0, 0, 110)) {
    return StyledText::makeStyle(QString::fromUtf8(family), px, colour, shadow, shadowColour);
}
} // namespace

// Registering in app.forms lets other windows reach the login window; the destructor clears the
// pointer only if it still points here.
Tfrm_user_Login::Tfrm_user_Login(App& a)
    : SkinnedForm(a, QStringLiteral("Tfrm_user_Login"), {650, 488}, {32, 26}) {
    a.forms.frm_user_Login = this;
    setWindowTitle(QStringLiteral("Quorvel____登录"));
    QFont f(QStringLiteral("楷体_GB2312"));
    f.setPixelSize(14);
    setFont(f);

    imgbg = picture(QStringLiteral("imgbg"), QRect(0, 0, 650, 488));
    makeBackground(imgbg);

    AAText1 = new StyledText(this);
    AAText1->setGeometry(184, 22, 425, 33);
    // The texts set later begin with a tag such as <Title1>, which names one of the styles
    // registered on that StyledText.
    AAText1->setStyle(QStringLiteral("Title1"), textStyle("楷体_GB2312", 20, Qt::black, true, Qt::white));

    txtinfo = new StyledText(this);
    txtinfo->setObjectName(QStringLiteral("txtinfo"));
    txtinfo->setGeometry(49, 97, 251, 320);
    txtinfo->setWordWrap(true);
    txtinfo->setStyle(QStringLiteral("Title1"), textStyle("楷体_GB2312", 16, Qt::red, true));
    txtinfo->setStyle(QStringLiteral("Title2"), textStyle("黑体", 16, Qt::blue));
    StyledText::Style rule = textStyle("宋体", 14, QColor(128, 0, 0));
    // Only Textline has wrapping cleared; the other txtinfo styles keep the value makeStyle gives
    // them.
    rule.wrap = false;
    txtinfo->setStyle(QStringLiteral("Textline"), rule);
    txtinfo->setStyle(QStringLiteral("Text1"), textStyle("楷体_GB2312", 16, Qt::black));
    txtinfo->setStyle(QStringLiteral("Text2"), textStyle("楷体_GB2312", 16, QColor(128, 0, 128)));

    AAText2 = new StyledText(this);
    AAText2->setGeometry(80, 448, 520, 28);
    AAText2->setStyle(QStringLiteral("Title1"), textStyle("楷体_GB2312", 17, Qt::white, true));
    AAText2->setText(QStringLiteral("<Title1><Center>【说明】：如不知教材，请看课本封面下方是什么出版社。"));

    AAText3 = new StyledText(this);
    AAText3->setGeometry(376, 306, 250, 26);
    AAText3->setStyle(QStringLiteral("Title1"), textStyle("楷体_GB2312", 16, Qt::black, true, Qt::white));
    AAText3->setText(QStringLiteral("<Title1><left>请点击“开始学习”进入软件"));

    // Left presses on these three texts drag the window through eventFilter; AAText3 is not
    // filtered, so pressing on it does not drag.
    for (QWidget* w :
         {static_cast<QWidget*>(txtinfo), static_cast<QWidget*>(AAText1), static_cast<QWidget*>(AAText2)})
        w->installEventFilter(this);

    pnlkeyok = new QFrame(this);
    pnlkeyok->setObjectName(QStringLiteral("pnlkeyok"));
    pnlkeyok->setGeometry(429, 90, 100, 120);
    pnlkeyok->setStyleSheet(QStringLiteral("QFrame#pnlkeyok { background: white; }"));
    imgself = new TImage(pnlkeyok);
    imgself->setObjectName(QStringLiteral("imgself"));
    imgself->setGeometry(0, 0, 100, 120);
    imgself->setStretch(true);
    setRoundedRegion(pnlkeyok, {80, 85});

    cmbtype = new QComboBox(this);
    cmbtype->setObjectName(QStringLiteral("cmbtype"));
    cmbtype->setGeometry(439, 256, 170, 26);
    // The item order must match LoginText::editionIndex and editionName, because the box index and
    // the edition name are converted through the same index.
    cmbtype->addItems({QStringLiteral("人民教育出版社"), QStringLiteral("江苏教育出版社"),
                       QStringLiteral("北京师范大学出版社")});

    imgLogin = imageButton(QStringLiteral("imgLogin"), -2, {484, 357});
    imgexit = imageButton(QStringLiteral("imgexit"), -2, {597, 0}, QStringLiteral("退出软件"));
    finishSkin();

    // Cursors: the animated pointer for the program; hand and pen keep their defaults.
    if (a.cursors().loadAni(1, a.path(QStringLiteral("DATA\\self.ani"))))
        setCursor(a.cursors().cursor(1));
    cmbtype->setCursor(a.cursors().cursor(1));

    // The edition chosen at the last login.
    QFile edition(a.path(QStringLiteral("DATA\\new.txt")));
    // A missing or unreadable file leaves memosk empty, and editionIndex then picks the index from
    // that empty text.
    if (edition.open(QIODevice::ReadOnly))
        memosk = QString::fromUtf8(edition.readAll());
    // The session edition and the box's index come from the same index, so they agree before the
    // window is first shown.
    const int index = LoginText::editionIndex(memosk);
    a.session.gLoginEdition = LoginText::editionName(index);
    cmbtype->setCurrentIndex(index);
    AAText1->setText(LoginText::title(a.session.gLoginEdition));

    // activated fires only on a user choice, so the setCurrentIndex call above does not run
    // cmbtypeChange.
    connect(cmbtype, &QComboBox::activated, this, [this] { cmbtypeChange(); });
    connect(imgLogin, &TImage::clicked, this, [this] { imgLoginClick(); });
    connect(imgexit, &TImage::clicked, this, [this] { imgexitClick(); });
}

Tfrm_user_Login::~Tfrm_user_Login() {
    if (app.forms.frm_user_Login == this)
        app.forms.frm_user_Login = nullptr;
}

// Running FormShow on every show reads the profile afresh each time the window appears.
void Tfrm_user_Login::showEvent(QShowEvent* e) {
    SkinnedForm::showEvent(e);
    FormShow();
}

void Tfrm_user_Login::FormShow() {
    UserDatabase& u = app.user;
    const QString selfimg = app.path(QStringLiteral("DATA\\User\\selfimg"));
    // The connection is opened with the selfinfo table, then the dataset on that table; if either
    // step fails, the default photo and the missing-user text are shown instead.
    bool ok = u.adoconself.open(app.path(UserDatabase::relativeFile()), {QStringLiteral("selfinfo")}) &&
              u.ADOQueself.open(QStringLiteral("selfinfo"));
    if (ok) {
        u.ADOQueself.first();
        LoginText::Profile p;
        p.myname = u.ADOQueself.text(QStringLiteral("myname"));
        p.sex = u.ADOQueself.text(QStringLiteral("sex"));
        // A null age becomes -1, so LoginText::info can tell an unknown age from a stored number.
        p.age = u.ADOQueself.value(QStringLiteral("age")).isNull()
                    ? -1
                    : u.ADOQueself.integer(QStringLiteral("age"));
        p.grade = u.ADOQueself.text(QStringLiteral("grade"));
        p.LastStudyDate = u.ADOQueself.text(QStringLiteral("LastStudyDate"));
        p.LastStudyTime = u.ADOQueself.text(QStringLiteral("LastStudyTime"));
        p.LastTestDate = u.ADOQueself.text(QStringLiteral("LastTestDate"));
        p.LastTestSection = u.ADOQueself.text(QStringLiteral("LastTestSection"));
        p.LastTestScore = u.ADOQueself.text(QStringLiteral("LastTestScore"));
        const QString text = LoginText::info(p);
        // An empty result keeps whatever txtinfo already shows.
        if (!text.isEmpty())
            txtinfo->setText(text);
        // The picture name comes from the database: only a plain name inside the
        // picture folder is accepted.
        const QString name = u.ADOQueself.text(QStringLiteral("Myimage"));
        if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
            name != QLatin1String("..")) {
            // The empty-path and null-picture checks keep the previous photo when the .bmp file is
            // missing or cannot be loaded.
            const QString file = Paths::findEntry(selfimg, name + QStringLiteral(".bmp"));
            QPixmap pm(file);
            if (!file.isEmpty() && !pm.isNull())
                imgself->setPicture(pm);
        }
    } else {
        QPixmap pm(Paths::findEntry(selfimg, QStringLiteral("1.bmp")));
        if (!pm.isNull())
            imgself->setPicture(pm);
        txtinfo->setText(LoginText::missingUser());
    }
    // Double buffering is only ever switched on here, never off.
    if (app.session.gTrueColor)
        DoubleBuffered = true;
}

void Tfrm_user_Login::cmbtypeChange() {
    // qMax turns the -1 of an empty box into 0. memosk stores the index plus one as text, so the
    // third edition is saved as "3" at the next login.
    const int index = qMax(0, cmbtype->currentIndex());
    app.session.gLoginEdition = LoginText::editionName(index);
    memosk = QString::number(index + 1);
    AAText1->setText(LoginText::title(app.session.gLoginEdition));
}

// Opens the question bank for the session edition and, on success, binds ADOQue to that
// connection. If the bank does not open, a message box is shown, but new.txt is still written and
// the hub is still started.
void Tfrm_user_Login::imgLoginClick() {
    bool opened = false;
    if (app.DMMath) {
        opened = app.DMMath->openBank(app.DMMath->ADOCon, app.session.gLoginEdition);
        if (opened)
            app.DMMath->ADOQue.setConnection(&app.DMMath->ADOCon);
    }
    if (opened) {
        Dataset& q = app.user.ADOQueself;
        if (q.open(QStringLiteral("selfinfo"))) {
            // A profile table without its record gets one, so the date is kept.
            if (q.isEmpty())
                q.append();
            else
                q.first();
            // The date is stored as text: a four-digit year, then a two-digit month and day, each
            // followed by its Chinese unit character.
            q.setValue(QStringLiteral("LastStudyDate"),
                       app.clock().today().toString(QStringLiteral("yyyy年MM月dd日")));
            q.post();
        }
    } else {
        DatabaseBoxes::show(app.dialogs(), this, DatabaseBoxes::Box::A);
    }
    {
        // QSaveFile writes to a temporary file and replaces new.txt only on commit, so a failed
        // write leaves the old edition in place.
        QSaveFile out(app.path(QStringLiteral("DATA\\new.txt")));
        if (out.open(QIODevice::WriteOnly)) {
            out.write(memosk.toUtf8());
            out.commit();
        }
    }
    // Hiding rather than closing matters here, because closeEvent quits the program.
    hide();
    if (TfrmKESCenter* hub = app.forms.frmKESCenter) {
        hub->show();
        // startSession is called only after the hub has been shown.
        hub->startSession();
    }
}

void Tfrm_user_Login::imgexitClick() {
    close();
}

// The base handler may refuse the close; the program quits only when the event is still accepted.
void Tfrm_user_Login::closeEvent(QCloseEvent* e) {
    SkinnedForm::closeEvent(e);
    // The main window: closing it ends the program.
    if (e->isAccepted())
        QApplication::quit();
}

// The base press handling runs first, then the hub plays its click sound if the hub exists.
void Tfrm_user_Login::buttonDown(TImage* button) {
    SkinnedForm::buttonDown(button);
    if (TfrmKESCenter* hub = app.forms.frmKESCenter)
        hub->playClick();
}

// A left press on one of the three filtered texts starts a window drag and is consumed; every
// other event goes on to the base filter.
bool Tfrm_user_Login::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == txtinfo || watched == AAText1 || watched == AAText2) &&
        event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        dragWindow();
        return true;
    }
    return SkinnedForm::eventFilter(watched, event);
}
