#include "UGameMain.h"
#include "Ujzsz.h"
#include "Uqwss.h"
#include "Uzgl.h"
#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

void addGamesModules(TfrmKESCenter& hub) {
    hub.setOpener(QStringLiteral("imgzgl"), [&hub] { hub.runModal(new Tfrmzgl(hub.app), true); });
    hub.setOpener(QStringLiteral("imgjzsz"), [&hub] { hub.runModal(new Tfrmjzsz(hub.app), true); });
    // Fun equations frees itself on close; the next click makes a new one.
    hub.setOpener(QStringLiteral("imgqwss"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgqwss")), [&hub] { return new Tfrmqwss(hub.app); }, true);
    });
    // The centre stays over the hub; its games hide both. The games behind its
    // buttons register with TFrmGameMain::setOpener when it is made.
    hub.setOpener(QStringLiteral("imgszyx"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgszyx")), [&hub] { return new TFrmGameMain(hub.app, &hub); },
            false);
    });
    for (const char* later : {"imgcount", "imgcjpx"})
        hub.setOpener(QString::fromLatin1(later), [&hub] { GameCentre::notBuilt(hub.app, &hub); });
}
