#pragma once
// "Filtro sulle superfici analizzate": a floating filter of the trial slip
// circles drawn by the stability view. It shows the range of the safety
// factors of its step's circles and applies, as often as the user likes,
// one of three filters: a range of safety factors, the circles on which the
// wall resists, or those on which it does not. Its choice and bounds live
// with the window. One at a time, in frmFiltro.

#include <cstdint>
#include <functional>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class QLabel;

class TfrmFiltro : public TZUForm {
  Q_OBJECT
 public:
  // What "&Applica filtro" runs: the chosen item (-1 none, 0 the range,
  // 1 with wall resistance, 2 without) and the two bounds.
  using Applica = std::function<void(int modo, double fsMin, double fsMax)>;

  // The range labels show step `passo`'s trial circles, or "---" without
  // stability results.
  TfrmFiltro(QWidget* owner, std::int32_t passo, Applica applica);

  // Commits the bounds being typed, then applies the filter; a bound
  // refused applies nothing.
  void BtApplicaClick();

  double fsMin = 0;
  double fsMax = 0;
  std::int32_t modo = -1;

 private:
  void MostraIntervallo(std::int32_t passo);

  Applica applica_;
};

extern TSingleWindow<TfrmFiltro> frmFiltro;
