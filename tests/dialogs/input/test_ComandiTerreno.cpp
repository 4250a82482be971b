// The ground windows' commands in the main window's registry: each opens
// its window or runs its dialog, and the data windows go, uncommitted, when
// the model is replaced.

#include <QDialog>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "app/U_frminputgrafico.h"
#include "dialogs/input/ComandiTerreno.h"
#include "dialogs/input/U_frmprofilo.h"
#include "dialogs/input/U_frmstratigrafia.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_comanditerreno {

class ComandiTerreno : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    InstallaComandiTerreno();
  }
  void TearDown() override {
    AzzeraRegistro();
    finestre::DialogTest::TearDown();
  }
};

TEST_F(ComandiTerreno, DataWindowsOpenOnceAndCloseWithTheModel) {
  EXPECT_TRUE(EseguiComando(Comando::ProfiloTerreno));
  TfrmProfilo* profilo = frmProfilo;
  ASSERT_NE(profilo, nullptr);
  EXPECT_TRUE(EseguiComando(Comando::ProfiloTerreno));
  EXPECT_EQ(frmProfilo.Get(), profilo) << "brought to the front, not made again";
  EXPECT_TRUE(EseguiComando(Comando::Stratigrafia));
  ASSERT_NE(frmStratigrafia.Get(), nullptr);
  ChiudiFinestre(false);
  EXPECT_EQ(frmProfilo.Get(), nullptr);
  EXPECT_EQ(frmStratigrafia.Get(), nullptr);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(ComandiTerreno, DialogCommandsRunTheirDialogs) {
  for (Comando c : {Comando::Falda, Comando::DefinizioneFasi}) {
    const int prima = ui.DialogsRun();
    ui.QueueDialog([](QDialog& d) { return kit::PressCancel(d); });
    EXPECT_TRUE(EseguiComando(c));
    EXPECT_EQ(ui.DialogsRun(), prima + 1);
  }
}

TEST_F(ComandiTerreno, AcceptedPhasesReloadTheInputWindowOnlyWhileItIsOpen) {
  // Closed: nothing to reload (the program's own install once reached a
  // closed window here).
  InstallaInputGrafico();
  ui.QueueDialog([](QDialog& d) { return kit::PressAccept(d); });
  EXPECT_TRUE(EseguiComando(Comando::DefinizioneFasi));
  // Open on phase profiles the project does not have: the reload leaves them.
  auto* input = new TfrmInputGrafico(&main);
  frmInputGrafico.Set(input);
  input->ModoInput = MODO_FASI;
  ui.QueueDialog([](QDialog& d) { return kit::PressAccept(d); });
  EXPECT_TRUE(EseguiComando(Comando::DefinizioneFasi));
  EXPECT_EQ(input->ModoInput, MODO_PROFILO);
  delete input;
}

}  // namespace test_comanditerreno
