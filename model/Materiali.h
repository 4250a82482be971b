#pragma once
// The materials of the wall, of its capping beams and of its stem, the check
// method with its material factors, the project's table of steel grades and
// the built-in table of concrete classes.
//
// Units: stresses and moduli in kg/cm2, unit weights in kg/m3.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ZuReader;
class ZuWriter;

// kg/cm2 to MPa, and MPa back to kg/cm2 (the factor the tables were built with).
inline constexpr double kKgCm2ToMPa = 0.0980665;
inline constexpr double kMPaToKgCm2 = 10.197;

// One row of the steel-grade table: a name (at most 11 characters are typed,
// 16 bytes on file) and three stresses.
struct TIPO_ACCIAIO {
  static constexpr std::size_t kStoredSize = 40;
  static constexpr std::size_t kNomeSize = 16;
  // Characters the steel dialog lets the user type.
  static constexpr int kNomeMaxCaratteri = 11;

  std::string nome;
  double tensioneAmmissibile = 0;  // allowable (design) stress
  double fyk = 0;                  // characteristic yield stress
  double ftk = 0;                  // characteristic tensile strength

  void Write(ZuWriter& w) const;
  bool Read(ZuReader& r);

  friend bool operator==(const TIPO_ACCIAIO&, const TIPO_ACCIAIO&) = default;
};

inline constexpr std::int32_t NUMERO_ACCIAI = 17;
using TABELLA_ACCIAI = std::array<TIPO_ACCIAIO, NUMERO_ACCIAI>;

// The project's steel grades: part of the project, editable row by row.
extern TABELLA_ACCIAI TabellaAcciai;
// The built-in rows the program starts with.
const TABELLA_ACCIAI& TabellaAcciaiDefault();
// Row `indice` of the project's table, or null when the index is outside it
// (an index read from a damaged file must never reach past the table).
const TIPO_ACCIAIO* GetAcciaio(std::int32_t indice);
// The whole table as the data file stores it: 17 rows of 40 bytes.
void WriteTabellaAcciai(ZuWriter& w);
// Files before 20150209 hold only the first 13 rows; the others keep their
// values. On a short read the table is left unchanged and false is returned.
bool ReadTabellaAcciai(ZuReader& r, std::int32_t versione);

// One concrete class: a name and its cube strength Rck.
struct CLASSE_CLS {
  const char* nome;
  double rck;
};

inline constexpr std::int32_t NUMERO_CLASSI_CLS = 17;
extern const std::array<CLASSE_CLS, NUMERO_CLASSI_CLS> TabellaClassiCls;
// Class `indice`, or null when the index is outside the table.
const CLASSE_CLS* GetClasseCls(std::int32_t indice);

// Which concrete `MATERIALI::CalcolaModuloElastico` and the class choice work on.
enum QualeCls : int {
  CLS_PARATIA = 0,  // the wall's
  CLS_MURO = 1,     // that of the capping beams and the stem
};

// Failure diagrams of concrete (`MATERIALI::diagramma`).
enum DiagrammaCls : std::int32_t {
  DIAGRAMMA_PARABOLA_RETTANGOLO = 0,
  DIAGRAMMA_KENT_PARK = 1,
};

// The materials. Steel indices point into `TabellaAcciai`, class indices into
// `TabellaClassiCls`; both come from files, so read them through GetAcciaio
// and GetClasseCls.
struct MATERIALI {
  static constexpr std::size_t kStoredSize = 164;
  // Files before 20180308 lack `diagramma` and the first copy of `acciaioMuro`.
  static constexpr std::size_t kOldStoredSize = 156;

  double rbk;
  double pesoCls;
  double sigmaCls;
  double tauC0;
  double tauC1;
  double sigmaFerro;
  double riservatoM1;
  std::int32_t acciaio;
  std::int32_t classeCls;
  std::int32_t acciaioCordoli;
  double n;
  double nTesoCompresso;
  double ecls;
  double riservatoM2;
  double riservatoM3;
  double riservatoM4;
  std::int32_t diagramma;
  std::int32_t acciaioMuro;
  std::int32_t classeClsMuro;
  double rbkMuro;
  double eclsMuro;
  double pesoClsMuro;
  double nMuro;

  MATERIALI() { SetDefaults(); }
  // The defaults, then both moduli from the code edition in force.
  void SetDefaults();
  // Sets `ecls` (CLS_PARATIA) or `eclsMuro` (CLS_MURO) from the matching cube
  // strength, by the rule of `normativa` of `Lavoro`; the NTC rule uses
  // `fattoreRck` of `MetodoVerifica`.
  void CalcolaModuloElastico(int quale);
  // Takes class `indice` for the given concrete: its index, its Rck and the
  // modulus that follows. An index outside the table changes nothing and
  // returns false.
  bool ScegliClasseCls(int quale, std::int32_t indice);

  // Writes the 164-byte form, which holds `acciaioMuro` twice.
  void Write(ZuWriter& w) const;
  // Reads the form of date-version `versione`; before 20180308 `diagramma`
  // becomes 0. On a short read the record is left unchanged.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const MATERIALI&, const MATERIALI&) = default;
};

// Combination and step type code of the exceptional combination.
inline constexpr std::int32_t TIPO_COMBINAZIONE_ECCEZIONALE = 8;

// The check method and the material factors of the limit-state checks.
struct METODO_VERIFICA {
  static constexpr std::size_t kStoredSize = 56;
  // Files before 20180310 lack `gammaM0`.
  static constexpr std::size_t kOldStoredSize = 48;

  std::int32_t metodo = 2;
  double coeffSezione = 1.0;
  double alfaCC = 0.85;
  double fattoreRck = 0.83;  // fck = fattoreRck x Rck
  double gammaC = 1.5;
  double gammaS = 1.15;
  double gammaM0 = 1.05;

  void SetDefaults() { *this = METODO_VERIFICA(); }
  double GetAlfaCC() const { return alfaCC; }
  // The concrete and steel factors for a combination or step of type `tipo`
  // (-1 for none): 1.0 for the exceptional combination, unless the stored
  // steps are excavation phases (`TipoAnalisi` of `RisultatiAnalisi`), which
  // always get the factor.
  double GetGammaC(std::int32_t tipo) const;
  double GetGammaS(std::int32_t tipo) const;

  void Write(ZuWriter& w) const;
  // Before 20180310 only the first 48 bytes are read; `gammaM0` keeps its value.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const METODO_VERIFICA&, const METODO_VERIFICA&) = default;
};

extern METODO_VERIFICA MetodoVerifica;
extern MATERIALI Materiali;

// Mean tensile strength fctm of a concrete, kg/cm2, from its cube strength
// `Rck`, cylinder strength `fck` and mean strength `fcm` (kg/cm2).
// `regolaNTC` nonzero selects the rule of the NTC editions; the confidence
// factor `FC`, when given, makes the rule start from `fcm`. The class
// threshold (600 kg/cm2) is tested on `Rck`.
double ComputeFctm(double Rck, double fck, double fcm, int regolaNTC,
                   std::optional<double> FC = std::nullopt);
