#pragma once
// The graphic windows' services on drawing coordinates: a window point as a
// model point, snapped to the input grid, and the rubber band of a zoom
// window turned into the view's extent.
//
// Model points are metres; drawing (logical) units are metres times
// ScalaDisegno, with y up.

#include <cstdint>

#include "foundation/Zu_types.h"
#include "platform/Ttypes.h"

class TCanvas;

// The zoom state each graphic window keeps, logical units unless noted.
struct ZoomRect {
  std::int32_t marginX = 0;  // added by the window's fit-all command
  std::int32_t marginY = 0;
  std::int32_t extentWidth = 0;
  std::int32_t extentHeight = 0;
  std::int32_t panX = 0;
  std::int32_t panY = 0;
  TPoint start;  // corners of the rubber band as dragged
  TPoint end;
  TPoint high;  // the band normalised: largest x and y
  TPoint low;   // smallest x and y
  TPoint lastMouse;  // device units
  std::int32_t active = 0;  // 1 while a band is dragged
};

// The model point of logical point p. With the grid snap on, each axis goes
// to the nearest line of the grid (half-way points go up, also below 0); an
// axis whose grid step is 0 is left unsnapped.
cPoint2D ScreenToModel(TPoint p);

// Starts a band at the device point (x, y): both corners at its logical point.
void BeginZoomRect(TCanvas* canvas, ZoomRect* rect, int x, int y);
// Ends the band (its end point already stored): the normalised corners, the
// extent between them, no pan and no margin. A click without drag gives a
// zero extent, which the window ignores.
void EndZoomRect(TCanvas* canvas, ZoomRect* rect);
