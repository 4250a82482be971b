#pragma once
// A soil of the project's soil list: unit weights, strength parameters in
// three sets (characteristic, minimum, mean), the parameters of the
// Bustamante-Doix method for anchors and piles, and its fill in drawings.
//
// Units: unit weights in kg/m3, angles in degrees, cohesions and stresses in
// kg/cm2. The reserved parameters mean nothing to the program; they keep
// their defaults, are copied, compared and stored so that files keep their
// layout.

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/U_liste.h"

inline constexpr std::int32_t NUMERO_TERRENI_BD = 13;
inline constexpr std::int32_t NUMERO_INIEZIONI_BD = 2;
inline constexpr std::int32_t NESSUN_INDICE_BD = -1;

// Grouting methods of the Bustamante-Doix table.
enum TipoIniezione : std::int32_t {
  INIEZIONE_IRS = 0,  // repeated and selective
  INIEZIONE_IGU = 1,  // single global
};

struct TERRENOBASE {
  static constexpr std::size_t kStoredSize = 872;
  static constexpr std::size_t kNomeSize = 64;

  std::string nome = "Terreno";  // at most 63 characters
  double gamma = 1800;
  double gammaSat = 2000;
  double phi = 30;
  double delta = 0;
  double c = 0;
  double ca = 0;
  double phiMin = 0;
  double deltaMin = 0;
  double phiMed = 0;
  double deltaMed = 0;
  double cMin = 0;
  double caMin = 0;
  double cMed = 0;
  double caMed = 0;
  std::array<double, 2> riservatoA{};
  double riservatoB = 0.4;
  double riservatoC = 0;
  std::array<double, 8> riservatoD{};
  // Bustamante-Doix sets: [0] Cesp, the bulb's lateral expansion; [1] a copy
  // of the matching `fs`; [2], [3] reserved.
  std::array<double, 4> bdCar{1, 0, 0, 0};
  std::array<double, 4> bdMin{1, 0, 0, 0};
  std::array<double, 4> bdMed{1, 0, 0, 0};
  std::array<double, 7> riservatoE{};
  double riservatoF = 1.0;
  std::array<double, 4> riservatoG{};
  std::int32_t riservatoH = 0;
  std::array<double, 3> riservatoI{};
  std::array<double, 10> riservatoL{50, 17, 100, 0.7, 16.9, 960, 29, 0, 0, 0};
  std::int32_t colore = 32768;  // Windows RGB value: green 128
  std::uint8_t stile = 0;       // brush style index, 0 solid
  std::array<double, 3> fs{};   // bulb shear stress: characteristic, minimum, mean
  std::array<double, 4> riservatoM{};
  std::array<double, 3> plim{};  // limit pressure: characteristic, minimum, mean
  std::array<double, 14> riservatoN{};
  std::array<std::int32_t, 2> riservatoO{};
  std::int32_t tipoTerrenoBD = NESSUN_INDICE_BD;  // 0..12 or none
  std::int32_t tipoIniezione = NESSUN_INDICE_BD;  // TipoIniezione or none
  std::array<double, 10> riservatoP{};

  void SetDefault() { *this = TERRENOBASE(); }
  // Copies the three bulb shear stresses `fs` into element [1] of the
  // matching Bustamante-Doix sets, as a confirmed edit does.
  void CopiaFsInBD();
  // 1 when the three friction angles (characteristic, minimum, mean) are
  // each under 90°: at 90° and past it the earth-pressure coefficients mean
  // nothing. NaN gives 0.
  int IsAttritoValido() const;

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const TERRENOBASE&, const TERRENOBASE&) = default;
};

// 1 when the two soils hold equal values (exactly) in every compared field:
// the doubles from `gamma` through `riservatoL`, `riservatoH`, `fs` and
// `riservatoO`. With `flag` nonzero `riservatoI` is left out. Name, colour,
// pattern and the Bustamante-Doix choices and results are never compared.
int EqualTerreno(const TERRENOBASE& a, const TERRENOBASE& b, int flag);

// The message that refuses the soil's confirmation, or null when it can be
// confirmed: soil-wall friction above the soil's own in any of the three
// sets, adhesion above cohesion, natural unit weight above the saturated one,
// or no friction and no cohesion; checked in this order.
const char* CheckTerreno(const TERRENOBASE& t);

// The name of Bustamante-Doix soil class `indice` (English when `inglese` is
// nonzero); empty for none or an index outside the table.
const char* GetNomeTerrenoBD(std::int32_t indice, int inglese);
// The name of grouting method `indice`; empty for none or an unknown index.
const char* GetNomeIniezioneBD(std::int32_t indice, int inglese);

// Items of the soil list in its stored form.
void WriteItem(ZuWriter& w, const TERRENOBASE& t);
bool ReadItem(ZuReader& r, TERRENOBASE& t);
constexpr std::size_t StoredSize(std::type_identity<TERRENOBASE>) {
  return TERRENOBASE::kStoredSize;
}

// The project's soils; stratigraphy layers refer to them by index.
extern Lista<TERRENOBASE> Terreni;
// Soil `indice` of `Terreni`, or null when no soil has that index (indices
// come from files and from edits of the list: check before use).
TERRENOBASE* GetTerreno(std::int32_t indice);
