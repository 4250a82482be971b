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

// The section of the widest crack against its own step's limit: wk and the
// limit in mm, the ordinate in m; fs the limit over wk (no number for an
// uncracked section, which no crack check can fail).
struct FESSURA_CRITICA {
  std::int32_t passo = 0;
  std::int32_t nodo = 0;
  double y = 0;
  double wk = 0;
  double limite = 0;
  double fs = 0;
};

// The project's critical checks for the results summary, over every step
// the checks take, whatever the report's selection: the smallest bending
// and shear factors over the wall's sections, its toe included, and the
// stem's (a section not computed is none), and the most critical of each
// service stress (0 σc, 1 σfi, 2 σfs, 3 τc, 4 σst) of the wall and of the
// stem over the steps checked by stresses, each with the ordinate of its
// section, and the widest crack against its limit of the wall (micropiles
// have no crack check) and of the stem over the service steps with a limit;
// empty where no step gave one (no shear on a generic section, which has no
// shear check).
struct VERIFICHE_CRITICHE {
  std::optional<FLESSIONE_CRITICA> flessione;
  std::optional<TAGLIO_CRITICO> taglio;
  std::optional<TENSIONE_RIFERITA> tensioni[5];
  std::optional<TENSIONE_RIFERITA> tensioniMuro[5];
  std::optional<FESSURA_CRITICA> fessure;
  std::optional<FESSURA_CRITICA> fessureMuro;

  // Whether shear gives the smallest factor of the two ultimate checks
  // (bending wins a tie).
  bool GovernaTaglio() const { return taglio && (!flessione || taglio->fs < flessione->fs); }
};

// Whether the report's step selection takes stored step `passo`. With
// `vuotaTutti` an empty list, or one too short to name the step, selects it
// (the finders the results summary calls without a report dialog); else a
// step the list does not name is not selected.
bool PassoSelezionato(std::int32_t passo, bool vuotaTutti);
