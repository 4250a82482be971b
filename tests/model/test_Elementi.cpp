/*
 * Checks how many elements fit along a wall for a given spacing, alignment and element width.
 */
#include "model/Elementi.h"

#include <gtest/gtest.h>

namespace test_Elementi {

TEST(CalcolaNumeroElementi, CountsAlongTheWall) {
  // Clearance and element width come off the length first: 10 - 0.2 - 0.10 leaves 9.7 m. Centred,
  // one element plus four on each side make 9; staggered, five pairs make 10. A spacing of zero or
  // less gives 0.
  const struct {
    const char* nome;
    double lunghezza, franco, interasse;
    std::int32_t allineamento, larghezzaCm, atteso;
  } casi[] = {
      {"centredOdd", 10, 0.2, 1.0, 0, 10, 9},
      {"staggeredEven", 10, 0.2, 1.0, 1, 10, 10},
      {"centredTooShort", 0.5, 0, 1.0, 0, 50, 0},
      // The free length holds exactly one spacing: the pair at its ends.
      {"staggeredExactSpacing", 2.0, 0.2, 1.0, 1, 80, 2},
      {"staggeredTooShort", 1.0, 0.2, 1.0, 1, 10, 0},
      {"zeroSpacing", 10, 0, 0.0, 0, 40, 0},
      {"negativeSpacing", 10, 0, -1.0, 1, 40, 0},
  };
  for (const auto& c : casi)
    EXPECT_EQ(CalcolaNumeroElementi(c.lunghezza, c.franco, c.interasse, c.allineamento,
                                    c.larghezzaCm),
              c.atteso)
        << c.nome;
}

TEST(CalcolaNumeroElementi, HugeCountsDoNotOverflow) {
  // The quotient, about 1e39, cannot fit in 32 bits, so the count must be limited before
  // conversion. Only its sign is checked.
  const std::int32_t n = CalcolaNumeroElementi(1e30, 0, 1e-9, 0, 40);
  EXPECT_GT(n, 0);
}

}  // namespace test_Elementi
