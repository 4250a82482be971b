#pragma once
// "Punto n° 3": the co-ordinates of one vertex of a ground profile, opened
// by the graphic input window on a copy of the vertex, which the window
// keeps or puts back. The wall's vertices (the first uphill, the last
// downhill) are shown but not edited. The dialog opens beside the point as
// the window shows it.

#include <cstdint>

#include "controls/Zu_form.h"

struct cPoint2D;

class TfrmModificaPunto : public TZUForm {
  Q_OBJECT
 public:
  // `lato` 0 uphill, 1 downhill; `indice` from 0; `punto` metres, edited in place.
  TfrmModificaPunto(QWidget* owner, int lato, int indice, cPoint2D* punto);
};
