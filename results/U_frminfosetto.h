#pragma once
// The reinforcement of a diaphragm or T-panel wall, stretch by stretch
// (upper and lower bars, stirrups with their legs), with the two cuts that
// start stretches 2 and 3, typed in metres and stored in cm. A T panel needs
// at least 4 upper bars in every active stretch; its shear takes the legs
// set here, as a diaphragm's does.
// Modal; the graphics window's "Modifica armature" runs it.

#include "results/InfoArmatura.h"

class TfrmInfoSetto : public TInfoArmatura {
  Q_OBJECT
 public:
  explicit TfrmInfoSetto(QWidget* owner);

  // The cut levels in metres, as the edits show them.
  double quota1 = 0;
  double quota2 = 0;

 private:
  double lunghezza_ = 0;  // m
};
