/*
 * Checks how a check box carries its mark to and from a bound int, bool or single bit. Each test
 * binds a variable, changes the mark by click or from code, then compares the variable with what
 * the recording form received.
 */
#include "controls/Zucheck.h"

#include "ControlsTest.h"

namespace test_Zucheck {

class ZucheckTest : public ControlsTest {};

TEST_F(ZucheckTest, ClickWritesAnnouncesThenRunsOnClick) {
  RecordingForm form;
  auto* check = new TZUCheck(&form);
  std::int32_t value = 0;
  check->tipomsg = MSG_GRAPH | MSG_DATACNG;
  check->Tag = 5;
  check->SetVar(&value, 0);
  form.probe = [&] { return double(value); };
  // Starts at 99 so that a handler that never runs cannot pass the check for 1.
  std::size_t receivedAtClick = 99;
  check->OnClick = [&](QObject*) { receivedAtClick = form.received.size(); };
  check->click();
  EXPECT_EQ(value, 1);
  ASSERT_EQ(form.received.size(), 1u);
  EXPECT_EQ(form.received[0].kinds, 3);
  EXPECT_EQ(form.received[0].tag, 0) << "check boxes send 0, not their tag";
  EXPECT_EQ(form.received[0].probe, 1);
  EXPECT_EQ(receivedAtClick, 1u);
  check->setChecked(false);  // from code: the same handling
  EXPECT_EQ(value, 0);
  EXPECT_EQ(form.received.size(), 2u);
}

TEST_F(ZucheckTest, BindingThatChangesTheMarkWritesTheNewVariableOnly) {
  RecordingForm form;
  auto* check = new TZUCheck(&form);
  check->tipomsg = MSG_DATACNG;
  // The second variable starts at 1 so that rebinding has to flip the unchecked mark.
  std::int32_t first = 0, second = 1;
  check->SetVar(&first, 0);
  EXPECT_TRUE(form.received.empty()) << "the mark did not change";
  // With 7 here, a stray write of the mark, 0 or 1, to the old variable would show.
  first = 7;
  check->SetVar(&second, 0);
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(form.received.size(), 1u);
}

TEST_F(ZucheckTest, BoolAndBitBindings) {
  TZUCheck check;
  bool flag = false;
  check.SetVar(&flag, 0);
  EXPECT_EQ(check.Itype, T_BOOL);
  check.click();
  EXPECT_TRUE(flag);

  // Bits 31, 2 and 0 are set; clearing bit 31 leaves 4 + 1 = 5.
  std::int32_t bits = std::int32_t(0x80000005u);
  TZUCheck bit;
  bit.SetVarBit(&bits, 31, 0);
  EXPECT_TRUE(bit.isChecked());
  bit.click();
  EXPECT_EQ(bits, 5) << "only the sign bit is cleared";
  bit.click();
  EXPECT_EQ(std::uint32_t(bits), 0x80000005u);

  // Valid bits run from 0 to 31, so 32 must neither read nor write.
  TZUCheck outOfRange;
  std::int32_t untouched = 3;
  outOfRange.SetVarBit(&untouched, 32, 0);
  EXPECT_FALSE(outOfRange.isChecked());
  outOfRange.click();
  EXPECT_EQ(untouched, 3);
}

TEST_F(ZucheckTest, UnboundClickRunsOnlyTheFormHandler) {
  RecordingForm form;
  auto* check = new TZUCheck(&form);
  check->tipomsg = MSG_DATACNG;
  int clicks = 0;
  check->OnClick = [&](QObject*) { ++clicks; };
  check->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(form.received.empty());
}

}  // namespace test_Zucheck
