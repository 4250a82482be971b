#pragma once
// The global-stability analysis: method, the grid of circle centres, and
// the wall's shear resistance in the check.

#include "controls/Zu_form.h"

class TfrmOpzStab : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzStab(QWidget* owner);
};
