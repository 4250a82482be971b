/*
 * Checks the seismic options record, both as stored bytes and as a calculator of coefficients. One
 * filled record is written, compared at fixed offsets, read back in full and read again as an
 * older, shorter file. The other tests set a few fields on a fresh record, run one calculation and
 * compare its result under different codes and subsoils. The code in force is a shared setting,
 * held by a NormativaTemporanea object while a case runs. GetKh also depends on the shared
 * OpzioniSisma[1], so its test puts that entry back at the end.
 */
#include "model/Sisma.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ModelTestUtil.h"
#include "model/Dati.h"

namespace test_Sisma {

constexpr double kTol = 1e-9;

OPZIONI_SISMA SismaDistinto() {
  OPZIONI_SISMA s;
  s.Influenza = 1;
  s.IntensitaDM = 9;
  s.Topografia = 2;
  s.Sottosuolo = SOTTOSUOLO_D;
  s.AgSLUms = 2.5;
  s.riservatoSLU2 = 0.4;
  s.BetaStabSLE = 0.5;
  s.SottosuoloAlfa = SOTTOSUOLO_C;
  s.riservatoI = 3;
  s.AgSLEms = 1.1;
  s.SsSLE = 1.3;
  s.AgCritico = 0.25;
  s.BetaCritico = 0.35;
  s.MetodoBetam = 1;
  s.RisultatiGerarchia = 1;
  return s;
}

TEST(OpzioniSisma, StoredFormHasItsFieldsAtTheirOffsets) {
  const Bytes b = Scrivi(SismaDistinto());
  ASSERT_EQ(b.size(), OPZIONI_SISMA::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 1);
  EXPECT_EQ(Int32A(b, 4), 1);
  EXPECT_EQ(DoubleA(b, 8), 9);
  EXPECT_EQ(Int32A(b, 40), 2);
  EXPECT_EQ(Int32A(b, 44), SOTTOSUOLO_D);
  EXPECT_EQ(DoubleA(b, 64), 2.5);
  // SismaDistinto does not set 2.43, so this is the value a fresh record starts with.
  EXPECT_EQ(DoubleA(b, 72), 2.43);
  EXPECT_EQ(DoubleA(b, 96), 0.4);
  EXPECT_EQ(DoubleA(b, 128), 0.5);
  EXPECT_EQ(Int32A(b, 136), SOTTOSUOLO_C);
  EXPECT_EQ(Int32A(b, 144), 3);
  // The integer at 144 ends at 148 and the next double starts at 152; the four bytes between must
  // be written as zeros.
  EXPECT_TRUE(ZeriA(b, 148, 4));
  EXPECT_EQ(DoubleA(b, 152), 1.1);
  EXPECT_EQ(DoubleA(b, 200), 1.3);
  EXPECT_EQ(DoubleA(b, 208), 0.25);
  EXPECT_EQ(DoubleA(b, 216), 0.35);
  EXPECT_EQ(Int32A(b, 224), 1);
  EXPECT_EQ(Int32A(b, 228), 1);
}

TEST(OpzioniSisma, RoundTrip) {
  const Bytes b = Scrivi(SismaDistinto());
  ZuReader r(b.data(), b.size());
  OPZIONI_SISMA letto;
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(r.Pos(), b.size());
  // Comparing the rewritten bytes checks each stored field at once, including those SismaDistinto
  // leaves at their starting values.
  EXPECT_EQ(Scrivi(letto), b);
}

TEST(OpzioniSisma, OlderFilesHold208Bytes) {
  const Bytes b = Scrivi(SismaDistinto());
  // The reader gets only the first 208 bytes. SsSLE at 200 is the last double inside them and
  // AgCritico at 208 the first outside, so Read must go by the version and stop before it.
  ZuReader r(b.data(), OPZIONI_SISMA::kOldStoredSize);
  OPZIONI_SISMA letto;
  letto.MetodoBetam = 0;
  ASSERT_TRUE(letto.Read(r, 20190521));
  EXPECT_EQ(letto.SsSLE, 1.3);
  EXPECT_EQ(letto.AgCritico, 0.0);
  EXPECT_EQ(letto.MetodoBetam, 0);
}

// Opening an older project after one with Bm results: its command must not
// offer the previous project's results.
TEST(OpzioniSisma, OlderFilesCarryNoBmResultsOver) {
  const Bytes b = Scrivi(SismaDistinto());
  ZuReader r(b.data(), OPZIONI_SISMA::kOldStoredSize);
  // The target starts full, with 0.25, 0.35, 1 and 1 in the four newer fields, so zeros afterwards
  // prove that Read clears them itself.
  OPZIONI_SISMA letto = SismaDistinto();
  ASSERT_TRUE(letto.Read(r, 20190521));
  EXPECT_EQ(letto.AgCritico, 0.0);
  EXPECT_EQ(letto.BetaCritico, 0.0);
  EXPECT_EQ(letto.MetodoBetam, 0);
  EXPECT_EQ(letto.RisultatiGerarchia, 0);
}

TEST(OpzioniSisma, StratigraphicAmplification) {
  const struct {
    const char* nome;
    std::int32_t sottosuolo;
    // The acceleration is divided by 9.81 in the formula: for C, f0 times ag is 2.5 x 2.0 = 5.0,
    // giving 1.7 - 0.6 x 5.0 / 9.81 = 1.3942.
    double ag, f0, atteso;
  } casi[] = {
      {"A", SOTTOSUOLO_A, 3.0, 2.5, 1.0},
      {"BCappedAbove", SOTTOSUOLO_B, 0.1, 2.5, 1.2},
      {"CExample", SOTTOSUOLO_C, 2.0, 2.5, 1.7 - 0.6 * 5.0 / 9.81},
      {"DBoundedBelow", SOTTOSUOLO_D, 9.81, 2.5, 0.9},
      {"EBoundedBelow", SOTTOSUOLO_E, 9.81, 2.5, 1.0},
      {"unknownCategory", 7, 2.0, 2.5, 1.0},
      {"noCategory", SOTTOSUOLO_NESSUNO, 2.0, 2.5, 1.0},
  };
  for (const auto& c : casi) {
    OPZIONI_SISMA s;
    s.Sottosuolo = c.sottosuolo;
    s.AgSLUms = c.ag;
    s.F0SLU = c.f0;
    s.AgSLEms = c.ag;
    s.F0SLE = c.f0;
    // Argument 1 fills SsSLU from the SLU pair and 0 fills SsSLE from the SLE pair; both pairs get
    // the same input, so one expected value serves for both.
    s.CalcolaSs(1);
    EXPECT_NEAR(s.SsSLU, c.atteso, kTol) << c.nome;
    s.CalcolaSs(0);
    EXPECT_NEAR(s.SsSLE, c.atteso, kTol) << c.nome;
  }
}

TEST(OpzioniSisma, AmplificationIntoAnOutValueLeavesTheRecord) {
  OPZIONI_SISMA s;
  s.Sottosuolo = SOTTOSUOLO_C;
  s.AgSLUms = 2.0;
  s.F0SLU = 2.5;
  double ss = 0;
  s.CalcolaSs(1, &ss);
  EXPECT_NEAR(ss, 1.3942, 1e-4);
  // With an out pointer the result goes there alone, and the field keeps its starting 1.0.
  EXPECT_EQ(s.SsSLU, 1.0);
}

TEST(OpzioniSisma, AlphaFromHeightAndSubsoil) {
  const struct {
    const char* nome;
    // Code 2 is the 2008 one and 3 the 2018 one. Alfa falls linearly with height: for C from 1 at
    // 8 m to 0.3 at 40 m, so 20 m gives 1 - 0.7 x 12 / 32 = 0.7375.
    std::int32_t normativa, sottosuolo, sottosuoloAlfa;
    double h, atteso;
  } casi[] = {
      {"CAt8", 2, SOTTOSUOLO_C, -1, 8, 1.0},
      {"CAt20", 2, SOTTOSUOLO_C, -1, 20, 0.7375},
      {"CAt40", 2, SOTTOSUOLO_C, -1, 40, 0.3},
      {"BAt16", 2, SOTTOSUOLO_B, -1, 16, 1.0},
      {"BAt20", 2, SOTTOSUOLO_B, -1, 20, (39.6 - 7.0) / 34},
      {"DAt4", 2, SOTTOSUOLO_D, -1, 4, 1.0},
      {"DAt10", 2, SOTTOSUOLO_D, -1, 10, (18.8 - 7.0) / 16},
      {"DAt20", 2, SOTTOSUOLO_D, -1, 20, 0.3},
      {"EIn2008", 2, SOTTOSUOLO_E, SOTTOSUOLO_C, 20, 1.0},
      {"EIn2018TakesChosenCategory", 3, SOTTOSUOLO_E, SOTTOSUOLO_C, 20, 0.7375},
      {"EIn2018WithoutChoiceUnchanged", 3, SOTTOSUOLO_E, -1, 20, 0.55},
      {"unknownCategoryUnchanged", 3, 9, -1, 20, 0.55},
  };
  for (const auto& c : casi) {
    NormativaTemporanea n(c.normativa);
    OPZIONI_SISMA s;
    // A value no formula here yields, so finding 0.55 again shows that CalcolaAlfa left the field
    // alone.
    s.Alfa = 0.55;
    s.Sottosuolo = c.sottosuolo;
    s.SottosuoloAlfa = c.sottosuoloAlfa;
    s.CalcolaAlfa(c.h);
    EXPECT_NEAR(s.Alfa, c.atteso, kTol) << c.nome;
  }
}

TEST(OpzioniSisma, BetaFromDisplacement) {
  const struct {
    const char* nome;
    std::int32_t normativa;
    // Displacements are in metres. A line through 1 at zero and 0.9 at 0.0025 would reach 0.8 at
    // 0.005; the expected 0.81 shows that the boundary belongs to the second piece. The 2018 curve
    // is not capped at 1: half a millimetre gives 1.224.
    double us, atteso;
  } casi[] = {
      {"zero", 0, 0.0, 1.0},
      {"secondPieceStartsAt0.005", 2, 0.005, 0.81},
      {"firstPiece", 1, 0.0025, 0.9},
      {"lastPiece", 2, 0.5, 0.14},
      {"negative", 2, -0.01, 1.0},
      {"oneMetreOrMore", 2, 1.0, 1.0},
      {"2018BelowHalfAMillimetre", 3, 0.0004, 1.0},
      {"2018HalfAMillimetre", 3, 0.0005, 1.2241143},
      {"2018TenCentimetres", 3, 0.1, 0.5199997},
  };
  for (const auto& c : casi) {
    NormativaTemporanea n(c.normativa);
    OPZIONI_SISMA s;
    s.Beta = 0.123;
    s.Us = c.us;
    s.CalcolaBeta();
    EXPECT_NEAR(s.GetBeta(), c.atteso, 1e-7) << c.nome;
  }
}

TEST(OpzioniSisma, HorizontalCoefficient) {
  const struct {
    const char* nome;
    std::int32_t normativa, tipo;
    double atteso;
  } casi[] = {
      {"dm88AnyType", 0, 8, 6.0},
      {"dm88Ultimate", 1, 1, 6.0},
      {"ultimateUsesAtLeast0.2", 2, 2, 0.2 * 10 * 1.1 * 1.2},
      {"serviceUsesAtLeast0.2", 3, 9, 1.1 * 0.2 * 4 * 1.5},
      {"typeZero", 3, 0, 0},
      {"type7", 2, 7, 0},
      {"type8", 3, 8, 0},
  };
  // Codes 0 and 1 return this intensity whatever the type, even type 8, which gives zero under
  // code 3.
  OpzioniSisma[1].IntensitaDM = 6.0;
  for (const auto& c : casi) {
    NormativaTemporanea n(c.normativa);
    OPZIONI_SISMA s;
    s.IntensitaDM = 99;  // the project's set decides, not this copy
    // Alfa times Beta is 0.1, below the floor of 0.2, so the ultimate case expects 0.2 x 10 x 1.1
    // x 1.2 = 2.64 instead of 1.32.
    s.Alfa = 0.5;
    s.Beta = 0.2;
    s.AgSLU = 10;
    s.St = 1.1;
    s.SsSLU = 1.2;
    s.AgSLE = 4;
    s.SsSLE = 1.5;
    EXPECT_NEAR(s.GetKh(c.tipo), c.atteso, kTol) << c.nome;
  }
  // The entry is shared by the whole program; left at 6.0 it would leak into later tests.
  OpzioniSisma[1] = OPZIONI_SISMA();
}

TEST(OpzioniSisma, StabilityCoefficient) {
  const struct {
    const char* nome;
    std::int32_t normativa, tipo;
    // The 2008 product has no floor here, unlike in GetKh: 0.5 x 0.2 = 0.1 is used as it is. Under
    // 2018 Alfa and Beta play no part, and 0.38 and 0.47 take their place.
    double atteso;
  } casi[] = {
      {"2018UltimateUsesBetaS", 3, 1, 10 * 0.38 * 1.1 * 1.2},
      {"2018ServiceUsesBetaS", 3, 5, 4 * 0.47 * 1.1 * 1.5},
      {"2008UltimateUsesAlphaBetaUnbounded", 2, 3, 10 * 0.1 * 1.1 * 1.2},
      {"2008Service", 2, 4, 4 * 0.1 * 1.1 * 1.5},
      {"otherType", 3, 10, 0},
      {"dm88", 0, 1, 7.0},
  };
  for (const auto& c : casi) {
    NormativaTemporanea n(c.normativa);
    OPZIONI_SISMA s;
    s.Alfa = 0.5;
    s.Beta = 0.2;
    s.AgSLU = 10;
    s.St = 1.1;
    s.SsSLU = 1.2;
    s.AgSLE = 4;
    s.SsSLE = 1.5;
    EXPECT_NEAR(s.GetKhStabilita(c.tipo), c.atteso, kTol) << c.nome;
  }
}

TEST(OpzioniSisma, VerticalCoefficientAndCriticalDisplacement) {
  OPZIONI_SISMA s;
  s.RapportoVH = 0.5;
  EXPECT_EQ(s.GetKv(0), 0.5);
  // With this flag on, the vertical share remains only for calls passing 1, the stability ones.
  s.VerticaleSoloStabilita = 1;
  EXPECT_EQ(s.GetKv(0), 0.0);
  EXPECT_EQ(s.GetKv(1), 0.5);

  s.BetaCritico = 0.5;
  {
    NormativaTemporanea n(NORMATIVA_NTC2018);
    // The inverse of the 2018 curve: beta is 0.52 at 0.1 m, so 0.5 is reached slightly further on,
    // at 0.116 m. The 2008 code gives zero instead.
    EXPECT_NEAR(s.GetUsDaBeta(), 0.1162408, 1e-7);
  }
  NormativaTemporanea n(NORMATIVA_NTC2008);
  EXPECT_EQ(s.GetUsDaBeta(), 0.0);
}

}  // namespace test_Sisma
