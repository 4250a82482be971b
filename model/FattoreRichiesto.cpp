#include "model/FattoreRichiesto.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/MaterialiVerifiche.h"

namespace {
// A requirement a rounding of the data below 1 is still 1.
constexpr double kArrotondamento = 1e-9;
}  // namespace

bool RichiestoValido(double richiesto) {
  // The edition chooses what each check requires: under one no window
  // offers, no factor is one a check requires.
  return EdizioneScelta() && std::isfinite(richiesto) && richiesto >= 1.0 - kArrotondamento;
}

double SogliaRichiesta(double richiesto) {
  return RichiestoValido(richiesto) ? richiesto : std::numeric_limits<double>::infinity();
}

bool FattoreInsufficiente(double fs, double richiesto) { return !RichiestoValido(richiesto) || !(fs >= richiesto); }

bool PiuCritico(double valore, double tenuto, bool minimo) {
  if (std::isnan(tenuto)) return false;
  if (std::isnan(valore)) return true;
  return minimo ? valore < tenuto : valore > tenuto;
}

double MinimoCalcolato(std::initializer_list<double> valori) {
  double m = std::numeric_limits<double>::infinity();
  for (double v : valori) {
    if (std::isnan(v)) return v;
    m = std::min(m, v);
  }
  return m;
}
