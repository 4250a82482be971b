/*
 * Grows the global load conditions by a fixed block and releases a combination array together with
 * its count.
 */
#include "model/OperazioniModello.h"

#include <algorithm>
#include <string>

#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"

void AddCondizioni() {
  const std::size_t da = std::size_t(std::max(CondizioniAllocate, 0));
  const std::size_t a = da + CONDIZIONI_PER_AGGIUNTA;
  if (Condizioni.size() < a) Condizioni.resize(a);
  // With 1 allocated, slots 1 to 5 become "Condizione 2" to "Condizione 6".
  for (std::size_t i = da; i < a; ++i) {
    Condizioni[i] = CONDIZIONE();
    Condizioni[i].nome = "Condizione " + std::to_string(i + 1);
  }
  CondizioniAllocate += CONDIZIONI_PER_AGGIUNTA;
}

void FreeCombinazioni(std::vector<cCOMBINAZIONE>& combinazioni, std::int32_t& numero) {
  // Swapping with an empty temporary also gives back the storage, which clear() would keep.
  std::vector<cCOMBINAZIONE>().swap(combinazioni);
  numero = 0;
}
