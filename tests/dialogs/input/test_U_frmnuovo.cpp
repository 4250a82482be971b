// The start dialog: unit summaries, the units dialog run from it, the
// choices and the texts typed before them.

#include <QDialog>
#include <QPushButton>

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmnuovo.h"
#include "model/Dati.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmnuovo {

// Fixture for the start dialog. The units and file-reading dialogs are reached through installed
// functions, so each test decides whether they exist and what they answer.
class StartDialog : public finestre::DialogTest {
 protected:
  // The installed functions capture locals of the test by reference, so they are removed before
  // another test could call them.
  void TearDown() override {
    SetDialogoUnita({});
    SetDialogoOpzioniLettura({});
    finestre::DialogTest::TearDown();
  }
  // Runs the start dialog with `gioca` as the user.
  int Run(const std::function<int(TfrmNuovo&)>& gioca, const std::int32_t* annulla = nullptr) {
    finestre::Prossima<TfrmNuovo>(ui, gioca);
    return EseguiNuovo(&main, "/lavori/ultimo.zuq", annulla);
  }
  static QString Testo(TfrmNuovo& d, const char* name) { return d.Edit(name)->text(); }
};

TEST_F(StartDialog, SummariesListTheUnitsInUse) {
  Run([](TfrmNuovo& d) {
    EXPECT_EQ(Testo(d, "EdLunghezze"), "m, cm, mm");
    EXPECT_EQ(Testo(d, "EdForze"), "kg, °");
    EXPECT_EQ(Testo(d, "EdPressioni"), "kg/cmq, kg/mq");
    return kit::PressCancel(d);
  });
}

// The units dialog writes straight into the global UnitChoice. After a cancel the old units must
// be put back, here Lung1 from 1 to 0, and a message goes out only when an accepted choice differs
// from the one before.
TEST_F(StartDialog, UnitsDialogCancelledOrAcceptedSendsOnlyForAChange) {
  struct Case {
    const char* name;
    int result;     // of the units dialog
    int lung1;      // what it left in UnitChoice
    int expected;   // Lung1 afterwards
    std::vector<int> kinds;
    const char* summary;
  } cases[] = {
      {"cancelled", mrCancel, 1, 0, {}, "m, cm, mm"},
      {"accepted with a change", mrOk, 1, 1, {MSG_GRAPH | MSG_DATACNG}, "cm, cm, mm"},
      {"accepted unchanged", mrOk, 0, 0, {}, "m, cm, mm"},
  };
  for (const Case& c : cases) {
    // The second case leaves Lung1 at 1, so each case starts again from the defaults.
    SetDefaultUnits(UnitChoice);
    main.kinds.clear();
    SetDialogoUnita([&](QWidget*) {
      UnitChoice.Lung1 = c.lung1;
      return c.result;
    });
    Run([&](TfrmNuovo& d) {
      kit::Click(d.Button("BtUnita"));
      // Read while the start dialog is still open, to check that the summary is refreshed as soon
      // as the units dialog ends.
      EXPECT_EQ(Testo(d, "EdLunghezze"), c.summary) << c.name;
      return kit::PressAccept(d);
    });
    EXPECT_EQ(UnitChoice.Lung1, c.expected) << c.name;
    EXPECT_EQ(main.kinds, c.kinds) << c.name;
  }
}

TEST_F(StartDialog, EachChoiceEndsTheDialogWithItsCodeAndTheTextsTyped) {
  const std::pair<const char*, int> choices[] = {
      {"btAccetta", kNuovoLavoro}, {"BtApri", kApriLavoro}, {"BtUltimo", kUltimoLavoro},
      {"BtRecente", kLavoroRecente}, {"BtImporta", kImportaTesto}, {"btAnnulla", kAnnullaNuovo}};
  for (const auto& [button, code] : choices) {
    // Emptied for each button, so a text left by the previous choice cannot satisfy the check.
    DatiGenerali.progetto.clear();
    // Captured by name: clang before 16 cannot capture a structured binding.
    const int result = Run([&, button = button](TfrmNuovo& d) {
      kit::Type(d.Edit("EdProgetto"), "Scavo via Po");
      kit::Click(d.Control<QPushButton>(button));
      // The button itself should end the dialog with its code; 0 reports one that left it open.
      return d.isVisible() ? 0 : d.result();
    });
    EXPECT_EQ(result, code) << button;
    if (code != kAnnullaNuovo) {
      EXPECT_EQ(DatiGenerali.progetto, "Scavo via Po") << button << ": typed before the choice";
    }
  }
}

// Two runs: the first in Italian with cancelling barred and no functions installed, the second in
// English with the file-reading options installed and cancelling allowed.
TEST_F(StartDialog, CancelCanBeBarredAndTheOptionalButtonsFollowWhatIsInstalled) {
  const std::int32_t barred = 1;
  Run(
      [](TfrmNuovo& d) {
        EXPECT_FALSE(d.Button("btAnnulla")->isEnabled());
        EXPECT_FALSE(d.Button("BtUnita")->isEnabled()) << "no units dialog installed";
        EXPECT_FALSE(d.Button("BtOpzioni")->isVisible()) << "no file-reading options yet";
        kit::Key(Qt::Key_Escape, &d);
        EXPECT_TRUE(d.isVisible()) << "Esc does not cancel either";
        // With cancelling barred, accepting is how the script ends this run.
        return kit::PressAccept(d);
      },
      &barred);
  int optionsRun = 0;
  // Counts its calls and answers mrOk, which must end only the options and not the start dialog.
  SetDialogoOpzioniLettura([&](QWidget*) { return ++optionsRun, mrOk; });
  English(true);
  Run([&](TfrmNuovo& d) {
    EXPECT_FALSE(d.Button("BtImporta")->isVisible()) << "the old import is Italian only";
    kit::Click(d.Button("BtOpzioni"));
    EXPECT_TRUE(d.isVisible()) << "the options leave the start dialog open";
    return kit::PressCancel(d);
  });
  EXPECT_EQ(optionsRun, 1);
}

}  // namespace test_U_frmnuovo
