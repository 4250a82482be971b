#pragma once
// How a press of the mouse takes an element of a drawing window: the one
// reach of every pick of the graphic input window and the graphics window,
// so that a press takes only what lies under the pointer, at any zoom.

#include "foundation/Zu_types.h"

class TZUDisegno;

// Window pixels around a drawn element within which a press still takes it:
// about a vertex marker's size.
inline constexpr int kPixelPresa = 8;

// kPixelPresa pixels of `area` at its present zoom, in its logical units.
double RaggioPresa(const TZUDisegno& area);

// Distance from p to the nearest point of the segment a-b (to a when the
// segment has no length).
double DistanzaSegmento(const cPoint2D& a, const cPoint2D& b, const cPoint2D& p);
