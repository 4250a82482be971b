// Feeds arbitrary bytes to the reading of the recent-project list at
// start-up, as the file "qor16.rfi" of the configuration folder. Every entry
// read must be valid UTF-8, whichever encoding the file was taken for.

#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Impostazioni.h"
#include "platform/ScriptedServices.h"
#include "tests/fuzz/CartellaFuzz.h"

namespace {

bool Utf8(const std::string& s) {
  QStringDecoder d(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  (void)d.decode(QByteArrayView(s.data(), qsizetype(s.size())));
  return !d.hasError();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool cartella = [] {
    ::setenv("XDG_CONFIG_HOME", CartellaFuzz().c_str(), 1);
    std::filesystem::create_directories(CartellaImpostazioni());
    return true;
  }();
  (void)cartella;
  std::ofstream(PathRecenti(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  ScriptedServices ui;
  ScopedPlatformServices installato(ui);
  ListaRecenti.reset();
  LeggiImpostazioni();
  if (ListaRecenti)
    for (const std::string& path : *ListaRecenti)
      if (!Utf8(path)) std::abort();
  return 0;
}
