#include "controls/Radiog.h"

#include <QRadioButton>

#include "ControlsTest.h"

namespace test_Radiog {

class RadiogTest : public ControlsTest {};

TEST_F(RadiogTest, InitItemMapsTheVariableOntoTheItems) {
  RecordingForm form;
  auto* group = new TRadioG(&form);
  group->SetItems({"uno", "due", "tre"});
  group->SetInitItem(1);
  group->tipomsg = MSG_GRAPH;
  std::int32_t value = 3;
  group->SetVar(&value, 0);
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(form.received.size(), 1u) << "showing a new index is a click, announced too";

  form.probe = [&] { return double(value); };
  int clicks = 0;
  group->OnClick = [&](QObject*) { ++clicks; };
  group->findChild<QRadioButton*>("item0")->click();
  EXPECT_EQ(value, 1);
  ASSERT_EQ(form.received.size(), 2u);
  EXPECT_EQ(form.received[1].tag, 0);
  EXPECT_EQ(form.received[1].probe, 1);
  EXPECT_EQ(clicks, 1);

  group->findChild<QRadioButton*>("item0")->click();
  EXPECT_EQ(clicks, 1) << "the selected item again changes nothing";
  EXPECT_TRUE(group->findChild<QRadioButton*>("item0")->isChecked());
}

TEST_F(RadiogTest, SettingTheIndexFromCodeRunsTheClick) {
  TRadioG group;
  group.SetItems({"a", "b"});
  std::int32_t value = 0;
  group.SetVar(&value, 0);
  group.SetItemIndex(1);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(group.findChild<QRadioButton*>("item1")->isChecked());
}

}  // namespace test_Radiog
