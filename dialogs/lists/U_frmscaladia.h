#pragma once
// The scales of the result diagrams: stress resultants, pressures and
// displacements, each automatic or fixed.

#include "controls/Zu_form.h"

class TfrmScalaDia : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmScalaDia(QWidget* owner);
};
