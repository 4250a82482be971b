#pragma once
// Records of the crack check of one wall node: the cracking data found by
// `AnalisiSezione::AnalisiFessurazione` and the crack width computed from them
// by `AnalisiSezione::AperturaFessure`. Both travel with the stored results as
// fixed little-endian records; the readers and writers here give their forms.

#include <cstdint>

#include "foundation/Zu_stream.h"
#include "foundation/Zu_types.h"

// Cracking data of a section (168 bytes stored). All zeros: no data (the
// cracked state has no solution, or the section never cracks).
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
  std::int32_t riservatoInt[2] = {0, 0};
  cPoint2D retta[2];            // line bounding the effective area, caller's frame
};

inline constexpr std::size_t kDimensioneDatiFessurazione = 168;

// Crack width of a node (40 bytes stored). Spacing and strain are 1000 when
// they cannot be computed.
struct RISULTATO_FESSURE {
  std::int32_t riservato[2] = {0, 0};
  std::int32_t calcolato = 0;  // 1 when the width was computed
  std::int32_t riservato2 = 0;
  double sr = 0;               // crack spacing, mm
  double epsSm = 0;            // mean strain of the tension bars
  double wk = 0;               // crack width, mm
};

inline constexpr std::size_t kDimensioneRisultatoFessure = 40;

void ScriviDatiFessurazione(ZuWriter& w, const DATI_FESSURAZIONE& d);
// Reads into `d` only when the whole record is there; false otherwise.
bool LeggiDatiFessurazione(ZuReader& r, DATI_FESSURAZIONE& d);
void ScriviRisultatoFessure(ZuWriter& w, const RISULTATO_FESSURE& f);
bool LeggiRisultatoFessure(ZuReader& r, RISULTATO_FESSURE& f);
