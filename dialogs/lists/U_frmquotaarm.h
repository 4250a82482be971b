#pragma once
// The reinforcement view's cross-section drawing (text height, scale,
// colour) and the colours of its stress and utilisation diagrams.

#include "controls/Zu_form.h"

class TfrmQuotaArm : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmQuotaArm(QWidget* owner);
};
