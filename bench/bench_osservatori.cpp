// One "checks ran" announcement, as each run of the section checks makes it,
// on the tests' wall grown to 400 nodes, 50 stored steps (every other one
// quasi-permanent) and 20 anchor rows,
// with the program installed and its main window at 1920 x 1080: with no
// result window open, and with the results summary, the wall's
// section-check grid (the graphics window in the reinforcement view), the
// crack-width window and the errors window open, each refreshed by its
// observer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <filesystem>
#include <string>

#include "app/Comandi.h"
#include "app/Impostazioni.h"
#include "app/Main.h"
#include "app/U_frmgrafica.h"
#include "app/programma/Programma.h"
#include "bench/BenchQt.h"
#include "foundation/Zu_file.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/OsservatoriRisultati.h"
#include "model/RisultatiPassi.h"
#include "platform/ScriptedServices.h"
#include "results/U_frmrisfessurazione.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmsintesirisultati.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

TfrmMain& Programma() {
  static TfrmMain* window = nullptr;
  if (window) return *window;
  EnsureQtApplication();
  static ScriptedServices ui;
  static ScopedPlatformServices servizi(ui);
  static const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qor_bench_osservatori";
  ::setenv("XDG_CONFIG_HOME", cartella.c_str(), 1);
  std::filesystem::create_directories(CartellaImpostazioni());
  SaveFileAtomic(PathImpostazioni(), ScriviImpostazioniIn(IMPOSTAZIONI()));
  InstallaProgramma();
  // The about box, then "Crea Nuovo Lavoro", which opens the graphics window.
  for (int i = 0; i < 2; ++i) ui.QueueDialog([](QDialog&) { return 1; });
  window = new TfrmMain;
  window->resize(1920, 1080);
  window->show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  CostruisciParatiaProva({.nodi = 400, .fileTiranti = 20, .passi = 50});
  // Every other step a quasi-permanent one: the crack widths are checked too.
  for (std::size_t k = 1; k < PassiAnalisi.size(); k += 2) PassiAnalisi[k].Tipo = COMBINAZIONE_SLEQ;
  AllocRisultatiVerifiche();
  RunVerifiche();
  window->AggiornaMenu();
  return *window;
}

void Annuncio(benchmark::State& state, bool finestre) {
  TfrmMain& window = Programma();
  ChiudiFinestreRisultati();
  if (finestre) {
    window.Esegui(Comando::SintesiRisultati);
    window.Esegui(Comando::RisultatiFessurazione);
    window.Esegui(Comando::VisualizzaErrori);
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
