#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>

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
    ScriviImpostazioni({});
    Avvia();
  }
  std::string Cartella() const { return CartellaLavoro.GetCartellaLavoro(); }
  std::string Titolo() const { return finestra->windowTitle().toStdString(); }
  // A mark in the model, to tell which project it holds.
  static void Segna(const std::string& testo) { DatiGenerali.progetto = testo; }
  // A data file that passes the first tests and then does not fit.
  std::string DatiRotti() {
    SalvaProgetto("sano");
    std::vector<std::uint8_t> dati = ReadBytes(lavori.Path() / "sano" / "dati.dat");
    dati.resize(400);
    fs::create_directory(lavori.Path() / "rotto");
    WriteBytes(lavori.Path() / "rotto" / "dati.dat", dati);
    return lavori / "rotto.zuq";
  }
};

TEST_F(ProjectCommands, SaveOfANewProjectAsksANameAddsTheExtensionAndMakesTheJob) {
  ASSERT_TRUE(PathLavoro.empty());
  ui.QueueFileName(lavori / "muro");
  Impostazioni.disattivaEstensione = 1;  // the dialog adds nothing: the command does
  EXPECT_TRUE(Salva1Click(*finestra));
  EXPECT_EQ(PathLavoro, lavori / "muro.zuq");
  EXPECT_EQ(ui.FileRequests().back().request.filter, "Dati QOR|*.zuq|Tutti i files|*");
  EXPECT_TRUE(ui.FileRequests().back().request.defaultExt.empty());
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "muro.zuq"));
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "muro" / "dati.dat"));
  EXPECT_TRUE(fs::is_directory(lavori.Path() / "muro" / "_relazione"));
  EXPECT_TRUE(fs::is_directory(lavori.Path() / "muro" / "_immagini"));
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0 - [" + PathLavoro + "]") << "no suffix after a save-as";
  EXPECT_EQ(ListaRecenti->front(), PathLavoro);
  EXPECT_EQ(LavoroModificato, 0);
}

TEST_F(ProjectCommands, SaveAsOntoAnExistingFolderAsksAndNoKeepsEverything) {
  const std::string uno = SalvaProgetto("uno");
  fs::create_directories(lavori.Path() / "due" / "_relazione");
  WriteText(lavori.Path() / "due" / "_relazione" / "vecchia.rtf", "x");
  const std::string titolo = Titolo();
  ui.QueueFileName(lavori / "due.zuq");
  ui.QueueAnswer(IDNO);
  EXPECT_FALSE(SalvaConNome(*finestra, 1, 1));
  EXPECT_EQ(Testi().back(), "La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?");
  EXPECT_EQ(PathLavoro, uno);
  EXPECT_EQ(Cartella(), lavori / "uno");
  EXPECT_EQ(Titolo(), titolo);
  EXPECT_TRUE(fs::exists(lavori.Path() / "due" / "_relazione" / "vecchia.rtf"));
  ui.QueueFileName(lavori / "due.zuq");
  ui.QueueAnswer(IDYES);
  EXPECT_TRUE(SalvaConNome(*finestra, 1, 1));
  EXPECT_EQ(Cartella(), lavori / "due");
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "due" / "dati.dat"));
}

TEST_F(ProjectCommands, SaveAsCopiesTheOldJobOnlyFromAProjectThatHasOne) {
  SalvaProgetto("uno");
  WriteText(lavori.Path() / "uno" / "QuakeTab.bin", "sito");
  WriteText(lavori.Path() / "uno" / "_relazione" / "relazione.rtf", "rel");
  SalvaProgetto("copia");
  EXPECT_EQ(ReadText(lavori.Path() / "copia" / "QuakeTab.bin"), "sito");
  EXPECT_EQ(ReadText(lavori.Path() / "copia" / "_relazione" / "relazione.rtf"), "rel");
  // A new project has no job: its first save copies nothing of the last one.
  ui.QueueAnswer(IDYES);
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
  const StatoModello salvato = StatoModello::Cattura();
  ui.QueueAnswer(IDYES);
  Nuovo1Click(*finestra);
  ASSERT_EQ(Lavoro.risultati, 0);
  ASSERT_TRUE(ApriProgetto(*finestra, path));
  EXPECT_EQ(StatoModello::Cattura().Differenze(salvato), std::vector<std::string>{});
  EXPECT_TRUE(ProjectBytes() == salvati) << "the saved bytes differ";
  RipristinaParatiaProva();
}

TEST_F(ProjectCommands, NewWritesAProjectWithAPathWithoutAskingAndNothingWithout) {
  ui.QueueAnswer(IDYES);
  Nuovo1Click(*finestra);
  EXPECT_TRUE(fs::is_empty(lavori.Path())) << "no path: nothing written";
  const std::string uno = SalvaProgetto("uno");
  Segna("scritto da Nuovo");
  ui.QueueAnswer(IDYES);
  Nuovo1Click(*finestra);
  EXPECT_EQ(Testi().back(), "Avviare un nuovo lavoro?");
  EXPECT_TRUE(PathLavoro.empty());
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0  - []");
  ASSERT_TRUE(ApriProgetto(*finestra, uno));
  EXPECT_EQ(DatiGenerali.progetto, "scritto da Nuovo");
}

TEST_F(ProjectCommands, NewStopsWhenTheProjectCannotBeWritten) {
  const std::string uno = SalvaProgetto("uno");
  Segna("da tenere");
  // The data file cannot be replaced by a folder's rename.
  fs::remove(lavori.Path() / "uno" / "dati.dat");
  fs::create_directory(lavori.Path() / "uno" / "dati.dat");
  ui.QueueAnswer(IDYES);
  Nuovo1Click(*finestra);
  EXPECT_EQ(PathLavoro, uno);
  EXPECT_EQ(DatiGenerali.progetto, "da tenere");
}

TEST_F(ProjectCommands, AYesWhoseSaveDoesNotHappenStopsOpenAndExit) {
  LavoroModificato = 1;
  Segna("non salvato");
  // Open: "Yes", then the save-as dialog cancelled.
  ui.QueueAnswer(IDYES);
  ui.QueueFileName(std::nullopt);
  Apri1Click(*finestra);
  ASSERT_EQ(ui.FileRequests().size(), 1u) << "no open dialog after the failed save";
  EXPECT_TRUE(ui.FileRequests()[0].save);
  EXPECT_EQ(DatiGenerali.progetto, "non salvato");
  // Exit: the same.
  ui.QueueAnswer(IDYES);
  ui.QueueFileName(std::nullopt);
  finestra->close();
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
  EXPECT_FALSE(ApriProgetto(*finestra, lavori / "manca.zuq"));
  EXPECT_EQ(PathLavoro, uno);
  EXPECT_EQ(Cartella(), lavori / "uno");
  EXPECT_EQ(DatiGenerali.progetto, "uno");
  EXPECT_TRUE(Salva1Click(*finestra));
  EXPECT_FALSE(fs::exists(lavori.Path() / "manca")) << "nothing written for the missing project";
}

TEST_F(ProjectCommands, AFailedOpenThatClearedTheModelLeavesANewProjectWithoutPath) {
  const std::string rotto = DatiRotti();
  const std::string uno = SalvaProgetto("uno");
  EXPECT_FALSE(ApriProgetto(*finestra, rotto));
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
  EXPECT_EQ(ListaRecenti->size(), 2u);
}

TEST_F(ProjectCommands, ABareDataFileIsSavedAtOnceAsANewJob) {
  SalvaProgetto("sorgente");
  fs::copy_file(lavori.Path() / "sorgente" / "dati.dat", lavori.Path() / "nudo.dat");
  ASSERT_TRUE(ApriProgetto(*finestra, lavori / "nudo.dat"));
  EXPECT_EQ(PathLavoro, lavori / "nudo_16.dat");
  EXPECT_EQ(Cartella(), lavori / "nudo_16");
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "nudo_16" / "dati.dat"));
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "nudo_16" / "QuakeTab.bin"));
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0  - [" + PathLavoro + "]");
}

TEST_F(ProjectCommands, AFailedSaveAsKeepsPathJobTitleAndRecentList) {
  const std::string uno = SalvaProgetto("uno");
  const std::string titolo = Titolo();
  const std::vector<std::string> recenti = *ListaRecenti;
  struct Caso {
    const char* nome;
    fs::path bloccato;  // a folder where a file must go
  } casi[] = {{"progetto", lavori.Path() / "due.zuq"}, {"dati", lavori.Path() / "tre" / "dati.dat"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::create_directories(c.bloccato);
    const bool dati = c.bloccato.filename() == "dati.dat";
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
  LavoroModificato = 1;
  Segna("in corso");
  auto sceltaPrima = [](QDialog& d) {
    auto* lista = d.findChild<QListWidget*>("ListBox1");
    lista->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    d.findChild<QPushButton*>("btApri")->click();
    return d.result();
  };
  ui.QueueDialog(sceltaPrima);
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
  int scelto = 0;
  TfrmFileRecenti w(finestra.get(), &scelto, *ListaRecenti);
  kit::Show(w);
  kit::Screenshot(w, "recenti");
  const QSize prima = w.size();
  auto doppioClic = [&] {
    QWidget* panel = w.findChild<QWidget*>("Panel1");
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &e);
  };
  doppioClic();
  EXPECT_EQ(w.size(), prima * 2);
  doppioClic();
  EXPECT_EQ(w.size(), prima);
  w.findChild<QPushButton*>("btApri")->click();
  EXPECT_EQ(scelto, -1);
  EXPECT_EQ(w.result(), mrOk);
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
  ASSERT_EQ(ui.FileRequests().size(), 3u);
  EXPECT_EQ(ui.FileRequests()[2].request.fileName, lavori / "muro_2.zuq") << "the proposed name";
  EXPECT_TRUE(PathLavoro.empty());
  EXPECT_TRUE(Cartella().empty());
  EXPECT_EQ(LavoroModificato, 1);
  EXPECT_EQ(*ListaRecenti, recenti);
  EXPECT_EQ(Titolo(), "Velmo * QOR 16.0  - []");
  // Saved this time: the new job, its recent entry.
  ui.QueueFileName(lavori / "muro.txt");
  ui.QueueFileName(lavori / "muro_2.zuq");
  Importafiletxt1Click(*finestra);
  EXPECT_EQ(PathLavoro, lavori / "muro_2.zuq");
  EXPECT_EQ(ListaRecenti->front(), PathLavoro);
  EXPECT_TRUE(fs::is_regular_file(lavori.Path() / "muro_2" / "dati.dat"));
}

TEST_F(ProjectCommands, AFailedImportThatClearedTheModelLeavesNoPath) {
  SalvaProgetto("uno");
  Segna("uno");
  WriteText(lavori.Path() / "rotto.txt", "MM_CONVERT_QOR10\n1 0 3\n");
  ui.QueueFileName(lavori / "rotto.txt");
  Importafiletxt1Click(*finestra);
  EXPECT_TRUE(PathLavoro.empty());
  EXPECT_TRUE(Cartella().empty());
}

// ---- the start sequence ------------------------------------------------------------

class StartSequence : public FinestraTest {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    ScriviImpostazioni({});
    InstallaComando(Comando::Grafica, [this] { ++grafiche; });
  }
  void Codice(int codice) {
    Agganci().dialogoAvvio = [this, codice](const std::string& ultimo) {
      ultimoVisto = ultimo;
      return codice;
    };
  }
  int grafiche = 0;
  std::string ultimoVisto = "-";
};

TEST_F(StartSequence, NewProjectIsUnmodifiedWithoutPathWithTheGraphicsWindow) {
  Codice(1);
  Avvia();
  EXPECT_EQ(ultimoVisto, "");
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(finestra->windowTitle().toStdString(), "Velmo * QOR 16.0  - []");
  EXPECT_EQ(grafiche, 1);
  EXPECT_EQ(ui.DialogsRun(), 1) << "the about box first";
}

TEST_F(StartSequence, LastProjectWithoutARecentListClosesWithoutAQuestion) {
  Codice(7);
  Avvia();
  EXPECT_FALSE(finestra->isVisible());
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StartSequence, RecentWithoutAListOpensNothingAndUpdatesThePanels) {
  Codice(4);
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
  finestra.reset();
  Codice(7);
  Avvia();
  EXPECT_EQ(ultimoVisto, lavori / "ultimo.zuq");
  EXPECT_EQ(PathLavoro, lavori / "ultimo.zuq");
}

}  // namespace test_Progetto
