#pragma once
// Which combinations the structural checks use: only the STR ones
// (A1-M1-R1), and the seismic service ones.

#include "controls/Zu_form.h"

class TfrmOpzPrgArm : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzPrgArm(QWidget* owner);
};

// "Opzioni progetto": the dialog over copies of its two switches. When
// either changed, the stem wall takes the wall's seismic-service switch and
// the checks' results go (the project marked modified): by phases the STR
// switch also decides which steps are checked. With an analysis by
// combinations and the STR switch on, all kinds when no calculation
// combination is a seismic A1-M1 one.
int ComandoOpzioniProgetto(QWidget* mainWindow);
