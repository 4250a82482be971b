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
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace {

// The error entry the stability check leaves for its critical circle.
constexpr std::int32_t kCodiceErroreStabilita = 1106;

bool HasRisultati() { return Lavoro.risultati != 0 || AnalisiEseguita != 0; }

void FreeCombinazioni() {
  Combinazioni.clear();
  Lavoro.nCombinazioni = 0;
  CombinazioniBase.clear();
  Lavoro.nCombinazioniBase = 0;
}

}  // namespace

int ClearLavoro(int flag) {
  ClearModello(flag);
  Terreni.Clear();
  ClearArmature();
  ClearRisultatiAnalisi();
  ClearTiranti();
  ClearPuntoni();
  FreeCordoli();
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
  FreeCombinazioni();
  ClearFasi();
  DidascalieGrafica.Clear();
  DidascalieInput.Clear();
  return 0;
}

void ClearFasi() {
  OperazioniFase.clear();
  Lavoro.nOperazioniFase = 0;
}

void ClearTiranti() { FileTiranti.Clear(); }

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
  NumeroRisultatiVincoli = 0;
  FreeRisultatiPuntoni();
  ClearStabilita();
  RisultatiAnalisi.Clear();
}

void ClearArmature() {
  FerriMuro.clear();
  ArmaturaParatia.nFerriMuro = 0;
  Lavoro.risultatiArmature = 0;
  VistaArmature.SetDefaults();
}

void ClearStabilita() {
  Lavoro.risultatiStabilita = 0;
  RemoveErrors(kCodiceErroreStabilita);
}
