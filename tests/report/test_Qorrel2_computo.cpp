// Quantities and costs of the wall, its stem wall, capping beams and anchors.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <regex>
#include <string>

#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/Quantita.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_computo {

using namespace capitoli_prova;
using risultati_prova::Scritto;

std::string Computo(bool inglese = false) {
  return Piano(Scritto([](RelazioneQOR& r) { r.ScriviComputo(); }, inglese));
}

// A price a file holds below zero or not a number (-72.3 printed a negative
// concrete cost and a total 17 780 euro short) prices "--": the price
// itself, and the total of the work it enters; nowhere a negative figure,
// "nan" or "inf". Each price on a wall that uses it.
TEST(Computo, APriceBelowZeroOrNotANumberPricesNothing) {
  struct Caso {
    const char* nome;
    double PREZZI::*prezzo;
    TipoProva tipo;
    bool alMetro;  // the anchors priced by the metre
  };
  const Caso casi[] = {
      {"concrete", &PREZZI::prezzoCls, TipoProva::Pali, false},
      {"bars", &PREZZI::prezzoTondini, TipoProva::Pali, false},
      {"drilling", &PREZZI::prezzoPerforazione, TipoProva::Pali, false},
      {"excavation", &PREZZI::prezzoScavo, TipoProva::Setto, false},
      {"steel sections", &PREZZI::prezzoProfilato, TipoProva::Acciaio, false},
      {"grout", &PREZZI::prezzoMalta, TipoProva::Pali, false},
      {"sheaths", &PREZZI::prezzoGuainaTrefoli, TipoProva::Pali, false},
      {"anchor drilling", &PREZZI::prezzoPerforazioneTiranti, TipoProva::Pali, false},
      {"anchor metre", &PREZZI::prezzoTiranteMetro, TipoProva::Pali, true},
  };
  static const std::regex negativo(R"(\t-\d)");
  static const std::regex nonNumero(R"(nan|inf)", std::regex::icase);
  // Prices are kept across projects: put back by hand.
  const PREZZI prima = Prezzi;
  for (const Caso& c : casi)
    for (const double valore : {-72.3, -0.01, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
      SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(valore));
      ParatiaProva progetto(c.tipo);
      Prezzi.usaPrezzoTiranteMetro = c.alMetro;
      Prezzi.*c.prezzo = valore;
      const std::string testo = Computo();
      EXPECT_FALSE(std::regex_search(testo, negativo)) << testo;
      EXPECT_FALSE(std::regex_search(testo, nonNumero)) << testo;
      EXPECT_TRUE(Contiene(testo, "Costo totale dell'opera\tEuro\t--"));
      Prezzi = prima;
    }
  // Zero is a price: the work is priced.
  {
    ParatiaProva progetto(TipoProva::Pali);
    Prezzi.prezzoCls = 0;
    EXPECT_TRUE(NonContiene(Computo(), "Costo totale dell'opera\tEuro\t--"));
  }
  Prezzi = prima;
}

// The switch "Prezzo del tirante per ml" holding neither of its values (7
// priced the anchors by the metre, untold) chose no way to price them: the
// anchors and the work print "--"; either value prices them.
TEST(Computo, AnAnchorPriceSwitchNoWindowSetsPricesNoAnchor) {
  const PREZZI prima = Prezzi;
  for (const std::int32_t valore : {7, -1, 2, 0, 1}) {
    SCOPED_TRACE(valore);
    ParatiaProva progetto(TipoProva::Pali);
    Prezzi.usaPrezzoTiranteMetro = valore;
    const std::string testo = Computo();
    const bool scelto = valore == 0 || valore == 1;
    EXPECT_EQ(Contiene(testo, "Costo complessivo tiranti \t(Euro)\t--"), !scelto) << testo;
    EXPECT_EQ(Contiene(testo, "Costo totale dell'opera\tEuro\t--"), !scelto) << testo;
    Prezzi = prima;
  }
}

TEST(Computo, APileWallUnderAStemWallMeasuresThePilesBelowItAndAddsTheStemCost) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  const double le = Dimensioni.altezzaTotale - Muro.altezza - Muro.altezzaFondazione;
  const std::string testo = Computo(true);
  EXPECT_TRUE(Contiene(testo, "Computo delle quantità e dei costi"));
  EXPECT_TRUE(Contiene(testo, FormatF("\nPerforazione\t[m]\t%.2f", le)));
  EXPECT_TRUE(Contiene(testo, FormatF("\nPerforazione\t(m)\t%.2f", Tipologia.nPali * le)));
  EXPECT_TRUE(Contiene(testo, "Wall linear meter quantities"));
  EXPECT_TRUE(Contiene(testo, "Costo totale muro in testa\tEuro\t"));
  EXPECT_TRUE(Contiene(testo, "Steel per diameter"));
  // A stem wall with anchors still has its capping beams measured.
  EXPECT_TRUE(Contiene(testo, "Curbs computation"));
  EXPECT_TRUE(Contiene(testo, "Computo dei tiranti"));
  EXPECT_TRUE(Contiene(testo, "Costo totale tiranti\tEuro\t"));
}

// A length in plan a file holds at none, below zero or not a number (-20 m
// printed a diaphragm's concrete, steel and cost below zero): what is
// measured over it prints "--", never a negative figure, "nan" or "inf".
TEST(Computo, AWallOfNoLengthInPlanHasNoCostPerMetreAndNoInfinity) {
  static const std::regex negativo(R"(\t-\d)");
  static const std::regex nonNumero(R"(nan|inf)", std::regex::icase);
  for (const TipoProva tipo : {TipoProva::Setto, TipoProva::Pali, TipoProva::PaliConMuro, TipoProva::Acciaio,
                               TipoProva::Generica, TipoProva::SezioneT})
    for (const double lunghezza : {0.0, -20.0, std::numeric_limits<double>::quiet_NaN(),
                                   -std::numeric_limits<double>::infinity()}) {
      SCOPED_TRACE(std::to_string(int(tipo)) + " " + std::to_string(lunghezza));
      ParatiaProva progetto(tipo);
      Dimensioni.lunghezza = lunghezza;
      const std::string testo = Computo();
      EXPECT_TRUE(Contiene(testo, "Costo per metro lineare\tEuro\t--"));
      EXPECT_FALSE(std::regex_search(testo, negativo)) << testo;
      EXPECT_FALSE(std::regex_search(testo, nonNumero)) << testo;
    }
}

// A checked wall whose file holds a total height no window writes (20 m
// beside 7 + 5 m, each in its range) was priced on the stored total
// (183.37 m³ of concrete for 106.96) and printed 20 m beside 7 and 5: the
// bill measures nothing over it and the report's total lines print "--".
// A total off the sum by less than the window's rounding, or a design's,
// which its analysis sets, measures as it stands.
TEST(Computo, ATotalHeightNoWindowWritesMeasuresNothing) {
  static const std::regex negativo(R"(\t-\d)");
  static const std::regex nonNumero(R"(nan|inf)", std::regex::icase);
  for (const TipoProva tipo : kTipiProva) {
    SCOPED_TRACE(int(tipo));
    ParatiaProva progetto(tipo);
    const std::string sano = Computo();
    Dimensioni.altezzaTotale = 20;
    const std::string testo = Computo();
    EXPECT_TRUE(Contiene(sano, "Costo totale dell'opera\tEuro\t"));
    EXPECT_TRUE(NonContiene(sano, "Costo totale dell'opera\tEuro\t--"));
    EXPECT_TRUE(Contiene(testo, "Costo totale dell'opera\tEuro\t--")) << testo;
    EXPECT_FALSE(std::regex_search(testo, negativo)) << testo;
    EXPECT_FALSE(std::regex_search(testo, nonNumero)) << testo;
    const std::string geometria = Testo([](RelazioneQOR& r) { r.StampaGeometria(1); }, false);
    EXPECT_TRUE(Contiene(geometria, "Altezza totale della paratia\t--\t[m]")) << geometria;
    const std::string spinte = Piano(Scritto([](RelazioneQOR& r) { r.ScriviAnalisiParatia(); }, false));
    EXPECT_TRUE(Contiene(spinte, "Altezza totale della paratia\t--\t[m]")) << spinte;
    // Within the window's rounding.
    Dimensioni.altezzaTotale = Dimensioni.altezzaFuoriTerra + Dimensioni.infissione + 0.004;
    EXPECT_TRUE(NonContiene(Computo(), "Costo totale dell'opera\tEuro\t--"));
    // A design's total.
    Lavoro.tipoProblema = PROBLEMA_PROGETTO;
    Dimensioni.altezzaTotale = 20;
    EXPECT_TRUE(NonContiene(Computo(), "Costo totale dell'opera\tEuro\t--"));
  }
}

// A diaphragm 0.80 m thick and 20 m long, 12 m high under an 80 cm head
// beam: panels 11.20 m deep, 8.96 m³ of excavation a metre, 179.20 m³ in
// all, priced by the cubic metre; 9.60 and 192 with the beam switched off.
TEST(Computo, ADiaphragmMeasuresItsExcavationInCubicMetres) {
  ParatiaProva progetto(TipoProva::Setto);
  Dimensioni.altezzaTotale = 12;
  Dimensioni.lunghezza = 20;
  const std::string testo = Computo();
  EXPECT_TRUE(Contiene(testo, "Profondità di scavo\t(m)\t11.20"));
  EXPECT_TRUE(Contiene(testo, "Volume dello scavo\t(m3)\t8.96"));
  EXPECT_TRUE(Contiene(testo, "\nScavo\t(m3)\t179.20"));
  EXPECT_TRUE(Contiene(testo, "Prezzo scavo\t(Euro/m3)\t"));
  Tipologia.cordolo = 0;
  const std::string senzaTesta = Computo();
  EXPECT_TRUE(Contiene(senzaTesta, "Profondità di scavo\t(m)\t12.00"));
  EXPECT_TRUE(Contiene(senzaTesta, "Volume dello scavo\t(m3)\t9.60"));
  EXPECT_TRUE(Contiene(senzaTesta, "\nScavo\t(m3)\t192.00"));
}

TEST(Computo, MicropilesPriceTheirTubeAsSectionSteelWithoutABarList) {
  ParatiaProva progetto(TipoProva::Micropali);
  OpzioniArmature.diametroTubolare = 88.9;
  OpzioniArmature.spessoreTubolare = 8.8;
  const std::string testo = Computo();
  EXPECT_TRUE(Contiene(testo, "Peso del tubolare (D=88.90 mm; s=8.80 mm)\tkg/m\t"));
  EXPECT_TRUE(NonContiene(testo, "Quantità acciaio per diametro"));
  EXPECT_TRUE(Contiene(testo, "Numero di micropali\t"));
}

TEST(Computo, WithoutAnchorRowsNoAnchorLinesAndTheSwitchGivesOneAnchorPrice) {
  ParatiaProva progetto;
  Prezzi.usaPrezzoTiranteMetro = 1;
  const std::string conTiranti = Computo();
  EXPECT_TRUE(Contiene(conTiranti, "Prezzo per metro lineare\t(Euro/ml)\t43.90"));
  EXPECT_TRUE(NonContiene(conTiranti, "Prezzo malta"));
  FileTiranti.Clear();
  const std::string senza = Computo();
  EXPECT_TRUE(NonContiene(senza, "Computo dei tiranti"));
  EXPECT_TRUE(NonContiene(senza, "Prezzo tiranti"));
  EXPECT_TRUE(NonContiene(senza, "Costo totale tiranti"));
}

// The wall's own count of elements: the piles, the T panels, the metres in
// plan of a diaphragm, steel or generic wall.
double Elementi(TipoProva tipo) {
  switch (tipo) {
    case TipoProva::Setto:
    case TipoProva::Acciaio:
    case TipoProva::Generica: return Dimensioni.lunghezza;
    case TipoProva::SezioneT: return Tipologia.nElementi;
    default: return Tipologia.nPali;
  }
}

// A pile or micropile whose hole no one can build (a diameter a file holds
// below zero or not a number) measures no hole: its drilling diameter
// prints "--" with the concrete and steel it leaves, never a negative
// figure, "nan" or "inf".
TEST(Computo, AHoleNoOneCanDrillHasNoDrillingDiameter) {
  static const std::regex negativo(R"(\t-\d)");
  static const std::regex nonNumero(R"(nan|inf)", std::regex::icase);
  for (const TipoProva tipo : {TipoProva::Pali, TipoProva::Micropali})
    for (const double diametro : {-80.0, std::numeric_limits<double>::quiet_NaN()}) {
      SCOPED_TRACE(std::to_string(int(tipo)) + " " + std::to_string(diametro));
      ParatiaProva progetto(tipo);
      Tipologia.diametro = diametro;
      const std::string testo = Computo();
      EXPECT_TRUE(Contiene(testo, "Diametro perforazione\t[m]\t--"));
      EXPECT_FALSE(std::regex_search(testo, negativo)) << testo;
      EXPECT_FALSE(std::regex_search(testo, nonNumero)) << testo;
    }
}

// What follows `etichetta` up to the line's end, in the whole-wall block.
std::string TuttaLaParatia(const std::string& testo, const std::string& etichetta) {
  const std::size_t blocco = testo.find("Computo delle quantità per tutta la paratia");
  const std::size_t da = testo.find(etichetta, blocco == std::string::npos ? 0 : blocco);
  if (da == std::string::npos) return "(missing)";
  const std::size_t inizio = da + etichetta.size();
  return testo.substr(inizio, testo.find('\n', inizio) - inizio);
}

std::string Due(double v) { return FormatF("%.2f", v); }
std::string Euro(double v) { return FormatInUnit(v, UDIM, 2); }

// The tests' rows: strands designed 16 m long, rods D32 checked at 14 m.
// Each kind lists what it is priced by, sheaths by the metre and rods by
// the kg.
TEST(Computo, StrandAndRodRowsListTheirSheathsAndSteel) {
  ParatiaProva progetto;
  const FILE_TIRANTI& trefoli = FileTiranti[0];
  const FILE_TIRANTI& barre = FileTiranti[1];
  const double kg = barre.nTiranti * 14.0 * std::numbers::pi / 4 * 0.032 * 0.032 * 7850;
  const std::string testo = Computo();
  EXPECT_TRUE(Contiene(testo, FormatF("\nGuaine\t(m)\t%.2f\n", trefoli.nTiranti * 16.0)));
  EXPECT_TRUE(Contiene(testo, FormatF("\nQuantità acciaio tiranti\t(Kg)\t%.2f\n", kg)));
}

// What follows `etichetta` up to the line's end, "<none>" without the line.
std::string ValoreRiga(const std::string& testo, const std::string& etichetta) {
  const std::size_t i = testo.find(etichetta);
  if (i == std::string::npos) return "<none>";
  const std::size_t da = i + etichetta.size();
  return testo.substr(da, testo.find('\n', da) - da);
}

// Every price line of the anchors' block multiplies the quantity printed in
// its own unit: the sheaths by the metre at the sheath price, the bars' and
// tubes' steel by the kg at a price of steel by the kg. Rows of one kind
// keep the price list's one tendon price (in the unit of that kind); beside
// strands, bars and tubes take the bars' price. The oracle prices the
// model's quantities at the prices printed beside them and asks for the
// printed price of a metre. A strand price apart from the bars' shows a
// price put under the wrong unit.
TEST(Computo, EachAnchorPriceMultipliesItsOwnUnit) {
  enum class Tendini { Trefoli, Barre, Tubo, TrefoliEBarre, TrefoliETubo };
  const struct {
    const char* nome;
    Tendini tendini;
    const char* guaina;   // the printed sheath price, nullptr for no line
    const char* acciaio;  // the printed steel price, nullptr for no line
  } casi[] = {
      {"strands alone", Tendini::Trefoli, "1.55", nullptr},
      {"rods alone", Tendini::Barre, nullptr, "1.55"},
      {"a tube alone", Tendini::Tubo, nullptr, "1.55"},
      {"strands and rods", Tendini::TrefoliEBarre, "1.55", "1.03"},
      {"strands and a tube", Tendini::TrefoliETubo, "1.55", "1.03"},
  };
  const PREZZI prima = Prezzi;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva progetto;
    Prezzi.usaPrezzoTiranteMetro = 0;
    Prezzi.prezzoGuainaTrefoli = 1.55;
    Prezzi.prezzoTondini = 1.03;
    Prezzi.prezzoProfilato = 1.29;
    if (c.tendini == Tendini::Tubo || c.tendini == Tendini::TrefoliETubo) {
      TipiTiranti[1].tipo = TIRANTE_PASSIVO_TUBOLARE;
      TipiTiranti[1].diametroTubolare = 60.3;
      TipiTiranti[1].spessoreTubolare = 5.0;
      TipiTiranti[1].CalcolaArea();
    }
    if (c.tendini == Tendini::Trefoli) FileTiranti.Delete(1);
    if (c.tendini == Tendini::Barre || c.tendini == Tendini::Tubo) FileTiranti.Delete(0);
    QUANTITA_PARATIA q;
    CalcolaQuantitaParatia(q);
    const std::optional<double> metro = CalcolaQuantitaTiranti(q);
    ASSERT_TRUE(metro.has_value());
    ASSERT_GT(q.LunghezzaTiranti, 0);
    const std::string testo = Computo();
    const std::string guaina = ValoreRiga(testo, "\nPrezzo guaina+trefoli \t(Euro/ml)\t");
    const std::string acciaio = ValoreRiga(testo, "\nPrezzo acciaio \t(Euro/Kg)\t");
    EXPECT_EQ(guaina, c.guaina ? c.guaina : "<none>");
    EXPECT_EQ(acciaio, c.acciaio ? c.acciaio : "<none>");
    EXPECT_EQ(ValoreRiga(testo, "\nGuaine\t(m)\t") != "<none>", c.guaina != nullptr);
    EXPECT_EQ(ValoreRiga(testo, "\nQuantità acciaio tiranti\t(Kg)\t") != "<none>", c.acciaio != nullptr);
    // The metre's price from the model's quantities at the printed prices.
    const double prezzoGuaina = c.guaina ? std::stod(guaina) : 0;
    const double prezzoAcciaio = c.acciaio ? std::stod(acciaio) : 0;
    const double atteso = q.VolumeMalta / q.LunghezzaTiranti * std::stod(ValoreRiga(testo, "\nPrezzo malta \t(Euro/mc)\t")) +
                          (q.LunghezzaGuaine * prezzoGuaina + q.AcciaioTiranti * prezzoAcciaio) / q.LunghezzaTiranti +
                          std::stod(ValoreRiga(testo, "\nPrezzo perforazione\t(Euro/ml)\t"));
    EXPECT_EQ(ValoreRiga(testo, "\nPrezzo tirante per metro lineare \t(Euro)\t"), Euro(std::round(atteso)));
    EXPECT_EQ(*metro, std::round(atteso));
    Prezzi = prima;
  }
  Prezzi = prima;
}

// With the switch on, the price of a metre is the one given, 43.90, cents
// included, wherever the chapter prints or uses it.
TEST(Computo, ThePriceGivenOutrightIsPricedAsPrinted) {
  ParatiaProva progetto;
  Prezzi.usaPrezzoTiranteMetro = 1;
  QUANTITA_PARATIA q;
  CalcolaQuantitaParatia(q);
  const std::string testo = Computo();
  EXPECT_TRUE(Contiene(testo, "\nPrezzo tiranti\t(Euro/ml)\t" + Euro(43.9) + "\n"));
  const std::string totale = Euro(43.9 * q.LunghezzaTiranti);
  EXPECT_TRUE(Contiene(testo, "\nCosto complessivo tiranti \t(Euro)\t" + totale + "\n"));
  EXPECT_TRUE(Contiene(testo, "\nCosto totale tiranti\tEuro\t" + totale + "\n"));
}

// The anchors' total cost is one quantity: the anchors' block and the bill's
// total print one figure, to the cent, whichever way the price is given.
TEST(Computo, TheAnchorsTotalCostIsOneFigure) {
  const auto valore = [](const std::string& testo, const std::string& riga) {
    const std::size_t i = testo.find(riga);
    if (i == std::string::npos) return std::string("<none>");
    const std::size_t da = i + riga.size();
    return testo.substr(da, testo.find('\n', da) - da);
  };
  for (std::int32_t alMetro : {0, 1}) {
    ParatiaProva progetto;
    Prezzi.usaPrezzoTiranteMetro = alMetro;
    // A price of a metre whose total has cents (270 m of drilling).
    Prezzi.prezzoTiranteMetro = 43.917;
    const std::string testo = Computo();
    const std::string complessivo = valore(testo, "\nCosto complessivo tiranti \t(Euro)\t");
    EXPECT_NE(complessivo, "<none>");
    EXPECT_EQ(complessivo, valore(testo, "\nCosto totale tiranti\tEuro\t")) << alMetro;
    if (alMetro) {
      EXPECT_FALSE(complessivo.ends_with(".00")) << complessivo;
    }
  }
}

// Every wall type: the whole wall's concrete, steel and their costs are the
// model's totals, and those are one element's figures times the count.
TEST(Computo, EveryWallTypePrintsTheModelsTotalsOfCountTimesOneElement) {
  for (TipoProva tipo : kTipiProva) {
    SCOPED_TRACE(static_cast<int>(tipo));
    ParatiaProva progetto(tipo);
    QUANTITA_PARATIA q;
    CalcolaQuantitaParatia(q);
    const double n = Elementi(tipo);
    EXPECT_NEAR(q.VolumeTotale, n * q.VolumeElemento, 1e-6);
    EXPECT_NEAR(q.AcciaioTotale, n * q.AcciaioElemento, 1e-6);
    const std::string testo = Computo();
    const bool calcestruzzo = tipo != TipoProva::Acciaio && tipo != TipoProva::Generica;
    if (calcestruzzo) {
      EXPECT_EQ(TuttaLaParatia(testo, "Volume calcestruzzo\t(m3)\t"), Due(n * q.VolumeElemento));
      EXPECT_EQ(TuttaLaParatia(testo, "Quantità acciaio\t(Kg)\t"), Due(n * q.AcciaioElemento));
      EXPECT_EQ(TuttaLaParatia(testo, "Costo calcestruzzo (paratia)\tEuro\t"),
                Euro(Prezzi.prezzoCls * n * q.VolumeElemento));
    }
    const double prezzoAcciaio =
        calcestruzzo && tipo != TipoProva::Micropali ? Prezzi.prezzoTondini : Prezzi.prezzoProfilato;
    const std::string costoAcciaio = calcestruzzo ? "Costo acciaio (paratia)\tEuro\t" : "Costo totale paratia\tEuro\t";
    EXPECT_EQ(TuttaLaParatia(testo, costoAcciaio), Euro(prezzoAcciaio * n * q.AcciaioElemento));
  }
}

// The T panels of the tests (flange 250 x 40 cm on a web 60 cm wide, 150 cm
// in all, 12 m deep, 8 of them along 20 m): 1.66 m2 x 12 m = 19.92 m3 and
// 1228.39 kg a panel, a panel carrying 2.5 m of wall.
TEST(Computo, TheTWallMeasuresEachPanelOnceAndItsMetreOverThePanelsWidth) {
  ParatiaProva progetto(TipoProva::SezioneT);
  QUANTITA_PARATIA q;
  CalcolaQuantitaParatia(q);
  EXPECT_NEAR(q.VolumeElemento, 19.92, 1e-9);
  EXPECT_NEAR(q.AcciaioElemento, 1228.39, 0.005);
  EXPECT_NEAR(q.VolumeTotale, 159.36, 1e-9);
  EXPECT_NEAR(q.AcciaioTotale, 9827.12, 0.04);
  const std::string testo = Computo();
  EXPECT_TRUE(Contiene(testo, "Volume dello scavo\t(m3)\t7.97\n"));
  EXPECT_TRUE(Contiene(testo, "Volume calcestruzzo\t(m3)\t7.97\n"));
  EXPECT_TRUE(Contiene(testo, "Quantità acciaio\t(Kg)\t491.36\n"));
  EXPECT_TRUE(Contiene(testo, "\nScavo\t(m3)\t159.36\n"));
  EXPECT_TRUE(Contiene(testo, "Volume calcestruzzo\t(m3)\t159.36\n"));
  EXPECT_TRUE(Contiene(testo, FormatF("Quantità acciaio\t(Kg)\t%.2f\n", q.AcciaioTotale)));
  EXPECT_TRUE(NonContiene(testo, "19.92"));
  EXPECT_TRUE(NonContiene(testo, "398.40"));
}

// The stem's steel in the model's total is the stem block's metre times the
// length in plan, and a distribution bar (shape 4, whose count is its
// spacing in cm) or a tie (5, 9) weighs nothing in either.
TEST(Computo, TheStemWallsSteelIsOneFigureInTheModelAndTheReport) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  AggiungiFerriMuro();
  QUANTITA_PARATIA q;
  CalcolaQuantitaParatia(q);
  const double muro = q.AcciaioTotale - q.AcciaioParatia().totale;
  // By hand: the bars of shapes 2, 3 and 7 only, 7850 kg/m3.
  double aMano = 0;
  for (const FERRO_MURO& f : FerriMuro)
    if (f.sagoma != 4 && f.sagoma != 5 && f.sagoma != 9)
      aMano += f.nTondini * f.GetLunghezza() * 0.01 * std::numbers::pi / 4 * Sqr(f.diametro * 0.001) * 7850;
  EXPECT_NEAR(muro, aMano * Dimensioni.lunghezza, 1e-6);
  EXPECT_TRUE(Contiene(Computo(), FormatF("Acciaio armature \t[kg] \t%s", FormatInUnit(aMano, FORZA1, 2))));
}

TEST(ComputoCordoli, BeamsOutOfUseAreNotMeasuredAndNoSpacingMeansNoStirrups) {
  ParatiaProva progetto;
  Lavoro.nCordoli = 2;
  RisCordoli.assign(2, ARMATURA_CORDOLO());
  ARMATURA_CORDOLO& a = RisCordoli[0];
  a.dv = 16;
  a.nv = 4;
  a.dh = 16;  // the corner bars' diameter, for the checks; no bars between them
  a.dst = 10;
  a.Nbh = a.Nbv = 2;
  a.sst = 0;
  double costo = 0;
  const std::string testo = Piano(Scritto([&](RelazioneQOR& r) { costo = r.StampaComputoCordoli(); }, false));
  const double p = Dimensioni.lunghezza;
  const double volume = Cordoli[0].Base * Cordoli[0].Altezza / 10000.0 * p;
  // 2 x 4 bars of 1.6 cm: 2 x 8.04 cm2 x 100 / 1e6 x 7850 per metre.
  const double tondini = 2.0 * (1.6 * 1.6 * 4 * 3.141592653589793 * 0.25) * 100 / 1e6 * 7850 * p;
  const double profilato = Cordoli[1].Area / 10000.0 * p * 7850;
  EXPECT_TRUE(Contiene(testo, FormatF("Volume calcestruzzo\tmc\t%.2f", volume)));
  EXPECT_TRUE(Contiene(testo, FormatF("Acciaio tondini\tKg\t%.2f", tondini)));
  EXPECT_NEAR(costo, volume * Prezzi.prezzoCls + tondini * Prezzi.prezzoTondini + profilato * Prezzi.prezzoProfilato,
              1e-6);
  Cordoli[1].Presente = 0;
  EXPECT_TRUE(NonContiene(Piano(Scritto([](RelazioneQOR& r) { r.StampaComputoCordoli(); }, false)),
                          "Acciaio profilato"));
}

TEST(ComputoCordoli, AStemWallWithoutAnchorsHasNoBeamBlock) {
  ParatiaProva progetto(TipoProva::PaliConMuro);
  FileTiranti.Clear();
  double costo = -1;
  EXPECT_TRUE(Scritto([&](RelazioneQOR& r) { costo = r.StampaComputoCordoli(); }, false).empty());
  EXPECT_EQ(costo, 0.0);
}

TEST(AcciaioDiametri, EntriesAboveOneGramOnlyEachUnderItsOwnDiameterAndTheTitlesAlways) {
  QUANTITA_PARATIA q;
  q.AddAcciaioDiametro(6, 0.001);
  q.AddAcciaioDiametro(24, 12.345);
  q.AddAcciaioDiametro(25, 1);
  q.AddAcciaioDiametro(12.5, 2);
  const std::string testo = Piano(Scritto([&](RelazioneQOR& r) { r.StampaAcciaioDiametri(q); }, false));
  EXPECT_EQ(testo,
            "\n\nQuantità acciaio per diametro\nDiametro(mm)\t Quantità (Kg)\n\n12.5\t2.00\n24\t12.35\n25\t1.00\n");
  EXPECT_EQ(Piano(Scritto([](RelazioneQOR& r) { r.StampaAcciaioDiametri(QUANTITA_PARATIA()); }, true)),
            "\n\nSteel per diameter\nDiameter(mm)\t Quantities(Kg)\n\n");
}

// An anchor row whose type does not resolve: none of the anchors' figures
// has a value, neither the count nor the drilling nor the cost.
TEST(Computo, ARowWithoutATypeLeavesEveryAnchorFigureNotComputable) {
  ParatiaProva progetto;
  FileTiranti[0].tipo = 99;
  const std::string testo = Computo();
  for (const char* riga : {"\nNumero totale tiranti\t\t--\n", "\nLunghezza complessiva di perforazione\t(m)\t--\n",
                           "\nQuantità malta tiranti\t(m3)\t--\n", "\nCosto complessivo tiranti \t(Euro)\t--\n"})
    EXPECT_TRUE(Contiene(testo, riga));
}

// The walls whose steel is their section: a steel wall in each of its
// modes and a generic wall, at spacings that give different counts. The
// bill's whole-wall steel, its metre and its cost are the steel the checks
// carry, recomputed from the geometry: per element the count times one
// element's area times the height, per metre the area times the length in
// plan times the height, a generic wall its stretches' areas over their
// heights at their own weights. (Concrete walls add laps and stirrups that
// no check carries; their count times one element is tested above.)
TEST(Computo, TheBillsSteelIsTheSteelTheChecksCarry) {
  struct Modo {
    TipoProva tipo;
    std::int32_t parametri;
  };
  const Modo modi[] = {{TipoProva::Acciaio, RESISTENZA_A_METRO},
                       {TipoProva::Acciaio, RESISTENZA_SAGOMARIO},
                       {TipoProva::Acciaio, RESISTENZA_UTENTE},
                       {TipoProva::Generica, RESISTENZA_A_METRO}};
  int falliti = 0;
  for (const Modo& m : modi)
    for (double interasse : {0.6, 1.0, 2.0}) {
      ParatiaProva progetto(m.tipo);
      Tipologia.parametriResistenza = m.parametri;
      Tipologia.interasse = interasse;
      Tipologia.CalcolaNumeroPali();
      const double H = Dimensioni.altezzaTotale;
      const double L = Dimensioni.lunghezza;
      double kg = 0;
      if (m.tipo == TipoProva::Generica) {
        double sopra = 0;
        for (std::int32_t i = 0; i < TrattiParatia.Count(); ++i) {
          const cTrattoParatia& t = TrattiParatia[i];
          const double sotto = i + 1 == TrattiParatia.Count() ? H : std::min(sopra + t.AltezzaTratto, H);
          kg += t.Area * 1e-4 * (sotto - sopra) * t.Peso * L;
          sopra = sotto;
        }
      } else if (m.parametri == RESISTENZA_A_METRO) {
        kg = Tipologia.area * 1e-4 * L * H * 7850;
      } else {
        kg = Tipologia.nPali * Tipologia.area * 1e-4 * H * 7850;
      }
      const std::string testo = Computo();
      const std::size_t metro = testo.find("Quantità per metro lineare di larghezza");
      const std::string caso = FormatF("type %d mode %d spacing %.1f", int(m.tipo), m.parametri, interasse);
      const struct {
        std::string riga, atteso;
      } righe[] = {{TuttaLaParatia(testo, m.tipo == TipoProva::Generica ? "Peso della paratia\t(Kg)\t"
                                                                         : "Quantità acciaio\t(Kg)\t"),
                    Due(kg)},
                   {TuttaLaParatia(testo, "Costo totale paratia\tEuro\t"), Euro(Prezzi.prezzoProfilato * kg)},
                   {metro == std::string::npos ? std::string() : testo.substr(metro),
                    "\nPeso\tKg\t" + Due(kg / L) + "\n"}};
      for (const auto& r : righe) {
        const bool ok = r.riga.find(r.atteso) != std::string::npos && (r.atteso[0] == '\n' || r.riga == r.atteso);
        if (ok) continue;
        ++falliti;
        ADD_FAILURE() << caso << ": " << r.atteso << " against " << r.riga.substr(0, 80);
      }
    }
  RecordProperty("falliti", falliti);
}

// The whole wall's weight is named by what the wall is made of, in either
// language: steel for a steel wall, the wall's own weight for a generic one,
// whose stretches hold a material of the user's, whatever unit weight it
// has. No line of a generic wall's bill calls its weight steel (its
// anchors' bars are steel and say so).
TEST(Computo, TheWallsWeightIsNamedByItsMaterial) {
  struct Caso {
    TipoProva tipo;
    const char* riga;
  };
  const Caso casi[] = {{TipoProva::Acciaio, "Quantità acciaio\t(Kg)\t"},
                       {TipoProva::Generica, "Peso della paratia\t(Kg)\t"}};
  for (const Caso& c : casi)
    for (bool inglese : {false, true}) {
      SCOPED_TRACE(std::string(c.riga) + (inglese ? " English" : " Italian"));
      ParatiaProva progetto(c.tipo);
      QUANTITA_PARATIA q;
      CalcolaQuantitaParatia(q);
      const std::string testo = Computo(inglese);
      EXPECT_EQ(TuttaLaParatia(testo, c.riga), Due(q.AcciaioParatia().totale));
      if (c.tipo == TipoProva::Generica) {
        EXPECT_TRUE(NonContiene(testo, "\nQuantità acciaio\t")) << testo;
      }
    }
}

}  // namespace test_computo
