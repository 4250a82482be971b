// Linked into every test program: with --gtest_shuffle the order's seed is
// printed before the first test (the brief output would not show it), so a
// failure that depends on the order can be repeated with
// --gtest_random_seed.

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class OrdineCasuale : public ::testing::EmptyTestEventListener {
  void OnTestIterationStart(const ::testing::UnitTest& unit, int) override {
    if (::testing::GTEST_FLAG(shuffle)) std::printf("Shuffled with seed %d\n", unit.random_seed());
  }
};

[[maybe_unused]] const bool installato = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new OrdineCasuale);
  return true;
}();

}  // namespace
