#pragma once
// VISTA_STABILITA of the graphics window: the global-stability check of a step. The
// ground and the wall, the grid of trial centres, the critical circle with
// its failure surface, slices, radius, labels and dimension lines; or the
// critical circles of every step; or the circles a filter chose. The object
// also finds the slice under a point. It shows one of the two stored sets
// of circles (one per sign of the vertical seismic action) at a time.
//
// Model metres times 100 give drawing units, y up, the top of the wall at 0.

#include <cstdint>

#include "foundation/U_liste.h"
#include "foundation/Zu_types.h"
#include "model/Stabilita.h"

class ZU_Dxf;

class DisegnaCerchioCritico {
 public:
  // The stored circle of `passo` (-1 every step) in the first set.
  explicit DisegnaCerchioCritico(std::int32_t passo);

  // The slice found by the last FindStriscia, -1 for none.
  std::int32_t StrisciaSelezionata = -1;
  // Which stored set of circles is shown, 0 or 1.
  std::int32_t IndiceSismaV = 0;
  // The step shown; -1 shows the circles of every step.
  std::int32_t Passo = -1;
  // 1 when the circles come from a filter (drawn blue).
  std::int32_t Filtro = 0;
  // The filter's circles, owned copies.
  Lista<CERCHIO_CRITICO> Cerchi;

  // The stored circle of Passo in the shown set when the step has a
  // stability result (PassoConStabilita); null for every step (-1), while a
  // filter's circles are shown, and for a step without a result. Looked up
  // at each use, never kept: the stored results may go while the view stays.
  const CERCHIO_CRITICO* Cerchio() const;

  // Shows the other set.
  void ToggleSismaV();
  // Follows the graphics window's step; with `cerchi` (and filtro 1) shows
  // those circles instead of the stored one. Step -1 changes nothing else.
  void SetStep(std::int32_t passo, const Lista<CERCHIO_CRITICO>* cerchi, int filtro);
  // The slice of the shown circle under p (model metres), or -1, into
  // StrisciaSelezionata.
  void FindStriscia(const cPoint2D& p);
  void Draw(ZU_Dxf* ctx);

  // One drawing: circle c (or none), with the ground and the grid when
  // terreno; the labels in view font 2 when font, else 1.
  void DrawCerchio(ZU_Dxf* ctx, const CERCHIO_CRITICO* c, int terreno, int font);
  void DrawGrigliaCentri(ZU_Dxf* ctx);

 private:
  // Whether the stability check is made for the step shown.
  bool Applicabile() const;
  void DrawTerrenoCerchio(ZU_Dxf* ctx, const CERCHIO_CRITICO* c, int terreno);
  void DrawSuperficiRottura(ZU_Dxf* ctx, const CERCHIO_CRITICO* c);
  void DrawStrisce(ZU_Dxf* ctx);
  void DrawQuoteCerchio(ZU_Dxf* ctx);
  void DrawEtichette(ZU_Dxf* ctx, const CERCHIO_CRITICO& c, int font);
};

// The stored circle of step `passo` in set `indice` (0 or 1); null when
// none is stored.
const CERCHIO_CRITICO* GetCerchioCritico(std::int32_t indice, std::int32_t passo);
