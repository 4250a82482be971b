#pragma once
// The hydraulic checks of one step: piping (where the downhill water in
// force reaches the excavation bottom, FaldaAffiora) and the heave of the
// excavation bottom. Steps by itself (ModoPasso::Autonoma); Italian only. One at a
// time, in frmResIdr.

#include "controls/Zu_single.h"
#include "results/FinestraPasso.h"

class PannelloValori;

class TfrmResIdr : public TFinestraPasso {
  Q_OBJECT
 public:
  explicit TfrmResIdr(QWidget* owner);

  PannelloValori* sifonamento = nullptr;
  PannelloValori* sollevamento = nullptr;

 protected:
  void Aggiorna() override;
  std::string TestoContatore() const override;

 private:
  void Azzera();
};

extern TSingleWindow<TfrmResIdr> frmResIdr;
