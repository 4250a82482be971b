#pragma once
// Quantities of the wall for the report's chapter on quantities and costs:
// drilling, concrete, reinforcing steel by bar diameter, anchors and grout,
// and the price of one metre of anchor.

#include <cstdint>
#include <optional>
#include <vector>

// Bar diameters of the steel table start at 6 mm, one slot every 2 mm; the
// table holds at least the slots up to 34 mm and grows for thicker bars.
inline constexpr double DIAMETRO_MINIMO_TABELLA = 6.0;
inline constexpr std::size_t SLOT_DIAMETRI = 15;

// One quantity of the wall's elements measured three ways. An element is a
// pile or micropile, a T panel, or one metre in plan of a diaphragm, steel or
// generic wall.
struct MISURA_PARATIA {
  double elemento = 0;
  double metro = 0;   // per metre of wall; NaN when an element carries no width
  double totale = 0;  // the whole wall
};
// The steel (kg) of one metre of stem wall: its bars but the distribution
// bars and the ties; NaN for a stem that cannot be built (ImpedimentoMuro).
double AcciaioMuroMetro();
// One element's quantity measured over the wall as it stands: times the
// wall's count of elements, over the width of wall one element carries (a T
// panel its flange, a pile its share of the length in plan).
MISURA_PARATIA MisuraParatia(double elemento);

// The quantities; the cost chapter keeps one and hands it to both functions.
// A quantity the data leave without a value (a T flange as thick as the
// section is high, the steel of a section that cannot be built,
// SezioneCostruibile.h) is NaN, which prints as not computable, and so is
// everything summed from it.
struct QUANTITA_PARATIA {
  double VolumeElemento = 0;  // m3 per element (MisuraParatia)
  double VolumeTotale = 0;    // m3
  double Perforazione = 0;    // m of drilling (diaphragm and T: as VolumeTotale)
  double AcciaioElemento = 0;  // kg per element, stirrups included
  double AcciaioStaffe = 0;    // kg
  double AcciaioTotale = 0;    // kg, the stem wall's bars included
  double LunghezzaTiranti = 0;  // m
  std::int32_t NumeroTiranti = 0;
  double VolumeMalta = 0;   // m3, filled by CalcolaQuantitaTiranti
  double AcciaioMetro = 0;  // kg/m of anchor, filled by CalcolaQuantitaTiranti
  // kg per element by diameter: slot (d - 6) / 2, bars under 6 mm in slot 0.
  std::vector<double> AcciaioPerDiametro = std::vector<double>(SLOT_DIAMETRI, 0.0);

  // Adds `peso` to the slot of diameter d (mm), growing the table for it.
  void AddAcciaioDiametro(double d, double peso);
  // The elements' concrete and steel measured over the wall; the steel
  // without the stem wall's bars.
  MISURA_PARATIA Calcestruzzo() const { return MisuraParatia(VolumeElemento); }
  MISURA_PARATIA AcciaioParatia() const { return MisuraParatia(AcciaioElemento); }
};

// Resets q and fills the wall's quantities from the wall type and section,
// its lengths, the reinforcement (wall and stem) and the anchor rows.
void CalcolaQuantitaParatia(QUANTITA_PARATIA& q);
// Fills the grout volume and the anchor steel per metre and returns the price
// of one metre of anchor in whole euro; 0 when the anchors have no length,
// none when a tube that cannot be built leaves the steel without a value (unless
// the prices give the metre's price outright).
std::optional<std::int32_t> CalcolaQuantitaTiranti(QUANTITA_PARATIA& q);
