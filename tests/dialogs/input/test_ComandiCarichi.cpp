// The commands the load and support dialogs install into the main window's
// registry.

#include <QPushButton>

#include "app/Comandi.h"
#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/input/ComandiCarichi.h"
#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_geometria.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Tipologia.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace test_ComandiCarichi {

// Gives each test a registry holding what InstallaComandiCarichi puts there and a main window from
// the base fixture.
class ComandiCarichi : public prova_input::DialogoTest {
 protected:
  void SetUp() override {
    prova_input::DialogoTest::SetUp();
    AzzeraRegistro();
    InstallaComandiCarichi();
  }
  // The hooks the install filled go too, so no other test sees them.
  void TearDown() override {
    // Windows are closed before the registry is emptied and before the base fixture ends.
    ChiudiFinestre(false);
    AzzeraRegistro();
    SetFinestraCordolo({});
    prova_input::DialogoTest::TearDown();
  }
};

TEST_F(ComandiCarichi, TheLoadWindowsOpenOnceAndGoWithTheModel) {
  EXPECT_TRUE(EseguiComando(Comando::CarichiParatia));
  EXPECT_TRUE(EseguiComando(Comando::CarichiProfilo));
  // Kept for comparison: running the command a second time must leave this same window in place.
  TfrmCarichiParatia* paratia = frmCarichiParatia;
  ASSERT_NE(paratia, nullptr);
  ASSERT_NE(frmCarichiProf.Get(), nullptr);
  EXPECT_EQ(paratia->Condizione(), 0);
  EXPECT_TRUE(EseguiComando(Comando::CarichiParatia));
  EXPECT_EQ(frmCarichiParatia.Get(), paratia);
  ChiudiFinestre(false);
  EXPECT_EQ(frmCarichiParatia.Get(), nullptr);
  EXPECT_EQ(frmCarichiProf.Get(), nullptr);
  // The pointers are already null here, before the pending deletions are delivered.
  DeliverDeletes();
}

TEST_F(ComandiCarichi, TheCombinationsListFollowsTheEditorWhenThereAreCalculationCombinations) {
  int elenco = 0;
  // A counter takes the place of the list command, so the test sees whether the editor's command
  // calls it.
  InstallaComando(Comando::ElencoCombinazioni, [&] { ++elenco; });
  Gioca([](TZUForm& e) { return kit::PressCancel(e); });
  EXPECT_TRUE(EseguiComando(Comando::DefinizioneCombinazioni));
  EXPECT_EQ(ui.DialogsRun(), 1);
  EXPECT_EQ(elenco, 0);
  // The vector and its count are set together. The editor is cancelled again, yet the list now
  // opens: what decides is that a combination exists, not how the editor was closed.
  Combinazioni.resize(1);
  Lavoro.nCombinazioni = 1;
  Gioca([](TZUForm& e) { return kit::PressCancel(e); });
  EXPECT_TRUE(EseguiComando(Comando::DefinizioneCombinazioni));
  EXPECT_EQ(elenco, 1);
}

TEST_F(ComandiCarichi, TheWallsDefineButtonOpensTheTopBeam) {
  ASSERT_TRUE(HasFinestraCordolo());
  auto* pali = new TfrmPaliMicropali(&main);
  kit::Show(*pali);
  // The answer is queued before the click, because the click runs the beam dialog and returns
  // after it has closed.
  Gioca([](TZUForm& d) {
    EXPECT_EQ(d.windowTitle(), "Cordolo n° 1");
    EXPECT_FALSE(d.Edit("ZUEdit1")->isEnabled());
    kit::Type(d.Edit("ZUEdit3"), "60");
    return kit::PressAccept(d);
  });
  kit::Click(pali->Button("BtCordolo"));
  // One typed height must reach both places that hold it, the first beam and the wall type.
  EXPECT_EQ(Cordoli[0].Altezza, 60.0);
  EXPECT_EQ(Tipologia.altezzaCordolo, 60.0);
  pali->Discard();
}

}  // namespace test_ComandiCarichi
