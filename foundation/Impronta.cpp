#include "foundation/Impronta.h"

// Inline: the digest is compiled with the program, so only the headers of
// the hash library are needed to build and nothing to run.
#define XXH_INLINE_ALL
#include <xxhash.h>

std::uint64_t ImprontaBytes(std::span<const std::uint8_t> bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }
