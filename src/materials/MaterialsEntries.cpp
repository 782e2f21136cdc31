#include "UKjjx.h"
#include "ULesson.h"
#include "Usxmj.h"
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
    // The knowledge tips: one window for every collection, made once and kept;
    // the hub picks the collection before the window shows (and hides the hub).
    for (const char* button :
         {"imgswrz", "imgtxtd", "imgsxmj", "imgsxmt", "imgsxqt", "imgshsx", "imgawwsm", "imgsxzd"}) {
        const QString name = QString::fromLatin1(button);
        hub.setOpener(name, [&hub, name] {
            QPointer<SkinnedForm>& slot = hub.keptForm(QStringLiteral("imgsxmj"));
            if (slot)
                slot->hide(); // shown anew below, so the list reloads
            auto* tips = qobject_cast<Tfrmsxmj*>(slot.data());
            if (!tips) {
                tips = new Tfrmsxmj(hub.app);
                slot = tips;
            }
            tips->selectCollection(name);
            hub.showKept(
                slot, [] { return nullptr; }, false);
        });
    }
}
