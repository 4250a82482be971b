#pragma once
// The process-wide instance of a modeless window class (frmErrori,
// frmGrafica, the data windows): empty while the window does not exist, and
// from the moment it has closed (its Closed signal), although Qt deletes it
// a little later. Nothing clears it by hand, and a window deleted some other
// way (its owner going) empties it too.
//
//   TSingleWindow<TfrmDatiGen> frmDatiGen;      // beside the window class
//   frmDatiGen.Show([] { return new TfrmDatiGen(frmMain); });
//
// T has a signal Closed(), as TZUForm and TZUDisegno do.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <utility>

#include "controls/Zu_schermo.h"

template <class T>
class TSingleWindow {
 public:
  TSingleWindow() = default;
  ~TSingleWindow() { QObject::disconnect(closed_); }
  TSingleWindow(const TSingleWindow&) = delete;
  TSingleWindow& operator=(const TSingleWindow&) = delete;

  T* Get() const { return window_.data(); }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

  // Keeps `window` as the instance (null: forgets it).
  void Set(T* window) {
    QObject::disconnect(closed_);
    window_ = window;
    if (window) closed_ = QObject::connect(window, &T::Closed, window, [this] { Set(nullptr); });
  }

  // Shows the instance, made by `make` when there is none, in front of the
  // other windows; a new window is kept inside the screen (a hint placed
  // beside its button at the screen's edge).
  template <class Make>
  T& Show(Make&& make) {
    const bool nuova = !Get();
    if (nuova) Set(std::forward<Make>(make)());
    window_->show();
    if (nuova) TieniNelloSchermo(*window_);
    window_->raise();
    window_->activateWindow();
    return *window_;
  }

 private:
  QPointer<T> window_;
  QMetaObject::Connection closed_;
};
