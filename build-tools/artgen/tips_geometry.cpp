// Tip pictures: plane figures with their parts and formulas.

#include "TipArt.h"

using namespace Tip;

TIP("gs_yuan") {
    const QPointF o(120, 105);
    circle(p, o, 78, soft(kTeal, 0.8), kTeal, 3);
    line(p, o, polar(o, 78, 45), kRed, 2.5);
    formula(p, polar(o, 44, 20), QStringLiteral("r"), 20, kRed);
    // The two ends share the length 78 used for the radius but sit at angles 250 and 70, which are
    // 180 apart, so the blue segment crosses the centre o and is twice r long, as the formulas
    // beside it state.
    line(p, polar(o, 78, 250), polar(o, 78, 70), kBlue, 2.5);
    formula(p, polar(o, 40, 230), QStringLiteral("d"), 20, kBlue);
    point(p, o, QStringLiteral("O"), 180, 4, kInk, 18);
    formula(p, QPointF(240, 80), QStringLiteral("d＝2r"), 18, kInk);
    formula(p, QPointF(240, 120), QStringLiteral("r＝{d/2}"), 18, kInk);
}
