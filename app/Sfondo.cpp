/*
 * Paints a background as a series of gradient bands. On each paint the window lays down its plain
 * colour, gets the rectangles from CalcolaBande and fills them one by one through
 * DisegnaGradiente. Options and colour are held by reference, so a changed value shows at the next
 * repaint and both objects must outlive the window.
 */
#include "app/Sfondo.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>

#include "platform/qt/QtColor.h"

std::vector<QRect> CalcolaBande(const QRect& client, std::int32_t direzione, std::int32_t count) {
  const int n = std::clamp(count, 1, kMaxOnde);
  std::vector<QRect> bande;
  if (direzione != 0 && direzione != 1) return bande;
  bande.reserve(std::size_t(n));
  // Integer division: a width of 1000 in 3 bands gives 333 each, starting at 0, 333 and 666, with
  // one column left plain.
  const int passo = (direzione == 0 ? client.width() : client.height()) / n;
  for (int i = 0; i < n; ++i) {
    if (direzione == 0)
      bande.emplace_back(client.left() + i * passo, client.top(), passo, client.height());
    else
      bande.emplace_back(client.left(), client.top() + i * passo, client.width(), passo);
  }
  return bande;
}

void DisegnaGradiente(QPainter& painter, const QRect& rect, const GRADIENTE& gradiente) {
  if (rect.isEmpty()) return;
  // QRect's right() and bottom() name the last pixel inside, so the + 1 reaches the true edge.
  const QPointF fine = gradiente.direzione == 0 ? QPointF(rect.right() + 1, rect.top()) : QPointF(rect.left(), rect.bottom() + 1);
  QLinearGradient g(rect.topLeft(), fine);
  g.setColorAt(0, ToQColor(gradiente.inizio));
  g.setColorAt(1, ToQColor(gradiente.fine));
  painter.fillRect(rect, g);
}

TSfondoMdi::TSfondoMdi(const OPZIONI_SFONDO& opzioni, const TColor& colore, QWidget* parent)
    : QMdiArea(parent), opzioni_(opzioni), colore_(colore) {
  setObjectName(QStringLiteral("ClientArea"));
}

void TSfondoMdi::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  const QRect client = viewport()->rect();
  // A desktop colour (high byte set) stands for the palette's window colour.
  const bool sistema = (std::uint32_t(colore_) & 0xFF000000u) != 0;
  p.fillRect(event->rect(), sistema ? palette().color(QPalette::Window) : ToQColor(colore_));
  const std::vector<QRect> bande = CalcolaBande(client, opzioni_.direzione, opzioni_.numeroOnde);
  for (std::size_t i = 0; i < bande.size(); ++i) {
    // Odd bands run back, so that neighbours meet in the same colour.
    const bool pari = i % 2 == 0;
    DisegnaGradiente(p, bande[i],
                     {pari ? opzioni_.coloreIniziale : opzioni_.coloreFinale,
                      pari ? opzioni_.coloreFinale : opzioni_.coloreIniziale, opzioni_.direzione});
  }
  // The painter is closed before the callback runs, and the flag is set before the call, so a
  // paint nested inside it cannot announce again.
  p.end();
  if (!dipinto_) {
    dipinto_ = true;
    if (primoDisegno) primoDisegno();
  }
}

void TSfondoMdi::mousePressEvent(QMouseEvent* event) {
  // Without a handler the click goes on to QMdiArea like any other.
  if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) && shiftClic) {
    shiftClic();
    return;
  }
  QMdiArea::mousePressEvent(event);
}
