#pragma once
// The ground around the wall: the ground profiles, the soil layers filled
// with their soils' colours and styles, the layer boundaries, the soil
// labels, the water table and the height of the excavation. The model views
// draw it whole (DrawTerreno); the graphic input window draws its parts.
//
// Model metres times ScalaDisegno, x > 0 uphill, y up. Side 0 is uphill,
// 1 downhill. A phase is an excavation phase (-1: the model as it stands);
// a step is a stored analysis step (-1: none).

#include <cstdint>
#include <vector>

#include "foundation/Zu_region.h"
#include "foundation/Zu_types.h"

class ZU_Dxf;

// Set while a window hides the soil labels of every drawing (the phase
// preview, while it is open); the project's own switch is left alone, so a
// save meanwhile stores what the user chose. Never stored.
extern bool EtichetteTerreniNascoste;
// The soil labels are drawn: the project's switch is on and nothing hides them.
bool EtichetteTerreniVisibili();

// The ground of a view at `step`. With `usePhase`, results by phases and a
// stored step, the downhill profile and the layers are those of the step's
// phase and excavation, for this call only. xMin and xMax (m), when given,
// bound the ground; without both the excavation height is dimensioned.
void DrawTerreno(ZU_Dxf* dxf, int step, int usePhase, const double* xMin, const double* xMax);
// The filled layers and the stratigraphic column of the input window for
// `phase` (layers rebuilt for its excavation, then for the model's).
void DrawStrati(ZU_Dxf* dxf, int phase);
// The layer boundaries between two abscissas (m), with the current pen; the
// label points of the surfaces that have none get their default place.
void DrawSuperfici(ZU_Dxf* dxf, double xMin, double xMax);
// Both ground profiles: mode -1 as the hatched band, 0 plain, 1 with vertex
// markers for editing.
void DrawProfiloTerreno(ZU_Dxf* dxf, int mode);
// The excavation profile of one phase; edit 1 adds vertex markers. Nothing
// for a phase the project has no profile for.
void DrawProfiloFase(ZU_Dxf* dxf, int phaseProfile, int edit);

// The parts the compositions above are made of.
// Soil fills between xMin and xMax (m) of the layers as rebuilt now; phase
// chooses the water of the layers (-1: the layers' own switches).
void DrawRiempimentoStrati(ZU_Dxf* dxf, int phase, double xMin, double xMax);
// Whether the layer above surface `layer` lies in water on `side` at `phase`.
int IsStratoInFalda(int side, int layer, int phase);
// The layers' thicknesses down the wall axis in the uphill soils' colours.
void DrawColonnaStrati(ZU_Dxf* dxf);
// The ground symbol: a hatched band under each profile.
void DrawFasciaTerreno(ZU_Dxf* dxf);
// Each layer's soil name, unit weight and cohesion, friction angles, at its
// label points; the design values of `step` when the options ask for them.
void DrawEtichetteTerreni(ZU_Dxf* dxf, int step);

// A soil label as DrawTerreno lays it out: its layer boundary (the index in
// Superfici), its side, the point it hangs from and the box its three lines
// fill, both in drawing units (y up).
struct EtichettaTerreno {
  int superficie = 0;
  int lato = 0;
  cPoint2D punto;
  TZURect riquadro;
};
// The soil labels DrawTerreno draws with the same arguments, measured on
// dxf's canvas in the view's font 1 as the drawing measures them; a point
// the user has not placed is at its default place. None while the labels
// are hidden. The model is left as it was.
std::vector<EtichettaTerreno> EtichetteTerreno(ZU_Dxf* dxf, int step, int usePhase, const double* xMin,
                                               const double* xMax);
// The water table of `step` (-1: the project's), with its level marks and
// dimension when the two sides differ.
void DrawFalda(ZU_Dxf* dxf, int step);
