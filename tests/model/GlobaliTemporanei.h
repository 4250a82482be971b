#pragma once
// Keeps a copy of a model global for the life of the object and puts it back
// afterwards: for a change that must end inside a test. A change for the
// whole test needs nothing: the fixture library puts the whole model back
// after each test.

template <class T>
class Conserva {
 public:
  explicit Conserva(T& globale) : globale_(globale), copia_(globale) {}
  ~Conserva() { globale_ = copia_; }
  Conserva(const Conserva&) = delete;
  Conserva& operator=(const Conserva&) = delete;

 private:
  T& globale_;
  T copia_;
};
