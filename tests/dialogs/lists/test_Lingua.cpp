/*
 * Checks the language dialog twice, first built directly on an integer and then reached through
 * the main window's hook. In both, a radio choice must end up in the caller's variable, and OK
 * must give mrOk.
 */
#include <QPushButton>

#include "controls/Radiog.h"
#include "dialogs/lists/ComandiElenchi.h"
#include "dialogs/lists/Lingua.h"
#include "app/Comandi.h"
#include "tests/common/WindowKit.h"

namespace test_Lingua {

class LanguageDialog : public kit::WindowTest {};

TEST_F(LanguageDialog, WritesEveryClickWithoutAChangeMessageAndShowsNoChoiceForMinusOne) {
  std::int32_t lingua = -1;
  TfrmLingua d(nullptr, &lingua);
  kit::Show(d);
  EXPECT_EQ(d.windowTitle(), "Lingua");
  EXPECT_EQ(d.RadioGroup1->ItemIndex(), -1);
  kit::ChooseItem(d.RadioGroup1, 1);
  EXPECT_EQ(lingua, 1);
  kit::ChooseItem(d.RadioGroup1, 0);
  EXPECT_EQ(lingua, 0);
  EXPECT_TRUE(main.kinds.empty()) << "the language is no part of the project";
  d.findChild<QPushButton*>("btOK")->click();
  EXPECT_EQ(d.result(), mrOk);
}

TEST_F(LanguageDialog, IsTheMainWindowsLanguageDialogOnceInstalled) {
  // The registry is emptied first, so that a hook found below can come just from the installation,
  // and again at the end for later tests.
  AzzeraRegistro();
  InstallaComandiElenchi();
  ASSERT_TRUE(Agganci().dialogoLingua);
  // Queued before the hook is called, because that call returns after the dialog has closed.
  ui.QueueDialog([](QDialog& d) {
    EXPECT_EQ(d.findChild<TRadioG*>("RadioGroup1")->ItemIndex(), 0);
    kit::ChooseItem(d.findChild<TRadioG*>("RadioGroup1"), 1);
    d.findChild<QPushButton*>("btOK")->click();
    return d.result();
  });
  std::int32_t lingua = 0;
  EXPECT_EQ(Agganci().dialogoLingua(lingua), mrOk);
  EXPECT_EQ(lingua, 1);
  AzzeraRegistro();
}

}  // namespace test_Lingua
