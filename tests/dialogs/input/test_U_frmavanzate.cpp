// The advanced options: the group's frame restores its five defaults.

#include <QGroupBox>

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmavanzate.h"
#include "model/Opzioni.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmavanzate {

// Prossima queues the handler that will drive the modal form, ApriAvanzate then opens it, and the
// model is checked once the call has returned. The values are first typed away from the defaults,
// so the click on the group has something to restore.
class Advanced : public finestre::DialogTest {};

TEST_F(Advanced, ClickingTheAnalysisGroupRestoresItsFiveDefaults) {
  // Not one of the five restored values: it must still be 1 after the restore and the accept.
  OpzioniAvanzate.passoCostante = 1;
  finestre::Prossima<TfrmAvanzate>(ui, [](TfrmAvanzate& d) {
    const std::pair<const char*, const char*> typed[] = {
        {"EdLunghezza", "10"}, {"EdTolleranza", "0.001"}, {"EdLoop", "500"}, {"EdPasso", "0.5"},
        {"EdMoltiplicatore", "50"}};
    for (const auto& [name, text] : typed) {
      kit::Type(d.Edit(name), text);
      kit::Leave(d.Edit(name));
    }
    // Without leaving the edit, 900 stays pending and the model keeps 500; the restore must
    // replace the pending text too.
    kit::Type(d.Edit("EdLoop"), "900");  // still being typed
    EXPECT_EQ(OpzioniAvanzate.maxLoop, 500);
    kit::Click(d.Control<QGroupBox>("GbAnalisi"));
    EXPECT_EQ(d.Edit("EdLunghezza")->text(), "5.00");
    EXPECT_EQ(d.Edit("EdTolleranza")->text(), "0.000010");
    EXPECT_EQ(d.Edit("EdLoop")->text(), "2000");
    EXPECT_EQ(d.Edit("EdPasso")->text(), "0.01");
    EXPECT_EQ(d.Edit("EdMoltiplicatore")->text(), "20.00");
    return kit::PressAccept(d);
  });
  ApriAvanzate(&main);
  const OPZIONI_AVANZATE defaults;
  EXPECT_EQ(OpzioniAvanzate.lunghezzaElemento, defaults.lunghezzaElemento);
  EXPECT_EQ(OpzioniAvanzate.tolleranza, defaults.tolleranza);
  EXPECT_EQ(OpzioniAvanzate.maxLoop, 2000);
  EXPECT_EQ(OpzioniAvanzate.passoCostante, 1) << "left as it was";
  EXPECT_TRUE(main.kinds.empty()) << "its caller compares";
}

}  // namespace test_U_frmavanzate
