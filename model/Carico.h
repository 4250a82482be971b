#pragma once
// A load: a concentrated force with an optional moment, or a load distributed
// linearly between two points, acting on the wall or on the ground profile
// and belonging to one load condition.
//
// Coordinates in model metres: x positive uphill, y up with the wall head at
// 0. Intensities in internal units: forces kg, moments kg m, distributed
// loads kg/m2.

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/U_liste.h"
#include "foundation/Zu_types.h"

class ZU_Dxf;

enum TipoCarico : std::int32_t {
  CARICO_CONCENTRATO = 0,
  CARICO_DISTRIBUITO = 1,
};

// Kinds of new load that `CARICO::InitDefault` prepares.
enum NuovoCarico : int {
  NUOVO_CONCENTRATO_PARATIA = 0,
  NUOVO_DISTRIBUITO_PARATIA = 1,
  NUOVO_CARICO_PROFILO = 2,
};

// Sides of the wall that `CARICO::GetLato` answers.
enum LatoCarico : int {
  LATO_CARICO_ENTRAMBI = -1,
  LATO_CARICO_MONTE = 0,
  LATO_CARICO_VALLE = 1,
};

struct CARICO {
  static constexpr std::size_t kStoredSize = 104;

  std::int32_t tipo = CARICO_CONCENTRATO;
  std::int32_t suProfilo = -1;  // 0 on the wall, 1 on the ground profile
  // Index into `Condizioni`, -1 for none; read it through GetCondizione.
  std::int32_t condizione = -1;
  cPoint2D p1;  // distributed: upper end on the wall, left end on the profile
  cPoint2D p2;
  double q1 = 0;  // intensity at p1
  double q2 = 0;  // intensity at p2
  cPoint2D punto;  // application point of a concentrated load
  double momento = 0;
  double fx = 0;  // drawn pointing towards decreasing x when positive
  double fy = 0;  // drawn pointing down onto the point when positive

  void SetDefaults() { *this = CARICO(); }
  // Prepares a new load of kind `nuovo` (NuovoCarico) at abscissa x and level
  // y (m) in condition `condizione`. A profile load keeps to its side of the
  // wall: its far end stops at the last uphill vertex (uphill) or at -0.01
  // (downhill) and the load is placed on the ground. Any other kind leaves
  // the load unchanged.
  void InitDefault(int nuovo, double x, double y, std::int32_t condizione);

  int IsConcentrato() const { return tipo == CARICO_CONCENTRATO ? 1 : 0; }
  // Multiplies the intensities by k: moment and force components of a
  // concentrated load (returns 1), q1 and q2 of a distributed one (returns 0).
  int ScaleValori(double k);
  // 1 when the load lies on the exposed wall: its level (both ends of a
  // distributed load) within [-H, 0], H = AltezzaCarichiParatia().
  int IsSullaParatia() const;
  // H of IsSullaParatia, metres: the wall's total height for a check, the
  // height above ground otherwise.
  static double AltezzaCarichiParatia();
  // Places a ground load on the ground: a concentrated load at the ground
  // level under its point, a distributed one 5 cm above the highest ground
  // under its ends and middle (its far end read on the side of its first).
  // A ground without a level there leaves the load where it was.
  void SnapToProfilo();
  // The side of the wall loaded (LatoCarico).
  int GetLato() const;
  // "Concentrato"/"Distribuito" (English in the English interface), upper
  // case when `maiuscolo` is nonzero.
  std::string GetTipoLabel(int maiuscolo) const;
  // Intensity of a distributed wall load at level y (m): linear between the
  // ends, 0 outside them. The ends are compared at a tenth of a millimetre;
  // a load whose ends meet there has q1 at that level.
  double GetValore(double y) const;

  // Drawing, in drawing units (model metres times ScalaDisegno, y up). A
  // load as large as its reference intensity (OpzioniQuoteCarichi) is drawn
  // 100 units long. `testo` nonzero writes the values too.
  //
  // A distributed load through DrawDistribuito (returning what it returns),
  // any other through DrawConcentrato (returning 0).
  double Draw(ZU_Dxf* ctx, int testo, int evidenzia, int asse);
  // Arrows for the force components, each ending on the application point
  // (x 0 on the wall with `asse`, DimensioneSimboli left of it without;
  // a profile load at its own abscissa) and no longer than a quarter of the
  // wall's total height, and an arc with an arrowhead for the moment. Pen
  // red for `stato` 1, grey for 2, black otherwise.
  void DrawConcentrato(ZU_Dxf* ctx, int asse, int testo, int stato);
  // How far model point p lies from the load as DrawConcentrato draws it
  // (its point, its arrows, its moment's arc), m. Without a drawing scale,
  // from its point.
  double DistanzaConcentrato(const cPoint2D& p, int asse) const;
  // The load's diagram from its base line, filled, with arrows about every 30
  // units. `evidenzia` -2 marks the load (blue on cyan, diagram only, a load
  // of negative intensities kept on the base line's side); another nonzero
  // value draws it red. Returns the largest abscissa reached, 0 for a marked
  // load.
  double DrawDistribuito(ZU_Dxf* ctx, int testo, int evidenzia);
  // Writes the load's two values with their units at a and b (drawing
  // units): q1 and q2 of a distributed load, the vertical and horizontal
  // force of a concentrated one (a zero component is not written), and with
  // m given the moment at m. Wall loads are written along the wall, with the
  // view's first font turned by 90 degrees.
  void DrawTesto(ZU_Dxf* ctx, const cPoint2D& a, const cPoint2D& b,
                 const cPoint2D* m = nullptr) const;

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const CARICO&, const CARICO&) = default;
};

void WriteItem(ZuWriter& w, const CARICO& c);
bool ReadItem(ZuReader& r, CARICO& c);
constexpr std::size_t StoredSize(std::type_identity<CARICO>) { return CARICO::kStoredSize; }

extern Lista<CARICO> CarichiParatia;  // on the wall
extern Lista<CARICO> CarichiProfilo;  // on the ground profile
// Water loads, rebuilt from the water table and never stored.
extern Lista<CARICO> CarichiFalda;
