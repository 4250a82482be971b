/*
 * Computes the derived seismic values and compares two seismic records. An import goes through
 * ApplicaSito, which fills the record from the site's limit states; AggiornaPeriodi then derives
 * Cc and Tc from whatever Tc* and subsoil the record holds.
 */
#include "dialogs/lists/ParametriSisma.h"

#include <algorithm>
#include <cmath>

#include "model/U_quaketab.h"

namespace {

constexpr double kG = 9.81;
constexpr double kTolleranzaAg = 1e-9;

bool Vicini(double a, double b) {
  // The margin scales with the larger value, so two zeros match but zero never matches a nonzero
  // value.
  return std::fabs(a - b) <= kTolleranzaAg * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

double CoefficienteCc(std::int32_t sottosuolo, double tcStella) {
  switch (sottosuolo) {
    case SOTTOSUOLO_B: return 1.10 * std::pow(tcStella, -0.20);
    case SOTTOSUOLO_C: return 1.05 * std::pow(tcStella, -0.33);
    case SOTTOSUOLO_D: return 1.25 * std::pow(tcStella, -0.50);
    case SOTTOSUOLO_E: return 1.15 * std::pow(tcStella, -0.40);
    default: return 1.0;
  }
}

void AggiornaPeriodi(OPZIONI_SISMA& s) {
  CcSLU(s) = CoefficienteCc(s.Sottosuolo, s.TcSLU);
  // Uses the Cc just stored, so the order matters: subsoil B with Tc* 0.3 gives Cc about 1.40 and
  // Tc about 0.42 s.
  TcSLU(s) = CcSLU(s) * s.TcSLU;
  CcSLE(s) = CoefficienteCc(s.Sottosuolo, s.TcSLE);
  TcSLE(s) = CcSLE(s) * s.TcSLE;
}

double StTopografia(std::int32_t topografia) {
  switch (topografia) {
    case 1:
    case 2: return 1.2;
    case 3: return 1.4;
    default: return 1.0;
  }
}

// 25 percent gives 2.4525 m/s2.
double AgMs(double percento) { return percento * kG * 0.01; }
double AgPercento(double ms) { return ms / kG * 100; }

void ApplicaSito(const cQuakeTaba& sito, OPZIONI_SISMA& s) {
  if (sito.IsPosizioneNulla()) return;
  const auto& slv = sito.StatiLimite[cQuakeTaba::kStatoSLU];
  const auto& sld = sito.StatiLimite[cQuakeTaba::kStatoSLE];
  s.AgSLUms = slv[cQuakeTaba::kValoreAg];
  s.F0SLU = slv[cQuakeTaba::kValoreF0];
  s.TcSLU = slv[cQuakeTaba::kValoreTc];
  s.AgSLU = AgPercento(s.AgSLUms);
  // Called once the state's new values are all in; 1 selects SLU, 0 SLE.
  s.CalcolaSs(1);
  s.AgSLEms = sld[cQuakeTaba::kValoreAg];
  s.F0SLE = sld[cQuakeTaba::kValoreF0];
  s.TcSLE = sld[cQuakeTaba::kValoreTc];
  s.AgSLE = AgPercento(s.AgSLEms);
  s.CalcolaSs(0);
}

bool StessiParametriSisma(const OPZIONI_SISMA& a, const OPZIONI_SISMA& b) {
  if (!Vicini(a.AgSLU, b.AgSLU) || !Vicini(a.AgSLE, b.AgSLE) || !Vicini(a.AgSLUms, b.AgSLUms) ||
      !Vicini(a.AgSLEms, b.AgSLEms))
    return false;
  // With the four ag fields made identical, the record's own equality judges all the rest.
  OPZIONI_SISMA x = a;
  x.AgSLU = b.AgSLU;
  x.AgSLE = b.AgSLE;
  x.AgSLUms = b.AgSLUms;
  x.AgSLEms = b.AgSLEms;
  return x == b;
}
