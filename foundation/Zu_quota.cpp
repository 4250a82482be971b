/*
 * Draws text with inline tags and dimension lines through a ZU_Dxf context. DrawRichText cuts its
 * text into plain and tagged pieces; a tagged piece is drawn between Apply, which changes the
 * canvas font or the pen position, and Undo, which puts the font back, while a RichState carries
 * the position from piece to piece. DrawQuota sorts its points, flattens them onto the line and
 * writes the lengths that LengthLabels prepared. QuotaTurnedReach measures those same labels
 * without drawing, so both must keep the same rule for when a text is turned.
 */
#include "foundation/Zu_quota.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"

namespace {

// The third character selects the case in Apply and Undo, so a new tag needs three characters and
// an entry in both switches. The order here is free, because FirstMarkup compares positions.
constexpr const char* kTags[] = {"__S", "__B", "__I", "__U", "__R", "__P", "__A", "__C"};
constexpr std::size_t kTagLength = 3;
// Half the length of a tick, device units.
constexpr int kTick = 5;
// Intervals shorter than this get no text.
constexpr double kNoLength = 0.001;
constexpr unsigned kAlignLine = TA_CENTER | TA_BOTTOM;
constexpr unsigned kAlignAcross = TA_LEFT | TA_BOTTOM;
constexpr unsigned kAlignBeside = TA_RIGHT | TA_BOTTOM;
// Tenths of a degree, as GDI font escapements are given.
constexpr int kQuarterTurn = 900;
// Significant digits, as for every value shown in a unit.
constexpr int kDigits = 15;

void SetStyle(TCanvas& canvas, bool bold, bool italic, bool underline) {
  TFont font = canvas.Font();
  font.weight = bold ? FW_BOLD : FW_NORMAL;
  font.italic = italic;
  font.underline = underline;
  font.strikeOut = false;
  canvas.SetFont(font);
}

void SetFontHeight(TCanvas& canvas, int height) {
  TFont font = canvas.Font();
  font.height = height;
  canvas.SetFont(font);
}

// The state a tag changes and what DrawRichText started with.
struct RichState {
  // x0 stays at the start column for "__R"; x and y move as pieces are drawn.
  int x0, x, y;
  std::string face;
  // The full height: half of it is set for sub- and superscript, and Undo returns to it.
  int height;
  TColor color;
};

// Applies a tag before its piece; `rest` is the text still to be drawn.
void Apply(char tag, TCanvas& canvas, RichState& s, const std::string& rest) {
  TFont font = canvas.Font();
  switch (tag) {
    case 'S': font.name = "Symbol"; canvas.SetFont(font); break;
    case 'B': SetStyle(canvas, true, false, false); break;
    case 'I': SetStyle(canvas, false, true, false); break;
    case 'U': SetStyle(canvas, false, false, true); break;
    case 'R':
      // Back to the start column and one text height down; y grows upwards, so down is a
      // subtraction.
      s.x = s.x0;
      s.y -= canvas.TextHeight(rest);
      break;
    case 'P':
      // The height is measured before the font is halved, and Undo measures after restoring it, so
      // both shifts use the full-size font: with a height of 20, y goes from 100 to 90 and back to
      // 100.
      s.y = TruncInt(s.y - canvas.TextHeight(rest) / 2.0);
      SetFontHeight(canvas, s.height / 2);
      break;
    case 'A':
      s.y = TruncInt(s.y + canvas.TextHeight(rest) / 4.0);
      SetFontHeight(canvas, s.height / 2);
      break;
    case 'C': font.color = clRed; canvas.SetFont(font); break;
  }
}

// Undoes a tag after its piece; `rest` is the text still to be drawn.
void Undo(char tag, TCanvas& canvas, RichState& s, const std::string& rest) {
  TFont font = canvas.Font();
  // 'R' has no case here: the text after the closing tag goes on along the new line.
  switch (tag) {
    case 'S': font.name = s.face; canvas.SetFont(font); break;
    case 'B':
    case 'I':
    case 'U': SetStyle(canvas, false, false, false); break;
    case 'P':
      SetFontHeight(canvas, s.height);
      s.y = TruncInt(s.y + canvas.TextHeight(rest) / 2.0);
      break;
    case 'A':
      SetFontHeight(canvas, s.height);
      s.y = TruncInt(s.y - canvas.TextHeight(rest) / 4.0);
      break;
    case 'C': font.color = s.color; canvas.SetFont(font); break;
  }
}

// Draws text at the state's point and moves x past it.
void Draw(ZU_Dxf* ctx, RichState& s, const std::string& text, int box) {
  // The width is measured in the font now on the canvas, so a tagged piece must be drawn before
  // its Undo.
  ctx->TextOut(s.x, s.y, text, box);
  s.x += ctx->Canvas->TextWidth(text);
}

}  // namespace

std::string FirstMarkup(const std::string& text) {
  std::string first;
  // npos is the largest size_t, so the first tag found always beats it, while a tag that is absent
  // never does.
  std::size_t at = std::string::npos;
  for (const char* tag : kTags) {
    const std::size_t pos = text.find(tag);
    if (pos < at) {
      at = pos;
      first = tag;
    }
  }
  return first;
}

void DrawRichText(ZU_Dxf* ctx, int x, int y, std::string text, int box) {
  if (!ctx || !ctx->Canvas) return;
  TCanvas& canvas = *ctx->Canvas;
  RichState s{x, x, y, canvas.Font().name, canvas.Font().height, canvas.Font().color};
  // A pass draws the plain text before a tag, or one tagged piece, or the untagged remainder.
  // "H__P2__PO" takes three: H, then 2 as subscript, then O.
  while (!text.empty()) {
    const std::string tag = FirstMarkup(text);
    if (tag.empty()) {
      ctx->TextOut(s.x, s.y, text, box);
      return;
    }
    const std::size_t at = text.find(tag);
    if (at > 0) {
      Draw(ctx, s, text.substr(0, at), box);
      text.erase(0, at);
      continue;
    }
    text.erase(0, kTagLength);
    // The search is for the same tag, so other tags inside the piece are drawn as ordinary
    // characters.
    const std::size_t end = text.find(tag);
    const std::string piece = text.substr(0, end);
    Apply(tag[2], canvas, s, text);
    Draw(ctx, s, piece, box);
    // Without a closing tag, end is npos and adding 3 would wrap round to 2, hence the separate
    // case.
    text.erase(0, end == std::string::npos ? text.size() : end + kTagLength);
    Undo(tag[2], canvas, s, text);
  }
  TFont font = canvas.Font();
  font.name = s.face;
  canvas.SetFont(font);
}

void DrawRichTextR(ZU_Dxf* ctx, const cPoint2D& p, const std::string& text, int box) {
  DrawRichText(ctx, TruncInt(p.x), TruncInt(p.y), text, box);
}

namespace {

// What the intervals of one dimension line share.
struct QuotaLine {
  ZU_Dxf* ctx;
  bool horizontal;
  int direction;
  const TFont* font;
  int lineEscapement;
};

void Tick(const QuotaLine& q, const cPoint2D& p) {
  if (q.horizontal)
    q.ctx->Line(TruncInt(p.x), TruncInt(p.y - kTick), TruncInt(p.x), TruncInt(p.y + kTick));
  else
    q.ctx->Line(TruncInt(p.x - kTick), TruncInt(p.y), TruncInt(p.x + kTick), TruncInt(p.y));
}

// Writes the length text of one interval at its midpoint.
void LengthText(const QuotaLine& q, const std::string& text, double length, const cPoint2D& a,
                const cPoint2D& b) {
  TCanvas& canvas = *q.ctx->Canvas;
  int mx = TruncInt((a.x + b.x) / 2), my = TruncInt((a.y + b.y) / 2);
  const TSize size = canvas.TextExtent(text);
  // A length that is not a number compares false, so its "--" stays along the line.
  const bool turned = size.cx > length;
  if (turned && q.horizontal) {
    SetCanvasFont(&canvas, -kQuarterTurn * q.direction, q.font);
    mx = SaturatingAdd(mx, size.cy / 2);
    canvas.SetTextAlign(kAlignAcross);
  } else if (turned) {
    SetCanvasFont(&canvas, 0, q.font);
    my = SaturatingAdd(my, -size.cy / 2);
    canvas.SetTextAlign(kAlignBeside);
  }
  if (q.horizontal)
    my = SaturatingAdd(my, size.cy / 10);
  else
    mx = SaturatingAdd(mx, -size.cy / 10);
  q.ctx->TextOut(mx, my, text, 0);
  // DrawQuota sets font and alignment once before its loop, so a turned text must put them back or
  // the next interval would be measured and drawn wrongly.
  if (turned) {
    SetCanvasFont(&canvas, q.lineEscapement, q.font);
    canvas.SetTextAlign(kAlignLine);
  }
}

}  // namespace

namespace {

// The length texts of a dimension line: each interval longer than
// kNoLength, as DrawQuota writes it, with its length.
struct LengthLabel {
  // Index of the interval's first point after sorting, not in the caller's order.
  int interval;
  double length;
  std::string text;
};

std::vector<LengthLabel> LengthLabels(std::vector<cPoint2D> V, int axis, TipoUnita type, int decimals, double scale,
                                      int flag) {
  int shown = decimals;
  const double factor = GetUnitFactor(type, decimals, &shown);
  SortPoints(V.data(), int(V.size()), axis);
  // For type 0 without flag, a length of 250 with unit factor and scale 1 is written as 2.5.
  double k = type != 0 ? 1.0 : 0.01;
  if (flag) k = type == 1 ? 0.1 : 1.0;
  std::vector<LengthLabel> labels;
  // Written as i + 1 < size because size - 1 would wrap round for an empty vector.
  for (std::size_t i = 0; i + 1 < V.size(); ++i) {
    const double length = V[i + 1][axis] - V[i][axis];
    // A point that is not a number (a size no window gives) marks its
    // intervals "--".
    if (length >= kNoLength || std::isnan(length))
      labels.push_back({int(i), length,
                        Stampabile(length) ? FormatMostrato(k * length / factor / scale, kDigits, shown)
                                           : kNumeroNonCalcolabile});
  }
  return labels;
}

}  // namespace

int DrawQuota(ZU_Dxf* ctx, const cPoint2D* points, int n, int orientation, int level, TipoUnita type,
              int decimals, const TFont* font, cPoint2D offset, int direction, double scale, int flag,
              const cPoint2D* values) {
  // With no points there is not even a last tick to draw.
  if (!ctx || !ctx->Canvas || n <= 0) return 0;
  // A copy, since the points are shifted, sorted and flattened below and the caller's array must
  // stay as it is.
  std::vector<cPoint2D> P(points, points + n);
  for (cPoint2D& p : P) p += offset;
  if (std::abs(direction) != 1) MsgOk("Errore : Quota linea", "");
  TCanvas& canvas = *ctx->Canvas;
  canvas.SetTextAlign(kAlignLine);
  const bool horizontal = orientation == 1;
  const int axis = horizontal ? 0 : 1;
  // The offset in P does not alter the lengths, as it cancels in the differences: 10 and 30
  // shifted by 5 are still 20 apart. Given values are sorted on their own, so their k-th interval
  // labels the k-th interval of the sorted points.
  const std::vector<LengthLabel> labels =
      LengthLabels(values ? std::vector<cPoint2D>(values, values + n) : P, axis, type, decimals, scale, flag);
  SortPoints(P.data(), n, axis);
  for (cPoint2D& p : P) p[1 - axis] = level;
  const QuotaLine q{ctx, horizontal, direction, font, horizontal ? 0 : -kQuarterTurn * direction};
  SetCanvasFont(&canvas, q.lineEscapement, font);
  CurrentLayer = kLayerLineeQuota;
  // Labels come in rising interval order, so one cursor is enough: with labels for intervals 0 and
  // 2, it waits on the second while i is 1.
  std::size_t next = 0;
  for (int i = 0; i + 1 < n; ++i) {
    Tick(q, P[i]);
    ctx->LineR(P[i], P[i + 1], 1.0);
    if (next < labels.size() && labels[next].interval == i) {
      LengthText(q, labels[next].text, labels[next].length, P[i], P[i + 1]);
      ++next;
    }
  }
  // The loop ticks the start of each interval; this closes the last one, and is the single tick
  // when n is 1.
  Tick(q, P[n - 1]);
  CurrentLayer = kLayerPrincipale;
  return int(labels.size());
}

int QuotaTurnedReach(ZU_Dxf* ctx, const cPoint2D* points, int n, int orientation, TipoUnita type, int decimals,
                     const TFont* font, double scale, int flag) {
  if (!ctx || !ctx->Canvas || n <= 1) return 0;
  TCanvas& canvas = *ctx->Canvas;
  const TFont before = canvas.Font();
  const bool horizontal = orientation == 1;
  SetCanvasFont(&canvas, horizontal ? 0 : -kQuarterTurn, font);
  int reach = 0;
  for (const LengthLabel& l : LengthLabels({points, points + n}, horizontal ? 0 : 1, type, decimals, scale, flag)) {
    // The same test as in LengthText: a text 60 wide and 20 high over an interval of 40 is turned
    // and reaches 60 - 2 = 58.
    const TSize size = canvas.TextExtent(l.text);
    // A turned text runs across the line from a tenth of its height off it.
    if (size.cx > l.length) reach = std::max(reach, size.cx - size.cy / 10);
  }
  canvas.SetFont(before);
  return reach;
}
