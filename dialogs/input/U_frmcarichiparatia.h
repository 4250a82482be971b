#pragma once
// "Carichi Paratia": the loads on the wall of one load condition at a time
// (a modeless data window, see TfrmCarichi). A load off the exposed wall is
// refused by its dialog, never dropped.

#include "controls/Zu_single.h"
#include "dialogs/input/U_frmcarichi.h"

class TfrmCarichiParatia : public TfrmCarichi {
  Q_OBJECT
 public:
  // `condizione`: the condition shown first (null: 0).
  TfrmCarichiParatia(QWidget* owner, const int* condizione);

 protected:
  Lista<CARICO>& Carichi() const override;
  CARICO NuovoCarico() const override;
  QDialog* Dialogo(CARICO* carico) override;
  bool Prepara(CARICO& carico) const override;
};

extern TSingleWindow<TfrmCarichiParatia> frmCarichiParatia;

// Opens the window, or brings the open one to the front (its condition unchanged).
void ApriCarichiParatia(QWidget* owner, const int* condizione = nullptr);
