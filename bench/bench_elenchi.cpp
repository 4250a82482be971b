// The list windows at full HD: a full repaint of the phases list with 200
// phases of four operations each, its reload after a change made elsewhere
// (what every change message costs an open list), and one step of the
// elements list over a mesh of 400 nodes (400 wall elements and 800 springs
// a step).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchQt.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencoelementi.h"
#include "dialogs/lists/U_frmelencofasi.h"
#include "model/Dati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/U_gestionefasi.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

void FullHd(QWidget& w) {
  w.resize(1920, 1080);
  w.show();
  QApplication::processEvents();
}

// The phases list of 200 phases of four operations, shown at full HD.
TfrmElencoFasi& ElencoFasiGrande() {
  EnsureQtApplication();
  CostruisciParatiaProva();
  const std::vector<REC_FASE> modello(OperazioniFase.begin(), OperazioniFase.begin() + 4);
  OperazioniFase.clear();
  for (int fase = 0; fase < 200; ++fase)
    for (REC_FASE op : modello) {
      op.fase = fase;
      OperazioniFase.push_back(op);
    }
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  Lavoro.nFasi = 200;
  static TfrmElencoFasi* f = new TfrmElencoFasi(nullptr);
  FullHd(*f);
  f->RefreshElenco();
  return *f;
}

void BM_ElencoFasiRidisegno(benchmark::State& state) {
  TfrmElencoFasi& f = ElencoFasiGrande();
  for (auto _ : state) f.Griglia()->viewport()->repaint();
  state.counters["righe"] = f.Griglia()->DataRowCount();
}
BENCHMARK(BM_ElencoFasiRidisegno)->Unit(benchmark::kMillisecond);

// The reload the main window asks of every open list after a change
// message, the current row in the middle.
void BM_ElencoFasiRicarica(benchmark::State& state) {
  TfrmElencoFasi& f = ElencoFasiGrande();
  f.Griglia()->SetCurrentDataRow(400);
  for (auto _ : state) TfrmElenco::AggiornaAperti();
  state.counters["righe"] = f.Griglia()->DataRowCount();
}
BENCHMARK(BM_ElencoFasiRicarica)->Unit(benchmark::kMillisecond);

ELEMENTO Elemento(std::int32_t tipo, std::int32_t i, std::int32_t j) {
  ELEMENTO e;
  e.tipo = tipo;
  e.nodoI = i;
  e.nodoJ = j;
  e.A = 8000;
  e.In = 2.5e6;
  e.E = 3e5;
  e.kv = 4;
  e.gamma = 2500;
  return e;
}

void BM_ElencoElementiPasso(benchmark::State& state) {
  EnsureQtApplication();
  CostruisciParatiaProva();
  constexpr int kNodi = 400;
  NodiPassi.assign(PassiAnalisi.size(), LPointR(kNodi));
  ModelloPassi.assign(PassiAnalisi.size(), Lista<ELEMENTO>());
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
    for (int n = 0; n < kNodi; ++n) NodiPassi[k][n] = cPoint2D(0, -3.0 * n);
    for (int n = 0; n < kNodi; ++n) ModelloPassi[k].Add(Elemento(n < 150 ? 0 : 1, n, n + 1 < kNodi ? n + 1 : -1));
    for (int n = 0; n < 2 * kNodi; ++n) ModelloPassi[k].Add(Elemento(n % 2 ? 6 : 4, n / 2, -1));
  }
  static TfrmElencoElementi* f = new TfrmElencoElementi(nullptr);
  FullHd(*f);
  ZUGrid* muro = f->Grid("ZUGrid1");
  ZUGrid* molle = f->Grid("ZUGrid2");
  for (auto _ : state) {
    f->Button2Click();
    muro->viewport()->repaint();
    molle->viewport()->repaint();
  }
  state.counters["elementi"] = double(ModelloPassi[0].Count());
}
BENCHMARK(BM_ElencoElementiPasso)->Unit(benchmark::kMillisecond);

}  // namespace
