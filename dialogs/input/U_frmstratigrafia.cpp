/*
 * Edits the list of layer surfaces in a grid and shows the two soils of the current layer in a
 * panel beneath it. Grid rows count from 1 and Superfici from 0, and StratoCorrente turns one into
 * the other. An accepted cell edit, or a layer added, inserted or deleted, goes through
 * RicostruisciStrati and then AnnunciaStrati, so listeners find the surfaces already traced again.
 * A soil edited from the panel takes a shorter path, which refreshes the list and announces the
 * change but leaves surfaces and water loads alone.
 */
#include "dialogs/input/U_frmstratigrafia.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <optional>

#include "app/U_frminputgrafico.h"
#include "controls/Zu_runner.h"
#include "controls/Zu_segueunita.h"
#include "controls/Zugrid.h"
#include "dialogs/input/CampioneTerreno.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "dialogs/input/U_frmdefterreno2.h"
#include "dialogs/input/U_frmdettaglistrato.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_unita.h"
#include "model/CampiDati.h"
#include "model/Carico.h"
#include "model/IndiciElenchi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_stratigrafia.h"
#include "platform/Tsymbol.h"

TSingleWindow<TfrmStratigrafia> frmStratigrafia;

namespace {

// Column numbers start from 1 and follow the order of the list given to DefinisciColonne: a column
// added or moved there must be added or moved here too, or cells would read and write another
// field.
enum Colonna { kNumero = 1, kSpessore, kInclinazioneMonte, kInclinazioneValle, kTerrenoMonte, kTerrenoValle, kDettagli };

ColonnaGriglia Inclinazione(const char* intestazione) {
  return {.intestazione = {intestazione, intestazione},
          .min = limiti::kInclinazioneStrato.minimo,
          .max = limiti::kInclinazioneStrato.massimo,
          .larghezza = 72};
}

// The cell holds the soil's number, not its name; the names in the list come from
// OnComboCellLoaded.
ColonnaGriglia Terreno(Texts intestazione) {
  return {.intestazione = std::move(intestazione), .tipo = ctCombo, .tipoDato = TINT,
          .allineamento = taLeftJustify, .larghezza = 125};
}

// Every layer surface again, with the label points unplaced and the layers'
// own water kept; the water loads no longer hold.
void RicostruisciStrati() {
  ResetMarcatoriSuperfici();
  RebuildSuperfici(-1, 1, 0);
}

// Called after RicostruisciStrati. ChiudiCarichiFalda comes before the loads are cleared, and the
// announcement comes last, so that whoever reacts to it reads the final state.
void AnnunciaStrati() {
  ChiudiCarichiFalda();
  CarichiFalda.Clear();
  SendAllChanged();
}

// The values are converted when the text is made, so the text goes stale when the display units
// change. That is why the constructor has SegueUnita call MostraTerreni again.
std::string DescriviTerreno(const TERRENOBASE& t) {
  return t.nome + "    " + SymbolText("g") + " = " + FormatInUnit(t.gamma, PESO, 0) + " " + UnitLabel(PESO) + "    " +
         SymbolText("f") + " = " + FormatInUnit(t.phi, UDIM, 2) + " [°]    c= " + FormatInUnit(t.c, PRESS1, 2) + " " +
         UnitLabel(PRESS1);
}

}  // namespace

TfrmStratigrafia::TfrmStratigrafia(QWidget* owner)
    : TZUForm(owner, {.name = "frmStratigrafia",
                      .caption = {"Stratigrafia", "Stratigraphy"},
                      .kind = kDataWindow,
                      .help = 220,
                      .size = QSize(800, 330),
                      .flags = Qt::Tool | Qt::WindowStaysOnTopHint}) {
  Build({
      {.name = "ZUGrid1", .kind = kGridRow},
      {.name = "Panel1", .kind = kCustomRow,
       .make = [this](QWidget* parent) {
         // Build calls this while it makes the rows. The labels and samples are children of the
         // panel, so Qt deletes them with it and the members only point to them.
         panel_ = new QFrame(parent);
         static_cast<QFrame*>(panel_)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
         auto* griglia = new QGridLayout(panel_);
         // The same number picks the line in the panel and, in MostraTerreni, the side passed to
         // cSUPERFICIE::Terreno, so the two must keep the same order.
         for (int lato = 0; lato < 2; ++lato) {
           terreni_[lato] = new QLabel(panel_);
           terreni_[lato]->setObjectName(QStringLiteral("Terreno%1").arg(lato));
           campioni_[lato] = new TCampioneTerreno(panel_);
           campioni_[lato]->setFixedSize(40, 20);
           griglia->addWidget(terreni_[lato], lato, 0);
           griglia->addWidget(campioni_[lato], lato, 1);
           // Qt sends a double click to the widget under the pointer, so the labels and samples
           // need the filter as well as the panel around them.
           terreni_[lato]->installEventFilter(this);
           campioni_[lato]->installEventFilter(this);
         }
         panel_->installEventFilter(this);
         panel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
         return panel_;
       }},
      {.name = "btaggiungi", .kind = kButtonRow, .label = {"Aggiungi", "Add"}, .handler = [this] { BtaggiungiClick(); },
       .column = 1},
      {.name = "btinserisci", .kind = kButtonRow, .label = {"Inserisci", "Insert"},
       .handler = [this] { BtinserisciClick(); }, .column = 1},
      {.name = "btelimina", .kind = kButtonRow, .label = {"Elimina", "Delete"}, .handler = [this] { BteliminaClick(); },
       .enabled = [] { return Superfici.Count() > 1; }, .column = 1},
      {.name = "Button1", .kind = kButtonRow, .label = {"Dettagli strato", "Layer details"},
       .handler = [this] { Button1Click(); }, .enabled = [] { return !Superfici.IsEmpty(); }, .column = 1},
  });
  ProporzioniColonne(this, {5, 1});
  // Build has made the grid by now. Its columns and callbacks are set before the RefreshElenco at
  // the end, which loads the cells through them.
  grid_ = Grid("ZUGrid1");
  grid_->SetFont("Arial", 9, 8, clBlack, clBlack);
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"Nr.", "Nr."}, .tipoDato = TINT, .decimali = 0, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 40},
                    {.intestazione = {"sp ", "sp "}, .unita = LUNG1, .min = limiti::kSpessoreStrato.minimo,
                     .max = limiti::kSpessoreStrato.massimo, .larghezza = 70},
                    Inclinazione("inc M [°]"), Inclinazione("inc V [°]"),
                    Terreno({"Terreno monte", "Retained profile"}), Terreno({"Terreno valle", "Downstream profile"}),
                    {.intestazione = {"Dettagli", "Details"}, .tipo = ctButton, .tipoDato = TSTRING,
                     .larghezza = 60}});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& valore) {
    ZUGrid1EndCellEdit(col, row, valore);
  };
  grid_->OnRowChanged = [this](QObject*, int vecchia, int nuova) { ZUGrid1RowChanged(vecchia, nuova); };
  // The count is read at each opening of the list, so soils added while this window is open are
  // offered too.
  grid_->OnComboDropDown = [](QObject*, int, int, QVariant& n) { n = Terreni.Count(); };
  // The list's items are numbered from 1 and the soils from 0: item 1 shows the name of
  // GetTerreno(0).
  grid_->OnComboCellLoaded = [](QObject*, QComboBox*, int, int item, QVariant& text) {
    if (const TERRENOBASE* t = GetTerreno(item - 1)) text = QString::fromStdString(t->nome);
  };
  grid_->OnButtonClick = [this](QObject*, int, int, QVariant&) { Button1Click(); };
  // The first column shows the row's place: a layer is told by what is set
  // of it, not by the geometry every edit of the layers traces again.
  segui_ = std::make_unique<TSeguiRiga>(grid_, [](int row) {
    // A row without a layer gives an empty key. Otherwise the key is the bytes of the values set
    // for the layer, so it stays the same when the layer moves to another row.
    if (row < 1 || row > Superfici.Count()) return std::vector<std::uint8_t>();
    const cSUPERFICIE& s = Superfici[row - 1];
    ZuWriter w;
    for (double v : {s.Spessore, s.InclinazioneMonte, s.InclinazioneValle, s.KwMonte, s.KwValle, s.CoeffSpintaLaterale})
      w.WriteDouble(v);
    w.WriteInt32(s.TerrenoMonte);
    w.WriteInt32(s.TerrenoValle);
    return w.Take();
  });
  // The soils' panel formats its values in the display units.
  SegueUnita(this, [this] { MostraTerreni(StratoCorrente()); });
  RefreshElenco();
}

// Index of the current layer in Superfici, or -1 when the grid's row has none: with three layers,
// row 3 gives 2 and row 4 gives -1. Callers test for a negative result before using it.
int TfrmStratigrafia::StratoCorrente() const {
  const int row = grid_->CurrentDataRow();
  return row >= 1 && row <= Superfici.Count() ? row - 1 : -1;
}

// The row count is set first, because the current row is read right after it and must refer to the
// list as it now is. Ricorda comes last, to remember the row as the reloaded grid holds it.
void TfrmStratigrafia::RefreshElenco() {
  grid_->SetDataRowCount(Superfici.Count());
  MostraTerreni(StratoCorrente());
  grid_->RefreshData();
  ApplyEnabling();
  if (segui_) segui_->Ricorda();
}

void TfrmStratigrafia::SeguiElenco() {
  segui_->Segui([this] { RefreshElenco(); });
}

// Accepts an index out of range, such as the -1 of StratoCorrente: both texts are then emptied and
// both samples hidden. A side whose soil is not found is blanked on its own, while the other still
// shows.
void TfrmStratigrafia::MostraTerreni(int strato) {
  const cSUPERFICIE* s = strato >= 0 && strato < Superfici.Count() ? &Superfici[strato] : nullptr;
  for (int lato = 0; lato < 2; ++lato) {
    const TERRENOBASE* t = s ? s->Terreno(lato) : nullptr;
    terreni_[lato]->setText(t ? QString::fromStdString(DescriviTerreno(*t)) : QString());
    campioni_[lato]->setVisible(t != nullptr);
    if (t) campioni_[lato]->Imposta(t->colore, t->stile);
  }
}

void TfrmStratigrafia::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > Superfici.Count()) return;
  const cSUPERFICIE& s = Superfici[row - 1];
  switch (col) {
    case kNumero: value = row; break;
    case kSpessore: value = s.Spessore; break;
    case kInclinazioneMonte: value = s.InclinazioneMonte; break;
    case kInclinazioneValle: value = s.InclinazioneValle; break;
    case kTerrenoMonte: value = s.TerrenoMonte; break;
    case kTerrenoValle: value = s.TerrenoValle; break;
    case kDettagli: value = QString(); break;
    default: break;
  }
}

// `valore` is in internal units; a combo gives its item index.
void TfrmStratigrafia::ZUGrid1EndCellEdit(int col, int row, const std::string& valore) {
  // Text that is not a number, or a row without a layer, leaves the model untouched.
  const std::optional<double> v = ParseNumber(valore);
  if (!v || row < 1 || row > Superfici.Count()) return;
  cSUPERFICIE& s = Superfici[row - 1];
  // The copy tells whether the edit changed anything. Typing the same value again returns early,
  // which spares the water loads that AnnunciaStrati would clear.
  const cSUPERFICIE copia = s;
  switch (col) {
    case kSpessore: s.Spessore = *v; break;
    case kInclinazioneMonte: s.InclinazioneMonte = *v; break;
    case kInclinazioneValle: s.InclinazioneValle = *v; break;
    case kTerrenoMonte: s.TerrenoMonte = std::int32_t(*v); break;
    case kTerrenoValle: s.TerrenoValle = std::int32_t(*v); break;
    default: return;
  }
  if (s.IsEqual(copia)) return;
  // A layer of no thickness is not a layer: the edit is dropped.
  if (s.Spessore <= 0) {
    s.Spessore = copia.Spessore;
    return;
  }
  RicostruisciStrati();
  MostraTerreni(row - 1);
  AnnunciaStrati();
}

// Either row can lie outside the list. After the last of three layers is deleted, for example, the
// old row 3 is beyond the two that are left, so each end is tested before a surface is highlighted
// or released.
void TfrmStratigrafia::ZUGrid1RowChanged(int vecchia, int nuova) {
  MostraTerreni(nuova - 1);
  if (vecchia >= 1 && vecchia <= Superfici.Count()) EvidenziaSuperficieInput(vecchia - 1, false);
  if (nuova >= 1 && nuova <= Superfici.Count()) EvidenziaSuperficieInput(nuova - 1, true);
}

// Expects Superfici to have its new length already. The grid and the surfaces are both brought up
// to date before the change is announced.
void TfrmStratigrafia::DopoModificaElenco() {
  RefreshElenco();
  RicostruisciStrati();
  AnnunciaStrati();
}

// The index Count() is one past the last layer, so the new one goes at the bottom. When the
// insertion is refused nothing is rebuilt and the water loads stay.
void TfrmStratigrafia::BtaggiungiClick() {
  if (InserisciSuperficie(Superfici.Count(), cSUPERFICIE())) DopoModificaElenco();
}

// The new layer takes the current one's index: with row 2 current it goes in at index 1. Without a
// current layer it is appended, as by BtaggiungiClick.
void TfrmStratigrafia::BtinserisciClick() {
  const int i = StratoCorrente();
  if (InserisciSuperficie(i < 0 ? Superfici.Count() : i, cSUPERFICIE())) DopoModificaElenco();
}

void TfrmStratigrafia::BteliminaClick() {
  const int i = StratoCorrente();
  if (i < 0 || !EliminaSuperficie(i)) return;
  // The index i counts from 0 and rows from 1, so row i is the layer above the deleted one.
  // Deleting row 3 (i = 2) selects row 2; deleting row 1 (i = 0) would give row 0, which the
  // maximum turns into 1.
  grid_->SetCurrentDataRow(std::max(i, 1));
  DopoModificaElenco();
}

// Reached from the button and from the cells of the details column; both act on the current layer.
void TfrmStratigrafia::Button1Click() {
  if (StratoCorrente() < 0) return;
  EseguiDettagliStrato(this, StratoCorrente());
  grid_->RefreshData();
}

// The uphill soil of the current layer, edited on a copy: kept when the
// soil dialog is accepted and anything of it, its name included, changed.
void TfrmStratigrafia::Panel1DblClick() {
  const int strato = StratoCorrente();
  if (strato < 0) return;
  // The soil's index is kept rather than its pointer, and the soil is looked up again after the
  // dialog, since the list may have changed while it was open.
  const int indice = Superfici[strato].TerrenoMonte;
  const TERRENOBASE* terreno = GetTerreno(indice);
  if (!terreno) return;
  TERRENOBASE copia = *terreno;
  CambioConfermato([&] {
    const auto scrive = [&] {
      if (TERRENOBASE* ora = GetTerreno(indice)) *ora = copia;
    };
    if (RunModalDialog([&] { return new TfrmDefTerreno2(this, indice, &copia); }, scrive) == mrCancel)
      return int(mrCancel);
    TERRENOBASE* ora = GetTerreno(indice);
    if (!ora || StoredForm(copia) == StoredForm(*ora)) return int(mrOk);
    // CambioTerreno compares the old soil with the new one, so it must run before the copy
    // overwrites the old.
    const int cambio = CambioTerreno(*ora, copia);
    *ora = copia;
    // The soil's name and values appear in the grid and the panel. The layers' geometry is
    // unchanged, so the surfaces are not rebuilt.
    RefreshElenco();
    SendChanged(cambio);
    return int(mrOk);
  });
}

// The double click is consumed even when CommitAll fails. Passed on, a click on a label would
// travel up to the panel and be handled a second time.
bool TfrmStratigrafia::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonDblClick) {
    // The panel takes no focus: what the grid holds typed goes first.
    if (CommitAll()) Panel1DblClick();
    return true;
  }
  return TZUForm::eventFilter(oggetto, evento);
}

void ApriStratigrafia(QWidget* owner) {
  frmStratigrafia.Show([owner] { return new TfrmStratigrafia(owner); });
}
