#pragma once
// The slices of the critical circle of the global-stability check for the
// graphics window's step, in the circle set its stability drawing shows. A
// companion of the graphics window, which hands it the set and the step on
// every step change and vertical-seismic switch in the stability view. The
// window keeps those two indices and reads the circle on every repaint: a
// circle missing from the stored set, or of a step without a stability
// result (PassoConStabilita), shows no rows and "---". One at a time, in
// frmRisStrisce.

#include <QVariant>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class QLabel;
class ZUGrid;
struct CERCHIO_CRITICO;

class TfrmRisStrisce : public TZUForm {
  Q_OBJECT
 public:
  // `insieme`: the circle set (0 or 1); `passo`: the step.
  TfrmRisStrisce(QWidget* owner, std::int32_t insieme, std::int32_t passo);

  // Shows the circle of step `passo` in set `insieme`: labels, rows, repaint.
  void SetCerchio(std::int32_t insieme, std::int32_t passo);
  // The shown circle; null when the stored set has none for the step or the
  // step has no stability result.
  const CERCHIO_CRITICO* Cerchio() const;

  std::int32_t Insieme = 0;
  std::int32_t Passo = 0;
  ZUGrid* ZUGrid1 = nullptr;
  QLabel* Label1 = nullptr;  // the vertical seismic sign
  QLabel* Label2 = nullptr;  // "Rtp = "

 private:
  void Cella(int c, int r, QVariant& v) const;
};

extern TSingleWindow<TfrmRisStrisce> frmRisStrisce;
