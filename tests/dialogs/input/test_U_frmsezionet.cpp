// The T-section window's length in plan, and the flange it refuses.

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmsezionet.h"
#include "model/Armatura.h"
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

// The flange must be thinner than the section is high (40 cm and 50 cm
// here, from either edit): at the height the window stays with the rule, in
// the user's language; just under it the window closes with the pair kept.
TEST_F(TSection, AFlangeAsThickAsTheSectionIsRefused) {
  const struct {
    const char* edit;
    const char* testo;
    bool chiude;
  } casi[] = {{"EdSpessoreAla", "49.99", true},
              {"EdSpessoreAla", "50", false},
              {"EdAltezzaT", "40.01", true},
              {"EdAltezzaT", "40", false}};
  OpzioniArmature.copriferro = 5;
  for (bool inglese : {false, true}) {
    English(inglese);
    for (const auto& c : casi) {
      Tipologia.spessoreAla = 40;
      Tipologia.altezzaT = 50;
      TfrmSezioneT* form = Open();
      const std::size_t prima = ui.Messages().size();
      kit::Type(form->Edit(c.edit), c.testo);
      EXPECT_EQ(form->close(), c.chiude) << c.edit << " " << c.testo;
      if (c.chiude) {
        EXPECT_EQ(ui.Messages().size(), prima) << c.testo;
        EXPECT_LT(Tipologia.spessoreAla, Tipologia.altezzaT);
        continue;
      }
      ASSERT_EQ(ui.Messages().size(), prima + 1) << c.testo;
      EXPECT_EQ(ui.Messages().back().text, inglese ? "The wing thickness must be less than the total height"
                                                   : "Lo spessore dell'ala deve essere minore dell'altezza totale");
      form->Discard();
    }
  }
}

}  // namespace test_U_frmsezionet
