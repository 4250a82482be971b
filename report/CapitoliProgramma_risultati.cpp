#include "report/CapitoliProgramma.h"

#include "report/Qorrel2.h"

// Until their writers exist these chapters write nothing, as the base set.
void CapitoliProgramma::StampaModello(RelazioneQOR&) {}
void CapitoliProgramma::StampaAnalisiParatia(RelazioneQOR& r) { r.ScriviAnalisiParatia(); }
void CapitoliProgramma::StampaSpinte(RelazioneQOR& r) { r.ScriviSpinte(); }
void CapitoliProgramma::StampaPressioni(RelazioneQOR& r) { r.ScriviPressioni(); }
void CapitoliProgramma::StampaForze(RelazioneQOR& r, int sintesi) { r.ScriviForze(sintesi); }
void CapitoliProgramma::StampaRisultanti(RelazioneQOR& r) { r.ScriviRisultanti(); }
void CapitoliProgramma::StampaPuntiCaratteristici(RelazioneQOR& r) { r.ScriviPuntiCaratteristici(); }
void CapitoliProgramma::StampaVerificheGeotecniche(RelazioneQOR& r) { r.ScriviVerificheGeotecniche(); }
void CapitoliProgramma::StampaSollecitazioniEstreme(RelazioneQOR& r, int sintesi) { r.ScriviSollecitazioniEstreme(sintesi); }
void CapitoliProgramma::StampaSollecitazioni(RelazioneQOR& r) { r.ScriviSollecitazioni(); }
void CapitoliProgramma::StampaSpostamentiEstremi(RelazioneQOR& r, int sintesi) { r.ScriviSpostamentiEstremi(sintesi); }
void CapitoliProgramma::StampaSpostamenti(RelazioneQOR& r) { r.ScriviSpostamenti(); }
void CapitoliProgramma::StampaVerificaSpostamenti(RelazioneQOR& r) { r.ScriviVerificaSpostamenti(); }
void CapitoliProgramma::StampaCorpoRigidoCritico(RelazioneQOR&) {}
void CapitoliProgramma::StampaCorpoRigido(RelazioneQOR&) {}
void CapitoliProgramma::StampaStabilitaGlobale(RelazioneQOR&) {}
void CapitoliProgramma::StampaSuperficieCritica(RelazioneQOR&) {}
void CapitoliProgramma::StampaSuperfici(RelazioneQOR&) {}
void CapitoliProgramma::StampaSifonamentoCritico(RelazioneQOR&) {}
void CapitoliProgramma::StampaSifonamento(RelazioneQOR&) {}
void CapitoliProgramma::StampaSollevamentoCritico(RelazioneQOR&) {}
void CapitoliProgramma::StampaSollevamento(RelazioneQOR&) {}
void CapitoliProgramma::StampaTirantiCritici(RelazioneQOR&, int) {}
void CapitoliProgramma::StampaRisultatiTiranti(RelazioneQOR&) {}
void CapitoliProgramma::StampaPuntoniCritici(RelazioneQOR&, int) {}
void CapitoliProgramma::StampaRisultatiPuntoni(RelazioneQOR&) {}
void CapitoliProgramma::StampaReazioniVincoliCritiche(RelazioneQOR&) {}
void CapitoliProgramma::StampaReazioniVincoli(RelazioneQOR&, int) {}
void CapitoliProgramma::StampaComputo(RelazioneQOR&) {}
void CapitoliProgramma::StampaDichiarazioni(RelazioneQOR&) {}
void CapitoliProgramma::StampaRelazioneSintesi(RelazioneQOR&) {}
