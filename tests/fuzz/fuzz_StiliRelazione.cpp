// Feeds arbitrary bytes to the report styles' reading of their block of the
// settings file, and opens a report with what was read, so the style
// prefixes are built from every font height and attribute a file can hold.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ScriptedServices.h"
#include "report/Gestionerelazione.h"
#include "report/Gestionerelazione_stili.h"
#include "tests/fuzz/CartellaFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string rtf = (CartellaFuzz() / "relazione.rtf").string();
  ScriptedServices ui;
  ScopedPlatformServices installato(ui);
  cOpzFormato letti;
  if (!letti.Read(std::span(data, size))) return 0;
  OpzioniFormato = letti;
  bool ok = false;
  GeneratoreRelazione relazione(ok, rtf, "QOR", size % 2 == 1, false, "");
  return 0;
}
