#pragma once
// The piles' bearing capacity: method, execution, the resistances counted,
// the friction-angle correction and, for Bustamante-Doix, the base share.

#include "controls/Zu_form.h"

class TfrmOpzPortanza : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzPortanza(QWidget* owner);
};
