// The main window from its construction to its first painted frame: both
// menu bars, the tool bar with its pictures, the status panels, the settings
// read and the new-project defaults, then the background painted once. And
// the real program from its process start to its main window mapped on an X
// display, the figure the smoke run prints (CI bounds only a stall there).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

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

struct Avvio {
  long long pid = 0;
  long long ms = -1;
};

// One start of the real program through the smoke helper, which takes the
// time from the X server's own map event; the program inherits the settings
// folder, so no first-start question comes before its window.
std::optional<Avvio> AvviaProgramma() {
  const std::string comando = "QT_QPA_PLATFORM=xcb '" QOR_SMOKE "' start '" QOR_PROGRAMMA "'";
  std::FILE* uscita = ::popen(comando.c_str(), "r");
  if (!uscita) return std::nullopt;
  Avvio a;
  const bool letto = std::fscanf(uscita, "%lld %lld", &a.pid, &a.ms) == 2;
  ::pclose(uscita);
  if (!letto || a.pid <= 0) return std::nullopt;
  if (a.ms < 0) {
    ::kill(pid_t(a.pid), SIGKILL);
    return std::nullopt;
  }
  return a;
}

// Whether the process still runs: a zombie left to a container's first
// process, which may never reap it, has ended.
bool Vivo(long long pid) {
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!f) return false;
  char stato = 'Z';
  const bool letto = std::fscanf(f, "%*d (%*[^)]) %c", &stato) == 1;
  std::fclose(f);
  return letto && stato != 'Z';
}

// Ends the started program and waits until it has gone, so that the next
// start does not share the machine with it.
void Termina(long long pid) {
  ::kill(pid_t(pid), SIGTERM);
  for (int i = 0; Vivo(pid); ++i) {
    if (i == 1000) ::kill(pid_t(pid), SIGKILL);
    ::usleep(10000);
  }
}

// Run under xvfb-run: qor_bench --benchmark_filter=ProcessStart.
void BM_ProcessStartToMappedWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display: run under xvfb-run -a");
    return;
  }
  Configurazione();
  for (auto _ : state) {
    const std::optional<Avvio> a = AvviaProgramma();
    if (!a) {
      state.SkipWithError("the program's main window was not mapped");
      return;
    }
    state.SetIterationTime(double(a->ms) / 1000.0);
    Termina(a->pid);
  }
}
BENCHMARK(BM_ProcessStartToMappedWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
