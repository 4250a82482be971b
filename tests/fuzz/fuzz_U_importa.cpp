// Feeds arbitrary text to the import of the old format. The import reads a
// file, so each input is written to one scratch file of this process first;
// inputs without the converter's mark are given it, so the sections are
// reached.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/ClearLavoro.h"
#include "model/NuovoLavoro.h"
#include "model/U_importa.h"
#include "platform/ScriptedServices.h"
#include "tests/fuzz/CartellaFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = (CartellaFuzz() / "importa.txt").string();
  std::string testo(reinterpret_cast<const char*>(data), size);
  if (testo.rfind("MM_CONVERT_QOR10", 0) != 0) testo = "MM_CONVERT_QOR10\n" + testo;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << testo;
  ScriptedServices ui;
  ScopedPlatformServices installato(ui);
  ImportaFileTxt(file);
  ClearLavoro(1);
  return 0;
}
