/*
 * Shows the anchors, props, constraints or loads of the project in a list and ties the phase
 * operation to the one selected. The time and the pull are written into the operation as they are
 * edited, while the element is stored only in CloseQuery, from the selected row. A click on a row
 * decides again whether the pull can be edited. CloseQuery keeps the window open when nothing is
 * selected or the operation is refused.
 */
#include "dialogs/input/U_frmcarfase2.h"

#include <QLabel>
#include <QListWidget>
#include <string>

#include "controls/Zuedit.h"
#include "dialogs/input/FasiScavo.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_unita.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace {

// The window caption by kind and action.
Texts Titolo(const REC_FASE& op) {
  // Only anchors tell four actions apart. For the other kinds whatever is not a removal is titled
  // as an insertion, and a kind not listed below gets the load titles.
  const bool rimozione = op.azione == AZIONE_RIMOZIONE;
  switch (op.tipo) {
    case FASE_TIRANTE:
      switch (op.azione) {
        case AZIONE_INSERIMENTO: return {"Inserimento tirante", "Input anchor"};
        case AZIONE_RIMOZIONE: return {"Eliminazione tirante", "Delete anchor"};
        case AZIONE_TESATURA: return {"Tesatura tirante", "Stretching anchor"};
        default: return {"Caduta di tensione tirante", "Relaxation anchor"};
      }
    case FASE_PUNTONE:
      return rimozione ? Texts{"Eliminazione puntone", "Delete prop"} : Texts{"Inserimento puntone", "Input prop"};
    case FASE_VINCOLO:
      return rimozione ? Texts{"Eliminazione vincolo", "Delete constraint"}
                       : Texts{"Inserimento vincolo", "Input constraint"};
    default:
      return rimozione ? Texts{"Eliminazione carico", "Delete load"} : Texts{"Inserimento carico", "Input load"};
  }
}

std::string Quota(double x) { return FormatInUnit(x, UDIM, 2); }

// A row that is missing or has no type counts as not passive, so the list marks an untyped row (A)
// and callers must check separately that the row exists.
bool Passivo(int fila) {
  const FILE_TIRANTI* f = GetFilaTiranti(fila);
  const cTipoTirante* t = f ? f->GetTipo() : nullptr;
  return t && t->tipo != TIRANTE_ATTIVO_TREFOLI;
}

}  // namespace

TfrmCarFase2::TfrmCarFase2(QWidget* owner, int modifica, REC_FASE* operazione)
    : TZUForm(owner, {.name = "frmCarFase2", .caption = {"Caratteristica fase", "Property Phase"}}),
      operazione_(operazione),
      modifica_(modifica) {
  REC_FASE& op = *operazione_;
  // An element of -1 means none is chosen yet: the pull starts enabled and the first click settles
  // it. With an element already set, the same test as for a click applies from the start.
  tiroAbilitato_ = op.elemento == -1 || TiroDaTesare(op.elemento);
  const bool tirante = op.tipo == FASE_TIRANTE;
  Build({
      {.name = "lb", .kind = kCustomRow, .make = [this](QWidget* parent) { return lb_ = new QListWidget(parent); }},
      {.name = "ZUEdit2", .label = {"Tempo", "Time"}, .var = &op.fase, .unit = UDIM},
      {.name = "ZUEdit1", .label = {"Valore del tiro", "Initial stretch"}, .var = &op.tiro, .unit = FORZA1,
       .decimals = 0, .max = 999999, .enabled = [this] { return tiroAbilitato_; },
       .visible = [tirante] { return tirante; }},
  });
  if (auto* etichetta = Control<QLabel>("lblZUEdit1")) etichetta->setEnabled(tiroAbilitato_);
  RiempiElenco();
  // The range test covers both -1 and an element number beyond the end of the list. Selecting a
  // row from code does not emit itemClicked, which is why the pull's state was worked out earlier.
  if (op.elemento >= 0 && op.elemento < lb_->count()) lb_->setCurrentRow(op.elemento);
  connect(lb_, &QListWidget::itemClicked, this, [this] { LbClick(); });
}

// The pull belongs only to the tensioning of an anchor row that is not passive. The row's
// existence is tested on its own because Passivo also answers false for a missing row, which would
// enable the edit.
bool TfrmCarFase2::TiroDaTesare(int fila) const {
  return operazione_->tipo == FASE_TIRANTE && operazione_->azione == AZIONE_TESATURA && GetFilaTiranti(fila) &&
         !Passivo(fila);
}

// Entries are added in the order of the project's own lists because the selected row is later
// stored as the element's index. The text counts from 1: the prop at index 1 reads "Prop nr. 2" in
// English.
void TfrmCarFase2::RiempiElenco() {
  const REC_FASE& op = *operazione_;
  setWindowTitle(QString::fromStdString(Text(Titolo(op))));
  QStringList righe;
  const auto riga = [&](const char* it, const char* en, int numero, const std::string& resto) {
    righe << QString::fromStdString(std::string(English() ? en : it) + " nr. " + std::to_string(numero) + resto);
  };
  const std::string posizione = English() ? " - Position X=" : " - Posizione X=";
  switch (op.tipo) {
    case FASE_TIRANTE:
      for (int i = 0; i < FileTiranti.Count(); ++i)
        riga("Tirante", "Anchor", i + 1,
             std::string(" ") + (Passivo(i) ? " (P) " : " (A) ") + posizione + Quota(FileTiranti[i].quota));
      break;
    case FASE_PUNTONE:
      for (std::size_t i = 0; i < FilePuntoni.size(); ++i)
        riga("Puntone", "Prop", int(i) + 1, posizione + Quota(FilePuntoni[i].Profondita()));
      break;
    case FASE_VINCOLO:
      for (int i = 0; i < Vincoli.Count(); ++i)
        riga("Vincolo", "Constraint", i + 1, posizione + Quota(Vincoli[i].quota));
      break;
    case FASE_CARICO:
      for (int i = 0; i < Lavoro.nCondizioni; ++i)
        if (const CONDIZIONE* c = GetCondizione(i)) righe << QString::fromStdString(c->nome);
      break;
    default:
      break;
  }
  lb_->addItems(righe);
}

void TfrmCarFase2::LbClick() {
  tiroAbilitato_ = TiroDaTesare(lb_->currentRow());
  ApplyEnabling();
}

bool TfrmCarFase2::CloseQuery() {
  if (lb_->currentRow() < 0) {
    if (English()) MsgOk("Selezionare l'oggetto", "");
    MsgOk(English() ? "Select object" : "Selezionare l'oggetto", "");
    return false;
  }
  // Stored before the check, which reads the element from the operation. After a refusal the new
  // element stays in the operation while the window remains open for another choice.
  operazione_->elemento = lb_->currentRow();
  // A null pointer means the operation is accepted; otherwise the pointer is the text shown to the
  // user.
  if (const char* rifiuto = CheckOperazioneElemento(*operazione_, modifica_ != 0, English())) {
    MsgOk(rifiuto, "");
    return false;
  }
  return true;
}
