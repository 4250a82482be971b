/*
 * Connects the chapter calls for results, summary, model, declarations and quantities to the code
 * that writes them. A call arrives through the virtual chapter interface with the report object as
 * its argument and goes straight back to that same object, which does the writing. Nothing is
 * stored here and no order among the chapters is imposed, so sequence and selection rest with the
 * caller. Dropping an override together with its declaration would still compile: the inherited
 * version would quietly run in its place.
 */
#include "report/CapitoliProgramma.h"

#include "report/Qorrel2.h"

// Each result chapter forwards to its writer on the report object.
void CapitoliProgramma::StampaModello(RelazioneQOR& r) { r.ScriviModello(); }
void CapitoliProgramma::StampaAnalisiParatia(RelazioneQOR& r) { r.ScriviAnalisiParatia(); }
void CapitoliProgramma::StampaSpinte(RelazioneQOR& r) { r.ScriviSpinte(); }
void CapitoliProgramma::StampaPressioni(RelazioneQOR& r) { r.ScriviPressioni(); }
// `sintesi` passes through unchecked, here and in the other chapters that take it, so 1 (summary)
// or 0 (full) must already be settled by the caller.
void CapitoliProgramma::StampaForze(RelazioneQOR& r, int sintesi) { r.ScriviForze(sintesi); }
void CapitoliProgramma::StampaRisultanti(RelazioneQOR& r) { r.ScriviRisultanti(); }
void CapitoliProgramma::StampaPuntiCaratteristici(RelazioneQOR& r) { r.ScriviPuntiCaratteristici(); }
void CapitoliProgramma::StampaVerificheGeotecniche(RelazioneQOR& r) { r.ScriviVerificheGeotecniche(); }
void CapitoliProgramma::StampaSollecitazioniEstreme(RelazioneQOR& r, int sintesi) { r.ScriviSollecitazioniEstreme(sintesi); }
void CapitoliProgramma::StampaSollecitazioni(RelazioneQOR& r) { r.ScriviSollecitazioni(); }
void CapitoliProgramma::StampaSpostamentiEstremi(RelazioneQOR& r, int sintesi) { r.ScriviSpostamentiEstremi(sintesi); }
void CapitoliProgramma::StampaSpostamenti(RelazioneQOR& r) { r.ScriviSpostamenti(); }
void CapitoliProgramma::StampaVerificaSpostamenti(RelazioneQOR& r) { r.ScriviVerificaSpostamenti(); }
void CapitoliProgramma::StampaCorpoRigidoCritico(RelazioneQOR& r) { r.ScriviCorpoRigidoCritico(); }
void CapitoliProgramma::StampaCorpoRigido(RelazioneQOR& r) { r.ScriviCorpoRigido(); }
void CapitoliProgramma::StampaStabilitaGlobale(RelazioneQOR& r) { r.ScriviStabilitaGlobale(); }
void CapitoliProgramma::StampaSuperficieCritica(RelazioneQOR& r) { r.ScriviSuperficieCritica(); }
void CapitoliProgramma::StampaSuperfici(RelazioneQOR& r) { r.ScriviSuperfici(); }
void CapitoliProgramma::StampaSifonamentoCritico(RelazioneQOR& r) { r.ScriviSifonamentoCritico(); }
void CapitoliProgramma::StampaSifonamento(RelazioneQOR& r) { r.ScriviSifonamento(); }
void CapitoliProgramma::StampaSollevamentoCritico(RelazioneQOR& r) { r.ScriviSollevamentoCritico(); }
void CapitoliProgramma::StampaSollevamento(RelazioneQOR& r) { r.ScriviSollevamento(); }
void CapitoliProgramma::StampaTirantiCritici(RelazioneQOR& r, int sintesi) { r.ScriviTirantiCritici(sintesi); }
void CapitoliProgramma::StampaRisultatiTiranti(RelazioneQOR& r) { r.ScriviRisultatiTiranti(); }
void CapitoliProgramma::StampaPuntoniCritici(RelazioneQOR& r, int sintesi) { r.ScriviPuntoniCritici(sintesi); }
void CapitoliProgramma::StampaRisultatiPuntoni(RelazioneQOR& r) { r.ScriviRisultatiPuntoni(); }
void CapitoliProgramma::StampaReazioniVincoliCritiche(RelazioneQOR& r) { r.ScriviReazioniVincoliCritiche(); }
// Here the full chapter takes `sintesi` and the critical one does not, the reverse of the Tiranti
// and Puntoni pairs above.
void CapitoliProgramma::StampaReazioniVincoli(RelazioneQOR& r, int sintesi) { r.ScriviReazioniVincoli(sintesi); }
void CapitoliProgramma::StampaComputo(RelazioneQOR& r) { r.ScriviComputo(); }
// No language test is made here: keeping this Italian-only chapter out of other reports is left to
// the driver.
void CapitoliProgramma::StampaDichiarazioni(RelazioneQOR& r) { r.ScriviDichiarazioni(); }
void CapitoliProgramma::StampaRelazioneSintesi(RelazioneQOR& r) { r.ScriviRelazioneSintesi(); }
