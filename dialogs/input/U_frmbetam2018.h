#pragma once
// The coefficient Bm that reduces the seismic coefficient for the
// displacement the wall can tolerate, and how it is found. Bm always follows
// from the allowed displacement (it is recomputed whenever the dialog
// closes), so it is shown, not typed. Italian only.

#include "controls/Zu_form.h"

class TfrmBetam2018 : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmBetam2018(QWidget* owner);

  void done(int result) override;

 private:
  void CalcolaBm();
};

// Whether the method of the 2019 circular can be used: not under the 2008
// code, not in a design, not by excavation phases, not with constraints, and
// only when every anchor row's type carries its interaction data.
bool CircolareAmmessa();

// The seismic options' "Bm" button: the dialog over a copy of the current
// seismic options, put back when it is cancelled. Gives its result.
int ApriBetam2018(QWidget* owner);
