// The extents, margin and fonts of the graphics window's views on the
// shared project, against numbers worked by hand: a 12 m wall (e = 1200
// units), ground from -15 m (downhill) to 25 m (uphill, 1.5 m high at its
// end), layers 3 + 6 + 10 m, dimension lines 100, 100, 50, 50, scale 100.

#include <gtest/gtest.h>

#include "drawing/EstensioniViste.h"
#include "drawing/QorDisegnaRisultati.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/OpzioniSLE.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_estensioni_viste {

const Estensioni kPrima{1, 2, 3, 4};

Estensioni Di(int vista, const DisegniVista& d = {}) { return CalcolaEstensioni(vista, d, kPrima); }

TEST(CalcolaEstensioni, ModelViewsWithoutResults) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  EstremoCuneoPassivo = {-20, 0};
  EstremoCuneoAttivo = {30, 0};
  struct Caso {
    int vista;
    Estensioni attese;
  };
  const Caso casi[] = {
      // x: T(-1500 - Qv), 2500 + 150; y: min(-1200, -1900) - 50, 1.5 m of ground + 50
      {0, {-1600, 2650, -1950, 200}},
      {16, {-1600, 2650, -1950, 200}},
      {1, {-150, 150, -1200, 100}},
      // wp = max(80 cm pile, 100 cm beam); y: -1200 - 240 - 100 - Qh - 3 Qhs
      {2, {-100, 2000, -1790, 100}},
      {4, {-600, 600, -1280, 80}},
      {8, {-600, 600, -1280, 80}},
      {15, {-600, 600, -1280, 80}},
      {5, {-600, 600, -1200, 100}},
      {14, {-600, 600, -1200, 100}},
      {6, {-1550, 2600, -1300, 200}},
      {7, {-2050, 3050, -1300, 200}},
      // a = 0 (the downhill profile ends at the wall), b = 25; the last
      // surface at -19 m; 12 m x 0.1 x 10 grid points
      {9, {-1550, 2550, -2050, 1200}},
      {10, {-150, 900, -1200, 0}},
      // the default stem: plinth 1 m wide, 2.5 + 0.5 m high
      {11, {-250, 350, -300, 50}},
      {12, kPrima},
      {13, kPrima},
      {3, kPrima},
  };
  for (const Caso& c : casi) EXPECT_EQ(Di(c.vista), c.attese) << "view " << c.vista;
  EXPECT_EQ(MargineViste(), 180);
}

TEST(CalcolaEstensioni, WithoutDimensionLinesThePlanIsShorter) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  OpzioniDisegno.attivaQuotature = 0;
  EXPECT_EQ(Di(2), (Estensioni{0, 2000, -1640, 100}));
}

TEST(CalcolaEstensioni, ADesignWithoutResultsSizesOnTheHeightAboveGround) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  // e = R(100 x (7 + 2))
  EXPECT_EQ(Di(1).ymin, -900);
  EXPECT_EQ(Di(5), (Estensioni{-450, 450, -900, 100}));
  EXPECT_EQ(Di(0).ymin, -1950) << "the layers reach deeper";
}

TEST(CalcolaEstensioni, SectionHeightByWallType) {
  struct Caso {
    TipoProva tipo;
    std::int32_t ymax;
  };
  const Caso casi[] = {{TipoProva::Pali, 100},    {TipoProva::Setto, 100},    {TipoProva::Acciaio, 0},
                       {TipoProva::Generica, 0},  {TipoProva::SezioneT, 150}, {TipoProva::PaliConMuro, 150}};
  for (const Caso& c : casi) {
    ParatiaProva progetto(OpzioniProva{.tipo = c.tipo, .risultati = false});
    EXPECT_EQ(Di(1).ymax, c.ymax) << int(c.tipo);
  }
}

TEST(CalcolaEstensioni, ViewsThatReadTheWindowsDrawings) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  QorDisegnaRisultati risultati(0);
  // Nothing drawn yet: 1.3 L s.
  EXPECT_EQ(Di(3, {.risultati = &risultati}), (Estensioni{0, 1560, -1200, 100}));
  risultati.Rettangoli[DIAGRAMMA_SFORZO_NORMALE] = TZURect(1200, 100, 1834.7, -1200);
  EXPECT_EQ(Di(3, {.risultati = &risultati}).xmax, 1834);
  risultati.Sollecitazione = DIAGRAMMA_TAGLIO;
  risultati.Rettangoli[DIAGRAMMA_TAGLIO] = TZURect(600, 100, 1300.9, -1200);
  EXPECT_EQ(Di(3, {.risultati = &risultati}).xmax, 700) << "one diagram: its own width";

  EXPECT_EQ(Di(4, {.inviluppo = 1}).xmin, 0);
  EXPECT_EQ(Di(10, {.larghezzaArmature = 1234.5}).xmax, 1334);
  EXPECT_EQ(Di(11, {.estensioneFerriMuro = cPoint2D(800, -120)}), (Estensioni{-250, 850, -470, 50}));
  EXPECT_EQ(Di(12, {.dimensioniCordoli = cPoint2D(420, 80)}), (Estensioni{-100, 420, -100, 80}));
  EXPECT_EQ(Di(12, {.dimensioniCordoli = cPoint2D(200, 60)}), (Estensioni{-50, 200, -50, 60}));
}

TEST(CalcolaEstensioni, ReinforcementViewsFollowTheirPlacesAndTheStem) {
  ParatiaProva progetto(OpzioniProva{.tipo = TipoProva::PaliConMuro, .risultati = false});
  ASSERT_EQ(Muro.larghezzaFondazione, 1.6);
  EXPECT_EQ(Di(10).xmin, -50 - 100 - 160) << "the plinth's width on the left";
  VistaArmature.QuotaSezioneMuro = 300;
  EXPECT_EQ(Di(10).xmin, 300 - 100 - 160);
  OpzioniFerriMuro.posizione.x = -420;
  EXPECT_EQ(Di(11).xmin, -470);
  OpzioniFerriMuro = OPZIONI_FERRI_MURO();
}

TEST(DimensioneFontVista, HalfTheSmallerExtentOverFiftyEvenWithinEightToTwentyEight) {
  struct Caso {
    int vista;
    Estensioni e;
    int attesa;
  };
  const Caso casi[] = {
      {0, {-1600, 2650, -1950, 200}, 22},  // 2150 / 50 = 43, 21.5 -> 22
      {12, {-1600, 2650, -1950, 200}, 12},  // 2150 / 100 = 21, 10.5 -> 11 -> 12
      {3, {0, 1250, 0, 5000}, 14},          // 25 x 0.5 = 12.5 -> 13 -> 14
      {3, {0, 700, 0, 700}, 8},             // 7 -> 8, the floor as well
      {3, {0, 10000, 0, 10000}, 28},
      {3, {0, 0, 0, 0}, 8},
      {3, {0, -50, 0, 10}, 8},
  };
  for (const Caso& c : casi) EXPECT_EQ(DimensioneFontVista(c.vista, c.e), c.attesa) << c.e.xmax;
}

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
      {0, false, 0, -29, -29, -29, -29, -29},
      {9, false, 0, -29, -13, -29, -13, -13},
      {0, true, 0, -40, -13, -40, -13, -13},
      {0, true, 1, -29, -29, -29, -29, -29},
  };
  for (const Caso& c : casi) {
    FONT_DISEGNO riga{};
    riga.colore = {clRed, clBlue, clGreen, clNavy};
    if (c.testiPieni) riga.font[0].lfHeight = riga.font[2].lfHeight = -40;
    TFont dialogo = FontDialogoGrafica();
    RiempiFontVista(riga, dialogo, c.vista, 22, c.reset);
    EXPECT_EQ(riga.font[0].lfHeight, c.a) << c.vista << c.testiPieni << c.reset;
    EXPECT_EQ(riga.font[1].lfHeight, c.b);
    EXPECT_EQ(riga.font[2].lfHeight, c.c);
    EXPECT_EQ(riga.font[3].lfHeight, c.d);
    EXPECT_EQ(dialogo.height, c.dialogo);
    EXPECT_EQ(riga.colore[0], clRed) << "colours stay";
  }
  TFont dialogo = FontDialogoGrafica();
  EXPECT_EQ(dialogo.name, "Times New Roman");
  EXPECT_EQ(dialogo.height, -13);
}

}  // namespace test_estensioni_viste
