#include "model/ClearLavoro.h"

#include "foundation/U_errori.h"
#include "foundation/Zu_dxf.h"
#include "model/Armatura.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/Datimuro.h"
#include "model/Impaginatore.h"
#include "model/Inviluppi.h"
#include "model/OperazioniModello.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_defcombinazioni.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace {

// The error entry the stability check leaves for its critical circle.
constexpr std::int32_t kCodiceErroreStabilita = 1106;

bool HasRisultati() { return Lavoro.risultati != 0 || AnalisiEseguita != 0; }

}  // namespace

int ClearLavoro(int flag) {
  ClearModello(flag);
  Terreni.Clear();
  ClearArmature();
  ClearRisultatiAnalisi();
  ClearTiranti();
  ClearPuntoni();
  FreeCordoli();
  FreeInviluppi();
  ClearAnalisi();
  FreeDxfLayers();
  return 1;
}

int ClearModello(int) {
  ProfiloMonte.Clear();
  ProfiloValle.Clear();
  ProfiliFase.clear();
  Lavoro.nFasi = 0;
  TrattiParatia.Clear();
  Superfici.Clear();
  CoeffPsi.Clear();
  CarichiParatia.Clear();
  CarichiProfilo.Clear();
  CarichiFalda.Clear();
  // The slot count stays: the next new project or file read sets it.
  Condizioni.clear();
  Lavoro.nCondizioni = 0;
  Vincoli.Clear();
  TipiTiranti.Clear();
  FreeCombinazioni(Combinazioni, Lavoro.nCombinazioni);
  FreeCombinazioni(CombinazioniBase, Lavoro.nCombinazioniBase);
  ClearFasi();
  DidascalieGrafica.Clear();
  // The result titles went with the captions: the next drawings add them again.
  FlagDidascalieRisultati.fill(0);
  DidascalieInput.Clear();
  Impaginatore.Clear();
  return 0;
}

void ClearFasi() {
  OperazioniFase.clear();
  Lavoro.nOperazioniFase = 0;
}

void ClearTiranti() {
  FreeRisultatiTiranti();
  FileTiranti.Clear();
}

void FreeRisultatiTiranti() { RisTiranti.clear(); }

void ClearPuntoni() {
  if (FilePuntoni.empty()) return;
  if (Lavoro.risultati) FreeRisultatiPuntoni();
  FilePuntoni.clear();
  Lavoro.nPuntoni = 0;
}

void FreeRisultatiPuntoni() {
  for (cFilePuntoni& p : FilePuntoni) p.FreeRisultati();
}

void ClearAnalisi() {
  if (!HasRisultati()) return;
  ClearArmature();
  ClearRisultatiAnalisi();
  ClearErrors();
  Lavoro.risultati = 0;
}

void ClearRisultatiAnalisi() {
  if (!HasRisultati()) return;
  RisIdraulica.clear();
  RisVincoli.clear();
  NumeroRisultatiVincoli = 0;
  DiagrammiPressione.clear();
  FreeRisultatiTiranti();
  FreeRisultatiPuntoni();
  RisSollecitazioni.clear();
  RisSpostamenti.clear();
  RisPressioni.clear();
  RisCarichi.clear();
  DiagrammiCarichi.clear();
  PassiAnalisi.clear();
  PressioniPassi.clear();
  RisCorpoRigido.clear();
  ClearStabilita();
  NodiPassi.clear();
  ModelloPassi.clear();
  RisultatiAnalisi.Clear();
  RisultatiPortanza.Clear();
}

void ClearArmature() {
  RisCordoli.clear();
  RisVerifiche.clear();
  FerriMuro.clear();
  ArmaturaParatia.nFerriMuro = 0;
  Lavoro.risultatiArmature = 0;
  VistaArmature.SetDefaults();
  RisFessurazione.clear();
  RisDettaglioFessurazione.clear();
}

void ClearStabilita() {
  for (auto& tabella : CerchiCritici) tabella.clear();
  GrigliaCerchi.clear();
  Lavoro.risultatiStabilita = 0;
  RemoveErrors(kCodiceErroreStabilita);
}

int HasPassiSismici() {
  for (const PASSO_ANALISI& p : PassiAnalisi)
    if (p.Sismico) return 1;
  return 0;
}

void AllocVerificheSezione(std::int32_t slot, std::int32_t n) {
  if (slot < 0 || std::size_t(slot) >= RisVerifiche.size() || n < 0) return;
  RisVerifiche[std::size_t(slot)].assign(std::size_t(n), VERIFICA_SEZIONE());
}

void AllocRisultatiVerifiche() {
  const std::size_t passi = PassiAnalisi.size();
  const std::size_t slot = passi > 1 ? passi + 2 : passi;
  // A slot array of another size belongs to another set of steps.
  if (RisVerifiche.size() != slot) RisVerifiche.resize(slot);
  for (std::size_t s = 0; s < passi; ++s) AllocVerificheSezione(std::int32_t(s), PassiAnalisi[s].NumeroNodi);
  if (passi > 1) {
    AllocVerificheSezione(std::int32_t(passi), Lavoro.nNodi);
    AllocVerificheSezione(std::int32_t(passi + 1), Lavoro.nNodi);
  }
  if (Lavoro.normativa == NORMATIVA_DM88_TA || !HasVerificheSLE()) return;
  RisDettaglioFessurazione.resize(passi);
  RisFessurazione.resize(passi);
  for (std::size_t s = 0; s < passi; ++s) {
    const std::size_t n = std::size_t(std::max(PassiAnalisi[s].NumeroNodi, 0));
    RisDettaglioFessurazione[s].assign(n, DATI_FESSURAZIONE());
    RisFessurazione[s].assign(n, RISULTATO_FESSURE());
  }
}
