// Window points to model points with the grid snap, and the zoom band.

#include <gtest/gtest.h>

#include "drawing/Coordinate.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "platform/Trecording_canvas.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_coordinate {

// Pins two conversions from window to model. With snap on, ScreenToModel takes a hundredth of a
// unit per pixel and rounds to the grid by floor(v/step + 0.5): 37 gives 0.37/0.25 = 1.48, so one
// step, 0.25, while -13 gives -0.52, so one step down, -0.25. The zoom band runs BeginZoomRect, a
// written end point, then EndZoomRect, which orders the corners.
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

TEST(ZoomRect, BandGivesTheSameRectangleDraggedEitherWay) {
  TRecordingCanvas canvas;
  TMapping& m = canvas.Mapping();
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(2, 2);
  m.SetViewportExt(1, -1);  // two logical units per pixel, y up
  struct Caso {
    TPoint da, a;
  };
  const Caso casi[] = {{{10, 50}, {60, 20}}, {{60, 20}, {10, 50}}, {{10, 20}, {60, 50}}};
  for (const Caso& c : casi) {
    ZoomRect z;
    // Non-zero on purpose, so that the zeros checked below prove a reset.
    z.panX = z.panY = 7;
    BeginZoomRect(&canvas, &z, c.da.x, c.da.y);
    EXPECT_EQ(z.active, 1);
    // Begin takes pixels, but end is in logical units: here (x, y) maps to (2x, -2y), so pixel
    // (10, 50) becomes (20, -100).
    z.end = canvas.Mapping().DPtoLP(c.a);
    EndZoomRect(&canvas, &z);
    EXPECT_EQ(z.low, (TPoint{20, -100}));
    EXPECT_EQ(z.high, (TPoint{120, -40}));
    EXPECT_EQ(z.extentWidth, 100);
    EXPECT_EQ(z.extentHeight, 60);
    EXPECT_EQ(z.panX, 0);
    EXPECT_EQ(z.marginX, 0);
  }
  ZoomRect click;
  BeginZoomRect(&canvas, &click, 5, 5);
  // No drag writes end here, so the zero extents need it to equal the start point already.
  EndZoomRect(&canvas, &click);
  EXPECT_EQ(click.extentWidth, 0);
  EXPECT_EQ(click.extentHeight, 0);
}

}  // namespace test_coordinate
