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

#include <cstdint>
#include <optional>
#include <utility>

#include "model/Estremi.h"
#include "model/Verificasezione.h"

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

struct TAGLIO_CRITICO {
  std::int32_t passo = 0;
  std::int32_t nodo = 0;
  double y = 0;
  double ved = 0;
  double vrd = 0;
  double fs = 0;
  double cotTheta = 0;
};

struct TAGLIO_CRITICO_MURO {
  std::int32_t passo = 0;
  std::int32_t nodo = 0;
  double y = 0;
  double ved = 0;
  double vrd = 0;
  double fs = 0;
  double areaFerriMuro = 0;  // stem bars crossing the section
  double cotTheta = 0;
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
// (or VEd) times `w`; VRd of the stem as VRdMuro gives it.
FLESSIONE_CRITICA FlessioneSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v, double w);
TAGLIO_CRITICO TaglioSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v, double w);
TAGLIO_CRITICO_MURO TaglioMuroSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v);
// Takes `offerta` into `r` when its bending factor is smaller (the first of
// equal ones stays). A face that `prendi1` / `prendi2` does not take (a
// section without its bars) keeps the area found before it, 0 at first.
void OffriFlessione(std::optional<FLESSIONE_CRITICA>& r, const FLESSIONE_CRITICA& offerta, bool prendi1,
                    bool prendi2);
// Keeps in `r` the record of the smallest factor offered, the first of equal ones.
template <class R>
void MinimoFattore(std::optional<R>& r, const R& offerto) {
  if (!r || offerto.fs < r->fs) r = offerto;
}
// Whether the wall's sections are concrete strips (wall and T), whose
// bending record takes face 1's area whatever it holds.
bool TipoCalcestruzzoPerMetro();

// Which of the steps that fill the limit-state envelope a finder reads:
// null for every one (the windows and the drawing), else those it accepts
// (the report's selection).
using SceltaPassi = bool (*)(std::int32_t passo);

// The section of smallest bending factor at level y (m): M and N per metre
// at the stem's levels (SezioneDelMuro), per element of the wall below. A
// face whose bars the section lacks keeps the area of the section found
// before it.
std::optional<FLESSIONE_CRITICA> FlessioneAQuota(double y, SceltaPassi scelta = nullptr);
// The wall's section of smallest shear factor at level y, VEd per element.
std::optional<TAGLIO_CRITICO> TaglioAQuota(double y, SceltaPassi scelta = nullptr);
// The stem's, per metre, VRd as VRdMuro gives it.
std::optional<TAGLIO_CRITICO_MURO> TaglioMuroAQuota(double y, SceltaPassi scelta = nullptr);

// The sections that govern the two ultimate checks at level y over every
// step of the limit-state envelope: bending by FlessioneAQuota, shear by
// TaglioAQuota or, at the stem's levels, TaglioMuroAQuota. Empty where
// none has a section.
struct GovernantiAQuota {
  std::optional<NodoPasso> flessione;
  std::optional<NodoPasso> taglio;
};
GovernantiAQuota GovernantiUltimiAQuota(double y);
// Each of the two alone, for a reader of one check.
std::optional<NodoPasso> FlessioneGovernante(double y);
std::optional<NodoPasso> TaglioGovernante(double y);

// The limit-state envelope at level y (m) as each check reads it: the
// bending fields (Mu, Nu, factor, ratio, face areas) from the record of the
// section that governs bending, the shear fields (resistances, factor,
// ratio, cot θ) from the one that governs shear, NaN for a check without a
// section; Passo the bending section's step. Empty when neither has one.
std::optional<VERIFICA_SEZIONE> VerificaUltimaAQuota(double y);
