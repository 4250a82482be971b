#pragma once
// The view commands the graphic windows share (the graphics window and the
// graphic input window): zoom in, out, window, dynamic and all, with the
// drop-down button that repeats the last of them; the four moves with
// theirs; the pan mode; the wheel; the view's keys; and the drags of the
// pan, the dynamic zoom and the zoom window. They work on the window's view
// record and drawing area; the window keeps the actions in its bars and
// menus and hands their clicks, its wheel, keys and mouse here first.

#include <QPoint>
#include <Qt>
#include <functional>

#include "platform/Ttypes.h"

class QAction;
class TZUDisegno;
struct VistaGrafica;

class TComandiVista {
 public:
  // The window's actions, by their object names.
  struct Azioni {
    QAction* btZoom = nullptr;
    QAction* btMuovi = nullptr;
    QAction* btPan = nullptr;
    QAction* Zoomp = nullptr;
    QAction* Zoomm = nullptr;
    QAction* Zoomf = nullptr;
    QAction* ZoomD1 = nullptr;
    QAction* Zoomt = nullptr;
    QAction* Left = nullptr;
    QAction* Right = nullptr;
    QAction* Up = nullptr;
    QAction* Down = nullptr;
  };

  // `adatta`: the window's fit of its extents, which the fit command runs.
  TComandiVista(VistaGrafica& vista, TZUDisegno& area, std::function<void()> adatta);
  // The actions to check and picture (set once the window made them).
  void SetAzioni(const Azioni& azioni) { a_ = azioni; }

  void btZoomClick();  // the last zoom command again
  void ZoompClick();
  void ZoommClick();
  void ZoomfClick();   // the next press starts a zoom window
  void ZoomD1Click();  // vertical drags zoom
  void ZoomtClick();   // fit, no pan
  void btMuoviClick(); // the last move again
  void LeftClick();
  void RightClick();
  void UpClick();
  void DownClick();
  void btPanClick();   // presses pan while btPan is down
  // `passi` wheel steps: negative (towards the user) zooms in.
  void Rotella(int passi);
  // Home, the arrows, keypad + and -: true when the key was one of these.
  bool Tasto(int key, Qt::KeyboardModifiers mods);

  // A press: the middle button pans until released; in the zoom-window,
  // pan or dynamic-zoom mode it starts that drag. True when taken here.
  bool Premi(Qt::MouseButton button, QPoint device);
  // A move during such a drag; true when taken here.
  bool Muovi(QPoint device);
  // The release of such a drag; true when taken here.
  bool Rilascia(QPoint device);
  // The area lost the mouse during such a drag: it ends where it is (a pan
  // or a dynamic zoom keeps what it did; a zoom window zooms nothing).
  void Annulla();

  // The pan mode's cursor on the area (an open hand), or none.
  void CursoreVista();

 private:
  void ComandoZoom(QAction* voce, void (TComandiVista::*comando)());
  void ComandoSposta(QAction* voce, void (TComandiVista::*comando)(), int dx, int dy);
  void FineModoPan();
  void FineTrascinamento();
  void FineZoomRect();
  void MostraBandaZoom();
  void RilascioZoomRect(TPoint p);

  VistaGrafica& vista_;
  TZUDisegno& area_;
  std::function<void()> adatta_;
  Azioni a_;
  void (TComandiVista::*zoom_)() = &TComandiVista::ZoompClick;
  void (TComandiVista::*muovi_)() = &TComandiVista::LeftClick;
};
