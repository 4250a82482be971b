#include "model/ClearLavoro.h"

#include <gtest/gtest.h>

#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "tests/model/ProgettoTestUtil.h"

namespace {

class Pulizia : public ::testing::Test {
 protected:
  CartellaProgetto cartella;  // puts the model back afterwards
  void SetUp() override {
    CostruisciProgetto();
    AddError(1106, 1, 0, -1, -1, -1, -1);
    AddError(1120, 1, 0, -1, -1, -1, -1);
  }
  void ConRisultati() {
    Lavoro.risultati = 1;
    Lavoro.risultatiArmature = 1;
    Lavoro.risultatiStabilita = 1;
    RisultatiAnalisi.NumeroPassi = 2;
    FerriMuro.resize(3);
    ArmaturaParatia.nFerriMuro = 3;
    FilePuntoni[0].AllocRisultati(2);
    NumeroRisultatiVincoli = 1;
  }
};

}  // namespace

TEST_F(Pulizia, ClearAnalisiWithoutResultsChangesNothing) {
  ClearAnalisi();
  EXPECT_EQ(ElencoErrori.Count(), 2);
}

TEST_F(Pulizia, ClearAnalisiDropsEveryResultAndKeepsTheModel) {
  ConRisultati();
  ClearAnalisi();
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  EXPECT_EQ(Lavoro.risultatiStabilita, 0);
  EXPECT_EQ(RisultatiAnalisi.NumeroPassi, 0);
  EXPECT_TRUE(FerriMuro.empty());
  EXPECT_EQ(ArmaturaParatia.nFerriMuro, 0);
  EXPECT_TRUE(FilePuntoni[0].Sforzo.empty());
  EXPECT_EQ(NumeroRisultatiVincoli, 0);
  EXPECT_EQ(ElencoErrori.Count(), 0);
  EXPECT_EQ(FilePuntoni.size(), 1u);
  EXPECT_EQ(OperazioniFase.size(), 5u);
}

TEST_F(Pulizia, ClearArmatureKeepsTheAnalysis) {
  ConRisultati();
  VistaArmature.DettagliFerri = 7;
  ClearArmature();
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(RisultatiAnalisi.NumeroPassi, 2);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  EXPECT_TRUE(FerriMuro.empty());
  EXPECT_EQ(VistaArmature.DettagliFerri, VISTA_ARMATURE().DettagliFerri);
}

TEST_F(Pulizia, ClearStabilitaRemovesOnlyItsErrors) {
  ConRisultati();
  ClearStabilita();
  EXPECT_EQ(Lavoro.risultatiStabilita, 0);
  ASSERT_EQ(ElencoErrori.Count(), 1);
  EXPECT_EQ(ElencoErrori[0].codice, 1120);
}

TEST_F(Pulizia, ClearModelloKeepsSoilsRowsAndBeams) {
  ClearModello(1);
  EXPECT_EQ(ProfiloMonte.Count(), 0);
  EXPECT_EQ(ProfiloValle.Count(), 0);
  EXPECT_TRUE(ProfiliFase.empty());
  EXPECT_EQ(Lavoro.nFasi, 0);
  EXPECT_EQ(Superfici.Count(), 0);
  EXPECT_EQ(TrattiParatia.Count(), 0);
  EXPECT_TRUE(Condizioni.empty());
  EXPECT_EQ(Lavoro.nCondizioni, 0);
  EXPECT_EQ(CondizioniAllocate, 2);
  EXPECT_TRUE(Combinazioni.empty());
  EXPECT_TRUE(CombinazioniBase.empty());
  EXPECT_EQ(Lavoro.nCombinazioni + Lavoro.nCombinazioniBase, 0);
  EXPECT_TRUE(OperazioniFase.empty());
  EXPECT_EQ(TipiTiranti.Count(), 0);
  EXPECT_EQ(DidascalieGrafica.Count() + DidascalieInput.Count(), 0);
  EXPECT_EQ(Terreni.Count(), 2);
  EXPECT_EQ(FileTiranti.Count(), 1);
  EXPECT_EQ(FilePuntoni.size(), 1u);
  EXPECT_EQ(Lavoro.nCordoli, 2);
  EXPECT_FALSE(Cordoli.empty());
}

TEST_F(Pulizia, ClearLavoroRemovesEverythingAndTwiceIsHarmless) {
  ConRisultati();
  for (int volta = 0; volta < 2; ++volta) {
    EXPECT_EQ(ClearLavoro(), 1);
    EXPECT_EQ(Terreni.Count(), 0);
    EXPECT_EQ(FileTiranti.Count(), 0);
    EXPECT_TRUE(FilePuntoni.empty());
    EXPECT_EQ(Lavoro.nPuntoni, 0);
    EXPECT_TRUE(Cordoli.empty());
    EXPECT_EQ(Lavoro.risultati, 0);
    EXPECT_EQ(ElencoErrori.Count(), 0);
  }
}
