#pragma once
// The material and section safety factors of the ultimate section checks,
// with the reset to the code edition's.

#include "controls/Zu_form.h"

class TfrmVerificheSLU : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmVerificheSLU(QWidget* owner);

 private:
  void Imposta();
};
