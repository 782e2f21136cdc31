// Screenshots of the game windows, for looking at them as a child would.

#include "Shots.h"

#include "controls/TImage.h"
#include "games/UDDP.h"
#include "games/UGameMain.h"
#include "games/UNumGame.h"
#include "games/Ucjpx.h"
#include "games/UguessNumber.h"
#include "games/Ujzsz.h"
#include "games/Uqwss.h"
#include "games/Usys.h"
#include "games/Uzgl.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// Each window lives in its own block, so it is destroyed before the next one opens. Every save is
// followed by && ok, so a failed write does not stop the rest, and the result is false if any
// write failed.
bool Shots::windows(App& app, const QString& out) {
    bool ok = true;
    {
        Tfrmzgl f(app);
        ok = save(grab(f), out + QStringLiteral("zgl-sheet.png")) && ok;
        f.imgndb->clicked();
        f.NewSheet();
        // Every row but the third gets its own answer, and the third gets "7".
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
            // Moves to the next puzzle until one of the wanted family comes up. Its answer is
            // entered, and families 3 and above also press imgkey.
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
            // Each layout is ticked 120 times before its shot. The judged shot uses the last
            // layout.
            f.NewPuzzle(layout, 1);
            for (int i = 0; i < 120; ++i)
                f.Timer1Timer();
            ok = save(grab(f), out + QStringLiteral("jzsz-%1.png").arg(layout)) && ok;
        }
        f.imgokClick();
        ok = save(grab(f), out + QStringLiteral("jzsz-judged.png")) && ok;
    }
    ok = save(guessNumber(app), out + QStringLiteral("guess-playing.png")) && ok;
    {
        TfrmguessNumber f(app);
        grab(f);
        f.imgkeyClick(); // gives up: the answer shows
        ok = save(grab(f), out + QStringLiteral("guess-answer.png")) && ok;
    }
    ok = save(numberPairs(app, false), out + QStringLiteral("numgame-sum.png")) && ok;
    ok = save(numberPairs(app, true), out + QStringLiteral("numgame-difference.png")) && ok;
    {
        Tfrmnumgame f(app);
        grab(f);
        // Radio button level − 1 picks the level before each new game.
        for (int level : {2, 3, 4}) {
            f.rb[size_t(level - 1)]->click();
            f.imgnextClick();
            ok = save(grab(f), out + QStringLiteral("numgame-level%1.png").arg(level)) && ok;
        }
    }
    ok = save(matchPairs(app), out + QStringLiteral("ddp.png")) && ok;
    {
        Tfrmcjpx f(app);
        grab(f);
        // One shot per sort type. The judged shot is of the last type.
        for (int type = 0; type < SortRules::Types; ++type) {
            f.NewPuzzle(SortRules::Type(type));
            // Two cards into their slots, one into the wrong one.
            f.dragCard(0, {159, 192});
            f.dragCard(1, {309, 192});
            f.dragCard(3, {459, 192});
            ok = save(grab(f), out + QStringLiteral("cjpx-%1.png").arg(type)) && ok;
        }
        f.imgokClick();
        ok = save(grab(f), out + QStringLiteral("cjpx-judged.png")) && ok;
    }
    {
        Tfrmsys f(app);
        grab(f);
        // Kinds run from 1 to CountRules::Kinds. The right choice is then clicked on the last
        // puzzle.
        for (int kind = 1; kind <= CountRules::Kinds; ++kind) {
            f.NewPuzzle(kind);
            ok = save(grab(f), out + QStringLiteral("sys-%1.png").arg(kind)) && ok;
        }
        f.choiceClick(f.puzzle().right);
        ok = save(grab(f), out + QStringLiteral("sys-answered.png")) && ok;
    }
    {
        TFrmGameMain f(app);
        // The third preview is shown before the centre is grabbed.
        f.previews[2]->show();
        ok = save(grab(f), out + QStringLiteral("centre.png")) && ok;
    }
    return ok;
}
