#include "controls/Zucombo.h"

#include "ControlsTest.h"

namespace test_Zucombo {

class ZucomboTest : public ControlsTest {};

TEST_F(ZucomboTest, BindingSelectsSilentlyAndAPickWritesAndAnnounces) {
  RecordingForm form;
  auto* combo = new TZUCombo(&form);
  combo->addItems({"Tipo A", "Tipo B", "Tipo C"});
  combo->tipomsg = MSG_DATACNG | MSG_AZZERAANA;
  std::int32_t value = 2;
  int changes = 0;
  combo->OnChange = [&](QObject*) { ++changes; };
  combo->SetVar(&value, 0);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_TRUE(form.received.empty());
  EXPECT_EQ(changes, 0);

  form.probe = [&] { return double(value); };
  PressKey(combo, Qt::Key_Home);  // the user picks the first item
  EXPECT_EQ(value, 0);
  ASSERT_EQ(form.received.size(), 1u);
  EXPECT_EQ(form.received[0].kinds, 6);
  EXPECT_EQ(form.received[0].probe, 0);
  EXPECT_EQ(changes, 1);
}

TEST_F(ZucomboTest, OutOfRangeValueSelectsNothing) {
  TZUCombo combo;
  combo.addItems({"1", "2"});
  std::int32_t value = 5;
  combo.SetVar(&value, 0);
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(value, 5);
}

}  // namespace test_Zucombo
