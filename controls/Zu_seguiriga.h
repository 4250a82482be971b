#pragma once
// The chosen row of a grid that lists model items, kept on its item when
// another window adds or deletes items before it: the window reloads the
// grid, and the current row moves to where its item now stands, so the
// next act of the window falls on the item the user chose and still sees
// chosen. An item no longer there leaves the row where it was.
//
// The window tells the reload it makes for its own acts (Ricorda, after
// it) from the one it makes for a change made elsewhere (Segui, around it):
// its own insertions and deletions keep the row as they always did.

#include <cstdint>
#include <functional>
#include <vector>

class ZUGrid;

class TSeguiRiga {
 public:
  // What tells the item of data row `row` (from 1) from the others; none,
  // or nothing given for the row: the row's cells as the grid shows them. A
  // list whose cells show the row's place (a number column) gives the
  // item's stored form.
  using Identita = std::function<std::vector<std::uint8_t>(int row)>;

  explicit TSeguiRiga(ZUGrid* grid, Identita identita = {});

  // The rows as the grid shows them now.
  void Ricorda();
  // Runs `ricarica` (the reload for a change made elsewhere), then moves
  // the current row to its item when that is still listed (the k-th of
  // equal items stays the k-th); then Ricorda.
  void Segui(const std::function<void()>& ricarica);

 private:
  std::vector<std::uint8_t> Voce(int row) const;

  ZUGrid* grid_;
  Identita identita_;
  std::vector<std::vector<std::uint8_t>> mostrate_;
};
