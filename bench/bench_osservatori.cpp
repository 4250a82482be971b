// One "checks ran" announcement, as each run of the section checks makes it,
// on the tests' wall grown to 400 nodes, 50 stored steps (every other one
// quasi-permanent) and 20 anchor rows,
// with the program installed and its main window at 1920 x 1080: with no
// result window open, and with the results summary, the wall's
// section-check grid (the graphics window in the reinforcement view), the
// crack-width window and the errors window open, each refreshed by its
// observer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <string>

#include "app/Comandi.h"
#include "app/U_frmgrafica.h"
#include "bench/ProgrammaBench.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/OsservatoriRisultati.h"
#include "model/RisultatiPassi.h"
#include "results/U_frmrisfessurazione.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmsintesirisultati.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// The program on the grown wall, its checks run.
TfrmMain& Programma() {
  TfrmMain& window = ProgrammaBench();
  CostruisciParatiaProva({.nodi = 400, .fileTiranti = 20, .passi = 50});
  // Every other step a quasi-permanent one: the crack widths are checked too.
  for (std::size_t k = 1; k < PassiAnalisi.size(); k += 2) PassiAnalisi[k].Tipo = COMBINAZIONE_SLEQ;
  AllocRisultatiVerifiche();
  RunVerifiche();
  window.AggiornaMenu();
  return window;
}

void Annuncio(benchmark::State& state, bool finestre) {
  TfrmMain& window = Programma();
  ChiudiFinestreRisultati();
  if (finestre) {
    window.Esegui(Comando::SintesiRisultati);
    window.Esegui(Comando::RisultatiFessurazione);
    window.Esegui(Comando::VisualizzaErrori);
    window.Esegui(Comando::Grafica);
    if (frmGrafica) {
      frmGrafica->btArmPalo->trigger();
      frmGrafica->btGriglia1Click();
    }
    if (!frmSintesiRisultati || !frmRisVerSez || !frmRisFessurazione) {
      state.SkipWithError((std::string("did not open:") + (frmSintesiRisultati ? "" : " summary") +
                           (frmRisVerSez ? "" : " section checks") + (frmRisFessurazione ? "" : " crack widths"))
                              .c_str());
      return;
    }
  }
  QApplication::processEvents();
  for (auto _ : state) {
    Annuncia(EventoRisultati::VerificheEseguite);
    // What the refreshed windows repaint.
    QApplication::processEvents();
  }
  ChiudiFinestreRisultati();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_AnnuncioVerificheSenzaFinestre(benchmark::State& state) { Annuncio(state, false); }
BENCHMARK(BM_AnnuncioVerificheSenzaFinestre)->Unit(benchmark::kMillisecond);

void BM_AnnuncioVerificheConFinestre(benchmark::State& state) { Annuncio(state, true); }
BENCHMARK(BM_AnnuncioVerificheConFinestre)->Unit(benchmark::kMillisecond);

}  // namespace
