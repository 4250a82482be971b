#pragma once
// "Carichi Profilo": the loads on the ground profile of one load condition at
// a time (a modeless data window, see TfrmCarichi). A load the profile
// cannot carry is refused with its message and not kept.

#include "controls/Zu_single.h"
#include "dialogs/input/U_frmcarichi.h"

class TfrmCarichiProf : public TfrmCarichi {
  Q_OBJECT
 public:
  // `condizione`: the condition shown first (null: 0).
  TfrmCarichiProf(QWidget* owner, const int* condizione);

 protected:
  Lista<CARICO>& Carichi() const override;
  CARICO NuovoCarico() const override;
  QDialog* Dialogo(CARICO* carico) override;
  bool Prepara(CARICO& carico) const override;
};

extern TSingleWindow<TfrmCarichiProf> frmCarichiProf;

// Opens the window, or brings the open one to the front (its condition unchanged).
void ApriCarichiProf(QWidget* owner, const int* condizione = nullptr);
