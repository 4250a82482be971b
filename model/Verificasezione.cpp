/*
 * Derives the shear resistance from already stored fields, the code edition deciding first.
 */
#include "model/Verificasezione.h"

#include <algorithm>

#include "model/Dati.h"

double VRdMuro(const VERIFICA_SEZIONE& v) {
  if (Lavoro.normativa <= NORMATIVA_DM88_SL) return v.Vcd + v.Vwd;
  if (HasVRdSenzaArmatura(v)) return v.riservato15;
  return std::min(v.VRcd, v.VRsd);
}

// False for NaN too: a "not computed" record then gives NaN through the minimum.
bool HasVRdSenzaArmatura(const VERIFICA_SEZIONE& v) { return v.riservato15 > 0; }
