/*
 * Checks the text of a TZULabel bound to a length shown in centimetres: SetLabel adds the unit to
 * a plain caption, while a label given a variable shows 2.5 as 250.
 */
#include "controls/Zulabel.h"

#include "ControlsTest.h"

namespace test_Zulabel {

class ZulabelTest : public ControlsTest {};

TEST_F(ZulabelTest, ShowsInDisplayUnitsOrCarriesTheUnit) {
  UnitChoice.Lung1 = 1;  // cm
  TZULabel unit;
  unit.VUnita = LUNG1;
  unit.setText("H ");
  unit.SetLabel(0);
  EXPECT_EQ(unit.text(), "H [cm]");
  unit.SetLabel(1);
  EXPECT_EQ(unit.text(), "H [cm]cm");

  TZULabel value;
  value.VUnita = LUNG1;
  double h = 2.5;
  value.SetVar(&h, 2);
  EXPECT_EQ(value.text(), "250");
  value.SetLabel(0);
  EXPECT_EQ(value.text(), "250") << "a label showing a value takes no unit";
}

}  // namespace test_Zulabel
