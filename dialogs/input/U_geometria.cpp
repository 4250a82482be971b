#include "dialogs/input/U_geometria.h"

#include <algorithm>
#include <utility>

#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcomuni.h"
#include "foundation/Zu_help.h"
#include "model/Armatura.h"
#include "model/CampiDati.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "platform/qt/QtDataChange.h"

namespace {

constexpr std::int32_t kMinFile = 1;
constexpr std::int32_t kMaxFile = 9;

FinestraCordolo& Cordolo() {
  static FinestraCordolo make;
  return make;
}

// Whether the beam's change reaches the analysis: its material, or the
// section that material is computed with.
bool SezioneCambiata(const CORDOLO& prima, const CORDOLO& dopo) {
  if (prima.Materiale != dopo.Materiale) return true;
  if (dopo.Materiale == CORDOLO_CA) return prima.Base != dopo.Base || prima.Altezza != dopo.Altezza;
  return prima.Area != dopo.Area || prima.ModuloResistenza != dopo.ModuloResistenza;
}

}  // namespace

void SetFinestraCordolo(FinestraCordolo make) { Cordolo() = std::move(make); }
bool HasFinestraCordolo() { return static_cast<bool>(Cordolo()); }

namespace {

// Every field applies as it is committed, and the analysis reads the
// section, the lengths and the counts they give: each commit asks before it
// takes the analysis away, as a dialog's Accetta does.
FormSpec Giudicata(FormSpec form) {
  form.giudicata = true;
  return form;
}

}  // namespace

TfrmGeometria::TfrmGeometria(QWidget* owner, FormSpec form)
    : TZUForm(owner, Giudicata(std::move(form))), altezzaPrecedente_(Dimensioni.altezzaFuoriTerra) {}

void TfrmGeometria::MostraValore(TRadioG* group, std::int32_t value) {
  if (!group) return;
  const std::uint8_t flags = group->tipomsg;
  TNotifyEvent click = std::move(group->OnClick);
  group->tipomsg = 0;
  group->OnClick = {};
  group->SetItemIndex(value - group->InitItem());
  group->tipomsg = flags;
  group->OnClick = std::move(click);
}

FormRow TfrmGeometria::RigaAltezza(Texts label) {
  return {.name = "EdAltezza", .label = std::move(label), .var = &Dimensioni.altezzaFuoriTerra,
          .min = limiti::kAltezzaFuoriTerra.minimo, .max = limiti::kAltezzaFuoriTerra.massimo, .tipomsg = kMsgGeometria, .toMain = false};
}

FormRow TfrmGeometria::RigaLunghezza(std::function<void()> onExit) {
  return {.name = "EdLunghezza", .label = {"Lunghezza", "Length"}, .var = &Dimensioni.lunghezza, .min = 0.1,
          .max = 1000, .tipomsg = kMsgGeometria, .handler = std::move(onExit)};
}

FormRow TfrmGeometria::RigaInfissione(Texts hint) {
  return {.name = "EdInfissione", .label = {"Profondità di infissione", "Embedded height"},
          .var = &Dimensioni.infissione, .min = limiti::kInfissione.minimo,
          .max = limiti::kInfissione.massimo, .tipomsg = kMsgGeometria, .enabled = InfissioneAttiva,
          .hint = std::move(hint)};
}

bool TfrmGeometria::InfissioneAttiva() {
  RicalcolaAltezzaTotale();
  return Lavoro.tipoProblema == PROBLEMA_VERIFICA;
}

ClosingCheck TfrmGeometria::RegolaSezione() {
  return ClosingRule([inUso = CordoloInUso(0) != nullptr] {
    if (auto i = ImpedimentoParatia()) return i;
    // "Cordolo in testa" (or the stem taken off) puts the stored head beam in use.
    if (!inUso)
      if (auto i = ImpedimentoCordoloInUso(0)) return i;
    // The rows under the head beam or the plinth that caps them.
    if (auto i = ImpedimentoLarghezzeSuiPali()) return i;
    // The height and the switch both move what stands on the wall's head.
    if (auto i = ImpedimentoLunghezzaElementi()) return i;
    // A wall made lower than its anchor and strut rows leaves them in the air.
    return ImpedimentoSupportiSullaParatia();
  });
}

ClosingCheck TfrmGeometria::RegolaScavi() {
  return {.holds = [] { return !ScaviOltreLaParatia(); },
          .message = {kScavoOltreLaParatiaIt, kScavoOltreLaParatiaEn},
          .bothLanguages = true};
}

// A design project keeps its total too: the scales, the loads' range, the
// seismic coefficient and the report read it.
void TfrmGeometria::RicalcolaAltezzaTotale() {
  Dimensioni.altezzaTotale = Dimensioni.altezzaFuoriTerra + Dimensioni.infissione;
}

void TfrmGeometria::DefinisciCordolo() {
  CORDOLO* beam = GetCordolo(0);
  if (!beam || !HasFinestraCordolo()) return;
  CORDOLO work = *beam;
  CambioConfermato([&] {
    const auto scrive = [&] {
      if (CORDOLO* ora = GetCordolo(0)) *ora = work;
    };
    if (RunModalDialog([&] { return Cordolo()(this, 0, &work); }, scrive) == mrCancel) return int(mrCancel);
    CORDOLO* ora = GetCordolo(0);
    if (!ora) return int(mrCancel);
    const CORDOLO prima = *ora;
    *ora = work;
    if (SezioneCambiata(prima, work))
      SendAllChanged();
    else if (StoredForm(prima) != StoredForm(work))
      SendDataChange(DataChangeMainWindow(), MSG_DATACNG, 0);
    return int(mrOk);
  });
}

void TfrmGeometria::AggiungiFrecceFile() {
  AggiungiFrecce(Edit("EdFile"), "UdFile", [this](int verso) { Giudicato([this, verso] { PassoFile(verso); }); });
}

void TfrmGeometria::PassoFile(int delta) {
  TZUEdit* edit = Edit("EdFile");
  const std::int32_t prima = Tipologia.nFile;
  const std::int32_t dopo = std::clamp(prima + delta, kMinFile, kMaxFile);
  // A row more may stand on the rows two before it, which no correction of
  // a spacing answers: the step is refused.
  if (dopo != prima)
    if (const std::optional<Impedimento> i = ScriviParatia([dopo] { Tipologia.nFile = dopo; }))
      MsgOk(i->Testo(), "");
  if (edit) edit->Aggiorna();
  Ricalcola();
  if (Tipologia.nFile != prima) SendAllChanged();
  ApplyEnabling();
}

void TfrmGeometria::Ridisegna(const char* name) {
  if (TZUEdit* edit = Edit(name)) edit->Aggiorna();
}

void TfrmGeometria::ControllaInterasse(RegolaInterasse regola) {
  Ricalcola();
  if (!pronta_ || CheckInterassePali()) return;
  MsgOk("Errore interasse", "");
  const std::vector<std::uint8_t> prima = StoredForm(Tipologia);
  TIPOLOGIA_PARATIA& t = Tipologia;
  switch (regola) {
    case kRegolaLarghezza:
      t.diametro = t.interasse * 100;
      Ridisegna("EdDiametro");
      break;
    case kRegolaInterasse:
      t.interasse = t.diametro / 100;
      Ridisegna("EdInterasse");
      break;
    case kRegolaInterasseFile:
      t.interasseFile = t.diametro / 100;
      Ridisegna("EdInterasseFile");
      break;
    case kRegolaAllineamento:
      t.allineamento = FILE_SFALSATE;
      MostraValore(Radio("RgAllineamento"), t.allineamento);
      break;
  }
  Ricalcola();
  // A correction is a change of the section like the one it answers, and
  // must not pass unannounced when the edit itself changed nothing.
  if (StoredForm(Tipologia) != prima) SendDataChange(DataChangeMainWindow(), kMsgGeometria, 0);
}

// The height edit's messages come here. Equal heights mean the message
// carried no height change: exact, since the value is the one just stored.
void TfrmGeometria::OnDataChange(int kinds, std::intptr_t) {
  const double ora = Dimensioni.altezzaFuoriTerra;
  if (ora == altezzaPrecedente_) return;
  // A deeper excavation may leave layer sides without ground: their water
  // is the user's, named before it goes; No keeps the height as it was.
  if (!AcquePerseConfermate(AcquePerseAltezza(altezzaPrecedente_ - ora), "La nuova altezza", "The new height")) {
    Dimensioni.altezzaFuoriTerra = altezzaPrecedente_;
    Ridisegna("EdAltezza");
    return;
  }
  SetPuntoValleParatia(altezzaPrecedente_ - ora);
  altezzaPrecedente_ = ora;
  RicalcolaAltezzaTotale();
  SendDataChange(DataChangeMainWindow(), kinds, 0);
}

void TfrmGeometria::FormActivate() { altezzaPrecedente_ = Dimensioni.altezzaFuoriTerra; }

void TfrmGeometria::ModelloRimesso() {
  altezzaPrecedente_ = Dimensioni.altezzaFuoriTerra;
  Ricalcola();
}
