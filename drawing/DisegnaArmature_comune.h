#pragma once
// What the reinforcement drawings share (the wall's reinforcement view, its
// cross-sections and the capping-beam sections): the places the view keeps in
// the model, the DXF layer of a part, the bar and stirrup labels, a filled
// bar disc, and the guard that gives the caller back its canvas state.
//
// Drawing units are centimetres (model metres times ScalaDisegno), y up.

#include <string>

#include "foundation/Zu_dxf.h"
#include "foundation/Zu_types.h"

// The fonts of face "Symbol" the graphics window makes for the
// reinforcement views (in that face "f" prints as phi). Never owned; a
// missing font leaves the canvas's font as it is.
struct FontArmature {
  const TFont* simbolo = nullptr;        // bar labels of the sections
  const TFont* quoteTotali = nullptr;    // the stem bars' total labels
  const TFont* quoteParziali = nullptr;  // the stem bars' segment lengths
};

// The abscissas the reinforcement view keeps with the project in
// VISTA_ARMATURE: the wall elevation's and the utilisation-diagram area's.
double& XParatia();
double& XDiagrammi();
// An abscissa that was never placed (-1e20 in the project).
bool NonPiazzata(double x);

// The DXF layer of what is drawn next; only while exporting to DXF.
void LayerArmatura(int layer);

// "4f16": a count and a bar diameter (mm) in the display length unit, for
// a Symbol font.
std::string TestoFerri(double n, double diametro);
// "f8/20": a stirrup diameter (mm) and spacing (cm).
std::string TestoStaffe(double diametro, double passo);

// A disc of radius r about c, each corner rounded half up.
void Disco(ZU_Dxf* ctx, cPoint2D c, double r);

// Keeps the canvas's pen, brush, font, text alignment, background and
// raster operation with the context's pen and brush, and puts them back
// when the drawing is done: the reinforcement drawings leave the caller's
// canvas as they found it.
class StatoCanvas {
 public:
  explicit StatoCanvas(ZU_Dxf* ctx);
  ~StatoCanvas();
  StatoCanvas(const StatoCanvas&) = delete;
  StatoCanvas& operator=(const StatoCanvas&) = delete;

 private:
  ZU_Dxf* ctx_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  unsigned align_ = 0;
  int bkMode_ = 0;
  TColor bkColor_ = 0;
  int rop2_ = 0;
  TColor penColor_ = 0;
  TColor brushColor_ = 0;
  double penWidth_ = 0;
};
