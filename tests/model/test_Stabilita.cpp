/*
 * Checks the binary form of slices and critical circles and the filter that picks trial circles
 * out of the global GrigliaCerchi. Cerchio builds a sample circle, which is written to bytes,
 * compared at fixed offsets and read back with a version number that selects the layout.
 * Hand-written streams stand for the older layouts and for damaged counts, where a refused read
 * must leave the target as it was.
 */
#include "model/Stabilita.h"

#include <gtest/gtest.h>

#include "foundation/Zu_stream.h"
#include "ModelTestUtil.h"

namespace test_Stabilita {

// Later than both layout changes, 20200511 and 20200612, so Read expects the leading double and
// 80-byte slices.
constexpr std::int32_t kVersioneAttuale = 20220623;

// Two points and one slice, so both lists are non-empty; the tests for older and damaged streams
// rely on these contents to notice what a read replaces or leaves.
CERCHIO_CRITICO Cerchio(double fs, double resistenza) {
  CERCHIO_CRITICO c;
  c.SismaVerticale = -1;
  c.Motore8 = 0.5;
  c.ResistenzaParatia = resistenza;
  c.FS = fs;
  c.Raggio = 12;
  c.Centro = cPoint2D(3, 4);
  c.Punti.AddXY(-5, -3);
  c.Punti.AddXY(6, 0);
  STRISCIA s;
  s.Verticale = 100;
  s.Phi = 30;
  s.Carichi = 7;
  s.Motore64 = 8;
  s.Motore72 = 9;
  c.Strisce.Add(s);
  return c;
}

TEST(Striscia, TenDoublesInOrder) {
  STRISCIA s{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ZuWriter w;
  WriteItem(w, s);
  const Bytes b = w.Take();
  ASSERT_EQ(b.size(), 80u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(DoubleA(b, std::size_t(8 * i)), i + 1.0);
}

TEST(CerchioCritico, CurrentFormFieldByField) {
  const Bytes b = Scrivi(Cerchio(1.3, 0));
  // 5 doubles, the centre, 2 points with their count, 1 slice with its count.
  ASSERT_EQ(b.size(), 40u + 16 + 4 + 32 + 4 + 80);
  // Offsets follow from the sizes: five doubles end at 40, the centre at 56, the point count at
  // 60, two 16-byte points at 92, the slice count at 96.
  EXPECT_EQ(DoubleA(b, 0), -1);
  EXPECT_EQ(DoubleA(b, 24), 1.3);
  EXPECT_EQ(DoubleA(b, 32), 12);
  EXPECT_EQ(DoubleA(b, 48), 4);
  EXPECT_EQ(Int32A(b, 56), 2);
  EXPECT_EQ(Int32A(b, 92), 1);
  EXPECT_EQ(DoubleA(b, 96), 100);

  CERCHIO_CRITICO c;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(c.Read(r, kVersioneAttuale));
  // Writing the circle again compares the fields that have no offset check above, such as the
  // slice's Motore64.
  EXPECT_EQ(Scrivi(c), b);
}

// The older forms: no first value before 20200511, 64-byte slices before 20200612.
TEST(CerchioCritico, OlderFormsReadIntoTheCurrentRecord) {
  ZuWriter w;
  for (double v : {0.5, 0.0, 1.7, 9.0}) w.WriteDouble(v);
  w.WriteDouble(1);
  w.WriteDouble(2);
  w.WriteInt32(0);  // no points
  w.WriteInt32(2);  // two old slices
  for (int i = 0; i < 16; ++i) w.WriteDouble(i + 1.0);
  const Bytes b = w.Take();

  // Starts from a filled circle: SismaVerticale is -1 and there are two points, so the zero and
  // the empty list below must come from Read.
  CERCHIO_CRITICO c = Cerchio(5, 5);
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(c.Read(r, 20200101));
  EXPECT_EQ(r.Left(), 0u);
  EXPECT_EQ(c.SismaVerticale, 0);
  EXPECT_EQ(c.FS, 1.7);
  EXPECT_EQ(c.Centro.y, 2);
  EXPECT_TRUE(c.Punti.IsEmpty());
  ASSERT_EQ(c.Strisce.Count(), 2);
  // Old slices hold eight doubles, so the second runs from 9 to 16; the two values they lack are
  // read as 0.
  EXPECT_EQ(c.Strisce[1].Verticale, 9);
  EXPECT_EQ(c.Strisce[1].Carichi, 16);
  EXPECT_EQ(c.Strisce[1].Motore64, 0);
  EXPECT_EQ(c.Strisce[1].Motore72, 0);
}

TEST(CerchioCritico, DamagedCountsAreRefusedWithoutChange) {
  const struct {
    const char* nome;
    std::int32_t punti, strisce;
  } casi[] = {{"hugePointCount", 1 << 30, 0},
              {"negativePointCount", -1, 0},
              {"hugeSliceCount", 0, 1 << 30},
              {"slicesPastTheEnd", 0, 3}};
  for (const auto& c : casi) {
    ZuWriter w;
    // Seven doubles are the five values and the centre, all 1: a partly applied read would turn FS
    // from 2.5 into 1.
    for (int i = 0; i < 7; ++i) w.WriteDouble(1);
    w.WriteInt32(c.punti);
    w.WriteInt32(c.strisce);
    const Bytes b = w.Take();
    CERCHIO_CRITICO cerchio = Cerchio(2.5, 0);
    ZuReader r(b.data(), b.size());
    EXPECT_FALSE(cerchio.Read(r, kVersioneAttuale)) << c.nome;
    EXPECT_EQ(cerchio.FS, 2.5) << c.nome;
    EXPECT_EQ(cerchio.Strisce.Count(), 1) << c.nome;
  }
}

TEST(GetCerchiPasso, FiltersTheTrialCircles) {
  GrigliaCerchi = {{Cerchio(1.1, 0), Cerchio(1.5, 20), Cerchio(2.0, 0)}};
  // Both range ends are inclusive, and the range counts only under FILTRO_FS: filter 7 returns all
  // three circles with 0 to 0, while -1 returns none with 0 to 9.
  const struct {
    const char* nome;
    std::int32_t passo;
    int filtro;
    double fsMin, fsMax;
    std::vector<double> fs;
  } casi[] = {
      {"range", 0, FILTRO_FS, 1.2, 2.0, {1.5, 2.0}},
      {"rangeOnOneCircle", 0, FILTRO_FS, 1.5, 1.5, {1.5}},
      {"crossingTheWall", 0, FILTRO_CON_RESISTENZA, 0, 0, {1.5}},
      {"notCrossing", 0, FILTRO_SENZA_RESISTENZA, 0, 0, {1.1, 2.0}},
      {"all", 0, 7, 0, 0, {1.1, 1.5, 2.0}},
      {"negativeFilter", 0, -1, 0, 9, {}},
      {"noSuchStep", 1, 7, 0, 9, {}},
  };
  for (const auto& c : casi) {
    const Lista<CERCHIO_CRITICO> l = GetCerchiPasso(c.passo, c.filtro, c.fsMin, c.fsMax);
    ASSERT_EQ(std::size_t(l.Count()), c.fs.size()) << c.nome;
    for (std::int32_t i = 0; i < l.Count(); ++i) EXPECT_EQ(l[i].FS, c.fs[std::size_t(i)]) << c.nome;
  }
  // The circles handed out are copies.
  Lista<CERCHIO_CRITICO> l = GetCerchiPasso(0, 7, 0, 0);
  l[0].Punti.Clear();
  EXPECT_EQ(GrigliaCerchi[0][0].Punti.Count(), 2);
}

}  // namespace test_Stabilita
