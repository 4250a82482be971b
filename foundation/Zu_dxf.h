#pragma once
// The drawing context through which every picture is drawn: it forwards each
// primitive to a canvas (screen, printer, picture, metafile) and, while
// OutputMode is 2, also appends the matching entity to the DXF file it has
// open, so one drawing routine serves every target. Coordinates of the
// device-unit primitives are the canvas's logical units; the variants ending
// in R take model points and a scale, rounding each coordinate half up. No
// primitive flips the y axis or adds an offset: the caller sets the mapping.
// A context is made per drawing and never owns its canvas.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_types.h"
#include "foundation/Zu_unita.h"
#include "platform/Tcanvas.h"

class ZuDxfFile;

// 0 screen (at start), 1 printer, 2 DXF export, 3 metafile or bitmap. Whoever
// prints, exports or renders sets it before making a context and puts the old
// value back afterwards. The context tells apart only 1 (black pens on a
// monochrome printer) and 2 (entities written).
extern std::int32_t OutputMode;
// Index in the layer table of the layer the next entities go to; every new
// context resets it to 0.
extern std::int32_t CurrentLayer;
// 0 when the last context was made for a printer reporting 0 to 2 colours.
extern std::int32_t ColorDevice;
// The layer table: names, DXF colour numbers, and the number of layers listed.
extern std::vector<std::string> DxfLayerNames;
extern Lista<int> DxfLayerColors;
extern std::int32_t DxfLayerCount;

// Layers the drawings use by index.
inline constexpr std::int32_t kLayerPrincipale = 0;
inline constexpr std::int32_t kLayerTitoli = 1;
inline constexpr std::int32_t kLayerTesto = 2;
inline constexpr std::int32_t kLayerFerri = 3;
inline constexpr std::int32_t kLayerLineeQuota = 4;
inline constexpr std::int32_t kLayerStaffe = 5;
inline constexpr std::int32_t kLayerSezione = 18;

// With both lists: the table of their pairs (the shorter list decides the
// count). With none: the 19 default layers.
void SetDxfLayers(const Lista<int>* colors = nullptr, const std::vector<std::string>* names = nullptr);
// Empties the table; the count goes to 0 with it.
void FreeDxfLayers();

class ZU_Dxf {
 public:
  // canvas may be null: then only DXF entities are written.
  explicit ZU_Dxf(TCanvas* canvas);
  // A DXF file still open is dropped unwritten: only CloseDxf saves it.
  ~ZU_Dxf();
  ZU_Dxf(const ZU_Dxf&) = delete;
  ZU_Dxf& operator=(const ZU_Dxf&) = delete;

  TCanvas* Canvas = nullptr;
  // Fonts of the current view, filled by the window that draws; never owned.
  std::array<TFont*, 4> ViewFonts{};
  // Pen and brush as last set through SetPen, SetBrush and RestorePenBrush.
  TColor PenColor = clBlack;
  TColor BrushColor = clWhite;
  double PenWidth = 0.0;
  // Start of the LINE that the next LineTo writes: the last MoveTo in DXF mode.
  TPoint DxfPoint;

  // Starts a DXF file at `path` with its header and tables. A path that
  // cannot be written (no such folder, a folder itself) gives false with the
  // reason in `error`, and nothing is written. An open file is dropped first.
  bool OpenDxf(const std::string& path, std::string* error = nullptr);
  // Ends the open file and saves it, whatever OutputMode is. False, with the
  // reason, when it cannot be saved (an old file at the path is then kept);
  // true when no file was open.
  bool CloseDxf(std::string* error = nullptr);
  bool DxfOpen() const { return dxfFile_ != nullptr; }
  // 1 when the canvas pen is white (such lines stay out of the DXF file).
  int IsPenWhite() const;

  // Device-unit primitives. Those that draw lines or outlines with the pen
  // (LineTo, Polyline, Polygon, Ellipse, Circle, Rectangle) draw black on a
  // monochrome printer and leave the pen's colour as it was.
  void MoveTo(int x, int y);
  // Writes a LINE from DxfPoint: callers pair it with a MoveTo to its start.
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2);
  void DrawLine(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2); }
  // Points 0..last (last is an index). One point draws a dot and no entity.
  void Polyline(const TPoint* points, int last);
  // The open polyline of points 0..last into the DXF file only, with no pen test.
  void WritePolyline(const TPoint* points, int last);
  // Closed and filled; n is a count.
  void Polygon(const TPoint* points, int n);
  // An ellipse in the box; in DXF the circle of half the box's width.
  void Ellipse(int x1, int y1, int x2, int y2);
  // Radius rounded half up to device units.
  void Circle(int x, int y, double r);
  // Box, then start and end points giving the rays of the arc's ends.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // The canvas gets the rectangle and then its corner polygon.
  void Rectangle(int x1, int y1, int x2, int y2);
  void RectanglePoints(TPoint a, TPoint b) { Rectangle(a.x, a.y, b.x, b.y); }
  // Text at (x, y) with the canvas's font and alignment. box 1 first frames it
  // with Rectangle(x - w, y, x + w, y + h); other values do not frame.
  void TextOut(int x, int y, const std::string& text, int box = 0);
  void WriteText(int x, int y, const std::string& text, int box = 0) { TextOut(x, y, text, box); }

  // Model-unit variants: each point becomes ToTPoint(s).
  void LineR(const cPoint2D& p1, const cPoint2D& p2, double s);
  void PolylineR(const cPoint2D* points, int last, double s);
  void PolygonR(const cPoint2D* points, int n, double s);
  void EllipseR(const cPoint2D& p1, const cPoint2D& p2, double s);
  void RectangleR(const cPoint2D& p1, const cPoint2D& p2, double s);
  void ArcR(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p3, const cPoint2D& p4, double s);
  // The centre is only rounded (scale 1); r is in device units.
  void CircleR(const cPoint2D& centre, double r);
  // p is only rounded; returns the text's extent.
  TSize TextOutR(const cPoint2D& p, const std::string& text, int box = 0);
  // The value in the display unit of `type`; returns the text's extent.
  TSize TextOutValue(int x, int y, double value, int decimals, TipoUnita type);
  // An arrow from `from` to `to` with its head at `to` (and at `from` too
  // when headAtStart), filled or of two strokes, moved sideways by `offset`
  // along the right-hand normal. The head is 5 % of the length, or
  // *headLength when given. Nothing is drawn below 1e-5 of head, nor below
  // 0.01 with skipShort (both tested on the 5 % before headLength replaces it).
  void ArrowR(cPoint2D from, cPoint2D to, int filled, double s, int headAtStart, int skipShort,
              const double* headLength, double offset);
  // Axes x and y of length size s from the origin with their heads, a square
  // at the origin and the letters X and Y (on the canvas only).
  void DrawAxes(double size, double s);

 private:
  // Whether a pen entity goes into the file now.
  bool WritesPenEntity() const;
  bool WritesText() const;
  std::string LayerName(std::int32_t layer) const;
  void WriteTextEntity(int x, int y, const std::string& text);

  std::unique_ptr<ZuDxfFile> dxfFile_;
};

// Pen, brush and font helpers. A null context does nothing.
// save nonzero first keeps the brush's colour and style in the one saved set.
void SetBrush(ZU_Dxf* ctx, TColor color, TBrushStyle style, int save);
// save nonzero first keeps the pen's colour, width and style in the saved set.
// PenWidth becomes max(width, 0.1).
void SetPen(ZU_Dxf* ctx, TColor color, TPenStyle style, int width, int save);
// Puts back the saved brush and/or pen.
void RestorePenBrush(ZU_Dxf* ctx, int brush, int pen);
// For its life, drawings start from the saved pen and brush a new process
// starts with; the set it found is put back at its end. The set is one for
// the process: a drawing made for another document (a report picture) takes
// neither the last window drawing's set nor leaves its own to the next.
class PenBrushPropri {
 public:
  PenBrushPropri();
  ~PenBrushPropri();
  PenBrushPropri(const PenBrushPropri&) = delete;
  PenBrushPropri& operator=(const PenBrushPropri&) = delete;

 private:
  TColor brushColor_, penColor_;
  TBrushStyle brushStyle_;
  TPenStyle penStyle_;
  int penWidth_;
};
// Sets the pen and/or brush given on the canvas; a null one stays as it is.
void InstallPenBrush(ZU_Dxf* ctx, const TPen* pen, const TBrush* brush);
// Saves the canvas pen (RestorePenBrush(ctx, 0, 1) puts it back) and, with
// `highlight`, draws on in red.
void SaveHighlightPen(ZU_Dxf* ctx, bool highlight);
// The font as a logical font turned by `escapement` (tenths of a degree):
// weight 700 or 400, the face cut to 31 characters.
TFont FontToLogFont(const TFont& font, int escapement);
// A font from a logical font, in `color`.
TFont CreateFontFromLog(const TFont& logFont, TColor color);
// The canvas font becomes `font` turned by `escapement`, in the font's colour.
// A null font or canvas does nothing.
void SetCanvasFont(TCanvas* canvas, int escapement, const TFont* font);
