#include "Ukousuan.h"
#include "shell/HubEntries.h"
#include "shell/KESCenter.h"
#include "uznchuti.h"

void addExercisesModules(TfrmKESCenter& hub) {
    // The paper window frees itself on close; the hub's slot then empties and
    // the next click creates a new one.
    hub.setOpener(QStringLiteral("imgzdct"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgzdct")), [&hub] { return new Tfrmznchuti(hub.app); }, true);
    });
    hub.setOpener(QStringLiteral("imgfkks"), [&hub] { hub.runModal(new Tfrmkousuan(hub.app), true); });
}
