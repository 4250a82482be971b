#pragma once
// Text with inline mark-up and dimension lines, drawn through the drawing
// context so that they reach every target, DXF included.
//
// Mark-up: a piece of text between two copies of a three-character tag is
// drawn with the tag's effect; tags do not nest.
//   "__S" Symbol font (Greek letters)      "__B" bold only
//   "__I" italic only                      "__U" underline only
//   "__R" a new line below the start       "__P" subscript
//   "__A" superscript                      "__C" red
// A style tag replaces the whole style and its end leaves none at all.

#include <string>

#include "foundation/Zu_dxf.h"
#include "foundation/Zu_unita.h"

// The tag that comes first in `text`, or an empty text when there is none.
std::string FirstMarkup(const std::string& text);

// Draws `text` with its mark-up from (x, y), device units, in the drawings'
// mapping where y grows upwards; box goes to every ZU_Dxf::TextOut. An
// opening tag without its closing one marks the rest of the text. The
// canvas font's face is put back at the end.
void DrawRichText(ZU_Dxf* ctx, int x, int y, std::string text, int box);
// DrawRichText at p with each coordinate truncated toward zero (no scale).
void DrawRichTextR(ZU_Dxf* ctx, const cPoint2D& p, const std::string& text, int box);

// A dimension line through the n points (device units, each plus offset):
// horizontal at y = level when orientation is 1, else vertical at x = level.
// Ticks at every point; each interval longer than 0.001 gets its length, in
// the display unit of `type` with `decimals` internal decimals, over the line,
// turned across it when wider than the interval. Lengths come from `values`
// (the same count) when given, else from the points without the offset;
// k L / unit factor / scale is written, k 0.01 for type 0 and 1 otherwise,
// or with `flag` 0.1 for type 1 and 1 otherwise. direction (+1 or -1) is the
// sense of turned texts; any other value is reported and still draws.
// Lines and texts go on layer LINEE_QUOTA, then CurrentLayer is 0. The canvas
// keeps `font` and alignment TA_CENTER | TA_BOTTOM. No points: nothing.
// Returns the number of lengths written.
int DrawQuota(ZU_Dxf* ctx, const cPoint2D* points, int n, int orientation, int level, TipoUnita type,
              int decimals, const TFont* font, cPoint2D offset, int direction, double scale, int flag,
              const cPoint2D* values);

// How far past a dimension line its turned length texts reach (DrawQuota
// with the same points, unit, decimals, font, scale and flag), logical
// units; 0 when every text fits along its interval. A dimension line drawn
// next to it on that side keeps at least this far away.
int QuotaTurnedReach(ZU_Dxf* ctx, const cPoint2D* points, int n, int orientation, TipoUnita type, int decimals,
                     const TFont* font, double scale = 1.0, int flag = 0);
