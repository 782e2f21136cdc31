// gameshots: renders the game centre's previews from the game windows at build
// time, and, on request, screenshots of every game window.
//
//   gameshots <DATA folder> [--windows <folder>]
//
// Each preview is a grab of the game's own window in the middle of a game, as
// a child sees it, with a fixed seed and the drawn artwork.

#include "Shots.h"

#include "ArtStyle.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "games/GameBoard.h"
#include "games/UDDP.h"
#include "games/UNumGame.h"
#include "games/UguessNumber.h"
#include "platform/PictureLibrary.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "shell/App.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <cstdio>

using namespace ArtStyle;

// WA_DontShowOnScreen is set before show(), so the window gets laid out and painted on the
// offscreen platform without ever appearing. processEvents() lets pending show and layout events
// run before render() copies the widget into a transparent image of its size. The drivers call it
// once first only to get the window shown, and ignore that image.
QImage Shots::grab(QWidget& w) {
    w.setAttribute(Qt::WA_DontShowOnScreen);
    if (!w.isVisible())
        w.show();
    QCoreApplication::processEvents();
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w.render(&img);
    return img;
}

// The destination folder is created first, so nested output paths work. A failed write is reported
// on stderr and returns false, which lets callers carry on and fail at the end.
bool Shots::save(const QImage& img, const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (img.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "gameshots: cannot write %s\n", qPrintable(file));
    return false;
}

// Every message box is answered at once, Yes for Yes/No questions and Ok otherwise, so a game that
// asks something never blocks the run.
Dialogs::Result Shots::QuietDialogs::message(QWidget*, Icon, const QString&, const QString&,
                                             Buttons buttons) {
    return buttons == Buttons::YesNo ? Result::Yes : Result::Ok;
}

namespace {

// Every sound request is ignored, so driving the games plays nothing.
class SilentSound : public Sound {
public:
    void playFile(const QString&) override {}
    void playMemory(const QByteArray&) override {}
    void stop() override {}
};

// A 900 × 675 game picture shrunk into the 447 × 362 preview frame, with the
// game's name under it.
QImage preview(const QImage& shot, const QString& name) {
    // The shot fills the top 447 × 335 pixels, and the 27-pixel strip below holds the name on the
    // blue fill.
    QImage out = canvas(447, 362, false);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(out.rect(), QColor(38, 92, 190));
    p.drawImage(QRectF(0, 0, 447, 335), shot);
    text(p, QRectF(0, 335, 447, 27), Qt::AlignCenter, name, font(Kai, 18, true), Qt::white);
    return out;
}

} // namespace

// Number pairs a little way into a game: a few pairs cleared, one tile chosen.
QImage Shots::numberPairs(App& app, bool difference) {
    // The first grab only shows the window. After a new game starts, the game timer is ticked by
    // hand a fixed number of times instead of waiting on real time.
    Tfrmnumgame f(app);
    f.imgpszc->setVisible(difference);
    grab(f);
    f.imgnextClick();
    for (int i = 0; i < 47; ++i)
        f.Timer1Timer();
    // Each pass keeps the first visible matching pair found (!a stops later matches replacing it),
    // clicks both tiles, and counts one pair cleared.
    for (int cleared = 0; cleared < 3;) {
        GameTile* a = nullptr;
        GameTile* b = nullptr;
        for (GameTile* x : f.used())
            for (GameTile* y : f.used())
                if (!a && x != y && !x->isHidden() && !y->isHidden() &&
                    NumGameRules::matches(f.mode(), f.target(), x->Tag, y->Tag)) {
                    a = x;
                    b = y;
                }
        f.tileClick(a);
        f.tileClick(b);
        ++cleared;
    }
    // The first tile still visible is clicked and left chosen for the shot.
    for (GameTile* t : f.used())
        if (!t->isHidden()) {
            f.tileClick(t);
            break;
        }
    return grab(f);
}

// Guess the number after four guesses, the fifth being typed.
QImage Shots::guessNumber(App& app) {
    // A preset guess that equals the secret code is skipped, so the game is not won before the
    // shot.
    TfrmguessNumber f(app);
    grab(f);
    const QString code = GuessRules::codeText(f.code());
    for (const char* g : {"0123", "4567", "8901", "2468"}) {
        if (code == QLatin1String(g))
            continue;
        for (const char* d = g; *d; ++d)
            f.digitClick(*d - '0');
        f.imgokClick();
    }
    // After clearing, the first two digits of the code are typed, leaving a fifth guess half
    // entered.
    f.imgclearClick();
    f.moveCursor(1);
    f.digitClick(code[0].digitValue());
    f.digitClick(code[1].digitValue());
    for (int i = 0; i < 192; ++i)
        f.Timer2Timer();
    f.shpshow->show();
    return grab(f);
}

// Match pairs with some tiles cleared and one turned up.
QImage Shots::matchPairs(App& app) {
    // The partner is matched by equal Tag. The break after each cleared pair restarts the scan
    // from the first tile.
    TfrmDDP f(app);
    grab(f);
    f.imgnextClick();
    for (int i = 0; i < 161; ++i)
        f.Timer1Timer();
    const QList<GameTile*>& tiles = f.used();
    for (int cleared = 0; cleared < 3;) {
        for (GameTile* x : tiles) {
            GameTile* partner = nullptr;
            for (GameTile* y : tiles)
                if (y != x && !x->isHidden() && !y->isHidden() && y->Tag == x->Tag)
                    partner = y;
            if (partner) {
                f.tileClick(x);
                f.tileClick(partner);
                ++cleared;
                break;
            }
        }
    }
    for (GameTile* t : tiles)
        if (!t->isHidden()) {
            f.tileClick(t);
            break;
        }
    return grab(f);
}

// The offscreen platform must be chosen before QApplication is built.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: gameshots <DATA folder> [--windows <folder>]\n");
        return 2;
    }
    // The random source uses a fixed seed and dialogs answer themselves, so each build drives the
    // games the same way. The Paths are the data folder's parent and the data folder itself.
    InstallFontSubstitutions();
    const QString data = QDir(args[0]).absolutePath();
    Services services;
    services.sound = std::make_unique<SilentSound>();
    services.random = std::make_unique<SeededRandom>(20261213);
    services.dialogs = std::make_unique<Shots::QuietDialogs>();
    App app(Paths(QFileInfo(data).absolutePath(), data), std::move(services));

    bool ok = true;
    const QString centre = data + QStringLiteral("/skin/TFrmGameMain/");
    // The `&& ok` comes after the save, so every preview is written even after an earlier one
    // fails.
    ok = Shots::save(preview(Shots::numberPairs(app, false), QStringLiteral("拼数字和")),
                     centre + QStringLiteral("img1.png")) &&
         ok;
    ok = Shots::save(preview(Shots::numberPairs(app, true), QStringLiteral("拼数字差")),
                     centre + QStringLiteral("img2.png")) &&
         ok;
    ok = Shots::save(preview(Shots::guessNumber(app), QStringLiteral("猜数字")),
                     centre + QStringLiteral("img3.png")) &&
         ok;
    ok = Shots::save(preview(Shots::matchPairs(app), QStringLiteral("对对碰")),
                     centre + QStringLiteral("img4.png")) &&
         ok;

    // indexOf gives −1 when the flag is missing. A flag with no folder after it also skips the
    // window shots.
    const int at = int(args.indexOf(QStringLiteral("--windows")));
    if (at < 0 || at + 1 >= args.size())
        return ok ? 0 : 1;
    // The slash is added because windows() joins file names straight onto the folder.
    return Shots::windows(app, args[at + 1] + QLatin1Char('/')) && ok ? 0 : 1;
}
