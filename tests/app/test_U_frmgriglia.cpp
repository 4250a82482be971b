// The grid and snap dialog: values edited in place, a grid step below a
// centimetre refused, Enter committing what is typed, cancel putting back
// what was committed, the colour swatch, and only the loads' snap, which
// the project stores, announced.

#include <gtest/gtest.h>

#include <QDialog>

#include "app/U_frmgriglia.h"
#include "controls/Panelcolor.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "tests/common/WindowKit.h"

namespace {

// Drives the grid dialog through simulated typing, clicks and keys, then checks the globals
// Griglia and OpzioniQuoteCarichi that it edits. Some tests open the dialog directly and work on
// it while it is shown. Others queue a callback that plays the user, then call ApriGriglia and
// check the result it returns. The main window's recorded messages show which edits were
// announced.
class Griglie : public kit::WindowTest {
 protected:
  // The edited settings are globals that outlive a test, so defaults are put back here; the
  // expected 0.25 and 50 rely on that.
  void TearDown() override {
    Griglia = GRIGLIA();
    OpzioniQuoteCarichi = OPZIONI_QUOTE_CARICHI();
    kit::WindowTest::TearDown();
  }
  TfrmGriglia& Apri() {
    auto* g = new TfrmGriglia(&main);
    kit::Show(*g);
    return *g;
  }
};

TEST_F(Griglie, AStepBelowACentimetreIsRefused) {
  TfrmGriglia& g = Apri();
  kit::Screenshot(g, "griglia");
  kit::Type(kit::Find(&g, "EdPassoX"), "0");
  // Result 0 means the dialog did not accept; the step stays at 0.25.
  EXPECT_EQ(kit::PressAccept(g), 0);
  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(Griglia.passoX, 0.25);
  g.Cancel();
}

TEST_F(Griglie, EnterCommitsAndCancelPutsBackWhatWasCommitted) {
  ui.QueueDialog([](QDialog& g) {
    kit::Show(g);
    kit::Type(kit::Find(&g, "EdPassoX"), "0.5");
    // Leaving the field commits it, so Griglia already holds 0.5 while the dialog is open.
    kit::Leave(kit::Find(&g, "EdPassoX"));
    kit::Type(kit::Find(&g, "EdSnapCarichi"), "20");
    kit::Leave(kit::Find(&g, "EdSnapCarichi"));
    EXPECT_EQ(Griglia.passoX, 0.5);
    return kit::PressCancel(g);
  });
  EXPECT_EQ(ApriGriglia(&main), mrCancel);
  EXPECT_EQ(Griglia.passoX, 0.25);
  EXPECT_EQ(OpzioniQuoteCarichi.snapCarichi, 50.0);

  ui.QueueDialog([](QDialog& h) {
    kit::Show(h);
    kit::Type(kit::Find(&h, "EdPassoY"), "0.75");
    // No Leave before Enter: the key itself must commit 0.75 and close.
    kit::Key(Qt::Key_Return);
    return h.result();
  });
  EXPECT_EQ(ApriGriglia(&main), mrOk);
  EXPECT_EQ(Griglia.passoY, 0.75);
  EXPECT_TRUE(main.kinds.empty()) << "the grid is not the project's";

  ui.QueueDialog([](QDialog& h) {
    kit::Show(h);
    kit::Type(kit::Find(&h, "EdSnapCarichi"), "20");
    return kit::PressAccept(h);
  });
  EXPECT_EQ(ApriGriglia(&main), mrOk);
  EXPECT_EQ(OpzioniQuoteCarichi.snapCarichi, 20.0);
  // The list accumulates over all three runs, so a single entry also proves the cancelled snap
  // edit sent nothing.
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
}

TEST_F(Griglie, TheSwatchChoosesTheColour) {
  TfrmGriglia& g = Apri();
  // The answer must be queued before the click that asks for it.
  ui.QueueColor(RGB(10, 20, 30));
  kit::Click(kit::Find(&g, "pnColore"));
  EXPECT_EQ(Griglia.coloreGriglia, RGB(10, 20, 30));
  EXPECT_EQ(kit::Find<TPanelColor>(&g, "pnColore")->Color(), RGB(10, 20, 30));
  EXPECT_EQ(ui.ColorRequests(), std::vector<TColor>{clSilver});
  g.Cancel();
}

TEST_F(Griglie, English) {
  English(true);
  TfrmGriglia& g = Apri();
  EXPECT_EQ(g.windowTitle(), QStringLiteral("Grid and snap"));
  kit::Screenshot(g, "griglia_en");
  g.Cancel();
}

}  // namespace
