#pragma once
// The program's run-only switches: save the data when an analysis starts,
// show the analysis log, draw the active and the passive thrust wedges.
// Nothing of the project; one button.

#include "controls/Zu_form.h"

class TfrmOption : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOption(QWidget* owner);
};
