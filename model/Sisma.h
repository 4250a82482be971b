#pragma once
// How the earthquake enters the analysis of the wall, for every code edition:
// the intensity coefficient of the 1996 decree, and for the 2008 and 2018
// codes the site parameters of both limit states, the amplification and
// reduction coefficients and those of the global-stability check; with the
// formulas that derive Ss, alpha, beta and the intensity coefficients.
//
// Step and combination types: 1 to 3 ultimate, 4 to 6 and 9 service.

#include <array>
#include <cstdint>

class ZuReader;
class ZuWriter;

// Subsoil categories (`Sottosuolo`, `SottosuoloAlfa`): "Tipo A" to "Tipo E".
enum CategoriaSottosuolo : std::int32_t {
  SOTTOSUOLO_A = 0,
  SOTTOSUOLO_B = 1,
  SOTTOSUOLO_C = 2,
  SOTTOSUOLO_D = 3,
  SOTTOSUOLO_E = 4,
  SOTTOSUOLO_NESSUNO = -1,
};

struct OPZIONI_SISMA {
  static constexpr std::size_t kStoredSize = 232;
  // Files before 20190522 hold only the first 208 bytes.
  static constexpr std::size_t kOldStoredSize = 208;

  std::int32_t Influenza = 0;        // 0 active uphill thrust only, 1 active and passive
  std::int32_t FormaIncremento = 1;  // 0 rectangular, 1 shaped as the static diagram
  double IntensitaDM = 7.0;          // %, the 1996 decree
  double AgSLU = 0;                  // % of g: AgSLUms / 9.81 x 100
  double St = 1.0;                   // topographic amplification
  double SsSLU = 1.0;
  std::int32_t Topografia = 0;  // T1 to T4
  std::int32_t Sottosuolo = SOTTOSUOLO_A;
  double Alfa = 1.0;
  double Beta = 1.0;
  double AgSLUms = 0.0;  // m/s2
  double F0SLU = 2.43;
  double TcSLU = 0.37;
  double riservatoSLU1 = 1.0;
  double riservatoSLU2 = 0.37;
  double RapportoVH = 0.0;  // kv / kh
  double Us = 0.0;          // m
  double BetaStabSLU = 0.38;
  double BetaStabSLE = 0.47;
  std::int32_t SottosuoloAlfa = SOTTOSUOLO_NESSUNO;  // C, D, E or none
  std::int32_t VerticaleSoloStabilita = 0;
  std::int32_t riservatoI = 0;
  double AgSLEms = 0.0;  // m/s2
  double F0SLE = 2.43;
  double TcSLE = 0.37;
  double riservatoSLE1 = 1.0;
  double riservatoSLE2 = 0.37;
  double AgSLE = 0.0;  // % of g
  double SsSLE = 1.0;
  double AgCritico = 0.0;
  double BetaCritico = 0.0;
  std::int32_t MetodoBetam = 0;
  std::int32_t RisultatiGerarchia = 0;

  // kh in percent for a step of type `tipo`: in the 1988/1996 editions the
  // project's `IntensitaDM`; otherwise from ag, St, Ss and alpha x beta (at
  // least 0.2) of the limit state of the type, 0 for other types.
  double GetKh(std::int32_t tipo) const;
  // kh in percent of the global-stability check (same cases as GetKh; the
  // 2018 edition uses beta_s in place of alpha x beta, with no lower bound).
  double GetKhStabilita(std::int32_t tipo) const;
  // kv / kh; 0 outside the stability check when the vertical action is
  // applied only there.
  double GetKv(int stabilita) const;
  double GetBeta() const { return Beta; }
  // The displacement (m) matching the critical beta_m, 2018 edition only; else 0.
  double GetUsDaBeta() const;
  // Ss of the subsoil category for the ultimate (`slu` nonzero) or service
  // limit state; into `out` when given, else into SsSLU or SsSLE.
  void CalcolaSs(int slu, double* out = nullptr);
  // alpha from the wall height `h` (m) and the subsoil category. An unknown
  // category, or subsoil E without `SottosuoloAlfa` in the 2018 edition,
  // leaves alpha unchanged.
  void CalcolaAlfa(double h);
  // beta from `Us`.
  void CalcolaBeta();

  void Write(ZuWriter& w) const;
  // Before 20190522 only the first 208 bytes; the Bm results and method
  // then read as 0.
  bool Read(ZuReader& r, std::int32_t versione);

  friend bool operator==(const OPZIONI_SISMA&, const OPZIONI_SISMA&) = default;
};

// [0] the built-in defaults, [1] the project's set that everything reads.
extern std::array<OPZIONI_SISMA, 2> OpzioniSisma;
