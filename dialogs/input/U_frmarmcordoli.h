#pragma once
// The reinforcement of the capping beams, one beam at a time, checked live
// against the beam's stored design actions: bars of the vertical and
// horizontal sides, stirrups, the verdict and the check values by method.
// It edits the project's reinforcement records in place; undoing a
// cancelled edit is its runner's (ModificaArmatureCordoli). It needs the
// reinforcement results and a beam to show: only the beams the wall uses
// (CordoloInUso) are shown. An arrow's step that leaves bars the beam
// cannot hold is refused with the rule's reason (ScriviCordolo).

#include <array>
#include <cstdint>

#include "controls/Zu_form.h"
#include "model/RisultatiMemorizzati.h"

class TfrmArmCordoli : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmArmCordoli(QWidget* owner);

  // The beam shown, from 1.
  int Cordolo() const { return k_; }
  // 1 when the last check passed.
  int Verdetto() const { return verdetto_; }

 protected:
  // Values committed by accepting are checked before the window goes.
  bool CloseQuery() override;

 private:
  void Naviga(int verso);
  void Mostra(int k);
  void Passo(int armatura, int verso);
  // The live check of the beam shown, then the display.
  void Verifica();
  void Descrizione();
  void Risultati();

  std::int32_t k_ = 1;
  int verdetto_ = 0;
  ARMATURA_CORDOLO vuota_;
};

// Whether the window has something to show: reinforcement results and a beam
// the wall uses with its record.
bool HaCordoliDaArmare();

// The graphics window's "Modifica armature": the window, when it has a beam
// to show; its modal result (mrCancel when it did not open). Cancelled, the
// beams' records and the project's errors are as they were before it
// opened; accepted with a reinforcement changed, the project is marked
// modified.
int ModificaArmatureCordoli(QWidget* owner);
