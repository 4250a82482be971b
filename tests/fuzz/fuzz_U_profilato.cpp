// Feeds arbitrary bytes to the import of the three steel-profile files the
// profile tool leaves in the job folder; the first byte picks the file, the
// rest is the file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "model/U_profilato.h"
#include "model/U_statusfile.h"
#include "platform/ScriptedServices.h"
#include "tests/fuzz/CartellaFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kFile[] = {kFileProfiloCordolo, kFileProfiloPuntone, kFileProfiloSezione};
  const char* nome = kFile[data[0] % 3];
  CartellaLavoro.SetCartellaLavoro(CartellaFuzz().string());
  std::ofstream(CartellaFuzz() / nome, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
  ScriptedServices ui;
  ScopedPlatformServices installato(ui);
  cProfilato p;
  ImportaProfilato(CartellaLavoro, nome, p);
  std::filesystem::remove(CartellaFuzz() / nome);
  return 0;
}
