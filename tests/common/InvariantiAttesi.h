#pragma once
// For the life of the object, broken invariants are counted instead of
// failing the test: for tests of the recovery from a caller's fault.

class InvariantiAttesi {
 public:
  InvariantiAttesi();
  ~InvariantiAttesi();
  InvariantiAttesi(const InvariantiAttesi&) = delete;
  InvariantiAttesi& operator=(const InvariantiAttesi&) = delete;

  // Broken invariants reported since the object was made.
  int Conteggio() const;

 private:
  int primi_;
};
