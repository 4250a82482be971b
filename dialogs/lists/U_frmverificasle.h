#pragma once
// The service checks of the wall or of the stem wall: environment class,
// crack-width limits and method, and the stress limits of the rare,
// quasi-permanent and frequent combinations. Accepting limits that are zero
// or differ from the code's asks first.

#include "controls/Zu_form.h"

struct OPZIONI_SLE;

class TfrmVerificaSLE : public TZUForm {
  Q_OBJECT
 public:
  TfrmVerificaSLE(QWidget* owner, OPZIONI_SLE& opzioni);

 protected:
  bool CloseQuery() override;

 private:
  // The code's limits for the record's environment class.
  void AggiornaRiferimento();
  void Imposta();

  OPZIONI_SLE& opzioni_;
};

// The limits the code gives for the class last shown; one for the
// program's run.
OPZIONI_SLE& RiferimentoSLE();
