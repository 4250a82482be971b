#pragma once
// A long sweep is cut into kParti parameterised parts, so that the CTest
// entries that each run one GoogleTest shard divide the sweep too: part k
// runs the enumerated cases whose index mod kParti is k. The cases are
// still enumerated whole in every part, so a case the program adds joins a
// part by itself, and every case runs in exactly one part.
//
// Count the finest case the sweep plays (one act, one field, one value),
// not the window that holds them: windows differ a hundredfold in what they
// hold, and a few large ones falling in one part made that part, and the
// shard it ran in, several times longer than the others. Turni counts for
// a sweep whose cases are nested loops.
//
//   class Sweep : public ::testing::TestWithParam<int> {};
//   TEST_P(Sweep, EveryWindow) {
//     Turni turni(GetParam());
//     for (const auto& window : windows)
//       for (const auto& field : window.fields)
//         if (turni.Mio()) ...
//   }
//   INSTANTIATE_TEST_SUITE_P(Parti, Sweep, ::testing::Range(0, kParti));
//
// kParti is a multiple of every program's shard count (tests/*/CMakeLists.txt,
// PARTI), so each part of every sweep falls in a shard of its own or the
// shards take the same number of parts.
#include <cstddef>

inline constexpr int kParti = 16;

inline bool NellaParte(std::size_t indice, int parte) {
  return indice % static_cast<std::size_t>(kParti) == static_cast<std::size_t>(parte);
}

// The running index of a sweep's cases over its nested loops: Mio() tells
// whether the next case is this part's.
class Turni {
 public:
  explicit Turni(int parte) : parte_(parte) {}
  bool Mio() { return NellaParte(indice_++, parte_); }

 private:
  int parte_;
  std::size_t indice_ = 0;
};
