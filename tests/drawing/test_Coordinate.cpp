// Window points to model points with the grid snap.

#include <gtest/gtest.h>

#include "drawing/Coordinate.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_coordinate {

TEST(ScreenToModel, SnapsEachAxisToItsGridHalfUp) {
  ParatiaProva progetto;
  struct Caso {
    int snap;
    double passoX, passoY;
    TPoint p;
    cPoint2D atteso;
  };
  const Caso casi[] = {
      {1, 0.25, 0.25, {37, -12}, {0.25, 0.0}},
      {1, 0.25, 0.25, {38, -13}, {0.50, -0.25}},
      {1, 0.5, 0.5, {25, -25}, {0.5, 0.0}},   // half-way goes up, below 0 too
      {1, 0.0, 0.25, {37, -13}, {0.37, -0.25}},  // no grid along x: unsnapped
      {0, 0.25, 0.25, {37, -13}, {0.37, -0.13}},
  };
  for (const Caso& c : casi) {
    Griglia.snap = c.snap;
    Griglia.passoX = c.passoX;
    Griglia.passoY = c.passoY;
    const cPoint2D m = ScreenToModel(c.p);
    EXPECT_NEAR(m.x, c.atteso.x, 1e-12) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(m.y, c.atteso.y, 1e-12) << c.p.x << "," << c.p.y;
  }
}

}  // namespace test_coordinate
