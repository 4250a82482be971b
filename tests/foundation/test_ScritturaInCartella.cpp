// The single-file writers into a job's folder (a file saved whole, the
// exported drawings: JPEG, BMP, DXF) against the job folder renamed,
// replaced by another job, deleted or made read-only before each of their
// file operations.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Zu_dxfout.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_immagine.h"
#include "tests/fixture/CartelleMosse.h"

namespace test_scritturaincartella {
namespace {

using cartelle_mosse::Esito;

// A small grey picture, 3 x 2 pixels of three bytes.
const std::uint8_t kGrigio[18] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                  0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

TRgbPixels Pixel() {
  TRgbPixels p;
  p.data = kGrigio;
  p.width = 3;
  p.height = 2;
  p.stride = 9;
  return p;
}

// A writer into the folder: its file's name and the call that writes it.
struct Scrittore {
  const char* nome;
  const char* file;
  bool (*scrivi)(const std::string& path, std::string* errore);
};

const Scrittore kScrittori[] = {
    {"a file saved whole", "disegno.wmf",
     [](const std::string& path, std::string* errore) {
       const std::vector<std::uint8_t> bytes(5000, 0x5A);
       return SaveFileAtomic(path, bytes, errore);
     }},
    {"JPEG", "disegno.jpg", [](const std::string& path, std::string* errore) { return SaveJpeg(path, Pixel(), 90, errore); }},
    {"BMP", "disegno.bmp", [](const std::string& path, std::string* errore) { return SaveBmp(path, Pixel(), errore); }},
    {"DXF", "disegno.dxf",
     [](const std::string& path, std::string* errore) {
       const std::string strati[] = {"0"};
       const std::int32_t colori[] = {7};
       ZuDxfFile dxf(path, strati, colori);
       return dxf.Finish(errore);
     }},
};

TEST(ScritturaInCartella, AJobFolderMovedReplacedDeletedOrLockedUnderAWriterKeepsEachFileWholeOrNone) {
  for (const Scrittore& s : kScrittori) {
    for (const bool esiste : {true, false}) {
      SCOPED_TRACE(std::string(s.nome) + (esiste ? ", over an older file" : ", a new file"));
      const std::optional<std::string> vecchio = esiste ? std::optional<std::string>("il disegno di ieri") : std::nullopt;
      cartelle_mosse::Spazza("_immagini", {{s.file, vecchio}}, [&](const std::string& cartella) {
        Esito e;
        e.ok = s.scrivi(cartella + "/" + s.file, &e.messaggio);
        return e;
      });
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace test_scritturaincartella
