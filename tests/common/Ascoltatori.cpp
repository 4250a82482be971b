// Linked into every test program: what each test run checks besides the
// tests themselves.
//
// - With --gtest_shuffle the order's seed is printed before the first test
//   (the brief output would not show it), so that a failure that depends on
//   the order can be repeated with --gtest_random_seed.
// - A broken invariant (QOR_INVARIANTE) fails the running test, unless the
//   test expects it (InvariantiAttesi).
// - What a test leaves behind (Sorveglianza.h) fails that test, and is put
//   away before the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Zu_invariante.h"
#include "tests/common/InvariantiAttesi.h"
#include "tests/common/Sorveglianza.h"

namespace {

int attesi = 0;  // open InvariantiAttesi scopes
int violati = 0;

std::vector<std::unique_ptr<Sorveglianza>>& Sorveglianze() {
  static std::vector<std::unique_ptr<Sorveglianza>> elenco;
  return elenco;
}

class Nomi : public Sorveglianza {
 public:
  Nomi(const char* cosa, std::function<std::vector<std::string>()> nomi, std::function<void()> ripristina)
      : cosa_(cosa), nomi_(std::move(nomi)), ripristina_(std::move(ripristina)) {}
  const char* Cosa() const override { return cosa_; }
  void Inizio() override { prima_ = Ordinati(); }
  std::vector<std::string> Lasciati() override {
    const std::vector<std::string> dopo = Ordinati();
    std::vector<std::string> lasciati;
    for (const std::string& n : dopo)
      if (!std::binary_search(prima_.begin(), prima_.end(), n)) lasciati.push_back(n);
    if (!lasciati.empty() && ripristina_) ripristina_();
    return lasciati;
  }

 private:
  std::vector<std::string> Ordinati() const {
    std::vector<std::string> n = nomi_();
    std::sort(n.begin(), n.end());
    return n;
  }
  const char* cosa_;
  std::function<std::vector<std::string>()> nomi_;
  std::function<void()> ripristina_;
  std::vector<std::string> prima_;
};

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
  void OnTestStart(const ::testing::TestInfo&) override {
    for (auto& s : Sorveglianze()) s->Inizio();
  }
  // Runs after the fixture's tear-down and before the result is printed,
  // so a failure here is the test's own.
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (auto& s : Sorveglianze()) {
      const std::vector<std::string> lasciati = s->Lasciati();
      if (lasciati.empty()) continue;
      std::string testo;
      for (const std::string& l : lasciati) testo += "\n  " + l;
      ADD_FAILURE() << "the test left behind (" << s->Cosa() << "):" << testo;
    }
  }
};

[[maybe_unused]] const bool installati = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Ascoltatori);
  return true;
}();

}  // namespace

void Sorveglia(std::unique_ptr<Sorveglianza> s) { Sorveglianze().push_back(std::move(s)); }

std::unique_ptr<Sorveglianza> SorvegliaNomi(const char* cosa, std::function<std::vector<std::string>()> nomi,
                                            std::function<void()> ripristina) {
  return std::make_unique<Nomi>(cosa, std::move(nomi), std::move(ripristina));
}

InvariantiAttesi::InvariantiAttesi() : primi_(violati) { ++attesi; }
InvariantiAttesi::~InvariantiAttesi() { --attesi; }
int InvariantiAttesi::Conteggio() const { return violati - primi_; }
