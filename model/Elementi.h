#pragma once
// How many equal elements (piles, anchors, struts) fit along the wall.

#include <cstdint>

// Number of elements `interasse` metres apart along a wall `lunghezza` metres
// long, keeping `franco` metres free at both ends, each element `larghezzaCm`
// centimetres wide. `allineamento` 0 puts one element on the wall's centre
// line (an odd count), any other value none (an even count). A spacing that
// is not positive gives 0.
std::int32_t CalcolaNumeroElementi(double lunghezza, double franco, double interasse,
                                   std::int32_t allineamento, std::int32_t larghezzaCm);
