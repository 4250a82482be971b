/*
 * Keeps a top-level window's frame on screen: one function does the clamping arithmetic, the other
 * picks the screen and moves the window.
 */
#include "controls/Zu_schermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint DentroArea(QPoint desiderato, QSize dimensione, const QRect& area) {
  // The outer max wins for an oversized window: 1200 wide in an area from 0, 1000 wide, gives
  // -200, then 0.
  const int x = std::max(area.left(), std::min(desiderato.x(), area.x() + area.width() - dimensione.width()));
  const int y = std::max(area.top(), std::min(desiderato.y(), area.y() + area.height() - dimensione.height()));
  return {x, y};
}

void TieniNelloSchermo(QWidget& finestra) {
  if (!finestra.isWindow()) return;
  const QRect cornice = finestra.frameGeometry();
  const QScreen* schermo = QGuiApplication::screenAt(cornice.center());
  if (!schermo) schermo = finestra.screen();
  if (!schermo) return;
  const QPoint angolo = DentroArea(cornice.topLeft(), cornice.size(), schermo->availableGeometry());
  // move() places the frame's corner, as frameGeometry() gives it.
  if (angolo != cornice.topLeft()) finestra.move(angolo);
}
