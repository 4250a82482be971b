/*
 * Checks how drawing options, the font table and the report settings are laid out in bytes and
 * read back, and how the shared globals are reset. Most tests write an object, look at single
 * values at fixed offsets, then read the bytes through a ZuReader; where a file version is passed,
 * it decides which fields are taken. Short or damaged input must make the read fail while the
 * target keeps what it held. The last test works on globals, which Dati2Init returns to their
 * defaults and Dati2Exit empties of list items.
 */
#include "model/Dati2.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"

namespace test_Dati2 {

TEST(OpzioniDisegno, StoredFormAndDefaults) {
  OPZIONI_DISEGNO o;
  o.quotaCarichi = 1;
  o.evidenziaStratiFalda = 1;
  const Bytes b = Scrivi(o);
  ASSERT_EQ(b.size(), OPZIONI_DISEGNO::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 1);
  EXPECT_EQ(Int32A(b, 4), 1);
  EXPECT_EQ(DoubleA(b, 16), 100.0);
  EXPECT_EQ(DoubleA(b, 40), 50.0);
  EXPECT_EQ(Int32A(b, 48), 0);
  EXPECT_EQ(Int32A(b, 52), 1);
  EXPECT_EQ(Int32A(b, 56), 1);  // caratteristicheStrati
  EXPECT_EQ(Int32A(b, 72), 1);  // soloElementiAttivi
  EXPECT_EQ(Int32A(b, 76), 1);  // coloriTipoTirante
  EXPECT_EQ(Int32A(b, 80), 0);  // visualizzaSpinte
  EXPECT_EQ(Int32A(b, 88), 1);  // spintaFalda
  EXPECT_EQ(Int32A(b, 92), 1);  // evidenziaStratiFalda
  EXPECT_EQ(Int32A(b, 96), 33023);
  EXPECT_EQ(Int32A(b, 100), 8571135);
  OPZIONI_DISEGNO letto;
  // The target starts out different from the saved object, so the byte comparison below can only
  // succeed if Read really overwrites it. Writing the result again compares the whole stored form
  // without naming each field.
  letto.didascalie = 0;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letto.Read(r, 20150119));
  EXPECT_EQ(Scrivi(letto), b);
}

TEST(OpzioniDisegno, OlderFilesLackTheThrustColours) {
  OPZIONI_DISEGNO o;
  o.coloreSpintaAttiva = clBlue;
  o.coloreSpintaPassiva = clGreen;
  o.visualizzaCunei = 3;
  const Bytes b = Scrivi(o);
  // Both rows read the same bytes. The earlier version stops after 96 and leaves the yellow set
  // beforehand; the later one goes on for two more four-byte colours, to 104, and takes the stored
  // blue.
  const struct {
    const char* nome;
    std::int32_t versione;
    std::size_t letti;
    TColor attiva;
  } casi[] = {{"20150118", 20150118, 96, clYellow}, {"20150119", 20150119, 104, clBlue}};
  for (const auto& c : casi) {
    OPZIONI_DISEGNO letto;
    letto.coloreSpintaAttiva = clYellow;
    ZuReader r(b.data(), b.size());
    ASSERT_TRUE(letto.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(r.Pos(), c.letti) << c.nome;
    EXPECT_EQ(letto.visualizzaCunei, 3) << c.nome;
    EXPECT_EQ(letto.coloreSpintaAttiva, c.attiva) << c.nome;
  }
  OPZIONI_DISEGNO intatto;
  // 100 bytes cover visualizzaCunei, which lies in the first 96, but cut off the last colour. The
  // field must still be 0 and not the stored 3, so nothing may be copied before the whole read has
  // succeeded.
  ZuReader corto(b.data(), 100);
  EXPECT_FALSE(intatto.Read(corto, 20200101));
  EXPECT_EQ(intatto.visualizzaCunei, 0);
}

// An entry is four fonts of 60 bytes followed by four colours of 4 bytes, 256 in all, and 28
// entries make 7168. Font 3 therefore starts at 180 and colour 3 at 252; the face name lies 28
// bytes into its font.
TEST(FontDisegno, TableIs28EntriesOf256Bytes) {
  TABELLA_FONT_DISEGNO t{};
  t[1].font[0].lfHeight = -20;
  t[1].colore[3] = clNavy;
  t[27].font[3].lfFaceName = "Courier New";
  ZuWriter w;
  WriteFontDisegno(w, t);
  const Bytes b = w.Take();
  ASSERT_EQ(b.size(), 7168u);
  EXPECT_EQ(Int32A(b, 256), -20);
  EXPECT_EQ(Int32A(b, 256 + 252), clNavy);
  EXPECT_EQ(TestoA(b, 27 * 256 + 180 + 28, 32), "Courier New");
  TABELLA_FONT_DISEGNO letta{};
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(ReadFontDisegno(r, letta));
  EXPECT_EQ(letta[27].font[3].lfFaceName, "Courier New");
  // Four bytes are missing at the very end, in the last entry. The table filled by the good read
  // must survive the failed one.
  ZuReader corto(b.data(), b.size() - 4);
  EXPECT_FALSE(ReadFontDisegno(corto, letta));
  EXPECT_EQ(letta[1].colore[3], clNavy);
}

TEST(Relazione, DefaultsAndStoredForm) {
  cRelazione rel;
  EXPECT_EQ(rel.NomeFile, "relparatia");
  EXPECT_EQ(rel.DisSpinte, 0);
  EXPECT_EQ(rel.DisVerifiche, 1);
  rel.Combinazioni.Add(1);
  rel.Combinazioni.Add(0);
  rel.Combinazioni.Add(1);
  rel.SezioniMN.Add(-0.5);
  rel.SezioniMN.Add(-2.0);
  ZuWriter w;
  EXPECT_EQ(rel.Write(w), 1);
  const Bytes b = w.Take();
  // 36 switches of four bytes take 144, then come a count with three four-byte items and a count
  // with two doubles. The sum leaves no room for NomeFile, which is not stored.
  ASSERT_EQ(b.size(), 144u + 4 + 12 + 4 + 16);
  // Defaults by stored position, reserved ones 0.
  const std::int32_t attesi[36] = {1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0,
                                   1, 1, 0, 0, 10, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
  for (int i = 0; i < 36; ++i) EXPECT_EQ(Int32A(b, std::size_t(4 * i)), attesi[i]) << i;
  EXPECT_EQ(Int32A(b, 144), 3);
  // The items start at 148, after the count, so 152 is the second one, the 0 between two ones.
  EXPECT_EQ(Int32A(b, 152), 0);
  EXPECT_EQ(Int32A(b, 160), 2);
  EXPECT_EQ(DoubleA(b, 172), -2.0);
}

TEST(Relazione, ReadKeepsTheRunOwnSettings) {
  cRelazione salvata;
  salvata.CorpoRigido = 0;
  salvata.PassoSezioni = 7;
  salvata.Combinazioni.Add(0);
  salvata.Combinazioni.Add(1);
  salvata.SezioniMN.Add(-1.25);
  salvata.SezioniMN.Add(-0.25);
  salvata.NomeFile = "dal file";
  salvata.DisSpinte = 1;
  ZuWriter w;
  salvata.Write(w);
  const Bytes b = w.Take();
  // CorpoRigido is stored as 0 in both cases. The older version turns it to 1 whatever the bytes
  // say, the newer one keeps the stored value.
  const struct {
    const char* nome;
    std::int32_t versione;
    std::int32_t corpoRigido;
  } casi[] = {{"20180329SwitchesRigidBodyOn", 20180329, 1},
              {"20180330KeepsTheStoredValue", 20180330, 0}};
  for (const auto& c : casi) {
    cRelazione letta;
    // The target already holds one combination. A count of 2 after the read shows that the list is
    // replaced; appending would give 3.
    letta.Combinazioni.Add(1);
    letta.NomeFile = "corrente";
    ZuReader r(b.data(), b.size());
    ASSERT_TRUE(letta.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(letta.CorpoRigido, c.corpoRigido) << c.nome;
    EXPECT_EQ(letta.PassoSezioni, 7) << c.nome;
    ASSERT_EQ(letta.Combinazioni.Count(), 2) << c.nome;
    EXPECT_EQ(letta.Combinazioni[1], 1) << c.nome;
    ASSERT_EQ(letta.SezioniMN.Count(), 2) << c.nome;
    EXPECT_EQ(letta.SezioniMN[0], -1.25) << c.nome;
    EXPECT_EQ(letta.NomeFile, "corrente") << c.nome;
    EXPECT_EQ(letta.DisSpinte, 0) << c.nome;
  }
}

TEST(Relazione, DamagedListLeavesTheSettings) {
  cRelazione salvata;
  salvata.Combinazioni.Add(1);
  ZuWriter w;
  salvata.Write(w);
  Bytes b = w.Take();
  // The count of the first list, at offset 144, now promises 2^28 items of four bytes, far more
  // than the buffer holds. The switches before it are intact, yet none of them may reach the
  // target.
  const std::int32_t enorme = 1 << 28;
  std::memcpy(b.data() + 144, &enorme, 4);
  cRelazione letta;
  letta.Pressioni = 1;
  letta.SezioniMN.Add(-3);
  ZuReader r(b.data(), b.size());
  EXPECT_FALSE(letta.Read(r, 20200101));
  EXPECT_EQ(letta.Pressioni, 1);
  EXPECT_EQ(letta.SezioniMN.Count(), 1);
}

TEST(Relazione, OldSettingsBlock) {
  std::vector<std::uint8_t> vecchio(cRelazione::kDimensioneVecchieOpzioni, 0);
  // Writes four bytes at a raw offset with no bounds check, so the offset must stay at least four
  // bytes before the end of the block.
  auto metti = [&](int offset, std::int32_t v) { std::memcpy(vecchio.data() + offset, &v, 4); };
  metti(0, 0);       // Intestazione
  metti(16, 1);      // RisultatiSintesi
  metti(1396, 0);    // both RisultatiSpinte and VerificheTiranti
  metti(1400, 1);    // Pressioni
  metti(1488, 0);    // Fessurazione
  metti(1392, 1);    // DiagrammaMNParatia
  cRelazione rel;
  // Values set before the call show three behaviours: RisultatiSpinte is overwritten from the
  // block, ValoriNodali and PassoSezioni get fixed values, CorpoRigido and riservato26 stay as
  // they are.
  rel.RisultatiSpinte = 1;
  rel.CorpoRigido = 0;
  rel.riservato26 = 5;
  rel.ValoriNodali = 0;
  rel.PassoSezioni = 3;
  ASSERT_TRUE(rel.SetOpzioni(vecchio));
  EXPECT_EQ(rel.Intestazione, 0);
  EXPECT_EQ(rel.RisultatiSintesi, 1);
  EXPECT_EQ(rel.RisultatiSpinte, 0);
  EXPECT_EQ(rel.VerificheTiranti, 0);
  EXPECT_EQ(rel.Pressioni, 1);
  EXPECT_EQ(rel.Fessurazione, 0);
  EXPECT_EQ(rel.DiagrammaMNParatia, 1);
  // Fixed values and the switches the old block does not set.
  EXPECT_EQ(rel.DatiModello, 0);
  EXPECT_EQ(rel.ValoriNodali, 1);
  EXPECT_EQ(rel.PassoSezioni, 10);
  EXPECT_EQ(rel.Flessione, 1);
  EXPECT_EQ(rel.CorpoRigido, 0);
  EXPECT_EQ(rel.riservato26, 5);

  // The shortened block still contains the new 1 at 1396. RisultatiSpinte staying 0 means the
  // length is checked before any value is taken.
  metti(1396, 1);
  vecchio.resize(1492);
  EXPECT_FALSE(rel.SetOpzioni(vecchio));
  EXPECT_EQ(rel.RisultatiSpinte, 0);
}

TEST(Relazione, SwitchesByPositionAndTheirCaptions) {
  cRelazione rel;
  const struct {
    int i;
    std::int32_t cRelazione::*campo;
    const char* etichetta;
  } casi[] = {
      {0, &cRelazione::Intestazione, "Intestazione"},
      {16, &cRelazione::Dichiarazioni, "Dichiarazioni  N.T.C. 2008 (punto 10.2)"},
      {25, &cRelazione::CorpoRigido, "Verifiche corpo rigido"},
      {26, &cRelazione::riservato26, ""},
      {33, &cRelazione::DiagrammaMNParatia, "Stampa diagramma M-N"},
      {35, &cRelazione::riservato35, ""},
  };
  for (const auto& c : casi) {
    // Addresses are compared because many switches hold the same value, so equal contents would
    // not show that a position leads to the right field.
    EXPECT_EQ(rel.Interruttore(c.i), &(rel.*c.campo)) << c.i;
    EXPECT_EQ(cRelazione::GetEtichettaInterruttore(c.i), c.etichetta) << c.i;
  }
  // Valid positions run from 0 to 35. Outside them the result is null, so a caller must test it
  // before use.
  EXPECT_EQ(rel.Interruttore(36), nullptr);
  EXPECT_EQ(rel.Interruttore(-1), nullptr);
  EXPECT_EQ(cRelazione::GetEtichettaDisegno(7), "Stabilità globale");
  EXPECT_EQ(cRelazione::GetEtichettaDisegno(9), "");
}

TEST(Dati2, StartUpAndShutDown) {
  // The globals are dirtied first; otherwise the defaults seen after Dati2Init could simply be
  // those of construction.
  Griglia.passoX = 1;
  OpzioniDisegno.didascalie = 0;
  FontDisegno[3].font[0].lfHeight = 9;
  DidascalieInput.Add(DIDASCALIA());
  Relazione.Combinazioni.Add(1);
  Relazione.NomeFile = "altro";
  Dati2Init();
  EXPECT_EQ(Griglia.passoX, 0.25);
  EXPECT_EQ(Griglia.coloreGriglia, 12632256);
  EXPECT_EQ(OpzioniDisegno.didascalie, 1);
  EXPECT_EQ(FontDisegno[3].font[0].lfHeight, 0);
  EXPECT_TRUE(DidascalieInput.IsEmpty());
  EXPECT_TRUE(Relazione.Combinazioni.IsEmpty());
  EXPECT_EQ(Relazione.NomeFile, "relparatia");
  DidascalieGrafica.Add(DIDASCALIA());
  Relazione.SezioniMN.Add(-1);
  Dati2Exit();
  EXPECT_TRUE(DidascalieGrafica.IsEmpty());
  EXPECT_TRUE(Relazione.SezioniMN.IsEmpty());
}

}  // namespace test_Dati2
