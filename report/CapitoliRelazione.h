#pragma once
// The chapters of the calculation report that the driver calls but that are
// written elsewhere: identification and theory, figures, the data and
// settings chapters, the results and checks. The report object forwards each
// of its chapter operations to the set installed here, so the driver is the
// same whichever chapters exist: until a set is installed every chapter
// writes nothing.
//
// A chapter writes through the report object it is given (its writer, its
// language, its theory recalls and figure counter).

#include <string_view>

class RelazioneQOR;

class CapitoliRelazione {
 public:
  virtual ~CapitoliRelazione() = default;

  // Identification block and reference codes.
  virtual void StampaIntestazione(RelazioneQOR&) {}
  // Theory chapters.
  virtual void StampaRichiamiTeorici(RelazioneQOR&) {}
  virtual void StampaElementiFiniti(RelazioneQOR&) {}
  virtual void StampaTeoriaStabilita(RelazioneQOR&) {}
  virtual void StampaTeoriaIdraulica(RelazioneQOR&) {}

  // A picture of view `vista` of the results graphics window at step `passo`
  // (-1 none), with the step caption chosen by the two caption switches.
  virtual void InserisciFigura(RelazioneQOR&, int /*vista*/, std::string_view /*titolo*/,
                               int /*didascaliaCombinazione*/, int /*passo*/, int /*didascaliaFase*/,
                               int /*inviluppo*/) {}
  // A picture of the graphic input window in mode `modo` for load condition
  // `condizione`.
  virtual void InserisciFiguraInput(RelazioneQOR&, int /*modo*/, std::string_view /*titolo*/,
                                    int /*condizione*/) {}

  // Data topics in their fixed order, then phases or combinations.
  virtual void StampaDati(RelazioneQOR&) {}
  virtual void StampaFasiCombinazioni(RelazioneQOR&) {}
  // Settings; `intestazione` 1 gives a heading of the index, 0 a plain one.
  virtual void StampaImpostazioniProgetto(RelazioneQOR&) {}
  virtual void StampaImpostazioniAnalisi(RelazioneQOR&, int /*intestazione*/) {}
  // `sismaA`, `sismaB`: see FlagSismiciPassi (Qorrel2.h).
  virtual void StampaImpostazioniSisma(RelazioneQOR&, int /*intestazione*/, int /*sismaA*/, int /*sismaB*/) {}

  // Results and checks, per selected step where they are per step. A
  // `sintesi` of 1 gives the summary form, 0 the full one.
  virtual void StampaModello(RelazioneQOR&) {}
  virtual void StampaAnalisiParatia(RelazioneQOR&) {}
  virtual void StampaSpinte(RelazioneQOR&) {}
  virtual void StampaPressioni(RelazioneQOR&) {}
  virtual void StampaForze(RelazioneQOR&, int /*sintesi*/) {}
  virtual void StampaRisultanti(RelazioneQOR&) {}
  virtual void StampaPuntiCaratteristici(RelazioneQOR&) {}
  virtual void StampaVerificheGeotecniche(RelazioneQOR&) {}
  virtual void StampaSollecitazioniEstreme(RelazioneQOR&, int /*sintesi*/) {}
  virtual void StampaSollecitazioni(RelazioneQOR&) {}
  virtual void StampaSpostamentiEstremi(RelazioneQOR&, int /*sintesi*/) {}
  virtual void StampaSpostamenti(RelazioneQOR&) {}
  virtual void StampaVerificaSpostamenti(RelazioneQOR&) {}
  virtual void StampaCorpoRigidoCritico(RelazioneQOR&) {}
  virtual void StampaCorpoRigido(RelazioneQOR&) {}
  virtual void StampaStabilitaGlobale(RelazioneQOR&) {}
  virtual void StampaSuperficieCritica(RelazioneQOR&) {}
  virtual void StampaSuperfici(RelazioneQOR&) {}
  virtual void StampaSifonamentoCritico(RelazioneQOR&) {}
  virtual void StampaSifonamento(RelazioneQOR&) {}
  virtual void StampaSollevamentoCritico(RelazioneQOR&) {}
  virtual void StampaSollevamento(RelazioneQOR&) {}
  virtual void StampaTirantiCritici(RelazioneQOR&, int /*sintesi*/) {}
  virtual void StampaRisultatiTiranti(RelazioneQOR&) {}
  virtual void StampaPuntoniCritici(RelazioneQOR&, int /*sintesi*/) {}
  virtual void StampaRisultatiPuntoni(RelazioneQOR&) {}
  virtual void StampaReazioniVincoliCritiche(RelazioneQOR&) {}
  virtual void StampaReazioniVincoli(RelazioneQOR&, int /*sintesi*/) {}
  virtual void StampaVerificheStrutturali(RelazioneQOR&) {}
  virtual void StampaComputo(RelazioneQOR&) {}
  // Italian only; the driver writes it only in Italian full reports.
  virtual void StampaDichiarazioni(RelazioneQOR&) {}
  // The whole body of the summary report.
  virtual void StampaRelazioneSintesi(RelazioneQOR&) {}
};

// The installed set: the one that writes nothing until another is installed.
CapitoliRelazione& Capitoli();
// Installs `capitoli` (null: back to the set that writes nothing) and
// returns what was installed before. The caller keeps ownership.
CapitoliRelazione* InstallaCapitoliRelazione(CapitoliRelazione* capitoli);
