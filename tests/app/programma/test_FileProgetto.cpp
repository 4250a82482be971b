// The project's files as the program as it ships reads and writes them, by
// File > Apri, File > Salva and the recent list on real temporary job
// folders: a project saved and opened again is the project that was saved;
// a job folder is found from the project file's own path only; a second
// copy of the program on the same job is not overwritten without a word; a
// linked or read-only data file stays what it was; a killed save leaves no
// lasting trace; results the project was opened without are not deleted
// without a word.

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "app/Impostazioni.h"
#include "app/Progetto.h"
#include "app/U_frmgrafica.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"

namespace test_FileProgetto {

namespace fs = std::filesystem;

class FileProgetto : public percorsi::PercorsoRisultati {
 protected:
  void Salva() { Clic({"&File", "Salva", "&File", "Save "}); }
  // The started program with the tests' wall saved as job `nome`, then a new
  // project, then the wall opened through File > Apri.
  std::string ApriMuro(const std::string& nome = "Paratia") {
    Avvia();
    CostruisciParatiaProva();
    const std::string path = SalvaProgetto(nome);
    Nuovo();
    Apri(path);
    EXPECT_EQ(PathLavoro, path);
    return path;
  }
  // An edit as a data window makes it: the model changed, the change sent.
  static void Modifica(const std::string& testo) {
    DatiGenerali.progetto = testo;
    SendDataChange(DataChangeMainWindow(), MSG_DATACNG, 0);
  }
  fs::path Dati(const std::string& nome = "Paratia") const { return lavori.Path() / nome / "dati.dat"; }
  // The message boxes shown from `da` on.
  std::vector<ScriptedServices::Message> Messaggi(std::size_t da) const {
    return {ui.Messages().begin() + std::ptrdiff_t(da), ui.Messages().end()};
  }
  // Whether the data file holds `testo` (a project field, written as it is).
  static bool NelFile(const fs::path& dati, const std::string& testo) {
    const std::vector<std::uint8_t> bytes = ReadBytes(dati);
    return std::search(bytes.begin(), bytes.end(), testo.begin(), testo.end()) != bytes.end();
  }
  // The result views of the graphics window, each shown once by its button:
  // the drawings that place the result titles.
  void MostraVisteRisultati() {
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    for (auto [bottone, vista] : {std::pair{&TfrmGrafica::btSoll, VISTA_SOLLECITAZIONI},
                                  {&TfrmGrafica::btPress, VISTA_PRESSIONI},
                                  {&TfrmGrafica::btPress, VISTA_MOLLE},
                                  {&TfrmGrafica::btForze, VISTA_FORZE},
                                  {&TfrmGrafica::btDeformata, VISTA_DEFORMATA}}) {
      kit::Click(percorsi::Bottone(g, g->*bottone));
      EXPECT_EQ(g->vista.Vista, vista);
    }
  }
};

// Every wall type, with its results by phases and by combinations: the
// result views shown once, saved, opened again and shown again, the project
// is the same bytes; the result drawings place their titles only once.
TEST_F(FileProgetto, SavedReopenedAndSavedAgainIsTheSameBytesForEveryWallType) {
  Avvia();
  int k = 0;
  for (TipoProva tipo : kTipiProva)
    for (bool combinazioni : {false, true}) {
      SCOPED_TRACE(testing::Message() << "type " << int(tipo) << (combinazioni ? ", combinations" : ", phases"));
      CostruisciParatiaProva({.tipo = tipo, .combinazioni = combinazioni});
      const std::string zuq = SalvaProgetto("Paratia" + std::to_string(++k));
      Apri(zuq);
      ASSERT_EQ(Lavoro.risultati, 1);
      MostraVisteRisultati();
      const std::vector<std::uint8_t> prima = ProjectBytes();
      ASSERT_EQ(ProjectSave(), 1);
      Apri(zuq);
      MostraVisteRisultati();
      EXPECT_TRUE(ProjectBytes() == prima) << "the project grew on reopening";
    }
}

// A project file whose job folder has gone opens nothing and says which
// folder it looked for; a job of the same name in the folder the program was
// started from is never opened in its place, nor written. In both languages.
TEST_F(FileProgetto, AProjectWhoseJobFolderIsMissingOpensNothingAndSaysSo) {
  const std::string zuq = ApriMuro();
  TempFolder avvio;
  fs::create_directory(avvio.Path() / "Paratia");
  fs::copy_file(Dati(), avvio.Path() / "Paratia" / "dati.dat");
  const std::vector<std::uint8_t> altro = ReadBytes(avvio.Path() / "Paratia" / "dati.dat");
  fs::rename(lavori.Path() / "Paratia", lavori.Path() / "Spostata");
  const fs::path cwd = fs::current_path();
  fs::current_path(avvio.Path());
  for (bool inglese : {false, true}) {
    SCOPED_TRACE(inglese);
    if (inglese) CambiaLingua(true);
    Nuovo();
    const std::size_t prima = ui.Messages().size();
    Apri(zuq);
    ASSERT_EQ(Messaggi(prima).size(), 1u);
    EXPECT_EQ(Messaggi(prima)[0].text,
              (inglese ? "Job folder not found: " : "Cartella del lavoro non trovata: ") + (lavori / "Paratia"));
    EXPECT_TRUE(PathLavoro.empty()) << "nothing opened";
    EXPECT_EQ(Lavoro.risultati, 0);
  }
  fs::current_path(cwd);
  EXPECT_TRUE(ReadBytes(avvio.Path() / "Paratia" / "dati.dat") == altro);
  EXPECT_FALSE(fs::exists(lavori.Path() / "Paratia"));
}

// Two copies of the program on one job: the other copy saves after this one
// read the file (by an atomic save, or by a write in place). This copy's
// Salva names the file and asks before overwriting, No by default: No keeps
// the other copy's work and this one's edit; Yes writes this one's.
TEST_F(FileProgetto, ASecondCopysSaveIsNotOverwrittenWithoutAQuestion) {
  ApriMuro();
  struct Caso {
    const char* nome;
    std::function<void(const fs::path&, const std::vector<std::uint8_t>&)> scrivi;
  } casi[] = {{"atomic save", [](const fs::path& f, const std::vector<std::uint8_t>& b) {
                 ASSERT_TRUE(SaveFileAtomic(f.string(), b));
               }},
              {"written in place", [](const fs::path& f, const std::vector<std::uint8_t>& b) {
                 WriteBytes(f, b);
                 // Same size, same file: only its time tells, which a fast
                 // machine may not move within one clock tick.
                 fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(2));
               }}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Apri(lavori / "Paratia.zuq");
    // The other copy's work: the same wall with its own edit.
    const std::string progetto = DatiGenerali.progetto;
    DatiGenerali.progetto = std::string("altra copia, ") + c.nome;
    const std::vector<std::uint8_t> altra = ProjectBytes();
    DatiGenerali.progetto = progetto;
    c.scrivi(Dati(), altra);
    Modifica("modificato");
    const std::size_t prima = ui.Messages().size();
    Salva();
    ASSERT_EQ(Messaggi(prima).size(), 1u);
    const ScriptedServices::Message domanda = Messaggi(prima)[0];
    EXPECT_NE(domanda.text.find(Dati().string()), std::string::npos) << domanda.text;
    EXPECT_EQ(domanda.flags & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_EQ(domanda.answer, IDNO);
    EXPECT_TRUE(ReadBytes(Dati()) == altra) << "the other copy's save stays";
    EXPECT_EQ(LavoroModificato, 1);
    ui.QueueAnswer(IDYES);
    Salva();
    EXPECT_TRUE(NelFile(Dati(), "modificato"));
    EXPECT_EQ(LavoroModificato, 0);
    // Saved and unchanged since: no question.
    Modifica("modificato");
    const std::size_t dopo = ui.Messages().size();
    Salva();
    EXPECT_EQ(ui.Messages().size(), dopo);
  }
}

// Salva with nothing changed writes nothing while the file is as it was;
// an edit that reached the model without marking the project is written
// all the same; a project file deleted meanwhile is written again.
TEST_F(FileProgetto, AnUnmodifiedSaveWritesNothingAndAProjectFileGoneIsWrittenAgain) {
  const std::string zuq = ApriMuro();
  ASSERT_EQ(LavoroModificato, 0);
  // The fixture's views have no fonts yet: the graphics window gives them
  // theirs as it shows them, and the first save keeps them.
  Salva();
  Apri(zuq);
  const std::optional<StatoFile> prima = GetStatoFile(Dati().string());
  ASSERT_TRUE(prima);
  Salva();
  EXPECT_EQ(GetStatoFile(Dati().string()), prima) << "the data file was written";
  DatiGenerali.progetto = "senza segno";
  ASSERT_EQ(LavoroModificato, 0);
  Salva();
  EXPECT_TRUE(NelFile(Dati(), "senza segno")) << "an unmarked edit was not saved";
  const std::vector<std::uint8_t> progetto = ReadBytes(zuq);
  fs::remove(zuq);
  Salva();
  EXPECT_TRUE(ReadBytes(zuq) == progetto);
  Apri(zuq);
  EXPECT_EQ(PathLavoro, zuq);
}

// A data file kept elsewhere through a link, and one whose mode its owner
// chose: saved, the link still leads to the file that receives the save,
// and the mode is the one it had.
TEST_F(FileProgetto, ALinkedDataFileGetsTheSaveAndTheModeStays) {
  ApriMuro();
  TempFolder archivio;
  const fs::path vero = archivio.Path() / "dati.dat";
  fs::rename(Dati(), vero);
  fs::create_symlink(vero, Dati());
  fs::permissions(vero, fs::perms(0640));
  Apri(lavori / "Paratia.zuq");
  ASSERT_EQ(Lavoro.risultati, 1);
  Modifica("modificato");
  Salva();
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_TRUE(fs::is_symlink(Dati()));
  EXPECT_TRUE(NelFile(vero, "modificato"));
  EXPECT_EQ(fs::status(vero).permissions() & fs::perms::mask, fs::perms(0640));
}

// A save killed mid-way leaves its temporary file in the job folder: "Salva
// con nome" does not copy it into the new job, and the next save removes it.
TEST_F(FileProgetto, TheTemporaryFileOfAKilledSaveIsNeitherCopiedNorKept) {
  ApriMuro();
  const fs::path rimasto = lavori.Path() / "Paratia" / "dati.dat.tmpK1ll3d";
  fs::copy_file(Dati(), rimasto);
  ui.QueueFileName(lavori / "Copia");
  Clic({"&File", "Salva con nome ...", "&File", "Save as ..."});
  ASSERT_EQ(PathLavoro, lavori / "Copia.zuq");
  EXPECT_FALSE(fs::exists(lavori.Path() / "Copia" / "dati.dat.tmpK1ll3d"));
  Apri(lavori / "Paratia.zuq");
  Modifica("modificato");
  Salva();
  EXPECT_FALSE(fs::exists(rimasto));
  EXPECT_TRUE(NelFile(Dati(), "modificato"));
}

// A job's own data file chosen through "Tutti i files" opens that job: no
// job is made inside the job folder, and Salva writes the file chosen.
TEST_F(FileProgetto, AJobsOwnDataFileOpensTheJob) {
  const std::string zuq = ApriMuro();
  Nuovo();
  Apri(Dati().string());
  EXPECT_EQ(PathLavoro, zuq);
  EXPECT_EQ(CartellaLavoro.GetCartellaLavoro(), lavori / "Paratia");
  EXPECT_EQ(Lavoro.risultati, 1);
  Modifica("modificato");
  Salva();
  EXPECT_TRUE(NelFile(Dati(), "modificato"));
  std::vector<std::string> nellaCartella;
  for (const auto& e : fs::directory_iterator(lavori.Path() / "Paratia"))
    nellaCartella.push_back(e.path().filename().string());
  std::sort(nellaCartella.begin(), nellaCartella.end());
  EXPECT_EQ(nellaCartella, (std::vector<std::string>{"_immagini", "_relazione", "dati.dat"}));
}

// A recent project that has gone: "File inesistente" names it, and its entry
// leaves the recent list, in the settings file too.
TEST_F(FileProgetto, ARecentProjectThatHasGoneIsNamedAndLeavesTheList) {
  const std::string zuq = ApriMuro();
  const std::string altro = SalvaProgetto("Altro");
  ASSERT_EQ(ListaRecenti->front(), altro);
  fs::remove(zuq);
  fs::remove_all(lavori.Path() / "Paratia");
  ui.QueueDialog([](QDialog& d) {
    d.findChild<QListWidget*>("ListBox1")->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    d.findChild<QPushButton*>("btApri")->click();
    return d.result();
  });
  const std::size_t prima = ui.Messages().size();
  Clic({"&File", "File recenti >>", "&File", ""});
  ASSERT_EQ(Messaggi(prima).size(), 1u);
  EXPECT_EQ(Messaggi(prima)[0].text, "File inesistente: " + zuq);
  EXPECT_EQ(*ListaRecenti, std::vector<std::string>{altro});
  EXPECT_EQ(PathLavoro, altro);
  ListaRecenti.reset();
  LeggiImpostazioni();
  ASSERT_TRUE(ListaRecenti);
  EXPECT_EQ(*ListaRecenti, std::vector<std::string>{altro}) << "the settings file";
}

// A save into a job folder that has gone says which file and why, in the
// user's language, and the project stays modified.
TEST_F(FileProgetto, ASaveIntoAFolderThatHasGoneSaysWhichFileAndWhy) {
  ApriMuro();
  fs::remove_all(lavori.Path() / "Paratia");
  for (bool inglese : {false, true}) {
    SCOPED_TRACE(inglese);
    if (inglese) {
      CambiaLingua(true);
      Apri(lavori / "Paratia.zuq");
    }
    Modifica("modificato");
    const std::size_t prima = ui.Messages().size();
    Salva();
    ASSERT_EQ(Messaggi(prima).size(), 1u);
    const std::string testo = Messaggi(prima)[0].text;
    EXPECT_TRUE(testo.starts_with((inglese ? "Cannot save the file " : "Impossibile salvare il file ") +
                                  Dati().string() + "\n"))
        << testo;
    // The reason too is in the user's language.
    EXPECT_TRUE(testo.ends_with(inglese ? ": No such file or directory" : ": File o cartella inesistente")) << testo;
    EXPECT_EQ(LavoroModificato, 1);
  }
}

// "Leggi risultati analisi" unticked in "Opzioni lettura file": the wall
// opens without its results, an edit is saved, and the file still holds
// them. Once a change clears results, Salva asks before deleting them, No by
// default.
TEST_F(FileProgetto, ResultsNotReadStayInTheFileUntilAChangeClearsThemAndThenSalvaAsks) {
  struct Ripristina {
    ~Ripristina() { OpzLetturaRisultati = 1; }
  } ripristina;
  const std::string zuq = ApriMuro();
  const std::vector<std::uint8_t> conRisultati = ReadBytes(Dati());
  ui.QueueDialog([](QDialog& d) {
    kit::Click(kit::FindWidget(&d, "CbRisultati"));
    return kit::PressAccept(d);
  });
  Clic({"&File", "Opzioni lettura file", "&File", ""});
  ASSERT_EQ(OpzLetturaRisultati, 0);
  Apri(zuq);
  EXPECT_EQ(Lavoro.risultati, 0);
  Modifica("modificato");
  Salva();
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_TRUE(NelFile(Dati(), "modificato"));
  const std::vector<std::uint8_t> salvati = ReadBytes(Dati());
  EXPECT_EQ(salvati.size(), conRisultati.size()) << "the results are still there";
  // A change that clears results, as a geometry field sends it.
  SendDataChange(DataChangeMainWindow(), MSG_DATACNG | MSG_AZZERAANA, 0);
  const std::size_t prima = ui.Messages().size();
  Salva();
  ASSERT_EQ(Messaggi(prima).size(), 1u);
  EXPECT_EQ(Messaggi(prima)[0].text,
            "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?");
  EXPECT_EQ(Messaggi(prima)[0].answer, IDNO);
  EXPECT_TRUE(ReadBytes(Dati()) == salvati);
  EXPECT_EQ(LavoroModificato, 1);
  OpzLetturaRisultati = 1;
  ui.QueueAnswer(IDNO);  // the save question before the open
  Apri(zuq);
  EXPECT_EQ(Lavoro.risultati, 1) << "opened whole, the results are there";
}

}  // namespace test_FileProgetto
