// Projects saved with values no wall can have (tests/fixture/ValoriImpossibili.h),
// one benchmark argument a case: the graphics window opened and drawn with
// its enabled reinforcement views, the graphic input window opened and
// drawn, and the whole Italian report with its figures. Each must stay well
// under a second: a stem face at 90° once took 18 s to report and 13.6 s to
// draw its bars.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <filesystem>

#include "ProgrammaBench.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/ValoriImpossibili.h"

namespace {

void Chiudi(QWidget* w) {
  if (!w) return;
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The case's project opened and checked, every stored step in the report.
// The windows the last report drew its figures in go first, as opening a
// project closes them in the program.
const ValoreImpossibile& Apri(benchmark::State& state) {
  ProgrammaBench();
  Chiudi(frmGrafica);
  Chiudi(frmInputGrafico);
  const ValoreImpossibile& caso = ValoriImpossibili()[std::size_t(state.range(0))];
  state.SetLabel(caso.nome);
  ApriValoreImpossibile(caso);
  RunVerifiche();
  ::Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) ::Relazione.Combinazioni.Add(1);
  return caso;
}

void Casi(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < ValoriImpossibili().size(); ++i) b->Arg(std::int64_t(i));
}

void BM_ValoreImpossibileFinestre(benchmark::State& state) {
  Apri(state);
  for (auto _ : state) {
    auto* g = new TfrmGrafica(nullptr);
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->resize(640, 480);
    g->show();
    g->Superficie()->grab();
    for (QAction* a : {g->btArmPalo, g->btArmMuro, g->btArmCordoli})
      if (a->isEnabled()) {
        a->trigger();
        g->Superficie()->grab();
      }
    g->btProfilo->trigger();
    auto* i = new TfrmInputGrafico(nullptr);
    i->setAttribute(Qt::WA_DeleteOnClose);
    i->resize(640, 480);
    i->show();
    i->Superficie()->grab();
    Chiudi(i);
    Chiudi(g);
  }
}
BENCHMARK(BM_ValoreImpossibileFinestre)->Apply(Casi)->Unit(benchmark::kMillisecond);

// The report draws its figures in the two graphic windows, open as the
// user leaves them.
void BM_ValoreImpossibileRelazione(benchmark::State& state) {
  Apri(state);
  auto* g = new TfrmGrafica(nullptr);
  g->resize(640, 480);
  g->show();
  frmGrafica.Set(g);
  auto* i = new TfrmInputGrafico(nullptr);
  i->resize(640, 480);
  i->show();
  frmInputGrafico.Set(i);
  const std::string path = (std::filesystem::temp_directory_path() / "bench_valori_impossibili.rtf").string();
  int figure = 0;
  for (auto _ : state) {
    bool ok = false;
    RelazioneQOR r(ok, path, "QOR", false, false);
    if (!ok || !r.GeneraRelazione(0)) state.SkipWithError("the report was not written");
    figure = r.nFigure;
  }
  state.counters["figure"] = figure;
  std::filesystem::remove(path);
}
BENCHMARK(BM_ValoreImpossibileRelazione)->Apply(Casi)->Unit(benchmark::kMillisecond);

}  // namespace
