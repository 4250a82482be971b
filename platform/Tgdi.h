#pragma once
// Drawing attributes of the platform the program was designed on, with its
// values: colours as 0x00BBGGRR, pen and brush styles by ordinal, text-align
// flags, background modes and raster operations. Stored records and the
// metafile writer depend on these exact numbers.

#include <cstdint>
#include <string>

// A colour as 0x00BBGGRR (red in the low byte).
using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) {
  return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// What a pixel read answers outside the device or on a device that cannot be read.
constexpr TColor CLR_INVALID = TColor(0xFFFFFFFF);

// A size in device or logical units.
struct TSize {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Pen styles; the ordinals are those of the platform's pen styles. A dashed
// or dotted style wider than one logical unit draws solid, as there.
// psInsideFrame is solid, but a wide pen strokes rectangles and ellipses
// inside their box instead of centred on its edge.
enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Brush styles; from bsHorizontal on, ordinal - 2 is the platform's hatch index.
enum TBrushStyle : std::uint8_t {
  bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

// A pen. width is in logical units; 0 is a cosmetic pen, one device pixel
// whatever the mapping.
struct TPen {
  TColor color = clBlack;
  TPenStyle style = psSolid;
  int width = 1;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor color = clWhite;
  TBrushStyle style = bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr std::uint8_t DEFAULT_CHARSET = 1;

// A full turn of escapement, in its tenths of a degree.
inline constexpr int kGiroFont = 3600;

// A font as a logical-font record plus its colour. height is in logical
// units: negative gives the character height (without internal leading),
// positive the cell height, 0 a default size; a weight from 600 up is bold.
// escapement is in tenths of a
// degree, counter-clockwise on the device, and turns the whole line of text;
// a mapping with y up never mirrors it. name is UTF-8, at most 31 characters
// reach a metafile.
struct TFont {
  std::string name = "MS Sans Serif";
  int height = -11;
  int escapement = 0;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = DEFAULT_CHARSET;
  TColor color = clBlack;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Text-align flags. Horizontal: TA_LEFT, TA_RIGHT, TA_CENTER (TA_CENTER
// includes the TA_RIGHT bit); vertical: TA_TOP, TA_BOTTOM, TA_BASELINE.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;
constexpr unsigned TA_HORZ_MASK = 6;
constexpr unsigned TA_VERT_MASK = 24;

// Background modes: whether text cells, dash gaps and hatch gaps are filled
// with the background colour.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Raster operations of pens and brushes (text is always copied).
// R2_MASKPEN is pen AND destination.
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_COPYPEN = 13;

// Device capabilities a caller may ask for (GetDeviceCaps indices).
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
