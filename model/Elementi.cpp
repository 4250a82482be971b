#include "model/Elementi.h"

#include <algorithm>
#include <cmath>

namespace {

// No wall holds this many elements per half; it keeps a damaged length or
// spacing from overflowing the count.
constexpr double kMaxMezzo = 1e8;

std::int32_t Intero(double v) { return static_cast<std::int32_t>(std::min(v, kMaxMezzo)); }

}  // namespace

std::int32_t CalcolaNumeroElementi(double lunghezza, double franco, double interasse,
                                   std::int32_t allineamento, std::int32_t larghezzaCm) {
  if (!(interasse > 0)) return 0;
  const double w = larghezzaCm * 0.01;
  if (allineamento == 0) {
    const double n = ((lunghezza - w) * 0.5 - franco) / interasse;
    return n > 0 ? 2 * Intero(n) + 1 : 0;
  }
  // One spacing exactly filling the free length leaves the pair at the ends.
  double n = 0;
  if (std::fabs(lunghezza - franco - w - interasse) >= 1e-10)
    n = ((lunghezza - w - interasse) * 0.5 - franco) / interasse;
  return n >= 0 ? 2 * Intero(n + 0.0001) + 2 : 0;
}
