#pragma once
// A stratigraphy surface: the lower boundary of one soil layer, described near
// the wall by one straight segment uphill and one downhill that meet under it,
// with the soils, subgrade moduli and water of the layer above it.
//
// Abscissas are metres from the wall, positive uphill; ordinates metres, 0 at
// the top of the uphill ground, negative downwards. The segments, the cut
// partners and `SoloMonte` are derived: the ground-profile code rebuilds them
// from the thicknesses and slopes.

#include <cstdint>
#include <type_traits>

#include "foundation/U_liste.h"
#include "foundation/U_segmento.h"
#include "foundation/Zu_types.h"

struct TERRENOBASE;

// Which segment of a surface an end point is taken from.
enum LatoSuperficie : int {
  LATO_MONTE = 0,       // uphill
  LATO_VALLE = 1,       // downhill (any value but 0 and -1)
  LATO_AUTOMATICO = -1, // uphill when only the uphill segment exists
};

// The steepest slope (degrees, either way) a side of a surface may take.
inline constexpr double kInclinazioneMassimaSuperficie = 80.0;

class cSUPERFICIE {
 public:
  static constexpr std::size_t kStoredSize = 192;
  // A label position not yet placed by the drawing.
  static constexpr double kNonPiazzato = -1e20;

  double Spessore = 3.0;  // m, layer thickness at the wall
  double InclinazioneMonte = 0.0;  // degrees
  double InclinazioneValle = 0.0;  // degrees
  double KwMonte = 1.0;  // kg/cm2 per cm
  double KwValle = 1.0;
  double CoeffSpintaLaterale = 0.0;
  // Indexes into `Terreni`: read them through Terreno().
  std::int32_t TerrenoMonte = 0;
  std::int32_t TerrenoValle = 0;
  // Index of the higher surface that cuts the segment short, the number of
  // surfaces when the ground does, -1 when nothing does.
  std::int32_t TaglioMonte = -1;
  std::int32_t TaglioValle = -1;
  // 1 when the excavation has removed the surface downhill, 0 when not, -1
  // before the first rebuild.
  std::int32_t SoloMonte = -1;
  std::int32_t FaldaMonte = 0;
  std::int32_t FaldaValle = 0;
  double PressioneMonte = 0.0;  // water pressure at the top of the layer
  double PressioneValle = 0.0;
  cSegmento SegmentoMonte;  // from the wall outwards
  cSegmento SegmentoValle;  // from the far end to the wall
  cPoint2D MarcatoreMonte{kNonPiazzato, kNonPiazzato};
  cPoint2D MarcatoreValle{kNonPiazzato, kNonPiazzato};

  // Both soils take the next soil in turn: the number of surfaces now in
  // `Superfici` modulo the number of soils (0 while there is no soil).
  cSUPERFICIE();

  // 1 when every field is equal: numbers exactly, segments within their
  // tolerance, marker points exactly.
  int IsEqual(const cSUPERFICIE& other) const;
  // Ordinate at abscissa x along the downhill then the uphill segment,
  // continued beyond their ends.
  double GetQuota(double x) const;
  // Sets `Spessore` to the vertical distance at x from the surface above (from
  // the ground level 0 for the first). A surface outside `Superfici` has no
  // surface above it known and is left unchanged.
  void CalcolaSpessore(double x);
  // 1 when x (m) lies within the abscissas of the uphill segment (x > 0) or of
  // the downhill one (x <= 0), compared in whole millimetres, ends included.
  int ContainsAscissa(double x) const;
  // Start and end point of the segment chosen by `lato` (LatoSuperficie).
  cPoint2D GetPuntoIniziale(int lato) const;
  cPoint2D GetPuntoFinale(int lato) const;
  // The soil of the layer uphill (lato 0) or downhill (other values); null
  // when the stored index names no soil of `Terreni`.
  TERRENOBASE* Terreno(int lato) const;

  friend bool operator==(const cSUPERFICIE&, const cSUPERFICIE&) = default;

 private:
  const cSegmento& Segmento(int lato) const;
};

// Items of the surface list in their stored form.
void WriteItem(ZuWriter& w, const cSUPERFICIE& s);
bool ReadItem(ZuReader& r, cSUPERFICIE& s);
constexpr std::size_t StoredSize(std::type_identity<cSUPERFICIE>) {
  return cSUPERFICIE::kStoredSize;
}

// The project's stratigraphy surfaces, from the top down.
extern Lista<cSUPERFICIE> Superfici;
