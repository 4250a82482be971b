/*
 * Edits one wall stretch in place: the rows tie each numeric edit to a field of the caller's
 * record with its limits, and the closing rules judge that same record. Two rules guard closing,
 * one on the depth the stretches reach together and one on the stretch itself. The colour takes a
 * path of its own, from the swatch through the platform's chooser to the record and back to the
 * swatch.
 */
#include "dialogs/input/U_frmtrattog.h"

#include "dialogs/input/U_frmcomuni.h"
#include "foundation/Zu_utility.h"
#include "model/CampiSezioni.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "platform/Services.h"

namespace {

constexpr int kHelp = 211;

FormSpec Spec() {
  // The group name must match the one in the PnColore row, which places the swatch in this box.
  return {.name = "frmTrattoG",
          .caption = {"Tratto nr. ", "Element nr. "},
          .kind = kItemDialog,
          .help = kHelp,
          .groups = {{"GbColore", {"Colore"}, "", 1}}};
}

}  // namespace

TfrmTrattoG::TfrmTrattoG(QWidget* owner, int index, cTrattoParatia* tratto)
    : TZUForm(owner, Spec(), index), index_(index), tratto_(tratto) {
  // The rows hold addresses of this record's fields, so it must not be null and must stay in place
  // while the dialog is open.
  cTrattoParatia& t = *tratto;
  // The last closing rule takes the stretch's number counted from 1: index_ 0 is judged as 1.
  // AltezzaAmmessa passes index_ as it is.
  Build(
      {
          {.name = "EdAltezza", .label = {"Altezza tratto", "Element height"}, .var = &t.AltezzaTratto,
           .min = limiti::kAltezzaTratto.minimo, .max = limiti::kAltezzaTratto.massimo},
          {.name = "EdArea", .label = {"Area", "Area"}, .var = &t.Area, .unit = AREA,
           .min = limiti::kAreaTratto.minimo, .max = limiti::kAreaTratto.massimo},
          {.name = "EdInerzia", .label = {"Inerzia", "Inertia"}, .var = &t.Inerzia, .unit = INERZIA,
           .min = limiti::kInerziaTratto.minimo, .max = limiti::kInerziaTratto.massimo},
          {.name = "EdModulo", .label = {"Mudulo resistenza", "Resistance module"}, .var = &t.ModuloResistenza,
           .unit = WRES, .min = limiti::kModuloTratto.minimo, .max = limiti::kModuloTratto.massimo},
          {.name = "EdMomento", .label = {"Momento ultimo", "Ultimate moment"}, .var = &t.MomentoUltimo,
           .unit = MOMENTO, .min = limiti::kMomentoTratto.minimo, .max = limiti::kMomentoTratto.massimo},
          {.name = "EdTaglio", .label = {"Fattore di taglio", "Shear factor"}, .var = &t.FattoreTaglio, .unit = UDIM,
           .min = limiti::kTaglioTratto.minimo, .max = limiti::kTaglioTratto.massimo},
          {.name = "EdElastico", .label = {"Mudulo elastico", "Elastic module"}, .var = &t.ModuloElastico,
           .unit = PRESS1, .min = limiti::kElasticoTratto.minimo, .max = limiti::kElasticoTratto.massimo},
          {.name = "EdPoisson", .label = {"Coefficiente di Poisson", "Poisson coefficient"}, .var = &t.Poisson,
           .unit = UDIM, .min = limiti::kPoissonTratto.minimo, .max = limiti::kPoissonTratto.massimo},
          {.name = "EdPeso", .label = {"Peso", "Weight"}, .var = &t.Peso, .unit = PESO,
           .min = limiti::kPesoTratto.minimo, .max = limiti::kPesoTratto.massimo},
          {.name = "PnColore", .kind = kCustomRow, .group = "GbColore",
           .make = [this](QWidget* parent) { return new TCampioneColore(parent, [this] { ScegliColore(); }); }},
      },
      {{.holds = [this] { return AltezzaAmmessa(); },
        .message = {std::string(kTrattiOltreLaParatiaIt) + "\nModificare il dato inserito."}},
       ClosingRule([this] { return ImpedimentoTratto(*tratto_, index_ + 1); })});
  // The swatch row has no bound variable, so the stored colour is shown by hand, after Build has
  // made the panel.
  Control<TPanelColor>("PnColore")->SetColor(t.Colore);
}

// The other stretches of the list and this one, whether it is new or one of
// them, reach no deeper than the reference depth; reaching it is allowed.
bool TfrmTrattoG::AltezzaAmmessa() const {
  return AltezzaTrattiAmmessa(tratto_->AltezzaTratto, index_);
}

void TfrmTrattoG::ScegliColore() {
  // An empty result leaves record and swatch as they were; a chosen colour must go to both, since
  // nothing binds them.
  if (const std::optional<TColor> colore = Platform().ChooseColor(tratto_->Colore)) {
    tratto_->Colore = *colore;
    Control<TPanelColor>("PnColore")->SetColor(*colore);
  }
}
