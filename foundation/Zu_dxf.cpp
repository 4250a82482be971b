/*
 * Turns drawing calls into canvas output and, when OutputMode is 2 and a file is open, into DXF
 * entities. The model-unit variants convert their points to integers and hand over to the
 * device-unit primitives, which draw first and then ask WritesPenEntity or WritesText whether to
 * write. Output mode, current layer, layer table and the saved pen and brush are shared by the
 * whole process. An export sets OutputMode and the layer table, makes the context, opens the file,
 * draws and calls CloseDxf. The layer is chosen after the context is made, because the constructor
 * resets it.
 */
#include "foundation/Zu_dxf.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <span>

#include "foundation/Zu_dxfout.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"

std::int32_t OutputMode = 0;
std::int32_t CurrentLayer = 0;
std::int32_t ColorDevice = 1;
std::vector<std::string> DxfLayerNames;
Lista<int> DxfLayerColors;
std::int32_t DxfLayerCount = 0;

namespace {

constexpr std::int32_t kModePrinter = 1;
constexpr std::int32_t kModeDxf = 2;
constexpr double kRadToDeg = 57.29577950560105;
constexpr double kMinPenWidth = 0.1;
constexpr int kMaxFaceChars = 31;
// The platform draws weights from this one up as bold.
constexpr int kBoldWeight = 600;
// Arrows shorter than these (as 5 % of their length, model units) are not drawn.
constexpr double kArrowNone = 0.00001;
constexpr double kArrowShort = 0.01;

struct DefaultLayer {
  const char* name;
  int color;
};
// The position in this table is the layer index, so the order must agree with the kLayer constants
// of the header: SEZIONE is the nineteenth entry and kLayerSezione is 18.
constexpr DefaultLayer kDefaultLayers[] = {
    {"PRINCIPALE", 4},     {"TITOLI", 5},           {"TESTO", 144},        {"FERRI", 8},
    {"LINEE_QUOTA", 7},    {"STAFFE", 96},          {"LAYER_7", 11},       {"LAYER_8", 12},
    {"PILASTRI", 32},      {"TRAVI_ELEVAZIONE", 150}, {"TRAVI_FONDAZIONE", 84}, {"SOLAI", 161},
    {"PIASTRE", 246},      {"PIASTRE_FONDAZIONE", 118}, {"PARETI", 175},    {"IMPALCATI", 185},
    {"ELEMENTI_SECONDARI", 15}, {"PLINTI", 246},    {"SEZIONE", 7},
};

// The one saved pen and brush (a single set, not a stack).
struct SavedPenBrush {
  TColor brushColor = clWhite;
  TBrushStyle brushStyle = bsSolid;
  TColor penColor = clBlack;
  int penWidth = 1;
  TPenStyle penStyle = psSolid;
};
SavedPenBrush saved;

// Calls draw on the canvas; on a monochrome printer with the pen's colour
// black for that call only.
template <class Draw>
void OnCanvas(TCanvas* canvas, bool monoBlack, Draw draw) {
  if (!canvas) return;
  if (!monoBlack || OutputMode != kModePrinter || ColorDevice != 0) {
    draw(*canvas);
    return;
  }
  // The pen is copied, changed and set back as a whole. It is read again after drawing so that
  // only its colour is restored.
  TPen pen = canvas->Pen();
  const TColor keep = pen.color;
  pen.color = clBlack;
  canvas->SetPen(pen);
  draw(*canvas);
  pen = canvas->Pen();
  pen.color = keep;
  canvas->SetPen(pen);
}

struct RoundBox {
  float cx, cy, r;
};

// Centre and radius of the circle a box gives in the file, in single
// precision; a box that is not square gives the circle of half its width.
RoundBox RoundOf(int x1, int y1, int x2, int y2) {
  // The sum is made in 64 bits so that two large coordinates cannot overflow. The box (0,0)-(10,6)
  // gives centre (5,3) and radius 5.
  return {float((std::int64_t(x1) + x2) * 0.5), float((std::int64_t(y1) + y2) * 0.5),
          float(std::fabs(double(x2) - x1) * 0.5)};
}

// The Symbol font writes phi with the letter f (the diameter sign, %%c in
// the file) and the double prime with the byte 0xB2 (U+00B2 here).
std::string SymbolToDxf(std::string text) {
  // Only the first f is replaced, so "f12" becomes "%%c12" and a later f stays a letter.
  if (const auto f = text.find('f'); f != std::string::npos) text.replace(f, 1, "%%c");
  constexpr std::string_view kDoublePrime = "\xC2\xB2";
  if (text.ends_with(kDoublePrime)) text.replace(text.size() - kDoublePrime.size(), kDoublePrime.size(), "\"");
  return text;
}

int Trunc(double v) { return int(v); }

// The face name's first 31 characters, cut at a character boundary.
std::string FaceName(const std::string& name) {
  int chars = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // UTF-8 continuation bytes have the top bits 10 and are not counted, so the limit is in
    // characters and the cut falls before the lead byte of the 32nd.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    if (chars++ == kMaxFaceChars) return name.substr(0, i);
  }
  return name;
}

}  // namespace

void SetDxfLayers(const Lista<int>* colors, const std::vector<std::string>* names) {
  // The table is emptied before the arguments are read, so they must not be the global lists
  // themselves. If only one list is given, it is ignored and the default layers are used.
  DxfLayerColors.Clear();
  DxfLayerNames.clear();
  if (colors && names) {
    const std::int32_t n = std::min(colors->Count(), std::int32_t(names->size()));
    for (std::int32_t i = 0; i < n; ++i) {
      DxfLayerColors.Add((*colors)[i]);
      DxfLayerNames.push_back((*names)[std::size_t(i)]);
    }
  } else {
    for (const DefaultLayer& layer : kDefaultLayers) {
      DxfLayerColors.Add(layer.color);
      DxfLayerNames.emplace_back(layer.name);
    }
  }
  DxfLayerCount = DxfLayerColors.Count();
}

// With the table empty, LayerName answers "0" for every index until SetDxfLayers fills it again.
void FreeDxfLayers() {
  DxfLayerColors.Clear();
  DxfLayerNames.clear();
  DxfLayerCount = 0;
}

namespace {

// Why no file can be written at `path` (the system's error number): no
// name, a folder that is not there or is no folder, or a folder in its
// place; 0 when it may be.
int MotivoNonScrivibile(const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return ENOENT;
  std::error_code ec;
  const fs::path target(path);
  // A bare file name has no parent path, so the current folder is the one tested.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const fs::file_type tipo = fs::status(folder, ec).type();
  if (tipo == fs::file_type::not_found) return ENOENT;
  // The system's own error is preferred when the status call failed, for instance on a denied
  // folder; ENOTDIR is left for a path that exists but is something else.
  if (tipo != fs::file_type::directory) return ec ? ec.value() : ENOTDIR;
  return fs::is_directory(target, ec) ? EISDIR : 0;
}

}  // namespace

ZU_Dxf::ZU_Dxf(TCanvas* canvas) : Canvas(canvas) {
  CurrentLayer = kLayerPrincipale;
  // A device with more colours than a table holds answers -1: a colour device.
  const int colors = canvas ? canvas->GetDeviceCaps(NUMCOLORS) : -1;
  // A null canvas counts as a colour device because its -1 fails the range test. The result is
  // global, so the context made last decides it for every context.
  ColorDevice = (OutputMode == kModePrinter && colors >= 0 && colors <= 2) ? 0 : 1;
}

// Defined here rather than in the header, where ZuDxfFile is only declared and unique_ptr could
// not delete it.
ZU_Dxf::~ZU_Dxf() = default;

bool ZU_Dxf::OpenDxf(const std::string& path, std::string* error) {
  // Dropped before the path is tested, so after a failed open no file is open and drawing goes on
  // without writing entities.
  dxfFile_.reset();
  if (const int motivo = MotivoNonScrivibile(path)) {
    const std::string file = InLingua("Impossibile scrivere il file ", "Cannot write the file ") + path;
    if (error) *error = file + ": " + MotivoSistema(motivo);
    return false;
  }
  // The three globals can be changed separately. The smallest count keeps the names and colours
  // paired and inside both lists.
  const std::int32_t count =
      std::min({DxfLayerCount, DxfLayerColors.Count(), std::int32_t(DxfLayerNames.size())});
  std::vector<std::int32_t> colors(DxfLayerColors.begin(), DxfLayerColors.begin() + count);
  dxfFile_ = std::make_unique<ZuDxfFile>(
      path, std::span(DxfLayerNames.data(), std::size_t(count)), std::span<const std::int32_t>(colors));
  return true;
}

bool ZU_Dxf::CloseDxf(std::string* error) {
  if (!dxfFile_) return true;
  const bool ok = dxfFile_->Finish(error);
  // The file is released even when Finish fails, so a second CloseDxf finds nothing open and
  // returns true; the first result is the one to check.
  dxfFile_.reset();
  return ok;
}

// Without a canvas the answer is 0, which lets a context made only for DXF write its pen entities.
int ZU_Dxf::IsPenWhite() const { return Canvas && Canvas->Pen().color == clWhite ? 1 : 0; }

bool ZU_Dxf::WritesText() const { return OutputMode == kModeDxf && dxfFile_; }

bool ZU_Dxf::WritesPenEntity() const { return WritesText() && !IsPenWhite(); }

std::string ZU_Dxf::LayerName(std::int32_t layer) const {
  // Outside the table (a short custom table, or none) entities go to the
  // layer every reader has.
  if (layer < 0 || layer >= std::int32_t(DxfLayerNames.size())) return "0";
  // The name is looked up when the entity is written, while OpenDxf received the table earlier.
  // Changing the table in between could name layers that the file's header does not list.
  return DxfLayerNames[std::size_t(layer)];
}

void ZU_Dxf::MoveTo(int x, int y) {
  if (Canvas) Canvas->MoveTo(x, y);
  // Only DXF mode records the point, so a switch to that mode after a MoveTo leaves DxfPoint at
  // its older value.
  if (OutputMode == kModeDxf) DxfPoint = {x, y};
}

void ZU_Dxf::LineTo(int x, int y) {
  OnCanvas(Canvas, true, [&](TCanvas& c) { c.LineTo(x, y); });
  if (WritesPenEntity()) dxfFile_->Line(LayerName(CurrentLayer), DxfPoint, {x, y});
}

void ZU_Dxf::Line(int x1, int y1, int x2, int y2) {
  OnCanvas(Canvas, false, [&](TCanvas& c) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  });
  if (WritesPenEntity()) dxfFile_->Line(LayerName(CurrentLayer), {x1, y1}, {x2, y2});
}

void ZU_Dxf::Polyline(const TPoint* points, int last) {
  // With no canvas there is no pen to test, and WritePolyline does the rest, including the refusal
  // of fewer than two points.
  if (!Canvas) {
    WritePolyline(points, last);
    return;
  }
  if (last < 0) return;
  // last is an index, so last = 3 passes four points.
  OnCanvas(Canvas, true, [&](TCanvas& c) { c.Polyline(std::span(points, std::size_t(last) + 1)); });
  if (last >= 1 && WritesPenEntity())
    dxfFile_->Polyline(LayerName(CurrentLayer), std::span(points, std::size_t(last) + 1), false);
}

void ZU_Dxf::WritePolyline(const TPoint* points, int last) {
  if (last >= 1 && WritesText())
    dxfFile_->Polyline(LayerName(CurrentLayer), std::span(points, std::size_t(last) + 1), false);
}

void ZU_Dxf::Polygon(const TPoint* points, int n) {
  if (n <= 0) return;
  const std::span vertices(points, std::size_t(n));
  OnCanvas(Canvas, true, [&](TCanvas& c) { c.Polygon(vertices); });
  if (WritesPenEntity()) dxfFile_->Polyline(LayerName(CurrentLayer), vertices, true);
}

void ZU_Dxf::Ellipse(int x1, int y1, int x2, int y2) {
  OnCanvas(Canvas, true, [&](TCanvas& c) { c.Ellipse(x1, y1, x2, y2); });
  if (!WritesPenEntity()) return;
  const RoundBox r = RoundOf(x1, y1, x2, y2);
  dxfFile_->Circle(LayerName(CurrentLayer), r.cx, r.cy, r.r);
}

void ZU_Dxf::Circle(int x, int y, double r) {
  // In double, saturated: a point or a radius at the int32 edge must not overflow.
  const double R = RoundInt(r);
  // For centre (10,10) and r = 2.4, R is 2 and the box runs from 8 to 12 on both axes; Ellipse
  // then draws it and writes the DXF circle.
  Ellipse(TruncInt(x - R), TruncInt(y - R), TruncInt(x + R), TruncInt(y + R));
}

void ZU_Dxf::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  OnCanvas(Canvas, false, [&](TCanvas& c) { c.Arc(x1, y1, x2, y2, x3, y3, x4, y4); });
  if (!WritesPenEntity()) return;
  const RoundBox r = RoundOf(x1, y1, x2, y2);
  // The angle is taken from the box's centre to the given point, in degrees from -180 to 180. A
  // point straight along +y from the centre gives 90, and the point's distance does not matter.
  const float start = float(std::atan2(double(y3 - r.cy), double(x3 - r.cx)) * kRadToDeg);
  const float end = float(std::atan2(double(y4 - r.cy), double(x4 - r.cx)) * kRadToDeg);
  dxfFile_->Arc(LayerName(CurrentLayer), r.cx, r.cy, r.r, start, end);
}

void ZU_Dxf::Rectangle(int x1, int y1, int x2, int y2) {
  OnCanvas(Canvas, true, [&](TCanvas& c) { c.Rectangle(x1, y1, x2, y2); });
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int low = std::min(y1, y2), high = std::max(y1, y2);
  const TPoint corners[] = {{left, low}, {right, low}, {right, high}, {left, high}};
  // Polygon writes the closed outline to the DXF file, since the canvas call above adds no entity.
  // The corners are sorted first, so the outline runs the same way round whichever opposite
  // corners were given.
  Polygon(corners, 4);
}

void ZU_Dxf::TextOut(int x, int y, const std::string& text, int box) {
  if (box && Canvas) {
    const TSize size = Canvas->TextExtent(text);
    // The frame comes before the text because its polygon is filled and would cover it. A text 40
    // wide at x = 100 is framed from 60 to 140, whatever the alignment.
    if (box == 1) Rectangle(x - size.cx, y, x + size.cx, y + size.cy);
  }
  if (Canvas) Canvas->TextOut(x, y, text);
  // Text is tested without the pen, so a white pen keeps lines out of the file but not text.
  if (WritesText()) WriteTextEntity(x, y, text);
}

void ZU_Dxf::WriteTextEntity(int x, int y, const std::string& text) {
  DxfText entity;
  entity.second = {x, y};
  entity.text = text;
  if (Canvas) {
    const unsigned align = Canvas->TextAlign();
    // Right and centred text is placed by its second point alone; left-aligned text also sets the
    // first. The horizontal codes are DXF's: 1 centre, 2 right.
    switch (align & TA_HORZ_MASK) {
      case TA_RIGHT: entity.horizontal = 2; break;
      case TA_CENTER: entity.horizontal = 1; break;
      default: entity.first = {x, y};
    }
    entity.vertical = (align & TA_BOTTOM) ? 1 : 3;
    entity.height = Canvas->TextExtent(text).cy / 2;
    // The escapement is in tenths of a degree and the sign is turned: 900 becomes -90.
    entity.rotation = -Canvas->Font().escapement * 0.1;
    if (Canvas->Font().name == "Symbol") entity.text = SymbolToDxf(text);
  } else {
    entity.first = {x, y};
  }
  // Text drawn while another layer is current goes to the text layer, so with CurrentLayer at 3 it
  // lands on layer 2. CurrentLayer itself does not change.
  const bool textLayer =
      CurrentLayer == kLayerTitoli || CurrentLayer == kLayerTesto || CurrentLayer == kLayerLineeQuota;
  dxfFile_->Text(LayerName(textLayer ? CurrentLayer : kLayerTesto), entity);
}

void ZU_Dxf::LineR(const cPoint2D& p1, const cPoint2D& p2, double s) {
  const TPoint a = p1.ToTPoint(s), b = p2.ToTPoint(s);
  // Goes through Line, which carries both ends, so no MoveTo is needed and DxfPoint is left alone.
  DrawLine(a.x, a.y, b.x, b.y);
}

// Takes the index of the last point, whereas PolygonR takes a count; passing a count here would
// read one point too many.
void ZU_Dxf::PolylineR(const cPoint2D* points, int last, double s) {
  if (last < 0) return;
  std::vector<TPoint> device(std::size_t(last) + 1);
  for (std::size_t i = 0; i < device.size(); ++i) device[i] = points[i].ToTPoint(s);
  Polyline(device.data(), last);
}

void ZU_Dxf::PolygonR(const cPoint2D* points, int n, double s) {
  if (n <= 0) return;
  std::vector<TPoint> device(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < device.size(); ++i) device[i] = points[i].ToTPoint(s);
  Polygon(device.data(), n);
}

void ZU_Dxf::EllipseR(const cPoint2D& p1, const cPoint2D& p2, double s) {
  const TPoint a = p1.ToTPoint(s), b = p2.ToTPoint(s);
  Ellipse(a.x, a.y, b.x, b.y);
}

void ZU_Dxf::RectangleR(const cPoint2D& p1, const cPoint2D& p2, double s) {
  RectanglePoints(p1.ToTPoint(s), p2.ToTPoint(s));
}

void ZU_Dxf::ArcR(const cPoint2D& p1, const cPoint2D& p2, const cPoint2D& p3, const cPoint2D& p4,
                  double s) {
  const TPoint a = p1.ToTPoint(s), b = p2.ToTPoint(s), c = p3.ToTPoint(s), d = p4.ToTPoint(s);
  Arc(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
}

void ZU_Dxf::CircleR(const cPoint2D& centre, double r) {
  const TPoint c = centre.ToTPoint(1.0);
  Circle(c.x, c.y, r);
}

TSize ZU_Dxf::TextOutR(const cPoint2D& p, const std::string& text, int box) {
  const TPoint at = p.ToTPoint(1.0);
  TextOut(at.x, at.y, text, box);
  return Canvas ? Canvas->TextExtent(text) : TSize{};
}

TSize ZU_Dxf::TextOutValue(int x, int y, double value, int decimals, TipoUnita type) {
  const std::string text = FormatInUnit(value, type, decimals);
  TextOut(x, y, text, 0);
  return Canvas ? Canvas->TextExtent(text) : TSize{};
}

void ZU_Dxf::ArrowR(cPoint2D from, cPoint2D to, int filled, double s, int headAtStart, int skipShort,
                    const double* headLength, double offset) {
  const cPoint2D shaft = to - from;
  double head = shaft.Length() * 0.05;
  // As head is 5 % of the length, the limits mean lengths of 0.0002 and, with skipShort, 0.2 model
  // units. The scale s plays no part in the test.
  if (head < kArrowNone || (skipShort && head < kArrowShort)) return;
  if (headLength) head = *headLength;
  // The brush keeps its colour but becomes solid, and it stays solid after the arrow is drawn.
  if (filled && Canvas) Canvas->SetBrush({Canvas->Brush().color, bsSolid});
  const cPoint2D u = shaft.Unit();
  const cPoint2D n = shaft.Normal();
  from += n * offset;
  to += n * offset;
  LineR(from, to, s);
  auto drawHead = [&](const cPoint2D& tip, const cPoint2D& base) {
    // The head is as wide as it is long. From (0,0) to (10,0) head is 0.5, so the base lies at x =
    // 9.5 with wings 0.25 to either side.
    const cPoint2D wing1 = base + n * (head / 2), wing2 = base - n * (head / 2);
    if (filled) {
      const cPoint2D triangle[] = {tip, wing1, wing2};
      PolygonR(triangle, 3, s);
    } else {
      LineR(tip, wing1, s);
      LineR(tip, wing2, s);
    }
  };
  if (headAtStart) drawHead(from, from + u * head);
  drawHead(to, to - u * head);
}

void ZU_Dxf::DrawAxes(double size, double s) {
  const double L = size * s, a = L / 5, t = L + L / 3;
  // Truncation toward zero keeps the two halves symmetric: a / 2 = 2.5 gives 2 and -2. With size
  // 30 and s = 1 the axis ends at 30, its head reaches 40 and the square spans -3 to 3.
  const int iL = Trunc(L), it = Trunc(t), ha = Trunc(a / 2), mha = Trunc(-a / 2);
  Line(0, 0, 0, iL);
  Line(0, 0, iL, 0);
  Line(mha, iL, 0, it);
  Line(0, it, ha, iL);
  Line(mha, iL, ha, iL);
  Line(iL, mha, it, 0);
  Line(it, 0, iL, ha);
  Line(iL, mha, iL, ha);
  Rectangle(mha, mha, ha, ha);
  if (!Canvas) return;
  // The letters are for the eye only and stay out of the DXF file.
  Canvas->TextOut(0, it, "Y");
  const int w = Canvas->TextWidth("X"), h = Canvas->TextHeight("Y");
  Canvas->TextOut(Trunc(L + L / 3 + w), Trunc(-h / 2.0), "X");
}

void SetBrush(ZU_Dxf* ctx, TColor color, TBrushStyle style, int save) {
  if (!ctx) return;
  if (ctx->Canvas) {
    // Saving needs a canvas to read from; without one the saved set keeps its older values. A
    // second save overwrites the first, so save and restore pairs cannot be nested.
    if (save) {
      saved.brushColor = ctx->Canvas->Brush().color;
      saved.brushStyle = ctx->Canvas->Brush().style;
    }
    ctx->Canvas->SetBrush({color, style});
  }
  ctx->BrushColor = color;
}

void SetPen(ZU_Dxf* ctx, TColor color, TPenStyle style, int width, int save) {
  if (!ctx) return;
  if (ctx->Canvas) {
    const TPen& pen = ctx->Canvas->Pen();
    if (save) {
      saved.penColor = pen.color;
      saved.penWidth = pen.width;
      saved.penStyle = pen.style;
    }
    ctx->Canvas->SetPen({color, style, width});
  }
  // The floor applies to the recorded width only: a width of 0 reaches the canvas as 0 and is
  // recorded as 0.1.
  ctx->PenWidth = std::max(double(width), kMinPenWidth);
  ctx->PenColor = color;
}

// The saved set is not used up, so restoring twice gives the same result. If nothing was saved
// before, the starting values are applied: a solid white brush and a solid black pen of width 1.
void RestorePenBrush(ZU_Dxf* ctx, int brush, int pen) {
  if (!ctx) return;
  if (brush) {
    if (ctx->Canvas) ctx->Canvas->SetBrush({saved.brushColor, saved.brushStyle});
    ctx->BrushColor = saved.brushColor;
  }
  if (pen) {
    if (ctx->Canvas) ctx->Canvas->SetPen({saved.penColor, saved.penStyle, saved.penWidth});
    ctx->PenWidth = saved.penWidth;
    ctx->PenColor = saved.penColor;
  }
}

PenBrushPropri::PenBrushPropri()
    : brushColor_(saved.brushColor),
      penColor_(saved.penColor),
      brushStyle_(saved.brushStyle),
      penStyle_(saved.penStyle),
      penWidth_(saved.penWidth) {
  // The old set is already in the members when this resets it. No canvas is touched, only what a
  // later RestorePenBrush will apply.
  saved = SavedPenBrush();
}

// Objects of this class must end in the reverse order of their making, as locals do, or an inner
// set would be left behind.
PenBrushPropri::~PenBrushPropri() {
  saved.brushColor = brushColor_;
  saved.brushStyle = brushStyle_;
  saved.penColor = penColor_;
  saved.penWidth = penWidth_;
  saved.penStyle = penStyle_;
}

void InstallPenBrush(ZU_Dxf* ctx, const TPen* pen, const TBrush* brush) {
  // Only the canvas changes here; PenColor, BrushColor and PenWidth keep what was last recorded.
  if (!ctx || !ctx->Canvas) return;
  if (pen) ctx->Canvas->SetPen(*pen);
  if (brush) ctx->Canvas->SetBrush(*brush);
}

void SaveHighlightPen(ZU_Dxf* ctx, bool highlight) {
  // A copy is taken because SetPen replaces the canvas pen. The pen is saved even without
  // highlight, so the caller can restore in both cases.
  const TPen current = ctx && ctx->Canvas ? ctx->Canvas->Pen() : TPen{};
  SetPen(ctx, highlight ? clRed : current.color, current.style, current.width, 1);
}

TFont FontToLogFont(const TFont& font, int escapement) {
  TFont log = font;
  log.escapement = escapement;
  // Weights collapse to two: 600 becomes bold and 500 becomes normal.
  log.weight = font.weight >= kBoldWeight ? FW_BOLD : FW_NORMAL;
  log.name = FaceName(font.name);
  return log;
}

TFont CreateFontFromLog(const TFont& logFont, TColor color) {
  TFont font = logFont;
  font.color = color;
  return font;
}

void SetCanvasFont(TCanvas* canvas, int escapement, const TFont* font) {
  if (!canvas || !font) return;
  canvas->SetFont(CreateFontFromLog(FontToLogFont(*font, escapement), font->color));
}
