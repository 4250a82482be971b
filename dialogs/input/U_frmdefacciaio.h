#pragma once
// One grade of the project's steel-grade table: its name and three stresses.
// The dialog edits the record it is given (the caller's copy); the limit-state
// grades (index above 10) take fyk as their design stress, so that stress is
// not typed for them.

#include <cstdint>

#include "controls/Zu_form.h"

struct TIPO_ACCIAIO;

class TfrmDefAcciaio : public TZUForm {
  Q_OBJECT
 public:
  TfrmDefAcciaio(QWidget* owner, std::int32_t indice, TIPO_ACCIAIO* acciaio);
};

// The "M" buttons: grade `indice` edited on a copy; accepted, the copy (with
// its design stress set to fyk for a limit-state grade) replaces the grade.
// True when it did; false when cancelled or the index names no grade.
// `proprio`: the grade is the project's once accepted, whatever becomes of
// the dialog it was opened from, so it asks what it takes away at its own
// Accetta (RunCommittingDialog).
bool ModificaAcciaio(QWidget* owner, std::int32_t indice, bool proprio = false);
