// One QApplication for the whole test program, made before the first test and
// destroyed after the last (so Qt releases its font caches and a sanitizer run
// stays clean). Tests make widgets freely; CTest sets QT_QPA_PLATFORM=offscreen.
// Linked into a test program by qor_test(... QAPP ...).

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class QtApp : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[sizeof QOR_TEST_NAME] = QOR_TEST_NAME;
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const qtApp = ::testing::AddGlobalTestEnvironment(new QtApp);

}  // namespace
