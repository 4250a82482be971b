#pragma once
// The load-combination generator: base combinations from the load conditions,
// calculation combinations from the base ones by the project's code edition;
// the operations of the combination list windows on the two arrays; and the
// queries that step through the stored analysis steps of service or
// global-stability type.
//
// Combinations name conditions by index: terms whose index names no
// condition in use count as zero terms (design value 0).

#include <cstdint>
#include <utility>
#include <vector>

#include "model/Combinazione.h"

// The generation options; the combination list window owns one record and
// edits it before each generation. Not stored with the project.
struct OPZIONI_GENERAZIONE {
  std::int32_t sismica = 1;  // one seismic combination per list of conditions
  std::int32_t metodo = 0;   // 0 combinatorial, 1 probabilistic (forced above edition 0)
  double coeffStatico = 1.0;  // variable conditions, combinatorial combinations
  double coeffSismico = 1.0;  // variable conditions, seismic (edition 0, combinatorial)
  std::int32_t generaSLE = 1;
  // Edition 3: keep seismic A1-M1 combinations equal to another seismic one.
  std::int32_t sismicheA1M1 = 0;
  std::int32_t sismaSLE = 0;  // seismic SLD copies among the service combinations
  std::int32_t gruppi = 0;    // combine only the conditions of one group at a time
  std::int32_t soloPermanenti = 0;
  std::int32_t generaA1M1 = 1;
  std::int32_t generaA2M2 = 1;
};

enum MetodoGenerazione : std::int32_t {
  GENERAZIONE_COMBINATORIA = 0,
  GENERAZIONE_PROBABILISTICA = 1,
};

// The combinatorial method makes 2^j - 1 combinations of j variable
// conditions; past this many it would make thousands of combinations that
// the quadratic equality checks cannot handle, so generation is refused.
inline constexpr std::int32_t MAX_VARIABILI_COMBINATORIO = 12;

// Exceptional combinations made by a grouped base generation, used by the
// next calculation generation.
extern std::vector<cCOMBINAZIONE> CombinazioniEccezionali;

// Appends the base combinations of the conditions to `CombinazioniBase`;
// sets and returns `nCombinazioniBase`. Under editions 1 to 3 `metodo`
// becomes 1. A combinatorial list with more than MAX_VARIABILI_COMBINATORIO
// variable conditions makes nothing: the user is told, and the count is
// returned unchanged.
std::int32_t GeneraCombinazioniBase(OPZIONI_GENERAZIONE& opzioni);
// Replaces `Combinazioni` by the calculation combinations built from the base
// ones; sets and returns `nCombinazioni`.
std::int32_t GeneraCombinazioniCalcolo(const OPZIONI_GENERAZIONE& opzioni);

// Resizes a combination array to n records (0 empties it); new records have
// no terms and no leading condition.
void ResizeCombinazioni(std::vector<cCOMBINAZIONE>& combinazioni, std::int32_t n);
// Deletes record i; `n` becomes the new count. Returns i, or i - 1 when the
// last record went; 0 for an empty array, -1 for an index outside it (then
// nothing changes).
std::int32_t DeleteCombinazione(std::int32_t i, std::int32_t& n,
                                std::vector<cCOMBINAZIONE>& combinazioni);
// Removes term `termine` of combination `indice`; indexes outside the array
// or the terms change nothing.
void DeleteTermine(std::int32_t indice, std::int32_t termine,
                   std::vector<cCOMBINAZIONE>& combinazioni);
// The calculation combinations without the terms whose design value
// (coefficient x partial factor) is exactly 0: what they put on the wall.
std::vector<cCOMBINAZIONE> CombinazioniSenzaTerminiNulli();
// Removes those terms from every calculation combination; returns how many
// went.
std::int32_t RemoveTerminiNulli();

// Equality of calculation combinations i and j: the same seismic flag, the
// same number of terms, the same (condition, design value) pairs in any
// order. `regola` 1 and 2 also require the same type; with `segno` set,
// editions 2 and 3, both seismic and a vertical action present, `regola` 0
// and 2 also require the same vertical sign. 0 for indexes outside the array.
int CombinazioniUguali(std::int32_t i, std::int32_t j, int segno, int regola);
// Pairs (later, earlier) of equal calculation combinations, each pair once,
// ascending by the later index; with `soloSLE` only service combinations.
std::vector<std::pair<std::int32_t, std::int32_t>> FindCombinazioniUguali(int segno,
                                                                          int soloSLE);
// Deletes every calculation combination equal to an earlier one; returns how
// many went.
std::int32_t RemoveCombinazioniUguali(int segno, int soloSLE);
// Removes condition c from every calculation and base combination: its terms
// go, higher condition indexes (leading conditions too) move down by one, and
// a combination led by c has no leader any more.
void RemoveCondizioneCombinazioni(std::int32_t c);

// Whether stored step `passo` has no kind any check may use: in an analysis
// by combinations its calculation combination is of a kind none the
// combinations window offers, or, by phases or combinations, the step's own
// stored kind (PASSO_ANALISI::Tipo) lies outside the table of kinds, as a
// file or the text import can hold them. Every check reads the kind, itself
// or through the factors the engine applied by it: such a step has no kind
// (TipoPasso), no check gives it a verdict and no document or window prints
// one with it; opening tells the value, and the error list says which
// checks were not made (ImpedimentoTipoCombinazione). False for an index
// that names neither a combination nor a stored step.
bool PassoSenzaTipo(std::int32_t passo);
// The type of step i: the stored step's in a phase analysis, else the
// calculation combination's; -1 when it names nothing, a combination
// included whose kind no window offers, a step of no kind (PassoSenzaTipo).
std::int32_t TipoPasso(std::int32_t i);
// Whether stored step i carries the seismic action by the project's data:
// in an analysis by combinations its combination's seismic flag (a step
// past the combinations keeps its own), by phases the seismic operation in
// force at its phase (the step's own flag when the earthquake's operations
// break their order, SismaFuoriOrdine); false for an index that names no
// stored step.
bool IsPassoConSisma(std::int32_t i);
// Whether a step type is a service one (quasi-permanent, frequent, rare,
// service phase).
bool IsTipoServizio(std::int32_t t);
// 1 when the project has service checks: stored service steps, the phase
// analysis's service switch, or service combinations; 0 under allowable
// stresses.
int HasVerificheSLE();
// The next stored service step (types 4, 5, 6, 9) that the structural
// checks take (IsCombinazioneDaVerificare) from `corrente` in `direzione`
// (1 forward, else backward), wrapping round and ending with `corrente`
// itself, skipping type `escluso` unless it is -1; -1 for none.
std::int32_t GetPassoSLE(std::int32_t corrente, int direzione, std::int32_t escluso);
// 1 when step (or calculation combination) `indice` is to be checked for
// global stability in the code edition; 0 otherwise and for an index that
// names nothing.
int IsCombinazioneVerifica(std::int32_t indice);
// Whether step `passo` has a global-stability result: its critical circle
// has its slices (CerchioConStrisce) and IsCombinazioneVerifica admits the
// step. The graphics window, the result windows, the report and the filing
// (which keeps design steps, and by combinations A2-M2 ones) take this one
// rule.
bool PassoConStabilita(std::int32_t passo);
// The safety factor the global-stability check of stored step `passo`
// requires: under the NTC editions the resistance factor gamma_R of the
// seismic or static partial factors by the step's seismic flag; under the
// DM 88 editions the analysis options' seismic or static factor. A step
// that does not exist is taken as static.
double GetFSStabilitaRichiesto(std::int32_t passo);
// Whether step `passo` holds a stability result whose critical circle falls
// short of that factor. The report, the windows and the errors list judge
// the stored circles by this one rule.
bool StabilitaNonSoddisfatta(std::int32_t passo);
// The next stored step with a global-stability result (PassoConStabilita),
// as GetPassoSLE steps; -2 for none.
std::int32_t GetPassoStabilita(std::int32_t corrente, int direzione);
