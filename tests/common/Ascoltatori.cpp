// Linked into every test program: what each test run checks besides the
// tests themselves.
//
// - With --gtest_shuffle the order's seed is printed before the first test
//   (the brief output would not show it), so that a failure that depends on
//   the order can be repeated with --gtest_random_seed.
// - A broken invariant (QOR_INVARIANTE) fails the running test, unless the
//   test expects it (InvariantiAttesi).
// - What a test leaves behind (Sorveglianza.h) fails that test, and is put
//   away before the next; here, for every program, the environment and the
//   current folder.
// - The program works in a scratch folder of its own, removed when it ends:
//   the temporary folder and the configuration folder (the program's
//   settings and recent list, the state Qt's dialogs keep) point into it, so
//   that two test programs run side by side, by CTest or by hand, or the
//   user's own copy of the program, never read or write each other's files.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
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

class Valori : public Sorveglianza {
 public:
  Valori(const char* cosa, std::vector<std::unique_ptr<Valore>> valori) : cosa_(cosa), valori_(std::move(valori)) {}
  const char* Cosa() const override { return cosa_; }
  void Inizio() override {
    for (auto& v : valori_) v->Copia();
  }
  std::vector<std::string> Lasciati() override {
    std::vector<std::string> lasciati;
    for (auto& v : valori_)
      if (v->Cambiato()) {
        lasciati.emplace_back(v->Nome());
        v->Rimetti();
      }
    return lasciati;
  }

 private:
  const char* cosa_;
  std::vector<std::unique_ptr<Valore>> valori_;
};

// The environment and the current folder: the settings' folder, the
// temporary folder and every relative path are read from them.
class Processo : public Sorveglianza {
 public:
  const char* Cosa() const override { return "environment variable or current folder"; }
  void Inizio() override {
    ambiente_ = Ambiente();
    cartella_ = Cartella();
  }
  std::vector<std::string> Lasciati() override {
    std::vector<std::string> lasciati;
    const std::map<std::string, std::string> ora = Ambiente();
    for (const auto& [nome, valore] : ora) {
      const auto prima = ambiente_.find(nome);
      if (prima != ambiente_.end() && prima->second == valore) continue;
      lasciati.push_back(nome + "=" + valore + (prima == ambiente_.end() ? " (not set before)" : " (was " + prima->second + ")"));
      if (prima == ambiente_.end()) ::unsetenv(nome.c_str());
    }
    for (const auto& [nome, valore] : ambiente_)
      if (ora.find(nome) == ora.end()) lasciati.push_back(nome + " unset (was " + valore + ")");
    for (const auto& [nome, valore] : ambiente_) ::setenv(nome.c_str(), valore.c_str(), 1);
    if (Cartella() != cartella_) {
      lasciati.push_back("current folder " + Cartella().string() + " (was " + cartella_.string() + ")");
      std::error_code ec;
      std::filesystem::current_path(cartella_, ec);
    }
    return lasciati;
  }

 private:
  static std::map<std::string, std::string> Ambiente() {
    std::map<std::string, std::string> ambiente;
    for (char** e = environ; *e; ++e) {
      const std::string voce = *e;
      const std::size_t uguale = voce.find('=');
      if (uguale != std::string::npos) ambiente[voce.substr(0, uguale)] = voce.substr(uguale + 1);
    }
    return ambiente;
  }
  static std::filesystem::path Cartella() {
    std::error_code ec;
    return std::filesystem::current_path(ec);
  }
  std::map<std::string, std::string> ambiente_;
  std::filesystem::path cartella_;
};

// Made before main, before any thread and any QApplication reads the
// environment; removed at exit, after the last test.
class Riparo {
 public:
  Riparo() {
    // A death test's child, which runs the program again, works in its
    // parent's folder.
    if (std::getenv(kEreditato)) return;
    const char* base = std::getenv("TMPDIR");
    std::string modello = std::string(base && base[0] == '/' ? base : "/tmp") + "/qor_test_XXXXXX";
    if (!::mkdtemp(modello.data())) return;
    cartella_ = modello;
    const std::filesystem::path config = cartella_ / "config";
    std::error_code ec;
    std::filesystem::create_directory(config, ec);
    ::setenv("TMPDIR", cartella_.c_str(), 1);
    ::setenv("TEST_TMPDIR", cartella_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv(kEreditato, cartella_.c_str(), 1);
  }
  ~Riparo() {
    std::error_code ec;
    if (!cartella_.empty()) std::filesystem::remove_all(cartella_, ec);
  }
  Riparo(const Riparo&) = delete;
  Riparo& operator=(const Riparo&) = delete;
  const std::filesystem::path& Cartella() const { return cartella_; }

 private:
  static constexpr const char* kEreditato = "QOR_TEST_SCRATCH";
  std::filesystem::path cartella_;
};

const Riparo riparo;

// What a test made in the temporary folder and left there: a later test, or
// the same test repeated, would find it. The configuration folder and Qt's
// runtime folder are the program's, not a test's; what a suite keeps for
// all its tests was there before the first.
class FileTemporanei : public Sorveglianza {
 public:
  const char* Cosa() const override { return "file in the temporary folder"; }
  void Inizio() override { prima_ = Nomi(); }
  std::vector<std::string> Lasciati() override {
    std::vector<std::string> lasciati;
    for (const std::string& nome : Nomi())
      if (std::find(prima_.begin(), prima_.end(), nome) == prima_.end()) {
        lasciati.push_back(nome);
        std::error_code ec;
        std::filesystem::remove_all(riparo.Cartella() / nome, ec);
      }
    return lasciati;
  }

 private:
  static std::vector<std::string> Nomi() {
    std::vector<std::string> nomi;
    std::error_code ec;
    if (riparo.Cartella().empty()) return nomi;
    for (const auto& voce : std::filesystem::directory_iterator(riparo.Cartella(), ec)) {
      const std::string nome = voce.path().filename().string();
      if (nome != "config" && nome.rfind("runtime-", 0) != 0) nomi.push_back(nome);
    }
    return nomi;
  }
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

SORVEGLIA(std::make_unique<Processo>());
SORVEGLIA(std::make_unique<FileTemporanei>());

}  // namespace

void Sorveglia(std::unique_ptr<Sorveglianza> s) { Sorveglianze().push_back(std::move(s)); }

std::unique_ptr<Sorveglianza> SorvegliaNomi(const char* cosa, std::function<std::vector<std::string>()> nomi,
                                            std::function<void()> ripristina) {
  return std::make_unique<Nomi>(cosa, std::move(nomi), std::move(ripristina));
}

std::unique_ptr<Sorveglianza> SorvegliaValori(const char* cosa, std::vector<std::unique_ptr<Valore>> valori) {
  return std::make_unique<Valori>(cosa, std::move(valori));
}

InvariantiAttesi::InvariantiAttesi() : primi_(violati) { ++attesi; }
InvariantiAttesi::~InvariantiAttesi() { --attesi; }
int InvariantiAttesi::Conteggio() const { return violati - primi_; }
