// Feeds arbitrary bytes to the reading of the settings file at start-up, as
// the file "qorE16.ini" of the configuration folder. What reads whole must
// write back and read again to the same settings.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Impostazioni.h"
#include "foundation/Zu_lingua.h"
#include "platform/ScriptedServices.h"
#include "tests/fuzz/CartellaFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool cartella = [] {
    ::setenv("XDG_CONFIG_HOME", CartellaFuzz().c_str(), 1);
    std::filesystem::create_directories(CartellaImpostazioni());
    return true;
  }();
  (void)cartella;
  std::ofstream(PathImpostazioni(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  ScriptedServices ui;
  ScopedPlatformServices installato(ui);
  Impostazioni = {};
  Lingua = 0;
  LeggiImpostazioni();
  if (Lingua != 0 && Lingua != 1) std::abort();
  IMPOSTAZIONI riletta;
  if (LeggiImpostazioniDa(ScriviImpostazioniIn(Impostazioni), riletta) != EsitoLettura::Completa ||
      !(riletta == Impostazioni))
    std::abort();
  return 0;
}
