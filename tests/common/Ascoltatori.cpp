// Linked into every test program: what each test run checks besides the
// tests themselves.
//
// - With --gtest_shuffle the order's seed is printed before the first test
//   (the brief output would not show it), so that a failure that depends on
//   the order can be repeated with --gtest_random_seed.
// - A broken invariant (QOR_INVARIANTE) fails the running test, unless the
//   test expects it (InvariantiAttesi).

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/Zu_invariante.h"
#include "tests/common/InvariantiAttesi.h"

namespace {

int attesi = 0;  // open InvariantiAttesi scopes
int violati = 0;

class Ascoltatori : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    SetInvarianteHandler([](const char* testo) {
      ++violati;
      if (attesi == 0) ADD_FAILURE() << testo;
    });
  }
  void OnTestIterationStart(const ::testing::UnitTest& unit, int) override {
    if (::testing::GTEST_FLAG(shuffle)) std::printf("Shuffled with seed %d\n", unit.random_seed());
  }
};

[[maybe_unused]] const bool installati = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Ascoltatori);
  return true;
}();

}  // namespace

InvariantiAttesi::InvariantiAttesi() : primi_(violati) { ++attesi; }
InvariantiAttesi::~InvariantiAttesi() { --attesi; }
int InvariantiAttesi::Conteggio() const { return violati - primi_; }
