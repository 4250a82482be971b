/*
 * Checks a soil surface made of an uphill and a downhill segment that meet at the wall, at x 0.
 * The constructor and the thickness calculation read the global lists Terreni and Superfici, so
 * the fixture empties both before each test and the tests fill them as needed. The rest covers the
 * stored form, comparison, and the queries by abscissa or side, mostly on the sample surface from
 * Superficie.
 */
#include "model/Superficie.h"

#include <gtest/gtest.h>

#include <functional>

#include "ModelTestUtil.h"
#include "model/Terreno.h"

namespace test_Superficie {

// A rebuilt surface 4.5 m deep at the wall, rising 1 m over 10 m uphill and
// flat downhill.
cSUPERFICIE Superficie(double quota = -4.5) {
  cSUPERFICIE s;
  s.SegmentoMonte = cSegmento(cPoint2D(0, quota), cPoint2D(10, quota + 1));
  s.SegmentoValle = cSegmento(cPoint2D(-8, quota), cPoint2D(0, quota));
  // 0 means both segments are in use. The constructor leaves -1, which an automatic side treats as
  // uphill only.
  s.SoloMonte = 0;
  return s;
}

class SuperficieTest : public ::testing::Test {
 protected:
  // Without this, surfaces or soils left by another test would change the soil a new surface
  // picks.
  void SetUp() override {
    Terreni.Clear();
    Superfici.Clear();
  }
};

// The soil index is the number of surfaces already listed, wrapped at the number of soils: 2 of 3
// gives 2, 4 of 3 gives 1. With no soils it stays 0.
TEST_F(SuperficieTest, NewSurfacesTakeTheSoilsInTurn) {
  const struct {
    const char* nome;
    int terreni;
    int superfici;
    std::int32_t atteso;
  } casi[] = {
      {"twoSurfacesThreeSoils", 3, 2, 2},
      {"fourSurfacesThreeSoils", 3, 4, 1},
      {"firstSurface", 3, 0, 0},
      {"noSoilYet", 0, 2, 0},
  };
  for (const auto& c : casi) {
    Terreni.SetCount(c.terreni);
    Superfici.SetCount(c.superfici);
    // Constructed only after both counts are set, because the constructor reads them; the surface
    // itself is not in the list.
    const cSUPERFICIE s;
    EXPECT_EQ(s.TerrenoMonte, c.atteso) << c.nome;
    EXPECT_EQ(s.TerrenoValle, c.atteso) << c.nome;
  }
}

// Both lists are empty here, so the defaults must also hold with no soil to choose from.
TEST_F(SuperficieTest, ConstructorDefaults) {
  const cSUPERFICIE s;
  EXPECT_EQ(s.Spessore, 3.0);
  EXPECT_EQ(s.KwMonte, 1.0);
  EXPECT_EQ(s.KwValle, 1.0);
  EXPECT_EQ(s.TaglioMonte, -1);
  EXPECT_EQ(s.TaglioValle, -1);
  EXPECT_EQ(s.SoloMonte, -1);
  EXPECT_EQ(s.MarcatoreMonte, cPoint2D(-1e20, -1e20));
  EXPECT_EQ(s.MarcatoreValle, cPoint2D(-1e20, -1e20));
  EXPECT_TRUE(s.SegmentoMonte.IsNull());
}

TEST_F(SuperficieTest, StoredFormAndRoundTrip) {
  // The fields set below get values unlike their defaults and mostly unlike each other, so a
  // swapped uphill and downhill pair shows up at the wrong offset.
  cSUPERFICIE s = Superficie();
  s.Spessore = 4.5;
  s.InclinazioneMonte = 5.7;
  s.KwValle = 2.5;
  s.CoeffSpintaLaterale = 0.4;
  s.TerrenoMonte = 1;
  s.TerrenoValle = 2;
  s.TaglioValle = 3;
  s.FaldaValle = 1;
  s.PressioneMonte = 0.25;
  s.MarcatoreValle = cPoint2D(-3, -5);
  ZuWriter w;
  WriteItem(w, s);
  const Bytes b = w.Take();
  ASSERT_EQ(b.size(), cSUPERFICIE::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 4.5);
  EXPECT_EQ(DoubleA(b, 8), 5.7);
  EXPECT_EQ(DoubleA(b, 32), 2.5);
  EXPECT_EQ(DoubleA(b, 40), 0.4);
  EXPECT_EQ(Int32A(b, 48), 1);
  EXPECT_EQ(Int32A(b, 52), 2);
  EXPECT_EQ(Int32A(b, 60), 3);
  EXPECT_EQ(Int32A(b, 64), 0);
  EXPECT_EQ(Int32A(b, 72), 1);
  // Seven 32-bit integers from offset 48 end at 76; four zero bytes then bring the next double to
  // 80, a multiple of 8.
  EXPECT_TRUE(ZeriA(b, 76, 4));
  EXPECT_EQ(DoubleA(b, 80), 0.25);
  EXPECT_EQ(DoubleA(b, 96 + 16), 10.0);  // uphill end x
  EXPECT_EQ(DoubleA(b, 128), -8.0);      // downhill start x
  EXPECT_EQ(DoubleA(b, 176), -3.0);
  EXPECT_EQ(DoubleA(b, 184), -5.0);

  ZuReader r(b.data(), b.size());
  cSUPERFICIE letta;
  ASSERT_TRUE(ReadItem(r, letta));
  EXPECT_EQ(letta.IsEqual(s), 1);
}

TEST_F(SuperficieTest, TheListKeepsItsStoredForm) {
  Superfici.Add(Superficie(-4.5));
  Superfici.Add(Superficie(-7.0));
  ZuWriter w;
  Superfici.Write(w);
  const Bytes b = w.Take();
  // A 4-byte count, then the records with nothing between them.
  EXPECT_EQ(b.size(), 4 + 2 * cSUPERFICIE::kStoredSize);
  ZuReader r(b.data(), b.size());
  Lista<cSUPERFICIE> letta;
  ASSERT_TRUE(letta.Read(r));
  ASSERT_EQ(letta.Count(), 2);
  EXPECT_EQ(letta[1].IsEqual(Superfici[1]), 1);

  // The count still announces two surfaces but the last record lacks one byte, so the whole read
  // must fail.
  ZuReader corto(b.data(), b.size() - 1);
  EXPECT_FALSE(letta.Read(corto));
}

TEST_F(SuperficieTest, IsEqualSeesEveryField) {
  // Each row changes a single field to a value the base does not have. The marker's x is assigned,
  // since adding 1 to -1e20 would be lost in rounding. A field added to IsEqual needs its own row
  // here.
  const std::pair<const char*, std::function<void(cSUPERFICIE&)>> modifiche[] = {
      {"Spessore", [](cSUPERFICIE& s) { s.Spessore += 1; }},
      {"InclinazioneValle", [](cSUPERFICIE& s) { s.InclinazioneValle = 1; }},
      {"KwMonte", [](cSUPERFICIE& s) { s.KwMonte = 3; }},
      {"CoeffSpintaLaterale", [](cSUPERFICIE& s) { s.CoeffSpintaLaterale = 1; }},
      {"TerrenoValle", [](cSUPERFICIE& s) { s.TerrenoValle = 5; }},
      {"TaglioMonte", [](cSUPERFICIE& s) { s.TaglioMonte = 0; }},
      {"SoloMonte", [](cSUPERFICIE& s) { s.SoloMonte = 1; }},
      {"FaldaMonte", [](cSUPERFICIE& s) { s.FaldaMonte = 1; }},
      {"PressioneValle", [](cSUPERFICIE& s) { s.PressioneValle = 0.1; }},
      {"SegmentoMonte", [](cSUPERFICIE& s) { s.SegmentoMonte.end.y += 1e-5; }},
      {"SegmentoValle", [](cSUPERFICIE& s) { s.SegmentoValle.start.x -= 1; }},
      {"MarcatoreMonte", [](cSUPERFICIE& s) { s.MarcatoreMonte.x = 0; }},
  };
  const cSUPERFICIE base = Superficie();
  for (const auto& [nome, modifica] : modifiche) {
    cSUPERFICIE altra = base;
    modifica(altra);
    // Compared in both directions, so the answer cannot depend on which surface makes the call.
    EXPECT_EQ(base.IsEqual(altra), 0) << nome;
    EXPECT_EQ(altra.IsEqual(base), 0) << nome;
  }
  cSUPERFICIE vicina = base;
  vicina.SegmentoMonte.end.y += 1e-7;  // within the segments' tolerance
  EXPECT_EQ(base.IsEqual(vicina), 1);
}

// Abscissas are compared as whole millimetres: 10.0004 becomes 10000, the uphill end, and is
// inside, while 10.002 becomes 10002 and is outside. An abscissa that comes to 0 is tested on the
// downhill segment, even from 0.0004 uphill.
TEST_F(SuperficieTest, ContainsAscissaInWholeMillimetres) {
  const cSUPERFICIE s = Superficie();
  const struct {
    const char* nome;
    double x;
    int atteso;
  } casi[] = {
      {"uphillEnd", 10.0, 1},
      {"sameMillimetreBeyondEnd", 10.0004, 1},
      {"twoMillimetresBeyondEnd", 10.002, 0},
      {"downhillFarEnd", -8.0, 1},
      {"beyondDownhillEnd", -8.002, 0},
      {"wallTestsDownhill", 0.0, 1},
      {"justUphillRoundsToTheWall", 0.0004, 1},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(s.ContainsAscissa(c.x), c.atteso) << c.nome;
  }
  // The uphill segment still starts at 0, so only a test against the shortened downhill one,
  // ending at -1, can give 0.
  cSUPERFICIE corta = s;
  corta.SegmentoValle = cSegmento(cPoint2D(-8, -4.5), cPoint2D(-1, -4.5));
  EXPECT_EQ(corta.ContainsAscissa(0.0), 0) << "x 0 is judged on the downhill segment";
}

TEST_F(SuperficieTest, EndPointsBySide) {
  cSUPERFICIE s = Superficie();
  // The explicit sides are paired with a SoloMonte that would send an automatic side the other
  // way, showing that they ignore it. For LATO_AUTOMATICO, 0 gives downhill and both 1 and -1 give
  // uphill.
  const struct {
    const char* nome;
    std::int32_t soloMonte;
    int lato;
    bool monte;
  } casi[] = {
      {"uphill", 0, LATO_MONTE, true},
      {"downhill", 1, LATO_VALLE, false},
      {"anyOtherSideIsDownhill", 1, 7, false},
      {"automaticWithBothSegments", 0, LATO_AUTOMATICO, false},
      {"automaticUphillOnly", 1, LATO_AUTOMATICO, true},
      {"automaticNotRebuiltYet", -1, LATO_AUTOMATICO, true},
  };
  for (const auto& c : casi) {
    s.SoloMonte = c.soloMonte;
    const cSegmento& atteso = c.monte ? s.SegmentoMonte : s.SegmentoValle;
    EXPECT_EQ(s.GetPuntoIniziale(c.lato), atteso.start) << c.nome;
    EXPECT_EQ(s.GetPuntoFinale(c.lato), atteso.end) << c.nome;
  }
}

TEST_F(SuperficieTest, QuotaAlongBothSegments) {
  const cSUPERFICIE s = Superficie();
  EXPECT_NEAR(s.GetQuota(-4.0), -4.5, 1e-12);
  // Halfway along the uphill segment, which rises 1 m over 10 m: -4.5 + 0.5 = -4.0.
  EXPECT_NEAR(s.GetQuota(5.0), -4.0, 1e-12);
  EXPECT_NEAR(s.GetQuota(0.0), -4.5, 1e-12);
}

// The argument is an abscissa. At x -2 the first surface is measured from level 0, giving 4.5, and
// the second from the one above it: -4.5 - (-7.0) = 2.5.
TEST_F(SuperficieTest, ThicknessFromTheSurfaceAbove) {
  Superfici.Add(Superficie(-4.5));
  Superfici.Add(Superficie(-7.0));
  Superfici[0].CalcolaSpessore(-2.0);
  Superfici[1].CalcolaSpessore(-2.0);
  EXPECT_NEAR(Superfici[0].Spessore, 4.5, 1e-12);
  EXPECT_NEAR(Superfici[1].Spessore, 2.5, 1e-12);

  // At -9 m a measured thickness would be 2 from the surface above or 9 from level 0, so 3.0 can
  // only be the constructor's value left in place.
  cSUPERFICIE fuori = Superficie(-9.0);
  fuori.CalcolaSpessore(-2.0);
  EXPECT_EQ(fuori.Spessore, 3.0) << "a surface outside the list keeps its thickness";
}

// A surface may hold any index; Terreno checks it on use. With two soils, 1 gives the list's own
// element rather than a copy, while 2, one past the end, and -1 give null, so callers must test
// the result.
TEST_F(SuperficieTest, SoilIndexesAreCheckedWhereUsed) {
  Terreni.SetCount(2);
  cSUPERFICIE s = Superficie();
  s.TerrenoMonte = 1;
  s.TerrenoValle = 2;
  EXPECT_EQ(s.Terreno(LATO_MONTE), &Terreni[1]);
  EXPECT_EQ(s.Terreno(LATO_VALLE), nullptr);
  s.TerrenoValle = -1;
  EXPECT_EQ(s.Terreno(LATO_VALLE), nullptr);
}

}  // namespace test_Superficie
