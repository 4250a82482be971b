// One QApplication for the whole test program, made before the first test and
// destroyed after the last (so Qt releases its font caches and a sanitizer run
// stays clean). Tests make widgets freely; CTest sets QT_QPA_PLATFORM=offscreen.
// Linked into a test program by qor_test(... QAPP ...), with the watch over
// the top-level windows a test leaves (Sorveglianza.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/common/Sorveglianza.h"

namespace {

class QtApp : public ::testing::Environment {
 public:
  void SetUp() override {
    app_ = std::make_unique<QApplication>(argc_, argv_);
    // Qt splits large fills and image conversions over a pool of a thread
    // a core. CTest already keeps every core busy with a test program, so
    // those threads only wait their turn, and under the sanitizers each one
    // more makes every change of the memory map stop more cores. One
    // thread, kept for the whole run, draws the same pixels.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[sizeof QOR_TEST_NAME] = QOR_TEST_NAME;
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const qtApp = ::testing::AddGlobalTestEnvironment(new QtApp);

// Every top-level widget alive when the test ends that was not there when it
// began, once what was closed has been deleted: a window, a menu or a popup
// with no parent. The program's windows with one instance would show the
// leak in a later test, which finds them open.
class Finestre : public Sorveglianza {
 public:
  const char* Cosa() const override { return "top-level window"; }
  void Inizio() override {
    prima_.clear();
    if (qApp)
      for (QWidget* w : QApplication::topLevelWidgets()) prima_.emplace_back(w);
  }
  std::vector<std::string> Lasciati() override {
    std::vector<std::string> lasciati;
    if (!qApp) return lasciati;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QPointer<QWidget>> nuove;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!PresenteAllInizio(w)) nuove.emplace_back(w);
    for (const QPointer<QWidget>& w : nuove)
      lasciati.push_back(std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\"" +
                         (w->isVisible() ? " (shown)" : " (hidden)"));
    // A window may own other top-level ones (its menus): each goes once.
    for (const QPointer<QWidget>& w : nuove) delete w.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return lasciati;
  }

 private:
  // Held by guard, so that a widget made at the address of one deleted
  // meanwhile still counts as new.
  bool PresenteAllInizio(const QWidget* w) const {
    for (const QPointer<QWidget>& p : prima_)
      if (p.data() == w) return true;
    return false;
  }
  std::vector<QPointer<QWidget>> prima_;
};

SORVEGLIA(std::make_unique<Finestre>());

}  // namespace
