#pragma once
// The units dialog: the display unit of each of the eight unit classes
// (three lengths, two forces, two pressures, angles), one radio group each
// on three tabs, written into UnitChoice at every click. Undoing a cancelled
// choice is the caller's business: the start dialog keeps a copy, the main
// menu's command does not. Italian captions in either interface language.

#include "controls/Zu_form.h"

// Help context of the dialog.
inline constexpr int kHelpUnitaMisura = 100;

class TfrmUmisura : public TZUForm {
  Q_OBJECT
 public:
  // Opens on the "Lunghezze" tab.
  explicit TfrmUmisura(QWidget* owner);
};
