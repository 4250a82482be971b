/*
 * Starts a new job in the global model and checks the counts, names, colours, profiles and
 * coefficients it leaves there. Before each test the fixture calls ClearLavoro and then
 * InitNuovoLavoro, in that order, because the second call adds to several global arrays without
 * emptying them first. One test spoils global settings before starting again, and another leaves
 * out the clearing to pin the doubled counts.
 */
#include "model/NuovoLavoro.h"

#include <gtest/gtest.h>

#include "model/Armatura.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "foundation/Zu_dxf.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_NuovoLavoro {

class NuovoLavoro : public ::testing::Test {
 protected:
  CartellaProgetto cartella;  // puts the model back afterwards
  void SetUp() override {
    ClearLavoro();
    // A fatal failure here makes GoogleTest skip the test body, so the checks never index arrays
    // that were not filled.
    ASSERT_EQ(InitNuovoLavoro(), 1);
  }
};

TEST_F(NuovoLavoro, GivesTheProjectOfANewJob) {
  ASSERT_EQ(Terreni.Count(), 1);
  EXPECT_EQ(Terreni[0].nome, "Terreno 1");
  EXPECT_EQ(std::uint32_t(Terreni[0].colore), ColoreRGB(100, 255, 100));
  EXPECT_EQ(Superfici.Count(), 2);
  EXPECT_EQ(TrattiParatia.Count(), 1);
  EXPECT_EQ(TipiTiranti.Count(), 1);
  EXPECT_EQ(FileTiranti.Count(), 0);
  EXPECT_TRUE(FilePuntoni.empty());
  EXPECT_EQ(Lavoro.nCordoli, 1);
  // One entry is in use while the array has its full NUMERO_CORDOLI length, so Lavoro.nCordoli and
  // the array size are different quantities.
  ASSERT_EQ(Cordoli.size(), std::size_t(NUMERO_CORDOLI));
  EXPECT_EQ(Cordoli[0].Quota, 0.0);
  EXPECT_EQ(Cordoli[0].Base, 50.0);
  EXPECT_EQ(Cordoli[0].Altezza, 50.0);
  EXPECT_EQ(CondizioniAllocate, 1);
  // The count in Lavoro stays 0 although one condition is allocated and named; code that loops to
  // nCondizioni does not see it.
  EXPECT_EQ(Lavoro.nCondizioni, 0);
  ASSERT_EQ(Condizioni.size(), 1u);
  EXPECT_EQ(Condizioni[0].nome, "Condizione 1");
  EXPECT_EQ(Lavoro.risultati + Lavoro.risultatiArmature + Lavoro.risultatiStabilita, 0);
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(CoeffPsi.Count(), NUMERO_CATEGORIE_PSI);
  EXPECT_EQ(OpzioniAnalisi.analisiA1M1, 0);
  EXPECT_EQ(OpzioniAnalisi.analisiA2M2, 0);
  EXPECT_EQ(OpzioniDisegno.soloElementiAttivi, 1);
  EXPECT_EQ(Tipologia.nElementi, 10);
  EXPECT_EQ(Tipologia.altezzaT, 100.0);
  EXPECT_EQ(ArmaturaParatia.nTratti, 0);
  EXPECT_GT(DxfLayerCount, 0);
  EXPECT_EQ(CoeffPortanza.coeff[0][3], 1.45);
  EXPECT_EQ(CoeffPortanza.coeff[4][1], 1.6);
}

TEST_F(NuovoLavoro, DiagramColoursAndBuiltStratigraphy) {
  EXPECT_EQ(VistaRisultati.ColoriDiagrammi[0], ColoreRGB(255, 170, 130));
  EXPECT_EQ(VistaRisultati.ColoriDiagrammi[4], ColoreRGB(232, 248, 255));
  EXPECT_EQ(VistaRisultati.ColoriLineeDiagrammi[3], 0u);
  EXPECT_EQ(VistaRisultati.ColoriLineeDiagrammi[4], ColoreRGB(255, 0, 0));
  EXPECT_EQ(VistaRisultati.MostraDeformata, 1);
  EXPECT_EQ(VistaRisultati.LineeDiagrammi, 1);
  EXPECT_EQ(VistaRisultati.Riservato180, 65535);
  // The surfaces' derived geometry exists only once rebuilt.
  for (const cSUPERFICIE& s : Superfici) EXPECT_NE(s.SoloMonte, -1);
}

TEST_F(NuovoLavoro, TheDownhillProfileFollowsTheHeightAboveGround) {
  ASSERT_EQ(ProfiloValle.Count(), 2);
  EXPECT_EQ(ProfiloValle.Get(0).y, -3.0);
  EXPECT_EQ(ProfiloValle.Get(1).y, -3.0);
  EXPECT_EQ(ProfiloValle.Get(0).x, -10.0);
  EXPECT_EQ(ProfiloMonte.Last().x, 10.0);
  EXPECT_EQ(ProfiloMonte.Last().y, 0.0);
}

// Regression: the moduli were computed before the check method was reset,
// so a new project inherited the previous project's cylinder-strength factor.
TEST_F(NuovoLavoro, NothingDependsOnTheProjectOpenBefore) {
  // Copied after SetUp, so it holds the moduli of a job started from a cleared model, the
  // reference for the second start.
  const MATERIALI attesi = Materiali;
  // Both settings are moved off their new-job state; if the moduli were computed from a leftover
  // factor, ecls would differ from the copy.
  MetodoVerifica.fattoreRck = 0.5;
  Lavoro.normativa = NORMATIVA_DM88_TA;
  ClearLavoro();
  InitNuovoLavoro();
  EXPECT_EQ(MetodoVerifica.fattoreRck, METODO_VERIFICA().fattoreRck);
  EXPECT_DOUBLE_EQ(Materiali.ecls, attesi.ecls);
  EXPECT_DOUBLE_EQ(Materiali.eclsMuro, attesi.eclsMuro);
}

TEST_F(NuovoLavoro, ASecondCallWithoutClearingAppends) {
  // The soils go from 1 to 2 and the surfaces from 2 to 4, but Condizioni is set rather than
  // extended and stays at 1.
  InitNuovoLavoro();
  EXPECT_EQ(Terreni.Count(), 2);
  EXPECT_EQ(Superfici.Count(), 4);
  EXPECT_EQ(TrattiParatia.Count(), 2);
  EXPECT_EQ(TipiTiranti.Count(), 2);
  EXPECT_EQ(Condizioni.size(), 1u);
}

}  // namespace test_NuovoLavoro
