#pragma once
// The analysis by excavation phases: which analyses run (service, A1-M1,
// A2-M2), whether the partial factors apply to the actions, and the stress
// limits of its service checks. Both factor sets are required.

#include "controls/Zu_form.h"

class TfrmOpzAnaFasi : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzAnaFasi(QWidget* owner);
};

// "Opzioni Fasi": the dialog over a copy of the phase options; all kinds
// when an analysis or the factor switch changed, the reinforcement's kinds
// (11) when only the stress limits did. The phases list is rebuilt after,
// on the options as they stay.
int ComandoOpzioniFasi(QWidget* mainWindow);
