/*
 * Edits the base combinations in the live model and generates the calculation combinations from
 * them. The upper grid lists the base combinations; its current row sets corrente_, from which the
 * lower grid shows the terms. Operations change the model, note a change kind through Modificato
 * and refresh through Aggiorna or Seleziona. Both buttons and Esc end in Chiudi, which commits
 * open cells, lets ChiusuraConsentita settle outdated calculation combinations, and sends the
 * noted kinds if the stored bytes differ from those at opening.
 */
#include "dialogs/input/U_frmcombinazioni2.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "controls/ColonneGriglia.h"
#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/OperazioniModello.h"
#include "platform/DataChange.h"

namespace {

constexpr int kHelp = 311;
// Operations on the combinations: modified, stored analysis gone.
constexpr int kMsgStruttura = MSG_DATACNG | MSG_AZZERAANA;
// A combination added by hand names no leading condition.
constexpr std::int32_t kNessunaDominante = -2;
const TColor kGrigio = RGB(240, 240, 240);

// The static lives inside the function, so it is built on first use and can be installed or read
// whatever the order in which other globals are initialised.
DialogoOpzioniGenerazione& Dialogo() {
  static DialogoOpzioniGenerazione dialogo;
  return dialogo;
}

int OpzioniGenerazione(QWidget* owner, OPZIONI_GENERAZIONE& opzioni, int pagina) {
  return Dialogo() ? Dialogo()(owner, opzioni, pagina) : mrOk;
}

FormSpec Spec() {
  return {.name = "frmCombinazioni2",
          .caption = {"Combinazioni di carico"},
          .help = kHelp,
          .groups = {{"GbBase", {"Combinazioni di base definite/generate (0)"}},
                     {"GbTermini", {""}}},
          .size = QSize(800, 560),
          .italianOnly = true};
}

void ImpostaGriglia(ZUGrid* grid) {
  grid->SetFont("Arial", 9, 9, clBlack, clBlack);
  grid->SetWidthCol0(20);
}

std::string Numero(int n) { return std::to_string(n); }

// The combinations in use as they are stored: the base ones and, with
// `calcolo`, the calculation ones.
std::vector<std::uint8_t> FormaCombinazioni(bool calcolo) {
  // The lists are written to bytes so that two states can be compared with a plain ==, with no
  // field-by-field comparison to maintain here. What cCOMBINAZIONE::Write leaves out is not seen
  // as a change.
  ZuWriter w;
  const auto scrivi = [&w](const std::vector<cCOMBINAZIONE>& lista, std::int32_t n) {
    // The count in use and the vector's size may differ, so the smaller one rules: a count of 5
    // over 3 entries writes 3. Entries beyond the count are not written and cannot make two states
    // differ.
    n = std::clamp(n, 0, std::int32_t(lista.size()));
    w.WriteInt32(n);
    for (std::int32_t i = 0; i < n; ++i) lista[std::size_t(i)].Write(w);
  };
  scrivi(CombinazioniBase, Lavoro.nCombinazioniBase);
  if (calcolo) scrivi(Combinazioni, Lavoro.nCombinazioni);
  return w.Take();
}

void SvuotaCombinazioni() {
  FreeCombinazioni(Combinazioni, Lavoro.nCombinazioni);
  FreeCombinazioni(CombinazioniBase, Lavoro.nCombinazioniBase);
}

void SvuotaCalcolo() { FreeCombinazioni(Combinazioni, Lavoro.nCombinazioni); }

}  // namespace

void SetDialogoOpzioniGenerazione(DialogoOpzioniGenerazione dialogo) { Dialogo() = std::move(dialogo); }

// Both snapshots are taken in the initialiser list, before any control exists that could alter the
// model. The base combinations found at opening are taken as those the calculation ones follow.
TfrmCombinazioni2::TfrmCombinazioni2(QWidget* owner)
    : TZUForm(owner, Spec()), iniziali_(FormaCombinazioni(true)), baseGenerata_(FormaCombinazioni(false)) {
  auto haBase = [] { return Lavoro.nCombinazioniBase > 0; };
  Build({
      {.name = "ZUGrid1", .kind = kGridRow, .group = "GbBase"},
      {.name = "btGenera", .kind = kButtonRow, .label = {"Genera"}, .handler = [this] { BtGeneraClick(); },
       .group = "GbBase", .column = 1},
      {.name = "btDelAll", .kind = kButtonRow, .label = {"Elimina tutte"}, .handler = [this] { BtDelAllClick(); },
       .group = "GbBase", .column = 1},
      {.name = "btNuova", .kind = kButtonRow, .label = {"Aggiungi"}, .handler = [this] { BtNuovaClick(); },
       .group = "GbBase", .column = 1},
      {.name = "btElimina", .kind = kButtonRow, .label = {"Elimina"}, .handler = [this] { BtEliminaClick(); },
       .group = "GbBase", .column = 1},
      {.name = "Label1", .kind = kLabelRow, .label = {"Condizioni definite"}, .group = "GbTermini"},
      {.name = "ListBox1", .kind = kCustomRow, .hint = {"Il doppio asterisco indica condizioni vuote"},
       .group = "GbTermini", .make = [](QWidget* parent) { return new QListWidget(parent); }},
      {.name = "btAddCond", .kind = kButtonRow, .label = {">>"}, .handler = [this] { BtAddCondClick(); },
       .enabled = haBase, .hint = {"Aggiungi"}, .group = "GbTermini", .column = 1},
      {.name = "btDelCond", .kind = kButtonRow, .label = {"<<"}, .handler = [this] { BtDelCondClick(); },
       .enabled = haBase, .hint = {"Rimuovi"}, .group = "GbTermini", .column = 1},
      {.name = "Label2", .kind = kLabelRow, .group = "GbTermini", .column = 2},
      {.name = "ZUGrid2", .kind = kGridRow, .group = "GbTermini", .column = 2},
  });
  // No border icons: it closes through its two buttons only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPushButton* genera = Button("btAccetta");
  genera->setText(QStringLiteral("Genera combinazioni di calcolo"));
  // The button's clicked connections to this form are dropped first, so that a press runs the
  // handler below and the dialog cannot close without passing through Chiudi.
  disconnect(genera, &QPushButton::clicked, this, nullptr);
  connect(genera, &QPushButton::clicked, this, [this] {
    // The open cell is committed before generating, because the generation reads the coefficients
    // from the model. A refused value or a generation given up leaves the editor open.
    if (CommitAll() && GeneraCalcolo()) Chiudi(mrOk);
  });
  QPushButton* chiudi = Button("btAnnulla");
  chiudi->setText(QStringLiteral("Chiudi"));
  disconnect(chiudi, &QPushButton::clicked, this, nullptr);
  connect(chiudi, &QPushButton::clicked, this, [this] { Chiudi(mrCancel); });

  for (const char* name : {"btGenera", "btDelAll", "btNuova", "btElimina"}) Button(name)->setFixedWidth(110);
  for (const char* name : {"btAddCond", "btDelCond"}) Button(name)->setFixedWidth(40);

  condizioni_ = Control<QListWidget>("ListBox1");
  condizioni_->setMinimumWidth(200);
  // List row i stands for condition index i; BtAddCondClick relies on this and stores the row
  // number as the term's condition.
  for (int i = 0; i < NumeroCondizioni(); ++i)
    condizioni_->addItem(QString::fromStdString(Condizioni[std::size_t(i)].GetLabel(1, 1)));
  if (condizioni_->count() > 0) condizioni_->setCurrentRow(0);

  grid1_ = Grid("ZUGrid1");
  ImpostaGriglia(grid1_);
  DefinisciColonne(grid1_, *this,
                   {{.intestazione = {"Combinazione", ""}, .tipoDato = TSTRING, .decimali = 0, .max = 0,
                     .allineamento = taLeftJustify, .modificabile = false, .larghezza = 200},
                    {.intestazione = {"Sismica", ""}, .tipo = ctCheck, .tipoDato = TINT, .decimali = 0, .max = 1,
                     .hint = {"Combinazione statica/sismica", ""}, .larghezza = 80}});
  grid1_->setMinimumWidth(320);
  grid1_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& v) { Base1CellLoaded(col, row, v); };
  grid1_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& v) {
    Base1EndCellEdit(col, row, v);
  };
  // Grid row 1 is combination 0. Moving to another row refreshes the lower grid and its label for
  // the new combination.
  grid1_->OnRowChanged = [this](QObject*, int, int row) {
    corrente_ = row - 1;
    Aggiorna();
  };

  grid2_ = Grid("ZUGrid2");
  ImpostaGriglia(grid2_);
  DefinisciColonne(grid2_, *this,
                   {{.intestazione = {"n°", ""}, .tipoDato = TINT, .decimali = 0, .max = 0, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 40},
                    {.intestazione = {"Condizione", ""}, .tipoDato = TSTRING, .decimali = 0, .max = 0,
                     .allineamento = taLeftJustify, .modificabile = false, .larghezza = 200},
                    {.intestazione = {"C.P.", ""}, .larghezza = 60}});
  grid2_->setMinimumWidth(345);
  grid2_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& v) { Termini2CellLoaded(col, row, v); };
  grid2_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& v) {
    Termini2EndCellEdit(col, row, v);
  };
  // The first row is the earth pressure's, whose coefficient is always 1.
  grid2_->OnCellEnter = [this](QObject*, int, int row) { grid2_->SetColEnabled(3, row >= 2); };

  // This comes last because Aggiorna uses both grids, which must already have their columns and
  // handlers.
  Seleziona(Lavoro.nCombinazioniBase > 0 ? 0 : -1);
}

// Returns null when no combination is current, checking the index against both the count in use
// and the vector's size. The pointer goes into CombinazioniBase, so it must not be kept across a
// call that resizes the vector, as BtNuovaClick does.
cCOMBINAZIONE* TfrmCombinazioni2::Combinazione() const {
  if (corrente_ < 0 || corrente_ >= Lavoro.nCombinazioniBase || corrente_ >= int(CombinazioniBase.size()))
    return nullptr;
  return &CombinazioniBase[std::size_t(corrente_)];
}

// Labels, row counts and enabling after every operation.
void TfrmCombinazioni2::Aggiorna() {
  const int n = Lavoro.nCombinazioniBase;
  // Keeps the index inside the list after a removal: with 2 left, index 2 becomes 1. With none
  // left it becomes -1 and the label below reads 0/0.
  if (corrente_ >= n) corrente_ = n - 1;
  findChild<QGroupBox*>(QStringLiteral("GbBase"))
      ->setTitle(QString::fromStdString("Combinazioni di base definite/generate (" + Numero(n) + ")"));
  Control<QLabel>("Label2")->setText(
      QString::fromStdString("Condizioni della combinazione " + Numero(corrente_ + 1) + "/" + Numero(n)));
  grid1_->SetDataRowCount(n);
  grid1_->RefreshData();
  const cCOMBINAZIONE* c = Combinazione();
  // One row more than the conditions, for the earth pressure: two conditions give 3 rows. Without
  // a current combination the grid is emptied.
  grid2_->SetDataRowCount(c ? c->NumeroCondizioni() + 1 : 0);
  grid2_->RefreshData();
  // OnCellEnter sets this as the cursor moves; it is set again here because the rows under the
  // cursor may have changed without a move.
  grid2_->SetColEnabled(3, grid2_->CurrentDataRow() >= 2);
  Button("btAccetta")->setEnabled(n > 0);
  ApplyEnabling();
}

// Takes an index from 0, while the grid wants a row from 1. With -1 the grid's cursor is not moved
// and the lower grid is shown empty.
void TfrmCombinazioni2::Seleziona(int corrente) {
  corrente_ = corrente;
  if (corrente_ >= 0) grid1_->SetCurrentDataRow(corrente_ + 1);
  Aggiorna();
}

// Kinds are combined with OR and nothing is sent yet: Chiudi passes the result on in a single
// SendChanged, so one kind noted twice counts once.
void TfrmCombinazioni2::Modificato(int kinds) { modifiche_ |= kinds; }

void TfrmCombinazioni2::Base1CellLoaded(int col, int row, QVariant& value) const {
  const int n = Lavoro.nCombinazioniBase;
  if (row < 1 || row > n || row > int(CombinazioniBase.size())) return;
  // The label is made from the position, not stored: the second of five reads "Combinazione 2 /
  // 5", and it changes when a combination before it is deleted.
  if (col == 1)
    value = QString::fromStdString("Combinazione " + Numero(row) + " / " + Numero(n));
  else
    value = CombinazioniBase[std::size_t(row - 1)].sismica != 0 ? 1 : 0;
}

// A combination made seismic gets the upward vertical sign; a static one none.
void TfrmCombinazioni2::Base1EndCellEdit(int col, int row, const std::string& value) {
  if (col != 2 || row < 1 || row > Lavoro.nCombinazioniBase || row > int(CombinazioniBase.size())) return;
  cCOMBINAZIONE& c = CombinazioniBase[std::size_t(row - 1)];
  // The check column delivers text: "1" means seismic, and anything else is stored as static.
  c.sismica = value == "1" ? 1 : 0;
  c.segnoVerticale = c.sismica ? 1.0 : 0.0;
  Modificato(kMsgStruttura);
}

void TfrmCombinazioni2::Termini2CellLoaded(int col, int row, QVariant& value) const {
  const cCOMBINAZIONE* c = Combinazione();
  if (!c || row < 1 || row > c->NumeroCondizioni() + 1) return;
  static const TColor grigio = kGrigio;
  // The earth pressure is not among the combination's terms, so its row is made up here. The clamp
  // turns the column into an index: column 2 picks "Spinta terreno", column 3 the fixed 1.0.
  if (row == 1) {
    const QVariant valori[] = {1, QStringLiteral("Spinta terreno"), 1.0};
    grid2_->SetDataCol(col, valori[std::clamp(col, 1, 3) - 1], value, &grigio);
    return;
  }
  // Row 1 being the earth pressure, row 2 is term 0. The edit and delete handlers subtract the
  // same 2.
  const int termine = row - 2;
  if (col == 1) {
    // The number shown is the grid row, so the first condition of a combination is number 2.
    grid2_->SetDataCol(col, row, value, nullptr);
  } else if (col == 2) {
    const CONDIZIONE* condizione = c->CondizioneTermine(termine);
    std::string testo = condizione ? condizione->nome + condizione->GetTipoLabel(0) : std::string();
    // The mark goes to the term whose condition is the combination's leading one. A combination
    // added by hand holds -2, which no index from the condition list equals, so it shows no mark.
    if (condizione && c->termini[std::size_t(termine)].condizione == c->dominante) testo += " [D]";
    grid2_->SetDataCol(col, QString::fromStdString(testo), value, nullptr);
  } else {
    grid2_->SetDataCol(col, c->coefficienti[std::size_t(termine)], value, nullptr);
  }
}

void TfrmCombinazioni2::Termini2EndCellEdit(int col, int row, const std::string& value) {
  cCOMBINAZIONE* c = Combinazione();
  if (!c || col != 3 || row < 2 || row > c->NumeroCondizioni() + 1) return;
  const std::optional<double> v = ParseNumber(value);
  // Text that is not a number leaves the coefficient as it was and notes no change.
  if (!v) return;
  c->coefficienti[std::size_t(row - 2)] = *v;
  Modificato(kDataChangeAll);
}

void TfrmCombinazioni2::BtNuovaClick() {
  cCOMBINAZIONE nuova;
  nuova.dominante = kNessunaDominante;
  // Trims the vector to the count in use, so that the new entry lands right after the last one:
  // with a count of 2 over 5 entries, the three spare ones go and the new one gets index 2.
  CombinazioniBase.resize(std::size_t(Lavoro.nCombinazioniBase));
  CombinazioniBase.push_back(nuova);
  ++Lavoro.nCombinazioniBase;
  Modificato(kMsgStruttura);
  Seleziona(Lavoro.nCombinazioniBase - 1);
}

void TfrmCombinazioni2::BtEliminaClick() {
  if (Lavoro.nCombinazioniBase <= 0) return;
  // The returned index is the combination to show next; it is used only if the count, read again
  // below, says that one remains.
  const int corrente = DeleteCombinazione(corrente_, Lavoro.nCombinazioniBase, CombinazioniBase);
  Modificato(kMsgStruttura);
  Seleziona(Lavoro.nCombinazioniBase > 0 ? corrente : -1);
}

void TfrmCombinazioni2::BtDelAllClick() {
  // Calculation combinations alone are enough to go on; only when both lists are empty is nothing
  // asked.
  if (Lavoro.nCombinazioniBase <= 0 && Lavoro.nCombinazioni <= 0) return;
  // Two questions in turn: the plain one, with No as the default, then AttoConfermato about what
  // depends on the act. EliminaTutte runs only after both are accepted.
  if (MsgBox("Vuoi cancellare tutte le combinazioni di carico ?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "") !=
          IDYES ||
      !AttoConfermato(*this, SvuotaCombinazioni))
    return;
  EliminaTutte();
}

void TfrmCombinazioni2::EliminaTutte() {
  SvuotaCombinazioni();
  Modificato(kMsgStruttura);
  Seleziona(-1);
}

void TfrmCombinazioni2::BtAddCondClick() {
  cCOMBINAZIONE* c = Combinazione();
  const int i = condizioni_->currentRow();
  if (!c || i < 0) return;
  // A condition can appear only once in a combination, so adding it again does nothing.
  for (const TERMINE_COMBINAZIONE& t : c->termini)
    if (t.condizione == i) return;
  c->AddCondizione(i, 1.0);
  // The selection moves to the next condition, so repeated presses add them one after another. On
  // the last it stays: with 4 conditions, from index 3 the minimum is again 3.
  condizioni_->setCurrentRow(std::min(i + 1, condizioni_->count() - 1));
  Modificato(kMsgStruttura);
  Aggiorna();
}

// The earth pressure's row cannot be removed.
void TfrmCombinazioni2::BtDelCondClick() {
  cCOMBINAZIONE* c = Combinazione();
  const int row = grid2_->CurrentDataRow();
  if (!c || row < 2 || row > c->NumeroCondizioni() + 1) return;
  c->DeleteCondizione(row - 2);
  Modificato(kMsgStruttura);
  Aggiorna();
}

void TfrmCombinazioni2::BtGeneraClick() {
  // Outside NORMATIVA_DM88_TA the method is forced to the probabilistic one before the options
  // open.
  if (Lavoro.normativa != NORMATIVA_DM88_TA) opzioni_.metodo = GENERAZIONE_PROBABILISTICA;
  // Cancelling returns before the old base combinations are freed, so they survive it. Once past
  // this point they are replaced as a whole, those typed by hand included.
  if (OpzioniGenerazione(this, opzioni_, 0) == mrCancel) return;
  FreeCombinazioni(CombinazioniBase, Lavoro.nCombinazioniBase);
  const std::int32_t n = GeneraCombinazioniBase(opzioni_);
  MsgOk("Generate " + Numero(n) + " combinazioni di base", "");
  Modificato(kMsgStruttura);
  Seleziona(n > 0 ? 0 : -1);
}

bool TfrmCombinazioni2::GeneraCalcolo() {
  if (Lavoro.nCombinazioniBase <= 0) return false;
  if (Lavoro.normativa != NORMATIVA_DM88_TA) {
    // Both flags are switched on before the options open, so each generation starts with both sets
    // on, whatever was chosen the time before.
    opzioni_.generaA1M1 = 1;
    opzioni_.generaA2M2 = 1;
    if (OpzioniGenerazione(this, opzioni_, 1) == mrCancel) return false;
    opzioni_.metodo = GENERAZIONE_PROBABILISTICA;
  }
  // Asked while the editor is open: declined, it stays open on the base
  // combinations as typed, the calculation ones and the results as they were.
  const OPZIONI_GENERAZIONE opzioni = opzioni_;
  // The question and the real generation below use the same constant copy of the options, so what
  // is confirmed is what is then generated.
  if (!AttoConfermato(*this, [&opzioni] { GeneraCombinazioniCalcolo(opzioni); })) return false;
  const std::int32_t n = GeneraCombinazioniCalcolo(opzioni);
  const std::size_t coppie = FindCombinazioniUguali(1, 0).size();
  std::string testo = "Generate " + Numero(n) + " combinazioni di calcolo.";
  if (coppie > 0) testo += "\nSono presenti " + Numero(int(coppie)) + " combinazioni uguali.";
  MsgOk(testo, "");
  // The base combinations just used become the new reference. The Chiudi that follows then finds
  // them equal in ChiusuraConsentita and closes without asking; later edits are measured from
  // here.
  baseGenerata_ = FormaCombinazioni(false);
  Modificato(kMsgStruttura);
  return true;
}

// An open coefficient cell is committed first: closing is not cancelling
// here. What the editing did is announced once, and only when the
// combinations differ from those it opened on.
void TfrmCombinazioni2::Chiudi(int risultato) {
  // The commit must come first, since the checks compare the model and would miss a value still
  // being typed.
  if (!CommitAll() || !ChiusuraConsentita()) return;
  // Compared only after ChiusuraConsentita, which may itself delete or regenerate the calculation
  // combinations. Edits that were undone by hand give equal bytes, and nothing is sent.
  if (FormaCombinazioni(true) != iniziali_) SendChanged(modifiche_);
  // Calls done() directly: reject() is overridden to come back to Chiudi.
  done(risultato);
}

void TfrmCombinazioni2::reject() { Chiudi(mrCancel); }

// The calculation combinations are left alone while the base ones are
// edited: an editing that ends as it began keeps them, and the results.
bool TfrmCombinazioni2::ChiusuraConsentita() {
  if (FormaCombinazioni(false) == baseGenerata_) return true;
  // No base combination left: there is nothing to regenerate them from.
  if (Lavoro.nCombinazioniBase <= 0) return CalcoloCancellato();
  // Calculation combinations exist but follow an older base. No deletes them and Yes regenerates
  // them; either way the editor closes only if that step succeeds.
  if (Lavoro.nCombinazioni > 0) {
    const char* domanda =
        "Sono state modificate le combinazioni di base. Le combinazioni di calcolo saranno cancellate.\n"
        "Vuoi rigenerarle?";
    if (MsgBox(domanda, MB_YESNO | MB_ICONQUESTION, "") == IDNO) return CalcoloCancellato();
    // Regeneration given up in its options dialog leaves stale combinations:
    // the editor stays open.
    return GeneraCalcolo();
  }
  // With no calculation combinations there is nothing outdated to remove, so only leaving is asked
  // about; No keeps the editor open.
  return MsgBox("Non sono state generate le combinazioni di calcolo. Uscire ?", MB_YESNO | MB_ICONQUESTION, "") ==
         IDYES;
}

// What goes with them is asked about before the editor closes: declined,
// it stays open on what was typed.
bool TfrmCombinazioni2::CalcoloCancellato() {
  if (!AttoConfermato(*this, SvuotaCalcolo)) return false;
  SvuotaCalcolo();
  return true;
}

int ComandoCombinazioni(QWidget* owner, const std::function<void()>& elencoCalcolo) {
  // The editor keeps what it did however it closes; with the list after it,
  // one change.
  int risultato = mrCancel;
  // The function given returns mrOk even when the editor ends with mrCancel, because "Chiudi"
  // keeps the edits. The editor's own result travels in `risultato`.
  const int esito = CambioConfermato([&] {
    risultato = RunModalDialog([owner] { return new TfrmCombinazioni2(owner); });
    // The count is read after the editor has closed, since the editing may have created or deleted
    // these combinations.
    if (Lavoro.nCombinazioni > 0 && elencoCalcolo) elencoCalcolo();
    return int(mrOk);
  });
  // A cancel from CambioConfermato itself prevails over the editor's result.
  return esito == mrCancel ? esito : risultato;
}
