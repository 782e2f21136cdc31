/*
 * Tests the album window Tfrmjtxc with the fixture's fakes: its layout at start, the slide show
 * driven by calling Timer1Timer directly, folder and music choices, full screen and back, help,
 * and closing. openAlbum presets the two settings in the fake registry and clears its writes log
 * before building the window. As a result, each test sees only what the window writes. Music is
 * checked through the command strings the fake device received, and frames are compared by a
 * digest of their pixels.
 */
#include "PictureFixture.h"
#include "controls/TImage.h"
#include "picture/SlideView.h"
#include "picture/Ujtxc.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// The alias under which the album's music commands name its player; finish notices for other
// aliases are ignored.
const QString Player = QStringLiteral("MediaPlayer1");

// The three commands of a start from the beginning: close any open file, open the new one under
// the alias, then play with a notice at the end.
QStringList playCommands(const QString& file) {
    return {"close " + Player, "open " + file + " alias " + Player, "play " + Player + " notify"};
}

// SHA-1 over the raw pixel bytes, so two frames compare equal only when every pixel matches.
QByteArray digest(const QImage& img) {
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// The album opened on `folder` with `music`, as the settings file says.
std::unique_ptr<Tfrmjtxc> openAlbum(PictureFixture& f, const QString& folder, const QString& music = {}) {
    f.registry->writeString("Myimages", folder);
    // Without a music argument, the path of a song.mid in the program folder is stored; no such
    // file is created.
    f.registry->writeString("mymusic", music.isEmpty() ? f.path("song.mid") : music);
    // Cleared so that the test sees only the window's own writes.
    f.registry->writes.clear();
    return std::make_unique<Tfrmjtxc>(*f.app);
}

} // namespace

class TestFrmjtxc : public QObject {
    Q_OBJECT
private slots:
    void startsTheShowAndTheMusic();
    void folderUnreadableAtStart_data();
    void folderUnreadableAtStart();
    void bigPictureGoesOutPlainly_data();
    void bigPictureGoesOutPlainly();
    void choosingAFolder_data();
    void choosingAFolder();
    void secondsBoxWhileStopped();
    void musicOffAndOnStartsFromTheBeginning();
    void musicFailure_data();
    void musicFailure();
    void choosingMusic();
    void fullScreenAndBack();
    void helpAndInstructions();
    void closingStopsTheMusic();
};

void TestFrmjtxc::startsTheShowAndTheMusic() {
    PictureFixture f;
    const QString song = f.path("song.mid");
    auto form = openAlbum(f, f.makeFolder("pics", {"a.png", "b.jpg", "c.bmp"}), song);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quorvel－家庭相册"));
    QCOMPARE(form->size(), QSize(900, 675));
    QVERIFY(!form->mask().contains(QPoint(15, 0))); // rounded 45 × 45
    QCOMPARE(form->pnlmain->geometry(), QRect(19, 62, 737, 553));
    // The seconds box starts at 5 and holds eight choices.
    QCOMPARE(form->cmbuser->currentText(), QStringLiteral("5"));
    QCOMPARE(form->cmbuser->count(), 8);
    // The music starts while the window is being built, before show.
    QCOMPARE(f.music->commands, playCommands(song));
    QVERIFY(form->musicOn());
    // Both settings were valid, so nothing is written.
    QVERIFY(f.registry->writes.isEmpty());

    form->show();
    // Before the first tick the timer runs at 100 ms and a picture is already picked, but nothing
    // is on screen yet.
    QVERIFY(form->Timer1.isActive());
    QCOMPARE(form->Timer1.interval(), 100);
    const QString first = form->album.current();
    QVERIFY(!first.isEmpty());
    QVERIFY(form->slideView->shownPicture().isNull());

    form->Timer1Timer();
    // The first tick shows the picked picture and sets the interval from the seconds box: 5 × 1000
    // = 5000 ms.
    QCOMPARE(form->Timer1.interval(), 5000);
    QCOMPARE(form->album.last(), first);
    QVERIFY(form->album.current() != first);
    QVERIFY(!form->slideView->shownPicture().isNull());
    // Advancing the transition to its end leaves the view idle on the final frame.
    form->slideView->advanceTo(100);
    QVERIFY(!form->slideView->busy());
    // The picture fills the area's height (32 × 24 scaled to 737 × 553) on black.
    const QImage frame = form->slideView->frame();
    QCOMPARE(frame.size(), QSize(737, 553));
    QVERIFY(frame.pixel(368, 276) != qRgb(0, 0, 0));
    // The centre pixel equals one near the top edge. Scaling 32 × 24 to a height of 553 gives a
    // width of 32 × 553 / 24 ≈ 737, so the picture covers the whole area with no black band.
    QCOMPARE(frame.pixel(368, 276), frame.pixel(368, 5));

    form->Timer1Timer();
    // Later ticks keep the same interval.
    QCOMPARE(form->Timer1.interval(), 5000);
}

void TestFrmjtxc::folderUnreadableAtStart_data() {
    QTest::addColumn<bool>("writable");
    QTest::newRow("defaults for the next start") << true;
    QTest::newRow("defaults cannot be stored") << false;
}

void TestFrmjtxc::folderUnreadableAtStart() {
    QFETCH(bool, writable);
    PictureFixture f;
    f.registry->writeString("Myimages", f.path("gone"));
    f.registry->writeString("mymusic", f.path("mine.mid"));
    // The fake's writable flag decides whether the defaults can be stored for the next start.
    f.registry->writable = writable;
    Tfrmjtxc form(*f.app);
    // The unreadable folder leaves the album with no pictures in both cases.
    QVERIFY(form.album.names().isEmpty());
    if (writable) {
        // When the defaults can be stored the window stays quiet; otherwise it shows a single path
        // error box.
        QVERIFY(f.dialogs->boxes.isEmpty());
        QCOMPARE(f.registry->read("Myimages")->string, f.dataDir() + "/Myimages");
        QCOMPARE(f.registry->read("mymusic")->string, f.dataDir() + "/love.mid");
    } else {
        QCOMPARE(f.dialogs->captions(), QStringList{"家庭相片路径错误！"});
        QCOMPARE(f.dialogs->last()->text, QStringLiteral("您设置的家庭相册路径有错，请重新设置！"));
    }
    // This run keeps the music it read.
    QCOMPARE(f.music->commands, playCommands(f.path("mine.mid")));
}

void TestFrmjtxc::bigPictureGoesOutPlainly_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("plain");
    // The two rows sit one byte either side of the size above which a picture leaves without
    // effects.
    QTest::newRow("1772864 bytes: any style") << qint64(1772864) << false;
    QTest::newRow("1772865 bytes: plain") << qint64(1772865) << true;
}

void TestFrmjtxc::bigPictureGoesOutPlainly() {
    QFETCH(qint64, size);
    QFETCH(bool, plain);
    PictureFixture f;
    // Only big.png is padded; small.png keeps its small natural size.
    auto form = openAlbum(f, f.makeFolder("pics", {"big.png", "small.png"}, {size}));
    form->show();
    QSet<int> bigOut, smallOut;
    for (int tick = 0; tick < 40; ++tick) {
        // Each tick's style is filed under the picture that was current before it, the one being
        // replaced.
        const QString outgoing = form->album.current();
        form->Timer1Timer();
        (outgoing == "big.png" ? bigOut : smallOut).insert(form->slideView->style());
    }
    // The two alternate, so each went out twenty times.
    QCOMPARE(bigOut.isEmpty(), false);
    QVERIFY(smallOut.size() > 5);
    // Above the limit, big.png leaves with style 0 only; at or below it, big.png gets more than
    // five different styles.
    if (plain)
        QCOMPARE(bigOut, QSet<int>{0});
    else
        QVERIFY(bigOut.size() > 5);
}

void TestFrmjtxc::choosingAFolder_data() {
    QTest::addColumn<QString>("chosen"); // below the program folder
    QTest::addColumn<bool>("error");
    QTest::newRow("without pictures") << "empty" << false;
    QTest::newRow("that cannot be read") << "gone" << true;
}

void TestFrmjtxc::choosingAFolder() {
    QFETCH(QString, chosen);
    QFETCH(bool, error);
    PictureFixture f;
    const QString pics = f.makeFolder("pics", {"a.png", "b.png"});
    f.makeFolder("empty", {"readme.txt"});
    auto form = openAlbum(f, pics);
    form->show();
    form->Timer1Timer();
    // Stopping the transition fixes the frame, so its digest can be compared after the change.
    form->slideView->stop();
    const QByteArray shown = digest(form->slideView->frame());

    // The fake file dialog returns this queued path.
    f.dialogs->files << f.path(chosen);
    form->imgsetpathClick();
    QCOMPARE(f.dialogs->fileDialogTitles, QStringList{"设置家庭相册图片的文件夹路径"});
    QCOMPARE(f.registry->read("Myimages")->string, f.path(chosen)); // in every case
    QCOMPARE(f.dialogs->captions(), error ? QStringList{"家庭相片路径错误！"} : QStringList());
    // Although Album::list keeps the old names on its own, the window ends with an empty list in
    // both rows. The timer falls back to 100 ms and keeps running.
    QVERIFY(form->album.names().isEmpty());
    QCOMPARE(form->Timer1.interval(), 100);
    QVERIFY(form->Timer1.isActive());
    // The picture on screen stays and no other follows.
    for (int tick = 0; tick < 3; ++tick)
        form->Timer1Timer();
    // After three ticks with nothing to show, the view is idle and the frame is unchanged.
    QVERIFY(!form->slideView->busy());
    QCOMPARE(digest(form->slideView->frame()), shown);

    // Cancelling the folder browser changes nothing.
    f.registry->writes.clear();
    // The queued path was used up by the first click, so this click sees the browser cancelled.
    form->imgsetpathClick();
    QVERIFY(f.registry->writes.isEmpty());
}

void TestFrmjtxc::secondsBoxWhileStopped() {
    PictureFixture f;
    auto form = openAlbum(f, f.makeFolder("pics", {"a.png", "b.png"}));
    form->show();
    form->Timer1Timer();
    form->imgstopClick();
    // Setting the box while stopped changes the interval to 8 × 1000 = 8000 ms without starting
    // the timer.
    form->cmbuser->setCurrentText("8");
    QCOMPARE(form->Timer1.interval(), 8000);
    QVERIFY(!form->Timer1.isActive());
    // Play resumes at the chosen interval.
    form->imgplayClick();
    QVERIFY(form->Timer1.isActive());
    QCOMPARE(form->Timer1.interval(), 8000);
    // While the show runs, a new choice takes effect at once and the timer keeps running.
    form->cmbuser->setCurrentText("20");
    QCOMPARE(form->Timer1.interval(), 20000);
    QVERIFY(form->Timer1.isActive());
}

void TestFrmjtxc::musicOffAndOnStartsFromTheBeginning() {
    PictureFixture f;
    const QString song = f.path("song.mid");
    auto form = openAlbum(f, f.makeFolder("pics", {"a.png"}), song);
    // Clears the start-up commands, so only the reactions below are seen.
    f.music->commands.clear();

    // The end of the piece starts it again.
    f.music->finish(Player);
    QCOMPARE(f.music->commands, playCommands(song));
    f.music->commands.clear();
    f.music->finish("mid"); // another alias's notice is not the album's
    QVERIFY(f.music->commands.isEmpty());

    form->lblmusicClick();
    QVERIFY(!form->musicOn());
    // Switching off sends only stop, not close.
    QCOMPARE(f.music->commands, QStringList{"stop " + Player});
    f.music->commands.clear();
    f.music->finish(Player); // a late notice does not start the music again
    QVERIFY(f.music->commands.isEmpty());

    form->lblmusicClick();
    QVERIFY(form->musicOn());
    QCOMPARE(f.music->commands, playCommands(song)); // closed and opened: from the beginning
    QVERIFY(f.dialogs->boxes.isEmpty());
}

void TestFrmjtxc::musicFailure_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("file there but not playable: a box") << true;
    QTest::newRow("missing file: silence") << false;
}

void TestFrmjtxc::musicFailure() {
    QFETCH(bool, fileExists);
    PictureFixture f;
    const QString song = f.path("song.mid");
    if (fileExists) {
        QFile file(song);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("MThd");
    }
    // The fake device is set to fail through succeed; the written file only has to exist.
    f.music->succeed = false;
    auto form = openAlbum(f, f.makeFolder("pics", {"a.png"}), song);
    QVERIFY(f.dialogs->boxes.isEmpty()); // at start failures are quiet
    form->lblmusicClick();
    form->lblmusicClick();
    // After the music is switched off and on again, a failure shows one box when the file exists
    // and stays silent when it is missing.
    QCOMPARE(f.dialogs->captions(), fileExists ? QStringList{"家庭相册音乐控置失败！"} : QStringList());
    if (fileExists)
        QCOMPARE(f.dialogs->last()->text,
                 QStringLiteral("无法控制音乐文件,可能是您的声卡驱动未正确安装或缺少必要的系统文件！"));
}

void TestFrmjtxc::choosingMusic() {
    PictureFixture f;
    auto form = openAlbum(f, f.makeFolder("pics", {"a.png"}));
    const QString tune = f.path("tune.mp3");
    f.music->commands.clear();
    f.dialogs->files << tune;
    // With the music on, a chosen file is stored and played from the beginning at once.
    form->imgbgmusicClick();
    QCOMPARE(f.dialogs->fileDialogTitles, QStringList{"请选择您的相册音乐文件！"});
    QCOMPARE(f.registry->read("mymusic")->string, tune);
    QCOMPARE(f.music->commands, playCommands(tune));

    // With the music off the choice is only stored, and plays when switched on.
    form->lblmusicClick();
    f.music->commands.clear();
    const QString other = f.path("other.wav");
    f.dialogs->files << other;
    form->imgbgmusicClick();
    QCOMPARE(f.registry->read("mymusic")->string, other);
    QVERIFY(f.music->commands.isEmpty());
    form->lblmusicClick();
    QCOMPARE(f.music->commands, playCommands(other));
}

void TestFrmjtxc::fullScreenAndBack() {
    PictureFixture f;
    auto form = openAlbum(f, f.makeFolder("pics", {"a.png", "b.png"}));
    form->show();
    form->Timer1Timer();
    // The geometry of the window's screen gives the full-screen sizes checked below.
    const QRect screen = form->screen()->geometry();
    const QString hint = QStringLiteral("双击图片可以全屏");
    QCOMPARE(form->slideView->toolTip(), hint);

    // Esc in the window does nothing.
    QTest::keyClick(form->txtfoc, Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QVERIFY(!form->fullScreen());

    // Full screen is entered once by the label and once by a double click on the picture. It is
    // left by a double click or by Esc.
    for (const bool byDoubleClick : {false, true}) {
        if (byDoubleClick)
            QTest::mouseDClick(form->slideView, Qt::LeftButton);
        else
            form->lblfullClick();
        QVERIFY(form->fullScreen());
        // In full screen the panel, the window and the view all take the screen's size, and the
        // window mask is removed.
        QCOMPARE(form->pnlmain->geometry(), QRect(QPoint(0, 0), screen.size()));
        QCOMPARE(form->size(), screen.size());
        QCOMPARE(form->slideView->size(), screen.size());
        QVERIFY(form->mask().isEmpty());
        QVERIFY(form->windowHandle()->mask().isEmpty()); // also on the new native window
        QVERIFY(form->btnpic->isVisible());
        QCOMPARE(form->btnpic->text(), QStringLiteral("退出全屏"));
        // The exit button sits 11 pixels in from the right edge, plus its own width, and 2 pixels
        // from the top.
        QCOMPARE(form->btnpic->pos(), QPoint(screen.width() - form->btnpic->width() - 11, 2));
        QCOMPARE(form->slideView->toolTip(), QStringLiteral("双击图片可以退出全屏"));
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(form->slideView->frame().size(), screen.size()); // the picture follows

        if (byDoubleClick)
            QTest::mouseDClick(form->slideView, Qt::LeftButton);
        else
            QTest::keyClick(form->txtfoc, Qt::Key_Escape);
        QVERIFY(form->isVisible()); // the key was swallowed, not passed on
        QVERIFY(!form->fullScreen());
        QVERIFY(form->btnpic->isHidden());
        QCOMPARE(form->size(), QSize(900, 675));
        // Back in the window, it is centred again using integer halves. On a 1920 × 1080 screen at
        // the origin, that is (510, 202).
        QCOMPARE(form->pos(),
                 screen.topLeft() + QPoint((screen.width() - 900) / 2, (screen.height() - 675) / 2));
        QCOMPARE(form->pnlmain->geometry(), QRect(19, 62, 737, 553));
        QVERIFY(form->mask().contains(QPoint(15, 0))); // now rounded 35 × 35
        QVERIFY(!form->mask().contains(QPoint(2, 0)));
        QCOMPARE(form->slideView->toolTip(), hint);
        // The window stays on top both in and out of full screen.
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    // The exit button shown in full screen also returns to the window.
    form->lblfullClick();
    QTest::mouseClick(form->btnpic, Qt::LeftButton);
    QVERIFY(!form->fullScreen());
}

void TestFrmjtxc::helpAndInstructions() {
    PictureFixture f;
    auto form = openAlbum(f, f.makeFolder("pics", {"a.png"}));
    form->imghelpClick();
    QCOMPARE(f.help->pages, QStringList{"家庭相册.htm"});
    f.help->pageExists = false;
    f.help->pages.clear();
    // When the page is missing, the viewer is asked for that page first and then for index.htm.
    form->imghelpClick();
    QCOMPARE(f.help->pages, QStringList({"家庭相册.htm", "index.htm"}));

    form->imginfoClick();
    QCOMPARE(f.dialogs->captions(), QStringList{"家庭相册演示说明！"});
    QCOMPARE(f.dialogs->last()->icon, Dialogs::Icon::Information);
    // The box text separates its five lines with carriage returns.
    QCOMPARE(
        f.dialogs->last()->text.split('\r'),
        QStringList({"如果没有图片显示，请设置您的相册路径。",
                     "如果单张图片比较大（超过1M），显示会比较慢，为顾及性能，有的可能显示不完全，请您注意！",
                     "我们建议您将图片的大小修改到1M以内，这样显示效果会很好！",
                     "您也可通过《Quorvel》的【软件设置】，设置相册目录和音乐！",
                     "默认状态下，图片大小如果超过1.7M，将不采用特效显示。"}));
    const QStringList hints{form->imgplay->toolTip(), form->imgstop->toolTip(), form->imghelp->toolTip(),
                            form->imgbz->toolTip(),   form->imgmini->toolTip(), form->imgfh->toolTip(),
                            form->imgclose->toolTip()};
    // The help hint and the close hint each appear on two buttons.
    QCOMPARE(hints, QStringList({"播放", "停止播放", "对应帮助", "对应帮助", "最小化", "关闭", "关闭"}));
}

void TestFrmjtxc::closingStopsTheMusic() {
    PictureFixture f;
    auto form = openAlbum(f, f.makeFolder("pics", {"a.png"}));
    form->show();
    QSignalSpy closed(form.get(), &Tfrmjtxc::closed);
    f.music->commands.clear();
    // Closing emits closed once, closes the player under its alias rather than stopping it, and
    // halts the show timer.
    form->imgcloseClick();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(f.music->commands, QStringList{"close " + Player});
    QVERIFY(!form->Timer1.isActive());
}

QTEST_MAIN(TestFrmjtxc)
#include "tst_frmjtxc.moc"
