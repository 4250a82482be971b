/*
 * Fills the derived list CarichiFalda for the current state or for a phase, and shows it in a
 * read-only grid. The window computes nothing: SetFase displays whatever the list holds at that
 * moment, so BuildCarichiFalda has to run first, with the same phase, for label and rows to agree.
 */
#include "dialogs/input/U_frmcarichifalda.h"

#include <QLabel>

#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/Dati.h"

TSingleWindow<TfrmCarichiFalda> frmCarichiFalda;

namespace {

// The range is symmetric around zero, so negative levels and pressures fall within it too.
ColonnaGriglia Valore(const char* intestazione, TipoUnita unita) {
  return {.intestazione = {intestazione, intestazione}, .unita = unita, .min = -1e20, .max = 1e20,
          .modificabile = false, .larghezza = 76};
}

}  // namespace

TfrmCarichiFalda::TfrmCarichiFalda(QWidget* owner)
    : TZUForm(owner, {.name = "frmCarichiFalda",
                      .caption = {"Carichi Falda", "Water loads"},
                      .kind = kDataWindow,
                      .size = QSize(500, 160),
                      .flags = Qt::Tool | Qt::WindowStaysOnTopHint}) {
  Build({
      {.name = "ZUGrid1", .kind = kGridRow},
      {.name = "Panel1", .kind = kLabelRow},
  });
  grid_ = Grid("ZUGrid1");
  grid_->ReadOnly = true;
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"Tipo", "Type"}, .tipoDato = TSTRING, .allineamento = taLeftJustify,
                     .modificabile = false, .larghezza = 90},
                    Valore("Ys ", LUNG1), Valore("Yi ", LUNG1), Valore("Vs ", QAREA), Valore("Vi ", QAREA)});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { CellLoaded(col, row, value); };
  move(0, 292);
  // Comes last because it needs both the grid with its columns and the panel.
  SetFase(-1);
}

void TfrmCarichiFalda::SetFase(int fase) {
  fase_ = fase;
  if (fase != -1) Control<QLabel>("Panel1")->setText(QStringLiteral("Fase T=%1").arg(fase));
  grid_->SetDataRowCount(CarichiFalda.Count());
  // The rows are counted first, so that row 1 exists when it is made current, unless the list is
  // empty.
  grid_->SetCurrentDataRow(1);
  grid_->RefreshData();
}

void TfrmCarichiFalda::CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > CarichiFalda.Count()) return;
  // Only the fields of a distributed load are read: its two end levels and the value at each.
  const CARICO& c = CarichiFalda[row - 1];
  switch (col) {
    case 1: value = QString::fromStdString(c.GetTipoLabel(0)); break;
    case 2: value = c.p1.y; break;
    case 3: value = c.p2.y; break;
    case 4: value = c.q1; break;
    case 5: value = c.q2; break;
    default: break;
  }
}

void BuildCarichiFalda(int fase, double quota) {
  if (fase == -1) {
    // The current state passes no layer list and takes its level from the wall's height, so
    // `quota` is ignored here.
    RebuildCarichiFalda(Dimensioni.altezzaFuoriTerra, 0, nullptr, -1);
    return;
  }
  // Emptied before the search, so a phase without layered water does not keep showing the loads
  // built for an earlier one.
  CarichiFalda.Clear();
  if (const Lista<FaldaStrato>* strati = GetFaldaStrati(fase)) RebuildCarichiFalda(quota, 0, strati, fase);
}

void ChiudiCarichiFalda() {
  if (frmCarichiFalda) frmCarichiFalda->close();
}
