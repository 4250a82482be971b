#include "foundation/Impronta.h"

// Inline: the digest is compiled with the program, so only the headers of
// the hash library are needed to build and nothing to run.
#define XXH_INLINE_ALL
#include <xxhash.h>

#if defined(QOR_IMPRONTA_AVX2)
// foundation/simd/ImprontaAvx2.cpp: the same digest, built for AVX2.
std::uint64_t ImprontaBytesAvx2(const void* dati, std::size_t dimensione);

namespace {
// Asked once, at the first digest; the processor's features are read first,
// as a check made before every constructor has run must.
bool HaAvx2() {
  static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
  return avx2;
}
}  // namespace
#endif

std::uint64_t ImprontaBytes(std::span<const std::uint8_t> bytes) {
#if defined(QOR_IMPRONTA_AVX2)
  if (HaAvx2()) return ImprontaBytesAvx2(bytes.data(), bytes.size());
#endif
  return XXH3_64bits(bytes.data(), bytes.size());
}
