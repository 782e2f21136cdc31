#include "Udatecn.h"
#include "Umathtool.h"
#include "platform/Cursors.h"
#include "shell/App.h"
#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

void addToolsModules(TfrmKESCenter& hub) {
    hub.setOpener(QStringLiteral("imgnlcx"), [&hub] { hub.runModal(new Tfrmdatecn(hub.app), false); });
    hub.setOpener(QStringLiteral("imgsxgj"), [&hub] {
        auto* form = new Tfrmmathtool(hub.app);
        // The hub gives this window its pointer and cuts its corners.
        form->setCursor(hub.app.cursors().cursor(1));
        form->setRoundedRegion(QSize(32, 26));
        hub.runModal(form, false);
    });
}
