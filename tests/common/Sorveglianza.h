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

// Joins a watch at the program's start, from a file-scope initializer:
//   SORVEGLIA(SorvegliaNomi("observer of the results", OsservatoriIscritti));
#define SORVEGLIA_CAT2(a, b) a##b
#define SORVEGLIA_CAT(a, b) SORVEGLIA_CAT2(a, b)
#define SORVEGLIA(espressione) \
  [[maybe_unused]] static const bool SORVEGLIA_CAT(sorvegliato_, __LINE__) = (Sorveglia(espressione), true)
