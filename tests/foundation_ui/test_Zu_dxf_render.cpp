// A small drawing made through the drawing context on an image, checked at
// a few pixels where each primitive must (or must not) have left ink. The
// picture is kept as zu_dxf_render.png in the test's build folder.

#include <gtest/gtest.h>

#include <QImage>

#include "foundation/Zu_dxf.h"
#include "platform/qt/TQtCanvas.h"

namespace test_Zu_dxf_render {

constexpr int kSize = 200;
constexpr double kScala = 10;  // device units per model metre

QColor Colour(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Logical y up, one pixel per unit, logical (0, 0) at the bottom-left pixel.
void MapYUp(TCanvas& canvas) {
  TMapping& m = canvas.Mapping();
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(1, 1);
  m.SetViewportExt(1, -1);
  m.SetViewportOrg(0, kSize);
}

// Model metres: a yellow slab framed black, a red line 3 wide, a blue disc,
// a green triangle, and a text turned upward.
void Draw(ZU_Dxf& c) {
  SetPen(&c, clBlack, psSolid, 0, 0);
  SetBrush(&c, clYellow, bsSolid, 0);
  c.RectangleR({1, 1}, {9, 5}, kScala);
  SetPen(&c, clRed, psSolid, 3, 0);
  c.LineR({1, 10}, {19, 10}, kScala);
  SetPen(&c, clBlue, psSolid, 0, 0);
  SetBrush(&c, clBlue, bsSolid, 0);
  c.CircleR({150, 150}, 20);
  SetPen(&c, clGreen, psSolid, 0, 0);
  SetBrush(&c, clGreen, bsSolid, 0);
  const cPoint2D triangle[] = {{1, 12}, {5, 12}, {1, 16}};
  c.PolygonR(triangle, 3, kScala);
  TFont font;
  font.name = "Arial";
  font.height = -16;
  font.escapement = 900;
  c.Canvas->SetFont(font);
  c.Canvas->SetBkMode(TRANSPARENT);
  c.Canvas->SetTextAlign(TA_LEFT | TA_BASELINE);
  c.TextOut(180, 20, "MURO");  // no descenders: all ink is left of the baseline
}

QRect InkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(DxfRender, PrimitivesLeaveTheirColoursWhereExpected) {
  OutputMode = 0;
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TQtCanvas canvas(image);
    MapYUp(canvas);
    ZU_Dxf context(&canvas);
    Draw(context);
  }
  image.save("zu_dxf_render.png");

  // Pixel rows count down from the top: logical y is kSize - row.
  struct Probe { const char* name; QPoint pixel; TColor colour; };
  const Probe probes[] = {
      {"inside the slab", {50, 170}, clYellow},
      {"the slab's left edge", {10, 170}, clBlack},
      {"the slab's top edge", {50, 150}, clBlack},
      {"left of the slab", {5, 170}, clWhite},
      {"on the line", {100, 100}, clRed},
      {"the line is 3 wide", {100, 101}, clRed},
      {"just off the line", {100, 103}, clWhite},
      {"centre of the disc", {150, 50}, clBlue},
      {"outside the disc", {175, 50}, clWhite},
      {"inside the triangle", {20, 70}, clGreen},
      {"beyond the triangle's slope", {45, 45}, clWhite},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(QColor(image.pixel(p.pixel)), Colour(p.colour)) << p.name;

  // Turned by 90 degrees the text runs up from its reference point (180, 180
  // in pixels) with its glyphs on the left of the baseline.
  const QRect text = InkBox(image, QRect(150, 104, 50, 90));  // below the red line
  ASSERT_FALSE(text.isEmpty());
  EXPECT_LE(text.right(), 181) << "no ink right of the baseline";
  EXPECT_GE(text.left(), 180 - 16) << "within one em of the baseline";
  EXPECT_LE(text.bottom(), 181) << "starts at the reference point";
  EXPECT_GT(text.height(), 2 * text.width()) << "runs upward";
}

}  // namespace test_Zu_dxf_render
