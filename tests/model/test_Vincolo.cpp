/*
 * Checks a wall constraint on three sides: its byte layout alone and in a counted list, its place
 * on the exposed wall and lookup by index, and the symbol it draws. The drawing tests build
 * constraints with the helper Vincolo, draw them on a recording canvas and read back the calls
 * made. Level tests and symbol sizes depend on the global Dimensioni, so the tests that change it
 * save it first and put it back for those that follow.
 */
#include "model/Vincolo.h"

#include <gtest/gtest.h>

#include "DisegnoTestUtil.h"
#include "ModelTestUtil.h"
#include "model/Dati.h"

namespace test_Vincolo {

// The field values differ from their neighbours, so two swapped fields would fail at their
// offsets: level at 0, the two 32-bit flags at 8 and 12, then four doubles from 16 to 40.
TEST(Vincolo, StoredFormAndRoundTrip) {
  VINCOLO v;
  v.quota = -2.5;
  v.traslazione = 0;
  v.rotazione = 1;
  v.riservatoV = {7, 8};
  v.kTraslazione = 1500;
  v.kRotazione = 250;
  const Bytes b = Scrivi(v);
  ASSERT_EQ(b.size(), VINCOLO::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), -2.5);
  EXPECT_EQ(Int32A(b, 8), 0);
  EXPECT_EQ(Int32A(b, 12), 1);
  EXPECT_EQ(DoubleA(b, 16), 7.0);
  EXPECT_EQ(DoubleA(b, 24), 8.0);
  EXPECT_EQ(DoubleA(b, 32), 1500.0);
  EXPECT_EQ(DoubleA(b, 40), 250.0);
  ZuReader r(b.data(), b.size());
  VINCOLO letto;
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(letto, v);
}

TEST(Vincolo, ListOfConstraintsRefusesACountBeyondItsBytes) {
  Lista<VINCOLO> l;
  l.Add(VINCOLO());
  l.Add(VINCOLO());
  ZuWriter w;
  l.Write(w);
  Bytes b = w.Take();
  ASSERT_EQ(b.size(), 4 + 2 * VINCOLO::kStoredSize);
  // The list starts with a 4-byte count, low byte first: this claims three records where the bytes
  // hold two. The read must fail and leave no partly filled list.
  b[0] = 3;
  ZuReader r(b.data(), b.size());
  Lista<VINCOLO> letta;
  EXPECT_FALSE(letta.Read(r));
  EXPECT_TRUE(letta.IsEmpty());
}

TEST(Vincolo, OnTheExposedWall) {
  const DIMENSIONI_PARATIA vecchie = Dimensioni;
  Dimensioni.altezzaFuoriTerra = 3.0;
  const struct {
    const char* nome;
    double quota;
    int atteso;
  } casi[] = {
      {"head", 0.0, 1},
      {"midway", -1.5, 1},
      {"excavation bottom", -3.0, 1},
      {"a millimetre below the bottom", -3.001, 0},
      {"above the head", 0.001, 0},
  };
  for (const auto& c : casi) {
    VINCOLO v;
    v.quota = c.quota;
    EXPECT_EQ(v.IsSullaParatia(), c.atteso) << c.nome;
  }
  Dimensioni = vecchie;
}

TEST(Vincolo, LookupByIndexIsChecked) {
  Vincoli.Clear();
  VINCOLO v;
  v.quota = -1;
  Vincoli.Add(v);
  ASSERT_NE(GetVincolo(0), nullptr);
  EXPECT_EQ(GetVincolo(0)->quota, -1.0);
  EXPECT_EQ(GetVincolo(1), nullptr);
  EXPECT_EQ(GetVincolo(-1), nullptr);
  Vincoli.Clear();
}

VINCOLO Vincolo(std::int32_t traslazione, std::int32_t rotazione) {
  VINCOLO v;
  v.quota = -1.0;
  v.traslazione = traslazione;
  v.rotazione = rotazione;
  return v;
}

// Sizes are proportional to the total height. The hinge's radius is rounded before it is doubled:
// at 14 m, 17.5 becomes 18 and the box 36, not 35.
TEST(Vincolo, SymbolsGrowWithTheWall) {
  const DIMENSIONI_PARATIA vecchie = Dimensioni;
  const struct {
    const char* nome;
    VINCOLO vincolo;
    double altezza;
    TCanvasCall::Kind kind;
    TSize ingombro;
  } casi[] = {
      {"clamp", Vincolo(1, 1), 7.0, TCanvasCall::Rectangle, {28, 14}},
      {"clamp of a wall twice as high", Vincolo(1, 1), 14.0, TCanvasCall::Rectangle, {56, 28}},
      {"support", Vincolo(1, 0), 7.0, TCanvasCall::Polygon, {21, 21}},
      {"support of a wall twice as high", Vincolo(1, 0), 14.0, TCanvasCall::Polygon, {42, 42}},
      // Radius 8.75 rounds to 9.
      {"hinge", Vincolo(0, 1), 7.0, TCanvasCall::Ellipse, {18, 18}},
      {"hinge of a wall twice as high", Vincolo(0, 1), 14.0, TCanvasCall::Ellipse, {36, 36}},
  };
  for (const auto& c : casi) {
    // Draw takes the height from the global, so it is set before each drawing.
    Dimensioni.altezzaTotale = c.altezza;
    Disegno d;
    c.vincolo.Draw(&d.ctx, 0.0, 0, 1);
    const auto chiamate = d.Di(c.kind);
    ASSERT_FALSE(chiamate.empty()) << c.nome;
    const TSize ingombro = c.kind == TCanvasCall::Polygon ? Ingombro(chiamate[0].points)
                                                          : Ingombro(chiamate[0].box);
    EXPECT_EQ(ingombro, c.ingombro) << c.nome;
  }
  Dimensioni = vecchie;
}

TEST(Vincolo, SymbolSitsAgainstTheFace) {
  Disegno d;
  Vincolo(1, 0).Draw(&d.ctx, 50.0, 0, 1);
  const auto triangoli = d.Di(TCanvasCall::Polygon);
  ASSERT_EQ(triangoli.size(), 1u);
  // The first vertex touches the face at x = 50, and level -1.0 is drawn at y = -100. The base
  // lies 21 to the left, at 29, the width of a support for a 7 m wall.
  EXPECT_EQ(triangoli[0].points[0], (TPoint{50, -100}));
  EXPECT_EQ(triangoli[0].points[1].x, 29);
}

TEST(Vincolo, ColoursAndNothingForAFreeConstraint) {
  const struct {
    const char* nome;
    VINCOLO vincolo;
    int evidenzia;
    int attivo;
    TColor penna;
    TBrush pennello;
  } casi[] = {
      {"plain", Vincolo(1, 0), 0, 1, clBlack, {clMaroon, bsSolid}},
      {"highlighted", Vincolo(1, 1), 1, 1, clRed, {clRed, bsSolid}},
      {"not in place in the phase", Vincolo(1, 0), 0, 0, RGB(128, 128, 128), {clMaroon, bsSolid}},
      {"hinge", Vincolo(0, 1), 0, 1, clBlack, {clMaroon, bsFDiagonal}},
  };
  for (const auto& c : casi) {
    Disegno d;
    const TPen penna = d.canvas.Pen();
    const TBrush pennello = d.canvas.Brush();
    c.vincolo.Draw(&d.ctx, 0.0, c.evidenzia, c.attivo);
    ASSERT_FALSE(d.canvas.Calls().empty()) << c.nome;
    EXPECT_EQ(d.canvas.Calls()[0].pen.color, c.penna) << c.nome;
    EXPECT_EQ(d.canvas.Calls()[0].brush, c.pennello) << c.nome;
    // Draw must hand the canvas back with the pen and brush it found.
    EXPECT_EQ(d.canvas.Pen(), penna) << c.nome;
    EXPECT_EQ(d.canvas.Brush(), pennello) << c.nome;
  }
  Disegno d;
  // With neither movement held there is no symbol, even highlighted and active.
  Vincolo(0, 0).Draw(&d.ctx, 0.0, 1, 1);
  EXPECT_TRUE(d.canvas.Calls().empty());
}

}  // namespace test_Vincolo
