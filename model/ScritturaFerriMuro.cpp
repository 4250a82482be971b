/*
 * Applies stem bar edits and additions through ScriviMuro, which undoes them when the wall's rule
 * refuses.
 */
#include "model/ScritturaFerriMuro.h"

#include "model/Datimuro.h"

std::optional<Impedimento> ScriviFerroMuro(int k, const FERRO_MURO& ferro) {
  // With three bars, k runs from 0 to 2; 3 is refused.
  if (k < 0 || std::size_t(k) >= FerriMuro.size())
    return Impedimento{0, "Il ferro modificato non è più nel muro: nessuna modifica applicata.",
                       "The edited bar is no longer in the stem: nothing was written."};
  return ScriviMuro([&] { FerriMuro[std::size_t(k)] = ferro; });
}

std::optional<Impedimento> AggiungiFerroMuroCostruibile(const FERRO_MURO& ferro) {
  // A refusal restores nFerriMuro along with the bars, keeping count and list in step.
  return ScriviMuro([&] { AggiungiFerroMuro(ferro); });
}
