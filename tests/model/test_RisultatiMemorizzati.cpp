/*
 * Checks the byte layout of three stored result records. Each test gives the fields distinct
 * numbers, passes the record through the shared round-trip helper and looks for every number at
 * its expected offset. A swapped or shifted field fails there, even when writer and reader agree
 * with each other and the round trip succeeds.
 */
#include "model/RisultatiMemorizzati.h"

#include <gtest/gtest.h>

#include "tests/model/ModelTestUtil.h"

namespace test_RisultatiMemorizzati {

// Writes the record, checks its size and reads it back whole.
template <class T>
std::vector<std::uint8_t> Scritto(const T& x) {
  ZuWriter w;
  WriteItem(w, x);
  // EXPECT and not ASSERT: the fatal form returns without a value, which a function that returns
  // the bytes can't do.
  EXPECT_EQ(w.Size(), T::kStoredSize);
  ZuReader r(w.Bytes());
  T letto;
  EXPECT_TRUE(ReadItem(r, letto));
  EXPECT_EQ(letto, x);
  return w.Bytes();
}

TEST(CorpoRigido, NamedFieldsAtTheirOffsets) {
  CORPO_RIGIDO c;
  c.SVecchia = 1;
  c.RVecchia = 2;
  c.YS = 3;
  c.YR = 4;
  c.Mr = 5;
  c.Ms = 6;
  c.FSRibaltamento = 7;
  c.FSScorrimento = 8;
  c.FSRibaltamentoSpinte = 9;
  c.FSScorrimentoSpinte = 10;
  c.S = 11;
  c.riservato19[1] = 12;
  c.R = 13;
  const std::vector<std::uint8_t> b = Scritto(c);
  const struct {
    std::size_t offset;
    double valore;
  } campi[] = {{0, 1},   {48, 2},  {64, 3},  {88, 4},   {96, 5},   {104, 6}, {112, 7},
               {120, 8}, {128, 9}, {136, 10}, {144, 11}, {160, 12}, {168, 13}};
  for (const auto& f : campi) EXPECT_EQ(DoubleA(b, f.offset), f.valore) << f.offset;
  // Memory and file forms have the same size, so a new field must change the stored size too or
  // this stops compiling.
  static_assert(sizeof(CORPO_RIGIDO) == CORPO_RIGIDO::kStoredSize);
}

// The link takes the first 8 bytes, so the fields start at 8. Three int32 values fill 24 to 35,
// and four bytes of gap bring E to 40.
TEST(Elemento, NamedFieldsAtTheirOffsetsAfterTheLink) {
  ELEMENTO e;
  e.A = 1;
  e.In = 2;
  e.nodoI = 3;
  e.nodoJ = -1;
  e.tipo = 4;
  e.E = 5;
  e.kv = 6;
  e.gamma = 7;
  e.riservato[1] = 8;
  const std::vector<std::uint8_t> b = Scritto(e);
  EXPECT_EQ(Int32A(b, 0), 0) << "the link to the points is never stored";
  EXPECT_EQ(DoubleA(b, 8), 1.0);
  EXPECT_EQ(DoubleA(b, 16), 2.0);
  EXPECT_EQ(Int32A(b, 24), 3);
  EXPECT_EQ(Int32A(b, 28), -1);
  EXPECT_EQ(Int32A(b, 32), 4);
  EXPECT_EQ(DoubleA(b, 40), 5.0);
  EXPECT_EQ(DoubleA(b, 48), 6.0);
  EXPECT_EQ(DoubleA(b, 56), 7.0);
  EXPECT_EQ(DoubleA(b, 72), 8.0);
}

TEST(ArmaturaCordolo, NamedFieldsAtTheirOffsets) {
  ARMATURA_CORDOLO a;
  a.dv = 1;
  a.dh = 2;
  a.nv = 3;
  a.nh = 4;
  a.dst = 5;
  a.Nbh = 6;
  a.Nbv = 7;
  a.sst = 8;
  a.Mh = 9;
  a.Tv = 10;
  a.s1 = 11;
  a.s4 = 12;
  a.Muh = 13;
  a.FSv = 14;
  a.VR0h = 15;
  a.VR1v = 16;
  a.VR2h = 17;
  a.FSTv = 18;
  a.cotgh = 19;
  a.cotgv = 20;
  const std::vector<std::uint8_t> b = Scritto(a);
  // The int32 fields come in pairs, at 16 and 32, so the doubles after them stay on multiples of
  // 8.
  EXPECT_EQ(Int32A(b, 16), 3);
  EXPECT_EQ(Int32A(b, 20), 4);
  EXPECT_EQ(Int32A(b, 32), 6);
  EXPECT_EQ(Int32A(b, 36), 7);
  const struct {
    std::size_t offset;
    double valore;
  } campi[] = {{0, 1},    {8, 2},    {24, 5},   {40, 8},   {48, 9},   {72, 10},  {80, 11},
               {104, 12}, {112, 13}, {136, 14}, {144, 15}, {168, 16}, {176, 17}, {200, 18},
               {208, 19}, {216, 20}};
  for (const auto& f : campi) EXPECT_EQ(DoubleA(b, f.offset), f.valore) << f.offset;
  static_assert(sizeof(ARMATURA_CORDOLO) == ARMATURA_CORDOLO::kStoredSize);
  // Ties the last offset checked above to the record's layout in memory.
  static_assert(offsetof(ARMATURA_CORDOLO, cotgv) == 216);
}

}  // namespace test_RisultatiMemorizzati
