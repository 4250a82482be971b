#pragma once
// A long sweep is cut into kParti parameterised parts, so that the CTest
// entries that each run one GoogleTest shard divide the sweep too: part k
// runs the enumerated cases whose index mod kParti is k. The cases are
// still enumerated whole in every part, so a case the program adds joins a
// part by itself, and every case runs in exactly one part.
//
//   class Sweep : public ::testing::TestWithParam<int> {};
//   TEST_P(Sweep, EveryWindow) {
//     for (std::size_t i = 0; i < casi.size(); ++i)
//       if (NellaParte(i, GetParam())) ...
//   }
//   INSTANTIATE_TEST_SUITE_P(Parti, Sweep, ::testing::Range(0, kParti));
#include <cstddef>

inline constexpr int kParti = 8;

inline bool NellaParte(std::size_t indice, int parte) {
  return indice % static_cast<std::size_t>(kParti) == static_cast<std::size_t>(parte);
}
