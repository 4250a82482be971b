// The graphics window's reinforcement views (10 and 11) and capping-beam
// view (12), and the reinforcement commands of its right tool bar.

#include <QAction>

#include "app/U_frmgrafica.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"

// Without the reinforcement results the view falls back to the profile.
bool TfrmGrafica::ArmatureCalcolate() {
  if (Lavoro.risultatiArmature) return true;
  MsgOk("Armature azzerate.\nRieseguire il calcolo", "");
  btProfiloClick();
  btProfilo->setChecked(true);
  return false;
}

void TfrmGrafica::btArmPaloClick() { ArmatureCalcolate(); }

void TfrmGrafica::btArmMuroClick() { ArmatureCalcolate(); }

void TfrmGrafica::btArmCordoliClick() { ArmatureCalcolate(); }

void TfrmGrafica::btModFerroClick() {}
