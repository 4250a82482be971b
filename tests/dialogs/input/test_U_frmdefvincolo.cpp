// The constraint dialog: rigid or elastic restraints and the position on
// the exposed wall.

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdefvincolo.h"
#include "model/Dati.h"
#include "model/Vincolo.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace test_U_frmdefvincolo {

using prova_input::Scrivi;

// The whole message for an elastic restraint left at zero stiffness, compared exactly.
constexpr const char* kSenzaRigidezza = "Se si definisce il vincolo elastico è necessario definire la rigidezza";

class VincoloTest : public prova_input::DialogoTest {
 protected:
  // One metre below the top, translation restrained, rotation free. Tests change this before
  // building the dialog, which edits it in place.
  VINCOLO vincolo{-1.0, 1, 0};
};

TEST_F(VincoloTest, TheKindFollowsTheStoredStiffness) {
  vincolo.kTraslazione = 150;
  // Not shown on screen: the selected kind and the enabled state are settled by the constructor. A
  // stiffness of 150 reads as elastic, 0 as rigid.
  TfrmDefVincolo elastico(&main, &vincolo);
  EXPECT_EQ(elastico.Radio("RadioG1")->ItemIndex(), 1);
  EXPECT_TRUE(elastico.Edit("ZUEdit2")->isEnabled());
  vincolo.kTraslazione = 0;
  TfrmDefVincolo rigido(&main, &vincolo);
  EXPECT_EQ(rigido.Radio("RadioG1")->ItemIndex(), 0);
  EXPECT_FALSE(rigido.Edit("ZUEdit2")->isEnabled());
  EXPECT_EQ(rigido.windowTitle(), "Vincolo");
}

TEST_F(VincoloTest, ARigidRestraintIsStoredWithoutStiffness) {
  vincolo.kTraslazione = 150;
  TfrmDefVincolo d(&main, &vincolo);
  kit::Show(d);
  kit::ChooseItem(d.Radio("RadioG1"), 0);
  EXPECT_FALSE(d.Edit("ZUEdit2")->isEnabled());
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  // Zero is how a rigid restraint is recorded, so the old 150 must go or the next opening would
  // show it as elastic.
  EXPECT_EQ(vincolo.kTraslazione, 0.0);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(VincoloTest, AnElasticRestraintNeedsItsStiffness) {
  // The stiffness is demanded just where the rotation is restrained; with it free, the same zero
  // is accepted.
  struct Caso {
    const char* nome;
    std::int32_t rotazione;
    bool rifiutato;
  } casi[] = {{"rotation restrained", 1, true}, {"rotation free", 0, false}};
  for (const Caso& caso : casi) {
    ui = ScriptedServices();
    vincolo.rotazione = caso.rotazione;
    vincolo.kRotazione = 0;
    TfrmDefVincolo d(&main, &vincolo);
    kit::Show(d);
    kit::ChooseItem(d.Radio("RadioG2"), 1);
    EXPECT_EQ(kit::PressAccept(d), caso.rifiutato ? 0 : mrOk) << caso.nome;
    EXPECT_EQ(Messaggi(), caso.rifiutato ? std::vector<std::string>{kSenzaRigidezza} : std::vector<std::string>{})
        << caso.nome;
    if (caso.rifiutato) {
      // A stiffness typed and confirmed with Enter is what closes it.
      kit::Type(d.Edit("ZUEdit3"), "2500");
      kit::Key(Qt::Key_Return, d.Edit("ZUEdit3"));
      EXPECT_EQ(d.result(), mrOk);
      EXPECT_EQ(vincolo.kRotazione, 2500.0);
    }
  }
}

TEST_F(VincoloTest, ThePositionStaysOnTheExposedWall) {
  Dimensioni.altezzaFuoriTerra = 3;
  TfrmDefVincolo d(&main, &vincolo);
  kit::Show(d);
  // With 3 m exposed the lowest level is -3: -3.5 is refused and the old -1 stays, while -3 itself
  // is taken.
  Scrivi(d, "ZUEdit1", "-3.5");
  EXPECT_EQ(vincolo.quota, -1.0);
  ASSERT_EQ(Messaggi().size(), 1u);
  // rfind from position 0 tests for a prefix, so the limits printed after the bracket are left out
  // of the comparison.
  EXPECT_EQ(Messaggi()[0].rfind("Valore fuori dai limiti ammessi [", 0), 0u);
  Scrivi(d, "ZUEdit1", "-3");
  EXPECT_EQ(vincolo.quota, -3.0);
}

TEST_F(VincoloTest, TurningTheSwitchOffDisablesTheKindAndKeepsTheStiffness) {
  vincolo.kTraslazione = 150;
  TfrmDefVincolo d(&main, &vincolo);
  kit::Show(d);
  // The restraint was on, so one click turns it off. Unlike the choice of a rigid kind, this keeps
  // the 150 through acceptance.
  kit::Click(d.Check("ZUCheck1"));
  EXPECT_EQ(vincolo.traslazione, 0);
  EXPECT_FALSE(d.Radio("RadioG1")->isEnabled());
  EXPECT_FALSE(d.Edit("ZUEdit2")->isEnabled());
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_EQ(vincolo.kTraslazione, 150.0);
}

}  // namespace test_U_frmdefvincolo
