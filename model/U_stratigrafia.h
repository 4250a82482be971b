#pragma once
// Queries over the whole ground model: levels of the ground profiles, the
// derived geometry of the stratigraphy (the traces of each surface, cut where
// they meet a higher surface or the ground), the soil and layer at a point,
// the ground body on one side of the wall, and the picking of model elements
// under a point of the graphic input window.
//
// Free functions over the model globals; nothing here keeps state. Model
// coordinates: x metres, positive uphill, the wall's face at x = 0; y metres,
// up, 0 at the top of the wall. H is `altezzaFuoriTerra` of `Dimensioni`.

#include <vector>

#include "foundation/U_poligono.h"
#include "foundation/Zu_types.h"

// Side of the ground profile a query reads.
enum LatoProfilo : int {
  PROFILO_MONTE = 0,
  PROFILO_VALLE = 1,
};

// ---- ground profiles and stratigraphy ----

// Ground level at x: the downhill profile for x < 0 or lato PROFILO_VALLE
// (see GetQuotaProfiloValle), else the uphill one, continued beyond its ends
// along its end segments. At the abscissa of a vertical step, the level of
// the segment that comes from the wall (of the step's later vertex when the
// profile starts with the step); beyond a vertical end segment, the level of
// its end vertex. An uphill profile of fewer than two points has no level:
// cPolilinea::kNoLevel.
double GetQuotaProfilo(double x, int lato = PROFILO_MONTE);
// Level of the downhill profile at x: continued along its first segment
// before its first vertex, -H beyond its last vertex and wherever the profile
// (fewer than two points) gives none.
double GetQuotaProfiloValle(double x);
// Moves the whole downhill profile by (0, dy) (the wall's height above
// ground, already stored, changed by -dy) and rebuilds the surfaces with
// their label points and their per-layer water kept, but for the water of a
// side the move leaves without ground; nothing at all for dy = 0.
void SetPuntoValleParatia(double dy);
// Rebuilds every surface's traces, cut partners and `SoloMonte` for an
// excavation of depth h (negative: H). With `resetMarcatori` the label points
// are unplaced; with `resetFalda` the per-layer water is cleared. The only
// way the stratigraphy's derived geometry comes to exist: run it after any
// change of the profiles, of H or of a layer.
void RebuildSuperfici(double h, int resetMarcatori, int resetFalda);
// One side of one layer: layer k is the one above surface k.
struct LatoStrato {
  int strato = 0;
  int lato = PROFILO_MONTE;
  bool operator==(const LatoStrato&) const = default;
};
// Layer k has ground on `lato` against the wall: its bottom at the wall lies
// below that side's ground there. Uphill the ground at the wall is the level
// the profile reaches along the wall line (the foot of a vertical step at
// x = 0), downhill the excavation level -H. Only such a side can carry the
// layer's own water. False for a layer out of range.
bool EsisteLatoStrato(int k, int lato);
// The layer sides whose own water is on and which exist: what an edit of
// the ground or of the surfaces can take away. Layer order, uphill first.
std::vector<LatoStrato> AcqueConLato();
// Of `prima` (AcqueConLato taken before an edit), the sides whose water is
// still on and which the edit left without ground.
std::vector<LatoStrato> AcquePerse(const std::vector<LatoStrato>& prima);
// The layer sides whose own water SetPuntoValleParatia(dy) would take, the
// new height already stored: what the height's window names before it.
std::vector<LatoStrato> AcquePerseAltezza(double dy);
// After an edit of the ground profiles or of the surfaces' shape: rebuilds
// the surfaces at H (label points unplaced with `resetMarcatori`), each
// layer keeping its own water except the sides of `prima` that the edit
// left without ground, whose switch and top pressure are cleared. Water on
// a side that had no ground before the edit is the user's and stays.
void RebuildSuperficiTerreno(int resetMarcatori, const std::vector<LatoStrato>& prima);
// Shortens every trace at its nearest crossing with a higher surface's trace
// or with the ground, recording the partner (the surface count for the ground).
void TagliaSuperfici();
// Where the line through p1 and p2 meets the ground profile of `lato`
// (extended 10 km beyond its far end), searched outward from the wall; a
// crossing at p1 itself does not count. 0 when none (also for p1 = p2 and a
// profile of fewer than two points), else a positive number; the crossing
// goes to x.
int IntersecaSegmentoProfilo(const cPoint2D& p1, const cPoint2D& p2, cPoint2D& x, int lato);
// The same for the line through p at `angolo` (radians from +x; exactly
// +-pi/2 is vertical). `allInizio`, when given, is set to 1 when a crossing
// lies at p itself, 0 otherwise.
int IntersecaRettaProfilo(const cPoint2D& p, double angolo, cPoint2D& x, int lato,
                          int* allInizio = nullptr);
// 1 when some layer has its own water uphill or downhill.
int HasSuperficiSegnate();
// Unplaces every surface's label point.
void ResetMarcatoriSuperfici();
// The ground body between x1 and x2, one of them the wall (0): uphill (0, x),
// downhill (x, 0). Closed below at 4 H, or deeper when the layers reach
// deeper at the outer abscissa.
cPoligono GetPoligonoScavo(double x1, double x2);
// Soil index (uphill soils for x > 0, downhill ones otherwise) at (x, y); a
// point on a surface below the first belongs to the layer under it. `strato`,
// when given, receives the layer. -1 for both without surfaces.
int GetTerrenoInPunto(double x, double y, int* strato = nullptr);
// Downhill soil of the layer holding level y at the wall (a level on a lower
// surface belongs to the layer above it); the first layer's above the first
// surface, the last layer's below the last. -1 without surfaces.
int GetStratoAQuota(double y);
// Index of the first surface that lies below y at x (levels at a micrometre,
// abscissas at a tenth of a millimetre, within the traces' reach); the last
// surface when none; -1 without surfaces.
int GetSuperficieAQuota(double x, double y);
// The soil is the uphill or downhill soil of some layer.
bool IsTerrenoUsato(int terreno);
// (0, 0), then for each surface where the line of its trace on p's side
// (uphill for x >= 0) meets the vertical through p, inside the trace or not;
// (1e20, 1e20) for a trace without a line (a surface with no downhill trace).
LPointR IntersecaVerticaleSuperfici(const cPoint2D& p);
// Copies phase `fase`'s excavation profile to every other phase whose wall
// point has exactly the same level. Nothing for a phase without a profile.
void PropagaProfiloFase(int fase);

// ---- picking: index of the element under p, -1 when none ----

// Nearest vertex of the uphill profile (x > 0, lato := 0) or of the downhill
// one (x < 0, lato := 1) within `raggio` m of p; none farther, so that a
// press away from every vertex edits none. On the wall line (x = 0) nothing
// is picked and lato is left alone.
int PickPuntoProfilo(const cPoint2D& p, int& lato, double raggio);
// The picks below take what is drawn within `raggio` m of p (the window's
// reach at its zoom), the nearest when several are, the earlier on a tie;
// none farther, so that a press away from every element edits none.
//
// Surface whose trace on p's side (uphill for x > 0), as drawn (its ends
// brought back to the profiles' reach), passes nearest to p. A surface with
// no trace on that side is not picked there.
int PickSuperficie(const cPoint2D& p, double raggio);
// Surface with an end (quale 0 start, 1 end, 2 origin at the wall; -1 none)
// nearest to p. Ends far outside the profiles are brought back to the
// profiles' reach; a surface with no trace on p's side offers its origin
// only. The origin wins a tie with an end.
int PickEstremoSuperficie(const cPoint2D& p, int& quale, double raggio);
// Constraint nearest to p, p folded onto the constraints' side of the wall
// (|x|, |y|).
int PickVincolo(const cPoint2D& p, double raggio);
// Wall load of condition `condizione`: a concentrated load nearest to p
// (as drawn: its point, arrows and arc; CARICO::DistanzaConcentrato), unless p lies in the drawn band of a distributed load, which then
// wins (the last such band). A concentrated load exactly at p with a band
// also hit is ambiguous: -1.
int PickCaricoParatia(const cPoint2D& p, int condizione, double raggio);
// Ground load of condition `condizione` nearest to p: a concentrated load as
// drawn, a distributed load's drawn strip (p inside it is at 0).
int PickCaricoProfilo(const cPoint2D& p, int condizione, double raggio);
