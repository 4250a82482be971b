#include "dialogs/input/U_frmdefcordolo.h"

#include <cstdio>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/CampiSezioni.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "model/U_profilato.h"
#include "model/U_statusfile.h"

namespace {

constexpr int kHelp = 225;

FormSpec Spec() {
  return {.name = "frmDefCordolo", .caption = {"Cordolo n° ", "Curb n° "}, .kind = kItemDialog, .help = kHelp};
}

}  // namespace

TfrmDefCordolo::TfrmDefCordolo(QWidget* owner, CORDOLO* cordolo, int index, int nuovo)
    : TZUForm(owner, Spec(), index),
      cordolo_(cordolo),
      index_(index),
      nuovo_(nuovo),
      aperto_(*cordolo),
      massimo_(Dimensioni.altezzaFuoriTerra) {
  CORDOLO& c = *cordolo;
  auto acciaio = [&c] { return c.Materiale == CORDOLO_ACCIAIO; };
  Build({
      // The top beam keeps its position.
      {.name = "ZUEdit1", .label = {"Posizione cordolo", "Position"}, .var = &c.Quota, .pmin = &minimo_,
       .pmax = &massimo_, .enabled = [index] { return index != 0; }},
      {.name = "RadioG1", .kind = kRadioRow, .label = {"Materiale", "Material"}, .var = &c.Materiale,
       .items = {{"Calcestruzzo", "Acciaio"}, {"Concrete", "Steel"}}, .columns = 2},
      {.name = "ZUEdit2", .label = {"Base", "Length"}, .var = &c.Base, .unit = LUNG2,
       .min = limiti::kBaseCordolo.minimo, .max = limiti::kBaseCordolo.massimo},
      {.name = "ZUEdit3", .label = {"Altezza", "Height"}, .var = &c.Altezza, .unit = LUNG2,
       .min = limiti::kAltezzaCordolo.minimo, .max = limiti::kAltezzaCordolo.massimo},
      {.name = "ZUEdit4", .label = {"Area", "Area"}, .var = &c.Area, .unit = AREA, .min = limiti::kAreaCordolo.minimo,
       .max = limiti::kAreaCordolo.massimo, .enabled = acciaio},
      {.name = "ZUEdit5", .label = {"Modulo di resistenza", "Resistance module"}, .var = &c.ModuloResistenza,
       .unit = WRES, .min = limiti::kModuloCordolo.minimo, .max = limiti::kModuloCordolo.massimo,
       .enabled = acciaio},
      {.name = "Button4", .kind = kButtonRow, .label = {"Importa da sagomario >>", "Import from archive >>"},
       .handler = [this] { Button4Click(); }, .enabled = acciaio},
      {.name = "Label6", .kind = kLabelRow,
       .label = {"[Per cordolo in acciaio le dimensioni sono usate solo per il disegno]",
                 "Geometry steel corb used only graphic"}},
  }, {ClosingRule([this] { return ImpedimentoCordoloScritto(*cordolo_, Armatura(), index_, nuovo_ != 0); })});
}

// The reinforcement the analysis gave this beam; a new beam has none yet.
ARMATURA_CORDOLO* TfrmDefCordolo::Armatura() const {
  if (nuovo_ || index_ < 0 || std::size_t(index_) >= RisCordoli.size()) return nullptr;
  return &RisCordoli[std::size_t(index_)];
}

void TfrmDefCordolo::Button4Click() {
  cProfilato profilo;
  if (!ImportaProfilato(CartellaLavoro, kFileProfiloCordolo, profilo)) return;
  const ProfiloCordolo dati = DatiCordolo(profilo);
  // Held to this window's limits and to the beam's rule, as a typed profile is.
  const std::optional<Impedimento> rifiuto = ScriviCordolo(*cordolo_, Armatura(), index_, nuovo_ != 0, [&] {
    cordolo_->ModuloResistenza = dati.modulo;
    cordolo_->Base = dati.base;
    cordolo_->Altezza = dati.altezza;
    cordolo_->Area = dati.area;
  });
  if (rifiuto) MsgOk(rifiuto->Testo(), "");
  for (const char* edit : {"ZUEdit2", "ZUEdit3", "ZUEdit4", "ZUEdit5"}) Edit(edit)->Revert();
}

// Another beam at exactly this position; a new beam is compared with every one.
bool TfrmDefCordolo::Sovrapposto() const {
  for (int i = 0; i < Lavoro.nCordoli; ++i) {
    const CORDOLO* altro = GetCordolo(i);
    if (!altro || (!nuovo_ && i == index_) || Millimetri(altro->Quota) != Millimetri(cordolo_->Quota)) continue;
    char testo[96];
    std::snprintf(testo, sizeof testo, "Posizione cordolo errata. Sovrapposizione con il cordolo nr. %d", i + 1);
    MsgOk(testo, "");
    return true;
  }
  return false;
}

// Positions may not decrease along the array. A new beam goes before the
// beam now at its index.
bool TfrmDefCordolo::FuoriOrdine() const {
  for (int i = 0; i < Lavoro.nCordoli; ++i) {
    const CORDOLO* altro = GetCordolo(i);
    if (!altro || (!nuovo_ && i == index_)) continue;
    const bool prima = i < index_;
    const double quota = altro->Quota, propria = cordolo_->Quota;
    if (!(prima ? CordoliInOrdine(quota, propria) : CordoliInOrdine(propria, quota))) {
      MsgOk(kCordoliFuoriOrdine, "");
      return true;
    }
  }
  return false;
}

bool TfrmDefCordolo::CloseQuery() {
  if (Sovrapposto() || FuoriOrdine()) return false;
  const CORDOLO& c = *cordolo_;
  // A beam confirmed as it came moves nothing else: rows or a wall type
  // stored otherwise (from a file) stay, and so do their results.
  if (!nuovo_ && StoredForm(c) == StoredForm(aperto_)) return true;
  // A new beam has no rows yet: the rows numbered as it are the beam's it
  // pushes down, renumbered when it is inserted.
  if (!nuovo_)
    for (FILE_TIRANTI& fila : FileTiranti)
      if (fila.cordolo == index_ + 1) fila.quota = QuotaFilaSuCordolo(c, index_ + 1);
  if (index_ == 0) {
    Tipologia.baseCordolo = c.Base;
    Tipologia.altezzaCordolo = c.Altezza;
  }
  if (c.Materiale == CORDOLO_ACCIAIO) VistaRisultati.CordoliAcciaio = 1;
  return true;
}
