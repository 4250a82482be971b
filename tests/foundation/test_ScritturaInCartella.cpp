// The single-file writers into a job's folder (a file saved whole, the
// exported drawings: JPEG, BMP, DXF) against the job folder renamed,
// replaced by another job, deleted or made read-only before each of their
// file operations; a writer that opens its folder by path inside a folder
// judged before it; a writer that makes the folder it writes into.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/CartellaAperta.h"
#include "foundation/Zu_file.h"
#include "tests/fixture/CartelleMosse.h"
#include "tests/fixture/TempFolder.h"

namespace test_scritturaincartella {
namespace {

using cartelle_mosse::Esito;

TEST(ScritturaInCartella, AJobFolderMovedReplacedDeletedOrLockedUnderAWriterKeepsEachFileWholeOrNone) {
  for (const cartelle_mosse::ScrittoreDiUnFile& s : cartelle_mosse::ScrittoriDiUnFile()) {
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

namespace fs = std::filesystem;

// A folder judged, then moved and another put at its path before a writer
// opens its own folder by a path: a path inside the judged one, however
// spelled, reaches the folder judged; one beside it whose name only begins
// the same does not.
TEST(ScritturaInCartella, APathInsideAJudgedFolderReachesTheFolderJudgedHoweverSpelled) {
  struct Caso {
    const char* nome;
    const char* path;     // from the base folder
    const char* giudicato;  // where the file lands, from the base; null: beside, where the path says
  } casi[] = {
      {"in a sub-folder", "lavoro/_immagini/d.wmf", "spostato/_immagini/d.wmf"},
      {"in the folder itself, through a sub-folder and back", "lavoro/_immagini/../d.wmf", "spostato/d.wmf"},
      {"doubled separators and a dot", "lavoro//_immagini/./d.wmf", "spostato/_immagini/d.wmf"},
      {"through a link to the folder", "collegamento/_immagini/d.wmf", "spostato/_immagini/d.wmf"},
      {"a folder beside it whose name begins the same", "lavoro2/_immagini/d.wmf", nullptr},
  };
  const std::vector<std::uint8_t> bytes(300, 0x5A);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    TempFolder tmp;
    const fs::path base = tmp.Path();
    for (const char* f : {"lavoro/_immagini", "lavoro2/_immagini"}) fs::create_directories(base / f);
    fs::create_directory_symlink("lavoro", base / "collegamento");
    std::string errore;
    bool scritto = false;
    {
      const AttraversoCartella attraverso(std::make_shared<const CartellaAperta>((base / "lavoro").string()));
      fs::rename(base / "lavoro", base / "spostato");
      fs::create_directories(base / "lavoro" / "_immagini");
      const auto altroPrima = FolderContents(base / "lavoro");
      scritto = SaveFileAtomic((base / c.path).string(), bytes, &errore);
      EXPECT_EQ(FolderContents(base / "lavoro"), altroPrima) << "the folder put at the judged one's path was written into";
    }
    const fs::path dove = base / (c.giudicato ? c.giudicato : c.path);
    EXPECT_EQ(ReadBytes(dove), bytes) << dove;
    // Put in place where the judged folder now is, not where it was asked
    // for: said.
    EXPECT_EQ(scritto, c.giudicato == nullptr) << errore;
    if (c.giudicato) {
      EXPECT_NE(errore.find("spostata"), std::string::npos) << errore;
    }
  }
}

// Nothing at the judged path: a folder made there afterwards is not written
// into, and the writer fails with the reason.
TEST(ScritturaInCartella, AJudgedFolderThatWasNotThereIsNotWrittenIntoWhenOneIsMadeThere) {
  TempFolder tmp;
  const fs::path lavoro = tmp.Path() / "lavoro";
  std::string errore;
  {
    const AttraversoCartella attraverso(std::make_shared<const CartellaAperta>(lavoro.string()));
    fs::create_directories(lavoro / "_immagini");
    EXPECT_FALSE(SaveFileAtomic((lavoro / "_immagini" / "d.wmf").string(), std::vector<std::uint8_t>(10, 1), &errore));
  }
  EXPECT_TRUE(fs::is_empty(lavoro / "_immagini"));
  EXPECT_NE(errore.find("File o cartella inesistente"), std::string::npos) << errore;
}

// A writer that makes the job folder and writes its file through the folder
// it made, swept from before the folder is made: another job put at the
// path before it is made or before it is opened is never written into, and
// a folder moved or deleted before it was opened is told as such.
TEST(ScritturaInCartella, AFolderMadeIsWrittenIntoOnlyAsTheFolderMade) {
  const std::vector<std::uint8_t> bytes(3000, 0x44);
  cartelle_mosse::Spazza(
      ".", {{"dati.dat", std::nullopt}},
      [&](const std::string& cartella) {
        const fs::path lavoro = fs::path(cartella).parent_path();
        const CartellaAperta madre(lavoro.parent_path().string());
        const auto fatta = std::make_shared<const CartellaAperta>(CartellaAperta::Crea{}, madre,
                                                                  lavoro.filename().string(), lavoro.string());
        Esito e;
        if (!fatta->Ok()) {
          e.messaggio = fatta->Sorte().empty() ? MotivoSistema(fatta->Codice()) : fatta->Sorte();
          return e;
        }
        FileAtomico file(fatta, "dati.dat", (lavoro / "dati.dat").string());
        const bool scritto = file.Scrivi(bytes) && file.Concludi();
        const std::string sorte = fatta->Sorte();
        e.ok = scritto && sorte.empty();
        e.messaggio = file.Errore() + sorte;
        return e;
      },
      {}, true);
}

}  // namespace
}  // namespace test_scritturaincartella
