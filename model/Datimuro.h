#pragma once
// The stem wall that a pile or micropile wall may carry on top: a concrete
// stem on a plinth that caps the piles, its reinforcement bars, and the
// settings of the bar schedule drawn beside it.
//
// The stem's frame: metres, level 0 at the top of the stem, negative
// downwards, x 0 on the wall axis and positive uphill. Bar vertices are in
// centimetres in the same frame.

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/U_poligono.h"
#include "foundation/Zu_types.h"

class ZuReader;
class ZuWriter;

// Outlines of `MURO::GetPoligono`.
enum PoligonoMuro : int {
  MURO_CON_FONDAZIONE = 0,
  MURO_SOLO_PARAMENTO = 1,
  MURO_SOLO_FONDAZIONE = 2,
};

struct MURO {
  static constexpr std::size_t kStoredSize = 72;

  double altezza = 2.5;        // m, up to 100
  double spessoreTesta = 0.4;  // m
  double spessoreBase = 0.4;   // m, from CalcolaSpessoreBase
  double inclinazioneEsterna = 0;  // degrees, downhill face
  double inclinazioneInterna = 0;  // degrees, uphill face
  double altezzaFondazione = 0.5;  // m, plinth, 0.1 to 100
  double larghezzaFondazione = 1.0;  // m
  std::array<double, 2> riservatoM{0.3, 0.3};

  // Sets and returns the stem's width at its base, as its faces give it.
  double CalcolaSpessoreBase();
  // 1 when both faces slope from 0° up to less than 90°: only then has the
  // stem an outline (at 90° its base would be infinitely wide, a face
  // leaning inwards narrows it to nothing and past). NaN gives 0. Whether
  // the stem can be built, with a base and on its plinth, is ImpedimentoMuro
  // (SezioneCostruibile.h).
  int IsParamentoValido() const;
  // Stem and plinth height.
  double GetAltezzaTotale() const;
  // Whether level y (m, 0 at the stem's top, negative down) lies on the
  // stem, its ends included to a nanometre; NaN lies nowhere.
  bool HaQuota(double y) const;
  // The stem's width (m) at depth d (m) below its top, by its faces; NaN
  // when the stem has no outline.
  double GetSpessoreParamento(double d) const;
  // Width at depth d (m) below the top: the stem's down to its base, the
  // plinth's below, 0 beneath the plinth.
  double GetSpessore(double d) const;
  // How far (m) the stem reaches from the axis on either side; infinite
  // when it has no outline.
  double GetSemiLarghezzaMax() const;
  // Outline (m) of kind PoligonoMuro; any other kind gives the plinth. A
  // stem without an outline leaves the plinth alone: the stem's kind is
  // then empty.
  cPoligono GetPoligono(int tipo) const;
  // Area (m2) of the stem and plinth section; NaN when the stem has no
  // outline.
  double GetArea() const;

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const MURO&, const MURO&) = default;
};

// Settings of the bar schedule; not stored with the project.
struct OPZIONI_FERRI_MURO {
  // An x below this means the schedule has not been placed yet.
  static constexpr double kNonPiazzata = -1e19;

  cPoint2D posizione{-1e20, 0};
  double altezzaQuoteTotali = 15;   // character heights
  double altezzaQuoteParziali = 10;
  double distanzaDistinta = 100;  // cm from the stem
  double distanzaFerri = 50;      // cm between bars
  std::int32_t quotaFerri = 1;
  std::array<std::int32_t, 2> riservatoF{1, 1};

  friend bool operator==(const OPZIONI_FERRI_MURO&, const OPZIONI_FERRI_MURO&) = default;
};

// The stem bar shapes that are not a count of bars in a metre of stem:
// distribution bars (4, 5), whose count is their spacing in cm, and ties
// (9). The bill does not price them, and the stem's rule does not lay them
// side by side in its metre.
inline constexpr std::array<std::int32_t, 3> kSagomeNonContate{4, 5, 9};
// Whether a stem bar of shape `sagoma` is a count of bars in a metre of stem.
constexpr bool ContatoNelMetro(std::int32_t sagoma) {
  for (std::int32_t s : kSagomeNonContate)
    if (s == sagoma) return false;
  return true;
}

// One bar, or a group of equal bars, of the stem: a polyline of at most 12
// vertices (cm). Shapes 2 and 3 are the vertical bars crossing the stem's
// section, anchored between vertices 3 and 4.
struct FERRO_MURO {
  static constexpr std::size_t kStoredSize = 264;
  static constexpr std::int32_t kMaxVertici = 12;
  using Vertici = std::array<cPoint2D, kMaxVertici>;

  std::int32_t sagoma = 7;
  double diametro = 16;  // mm, 6 to 100
  Vertici vertici{};
  std::int32_t nTondini = 0;  // 1 to 100
  std::int32_t nVertici = 0;  // 0 to 12
  std::int32_t destinazione = -1;  // 0 the stem, 1 the plinth; -1 for a new bar
  std::int32_t bloccato = 0;  // nonzero: the vertices may not be edited
  // The segment (from vertex |latoQuota|) that carries the bar's label, and
  // by its sign the side the label stands on.
  std::int32_t latoQuota = 0;
  std::int32_t riservatoF2 = 0;
  // The bar's bounding box (cm), kept by the schedule layout.
  double larghezzaIngombro = 0;
  double altezzaIngombro = 0;
  // Where the bar's detached drawing in the schedule is moved to (cm).
  cPoint2D origine;

  int IsModificabile() const;
  // Length (cm) of the polyline through the vertices in use.
  double GetLunghezza() const;
  // 1 when every vertex in use lies inside the polygon or on its boundary.
  int IsDentroPoligono(const cPoligono& poligono) const;
  // The vertices bounding the anchored part of a vertical bar: 3 and 4.
  void GetLatiAncoraggio(int& primo, int& secondo) const;
  // What the bar editor needs to drag segment k (vertex k to k + 1) of a bar
  // of shape 0 to 3 inside the stem outline offset by d (cm): `verticale` 1
  // when the segment moves vertically (A and B then bound y), 0 when it moves
  // horizontally (they bound x); the weights W and V per vertex and the
  // direction of the move. `verticale` is left alone for other shapes, for
  // k outside 0..6 and for k 4 of shapes 2 and 3; A and B are then the box of
  // the outline.
  void GeneraVertici(int k, double d, int& verticale, cPoint2D& A, cPoint2D& B, Vertici& W,
                     Vertici& V, cPoint2D& direzione) const;

  // `nVertici` kept within the table.
  int VerticiInUso() const;

  friend bool operator==(const FERRO_MURO&, const FERRO_MURO&) = default;
};

// Items in their stored form (the raw 32-bit image); a vertex count outside
// 0..12 makes the item unusable.
void WriteItem(ZuWriter& w, const FERRO_MURO& f);
bool ReadItem(ZuReader& r, FERRO_MURO& f);
constexpr std::size_t StoredSize(std::type_identity<FERRO_MURO>) { return FERRO_MURO::kStoredSize; }

extern MURO Muro;
extern OPZIONI_FERRI_MURO OpzioniFerriMuro;
// The stem bars; `nFerriMuro` of `ArmaturaParatia` counts them. What the
// user drew, not a result: no clearing of the results touches them; a new
// project, a load and ClearLavoro empty them (SvuotaFerriMuro), and the user
// deletes them. A wall without a stem keeps them with the stem's record.
extern std::vector<FERRO_MURO> FerriMuro;
// The stem's bars in use of `ferri`: the list cut to the stored count.
std::size_t FerriMuroInUso(const std::vector<FERRO_MURO>& ferri = FerriMuro);
// Whether `k` (from 0) names a stem bar of FerriMuro.
bool FerroMuroEsiste(int k);

// Appends a bar to the stem bars and keeps `ArmaturaParatia.nFerriMuro` in
// step with them: the results writer writes as many bars as the count says,
// padding with default records, so the two must never part.
void AggiungiFerroMuro(const FERRO_MURO& ferro);
// Removes stem bar k (from 0), the count following; k outside the bars does
// nothing. With the last bar gone the storage is given back.
void EliminaFerroMuro(int k);
// No stem bars, the count 0: another project comes.
void SvuotaFerriMuro();
// The bars a data file holds become the stem's, the count following: for
// the project reader only.
void PrendiFerriMuro(std::vector<FERRO_MURO> ferri);
// The schedule of the bars `ferri` in use: after the leading locked ones
// sorted by shape; the detached drawings placed, free bars in a row right
// of the stem, locked ones in a column below it. `da[i]` receives the place
// bar i had. Only the bars' order and schedule places change; written
// through DisponiDistintaFerriMuro (SezioneCostruibile.h).
void DistintaFerriMuro(std::vector<FERRO_MURO>& ferri, std::vector<std::size_t>& da);

// Start-up of the stem: `Muro` and `OpzioniFerriMuro` to their defaults.
void DatimuroInit();

// Steel area (cm2) of the vertical stem bars (shapes 2 and 3) crossing level
// y (cm): those whose vertex 3 lies not above y and vertex 4 not below it.
double GetAreaFerriMuro(double y);

// The bars as stored: every bar of `FerriMuro`, one after the other.
void WriteFerriMuro(ZuWriter& w);
// Reads n stored bars into `FerriMuro`. A count that is negative or does not
// fit in the bytes left, or an unusable bar, fails the reader and leaves
// `FerriMuro` unchanged.
bool ReadFerriMuro(ZuReader& r, std::int32_t n);
