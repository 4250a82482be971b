#pragma once
// The unit prices of the quantities-and-costs chapter of the report, and the
// anchors' prices behind "Tiranti >> ". Italian only. The prices are edited
// in place over a copy that their runners keep: "Chiudi" keeps them, Esc and
// the close box put them back. Prices never discard results.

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

// The "Elenco prezzi" command: closed by "Chiudi" with a price changed, the
// project is marked modified.
int ApriPrezzi(QWidget* mainWindow);
// "Tiranti >> ": cancelled, the prices are put back; sends nothing (the
// prices dialog it is opened from compares).
int ApriPrezziTiranti(QWidget* owner);
