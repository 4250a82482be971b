/*
 * Drives the report: GeneraRelazione picks the full or the summary form, and for the full one
 * calls the chapters in order, with the options of the global Relazione record deciding what is
 * left out. Theory and data can be written without results; the results part needs stored results
 * and at least one selected step. The remaining functions name the steps, write their sub-headings
 * and answer questions about stored steps and phases.
 */
#include "report/Qorrel2.h"

#include <algorithm>

#include "foundation/Zu_help.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "report/FormatoF.h"
#include "report/Qorrel2_cornice.h"

namespace {

// Step type code of the seismic steps counted apart (flag B).
constexpr std::int32_t kTipoSismaB = 9;
constexpr std::int32_t kMetodoStatiLimite = 2;
constexpr std::int32_t kProblemaVerifica = 1;

// A step past the end of the selection list counts as not selected, and so does -1; a flag of any
// non-zero value selects.
bool PassoSelezionato(int passo) {
  const Lista<int>& c = Relazione.Combinazioni;
  return passo >= 0 && passo < c.Count() && c[passo] != 0;
}

}  // namespace

bool RelazioneQOR::GeneraRelazione(int modo) {
  if (!HaFile()) return false;
  teoria = RichiamiTeorici(this, Inglese());
  nFigure = 0;
  if (modo == 1)
    StampaRelazioneSintesi();
  else
    StampaRelazioneCompleta();
  Scrivi("\\par}");
  return Chiudi();
}

void RelazioneQOR::StampaRelazioneCompleta() {
  StampaIntestazione();
  if (Relazione.DescrizioneMetodi) StampaTeoria();
  if (Relazione.DatiProblema) StampaCapitoloDati();
  // The steps selected, each flag not 0 as every chapter reads it: a sum of
  // flags a file holds outside 0 and 1 may cancel out.
  std::int32_t selezionati = 0;
  for (std::int32_t k = 0; k < Relazione.Combinazioni.Count(); ++k) selezionati += Relazione.Combinazioni[k] != 0;
  // Two ways in: an empty selection prints the notice, while missing results alone end the report
  // without one. The declarations are written here because the return skips StampaRisultati, which
  // otherwise writes them.
  if (!Lavoro.risultati || selezionati == 0) {
    if (selezionati == 0)
      ScriviF("\\page {\\b %s}\\par ",
              Inglese() ? "There are no load combinations to print" : "Non ci sono combinazioni da stampare");
    if (Relazione.Dichiarazioni && !Inglese()) StampaDichiarazioni();
    WriteIndice();
    return;
  }
  // The dialog refuses a step below 1, but a stored file can hold one.
  passoSezioni = Relazione.SezioneOgni ? std::max(Relazione.PassoSezioni, 1) : 1;
  StampaRisultati();
  WriteIndice();
}

void RelazioneQOR::StampaTeoria() {
  StampaRichiamiTeorici();
  if (Lavoro.tipoProblema == kProblemaVerifica) StampaElementiFiniti();
  StampaTeoriaStabilita();
  if (Lavoro.falda) StampaTeoriaIdraulica();
  WriteTitolo(Inglese() ? "Pile analysis" : "Analisi dei pali", 1, 1);
  teoria.StampaTeoriaPali();
}

void RelazioneQOR::StampaCapitoloDati() {
  WriteTitolo(Inglese() ? "Data" : "Dati", 0, 1);
  StampaDati();
  StampaFasiCombinazioni();
  StampaImpostazioniProgetto();
  StampaImpostazioniAnalisi(1);
  if (Lavoro.risultati) {
    int sismaA = 0;
    int sismaB = 0;
    // The flags tell whether steps of type 9, steps of other types, or both are seismic. Without
    // results both would be 0, so the seismic block is left out.
    FlagSismiciPassi(sismaA, sismaB);
    StampaImpostazioniSisma(1, sismaA, sismaB);
  }
}

void RelazioneQOR::StampaRisultati() {
  if (Relazione.DatiModello) StampaModello();
  WriteTitolo(Inglese() ? "Result" : "Risultati", 0, 1);
  AvvisoCombinazioniSenzaTipo(*this);
  StampaAnalisiParatia();
  if (Relazione.RisultatiSpinte) StampaSpinte();
  if (Relazione.Pressioni) StampaPressioni();
  if (Relazione.RisultatiSintesi) {
    StampaForze(0);
    StampaRisultanti();
    StampaPuntiCaratteristici();
  }
  StampaVerificheGeotecniche();
  if (Relazione.Sollecitazioni) {
    if (Relazione.ValoriMaxMin) StampaSollecitazioniEstreme(0);
    if (Relazione.ValoriNodali) StampaSollecitazioni();
  }
  if (Lavoro.tipoProblema == kProblemaVerifica && Relazione.Spostamenti) {
    if (Relazione.ValoriMaxMin) StampaSpostamentiEstremi(0);
    if (Relazione.ValoriNodali) StampaSpostamenti();
    StampaVerificaSpostamenti();
  }
  // With this option on, the chapters below that have a critical form use it in place of the
  // step-by-step one. The 0 passed to some of them asks for the full report's index headings.
  const bool critica = Relazione.CombinazioneCritica != 0;
  if (Relazione.CorpoRigido) critica ? StampaCorpoRigidoCritico() : StampaCorpoRigido();
  if (Relazione.StabilitaGlobale) {
    StampaStabilitaGlobale();
    critica ? StampaSuperficieCritica() : StampaSuperfici();
  }
  StampaVerificheIdrauliche(critica);
  if (Relazione.VerificheTiranti && FileTiranti.Count() > 0)
    critica ? StampaTirantiCritici(0) : StampaRisultatiTiranti();
  if (Relazione.VerifichePuntoni && Lavoro.nPuntoni > 0) critica ? StampaPuntoniCritici(0) : StampaRisultatiPuntoni();
  if (Relazione.ReazioniVincolari && Vincoli.Count() > 0)
    critica ? StampaReazioniVincoliCritiche() : StampaReazioniVincoli(0);
  if (Relazione.VerificheStrutturali) StampaVerificheStrutturali();
  if (Relazione.ComputoMateriali) StampaComputo();
  if (Relazione.Dichiarazioni && !Inglese()) StampaDichiarazioni();
}

void RelazioneQOR::StampaVerificheIdrauliche(bool critica) {
  // All four conditions are tested before the heading is written, so a design project or one
  // without a water table gets no empty chapter.
  if (!Relazione.VerificheIdrauliche || !Lavoro.falda || Lavoro.tipoProblema != kProblemaVerifica ||
      !OpzioniIdrauliche.verificheIdrauliche)
    return;
  WriteTitolo(Inglese() ? "Hydraulic verification" : "Verifiche idrauliche", 1, 1);
  if (critica) {
    StampaSifonamentoCritico();
    StampaSollevamentoCritico();
  } else {
    StampaSifonamento();
    StampaSollevamento();
  }
}

void RelazioneQOR::StampaTitoloCombinazione(int passo, int /*nomeBreve*/) {
  const int passi = static_cast<int>(NumeroPassiMemorizzati());
  // The stored count is tested as well as the selection, so a flag left on for a step beyond those
  // stored writes no heading.
  if (passi <= 1 || passo >= passi || !PassoSelezionato(passo)) return;
  ScriviF("\\par {\\b %s}\\par ", NomePasso(passo));
}

std::string RelazioneQOR::NomePasso(int passo) const {
  const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
  const char* etichetta = fasi ? (Inglese() ? "Phase" : "Fase") : (Inglese() ? "Combination" : "Combinazione");
  std::string nome = FormatF("%s n° %d", etichetta, NumeroPassoTitolo(passo));
  const PASSO_ANALISI* p = GetPasso(passo);
  // The null test must come before the type is read: a step that is not stored gets the bare name.
  // Under limit states an edition before NTC2008 shows "--" for the type, as in "Combinazione n° 2
  // - --".
  if (MetodoVerifica.metodo != kMetodoStatiLimite || !p) return nome;
  return nome + " - " + (Lavoro.normativa < NORMATIVA_NTC2008 ? "--" : p->GetTipoDescrizioneBreve(Inglese()));
}

std::string RelazioneQOR::NomePassoCritico(int passo) const {
  const std::string nome = NomePasso(passo);
  if (PassoSelezionato(passo)) return nome;
  const bool fasi = RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
  if (Inglese())
    return nome + (fasi ? " (not among the phases selected for the report)"
                        : " (not among the combinations selected for the report)");
  return nome + (fasi ? " (non compresa tra le fasi selezionate per la relazione)"
                      : " (non compresa tra le combinazioni selezionate per la relazione)");
}

void RelazioneQOR::StampaTitoloCritico(int passo) {
  // A selected step goes through StampaTitoloCombinazione and so gets no heading when it is the
  // only one stored; an unselected one is named even then.
  if (PassoSelezionato(passo)) {
    StampaTitoloCombinazione(passo, 0);
    return;
  }
  ScriviF("\\par {\\b %s}\\par ", NomePassoCritico(passo));
}

std::string RelazioneQOR::GetNomeCombinazione(int indice, int lungo, int daPassi) const {
  if (Lavoro.normativa == NORMATIVA_DM88_TA) return {};
  if (daPassi == 1) {
    const PASSO_ANALISI* p = GetPasso(indice);
    if (!p) return {};
    // `lungo` has an effect only here; the calculation combinations below have a single form of
    // name.
    return lungo == 1 ? p->GetTipoDescrizione(0, Inglese()) : p->GetTipoDescrizioneBreve(Inglese());
  }
  if (indice < 0 || indice >= static_cast<int>(Combinazioni.size())) return {};
  return Combinazioni[indice].GetTipoDescrizione(Inglese());
}

void FlagSismiciPassi(int& sismaA, int& sismaB) {
  sismaA = 0;
  sismaB = 0;
  if (!Lavoro.risultati) return;
  // The flags are not counts and may both end at 1: seismic steps of types 3 and 9 give sismaA 1
  // and sismaB 1.
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) {
    const PASSO_ANALISI* p = GetPasso(static_cast<std::int32_t>(k));
    if (!p->Sismico) continue;
    (p->Tipo == kTipoSismaB ? sismaB : sismaA) = 1;
  }
}

int ElementoInFasi(std::int32_t elemento, std::int32_t tipo) {
  // Kind and element must match in the same operation, since elements of different kinds can carry
  // the same index.
  for (const REC_FASE& f : OperazioniFase)
    if (f.tipo == tipo && f.elemento == elemento) return 1;
  return 0;
}
