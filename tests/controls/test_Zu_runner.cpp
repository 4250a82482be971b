// Running command and item dialogs: copies, restore on cancel, one change
// message only when the stored forms differ, items edited on a copy; and the
// single instance of a modeless window.

#include "controls/Zu_runner.h"

#include <QPointer>

#include "controls/Zu_form.h"
#include "controls/Zu_single.h"
#include "controls/Zuedit.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "tests/common/WindowKit.h"

namespace test_Zu_runner {

// An item dialog on one psi triple.
class PsiDialog : public TZUForm {
 public:
  PsiDialog(QWidget* owner, int index, cPoint3D* psi)
      : TZUForm(owner, {.name = "frmPsi", .caption = {"Coefficienti n° ", "Factors n° "}, .kind = kItemDialog},
                index) {
    Build({
        {.name = "EdPsi0", .label = {"psi0"}, .var = &psi->x, .unit = UDIM, .max = 1},
        {.name = "EdPsi1", .label = {"psi1"}, .var = &psi->y, .unit = UDIM, .max = 1},
    });
  }
};

// A command dialog on the water table.
class WaterDialog : public TZUForm {
 public:
  explicit WaterDialog(QWidget* owner) : TZUForm(owner, {.name = "frmFalda", .caption = {"Falda"}}) {
    Build({{.name = "EdMonte", .label = {"Profondità monte"}, .var = &Falda.profonditaMonte, .min = -10,
            .tipomsg = 2}});
  }
};

class RunnerTest : public kit::WindowTest {
 protected:
  RunnerTest() { kept.Keep(Falda).Keep(CoeffPsi); }
  void SetUp() override {
    kit::WindowTest::SetUp();
    CoeffPsi.Clear();
    CoeffPsi.Add({0.7, 0.5, 0.3});
    CoeffPsi.Add({0.6, 0.2, 0.0});
  }
  void TearDown() override {
    kit::WindowTest::TearDown();
    kept.Restore();
  }
  // Plays the user: types into `row` (when given) and presses a button.
  void Answer(const char* row, const char* text, bool accept) {
    ui.QueueDialog([=](QDialog& d) {
      kit::Show(d);
      if (row) kit::Type(kit::Find(&d, row), text);
      return accept ? kit::PressAccept(d) : kit::PressCancel(d);
    });
  }
  static QDialog* Water(QWidget* owner) { return new WaterDialog(owner); }

  TKeptRecords kept;
};

TEST_F(RunnerTest, CommandDialogSendsAllKindsOnceAndOnlyWhenSomethingDiffers) {
  struct Case {
    const char* name;
    const char* typed;  // null: nothing typed
    bool accept;
    int result;
    std::vector<int> kinds;  // the edit's own message, then the command's
    double stored;
  };
  const Case cases[] = {
      {"accepted unchanged", nullptr, true, mrOk, {}, 1.0},
      {"accepted, the same value typed", "1", true, mrOk, {}, 1.0},
      {"accepted changed", "2.5", true, mrOk, {2, kDataChangeAll}, 2.5},
      {"cancelled after typing", "4", false, mrCancel, {}, 1.0},
  };
  for (const Case& c : cases) {
    Falda.profonditaMonte = 1.0;
    main.kinds.clear();
    Answer(c.typed ? "EdMonte" : nullptr, c.typed, c.accept);
    int followUps = 0;
    const int result = RunCommandDialog(TKeptRecords().Keep(Falda), [&] { return Water(&main); }, [&] { ++followUps; });
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(main.kinds, c.kinds) << c.name;
    EXPECT_EQ(Falda.profonditaMonte, c.stored) << c.name;
    EXPECT_EQ(followUps, c.result == mrOk ? 1 : 0) << c.name;
  }
}

// The dialog's own control sends 2 at its commit; the runner adds its kinds
// only for a change, and nothing with 0 (a dialog opened from another).
TEST_F(RunnerTest, KeptDialogSendsItsKindsOnlyForAChangeAndPutsBackOnCancel) {
  struct Case {
    const char* name;
    const char* typed;
    bool accept;
    int kinds;
    std::vector<int> sent;
    double stored;
  };
  const Case cases[] = {
      {"accepted unchanged", nullptr, true, MSG_DATACNG, {}, 1.0},
      {"accepted changed", "2.5", true, MSG_DATACNG, {2, MSG_DATACNG}, 2.5},
      {"accepted changed, nothing to send", "2.5", true, 0, {2}, 2.5},
      {"cancelled after typing", "4", false, MSG_DATACNG, {}, 1.0},
  };
  for (const Case& c : cases) {
    Falda.profonditaMonte = 1.0;
    main.kinds.clear();
    Answer(c.typed ? "EdMonte" : nullptr, c.typed, c.accept);
    TKeptRecords water;
    water.Keep(Falda);
    EXPECT_EQ(RunKeptDialog(water, [&] { return Water(&main); }, c.kinds), c.accept ? mrOk : mrCancel) << c.name;
    EXPECT_EQ(main.kinds, c.sent) << c.name;
    EXPECT_EQ(Falda.profonditaMonte, c.stored) << c.name;
  }
}

// What the caller makes of an accepted answer is part of the edit.
TEST_F(RunnerTest, AKeptDialogsFollowUpRunsWhenAcceptedAndItsChangeIsSent) {
  for (const bool accept : {false, true}) {
    Falda.profonditaMonte = 1.0;
    main.kinds.clear();
    Answer(nullptr, nullptr, accept);
    TKeptRecords water;
    water.Keep(Falda);
    int runs = 0;
    RunKeptDialog(water, [&] { return Water(&main); }, MSG_DATACNG, [&] {
      ++runs;
      Falda.profonditaMonte = 7.0;
    });
    EXPECT_EQ(runs, accept ? 1 : 0);
    EXPECT_EQ(Falda.profonditaMonte, accept ? 7.0 : 1.0);
    EXPECT_EQ(main.kinds, accept ? std::vector<int>{MSG_DATACNG} : std::vector<int>{});
  }
}

TEST_F(RunnerTest, CancelUndoesWhatControlsWroteAndWhatADestroyedEditCommits) {
  kit::ModelWatch model;
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    Falda.profonditaValle = 9;  // as a handler would
    kit::Type(kit::Find(&d, "EdMonte"), "3");
    d.done(mrCancel);  // closed by code, the typed text still in the edit
    return d.result();
  });
  EXPECT_EQ(RunCommandDialog(TKeptRecords().Keep(Falda), [&] { return Water(&main); }), mrCancel);
  EXPECT_TRUE(model.Unchanged());
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(RunnerTest, SendIfChangedLooksAtTheStoredFields) {
  TKeptRecords water;
  water.Keep(Falda);
  EXPECT_FALSE(SendIfChanged(water));
  Falda.tipoFalda = 1;
  EXPECT_TRUE(SendIfChanged(water));
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  water.Restore();
  EXPECT_EQ(Falda.tipoFalda, 0);
}

// A record with no binary form of its own, kept through a writer given as a
// lambda: the writer's fields decide a change, the restore puts back all.
TEST(KeptRecords, AWriterGivenAsALambdaDecidesWhatCountsAsAChange) {
  struct Impostazione {
    std::int32_t colore = 1;
    std::int32_t nota = 2;  // not written: no change of its own
  } r;
  TKeptRecords kept;
  kept.Keep(r, [](ZuWriter& w, const Impostazione& i) { w.WriteInt32(i.colore); });
  r.nota = 20;
  EXPECT_FALSE(kept.Changed());
  r.colore = 10;
  EXPECT_TRUE(kept.Changed());
  kept.Restore();
  EXPECT_EQ(r.colore, 1);
  EXPECT_EQ(r.nota, 2);
  EXPECT_FALSE(kept.Changed());
}

// A setting kept only to be put back: its edit is never a change, whatever
// the records kept beside it say.
TEST(KeptRecords, ARestoreOnlyCopyIsWrittenBackButNeverCountsAsAChange) {
  struct Vista {
    std::int32_t passo = 1;
    std::string nome = "a";
  } vista;
  std::int32_t progetto = 5;
  TKeptRecords kept;
  kept.KeepToRestore(vista).Keep(progetto);
  vista.passo = 2;
  vista.nome = "b";
  EXPECT_FALSE(kept.Changed());
  progetto = 6;
  EXPECT_TRUE(kept.Changed());
  kept.Restore();
  EXPECT_EQ(vista.passo, 1);
  EXPECT_EQ(vista.nome, "a");
  EXPECT_EQ(progetto, 5);
}

TEST_F(RunnerTest, AnItemDialogEditsACopyThatSurvivesTheListGrowing) {
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    EXPECT_EQ(d.windowTitle(), "Coefficienti n° 2");
    // The list reallocates under the open dialog: its controls are bound
    // to the copy, never into the list.
    for (int i = 0; i < 200; ++i) CoeffPsi.Add({});
    kit::Type(kit::Find(&d, "EdPsi0"), "0.9");
    return kit::PressAccept(d);
  });
  int refreshed = 0;
  const int result =
      ModifyItem(CoeffPsi, 1, [&](cPoint3D* psi) { return new PsiDialog(&main, 1, psi); }, [&] { ++refreshed; });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(CoeffPsi[1].x, 0.9);
  EXPECT_EQ(CoeffPsi[1].y, 0.2);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(RunnerTest, ItemDialogsSendNothingWhenCancelledOrUnchanged) {
  Answer("EdPsi0", "0.1", false);
  Answer(nullptr, nullptr, true);
  Answer("EdPsi1", "0.4", false);
  const auto make = [&](cPoint3D* psi) { return new PsiDialog(&main, 0, psi); };
  EXPECT_EQ(ModifyItem(CoeffPsi, 0, make), mrCancel);
  EXPECT_EQ(ModifyItem(CoeffPsi, 0, make), mrOk);
  EXPECT_EQ(AddItem(CoeffPsi, 2, {1, 1, 1}, make), mrCancel);
  EXPECT_EQ(CoeffPsi.Count(), 2);
  EXPECT_EQ(CoeffPsi[0].x, 0.7);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(RunnerTest, AddingStoresTheNewElementWhereAskedAndSends) {
  Answer("EdPsi0", "0.25", true);
  Answer(nullptr, nullptr, true);
  const auto make = [&](cPoint3D* psi) { return new PsiDialog(&main, 0, psi); };
  EXPECT_EQ(AddItem(CoeffPsi, 2, {0, 0.1, 0}, make), mrOk);  // appended
  EXPECT_EQ(AddItem(CoeffPsi, 0, {0.5, 0.5, 0.5}, make), mrOk);  // inserted first
  ASSERT_EQ(CoeffPsi.Count(), 4);
  EXPECT_EQ(CoeffPsi[0].x, 0.5);
  EXPECT_EQ(CoeffPsi[3].x, 0.25);
  EXPECT_EQ(CoeffPsi[3].y, 0.1);
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll, kDataChangeAll}));
}

// A modeless window held as the process-wide instance.
class WaterWindow : public TZUForm {
 public:
  explicit WaterWindow(QWidget* owner) : TZUForm(owner, {.name = "frmFaldaDati", .kind = kDataWindow}) { Build({}); }
};

TEST_F(RunnerTest, TheSingleInstanceIsShownAgainAndEmptiesWhenClosedOrGone) {
  TSingleWindow<WaterWindow> frmFaldaDati;
  int made = 0;
  const auto make = [&] {
    ++made;
    return new WaterWindow(&main);
  };
  WaterWindow& first = frmFaldaDati.Show(make);
  EXPECT_TRUE(first.isVisible());
  EXPECT_EQ(&frmFaldaDati.Show(make), &first) << "brought to the front, not made again";
  EXPECT_EQ(made, 1);

  QPointer<WaterWindow> closed = &first;
  first.close();
  EXPECT_EQ(frmFaldaDati, nullptr) << "empty at once, before Qt deletes it";
  EXPECT_FALSE(closed.isNull());
  WaterWindow& second = frmFaldaDati.Show(make);
  EXPECT_NE(&second, closed.data());
  DeliverDeletes();
  EXPECT_TRUE(closed.isNull());

  delete &second;  // its owner going, say
  EXPECT_EQ(frmFaldaDati, nullptr);
}

}  // namespace test_Zu_runner
