#include "UKjjx.h"
#include "ULesson.h"
#include "platform/Cursors.h"
#include "shell/App.h"
#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

void addMaterialsModules(TfrmKESCenter& hub) {
    hub.setOpener(QStringLiteral("imgkjxx"), [&hub] {
        auto* form = new Tfrmkjjx(hub.app);
        form->setCursor(hub.app.cursors().cursor(1));
        hub.runModal(form, true);
    });
    hub.setOpener(QStringLiteral("imgkcb"), [&hub] {
        // Made anew on each opening (the window frees itself when closed), next to the hub.
        hub.showKept(
            hub.keptForm(QStringLiteral("imgkcb")),
            [&hub] {
                auto* form = new Tfrmlesson(hub.app);
                form->setCursor(hub.app.cursors().cursor(1));
                form->setRoundedRegion(QSize(28, 28));
                form->place(hub.pos() + QPoint(194, 130));
                return form;
            },
            false);
    });
}
