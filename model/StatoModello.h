#pragma once
// The whole project model at one moment: every global of the table in
// GlobaliModello.h. Tests take one before they change the model and put it
// back after; a dialog compares one taken before it opened with the model
// after it closed to know whether anything changed.

#include <memory>
#include <string>
#include <vector>

class StatoModello {
 public:
  // The current value of every global of the model.
  static StatoModello Cattura();

  StatoModello(const StatoModello& altro);
  StatoModello& operator=(const StatoModello& altro);
  StatoModello(StatoModello&&) noexcept;
  StatoModello& operator=(StatoModello&&) noexcept;
  ~StatoModello();

  // Puts every global back to its captured value.
  void Ripristina() const;

  // The names of the globals whose values differ from `altro`'s, in the
  // table's order. Doubles compare by value: a NaN differs even from itself.
  std::vector<std::string> Differenze(const StatoModello& altro) const;
  friend bool operator==(const StatoModello& a, const StatoModello& b) {
    return a.Differenze(b).empty();
  }

 private:
  struct Valori;
  explicit StatoModello(std::unique_ptr<Valori> v);
  std::unique_ptr<Valori> v_;
};

// Every global of the project back to its start value (the value it has
// when the program starts), leaving what the table keeps across projects and
// the steel capping-beam switch of the result view. The new project and the
// load start from here, so that neither depends on the project before.
void AzzeraProgetto();
