/*
 * Pins down the soil record: its defaults, stored bytes, comparison, name lookups, checks before
 * confirmation, and the lists that hold it. Most layout tests start from one numbered soil, whose
 * doubles all differ, so a field written to the wrong place shows up as a wrong number. That soil
 * is written to bytes, inspected at fixed offsets, read back and written again, and equality is
 * judged on the bytes. The last test works on the global soil list and empties it before and after
 * use.
 */
#include "model/Terreno.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"

namespace test_Terreno {

// The counter is taken by reference, so a call carries on where the previous one stopped and the
// numbering runs unbroken across arrays of different lengths.
template <std::size_t N>
void Numera(std::array<double, N>& a, double& k) {
  for (double& v : a) v = k++;
}

// A soil whose every double holds a distinct value, counted from 1 in file order.
TERRENOBASE TerrenoNumerato() {
  TERRENOBASE t;
  double k = 1;
  // The order of these pointers and of the calls below fixes the numbers expected by the offset
  // test: gamma gets 1, caMed gets 14, riservatoA takes 15 and 16, so riservatoB is 17. Moving a
  // line here changes the expected values there.
  for (double* v : {&t.gamma, &t.gammaSat, &t.phi, &t.delta, &t.c, &t.ca, &t.phiMin, &t.deltaMin,
                    &t.phiMed, &t.deltaMed, &t.cMin, &t.caMin, &t.cMed, &t.caMed})
    *v = k++;
  Numera(t.riservatoA, k);
  t.riservatoB = k++;
  t.riservatoC = k++;
  Numera(t.riservatoD, k);
  Numera(t.bdCar, k);
  Numera(t.bdMin, k);
  Numera(t.bdMed, k);
  Numera(t.riservatoE, k);
  t.riservatoF = k++;
  Numera(t.riservatoG, k);
  Numera(t.riservatoI, k);
  Numera(t.riservatoL, k);
  Numera(t.fs, k);
  Numera(t.riservatoM, k);
  Numera(t.plim, k);
  Numera(t.riservatoN, k);
  Numera(t.riservatoP, k);
  t.nome = "Argilla limosa";
  t.riservatoH = 5;
  t.colore = 0x00112233;
  t.stile = 6;
  t.riservatoO = {7, 8};
  t.tipoTerrenoBD = 8;
  t.tipoIniezione = INIEZIONE_IGU;
  return t;
}

TEST(Terreno, NewSoilDefaults) {
  const TERRENOBASE t;
  EXPECT_EQ(t.nome, "Terreno");
  EXPECT_EQ(t.gamma, 1800);
  EXPECT_EQ(t.gammaSat, 2000);
  EXPECT_EQ(t.phi, 30);
  EXPECT_EQ(t.colore, 32768);
  EXPECT_EQ(t.tipoTerrenoBD, -1);
  EXPECT_EQ(t.tipoIniezione, -1);
  // Slot 0 of the three sets starts at 1, and CopiaFsInBD, tested further down, writes only slot
  // 1.
  for (const auto* bd : {&t.bdCar, &t.bdMin, &t.bdMed}) EXPECT_EQ((*bd)[0], 1.0);
  EXPECT_EQ(t.riservatoB, 0.4);
  EXPECT_EQ(t.riservatoF, 1.0);
  EXPECT_EQ(t.riservatoL[5], 960);
}

TEST(Terreno, StoredFormHasEveryFieldAtItsOffset) {
  const Bytes b = Scrivi(TerrenoNumerato());
  ASSERT_EQ(b.size(), TERRENOBASE::kStoredSize);
  EXPECT_EQ(TestoA(b, 0, 64), "Argilla limosa");
  // The name has 14 characters, so the other 50 bytes of its 64-byte slot must be zero rather than
  // leftovers.
  EXPECT_TRUE(ZeriA(b, 14, 50));
  // Double number n sits at 64 + 8(n - 1) until an integer group interrupts the run: bdCar.Cesp,
  // number 27, is at 272. riservatoH with its padding shifts what follows by 8, so riservatoI,
  // number 51, is at 472 and not 464. The colour group adds 8 more, and the four integers at 776
  // another 16, which puts riservatoP[9], number 97, at 864.
  const struct {
    const char* campo;
    std::size_t offset;
    double atteso;
  } doubles[] = {
      {"gamma", 64, 1},         {"gammaSat", 72, 2},        {"caMed", 168, 14},
      {"riservatoB", 192, 17},  {"bdCar.Cesp", 272, 27},    {"bdCar.fs", 280, 28},
      {"bdMin.Cesp", 304, 31},  {"bdMed.fs", 344, 36},      {"riservatoF", 424, 46},
      {"riservatoI", 472, 51},  {"riservatoL[9]", 568, 63}, {"fs[0]", 584, 64},
      {"plim[0]", 640, 71},     {"riservatoN[13]", 768, 87}, {"riservatoP[9]", 864, 97},
  };
  for (const auto& d : doubles) EXPECT_EQ(DoubleA(b, d.offset), d.atteso) << d.campo;
  EXPECT_EQ(Int32A(b, 464), 5);
  // Four bytes of padding after the integer at 464 bring the next double to 472, a multiple of 8.
  EXPECT_TRUE(ZeriA(b, 468, 4));
  EXPECT_EQ(Int32A(b, 576), 0x00112233);
  EXPECT_EQ(b[580], 6);
  // The pattern takes a single byte at 580; three zero bytes fill up to fs[0] at 584.
  EXPECT_TRUE(ZeriA(b, 581, 3));
  EXPECT_EQ(Int32A(b, 776), 7);
  EXPECT_EQ(Int32A(b, 780), 8);
  EXPECT_EQ(Int32A(b, 784), 8);
  EXPECT_EQ(Int32A(b, 788), INIEZIONE_IGU);
}

TEST(Terreno, RoundTrip) {
  const Bytes b = Scrivi(TerrenoNumerato());
  ZuReader r(b.data(), b.size());
  TERRENOBASE letto;
  ASSERT_TRUE(letto.Read(r));
  // The read must consume exactly one record, because a list stores its soils back to back and a
  // wrong length would shift the next one.
  EXPECT_EQ(r.Pos(), b.size());
  EXPECT_EQ(Scrivi(letto), b);
}

TEST(Terreno, ShortReadLeavesTheSoilAsItWas) {
  const Bytes b = Scrivi(TerrenoNumerato());
  // Only the last double, riservatoP[9], is cut off. All earlier fields could be read, yet the
  // target must still equal a new soil, so Read may not leave a partly filled record behind.
  ZuReader r(b.data(), b.size() - 8);
  TERRENOBASE t;
  EXPECT_FALSE(t.Read(r));
  EXPECT_EQ(Scrivi(t), Scrivi(TERRENOBASE()));
}

TEST(EqualTerreno, ComparesOnlyTheAnalysisFields) {
  const struct {
    const char* nome;
    // Lambdas without captures convert to plain function pointers, which lets the table hold one
    // small change per case.
    void (*cambia)(TERRENOBASE&);
    // A non-zero flag leaves riservatoI out of the comparison and nothing else: the last case
    // changes phi with the flag set and still expects a difference.
    int flag;
    // 1 means equal, 0 different. The comparison has no tolerance: near 2000 adjacent doubles lie
    // about 2.3e-13 apart, so adding 1e-12 to gammaSat really changes it and must be noticed.
    int atteso;
  } casi[] = {
      {"name", [](TERRENOBASE& t) { t.nome = "Sabbia"; }, 0, 1},
      {"colour", [](TERRENOBASE& t) { t.colore = 255; }, 0, 1},
      {"pattern", [](TERRENOBASE& t) { t.stile = 2; }, 0, 1},
      {"limitPressure", [](TERRENOBASE& t) { t.plim[1] = 3; }, 0, 1},
      {"bdSoilClass", [](TERRENOBASE& t) { t.tipoTerrenoBD = 2; }, 0, 1},
      {"bdGrouting", [](TERRENOBASE& t) { t.tipoIniezione = 0; }, 0, 1},
      {"reservedM", [](TERRENOBASE& t) { t.riservatoM[0] = 1; }, 0, 1},
      {"reservedN", [](TERRENOBASE& t) { t.riservatoN[13] = 1; }, 0, 1},
      {"reservedP", [](TERRENOBASE& t) { t.riservatoP[9] = 1; }, 0, 1},
      {"gammaSatBy1e-12", [](TERRENOBASE& t) { t.gammaSat += 1e-12; }, 0, 0},
      {"meanAdhesion", [](TERRENOBASE& t) { t.caMed = 0.1; }, 0, 0},
      {"bdMeanCopy", [](TERRENOBASE& t) { t.bdMed[1] = 0.2; }, 0, 0},
      {"lastReservedL", [](TERRENOBASE& t) { t.riservatoL[9] = 1; }, 0, 0},
      {"reservedSwitchH", [](TERRENOBASE& t) { t.riservatoH = 1; }, 0, 0},
      {"bulbShear", [](TERRENOBASE& t) { t.fs[2] = 1; }, 0, 0},
      {"reservedSwitchesO", [](TERRENOBASE& t) { t.riservatoO[1] = 1; }, 0, 0},
      {"reservedIComparedWithoutFlag", [](TERRENOBASE& t) { t.riservatoI[2] = 1; }, 0, 0},
      {"reservedISkippedWithFlag", [](TERRENOBASE& t) { t.riservatoI[2] = 1; }, 1, 1},
      {"flagSkipsOnlyReservedI", [](TERRENOBASE& t) { t.phi = 31; }, 1, 0},
  };
  const TERRENOBASE base;
  for (const auto& c : casi) {
    // A fresh copy per case keeps the two soils apart in one field only.
    TERRENOBASE altro = base;
    c.cambia(altro);
    EXPECT_EQ(EqualTerreno(base, altro, c.flag), c.atteso) << c.nome;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(EqualTerreno(altro, base, c.flag), c.atteso) << c.nome;
  }
}

TEST(Terreno, BustamanteDoixNamesStayInsideTheirTables) {
  // The two tables differ in length: index 12 still names a soil but no grouting type, and 13
  // names neither. Outside a table the result is an empty string and not null, since EXPECT_STREQ
  // tells the two apart. A non-zero inglese selects the English soil name.
  const struct {
    std::int32_t indice;
    int inglese;
    const char* terreno;
    const char* iniezione;
  } casi[] = {
      {0, 0, "Ghiaia", "IRS - Iniezione ripetuta e selettiva"},
      {1, 1, "Sandy gravel", "IGU"},
      {12, 1, "Rock altered or fractured", ""},
      {13, 0, "", ""},
      {-1, 0, "", ""},
      {1 << 30, 1, "", ""},
  };
  for (const auto& c : casi) {
    EXPECT_STREQ(GetNomeTerrenoBD(c.indice, c.inglese), c.terreno) << c.indice;
    EXPECT_STREQ(GetNomeIniezioneBD(c.indice, c.inglese), c.iniezione) << c.indice;
  }
}

TEST(CheckTerreno, ConfirmationRules) {
  const char* kAttrito =
      "L'angolo di attrito terreno-paratia deve essere inferiore all'angolo di attrito del "
      "terreno (preferibilmente inferiore ai 2/3)";
  const char* kAdesione = "L'adesione deve essere inferiore alla coesione";
  const char* kPeso = "Il peso di volume del terreno deve essere inferiore al peso di volume saturo";
  const char* kNulli = "Attenzione! Angolo di attrito e coesione nulli";
  // A null expectation means the soil is accepted. The limits let equality pass: delta 30 against
  // phi 30 gives no message, 31 does. The current, minimum and mean sets are each compared within
  // themselves, so deltaMed = 1 is refused although phi is 30. With both friction and weight
  // wrong, the friction message wins.
  const struct {
    const char* nome;
    void (*cambia)(TERRENOBASE&);
    const char* atteso;
  } casi[] = {
      {"defaults", [](TERRENOBASE&) {}, nullptr},
      {"wallFrictionWithEmptyMeanSet", [](TERRENOBASE& t) { t.delta = 20; }, nullptr},
      {"wallFrictionEqualToSoil", [](TERRENOBASE& t) { t.delta = 30; }, nullptr},
      {"wallFrictionAboveSoil", [](TERRENOBASE& t) { t.delta = 31; }, kAttrito},
      {"meanWallFrictionAboveMean", [](TERRENOBASE& t) { t.deltaMed = 1; }, kAttrito},
      {"minWallFrictionAboveMin", [](TERRENOBASE& t) { t.deltaMin = 1; }, kAttrito},
      {"adhesionAboveCohesion", [](TERRENOBASE& t) { t.ca = 0.1; }, kAdesione},
      {"minAdhesionAboveMin", [](TERRENOBASE& t) { t.caMin = 0.1; }, kAdesione},
      {"meanAdhesionAboveMean", [](TERRENOBASE& t) { t.caMed = 0.1; }, kAdesione},
      {"weightAboveSaturated", [](TERRENOBASE& t) { t.gamma = 2100; }, kPeso},
      {"cohesiveOnly", [](TERRENOBASE& t) { t.phi = 0; t.c = 0.2; }, nullptr},
      {"noFrictionNoCohesion", [](TERRENOBASE& t) { t.phi = 0; }, kNulli},
      {"frictionCheckedFirst", [](TERRENOBASE& t) { t.delta = 31; t.gamma = 2100; }, kAttrito},
  };
  for (const auto& c : casi) {
    TERRENOBASE t;
    c.cambia(t);
    const char* msg = CheckTerreno(t);
    if (c.atteso)
      EXPECT_STREQ(msg, c.atteso) << c.nome;
    else
      EXPECT_EQ(msg, nullptr) << c.nome;
  }
}

TEST(Terreno, ConfirmedShearStressesAreCopiedIntoTheSets) {
  TERRENOBASE t;
  // Three different values, so that a swap between the sets would show: fs[0] goes to bdCar, fs[1]
  // to bdMin and fs[2] to bdMed.
  t.fs = {1.5, 1.0, 1.25};
  t.CopiaFsInBD();
  EXPECT_EQ(t.bdCar[1], 1.5);
  EXPECT_EQ(t.bdMin[1], 1.0);
  EXPECT_EQ(t.bdMed[1], 1.25);
  EXPECT_EQ(t.bdCar[0], 1.0);
}

TEST(Terreni, ListStoredFormAndRoundTrip) {
  Lista<TERRENOBASE> lista;
  lista.Add(TERRENOBASE());
  lista.Add(TerrenoNumerato());
  ZuWriter w;
  lista.Write(w);
  const Bytes b = w.Take();
  // A 32-bit count comes first, then the records with no gap: 4 + 2 * 872 = 1748 bytes.
  ASSERT_EQ(b.size(), 4 + 2 * TERRENOBASE::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 2);
  EXPECT_EQ(TestoA(b, 4, 64), "Terreno");
  // Byte 940 holds gamma of the second soil: the count, one whole record, then the 64-byte name.
  EXPECT_EQ(DoubleA(b, 4 + 872 + 64), 1);
  ZuReader r(b.data(), b.size());
  Lista<TERRENOBASE> letta;
  ASSERT_TRUE(letta.Read(r));
  ASSERT_EQ(letta.Count(), 2);
  EXPECT_EQ(Scrivi(letta[1]), Scrivi(TerrenoNumerato()));
}

TEST(Terreni, ListCountBeyondTheDataIsRefused) {
  ZuWriter w;
  // The count announces three soils but only one follows. The list must end up empty, without
  // keeping the one soil that could be read.
  w.WriteInt32(3);
  TERRENOBASE().Write(w);
  const Bytes b = w.Take();
  ZuReader r(b.data(), b.size());
  Lista<TERRENOBASE> letta;
  EXPECT_FALSE(letta.Read(r));
  EXPECT_TRUE(letta.IsEmpty());
}

TEST(Terreni, IndicesOutsideTheListReachNothing) {
  // The list is global, so soils left by another test would shift the indices checked here.
  Terreni.Clear();
  Terreni.Add(TERRENOBASE());
  Terreni.Add(TerrenoNumerato());
  const struct {
    std::int32_t indice;
    bool trovato;
  } casi[] = {{-1, false}, {0, true}, {1, true}, {2, false}, {1 << 30, false}};
  for (const auto& c : casi) EXPECT_EQ(GetTerreno(c.indice) != nullptr, c.trovato) << c.indice;
  // Dereferencing is fine here only because the list holds two soils; GetTerreno returns null for
  // an index outside it.
  EXPECT_EQ(GetTerreno(1)->nome, "Argilla limosa");
  Terreni.Clear();
  EXPECT_EQ(GetTerreno(0), nullptr);
}

}  // namespace test_Terreno
