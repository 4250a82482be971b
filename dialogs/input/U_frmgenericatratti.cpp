/*
 * Shows the wall's stretches in a read-only grid and edits them in the global list TrattiParatia.
 * The grid holds no data of its own: CaricaCella reads each cell from the list by row number, so
 * after a change to the list's length MostraTratto must set the row count again. Grid rows count
 * from 1 and list positions from 0, and the conversion is made wherever the two meet. Adding,
 * editing, deleting and a restored model all end in MostraTratto, which also rewrites the read-out
 * below the grid.
 */
#include "dialogs/input/U_frmgenericatratti.h"

#include <QLabel>
#include <algorithm>

#include "controls/ColonneGriglia.h"
#include "controls/Zu_runner.h"
#include "controls/Zu_segueunita.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_utility.h"
#include "dialogs/input/U_frmtrattog.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"

TSingleWindow<TfrmGenericaTratti> frmGenericaTratti;

namespace {

constexpr int kHelp = 210;
// Serves both as the height proposed for a new stretch and as the limit under which a design takes
// the remaining depth instead.
constexpr double kAltezzaProposta = 1.0;  // m

// Starts at 1 because column 0 is the grid's own narrow one. The order must match the column list
// in PreparaGriglia, since CaricaCella picks the field by this number.
enum Colonna : int { kNumero = 1, kAltezza, kArea, kInerzia, kModulo, kColore };

FormSpec Spec() {
  return {.name = "frmGenericaTratti", .caption = {"Paratia generica ", "Generic section"}, .kind = kDataWindow,
          .help = kHelp};
}

std::string Valore(double v, TipoUnita unit) { return FormatInUnit(v, unit, 2); }
std::string ConUnita(double v, TipoUnita unit) { return Valore(v, unit) + " " + UnitSymbol(unit); }

// Summed afresh at each call, so the total has no stored copy to keep in step with the list.
double SommaAltezze() {
  double somma = 0;
  for (const cTrattoParatia& t : TrattiParatia) somma += t.AltezzaTratto;
  return somma;
}

}  // namespace

// In a design with a reference depth of 8 m and 7.4 m already described, the proposal is 0.6 m;
// with 5 m described, 3 m remain and it stays at 1 m. Outside a design it is 1 m whatever remains.
// The remainder can be zero or negative when the list already fills the depth, so Aggiungi checks
// for room before calling this.
cTrattoParatia NuovoTratto(int n) {
  cTrattoParatia t;
  const double resto = ProfonditaRiferimento() - SommaAltezze();
  t.AltezzaTratto = Lavoro.tipoProblema == PROBLEMA_PROGETTO && resto <= kAltezzaProposta ? resto : kAltezzaProposta;
  // Each component advances by its own step and wraps at 256, so neighbouring stretches differ: n
  // = 0 gives (148, 76, 15), n = 1 gives (168, 88, 30), and at n = 6 red wraps from 268 to 12.
  t.Colore = RGB(std::uint8_t((20 * n + 148) % 256), std::uint8_t((12 * n + 76) % 256), std::uint8_t((15 * n + 15) % 256));
  return t;
}

TfrmGenericaTratti::TfrmGenericaTratti(QWidget* owner) : TfrmGeometria(owner, Spec()) {
  Build({
      RigaAltezza({"Altezza fuori terra", "Total Height of excavation"}),
      RigaLunghezza([] { RicontaDerivati(); }),
      RigaInfissione(),
      {.name = "CbCordolo", .kind = kCheckRow, .label = {"Cordolo in testa", "Top curb"}, .var = &Tipologia.cordolo,
       .tipomsg = MSG_DATACNG},
      {.name = "BtCordolo", .kind = kButtonRow, .label = {"Definisci >>", "Set >>"},
       .handler = [this] { DefinisciCordolo(); },
       .enabled = [] { return Tipologia.cordolo != 0 && HasFinestraCordolo(); }},
      {.name = "BtAggiungi", .kind = kButtonRow, .label = {"Aggiungi", "Add"}, .handler = [this] { Aggiungi(); }},
      {.name = "BtModifica", .kind = kButtonRow, .label = {"Modifica", "Edit"}, .handler = [this] { Modifica(); }},
      {.name = "BtElimina", .kind = kButtonRow, .label = {"Elimina", "Delete"}, .handler = [this] { Elimina(); }},
      {.name = "GrTratti", .kind = kGridRow, .column = 1},
      {.name = "LbHtot", .kind = kLabelRow, .column = 1},
      {.name = "LbMu", .kind = kLabelRow, .column = 1},
      {.name = "LbXi", .kind = kLabelRow, .column = 1},
      {.name = "LbE", .kind = kLabelRow, .column = 1},
      {.name = "LbNu", .kind = kLabelRow, .column = 1},
      {.name = "LbPeso", .kind = kLabelRow, .column = 1},
  }, {RegolaSezione(), RegolaScavi()});
  // Needs the grid that Build has just made, and must come before MostraTratto, which fills the
  // rows through the callbacks installed here.
  PreparaGriglia();
  MostraTratto(0);
  // The chosen stretch's read-out names its units.
  SegueUnita(this, [this] { MostraLettura(Selezionato()); });
  frmGenericaTratti.Set(this);
}

void TfrmGenericaTratti::PreparaGriglia() {
  ZUGrid* grid = Grid("GrTratti");
  grid->ReadOnly = true;
  constexpr double kTutto = 1e20;
  DefinisciColonne(grid, *this,
                   {{.intestazione = {"N°"}, .tipoDato = TINT, .decimali = 0, .max = 1e9,
                     .allineamento = taCenter, .larghezza = 30},
                    {.intestazione = {"Ht "}, .unita = LUNG1, .min = -kTutto, .max = kTutto, .larghezza = 85},
                    {.intestazione = {"A "}, .unita = AREA, .min = -kTutto, .max = kTutto, .larghezza = 85},
                    {.intestazione = {"J "}, .unita = INERZIA, .min = -kTutto, .max = kTutto, .larghezza = 85},
                    {.intestazione = {"W "}, .unita = WRES, .min = -kTutto, .max = kTutto, .larghezza = 85},
                    {.intestazione = {"colore", "colour"}, .tipoDato = TSTRING, .decimali = 0, .max = 0,
                     .larghezza = 50}});
  grid->SetHeaderFont(cCarFont("Arial", 8, clBlack, fsBold), -1);
  grid->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
  // The terms repeat the widths set above: 12 for column 0, 30 for the number, four of 85, 50 for
  // the colour, plus 24 for the bar, 456 in all. A changed column width must be changed here too.
  grid->SetWidthCol0(12);
  // Every column in sight, with room for the vertical scroll bar.
  grid->setMinimumSize(12 + 30 + 4 * 85 + 50 + 24, 150);
  grid->OnCellLoaded = [this](QObject*, int c, int r, QVariant& value) { CaricaCella(c, r, value); };
  // The grid reports its row from 1, the read-out wants the list position from 0.
  grid->OnRowChanged = [this](QObject*, int, int row) { MostraLettura(row - 1); };
  grid->OnDblClick = [this](QObject*) { Giudicato([this] { Modifica(); }); };
}

void TfrmGenericaTratti::CaricaCella(int c, int r, QVariant& value) {
  // Rows outside the list, such as the header, leave the value as the grid passed it.
  if (r < 1 || r > TrattiParatia.Count()) return;
  const cTrattoParatia& t = TrattiParatia[r - 1];
  switch (c) {
    case kNumero: value = r; break;
    case kAltezza: value = t.AltezzaTratto; break;
    case kArea: value = t.Area; break;
    case kInerzia: value = t.Inerzia; break;
    case kModulo: value = t.ModuloResistenza; break;
    // The colour is handed to the grid as a cell colour instead of being returned as a number to
    // print.
    case kColore: {
      const TColor colore = t.Colore;
      Grid("GrTratti")->SetDataCol(kColore, QString(), value, &colore);
      break;
    }
    default: break;
  }
}

// Gives -1 when the grid's current data row is 0, so callers must check the range before indexing
// the list.
int TfrmGenericaTratti::Selezionato() const { return Grid("GrTratti")->CurrentDataRow() - 1; }

void TfrmGenericaTratti::MostraTratto(int tratto) {
  ZUGrid* grid = Grid("GrTratti");
  // The row count goes first, so that the row selected next exists even when a stretch has just
  // been appended.
  grid->SetDataRowCount(TrattiParatia.Count());
  grid->SetCurrentDataRow(tratto + 1);
  grid->RefreshData();
  MostraLettura(tratto);
}

void TfrmGenericaTratti::MostraLettura(int k) {
  auto set = [this](const char* name, const std::string& text) {
    Control<QLabel>(name)->setText(QString::fromStdString(text));
  };
  set("LbHtot", "Htot = " + ConUnita(SommaAltezze(), LUNG1));
  // The total height above is written even with no valid stretch; the other labels then keep their
  // former text.
  if (k < 0 || k >= TrattiParatia.Count()) return;
  const cTrattoParatia& t = TrattiParatia[k];
  set("LbMu", "Mu = " + ConUnita(t.MomentoUltimo, MOMENTO));
  set("LbXi", "Xi = " + Valore(t.FattoreTaglio, UDIM));
  set("LbE", "E = " + ConUnita(t.ModuloElastico, PRESS1));
  set("LbNu", "ν   = " + Valore(t.Poisson, UDIM));
  set("LbPeso", (English() ? "Weight = " : "Peso = ") + ConUnita(t.Peso, PESO));
}

void TfrmGenericaTratti::Aggiungi() {
  // No stretch is added once the heights reach the reference depth. The comparison is in
  // millimetres, not on the raw sum of doubles.
  if (Millimetri(SommaAltezze()) >= Millimetri(ProfonditaRiferimento())) return;
  // Taken once, so that the insertion position, the proposed colour and the row selected
  // afterwards agree.
  const int n = TrattiParatia.Count();
  AddItem<cTrattoParatia>(TrattiParatia, n, NuovoTratto(n),
          [this, n](cTrattoParatia* t) -> QDialog* { return new TfrmTrattoG(this, n, t); },
          [this, n] { MostraTratto(n); });
}

void TfrmGenericaTratti::Modifica() {
  const int k = Selezionato();
  ModifyItem<cTrattoParatia>(TrattiParatia, k, [this, k](cTrattoParatia* t) -> QDialog* { return new TfrmTrattoG(this, k, t); },
             [this, k] { MostraTratto(k); });
}

// The stretch before the deleted one is selected; the new first one when the
// first was deleted.
void TfrmGenericaTratti::Elimina() {
  const int k = Selezionato();
  // Refuses when a single stretch is left or when no valid row is selected.
  if (TrattiParatia.Count() <= 1 || k < 0 || k >= TrattiParatia.Count()) return;
  TrattiParatia.Delete(k);
  MostraTratto(k > 0 ? k - 1 : 0);
  // Sent last, when the list and the grid already agree.
  SendAllChanged();
}

// The list put back may be longer or shorter than the grid shows.
void TfrmGenericaTratti::ModelloRimesso() {
  TfrmGeometria::ModelloRimesso();
  // The old selection is kept where it still exists: position 4 becomes 2 when three stretches
  // come back. The inner max keeps the upper bound at 0 for an empty list, since clamp needs a
  // lower bound no greater than the upper one.
  MostraTratto(std::clamp(Selezionato(), 0, std::max(TrattiParatia.Count() - 1, 0)));
}

// Closing is not refused here; the derived counts are brought up to date first.
bool TfrmGenericaTratti::CloseQuery() {
  RicontaDerivati();
  return true;
}
