/*
 * Drives the project commands and the start sequence through a real main window, with file names,
 * message answers and dialogs queued in `ui` before the command that uses them. A project on disk
 * is a pair: `name.zuq` and, beside it, the folder `name` with dati.dat and its subfolders. The
 * tests compare the globals (path, job folder, modified flag, recent list), the window title and
 * the bytes under `lavori`, so that a refused or failed command can be shown to have changed
 * nothing. One fixture starts the window during its set-up; the other leaves the start to the
 * test, because the start dialog's code has to be chosen first.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>
#include <map>

#include "app/FileRecenti.h"
#include "app/Progetto.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/StatoModello.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/app/FinestraDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_Progetto {

namespace fs = std::filesystem;
using finestra::FinestraTest;

// A started main window (Italian settings), nothing of the start left.
class ProjectCommands : public FinestraTest {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    // The settings are written before the window starts, so that the start reads these and not
    // what an earlier test left.
    ScriviImpostazioni({});
    Avvia();
  }
  // The job folder of the project held: the project's path without ".zuq", or empty while the
  // project has no path.
  std::string Cartella() const { return CartellaLavoro.GetCartellaLavoro(); }
  std::string Titolo() const { return finestra->windowTitle().toStdString(); }
  // A mark in the model, to tell which project it holds.
  static void Segna(const std::string& testo) { DatiGenerali.progetto = testo; }
  // A data file that passes the first tests and then does not fit.
  std::string DatiRotti() {
    // Saving "sano" makes it the current project, so a test that needs another one must save it
    // after this call.
    SalvaProgetto("sano");
    std::vector<std::uint8_t> dati = ReadBytes(lavori.Path() / "sano" / "dati.dat");
    // The first 400 bytes stay genuine, so the load gets as far as clearing the model before it
    // fails. No rotto.zuq is written: the returned path leads to the folder beside it.
    dati.resize(400);
    fs::create_directory(lavori.Path() / "rotto");
    WriteBytes(lavori.Path() / "rotto" / "dati.dat", dati);
    return lavori / "rotto.zuq";
  }
  // Every file under the jobs' folder with its bytes, and every folder (no bytes).
  std::map<std::string, std::vector<std::uint8_t>> Albero() const {
    // Comparing two of these maps shows a file added, removed or altered in one step. The keys are
    // relative to the jobs' folder, so the names can be filtered by prefix.
    std::map<std::string, std::vector<std::uint8_t>> albero;
    for (const auto& e : fs::recursive_directory_iterator(lavori.Path())) {
      const std::string nome = fs::relative(e.path(), lavori.Path()).string();
      albero[nome] = e.is_regular_file() ? ReadBytes(e.path()) : std::vector<std::uint8_t>{};
    }
    return albero;
  }
  // The message boxes whose text starts with `inizio`.
  std::vector<ScriptedServices::Message> Domande(const std::string& inizio) const {
    // This searches the messages of the whole test so far, not just those of the last command:
    // compare counts before and after, or look for a text that one command alone produces.
    std::vector<ScriptedServices::Message> trovate;
    for (const auto& m : ui.Messages())
      if (m.text.starts_with(inizio)) trovate.push_back(m);
    return trovate;
  }
};

TEST_F(ProjectCommands, SaveOfANewProjectAsksANameAddsTheExtensionAndMakesTheJob) {
  ASSERT_TRUE(PathLavoro.empty());
  ui.QueueFileName(lavori / "muro");
  Impostazioni.disattivaEstensione = 1;  // the dialog adds nothing: the command does
  EXPECT_TRUE(Salva1Click(*finestra));
  EXPECT_EQ(PathLavoro, lavori / "muro.zuq");
  EXPECT_EQ(ui.FileRequests().back().request.filter, "Dati QOR|*.zuq|Tutti i files|*");
  // With no default extension in the request, the ".zuq" found in PathLavoro can have come from
  // the command alone.
  EXPECT_TRUE(ui.FileRequests().back().request.defaultExt.empty());
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "muro.zuq"));
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "muro" / "dati.dat"));
  EXPECT_TRUE(fs::is_directory(lavori.Path() / "muro" / "_relazione"));
  EXPECT_TRUE(fs::is_directory(lavori.Path() / "muro" / "_immagini"));
  // The spacing is part of the check: a save-as leaves one space before the dash, while the titles
  // after "Nuovo" and "Apri" have two.
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0 - [" + PathLavoro + "]") << "no suffix after a save-as";
  EXPECT_EQ(ListaRecenti->front(), PathLavoro);
  EXPECT_EQ(LavoroModificato, 0);
}

TEST_F(ProjectCommands, SaveAsOntoAnExistingFolderAsksAndNoKeepsEverything) {
  const std::string uno = SalvaProgetto("uno");
  // There is a folder "due" but no due.zuq, so the folder by itself must be enough to raise the
  // question.
  fs::create_directories(lavori.Path() / "due" / "_relazione");
  WriteText(lavori.Path() / "due" / "_relazione" / "vecchia.rtf", "x");
  const std::string titolo = Titolo();
  ui.QueueFileName(lavori / "due.zuq");
  ui.QueueAnswer(IDNO);
  EXPECT_FALSE(SalvaConNome(*finestra, 1, 1));
  EXPECT_TRUE(Testi().back().starts_with("La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?"));
  EXPECT_EQ(PathLavoro, uno);
  EXPECT_EQ(Cartella(), lavori / "uno");
  EXPECT_EQ(Titolo(), titolo);
  EXPECT_TRUE(fs::exists(lavori.Path() / "due" / "_relazione" / "vecchia.rtf"));
  // The refused attempt used up the first name and answer, so both are queued again for the second
  // one.
  ui.QueueFileName(lavori / "due.zuq");
  ui.QueueAnswer(IDYES);
  EXPECT_TRUE(SalvaConNome(*finestra, 1, 1));
  EXPECT_EQ(Cartella(), lavori / "due");
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "due" / "dati.dat"));
}

TEST_F(ProjectCommands, SaveAsCopiesTheOldJobOnlyFromAProjectThatHasOne) {
  SalvaProgetto("uno");
  // Invented texts that the model could not produce: finding them in "copia" proves that the files
  // themselves were copied.
  WriteText(lavori.Path() / "uno" / "QuakeTab.bin", "sito");
  WriteText(lavori.Path() / "uno" / "_relazione" / "relazione.rtf", "rel");
  SalvaProgetto("copia");
  EXPECT_EQ(ReadText(lavori.Path() / "copia" / "QuakeTab.bin"), "sito");
  EXPECT_EQ(ReadText(lavori.Path() / "copia" / "_relazione" / "relazione.rtf"), "rel");
  // A new project has no job: its first save copies nothing of the last one.
  ui.QueueAnswer(IDYES);
  // One answer is enough here, because the save before it left the work unmodified and the save
  // question is not asked.
  Nuovo1Click(*finestra);
  EXPECT_TRUE(Cartella().empty());
  SalvaProgetto("nuovo");
  EXPECT_FALSE(fs::exists(lavori.Path() / "nuovo" / "QuakeTab.bin"));
}

// Through the program's own commands, with a new project between: every
// global of the model comes back, the stored results and the seismic sets
// included, and the project saves the same bytes.
TEST_F(ProjectCommands, TheWallWithResultsSavedAsAndOpenedComesBackWhole) {
  CostruisciParatiaProva();
  const std::string path = SalvaProgetto("paratia");
  const std::vector<std::uint8_t> salvati = ProjectBytes();
  // Captured after the save, so that anything the save itself changes in the globals belongs to
  // the reference.
  const StatoModello salvato = StatoModello::Cattura();
  ui.QueueAnswer(IDYES);
  Nuovo1Click(*finestra);
  // Without this check the comparison below could pass on results left in memory instead of
  // results read from the file.
  ASSERT_EQ(Lavoro.risultati, 0);
  ASSERT_TRUE(ApriProgetto(*finestra, path));
  EXPECT_EQ(StatoModello::Cattura().Differenze(salvato), std::vector<std::string>{});
  EXPECT_TRUE(ProjectBytes() == salvati) << "the saved bytes differ";
  RipristinaParatiaProva();
}

// On the wall with stored results: "Nuovo" writes the project only when the
// user says so; otherwise its files stay byte for byte as they were.
TEST_F(ProjectCommands, NewWritesTheProjectOnlyWithTheUsersWord) {
  CostruisciParatiaProva();
  // The answers are listed in the order the command asks for them, and their number is also the
  // number of messages expected: one for unmodified work or a first "No", two when the save
  // question follows.
  struct Caso {
    const char* nome;
    bool modificato;
    std::vector<int> risposte;  // "Avviare un nuovo lavoro?", then the save question
    bool nuovo;                 // a new project after the command
    bool scritto;
  } casi[] = {{"unmodified: nothing written", false, {IDYES}, true, false},
              {"modified, No: new project, file untouched", true, {IDYES, IDNO}, true, false},
              {"modified, Annulla: nothing changes", true, {IDYES, IDCANCEL}, false, false},
              {"modified, Si: saved, then new", true, {IDYES, IDYES}, true, true},
              {"No to the first question", true, {IDNO}, false, false}};
  int k = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A case that ended in a new project has emptied the model, so the wall is built again. After
    // a case that kept or reopened its project, the wall is still there.
    if (PathLavoro.empty()) CostruisciParatiaProva();
    Segna("salvato");
    // A fresh number for each case, paratia1 to paratia5, keeps the save-as from meeting an
    // existing folder and asking a question that has no answer queued.
    const std::string path = SalvaProgetto("paratia" + std::to_string(++k));
    ASSERT_NE(Lavoro.risultati, 0);
    const fs::path dati = fs::path(Cartella()) / "dati.dat";
    const std::vector<std::uint8_t> progettoPrima = ReadBytes(path), datiPrima = ReadBytes(dati);
    Segna("modificato");
    // Set after the save, which resets the flag to 0. Segna writes straight to the model and does
    // not raise it.
    LavoroModificato = c.modificato;
    const std::size_t messaggi = ui.Messages().size();
    for (int r : c.risposte) ui.QueueAnswer(r);
    Nuovo1Click(*finestra);
    EXPECT_EQ(ui.Messages().size(), messaggi + c.risposte.size());
    EXPECT_EQ(ui.Messages()[messaggi].text, "Avviare un nuovo lavoro?");
    // Both sides are truth values: the save question must be the last message exactly when a
    // second answer was queued. With {IDYES} both are false, with {IDYES, IDNO} both are true.
    EXPECT_EQ(Testi().back() == "Vuoi salvare i dati su file ?", c.risposte.size() > 1);
    EXPECT_EQ(PathLavoro.empty(), c.nuovo);
    EXPECT_EQ(Lavoro.risultati == 0, c.nuovo) << "the stored results belong to the old project";
    // The project file keeps its bytes even in the case that saves, since the changed mark goes
    // into dati.dat, which the next check follows.
    EXPECT_TRUE(ReadBytes(path) == progettoPrima);
    EXPECT_EQ(ReadBytes(dati) == datiPrima, !c.scritto);
    if (c.scritto) {
      // The command has already moved on to a new project, so the saved mark can be seen only by
      // opening the file again.
      ASSERT_TRUE(ApriProgetto(*finestra, path));
      EXPECT_EQ(DatiGenerali.progetto, "modificato");
    }
  }
  RipristinaParatiaProva();
}

TEST_F(ProjectCommands, NewWithoutAPathAsksANameForModifiedWork) {
  ui.QueueAnswer(IDYES);
  Nuovo1Click(*finestra);
  EXPECT_TRUE(fs::is_empty(lavori.Path())) << "unmodified, no path: nothing written";
  LavoroModificato = 1;
  Segna("in corso");
  // The first yes starts the new project and the second accepts the save. As the work has no path,
  // the save then takes the queued name.
  ui.QueueAnswer(IDYES);
  ui.QueueAnswer(IDYES);
  ui.QueueFileName(lavori / "muro");
  Nuovo1Click(*finestra);
  EXPECT_TRUE(PathLavoro.empty());
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0  - []");
  ASSERT_TRUE(ApriProgetto(*finestra, lavori / "muro.zuq"));
  EXPECT_EQ(DatiGenerali.progetto, "in corso");
}

TEST_F(ProjectCommands, NewStopsWhenTheProjectCannotBeWritten) {
  const std::string uno = SalvaProgetto("uno");
  Segna("da tenere");
  LavoroModificato = 1;
  // The data file cannot be replaced by a folder's rename.
  fs::remove(lavori.Path() / "uno" / "dati.dat");
  // A folder in the data file's place makes the write fail without depending on the permissions of
  // the user running the test.
  fs::create_directory(lavori.Path() / "uno" / "dati.dat");
  ui.QueueAnswer(IDYES);
  ui.QueueAnswer(IDYES);
  // The save has to succeed before the model is cleared. If the order were reversed, the mark
  // checked below would be lost along with the work.
  Nuovo1Click(*finestra);
  EXPECT_EQ(PathLavoro, uno);
  EXPECT_EQ(DatiGenerali.progetto, "da tenere");
}

TEST_F(ProjectCommands, AYesWhoseSaveDoesNotHappenStopsOpenAndExit) {
  LavoroModificato = 1;
  Segna("non salvato");
  // Open: "Yes", then the save-as dialog cancelled.
  ui.QueueAnswer(IDYES);
  // An empty optional plays the user cancelling the file dialog.
  ui.QueueFileName(std::nullopt);
  Apri1Click(*finestra);
  // The single request is the save dialog. A second one would mean that the command went on to
  // choose a file although the work was not saved.
  ASSERT_EQ(ui.FileRequests().size(), 1u) << "no open dialog after the failed save";
  EXPECT_TRUE(ui.FileRequests()[0].save);
  EXPECT_EQ(DatiGenerali.progetto, "non salvato");
  // Exit: the same.
  ui.QueueAnswer(IDYES);
  ui.QueueFileName(std::nullopt);
  finestra->close();
  // A window still visible after close() shows that the close was refused.
  EXPECT_TRUE(finestra->isVisible());
  EXPECT_EQ(DatiGenerali.progetto, "non salvato");
}

TEST_F(ProjectCommands, ExitAsksOneQuestionByState) {
  // Not modified: are you sure.
  ui.QueueAnswer(IDNO);
  finestra->close();
  EXPECT_TRUE(finestra->isVisible());
  EXPECT_EQ(Testi().back(), "Sei sicuro di voler uscire dal programma ?");
  // Modified: only the save question; No closes.
  LavoroModificato = 1;
  // The same button has the opposite effect here: "No" to the exit question above keeps the
  // program open, while "No" to the save question discards the changes and closes it.
  ui.QueueAnswer(IDNO);
  const std::size_t prima = ui.Messages().size();
  finestra->close();
  EXPECT_FALSE(finestra->isVisible());
  ASSERT_EQ(ui.Messages().size(), prima + 1);
  EXPECT_EQ(Testi().back(), "Vuoi salvare i dati su file ?");
}

TEST_F(ProjectCommands, AFailedOpenKeepsThePathAndJobOfTheProjectStillHeld) {
  const std::string uno = SalvaProgetto("uno");
  Segna("uno");
  // Unlike a damaged data file, a missing one fails before the model is touched, so the old
  // project stays whole and keeps its path.
  EXPECT_FALSE(ApriProgetto(*finestra, lavori / "manca.zuq"));
  EXPECT_EQ(PathLavoro, uno);
  EXPECT_EQ(Cartella(), lavori / "uno");
  EXPECT_EQ(DatiGenerali.progetto, "uno");
  // If the path had been switched before the failure, this save would create a job named "manca"
  // from the data of "uno".
  EXPECT_TRUE(Salva1Click(*finestra));
  EXPECT_FALSE(fs::exists(lavori.Path() / "manca")) << "nothing written for the missing project";
}

TEST_F(ProjectCommands, AFailedOpenThatClearedTheModelLeavesANewProjectWithoutPath) {
  // Called first because it leaves "sano" as the current project; "uno" must be the one held when
  // the open fails.
  const std::string rotto = DatiRotti();
  const std::string uno = SalvaProgetto("uno");
  EXPECT_FALSE(ApriProgetto(*finestra, rotto));
  // The model no longer holds "uno", so keeping its path would let the next save overwrite that
  // job with an empty project.
  EXPECT_TRUE(PathLavoro.empty());
  EXPECT_TRUE(Cartella().empty());
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0  - []");
  // So "Salva" asks for a name instead of writing defaults over a job.
  ui.QueueFileName(std::nullopt);
  EXPECT_FALSE(Salva1Click(*finestra));
  EXPECT_EQ(ui.FileRequests().back().save, true);
}

TEST_F(ProjectCommands, OpenShowsThePathWithTheSuffixAndTheRecentEntry) {
  const std::string uno = SalvaProgetto("uno");
  SalvaProgetto("due");
  ui.QueueFileName(uno);
  Apri1Click(*finestra);
  EXPECT_EQ(PathLavoro, uno);
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0  - [" + uno + "]");
  EXPECT_EQ(ListaRecenti->front(), uno);
  // The list goes from due, uno to uno, due: opening a listed project moves its entry to the front
  // and does not add a second one.
  EXPECT_EQ(ListaRecenti->size(), 2u);
}

TEST_F(ProjectCommands, ABareDataFileIsSavedAtOnceAsANewJob) {
  SalvaProgetto("sorgente");
  // The data file is taken out of its job folder, so it has neither a project file nor a folder of
  // its own name.
  fs::copy_file(lavori.Path() / "sorgente" / "dati.dat", lavori.Path() / "nudo.dat");
  ASSERT_TRUE(ApriProgetto(*finestra, lavori / "nudo.dat"));
  EXPECT_EQ(PathLavoro, lavori / "nudo_16.zuq");
  EXPECT_EQ(Cartella(), lavori / "nudo_16");
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "nudo_16" / "dati.dat"));
  // The conversion leaves this file in the new job, whereas the first save after "Nuovo" is
  // checked above to leave none.
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "nudo_16" / "QuakeTab.bin"));
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0  - [" + PathLavoro + "]");
}

// The user converted an old file and worked on the new job; opening the old
// file again makes another job beside it, and asks nothing.
TEST_F(ProjectCommands, ReopeningABareDataFileNeverReplacesTheJobMadeFromIt) {
  SalvaProgetto("sorgente");
  // The copy has the project extension but is still a bare data file, so the extension alone must
  // not make it pass for a complete project.
  fs::copy_file(lavori.Path() / "sorgente" / "dati.dat", lavori.Path() / "vecchio.zuq");
  ASSERT_TRUE(ApriProgetto(*finestra, lavori / "vecchio.zuq"));
  ASSERT_EQ(PathLavoro, lavori / "vecchio_16.zuq");
  Segna("lavorato");
  LavoroModificato = 1;
  ASSERT_TRUE(Salva1Click(*finestra));
  WriteText(lavori.Path() / "vecchio_16" / "_relazione" / "relazione.rtf", "{\\rtf1}");
  const auto prima = Albero();
  const std::size_t messaggi = ui.Messages().size();
  // The name vecchio_16 is taken by the first conversion, so the number in brackets starts at 2
  // and goes up with each further opening.
  for (const char* atteso : {"vecchio_16(2).zuq", "vecchio_16(3).zuq"}) {
    ASSERT_TRUE(ApriProgetto(*finestra, lavori / "vecchio.zuq"));
    EXPECT_EQ(PathLavoro, lavori / atteso);
    EXPECT_EQ(Cartella() + ".zuq", PathLavoro);
    EXPECT_TRUE(fs::is_regular_file(Cartella() + "/dati.dat"));
  }
  EXPECT_EQ(ui.Messages().size(), messaggi) << "nothing to ask";
  auto dopo = Albero();
  // The bracket in the prefix matters: it drops the two new jobs but keeps vecchio_16 and
  // vecchio_16.zuq, which have to be compared.
  std::erase_if(dopo, [](const auto& voce) { return voce.first.starts_with("vecchio_16("); });
  EXPECT_TRUE(dopo == prima) << "the old file and the job made from it are as they were";
  ASSERT_TRUE(ApriProgetto(*finestra, lavori / "vecchio_16.zuq"));
  EXPECT_EQ(DatiGenerali.progetto, "lavorato");
}

// Whatever a save-as would replace is named in its question, and Enter (No)
// keeps it: a job folder with its reports and pictures, or a project file
// the dialog did not name because the command added the extension.
TEST_F(ProjectCommands, WhatASaveAsWouldReplaceIsNamedAndEnterKeepsIt) {
  const std::string uno = SalvaProgetto("uno");
  SalvaProgetto("due");
  WriteText(lavori.Path() / "due" / "_relazione" / "relazione.rtf", "rel");
  WriteText(lavori.Path() / "due" / "_immagini" / "disegno.dxf", "dxf");
  // A project file with no folder beside it, so the folder question cannot arise and the file
  // itself must be named.
  WriteText(lavori.Path() / "nudo.zuq", "un vecchio file di dati");
  // Makes "uno" the project held, so that a refused save-as has a path and a folder to go back to.
  ASSERT_TRUE(ApriProgetto(*finestra, uno));
  const std::string cartellaDue = lavori / "due";
  struct Caso {
    const char* nome;
    int lingua;
    int senzaEstensione;
    const char* digitato;
    std::string domanda;
    std::vector<std::string> nominati;
  } casi[] = {
      {"a job folder", 0, 0, "due", "La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?",
       {cartellaDue, cartellaDue + ".zuq", "_relazione", "_immagini", "cancellati"}},
      {"a job folder, English", 1, 0, "due.zuq", "The selected folder already exists. Overwrite the work it holds?",
       {cartellaDue, cartellaDue + ".zuq", "_relazione", "_immagini", "deleted"}},
      {"a project file the command named", 0, 1, "nudo", "Il file " + (lavori / "nudo.zuq") + " esiste già.", {}},
  };
  const int linguaPrima = Lingua;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Lingua = c.lingua;
    Impostazioni.disattivaEstensione = c.senzaEstensione;
    const auto prima = Albero();
    // No answer is queued on purpose: the box is left to its default button, as when the user
    // presses Enter.
    ui.QueueFileName(lavori / c.digitato);
    EXPECT_FALSE(SalvaConNome(*finestra, 1, 1));
    const std::vector<ScriptedServices::Message> domande = Domande(c.domanda);
    ASSERT_EQ(domande.size(), 1u) << Testi().back();
    // The default must be the second button, "No", so that a hasty Enter deletes nothing.
    EXPECT_EQ(domande[0].flags & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_EQ(domande[0].answer, IDNO);
    for (const std::string& n : c.nominati) EXPECT_NE(domande[0].text.find(n), std::string::npos) << n;
    EXPECT_TRUE(Albero() == prima) << "nothing written, nothing deleted";
    EXPECT_EQ(PathLavoro, uno);
    EXPECT_EQ(Cartella(), lavori / "uno");
  }
  Lingua = linguaPrima;
}

// A dot in a name is part of it: two revisions are two projects, with the
// automatic extension on (the dialog adds it) and off (the command does).
TEST_F(ProjectCommands, RevisionNamesStayTwoProjects) {
  for (int senzaEstensione : {0, 1}) {
    SCOPED_TRACE(senzaEstensione);
    Impostazioni.disattivaEstensione = senzaEstensione;
    // A different prefix for each round keeps the second from finding the folders of the first,
    // which would raise the overwrite question.
    const std::string prefisso = senzaEstensione ? "Muro rev" : "Paratia rev";
    for (const char* rev : {"1.2", "1.3"}) {
      Segna(rev);
      EXPECT_EQ(SalvaProgetto(prefisso + rev), lavori / (prefisso + rev + ".zuq"));
      EXPECT_EQ(Cartella(), lavori / (prefisso + rev));
    }
    // If ".2" and ".3" were taken for extensions, both names would shrink to "Paratia rev1" and
    // the second save would meet the folder of the first.
    EXPECT_TRUE(Domande("La cartella selezionata").empty());
    for (const char* rev : {"1.2", "1.3"}) {
      ASSERT_TRUE(ApriProgetto(*finestra, lavori / (prefisso + rev + ".zuq")));
      EXPECT_EQ(DatiGenerali.progetto, rev);
    }
  }
}

// A name that leaves the job folder without a name of its own would make the
// folder holding the jobs a job: refused, nothing written.
TEST_F(ProjectCommands, ASaveAsNameWithoutAJobNameIsRefused) {
  const std::string uno = SalvaProgetto("uno");
  // With the automatic extension off, the names reach the command as typed.
  Impostazioni.disattivaEstensione = 1;
  // Without its extension ".zuq" leaves just the folder that holds the jobs. The empty name and
  // "." point to that same folder, and ".." to its parent.
  for (const char* digitato : {".zuq", "", ".", "..", ".ZUQ"}) {
    SCOPED_TRACE(digitato);
    const auto prima = Albero();
    ui.QueueFileName(lavori / digitato);
    EXPECT_FALSE(SalvaConNome(*finestra, 1, 1));
    EXPECT_TRUE(Testi().back().starts_with("Nome del progetto non valido: ")) << Testi().back();
    EXPECT_TRUE(Albero() == prima);
    EXPECT_EQ(PathLavoro, uno);
  }
}

// The longest names save like short ones; one too long for the file system
// is told and leaves nothing of the new job behind.
TEST_F(ProjectCommands, ALongNameSavesAndATooLongOneLeavesNothingBehind) {
  const std::string uno = SalvaProgetto("uno");
  for (std::size_t lunghezza : {241u, 246u, 251u}) {  // project file names of 245, 250, 255 bytes
    const std::string nome(lunghezza, 'p');
    EXPECT_EQ(SalvaProgetto(nome), lavori / (nome + ".zuq")) << lunghezza;
    EXPECT_TRUE(fs::is_regular_file(lavori.Path() / nome / "dati.dat")) << lunghezza;
  }
  // Going back to "uno" gives the failed save a short, known path to keep.
  ASSERT_TRUE(ApriProgetto(*finestra, uno));
  const auto prima = Albero();
  // Against a limit of 255 bytes for a name, the folder takes 253 and fits, while ".zuq" brings
  // the project file to 257. The folder can therefore be made before the failure and has to be
  // removed again.
  const std::string troppo(253, 'q');  // a folder name that fits, a project file that does not
  ui.QueueFileName(lavori / troppo);
  EXPECT_FALSE(SalvaConNome(*finestra, 1, 1));
  EXPECT_TRUE(Testi().back().starts_with("Impossibile scrivere il file ")) << Testi().back();
  EXPECT_TRUE(Albero() == prima) << "the new job folder is gone";
  EXPECT_EQ(PathLavoro, uno);
}

// A job folder that cannot be made (its parent folder deleted while the
// dialog was open) is told with the reason, in the user's language.
TEST_F(ProjectCommands, AJobFolderThatCannotBeMadeIsToldWithTheReason) {
  const std::string uno = SalvaProgetto("uno");
  // The parent folder "cancellata" is never created, which gives the same error as one deleted in
  // the meantime.
  const std::string cartella = lavori / "cancellata/muro";
  const int linguaPrima = Lingua;
  for (int lingua : {0, 1}) {
    SCOPED_TRACE(lingua);
    Lingua = lingua;
    ui.QueueFileName(cartella + ".zuq");
    EXPECT_FALSE(SalvaConNome(*finestra, 1, 1));
    // The system's reason must be translated too, not just the sentence in front of it.
    EXPECT_EQ(Testi().back(), lingua ? "Cannot create the folder " + cartella + ": No such file or directory"
                                     : "Non riesco a creare la cartella " + cartella + ": File o cartella inesistente");
    EXPECT_EQ(PathLavoro, uno);
  }
  Lingua = linguaPrima;
}

TEST_F(ProjectCommands, AFailedSaveAsKeepsPathJobTitleAndRecentList) {
  const std::string uno = SalvaProgetto("uno");
  const std::string titolo = Titolo();
  // A copy of the list, because the comparison needs its state from before the command.
  const std::vector<std::string> recenti = *ListaRecenti;
  struct Caso {
    const char* nome;
    fs::path bloccato;  // a folder where a file must go
  } casi[] = {{"progetto", lavori.Path() / "due.zuq"}, {"dati", lavori.Path() / "tre" / "dati.dat"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // This makes the parents as well: for the "dati" case the folder "tre" now exists, which is
    // why that case has an overwrite question to answer.
    fs::create_directories(c.bloccato);
    const bool dati = c.bloccato.filename() == "dati.dat";
    // The name typed is that of the project: for the blocked file tre/dati.dat it is tre.zuq, for
    // the other case the blocked path itself.
    ui.QueueFileName(dati ? c.bloccato.parent_path().string() + ".zuq" : c.bloccato.string());
    if (dati) ui.QueueAnswer(IDYES);  // the job folder exists: overwrite it
    EXPECT_FALSE(SalvaConNome(*finestra, 1, 1));
    EXPECT_EQ(PathLavoro, uno);
    EXPECT_EQ(Cartella(), lavori / "uno");
    EXPECT_EQ(Titolo(), titolo);
    EXPECT_EQ(*ListaRecenti, recenti);
  }
}

TEST_F(ProjectCommands, RecentProjectsAskTheSaveQuestionForModifiedWork) {
  const std::string uno = SalvaProgetto("uno");
  ui.QueueAnswer(IDYES);
  Nuovo1Click(*finestra);
  // "Nuovo" left the work unmodified, so the flag is raised by hand to bring up the save question.
  LavoroModificato = 1;
  Segna("in corso");
  // Plays the user in the recent window: selects the first row, which is "uno" here, and presses
  // the open button.
  auto sceltaPrima = [](QDialog& d) {
    auto* lista = d.findChild<QListWidget*>("ListBox1");
    lista->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    d.findChild<QPushButton*>("btApri")->click();
    return d.result();
  };
  ui.QueueDialog(sceltaPrima);
  // Cancelling the save question also drops the choice made in the window, so the unsaved work
  // stays and no path is taken.
  ui.QueueAnswer(IDCANCEL);
  Filerecenti1Click(*finestra);
  EXPECT_EQ(Testi().back(), "Vuoi salvare i dati su file ?");
  EXPECT_EQ(DatiGenerali.progetto, "in corso");
  EXPECT_TRUE(PathLavoro.empty());
  ui.QueueDialog(sceltaPrima);
  ui.QueueAnswer(IDNO);
  Filerecenti1Click(*finestra);
  EXPECT_EQ(PathLavoro, uno);
}

TEST_F(ProjectCommands, TheRecentWindowOpensNothingWithoutASelectionAndResizesOnItsPanel) {
  ListaRecenti = std::vector<std::string>{"/home/ing/lavori/Paratia via Roma.zuq", "/home/ing/lavori/Scavo lotto 2.zuq",
                                          "/home/ing/archivio/2019/Berlinese ospedale.zuq"};
  // Starts at 0, a valid row, so that the -1 found later must have been written by the window.
  int scelto = 0;
  TfrmFileRecenti w(finestra.get(), &scelto, *ListaRecenti);
  kit::Show(w);
  kit::Screenshot(w, "recenti");
  const QSize prima = w.size();
  auto doppioClic = [&] {
    QWidget* panel = w.findChild<QWidget*>("Panel1");
    // The event is built by hand and sent to the panel itself, since the resizing must respond to
    // a double click there.
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &e);
  };
  // The first double click doubles both sides of the window and the second brings back the
  // starting size.
  doppioClic();
  EXPECT_EQ(w.size(), prima * 2);
  doppioClic();
  EXPECT_EQ(w.size(), prima);
  w.findChild<QPushButton*>("btApri")->click();
  EXPECT_EQ(scelto, -1);
  EXPECT_EQ(w.result(), mrOk);
  // Reset to a valid row because the value is already -1 and would hide a reject() that writes
  // nothing. QDialog calls reject() when Esc is pressed.
  scelto = 0;
  w.reject();
  EXPECT_EQ(scelto, -1) << "Esc chooses nothing";
}

TEST_F(ProjectCommands, ACancelledImportSaveLeavesNoPathAndNoRecentEntry) {
  const std::string uno = SalvaProgetto("uno");
  const std::vector<std::string> recenti = *ListaRecenti;
  WriteText(lavori.Path() / "muro.txt", TestoImportazione());
  ui.QueueFileName(lavori / "muro.txt");
  ui.QueueFileName(std::nullopt);
  Importafiletxt1Click(*finestra);
  // The three requests are the save of "uno", the choice of the text file and the save of the
  // imported project.
  ASSERT_EQ(ui.FileRequests().size(), 3u);
  EXPECT_EQ(ui.FileRequests()[2].request.fileName, lavori / "muro_2.zuq") << "the proposed name";
  EXPECT_TRUE(PathLavoro.empty());
  EXPECT_TRUE(Cartella().empty());
  // The imported data exist only in memory after the cancelled save, so they count as modified
  // work.
  EXPECT_EQ(LavoroModificato, 1);
  EXPECT_EQ(*ListaRecenti, recenti);
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0  - []");
  // Saved this time: the new job, its recent entry (the work left unsaved
  // above is not kept).
  ui.QueueAnswer(IDNO);
  // The name is queued after a "No", because the import cancelled above left modified work and the
  // save question comes first.
  ui.QueueFileName(lavori / "muro.txt");
  ui.QueueFileName(lavori / "muro_2.zuq");
  Importafiletxt1Click(*finestra);
  EXPECT_EQ(PathLavoro, lavori / "muro_2.zuq");
  EXPECT_EQ(ListaRecenti->front(), PathLavoro);
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "muro_2" / "dati.dat"));
}

// An import replaces the whole project: modified work gets the save
// question first, as "Apri" asks it. "Annulla" leaves everything as it was,
// "No" imports without saving, "Sì" saves, then imports.
TEST_F(ProjectCommands, AnImportOverModifiedWorkAsksTheSaveQuestionFirst) {
  const std::string uno = SalvaProgetto("uno");
  const fs::path datiUno = lavori.Path() / "uno" / "dati.dat";
  WriteText(lavori.Path() / "muro.txt", TestoImportazione());
  struct Caso {
    int risposta;
    bool importato;
    bool salvato;
  };
  for (const Caso c : {Caso{IDCANCEL, false, false}, Caso{IDNO, true, false}, Caso{IDYES, true, true}}) {
    SCOPED_TRACE(c.risposta);
    // Each case starts again from "uno" on disk, since a finished import leaves the window without
    // a path.
    ASSERT_TRUE(ApriProgetto(*finestra, uno));
    const std::vector<std::uint8_t> salvati = ReadBytes(datiUno);
    Segna("in corso");
    LavoroModificato = 1;
    // The bytes of the work in progress, taken before the command. They serve twice: to tell
    // whether the import replaced the model, and to recognise the data file written after a "Yes".
    const std::vector<std::uint8_t> modello = ProjectBytes();
    const std::size_t domande = Domande("Vuoi salvare i dati su file ?").size();
    const std::size_t dialoghi = ui.FileRequests().size();
    ui.QueueAnswer(c.risposta);
    // After "Annulla" no file dialog may open, so no name is queued; one left over would be taken
    // by the next case.
    if (c.importato) {
      ui.QueueFileName(lavori / "muro.txt");
      ui.QueueFileName(std::nullopt);
    }
    Importafiletxt1Click(*finestra);
    EXPECT_EQ(Domande("Vuoi salvare i dati su file ?").size(), domande + 1);
    // Two more dialogs for "Yes" as well as for "No": "uno" has a path, so saving it asks for no
    // name.
    EXPECT_EQ(ui.FileRequests().size(), dialoghi + (c.importato ? 2 : 0));
    EXPECT_EQ(ProjectBytes() == modello, !c.importato);
    EXPECT_EQ(PathLavoro.empty(), c.importato);
    EXPECT_TRUE(ReadBytes(datiUno) == (c.salvato ? modello : salvati));
  }
}

TEST_F(ProjectCommands, AFailedImportThatClearedTheModelLeavesNoPath) {
  SalvaProgetto("uno");
  Segna("uno");
  // The import accepts the start of this text and clears the model, then fails on the rest.
  WriteText(lavori.Path() / "rotto.txt", "MM_CONVERT_QOR10\n1 0 3\n");
  ui.QueueFileName(lavori / "rotto.txt");
  Importafiletxt1Click(*finestra);
  EXPECT_TRUE(PathLavoro.empty());
  EXPECT_TRUE(Cartella().empty());
}

// ---- the start sequence ------------------------------------------------------------

class StartSequence : public FinestraTest {
 protected:
  // The window is not started here: a test first sets the dialog's code with Codice and then calls
  // Avvia.
  void SetUp() override {
    FinestraTest::SetUp();
    ScriviImpostazioni({});
    // Counts the requests for the graphics window instead of opening it. It is installed before
    // the start, which may already issue the command.
    InstallaComando(Comando::Grafica, [this] { ++grafiche; });
  }
  // Replaces the start dialog with a fixed choice and records the last project's path offered to
  // it. It must be called before Avvia; a later call replaces the earlier choice.
  void Codice(int codice) {
    Agganci().dialogoAvvio = [this, codice](const std::string& ultimo) {
      ultimoVisto = ultimo;
      return codice;
    };
  }
  int grafiche = 0;
  // The dash tells a dialog that was never asked from one that was given an empty path.
  std::string ultimoVisto = "-";
};

TEST_F(StartSequence, NewProjectIsUnmodifiedWithoutPathWithTheGraphicsWindow) {
  Codice(1);
  Avvia();
  EXPECT_EQ(ultimoVisto, "");
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(finestra->windowTitle().toStdString(), "Velmo * QOR 16.0  - []");
  EXPECT_EQ(grafiche, 1);
  // The start dialog is answered by the hook and does not enter this count.
  EXPECT_EQ(ui.DialogsRun(), 1) << "the about box first";
}

TEST_F(StartSequence, LastProjectWithoutARecentListClosesWithoutAQuestion) {
  Codice(7);
  Avvia();
  // With no recent entry to open, the choice ends the program, and it does so without the usual
  // exit question.
  EXPECT_FALSE(finestra->isVisible());
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StartSequence, RecentWithoutAListOpensNothingAndUpdatesThePanels) {
  Codice(4);
  // Set before the start because the panel's text is checked in Italian.
  Lingua = 0;
  Avvia();
  EXPECT_TRUE(finestra->isVisible());
  EXPECT_EQ(ui.DialogsRun(), 1);
  EXPECT_EQ(finestra->Panel4->text(), "PROGETTO");
  EXPECT_EQ(grafiche, 0);
}

TEST_F(StartSequence, LastProjectOpensTheFirstRecentEntry) {
  // A run that saved a project, so the recent list names it.
  Codice(1);
  Avvia();
  SalvaProgetto("ultimo");
  // Destroying the first window lets the next Avvia go through the whole start again, now with a
  // project in the recent list.
  finestra.reset();
  Codice(7);
  Avvia();
  // The dialog is offered the saved path, where the first start without a list gave it an empty
  // one.
  EXPECT_EQ(ultimoVisto, lavori / "ultimo.zuq");
  EXPECT_EQ(PathLavoro, lavori / "ultimo.zuq");
}

}  // namespace test_Progetto
