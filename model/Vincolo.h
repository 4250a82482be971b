#pragma once
// A constraint: an external support of the wall at one level that restrains
// its horizontal translation, its rotation or both, each rigidly (stiffness 0)
// or elastically. Excavation phases put constraints in place and take them
// away; the list `Vincoli` holds every constraint the project defines.

#include <array>
#include <cstdint>
#include <type_traits>

#include "foundation/U_liste.h"

class ZU_Dxf;

struct VINCOLO {
  static constexpr std::size_t kStoredSize = 48;

  double quota = 0;  // m, 0 at the wall head, negative below
  std::int32_t traslazione = 1;
  std::int32_t rotazione = 0;
  std::array<double, 2> riservatoV{};
  double kTraslazione = 0;  // kg/cm; 0 rigid
  double kRotazione = 0;    // kg m per degree; 0 rigid

  // 1 when the constraint lies on the exposed wall: quota in
  // [-altezzaFuoriTerra, 0] of `Dimensioni`.
  int IsSullaParatia() const;
  // The constraint's symbol against the wall face at abscissa x (drawing
  // units), sized by the wall's total height: a clamp when both motions are
  // restrained, a triangle for translation only, a hatched circle for
  // rotation only, nothing when neither is. Grey when not `attivo` in the
  // phase shown, red when `evidenzia`.
  void Draw(ZU_Dxf* ctx, double x, int evidenzia, int attivo) const;

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  // Exact on every field: an edit that changes nothing must compare equal.
  friend bool operator==(const VINCOLO&, const VINCOLO&) = default;
};

void WriteItem(ZuWriter& w, const VINCOLO& v);
bool ReadItem(ZuReader& r, VINCOLO& v);
constexpr std::size_t StoredSize(std::type_identity<VINCOLO>) { return VINCOLO::kStoredSize; }

extern Lista<VINCOLO> Vincoli;
// Constraint `indice` of `Vincoli`, or null when there is none (phase
// operations name constraints by index: check before use).
const VINCOLO* GetVincolo(std::int32_t indice);
