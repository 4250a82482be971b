#pragma once
// What the graphic windows share as children of the main window's MDI area
// (the graphics window, the graphic input window): their frame (TFinestraMdi),
// being shown maximised there or brought forward, being closed with their
// frame, and the sunken white panels of their tool bars.

#include <QMainWindow>
#include <functional>
#include <memory>

#include "app/Comandi.h"
#include "app/ComandiVista.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_single.h"
#include "drawing/VistaGrafica.h"

class QAction;
class QLabel;
class QToolBar;
class QWidget;

// A graphic window as an MDI child of the main window: the drawing area in
// the middle shows `vista` through the graphic windows' mapping rule; the
// main window's text button of `comando` shows pressed while the window is
// active and released once it has closed; keys go to the window first; a
// resize centres the view again; the zoom, move and pan commands and the
// wheel are the shared view commands (TComandiVista). Its commands, keys
// and presses pass ConcludiInCorso first, as the main window's do, so none
// acts past a value typed in a data window. The window draws the
// view, handles its keys, enables its commands and frees what it holds
// when it closes; it is the area's mouse tool until it sets another.
class TFinestraMdi : public QMainWindow, public TContenutoDisegno, public TStrumentoDisegno {
  Q_OBJECT
 public:
  // `adatta`: the window's fit of its extents (the view commands' "Zoom
  // tutto").
  TFinestraMdi(QWidget* owner, Comando comando, std::function<void()> adatta);
  ~TFinestraMdi() override;

  // Closes the window (its MDI frame with it).
  void Chiudi();
  // The window became the active one: its button shows pressed, and the
  // commands are enabled again.
  void FormActivate();
  // The view changed: the frame is drawn again at the next paint.
  void Ridisegna();
  TZUDisegno* Superficie() const { return superficie_; }
  // True when the key was one of the window's.
  virtual bool FormKeyDown(int key, Qt::KeyboardModifiers mods) = 0;

  // The view record: vista.autoFit is "Zoom ottimale", vista.sfondo the
  // background colour.
  VistaGrafica vista;

  void Mappa(TMapping& mapping, QSize size) const final;
  // The wheel zooms, one step per 120 of delta.
  bool Rotella(int passi) final;

 signals:
  void Closed();

 protected:
  // Enables the window's commands by its state.
  virtual void AggiornaComandi() = 0;
  // Frees what the window holds, once, as it closes.
  virtual void Chiusura() = 0;
  // What every command, button and menu item of the window runs through:
  // ConcludiInCorso (controls/Zu_commit.h) first, and a refusal stops it;
  // a command that what was committed disabled (`azione`, when given) does
  // not run either; then FineComando.
  void Esegui(QAction* azione, const std::function<void()>& comando);
  // What follows every command: the enabling, and the main window's menus
  // and lists.
  void FineComando();
  // The zoom, move and pan commands, the wheel and the view's drags.
  TComandiVista& Comandi() const { return *comandi_; }
  // An unmovable tool bar added in `area`: "ToolBar1" on top, "ToolBar2"
  // at the bottom, "ToolBar3" on the right, vertical.
  QToolBar* NuovaBarra(Qt::ToolBarArea area);
  // `azione` (named) runs `comando`, when given, through Esegui; on
  // `barra`, when given, its button takes the action's name and no focus.
  QAction* Collega(QToolBar* barra, QAction* azione, std::function<void()> comando);
  // `azione` runs view command `comando`, then FineComando.
  QAction* LegaVista(QAction* azione, void (TComandiVista::*comando)());

  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Comando comando_;
  TZUDisegno* superficie_ = nullptr;
  std::unique_ptr<TComandiVista> comandi_;
  bool chiuso_ = false;
};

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
