#pragma once
// Two records of the wall's structure: a row of struts (props that bear
// against the wall at one level and against a support point in the
// excavation), with its section, material, support constraint and its
// stored forces per analysis step; and a stretch of a wall of generic
// section, whose section properties the user gives instead of a geometry.

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_types.h"
#include "model/Vincolo.h"
#include "platform/Tgdi.h"

class cFilePuntoni {
 public:
  // Bytes of the stored input part.
  static constexpr std::size_t kStoredSize = 208;

  double Ordinata = -0.3;     // m, level at the wall
  double Interasse = 1.0;     // m, along the wall
  double Larghezza = 10.0;    // cm, taken by one strut along the wall
  double Lunghezza = 2.0;     // m
  double Inclinazione = 0.0;  // degrees
  double Franco = 0.2;        // m, kept free at each end of the wall
  cPoint2D PuntoAppoggio{-2.0, -0.3};
  // 0 one strut on the wall's centre line, 1 none on it.
  std::int32_t Allineamento = 0;
  // 1 when the results carry the two extra per-step arrays. Not stored.
  std::int32_t RisultatiEstesi = 0;
  double Area = 28.48;             // cm2
  double InerziaMinima = 142.4;    // cm4
  double ModuloResistenza = 28.47; // cm3
  double ModuloElastico = 2100000; // kg/cm2
  double TensioneProgetto = 2600;  // kg/cm2
  VINCOLO VincoloAppoggio;  // rigid translational restraint along the strut
  VINCOLO VincoloParatia{0, 0, 0};
  std::int32_t NumeroPuntoni = 0;

  // Results, as the analysis engine stored them; one entry per step.
  std::int32_t PassoCritico = -1;
  double CaricoCritico = 0;  // buckling load of one strut, negative
  double ValoreAggiuntivo = 0;
  std::vector<double> Sforzo;       // axial force per strut, negative in compression
  std::vector<double> Spostamento;  // displacement of the strut
  std::vector<std::int32_t> IndiciPasso;
  std::vector<double> Estesi1;  // only with RisultatiEstesi
  std::vector<double> Estesi2;

  // The row's depth below the wall head (m, positive downwards): where the
  // report, the filing and the drawings put the row, as an anchor row's
  // depth. The row is stored by its level (Ordinata, negative downwards).
  double Profondita() const { return -Ordinata; }

  // 1 when every input field is equal (doubles exactly), RisultatiEstesi
  // and both constraints included; the strut count and results are not
  // compared.
  int IsEqual(const cFilePuntoni& o) const;
  // Result arrays for n steps: the forces zeroed, the int32 array -1, the
  // extra arrays only with RisultatiEstesi. n below 0 counts as 0.
  void AllocRisultati(std::int32_t n);
  void FreeRisultati();
  // NumeroPuntoni from the wall's length in plan, Franco, Interasse,
  // Allineamento and the whole centimetres of Larghezza.
  void CalcolaNumeroPuntoni();
  // The force of the row per metre of wall at step `passo`: the strut force
  // along the inclination times the struts over the length in plan; (0, 0)
  // for a step without a stored force or a wall of no length, NaN for a row
  // whose count no recount vouches for (PuntoniContati).
  cPoint2D GetForza(std::int32_t passo) const;
  // The safety factor against buckling under the strut force `sforzo`:
  // CaricoCritico over the force, both negative in compression (over the
  // signed force every compressed strut would fail). None for a strut not
  // in compression, which cannot buckle; not a number for a force that is
  // not one (not computed).
  std::optional<double> FattoreInstabilita(double sforzo) const;
  // Whether the row stands at step `passo`: the engine clears its entry of
  // IndiciPasso for a step the row is not in (the arrays start at -1, which
  // reads as in place); a step past the arrays has no entry and no row.
  bool InOpera(std::int32_t passo) const;
  // The step of the row's largest compression (the most negative Sforzo)
  // among the steps it stands in that `ammesso` admits (every step when
  // empty); the first wins a tie. A force that is not a number governs
  // (PiuCritico). None when it is never compressed there: a strut in
  // tension has no governing compression, and no buckling factor.
  std::optional<std::int32_t> PassoCompressioneMassima(
      const std::function<bool(std::int32_t)>& ammesso = {}) const;

  void Write(ZuWriter& w) const;
  // On a short read the row is left unchanged; `RisultatiEstesi` becomes 0.
  bool Read(ZuReader& r);
  // The results of `nPassi` steps. Arrays shorter than that are written
  // padded (forces 0, int32 -1), so the file always matches its header; a
  // row with no step entries at all (added after the analysis) is written
  // in place at no step (0).
  void WriteRisultati(ZuWriter& w, std::int32_t nPassi) const;
  // Allocates for `nPassi` steps, then reads; fails without allocating when
  // the bytes left cannot hold them. On failure the row keeps its results.
  bool ReadRisultati(ZuReader& r, std::int32_t nPassi);

  friend bool operator==(const cFilePuntoni&, const cFilePuntoni&) = default;
};

// One stretch of a wall of generic section.
struct cTrattoParatia {
  static constexpr std::size_t kStoredSize = 80;

  double Area = 265.0;              // cm2
  double ModuloResistenza = 3780.0; // cm3
  double Inerzia = 24790.0;         // cm4
  double MomentoUltimo = 10000.0;
  double FattoreTaglio = 1.2;
  double AltezzaTratto = 1.0;       // m
  double ModuloElastico = 2100000.0; // kg/cm2
  double Poisson = 0.2;
  double Peso = 7850.0;             // kg/m3
  TColor Colore = RGB(128, 64, 0);

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const cTrattoParatia&, const cTrattoParatia&) = default;
};

void WriteItem(ZuWriter& w, const cTrattoParatia& t);
bool ReadItem(ZuReader& r, cTrattoParatia& t);
constexpr std::size_t StoredSize(std::type_identity<cTrattoParatia>) {
  return cTrattoParatia::kStoredSize;
}

// The strut rows; the units that change the array keep `nPuntoni` of
// `Lavoro` equal to its size.
extern std::vector<cFilePuntoni> FilePuntoni;
// The stretches of a generic section, from the top of the wall down.
extern Lista<cTrattoParatia> TrattiParatia;

// Appends a stretch with the default section.
void AddTrattoParatiaDefault();

// The depth the stretches may fill (m): the wall length in a check project,
// the height above ground in a design.
double ProfonditaRiferimento();
// Whether stretch `indice` (from 0; -1 or past the list for a new one) of
// height `altezza` m, with the list's other stretches, reaches no deeper
// than ProfonditaRiferimento, to the millimetre: the stretch window refuses
// it otherwise (kTrattiOltreLaParatia), and opening and import tell it.
bool AltezzaTrattiAmmessa(double altezza, int indice);
inline constexpr const char* kTrattiOltreLaParatiaIt = "Altezza totale tratti maggiore dell'altezza paratia!";
inline constexpr const char* kTrattiOltreLaParatiaEn = "Total height of the stretches greater than the wall's!";

// The inclination (degrees) of a strut from (0, livello) to (x, y):
// atan((y - livello) / x). With x = 0 (to the millimetre), the limit from
// the excavation side: +90 when the point lies below the row, -90 above it,
// 0 at its level.
double InclinazionePuntone(double livello, double x, double y);
// Whether the row's stored length and slope are those its level and
// support point give, as the row's window derives them from each other,
// within what that window shows (a centimetre, a hundredth of a degree). A
// value that is not a number agrees with nothing.
bool AppoggioCoerente(const cFilePuntoni& f);
inline constexpr const char* kAppoggioIncoerenteIt =
    "Lunghezza e inclinazione della fila non corrispondono al punto di appoggio";
inline constexpr const char* kAppoggioIncoerenteEn = "The row's length and slope do not match its support point";
