// The report dialog driven headless: the file it writes for what the user
// typed, the step list after a new analysis, what is enabled by the
// project's state and code edition, the two languages, and the failures
// (no job folder, a file that cannot be opened or written) with the cursor
// back before every message.

#include "report/ui/U_frmgenrelazione.h"

#include <QLabel>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/Tiranti.h"
#include "model/StatoModello.h"
#include "model/Vincolo.h"
#include "report/Gestionerelazione_stili.h"
#include "tests/report_ui/ReportUiProva.h"

namespace test_U_frmgenrelazione {

using report_ui_prova::Risultati;

// The dialog is shown here without a modal loop, so a test can type, click and then read the
// model, the fake services and the disk in turn. Genera covers the common path: an optional name,
// one button, and whether the dialog closed. Checks of the modal route go through
// TfrmGenRelazione::Esegui instead, which the Cancel test feeds with a queued handler.
class GenRelazione : public report_ui_prova::ReportUiTest {
 protected:
  // Hands back a reference to a dialog still on screen. The test that opened it has to close it,
  // by a successful report or by Cancel, before it opens the next one.
  TfrmGenRelazione& Apri() {
    auto* f = new TfrmGenRelazione(&main);
    kit::Show(*f);
    return *f;
  }
  // Types the name and presses the button, as the user would.
  int Genera(TfrmGenRelazione& f, const char* nome, const char* bottone = "btBenera") {
    // A null name leaves the field as the dialog filled it from the model, which is not the same
    // as typing an empty name.
    if (nome) kit::Type(f.Edit("ZUEdit1"), QString::fromUtf8(nome));
    kit::Click(f.Button(bottone));
    // Yields 0 while the dialog is still open, otherwise its result, so an expected mrOk also
    // proves that the click closed it.
    return f.isVisible() ? 0 : f.result();
  }
  std::vector<std::string> Testi() const {
    std::vector<std::string> t;
    for (const auto& m : servizi.Messages()) t.push_back(m.text);
    return t;
  }
};

// Each name typed must end as a single .rtf file inside the report folder, whatever path or
// extension came with it.
TEST_F(GenRelazione, WritesIntoTheReportFolderWhateverNameIsTyped) {
  struct Caso {
    const char* digitato;
    const char* file;
  };
  // Folders and drive prefixes are dropped, with either kind of slash, and only the last extension
  // is replaced: "a/b/rel.v2.txt" loses "a/b/" and ".txt" and becomes "rel.v2.rtf", while "D:rel"
  // becomes "rel.rtf". The null case writes under the name already in the model.
  const Caso casi[] = {{nullptr, "relparatia.rtf"}, {"C:\\temp\\nuova.doc", "nuova.rtf"}, {"../x", "x.rtf"},
                       {"a/b/rel.v2.txt", "rel.v2.rtf"}, {"D:rel", "rel.rtf"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    // The folder starts empty for each case, so the file list read afterwards can hold only what
    // this run wrote.
    std::filesystem::remove_all(Cartella());
    std::filesystem::create_directories(Cartella());
    // Messages pile up over the cases, so the count is taken beforehand and compared with one
    // more.
    const std::size_t messaggi = servizi.Messages().size();
    TfrmGenRelazione& f = Apri();
    EXPECT_EQ(Genera(f, c.digitato), mrOk);
    const std::string percorso = (Cartella() / c.file).string();
    // The whole list is compared, not just searched: a second file, or one written under the typed
    // folders within the listed tree, would fail here too.
    EXPECT_EQ(File(), std::vector<std::string>{"Job/_relazione/" + std::string(c.file)}) << "nothing elsewhere";
    ASSERT_EQ(servizi.Messages().size(), messaggi + 1);
    EXPECT_EQ(servizi.Messages().back().text, "Relazione generata nel file " + percorso);
    EXPECT_EQ(servizi.Messages().back().caption, "QOR");
    ASSERT_FALSE(servizi.Opened().empty());
    EXPECT_EQ(servizi.Opened().back(), percorso);
    // The services note for each message whether a wait cursor was set when it appeared. The next
    // line checks the cursor again once the run is over.
    EXPECT_EQ(servizi.cursoreAlMessaggio.back(), false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_TRUE(main.kinds.empty()) << "the project is not marked modified";
}

TEST_F(GenRelazione, FailuresSayOneThingAndOpenNothing) {
  struct Caso {
    const char* nome;
    // Runs after the common reset and before the dialog opens. It receives the report folder,
    // whose parent is the job folder.
    std::function<void(const std::filesystem::path&)> prepara;
    std::string messaggio;
    int risultato;  // 0: the dialog stays open
  };
  // Puts the name straight into the model, as a loaded project would, and not through the field.
  // The string is captured by value because the returned function outlives this call.
  const auto nome = [](std::string n) { return [n](const std::filesystem::path&) { Relazione.NomeFile = n; }; };
  // The path in the message is worked out while the table is built, before any case has changed or
  // removed the folders.
  const auto nonCreato = [this](const std::string& file, const char* motivo) {
    return "Impossibile creare il file " + (Cartella() / file).string() + "\n" + motivo;
  };
  // The limit on a file name counts bytes, usually 255 on Linux. Each "è" takes two bytes in
  // UTF-8, so 130 of them make 260 before the extension, although they are only 130 characters.
  std::string accenti;
  for (int i = 0; i < 130; ++i) accenti += "è";
  // 252 letters and the four of ".rtf" make 256 bytes, one more than the usual limit.
  const std::string lungo(252, 'r');
  // Two kinds of outcome: a missing or unusable name, or no job folder, is something the user can
  // put right, so the dialog stays open (0). A file that cannot be created closes it with mrOk
  // after the message.
  const Caso casi[] = {
      // A report folder that has gone is made again; a job folder is not.
      {"no job folder on disk", [](const std::filesystem::path& c) { std::filesystem::remove_all(c.parent_path()); },
       nonCreato("relparatia.rtf", "File o cartella inesistente"), mrOk},
      {"an empty name", nome(""), "Scrivere il nome del file della relazione.", 0},
      {"a dot", nome("."), "Scrivere il nome del file della relazione.", 0},
      {"only an extension", nome(".doc"), "Scrivere il nome del file della relazione.", 0},
      {"252 letters, too long a name", nome(lungo), nonCreato(lungo + ".rtf", "Nome del file troppo lungo"), mrOk},
      {"130 accented letters, too long a name", nome(accenti), nonCreato(accenti + ".rtf", "Nome del file troppo lungo"), mrOk},
      // Only a plain file is replaced: the device stays a device.
      {"a link to a device",
       [](const std::filesystem::path& c) { std::filesystem::create_symlink("/dev/full", c / "relparatia.rtf"); },
       nonCreato("relparatia.rtf", "non è un file normale"), mrOk},
      {"no job folder", [](const std::filesystem::path&) { CartellaLavoro.SetCartellaLavoro(""); },
       "Salvare il progetto prima di generare la relazione.", 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::filesystem::remove_all(Cartella());
    std::filesystem::create_directories(Cartella());
    // A case may clear the job folder or change the name, so both are set again before the next
    // one prepares its own state.
    CartellaLavoro.SetCartellaLavoro(tmp / "Job.zuq");
    Relazione.NomeFile = "relparatia";
    c.prepara(Cartella());
    // Taken after the case has been prepared, so a link it made belongs to the starting state.
    // Equality at the end then means that the failed run neither added nor removed a file.
    const std::vector<std::string> prima = File();
    const std::size_t messaggi = servizi.Messages().size();
    TfrmGenRelazione& f = Apri();
    // No name is typed here: the one under test comes from the model.
    EXPECT_EQ(Genera(f, nullptr), c.risultato);
    ASSERT_EQ(servizi.Messages().size(), messaggi + 1);
    EXPECT_EQ(servizi.Messages().back().text, c.messaggio);
    EXPECT_FALSE(servizi.cursoreAlMessaggio.back()) << "the hourglass is gone before the message";
    EXPECT_TRUE(servizi.Opened().empty());
    EXPECT_EQ(File(), prima);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The cases that expect 0 leave the dialog open. It is closed here so that it does not linger
    // behind the next one.
    if (f.isVisible()) kit::PressCancel(f);
  }
}

// The list holds one flag for each analysis step. Opening the dialog keeps the user's choice while
// the length still matches the results, and otherwise rebuilds it with each step selected.
TEST_F(GenRelazione, TheStepListIsRefilledOnlyWhenItsLengthChanged) {
  struct Caso {
    const char* nome;
    int passi;
    std::vector<int> prima;
    std::vector<int> dopo;
  };
  // With 4 steps against the old {0, 1, 0} the lengths differ, so the result is four ones and the
  // old zeros are lost. With 0 steps the list becomes empty.
  const Caso casi[] = {{"same count: kept", 3, {0, 1, 0}, {0, 1, 0}},
                       {"a new analysis with more steps", 4, {0, 1, 0}, {1, 1, 1, 1}},
                       {"empty list", 2, {}, {1, 1}},
                       {"no results", 0, {1, 0}, {}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Risultati(c.passi);
    Relazione.Combinazioni.Clear();
    for (int v : c.prima) Relazione.Combinazioni.Add(v);
    TfrmGenRelazione& f = Apri();
    // Read while the dialog is still open, because the refill happens on opening and needs no
    // click.
    std::vector<int> ora(Relazione.Combinazioni.begin(), Relazione.Combinazioni.end());
    EXPECT_EQ(ora, c.dopo);
    kit::PressCancel(f);
  }
}

TEST_F(GenRelazione, StemOrdinatesOutsideTheStemClearTheList) {
  // Ordinates are measured downwards from the top of the stem as negative numbers, so this height
  // admits values from 0 to -2.5.
  Muro.altezza = 2.5;
  struct Caso {
    std::vector<double> quote;
    bool tenute;
  };
  // The base itself is accepted. One ordinate outside, such as -2.6 below it or 0.1 above the top,
  // empties the whole list, and the good -0.2 beside it goes too.
  const Caso casi[] = {{{-0.2, -2.5}, true}, {{-0.2, -2.6}, false}, {{0.1}, false}, {{}, true}};
  for (const Caso& c : casi) {
    Relazione.SezioniMN.Clear();
    for (double y : c.quote) Relazione.SezioniMN.Add(y);
    // The lists are read after Cancel, so the clearing done at opening must outlast a Cancel on a
    // dialog opened this way.
    kit::PressCancel(Apri());
    EXPECT_EQ(Relazione.SezioniMN.Count(), c.tenute ? int(c.quote.size()) : 0);
  }
}

TEST_F(GenRelazione, EnablingFollowsResultsSupportsWaterAndEdition) {
  // Controls that need analysis results; they are expected to switch together.
  const std::vector<std::string> risultati = {"ZUCheck5", "ZUCheck15", "ZUCheck16", "ZUCheck6", "ZUCheck7",
                                              "ZUCheck9", "RadioG5",   "ZUCheck8",  "btOpzVerifiche", "ZUCheck10"};
  // Controls that stay enabled in each case below, even with no results.
  const std::vector<std::string> sempre = {"ZUCheck1",  "ZUCheck2",  "ZUCheck3", "ZUCheck4",  "ZUCheck12",
                                           "ZUCheck13", "btDisegni", "Button7",  "rgLingua", "ZUEdit1",
                                           "btBenera",  "btGeneraSintesi"};
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    bool risultati;
    bool tiranti, puntoni, vincoli, idrauliche, dichiarazioni;
  };
  // Anchors, struts and restraints each need results and at least one item of their own. The
  // hydraulic check needs results, water, problem type 1 and its own option together: the last
  // case has the rest but type 0, so it stays off. The declarations depend on the code edition
  // alone, and only edition 1 turns them off here.
  const Caso casi[] = {
      {"no results, edition 1", [] { Lavoro.normativa = 1; }, false, false, false, false, false, false},
      {"results, nothing else, edition 2",
       [] {
         Risultati(2);
         Lavoro.normativa = 2;
       },
       true, false, false, false, false, true},
      {"results with supports and hydraulic checks",
       [] {
         Risultati(2);
         FileTiranti.SetCount(1);
         Lavoro.nPuntoni = 1;
         Vincoli.SetCount(1);
         Lavoro.falda = 1;
         Lavoro.tipoProblema = 1;
         OpzioniIdrauliche.verificheIdrauliche = 1;
       },
       true, true, true, true, true, true},
      {"supports without results",
       [] {
         FileTiranti.SetCount(1);
         Vincoli.SetCount(1);
         Lavoro.falda = 1;
         Lavoro.tipoProblema = 1;
         OpzioniIdrauliche.verificheIdrauliche = 1;
       },
       false, false, false, false, false, true},
      {"design problem with water", [] {
         Risultati(2);
         Lavoro.falda = 1;
         Lavoro.tipoProblema = 0;
         OpzioniIdrauliche.verificheIdrauliche = 1;
       },
       true, false, false, false, false, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Each case sets only what it needs, so the project is cleared first; otherwise the supports
    // of one case would enable controls in the next.
    AzzeraProgetto();
    c.prepara();
    TfrmGenRelazione& f = Apri();
    for (const std::string& n : risultati) EXPECT_EQ(f.Control(n)->isEnabled(), c.risultati) << n;
    for (const std::string& n : sempre) EXPECT_TRUE(f.Control(n)->isEnabled()) << n;
    EXPECT_EQ(f.Check("ZUCheck18")->isEnabled(), c.tiranti);
    EXPECT_EQ(f.Check("ZUCheck19")->isEnabled(), c.puntoni);
    EXPECT_EQ(f.Check("ZUCheck20")->isEnabled(), c.vincoli);
    EXPECT_EQ(f.Check("ZUCheck17")->isEnabled(), c.idrauliche);
    EXPECT_EQ(f.Check("ZUCheck21")->isEnabled(), c.dichiarazioni);
    EXPECT_FALSE(f.Check("ZUCheck11")->isVisible());
    kit::PressCancel(f);
  }
}

// There is nothing to accept: Enter writes the full report, never closes the
// dialog with nothing written.
TEST_F(GenRelazione, EnterWritesTheFullReport) {
  TfrmGenRelazione& f = Apri();
  kit::Type(f.Edit("ZUEdit1"), "invio");
  // No other control is clicked between typing and Enter, so the file name also shows that the
  // text just typed was taken before the report was written.
  kit::Key(Qt::Key_Return);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(File(), std::vector<std::string>{"Job/_relazione/invio.rtf"});
}

TEST_F(GenRelazione, StylesNeverSetTakeTheDefaults) {
  // A default-constructed object stands for a project in which the styles were never set.
  OpzioniFormato = cOpzFormato();
  kit::PressCancel(Apri());
  cOpzFormato predefiniti;
  predefiniti.SetDefault(FontBaseStili());
  // The comparison is between the serialised forms, so it covers whatever Write stores and not
  // only the font.
  EXPECT_EQ(OpzioniFormato.Write(), predefiniti.Write());
  // Styles already set are the user's: left alone.
  OpzioniFormato.stili[STILE_CORPO_TESTO].font.lfFaceName = "Courier New";
  // One changed font name is enough to tell the user's styles from the defaults; a second opening
  // must leave these bytes as they are.
  const std::vector<std::uint8_t> scelti = OpzioniFormato.Write();
  kit::PressCancel(Apri());
  EXPECT_EQ(OpzioniFormato.Write(), scelti);
}

// The button needs both results and the structural checks switched on. The results stay put here,
// so the two clicks show the effect of the switch alone.
TEST_F(GenRelazione, ClearingStructuralChecksDisablesTheirSpecificsAtOnce) {
  Risultati(2);
  TfrmGenRelazione& f = Apri();
  EXPECT_TRUE(f.Button("btOpzVerifiche")->isEnabled());
  kit::Click(f.Check("ZUCheck8"));
  EXPECT_EQ(Relazione.VerificheStrutturali, 0);
  EXPECT_FALSE(f.Button("btOpzVerifiche")->isEnabled());
  kit::Click(f.Check("ZUCheck8"));
  EXPECT_TRUE(f.Button("btOpzVerifiche")->isEnabled());
}

TEST_F(GenRelazione, CancelPutsEveryChangeBackAndSendsNoMessage) {
  Risultati(2);
  // Copied before the dialog exists, because opening it may already resize the step list and
  // Cancel has to undo that as well.
  const cRelazione prima = Relazione;
  // Esegui runs the dialog modally, so the steps have to be queued before the call; the value
  // returned by the handler is the dialog's result.
  servizi.QueueDialog([](QDialog& d) {
    kit::Show(d);
    auto& f = static_cast<TfrmGenRelazione&>(d);
    kit::Click(f.Check("ZUCheck5"));
    kit::Click(f.Check("ZUCheck12"));
    kit::ChooseItem(f.Radio("RadioG5"), 0);
    kit::ChooseItem(f.Radio("rgLingua"), 1);
    // Clicks write to the model at once. Cancel therefore has to restore the earlier values;
    // discarding the controls would not be enough.
    EXPECT_EQ(Relazione.RisultatiSintesi, 0) << "written at the click";
    return kit::PressCancel(d);
  });
  TfrmGenRelazione::Esegui(&main);
  EXPECT_TRUE(Relazione == prima) << "the step list too, as it was before the dialog matched it";
  EXPECT_TRUE(main.kinds.empty());
  TfrmGenRelazione& g = Apri();
  // English was chosen in the cancelled dialog above, yet a new one starts again from index 0.
  EXPECT_EQ(g.Radio("rgLingua")->ItemIndex(), 0) << "Italian at every opening";
  EXPECT_TRUE(File() == std::vector<std::string>{}) << "nothing written";
}

TEST_F(GenRelazione, CaptionsFollowTheInterfaceAndTheReportItsOwnLanguage) {
  struct Caso {
    bool inglese;
    int normativa;
    const char* genera;
    const char* stabilita;
    const char* dichiarazioni;
    const char* titolo;
  };
  // The edition changes the declarations caption only in Italian: 3 gives 2018 and 2 gives 2008,
  // while the English text names no edition. Texts are compared exactly, double spaces included.
  const Caso casi[] = {
      {false, 3, "Genera", "Verifiche stabilità globale", "Dichiarazioni  N.T.C. 2018 (punto 10.2)",
       "Relazione di calcolo"},
      {false, 2, "Genera", "Verifiche stabilità globale", "Dichiarazioni  N.T.C. 2008 (punto 10.2)",
       "Relazione di calcolo"},
      {true, 3, "Make", "Stabulity result", "Declarations", "Report"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.titolo + std::to_string(c.normativa));
    English(c.inglese);
    Lavoro.normativa = c.normativa;
    TfrmGenRelazione& f = Apri();
    EXPECT_EQ(f.windowTitle().toStdString(), c.titolo);
    EXPECT_EQ(f.Button("btBenera")->text().toStdString(), c.genera);
    EXPECT_EQ(f.Check("ZUCheck9")->text().toStdString(), c.stabilita);
    EXPECT_EQ(f.Check("ZUCheck21")->text().toStdString(), c.dichiarazioni);
    // This caption and the language group's title stay Italian in the English interface too.
    EXPECT_EQ(f.Check("ZUCheck12")->text().toStdString(), "Verifiche corpo rigido");
    EXPECT_EQ(f.Radio("rgLingua")->title().toStdString(), " Lingua ");
    // Only edition 3 is captured, which gives one picture for each language; the edition 2 case
    // would write over the Italian one.
    if (c.normativa == 3) kit::Screenshot(f, c.inglese ? "genrelazione_en" : "genrelazione_it");
    kit::PressCancel(f);
  }
}

TEST_F(GenRelazione, AnEnglishInterfaceWritesAnItalianReportUnlessAskedOtherwise) {
  English(true);
  struct Caso {
    const char* bottone;
    int lingua;
    const char* messaggio;
    const char* titolo;
  };
  // Three things vary separately. The report's title follows the language chosen in the dialog,
  // the message of btBenera follows the interface, and the message of btGeneraSintesi is Italian
  // even under an English interface.
  const Caso casi[] = {{"btBenera", 0, "Report created in file ", "Relazione di calcolo"},
                       {"btGeneraSintesi", 0, "Relazione generata nel file ", "Relazione di calcolo"},
                       {"btBenera", 1, "Report created in file ", "Calculation report"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.bottone) + std::to_string(c.lingua));
    TfrmGenRelazione& f = Apri();
    // Index 0 is what the dialog opens with, so only the other language needs a click.
    if (c.lingua) kit::ChooseItem(f.Radio("rgLingua"), 1);
    EXPECT_EQ(Genera(f, nullptr, c.bottone), mrOk);
    const std::string percorso = (Cartella() / "relparatia.rtf").string();
    EXPECT_EQ(servizi.Messages().back().text, c.messaggio + percorso);
    // The raw file is searched. Both titles are plain ASCII, so they appear in the RTF without
    // escapes. All three cases use the same file name, so the last one also shows that the earlier
    // Italian file was replaced.
    EXPECT_NE(ReadText(percorso).find(c.titolo), std::string::npos);
  }
}

}  // namespace test_U_frmgenrelazione
