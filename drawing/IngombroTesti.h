#pragma once
// What the texts of a view reach beyond its model extents. Labels sit beside
// what they name (a soil's name and values right of its layer, a load's
// value left of the wall), so a fit to the model alone cuts them at the edge
// of the window. The view is drawn once more on a canvas that paints nothing,
// one drawing unit to a device unit, and each text is measured there with
// the font it is written in.

#include <functional>

#include "drawing/VistaGrafica.h"
#include "platform/Tcanvas.h"

class ZU_Dxf;

// `e` grown to hold the cell of every text `disegna` writes, as `misura`
// measures it; drawing units, y up. Without texts `e` comes back as it is.
Estensioni EstendiAiTesti(const Estensioni& e, const std::function<void(ZU_Dxf&)>& disegna,
                          const TTextMeasurer& misura);
