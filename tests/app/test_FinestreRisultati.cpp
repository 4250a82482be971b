// The result windows as the program installs them: their commands, their
// close hooks and the graphics window driving the step-bound ones.

#include <gtest/gtest.h>

#include "app/Comandi.h"
#include "app/FinestreRisultati.h"
#include "model/ClearLavoro.h"
#include "model/Dati.h"
#include "results/AgganciRisultati.h"
#include "results/U_frmdettaglicomb.h"
#include "results/U_frmgrigliavalori.h"
#include "results/U_frmrisultatiprogetto.h"
#include "results/U_frmrisultativerifica.h"
#include "tests/app/GraficaDiProva.h"

namespace test_finestrerisultati {

using namespace grafica_prova;

class FinestreRisultati : public GraficaTest {
 protected:
  void SetUp() override {
    GraficaTest::SetUp();
    InstallaFinestreRisultati();
  }
  void TearDown() override {
    ChiudiFinestreRisultati();
    DeliverDeletes();
    AzzeraRegistro();
    AzzeraAgganciRisultati();
    GraficaTest::TearDown();
  }
  // The graphics window as the "Grafica" command leaves it: the instance.
  TfrmGrafica& ApriGrafica(const OpzioniProva& o = {}) {
    TfrmGrafica& g = Apri(o);
    frmGrafica.Set(&g);
    return g;
  }
};

TEST_F(FinestreRisultati, WallResultsFollowTheGraphicsWindow) {
  TfrmGrafica& g = ApriGrafica();
  g.btProfiloClick();
  g.btsuccClick();
  ASSERT_EQ(g.Passo, 1);
  ASSERT_TRUE(EseguiComando(Comando::RisultatiParatia));
  TfrmRisultatiVerifica* f = frmRisultatiVerifica;
  ASSERT_NE(f, nullptr) << "a check project opens the check window";
  EXPECT_EQ(f->Passo, 1) << "opened at the graphics window's step";
  g.btsuccClick();
  EXPECT_EQ(f->Passo, 2) << "the graphics window pushes its step";
  f->piuClick();
  EXPECT_EQ(g.Passo, 3);
  EXPECT_EQ(f->Passo, 3) << "the window's own button moves the graphics window, which pushes back";
  g.btinvClick();
  DeliverDeletes();
  EXPECT_EQ(frmRisultatiVerifica.Get(), nullptr) << "the envelope closes the wall results";
}

TEST_F(FinestreRisultati, DesignProjectOpensTheDesignWindowAndCloseAllClosesIt) {
  ApriGrafica();
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  EseguiComando(Comando::RisultatiParatia);
  ASSERT_NE(frmRisultatiProgetto.Get(), nullptr);
  EXPECT_EQ(frmRisultatiVerifica.Get(), nullptr);
  ChiudiFinestreRisultati();  // "Chiudi tutto", discarded results, another project
  DeliverDeletes();
  EXPECT_EQ(frmRisultatiProgetto.Get(), nullptr);
}

TEST_F(FinestreRisultati, StepChangeReachesTheGridAndDetailsKeepingThePerElementMode) {
  TfrmGrafica& g = ApriGrafica();
  g.btSollClick();
  g.btdettagliClick();
  g.btGriglia1Click();
  ASSERT_NE(frmDettagliComb.Get(), nullptr);
  ASSERT_NE(frmGrigliaValori.Get(), nullptr);
  EXPECT_EQ(frmGrigliaValori->Vista, 3);
  g.Singolopalo1Click();
  EXPECT_EQ(frmGrigliaValori->PerElemento, 1);
  g.btsuccClick();
  EXPECT_EQ(frmGrigliaValori->Passo, 1);
  EXPECT_EQ(frmDettagliComb->Passo, 1);
  EXPECT_EQ(frmGrigliaValori->PerElemento, 1) << "the drawing still shows single elements";
  frmGrigliaValori->piuClick();
  EXPECT_EQ(g.Passo, 2);
  EXPECT_EQ(frmGrigliaValori->Passo, 2);
}

// "Azzera analisi" with the step details opened in the profile view: the
// window must not stay over the freed records.
TEST_F(FinestreRisultati, DiscardedResultsCloseTheCompanionsInAnyView) {
  TfrmGrafica& g = ApriGrafica();
  g.btProfiloClick();
  g.btdettagliClick();
  ASSERT_NE(frmDettagliComb.Get(), nullptr);
  ClearAnalisi();
  Lavoro.risultati = 0;
  ChiudiFinestreRisultati();
  g.Azzera(0);
  DeliverDeletes();
  EXPECT_EQ(frmDettagliComb.Get(), nullptr);
  EXPECT_FALSE(g.btdettagli->isChecked());
}

}  // namespace test_finestrerisultati
