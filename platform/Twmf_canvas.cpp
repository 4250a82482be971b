/*
 * Builds a placeable Windows metafile in memory. Each drawing primitive first writes records for
 * the state that differs from what was last written, then its own record, and then widens the
 * bounds of the picture. Bytes puts the headers and the window records in front only at the end,
 * because they depend on the final bounds, the largest record and the size of the object table.
 * Coordinates in the records are device pixels.
 */
#include "platform/Twmf_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/Zu_cp1252.h"

namespace {

constexpr std::uint16_t META_EOF = 0x0000;
constexpr std::uint16_t META_SETBKCOLOR = 0x0201;
constexpr std::uint16_t META_SETBKMODE = 0x0102;
constexpr std::uint16_t META_SETMAPMODE = 0x0103;
constexpr std::uint16_t META_SETROP2 = 0x0104;
constexpr std::uint16_t META_SETTEXTCOLOR = 0x0209;
constexpr std::uint16_t META_SETWINDOWORG = 0x020B;
constexpr std::uint16_t META_SETWINDOWEXT = 0x020C;
constexpr std::uint16_t META_SETTEXTALIGN = 0x012E;
constexpr std::uint16_t META_TEXTOUT = 0x0521;
constexpr std::uint16_t META_ELLIPSE = 0x0418;
constexpr std::uint16_t META_RECTANGLE = 0x041B;
constexpr std::uint16_t META_ARC = 0x0817;
constexpr std::uint16_t META_POLYGON = 0x0324;
constexpr std::uint16_t META_POLYLINE = 0x0325;
constexpr std::uint16_t META_SELECTOBJECT = 0x012D;
constexpr std::uint16_t META_DELETEOBJECT = 0x01F0;
constexpr std::uint16_t META_CREATEPENINDIRECT = 0x02FA;
constexpr std::uint16_t META_CREATEFONTINDIRECT = 0x02FB;
constexpr std::uint16_t META_CREATEBRUSHINDIRECT = 0x02FC;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
// Counts the words Bytes writes after the placeable part: type, header size, version, two for the
// file size, object count, two for the largest record and a final zero.
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kVersion = 0x0300;
constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t BS_SOLID = 0;
constexpr std::uint16_t BS_NULL = 1;
constexpr std::uint16_t BS_HATCHED = 2;
constexpr std::size_t kFaceNameBytes = 32;
// The standard record header: a 32-bit size in words and the function.
constexpr std::uint32_t kRecordHeaderWords = 3;

// Coordinates are 16-bit in the file; a device point beyond that range is
// pinned to its edge rather than wrapped to the other side of the picture.
std::uint16_t Coord(long v) { return std::uint16_t(std::int16_t(std::clamp<long>(v, -32768, 32767))); }

void PutWord(std::string& out, std::uint16_t w) {
  out += char(w & 0xFF);
  out += char(w >> 8);
}

void PutDword(std::string& out, std::uint32_t d) {
  PutWord(out, std::uint16_t(d & 0xFFFF));
  PutWord(out, std::uint16_t(d >> 16));
}

// The low word carries green and red, the second blue alone: clTeal, 0x808000, gives 0x8000 and
// 0x0080.
void PutColor(std::vector<std::uint16_t>& params, TColor c) {
  params.push_back(std::uint16_t(std::uint32_t(c) & 0xFFFF));
  params.push_back(std::uint16_t((std::uint32_t(c) >> 16) & 0xFF));
}

// Bytes two by two, little-endian, padded with a NUL to a whole word.
void PutBytes(std::vector<std::uint16_t>& params, std::string bytes) {
  if (bytes.size() % 2) bytes += '\0';
  for (std::size_t i = 0; i < bytes.size(); i += 2)
    params.push_back(std::uint16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8)));
}

// The count comes first, then the points with x before y, unlike the box and text records, where y
// leads.
std::vector<std::uint16_t> PointList(std::span<const TPoint> points) {
  std::vector<std::uint16_t> params{std::uint16_t(points.size())};
  for (const TPoint& p : points) {
    params.push_back(Coord(p.x));
    params.push_back(Coord(p.y));
  }
  return params;
}

// Box records store their corners backwards, bottom and right first; another order would still be
// a valid record but a different shape.
std::vector<std::uint16_t> BoxParams(const TRect& box) {
  return {Coord(box.bottom), Coord(box.right), Coord(box.top), Coord(box.left)};
}

// Appends one record; returns its size in words.
std::uint32_t AppendRecord(std::string& out, std::uint16_t function, const std::vector<std::uint16_t>& params) {
  // The size includes the header itself: a rectangle with four parameters is 7 words, the closing
  // record 3.
  const std::uint32_t words = kRecordHeaderWords + std::uint32_t(params.size());
  PutDword(out, words);
  PutWord(out, function);
  for (std::uint16_t w : params) PutWord(out, w);
  return words;
}

std::string FaceName(const std::string& utf8) {
  // The cut comes after the conversion, so it counts Windows-1252 bytes, and 31 of them leave room
  // for at least one NUL. The field is 32 bytes whatever the name.
  std::string face = Utf8ToCp1252(utf8).substr(0, kFaceNameBytes - 1);
  face.resize(kFaceNameBytes, '\0');
  return face;
}

}  // namespace

TWmfCanvas::TWmfCanvas(const TDeviceCaps& caps, TTextMeasurer measure) : TCanvas(caps), measure_(std::move(measure)) {}

void TWmfCanvas::Record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
  maxRecordWords_ = std::max(maxRecordWords_, AppendRecord(records_, function, params));
}

// Takes the lowest free slot and marks it used, or adds one at the end. Freed slots stay in the
// table, so its size is the highest number of objects alive at once, which Bytes writes in the
// header.
int TWmfCanvas::FreeSlot() {
  const auto it = std::find(slots_.begin(), slots_.end(), false);
  if (it != slots_.end()) {
    *it = true;
    return int(it - slots_.begin());
  }
  slots_.push_back(true);
  return int(slots_.size()) - 1;
}

// A player puts a new object in the lowest free slot of its table; ours
// mirrors that table to know the index the object gets.
void TWmfCanvas::Replace(std::uint16_t function, const std::vector<std::uint16_t>& params, int& slot) {
  // The old object is deleted only after the new one is selected, since until then it is still in
  // use. The new one therefore cannot get its slot: with a pen in 0 and a brush in 1, a new pen
  // goes to 2 and frees 0, which the next object takes. A negative slot means there is no earlier
  // object to delete.
  Record(function, params);
  const int created = FreeSlot();
  Record(META_SELECTOBJECT, {std::uint16_t(created)});
  if (slot >= 0) {
    Record(META_DELETEOBJECT, {std::uint16_t(slot)});
    slots_[std::size_t(slot)] = false;
  }
  slot = created;
}

void TWmfCanvas::SyncBackground() {
  // The mask pen only serves black pens on screen pictures, where it draws
  // the pixels copying draws: a metafile copies.
  const int rop2 = Rop2() == R2_MASKPEN ? R2_COPYPEN : Rop2();
  // The comparison uses the operation after the substitution, so switching between R2_MASKPEN and
  // R2_COPYPEN writes no record.
  if (background_.rop2 != rop2) {
    background_.rop2 = rop2;
    Record(META_SETROP2, {std::uint16_t(rop2)});
  }
  if (background_.mode != BkMode()) {
    background_.mode = BkMode();
    Record(META_SETBKMODE, {std::uint16_t(BkMode())});
  }
  if (background_.color != BkColor()) {
    background_.color = BkColor();
    std::vector<std::uint16_t> params;
    PutColor(params, BkColor());
    Record(META_SETBKCOLOR, params);
  }
}

void TWmfCanvas::SyncPen() {
  if (selected_.pen == Pen()) return;
  selected_.pen = Pen();
  // A cosmetic pen is written with width 0, any other with its device width. The record holds the
  // width as a point of which only x counts, hence the 0 after it.
  std::vector<std::uint16_t> params{std::uint16_t(DevicePenStyle()),
                                    std::uint16_t(Pen().width <= 0 ? 0 : DevicePenWidth()), 0};
  PutColor(params, Pen().color);
  Replace(META_CREATEPENINDIRECT, params, selected_.penSlot);
}

void TWmfCanvas::SyncBrush() {
  if (selected_.brush == Brush()) return;
  selected_.brush = Brush();
  const TBrushStyle style = Brush().style;
  const std::uint16_t kind = style == bsSolid ? BS_SOLID : style == bsClear ? BS_NULL : BS_HATCHED;
  std::vector<std::uint16_t> params{kind};
  PutColor(params, Brush().color);
  // The hatch index counts from bsHorizontal: bsCross, ordinal 6, gives 4. Other brushes write 0
  // so that the record keeps its length.
  params.push_back(kind == BS_HATCHED ? std::uint16_t(style - bsHorizontal) : 0);
  Replace(META_CREATEBRUSHINDIRECT, params, selected_.brushSlot);
}

// The height written is the device height: the file's units are the device's.
void TWmfCanvas::SyncFont() {
  if (selected_.font == Font()) return;
  selected_.font = Font();
  const TFont& f = Font();
  // The record's fields are 16 bits: a taller font is written at the
  // tallest, an escapement without its whole turns, never wrapped.
  constexpr int kCorto = std::numeric_limits<std::int16_t>::max();
  // A height of 40000 is written as 32767, and the sign, which tells character height from cell
  // height, survives.
  const auto altezza = std::int16_t(std::clamp(DeviceFontHeight(), -kCorto, kCorto));
  // 4500 becomes 900, the same direction; the remainder is always below 3600 in size and fits the
  // field.
  const auto escapement = std::int16_t(f.escapement % kGiroFont);
  // The order is that of the logical font: height, width (0 lets the player choose it),
  // escapement, orientation, weight, then single-byte fields packed in pairs, the first in the low
  // byte. With the 16 words of the name the record has 25 parameter words.
  std::vector<std::uint16_t> params{std::uint16_t(altezza),
                                    0,
                                    std::uint16_t(escapement),
                                    std::uint16_t(escapement),
                                    std::uint16_t(f.weight),
                                    std::uint16_t(std::uint16_t(f.italic) | (std::uint16_t(f.underline) << 8)),
                                    std::uint16_t(std::uint16_t(f.strikeOut) | (std::uint16_t(f.charSet) << 8)),
                                    0,
                                    0};
  PutBytes(params, FaceName(f.name));
  Replace(META_CREATEFONTINDIRECT, params, selected_.fontSlot);
}

void TWmfCanvas::SyncText() {
  // The colour is a field of TFont but not of the font record, so it needs a record of its own.
  if (text_.color != Font().color) {
    text_.color = Font().color;
    std::vector<std::uint16_t> params;
    PutColor(params, Font().color);
    Record(META_SETTEXTCOLOR, params);
  }
  if (text_.align != TextAlign()) {
    text_.align = TextAlign();
    Record(META_SETTEXTALIGN, {std::uint16_t(TextAlign())});
  }
}

// Polylines and arcs pass false, as nothing is filled and a brush object would be wasted. The
// background is written for unfilled shapes too, because it shows in the gaps of dashed pens.
void TWmfCanvas::SyncShapeState(bool filled) {
  SyncBackground();
  SyncPen();
  if (filled) SyncBrush();
}

// Rounds outward and adds 1 because right and bottom are exclusive: x = 10 with grow 1.5 covers 8
// to 13.
void TWmfCanvas::Extend(double x, double y, double grow) {
  // The box of a text in a stored font height no dialog gives stays within
  // device coordinates.
  const TRect p{RoundHalfUp(std::floor(x - grow)), RoundHalfUp(std::floor(y - grow)),
                RoundHalfUp(std::ceil(x + grow) + 1), RoundHalfUp(std::ceil(y + grow) + 1)};
  // The first point sets the bounds by itself; merging it with a zero rectangle would pull the
  // device origin into every picture.
  if (!bounds_) {
    bounds_ = p;
    return;
  }
  bounds_->left = std::min(bounds_->left, p.left);
  bounds_->top = std::min(bounds_->top, p.top);
  bounds_->right = std::max(bounds_->right, p.right);
  bounds_->bottom = std::max(bounds_->bottom, p.bottom);
}

void TWmfCanvas::ExtendBox(const TRect& box) {
  Extend(box.left, box.top, HalfPen());
  Extend(box.right, box.bottom, HalfPen());
}

// A stroke wider than a pixel spreads half its width each side of the path;
// a one-pixel pen stays within the pixel the box already counts.
double TWmfCanvas::HalfPen() const {
  if (DevicePenStyle() == psClear) return 0;
  const int width = DevicePenWidth();
  return width > 1 ? width / 2.0 : 0;
}

// A metafile polyline or polygon needs two points; a single point is left out.
void TWmfCanvas::DrawPolyline(std::span<const TPoint> points) {
  // Tested before any state is written, so a skipped shape leaves no trace in the file.
  if (points.size() < 2) return;
  SyncShapeState(false);
  Record(META_POLYLINE, PointList(points));
  for (const TPoint& p : points) Extend(p.x, p.y, HalfPen());
}

void TWmfCanvas::DrawPolygon(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  SyncShapeState(true);
  Record(META_POLYGON, PointList(points));
  for (const TPoint& p : points) Extend(p.x, p.y, HalfPen());
}

void TWmfCanvas::DrawEllipse(const TRect& box) {
  SyncShapeState(true);
  Record(META_ELLIPSE, BoxParams(box));
  ExtendBox(box);
}

void TWmfCanvas::DrawArc(const TRect& box, TPoint start, TPoint end) {
  SyncShapeState(false);
  // Parameters run backwards here as well: end point, start point, then the box, each with y
  // before x.
  std::vector<std::uint16_t> params{Coord(end.y), Coord(end.x), Coord(start.y), Coord(start.x)};
  const std::vector<std::uint16_t> boxParams = BoxParams(box);
  params.insert(params.end(), boxParams.begin(), boxParams.end());
  Record(META_ARC, params);
  // The whole ellipse's box is counted even if the arc covers a small part of it, so the bounds
  // can be wider than the stroke.
  ExtendBox(box);
}

void TWmfCanvas::DrawRectangle(const TRect& box) {
  SyncShapeState(true);
  Record(META_RECTANGLE, BoxParams(box));
  ExtendBox(box);
}

void TWmfCanvas::DrawText(TPoint reference, std::string_view text) {
  // The record stores Windows-1252, so the length is counted in those bytes and not in UTF-8 ones.
  const std::string bytes = Utf8ToCp1252(text);
  if (bytes.empty()) return;
  SyncBackground();
  SyncFont();
  SyncText();
  // The count is the length before padding: "abc" writes 3, then the words 0x6261 and 0x0063.
  std::vector<std::uint16_t> params{std::uint16_t(bytes.size())};
  PutBytes(params, bytes);
  params.push_back(Coord(reference.y));
  params.push_back(Coord(reference.x));
  Record(META_TEXTOUT, params);
  // The corners follow the font's escapement and the alignment, so turned text widens the bounds
  // correctly. No pen is involved, hence grow 0.
  for (const auto& [x, y] : TextCellCorners(reference, MeasureText(text))) Extend(x, y, 0);
}

TTextMetrics TWmfCanvas::MeasureText(std::string_view text) { return measure_(Font(), DeviceFontHeight(), text); }

std::string TWmfCanvas::Bytes() const {
  // With nothing drawn, a one-pixel box keeps the window extent from being zero.
  const TRect box = bounds_.value_or(TRect{0, 0, 1, 1});
  std::string body;
  // The mode comes first, since a player takes a free window extent only in this one. Origin and
  // extent then frame exactly the bounds.
  AppendRecord(body, META_SETMAPMODE, {std::uint16_t(MM_ANISOTROPIC)});
  AppendRecord(body, META_SETWINDOWORG, {Coord(box.top), Coord(box.left)});
  const std::uint32_t extWords =
      AppendRecord(body, META_SETWINDOWEXT, {Coord(long(box.bottom) - box.top), Coord(long(box.right) - box.left)});
  body += records_;
  AppendRecord(body, META_EOF, {});

  std::string out;
  std::string placeable;
  PutDword(placeable, kPlaceableKey);
  PutWord(placeable, 0);  // handle, always 0 on disk
  for (long v : {box.left, box.top, box.right, box.bottom}) PutWord(placeable, Coord(v));
  // Coordinates are pixels, so the units per inch are the device's resolution: at 96, a picture
  // 192 wide is two inches.
  PutWord(placeable, std::uint16_t(GetDeviceCaps(LOGPIXELSX)));
  PutDword(placeable, 0);
  // XOR of the ten words written so far, so every field of the placeable header must be in place
  // before this loop.
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < placeable.size(); i += 2)
    checksum ^= std::uint16_t(std::uint8_t(placeable[i]) | (std::uint8_t(placeable[i + 1]) << 8));
  PutWord(placeable, checksum);

  out += placeable;
  PutWord(out, kMemoryMetafile);
  PutWord(out, kHeaderWords);
  PutWord(out, kVersion);
  // The size is in words and leaves out the placeable header: a picture with no drawing has 9 + 17
  // = 26.
  PutDword(out, kHeaderWords + std::uint32_t(body.size() / 2));
  PutWord(out, std::uint16_t(slots_.size()));
  // The records added above bypass Record and its maximum. The window extent, at 5 words, is as
  // long as any of them, so comparing with it is enough.
  PutDword(out, std::max(maxRecordWords_, extWords));
  PutWord(out, 0);
  out += body;
  return out;
}
