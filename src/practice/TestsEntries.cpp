#include "SectionTest.h"
#include "UFav.h"
#include "UTopicFind.h"
#include "UUnitTest.h"
#include "Uassx.h"
#include "Ujzw.h"
#include "Uprintsection.h"
#include "Ustudychat.h"
#include "Utestchoice.h"
#include "controls/TImage.h"
#include "shell/App.h"
#include "shell/HubEntries.h"
#include "shell/KESCenter.h"

void addTestsModules(TfrmKESCenter& hub) {
    // The section chooser: placed beside the hub; the hub goes when a test starts.
    hub.setOpener(QStringLiteral("imgxjcs"), [&hub] {
        auto* chooser = new Tfrmtestchoice(hub.app);
        chooser->place(hub.pos() + QPoint(268, 178));
        chooser->imgok->setToolTip(SectionTest::modeHint());
        if (hub.app.session.gTrueColor)
            chooser->DoubleBuffered = true;
        const int result = chooser->exec();
        delete chooser;
        if (result == Tfrmtestchoice::mrOk || result == Tfrmtestchoice::mrCancel)
            hub.hide();
    });
    // The comprehensive chooser hides the hub itself once a paper is drawn.
    hub.setOpener(QStringLiteral("imgzhcs"), [&hub] {
        auto* chooser = new TFrmUnitTest(hub.app);
        chooser->place(hub.pos() + QPoint(268, 178));
        if (hub.app.session.gTrueColor)
            chooser->DoubleBuffered = true;
        chooser->exec();
        delete chooser;
    });
    hub.setOpener(QStringLiteral("imgprint"),
                  [&hub] { hub.runModal(new Tfrmprintsection(hub.app), false, QPoint(268, 178)); });
    // The favourites: made once and kept; the hub hides while they are open.
    hub.setOpener(QStringLiteral("imgfav"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgfav")), [&hub] { return new TFrmFav(hub.app); }, true);
    });
    // The question search: made once and kept, like the favourites.
    hub.setOpener(QStringLiteral("imgsearch"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgsearch")), [&hub] { return new TfrmTopicFind(hub.app); }, true);
    });
    hub.setOpener(QStringLiteral("imgcjqx"), [&hub] { hub.runModal(new Tfrmstudychart(hub.app), true); });
    hub.setOpener(QStringLiteral("imgassx"), [&hub] { hub.runModal(new Tfrmassx(hub.app), true); });
    // The brain teasers: made once and kept; the window hides the hub itself.
    hub.setOpener(QStringLiteral("imgjzw"), [&hub] {
        hub.showKept(
            hub.keptForm(QStringLiteral("imgjzw")), [&hub] { return new Tfrmjzw(hub.app); }, false);
    });
}
