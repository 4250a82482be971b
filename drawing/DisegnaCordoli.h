#pragma once
// The cross-sections of the capping beams side by side (VISTA_CORDOLI of
// the graphics window): each with its outline, bars and stirrups as designed
// or entered, labels and dimension lines, laid out once on a grid. The window
// drags a section by moving its origin, which lives only in this object;
// beams added or resized later need a new object.
//
// Logical units are centimetres of section, y up. Section i is the rectangle
// from origini[i] to origini[i] + (base, height).

#include <cstdint>
#include <vector>

#include "foundation/Zu_dxf.h"
#include "foundation/Zu_types.h"

class DisegnaCordoli {
 public:
  // The grid of the project's capping beams: about square, cells three
  // times the largest beam each way, filled row by row.
  DisegnaCordoli();

  // The beam the wall uses (CordoloInUso) whose section holds (x, y); -1.
  int FindCordolo(int x, int y) const;
  // Every beam the wall uses; nothing without reinforcement records. The
  // canvas's pen, brush, font and modes are given back.
  void Draw(ZU_Dxf* dxf);
  // One beam; with `soloContorno` only its filled outline (the drag).
  void DrawCordolo(ZU_Dxf* dxf, int index, int soloContorno);

  std::vector<cPoint2D> origini;  // bottom-left corner of each section, cm
  double larghezza = 0;           // of the whole grid, cm
  double altezza = 0;
  std::int32_t righe = 1;
  std::int32_t colonne = 0;
  // The label font of face "Symbol", from the graphics window; never owned.
  const TFont* fontSimbolo = nullptr;

 private:
  void DrawQuote(ZU_Dxf* dxf, double x, double y, double B, double H, int xQuota, int yQuota);
};
