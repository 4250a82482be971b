#pragma once
// What the thrust and wedge views of the graphics window draw: which
// thrusts and wedges, their colours, the water thrust. One button; the
// window repaints after.

#include "controls/Zu_form.h"

class TfrmOpzVis : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmOpzVis(QWidget* owner);
};
