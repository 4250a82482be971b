// The step-bound result windows on a large project (400 nodes, 50 stored
// steps, 20 anchor rows): one step change pushed to the wall results, the
// value grids, the step actions and the slices, each repainted; and the
// anchor results window opened, painted and closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "BenchQt.h"
#include "results/U_frmdettaglicomb.h"
#include "results/U_frmgrigliavalori.h"
#include "results/U_frmrisstrisce.h"
#include "results/U_frmrisultatitiranti.h"
#include "results/U_frmrisultativerifica.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

constexpr int kPassi = 50;

void ProgettoGrande() {
  static ParatiaProva progetto({.nodi = 400, .fileTiranti = 20, .passi = kPassi});
}

void Mostra(QWidget& w) {
  w.show();
  QApplication::processEvents();
}

void BM_RisultatiCambioPasso(benchmark::State& state) {
  EnsureQtApplication();
  ProgettoGrande();
  std::int32_t passo = 0;
  static auto* verifica = new TfrmRisultatiVerifica(nullptr, &passo);
  static auto* griglia = new TfrmGrigliaValori(nullptr, 0, 0, 3);
  static auto* dettagli = new TfrmDettagliComb(nullptr, &passo);
  static auto* strisce = new TfrmRisStrisce(nullptr, 0, 0);
  const std::vector<QWidget*> finestre = {verifica, griglia, dettagli, strisce};
  for (QWidget* w : finestre) Mostra(*w);
  for (auto _ : state) {
    passo = (passo + 1) % kPassi;
    verifica->SetPasso(&passo);
    griglia->SetPasso(passo, 0);
    dettagli->SetPasso(passo);
    strisce->SetCerchio(0, passo);
    for (QWidget* w : finestre) w->repaint();
  }
}
BENCHMARK(BM_RisultatiCambioPasso)->Unit(benchmark::kMillisecond);

void BM_RisultatiApriTiranti(benchmark::State& state) {
  EnsureQtApplication();
  ProgettoGrande();
  for (auto _ : state) {
    auto* f = new TfrmRisultatiTiranti(nullptr);
    Mostra(*f);
    f->repaint();
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_RisultatiApriTiranti)->Unit(benchmark::kMillisecond);

}  // namespace
