#include "dialogs/input/U_frmtipologia.h"

#include <string>

#include "controls/Zu_runner.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Carico.h"
#include "model/CambioTipologia.h"
#include "model/ClearLavoro.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/SezioneCostruibile.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "platform/DataChange.h"

namespace {

constexpr int kHelp = 204;

FormSpec Spec() { return {.name = "frmTipologia", .caption = {"Tipologia", "Typology"}, .help = kHelp}; }

void EliminaVincoliPuntoni() {
  RemoveFasiElemento(FASE_VINCOLO, -1);
  RemoveFasiElemento(FASE_PUNTONE, -1);
  Vincoli.Clear();
  ClearPuntoni();
}

// "n thing" or "n things" as a line of the question.
std::string Riga(int n, const char* uno, const char* molti) {
  return "\n- " + std::to_string(n) + " " + (n == 1 ? uno : molti);
}

// What a switch from checking to design deletes that the user entered, one
// line each, in the interface language; empty when there is none.
std::string EntratiCheSiPerdono() {
  const bool en = Lingua != 0;
  int operazioni = 0;
  for (const REC_FASE& op : OperazioniFase) operazioni += op.tipo == FASE_VINCOLO || op.tipo == FASE_PUNTONE;
  bool faldaStrati = false;
  for (const cSUPERFICIE& s : Superfici) faldaStrati = faldaStrati || s.FaldaMonte || s.FaldaValle;
  std::string righe;
  if (Vincoli.Count()) righe += en ? Riga(Vincoli.Count(), "constraint", "constraints")
                                   : Riga(Vincoli.Count(), "vincolo", "vincoli");
  if (Lavoro.nPuntoni > 0) righe += en ? Riga(Lavoro.nPuntoni, "strut row", "strut rows")
                                       : Riga(Lavoro.nPuntoni, "fila di puntoni", "file di puntoni");
  if (operazioni) righe += en ? Riga(operazioni, "excavation phase operation", "excavation phase operations")
                              : Riga(operazioni, "operazione delle fasi di scavo", "operazioni delle fasi di scavo");
  if (faldaStrati) righe += en ? "\n- the layers' water" : "\n- la falda degli strati";
  return righe;
}

// A switch from checking to design deletes what the user entered for
// checking: asked first, naming it (the results too, when stored); No by
// default. True when nothing of the kind goes or the user said Yes.
bool ConfermaProgetto(std::int32_t problemaPrima) {
  if (problemaPrima != PROBLEMA_VERIFICA || Lavoro.tipoProblema != PROBLEMA_PROGETTO) return true;
  std::string righe = EntratiCheSiPerdono();
  if (righe.empty()) return true;
  const bool en = Lingua != 0;
  if (Lavoro.risultati || Lavoro.risultatiArmature)
    righe += en ? "\n- the analysis results" : "\n- i risultati dell'analisi";
  const std::string testo = (en ? "Switching to PROJECT deletes:" : "Passando a PROGETTO saranno cancellati:") +
                            righe + (en ? "\nContinue ?" : "\nVuoi continuare ?");
  if (MsgBox(testo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, en ? "Warning" : "Attenzione") != IDYES) return false;
  // The question named the results: they go without another.
  if (Lavoro.risultati || Lavoro.risultatiArmature) PerditaGiaConfermata();
  return true;
}

// What the switch gave the new type that the user did not, one line each.
std::string DettiCambio(const std::vector<std::string>& detti) {
  std::string testo = InLingua("Il cambio di tipologia ha dato alla paratia:", "The change of type gave the wall:");
  for (const std::string& d : detti) testo += "\n- " + d;
  return testo;
}

}  // namespace

TfrmTipologia::TfrmTipologia(QWidget* owner) : TZUForm(owner, Spec()), problemaPrima_(Lavoro.tipoProblema) {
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
  }, {ClosingRule([tipo = Tipologia.tipo, problema = Lavoro.tipoProblema] {
        // Another type takes the wall's sizes as they stand; the same type
        // keeps what it had. A switch to checking sets the wall's height
        // (AllineaTipologia), which must still hold what stands on its head.
        const bool verifica = Lavoro.tipoProblema != problema && Lavoro.tipoProblema == PROBLEMA_VERIFICA;
        const double altezza =
            verifica ? Dimensioni.altezzaFuoriTerra + Dimensioni.infissione : Dimensioni.altezzaTotale;
        if (Tipologia.tipo != tipo) return ImpedimentoCambioTipologia(tipo, altezza);
        return verifica ? ImpedimentoLunghezzaElementi(GetCordolo(0), altezza) : std::nullopt;
      })});
}

// Asked while the dialog is open, so that No leaves it on what was chosen.
bool TfrmTipologia::CloseQuery() { return ConfermaProgetto(problemaPrima_); }

std::vector<std::string> AllineaTipologia(const REC_LAVORO& lavoroPrima, std::int32_t tipoPrima) {
  TIPOLOGIA_PARATIA& t = Tipologia;
  if (t.tipo != PARATIA_PALI && t.tipo != PARATIA_MICROPALI) t.muro = 0;
  std::vector<std::string> detti = CompletaTipologia(tipoPrima);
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
  return detti;
}

int ComandoTipologia(QWidget* mainWindow, const FinestraPrincipale& main) {
  const REC_LAVORO lavoroPrima = Lavoro;
  const std::int32_t tipoPrima = Tipologia.tipo;
  // Everything the follow-up may change, so that 31 goes only with a change.
  TKeptRecords kept;
  kept.Keep(Lavoro).Keep(Tipologia).Keep(Dimensioni).Keep(Cordoli).Keep(TrattiParatia).Keep(Vincoli).Keep(
      OperazioniFase).Keep(Superfici);
  return CambioConfermato([&] {
    const int result = RunModalDialog([&] { return new TfrmTipologia(mainWindow); },
                                      [&] { AllineaTipologia(lavoroPrima, tipoPrima); });
    return FinishKeptDialog(kept, result, kDataChangeAll, [&] {
      if (main.chiudiFinestre) main.chiudiFinestre();
      const std::vector<std::string> detti = AllineaTipologia(lavoroPrima, tipoPrima);
      if (main.aggiornaPannelli) main.aggiornaPannelli();
      if (!detti.empty()) MsgOk(DettiCambio(detti), "");
    });
  });
}
