/*
 * Draws on a recording canvas and compares the calls it logged, or the pen, font and background
 * state it reports, with numbers worked out by hand. A test sets the mapping and the drawing tools
 * first, since a logged call holds device coordinates and the tools in force when it was made.
 * Most tests read the log by index, so the order of the drawing calls in a test is part of its
 * expectations.
 */
#include "platform/Tcanvas.h"

#include <gtest/gtest.h>

#include "platform/Trecording_canvas.h"

namespace test_Tcanvas {

// Two device pixels per logical unit, y up,
// the logical origin at device (0, 100).
void MapTwoPixelsPerUnitYUp(TCanvas& canvas) {
  // The mode has to come first: in text mode the mapping refuses new extents. With these values a
  // logical (x, y) lands on device (2x, 100 - 2y), so (1, 1) becomes (2, 98).
  TMapping& m = canvas.Mapping();
  m.SetMapMode(MM_ANISOTROPIC);
  m.SetWindowExt(1, 1);
  m.SetViewportExt(2, -2);
  m.SetViewportOrg(0, 100);
}

TEST(Canvas, RecordsCallsInDeviceCoordinates) {
  TRecordingCanvas canvas;
  MapTwoPixelsPerUnitYUp(canvas);
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  // The corners go through the same mapping: (10, 0) gives 100 - 0 = 100 for y and (0, 10) gives
  // 100 - 20 = 80.
  const TPoint triangle[] = {{0, 0}, {10, 0}, {0, 10}};
  canvas.Polygon(triangle);
  // The corners are given in reverse and y is flipped as well, so they map to (20, 80) and (0,
  // 100) and must be sorted before they are logged.
  canvas.Rectangle(10, 10, 0, 0);
  // The last four arguments are the two points that bound the arc, and they are logged as points
  // beside the box: (10, 5) becomes (20, 90) and (5, 10) becomes (10, 80).
  canvas.Arc(0, 0, 10, 10, 10, 5, 5, 10);

  const auto& calls = canvas.Calls();
  // Five drawing calls leave four entries, because MoveTo logs nothing itself and its point
  // becomes the start of the polyline from LineTo. The size is asserted so that the indexing below
  // cannot run past the end.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, TCanvasCall::Polyline);
  EXPECT_EQ(calls[0].points, (std::vector<TPoint>{{2, 98}, {10, 98}}));
  EXPECT_EQ(calls[1].points, (std::vector<TPoint>{{0, 100}, {20, 100}, {0, 80}}));
  EXPECT_EQ(calls[2].box, (TRect{0, 80, 20, 100})) << "boxes arrive normalised on the device";
  EXPECT_EQ(calls[3].box, (TRect{0, 80, 20, 100}));
  EXPECT_EQ(calls[3].points, (std::vector<TPoint>{{20, 90}, {10, 80}}));
}

TEST(Canvas, LineToAndTextOutMoveTheCurrentPosition) {
  TRecordingCanvas canvas;
  canvas.MoveTo(3, 4);
  canvas.LineTo(7, 8);
  EXPECT_EQ(canvas.PenPos(), (TPoint{7, 8}));
  const TPoint line[] = {{0, 0}, {1, 1}};
  canvas.Polyline(line);
  EXPECT_EQ(canvas.PenPos(), (TPoint{7, 8})) << "a polyline leaves the position alone";
  canvas.TextOut(10, 20, "abcd");
  // No text alignment is set here, so the position moves right by the measured width and y stays
  // at 20.
  EXPECT_EQ(canvas.PenPos(), (TPoint{10 + canvas.TextWidth("abcd"), 20}));
}

// After TextOut the position lies past the text as drawn, however late it
// is asked for: a later font or mapping does not change the width it moved by.
TEST(Canvas, ThePositionAfterATextKeepsTheWidthItWasDrawnWith) {
  TRecordingCanvas canvas;
  // Measured before the font and the mapping change, because the same call afterwards would answer
  // for the tripled font and the new scale.
  const int larga = canvas.TextWidth("abcd");
  canvas.TextOut(10, 20, "abcd");
  TFont grande = canvas.Font();
  grande.height *= 3;
  canvas.SetFont(grande);
  canvas.Mapping().SetMapMode(MM_ANISOTROPIC);
  canvas.Mapping().SetViewportExt(3, 3);
  // PenPos is first asked for here, after both changes, so a width computed on demand from the
  // current state would give another x.
  EXPECT_EQ(canvas.PenPos(), (TPoint{10 + larga, 20}));
  // This leaves a second text whose end has not been asked for, and the move that follows has to
  // replace it.
  canvas.TextOut(0, 0, "ab");
  canvas.MoveTo(5, 6);
  EXPECT_EQ(canvas.PenPos(), (TPoint{5, 6})) << "a move forgets the text";
}

// The pen is in logical units, while the expected width and style are those of the device.
struct PenCase {
  const char* name;
  TPen pen;
  int deviceWidth;
  TPenStyle deviceStyle;
};

TEST(Canvas, PenWidthIsLogicalAndWideStyledPensDrawSolid) {
  TRecordingCanvas canvas;
  MapTwoPixelsPerUnitYUp(canvas);
  // With two pixels to a unit, width 3 gives 6. The dashes depend on the logical width, not the
  // device one: the one-unit dashed pen keeps them although it is 2 pixels wide, and the two-unit
  // dotted pen loses them. Width 0 does not scale and is one pixel.
  const PenCase cases[] = {
      {"cosmetic pen is one pixel", {clBlack, psSolid, 0}, 1, psSolid},
      {"width scales with the mapping", {clBlack, psSolid, 3}, 6, psSolid},
      {"one-unit dashed pen keeps its dashes", {clBlack, psDash, 1}, 2, psDash},
      {"wider dashed pen draws solid", {clBlack, psDot, 2}, 4, psSolid},
      {"clear pen stays clear", {clBlack, psClear, 5}, 10, psClear},
  };
  for (const PenCase& c : cases) {
    canvas.SetPen(c.pen);
    EXPECT_EQ(canvas.DevicePenWidth(), c.deviceWidth) << c.name;
    EXPECT_EQ(canvas.DevicePenStyle(), c.deviceStyle) << c.name;
  }
}

TEST(Canvas, FontHeightAndTextExtentFollowTheMapping) {
  TRecordingCanvas canvas;
  MapTwoPixelsPerUnitYUp(canvas);
  TFont font;
  font.height = -10;
  canvas.SetFont(font);
  EXPECT_EQ(canvas.DeviceFontHeight(), -20) << "the sign survives a y-up mapping";
  // 20-pixel em: 4 characters of 10 pixels, a 25-pixel cell; back in units
  // that is 20 wide and 12.5, rounded up, high.
  EXPECT_EQ(canvas.TextExtent("abcd"), (TSize{20, 13}));
  // Zero must stay zero, with no minimum of one pixel as a pen of width 0 has.
  font.height = 0;
  canvas.SetFont(font);
  EXPECT_EQ(canvas.DeviceFontHeight(), 0);
}

TEST(Canvas, BrushChangesSetTheBackgroundUntilOverridden) {
  TRecordingCanvas canvas;
  // A solid brush sets both the background mode and its colour. The setting lasts until SetBkMode
  // or the next SetBrush, whichever comes later.
  canvas.SetBrush({clRed, bsSolid});
  EXPECT_EQ(canvas.BkMode(), OPAQUE);
  EXPECT_EQ(canvas.BkColor(), clRed);
  canvas.SetBkMode(TRANSPARENT);
  canvas.TextOut(0, 0, "x");
  EXPECT_EQ(canvas.Calls().back().bkMode, TRANSPARENT);
  canvas.SetBrush({clRed, bsCross});
  EXPECT_EQ(canvas.BkMode(), TRANSPARENT) << "a hatch draws its lines only";
  canvas.SetBrush({clBlue, bsSolid});
  EXPECT_EQ(canvas.BkMode(), OPAQUE);
}

TEST(Canvas, CallsKeepTheStateTheyWereMadeWith) {
  TRecordingCanvas canvas;
  // SetROP2 returns the mode it replaces, so this also pins the initial mode of a new canvas.
  EXPECT_EQ(canvas.SetROP2(R2_XORPEN), R2_COPYPEN);
  canvas.SetTextAlign(TA_CENTER | TA_BOTTOM);
  canvas.SetPen({clRed, psSolid, 2});
  canvas.Ellipse(0, 0, 4, 4);
  // Changing the mode after the ellipse checks that its entry holds a copy of the state and does
  // not follow the canvas.
  canvas.SetROP2(R2_COPYPEN);
  canvas.TextOut(1, 2, "é");
  const auto& calls = canvas.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rop2, R2_XORPEN);
  EXPECT_EQ(calls[0].pen.color, clRed);
  EXPECT_EQ(calls[1].rop2, R2_COPYPEN);
  EXPECT_EQ(calls[1].textAlign, TA_CENTER | TA_BOTTOM);
  EXPECT_EQ(calls[1].text, "é");
  // A new canvas maps one to one, so the reference point is logged as given.
  EXPECT_EQ(calls[1].reference, (TPoint{1, 2}));
}

// Wide styled pens draw solid; an inside-frame pen keeps its style, since
// the width is what it frames.
TEST(Canvas, DevicePenStyleKeepsInsideFrameWide) {
  // The device column turns solid just for the dashed pen of width 3; clear and inside-frame pens
  // keep their style at that width and above.
  const struct {
    TPenStyle style;
    int width;
    TPenStyle device;
  } cases[] = {{psDash, 1, psDash},          {psDash, 3, psSolid},
               {psClear, 3, psClear},        {psInsideFrame, 1, psInsideFrame},
               {psInsideFrame, 5, psInsideFrame}};
  for (const auto& c : cases) {
    TRecordingCanvas canvas;
    canvas.SetPen({clBlack, c.style, c.width});
    EXPECT_EQ(canvas.DevicePenStyle(), c.device) << int(c.style) << " width " << c.width;
  }
}

TEST(Canvas, DeviceCapsAnswerTheDevice) {
  // The fields changed here differ from one another, so an answer taken from the wrong field shows
  // up. An index the canvas does not know is answered with 0.
  TDeviceCaps caps;
  caps.widthMm = 210;
  caps.numColors = 2;
  caps.dpiY = 600;
  TRecordingCanvas canvas(caps);
  EXPECT_EQ(canvas.GetDeviceCaps(HORZSIZE), 210);
  EXPECT_EQ(canvas.GetDeviceCaps(NUMCOLORS), 2);
  EXPECT_EQ(canvas.GetDeviceCaps(LOGPIXELSY), 600);
  EXPECT_EQ(canvas.GetDeviceCaps(12345), 0);
  EXPECT_EQ(canvas.GetPixel(0, 0), CLR_INVALID);
}

}  // namespace test_Tcanvas
