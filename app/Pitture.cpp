/*
 * Runs a painting routine over a transparent square pixmap and wraps it as an icon.
 */
#include "app/Pitture.h"

#include <QPainter>
#include <QPixmap>

QIcon Icona(Pittura pittura, int lato) {
  QPixmap pixmap(lato, lato);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  pittura(p);
  return QIcon(pixmap);
}
