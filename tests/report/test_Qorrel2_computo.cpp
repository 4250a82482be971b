// Quantities and costs of the wall, its stem wall, capping beams and anchors.

#include <gtest/gtest.h>

#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/Quantita.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_computo {

using namespace capitoli_prova;
using risultati_prova::Scritto;

std::string Computo(bool inglese = false) {
  return Piano(Scritto([](RelazioneQOR& r) { r.ScriviComputo(); }, inglese));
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

TEST(Computo, AWallOfNoLengthInPlanHasNoCostPerMetreAndNoInfinity) {
  ParatiaProva progetto(TipoProva::Setto);
  Dimensioni.lunghezza = 0.0;
  const std::string testo = Computo();
  EXPECT_TRUE(Contiene(testo, "Costo per metro lineare\tEuro\t--"));
  EXPECT_TRUE(NonContiene(testo, "inf"));
  EXPECT_TRUE(NonContiene(testo, "nan"));
}

// A diaphragm 0.80 m thick, 12 m deep and 20 m long: 9.60 m³ of
// excavation a metre, 192 m³ in all, priced by the cubic metre.
TEST(Computo, ADiaphragmMeasuresItsExcavationInCubicMetres) {
  ParatiaProva progetto(TipoProva::Setto);
  Dimensioni.altezzaTotale = 12;
  Dimensioni.lunghezza = 20;
  const std::string testo = Computo();
  EXPECT_TRUE(Contiene(testo, "Volume dello scavo\t(m3)\t9.60"));
  EXPECT_TRUE(Contiene(testo, "\nScavo\t(m3)\t192.00"));
  EXPECT_TRUE(Contiene(testo, "Prezzo scavo\t(Euro/m3)\t"));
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

TEST(ComputoCordoli, BeamsOutOfUseAreNotMeasuredAndNoSpacingMeansNoStirrups) {
  ParatiaProva progetto;
  Lavoro.nCordoli = 2;
  RisCordoli.assign(2, ARMATURA_CORDOLO());
  ARMATURA_CORDOLO& a = RisCordoli[0];
  a.dv = 16;
  a.nv = 4;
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

TEST(AcciaioDiametri, SlotsAboveOneGramOnlyAndTheTitlesAlways) {
  QUANTITA_PARATIA q;
  q.AcciaioPerDiametro[0] = 0.001;
  q.AcciaioPerDiametro[9] = 12.345;
  const std::string testo = Piano(Scritto([&](RelazioneQOR& r) { r.StampaAcciaioDiametri(q); }, false));
  EXPECT_EQ(testo, "\n\nQuantità acciaio per diametro\nDiametro(mm)\t Quantità (Kg)\n\n24\t12.35\n");
}

}  // namespace test_computo
