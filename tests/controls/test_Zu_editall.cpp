/*
 * Checks how far GetValueAll and AggiornaAll go through a form's nested containers to commit typed
 * text and to reload edits from their variables. PlacesForm puts one edit in each kind of
 * container and leaves it with a typed 7 over a variable holding 1, so text and variable tell
 * which edits were touched. One table gives the expected result of both walks, each run on its own
 * form because a commit changes the variables. The other tests cover an edit deleted in the middle
 * of a commit and a null form.
 */
#include "controls/Zu_editall.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <array>
#include <utility>

#include "ControlsTest.h"
#include "controls/Panelcolor.h"
#include "controls/Zuedit.h"

namespace test_Zu_editall {

// A form with a bound edit at every place a dialog puts one, and a few
// places beyond the walk's reach.
struct PlacesForm {
  // The values index the arrays below, and kCount sizes them, so it must stay last. A new place
  // also needs a Put in the constructor, or its edit pointer stays null, and a row in the test's
  // table.
  enum Place {
    kOnForm,
    kOnVisiblePage,
    kInPanelOnPage,
    kInGroupOnPage,
    kOnHiddenPage,
    kInPanel,
    kInColourPanel,
    kInPanelInPanel,
    kInPanelInPanelInPanel,
    kInGroupInPanel,
    kInGroup,
    kInGroupInGroup,
    kInLabel,
    kCount
  };

  PlacesForm() {
    auto* tabs = new QTabWidget(&form);
    auto* page = new QWidget;
    tabs->addTab(page, "Dati");
    auto* hidden = new QWidget;
    tabs->addTab(hidden, "Nascosta");
    tabs->setTabVisible(1, false);
    auto* panel = new QFrame(&form);
    // A plain QWidget counts as a panel too: the table expects the edit inside it to be committed
    // and reloaded.
    auto* inner = new QWidget(panel);
    auto* group = new QGroupBox(&form);
    auto* label = new QLabel(&form);  // derives from QFrame, yet is no panel

    Put(kOnForm, &form);
    Put(kOnVisiblePage, page);
    Put(kInPanelOnPage, new QFrame(page));
    Put(kInGroupOnPage, new QGroupBox(page));
    Put(kOnHiddenPage, hidden);
    Put(kInPanel, panel);
    Put(kInColourPanel, new TPanelColor(&form));
    Put(kInPanelInPanel, inner);
    Put(kInPanelInPanelInPanel, new QFrame(inner));
    Put(kInGroupInPanel, new QGroupBox(panel));
    Put(kInGroup, group);
    Put(kInGroupInGroup, new QGroupBox(group));
    Put(kInLabel, label);
  }

  // Leaves the edit with a value still to be committed: the text is "7" while the variable is 1.
  // Selecting all first makes the key replace the number shown instead of being added to it.
  void Put(Place place, QWidget* parent) {
    values[place] = 1;
    edits[place] = new TZUEdit(parent);
    edits[place]->SetVuni(UDIM);
    edits[place]->SetVar(&values[place]);
    edits[place]->selectAll();
    Type(edits[place], "7");
  }

  QWidget form;
  std::array<double, kCount> values{};
  std::array<TZUEdit*, kCount> edits{};
};

class EditAll : public ControlsTest {};

TEST_F(EditAll, ReachOfCommitAndReload) {
  struct Case {
    const char* name;
    PlacesForm::Place place;
    bool committed;
    bool reloaded;
  };
  // Reload goes further than commit: the hidden page and the group box within a group box are
  // reloaded but not committed. No place is committed without being reloaded too.
  const Case cases[] = {
      {"on the form", PlacesForm::kOnForm, true, true},
      {"on a visible page", PlacesForm::kOnVisiblePage, true, true},
      {"in a panel on a page", PlacesForm::kInPanelOnPage, true, true},
      {"in a group box on a page", PlacesForm::kInGroupOnPage, false, false},
      {"on a hidden page", PlacesForm::kOnHiddenPage, false, true},
      {"in a panel", PlacesForm::kInPanel, true, true},
      {"in a colour panel", PlacesForm::kInColourPanel, true, true},
      {"in a panel in a panel", PlacesForm::kInPanelInPanel, true, true},
      {"three panels deep", PlacesForm::kInPanelInPanelInPanel, false, false},
      {"in a group box in a panel", PlacesForm::kInGroupInPanel, false, false},
      {"in a group box", PlacesForm::kInGroup, true, true},
      {"in a group box in a group box", PlacesForm::kInGroupInGroup, false, true},
      {"in a label", PlacesForm::kInLabel, false, false},
  };
  static_assert(std::size(cases) == PlacesForm::kCount);

  PlacesForm commit;
  GetValueAll(&commit.form);
  for (const Case& c : cases)
    EXPECT_EQ(commit.values[c.place], c.committed ? 7.0 : 1.0) << "commit, " << c.name;

  PlacesForm reload;
  // Changed behind the edits' backs: they still show "7", so a different text afterwards means the
  // variable was read again.
  for (double& v : reload.values) v = 5;
  AggiornaAll(&reload.form);
  for (const Case& c : cases)
    EXPECT_EQ(reload.edits[c.place]->text() != "7", c.reloaded) << "reload, " << c.name;
  // The exact text shows that the new 5 was loaded, not just that the typed 7 was dropped.
  EXPECT_EQ(reload.edits[PlacesForm::kOnHiddenPage]->text(), "5.00");
}

// A change message that makes the form drop an edit still to be committed
// must not make the walk touch it (the sanitizer build sees any touch).
TEST_F(EditAll, AnEditDroppedByAnEarlierCommitIsSkipped) {
  RecordingForm form;
  double first = 1, second = 1;
  auto* a = new TZUEdit(&form);
  a->SetVuni(UDIM);
  a->SetVar(&first);
  // Only a announces its commit, so the probe runs once, while the walk still has b ahead of it.
  a->tipomsg = MSG_DATACNG;
  auto* b = new TZUEdit(&form);
  b->SetVuni(UDIM);
  b->SetVar(&second);
  for (auto [edit, text] : {std::pair{a, "3"}, std::pair{b, "4"}}) {
    edit->selectAll();
    Type(edit, text);
  }
  form.probe = [&b] {
    delete b;
    // The lambda holds the test's own pointer by reference; clearing it makes another delete
    // harmless should the probe run again.
    b = nullptr;
    return 0.0;
  };
  GetValueAll(&form);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(form.received.size(), 1u);
  EXPECT_EQ(second, 4) << "committed by b itself as it went, typed text and all";
}

// Nothing to compare: the test passes if both calls return.
TEST_F(EditAll, NullFormDoesNothing) {
  GetValueAll(nullptr);
  AggiornaAll(nullptr);
}

}  // namespace test_Zu_editall
