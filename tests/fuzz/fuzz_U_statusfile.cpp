// Feeds arbitrary bytes to the reading of a project pointer file (the file
// the user opens, which names the job folder beside it).

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "model/U_statusfile.h"
#include "tests/fuzz/CartellaFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = (CartellaFuzz() / "progetto.zuq").string();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  StatusFile status;
  PointerFileRead(status, file);
  return 0;
}
