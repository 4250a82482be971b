// The grout-bond calculator driven as the user drives it: class and grouting
// method propose alpha and clear fs, "Calcola fs" computes from what was
// typed, and closing keeps the class in the soil.

#include <QDialog>
#include <QPushButton>

#include "controls/Radiog.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zu_runner.h"
#include "model/Terreno.h"
#include "section/Calcolobd.h"
#include "section/ui/U_frmcalcolobd.h"
#include "tests/common/WindowKit.h"

namespace test_frmcalcolobd {

class CalcoloBD : public kit::WindowTest {
 protected:
  // Runs the calculator on `terreno` through the modal runner, `gioca`
  // playing the user; gives the modal result.
  int Esegui(TERRENOBASE& terreno, std::function<int(TfrmCalcoloBD&)> gioca) {
    ui.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      return gioca(static_cast<TfrmCalcoloBD&>(d));
    });
    return RunModalDialog([&] { return new TfrmCalcoloBD(&main, &terreno); });
  }
};

TEST_F(CalcoloBD, GravelComputedFromTypedPressure) {
  TERRENOBASE t;
  t.fs = {9, 9, 9};
  const int risultato = Esegui(t, [&](TfrmCalcoloBD& f) {
    kit::PickItem(f.Combo("ZUCombo1"), 1);  // "Ghiaia"
    EXPECT_EQ(t.tipoTerrenoBD, 0);
    EXPECT_EQ(t.fs, (std::array<double, 3>{}));
    kit::ChooseItem(f.Radio("RadioG1"), INIEZIONE_IRS);
    EXPECT_EQ(t.bdCar[0], 1.8);
    EXPECT_EQ(f.Edit("ZUEdit5")->text(), "1.80");
    kit::Type(f.Edit("ZUEdit1"), "25");
    kit::Type(f.Edit("ZUEdit2"), "30");
    kit::Type(f.Edit("ZUEdit3"), "1");  // below the charts: asked, answered No
    ui.QueueAnswer(IDNO);
    kit::Click(f.Button("btCalcola"));
    kit::Screenshot(f, "U_frmcalcolobd_it");
    return kit::PressAccept(f);
  });
  EXPECT_EQ(risultato, mrOk);
  EXPECT_NEAR(t.fs[0], 3.01, 0.005);
  EXPECT_NEAR(t.fs[1], CalcolaFs(t, 30), 1e-12);
  EXPECT_EQ(t.fs[2], 0);
  EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(CalcoloBD, OpeningKeepsTheSoilsValues) {
  TERRENOBASE t;
  t.tipoTerrenoBD = 12;
  t.tipoIniezione = INIEZIONE_IGU;
  t.bdCar[0] = 1.4;
  t.fs = {1, 2, 3};
  const TERRENOBASE prima = t;
  English(true);
  const int risultato = Esegui(t, [&](TfrmCalcoloBD& f) {
    EXPECT_EQ(f.Combo("ZUCombo1")->currentText(), "Rock altered or fractured");
    EXPECT_EQ(f.Button("btAccetta")->text(), "Close");
    kit::Screenshot(f, "U_frmcalcolobd_en");
    f.reject();  // the close box
    return mrCancel;
  });
  EXPECT_EQ(risultato, mrCancel);
  EXPECT_EQ(StoredForm(t), StoredForm(prima));
}

TEST_F(CalcoloBD, ClassStoredOnClosingAndMissingChoiceTold) {
  TERRENOBASE t;
  Esegui(t, [&](TfrmCalcoloBD& f) {
    kit::Click(f.Button("btCalcola"));
    EXPECT_EQ(ui.Messages().back().text, "Non è stato definito il tipo di terreno.");
    kit::PickItem(f.Combo("ZUCombo1"), 8);
    kit::Click(f.Button("btCalcola"));
    EXPECT_EQ(ui.Messages().back().text, "Non è stato definito il tipo di iniezione.");
    return kit::PressAccept(f);
  });
  EXPECT_EQ(t.tipoTerrenoBD, 7);
  EXPECT_EQ(t.fs, (std::array<double, 3>{}));
}

}  // namespace test_frmcalcolobd
