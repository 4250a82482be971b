#pragma once
// The view and mapping record of a graphic window (the graphics window, the
// graphic input window, the domain window, the phase preview), the one
// mapping rule of those windows, and the zoom, move and zoom-window
// commands on the record. Every graphic window keeps one record; its
// drawing code never reads the window's size, only the mapping set here.
//
// Logical units are drawing units (model metres times ScalaDisegno), y up.
// A positive pan offset moves the drawing right and up on the device.

#include <array>
#include <cstdint>

#include "platform/Tgdi.h"
#include "platform/Tmapping.h"
#include "platform/Ttypes.h"

// The smallest window extent kept: a zoom in below it, a zoom window of a
// few units or an empty drawing would leave nothing to map (and a zero
// extent would divide by zero in the mapping).
inline constexpr std::int32_t kEstensioneMinima = 6;
// A zoom window narrower or lower than this many pixels is a click, which
// keeps the zoom.
inline constexpr int kLatoMinimoZoom = 3;

// The graphics window's views. Captions, the page layout and the drawing
// fonts store these numbers, so they never change; everything else keyed by
// a view reads the window's view table (app/VisteGrafica.h).
enum IdVista : std::int32_t {
  VISTA_PROFILO = 0,
  VISTA_SEZIONE = 1,
  VISTA_PIANTA = 2,
  VISTA_SOLLECITAZIONI = 3,
  VISTA_PRESSIONI = 4,
  VISTA_FORZE = 5,
  VISTA_SPINTE = 6,
  VISTA_CUNEI = 7,
  VISTA_DEFORMATA = 8,
  VISTA_STABILITA = 9,
  VISTA_ARM_PARATIA = 10,
  VISTA_ARM_MURO = 11,
  VISTA_CORDOLI = 12,
  VISTA_DIAGRES = 13,
  VISTA_MESH = 14,
  VISTA_MOLLE = 15,
  VISTA_TIRANTI = 16,
  NUMERO_VISTE = 17,
};

// Not a view: what the graphic input window passes, in place of one, to the
// drawings it shares with the graphics window (it draws the wall itself and
// shows the supports of its own phase).
inline constexpr std::int32_t kVistaInput = -1;

// The model extents of a view, drawing units.
struct Estensioni {
  std::int32_t xmin = 0;
  std::int32_t xmax = 0;
  std::int32_t ymin = 0;
  std::int32_t ymax = 0;
  friend bool operator==(const Estensioni&, const Estensioni&) = default;
};

// What a drag of the mouse does.
enum Trascinamento : std::int32_t {
  TRASCINA_NESSUNO = 0,
  TRASCINA_PAN = 1,
  TRASCINA_ZOOM = 2,  // dynamic zoom
};

struct VistaGrafica {
  std::int32_t margineX = 0;
  std::int32_t margineY = 0;
  // The mapping's window extents, which the zoom commands scale.
  std::int32_t estensioneX = 0;
  std::int32_t estensioneY = 0;
  std::int32_t panX = 0;
  std::int32_t panY = 0;
  // The corners of a zoom window as dragged, logical.
  TPoint inizioZoom;
  TPoint fineZoom;
  // The extent rectangle: what the mapping centres.
  std::int32_t xMax = 0;
  std::int32_t yMax = 0;
  std::int32_t xMin = 0;
  std::int32_t yMin = 0;
  // Device point during a pan or dynamic zoom, logical during other drags.
  TPoint ultimoMouse;
  std::int32_t zoomAttivo = 0;  // 1 while a zoom window is dragged
  std::int32_t trascinamento = TRASCINA_NESSUNO;
  std::int32_t modoZoom = 0;          // the next press starts a zoom window
  std::int32_t modoPan = 0;           // presses pan
  std::int32_t modoZoomDinamico = 0;  // vertical drags zoom
  std::int32_t Vista = 0;
  // "Zoom ottimale": while set, a change of view or step fits the extents again.
  std::int32_t autoFit = 1;
  TColor sfondo = clWhite;
  Estensioni modello;
  // Text, diagram text, dimensions and diagram dimensions, each in its colour.
  std::array<TFont, 4> font;
};

// The mapping of a device `larghezza` x `altezza` pixels: isotropic, the
// record's window extents (kept at kEstensioneMinima at least), y up, and
// the middle of the extent rectangle less the pan offset at the device's
// middle, computed as the platform does with integer points.
void ImpostaMappatura(TMapping& mapping, const VistaGrafica& vista, int larghezza, int altezza);

// Model extents `e` with `margine` added once to each extent: window
// extents R(width) + margin and R(height) + margin, at least
// kEstensioneMinima, and the extent rectangle on `e`. The pan is left alone.
void ImpostaEstensioni(VistaGrafica& vista, const Estensioni& e, std::int32_t margine);

// Zoom +: each window extent becomes T(extent / 1.1), at least kEstensioneMinima.
void ZoomPiu(VistaGrafica& vista);
// Zoom -: each extent becomes ceil(extent x 1.1); false and nothing changes
// when either would pass the largest int32.
bool ZoomMeno(VistaGrafica& vista);
// The move commands: the pan changes by the x extent / 20 (integer
// division) along x for dx (-1 left, 1 right) and along y for dy (1 up).
void Sposta(VistaGrafica& vista, int dx, int dy);

// Starts a zoom window at the device point (x, y): both corners at its
// logical point by `mapping`, the window active.
void BeginZoomRect(const TMapping* mapping, VistaGrafica* vista, int x, int y);
// Whether the zoom window as dragged spans kLatoMinimoZoom pixels or more
// each way on the device of `mapping`.
bool ZoomRectValido(const TMapping& mapping, const VistaGrafica& vista);
// Ends the zoom window (its end corner already stored): the corners
// normalised, the window extents their distance (at least
// kEstensioneMinima), the extent rectangle on them, no pan. The margin is
// left alone.
void EndZoomRect(VistaGrafica* vista);
