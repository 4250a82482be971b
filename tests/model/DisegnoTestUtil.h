#pragma once
// A drawing context over a recording canvas for the tests of what model
// records draw: the calls come back in device units, which the default
// mapping makes equal to drawing units.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/Zu_dxf.h"
#include "platform/Trecording_canvas.h"

struct Disegno {
  TRecordingCanvas canvas;
  ZU_Dxf ctx{&canvas};

  Disegno() { OutputMode = 0; }

  std::vector<TCanvasCall> Di(TCanvasCall::Kind kind) const {
    std::vector<TCanvasCall> out;
    for (const TCanvasCall& c : canvas.Calls())
      if (c.kind == kind) out.push_back(c);
    return out;
  }
};

// Width and height of the box around the points.
inline TSize Ingombro(const std::vector<TPoint>& punti) {
  if (punti.empty()) return {};
  auto [minX, maxX] = std::minmax_element(punti.begin(), punti.end(),
                                          [](TPoint a, TPoint b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(punti.begin(), punti.end(),
                                          [](TPoint a, TPoint b) { return a.y < b.y; });
  return {maxX->x - minX->x, maxY->y - minY->y};
}

inline TSize Ingombro(const TRect& r) {
  return {std::abs(r.right - r.left), std::abs(r.bottom - r.top)};
}
