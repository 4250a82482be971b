#include "foundation/Impronta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The plain digest, built here for the processor every x86-64 has: the one
// the program runs on a processor whose wider units it uses must agree.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace test_Impronta {

// Lengths on each side of the digest's own steps: the short forms (up to 16,
// 128 and 240 bytes), then the long one by stripes of 64 bytes and blocks of 1 KiB.
TEST(Impronta, EqualsThePlainDigestAtEveryLength) {
  std::vector<std::uint8_t> bytes(std::size_t(1) << 20 | 7);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 2654435761u >> 13);
  for (const std::size_t n : std::vector<std::size_t>{0, 1, 3, 4, 8, 9, 16, 17, 128, 129, 240, 241, 255, 256, 1023,
                                                      1024, 1025, 4096, 65536 + 13, bytes.size()}) {
    const std::span<const std::uint8_t> parte(bytes.data(), n);
    EXPECT_EQ(ImprontaBytes(parte), XXH3_64bits(parte.data(), parte.size())) << n << " bytes";
  }
  EXPECT_NE(ImprontaBytes(std::span(bytes).first(1000)), ImprontaBytes(std::span(bytes).subspan(1, 1000)));
}

}  // namespace test_Impronta
