#pragma once
// The graphic windows' service on drawing coordinates: a window point as a
// model point, snapped to the input grid. The zoom window and the mapping
// are drawing/VistaGrafica.h.
//
// Model points are metres; drawing (logical) units are metres times
// ScalaDisegno, with y up.

#include "foundation/Zu_types.h"
#include "platform/Ttypes.h"

// The model point of logical point p. With the grid snap on, each axis goes
// to the nearest line of the grid (half-way points go up, also below 0); an
// axis whose grid step is 0 is left unsnapped.
cPoint2D ScreenToModel(TPoint p);
