#pragma once
// The anchor rows' results: one row per anchor row with its governing pull
// and resistance, lengths, tendon stress and, for rows whose lengths are
// given, the safety factor of the bonded length; below, the selected row
// step by step. "Dettagli >>" (or a double click on the steps) opens the
// details of the selected row and step, which follow the selection. The
// window keeps the selected row index only. One at a time, in
// frmRisultatiTiranti.

#include <QVariant>
#include <optional>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"

class QGroupBox;
class QLabel;
class ZUGrid;
struct RISULTATI_TIRANTE;

// The governing pull of a row: the largest pull per anchor over the steps
// the row is in place in (the earlier step on ties) and the smallest of the three resistances at
// that step. A row never pulled gives 0 and no resistance, as does a
// governing step that stores none. A pull that is not a number governs
// (PiuCritico).
struct TiroGovernante {
  double tiro = 0;
  std::optional<double> resistenza;
};
TiroGovernante GetTiroGovernante(const RISULTATI_TIRANTE& r);

class TfrmRisultatiTiranti : public TZUForm {
  Q_OBJECT
 public:
  explicit TfrmRisultatiTiranti(QWidget* owner);

  // A new anchor row (0-based) or step (0-based) selected.
  void ZUGrid1RowChanged(int riga);
  void ZUGrid2RowChanged(int passo);
  // Opens the details of the selected row at the step grid's current step.
  void ZUGrid2DblClick();
  // Shows the rows as they now stand (the checks made again over rows
  // that moved), the same place chosen.
  void Aggiorna();

  std::int32_t Fila = 0;
  ZUGrid* ZUGrid1 = nullptr;
  ZUGrid* ZUGrid2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;  // the anchor head's local displacements

 protected:
  void FormClose() override;

 private:
  void ColonneFile();
  void ColonnePassi();
  void CellaFila(int c, int r, QVariant& v) const;
  void CellaPasso(int c, int r, QVariant& v) const;
  // The group caption for the selected row.
  void Titolo();
};

extern TSingleWindow<TfrmRisultatiTiranti> frmRisultatiTiranti;
