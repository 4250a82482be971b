#pragma once
// One stretch of a generic wall: its height, section properties, material
// and drawing colour. An item dialog on the record it is given (the caller's
// copy); it refuses to close when the stretches would reach below the wall's
// reference depth.

#include "controls/Zu_form.h"

struct cTrattoParatia;

class TfrmTrattoG : public TZUForm {
  Q_OBJECT
 public:
  // `index`: the stretch's place in the list, from 0; the count for a new
  // stretch. `tratto`: the record edited, owned by the caller.
  TfrmTrattoG(QWidget* owner, int index, cTrattoParatia* tratto);

 private:
  bool AltezzaAmmessa() const;
  void ScegliColore();

  int index_;
  cTrattoParatia* tratto_;
};

