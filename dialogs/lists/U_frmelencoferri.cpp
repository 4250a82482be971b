/*
 * Lists the stem bars of FerriMuro, lets two of their values be typed in the grid, and outlines
 * the current bar in the graphics window. Some shapes are left out, so a grid row is not an array
 * index: indici_ holds the translation, RefreshElenco rebuilds it and Ferro reads it for the
 * handlers. A typed value first flushes the pending edits, then goes to ScriviFerroMuro, which may
 * refuse it; a deletion goes through TogliFerroMuro. Only a change that went through is announced
 * with SendChanged.
 */
#include "dialogs/lists/U_frmelencoferri.h"

#include <numbers>

#include "app/CompagneGrafica.h"
#include "app/FerroTenuto.h"
#include "app/MouseArmature.h"
#include "app/U_frmgrafica.h"
#include "controls/Zu_commit.h"
#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/SezioneCostruibile.h"
#include "platform/DataChange.h"

TSingleWindow<TfrmElencoFerri> frmElencoFerri;

namespace {

// The shapes that the list leaves out (the schedule's own pieces).
bool Elencato(const FERRO_MURO& f) { return f.sagoma != 4 && f.sagoma != 5 && f.sagoma != 9; }
// A bar the list neither edits nor deletes.
constexpr std::int32_t kSagomaFissa = 6;
constexpr TColor kSoloLettura = RGB(255, 255, 200);
// What the bar editor's "Applica" sends too.
constexpr int kCambioFerri = MSG_GRAPH | MSG_DATACNG;

// The range test guards the array access, so a value other than 0 or 1 shows as "--".
QString Destinazione(std::int32_t d) {
  static const char* const nomi[2] = {"PARAMENTO", "FONDAZIONE"};
  // A new bar holds -1: no name.
  return QString::fromLatin1(d == 0 || d == 1 ? nomi[d] : "--");
}

ColonnaGriglia Calcolata(Texts t, TipoUnita u) {
  return {.intestazione = std::move(t), .unita = u, .min = 1, .max = 999, .modificabile = false, .larghezza = 80};
}

}  // namespace

TfrmElencoFerri::TfrmElencoFerri(QWidget* owner)
    : TfrmElenco(owner,
                 {.name = "frmElencoFerri", .caption = {"Elenco Ferri", "Steel list"}, .size = QSize(620, 300),
                  .flags = Qt::Tool | Qt::WindowStaysOnTopHint},
                 {
                     Pulsante("btmod", {"Modifica", "Edit"}, [this] { btmodClick(); }),
                     Pulsante("btdel", {"Elimina", "Delete"}, [this] { btdelClick(); }),
                 }) {
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"Destinazione", "Destination"}, .tipoDato = TSTRING, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 100},
                    {.intestazione = {"d ", "d "}, .unita = LUNG3, .decimali = 0, .min = 2, .max = 999,
                     .larghezza = 60},
                    {.intestazione = {"nt", "nt"}, .tipoDato = TINT, .decimali = 0, .min = 1, .max = 99,
                     .allineamento = taCenter, .larghezza = 45},
                    Calcolata({"L ", "L "}, LUNG2), Calcolata({"Pferro ", "Wsteel "}, FORZA1),
                    Calcolata({"Pgruppo ", "Wgroup "}, FORZA1)});
  // Tints the columns that cannot be edited, leaving diameter and number in the grid's normal
  // colour.
  for (int c : {kDestinazione, kLunghezza, kPeso, kPesoGruppo}) grid_->SetColor(c, kSoloLettura, clBlack);
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& v) { ZUGrid1EndCellEdit(col, row, v); };
  grid_->OnRowChanged = [this](QObject*, int vecchia, int nuova) { ZUGrid1RowChanged(vecchia, nuova); };
  RefreshElenco();
}

// Millimetres and centimetres are turned into metres before the volume is taken. A bar of 16 mm
// and 100 cm has d = 0.016, a section of about 0.000201 m2 and so a weight of about 1.58 kg.
double TfrmElencoFerri::PesoFerro(double diametro, double lunghezza) {
  const double d = diametro * 0.001;
  return lunghezza * 0.01 * (std::numbers::pi / 4 * d * d) * 7850;
}

// Must run after anything that adds, removes or reorders bars, or the rows would point at the
// wrong ones. With shapes 1, 4, 2 in the array the list becomes {0, 2}, and row 2 stands for bar
// 2.
void TfrmElencoFerri::RefreshElenco() {
  indici_.clear();
  for (std::size_t i = 0; i < FerriMuro.size(); ++i)
    if (Elencato(FerriMuro[i])) indici_.push_back(int(i));
  TfrmElenco::Aggiorna();
}

// The second test covers an array that has become shorter since the list was built: a stale index
// gives -1 instead of a read past the end.
int TfrmElencoFerri::Ferro(int row) const {
  if (row < 1 || std::size_t(row) > indici_.size()) return -1;
  const int k = indici_[std::size_t(row - 1)];
  return k < int(FerriMuro.size()) ? k : -1;
}

void TfrmElencoFerri::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  const int k = Ferro(row);
  if (k < 0) return;
  const FERRO_MURO& f = FerriMuro[std::size_t(k)];
  switch (col) {
    case kDestinazione: value = Destinazione(f.destinazione); break;
    case kDiametro: value = f.diametro; break;
    case kNumero: value = f.nTondini; break;
    case kLunghezza: value = f.GetLunghezza(); break;
    case kPeso: value = PesoFerro(f.diametro, f.GetLunghezza()); break;
    case kPesoGruppo: value = PesoFerro(f.diametro, f.GetLunghezza()) * f.nTondini; break;
    default: break;
  }
}

void TfrmElencoFerri::ZUGrid1EndCellEdit(int col, int row, const std::string& valore) {
  const std::optional<double> v = ParseNumber(valore);
  // Builds the bar as it would be with the typed value, without touching the array. It reads *v,
  // so it may be called only once v is known to hold a number. The number of bars loses its
  // decimals: 4.7 becomes 4.
  const auto scritto = [&](int k) {
    FERRO_MURO f = FerriMuro[std::size_t(k)];
    if (col == kDiametro) f.diametro = *v;
    if (col == kNumero) f.nTondini = std::int32_t(*v);
    return f;
  };
  // The tests run left to right, each relying on the one before. A value that changes nothing
  // stops here, before the pending edits are forced out.
  if (!v || Ferro(row) < 0 || scritto(Ferro(row)) == FerriMuro[std::size_t(Ferro(row))]) return;
  // The bar editor's working copy, of this bar or another, is written
  // first: the value typed then lands on the bar as the copy left it.
  if (!ApplicaSospesi()) {
    // The pending edits could not be written, so the typed value is dropped and the cell shows the
    // stored one again.
    grid_->RefreshData();
    return;
  }
  // Row and bar are looked up and compared afresh, because writing the pending copy may have
  // changed the array or already brought in the same value.
  const int k = Ferro(row);
  if (k < 0) return;
  const FERRO_MURO f = scritto(k);
  if (f == FerriMuro[std::size_t(k)]) return;
  // A bar must fit in the stem it is laid in: the value is refused.
  if (const std::optional<Impedimento> i = ScriviFerroMuro(k, f)) {
    // The cell goes back to the stored value before the message opens.
    grid_->RefreshData();
    MsgOk(i->Testo(), "");
    return;
  }
  grid_->RefreshData();
  SendChanged(kCambioFerri);
}

void TfrmElencoFerri::btmodClick() {
  const int k = Ferro(grid_->CurrentDataRow());
  if (k < 0 || FerriMuro[std::size_t(k)].sagoma == kSagomaFissa) return;
  ApriCompagna(Compagna::VerticiFerro, ContestoCompagna{.ferro = k});
  // The editor can alter or re-sort the bars, so the index list is rebuilt once the call returns.
  RefreshElenco();
}

void TfrmElencoFerri::btdelClick() {
  const int row = grid_->CurrentDataRow();
  const int k = Ferro(row);
  if (k < 0 || FerriMuro[std::size_t(k)].sagoma == kSagomaFissa) return;
  // The outline is taken off while k still denotes this bar; after the removal the same index
  // would mean another bar or none.
  Evidenzia(row, false);
  if (!TogliFerroMuro(k)) return;
  RefreshElenco();
  SendChanged(kCambioFerri);
}

void TfrmElencoFerri::Evidenzia(int row, bool evidenziata) const {
  const int k = Ferro(row);
  if (k >= 0 && frmGrafica) EvidenziaSagoma(*frmGrafica, k, evidenziata);
}

// The old outline goes first, so that if both rows are the same the bar ends up outlined.
void TfrmElencoFerri::ZUGrid1RowChanged(int vecchia, int nuova) {
  Evidenzia(vecchia, false);
  Evidenzia(nuova, true);
}

// Leaves no outline behind in the drawing and closes the bar editor opened from here.
void TfrmElencoFerri::FormClose() {
  Evidenzia(grid_->CurrentDataRow(), false);
  ChiudiCompagna(Compagna::VerticiFerro);
}
