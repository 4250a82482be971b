#pragma once
// The page layout of drawings: the drawings collected for printing, where
// each lies on its page, the layout options and the captions placed on the
// pages. It keeps no pictures: a laid-out drawing is drawn again from its
// view and step whenever a page is shown or printed. Not stored with the
// project.

#include <cstdint>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_region.h"
#include "foundation/Zu_types.h"
#include "model/Didascalia.h"

// One drawing on the page layout. Page units: one unit is one centimetre of
// model at 100 drawing units per metre; y grows upward, 0 at the page's top.
struct DisegnoImpaginato {
  std::int32_t vista = 0;   // view of the results window, or edit mode of the input window
  std::int32_t passo = -1;  // step of the view, -1 none
  TZURect cornice;          // extents in the drawing's own units, Top > Bottom
  cPoint2D origine;         // page position of the drawing's origin
  std::int32_t pagina = -1;  // page index from 0, -1 while not placed
  // 1 for drawings added by the windows' commands: only these are found
  // again when the same view and step is added.
  std::int32_t aggiornabile = 1;

  friend bool operator==(const DisegnoImpaginato&, const DisegnoImpaginato&) = default;
};

class IMPAGINATORE {
 public:
  double scala = 100;  // 1 cm of paper shows `scala` cm of model
  // Adding a view and step already laid out: 0 and 1 add it again, 2 refuses.
  std::int32_t modoInserimento = 0;
  std::int32_t centraH = 1;  // centre newly placed drawings horizontally
  std::int32_t centraV = 1;  // spread each page's drawings vertically in the preview
  double distanza = 1.0;     // cm of paper between drawings
  double passoSnap = 0.5;    // cm of paper, snap step when moving drawings
  std::int32_t snap = 1;
  std::int32_t riposiziona = 0;  // lay the drawings out again when the options change
  std::int32_t nPagine = 0;
  std::vector<DisegnoImpaginato> disegni;  // in the order they were added
  Lista<DIDASCALIA> didascalie;            // page captions; `vista` is the page index

  std::int32_t nDisegni() const { return std::int32_t(disegni.size()); }

  // Removes every drawing and every page caption; no pages remain. The
  // options are kept.
  void Clear();

  friend bool operator==(const IMPAGINATORE&, const IMPAGINATORE&) = default;
};

// The layout of the results graphics window, for the whole run.
extern IMPAGINATORE Impaginatore;
