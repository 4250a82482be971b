#pragma once
// The envelope of each ultimate check at one level: over the steps that fill
// the limit-state envelope of the section checks, the section at that level
// whose own factor is the smallest. The report's envelope tables, the
// section-check windows' envelope tabs, the reinforcement view's envelope
// read-out and its bending-only and shear-only diagrams all take their step
// here, so each shows the step that governs its own check. The stored
// envelope row keeps the step of the larger of the two ratios: the overall
// verdict and the total utilisation.
//
// Internal units (kg, kg·m, m). A finder that finds nothing says so.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Verificasezione.h"

struct MATERIALI;
struct PASSO_ANALISI;
struct SOLLECITAZIONI_NODO;

struct FLESSIONE_CRITICA {
  std::int32_t passo = 0;
  std::int32_t nodo = 0;  // the section's index in its step
  double y = 0;
  double m = 0;
  double mu = 0;
  double n = 0;
  double nu = 0;
  double fs = 0;
  double areaFaccia2 = 0;
  double areaFaccia1 = 0;
};

// The shear record of one section, the wall's or the stem's: VEd per
// element of the wall, per metre of the stem; the stem's VRd as VRdMuro
// gives it and the area of the stem bars crossing it (none for the wall's).
struct TAGLIO_CRITICO {
  std::int32_t passo = 0;
  std::int32_t nodo = 0;
  double y = 0;
  double ved = 0;
  double vrd = 0;
  double fs = 0;
  double cotTheta = 0;
  std::optional<double> areaFerriMuro;
};

// Whether the stored ordinate `y` of a section (m) rounds to the same
// centimetre as `quota`.
bool StessoCentimetro(double y, double quota);
// The sections of step `passo` at level y (m, to the centimetre): indices
// primo to ultimo - 1, none for a step not stored. A step's levels grow
// from the top down, so the search halves: the windows and the drawing ask
// at every level of every step.
std::pair<std::int32_t, std::int32_t> SezioniAQuota(std::int32_t passo, double y);

// The records of one section (step and node, both records stored): M and N
// times `w`; the shear by TaglioSezione's rule.
FLESSIONE_CRITICA FlessioneSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v, double w);
// A stem section (SezioneDelMuro) per metre with VRdMuro and its stem
// bars; a wall section with VEd times the element width and the stored VRd.
TAGLIO_CRITICO TaglioSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v);
// Keeps in `r` the record of the smallest factor offered, the first of
// equal ones. A factor that is no number (a check not computed) is never
// the smallest: it would hide every factor offered after it.
template <class R>
void MinimoFattore(std::optional<R>& r, const R& offerto) {
  if (offerto.fs != offerto.fs) return;
  if (!r || offerto.fs < r->fs) r = offerto;
}
// Which of the steps that fill the limit-state envelope a finder reads:
// SceltaPassi (model/Inviluppi.h), null for every one (the windows and the
// drawing), else those it accepts (the report's selection).

// The section of smallest bending factor at level y (m): M and N per metre
// at the stem's levels (SezioneDelMuro), per element of the wall below.
// The record holds the face areas of the section it names, whatever they
// are: a face without bars reads 0, never another section's bars.
std::optional<FLESSIONE_CRITICA> FlessioneAQuota(double y, SceltaPassi scelta = nullptr);
// The section of smallest shear factor at level y, the stem's or the
// wall's as TaglioSezione reads it.
std::optional<TAGLIO_CRITICO> TaglioAQuota(double y, SceltaPassi scelta = nullptr);

// The sections that govern the two ultimate checks at level y over every
// step of the limit-state envelope: bending by FlessioneAQuota, shear by
// TaglioAQuota. Empty where none has a section.
struct GovernantiAQuota {
  std::optional<NodoPasso> flessione;
  std::optional<NodoPasso> taglio;
};
GovernantiAQuota GovernantiUltimiAQuota(double y, SceltaPassi scelta = nullptr);
// Each of the two alone, for a reader of one check.
std::optional<NodoPasso> FlessioneGovernante(double y, SceltaPassi scelta = nullptr);
std::optional<NodoPasso> TaglioGovernante(double y, SceltaPassi scelta = nullptr);

// The limit-state envelope at level y (m) as each check reads it: the
// bending fields (Mu, Nu, factor, ratio, face areas) from the record of the
// section that governs bending, the shear fields (resistances, factor,
// ratio, cot θ) from the one that governs shear, NaN for a check without a
// section; Passo the bending section's step. Empty when neither has one.
// Over the steps `scelta` takes too (null: every one).
std::optional<VERIFICA_SEZIONE> VerificaUltimaAQuota(double y, SceltaPassi scelta = nullptr);

// ---- The service stresses

// A stress with where it was found (the section's ordinate, or the step
// index as a double, as each finder says) and its ratio allowable / |stress|
// under that step's limit, by which the finders choose: the smaller, the
// more critical.
struct TENSIONE_RIFERITA {
  double valore = 0;
  double riferimento = 0;
  double rapporto = 0;
  NodoPasso sezione{};  // the section it was found in
};

// The most critical service stresses of a step or of the selection: each
// pair empty when no section reached it, and a bar area only with the
// stress it was found with (OffriTensioniSezione).
struct TENSIONI_MASSIME {
  std::int32_t passo = 0;
  std::optional<TENSIONE_RIFERITA> sigmaC;
  std::optional<TENSIONE_RIFERITA> sigmaFi;
  std::optional<TENSIONE_RIFERITA> sigmaFs;
  std::optional<TENSIONE_RIFERITA> tauC;
  std::optional<TENSIONE_RIFERITA> sigmaSt;
  std::optional<double> areaFaccia2;    // a strip's lower bars, at the section of sigmaFi
  std::optional<double> areaFaccia1;    // its upper bars at the section of sigmaFs; a pile's bars at sigmaFi's
  std::optional<double> areaFerriMuro;  // at the section of sigmaSt

  // The five stresses in one fixed order (concrete, lower or pile bars,
  // upper bars, shear, stirrups), which every table of them follows.
  static constexpr std::size_t kTensioni = 5;
  std::array<const std::optional<TENSIONE_RIFERITA>*, kTensioni> Tensioni() const {
    return {&sigmaC, &sigmaFi, &sigmaFs, &tauC, &sigmaSt};
  }
};

// The largest ideal stress of a steel section, with the other stresses of
// its section; empty when no section reached one.
struct TENSIONE_IDEALE_MASSIMA {
  std::int32_t passo = 0;
  std::optional<TENSIONE_RIFERITA> sigmaId;  // its section's other stresses below
  double sigmaF = 0;
  double sigmaF2 = 0;
  double tauF = 0;
};

// Offers stress `x` of kind `q` (0 σc, 1 σfi, 2 σfs, 3 τc, 4 σst) of
// section `sezione` against `limite`: it becomes the pair's value when its
// ratio limit / |x| is smaller than the one held (a stress that rounds to
// 0.00 never does); true when it did. A stress that is not a number is the
// most critical (ratio 0) unless the program marked its section "not
// computed" (SezioneMuroMarcata), which is then passed over.
bool OffriTensione(TENSIONI_MASSIME& r, int q, double x, double limite, double riferimento, NodoPasso sezione);
// Offers the five stresses of section `sezione` (its resultants `s`, its
// record `v`) of the wall (`muro` 0) or the stem under the limits of step
// materials `m`: each steel stress found brings the bars
// it acts on, the same face at the same section, whatever finder asks. A
// strip (a diaphragm, a T panel, the stem) has σfi on its lower bars (face
// 2) and σfs on its upper ones (face 1); a pile's σf acts on all its bars,
// which it keeps as face 1. The stem's bars are those its record holds
// (the stem bars crossing the section), the wall's those of the stretch at
// its level; σst brings the stem's shaped bars there.
void OffriTensioniSezione(TENSIONI_MASSIME& r, int muro, const MATERIALI& m, double riferimento, NodoPasso sezione,
                          const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v);
// The same for the ideal stress of a steel section, which brings its
// section's other stresses along.
bool OffriIdeale(TENSIONE_IDEALE_MASSIMA& r, const VERIFICA_SEZIONE& v, double limite, double riferimento,
                 NodoPasso sezione);
// The steps whose ideal stresses are judged: the service ones that the
// checks do not skip as seismic.
bool AmmessoIdeale(const PASSO_ANALISI& p);

// The service envelope at level y (m) of the wall (`muro` 0) or the stem
// (1): each of the five stresses from the section, over the steps checked
// by stresses (and accepted by `scelta`), nearest its own step's limit,
// the step index its reference; each bar area from the section of its
// stress (OffriTensioniSezione).
TENSIONI_MASSIME TensioniAQuota(double y, int muro, SceltaPassi scelta = nullptr);
// The largest ideal stress of a steel wall at level y over the steps
// AmmessoIdeale takes (and `scelta` accepts).
TENSIONE_IDEALE_MASSIMA TensioneIdealeAQuota(double y, SceltaPassi scelta = nullptr);

// Whether the wall type's stresses are judged by the ideal stress (steel
// sections) rather than stress by stress; never the stem's.
bool TensioniPerIdeale(int muro);
// The ratio field of the check record that measures stress field `tensione`
// of the wall (`muro` 0) or the stem: a strip's face-1 steel stress
// (SigmaF2) is measured by RapportoF, its face-2 one by RapportoF2; a
// pile's single steel stress (SigmaF) by RapportoF; the ideal stress
// (SigmaC of a steel section) by RapportoC. Null for a field no ratio
// measures.
double VERIFICA_SEZIONE::*RapportoDellaTensione(double VERIFICA_SEZIONE::*tensione, int muro);

// The service envelope at level y (m) as each stress reads it: every stress
// (with its ratio to its own step's limit, and the bar area found with it)
// from the section its own finder takes, TensioniAQuota at the wall's
// levels or the stem's (SezioneDelMuro), or for a steel wall the whole
// ideal-stress section of TensioneIdealeAQuota with its ratio; NaN for what
// no section gave, Utilizzo the largest ratio, Passo the step of the first
// stress found. Empty when no stress was found there. Over the steps
// `scelta` takes too (null: every one).
std::optional<VERIFICA_SEZIONE> VerificaEsercizioAQuota(double y, SceltaPassi scelta = nullptr);
