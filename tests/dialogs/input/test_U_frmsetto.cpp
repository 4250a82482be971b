// The diaphragm window's capping beam, which anchor rows take away.

#include <QDialog>
#include <QPushButton>

#include "controls/Zucheck.h"
#include "dialogs/input/U_frmsetto.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "platform/qt/QtDataChange.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmsetto {

class Diaphragm : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    Tipologia.tipo = PARATIA_SETTO;
    SetFinestraCordolo([](QWidget* owner, int, CORDOLO*) { return new QDialog(owner); });
  }
  void TearDown() override {
    SetFinestraCordolo({});
    finestre::DialogTest::TearDown();
  }
};

TEST_F(Diaphragm, AnchorRowsTakeTheCappingBeamAwayUntilTheLastGoes) {
  FileTiranti.Add(FILE_TIRANTI());
  auto* form = new TfrmSetto(&main);
  kit::Show(*form);
  EXPECT_FALSE(form->Check("CbCordolo")->isEnabled());
  EXPECT_FALSE(form->Button("BtCordolo")->isEnabled());
  FileTiranti.Clear();  // the anchor rows' list window deletes the last one ...
  SendDataChange(&main, kDataChangeAll, 0);  // ... and tells the main window
  EXPECT_TRUE(form->Check("CbCordolo")->isEnabled());
  EXPECT_TRUE(form->Button("BtCordolo")->isEnabled());
  EXPECT_FALSE(form->Check("CbSettoContinuo")->isEnabled()) << "never changed here";
  kit::Click(form->Check("CbCordolo"));
  EXPECT_EQ(Tipologia.cordolo, 0);
  EXPECT_EQ(main.kinds.back(), MSG_DATACNG) << "marks the project modified";
  form->close();
}

}  // namespace test_U_frmsetto
