/*
 * Fills a small tool window with the actions behind one analysis step: the load terms of a
 * combination or the operations of a phase, as PassiPerFasi decides. The constructor lays out the
 * columns and hooks the cell callback, then SetPasso stores the step, reads its data and sets the
 * row count. The grid pulls its texts back through CellaCombinazione or CellaFase, which read
 * Passo, CoeffAzioni and Operazioni, so these must be current before the grid is refreshed. The
 * water loads are reached through the function hooks of CarichiFaldaRisultati.
 */
#include "results/U_frmdettaglicomb.h"

#include "controls/Zugrid.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "results/AgganciRisultati.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmDettagliComb> frmDettagliComb;

namespace {

FormSpec SpecDettagliComb() {
  return {.name = "frmDettagliComb",
          .caption = {"Dettagli combinazione", "Detail combination"},
          .kind = kDataWindow,
          .size = QSize(460, 220),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// The seismic row's label: the horizontal action under the NTC editions,
// and the vertical one with its sign when the options give it.
std::string EtichettaSisma(const cCOMBINAZIONE& c) {
  // Before NTC2008 the label is empty, but SetPasso still counts the row for a seismic
  // combination.
  if (Lavoro.normativa < NORMATIVA_NTC2008) return {};
  std::string s = "sisma H ";
  if (OpzioniSisma[1].GetKv(0) > 0) {
    // With a vertical coefficient above zero and sign 1 the label reads "sisma H sisma +V"; a sign
    // other than 1 or -1 leaves the horizontal part alone.
    if (c.segnoVerticale == 1.0) s += "sisma +V";
    if (c.segnoVerticale == -1.0) s += "sisma -V";
  }
  return s;
}

}  // namespace

TfrmDettagliComb::TfrmDettagliComb(QWidget* owner, const std::int32_t* passo) : TZUForm(owner, SpecDettagliComb()) {
  Build({{.name = "ZUGrid1", .kind = kGridRow}});
  ZUGrid1 = Grid("ZUGrid1");
  Colonne();
  ZUGrid1->OnDblClick = [this](QObject*) { ZUGrid1DblClick(); };
  SetPasso(passo ? std::max(*passo, 0) : 0);
  frmDettagliComb.Set(this);
}

void TfrmDettagliComb::Colonne() {
  // Read once and captured by the callback below, so the headings and the routine that fills the
  // cells agree.
  const bool fasi = PassiPerFasi();
  DefinisciColonne(*ZUGrid1, *this, {{"N", "", TINT, UDIM, 0, taCenter, 44},
                              {fasi ? Text({"Azione fase", "Phase action"}) : Text({"Condizione", "Case"}), "",
                               TSTRING, UDIM, 0, taLeftJustify, 246},
                              {fasi ? Text({"Tempo", "Time"}) : "g*y", "", TSTRING, UDIM, 2,
                               fasi ? taCenter : taRightJustify, 104}});
  // Gamma, an asterisk and psi in the Symbol font.
  if (!fasi) ZUGrid1->SetHeaderFont(cCarFont("Symbol", 10, kMarrone, fsBold), 3);
  ZUGrid1->OnCellLoaded = [this, fasi](QObject*, int c, int r, QVariant& v) {
    if (c == 1)
      v = r;
    else if (fasi)
      CellaFase(c, r, v);
    else
      CellaCombinazione(c, r, v);
  };
}

void TfrmDettagliComb::SetPasso(std::int32_t passo) {
  Passo = passo;
  const PASSO_ANALISI* p = GetPasso(Passo);
  const cCOMBINAZIONE* comb = Elemento(Combinazioni, Passo);
  const bool fasi = PassiPerFasi();
  std::string t = (fasi ? Text({"Dettagli fase nr. ", "Detail phase nr. "})
                        : Text({"Dettagli combinazione nr. ", "Detail combination nr. "})) +
                  std::to_string(Passo + 1);
  if (Lavoro.normativa >= NORMATIVA_DM88_SL) {
    const std::string sigla = !fasi && comb ? comb->GetTipoSigla() : p ? p->GetTipoSigla() : std::string();
    t += "  [" + sigla + "]";
  }
  setWindowTitle(QString::fromStdString(t));
  int righe = 0;
  if (fasi) {
    Operazioni = p ? GetOperazioniFase(p->Fase) : Lista<int>();
    righe = Operazioni.Count();
    const CARICHI_FALDA_RISULTATI& falda = CarichiFaldaRisultati();
    // Reuses the double-click path to rebuild a water-loads window that is already open; it reads
    // Passo, which is why the step is stored first. A closed window stays closed.
    if (falda.aperta && falda.aperta()) ZUGrid1DblClick();
  } else if (comb) {
    // Self-weight and earth thrust take two fixed rows: 3 conditions in a seismic combination give
    // 3 + 1 + 2 = 6.
    righe = comb->NumeroCondizioni() + (comb->sismica ? 1 : 0) + 2;
    comb->GetCoeffAzioni(CoeffAzioni);
  }
  ZUGrid1->SetDataRowCount(righe);
  ZUGrid1->RefreshData();
}

void TfrmDettagliComb::CellaCombinazione(int c, int r, QVariant& v) const {
  const cCOMBINAZIONE* comb = Elemento(Combinazioni, Passo);
  if (!comb) return;
  const int termini = comb->NumeroCondizioni();
  double fattore = 0;
  std::string testo;
  if (r == 1) {
    testo = Text({"Peso proprio", "Self-weight"});
    fattore = 1.0;
  } else if (r == 2) {
    testo = Text({"Spinta terreno", "Earth pressure"});
    fattore = CoeffAzioni[2];  // permanent, unfavourable
  } else if (r - 3 < termini) {
    // Grid rows count from 1 and terms from 0, so with 3 conditions rows 3 to 5 read terms 0 to 2
    // and row 6 falls through to the seismic branch.
    const CONDIZIONE* cond = comb->CondizioneTermine(r - 3);
    if (!cond) {
      v = Cella(kNonApplicabile);
      return;
    }
    testo = cond->GetLabel(1, 0);
    const TERMINE_COMBINAZIONE& t = comb->termini[std::size_t(r - 3)];
    // The factor shown is a product: a combination coefficient of 0.7 with a partial factor of 1.5
    // gives 1.05.
    fattore = comb->coefficienti[std::size_t(r - 3)] * cond->GetCoeffParziale(t.favorevole, CoeffAzioni);
  } else {
    v = Cella(c == 2 ? EtichettaSisma(*comb) : std::string(kNonApplicabile));
    return;
  }
  v = c == 2 ? Cella(testo) : Cella(&fattore, UDIM, 2);
}

void TfrmDettagliComb::CellaFase(int c, int r, QVariant& v) const {
  if (r < 1 || r > Operazioni.Count()) return;
  const int op = Operazioni[r - 1];
  if (c == 2) {
    v = Cella(GetDescrizioneFase(op));
    return;
  }
  const REC_FASE* f = Elemento(OperazioniFase, op);
  // Copied into a double because Cella takes a pointer to one; a null pointer stands for a missing
  // operation.
  const double fase = f ? f->fase : 0;
  v = Cella(f ? &fase : nullptr, UDIM, 0);
}

void TfrmDettagliComb::ZUGrid1DblClick() {
  const CARICHI_FALDA_RISULTATI& falda = CarichiFaldaRisultati();
  if (!falda.costruisci || !falda.mostra) return;
  const PASSO_ANALISI* p = GetPasso(Passo);
  if (PassiPerFasi()) {
    // Needs a stored step and at least one water operation among the phases; otherwise nothing
    // opens.
    if (!p || FindFase(FASE_FALDA_STRATI, -1) < 0) return;
    falda.costruisci(p->Fase, p->AltezzaScavo);
    falda.mostra(p->Fase);
    return;
  }
  if (!HasSuperficiSegnate()) return;
  // Combinations belong to no phase, so -1 takes the place of the phase number in both calls.
  falda.costruisci(-1, 0);
  falda.mostra(-1);
}

void TfrmDettagliComb::FormClose() {
  const CARICHI_FALDA_RISULTATI& falda = CarichiFaldaRisultati();
  if (falda.chiudi && falda.aperta && falda.aperta()) falda.chiudi();
}
