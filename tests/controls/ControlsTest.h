#pragma once
// Shared helpers of the controls' tests: a form that records the change
// messages it receives, scripted message boxes, key, mouse and focus helpers
// that drive real widgets headless.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/Zu_formato.h"
#include "foundation/Zu_unita.h"
#include "platform/DataChange.h"
#include "platform/ScriptedServices.h"
#include "platform/qt/QtDataChange.h"

// A top-level window that records every change message, with what the
// test wants to know at that moment (`probe`).
class RecordingForm : public QWidget, public DataChangeReceiver {
 public:
  struct Received {
    int kinds;
    std::intptr_t tag;
    double probe;
  };
  std::vector<Received> received;
  std::function<double()> probe = [] { return 0.0; };

  void OnDataChange(int kinds, std::intptr_t tag) override { received.push_back({kinds, tag, probe()}); }
};

// Scripted message boxes, '.' as separator and default units for each test.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator('.');
    SetDefaultUnits(UnitChoice);
  }
  void TearDown() override {
    SetDecimalSeparator('.');
    SetDefaultUnits(UnitChoice);
    SetDataChangeMainWindow(nullptr);
  }
  // Shows the form and makes it the active window so that focus moves.
  static void Activate(QWidget& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
  }
  const std::vector<ScriptedServices::Message>& Boxes() const { return services_.Messages(); }

 private:
  ScriptedServices services_;
  ScopedPlatformServices scoped_{services_};
};

inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// Types `text` one character at a time into the widget with the focus, or
// into `w` when given.
inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    const int key = c.toUpper().unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    PressKey(w, key, Qt::NoModifier, QString(c));
  }
}

inline void ClickAt(QWidget* w, QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QPointF local(pos);
  const QPointF global(w->mapToGlobal(pos));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, mods);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, mods);
  QApplication::sendEvent(w, &release);
}
