// The wall dialogs as the main window's registry runs them: their commands,
// the closing of their data windows by the main window, the start dialog and
// the units dialog it opens.

#include <QDialog>
#include <QPushButton>

#include "app/Comandi.h"
#include "app/Umisura.h"
#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/input/ComandiMuro.h"
#include "dialogs/input/U_frmdatigen.h"
#include "dialogs/input/U_frmnuovo.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmtipologia.h"
#include "dialogs/input/U_geometriaparatia.h"
#include "model/Dati.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_ComandiMuro {

// Installs the wall dialogs into an emptied registry and takes them out again in reverse, the
// units hook included, so that the next test starts without them.
class Registry : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    AzzeraRegistro();
    InstallaDialoghiMuro();
  }
  void TearDown() override {
    ChiudiDialoghiMuro();
    AzzeraRegistro();
    SetDialogoUnita({});
    finestre::DialogTest::TearDown();
  }
};

TEST_F(Registry, TheWallCommandsAreInstalled) {
  for (Comando c : {Comando::DatiGenerali, Comando::Tipologia, Comando::Geometria, Comando::Materiali,
                    Comando::ElencoPrezzi})
    EXPECT_TRUE(ComandoInstallato(c)) << int(c);
  // The start dialog is a hook beside the commands, so ComandoInstallato does not cover it.
  EXPECT_TRUE(static_cast<bool>(Agganci().dialogoAvvio));
}

TEST_F(Registry, ANewWallTypeClosesTheDataWindowsThroughTheMainWindow) {
  EseguiComando(Comando::DatiGenerali);
  EseguiComando(Comando::Geometria);
  ASSERT_NE(frmDatiGen.Get(), nullptr);
  ASSERT_NE(frmPaliMicropali.Get(), nullptr);
  // The reply is queued first, since the command runs the type dialog before it returns.
  finestre::Prossima<TfrmTipologia>(ui, [](TfrmTipologia& d) {
    kit::ChooseItem(d.Radio("RgTipo"), 2);
    return kit::PressAccept(d);
  });
  EXPECT_TRUE(EseguiComando(Comando::Tipologia));
  DeliverDeletes();
  EXPECT_EQ(frmDatiGen.Get(), nullptr);
  EXPECT_EQ(frmPaliMicropali.Get(), nullptr);
  // Two windows close, but exactly one change message is expected; a second one would fail the
  // comparison.
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(Registry, TheStartDialogOpensTheUnitsDialogAndACancelChangesNoUnit) {
  finestre::Prossima<TfrmNuovo>(ui, [this](TfrmNuovo& d) {
    EXPECT_TRUE(d.Button("BtUnita")->isEnabled());
    // Queued from inside the start dialog's own reply, because the units dialog runs nested within
    // the click below.
    finestre::Prossima<TfrmUmisura>(ui, [](TfrmUmisura& u) {
      kit::ChooseItem(u.Radio("RgL1"), 1);
      return kit::PressCancel(u);
    });
    kit::Click(d.Button("BtUnita"));
    // The units dialog was cancelled after choosing item 1, so the text shown must still be that
    // of the units in force.
    EXPECT_EQ(d.Edit("EdLunghezze")->text(), "m, cm, mm");
    return kit::PressAccept(d);
  });
  // Accepting returns the new-project answer even though a file path is handed in.
  EXPECT_EQ(Agganci().dialogoAvvio("/lavori/ultimo.zuq"), kNuovoLavoro);
  EXPECT_EQ(UnitChoice.Lung1, 0);
  // The start dialog and the nested units dialog make two.
  EXPECT_EQ(ui.DialogsRun(), 2);
  EXPECT_TRUE(main.kinds.empty());
}

}  // namespace test_ComandiMuro
