/*
 * Shows the load combinations in one grid and the terms of the selected one in a second, and edits
 * the model's global arrays in place. Selecting a row in the first grid sets corrente_ and runs
 * MostraCombinazione, which loads the factors that the second grid's cells read. The editing
 * handlers change the model and then call Modifica, which recomputes the equal pairs, redraws the
 * first grid and updates the buttons. Nothing is announced while the window is open: modificato_
 * gathers the changes and FormClose sends them once.
 */
#include "dialogs/lists/U_frmelencocombinazioni.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <algorithm>

#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/U_defcombinazioni.h"

namespace {

// The two rows every combination starts with, before its terms.
constexpr int kRigheFisse = 2;
// G1 unfavourable in COEFF_AZIONI.
constexpr int kG1Sfavorevole = 2;

ColonnaGriglia Testo(Texts t, eTextAlign a = taCenter) {
  return {.intestazione = std::move(t), .tipoDato = TSTRING, .allineamento = a, .modificabile = false};
}

ColonnaGriglia Numero(Texts t) {
  return {.intestazione = std::move(t), .tipoDato = TDOUBLE, .modificabile = false};
}

// `abilitato` is the condition under which the button is enabled. Its answer depends on model
// state, so code that changes the combinations must end in ApplyEnabling, as Modifica and
// MostraCombinazione do.
FormRow BottoneComb(const char* nome, Texts testo, std::function<void()> azione, std::function<bool()> abilitato,
                    const char* gruppo) {
  return {.name = nome, .kind = kButtonRow, .label = std::move(testo), .handler = std::move(azione),
          .enabled = std::move(abilitato), .group = gruppo};
}

}  // namespace

TfrmElencoCombinazioni::TfrmElencoCombinazioni(QWidget* owner)
    : TZUForm(owner, {.name = "frmElencoCombinazioni",
                      .caption = {"Elenco Combinazioni", "Combinations of loads"},
                      .kind = kDataWindow,
                      .help = 314,
                      .groups = {{"GroupBox2", {" Combinazioni generate ", "Combinations"}},
                                 {"GroupBox1", {" Condizioni della combinazione ", "Load cases of combination"},
                                  "", 1}},
                      .size = QSize(860, 420)}) {
  // Made and deleted by its command, modally.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Button4's condition tests grid2_ for null because the pointer is filled only after Build
  // returns.
  Build({
      {.name = "ZUGrid1", .kind = kGridRow, .group = "GroupBox2"},
      BottoneComb("Button1", {"&Elimina combinazione", "Delete combination"}, [this] { Button1Click(); },
                  [] { return NumeroCombinazioni() > 0; }, "GroupBox2"),
      BottoneComb("Button2", {"&Elimina combinazioni uguali", "Delete combinations equal"},
                  [this] { Button2Click(); }, [this] { return !coppie_.empty(); }, "GroupBox2"),
      BottoneComb("Button5", {"&Duplica combinazione", "Duplica combination"}, [this] { Button5Click(); },
                  [] { return NumeroCombinazioni() > 0; }, "GroupBox2"),
      {.name = "ZUGrid2", .kind = kGridRow, .group = "GroupBox1"},
      BottoneComb("Button4", {"Elimina condizione", "Delete load case"}, [this] { Button4Click(); },
                  [this] { return grid2_ && grid2_->DataRowCount() > 1; }, "GroupBox1"),
  });
  grid1_ = Grid("ZUGrid1");
  grid2_ = Grid("ZUGrid2");
  DefinisciColonne(grid1_, *this,
                   {Testo({"N°", "N°"}), Testo({"Caso ", "Type "}), Testo({"Sisma ", "Seismic "})});
  // The fav/unfav combo is the one column left editable, so ZUGrid2EndCellEdit accepts values for
  // that column alone.
  DefinisciColonne(grid2_, *this,
                   {Testo({"N°", "N°"}), Testo({"Condizione", "Case"}, taLeftJustify),
                    {.intestazione = {"fav/sfav ", "fav/unfav "}, .tipo = ctCombo, .tipoDato = TINT,
                     .allineamento = taLeftJustify},
                    Numero({"g", "g"}), Numero({"cpart", "factor"})});
  // Fonts belong to the columns, so they follow them.
  for (ZUGrid* g : {grid1_, grid2_}) g->SetFont("Arial", 8, 8, clBlack, clBlack);
  // "g" in the Symbol font reads as gamma.
  grid2_->SetHeaderFont(cCarFont("Symbol", 10, clBlack, fsBold), kGamma);
  for (auto [c, w] : {std::pair{kNumeroComb, 70}, {kCaso, 60}, {kSisma, 100}}) grid1_->SetWidthCol(c, w);
  for (auto [c, w] : {std::pair{kNumeroTerm, 35}, {kCondizione, 130}, {kFavorevole, 75}, {kGamma, 50},
                      {kPartecipazione, 55}})
    grid2_->SetWidthCol(c, w);
  grid1_->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { ZUGrid1CellLoaded(c, r, v); };
  grid2_->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { ZUGrid2CellLoaded(c, r, v); };
  grid2_->OnEndCellEdit = [this](QObject*, int c, int r, const std::string& v) { ZUGrid2EndCellEdit(c, r, v); };
  grid2_->OnComboDropDown = [](QObject*, int, int, QVariant& n) { n = 2; };
  // The two flags, in grid 1's font.
  grid2_->OnComboInit = [this](QObject*, QComboBox* combo, int, int) {
    combo->setMaxVisibleItems(2);
    combo->setFont(grid1_->font());
  };
  grid2_->OnComboCellLoaded = [](QObject*, QComboBox*, int, int item, QVariant& text) {
    text = QString(item == 1 ? "SFAV" : "FAV");
  };
  // Grid rows count from 1 and corrente_ from 0: selecting row 3 makes combination 2 current.
  grid1_->OnRowChanged = [this](QObject*, int, int nuova) {
    corrente_ = nuova - 1;
    MostraCombinazione();
  };
  if (auto* box = findChild<QGroupBox*>("GroupBox2")) box->installEventFilter(this);
  // The pairs come first, because both the number cells and Button2's condition read coppie_.
  AggiornaCoppie();
  MostraCombinazione();
}

// The stored counter and the vector can disagree, so the smaller one wins: a counter of 5 over 3
// elements gives 3, and a negative counter gives 0. Loops and index checks here go through this
// count and not through Lavoro.nCombinazioni.
int TfrmElencoCombinazioni::NumeroCombinazioni() {
  return std::clamp(Lavoro.nCombinazioni, 0, std::int32_t(Combinazioni.size()));
}

// The pointer leads into the Combinazioni vector, so it must not be kept across anything that
// resizes the vector. Handlers ask for it afresh.
cCOMBINAZIONE* TfrmElencoCombinazioni::Corrente() const {
  return corrente_ >= 0 && corrente_ < NumeroCombinazioni() ? &Combinazioni[std::size_t(corrente_)] : nullptr;
}

// Without a current combination the terms grid is emptied and the factors are left alone, since no
// cell will read them.
void TfrmElencoCombinazioni::MostraCombinazione() {
  grid1_->SetDataRowCount(NumeroCombinazioni());
  grid1_->RefreshData();
  const cCOMBINAZIONE* c = Corrente();
  if (!c) {
    grid2_->SetDataRowCount(0);
    grid2_->RefreshData();
    ApplyEnabling();
    return;
  }
  // The factors must be ready before grid2_ is refreshed, because its gamma cells read coeff_.
  // Starting from 1.0 makes any entry that is not overwritten neutral.
  coeff_.fill(1.0);
  c->GetCoeffAzioni(coeff_);
  // Self-weight and earth pressure take two rows ahead of the terms: a combination with 3 terms
  // shows 5 rows.
  grid2_->SetDataRowCount(c->NumeroCondizioni() + kRigheFisse);
  grid2_->SetCurrentDataRow(1);
  grid2_->RefreshData();
  ApplyEnabling();
}

void TfrmElencoCombinazioni::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > NumeroCombinazioni()) return;
  const cCOMBINAZIONE& c = Combinazioni[std::size_t(row - 1)];
  switch (col) {
    case kNumeroComb: {
      QString testo = QString::number(row);
      // Finds the first pair holding this combination on either side; one that belongs to several
      // pairs shows just that first mark.
      const auto coppia = std::find_if(coppie_.begin(), coppie_.end(),
                                       [row](const auto& p) { return p.first == row - 1 || p.second == row - 1; });
      // The letter comes from the pair's position, starting at character 66: both members of pair
      // 0 get "(B)", those of pair 1 "(C)".
      if (marcatura_ && coppia != coppie_.end())
        testo += QString("   (") + QChar(66 + int(coppia - coppie_.begin())) + ")";
      else
        testo += " ";
      value = testo;
      break;
    }
    case kCaso: value = QString::fromStdString(c.GetTipoSigla()); break;
    case kSisma: value = QString::fromStdString(c.sismica ? c.GetSismaSigla() : "Assente"); break;
    default: break;
  }
}

void TfrmElencoCombinazioni::ZUGrid2CellLoaded(int col, int row, QVariant& value) const {
  const cCOMBINAZIONE* c = Corrente();
  if (!c || row < 1 || row > c->NumeroCondizioni() + kRigheFisse) return;
  // Row 3 is term 0. Rows 1 and 2 give -2 and -1, and a negative index marks them as the fixed
  // rows, which have no entry in `termini` or `coefficienti`.
  const int termine = row - kRigheFisse - 1;
  const CONDIZIONE* condizione = termine >= 0 ? c->CondizioneTermine(termine) : nullptr;
  switch (col) {
    case kNumeroTerm: value = QString::number(row); break;
    case kCondizione:
      if (row == 1)
        value = QString(English() ? "Self-weight" : "Peso proprio");
      else if (row == 2)
        value = QString(English() ? "Earth pressure" : "Spinta terreno");
      else
        value = QString::fromStdString(condizione ? condizione->GetLabel(1, 0) : std::string());
      break;
    // The fixed rows carry constant flags that match their factors below: self-weight has 1 with
    // factor 1.0, earth pressure 0 with the unfavourable G1 factor.
    case kFavorevole: value = row == 1 ? 1 : row == 2 ? 0 : c->termini[std::size_t(termine)].favorevole; break;
    case kGamma:
      if (row == 1)
        value = 1.0;
      else if (row == 2)
        value = coeff_[kG1Sfavorevole];
      else
        value = condizione ? condizione->GetCoeffParziale(c->termini[std::size_t(termine)].favorevole, coeff_) : 1.0;
      break;
    case kPartecipazione: value = termine >= 0 ? c->coefficienti[std::size_t(termine)] : 1.0; break;
    default: break;
  }
}

// Accepts a change only on a real term: text that is not a number, another column and the two
// fixed rows are ignored. Any non-zero number is stored as 1, and choosing the flag already set
// does not mark the project as modified.
void TfrmElencoCombinazioni::ZUGrid2EndCellEdit(int col, int row, const std::string& valore) {
  cCOMBINAZIONE* c = Corrente();
  const std::optional<double> v = ParseNumber(valore);
  const int termine = row - kRigheFisse - 1;
  if (!c || !v || col != kFavorevole || termine < 0 || termine >= c->NumeroCondizioni()) return;
  std::int32_t& favorevole = c->termini[std::size_t(termine)].favorevole;
  const std::int32_t nuovo = *v != 0 ? 1 : 0;
  if (nuovo == favorevole) return;
  favorevole = nuovo;
  Modifica();
  // Redraws the whole grid because the term's gamma depends on the flag just changed.
  grid2_->RefreshData();
}

// After the deletion the last remaining combination becomes current: with 3 left, row 3 and index
// 2. With none left the grid is still asked for row 1, but corrente_ becomes -1, so Corrente
// returns null and the terms grid empties.
void TfrmElencoCombinazioni::Button1Click() {
  if (NumeroCombinazioni() == 0) return;
  DeleteCombinazione(corrente_, Lavoro.nCombinazioni, Combinazioni);
  grid1_->SetDataRowCount(NumeroCombinazioni());
  grid1_->SetCurrentDataRow(std::max(1, NumeroCombinazioni()));
  corrente_ = NumeroCombinazioni() - 1;
  Modifica();
  MostraCombinazione();
}

// Removal can shift any index, so the selection goes back to the first combination instead of
// trying to follow the old one.
void TfrmElencoCombinazioni::Button2Click() {
  if (coppie_.empty()) return;
  RemoveCombinazioniUguali(1, 0);
  grid1_->SetDataRowCount(NumeroCombinazioni());
  grid1_->SetCurrentDataRow(1);
  corrente_ = 0;
  Modifica();
  MostraCombinazione();
}

// The two fixed rows give a negative term index and cannot be deleted. The row count is reduced
// before the refresh so that no row is drawn for the term just removed.
void TfrmElencoCombinazioni::Button4Click() {
  cCOMBINAZIONE* c = Corrente();
  const int termine = grid2_->CurrentDataRow() - kRigheFisse - 1;
  if (!c || termine < 0 || termine >= c->NumeroCondizioni()) return;
  c->DeleteCondizione(termine);
  grid2_->SetDataRowCount(c->NumeroCondizioni() + kRigheFisse);
  grid2_->RefreshData();
  Modifica();
}

void TfrmElencoCombinazioni::Button5Click() {
  const cCOMBINAZIONE* c = Corrente();
  if (!c) return;
  // Copied by value first, because `c` points into the vector that the next two lines may
  // reallocate.
  const cCOMBINAZIONE copia = *c;
  // Drops elements beyond the counted ones so that the copy lands right after them: with a counter
  // of 4 over 6 elements, the vector is cut to 4, the copy becomes the fifth and the counter 5.
  Combinazioni.resize(std::size_t(NumeroCombinazioni()));
  Combinazioni.push_back(copia);
  Lavoro.nCombinazioni = std::int32_t(Combinazioni.size());
  Modifica();
  MostraCombinazione();
}

// A redraw is enough here: Modifica keeps coppie_ current after each edit, whether the marks are
// visible or not.
void TfrmElencoCombinazioni::GroupBox2Click() {
  marcatura_ = !marcatura_;
  grid1_->RefreshData();
}

// Uses the same arguments as the removal in Button2Click; change both together, or the marked
// pairs and the removed ones may differ.
void TfrmElencoCombinazioni::AggiornaCoppie() { coppie_ = FindCombinazioniUguali(1, 0); }

// The pairs are recomputed before the redraw and the enabling, which both depend on them.
void TfrmElencoCombinazioni::Modifica() {
  modificato_ = true;
  AggiornaCoppie();
  grid1_->RefreshData();
  ApplyEnabling();
}

// The event still goes on to the base class, so the group box keeps its normal mouse handling.
bool TfrmElencoCombinazioni::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease && oggetto->objectName() == "GroupBox2") GroupBox2Click();
  return TZUForm::eventFilter(oggetto, evento);
}

// Null terms are removed before modificato_ is tested, so a cleanup on its own is announced too.
// An untouched list sends nothing.
void TfrmElencoCombinazioni::FormClose() {
  if (RemoveTerminiNulli() > 0) {
    MsgOk("Le condizioni con partecipazione nulla sono state eliminate dalle combinazioni di calcolo.", "");
    // The project is no longer the file's, though nothing read changed.
    modificato_ = true;
  }
  if (modificato_) SendAllChanged();
}
