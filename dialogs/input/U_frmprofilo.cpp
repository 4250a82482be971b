/*
 * Shows ground profiles as tables and writes typed changes back to them. The grids keep no data of
 * their own: row n is vertex n - 1 of a polyline in the model, read by CellLoaded and changed by
 * EndCellEdit and the three buttons. The wall stands at x = 0, so its vertex is the first one
 * uphill and the last one downhill. A change first records the layers' water, then alters the
 * polyline, and is put back if a rule or the user refuses it. Only after that are the dependent
 * data rebuilt and the change announced.
 */
#include "dialogs/input/U_frmprofilo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/U_frminputgrafico.h"
#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmcomuni.h"
#include "foundation/U_polilinea.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/CampiDati.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"

TSingleWindow<TfrmProfilo> frmProfilo;

namespace {

// Grid columns count from 1, and these values must follow the order of the columns listed in
// Colonne.
enum Colonna { kNumero = 1, kX, kY, kInclinazione };

constexpr double kGradi = 0.017453292519943295;
// No room is left between the last downhill vertex and the wall, nor a
// vertex set on the wall line, within this distance (m).
constexpr double kMargine = 0.1;
constexpr double kSullaParete = 0.01;
const TColor kColoreParete = RGB(255, 255, 200);
const Texts kRifiuto{kRegoleProfiloIt, kRegoleProfiloEn};

const char* const kPagine[] = {"TsMonte", "TsValle", "TsFase"};

// The pages must stay in the order of TfrmProfilo::Griglia, because Attiva turns the tab's index
// straight into a grid.
FormSpec Spec() {
  return {.name = "frmProfilo",
          .caption = {"Profilo terreno", "Soil profile"},
          .kind = kDataWindow,
          .help = 216,
          .pages = {{"TsMonte", {"Profilo di monte", "Retained profile"}},
                    {"TsValle", {"Profilo di valle", "Downstream side"}},
                    {"TsFase", {"Profilo di valle [Fase di Scavo]", "Downstream side [Excavation stages]"}}},
          .size = QSize(440, 300),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// The phase grid is built with monte false, so it takes the downhill limits. Number and
// inclination cannot be edited, being derived from the row's place and its neighbours.
std::vector<ColonnaGriglia> Colonne(bool monte) {
  return {{.intestazione = {"N", "N"}, .tipoDato = TINT, .decimali = 0, .allineamento = taCenter,
           .modificabile = false, .larghezza = 36},
          {.intestazione = {"X ", "X "}, .unita = LUNG1, .min = (monte ? limiti::kXMonte : limiti::kXValle).minimo,
           .max = (monte ? limiti::kXMonte : limiti::kXValle).massimo, .larghezza = 90},
          {.intestazione = {"Y ", "Y "}, .unita = LUNG1, .min = (monte ? limiti::kYMonte : limiti::kYValle).minimo,
           .max = (monte ? limiti::kYMonte : limiti::kYValle).massimo, .larghezza = 90},
          {.intestazione = {"A[°]", "A[°]"}, .tipoDato = TSTRING, .allineamento = taCenter, .modificabile = false,
           .larghezza = 130}};
}

std::string TestoInclinazione(double angolo, double pendenza) {
  return FormatMostrato(angolo, 5, 2) + "  (" + FormatMostrato(pendenza * 100, 5, 2) + ")";
}

// The inclination of the segment that ends at vertex i (uphill) or starts
// at it (downhill and phase profiles), "--" at the wall's vertex.
std::string Inclinazione(const cPolilinea& p, int i, bool monte) {
  // The wall's vertex has no neighbour on the side the segment is taken from, so this test also
  // keeps the indexes below in range.
  if (monte ? i == 0 : i == p.Count() - 1) return "--";
  const cPoint2D& a = p.Get(monte ? i - 1 : i);
  const cPoint2D& b = p.Get(monte ? i : i + 1);
  const double dx = b.x - a.x, dy = b.y - a.y;
  // A vertical segment would divide by zero. Uphill it shows 90 or 270 degrees with a fixed 100 in
  // brackets; the other profiles show "--".
  if (std::abs(dx) < 1e-12) return monte ? TestoInclinazione(dy > 0 ? 90 : 270, 1.0) : "--";
  // Uphill atan2 keeps the quadrant: from (0, 0) to (-1, 1) it gives 135 degrees, where atan of
  // the ratio would give -45. The other profiles use atan and stay between -90 and 90.
  return monte ? TestoInclinazione(std::atan2(dy, dx) / kGradi, dy / dx)
               : TestoInclinazione(std::atan(dy / dx) / kGradi, dy / dx);
}

// A typed value the cell shows as the stored one changes nothing.
bool ComeMostrato(double nuovo, double vecchio) { return FormatInUnit(nuovo, LUNG1, 2) == FormatInUnit(vecchio, LUNG1, 2); }

// The phase grid maps to the downhill side, having no side of its own.
int Lato(TfrmProfilo::Griglia g) { return g == TfrmProfilo::kMonte ? PROFILO_MONTE : PROFILO_VALLE; }

// An edit that leaves layer sides without ground against the wall takes
// their own water: asked first, naming them. True when nothing goes or the
// user said Yes.
bool AcqueConfermate(const std::vector<LatoStrato>& prima) {
  // To be called after the profile has changed but with the list taken before it, since the loss
  // shows only by comparing the two.
  return AcquePerseConfermate(AcquePerse(prima), "Il profilo modificato", "The edited profile");
}

}  // namespace

// The phase number is copied, so the caller's pointer is not kept. It is set before Build because
// the buttons' enabling reads fase_, where -1 means a window without a phase.
TfrmProfilo::TfrmProfilo(QWidget* owner, const int* fase) : TZUForm(owner, Spec()) {
  const bool conFase = fase != nullptr;
  fase_ = conFase ? *fase : -1;
  // The three buttons serve whichever tab is active, so their enabling looks at the tab first and
  // asks about the phase only on the phase's own.
  const auto pulsante = [this](const char* nome, Texts testo, std::function<void()> azione, int colonna) {
    return FormRow{.name = nome, .kind = kButtonRow, .label = std::move(testo), .handler = std::move(azione),
                   .enabled = [this] { return fase_ < 0 || Attiva() != kFase || FaseModificabile(); },
                   .column = colonna};
  };
  Build({
      {.name = "ZUGrid1", .kind = kGridRow, .page = "TsMonte"},
      {.name = "ZUGrid2", .kind = kGridRow, .page = "TsValle"},
      {.name = "PannelloFase", .kind = kCustomRow, .page = "TsFase",
       .make = [this](QWidget* parent) { return PannelloFase(parent); }},
      {.name = "ZUGrid3", .kind = kGridRow, .page = "TsFase"},
      pulsante("btAggiungi", {"Aggiungi", "Add"}, [this] { BtAggiungiClick(); }, 0),
      pulsante("btInserisci", {"Inserisci", "Insert"}, [this] { BtInserisciClick(); }, 1),
      pulsante("btElimina", {"Elimina", "Delete"}, [this] { BtEliminaClick(); }, 2),
  });
  AltezzaPropria(Control("PannelloFase"));
  for (Griglia g : {kMonte, kValle, kFase}) {
    // The names count from 1 and the grids from 0: kMonte is "ZUGrid1", kFase is "ZUGrid3".
    ZUGrid* grid = grids_[g] = Grid("ZUGrid" + std::to_string(g + 1));
    DefinisciColonne(grid, *this, Colonne(g == kMonte));
    grid->SetHeaderFont(cCarFont("Arial", 9, clBlack, fsBold), -1);
    grid->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
    grid->OnCellLoaded = [this, g](QObject*, int col, int row, QVariant& value) { CellLoaded(g, col, row, value); };
    grid->OnEndCellEdit = [this, g](QObject*, int col, int row, const std::string& valore) {
      EndCellEdit(g, col, row, valore);
    };
    // A row entered by a click, a key or a column move.
    grid->OnRowChanged = [this, g](QObject*, int, int row) { SolaLettura(g, row); };
    grid->OnCellEnter = [this, g](QObject*, int, int row) { SolaLettura(g, row); };
    // The first column shows the row's place: a vertex is told by its point.
    segui_[g] = std::make_unique<TSeguiRiga>(grid, [this, g](int row) {
      // A row outside the profile yields empty bytes, so it is never taken for a vertex.
      const cPolilinea* p = Profilo(g);
      return p && row >= 1 && row <= p->Count() ? StoredForm(p->Get(row - 1)) : std::vector<std::uint8_t>();
    });
  }
  QTabWidget* tabs = Pages();
  // Unused tabs are hidden, not removed: removing one would shift the indexes that Attiva and
  // setTabText rely on.
  tabs->setTabVisible(kMonte, !conFase);
  tabs->setTabVisible(kValle, !conFase);
  tabs->setTabVisible(kFase, conFase);
  tabs->setCurrentIndex(conFase ? kFase : kMonte);
  // Connected after the first tab is chosen, so only later tab changes evaluate the buttons again.
  connect(tabs, &QTabWidget::currentChanged, this, [this] { ApplyEnabling(); });
  move(0, 200);
  RefreshProfili(conFase ? &fase_ : nullptr);
}

// The phase's number between the two step buttons.
QWidget* TfrmProfilo::PannelloFase(QWidget* parent) {
  auto* pannello = new QWidget(parent);
  auto* riga = new QHBoxLayout(pannello);
  riga->setContentsMargins(0, 0, 0, 0);
  const auto passo = [&](const char* nome, const char* testo, int verso) {
    auto* b = new QPushButton(QString::fromLatin1(testo), pannello);
    b->setObjectName(QString::fromLatin1(nome));
    // With TabFocus a click on a step button does not take the keyboard focus from the grid.
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, Gated([this, verso] { PassoFase(verso); }));
    return b;
  };
  auto* numero = new QLabel(pannello);
  numero->setObjectName(QStringLiteral("Panel3"));
  numero->setAlignment(Qt::AlignCenter);
  riga->addWidget(passo("meno", "<<", -1));
  riga->addWidget(numero, 1);
  riga->addWidget(passo("piu", ">>", 1));
  return pannello;
}

// The two ground profiles are always there, while the phase's may be null; callers that can be on
// the phase tab must test the result. The method can be const because the polylines are globals,
// not members.
cPolilinea* TfrmProfilo::Profilo(Griglia g) const {
  switch (g) {
    case kMonte: return &ProfiloMonte;
    case kValle: return &ProfiloValle;
    default:
      // A phase no longer in the sequence shows no rows.
      return fase_ >= 0 && fase_ < Lavoro.nFasi && std::size_t(fase_) < ProfiliFase.size()
                 ? &ProfiliFase[std::size_t(fase_)]
                 : nullptr;
  }
}

// currentIndex is -1 when no tab is current; the clamp turns that into the uphill grid.
TfrmProfilo::Griglia TfrmProfilo::Attiva() const { return Griglia(std::max(Pages()->currentIndex(), 0)); }

// The phase's profile may be edited while the phase excavates, comes before
// the last excavating phase and is not the last phase with a profile.
bool TfrmProfilo::FaseModificabile() const {
  // The null test comes first, so the phase is known to be in range before the others use it. With
  // nFasi 4 and GetUltimaFaseScavo() 3, indexes 0 to 2 pass the two comparisons and 3 does not.
  return Profilo(kFase) && HasScavoFase(fase_) && fase_ + 1 != Lavoro.nFasi && fase_ < GetUltimaFaseScavo();
}

bool TfrmProfilo::RigaModificabile(Griglia g, int row) const {
  const cPolilinea* p = Profilo(g);
  if (!p || row < 1 || row > p->Count()) return false;
  // With three vertices uphill, rows 2 and 3 can be edited; downhill it is rows 1 and 2.
  if (g == kMonte) return row != 1;
  return row != p->Count() && (g == kValle || FaseModificabile());
}

// ReadOnly belongs to the whole grid, not to a row, so it has to be set again at each move to
// another row.
void TfrmProfilo::SolaLettura(Griglia g, int row) { grids_[g]->ReadOnly = !RigaModificabile(g, row); }

// Row counts are set before the repaint, so CellLoaded is asked for the rows that now exist. A
// null phase leaves the phase grid's count and title alone but still repaints it.
void TfrmProfilo::RefreshProfili(const int* fase) {
  for (Griglia g : {kMonte, kValle}) grids_[g]->SetDataRowCount(Profilo(g)->Count());
  if (fase) {
    fase_ = *fase;
    Pages()->setTabText(kFase, QString::fromStdString(Text({"Profilo di valle [Fase di Scavo nr. ",
                                                            "Downstream side [Excavation stages nr. "}) +
                                                      std::to_string(fase_ + 1) + "]"));
    const cPolilinea* p = Profilo(kFase);
    grids_[kFase]->SetDataRowCount(p ? p->Count() : 0);
    AggiornaFase();
  }
  for (Griglia g : {kMonte, kValle, kFase}) {
    grids_[g]->RefreshData();
    SolaLettura(g, grids_[g]->CurrentDataRow());
    if (segui_[g]) segui_[g]->Ricorda();
  }
}

void TfrmProfilo::SeguiProfili(const int* fase) {
  // One refresh touches all three grids, so it runs once, inside three nested trackers, and each
  // of them can hold its own grid's row across it.
  segui_[kMonte]->Segui([&] {
    segui_[kValle]->Segui([&] { segui_[kFase]->Segui([&] { RefreshProfili(fase); }); });
  });
}

void TfrmProfilo::AggiornaFase() {
  // The phase counts from 0 in the model and from 1 on screen. The buttons are evaluated again
  // because a new phase may differ in whether it can be edited.
  Control<QLabel>("Panel3")->setText(QStringLiteral("Fase n° %1").arg(fase_ + 1));
  ApplyEnabling();
}

void TfrmProfilo::CellLoaded(Griglia g, int col, int row, QVariant& value) const {
  const cPolilinea* p = Profilo(g);
  if (!p || row < 1 || row > p->Count()) return;
  const int i = row - 1;
  // Stays false on the phase grid, which gets no background of its own below.
  const bool parete = g == kMonte ? i == 0 : g == kValle && i == p->Count() - 1;
  switch (col) {
    case kNumero: value = row; break;
    case kX: value = p->Get(i).x; break;
    case kY: value = p->Get(i).y; break;
    case kInclinazione: value = QString::fromStdString(Inclinazione(*p, i, g == kMonte)); break;
    default: return;
  }
  // The wall's vertex of the two ground profiles stands out.
  const TColor sfondo = parete ? kColoreParete : clWhite;
  grids_[g]->SetDataCol(col, value, value, g == kFase ? nullptr : &sfondo);
}

void TfrmProfilo::EndCellEdit(Griglia g, int col, int row, const std::string& valore) {
  const std::optional<double> v = ParseNumber(valore);
  cPolilinea* p = Profilo(g);
  // Text that is not a number is dropped without a message. RigaModificabile is false for a null
  // profile, so p can be used from here on.
  if (!v || (col != kX && col != kY) || !RigaModificabile(g, row)) return;
  const int i = row - 1;
  const cPoint2D prima = p->Get(i);
  // A reference into the live polyline: assigning it changes the model before any check, which is
  // why the whole point is saved first.
  double& coordinata = col == kX ? p->Get(i).x : p->Get(i).y;
  // Confirming a shown 1.23 over a stored 1.2345 must not round the stored value.
  if (ComeMostrato(*v, coordinata)) return;
  const std::vector<LatoStrato> acque = AcqueConLato();
  coordinata = *v;
  bool accettato;
  if (g == kFase) {
    // The phase's profile is checked by the downhill rules in its place.
    const cPolilinea valle = ProfiloValle;
    // CheckPuntoProfilo is told only an index and a side, so the phase's profile stands in for the
    // global downhill one during the check. No return may be put between the swap and its undoing,
    // or the project would be left with the phase's ground.
    ProfiloValle = *p;
    accettato = CheckPuntoProfilo(i, PROFILO_VALLE) != 0;
    ProfiloValle = valle;
  } else {
    accettato = CheckPuntoProfilo(i, Lato(g)) != 0;
  }
  if (!accettato) {
    p->Get(i) = prima;
    grids_[g]->RefreshData();
    MsgOk(Text(kRifiuto), "");
    return;
  }
  // The water is asked about before the loads are touched, so a No to the first question leaves
  // the loads as they were. A phase's profile skips both steps.
  if (g != kFase && (!AcqueConfermate(acque) ||
                     (!CarichiProfilo.IsEmpty() && !RemoveCarichiFuoriProfilo(Lato(g))))) {
    p->Get(i) = prima;
    grids_[g]->RefreshData();
    return;
  }
  if (g == kFase) {
    SendAllChanged();
    PropagaProfiloFase(fase_);
  } else {
    if (g == kMonte) ResetMarcatoriSuperfici();
    // The surfaces are rebuilt with the water recorded before the edit, then the ground loads are
    // updated, and the announcement comes last so that listeners find them already in step with
    // the profile.
    RebuildSuperficiTerreno(1, acque);
    UpdateCarichiProfilo();
    SendAllChanged();
  }
  grids_[g]->RefreshData();
  RicaricaInputGrafico();
}

// Adding a vertex passes false for aggiornaCarichi, inserting and deleting pass true. The flag has
// no effect on the phase grid, whose change is propagated from fase_ instead.
void TfrmProfilo::DopoModifica(Griglia g, bool aggiornaCarichi, const std::vector<LatoStrato>& acque) {
  if (g == kFase) {
    RefreshProfili(&fase_);
    PropagaProfiloFase(fase_);
  } else {
    if (aggiornaCarichi) UpdateCarichiProfilo();
    RefreshProfili(nullptr);
    RebuildSuperficiTerreno(1, acque);
  }
  SendAllChanged();
  RicaricaInputGrafico();
}

void TfrmProfilo::BtAggiungiClick() {
  const Griglia g = Attiva();
  cPolilinea* p = Profilo(g);
  if (!p || p->Count() == 0) return;
  const int n = p->Count();
  const std::vector<LatoStrato> acque = AcqueConLato();
  if (g == kMonte) {
    // Uphill the profile grows outwards: the new vertex lies 1 m past the last one at the same
    // height.
    p->Add(p->Last() + cPoint2D(1.0, 0));
    // This is the row that was last before the addition; the grid's row count is raised only
    // later, in DopoModifica.
    grids_[g]->SetCurrentDataRow(n);
    ResetMarcatoriSuperfici();
  } else {
    if (n < 2) return;
    const cPoint2D& ultimo = p->Get(n - 2);
    // Downhill the new vertex goes between the last one and the wall, so a vertex already within
    // 0.1 m of the wall leaves no room and nothing is added.
    if (ultimo.x >= -kMargine - 1e-9) return;
    // The step is 1 m towards the wall, cut at the margin: from x = -3 the new vertex is at -2,
    // from -0.6 it is at -0.1.
    p->Insert(n - 1, cPoint2D(std::min(ultimo.x + 1.0, -kMargine), ultimo.y));
    grids_[g]->SetCurrentDataRow(n - 1);
  }
  DopoModifica(g, false, acque);
}

void TfrmProfilo::BtInserisciClick() {
  const Griglia g = Attiva();
  cPolilinea* p = Profilo(g);
  // With no current row the index becomes -1 and the test below stops the insertion.
  const int i = grids_[g]->CurrentDataRow() - 1;
  if (!p || i < 0 || i >= p->Count()) return;
  const cPoint2D v = p->Get(i);
  const std::vector<LatoStrato> acque = AcqueConLato();
  if (g == kMonte) {
    if (i == 0 || v.x <= kSullaParete) return;
    // The new vertex takes the current one's place, halfway to the one before: between (0, 0) and
    // (4, 2) it is (2, 1).
    p->Insert(i, (p->Get(i - 1) + v) * 0.5);
  } else {
    if (v.x >= kSullaParete) return;
    // The first downhill vertex has none before it, so the profile is extended outwards by 1 m at
    // the same height. Any other gets a midpoint, the wall's vertex included.
    p->Insert(i, i == 0 ? v - cPoint2D(1.0, 0) : (p->Get(i - 1) + v) * 0.5);
  }
  DopoModifica(g, true, acque);
}

void TfrmProfilo::BtEliminaClick() {
  const Griglia g = Attiva();
  cPolilinea* p = Profilo(g);
  const int i = grids_[g]->CurrentDataRow() - 1;
  // Two vertices are the least a profile may keep, and the next test protects the wall's one.
  if (!p || p->Count() <= 2 || i < 0 || i >= p->Count()) return;
  if (g == kMonte ? i == 0 : i == p->Count() - 1) return;
  // Unlike an edit, a deletion cannot be undone by restoring one point, so the whole polyline is
  // copied.
  const cPolilinea copia = *p;
  const std::vector<LatoStrato> acque = AcqueConLato();
  p->Delete(i);
  if (g != kFase && (!AcqueConfermate(acque) ||
                     (!CarichiProfilo.IsEmpty() && !RemoveCarichiFuoriProfilo(Lato(g))))) {
    *p = copia;
    // The grids have not been refreshed yet, so putting the profile back needs no repaint.
    return;
  }
  // Deleting the last of four uphill vertices has i = 3 with 3 left, so row 3 becomes current;
  // otherwise the row number stays and shows the next vertex.
  grids_[g]->SetCurrentDataRow(std::min(i, p->Count() - 1) + 1);
  if (g == kMonte) ResetMarcatoriSuperfici();
  DopoModifica(g, true, acque);
}

// The graphic input window steps, and in its phase-profile mode shows the
// new phase here through RefreshProfili.
void TfrmProfilo::PassoFase(int verso) {
  PassoInputGrafico(verso);
  // Repeated here because the step calls RefreshProfili only in one mode of the graphic window.
  AggiornaFase();
}

void ApriProfilo(QWidget* owner, const int* fase) {
  frmProfilo.Show([owner, fase] { return new TfrmProfilo(owner, fase); });
}
