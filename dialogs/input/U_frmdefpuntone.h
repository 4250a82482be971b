#pragma once
// One row of struts propping the wall from the excavation side: its level,
// spacing and clearance along the wall, alignment, the point the struts
// bear on (by coordinates, or by inclination and length), the strut section
// (typed or imported from the job's "_Pprofilato.bin", held to the window's
// limits and the row's rule, ScriviPuntone), the steel and the support. An
// item dialog on the record it is given (the caller's copy); closing
// refuses a row the rule refuses (ImpedimentoPuntone).
// Levels and the bearing point in metres, 0 at the wall head, y up, x
// negative on the excavation side; inclinations in degrees, positive when
// the bearing point lies below the row.

#include <cstdint>

#include "controls/Zu_form.h"
#include "model/Puntoni.h"

class TfrmDefPuntone : public TZUForm {
  Q_OBJECT
 public:
  // `index`: the row's place in the list, from 0.
  TfrmDefPuntone(QWidget* owner, cFilePuntoni* fila, int index);

 protected:
  bool CloseQuery() override;

 private:
  // The inclination and length from the bearing point.
  void AngoloDaCoordinate();
  // The bearing point from the inclination and length.
  void CoordinateDaAngolo();
  // A double click on "Ordinata appoggio" or "Inclinazione": the bearing
  // point on the ground.
  void Label4DblClick();
  void ContaPuntoni();
  void Button4Click();

  cFilePuntoni* fila_;
  int index_;
  const cFilePuntoni aperta_;  // the row as it came, to tell an edit
  std::int32_t tipoAppoggio_ = 0;  // 0 rigid
  std::int32_t modo_ = 0;          // 0 by coordinates, 1 by inclination and length
};
