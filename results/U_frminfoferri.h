#pragma once
// The reinforcement of a pile wall, stretch by stretch (bars, diameter,
// stirrup spacing and diameter), with the two cuts that start stretches 2
// and 3 (levels in cm below the head). The arrows step a value within what
// fits the pile. Modal; the graphics window's "Modifica armature" runs it.

#include "results/InfoArmatura.h"

class TfrmInfoFerri : public TInfoArmatura {
  Q_OBJECT
 public:
  explicit TfrmInfoFerri(QWidget* owner);

  // The arrows of value `campo` (0 bars, 1 bar diameter, 2 stirrup
  // spacing, 3 stirrup diameter) of stretch `tratto`: +1 up, -1 down.
  void Passo(int tratto, int campo, int verso);

 private:
  // The wall's length in cm, the cut levels' ceiling.
  double lunghezza_ = 0;
};
