#pragma once
// Two small operations on the model's arrays: growing the load conditions and
// releasing a combination array.

#include <cstdint>
#include <vector>

class cCOMBINAZIONE;

// Conditions added at a time when an editor moves past the last allocated one.
inline constexpr std::int32_t CONDIZIONI_PER_AGGIUNTA = 5;

// Adds five conditions with the defaults after the allocated ones, named
// "Condizione n" by their 1-based number, and counts them in CondizioniAllocate.
void AddCondizioni();
// Releases the combinations of `combinazioni` and sets `numero` to 0.
void FreeCombinazioni(std::vector<cCOMBINAZIONE>& combinazioni, std::int32_t& numero);
