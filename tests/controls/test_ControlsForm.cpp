// Renders a small form with every bound control and a grid to
// controls_form.png in the test's build folder, to be looked at by people;
// the picture is kept, not compared.

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "ControlsTest.h"
#include "controls/Panelcolor.h"
#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "controls/Zulabel.h"

namespace test_ControlsForm {

class ControlsFormTest : public ControlsTest {};

// The only checks are that the form could be grabbed and the file written; how the controls look
// is left to whoever opens the picture.
TEST_F(ControlsFormTest, RendersEveryControlToPng) {
  // These variables come before the form so that they are destroyed after it: the controls are
  // bound to their addresses, and an edit can still write its variable while it is being deleted.
  double height = 12.5, angle = 30, tiny = 0.00002;
  std::int32_t piles = 3, type = 1, code = 2, water = 1;
  char name[32] = "Paratia di prova";
  double rows[3][3] = {{1.5, 1, 0}, {2.75, 0, 2}, {-0.5, 1, 1}};

  QWidget form;
  form.setObjectName("form");
  auto* layout = new QVBoxLayout(&form);
  auto* fields = new QFormLayout;
  layout->addLayout(fields);

  auto* nameEdit = new TZUEdit(&form);
  nameEdit->setObjectName("nameEdit");
  nameEdit->SetVar(name);
  fields->addRow("Nome", nameEdit);

  auto* heightUnit = new QLabel("Altezza", &form);
  auto* heightEdit = new TZUEdit(&form);
  heightEdit->setObjectName("heightEdit");
  heightEdit->VLabelAss = heightUnit;
  heightEdit->SetVmax(999999);
  heightEdit->SetVar(&height);
  fields->addRow(heightUnit, heightEdit);

  auto* angleEdit = new TZUEdit(&form);
  angleEdit->setObjectName("angleEdit");
  angleEdit->SetVuni(ANGOLI);
  angleEdit->SetVar(&angle);
  angleEdit->SetEnabled(false);
  fields->addRow("Angolo (disabilitato)", angleEdit);

  // At three decimals 0.00002 would round to 0.000, so this row shows what the edit does with a
  // nonzero value below its last digit.
  auto* tinyEdit = new TZUEdit(&form);
  tinyEdit->setObjectName("tinyEdit");
  tinyEdit->SetVuni(UDIM);
  tinyEdit->Setndec(3);
  tinyEdit->SetVar(&tiny);
  fields->addRow("Coefficiente", tinyEdit);

  auto* pilesEdit = new TZUEdit(&form);
  pilesEdit->setObjectName("pilesEdit");
  pilesEdit->SetVuni(UDIM);
  pilesEdit->SetVar(&piles);
  fields->addRow("Numero pali", pilesEdit);

  auto* waterCheck = new TZUCheck(&form);
  waterCheck->setObjectName("waterCheck");
  waterCheck->setText("Falda presente");
  waterCheck->SetVar(&water, 0);
  fields->addRow(waterCheck);

  auto* typeCombo = new TZUCombo(&form);
  typeCombo->setObjectName("typeCombo");
  typeCombo->addItems({"Tipo A", "Tipo B", "Tipo C"});
  typeCombo->SetVar(&type, 0);
  fields->addRow("Tipo", typeCombo);

  auto* codeGroup = new TRadioG(&form);
  codeGroup->setObjectName("codeGroup");
  codeGroup->setTitle("Normativa");
  codeGroup->SetItems({"DM 88 Tensioni Amm.", "DM 88 Stati Limite", "NTC 2008", "NTC 2018"});
  codeGroup->SetColumns(2);
  // With no SetInitItem the variable is the zero-based index, so code 2 checks the third item,
  // "NTC 2008".
  codeGroup->SetVar(&code, 0);
  layout->addWidget(codeGroup);

  auto* valueLabel = new TZULabel(&form);
  valueLabel->setObjectName("valueLabel");
  valueLabel->VUnita = LUNG1;
  // Bound to the same variable as heightEdit, so the edit and this label both present 12.5.
  valueLabel->SetVar(&height, 2);
  auto* panel = new TPanelColor(&form);
  panel->setObjectName("colourPanel");
  panel->SetColor(RGB(255, 200, 120));
  panel->setMinimumHeight(20);
  fields->addRow(valueLabel, panel);

  auto* grid = new ZUGrid(&form);
  grid->setObjectName("grid");
  // The last two arguments are the range allowed, which has to go below zero for the -0.5 of the
  // third row.
  grid->SetVarCol(1, TDOUBLE, LUNG1, 2, -100, 100);
  grid->SetColHeader(1, "Quota ", taCenter);
  grid->SetVarCol(2, "Attivo", ctCheck, UDIM, true, 0, clBlack, clWhite);
  grid->SetVarCol(3, "Terreno", ctCombo, UDIM, true, 0, clBlack, RGB(255, 255, 225));
  grid->SetFont("Arial", 9, 8, clMaroon, clBlack);
  grid->SetColTextAlign(1, taRightJustify);
  grid->SetWidthCol(1, 90);
  grid->SetWidthCol(3, 110);
  // The grid holds no binding to the array but asks for each value, counting columns and rows from
  // 1: column 2 of row 3 reads rows[2][1], which is 1.
  grid->OnCellLoaded = [&](QObject*, int c, int r, QVariant& v) { v = rows[r - 1][c - 1]; };
  grid->OnComboDropDown = [](QObject*, int, int, QVariant& n) { n = 3; };
  grid->OnComboCellLoaded = [](QObject*, QComboBox*, int, int item, QVariant& text) {
    text = QStringLiteral("Strato %1").arg(item);
  };
  // Must not exceed the three rows of the array, since OnCellLoaded indexes it unchecked. It comes
  // after the handlers so that they are in place when the rows appear.
  grid->SetDataRowCount(3);
  grid->setMinimumHeight(110);
  layout->addWidget(grid);

  form.resize(380, 520);
  Activate(form);
  const QPixmap picture = form.grab();
  // Stops here on an empty picture, which could not be saved. The relative name below puts the
  // file in the directory the test runs in.
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save("controls_form.png"));
}

}  // namespace test_ControlsForm
