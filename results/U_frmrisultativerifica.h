#pragma once
// The wall results of one step of a check problem: the resultants on the
// wall (constraints and struts included) with their depths, the largest
// displacement with its depth, the embedment, the null point, the inversion
// point, the rotation centre, the yielded springs, the 2018 lowering of the
// downhill ground and the global-stability factor. Follows the graphics
// window's step (TFinestraPasso's protocol); never shows the envelope. One
// at a time, in frmRisultatiVerifica.

#include "controls/Zu_single.h"
#include "results/RisultatiParatia.h"

class TfrmRisultatiVerifica : public TRisultatiParatia {
  Q_OBJECT
 public:
  // As TfrmRisultatiProgetto's.
  TfrmRisultatiVerifica(QWidget* owner, const std::int32_t* passo);

  // The phase count of the title: one more than the phase of the last phase
  // operation; the stored step count when there is none.
  std::int32_t NumeroFasi = 0;

 protected:
  void Aggiorna() override;

 private:
  void AggiornaTitolo();
  void AggiornaSpostamento();
};

extern TSingleWindow<TfrmRisultatiVerifica> frmRisultatiVerifica;
