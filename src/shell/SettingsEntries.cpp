#include "shell/App.h"
#include "shell/HubEntries.h"
#include "shell/KESCenter.h"
#include "shell/UTopicSet.h"
#include "shell/UbaseSet.h"

namespace {
// The settings dialogs are made once and kept, and shown modally at the same
// place beside the hub each time.
template <typename Form> void openSettings(TfrmKESCenter& hub, const QString& button) {
    QPointer<SkinnedForm>& slot = hub.keptForm(button);
    if (!slot) {
        slot = new Form(hub.app, &hub);
        if (hub.app.session.gTrueColor)
            slot->DoubleBuffered = true;
    }
    slot->place(hub.pos() + QPoint(242, 148));
    slot->exec();
}
} // namespace

void addSettingsModules(TfrmKESCenter& hub) {
    hub.setOpener(QStringLiteral("imgjbsz"),
                  [&hub] { openSettings<Tfrmbaseset>(hub, QStringLiteral("imgjbsz")); });
    hub.setOpener(QStringLiteral("imgtmxg"),
                  [&hub] { openSettings<Tfrmtopicset>(hub, QStringLiteral("imgtmxg")); });
}
