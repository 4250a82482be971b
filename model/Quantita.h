#pragma once
// Quantities of the wall for the report's chapter on quantities and costs:
// drilling, concrete, reinforcing steel by bar diameter, anchors and grout,
// and the price of one metre of anchor.

#include <cstdint>
#include <optional>
#include <vector>

// The steel (kg) of the bars of one diameter (mm).
struct ACCIAIO_DIAMETRO {
  double diametro = 0;
  double peso = 0;
};

// One quantity of the wall's elements measured three ways. An element is a
// pile or micropile, a T panel, a steel section given per element (from the
// catalogue or by the user), or one metre in plan of a diaphragm, of a steel
// wall given per metre or of a generic wall.
struct MISURA_PARATIA {
  double elemento = 0;
  double metro = 0;   // per metre of wall; NaN when an element carries no width
  double totale = 0;  // the whole wall
};
// The wall's length in plan (m); NaN when it is not above nothing or lies
// outside its window's range (LunghezzaFuoriFinestra), so that nothing
// measured over it is a negative or false quantity.
double LunghezzaInPianta();
// The wall's total height (m) as the bill and the report state it; NaN when
// a check project's stored total is not its height above ground plus its
// embedment (AltezzaTotaleIncoerente), as no window writes it.
double AltezzaTotaleMisurata();
// Length (m) of the wall's elements (piles, micropiles): the wall's height
// less what stands on them (AltezzaInTesta, SezioneCostruibile.h); NaN when
// that leaves them no length.
double LunghezzaElementi();
// The steel (kg) of one metre of stem wall: its bars but the distribution
// bars and the ties; NaN for a stem that cannot be built (ImpedimentoMuro).
double AcciaioMuroMetro();
// One element's quantity measured over the wall as it stands: times the
// wall's count of elements, over the width of wall one element carries (a T
// panel its flange, a pile or steel section its share of the length in
// plan, as the checks give it).
MISURA_PARATIA MisuraParatia(double elemento);

// The quantities; the cost chapter keeps one and hands it to both functions.
// A quantity the data leave without a value (a T flange as thick as the
// section is high, the steel of a section that cannot be built, the
// length of piles under a stem as tall as the wall, the grout of a bond
// longer than its anchor: SezioneCostruibile.h) is NaN, which prints as
// not computable, and so is everything summed from it.
struct QUANTITA_PARATIA {
  double VolumeElemento = 0;  // m3 per element (MisuraParatia)
  double VolumeTotale = 0;    // m3
  double Perforazione = 0;    // m of drilling (diaphragm and T: as VolumeTotale)
  double PerforazioneElemento = 0;  // m of drilling per pile or micropile
  double AcciaioElemento = 0;  // kg per element, stirrups included
  double AcciaioStaffe = 0;    // kg
  double AcciaioTotale = 0;    // kg, the stem wall's bars included
  double LunghezzaTiranti = 0;  // m; NaN with a row without a type
  // The rows' counts summed: wider than any one row's, which a count past
  // a 32-bit figure is no count of (the report prints "--").
  std::int64_t NumeroTiranti = 0;
  // Anchor rows whose type does not resolve (a damaged or edited file):
  // with any, the anchors' count, length, grout, steel, sheaths and price
  // have no value.
  std::int32_t FileSenzaTipo = 0;
  // Anchor rows their rule refuses (ImpedimentoFilaTirantiInUso: anchors
  // drilled on each other, lengths no anchor has): the same.
  std::int32_t FileRifiutate = 0;
  // Filled by CalcolaQuantitaTiranti, over the rows that have a length:
  double VolumeMalta = 0;      // m3 of grout
  double AcciaioTiranti = 0;   // kg of the passive rows' bars and tubes
  double LunghezzaGuaine = 0;  // m of the active rows' sheathed strands
  // kg per element by bar diameter, one entry for each diameter the
  // element's bars and stirrups have, by increasing diameter: together the
  // element's steel, whatever diameters the bars were given.
  std::vector<ACCIAIO_DIAMETRO> AcciaioPerDiametro;

  // Adds `peso` to the entry of diameter d (mm), a new entry for a diameter
  // not yet there.
  void AddAcciaioDiametro(double d, double peso);
  // The elements' concrete and steel measured over the wall; the steel
  // without the stem wall's bars.
  MISURA_PARATIA Calcestruzzo() const { return MisuraParatia(VolumeElemento); }
  MISURA_PARATIA AcciaioParatia() const { return MisuraParatia(AcciaioElemento); }
};

// Resets q and fills the wall's quantities from the wall type and section,
// its lengths, the reinforcement (wall and stem) and the anchor rows.
void CalcolaQuantitaParatia(QUANTITA_PARATIA& q);
struct PREZZI;

// The kinds of tendon the anchor rows hold, over the rows whose type
// resolves: sheathed strands (active rows), bars or tubes (passive rows).
struct TipiTendini {
  bool trefoli = false;
  bool acciaio = false;
};
TipiTendini TendiniInUso();
// The price (euro/kg) of the passive rows' bars and tubes. Rows of one kind
// take the list's one tendon price, per kg here as per metre of sheath on
// strands; beside strands, whose sheaths keep that price per metre, the
// bars and tubes take the list's price of bar steel per kg, so that no price
// multiplies a unit it is not given in.
double PrezzoAcciaioTiranti(const PREZZI& p);

// Fills the grout, the passive rows' steel and the active rows' sheaths and
// returns the price of one metre of anchor in euro: the price given
// outright as given (the chapter prints it to the cent and prices by it);
// else, in whole euro, the grout and the tendons of all rows over their
// whole length, plus the drilling price. The tendons are priced per metre
// of sheath and strands on an active row and per kg of steel
// (PrezzoAcciaioTiranti) on a passive one, so the metre's price is the
// length-weighted mean of the rows' own and two equal rows price as one. 0 when the anchors
// have no length. A row whose type does not resolve leaves every anchor
// figure and the price without a value. A row whose type its rule refuses
// (ImpedimentoTendineTirante) leaves the grout, the steel and the price
// without a value; a bond narrower than its hole
// (ImpedimentoEspansioneTirante, or a layer's expansion below 1) or longer
// than its anchor leaves the grout and the price without one; the price
// given outright still holds. A price the bill cannot take (PrezziValidi)
// leaves the price without a value.
std::optional<double> CalcolaQuantitaTiranti(QUANTITA_PARATIA& q);
