// What every list window shares: the grid's fonts, bold Arial 8 headers and
// Arial 8 cells, on every column of every list, whichever way the list makes
// its columns.

#include <QList>
#include <functional>
#include <string>

#include "app/CompagneGrafica.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencocondizioni.h"
#include "dialogs/lists/U_frmelencocordoli.h"
#include "dialogs/lists/U_frmelencofasi.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "dialogs/lists/U_frmelencopuntoni.h"
#include "dialogs/lists/U_frmelencoterreni.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "dialogs/lists/U_frmelencotiranti.h"
#include "dialogs/lists/U_frmelencovincoli.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_Elenco {

class Elenco : public prova_elenchi::ElencoTest {
 protected:
  // Every grid of the window: each column's header bold Arial 8, its cells
  // Arial 8.
  static void FontElenco(const QWidget& finestra, const std::string& nome) {
    const QList<ZUGrid*> griglie = finestra.findChildren<ZUGrid*>();
    ASSERT_FALSE(griglie.empty()) << nome;
    for (const ZUGrid* g : griglie) {
      ASSERT_GT(g->ColumnCount(), 0) << nome;
      for (int c = 1; c <= g->ColumnCount(); ++c) {
        SCOPED_TRACE(nome + " " + g->objectName().toStdString() + " column " + std::to_string(c));
        const cCarFont& testa = g->Column(c).headerFont;
        const cCarFont& celle = g->Column(c).textFont;
        EXPECT_EQ(testa.name, "Arial");
        EXPECT_EQ(testa.size, 8);
        EXPECT_EQ(int(testa.style), int(fsBold));
        EXPECT_EQ(celle.name, "Arial");
        EXPECT_EQ(celle.size, 8);
        EXPECT_EQ(int(celle.style), 0);
      }
    }
  }
};

// The combinations list, a modal one with a Symbol header of its own, has
// its own test; the wall elements' window is no list of the model's and
// keeps its Arial 9.
TEST_F(Elenco, EveryListShowsArial8WithBoldHeaders) {
  struct Caso {
    const char* nome;
    std::function<QWidget&()> apri;
  };
  const Caso casi[] = {
      {"anchors", [this]() -> QWidget& { return Apri(Comando::Tiranti, frmElencoTiranti); }},
      {"capping beams", [this]() -> QWidget& { return Apri(Comando::Cordoli, frmElencoCordoli); }},
      {"struts", [this]() -> QWidget& { return Apri(Comando::Puntoni, frmElencoPuntoni); }},
      {"constraints", [this]() -> QWidget& { return Apri(Comando::Vincoli, frmElencoVincoli); }},
      {"load conditions", [this]() -> QWidget& { return Apri(Comando::ElencoCondizioni, frmElencoCondizioni); }},
      {"soils", [this]() -> QWidget& { return Apri(Comando::Terreno, frmElencoTerreni); }},
      {"anchor types", [this]() -> QWidget& { return Apri(Comando::TipologiaTiranti, frmElencoTipiTiranti); }},
      {"phases", [this]() -> QWidget& { return Apri(Comando::ElencoFasi, frmElencoFasi); }},
      {"stem bars",
       []() -> QWidget& {
         EXPECT_TRUE(ApriCompagna(Compagna::ElencoFerri, {}));
         kit::Show(*frmElencoFerri);
         return *frmElencoFerri;
       }},
  };
  for (const Caso& c : casi) FontElenco(c.apri(), c.nome);
}

}  // namespace test_Elenco
