#include "UDDP.h"
#include "UGameMain.h"
#include "UNumGame.h"
#include "Ucjpx.h"
#include "UguessNumber.h"
#include "Ujzsz.h"
#include "Uqwss.h"
#include "Usys.h"
#include "Uzgl.h"
#include "controls/TImage.h"
#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

namespace {

// The centre's four buttons: number pairs (sum and difference share one
// window), guess the number and match pairs; each shows the centre again when
// it closes.
void addCentreGames(TFrmGameMain* centre) {
    App& app = centre->app;
    auto numberPairs = [centre, &app](bool difference) {
        centre->showGame(
            centre->keptGame(QStringLiteral("numgame")),
            [centre, &app]() -> SkinnedForm* {
                auto* f = new Tfrmnumgame(app);
                f->closed = [centre] { centre->gameClosed(); };
                return f;
            },
            [difference](SkinnedForm* f) { static_cast<Tfrmnumgame*>(f)->imgpszc->setVisible(difference); });
    };
    centre->setOpener(QStringLiteral("imgplus"), [numberPairs] { numberPairs(false); });
    centre->setOpener(QStringLiteral("imgdec"), [numberPairs] { numberPairs(true); });
    centre->setOpener(QStringLiteral("imgguess"), [centre, &app] {
        centre->showGame(centre->keptGame(QStringLiteral("imgguess")), [centre, &app]() -> SkinnedForm* {
            auto* f = new TfrmguessNumber(app);
            f->closed = [centre] { centre->gameClosed(); };
            return f;
        });
    });
    centre->setOpener(QStringLiteral("imgConNum"), [centre, &app] {
        centre->showGame(centre->keptGame(QStringLiteral("imgConNum")), [centre, &app]() -> SkinnedForm* {
            auto* f = new TfrmDDP(app);
            f->closed = [centre] { centre->gameClosed(); };
            return f;
        });
    });
}

} // namespace

void addGamesModules(TfrmKESCenter& hub) {
    hub.setOpener(QStringLiteral("imgzgl"), [&hub] { hub.runModal(new Tfrmzgl(hub.app), true); });
    hub.setOpener(QStringLiteral("imgjzsz"), [&hub] { hub.runModal(new Tfrmjzsz(hub.app), true); });
    // Fun equations frees itself on close; the next click makes a new one.
    hub.setOpener(QStringLiteral("imgqwss"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgqwss")), [&hub] { return new Tfrmqwss(hub.app); }, true);
    });
    // The centre stays over the hub; its games hide both.
    hub.setOpener(QStringLiteral("imgszyx"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgszyx")),
            [&hub] {
                auto* centre = new TFrmGameMain(hub.app, &hub);
                addCentreGames(centre);
                return centre;
            },
            false);
    });
    // Super sort and count the shapes are kept between visits and show the hub when they close.
    hub.setOpener(QStringLiteral("imgcount"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgcount")), [&hub] { return new Tfrmsys(hub.app); }, true);
    });
    hub.setOpener(QStringLiteral("imgcjpx"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgcjpx")), [&hub] { return new Tfrmcjpx(hub.app); }, true);
    });
}
