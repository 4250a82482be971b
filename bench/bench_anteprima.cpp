// The print preview of six real views on a full-HD window: rendering the
// page into the cached frame, and one step of a drag (the frame's outline
// only, which must stay under 2 ms); and a ten-page layout printed to a PDF
// file at 1200 dpi.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>

#include "bench/BenchQt.h"
#include "drawing/Pagine.h"
#include "drawing/ui/U_frmpreview.h"
#include "model/Impaginatore.h"
#include "platform/ScriptedServices.h"
#include "platform/Trecording_canvas.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// The graphics window's part: a view at a step with its fonts.
class Viste : public TProprietarioDisegni {
 public:
  void DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& d) override {
    font_.Assegna(ctx);
    viste_prova::DisegnaVista(ctx, d.vista, d.passo);
  }

 private:
  viste_prova::FontViste font_{40};
};

// The extents of a view's shapes, as the window's command records them.
TZURect Cornice(int vista, int passo) {
  TRecordingCanvas canvas;
  ZU_Dxf ctx(&canvas);
  viste_prova::FontViste(40).Assegna(ctx);
  viste_prova::DisegnaVista(ctx, vista, passo);
  TPoint lo{INT_MAX, INT_MAX}, hi{INT_MIN, INT_MIN};
  auto prendi = [&](TPoint p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  };
  for (const TCanvasCall& c : canvas.Calls()) {
    for (const TPoint& p : c.points) prendi(p);
    if (c.kind == TCanvasCall::Ellipse || c.kind == TCanvasCall::Rectangle) {
      prendi({c.box.left, c.box.top});
      prendi({c.box.right, c.box.bottom});
    }
  }
  return TZURect(lo.x, hi.y, hi.x, lo.y);
}

void Progetto() {
  static bool fatto = false;
  if (fatto) return;
  CostruisciParatiaProva({.nodi = 200, .puntiProfilo = 100, .terreni = 6, .fileTiranti = 4, .filePuntoni = 2});
  fatto = true;
}

// `n` drawings of the model views at steps 1 to 3, each on page `pagina(i)`.
IMPAGINATORE Layout(int n, bool unaPagina) {
  Progetto();
  const int viste[] = {viste_prova::kProfilo, viste_prova::kSezione, viste_prova::kPianta};
  IMPAGINATORE l;
  l.centraV = 0;
  double altezze = 0, larghezza = 0;
  for (int i = 0; i < n; ++i) {
    DisegnoImpaginato d;
    d.vista = viste[i % 3];
    d.passo = 1 + i % 3;
    d.cornice = Cornice(d.vista, d.passo);
    altezze += d.Altezza();
    larghezza = std::max(larghezza, d.Larghezza());
    l.AddDisegno(d);
  }
  // A4, 190 x 277 mm: a scale that holds every drawing on one page, or one a page.
  const double perPagina = unaPagina ? altezze * 1.3 : altezze / n * 1.1;
  l.scala = std::ceil(std::max(perPagina / 27.7, larghezza / 19.0));
  l.distanza = 0.2;
  l.Impagina(LatoPagina(190, l.scala), LatoPagina(277, l.scala));
  if (unaPagina)
    for (DisegnoImpaginato& d : l.disegni) d.pagina = 0;
  else
    for (int i = 0; i < n; ++i) l.disegni[std::size_t(i)].pagina = i;
  l.AggiornaPagine();
  return l;
}

void A4(QPrinter& printer, const std::string& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                    QPageLayout::Millimeter));
}

struct Anteprima {
  bool qt = (EnsureQtApplication(), true);  // before the printer
  IMPAGINATORE layout = Layout(6, true);
  Viste viste;
  QPrinter printer{QPrinter::HighResolution};
  std::unique_ptr<TfrmPreview> preview;

  Anteprima() {
    A4(printer, "");
    preview = std::make_unique<TfrmPreview>(nullptr, &viste, nullptr, &layout, &printer);
    preview->setWindowState(Qt::WindowNoState);
    preview->resize(1920, 1080);
    preview->show();
    QApplication::processEvents();
    preview->Area()->repaint();
  }
};

Anteprima& Finestra() {
  static Anteprima& a = *new Anteprima;  // kept to the end: see BenchQt.h
  return a;
}

void BM_AnteprimaPaginaSeiDisegni(benchmark::State& state) {
  Anteprima& a = Finestra();
  for (auto _ : state) {
    a.preview->Area()->Ridisegna();
    a.preview->Area()->repaint();
  }
  state.counters["pixel"] = a.preview->Area()->width() * a.preview->Area()->height();
}
BENCHMARK(BM_AnteprimaPaginaSeiDisegni)->Unit(benchmark::kMillisecond);

void Mouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
  QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), b, bs, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// One mouse move while a drawing is dragged, with the paint it asks for.
void BM_AnteprimaPassoTrascinamento(benchmark::State& state) {
  Anteprima& a = Finestra();
  TZUDisegno* area = a.preview->Area();
  auto* sposta = a.preview->findChild<QToolButton*>("btPan");
  if (!sposta->isChecked()) sposta->click();
  const TZURect r = a.layout.disegni[0].Riquadro();
  const QPoint da = area->ADispositivo({int((r.Left + r.Right) / 2), int((r.Top + r.Bottom) / 2)});
  Mouse(area, QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
  const int frame = area->FrameDrawn();
  int passo = 0;
  for (auto _ : state) {
    ++passo;
    Mouse(area, QEvent::MouseMove, da + QPoint(1 + passo % 200, 1 + passo % 150), Qt::NoButton, Qt::LeftButton);
    QApplication::sendPostedEvents(a.preview.get(), QEvent::UpdateRequest);  // the window paints
  }
  if (area->FrameDrawn() != frame) state.SkipWithError("the page was rendered during the drag");
  if (a.layout.disegni[0].Riquadro().Left == r.Left) state.SkipWithError("nothing was dragged");
  Mouse(area, QEvent::MouseButtonRelease, da, Qt::LeftButton, Qt::NoButton);
  QApplication::processEvents();
}
BENCHMARK(BM_AnteprimaPassoTrascinamento)->Unit(benchmark::kMillisecond);

// Ten pages through the print dialog to a PDF file at 1200 dpi.
void BM_StampaDieciPaginePdf(benchmark::State& state) {
  EnsureQtApplication();
  IMPAGINATORE layout = Layout(10, false);
  Viste viste;
  const std::string pdf = (std::filesystem::temp_directory_path() / "qor_bench_anteprima.pdf").string();
  QPrinter printer(QPrinter::HighResolution);
  A4(printer, pdf);
  ScriptedServices ui;
  ScopedPlatformServices scoped(ui);
  TfrmPreview preview(nullptr, &viste, nullptr, &layout, &printer);
  for (auto _ : state) {
    ui.QueuePrint([](QPrinter&) { return PrintChoice{}; });
    preview.Stampa();
  }
  if (!ui.Messages().empty()) state.SkipWithError("printing failed");
  state.counters["pagine"] = layout.nPagine;
  state.counters["kB"] = double(std::filesystem::file_size(pdf)) / 1024;
}
BENCHMARK(BM_StampaDieciPaginePdf)->Unit(benchmark::kMillisecond);

}  // namespace
