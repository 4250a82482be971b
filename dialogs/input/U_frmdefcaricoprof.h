#pragma once
// One load on the ground profile: a concentrated force (vertical and
// horizontal components at one abscissa) or a load distributed linearly
// between two abscissas on one side of the wall. An item dialog on the
// record it is given (the caller's copy). Abscissas are metres, positive
// uphill and negative downhill of the wall. Its messages are Italian only.

#include "controls/Zu_form.h"

struct CARICO;

class TfrmDefCaricoProf : public TZUForm {
  Q_OBJECT
 public:
  TfrmDefCaricoProf(QWidget* owner, CARICO* carico);

 protected:
  bool CloseQuery() override;

 private:
  // A strip's ends on one side of the wall, distinct and in order; else
  // told, and the ends the dialog opened with put back.
  bool AscisseAmmesse();
  void RgTipoClick();
  // The load over the whole profile of its side.
  void SbestendiClick();
  // The load over the profile segment under its midpoint.
  void SbtrattoClick();
  void Ascisse(double xi, double xf);

  CARICO* carico_;
  double xiIniziale_;
  double xfIniziale_;
};
