// A stretch boundary dragged with the mouse in the reinforcement view of the
// graphics window, at a full-HD drawing area, on the reinforcement
// benchmarks' 400-node pile wall at 20 combinations cut once at 10 m: one
// move of the drag (the handle's outline painted over the cached frame, no
// frame drawn) must stay under 2 ms, and its release (the drop, the
// stretches and checks rebuilt, the view drawn again and painted) within the
// 50 ms of a bar cut.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include "BenchQt.h"
#include "ParatieBench.h"
#include "app/MouseArmature.h"
#include "app/U_frmgrafica.h"
#include "drawing/DisegnaArmature.h"

namespace {

constexpr int kPassi = 20;

void Mouse(QWidget* dove, QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons premuti) {
  QMouseEvent e(tipo, QPointF(p), QPointF(dove->mapToGlobal(p)), b, premuti, Qt::NoModifier);
  QApplication::sendEvent(dove, &e);
}

// Painted as the window system would, after the handlers asked for it.
void Dipingi(TfrmGrafica& g) { QApplication::sendPostedEvents(g.Superficie()->window(), QEvent::UpdateRequest); }

// The graphics window in the wall reinforcement view, the wall cut at 10 m,
// its drawing area 1920 x 1080, painted.
TfrmGrafica& Finestra() {
  EnsureQtApplication();
  static TfrmGrafica* finestra = nullptr;
  if (finestra) return *finestra;
  ParatiaQuattrocentoNodi(kPassi);
  InstallaCompagneArmature();
  finestra = new TfrmGrafica(nullptr);
  finestra->resize(1920 + 60, 1080 + 90);
  finestra->show();
  QApplication::processEvents();
  finestra->resize(finestra->size() + QSize(1920, 1080) - finestra->Superficie()->size());
  finestra->btArmPalo->trigger();
  finestra->armature->CutFerri(0, -1000);
  finestra->Ridisegna();
  QApplication::processEvents();
  finestra->Superficie()->repaint();
  return *finestra;
}

QPoint Maniglia(TfrmGrafica& g) {
  const TZURect& r = g.armature->rettangoli[HIT_TAGLIO_1];
  return g.Superficie()->ADispositivo(cPoint2D((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2).ToTPoint(1));
}

void BM_TaglioTrascinato(benchmark::State& state) {
  TfrmGrafica& g = Finestra();
  QWidget* s = g.Superficie();
  const QPoint da = Maniglia(g);
  Mouse(s, QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
  if (g.StrumentoArmature().taglioTrascinato != HIT_TAGLIO_1) state.SkipWithError("the handle was not picked");
  const int disegni = g.Superficie()->FrameDrawn();
  int passo = 0;
  for (auto _ : state) {
    ++passo;
    Mouse(s, QEvent::MouseMove, da + QPoint(0, passo % 40 - 20), Qt::NoButton, Qt::LeftButton);
    Dipingi(g);
  }
  if (g.Superficie()->FrameDrawn() != disegni) state.SkipWithError("the frame was drawn again");
  Mouse(s, QEvent::MouseButtonRelease, da, Qt::LeftButton, Qt::NoButton);
  QApplication::processEvents();
}
BENCHMARK(BM_TaglioTrascinato)->Unit(benchmark::kMillisecond);

// Each drop moves the boundary 40 pixels up or down, and back at the next.
void BM_TaglioRilasciato(benchmark::State& state) {
  TfrmGrafica& g = Finestra();
  QWidget* s = g.Superficie();
  int verso = 1;
  for (auto _ : state) {
    const QPoint da = Maniglia(g);
    const QPoint a = da + QPoint(0, 40 * verso);
    verso = -verso;
    Mouse(s, QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
    Mouse(s, QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton);
    Mouse(s, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    g.Superficie()->repaint();
  }
  if (ArmaturaParatia.nTratti != 2) state.SkipWithError("the stretches changed");
}
BENCHMARK(BM_TaglioRilasciato)->Unit(benchmark::kMillisecond);

}  // namespace
