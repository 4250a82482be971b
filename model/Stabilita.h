#pragma once
// The results of the global-stability check: the critical slip circles with
// their slices, one per step in each of two tables, and the grid of trial
// circles that the graphics window filters and shows.

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/U_liste.h"
#include "foundation/Zu_types.h"

class ZuReader;
class ZuWriter;

// One slice of a slip circle: ten doubles, stored raw (80 bytes).
struct STRISCIA {
  static constexpr std::size_t kStoredSize = 80;
  // Files before 20200612 store a slice in 64 bytes: the first eight values.
  static constexpr std::size_t kOldStoredSize = 64;

  double Verticale = 0;  // the engine's vertical term; see Peso
  double Phi = 0;         // degrees
  double AngoloBase = 0;  // radians
  double Coesione = 0;
  double PressioneNeutra = 0;
  double TiranteNormale = 0;
  double TiranteTangenziale = 0;
  double Carichi = 0;
  double Motore64 = 0;
  double Motore72 = 0;

  // The slice's own weight, kg: the engine's vertical term less the loads on
  // the slice, plus the term the engine adds back. Every table, window and
  // read-out that shows a slice's weight takes it from here.
  double Peso() const { return Verticale - Carichi + Motore64; }
  // The vertical force on the slice, its weight with the loads on it, kg:
  // the term of the stability sums.
  double ForzaVerticale() const { return Peso() + Carichi; }

  friend bool operator==(const STRISCIA&, const STRISCIA&) = default;
};

void WriteItem(ZuWriter& w, const STRISCIA& s);
bool ReadItem(ZuReader& r, STRISCIA& s);
constexpr std::size_t StoredSize(std::type_identity<STRISCIA>) { return STRISCIA::kStoredSize; }

// One slip circle with its safety factor, the points of its slip line (from
// the downhill ground to the uphill ground) and its slices.
struct CERCHIO_CRITICO {
  // No circle is cut into more slices, nor has more points, than this; the
  // bytes left bound a count before this does.
  static constexpr std::int32_t kMaxStrisce = 1 << 16;

  double SismaVerticale = 0;  // stored from 20200511
  double Motore8 = 0;  // spacing of the grid of trial centres, m
  double ResistenzaParatia = 0;  // 0 when the surface does not cross the wall
  double FS = 0;
  double Raggio = 0;  // m
  cPoint2D Centro;
  LPointR Punti;
  Lista<STRISCIA> Strisce;

  double PassoGriglia() const { return Motore8; }

  // The current form: every field, slices as ten doubles.
  void Write(ZuWriter& w) const;
  // Reads the form of date-version `versione` into a fresh circle and swaps
  // it in; false (this circle unchanged, reader failed) on a short read or a
  // count out of bounds.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const CERCHIO_CRITICO&, const CERCHIO_CRITICO&) = default;
};

// Two tables of one critical circle per step; table 0 is the one the report
// prints. This and the grid are members of `Archivio` (ArchivioRisultati.h).
extern std::array<std::vector<CERCHIO_CRITICO>, 2>& CerchiCritici;
// Per step the 3 m m trial circles (m the stability grid size); empty when
// the results carry no grid.
extern std::vector<std::vector<CERCHIO_CRITICO>>& GrigliaCerchi;

// The critical circle of step `passo` in table 0 with its slip line and
// slices; null when the results lack any of them (or the line is too short
// for the slices): such a circle is no stability result.
const CERCHIO_CRITICO* CerchioConStrisce(std::int32_t passo);

// Choices of the trial-circle filter.
enum FiltroCerchi : int {
  FILTRO_FS = 0,                   // fsMin <= FS <= fsMax
  FILTRO_CON_RESISTENZA = 1,       // the circle crosses the wall
  FILTRO_SENZA_RESISTENZA = 2,     // it does not
};

// The trial circles of step `passo` that pass `filtro` (FiltroCerchi; a
// larger value keeps all), in the grid's order. A negative filter, a step
// outside the grid or no grid give an empty list.
Lista<CERCHIO_CRITICO> GetCerchiPasso(std::int32_t passo, int filtro, double fsMin, double fsMax);
