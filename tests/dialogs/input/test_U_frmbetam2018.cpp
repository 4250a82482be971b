// The Bm dialog: which methods the project allows, and Bm always following
// the allowed displacement.

#include <QAbstractButton>
#include <QPushButton>

#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmbetam2018.h"
#include "model/Dati.h"
#include "model/Sisma.h"
#include "model/Vincolo.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_U_frmbetam2018 {

// Handlers queued with Prossima drive the dialog that ApriBetam2018 opens on entry 1 of
// OpzioniSisma. The first test opens it without and then with constraints and cancels both times;
// the second accepts it untouched and compares the stored Beta with what CalcolaBeta gives.
class Bm : public finestre::DialogTest {};

TEST_F(Bm, TheCircularsMethodNeedsACheckWithoutConstraints) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  OpzioniSisma[1].MetodoBetam = 1;
  auto item1 = [](TfrmBetam2018& d) {
    return d.Radio("RgMetodo")->findChild<QAbstractButton*>(QStringLiteral("item1"));
  };
  finestre::Prossima<TfrmBetam2018>(ui, [&](TfrmBetam2018& d) {
    EXPECT_TRUE(item1(d)->isEnabled());
    EXPECT_EQ(d.Radio("RgMetodo")->ItemIndex(), 1);
    EXPECT_FALSE(d.Button("BtC")->isEnabled()) << "Bm comes from the circular";
    return kit::PressCancel(d);
  });
  ApriBetam2018(&main);
  Vincoli.Add(VINCOLO());
  Vincoli.Add(VINCOLO());
  finestre::Prossima<TfrmBetam2018>(ui, [&](TfrmBetam2018& d) {
    EXPECT_FALSE(item1(d)->isEnabled());
    EXPECT_EQ(d.Radio("RgMetodo")->ItemIndex(), 0);
    EXPECT_TRUE(d.Button("BtC")->isEnabled());
    return kit::PressCancel(d);
  });
  ApriBetam2018(&main);
  // The second dialog showed method 0 because of the constraints, although 1 was stored.
  // Cancelling must not let that forced choice reach the model.
  EXPECT_EQ(OpzioniSisma[1].MetodoBetam, 1) << "the cancelled dialog's copy back";
}

TEST_F(Bm, BmFollowsTheAllowedDisplacementWhenTheDialogCloses) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  OpzioniSisma[1].Us = 0.05;
  // A stale value on purpose: the assertion below proves that Us = 0.05 gives another Beta,
  // otherwise the last check could pass with nothing recalculated.
  OpzioniSisma[1].Beta = 0.123;
  OPZIONI_SISMA atteso = OpzioniSisma[1];
  atteso.CalcolaBeta();
  ASSERT_NE(atteso.Beta, 0.123);
  finestre::Prossima<TfrmBetam2018>(ui, [](TfrmBetam2018& d) {
    EXPECT_TRUE(d.Edit("EdBm")->isReadOnly());
    EXPECT_EQ(d.Edit("EdSpostamento")->text(), "0.050");
    return kit::PressAccept(d);
  });
  EXPECT_EQ(ApriBetam2018(&main), mrOk);
  EXPECT_DOUBLE_EQ(OpzioniSisma[1].Beta, atteso.Beta);
}

}  // namespace test_U_frmbetam2018
