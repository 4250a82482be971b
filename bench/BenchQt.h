#pragma once
// One Qt application for the whole benchmark program, made by the first
// benchmark that needs Qt, headless unless a platform is asked for.
// It and the windows the benchmarks keep are never destroyed: at exit Qt's
// own globals go first, and a widget closed after them crashes the program.

#include <QApplication>
#include <cstdlib>

inline void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "qor_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
