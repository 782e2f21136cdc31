/*
 * Passes the caption and text that caption() and text() give for the box to Dialogs as an error
 * message.
 */
#include "DatabaseBoxes.h"

#include "platform/Dialogs.h"

namespace DatabaseBoxes {

void show(Dialogs& dialogs, QWidget* owner, Box box) {
    dialogs.message(owner, Dialogs::Icon::Error, caption(box), text(box));
}

} // namespace DatabaseBoxes
