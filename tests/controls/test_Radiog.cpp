#include "controls/Radiog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "ControlsTest.h"
#include "controls/Zu_commit.h"

namespace test_Radiog {

class RadiogTest : public ControlsTest {};

TEST_F(RadiogTest, InitItemMapsTheVariableOntoTheItems) {
  RecordingForm form;
  auto* group = new TRadioG(&form);
  group->SetItems({"uno", "due", "tre"});
  group->SetInitItem(1);
  group->tipomsg = MSG_GRAPH;
  std::int32_t value = 3;
  group->SetVar(&value, 0);
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(form.received.size(), 1u) << "showing a new index is a click, announced too";

  form.probe = [&] { return double(value); };
  int clicks = 0;
  group->OnClick = [&](QObject*) { ++clicks; };
  group->findChild<QRadioButton*>("item0")->click();
  EXPECT_EQ(value, 1);
  ASSERT_EQ(form.received.size(), 2u);
  EXPECT_EQ(form.received[1].tag, 0);
  EXPECT_EQ(form.received[1].probe, 1);
  EXPECT_EQ(clicks, 1);

  group->findChild<QRadioButton*>("item0")->click();
  EXPECT_EQ(clicks, 1) << "the selected item again changes nothing";
  EXPECT_TRUE(group->findChild<QRadioButton*>("item0")->isChecked());
}

TEST_F(RadiogTest, SettingTheIndexFromCodeRunsTheClick) {
  TRadioG group;
  group.SetItems({"a", "b"});
  std::int32_t value = 0;
  group.SetVar(&value, 0);
  group.SetItemIndex(1);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(group.findChild<QRadioButton*>("item1")->isChecked());
}

// A window with a bound group of three on its middle item and an edit to
// leave the group for.
struct Finestra {
  RecordingForm form;
  TRadioG* gruppo = new TRadioG(&form);
  QLineEdit* altro = new QLineEdit(&form);
  std::int32_t valore = 1;
  int click = 0;

  Finestra() {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(gruppo);
    layout->addWidget(altro);
    gruppo->SetItems({"Allineati", "Sfalsati", "Altro"});
    gruppo->SetVar(&valore, 0);
    gruppo->tipomsg = MSG_DATACNG | MSG_AZZERAANA;
    gruppo->OnClick = [this](QObject*) { ++click; };
    form.probe = [this] { return double(valore); };
  }
  QRadioButton* Voce(int i) const { return gruppo->findChild<QRadioButton*>(QStringLiteral("item%1").arg(i)); }
  QRadioButton* Spuntata() const {
    for (int i = 0; i < 3; ++i)
      if (Voce(i)->isChecked()) return Voce(i);
    return nullptr;
  }
  // An arrow key on the item that has the focus, as the user presses it.
  void Freccia(int key) const { PressKey(QApplication::focusWidget(), key); }
};

// What the user does on the group after tabbing into it; whether the item
// is then written and announced once, or nothing at all happens.
TEST_F(RadiogTest, ArrowsOnlyMoveTheMarkSettledByLeavingEnterSpaceOrTheCommit) {
  struct Caso {
    const char* nome;
    std::function<void(Finestra&)> atto;
    int atteso;  // 1, as bound: nothing happened
    int spuntata;
  };
  const Caso casi[] = {
      {"rightThenLeftThenLeave",
       [](Finestra& f) {
         f.Freccia(Qt::Key_Right);
         f.Freccia(Qt::Key_Left);
         f.altro->setFocus(Qt::TabFocusReason);
       },
       1, 1},
      {"downThenLeaveByTheMouse",
       [](Finestra& f) {
         f.Freccia(Qt::Key_Down);
         f.altro->setFocus(Qt::MouseFocusReason);
       },
       2, 2},
      {"upThenEnter",
       [](Finestra& f) {
         f.Freccia(Qt::Key_Up);
         f.Freccia(Qt::Key_Return);
       },
       0, 0},
      {"downThenSpace",
       [](Finestra& f) {
         f.Freccia(Qt::Key_Down);
         f.Freccia(Qt::Key_Space);
       },
       2, 2},
      {"downThenEscThenLeave",
       [](Finestra& f) {
         f.Freccia(Qt::Key_Down);
         f.Freccia(Qt::Key_Escape);
         f.altro->setFocus(Qt::TabFocusReason);
       },
       1, 1},
      {"downThenTheWindowsCommit",
       [](Finestra& f) {
         f.Freccia(Qt::Key_Down);
         EXPECT_TRUE(CommitPending(&f.form));
       },
       2, 2},
      {"downThenAClickOnTheSettledItem",
       [](Finestra& f) {
         f.Freccia(Qt::Key_Down);
         f.Voce(1)->click();
         f.altro->setFocus(Qt::TabFocusReason);
       },
       1, 1},
      {"aClickSettlesAtOnce", [](Finestra& f) { f.Voce(0)->click(); }, 0, 0},
      // the focus gone to another window (a menu, a command): nothing yet
      {"downThenAnotherWindow",
       [](Finestra& f) {
         f.Freccia(Qt::Key_Down);
         QWidget altra;
         Activate(altra);
       },
       1, 2},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Finestra f;
    Activate(f.form);
    f.Voce(1)->setFocus(Qt::TabFocusReason);
    c.atto(f);
    EXPECT_EQ(f.valore, c.atteso);
    EXPECT_EQ(f.gruppo->ItemIndex(), c.atteso);
    EXPECT_EQ(f.Spuntata(), f.Voce(c.spuntata));
    const std::size_t volte = c.atteso == 1 ? 0 : 1;
    ASSERT_EQ(f.form.received.size(), volte);
    EXPECT_EQ(f.click, int(volte));
    if (volte) {
      EXPECT_EQ(f.form.received[0].probe, c.atteso) << "written before it is announced";
    }
  }
}

// Enter on a browsed group settles it and goes on to the window, whose
// default button then accepts; Esc on a browse only shows the settled item.
TEST_F(RadiogTest, EnterGoesOnToTheWindowEscFirstEndsTheBrowse) {
  const struct {
    int key;
    bool ferma;  // the key ends at the group
    int valore;
  } casi[] = {{Qt::Key_Return, false, 2}, {Qt::Key_Escape, true, 1}};
  for (const auto& c : casi) {
    Finestra f;
    Activate(f.form);
    f.Voce(1)->setFocus(Qt::TabFocusReason);
    f.Freccia(Qt::Key_Down);
    QKeyEvent tasto(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &tasto);
    EXPECT_EQ(tasto.isAccepted(), c.ferma) << c.key;
    EXPECT_EQ(f.valore, c.valore) << c.key;
  }
}

}  // namespace test_Radiog
