// gameshots: renders the game centre's previews from the game windows and the
// shared board at build time, and, on request, screenshots of every game window.
//
//   gameshots <DATA folder> [--windows <folder>]
//
// Each preview is a picture of the game as a child sees it, made with the
// program's own board widgets, the game's rules, a fixed seed and the drawn
// artwork; a game that has its window is grabbed from that window instead.

#include "ArtStyle.h"
#include "controls/Fonts.h"
#include "controls/TImage.h"
#include "games/GameBoard.h"
#include "games/UGameMain.h"
#include "games/Ujzsz.h"
#include "games/Uqwss.h"
#include "games/Uzgl.h"
#include "platform/PictureLibrary.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "shell/App.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <cstdio>
#include <functional>

namespace {

using namespace ArtStyle;

class SilentSound : public Sound {
public:
    void playFile(const QString&) override {}
    void playMemory(const QByteArray&) override {}
    void stop() override {}
};

QImage grab(QWidget& w, QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren) {
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.show();
    QCoreApplication::processEvents();
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w.render(&img, {}, {}, flags);
    return img;
}

// A 900 × 675 game picture shrunk into the 447 × 362 preview frame, with the
// game's name under it.
QImage preview(const QImage& shot, const QString& name) {
    QImage out = canvas(447, 362, false);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(out.rect(), QColor(38, 92, 190));
    p.drawImage(QRectF(0, 0, 447, 335), shot);
    text(p, QRectF(0, 335, 447, 27), Qt::AlignCenter, name, font(Kai, 18, true), Qt::white);
    return out;
}

// The frame of a game of the centre: sky, title band, the clock and the levels.
void gameFrame(QPainter& p, const QString& title, const QString& state, const QString& clock, bool levels) {
    sky(p, QRectF(0, 0, 900, 675));
    bannerBand(p, QRectF(0, 0, 900, 56));
    outlinedText(p, QRectF(22, 0, 300, 56), Qt::AlignLeft | Qt::AlignVCenter, title, font(Kai, 28, true),
                 QColor(255, 220, 90), banner().darker(150), 4);
    text(p, QRectF(488, 10, 249, 36), Qt::AlignCenter, state, font(Kai, 19, true), QColor(255, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 30, 90, 140));
    p.drawPath(rounded(QRectF(770, 52, 116, 36), 12));
    text(p, QRectF(770, 52, 116, 36), Qt::AlignCenter, clock, font(Sans, 19, true), Qt::white);
    if (!levels)
        return;
    panel(p, QRectF(754, 250, 132, 170), 16, QColor(255, 255, 255, 220));
    for (int i = 0; i < 4; ++i) {
        const QRectF dot(766, 272 + 36 * i, 16, 16);
        p.setPen(QPen(accent(5), 2));
        p.setBrush(i == 0 ? accent(5) : QColor(Qt::white));
        p.drawEllipse(dot);
        text(p, QRectF(790, 262 + 36 * i, 90, 36), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("%1级").arg(i + 1), font(Kai, 19, true), ink());
    }
    for (int i = 0; i < 2; ++i) {
        const QImage b = pill({132, 48}, i == 0 ? QStringLiteral("开始") : QStringLiteral("规则"),
                              accent(i == 0 ? 1 : 2), State::Rest, 21);
        p.drawImage(QPointF(754, 454 + 86 * i), b);
    }
}

// The board of number pairs and match pairs at level 1 (4 × 5 tiles).
QImage pairsBoard(Random& random, const std::function<QString(int, int, int&)>& number) {
    GameBoard board;
    board.resize(1 + 5 * 139, 1 + 4 * 142);
    QList<GameTile*> used;
    for (int i = 0; i < 20; ++i)
        used << board.tile(i / 5, i % 5);
    QFont f(QStringLiteral("黑体"));
    f.setPointSize(36);
    board.arrange(used, 5, {140, 143}, QColor(96, 174, 17), f);
    for (int i = 0; i < 20; ++i) {
        int state = 0; // 0 shown, 1 selected, 2 cleared
        used[i]->setText(number(i / 5, i % 5, state));
        if (state == 1)
            used[i]->setFace(QColor(61, 137, 10));
        if (state == 2)
            used[i]->hide();
    }
    board.shuffle(random, used, 4, 5);
    return grab(board, QWidget::DrawChildren); // cleared tiles show the board's background
}

// A board background of the pairing games' picture library.
QImage boardBackground(App& app, int n) {
    app.pictures().load(QStringLiteral("bgshow.dll"), app.path(QStringLiteral("Data\\bgshow.rcc")));
    return app.pictures().picture(QStringLiteral("bgshow.dll"), QStringLiteral("bg%1").arg(n));
}

QImage numberPairs(App& app, Random& random, bool difference) {
    QImage img = canvas(900, 675, false);
    const int target = difference ? 3 : 10;
    QList<int> values(20);
    for (int i = 0; i < 10; ++i) {
        // Rows 1–2 are drawn; rows 3–4 mirror them.
        const int x = difference ? int(random.between(0, 10 - target)) : int(random.between(1, target - 1));
        values[i] = x;
        values[19 - i] = difference ? (x < target ? x + target : x - target) : target - x;
    }
    const QImage board = pairsBoard(random, [&](int r, int c, int& state) {
        const int i = r * 5 + c;
        state = (i == 3 || i == 16) ? 2 : i == 7 ? 1 : 0;
        return QString::number(values[i]);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    gameFrame(p, difference ? QStringLiteral("拼数字差") : QStringLiteral("拼数字和"),
              (difference ? QStringLiteral("数字差为：") : QStringLiteral("数字和为：")) +
                  QString::number(target),
              QStringLiteral("00:01:26"), true);
    p.drawImage(QRectF(37, 81, 697, 565), boardBackground(app, difference ? 7 : 1));
    p.drawImage(QPointF(36, 80), board);
    return img;
}

QImage matchPairs(App& app, Random& random) {
    QImage img = canvas(900, 675, false);
    QList<int> values(20);
    for (int i = 0; i < 10; ++i)
        values[i] = values[19 - i] = int(random.between(1, 9));
    const QImage board = pairsBoard(random, [&](int r, int c, int& state) {
        const int i = r * 5 + c;
        state = (i == 2 || i == 17) ? 2 : i == 9 ? 1 : 0;
        return state == 1 ? QString::number(values[i]) : QString();
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    gameFrame(p, QStringLiteral("对对碰"), QStringLiteral("游戏已经开始，抓紧噢！"), QStringLiteral("02:41"),
              true);
    p.drawImage(QRectF(37, 81, 697, 565), boardBackground(app, 13));
    p.drawImage(QPointF(36, 80), board);
    return img;
}

QImage guessNumber() {
    QImage img = canvas(900, 675, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    gameFrame(p, QStringLiteral("猜数字"), QStringLiteral("数字对应显示屏"), QStringLiteral("3分12秒"),
              false);
    const QString code = QStringLiteral("4572");
    const QStringList guesses{QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("4270"),
                              QStringLiteral("4527"), QStringLiteral("4572")};
    const QString current = code;
    // The four positions with big digits, the cursor on the last one.
    static const int lefts[] = {41, 212, 382, 554};
    for (int i = 0; i < 4; ++i) {
        const QRectF r(lefts[i], 96, 150, 150);
        panel(p, r, 20, Qt::white);
        text(p, r, Qt::AlignCenter, current.mid(i, 1), font(Sans, 64, true), QColor(38, 92, 190));
    }
    p.setPen(QPen(QColor(255, 230, 0), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(QRectF(lefts[3] - 4, 92, 158, 158), 22));
    // The keypad.
    for (int d = 0; d <= 9; ++d) {
        const QRectF k(41 + 66 * d, 290, 58, 52);
        panel(p, k, 12, QColor(255, 250, 235), 3);
        text(p, k, Qt::AlignCenter, QString::number(d), font(Sans, 26, true), ink());
    }
    // The guesses, each judged against the code.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(169, 0, 141));
    p.drawPath(rounded(QRectF(41, 370, 663, 260), 10));
    for (int g = 0; g < guesses.size(); ++g) {
        int a = 0, b = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (guesses[g][i] == code[j])
                    (i == j ? a : b) += 1;
        const QString line =
            QStringLiteral("第%1次：%2判断：%3A%4B").arg(g + 1).arg(guesses[g]).arg(a).arg(b);
        text(p, QRectF(60, 380 + 34 * g, 620, 34), Qt::AlignLeft | Qt::AlignVCenter, line,
             font(Song, 20, true), QColor(247, 247, 0));
    }
    outlinedText(p, QRectF(41, 590, 663, 40), Qt::AlignCenter,
                 QStringLiteral("太棒了，你猜对了！答案是：") + code, font(Kai, 24, true),
                 QColor(255, 220, 90), QColor(120, 0, 100), 3);
    return img;
}

bool save(const QImage& img, const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (img.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "gameshots: cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: gameshots <DATA folder> [--windows <folder>]\n");
        return 2;
    }
    InstallFontSubstitutions();
    const QString data = QDir(args[0]).absolutePath();
    Services services;
    services.sound = std::make_unique<SilentSound>();
    services.random = std::make_unique<SeededRandom>(20261213);
    App app(Paths(QFileInfo(data).absolutePath(), data), std::move(services));

    bool ok = true;
    const QString centre = data + QStringLiteral("/skin/TFrmGameMain/");
    SeededRandom random(7);
    ok = save(preview(numberPairs(app, random, false), QStringLiteral("拼数字和")),
              centre + QStringLiteral("img1.png")) &&
         ok;
    ok = save(preview(numberPairs(app, random, true), QStringLiteral("拼数字差")),
              centre + QStringLiteral("img2.png")) &&
         ok;
    ok = save(preview(guessNumber(), QStringLiteral("猜数字")), centre + QStringLiteral("img3.png")) && ok;
    ok = save(preview(matchPairs(app, random), QStringLiteral("对对碰")),
              centre + QStringLiteral("img4.png")) &&
         ok;

    const int at = int(args.indexOf(QStringLiteral("--windows")));
    if (at < 0 || at + 1 >= args.size())
        return ok ? 0 : 1;
    // Screenshots of the windows in the states a child meets them.
    const QString out = args[at + 1] + QLatin1Char('/');
    {
        Tfrmzgl f(app);
        ok = save(grab(f), out + QStringLiteral("zgl-sheet.png")) && ok;
        f.imgndb->clicked();
        f.CmbRange->setCurrentIndex(1);
        f.NewSheet();
        for (int i = 0; i < 5; ++i)
            f.answers[size_t(i)]->setText(i == 2 ? QStringLiteral("7") : f.sheet().rows[size_t(i)].answer);
        for (int i = 0; i < 200; ++i)
            f.Timer1Timer();
        f.imgjdClick();
        ok = save(grab(f), out + QStringLiteral("zgl-marked.png")) && ok;
    }
    {
        Tfrmqwss f(app);
        grab(f);
        for (int family : {1, 2, 3, 4, 5}) {
            while (f.puzzle().family != family)
                f.imgnextClick();
            f.txtkey->setText(QString::number(f.puzzle().answer));
            f.imgokClick();
            if (family >= 3)
                f.imgkeyClick();
            ok = save(grab(f), out + QStringLiteral("qwss-%1.png").arg(family)) && ok;
        }
    }
    {
        Tfrmjzsz f(app);
        grab(f);
        for (int layout = 1; layout <= 4; ++layout) {
            f.NewPuzzle(layout, 1);
            for (int i = 0; i < 120; ++i)
                f.Timer1Timer();
            int chosen = 0;
            for (int i = 0; i < f.puzzle().tiles.size() && chosen < 2; ++i)
                if (f.puzzle().tiles[i].Tag == 1 || i == 5) {
                    f.tileClick(f.tileOf(i));
                    ++chosen;
                }
            ok = save(grab(f), out + QStringLiteral("jzsz-%1.png").arg(layout)) && ok;
        }
        f.imgokClick();
        ok = save(grab(f), out + QStringLiteral("jzsz-judged.png")) && ok;
    }
    {
        TFrmGameMain f(app);
        f.previews[0]->show();
        ok = save(grab(f), out + QStringLiteral("centre.png")) && ok;
    }
    return ok ? 0 : 1;
}
