#pragma once
// The thrust summary of one step: the overall safety factors against
// overturning and sliding with their moments, and the partial ones from the
// earth thrust, passive resistance and water alone, with their resultants
// and depths. Steps by itself (ModoPasso::Autonoma), from step 1 each time
// it opens. The partial group stays Italian in English. One at a time, in
// frmDettagliSpinta.

#include "controls/Zu_single.h"
#include "results/FinestraPasso.h"

class PannelloValori;

class TfrmDettagliSpinta : public TFinestraPasso {
  Q_OBJECT
 public:
  explicit TfrmDettagliSpinta(QWidget* owner);

  PannelloValori* complessivi = nullptr;
  PannelloValori* parziali = nullptr;

 protected:
  void Aggiorna() override;
  std::string TestoContatore() const override;
};

extern TSingleWindow<TfrmDettagliSpinta> frmDettagliSpinta;
