#pragma once
// The constraints' reactions (check problems): per constraint its depth and
// the extremes of its reaction and moment per metre over the steps; below,
// the selected constraint step by step. One at a time, in
// frmRisultatiVincoli.

#include "controls/Zu_single.h"
#include "results/ElementiPassi.h"

class TfrmRisultatiVincoli : public TElementiPassi {
  Q_OBJECT
 public:
  explicit TfrmRisultatiVincoli(QWidget* owner);

 protected:
  void CellaElemento(int c, int r, QVariant& v) const override;
  void CellaPasso(int c, int r, QVariant& v) const override;
  std::string TitoloGruppo(bool selezione) const override;
};

extern TSingleWindow<TfrmRisultatiVincoli> frmRisultatiVincoli;
