#pragma once
// The stored results of an analysis, held per step as the analysis engine
// left them: steps, earth pressures, node values, rigid-body and hydraulic
// checks, constraint reactions, element models, anchor results, capping-beam
// and crack checks. The project data file carries them after the model.
//
// Records whose fields only the engine and the result windows interpret are
// kept as their stored bytes (`RecordGrezzo`), so they travel unchanged; the
// few fields the model itself needs are read through the byte accessors.
// Every array is empty when the project holds no results.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_types.h"
#include "model/Risultati.h"
#include "model/Tiranti.h"

// A stored record of N bytes, little-endian, padding included.
template <std::size_t N>
struct RecordGrezzo {
  static constexpr std::size_t kStoredSize = N;
  std::array<std::uint8_t, N> byte{};

  // The f64 at `offset`; 0 when it does not lie inside the record.
  double Double(std::size_t offset) const {
    double v = 0;
    if (offset + 8 <= N) ZuReader(byte.data() + offset, 8).ReadDouble(v);
    return v;
  }
  void SetDouble(std::size_t offset, double v) {
    if (offset + 8 > N) return;
    ZuWriter w;
    w.WriteDouble(v);
    std::copy(w.Bytes().begin(), w.Bytes().end(), byte.begin() + std::ptrdiff_t(offset));
  }
  std::int32_t Int32(std::size_t offset) const {
    std::int32_t v = 0;
    if (offset + 4 <= N) ZuReader(byte.data() + offset, 4).ReadInt32(v);
    return v;
  }

  bool operator==(const RecordGrezzo&) const = default;
};

template <std::size_t N>
void WriteItem(ZuWriter& w, const RecordGrezzo<N>& r) {
  w.WriteBytes(r.byte.data(), N);
}
template <std::size_t N>
bool ReadItem(ZuReader& r, RecordGrezzo<N>& g) {
  return r.ReadBytes(g.byte.data(), N);
}
template <std::size_t N>
constexpr std::size_t StoredSize(std::type_identity<RecordGrezzo<N>>) {
  return N;
}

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
bool ReadItem(ZuReader& r, cRisPortanza& p);
constexpr std::size_t StoredSize(std::type_identity<cRisPortanza>) { return 64; }

// Earth pressures of a step, one value per pressure point of the results
// header: active uphill, active downhill, passive uphill, passive downhill.
struct PRESSIONI_PASSO {
  std::int32_t PrimoPuntoValle = 0;  // first pressure point of the downhill ground
  std::array<Lista<double>, 4> Pressioni;
};

// Stress resultants of one node per metre of wall: level y (m, downward from
// the top), bending moment, shear, axial force (positive in compression).
struct SOLLECITAZIONI_NODO {
  double Y = 0, M = 0, T = 0, N = 0;
};

// Displacements of one node of a check analysis: u, v (cm) and a third value.
struct SPOSTAMENTI_NODO {
  double U = 0, V = 0, Rotazione = 0;
};

// Three point lists per step: m points, m points and m + 3 points, m being
// the pressure points of the results header; the third is the pressure
// diagram of a design (x pressure, y level).
struct DIAGRAMMI_PASSO {
  std::array<std::vector<cPoint2D>, 3> Punti;
};

using CORPO_RIGIDO = RecordGrezzo<176>;      // rigid-body checks of a step
using MOLLA_PASSO = RecordGrezzo<48>;        // a spring's pressure record
using CARICO_PASSO = RecordGrezzo<48>;       // a load record of a step
using IDRAULICA_PASSO = RecordGrezzo<200>;   // piping and uplift checks of a step
using REAZIONE_VINCOLO = RecordGrezzo<32>;   // one constraint in one step
using ELEMENTO = RecordGrezzo<80>;           // bytes 0-3: the step's node list, stored as 0
using VERIFICA_CORDOLO = RecordGrezzo<224>;  // checks of one capping beam
using FESSURAZIONE_NODO = RecordGrezzo<40>;  // crack width at one node

// The cracking data of one node: the 168-byte record whose int32 array is
// stored inline after its count.
struct DETTAGLIO_FESSURAZIONE {
  std::array<std::uint8_t, 128> testa{};  // actions and 13 f64
  std::vector<std::int32_t> interi;
  std::array<std::uint8_t, 32> coda{};  // the line bounding the effective area
};

// Offset of the rigid-body record's copies in files whose records were
// shorter (they gain their first and seventh values there).
inline constexpr std::size_t kCorpoRigidoVecchio = 144;

extern std::vector<PASSO_ANALISI> Passi;
extern Lista<cRisPortanza> RisultatiPortanza;
extern std::vector<PRESSIONI_PASSO> PressioniPassi;
extern std::vector<CORPO_RIGIDO> RisCorpoRigido;
extern std::vector<DIAGRAMMI_PASSO> DiagrammiPassi;
// One per anchor row, in the rows' order.
extern std::vector<RISULTATI_TIRANTE> RisTiranti;
// Per step: one record per node of the step; the rest of a check analysis only.
extern std::vector<std::vector<SOLLECITAZIONI_NODO>> RisSollecitazioni;
extern std::vector<std::vector<MOLLA_PASSO>> MollePassi;
extern std::vector<std::vector<SPOSTAMENTI_NODO>> RisSpostamenti;
extern std::vector<std::vector<CARICO_PASSO>> CarichiPassi;
// One per step when the project has a water table.
extern std::vector<IDRAULICA_PASSO> RisIdraulici;
// Per constraint, one record per step.
extern std::vector<std::vector<REAZIONE_VINCOLO>> RisVincoli;
// Per step of a check analysis: the element model and its node points (cm).
extern std::vector<LPointR> NodiPassi;
extern std::vector<Lista<ELEMENTO>> ModelloPassi;
// One per capping beam.
extern std::vector<VERIFICA_CORDOLO> RisCordoli;
// Per step, one per node of the step; empty when no crack check was asked for.
extern std::vector<std::vector<DETTAGLIO_FESSURAZIONE>> RisDettaglioFessurazione;
extern std::vector<std::vector<FESSURAZIONE_NODO>> RisFessurazione;
