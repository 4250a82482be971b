#pragma once
// The per-step arrays of the stored results: what the analysis engine left
// for each step besides the step record itself, and the section checks run
// on them. Every array is indexed by step first; an array may be shorter than
// the step count (a problem kind that has no such result, a short file), so
// readers of these arrays check the index against the array, never against
// the counts of the header or of a step.
//
// Units as stored: levels of nodes in metres below the top, levels of
// pressure and load records in centimetres, pressures of those records in
// kg/cm2, displacements in cm.

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_types.h"
#include "model/Risultati.h"
#include "model/Verificasezione.h"

// Stress resultants of one section of a step, per metre of wall.
struct SOLLECITAZIONI_NODO {
  double Y = 0;  // m below the top
  double M = 0;
  double T = 0;
  double N = 0;

  friend bool operator==(const SOLLECITAZIONI_NODO&, const SOLLECITAZIONI_NODO&) = default;
};

// Displacements of one node of a step (check problems).
struct SPOSTAMENTI_NODO {
  double U = 0;  // cm, horizontal
  double V = 0;  // cm, vertical
  double Rotazione = 0;

  friend bool operator==(const SPOSTAMENTI_NODO&, const SPOSTAMENTI_NODO&) = default;
};

// One pressure (soil spring) or load record of a step (check problems).
struct MOLLA_PASSO {
  double Motore0 = 0;
  double Quota = 0;      // cm below the top
  double Pressione = 0;  // kg/cm2
  std::int32_t Plasticizzata = 0;
  double ReazioneMonte = 0;
  double ReazioneValle = 0;

  friend bool operator==(const MOLLA_PASSO&, const MOLLA_PASSO&) = default;
};

// The limit earth pressures of a step, one value per pressure point (kg/m2).
struct PRESSIONI_PASSO {
  // Index of the step's first pressure point in the downhill ground.
  std::int32_t PrimoPuntoValle = 0;
  Lista<double> AttivaMonte;
  Lista<double> AttivaValle;
  Lista<double> PassivaMonte;
  Lista<double> PassivaValle;

  friend bool operator==(const PRESSIONI_PASSO&, const PRESSIONI_PASSO&) = default;
};

// The 200-byte hydraulic record of a step: the piping and bottom-heave
// checks of the excavation and the two water-pressure diagrams (points:
// pressure, level in m). Lengths in m, unit weights in kg/m³, pressures in
// kg/m².
struct IDRAULICA_PASSO {
  double FiltrazioneSifonamento = 0;   // 0: seepage length for piping
  double PerditaCarico = 0;            // 8: head loss
  double GammaImmerso = 0;             // 16: mean buoyant unit weight
  double FSSifonamento = 0;            // 24: safety factor against piping, ic/ie
  double FiltrazioneSollevamento = 0;  // 32: seepage length for bottom heave
  double PressioneIdrodinamica = 0;    // 40: at the toe
  double PressioneTotale = 0;          // 48: at the toe
  double FSSollevamento = 0;           // 56: safety factor against bottom heave
  double riservato8 = 0;               // 64
  double GradienteCritico = 0;         // 72: ic
  std::int32_t NumeroPuntiMonte = 0;  // 0 to 3
  std::int32_t NumeroPuntiValle = 0;  // 0 to 4
  std::array<cPoint2D, 3> Monte{};
  std::array<cPoint2D, 4> Valle{};

  friend bool operator==(const IDRAULICA_PASSO&, const IDRAULICA_PASSO&) = default;
};
void WriteItem(ZuWriter& w, const IDRAULICA_PASSO& d);
bool ReadItem(ZuReader& r, IDRAULICA_PASSO& d);
constexpr std::size_t StoredSize(std::type_identity<IDRAULICA_PASSO>) { return 200; }

// Reaction of one constraint in one step.
struct REAZIONE_VINCOLO {
  double R = 0;  // horizontal reaction, kg/m
  double M = 0;  // stored with the opposite sign of the reported moment
  double U = 0;  // displacement at the constraint, cm
  std::int32_t Attivo = 0;  // nonzero when the constraint is in place in the step
  std::int32_t Riservato = 0;

  // The moment reaction on the wall, kg m/m, positive counter-clockwise:
  // what every table and window shows.
  double MomentoParete() const { return -M; }

  friend bool operator==(const REAZIONE_VINCOLO&, const REAZIONE_VINCOLO&) = default;
};

// Cracking data of one section in one step, found by the crack check: 168
// bytes in the 32-bit layout, where the count and address of its own int32
// array take the two int32 at byte 128. All zeros: no data (no cracked
// state, no tension bars).
struct DATI_FESSURAZIONE {
  cPoint3D azioniFessurazione;  // (Mx, My, N) at first cracking, kg·m and kg
  double sigmaSr = 0;           // most tensile bar stress, cracked, under those actions (kg/cm², < 0 tension)
  double sigmaCt = 0;           // least compressed concrete stress of that state
  double areaEfficace = 0;      // Ac,eff, cm²
  double diametroMedio = 0;     // φm of the tension bars, mm
  double riservato[5] = {0, 0, 0, 0, 0};
  double spaziatura = 0;        // mean distance of a tension bar to its nearest bar, cm
  double copriferro = 0;        // mean cover of the tension bars, mm
  double areaFerriEfficace = 0; // As,eff: tension bars beyond the effective-area line, cm²
  double areaFerri = 0;         // As: tension bars of the last bar search, cm²
  std::vector<std::int32_t> interi;  // carried through files; the checks leave it empty
  cPoint2D retta[2];            // line bounding the effective area, section's frame

  friend bool operator==(const DATI_FESSURAZIONE&, const DATI_FESSURAZIONE&) = default;
};

// `calcolato` of a crack record no check wrote: made by the results reader
// for a file without crack records, or left where the checks skip a
// section. Kept in the file, so that a reopened project still tells it
// from an uncracked section that was checked (calcolato 0, wk 0).
inline constexpr std::int32_t kFessuraNonVerificata = -1;

// Crack width of one section in one step (40 bytes). Spacing and strain are
// 1000 when they cannot be computed.
struct RISULTATO_FESSURE {
  double Y = 0;                 // m below the top, set by the check that stores it
  std::int32_t calcolato = 0;   // 1 width computed, 0 none (uncracked), or kFessuraNonVerificata
  std::int32_t riservato = 0;
  double sr = 0;                // crack spacing, mm
  double epsSm = 0;             // mean strain of the tension bars
  double wk = 0;                // crack width, mm

  // A record no check wrote.
  static RISULTATO_FESSURE NonVerificata() { return {.calcolato = kFessuraNonVerificata}; }
  // Whether a crack check wrote this record: only then is it shown, found
  // or drawn as a check.
  bool Verificata() const { return calcolato != kFessuraNonVerificata; }

  friend bool operator==(const RISULTATO_FESSURE&, const RISULTATO_FESSURE&) = default;
};

// Stored forms: the cracking data as 128 bytes of doubles, the int32 count k
// and its k values, then the 32 bytes of the line; the crack width whole.
inline constexpr std::size_t kDimensioneRisultatoFessure = 40;
inline constexpr std::size_t kDimensioneMinimaDatiFessurazione = 164;
void WriteItem(ZuWriter& w, const DATI_FESSURAZIONE& d);
// Fills `d` only when the whole record is there; false (reader failed) otherwise.
bool ReadItem(ZuReader& r, DATI_FESSURAZIONE& d);
void WriteItem(ZuWriter& w, const RISULTATO_FESSURE& f);
bool ReadItem(ZuReader& r, RISULTATO_FESSURE& f);
constexpr std::size_t StoredSize(std::type_identity<RISULTATO_FESSURE>) {
  return kDimensioneRisultatoFessure;
}

// Members of the stored results `Archivio` (ArchivioRisultati.h).
extern std::vector<PASSO_ANALISI>& PassiAnalisi;
extern std::vector<std::vector<SOLLECITAZIONI_NODO>>& RisSollecitazioni;
extern std::vector<std::vector<SPOSTAMENTI_NODO>>& RisSpostamenti;
extern std::vector<std::vector<MOLLA_PASSO>>& RisPressioni;
extern std::vector<std::vector<MOLLA_PASSO>>& RisCarichi;
extern std::vector<PRESSIONI_PASSO>& PressioniPassi;
// Per step three diagrams (pressure point counts m, m and m + 3); the third
// is the step's pressure diagram (value, level).
extern std::vector<std::array<LPointR, 3>>& DiagrammiPressione;
// Per step the load diagram built by CalcolaDiagrammaCarichi (value, level cm).
extern std::vector<LPointR> DiagrammiCarichi;
extern std::vector<IDRAULICA_PASSO>& RisIdraulica;
// Step `passo`'s hydraulic record as a check may judge it: none where none
// is stored, nor for a step of no kind (PassoSenzaTipo), which no check
// judges.
const IDRAULICA_PASSO* IdraulicaGiudicata(std::int32_t passo);
// Per constraint, one reaction per step.
extern std::vector<std::vector<REAZIONE_VINCOLO>>& RisVincoli;
// Crack checks: per step one record per node of the step; empty when no
// crack check was asked for (allocated with the section checks).
extern std::vector<std::vector<DATI_FESSURAZIONE>>& RisDettaglioFessurazione;
extern std::vector<std::vector<RISULTATO_FESSURE>>& RisFessurazione;
// Per slot one record per node: the steps, then (with more than one step)
// the limit-state envelope and the service envelope over the model's nodes.
extern std::vector<std::vector<VERIFICA_SEZIONE>>& RisVerifiche;

// The step at index k, or null outside the stored steps.
const PASSO_ANALISI* GetPasso(std::int32_t k);
// The stored steps that have their step record: the results header's count,
// cut to the steps held.
std::size_t NumeroPassiMemorizzati();
// Whether a section at level `y` (m below the top) is the stem wall's: at or
// above the stem's base, in whole millimetres. Never without a stem.
bool SezioneDelMuro(double y);
// The first node of step `passo` that is a section of the wall under a stem
// wall: 0 without a stem; with one, the first node whose level lies below
// the stem's base (levels in whole millimetres), whatever the results file
// stores as its boundary. The nodes above it, the one at the base
// included, are the stem's, which has checks of its own: every check,
// finder, table, grid, read-out and diagram of the wall leaves them out,
// and every one of the stem's takes no other. Past the step's last node
// when none qualifies; 0 for a step not stored.
std::int32_t PrimoNodoSottoMuro(std::int32_t passo);
// The same over the envelope's nodes (RisultatiAnalisi.QuoteNodi).
std::int32_t PrimoNodoInviluppoSottoMuro();
// The sections of step `passo` the checks' finders and tables visit,
// primo to ultimo - 1 (ultimo itself never): with `muro` the stem's, 1 to
// its base (its top, where nothing acts, left out); else the wall's, from
// PrimoNodoSottoMuro to its toe, which the checks judge as every other
// section (a restrained toe carries a moment). Cut to the sections the
// step's resultants hold; empty for a step not stored.
void GetIntervalloNodi(std::int32_t passo, int muro, std::int32_t& primo, std::int32_t& ultimo);
// The sections the crack tables list and the crack finder searches, primo
// to ultimo both included: with `muro` the stem's from its top to its base;
// else the wall's from PrimoNodoSottoMuro to its toe. Cut to the step's
// sections; ultimo < primo when it has none.
void GetNodiFessure(std::int32_t passo, int muro, std::int32_t& primo, std::int32_t& ultimo);
// Whether the piping check applies at step `passo`: the downhill water in
// force (per phase from the phase operations, per combination the
// project's) reaches the step's excavation bottom, both depths from the
// wall's top. The window, the report and the filing take this one rule. A
// step not stored has none.
bool FaldaAffiora(std::int32_t passo);

// The two hydraulic checks of the excavation bottom.
enum class VerificaIdraulica { Sifonamento, Sollevamento };
// Whether the code edition (Lavoro.normativa) judges check `v` against the
// hydraulic options' own factor: piping under every edition but NTC 2008,
// base heave under the editions before it. Otherwise the factor is judged
// against 1.
bool RichiestoIdraulicoDalleOpzioni(VerificaIdraulica v);
// The factor check `v` requires by that rule. The full and summary reports,
// the results window and the filing judge a hydraulic factor by this one
// rule: it fails when strictly below it.
double FSIdraulicoRichiesto(VerificaIdraulica v);
bool FSIdraulicoInsufficiente(double fs, VerificaIdraulica v);
// Whether step `passo` fails the piping check (its record judged, the
// water reaching its excavation bottom) or the base-heave check (its record
// judged), by the rule above. The report, the windows and the errors list
// judge the stored records by these.
bool SifonamentoNonSoddisfatto(std::int32_t passo);
bool SollevamentoNonSoddisfatto(std::int32_t passo);

// Element i of the per-step array `a` for step k, or null when either index
// falls outside what is stored.
template <class T>
const T* GetRecord(const std::vector<std::vector<T>>& a, std::int32_t k, std::int32_t i) {
  if (k < 0 || std::size_t(k) >= a.size()) return nullptr;
  const std::vector<T>& v = a[std::size_t(k)];
  if (i < 0 || std::size_t(i) >= v.size()) return nullptr;
  return &v[std::size_t(i)];
}
// Element i of a stored list, or null outside it.
template <class T>
const T* Elemento(const std::vector<T>& v, std::int32_t i) {
  return i >= 0 && std::size_t(i) < v.size() ? &v[std::size_t(i)] : nullptr;
}
template <class T>
const T* Elemento(const Lista<T>& v, std::int32_t i) {
  return i >= 0 && i < v.Count() ? &v[i] : nullptr;
}
// The same, for the checks that write the records.
template <class T>
T* GetRecord(std::vector<std::vector<T>>& a, std::int32_t k, std::int32_t i) {
  const std::vector<std::vector<T>>& c = a;
  return const_cast<T*>(GetRecord(c, k, i));
}
