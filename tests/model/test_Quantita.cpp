#include "model/Quantita.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_Quantita {

constexpr double kTol = 1e-3;

// The steel (kg) of diameter d in the list by diameter; NaN when d has no entry.
double Peso(const QUANTITA_PARATIA& q, double d) {
  for (const ACCIAIO_DIAMETRO& a : q.AcciaioPerDiametro)
    if (a.diametro == d) return a.peso;
  return std::nan("");
}

// A wall 10 m high and 10 m long with no anchors, no stem, no capping beam
// and no reinforcement, every global put back afterwards.
class Quantita : public ::testing::Test {
 protected:
  Quantita() {
    Tipologia.muro = 0;
    Dimensioni.altezzaTotale = 10;
    Dimensioni.lunghezza = 10;
    ArmaturaParatia = ARMATURA_PARATIA();
    Cordoli.clear();
    TrattiParatia.Clear();
    FileTiranti.Clear();
    TipiTiranti.Clear();
    Superfici.Clear();
    Prezzi = PREZZI();
  }
  ~Quantita() override { RipristinaModello(); }
  void Pali(double diametro, std::int32_t n) {
    Tipologia.tipo = PARATIA_PALI;
    Tipologia.diametro = diametro;
    Tipologia.interasse = diametro / 100;
    Tipologia.nPali = n;
  }
  void Tratto(int i, double sotto, double sopra, std::int32_t barre, double d) {
    ArmaturaParatia.nTratti = i + 1;
    ArmaturaParatia.tratti[std::size_t(i)] = cPoint2D(sotto, sopra);
    ArmaturaParatia.nFerri[std::size_t(i)] = barre;
    ArmaturaParatia.diametro[std::size_t(i)] = d;
  }
  QUANTITA_PARATIA q_;
};

TEST_F(Quantita, PileConcreteAndDrillingWithAndWithoutTheHeadBeam) {
  Pali(80, 12);
  CalcolaQuantitaParatia(q_);
  EXPECT_NEAR(q_.VolumeElemento, 5.026548, kTol);
  EXPECT_NEAR(q_.VolumeTotale, 60.318579, kTol);
  EXPECT_NEAR(q_.Perforazione, 120, kTol);

  CORDOLO c;
  c.Presente = 1;
  c.Altezza = 50;
  Cordoli.assign(1, c);
  CalcolaQuantitaParatia(q_);
  EXPECT_NEAR(q_.Perforazione, 120, kTol) << "a beam out of the count is not priced, nor stood on";
  Lavoro.nCordoli = 1;
  CalcolaQuantitaParatia(q_);
  EXPECT_NEAR(q_.VolumeElemento, 4.775221, kTol);
  EXPECT_NEAR(q_.Perforazione, 114, kTol);
  Cordoli[0].Presente = 0;
  CalcolaQuantitaParatia(q_);
  EXPECT_NEAR(q_.Perforazione, 120, kTol);
}

// 10 bars of 16 mm over 9.5 m and stirrups of 8 mm every 20 cm (48 of them,
// (pi x 70 cm + 15 x 0.8 cm) long) in a 80 cm pile with a 5 cm cover.
TEST_F(Quantita, PileSteelByHand) {
  Pali(80, 12);
  OpzioniArmature.copriferro = 5;
  Tratto(0, -950, 0, 10, 16);
  ArmaturaParatia.passoStaffe[0] = 20;
  ArmaturaParatia.diametroStaffe[0] = 8;
  CalcolaQuantitaParatia(q_);
  EXPECT_NEAR(q_.AcciaioStaffe, 43.924114, kTol);
  EXPECT_NEAR(q_.AcciaioElemento, 193.866048, kTol);
  EXPECT_NEAR(q_.AcciaioTotale, 2326.392575, kTol);
  ASSERT_EQ(q_.AcciaioPerDiametro.size(), 2u);
  EXPECT_NEAR(Peso(q_, 16), 149.941934, kTol);
  EXPECT_NEAR(Peso(q_, 8), 43.924114, kTol);
}

// Two stretches lap at their joint (40 diameters); no stirrup spacing, no stirrups.
TEST_F(Quantita, LapsBetweenStretchesAndStretchesWithoutStirrups) {
  Pali(80, 1);
  OpzioniArmature.ancoraggio = 40;
  Tratto(0, -500, 0, 10, 16);
  Tratto(1, -950, -500, 6, 20);
  ArmaturaParatia.diametroStaffe = {8, 8, 8};
  CalcolaQuantitaParatia(q_);
  EXPECT_NEAR(Peso(q_, 16), 89.018159, kTol);
  EXPECT_NEAR(Peso(q_, 20), 78.423577, kTol);
  EXPECT_EQ(q_.AcciaioStaffe, 0);
  EXPECT_NEAR(q_.AcciaioElemento, 167.441736, kTol);
}

// Each diameter an entry of its own, in increasing order, whatever the
// diameter: odd, past the old table's 34 mm, under 6 mm; a diameter within
// a two-hundredth of a millimetre of an entry's adds to it.
TEST_F(Quantita, EachDiameterHasItsOwnEntry) {
  QUANTITA_PARATIA q;
  for (double d : {16.0, 40.0, 17.0, 4.0, 16.0, 16.004, 12.5})
    q.AddAcciaioDiametro(d, 2.5);
  const std::vector<double> diametri = {4, 12.5, 16, 17, 40};
  ASSERT_EQ(q.AcciaioPerDiametro.size(), diametri.size());
  for (std::size_t k = 0; k < diametri.size(); ++k) {
    EXPECT_EQ(q.AcciaioPerDiametro[k].diametro, diametri[k]);
    EXPECT_EQ(q.AcciaioPerDiametro[k].peso, diametri[k] == 16 ? 7.5 : 2.5) << diametri[k];
  }
}

TEST_F(Quantita, FortyMillimetreBarsOfADiaphragmHaveTheirEntry) {
  Tipologia.tipo = PARATIA_SETTO;
  Tipologia.spessore = 0.8;
  Tratto(0, -1000, 0, 5, 40);
  ArmaturaParatia.nFerriInf[0] = 5;
  ArmaturaParatia.diametroInf[0] = 40;
  CalcolaQuantitaParatia(q_);
  // 10 bars of 40 mm (12.566 cm2 each) over 10 m.
  EXPECT_NEAR(Peso(q_, 40), 10 * 12.566371e-4 * 10 * 7850, kTol);
  EXPECT_NEAR(q_.VolumeTotale, 80, kTol);
  EXPECT_NEAR(q_.Perforazione, 80, kTol);
}

TEST_F(Quantita, GenericSectionLastStretchReachesTheToe) {
  Tipologia.tipo = PARATIA_GENERICA;
  cTrattoParatia t;
  t.AltezzaTratto = 4;
  t.Peso = 7850;
  t.Area = 100;
  TrattiParatia.Add(t);
  t.Area = 200;
  TrattiParatia.Add(t);
  CalcolaQuantitaParatia(q_);
  // 4 m of 100 cm2 and 6 m of 200 cm2 of steel.
  EXPECT_NEAR(q_.AcciaioElemento, 1256, kTol);
  EXPECT_NEAR(q_.AcciaioTotale, 12560, kTol);
  EXPECT_EQ(q_.VolumeTotale, 0);
}

TEST_F(Quantita, SteelSectionAndAnchorCounts) {
  Tipologia.tipo = PARATIA_ACCIAIO;
  Tipologia.area = 100;
  CalcolaQuantitaParatia(q_);
  EXPECT_NEAR(q_.AcciaioElemento, 785, kTol);
  EXPECT_NEAR(q_.AcciaioTotale, 7850, kTol);

  Pali(60, 10);
  cTipoTirante t;
  t.calcolo = TIRANTE_VERIFICA;
  TipiTiranti.Add(t);
  FILE_TIRANTI f;
  f.tipo = 0;
  f.nTiranti = 7;
  f.lunghezza = 12;
  FileTiranti.Add(f);
  CalcolaQuantitaParatia(q_);
  EXPECT_EQ(q_.NumeroTiranti, 7);
  EXPECT_NEAR(q_.LunghezzaTiranti, 84, kTol);
}

// 12 kg an element on a wall 10 m long in plan: piles and T panels are
// counted and carry their share of the length; the other walls are measured
// by the metre. A wall whose elements carry no width has no metre figure.
TEST_F(Quantita, OneElementMeasuredPerMetreAndInAll) {
  const struct {
    const char* nome;
    std::int32_t tipo;
    std::int32_t pali, elementi;
    double ala;
    double metro, totale;
  } casi[] = {
      {"piles", PARATIA_PALI, 8, 0, 0, 9.6, 96},          {"micropiles", PARATIA_MICROPALI, 25, 0, 0, 30, 300},
      {"diaphragm", PARATIA_SETTO, 0, 0, 0, 12, 120},     {"steel", PARATIA_ACCIAIO, 5, 0, 0, 12, 120},
      {"generic", PARATIA_GENERICA, 5, 0, 0, 12, 120},    {"T panels", PARATIA_T, 0, 4, 250, 4.8, 48},
      {"no piles", PARATIA_PALI, 0, 0, 0, NAN, 0},        {"T without flange", PARATIA_T, 0, 4, 0, NAN, 48},
  };
  for (const auto& c : casi) {
    Tipologia.tipo = c.tipo;
    Tipologia.nPali = c.pali;
    Tipologia.nElementi = c.elementi;
    Tipologia.larghezzaAla = c.ala;
    const MISURA_PARATIA m = MisuraParatia(12);
    EXPECT_EQ(m.elemento, 12) << c.nome;
    if (std::isnan(c.metro))
      EXPECT_TRUE(std::isnan(m.metro)) << c.nome;
    else
      EXPECT_NEAR(m.metro, c.metro, kTol) << c.nome;
    EXPECT_NEAR(m.totale, c.totale, kTol) << c.nome;
  }
}

// Two anchors drilled 12 cm, 12 m long with an 8 m bond expanded 1.5 times.
class PrezzoTiranti : public Quantita {
 protected:
  PrezzoTiranti() {
    cTipoTirante t;
    t.calcolo = TIRANTE_VERIFICA;
    t.tipo = TIRANTE_ATTIVO_TREFOLI;
    t.diametroPerforazione = 12;
    t.coeffEspansione = 1.5;
    t.nTondini = 2;
    t.diametroTondini = 24;
    TipiTiranti.Add(t);
    FILE_TIRANTI f;
    f.tipo = 0;
    f.nTiranti = 2;
    f.lunghezza = 12;
    f.fondazione = 8;
    FileTiranti.Add(f);
  }
};

// A designed row is drilled as long as the design made it, the length
// stored with the results that its anchors are drawn with; a designed row
// without results has no length yet. The row's own design fields are not
// filled by the program and are not read.
TEST_F(PrezzoTiranti, ADesignedRowTakesTheDesignsLengths) {
  TipiTiranti[0].calcolo = TIRANTE_PROGETTO;
  FileTiranti[0].lunghezzaProgetto = FileTiranti[0].fondazioneProgetto = 1.0;
  CalcolaQuantitaTiranti(q_);
  EXPECT_EQ(q_.VolumeMalta, 0) << "no results: no length";
  Lavoro.risultati = 1;
  RisTiranti.assign(1, RISULTATI_TIRANTE());
  RisTiranti[0].fila = 0;
  RisTiranti[0].valori[0] = 8;   // bond
  RisTiranti[0].valori[1] = 12;  // total
  CalcolaQuantitaTiranti(q_);
  EXPECT_NEAR(q_.VolumeMalta, 0.497628, 1e-6) << "as the 12 m anchors with an 8 m bond given";
  CalcolaQuantitaParatia(q_);
  EXPECT_NEAR(q_.LunghezzaTiranti, 24, kTol);
}

// A row whose type does not resolve (a damaged or edited file) has no hole
// or length: the anchors' figures and their price have no value, never a
// count of every row beside the drilling of some; a price given outright
// still holds.
TEST_F(PrezzoTiranti, ARowWithoutATypeLeavesTheAnchorsFiguresWithoutAValue) {
  FILE_TIRANTI senzaTipo = FileTiranti[0];
  senzaTipo.tipo = 5;
  FileTiranti.Add(senzaTipo);
  CalcolaQuantitaParatia(q_);
  EXPECT_EQ(q_.FileSenzaTipo, 1);
  EXPECT_TRUE(std::isnan(q_.LunghezzaTiranti));
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), std::nullopt);
  EXPECT_TRUE(std::isnan(q_.VolumeMalta));
  EXPECT_TRUE(std::isnan(q_.LunghezzaGuaine));
  Prezzi.usaPrezzoTiranteMetro = 1;
  Prezzi.prezzoTiranteMetro = 45.9;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 45.9);
  FileTiranti.Delete(1);
  CalcolaQuantitaParatia(q_);
  EXPECT_EQ(q_.FileSenzaTipo, 0);
  EXPECT_NEAR(q_.LunghezzaTiranti, 24, kTol);
}

TEST_F(PrezzoTiranti, StrandsCountTheSheathOncePerMetre) {
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 29);
  EXPECT_NEAR(q_.VolumeMalta, 0.497628, 1e-6);
  EXPECT_EQ(q_.AcciaioTiranti, 0);
  EXPECT_NEAR(q_.LunghezzaGuaine, 24, kTol);
}

TEST_F(PrezzoTiranti, BarsAddTheirSteel) {
  TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 38);
  // 2 x 2 rods D24 over 12 m: 7.102513 kg a metre of anchor.
  EXPECT_NEAR(q_.AcciaioTiranti, 24 * 7.102513, 1e-5);
  EXPECT_EQ(q_.LunghezzaGuaine, 0);
}

TEST_F(PrezzoTiranti, BondAlongTheLayersWithoutLayersIsTheStraightBond) {
  TipiTiranti[0].bustamante = 1;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 29);
  EXPECT_NEAR(q_.VolumeMalta, 0.497628, 1e-6);
}

// The bond runs level at -2 m from x = 4 to 12; a layer surface rising 1 in
// 2 crosses it at x = 8. The part before the crossing lies above that surface
// (expansion 2), the part after above the deepest one (expansion 3).
TEST_F(PrezzoTiranti, BondAlongTheLayersTakesEachLayersExpansion) {
  Terreni.Clear();
  for (double alfa : {1.0, 2.0, 3.0}) {
    TERRENOBASE t;
    t.bdCar[0] = alfa;
    Terreni.Add(t);
  }
  auto superficie = [](double y0, double pendenza, double lunghezza, std::int32_t terreno) {
    cSUPERFICIE s;
    s.SegmentoValle = cSegmento(cPoint2D(-50, y0), cPoint2D(0, y0));
    s.SegmentoMonte = cSegmento(cPoint2D(0, y0), cPoint2D(lunghezza, y0 + pendenza * lunghezza));
    s.TerrenoMonte = terreno;
    Superfici.Add(s);
  };
  superficie(-1, 0, 50, 0);
  superficie(-6, 0.5, 20, 1);
  superficie(-10, 0, 50, 2);
  TipiTiranti[0].bustamante = 1;
  FileTiranti[0].quota = 2;  // m below the head: at level -2
  FileTiranti[0].inclinazione = 0;
  CalcolaQuantitaTiranti(q_);
  // Free 4 m drilled 12 cm; 4 m at 24 cm and 4 m at 36 cm; two anchors.
  EXPECT_NEAR(q_.VolumeMalta, 0.090478 + 0.361911 + 0.814301, 1e-5);
}

// The price given outright is the chapter's price as printed, cents
// included, and changes no quantity: the steel is weighed as without it.
TEST_F(PrezzoTiranti, FixedPriceIsTakenAsGivenAndLeavesTheSteel) {
  TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
  CalcolaQuantitaTiranti(q_);
  const QUANTITA_PARATIA senza = q_;
  Prezzi.usaPrezzoTiranteMetro = 1;
  Prezzi.prezzoTiranteMetro = 45.9;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 45.9);
  EXPECT_EQ(q_.AcciaioTiranti, senza.AcciaioTiranti);
  EXPECT_EQ(q_.VolumeMalta, senza.VolumeMalta);
}

// A price per metre past an integer's end is the whole euros it comes to,
// not the integer's largest.
TEST_F(PrezzoTiranti, APricePastAnIntegersEndIsNotCut) {
  Prezzi.prezzoMalta = 1e12;
  const std::optional<double> prezzo = CalcolaQuantitaTiranti(q_);
  ASSERT_TRUE(prezzo);
  EXPECT_GT(*prezzo, 1e12 * q_.VolumeMalta / 24 - 1);
  EXPECT_EQ(*prezzo, std::floor(*prezzo));
}

// No anchor drilled costs nothing; an anchor given no length is no anchor
// anyone can drill, and leaves the price without a value.
TEST_F(PrezzoTiranti, NoAnchorLengthHasNoPrice) {
  FileTiranti[0].nTiranti = 0;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 0);
  FileTiranti.Clear();
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 0);
}

TEST_F(PrezzoTiranti, AnAnchorGivenNoLengthHasNoPrice) {
  ASSERT_EQ(TipiTiranti[FileTiranti[0].tipo].calcolo, TIRANTE_VERIFICA);
  FileTiranti[0].nTiranti = 2;
  FileTiranti[0].lunghezza = 0;
  FileTiranti[0].fondazione = 0;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), std::nullopt);
  EXPECT_TRUE(std::isnan(q_.VolumeMalta));
}

// A bond longer than its anchor (a passive row of the old text format or of
// an older project) has no grout: no volume, no price per metre; the price
// given outright still holds.
TEST_F(PrezzoTiranti, ABondLongerThanItsAnchorHasNoGroutAndNoPrice) {
  TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
  FileTiranti.Add(FileTiranti[0]);
  FileTiranti[1].fondazione = 16;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), std::nullopt);
  EXPECT_TRUE(std::isnan(q_.VolumeMalta));
  Prezzi.usaPrezzoTiranteMetro = 1;
  Prezzi.prezzoTiranteMetro = 45.9;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 45.9);
  EXPECT_TRUE(std::isnan(q_.VolumeMalta));
}

// Nine anchors of one rod D32, 14 m long bonded over 6 in a 12 cm hole
// expanded 1.5 times: 126 m of anchor weighing 6.313 kg a metre.
TEST_F(PrezzoTiranti, TheSteelIsWeighedOverItsLengthAndEqualRowsPriceAsOne) {
  cTipoTirante& t = TipiTiranti[0];
  t.tipo = TIRANTE_PASSIVO_TONDINI;
  t.nTondini = 1;
  t.diametroTondini = 32;
  FILE_TIRANTI& f = FileTiranti[0];
  f.nTiranti = 9;
  f.lunghezza = 14;
  f.fondazione = 6;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 37);
  EXPECT_NEAR(q_.AcciaioTiranti, 795.48, 0.01);
  FileTiranti.Add(FileTiranti[0]);
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), 37) << "two equal rows price a metre as one";
  EXPECT_NEAR(q_.AcciaioTiranti, 1590.96, 0.01);
}

// The strands' row (2 x 12 m) and a row of 3 rods D32 or of 3 tubes 60.3 x 5
// (14 m, bond 6), over the 66 m of both: 1.2271 m3 of grout, 24 m of
// sheath at the tendon price per metre, the rods' 265.16 kg or the tubes'
// 286.39 kg at the bars' price per kg, never at the sheaths' price:
// 1.2271 / 66 x 61.97 + 24 / 66 x 1.55 + 265.16 / 66 x 1.03 + 25.82 = 31.67,
// the tubes 32.01. A job of one kind keeps the one tendon price (1.55).
TEST_F(PrezzoTiranti, StrandsAndRodsTogetherPayEachTendonInItsOwnUnit) {
  const struct {
    const char* nome;
    std::int32_t tipo;   // of the second row's type
    bool trefoli;        // the strands' row stays
    std::int32_t metro;  // euro
    double acciaio;      // kg
    double prezzoAcciaio;
  } casi[] = {
      {"strands and rods", TIRANTE_PASSIVO_TONDINI, true, 32, 265.1605, 1.03},
      {"strands and tubes", TIRANTE_PASSIVO_TUBOLARE, true, 32, 286.3940, 1.03},
      // 0.7295 / 42 x 61.97 + 265.16 / 42 x 1.55 + 25.82 = 36.68
      {"rods alone", TIRANTE_PASSIVO_TONDINI, false, 37, 265.1605, 1.55},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    TipiTiranti.SetCount(1);
    FileTiranti.SetCount(1);
    cTipoTirante barre = TipiTiranti[0];
    barre.tipo = c.tipo;
    barre.nTondini = 1;
    barre.diametroTondini = 32;
    barre.diametroTubolare = 60.3;
    barre.spessoreTubolare = 5;
    TipiTiranti.Add(barre);
    FILE_TIRANTI f = FileTiranti[0];
    f.tipo = 1;
    f.nTiranti = 3;
    f.lunghezza = 14;
    f.fondazione = 6;
    FileTiranti.Add(f);
    if (!c.trefoli) FileTiranti.Delete(0);
    EXPECT_EQ(CalcolaQuantitaTiranti(q_), c.metro);
    EXPECT_NEAR(q_.VolumeMalta, c.trefoli ? 1.227106 : 1.227106 - 0.497628, 1e-6);
    EXPECT_NEAR(q_.AcciaioTiranti, c.acciaio, 1e-4);
    EXPECT_NEAR(q_.LunghezzaGuaine, c.trefoli ? 24 : 0, kTol);
    EXPECT_EQ(PrezzoAcciaioTiranti(PrezziValidi()), c.prezzoAcciaio);
  }
}

// A type its rule refuses leaves the rows nothing measured: strands filling
// their hole as rods do. A bond narrower than its hole, by the type's own
// expansion or by a layer's, leaves the grout and the price without a value
// and the steel as it is.
TEST_F(PrezzoTiranti, ATypeItsRuleRefusesHasNoGroutSteelOrPrice) {
  const struct {
    const char* nome;
    std::int32_t tipo;
    std::function<void(cTipoTirante&)> guasta;
    bool acciaio;  // the steel and sheaths keep a value
  } casi[] = {
      {"strands filling the hole", TIRANTE_ATTIVO_TREFOLI, [](cTipoTirante& t) { t.nTrefoli = 100; t.areaTrefolo = 2; },
       false},
      {"rods filling the hole", TIRANTE_PASSIVO_TONDINI, [](cTipoTirante& t) { t.diametroTondini = 120; }, false},
      {"strands, no expansion", TIRANTE_ATTIVO_TREFOLI, [](cTipoTirante& t) { t.coeffEspansione = 0; }, true},
      {"rods, expansion 0.5", TIRANTE_PASSIVO_TONDINI, [](cTipoTirante& t) { t.coeffEspansione = 0.5; }, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const cTipoTirante prima = TipiTiranti[0];
    TipiTiranti[0].tipo = c.tipo;
    c.guasta(TipiTiranti[0]);
    EXPECT_EQ(CalcolaQuantitaTiranti(q_), std::nullopt);
    EXPECT_TRUE(std::isnan(q_.VolumeMalta));
    EXPECT_EQ(std::isfinite(q_.AcciaioTiranti + q_.LunghezzaGuaine), c.acciaio);
    TipiTiranti[0] = prima;
  }
}

// The layers of BondAlongTheLayersTakesEachLayersExpansion, the bond in
// the second one's soil expanded 0.5 times.
TEST_F(PrezzoTiranti, ALayerExpandingTheBondLessThanOnceLeavesNoGrout) {
  Terreni.Clear();
  for (double alfa : {1.0, 0.5, 3.0}) {
    TERRENOBASE t;
    t.bdCar[0] = alfa;
    Terreni.Add(t);
  }
  auto superficie = [](double y0, double pendenza, double lunghezza, std::int32_t terreno) {
    cSUPERFICIE s;
    s.SegmentoValle = cSegmento(cPoint2D(-50, y0), cPoint2D(0, y0));
    s.SegmentoMonte = cSegmento(cPoint2D(0, y0), cPoint2D(lunghezza, y0 + pendenza * lunghezza));
    s.TerrenoMonte = terreno;
    Superfici.Add(s);
  };
  superficie(-1, 0, 50, 0);
  superficie(-6, 0.5, 20, 1);
  superficie(-10, 0, 50, 2);
  TipiTiranti[0].bustamante = 1;
  FileTiranti[0].quota = 2;  // m below the head: at level -2
  FileTiranti[0].inclinazione = 0;
  EXPECT_EQ(CalcolaQuantitaTiranti(q_), std::nullopt);
  EXPECT_TRUE(std::isnan(q_.VolumeMalta));
  Terreni[1].bdCar[0] = 2;
  CalcolaQuantitaTiranti(q_);
  EXPECT_NEAR(q_.VolumeMalta, 0.090478 + 0.361911 + 0.814301, 1e-5);
}

// Every wall type is drilled for its anchors: 7 anchors 12 m long.
TEST_F(Quantita, EveryWallTypeCountsItsAnchors) {
  cTipoTirante t;
  t.calcolo = TIRANTE_VERIFICA;
  TipiTiranti.Add(t);
  FILE_TIRANTI f;
  f.nTiranti = 7;
  f.lunghezza = 12;
  FileTiranti.Add(f);
  for (std::int32_t tipo : {PARATIA_PALI, PARATIA_MICROPALI, PARATIA_SETTO, PARATIA_ACCIAIO, PARATIA_T,
                            PARATIA_GENERICA}) {
    SCOPED_TRACE(tipo);
    Tipologia.tipo = tipo;
    CalcolaQuantitaParatia(q_);
    EXPECT_EQ(q_.NumeroTiranti, 7);
    EXPECT_NEAR(q_.LunghezzaTiranti, 84, kTol);
  }
}

// Piles under a stem or a head beam, and a diaphragm's panels 1 m thick
// under a head beam: the length left under it, none when it is as tall as
// the wall (and nothing measured by it: a negative length gave negative
// drilling, concrete and tube; a full-height panel priced the beam's height
// twice).
TEST_F(Quantita, PilesMeasuredUnderWhatStandsOnThem) {
  const struct {
    const char* nome;
    std::int32_t tipo;
    std::int32_t muro;
    double stem, beam;  // m; cm
    double lunghezza;   // NaN: none
  } casi[] = {
      {"piles under a beam of 50 cm", PARATIA_PALI, 0, 0, 50, 9.5},
      {"piles under a beam of 10 m", PARATIA_PALI, 0, 0, 1000, NAN},
      {"piles under a stem of 6 m on 0.5", PARATIA_PALI, 1, 6, 1000, 3.5},
      {"piles under a stem of 14 m", PARATIA_PALI, 1, 14, 50, NAN},
      {"micropiles under a stem of 14 m", PARATIA_MICROPALI, 1, 14, 50, NAN},
      {"micropiles under a beam of 50 cm", PARATIA_MICROPALI, 0, 0, 50, 9.5},
      {"micropiles under a beam of 10 m", PARATIA_MICROPALI, 0, 0, 1000, NAN},
      {"diaphragm under a beam of 50 cm", PARATIA_SETTO, 0, 0, 50, 9.5},
      {"diaphragm under a beam of 10 m", PARATIA_SETTO, 0, 0, 1000, NAN},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Pali(80, 10);
    Tipologia.tipo = c.tipo;
    Tipologia.muro = c.muro;
    Tipologia.cordolo = 1;
    Tipologia.spessore = 1;
    Muro.altezza = c.stem;
    Muro.altezzaFondazione = 0.5;
    CORDOLO testa;
    testa.Altezza = c.beam;
    Cordoli.assign(1, testa);
    Lavoro.nCordoli = 1;
    OpzioniArmature.diametroTubolare = 88.9;
    OpzioniArmature.spessoreTubolare = 8.8;
    CalcolaQuantitaParatia(q_);
    if (std::isnan(c.lunghezza)) {
      EXPECT_TRUE(std::isnan(LunghezzaElementi()));
      for (double v : {q_.VolumeElemento, q_.VolumeTotale, q_.Perforazione}) EXPECT_TRUE(std::isnan(v)) << v;
      if (c.tipo == PARATIA_MICROPALI) {
        EXPECT_TRUE(std::isnan(q_.AcciaioElemento));
      }
    } else {
      EXPECT_NEAR(LunghezzaElementi(), c.lunghezza, 1e-9);
      EXPECT_NEAR(q_.Perforazione, 10 * c.lunghezza, kTol);
    }
  }
}

}  // namespace test_Quantita
