#pragma once

#include "UDMMath.h"

class Dialogs;
class QWidget;

namespace DatabaseBoxes {
// Shows one of the four boxes as an error message.
void show(Dialogs& dialogs, QWidget* owner, Box box);
} // namespace DatabaseBoxes
