// Feeds arbitrary bytes to the reader of the project data file. Inputs that do
// not start with a known magic get a current header with a date-version
// chosen by their first byte, so the model blocks of every release are
// reached rather than stopping at the magic test.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/ClearLavoro.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/fuzz/CartellaFuzz.h"

namespace {

constexpr std::int32_t kVersioni[] = {20140101, 20150110, 20171212, 20180303, 20180331, 20190324,
                                      20190523, 20200512, 20200721, 20200909, 20201006, 20210709,
                                      20230928};

std::string ConTestata(const std::uint8_t* data, std::size_t size) {
  std::string file(reinterpret_cast<const char*>(data), size);
  if (file.rfind("MM VELMO QOR", 0) == 0 || size == 0) return file;
  char testata[28] = {};
  std::strncpy(testata, "MM VELMO QOR 16.0", 20);
  const std::int32_t versione = kVersioni[data[0] % std::size(kVersioni)];
  std::memcpy(testata + 20, &versione, 4);
  return std::string(testata, sizeof testata) + file.substr(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path cartella = [] {
    const std::filesystem::path c = CartellaFuzz() / "Job";
    std::filesystem::create_directories(c);
    return c;
  }();
  std::ofstream(cartella / "dati.dat", std::ios::binary | std::ios::trunc) << ConTestata(data, size);
  ScriptedServices ui;
  ScopedPlatformServices installato(ui);
  CartellaLavoro.SetCartellaLavoro(cartella.string());
  int bare = 0;
  ProjectLoad((cartella.string() + ".zuq"), bare);
  ClearLavoro(1);
  return 0;
}
