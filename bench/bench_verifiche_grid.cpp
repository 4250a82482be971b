// The section-check windows on a large project (400 nodes, 50 stored
// steps): a step change of the wall's check grids with every cell of the
// four grids loaded (400 rows) and the window repainted; one pointer move of
// the value read-out in envelope mode (every step examined); the limit-state
// envelope with every cell loaded (each tab's own step per row); and the results
// summary built (its finders over every step).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVariant>

#include "BenchQt.h"
#include "controls/Zugrid.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmsintesirisultati.h"
#include "results/U_frmvisvalue.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

constexpr int kPassiGriglia = 50;

void ProgettoVerifiche() {
  static ParatiaProva progetto({.nodi = 400, .passi = kPassiGriglia});
}

void BM_VerificheCambioPasso(benchmark::State& state) {
  EnsureQtApplication();
  ProgettoVerifiche();
  static auto* f = new TfrmRisVerSez(nullptr, 0, 0, nullptr);
  f->show();
  QApplication::processEvents();
  std::int32_t passo = 0;
  QVariant v;
  for (auto _ : state) {
    passo = (passo + 1) % kPassiGriglia;
    f->SetPasso(passo, 0);
    for (ZUGrid* g : f->griglie)
      for (int r = 1; r <= g->DataRowCount(); ++r)
        for (int c = 1; c <= g->ColumnCount(); ++c) g->OnCellLoaded(g, c, r, v);
    f->repaint();
  }
  state.counters["righe"] = f->griglie[0]->DataRowCount();
}
BENCHMARK(BM_VerificheCambioPasso)->Unit(benchmark::kMillisecond);

// The limit-state envelope with every cell loaded: each check tab finds,
// at each of its rows, the step that governs its check over every step.
void BM_VerificheInviluppoUltimo(benchmark::State& state) {
  EnsureQtApplication();
  ProgettoVerifiche();
  static auto* f = new TfrmRisVerSez(nullptr, -1, 1, nullptr);
  f->show();
  QApplication::processEvents();
  QVariant v;
  for (auto _ : state) {
    f->SetPasso(-1, 1);
    for (ZUGrid* g : f->griglie)
      for (int r = 1; r <= g->DataRowCount(); ++r)
        for (int c = 1; c <= g->ColumnCount(); ++c) g->OnCellLoaded(g, c, r, v);
    f->repaint();
  }
  state.counters["righe"] = f->griglie[0]->DataRowCount();
}
BENCHMARK(BM_VerificheInviluppoUltimo)->Unit(benchmark::kMillisecond);

void BM_LetturaInviluppo(benchmark::State& state) {
  EnsureQtApplication();
  ProgettoVerifiche();
  static auto* f = new TfrmVisValue(nullptr, 3, -1);
  int y = 0;
  for (auto _ : state) {
    y = (y - 7) % 1200;
    f->SetPunto(-1, {0, y}, 1);
  }
}
BENCHMARK(BM_LetturaInviluppo)->Unit(benchmark::kMicrosecond);

void BM_SintesiRisultati(benchmark::State& state) {
  EnsureQtApplication();
  ProgettoVerifiche();
  for (auto _ : state) {
    auto* f = new TfrmSintesiRisultati(nullptr);
    benchmark::DoNotOptimize(f);
    delete f;
  }
}
BENCHMARK(BM_SintesiRisultati)->Unit(benchmark::kMillisecond);

}  // namespace
