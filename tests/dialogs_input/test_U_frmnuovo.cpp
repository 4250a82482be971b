// The start dialog and the general-data window: unit summaries, the units
// dialog run from the start dialog, the choices and the texts typed before
// them, the texts' limits.

#include <QDialog>
#include <QPushButton>

#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdatigen.h"
#include "dialogs/input/U_frmnuovo.h"
#include "model/Dati.h"
#include "tests/dialogs_input/FinestreInput.h"

namespace test_U_frmnuovo {

// Fixture that plays the start dialog through a queued handler and hands back what EseguiNuovo
// returned. It also clears the two dialog hooks that its tests may install.
class StartDialog : public finestre::DialogTest {
 protected:
  void TearDown() override {
    // Both hooks are set through free functions and so outlast the test. The handlers the tests
    // install hold references to their local variables, which no longer exist here, so the hooks
    // are emptied before the base fixture takes the rest down.
    SetDialogoUnita({});
    SetDialogoOpzioniLettura({});
    finestre::DialogTest::TearDown();
  }
  // Runs the start dialog with `gioca` as the user.
  int Run(const std::function<int(TfrmNuovo&)>& gioca, const std::int32_t* annulla = nullptr) {
    // The handler has to be queued before EseguiNuovo runs the dialog it is meant for. The cast is
    // unchecked, so the first dialog to take this handler must be a TfrmNuovo.
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      return gioca(static_cast<TfrmNuovo&>(d));
    });
    // A null `annulla` leaves cancelling possible; a pointer to 1 bars it.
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

TEST_F(StartDialog, UnitsDialogCancelledOrAcceptedSendsOnlyForAChange) {
  // In the cancelled case the hook still writes 1 into Lung1, so the expected 0 shows that the
  // start dialog puts the former choice back rather than relying on the units dialog to do so.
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
    // The case before may have left Lung1 at 1 and a message recorded, which would make "accepted
    // unchanged" look like a change.
    SetDefaultUnits(UnitChoice);
    main.kinds.clear();
    SetDialogoUnita([&](QWidget*) {
      UnitChoice.Lung1 = c.lung1;
      return c.result;
    });
    Run([&](TfrmNuovo& d) {
      kit::Click(d.Button("BtUnita"));
      EXPECT_EQ(Testo(d, "EdLunghezze"), c.summary) << c.name;
      // The start dialog itself is accepted in all three cases, so the empty lists also show that
      // accepting it sends no message of its own.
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
    // Emptied so that the text of the round before cannot satisfy the check below.
    DatiGenerali.progetto.clear();
    const int result = Run([&](TfrmNuovo& d) {
      kit::Type(d.Edit("EdProgetto"), "Scavo via Po");
      kit::Click(d.Control<QPushButton>(button));
      // The result is read only if the click has closed the dialog; one still open gives 0.
      return d.isVisible() ? 0 : d.result();
    });
    EXPECT_EQ(result, code) << button;
    if (code != kAnnullaNuovo) {
      EXPECT_EQ(DatiGenerali.progetto, "Scavo via Po") << button << ": typed before the choice";
    }
  }
}

TEST_F(StartDialog, CancelCanBeBarredAndTheOptionalButtonsFollowWhatIsInstalled) {
  const std::int32_t barred = 1;
  Run(
      [](TfrmNuovo& d) {
        EXPECT_FALSE(d.Button("btAnnulla")->isEnabled());
        EXPECT_FALSE(d.Button("BtUnita")->isEnabled()) << "no units dialog installed";
        EXPECT_FALSE(d.Button("BtOpzioni")->isVisible()) << "no file-reading options yet";
        kit::Key(Qt::Key_Escape, &d);
        EXPECT_TRUE(d.isVisible()) << "Esc does not cancel either";
        return kit::PressAccept(d);
      },
      &barred);
  int optionsRun = 0;
  // The comma expression counts the run and then answers mrOk, so the count tells whether the
  // click reached the hook.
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

class GeneralData : public finestre::DialogTest {};

TEST_F(GeneralData, TextsTakeThirtyOneCharactersTheFileCanHold) {
  auto* form = new TfrmDatiGen(&main);
  kit::Show(*form);
  // Forty characters go in and 31 must come out, so the cut falls well inside the typed text.
  kit::Type(form->Edit("EdProgetto"), QString(40, QLatin1Char('x')));
  EXPECT_EQ(DatiGenerali.progetto, std::string(31, 'x'));
  EXPECT_TRUE(main.kinds.empty()) << "written as typed, announced when left";
  kit::Leave(form->Edit("EdProgetto"));
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG}) << "marks the project modified, discards nothing";
  // The euro sign has a place in Windows-1252 and stays. Ω is dropped without a substitute, which
  // leaves the blank before it as the last character.
  kit::Type(form->Edit("EdDitta"), QString::fromUtf8("Città € Ω"));
  EXPECT_EQ(DatiGenerali.ditta, "Città € ") << "Ω is not in Windows-1252";
  form->close();
}

TEST_F(GeneralData, OpeningTwiceShowsOneWindow) {
  ApriDatiGenerali(&main);
  TfrmDatiGen* first = frmDatiGen;
  ApriDatiGenerali(&main);
  EXPECT_EQ(frmDatiGen.Get(), first);
  EXPECT_EQ(main.findChildren<TfrmDatiGen*>().size(), 1);
  first->close();
  // Closing leaves the window's deletion pending. Once it is delivered frmDatiGen reads null, and
  // `first` must not be used any more.
  DeliverDeletes();
  EXPECT_EQ(frmDatiGen.Get(), nullptr);
}

}  // namespace test_U_frmnuovo
