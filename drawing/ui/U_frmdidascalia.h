#pragma once
// The caption dialog: the text, rotation and font of one caption, edited in
// place, and, when the caller gives a switch for it, "only at this step".
// Modal, run by ShowDidascaliaDialog (drawing/Didascalie.h) once
// InstallaDialogoDidascalia has put it there. Italian only.

#include "controls/Zu_form.h"

struct DIDASCALIA;

// The characters of a caption's text that its dialog and the caption list
// take: one less than the record holds.
inline constexpr int kLunghezzaTestoDidascalia = 126;

class TfrmDidascalia : public TZUForm {
  Q_OBJECT
 public:
  // `onlyThisStep` null hides the step switch. The language is kept and
  // unused: the dialog has no English texts.
  TfrmDidascalia(QWidget* owner, DIDASCALIA* caption, int helpContext, int* onlyThisStep, int english);

  // The up-down arrows: 5 degrees up or down, back by a turn past 360 or
  // -360. A value typed and not yet committed is committed first; refused,
  // the angle does not step.
  void Ruota(int verso);

 private:
  QWidget* FrecceRotazione(QWidget* parent);
  void ScegliFont();

  DIDASCALIA* didascalia_;
};

// Installs the caption dialog as the one ShowDidascaliaDialog runs.
void InstallaDialogoDidascalia();
