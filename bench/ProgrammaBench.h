#pragma once
// The whole program for the benchmarks that drive its windows: installed,
// its settings in a folder of their own, its one main window shown at
// 1920 x 1080 and past its start sequence, every dialog and message box
// answered by a script. Made once for the benchmark program (there is one
// main window per run); each benchmark builds the project it needs.

#include <stdlib.h>

#include <QApplication>
#include <QDialog>
#include <filesystem>

#include "app/Impostazioni.h"
#include "app/Main.h"
#include "app/programma/Programma.h"
#include "bench/BenchQt.h"
#include "foundation/Zu_file.h"
#include "platform/ScriptedServices.h"

inline TfrmMain& ProgrammaBench() {
  static TfrmMain* window = nullptr;
  if (window) return *window;
  EnsureQtApplication();
  static ScriptedServices ui;
  static ScopedPlatformServices servizi(ui);
  static const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "qor_bench_programma";
  ::setenv("XDG_CONFIG_HOME", cartella.c_str(), 1);
  std::filesystem::create_directories(CartellaImpostazioni());
  SaveFileAtomic(PathImpostazioni(), ScriviImpostazioniIn(IMPOSTAZIONI()));
  InstallaProgramma();
  // The about box, then "Crea Nuovo Lavoro" in the start dialog.
  for (int i = 0; i < 2; ++i) ui.QueueDialog([](QDialog&) { return 1; });
  window = new TfrmMain;
  window->resize(1920, 1080);
  window->show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  return *window;
}
