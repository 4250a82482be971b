#pragma once
// A halving search over the indices of a sorted sequence, written out
// because clang's ranges reject libstdc++ 12's iota_view, which a
// std::ranges::partition_point over the indices would need.

#include <cstdint>

// Of the indices 0..n-1, the first for which `vero` is false, n when none
// is (0 for n <= 0); `vero` must hold for a leading run of them only.
template <class Predicato>
std::int32_t PrimoOltreIlTratto(std::int32_t n, Predicato&& vero) {
  std::int32_t primo = 0, oltre = n > 0 ? n : 0;
  while (primo < oltre) {
    const std::int32_t j = primo + (oltre - primo) / 2;
    if (vero(j))
      primo = j + 1;
    else
      oltre = j;
  }
  return primo;
}
