// The mapping of the graphic windows, their zoom and move commands and the
// zoom window, against hand-worked numbers.

#include <gtest/gtest.h>

#include <limits>

#include "drawing/VistaGrafica.h"

namespace test_vista_grafica {

// Extents 1000 x 500 around (-200 .. 800, -400 .. 100): middle (300, -150).
VistaGrafica Vista() {
  VistaGrafica v;
  // With a margin of 0 the extents stay exactly the box's 1000 x 500, which keeps the pixel
  // figures in the tests round.
  ImpostaEstensioni(v, {-200, 800, -400, 100}, 0);
  return v;
}

TEST(ImpostaMappatura, PutsTheMiddleLessThePanAtTheDevicesMiddleWithYUp) {
  VistaGrafica v = Vista();
  TMapping m;
  ImpostaMappatura(m, v, 400, 300);
  // 400 px for 1000 units across, 300 for 500 down: 0.4 px a unit both ways.
  EXPECT_EQ(m.ViewportExt(), (TSize{400, -200}));
  // The origin is where logical (0, 0) lands: x is 200 - 0.4 * 300 = 80, and y is 150 + 0.4 * -150
  // = 90 because y is flipped.
  EXPECT_EQ(m.ViewportOrg(), (TPoint{80, 90}));
  EXPECT_EQ(m.LPtoDP({300, -150}), (TPoint{200, 150}));
  EXPECT_EQ(m.LPtoDP({800, 100}), (TPoint{400, 50}));
  // A positive pan moves the drawing right and up.
  v.panX = 100;
  v.panY = 50;
  ImpostaMappatura(m, v, 400, 300);
  // At 0.4 px a unit the pan of (100, 50) is 40 px right and 20 px up from (200, 150). Read
  // backwards, the device's middle is now the box's middle less the pan: (300 - 100, -150 - 50).
  EXPECT_EQ(m.LPtoDP({300, -150}), (TPoint{240, 130}));
  EXPECT_EQ(m.DPtoLP({200, 150}), (TPoint{200, -200}));
}

TEST(ImpostaMappatura, AZeroedRecordStillMaps) {
  VistaGrafica v;
  TMapping m;
  ImpostaMappatura(m, v, 0, 0);
  EXPECT_EQ(m.WindowExt(), (TSize{kEstensioneMinima, kEstensioneMinima}));
  // A window of no size still gets one pixel each way, since converting device points to logical
  // ones divides by the viewport extent.
  EXPECT_EQ(m.ViewportExt(), (TSize{1, -1}));
}

TEST(ImpostaEstensioni, AddsTheMarginOnceAndKeepsAtLeastTheFloor) {
  VistaGrafica v;
  ImpostaEstensioni(v, {-1650, 2650, -1950, 200}, 180);
  // 2650 + 1650 + 180 = 4480: the margin counts once per axis, not once per side, and the stored
  // corners stay those of the box without it.
  EXPECT_EQ(v.estensioneX, 4480);
  EXPECT_EQ(v.estensioneY, 2330);
  EXPECT_EQ(v.margineX, 180);
  EXPECT_EQ(v.margineY, 180);
  EXPECT_EQ((TPoint{v.xMin, v.yMax}), (TPoint{-1650, 200}));
  // A view with nothing to show and no margin (no wall length).
  ImpostaEstensioni(v, {0, 0, 0, 0}, 0);
  EXPECT_EQ(v.estensioneX, kEstensioneMinima);
  EXPECT_EQ(v.estensioneY, kEstensioneMinima);
}

TEST(Zoom, TenInAndTenOutDoNotComeBackForTruncationAndCeiling) {
  VistaGrafica v;
  v.estensioneX = 1000;
  v.estensioneY = 10;
  // Each step divides by 1.1 and drops the fraction: 1000, 909, 826, 750 and so on down to 381.
  for (int i = 0; i < 10; ++i) ZoomPiu(v);
  EXPECT_EQ(v.estensioneX, 381);
  EXPECT_EQ(v.estensioneY, kEstensioneMinima) << "10 stops at the floor";
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(ZoomMeno(v));
  // Going out rounds up instead, so 381 x 1.1 = 419.1 becomes 420, and the ten steps end at 998
  // rather than 1000.
  EXPECT_EQ(v.estensioneX, 998);
  EXPECT_EQ(v.estensioneY, 21);
  // In double 100 x 1.1 is a hair above 110.
  v.estensioneX = 100;
  ASSERT_TRUE(ZoomMeno(v));
  EXPECT_EQ(v.estensioneX, 111);
}

TEST(Zoom, OutIsRefusedPastTheInt32RangeAndComputedIn64Bits) {
  VistaGrafica v;
  v.estensioneX = 1952257860;  // x 1.1 = 2147483646.0000002: ceiling fits
  v.estensioneY = 10;
  EXPECT_TRUE(ZoomMeno(v));
  EXPECT_EQ(v.estensioneX, std::numeric_limits<std::int32_t>::max());
  // Unlike 100 x 1.1, the double product 10 x 1.1 is exactly 11, so the ceiling adds nothing.
  EXPECT_EQ(v.estensioneY, 11);
  // Only x overflows here; y could still grow from 11 to 13, so this also shows that the refusal
  // covers both axes together.
  EXPECT_FALSE(ZoomMeno(v));
  EXPECT_EQ(v.estensioneX, std::numeric_limits<std::int32_t>::max()) << "unchanged";
  EXPECT_EQ(v.estensioneY, 11) << "neither extent changes";
}

TEST(Sposta, MovesByATwentiethOfTheXExtentBothWays) {
  VistaGrafica v;
  // 1039 / 20 = 51.95 is cut to 51, and to -51 rather than -52 the other way. The y extent is far
  // larger, so using it for vertical moves would give 499.
  v.estensioneX = 1039;
  v.estensioneY = 9999;
  struct Caso {
    int dx, dy;
    TPoint pan;
  };
  const Caso casi[] = {{-1, 0, {-51, 0}}, {1, 0, {51, 0}}, {0, 1, {0, 51}}, {0, -1, {0, -51}}};
  for (const Caso& c : casi) {
    v.panX = v.panY = 0;
    Sposta(v, c.dx, c.dy);
    EXPECT_EQ((TPoint{v.panX, v.panY}), c.pan) << c.dx << "," << c.dy;
  }
}

TEST(ZoomRect, GivesTheSameRectangleDraggedEitherWay) {
  TMapping m;
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(2, 2);
  m.SetViewportExt(1, -1);  // two logical units per pixel, y up
  struct Caso {
    TPoint da, a;
  };
  // The first two cases swap the ends of one diagonal and the third takes the other diagonal.
  // Pixels (10, 50) and (60, 20) are logical (20, -100) and (120, -40), so the minimum and maximum
  // must be sorted on each axis separately.
  const Caso casi[] = {{{10, 50}, {60, 20}}, {{60, 20}, {10, 50}}, {{10, 20}, {60, 50}}};
  for (const Caso& c : casi) {
    VistaGrafica v;
    v.panX = v.panY = 7;
    v.margineX = 3;
    BeginZoomRect(&m, &v, c.da.x, c.da.y);
    EXPECT_EQ(v.zoomAttivo, 1);
    v.fineZoom = m.DPtoLP(c.a);
    EXPECT_TRUE(ZoomRectValido(m, v));
    EndZoomRect(&v);
    EXPECT_EQ((TPoint{v.xMin, v.yMin}), (TPoint{20, -100}));
    EXPECT_EQ((TPoint{v.xMax, v.yMax}), (TPoint{120, -40}));
    EXPECT_EQ(v.estensioneX, 100);
    EXPECT_EQ(v.estensioneY, 60);
    EXPECT_EQ(v.panX, 0);
    EXPECT_EQ(v.margineX, 3) << "the margin stays";
  }
}

TEST(ZoomRect, UnderThreePixelsEitherWayIsAClick) {
  TMapping m;
  struct Caso {
    TPoint a;
    bool valido;
  };
  // From (5, 5), reaching 7 is 2 pixels and too short even when the other side is 35; reaching 8
  // is exactly 3 and passes.
  const Caso casi[] = {{{5, 5}, false}, {{7, 40}, false}, {{40, 7}, false}, {{8, 8}, true}};
  for (const Caso& c : casi) {
    VistaGrafica v;
    BeginZoomRect(&m, &v, 5, 5);
    v.fineZoom = m.DPtoLP(c.a);
    EXPECT_EQ(ZoomRectValido(m, v), c.valido) << c.a.x << "," << c.a.y;
  }
  VistaGrafica zero;
  BeginZoomRect(&m, &zero, 5, 5);
  // ZoomRectValido is not asked first, so the floor on the extents does not depend on the caller
  // filtering out clicks.
  EndZoomRect(&zero);
  EXPECT_EQ(zero.estensioneX, kEstensioneMinima) << "never a zero extent";
  EXPECT_EQ(zero.estensioneY, kEstensioneMinima);
}

}  // namespace test_vista_grafica
