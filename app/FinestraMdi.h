#pragma once
// What the graphic windows share as children of the main window's MDI area
// (the graphics window, the graphic input window): being shown maximised
// there or brought forward, being closed with their frame, and the sunken
// white panels of their tool bars.

#include <functional>

#include "controls/Zu_single.h"

class QAction;
class QLabel;
class QToolBar;
class QWidget;

// Puts `finestra` in the main window's MDI area, maximised, calling
// `attivata` whenever it becomes the active child; shown on its own when
// there is no main window.
void InserisciInMdi(QWidget* finestra, std::function<void()> attivata);
// Shows the window, its MDI frame included, in front of the others.
void PortaDavanti(QWidget* finestra);
// Closes the window and its MDI frame.
void ChiudiMdi(QWidget* finestra);

// The command of a graphic window: brings `istanza` forward, or makes it
// with `crea` and puts it in the MDI area. T has FormActivate().
template <class T, class Crea>
void MostraInMdi(TSingleWindow<T>& istanza, Crea&& crea) {
  if (T* w = istanza) {
    PortaDavanti(w);
    return;
  }
  T* w = crea();
  istanza.Set(w);
  InserisciInMdi(w, [w] { w->FormActivate(); });
}

// A sunken white panel `larghezza` pixels wide at the end of the tool bar,
// named `nome`; `azione`, when given, receives the tool bar's action that
// shows and hides it.
QLabel* PannelloBarra(QToolBar* barra, const char* nome, int larghezza, QAction** azione = nullptr);
