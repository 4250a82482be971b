/*
 * Checks the steel and concrete tables, the project's material data, the verification factors and
 * the concrete tensile strength formula. The stored forms are tested at fixed byte offsets and
 * then read back, with the file version deciding which fields or rows the reader expects. Several
 * results also depend on global state, namely the steel table, the code edition and the type of
 * analysis, so the tests set that state before they build or query an object.
 */
#include "model/Materiali.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

#include "ModelTestUtil.h"
#include "model/Dati.h"
#include "model/Risultati.h"

namespace test_Materiali {

constexpr double kTolModulo = 0.5;  // kg/cm2, moduli of some 300000

// GetAcciaio finds a grade by its row number, so the position of each row matters as much as its
// values.
TEST(TabellaAcciai, BuiltInRows) {
  const TABELLA_ACCIAI& t = TabellaAcciaiDefault();
  EXPECT_EQ(t[0].nome, "FeB22K");
  EXPECT_EQ(t[0].ftk, 3400);
  EXPECT_EQ(t[9].tensioneAmmissibile, 10000);
  EXPECT_EQ(t[11].nome, "B450C");
  EXPECT_EQ(t[11].fyk, 4588.65);
  EXPECT_EQ(t[16].nome, "S 450");
  EXPECT_EQ(t[16].ftk, 5608.35);
}

TEST(TabellaAcciai, RowStoredFormAndRoundTrip) {
  TIPO_ACCIAIO a{"Acciaio mio", 1, 2, 3};
  const Bytes b = Scrivi(a);
  ASSERT_EQ(b.size(), TIPO_ACCIAIO::kStoredSize);
  EXPECT_EQ(TestoA(b, 0, 16), "Acciaio mio");
  EXPECT_TRUE(ZeriA(b, 11, 5));  // NUL-padded name
  EXPECT_EQ(DoubleA(b, 16), 1);
  EXPECT_EQ(DoubleA(b, 24), 2);
  EXPECT_EQ(DoubleA(b, 32), 3);
  ZuReader r(b.data(), b.size());
  TIPO_ACCIAIO letto;
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(Scrivi(letto), b);
}

// Writes a table whose row i is called "Ri", then reads it back as a file of
// `versione`, starting from the built-in rows.
TEST(TabellaAcciai, OlderFilesHoldThirteenRows) {
  const struct {
    const char* nome;
    std::int32_t versione;
    std::size_t righe;
  } casi[] = {{"before17Rows", 20150208, 13}, {"from17Rows", 20150209, 17}};
  for (const auto& c : casi) {
    // Rows the reader does not reach keep what they held, so each case starts from the built-in
    // table: after a 13-row file, row 13 must still be "S 235".
    TabellaAcciai = TabellaAcciaiDefault();
    ZuWriter w;
    for (int i = 0; i < NUMERO_ACCIAI; ++i) {
      TIPO_ACCIAIO a;
      a.nome = std::string(1, 'R').append(std::to_string(i));
      a.Write(w);
    }
    const Bytes b = w.Take();
    // The buffer holds all 17 rows (680 bytes) in both cases. A reader stopping at 13 * 40 = 520
    // therefore does so because of the version, not because the data ran out.
    ZuReader r(b.data(), b.size());
    ASSERT_TRUE(ReadTabellaAcciai(r, c.versione)) << c.nome;
    EXPECT_EQ(r.Pos(), c.righe * TIPO_ACCIAIO::kStoredSize) << c.nome;
    EXPECT_EQ(TabellaAcciai[12].nome, "R12") << c.nome;
    EXPECT_EQ(TabellaAcciai[13].nome, c.righe == 13 ? "S 235" : "R13") << c.nome;
  }
  // The table is global, and the whole-table test below expects the built-in rows in it.
  TabellaAcciai = TabellaAcciaiDefault();
}

TEST(TabellaAcciai, WholeTableRoundTrip) {
  ZuWriter w;
  WriteTabellaAcciai(w);
  const Bytes b = w.Take();
  ASSERT_EQ(b.size(), 17 * TIPO_ACCIAIO::kStoredSize);
  EXPECT_EQ(TestoA(b, 11 * 40, 16), "B450C");
  EXPECT_EQ(DoubleA(b, 16 * 40 + 32), 5608.35);
  ZuReader r(b.data(), b.size());
  EXPECT_TRUE(ReadTabellaAcciai(r, kVersioneCorrente));
}

TEST(Tabelle, IndicesOutsideTheTablesReachNothing) {
  // Both tables have rows 0 to 16, so 17 is the first index past the end.
  for (std::int32_t i : {-1, 17, 1000, INT_MAX, INT_MIN}) {
    EXPECT_EQ(GetAcciaio(i), nullptr) << i;
    EXPECT_EQ(GetClasseCls(i), nullptr) << i;
  }
  ASSERT_NE(GetAcciaio(16), nullptr);
  EXPECT_EQ(GetAcciaio(16)->nome, "S 450");
  ASSERT_NE(GetClasseCls(0), nullptr);
  EXPECT_EQ(GetClasseCls(0)->rck, 250);
  EXPECT_EQ(GetClasseCls(16)->rck, 1070.685);
}

TEST(Materiali, ChoosingAClassTakesItsStrengthAndModulus) {
  // The modulus formula depends on the code edition, so this must come before the choice of class.
  // Here it is 18000 * sqrt(250), about 284605.
  NormativaTemporanea n(NORMATIVA_DM88_TA);
  MATERIALI m;
  ASSERT_TRUE(m.ScegliClasseCls(CLS_MURO, 0));
  EXPECT_EQ(m.classeClsMuro, 0);
  EXPECT_EQ(m.rbkMuro, 250);
  EXPECT_NEAR(m.eclsMuro, 18000 * std::sqrt(250.0), kTolModulo);
  EXPECT_EQ(m.rbk, 254.925);  // the wall's concrete is untouched
}

TEST(Materiali, ChoosingAClassOutsideTheTableChangesNothing) {
  MATERIALI m;
  // Comparing the stored bytes covers all the stored fields at once, so a refused choice that had
  // already changed an index or a strength would show.
  const Bytes prima = Scrivi(m);
  EXPECT_FALSE(m.ScegliClasseCls(CLS_PARATIA, 17));
  EXPECT_FALSE(m.ScegliClasseCls(CLS_MURO, -1));
  EXPECT_EQ(Scrivi(m), prima);
}

TEST(Materiali, DefaultModulusFollowsTheCodeEdition) {
  const struct {
    std::int32_t normativa;
    double atteso;
  } casi[] = {{0, 287394.68}, {1, 287394.68}, {2, 307953.37}, {3, 307953.37}};
  for (const auto& c : casi) {
    // The edition must be in force before the object is built, because the constructor already
    // works out both moduli. For editions 0 and 1 the default is 18000 * sqrt(254.925), about
    // 287394.7.
    NormativaTemporanea n(c.normativa);
    MATERIALI m;
    EXPECT_EQ(m.rbk, 254.925);
    EXPECT_NEAR(m.ecls, c.atteso, kTolModulo) << c.normativa;
    EXPECT_NEAR(m.eclsMuro, c.atteso, kTolModulo) << c.normativa;
  }
}

// The numbers set here all differ, so a field written to or read from another's place changes a
// checked value.
MATERIALI MaterialiDistinti() {
  MATERIALI m;
  m.rbk = 300;
  m.riservatoM1 = 7;
  m.acciaio = 1;
  m.classeCls = 2;
  m.acciaioCordoli = 3;
  m.n = 16;
  m.nTesoCompresso = 0.5;
  m.ecls = 290000;
  m.riservatoM4 = 8000;
  m.diagramma = DIAGRAMMA_KENT_PARK;
  m.acciaioMuro = 12;
  m.classeClsMuro = 5;
  m.rbkMuro = 310;
  m.nMuro = 14;
  return m;
}

TEST(Materiali, StoredFormHoldsTheStemSteelTwice) {
  const Bytes b = Scrivi(MaterialiDistinti());
  ASSERT_EQ(b.size(), MATERIALI::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 300);
  EXPECT_EQ(DoubleA(b, 48), 7);
  EXPECT_EQ(Int32A(b, 56), 1);
  EXPECT_EQ(Int32A(b, 60), 2);
  EXPECT_EQ(Int32A(b, 64), 3);
  // Offset 68 is not a multiple of 8: the doubles follow the three integers directly, without the
  // padding a struct in memory would normally have.
  EXPECT_EQ(DoubleA(b, 68), 16);
  EXPECT_EQ(DoubleA(b, 76), 0.5);
  EXPECT_EQ(DoubleA(b, 84), 290000);
  EXPECT_EQ(DoubleA(b, 108), 8000);
  EXPECT_EQ(Int32A(b, 116), DIAGRAMMA_KENT_PARK);
  EXPECT_EQ(Int32A(b, 120), 12);
  EXPECT_EQ(Int32A(b, 124), 12);
  EXPECT_EQ(Int32A(b, 128), 5);
  EXPECT_EQ(DoubleA(b, 132), 310);
  EXPECT_EQ(DoubleA(b, 156), 14);
}

TEST(Materiali, RoundTrip) {
  const MATERIALI m = MaterialiDistinti();
  const Bytes b = Scrivi(m);
  ZuReader r(b.data(), b.size());
  MATERIALI letto;
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(r.Pos(), b.size());
  EXPECT_EQ(Scrivi(letto), b);
}

TEST(Materiali, OlderFilesLackTheFailureDiagram) {
  // The 156-byte form: the current one without its first 8-byte group.
  Bytes b = Scrivi(MaterialiDistinti());
  // Bytes 116 to 123 are the diagram and the first copy of the stem steel. With them gone the
  // second copy moves up to 116, which is why acciaioMuro is still 12 below.
  b.erase(b.begin() + 116, b.begin() + 124);
  ZuReader r(b.data(), b.size());
  MATERIALI letto;
  // Preset to another value, so the result shows that the reader resets the diagram when the file
  // has none.
  letto.diagramma = DIAGRAMMA_KENT_PARK;
  ASSERT_TRUE(letto.Read(r, 20180307));
  EXPECT_EQ(r.Pos(), MATERIALI::kOldStoredSize);
  EXPECT_EQ(letto.diagramma, DIAGRAMMA_PARABOLA_RETTANGOLO);
  EXPECT_EQ(letto.acciaioMuro, 12);
  EXPECT_EQ(letto.classeClsMuro, 5);
  EXPECT_EQ(letto.nMuro, 14);
  // Saved again it takes the current form.
  EXPECT_EQ(Scrivi(letto).size(), MATERIALI::kStoredSize);
}

TEST(Materiali, ReaderKeepsTheSecondCopyOfTheStemSteel) {
  Bytes b = Scrivi(MaterialiDistinti());
  // The two copies now disagree, 3 against 12. The second one wins, which is also the only copy an
  // older file holds.
  b[120] = 3;  // first copy
  ZuReader r(b.data(), b.size());
  MATERIALI letto;
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(letto.acciaioMuro, 12);
}

TEST(MetodoVerifica, StoredFormAndRoundTrip) {
  METODO_VERIFICA m;
  m.metodo = 1;
  m.gammaM0 = 1.1;
  const Bytes b = Scrivi(m);
  ASSERT_EQ(b.size(), METODO_VERIFICA::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 1);
  // Four zero bytes follow the integer so that the first double starts at offset 8. The factors
  // not set above are checked at their defaults.
  EXPECT_TRUE(ZeriA(b, 4, 4));
  EXPECT_EQ(DoubleA(b, 8), 1.0);
  EXPECT_EQ(DoubleA(b, 16), 0.85);
  EXPECT_EQ(DoubleA(b, 24), 0.83);
  EXPECT_EQ(DoubleA(b, 32), 1.5);
  EXPECT_EQ(DoubleA(b, 40), 1.15);
  EXPECT_EQ(DoubleA(b, 48), 1.1);
  ZuReader r(b.data(), b.size());
  METODO_VERIFICA letto;
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(Scrivi(letto), b);
}

TEST(MetodoVerifica, OlderFilesLackTheSteelSectionFactor) {
  METODO_VERIFICA m;
  m.gammaM0 = 1.3;
  const Bytes b = Scrivi(m);
  // gammaM0 is the last field, so cutting the buffer short is enough to make an older record.
  ZuReader r(b.data(), METODO_VERIFICA::kOldStoredSize);
  METODO_VERIFICA letto;
  // Neither the record's 1.3 nor a reset: unlike the failure diagram, a missing gammaM0 leaves the
  // object's value as it was.
  letto.gammaM0 = 1.2;
  ASSERT_TRUE(letto.Read(r, 20180309));
  EXPECT_EQ(letto.gammaM0, 1.2);
  EXPECT_EQ(letto.gammaS, 1.15);
}

TEST(MetodoVerifica, ExceptionalCombinationsGetUnitFactors) {
  const struct {
    const char* nome;
    std::int32_t tipo;
    int fasi;
    double gammaC, gammaS;
  } casi[] = {
      {"exceptionalCombination", 8, 0, 1.0, 1.0},
      {"exceptionalPhase", 8, 1, 1.5, 1.15},
      {"ultimateCombination", 1, 0, 1.5, 1.15},
      {"noType", -1, 0, 1.5, 1.15},
  };
  const METODO_VERIFICA m;
  // The factors consult this global as well as the type passed in: type 8 gives 1.0 only by
  // combinations, while by phases it gets the ordinary factors. It is put back after the loop.
  const std::int32_t vecchio = RisultatiAnalisi.TipoAnalisi;
  for (const auto& c : casi) {
    RisultatiAnalisi.TipoAnalisi = c.fasi ? ANALISI_FASI : ANALISI_COMBINAZIONI;
    EXPECT_EQ(m.GetGammaC(c.tipo), c.gammaC) << c.nome;
    EXPECT_EQ(m.GetGammaS(c.tipo), c.gammaS) << c.nome;
  }
  RisultatiAnalisi.TipoAnalisi = vecchio;
  EXPECT_EQ(m.GetAlfaCC(), 0.85);
}

TEST(ComputeFctm, Rules) {
  // The expected values fit formulas worked in N/mm2 and converted back to kg/cm2. Old rule: 300
  // is 29.42, and 0.27 * 29.42^(2/3) = 2.573, or 26.238. Rule 1 uses 0.30 * fck^(2/3), but for
  // C50/60 2.12 * ln(1 + (fck + 8) / 10). With a confidence factor fcm / FC takes the place of
  // fck: 350 / 1.2 = 291.7 gives 28.611, and in the logarithm it stands without the added 8.
  const struct {
    const char* nome;
    double Rck, fck, fcm;
    int regola;
    std::optional<double> FC;
    double atteso;
  } casi[] = {
      {"oldRule", 300, 0, 0, 0, {}, 26.238},
      {"ntcBelowThreshold", 300, 249, 0, 1, {}, 25.748},
      {"ntcLogBranchForC50_60", 611.82, 0.83 * 611.82, 0, 1, {}, 41.375},
      {"confidenceFactorStartsFromFcm", 300, 249, 350, 1, 1.2, 28.611},
      {"confidenceFactorLogBranch", 700, 0, 700, 1, 1.2, 41.185},
  };
  for (const auto& c : casi)
    EXPECT_NEAR(ComputeFctm(c.Rck, c.fck, c.fcm, c.regola, c.FC), c.atteso, 0.001) << c.nome;
}

}  // namespace test_Materiali
