#pragma once
// The capping beams: beams along the wall's head or at a lower level that tie
// the piles together and carry the anchor rows fixed to them. The model keeps
// them in a fixed table of 32; `nCordoli` of `Lavoro` says how many are in use.
// Beam 0 is the one on the wall's head, at level 0, with the section of the
// wall type's `baseCordolo` and `altezzaCordolo`.

#include <cstdint>
#include <vector>

class ZuReader;
class ZuWriter;

enum MaterialeCordolo : std::int32_t {
  CORDOLO_CA = 0,  // reinforced concrete
  CORDOLO_ACCIAIO = 1,
};

inline constexpr std::int32_t NUMERO_CORDOLI = 32;

struct CORDOLO {
  static constexpr std::size_t kStoredSize = 56;

  double Quota = 1.0;  // m below the top of the wall
  std::int32_t Materiale = CORDOLO_CA;
  double Base = 50.0;     // cm
  double Altezza = 50.0;  // cm
  double Area = 1000.0;   // cm2, steel only
  double ModuloResistenza = 600.0;  // cm3, steel only
  std::int32_t Presente = 1;

  // The raw 32-bit image, spare words as zeros.
  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const CORDOLO&, const CORDOLO&) = default;
};

// The table: empty (no table) or exactly NUMERO_CORDOLI beams.
extern std::vector<CORDOLO> Cordoli;

// Fills the table with NUMERO_CORDOLI new beams (reusing a table already
// there), sets `nCordoli` of `Lavoro` to n kept within 0..NUMERO_CORDOLI, and
// gives beam 0 level 0 and the wall type's capping-beam section. Returns 1.
int InitCordoli(std::int32_t n);
// Drops the table; `nCordoli` is not touched.
void FreeCordoli();
// Beam `indice` of the table, or null when there is no such beam (indexes come
// from anchor rows and files: check before use).
CORDOLO* GetCordolo(std::int32_t indice);

// The level (m below the wall head) of an anchor row fixed to beam number
// `numero` (from 1): a first beam of concrete holds its rows at half its
// height; any other beam at its own level.
double QuotaFilaSuCordolo(const CORDOLO& cordolo, std::int32_t numero);

// Two beams of the table, the one at `quotaPrima` (m below the head) before
// the one at `quotaDopo`, keep the order the beam window keeps: positions,
// to the millimetre, that do not rise along the table. Equal ones are the
// overlap's rule, not this one; a position not a number is in no order.
bool CordoliInOrdine(double quotaPrima, double quotaDopo);
// The beam window's message for two beams out of order, Italian in both
// languages as it gives it.
inline constexpr const char* kCordoliFuoriOrdine = "Posizione cordolo errata. Le ordinate devono essere crescenti";

// The beams in use as stored: the first `nCordoli` of `Lavoro` (at most the
// table's).
void WriteCordoli(ZuWriter& w);
// Reads n stored beams into the first n places of the table (made with new
// beams when there is none). A count outside 0..NUMERO_CORDOLI or a short
// read fails and leaves the table unchanged; `nCordoli` is not touched.
bool ReadCordoli(ZuReader& r, std::int32_t n);
