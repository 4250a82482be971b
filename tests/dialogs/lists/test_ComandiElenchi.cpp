// The list windows as the main window reaches them: every command opens its
// one window, and closing the model's windows closes them all.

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
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_ComandiElenchi {

class ComandiElenchi : public prova_elenchi::ElencoTest {};

TEST_F(ComandiElenchi, EveryCommandOpensOneWindowAndClosingTheModelWindowsClosesThem) {
  struct Caso {
    Comando comando;
    std::function<QWidget*()> finestra;
  } casi[] = {
      {Comando::Tiranti, [] { return frmElencoTiranti.Get(); }},
      {Comando::Cordoli, [] { return frmElencoCordoli.Get(); }},
      {Comando::Vincoli, [] { return frmElencoVincoli.Get(); }},
      {Comando::Puntoni, [] { return frmElencoPuntoni.Get(); }},
      {Comando::Terreno, [] { return frmElencoTerreni.Get(); }},
      {Comando::TipologiaTiranti, [] { return frmElencoTipiTiranti.Get(); }},
      {Comando::ElencoCondizioni, [] { return frmElencoCondizioni.Get(); }},
      {Comando::ElencoFasi, [] { return frmElencoFasi.Get(); }},
      {Comando::MeshParatia, [] { return frmElencoElementi.Get(); }},
  };
  for (const Caso& c : casi) {
    ASSERT_TRUE(EseguiComando(c.comando)) << int(c.comando);
    QWidget* w = c.finestra();
    ASSERT_TRUE(w) << int(c.comando);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(EseguiComando(c.comando));
    EXPECT_EQ(c.finestra(), w) << "one instance";
  }
  EXPECT_TRUE(ComandoInstallato(Comando::ElencoCombinazioni));
  EXPECT_TRUE(CompagnaInstallata(Compagna::ElencoFerri));
  EXPECT_TRUE(CompagnaInstallata(Compagna::ElencoElementi));
  EXPECT_TRUE(FinestreInput().vincoli.Esiste());
  EXPECT_TRUE(FinestreInput().fasi.Esiste());
  ChiudiFinestre(false);
  ChiudiFinestreRisultati();
  DeliverDeletes();
  for (const Caso& c : casi) EXPECT_FALSE(c.finestra()) << int(c.comando);
  EXPECT_TRUE(main.kinds.empty());
}

}  // namespace test_ComandiElenchi
