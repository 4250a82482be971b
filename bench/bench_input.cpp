// The graphic input window at a full-HD drawing area, on the drawing tests'
// wall project with 400-vertex ground profiles, 10 layers and 50 loads: one
// drag step of a profile vertex and of a layer surface (the model changed,
// the overlay drawn over the cached frame, the area painted), and full
// redraws of the profile and layer modes (the frame drawn again and painted).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchQt.h"
#include "app/U_frminputgrafico.h"
#include "foundation/Zu_utility.h"
#include "model/Carico.h"
#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/Superficie.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// The project: the shared wall with dense profiles, ten layers and fifty
// loads of condition 0, half on the wall and half on the ground.
void Progetto() {
  CostruisciParatiaProva({.puntiProfilo = 400, .terreni = 10});
  for (int i = 0; i < 25; ++i) {
    CARICO parete;
    parete.tipo = i % 2 ? CARICO_DISTRIBUITO : CARICO_CONCENTRATO;
    parete.suProfilo = 0;
    parete.condizione = 0;
    parete.punto = {0, -0.25 * i};
    parete.fx = 1000 + 10 * i;
    parete.p1 = {0, -0.25 * i};
    parete.p2 = {0, -0.25 * i - 0.2};
    parete.q1 = parete.q2 = 500;
    CarichiParatia.Add(parete);
    CARICO terreno = parete;
    terreno.suProfilo = 1;
    terreno.punto = {0.8 * i + 0.5, 0};
    terreno.p1 = {0.8 * i + 0.5, 0};
    terreno.p2 = {0.8 * i + 0.9, 0};
    terreno.fy = 800;
    CarichiProfilo.Add(terreno);
  }
  UpdateCarichiProfilo();
}

// The window in mode `modo` on the project, its drawing area 1920 x 1080,
// the frame drawn.
TfrmInputGrafico& Finestra(std::int32_t modo) {
  EnsureQtApplication();
  static TfrmInputGrafico* finestra = nullptr;
  Progetto();
  if (!finestra) {
    finestra = new TfrmInputGrafico(nullptr);
    finestra->resize(1920 + 60, 1080 + 90);
    finestra->show();
    QApplication::processEvents();
    const QSize area = finestra->Superficie()->size();
    finestra->resize(finestra->size() + QSize(1920, 1080) - area);
    QApplication::processEvents();
  }
  QAction* modi[] = {finestra->btProfilo, finestra->btCarichi, finestra->btCarProf,
                     finestra->btVincoli, finestra->btStrati,  finestra->btProfFasi};
  modi[modo]->trigger();
  finestra->RefreshModello();
  finestra->Superficie()->repaint();
  return *finestra;
}

void Dipingi(TfrmInputGrafico& w) { QApplication::sendPostedEvents(w.Superficie()->window(), QEvent::UpdateRequest); }

// Drags from logical point `da` up and down by a centimetre a step.
void Trascina(benchmark::State& state, TfrmInputGrafico& w, TPoint da) {
  w.btSposta->trigger();
  MouseDownInput(w, Qt::LeftButton, da.x, da.y);
  if (!w.sel.trascina) {
    state.SkipWithError("nothing picked");
    return;
  }
  const int disegni = w.Superficie()->FrameDrawn();
  int passo = 0;
  for (auto _ : state) {
    ++passo;
    MouseMoveInput(w, da.x + passo % 2, da.y - passo % 2);
    Dipingi(w);
  }
  if (w.Superficie()->FrameDrawn() != disegni) state.SkipWithError("the frame was drawn again");
  w.sel.trascina = 0;
  MouseUpInput(w, da.x, da.y);
  state.counters["pixel"] = w.Superficie()->width() * w.Superficie()->height();
}

void BM_InputTrascinaVertice(benchmark::State& state) {
  TfrmInputGrafico& w = Finestra(MODO_PROFILO);
  const cPoint2D v = ProfiloMonte.Get(ProfiloMonte.Count() / 2);
  Trascina(state, w, v.ToTPoint(ScalaDisegno));
}
BENCHMARK(BM_InputTrascinaVertice)->Unit(benchmark::kMillisecond);

void BM_InputTrascinaSuperficie(benchmark::State& state) {
  TfrmInputGrafico& w = Finestra(MODO_STRATI);
  Trascina(state, w, {0, RoundInt(Superfici[4].GetQuota(0.0) * ScalaDisegno)});
}
BENCHMARK(BM_InputTrascinaSuperficie)->Unit(benchmark::kMillisecond);

void Ridisegno(benchmark::State& state, std::int32_t modo) {
  TfrmInputGrafico& w = Finestra(modo);
  for (auto _ : state) {
    w.Ridisegna();
    w.Superficie()->repaint();
  }
}

void BM_InputRidisegnoModo0(benchmark::State& state) { Ridisegno(state, MODO_PROFILO); }
BENCHMARK(BM_InputRidisegnoModo0)->Unit(benchmark::kMillisecond);

void BM_InputRidisegnoModo4(benchmark::State& state) { Ridisegno(state, MODO_STRATI); }
BENCHMARK(BM_InputRidisegnoModo4)->Unit(benchmark::kMillisecond);

}  // namespace
