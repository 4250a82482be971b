#pragma once
// "Carichi Falda": the read-only list of the water loads on the wall when
// the water is given layer by layer, for the current state or for one
// phase, as last built (BuildCarichiFalda). The list is derived and never
// stored; any change of the stratigraphy or of a layer's water empties it
// and closes this window.

#include <QVariant>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class ZUGrid;

class TfrmCarichiFalda : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmCarichiFalda(QWidget* owner);

  // Shows the list for phase `fase` (-1: the current state; the panel then
  // keeps its text) with row 1 current.
  void SetFase(int fase);
  int Fase() const { return fase_; }

 private:
  void CellLoaded(int col, int row, QVariant& value) const;

  int fase_ = -1;
  ZUGrid* grid_ = nullptr;
};

extern TSingleWindow<TfrmCarichiFalda> frmCarichiFalda;

// Rebuilds the water-load list: phase -1 from the layers' own water at the
// wall's height above ground; any other phase from the per-layer water of
// the last layered-water operation up to it (none: the list stays empty),
// with excavation depth `quota` (m) and the phase's excavation profile.
void BuildCarichiFalda(int fase, double quota);
// Closes the water-loads window when it is open.
void ChiudiCarichiFalda();
