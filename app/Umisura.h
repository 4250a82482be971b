#pragma once
// The units dialog: the display unit of each of the eight unit classes
// (three lengths, two forces, two pressures, angles), one radio group each
// on three tabs, written into UnitChoice at every click. Undoing a cancelled
// choice is the caller's business: the start dialog and the main menu's
// command keep a copy. Italian captions in either interface language.

#include "controls/Zu_form.h"

// Help context of the dialog.
inline constexpr int kHelpUnitaMisura = 100;

class TfrmUmisura : public TZUForm {
  Q_OBJECT
 public:
  // Opens on the "Lunghezze" tab.
  explicit TfrmUmisura(QWidget* owner);
};

// The main menu's "Unità di misura": cancelled, the choice is put back;
// accepted with a unit changed, the drawings are redrawn and the project
// (which stores the choice) is marked modified. Gives the modal result.
int ComandoUnitaMisura(QWidget* mainWindow);
