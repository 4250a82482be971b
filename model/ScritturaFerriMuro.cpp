#include "model/ScritturaFerriMuro.h"

#include "model/Datimuro.h"
#include "model/Tipologia.h"

namespace {

// The stem's rule as the bars now stand; a wall without a stem has no
// stem to judge.
std::optional<Impedimento> RegolaMuro() { return Tipologia.muro ? ImpedimentoMuro(Muro) : std::nullopt; }

}  // namespace

std::optional<Impedimento> ScriviFerroMuro(int k, const FERRO_MURO& ferro) {
  if (k < 0 || std::size_t(k) >= FerriMuro.size())
    return Impedimento{0, "Il ferro modificato non è più nel muro: nessuna modifica applicata.",
                       "The edited bar is no longer in the stem: nothing was written."};
  FERRO_MURO& f = FerriMuro[std::size_t(k)];
  const FERRO_MURO prima = f;
  f = ferro;
  std::optional<Impedimento> i = RegolaMuro();
  if (i) f = prima;
  return i;
}

std::optional<Impedimento> AggiungiFerroMuroCostruibile(const FERRO_MURO& ferro) {
  AggiungiFerroMuro(ferro);
  std::optional<Impedimento> i = RegolaMuro();
  if (i) EliminaFerroMuro(int(FerriMuro.size()) - 1);
  return i;
}
