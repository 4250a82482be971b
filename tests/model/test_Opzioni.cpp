/*
 * Pins the byte layout of the option records and how they read back from current and older files.
 * Each layout test sets a few fields, writes the record, checks values at fixed byte offsets and
 * then hands the record to VerificaGiroCompleto. The version tests read one full buffer under
 * several version numbers and compare how far the reader moved. Changing an offset, a size or a
 * version threshold here means existing project files would be read differently.
 */
#include "model/Opzioni.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"

namespace test_Opzioni {

// Writes `rec`, checks the size, reads it back into a default record and
// checks that it writes the same bytes again.
template <class Rec, class... Versione>
void VerificaGiroCompleto(const Rec& rec, Versione... versione) {
  // The bytes stand in for a field-by-field comparison: a field lost on reading falls back to its
  // default and shows up when the record is written again, provided the caller gave it another
  // value. The version pack is empty for records whose Read takes the reader alone.
  const Bytes b = Scrivi(rec);
  ASSERT_EQ(b.size(), Rec::kStoredSize);
  ZuReader r(b.data(), b.size());
  Rec letto;
  ASSERT_TRUE(letto.Read(r, versione...));
  EXPECT_EQ(r.Pos(), b.size());
  EXPECT_EQ(Scrivi(letto), b);
}

TEST(Falda, StoredFormAndRoundTrip) {
  FALDA f;
  f.tipoFalda = 1;
  f.riservatoF1 = 2;
  f.riservatoF2 = 3;
  const Bytes b = Scrivi(f);
  ASSERT_EQ(b.size(), FALDA::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 1.0);
  EXPECT_EQ(DoubleA(b, 8), 2.0);
  EXPECT_EQ(Int32A(b, 16), 1);
  EXPECT_EQ(Int32A(b, 20), 2);
  EXPECT_EQ(Int32A(b, 24), 3);
  // The three integers end at byte 28, and four zero bytes fill the record up to 32.
  EXPECT_TRUE(ZeriA(b, 28, 4));
  VerificaGiroCompleto(f, kVersioneCorrente);
}

TEST(Falda, OlderFilesHoldTwentyFourBytes) {
  // The buffer is the full 32 bytes in both cases, so the version alone decides how much is
  // consumed. The short form stops at byte 24, just where riservatoF2 begins.
  const struct {
    const char* nome;
    std::int32_t versione;
    std::size_t letti;
    std::int32_t riservatoF2;
  } casi[] = {{"before32Bytes", 20150106, 24, 9}, {"from32Bytes", 20150107, 32, 3}};
  FALDA scritta;
  scritta.profonditaValle = 4.5;
  scritta.riservatoF2 = 3;
  const Bytes b = Scrivi(scritta);
  for (const auto& c : casi) {
    ZuReader r(b.data(), b.size());
    FALDA f;
    // A value that differs from the stored 3 and shows whether the field was read: 9 survives the
    // 24-byte form, 3 replaces it in the 32-byte form.
    f.riservatoF2 = 9;
    ASSERT_TRUE(f.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(r.Pos(), c.letti) << c.nome;
    EXPECT_EQ(f.profonditaValle, 4.5) << c.nome;
    EXPECT_EQ(f.riservatoF2, c.riservatoF2) << c.nome;
  }
}

TEST(OpzioniAvanzate, StoredFormAndRoundTrip) {
  OPZIONI_AVANZATE o;
  o.passoCostante = 1;
  o.riduzioneMolle = 1;
  o.fattoreRiduzione = 0.5;
  o.moduloReazione = 1;
  const Bytes b = Scrivi(o);
  ASSERT_EQ(b.size(), OPZIONI_AVANZATE::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 5.0);
  EXPECT_EQ(DoubleA(b, 8), 0.00001);
  EXPECT_EQ(Int32A(b, 16), 2000);
  EXPECT_EQ(Int32A(b, 20), 1);
  EXPECT_EQ(DoubleA(b, 24), 0.01);
  EXPECT_EQ(DoubleA(b, 32), 20.0);
  EXPECT_EQ(Int32A(b, 40), 1);
  // Zero padding after the integer at 40 puts the next double at 48, a multiple of eight.
  EXPECT_TRUE(ZeriA(b, 44, 4));
  EXPECT_EQ(DoubleA(b, 48), 0.5);
  EXPECT_EQ(Int32A(b, 56), 1);
  EXPECT_TRUE(ZeriA(b, 60, 4));
  VerificaGiroCompleto(o);
}

TEST(OpzioniAvanzate, NumericalDefaultsKeepTheConstantStepSwitch) {
  OPZIONI_AVANZATE o;
  o.lunghezzaElemento = 10;
  o.tolleranza = 0.001;
  o.maxLoop = 50;
  o.passoCostante = 1;
  o.ampiezzaPasso = 1;
  o.moltiplicatoreCarichi = 3;
  o.fattoreRiduzione = 2;
  o.SetDefaultAnalisiNumerica();
  // The expected record is a default one with two fields put back, so the call must keep
  // passoCostante and also fattoreRiduzione, while the other five changed fields return to their
  // defaults.
  OPZIONI_AVANZATE atteso;
  atteso.passoCostante = 1;
  atteso.fattoreRiduzione = 2;
  EXPECT_EQ(Scrivi(o), Scrivi(atteso));
}

TEST(OpzioniIdrauliche, StoredFormAndRoundTrip) {
  OPZIONI_IDRAULICHE o;
  o.verificheIdrauliche = 1;
  o.carichiPermanentiValle = 1;
  // The last reserved byte checked: the block starts at 28, right after the integer at 24, so
  // element 19 lies at 28 + 19 = 47.
  o.riservatoI[19] = 0x5A;
  const Bytes b = Scrivi(o);
  ASSERT_EQ(b.size(), OPZIONI_IDRAULICHE::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 1);
  EXPECT_TRUE(ZeriA(b, 4, 4));
  EXPECT_EQ(DoubleA(b, 8), 2.0);
  EXPECT_EQ(DoubleA(b, 16), 1.0);
  EXPECT_EQ(Int32A(b, 24), 1);
  EXPECT_EQ(b[47], 0x5A);
  VerificaGiroCompleto(o);
}

TEST(OpzioniPortanza, StoredFormAndRoundTrip) {
  OPZIONI_PORTANZA o;
  o.metodo = PORTANZA_BUSTAMANTE_DOIX;
  o.tipoPortanza = PORTANZA_LATERALE;
  const Bytes b = Scrivi(o);
  ASSERT_EQ(b.size(), OPZIONI_PORTANZA::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 6);
  EXPECT_EQ(Int32A(b, 4), 0);
  EXPECT_EQ(Int32A(b, 8), 1);  // the first option is stored as 1
  EXPECT_EQ(Int32A(b, 12), 1);
  EXPECT_EQ(DoubleA(b, 16), 15.0);
  VerificaGiroCompleto(o, kVersioneCorrente);
}

TEST(OpzioniPortanza, OlderFilesLackOneOrBothBlocks) {
  // The versions sit on both sides of each threshold. Up to 20190526 nothing is read and the
  // defaults stay; from 20190527 four integers take 16 bytes; from 20210305 the double at offset
  // 16 brings the total to 24. So 20210304 still gives the default 15.0 although 40.0 is in the
  // buffer.
  const struct {
    const char* nome;
    std::int32_t versione;
    std::size_t letti;
    std::int32_t metodo;
    double aliquota;
  } casi[] = {
      {"noBlocks", 20190526, 0, PORTANZA_TERZAGHI, 15.0},
      {"intsOnly", 20190527, 16, PORTANZA_HANSEN, 15.0},
      {"intsOnlyLastDay", 20210304, 16, PORTANZA_HANSEN, 15.0},
      {"both", 20210305, 24, PORTANZA_HANSEN, 40.0},
  };
  OPZIONI_PORTANZA scritte;
  scritte.metodo = PORTANZA_HANSEN;
  scritte.aliquotaPunta = 40.0;
  const Bytes b = Scrivi(scritte);
  for (const auto& c : casi) {
    ZuReader r(b.data(), b.size());
    OPZIONI_PORTANZA o;
    ASSERT_TRUE(o.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(r.Pos(), c.letti) << c.nome;
    EXPECT_EQ(o.metodo, c.metodo) << c.nome;
    EXPECT_EQ(o.aliquotaPunta, c.aliquota) << c.nome;
  }
}

TEST(CoeffPortanza, DefaultsOfTheTechnicalCode) {
  COEFF_PORTANZA c;
  c.SetDefaults();
  // A sample of cells from the five rows, including one that must be exactly 0.0.
  const struct {
    std::size_t riga, colonna;
    double atteso;
  } casi[] = {
      {0, 0, 1.0}, {0, 4, 1.7},  {0, 8, 1.3},  {1, 3, 1.45}, {2, 5, 1.55},
      {2, 8, 1.25}, {3, 3, 1.6}, {4, 1, 1.6},  {4, 2, 1.3},  {4, 3, 0.0},
  };
  for (const auto& k : casi) EXPECT_EQ(c.coeff[k.riga][k.colonna], k.atteso) << k.riga << "," << k.colonna;
}

TEST(OpzioniQuoteCarichi, StoredFormAndRoundTrip) {
  OPZIONI_QUOTE_CARICHI o;
  o.riferimentoDistribuitiProfilo = 2500;
  o.quotaCarichiInput = 0;
  o.riservatoQ = 4;
  const Bytes b = Scrivi(o);
  ASSERT_EQ(b.size(), OPZIONI_QUOTE_CARICHI::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 50.0);
  EXPECT_EQ(Int32A(b, 8), 1);
  EXPECT_TRUE(ZeriA(b, 12, 4));
  EXPECT_EQ(DoubleA(b, 16), 1000.0);
  EXPECT_EQ(DoubleA(b, 40), 2500.0);
  EXPECT_EQ(Int32A(b, 48), 1);
  EXPECT_EQ(Int32A(b, 56), 0);
  EXPECT_EQ(Int32A(b, 60), 4);
  VerificaGiroCompleto(o);
}

TEST(Prezzi, StoredFormAndRoundTrip) {
  PREZZI p;
  // Set so that the integer at 72 is nonzero; it sits between doubles and is padded to 80.
  p.usaPrezzoTiranteMetro = 1;
  const Bytes b = Scrivi(p);
  ASSERT_EQ(b.size(), PREZZI::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 72.3);
  EXPECT_EQ(DoubleA(b, 16), 13.94);
  EXPECT_EQ(DoubleA(b, 56), 25.82);
  EXPECT_EQ(DoubleA(b, 64), 43.9);
  EXPECT_EQ(Int32A(b, 72), 1);
  EXPECT_TRUE(ZeriA(b, 76, 4));
  EXPECT_EQ(DoubleA(b, 80), 1.29);
  VerificaGiroCompleto(p);
}

}  // namespace test_Opzioni
