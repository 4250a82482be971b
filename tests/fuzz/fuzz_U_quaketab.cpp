// Feeds arbitrary bytes to the import of the seismic-site file the site tool
// leaves in the job folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "model/U_quaketab.h"
#include "model/U_statusfile.h"
#include "platform/ScriptedServices.h"
#include "tests/fuzz/CartellaFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CartellaLavoro.SetCartellaLavoro(CartellaFuzz().string());
  std::ofstream(CartellaFuzz() / kFileQuakeTab, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  ScriptedServices ui;
  ScopedPlatformServices installato(ui);
  cQuakeTaba sito;
  ImportaParametriSito(CartellaLavoro, sito);
  return 0;
}
