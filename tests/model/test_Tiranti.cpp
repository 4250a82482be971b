/*
 * Checks the stored byte form, the lengths, counts and factors of anchor types, anchor rows and
 * per-row results against numbers worked by hand. A row holds an index into the global list of
 * types and a result record an index into the global list of rows, so cases fill those lists first
 * and then ask a row or a result to follow its index. Stored forms are written to bytes, looked up
 * at fixed offsets, read back and written again. Forms of older versions are made by cutting byte
 * ranges out of the current form and reading the rest with an older version number. The fixture
 * puts the globals back after each of its tests, while the last test runs without it and ends on a
 * fresh start-up of the model.
 */
#include "model/Tiranti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ModelTestUtil.h"
#include "model/Dati.h"
#include "model/Carico.h"
#include "model/Materiali.h"
#include "model/Puntoni.h"
#include "model/Vincolo.h"

namespace test_Tiranti {

// Keeps the globals the anchors read and gives them back after each test.
class Tiranti : public ::testing::Test {
 protected:
  // Starts from default records and empty lists, so the first type and the first row a test adds
  // have index 0. The old contents are not lost here, since the private members have copied them
  // by the time this runs.
  void SetUp() override {
    Lavoro = REC_LAVORO();
    Dimensioni = DIMENSIONI_PARATIA();
    TipiTiranti.Clear();
    FileTiranti.Clear();
  }
  void TearDown() override {
    Lavoro = lavoro_;
    Dimensioni = dimensioni_;
    TipiTiranti = tipi_;
    FileTiranti = file_;
  }

  // A type of kind `tipo` and calculation `calcolo` at the end of the list.
  static std::int32_t AggiungiTipo(std::int32_t tipo, std::int32_t calcolo) {
    // The index returned stays good as a row's `tipo` while entries are only added at the end. The
    // other fields keep the defaults of a new type, and the cases count on them, such as one
    // strand of 0.93 and a 12 cm drill hole.
    cTipoTirante t;
    t.tipo = tipo;
    t.calcolo = calcolo;
    TipiTiranti.Add(t);
    return TipiTiranti.Count() - 1;
  }
  // A row of type `tipo` at the end of the list.
  static std::int32_t AggiungiFila(std::int32_t tipo, double quota = 2.0,
                                   double inclinazione = 0.0) {
    // The type index is not checked here: a row may be added with an index that has no type, which
    // is how the orphan rows below are made. A new row has a bond length of 8 and a total length
    // of 12.
    FILE_TIRANTI f;
    f.tipo = tipo;
    f.quota = quota;
    f.inclinazione = inclinazione;
    FileTiranti.Add(f);
    return FileTiranti.Count() - 1;
  }

 private:
  // These initialisers copy the globals while the fixture object is built, which gtest does before
  // it calls SetUp. Moving the copies to the end of SetUp would save the emptied lists and give
  // those back instead.
  REC_LAVORO lavoro_ = Lavoro;
  DIMENSIONI_PARATIA dimensioni_ = Dimensioni;
  Lista<cTipoTirante> tipi_ = TipiTiranti;
  Lista<FILE_TIRANTI> file_ = FileTiranti;
};

// Lets a list be written in place inside a table of cases. Empty braces give an empty list, which
// the cases use for steps that have no value.
Lista<double> ListaDi(std::initializer_list<double> valori) {
  Lista<double> l;
  for (double v : valori) l.Add(v);
  return l;
}

TEST_F(Tiranti, CodeFactorRecords) {
  const Bytes c = Scrivi(COEFF_TIRANTI());
  ASSERT_EQ(c.size(), COEFF_TIRANTI::kStoredSize);
  EXPECT_EQ(DoubleA(c, 0), 1.2);
  EXPECT_EQ(DoubleA(c, 8), 2.0);

  CORRELAZIONE_TIRANTI k;
  EXPECT_EQ(k.xiA3, 1.0);
  k.SetDefaults();
  // The class changes after SetDefaults and UpdateFattori is not called, so the factors stay the
  // 1.8 and 1.8 of class 0 although class 3 would give 1.65 and 1.6. Writing a record stores the
  // fields as they are and derives nothing.
  k.classe = 3;
  const Bytes b = Scrivi(k);
  ASSERT_EQ(b.size(), CORRELAZIONE_TIRANTI::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 3);
  // The class takes four bytes and four zero bytes follow it, which puts the first double at
  // offset 8. With the gap filled, equal records give equal bytes and can be compared whole.
  EXPECT_TRUE(ZeriA(b, 4, 4));
  EXPECT_EQ(DoubleA(b, 8), 1.8);
  EXPECT_EQ(DoubleA(b, 16), 1.8);
  ZuReader r(b.data(), b.size());
  CORRELAZIONE_TIRANTI letta;
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(Scrivi(letta), b);
}

TEST_F(Tiranti, CorrelationFactorsByClass) {
  const struct {
    std::int32_t classe;
    double xiA3;
    double xiA4;
  } casi[] = {
      {0, 1.8, 1.8}, {1, 1.75, 1.7}, {2, 1.7, 1.65}, {3, 1.65, 1.6}, {4, 1.6, 1.55},
      // Outside the table: the previous pair stays.
      {7, 1.2, 1.3}, {-1, 1.2, 1.3},
  };
  for (const auto& c : casi) {
    CORRELAZIONE_TIRANTI k;
    // The starting pair 1.2 and 1.3 is in no row of the table, so a class outside 0 to 4 that
    // wrote either factor would show.
    k.xiA3 = 1.2;
    k.xiA4 = 1.3;
    k.classe = c.classe;
    k.UpdateFattori();
    EXPECT_EQ(k.xiA3, c.xiA3) << c.classe;
    EXPECT_EQ(k.xiA4, c.xiA4) << c.classe;
  }
}

// Areas are in cm2. Two bars of 24 mm give 2 x pi x 1.2^2 = 9.0478. The tube gives pi/4 x (8.88^2
// - 7.12^2) = 22.117, the inner diameter being the outer one less two walls of 0.88 cm.
TEST_F(Tiranti, SteelAreaByKind) {
  const struct {
    const char* nome;
    std::int32_t tipo;
    double atteso;
  } casi[] = {
      {"default strands", TIRANTE_ATTIVO_TREFOLI, 0.93},
      {"two 24 mm bars", TIRANTE_PASSIVO_TONDINI, 9.0478},
      {"tube 88.8 x 8.8", TIRANTE_PASSIVO_TUBOLARE, 22.117},
      {"unknown kind keeps the area", 5, 0.93},
  };
  for (const auto& c : casi) {
    cTipoTirante t;
    // Only the bar case depends on this count; the strand and tube cases must come out the same
    // with two bars set.
    t.nTondini = 2;
    t.tipo = c.tipo;
    t.CalcolaArea();
    EXPECT_NEAR(t.area, c.atteso, 5e-4) << c.nome;
  }
}

TEST_F(Tiranti, AnchorTypeStoredFormAndRoundTrip) {
  cTipoTirante t;
  // The name is stored in a field of 64 bytes with one byte for each character, so the letter
  // before 32 must come out as the single byte D8.
  t.nome = "Passivo Ø32";
  t.tipo = 1;
  t.calcolo = 1;
  t.superficie = 2;
  t.parametriInterazione = 1;
  t.tipoSpinta = 3;
  t.lunghezzaLibera = 1;
  t.caTipo = 0.5;
  t.coeffSpinta = 0.45;
  t.nTondini = 3;
  t.nTrefoli = 4;
  t.spessoreTubolare = 6.3;
  t.bustamante = 1;
  t.correttivo = 0;
  t.tensioneMalta = 0;
  t.rbkMalta = 300;
  t.classeMalta = 2;
  t.acciaio = 5;
  t.massimizzaTiro = 1;
  t.riservatoTT = 6;
  // The area is a derived field that is stored like the others, so it has to be computed before
  // the record is written; the read gives back the stored value.
  t.CalcolaArea();
  const Bytes b = Scrivi(t);
  ASSERT_EQ(b.size(), cTipoTirante::kStoredSize);
  // Fields follow each other without padding: the double rbkMalta sits at 180, straight after the
  // integer at 176, which is no multiple of 8. The name runs from 204 to 268, where the colour
  // starts. A field put in anywhere shifts all that come after it and makes stored records
  // unreadable without a version check.
  const struct {
    std::size_t offset;
    std::int32_t valore;
  } interi[] = {{0, 1}, {4, 1}, {8, 2}, {12, 1}, {16, 3}, {20, 1}, {136, 3}, {140, 4},
                {168, 1}, {172, 0}, {176, 0}, {188, 2}, {192, 5}, {196, 1}, {200, 6},
                {268, RGB(0, 128, 192)}};
  for (const auto& i : interi) EXPECT_EQ(Int32A(b, i.offset), i.valore) << i.offset;
  EXPECT_EQ(DoubleA(b, 24), 0.5);       // caTipo
  EXPECT_EQ(DoubleA(b, 72), 0.93);      // areaTrefolo
  EXPECT_EQ(DoubleA(b, 80), 1.3);       // coeffCaduta
  EXPECT_EQ(DoubleA(b, 128), 0.45);     // coeffSpinta
  EXPECT_EQ(DoubleA(b, 144), 6.3);      // spessoreTubolare
  EXPECT_EQ(DoubleA(b, 152), 12.0);     // diametroPerforazione
  EXPECT_EQ(DoubleA(b, 160), t.area);
  EXPECT_EQ(DoubleA(b, 180), 300.0);    // rbkMalta
  // The literal is split because a hex escape takes as many hex digits as follow it: written in
  // one piece, the 3 and the 2 would become part of the escape.
  EXPECT_EQ(TestoA(b, 204, 64), "Passivo \xD8" "32");
  ZuReader r(b.data(), b.size());
  cTipoTirante letto;
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(r.Pos(), b.size());
  EXPECT_EQ(letto.nome, t.nome);
  EXPECT_EQ(Scrivi(letto), b);
}

TEST_F(Tiranti, AnchorTypesOfOlderFiles) {
  cTipoTirante t;
  t.lunghezzaLibera = 1;
  t.tensioneMalta = 0;
  t.massimizzaTiro = 1;
  t.riservatoTT = 6;
  const Bytes corrente = Scrivi(t);
  // Byte ranges each older form lacks: [begin, end) in the current layout.
  struct Taglio {
    // The ranges are those of the offsets in the test above: 20 holds lunghezzaLibera, 176
    // tensioneMalta, and 196 to 204 the pair massimizzaTiro and riservatoTT.
    std::size_t da;
    std::size_t a;
  };
  const Taglio senzaLibera{20, 24}, senzaMalta{176, 180}, senzaMassimizza{196, 204};
  // Each change of form is tried at the first version that has the field and at the one just
  // before, so a limit moved by one shows up. The last four columns are what the four fields must
  // hold after the read.
  const struct {
    const char* nome;
    std::int32_t versione;
    std::vector<Taglio> tagli;  // from the end backwards
    std::int32_t lunghezzaLibera;
    std::int32_t tensioneMalta;
    std::int32_t massimizzaTiro;
    std::int32_t riservatoTT;
  } casi[] = {
      {"current", 20230118, {}, 1, 0, 1, 6},
      {"before the initial-pull switch", 20230117, {senzaMassimizza}, 1, 0, 0, 9},
      {"with the free-length rule", 20190522, {senzaMassimizza}, 1, 0, 0, 9},
      {"before the free-length rule", 20190521, {senzaMassimizza, senzaLibera}, 0, 0, 0, 9},
      {"with the grout limit", 20140205, {senzaMassimizza, senzaLibera}, 0, 0, 0, 9},
      {"before the grout limit", 20140204, {senzaMassimizza, senzaMalta, senzaLibera}, 0, 9, 0,
       9},
  };
  for (const auto& c : casi) {
    Bytes b = corrente;
    // Cutting the later range first leaves the offsets of the earlier ones valid. Were 20 to 24
    // cut first, the grout range would already have moved to 172 to 176 and the wrong bytes would
    // go.
    for (const Taglio& k : c.tagli)
      b.erase(b.begin() + std::ptrdiff_t(k.da), b.begin() + std::ptrdiff_t(k.a));
    cTipoTirante letto;
    // A 9 marks a field the read did not touch. For a form that lacks them, lunghezzaLibera and
    // massimizzaTiro are set to 0, while tensioneMalta and riservatoTT keep what the record held
    // before, here the 9.
    letto.lunghezzaLibera = letto.tensioneMalta = letto.massimizzaTiro = letto.riservatoTT = 9;
    ZuReader r(b.data(), b.size());
    ASSERT_TRUE(letto.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(r.Left(), 0u) << c.nome;
    EXPECT_EQ(letto.lunghezzaLibera, c.lunghezzaLibera) << c.nome;
    EXPECT_EQ(letto.tensioneMalta, c.tensioneMalta) << c.nome;
    EXPECT_EQ(letto.massimizzaTiro, c.massimizzaTiro) << c.nome;
    EXPECT_EQ(letto.riservatoTT, c.riservatoTT) << c.nome;
    // The steel at 192 and the colour at 268 lie behind the cuts, so a read that skipped too much
    // or too little would get them wrong.
    EXPECT_EQ(letto.acciaio, t.acciaio) << c.nome;
    EXPECT_EQ(letto.colore, t.colore) << c.nome;
  }
}

TEST_F(Tiranti, ShortAnchorTypeLeavesTheTypeUnchanged) {
  cTipoTirante t;
  t.nome = "Altro";
  const Bytes b = Scrivi(t);
  // One byte short, the record lacks only the end of the colour, and the name comes before it. The
  // name must still be the default after the failed read: a type is taken over whole or not at
  // all.
  ZuReader r(b.data(), b.size() - 1);
  cTipoTirante letto;
  EXPECT_FALSE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(letto.nome, "Tirante attivo (trefoli)");
}

TEST_F(Tiranti, AnchorTypeEqualityIgnoresOnlyPresentation) {
  const cTipoTirante base;
  const struct {
    const char* nome;
    // A lambda without captures converts to a plain function pointer, so each case can change one
    // field of a copy of the default type.
    void (*cambia)(cTipoTirante&);
    int atteso;
  } casi[] = {
      {"name", [](cTipoTirante& t) { t.nome += " bis"; }, 1},
      {"colour", [](cTipoTirante& t) { t.colore = 0; }, 1},
      {"area", [](cTipoTirante& t) { t.area = 3; }, 1},
      {"grout class", [](cTipoTirante& t) { t.classeMalta = 4; }, 1},
      {"kind", [](cTipoTirante& t) { t.tipo = 1; }, 0},
      {"drilling diameter", [](cTipoTirante& t) { t.diametroPerforazione = 12.0001; }, 0},
      {"free length", [](cTipoTirante& t) { t.lunghezzaLibera = 1; }, 0},
      {"grout strength", [](cTipoTirante& t) { t.rbkMalta = 251; }, 0},
      {"steel", [](cTipoTirante& t) { t.acciaio = 1; }, 0},
      {"reserved", [](cTipoTirante& t) { t.riservatoTT = 1; }, 0},
  };
  for (const auto& c : casi) {
    cTipoTirante altro = base;
    c.cambia(altro);
    EXPECT_EQ(base.IsEqual(altro), c.atteso) << c.nome;
    // Asked both ways round, because the result must not depend on which of the two types is the
    // receiver. A drilling diameter of 12.0001 against 12 already counts as different.
    EXPECT_EQ(altro.IsEqual(base), c.atteso) << c.nome;
  }
}

TEST_F(Tiranti, SteelResistanceByCode) {
  cTipoTirante t;
  // Entry 9 of the table is the steel a new type has. Both DM88 codes take its allowable stress as
  // it stands, while NTC2018 divides the yield strength by the factor gammaS of MetodoVerifica.
  const TIPO_ACCIAIO& a = TabellaAcciai[9];
  Lavoro.normativa = NORMATIVA_DM88_TA;
  EXPECT_EQ(t.GetResistenzaAcciaio(), a.tensioneAmmissibile);
  Lavoro.normativa = NORMATIVA_DM88_SL;
  EXPECT_EQ(t.GetResistenzaAcciaio(), a.tensioneAmmissibile);
  Lavoro.normativa = NORMATIVA_NTC2018;
  EXPECT_DOUBLE_EQ(t.GetResistenzaAcciaio(), a.fyk / MetodoVerifica.gammaS);
  // An index equal to NUMERO_ACCIAI gives 0 instead of a table entry, so a caller that divides by
  // the resistance has to allow for zero.
  t.acciaio = NUMERO_ACCIAI;
  EXPECT_EQ(t.GetResistenzaAcciaio(), 0.0);
}

TEST_F(Tiranti, AnchorRowStoredFormAndRoundTrip) {
  FILE_TIRANTI f;
  f.tipo = 2;
  f.allineamento = 1;
  f.inclinazione = 15;
  f.nTiranti = 7;
  f.riservatoFT = 3;
  f.cordolo = 0;
  f.tiroIniziale = 25000;
  const Bytes b = Scrivi(f);
  ASSERT_EQ(b.size(), FILE_TIRANTI::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 2);
  // The first double follows the four-byte type directly at offset 4: the row is packed too.
  // Fields not set above are checked by their defaults, down to the lengths 12 and 8 at 76 and 84.
  EXPECT_EQ(DoubleA(b, 4), 0.25);
  EXPECT_EQ(DoubleA(b, 12), 0.2);
  EXPECT_EQ(DoubleA(b, 20), 1.5);
  EXPECT_EQ(Int32A(b, 28), 1);
  EXPECT_EQ(DoubleA(b, 32), 15.0);
  EXPECT_EQ(Int32A(b, 40), 7);
  EXPECT_EQ(Int32A(b, 44), 3);
  EXPECT_EQ(DoubleA(b, 48), 1.0);
  EXPECT_EQ(DoubleA(b, 56), 1.0);
  EXPECT_EQ(Int32A(b, 64), 0);
  EXPECT_EQ(DoubleA(b, 68), 25000.0);
  EXPECT_EQ(DoubleA(b, 76), 12.0);
  EXPECT_EQ(DoubleA(b, 84), 8.0);
  ZuReader r(b.data(), b.size());
  FILE_TIRANTI letta;
  ASSERT_TRUE(letta.Read(r, kVersioneCorrente));
  EXPECT_EQ(Scrivi(letta), b);
}

TEST_F(Tiranti, BondLengthOfPassiveRowsInOldFilesWithoutResults) {
  // The types must be in the list before a row is read, since Read looks up the row's type to tell
  // a passive anchor from an active one.
  const std::int32_t attivo = AggiungiTipo(TIRANTE_ATTIVO_TREFOLI, TIRANTE_VERIFICA);
  const std::int32_t passivo = AggiungiTipo(TIRANTE_PASSIVO_TONDINI, TIRANTE_VERIFICA);
  const struct {
    const char* nome;
    std::int32_t versione;
    std::int32_t risultati;
    std::int32_t tipo;
    double fondazione;
  } casi[] = {
      {"passive, old, no results", 20180329, 0, passivo, 0},
      {"active, old, no results", 20180329, 0, attivo, 8},
      {"passive, old, with results", 20180329, 1, passivo, 8},
      {"passive, newer", 20180330, 0, passivo, 8},
      {"type that does not exist", 20180329, 0, 5, 8},
  };
  for (const auto& c : casi) {
    // Read also looks at this global, so the flag has to be set before the rows are read. The
    // stored 8 becomes 0 only when the type is passive, the version is 20180329 or older and there
    // are no results; one condition missing keeps the 8.
    Lavoro.risultati = c.risultati;
    FILE_TIRANTI f;
    f.tipo = c.tipo;
    const Bytes b = Scrivi(f);
    ZuReader r(b.data(), b.size());
    FILE_TIRANTI letta;
    ASSERT_TRUE(letta.Read(r, c.versione)) << c.nome;
    EXPECT_EQ(letta.fondazione, c.fondazione) << c.nome;
  }
}

TEST_F(Tiranti, RowTypeIsCheckedWhereverItIsUsed) {
  AggiungiTipo(TIRANTE_ATTIVO_TREFOLI, TIRANTE_PROGETTO);
  const std::int32_t buona = AggiungiFila(0);
  // Type 0 is the only one, so index 1 is the first past the end, and the -1 set further down is
  // the other side of the range.
  const std::int32_t orfana = AggiungiFila(1);
  EXPECT_EQ(FileTiranti[buona].GetTipo(), &TipiTiranti[0]);
  EXPECT_EQ(FileTiranti[orfana].GetTipo(), nullptr);
  FileTiranti[orfana].tipo = -1;
  EXPECT_EQ(FileTiranti[orfana].GetTipo(), nullptr);

  RISULTATI_TIRANTE ris;
  ris.fila = orfana;
  // Without a type the lengths come from the first two values, 1 and 2, not from the last two. The
  // factor of safety is then a fixed 100.
  ris.valori = {1, 2, 0, 0, 0, 5, 6};
  EXPECT_EQ(ris.GetTipo(), nullptr);
  double fondazione = 0, totale = 0;
  ris.GetValoriProgetto(fondazione, totale);
  EXPECT_EQ(fondazione, 1.0);
  EXPECT_EQ(totale, 2.0);
  EXPECT_EQ(ris.GetFattoreSicurezza(), 100.0);
  // With no such row, a force or a segment comes back as a default value, so callers can ask
  // without checking the row first.
  ris.fila = 7;
  EXPECT_EQ(ris.GetFila(), nullptr);
  EXPECT_EQ(ris.GetForza(0), cPoint2D());
  EXPECT_EQ(ris.GetPolilinea(0), cSegmento());
}

TEST_F(Tiranti, AnchorsInARow) {
  Dimensioni.lunghezza = 10.0;
  const std::int32_t tipo = AggiungiTipo(TIRANTE_ATTIVO_TREFOLI, TIRANTE_PROGETTO);
  const struct {
    const char* nome;
    double diametro;  // cm
    std::int32_t allineamento;
    std::int32_t tipoFila;
    std::int32_t atteso;
  } casi[] = {
      // ((10 - 0.12) / 2 - 0.2) / 1.5 = 3.16: 3 each side and one in the middle.
      {"centred", 12.0, 0, tipo, 7},
      // 12.9 cm counts as 12: ((10 - 0.12 - 1.5) / 2 - 0.2) / 1.5 = 2.66, 2 each side.
      {"staggered, diameter cut to whole centimetres", 12.9, 1, tipo, 6},
      {"a diameter wider than the wall", 1e300, 0, tipo, 0},
      {"a type that does not exist keeps the count", 12.0, 0, 3, -4},
  };
  for (const auto& c : casi) {
    // The diameter belongs to the type in the list, and the row finds it through its index. At
    // 1e300 it fits no integer, and the count must still come out as 0.
    TipiTiranti[tipo].diametroPerforazione = c.diametro;
    FILE_TIRANTI f;
    f.tipo = c.tipoFila;
    f.allineamento = c.allineamento;
    // No count comes out negative, so -4 shows whether the field was written. The margin 0.2 and
    // the spacing 1.5 in the sums above are a new row's defaults. A staggered row has a pair
    // astride the middle, so 2 each side make 2 x 2 + 2 = 6.
    f.nTiranti = -4;
    f.CalcolaNumeroTiranti();
    EXPECT_EQ(f.nTiranti, c.atteso) << c.nome;
  }
}

TEST_F(Tiranti, RowsUsingATypeAndRowEquality) {
  const std::int32_t a = AggiungiTipo(TIRANTE_ATTIVO_TREFOLI, TIRANTE_PROGETTO);
  const std::int32_t b = AggiungiTipo(TIRANTE_ATTIVO_TREFOLI, TIRANTE_PROGETTO);
  const std::int32_t c = AggiungiTipo(TIRANTE_PASSIVO_TONDINI, TIRANTE_PROGETTO);
  AggiungiFila(a);
  EXPECT_EQ(TipiTiranti[a].IsUsato(), 1);
  EXPECT_EQ(TipiTiranti[b].IsUsato(), 0);
  // An equal copy of a used type is not the used type.
  const cTipoTirante copia = TipiTiranti[a];
  // A type counts as used by its place in the list and not by its contents, so the question must
  // be put to the list's own entry.
  EXPECT_EQ(copia.IsUsato(), 0);

  FILE_TIRANTI fa;
  fa.tipo = a;
  FILE_TIRANTI fb = fa;
  fb.tipo = b;
  FILE_TIRANTI fc = fa;
  fc.tipo = c;
  FILE_TIRANTI orfana = fa;
  orfana.tipo = 9;
  // Rows compare the type index itself: a and b hold equal types, yet rows on them differ,
  // whichever second argument is given. Two rows with the same index and no type behind it are
  // equal, so no type has to be found.
  const struct {
    const char* nome;
    const FILE_TIRANTI& x;
    const FILE_TIRANTI& y;
    int senzaTipo;
    int conTipo;
  } casi[] = {
      {"same row", fa, fa, 1, 1},
      {"equal types at different indexes", fa, fb, 0, 0},
      {"different types", fa, fc, 0, 0},
      {"a type that does not exist", fa, orfana, 0, 0},
      {"both types missing", orfana, orfana, 1, 1},
  };
  for (const auto& k : casi) {
    EXPECT_EQ(k.x.IsEqual(k.y, 0), k.senzaTipo) << k.nome;
    EXPECT_EQ(k.x.IsEqual(k.y, 1), k.conTipo) << k.nome;
  }
  FILE_TIRANTI lunga = fa;
  lunga.fondazione = 8.5;
  EXPECT_EQ(fa.IsEqual(lunga, 0), 0);
}

TEST_F(Tiranti, LengthsThatApplyFollowTheCalculation) {
  const std::int32_t progetto = AggiungiTipo(TIRANTE_ATTIVO_TREFOLI, TIRANTE_PROGETTO);
  const std::int32_t verifica = AggiungiTipo(TIRANTE_ATTIVO_TREFOLI, TIRANTE_VERIFICA);
  RISULTATI_TIRANTE ris;
  // Bond length and total length change places between the two pairs: 6.5 and 14 are bond and
  // total of a design, 12 and 8 are total and bond of a check.
  ris.valori = {6.5, 14.0, 0, 0, 0.93, 12.0, 8.0};
  ris.fila = AggiungiFila(progetto);
  double fondazione = 0, totale = 0;
  ris.GetValoriProgetto(fondazione, totale);
  EXPECT_EQ(fondazione, 6.5);
  EXPECT_EQ(totale, 14.0);
  ris.fila = AggiungiFila(verifica);
  ris.GetValoriProgetto(fondazione, totale);
  EXPECT_EQ(fondazione, 8.0);
  EXPECT_EQ(totale, 12.0);
  // The factor is the bond length of 8 over the 6.5 in the first value, about 1.23. With 0.00001
  // there the quotient would be 800000, and 1000 is returned instead.
  EXPECT_NEAR(ris.GetFattoreSicurezza(), 8.0 / 6.5, 1e-12);
  ris.valori[0] = 0.00001;
  EXPECT_EQ(ris.GetFattoreSicurezza(), 1000.0);
}

TEST_F(Tiranti, SmallestSafetyFactorOverTheSteps) {
  RISULTATI_TIRANTE ris;
  // A step's factor is the least of its three resistances over its pull. In the governed case step
  // 0 gives 250/100 = 2.5 and step 1 gives 300/200 = 1.5, which wins. In the last two cases a
  // left-out step would have given 100/100 = 1, so counting it by mistake would change the result.
  const struct {
    const char* nome;
    Lista<double> tiro;
    std::array<Lista<double>, 3> resistenze;
    double atteso;
    std::int32_t passo;  // -5: left untouched
  } casi[] = {
      {"no positive pull", ListaDi({0, -10}), {ListaDi({1, 1}), ListaDi({1, 1}), ListaDi({1, 1})},
       100, -5},
      {"no steps", {}, {}, 100, -5},
      {"governed by the second step",
       ListaDi({100, 200, -1}),
       {ListaDi({500, 300, 1}), ListaDi({400, 900, 1}), ListaDi({250, 800, 1})},
       1.5, 1},
      {"the first of equal factors",
       ListaDi({100, 100}),
       {ListaDi({200, 200}), ListaDi({300, 300}), ListaDi({400, 400})},
       2.0, 0},
      {"steps missing from a resistance list are left out",
       ListaDi({100, 100}),
       {ListaDi({300, 100}), ListaDi({300}), ListaDi({300, 100})},
       3.0, 0},
      {"a step the row is not in place in is left out",
       ListaDi({100, 100, 100}),
       {ListaDi({300, 300, 100}), ListaDi({300, 300, 100}), ListaDi({300, 300, 100})},
       3.0, 0},
  };
  for (const auto& c : casi) {
    ris.tiro = c.tiro;
    ris.resistenze = c.resistenze;
    // In place in every step but the third.
    ris.liste[2] = ListaDi({1, 0.5, 0});
    // The step is written only when some step gives a factor. With no usable step the function
    // returns 100 and the -5 stays, so a caller must set the variable beforehand.
    std::int32_t passo = -5;
    EXPECT_DOUBLE_EQ(ris.GetFattoreSicurezzaMin(&passo), c.atteso) << c.nome;
    EXPECT_EQ(passo, c.passo) << c.nome;
  }
}

TEST_F(Tiranti, ForceDisplacementAndSegmentOfARow) {
  const std::int32_t tipo = AggiungiTipo(TIRANTE_ATTIVO_TREFOLI, TIRANTE_VERIFICA);
  RISULTATI_TIRANTE ris;
  ris.fila = AggiungiFila(tipo, 2.0, 30.0);
  FileTiranti[ris.fila].nTiranti = 6;
  ris.valori[5] = 12.0;
  ris.valori[6] = 8.0;
  ris.tiro = ListaDi({1000, 2000});
  ris.liste[1] = ListaDi({0.01});

  const cPoint2D f = ris.GetForza(1);
  // The force is per metre of wall: 6 anchors over the default 10 m make 0.6 of one pull of 2000,
  // or about 1039 across and 600 down at 30 degrees.
  EXPECT_NEAR(f.x, 2000 * std::sqrt(3.0) / 2 * 0.6, 1e-9);
  EXPECT_NEAR(f.y, 2000 * 0.5 * 0.6, 1e-9);
  EXPECT_EQ(ris.GetForza(2), cPoint2D());
  EXPECT_EQ(ris.GetForza(-1), cPoint2D());
  // A wall of zero length gives a zero force instead of a division by zero.
  Dimensioni.lunghezza = 0;
  EXPECT_EQ(ris.GetForza(1), cPoint2D());

  // The displacement is optional where the force is a plain point, so a step with nothing stored
  // can be told from one that did not move.
  const cPoint2D s = ris.GetSpostamento(0).value();
  EXPECT_NEAR(s.x, 0.01 * std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(s.y, 0.005, 1e-12);
  EXPECT_FALSE(ris.GetSpostamento(1)) << "no displacement stored for the step";

  // The row is changed in the list, and the result sees it at once because it looks the row up at
  // each call.
  FileTiranti[ris.fila].inclinazione = 0;
  const cSegmento tutto = ris.GetPolilinea(0);
  EXPECT_TRUE(tutto.start.Coincide({0, 2}));
  EXPECT_TRUE(tutto.end.Coincide({12, 2}));
  // Segment 1 is the bond, the last 8 of the 12 m, so it starts at 12 - 8 = 4. Depth grows
  // downwards: at 90 degrees the same start lies at 2 + 4 = 6, straight below the head.
  const cSegmento bulbo = ris.GetPolilinea(1);
  EXPECT_TRUE(bulbo.start.Coincide({4, 2}));
  EXPECT_TRUE(bulbo.end.Coincide({12, 2}));
  FileTiranti[ris.fila].inclinazione = 90;
  EXPECT_TRUE(ris.GetPolilinea(1).start.Coincide({0, 6}));
}

RISULTATI_TIRANTE RisultatiCampione() {
  RISULTATI_TIRANTE ris;
  ris.indice = 3;
  ris.valori = {1, 2, 3, 4, 5, 6, 7};
  ris.tiro = ListaDi({10, 20});
  for (std::size_t i = 0; i < ris.liste.size(); ++i)
    ris.liste[i] = ListaDi({double(i), double(i) + 0.5});
  // Three different lengths, one of them zero, so each list must be read by its own count; an
  // empty list is stored as its count alone.
  ris.resistenze = {ListaDi({100}), ListaDi({200, 201}), ListaDi({})};
  return ris;
}

TEST_F(Tiranti, ResultsStoredFormAndRoundTrip) {
  const RISULTATI_TIRANTE ris = RisultatiCampione();
  const Bytes b = Scrivi(ris);
  // indice, 7 doubles, then nine lists: six of two items, then 1, 2 and 0.
  ASSERT_EQ(b.size(), 4 + 56 + 6 * (4 + 16) + (4 + 8) + (4 + 16) + 4);
  EXPECT_EQ(Int32A(b, 0), 3);
  EXPECT_EQ(DoubleA(b, 4), 1.0);
  EXPECT_EQ(Int32A(b, 60), 2);         // tiro's count
  EXPECT_EQ(DoubleA(b, 64), 10.0);
  EXPECT_EQ(DoubleA(b, 84), 0.0);   // liste[0][0]
  EXPECT_EQ(Int32A(b, 100), 2);     // liste[1]'s count
  EXPECT_EQ(DoubleA(b, 104), 1.0);  // liste[1][0]
  EXPECT_EQ(Int32A(b, 180), 1);        // resistenze[0]'s count
  RISULTATI_TIRANTE letto;
  // The row index is not part of the stored form, so Read leaves it alone and whoever loads the
  // results has to set it.
  letto.fila = 4;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(r.Left(), 0u);
  EXPECT_EQ(letto.fila, 4);
  EXPECT_EQ(Scrivi(letto), b);
}

TEST_F(Tiranti, ResultsOfOlderFilesLackTheHeadDisplacements) {
  RISULTATI_TIRANTE ris = RisultatiCampione();
  Bytes b = Scrivi(ris);
  // Without liste[1]: its count and two doubles at offset 100.
  b.erase(b.begin() + 100, b.begin() + 120);
  RISULTATI_TIRANTE letto;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letto.Read(r, 20220622));
  EXPECT_EQ(r.Left(), 0u);
  // The list stays empty rather than filled with zeros, and GetSpostamento then finds no
  // displacement. The values after the gap show that the later lists were not shifted.
  EXPECT_TRUE(letto.liste[1].IsEmpty());
  EXPECT_EQ(letto.liste[2][1], 2.5);
  EXPECT_EQ(letto.resistenze[1][1], 201.0);
}

TEST_F(Tiranti, DamagedResultsLeaveTheRecordUnchanged) {
  Bytes b = Scrivi(RisultatiCampione());
  // With the low byte first the count goes from 2 to 255, and 255 doubles need 2040 bytes where
  // the whole record has 216. The read must fail, and indice must keep its 42 although its own
  // bytes come before the damage.
  b[60] = 0xFF;  // tiro's count becomes huge
  RISULTATI_TIRANTE letto;
  letto.indice = 42;
  ZuReader r(b.data(), b.size());
  EXPECT_FALSE(letto.Read(r, kVersioneCorrente));
  EXPECT_EQ(letto.indice, 42);
  EXPECT_TRUE(letto.tiro.IsEmpty());
}

// The model's start-up and shut-down take the supports and loads with them.
TEST(SupportiEcarichi, StartAndShutDownEmptyThem) {
  // The lists are filled again for each function, so the shut-down has something of its own to
  // empty. It runs second, which leaves gammaRa at 3 for the check after the loop.
  for (void (*passo)() : {&DatiInit, &DatiExit}) {
    TipiTiranti.Add(cTipoTirante());
    FileTiranti.Add(FILE_TIRANTI());
    Vincoli.Add(VINCOLO());
    CarichiParatia.Add(CARICO());
    CarichiProfilo.Add(CARICO());
    CarichiFalda.Add(CARICO());
    TrattiParatia.Add(cTrattoParatia());
    CoeffTiranti.gammaRa = 3;
    passo();
    EXPECT_TRUE(TipiTiranti.IsEmpty() && FileTiranti.IsEmpty() && Vincoli.IsEmpty());
    EXPECT_TRUE(CarichiParatia.IsEmpty() && CarichiProfilo.IsEmpty() && CarichiFalda.IsEmpty());
    EXPECT_TRUE(TrattiParatia.IsEmpty());
  }
  EXPECT_EQ(CoeffTiranti.gammaRa, 3.0);  // only the start-up resets the factors
  // Besides the check, this last start-up leaves the globals at their initial state for the tests
  // that run afterwards.
  DatiInit();
  EXPECT_EQ(CoeffTiranti.gammaRa, 1.2);
  EXPECT_EQ(CorrelazioneTiranti.xiA3, 1.0);
}

}  // namespace test_Tiranti
