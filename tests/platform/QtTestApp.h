#pragma once
// One QApplication for the test program: made by the first test that needs
// it and kept to the end, so tests in any order can make widgets. CTest runs
// the program with QT_QPA_PLATFORM=offscreen.

#include <QApplication>

inline void EnsureQtApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test_platform";
  static char* argv[] = {name, nullptr};
  static QApplication* const app = new QApplication(argc, argv);
  static_cast<void>(app);
}
