/*
 * Supplies what the preview and print tests feed on: sample drawings, layouts holding them, an
 * owner that paints them, a configured PDF printer and synthetic mouse input. LayoutDi builds its
 * drawings with Disegno, and Ospite finds a drawing's frame through the layout pointer a test
 * gives it. Each paint call is logged before anything is drawn, and the mouse helpers send through
 * one function that delivers the event synchronously.
 */
#include "tests/drawing_ui/AnteprimaProva.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPageLayout>
#include <QWidget>

#include "foundation/Zu_dxf.h"

namespace anteprima_prova {

namespace {

TFont Carattere(const char* nome, int escapement) {
  TFont f;
  f.name = nome;
  f.height = -40;
  f.escapement = escapement;
  f.color = clBlack;
  return f;
}

void Mouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

DisegnoImpaginato Disegno(int vista, int passo, double larghezza, double altezza) {
  DisegnoImpaginato d;
  d.vista = vista;
  d.passo = passo;
  // The frame is centred across and has a quarter of its height above zero, y growing upwards:
  // 1200 by 400 gives left -600, top 100, right 600, bottom -300.
  d.cornice = TZURect(-larghezza / 2, altezza / 4, larghezza / 2, altezza / 4 - altezza);
  return d;
}

void Ospite::DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& disegno) {
  const int vista = disegno.vista;
  chiamate.push_back({vista, disegno.passo, OutputMode});
  TZURect c(-300, 100, 300, -300);
  // Frames are matched by view alone and the loop does not stop at a match, so with two drawings
  // of one view the last decides. Without a layout or a match the default box stays.
  if (layout)
    for (const DisegnoImpaginato& d : layout->disegni)
      if (d.vista == vista) c = d.cornice;
  SetPen(&ctx, clBlue, psSolid, 0, 0);
  SetBrush(&ctx, clWhite, bsClear, 0);
  ctx.Rectangle(int(c.Left), int(c.Top), int(c.Right), int(c.Bottom));
  const TFont testo = Carattere("Arial", 0);
  SetCanvasFont(ctx.Canvas, 0, &testo);
  ctx.Canvas->SetTextAlign(TA_LEFT | TA_TOP);
  const std::string nome = vista >= 0 && vista < int(kNomiViste.size()) ? kNomiViste[std::size_t(vista)] : "?";
  ctx.TextOut(int(c.Left) + 20, int(c.Top) - 20, "Vista " + nome);
  if (vista != kVistaSpeciale) return;
  const TFont ruotato = Carattere("Arial", 900);
  SetCanvasFont(ctx.Canvas, 900, &ruotato);
  ctx.TextOut(int(c.Left) + 60, int(c.Bottom) + 400, "Ruotato");
  const TFont simbolo = Carattere("Symbol", 0);
  SetCanvasFont(ctx.Canvas, 0, &simbolo);
  ctx.TextOut(int(c.Left) + 200, int(c.Top) - 120, "f");
}

void StampantePdf(QPrinter& printer, const std::string& path, QPageSize::PageSizeId carta) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  printer.setPageLayout(QPageLayout(QPageSize(carta), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                    QPageLayout::Millimeter));
}

IMPAGINATORE LayoutDi(int n, double altezza, int centraV) {
  IMPAGINATORE l;
  l.centraV = centraV;
  for (int i = 0; i < n; ++i) l.AddDisegno(Disegno(i, i == 0 ? -1 : i, 1200, altezza));
  return l;
}

void Premi(QWidget* w, QPoint p, Qt::MouseButton button) { Mouse(w, QEvent::MouseButtonPress, p, button, button); }
void Muovi(QWidget* w, QPoint p, Qt::MouseButtons buttons) {
  Mouse(w, QEvent::MouseMove, p, Qt::NoButton, buttons);
}
void Rilascia(QWidget* w, QPoint p, Qt::MouseButton button) {
  Mouse(w, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}
// Qt reports the second press of a double click as MouseButtonDblClick in place of a
// MouseButtonPress, hence press, release, double click, release.
void DoppioClic(QWidget* w, QPoint p) {
  Premi(w, p);
  Rilascia(w, p);
  Mouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  Rilascia(w, p);
}

}  // namespace anteprima_prova
