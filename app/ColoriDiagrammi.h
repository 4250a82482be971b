#pragma once
// "Opzioni diagrammi": the background and line colours of the five result
// diagrams (bending moment, shear, axial force, pressures, displacement) and
// the two switches that make the diagrams carry their ordinate lines and
// their values. Everything is written at once and kept with the project;
// whoever opens it keeps a copy to put back on "Annulla" (app/Accessori.cpp).
// The displacement swatches answer only in a check problem, the only one
// that draws the displacement diagram.

#include <array>

#include "controls/Zu_form.h"

class TPanelColor;

class TfrmColorDia : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmColorDia(QWidget* owner);

  // A press on swatch `indice` (0 to 4) of the background group, or of the
  // line group with `linee`: the colour dialog on its colour, which an
  // accepted dialog replaces.
  void ScegliColore(bool linee, int indice);

  // Shape1 to Shape5 the backgrounds, Shape6 to Shape10 the lines.
  std::array<TPanelColor*, 10> campioni{};
};
