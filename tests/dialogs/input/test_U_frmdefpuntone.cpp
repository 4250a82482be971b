// The strut-row dialog: the bearing point by coordinates or by inclination
// and length, the ground under it, the count and the profile import.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdefpuntone.h"
#include "model/Puntoni.h"
#include "model/U_profilato.h"
#include "model/U_stratigrafia.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace test_U_frmdefpuntone {

using prova_input::Scrivi;

constexpr double kTol = 1e-9;

// The dialog works directly on `fila`: edits reach it as soon as they are committed, which lets
// the tests read the row while the dialog is still open.
class PuntoneTest : public prova_input::DialogoTest {
 protected:
  // Starting values must be put in `fila` before this call. The index 1 counts from zero and
  // appears as "n° 2" in the title. The fixture owns the dialog, so the reference stays valid
  // until the next call or the end of the test.
  TfrmDefPuntone& Dialogo() {
    dialogo_ = std::make_unique<TfrmDefPuntone>(&main, &fila, 1);
    kit::Show(*dialogo_);
    return *dialogo_;
  }
  // Sends the event straight to the widget, so its effects are complete when the call returns.
  static void DoppioClic(QWidget* w) {
    const QPointF at(w->rect().center());
    QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // Declared before the dialog, and so destroyed after it: the dialog holds a pointer to this row.
  cFilePuntoni fila;

 private:
  std::unique_ptr<TfrmDefPuntone> dialogo_;
};

TEST_F(PuntoneTest, TheInclinationOfAStrut) {
  // The row stands at x = 0 and angles are positive downwards. From level -1, the point (-1, -2)
  // is 1 across and 1 down, which gives 45 degrees; at y = 0 it is 1 up, giving -45. A point on
  // the row itself has no direction and gives 0.
  struct Caso {
    const char* nome;
    double livello, x, y, gradi;
  } casi[] = {
      {"level", -0.3, -2, -0.3, 0},
      {"bearing below", -1, -1, -2, 45},
      {"bearing above", -1, -1, 0, -45},
      {"vertical, below", -1, 0, -2, 90},
      {"vertical, above", -1, 0, 0, -90},
      {"on the row", -1, 0, -1, 0},
  };
  for (const Caso& c : casi) EXPECT_NEAR(InclinazionePuntone(c.livello, c.x, c.y), c.gradi, kTol) << c.nome;
}

TEST_F(PuntoneTest, TheBearingPointGivesInclinationAndLength) {
  TfrmDefPuntone& d = Dialogo();
  EXPECT_EQ(d.windowTitle(), "Fila puntoni n° 2");
  Scrivi(d, "ZUEdit1", "-0.3");
  Scrivi(d, "ZUEdit3", "-2");
  Scrivi(d, "ZUEdit4", "-0.3");
  EXPECT_NEAR(fila.Inclinazione, 0, kTol);
  EXPECT_NEAR(fila.Lunghezza, 2, kTol);
  EXPECT_EQ(d.Edit("ZUEdit10")->text(), "2.00");
  // Straight down from the row: no division by zero.
  Scrivi(d, "ZUEdit3", "0");
  EXPECT_NEAR(fila.Inclinazione, 0, kTol);
  EXPECT_NEAR(fila.Lunghezza, 0, kTol);
  // The point is now 2 m straight below the row, from -0.3 to -2.3, so the angle is 90 degrees and
  // the length 2.
  Scrivi(d, "ZUEdit4", "-2.3");
  EXPECT_NEAR(fila.Inclinazione, 90, kTol);
  EXPECT_NEAR(fila.Lunghezza, 2, kTol);
}

TEST_F(PuntoneTest, InclinationAndLengthGiveTheBearingPoint) {
  fila.Ordinata = -1;
  TfrmDefPuntone& d = Dialogo();
  EXPECT_FALSE(d.Edit("ZUEdit10")->isEnabled());
  // Item 1 swaps the input: inclination and length become editable and the coordinates are locked,
  // since they are now derived.
  kit::ChooseItem(d.Radio("RadioG3"), 1);
  EXPECT_TRUE(d.Edit("ZUEdit10")->isEnabled());
  EXPECT_FALSE(d.Edit("ZUEdit3")->isEnabled());
  Scrivi(d, "ZUEdit10", "5");
  kit::Type(d.Edit("ZUEdit12"), "30");  // committed by accepting
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  // A length of 5 at 30 degrees reaches 5 * cos 30 = 4.33 to the negative side and 5 * sin 30 =
  // 2.5 down from level -1, which gives y = -3.5.
  EXPECT_NEAR(fila.PuntoAppoggio.x, -4.330127018922193, kTol);
  EXPECT_NEAR(fila.PuntoAppoggio.y, -3.5, kTol);
}

TEST_F(PuntoneTest, ADoubleClickPutsTheBearingPointOnTheGround) {
  TfrmDefPuntone& d = Dialogo();
  kit::Type(d.Edit("ZUEdit3"), "-3");  // committed by the double click
  // The new x must be committed before the ground is looked up, otherwise the level would be taken
  // at the old position.
  DoppioClic(d.Control("lblZUEdit4"));
  EXPECT_EQ(fila.PuntoAppoggio.x, -3.0);
  EXPECT_NEAR(fila.PuntoAppoggio.y, GetQuotaProfilo(-3), kTol);
  EXPECT_NEAR(fila.Lunghezza, std::hypot(3, fila.PuntoAppoggio.y - fila.Ordinata), kTol);
}

TEST_F(PuntoneTest, ConfirmingLeavesARigidSupportAtTheBearingLevel) {
  // Neither value may survive the move of the bearing point: the stiffness drops to 0 and the
  // level 7 becomes the new -1.5. A row left as it was keeps its elastic support, as the retyping
  // test checks.
  fila.VincoloAppoggio.kTraslazione = 300;
  fila.VincoloAppoggio.quota = 7;
  TfrmDefPuntone& d = Dialogo();
  EXPECT_EQ(d.Control<QLabel>("Panel3")->text(), "N° puntoni " + QString::number(fila.NumeroPuntoni));
  Scrivi(d, "ZUEdit2", "2");
  // The label is written with a capital P once the count has been updated, unlike when the dialog
  // opens, and the comparison is exact.
  EXPECT_EQ(d.Control<QLabel>("Panel3")->text(), "N° Puntoni " + QString::number(fila.NumeroPuntoni));
  EXPECT_FALSE(d.Edit("ZUEdit11")->isEnabled());
  Scrivi(d, "ZUEdit4", "-1.5");
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_EQ(fila.VincoloAppoggio.kTraslazione, 0.0);
  EXPECT_EQ(fila.VincoloAppoggio.quota, -1.5);
}

// A raking row stored with atan2 and a square root, on an elastic support:
// its shown values retyped, or confirmed as they are, give the same bits.
TEST_F(PuntoneTest, RetypingOrConfirmingTheShownValuesKeepsTheRow) {
  fila.Ordinata = -5.5;
  fila.PuntoAppoggio = cPoint2D(-6, -7);
  // This length is about 6.18 and the angle about 14.04 degrees, neither of them exact.
  // Recomputing them by another formula, or from rounded text, could change the last bits and make
  // the row look edited.
  fila.Lunghezza = std::sqrt(6.0 * 6.0 + 1.5 * 1.5);
  fila.Inclinazione = std::atan2(1.5, 6.0) * 180 / 3.14159265358979323846;
  fila.VincoloAppoggio.kTraslazione = 5000;
  fila.VincoloAppoggio.quota = -7;
  fila.CalcolaNumeroPuntoni();
  // Copied only after the count has been calculated, so that the reference holds a complete row.
  const cFilePuntoni prima = fila;
  TfrmDefPuntone& d = Dialogo();
  for (const char* edit : {"ZUEdit1", "ZUEdit3", "ZUEdit4", "ZUEdit2"}) {
    Scrivi(d, edit, d.Edit(edit)->text());
    EXPECT_TRUE(fila.IsEqual(prima)) << edit;
  }
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_TRUE(fila.IsEqual(prima));
  EXPECT_EQ(fila.NumeroPuntoni, prima.NumeroPuntoni);
}

TEST_F(PuntoneTest, AProfileIsImportedWithItsAxis) {
  prova_input::CartellaTemporanea cartella;
  TfrmDefPuntone& d = Dialogo();
  d.Pages()->setCurrentIndex(1);
  // The folder holds no profile yet, so the import must report that and leave the area at its
  // default.
  kit::Click(d.Button("Button4"));
  EXPECT_EQ(Messaggi(),
            std::vector<std::string>{"Non è stato importato il profilato. Eseguire l'importazione dal menu DATI."});
  EXPECT_EQ(fila.Area, cFilePuntoni().Area);
  // A turned profile: the smaller second moment, the modulus of its axis.
  cartella.Profilo(kFileProfiloPuntone, 200, 190, 3692, 1336, 53.8, 1);
  kit::Click(d.Button("Button4"));
  EXPECT_EQ(Messaggi().back(), "Importato profilato HEA 200");
  EXPECT_EQ(fila.Area, 53.8);
  EXPECT_EQ(fila.InerziaMinima, 1336.0);
  // The modulus is 1336 / 10, where 10 is half of the 200 mm side in centimetres. Using the 190
  // side would give about 140.6, so the value shows which axis was taken.
  EXPECT_NEAR(fila.ModuloResistenza, 133.6, kTol);
  EXPECT_EQ(d.Edit("ZUEdit6")->text(), "1336.00");
}

}  // namespace test_U_frmdefpuntone
