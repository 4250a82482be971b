// The diaphragm window's capping beam, which anchor rows take away.

#include <QDialog>
#include <QPushButton>

#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmsetto.h"
#include "model/Armatura.h"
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

// The thickness must leave the two 16 mm bar layers, each at the cover of
// the steel options (40 cm here) from its face, clear of each other: at
// twice the cover, or just short of it and the two half bars, the window
// stays with the rule; past it the window closes with the thickness kept.
TEST_F(Diaphragm, AThicknessTheCoverFillsKeepsTheWindow) {
  ArmaturaParatia = ARMATURA_PARATIA();  // before the design: the options' 16 mm bars
  OpzioniArmature.copriferro = 40;
  const struct {
    const char* nome;
    const char* spessore;
    bool chiude;
  } casi[] = {{"at the cover", "0.4", false},
              {"at twice the cover", "0.8", false},
              {"short of the half bars", "0.815", false},
              {"past them", "0.82", true}};
  for (const auto& c : casi) {
    Tipologia.spessore = 0.6;  // a refused thickness stays typed in the model
    auto* form = new TfrmSetto(&main);
    kit::Show(*form);
    const std::size_t prima = ui.Messages().size();
    kit::Type(form->Edit("EdSpessore"), c.spessore);
    EXPECT_EQ(form->close(), c.chiude) << c.nome;
    if (c.chiude) {
      EXPECT_EQ(ui.Messages().size(), prima) << c.nome;
      EXPECT_EQ(Tipologia.spessore, 0.82);
      continue;
    }
    ASSERT_EQ(ui.Messages().size(), prima + 1) << c.nome;
    EXPECT_EQ(ui.Messages().back().text,
              "Al copriferro dato le armature delle due facce non entrano nello spessore della paratia")
        << c.nome;
    form->Discard();
  }
}

}  // namespace test_U_frmsetto
