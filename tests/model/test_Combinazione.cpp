/*
 * Pins down the load combination: its stored bytes, the editing of its terms, the coefficients it
 * takes from psi values and partial factors, and its labels, together with the coefficient tables
 * behind them. A combination holds condition indices rather than conditions, so its results depend
 * on globals such as Condizioni, Lavoro, CoeffParziali and OpzioniSisma, which small guard objects
 * and a fixture set and put back. Stored forms are checked at byte offsets and then read back,
 * while the rules are checked by tables of cases.
 */
#include "model/Combinazione.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "foundation/Zu_formato.h"
#include "model/Dati.h"
#include "model/Sisma.h"
#include "model/U_defcombinazioni.h"

namespace test_Combinazione {

// A project with the given conditions in use, restored afterwards.
class CondizioniProva {
 public:
  // The old values are copied in the initialiser list, before the body replaces them. The count is
  // set to the array's size, so the conditions passed in are all in use.
  explicit CondizioniProva(std::initializer_list<CONDIZIONE> c)
      : vecchie_(Condizioni), vecchioN_(Lavoro.nCondizioni) {
    Condizioni.assign(c);
    Lavoro.nCondizioni = std::int32_t(Condizioni.size());
  }
  ~CondizioniProva() {
    Condizioni = vecchie_;
    Lavoro.nCondizioni = vecchioN_;
  }

 private:
  std::vector<CONDIZIONE> vecchie_;
  std::int32_t vecchioN_;
};

CONDIZIONE Cond(std::int32_t tipo, double psi0 = 1, double psi1 = 1, double psi2 = 1) {
  CONDIZIONE c;
  c.tipo = tipo;
  c.psi0 = psi0;
  c.psi1 = psi1;
  c.psi2 = psi2;
  return c;
}

// The partial-factor sets for an edition, restored afterwards.
class CoeffProva {
 public:
  // The order matters: ed_ puts the edition in force before the body runs, and the defaults depend
  // on it. Slot 0 takes the static set and slot 1 the seismic one.
  explicit CoeffProva(std::int32_t normativa) : vecchi_(CoeffParziali), ed_(normativa) {
    CoeffParziali[0].SetDefaultsStatici();
    CoeffParziali[1].SetDefaultsSismici();
  }
  ~CoeffProva() { CoeffParziali = vecchi_; }

 private:
  std::array<COEFF_PARZIALI, 2> vecchi_;
  NormativaTemporanea ed_;
};

cCOMBINAZIONE Comb(std::int32_t tipo, std::int32_t sismica = 0, double segno = 0) {
  cCOMBINAZIONE c;
  c.tipo = tipo;
  c.sismica = sismica;
  c.segnoVerticale = segno;
  return c;
}

TEST(Combinazione, StoredFormWithTerms) {
  cCOMBINAZIONE c = Comb(COMBINAZIONE_A2M2, 1, -1.0);
  c.AddCondizione(3, 1.0);
  c.AddCondizione(5, 0.7);
  c.termini[1].favorevole = 1;
  c.dominante = 5;
  const Bytes b = Scrivi(c);
  // The fixed part is 24 bytes: three integers, the sign as a double and the leading condition. A
  // term adds 8 bytes for its index and flag and 8 for its coefficient, so two terms give 56.
  ASSERT_EQ(b.size(), 24u + 2 * 16u);
  EXPECT_EQ(Int32A(b, 0), 2);
  EXPECT_EQ(Int32A(b, 4), COMBINAZIONE_A2M2);
  EXPECT_EQ(Int32A(b, 8), 1);
  EXPECT_EQ(DoubleA(b, 12), -1.0);
  EXPECT_EQ(Int32A(b, 20), 3);
  EXPECT_EQ(Int32A(b, 24), 0);
  EXPECT_EQ(Int32A(b, 28), 5);
  EXPECT_EQ(Int32A(b, 32), 1);
  // The coefficients follow as a block after the index and flag pairs: 20 + 2 * 8 = 36 is where
  // they start, and 36 + 2 * 8 = 52 is where the leading condition lies.
  EXPECT_EQ(DoubleA(b, 36), 1.0);
  EXPECT_EQ(DoubleA(b, 44), 0.7);
  EXPECT_EQ(Int32A(b, 52), 5);

  ZuReader r(b.data(), b.size());
  cCOMBINAZIONE letta;
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(r.Left(), 0u);
  EXPECT_EQ(Scrivi(letta), b);
}

TEST(Combinazione, NoTermsWrites24BytesAndReadsBackEmpty) {
  cCOMBINAZIONE c = Comb(COMBINAZIONE_SLER);
  const Bytes b = Scrivi(c);
  ASSERT_EQ(b.size(), cCOMBINAZIONE::kStoredSizeBase);
  EXPECT_EQ(Int32A(b, 20), -1);
  cCOMBINAZIONE letta;
  // The target starts with a term of its own, which shows that Read replaces the terms and does
  // not append to them.
  letta.AddCondizione(1, 1.0);
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(letta.NumeroCondizioni(), 0);
  EXPECT_TRUE(letta.coefficienti.empty());
  EXPECT_EQ(letta.tipo, COMBINAZIONE_SLER);
}

// A one-term record is 40 bytes. A count of 2 would need 56, and the cut record offers 36 for a
// count of 1, so both are refused. The huge count asks for 16 * 2^30 = 2^34 bytes, which wraps to
// 0 in 32 bits, so a size check done in 32 bits would let it through.
TEST(Combinazione, ReaderRefusesATermCountItsBytesCannotHold) {
  const struct {
    const char* nome;
    std::int32_t n;
    std::size_t taglio;  // bytes cut from the end of a one-term record
  } casi[] = {
      {"negative", -1, 0},
      {"huge", 1 << 30, 0},
      {"oneMoreThanStored", 2, 0},
      {"leadingConditionMissing", 1, 4},
  };
  cCOMBINAZIONE c = Comb(COMBINAZIONE_A1M1);
  c.AddCondizione(0, 1.0);
  for (const auto& k : casi) {
    Bytes b = Scrivi(c);
    std::memcpy(b.data(), &k.n, 4);
    b.resize(b.size() - k.taglio);
    cCOMBINAZIONE letta = Comb(COMBINAZIONE_ESE);
    ZuReader r(b.data(), b.size());
    EXPECT_FALSE(letta.Read(r)) << k.nome;
    EXPECT_EQ(letta.tipo, COMBINAZIONE_ESE) << k.nome;
    EXPECT_EQ(letta.NumeroCondizioni(), 0) << k.nome;
  }
}

TEST(Combinazione, DeletingTerms) {
  cCOMBINAZIONE c;
  c.AddCondizione(7, 0.5);
  c.DeleteCondizione(0);
  EXPECT_EQ(c.NumeroCondizioni(), 0);
  EXPECT_TRUE(c.coefficienti.empty());
  // An empty combination stays at zero terms.
  c.DeleteCondizione(0);
  EXPECT_EQ(c.NumeroCondizioni(), 0);

  for (int i = 0; i < 3; ++i) c.AddCondizione(i, 0.1 * (i + 1));
  c.DeleteCondizione(3);
  c.DeleteCondizione(-1);
  EXPECT_EQ(c.NumeroCondizioni(), 3);
  // Removing the middle term shifts both parallel arrays: conditions 0, 1, 2 become 0, 2 and
  // coefficients 0.1, 0.2, 0.3 become 0.1, 0.3. Shifting one array alone would pair condition 2
  // with 0.2.
  c.DeleteCondizione(1);
  ASSERT_EQ(c.NumeroCondizioni(), 2);
  EXPECT_EQ(c.termini[1].condizione, 2);
  EXPECT_DOUBLE_EQ(c.coefficienti[1], 0.3);
}

TEST(Combinazione, CopiesOwnTheirTerms) {
  cCOMBINAZIONE a;
  a.AddCondizione(1, 1.0);
  cCOMBINAZIONE b = a;
  b.coefficienti[0] = 0.5;
  b.AddCondizione(2, 1.0);
  EXPECT_EQ(a.coefficienti[0], 1.0);
  EXPECT_EQ(a.NumeroCondizioni(), 1);
}

TEST(Combinazione, TermsNamingNoConditionInUseAreIgnored) {
  CondizioniProva cond({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V, 0.7, 0.5, 0.3)});
  // A slot allocated past the conditions in use holds a default (variable) one.
  Condizioni.push_back(Cond(CONDIZIONE_V));
  const struct {
    const char* nome;
    std::int32_t indice;
    bool trovata;
  } casi[] = {{"negative", -1, false},       {"first", 0, true},
              {"last", 1, true},            {"allocatedNotInUse", 2, false},
              {"pastTheArray", 99, false}};
  for (const auto& k : casi) {
    cCOMBINAZIONE c;
    c.AddCondizione(k.indice, 0.25);
    EXPECT_EQ(c.CondizioneTermine(0) != nullptr, k.trovata) << k.nome;
    EXPECT_EQ(c.HasVariabili(), k.indice == 1 ? 1 : 0) << k.nome;
    // The quasi-permanent type gives variable conditions their psi2. Index 1 therefore goes from
    // 0.25 to 0.3; index 0 is found but permanent and keeps 0.25, and index 2 keeps it because it
    // lies past the conditions in use.
    c.tipo = COMBINAZIONE_SLEQ;
    c.UpdateCoeffPsi();
    EXPECT_EQ(c.coefficienti[0], k.indice == 1 ? 0.3 : 0.25) << k.nome;
  }
  EXPECT_EQ(cCOMBINAZIONE().CondizioneTermine(0), nullptr);
}

TEST(Combinazione, PsiCoefficientsByType) {
  CondizioniProva cond({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V, 0.7, 0.5, 0.3),
                        Cond(CONDIZIONE_VTF, 0.75, 0.6, 0.2), Cond(CONDIZIONE_A)});
  // Expected coefficients of the terms P, V (leading), Vtf, A.
  const struct {
    const char* nome;
    std::int32_t tipo;
    std::int32_t dominante;
    std::array<double, 4> attesi;
  } casi[] = {
      {"quasiPermanentLeadingToo", COMBINAZIONE_SLEQ, 1, {0.9, 0.3, 0.2, 0.8}},
      {"frequentLeadingPsi1", COMBINAZIONE_SLEF, 1, {0.9, 0.5, 0.2, 0.8}},
      {"frequentOtherLeads", COMBINAZIONE_SLEF, 2, {0.9, 0.3, 0.6, 0.8}},
      {"rareLeadingOne", COMBINAZIONE_SLER, 1, {0.9, 1.0, 0.75, 0.8}},
      {"ultimateNoLeading", COMBINAZIONE_A1M1, -1, {0.9, 0.7, 0.75, 0.8}},
      {"leadingOutOfRange", COMBINAZIONE_A2M2, 57, {0.9, 0.7, 0.75, 0.8}},
  };
  for (const auto& k : casi) {
    cCOMBINAZIONE c = Comb(k.tipo);
    // The starting values 0.9 and 0.8 are no psi values of these conditions, so a term left alone
    // is easy to tell. P and A keep theirs, while V and VTF are overwritten, not multiplied.
    for (std::int32_t i = 0; i < 4; ++i) c.AddCondizione(i, i == 3 ? 0.8 : 0.9);
    c.dominante = k.dominante;
    // A variable term gets psi2 in the quasi-permanent type, leading or not. In the frequent type
    // the leading one gets psi1 and the others psi2, so with dominante 2 V becomes 0.3 and VTF
    // 0.6. In the other types here the leading one gets 1 and the others psi0; a leading index of
    // 57 matches no term, which leaves 0.7 and 0.75.
    c.UpdateCoeffPsi();
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_DOUBLE_EQ(c.coefficienti[i], k.attesi[i]) << k.nome << " term " << i;
  }
}

// The service types: the three service limit states and the service phase.
TEST(Combinazione, ServiceTypesAndHasVariabili) {
  for (std::int32_t t = 0; t <= 11; ++t) EXPECT_EQ(IsTipoServizio(t), (t >= 4 && t <= 6) || t == 9) << t;
  CondizioniProva cond({Cond(CONDIZIONE_P), Cond(CONDIZIONE_PNS), Cond(CONDIZIONE_VTF)});
  cCOMBINAZIONE c;
  EXPECT_EQ(c.HasVariabili(), 0);
  c.AddCondizione(0, 1);
  c.AddCondizione(1, 1);
  EXPECT_EQ(c.HasVariabili(), 0);
  c.AddCondizione(2, 1);
  EXPECT_EQ(c.HasVariabili(), 1);
}

TEST(Combinazione, ActionFactorsByTypeAndEdition) {
  using A = COEFF_AZIONI;
  const A uno = {1, 1, 1, 1, 1, 1, 1, 1};
  const struct {
    const char* nome;
    std::int32_t normativa, tipo, sismica;
    A attesi;
  } casi[] = {
      {"staticA1ed2", 2, 2, 0, {1.0, 0.0, 1.3, 1.5, 0.0, 1.5, 0.0, 1.35}},
      {"staticA1ed3", 3, 2, 0, {1.0, 0.8, 1.3, 1.5, 0.0, 1.5, 0.0, 1.35}},
      {"sluStrTakesA1", 1, 1, 0, {1.0, 0.0, 1.3, 1.5, 0.0, 1.5, 0.0, 1.35}},
      {"seismicA1", 2, 2, 1, {1.0, 0.0, 1.0, 1.0, 0.0, 1.0, 0.0, 1.0}},
      {"staticA2ed2", 2, 3, 0, {1.0, 0.0, 1.0, 1.3, 0.0, 1.3, 0.0, 1.15}},
      {"staticA2ed3", 3, 3, 0, {1.0, 0.8, 1.0, 1.3, 0.0, 1.3, 0.0, 1.15}},
      {"hydEd2TrafficStaysOne", 2, 10, 0, {0.9, 0.0, 1.3, 1.5, 0.0, 1.5, 1.0, 1.0}},
      {"hydEd3", 3, 10, 0, {1.0, 0.0, 1.0, 1.0, 0.0, 1.0, 1.0, 1.0}},
      {"uplEd2", 2, 11, 0, {0.9, 0.0, 1.1, 1.5, 0.0, 1.5, 1.0, 1.0}},
      {"uplEd3", 3, 11, 0, {0.9, 0.8, 1.1, 1.5, 0.0, 1.5, 1.0, 1.0}},
      {"uplSeismic", 2, 11, 1, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
      {"allowableStress", 0, 0, 0, uno},
      {"slu", 1, 7, 0, uno},
      {"exceptional", 2, 8, 0, uno},
      {"rare", 2, 6, 1, uno},
      {"service", 2, 9, 0, uno},
      {"unknownType", 2, 12, 0, uno},
  };
  for (const auto& k : casi) {
    CoeffProva cp(k.normativa);
    A coeff;
    // No expected factor is -5, so an entry that GetCoeffAzioni failed to write would show up. The
    // eight places are filled even for a type it does not know, such as 12, where they are 1.
    coeff.fill(-5);
    Comb(k.tipo, k.sismica).GetCoeffAzioni(coeff);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(coeff[i], k.attesi[i]) << k.nome << " " << i;
  }
}

TEST(Combinazione, DesignCoefficientOfEachConditionKind) {
  // Term coefficient 1: the design coefficient is the partial factor alone.
  const struct {
    const char* nome;
    std::int32_t normativa, tipo, sismica, kind, favorevole;
    double atteso;
  } casi[] = {
      {"pUnfavA1", 2, 2, 0, CONDIZIONE_P, 0, 1.3},
      {"pFavA1", 2, 2, 0, CONDIZIONE_P, 1, 1.0},
      {"pnsFavA1ed2", 2, 2, 0, CONDIZIONE_PNS, 1, 0.0},
      {"pnsFavA1ed3", 3, 2, 0, CONDIZIONE_PNS, 1, 0.8},
      {"pnsUnfavA2", 3, 3, 0, CONDIZIONE_PNS, 0, 1.3},
      {"vFavA2IsZero", 2, 3, 0, CONDIZIONE_V, 1, 0.0},
      {"vUnfavA2", 2, 3, 0, CONDIZIONE_V, 0, 1.3},
      {"vtfUnfavA1", 2, 2, 0, CONDIZIONE_VTF, 0, 1.35},
      {"vtfUnfavA2", 2, 3, 0, CONDIZIONE_VTF, 0, 1.15},
      {"vtfUnfavHyd", 2, 10, 0, CONDIZIONE_VTF, 0, 1.0},
      {"vUnfavSeismic", 2, 2, 1, CONDIZIONE_V, 0, 1.0},
      {"exceptionalAlwaysOne", 2, 3, 0, CONDIZIONE_A, 1, 1.0},
      {"allowableStressV", 0, 0, 0, CONDIZIONE_V, 1, 1.0},
  };
  for (const auto& k : casi) {
    CoeffProva cp(k.normativa);
    CondizioniProva cond({Cond(k.kind)});
    cCOMBINAZIONE c = Comb(k.tipo, k.sismica);
    c.AddCondizione(0, 1.0);
    c.termini[0].favorevole = k.favorevole;
    COEFF_AZIONI coeff;
    c.GetCoeffAzioni(coeff);
    const CONDIZIONE* cond0 = c.CondizioneTermine(0);
    ASSERT_NE(cond0, nullptr);
    // The design coefficient is the term's own coefficient times the partial factor, chosen by the
    // condition's kind and the favourable flag. For PNS favourable under A1 in edition 3 this is
    // 1.0 * 0.8 = 0.8; an exceptional condition gives 1.0 although its flag is favourable.
    EXPECT_DOUBLE_EQ(c.coefficienti[0] * cond0->GetCoeffParziale(k.favorevole, coeff), k.atteso)
        << k.nome;
  }
}

TEST(Combinazione, TypeLabels) {
  const struct {
    std::int32_t tipo;
    const char* sigla;
    const char* descrizione;
  } casi[] = {
      {0, "TAMM", "TAMM"},
      {1, "A1-M1", "SLU - STR"},
      {2, "A1-M1", "SLU - STR (A1-M1-R1)"},
      {3, "A2-M2", "SLU - GEO (A2-M2-R1)"},
      {4, "SLEQ", "SLE - Quasi permanente"},
      {5, "SLEF", "SLE - Frequente"},
      {6, "SLER", "SLE - Rara"},
      {7, "SLU", "SLU"},
      {8, "ECCEZ", "Eccezionale"},
      {9, "ESE", "ESE"},
      {10, "", ""},
      {11, "", ""},
      {-1, "", ""},
  };
  // Types 1 and 2 share the short label and differ in the long one. Types 10 and 11 have factors
  // of their own but no label, and get the same empty text as the invalid -1.
  for (const auto& k : casi) {
    EXPECT_EQ(Comb(k.tipo).GetTipoSigla(), k.sigla) << k.tipo;
    EXPECT_EQ(Comb(k.tipo).GetTipoDescrizione(), k.descrizione) << k.tipo;
  }
  // An English report keeps the code's acronyms and translates the words.
  EXPECT_EQ(Comb(2).GetTipoDescrizione(true), "SLU - STR (A1-M1-R1)");
  EXPECT_EQ(Comb(4).GetTipoDescrizione(true), "SLE - Quasi-permanent");
  EXPECT_EQ(Comb(6).GetTipoDescrizione(true), "SLE - Rare");
  EXPECT_EQ(Comb(8).GetTipoDescrizione(true), "Exceptional");
  EXPECT_EQ(Comb(10).GetTipoDescrizione(true), "");
}

// The seismic labels depend on OpzioniSisma[1] and the global decimal separator, so both are saved
// and set here. With the separator fixed to a point, a ratio of 0.5 prints as 0.50.
class SismaProva : public ::testing::Test {
 protected:
  void SetUp() override {
    vecchie_ = OpzioniSisma;
    separatore_ = DecimalSeparator();
    SetDecimalSeparator('.');
    OpzioniSisma[1].RapportoVH = 0.5;
    OpzioniSisma[1].VerticaleSoloStabilita = 0;
  }
  void TearDown() override {
    OpzioniSisma = vecchie_;
    SetDecimalSeparator(separatore_);
  }

 private:
  std::array<OPZIONI_SISMA, 2> vecchie_;
  char separatore_ = '.';
};

TEST_F(SismaProva, SeismicLongLabels) {
  const struct {
    const char* nome;
    std::int32_t tipo;
    double segno;
    double kv;
    const char* atteso;
  } casi[] = {
      {"a1Up", 2, 1.0, 0.5, "SLV (H+V) - STR (A1-M1-R1)"},
      {"a1Down", 2, -1.0, 0.5, "SLV (H-V) - STR (A1-M1-R1)"},
      {"a1NoVertical", 2, 0.0, 0.5, "SLV (H) - STR (A1-M1-R1)"},
      {"a1NoKv", 2, 1.0, 0.0, "SLV (H) - STR (A1-M1-R1)"},
      {"a2DownReadsV", 3, -1.0, 0.5, "SLV (HV) - GEO (A2-M2-R1)"},
      {"damageLimitation", 4, 1.0, 0.5, "SLD (HV)"},
      {"damageLimitationNoVertical", 4, 0.0, 0.5, "SLD (H)"},
      {"strKeepsStaticLabel", 1, 1.0, 0.5, "SLU - STR"},
      {"rareKeepsStaticLabel", 6, 1.0, 0.5, "SLE - Rara"},
  };
  for (const auto& k : casi) {
    // Replaces the ratio given by SetUp. The sign and the ratio must both be nonzero for V to
    // appear: sign 1 with ratio 0 gives plain H. Type 3 writes HV without the sign, and types 1
    // and 6 keep the static label even when seismic.
    OpzioniSisma[1].RapportoVH = k.kv;
    EXPECT_EQ(Comb(k.tipo, 1, k.segno).GetTipoDescrizione(), k.atteso) << k.nome;
  }
}

TEST_F(SismaProva, SeismicShortLabels) {
  const struct {
    const char* nome;
    std::int32_t normativa, sismica;
    double segno;
    const char* atteso;
  } casi[] = {
      {"notSeismic", 3, 0, 1.0, ""},
      {"ed0", 0, 1, 1.0, "H"},
      {"ed1IgnoresSign", 1, 1, -1.0, "H"},
      {"ed2Up", 2, 1, 1.0, "H +V [0.50]"},
      {"ed3Down", 3, 1, -1.0, "H -V [0.50]"},
      {"ed3NoVertical", 3, 1, 0.0, "H"},
      {"ed3OddSignGetsKvOnly", 3, 1, 0.5, "H [0.50]"},
  };
  for (const auto& k : casi) {
    // Editions 0 and 1 stop at H. In editions 2 and 3 a sign of 1 or -1 adds +V or -V and the
    // ratio with two decimals; a sign of 0.5 is neither, so it brings the ratio without the V.
    NormativaTemporanea ed(k.normativa);
    EXPECT_EQ(Comb(COMBINAZIONE_A1M1, k.sismica, k.segno).GetSismaSigla(), k.atteso) << k.nome;
  }
}

TEST(CoeffParziali, StoredFormIs43DoublesInOrder) {
  NormativaTemporanea ed(NORMATIVA_NTC2008);
  COEFF_PARZIALI c;
  const Bytes b = Scrivi(c);
  // 43 doubles are 344 bytes: eight A1 and A2 pairs up to 128, five M1 and M2 pairs up to 208,
  // eight HYD values up to 272, eight UPL values up to 336, and gamma_R in the last 8.
  ASSERT_EQ(b.size(), COEFF_PARZIALI::kStoredSize);
  EXPECT_EQ(DoubleA(b, 16 * AZIONE_P_SFAV), 1.3);              // A1
  EXPECT_EQ(DoubleA(b, 16 * AZIONE_VTF_SFAV + 8), 1.15);       // A2
  EXPECT_EQ(DoubleA(b, 128 + 16 * TERRENO_CU + 8), 1.4);       // M2
  EXPECT_EQ(DoubleA(b, 208 + 8 * AZIONE_P_FAV), 0.9);          // HYD
  EXPECT_EQ(DoubleA(b, 272 + 8 * AZIONE_P_SFAV), 1.1);         // UPL
  EXPECT_EQ(DoubleA(b, 336), 1.1);                             // gamma_R
  COEFF_PARZIALI letto;
  letto.SetDefaultsSismici();
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(Scrivi(letto), b);

  // One byte short of the record: Read must refuse and leave the target alone. Its gamma_R stays
  // at the seismic 1.2, where the record holds 1.1.
  ZuReader corto(b.data(), b.size() - 1);
  COEFF_PARZIALI intatto;
  intatto.SetDefaultsSismici();
  EXPECT_FALSE(intatto.Read(corto));
  EXPECT_EQ(intatto.GammaR(), 1.2);
}

TEST(CoeffParziali, DefaultsPerEdition) {
  const struct {
    const char* nome;
    std::int32_t normativa;
    bool sismico;
    double pnsFavA1, pFavHyd, vUnfavHyd, pnsFavUpl, vFavUpl, m2TanPhi, m2Qu, gammaR;
  } casi[] = {
      {"staticEd2", 2, false, 0.0, 0.9, 1.5, 0.0, 0.0, 1.25, 1.6, 1.1},
      {"staticEd0", 0, false, 0.0, 0.9, 1.5, 0.0, 0.0, 1.25, 1.6, 1.1},
      {"staticEd3", 3, false, 0.8, 1.0, 1.0, 0.8, 0.0, 1.25, 1.6, 1.1},
      {"seismicEd2", 2, true, 0.0, 1.0, 1.0, 1.0, 1.0, 1.25, 1.6, 1.2},
      {"seismicEd3UnitM2", 3, true, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.2},
  };
  for (const auto& k : casi) {
    NormativaTemporanea ed(k.normativa);
    // The constructor itself loads the static defaults of the edition in force, so ed has to exist
    // first. Seismic cases then overwrite that set, and in edition 3 the M2 factors checked are
    // 1.0 where edition 2 has 1.25 and 1.6.
    COEFF_PARZIALI c;
    if (k.sismico) c.SetDefaultsSismici();
    EXPECT_EQ(c.A1(AZIONE_PNS_FAV), k.pnsFavA1) << k.nome;
    EXPECT_EQ(c.HYD(AZIONE_P_FAV), k.pFavHyd) << k.nome;
    EXPECT_EQ(c.HYD(AZIONE_V_SFAV), k.vUnfavHyd) << k.nome;
    EXPECT_EQ(c.UPL(AZIONE_PNS_FAV), k.pnsFavUpl) << k.nome;
    EXPECT_EQ(c.UPL(AZIONE_V_FAV), k.vFavUpl) << k.nome;
    EXPECT_EQ(c.M2(TERRENO_TAN_PHI), k.m2TanPhi) << k.nome;
    EXPECT_EQ(c.M2(TERRENO_QU), k.m2Qu) << k.nome;
    EXPECT_EQ(c.M1(TERRENO_QU), 1.0) << k.nome;
    EXPECT_EQ(c.GammaR(), k.gammaR) << k.nome;
  }
}

TEST(CoeffPsi, DefaultRows) {
  // The table is a global; emptied first, it shows just what SetDefaultsCoeffPsi puts in.
  CoeffPsi.Clear();
  SetDefaultsCoeffPsi();
  ASSERT_EQ(CoeffPsi.Count(), NUMERO_CATEGORIE_PSI);
  EXPECT_EQ(CoeffPsi[4], cPoint3D(1.0, 0.9, 0.8));
  EXPECT_EQ(CoeffPsi[12], cPoint3D(0.75, 0.75, 0.0));
  EXPECT_EQ(CoeffPsi[14], cPoint3D(0.0, 0.75, 0.0));
  EXPECT_EQ(CoeffPsi[15], cPoint3D(0.7, 0.5, 0.3));
  EXPECT_EQ(GetEtichettaPsi(8), "Vento");
  EXPECT_EQ(GetEtichettaPsi(16), "");
  EXPECT_EQ(GetEtichettaPsi(-1), "");
  CoeffPsi.Clear();
}

TEST(CorrelazionePali, FactorsByClass) {
  const struct {
    std::int32_t classe;
    double xi3, xi4;
    const char* etichetta;
  } casi[] = {
      {0, 1.7, 1.7, "1"},   {1, 1.65, 1.55, "2"}, {2, 1.6, 1.48, "3"},  {3, 1.55, 1.42, "4"},
      {4, 1.5, 1.34, "5"},  {5, 1.45, 1.28, "7"}, {6, 1.4, 1.21, "10"},
      // Outside the table the factors stay as they were (here 9, 8).
      {7, 9, 8, ""},        {-1, 9, 8, ""},
  };
  for (const auto& k : casi) {
    CORRELAZIONE_PALI c;
    c.xi3 = 9;
    c.xi4 = 8;
    c.riservati = {3, 4};
    // The class is a position in the table and not the number on its label: class 5 is labelled 7
    // and class 6 is labelled 10.
    c.classe = k.classe;
    c.UpdateFattori();
    EXPECT_EQ(c.xi3, k.xi3) << k.classe;
    EXPECT_EQ(c.xi4, k.xi4) << k.classe;
    // The pair starts as 3 and 4 and is zeroed by UpdateFattori even for a class outside the
    // table, when xi3 and xi4 are left unchanged.
    EXPECT_EQ(c.riservati[0] + c.riservati[1], 0.0) << k.classe;
    EXPECT_EQ(GetEtichettaClasseCorrelazione(k.classe), k.etichetta) << k.classe;
  }
}

}  // namespace test_Combinazione
