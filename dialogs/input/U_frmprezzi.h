#pragma once
// The unit prices of the quantities-and-costs chapter of the report, and the
// anchors' prices behind "Tiranti >> ". Italian only. The prices are edited
// in place (no copy is kept, so closing in any way keeps what was
// committed); each committed price marks the project modified and discards
// nothing.

#include "controls/Zu_form.h"

class TfrmPrezzi : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmPrezzi(QWidget* owner);
};

class TfrmPrezziTiranti : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmPrezziTiranti(QWidget* owner);
};

// The "Elenco prezzi" command.
int ApriPrezzi(QWidget* mainWindow);
