#pragma once
// "Quotature": how the stem bar drawing is labelled and laid out (the stem
// reinforcement view): whether each bar's label carries its total length,
// the character heights of the overall and partial dimensions, and the bar
// schedule's distance from the wall and between its bars (OPZIONI_FERRI_MURO,
// not stored with the project). Values are written as they are committed;
// whoever opens it puts them back on "Annulla" (app/Accessori.cpp). The
// graphics window rebuilds its fonts after "Accetta", and the schedule is
// laid out again when a distance changed.

#include "controls/Zu_form.h"

inline constexpr int kHelpQuoteFerriMuro = 750;

class TfrmCharArmature : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmCharArmature(QWidget* owner);
};
