// The T-section window's length in plan.

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmsezionet.h"
#include "model/Dati.h"
#include "model/Tipologia.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmsezionet {

class TSection : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    Tipologia.tipo = PARATIA_T;
    Tipologia.nElementi = 12;
    Tipologia.larghezzaAla = 250;
  }
  TfrmSezioneT* Open() {
    auto* form = new TfrmSezioneT(&main);
    kit::Show(*form);
    return form;
  }
};

TEST_F(TSection, TheLengthInPlanIsPanelsTimesFlangeWidth) {
  TfrmSezioneT* form = Open();
  EXPECT_DOUBLE_EQ(Dimensioni.lunghezza, 30);
  EXPECT_EQ(form->Edit("EdLunghezzaParatia")->text(), "30.00");
  EXPECT_TRUE(form->Edit("EdLunghezzaParatia")->isReadOnly());
  kit::Type(form->Edit("EdNElementi"), "10");
  kit::Leave(form->Edit("EdNElementi"));
  EXPECT_DOUBLE_EQ(Dimensioni.lunghezza, 25);
  kit::Type(form->Edit("EdAltezzaT"), "150");
  kit::Leave(form->Edit("EdAltezzaT"));
  EXPECT_DOUBLE_EQ(Dimensioni.lunghezza, 25) << "the total height plays no part";
  form->close();
}

TEST_F(TSection, ClosingStoresTheLengthOfAFlangeWidthJustTyped) {
  TfrmSezioneT* form = Open();
  kit::Type(form->Edit("EdLarghezzaAla"), "300");
  EXPECT_TRUE(form->close());
  EXPECT_DOUBLE_EQ(Tipologia.larghezzaAla, 300);
  EXPECT_DOUBLE_EQ(Dimensioni.lunghezza, 36);
}

}  // namespace test_U_frmsezionet
