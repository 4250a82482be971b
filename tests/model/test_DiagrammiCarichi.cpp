/*
 * Checks the stored diagram scales, the pressure lookup at a level, the load diagram built from
 * it, and the removal of result captions. The fixture fills the global results of one step and the
 * functions find them by step index. Levels are asked in centimetres while the stored points are
 * in metres. Counts coming from the data may exceed what is stored, so they must be limited before
 * use.
 */
#include "model/DiagrammiCarichi.h"

#include <gtest/gtest.h>

#include "foundation/Zu_stream.h"
#include "model/Dati2.h"
#include "ModelTestUtil.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_DiagrammiCarichi {

TEST(ScaleDiagrammi, StoredImageOf56Bytes) {
  SCALE_DIAGRAMMI s;
  s.ScalaAutomaticaPressioni = 0;
  s.ScalaTaglio = 250;
  const Bytes b = Scrivi(s);
  ASSERT_EQ(b.size(), SCALE_DIAGRAMMI::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 1);
  EXPECT_EQ(Int32A(b, 4), 0);
  EXPECT_EQ(Int32A(b, 8), 1);
  // Three flags take 12 bytes and four zero bytes follow, so that the five doubles start at 16 and
  // end at 56.
  EXPECT_TRUE(ZeriA(b, 12, 4));
  EXPECT_EQ(DoubleA(b, 16), 1000);
  EXPECT_EQ(DoubleA(b, 32), 250);
  EXPECT_EQ(DoubleA(b, 48), 0.1);

  SCALE_DIAGRAMMI letta;
  letta.ScalaMomento = 1;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(Scrivi(letta), b);
  ZuReader corto(b.data(), 40);
  SCALE_DIAGRAMMI intatta;
  intatta.ScalaSpostamenti = 5;
  EXPECT_FALSE(intatta.Read(corto));
  EXPECT_EQ(intatta.ScalaSpostamenti, 5);
}

// A pressure diagram whose counted points are at 0, 1, 2, 2 (a jump) and 3 m.
class Diagramma : public ::testing::Test {
 protected:
  // Eight points are stored but only five are counted. The reference level of 5 m is 500 in the
  // centimetres used by the queries.
  Diagramma() {
    k_ = r_.AggiungiPasso();
    r_.Passo(k_).QuotaRiferimento = 5;
    r_.DiagrammaPressioni(
        k_, {{0, 0}, {10, 1}, {20, 2}, {50, 2}, {60, 3}, {70, 4}, {0, 0}, {0, 0}}, 5);
  }
  RisultatiDiProva r_;
  std::int32_t k_ = 0;
};

TEST_F(Diagramma, ValueAtALevel) {
  // The result is the number of values found, or -1 above the reference level. At 150, halfway
  // between 10 and 20, the value is 15; at the jump both 20 and 50 are returned. At 350 the search
  // uses the sixth point, giving 65.
  const struct {
    const char* nome;
    double quota;
    int esito;
    double v1, v2;
  } casi[] = {
      {"between", 150, 1, 15, 0},
      {"onAPoint", 100, 1, 10, 0},
      {"jump", 200, 2, 20, 50},
      {"afterTheJump", 250, 1, 55, 0},
      // The last counted point still reaches the stored point after it.
      {"pastTheLastCounted", 350, 1, 65, 0},
      {"belowEveryPoint", 450, 0, 0, 0},
      {"aboveTheFirstCounted", 50, 0, 0, 0},
      {"aboveTheReference", 600, -1, 0, 0},
  };
  for (const auto& c : casi) {
    // Starting from -1 shows that both outputs are written, as 0 when there is no value to give.
    double v1 = -1;
    double v2 = -1;
    EXPECT_EQ(GetValoreQuota(k_, c.quota, v1, v2), c.esito) << c.nome;
    EXPECT_NEAR(v1, c.v1, 1e-9) << c.nome;
    EXPECT_NEAR(v2, c.v2, 1e-9) << c.nome;
  }
}

TEST_F(Diagramma, ACountPastTheStoredPointsIsNotFollowed) {
  r_.Passo(k_).NumeroPuntiDiagramma = 1000;
  double v1 = 0;
  double v2 = 0;
  EXPECT_EQ(GetValoreQuota(k_, 450, v1, v2), 0);
  EXPECT_EQ(GetValoreQuota(9, 100, v1, v2), 0) << "no such step";
}

TEST_F(Diagramma, LoadDiagramAddsTheLoadsToThePressures) {
  // Loads in kg/cm2 at 150 cm (twice: a duplicate), at the jump and above
  // the reference level.
  r_.Carichi(k_, {{150, 0.001}, {150, 0.001}, {200, 0.002}, {900, 1}}, 4);
  ASSERT_EQ(CalcolaDiagrammaCarichi(k_), 4);
  const LPointR& d = DiagrammiCarichi[std::size_t(k_)];
  // A load of 0.001 kg/cm2 is 10 kg/m2, so 150 gives 15 + 10 = 25, and the duplicate is not added
  // again. At the jump the load of 20 is added to both values, giving 40 and 70. The load at 900
  // is dropped.
  const cPoint2D attesi[] = {{0, 0}, {25, 150}, {40, 200}, {70, 200}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(d[i].x, attesi[i].x, 1e-9) << i;
    EXPECT_NEAR(d[i].y, attesi[i].y, 1e-9) << i;
  }
}

TEST_F(Diagramma, LoadDiagramNeverReadsPastTheRecords) {
  r_.Carichi(k_, {{150, 0.001}}, 50);  // the file promised fifty
  // One stored load gives two points, the starting one and its own. Without loads there is no
  // diagram at all, not even the starting point.
  EXPECT_EQ(CalcolaDiagrammaCarichi(k_), 2);
  r_.Passo(k_).NumeroCarichi = 3;  // and the step three, with one stored
  EXPECT_EQ(CalcolaDiagrammaCarichi(k_), 2);
  r_.Carichi(k_, {{150, 0.001}}, 0);
  EXPECT_EQ(CalcolaDiagrammaCarichi(k_), 0);
  EXPECT_EQ(CalcolaDiagrammaCarichi(-1), 0);
}

TEST(DeleteDidascalieRisultati, RemovesOnlyTheResultCaptions) {
  DidascalieGrafica.Clear();
  for (std::int32_t marca : {MARCA_TITOLO_RISULTATI, MARCA_UTENTE, MARCA_TITOLO_RISULTATI, 3}) {
    DIDASCALIA d;
    d.marca = marca;
    d.testo = std::to_string(marca);
    DidascalieGrafica.Add(d);
  }
  // The flags must be cleared together with the captions, and the remaining captions keep their
  // order.
  FlagDidascalieRisultati.fill(1);
  DeleteDidascalieRisultati();
  ASSERT_EQ(DidascalieGrafica.Count(), 2);
  EXPECT_EQ(DidascalieGrafica[0].marca, MARCA_UTENTE);
  EXPECT_EQ(DidascalieGrafica[1].marca, 3);
  for (std::int32_t f : FlagDidascalieRisultati) EXPECT_EQ(f, 0);
}

}  // namespace test_DiagrammiCarichi
