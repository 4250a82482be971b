#include "controls/Zu_commit.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "ControlsTest.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"

namespace test_Zu_commit {

class ZuCommitTest : public ControlsTest {};

// A data window with a number edit, a text edit and a grid of one number
// cell, and another window the user may switch to.
struct Finestre {
  RecordingForm dati;
  TZUEdit* numero = new TZUEdit(&dati);
  TZUEdit* testo = new TZUEdit(&dati);
  ZUGrid* griglia = new ZUGrid(&dati);
  QWidget altra;
  double valore = 10;
  std::string nome = "vecchio";
  double cella = 1;
  int uscite = 0;

  Finestre() {
    auto* layout = new QVBoxLayout(&dati);
    for (QWidget* w : std::initializer_list<QWidget*>{numero, testo, griglia}) layout->addWidget(w);
    numero->tipomsg = testo->tipomsg = MSG_DATACNG;
    numero->SetVar(&valore, nullptr, nullptr, 0);
    testo->SetVar(&nome, nullptr, nullptr, 0);
    numero->OnExit = [this](QObject*) { ++uscite; };
    griglia->SetVarCol(1, TDOUBLE, UDIM, 2, 0, 100);
    griglia->OnCellLoaded = [this](QObject*, int, int, QVariant& v) { v = cella; };
    griglia->OnEndCellEdit = [this](QObject*, int, int, const std::string& v) { cella = ParseNumber(v).value_or(-1); };
    griglia->SetDataRowCount(1);
  }
  // Types into the field of the active data window, leaving it focused.
  void Scrivi(QWidget* campo, const QString& testo) {
    if (campo == griglia) {
      // The first key opens the cell's editor, which takes the others.
      griglia->setFocus(Qt::MouseFocusReason);
      Type(griglia, testo.left(1));
      Type(QApplication::focusWidget(), testo.mid(1));
      return;
    }
    campo->setFocus(Qt::TabFocusReason);
    static_cast<QLineEdit*>(campo)->selectAll();
    Type(campo, testo);
  }
};

// Each kind of field typed into and the window left for another: the switch
// commits nothing; CommitOpenWindows commits as leaving the field does (the
// value written, the change message, an edit's exit handler), once.
TEST_F(ZuCommitTest, AWindowSwitchCommitsNothingCommitOpenWindowsCommitsOnce) {
  struct Caso {
    const char* nome;
    std::function<QWidget*(Finestre&)> campo;
    const char* scritto;
    std::function<bool(const Finestre&)> committato;
    int uscite;
  };
  const Caso casi[] = {
      {"number", [](Finestre& f) { return f.numero; }, "42", [](const Finestre& f) { return f.valore == 42; }, 1},
      // a text is in its variable while typed: the commit is its change message
      {"text", [](Finestre& f) { return f.testo; }, "nuovo", [](const Finestre& f) { return f.nome == "nuovo"; }, 0},
      {"grid cell", [](Finestre& f) { return f.griglia; }, "7", [](const Finestre& f) { return f.cella == 7; }, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Finestre f;
    Activate(f.dati);
    f.Scrivi(c.campo(f), c.scritto);
    const int uscite = f.uscite;
    Activate(f.altra);
    EXPECT_TRUE(f.dati.received.empty());
    EXPECT_EQ(f.uscite, uscite);
    if (c.campo(f) != f.testo) {
      EXPECT_FALSE(c.committato(f)) << "committed by the switch";
    }
    EXPECT_TRUE(CommitOpenWindows());
    EXPECT_TRUE(c.committato(f));
    // the grid's column announces nothing of its own
    if (c.campo(f) != f.griglia) {
      ASSERT_EQ(f.dati.received.size(), 1u);
      EXPECT_EQ(f.dati.received[0].kinds, MSG_DATACNG);
    }
    EXPECT_EQ(f.uscite, uscite + c.uscite);
    EXPECT_TRUE(CommitOpenWindows());
    EXPECT_LE(f.dati.received.size(), 1u) << "committed twice";
    EXPECT_EQ(f.uscite, uscite + c.uscite);
  }
}

// A refused value: the range message, the variable kept, false, and the
// user back in the field of its window. A grid's cell refused by its own
// window's commit keeps its editor open on the text refused; refused by
// the commit of every window (a command, a change made elsewhere), which
// goes on past it to reloads, it is put back as an edit's is.
TEST_F(ZuCommitTest, ARefusedValueReturnsFalseWithTheFocusOnIt) {
  Finestre f;
  Activate(f.dati);
  f.Scrivi(f.numero, "150");
  Activate(f.altra);
  EXPECT_FALSE(CommitOpenWindows());
  EXPECT_EQ(f.valore, 10);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Valore fuori dai limiti ammessi [0.0..100.0]");
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &f.dati);
  EXPECT_EQ(QApplication::focusWidget(), f.numero);

  f.Scrivi(f.griglia, "500");
  EXPECT_FALSE(CommitPending(&f.dati));
  EXPECT_TRUE(f.griglia->HasTypedText());
  EXPECT_TRUE(f.griglia->isAncestorOf(QApplication::focusWidget())) << "in the cell's editor";
  PressKey(QApplication::focusWidget(), Qt::Key_Escape);
  const std::function<void()> tutteLeFinestre[] = {[] { EXPECT_FALSE(CommitOpenWindows()); }, CommitBeforeChange};
  for (const auto& tutte : tutteLeFinestre) {
    f.Scrivi(f.griglia, "500");
    Activate(f.altra);
    tutte();
    QApplication::processEvents();
    EXPECT_FALSE(f.griglia->HasTypedText());
    f.griglia->RefreshData();
    EXPECT_EQ(f.cella, 1);
    Activate(f.dati);
  }
  EXPECT_EQ(Boxes().size(), 4u);
}

// A window that writes what it holds only as it closes: the gate writes
// it after what is typed, while the window is shown, each time, and a
// refusal stops the command with the focus on that window; a window hidden
// or gone is left alone.
TEST_F(ZuCommitTest, AWorkingCopyIsWrittenByTheGateAndARefusalStopsIt) {
  Finestre f;
  int scritture = 0;
  bool accetta = true;
  double scritto = 0;
  IscriviInSospeso(&f.dati, [&] {
    ++scritture;
    scritto = f.valore;
    return accetta;
  });
  Activate(f.dati);
  f.Scrivi(f.numero, "20");
  Activate(f.altra);
  EXPECT_TRUE(CommitOpenWindows());
  EXPECT_EQ(scritture, 1);
  EXPECT_EQ(scritto, 20) << "after the typed value";
  accetta = false;
  EXPECT_FALSE(CommitOpenWindows());
  EXPECT_EQ(scritture, 2);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &f.dati);
  f.dati.hide();
  EXPECT_TRUE(CommitOpenWindows());
  EXPECT_EQ(scritture, 2) << "not shown: nothing to write";
}

// Two windows with a value typed each: both are committed whatever the
// order, a value refused in one leaves the other committed all the same,
// and a reload that a commit's change message asks for (DopoIlCommit)
// waits until the last window is committed, and runs once.
TEST_F(ZuCommitTest, EveryWindowIsCommittedBeforeAReloadRuns) {
  for (const char* numero : {"42", "150"}) {
    SCOPED_TRACE(numero);
    Finestre a, b;
    int ricariche = 0;
    bool trovatoScritto = false;
    a.dati.probe = [&] {
      DopoIlCommit(&a, [&] {
        ++ricariche;
        trovatoScritto = b.griglia->HasTypedText();
        b.griglia->RefreshData();
      });
      return 0.0;
    };
    Activate(a.dati);
    a.Scrivi(a.numero, numero);
    Activate(b.dati);
    b.Scrivi(b.griglia, "7");
    Activate(a.altra);
    const bool accettato = std::string(numero) == "42";
    EXPECT_EQ(CommitOpenWindows(), accettato);
    EXPECT_EQ(b.cella, 7);
    EXPECT_EQ(a.valore, accettato ? 42 : 10);
    EXPECT_EQ(ricariche, accettato ? 1 : 0);
    EXPECT_FALSE(trovatoScritto) << "the reload found the other window's value still typed";
    if (!accettato) {
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), a.numero);
    }
  }
}

}  // namespace test_Zu_commit
