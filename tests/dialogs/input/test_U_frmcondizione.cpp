// The load-condition dialog and the psi table it takes factors from.

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmcoeffpsi.h"
#include "dialogs/input/U_frmcondizione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace test_U_frmcondizione {

using prova_input::Scrivi;

// Checks the load-condition dialog, which writes into the `CONDIZIONE` it is given by pointer, and
// the psi table it opens, which edits the global `CoeffPsi`. A test scripts the inner dialog with
// `Gioca` before the click or call that runs it, then reads the condition or the table directly.
// Values still open in a field or cell matter throughout: accepting commits them, while cancelling
// the table drops them. `main.kinds` is expected to stay empty wherever it is checked.
class CondizioneTest : public prova_input::DialogoTest {
 protected:
  static bool Abilitato(TZUForm& d, int tipo) {
    // The radio buttons are found by object name, "item" followed by the condition type, so the
    // type constants double as button numbers.
    return d.Radio("RadioG1")->findChild<QRadioButton*>(QStringLiteral("item%1").arg(tipo))->isEnabled();
  }
  static bool FattoriAbilitati(TZUForm& d) {
    return d.Edit("ZUEdit45")->isEnabled() && d.Edit("ZUEdit46")->isEnabled() &&
           d.Edit("ZUEdit47")->isEnabled() && d.Button("Button4")->isEnabled() && d.Edit("ZUEdit2")->isEnabled();
  }
  // Not the negation of `FattoriAbilitati`, which would hold with just one control off: here all
  // five must be disabled.
  static bool FattoriDisabilitati(TZUForm& d) {
    return !d.Edit("ZUEdit45")->isEnabled() && !d.Edit("ZUEdit46")->isEnabled() &&
           !d.Edit("ZUEdit47")->isEnabled() && !d.Button("Button4")->isEnabled() && !d.Edit("ZUEdit2")->isEnabled();
  }
  CONDIZIONE condizione;
};

TEST_F(CondizioneTest, TheOlderCodeEditionsAllowOnlyPermanentAndVariable) {
  struct Caso {
    std::int32_t normativa;
    bool tutti;
  } casi[] = {{NORMATIVA_DM88_TA, false}, {NORMATIVA_DM88_SL, false}, {NORMATIVA_NTC2008, true},
              {NORMATIVA_NTC2018, true}};
  for (const Caso& caso : casi) {
    Lavoro.normativa = caso.normativa;
    // The code edition is set before the dialog is built, as nothing touches the dialog
    // afterwards. Index 2 gives number 3 in the title.
    TfrmCondizione d(&main, 2, &condizione);
    EXPECT_EQ(d.windowTitle(), "Dettagli condizione n° 3");
    EXPECT_TRUE(Abilitato(d, CONDIZIONE_P));
    EXPECT_TRUE(Abilitato(d, CONDIZIONE_V));
    for (int tipo : {CONDIZIONE_PNS, CONDIZIONE_VTF, CONDIZIONE_A})
      EXPECT_EQ(Abilitato(d, tipo), caso.tutti) << caso.normativa << " " << tipo;
  }
}

// Going from permanent to VTF enables the factors, the table button and the group together, and
// going on to A disables them again.
TEST_F(CondizioneTest, TheFactorsAndTheGroupAreForVariableConditionsOnly) {
  condizione.tipo = CONDIZIONE_P;
  TfrmCondizione d(&main, 0, &condizione);
  kit::Show(d);
  EXPECT_TRUE(FattoriDisabilitati(d));
  kit::ChooseItem(d.Radio("RadioG1"), CONDIZIONE_VTF);
  EXPECT_TRUE(FattoriAbilitati(d));
  kit::ChooseItem(d.Radio("RadioG1"), CONDIZIONE_A);
  EXPECT_TRUE(FattoriDisabilitati(d));
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(CondizioneTest, ThePsiTableGivesItsRowOrNothingWhenCancelled) {
  condizione.psi0 = 0.1;
  condizione.psi1 = 0.2;
  condizione.psi2 = 0.3;
  TfrmCondizione d(&main, 0, &condizione);
  kit::Show(d);
  // Typed and not left: the button takes it first, as leaving the field
  // does; the table cancelled keeps it, the table chosen replaces it.
  kit::Type(d.Edit("ZUEdit45"), "0.9");
  Gioca([](TZUForm& psi) { return kit::PressCancel(psi); });
  kit::Click(d.Button("Button4"));
  // The typed 0.9 is already in the condition although the table was cancelled and this dialog is
  // still open.
  EXPECT_EQ(condizione.psi0, 0.9);
  EXPECT_EQ(condizione.psi2, 0.3);
  Gioca([](TZUForm& psi) {
    psi.Grid("ZUGrid1")->SetCurrentDataRow(9);  // "Vento"
    return kit::PressAccept(psi);
  });
  kit::Click(d.Button("Button4"));
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  // Row 9 replaces all three factors, 0.9, 0.2 and 0.3 becoming 0.6, 0.2 and 0.0, so even a zero
  // from the table is taken over.
  EXPECT_EQ(condizione.psi0, 0.6);
  EXPECT_EQ(condizione.psi1, 0.2);
  EXPECT_EQ(condizione.psi2, 0.0);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(CondizioneTest, TheNameTakesAtMostSixtyTwoCharacters) {
  TfrmCondizione d(&main, 0, &condizione);
  kit::Show(d);
  // 70 characters are typed and the first 62 are kept; the rest are dropped without a refusal.
  kit::Type(d.Edit("ZUEdit1"), QString(70, QChar('x')));
  // Enter accepts, committing what was typed.
  kit::Key(Qt::Key_Return, d.Edit("ZUEdit1"));
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_EQ(condizione.nome, std::string(62, 'x'));
}

TEST_F(CondizioneTest, TypedFactorsAreCommittedByAccepting) {
  condizione.tipo = CONDIZIONE_V;
  TfrmCondizione d(&main, 0, &condizione);
  kit::Show(d);
  Scrivi(d, "ZUEdit46", "0.5");
  // Typed without leaving the field, so it is accepting that has to commit the group.
  kit::Type(d.Edit("ZUEdit2"), "4");
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_EQ(condizione.psi1, 0.5);
  EXPECT_EQ(condizione.gruppo, 4);
}

// "Imposta" keeps a committed factor, "Annulla" puts it back; neither
// marks the project: the condition's dialog, which owns the edit, does.
TEST_F(CondizioneTest, AFactorCommittedInThePsiTableStaysOnlyWhenSet) {
  const double prima = CoeffPsi[0].y;
  // Starts at -1 in each coordinate, so the 0.45 read at the end can only come from a chosen row.
  cPoint3D scelto(-1, -1, -1);
  Gioca([&](TZUForm& d) {
    ZUGrid* grid = d.Grid("ZUGrid1");
    EXPECT_EQ(grid->DataRowCount(), 16);
    EXPECT_EQ(grid->Column(2).header, "Y0");
    EXPECT_EQ(grid->Column(2).headerFont.name, "Symbol");
    // A cell still open when cancelling is dropped.
    kit::TypeCell(grid, 3, 1, "0.45");
    return kit::PressCancel(d);
  });
  EXPECT_EQ(ScegliCoeffPsi(&main, &scelto), mrCancel);
  EXPECT_EQ(CoeffPsi[0].y, prima);
  // Cancelling goes first: it must restore `prima`, whereas accepting leaves 0.45 in the global
  // table.
  for (const bool imposta : {false, true}) {
    Gioca([imposta](TZUForm& d) {
      kit::TypeCell(d.Grid("ZUGrid1"), 3, 1, "0.45");
      // The key goes to whichever widget has the focus, the open cell editor, and moving off the
      // cell commits it while the table is still open.
      kit::Key(Qt::Key_Up, QApplication::focusWidget());
      EXPECT_EQ(CoeffPsi[0].y, 0.45) << "committed";
      return imposta ? kit::PressAccept(d) : kit::PressCancel(d);
    });
    EXPECT_EQ(ScegliCoeffPsi(&main, &scelto), imposta ? mrOk : mrCancel);
    EXPECT_EQ(CoeffPsi[0].y, imposta ? 0.45 : prima) << imposta;
    EXPECT_EQ(main.kinds, std::vector<int>{}) << imposta;
  }
  EXPECT_EQ(scelto.y, 0.45);
}

}  // namespace test_U_frmcondizione
