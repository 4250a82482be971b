#pragma once
// The strut rows' results: per row its level, strut count, the largest
// compression of one strut over the steps it stands in ("---" for a row
// never compressed), that force per metre of wall, the critical load and
// the section's stress; below, the selected row step by step. One at a
// time, in frmRisultatiPuntoni.

#include "controls/Zu_single.h"
#include "results/ElementiPassi.h"

class TfrmRisultatiPuntoni : public TElementiPassi {
  Q_OBJECT
 public:
  explicit TfrmRisultatiPuntoni(QWidget* owner);

 protected:
  void CellaElemento(int c, int r, QVariant& v) const override;
  void CellaPasso(int c, int r, QVariant& v) const override;
  std::string TitoloGruppo(bool selezione) const override;
};

extern TSingleWindow<TfrmRisultatiPuntoni> frmRisultatiPuntoni;
