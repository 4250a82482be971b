/*
 * Edits one anchor row in place: the controls write straight into the record received, and their
 * handlers bring the level and the anchor count along. The constructor first takes snapshots of
 * the row, its beam and its level, which later decide whether anything counts as changed. The type
 * button works on the shared list of types, so it settles its own cancel and announcement apart
 * from the row's. Closing checks the lengths, bond and beam first, lets an unchanged row go, then
 * recomputes the derived values and checks phases and clearances on the result.
 */
#include "dialogs/input/U_frmdeftirante.h"

#include <QLabel>
#include <QPushButton>

#include "controls/Zu_runner.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcomuni.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/CampiSezioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/U_check.h"

namespace {

constexpr int kHelp = 227;
constexpr const char* kCordoloNonDefinito = "Numero cordolo della fila non definito";

FormSpec Spec() {
  return {.name = "frmDefTirante",
          .caption = {"Fila di tiranti nr. ", "Row anchor nr. "},
          .kind = kItemDialog,
          .help = kHelp,
          .groups = {{"GbPosizione", {" Posizione ", "Position"}}, {"GbTipologia", {" Tipologia ", "Type"}}}};
}

// A missing type is neither active nor under check: the fields that need one stay disabled, and
// the closing checks on lengths are skipped.
bool Attivo(const cTipoTirante* t) { return t && t->tipo == TIRANTE_ATTIVO_TREFOLI; }
bool InVerifica(const cTipoTirante* t) { return t && t->calcolo == TIRANTE_VERIFICA; }

ItemTexts NomiTipi() {
  ItemTexts nomi;
  for (const cTipoTirante& t : TipiTiranti) nomi.it.push_back(t.nome);
  return nomi;
}

}  // namespace

// aperta_ is filled by Forma(), which reads fila_, so fila_ must stay declared before aperta_ in
// the class. The snapshots are taken before Build, while the record is still as the caller passed
// it.
TfrmDefTirante::TfrmDefTirante(QWidget* owner, FILE_TIRANTI* fila, int index, int nuova)
    : TZUForm(owner, Spec(), index),
      fila_(fila),
      aperta_(Forma()),
      index_(index),
      nuova_(nuova),
      nonAttaccata_(fila->cordolo == 0),
      cordoloAperto_(fila->cordolo),
      quotaAperta_(fila->quota) {
  FILE_TIRANTI& f = *fila;
  // The lengths are data only when the type is checked, not designed.
  namespace l = limiti;
  // The condition captures a reference to the caller's record and is evaluated after the
  // constructor has ended, so the record must outlive the window.
  auto lunghezza = [&f](const char* name, Texts label, double* var) {
    return FormRow{.name = name, .label = std::move(label), .var = var, .min = l::kLunghezzaTirante.minimo,
                   .max = l::kLunghezzaTirante.massimo, .enabled = [&f] { return InVerifica(f.GetTipo()); }};
  };
  const std::string cordoli = std::to_string(Lavoro.nCordoli);
  // The level is never typed: its row is always disabled, and the value moves only with the beam
  // number. The initial pull needs both an active type and a project that is a check.
  Build({
      {.name = "ZUEdit1", .label = {"Indice cordolo", "Curb index"}, .var = &f.cordolo, .unit = UDIM,
       .handler = [this] { CordoloDato(); }, .enabled = [this] { return !nonAttaccata_; },
       .hint = {"Cordoli definiti: " + cordoli, "Curbs defined: " + cordoli}, .group = "GbPosizione"},
      {.name = "ZUEdit5", .label = {"Ordinata", "Y measured from the wall head"}, .var = &f.quota,
       .enabled = [] { return false; }, .group = "GbPosizione"},
      {.name = "ZUEdit2", .label = {"Interasse tiranti lungo la fila", "On-center between tie-rod rows"},
       .var = &f.interasse, .min = l::kInterasseTiranti.minimo, .max = l::kInterasseTiranti.massimo,
       .handler = [this] { ContaTiranti(); }},
      {.name = "ZUEdit4", .label = {"Franco", "From the edge"}, .var = &f.franco,
       .min = l::kFrancoTiranti.minimo, .max = l::kFrancoTiranti.massimo,
       .handler = [this] { ContaTiranti(); }},
      {.name = "ZUEdit3",
       .label = {"Angolo inclinazione rispetto orizz. [°]", "Tie-rod row angle compared to the horizontal"},
       .var = &f.inclinazione, .unit = UDIM, .min = l::kInclinazioneTiranti.minimo,
       .max = l::kInclinazioneTiranti.massimo},
      {.name = "ZUEdit7", .label = {"Tiro iniziale tirante", "Initial stretch"}, .var = &f.tiroIniziale,
       .unit = FORZA1, .min = l::kTiroIniziale.minimo, .max = l::kTiroIniziale.massimo,
       .enabled = [&f] { return Attivo(f.GetTipo()) && Lavoro.tipoProblema == PROBLEMA_VERIFICA; }},
      lunghezza("ZUEdit12", {"Lunghezza totale", "Total length "}, &f.lunghezza),
      lunghezza("ZUEdit13", {"Lunghezza fondazione", "Effective foundation length"}, &f.fondazione),
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Allineamento", "Alignment"}, .var = &f.allineamento,
       .items = {{"CENTRATI", "SFALSATI"}, {"Centred", "Offset"}}, .columns = 2,
       .handler = [this] { ContaTiranti(); }},
      {.name = "ZUCombo1", .kind = kComboRow, .label = {"Descrizione", "Description"}, .var = &f.tipo,
       .items = NomiTipi(), .group = "GbTipologia"},
      {.name = "Button4", .kind = kButtonRow, .label = {"M"}, .handler = [this] { Button4Click(); },
       .group = "GbTipologia", .column = 1},
      {.name = "Panel2", .kind = kLabelRow},
  });
  Button("Button4")->setFixedWidth(30);
  AggiungiFrecce(Edit("ZUEdit1"), "UpDown1", [this](int verso) { PassoCordolo(verso); });
}

std::vector<std::uint8_t> TfrmDefTirante::Forma() const {
  std::vector<std::uint8_t> forma = StoredForm(*fila_);
  // The type's content is part of the snapshot, so a row whose type was edited through "M" counts
  // as changed and goes through the whole closing sequence, even with its own fields untouched.
  if (const cTipoTirante* tipo = fila_->GetTipo()) {
    const std::vector<std::uint8_t> t = StoredForm(*tipo);
    forma.insert(forma.end(), t.begin(), t.end());
  }
  return forma;
}

void TfrmDefTirante::DerivaQuota() {
  // Beam numbers start at 1 while GetCordolo counts from 0, so beam 3 is fetched with 2. Beam 0
  // and numbers past the last return before anything is written.
  const std::int32_t k = fila_->cordolo;
  if (k < 1 || k > Lavoro.nCordoli) return;
  if (const CORDOLO* c = GetCordolo(k - 1)) fila_->quota = QuotaFilaSuCordolo(*c, k);
  Edit("ZUEdit5")->Revert();
}

// The edit runs this on every exit, changed or not: merely passing through
// it must not move a row stored off its beam's level.
void TfrmDefTirante::CordoloDato() {
  // Example: a row opened on beam 2 with a stored level of 1.30, where the beam gives 1.00, takes
  // beam 3's level when moved there and gets 1.30 back on returning to 2. A new row has no stored
  // level to protect and derives it each time.
  if (nuova_ || fila_->cordolo != cordoloAperto_) return DerivaQuota();
  fila_->quota = quotaAperta_;
  Edit("ZUEdit5")->Revert();
}

void TfrmDefTirante::PassoCordolo(int verso) {
  // The arrows write the record directly and not through the edit, so the level has to be brought
  // along by the explicit call to CordoloDato.
  fila_->cordolo = std::int32_t(PassoFreccia(fila_->cordolo, verso, 1, Lavoro.nCordoli, 1));
  Edit("ZUEdit1")->Revert();
  CordoloDato();
}

void TfrmDefTirante::ContaTiranti() {
  fila_->CalcolaNumeroTiranti();
  Control<QLabel>("Panel2")->setText(
      QString::fromStdString(Text({"N° tiranti ", "N° anchors "}) + std::to_string(fila_->nTiranti)));
}

void TfrmDefTirante::RiempiTipi() {
  TZUCombo* combo = Combo("ZUCombo1");
  combo->clear();
  for (const std::string& nome : NomiTipi().it) combo->addItem(QString::fromStdString(nome));
  // The combo is bound again once its items are back. An edited type may also have become active
  // or passive, checked or designed, which the rows' conditions depend on, hence the new enabling
  // pass.
  combo->SetVar(&fila_->tipo, 1);
  ApplyEnabling();
}

// The type is edited in the list itself: a change reaches every row of the
// type, so it is announced here, whatever becomes of this row.
void TfrmDefTirante::Button4Click() {
  cTipoTirante* tipo = fila_->GetTipo();
  if (!tipo) return;
  // A full copy, because the type dialog works on the list's own element: it serves both to undo a
  // cancel and to tell whether an accepted edit changed anything.
  const cTipoTirante copia = *tipo;
  // The type's other rows are judged with it; this one, as it stands here,
  // on closing.
  const int esclusa = nuova_ ? -1 : index_;
  if (RunCommittingDialog([&] { return new TfrmTipoTirante(this, tipo, fila_->tipo, esclusa); }) == mrCancel) {
    *tipo = copia;
    return;
  }
  RiempiTipi();
  if (StoredForm(*tipo) != StoredForm(copia)) SendAllChanged();
}

bool TfrmDefTirante::CloseQuery() {
  FILE_TIRANTI& f = *fila_;
  const cTipoTirante* tipo = f.GetTipo();
  if (Attivo(tipo) && InVerifica(tipo)) {
    // Equal lengths are refused too: 12 m in all with 12 m of foundation fails. With both at zero
    // this message comes first; the one below is reached only by a positive total length with no
    // foundation.
    if (Millimetri(f.lunghezza) <= Millimetri(f.fondazione)) {
      MsgOk("Attenzione! La lunghezza totale deve essere maggiore di quella di fondazione.", "");
      return false;
    }
    if (Millimetri(f.fondazione) == 0) {
      MsgOk("Attenzione! Lunghezza di fondazione nulla!", "");
      return false;
    }
  }
  // A passive bar may be bonded throughout, or not at all, but no bond is
  // longer than its anchor, and no anchor is drilled on the next.
  if (const std::optional<Impedimento> i = ImpedimentoFilaTiranti(f, index_ + 1)) {
    MsgOk(i->Testo(), "");
    return false;
  }
  // Zero is accepted only for a row that was opened without a beam. The test precedes the
  // unchanged-row exit, so with two beams defined even an untouched row naming beam 3 is refused.
  if (f.cordolo > Lavoro.nCordoli || (f.cordolo == 0 && !nonAttaccata_)) {
    MsgOk(kCordoloNonDefinito, "");
    return false;
  }
  // This exit must come before the recomputation, which would overwrite a stored count or level
  // that differs from the derived one. A new row never takes it.
  if (!nuova_ && Forma() == aperta_) return true;
  f.CalcolaNumeroTiranti();
  // From here a row changed in any field takes its beam's level: the stored 1.30 of a row on a
  // beam at 1.00 becomes 1.00. Both checks below are given the row after this step.
  if (nonAttaccata_)
    f.cordolo = 0;
  else
    DerivaQuota();
  // Only active anchors keep an initial pull; a value left from an earlier active type is cleared.
  if (tipo && !Attivo(tipo)) f.tiroIniziale = 0;
  // A row of the list is put in place by its phases no deeper than the
  // excavation has reached; a new one has no phase yet.
  if (!nuova_)
    if (const std::optional<Impedimento> i = ImpedimentoFaseTiranti(f, index_)) {
      MsgOk(i->Testo(), "");
      return false;
    }
  int numero = 0;
  if (FileTiranti.Count() > 0 &&
      CheckDistanzaTiranti(&numero, &f, nuova_ ? -1 : index_) == kTirantiInConflitto) {
    MsgOk(kIntersezioneTiranti + std::to_string(numero), "");
    return false;
  }
  return true;
}
