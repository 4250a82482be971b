#pragma once
// The stored results that only the project data file and the result windows
// use: the piles' bearing capacity, the rigid-body checks, the element model
// of a check analysis, the anchor results and the capping-beam checks. The
// per-step arrays that the model's own queries and the section checks read
// are in RisultatiPassi.h.
//
// Each record keeps the places it does not name as the engine wrote them, so
// a file read and saved again keeps its bytes. Every array is empty when the
// project holds no results.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_types.h"
#include "model/Tiranti.h"

// Pile bearing capacity of one step (kg), without the reduction by the
// correlation factors. A step whose first design value is negative has no
// bearing result.
struct cRisPortanza {
  cPoint2D laterale;  // x mean, y minimum
  cPoint2D punta;     // x mean, y minimum
  cPoint2D motore;
  cPoint2D progetto;  // the two design axial capacities; the smaller governs

  bool operator==(const cRisPortanza&) const = default;
};
void WriteItem(ZuWriter& w, const cRisPortanza& p);

// The piles' bearing check of one step, for one element.
struct PORTANZA_PASSO {
  double progetto = 0;  // kg, the smaller design capacity
  // kg, the axial force at the toe (the last section's, times the width one
  // element carries), compression positive; none when the step has no
  // sections or the element no width (its count only what a file held).
  std::optional<double> sforzo;

  // Whether the toe bears on the ground: a toe in tension, or one without a
  // force, asks for no bearing and has no safety factor.
  bool HaDomanda() const { return sforzo && *sforzo >= 0; }
};
// Step k's check; none when the step has no bearing result, nor for a step
// of no kind (PassoSenzaTipo).
std::optional<PORTANZA_PASSO> GetPortanzaPasso(std::int32_t k);
bool ReadItem(ZuReader& r, cRisPortanza& p);
constexpr std::size_t StoredSize(std::type_identity<cRisPortanza>) { return 64; }

// The rigid-body checks of one step as the analysis engine leaves them: 22
// doubles. Forces in kg per metre of wall, depths in m below the head,
// moments in kg·m about the toe. The places the program does not read keep
// the engine's values.
struct CORPO_RIGIDO {
  static constexpr std::size_t kStoredSize = 176;
  // Files before 20180404 hold the first 144 bytes; their thrust and
  // resistance are the first and the seventh value.
  static constexpr std::size_t kStoredSizeVecchio = 144;

  double SVecchia = 0;                   // 0
  std::array<double, 5> riservato1{};    // 8
  double RVecchia = 0;                   // 48
  double riservato7 = 0;                 // 56
  double YS = 0;                         // 64: depth of the active thrust
  std::array<double, 2> riservato9{};    // 72
  double YR = 0;                         // 88: depth of the passive resistance
  double Mr = 0;                         // 96: overturning moment, overall
  double Ms = 0;                         // 104: stabilising moment, overall
  double FSRibaltamento = 0;             // 112: against overturning, overall
  double FSScorrimento = 0;              // 120: against sliding, overall
  double FSRibaltamentoSpinte = 0;       // 128: the same, earth thrust and water only
  double FSScorrimentoSpinte = 0;        // 136
  double S = 0;                          // 144: active thrust from uphill
  std::array<double, 2> riservato19{};   // 152
  double R = 0;                          // 168: passive resistance from downhill

  bool operator==(const CORPO_RIGIDO&) const = default;
};
void WriteItem(ZuWriter& w, const CORPO_RIGIDO& c);
bool ReadItem(ZuReader& r, CORPO_RIGIDO& c);
constexpr std::size_t StoredSize(std::type_identity<CORPO_RIGIDO>) {
  return CORPO_RIGIDO::kStoredSize;
}

// One element of a step's analysis model: a beam of the wall, an anchor, a
// strut or a soil spring between points of the step's mesh (`NodiPassi`).
// Stored in 80 bytes; the first 4 are the engine's link to the points,
// written as 0.
struct ELEMENTO {
  static constexpr std::size_t kStoredSize = 80;

  double A = 0;               // 8: area per metre of wall (cm²), or the spring's area
  double In = 0;              // 16: second moment per metre (cm⁴)
  std::int32_t nodoI = 0;     // 24: index into the step's points
  std::int32_t nodoJ = 0;     // 28: -1 for a one-node element
  std::int32_t tipo = 0;      // 32: 0 above ground, 1 buried, 2 anchor, 3 strut, 4 and 6 springs
  double E = 0;               // 40: modulus (kg/cm²), or the spring constant km
  double kv = 0;              // 48: second spring constant
  double gamma = 0;           // 56: unit weight of the beam (kg/m³)
  std::array<double, 2> riservato{};  // 64

  bool operator==(const ELEMENTO&) const = default;
};
void WriteItem(ZuWriter& w, const ELEMENTO& e);
bool ReadItem(ZuReader& r, ELEMENTO& e);
constexpr std::size_t StoredSize(std::type_identity<ELEMENTO>) { return ELEMENTO::kStoredSize; }

// The reinforcement, design actions and checks of one capping beam: stored
// in 224 bytes, in memory with the same offsets. The analysis engine fills
// the reinforcement and the actions; the capping-beam checks write the rest.
// Diameters in mm, spacing in cm, moments in kg·m, forces in kg, stresses in
// kg/cm². "h" is the horizontal plane, "v" the vertical one.
struct ARMATURA_CORDOLO {
  static constexpr std::size_t kStoredSize = 224;
  // Files before 20200508 lack the two cot θ.
  static constexpr std::size_t kStoredSizeVecchio = 208;

  double dv = 0;                  // 0: bars of the vertical sides
  double dh = 0;                  // 8: bars of the horizontal sides
  std::int32_t nv = 0;            // 16: bars per vertical side, corner bars included
  std::int32_t nh = 0;            // 20: bars per horizontal side, between the corner bars
  double dst = 0;                 // 24: stirrups
  std::int32_t Nbh = 0;           // 32: stirrup legs for the horizontal plane
  std::int32_t Nbv = 0;           // 36: stirrup legs for the vertical plane
  double sst = 0;                 // 40: stirrup spacing
  double Mh = 0, Th = 0;          // 48: design moment and shear, horizontal plane
  double Mv = 0, Tv = 0;          // 64: vertical plane
  double s1 = 0;                  // 80: largest concrete stress; ideal stress of a steel beam
  double s2 = 0;                  // 88: largest bar stress; bending stress of a steel beam
  double s3 = 0;                  // 96: largest shear stress
  double s4 = 0;                  // 104: stirrup stress
  double Muh = 0, Muv = 0;        // 112: moment of the domain point found
  double FSh = 0, FSv = 0;        // 128: bending safety factors
  double VR0h = 0, VR0v = 0;      // 144: VRd,max of the older rules
  double VR1h = 0, VR1v = 0;      // 160: Vcd, or VRcd
  double VR2h = 0, VR2v = 0;      // 176: Vwd, or VRsd
  double FSTh = 0, FSTv = 0;      // 192: shear safety factors
  double cotgh = 0, cotgv = 0;    // 208: cot θ of the variable strut

  bool operator==(const ARMATURA_CORDOLO&) const = default;
};
// The name the report's chapters give the same record.
using VERIFICA_CORDOLO = ARMATURA_CORDOLO;
void WriteItem(ZuWriter& w, const ARMATURA_CORDOLO& a);
bool ReadItem(ZuReader& r, ARMATURA_CORDOLO& a);
constexpr std::size_t StoredSize(std::type_identity<ARMATURA_CORDOLO>) {
  return ARMATURA_CORDOLO::kStoredSize;
}

// Members of the stored results `Archivio` (ArchivioRisultati.h).
extern Lista<cRisPortanza>& RisultatiPortanza;
extern std::vector<CORPO_RIGIDO>& RisCorpoRigido;
// Step `passo`'s rigid-body record as a check may judge it: none where none
// is stored, nor for a step of no kind (PassoSenzaTipo), which no check
// judges.
const CORPO_RIGIDO* CorpoRigidoGiudicato(std::int32_t passo);
// One per anchor row, in the rows' order.
extern std::vector<RISULTATI_TIRANTE>& RisTiranti;
// Per step of a check analysis: the element model and its node points (cm).
extern std::vector<LPointR>& NodiPassi;
extern std::vector<Lista<ELEMENTO>>& ModelloPassi;
// One per capping beam.
extern std::vector<ARMATURA_CORDOLO>& RisCordoli;
