#pragma once
// The options of the load-combination generator, on the combinations
// window's record: the base combinations' page or the calculation
// combinations' page. "Genera" accepts, "Chiudi" cancels; the record keeps
// what was set either way, as the combinations window expects.

#include "controls/Zu_form.h"

struct OPZIONI_GENERAZIONE;

class TfrmOpzGenerazione : public TZUForm {
  Q_OBJECT
 public:
  // `pagina` 0: base combinations, 1: calculation combinations.
  TfrmOpzGenerazione(QWidget* owner, int pagina, OPZIONI_GENERAZIONE& opzioni);
};

// The dialog run modally on `opzioni`: its modal result.
int EseguiOpzioniGenerazione(QWidget* owner, OPZIONI_GENERAZIONE& opzioni, int pagina);
