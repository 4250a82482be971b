#pragma once
// The critical values of the structural checks: the records the finders
// fill (RelazioneQOR members, Qorrel2.h) and what the finders share. The
// finders only read the stored section checks, the model and the report's
// step selection; they write nothing, so the results summary window calls
// them on a report object without a file.
//
// Internal units throughout (kg, kg·m, kg/cm², cm², m). A finder that finds
// nothing says so: an empty optional, never a record of start values; a
// stress that no section reached is an empty pair, and so is the bar area
// that would have gone with it.

#include <cstdint>
#include <optional>

#include "model/VerificheAQuota.h"

// A stress with where it was found (the section's ordinate, or the step
// index as a double, as each finder says) and its ratio allowable / |stress|
// under that step's limit, by which the finders choose: the smaller, the
// more critical.
struct TENSIONE_RIFERITA {
  double valore = 0;
  double riferimento = 0;
  double rapporto = 0;
};

// The most critical service stresses of a step or of the selection: each
// pair empty when no section reached it, and a bar area only with the
// stress it was found with.
struct TENSIONI_MASSIME {
  std::int32_t passo = 0;
  std::optional<TENSIONE_RIFERITA> sigmaC;
  std::optional<TENSIONE_RIFERITA> sigmaFi;
  std::optional<TENSIONE_RIFERITA> sigmaFs;
  std::optional<TENSIONE_RIFERITA> tauC;
  std::optional<TENSIONE_RIFERITA> sigmaSt;
  std::optional<double> areaFaccia2;
  std::optional<double> areaFaccia1;
  std::optional<double> areaFerriMuro;  // at the section of sigmaSt
};

// The largest ideal stress of a steel section, with the other stresses of
// its section; empty when no section reached one.
struct TENSIONE_IDEALE_MASSIMA {
  std::int32_t passo = 0;
  std::optional<TENSIONE_RIFERITA> sigmaId;
  double sigmaF = 0;
  double sigmaF2 = 0;
  double tauF = 0;
};

// The project's critical checks for the results summary: the smallest
// bending and shear factors and the most critical of each service stress
// (sigma c, sigma fi, sigma fs, tau c) over the steps, each with the
// ordinate of its section; empty where no step gave one.
struct VERIFICHE_CRITICHE {
  std::optional<FLESSIONE_CRITICA> flessione;
  std::optional<TAGLIO_CRITICO> taglio;
  std::optional<TENSIONE_RIFERITA> tensioni[4];
};

// Whether the report's step selection takes stored step `passo`. With
// `vuotaTutti` an empty list, or one too short to name the step, selects it
// (the finders the results summary calls without a report dialog); else a
// step the list does not name is not selected.
bool PassoSelezionato(std::int32_t passo, bool vuotaTutti);
