// The font sizes and the font-table rows of the graphics window's views
// (their extents are tested through the window's view table, in
// tests/app/test_VisteGrafica.cpp).

#include <gtest/gtest.h>

#include "drawing/EstensioniViste.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati2.h"

namespace test_estensioni_viste {

// Checks how a view's font size follows from its extents, then how that size reaches the four
// fonts of a table row and the dialog's font. The second test passes 22 points directly, the size
// the first one expects for VISTA_PROFILO, so the two don't depend on each other.
TEST(DimensioneFontVista, HalfTheSmallerExtentOverFiftyEvenWithinEightToTwentyEight) {
  struct Caso {
    int vista;
    Estensioni e;
    int attesa;
  };
  // Extents run xmin, xmax, ymin, ymax, and the smaller side counts: 2650 + 1600 = 4250 against
  // 200 + 1950 = 2150. A side of 10000 gives 200, half is 100, held to 28; a zero or negative side
  // ends at 8.
  const Caso casi[] = {
      {VISTA_PROFILO, {-1600, 2650, -1950, 200}, 22},     // 2150 / 50 = 43, 21.5 -> 22
      {VISTA_CORDOLI, {-1600, 2650, -1950, 200}, 12},     // 2150 / 100 = 21, 10.5 -> 11 -> 12
      {VISTA_SOLLECITAZIONI, {0, 1250, 0, 5000}, 14},     // 25 x 0.5 = 12.5 -> 13 -> 14
      {VISTA_SOLLECITAZIONI, {0, 700, 0, 700}, 8},        // 7 -> 8, the floor as well
      {VISTA_SOLLECITAZIONI, {0, 10000, 0, 10000}, 28},
      {VISTA_SOLLECITAZIONI, {0, 0, 0, 0}, 8},
      {VISTA_SOLLECITAZIONI, {0, -50, 0, 10}, 8},
  };
  for (const Caso& c : casi) EXPECT_EQ(DimensioneFontVista(c.vista, c.e), c.attesa) << c.e.xmax;
}

// A height of 0 marks a font as empty. With reset 0 the fonts already set keep their -40, and with
// reset 1 they are overwritten.
TEST(RiempiFontVista, FillsEmptyFontsFromTheDialogFontAtTheViewsSize) {
  struct Caso {
    int vista;
    bool testiPieni;  // A and C already set (height -40)
    int reset;
    int a, b, c, d;   // heights afterwards
    int dialogo;
  };
  // 22 points are 29 pixels, 10 points 13.
  const Caso casi[] = {
      {VISTA_PROFILO, false, 0, -29, -29, -29, -29, -29},
      {VISTA_STABILITA, false, 0, -29, -13, -29, -13, -13},
      {VISTA_PROFILO, true, 0, -40, -13, -40, -13, -13},
      {VISTA_PROFILO, true, 1, -29, -29, -29, -29, -29},
  };
  for (const Caso& c : casi) {
    FONT_DISEGNO riga{};
    riga.colore = {clRed, clBlue, clGreen, clNavy};
    if (c.testiPieni) riga.font[0].lfHeight = riga.font[2].lfHeight = -40;
    // Taken anew for each row because the call may change it: the first row leaves it at -29,
    // which would spoil the -13 expected next.
    TFont dialogo = FontDialogoGrafica();
    RiempiFontVista(riga, dialogo, c.vista, 22, c.reset);
    EXPECT_EQ(riga.font[0].lfHeight, c.a) << c.vista << c.testiPieni << c.reset;
    EXPECT_EQ(riga.font[1].lfHeight, c.b);
    EXPECT_EQ(riga.font[2].lfHeight, c.c);
    EXPECT_EQ(riga.font[3].lfHeight, c.d);
    EXPECT_EQ(dialogo.height, c.dialogo);
    EXPECT_EQ(riga.colore[0], clRed) << "colours stay";
  }
  // A new call still gives the default height, although rows above resized their own copies.
  TFont dialogo = FontDialogoGrafica();
  EXPECT_EQ(dialogo.name, "Times New Roman");
  EXPECT_EQ(dialogo.height, -13);
}

}  // namespace test_estensioni_viste
