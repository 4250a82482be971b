// The main window from its construction to its first painted frame: both
// menu bars, the tool bar with its pictures, the status panels, the settings
// read and the new-project defaults, then the background painted once.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QEvent>
#include <filesystem>

#include "app/ComandiPrincipali.h"
#include "app/Impostazioni.h"
#include "app/Main.h"
#include "bench/BenchQt.h"
#include "foundation/Zu_file.h"

namespace {

// Counts the paint events of the client area.
class Dipinti : public QObject {
 public:
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    return false;
  }
};

// A settings file, so that no first-start question is asked.
void Configurazione() {
  static const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qor_bench_config";
  ::setenv("XDG_CONFIG_HOME", cartella.c_str(), 1);
  std::filesystem::create_directories(CartellaImpostazioni());
  SaveFileAtomic(PathImpostazioni(), ScriviImpostazioniIn(IMPOSTAZIONI()));
}

void BM_MainWindowToFirstPaint(benchmark::State& state) {
  EnsureQtApplication();
  Configurazione();
  InstallaComandiPrincipali();
  for (auto _ : state) {
    TfrmMain window;
    Dipinti dipinti;
    window.Sfondo()->viewport()->installEventFilter(&dipinti);
    window.resize(1920, 1080);
    window.show();
    while (dipinti.n == 0) QApplication::processEvents();
    state.PauseTiming();
    window.hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
