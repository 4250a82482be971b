#pragma once
// "Griglia e snap": the grid of the graphic input window (drawn or not,
// lines or points, its colour and steps) with its snap, and the snap of
// the loads to round levels. The values are edited in place; undoing a
// cancelled edit is the runner's (ApriGriglia). A grid step is at least
// kPassoMinimoGriglia.

#include "controls/Zu_form.h"

class TfrmGriglia : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmGriglia(QWidget* owner);

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void ScegliColore();
};

// The graphic input window's "Griglia e snap": cancelled, the grid and the
// loads' snap are put back; accepted with the loads' snap changed (the
// project stores it, not the grid), the project is marked modified. Gives
// the modal result.
int ApriGriglia(QWidget* owner);
