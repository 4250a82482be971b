/*
 * Checks how the cracking and hydraulic records of a step are stored, and when piping applies. The
 * record tests write known values, look for them at fixed offsets and read them back; truncated or
 * damaged bytes must fail without touching the target. The piping test builds whole sample
 * projects instead, because the answer depends on the excavation depth and the downhill water of
 * the current project.
 */
#include "model/RisultatiPassi.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/Opzioni.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/model/ModelTestUtil.h"

namespace test_RisultatiPassi {

DATI_FESSURAZIONE Dati() {
  DATI_FESSURAZIONE d;
  d.azioniFessurazione = cPoint3D(0, 1000.0, -50.0);
  d.sigmaSr = -1000.0;
  d.spaziatura = 15.0;
  d.areaFerri = 3.5;
  d.retta[0] = cPoint2D(1.5, 2.5);
  d.retta[1] = cPoint2D(3.5, 4.5);
  return d;
}

// The cracking data: 128 bytes of doubles, the count of its own int32
// array, the array, the line.
TEST(DatiFessurazione, StoredFieldByFieldWithItsArray) {
  struct Caso {
    const char* nome;
    std::vector<std::int32_t> interi;
  };
  const Caso casi[] = {{"no array", {}}, {"three values", {7, -1, 42}}};
  for (const Caso& c : casi) {
    DATI_FESSURAZIONE d = Dati();
    d.interi = c.interi;
    ZuWriter w;
    WriteItem(w, d);
    const std::size_t k = c.interi.size();
    // The array sits before the line and pushes it back by 4 bytes a value. With three values the
    // line starts at 132 + 12 = 144 and its last number is at 168; with none they are at 132 and
    // 156.
    ASSERT_EQ(w.Size(), kDimensioneMinimaDatiFessurazione + 4 * k) << c.nome;
    const std::vector<std::uint8_t>& b = w.Bytes();
    EXPECT_EQ(DoubleA(b, 16), -50.0) << c.nome;
    EXPECT_EQ(DoubleA(b, 24), -1000.0) << c.nome;
    EXPECT_EQ(DoubleA(b, 96), 15.0) << c.nome;
    EXPECT_EQ(DoubleA(b, 120), 3.5) << c.nome;
    EXPECT_EQ(Int32A(b, 128), std::int32_t(k)) << c.nome;
    EXPECT_EQ(DoubleA(b, 132 + 4 * k), 1.5) << c.nome;
    EXPECT_EQ(DoubleA(b, 156 + 4 * k), 4.5) << c.nome;

    ZuReader r(b);
    DATI_FESSURAZIONE letto;
    ASSERT_TRUE(ReadItem(r, letto)) << c.nome;
    EXPECT_EQ(r.Left(), 0u) << c.nome;
    EXPECT_EQ(letto.interi, c.interi) << c.nome;
    EXPECT_EQ(letto.areaFerri, 3.5) << c.nome;
    EXPECT_EQ(letto.retta[1].y, 4.5) << c.nome;
  }
}

// A count past the bytes left, or a record cut short, fails the reader and
// leaves the target as it was.
TEST(DatiFessurazione, DamagedRecordsAreRefused) {
  DATI_FESSURAZIONE d = Dati();
  d.interi = {1, 2};
  ZuWriter w;
  WriteItem(w, d);
  std::vector<std::uint8_t> contaEnorme = w.Bytes();
  // 2^28 values of 4 bytes would need 1 GiB, so the count has to be compared with the bytes left
  // before the array is sized.
  const std::int32_t enorme = 1 << 28;
  std::memcpy(contaEnorme.data() + 128, &enorme, 4);
  const std::vector<std::uint8_t> corto(w.Bytes().begin(), w.Bytes().end() - 1);
  for (const auto& b : {contaEnorme, corto}) {
    ZuReader r(b);
    DATI_FESSURAZIONE intatto;
    // The stored record doesn't hold 7 here, so the value survives only if the reader fills the
    // target after everything has been read.
    intatto.sigmaCt = 7.0;
    EXPECT_FALSE(ReadItem(r, intatto));
    // The failure stays in the reader too, so a caller that reads several items can check once at
    // the end.
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(intatto.sigmaCt, 7.0);
    EXPECT_TRUE(intatto.interi.empty());
  }
}

TEST(RisultatoFessure, StoredWholeAtItsOffsets) {
  RISULTATO_FESSURE f;
  f.Y = 2.5;
  f.calcolato = 1;
  f.sr = 120.0;
  f.epsSm = 0.001;
  f.wk = 0.25;
  ZuWriter w;
  WriteItem(w, f);
  ASSERT_EQ(w.Size(), kDimensioneRisultatoFessure);
  const std::vector<std::uint8_t>& b = w.Bytes();
  EXPECT_EQ(DoubleA(b, 0), 2.5);
  EXPECT_EQ(Int32A(b, 8), 1);
  // The four bytes after the int32 are written as zero, which keeps the next double at 16 and the
  // output repeatable.
  EXPECT_EQ(Int32A(b, 12), 0);
  EXPECT_EQ(DoubleA(b, 16), 120.0);
  EXPECT_EQ(DoubleA(b, 32), 0.25);

  ZuReader r(b);
  RISULTATO_FESSURE letto;
  ASSERT_TRUE(ReadItem(r, letto));
  EXPECT_EQ(letto.calcolato, 1);
  EXPECT_EQ(letto.wk, 0.25);

  // One byte short of the end of the last double, which starts at 32 and ends at 40.
  ZuReader corto(b.data(), 39);
  RISULTATO_FESSURE intatto;
  intatto.wk = 7.0;
  EXPECT_FALSE(ReadItem(corto, intatto));
  EXPECT_EQ(intatto.wk, 7.0);
}

// The hydraulic record: ten checks, two counts, three and four points.
TEST(Idraulica, NamedFieldsAtTheirOffsets) {
  IDRAULICA_PASSO d;
  d.FiltrazioneSifonamento = 1;
  d.PerditaCarico = 2;
  d.GammaImmerso = 3;
  d.FSSifonamento = 4;
  d.FiltrazioneSollevamento = 5;
  d.PressioneIdrodinamica = 6;
  d.PressioneTotale = 7;
  d.FSSollevamento = 8;
  d.GradienteCritico = 9;
  d.NumeroPuntiMonte = 3;
  d.NumeroPuntiValle = 4;
  d.Monte[0] = cPoint2D(10, 11);
  d.Valle[3] = cPoint2D(12, 13);
  ZuWriter w;
  WriteItem(w, d);
  ASSERT_EQ(w.Size(), StoredSize(std::type_identity<IDRAULICA_PASSO>{}));
  const std::vector<std::uint8_t>& b = w.Bytes();
  // The first eight doubles hold 1 to 8. The one at 64 is not set by this test, which is why
  // GradienteCritico is checked apart at 72.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(DoubleA(b, std::size_t(8 * i)), i + 1.0) << i;
  EXPECT_EQ(DoubleA(b, 72), 9.0);
  EXPECT_EQ(Int32A(b, 80), 3);
  EXPECT_EQ(Int32A(b, 84), 4);
  // The uphill points start at 88, after the two counts. Three points of 16 bytes put the downhill
  // ones at 136, and the fourth of those at 136 + 48 = 184.
  EXPECT_EQ(DoubleA(b, 88), 10.0);
  EXPECT_EQ(DoubleA(b, 184), 12.0);
  EXPECT_EQ(DoubleA(b, 192), 13.0);
  ZuReader r(b);
  IDRAULICA_PASSO letto;
  ASSERT_TRUE(ReadItem(r, letto));
  EXPECT_EQ(letto.GradienteCritico, 9.0);
  EXPECT_EQ(letto.Valle[3].y, 13.0);
}

// Piping applies where the downhill water reaches the excavation bottom:
// by phases the water of the phase's operations (2.5 m, then 8 m from phase
// 4), by combinations the project's; the phases dig 2, 4.5, 7 and 7 m, the
// combinations the whole 7 m.
TEST(Idraulica, PipingWhereTheDownhillWaterReachesTheBottom) {
  {
    // The inner block ends this project before the next one is built, since both work through the
    // same globals.
    ParatiaProva paratia;
    const std::vector<bool> fasi = {FaldaAffiora(0), FaldaAffiora(1), FaldaAffiora(2), FaldaAffiora(3)};
    // Water at 2.5 is below the first bottom at 2 but above those at 4.5 and 7; in the fourth
    // phase it drops to 8, below the bottom at 7.
    EXPECT_EQ(fasi, (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(FaldaAffiora(4)) << "no such step";
    EXPECT_FALSE(FaldaAffiora(-1));
  }
  ParatiaProva combinazioni(OpzioniProva{.combinazioni = true});
  // Water exactly at the bottom counts as reaching it: 7.0 against 7 is true, 7.5 is false. In
  // combinations each step digs the full depth, so the index only has to be a valid one.
  Falda.profonditaValle = 7.0;
  EXPECT_TRUE(FaldaAffiora(0)) << "at the bottom";
  Falda.profonditaValle = 7.5;
  EXPECT_FALSE(FaldaAffiora(1));
}

}  // namespace test_RisultatiPassi
