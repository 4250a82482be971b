#include "controls/ColorBox.h"

#include "ControlsTest.h"

namespace test_ColorBox {

class ColorBoxTest : public ::testing::Test {
 protected:
  ScriptedServices ui;
  ScopedPlatformServices scoped{ui};
};

TEST_F(ColorBoxTest, ShowsTheColourAndWritesEveryChoice) {
  TColor colore = clRed;
  TColorBox box;
  int scelte = 0;
  box.OnChange = [&](QObject*) { ++scelte; };
  box.SetVar(&colore);
  EXPECT_EQ(box.currentText(), "Red");
  EXPECT_EQ(scelte, 0) << "binding is silent";
  box.Choose(box.findText("Sky Blue"));
  EXPECT_EQ(colore, TColor(0xF0CAA6));
  EXPECT_EQ(scelte, 1);
  EXPECT_TRUE(ui.ColorRequests().empty());
}

TEST_F(ColorBoxTest, AColourNotInTheListIsACustomItem) {
  TColor colore = 0x123456;
  TColorBox box;
  box.SetVar(&colore);
  EXPECT_EQ(box.Selected(), 0x123456);
  EXPECT_EQ(box.currentIndex(), 1) << "after the custom entry";
}

TEST_F(ColorBoxTest, TheCustomEntryAsksTheColourDialogAndACancelKeepsTheColour) {
  TColor colore = clBlue;
  TColorBox box;
  box.SetVar(&colore);
  ui.QueueColor(std::nullopt);
  box.Choose(0);
  EXPECT_EQ(colore, clBlue);
  EXPECT_EQ(box.currentText(), "Blue");
  ui.QueueColor(TColor(0x0A0B0C));
  box.Choose(0);
  EXPECT_EQ(colore, 0x0A0B0C);
  EXPECT_EQ(box.Selected(), 0x0A0B0C);
  EXPECT_EQ(ui.ColorRequests(), (std::vector<TColor>{clBlue, clBlue})) << "both start on the colour held";
}

}  // namespace test_ColorBox
