// The graphics window inside the real main window: opened by its command as
// a maximised MDI child, pressing the main window's button, following the
// change messages, closing with the model windows; and its English texts.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include "app/BarraStrumenti.h"
#include "app/ComandiPrincipali.h"
#include "app/U_frmgrafica.h"
#include "model/Dati.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/FinestraDiProva.h"
#include "model/Opzioni.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_U_frmgrafica_main {

// Runs the graphics window inside the main window of the base fixture, with a project that each
// test creates when it needs one.
class GraficaNelMain : public finestra::FinestraTest {
 protected:
  void TearDown() override {
    // Released before the base fixture's teardown; left to the member's destructor, the project
    // would outlive it.
    progetto.reset();
    finestra::FinestraTest::TearDown();
  }
  // A pointer, so that the project can be created inside the test after the main window has
  // started.
  std::unique_ptr<ParatiaProva> progetto;
};

TEST_F(GraficaNelMain, TheCommandOpensAMaximisedChildThatFollowsTheChangeMessages) {
  TfrmMain& m = Avvia();
  // The real window in place of the stand-in the fixture installs.
  InstallaGrafica();
  progetto = std::make_unique<ParatiaProva>();
  m.Esegui(Comando::Grafica);
  TfrmGrafica* g = frmGrafica;
  ASSERT_NE(g, nullptr);
  auto* cornice = qobject_cast<QMdiSubWindow*>(g->parentWidget());
  ASSERT_NE(cornice, nullptr);
  EXPECT_EQ(cornice->mdiArea(), m.Sfondo());
  EXPECT_TRUE(cornice->isMaximized());
  EXPECT_TRUE(m.ToolBarMenu()->btGrafica->isChecked());
  m.Esegui(Comando::Grafica);
  EXPECT_EQ(frmGrafica.Get(), g) << "one window";

  g->btPress->trigger();
  g->btsuccClick();
  // Taken as a baseline after the view and step changes, so only the redraw caused by the message
  // is counted.
  const int disegni = g->Superficie()->FrameDrawn();
  SendDataChange(&m, MSG_GRAPH, 0);
  // grab() paints at once, so the frame is counted without waiting for the event loop.
  g->Superficie()->grab();
  EXPECT_EQ(g->Superficie()->FrameDrawn(), disegni + 1) << "a model change draws the frame again";
  // Results that read the change go: back to the profile.
  Falda.profonditaMonte += 1;
  // The model is changed before the message goes out, as the window reacts to the message and not
  // to the assignment.
  SendDataChange(&m, MSG_DATACNG, 0);
  EXPECT_EQ(g->vista.Vista, VISTA_PROFILO);
  EXPECT_EQ(g->Passo, 0);
  EXPECT_FALSE(g->btPress->isEnabled());

  ChiudiFinestre(false);
  EXPECT_EQ(frmGrafica.Get(), g) << "the model windows only";
  // From here g points to a closed window and must not be dereferenced; frmGrafica is compared
  // instead.
  ChiudiFinestre(true);
  EXPECT_EQ(frmGrafica.Get(), nullptr);
  EXPECT_FALSE(m.ToolBarMenu()->btGrafica->isChecked());
  // The MDI frame can leave the area later than the window itself, so the test waits for the list
  // to empty.
  Attendi([&] { return m.Sfondo()->subWindowList().isEmpty(); });
  EXPECT_TRUE(m.Sfondo()->subWindowList().isEmpty()) << "its frame went with it";
}

class Inglese : public grafica_prova::GraficaTest {};

TEST_F(Inglese, HintsMenusAndViewNamesInEnglish) {
  // Set before the window opens, so its texts are those of a window built in English.
  English(true);
  TfrmGrafica& g = Apri();
  EXPECT_EQ(g.btArmMuro->toolTip().toStdString(), "Wall steel");
  EXPECT_EQ(g.btDxf->toolTip().toStdString(), "Export dxf");
  EXPECT_EQ(g.btSupTira->toolTip().toStdString(), "Superficie tiranti") << "keeps its Italian hint";
  EXPECT_EQ(g.Copiaimmagine1->text().toStdString(), "Copy image");
  EXPECT_EQ(g.Filtrocerchi1->text().toStdString(), "View surfaces");
  // Asserted before the list is indexed by view number.
  ASSERT_EQ(g.NomiViste.size(), std::size_t(NUMERO_VISTE));
  EXPECT_EQ(g.NomiViste[VISTA_ARM_MURO], "Steel  wall");
  EXPECT_EQ(g.NomiViste[VISTA_STABILITA], "Slope stability");
  EXPECT_EQ(g.windowTitle().toStdString(), "Visualizzazione profilo") << "captions have no English form";
  g.PCClick();
  // back() is the latest request, the one PCClick has just made.
  EXPECT_EQ(ui.InputRequests().back().caption, "Selected phase");
  EXPECT_EQ(ui.InputRequests().back().prompt, "Index");
}

}  // namespace test_U_frmgrafica_main
