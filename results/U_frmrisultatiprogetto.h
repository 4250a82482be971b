#pragma once
// The wall results of one step of a design problem: the resultants on the
// wall with their depths, the necessary and the total embedment, the null
// point, the inversion point, the rotation centre and the global-stability
// factor. Follows the graphics window's step (TFinestraPasso's protocol);
// never shows the envelope. One at a time, in frmRisultatiProgetto.

#include "controls/Zu_single.h"
#include "results/RisultatiParatia.h"

class TfrmRisultatiProgetto : public TRisultatiParatia {
  Q_OBJECT
 public:
  // `passo`: the graphics window's step while it is open (read at once),
  // else null; the window opens at step 1 or at that step when it is not
  // the envelope.
  TfrmRisultatiProgetto(QWidget* owner, const std::int32_t* passo);

 protected:
  void Aggiorna() override;

 private:
  void AggiornaTitolo();
};

extern TSingleWindow<TfrmRisultatiProgetto> frmRisultatiProgetto;

