#pragma once
// The advanced options of the numerical analysis (element length,
// tolerance, iterations, step, load multiplier). Opened from the analysis
// options dialog, whose command compares and announces. A click on the
// group's frame puts the five values back to their defaults.

#include "controls/Zu_form.h"

class TfrmAvanzate : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmAvanzate(QWidget* owner);

  void RipristinaDefault();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// "Avanzate >>": runs the dialog over a copy of the options, put back when
// it is cancelled; sends nothing. Gives its result.
int ApriAvanzate(QWidget* owner);
