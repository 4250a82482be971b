/*
 * Checks one load condition record: its defaults, its stored bytes, its comparison, and the labels
 * and partial factors picked by its kind. The table-driven tests set a few fields on a fresh
 * record for each row and print the row's name or number on failure. Kinds 0 to 4 have labels of
 * their own; 7 and -1 stand for numbers outside that range. The last test works on the shared
 * Condizioni array, which it fills and empties itself.
 */
#include "model/Condizione.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"

namespace test_Condizione {

TEST(Condizione, Defaults) {
  CONDIZIONE c;
  // Kind, name and group are first moved off their defaults, so their checks pass only if
  // SetDefaults writes them.
  c.tipo = CONDIZIONE_A;
  c.nome = "x";
  c.gruppo = 3;
  c.SetDefaults();
  EXPECT_EQ(c.tipo, CONDIZIONE_V);
  EXPECT_EQ(c.nome, "Condizione");
  EXPECT_EQ(c.psi0, 1.0);
  EXPECT_EQ(c.psi2, 1.0);
  EXPECT_EQ(c.gruppo, 0);
}

TEST(Condizione, StoredFormAndRoundTrip) {
  CONDIZIONE c;
  c.tipo = CONDIZIONE_PNS;
  c.nome = "Folla";
  c.psi0 = 0.7;
  c.psi1 = 0.5;
  c.psi2 = 0.3;
  c.gruppo = 12;
  const Bytes b = Scrivi(c);
  ASSERT_EQ(b.size(), CONDIZIONE::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), CONDIZIONE_PNS);
  EXPECT_EQ(TestoA(b, 4, 68), "Folla");
  // "Folla" takes 5 of the field's 68 bytes, so the other 63 must be zero; leftovers there would
  // make equal records differ in the file.
  EXPECT_TRUE(ZeriA(b, 4 + 5, 68 - 5));
  EXPECT_EQ(DoubleA(b, 72), 0.7);
  EXPECT_EQ(DoubleA(b, 80), 0.5);
  EXPECT_EQ(DoubleA(b, 88), 0.3);
  EXPECT_EQ(Int32A(b, 96), 12);
  EXPECT_TRUE(ZeriA(b, 100, 4));
  ZuReader r(b.data(), b.size());
  CONDIZIONE letto;
  ASSERT_TRUE(letto.Read(r));
  // Comparing the bytes written again covers the psi factors and the padding in one check.
  EXPECT_EQ(Scrivi(letto), b);
  EXPECT_EQ(letto.GetLabel(1, 1), "Folla (Pns) - Ig 12");
}

TEST(Condizione, IsEqualIgnoresOnlyTheName) {
  const CONDIZIONE base;
  const struct {
    const char* nome;
    void (*cambia)(CONDIZIONE&);
    int atteso;
  } casi[] = {
      {"name", [](CONDIZIONE& c) { c.nome = "Altra"; }, 1},
      {"kind", [](CONDIZIONE& c) { c.tipo = CONDIZIONE_P; }, 0},
      {"psi0", [](CONDIZIONE& c) { c.psi0 = 0.7; }, 0},
      {"psi1", [](CONDIZIONE& c) { c.psi1 = 0.7; }, 0},
      {"psi2", [](CONDIZIONE& c) { c.psi2 = 1.0 + 1e-12; }, 0},
      {"group", [](CONDIZIONE& c) { c.gruppo = 1; }, 0},
  };
  for (const auto& c : casi) {
    CONDIZIONE altra = base;
    // One field of a copy changes per row, so a wrong result names the field at fault. The psi2
    // row moves 1.0 by just 1e-12, which a comparison with a looser tolerance would miss.
    c.cambia(altra);
    EXPECT_EQ(base.IsEqual(altra), c.atteso) << c.nome;
    EXPECT_EQ(altra.IsEqual(base), c.atteso) << c.nome;
  }
}

TEST(Condizione, KindPredicates) {
  // Columns: IsVariabile, IsPermanente, IsTipoP, IsTipoPns, IsTipoV, IsTipoVtf, IsTipoA.
  const struct {
    std::int32_t tipo;
    int attesi[7];
  } casi[] = {
      {0, {0, 1, 1, 0, 0, 0, 0}}, {1, {0, 1, 0, 1, 0, 0, 0}}, {2, {1, 0, 0, 0, 1, 0, 0}},
      {3, {1, 0, 0, 0, 0, 1, 0}}, {4, {0, 0, 0, 0, 0, 0, 1}}, {7, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : casi) {
    CONDIZIONE k;
    // Kind 1 is permanent and Pns but not P; kind 4 is neither variable nor permanent, so those
    // two predicates are not opposites.
    k.SetTipo(c.tipo);
    const int valori[7] = {k.IsVariabile(), k.IsPermanente(), k.IsTipoP(), k.IsTipoPns(),
                           k.IsTipoV(),     k.IsTipoVtf(),    k.IsTipoA()};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(valori[i], c.attesi[i]) << c.tipo << " col " << i;
  }
}

TEST(Condizione, PartialFactorByKind) {
  // Each factor is its own position in the record, so the result names it.
  const COEFF_AZIONI coeff = {10, 11, 12, 13, 14, 15, 16, 17};
  // The pairs are not laid out alike: kinds 0 and 1 take favourable values from positions 0 and 1
  // and unfavourable ones from 2 and 3, while kinds 2 and 3 have theirs side by side. Kind 1 thus
  // gives 11 and 13, kind 2 gives 14 and 15. Other kinds get 1.0, which leaves a load unscaled.
  const struct {
    std::int32_t tipo;
    double favorevole, sfavorevole;
  } casi[] = {
      {0, 10, 12}, {1, 11, 13}, {2, 14, 15}, {3, 16, 17}, {4, 1.0, 1.0}, {7, 1.0, 1.0}, {-1, 1.0, 1.0},
  };
  for (const auto& c : casi) {
    CONDIZIONE k;
    k.tipo = c.tipo;
    EXPECT_EQ(k.GetCoeffParziale(1, coeff), c.favorevole) << c.tipo;
    EXPECT_EQ(k.GetCoeffParziale(0, coeff), c.sfavorevole) << c.tipo;
  }
}

TEST(Condizione, KindLabels) {
  const struct {
    std::int32_t tipo;
    const char* estesa;
    // The short form starts with a space so that it can follow a name directly, as in "Vento (V)".
    const char* breve;
  } casi[] = {
      {0, "Permanente", " (P)"},
      {1, "Permanente NS", " (Pns)"},
      {2, "Variabile", " (V)"},
      {3, "Variabile da traffico", " (Vtf)"},
      {4, "Eccezionale", " (A)"},
      {7, "", ""},
      {-1, "", ""},
  };
  for (const auto& c : casi) {
    CONDIZIONE k;
    k.tipo = c.tipo;
    EXPECT_EQ(k.GetTipoLabel(1), c.estesa) << c.tipo;
    EXPECT_EQ(k.GetTipoLabel(0), c.breve) << c.tipo;
  }
}

TEST(Condizione, Label) {
  const struct {
    const char* nome;
    std::int32_t gruppo;
    int conTipo, conGruppo;
    const char* atteso;
  } casi[] = {
      {"both", 2, 1, 1, "Vento (V) - Ig 2"},
      {"groupOnly", 2, 0, 1, "Vento - Ig 2"},
      {"kindOnly", 2, 1, 0, "Vento (V)"},
      {"groupZeroNeverShown", 0, 1, 1, "Vento (V)"},
      {"nameOnly", 0, 0, 0, "Vento"},
  };
  for (const auto& c : casi) {
    // The kind stays at its default, hence the "(V)" in the expected texts. Group 0 means no
    // group, so it is left out even when asked for.
    CONDIZIONE k;
    k.nome = "Vento";
    k.gruppo = c.gruppo;
    EXPECT_EQ(k.GetLabel(c.conTipo, c.conGruppo), c.atteso) << c.nome;
  }
}

TEST(Condizioni, IndicesOutsideTheArrayReachNothing) {
  // With two elements, 2 is the first index past the end.
  Condizioni.assign(2, CONDIZIONE());
  Condizioni[1].nome = "Seconda";
  const struct {
    std::int32_t indice;
    bool trovata;
  } casi[] = {{-1, false}, {0, true}, {1, true}, {2, false}, {1 << 30, false}};
  for (const auto& c : casi) EXPECT_EQ(GetCondizione(c.indice) != nullptr, c.trovata) << c.indice;
  EXPECT_EQ(GetCondizione(1)->nome, "Seconda");
  // Emptying the array makes index 0 invalid too, and leaves nothing behind for other tests.
  Condizioni.clear();
  EXPECT_EQ(GetCondizione(0), nullptr);
}

}  // namespace test_Condizione
