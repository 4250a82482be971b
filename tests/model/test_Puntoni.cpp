/*
 * Checks a row of struts from its default values through its stored bytes to the figures worked
 * out from it, and does the same more briefly for a wall stretch. A row is written in two separate
 * parts: Read takes the input, while ReadRisultati takes the results and must be given the step
 * count, with the extended switch already set on the row. The byte offsets are spelled out because
 * a field moved in both writer and reader would still survive a round trip. Tests that change the
 * globals Dimensioni and TrattiParatia copy them first and put them back at the end, as tests in
 * one run share them.
 */
#include "model/Puntoni.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"
#include "model/Dati.h"

namespace test_Puntoni {

TEST(Puntoni, DefaultsOfANewRow) {
  const cFilePuntoni p;
  // A critical step of -1 means none, because 0 is a valid step index.
  EXPECT_EQ(p.PuntoAppoggio, cPoint2D(-2.0, -0.3));
  EXPECT_EQ(p.VincoloAppoggio.traslazione, 1);
  EXPECT_EQ(p.VincoloAppoggio.kTraslazione, 0.0);
  EXPECT_EQ(p.VincoloParatia, (VINCOLO{0, 0, 0}));
  EXPECT_EQ(p.PassoCritico, -1);
  EXPECT_TRUE(p.Sforzo.empty());
}

TEST(Puntoni, StoredInputAndRoundTrip) {
  cFilePuntoni p;
  p.Ordinata = -1.25;
  p.Allineamento = 1;
  p.PuntoAppoggio = {-3.5, -1.0};
  p.VincoloAppoggio.kTraslazione = 5000;
  p.VincoloParatia.quota = -1.25;
  p.NumeroPuntoni = 9;
  p.RisultatiEstesi = 1;
  // Fields follow one another without alignment padding: the integer at 64 takes 4 bytes, so the
  // next double starts at 68. Each constraint takes 48 bytes, the first from 108 and the second
  // from 156, which puts the strut count at 204.
  const Bytes b = Scrivi(p);
  ASSERT_EQ(b.size(), cFilePuntoni::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), -1.25);
  EXPECT_EQ(DoubleA(b, 16), 10.0);  // Larghezza
  EXPECT_EQ(DoubleA(b, 40), 0.2);   // Franco
  EXPECT_EQ(DoubleA(b, 48), -3.5);
  EXPECT_EQ(DoubleA(b, 56), -1.0);
  EXPECT_EQ(Int32A(b, 64), 1);
  EXPECT_EQ(DoubleA(b, 68), 28.48);
  EXPECT_EQ(DoubleA(b, 100), 2600.0);
  EXPECT_EQ(Int32A(b, 108 + 8), 1);         // VincoloAppoggio.traslazione
  EXPECT_EQ(DoubleA(b, 108 + 32), 5000.0);  // VincoloAppoggio.kTraslazione
  EXPECT_EQ(DoubleA(b, 156), -1.25);        // VincoloParatia.quota
  EXPECT_EQ(Int32A(b, 204), 9);
  ZuReader r(b.data(), b.size());
  cFilePuntoni letto;
  ASSERT_TRUE(letto.Read(r));
  // Bytes are compared because IsEqual ignores the strut count and would not notice it being lost.
  EXPECT_EQ(Scrivi(letto), b);
  // The extended-results switch is not stored: a row read from a file has none.
  EXPECT_EQ(letto.RisultatiEstesi, 0);
  EXPECT_EQ(letto.NumeroPuntoni, 9);
}

// The part opens with 20 fixed bytes, then holds whole arrays one after another, not one record
// per step. With 3 steps the forces start at 20, a second array of doubles at 44 and the step
// indices at 68, ending at 80. The extended switch adds two more doubles per step, 16 bytes, hence
// 36 in place of 20.
TEST(Puntoni, ResultsPartFollowsTheStepCount) {
  const struct {
    const char* nome;
    std::int32_t estesi;
    std::size_t attesi;
  } casi[] = {
      {"plain", 0, 20 + 3 * 20},
      {"extended", 1, 20 + 3 * 36},
  };
  for (const auto& c : casi) {
    cFilePuntoni p;
    p.RisultatiEstesi = c.estesi;
    p.AllocRisultati(3);
    p.PassoCritico = 2;
    p.CaricoCritico = -90000;
    p.Sforzo = {-100, -200, -300};
    p.IndiciPasso[1] = 4;
    // Estesi2 has elements only when the switch was on at allocation, so writing to it in the
    // plain case would be out of bounds.
    if (c.estesi) p.Estesi2[2] = 7;
    ZuWriter w;
    p.WriteRisultati(w, 3);
    const Bytes b = w.Take();
    ASSERT_EQ(b.size(), c.attesi) << c.nome;
    EXPECT_EQ(Int32A(b, 0), 2) << c.nome;
    EXPECT_EQ(DoubleA(b, 4), -90000.0) << c.nome;
    EXPECT_EQ(DoubleA(b, 20 + 16), -300.0) << c.nome;
    EXPECT_EQ(Int32A(b, 68), -1) << c.nome;
    EXPECT_EQ(Int32A(b, 72), 4) << c.nome;

    cFilePuntoni letto;
    // The switch has to be set before reading: it decides whether the two extra arrays are
    // expected.
    letto.RisultatiEstesi = c.estesi;
    ZuReader r(b.data(), b.size());
    ASSERT_TRUE(letto.ReadRisultati(r, 3)) << c.nome;
    EXPECT_EQ(r.Left(), 0u) << c.nome;
    EXPECT_EQ(letto.Sforzo, p.Sforzo) << c.nome;
    EXPECT_EQ(letto.IndiciPasso, p.IndiciPasso) << c.nome;
    EXPECT_EQ(letto.Estesi2, p.Estesi2) << c.nome;
  }
}

// One force is held but two steps are written. The missing doubles become 0 and the missing
// indices -1, so the indices start at 20 + 2 x 16 = 52.
TEST(Puntoni, ShortResultArraysAreWrittenPadded) {
  cFilePuntoni p;
  p.Sforzo = {-5};
  ZuWriter w;
  p.WriteRisultati(w, 2);
  const Bytes b = w.Take();
  ASSERT_EQ(b.size(), 20u + 2 * 20);
  EXPECT_EQ(DoubleA(b, 20), -5.0);
  EXPECT_EQ(DoubleA(b, 28), 0.0);
  EXPECT_EQ(Int32A(b, 52), -1);
  EXPECT_EQ(Int32A(b, 56), -1);
}

// A row added after the analysis holds no results: written, it stands in no
// step, so that the file read back does not put it in place with no force.
TEST(Puntoni, ARowWithoutResultsIsWrittenInPlaceAtNoStep) {
  const cFilePuntoni p;
  ZuWriter w;
  p.WriteRisultati(w, 2);
  const Bytes b = w.Take();
  cFilePuntoni letto;
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(letto.ReadRisultati(r, 2));
  EXPECT_FALSE(letto.InOpera(0));
  EXPECT_FALSE(letto.InOpera(1));
  EXPECT_EQ(letto.PassoCompressioneMassima(), std::nullopt);
}

TEST(Puntoni, ResultsBeyondTheBytesLeftAreRefusedBeforeAllocating) {
  cFilePuntoni p;
  p.AllocRisultati(2);
  ZuWriter w;
  p.WriteRisultati(w, 2);
  const Bytes b = w.Take();
  cFilePuntoni letto;
  // Values already in the row show that a refused read leaves its forces untouched.
  letto.Sforzo = {1, 2, 3};
  ZuReader r(b.data(), b.size());
  // A step count far beyond the data, as a damaged header would give.
  EXPECT_FALSE(letto.ReadRisultati(r, 1 << 30));
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(letto.Sforzo, (std::vector<double>{1, 2, 3}));
}

// Allocating again replaces the size, here from 4 steps to 2, and the extended arrays appear only
// if the switch is on at that moment.
TEST(Puntoni, AllocationAndRelease) {
  cFilePuntoni p;
  p.AllocRisultati(4);
  EXPECT_EQ(p.Sforzo, std::vector<double>(4, 0.0));
  EXPECT_EQ(p.IndiciPasso, std::vector<std::int32_t>(4, -1));
  EXPECT_TRUE(p.Estesi1.empty());
  p.RisultatiEstesi = 1;
  p.AllocRisultati(2);
  EXPECT_EQ(p.Estesi1.size(), 2u);
  EXPECT_EQ(p.Sforzo.size(), 2u);
  p.FreeRisultati();
  EXPECT_TRUE(p.Sforzo.empty() && p.Spostamento.empty() && p.IndiciPasso.empty() &&
              p.Estesi1.empty() && p.Estesi2.empty());
}

// The force at a step is split by the inclination in degrees and multiplied by struts over wall
// length, 9 / 10 = 0.9: at step 1, y is -2000 x 0.5 x 0.9 = -900. A step outside the results, no
// struts or a wall of no length gives a zero force.
TEST(Puntoni, ForcePerMetreOfWall) {
  const DIMENSIONI_PARATIA vecchie = Dimensioni;
  Dimensioni.lunghezza = 10.0;
  cFilePuntoni p;
  p.NumeroPuntoni = 9;
  p.Inclinazione = 30;
  p.Sforzo = {-1000, -2000};
  const cPoint2D f = p.GetForza(1);
  EXPECT_NEAR(f.x, -2000 * std::sqrt(3.0) / 2 * 0.9, 1e-9);
  EXPECT_NEAR(f.y, -2000 * 0.5 * 0.9, 1e-9);
  EXPECT_EQ(p.GetForza(2), cPoint2D());
  EXPECT_EQ(p.GetForza(-1), cPoint2D());
  p.NumeroPuntoni = 0;
  EXPECT_EQ(p.GetForza(0), cPoint2D());
  p.NumeroPuntoni = 9;
  Dimensioni.lunghezza = 0;
  EXPECT_EQ(p.GetForza(0), cPoint2D());
  Dimensioni = vecchie;
}

TEST(Puntoni, StrutsInARow) {
  const DIMENSIONI_PARATIA vecchie = Dimensioni;
  Dimensioni.lunghezza = 10.0;
  const struct {
    const char* nome;
    std::int32_t allineamento;
    double larghezza;
    std::int32_t atteso;
  } casi[] = {
      // (10 - 0.1) / 2 - 0.2 = 4.75: 4 each side and one in the middle.
      {"default row", 0, 10.0, 9},
      // ((10 - 0.1 - 1) / 2 - 0.2) / 1 = 4.25: 4 each side.
      {"none on the centre line", 1, 10.0, 10},
      {"width cut to whole centimetres", 0, 10.9, 9},
      {"wider than the wall", 0, 2000.0, 0},
  };
  // With a strut on the centre line the count is 2 x 4 + 1 = 9. Without one, the first strut on
  // each side stands half a spacing off the centre and 4 more follow it, 2 x (4 + 1) = 10. A width
  // of 2000 cm makes the half length negative, (10 - 20) / 2 - 0.2 = -5.2, and the count is 0.
  for (const auto& c : casi) {
    cFilePuntoni p;
    p.Allineamento = c.allineamento;
    p.Larghezza = c.larghezza;
    p.CalcolaNumeroPuntoni();
    EXPECT_EQ(p.NumeroPuntoni, c.atteso) << c.nome;
  }
  Dimensioni = vecchie;
}

// The strut count is stored with the input but left out of the comparison, as are the results. The
// extended switch is the reverse: not stored, yet compared. A change of 1e-7 in a coordinate is
// enough to make two rows differ.
TEST(Puntoni, EqualityComparesTheInputOnly) {
  const cFilePuntoni base;
  const struct {
    const char* nome;
    void (*cambia)(cFilePuntoni&);
    int atteso;
  } casi[] = {
      {"strut count", [](cFilePuntoni& p) { p.NumeroPuntoni = 5; }, 1},
      {"results", [](cFilePuntoni& p) { p.AllocRisultati(3); p.CaricoCritico = -1; }, 1},
      {"extended switch", [](cFilePuntoni& p) { p.RisultatiEstesi = 1; }, 0},
      {"support point", [](cFilePuntoni& p) { p.PuntoAppoggio.y = -0.3000001; }, 0},
      {"support stiffness", [](cFilePuntoni& p) { p.VincoloAppoggio.kTraslazione = 1; }, 0},
      {"wall constraint", [](cFilePuntoni& p) { p.VincoloParatia.rotazione = 1; }, 0},
      {"section", [](cFilePuntoni& p) { p.InerziaMinima = 142.5; }, 0},
      {"alignment", [](cFilePuntoni& p) { p.Allineamento = 1; }, 0},
  };
  for (const auto& c : casi) {
    cFilePuntoni altro = base;
    c.cambia(altro);
    EXPECT_EQ(base.IsEqual(altro), c.atteso) << c.nome;
    EXPECT_EQ(altro.IsEqual(base), c.atteso) << c.nome;
  }
}

TEST(Puntoni, StretchStoredFormAndDefault) {
  const Lista<cTrattoParatia> vecchi = TrattiParatia;
  // The default stretch is added to the global list, so the list is emptied first for it to be the
  // element at index 0.
  TrattiParatia.Clear();
  AddTrattoParatiaDefault();
  ASSERT_EQ(TrattiParatia.Count(), 1);
  const cTrattoParatia& t = TrattiParatia[0];
  EXPECT_EQ(t.AltezzaTratto, 1.0);
  EXPECT_EQ(t.Area, 265.0);
  const Bytes b = Scrivi(t);
  ASSERT_EQ(b.size(), cTrattoParatia::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 265.0);
  EXPECT_EQ(DoubleA(b, 40), 1.0);
  EXPECT_EQ(DoubleA(b, 64), 7850.0);
  EXPECT_EQ(Int32A(b, 72), RGB(128, 64, 0));
  EXPECT_TRUE(ZeriA(b, 76, 4));
  ZuWriter w;
  TrattiParatia.Write(w);
  const Bytes lista = w.Take();
  // The list puts 4 bytes ahead of its records, which are then written exactly as a stretch on its
  // own.
  ASSERT_EQ(lista.size(), 4 + cTrattoParatia::kStoredSize);
  ZuReader r(lista.data(), lista.size());
  Lista<cTrattoParatia> letta;
  ASSERT_TRUE(letta.Read(r));
  EXPECT_EQ(Scrivi(letta[0]), b);
  TrattiParatia = vecchi;
}

}  // namespace test_Puntoni
