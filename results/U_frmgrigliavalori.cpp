/*
 * Lists the values behind the diagram of the graphics window, one row per node, spring or diagram
 * point of the current step. The view passed to the constructor selects one of four grids, and the
 * tabs of the others are hidden. Each step change runs through SetPasso and MostraPasso; Aggiorna
 * then rebuilds the pressure list, resizes the visible grid and refreshes it, and the cell
 * routines read the stored results by Passo and row. The pressure list has to be rebuilt before
 * the rows are counted, because Righe takes its length.
 */
#include "results/U_frmgrigliavalori.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "controls/Zugrid.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/TerrenoProgetto.h"
#include "model/Tipologia.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmGrigliaValori> frmGrigliaValori;

namespace {

// The values index both griglie and the tabs, so their order must match the pages in SpecGriglia
// and the grids ZUGrid1 to ZUGrid4.
enum GrigliaVista { kDeformata = 0, kPressioni = 1, kSollecitazioni = 2, kMolle = 3 };

FormSpec SpecGriglia() {
  return {.name = "frmGrigliaValori",
          .caption = {"Griglia valori", "Values grid"},
          .kind = kDataWindow,
          .pages = {{"TabSheet1", {"Deformata", "Displacement"}},
                    {"TabSheet2", {"Pressioni", "Pressure"}},
                    {"TabSheet3", {"Sollecitazioni", "Stress"}},
                    {"TabSheet4", {"Pressioni molle", "Springs pressure"}}},
          .size = QSize(537, 396),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

int GrigliaDellaVista(int vista) {
  switch (vista) {
    case VISTA_DEFORMATA: return kDeformata;
    case VISTA_SOLLECITAZIONI: return kSollecitazioni;
    case VISTA_MOLLE: return kMolle;
    // A view without a case of its own falls back to the pressures.
    default: return kPressioni;
  }
}

ColonnaRisultato Nr() { return {"Nr.", "", TINT, UDIM, 0, taCenter}; }
// The column type is text because the cell routines hand over values already formatted by Cella.
ColonnaRisultato Valore(const char* h, TipoUnita u, int d, std::string hint = {}) {
  return {h, std::move(hint), TSTRING, u, d, taRightJustify, 80};
}

}  // namespace

TfrmGrigliaValori::TfrmGrigliaValori(QWidget* owner, int perElemento, int passo, int vista)
    : TFinestraPasso(owner, SpecGriglia(), ModoPasso::PrimaSeStessa), Vista(vista), PerElemento(perElemento) {
  Build({{.name = "ZUGrid1", .kind = kGridRow, .page = "TabSheet1"},
         {.name = "ZUGrid2", .kind = kGridRow, .page = "TabSheet2"},
         {.name = "ZUGrid3", .kind = kGridRow, .page = "TabSheet3"},
         {.name = "ZUGrid4", .kind = kGridRow, .page = "TabSheet4"},
         {.name = "Barra", .kind = kCustomRow, .make = [this](QWidget* parent) { return CreaBarra(parent, false); }}});
  // Build must have run: it creates the four grids looked up here and, through CreaBarra, the bar
  // that takes the label and the button below.
  for (int i = 0; i < 4; ++i) griglie[std::size_t(i)] = Grid("ZUGrid" + std::to_string(i + 1));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  barra->addWidget(Label1);
  auto* chiudi = new QPushButton(QString::fromStdString(Text({"&Chiudi", "Close"})), this);
  chiudi->setObjectName(QStringLiteral("Button1"));
  barra->addWidget(chiudi);
  connect(chiudi, &QPushButton::clicked, this, [this] { close(); });
  BarraInFondo(this, Control("Barra"));
  ImpostaTitoli();
  ImpostaGriglie();
  // Comes last because showing a step uses the titles, the columns and the cell callbacks set up
  // above.
  SetPasso(passo, perElemento);
}

// The titles are stored as pressures, stresses, displacements, which is not the order of
// GrigliaVista; Aggiorna translates between the two. Each ends ready for the step number to be
// appended.
void TfrmGrigliaValori::ImpostaTitoli() {
  const bool fasi = OpzioniAnalisi.tipoAnalisi == ANALISI_FASI;
  const std::string n = fasi ? (English() ? " * phase n° " : " * fase n° ") : (English() ? " * combination n° " : " * combinazione n° ");
  if (English())
    Titoli = {"Pressure" + n, "Stress" + n, "Displacement" + n};
  else
    Titoli = {"Pressioni" + n, "Sollecitazioni" + n, "Spostamenti" + n};
}

void TfrmGrigliaValori::ImpostaGriglie() {
  const std::string perMetro = Text({"Sollecitazione per metro di paratia", "Stress per meter"});
  DefinisciColonne(*griglie[kDeformata], *this, {Nr(), Valore("Y ", LUNG1, 2), Valore("u ", LUNG2, 5),
                                          Valore("v ", LUNG2, 5), Valore("teta [°]", UDIM, 5)});
  DefinisciColonne(*griglie[kPressioni], *this, {Nr(), Valore("Y ", LUNG1, 2), Valore("p ", PRESS2, 2),
                                          Valore("Pam ", PRESS2, 2), Valore("Ppm ", PRESS2, 2),
                                          Valore("Pav ", PRESS2, 2), Valore("Ppv ", PRESS2, 2)});
  DefinisciColonne(*griglie[kSollecitazioni], *this, {Nr(), Valore("Y ", LUNG1, 2), Valore("M ", MOMENTO, 2, perMetro),
                                               Valore("T ", FORZA1, 2, perMetro), Valore("N ", FORZA1, 2, perMetro)});
  DefinisciColonne(*griglie[kMolle], *this, {Nr(), Valore("Y ", LUNG1, 2), Valore("Rm ", PRESS1, 4), Valore("Rv ", PRESS1, 4)});
  griglie[kDeformata]->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { Deformata(c, r, v); };
  griglie[kPressioni]->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { Pressione(c, r, v); };
  griglie[kSollecitazioni]->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { Sollecitazione(c, r, v); };
  griglie[kMolle]->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { Molla(c, r, v); };
  // The tab is chosen once from Vista; the other three stay hidden, so the user cannot reach a
  // grid that Aggiorna does not fill.
  const int mostrata = Griglia();
  for (int i = 0; i < 4; ++i) Pages()->setTabVisible(i, i == mostrata);
  Pages()->setCurrentIndex(mostrata);
}

int TfrmGrigliaValori::Griglia() const { return GrigliaDellaVista(Vista); }

// Each grid takes its count from its own source, and a missing step gives no rows. For
// displacements, 12 and 8 segments give 12 + 8 + 1 = 21 rows.
int TfrmGrigliaValori::Righe() const {
  const PASSO_ANALISI* p = GetPasso(Passo);
  switch (Griglia()) {
    case kDeformata:
      // Every displacement record of the step: one more than the segments.
      return p ? p->NumeroSpostamenti1 + p->NumeroSpostamenti2 + 1 : 0;
    case kSollecitazioni: return p ? p->NumeroNodi : 0;
    // The index is tested on both sides before use, since the spring results may hold fewer steps
    // than the analysis.
    case kMolle: return Passo >= 0 && std::size_t(Passo) < RisPressioni.size() ? int(RisPressioni[std::size_t(Passo)].size()) : 0;
    default: return Pressioni.Count();
  }
}

void TfrmGrigliaValori::CostruisciPressioni() {
  Pressioni.Clear();
  const PASSO_ANALISI* p = GetPasso(Passo);
  if (!p) return;
  // Check problems join two sources, both brought to the units of the grid. With a reference depth
  // of 3 the springs start at 300, so one at 350 with pressure 0.2 is kept and becomes depth 3.5
  // and pressure 2000. The points are appended without sorting, so rows follow the records and not
  // the depth.
  if (Lavoro.tipoProblema == PROBLEMA_VERIFICA) {
    if (const LPointR* d = Elemento(DiagrammiCarichi, Passo))
      for (std::int32_t i = 0; i < d->Count(); ++i) Pressioni.Add({(*d)[i].x, (*d)[i].y * 0.01});
    // The springs from where they start, in record order, after the diagram.
    if (Passo < std::int32_t(RisPressioni.size()))
      for (const MOLLA_PASSO& m : RisPressioni[std::size_t(Passo)])
        if (m.Quota >= p->QuotaRiferimento * 100) Pressioni.Add({m.Pressione * 10000, m.Quota * 0.01});
    return;
  }
  if (Passo >= std::int32_t(DiagrammiPressione.size())) return;
  const LPointR& d = DiagrammiPressione[std::size_t(Passo)][2];
  // The declared number of points is capped by those really stored: 40 declared and 35 stored give
  // 35. The loop starts at 1 and leaves out the first point, so 34 rows result.
  const std::int32_t n = std::min(p->NumeroPuntiDiagramma, d.Count());
  for (std::int32_t i = 1; i < n; ++i) Pressioni.Add(d[i]);
}

void TfrmGrigliaValori::SetPasso(int passo, int perElemento) {
  // Stored before the step is shown, because Sollecitazione reads it while the grid refreshes.
  PerElemento = perElemento;
  MostraPasso(passo);
}

std::string TfrmGrigliaValori::TestoContatore() const {
  const PASSO_ANALISI* p = GetPasso(Passo);
  // For Passo 2 of 8 phases the text begins "Fase 3 / 8 * " and ends with the type code of the
  // step, if there is one.
  return std::string(PassiPerFasi() ? "Fase " : "Comb ") + std::to_string(Passo + 1) + " / " +
         std::to_string(NumeroPassi()) + " * " + (p ? p->GetTipoSigla() : std::string());
}

void TfrmGrigliaValori::Aggiorna() {
  const int g = Griglia();
  // Translates the grid number into the order of Titoli: displacements are third there, stresses
  // second, and both pressure grids share the first.
  const std::string& titolo = g == kDeformata ? Titoli[2] : g == kSollecitazioni ? Titoli[1] : Titoli[0];
  setWindowTitle(QString::fromStdString(titolo + std::to_string(Passo + 1)));
  CostruisciPressioni();
  ZUGrid* grid = griglie[std::size_t(g)];
  // The current row is saved before the count changes, so that stepping keeps the user's place in
  // the grid.
  const int riga = grid->CurrentDataRow();
  grid->SetDataRowCount(Righe());
  // Row 30 moves to 21 when the new step has 21 rows; an empty grid gives 1, as the inner maximum
  // keeps the limit from falling to 0.
  grid->SetCurrentDataRow(std::min(riga, std::max(Righe(), 1)));
  grid->RefreshData();
  const PASSO_ANALISI* p = GetPasso(Passo);
  // The lowering of the downhill ground is shown just for NTC2018 with the reduction switched on;
  // otherwise the label is emptied, which also clears the value of an earlier step.
  const bool dh = Lavoro.normativa == NORMATIVA_NTC2018 && OpzioniAnalisi.riduzioneValle != 0;
  ImpostaTesto(Label1, dh && p ? "DH = " + Numero(p->AbbassamentoValle(), LUNG1, 2) + " " + UnitLabel(LUNG1) : "");
}

void TfrmGrigliaValori::Deformata(int c, int r, QVariant& v) const {
  if (c == 1) {
    v = r;
    return;
  }
  if (c == 2) {
    // Node depths are one list common to the steps, stored in hundredths of the unit shown: 250
    // becomes 2.5. The scaled copy y is needed because Cella takes a pointer, and null marks a
    // missing node.
    const double* q = Elemento(RisultatiAnalisi.QuoteNodi, r - 1);
    const double y = q ? *q * 0.01 : 0;
    v = Cella(q ? &y : nullptr, LUNG1, 2);
    return;
  }
  const SPOSTAMENTI_NODO* s = GetRecord(RisSpostamenti, Passo, r - 1);
  // A missing record gives a null pointer, tested before the column so that no field of it is
  // touched.
  const double* campo = !s ? nullptr : c == 3 ? &s->U : c == 4 ? &s->V : &s->Rotazione;
  v = Cella(campo, c == 5 ? UDIM : LUNG2, 5);
}

void TfrmGrigliaValori::Pressione(int c, int r, QVariant& v) const {
  if (c == 1) {
    v = r;
    return;
  }
  // Guards the list access below, since the grid may ask for a row outside the points built for
  // this step.
  if (r < 1 || r > Pressioni.Count()) return;
  const cPoint2D& pt = Pressioni[r - 1];
  if (c == 2) {
    v = Cella(&pt.y, LUNG1, 2);
  } else if (c == 3) {
    v = Cella(&pt.x, PRESS2, 2);
  } else {
    // The remaining columns are not stored with the point but looked up at its depth. Column 4
    // reads valori[0] and column 7 valori[3], so the array order must follow the headings.
    const PRESSIONI_QUOTA q = GetPressioniAQuota(Passo, pt.y);
    const double valori[4] = {q.Pam, q.Ppm, q.Pav, q.Ppv};
    v = Cella(&valori[c - 4], PRESS2, 2);
  }
}

void TfrmGrigliaValori::Sollecitazione(int c, int r, QVariant& v) const {
  if (c == 1) {
    v = r;
    return;
  }
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, Passo, r - 1);
  // Handles the depth column and a missing record together: without a record every column after
  // the number gets the null pointer, and the code below can rely on s.
  if (!s || c == 2) {
    v = Cella(s ? &s->Y : nullptr, LUNG1, 2);
    return;
  }
  // Per element, the wall below the stem takes the width one element carries;
  // the stem wall stays per metre.
  const double f = PerElemento && r - 1 >= PrimoNodoSottoMuro(Passo) ? Tipologia.GetInterasseEffettivo() : 1.0;
  // With elements 0.8 apart a moment of 50 per metre shows as 40. If the first node below the stem
  // is 5, rows 1 to 5 keep factor 1 and row 6, which is node 5, is the first one scaled.
  const double valore = f * (c == 3 ? s->M : c == 4 ? s->T : s->N);
  v = Cella(&valore, c == 3 ? MOMENTO : FORZA1, 2);
}

void TfrmGrigliaValori::Molla(int c, int r, QVariant& v) const {
  if (c == 1) {
    v = r;
    return;
  }
  // The row is the record index plus one, and all springs of the step are listed here, also those
  // that CostruisciPressioni leaves out above the reference depth.
  const MOLLA_PASSO* m = GetRecord(RisPressioni, Passo, r - 1);
  if (!m) {
    v = Cella(kNonApplicabile);
    return;
  }
  // Only the depth is rescaled, 350 to 3.5; the two reactions go to Cella as stored.
  const double y = m->Quota * 0.01;
  v = c == 2 ? Cella(&y, LUNG1, 2) : Cella(c == 3 ? &m->ReazioneMonte : &m->ReazioneValle, PRESS1, 4);
}
