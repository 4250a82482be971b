#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

#include "app/Main.h"

namespace test_Main {

TEST(MainWindow, ShowsTitleAndQuitsWhenAsked) {
  std::setlocale(LC_NUMERIC, "C");
  TfrmMain window;
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmo * QOR 16.0");
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  EXPECT_EQ(QApplication::exec(), 0);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", 2.5);
  EXPECT_STREQ(buf, "2.5");
}

}  // namespace test_Main
