/*
 * Turns the clicks, wheel steps, keys and mouse drags of a graphic window into changes of one
 * shared view record, then asks the drawing area to redraw. Zoom and move commands also store a
 * pointer to themselves, which the two drop-down buttons call to repeat them. Mouse input runs
 * from Premi through Muovi to Rilascia, with Annulla as the way out when no release comes; the
 * mode flags set by the commands decide which drag a press starts.
 */
#include "app/ComandiVista.h"

#include <QAction>
#include <cstdlib>

#include "controls/Zu_disegno.h"
#include "drawing/VistaGrafica.h"

namespace {

// Pixels of vertical movement that make one step of the dynamic zoom.
constexpr int kPassoZoomDinamico = 20;

}  // namespace

TComandiVista::TComandiVista(VistaGrafica& vista, TZUDisegno& area, std::function<void()> adatta)
    : vista_(vista), area_(area), adatta_(std::move(adatta)) {}

// ---- commands ------------------------------------------------------------------------------

void TComandiVista::ComandoZoom(QAction* voce, void (TComandiVista::*comando)()) {
  // Checks the chosen action alone among the five; a missing action is skipped, so a window may
  // offer only some of them.
  for (QAction* a : {a_.Zoomp, a_.Zoomm, a_.Zoomf, a_.ZoomD1, a_.Zoomt})
    if (a) a->setChecked(a == voce);
  if (a_.btZoom && voce) a_.btZoom->setIcon(voce->icon());
  zoom_ = comando;
}

void TComandiVista::btZoomClick() { (this->*zoom_)(); }

void TComandiVista::ZoompClick() {
  ComandoZoom(a_.Zoomp, &TComandiVista::ZoompClick);
  ZoomPiu(vista_);
  area_.Ridisegna();
}

void TComandiVista::ZoommClick() {
  ComandoZoom(a_.Zoomm, &TComandiVista::ZoommClick);
  if (ZoomMeno(vista_)) area_.Ridisegna();
}

void TComandiVista::ZoomfClick() {
  ComandoZoom(a_.Zoomf, &TComandiVista::ZoomfClick);
  // Pan and dynamic zoom are switched off first, because the window, pan and dynamic modes share
  // the same press and drag.
  FineModoPan();
  vista_.modoZoomDinamico = 0;
  vista_.modoZoom = 1;
}

void TComandiVista::ZoomD1Click() {
  ComandoZoom(a_.ZoomD1, &TComandiVista::ZoomD1Click);
  FineModoPan();
  vista_.modoZoom = 0;
  vista_.modoZoomDinamico = 1;
}

void TComandiVista::ZoomtClick() {
  ComandoZoom(a_.Zoomt, &TComandiVista::ZoomtClick);
  if (adatta_) adatta_();
  vista_.panX = vista_.panY = 0;
  area_.Ridisegna();
}

void TComandiVista::ComandoSposta(QAction* voce, void (TComandiVista::*comando)(), int dx, int dy) {
  if (a_.btMuovi && voce) a_.btMuovi->setIcon(voce->icon());
  muovi_ = comando;
  Sposta(vista_, dx, dy);
  area_.Ridisegna();
}

void TComandiVista::btMuoviClick() { (this->*muovi_)(); }
void TComandiVista::LeftClick() { ComandoSposta(a_.Left, &TComandiVista::LeftClick, -1, 0); }
void TComandiVista::RightClick() { ComandoSposta(a_.Right, &TComandiVista::RightClick, 1, 0); }
void TComandiVista::UpClick() { ComandoSposta(a_.Up, &TComandiVista::UpClick, 0, 1); }
void TComandiVista::DownClick() { ComandoSposta(a_.Down, &TComandiVista::DownClick, 0, -1); }

void TComandiVista::btPanClick() {
  vista_.modoZoomDinamico = 0;
  vista_.modoPan = a_.btPan && a_.btPan->isChecked() ? 1 : 0;
  CursoreVista();
}

void TComandiVista::FineModoPan() {
  vista_.modoPan = 0;
  if (a_.btPan) a_.btPan->setChecked(false);
  CursoreVista();
}

void TComandiVista::CursoreVista() {
  if (vista_.modoPan)
    area_.setCursor(Qt::OpenHandCursor);
  else
    area_.unsetCursor();
}

void TComandiVista::Rotella(int passi) {
  for (int i = 0; i < std::abs(passi); ++i) {
    // With passi = 3, ZoomMeno is called up to three times, stopping at the first false; with
    // passi = -3, ZoomPiu is called three times. Either way the area is redrawn once, after the
    // loop.
    if (passi < 0)
      ZoomPiu(vista_);
    else if (!ZoomMeno(vista_))
      break;
  }
  area_.Ridisegna();
}

bool TComandiVista::Tasto(int key, Qt::KeyboardModifiers mods) {
  const bool tastierino = mods & Qt::KeypadModifier;
  switch (key) {
    case Qt::Key_Home:
      ZoomtClick();
      return true;
    case Qt::Key_Left:
      LeftClick();
      return true;
    case Qt::Key_Up:
      UpClick();
      return true;
    case Qt::Key_Right:
      RightClick();
      return true;
    case Qt::Key_Down:
      DownClick();
      return true;
    case Qt::Key_Plus:
      if (tastierino) ZoompClick();
      return tastierino;
    case Qt::Key_Minus:
      if (tastierino) ZoommClick();
      return tastierino;
    default:
      return false;
  }
}

// ---- drags ----------------------------------------------------------------------------------

bool TComandiVista::Premi(Qt::MouseButton button, QPoint device) {
  const bool centrale = button == Qt::MiddleButton;
  // Takes precedence over an armed zoom window, which stays armed, since modoZoom is untouched;
  // FineTrascinamento later resets this flag from btPan.
  if (centrale) vista_.modoPan = 1;
  if (vista_.modoZoom && !centrale) {
    const TMapping m = area_.Mappatura();
    BeginZoomRect(&m, &vista_, device.x(), device.y());
    MostraBandaZoom();
    return true;
  }
  if (!vista_.modoPan && !vista_.modoZoomDinamico) return false;
  vista_.ultimoMouse = {device.x(), device.y()};
  vista_.trascinamento = vista_.modoPan ? TRASCINA_PAN : TRASCINA_ZOOM;
  return true;
}

bool TComandiVista::Muovi(QPoint device) {
  if (vista_.zoomAttivo) {
    vista_.fineZoom = area_.DaDispositivo(device);
    MostraBandaZoom();
    return true;
  }
  if (vista_.trascinamento == TRASCINA_PAN) {
    // Both points are converted from device pixels with the mapping of this moment, so their
    // difference is the pointer's travel in logical units even if the mapping has changed since
    // the last move.
    const TPoint ultimo = area_.DaDispositivo({vista_.ultimoMouse.x, vista_.ultimoMouse.y});
    const TPoint p = area_.DaDispositivo(device);
    vista_.panX += p.x - ultimo.x;
    vista_.panY += p.y - ultimo.y;
    vista_.ultimoMouse = {device.x(), device.y()};
    area_.Ridisegna();
    return true;
  }
  if (vista_.trascinamento != TRASCINA_ZOOM) return false;
  const int dy = device.y() - vista_.ultimoMouse.y;
  // Short moves leave the reference alone and so add up. From a press at y 300, a move to 285 does
  // nothing; one to 278 is 22 pixels up, zooms in once and makes 278 the new reference. A longer
  // jump is still one step per event.
  if (std::abs(dy) < kPassoZoomDinamico) return true;
  if (dy < 0)
    ZoomPiu(vista_);
  else
    ZoomMeno(vista_);
  vista_.ultimoMouse.y = device.y();
  area_.Ridisegna();
  return true;
}

bool TComandiVista::Rilascia(QPoint device) {
  if (vista_.trascinamento != TRASCINA_NESSUNO) {
    FineTrascinamento();
    return true;
  }
  if (!vista_.zoomAttivo) return false;
  RilascioZoomRect(area_.DaDispositivo(device));
  return true;
}

void TComandiVista::Annulla() {
  if (vista_.trascinamento != TRASCINA_NESSUNO) FineTrascinamento();
  if (vista_.zoomAttivo) FineZoomRect();
}

void TComandiVista::FineTrascinamento() {
  // The middle button panned only while it was held.
  vista_.trascinamento = TRASCINA_NESSUNO;
  vista_.modoPan = a_.btPan && a_.btPan->isChecked() ? 1 : 0;
  area_.Ridisegna();
}

void TComandiVista::FineZoomRect() {
  // modoZoom is cleared too, so one click on the zoom window command arms a single window.
  vista_.modoZoom = 0;
  vista_.zoomAttivo = 0;
  CursoreVista();
  area_.SetRubberBand(std::nullopt);
}

void TComandiVista::RilascioZoomRect(TPoint p) {
  vista_.fineZoom = p;
  // Mode and band end before the test, so a rejected rectangle leaves nothing active either.
  FineZoomRect();
  // A click, or a band of a pixel or two, keeps the zoom.
  if (!ZoomRectValido(area_.Mappatura(), vista_)) return;
  EndZoomRect(&vista_);
  area_.Ridisegna();
}

// The zoom window as a rubber band in the area's pixels.
void TComandiVista::MostraBandaZoom() {
  const QPoint a = area_.ADispositivo(vista_.inizioZoom);
  const QPoint b = area_.ADispositivo(vista_.fineZoom);
  // Dragging up or left puts b before a; normalizing keeps width and height positive.
  area_.SetRubberBand(QRect(a, b).normalized());
}
