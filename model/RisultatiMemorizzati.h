#pragma once
// The stored results that only the project data file and the result windows
// use: the piles' bearing capacity, the rigid-body checks, the element model
// of a check analysis, the anchor results and the capping-beam checks. The
// per-step arrays that the model's own queries and the section checks read
// are in RisultatiPassi.h.
//
// Records whose fields only the analysis engine and the result windows
// interpret are kept as their stored bytes (`RecordGrezzo`), so they travel
// unchanged; the few values the model needs are read through the byte
// accessors. Every array is empty when the project holds no results.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_types.h"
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

using CORPO_RIGIDO = RecordGrezzo<176>;      // rigid-body checks of a step
using ELEMENTO = RecordGrezzo<80>;           // bytes 0-3: the step's node list, stored as 0
using VERIFICA_CORDOLO = RecordGrezzo<224>;  // checks of one capping beam

// Members of the stored results `Archivio` (ArchivioRisultati.h).
extern Lista<cRisPortanza>& RisultatiPortanza;
extern std::vector<CORPO_RIGIDO>& RisCorpoRigido;
// One per anchor row, in the rows' order.
extern std::vector<RISULTATI_TIRANTE>& RisTiranti;
// Per step of a check analysis: the element model and its node points (cm).
extern std::vector<LPointR>& NodiPassi;
extern std::vector<Lista<ELEMENTO>>& ModelloPassi;
// One per capping beam.
extern std::vector<VERIFICA_CORDOLO>& RisCordoli;
