// The Bm results: the three values, the grid's one row with its fixed
// check name in both languages, and a site without acceleration.

#include "results/U_frmrisgerarchia.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "controls/Zugrid.h"
#include "foundation/Zu_lingua.h"
#include "model/Sisma.h"
#include "results/RisultatiComuni.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmrisgerarchia {

using namespace prova_risultati;

// Fixture for the Bm window. The seismic values are written with Bm after Costruisci and before
// Apri, since the tests read the labels straight after opening.
class RisGerarchia : public RisultatiTest {
 protected:
  // The second test leaves its window open, so it is closed here before the base class tears down.
  // The check covers tests that have already closed theirs.
  void TearDown() override {
    if (frmRisGerarchia) frmRisGerarchia->close();
    RisultatiTest::TearDown();
  }
  TfrmRisGerarchia* Apri() {
    auto* f = new TfrmRisGerarchia(&main);
    frmRisGerarchia.Set(f);
    kit::Show(*f);
    return f;
  }
  // Fills seismic option set 1. The site factors multiply to 1.2 * 1.5 = 1.8, and both
  // accelerations on the labels are scaled by it: 1.0 becomes 1.8 and 2.0 becomes 3.6.
  static void Bm(double ag, double agCrit, double bm) {
    OPZIONI_SISMA& s = OpzioniSisma[1];
    s.AgSLUms = ag;
    s.St = 1.2;
    s.SsSLU = 1.5;
    s.AgCritico = agCrit;
    s.BetaCritico = bm;
    s.MetodoBetam = 1;
    s.RisultatiGerarchia = 1;
  }
};

TEST_F(RisGerarchia, ValuesAndTheSlidingRowInBothLanguages) {
  for (int lingua : {0, 1}) {
    English(lingua != 0);
    Costruisci();
    Bm(2.0, 1.0, 0.5);
    TfrmRisGerarchia* f = Apri();
    EXPECT_EQ(f->windowTitle(), "Calcolo Bm secondo Circolare 21/01/2019 n° 7 C.S.LL.PP. (par C7.11.6.3)");
    EXPECT_EQ(f->Label1->text().toStdString(), "AgCrit = " + Numero(1.8, UDIM, 3) + " [m/s^2]");
    EXPECT_EQ(f->Label2->text().toStdString(), "Amax = " + Numero(3.6, UDIM, 3) + " [m/s^2]");
    EXPECT_EQ(f->Label4->text().toStdString(), "m,critico = " + Numero(0.5, UDIM, 3));
    // The check name stays Italian in the English run too, as does the window title.
    EXPECT_EQ(CellaDi(f->ZUGrid1, 1, 1).toString(), "Scorrimento");
    EXPECT_EQ(CellaDi(f->ZUGrid1, 2, 1).toString().toStdString(), Numero(0.5, UDIM, 3));
    // The coefficient as a percentage of gravity: 0.5 * 3.6 / 9.81 * 100 is about 18.35.
    EXPECT_EQ(CellaDi(f->ZUGrid1, 3, 1).toString().toStdString(), Numero(0.5 * 3.6 / 9.81 * 100, UDIM, 3));
    Foto(*f, "risgerarchia");
    f->close();
    DeliverDeletes();
  }
}

// A site with no acceleration has no ratio to divide by.
TEST_F(RisGerarchia, NoSiteAccelerationShowsNoCriticalRatio) {
  Costruisci();
  // Only the site acceleration is zero; the critical one and the coefficient keep usable values,
  // so the missing ratio can come from nothing else.
  Bm(0, 1.0, 0.5);
  TfrmRisGerarchia* f = Apri();
  EXPECT_EQ(f->Label4->text().toStdString(), std::string("m,critico = ") + kNonApplicabile);
}

}  // namespace test_frmrisgerarchia
