/*
 * Lists a layout's drawings in a grid and writes edits straight back into the layout. The grid
 * pulls its cells through CellLoaded and hands each finished edit to EndCellEdit, which turns
 * centimetres into page units and then tells the opener through aggiorna_. mostrati_ copies the
 * drawings as they stood when the rows were last filled; Ritrova compares it with the layout to
 * find where a row's drawing is now. A refresh must therefore look the chosen row up before
 * Ricarica replaces the copy.
 */
#include "drawing/ui/U_frmelencodisegni.h"

#include <algorithm>
#include <cmath>

#include "controls/ColonneGriglia.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_utility.h"
#include "model/Impaginatore.h"

TSingleWindow<TfrmElencoDisegni> frmElencoDisegni;

namespace {

// Numbered in the order of the definitions given to DefinisciColonne; column 0 is the grid's own
// narrow one.
enum Colonna { kNumero = 1, kNome, kX, kY, kPagina };

constexpr double kPosizioneMassima = 100000;

FormSpec Spec(int helpContext, int english) {
  return {.name = "frmElencoDisegni",
          .caption = {"Elenco disegni", "Drawing list"},
          .kind = kDataWindow,
          .help = helpContext,
          .size = QSize(440, 260),
          .flags = Qt::WindowStaysOnTopHint,
          .italianOnly = english == 0};
}

}  // namespace

TfrmElencoDisegni::TfrmElencoDisegni(QWidget* owner, const std::vector<std::string>* viewNames,
                                     IMPAGINATORE* layout, int helpContext, int english,
                                     std::function<void(bool eliminato)> aggiorna)
    : TZUForm(owner, Spec(helpContext, english)), nomi_(viewNames), layout_(layout), aggiorna_(std::move(aggiorna)) {
  Build({
      {.name = "ZUGrid1", .kind = kGridRow},
      {.name = "Button1", .kind = kButtonRow, .label = {"Elimina", "Delete"}, .handler = [this] { Elimina(); },
       .enabled = [this] { return layout_->nDisegni() > 0 && !senzaScelta_; }},
  });
  grid_ = Grid("ZUGrid1");
  grid_->SetWidthCol0(20);
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"N°"}, .tipoDato = TINT, .decimali = 0, .allineamento = taCenter, .larghezza = 40},
                    {.intestazione = {"Disegno", "Drawing"}, .tipoDato = TCHARP, .decimali = 0,
                     .allineamento = taLeftJustify, .larghezza = 120},
                    {.intestazione = {"X "}, .unita = LUNG2, .decimali = 1, .max = kPosizioneMassima, .larghezza = 80},
                    {.intestazione = {"Y "}, .unita = LUNG2, .decimali = 1, .max = kPosizioneMassima, .larghezza = 80},
                    {.intestazione = {"nr.pag."}, .tipoDato = TINT, .decimali = 0, .min = 1, .max = 1,
                     .allineamento = taCenter, .larghezza = 50}});
  // Number and name are worked out from the layout, so they cannot be typed over; EndCellEdit has
  // no case for them either.
  grid_->SetColEnabled(kNumero, false);
  grid_->SetColEnabled(kNome, false);
  grid_->SetFont("Arial", 9, 9, clBlack, clBlack);
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { CellLoaded(col, row, value); };
  grid_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& value) { EndCellEdit(col, row, value); };
  // Any cell the user enters chooses its row again.
  grid_->OnCellEnter = [this](QObject*, int, int) {
    senzaScelta_ = false;
    ApplyEnabling();
  };
  Ricarica();
}

// A drawing may go to the page after the last one.
void TfrmElencoDisegni::Ricarica() {
  mostrati_ = layout_->disegni;
  // The limit follows the page count: with 3 pages the cell accepts 1 to 4.
  grid_->SetColMinMax(kPagina, 1, layout_->nPagine + 1);
  grid_->SetDataRowCount(layout_->nDisegni());
  grid_->RefreshData();
  ApplyEnabling();
}

void TfrmElencoDisegni::RefreshList() {
  const int row = grid_->CurrentDataRow();
  const bool scelta = !senzaScelta_ && row >= 1 && std::size_t(row) <= mostrati_.size();
  // Looked up while mostrati_ still holds the old rows; after Ricarica the row number could
  // already mean another drawing.
  const int dove = scelta ? Ritrova(row) : -1;
  Ricarica();
  if (dove >= 0) grid_->SetCurrentDataRow(dove + 1);
  // Losing the chosen drawing sets the flag, and a later refresh keeps it set; entering a cell
  // clears it.
  senzaScelta_ = senzaScelta_ || (scelta && dove < 0);
  ApplyEnabling();
}

int TfrmElencoDisegni::Ritrova(int row) const {
  if (row < 1 || std::size_t(row) > mostrati_.size()) return -1;
  // The preview moves drawings in place (a drag, a page): while the count
  // stands, each row is still its drawing.
  if (mostrati_.size() == layout_->disegni.size()) return row - 1;
  const DisegnoImpaginato& d = mostrati_[std::size_t(row - 1)];
  // Counts the equal drawings above the row, so that as many are skipped in the layout. Rows A, B,
  // A with the third chosen give 1; once B is deleted the layout is A, A, the first is skipped and
  // index 1 is returned.
  auto uguali = std::count(mostrati_.begin(), mostrati_.begin() + (row - 1), d);
  for (std::size_t i = 0; i < layout_->disegni.size(); ++i)
    if (layout_->disegni[i] == d && uguali-- == 0) return int(i);
  return -1;
}

// Without names only the view number is told, view 0 being "Disegno 1". With names, a view outside
// the list gives an empty name, and a passo other than -1 is appended counted from 1.
std::string TfrmElencoDisegni::Nome(int drawing) const {
  const DisegnoImpaginato& d = layout_->disegni[std::size_t(drawing)];
  if (!nomi_) return "Disegno " + std::to_string(d.vista + 1);
  std::string nome = d.vista >= 0 && d.vista < int(nomi_->size()) ? (*nomi_)[std::size_t(d.vista)] : std::string();
  if (d.passo != -1) nome += " (comb " + std::to_string(d.passo + 1) + ")";
  return nome;
}

void TfrmElencoDisegni::CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > layout_->nDisegni()) return;
  const DisegnoImpaginato& d = layout_->disegni[std::size_t(row - 1)];
  switch (col) {
    case kNumero: value = row; break;
    case kNome: value = QString::fromStdString(Nome(row - 1)); break;
    case kX: value = d.origine.x / layout_->scala; break;
    // Page ordinates go negative downwards, hence the sign. At scale 100 an origin of -1000 with a
    // frame top of 200 shows 8 cm; EndCellEdit reverses it, -8 * 100 - 200 = -1000.
    case kY: value = -(d.origine.y + d.cornice.Top) / layout_->scala; break;
    case kPagina: value = d.pagina + 1; break;
    default: break;
  }
}

// A page edit counts the pages again, so a drawing sent past the last page
// opens a new one (and is printed with it).
void TfrmElencoDisegni::EndCellEdit(int col, int row, const std::string& value) {
  if (row < 1 || row > layout_->nDisegni()) return;
  DisegnoImpaginato& d = layout_->disegni[std::size_t(row - 1)];
  const std::optional<double> valore = ParseNumber(value);
  // Text that is not a number leaves the drawing as it was and tells nobody.
  if (!valore) return;
  switch (col) {
    case kX: d.origine.x = *valore * layout_->scala; break;
    case kY: d.origine.y = -*valore * layout_->scala - d.cornice.Top; break;
    case kPagina:
      // The typed page counts from 1 and the stored one from 0; decimals are cut first, so 2.7
      // becomes page 2, stored as 1.
      d.pagina = RoundToInt(std::trunc(*valore), 1.0) - 1;
      layout_->AggiornaPagine();
      break;
    default: return;
  }
  if (aggiorna_) aggiorna_(false);
  // The grid is still closing its editor: its rows stay, its cells repaint.
  grid_->SetColMinMax(kPagina, 1, layout_->nPagine + 1);
  grid_->viewport()->update();
}

void TfrmElencoDisegni::Elimina() {
  const int i = senzaScelta_ ? -1 : Ritrova(grid_->CurrentDataRow());
  if (i < 0) return;
  layout_->RemoveDisegno(i);
  // Told before the rows are refilled, with true, because the drawings after the deleted one have
  // moved down by one index.
  if (aggiorna_) aggiorna_(true);
  Ricarica();
}
