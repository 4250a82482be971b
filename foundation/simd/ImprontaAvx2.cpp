// The digest of foundation/Impronta.cpp built for AVX2, which does it in
// about a third of the time of the SSE2 form every x86-64 has. This file
// alone is compiled with -mavx2 and is called only on a processor that has
// it; it includes nothing but xxHash, whose functions are all static here,
// so no inline function built for AVX2 can stand in for another file's.
#include <cstddef>
#include <cstdint>

#define XXH_INLINE_ALL
#include <xxhash.h>

#if !defined(__AVX2__)
#error "compile this file with -mavx2"
#endif

std::uint64_t ImprontaBytesAvx2(const void* dati, std::size_t dimensione) { return XXH3_64bits(dati, dimensione); }
