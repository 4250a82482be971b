/*
 * Checks the reinforcement options and the table of bar stretches along the wall, from defaults
 * and stored bytes to lookups and computed values. The storage tests write a record with Scrivi,
 * look at chosen offsets, then read the bytes back through a ZuReader and write them again to
 * compare. The table tests start from TreTratti, whose values differ from stretch to stretch so
 * that a mixed-up index shows. MoveTratti and GetRapportoConfinamento depend on the global
 * Tipologia, so their tests set it before each call.
 */
#include "model/Armatura.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "model/Tipologia.h"

namespace test_Armatura {

TEST(OpzioniArmature, Defaults) {
  const OPZIONI_ARMATURE o;
  EXPECT_EQ(o.diametroFerri, 16);
  EXPECT_EQ(o.diametroStaffe, 10);
  EXPECT_EQ(o.diametroTubolare, 88.8);
  EXPECT_EQ(o.spessoreTubolare, 8.8);
  EXPECT_EQ(o.riservatoR2, (std::array<double, 4>{100, 250, 100, 100}));
  EXPECT_EQ(o.copriferro, 3);
  EXPECT_EQ(o.minimiTravi, 1);
  EXPECT_EQ(o.minTesa, 0.15);
  EXPECT_EQ(o.nMinTesi, 4);
  EXPECT_EQ(o.ganci, 6);
  EXPECT_EQ(o.diametroGanci, 8);
  EXPECT_EQ(o.cotTeta, 1.0);
  EXPECT_EQ(o.diametroSagomati, 10);
  EXPECT_EQ(o.bielle, BIELLE_DA_CALCOLO);
  EXPECT_EQ(o.bielleMuro, BIELLE_DA_CALCOLO);
  EXPECT_EQ(o.cotTetaMuro, 1.0);
}

// The cover goes from 5 back to 3 while riservatoR3 keeps its 4: resetting the options must not
// lose that value.
TEST(OpzioniArmature, SetDefaultsLeavesTheReservedDouble) {
  OPZIONI_ARMATURE o;
  o.riservatoR3 = 4;
  o.copriferro = 5;
  o.SetDefaults();
  EXPECT_EQ(o.riservatoR3, 4);
  EXPECT_EQ(o.copriferro, 3);
}

TEST(OpzioniArmature, StoredFormAndRoundTrip) {
  // Most fields set here differ from their defaults, so a field written at the wrong offset is
  // noticed.
  OPZIONI_ARMATURE o;
  o.riservatoR1 = {1, 2};
  o.spessoreTubolare = 6.3;
  o.bracciStaffe = 4;
  o.minCompressa = 0.1;
  o.ganci = 9;
  o.cotTeta = 2.5;
  o.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
  o.soloSTR = 1;
  o.cotTetaMuro = 2.0;
  o.riservatoR3 = 7;
  const Bytes b = Scrivi(o);
  ASSERT_EQ(b.size(), OPZIONI_ARMATURE::kStoredSize);
  EXPECT_EQ(Int32A(b, 4), 2);
  EXPECT_EQ(DoubleA(b, 8), 16.0);
  EXPECT_EQ(DoubleA(b, 32), 6.3);
  // Second element of riservatoR2, whose four doubles start at offset 40.
  EXPECT_EQ(DoubleA(b, 48), 250.0);
  EXPECT_EQ(DoubleA(b, 72), 3.0);
  EXPECT_EQ(Int32A(b, 92), 4);
  EXPECT_EQ(DoubleA(b, 108), 0.1);
  EXPECT_EQ(Int32A(b, 132), 9);
  EXPECT_EQ(DoubleA(b, 176), 2.5);
  EXPECT_EQ(DoubleA(b, 184), 10.0);
  EXPECT_EQ(Int32A(b, 192), 1);
  EXPECT_EQ(Int32A(b, 204), BIELLE_DA_CALCOLO);
  EXPECT_EQ(Int32A(b, 208), 1);
  EXPECT_EQ(DoubleA(b, 216), 2.0);
  // The last double: 224 + 8 gives 232 bytes, the length the newest form reads in the next test.
  EXPECT_EQ(DoubleA(b, 224), 7.0);

  ZuReader r(b.data(), b.size());
  OPZIONI_ARMATURE letto;
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(r.Pos(), b.size());
  // Comparing the rewritten bytes covers the stored fields that have no check of their own above.
  EXPECT_EQ(Scrivi(letto), b);
}

// One record in the current form is read under five dates, four of them the day before a longer
// form begins. The date alone decides how many bytes Read takes, so the position afterwards proves
// which form was used. Fields past the end of a short form follow different rules:
// diametroSagomati and riservatoR3 keep what the object held, the switches become 0, and
// cotTetaMuro takes the value of cotTeta.
TEST(OpzioniArmature, OlderFilesHoldShorterForms) {
  const struct {
    const char* nome;
    std::int32_t versione;
    std::size_t letti;
    double sagomati;
    std::int32_t micropali;   // verificaMicropali, dominio and bielle alike
    std::int32_t modulo;
    std::int32_t soloSTR;
    std::int32_t bielleMuro;
    double cotTetaMuro;
    double riservatoR3;
  } casi[] = {
      {"before20150210", 20150209, 184, 77, 0, 0, 0, 0, 2.0, 5},
      {"before20180310", 20180309, 192, 12, 0, 0, 0, 0, 2.0, 5},
      {"before20190530", 20190529, 208, 12, 1, 1, 0, 0, 2.0, 5},
      {"before20200508", 20200507, 216, 12, 1, 1, 1, 0, 2.0, 5},
      {"from20200508", 20200508, 232, 12, 1, 1, 1, 1, 1.5, 8},
  };
  OPZIONI_ARMATURE scritto;
  scritto.diametroSagomati = 12;
  scritto.verificaMicropali = scritto.dominio = scritto.bielle = 1;
  scritto.moduloResistenza = 1;
  scritto.soloSTR = 1;
  scritto.bielleMuro = 1;
  scritto.cotTeta = 2.0;
  scritto.cotTetaMuro = 1.5;
  scritto.riservatoR3 = 8;
  const Bytes b = Scrivi(scritto);
  for (const auto& c : casi) {
    ZuReader r(b.data(), b.size());
    OPZIONI_ARMATURE o;
    // The object starts with values that tell the outcomes apart. For cotTetaMuro 2.5 would mean
    // left alone, 1.5 read from the bytes and 2.0 copied from cotTeta; for diametroSagomati 77
    // means left alone and 12 read.
    o.diametroSagomati = 77;
    o.verificaMicropali = o.dominio = o.bielle = 1;
    o.moduloResistenza = 0;
    o.soloSTR = 1;
    o.bielleMuro = 1;
    o.cotTetaMuro = 2.5;
    o.riservatoR3 = 5;
    ASSERT_TRUE(o.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(r.Pos(), c.letti) << c.nome;
    EXPECT_EQ(o.cotTeta, 2.0) << c.nome;
    EXPECT_EQ(o.diametroSagomati, c.sagomati) << c.nome;
    EXPECT_EQ(o.verificaMicropali, c.micropali) << c.nome;
    EXPECT_EQ(o.dominio, c.micropali) << c.nome;
    EXPECT_EQ(o.bielle, c.micropali) << c.nome;
    EXPECT_EQ(o.moduloResistenza, c.modulo) << c.nome;
    EXPECT_EQ(o.soloSTR, c.soloSTR) << c.nome;
    EXPECT_EQ(o.bielleMuro, c.bielleMuro) << c.nome;
    EXPECT_EQ(o.cotTetaMuro, c.cotTetaMuro) << c.nome;
    EXPECT_EQ(o.riservatoR3, c.riservatoR3) << c.nome;
  }
}

// Three stretches of 5 m from the head down, levels in cm.
ARMATURA_PARATIA TreTratti() {
  ARMATURA_PARATIA a;
  a.nTratti = 3;
  for (int i = 0; i < 3; ++i) {
    // A stretch is held as a point with the lower level in x and the upper in y: the second is
    // (-1000, -500). quote repeats the upper level.
    a.tratti[i] = cPoint2D(-500.0 * (i + 1), -500.0 * i);
    a.quote[i] = -500.0 * i;
    a.nFerri[i] = 10 + i;
    a.diametro[i] = 16 + 2 * i;
    a.passoStaffe[i] = 20 + i;
    a.diametroStaffe[i] = 8 + i;
    a.nFerriInf[i] = 4 + i;
    a.diametroInf[i] = 12 + i;
    a.bracci[i] = 2 + i;
  }
  return a;
}

TEST(ArmaturaParatia, StartsWithNoStretch) {
  const ARMATURA_PARATIA a;
  EXPECT_EQ(a.nTratti, 0);
  EXPECT_EQ(a.nFerriMuro, 0);
  EXPECT_EQ(a.nFerri[2], 0);
  EXPECT_EQ(a.tratti[1], cPoint2D());
}

TEST(ArmaturaParatia, StoredFormAndRoundTrip) {
  ARMATURA_PARATIA a = TreTratti();
  a.nFerriMuro = 6;
  a.valoriVerifica = {0.5, 0.6, 0.7};
  const Bytes b = Scrivi(a);
  ASSERT_EQ(b.size(), ARMATURA_PARATIA::kStoredSize);
  // The form goes field by field, three slots each, not stretch by stretch: quote starts at 8,
  // tratti at 32, nFerri at 80. Three 4-byte counts end off an 8-byte boundary, so four zero bytes
  // follow them before the next doubles, as at 92 and 180.
  EXPECT_EQ(Int32A(b, 0), 3);
  EXPECT_TRUE(ZeriA(b, 4, 4));
  EXPECT_EQ(DoubleA(b, 16), -500.0);   // quote[1]
  EXPECT_EQ(DoubleA(b, 48), -1000.0);  // tratti[1] lower
  EXPECT_EQ(DoubleA(b, 56), -500.0);   // tratti[1] upper
  EXPECT_EQ(Int32A(b, 88), 12);
  EXPECT_TRUE(ZeriA(b, 92, 4));
  EXPECT_EQ(DoubleA(b, 96), 16.0);
  EXPECT_EQ(DoubleA(b, 120), 20.0);
  EXPECT_EQ(DoubleA(b, 160), 10.0);
  EXPECT_EQ(Int32A(b, 168), 4);
  EXPECT_TRUE(ZeriA(b, 180, 4));
  EXPECT_EQ(DoubleA(b, 200), 14.0);
  EXPECT_EQ(Int32A(b, 216), 4);
  EXPECT_EQ(Int32A(b, 220), 6);
  EXPECT_EQ(DoubleA(b, 240), 0.7);

  ZuReader r(b.data(), b.size());
  ARMATURA_PARATIA letta;
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(letta.IsEqual(a), 1);
  // IsEqual skips valoriVerifica, so only this comparison proves that the check values survive the
  // round trip.
  EXPECT_EQ(Scrivi(letta), b);
}

// The table has three slots, so 0 to 3 stretches are accepted. A refused record also turns the
// reader bad, not just the return value.
TEST(ArmaturaParatia, ReaderRefusesCountsBeyondTheTable) {
  const struct {
    const char* nome;
    std::int32_t nTratti;
    std::int32_t nFerriMuro;
    bool accettata;
  } casi[] = {
      {"threeStretches", 3, 0, true},
      {"noStretch", 0, 0, true},
      {"fourStretches", 4, 0, false},
      {"negativeStretches", -1, 0, false},
      {"negativeStemBars", 2, -1, false},
  };
  for (const auto& c : casi) {
    ARMATURA_PARATIA a = TreTratti();
    a.nTratti = c.nTratti;
    a.nFerriMuro = c.nFerriMuro;
    const Bytes b = Scrivi(a);
    ZuReader r(b.data(), b.size());
    ARMATURA_PARATIA letta;
    // A value no case writes: finding 9 after a refusal shows that the field was not touched.
    letta.nFerriMuro = 9;
    EXPECT_EQ(letta.Read(r), c.accettata) << c.nome;
    EXPECT_EQ(r.Ok(), c.accettata) << c.nome;
    if (!c.accettata) {
      EXPECT_EQ(letta.nTratti, 0) << c.nome;
      EXPECT_EQ(letta.nFerriMuro, 9) << c.nome;
    }
  }
}

TEST(ArmaturaParatia, IsEqualComparesOnlyStretchesInUse) {
  const ARMATURA_PARATIA base = TreTratti();
  ARMATURA_PARATIA altra = base;
  altra.valoriVerifica[0] = 3;
  EXPECT_EQ(base.IsEqual(altra), 1) << "check values are results, not data";

  altra = base;
  altra.nTratti = 2;
  ARMATURA_PARATIA due = base;
  // Both sides must use two stretches, since a different count alone would make them unequal and
  // hide what slot 2 does.
  due.nTratti = 2;
  altra.diametro[2] = 30;
  EXPECT_EQ(due.IsEqual(altra), 1) << "an unused slot does not count";

  altra = base;
  altra.bracci[2] = 9;
  EXPECT_EQ(base.IsEqual(altra), 0);
  altra = base;
  altra.tratti[1].y = -499;
  EXPECT_EQ(base.IsEqual(altra), 0);
  altra = base;
  altra.nFerriMuro = 1;
  EXPECT_EQ(base.IsEqual(altra), 0);
}

// The level is passed in metres while the table holds centimetres. Both are compared in whole
// millimetres: -5.0004 m counts as -5000 and stays in the upper stretch, -5.001 m is -5001 and
// falls into the next. Levels outside all the stretches give -1.
TEST(ArmaturaParatia, FindTrattoInWholeMillimetres) {
  const ARMATURA_PARATIA tre = TreTratti();
  const struct {
    const char* nome;
    double y;
    int atteso;
  } casi[] = {
      {"insideFirst", -2.0, 0},
      {"boundaryGoesToTheUpperStretch", -5.0, 0},
      {"sameMillimetreBelowBoundary", -5.0004, 0},
      {"oneMillimetreBelow", -5.001, 1},
      {"insideLast", -12.0, 2},
      {"belowTheWall", -16.0, -1},
      {"aboveTheHead", 0.1, -1},
  };
  for (const auto& c : casi) EXPECT_EQ(tre.FindTratto(c.y), c.atteso) << c.nome;

  ARMATURA_PARATIA uno = tre;
  // The only stretch left ends at -5 m, yet -12 m still finds it: with a single stretch the levels
  // are not looked at.
  uno.nTratti = 1;
  EXPECT_EQ(uno.FindTratto(-12.0), 0) << "one stretch holds every level";
  ARMATURA_PARATIA guasta = tre;
  guasta.nTratti = 40;
  EXPECT_EQ(guasta.FindTratto(-16.0), -1) << "a bad count never reads past the slots";
}

// A destination above the source closes a gap: moving 1 to 0 turns 10, 11, 12 into 11, 12, 12, the
// last slot keeping its old bars. A destination below the source opens one: moving 1 to 2 gives
// 10, 11, 11. The lower-face bars move for diaphragms and T sections but stay put for piles, and
// an index outside the slots changes nothing.
TEST(ArmaturaParatia, MoveTrattiShiftsBarsNotLevels) {
  const struct {
    const char* nome;
    std::int32_t tipo;
    int destinazione;
    int sorgente;
    std::array<std::int32_t, 3> nFerri;
    std::array<std::int32_t, 3> nFerriInf;
  } casi[] = {
      {"deleteFirstPiles", PARATIA_PALI, 0, 1, {11, 12, 12}, {4, 5, 6}},
      {"deleteFirstDiaphragm", PARATIA_SETTO, 0, 1, {11, 12, 12}, {5, 6, 6}},
      {"insertSecondDiaphragm", PARATIA_SETTO, 2, 1, {10, 11, 11}, {4, 5, 5}},
      {"deleteFirstT", PARATIA_T, 0, 1, {11, 12, 12}, {5, 6, 6}},
      {"destinationPastTheSlots", PARATIA_SETTO, 5, 1, {10, 11, 12}, {4, 5, 6}},
      {"sourcePastTheSlots", PARATIA_SETTO, 0, 3, {10, 11, 12}, {4, 5, 6}},
      {"negativeSource", PARATIA_SETTO, 0, -1, {10, 11, 12}, {4, 5, 6}},
  };
  for (const auto& c : casi) {
    Tipologia.tipo = c.tipo;
    ARMATURA_PARATIA a = TreTratti();
    a.MoveTratti(c.destinazione, c.sorgente);
    EXPECT_EQ(a.nFerri, c.nFerri) << c.nome;
    EXPECT_EQ(a.nFerriInf, c.nFerriInf) << c.nome;
    // The levels stay where they were in every case, the valid moves included.
    EXPECT_EQ(a.tratti, TreTratti().tratti) << c.nome;
  }
}

TEST(ArmaturaParatia, BarAreas) {
  ARMATURA_PARATIA a;
  a.nFerri[1] = 10;
  a.diametro[1] = 16;
  a.nFerriInf[1] = 5;
  a.diametroInf[1] = 20;
  // Neither -1 can be a real area, so the checks also show that both outputs are written. The
  // lower face comes first in the argument list.
  double inferiore = -1, superiore = -1;
  a.GetAreeFerri(1, inferiore, superiore);
  // Areas are in cm2 from diameters in mm: 10 bars of 16 mm give 10 x 3.1416 x 0.8 x 0.8 = 20.106.
  EXPECT_NEAR(superiore, 20.106, 5e-4);
  EXPECT_NEAR(inferiore, 15.708, 5e-4);
  // An index past the slots sets both outputs to 0 instead of leaving the earlier areas in them.
  a.GetAreeFerri(3, inferiore, superiore);
  EXPECT_EQ(inferiore, 0);
  EXPECT_EQ(superiore, 0);
}

TEST(ArmaturaParatia, ConfinementRatioOfTheSection) {
  OpzioniArmature.copriferro = 3;
  ARMATURA_PARATIA a;
  a.diametroStaffe[0] = 10;
  a.passoStaffe[0] = 20;
  const struct {
    const char* nome;
    std::int32_t tipo;
    double atteso;
    double tolleranza;
  } casi[] = {
      // 40 x 100 strip: core 36 x 96 (3456 cm2), stirrup line 35 x 95 (260 cm).
      {"diaphragm", PARATIA_SETTO, 260 * 0.785398163 / (20 * 3456), 1e-9},
      // A circle of 40 cm: core radius 18, stirrup radius 17.5; the 64-gon
      // stays within a fraction of a percent of it.
      {"pile", PARATIA_PALI, 0.0042421, 0.0042421 * 0.01},
      {"steelHasNoSection", PARATIA_ACCIAIO, 0.0, 0.0},
  };
  for (const auto& c : casi) {
    Tipologia.tipo = c.tipo;
    // The units differ: spessore is in metres and diametro in centimetres, so both describe a 40
    // cm section.
    Tipologia.spessore = 0.4;
    Tipologia.diametro = 40;
    EXPECT_NEAR(a.GetRapportoConfinamento(0), c.atteso, c.tolleranza) << c.nome;
  }
  Tipologia.tipo = PARATIA_SETTO;
  // Only slot 0 was given stirrups. A zero spacing would be a divisor in the ratio, so the result
  // must be 0 rather than infinite.
  EXPECT_EQ(a.GetRapportoConfinamento(1), 0.0) << "no stirrup spacing";
  EXPECT_EQ(a.GetRapportoConfinamento(3), 0.0) << "no such stretch";
}

}  // namespace test_Armatura
