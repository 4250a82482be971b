#pragma once
// One load condition: its name, kind of action, the three psi combination
// factors and the group index. An item dialog on the record it is given;
// the caller restores it on cancel and compares it with CONDIZIONE::IsEqual.
// The factors and the group matter only for a variable condition; the kinds
// other than permanent and variable exist only in the NTC code editions.

#include <functional>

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

// The condition dialog on `condizione` as a change's dialog, `scrive` as
// RunModalDialog's. The psi table that "Imposta >>" edits in place is part
// of the condition's edit: the dialog cancelled gives it back as it was.
// `tabella` (when given) tells whether the accepted dialog left the table
// changed, which the caller announces with the condition's own change.
// Gives the modal result.
int ModificaCondizione(QWidget* owner, int index, CONDIZIONE* condizione, const std::function<void()>& scrive,
                       bool* tabella = nullptr);
