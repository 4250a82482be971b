#pragma once
// What the structural-check chapter shares with its tables: the ordered
// list of distinct section levels of the envelope views.

#include <vector>

// Ascending distinct levels (m). A level within kTolleranza (inclusive)
// of one already present is not added, so the first one inserted stands for
// both. The list grows as needed: steps of different phases can bring any
// number of ordinates.
class RelazioneQOR;

class ListaQuote {
 public:
  static constexpr double kTolleranza = 0.001;

  void Inserisci(double y);

  int Conta() const { return static_cast<int>(quote_.size()); }
  const double* Dati() const { return quote_.data(); }
  const std::vector<double>& Quote() const { return quote_; }

 private:
  std::vector<double> quote_;
};

// The levels of the sections of every stored step (selected or not): the
// wall's (`muro` 0, to its toe) or the stem's (`muro` 1, from its
// first section below the top to its base).
ListaQuote QuoteInviluppo(int muro);

// Whether the crack tables hold rows of part `muro` (1 the stem, 0 the
// wall) at stored step `passo`: a service step the checks take, under limit
// states, with a crack-width limit for that part, of a part that has a crack
// check (the stem; the wall unless micropiles). The section's heading, its
// legend and each part's table go by it, so that none stands over no row.
bool FessurePartePasso(int passo, int muro);
// Whether step `passo` holds crack rows of either part.
bool FessurePasso(int passo);

// The summary report's structural block: the envelope-critical table of
// each check kind the chapter would write, after its bold title.
void ScriviSintesiVerifiche(RelazioneQOR& r);
