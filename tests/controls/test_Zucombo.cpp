#include "controls/Zucombo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "ControlsTest.h"
#include "controls/Zu_commit.h"

namespace test_Zucombo {

class ZucomboTest : public ControlsTest {};

// A window with a bound list on item 1 of 4 and an edit to leave it for.
struct Finestra {
  RecordingForm form;
  TZUCombo* combo = new TZUCombo(&form);
  QLineEdit* altro = new QLineEdit(&form);
  std::int32_t valore = 1;
  int cambi = 0;

  Finestra() {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(combo);
    layout->addWidget(altro);
    combo->addItems({"C20/25", "C25/30", "C28/35", "C32/40"});
    combo->tipomsg = MSG_DATACNG | MSG_AZZERAANA;
    combo->SetVar(&valore, 0);
    combo->OnChange = [this](QObject*) { ++cambi; };
    form.probe = [this] { return double(valore); };
  }
};

void Rotella(QWidget* w, bool giu) {
  const QPointF at(w->rect().center());
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, giu ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// The opened list, its current item moved by `passi` and Enter pressed in it.
void ScegliNellaLista(QComboBox* combo, int passi) {
  combo->showPopup();
  QAbstractItemView* lista = combo->view();
  for (int k = 0; k < std::abs(passi); ++k) PressKey(lista, passi > 0 ? Qt::Key_Down : Qt::Key_Up);
  PressKey(lista, Qt::Key_Return);
  QApplication::processEvents();
}

// What the user does on the list; whether the item is then written and
// announced once, or nothing at all is.
TEST_F(ZucomboTest, KeysAndTheWheelOnlyShowTheItemSettledBy_PickEnterLeavingOrTheCommit) {
  struct Caso {
    const char* nome;
    std::function<void(Finestra&)> atto;
    int atteso;  // the value at the end; 1 (as bound) means nothing happened
    int mostrato;
  };
  const Caso casi[] = {
      {"arrowsAwayAndBackThenLeave",
       [](Finestra& f) {
         PressKey(f.combo, Qt::Key_Down);
         PressKey(f.combo, Qt::Key_Up);
         f.altro->setFocus(Qt::TabFocusReason);
       },
       1, 1},
      {"wheelAwayAndBackThenLeave",
       [](Finestra& f) {
         Rotella(f.combo, true);
         Rotella(f.combo, false);
         f.altro->setFocus(Qt::MouseFocusReason);
       },
       1, 1},
      {"arrowAwayThenLeave",
       [](Finestra& f) {
         PressKey(f.combo, Qt::Key_End);
         f.altro->setFocus(Qt::TabFocusReason);
       },
       3, 3},
      {"wheelAwayThenEnter",
       [](Finestra& f) {
         Rotella(f.combo, true);
         PressKey(f.combo, Qt::Key_Return);
       },
       2, 2},
      {"arrowAwayThenEscThenLeave",
       [](Finestra& f) {
         PressKey(f.combo, Qt::Key_Down);
         PressKey(f.combo, Qt::Key_Escape);
         f.altro->setFocus(Qt::TabFocusReason);
       },
       1, 1},
      {"arrowAwayThenTheWindowsCommit",
       [](Finestra& f) {
         PressKey(f.combo, Qt::Key_Home);
         EXPECT_TRUE(CommitPending(&f.form));
       },
       0, 0},
      {"firstLetterSearchThenLeave",
       [](Finestra& f) {
         PressKey(f.combo, Qt::Key_C, Qt::NoModifier, "c");
         f.altro->setFocus(Qt::TabFocusReason);
       },
       2, 2},
      {"pickFromTheOpenedList", [](Finestra& f) { ScegliNellaLista(f.combo, 2); }, 3, 3},
      {"theSettledItemPickedBack",
       [](Finestra& f) {
         PressKey(f.combo, Qt::Key_Down);
         ScegliNellaLista(f.combo, -1);
         f.altro->setFocus(Qt::TabFocusReason);
       },
       1, 1},
      // the focus gone to another window (a menu, a command): nothing yet
      {"arrowAwayThenAnotherWindow",
       [](Finestra& f) {
         PressKey(f.combo, Qt::Key_Down);
         QWidget altra;
         Activate(altra);
       },
       1, 2},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Finestra f;
    Activate(f.form);
    f.combo->setFocus(Qt::TabFocusReason);
    c.atto(f);
    EXPECT_EQ(f.valore, c.atteso);
    EXPECT_EQ(f.combo->currentIndex(), c.mostrato);
    const std::size_t volte = c.atteso == 1 ? 0 : 1;
    ASSERT_EQ(f.form.received.size(), volte);
    EXPECT_EQ(f.cambi, int(volte));
    if (volte) {
      EXPECT_EQ(f.form.received[0].kinds, MSG_DATACNG | MSG_AZZERAANA);
      EXPECT_EQ(f.form.received[0].probe, c.atteso) << "written before it is announced";
    }
  }
}

// Enter settles a browsed list and goes on to the window (its default
// button accepts what the list shows); Esc on a browsed list shows the
// settled item again and ends there, and without a browse is the window's.
TEST_F(ZucomboTest, EnterGoesOnToTheWindowEscFirstEndsTheBrowse) {
  const struct {
    int key;
    bool primaFerma;  // the first key, on the browse, ends at the list
    int mostrato;     // the item shown after it
  } casi[] = {{Qt::Key_Return, false, 2}, {Qt::Key_Escape, true, 1}};
  for (const auto& c : casi) {
    Finestra f;
    Activate(f.form);
    f.combo->setFocus(Qt::TabFocusReason);
    PressKey(f.combo, Qt::Key_Down);
    QKeyEvent browsed(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(f.combo, &browsed);
    EXPECT_EQ(browsed.isAccepted(), c.primaFerma) << c.key;
    EXPECT_FALSE(f.combo->Sfogliata()) << c.key;
    EXPECT_EQ(f.combo->currentIndex(), c.mostrato) << c.key;
    QKeyEvent settled(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(f.combo, &settled);
    EXPECT_FALSE(settled.isAccepted()) << c.key;
  }
}

TEST_F(ZucomboTest, BindingAndRefillingSelectSilently) {
  Finestra f;
  std::int32_t altro = 2;
  f.combo->SetVar(&altro, 0);
  EXPECT_EQ(f.combo->currentIndex(), 2);
  EXPECT_FALSE(f.combo->Sfogliata());
  f.combo->clear();
  f.combo->addItems({"1", "2", "3"});
  EXPECT_FALSE(f.combo->Sfogliata()) << "items set by code are no browse";
  std::int32_t fuori = 5;
  f.combo->SetVar(&fuori, 0);
  EXPECT_EQ(f.combo->currentIndex(), -1);
  EXPECT_EQ(fuori, 5);
  EXPECT_TRUE(f.form.received.empty());
  EXPECT_EQ(f.cambi, 0);
}

}  // namespace test_Zucombo
