#pragma once
// The analysis options of a design problem: where the seismic A2-M2 soil
// factors apply (2018 code), and for the old codes how the safety factor
// enters the design, with its factors.

#include "controls/Zu_form.h"

class TfrmOpzAnaP : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzAnaP(QWidget* owner);
};

// The seismic A2-M2 group and its note, shared by both analysis-options dialogs.
std::vector<FormRow> RigheSismaA2M2();
