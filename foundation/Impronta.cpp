#include "foundation/Impronta.h"

// Inline: the digest is compiled with the program, so only the headers of
// the hash library are needed to build and nothing to run.
#define XXH_INLINE_ALL
#include <xxhash.h>

#if defined(QOR_IMPRONTA_AVX2)
// foundation/simd/ImprontaAvx2.cpp: the same digest, built for AVX2.
std::uint64_t ImprontaBytesAvx2(const void* dati, std::size_t dimensione);

namespace {
const bool kAvx2 = __builtin_cpu_supports("avx2");
}  // namespace
#endif

std::uint64_t ImprontaBytes(std::span<const std::uint8_t> bytes) {
#if defined(QOR_IMPRONTA_AVX2)
  if (kAvx2) return ImprontaBytesAvx2(bytes.data(), bytes.size());
#endif
  return XXH3_64bits(bytes.data(), bytes.size());
}
