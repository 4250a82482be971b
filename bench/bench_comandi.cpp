// Each window command of the main window, as the program installs it, to
// the first painted frame of the window it opens, on the tests' wall grown
// to 400 nodes, 50 stored steps and 20 anchor rows, the main window at
// 1920 x 1080. The windows are closed between runs, so each run builds its
// window anew. Every dialog and message box is answered by a script.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <memory>

#include "app/Comandi.h"
#include "bench/ProgrammaBench.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// Whether a window other than the main window, or a graphic window inside
// it, has painted since the last reset. Qt paints a window's dirty widgets
// in one pass, so the event-loop round that delivers the first paint event
// also paints the rest of the frame.
class PrimoDipinto : public QObject {
 public:
  explicit PrimoDipinto(const QWidget* main) : main_(main) {}
  bool fatto = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || fatto) return false;
    for (const QObject* p = o; p; p = p->parent())
      if (qobject_cast<const QMdiSubWindow*>(p) || (p->isWidgetType() && static_cast<const QWidget*>(p)->isWindow() &&
                                                    p != main_)) {
        fatto = true;
        break;
      }
    return false;
  }

 private:
  const QWidget* main_;
};

// The program on the grown wall.
TfrmMain& Programma() {
  TfrmMain& window = ProgrammaBench();
  CostruisciParatiaProva({.nodi = 400, .fileTiranti = 20, .passi = 50});
  window.AggiornaMenu();
  return window;
}

void Chiudi() {
  ChiudiFinestre(true);
  ChiudiFinestreRisultati();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

void BM_Comando(benchmark::State& state, Comando comando) {
  TfrmMain& window = Programma();
  PrimoDipinto dipinto(&window);
  qApp->installEventFilter(&dipinto);
  // The new project's start opens the graphics window.
  Chiudi();
  bool dipinti = true;
  for (auto _ : state) {
    dipinto.fatto = false;
    window.Esegui(comando);
    for (int giri = 0; !dipinto.fatto && giri < 10000; ++giri) QApplication::processEvents();
    state.PauseTiming();
    dipinti = dipinti && dipinto.fatto;
    Chiudi();
    state.ResumeTiming();
  }
  qApp->removeEventFilter(&dipinto);
  if (!dipinti) state.SkipWithError("no window painted");
}

// The window commands, by their Italian item.
const struct {
  const char* nome;
  Comando comando;
} kComandi[] = {
    {"DatiGenerali", Comando::DatiGenerali},
    {"ProfiloTerreno", Comando::ProfiloTerreno},
    {"Terreno", Comando::Terreno},
    {"Stratigrafia", Comando::Stratigrafia},
    {"TipologiaTiranti", Comando::TipologiaTiranti},
    {"Geometria", Comando::Geometria},
    {"Cordoli", Comando::Cordoli},
    {"Tiranti", Comando::Tiranti},
    {"Vincoli", Comando::Vincoli},
    {"Puntoni", Comando::Puntoni},
    {"CarichiProfilo", Comando::CarichiProfilo},
    {"CarichiParatia", Comando::CarichiParatia},
    {"ElencoCondizioni", Comando::ElencoCondizioni},
    {"ElencoFasi", Comando::ElencoFasi},
    {"InputGrafico", Comando::InputGrafico},
    {"Grafica", Comando::Grafica},
    {"VisualizzaRisultati", Comando::VisualizzaRisultati},
    {"SintesiRisultati", Comando::SintesiRisultati},
    {"Dettagli", Comando::Dettagli},
    {"RisultatiParatia", Comando::RisultatiParatia},
    {"RisultatiTiranti", Comando::RisultatiTiranti},
    {"RisultatiPuntoni", Comando::RisultatiPuntoni},
    {"RisultatiVincoli", Comando::RisultatiVincoli},
    {"MeshParatia", Comando::MeshParatia},
};

[[maybe_unused]] const bool registrati = [] {
  for (const auto& c : kComandi)
    benchmark::RegisterBenchmark((std::string("BM_Comando/") + c.nome).c_str(), BM_Comando, c.comando)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
