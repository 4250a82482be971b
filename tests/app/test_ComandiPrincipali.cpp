#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/ComandiPrincipali.h"
#include "app/U_frmgrafica.h"
#include "app/Progetto.h"
#include "app/Umisura.h"
#include "controls/Radiog.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/U_profilato.h"
#include "model/U_quaketab.h"
#include "model/U_statusfile.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/FinestraDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_ComandiPrincipali {

namespace fs = std::filesystem;
using finestra::FinestraTest;

class Commands : public FinestraTest {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    ScriviImpostazioni({});
    finestra = std::make_unique<TfrmMain>();
  }
};

// A sibling tool present beside the program for the test's length.
class Strumento {
 public:
  // Creates the tool's folder and puts a small script at the path, so that the program finds a
  // file there.
  explicit Strumento(std::string path) : path_(std::move(path)) {
    fs::create_directories(fs::path(path_).parent_path());
    WriteText(path_, "#!/bin/sh\n");
  }
  // The whole parent folder goes, not just the script, so the path must lie in a folder that holds
  // nothing else of value.
  ~Strumento() { fs::remove_all(fs::path(path_).parent_path()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

TEST(ToolParameter, TheJobFolderWithEachBlankAsTheToolExpects) {
  // The parameter is the folder, a slash and the suffix, with each blank of the folder turned into
  // Ô. An empty suffix still leaves the slash, as the next case shows.
  EXPECT_EQ(ParametroStrumento("/home/ing/Paratia via Roma", "_S"), "/home/ing/ParatiaÔviaÔRoma/_S");
  EXPECT_EQ(ParametroStrumento("/a", ""), "/a/");
}

TEST_F(Commands, SiblingToolsStartWithTheJobOrSayWhatIsMissing) {
  // Neither tool exists yet, so each command ends in a message naming its own program and nothing
  // is started.
  EseguiComando(Comando::ImportaParametriSismici);
  EseguiComando(Comando::ProfilatoCordoli);
  ASSERT_EQ(Testi().size(), 2u);
  EXPECT_EQ(Testi()[0], "Applicativo <QuakeTab.exe> non presente nella cartella Velmo.");
  EXPECT_EQ(Testi()[1], "Applicativo <SteelLib.exe> non presente nella cartella Velmo.");
  EXPECT_TRUE(ui.Started().empty());

  // The two objects keep the tools present from here to the end of the test, so the refusal that
  // follows is due to the job folder and not to a missing program.
  const Strumento sisma(GetSeismicToolPath());
  const Strumento profili(GetProfileToolPath());
  // A project never saved has no job folder for the tools to write into.
  EseguiComando(Comando::ProfilatoParatia);
  EXPECT_EQ(Testi().back(), "Salvare il lavoro prima di avviare l'applicativo.");
  // The job folder is the project's path without its extension: "/lavori/muro 1.zuq" gives
  // "/lavori/muro 1", which reaches the tools as "/lavori/muroÔ1/".
  CartellaLavoro.SetCartellaLavoro("/lavori/muro 1.zuq");
  EseguiComando(Comando::ImportaParametriSismici);
  EseguiComando(Comando::ProfilatoPuntoni);
  EXPECT_EQ(Testi().back(), "Il file creato va poi importato nella finestra <Opzioni Sisma>.");
  using Avvio = std::pair<std::string, std::string>;
  // Two entries only, as the earlier refused commands left none. The seismic tool gets the bare
  // folder, while the strut profile adds its suffix _P.
  EXPECT_EQ(ui.Started(), (std::vector<Avvio>{{sisma.Path(), "/lavori/muroÔ1/"}, {profili.Path(), "/lavori/muroÔ1/_P"}}));
}

// The job folder's path holding, after another program's act, another
// job's folder: the open project takes no seismic site and no steel profile
// from its files (whatever window asks, they are read by these functions),
// and no sibling tool is started to write into it; the user is told which
// folder and why. Where the folder is still the job's, they are its own.
class CartellaCambiata : public FinestraTest {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    ScriviImpostazioni({});
    Avvia();
    // Replacing the open project may raise this question; it is answered No wherever it appears,
    // so the answers queued for other questions are not used up by it.
    ui.AnswerWhen("Vuoi salvare i dati su file ?", IDNO);
  }
  // The files a sibling tool leaves in the job folder of `cartella`, each
  // naming the job `nome`.
  static void FileDegliStrumenti(const fs::path& cartella, const std::string& nome) {
    // A status object of its own points at the folder, so that writing the files leaves the open
    // project's CartellaLavoro as it is.
    StatusFile status;
    status.SetCartellaLavoro(cartella.string() + ".zuq");
    cQuakeTaba sito;
    sito.Comune = nome;
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(SalvaParametriSito(status, sito), 1);
    for (const char* file : {kFileProfiloCordolo, kFileProfiloPuntone, kFileProfiloSezione})
      WriteBytes(cartella / file, FileProfilato(nome, {200, 200, 9, 15, 18, 78.1, 61.3, 5696, 2003, 569.6, 200.3, 8.54, 5.07}, 1, 0));
  }
  // "Altro" and "Paratia" in a fresh folder, each with its tools' files;
  // "Paratia" open.
  fs::path DueLavori(const std::string& k) {
    const fs::path c = lavori.Path() / k;
    fs::create_directory(c);
    // "Altro" is saved first and a new project is then begun, so that "Paratia" is the one still
    // open on return. The tools' files are written after each save and carry the job's name, which
    // later tells whose files were read.
    DatiGenerali.progetto = "altro";
    SalvaProgetto(k + "/Altro");
    FileDegliStrumenti(c / "Altro", "Altro");
    ui.QueueAnswer(IDYES);
    Nuovo1Click(*finestra);
    DatiGenerali.progetto = "paratia";
    SalvaProgetto(k + "/Paratia");
    FileDegliStrumenti(c / "Paratia", "Paratia");
    return c;
  }
};

TEST_F(CartellaCambiata, NoSiteOrProfileIsTakenFromAnotherJobsFolderNorAToolStartedOnIt) {
  const Strumento sisma(GetSeismicToolPath());
  const Strumento profili(GetProfileToolPath());
  struct Evento {
    const char* nome;
    // Decides which half of the checks applies: refusal with a message, or normal reading and
    // starting.
    bool altrui;  // the folder at the job's path is not the open job's
    std::function<void(const fs::path&)> fai;
  } eventi[] = {
      {"unchanged", false, [](const fs::path&) {}},
      {"another job in its place", true,
       [](const fs::path& c) {
         // The open job's own folder is moved aside first, since its path must be free before the
         // other folder can take it. The path the program remembers stays the same but now leads
         // to files that name "Altro".
         fs::rename(c / "Paratia", c / "Spostata");
         fs::rename(c / "Altro", c / "Paratia");
       }},
      {"a link to another job in its place", true,
       [](const fs::path& c) {
         fs::rename(c / "Paratia", c / "Spostata");
         // The link's target is relative, so it is resolved from the folder that holds the link,
         // `c`, and not from the working directory.
         fs::create_directory_symlink("Altro", c / "Paratia");
       }},
      {"moved, a link to it in its place", false,
       [](const fs::path& c) {
         // Here the path is a link too, but it leads back to the job's own folder. A check that
         // refused every link would fail this case.
         fs::rename(c / "Paratia", c / "Spostata");
         fs::create_directory_symlink("Spostata", c / "Paratia");
       }},
  };
  using Lettore = std::function<std::optional<std::string>()>;  // the job named by what was read
  // Builds a reader for one profile file. It gives no value when the import is refused and
  // otherwise the name stored in the file, so a refusal and a wrong owner can be told apart.
  const auto profilo = [](const char* file) -> Lettore {
    return [file]() -> std::optional<std::string> {
      cProfilato p;
      if (!ImportaProfilato(CartellaLavoro, file, p)) return std::nullopt;
      return p.Nome;
    };
  };
  const std::pair<const char*, Lettore> lettori[] = {
      {"site", []() -> std::optional<std::string> {
         cQuakeTaba sito;
         if (!ImportaParametriSito(CartellaLavoro, sito)) return std::nullopt;
         return sito.Comune;
       }},
      {"capping-beam profile", profilo(kFileProfiloCordolo)},
      {"strut profile", profilo(kFileProfiloPuntone)},
      {"wall profile", profilo(kFileProfiloSezione)},
  };
  const Comando strumenti[] = {Comando::ImportaParametriSismici, Comando::ProfilatoParatia, Comando::ProfilatoCordoli,
                               Comando::ProfilatoPuntoni};
  int k = 0;
  for (const Evento& e : eventi) {
    SCOPED_TRACE(e.nome);
    // Each event renames folders, so each gets a fresh pair of jobs: "caso1", "caso2" and so on.
    const fs::path c = DueLavori("caso" + std::to_string(++k));
    e.fai(c);
    const std::string cartella = (c / "Paratia").string();
    // Looks only at messages from index `da` on, so an earlier warning cannot pass for a new one.
    // The blank after the folder keeps a longer path, such as a file inside it, from counting as a
    // match.
    const auto detto = [&](std::size_t da) {
      for (std::size_t i = da; i < ui.Messages().size(); ++i)
        if (ui.Messages()[i].text.find(cartella + " ") != std::string::npos) return true;
      return false;
    };
    for (const auto& [nome, leggi] : lettori) {
      SCOPED_TRACE(nome);
      const std::size_t messaggi = ui.Messages().size();
      const std::optional<std::string> letto = leggi();
      if (e.altrui) {
        EXPECT_EQ(letto, std::nullopt) << "taken from another job's folder";
        EXPECT_TRUE(detto(messaggi)) << "not told that " << cartella << " is not the open job's";
      } else {
        // The comparison also fails on an empty optional, so a refused read of the job's own file
        // is caught here.
        EXPECT_EQ(letto, "Paratia");
      }
    }
    for (Comando s : strumenti) {
      SCOPED_TRACE(int(s));
      // Both counts are taken just before the command, since the lists keep growing over all the
      // events and tools.
      const std::size_t avviati = ui.Started().size(), messaggi = ui.Messages().size();
      EseguiComando(s);
      if (e.altrui) {
        EXPECT_EQ(ui.Started().size(), avviati) << "a tool started on another job's folder";
        EXPECT_TRUE(detto(messaggi)) << "not told that " << cartella << " is not the open job's";
      } else {
        // This one must stop the test: without a new entry, the line below would look at an older
        // start or at the back of an empty list.
        ASSERT_EQ(ui.Started().size(), avviati + 1);
        // The folder is compared as it stands, which works only while its path has no blanks,
        // because those would arrive as Ô.
        EXPECT_TRUE(ui.Started().back().second.starts_with(cartella + "/"));
      }
    }
  }
}

TEST_F(Commands, MissingDocumentsAreTold) {
  EseguiComando(Comando::ManualePdf);
  EseguiComando(Comando::ConvertiFileQor10);
  EXPECT_EQ(Testi(), (std::vector<std::string>{"File <ManualeQOR.pdf> non presente nella cartella del programma.",
                                               "Applicativo <ConvertQOR10.exe> non presente nella cartella Velmo."}));
  EXPECT_TRUE(ui.Opened().empty());
}

// The old-file converter is a program: started, never handed to the
// desktop's document opener.
TEST_F(Commands, TheConverterIsStartedAsAProgram) {
  const std::string tool = GetExeFolder(0) + "/ConvertQOR10.exe";
  WriteText(tool, "MZ");
  EseguiComando(Comando::ConvertiFileQor10);
  // The file is removed as soon as the command has run, since MissingDocumentsAreTold relies on
  // its absence.
  fs::remove(tool);
  using Avvio = std::pair<std::string, std::string>;
  EXPECT_EQ(ui.Started(), (std::vector<Avvio>{{tool, ""}}));
  EXPECT_TRUE(ui.Opened().empty());
  EXPECT_TRUE(Testi().empty());
}

// The Yes button and the file dialog's "Look in:" as Qt writes them now.
std::pair<QString, QString> TestiQt(const std::string& foto) {
  // Both widgets are built anew at each call, so their texts are those of the language in force at
  // that moment.
  QMessageBox domanda(QMessageBox::Question, QStringLiteral("Attenzione"), QStringLiteral("Azzerare analisi?"),
                      QMessageBox::Yes | QMessageBox::No);
  QFileDialog file(nullptr, QStringLiteral("Apri"));
  // The label searched below belongs to Qt's own dialog; a native one would not offer it as a
  // child widget.
  file.setOption(QFileDialog::DontUseNativeDialog);
  kit::Screenshot(domanda, "qt_question_" + foto);
  kit::Screenshot(file, "qt_file_dialog_" + foto);
  const QLabel* cerca = file.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  // A missing label gives an empty string, which fails the caller's comparison instead of
  // dereferencing null.
  return {domanda.button(QMessageBox::Yes)->text(), cerca ? cerca->text() : QString()};
}

// Regression: Qt's buttons and dialogs were English under Italian questions.
TEST_F(Commands, QtsOwnTextsFollowTheInterfaceLanguage) {
  // The first half is about Italian, so the test stops if another language is already set.
  ASSERT_EQ(Lingua, 0);
  const auto [si, cerca] = TestiQt("it");
  EXPECT_EQ(si, QStringLiteral("&Sì"));
  EXPECT_EQ(cerca, QStringLiteral("Cerca in:"));
  ui.QueueDialog([](QDialog& d) {
    kit::ChooseItem(kit::Find<TRadioG>(&d, "RadioGroup1"), 1);
    d.findChild<QPushButton*>("btOK")->click();
    return d.result();
  });
  Lingue1Click();
  ASSERT_EQ(Lingua, 1);
  const auto [yes, lookIn] = TestiQt("en");
  EXPECT_EQ(yes, QStringLiteral("&Yes"));
  EXPECT_EQ(lookIn, QStringLiteral("Look in:"));
}

TEST_F(Commands, LanguageSwitchesTheMenuAndHintsAndACancelTakesTheClickBack) {
  // Makes the user's part for both runs: English is chosen each time, and only the closing
  // differs. The cancelled run thus shows that the choice already clicked is dropped.
  auto inglese = [](int fine) {
    return [fine](QDialog& d) {
      kit::ChooseItem(kit::Find<TRadioG>(&d, "RadioGroup1"), 1);
      if (fine == mrOk) d.findChild<QPushButton*>("btOK")->click();
      else d.reject();
      // QDialog::reject leaves a result of 0, which is turned into the mrCancel the command
      // expects.
      return d.result() == 0 ? mrCancel : d.result();
    };
  };
  ui.QueueDialog(inglese(mrCancel));
  Lingue1Click();
  EXPECT_EQ(Lingua, 0);
  // isVisibleTo asks whether the menu would show if the window did, so the check does not depend
  // on the window being on screen.
  EXPECT_TRUE(finestra->MainMenu1()->isVisibleTo(finestra.get()));
  ui.QueueDialog(inglese(mrOk));
  Lingue1Click();
  EXPECT_EQ(Lingua, 1);
  EXPECT_TRUE(finestra->MainMenuE()->isVisibleTo(finestra.get()));
  EXPECT_FALSE(finestra->MainMenu1()->isVisibleTo(finestra.get()));
}

TEST_F(Commands, ClearAnalysisAsksThenDropsResultsAndReinforcement) {
  RisultatiDiProva risultati;
  risultati.AggiungiPasso();
  Lavoro.risultati = 1;
  Lavoro.risultatiArmature = 1;
  grafica.aperta = true;
  // Regression: Ctrl+Z then Enter, the undo reflex, discarded the results.
  Azzeraanalisi1Click();
  // No answer was queued, so the box took its default. The mask isolates the default-button bits,
  // which must point at the second button, No.
  EXPECT_EQ(ui.Messages().back().flags & MB_DEFMASK, MB_DEFBUTTON2);
  EXPECT_EQ(ui.Messages().back().answer, IDNO);
  EXPECT_EQ(Lavoro.risultati, 1);
  ui.QueueAnswer(IDNO);
  Azzeraanalisi1Click();
  EXPECT_EQ(ui.Messages().back().text, "Azzerare analisi?");
  EXPECT_EQ(ui.Messages().back().caption, "Attenzione");
  EXPECT_EQ(Lavoro.risultati, 1);
  ui.QueueAnswer(IDYES);
  Azzeraanalisi1Click();
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  // The two refusals add nothing to the log: the accepted run alone clears with 0 and then 1, and
  // redraws once.
  EXPECT_EQ(grafica.azzeramenti, (std::vector<int>{0, 1}));
  EXPECT_EQ(grafica.ridisegni, 1);
  EXPECT_EQ(LavoroModificato, 1);
}

TEST_F(Commands, StartAnalysisShowsStoredResultsOrSaysTheEngineIsOutside) {
  std::vector<std::string> eseguiti;
  // Three counters of a kind: each command is replaced by a function that logs its own copy of the
  // name, as the loop variable is gone by the time it runs.
  for (auto [c, nome] : {std::pair{Comando::RisultatiParatia, "paratia"}, std::pair{Comando::RisultatiTiranti, "tiranti"},
                         std::pair{Comando::VisualizzaErrori, "errori"}})
    InstallaComando(c, [&eseguiti, nome = nome] { eseguiti.push_back(nome); });
  // With no stored results none of the three windows opens, and the last message says that the
  // engine is outside the program.
  EseguiComando(Comando::AvviaAnalisi);
  EXPECT_TRUE(eseguiti.empty());
  EXPECT_NE(Testi().back().find("esterno a questo programma"), std::string::npos);
  EseguiComando(Comando::ProgettoArmature);
  EXPECT_NE(Testi().back().find("esterno a questo programma"), std::string::npos);

  RisultatiDiProva risultati;
  Lavoro.risultati = 1;
  grafica.aperta = true;
  // Cleared here so that the 1 found at the end can only come from the command.
  LavoroModificato = 0;
  EseguiComando(Comando::AvviaAnalisi);
  EXPECT_EQ(eseguiti, (std::vector<std::string>{"paratia", "tiranti", "errori"}));
  EXPECT_EQ(grafica.ridisegni, 1);
  EXPECT_EQ(grafica.azzeramenti, std::vector<int>{0});
  EXPECT_EQ(LavoroModificato, 1);
}

TEST_F(Commands, ChecksOfTheReinforcementRedrawAndShowTheErrors) {
  grafica.aperta = true;
  int errori = 0;
  // Takes the place of the real errors window, so the test can count how often the check asks for
  // it.
  InstallaComando(Comando::VisualizzaErrori, [&] { ++errori; });
  Verificaarmature1Click();
  EXPECT_EQ(grafica.ridisegni, 1);
  EXPECT_EQ(errori, 1);
}

// Regression: the stored checks were rewritten and the project left
// unmarked, so opening another one dropped them without a question.
TEST_F(Commands, ChecksThatChangeTheStoredOnesMarkTheProjectModified) {
  ParatiaProva progetto;  // synthetic stored checks, which the real ones replace
  const struct {
    const char* nome;
    int modificato;
  } casi[] = {{"checksRewritten", 1}, {"sameChecksAgain", 0}};
  // The order carries the test: the first run replaces the synthetic checks and marks the project,
  // the second finds the same results already stored and leaves the flag at 0.
  for (const auto& c : casi) {
    LavoroModificato = 0;
    Verificaarmature1Click();
    EXPECT_EQ(LavoroModificato, c.modificato) << c.nome;
  }
}

TEST_F(Commands, UnitsCancelledComeBackAndAcceptedMarkTheProject) {
  // Cancel comes first, because the accepted round leaves Forza1 at 2 and the project marked, and
  // the cancelled one expects 0 for both.
  for (const bool accetta : {false, true}) {
    ui.QueueDialog([accetta](QDialog& d) {
      // The cast holds because the command run below opens this very form.
      auto& form = static_cast<TfrmUmisura&>(d);
      EXPECT_EQ(form.Pages()->currentIndex(), 0);
      kit::ChooseItem(form.Radio("RgF1"), 2);
      return accetta ? kit::PressAccept(d) : kit::PressCancel(d);
    });
    EseguiComando(Comando::UnitaMisura);
    EXPECT_EQ(UnitChoice.Forza1, accetta ? 2 : 0) << accetta;
    EXPECT_EQ(LavoroModificato, accetta ? 1 : 0) << accetta;
  }
}

TEST_F(Commands, TheGraphicsWindowOpensClosesWithTheModelWindowsAndRedraws) {
  // Starts from an empty registry, so the commands and closers at work here are those installed by
  // the next call.
  AzzeraRegistro();
  InstallaComandiPrincipali();
  EseguiComando(Comando::Grafica);
  ASSERT_NE(frmGrafica.Get(), nullptr);
  EXPECT_TRUE(Agganci().graficaAperta());
  SendDataChange(finestra.get(), MSG_GRAPH, 0);
  // The graphics window survives the ordinary closing and goes only when asked for with true,
  // after which its pointer reads null.
  ChiudiFinestre(false);
  EXPECT_NE(frmGrafica.Get(), nullptr);
  ChiudiFinestre(true);
  EXPECT_EQ(frmGrafica.Get(), nullptr);
}

}  // namespace test_ComandiPrincipali
