#pragma once
// The small floating window of the graphics window in which the user
// chooses the diagram the reinforcement view draws in its diagram area, and
// whether the stress-resultant diagrams are drawn beside it. It edits
// VISTA_ARMATURE in place and offers only the diagrams the check kind of the
// current step can supply. One at a time, held in frmImpegno.

#include <functional>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class TfrmImpegno : public TZUForm {
  Q_OBJECT
 public:
  // `passo`: the graphics window's current step (-1 the envelope);
  // `ridisegna` repaints the graphics window; `vistaParatia` false while it
  // shows the stem's view, which has no stress-resultant diagrams.
  TfrmImpegno(QWidget* owner, int passo, std::function<void()> ridisegna, bool vistaParatia = true);

  // Enables the diagrams that step `passo` (-1 the envelope) can supply; a
  // step not checked by stresses of a concrete wall shows "Impegno totale".
  void SetStep(int passo);

  TRadioG* RadioG1;
  TZUCheck* ZUCheck1;

 private:
  void RadioG1Click();
  void ZUCheck1Click();

  std::function<void()> ridisegna_;
};

// The open diagram choice window; empty when none is open.
extern TSingleWindow<TfrmImpegno> frmImpegno;
