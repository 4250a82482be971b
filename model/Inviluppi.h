#pragma once
// Extremes of the five result diagrams (0 bending moment, 1 shear, 2 normal
// force, 3 pressures, 4 displacements) per step and over all steps, computed
// once after the results are read; the view record of the result diagrams
// that carries the overall extremes; and the envelope of the section checks.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Verificasezione.h"

struct OPZIONI_SLE;

class ZuReader;
class ZuWriter;

inline constexpr int NUMERO_DIAGRAMMI = 5;
enum DiagrammaRisultato : int {
  DIAGRAMMA_MOMENTO = 0,
  DIAGRAMMA_TAGLIO = 1,
  DIAGRAMMA_SFORZO_NORMALE = 2,
  DIAGRAMMA_PRESSIONI = 3,
  DIAGRAMMA_SPOSTAMENTI = 4,
};

// Start values of the extremes, and the index of "no node".
inline constexpr double INVILUPPO_MAX_INIZIALE = -1e20;
inline constexpr double INVILUPPO_MIN_INIZIALE = 1e20;
inline constexpr std::int32_t NESSUN_NODO = -1;

// Which stored steps a reader takes: null for every one (the windows), else
// those it accepts (a report's selection of steps).
using SceltaPassi = bool (*)(std::int32_t passo);

// The result-diagram view state, stored whole with the project (192 bytes).
// The extremes it carries are recomputed whenever results are read.
struct VISTA_RISULTATI {
  static constexpr std::size_t kStoredSize = 192;

  // 1 once a steel capping beam has been accepted; only a project read resets it.
  std::uint8_t CordoliAcciaio = 0;
  std::array<double, NUMERO_DIAGRAMMI> MaxGlobale{};
  std::array<double, NUMERO_DIAGRAMMI> MinGlobale{};
  std::array<std::int32_t, NUMERO_DIAGRAMMI> NodoMaxGlobale{};
  std::array<std::int32_t, NUMERO_DIAGRAMMI> NodoMinGlobale{};
  // Zero level (cm) of the last check step that has one; -1 when none has.
  double QuotaNulloLavoro = 0;
  std::array<std::uint32_t, NUMERO_DIAGRAMMI> ColoriDiagrammi{};  // 0x00BBGGRR
  std::array<std::uint32_t, NUMERO_DIAGRAMMI> ColoriLineeDiagrammi{};
  std::uint8_t MostraDeformata = 0;
  std::uint8_t Riservato177 = 0;
  std::int32_t Riservato180 = 0;
  std::int32_t LineeDiagrammi = 0;

  void Write(ZuWriter& w) const;
  // On a short read the record is left unchanged and false is returned.
  bool Read(ZuReader& r);

  friend bool operator==(const VISTA_RISULTATI&, const VISTA_RISULTATI&) = default;
};

extern VISTA_RISULTATI VistaRisultati;

// Per diagram, one value per step; node, point or record indices of the
// step where each extreme occurs (NESSUN_NODO when none or not significant).
extern std::array<std::vector<double>, NUMERO_DIAGRAMMI> MaxPasso;
extern std::array<std::vector<double>, NUMERO_DIAGRAMMI> MinPasso;
extern std::array<std::vector<std::int32_t>, NUMERO_DIAGRAMMI> NodoMaxPasso;
extern std::array<std::vector<std::int32_t>, NUMERO_DIAGRAMMI> NodoMinPasso;

// An extreme of a step and its node (NESSUN_NODO none).
struct EstremoPasso {
  double valore = 0;
  std::int32_t nodo = NESSUN_NODO;
};
// Extremes of diagram k in step i; nothing when the step stored no value of
// that kind (its slot keeps the start value).
std::optional<EstremoPasso> MassimoPasso(int k, std::int32_t i);
std::optional<EstremoPasso> MinimoPasso(int k, std::int32_t i);
// The overall extremes of diagram k (VistaRisultati); nothing while no step
// gave one (the slot keeps the start value) or for a k that names no diagram.
std::optional<EstremoPasso> MassimoGlobale(int k);
std::optional<EstremoPasso> MinimoGlobale(int k);
// The extremes of diagram k over the steps `scelta` takes, from each step's
// own, the earlier step's of equal ones: the overall ones for a null
// `scelta`; nothing when none of those steps stored a value of that kind.
std::optional<EstremoPasso> MassimoTraPassi(int k, SceltaPassi scelta);
std::optional<EstremoPasso> MinimoTraPassi(int k, SceltaPassi scelta);

// Sizes the per-step arrays for the stored steps at their start values and
// resets the overall extremes of VistaRisultati.
void AllocInviluppi();
void FreeInviluppi();
// Overall extremes from the per-step ones, over the first `diagrammi` diagrams.
void CalcolaInviluppi(int diagrammi);
// Per-step and overall extremes of the stored results; for a check problem
// also the zero-pressure and least-pressure levels of every step.
void CalcolaEstremiPassi();

// The step whose displacement at `nodo` is largest in size; -1 when every
// step gives 0.
std::int32_t FindPassoMax(std::int32_t nodo);
// First node from `da` whose level (QuoteNodi) is within 0.01 of `quota`;
// the node count of the project when none is.
std::int32_t FindNodo(std::int32_t da, double quota);
// Fills the two envelope slots of the section checks (limit-state, then
// service) from the per-step records of the steps the checks take
// (IsCombinazioneDaVerificare), allocating them and the node map when they
// are missing. At each level the record of the step that comes nearest to
// failing: the largest UtilizzoUltimo, or Utilizzo of a stress check.
void CalcolaInviluppoVerifiche();
// The limit-state (`ultimo`) or service envelope row of the section checks
// as CalcolaInviluppoVerifiche fills it, over the steps it takes that
// `scelta` takes too (null: every one), and stores nothing: one record per
// model node, the default record where none of them has a section.
std::vector<VERIFICA_SEZIONE> InviluppoVerifiche(bool ultimo, SceltaPassi scelta);
// The node of step `passo` at the level of model node `k`, where an
// envelope row of that step took its record: the stored node map's when it
// lies at that level (the map is one for both envelopes, and the other may
// have written it from a step whose nodes differ), else the step's first
// node there; NESSUN_NODO when the step has none.
std::int32_t NodoPassoInviluppo(std::int32_t k, std::int32_t passo);
// The envelope of the section checks that step i fills: the limit-state one
// (true) or the service one; none for a step the checks skip, whose records
// are zero from the engine, or stale from a run under other options.
std::optional<bool> InviluppoDelPasso(std::int32_t i);
// Whether section record `v` of stored step `passo` fails its check: in a
// step of the limit-state envelope its ultimate ratio (UtilizzoUltimo), in
// one of the service envelope its stress ratio (Utilizzo), over 1; a step the
// checks skip has no failure.
bool SezioneFallisce(std::int32_t passo, const VERIFICA_SEZIONE& v);
// Whether the crack width stored at node `nodo` of step `passo`, still
// computed, is over the step's limit in `sle` (an equal one passes). Only a
// step of the service envelope is judged: the checks compute no crack width
// on the others, whose records are zero or stale.
bool FessuraOltre(std::int32_t passo, std::int32_t nodo, const OPZIONI_SLE& sle);
// Whether some section check of stored step `passo` fails as its records
// read: in a step of the limit-state envelope a section's ultimate ratio
// (UtilizzoUltimo), in one of the service envelope its stress ratio
// (Utilizzo) or a crack width past the step's limit (the stem's own
// limit at its sections). A stem section not computed judges nothing; a
// step the checks skip has no failure.
bool VerifichePassoFallite(std::int32_t passo);
// Whether some step fills the limit-state (`ultimo`) or the service envelope
// of the section checks, among those `scelta` takes (null: every one): with
// none, its records hold no check.
bool InviluppoVerificheRiempito(bool ultimo, SceltaPassi scelta = nullptr);
