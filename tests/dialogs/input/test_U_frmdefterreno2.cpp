// The soil dialog: its plausibility checks on accepting, the shortcuts of
// the strength table, the grout-bond calculator's values taken back into the
// anchor sets, and the fill pattern and colour.

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/Radiog.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zu_runner.h"
#include "dialogs/input/CampioneTerreno.h"
#include "dialogs/input/U_frmcoloreterreno.h"
#include "dialogs/input/U_frmdefterreno2.h"
#include "model/Terreno.h"
#include "section/ui/U_frmcalcolobd.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_frmdefterreno2 {

// Expected text for two rows of the first table, delta above phi and deltaMed above its mean. It
// is compared as a whole string, so a change of wording in the dialog has to be made here too.
const char* const kAttrito =
    "L'angolo di attrito terreno-paratia deve essere inferiore all'angolo di attrito del terreno (preferibilmente "
    "inferiore ai 2/3)";

// Runs the soil dialog modally from a script. The script works inside the open dialog and its
// return value comes back as the dialog's result, which is what the tests compare with mrOk and
// mrCancel.
class DialogoTerreno : public finestre::DialogTest {
 protected:
  // Runs the dialog on `t` (a copy kept by the caller, as the soils list
  // does), `gioca` playing the user.
  int Esegui(TERRENOBASE& t, std::function<int(TfrmDefTerreno2&)> gioca) {
    // The script is handed over before the dialog is run: the modal run does not return until the
    // dialog closes, so nothing placed after it could play the user.
    finestre::Prossima<TfrmDefTerreno2>(ui, std::move(gioca));
    // The dialog gets the address of `t`, not a copy, so a script can read in the soil what an
    // edit has just written while the dialog is still open. `t` therefore has to outlive the run,
    // as the tests' local soils do.
    return RunModalDialog([&] { return new TfrmDefTerreno2(&main, 0, &t); });
  }
};

// Each row alters a default soil before the dialog opens, so the checks meet stored values and not
// typed ones. Acceptance is tried first, and a refusal is then turned into a cancel to end the
// run.
TEST_F(DialogoTerreno, PlausibilityChecksOnAccepting) {
  struct Caso {
    const char* nome;
    std::function<void(TERRENOBASE&)> valori;
    const char* messaggio;  // null: accepted
  };
  // The rows sit on both sides of each limit. With the soil's other values at their defaults, a
  // delta of 30 passes and 31 is refused, so equality is allowed; unit weights of 2000 and 2000
  // pass too, while a natural weight of 2100 against the default saturated one does not. A phi of
  // 0 is refused until a cohesion of 0.1 goes with it.
  const Caso casi[] = {
      {"new soil", [](TERRENOBASE&) {}, nullptr},
      {"wall friction equal", [](TERRENOBASE& t) { t.delta = 30; }, nullptr},
      {"wall friction above", [](TERRENOBASE& t) { t.delta = 31; }, kAttrito},
      {"mean wall friction above the mean", [](TERRENOBASE& t) { t.deltaMed = 1; }, kAttrito},
      {"no friction nor cohesion", [](TERRENOBASE& t) { t.phi = 0; },
       "Attenzione! Angolo di attrito e coesione nulli"},
      {"cohesion only", [](TERRENOBASE& t) { t.phi = 0; t.c = 0.1; }, nullptr},
      {"equal unit weights", [](TERRENOBASE& t) { t.gammaSat = 2000; t.gamma = 2000; }, nullptr},
      {"natural above saturated", [](TERRENOBASE& t) { t.gamma = 2100; },
       "Il peso di volume del terreno deve essere inferiore al peso di volume saturo"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    TERRENOBASE t;
    c.valori(t);
    // The message log goes on growing from row to row, so the count before the run is what
    // isolates this row's message.
    const std::size_t n = ui.Messages().size();
    const int risultato = Esegui(t, [&](TfrmDefTerreno2& f) {
      // A refused accept gives 0 and leaves the dialog open. Cancelling then lets the modal run
      // end, so mrCancel stands for a refusal in the check that follows.
      const int r = kit::PressAccept(f);
      return r ? r : kit::PressCancel(f);
    });
    EXPECT_EQ(risultato, c.messaggio ? mrCancel : mrOk);
    if (c.messaggio) {
      // ASSERT rather than EXPECT, because back() on an empty log would be undefined behaviour.
      ASSERT_EQ(ui.Messages().size(), n + 1);
      EXPECT_EQ(ui.Messages().back().text, c.messaggio);
    }
  }
}

// Each friction angle of the three sets must stay under 90°: typed at 90°
// the dialog stays with the rule, in the user's language; at 89.99° it is
// accepted.
TEST_F(DialogoTerreno, AFrictionAngleOfNinetyDegreesIsRefused) {
  // One edit from each of the three sets, with a value just inside the limit and the limit itself:
  // 89.99 passes, 90 does not.
  struct Caso {
    const char* edit;
    const char* testo;
    bool accettato;
  } casi[] = {{"ZUEdit4", "89.99", true}, {"ZUEdit4", "90", false},  {"ZUEdit7", "89.99", true},
              {"ZUEdit7", "90", false},   {"ZUEdit10", "89.99", true}, {"ZUEdit10", "90", false}};
  for (bool inglese : {false, true}) {
    // The language is chosen before the dialog is built, and every row is then repeated in it.
    English(inglese);
    for (const Caso& c : casi) {
      SCOPED_TRACE(std::string(c.edit) + " " + c.testo);
      TERRENOBASE t;
      const std::size_t n = ui.Messages().size();
      const int risultato = Esegui(t, [&](TfrmDefTerreno2& f) {
        // The edit is typed into but not left, so accepting has to commit the pending text before
        // it checks it.
        kit::Type(f.Edit(c.edit), c.testo);
        const int r = kit::PressAccept(f);
        return r ? r : kit::PressCancel(f);
      });
      EXPECT_EQ(risultato, c.accettato ? mrOk : mrCancel);
      if (c.accettato) {
        EXPECT_EQ(ui.Messages().size(), n);
        continue;
      }
      ASSERT_EQ(ui.Messages().size(), n + 1);
      EXPECT_EQ(ui.Messages().back().text,
                inglese ? "The friction angle must be less than 90°" : "L'angolo di attrito deve essere minore di 90°");
    }
  }
}

// A lateral expansion below 1 would leave the anchors' bulb narrower than
// its hole: refused as an anchor type's is, in the user's language.
TEST_F(DialogoTerreno, AnExpansionBelowOneIsRefused) {
  // Here the limit itself is good: 0.99 is refused and 1 accepted, unlike the friction angle,
  // where 90 is already too much.
  struct Caso {
    const char* testo;
    bool accettato;
  } casi[] = {{"0", false}, {"0.99", false}, {"1", true}, {"1.8", true}};
  for (bool inglese : {false, true}) {
    English(inglese);
    for (const Caso& c : casi) {
      SCOPED_TRACE(c.testo);
      // A fresh soil for each row, so that a value accepted in the row before cannot decide this
      // one.
      TERRENOBASE t;
      const std::size_t n = ui.Messages().size();
      const int risultato = Esegui(t, [&](TfrmDefTerreno2& f) {
        kit::Type(f.Edit("ZUEdit13"), c.testo);
        const int r = kit::PressAccept(f);
        return r ? r : kit::PressCancel(f);
      });
      EXPECT_EQ(risultato, c.accettato ? mrOk : mrCancel);
      if (c.accettato) {
        EXPECT_EQ(ui.Messages().size(), n);
        continue;
      }
      ASSERT_EQ(ui.Messages().size(), n + 1);
      EXPECT_EQ(ui.Messages().back().text,
                inglese ? "The expansion coefficient must be at least 1: the bulb cannot be narrower than the hole"
                        : "Il coefficiente di espansione deve essere almeno 1: il bulbo non può essere più stretto "
                          "del foro");
    }
  }
}

// Follows two shortcuts with the dialog open: a friction angle typed as 20 brings the wall
// friction from 25 down to 0, and a double click in the mean cohesion's edit copies the cohesion
// 0.2 to the minimum and the mean.
TEST_F(DialogoTerreno, ShortcutsOfTheStrengthTable) {
  TERRENOBASE t;
  t.delta = 25;
  t.c = 0.2;
  Esegui(t, [&](TfrmDefTerreno2& f) {
    kit::Type(f.Edit("ZUEdit4"), "20");
    // Leaving the edit is what commits the 20 here, since the soil is read before any button is
    // pressed.
    kit::Leave(f.Edit("ZUEdit4"));
    EXPECT_EQ(t.delta, 0);
    EXPECT_EQ(f.Edit("ZUEdit5")->text(), "0.00");
    QWidget* medio = f.Edit("ZUEdit12");
    const QPointF at(medio->rect().center());
    // The event is built by hand with both the local and the global position. It can live on the
    // stack, as sendEvent delivers it before returning and does not take ownership.
    QMouseEvent doppio(QEvent::MouseButtonDblClick, at, medio->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(medio, &doppio);
    EXPECT_EQ(t.cMin, 0.2);
    EXPECT_EQ(t.cMed, 0.2);
    EXPECT_EQ(f.Edit("ZUEdit9")->text(), "0.200");
    return kit::PressCancel(f);
  });
}

// Two modal dialogs are nested here: the soil dialog's script queues a second one for the
// calculator, then opens it with a click.
TEST_F(DialogoTerreno, CalculatorValuesReachTheAnchorSets) {
  TERRENOBASE t;
  const int risultato = Esegui(t, [&](TfrmDefTerreno2& f) {
    // Queued before the click on Button4, which comes back after the calculator has closed; the
    // soil dialog's edits can then be read straight away.
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      // An unchecked cast: the calculator has to be the next dialog to open, or the script would
      // work on the wrong type.
      auto& c = static_cast<TfrmCalcoloBD&>(d);
      kit::PickItem(c.Combo("ZUCombo1"), 1);
      kit::ChooseItem(c.Radio("RadioG1"), INIEZIONE_IRS);
      for (const char* plim : {"ZUEdit1", "ZUEdit2", "ZUEdit3"}) kit::Type(c.Edit(plim), "25");
      // Replaces the 25 that the loop has just typed, so the three pressures are 25, 20 and 25 and
      // the second result alone should come out lower.
      kit::Type(c.Edit("ZUEdit2"), "20");
      kit::Click(c.Button("btCalcola"));
      return kit::PressAccept(c);
    });
    kit::Click(f.Button("Button4"));
    EXPECT_EQ(f.Edit("ZUEdit13")->text(), "1.80");
    EXPECT_EQ(f.Edit("ZUEdit16")->text(), "3.0099");
    return kit::PressAccept(f);
  });
  EXPECT_EQ(risultato, mrOk);
  // The first result is compared within a tolerance, but the anchor sets exactly: they have to
  // hold the very numbers of fs, in the order characteristic, minimum, mean.
  EXPECT_NEAR(t.fs[0], 3.01, 0.005);
  EXPECT_EQ(t.bdCar[1], t.fs[0]);
  EXPECT_EQ(t.bdMin[1], t.fs[1]);
  EXPECT_EQ(t.bdMed[1], t.fs[2]);
  EXPECT_LT(t.fs[1], t.fs[0]) << "the minimum from the smaller pressure";
  EXPECT_EQ(t.tipoTerrenoBD, 0);
}

// The pattern and colour picked are shown at once in the soil dialog's
// swatch; the fill dialog's "Annulla", Esc or close box puts back what it
// opened on, its "Accetta" keeps them.
TEST_F(DialogoTerreno, FillPickedStaysOnAccettaAndGoesOnAnnulla) {
  struct Caso {
    const char* nome;
    std::function<int(QDialog&)> chiudi;
    bool tenuto;
  };
  // Four ways of closing. Esc and the close box go through calls that hand back no modal result,
  // so those two rows read it from the dialog.
  const Caso casi[] = {
      {"Accetta", [](QDialog& d) { return kit::PressAccept(d); }, true},
      {"Annulla", [](QDialog& d) { return kit::PressCancel(d); }, false},
      {"Esc",
       [](QDialog& d) {
         kit::Key(Qt::Key_Escape, &d);
         return d.result();
       },
       false},
      {"close box",
       [](QDialog& d) {
         d.close();
         return d.result();
       },
       false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    TERRENOBASE t;
    // The soil as it was before the fill dialog, against which the three dismissing rows are
    // checked.
    const TERRENOBASE prima = t;
    Esegui(t, [&](TfrmDefTerreno2& f) {
      // The colour answer is queued ahead of the dialog that will ask for it, because it is used
      // up inside the nested script, at the click on Button3.
      ui.QueueColor(RGB(200, 100, 0));
      ui.QueueDialog([&](QDialog& d) {
        kit::Show(d);
        kit::Click(d.findChild<QWidget*>("Shape7"));  // tag 6, the cross
        kit::Click(static_cast<TZUForm&>(d).Button("Button3"));
        // The red border marks the pattern now chosen, and the first swatch takes the new colour.
        EXPECT_EQ(d.findChild<TCampioneTerreno*>("Shape7")->Bordo(), clRed);
        EXPECT_EQ(d.findChild<TCampioneTerreno*>("Shape1")->Colore(), RGB(200, 100, 0));
        // The soil has already changed while the fill dialog is open, so dismissing it has to
        // write the old values back; not saving would not be enough.
        EXPECT_EQ(t.stile, bsCross);
        if (c.tenuto) kit::Screenshot(d, "U_frmcoloreterreno_scelta");
        return c.chiudi(d);
      });
      kit::Click(f.findChild<QWidget*>("Shape1"));
      EXPECT_EQ(t.stile, c.tenuto ? std::uint8_t(bsCross) : prima.stile);
      EXPECT_EQ(t.colore, c.tenuto ? RGB(200, 100, 0) : prima.colore);
      // The swatch is compared with the soil and not with a constant, so the two have to agree
      // whether the pick was kept or undone.
      EXPECT_EQ(f.findChild<TCampioneTerreno*>("Shape1")->Stile(), t.stile);
      EXPECT_EQ(f.findChild<TCampioneTerreno*>("Shape1")->Colore(), t.colore);
      return kit::PressCancel(f);
    });
  }
  // One request per row, each opened on a new soil's colour. The parentheses matter: with braces
  // the vector would hold two elements, 4 and the colour, instead of four colours.
  EXPECT_EQ(ui.ColorRequests(), std::vector<TColor>(4, TERRENOBASE().colore));
}

}  // namespace test_frmdefterreno2
