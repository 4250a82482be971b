#pragma once
// What every test must leave as it found it: the program's windows, its
// registries of commands and hooks, the observers of the results, a press
// in course on a drawing area. Each watch is taken as a test starts and
// read again as it ends, after its fixture's tear-down (Ascoltatori.cpp):
// a test that leaves something behind fails by its own name, and what it
// left is put away, so that the next test neither fails for it nor runs on
// it. A program joins the watches that fit what it links (qor_test's
// SORVEGLIA argument; the windows come with QAPP).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Sorveglianza {
 public:
  virtual ~Sorveglianza() = default;
  // What is watched, for the failure's text ("top-level window").
  virtual const char* Cosa() const = 0;
  // Takes the state as the test starts.
  virtual void Inizio() = 0;
  // What the test left since Inizio, one entry a line, and puts it away.
  virtual std::vector<std::string> Lasciati() = 0;
};

// Adds a watch for every test of the program.
void Sorveglia(std::unique_ptr<Sorveglianza> s);

// A watch over a list of names (the entries installed now): a name that
// came since the start is left behind (one that went was another test's
// leftover, cleared); `ripristina` (may be empty) puts the state back.
std::unique_ptr<Sorveglianza> SorvegliaNomi(const char* cosa, std::function<std::vector<std::string>()> nomi,
                                            std::function<void()> ripristina = {});

// A global value of the process, read and written through two functions (a
// variable's own, or an object's getter and setter).
class Valore {
 public:
  virtual ~Valore() = default;
  virtual const char* Nome() const = 0;
  virtual void Copia() = 0;           // keeps the value as it is now
  virtual bool Cambiato() const = 0;  // differs from the copy
  virtual void Rimetti() = 0;         // the copy back
};

template <class T>
class ValoreTramite : public Valore {
 public:
  ValoreTramite(const char* nome, std::function<T()> leggi, std::function<void(const T&)> scrivi)
      : nome_(nome), leggi_(std::move(leggi)), scrivi_(std::move(scrivi)) {}
  const char* Nome() const override { return nome_; }
  void Copia() override { copia_ = leggi_(); }
  bool Cambiato() const override { return !(leggi_() == copia_); }
  void Rimetti() override { scrivi_(copia_); }

 private:
  const char* nome_;
  std::function<T()> leggi_;
  std::function<void(const T&)> scrivi_;
  T copia_{};
};

template <class T>
std::unique_ptr<Valore> ValoreDi(const char* nome, T& variabile) {
  return std::make_unique<ValoreTramite<T>>(nome, [&variabile] { return variabile; },
                                            [&variabile](const T& v) { variabile = v; });
}

// A watch over values the tests may change but must give back, for those no
// snapshot puts back: one that differs as the test ends is left behind (by
// its name), and gets back the value the test found.
std::unique_ptr<Sorveglianza> SorvegliaValori(const char* cosa, std::vector<std::unique_ptr<Valore>> valori);

// Joins a watch at the program's start, from a file-scope initializer:
//   SORVEGLIA(SorvegliaNomi("observer of the results", OsservatoriIscritti));
#define SORVEGLIA_CAT2(a, b) a##b
#define SORVEGLIA_CAT(a, b) SORVEGLIA_CAT2(a, b)
#define SORVEGLIA(espressione) \
  [[maybe_unused]] static const bool SORVEGLIA_CAT(sorvegliato_, __LINE__) = (Sorveglia(espressione), true)
