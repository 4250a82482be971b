#include "platform/Zu_invariante.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/common/InvariantiAttesi.h"

namespace test_Zu_invariante {

TEST(Invariante, ABrokenOneFailsATestThatDoesNotExpectIt) {
  EXPECT_NONFATAL_FAILURE(QOR_INVARIANTE(1 + 1 == 3), "broken invariant: 1 + 1 == 3");
}

TEST(Invariante, TheCallerRecoversOnItsResult) {
  InvariantiAttesi attesi;
  EXPECT_TRUE(QOR_INVARIANTE(2 > 1));
  EXPECT_FALSE(QOR_INVARIANTE(2 < 1));
  EXPECT_EQ(attesi.Conteggio(), 1);
}

}  // namespace test_Zu_invariante
