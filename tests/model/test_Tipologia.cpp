/*
 * Covers the retaining wall type: its defaults, its stored form in two lengths, the questions it
 * answers about itself, its faces, pile count, spacing, tube resistance and section outline.
 * Several methods combine the record with global data such as the wall length, the stem, the steel
 * table and the reinforcement options, which the tests set before calling. Order matters between
 * them: CalcolaNumeroPali fills nPali, GetInterasseEffettivo divides the wall length by it, and
 * CalcolaResistenzaTubolare refreshes the count before working out the moment. Damaged input gets
 * as much attention as ordinary walls.
 */
#include "model/Tipologia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ModelTestUtil.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"

namespace test_Tipologia {

TEST(Tipologia, Defaults) {
  const TIPOLOGIA_PARATIA t;
  EXPECT_EQ(t.tipo, PARATIA_PALI);
  EXPECT_EQ(t.diametro, 40);
  // Units are mixed in this record: the spacing is in metres, the diameter just above in
  // centimetres.
  EXPECT_EQ(t.interasse, 0.6);
  EXPECT_EQ(t.nFile, 1);
  EXPECT_EQ(t.area, 265);
  EXPECT_EQ(t.inerzia, 24790);
  EXPECT_EQ(t.moduloResistenza, 3780);
  EXPECT_EQ(t.fattoreTaglio, 1.2);
  EXPECT_EQ(t.momentoUltimo, 10000);
  EXPECT_EQ(t.cordolo, 1);
  EXPECT_EQ(t.baseCordolo, 50);
  EXPECT_EQ(t.altezzaCordolo, 50);
  EXPECT_EQ(t.larghezzaAla, 0);
  EXPECT_EQ(t.altezzaElemento, 40);
  EXPECT_EQ(t.indiceProfilato, -1);
}

TEST(Tipologia, StoredFormAndRoundTrip) {
  TIPOLOGIA_PARATIA t;
  t.tipo = PARATIA_SETTO;
  t.interasseFile = 1.5;
  t.nFile = 3;
  t.fattoreTaglio = 1.4;
  t.settoContinuo = 0;
  t.altezzaCordolo = 80;
  t.nPali = 17;
  t.riservatoT3 = {1, 2, 3, 4};
  t.larghezzaAla = 100;
  t.muro = 1;
  t.indiceProfilato = 12;
  t.inerziaMicropalo = MICROPALO_SOLO_TUBO;
  t.riservatoT4 = {5, 6};
  const Bytes b = Scrivi(t);
  ASSERT_EQ(b.size(), TIPOLOGIA_PARATIA::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), PARATIA_SETTO);
  // Padding after the leading integer, so that the first double starts at byte 8. The same happens
  // after nPali at 128.
  EXPECT_TRUE(ZeriA(b, 4, 4));
  EXPECT_EQ(DoubleA(b, 16), 1.5);
  EXPECT_EQ(Int32A(b, 44), 3);
  EXPECT_EQ(DoubleA(b, 88), 1.4);
  EXPECT_EQ(Int32A(b, 108), 0);
  EXPECT_EQ(DoubleA(b, 120), 80.0);
  EXPECT_EQ(Int32A(b, 128), 17);
  EXPECT_TRUE(ZeriA(b, 132, 4));
  EXPECT_EQ(DoubleA(b, 176), 4.0);
  EXPECT_EQ(DoubleA(b, 184), 100.0);
  EXPECT_EQ(Int32A(b, 220), 1);
  EXPECT_EQ(Int32A(b, 232), 12);
  EXPECT_EQ(Int32A(b, 236), MICROPALO_SOLO_TUBO);
  // The second riservatoT4 integer ends at byte 248, the full length of the current form.
  EXPECT_EQ(Int32A(b, 244), 6);

  ZuReader r(b.data(), b.size());
  TIPOLOGIA_PARATIA letta;
  // The version is passed in because the record's length depends on it and the bytes themselves do
  // not tell.
  ASSERT_TRUE(letta.Read(r, kVersioneCorrente));
  EXPECT_EQ(r.Pos(), b.size());
  EXPECT_EQ(Scrivi(letta), b);
}

TEST(Tipologia, OlderFilesHoldTwoHundredFortyBytes) {
  TIPOLOGIA_PARATIA scritta;
  scritta.inerziaMicropalo = 1;
  scritta.riservatoT4 = {5, 6};
  const Bytes b = Scrivi(scritta);
  const struct {
    const char* nome;
    std::int32_t versione;
    std::size_t letti;
    std::int32_t riservatoT4;
  } casi[] = {{"before20190307", 20190306, 240, 9}, {"from20190307", 20190307, 248, 5}};
  for (const auto& c : casi) {
    ZuReader r(b.data(), b.size());
    TIPOLOGIA_PARATIA t;
    // Sentinels: the older form stops before riservatoT4, so the 9 must survive there, while the
    // newer form replaces it with 5.
    t.riservatoT4 = {9, 9};
    ASSERT_TRUE(t.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(r.Pos(), c.letti) << c.nome;
    EXPECT_EQ(t.inerziaMicropalo, 1) << c.nome;
    EXPECT_EQ(t.riservatoT4[0], c.riservatoT4) << c.nome;
  }
  // One byte short even of the older form. The read fails and inerziaMicropalo keeps its default
  // 0, although the bytes of that field were available.
  ZuReader corto(b.data(), 239);
  TIPOLOGIA_PARATIA t;
  EXPECT_FALSE(t.Read(corto, 20190306));
  EXPECT_EQ(t.inerziaMicropalo, 0);
}

TEST(Tipologia, TypePredicates) {
  const struct {
    const char* nome;
    std::int32_t tipo, cordolo, muro;
    // haCordolo depends on three things: the beam must be switched on, there must be no stem on
    // top, and the wall must not be a T section. Reinforced concrete covers piles, diaphragm and T
    // section, but not micropiles.
    int cementoArmato, micropali, haCordolo;
  } casi[] = {
      {"piles", PARATIA_PALI, 1, 0, 1, 0, 1},
      {"pilesWithoutBeam", PARATIA_PALI, 0, 0, 1, 0, 0},
      {"pilesUnderAStem", PARATIA_PALI, 1, 1, 1, 0, 0},
      {"micropiles", PARATIA_MICROPALI, 1, 0, 0, 1, 1},
      {"diaphragm", PARATIA_SETTO, 1, 0, 1, 0, 1},
      {"steel", PARATIA_ACCIAIO, 1, 0, 0, 0, 1},
      {"tSectionNeverHasABeam", PARATIA_T, 1, 0, 1, 0, 0},
      {"generic", PARATIA_GENERICA, 1, 0, 0, 0, 1},
  };
  for (const auto& c : casi) {
    TIPOLOGIA_PARATIA t;
    t.tipo = c.tipo;
    t.cordolo = c.cordolo;
    t.muro = c.muro;
    EXPECT_EQ(t.IsCementoArmato(), c.cementoArmato) << c.nome;
    EXPECT_EQ(t.IsMicropali(), c.micropali) << c.nome;
    EXPECT_EQ(t.HasCordolo(), c.haCordolo) << c.nome;
  }
}

using TipologiaGlobali = ::testing::Test;

// The fixture name is only an alias of the plain gtest class, so nothing restores the globals
// between these tests.
TEST_F(TipologiaGlobali, FacesOfEveryType) {
  ScalaDisegno = 100;
  Muro = MURO();
  Muro.inclinazioneInterna = 10;
  // Levels in metres, negative going down from the top of the stem. The five values fall within
  // the stem, in its plinth, below it, above the top, and at the foot of the stem.
  const double y1 = -1.0, yPlinto = -2.7, ySotto = -3.5, ySopra = 0.5, yBase = -2.5;
  const struct {
    const char* nome;
    std::int32_t tipo, nFile, muro;
    // Null means that no level is given; the stem is then ignored and the face is that of the wall
    // itself.
    const double* y;
    // Distances from the axis in centimetres, positive uphill. Two rows 100 cm apart with 40 cm
    // piles reach (100 + 40) / 2 = 70. On the stem the 10 degree batter adds depth times tan 10:
    // at 1 m 20 + 17.63 = 37.63, at 2.5 m 20 + 44.08 = 64.08.
    double monte, valle;
  } casi[] = {
      {"twoPileRows", PARATIA_PALI, 2, 0, nullptr, 70, -70},
      {"micropiles", PARATIA_MICROPALI, 1, 0, nullptr, 20, -20},
      {"diaphragm", PARATIA_SETTO, 1, 0, nullptr, 20, -20},
      {"steel", PARATIA_ACCIAIO, 1, 0, nullptr, 5, -5},
      {"generic", PARATIA_GENERICA, 1, 0, nullptr, 5, -5},
      {"tSection", PARATIA_T, 1, 0, nullptr, 50, -50},
      {"unknownType", 9, 1, 0, nullptr, 0, 0},
      {"stemWithoutLevel", PARATIA_PALI, 1, 1, nullptr, 20, -20},
      {"insideTheStemBatteredUphill", PARATIA_PALI, 1, 1, &y1, 37.6327, -20},
      {"stemBase", PARATIA_MICROPALI, 1, 1, &yBase, 64.0817, -20},
      {"insideThePlinth", PARATIA_PALI, 1, 1, &yPlinto, 50, -50},
      {"belowThePlinth", PARATIA_PALI, 1, 1, &ySotto, 20, -20},
      {"aboveTheStem", PARATIA_PALI, 1, 1, &ySopra, 20, -20},
      {"diaphragmIgnoresTheStem", PARATIA_SETTO, 1, 1, &y1, 20, -20},
  };
  for (const auto& c : casi) {
    TIPOLOGIA_PARATIA t;
    t.tipo = c.tipo;
    t.nFile = c.nFile;
    t.interasseFile = 1.0;
    t.diametro = 40;
    t.spessore = 0.4;
    t.altezzaT = 100;
    t.muro = c.muro;
    EXPECT_NEAR(t.GetFacciaMonte(c.y), c.monte, 1e-4) << c.nome;
    EXPECT_NEAR(t.GetFacciaValle(c.y), c.valle, 1e-4) << c.nome;
  }
}

TEST_F(TipologiaGlobali, PileCountByRowsAndAlignment) {
  // Along 10 m at 0.7 m with 40 cm piles a centred row holds 13 piles, a
  // staggered one 14.
  Dimensioni.lunghezza = 10;
  // The numbers follow from the room on the wall. Centred, six spacings of 70 cm each side reach
  // 420 + 20 = 440 of the 500 cm available, and a seventh would need 510: 2 * 6 + 1 = 13.
  // Staggered, the piles start 35 cm off centre and seven fit each side, the last reaching 475.
  // With several staggered rows only one has 14; the others have 13.
  const struct {
    const char* nome;
    std::int32_t nFile, allineamento, nPali;
  } casi[] = {
      {"oneCentredRow", 1, FILE_CENTRATE, 13},
      {"oneStaggeredRow", 1, FILE_SFALSATE, 14},
      {"twoStaggeredRows", 2, FILE_SFALSATE, 14 + 13},
      {"threeStaggeredRows", 3, FILE_SFALSATE, 14 + 2 * 13},
      {"threeCentredRows", 3, FILE_CENTRATE, 3 * 13},
  };
  for (const auto& c : casi) {
    TIPOLOGIA_PARATIA t;
    t.interasse = 0.7;
    t.diametro = 40.9;  // whole centimetres count
    t.nFile = c.nFile;
    t.allineamento = c.allineamento;
    t.CalcolaNumeroPali();
    EXPECT_EQ(t.nPali, c.nPali) << c.nome;
  }
}

// A damaged file may hold any row count and any diameter: the count
// saturates at the int32 edge instead of overflowing.
TEST_F(TipologiaGlobali, PileCountOfAnyStoredRowsOrDiameterStaysDefined) {
  Dimensioni.lunghezza = 10;
  // This many rows of 13 piles come to about 28 thousand million, far beyond 32 bits, so the
  // product has to be limited before it is stored.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    const char* nome;
    std::int32_t nFile, allineamento;
    // Converting a double such as 1e300 to an integer type is undefined in C++, so it must be
    // caught before the cut to whole centimetres. The expected count is then 0.
    double diametro;
    std::int32_t nPali;
  } casi[] = {
      {"mostCentredRows", kMax, FILE_CENTRATE, 40.9, kMax},
      {"mostStaggeredRows", kMax, FILE_SFALSATE, 40.9, kMax},
      {"fewestStaggeredRows", kMin, FILE_SFALSATE, 40.9, kMin},
      {"fewestCentredRows", kMin, FILE_CENTRATE, 40.9, kMin},
      {"diameterPastEveryRange", 2, FILE_SFALSATE, 1e300, 0},
  };
  for (const auto& c : casi) {
    TIPOLOGIA_PARATIA t;
    t.interasse = 0.7;
    t.diametro = c.diametro;
    t.nFile = c.nFile;
    t.allineamento = c.allineamento;
    t.CalcolaNumeroPali();
    EXPECT_EQ(t.nPali, c.nPali) << c.nome;
  }
}

TEST_F(TipologiaGlobali, EffectiveSpacing) {
  Dimensioni.lunghezza = 10;
  const struct {
    const char* nome;
    std::int32_t tipo, parametri, nPali;
    // In metres. Counted elements share the wall length, 10 / 16 = 0.625, which differs on purpose
    // from the nominal 0.6. A count of 0 gives 0 instead of a division by zero. Diaphragm, generic
    // wall and steel rated per metre use 1, and a T section its flange, 120 cm = 1.2.
    double atteso;
  } casi[] = {
      {"pilesNotCountedYet", PARATIA_PALI, 0, 0, 0.0},
      {"piles", PARATIA_PALI, 0, 16, 0.625},
      {"micropiles", PARATIA_MICROPALI, 0, 20, 0.5},
      {"diaphragm", PARATIA_SETTO, 0, 16, 1.0},
      {"steelPerMetre", PARATIA_ACCIAIO, RESISTENZA_A_METRO, 16, 1.0},
      {"steelElement", PARATIA_ACCIAIO, RESISTENZA_SAGOMARIO, 16, 0.625},
      {"steelElementNotCounted", PARATIA_ACCIAIO, RESISTENZA_UTENTE, 0, 0.0},
      {"generic", PARATIA_GENERICA, 0, 16, 1.0},
      {"tSectionFlange", PARATIA_T, 0, 16, 1.2},
  };
  for (const auto& c : casi) {
    TIPOLOGIA_PARATIA t;
    t.tipo = c.tipo;
    t.parametriResistenza = c.parametri;
    t.nPali = c.nPali;
    t.interasse = 0.6;
    t.diametro = 50;
    t.larghezzaAla = 120;
    EXPECT_DOUBLE_EQ(t.GetInterasseEffettivo(), c.atteso) << c.nome;
  }
}

// A count only a file held (its length or spacing no window gives, so no
// recount vouches for it) gives no width per element; the walls that are
// not counted keep theirs.
TEST_F(TipologiaGlobali, EffectiveSpacingOfACountNoRecountVouchesFor) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* nome;
    double lunghezza, interasse, diametro;
  } guasti[] = {
      {"lengthPastItsWindow", 1e9, 0.6, 50},  {"negativeLength", -10, 0.6, 50}, {"nanLength", nan, 0.6, 50},
      {"zeroSpacing", 10, 0, 50},             {"nanSpacing", 10, nan, 50},      {"negativeWidth", 10, 0.6, -80},
  };
  for (const auto& g : guasti) {
    Dimensioni.lunghezza = g.lunghezza;
    for (const std::int32_t tipo : {PARATIA_PALI, PARATIA_MICROPALI, PARATIA_ACCIAIO, PARATIA_SETTO, PARATIA_T}) {
      TIPOLOGIA_PARATIA t;
      t.tipo = tipo;
      t.parametriResistenza = RESISTENZA_SAGOMARIO;
      // A plausible count, as if loaded from a file: only the bad length, spacing or width can
      // give it away.
      t.nPali = 16;
      t.interasse = g.interasse;
      t.diametro = g.diametro;
      t.larghezzaAla = 120;
      // Steel belongs here because RESISTENZA_SAGOMARIO rates it by the element. Diaphragm and T
      // section do not use the count, so the comparison below also demands that their width is
      // still a number.
      const bool perElemento = tipo != PARATIA_SETTO && tipo != PARATIA_T;
      EXPECT_EQ(std::isnan(t.GetInterasseEffettivo()), perElemento) << g.nome << " " << tipo;
    }
  }
}

TEST_F(TipologiaGlobali, TubeClassAndResistance) {
  // Tube 88.9 mm in a steel of fy 4500 kg/cm2: eps = 0.5325, so the class
  // limits of D / t are 26.6, 37.3 and 47.9.
  Dimensioni.lunghezza = 10;
  // Sets the strength of whichever steel is currently selected, so the index must already lie
  // inside the table.
  TabellaAcciai[std::size_t(Materiali.acciaio)].fyk = 4500;
  MetodoVerifica.gammaM0 = 1.05;
  OpzioniArmature.diametroTubolare = 88.9;
  const struct {
    const char* nome;
    double spessore;
    std::int32_t modulo;
    std::int32_t classe;
    // At 8.8 mm, D / t = 10.1 is class 1 and W is plastic: (8.89^3 - 7.13^3) / 6 = 56.69 cm3. The
    // moment is W * 4500 / 1.05 / 100 = 2429.5 kg m. Class 3 and slender tubes (88.9 / 1.5 = 59.3)
    // use the elastic modulus. When that modulus is chosen outright no class is assigned, even to
    // the thick tube.
    double W, momento;
  } casi[] = {
      {"class1Plastic", 8.8, MODULO_AUTOMATICO, 1, 56.688045, 2429.4877},
      {"class2Plastic", 2.5, MODULO_AUTOMATICO, 2, 18.667608, 800.0404},
      {"class3Elastic", 2.0, MODULO_AUTOMATICO, 3, 11.601321, 497.1995},
      {"slenderElastic", 1.5, MODULO_AUTOMATICO, kNessunaClasse, 8.849966, 379.2842},
      {"elasticChosen", 8.8, MODULO_ELASTICO, kNessunaClasse, 40.436989, 1733.0138},
  };
  for (const auto& c : casi) {
    OpzioniArmature.spessoreTubolare = c.spessore;
    OpzioniArmature.moduloResistenza = c.modulo;
    OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
    TIPOLOGIA_PARATIA t;
    t.tipo = PARATIA_MICROPALI;
    // Values no calculation here would return, so an output left unwritten is recognised.
    std::int32_t classe = 99;
    double W = -5;
    t.CalcolaResistenzaTubolare(&classe, &W);
    EXPECT_EQ(classe, c.classe) << c.nome;
    EXPECT_NEAR(W, c.W, 1e-5) << c.nome;
    EXPECT_NEAR(t.momentoUltimo, c.momento, 1e-3) << c.nome;
    // 10 m at 0.6 m with 40 cm piles: 8 each side of the centre one.
    EXPECT_EQ(t.nPali, 17) << c.nome << ": the piles are counted first";
  }
}

TEST_F(TipologiaGlobali, TubeResistanceOnlyForTubeChecks) {
  OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
  OpzioniArmature.spessoreTubolare = 8.8;
  const struct {
    const char* nome;
    std::int32_t tipo, verifica, acciaio;
    double diametroTubolare;
    // Two kinds of refusal. Where the tube check does not apply, the outputs keep their 99 and -5.
    // Where it applies but the steel or the tube cannot be used, they are set to no class and a
    // modulus of 0. Either way the ultimate moment stays at its default 10000.
    std::int32_t classe;
    double W;
  } casi[] = {
      {"piles", PARATIA_PALI, MICROPALI_SOLO_TUBOLARE, 11, 88.9, 99, -5},
      {"equivalentSection", PARATIA_MICROPALI, MICROPALI_SEZIONE_EQUIVALENTE, 11, 88.9, 99, -5},
      {"steelIndexOutsideTheTable", PARATIA_MICROPALI, MICROPALI_SOLO_TUBOLARE, 17, 88.9,
       kNessunaClasse, 0},
      {"negativeSteelIndex", PARATIA_MICROPALI, MICROPALI_SOLO_TUBOLARE, -1, 88.9, kNessunaClasse,
       0},
      {"noTube", PARATIA_MICROPALI, MICROPALI_SOLO_TUBOLARE, 11, 0.0, kNessunaClasse, 0},
      // 8.8 mm thick: half the diameter leaves no bore.
      {"tubeWithoutBore", PARATIA_MICROPALI, MICROPALI_SOLO_TUBOLARE, 11, 17.6, kNessunaClasse, 0},
  };
  for (const auto& c : casi) {
    OpzioniArmature.verificaMicropali = c.verifica;
    OpzioniArmature.diametroTubolare = c.diametroTubolare;
    Materiali.acciaio = c.acciaio;
    TIPOLOGIA_PARATIA t;
    t.tipo = c.tipo;
    std::int32_t classe = 99;
    double W = -5;
    t.CalcolaResistenzaTubolare(&classe, &W);
    EXPECT_EQ(t.momentoUltimo, 10000) << c.nome;
    EXPECT_EQ(classe, c.classe) << c.nome;
    EXPECT_EQ(W, c.W) << c.nome;
  }
  TIPOLOGIA_PARATIA t;
  t.tipo = PARATIA_MICROPALI;
  Materiali.acciaio = 11;
  OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
  // The loop ended with the 17.6 mm tube still in the global options, so a usable diameter has to
  // be put back before this call.
  OpzioniArmature.diametroTubolare = 88.9;
  t.CalcolaResistenzaTubolare();
  EXPECT_NE(t.momentoUltimo, 10000) << "outputs are optional";
}

TEST(Tipologia, SectionPolygons) {
  const struct {
    const char* nome;
    std::int32_t tipo;
    int vertici;
    double area;
    // Largest x and y in centimetres. The outlines begin at the origin, so the 40 cm pile ends at
    // (40, 40), and the diaphragm is a strip 40 thick and 100 wide. An empty polygon reports
    // -1e20, the starting value of the search for a maximum.
    cPoint2D massimo;
  } casi[] = {
      {"diaphragmStrip", PARATIA_SETTO, 4, 4000, {40, 100}},
      {"tWeb", PARATIA_T, 4, 3000, {30, 100}},
      {"pileCircle", PARATIA_PALI, 64, 1256.6, {40, 40}},
      {"micropilesNone", PARATIA_MICROPALI, 0, 0, {-1e20, -1e20}},
      {"steelNone", PARATIA_ACCIAIO, 0, 0, {-1e20, -1e20}},
      {"genericNone", PARATIA_GENERICA, 0, 0, {-1e20, -1e20}},
  };
  for (const auto& c : casi) {
    TIPOLOGIA_PARATIA t;
    t.tipo = c.tipo;
    t.spessore = 0.4;
    t.spessoreAnima = 30;
    t.altezzaT = 100;
    const cPoligono p = t.GetPoligonoSezione();
    // The area check that follows allows 0.2 %, just enough for the 0.16 % the polygon loses
    // against the circle. For the types without an outline this tolerance is 0, so their area must
    // be exactly 0.
    EXPECT_EQ(p.Count(), c.vertici) << c.nome;
    // A 64-gon inscribed in the 40 cm circle holds 99.84 % of its area.
    EXPECT_NEAR(p.Area(), c.area, c.area * 0.002) << c.nome;
    EXPECT_NEAR(p.MaxCorner().x, c.massimo.x, 1e-9) << c.nome;
    EXPECT_NEAR(p.MaxCorner().y, c.massimo.y, 1e-9) << c.nome;
  }
}

}  // namespace test_Tipologia
