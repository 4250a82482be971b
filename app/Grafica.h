#pragma once
// The graphics window of the model, on the drawing-window base: for now the
// ground of the model (the uphill and downhill profiles) beside the wall's
// face, fitted to the window with a margin. Views, steps, the mouse and the
// exports come with the graphics window's own work; they extend this class.
// One instance, frmGrafica; the window frees itself when closed.

#include "controls/Zu_disegno.h"
#include "controls/Zu_single.h"

class TfrmGrafica : public TZUDisegno {
  Q_OBJECT
 public:
  // A top-level window of `owner`.
  explicit TfrmGrafica(QWidget* owner);

 protected:
  // Drawing units (model metres times ScalaDisegno, y up) of the model's
  // extents, widened by 15 % on each side, fill the window isotropically.
  void Mappa(TMapping& mapping, QSize size) const override;
  void Disegna(ZU_Dxf& dc) override;
};

extern TSingleWindow<TfrmGrafica> frmGrafica;
