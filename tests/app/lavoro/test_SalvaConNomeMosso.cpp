// "Salva con nome" making a new job while another program renames, replaces
// with another job, deletes or makes read-only the new job folder, before
// each of the save's file operations in turn (no timing): the data file and
// the open job's files come into the job the save made, each whole or not
// at all, wherever that job now is; another job put at its path is never
// touched; no temporary file is left; the message says what became of the
// folder.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/Progetto.h"
#include "model/Dati.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/app/FinestraDiProva.h"
#include "tests/common/Parti.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/CartelleMosse.h"
#include "tests/fixture/TempFolder.h"

namespace test_SalvaConNomeMosso {

namespace fs = std::filesystem;

// The started program with an open, modified job "vecchio" beside the new
// job's folder, holding a site file and a report of its own to copy.
class SalvaConNomeMosso : public finestra::FinestraTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    ScriviImpostazioni({});
    Avvia();
    // Another job found at the new job's path is not the user's to fill.
    ui.AnswerWhen("La cartella selezionata già esiste.", IDNO);
  }

  // Makes the open job "vecchio" beside `lavoro`, the new job's folder.
  void ApriVecchio(const std::string& lavoro) {
    bersaglio_ = lavoro;
    const fs::path vecchio = fs::path(lavoro).parent_path() / "vecchio";
    fs::create_directories(vecchio / kCartellaRelazione);
    fs::create_directories(vecchio / kCartellaImmagini);
    WriteText(vecchio / kNomeFileDati, "i dati salvati prima");
    WriteText(vecchio / "QuakeTab.bin", "il sito del lavoro aperto");
    WriteText(vecchio / kCartellaRelazione / "relazione.rtf", "la relazione del lavoro aperto");
    WriteText(vecchio / kCartellaImmagini / "disegno.jpg", "il disegno del lavoro aperto");
    PathLavoro = vecchio.string() + kEstensioneProgetto;
    LavoroDiProva::Apri(vecchio.string());
    DatiGenerali.progetto = "modificato";
    LavoroModificato = 1;
  }

  // "Salva con nome" onto the new job: all is well when it says nothing.
  cartelle_mosse::Esito SalvaCome() {
    const std::size_t prima = ui.Messages().size();
    ui.QueueFileName(bersaglio_ + kEstensioneProgetto);
    cartelle_mosse::Esito e;
    e.ok = SalvaConNome(*finestra, 1, 1);
    for (std::size_t k = prima; k < ui.Messages().size(); ++k) e.messaggio += ui.Messages()[k].text + "\n";
    e.ok = e.ok && e.messaggio.empty();
    return e;
  }

  void Spazza(const std::string& sotto, const std::map<std::string, std::optional<std::string>>& file) {
    cartelle_mosse::Spazza(
        sotto, file, [this](const std::string&) { return SalvaCome(); },
        [this](const std::string& lavoro) { ApriVecchio(lavoro); }, true, GetParam());
  }

  LavoroDiProva lavoro_;
  std::string bersaglio_;
};

TEST_P(SalvaConNomeMosso, TheDataFileAndTheOpenJobsOwnFilesGoOnlyIntoTheJobTheSaveMade) {
  Spazza(".", {{kNomeFileDati, std::nullopt}, {"QuakeTab.bin", std::nullopt}});
}

TEST_P(SalvaConNomeMosso, TheOpenJobsReportsGoOnlyIntoTheJobTheSaveMade) {
  Spazza(kCartellaRelazione, {{"relazione.rtf", std::nullopt}});
}

INSTANTIATE_TEST_SUITE_P(Parti, SalvaConNomeMosso, ::testing::Range(0, kParti));

}  // namespace test_SalvaConNomeMosso
