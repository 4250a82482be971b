// The general-data window: the texts' limits and the modified mark, one
// window at a time.

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdatigen.h"
#include "model/Dati.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmdatigen {

// Types into the general-data window and reads `DatiGenerali` and `main.kinds`, then opens the
// window twice through its command. Text reaches the model at each keystroke, but the change is
// announced only when the field is left.
class GeneralData : public finestre::DialogTest {};

TEST_F(GeneralData, TextsTakeThirtyOneCharactersTheFileCanHold) {
  auto* form = new TfrmDatiGen(&main);
  kit::Show(*form);
  kit::Type(form->Edit("EdProgetto"), QString(40, QLatin1Char('x')));
  EXPECT_EQ(DatiGenerali.progetto, std::string(31, 'x'));
  EXPECT_TRUE(main.kinds.empty()) << "written as typed, announced when left";
  kit::Leave(form->Edit("EdProgetto"));
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG}) << "marks the project modified, discards nothing";
  kit::Type(form->Edit("EdDitta"), QString::fromUtf8("Città € Ω"));
  EXPECT_EQ(DatiGenerali.ditta, "Città € ") << "Ω is not in Windows-1252";
  form->close();
}

TEST_F(GeneralData, OpeningTwiceShowsOneWindow) {
  ApriDatiGenerali(&main);
  TfrmDatiGen* first = frmDatiGen;
  ApriDatiGenerali(&main);
  EXPECT_EQ(frmDatiGen.Get(), first);
  EXPECT_EQ(main.findChildren<TfrmDatiGen*>().size(), 1);
  // Closing only schedules the deletion; `DeliverDeletes` carries it out, and then the global
  // pointer reads null, so a later opening would not reach a dead window.
  first->close();
  DeliverDeletes();
  EXPECT_EQ(frmDatiGen.Get(), nullptr);
}

}  // namespace test_U_frmdatigen
