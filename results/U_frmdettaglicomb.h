#pragma once
// The actions of the graphics window's step: for results per combination
// the self-weight, the earth thrust, each load condition of the combination
// with its combined factor and the seismic action; for results per phase
// the operations of the step's phase. A companion of the graphics window,
// which pushes its step changes here. A double click opens the water loads
// of the step (through CarichiFaldaRisultati), which close with it. One at
// a time, in frmDettagliComb.

#include <QVariant>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "foundation/U_liste.h"
#include "model/Condizione.h"

class ZUGrid;

class TfrmDettagliComb : public TZUForm {
  Q_OBJECT
 public:
  // `passo`: the graphics window's step, read at once.
  TfrmDettagliComb(QWidget* owner, const std::int32_t* passo);

  // Shows step `passo`; with results per phase an open water-loads window
  // follows it.
  void SetPasso(std::int32_t passo);
  void ZUGrid1DblClick();

  std::int32_t Passo = 0;
  // Results per phase: the operations of the step's phase, in order.
  Lista<int> Operazioni;
  // Results per combination: the action factors of the shown combination.
  COEFF_AZIONI CoeffAzioni{1, 1, 1, 1, 1, 1, 1, 1};
  ZUGrid* ZUGrid1 = nullptr;

 protected:
  void FormClose() override;

 private:
  void Colonne();
  void CellaCombinazione(int c, int r, QVariant& v) const;
  void CellaFase(int c, int r, QVariant& v) const;
};

extern TSingleWindow<TfrmDettagliComb> frmDettagliComb;
