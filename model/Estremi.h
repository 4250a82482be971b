#pragma once
// Questions asked over and over of the stored results: the material limits
// and the check switch of a step, the extreme stress resultants, displacements
// and constraint reactions (with the constraint's in-place rule), the section
// at a level, the section with the smallest safety factor against cracking,
// the net water thrust of a step, whether a step is seismic, the step of the
// largest thrust, the drawing extents of the failure wedges and of the limit
// pressures; and a few predicates over anchor and strut rows, with the
// outline of the T section.
//
// Extremes are cPoint2D pairs {value, level}; levels as the records hold them.

#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/U_segmento.h"
#include "foundation/Zu_types.h"
#include "model/Materiali.h"

struct PASSO_ANALISI;

// Answers of GetMaterialiCombinazione.
inline constexpr int VERIFICA_TENSIONI = 1;
inline constexpr int VERIFICA_ULTIMA = 2;
inline constexpr int VERIFICA_NESSUNA = -1;

// A node of a step.
struct NodoPasso {
  std::int32_t nodo = 0;
  std::int32_t passo = 0;
  bool operator==(const NodoPasso&) const = default;
};

// How step (or calculation combination) k is checked: VERIFICA_TENSIONI,
// VERIFICA_ULTIMA or VERIFICA_NESSUNA (HYD, UPL, or a step that does not
// exist). When m is given it receives the project's materials with the limits
// of that step; `muro` nonzero takes the stem wall's concrete and options.
int GetMaterialiCombinazione(std::int32_t k, MATERIALI* m, int muro);
// The kind a step of type `tipo` is checked as: a service step of a phase
// analysis (9) as the kind the analysis options name (6 rare, 5 frequent, 4
// quasi-permanent), still 9 under the allowable-stress limits; any other
// type unchanged.
std::int32_t TipoEsercizio(std::int32_t tipo);
// Service stress limits of a step type (4, 5, 6) for cube strength Rck and
// steel yield fyk (kg/cm2); other types leave sigmaC and sigmaS unchanged.
void GetLimitiEsercizio(std::int32_t tipo, double Rck, double fyk, double& sigmaC,
                        double& sigmaS, int muro);
// 1 when the structural checks run on step (or combination) k, else 0.
int IsCombinazioneDaVerificare(std::int32_t k);
// Whether service step p is a seismic one that the limit-state checks leave
// out ("Esegui verifiche strutturali per combinazioni SLE sismiche" off).
bool IsSismicoSenzaVerifiche(const PASSO_ANALISI& p);
// The steel stress limit (kg/cm2) of step k for the wall, as
// GetMaterialiCombinazione gives it: what a steel section's ideal stress is
// judged against, by the checks and by every table alike.
double LimiteTensioneAcciaio(std::int32_t k);

// Extremes of M, T and N over the sections of step k, each a value some
// section stores with its level, the first section winning a tie; none
// when the step stores no section (a step the analysis did not reach).
struct EstremiSollecitazioni {
  cPoint2D mMax, mMin, tMax, tMin, nMax, nMin;
};
std::optional<EstremiSollecitazioni> GetEstremiSollecitazioni(std::int32_t k);
// Extremes of U and V over the model's nodes in step k, at the node levels
// (cm); none when the step stores no node's displacement.
struct EstremiNodi {
  cPoint2D uMax, uMin, vMax, vMin;
};
// Each extreme starts at {0, 0} and is replaced only by a strictly larger
// (smaller) value: the displacement check's u max, never below 0.
std::optional<EstremiNodi> GetMaxValoriNodi(std::int32_t k);
// The same over the stored values alone, as GetEstremiSollecitazioni.
std::optional<EstremiNodi> GetEstremiNodi(std::int32_t k);
// Whether constraint c is in place at step k: the analysis's own flag in the
// step's stored reaction, read alike by every window and table (the phase
// operations say nothing of a step by combinations). False for a step or a
// constraint without a stored reaction.
bool VincoloInOpera(std::int32_t c, std::int32_t k);

// One extreme of a constraint's reaction as it is shown, with its step.
struct EstremoVincolo {
  double valore = 0;
  std::int32_t passo = 0;
};
// The extremes of what is shown of a constraint's reaction: the horizontal
// reaction R (kg/m) and the moment on the wall (kg m/m,
// REAZIONE_VINCOLO::MomentoParete).
struct EstremiVincolo {
  EstremoVincolo rMin, rMax;
  EstremoVincolo mMin, mMax;
};
// The extremes of constraint c over the stored steps that `ammesso` admits
// (every step when empty) and the constraint is in place in, the first step
// winning a tie; none when there is no such step.
std::optional<EstremiVincolo> GetEstremiVincolo(std::int32_t c,
                                                const std::function<bool(std::int32_t)>& ammesso = {});

// The stem's section i of step k with 100 level(i) <= y < 100 level(i + 1)
// (y in cm); the first section under the stem (PrimoNodoSottoMuro) when
// none.
std::int32_t GetSezioneAQuota(double y, std::int32_t k);
// The stretch of the generic section holding depth z (m, positive down).
std::int32_t GetTrattoAQuota(double z);

// The section with the smallest safety factor against cracking in the wall
// (parte 0) or the stem wall (1), over every step or only `passo` (>= 0);
// `selezione`, when given, holds one switch per step and also skips the
// steps with no crack limit. Only steps "Verifica armature" checks and
// sections whose crack record a check wrote count; none when no section
// qualifies.
std::optional<NodoPasso> FindSezioneMinima(int parte, std::int32_t passo, const std::int32_t* selezione);
// The same among the sections at level y (m, to the centimetre), skipping
// every step with no crack limit.
std::optional<NodoPasso> FindSezioneMinimaAQuota(int parte, double y, std::int32_t passo,
                                                 const std::int32_t* selezione);

// Net water thrust of step k (x) and its level (y); level 0 when the thrusts
// cancel within 0.01. (0, 0) for a step without water records.
cPoint2D GetRisultanteDiagramma(std::int32_t k);
// The net water thrust of step k (x) and its level (y) as every window,
// report table, drawing and filing line takes it: GetRisultanteDiagramma when
// the project has a water table and the step stores water records; without
// a water table the thrust the analysis stored with the step, when not 0;
// none otherwise.
std::optional<cPoint2D> GetSpintaFalda(std::int32_t k);
// The stored step with the largest static thrust (Spinta - IncrementoSismico),
// the first winning a tie; none when no step is stored.
std::optional<std::int32_t> FindPassoSpintaMassima();

// For capping beam b: 1 when an anchor row bears on it, else 0; -1 for every
// beam when the wall carries a stem wall and has no anchor rows.
int FindTiranteCordolo(std::int32_t b);
// 1 when some anchor row is of an active (tensioned) type.
int HasTirantiAttivi();
// 1 when some anchor row is of a type whose lengths are designed.
int HasTirantiSenzaDati();

// Writes the eight outline points of the T section into PuntiParatia (cm,
// web at the bottom). `asse`, when given, receives the middle of the web's
// foot raised by the cover and the middle of the flange's top lowered by it.
void GetGeometriaMuro(cSegmento* asse);

// Extreme corners of the failure wedges over all steps, set on each ground
// profile: the furthest uphill point of the active wedges, the furthest
// downhill point of the passive wedges.
extern cPoint2D EstremoCuneoAttivo;
extern cPoint2D EstremoCuneoPassivo;
// Smallest (downhill, negative) and largest (uphill) passive limit pressure,
// for the drawing scale.
extern double PressioneLimiteMin;
extern double PressioneLimiteMax;

// Both run after the stored results are read; a side that no stored step
// gives keeps the cleared value (0).
void CalcolaEstremiCunei();
void CalcolaEstremiPressioni();
