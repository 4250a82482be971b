/*
 * Edits one reinforcement bar of the stem on a working copy, with a grid of vertices and segment
 * lengths beside a live preview. Carica fills copia_ and originale_ from the model; a cell edit
 * asks the bar for the constraint of the moved vertex, limits the new position, spreads the move
 * over the vertices and takes it back if the bar leaves the wall. Nothing reaches FerriMuro until
 * Applica, which merges the fields that differ between the two copies. Segui reloads after changes
 * made elsewhere, but not over unapplied edits. The preview reads the same working copy, the view
 * box and the marker.
 */
#include "app/VerticiFerro.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/Comandi.h"
#include "controls/ColonneGriglia.h"
#include "controls/Radiog.h"
#include "controls/Zu_commit.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_segueunita.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/VistaGrafica.h"
#include "foundation/U_poligono.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/SezioneCostruibile.h"
#include "platform/DataChange.h"
#include "platform/qt/QtDataChange.h"

TSingleWindow<TfrmVerticiFerro> frmVerticiFerro;

namespace {

// The shape of a new bar; a new bar that is locked has no vertex choice.
constexpr std::int32_t kSagomaNuova = 7;
constexpr TColor kGiallo = RGB(255, 255, 190);
// The preview's window is the bar's box widened by this factor.
constexpr double kAllargamento = 1.2;
// A length below this is no length.
constexpr double kLunghezzaNulla = 1e-9;

FormSpec Spec() {
  return {.name = "frmVerticiFerro",
          .caption = {"Modifica Ferro", "Edit steel"},
          .kind = kDataWindow,
          .help = kHelpVerticiFerro,
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// Clamped because the count is used to index the fixed vertex array: a negative count reads as no
// vertices, one too large stops at kMaxVertici. Loops and bounds checks here go through this
// function rather than through nVertici.
int NumeroVertici(const FERRO_MURO& f) { return std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici); }

// The length of segment i (vertex i to i + 1), 0 past the last vertex.
double Lato(const FERRO_MURO& f, int i) {
  // With four vertices the segments are 0, 1 and 2; index 3, the last grid row, gives 0.
  if (i < 0 || i + 1 >= NumeroVertici(f)) return 0;
  return (f.vertici[std::size_t(i + 1)] - f.vertici[std::size_t(i)]).Length();
}

// The stem with its plinth, centimetres: no vertex may leave it.
cPoligono ContornoMuro() {
  cPoligono p = Muro.GetPoligono(MURO_CON_FONDAZIONE);
  p *= 100.0;
  return p;
}

// Cuts toward zero, so 2.7 becomes 2 and -2.7 becomes -2; drawing coordinates are whole units.
std::int32_t T(double v) { return std::int32_t(std::trunc(v)); }

}  // namespace

// The preview: the working copy drawn in its own frame, the marker of the
// row being edited over it.
class TAnteprimaFerro : public TZUDisegno {
 public:
  explicit TAnteprimaFerro(TfrmVerticiFerro& f) : TZUDisegno(nullptr), f_(f) {
    setObjectName(QStringLiteral("PanelFerro"));
    setMouseTracking(true);
    setMinimumSize(260, 260);
  }

 protected:
  void Mappa(TMapping& m, QSize size) const override;
  void Disegna(ZU_Dxf& dc) override { f_.Disegna(dc); }
  void DisegnaOverlay(TCanvas& canvas) override { f_.DisegnaMarcatore(canvas); }
  void mouseMoveEvent(QMouseEvent* e) override { f_.PanelFerroMouseMove(DaDispositivo(e->position().toPoint())); }

 private:
  TfrmVerticiFerro& f_;
};

// The bar's box centred in the area, its placement offset taken off.
void TAnteprimaFerro::Mappa(TMapping& m, QSize size) const {
  // Works in two passes: the scale is set with the origin at the corner, the visible area is
  // measured in logical units, and then the viewport origin is moved so that the bar's box falls
  // in the middle. The pan is added last, in logical units.
  const TfrmVerticiFerro::VISTA_FERRO& v = f_.vista;
  const int w = std::max(size.width(), 1);
  const int h = std::max(size.height(), 1);
  m.SetMapMode(MM_ISOTROPIC);
  m.SetWindowOrg(0, 0);
  m.SetViewportOrg(0, 0);
  // A straight bar has no width (or height): the window keeps a few units.
  m.SetWindowExt(std::max(T(kAllargamento * v.estensioneX), kEstensioneMinima),
                 std::max(T(kAllargamento * v.estensioneY), kEstensioneMinima));
  // The negative height makes logical y grow upward, as the bar's coordinates do.
  m.SetViewportExt(w, -h);
  const TPoint a = m.DPtoLP({0, h});
  const TPoint b = m.DPtoLP({w, 0});
  // The isotropic scale can leave one direction with more room than asked. A 200 by 100 box asks
  // for a 240 by 120 window; in a square panel 240 by 240 units are visible, so the margins are 20
  // at the sides and 70 above and below.
  const std::int32_t mx = (b.x - a.x - v.estensioneX) / 2;
  const std::int32_t my = (b.y - a.y - v.estensioneY) / 2;
  const cPoint2D& o = f_.copia_.origine;
  // The point where logical zero must land for the box's lower left corner to sit mx from the left
  // and my from the bottom. With the origin at the top corner the visible y values are negative,
  // hence the minus signs. The placement offset is subtracted because the drawing adds it to the
  // vertices.
  const TPoint origine{T(mx - o.x - v.xMin) + v.panX, T(-v.estensioneY - my - v.yMin - o.y) + v.panY};
  const TPoint d = m.LPtoDP(origine);
  m.SetViewportOrg(d.x, d.y);
}

TfrmVerticiFerro::TfrmVerticiFerro(QWidget* owner, int indice) : TZUForm(owner, Spec()) {
  // Runs before Build so that the edits bound to copia_ find the bar's values. Later loads assign
  // into the same object, which keeps those bound pointers valid.
  Carica(indice);
  Build({
      {.name = "ZUGrid1", .kind = kGridRow},
      {.name = "RadioG1", .kind = kRadioRow, .label = {" Vertice in spostamento ", "Vertex movement "},
       .items = {{"Vertice 1", "Vertice 2"}, {"V1", "V2"}}, .columns = 2},
      {.name = "RadioG2", .kind = kRadioRow, .label = {" Attiva modifica ... ", "Type change... "}, .var = &modo,
       .items = {{"Coordinate vertici", "Lunghezza tratti"}, {"Vertex", "Length traits"}}, .columns = 2},
      {.name = "ZUEdit1", .label = {"Diametro", "Diameter"}, .var = &copia_.diametro, .unit = LUNG3, .decimals = 0,
       .min = 6, .max = 100, .handler = [this] { anteprima_->Ridisegna(); }},
      {.name = "UpDown9", .kind = kCustomRow, .make = [this](QWidget* parent) {
         auto* su = new QWidget(parent);
         auto* box = new QHBoxLayout(su);
         box->setContentsMargins(0, 0, 0, 0);
         for (const bool alto : {true, false}) {
           auto* b = new QToolButton(su);
           b->setObjectName(alto ? QStringLiteral("UpDown9Su") : QStringLiteral("UpDown9Giu"));
           b->setArrowType(alto ? Qt::UpArrow : Qt::DownArrow);
           connect(b, &QToolButton::clicked, this, Gated([this, alto] { UpDown9ChangingEx(alto); }));
           box->addWidget(b);
         }
         box->addStretch(1);
         return su;
       }},
      {.name = "ZUEdit2", .label = {"Numero tondini", "Nr. rods"}, .var = &copia_.nTondini, .unit = UDIM,
       .min = 1, .max = 100, .handler = [this] { anteprima_->Ridisegna(); }},
      {.name = "Panel1", .kind = kLabelRow, .label = {"Lf = "}},
      {.name = "Button2", .kind = kButtonRow, .label = {"Applica", "Apply"}, .handler = [this] { Button2Click(); }},
      {.name = "Pannello", .kind = kCustomRow, .column = 1, .make = [this](QWidget* parent) {
         auto* p = new QWidget(parent);
         auto* box = new QVBoxLayout(p);
         box->setContentsMargins(0, 0, 0, 0);
         box->setSpacing(0);
         // Created while Build runs, so whatever uses anteprima_ directly in this constructor has
         // to stay after Build. It has no parent here; adding it to the layout gives it one, which
         // then owns it.
         anteprima_ = new TAnteprimaFerro(*this);
         lettura_ = new QLabel(QStringLiteral("X = --  -  Y = --"), p);
         lettura_->setObjectName(QStringLiteral("Panel2"));
         lettura_->setStyleSheet(QStringLiteral("color: maroon"));
         box->addWidget(anteprima_, 1);
         box->addWidget(lettura_);
         return p;
       }},
  });
  AltezzaPropria(Control("UpDown9"));
  // Lets a write from elsewhere have this editor's unapplied changes applied first; false means
  // that they were refused and are still pending.
  IscriviInSospeso(this, [this] { return ApplicaInSospeso(); });
  OnDataChangeApplied(this, [this](int) { Segui(); });
  // The choice of the moved vertex starts on "Vertice 2", disabled.
  TRadioG* g1 = Radio("RadioG1");
  g1->SetItemIndex(1);
  g1->OnClick = [this](QObject*) { RadioG1Click(); };
  Radio("RadioG2")->OnClick = [this](QObject*) { RadioG2Click(); };

  ZUGrid* g = Grid("ZUGrid1");
  auto lunghezza = [](const char* intestazione) {
    return ColonnaGriglia{.intestazione = {intestazione, intestazione}, .unita = LUNG2, .min = -10000, .max = 100000};
  };
  // COL_NUMERO, COL_X, COL_Y, COL_L.
  DefinisciColonne(g, *this,
                   {{.intestazione = {"N°", "N°"}, .tipoDato = TINT, .allineamento = taCenter, .modificabile = false},
                    lunghezza("X "), lunghezza("Y "), lunghezza("L ")});
  g->SetHeaderFont(cCarFont("Arial", 8, clBlack, fsBold), -1);
  g->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
  // The grid holds no values of its own here: cells are read from copia_ when loaded, so after a
  // change of the copy a refresh is enough. Grid rows count from 1, vertices from 0.
  g->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) {
    const int r = row - 1;
    if (r < 0 || r >= NumeroVertici(copia_)) return;
    const cPoint2D& p = copia_.vertici[std::size_t(r)];
    switch (col) {
      case COL_NUMERO: value = row; break;
      case COL_X: value = p.x; break;
      case COL_Y: value = p.y; break;
      case COL_L: value = Lato(copia_, r); break;
      default: break;
    }
  };
  // Text that does not parse as a number never reaches the edit, and the copy stays as it was.
  g->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& testo) {
    if (const std::optional<double> v = ParseNumber(testo)) ZUGrid1EndCellEdit(col, row, *v);
  };
  g->OnRowChanged = [this](QObject*, int, int nuova) { ZUGrid1RowChanged(nuova); };
  g->SetDataRowCount(NumeroVertici(copia_));

  const auto voce = [this](const char* nome, const char* testo, void (TfrmVerticiFerro::*comando)()) {
    auto* a = new QAction(QString::fromUtf8(testo), anteprima_);
    a->setObjectName(QString::fromLatin1(nome));
    connect(a, &QAction::triggered, this, [this, comando] { (this->*comando)(); });
    anteprima_->addAction(a);
  };
  voce("Zoom1", "Zoom +", &TfrmVerticiFerro::Zoom1Click);
  voce("Zoom2", "Zoom -", &TfrmVerticiFerro::Zoom2Click);
  voce("Up1", "Up", &TfrmVerticiFerro::Up1Click);
  voce("Down1", "Down", &TfrmVerticiFerro::Down1Click);
  voce("Left1", "Left", &TfrmVerticiFerro::Left1Click);
  voce("Right1", "Right", &TfrmVerticiFerro::Right1Click);
  voce("Ripristina1", "Ripristina", &TfrmVerticiFerro::Ripristina1Click);
  // Qt builds the context menu from the actions added to the widget, in the order they were added
  // above.
  anteprima_->setContextMenuPolicy(Qt::ActionsContextMenu);

  ColoraColonne();
  AggiornaLunghezza();
  // The "Lf" caption is plain text with the unit written into it, so it has to be composed again
  // when the units change.
  SegueUnita(this, [this] { AggiornaLunghezza(); });
  medio_ = 0;
  CalcolaEstensione();
  resize(720, 480);
}

TfrmVerticiFerro::~TfrmVerticiFerro() = default;

// ---- the bar -------------------------------------------------------------------------------

void TfrmVerticiFerro::Carica(int indice) {
  // Afterwards copia_ and originale_ are equal, so nothing counts as unapplied. Without a bar both
  // are an empty one with no vertices, which the grid and the preview show as blank. The moved
  // vertex and the marker are forgotten because their indices belonged to the previous bar.
  ferro_.Tieni(indice);
  const int k = ferro_.Indice();
  copia_ = k >= 0 ? FerriMuro[std::size_t(k)] : FERRO_MURO();
  if (k < 0) copia_.nVertici = 0;
  originale_ = copia_;
  mosso_ = ancora_ = -1;
  marcatore = {};
}

void TfrmVerticiFerro::SetSagoma(int indice) {
  // A value refused keeps the editor on its bar, to mend it.
  if (!CommitAll() || !ApplicaInSospeso()) return;
  // Overwrites the working copy, so it must follow the commit and the apply above; before them the
  // pending edits would be lost.
  Carica(indice);
  // The new bar's box: the old one may show nothing of it.
  vista.panX = vista.panY = 0;
  Mostra();
}

void TfrmVerticiFerro::Mostra() {
  for (const char* e : {"ZUEdit1", "ZUEdit2"}) Edit(e)->Riprendi();
  ColoraColonne();
  CalcolaEstensione();
  Grid("ZUGrid1")->SetDataRowCount(NumeroVertici(copia_));
  AggiornaGriglia();
  AggiornaLunghezza();
  RidisegnaGrafica();
}

FERRO_MURO* TfrmVerticiFerro::Originale() {
  const int k = ferro_.Indice();
  return k >= 0 ? &FerriMuro[std::size_t(k)] : nullptr;
}

void TfrmVerticiFerro::Segui() {
  // What the copy holds unapplied is the user's: another window's write
  // passed it first (ApplicaSospesi), so it stands on the bar as it is.
  if (DaApplicare()) return;
  const FERRO_MURO* f = Originale();
  if (!f) {
    close();
    return;
  }
  // Compares the model with what was last loaded, so a data change that did not touch this bar
  // leaves the selection, zoom and marker alone.
  if (*f == originale_) return;
  const int k = ferro_.Indice();
  const int righe = NumeroVertici(copia_);
  Carica(k);
  // With the same number of vertices the user's pan is kept across the reload; a different number
  // starts again from the centred view.
  if (righe != NumeroVertici(copia_)) vista.panX = vista.panY = 0;
  Mostra();
}

void TfrmVerticiFerro::Button2Click() { Applica(); }

bool TfrmVerticiFerro::DaApplicare() const {
  // Exact on purpose: any change the user made counts.
  return copia_.diametro != originale_.diametro || copia_.vertici != originale_.vertici ||
         copia_.nVertici != originale_.nVertici || copia_.nTondini != originale_.nTondini;
}

// Only a refusal holds the caller back. Esito::Perso lets it go on, since a bar that is gone would
// otherwise keep the window from closing.
bool TfrmVerticiFerro::ApplicaInSospeso() { return !DaApplicare() || Applica() != Esito::Rifiutato; }

bool TfrmVerticiFerro::CloseQuery() { return ApplicaInSospeso(); }

// What the user changed of the bar in the editor goes back into it, through
// the stem's rule; the rest (its place, its schedule box, what another window
// wrote of it) stays the model's.
TfrmVerticiFerro::Esito TfrmVerticiFerro::Applica() {
  // Starts from the bar as the model has it now, not as it was loaded. If another window changed
  // the diameter while the user here moved a vertex, the new diameter and the moved vertex both
  // end up in the bar.
  const FERRO_MURO* f = Originale();
  const int k = ferro_.Indice();
  FERRO_MURO nuovo = f ? *f : copia_;
  // Exact on purpose: any change the user made counts.
  if (copia_.diametro != originale_.diametro) nuovo.diametro = copia_.diametro;
  if (copia_.nTondini != originale_.nTondini) nuovo.nTondini = copia_.nTondini;
  // The vertices and their count travel together: the array says nothing without the number of
  // entries in use.
  if (copia_.vertici != originale_.vertici || copia_.nVertici != originale_.nVertici) {
    nuovo.vertici = copia_.vertici;
    nuovo.nVertici = copia_.nVertici;
  }
  // Indexing FerriMuro with k further down relies on this call giving an impediment when the bar
  // is gone and k is negative.
  if (const std::optional<Impedimento> i = ScriviFerroMuro(k, nuovo)) {
    MsgOk(i->Testo(), "");
    if (f) return Esito::Rifiutato;
    // Nothing can take the copy of a bar gone: told once, then left.
    originale_ = copia_;
    return Esito::Perso;
  }
  // Tells whether the stored bar differs from the copy, through the stem's rule or fields written
  // elsewhere; then the whole editor is shown again. It has to be worked out before the next line
  // makes the two equal.
  const bool altro = !(FerriMuro[std::size_t(k)] == copia_);
  copia_ = originale_ = FerriMuro[std::size_t(k)];
  if (altro) Mostra();
  // Sent after both copies were taken from the model: a Segui run in answer finds no unapplied
  // change and no difference, and does not reload.
  SendDataChangeToMain(MSG_GRAPH | MSG_DATACNG, 0);
  anteprima_->Ridisegna();
  return Esito::Scritto;
}

// ---- grid, columns, captions --------------------------------------------------------------

void TfrmVerticiFerro::ColoraColonne() {
  ZUGrid* g = Grid("ZUGrid1");
  // A locked bar's cells are read-only, and so are the inactive columns.
  const bool xy = !Bloccato() && modo == MODO_COORDINATE;
  const bool l = !Bloccato() && modo == MODO_LUNGHEZZE;
  for (auto [c, attiva] : {std::pair{COL_X, xy}, std::pair{COL_Y, xy}, std::pair{COL_L, l}}) {
    g->SetColor(c, attiva ? clWhite : kGiallo, clBlack);
    g->SetColEnabled(c, attiva);
  }
  // Off until a row calls for it: in length mode AbilitaVertice turns it on for row 3.
  Radio("RadioG1")->setEnabled(false);
  g->RefreshData();
}

void TfrmVerticiFerro::AggiornaGriglia() { Grid("ZUGrid1")->RefreshData(); }

void TfrmVerticiFerro::AggiornaLunghezza() {
  Control<QLabel>("Panel1")->setText(
      QString::fromStdString("Lf = " + FormatInUnit(copia_.GetLunghezza(), LUNG2, 0) + " " + UnitLabel(LUNG2)));
}

void TfrmVerticiFerro::CalcolaEstensione() {
  const int n = NumeroVertici(copia_);
  if (n == 0) {
    vista.xMin = vista.xMax = vista.yMin = vista.yMax = 0;
  } else {
    const cPoligono p(copia_.vertici.data(), n);
    vista.xMax = T(p.MaxCorner().x);
    vista.xMin = T(p.MinCorner().x);
    vista.yMax = T(p.MaxCorner().y);
    vista.yMin = T(p.MinCorner().y);
  }
  // The zoom commands scale these two extents directly, so working them out again also drops the
  // zoom. The pan is left to the callers.
  vista.estensioneX = vista.xMax - vista.xMin;
  vista.estensioneY = vista.yMax - vista.yMin;
  anteprima_->Ridisegna();
}

// ---- the vertex moved ---------------------------------------------------------------------------

void TfrmVerticiFerro::GeneraVertici(int q) {
  // Fills vincolo_ for vertex q: the axis, the box, the direction and the weights that
  // PosizioneLunghezza and Sposta read. It must be called again whenever another vertex is to
  // move, or they would work with the previous vertex's limits.
  VINCOLO_VERTICE& v = vincolo_;
  copia_.GeneraVertici(q, OpzioniArmature.copriferroMuro, v.asse, v.minimo, v.massimo, v.A, v.B, v.direzione);
}

int TfrmVerticiFerro::SceltaVertice() const {
  const TRadioG* g = Radio("RadioG1");
  // While the group is disabled its selected item is ignored: it starts on "Vertice 2", yet the
  // automatic choice, 0, applies.
  return g->isEnabled() ? std::max(g->ItemIndex(), 0) : 0;
}

// Segment r's vertex farther from the bar's middle moves, unless the
// choice names it: "Vertice 2" moves its far end.
void TfrmVerticiFerro::ScegliVertice(int r) {
  // With five vertices medio_ is 2. On automatic choice segment 1 moves vertex 1 and holds vertex
  // 2, while segment 2 moves vertex 3 and again holds vertex 2, so the middle vertex is not the
  // one moved. With "Vertice 2" chosen, segment 2 moves vertex 3 and holds vertex 2.
  const int c = SceltaVertice();
  int q = r + c;
  if (c == 0) {
    if (q >= medio_) ++q;
    ancora_ = q <= medio_ ? q + 1 : q - 1;
  } else {
    ancora_ = q - 1;
  }
  mosso_ = q;
  GeneraVertici(q);
}

void TfrmVerticiFerro::AbilitaVertice(int riga) {
  // ScegliVertice reads medio_, so this method has to run before it when the row changes. Six
  // vertices give 3.
  medio_ = NumeroVertici(copia_) / 2;
  const bool nuovaBloccata = originale_.sagoma == kSagomaNuova && originale_.bloccato != 0;
  Radio("RadioG1")->setEnabled(riga == 3 && !nuovaBloccata);
}

// Where vertex q goes for segment q-a of length L, along the constraint's
// direction, on the side the box allows; q itself when no side does.
cPoint2D TfrmVerticiFerro::PosizioneLunghezza(int q, int a, double L) const {
  const VINCOLO_VERTICE& v = vincolo_;
  const FERRO_MURO::Vertici& P = copia_.vertici;
  const int n = NumeroVertici(copia_);
  if (q < 0 || q >= n || a < 0 || a >= n) return q >= 0 && q < n ? P[std::size_t(q)] : cPoint2D();
  const int ax = v.asse == 0 ? 0 : 1;
  const cPoint2D& pq = P[std::size_t(q)];
  const cPoint2D& pa = P[std::size_t(a)];
  // The room between the held vertex and the limit on the side where the moved one lies. Held at
  // 10, moved vertex at 60 and a maximum of 100 leave 90, so a typed length of 150 is cut to 90.
  const double spazio = pq[ax] > pa[ax] ? v.massimo[ax] - pa[ax] : pa[ax] - v.minimo[ax];
  if (spazio > 0 && L > spazio) L = spazio;
  // The direction is no unit vector along the battered faces.
  const double lunghezza = v.direzione.Length();
  // Keeps the typed length true along a slanted direction. For direction (0.75, 1), whose length
  // is 1.25, a length of 50 becomes 40; with weights of 1 the step is then (30, 40), which
  // measures 50.
  if (lunghezza > 0.001) L /= lunghezza;
  const cPoint2D passo(v.A[std::size_t(q)].x * v.direzione.x, v.A[std::size_t(q)].y * v.direzione.y);
  // The negative side is tried first and wins when it fits. A candidate outside the box on the
  // constraint's axis gets the old coordinate back, so it fails the test below and the other side
  // is tried. The other coordinate is not checked here; the caller clamps it.
  for (const double s : {-1.0, 1.0}) {
    cPoint2D candidato = pa + passo * (L * s);
    if (candidato[ax] < v.minimo[ax] || candidato[ax] > v.massimo[ax]) candidato[ax] = pq[ax];
    // Exact: the first candidate that moves the vertex at all.
    if (candidato[ax] != pq[ax]) return candidato;
  }
  return pq;
}

// A length typed on row r + 1: false when it is refused.
bool TfrmVerticiFerro::EditLunghezza(int r, double L, cPoint2D& candidato, cPoint2D& vecchio) {
  const int n = NumeroVertici(copia_);
  // The last vertex starts no segment, so its row has no length to edit.
  if (r >= n - 1) return false;
  const bool interno = r > 0 && r < n - 2;
  // An inner segment may not shrink to nothing while both its neighbours have a length. With five
  // vertices this concerns segments 1 and 2; the two end segments may become zero.
  if (interno && L < kLunghezzaNulla && Lato(copia_, r - 1) > 0 && Lato(copia_, r + 1) > 0) return false;
  // Replaces the constraint the caller generated for vertex r, as the vertex that moves may be r +
  // 1. For the same reason vecchio is read again, from the vertex chosen.
  ScegliVertice(r);
  if (mosso_ < 0 || mosso_ >= n) return false;
  vecchio = copia_.vertici[std::size_t(mosso_)];
  candidato = PosizioneLunghezza(mosso_, ancora_, L);
  return true;
}

// Every vertex follows the moved one by its weights.
void TfrmVerticiFerro::Sposta(cPoint2D candidato, cPoint2D vecchio) {
  // Only the coordinate on the constraint's axis drives the move; the other follows from the
  // direction. On axis 0 with direction (1, 0.5), going from x = 10 to 30 gives dX = 20 and dY =
  // 10. A vertex with A = (1, 1) and B = (0, 0) then shifts by (20, 10), and one with zero weights
  // stays.
  const VINCOLO_VERTICE& v = vincolo_;
  double dX = 0, dY = 0;
  if (v.asse == 0) {
    dX = (candidato.x - vecchio.x) * v.direzione.x;
    dY = dX * v.direzione.y;
  } else {
    dY = (candidato.y - vecchio.y) * v.direzione.y;
    dX = dY * v.direzione.x;
  }
  for (int i = 0; i < NumeroVertici(copia_); ++i) {
    cPoint2D& p = copia_.vertici[std::size_t(i)];
    p.x += v.A[std::size_t(i)].x * dX + v.B[std::size_t(i)].x * dY;
    p.y += v.A[std::size_t(i)].y * dY + v.B[std::size_t(i)].y * dX;
  }
}

void TfrmVerticiFerro::ZUGrid1EndCellEdit(int colonna, int riga, double valore) {
  const int r = riga - 1;
  // The same condition by which ColoraColonne enables the columns, checked again before the copy
  // is touched.
  const bool attiva = !Bloccato() && (colonna == COL_L ? modo == MODO_LUNGHEZZE
                                                       : (colonna == COL_X || colonna == COL_Y) && modo == MODO_COORDINATE);
  if (r >= 0 && r < NumeroVertici(copia_) && attiva) {
    // The whole bar is kept, not one vertex, because Sposta can move several and a refusal has to
    // put them all back.
    const FERRO_MURO prima = copia_;
    cPoint2D vecchio = copia_.vertici[std::size_t(r)];
    cPoint2D candidato = vecchio;
    // Needed before the clamp below, which reads the limits of the vertex being edited. In length
    // mode EditLunghezza generates them again for its own choice.
    GeneraVertici(r);
    bool prosegui = true;
    if (colonna == COL_X)
      candidato.x = valore;
    else if (colonna == COL_Y)
      candidato.y = valore;
    else
      prosegui = EditLunghezza(r, valore, candidato, vecchio);
    if (prosegui) {
      // std::clamp needs a lower bound no greater than the upper. Should the box come out
      // inverted, the upper bound is raised to the lower and the coordinate takes the minimum.
      candidato.x = std::clamp(candidato.x, vincolo_.minimo.x, std::max(vincolo_.minimo.x, vincolo_.massimo.x));
      candidato.y = std::clamp(candidato.y, vincolo_.minimo.y, std::max(vincolo_.minimo.y, vincolo_.massimo.y));
      Sposta(candidato, vecchio);
      // The box limits only the moved vertex; the others follow by their weights, so the complete
      // bar is tested against the wall's outline.
      if (!copia_.IsDentroPoligono(ContornoMuro())) copia_ = prima;
    }
  }
  // A refused value is replaced by the stored one.
  AggiornaGriglia();
  AggiornaLunghezza();
  anteprima_->Ridisegna();
}

void TfrmVerticiFerro::ZUGrid1RowChanged(int riga) {
  if (Bloccato()) return;
  const int r = riga - 1;
  const int n = NumeroVertici(copia_);
  if (r < 0 || r >= n) return;
  if (modo == MODO_COORDINATE) {
    GeneraVertici(r);
    marcatore = {MARCATORE::VERTICE, r, -1, false};
    anteprima_->AggiornaOverlay(anteprima_->rect());
    return;
  }
  // Row n is the last vertex, with no segment after it: no vertex is chosen and the marker is
  // cleared.
  const bool ultima = riga == n;
  if (!ultima) {
    AbilitaVertice(riga);
    ScegliVertice(r);
  }
  // Brings the view back to the bar's box, so a zoom ends when the row changes in length mode.
  CalcolaEstensione();
  marcatore = ultima ? MARCATORE{} : MARCATORE{MARCATORE::TRATTO, mosso_, r, Radio("RadioG1")->isEnabled()};
}

void TfrmVerticiFerro::RadioG1Click() {
  const int r = Grid("ZUGrid1")->CurrentDataRow() - 1;
  if (r < 0 || r + 1 >= NumeroVertici(copia_)) return;
  // The highlighted segment stays the same; only the end that moves changes, and with it the
  // constraint.
  ScegliVertice(r);
  marcatore.vertice = mosso_;
  anteprima_->AggiornaOverlay(anteprima_->rect());
}

void TfrmVerticiFerro::RadioG2Click() {
  ColoraColonne();
  marcatore = {};
  if (modo == MODO_LUNGHEZZE) {
    Grid("ZUGrid1")->SetCurrentDataRow(1);
    // Called directly so that the first segment's vertex and marker are set without depending on
    // the grid to report a row change. A locked bar returns from it at once and keeps the empty
    // marker.
    ZUGrid1RowChanged(1);
    Radio("RadioG1")->setEnabled(false);
    marcatore.etichette = false;
  }
  anteprima_->AggiornaOverlay(anteprima_->rect());
}

void TfrmVerticiFerro::UpDown9ChangingEx(bool su) {
  double& d = copia_.diametro;
  // Steps of 2 that stop at the ends: 31 goes up to 32, and 7 goes down to 6.
  d = su ? std::min(d + 2, 32.0) : std::max(d - 2, 6.0);
  Edit("ZUEdit1")->Aggiorna();
  anteprima_->Ridisegna();
}

// ---- preview ---------------------------------------------------------------------------------

void TfrmVerticiFerro::Zoom1Click() {
  // Smaller extents make Mappa ask for a smaller window, so the bar looks larger. Whole units are
  // kept: 200 becomes 181, and zooming out from there gives 199, so the two commands do not cancel
  // exactly.
  vista.estensioneX = std::int32_t(vista.estensioneX / 1.1);
  vista.estensioneY = std::int32_t(vista.estensioneY / 1.1);
  anteprima_->Ridisegna();
}

void TfrmVerticiFerro::Zoom2Click() {
  vista.estensioneX = std::int32_t(vista.estensioneX * 1.1);
  vista.estensioneY = std::int32_t(vista.estensioneY * 1.1);
  anteprima_->Ridisegna();
}

void TfrmVerticiFerro::Up1Click() {
  // The step follows the current extent and shrinks as the view is zoomed in: a height of 200
  // moves by 10.
  vista.panY += vista.estensioneY / 20;
  anteprima_->Ridisegna();
}

void TfrmVerticiFerro::Down1Click() {
  vista.panY -= vista.estensioneY / 20;
  anteprima_->Ridisegna();
}

void TfrmVerticiFerro::Left1Click() {
  // Sideways the step is a tenth of the width, so 200 moves by 20.
  vista.panX -= vista.estensioneX / 10;
  anteprima_->Ridisegna();
}

void TfrmVerticiFerro::Right1Click() {
  vista.panX += vista.estensioneX / 10;
  anteprima_->Ridisegna();
}

void TfrmVerticiFerro::Ripristina1Click() {
  vista.panX = vista.panY = 0;
  // Takes the zoom away along with the pan, and redraws.
  CalcolaEstensione();
}

void TfrmVerticiFerro::PanelFerroMouseMove(TPoint p) {
  lettura_->setText(QString::fromStdString("X = " + FormatInUnit(p.x - copia_.origine.x, LUNG2, 2) +
                                           "  -  Y = " + FormatInUnit(p.y, LUNG2, 2)));
}

// The bar at scale 1 with its placement offset, in the stem view's symbol
// fonts at the stem settings' heights.
void TfrmVerticiFerro::Disegna(ZU_Dxf& dc) {
  // Built at the first drawing and reused. It is given pointers to simboli_, which therefore has
  // to be a member rather than a local.
  if (!disegno_) disegno_ = std::make_unique<DisegnaArmature>(1);
  simboli_[0].height = T(OpzioniFerriMuro.altezzaQuoteTotali);
  simboli_[1].height = T(OpzioniFerriMuro.altezzaQuoteTotali);
  simboli_[2].height = T(OpzioniFerriMuro.altezzaQuoteParziali);
  for (TFont& f : simboli_) f.name = "Symbol";
  disegno_->font = {&simboli_[0], &simboli_[1], &simboli_[2]};
  disegno_->DrawFerroMuro(&dc, -1, 0, &copia_);
}

void TfrmVerticiFerro::DisegnaMarcatore(TCanvas& canvas) {
  const int n = NumeroVertici(copia_);
  const auto punto = [&](int i) {
    // The placement offset is added so that the marker falls on the bar as the preview draws it;
    // Mappa takes it off again for both.
    const cPoint2D p = copia_.vertici[std::size_t(i)] + copia_.origine;
    return TPoint{T(p.x), T(p.y)};
  };
  if (marcatore.tipo == MARCATORE::NESSUNO || n == 0) return;
  // A tenth of the diameter, at least 1: a 16 bar gives 2. The vertex circle below uses three
  // tenths, so its radius is 5.
  const int spessore = std::max(1, int(std::lround(copia_.diametro * 0.1)));
  std::vector<TPoint> barra;
  for (int i = 0; i < n; ++i) barra.push_back(punto(i));
  if (marcatore.tipo == MARCATORE::VERTICE && marcatore.vertice >= 0 && marcatore.vertice < n) {
    const TPoint c = punto(marcatore.vertice);
    const int raggio = std::max(1, int(std::lround(0.3 * copia_.diametro)));
    canvas.SetPen({clRed, psSolid, 0});
    canvas.SetBrush({clRed, bsSolid});
    canvas.Ellipse(c.x - raggio, c.y - raggio, c.x + raggio, c.y + raggio);
    canvas.SetPen({clBlack, psSolid, spessore});
    // Drawn after the red circle, so the bar's line stays visible across it.
    canvas.Polyline(barra);
    return;
  }
  const int t = marcatore.tratto;
  // The segment needs both its ends within the bar, so an index that no longer fits draws nothing.
  if (marcatore.tipo != MARCATORE::TRATTO || t < 0 || t + 1 >= n) return;
  const TPoint tratto[2] = {punto(t), punto(t + 1)};
  canvas.SetPen({clBlack, psSolid, spessore + 2});
  canvas.Polyline(tratto);
  if (marcatore.vertice >= 0 && marcatore.vertice < n) {
    const TPoint c = punto(marcatore.vertice);
    canvas.SetPen({clBlack, psSolid, 0});
    canvas.SetBrush({clBlack, bsSolid});
    canvas.Ellipse(c.x - 1, c.y - 1, c.x + 2, c.y + 2);
  }
  if (!marcatore.etichette) return;
  // "1" and "2" on the segment's two vertices, a text height aside.
  TFont font;
  font.name = "Arial";
  // Twelve device pixels measured in logical units, so the labels keep their size on screen at any
  // zoom. The absolute value is needed because logical y runs against device y.
  const TPoint a = canvas.Mapping().DPtoLP({0, 0});
  const TPoint b = canvas.Mapping().DPtoLP({0, 12});
  font.height = -std::max(1, std::abs(a.y - b.y));
  canvas.SetFont(font);
  canvas.SetTextAlign(TA_CENTER | TA_BOTTOM);
  canvas.SetBkMode(OPAQUE);
  canvas.SetBkColor(clYellow);
  const int h = canvas.TextHeight("M");
  // Shapes 1 and 3 get the labels to the right of the segment, the others to the left.
  const int lato = copia_.sagoma == 1 || copia_.sagoma == 3 ? h : -h;
  for (const auto& [i, testo] : {std::pair{t, "1"}, std::pair{t + 1, "2"}}) {
    const TPoint c = punto(i);
    canvas.TextOut(c.x + lato, c.y + h / 2, testo);
  }
}
