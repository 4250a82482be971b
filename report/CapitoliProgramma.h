#pragma once
// The program's chapter set: the data and settings chapters of CapitoliDati
// plus everything else the report holds (identification, theory, figures,
// results, structural checks, quantities, declarations). Installed once at
// start in place of the data-only set; tests that want fewer chapters
// install CapitoliDati or their own set.
//
// Its members are defined by topic: CapitoliProgramma.cpp (identification,
// theory, figures), CapitoliProgramma_risultati.cpp (results, summary,
// model, declarations, quantities), CapitoliProgramma_verifiche.cpp (the
// structural checks).

#include "report/CapitoliDati.h"

class CapitoliProgramma : public CapitoliDati {
 public:
  // Identification, theory and figures.
  void StampaIntestazione(RelazioneQOR& r) override;
  void StampaRichiamiTeorici(RelazioneQOR& r) override;
  void StampaElementiFiniti(RelazioneQOR& r) override;
  void StampaTeoriaStabilita(RelazioneQOR& r) override;
  void StampaTeoriaIdraulica(RelazioneQOR& r) override;
  void InserisciFigura(RelazioneQOR& r, int vista, std::string_view titolo, int didascaliaCombinazione, int passo,
                       int didascaliaFase, int inviluppo) override;
  void InserisciFiguraInput(RelazioneQOR& r, int modo, std::string_view titolo, int condizione) override;

  // Results, summary, model, declarations and quantities.
  void StampaModello(RelazioneQOR& r) override;
  void StampaAnalisiParatia(RelazioneQOR& r) override;
  void StampaSpinte(RelazioneQOR& r) override;
  void StampaPressioni(RelazioneQOR& r) override;
  void StampaForze(RelazioneQOR& r, int sintesi) override;
  void StampaRisultanti(RelazioneQOR& r) override;
  void StampaPuntiCaratteristici(RelazioneQOR& r) override;
  void StampaVerificheGeotecniche(RelazioneQOR& r) override;
  void StampaSollecitazioniEstreme(RelazioneQOR& r, int sintesi) override;
  void StampaSollecitazioni(RelazioneQOR& r) override;
  void StampaSpostamentiEstremi(RelazioneQOR& r, int sintesi) override;
  void StampaSpostamenti(RelazioneQOR& r) override;
  void StampaVerificaSpostamenti(RelazioneQOR& r) override;
  void StampaCorpoRigidoCritico(RelazioneQOR& r) override;
  void StampaCorpoRigido(RelazioneQOR& r) override;
  void StampaStabilitaGlobale(RelazioneQOR& r) override;
  void StampaSuperficieCritica(RelazioneQOR& r) override;
  void StampaSuperfici(RelazioneQOR& r) override;
  void StampaSifonamentoCritico(RelazioneQOR& r) override;
  void StampaSifonamento(RelazioneQOR& r) override;
  void StampaSollevamentoCritico(RelazioneQOR& r) override;
  void StampaSollevamento(RelazioneQOR& r) override;
  void StampaTirantiCritici(RelazioneQOR& r, int sintesi) override;
  void StampaRisultatiTiranti(RelazioneQOR& r) override;
  void StampaPuntoniCritici(RelazioneQOR& r, int sintesi) override;
  void StampaRisultatiPuntoni(RelazioneQOR& r) override;
  void StampaReazioniVincoliCritiche(RelazioneQOR& r) override;
  void StampaReazioniVincoli(RelazioneQOR& r, int sintesi) override;
  void StampaComputo(RelazioneQOR& r) override;
  void StampaDichiarazioni(RelazioneQOR& r) override;
  void StampaRelazioneSintesi(RelazioneQOR& r) override;

  // Structural checks.
  void StampaVerificheStrutturali(RelazioneQOR& r) override;
};

// Installs one program-wide CapitoliProgramma as the report's chapter set.
void InstallaCapitoliProgramma();
