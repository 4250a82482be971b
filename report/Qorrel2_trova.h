#pragma once
// The critical values of the structural checks: the records the finders
// fill (RelazioneQOR members, Qorrel2.h) and what the finders share. The
// finders only read the stored section checks, the model and the report's
// step selection; they write nothing, so the results summary window calls
// them on a report object without a file.
//
// Internal units throughout (kg, kg·m, kg/cm², cm², m). A record whose best
// was never replaced keeps its start values: callers test the returned flag
// or the step index before printing.

#include <cstdint>

// Start of the safety factors of the per-step and at-depth finders, and of
// the project-wide collection.
inline constexpr double kFSNessunaSezione = 100000.0;
inline constexpr double kFSNessunPasso = 1e10;
// Start value of a stress pair that no section replaced, and the running
// ratio allowable / stress every stress starts from.
inline constexpr double kTensioneNessuna = -1e10;
inline constexpr double kRapportoIniziale = 10000.0;

struct FLESSIONE_CRITICA {
  std::int32_t passo = 0;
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
  double y = 0;
  double ved = 0;
  double vrd = 0;
  double fs = 0;
  double cotTheta = 0;
};

struct TAGLIO_CRITICO_MURO {
  std::int32_t passo = 0;
  double y = 0;
  double ved = 0;
  double vrd = 0;
  double fs = 0;
  double areaFerriMuro = 0;  // stem bars crossing the section
  double cotTheta = 0;
};

// A stress with where it was found: the section's ordinate, or the step
// index as a double, as each finder says.
struct TENSIONE_RIFERITA {
  double valore = 0;
  double riferimento = 0;
};

struct TENSIONI_MASSIME {
  std::int32_t passo = 0;
  TENSIONE_RIFERITA sigmaC;
  TENSIONE_RIFERITA sigmaFi;
  TENSIONE_RIFERITA sigmaFs;
  TENSIONE_RIFERITA tauC;
  TENSIONE_RIFERITA sigmaSt;
  double areaFaccia2 = 0;
  double areaFaccia1 = 0;
  double areaFerriMuro = 0;  // at the section of sigmaSt
};

struct TENSIONE_IDEALE_MASSIMA {
  std::int32_t passo = 0;
  TENSIONE_RIFERITA sigmaId;
  double sigmaF = 0;
  double sigmaF2 = 0;
  double tauF = 0;
};

// Whether the report's step selection takes stored step `passo`. With
// `vuotaTutti` an empty list, or one too short to name the step, selects it
// (the finders the results summary calls without a report dialog); else a
// step the list does not name is not selected.
bool PassoSelezionato(std::int32_t passo, bool vuotaTutti);

// Whether the stored ordinate `y` of a section (m) rounds to the same
// centimetre as `quota`.
bool StessoCentimetro(double y, double quota);
