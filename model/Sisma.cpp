/*
 * Derives the seismic coefficients of the wall and stores the settings behind them. CalcolaSs,
 * CalcolaAlfa and CalcolaBeta turn site data into SsSLU, SsSLE, Alfa and Beta; GetKh and
 * GetKhStabilita multiply those stored values without recomputing them. After a change of subsoil,
 * wall height, Us or edition, the Calcola methods must therefore run before kh is asked for. Read
 * and Write share one fixed field order, which is the file format.
 */
#include "model/Sisma.h"

#include <algorithm>
#include <cmath>

#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/U_defcombinazioni.h"

std::array<OPZIONI_SISMA, 2> OpzioniSisma;

namespace {

// From this date-version the record holds the resistance-hierarchy fields.
constexpr std::int32_t kVersioneSisma232 = 20190522;

constexpr double kG = 9.81;  // m/s2
constexpr double kMinAlfaBeta = 0.2;
// beta_m = 0.214 - 0.132894 ln(Us), Us in metres.
constexpr double kBetamA = 0.214;
constexpr double kBetamB = 0.132894;

bool IsSLU(std::int32_t tipo) { return tipo >= 1 && tipo <= 3; }

bool IsDM88(std::int32_t normativa) {
  return normativa == NORMATIVA_DM88_TA || normativa == NORMATIVA_DM88_SL;
}

// Ss = a - b x, bounded by `max` first and then by `min`.
struct RegolaSs {
  double a, b, max, min;
};
// Rows follow the CategoriaSottosuolo values, A to E, because CalcolaSs indexes the table with
// Sottosuolo.
constexpr std::array<RegolaSs, 5> kRegoleSs = {{
    {1.0, 0.0, 1.0, 1.0},
    {1.4, 0.4, 1.2, 1.0},
    {1.7, 0.6, 1.5, 1.0},
    {2.4, 1.5, 1.8, 0.9},
    {2.0, 1.1, 1.6, 1.0},
}};

// beta = a - b Us for `da` <= Us < `finoA`: the curve of the editions before 2018.
struct TrattoBeta {
  double da, finoA, a, b;
};
// Each row starts where the one before ends and excludes its upper end, so at most one matches: Us
// 0.1 gives 0.515 - 1.25 x 0.1 = 0.39.
constexpr std::array<TrattoBeta, 17> kTrattiBeta = {{
    {0, 0.005, 1.0, 40},      {0.005, 0.01, 0.9, 18},    {0.01, 0.02, 0.8, 10},
    {0.02, 0.03, 0.73, 6},    {0.03, 0.04, 0.67, 4},     {0.04, 0.05, 0.63, 3},
    {0.05, 0.06, 0.605, 2.5}, {0.06, 0.08, 0.575, 2},    {0.08, 0.12, 0.515, 1.25},
    {0.12, 0.14, 0.503, 1.15}, {0.14, 0.16, 0.461, 0.85}, {0.16, 0.18, 0.445, 0.75},
    {0.18, 0.2, 0.49, 1},     {0.2, 0.22, 0.34, 0.25},   {0.22, 0.24, 0.396, 0.5},
    {0.24, 0.26, 0.455, 0.75}, {0.26, 1.0, 0.39, 0.5},
}};

double BetaDaCurva(double us) {
  for (const TrattoBeta& t : kTrattiBeta)
    if (us >= t.da && us < t.finoA) return t.a - t.b * us;
  // Reached when Us is negative or at least 1 m.
  return 1.0;
}

double AlfaDaCategoria(std::int32_t categoria, double h, double alfa) {
  switch (categoria) {
    case SOTTOSUOLO_A:
    case SOTTOSUOLO_E:
      return 1.0;
    case SOTTOSUOLO_B:
      // The sloping branches meet their limits without a jump: B gives (39.6 - 5.6) / 34 = 1 at 16
      // m, and C falls from 1 at 8 m to 0.3 at 40 m.
      return h <= 16 ? 1.0 : (39.6 - 0.35 * h) / 34;
    case SOTTOSUOLO_C:
      return h <= 8 ? 1.0 : h < 40 ? (37.6 - 0.7 * h) / 32 : 0.3;
    case SOTTOSUOLO_D:
      return h <= 4 ? 1.0 : h < 20 ? (18.8 - 0.7 * h) / 16 : 0.3;
    default:
      return alfa;
  }
}

}  // namespace

double OPZIONI_SISMA::GetKh(std::int32_t tipo) const {
  // Taken from the project's set whichever object the call is made on; the factors below come from
  // this object.
  if (IsDM88(Lavoro.normativa)) return OpzioniSisma[1].IntensitaDM;
  // The floor applies to the product, not to each factor: 0.5 x 0.3 = 0.15 becomes 0.2, and with
  // AgSLU 10, St 1 and SsSLU 1.5 kh is 3 %.
  const double m = std::max(Alfa * Beta, kMinAlfaBeta);
  if (IsSLU(tipo)) return m * AgSLU * St * SsSLU;
  if (IsTipoServizio(tipo)) return St * m * AgSLE * SsSLE;
  return 0;
}

double OPZIONI_SISMA::GetKhStabilita(std::int32_t tipo) const {
  if (IsDM88(Lavoro.normativa)) return OpzioniSisma[1].IntensitaDM;
  const bool ntc2018 = Lavoro.normativa == NORMATIVA_NTC2018;
  if (IsSLU(tipo)) return AgSLU * (ntc2018 ? BetaStabSLU : Alfa * Beta) * St * SsSLU;
  if (IsTipoServizio(tipo)) return AgSLE * (ntc2018 ? BetaStabSLE : Alfa * Beta) * St * SsSLE;
  return 0;
}

double OPZIONI_SISMA::GetKv(int stabilita) const {
  if (VerticaleSoloStabilita && !stabilita) return 0;
  return RapportoVH;
}

double OPZIONI_SISMA::GetUsDaBeta() const {
  if (Lavoro.normativa != NORMATIVA_NTC2018) return 0;
  // Inverse of the logarithmic law in CalcolaBeta: BetaCritico 0.38 gives exp(-1.249), about 0.287
  // m.
  return std::exp((kBetamA - BetaCritico) / kBetamB);
}

void OPZIONI_SISMA::CalcolaSs(int slu, double* out) {
  // Dividing by g makes x dimensionless: F0SLU 2.5 and AgSLUms 1.962 give 0.5, and category C then
  // yields 1.7 - 0.3 = 1.4.
  const double x = (slu ? F0SLU * AgSLUms : F0SLE * AgSLEms) / kG;
  double ss = 1.0;
  // SOTTOSUOLO_NESSUNO is -1 and would index outside the table; without a category Ss stays 1.
  if (Sottosuolo >= SOTTOSUOLO_A && Sottosuolo <= SOTTOSUOLO_E) {
    const RegolaSs& g = kRegoleSs[std::size_t(Sottosuolo)];
    ss = std::max(std::min(g.a - g.b * x, g.max), g.min);
  }
  if (out)
    *out = ss;
  else
    (slu ? SsSLU : SsSLE) = ss;
}

void OPZIONI_SISMA::CalcolaAlfa(double h) {
  std::int32_t categoria = Sottosuolo;
  // Only the 2018 edition replaces E with SottosuoloAlfa; in the others E gives alpha 1.
  if (Lavoro.normativa == NORMATIVA_NTC2018 && Sottosuolo == SOTTOSUOLO_E)
    categoria = SottosuoloAlfa;
  Alfa = AlfaDaCategoria(categoria, h, Alfa);
}

// Us 0.05 m gives 0.214 + 0.398 = 0.612 in the 2018 edition and 0.605 - 0.125 = 0.48 on the
// earlier curve.
void OPZIONI_SISMA::CalcolaBeta() {
  Beta = 1.0;
  if (Lavoro.normativa != NORMATIVA_NTC2018) {
    Beta = BetaDaCurva(Us);
    return;
  }
  // Below half a millimetre the logarithm would exceed 1; beta stays 1.
  if (RoundToInt(Us, 1000) >= 1) Beta = kBetamA - kBetamB * std::log(Us);
}

void OPZIONI_SISMA::Write(ZuWriter& w) const {
  w.WriteInt32(Influenza);
  w.WriteInt32(FormaIncremento);
  for (double v : {IntensitaDM, AgSLU, St, SsSLU}) w.WriteDouble(v);
  w.WriteInt32(Topografia);
  w.WriteInt32(Sottosuolo);
  for (double v : {Alfa, Beta, AgSLUms, F0SLU, TcSLU, riservatoSLU1, riservatoSLU2, RapportoVH,
                   Us, BetaStabSLU, BetaStabSLE})
    w.WriteDouble(v);
  for (std::int32_t v : {SottosuoloAlfa, VerticaleSoloStabilita, riservatoI}) w.WriteInt32(v);
  // Padding after three 4-byte integers, so that the next double starts at byte 152, a multiple of
  // 8.
  w.WriteZeros(4);
  for (double v : {AgSLEms, F0SLE, TcSLE, riservatoSLE1, riservatoSLE2, AgSLE, SsSLE, AgCritico,
                   BetaCritico})
    w.WriteDouble(v);
  w.WriteInt32(MetodoBetam);
  w.WriteInt32(RisultatiGerarchia);
}

bool OPZIONI_SISMA::Read(ZuReader& r, std::int32_t versione) {
  OPZIONI_SISMA s = *this;
  r.ReadInt32(s.Influenza);
  r.ReadInt32(s.FormaIncremento);
  for (double* v : {&s.IntensitaDM, &s.AgSLU, &s.St, &s.SsSLU}) r.ReadDouble(*v);
  r.ReadInt32(s.Topografia);
  r.ReadInt32(s.Sottosuolo);
  for (double* v : {&s.Alfa, &s.Beta, &s.AgSLUms, &s.F0SLU, &s.TcSLU, &s.riservatoSLU1,
                    &s.riservatoSLU2, &s.RapportoVH, &s.Us, &s.BetaStabSLU, &s.BetaStabSLE})
    r.ReadDouble(*v);
  for (std::int32_t* v : {&s.SottosuoloAlfa, &s.VerticaleSoloStabilita, &s.riservatoI})
    r.ReadInt32(*v);
  r.Skip(4);
  for (double* v : {&s.AgSLEms, &s.F0SLE, &s.TcSLE, &s.riservatoSLE1, &s.riservatoSLE2, &s.AgSLE,
                    &s.SsSLE})
    r.ReadDouble(*v);
  if (versione >= kVersioneSisma232) {
    r.ReadDouble(s.AgCritico);
    r.ReadDouble(s.BetaCritico);
    r.ReadInt32(s.MetodoBetam);
    r.ReadInt32(s.RisultatiGerarchia);
  } else {
    // Older files know no Bm results: none may survive from the project
    // read before, or its results would be offered for this one.
    s.AgCritico = s.BetaCritico = 0;
    s.MetodoBetam = s.RisultatiGerarchia = 0;
  }
  // The fields were read into a copy, so a failed read leaves this object as it was.
  if (!r.Ok()) return false;
  *this = s;
  return true;
}
