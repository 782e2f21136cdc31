#pragma once

#include "games/CountFigures.h"

#include <QImage>

// A counting figure as the child sees it: its lines (and marked points) or
// its cube stack, centred on a white card that fits the game's 592 × 387 frame.
QImage figurePicture(const CountFigures::Figure& f);
