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
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "app/Impostazioni.h"
#include "app/Progetto.h"
#include "app/U_frmgrafica.h"
#include "controls/Zu_form.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_file.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiNonLetti.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Terreno.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/fixture/TuboSorvegliato.h"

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
  // "Leggi risultati analisi" unticked in "Opzioni lettura file": the next
  // project opened keeps its results section unread. Ticked again as the
  // test ends.
  void SenzaLetturaRisultati() {
    ui.QueueDialog([](QDialog& d) {
      kit::Click(kit::FindWidget(&d, "CbRisultati"));
      return kit::PressAccept(d);
    });
    Clic({"&File", "Opzioni lettura file", "&File", ""});
    EXPECT_EQ(OpzLetturaRisultati, 0);
  }
  void TearDown() override {
    OpzLetturaRisultati = 1;
    PercorsoRisultati::TearDown();
  }
  // The message boxes shown from `da` on.
  std::vector<ScriptedServices::Message> Messaggi(std::size_t da) const {
    return {ui.Messages().begin() + std::ptrdiff_t(da), ui.Messages().end()};
  }
  // Opens `zuq` in Italian, then in English, from a new project each time:
  // one message, `atteso` in that language, and nothing opened.
  void ApriRifiutato(const std::string& zuq, const std::string& it, const std::string& en) {
    for (bool inglese : {false, true}) {
      SCOPED_TRACE(inglese);
      if (inglese) CambiaLingua(true);
      Nuovo();
      const std::size_t prima = ui.Messages().size();
      Apri(zuq);
      ASSERT_EQ(Messaggi(prima).size(), 1u);
      EXPECT_EQ(Messaggi(prima)[0].text, inglese ? en : it);
      EXPECT_TRUE(PathLavoro.empty()) << "nothing opened";
      EXPECT_EQ(Lavoro.risultati, 0);
    }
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
  const std::string cartella = lavori / "Paratia";
  ApriRifiutato(zuq, "Cartella del lavoro non trovata: " + cartella, "Job folder not found: " + cartella);
  fs::current_path(cwd);
  EXPECT_TRUE(ReadBytes(avvio.Path() / "Paratia" / "dati.dat") == altro);
  EXPECT_FALSE(fs::exists(lavori.Path() / "Paratia"));
}

// A job folder that is there without its data file says what is missing,
// not that the folder was not found, in the user's language.
TEST_F(FileProgetto, AJobFolderWithoutItsDataFileSaysWhatIsMissing) {
  const std::string zuq = ApriMuro();
  fs::remove(Dati());
  ApriRifiutato(zuq, "Manca il file dati del lavoro: " + Dati().string(),
                "The job's data file is missing: " + Dati().string());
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

// A file chosen beside a job folder of its name: a project file, a project
// file that has gone (a recent entry) and the job's own data file open the
// job; any other file is opened itself, never the job in its place.
TEST_F(FileProgetto, AFileBesideAJobFolderOfItsNameOpensTheJobOnlyForItsProject) {
  const std::string zuq = ApriMuro();
  const fs::path cartella = lavori.Path();
  struct Caso {
    const char* nome;
    fs::path scelto;
    std::function<void()> prepara;
    const char* progetto;  // the project that opens
    std::string path;      // the project's path then
  } casi[] = {
      {"a data file named as the job folder", cartella / "Paratia.dat",
       [&] { fs::copy_file(cartella / "Altro" / "dati.dat", cartella / "Paratia.dat"); }, "altro lavoro",
       cartella / "Paratia_16.zuq"},
      {"the project file", zuq, nullptr, "paratia", zuq},
      {"the job's own data file", Dati(), nullptr, "paratia", zuq},
      {"a project file that has gone", zuq, [&] { fs::remove(zuq); }, "paratia", zuq},
  };
  // Another job, whose data a file beside "Paratia/" holds.
  Nuovo();
  DatiGenerali.progetto = "altro lavoro";
  SalvaProgetto("Altro");
  Nuovo();
  Apri(zuq);
  DatiGenerali.progetto = "paratia";
  ASSERT_EQ(ProjectSave(), 1);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Nuovo();
    if (c.prepara) c.prepara();
    const std::vector<std::uint8_t> lavoro = ReadBytes(Dati());
    Apri(c.scelto.string());
    EXPECT_EQ(DatiGenerali.progetto, c.progetto);
    EXPECT_EQ(PathLavoro, c.path);
    EXPECT_TRUE(ReadBytes(Dati()) == lavoro) << "the job was written";
  }
}

// A project file damaged by another program or a full stick (emptied, cut
// short, overwritten, unreadable) still stands for its intact job: File >
// Apri of it, or of the job's own data file, opens the job; Salva writes a
// project file again where it does not read back as one, or says why it
// cannot. Root leaves its overrides of file modes meanwhile.
TEST_F(FileProgetto, ADamagedProjectFileStillOpensItsJobAndSalvaMendsIt) {
  const std::string zuq = ApriMuro();
  const std::vector<std::uint8_t> progetto = ReadBytes(zuq);
  const std::string nome = fs::path(zuq).filename().string();
  struct Caso {
    const char* nome;
    std::function<void()> rompi;
    bool riscrivibile;  // Salva can put a project file in its place
  } casi[] = {
      {"emptied", [&] { WriteText(zuq, ""); }, true},
      {"cut short", [&] { WriteBytes(zuq, {progetto.begin(), progetto.begin() + 3}); }, true},
      {"overwritten with text", [&] { WriteText(zuq, "appunti del cantiere"); }, true},
      {"linked to itself",
       [&] {
         fs::remove(zuq);
         fs::create_symlink(nome, zuq);
       },
       false},
      {"unreadable to its user", [&] { fs::permissions(zuq, fs::perms::none); }, false},
  };
  auto ripristina = [&] {
    fs::remove(zuq);
    WriteBytes(zuq, progetto);
  };
  for (const Caso& c : casi)
    for (const std::string& scelto : {zuq, Dati().string()}) {
      SCOPED_TRACE(testing::Message() << c.nome << ", " << scelto);
      ripristina();
      Nuovo();
      c.rompi();
      const FileModesHold modi;
      ASSERT_TRUE(modi.Hold());
      const std::size_t prima = ui.Messages().size();
      Apri(scelto);
      EXPECT_EQ(Messaggi(prima).size(), 0u) << (Messaggi(prima).empty() ? "" : Messaggi(prima)[0].text);
      EXPECT_EQ(PathLavoro, zuq);
      EXPECT_EQ(Lavoro.risultati, 1) << "the job was not opened";
      Modifica("modificato");
      Salva();
      EXPECT_EQ(LavoroModificato, 0);
      EXPECT_TRUE(NelFile(Dati(), "modificato"));
      StatusFile letto;
      EXPECT_EQ(PointerFileRead(letto, zuq) == 1, c.riscrivibile) << "the project file was not written again";
      if (!c.riscrivibile) {
        EXPECT_EQ(Messaggi(prima).size(), 1u);
        if (!Messaggi(prima).empty()) {
          EXPECT_NE(Messaggi(prima)[0].text.find(zuq + ": "), std::string::npos) << "which file and why";
        }
      }
      std::error_code ec;
      fs::permissions(zuq, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
  // Emptied while the project is open: the next Salva, even with nothing
  // changed, writes it again, and the job opens by it.
  ripristina();
  Apri(zuq);
  WriteText(zuq, "");
  Salva();
  EXPECT_TRUE(ReadBytes(zuq) == progetto);
  Nuovo();
  Apri(zuq);
  EXPECT_EQ(Lavoro.risultati, 1);
}

// A data file or a job folder that is there but cannot be read says so,
// with the reason, in the user's language; nothing is opened. Root reads
// anything: it leaves its overrides of file modes meanwhile.
TEST_F(FileProgetto, AnUnreadableDataFileOrJobFolderSaysItCannotBeReadAndWhy) {
  const std::string zuq = ApriMuro();
  const fs::path job = lavori.Path() / "Paratia";
  const fs::path salvata = lavori.Path() / "salvata";
  fs::copy(job, salvata, fs::copy_options::recursive);
  struct Caso {
    const char* nome;
    std::function<void()> rompi;
    bool cartella;  // the job folder, not its data file
    const char* motivo;
    const char* reason;
  } casi[] = {
      {"a data file that is a folder",
       [&] {
         fs::remove(job / "dati.dat");
         fs::create_directory(job / "dati.dat");
       },
       false, "È una cartella", "Is a directory"},
      {"a data file linked to itself",
       [&] {
         fs::remove(job / "dati.dat");
         fs::create_symlink("dati.dat", job / "dati.dat");
       },
       false, "Troppi collegamenti simbolici", "Too many levels of symbolic links"},
      {"a data file its user may not read", [&] { fs::permissions(job / "dati.dat", fs::perms::none); }, false,
       "Permesso negato", "Permission denied"},
      {"a job folder that is a file",
       [&] {
         fs::remove_all(job);
         WriteText(job, "x");
       },
       true, "Non è una cartella", "Not a directory"},
      {"a job folder linked to itself",
       [&] {
         fs::remove_all(job);
         fs::create_symlink("Paratia", job);
       },
       true, "Troppi collegamenti simbolici", "Too many levels of symbolic links"},
      {"a job folder its user may not enter", [&] { fs::permissions(job, fs::perms::none); }, true,
       "Permesso negato", "Permission denied"},
  };
  for (bool inglese : {false, true}) {
    if (inglese) CambiaLingua(true);
    for (const Caso& c : casi) {
      SCOPED_TRACE(testing::Message() << c.nome << (inglese ? ", English" : ""));
      fs::remove_all(job);
      fs::copy(salvata, job, fs::copy_options::recursive);
      Nuovo();
      c.rompi();
      const std::size_t prima = ui.Messages().size();
      {
        const FileModesHold modi;
        ASSERT_TRUE(modi.Hold());
        Apri(zuq);
      }
      const std::string quale = c.cartella ? job.string() : (job / "dati.dat").string();
      const std::string atteso =
          inglese ? std::string(c.cartella ? "Cannot read the job folder " : "Cannot read the file ") + quale +
                        ": " + c.reason
                  : std::string(c.cartella ? "Impossibile leggere la cartella del lavoro " : "Impossibile leggere il file ") +
                        quale + ": " + c.motivo;
      EXPECT_EQ(Testi().size() - prima, 1u);
      EXPECT_EQ(Testi().back(), atteso);
      EXPECT_TRUE(PathLavoro.empty()) << "nothing opened";
      // Taken back, so that the folder can go.
      std::error_code ec;
      if (!fs::is_symlink(job)) fs::permissions(job, fs::perms::owner_all, fs::perm_options::add, ec);
    }
  }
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
    // The reason too is in the user's language; the file named is the one
    // the user saves, not a temporary one.
    EXPECT_TRUE(testo.ends_with(inglese ? ": No such file or directory" : ": File o cartella inesistente")) << testo;
    EXPECT_EQ(testo.find(inglese ? "temporary" : "temporaneo"), std::string::npos) << testo;
    EXPECT_EQ(LavoroModificato, 1);
  }
}

// The job's data file replaced, while open, by what no save can replace (a
// pipe, a folder): Salva says which file and why, in one message; it does
// not ask whether to overwrite another copy's save, which nobody made.
TEST_F(FileProgetto, ADataFileThatIsNoLongerAFileIsToldNotAskedAbout) {
  ApriMuro();
  struct Caso {
    const char* nome;
    std::function<void(std::optional<TuboSorvegliato>&)> metti;
    const char* motivo;
  } casi[] = {
      {"a pipe", [&](std::optional<TuboSorvegliato>& tubo) { tubo.emplace(Dati()); }, "non è un file normale"},
      {"a folder", [&](auto&) { fs::create_directory(Dati()); }, "È una cartella"},
  };
  const fs::path salvato = lavori.Path() / "dati salvati.dat";
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Apri(lavori / "Paratia.zuq");
    Modifica("modificato");
    fs::rename(Dati(), salvato);
    std::optional<TuboSorvegliato> tubo;
    c.metti(tubo);
    const std::size_t prima = ui.Messages().size();
    Salva();
    if (tubo) {
      EXPECT_FALSE(tubo->Bloccato()) << "the program opened the pipe and waited on it";
    }
    ASSERT_EQ(Messaggi(prima).size(), 1u);
    const std::string testo = Messaggi(prima)[0].text;
    EXPECT_TRUE(testo.starts_with("Impossibile salvare il file " + Dati().string() + "\n")) << testo;
    EXPECT_TRUE(testo.ends_with(std::string(": ") + c.motivo)) << testo;
    EXPECT_EQ(LavoroModificato, 1);
    tubo.reset();
    fs::remove(Dati());
    fs::rename(salvato, Dati());
  }
}

// "Leggi risultati analisi" unticked in "Opzioni lettura file": the wall
// opens without its results, an edit is saved, and the file still holds
// them. Once a change clears results, Salva asks before deleting them, No by
// default.
TEST_F(FileProgetto, ResultsNotReadStayInTheFileUntilAChangeClearsThemAndThenSalvaAsks) {
  const std::string zuq = ApriMuro();
  const std::vector<std::uint8_t> conRisultati = ReadBytes(Dati());
  SenzaLetturaRisultati();
  Apri(zuq);
  EXPECT_EQ(Lavoro.risultati, 0);
  Modifica("modificato");
  Salva();
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_TRUE(NelFile(Dati(), "modificato"));
  const std::vector<std::uint8_t> salvati = ReadBytes(Dati());
  EXPECT_EQ(salvati.size(), conRisultati.size()) << "the results are still there";
  // A change that clears results: the analysis read the wall's height.
  Dimensioni.altezzaTotale += 100;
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

// Results opened unread read the model as the file gave it: a change of
// what they read (the water, the stability's grid, the piles' bearing
// options, a soil, the checks' steel factor) leaves them no longer the
// model's, however the model changed and though nothing of them is shown; Salva then asks before it deletes them,
// No by default, and writes nothing. A change they did not read (the
// project's name) keeps them written back.
TEST_F(FileProgetto, ResultsNotReadGoWithAChangeOfWhatTheyRead) {
  struct Cambio {
    const char* nome;
    std::function<void()> cambia;
    bool letto;
  };
  const Cambio kCambi[] = {
      {"water", [] { Falda.profonditaMonte += 0.5; }, true},
      {"stability grid", [] { OpzioniAnalisi.passoMaglia += 1; }, true},
      {"bearing", [] { OpzioniPortanza.aliquotaPunta += 5; }, true},
      {"soil", [] { Terreni[0].phi += 2; }, true},
      {"steel factor", [] { MetodoVerifica.gammaS += 0.05; }, true},
      {"name", [] { DatiGenerali.progetto = "altro"; }, false},
  };
  const std::string zuq = ApriMuro();
  const std::vector<std::uint8_t> intero = ReadBytes(Dati());
  SenzaLetturaRisultati();
  // The change declined before is not saved as the next case opens.
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  for (const Cambio& c : kCambi) {
    SCOPED_TRACE(c.nome);
    WriteBytes(Dati(), intero);
    Apri(zuq);
    ASSERT_EQ(Lavoro.risultati, 0);
    c.cambia();
    SendDataChange(DataChangeMainWindow(), MSG_DATACNG, 0);
    const std::size_t prima = ui.Messages().size();
    Salva();
    const std::vector<ScriptedServices::Message> detti = Messaggi(prima);
    if (!c.letto) {
      EXPECT_TRUE(detti.empty()) << detti.front().text;
      EXPECT_EQ(ReadBytes(Dati()).size(), intero.size()) << "the results are still there";
      continue;
    }
    EXPECT_EQ(detti.size(), 1u) << "asked before the results go";
    if (detti.size() != 1) continue;
    EXPECT_EQ(detti[0].text, "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?");
    EXPECT_TRUE(ReadBytes(Dati()) == intero) << "No writes nothing";
  }
}

// Results opened unread go whole with a change of anything they read,
// whether the analysis read it (the concrete's modulus), the stability (its
// grid) or only the checks kept with them (the wall's steel grade): a
// dialog's Accetta asks first, naming them, No by default; No leaves the
// dialog open and the results kept, Yes lets them go. A change they did not
// read (a price) asks nothing and keeps them.
TEST_F(FileProgetto, ResultsNotReadAreAskedAboutAtTheAccettaOfWhatTheyRead) {
  struct Caso {
    const char* menu;
    const char* voce;
    const char* controllo;
    const char* perdita;  // what the question names; null: nothing read it
  };
  const Caso kCasi[] = {
      {"&Dati", "Materiali", "CoAcciaio", "i risultati salvati nel file e non letti"},
      {"Analisi", "Opzioni stabilità globale", "EdPunti", "i risultati salvati nel file e non letti"},
      {"&Dati", "Materiali", "EdModulo", "i risultati salvati nel file e non letti"},
      {"Relazione", "Elenco prezzi", "EdTondini", nullptr},
  };
  const std::string zuq = ApriMuro();
  SenzaLetturaRisultati();
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  for (const Caso& c : kCasi)
    for (const int risposta : {IDNO, IDYES}) {
      SCOPED_TRACE(std::string(c.controllo) + (risposta == IDYES ? " Yes" : " No"));
      Nuovo();
      Apri(zuq);
      ASSERT_TRUE(TieneRisultatiNonLetti());
      ui.AnswerWhen("La modifica", risposta);
      const std::size_t prima = ui.Messages().size();
      programma::AllAccetta visto;
      bool cambiato = false;
      GiocaDialogo([&] { Clic({c.menu, c.voce, "", ""}); },
                   [&](TZUForm& f) {
                     QWidget* w = kit::FindWidget(&f, c.controllo);
                     if (auto* p = f.Pages())
                       for (int i = 0; w && i < p->count(); ++i)
                         if (p->widget(i)->isAncestorOf(w)) p->setCurrentIndex(i);
                     if (auto* e = qobject_cast<TZUEdit*>(w)) {
                       kit::Type(e, QString::number(e->text().toDouble() + 1, 'f', 0));
                       kit::Leave(e);
                       cambiato = true;
                     } else if (auto* b = qobject_cast<TZUCombo*>(w); b && b->count() > 1) {
                       kit::PickItem(b, (b->currentIndex() + 1) % b->count());
                       cambiato = true;
                     }
                     return programma::AccettaERileva(f, ui, visto);
                   });
      ASSERT_TRUE(cambiato);
      if (!c.perdita) {
        EXPECT_EQ(visto.domande, 0);
        EXPECT_TRUE(TieneRisultatiNonLetti());
        break;
      }
      ASSERT_EQ(visto.domande, 1);
      EXPECT_EQ(Messaggi(prima)[0].text, std::string("La modifica cancella ") + c.perdita +
                                             ", che il programma non può ricalcolare.\nContinuare?");
      EXPECT_EQ(visto.aperto, risposta == IDNO);
      EXPECT_EQ(TieneRisultatiNonLetti(), risposta == IDNO);
    }
}

// A data file whose stored results were damaged, opened by File > Apri. Its
// tail after the errors one byte short: the results open, the stem's checks
// read not computed and the user is told why; Salva asks nothing and the
// file keeps the results. Its results section cut: they are dropped with
// their message, and Salva asks before it deletes them from the file, No
// by default; No writes nothing and keeps the work unsaved.
TEST_F(FileProgetto, ADamagedResultsSectionCostsOnlyWhatItHoldsAndIsNeverDeletedWithoutAQuestion) {
  Avvia();
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  AggiungiFerriMuro();
  RimuoviFerroMuro(0);
  const std::string zuq = SalvaProgetto("Paratia");
  const std::vector<std::uint8_t> intero = ReadBytes(Dati());
  const std::size_t passi = NumeroPassiMemorizzati();

  Nuovo();
  WriteBytes(Dati(), std::vector<std::uint8_t>(intero.begin(), intero.end() - 1));
  std::size_t prima = ui.Messages().size();
  Apri(zuq);
  ASSERT_EQ(Messaggi(prima).size(), 1u);
  EXPECT_TRUE(Messaggi(prima)[0].text.starts_with(
      "Il file non dice in modo leggibile per quali armature e materiali sono state calcolate le verifiche delle "
      "sezioni del muro"))
      << Messaggi(prima)[0].text;
  ASSERT_EQ(Lavoro.risultati, 1);
  ASSERT_EQ(NumeroPassiMemorizzati(), passi);
  EXPECT_TRUE(std::isnan(RisVerifiche[0][0].FsFlessione));
  EXPECT_FALSE(std::isnan(RisVerifiche[0].back().FsFlessione)) << "the wall's checks stand";
  Modifica("modificato");
  prima = ui.Messages().size();
  Salva();
  EXPECT_TRUE(Messaggi(prima).empty());
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_GT(ReadBytes(Dati()).size(), intero.size() / 2) << "the results are in the file";

  Nuovo();
  const std::vector<std::uint8_t> tagliato(intero.begin(), intero.begin() + std::ptrdiff_t(intero.size() / 2));
  WriteBytes(Dati(), tagliato);
  prima = ui.Messages().size();
  Apri(zuq);
  ASSERT_EQ(Messaggi(prima).size(), 1u);
  EXPECT_EQ(Messaggi(prima)[0].text, "Lettura risultati fallita.");
  EXPECT_EQ(Lavoro.risultati, 0);
  Modifica("modificato ancora");
  prima = ui.Messages().size();
  Salva();
  ASSERT_EQ(Messaggi(prima).size(), 1u);
  EXPECT_EQ(Messaggi(prima)[0].text,
            "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?");
  EXPECT_EQ(Messaggi(prima)[0].answer, IDNO);
  EXPECT_TRUE(ReadBytes(Dati()) == tagliato);
  EXPECT_EQ(LavoroModificato, 1);
  ui.QueueAnswer(IDYES);
  Salva();
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_TRUE(NelFile(Dati(), "modificato ancora"));
}

// Saved as another job, the open job's files that are not copied, a
// report folder that is a link to one kept elsewhere, a folder of its own
// inside the pictures' folder and one beside the data file, are named, in
// the user's language; the files they hold stay where they are.
TEST_F(FileProgetto, WhatOfTheJobASaveAsDoesNotCopyIsNamed) {
  ApriMuro();
  const fs::path job = lavori.Path() / "Paratia";
  TempFolder condivisa;
  WriteText(condivisa.Path() / "relazione.rtf", "relazione di Paratia");
  fs::remove_all(job / "_relazione");
  fs::create_directory_symlink(condivisa.Path(), job / "_relazione");
  fs::create_directory(job / "_immagini" / "tavole");
  WriteText(job / "_immagini" / "tavole" / "tavola1.jpg", "tavola");
  fs::create_directory(job / "foto");
  WriteText(job / "foto" / "cantiere.jpg", "foto");
  for (bool inglese : {false, true}) {
    SCOPED_TRACE(inglese);
    if (inglese) {
      CambiaLingua(true);
      Apri(lavori / "Paratia.zuq");
    }
    const std::string copia = inglese ? "Copy" : "Copia";
    const std::size_t prima = ui.Messages().size();
    ui.QueueFileName(lavori / copia);
    Clic({"&File", "Salva con nome ...", "&File", "Save as ..."});
    EXPECT_EQ(PathLavoro, lavori / (copia + ".zuq"));
    ASSERT_EQ(Messaggi(prima).size(), 1u);
    const std::string testo = Messaggi(prima)[0].text;
    EXPECT_TRUE(testo.starts_with(inglese ? "The project was saved, but" : "Il progetto è stato salvato, ma")) << testo;
    EXPECT_NE(testo.find((inglese ? "Folder not copied, it is a link: " : "Cartella non copiata, è un collegamento: ") +
                         (job / "_relazione").string()),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find((inglese ? "Folder not copied: " : "Cartella non copiata: ") +
                         (job / "_immagini" / "tavole").string()),
              std::string::npos)
        << testo;
    EXPECT_NE(testo.find((inglese ? "Folder not copied: " : "Cartella non copiata: ") + (job / "foto").string()),
              std::string::npos)
        << testo;
    EXPECT_EQ(ReadText(condivisa.Path() / "relazione.rtf"), "relazione di Paratia");
  }
}

// "Salva con nome" onto a job that exists, through File > Salva con nome on
// real folders: the open job "Paratia" (modified) and another job "Altro",
// each with its reports and pictures.
class SalvaConNomeSuUnLavoro : public FileProgetto {
 protected:
  struct Caso {
    const char* nome;
    const char* bersaglio;  // "Paratia" (the open project) or "Altro"
    // What is done to the jobs before the command: `cartella` is the one
    // that holds both jobs.
    std::function<void(const fs::path& cartella)> prepara;
    int cartella = IDYES;      // the answer to "the folder exists: overwrite?"
    bool discoPieno = false;   // no file grows past a few kilobytes meanwhile
    bool salvato = false;      // the project was written into the target
    // The open job holds a report too big for the disk, which the project
    // fits: the save succeeds and says that this report was not copied.
    bool relazioneGrande = false;
  };
  // Both jobs in a fresh folder `k` of `lavori`, "Paratia" open and
  // modified; the folder's path.
  fs::path Lavori(const std::string& k) {
    fs::create_directory(lavori.Path() / k);
    Nuovo();
    DatiGenerali.progetto = "altro lavoro";
    SalvaProgetto(k + "/Altro");
    WriteText(lavori.Path() / k / "Altro" / "_relazione" / "vecchia.rtf", "relazione di Altro");
    WriteText(lavori.Path() / k / "Altro" / "_immagini" / "vecchio.jpg", "disegno di Altro");
    Nuovo();
    CostruisciParatiaProva();
    const std::string paratia = SalvaProgetto(k + "/Paratia");
    WriteText(lavori.Path() / k / "Paratia" / "_relazione" / "relazione.rtf", "relazione di Paratia");
    WriteText(lavori.Path() / k / "Paratia" / "_immagini" / "disegno.jpg", "disegno di Paratia");
    Nuovo();
    Apri(paratia);
    Modifica("modificato");
    return lavori.Path() / k;
  }
  void SalvaConNome(const fs::path& zuq) {
    ui.QueueFileName(zuq.string());
    Clic({"&File", "Salva con nome ...", "&File", "Save as ..."});
  }
  // Runs the case; its checks follow.
  void Esegui(const Caso& c, const fs::path& cartella) {
    const fs::path bersaglio = cartella / c.bersaglio;
    const fs::path paratia = cartella / "Paratia";
    const std::string pathPrima = PathLavoro;
    auto contenuto = [](const fs::path& lavoro) {
      auto tutto = FolderContents(lavoro);
      tutto[".zuq"] = ReadBytes(lavoro.string() + ".zuq");
      return tutto;
    };
    if (c.prepara) c.prepara(cartella);
    if (c.relazioneGrande)
      WriteText(paratia / "_relazione" / "grande.rtf", std::string(4 * fs::file_size(paratia / "dati.dat"), 'g'));
    const auto bersaglioPrima = contenuto(bersaglio);
    const auto paratiaPrima = contenuto(paratia);
    ui.AnswerWhen("La cartella selezionata già esiste.", c.cartella);
    const std::size_t prima = ui.Messages().size();
    {
      std::optional<FileSizeLimit> limite;
      if (c.discoPieno) {
        ASSERT_GT(fs::file_size(paratia / "dati.dat"), kDiscoPieno) << "the project must not fit";
        limite.emplace(kDiscoPieno);
      }
      if (c.relazioneGrande) limite.emplace(rlim_t(2 * fs::file_size(paratia / "dati.dat")));
      SalvaConNome(bersaglio.string() + ".zuq");
    }
    const std::vector<ScriptedServices::Message> chieste = Messaggi(prima);
    const bool domandaCartella =
        std::any_of(chieste.begin(), chieste.end(), [](const auto& m) { return m.text.starts_with("La cartella"); });
    const bool proprio = bersaglio == paratia;
    EXPECT_EQ(domandaCartella, !proprio) << "the open project's own folder is not asked about";
    if (!c.salvato) {
      EXPECT_TRUE(contenuto(bersaglio) == bersaglioPrima) << "the target changed";
      EXPECT_TRUE(contenuto(paratia) == paratiaPrima) << "the open job changed";
      EXPECT_EQ(PathLavoro, pathPrima);
      EXPECT_EQ(LavoroModificato, 1);
      return;
    }
    EXPECT_EQ(PathLavoro, bersaglio.string() + ".zuq");
    EXPECT_EQ(LavoroModificato, 0);
    EXPECT_TRUE(NelFile(bersaglio / "dati.dat", "modificato"));
    EXPECT_TRUE(fs::is_directory(bersaglio / "_relazione")) << "a report can be written";
    EXPECT_TRUE(fs::is_directory(bersaglio / "_immagini"));
    // The open job's reports and pictures, whichever the target.
    EXPECT_EQ(ReadText(bersaglio / "_relazione" / "relazione.rtf"), "relazione di Paratia");
    EXPECT_EQ(ReadText(bersaglio / "_immagini" / "disegno.jpg"), "disegno di Paratia");
    // A file of the open job that could not be copied is named, and only then.
    const auto nonCopiati = std::find_if(chieste.begin(), chieste.end(), [](const auto& m) {
      return m.text.starts_with("Il progetto è stato salvato, ma");
    });
    EXPECT_EQ(nonCopiati != chieste.end(), c.relazioneGrande);
    if (c.relazioneGrande) {
      EXPECT_FALSE(fs::exists(bersaglio / "_relazione" / "grande.rtf"));
      if (nonCopiati != chieste.end()) {
        EXPECT_NE(nonCopiati->text.find((bersaglio / "_relazione" / "grande.rtf").string()), std::string::npos)
            << nonCopiati->text;
      }
    }
    if (proprio) return;
    EXPECT_FALSE(fs::exists(bersaglio / "_relazione" / "vecchia.rtf")) << "the target's own reports are replaced";
    auto paratiaDopo = contenuto(paratia);
    EXPECT_TRUE(paratiaDopo == paratiaPrima) << "the open job changed";
  }

  // A few kilobytes: the project file fits, the data file with results does not.
  static constexpr rlim_t kDiscoPieno = 4096;
};

// Every question comes before anything is written; a save declined or
// failed leaves the target byte for byte as it was; onto the open project
// itself it is a Salva and its reports stay; after a save onto an existing
// folder its working sub-folders are there.
TEST_F(SalvaConNomeSuUnLavoro, TheTargetIsLeftAsItWasUnlessTheSaveSucceeds) {
  Avvia();
  // The work of a case is not saved when the next one starts.
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  // The data file of the open job rewritten by another copy of the program.
  const auto altraCopia = [](const fs::path& cartella) {
    const std::string progetto = DatiGenerali.progetto;
    DatiGenerali.progetto = "altra copia";
    ASSERT_TRUE(SaveFileAtomic((cartella / "Paratia" / "dati.dat").string(), ProjectBytes()));
    DatiGenerali.progetto = progetto;
  };
  const auto datiCartella = [](const fs::path& cartella) {
    fs::remove(cartella / "Altro" / "dati.dat");
    fs::create_directory(cartella / "Altro" / "dati.dat");
    WriteText(cartella / "Altro" / "dati.dat" / "dentro", "x");
  };
  const Caso casi[] = {
      {.nome = "the open project, Yes to every question", .bersaglio = "Paratia", .salvato = true},
      {.nome = "the open project changed on disk, its overwrite declined", .bersaglio = "Paratia",
       .prepara = altraCopia},
      {.nome = "another job, the folder question declined", .bersaglio = "Altro", .cartella = IDNO},
      {.nome = "another job whose data file cannot be replaced", .bersaglio = "Altro", .prepara = datiCartella},
      {.nome = "another job on a full disk", .bersaglio = "Altro", .discoPieno = true},
      {.nome = "another job whose project file is no project file, on a full disk", .bersaglio = "Altro",
       .prepara = [](const fs::path& c) { WriteText(c / "Altro.zuq", "un vecchio file di dati"); },
       .discoPieno = true},
      {.nome = "another job without working sub-folders", .bersaglio = "Altro",
       .prepara =
           [](const fs::path& c) {
             fs::remove_all(c / "Altro" / "_relazione");
             fs::remove_all(c / "Altro" / "_immagini");
           },
       .salvato = true},
      {.nome = "another job", .bersaglio = "Altro", .salvato = true},
      {.nome = "another job, a report of the open job does not fit the disk", .bersaglio = "Altro",
       .salvato = true, .relazioneGrande = true},
  };
  int k = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Esegui(c, Lavori(std::to_string(++k)));
  }
}

// The open job moved or deleted by another program (a file manager beside
// the program): the job is recognised by what it is, not where it was.
// Saved as where it now is, it is saved there and keeps its reports;
// saved under a new name, the save says that the old job's files could not
// be copied; deleted, a save-as onto its own name makes it again.
TEST_F(SalvaConNomeSuUnLavoro, AJobMovedOrDeletedWhileOpenIsRecognisedByWhatItIs) {
  Avvia();
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  // Were it asked, a user who knows the folder for the job's own says Yes.
  ui.AnswerWhen("La cartella selezionata già esiste.", IDYES);
  struct Caso {
    const char* nome;
    bool sposta;           // the folder holding the job renamed
    bool elimina;          // the job folder deleted
    const char* bersaglio;  // the name saved as, in the folder as it is now
    bool nonCopiati;       // the save says the old job's files were not copied
    bool relazioni;        // the target holds the open job's reports
  } casi[] = {
      {"moved, saved as where it now is", true, false, "Paratia", false, true},
      {"moved, saved under a new name beside it", true, false, "Copia", true, false},
      {"deleted, saved as its own name", false, true, "Paratia", false, false},
  };
  int k = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path cartella = Lavori("spostato" + std::to_string(++k));
    const fs::path ora = c.sposta ? fs::path(cartella.string() + " spostata") : cartella;
    if (c.sposta) fs::rename(cartella, ora);
    if (c.elimina) fs::remove_all(cartella / "Paratia");
    const auto paratiaPrima = FolderContents(ora / "Paratia");
    const fs::path bersaglio = ora / c.bersaglio;
    const std::size_t prima = ui.Messages().size();
    SalvaConNome(bersaglio.string() + ".zuq");
    const std::vector<ScriptedServices::Message> detti = Messaggi(prima);
    EXPECT_EQ(PathLavoro, bersaglio.string() + ".zuq");
    EXPECT_EQ(LavoroModificato, 0);
    EXPECT_TRUE(NelFile(bersaglio / "dati.dat", "modificato"));
    EXPECT_TRUE(fs::is_directory(bersaglio / "_relazione"));
    EXPECT_TRUE(fs::is_directory(bersaglio / "_immagini"));
    StatusFile letto;
    EXPECT_EQ(PointerFileRead(letto, PathLavoro), 1);
    EXPECT_EQ(ReadText(bersaglio / "_relazione" / "relazione.rtf") == "relazione di Paratia", c.relazioni);
    EXPECT_EQ(ReadText(bersaglio / "_immagini" / "disegno.jpg") == "disegno di Paratia", c.relazioni);
    if (c.sposta && !c.relazioni) {
      auto paratiaDopo = FolderContents(ora / "Paratia");
      EXPECT_TRUE(paratiaDopo == paratiaPrima) << "the moved job changed";
    }
    std::vector<std::string> testi;
    for (const auto& m : detti) testi.push_back(m.text);
    if (!c.nonCopiati) {
      EXPECT_EQ(testi, std::vector<std::string>{}) << "nothing to ask or tell";
      continue;
    }
    EXPECT_EQ(testi.size(), 1u);
    const std::string detto = testi.empty() ? "" : testi[0];
    EXPECT_TRUE(detto.starts_with("Il progetto è stato salvato, ma")) << detto;
    EXPECT_NE(detto.find((cartella / "Paratia").string() + ": File o cartella inesistente"), std::string::npos)
        << detto;
  }
  // Moved, and saved meanwhile by another copy of the program where it is
  // now: the save asks before overwriting that work, No by default, and
  // leaves the project where it was.
  const fs::path cartella = Lavori("altra copia");
  const std::string pathPrima = PathLavoro;
  const fs::path ora = cartella.string() + " spostata";
  fs::rename(cartella, ora);
  const std::string progetto = DatiGenerali.progetto;
  DatiGenerali.progetto = "altra copia";
  const std::vector<std::uint8_t> altra = ProjectBytes();
  DatiGenerali.progetto = progetto;
  ASSERT_TRUE(SaveFileAtomic((ora / "Paratia" / "dati.dat").string(), altra));
  const std::size_t prima = ui.Messages().size();
  SalvaConNome((ora / "Paratia.zuq").string());
  ASSERT_EQ(Messaggi(prima).size(), 1u);
  EXPECT_TRUE(Messaggi(prima)[0].text.starts_with("Il file " + (ora / "Paratia" / "dati.dat").string() +
                                                  " è stato modificato"))
      << Messaggi(prima)[0].text;
  EXPECT_TRUE(ReadBytes(ora / "Paratia" / "dati.dat") == altra);
  EXPECT_EQ(PathLavoro, pathPrima);
  EXPECT_EQ(LavoroModificato, 1);
}

// A target folder its user may not write: nothing of it is touched. Root
// writes anywhere: run as root, it leaves its overrides of file modes for
// the case's length.
TEST_F(SalvaConNomeSuUnLavoro, AReadOnlyTargetIsLeftAsItWas) {
  Avvia();
  const fs::path cartella = Lavori("1");
  fs::permissions(cartella / "Altro", fs::perms(0555));
  {
    const FileModesHold modi;
    ASSERT_TRUE(modi.Hold()) << "root's overrides of file modes could not be dropped";
    Esegui({.nome = "read-only", .bersaglio = "Altro"}, cartella);
  }
  fs::permissions(cartella / "Altro", fs::perms(0755));
}

}  // namespace test_FileProgetto

namespace test_FileProgetto {

// The open job copied by another program with new device and inode numbers
// (dragged onto a stick or a share, downloaded anew by a sync client), the
// original gone: the copy that holds the data last read or written is the
// open job. Saved as where it now is, it is a Salva there: no folder
// question, its reports kept. A copy beside an original that still stands
// is another job, asked about as before, and No keeps it.
TEST_F(SalvaConNomeSuUnLavoro, AJobCopiedWithNewNumbersIsRecognisedByItsData) {
  Avvia();
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  ui.AnswerWhen("La cartella selezionata già esiste.", IDNO);
  struct Caso {
    const char* nome;
    bool originaleResta;
  } casi[] = {{"the original gone: the copy is the job", false},
              {"the original still there: the copy is another job", true}};
  int k = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path cartella = Lavori("copiato" + std::to_string(++k));
    const fs::path altrove = cartella.string() + " altrove";
    fs::copy(cartella, altrove, fs::copy_options::recursive);
    if (!c.originaleResta) fs::remove_all(cartella);
    const auto copiaPrima = FolderContents(altrove / "Paratia");
    const std::string pathPrima = PathLavoro;
    const std::size_t prima = ui.Messages().size();
    SalvaConNome(altrove / "Paratia.zuq");
    std::vector<std::string> detti;
    for (const auto& m : Messaggi(prima)) detti.push_back(m.text);
    if (c.originaleResta) {
      ASSERT_EQ(detti.size(), 1u);
      EXPECT_TRUE(detti[0].starts_with("La cartella selezionata già esiste.")) << detti[0];
      EXPECT_EQ(PathLavoro, pathPrima);
      EXPECT_TRUE(FolderContents(altrove / "Paratia") == copiaPrima) << "the copy changed";
      continue;
    }
    EXPECT_EQ(detti, std::vector<std::string>{}) << "nothing to ask or tell";
    EXPECT_EQ(PathLavoro, (altrove / "Paratia.zuq").string());
    EXPECT_EQ(LavoroModificato, 0);
    EXPECT_TRUE(NelFile(altrove / "Paratia" / "dati.dat", "modificato"));
    EXPECT_EQ(ReadText(altrove / "Paratia" / "_relazione" / "relazione.rtf"), "relazione di Paratia");
    EXPECT_EQ(ReadText(altrove / "Paratia" / "_immagini" / "disegno.jpg"), "disegno di Paratia");
    StatusFile letto;
    EXPECT_EQ(PointerFileRead(letto, PathLavoro), 1);
    // And from now on it is where the project lives.
    Modifica("ancora");
    Salva();
    EXPECT_TRUE(NelFile(altrove / "Paratia" / "dati.dat", "ancora"));
  }
}

// A save-as to a new name copies the old job's files only from the open
// job's own folder: another job put in its place by a file manager gives
// none of its reports to the new job, and the save says why; the job put
// back as a copy of itself (new numbers, the same data) is copied.
TEST_F(SalvaConNomeSuUnLavoro, ASaveAsCopiesOnlyFromTheOpenJobsOwnFolder) {
  Avvia();
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  struct Caso {
    const char* nome;
    std::function<void(const fs::path&)> prepara;
    bool copiato;
  } casi[] = {{"another job in its place",
               [](const fs::path& c) {
                 fs::rename(c / "Paratia", c / "Paratia spostata");
                 fs::rename(c / "Altro", c / "Paratia");
               },
               false},
              {"the job put back as a copy of itself",
               [](const fs::path& c) {
                 fs::copy(c / "Paratia", c / "copia", fs::copy_options::recursive);
                 fs::remove_all(c / "Paratia");
                 fs::rename(c / "copia", c / "Paratia");
               },
               true}};
  int k = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path cartella = Lavori("sostituito" + std::to_string(++k));
    c.prepara(cartella);
    std::map<std::string, std::map<std::string, std::vector<std::uint8_t>>> prima;
    for (const auto& e : fs::directory_iterator(cartella))
      if (e.is_directory()) prima[e.path().filename()] = FolderContents(e.path());
    const std::size_t messaggi = ui.Messages().size();
    SalvaConNome(cartella / "Nuovo.zuq");
    EXPECT_EQ(PathLavoro, (cartella / "Nuovo.zuq").string());
    EXPECT_TRUE(NelFile(cartella / "Nuovo" / "dati.dat", "modificato"));
    EXPECT_FALSE(fs::exists(cartella / "Nuovo" / "_relazione" / "vecchia.rtf")) << "another job's report";
    EXPECT_EQ(ReadText(cartella / "Nuovo" / "_relazione" / "relazione.rtf") == "relazione di Paratia", c.copiato);
    for (const auto& [nome, contenuto] : prima) EXPECT_TRUE(FolderContents(cartella / nome) == contenuto) << nome;
    std::vector<std::string> detti;
    for (const auto& m : Messaggi(messaggi)) detti.push_back(m.text);
    if (c.copiato) {
      EXPECT_EQ(detti, std::vector<std::string>{});
      continue;
    }
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_EQ(detti[0], "Il progetto è stato salvato, ma i file del lavoro precedente non sono stati copiati: la "
                        "cartella " + (cartella / "Paratia").string() +
                            " non è più quella del lavoro aperto: un altro programma l'ha spostata o sostituita.");
  }
}

// What a save-as says is what happened. Into a folder inside the open job,
// the new job is not named as a folder of the old one left uncopied, and
// holds no copy of its own project file; onto a name whose job folder is a
// plain file, no folder question (it would promise to empty folders that
// are not there), and the folder that cannot be made is told with why.
TEST_F(SalvaConNomeSuUnLavoro, WhatASaveAsSaysIsWhatHappened) {
  Avvia();
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  ui.AnswerWhen("La cartella selezionata già esiste.", IDYES);
  const fs::path cartella = Lavori("detto");
  std::size_t prima = ui.Messages().size();
  SalvaConNome(cartella / "Paratia" / "Dentro.zuq");
  EXPECT_EQ(PathLavoro, (cartella / "Paratia" / "Dentro.zuq").string());
  EXPECT_EQ(Messaggi(prima).size(), 0u) << (Messaggi(prima).empty() ? "" : Messaggi(prima)[0].text);
  EXPECT_EQ(ReadText(cartella / "Paratia" / "Dentro" / "_relazione" / "relazione.rtf"), "relazione di Paratia");
  EXPECT_FALSE(fs::exists(cartella / "Paratia" / "Dentro" / "Dentro.zuq"));
  EXPECT_FALSE(fs::exists(cartella / "Paratia" / "Dentro" / "Dentro"));

  const fs::path file = cartella / "appunti";
  WriteText(file, "appunti del cantiere");
  const std::string pathPrima = PathLavoro;
  prima = ui.Messages().size();
  SalvaConNome(file.string() + ".zuq");
  ASSERT_EQ(Messaggi(prima).size(), 1u);
  EXPECT_EQ(Messaggi(prima)[0].text, "Non riesco a creare la cartella " + file.string() + ": Il file esiste");
  EXPECT_EQ(ReadText(file), "appunti del cantiere");
  EXPECT_FALSE(fs::exists(file.string() + ".zuq"));
  EXPECT_EQ(PathLavoro, pathPrima);
}

// A job whose project file is missing (sent without it), or stands as a
// folder, a pipe, a link loop or a link to nothing: its own data file,
// chosen in "Apri", opens the job itself, never a job nested inside it,
// and no pipe is opened. Salva writes the job's own data file and makes the
// project file again, or says that the data were saved and why the
// project file was not.
TEST_F(FileProgetto, AJobsOwnDataFileOpensItsJobWhateverItsProjectFileIs) {
  const std::string zuq = ApriMuro();
  const std::vector<std::uint8_t> progetto = ReadBytes(zuq);
  struct Caso {
    const char* nome;
    std::function<void()> metti;
    const char* motivo;  // why Salva cannot write the project file; nothing: it writes it
    const char* errore = "Impossibile scrivere il file ";
  } casi[] = {
      {"missing", [] {}, nullptr},
      {"a folder", [&] { fs::create_directory(zuq); }, "È una cartella"},
      {"a link loop", [&] { fs::create_symlink(fs::path(zuq).filename(), zuq); }, "Troppi collegamenti simbolici",
       "Impossibile seguire il collegamento "},
      {"a link to nothing", [&] { fs::create_symlink("altrove.zuq", zuq); }, nullptr},
      {"a pipe", nullptr, "non è un file normale"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::error_code ec;
    fs::remove(lavori.Path() / "altrove.zuq", ec);
    fs::remove(zuq);
    Nuovo();
    std::optional<TuboSorvegliato> tubo;
    if (c.metti)
      c.metti();
    else
      tubo.emplace(zuq);
    const std::size_t prima = ui.Messages().size();
    Apri(Dati().string());
    EXPECT_EQ(Messaggi(prima).size(), 0u) << (Messaggi(prima).empty() ? "" : Messaggi(prima)[0].text);
    EXPECT_EQ(PathLavoro, zuq);
    EXPECT_EQ(Lavoro.risultati, 1) << "the job was not opened";
    for (const auto& e : fs::directory_iterator(lavori.Path() / "Paratia"))
      EXPECT_FALSE(e.path().filename().string().starts_with("dati_16")) << "a job nested in the job";
    Modifica(std::string("modificato, ") + c.nome);
    Salva();
    EXPECT_EQ(LavoroModificato, 0);
    EXPECT_TRUE(NelFile(Dati(), std::string("modificato, ") + c.nome));
    StatusFile letto;
    EXPECT_EQ(PointerFileRead(letto, zuq) == 1, !c.motivo) << "the project file was not made again";
    if (c.motivo) {
      ASSERT_EQ(Messaggi(prima).size(), 1u);
      EXPECT_EQ(Messaggi(prima)[0].text, "I dati del lavoro sono stati salvati in " + Dati().string() +
                                             ", ma il file di progetto " + zuq + " non è stato scritto:\n" +
                                             c.errore + zuq + ": " + c.motivo);
    } else {
      EXPECT_EQ(Messaggi(prima).size(), 0u);
    }
    if (tubo) {
      EXPECT_FALSE(tubo->Bloccato()) << "the pipe was opened";
    }
    fs::remove_all(zuq);
  }
  WriteBytes(zuq, progetto);
}

}  // namespace test_FileProgetto

namespace test_FileProgetto {

// The job reached through a link to the folder that holds it, and its
// project file dropped meanwhile (a sync client): a save-as that names the
// job by its real path is a Salva, and path and job folder both take the
// real path. Once the link is gone, a save-as onto the very file the title
// shows is a Salva again: no folder question, the job's reports kept.
TEST_F(FileProgetto, AJobReachedThroughAFolderLinkKeepsPathAndFolderTogether) {
  const std::string zuq = ApriMuro();
  WriteText(lavori.Path() / "Paratia" / "_relazione" / "relazione.rtf", "relazione di Paratia");
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  ui.AnswerWhen("La cartella selezionata già esiste.", IDYES);
  TempFolder altrove;
  const fs::path collegamento = altrove.Path() / "lavori";
  fs::create_directory_symlink(lavori.Path(), collegamento);
  Apri((collegamento / "Paratia.zuq").string());
  ASSERT_EQ(Lavoro.risultati, 1);
  fs::remove(zuq);
  Modifica("modificato");
  const auto salvaConNome = [this](const std::string& path) {
    ui.QueueFileName(path);
    Clic({"&File", "Salva con nome ...", "&File", "Save as ..."});
  };
  std::size_t prima = ui.Messages().size();
  salvaConNome(zuq);
  EXPECT_EQ(Messaggi(prima).size(), 0u) << (Messaggi(prima).empty() ? "" : Messaggi(prima)[0].text);
  EXPECT_EQ(PathLavoro, zuq);
  EXPECT_EQ(CartellaLavoro.GetCartellaLavoro(), (lavori.Path() / "Paratia").string());
  fs::remove(collegamento);
  Modifica("ancora");
  prima = ui.Messages().size();
  salvaConNome(PathLavoro);
  EXPECT_EQ(Messaggi(prima).size(), 0u) << (Messaggi(prima).empty() ? "" : Messaggi(prima)[0].text);
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_TRUE(NelFile(Dati(), "ancora"));
  EXPECT_EQ(ReadText(lavori.Path() / "Paratia" / "_relazione" / "relazione.rtf"), "relazione di Paratia");
}

// A project file opened through a link (one on the desktop) stands for the
// job beside the file it reaches: last week's copy of the job that lies
// beside the link is neither shown nor saved into.
TEST_F(FileProgetto, AProjectFileOpenedThroughALinkOpensTheJobBesideWhatItReaches) {
  const std::string zuq = ApriMuro();
  TempFolder scrivania;
  fs::copy(lavori.Path() / "Paratia", scrivania.Path() / "Paratia", fs::copy_options::recursive);
  const std::string progetto = DatiGenerali.progetto;
  DatiGenerali.progetto = "la settimana scorsa";
  ASSERT_TRUE(SaveFileAtomic((scrivania.Path() / "Paratia" / "dati.dat").string(), ProjectBytes()));
  DatiGenerali.progetto = progetto;
  const std::vector<std::uint8_t> copia = ReadBytes(scrivania.Path() / "Paratia" / "dati.dat");
  fs::create_symlink(zuq, scrivania.Path() / "Paratia.zuq");
  Nuovo();
  Apri((scrivania.Path() / "Paratia.zuq").string());
  EXPECT_NE(DatiGenerali.progetto, "la settimana scorsa");
  EXPECT_TRUE(fs::equivalent(PathLavoro, zuq)) << PathLavoro;
  EXPECT_TRUE(fs::equivalent(CartellaLavoro.GetCartellaLavoro(), lavori.Path() / "Paratia"));
  Modifica("modificato");
  Salva();
  EXPECT_TRUE(NelFile(Dati(), "modificato"));
  EXPECT_TRUE(ReadBytes(scrivania.Path() / "Paratia" / "dati.dat") == copia) << "last week's copy was written";
}

// A data file named as a job's, in a folder that carries no job's marks
// (saved into Downloads beside a contract and photos), is a bare data file:
// converted into a new job beside it, the folder otherwise as it was, and a
// later save-as copies none of its unrelated files. A folder with a
// project file of its name (in any form) or a working sub-folder is a job.
TEST_F(FileProgetto, ADataFileOutsideAnyJobIsABareFileAndItsFolderStaysAsItWas) {
  ApriMuro();
  ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  struct Caso {
    const char* nome;
    std::function<void(const fs::path&)> segna;  // the job's marks, when any
  } casi[] = {
      {"no marks", nullptr},
      {"a project file of its name that is no project file",
       [](const fs::path& c) { WriteText(c.string() + ".zuq", "appunti"); }},
      {"a project file of its name that is a link to nothing",
       [](const fs::path& c) { fs::create_symlink("altrove.zuq", c.string() + ".zuq"); }},
      {"a report folder", [](const fs::path& c) { fs::create_directory(c / "_relazione"); }},
  };
  int k = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path base = lavori.Path() / ("caso" + std::to_string(++k));
    const fs::path scaricati = base / "Scaricati";
    fs::create_directories(scaricati);
    fs::copy_file(Dati(), scaricati / "dati.dat");
    WriteText(scaricati / "contratto.pdf", "contratto");
    WriteText(scaricati / "foto.jpg", "foto");
    if (c.segna) c.segna(scaricati);
    const auto prima = FolderContents(scaricati);
    Nuovo();
    Apri((scaricati / "dati.dat").string());
    EXPECT_EQ(Lavoro.risultati, 1);
    if (c.segna) {
      EXPECT_EQ(PathLavoro, scaricati.string() + ".zuq");
      continue;
    }
    EXPECT_EQ(PathLavoro, (scaricati / "dati_16.zuq").string());
    EXPECT_TRUE(fs::exists(scaricati / "dati_16" / "dati.dat"));
    auto dopo = FolderContents(scaricati);
    std::erase_if(dopo, [](const auto& f) { return f.first.starts_with("dati_16"); });
    EXPECT_TRUE(dopo == prima) << "the folder changed";
    EXPECT_FALSE(fs::exists(base / "Scaricati.zuq"));
    ui.QueueFileName((base / "Nuovo.zuq").string());
    Clic({"&File", "Salva con nome ...", "&File", "Save as ..."});
    EXPECT_EQ(PathLavoro, (base / "Nuovo.zuq").string());
    EXPECT_FALSE(fs::exists(base / "Nuovo" / "contratto.pdf")) << "another's file in the new job";
    EXPECT_FALSE(fs::exists(base / "Nuovo" / "foto.jpg"));
  }
}

}  // namespace test_FileProgetto
