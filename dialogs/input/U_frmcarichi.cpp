/*
 * Lists the loads of one load condition and edits them through dialogs, while the derived windows
 * supply the model list, the new load, the dialog and the final word on an accepted load.
 * RefreshCarichi fills `indici_`, which maps grid rows to positions in the model list; cells,
 * edits and deletions all go through that map. Stepping changes `condizione_` and must be followed
 * by a refresh. Edits are written to the model first and announced afterwards, and SeguiModifica
 * reads everything again once a change has been applied.
 */
#include "dialogs/input/U_frmcarichi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "controls/ColonneGriglia.h"
#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmcomuni.h"
#include "dialogs/input/U_frmcondizione.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/OperazioniModello.h"
#include "platform/qt/QtDataChange.h"

namespace {

constexpr int kLarghezzaTipo = 110;
constexpr int kLarghezzaValore = 80;
constexpr int kLarghezzaMarcatore = 12;
constexpr int kAltezzaGruppi = 22;
constexpr int kLarghezzaFreccia = 40;
const TColor kColoreDistribuiti = RGB(255, 255, 200);
const TColor kColoreConcentrati = RGB(200, 230, 255);

}  // namespace

TfrmCarichi::TfrmCarichi(QWidget* owner, FormSpec form, int lista, const int* condizione,
                         std::vector<Colonna> colonne, bool etichettaInRefresh)
    : TZUForm(owner, std::move(form)),
      lista_(lista),
      condizione_(condizione ? *condizione : 0),
      colonne_(std::move(colonne)),
      etichettaInRefresh_(etichettaInRefresh) {
  Build({
      {.name = "Button2", .kind = kButtonRow, .label = {"<<"}, .handler = [this] { Button2Click(); },
       .group = "GbCondizione"},
      {.name = "Panel1", .kind = kLabelRow, .group = "GbCondizione", .column = 1},
      {.name = "Button3", .kind = kButtonRow, .label = {">>"}, .handler = [this] { Button3Click(); },
       .group = "GbCondizione", .column = 2},
      {.name = "Button4", .kind = kButtonRow, .label = {"Dettagli >>", "Details >>"},
       .handler = [this] { Button4Click(); }, .group = "GbCondizione", .column = 3},
      {.name = "PanelGruppi", .kind = kCustomRow, .make = [this](QWidget* parent) { return Intestazioni(parent); }},
      {.name = "ZUGrid1", .kind = kGridRow},
      {.name = "btaggiungi", .kind = kButtonRow, .label = {"Aggiungi", "Add"}, .handler = [this] { BtaggiungiClick(); },
       .column = 1},
      {.name = "btmodifica", .kind = kButtonRow, .label = {"Modifica", "Edit"},
       .handler = [this] { BtmodificaClick(); }, .column = 1},
      {.name = "btelimina", .kind = kButtonRow, .label = {"Elimina", "Delete"},
       .handler = [this] { BteliminaClick(); }, .enabled = [this] { return indici_.Count() > 0; }, .column = 1},
  });
  auto* panel = Control<QLabel>("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setMinimumWidth(220);
  panel->setAlignment(Qt::AlignCenter);
  for (const char* freccia : {"Button2", "Button3"}) Button(freccia)->setFixedWidth(kLarghezzaFreccia);

  grid_ = Grid("ZUGrid1");
  // Values change only through the load's dialog, opened by the button or a double click, so an
  // edited load passes through Prepara before it is kept.
  grid_->ReadOnly = true;
  grid_->SetFont("Arial", 9, 9, clBlack, clBlack);
  grid_->SetWidthCol0(kLarghezzaMarcatore);
  // Text cells throughout: the grid only shows what CellLoaded formats.
  std::vector<ColonnaGriglia> griglia{{.intestazione = {"Tipo", "Type"}, .tipoDato = TSTRING, .decimali = 0, .max = 0,
                                       .allineamento = taLeftJustify, .larghezza = kLarghezzaTipo}};
  // The grid names each column's unit as chosen when it paints, as the cells
  // are formatted when they load: both follow a unit switch.
  for (const Colonna& c : colonne_)
    griglia.push_back({.intestazione = {c.intestazione, c.intestazione}, .tipoDato = TSTRING, .unita = c.unita,
                       .decimali = 0, .max = 0, .larghezza = kLarghezzaValore});
  DefinisciColonne(grid_, *this, griglia);
  // Every column in view, with room for the vertical scroll bar.
  grid_->setMinimumWidth(kLarghezzaMarcatore + kLarghezzaTipo + kLarghezzaValore * int(colonne_.size()) + 24);
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { BtmodificaClick(); };
  // A load is told by its record, read without the list's virtual (the
  // window may not be whole yet): the same list GetCarichiCondizione reads.
  segui_ = std::make_unique<TSeguiRiga>(grid_, [this](int row) {
    const Lista<CARICO>& l = lista_ == LISTA_PARATIA ? CarichiParatia : CarichiProfilo;
    // A row without a load, or an index past the end of a list that has become shorter, ends as -1
    // or fails the bound below, and a single zero byte then stands for the missing record.
    const int i = row >= 1 && row <= indici_.Count() ? indici_[row - 1] : -1;
    return i >= 0 && i < l.Count() ? StoredForm(l[i]) : std::vector<std::uint8_t>{0};
  });
  // Needed even though a refresh follows: with `etichettaInRefresh_` false, RefreshCarichi leaves
  // the label alone.
  MostraEtichetta();
  // Runs after `segui_` is made, so the first reading of the rows is also remembered.
  RefreshCarichi();
  OnDataChangeApplied(this, [this](int) { SeguiModifica(); });
}

// The two coloured panels naming the column groups, as wide as their columns.
QWidget* TfrmCarichi::Intestazioni(QWidget* parent) const {
  auto* box = new QWidget(parent);
  box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // One panel spans each group, so `colonne_` must hold its distributed columns first and the
  // concentrated ones after them for the panels to sit above the right columns. Four distributed
  // columns and three concentrated ones give 4 * 81 = 324 and 3 * 81 = 243 pixels.
  int distribuiti = 0, concentrati = 0;
  // Each column is drawn one pixel wider, with its grid line.
  for (const Colonna& c : colonne_) (c.distribuito ? distribuiti : concentrati) += kLarghezzaValore + 1;
  auto gruppo = [&](const char* name, Texts testo, int larghezza, TColor colore) {
    auto* label = new QLabel(QString::fromStdString(Text(testo)), box);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setFixedSize(larghezza, kAltezzaGruppi);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(colore), GetGValue(colore), GetBValue(colore)));
    label->setPalette(palette);
    // Without this a child label does not paint its own background, and the group colour would not
    // show.
    label->setAutoFillBackground(true);
    row->addWidget(label);
  };
  // Skips the marker and type columns with one grid line each: 12 + 110 + 2 = 124 pixels.
  row->addSpacing(kLarghezzaMarcatore + kLarghezzaTipo + 2);
  gruppo("PanelDistribuiti", {"Carichi distribuiti", "Distributed loads"}, distribuiti, kColoreDistribuiti);
  gruppo("PanelConcentrati", {"Carichi concentrati", "Concentrated loads"}, concentrati, kColoreConcentrati);
  row->addStretch(1);
  return box;
}

void TfrmCarichi::MostraEtichetta() {
  const CONDIZIONE* c = GetCondizione(condizione_);
  Control<QLabel>("Panel1")->setText(c ? QString::fromStdString(c->GetLabel(1, 0)) : QString());
}

void TfrmCarichi::SeguiModifica() {
  segui_->Segui([this] {
    // `inUso_` still tells how things stood at the last reading, so a condition that has dropped
    // out of use can be told from one merely stepped to beyond those in use. RefreshCarichi
    // overwrites the flag, so it has to come after this line.
    condizione_ = CondizioneSeguita(condizione_, inUso_);
    MostraEtichetta();
    RefreshCarichi();
  });
}

void TfrmCarichi::RefreshCarichi() {
  inUso_ = condizione_ < NumeroCondizioni();
  // The indexes are positions in the whole list, not within the condition: if loads 0, 3 and 5
  // belong to it, row 2 stands for load 3.
  GetCarichiCondizione(indici_, condizione_, lista_);
  grid_->SetDataRowCount(indici_.Count());
  grid_->RefreshData();
  if (etichettaInRefresh_) MostraEtichetta();
  // The delete button is enabled by the count in `indici_`, so it is evaluated again once the list
  // is rebuilt.
  ApplyEnabling();
  if (segui_) segui_->Ricorda();
}

void TfrmCarichi::CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > indici_.Count()) return;
  const int indice = indici_[row - 1];
  // Another window may have shortened the list since the last refresh; a stale index then leaves
  // the cell unfilled instead of reading past the end.
  if (indice < 0 || indice >= Carichi().Count()) return;
  const CARICO& carico = Carichi()[indice];
  if (col == 1) {
    value = QString::fromStdString(carico.GetTipoLabel(1));
    return;
  }
  if (col < 2 || col - 2 >= int(colonne_.size())) return;
  // Column 1 is the type, so column 5 is described by colonne_[3].
  const Colonna& c = colonne_[std::size_t(col - 2)];
  // A load fills just the columns of its own kind: for a concentrated load the right side is
  // false, which matches the columns with `distribuito` false, and the other cells stay blank.
  if (c.distribuito == (carico.IsConcentrato() == 0))
    value = QString::fromStdString(FormatInUnit(c.valore(carico), c.unita, 2));
}

void TfrmCarichi::Button2Click() {
  if (condizione_ <= 0) return;
  --condizione_;
  MostraEtichetta();
  RefreshCarichi();
}

// Stepping makes conditions ready to use; it does not put them in use.
void TfrmCarichi::Button3Click() {
  ++condizione_;
  // The new index must exist before its label is read: with 5 conditions allocated, stepping on
  // from 4 gives 5, and more are made first.
  if (condizione_ >= CondizioniAllocate) AddCondizioni();
  MostraEtichetta();
  RefreshCarichi();
}

void TfrmCarichi::Button4Click() {
  CONDIZIONE* originale = GetCondizione(condizione_);
  if (!originale) return;
  // The dialog works on a copy, so cancelling leaves the model's condition untouched.
  CONDIZIONE copia = *originale;
  const int indice = condizione_;
  bool avvisa = false;
  const int esito = CambioConfermato([&] {
    const auto scrive = [&] {
      // Looked up again by index rather than written through `originale`, since the conditions may
      // change while the dialog is open; one that is gone is skipped.
      if (CONDIZIONE* condizione = GetCondizione(indice)) *condizione = copia;
    };
    bool tabella = false;
    if (ModificaCondizione(this, indice, &copia, scrive, &tabella) == mrCancel) return int(mrCancel);
    CONDIZIONE* condizione = GetCondizione(indice);
    if (!condizione) return int(mrOk);
    // Nothing differs in the condition itself, so the only thing left to announce is a change the
    // dialog reported through `tabella`.
    if (copia == *condizione) {
      if (tabella) SendChanged(MSG_DATACNG);
      return int(mrOk);
    }
    // A new name alone marks the project modified; what the analysis reads
    // throws the results away.
    const bool analisi = !copia.IsEqual(*condizione);
    *condizione = copia;
    MostraEtichetta();
    SendChanged(analisi ? kDataChangeAll : MSG_DATACNG);
    avvisa = analisi;
    return int(mrOk);
  });
  // Given after the whole edit is over, and only if data the analysis reads has changed while
  // combinations exist; a mere renaming passes without it.
  if (esito != mrCancel && avvisa && Lavoro.nCombinazioni != 0)
    AvvisoDoppio("Controllare le combinazioni presenti.", "Check combinations defined.", English());
}

// Prepara adjusts a copy and runs before Add, so a refused load never reaches the list. With 2
// conditions in use and condition index 4 shown, a stored load raises the number in use to 5.
bool TfrmCarichi::Memorizza(const CARICO& accettato) {
  CARICO carico = accettato;
  if (!Prepara(carico) || Carichi().Add(carico) == 0) return false;
  // A load in a condition past those in use puts the conditions up to it in use.
  if (Lavoro.nCondizioni < condizione_ + 1) Lavoro.nCondizioni = condizione_ + 1;
  return true;
}

// The starting load is built at the click and so carries the condition shown at that moment.
void TfrmCarichi::BtaggiungiClick() {
  AddItem<CARICO>(
      NuovoCarico(), [this](CARICO* c) { return Dialogo(c); },
      [this](const CARICO& c) { return Memorizza(c); }, [this] { RefreshCarichi(); });
}

std::optional<int> TfrmCarichi::CaricoCorrente() const {
  const int row = grid_->CurrentDataRow();
  if (row < 1 || row > indici_.Count()) return std::nullopt;
  const int indice = indici_[row - 1];
  // Besides a stale index, this catches one that now names a load of another condition, as can
  // happen after a deletion elsewhere. Modify and delete then do nothing instead of touching the
  // wrong load.
  if (indice < 0 || indice >= Carichi().Count() || Carichi()[indice].condizione != condizione_) return std::nullopt;
  return indice;
}

void TfrmCarichi::BtmodificaClick() {
  const std::optional<int> corrente = CaricoCorrente();
  if (!corrente) return;
  const int indice = *corrente;
  CARICO carico = Carichi()[indice];
  CambioConfermato([&] {
    const auto scrive = [&] {
      // Prepara may move the load, so it gets a second copy and the one the dialog is editing
      // stays as the user left it.
      CARICO pronto = carico;
      if (indice < Carichi().Count() && Prepara(pronto)) Carichi()[indice] = pronto;
    };
    if (RunModalDialog([&] { return Dialogo(&carico); }, scrive) == mrCancel) return int(mrCancel);
    // The list may have become shorter while the dialog was open, so the bound is tested again. A
    // load refused by Prepara ends as a cancel, with the stored one unchanged.
    if (indice >= Carichi().Count() || !Prepara(carico)) return int(mrCancel);
    // Compared after Prepara, so an adjustment made there counts as a change too; an identical
    // load is neither rewritten nor announced.
    if (StoredForm(carico) == StoredForm(Carichi()[indice])) return int(mrOk);
    Carichi()[indice] = carico;
    grid_->RefreshData();
    SendAllChanged();
    return int(mrOk);
  });
}

void TfrmCarichi::BteliminaClick() {
  const std::optional<int> corrente = CaricoCorrente();
  if (!corrente) return;
  Carichi().Delete(*corrente);
  // The deletion makes the kept indexes out of date, so they are rebuilt before the change is
  // announced to others.
  RefreshCarichi();
  SendAllChanged();
}
