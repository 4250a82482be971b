#include "model/FerriVerificati.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "model/Armatura.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"

namespace {

// Below what the documents print (two decimals of cm²).
bool StesseAree(double memorizzata, double ferri) {
  return std::fabs(memorizzata - ferri) < 0.005 + 1e-9 * std::fabs(ferri);
}

// Ultimate steps, and every checked step of walls whose stress checks read
// both faces' bars (diaphragms and T panels).
bool PassoConAree(std::int32_t passo) {
  const std::optional<bool> ultimo = InviluppoDelPasso(passo);
  return ultimo && (*ultimo || Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T);
}

bool NodoDiAltriFerri(const SOLLECITAZIONI_NODO& n, const VERIFICA_SEZIONE& v) {
  if (!std::isfinite(v.AreaFaccia1) || !std::isfinite(v.AreaFaccia2)) return false;
  // A record with no area kept of either face judged a section without
  // bars, which no bars resist less than: made again or not, its verdict
  // errs on the safe side (and the reader's own blank records hold none).
  if (v.AreaFaccia1 == 0 && v.AreaFaccia2 == 0) return false;
  double inferiore = 0, superiore = 0;
  ArmaturaParatia.GetAreeFerri(ArmaturaParatia.FindTratto(n.Y), inferiore, superiore);
  return !StesseAree(v.AreaFaccia1, superiore) || !StesseAree(v.AreaFaccia2, inferiore);
}

}  // namespace

bool VerificheDiAltriFerri() {
  // A micropile's checks read its tube, a steel wall has no bars.
  if (!Lavoro.risultatiArmature || !TagliLetti()) return false;
  const std::int32_t passi = std::int32_t(NumeroPassiMemorizzati());
  for (std::int32_t i = 0; i < passi; ++i) {
    if (!PassoConAree(i)) continue;
    for (std::int32_t j = PrimoNodoSottoMuro(i);; ++j) {
      const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, i, j);
      const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j);
      if (!n || !v) break;
      if (NodoDiAltriFerri(*n, *v)) return true;
    }
  }
  return false;
}
