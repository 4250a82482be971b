/*
 * Draws lines, shapes and text through a TCanvas onto small white images and reads the pixels back
 * to check raster operations, pens, brushes, arcs, text placement and mappings. The usual path is
 * an image from WhiteImage, a TQtCanvas on top of it, the drawing calls, then GetPixel, CountColor
 * or InkBox on the result. Many tests keep the canvas in an inner block, so that its painting is
 * over before the image is read or given to another canvas. PDF printers stand in for paper where
 * a device differs from a picture, and the QtFont tests check the mapping of faces, sizes and
 * characters without drawing.
 */
#include "platform/qt/TQtCanvas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <functional>
#include <limits>

#include "platform/qt/TQtFont.h"

namespace test_TQtCanvas {

// QGuiApplication keeps references to argc and argv for as long as it lives, so they are static
// like the application itself. An application that already exists is left in charge, since Qt
// allows one per process.
void EnsureGuiApp() {
  static int argc = 1;
  static char name[] = "test_platform";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)app;
}

QImage WhiteImage(int w, int h) {
  EnsureGuiApp();
  // RGB32 pixels read back with full alpha, so they compare directly with qRgb values. A format
  // with alpha could differ in the top byte alone.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QRect InkBox(const QImage& image, QRgb background = qRgb(255, 255, 255)) {
  // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. An image with
  // nothing but background therefore returns an empty box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

int CountColor(const QImage& image, const QRect& area, QRgb color) {
  int n = 0;
  // QRect's bottom() and right() are the last row and column inside it, hence the <=. The area
  // must lie within the image.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == color;
  return n;
}

// Logical y up, one pixel per unit, logical (0, 0) at the bottom-left pixel row.
void MapYUp(TCanvas& canvas, int height) {
  TMapping& m = canvas.Mapping();
  // In GDI the extents take effect only in the isotropic and anisotropic modes, so the mode is set
  // before them.
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(1, 1);
  m.SetViewportExt(1, -1);
  // Device y is height - y. With height 100, logical 0 falls on row 100 and logical 100 on row 0,
  // so an image 101 pixels high shows both ends.
  m.SetViewportOrg(0, height);
}

// Sets its own pen, brush and start point, so two calls in a row draw exactly the same pixels; the
// raster operation test depends on that. The mapping and the raster operation are left to the
// caller.
void DrawShapes(TCanvas& canvas) {
  canvas.SetPen({clBlue, psSolid, 3});
  canvas.SetBrush({clGreen, bsSolid});
  const TPoint star[] = {{10, 10}, {90, 30}, {20, 80}, {60, 5}, {50, 90}};
  // The outline crosses itself and the later shapes overlap it, so many pixels are touched more
  // than once within a single pass.
  canvas.Polygon(star);
  canvas.Ellipse(30, 30, 70, 60);
  canvas.MoveTo(0, 99);
  canvas.LineTo(99, 0);
  canvas.SetPen({clRed, psDash, 1});
  canvas.Arc(5, 5, 95, 95, 95, 50, 50, 5);
}

TEST(QtCanvas, InvertingRasterOpsRestoreThePictureWhenDrawnTwice) {
  const struct {
    const char* name;
    int rop;
  } cases[] = {{"xor", R2_XORPEN}, {"not-xor", R2_NOTXORPEN}, {"not", R2_NOT}};
  for (const auto& c : cases) {
    QImage image = WhiteImage(100, 100);
    {
      // A yellow band puts two background colours under the shapes. Blue xored over yellow gives
      // white, and a second time gives yellow again.
      TQtCanvas canvas(image);
      canvas.SetBrush({clYellow, bsSolid});
      canvas.Rectangle(20, 0, 60, 100);
    }
    // A deep copy, so that later painting on `image` cannot reach it.
    const QImage before = image.copy();
    TQtCanvas canvas(image);
    canvas.SetROP2(c.rop);
    DrawShapes(canvas);
    EXPECT_NE(image, before) << c.name << ": the first pass changes pixels";
    DrawShapes(canvas);
    EXPECT_EQ(image, before) << c.name << ": the second pass restores them";
  }
}

// Rubber bands are chains of lines drawn in xor: a shared end point drawn
// twice would vanish, so each line leaves out its last pixel.
TEST(QtCanvas, XorChainsKeepTheirCorners) {
  QImage image = WhiteImage(40, 40);
  TQtCanvas canvas(image);
  canvas.SetPen({clWhite, psSolid, 0});  // white xor white is black
  canvas.SetROP2(R2_XORPEN);
  canvas.MoveTo(5, 5);
  // Covers x 5 to 29. The pixel at (30, 5) is drawn by the next line, as its first point.
  canvas.LineTo(30, 5);
  canvas.LineTo(30, 30);
  const TPoint corner[] = {{5, 10}, {20, 10}, {20, 25}};
  canvas.Polyline(corner);
  EXPECT_EQ(canvas.GetPixel(30, 5), clBlack) << "corner of two LineTo calls";
  EXPECT_EQ(canvas.GetPixel(30, 30), clWhite) << "the last point is left out";
  EXPECT_EQ(canvas.GetPixel(20, 10), clBlack) << "corner of a polyline";
  // Each line gives as many pixels as its length, since its end point is missing: 5 to 29 twice,
  // then 5 to 19 and 10 to 24. No two lines share a pixel, so the sum is 80.
  EXPECT_EQ(CountColor(image, QRect(0, 0, 40, 40), qRgb(0, 0, 0)), 25 + 25 + 15 + 15);
}

TEST(QtCanvas, CopyDrawsPenAndBrushColours) {
  QImage image = WhiteImage(40, 40);
  TQtCanvas canvas(image);
  // Width 0 is a pen one pixel wide whatever the mapping.
  canvas.SetPen({clBlack, psSolid, 0});
  canvas.SetBrush({clRed, bsSolid});
  canvas.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(canvas.GetPixel(10, 15), clBlack) << "left edge";
  EXPECT_EQ(canvas.GetPixel(19, 15), clBlack) << "right edge is one pixel inside";
  EXPECT_EQ(canvas.GetPixel(20, 15), clWhite) << "the right coordinate lies outside";
  EXPECT_EQ(canvas.GetPixel(15, 15), clRed);
  EXPECT_EQ(canvas.GetPixel(-1, 0), CLR_INVALID);
  // Column 40 is the first one beyond an image 40 pixels wide. Reading outside reports CLR_INVALID
  // on either side.
  EXPECT_EQ(canvas.GetPixel(40, 0), CLR_INVALID);
}

// The mask pen ands its colour into the picture: blue over yellow is black,
// over white blue; a printer has no raster operations and copies.
TEST(QtCanvas, MaskPenAndsOnPicturesAndCopiesOnPrinters) {
  QImage image = WhiteImage(40, 20);
  TQtCanvas canvas(image);
  canvas.SetPen({clYellow, psClear, 0});
  canvas.SetBrush({clYellow, bsSolid});
  // Only the left half becomes yellow, so a single line across the image meets both backgrounds.
  canvas.Rectangle(0, 0, 20, 20);
  canvas.SetROP2(R2_MASKPEN);
  canvas.SetPen({clBlue, psSolid, 0});
  canvas.MoveTo(0, 10);
  canvas.LineTo(40, 10);
  EXPECT_EQ(canvas.GetPixel(10, 10), clBlack);
  EXPECT_EQ(canvas.GetPixel(30, 10), clBlue);
  canvas.SetPen({clRed, psSolid, 0});
  canvas.MoveTo(0, 5);
  canvas.LineTo(40, 5);
  EXPECT_EQ(canvas.GetPixel(10, 5), clRed) << "red and yellow is red";

  // Declared before the printer and its canvas, so it is destroyed after them and the folder still
  // exists while the PDF is being finished.
  QTemporaryDir scratch;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(scratch.filePath("mask.pdf"));
  TQtCanvas paper(printer);
  paper.SetROP2(R2_MASKPEN);
  paper.SetPen({clBlack, psSolid, 0});
  paper.MoveTo(0, 0);
  paper.LineTo(100, 100);  // no composition mode the printer lacks: nothing to complain of
}

// A wide inside-frame pen keeps rectangles and ellipses within their box,
// while a solid one of the same width spills over its edges.
TEST(QtCanvas, InsideFramePenStrokesWithinTheBox) {
  // In pixels this is columns 10 to 39 and rows 10 to 29, the same box as the logical coordinates
  // used below.
  const QRect box(10, 10, 30, 20);  // logical (10, 10) - (40, 30), right and bottom outside
  for (bool ellipse : {false, true}) {
    for (TPenStyle style : {psInsideFrame, psSolid}) {
      QImage image = WhiteImage(50, 40);
      {
        TQtCanvas canvas(image);
        canvas.SetPen({clBlack, style, 6});
        // With a hollow brush everything InkBox finds comes from the pen.
        canvas.SetBrush({clWhite, bsClear});
        if (ellipse)
          canvas.Ellipse(10, 10, 40, 30);
        else
          canvas.Rectangle(10, 10, 40, 30);
      }
      const QRect ink = InkBox(image);
      if (style == psInsideFrame) {
        EXPECT_TRUE(box.contains(ink)) << ellipse << " ink " << ink.x() << "," << ink.y() << " " << ink.width()
                                       << "x" << ink.height();
        if (!ellipse) {
          EXPECT_EQ(ink, box) << "the outermost pixels are the box's own";
          // The left side fills columns 10 to 15, so column 15 is the last black one and 16 is
          // already white.
          EXPECT_EQ(image.pixel(15, 20), qRgb(0, 0, 0)) << "six pixels deep";
          EXPECT_EQ(image.pixel(16, 20), qRgb(255, 255, 255));
        }
      } else {
        // A solid pen is centred on the edge, so about half of its six pixels fall outside the
        // box.
        EXPECT_FALSE(box.contains(ink)) << ellipse;
      }
    }
  }
}

TEST(QtCanvas, HatchLeavesGapsTransparentOrInTheBackgroundColour) {
  // Starts two pixels inside the rectangle, so its edges cannot disturb the counts. It holds 36 *
  // 36 = 1296 pixels.
  const QRect inside(12, 12, 36, 36);
  QImage image = WhiteImage(60, 60);
  {
    TQtCanvas canvas(image);
    canvas.SetPen({clBlack, psClear, 0});
    canvas.SetBrush({clBlue, bsCross});
    canvas.Rectangle(10, 10, 50, 50);
  }
  const int blue = CountColor(image, inside, qRgb(0, 0, 255));
  EXPECT_GT(blue, 100) << "hatch lines";
  // Blue and white together must make up all 1296 pixels. A single blended pixel, as antialiasing
  // would leave, breaks the sum.
  EXPECT_EQ(blue + CountColor(image, inside, qRgb(255, 255, 255)), inside.width() * inside.height())
      << "gaps keep what was there";
  {
    TQtCanvas canvas(image);
    canvas.SetPen({clBlack, psClear, 0});
    canvas.SetBrush({clRed, bsFDiagonal});
    // The second hatch is painted over the first. In opaque mode its gaps also cover the old blue
    // lines, which the transparent gaps of the first pass would have left.
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(clYellow);
    canvas.Rectangle(10, 10, 50, 50);
  }
  EXPECT_GT(CountColor(image, inside, qRgb(255, 0, 0)), 50);
  EXPECT_GT(CountColor(image, inside, qRgb(255, 255, 0)), 500) << "opaque gaps take the background colour";
}

TEST(QtCanvas, DashedLineHasGapsAndWideDashedPenIsSolid) {
  QImage image = WhiteImage(100, 20);
  TQtCanvas canvas(image);
  canvas.SetBrush({clWhite, bsClear});
  canvas.SetPen({clBlack, psDash, 1});
  canvas.MoveTo(0, 5);
  canvas.LineTo(100, 5);
  const int dashed = CountColor(image, QRect(0, 5, 100, 1), qRgb(0, 0, 0));
  // The limits accept any reasonable dash pattern; a solid line would fill the row and fail the
  // upper one.
  EXPECT_GT(dashed, 60);
  EXPECT_LT(dashed, 90);
  canvas.SetPen({clBlack, psDash, 2});
  canvas.MoveTo(0, 15);
  canvas.LineTo(100, 15);
  // The first and last columns are left out, so the shape of the wide pen's ends does not matter.
  EXPECT_EQ(CountColor(image, QRect(1, 15, 98, 1), qRgb(0, 0, 0)), 98);
}

// Counter-clockwise from the 3 o'clock ray to the 12 o'clock ray is the
// upper-right quarter on the screen, whichever way logical y runs.
TEST(QtCanvas, ArcRunsCounterClockwiseOnTheDevice) {
  const struct {
    const char* name;
    bool yUp;
  } cases[] = {{"y down", false}, {"y up", true}};
  for (const auto& c : cases) {
    QImage image = WhiteImage(101, 101);
    TQtCanvas canvas(image);
    canvas.SetPen({clBlack, psSolid, 0});
    if (c.yUp) {
      MapYUp(canvas, 100);
      // The end ray goes through logical (50, 100), which this mapping puts on the top row.
      // Without the mapping the top is (50, 0), so both cases ask for the same arc on the device.
      canvas.Arc(0, 0, 100, 100, 100, 50, 50, 100);
    } else {
      canvas.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    }
    const QRgb black = qRgb(0, 0, 0);
    // A quarter of a circle of radius 50 is about 78 units long, and diagonal steps need fewer
    // pixels than that, so 50 leaves a margin. The areas counted stay a few pixels off the axes,
    // where the arc's ends lie.
    EXPECT_GT(CountColor(image, QRect(52, 0, 49, 48), black), 50) << c.name;
    EXPECT_EQ(CountColor(image, QRect(0, 0, 48, 101), black), 0) << c.name;
    EXPECT_EQ(CountColor(image, QRect(0, 53, 101, 48), black), 0) << c.name;
  }
}

// An ellipse, filled or not, and a whole-turn arc of the same box light the
// box's pixels up to right - 1 and bottom - 1 on every side, as the
// original's do; even and odd sizes alike.
TEST(QtCanvas, EllipsesAndArcsReachTheLastPixelOfTheirBox) {
  for (const int size : {10, 11, 40, 41}) {
    SCOPED_TRACE(size);
    const QRect expected(5, 5, size, size);
    const struct {
      const char* name;
      TBrush brush;
      bool arc;
    } cases[] = {{"filled ellipse", {clRed, bsSolid}, false},
                 {"hollow ellipse", {clRed, bsClear}, false},
                 {"arc", {clRed, bsClear}, true}};
    for (const auto& c : cases) {
      QImage image = WhiteImage(60, 60);
      {
        TQtCanvas canvas(image);
        canvas.SetPen({clBlack, psSolid, 0});
        canvas.SetBrush(c.brush);
        // One past the last pixel: size 10 gives 15, and the box lights columns 5 to 14. For the
        // arc, the same point is given as start and end, which means a whole turn.
        const int e = 5 + size;
        if (c.arc)
          canvas.Arc(5, 5, e, e, e, 5 + size / 2, e, 5 + size / 2);
        else
          canvas.Ellipse(5, 5, e, e);
      }
      EXPECT_EQ(InkBox(image), expected) << c.name;
    }
  }
}

// Gives the text tests one common setup, so that two images differ only by what `draw` does. The
// callback may replace the mapping, font, alignment or background before it writes.
QImage TextImage(const std::function<void(TCanvas&)>& draw) {
  QImage image = WhiteImage(160, 160);
  TQtCanvas canvas(image);
  TFont font;
  font.name = "Arial";
  font.height = -20;
  canvas.SetFont(font);
  canvas.SetBkMode(TRANSPARENT);
  draw(canvas);
  return image;
}

TEST(QtCanvas, TextStaysUprightInAYUpMapping) {
  const QImage down = TextImage([](TCanvas& c) { c.TextOut(40, 60, "Fg"); });
  const QImage up = TextImage([](TCanvas& c) {
    MapYUp(c, 160);
    // 160 - 100 is 60, so the reference point lands on the same device row as in the first image,
    // and the pictures can be compared pixel by pixel.
    c.TextOut(40, 100, "Fg");
  });
  const QRect box = InkBox(down);
  ASSERT_FALSE(box.isEmpty());
  EXPECT_EQ(InkBox(up), box);
  EXPECT_EQ(up, down) << "the same pixels, not mirrored";
  EXPECT_GE(box.top(), 60) << "top alignment puts the text below the reference point";
}

TEST(QtCanvas, AlignmentAndEscapementPlaceTheText) {
  const QRect left = InkBox(TextImage([](TCanvas& c) {
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.TextOut(80, 80, "Wall");
  }));
  const QRect right = InkBox(TextImage([](TCanvas& c) {
    c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    c.TextOut(80, 80, "Wall");
  }));
  EXPECT_GE(left.left(), 80);
  EXPECT_LT(left.bottom(), 81) << "baseline: no descender in this text";
  EXPECT_LE(right.right(), 80);
  EXPECT_LT(right.bottom(), 80) << "bottom alignment lifts the baseline by the descent";

  const QRect turned = InkBox(TextImage([](TCanvas& c) {
    MapYUp(c, 160);
    // Starting from the current font keeps the face and height set by TextImage; only the angle
    // changes.
    TFont f = c.Font();
    // Escapement is in tenths of a degree, so 900 is a quarter turn counter-clockwise.
    f.escapement = 900;
    c.SetFont(f);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.TextOut(80, 80, "Wall");
  }));
  EXPECT_GT(turned.height(), turned.width()) << "a quarter turn stands the line up";
  EXPECT_LE(turned.bottom(), 80) << "and it reads upward from the reference point";
  EXPECT_LE(turned.right(), 80) << "its letters' tops point left";
}

TEST(QtCanvas, OpaqueTextFillsItsCell) {
  const QImage image = TextImage([](TCanvas& c) {
    c.SetBkMode(OPAQUE);
    c.SetBkColor(clYellow);
    c.TextOut(10, 10, "i");
  });
  // Yellow is the cell's background, painted by the text call itself; nothing else here draws in
  // that colour.
  EXPECT_GT(CountColor(image, QRect(0, 0, 160, 160), qRgb(255, 255, 0)), 40);
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 0)) << "the cell starts at the reference point";
}

TEST(QtCanvas, FontHeightFollowsTheMapping) {
  auto inkHeight = [](int scale) {
    return InkBox(TextImage([scale](TCanvas& c) {
             TMapping& m = c.Mapping();
             m.SetMapMode(MM_ISOTROPIC);
             m.SetWindowExt(1, 1);
             // The negative y extent makes logical y run upward, so the text's y of -10 below
             // lands at 10 * scale, inside the image.
             m.SetViewportExt(scale, -scale);
             TFont f = c.Font();
             f.height = -10;
             c.SetFont(f);
             c.TextOut(10, -10, "H");
           }))
        .height();
  };
  // The same logical height of 10 becomes 40 pixels at scale 4 and 20 at scale 2. The tolerance
  // covers the rounding of glyphs to whole pixels.
  EXPECT_NEAR(inkHeight(4), 2 * inkHeight(2), 2);
}

TEST(QtCanvas, GreyscalePrintersReportTwoColours) {
  QImage colour = WhiteImage(10, 10);
  QTemporaryDir scratch;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(scratch.filePath("printer.pdf"));
  printer.setColorMode(QPrinter::GrayScale);
  {
    TQtCanvas paper(printer);
    EXPECT_EQ(paper.GetDeviceCaps(NUMCOLORS), 2);
    // The PDF printer's high resolution mode works at 1200 dots per inch.
    EXPECT_EQ(paper.GetDeviceCaps(LOGPIXELSX), 1200);
    // The physical width takes in the margins that the printable width leaves out, so it cannot be
    // the smaller one.
    EXPECT_GE(paper.GetDeviceCaps(PHYSICALWIDTH), paper.GetDeviceCaps(HORZRES));
  }
  TQtCanvas canvas(colour);
  // GDI reports -1 for devices with more than 8 bits per pixel, so an ordinary picture is told
  // apart from the two-colour printer.
  EXPECT_EQ(canvas.GetDeviceCaps(NUMCOLORS), -1);
  EXPECT_EQ(canvas.GetDeviceCaps(HORZRES), 10);
}

TEST(QtFont, WindowsFacesMapToMetricCompatibleFonts) {
  EnsureGuiApp();
  const struct {
    const char* windows;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},
               {"times new roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"},
               {"MS Sans Serif", "DejaVu Sans"}};
  for (const auto& c : cases) {
    TFont font;
    font.name = c.windows;
    const QFont q = QtFontFor(font, -12);
    // QFontInfo tells the family really used, not the one asked for, so this passes only where
    // these fonts are installed.
    EXPECT_EQ(QFontInfo(q).family(), QString::fromLatin1(c.family)) << c.windows;
    EXPECT_EQ(q.pixelSize(), 12);
  }
  TFont bold;
  bold.weight = FW_BOLD;
  EXPECT_TRUE(QtFontFor(bold, 10).bold());
  // A positive height is that of the whole cell, including the leading above the letters, so the
  // em that fits into it is smaller than 10 pixels. A negative height is the em itself.
  EXPECT_GT(QtFontFor(bold, -10).pixelSize(), QtFontFor(bold, 10).pixelSize()) << "a cell height is larger than the em";
}

// A height read from a file may be any int: the pixel size saturates
// instead of overflowing.
TEST(QtFont, AnyStoredHeightGivesAPixelSizeWithinRange) {
  // For a positive height the em may be smaller than the cell, so anything from half the height up
  // to the height passes. A negative height must come back exact. The minimum int has no positive
  // counterpart, as its negation is one above the maximum, and has to give that maximum.
  constexpr int kMax = std::numeric_limits<int>::max();
  const struct {
    int altezza;
    int minimo, massimo;
  } casi[] = {{kMax, kMax / 2, kMax},
              {1085328384, 1085328384 / 2, 1085328384},
              {-kMax, kMax, kMax},
              {std::numeric_limits<int>::min(), kMax, kMax}};
  TFont font;
  font.name = "Arial";
  for (const auto& c : casi) {
    const int pixel = QtFontFor(font, c.altezza).pixelSize();
    EXPECT_GE(pixel, c.minimo) << c.altezza;
    EXPECT_LE(pixel, c.massimo) << c.altezza;
  }
}

TEST(QtFont, SymbolFontShowsGreekForLatinBytes) {
  EnsureGuiApp();
  TFont symbol;
  symbol.name = "Symbol";
  // Letters turn into the Greek ones at their place in the Symbol font, while digits, spaces and
  // commas stay: " f16" keeps its blank and its number. The raised two becomes a double prime.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{" f16", " φ16"}, {"Y", "Ψ"}, {"abgdW", "αβγδΩ"}, {"1,5²", "1,5″"}};
  for (const auto& c : cases) EXPECT_EQ(QtTextFor(symbol, c.in), QString::fromUtf8(c.out)) << c.in;
  TFont arial;
  arial.name = "Arial";
  // The replacement depends on the face: under Arial the same characters pass through unchanged.
  EXPECT_EQ(QtTextFor(arial, "f ²"), QString::fromUtf8("f ²"));
}

// Also leaves the picture in the temporary folder for a look by eye.
TEST(QtCanvas, RendersASamplePicture) {
  QImage image = WhiteImage(220, 220);
  {
    TQtCanvas canvas(image);
    MapYUp(canvas, 220);
    DrawShapes(canvas);
    canvas.SetBrush({clRed, bsDiagCross});
    canvas.SetPen({clBlack, psSolid, 0});
    canvas.Rectangle(110, 110, 210, 150);
    TFont font;
    font.name = "Arial";
    font.height = -14;
    canvas.SetFont(font);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextAlign(TA_CENTER | TA_BASELINE);
    canvas.TextOut(160, 170, "Quota 1,50 m");
    font.name = "Symbol";
    font.escapement = 900;
    // The font has to be set again for the new face and angle to reach the canvas. The height of
    // -14 carries over from the first text.
    canvas.SetFont(font);
    canvas.TextOut(200, 60, " f16 g=18");
  }
  // Only checks that something was drawn; exact pixels are left to the tests above.
  EXPECT_FALSE(InkBox(image).isEmpty());
  QTemporaryDir scratch;
  EXPECT_TRUE(image.save(scratch.filePath("sample.png")));
}

}  // namespace test_TQtCanvas
