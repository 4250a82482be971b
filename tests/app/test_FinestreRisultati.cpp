// The result windows as the program installs them: their commands, their
// close hooks and the graphics window driving the step-bound ones.

#include <gtest/gtest.h>

#include <QLabel>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreRisultati.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/OsservatoriRisultati.h"
#include "model/Sisma.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tiranti.h"
#include "results/AgganciRisultati.h"
#include "results/U_frmdettaglicomb.h"
#include "results/U_frmdettaglispinta.h"
#include "results/U_frmresidr.h"
#include "results/U_frmrisportanza.h"
#include "results/U_frmgrigliavalori.h"
#include "results/U_frmrisstrisce.h"
#include "results/U_frmrisultatipuntoni.h"
#include "results/U_frmrisultatitiranti.h"
#include "results/U_frmrisultativincoli.h"
#include "results/U_frmrisultatiprogetto.h"
#include "results/U_frmrisultativerifica.h"
#include "results/U_frmrisfessurazione.h"
#include "results/U_frmrisgerarchia.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmsintesirisultati.h"
#include "results/U_frmvisvalue.h"
#include "results/U_frmrisversezmuro.h"
#include "tests/app/GraficaDiProva.h"

namespace test_finestrerisultati {

using namespace grafica_prova;

// Drives the result windows through program commands and button handlers, then reads the global
// frm... instances to see which window is open and at what step. A test normally opens a graphics
// window first; commands or its buttons then open companions beside it. Step changes flow from the
// graphics window to the companions, and a companion's own arrows go through the graphics window
// and come back the same way. Closing is checked after DeliverDeletes(), so pending deletions have
// run before an instance is expected to be null.
class FinestreRisultati : public GraficaTest {
 protected:
  void SetUp() override {
    GraficaTest::SetUp();
    InstallaFinestreRisultati();
  }
  void TearDown() override {
    // Windows are closed and their deletions delivered while the commands and hooks are still
    // installed; the registry and hooks are reset next, and the base fixture is torn down last.
    ChiudiFinestreRisultati();
    DeliverDeletes();
    AzzeraRegistro();
    AzzeraAgganciRisultati();
    GraficaTest::TearDown();
  }
  // The graphics window as the "Grafica" command leaves it: the instance.
  TfrmGrafica& ApriGrafica(const OpzioniProva& o = {}) {
    TfrmGrafica& g = Apri(o);
    // Registered by hand because no command opens the window here; the companions reach the
    // graphics window through this instance.
    frmGrafica.Set(&g);
    return g;
  }
};

// The step goes 1, 2, 3: the window opens at 1, the graphics window's button takes both to 2, and
// the companion's own button takes both to 3. The envelope then closes the companion, so its
// pointer f must not be used after that.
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

TEST_F(FinestreRisultati, SectionAndPlanViewsLeaveTheStepAlone) {
  TfrmGrafica& g = ApriGrafica();
  EseguiComando(Comando::RisultatiParatia);
  TfrmRisultatiVerifica* f = frmRisultatiVerifica;
  ASSERT_NE(f, nullptr);
  // A pointer to member lets the same checks run in the section view and then in the plan view,
  // with the companion staying open across the change.
  for (void (TfrmGrafica::*vista)() : {&TfrmGrafica::btSezioneClick, &TfrmGrafica::btPiantaClick}) {
    (g.*vista)();
    f->piuClick();
    f->menoClick();
    EXPECT_EQ(g.Passo, 0);
    EXPECT_EQ(f->Passo, 0);
  }
}

TEST_F(FinestreRisultati, DesignProjectOpensTheDesignWindowAndCloseAllClosesIt) {
  ApriGrafica();
  // Set before the command, since the problem type decides which of the two wall windows it opens.
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  EseguiComando(Comando::RisultatiParatia);
  ASSERT_NE(frmRisultatiProgetto.Get(), nullptr);
  EXPECT_EQ(frmRisultatiVerifica.Get(), nullptr);
  ChiudiFinestreRisultati();  // "Chiudi tutto", discarded results, another project
  DeliverDeletes();
  EXPECT_EQ(frmRisultatiProgetto.Get(), nullptr);
}

// Two companions are open at once, and one step change must reach both: from 0 to 1 by the
// graphics window's button, then to 2 by the grid's own.
TEST_F(FinestreRisultati, StepChangeReachesTheGridAndDetailsKeepingThePerElementMode) {
  TfrmGrafica& g = ApriGrafica();
  g.btSollClick();
  g.btdettagliClick();
  g.btGriglia1Click();
  ASSERT_NE(frmDettagliComb.Get(), nullptr);
  ASSERT_NE(frmGrigliaValori.Get(), nullptr);
  EXPECT_EQ(frmGrigliaValori->Vista, VISTA_SOLLECITAZIONI);
  // Switches the open grid to single elements; the step pushed afterwards must change Passo and
  // leave PerElemento at 1.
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

TEST_F(FinestreRisultati, SectionChecksFollowTheReinforcementViewsStepAndEnvelope) {
  TfrmGrafica& g = ApriGrafica();
  PassiAnalisi.back().Tipo = COMBINAZIONE_SLER;  // a service phase: both envelopes filled
  g.btArmPaloClick();
  g.btGriglia1Click();
  TfrmRisVerSez* f = frmRisVerSez;
  ASSERT_NE(f, nullptr);
  g.btsuccClick();
  EXPECT_EQ(f->Passo, 1);
  f->btSucc->click();
  EXPECT_EQ(g.Passo, 2);
  EXPECT_EQ(f->Passo, 2) << "the window's own arrow moves the graphics window, which pushes back";
  // On the envelope the companion's Passo becomes -1, which is no valid step index, and Inviluppo
  // tells which envelope is shown: 1 after this click, 2 after the next.
  f->btInv->click();
  EXPECT_EQ(g.Inviluppo, 1);
  EXPECT_EQ(f->Passo, -1);
  EXPECT_EQ(f->Inviluppo, 1);
  f->btInv->click();
  EXPECT_EQ(f->Inviluppo, 2) << "then the service envelope";
  g.btArmMuroClick();
  DeliverDeletes();
  EXPECT_EQ(frmRisVerSez.Get(), nullptr) << "a change of view closes the grids";
  // The same grid button opens a different window depending on the current view, here the stem's
  // because btArmMuroClick came just before.
  g.btGriglia1Click();
  ASSERT_NE(frmRisVerSezMuro.Get(), nullptr) << "the stem view opens the stem's grids";
  g.btSollClick();
  DeliverDeletes();
  EXPECT_EQ(frmRisVerSezMuro.Get(), nullptr);
}

TEST_F(FinestreRisultati, CrackWidthsNeedServiceChecksAndCloseWithTheResults) {
  ApriGrafica();
  PassiAnalisi[1].Tipo = 5;  // a frequent service step
  Lavoro.normativa = NORMATIVA_DM88_TA;
  EseguiComando(Comando::RisultatiFessurazione);
  EXPECT_EQ(frmRisFessurazione.Get(), nullptr) << "no crack check under allowable stresses";
  Lavoro.normativa = NORMATIVA_NTC2018;
  // One row per analysis step, three results in each, so that any valid step index also finds its
  // row here.
  RisFessurazione.assign(PassiAnalisi.size(), std::vector<RISULTATO_FESSURE>(3));
  ASSERT_TRUE(EseguiComando(Comando::RisultatiFessurazione));
  ASSERT_NE(frmRisFessurazione.Get(), nullptr);
  // No step button was clicked: the window opens on step 1, the one turned into a service step
  // above.
  EXPECT_EQ(frmRisFessurazione->Passo, 1);
  ChiudiFinestreRisultati();
  DeliverDeletes();
  EXPECT_EQ(frmRisFessurazione.Get(), nullptr);
}

TEST_F(FinestreRisultati, ValueReadOutFollowsThePointerAndClosingEndsTheMode) {
  TfrmGrafica& g = ApriGrafica();
  g.btSollClick();
  // The reading mode is switched on directly and the read-out shown by hand, in place of the
  // user's own actions.
  g.letturaAttiva = 1;
  g.MostraValore();
  ASSERT_NE(frmVisValue.Get(), nullptr);
  EXPECT_EQ(frmVisValue->Vista, VISTA_SOLLECITAZIONI);
  // Carries the view, step and point that a pointer movement would hand over; the point's second
  // coordinate, -250, must arrive as the window's Y.
  ContestoCompagna c;
  c.vista = VISTA_SOLLECITAZIONI;
  c.passo = 1;
  c.punto = {0, -250};
  SeguiCompagna(Compagna::VisValue, c);
  EXPECT_EQ(frmVisValue->Y, -250);
  EXPECT_EQ(frmVisValue->righe[0]->text().left(4), "Y = ");
  // Closing the read-out itself, not the graphics window, must reset letturaAttiva through the
  // close hook.
  frmVisValue->close();
  DeliverDeletes();
  EXPECT_EQ(g.letturaAttiva, 0) << "the pointer no longer feeds a closed read-out";
}

TEST_F(FinestreRisultati, BmResultsNeedTheCircularMethodAndCloseWithTheOthers) {
  ApriGrafica();
  // A reference, so the later change of MetodoBetam reaches the stored options. RisultatiGerarchia
  // stays 1 for both attempts, leaving the method alone to decide: 0 opens nothing, 1 opens the
  // window.
  OPZIONI_SISMA& s = OpzioniSisma[1];
  s.RisultatiGerarchia = 1;
  s.MetodoBetam = 0;
  EseguiComando(Comando::RisultatiGerarchia);
  EXPECT_EQ(frmRisGerarchia.Get(), nullptr) << "Bm from the diagram: nothing to show";
  s.MetodoBetam = 1;
  ASSERT_TRUE(EseguiComando(Comando::RisultatiGerarchia));
  ASSERT_NE(frmRisGerarchia.Get(), nullptr);
  ChiudiFinestreRisultati();
  DeliverDeletes();
  EXPECT_EQ(frmRisGerarchia.Get(), nullptr) << "among the result windows closed together";
}

TEST_F(FinestreRisultati, SummaryOpensOnceAndClosesWithTheResults) {
  ApriGrafica();
  ASSERT_TRUE(EseguiComando(Comando::SintesiRisultati));
  // Kept to compare addresses: a second command that built a new window would leave a different
  // pointer in the instance.
  TfrmSintesiRisultati* f = frmSintesiRisultati;
  ASSERT_NE(f, nullptr);
  EseguiComando(Comando::SintesiRisultati);
  EXPECT_EQ(frmSintesiRisultati.Get(), f) << "brought forward, not made again";
  ChiudiFinestreRisultati();
  DeliverDeletes();
  EXPECT_EQ(frmSintesiRisultati.Get(), nullptr);
}

// "Azzera analisi" with the step details opened in the profile view: the
// window must not stay over the freed records. It closes as it hears the
// analysis go, the one way result windows close with it.
TEST_F(FinestreRisultati, DiscardedResultsCloseTheCompanionsInAnyView) {
  TfrmGrafica& g = ApriGrafica();
  g.btProfiloClick();
  g.btdettagliClick();
  ASSERT_NE(frmDettagliComb.Get(), nullptr);
  // The records go first, then the results flag, and only then the announcement. The details
  // window therefore hears of it when its data no longer exists, and has to close without reading
  // them.
  ClearAnalisi();
  Lavoro.risultati = 0;
  Annuncia(EventoRisultati::AnalisiAzzerata);
  g.Azzera(0);
  DeliverDeletes();
  EXPECT_EQ(frmDettagliComb.Get(), nullptr);
  // The button that opened the details must be released too, or it would show as pressed with no
  // window behind it.
  EXPECT_FALSE(g.btdettagli->isChecked());
}

TEST_F(FinestreRisultati, SlicesFollowTheDrawnCircleSet) {
  TfrmGrafica& g = ApriGrafica();
  Lavoro.normativa = NORMATIVA_DM88_SL;  // every step stepped through in the stability view
  g.btStabClick();
  g.btGriglia1Click();
  ASSERT_NE(frmRisStrisce.Get(), nullptr);
  EXPECT_EQ(frmRisStrisce->Insieme, 0);
  // Takes Insieme from 0 to 1 in the window already open; the step change that follows must not
  // put it back to 0.
  g.btSismaVClick();
  EXPECT_EQ(frmRisStrisce->Insieme, 1) << "the vertical-seismic switch hands the other set's circle";
  g.btsuccClick();
  EXPECT_EQ(frmRisStrisce->Passo, 1);
  EXPECT_EQ(frmRisStrisce->Insieme, 1) << "a step change keeps the drawn set";
  // Compared by address: the window points into CerchiCritici and holds no copy, so it depends on
  // that array staying in place while it is open.
  EXPECT_EQ(frmRisStrisce->Cerchio(), &CerchiCritici[1][1]);
}

TEST_F(FinestreRisultati, MainWindowCommandsCheckTheirOwnConditions) {
  ApriGrafica();
  OpzioniIdrauliche.verificheIdrauliche = 0;
  EseguiComando(Comando::RisultatiIdraulici);
  EXPECT_EQ(frmResIdr.Get(), nullptr) << "hydraulic checks off";
  // Only this option changes between two identical commands, so it alone explains why the second
  // one opens the window.
  OpzioniIdrauliche.verificheIdrauliche = 1;
  EseguiComando(Comando::RisultatiIdraulici);
  EXPECT_NE(frmResIdr.Get(), nullptr);
  EseguiComando(Comando::RisultatiPortanza);
  EseguiComando(Comando::Dettagli);
  EXPECT_NE(frmRisPortanza.Get(), nullptr);
  EXPECT_NE(frmDettagliSpinta.Get(), nullptr);
  ChiudiFinestreRisultati();
  DeliverDeletes();
  EXPECT_EQ(frmResIdr.Get(), nullptr);
  EXPECT_EQ(frmRisPortanza.Get(), nullptr);
  EXPECT_EQ(frmDettagliSpinta.Get(), nullptr);
}

TEST_F(FinestreRisultati, AnchorResultsNeedAnchorRows) {
  ApriGrafica();
  FileTiranti.Clear();
  EseguiComando(Comando::RisultatiTiranti);
  EXPECT_EQ(frmRisultatiTiranti.Get(), nullptr);
  // Nothing else stands between the two commands, so it is this call that brings back the anchor
  // rows cleared above.
  ApriGrafica();
  EseguiComando(Comando::RisultatiTiranti);
  ASSERT_NE(frmRisultatiTiranti.Get(), nullptr);
  ChiudiFinestreRisultati();
  DeliverDeletes();
  EXPECT_EQ(frmRisultatiTiranti.Get(), nullptr);
}

TEST_F(FinestreRisultati, ConstraintReactionsOnlyForCheckProblems) {
  ApriGrafica();
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  EseguiComando(Comando::RisultatiVincoli);
  EXPECT_EQ(frmRisultatiVincoli.Get(), nullptr) << "a design problem stores no constraint reactions";
  // The graphics window is not opened again: the command reads the problem type each time it runs,
  // so changing it here is enough for the reactions to open.
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  EseguiComando(Comando::RisultatiVincoli);
  EseguiComando(Comando::RisultatiPuntoni);
  EXPECT_NE(frmRisultatiVincoli.Get(), nullptr);
  EXPECT_NE(frmRisultatiPuntoni.Get(), nullptr);
  ChiudiFinestreRisultati();
  DeliverDeletes();
  EXPECT_EQ(frmRisultatiVincoli.Get(), nullptr);
  EXPECT_EQ(frmRisultatiPuntoni.Get(), nullptr);
}

}  // namespace test_finestrerisultati
