/*
 * Shows the finite elements of one stored analysis step: wall elements on one page, soil springs
 * on the other. muro_ and molle_ map grid rows to element indexes; the cell handlers look the
 * element up in the current step passo_ and take its geometry from that step's nodes. The arrows
 * move passo_, after which the spring list is rebuilt and both grids are redrawn. Selecting a row
 * also highlights its element in the graphics window while that shows the mesh, and closing the
 * window removes the highlight.
 */
#include "dialogs/lists/U_frmelencoelementi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "app/U_frmgrafica.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "foundation/Zu_utility.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"

TSingleWindow<TfrmElencoElementi> frmElencoElementi;

namespace {

constexpr TColor kFuoriTerra = clSilver;
constexpr TColor kInterrati = RGB(222, 80, 12);

QFrame* Campione(QWidget* parent, const char* nome, TColor colore, const QString& hint) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(nome));
  f->setFixedSize(24, 16);
  f->setFrameStyle(QFrame::Box);
  // A TColor keeps red in its low byte, then green, then blue: RGB(222, 80, 12) comes out as
  // "rgb(222, 80, 12)".
  f->setStyleSheet(QString("background: rgb(%1, %2, %3);").arg(colore & 0xFF).arg((colore >> 8) & 0xFF).arg((colore >> 16) & 0xFF));
  f->setToolTip(hint);
  return f;
}

ColonnaGriglia ColonnaElementi(Texts t, TipoUnita u, int larghezza, Texts hint = {}) {
  return {.intestazione = std::move(t), .unita = u, .modificabile = false, .hint = std::move(hint),
          .larghezza = larghezza};
}

}  // namespace

TfrmElencoElementi::TfrmElencoElementi(QWidget* owner)
    : TZUForm(owner, {.name = "frmElencoElementi",
                      .caption = {"Elenco Elementi", "List elements"},
                      .kind = kDataWindow,
                      .pages = {{"TabSheet1", {"Elementi paratia", "Wall elements"}},
                                {"TabSheet2", {"Molle terreno", "Soil springs"}}},
                      .size = QSize(635, 536),
                      .flags = Qt::WindowStaysOnTopHint}) {
  Build({
      {.name = "ZUGrid1", .kind = kGridRow, .page = "TabSheet1"},
      {.name = "ZUGrid2", .kind = kGridRow, .page = "TabSheet2"},
      {.name = "Panel1", .kind = kCustomRow,
       .make = [this](QWidget* parent) {
         auto* p = new QFrame(parent);
         p->setObjectName("Panel1");
         p->setFixedHeight(28);
         auto* riga = new QHBoxLayout(p);
         riga->setContentsMargins(4, 0, 4, 0);
         auto* testo = new QLabel(p);
         testo->setObjectName("Passo");
         riga->addWidget(testo, 1);
         riga->addWidget(Campione(p, "Shape1", kFuoriTerra, "Elementi fuori terra"));
         riga->addWidget(Campione(p, "Shape2", kInterrati, "Elementi interrati"));
         // `avanti` is captured by an initialiser because it is a structured binding, which a
         // lambda could not capture by name before C++20.
         for (auto [nome, scritta, avanti] : {std::tuple{"Button1", "<<", false}, {"Button2", ">>", true}}) {
           auto* b = new QPushButton(scritta, p);
           b->setObjectName(nome);
           b->setFixedWidth(40);
           connect(b, &QPushButton::clicked, this, [this, avanti = avanti] { Sposta(avanti); });
           riga->addWidget(b);
         }
         return p;
       }},
  });
  grid1_ = Grid("ZUGrid1");
  grid2_ = Grid("ZUGrid2");
  panel_ = findChild<QLabel*>("Passo");
  // The step bar goes under the tabs, which the form puts after its body.
  auto* barra = findChild<QWidget*>("Panel1");
  // The bar is taken out of whichever grid layout holds it and appended to the window's own
  // layout. removeWidget does not delete it, and the cast requires the form's top layout to be a
  // QVBoxLayout.
  for (QGridLayout* g : findChildren<QGridLayout*>()) g->removeWidget(barra);
  static_cast<QVBoxLayout*>(layout())->addWidget(barra);
  for (ZUGrid* g : {grid1_, grid2_}) g->SetFont("Arial", 9, 9, clBlack, clBlack);
  const ColonnaGriglia numero{.intestazione = {"N°", "N°"}, .tipoDato = TINT, .decimali = 0,
                              .allineamento = taCenter, .modificabile = false, .larghezza = 40};
  DefinisciColonne(grid1_, *this,
                   {numero, ColonnaElementi({"Y ", "Y "}, LUNG1, 60),
                    ColonnaElementi({"L ", "L "}, LUNG2, 60, {"Lunghezza elemento", "Length element"}),
                    ColonnaElementi({"A ", "A "}, AREA, 85, {"Area a metro", "Area per meter"}),
                    ColonnaElementi({"In ", "In "}, INERZIA, 85, {"Inerzia paratia a metro", "Inertia per mater"}),
                    ColonnaElementi({"E ", "E "}, PRESS1, 85, {"Modulo elastico", "Module elastic"}),
                    ColonnaElementi({"w ", "w "}, FORZA1, 85, {"Peso elemento", "Weight element"})});
  DefinisciColonne(grid2_, *this,
                   {numero, ColonnaElementi({"Y ", "Y "}, LUNG1, 85), ColonnaElementi({"A ", "A "}, AREA, 85),
                    ColonnaElementi({"km [kg/cmq/cm]", "km [kg/cmq/cm]"}, UDIM, 100),
                    ColonnaElementi({"kv [kg/cmq/cm]", "kv [kg/cmq/cm]"}, UDIM, 100)});
  grid1_->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { ZUGrid1CellLoaded(c, r, v); };
  grid2_->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { ZUGrid2CellLoaded(c, r, v); };
  // Each grid passes its own list, because a row number means an element only through the list
  // that filled that grid.
  grid1_->OnRowChanged = [this](QObject*, int, int nuova) { ZUGrid1RowChanged(muro_, nuova); };
  grid2_->OnRowChanged = [this](QObject*, int, int nuova) { ZUGrid1RowChanged(molle_, nuova); };
  // The wall rows are collected once, from the first step, and used for every step. Types 0 and 1
  // are the wall, above ground and buried. A later step that lacks one of these indexes leaves the
  // row's cells unset.
  if (!ModelloPassi.empty())
    for (int e = 0; e < ModelloPassi[0].Count(); ++e)
      if (ModelloPassi[0][e].tipo == 0 || ModelloPassi[0][e].tipo == 1) muro_.push_back(e);
  grid1_->SetDataRowCount(int(muro_.size()));
  MostraPasso();
}

// A step can be shown only if it has both elements and nodes, so the shorter list decides: 5
// models with 4 node sets give 4 steps.
int TfrmElencoElementi::NumeroPassi() { return int(std::min(ModelloPassi.size(), NodiPassi.size())); }

// Null covers both a step that is no longer stored and an index beyond that step's elements. A
// non-null result also proves passo_ valid for NodiPassi, which the cell handlers rely on.
const ELEMENTO* TfrmElencoElementi::Elemento(int indice) const {
  if (passo_ < 0 || passo_ >= NumeroPassi()) return nullptr;
  const Lista<ELEMENTO>& m = ModelloPassi[std::size_t(passo_)];
  return indice >= 0 && indice < m.Count() ? &m[indice] : nullptr;
}

// Writes the step line and rebuilds the spring rows. It sets the row count but does not redraw the
// cells, so Sposta and Aggiorna refresh the grids after it.
void TfrmElencoElementi::MostraPasso() {
  const int n = NumeroPassi();
  QString testo;
  if (passo_ >= 0 && passo_ < n) {
    const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
    // PassiAnalisi may be shorter than the stored models; the step is then shown without its short
    // name. In a phase analysis, passo_ 1 of 7 steps reads "Fase 2 / 7 * " followed by that name.
    const std::string sigla =
        std::size_t(passo_) < PassiAnalisi.size() ? PassiAnalisi[std::size_t(passo_)].GetTipoSigla() : "";
    testo = QString::fromStdString((fasi ? "Fase " : "Comb ") + std::to_string(passo_ + 1) + " / " +
                                   std::to_string(n) + " * " + sigla);
  }
  panel_->setText(testo);
  molle_.clear();
  if (passo_ >= 0 && passo_ < n) {
    const Lista<ELEMENTO>& m = ModelloPassi[std::size_t(passo_)];
    // Springs are chosen anew for each step, because one with zero area is left out and the area
    // belongs to the step's own element.
    for (int e = 0; e < m.Count(); ++e)
      if ((m[e].tipo == 4 || m[e].tipo == 6) && m[e].A != 0) molle_.push_back(e);
  }
  grid2_->SetDataRowCount(int(molle_.size()));
}

// Works on a copy of the index, so passo_ keeps its value when there is no step to go to.
void TfrmElencoElementi::Sposta(bool avanti) {
  // With no stored step both give -1: nothing to show.
  std::int32_t p = passo_;
  if ((avanti ? NextIndex(p, NumeroPassi()) : PrevIndex(p, NumeroPassi())) < 0) return;
  passo_ = p;
  MostraPasso();
  // The spring list may have changed length, so its selection returns to the first row. The wall
  // rows are the same in every step and their selection is left alone.
  grid2_->SetCurrentDataRow(1);
  grid1_->RefreshData();
  grid2_->RefreshData();
}

void TfrmElencoElementi::Button1Click() { Sposta(false); }
void TfrmElencoElementi::Button2Click() { Sposta(true); }

// To be called when the stored results change: a step past the new end falls back to the first
// one, so passo_ 6 with 4 steps becomes 0.
void TfrmElencoElementi::Aggiorna() {
  if (passo_ >= NumeroPassi()) passo_ = 0;
  MostraPasso();
  grid1_->RefreshData();
  grid2_->RefreshData();
}

namespace {

// Level (m) and length (cm) of an element from its nodes (cm).
struct Geometria {
  double quota = 0;
  double lunghezza = 0;
};

// An element with nodoJ equal to -1 has a single node: it takes that node's level and length 0.
// Otherwise the level is that of the midpoint: nodes at y -100 and -150 on the same vertical give
// -1.25 m and 50 cm. A node index outside the list gives no geometry, and the cells that need it
// stay unset.
std::optional<Geometria> GeometriaElemento(const ELEMENTO& e, const LPointR& nodi) {
  const auto esiste = [&nodi](int i) { return i >= 0 && i < nodi.Count(); };
  if (!esiste(e.nodoI)) return std::nullopt;
  const cPoint2D a = nodi[e.nodoI];
  if (e.nodoJ == -1) return Geometria{a.y * 0.01, 0};
  if (!esiste(e.nodoJ)) return std::nullopt;
  const cPoint2D b = nodi[e.nodoJ];
  return Geometria{(a.y + b.y) / 2 * 0.01, std::hypot(b.x - a.x, b.y - a.y)};
}

}  // namespace

void TfrmElencoElementi::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || std::size_t(row) > muro_.size()) return;
  const ELEMENTO* e = Elemento(muro_[std::size_t(row - 1)]);
  if (!e) return;
  const std::optional<Geometria> g = GeometriaElemento(*e, NodiPassi[std::size_t(passo_)]);
  switch (col) {
    case kNumeroMuro: {
      static const TColor colori[2] = {kFuoriTerra, kInterrati};
      // The number cell is set through the grid so that it can carry a colour, indexed by type: 0
      // silver, 1 the buried colour. The type is read from the current step, so any other value is
      // passed without a colour instead of indexing past the array.
      grid1_->SetDataCol(kNumeroMuro, row, value, e->tipo == 0 || e->tipo == 1 ? &colori[e->tipo] : nullptr);
      break;
    }
    case kQuotaMuro: if (g) value = g->quota; break;
    case kLunghezza: if (g) value = g->lunghezza; break;
    case kArea: value = e->A; break;
    case kInerzia: value = e->In; break;
    case kModulo: value = e->E; break;
    // Volume times gamma, with 1e-6 scaling the centimetre-based volume: length 50, gamma 2500 and
    // A 8000 give 1000.
    case kPeso: if (g) value = g->lunghezza * e->gamma * 1e-6 * e->A; break;
    default: break;
  }
}

void TfrmElencoElementi::ZUGrid2CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || std::size_t(row) > molle_.size()) return;
  const ELEMENTO* e = Elemento(molle_[std::size_t(row - 1)]);
  if (!e) return;
  switch (col) {
    case kNumeroMolla: value = row; break;
    case kQuotaMolla:
      // Without geometry only the level is left out; the remaining columns come straight from the
      // element.
      if (const auto g = GeometriaElemento(*e, NodiPassi[std::size_t(passo_)])) value = g->quota;
      break;
    case kAreaMolla: value = e->A; break;
    case kKm: value = e->E; break;
    case kKv: value = e->kv; break;
    default: break;
  }
}

// Serves both grids in spite of its name. Row 3 highlights the element in righe[2]; a row outside
// the list gives -1, which clears the highlight. In any view other than the mesh nothing is
// touched.
void TfrmElencoElementi::ZUGrid1RowChanged(const std::vector<int>& righe, int nuova) {
  TfrmGrafica* g = frmGrafica;
  if (!g || g->vista.Vista != VISTA_MESH) return;
  g->elementoEvidenziato = nuova >= 1 && std::size_t(nuova) <= righe.size() ? righe[std::size_t(nuova - 1)] : -1;
  g->Ridisegna();
}

void TfrmElencoElementi::FormClose() {
  // With the list empty, a late row change or cell request from the wall grid finds no element and
  // cannot set the highlight again.
  muro_.clear();
  // Clears the highlight whatever view is showing, since the view may have changed after the row
  // was selected. It redraws only if something was highlighted.
  if (TfrmGrafica* g = frmGrafica; g && g->elementoEvidenziato >= 0) {
    g->elementoEvidenziato = -1;
    g->Ridisegna();
  }
}
