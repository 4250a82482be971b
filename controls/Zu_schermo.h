#pragma once
// Where a top-level window may stand: inside the available geometry of a
// screen (the screen less its panels). A hint beside a tool button at the
// screen's right edge, or a tool window placed from a remembered position,
// would otherwise open partly or wholly off the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner for a window of `dimensione` wanted at `desiderato`,
// moved back inside `area` by the least amount. A window larger than the
// area keeps its top-left corner at the area's.
QPoint DentroArea(QPoint desiderato, QSize dimensione, const QRect& area);

// Moves a top-level window (its frame) inside the available geometry of the
// screen its centre lies on, else of its own screen. A child widget, or a
// window with no screen, stays where it is.
void TieniNelloSchermo(QWidget& finestra);
