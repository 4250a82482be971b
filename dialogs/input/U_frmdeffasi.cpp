/*
 * Edits the sequence of excavation-stage operations in place, in the global OperazioniFase, with a
 * grid showing one operation per row. The object list and the action row choose what to add;
 * adding and editing fill the working record lavoro_ in a dialog that depends on the kind, then
 * sort the list, recompute the depths, refresh the grid and select the operation again. Closing
 * submits the sequence to ConfermaFasi. ComandoFasi surrounds all this with copies of the globals,
 * which a cancel puts back.
 */
#include "dialogs/input/U_frmdeffasi.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/FinestreInput.h"
#include "app/U_frmdettaglioprofilo.h"
#include "app/U_frminputgrafico.h"
#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/FasiScavo.h"
#include "dialogs/input/U_frmcarfase.h"
#include "dialogs/input/U_frmcarfase2.h"
#include "dialogs/input/U_frmcarfase3.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "dialogs/input/U_frmtipotiro.h"
#include "foundation/Zu_help.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Puntoni.h"
#include "model/Superficie.h"
#include "model/Tiranti.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"

// Bound to the action row and global, so the choice outlives the dialog.
std::int32_t AzioneFasi = 0;

namespace {

// The row number in this list is used directly as the operation's FASE_* code, so the order must
// follow those codes.
const ItemTexts kOggetti = {{"Scavo", "Falda", "Carico", "Sisma", "Vincolo", "Tirante", "Puntone", "Falda Strati"},
                            {"Excavation", "Water", "Load", "Earthquake", "Constraint", "Anchor", "Prop",
                             "Water at layers"}};

FormSpec Spec() {
  return {.name = "frmDefFasi",
          .caption = {"Definizione fasi", "Definition excavation stages"},
          .help = 401,
          .groups = {{"GroupBox1", {" Definizione operazioni ", "Definition operations"}}}};
}

// Kinds that can be inserted but offer no other action; AggiornaAzioni puts the action row back to
// insertion for them.
bool SenzaAzioneScelta(int oggetto) {
  return oggetto == FASE_SCAVO || oggetto == FASE_FALDA || oggetto == FASE_FALDA_STRATI;
}

bool HaSostegni() { return !Vincoli.IsEmpty() || !FileTiranti.IsEmpty(); }

// `predefinito`: MB_DEFBUTTON2 where Yes deletes, so that Enter keeps.
int Domanda(const char* testo, int predefinito = 0) {
  return MsgBox(testo, MB_YESNO | MB_ICONQUESTION | predefinito, "");
}

}  // namespace

// The stored form is taken before any command can run, as the reference that Modificato compares
// with.
TfrmDefFasi::TfrmDefFasi(QWidget* owner) : TZUForm(owner, Spec()), iniziali_(StoredForm(OperazioniFase)) {
  Build({
      {.name = "Label1", .kind = kLabelRow, .label = {"Oggetti", "Objects"}, .group = "GroupBox1"},
      {.name = "lbOggetti", .kind = kCustomRow, .group = "GroupBox1",
       .make = [this](QWidget* parent) {
         // The parent widget owns the list; the member is a plain pointer for reading the
         // selection.
         lbOggetti_ = new QListWidget(parent);
         for (const std::string& o : English() ? kOggetti.en : kOggetti.it)
           lbOggetti_->addItem(QString::fromStdString(o));
         return lbOggetti_;
       }},
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Azione", "Action"}, .var = &AzioneFasi,
       .items = {{"Inserimento", "Rimozione", "Tesatura", "Cadute di tensione"},
                 {"Add", "Delete", "Stretching/stressing", "Relaxation"}},
       .columns = 2, .group = "GroupBox1", .column = 1},
      {.name = "btaggiungifase", .kind = kButtonRow, .label = {"Aggiungi", "Add"},
       .handler = [this] { BtaggiungifaseClick(); }, .enabled = [this] { return aggiungiAbilitato_; },
       .group = "GroupBox1", .column = 2},
      {.name = "btcancellafase", .kind = kButtonRow, .label = {"Cancella", "Delete"},
       .handler = [this] { BtcancellafaseClick(); }, .group = "GroupBox1", .column = 2},
      {.name = "btModificafase", .kind = kButtonRow, .label = {"Modifica", "Edit"},
       .handler = [this] { BtModificafaseClick(); }, .group = "GroupBox1", .column = 2},
      {.name = "Button4", .kind = kButtonRow, .label = {"Trasla tempi", "Shift time"},
       .handler = [this] { Button4Click(); }, .group = "GroupBox1", .column = 2},
      {.name = "ZUGrid1", .kind = kGridRow},
      {.name = "LabelFasi", .kind = kLabelRow},
  });
  CreaMenu();
  grid_ = Grid("ZUGrid1");
  grid_->SetFont("Arial", 9, 9, clBlack, clBlack);
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"N°", "N°"}, .tipoDato = TINT, .decimali = 0, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 40},
                    {.intestazione = {"OPERAZIONE", "OPERATION"}, .tipoDato = TSTRING, .allineamento = taLeftJustify,
                     .modificabile = false, .larghezza = 420},
                    {.intestazione = {"T", "T"}, .tipoDato = TSTRING, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 40},
                    {.intestazione = {" ", " "}, .tipo = ctButton, .tipoDato = TSTRING,
                     .hint = {"Visualizza grafica fase", "View grafic"}, .larghezza = 30}});
  // The grid asks for its cells through this call, so they come from OperazioniFase at loading
  // time and a change shows after RefreshGriglia.
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnButtonClick = [this](QObject*, int, int row, QVariant&) { ZUGrid1ButtonClick(row); };
  grid_->SetDataRowCount(int(OperazioniFase.size()));
  grid_->setMinimumSize(560, 220);
  // Selected before the signal is connected, so this does not trigger AggiornaAzioni; the explicit
  // call below sets the first state, once the whole form exists.
  lbOggetti_->setCurrentRow(FASE_SCAVO);
  connect(lbOggetti_, &QListWidget::currentRowChanged, this, [this] { AggiornaAzioni(); });
  AggiornaAzioni();
  AggiornaNumeroFasi();
}

void TfrmDefFasi::CreaMenu() {
  menu_ = new QMenuBar(this);
  menu_->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* fasi = menu_->addMenu(QString::fromStdString(Text({"Gestione Fasi di Scavo", "Set excavation stages"})));
  QAction* genera = fasi->addAction(QString::fromStdString(Text({"Generazione automatica", "Automatic generation"})));
  genera->setObjectName(QStringLiteral("Generazioneautomatica1"));
  genera->setEnabled(English() || HaSostegni());
  connect(genera, &QAction::triggered, this, [this] { Generazioneautomatica1Click(); });
  QAction* elimina = fasi->addAction(QString::fromStdString(Text({"Elimina tutte le fasi", "Delete all stages"})));
  elimina->setObjectName(QStringLiteral("CancellaFasi1"));
  connect(elimina, &QAction::triggered, this, [this] { CancellaFasi1Click(); });
  // The cast is unchecked: the form's layout must exist by now and be a QVBoxLayout.
  static_cast<QVBoxLayout*>(layout())->setMenuBar(menu_);
}

// Compares contents rather than counting edits, so a change that has been undone by hand counts as
// none.
bool TfrmDefFasi::Modificato() const { return StoredForm(OperazioniFase) != iniziali_; }

// Gives -1 when no object is selected, which BtaggiungifaseClick tests for.
int TfrmDefFasi::Oggetto() const { return lbOggetti_->currentRow(); }

int TfrmDefFasi::OperazioneCorrente() const {
  const int row = grid_->CurrentDataRow();
  // Grid rows count from 1 and operations from 0: row 3 gives 2. An empty list or a row outside it
  // gives -1, and the callers must test for it.
  return OperazioniFase.empty() || row < 1 || row > int(OperazioniFase.size()) ? -1 : row - 1;
}

void TfrmDefFasi::AggiornaAzioni() {
  const int o = Oggetto();
  TRadioG* azione = Radio("RadioG1");
  // Tensioning and relaxation belong to anchors: when another kind is selected after them, the
  // action goes back to insertion.
  if (SenzaAzioneScelta(o) || (o != FASE_TIRANTE && AzioneFasi > AZIONE_RIMOZIONE))
    azione->SetItemIndex(AZIONE_INSERIMENTO);
  const bool tesature = o == FASE_TIRANTE && !FileTiranti.IsEmpty() && HasTirantiAttivi();
  // In the order of the action row's items: insertion, removal, tensioning, relaxation. The last
  // two need at least one active anchor row.
  const bool abilitati[] = {!(o == FASE_FALDA_STRATI && (Lavoro.falda || HasSuperficiSegnate())),
                            !SenzaAzioneScelta(o), tesature, tesature};
  for (int i = 0; i < 4; ++i)
    if (auto* voce = azione->findChild<QRadioButton*>(QStringLiteral("item%1").arg(i))) voce->setEnabled(abilitati[i]);
  // An operation needs its object in the model: no anchors, props, constraints or load conditions,
  // no such operation. The two water kinds exclude each other through Lavoro.falda. Excavation and
  // earthquake can be added in any case.
  aggiungiAbilitato_ = !((o == FASE_FALDA && !Lavoro.falda) || (o == FASE_FALDA_STRATI && Lavoro.falda) ||
                         (o == FASE_TIRANTE && FileTiranti.IsEmpty()) || (o == FASE_PUNTONE && FilePuntoni.empty()) ||
                         (o == FASE_VINCOLO && Vincoli.IsEmpty()) || (o == FASE_CARICO && Lavoro.nCondizioni <= 0));
  // Must follow the assignment above, because the Add button's enabling function reads that flag.
  ApplyEnabling();
}

// The operation dialog of the working operation's kind. Whatever its
// result, a non-excavation takes the depth of its phase. The vertical sign
// is a seismic operation's only, and it is written when the user makes the
// choice (a new operation takes the one shown): an operation accepted
// untouched keeps the sign it had, none included.
bool TfrmDefFasi::EditOperazione(bool modifica) {
  std::int32_t iniziale = 0;
  if (modifica) {
    const double segno = lavoro_.segnoSismaVerticale;
    // Turns the stored sign into an item number: 1 gives 0, -1 gives 1, and a value that is
    // neither gives -1, meaning no choice made yet.
    iniziale = std::abs(segno - 1.0) < 1e-9 ? 0 : std::abs(segno + 1.0) < 1e-9 ? 1 : -1;
  }
  std::int32_t sisma = iniziale;
  // The dialogs write to lavoro_, not to the list; the callers decide whether the result is
  // stored.
  const int risultato = RunModalDialog([&]() -> QDialog* {
    switch (lavoro_.tipo) {
      case FASE_SCAVO:
      case FASE_FALDA:
      case FASE_SISMA: return new TfrmCarFase(this, &sisma, &lavoro_);
      case FASE_FALDA_STRATI: return new TfrmCarFase3(this, &lavoro_);
      default: return new TfrmCarFase2(this, modifica ? 1 : 0, &lavoro_);
    }
  });
  if (!OperazioniFase.empty() && lavoro_.tipo != FASE_SCAVO) lavoro_.hScavo = GetQuotaScavo(lavoro_.fase);
  if (risultato != mrOk) return false;
  // Editing an operation with sign 0 starts at -1: untouched, it stays -1 and nothing is written,
  // while picking item 1 writes -1.0. A new operation starts at 0 and gets 1.0 even when the
  // choice is left alone.
  if (lavoro_.tipo == FASE_SISMA && sisma >= 0 && (!modifica || sisma != iniziale))
    lavoro_.segnoSismaVerticale = sisma == 0 ? 1.0 : -1.0;
  return true;
}

void TfrmDefFasi::BtaggiungifaseClick() {
  const int o = Oggetto();
  if (o < 0) return;
  lavoro_.Init();
  // Sized after Init, to one entry per surface, before a dialog can use the entries.
  lavoro_.faldaStrati.SetCount(Superfici.Count());
  lavoro_.azione = AzioneFasi;
  lavoro_.tipo = o;
  // A new excavation proposes the full height above ground.
  if (o == FASE_SCAVO) lavoro_.hScavo = Dimensioni.altezzaFuoriTerra;
  // The proposed phase is derived from the last operation in the list, or is 0 when there is none.
  lavoro_.fase = OperazioniFase.empty() ? 0 : DaUno(OperazioniFase.back().fase);
  if (!EditOperazione(false)) return;
  // An accepted operation is at the end of the list, so with four present the new one has index 4.
  // A refused one gives -1.
  const int nuova = AggiungiOperazione(lavoro_) ? int(OperazioniFase.size()) - 1 : -1;
  // Sorting may move the operation, so it returns the new index. The depths are recomputed on the
  // sorted list, and the grid must have its new rows before one can be selected.
  const int dove = OrdinaFasi(nuova);
  RicalcolaQuote();
  RefreshGriglia();
  Scegli(dove);
}

void TfrmDefFasi::BtModificafaseClick() {
  const int i = OperazioneCorrente();
  if (i < 0) return;
  const REC_FASE copia = OperazioniFase[std::size_t(i)];
  lavoro_ = copia;
  if (EditOperazione(true)) {
    // The edited record goes into the list before the check, which also gets its index; if
    // refused, the copy taken above replaces it and the user is told why.
    OperazioniFase[std::size_t(i)] = lavoro_;
    if (const char* rifiuto = CheckOperazione(lavoro_, i, false)) {
      MsgOk(rifiuto, "");
      OperazioniFase[std::size_t(i)] = copia;
    }
    const int dove = OrdinaFasi(i);
    RicalcolaQuote();
    RefreshGriglia();
    Scegli(dove);
  }
  // Done after a cancelled edit too.
  ChiudiDettaglioProfilo();
}

void TfrmDefFasi::BtcancellafaseClick() {
  const int i = OperazioneCorrente();
  if (i < 0) return;
  // A null result means that the operation may go; a text is the reason for refusing, and the list
  // is then left alone.
  if (const char* rifiuto = CheckCancellazione(i)) {
    MsgOk(rifiuto, "");
    return;
  }
  CancellaOperazione(i);
  ChiudiDettaglioProfilo();
  RefreshGriglia();
}

void TfrmDefFasi::Button4Click() {
  if (OperazioniFase.empty()) return;
  if (Domanda("Verranno traslati i tempi di tutte le operazioni a partire da quella selezionata.\nVuoi continuare ?") !=
      IDYES)
    return;
  // With no current row the index is -1 and the shift starts from the first operation.
  TraslaTempi(std::max(OperazioneCorrente(), 0));
  RefreshGriglia();
}

void TfrmDefFasi::CancellaFasi1Click() {
  if (Domanda("Vuoi cancellare tutte le fasi inserite ?", MB_DEFBUTTON2) != IDYES) return;
  EliminaOperazioni();
  // The stage profiles go together with the operations.
  EliminaProfiliFase();
  RefreshGriglia();
}

void TfrmDefFasi::Generazioneautomatica1Click() {
  // Tested before anything is cleared, so without supports the present sequence survives.
  if (!HaSostegni()) return;
  EliminaOperazioni();
  EliminaProfiliFase();
  RefreshGriglia();
  int procedura = FASI_VINCOLI;
  std::int32_t cadute = 1;
  // Three cases: no anchor rows keeps the constraints' procedure, anchors with none active take
  // the passive one, and active anchors let the user choose.
  if (!FileTiranti.IsEmpty() && !HasTirantiAttivi()) {
    procedura = FASI_PASSIVI;
  } else if (!FileTiranti.IsEmpty()) {
    std::int32_t tiro = FASI_TIRO_PRIMA;
    RunModalDialog([&] { return new TfrmTipoTiro(this, &tiro, &cadute); });
    // A choice outside the range of tensioning procedures becomes -1.
    procedura = tiro >= FASI_TIRO_PRIMA && tiro <= FASI_TIRO_FINE ? tiro : -1;
  }
  GeneraFasi(procedura, cadute != 0, lavoro_);
  RefreshGriglia();
}

void TfrmDefFasi::ZUGrid1ButtonClick(int row) {
  if (row < 1 || row > int(OperazioniFase.size())) return;
  // The detail window is opened by phase number, not by the operation's row.
  ApriDettaglioProfilo(this, OperazioniFase[std::size_t(row - 1)].fase);
}

void TfrmDefFasi::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > int(OperazioniFase.size())) return;
  // The numbers follow the order of the columns defined in the constructor; the button column gets
  // a blank.
  switch (col) {
    case 1: value = row; break;
    case 2: value = QString::fromStdString(GetDescrizioneFase(row - 1)); break;
    case 3: value = QString::number(OperazioniFase[std::size_t(row - 1)].fase); break;
    case 4: value = QStringLiteral(" "); break;
    default: break;
  }
}

void TfrmDefFasi::RefreshGriglia() {
  grid_->SetDataRowCount(int(OperazioniFase.size()));
  grid_->RefreshData();
  AggiornaNumeroFasi();
}

void TfrmDefFasi::Scegli(int indice) {
  // Accepts indices from 0, so index 2 selects row 3; a negative index or one past the rows leaves
  // the selection as it is.
  if (indice >= 0 && indice < grid_->DataRowCount()) grid_->SetCurrentDataRow(indice + 1);
}

void TfrmDefFasi::AggiornaNumeroFasi() {
  const std::string testo = OperazioniFase.empty() ? " "
                                                   : Text({"Numero fasi = ", "Number excavation stages = "}) +
                                                         std::to_string(NumeroFasiSequenza());
  Control<QLabel>("LabelFasi")->setText(QString::fromStdString(testo));
}

bool TfrmDefFasi::CloseQuery() {
  const EsitoConferma esito = ConfermaFasi(Modificato());
  // A refusal keeps the dialog open. Rebuilt profiles are announced to the rest of the program
  // even if the operations themselves are unchanged.
  if (esito == EsitoConferma::Rifiutata) return false;
  if (esito == EsitoConferma::ProfiliRicostruiti) SendAllChanged();
  return true;
}

void TfrmDefFasi::FormClose() {
  AggiornaElenco(FinestreInput().fasi);
  ChiudiDettaglioProfilo();
}

int ComandoFasi(QWidget* owner) {
  // Copies of all that the cancel branch restores, taken before the dialog can touch it.
  const std::vector<REC_FASE> operazioni = OperazioniFase;
  const std::vector<cPolilinea> profili = ProfiliFase;
  const std::int32_t nFasi = Lavoro.nFasi;
  const std::int32_t modificato = LavoroModificato;
  // The dialog edits the phases in place: a cancel puts them back within
  // the change, before it is judged.
  const int risultato = CambioConfermato([&] {
    const int r = RunModalDialog([owner] { return new TfrmDefFasi(owner); });
    if (r == mrCancel) {
      OperazioniFase = operazioni;
      // The count is kept equal to the size of the restored list.
      Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
      ProfiliFase = profili;
      Lavoro.nFasi = nFasi;
      // What the dialog announced (profiles rebuilt at an Accetta then
      // answered No) is taken back with it.
      LavoroModificato = modificato;
      return r;
    }
    // Compared with the copy taken at the start: a list accepted unchanged keeps its water loads,
    // a different one empties them and tells the other windows.
    if (StoredForm(OperazioniFase) != StoredForm(operazioni)) {
      ChiudiCarichiFalda();
      CarichiFalda.Clear();
      SendAllChanged();
    }
    return r;
  });
  // Tests the result of the whole change, which can be a cancel even after the dialog itself was
  // accepted.
  if (risultato != mrCancel) RicaricaInputGrafico();
  return risultato;
}
