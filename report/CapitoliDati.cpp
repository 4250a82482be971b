/*
 * Reads the global project data to decide which data chapters apply, then has the given
 * RelazioneQOR print them in a fixed order.
 */
#include "report/CapitoliDati.h"

#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "model/Combinazione.h"
#include "report/Qorrel2.h"

void CapitoliDati::StampaDati(RelazioneQOR& r) {
  r.StampaGeometria(1);
  r.StampaCordoli();
  r.StampaProfiloTerreno();
  r.StampaTerreni(1);
  r.StampaStratigrafia(1);
  if (Lavoro.falda) r.StampaFalda(1);
  if (FileTiranti.Count() > 0) {
    r.StampaCaratteristicheTiranti();
    r.StampaTiranti();
  }
  if (Vincoli.Count() > 0) r.StampaVincoli();
  if (Lavoro.nPuntoni != 0) r.StampaPuntoni();
  r.StampaMateriali();
  r.StampaCondizioniCarico();
}

void CapitoliDati::StampaFasiCombinazioni(RelazioneQOR& r) {
  // This branch returns even when it prints nothing, so combinations still held in the project are
  // not listed for an analysis by phases.
  if (IsAnalisiFasi()) {
    if (Lavoro.tipoProblema == PROBLEMA_VERIFICA && !OperazioniFase.empty() && Lavoro.nOperazioniFase != 0)
      r.StampaFasi();
    return;
  }
  if (!Combinazioni.empty() && Lavoro.nCombinazioni != 0) r.StampaCombinazioni();
}

void InstallaCapitoliDati() {
  // Static because its address is handed on and must stay valid after the return.
  static CapitoliDati capitoli;
  InstallaCapitoliRelazione(&capitoli);
}
