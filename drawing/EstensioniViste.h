#pragma once
// What the graphics window fits to its area for each of its 17 views: the
// model extents of the view, the margin around them, the font size the
// view's text takes, and the filling of the view's row of the drawing-font
// table (FontDisegno) from that size.
//
// Drawing units (model metres times ScalaDisegno, one centimetre), y up,
// 0 at the wall head. R() rounds half up, T() truncates toward zero.

#include <cstdint>
#include <optional>

#include "drawing/VistaGrafica.h"
#include "foundation/Zu_types.h"

class QorDisegnaRisultati;
struct FONT_DISEGNO;

// The window's drawing objects the extents of the stress, reinforcement and
// capping-beam views read:
// what exists of them, with the window's envelope mode.
struct DisegniVista {
  const QorDisegnaRisultati* risultati = nullptr;
  // The wall reinforcement drawing's width and the stem's bars' extent, the
  // largest x and smallest y of the schedule.
  std::optional<double> larghezzaArmature;
  std::optional<cPoint2D> estensioneFerriMuro;
  // The capping-beam drawing's overall width and height.
  std::optional<cPoint2D> dimensioniCordoli;
  std::int32_t inviluppo = 0;
};

// The model extents of each view, one function per kind of view, as the
// window's view table names them. `prima` (the extents the window has)
// comes back where a view has nothing of its own to measure.
using EstensioniDiVista = Estensioni (*)(const DisegniVista& disegni, const Estensioni& prima);
// The ground profile and its loads (the profile, the anchors' surface).
Estensioni EstensioniProfilo(const DisegniVista&, const Estensioni&);
Estensioni EstensioniSezione(const DisegniVista&, const Estensioni&);
Estensioni EstensioniPianta(const DisegniVista&, const Estensioni&);
// `prima` until the result drawing exists.
Estensioni EstensioniSollecitazioni(const DisegniVista& disegni, const Estensioni& prima);
// The diagrams beside the wall (pressures, springs, displaced shape); the
// envelope starts at the wall.
Estensioni EstensioniDiagrammi(const DisegniVista& disegni, const Estensioni&);
// The wall's length on both sides (forces, element mesh).
Estensioni EstensioniParatia(const DisegniVista&, const Estensioni&);
Estensioni EstensioniSpinte(const DisegniVista&, const Estensioni&);
Estensioni EstensioniCunei(const DisegniVista&, const Estensioni&);
Estensioni EstensioniStabilita(const DisegniVista&, const Estensioni&);
Estensioni EstensioniArmature(const DisegniVista& disegni, const Estensioni&);
Estensioni EstensioniArmatureMuro(const DisegniVista& disegni, const Estensioni&);
// `prima` until the capping-beam drawing exists.
Estensioni EstensioniCordoli(const DisegniVista& disegni, const Estensioni& prima);
// `prima`: a view that keeps whatever the window has.
Estensioni EstensioniInvariate(const DisegniVista&, const Estensioni& prima);

// The margin of every view: R(0.15 x wall length x drawing scale), the same
// in x and y.
std::int32_t MargineViste();

// The point size of view `vista`'s text for extents `e`: half the smaller
// extent divided (integer) by 50 (100 in the capping-beam view), rounded, made even, kept
// within 8 to 28.
int DimensioneFontVista(int vista, const Estensioni& e);

// The font of the graphics window's font dialog, from which empty view
// fonts are filled: "Times New Roman", 10 points, ANSI.
TFont FontDialogoGrafica();
// A font's height (negative, character height) for `punti` points on the
// 96-dpi screen the font table was made for.
int AltezzaPunti(int punti);

// Fills the view's row `riga` as a view command does: with `dimensione`
// (DimensioneFontVista), the text and dimension fonts (C, then A) take
// `dialogo` at that size when empty or when `reset`; in the stability view
// the dialog font then drops to 10 points; the diagram fonts (D, then B) take it when
// empty or when `reset`. `dialogo` keeps the size it ends with, as the
// window's font dialog does. Colours are left alone.
void RiempiFontVista(FONT_DISEGNO& riga, TFont& dialogo, int vista, int dimensione, int reset);
