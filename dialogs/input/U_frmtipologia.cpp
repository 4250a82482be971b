#include "dialogs/input/U_frmtipologia.h"

#include "controls/Zu_runner.h"
#include "model/Carico.h"
#include "model/ClearLavoro.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace {

constexpr int kHelp = 204;

FormSpec Spec() { return {.name = "frmTipologia", .caption = {"Tipologia", "Typology"}, .help = kHelp}; }

// A type that is not reinforced concrete.
bool Acciaio(std::int32_t tipo) {
  return tipo == PARATIA_MICROPALI || tipo == PARATIA_ACCIAIO || tipo == PARATIA_GENERICA;
}

void EliminaVincoliPuntoni() {
  RemoveFasiElemento(FASE_VINCOLO, -1);
  RemoveFasiElemento(FASE_PUNTONE, -1);
  Vincoli.Clear();
  ClearPuntoni();
}

}  // namespace

TfrmTipologia::TfrmTipologia(QWidget* owner) : TZUForm(owner, Spec()) {
  Build({
      {.name = "RgTipo", .kind = kRadioRow, .label = {"Tipo di paratia ", "Wall type"}, .var = &Tipologia.tipo,
       .items = {{"Pali", "Micropali", "Setto c.a.", "Sezione acciaio", "Sezione a T", "Sezione generica per tratti"},
                 {"Piles", "MicroPiles", "Concrete Panels", "SheetPiles", "Concrete T Panels", "Generic section"}},
       .columns = 2},
      {.name = "RgProblema", .kind = kRadioRow, .label = {"Tipo Problema", "Problem type"},
       .var = &Lavoro.tipoProblema, .items = {{"PROGETTO", "VERIFICA"}, {"PROJECT", "VERIFICATION"}}, .columns = 2},
      {.name = "CbWinkler", .kind = kCheckRow,
       .label = {"Costante di Winkler nota", "Subgrade horizontal modulus (Winkler) known"},
       .var = &Lavoro.winklerNota},
  });
}

void AllineaTipologia(const REC_LAVORO& lavoroPrima, std::int32_t tipoPrima) {
  TIPOLOGIA_PARATIA& t = Tipologia;
  if (t.tipo != PARATIA_PALI && t.tipo != PARATIA_MICROPALI) t.muro = 0;
  if (t.tipo != tipoPrima) {
    if (CORDOLO* primo = GetCordolo(0); primo && Acciaio(t.tipo)) primo->Materiale = CORDOLO_ACCIAIO;
    if (t.tipo == PARATIA_GENERICA && TrattiParatia.IsEmpty()) AddTrattoParatiaDefault();
  }
  if (Lavoro.tipoProblema != lavoroPrima.tipoProblema) {
    if (Lavoro.tipoProblema == PROBLEMA_VERIFICA)
      Dimensioni.altezzaTotale = Dimensioni.altezzaFuoriTerra + Dimensioni.infissione;
    else
      EliminaVincoliPuntoni();
  }
  if (Lavoro.tipoProblema == PROBLEMA_PROGETTO) {
    for (cSUPERFICIE& s : Superfici) s.FaldaMonte = s.FaldaValle = 0;
    CarichiFalda.Clear();
  }
}

int ComandoTipologia(QWidget* mainWindow, const FinestraPrincipale& main) {
  const REC_LAVORO lavoroPrima = Lavoro;
  const std::int32_t tipoPrima = Tipologia.tipo;
  // Everything the follow-up may change, so that 31 goes only with a change.
  TKeptRecords kept;
  kept.Keep(Lavoro).Keep(Tipologia).Keep(Dimensioni).Keep(Cordoli).Keep(TrattiParatia).Keep(Vincoli).Keep(
      OperazioniFase).Keep(Superfici);
  return RunCommandDialog(kept, [&] { return new TfrmTipologia(mainWindow); }, [&] {
    if (main.chiudiFinestre) main.chiudiFinestre();
    AllineaTipologia(lavoroPrima, tipoPrima);
    if (main.aggiornaPannelli) main.aggiornaPannelli();
  });
}
