#pragma once
// A stem bar that a window holds while the other windows edit the stem's
// bars (the bar editor's bar, the graphics window's selected bar). It is
// held by what it is, not by what it holds: by its place among the bars,
// which follows when a bar before it is taken out or the bars are put in
// another order, so two bars alike stay two and a bar edited elsewhere
// stays held. Taken out itself, or the bars fewer than its place (read
// again, emptied), it is held no more.
//
// The stem bars' writes (SezioneCostruibile.h) tell every held bar
// themselves: whichever window took a bar out or sorted the schedule.

#include <cstddef>
#include <vector>

class TFerroTenuto {
 public:
  TFerroTenuto();
  ~TFerroTenuto();
  TFerroTenuto(const TFerroTenuto&) = delete;
  TFerroTenuto& operator=(const TFerroTenuto&) = delete;

  // Holds stem bar `indice` (from 0); none for an index that names no bar.
  void Tieni(int indice);
  // The held bar's index, -1 when none is held.
  int Indice() const;

  // For the stem bars' writes only. Stem bar j was taken out: every held
  // bar after it moves back one place, a held bar j is held no more.
  static void Tolto(int j);
  // The bars put in another order: `da[i]` is the place bar i had. Every
  // held bar goes with its bar.
  static void Riordinati(const std::vector<std::size_t>& da);

 private:
  int indice_ = -1;
};
