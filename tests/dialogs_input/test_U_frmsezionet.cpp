// The T-section window's length in plan, and the diaphragm window's capping
// beam that anchor rows take away.

#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmsetto.h"
#include "dialogs/input/U_frmsezionet.h"
#include "model/Dati.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "platform/qt/QtDataChange.h"
#include "tests/dialogs_input/FinestreInput.h"

namespace test_U_frmsezionet {

// Fixture for a T-section wall of 12 panels with flanges 250 cm wide, which gives a length in plan
// of 12 x 250 / 100 = 30 m.
class TSection : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    Tipologia.tipo = PARATIA_T;
    Tipologia.nElementi = 12;
    Tipologia.larghezzaAla = 250;
  }
  // The model values must be in place before this call, since the tests expect the length to be
  // worked out as soon as the window is shown.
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
  // Leaving the field is what brings the new count into the length: 10 x 250 / 100 = 25 m.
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
  // The field is not left first, so the close itself has to take in the typed width: 12 x 300 /
  // 100 = 36 m. If it did not, the length would stay at 30.
  EXPECT_TRUE(form->close());
  EXPECT_DOUBLE_EQ(Tipologia.larghezzaAla, 300);
  EXPECT_DOUBLE_EQ(Dimensioni.lunghezza, 36);
}

class Diaphragm : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    Tipologia.tipo = PARATIA_SETTO;
    // A bare QDialog stands in for the capping-beam window, so one is installed without its real
    // code being needed.
    SetFinestraCordolo([](QWidget* owner, int, CORDOLO*) { return new QDialog(owner); });
  }
  void TearDown() override {
    SetFinestraCordolo({});
    finestre::DialogTest::TearDown();
  }
};

TEST_F(Diaphragm, AnchorRowsTakeTheCappingBeamAwayUntilTheLastGoes) {
  // The row is added before the window is made, because the disabled state is checked right after
  // it is shown.
  FileTiranti.Add(FILE_TIRANTI());
  auto* form = new TfrmSetto(&main);
  kit::Show(*form);
  EXPECT_FALSE(form->Check("CbCordolo")->isEnabled());
  EXPECT_FALSE(form->Button("BtCordolo")->isEnabled());
  FileTiranti.Clear();  // the anchor rows' list window deletes the last one ...
  // The test never calls the form directly; the controls must follow from the message sent to the
  // main window.
  SendDataChange(&main, kDataChangeAll, 0);  // ... and tells the main window
  EXPECT_TRUE(form->Check("CbCordolo")->isEnabled());
  EXPECT_TRUE(form->Button("BtCordolo")->isEnabled());
  EXPECT_FALSE(form->Check("CbSettoContinuo")->isEnabled()) << "never changed here";
  kit::Click(form->Check("CbCordolo"));
  // The click takes the tick away, so the beam was still marked as present while the anchor rows
  // kept the box disabled.
  EXPECT_EQ(Tipologia.cordolo, 0);
  EXPECT_EQ(main.kinds.back(), MSG_DATACNG) << "marks the project modified";
  form->close();
}

}  // namespace test_U_frmsezionet
