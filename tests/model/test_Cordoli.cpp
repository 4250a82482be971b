/*
 * Checks the beam records and the shared table that holds them. The table has a fixed size,
 * NUMERO_CORDOLI, while Lavoro.nCordoli says how many beams are in use. InitCordoli builds the
 * table and sets the count, WriteCordoli stores the beams in use, and ReadCordoli rebuilds a full
 * table from them.
 */
#include "model/Cordoli.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "model/Dati.h"
#include "model/Tipologia.h"

namespace test_Cordoli {

// The table is global, so it is emptied after each test; one test relies on finding no table at
// its start. The count in Lavoro survives this, and tests that need it call InitCordoli first.
class CordoliTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeCordoli(); }
};

TEST_F(CordoliTest, StoredFormAndRoundTrip) {
  CORDOLO c;
  c.Quota = 2.5;
  c.Materiale = CORDOLO_ACCIAIO;
  c.Altezza = 60;
  c.ModuloResistenza = 750;
  c.Presente = 0;
  const Bytes b = Scrivi(c);
  ASSERT_EQ(b.size(), CORDOLO::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 2.5);
  EXPECT_EQ(Int32A(b, 8), 1);
  EXPECT_TRUE(ZeriA(b, 12, 4));
  // Base and Area were not set above, so bytes 16 and 32 show their defaults, 50 and 1000.
  EXPECT_EQ(DoubleA(b, 16), 50.0);
  EXPECT_EQ(DoubleA(b, 24), 60.0);
  EXPECT_EQ(DoubleA(b, 32), 1000.0);
  EXPECT_EQ(DoubleA(b, 40), 750.0);
  EXPECT_EQ(Int32A(b, 48), 0);
  EXPECT_TRUE(ZeriA(b, 52, 4));
  ZuReader r(b.data(), b.size());
  CORDOLO letto;
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(Scrivi(letto), b);
}

TEST_F(CordoliTest, InitGivesTheHeadBeamTheWallTypeSection) {
  // Set before InitCordoli, which copies this section into beam 0 alone; the others keep 50 by 50.
  Tipologia.baseCordolo = 60;
  Tipologia.altezzaCordolo = 80;
  EXPECT_EQ(InitCordoli(1), 1);
  EXPECT_EQ(Lavoro.nCordoli, 1);
  ASSERT_EQ(Cordoli.size(), std::size_t(NUMERO_CORDOLI));
  EXPECT_EQ(Cordoli[0].Quota, 0.0);
  EXPECT_EQ(Cordoli[0].Base, 60);
  EXPECT_EQ(Cordoli[0].Altezza, 80);
  for (std::size_t i = 1; i < Cordoli.size(); ++i) {
    EXPECT_EQ(Cordoli[i].Quota, 1.0) << i;
    EXPECT_EQ(Cordoli[i].Base, 50) << i;
    EXPECT_EQ(Cordoli[i].Altezza, 50) << i;
    EXPECT_EQ(Cordoli[i].Area, 1000) << i;
    EXPECT_EQ(Cordoli[i].ModuloResistenza, 600) << i;
    EXPECT_EQ(Cordoli[i].Presente, 1) << i;
    EXPECT_EQ(Cordoli[i].Materiale, CORDOLO_CA) << i;
  }
}

TEST_F(CordoliTest, CountStaysWithinTheTable) {
  const struct {
    const char* nome;
    std::int32_t n, nCordoli;
  } casi[] = {{"none", 0, 0}, {"full", 32, 32}, {"beyond", 40, 32}, {"negative", -3, 0}};
  for (const auto& c : casi) {
    // Each row starts without a table, so even a count of 0 or -3 has to build all 32 entries.
    Cordoli.clear();
    InitCordoli(c.n);
    EXPECT_EQ(Lavoro.nCordoli, c.nCordoli) << c.nome;
    EXPECT_EQ(Cordoli.size(), std::size_t(NUMERO_CORDOLI)) << c.nome;
  }
  Cordoli[5].Quota = 9;
  InitCordoli(2);
  EXPECT_EQ(Cordoli[5].Quota, 1.0) << "a table already there is reset, not leaked";
}

TEST_F(CordoliTest, BeamNumbersAreChecked) {
  EXPECT_EQ(GetCordolo(0), nullptr) << "no table yet";
  InitCordoli(1);
  // One beam is in use, yet 31 is found: the limit is the table's size, not the count.
  const struct {
    const char* nome;
    std::int32_t indice;
    bool trovato;
  } casi[] = {{"head", 0, true}, {"last", 31, true}, {"pastTheTable", 32, false},
              {"negative", -1, false}};
  for (const auto& c : casi) EXPECT_EQ(GetCordolo(c.indice) != nullptr, c.trovato) << c.nome;
  FreeCordoli();
  EXPECT_TRUE(Cordoli.empty());
  EXPECT_EQ(Lavoro.nCordoli, 1) << "freeing leaves the count";
}

TEST_F(CordoliTest, BlockOfBeamsInUse) {
  InitCordoli(3);
  Cordoli[1].Quota = 2.0;
  Cordoli[2].Materiale = CORDOLO_ACCIAIO;
  Cordoli[3].Quota = 7.0;  // not in use, not stored
  ZuWriter w;
  WriteCordoli(w);
  const Bytes b = w.Take();
  ASSERT_EQ(b.size(), 3 * CORDOLO::kStoredSize);

  FreeCordoli();
  ZuReader r(b.data(), b.size());
  // The block is exactly three records long and carries no count, so the caller must supply it.
  ASSERT_TRUE(ReadCordoli(r, 3));
  ASSERT_EQ(Cordoli.size(), std::size_t(NUMERO_CORDOLI));
  EXPECT_EQ(Cordoli[1].Quota, 2.0);
  EXPECT_EQ(Cordoli[2].Materiale, CORDOLO_ACCIAIO);
  // Beam 3 was not stored, so it returns with the default level 1.0 instead of 7.0.
  EXPECT_EQ(Cordoli[3].Quota, 1.0);

  // Moved off the stored 2.0, so a refused read that had already loaded beam 1 would show.
  Cordoli[1].Quota = 4.0;
  const struct {
    const char* nome;
    // 33 is one more than the table holds, and 4 asks for a record more than the three in the
    // bytes.
    std::int32_t n;
  } rifiutati[] = {{"beyondTheTable", 33}, {"negative", -1}, {"moreThanTheBytes", 4}};
  for (const auto& c : rifiutati) {
    ZuReader rr(b.data(), b.size());
    EXPECT_FALSE(ReadCordoli(rr, c.n)) << c.nome;
    // The reader must be marked as failed too, even when the count alone is the reason.
    EXPECT_FALSE(rr.Ok()) << c.nome;
    EXPECT_EQ(Cordoli[1].Quota, 4.0) << c.nome << ": the table is left as it was";
  }
}

}  // namespace test_Cordoli
