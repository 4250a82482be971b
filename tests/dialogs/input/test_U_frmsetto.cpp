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

// The thickness must leave room past the cover of the steel options (40 cm
// here): at the cover or under it the window stays with the rule, just past
// it the window closes with the thickness kept.
TEST_F(Diaphragm, AThicknessTheCoverFillsKeepsTheWindow) {
  OpzioniArmature.copriferro = 40;
  const struct {
    const char* nome;
    const char* spessore;
    bool chiude;
  } casi[] = {{"at the cover", "0.4", false}, {"under it", "0.3", false}, {"just past it", "0.41", true}};
  for (const auto& c : casi) {
    auto* form = new TfrmSetto(&main);
    kit::Show(*form);
    const std::size_t prima = ui.Messages().size();
    kit::Type(form->Edit("EdSpessore"), c.spessore);
    EXPECT_EQ(form->close(), c.chiude) << c.nome;
    if (c.chiude) {
      EXPECT_EQ(ui.Messages().size(), prima) << c.nome;
      EXPECT_EQ(Tipologia.spessore, 0.41);
      continue;
    }
    ASSERT_EQ(ui.Messages().size(), prima + 1) << c.nome;
    EXPECT_EQ(ui.Messages().back().text,
              "Lo spessore della paratia deve essere maggiore del copriferro delle Opzioni Armature")
        << c.nome;
    form->Discard();
  }
}

}  // namespace test_U_frmsetto
