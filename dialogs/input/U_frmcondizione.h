#pragma once
// One load condition: its name, kind of action, the three psi combination
// factors and the group index. An item dialog on the record it is given;
// the caller restores it on cancel and compares it with CONDIZIONE::IsEqual.
// The factors and the group matter only for a variable condition; the kinds
// other than permanent and variable exist only in the NTC code editions.

#include "controls/Zu_form.h"

struct CONDIZIONE;

class TfrmCondizione : public TZUForm {
  Q_OBJECT
 public:
  // `index`: the condition's place in the array, from 0.
  TfrmCondizione(QWidget* owner, int index, CONDIZIONE* condizione);

 private:
  // "Imposta >>": the factors of a row of the psi table.
  void Button4Click();

  CONDIZIONE* condizione_;
};
