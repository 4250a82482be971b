#pragma once
// How a project is opened: without the file dialogs' extension filter,
// with or without its stored results, with the graphics window. Switches of
// the program's run (the filter one also of the settings); one button.

#include "controls/Zu_form.h"

class TfrmOpzLettura : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzLettura(QWidget* owner);
};
