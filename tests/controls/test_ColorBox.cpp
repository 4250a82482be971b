/*
 * Checks a colour box bound by SetVar to a TColor variable of the test. Each case compares the
 * entry shown, the variable, the OnChange count and the requests made to the colour dialog, whose
 * answers are queued beforehand in the scripted services.
 */
#include "controls/ColorBox.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "ControlsTest.h"

namespace test_ColorBox {

class ColorBoxTest : public ::testing::Test {
 protected:
  // Must come before `scoped`, which refers to it: built first, destroyed last.
  ScriptedServices ui;
  ScopedPlatformServices scoped{ui};
};

TEST_F(ColorBoxTest, ShowsTheColourAndWritesEveryChoice) {
  // Declared before the box, so that the variable outlives the binding.
  TColor colore = clRed;
  TColorBox box;
  int scelte = 0;
  box.OnChange = [&](QObject*) { ++scelte; };
  box.SetVar(&colore);
  EXPECT_EQ(box.currentText(), "Red");
  EXPECT_EQ(scelte, 0) << "binding is silent";
  // Chosen by text, so the test does not depend on the entry's position in the list.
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
  // An empty answer plays a cancelled dialog. It is queued first because Choose(0), the custom
  // entry, asks while it runs.
  ui.QueueColor(std::nullopt);
  box.Choose(0);
  EXPECT_EQ(colore, clBlue);
  EXPECT_EQ(box.currentText(), "Blue");
  ui.QueueColor(TColor(0x0A0B0C));
  box.Choose(0);
  EXPECT_EQ(colore, 0x0A0B0C);
  EXPECT_EQ(box.Selected(), 0x0A0B0C);
  // The second request starting on clBlue also shows that the cancel left the variable alone.
  EXPECT_EQ(ui.ColorRequests(), (std::vector<TColor>{clBlue, clBlue})) << "both start on the colour held";
}

// The keys only show a colour, "Custom..." included: the colour dialog is
// asked for only when the user chooses that entry (Enter); left on it, the
// box shows the colour held again.
TEST_F(ColorBoxTest, BrowsingOntoTheCustomEntryAsksNothing) {
  RecordingForm form;
  auto* layout = new QVBoxLayout(&form);
  auto* box = new TColorBox(&form);
  // A second control, for the focus to move to when it leaves the box.
  auto* altro = new QLineEdit(&form);
  layout->addWidget(box);
  layout->addWidget(altro);
  TColor colore = clMaroon;
  box->SetVar(&colore);
  int scelte = 0;
  box->OnChange = [&](QObject*) { ++scelte; };
  form.show();
  QApplication::setActiveWindow(&form);
  box->setFocus(Qt::TabFocusReason);

  // Home goes to the first entry, the custom one, with no answer queued: only showing it must
  // neither ask nor write.
  PressKey(box, Qt::Key_Home);
  EXPECT_EQ(box->currentText(), "Custom...");
  altro->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(ui.ColorRequests().empty());
  EXPECT_EQ(box->currentText(), "Maroon");
  EXPECT_EQ(colore, clMaroon);

  box->setFocus(Qt::TabFocusReason);
  PressKey(box, Qt::Key_Down);
  PressKey(box, Qt::Key_Up);
  altro->setFocus(Qt::TabFocusReason);
  // The counter is never reset, so this covers the visit to the custom entry too.
  EXPECT_EQ(scelte, 0) << "away and back";

  box->setFocus(Qt::TabFocusReason);
  PressKey(box, Qt::Key_Home);
  ui.QueueColor(TColor(0x0A0B0C));
  PressKey(box, Qt::Key_Return);
  // Exactly one request in the whole test, made by Return and starting on the colour that browsing
  // left unchanged.
  EXPECT_EQ(ui.ColorRequests(), std::vector<TColor>{clMaroon});
  EXPECT_EQ(colore, 0x0A0B0C);
  EXPECT_EQ(scelte, 1);
}

}  // namespace test_ColorBox
