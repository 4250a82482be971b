// The materials dialog: a class's Rck and modulus under each code, the
// design strengths shown, the steel grades edited with "M", cancelling that
// restores the grades too, and the enabling of a steel wall.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdefacciaio.h"
#include "dialogs/input/U_frmmateriali.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Tipologia.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmmateriali {

constexpr std::int32_t kC25_30 = 5;

// Fixture that runs the materials command with a scripted user. The steel dialog opens from inside
// the materials dialog, so its own script is queued by NextGrade just before the button is
// clicked.
class Materials : public finestre::DialogTest {
 protected:
  // Runs the command with `gioca` as the user in the dialog.
  int Run(const std::function<int(TfrmMateriali&)>& gioca) {
    // The script must be queued first: the command runs the dialog to its end before returning.
    finestre::Prossima<TfrmMateriali>(ui, gioca);
    return ComandoMateriali(&main);
  }
  // The steel dialog's user: `fyk` typed (and `design` when given), accepted.
  void NextGrade(const char* fyk, const char* design = nullptr) {
    // Captured by value because the script runs after NextGrade has returned. The design stress
    // can be edited for an allowable-stress grade only, so passing `design` also states which kind
    // of grade is expected.
    finestre::Prossima<TfrmDefAcciaio>(ui, [=](TfrmDefAcciaio& dialog) {
      EXPECT_EQ(dialog.Edit("EdTensione")->isEnabled(), design != nullptr);
      // Typed before fyk, so a later fyk that overwrote the design stress would show up in the
      // tests.
      if (design) kit::Type(dialog.Edit("EdTensione"), design);
      kit::Type(dialog.Edit("EdFyk"), fyk);
      return kit::PressAccept(dialog);
    });
  }
  static QString Label(TfrmMateriali& d, const char* name) { return d.Control<QLabel>(name)->text(); }
};

// Works in kg/cm2. For NTC2018, 305.91 becomes fck = 0.83 x 305.91 x 0.0980665 = 24.90 N/mm2;
// adding 8 gives the mean strength, and 10.197 turns the modulus back, about 320666. DM88 takes
// 18000 times the root of Rck, about 314825.
TEST_F(Materials, AClassGivesItsRckAndTheModulusOfTheCode) {
  struct Case {
    std::int32_t normativa;
    double modulo;
  } cases[] = {
      {NORMATIVA_NTC2018, 22000 * std::pow((0.83 * 305.91 * 0.0980665 + 8) / 10, 0.3) * 10.197},
      {NORMATIVA_DM88_TA, 18000 * std::sqrt(305.91)},
  };
  for (const Case& c : cases) {
    Lavoro.normativa = c.normativa;
    // Another class first: picking the class the dialog holds changes nothing.
    Materiali.classeCls = kC25_30 - 1;
    Run([](TfrmMateriali& d) {
      kit::PickItem(d.Combo("CoClasseCls"), kC25_30);
      return kit::PressAccept(d);
    });
    EXPECT_DOUBLE_EQ(Materiali.rbk, 305.91) << c.normativa;
    EXPECT_NEAR(Materiali.ecls, c.modulo, 1e-6) << c.normativa;
  }
  // Checks the formulas in the table against plain figures, so a slip in a constant there does not
  // pass unseen.
  EXPECT_NEAR(cases[0].modulo, 320666, 1);
  EXPECT_NEAR(cases[1].modulo, 314825, 1);
}

TEST_F(Materials, TheDefaultsShowTheirDesignStrengths) {
  Run([](TfrmMateriali& d) {
    EXPECT_EQ(Label(d, "LbFcd"), "fcd = 119.90 [kg/cmq]");  // 0.85 x 0.83 x 254.925 / 1.5
    EXPECT_EQ(Label(d, "LbFyd"), "fyd = 3990.13 [kg/cmq]");  // 4588.65 / 1.15
    return kit::PressCancel(d);
  });
}

// For a limit state grade one typed value fills both fields: 5000 becomes fyk and the design
// stress, and fyd = 5000 / 1.15 = 4347.83.
TEST_F(Materials, ALimitStateGradeTakesFykAsItsDesignStress) {
  Run([this](TfrmMateriali& d) {
    NextGrade("5000");
    kit::Click(d.Button("BtAcciaio"));
    EXPECT_EQ(Label(d, "LbFyd"), "fyd = 4347.83 [kg/cmq]");
    EXPECT_EQ(d.Combo("CoAcciaio")->currentText(), "B450C  5000  5000") << "listed without ftk now";
    return kit::PressAccept(d);
  });
  EXPECT_EQ(TabellaAcciai[11].fyk, 5000);
  EXPECT_EQ(TabellaAcciai[11].tensioneAmmissibile, 5000);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(Materials, AnAllowableStressGradeKeepsTheDesignStressTyped) {
  // Grade 3 is an allowable-stress one, so its design stress of 2100 stays as typed beside an fyk
  // of 4000.
  Materiali.acciaio = 3;
  Run([this](TfrmMateriali& d) {
    NextGrade("4000", "2100");
    kit::Click(d.Button("BtAcciaio"));
    return kit::PressAccept(d);
  });
  EXPECT_EQ(TabellaAcciai[3].fyk, 4000);
  EXPECT_EQ(TabellaAcciai[3].tensioneAmmissibile, 2100);
}

TEST_F(Materials, CancellingRestoresTheMaterialsAndTheGrades) {
  // Taken before the command, so it covers whatever the dialog changes from its opening to its
  // cancelling.
  kit::ModelWatch model;
  Run([this](TfrmMateriali& d) {
    kit::PickItem(d.Combo("CoClasseCls"), kC25_30);
    NextGrade("5000");
    kit::Click(d.Button("BtAcciaio"));
    // Accepting the steel dialog writes the global table at once, before the materials dialog is
    // accepted. Cancelling the outer dialog therefore has to put the grade back itself.
    EXPECT_EQ(TabellaAcciai[11].fyk, 5000);
    return kit::PressCancel(d);
  });
  EXPECT_TRUE(model.Unchanged());
  EXPECT_EQ(TabellaAcciai[11].fyk, 4588.65);
  EXPECT_TRUE(main.kinds.empty());
}

// The concrete fields are off for a steel wall, and the stem wall's too as there is none; the
// wall's own grade stays open to choice and editing.
TEST_F(Materials, ASteelWallChoosesItsGradeButHasNoConcrete) {
  Tipologia.tipo = PARATIA_ACCIAIO;
  Run([](TfrmMateriali& d) {
    for (const char* name : {"EdPesoCls", "EdRck", "EdModulo"}) EXPECT_FALSE(d.Edit(name)->isEnabled()) << name;
    EXPECT_FALSE(d.Combo("CoClasseCls")->isEnabled());
    EXPECT_FALSE(d.Button("BtModulo")->isEnabled());
    EXPECT_FALSE(d.Combo("CoAcciaioMuro")->isEnabled());
    EXPECT_FALSE(d.Edit("EdRckMuro")->isEnabled()) << "no stem wall";
    EXPECT_TRUE(d.Combo("CoAcciaio")->isEnabled());
    EXPECT_TRUE(d.Button("BtAcciaio")->isEnabled());
    d.Pages()->setCurrentIndex(1);
    kit::Screenshot(d, "U_frmmateriali_cordoli_it");
    return kit::PressCancel(d);
  });
}

}  // namespace test_U_frmmateriali
