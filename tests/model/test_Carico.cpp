#include "model/Carico.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"

namespace {

// Keeps the globals a load reads and gives them back after each test.
class Carico : public ::testing::Test {
 protected:
  void SetUp() override {
    Dimensioni = DIMENSIONI_PARATIA();  // 3 above ground, 7 in all
    Lavoro = REC_LAVORO();
    ProfiloMonte.Clear();
    ProfiloMonte.Append(cPoint2D(0.0, 0.0));
    ProfiloMonte.Append(cPoint2D(2.3, 0.5));
  }
  void TearDown() override {
    Dimensioni = dimensioni_;
    Lavoro = lavoro_;
    ProfiloMonte = profilo_;
    Lingua = lingua_;
  }

 private:
  DIMENSIONI_PARATIA dimensioni_ = Dimensioni;
  REC_LAVORO lavoro_ = Lavoro;
  cPolilinea profilo_ = ProfiloMonte;
  std::int32_t lingua_ = Lingua;
};

CARICO Distribuito(double y1, double y2, double q1, double q2) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.p1 = {0.0, y1};
  c.p2 = {0.0, y2};
  c.q1 = q1;
  c.q2 = q2;
  return c;
}

TEST_F(Carico, StoredFormAndRoundTrip) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.suProfilo = 1;
  c.condizione = 2;
  c.p1 = {1, 2};
  c.p2 = {3, 4};
  c.q1 = 5;
  c.q2 = 6;
  c.punto = {7, 8};
  c.momento = 9;
  c.fx = 10;
  c.fy = 11;
  const Bytes b = Scrivi(c);
  ASSERT_EQ(b.size(), CARICO::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 1);
  EXPECT_EQ(Int32A(b, 4), 1);
  EXPECT_EQ(Int32A(b, 8), 2);
  EXPECT_TRUE(ZeriA(b, 12, 4));
  for (int k = 0; k < 11; ++k) EXPECT_EQ(DoubleA(b, 16 + 8 * std::size_t(k)), k + 1.0) << k;
  ZuReader r(b.data(), b.size());
  CARICO letto;
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(Scrivi(letto), b);
}

TEST_F(Carico, ShortRecordLeavesTheLoadUnchanged) {
  const Bytes b = Scrivi(Distribuito(-1, -2, 3, 4));
  ZuReader r(b.data(), b.size() - 1);
  CARICO c;
  EXPECT_FALSE(c.Read(r));
  EXPECT_EQ(c.tipo, CARICO_CONCENTRATO);
  EXPECT_EQ(c.suProfilo, -1);
  EXPECT_EQ(c.condizione, -1);
}

TEST_F(Carico, NewLoadsOfEachKind) {
  struct Caso {
    const char* nome;
    int nuovo;
    double x;
    double y;
    CARICO atteso;
  };
  CARICO muroConc;
  muroConc.condizione = 4;
  muroConc.suProfilo = 0;
  muroConc.punto.y = -1.2;
  muroConc.fx = 1000;
  CARICO muroDistr = Distribuito(-1.2, -3.0, 1000, 1000);
  muroDistr.condizione = 4;
  muroDistr.suProfilo = 0;
  auto profilo = [](double x, double x2) {
    CARICO c;
    c.condizione = 4;
    c.suProfilo = 1;
    c.punto.x = x;
    c.fy = 1000;
    c.p1.x = x;
    c.p2.x = x2;
    c.q1 = c.q2 = 1000;
    return c;
  };
  const Caso casi[] = {
      {"concentrated on the wall", NUOVO_CONCENTRATO_PARATIA, 9, -1.2, muroConc},
      {"distributed down to the excavation", NUOVO_DISTRIBUITO_PARATIA, 9, -1.2, muroDistr},
      {"uphill, reaching half a metre", NUOVO_CARICO_PROFILO, 1.0, 0, profilo(1.0, 1.5)},
      {"uphill, stopped at the profile's end", NUOVO_CARICO_PROFILO, 2.0, 0, profilo(2.0, 2.3)},
      {"downhill, stopped short of the wall", NUOVO_CARICO_PROFILO, -0.3, 0,
       profilo(-0.3, -0.01)},
      {"downhill, reaching half a metre", NUOVO_CARICO_PROFILO, -1.0, 0, profilo(-1.0, -0.5)},
      {"unknown kind", 3, 1.0, 1.0, CARICO()},
  };
  for (const Caso& c : casi) {
    CARICO nuovo;
    nuovo.InitDefault(c.nuovo, c.x, c.y, 4);
    EXPECT_EQ(Scrivi(nuovo), Scrivi(c.atteso)) << c.nome;
  }
}

TEST_F(Carico, IntensityAlongADistributedLoad) {
  const CARICO c = Distribuito(-1.0, -3.0, 1000, 0);
  const struct {
    const char* nome;
    double y;
    double atteso;
  } casi[] = {
      {"upper end", -1.0, 1000},
      {"lower end", -3.0, 0},
      {"midway", -2.0, 500},
      {"a tenth of a millimetre above", -0.9999, 0},
      {"a tenth of a millimetre below", -3.0001, 0},
      {"within rounding of the upper end", -0.99996, 1000.02},
  };
  for (const auto& k : casi) EXPECT_NEAR(c.GetValore(k.y), k.atteso, 1e-9) << k.nome;
}

TEST_F(Carico, LoadOfNoHeightDoesNotDivideByZero) {
  const CARICO c = Distribuito(-1.0, -1.0, 700, 300);
  EXPECT_EQ(c.GetValore(-1.0), 700.0);
  EXPECT_EQ(c.GetValore(-1.1), 0.0);
}

TEST_F(Carico, ScalingTouchesOnlyTheIntensities) {
  CARICO conc;
  conc.punto = {1, -2};
  conc.fx = 100;
  conc.fy = -50;
  conc.momento = 20;
  EXPECT_EQ(conc.ScaleValori(0), 1);
  EXPECT_EQ(conc.fx, 0.0);
  EXPECT_EQ(conc.fy, 0.0);
  EXPECT_EQ(conc.momento, 0.0);
  EXPECT_EQ(conc.punto, cPoint2D(1, -2));

  CARICO d = Distribuito(-1, -2, 10, 20);
  d.fx = 5;
  EXPECT_EQ(d.ScaleValori(1.5), 0);
  EXPECT_EQ(d.q1, 15.0);
  EXPECT_EQ(d.q2, 30.0);
  EXPECT_EQ(d.fx, 5.0);
  EXPECT_EQ(d.p2, cPoint2D(0, -2));
}

TEST_F(Carico, OnTheWallDependsOnTheProblem) {
  const struct {
    const char* nome;
    std::int32_t problema;
    CARICO carico;
    int atteso;
  } casi[] = {
      {"design, distributed within", PROBLEMA_PROGETTO, Distribuito(0, -3, 1, 1), 1},
      {"design, distributed below ground", PROBLEMA_PROGETTO, Distribuito(-1, -3.5, 1, 1), 0},
      {"check, distributed along the embedment", PROBLEMA_VERIFICA, Distribuito(-1, -7, 1, 1), 1},
      {"check, distributed past the toe", PROBLEMA_VERIFICA, Distribuito(-1, -7.01, 1, 1), 0},
      {"distributed above the head", PROBLEMA_PROGETTO, Distribuito(0.1, -1, 1, 1), 0},
  };
  for (const auto& c : casi) {
    Lavoro.tipoProblema = c.problema;
    EXPECT_EQ(c.carico.IsSullaParatia(), c.atteso) << c.nome;
  }
  CARICO conc;
  for (const auto& [problema, y, atteso] :
       {std::tuple{PROBLEMA_PROGETTO, -3.0, 1}, std::tuple{PROBLEMA_PROGETTO, -4.0, 0},
        std::tuple{PROBLEMA_VERIFICA, -4.0, 1}}) {
    Lavoro.tipoProblema = problema;
    conc.punto.y = y;
    EXPECT_EQ(conc.IsSullaParatia(), atteso) << y;
  }
}

TEST_F(Carico, SideOfTheWall) {
  auto distr = [](double x1, double x2) {
    CARICO c = Distribuito(0, 0, 1, 1);
    c.p1.x = x1;
    c.p2.x = x2;
    return c;
  };
  auto conc = [](double x) {
    CARICO c;
    c.punto.x = x;
    return c;
  };
  const struct {
    const char* nome;
    CARICO carico;
    int atteso;
  } casi[] = {
      {"distributed from the face uphill", distr(0, 2), LATO_MONTE},
      {"distributed downhill up to the face", distr(-2, 0), LATO_VALLE},
      {"distributed across the wall", distr(-1, 1), LATO_ENTRAMBI},
      {"concentrated at the face", conc(0), LATO_MONTE},
      {"concentrated downhill", conc(-0.5), LATO_VALLE},
  };
  for (const auto& c : casi) EXPECT_EQ(c.carico.GetLato(), c.atteso) << c.nome;
}

TEST_F(Carico, KindLabelInBothLanguages) {
  CARICO conc;
  const CARICO distr = Distribuito(0, -1, 1, 1);
  Lingua = 0;
  EXPECT_EQ(conc.GetTipoLabel(0), "Concentrato");
  EXPECT_EQ(distr.GetTipoLabel(1), "DISTRIBUITO");
  Lingua = 1;
  EXPECT_EQ(conc.GetTipoLabel(1), "CONCENTRATED");
  EXPECT_EQ(distr.GetTipoLabel(0), "Distributed");
}

}  // namespace
