// The units dialog: its table, clicks written at once, the main menu's run
// that takes a cancelled click back, and its pictures.

#include "app/Umisura.h"

#include <QPushButton>
#include <QTabWidget>
#include <fstream>

#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_unita.h"
#include "tests/common/WindowKit.h"

namespace test_Umisura {

// Adds no members of its own: it only groups these tests under one suite name over the shared
// window fixture.
class UnitsDialog : public kit::WindowTest {};

TEST_F(UnitsDialog, EightGroupsOnThreeTabsShowTheChoiceAndOpenOnLengths) {
  // Set before the form is built; the table below expects them back as item indices: 2 in RgL2, 6
  // in RgP1, 1 in RgAng.
  UnitChoice.Lung2 = 2;
  UnitChoice.Press1 = 6;
  UnitChoice.Angoli = 1;
  auto* form = new TfrmUmisura(&main);
  // Left on the third tab and deleted, so the index 0 expected of the second form shows that the
  // tab is not carried over.
  form->Pages()->setCurrentIndex(2);
  delete form;
  form = new TfrmUmisura(&main);
  kit::Show(*form);
  EXPECT_EQ(form->windowTitle(), "Unità di misura");
  ASSERT_EQ(form->Pages()->count(), 3);
  EXPECT_EQ(form->Pages()->currentIndex(), 0);
  EXPECT_EQ(form->Pages()->tabText(1), "Forze ed Angoli");
  struct Case {
    const char* name;
    int page;
    const char* caption;
    int items;
    int shown;
  };
  const Case cases[] = {
      {"RgL1", 0, "Lunghezza 1", 6, 0}, {"RgL2", 0, "Lunghezza 2", 6, 2}, {"RgL3", 0, "Lunghezza 3", 6, 2},
      {"RgF1", 1, "Forze 1", 7, 0},     {"RgF2", 1, "Forze 2", 7, 1},     {"RgAng", 1, "Angoli", 3, 1},
      {"RgP1", 2, "Pressioni 1", 10, 6}, {"RgP2", 2, "Pressioni 2", 10, 1},
  };
  for (const Case& c : cases) {
    TRadioG* group = form->Radio(c.name);
    ASSERT_NE(group, nullptr) << c.name;
    EXPECT_EQ(group->title(), c.caption) << c.name;
    EXPECT_EQ(group->Items().size(), c.items) << c.name;
    EXPECT_EQ(group->ItemIndex(), c.shown) << c.name;
    // indexOf gives -1 for a widget that is not a page, so this also requires each group to sit
    // directly on its tab.
    EXPECT_EQ(form->Pages()->indexOf(group->parentWidget()), c.page) << c.name;
  }
  EXPECT_EQ(form->Radio("RgF1")->Items()[2], "kiloNewton [kN] ");
  EXPECT_EQ(form->Radio("RgP1")->Items()[6], "kiloPascal [kPa]       (kN/mq)");
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(UnitsDialog, FromTheMainMenuACancelledClickIsTakenBack) {
  // Queued before the command is called, because ComandoUnitaMisura returns only with the dialog's
  // result.
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    auto& form = static_cast<TfrmUmisura&>(d);
    form.Pages()->setCurrentIndex(1);
    kit::ChooseItem(form.Radio("RgF1"), 2);  // "kiloNewton [kN] "
    // Checked while the dialog is still open: the 0 expected after the cancel would also hold if
    // the click had never been written.
    EXPECT_EQ(UnitChoice.Forza1, 2) << "written at the click";
    return kit::PressCancel(d);
  });
  EXPECT_EQ(ComandoUnitaMisura(&main), mrCancel);
  EXPECT_EQ(UnitChoice.Forza1, 0);
  EXPECT_TRUE(main.kinds.empty()) << "no change flags";
}

TEST_F(UnitsDialog, ItalianInAnEnglishInterfaceWithItsHelp) {
  TempFolder folder;
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before its path is set.
  std::ofstream(folder / "qor.chm") << "help";
  SetHelpFile(folder / "qor.chm");
  // Switched before the form is built, so the Italian texts below show that its captions ignore
  // the interface language.
  English(true);
  auto* form = new TfrmUmisura(&main);
  EXPECT_EQ(form->Button("btAccetta")->text(), "Accetta");
  EXPECT_EQ(form->Pages()->tabText(0), "Lunghezze");
  form->Button("btHelp")->click();
  ASSERT_EQ(ui.HelpShown().size(), 1u);
  EXPECT_EQ(ui.HelpShown()[0].second, 100);
  SetHelpFile("");
}

// umisura_<language>_<tab>.png beside the test program.
TEST_F(UnitsDialog, Pictures) {
  for (const bool english : {false, true}) {
    English(english);
    auto* form = new TfrmUmisura(&main);
    kit::Show(*form);
    for (int page = 0; page < 3; ++page) {
      form->Pages()->setCurrentIndex(page);
      // File names count the tabs from 1: page index 0 in English gives umisura_en_1.png.
      kit::Screenshot(*form, std::string("umisura_") + (english ? "en_" : "it_") + std::to_string(page + 1));
    }
    delete form;
  }
}

}  // namespace test_Umisura
