// The data file read through one handle: another copy of the program saving
// over it while it is opened (before each of the reader's file operations in
// turn, no timing) leaves the open project one file's whole, and the state
// noted for the next save that of the file read. Saved through one handle on
// the job folder: the folder the save asks about is the folder it writes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Dati.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/CartelleMosse.h"
#include "tests/fixture/GuastiFile.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_letturaunica {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::uint64_t Inode(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? std::uint64_t(st.st_ino) : 0;
}

TEST(LetturaUnica, ADataFileSavedOverWhileItIsOpenedOpensOneFileWholeAndASaveThenLeavesItAlone) {
  CartellaProgetto cartella;
  CostruisciProgetto();
  const Bytes a = ProjectBytes();
  DatiGenerali.progetto = "Un altro progetto";
  const Bytes b = ProjectBytes();
  ASSERT_NE(a, b);
  const fs::path altro = cartella.tmp.Path() / "altra_copia.dat";

  int operazioni = 0;
  {
    WriteBytes(cartella.Dati(), a);
    PrimaDiOgniOperazione conta([](int) {});
    int bare = 0;
    ASSERT_EQ(ProjectLoad(cartella.Zuq(), bare), 1);
    operazioni = conta.Contate();
  }
  ASSERT_GT(operazioni, 0);
  for (int n = 0; n < operazioni; ++n) {
    SCOPED_TRACE("the data file saved over before file operation " + std::to_string(n));
    WriteBytes(cartella.Dati(), a);
    WriteBytes(altro, b);
    int bare = 0;
    int esito = 0;
    {
      PrimaDiOgniOperazione prima([&](int k) {
        if (k == n) fs::rename(altro, cartella.Dati());
      });
      esito = ProjectLoad(cartella.Zuq(), bare);
    }
    ASSERT_EQ(esito, 1);
    const Bytes caricato = ProjectBytes();
    EXPECT_TRUE(caricato == a || caricato == b) << "the project opened is no one file's";
    // Saved over after it was read: the next save's question is the
    // program's other rule, not this one's.
    if (caricato != ReadBytes(cartella.Dati())) continue;
    const std::uint64_t prima = Inode(cartella.Dati());
    const std::size_t messaggi = cartella.Testi().size();
    ASSERT_EQ(ProjectSave(), 1);
    EXPECT_EQ(cartella.Testi().size(), messaggi) << "a save with nothing changed asked";
    EXPECT_EQ(Inode(cartella.Dati()), prima) << "a save with nothing changed wrote the file again";
    EXPECT_EQ(ReadBytes(cartella.Dati()), caricato);
    if (HasFailure()) return;
  }
}

// The job folder renamed, replaced by another job, deleted or made
// read-only before each of the save's file operations, from the one that
// opens the folder it judges: another job moved to the path is never
// written into without the user's word (No, the default, here).
TEST(LetturaUnica, TheDataFileIsSavedOnlyIntoTheJobFolderItsSaveJudged) {
  CostruisciProgetto();
  const LavoroDiProva lavoro;
  cartelle_mosse::Spazza(".", {{kNomeFileDati, "il lavoro aperto"}},
                         [](const std::string&) {
                           ScriptedServices ui;
                           ScopedPlatformServices installati(ui);
                           cartelle_mosse::Esito e;
                           e.ok = ProjectSave() == 1;
                           for (const auto& m : ui.Messages()) e.messaggio += m.text + "\n";
                           return e;
                         },
                         LavoroDiProva::Apri);
}

}  // namespace
}  // namespace test_letturaunica
