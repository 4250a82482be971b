#pragma once
// The project's calculation report: one object for one report file, whose
// driver writes the whole document in its fixed chapter order and closes
// the file. The report reads the model and its stored results from the
// global records and changes nothing in them.
//
// The chapter operations forward to the installed chapter set
// (CapitoliRelazione.h); the driver, the step sub-headings, the step names
// and the data topics (Qorrel2_geometria, _terreni, _supporti, _carichi,
// _impostazioni) are the object's own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Zu_types.h"
#include "model/Quantita.h"
#include "report/CapitoliRelazione.h"
#include "report/Gestionerelazione.h"
#include "report/U_richiamiteorici.h"

struct EstremiVincolo;
// The extreme node displacements of TrovaSpostamentiEstremi, each as
// (value cm, node level cm, step index).
struct SPOSTAMENTI_ESTREMI {
  cPoint3D maxU, minU, maxV, minV;
};
struct FLESSIONE_CRITICA;
struct NodoPasso;
struct TAGLIO_CRITICO;
struct TENSIONE_IDEALE_MASSIMA;
struct TENSIONI_MASSIME;
struct VERIFICHE_CRITICHE;

class RelazioneQOR : public GeneratoreRelazione {
 public:
  // Without a file, for the finders of the results summary.
  RelazioneQOR() = default;
  // Opens the report file and writes its head (GeneratoreRelazione); ok is
  // false when the file could not be opened.
  RelazioneQOR(bool& ok, const std::string& percorso, std::string_view sigla, bool inglese, bool esportazione)
      : GeneratoreRelazione(ok, percorso, sigla, inglese, esportazione) {}

  // Writes the whole report, mode 0 the full report, 1 the summary, then the
  // document's closing brace, and closes the file. True when the report was
  // written whole; a failed write is reported to the user ("Errore di
  // scrittura della relazione."). False at once without a file.
  bool GeneraRelazione(int modo);

  // The bold sub-heading of stored step `passo`, written by the chapters
  // that loop over the selected steps: nothing unless more than one step is
  // stored and this one is selected in cRelazione::Combinazioni. A phase
  // analysis numbers it within its set of phases. `nomeBreve` is kept for
  // the callers; the name is always the short one.
  void StampaTitoloCombinazione(int passo, int nomeBreve);
  // The heading's text of stored step `passo`: "Fase n° 3 - SLU - STR" (the
  // type under the limit-state method only).
  std::string NomePasso(int passo) const;
  // A critical form may take a step the selection leaves out (a failing
  // factor must still reach the report): NomePasso, followed for such a
  // step by the note that it is not among the selected ones.
  std::string NomePassoCritico(int passo) const;
  // The heading of a critical form's step: StampaTitoloCombinazione for a
  // selected step, else NomePassoCritico in its place.
  void StampaTitoloCritico(int passo);
  // The display name of stored step `indice` (`daPassi` 1; `lungo` 1 the
  // long form with the design approach) or of calculation combination
  // `indice` (`daPassi` 0). Empty under code edition 0 or for an index that
  // names nothing.
  std::string GetNomeCombinazione(int indice, int lungo, int daPassi) const;

  // The chapters (CapitoliRelazione.h).
  void StampaIntestazione() { Capitoli().StampaIntestazione(*this); }
  void StampaRichiamiTeorici() { Capitoli().StampaRichiamiTeorici(*this); }
  void StampaElementiFiniti() { Capitoli().StampaElementiFiniti(*this); }
  void StampaTeoriaStabilita() { Capitoli().StampaTeoriaStabilita(*this); }
  void StampaTeoriaIdraulica() { Capitoli().StampaTeoriaIdraulica(*this); }
  void InserisciFigura(int vista, std::string_view titolo, int didascaliaCombinazione, int passo,
                       int didascaliaFase, int inviluppo) {
    Capitoli().InserisciFigura(*this, vista, titolo, didascaliaCombinazione, passo, didascaliaFase, inviluppo);
  }
  void InserisciFiguraInput(int modo, std::string_view titolo, int condizione) {
    Capitoli().InserisciFiguraInput(*this, modo, titolo, condizione);
  }
  void StampaDati() { Capitoli().StampaDati(*this); }
  void StampaFasiCombinazioni() { Capitoli().StampaFasiCombinazioni(*this); }
  void StampaImpostazioniProgetto() { Capitoli().StampaImpostazioniProgetto(*this); }
  void StampaImpostazioniAnalisi(int intestazione) { Capitoli().StampaImpostazioniAnalisi(*this, intestazione); }
  void StampaImpostazioniSisma(int intestazione, int sismaA, int sismaB) {
    Capitoli().StampaImpostazioniSisma(*this, intestazione, sismaA, sismaB);
  }
  void StampaModello() { Capitoli().StampaModello(*this); }
  void StampaAnalisiParatia() { Capitoli().StampaAnalisiParatia(*this); }
  void StampaSpinte() { Capitoli().StampaSpinte(*this); }
  void StampaPressioni() { Capitoli().StampaPressioni(*this); }
  void StampaForze(int sintesi) { Capitoli().StampaForze(*this, sintesi); }
  void StampaRisultanti() { Capitoli().StampaRisultanti(*this); }
  void StampaPuntiCaratteristici() { Capitoli().StampaPuntiCaratteristici(*this); }
  void StampaVerificheGeotecniche() { Capitoli().StampaVerificheGeotecniche(*this); }
  void StampaSollecitazioniEstreme(int sintesi) { Capitoli().StampaSollecitazioniEstreme(*this, sintesi); }
  void StampaSollecitazioni() { Capitoli().StampaSollecitazioni(*this); }
  void StampaSpostamentiEstremi(int sintesi) { Capitoli().StampaSpostamentiEstremi(*this, sintesi); }
  void StampaSpostamenti() { Capitoli().StampaSpostamenti(*this); }
  void StampaVerificaSpostamenti() { Capitoli().StampaVerificaSpostamenti(*this); }
  void StampaCorpoRigidoCritico() { Capitoli().StampaCorpoRigidoCritico(*this); }
  void StampaCorpoRigido() { Capitoli().StampaCorpoRigido(*this); }
  void StampaStabilitaGlobale() { Capitoli().StampaStabilitaGlobale(*this); }
  void StampaSuperficieCritica() { Capitoli().StampaSuperficieCritica(*this); }
  void StampaSuperfici() { Capitoli().StampaSuperfici(*this); }
  void StampaSifonamentoCritico() { Capitoli().StampaSifonamentoCritico(*this); }
  void StampaSifonamento() { Capitoli().StampaSifonamento(*this); }
  void StampaSollevamentoCritico() { Capitoli().StampaSollevamentoCritico(*this); }
  void StampaSollevamento() { Capitoli().StampaSollevamento(*this); }
  void StampaTirantiCritici(int sintesi) { Capitoli().StampaTirantiCritici(*this, sintesi); }
  void StampaRisultatiTiranti() { Capitoli().StampaRisultatiTiranti(*this); }
  void StampaPuntoniCritici(int sintesi) { Capitoli().StampaPuntoniCritici(*this, sintesi); }
  void StampaRisultatiPuntoni() { Capitoli().StampaRisultatiPuntoni(*this); }
  void StampaReazioniVincoliCritiche() { Capitoli().StampaReazioniVincoliCritiche(*this); }
  void StampaReazioniVincoli(int sintesi) { Capitoli().StampaReazioniVincoli(*this, sintesi); }
  void StampaVerificheStrutturali() { Capitoli().StampaVerificheStrutturali(*this); }
  void StampaComputo() { Capitoli().StampaComputo(*this); }
  void StampaDichiarazioni() { Capitoli().StampaDichiarazioni(*this); }
  void StampaRelazioneSintesi() { Capitoli().StampaRelazioneSintesi(*this); }

  // ---- The data topics and the blocks of the settings chapters. Each
  // appends its text and reads the model without changing it. Where a topic
  // takes `intestazione`, 1 writes its heading in the index (and lets it
  // insert its figures) and 0 writes the title as an underlined bold line,
  // as the summary report wants.

  // The wall's geometry by wall type, with the stem wall and the figures
  // (Qorrel2_geometria).
  void StampaGeometria(int intestazione);
  void StampaGeometriaPali();
  void StampaGeometriaMicropali();
  void StampaGeometriaDiaframma();
  void StampaGeometriaAcciaioMetro();
  void StampaGeometriaProfilato();
  void StampaGeometriaElementoUtente();
  void StampaGeometriaSezioneT();
  void StampaGeometriaGenerica();
  // Inside the caller's tab group.
  void StampaMuroInTesta();
  void StampaElementoAcciaio();
  void StampaMateriali();

  // Ground profiles, soils, stratigraphy, water table (Qorrel2_terreni).
  void StampaProfiloTerreno();
  void StampaTerreni(int intestazione);
  void StampaStratigrafia(int intestazione);
  void StampaFalda(int intestazione);

  // Capping beams, constraints, anchors, struts (Qorrel2_supporti). An
  // analysis by phases lists only the constraints, anchor rows and strut
  // rows that some phase operation names; a topic with none is left out.
  void StampaCordoli();
  void StampaVincoli();
  void StampaCaratteristicheTiranti();
  // The block of anchor type `tipo` (index into TipiTiranti).
  void StampaTipoTirante(int tipo);
  void StampaTiranti();
  void StampaPuntoni();

  // Load conditions, combinations, excavation phases (Qorrel2_carichi).
  void StampaCondizioniCarico();
  void StampaCombinazioni();
  void StampaFasi();

  // Blocks of the design and analysis settings (Qorrel2_impostazioni).
  void StampaCoefficientiPortanza();
  void StampaProceduraMateriali();
  // `muro` 0 the wall's service-check settings, 1 the stem wall's.
  void StampaStatoLimiteEsercizio(int muro);
  void StampaCopriferro();
  void StampaImpostazioniPali();

  // ---- Identification, theory and figures (Qorrel_teoria, Qorrel2_figure).

  // The identification block (cRelazione::Intestazione) and the reference
  // codes of the code edition (cRelazione::Normative), in each language.
  // The Italian one always ends with "\par ". Project texts are escaped.
  void StampaIntestazioneItaliana();
  void StampaIntestazioneInglese();
  // The theory chapters, in each language: analysis method, embedment
  // depth, thrusts, water, earthquake and anchors; the finite-element model
  // (with the excavation stages when more than one step is stored); global
  // stability.
  void StampaRichiamiTeoriciItaliani();
  void StampaRichiamiTeoriciInglese();
  void StampaElementiFinitiItaliani();
  void StampaElementiFinitiInglese();
  void StampaAnalisiFasi();
  void StampaTeoriaStabilitaItaliana();
  void StampaTeoriaStabilitaInglese();
  // Piping and base heave, both languages; written only where hydraulic
  // results can exist (a check with the hydraulic checks on).
  void StampaTeoriaSifonamento();

  // A figure of the results graphics window on view `vista` at step `passo`
  // (-1 or the step count: the envelope, of kind `inviluppo`), captioned
  // "Fig. n - titolo  suffix": the phase suffix with `didascaliaFase`, else
  // the step or envelope one with `didascaliaCombinazione`, else none.
  // Nothing without drawings (cRelazione::StampaDisegni), with the window
  // closed, or when the window drew nothing; then no number is used. The
  // picture takes the report's display choices (VistaFigura) and its
  // envelopes the steps the report prints (PassoDelleFigure); the window
  // goes on showing what it showed.
  void InserisciFiguraGrafica(int vista, std::string_view titolo, int didascaliaCombinazione, int passo,
                              int didascaliaFase, int inviluppo);
  // The same from the graphic input window in display mode `modo` on load
  // condition `condizione` (from 0), with the condition's suffix.
  void InserisciFiguraCondizione(int modo, std::string_view titolo, int condizione);
  // The caption suffix of InserisciFiguraGrafica, in the report's language.
  std::string SuffissoFigura(int didascaliaCombinazione, int passo, int didascaliaFase) const;
  // Whether the report's pictures take stored step `passo`: the steps its
  // result chapters print (FiltroPassi::Stretto).
  static bool PassoDelleFigure(std::int32_t passo);

  // ---- Result chapters (Qorrel2_cornice, _spinte, _supporti_ris,
  // _geotecnica, _sollecitazioni, _sintesi, _modello, _computo).
  // The bodies of the result chapters that the program's chapter set
  // (CapitoliProgramma) forwards the Stampa* operations above to; each
  // follows the common frame of Qorrel2_cornice.h. `sintesi` 1 gives the
  // summary report's form (a bold title instead of an index heading).

  // Stress resultants and displacements (Qorrel2_sollecitazioni): extremes
  // per selected step (the largest and smallest stored values) with the
  // envelope figure, values every passoSezioni sections, and under the NTC
  // editions the displacement check against the seismic options' Us ("--"
  // and no failure while Us is 0). The displacement extremes write nothing
  // outside a check project.
  void ScriviSollecitazioniEstreme(int sintesi);
  void ScriviSollecitazioni();
  void ScriviSpostamentiEstremi(int sintesi);
  void ScriviSpostamenti();
  void ScriviVerificaSpostamenti();

  // The soil's action (Qorrel2_spinte): the analysis description, earth
  // pressures per section down to the wall toe, horizontal pressures (load
  // diagram and springs of a check, the design diagram of a design), and
  // the pile bearing checks of pile, micropile and diaphragm walls (nothing
  // without bearing results).
  void ScriviAnalisiParatia();
  void ScriviSpinte();
  void ScriviPressioni();
  void ScriviVerificheGeotecniche();
  // Forces per step (static thrust, seismic increment with "Influenza
  // SISMA" 0, net water thrust with a water table, passive resistance,
  // counter-thrust), the resultants of loads, anchors, constraints and
  // struts, and the characteristic points of every step (springs' state
  // only in a check).
  void ScriviForze(int sintesi);
  void ScriviRisultanti();
  void ScriviPuntiCaratteristici();

  // The supports (Qorrel2_supporti_ris). Constraint reactions per selected
  // step or their extremes over the selection; anchor results per step
  // (then the hierarchy-of-resistances check of active anchors) or at each
  // row's critical step; strut results likewise. Only the constraints,
  // anchor and strut rows the phases name in an analysis by phases; a
  // chapter with none writes nothing. A stress over a zero area reads "--".
  void StampaLegendaVincoli();
  void ScriviReazioniVincoli(int sintesi);
  void ScriviReazioniVincoliCritiche();
  // The extremes of constraint `vincolo`'s reaction and moment on the wall
  // over the selected steps it is in place in (GetEstremiVincolo); none when
  // it is in place in no selected step.
  std::optional<EstremiVincolo> TrovaReazioniEstreme(int vincolo) const;
  void StampaLegendaTiranti();
  void ScriviRisultatiTiranti();
  void ScriviTirantiCritici(int sintesi);
  // The selected step where anchor row `fila` in place and pulling has its
  // smallest factor min(R1, R2, R3)/N, the factor to *fs; none (and *fs
  // untouched) when no selected step qualifies. Its row then reads "--".
  std::optional<int> TrovaTiranteCritico(int fila, double* fs) const;
  // Heading and legend of the hierarchy check (NTC editions, some strand
  // anchor type); 1 when written, 0 when the check does not apply.
  int StampaGerarchiaResistenze();
  void ScriviTabelleGerarchia();
  void StampaLegendaPuntoni();
  void ScriviRisultatiPuntoni();
  void ScriviPuntoniCritici(int sintesi);
  // As TrovaTiranteCritico for strut row `fila` in place and compressed,
  // factor Ncr over the compression.
  std::optional<int> TrovaPuntoneCritico(int fila, double* fs) const;

  // Geotechnical checks (Qorrel2_geotecnica). Piping and base heave per
  // selected step (piping only where the downhill water reaches the
  // excavation) or at the step of the smallest factor over every step;
  // the required factor above the table or a type column, by code edition;
  // the critical forms name their step (StampaTitoloCritico).
  void StampaLegendaSifonamento();
  void StampaLegendaSollevamento();
  void ScriviSifonamento();
  void ScriviSollevamento();
  void ScriviSifonamentoCritico();
  void ScriviSollevamentoCritico();
  // The step with the smallest stored factor, every step scanned; piping
  // only among the steps where the downhill water reaches the excavation,
  // none when no step has it. Base heave: none when no step stores a factor.
  std::optional<int> TrovaSifonamentoCritico() const;
  std::optional<int> TrovaSollevamentoCritico() const;
  // Global stability: the critical circle of each selected step the code
  // checks, then the slices of the least safe one or of each; a step
  // without a stored circle, slip line or slices writes nothing. Nothing
  // without stability results.
  void ScriviStabilitaGlobale();
  void StampaLegendaStrisce();
  void ScriviSuperficieCritica();
  void ScriviSuperfici();
  // Rigid-body checks per selected step or at the least safe steps against
  // overturning and sliding; Italian in both languages.
  void StampaLegendaCorpoRigido();
  void ScriviCorpoRigido();
  void ScriviCorpoRigidoCritico();

  // The summary report's body (Qorrel2_sintesi): identification, short data
  // chapters, seismic settings, then with results the forces, resultants,
  // extremes, stability, critical anchors and struts, constraint reactions,
  // the hydraulic statement (hydrodynamic water of a check with the checks
  // on) and the structural checks; the Italian declarations last.
  void ScriviRelazioneSintesi();
  void StampaSintesiIdraulica();
  // Nothing without stored results and section checks.
  void StampaSintesiVerifiche();
  // The extreme horizontal (U) and vertical (V) node displacements over
  // every stored step, each a value some node stores; the first step wins
  // a tie. None when no step stores displacements (a design, steps without
  // records). Needs no file.
  std::optional<SPOSTAMENTI_ESTREMI> TrovaSpostamentiEstremi() const;

  // The stored finite-element model of a check (heading only for a design)
  // and the designer's declarations under the NTC editions, both Italian
  // (Qorrel2_modello).
  void ScriviModello();
  void ScriviDichiarazioni();

  // Quantities and costs (Qorrel2_computo). The blocks return their cost;
  // a cost per metre over a length of zero reads "--", and so does a
  // quantity the data leave without a value, with every cost it enters (NaN).
  void ScriviComputo();
  // Per metre of stem wall.
  double StampaQuantitaMuro();
  void StampaAcciaioDiametri(const QUANTITA_PARATIA& q);
  // 0 and nothing written for a stem wall without anchor rows.
  double StampaComputoCordoli();
  // Fills the grout and anchor steel of `q`; the price of one metre of
  // anchor (whole euro, NaN without a value) to `prezzoMetro`.
  double StampaComputoTiranti(QUANTITA_PARATIA& q, double& prezzoMetro);

  // ---- Structural-check chapters (Qorrel2_verifiche, _trova,
  // _tabelle_verifiche, _mn, _cordoli).
  // The capping-beam checks (Qorrel2_cordoli): section data and check
  // values of every beam in use that has its check record, in the form of
  // its material and of the check method; nothing for a stem wall without
  // anchor rows. Failing factors are not marked.
  void StampaVerificheCordoli();
  // The ultimate M-N interaction diagrams (Qorrel2_mn): materials and
  // stress-strain laws, then the stem sections listed in
  // cRelazione::SezioniMN (with a stem and DiagrammaMNMuro) and the wall's
  // reinforcement stretches (DiagrammaMNParatia), 32 points each. Nothing
  // for steel and generic-section walls.
  void StampaDiagrammiMN();
  void StampaDiagrammaMNTratto();
  void StampaDiagrammaMNMuro();
  // The finders of the critical checks (Qorrel2_trova.h holds their
  // records and rules). `passo` is a stored step, or -1 for every selected
  // step; `muro` 1 the stem wall's sections, 0 the wall's. They write
  // nothing.
  // The section range [primo, ultimo) of step `passo` (GetIntervalloNodi);
  // [0, 0) for a step that is not stored. It reads only the stored step, so
  // the chapter's helpers without a report object call it too.
  static void GetSezioniCombinazione(int muro, int passo, int* primo, int* ultimo);
  // Empty when no admitted step holds a section.
  std::optional<FLESSIONE_CRITICA> TrovaFlessioneCritica(int muro, int passo) const;
  std::optional<TAGLIO_CRITICO> TrovaTaglioCritico(int muro, int passo) const;
  // Empty when no step passed the filter; a stress no section reached is
  // an empty pair of the record.
  std::optional<TENSIONI_MASSIME> TrovaTensioniMassime(int muro, int passo) const;
  std::optional<TENSIONE_IDEALE_MASSIMA> TrovaTensioneIdealeMassima(int passo) const;
  // The same among the sections at ordinate `y` (to the centimetre) of the
  // selected steps.
  std::optional<FLESSIONE_CRITICA> TrovaFlessioneAQuota(double y) const;
  // The stem's shear at its levels, the wall's below them.
  std::optional<TAGLIO_CRITICO> TrovaTaglioAQuota(double y) const;
  TENSIONI_MASSIME TrovaTensioniAQuota(double y, int muro) const;
  TENSIONE_IDEALE_MASSIMA TrovaTensioneIdealeAQuota(double y) const;
  // The project's critical bending, shear and stresses over every step the
  // checks take, whatever the report's selection (the results summary
  // tells the state of the whole analysis, as the errors list does).
  VERIFICHE_CRITICHE TrovaVerificheCritiche() const;
  // The (section, step) of the smallest crack-width factor, as the model's
  // queries give it with the report's selection; empty when no selected
  // step that the checks took has a crack limit and a crack record.
  std::optional<NodoPasso> TrovaFessurazioneCritica(int muro, int passo) const;
  std::optional<NodoPasso> TrovaFessurazioneCriticaAQuota(int muro, double y, int passo) const;

  // The chapter (Qorrel2_verifiche): its four views, each a heading and the
  // sections of the check kinds it writes, then the pictures, the M-N
  // diagrams and the capping beams. Nothing without stored section checks.
  void ScriviVerificheStrutturali();
  void StampaVerificheCombinazioni();
  void StampaVerificheCombinazioniCritiche();
  void StampaVerificheInviluppo();
  void StampaVerificheInviluppoCritiche();
  // The selected steps of a state that "Verifica armature" checks: `tipo` 0
  // ultimate, 1 service (a seismic one only when the service checks take
  // seismic steps); 0 for any other `tipo`.
  int ContaCombinazioniStato(int tipo) const;

  // Bending tables (Qorrel2_tabelle_verifiche), one family per wall kind:
  // legend, per step (all sections, critical), envelope (the `n` levels of
  // `livelli`, ascending; critical). The stem's tables, for piles and
  // micropiles with a stem wall, write nothing without one.
  void StampaLegendaFlessionePali();
  void StampaFlessionePali();
  void StampaFlessionePaliCritiche();
  void StampaFlessionePaliInviluppo(int n, const double* livelli);
  void StampaFlessionePaliInviluppoCritiche();
  void StampaLegendaFlessioneMicropali();
  void StampaFlessioneMicropali();
  void StampaFlessioneMicropaliCritiche();
  void StampaFlessioneMicropaliInviluppo(int n, const double* livelli);
  void StampaFlessioneMicropaliInviluppoCritiche();
  void StampaLegendaFlessioneSetto();
  void StampaFlessioneSetto();
  void StampaFlessioneSettoCritiche();
  void StampaFlessioneSettoInviluppo(int n, const double* livelli);
  void StampaFlessioneSettoInviluppoCritiche();
  void StampaLegendaFlessioneAcciaio();
  void StampaFlessioneAcciaio();
  void StampaFlessioneAcciaioCritiche();
  void StampaFlessioneAcciaioInviluppo(int n, const double* livelli);
  void StampaFlessioneAcciaioInviluppoCritiche();
  void StampaFlessioneMuro(int passo);
  void StampaFlessioneMuroCritiche();
  void StampaFlessioneMuroInviluppo();
  void StampaFlessioneMuroInviluppoCritiche();
  // Shear tables, the same families and views; the generic section has none.
  void StampaLegendaTaglioPali();
  void StampaTaglioPali();
  void StampaTaglioPaliCritiche();
  void StampaTaglioPaliInviluppo(int n, const double* livelli);
  void StampaTaglioPaliInviluppoCritiche();
  void StampaLegendaTaglioMicropali();
  void StampaTaglioMicropali();
  void StampaTaglioMicropaliCritiche();
  void StampaTaglioMicropaliInviluppo(int n, const double* livelli);
  void StampaTaglioMicropaliInviluppoCritiche();
  void StampaLegendaTaglioSetto();
  void StampaTaglioSetto();
  void StampaTaglioSettoCritiche();
  void StampaTaglioSettoInviluppo(int n, const double* livelli);
  void StampaTaglioSettoInviluppoCritiche();
  void StampaLegendaTaglioAcciaio();
  void StampaTaglioAcciaio();
  void StampaTaglioAcciaioCritiche();
  void StampaTaglioAcciaioInviluppo(int n, const double* livelli);
  void StampaTaglioAcciaioInviluppoCritiche();
  void StampaTaglioMuro(int passo);
  void StampaTaglioMuroCritiche();
  void StampaTaglioMuroInviluppo();
  void StampaTaglioMuroInviluppoCritiche();
  // Stress tables of the reinforced-concrete walls and of the stem; the
  // layouts follow the check method or the code edition.
  void StampaLegendaTensioniPali();
  void StampaTensioniPali();
  void StampaTensioniPaliCritiche();
  void StampaTensioniPaliInviluppo(int n, const double* livelli);
  void StampaTensioniPaliInviluppoCritiche();
  void StampaLegendaTensioniSetto();
  void StampaTensioniSetto();
  void StampaTensioniSettoCritiche();
  void StampaTensioniSettoInviluppo(int n, const double* livelli);
  void StampaTensioniSettoInviluppoCritiche();
  void StampaTensioniMuro(int passo);
  void StampaTensioniMuroCritiche();
  void StampaTensioniMuroInviluppo();
  void StampaTensioniMuroInviluppoCritiche();
  // Stress tables of the steel-section walls: micropiles, steel and generic
  // sections; only the ideal stress is checked.
  void StampaLegendaTensioniMicropali();
  void StampaTensioniMicropali();
  void StampaTensioniMicropaliCritiche();
  void StampaTensioniMicropaliInviluppo(int n, const double* livelli);
  void StampaTensioniMicropaliInviluppoCritiche();
  void StampaLegendaTensioniAcciaio();
  void StampaTensioniAcciaio();
  void StampaTensioniAcciaioCritiche();
  void StampaTensioniAcciaioInviluppo(int n, const double* livelli);
  void StampaTensioniAcciaioInviluppoCritiche();
  // Crack widths of the service steps (limit states): the stem's rows
  // ("Muro") and the wall's ("Paratia"); micropiles only with a stem wall.
  void StampaLegendaFessurazione();
  void StampaFessurazione();
  void StampaFessurazioneMuro(int passo);
  void StampaFessurazioneCritiche();
  void StampaFessurazioneInviluppo(int n, const double* livelli);
  void StampaFessurazioneMuroInviluppo();
  void StampaFessurazioneInviluppoCritiche();


  // ---- Seismic filing export (Esportazionesismica, Csvsismica).
  // The whole seismic-filing document (always Italian), its closing "\par}"
  // and the tables it names, written into the folder of the report file
  // name (cRelazione::NomeFile, which the export command sets to the
  // document's full path); closes the file. The document and its tables go
  // in place together or not at all (GeneratoreRelazione::Chiudi, which
  // tells the user why not). True when every one of them was written whole.
  // A report object made with the export switch.
  bool EsportaDatiSismici();
  // Its sections, each in its own tab group; "N.D." where the filing system
  // asks for what the model does not hold.
  void StampaLocalizzazione();
  void StampaIdentificazioneProgetto();
  void StampaEffettiSito();
  void StampaSistemaStrutturale();
  void StampaTipologiaCostruttiva();
  void StampaProgettazioneSismica();
  void StampaOrganizzazioneStrutturale();
  void StampaLivelliSicurezza();
  void StampaScenarioAzioni();
  void StampaAnalisiStrutturale();


  // The theory-recall writer, given the report and its language at the
  // start of every run.
  RichiamiTeorici teoria;
  // Section step of the per-section result tables: cRelazione::PassoSezioni
  // (below 1 read as 1) with cRelazione::SezioneOgni on, else 1; set before
  // the results part.
  int passoSezioni = 1;
  // Figures written so far; the next caption is numbered nFigure + 1.
  int nFigure = 0;

 private:
  void StampaRelazioneCompleta();
  void StampaTeoria();
  void StampaCapitoloDati();
  void StampaRisultati();
  void StampaVerificheIdrauliche(bool critica);
};

// The seismic flags of the stored steps: `sismaA` 1 when some step is seismic
// with a type other than 9, `sismaB` 1 when some seismic step has type 9.
// Both 0 without results.
void FlagSismiciPassi(int& sismaA, int& sismaB);

// 1 when some operation of the phase sequence has kind `tipo`
// (TipoOperazioneFase) and acts on element `elemento`, else 0.
int ElementoInFasi(std::int32_t elemento, std::int32_t tipo);
