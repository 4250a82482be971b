/*
 * Shows the anchors in two linked grids, the rows of anchors above and the selected row step by
 * step below, with a line for the local displacements. Selecting a row sets Fila, which the lower
 * grid, the title and the displacement line all read. An open details window is sent the current
 * step and row on each selection. GetTiroGovernante picks the pull that stands for a whole row,
 * together with the resistance of that same step. Input data and results are separate lists
 * matched by index, so a row may have no results yet.
 */
#include "results/U_frmrisultatitiranti.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "controls/Zu_segueunita.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_help.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/MaterialiVerifiche.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmdettristiranti.h"

TSingleWindow<TfrmRisultatiTiranti> frmRisultatiTiranti;

namespace {

// Backgrounds of the factor column: this one for anchor types that are checked, the next for those
// that are designed.
constexpr TColor kSfondoVerifica = 14680021;
constexpr TColor kSfondoProgetto = 12632256;  // silver

FormSpec SpecTiranti() {
  return {.name = "frmRisultatiTiranti",
          .caption = {"Risultati Tiranti", "Anchors results"},
          .kind = kDataWindow,
          .groups = {{"GroupBox1", {" Dettagli tirante ", " Details anchor "}}},
          .size = QSize(720, 480),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// A result whose type cannot be found counts as not being of the checked kind, so it gets no
// safety factor.
bool DiVerifica(const RISULTATI_TIRANTE& r) {
  const cTipoTirante* t = r.GetTipo();
  return t && t->calcolo == TIRANTE_VERIFICA;
}

// The smallest of the three resistances at step k; null when none is
// stored, not a number when one is not (MinimoCalcolato).
std::optional<double> ResistenzaMinima(const RISULTATI_TIRANTE& r, std::int32_t k) {
  std::optional<double> minima;
  // The first stored value is taken as it is and later ones are merged into it: 300, 250 and 400
  // give 250. A list too short for step k is passed over, so the result is empty only if all of
  // them are.
  for (const Lista<double>& l : r.resistenze)
    if (k >= 0 && k < l.Count()) minima = minima ? MinimoCalcolato({*minima, l[k]}) : l[k];
  return minima;
}

}  // namespace

// Scans the steps once, keeping the most critical pull so far. If no step qualifies, g is returned
// with its initial values, and its resistance stays empty unless a chosen step has one.
TiroGovernante GetTiroGovernante(const RISULTATI_TIRANTE& r) {
  TiroGovernante g;
  for (std::int32_t k = 0; k < r.tiro.Count(); ++k) {
    // A step of no kind is judged by no check: its pull governs nothing.
    // A pull not computed governs, as it does the least factor.
    if (!r.InOpera(k) || !PiuCritico(r.tiro[k], g.tiro, false) || PassoSenzaTipo(k)) continue;
    g.tiro = r.tiro[k];
    // The resistance is taken from the step of the governing pull, not the lowest over all steps.
    // If step 3 governs with a resistance of 260, a 200 at step 5 does not replace it. It is
    // overwritten each time the pull changes, so the two stay paired.
    g.resistenza = ResistenzaMinima(r, k);
  }
  return g;
}

TfrmRisultatiTiranti::TfrmRisultatiTiranti(QWidget* owner) : TZUForm(owner, SpecTiranti()) {
  Build({{.name = "ZUGrid1", .kind = kGridRow},
         {.name = "ZUGrid2", .kind = kGridRow, .group = "GroupBox1"},
         {.name = "Barra", .kind = kCustomRow, .group = "GroupBox1", .make = [this](QWidget* parent) {
            auto* w = new QWidget(parent);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            Label1 = new QLabel(QStringLiteral("--------"), w);
            Label1->setObjectName(QStringLiteral("Label1"));
            Label1->setToolTip(QStringLiteral("Spostamenti locali al tirante"));
            ColoraTesto(Label1, clNavy);
            auto* dettagli = new QPushButton(QStringLiteral("Dettagli >>"), w);
            dettagli->setObjectName(QStringLiteral("Button1"));
            auto* help = new QPushButton(QStringLiteral("Help"), w);
            help->setObjectName(QStringLiteral("Button2"));
            h->addWidget(Label1, 1);
            h->addWidget(dettagli);
            h->addWidget(help);
            // The button and a double click on the step grid share one handler, so both open the
            // details for the same step and row.
            connect(dettagli, &QPushButton::clicked, this, [this] { ZUGrid2DblClick(); });
            connect(help, &QPushButton::clicked, this, [] { HelpContext(603); });
            AltezzaPropria(w);
            return w;
          }}});
  ZUGrid1 = Grid("ZUGrid1");
  ZUGrid2 = Grid("ZUGrid2");
  GroupBox1 = Control<QGroupBox>("GroupBox1");
  ColonneFile();
  ColonnePassi();
  // The grids report rows from 1 while the handlers take indices from 0. The callbacks are set
  // before the row counts, so selections made while the grids are being filled are not missed.
  ZUGrid1->OnRowChanged = [this](QObject*, int, int riga) { ZUGrid1RowChanged(riga - 1); };
  ZUGrid2->OnRowChanged = [this](QObject*, int, int riga) { ZUGrid2RowChanged(riga - 1); };
  ZUGrid2->OnDblClick = [this](QObject*) { ZUGrid2DblClick(); };
  ZUGrid1->SetDataRowCount(FileTiranti.Count());
  ZUGrid2->SetDataRowCount(NumeroPassi());
  ZUGrid1->RefreshData();
  ZUGrid2->RefreshData();
  Titolo();
  // The title names a level in the display unit.
  SegueUnita(this, [this] { Titolo(); });
  frmRisultatiTiranti.Set(this);
}

void TfrmRisultatiTiranti::ColonneFile() {
  auto t = [this](const char* it, const char* en) { return Text({it, en}); };
  DefinisciColonne(*ZUGrid1, *this, {{"Y ", t("Ordinata fila da testa paratia", "Row ordinate from top wall"), TSTRING, LUNG1, 2, taRightJustify},
                              {"nt", t("Numero tiranti della fila", "Number anchors row"), TINT, UDIM, 2, taCenter},
                              {"N ", t("Tiro singolo tirante", "Stretch single anchor"), TSTRING, FORZA1, 0, taRightJustify},
                              {"R ", t("Resistenza minima tra i 3 meccanismi", " "), TSTRING, FORZA1, 0, taRightJustify},
                              {"L ", t("Lunghezza totale tirante", "Total length"), TSTRING, LUNG1, 2, taRightJustify},
                              {"Lf ", t("Lunghezza fondazione tirante", "Effective foundation length"), TSTRING, LUNG1, 2, taRightJustify},
                              {"sf ", t("Tensione tirante", "Stress anchor"), TSTRING, PRESS1, 2, taRightJustify, kLarghezzaTensione},
                              {"Fs", t("Rapporto lunghezza fondazione imposta/necessaria", "Ratio foundation length defined/necessary"), TSTRING, UDIM, 2, taCenter}});
  ZUGrid1->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { CellaFila(c, r, v); };
}

void TfrmRisultatiTiranti::ColonnePassi() {
  auto t = [this](const char* it, const char* en) { return Text({it, en}); };
  const bool fasi = OpzioniAnalisi.tipoAnalisi == ANALISI_FASI;
  DefinisciColonne(*ZUGrid2, *this, {{fasi ? t("Fase n°", "Stage n°") : "Comb n°", "", TSTRING, UDIM, 2, taCenter, 130},
                              {"h ", t("Altezza scavo", "Height of excavation"), TSTRING, LUNG1, 2, taRightJustify},
                              {"N ", t("Tiro singolo tirante", "Stretch single anchor"), TSTRING, FORZA1, 2, taRightJustify},
                              {"u ", t("Spostamento nodo in corrispondenza del tirante", "Displacement"), TSTRING, LUNG2, 4, taRightJustify},
                              {"L ", t("Lunghezza totale tirante", "Total length"), TSTRING, LUNG1, 2, taRightJustify},
                              {"Lf ", t("Lunghezza fondazione tirante", "Effective foundation length"), TSTRING, LUNG1, 2, taRightJustify},
                              {"N/ml ", t("Componenti tiro dir. x e y a metro", "Stretch dir. x and y at meter"), TSTRING, FORZA1, 2, taRightJustify, 110}});
  ZUGrid2->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { CellaPasso(c, r, v); };
}

// The level and the number of anchors come from the input row and appear even without an analysis.
// The columns after them need a computed result, which is tested once before the switch.
void TfrmRisultatiTiranti::CellaFila(int c, int r, QVariant& v) const {
  const FILE_TIRANTI* f = Elemento(FileTiranti, r - 1);
  const RISULTATI_TIRANTE* ris = Elemento(RisTiranti, r - 1);
  if (!f) return;
  if (c == 1) {
    v = Cella(&f->quota, LUNG1, 2);
    return;
  }
  if (c == 2) {
    const std::optional<std::int32_t> contati = TirantiContati(*f);
    v = contati ? QVariant(*contati) : Cella(kNonApplicabile);
    return;
  }
  // A row added after the analysis: nothing computed for it.
  if (!ris || !ris->Calcolato()) {
    v = Cella(kNonApplicabile);
    return;
  }
  // Worked out anew for each cell, so the pull in column 3 and the resistance in column 4 come
  // from the same step without anything being stored.
  const TiroGovernante g = GetTiroGovernante(*ris);
  double fondazione = 0, totale = 0;
  // The bonded length is the first output and the total length the second, the reverse of columns
  // 5 and 6.
  ris->GetValoriProgetto(fondazione, totale);
  const bool verifica = DiVerifica(*ris);
  switch (c) {
    case 3: v = Cella(&g.tiro, FORZA1, 0); return;
    // A row may have a pull and yet no stored resistance at that step; the mark then takes the
    // place of a number.
    case 4: v = g.resistenza ? Cella(&*g.resistenza, FORZA1, 0) : Cella(kNonVerificato); return;
    case 5: v = Cella(&totale, LUNG1, 2); return;
    case 6: v = Cella(&fondazione, LUNG1, 2); return;
    case 7: v = Cella(&ris->valori[3], PRESS1, 2); return;
    case 8: {
      // A type whose checks stand for nothing has no factor, as the report prints it.
      const cTipoTirante* tipo = ris->GetTipo();
      const bool senza = tipo && TipoTiranteSenzaVerifiche(*tipo);
      // The zero for a designed type is only a filler: the conditions below keep it from being
      // judged or printed.
      const double fs = verifica ? ris->GetFattoreSicurezza() : 0;
      const TColor sfondo = verifica ? kSfondoVerifica : kSfondoProgetto;
      // Three cases: a designed type shows the mark in black, a checked type shows its factor, red
      // when insufficient, and a checked type without valid checks shows the mark in red. Black is
      // set explicitly because the colour is given by column, not by row.
      ZUGrid1->SetColorFont(8, verifica && (senza || FattoreInsufficiente(fs)) ? kRossoFallito : clBlack);
      // The cell needs its own background, so the value goes through SetDataCol, which takes v and
      // the colour, instead of a plain assignment.
      ZUGrid1->SetDataCol(8, verifica && !senza ? Cella(&fs, UDIM, 2) : Cella(kNonVerificato), v, &sfondo);
      return;
    }
    default: return;
  }
}

void TfrmRisultatiTiranti::CellaPasso(int c, int r, QVariant& v) const {
  const std::int32_t k = r - 1;
  const PASSO_ANALISI* p = GetPasso(k);
  const RISULTATI_TIRANTE* ris = Elemento(RisTiranti, Fila);
  // True only when ris is not null, which is what lets columns 4 to 6 use ris without testing it
  // again.
  const bool inOpera = ris && ris->InOpera(k);
  switch (c) {
    case 1:
      v = Cella(p ? std::to_string(r) + " * " + p->GetTipoDescrizione(2) : std::string(kNonApplicabile));
      return;
    // The excavation height belongs to the step, so it is shown even where the anchor row is not
    // yet in place.
    case 2: v = Cella(p ? &p->AltezzaScavo : nullptr, LUNG1, 2); return;
    case 3: {
      // The pull list may be shorter than the list of steps, so its length is checked before the
      // element's address is taken.
      const double* t = ris && k < ris->tiro.Count() ? &ris->tiro[k] : nullptr;
      v = Cella(inOpera ? t : nullptr, FORZA1, 0);
      return;
    }
    // A row not in place has no displacement or length there: the
    // analysis leaves zeros where it computed nothing, as its details say.
    case 4: v = Cella(inOpera && k < ris->liste[0].Count() ? &ris->liste[0][k] : nullptr, LUNG2, 4); return;
    case 5: v = Cella(inOpera ? ris->TotalePasso(k) : nullptr, LUNG1, 2); return;
    case 6: v = Cella(inOpera ? ris->FondazionePasso(k) : nullptr, LUNG1, 2); return;
    case 7: {
      // Per metre of wall: a wall of no length in plan has none.
      if (!ris || !inOpera || Dimensioni.lunghezza <= 0) {
        v = Cella(kNonApplicabile);
        return;
      }
      // Both components share the cell, x first. GetForza is reached only after the tests for a
      // result, for the row being in place and for a wall length above zero.
      const cPoint2D n = ris->GetForza(k);
      v = Cella(Numero(n.x, FORZA1, 0) + " * " + Numero(n.y, FORZA1, 0));
      return;
    }
    default: return;
  }
}

// Reads Fila, so callers must set it first. The row number counts from 1, and the level is
// replaced by the mark if the row no longer exists.
void TfrmRisultatiTiranti::Titolo() {
  const FILE_TIRANTI* f = Elemento(FileTiranti, Fila);
  const std::string testo = Text({" Dettagli tirante ", " Details anchor "}) + std::to_string(Fila + 1) + " (y = " +
                            (f ? Numero(f->quota, LUNG1, 2) : std::string(kNonApplicabile)) + " " +
                            UnitSymbol(LUNG1) + ") ";
  GroupBox1->setTitle(QString::fromStdString(testo));
}

void TfrmRisultatiTiranti::ZUGrid1RowChanged(int riga) {
  // An index outside the list leaves the previous selection and title as they are.
  if (riga < 0 || riga >= FileTiranti.Count()) return;
  // Must come before the refresh, because CellaPasso reads Fila to know which anchor row to show.
  Fila = riga;
  ZUGrid2->RefreshData();
  Titolo();
  // The details window gets the step now selected below together with the new row, so it keeps its
  // step when only the row changes.
  if (frmDettRisTiranti) frmDettRisTiranti->Aggiorna(ZUGrid2->CurrentDataRow() - 1, Fila);
}

void TfrmRisultatiTiranti::ZUGrid2RowChanged(int passo) {
  if (passo < 0 || passo >= NumeroPassi()) return;
  if (frmDettRisTiranti) frmDettRisTiranti->Aggiorna(passo, Fila);
  const RISULTATI_TIRANTE* ris = Elemento(RisTiranti, Fila);
  // A displacement is shown only if the row is in place at that step and GetSpostamento returns
  // one. Otherwise both components show the mark, never just one of them.
  const std::optional<cPoint2D> s = ris && ris->InOpera(passo) ? ris->GetSpostamento(passo) : std::nullopt;
  const std::string u = s ? Numero(s->x, LUNG2, 4) : std::string(kNonApplicabile);
  const std::string v = s ? Numero(s->y, LUNG2, 4) : std::string(kNonApplicabile);
  ImpostaTesto(Label1, "u = " + u + " * v = " + v);
}

void TfrmRisultatiTiranti::ZUGrid2DblClick() {
  // With no current row, a 0 would become -1; the lower bound makes the details open on the first
  // step instead.
  const std::int32_t passo = std::max(ZUGrid2->CurrentDataRow() - 1, 0);
  frmDettRisTiranti.Show([&] { return new TfrmDettRisTiranti(this, passo, Fila); });
}

void TfrmRisultatiTiranti::Aggiorna() {
  ZUGrid1->SetDataRowCount(FileTiranti.Count());
  ZUGrid1->RefreshData();
  // Rows may have been removed, so the selection is pulled back to the last one left: with Fila 4
  // and three rows it becomes 2. With no rows the result is -1, which the handler ignores.
  ZUGrid1RowChanged(std::min(Fila, FileTiranti.Count() - 1));
}

void TfrmRisultatiTiranti::FormClose() {
  // The details window shows the step and row chosen here, so it is closed along with this one.
  if (frmDettRisTiranti) frmDettRisTiranti->close();
}
