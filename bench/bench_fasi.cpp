// The phases dialog at the sizes a long project reaches: a sequence of 200
// phases generated from 199 constraints and confirmed (checks, renumbering
// and 200 phase profiles of 400 points), and "Aggiungi" at the end of an
// 800-operation sequence as the user meets it (the operation dialog, the
// append with its checks, the sort, the levels and the grid).
#include <benchmark/benchmark.h>

#include <QDialog>
#include <QPushButton>

#include "bench/BenchQt.h"
#include "dialogs/input/FasiScavo.h"
#include "dialogs/input/U_frmdeffasi.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace {

constexpr double kAltezza = 20.0;  // m above the excavation bottom

// A new project 20 m high whose downhill profile has `punti` vertices.
void Progetto(int punti) {
  RipristinaModello();
  InitNuovoLavoro();
  SetPuntoValleParatia(Dimensioni.altezzaFuoriTerra - kAltezza);
  Dimensioni.altezzaFuoriTerra = kAltezza;
  ProfiloValle.Clear();
  for (int i = 0; i < punti; ++i) ProfiloValle.Add(cPoint2D(-40.0 + 40.0 * i / punti, -kAltezza));
  ProfiloValle.Add(cPoint2D(0, -kAltezza));
}

// 199 constraints, one every 0.1 m: 199 excavations and the last to H.
void BM_GeneraEConfermaFasi(benchmark::State& state) {
  Progetto(399);
  for (int j = 1; j < 200; ++j) {
    VINCOLO v;
    v.quota = -0.1 * j;
    Vincoli.Add(v);
  }
  for (auto _ : state) {
    EliminaOperazioni();
    EliminaProfiliFase();
    REC_FASE lavoro;
    GeneraFasi(FASI_VINCOLI, false, lavoro);
    benchmark::DoNotOptimize(ConfermaFasi(true));
  }
  state.counters["fasi"] = Lavoro.nFasi;
  state.counters["operazioni"] = double(OperazioniFase.size());
  state.counters["punti"] = ProfiliFase.empty() ? 0 : ProfiliFase[0].Count();
  RipristinaModello();
}
BENCHMARK(BM_GeneraEConfermaFasi)->Unit(benchmark::kMillisecond);

// 800 operations: excavations down to H, each with a seismic action in or
// out and a load condition.
void Sequenza800() {
  Progetto(10);
  for (int f = 0; f < 400; ++f) {
    OperazioniFase.push_back(OperazioneFase(f, FASE_SCAVO, AZIONE_INSERIMENTO, -1, kAltezza * (f + 1) / 400));
    OperazioniFase.push_back(OperazioneFase(f, FASE_SISMA, f % 2 ? AZIONE_RIMOZIONE : AZIONE_INSERIMENTO));
  }
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
}

void BM_AggiungiInCoda(benchmark::State& state) {
  EnsureQtApplication();
  Sequenza800();
  ScriptedServices ui;
  ScopedPlatformServices servizi(ui);
  TfrmDefFasi dialogo(nullptr);
  dialogo.show();
  QApplication::processEvents();
  auto* aggiungi = dialogo.findChild<QPushButton*>("btaggiungifase");
  for (auto _ : state) {
    ui.QueueDialog([](QDialog& d) {
      static_cast<TZUForm&>(d).Accept();
      return d.result();
    });
    aggiungi->click();
    QApplication::processEvents();
    state.PauseTiming();
    OperazioniFase.pop_back();
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    state.ResumeTiming();
  }
  state.counters["operazioni"] = double(OperazioniFase.size() + 1);
  dialogo.Discard();
  RipristinaModello();
}
BENCHMARK(BM_AggiungiInCoda)->Unit(benchmark::kMillisecond);

// The same append without the windows: checks, sort and levels.
void BM_AggiungiInCodaSenzaFinestre(benchmark::State& state) {
  Sequenza800();
  REC_FASE op = OperazioneFase(400, FASE_SCAVO, AZIONE_INSERIMENTO, -1, kAltezza);
  for (auto _ : state) {
    AggiungiOperazione(op);
    OrdinaFasi();
    RicalcolaQuote();
    OperazioniFase.pop_back();
  }
  RipristinaModello();
}
BENCHMARK(BM_AggiungiInCodaSenzaFinestre)->Unit(benchmark::kMicrosecond);

}  // namespace
