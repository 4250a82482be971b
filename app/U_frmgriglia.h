#pragma once
// "Griglia e snap": the grid of the graphic input window (drawn or not,
// lines or points, its colour and steps) with its snap, and the snap of
// the loads to round levels. The values are edited in place: an edit
// committed stays even when the dialog is cancelled, and nothing is
// announced (appearance only). A grid step is at least kPassoMinimoGriglia.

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
