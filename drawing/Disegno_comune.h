#pragma once
// What the model drawings share: the integer conversion of drawing
// coordinates, pen and brush changes of one attribute, the view fonts, the
// step's phase, the splitting of an outline by a line, and the guard that
// gives back a model global a drawing changes for its own use.
//
// Drawing units are model metres times ScalaDisegno (one centimetre), y up.

#include <cstdint>
#include <optional>

#include "foundation/U_poligono.h"
#include "foundation/U_polilinea.h"
#include "foundation/Zu_dxf.h"
#include "model/Datimuro.h"

// A coordinate passed straight to the canvas: truncated toward zero, kept
// within +-2^30 (a damaged size must not overflow the conversion, nor the
// offsets the primitives add to it).
std::int32_t Tronca(double v);

// Whether the drawings lay a stem wall: the wall has one and its sizes mean
// something (MuroMisurabile). One whose sizes do not is drawn as none.
bool ConMuro();
// The stem as the drawings lay it: the project's when its sizes mean
// something (MuroMisurabile), on a stem wall or not, else a stem of no size,
// so that no coordinate, loop or count reads a size no stem has.
const MURO& MuroDisegnato();

// Pen and brush changes that keep the other attributes; never saved.
void SetPenColor(ZU_Dxf* ctx, TColor color);
void SetPenStyle(ZU_Dxf* ctx, TPenStyle style);
void SetPenWidth(ZU_Dxf* ctx, int width);
void SetBrushColor(ZU_Dxf* ctx, TColor color);
TColor PenColor(const ZU_Dxf* ctx);
TPenStyle PenStyle(const ZU_Dxf* ctx);
int PenWidth(const ZU_Dxf* ctx);
TColor BrushColor(const ZU_Dxf* ctx);
TBrushStyle BrushStyle(const ZU_Dxf* ctx);
// The background mode and text alignment of the canvas (nothing without one).
void SetBkMode(ZU_Dxf* ctx, int mode);
void SetTextAlign(ZU_Dxf* ctx, unsigned align);
// Width and height of a text on the canvas; zero without one.
TSize TextExtent(ZU_Dxf* ctx, const std::string& text);

// View font k (1 text, 2 diagram text, 3 dimensions, 4 diagram dimensions)
// onto the canvas, turned by `escapement` tenths of a degree; nothing when
// the window gave no such font.
void UsaFontVista(ZU_Dxf* ctx, int k, int escapement = 0);
const TFont* FontVista(const ZU_Dxf* ctx, int k);

// A soil's stored fill style; a byte outside the styles fills solid.
TBrushStyle StileRiempimento(std::uint8_t stile);

// Results present and the analysis run by excavation phases.
bool AnalisiPerFasi();
// The phase of stored step `passo`; nothing for a step that is not stored.
std::optional<std::int32_t> FaseDelPasso(std::int32_t passo);
// The excavation profile of phase `fase`; null when the project has none.
const cPolilinea* ProfiloFase(std::int32_t fase);

// The rows of piles drawn: the stored count kept within 1..9, the rows a
// wall can have, so that damaged counts never overrun the row pattern.
std::int32_t NumeroFileDisegno();
// A count of piles, anchors, struts or ribs along the wall kept within what
// a drawing can show: past one element per 10 cm of a 1 km wall they only
// draw the same band again, and a damaged count would stall the paint.
std::int32_t ElementiDisegnabili(std::int32_t n);

// The part of the outline on the left of the directed line a -> b, when the
// line cuts it in two; the whole outline when it does not.
cPoligono ParteASinistra(const cPoligono& poligono, cPoint2D a, cPoint2D b);

// Two levels (m) the drawings take for one: water on both sides, mostly.
bool StessaQuota(double a, double b);

// The wall's heights (m) as a dimension chain or a label states them: NaN,
// which prints "--", for a stored one its window does not give, and for a
// check project's total that is not its height above ground plus its
// embedment (AltezzaTotaleIncoerente), as the report states them. The toe
// (H + D) only when every height is sound (AltezzeNelleFinestre).
double AltezzaFuoriTerraQuotata();
double AltezzaTotaleQuotata();
double PiedeQuotato();
// `metri` below the top of the wall as a chain's point (drawing units, y
// up): NaN stays NaN, so that its intervals print "--".
double LivelloQuotato(double metri);

// The wall's heights (m) as the model views lay them out: the stored ones
// cut by LunghezzaDisegnabile (CampiDati.h).
double AltezzaFuoriTerraDisegnata();
double InfissioneDisegnata();
double AltezzaTotaleDisegnata();

// The model width of marker sizes: from the first downhill point to the last
// uphill point; 0 while a profile is empty.
double LarghezzaModello();

// Keeps a copy of a model global and puts it back when the drawing is done,
// on every path.
template <class T>
class Ripristina {
 public:
  explicit Ripristina(T& globale) : globale_(globale), copia_(globale) {}
  ~Ripristina() { globale_ = copia_; }
  Ripristina(const Ripristina&) = delete;
  Ripristina& operator=(const Ripristina&) = delete;

 private:
  T& globale_;
  T copia_;
};
