/*
 * Supplies the texts of the constraint reactions window: the upper grid has a row per constraint
 * with its extremes, the lower one a row per step for the selected constraint. The base class
 * keeps the selection in Elemento and asks for cells and caption through the three overrides. Grid
 * rows and columns count from 1 while constraints and steps count from 0, hence the r - 1 in both
 * cell methods. The column order given in the constructor must match the column numbers those
 * methods test.
 */
#include "results/U_frmrisultativincoli.h"

#include <QGroupBox>

#include "controls/Zugrid.h"
#include "model/Estremi.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Vincolo.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisultatiVincoli> frmRisultatiVincoli;

namespace {

FormSpec SpecVincoli() {
  return {.name = "frmRisultatiVincoli",
          .caption = {"Reazioni vincolari", "Constraint reactions"},
          .kind = kDataWindow,
          .groups = {{"GroupBox1", {" Dettagli vincolo ", "Details"}}},
          .size = QSize(520, 440),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// A reaction shows only in a direction the constraint holds.
QVariant CellaReazione(const double* valore, bool vincolata, TipoUnita unita) {
  // A free direction is passed on as a null pointer, exactly like a missing value, so the two look
  // the same in the grid.
  return Cella(vincolata ? valore : nullptr, unita, 0);
}

}  // namespace

TfrmRisultatiVincoli::TfrmRisultatiVincoli(QWidget* owner) : TElementiPassi(owner, SpecVincoli(), 605) {
  auto t = [this](const char* it, const char* en) { return Text({it, en}); };
  // Column 1 is the depth and columns 2 to 5 are the four extremes; CellaElemento indexes its
  // array by this order.
  DefinisciColonne(
      *ZUGrid1, *this,
      {{"Y ", "", TSTRING, LUNG1, 2, taRightJustify},
       {"Rmn/ml ", t("Valore minimo reazione (componente orizzontale)", "Min value horizontal component"), TSTRING, FORZA1, 0, taRightJustify, 88},
       {"Rmx/ml ", t("Valore massimo reazione (componente orizzontale)", "Max value horizontal component"), TSTRING, FORZA1, 0, taRightJustify, 88},
       {"Mmn/ml ", t("Valore minimo reazione (momento)", "Min value moment"), TSTRING, MOMENTO, 0, taRightJustify, 96},
       {"Mmx/ml ", t("Valore massimo reazione (momento)", "Max value moment"), TSTRING, MOMENTO, 0, taRightJustify, 96}});
  const bool fasi = OpzioniAnalisi.tipoAnalisi == ANALISI_FASI;
  DefinisciColonne(*ZUGrid2, *this, {{fasi ? "Fase n° " : "Comb n° ", "", TINT, UDIM, 2, taCenter},
                              {"h ", "", TSTRING, LUNG1, 2, taRightJustify},
                              {"R/ml ", "", TSTRING, FORZA1, 2, taRightJustify},
                              {"M/ml ", "", TSTRING, MOMENTO, 2, taRightJustify},
                              {"u ", t("Spostamento nodo in corrispondenza del vincolo", "Displacement at constraint"),
                               TSTRING, LUNG2, 4, taRightJustify}});
  for (ZUGrid* g : {ZUGrid1, ZUGrid2}) g->SetFont("Arial", 8, 8, kMarrone, clBlack);
  Avvia(Vincoli.Count());
  // In English the constructor's texts put "Details" over the caption until
  // the first selection.
  if (English()) GroupBox1->setTitle(QStringLiteral("Details"));
  frmRisultatiVincoli.Set(this);
}

// The caption ignores the selection flag. The stored elevation changes sign, so -3.5 reads as a
// depth of 3.5. The global Elemento function needs its :: because the member of the same name
// hides it.
std::string TfrmRisultatiVincoli::TitoloGruppo(bool) const {
  const VINCOLO* v = ::Elemento(Vincoli, Elemento);
  const double y = v ? -v->quota : 0;
  return " Dettagli vincolo nr. " + std::to_string(Elemento + 1) + " (Y= " + Testo(v ? &y : nullptr, LUNG1, 2) + " " +
         UnitSymbol(LUNG1) + ") ";
}

void TfrmRisultatiVincoli::CellaElemento(int c, int r, QVariant& v) const {
  const VINCOLO* vincolo = ::Elemento(Vincoli, r - 1);
  // A row beyond the constraints leaves the cell as it was passed in.
  if (!vincolo) return;
  if (c == 1) {
    const double y = -vincolo->quota;
    v = Cella(&y, LUNG1, 2);
    return;
  }
  // Over the steps the constraint is in place in; none, no extremes.
  const std::optional<EstremiVincolo> e = GetEstremiVincolo(r - 1);
  // Same order as columns 2 to 5, so c - 2 picks the entry: column 4 takes index 2, the smallest
  // moment. Without extremes all four entries are null. A column added to the grid needs an entry
  // here too, or the index runs past the end.
  const EstremoVincolo* valori[] = {e ? &e->rMin : nullptr, e ? &e->rMax : nullptr, e ? &e->mMin : nullptr,
                                    e ? &e->mMax : nullptr};
  const EstremoVincolo* x = valori[c - 2];
  // Columns 2 and 3 are forces and depend on the translation being held; 4 and 5 are moments and
  // depend on the rotation.
  const bool reazione = c <= 3;
  v = CellaReazione(x ? &x->valore : nullptr, reazione ? vincolo->traslazione : vincolo->rotazione,
                    reazione ? FORZA1 : MOMENTO);
}

void TfrmRisultatiVincoli::CellaPasso(int c, int r, QVariant& v) const {
  const std::int32_t k = r - 1;
  const PASSO_ANALISI* passo = GetPasso(k);
  const VINCOLO* vincolo = ::Elemento(Vincoli, Elemento);
  const REAZIONE_VINCOLO* rv = GetRecord(RisVincoli, Elemento, k);
  const bool inOpera = vincolo && VincoloInOpera(Elemento, k);
  // Kept in a local because the cell takes a pointer to its value; the 0 for a missing record is
  // only a filler.
  const double m = rv ? rv->MomentoParete() : 0;
  switch (c) {
    case 1: v = r; return;
    case 2: v = Cella(passo ? &passo->AltezzaScavo : nullptr, LUNG1, 2); return;
    case 3: v = CellaReazione(inOpera ? &rv->R : nullptr, vincolo && vincolo->traslazione, FORZA1); return;
    case 4: v = CellaReazione(inOpera ? &m : nullptr, vincolo && vincolo->rotazione, MOMENTO); return;
    // The displacement needs only a stored record: unlike the reactions, it shows even at steps
    // where the constraint is not in place or leaves that direction free.
    case 5: v = Cella(rv ? &rv->U : nullptr, LUNG2, 4); return;
    default: return;
  }
}
