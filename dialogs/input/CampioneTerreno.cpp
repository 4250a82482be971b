/*
 * Paints a soil sample as a white ground with the framed fill over it, from values that Imposta
 * stores.
 */
#include "dialogs/input/CampioneTerreno.h"

#include <QMouseEvent>

#include "platform/qt/TQtCanvas.h"

TCampioneTerreno::TCampioneTerreno(QWidget* parent) : QWidget(parent) {
  setMinimumSize(40, 24);
  // Qt then skips erasing the background, so paintEvent must cover the whole widget, as its first
  // rectangle does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCampioneTerreno::Imposta(TColor colore, int stile, TColor bordo) {
  colore_ = colore;
  stile_ = stile >= bsSolid && stile <= bsDiagCross ? stile : bsSolid;
  bordo_ = bordo;
  update();
}

void TCampioneTerreno::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(*this);
  // Hatches are drawn over white, as on a drawing's paper.
  canvas.SetPen({clWhite, psClear, 0});
  canvas.SetBrush({clWhite, bsSolid});
  canvas.Rectangle(0, 0, width(), height());
  canvas.SetPen({bordo_, psSolid, 2});
  canvas.SetBrush({colore_, static_cast<TBrushStyle>(stile_)});
  // Inset by 1 so that the 2-wide frame is not cut at the edges.
  canvas.Rectangle(1, 1, width() - 1, height() - 1);
}

void TCampioneTerreno::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnClick) OnClick();
}
