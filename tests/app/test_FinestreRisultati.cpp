// The result windows as the program installs them: their commands, their
// close hooks and the graphics window driving the step-bound ones.

#include <gtest/gtest.h>

#include "app/Comandi.h"
#include "app/FinestreRisultati.h"
#include "model/Dati.h"
#include "results/AgganciRisultati.h"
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

}  // namespace test_finestrerisultati
