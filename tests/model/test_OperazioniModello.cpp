/*
 * Checks two helpers on condition and combination arrays, one that appends a block of named
 * conditions and one that empties an array together with its separate count.
 */
#include "model/OperazioniModello.h"

#include <gtest/gtest.h>

#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"

namespace test_OperazioniModello {

TEST(AddCondizioni, FiveNamedConditionsAfterTheAllocatedOnes) {
  Condizioni.assign(1, CONDIZIONE());
  Condizioni[0].nome = "Permanenti";
  CondizioniAllocate = 1;
  AddCondizioni();
  EXPECT_EQ(CondizioniAllocate, 6);
  ASSERT_EQ(Condizioni.size(), 6u);
  EXPECT_EQ(Condizioni[0].nome, "Permanenti");
  // Names count from one while indices count from zero: index 1 is "Condizione 2" and index 5 is
  // "Condizione 6".
  for (std::size_t i = 1; i < 6; ++i)
    EXPECT_EQ(Condizioni[i].nome, "Condizione " + std::to_string(i + 1));
  EXPECT_EQ(Condizioni[5].tipo, CONDIZIONE().tipo);
}

TEST(FreeCombinazioni, EmptiesTheArrayAndItsCount) {
  std::vector<cCOMBINAZIONE> c(3);
  c[0].AddCondizione(0, 1.0);
  std::int32_t n = 3;
  FreeCombinazioni(c, n);
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(n, 0);
  // Emptying an already empty array must be harmless and leave the count at 0.
  FreeCombinazioni(c, n);
  EXPECT_EQ(n, 0);
}

}  // namespace test_OperazioniModello
