// The list windows as the main window reaches them: every command opens its
// one window, and closing the model's windows closes them all.

#include <QPushButton>
#include <fstream>

#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "app/FinestreInput.h"
#include "dialogs/lists/U_frmelencocondizioni.h"
#include "dialogs/lists/U_frmelencocordoli.h"
#include "dialogs/lists/U_frmelencoelementi.h"
#include "dialogs/lists/U_frmelencofasi.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "dialogs/lists/U_frmelencopuntoni.h"
#include "dialogs/lists/U_frmelencoterreni.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "dialogs/lists/U_frmelencotiranti.h"
#include "dialogs/lists/U_frmelencovincoli.h"
#include "foundation/Zu_help.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_ComandiElenchi {

class ComandiElenchi : public prova_elenchi::ElencoTest {};

TEST_F(ComandiElenchi, EveryCommandOpensOneWindowAndClosingTheModelWindowsClosesThem) {
  // The help file holds just the word "help", because the clicks below are checked by the topic
  // number that the test user interface records and not by what the file contains.
  TempFolder folder;
  std::ofstream(folder / "qor.chm") << "help";
  SetHelpFile(folder / "qor.chm");
  struct Caso {
    Comando comando;
    std::function<QWidget*()> finestra;
    int help;  // 0: no help button
  } casi[] = {
      {Comando::Tiranti, [] { return frmElencoTiranti.Get(); }, 226},
      {Comando::Cordoli, [] { return frmElencoCordoli.Get(); }, 224},
      {Comando::Vincoli, [] { return frmElencoVincoli.Get(); }, 222},
      {Comando::Puntoni, [] { return frmElencoPuntoni.Get(); }, 228},
      {Comando::Terreno, [] { return frmElencoTerreni.Get(); }, 218},
      {Comando::TipologiaTiranti, [] { return frmElencoTipiTiranti.Get(); }, 231},
      {Comando::ElencoCondizioni, [] { return frmElencoCondizioni.Get(); }, 315},
      {Comando::ElencoFasi, [] { return frmElencoFasi.Get(); }, 403},
      {Comando::MeshParatia, [] { return frmElencoElementi.Get(); }, 0},
  };
  for (const Caso& c : casi) {
    ASSERT_TRUE(EseguiComando(c.comando)) << int(c.comando);
    QWidget* w = c.finestra();
    ASSERT_TRUE(w) << int(c.comando);
    EXPECT_TRUE(w->isVisible());
    auto* help = w->findChild<QPushButton*>("btHelp");
    // The zero in the table is itself an expectation: the MeshParatia window must have no btHelp,
    // so its click is skipped. For the other rows the last help shown must carry the row's number,
    // for example 226 after the click in the Tiranti window.
    EXPECT_EQ(help != nullptr, c.help != 0) << int(c.comando);
    if (help) {
      help->click();
      ASSERT_FALSE(ui.HelpShown().empty());
      EXPECT_EQ(ui.HelpShown().back().second, c.help) << int(c.comando);
    }
    // The command runs again while its window is still open. It must succeed and the getter must
    // return the same pointer, so a second run reuses the window.
    EXPECT_TRUE(EseguiComando(c.comando));
    EXPECT_EQ(c.finestra(), w) << "one instance";
  }
  // These are asked without being run: the loop above does not open the combinations, and the two
  // companions are reached through their own registry and not through a command.
  EXPECT_TRUE(ComandoInstallato(Comando::ElencoCombinazioni));
  EXPECT_TRUE(CompagnaInstallata(Compagna::ElencoFerri));
  EXPECT_TRUE(CompagnaInstallata(Compagna::ElencoElementi));
  EXPECT_TRUE(FinestreInput().vincoli.Esiste());
  EXPECT_TRUE(FinestreInput().fasi.Esiste());
  // Two calls share the closing, and the getters are read after DeliverDeletes, so that a window
  // whose deletion was deferred is gone by then.
  ChiudiFinestre(false);
  ChiudiFinestreRisultati();
  DeliverDeletes();
  for (const Caso& c : casi) EXPECT_FALSE(c.finestra()) << int(c.comando);
  // Opening, reopening and closing the windows announces nothing to the main window, since none of
  // it edits the project.
  EXPECT_TRUE(main.kinds.empty());
  // The help path outlives the test, while the folder it points into is local, so it is emptied
  // before the folder goes out of scope.
  SetHelpFile("");
}

}  // namespace test_ComandiElenchi
