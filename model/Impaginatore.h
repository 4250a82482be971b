#pragma once
// The page layout of drawings: the drawings collected for printing, where
// each lies on its page, the layout options and the captions placed on the
// pages. It keeps no pictures: a laid-out drawing keeps the description of
// its picture (VistaFigura) and is drawn again from it, with the current
// model and results, whenever a page is shown or printed, whatever its
// window shows by then. Not stored with the project.
//
// Page units: a page is W x H units, x from 0 at the left edge of the
// printable area to W at its right edge, y from 0 at its top edge down to -H.
// One unit is one drawing unit (a centimetre of model), so one centimetre of
// paper holds `scala` units. A drawing placed with origin (ox, oy) shows its
// point (X, Y) at page point (ox + X, oy + Y); its frame on the page runs
// from (ox + Left, oy + Top) to (ox + Right, oy + Bottom).

#include <cstdint>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_region.h"
#include "foundation/Zu_types.h"
#include "model/Didascalia.h"
#include "model/VistaFigura.h"

// One drawing on the page layout: the picture's description (`vista` the
// view of the results window or the edit mode of the input window, `passo`
// its step, -1 none, and the display choices the window showed it with) and
// its place.
struct DisegnoImpaginato : VistaFigura {
  TZURect cornice;          // extents in the drawing's own units, Top > Bottom
  cPoint2D origine;         // page position of the drawing's origin
  std::int32_t pagina = -1;  // page index from 0, -1 while not placed
  // 1 for drawings added by the windows' commands: only these are found
  // again when the same view and step is added.
  std::int32_t aggiornabile = 1;

  double Larghezza() const { return cornice.Right - cornice.Left; }
  double Altezza() const { return cornice.Top - cornice.Bottom; }
  // The frame where the drawing lies on its page.
  TZURect Riquadro() const;

  friend bool operator==(const DisegnoImpaginato&, const DisegnoImpaginato&) = default;
};

// Where the first drawing of an empty layout starts: this far below the
// page's top edge, in page units.
inline constexpr double kMargineSuperiore = 10;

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
  // Removes every drawing; the page count and the page captions stay.
  void ClearDisegni();
  void AddDisegno(const DisegnoImpaginato& disegno);
  // Removes drawing i, the later ones moving down by one; the page count
  // stays. An index outside the drawings removes nothing.
  void RemoveDisegno(int i);
  // nPagine := the highest page of any drawing + 1 (0 when none is placed).
  void AggiornaPagine();

  // The first drawing of that view and step added by a window's command;
  // -1 when there is none.
  int FindVista(int view, int step) const;
  // The first drawing on `page`, in the order they were added, whose frame
  // holds the page point (x, y), edges included; -1 when none does.
  int HitTest(int x, int y, int page) const;

  // Centres every drawing of the page across the page width W.
  void CentraH(int W, int page);
  // Spreads the drawings of the page down a page of height H: the block
  // they form centred, the gaps between them equal, highest first; their
  // abscissae kept. A page without drawings is left as it is.
  void CentraV(int H, int page);
  // Places every drawing not yet placed, in the order they were added,
  // below the last drawing of the last page, starting a new page when the
  // next one's bottom edge would fall below -H; a drawing taller than a page
  // starts a page of its own and runs over its bottom. nPagine becomes the
  // last page + 1, so a layout without drawings has one page.
  void Impagina(int W, int H);

  friend bool operator==(const IMPAGINATORE&, const IMPAGINATORE&) = default;

 private:
  // Where the next drawing's top edge goes on page `pagina`: the spacing
  // below its lowest frame, and never above the first drawing's start.
  double Fondo(int pagina) const;
};

// The layout of the results graphics window, for the whole run.
extern IMPAGINATORE Impaginatore;
