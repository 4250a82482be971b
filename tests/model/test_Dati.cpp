/*
 * Checks the project header, the general texts and the wall's dimensions in their stored form,
 * then the start and end of the model's global records. The header's Read takes the file's
 * version, which decides the layout and where the stability switch comes from. The last two tests
 * fill the globals with values unlike the defaults, then call DatiInit or DatiExit and look at
 * what is left.
 */
#include "model/Dati.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "model/Armatura.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/U_quaketab.h"

namespace test_Dati {

// A header whose every field holds its position in the stored form, from 1.
REC_LAVORO TestataNumerata() {
  REC_LAVORO l;
  std::int32_t k = 1;
  // The pointers follow the stored order, which the offset test relies on. A field added or moved
  // in the header must take the same place here.
  for (std::int32_t* f : {&l.falda, &l.winklerNota, &l.tipoProblema, &l.risultati,
                          &l.risultatiArmature, &l.nCordoli, &l.nOperazioniFase, &l.nNodi,
                          &l.nCondizioni, &l.nCombinazioni, &l.nErrori, &l.nPuntoni, &l.normativa,
                          &l.nCombinazioniBase, &l.nFasi, &l.risultatiStabilita})
    *f = k++;
  // The numbering runs on through the reserved values, from 17 to 23.
  for (auto& x : l.riservati) x = k++;
  return l;
}

// Comparing stored bytes takes in the reserved values as well, but a difference in something Write
// leaves out would go unseen.
bool Uguali(const REC_LAVORO& a, const REC_LAVORO& b) {
  return Scrivi(a) == Scrivi(b);
}

TEST(RecLavoro, StoredFormHasEveryFieldAtItsOffset) {
  const Bytes b = Scrivi(TestataNumerata());
  ASSERT_EQ(b.size(), REC_LAVORO::kStoredSize);
  // Each field is a 4-byte integer, so the one at index i starts at byte 4 * i: normativa, the
  // thirteenth, holds 13 at byte 48.
  for (std::size_t i = 0; i < 23; ++i) EXPECT_EQ(Int32A(b, 4 * i), std::int32_t(i + 1)) << i;
}

TEST(RecLavoro, RoundTrip) {
  const REC_LAVORO l = TestataNumerata();
  const Bytes b = Scrivi(l);
  ZuReader r(b.data(), b.size());
  REC_LAVORO letto;
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  // The read must end exactly at the header's end, or whatever follows it in a file would be read
  // from the wrong place.
  EXPECT_EQ(r.Pos(), b.size());
  EXPECT_TRUE(Uguali(letto, l));
}

TEST(RecLavoro, DefaultsKeepTheStabilitySwitch) {
  REC_LAVORO l = TestataNumerata();
  l.SetDefaults();
  REC_LAVORO atteso;
  // TestataNumerata gave this switch 16, its position. SetDefaults must leave it alone while the
  // other fields return to a new header's values.
  atteso.risultatiStabilita = 16;
  EXPECT_TRUE(Uguali(l, atteso));
  EXPECT_EQ(l.normativa, NORMATIVA_NTC2018);
}

TEST(RecLavoro, IsNTC) {
  const struct {
    std::int32_t normativa;
    int atteso;
  } casi[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
  for (const auto& c : casi) {
    REC_LAVORO l;
    l.normativa = c.normativa;
    EXPECT_EQ(l.IsNTC(), c.atteso) << c.normativa;
  }
}

TEST(RecLavoro, OlderFilesTakeTheStabilitySwitchFromTheResults) {
  const struct {
    const char* nome;
    std::int32_t versione;
    std::int32_t atteso;
  } casi[] = {
      {"lastDayWithoutOwnSwitch", 20200510, 1},
      {"firstDayWithOwnSwitch", 20200511, 0},
      {"firstDayOfTheNewHeader", 20180302, 1},
  };
  REC_LAVORO l;
  // The two switches differ, so the value read tells its source: 1 was taken from risultati, 0 is
  // the stored switch.
  l.risultati = 1;
  l.risultatiStabilita = 0;
  const Bytes b = Scrivi(l);
  // The same bytes are read under each version, so only the version number can change the outcome.
  // Up to 20200510 the stored 0 is replaced by risultati; from 20200511 it stands.
  for (const auto& c : casi) {
    ZuReader r(b.data(), b.size());
    REC_LAVORO letto;
    ASSERT_TRUE(letto.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(letto.risultatiStabilita, c.atteso) << c.nome;
  }
}

TEST(RecLavoro, OldHeaderMapsItsValuesAndKeepsTheRest) {
  ZuWriter w;
  // Each value is 100 plus its old position, so a field's value shows which slot filled it. For
  // instance nCordoli must get 106, from old slot 6, though it is at index 5 in the current
  // layout.
  for (std::int32_t i = 0; i < 26; ++i) w.WriteInt32(100 + i);
  const Bytes b = w.Take();
  REC_LAVORO l;
  // Marks the fields the old layout does not fill: they must keep 7 and 9. The stability switch is
  // not taken from the results here, unlike in versions 20180302 to 20200510.
  l.risultatiStabilita = 7;
  l.riservati.fill(9);
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(l.Read(r, 20180301));
  EXPECT_EQ(r.Pos(), REC_LAVORO::kOldStoredSize);
  EXPECT_EQ(l.falda, 100);
  EXPECT_EQ(l.risultatiArmature, 104);
  EXPECT_EQ(l.nCordoli, 106);
  EXPECT_EQ(l.nNodi, 108);
  EXPECT_EQ(l.nCondizioni, 110);
  EXPECT_EQ(l.normativa, 114);
  EXPECT_EQ(l.nCombinazioniBase, 120);
  EXPECT_EQ(l.nFasi, 121);
  EXPECT_EQ(l.risultatiStabilita, 7);
  EXPECT_EQ(l.riservati[6], 9);
}

TEST(RecLavoro, ShortReadLeavesTheHeaderAsItWas) {
  const Bytes b = Scrivi(TestataNumerata());
  // A single missing byte must fail the whole read. The header still equals a new one afterwards,
  // so no field may be assigned before all the bytes are known to be there.
  ZuReader r(b.data(), b.size() - 1);
  REC_LAVORO l;
  EXPECT_FALSE(l.Read(r, kVersioneCorrente));
  EXPECT_TRUE(Uguali(l, REC_LAVORO()));
}

TEST(DatiGenerali, StoredFormOffsetsAndRoundTrip) {
  DATI_GENERALI d;
  d.riservato1 = "r1";
  d.riservato2 = "r2";
  d.progetto = "Progetto";
  d.ditta = "Ditta";
  d.comune = "Comune";
  d.progettista = "Progettista";
  d.direttoreLavori = "DL";
  d.impresa = "Impresa";
  const Bytes b = Scrivi(d);
  ASSERT_EQ(b.size(), DATI_GENERALI::kStoredSize);
  // The texts lie back to back without padding: 19 and 6 bytes, then 32 for each of the others, at
  // 25, 57, 89, 121, 153 and 185.
  EXPECT_EQ(TestoA(b, 0, 19), "r1");
  EXPECT_EQ(TestoA(b, 19, 6), "r2");
  EXPECT_EQ(TestoA(b, 25, 32), "Progetto");
  EXPECT_EQ(TestoA(b, 57, 32), "Ditta");
  EXPECT_EQ(TestoA(b, 153, 32), "DL");
  EXPECT_EQ(TestoA(b, 185, 32), "Impresa");
  ZuReader r(b.data(), b.size());
  DATI_GENERALI letto;
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(Scrivi(letto), b);
  EXPECT_EQ(letto.progettista, "Progettista");
}

TEST(DatiGenerali, TextsAreCutToTheirFieldAndKeepTheirAccents) {
  DATI_GENERALI d;
  // Forty characters go into a 32-byte field: 31 are kept and the last byte is the NUL.
  d.progetto = std::string(40, 'x');
  d.comune = "Città di Forlì";
  const Bytes b = Scrivi(d);
  EXPECT_EQ(b[25 + 31], 0);  // the field always keeps its NUL
  EXPECT_EQ(b[89 + 4], 0xE0);  // "à" of the municipality as one Windows-1252 byte
  ZuReader r(b.data(), b.size());
  DATI_GENERALI letto;
  // Reading must turn the single stored byte back into the accented letter as the source text has
  // it, or the comparison below fails.
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(letto.progetto, std::string(31, 'x'));
  EXPECT_EQ(letto.comune, "Città di Forlì");
}

TEST(DimensioniParatia, DefaultsStoredFormAndRoundTrip) {
  DIMENSIONI_PARATIA d;
  const Bytes b = Scrivi(d);
  ASSERT_EQ(b.size(), DIMENSIONI_PARATIA::kStoredSize);
  // The total height, 7, is the 3 above ground plus the 4 of embedment.
  const double attesi[] = {3, 4, 7, 10, 10};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(DoubleA(b, 8 * i), attesi[i]);
  d.lunghezza = 12.5;
  const Bytes b2 = Scrivi(d);
  ZuReader r(b2.data(), b2.size());
  DIMENSIONI_PARATIA letto;
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(letto.lunghezza, 12.5);
  EXPECT_EQ(letto.infissione, 4.0);
}

TEST(DatiInit, BringsTheModelRecordsBackToTheirStartState) {
  // Every record gets a value different from its default before the call, so a reset that DatiInit
  // skipped would be seen below.
  Lavoro.normativa = NORMATIVA_DM88_TA;
  Lavoro.nCondizioni = 4;
  Dimensioni.altezzaFuoriTerra = 9;
  DatiGenerali.progetto = "vecchio";
  Materiali.rbk = 500;
  // This factor and the older edition set above both bear on the concrete modulus, so DatiInit has
  // to restore them before the modulus is worked out.
  MetodoVerifica.fattoreRck = 0.5;
  Falda.profonditaMonte = 5;
  OpzioniSisma[1].Alfa = 0.3;
  OpzioniPortanza.metodo = PORTANZA_VESIC;
  Terreni.Add(TERRENOBASE());
  CoeffPsi.Add(cPoint3D(1, 2, 3));
  // PuntiParatia is checked by element, not by count: its points go back to the origin, whereas
  // the lists are emptied.
  PuntiParatia[7] = cPoint2D(1, 1);
  ProfiloMonte.Add(cPoint2D(0, 0));
  ProfiloValle.Add(cPoint2D(0, -3));
  Tipologia.diametro = 80;
  OpzioniAnalisi.fsStatico = 2.0;
  OpzioniArmature.diametroFerri = 24;
  ArmaturaParatia.nTratti = 2;
  Superfici.Add(cSUPERFICIE());
  RisultatiPortanza.Add(cRisPortanza());
  ParametriSito.VitaNominale = 100;
  EstremoCuneoAttivo = cPoint2D(4, -1);
  EstremoCuneoPassivo = cPoint2D(-3, -5);

  DatiInit();

  EXPECT_EQ(EstremoCuneoAttivo, cPoint2D());
  EXPECT_EQ(EstremoCuneoPassivo, cPoint2D());

  EXPECT_TRUE(Superfici.IsEmpty());
  EXPECT_TRUE(RisultatiPortanza.IsEmpty());
  EXPECT_EQ(Tipologia.diametro, 40);
  EXPECT_EQ(OpzioniAnalisi.fsStatico, 1.3);
  EXPECT_EQ(OpzioniArmature.diametroFerri, 16);
  EXPECT_EQ(ArmaturaParatia.nTratti, 0);
  EXPECT_EQ(ParametriSito.VitaNominale, 50);

  EXPECT_EQ(ProfiloMonte.Count(), 0);
  EXPECT_EQ(ProfiloValle.Count(), 0);
  EXPECT_TRUE(Terreni.IsEmpty());
  EXPECT_TRUE(CoeffPsi.IsEmpty());
  EXPECT_EQ(PuntiParatia[7], cPoint2D());

  EXPECT_EQ(Lavoro.normativa, NORMATIVA_NTC2018);
  EXPECT_EQ(Lavoro.nCondizioni, 0);
  EXPECT_EQ(Dimensioni.altezzaFuoriTerra, 3.0);
  // The total was not touched above; it must agree with the restored 3.0 and the embedment of 4.
  EXPECT_EQ(Dimensioni.altezzaTotale, 7.0);
  EXPECT_TRUE(DatiGenerali.progetto.empty());
  EXPECT_EQ(MetodoVerifica.fattoreRck, 0.83);
  // The modulus follows the restored method and edition, not the old ones.
  EXPECT_NEAR(Materiali.ecls, 307953.37, 0.01);
  EXPECT_EQ(Falda.profonditaMonte, 1.0);
  EXPECT_EQ(OpzioniSisma[1].Alfa, 1.0);
  EXPECT_EQ(OpzioniPortanza.metodo, PORTANZA_TERZAGHI);
}

TEST(DatiExit, EmptiesTheLists) {
  // Each list gets one element first, so finding it empty afterwards proves that DatiExit cleared
  // it.
  Terreni.Add(TERRENOBASE());
  CoeffPsi.Add(cPoint3D(1, 2, 3));
  ProfiloMonte.Add(cPoint2D(0, 0));
  Superfici.Add(cSUPERFICIE());
  RisultatiPortanza.Add(cRisPortanza());
  DatiExit();
  EXPECT_EQ(ProfiloMonte.Count(), 0);
  EXPECT_TRUE(Superfici.IsEmpty());
  EXPECT_TRUE(RisultatiPortanza.IsEmpty());
  EXPECT_TRUE(Terreni.IsEmpty());
  EXPECT_TRUE(CoeffPsi.IsEmpty());
}

}  // namespace test_Dati
