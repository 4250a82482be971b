#include "model/Vincolo.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "model/Dati.h"

namespace {

TEST(Vincolo, StoredFormAndRoundTrip) {
  VINCOLO v;
  v.quota = -2.5;
  v.traslazione = 0;
  v.rotazione = 1;
  v.riservatoV = {7, 8};
  v.kTraslazione = 1500;
  v.kRotazione = 250;
  const Bytes b = Scrivi(v);
  ASSERT_EQ(b.size(), VINCOLO::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), -2.5);
  EXPECT_EQ(Int32A(b, 8), 0);
  EXPECT_EQ(Int32A(b, 12), 1);
  EXPECT_EQ(DoubleA(b, 16), 7.0);
  EXPECT_EQ(DoubleA(b, 24), 8.0);
  EXPECT_EQ(DoubleA(b, 32), 1500.0);
  EXPECT_EQ(DoubleA(b, 40), 250.0);
  ZuReader r(b.data(), b.size());
  VINCOLO letto;
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(letto, v);
}

TEST(Vincolo, ListOfConstraintsRefusesACountBeyondItsBytes) {
  Lista<VINCOLO> l;
  l.Add(VINCOLO());
  l.Add(VINCOLO());
  ZuWriter w;
  l.Write(w);
  Bytes b = w.Take();
  ASSERT_EQ(b.size(), 4 + 2 * VINCOLO::kStoredSize);
  b[0] = 3;
  ZuReader r(b.data(), b.size());
  Lista<VINCOLO> letta;
  EXPECT_FALSE(letta.Read(r));
  EXPECT_TRUE(letta.IsEmpty());
}

TEST(Vincolo, OnTheExposedWall) {
  const DIMENSIONI_PARATIA vecchie = Dimensioni;
  Dimensioni.altezzaFuoriTerra = 3.0;
  const struct {
    const char* nome;
    double quota;
    int atteso;
  } casi[] = {
      {"head", 0.0, 1},
      {"midway", -1.5, 1},
      {"excavation bottom", -3.0, 1},
      {"a millimetre below the bottom", -3.001, 0},
      {"above the head", 0.001, 0},
  };
  for (const auto& c : casi) {
    VINCOLO v;
    v.quota = c.quota;
    EXPECT_EQ(v.IsSullaParatia(), c.atteso) << c.nome;
  }
  Dimensioni = vecchie;
}

TEST(Vincolo, LookupByIndexIsChecked) {
  Vincoli.Clear();
  VINCOLO v;
  v.quota = -1;
  Vincoli.Add(v);
  ASSERT_NE(GetVincolo(0), nullptr);
  EXPECT_EQ(GetVincolo(0)->quota, -1.0);
  EXPECT_EQ(GetVincolo(1), nullptr);
  EXPECT_EQ(GetVincolo(-1), nullptr);
  Vincoli.Clear();
}

}  // namespace
