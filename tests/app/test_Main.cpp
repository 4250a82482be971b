/*
 * Drives the main window as a user and the other windows would, and checks what it shows, enables,
 * keeps and throws away. The project lives in globals such as Lavoro and Tipologia, which the
 * tests set directly before having the window refresh itself or sending it a change message.
 * Settings have to be written before the window is built, because without them its constructor
 * asks for the language. The change message tests first adopt the current model as the one the
 * results were computed from; a later message is then judged by what differs from it, with hooks
 * and an observer recording the reactions. The enabling tests go through project states and
 * compare menu items and tool buttons with the expected ones.
 */
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "app/BarraStrumenti.h"
#include "app/Comandi.h"
#include "app/Progetto.h"
#include "controls/Radiog.h"
#include "dialogs/lists/Lingua.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/ClearLavoro.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/Materiali.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OsservatoriRisultati.h"
#include "model/Sisma.h"
#include "model/Stabilita.h"
#include "model/Tipologia.h"
#include "model/U_statusfile.h"
#include "platform/qt/QtDataChange.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiNonLetti.h"
#include "model/RisultatiPassi.h"
#include "tests/app/FinestraDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/RisultatiDiProva.h"

namespace test_Main {

using finestra::FinestraTest;
using finestra::Voce;

class MainWindow : public FinestraTest {};

TEST_F(MainWindow, StartsWithTitlePanelsAndItalianMenuThenRunsAboutAndANewProject) {
  // Default settings on disk keep the constructor from asking the language, so the about box is
  // the one dialog counted below.
  ScriviImpostazioni({});
  TfrmMain window;
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmo * QOR 16.0 ");
  // The window is not shown yet, so isVisible would be false for everything; isVisibleTo tells
  // whether the menu would appear along with its window.
  EXPECT_TRUE(window.MainMenu1()->isVisibleTo(&window));
  EXPECT_FALSE(window.MainMenuE()->isVisibleTo(&window));
  EXPECT_EQ(window.Panel4->text(), "PROGETTO");
  EXPECT_EQ(window.ToolBarMenu()->PanelNorm->text(), "NORME TECNICHE 2018");
  EXPECT_EQ(window.ToolBarMenu()->findChild<QToolButton*>("btApri")->toolTip(), "Apri");
  EXPECT_FALSE(window.Meter->isVisibleTo(&window));
  EXPECT_EQ(CartellaLavoro.NumeroCartelle(), 2);

  window.show();
  // The start goes on through the event loop after show, so the test waits for its last visible
  // sign, the project name in the title.
  Attendi([&] { return window.windowTitle().endsWith(" - []"); });
  // The about box ran before the new project's start (code 1: nothing to ask).
  EXPECT_EQ(ui.DialogsRun(), 1);
  // Two blanks before the dash: the title's own trailing one and the one that opens " - []".
  EXPECT_EQ(window.windowTitle().toStdString(), "Velmo * QOR 16.0  - []");
  // Starting a new project does not count as an edit.
  EXPECT_EQ(LavoroModificato, 0);
  // A start tied to painting would run again here; the repaint and a few rounds of events give it
  // the chance.
  window.repaint();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(ui.DialogsRun(), 1) << "repaints show nothing";
}

TEST_F(MainWindow, EnglishSettingsGiveTheEnglishMenuHintsAndPanel) {
  IMPOSTAZIONI imp;
  imp.lingua = 1;
  ScriviImpostazioni(imp);
  // From here the window is shown, so plain isVisible can be used.
  TfrmMain& window = Avvia();
  EXPECT_TRUE(window.MainMenuE()->isVisible());
  EXPECT_FALSE(window.MainMenu1()->isVisible());
  EXPECT_EQ(window.ToolBarMenu()->findChild<QToolButton*>("btApri")->toolTip(), "Open");
  EXPECT_EQ(window.ToolBarMenu()->btGrafica->text(), "Graphical result");
  EXPECT_EQ(window.Panel4->text(), "PROJECT");
  // The wall type keeps its Italian text under the English settings too.
  EXPECT_EQ(window.Panel5->text(), "PALI");
  window.resize(1280, 720);
  kit::Screenshot(window, "main_en");
}

TEST_F(MainWindow, ItalianScreenshot) {
  ScriviImpostazioni({});
  TfrmMain& window = Avvia();
  window.resize(1280, 720);
  // Written straight into the global, which tells the window nothing; the two refresh calls below
  // bring the panels and the menu up to date.
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  window.AggiornaPannelli();
  window.AggiornaMenu();
  kit::Screenshot(window, "main_it");
  EXPECT_EQ(window.Panel4->text(), "VERIFICA");
}

// ---- first start ------------------------------------------------------------------

struct CasoPrimoAvvio {
  const char* nome;
  int scelta;  // item clicked, -1 none
  // The value Lingua must hold once the dialog has closed.
  std::int32_t lingua;
  bool inglese;
};

// Unlike the other window tests, this one writes no settings, and that is what makes the start a
// first one.
class FirstStart : public FinestraTest, public ::testing::WithParamInterface<CasoPrimoAvvio> {};

TEST_P(FirstStart, AsksTheLanguageBeforeTheWindowWithNothingChosen) {
  const CasoPrimoAvvio caso = GetParam();
  bool nienteScelto = false;
  // Queued before the window is built, because the question comes from within its constructor. The
  // lambda also notes the state before any click, which could not be seen afterwards.
  ui.QueueDialog([&](QDialog& d) {
    kit::Show(d);
    auto* radio = kit::Find<TRadioG>(&d, "RadioGroup1");
    nienteScelto = radio->ItemIndex() == -1 && Lingua == -1;
    // With -1 nothing is clicked and OK is pressed on an empty choice.
    if (caso.scelta >= 0) kit::ChooseItem(radio, caso.scelta);
    if (caso.scelta == 1) kit::Screenshot(d, "lingua");
    d.findChild<QPushButton*>("btOK")->click();
    return d.result();
  });
  TfrmMain window;
  EXPECT_TRUE(nienteScelto);
  EXPECT_EQ(Lingua, caso.lingua);
  // With no choice Lingua stays -1 and the window comes up in English.
  EXPECT_EQ(window.MainMenuE()->isVisibleTo(&window), caso.inglese);
  EXPECT_EQ(window.Panel4->text(), caso.inglese ? "PROJECT" : "PROGETTO");
  window.close();
  // Closing writes the settings: the next start asks nothing.
  EXPECT_TRUE(std::filesystem::exists(PathImpostazioni()));
  // No dialog is queued for this second window, so a repeated question would be counted as
  // unanswered. This holds for the row without a choice as well: what matters is that the settings
  // exist.
  TfrmMain again;
  EXPECT_EQ(ui.UnansweredDialogs(), 0);
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Scelte, FirstStart,
                         ::testing::Values(CasoPrimoAvvio{"Inglese", 1, 1, true},
                                           CasoPrimoAvvio{"Italiano", 0, 0, false},
                                           // -1 is not Italian: every language test asks for 0.
                                           CasoPrimoAvvio{"NessunaScelta", -1, -1, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---- change messages --------------------------------------------------------------

// A project holding analysis, reinforcement and stability results and errors.
class ChangeMessages : public FinestraTest {
 protected:
  // Fills each kind of result with the least that can be seen to vanish: one step, one check, one
  // critical circle, one error. The modified mark is set back to 0 so that a later 1 can only come
  // from the message, and the readings are adopted last, when the model is complete.
  void SetUp() override {
    FinestraTest::SetUp();
    ScriviImpostazioni({});
    finestra = std::make_unique<TfrmMain>();
    risultati = std::make_unique<RisultatiDiProva>();
    risultati->AggiungiPasso();
    Lavoro.risultati = 1;
    Lavoro.risultatiArmature = 1;
    RisVerifiche.assign(1, {});
    CerchiCritici[0].assign(1, {});
    Lavoro.risultatiStabilita = 1;
    AddError(1107, 1, 0, 1, -1, -1, -1);
    OpzioniSisma[1].RisultatiGerarchia = 1;
    LavoroModificato = 0;
    // As a project read with these results.
    AdottaLetture();
  }
  // The test results go before the base fixture takes down the window and the project they belong
  // to.
  void TearDown() override {
    risultati.reset();
    FinestraTest::TearDown();
  }
  // The message is handled before the call returns, so the tests check its effects on the next
  // line without running the event loop.
  void Invia(int kinds) { SendDataChange(finestra.get(), kinds, 0); }
  std::unique_ptr<RisultatiDiProva> risultati;
};

// The model is the same as when its readings were adopted, so the message marks the project and
// redraws but finds no reason to drop a result.
TEST_F(ChangeMessages, ThreeMarksModifiedAndRefreshesBothWindowsKeepingResults) {
  grafica.aperta = grafica.inputAperto = true;
  Invia(MSG_GRAPH | MSG_DATACNG);
  EXPECT_EQ(LavoroModificato, 1);
  EXPECT_EQ(grafica.ridisegni, 1);
  EXPECT_EQ(grafica.refreshInput, 1);
  EXPECT_TRUE(grafica.azzeramenti.empty());
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(Lavoro.risultatiArmature, 1);
}

TEST_F(ChangeMessages, EveryMessageHasTheOpenListsRefreshed) {
  int aggiornamenti = 0;
  // The hook holds a reference to a local, which is why it is emptied again before the test ends.
  Agganci().aggiornaElenchi = [&] { ++aggiornamenti; };
  Invia(MSG_DATACNG);
  EXPECT_EQ(aggiornamenti, 1);
  Invia(kDataChangeAll);
  EXPECT_EQ(aggiornamenti, 2);
  Agganci().aggiornaElenchi = {};
}

// An option of the checks changed: the checks run again over what is
// stored, which stays whole (the stem's checks, the beams' records, the
// bars), and the stability with it unless it took the wall's shear
// resistance, which reads the option; whatever the message's flags say.
TEST_F(ChangeMessages, ACheckOptionKeepsTheStoredRecordsAndRunsTheChecksAgain) {
  // The two values part the cases: with TAGLIO_TAUC1 the stability does not depend on the option
  // changed below, with TAGLIO_VRD it does.
  for (std::int32_t sv : {TAGLIO_TAUC1, TAGLIO_VRD}) {
    SCOPED_TRACE(sv);
    OpzioniAnalisi.taglioStabilita = sv;
    // Adopted after taglioStabilita is set, so that this setting belongs to the known model and
    // gammaC is the one change the message finds.
    AdottaLetture();
    MetodoVerifica.gammaC += 0.1;
    // Filled again on each pass with recognisable sizes, one check, two bars, one beam and one
    // circle, so that a record lost or rebuilt differently changes a count.
    Lavoro.risultatiArmature = 1;
    RisVerifiche.assign(1, {});
    FerriMuro.assign(2, FERRO_MURO());
    ArmaturaParatia.nFerriMuro = 2;
    RisCordoli.assign(1, VERIFICA_CORDOLO());
    CerchiCritici[0].assign(1, {});
    Lavoro.risultatiStabilita = 1;
    grafica.aperta = true;
    grafica.azzeramenti.clear();
    std::vector<EventoRisultati> annunci;
    // Records the announcements in the order they come, for the comparison at the end of the pass.
    IscriviOsservatore("prova", [&](const AVVISO_RISULTATI& a) { annunci.push_back(a.evento); });
    Invia(MSG_GRAPH | MSG_DATACNG);
    EXPECT_EQ(Lavoro.risultatiArmature, 1);
    EXPECT_EQ(RisVerifiche.size(), 1u);
    EXPECT_EQ(FerriMuro.size(), 2u);
    EXPECT_EQ(ArmaturaParatia.nFerriMuro, 2);
    EXPECT_EQ(RisCordoli.size(), 1u);
    EXPECT_EQ(Lavoro.risultati, 1);
    EXPECT_EQ(PassiAnalisi.size(), 1u);
    // The flag and the circles must go together: a flag at 1 over an empty list, or the reverse,
    // would be a half-cleared state.
    EXPECT_EQ(Lavoro.risultatiStabilita, sv == TAGLIO_TAUC1 ? 1 : 0);
    EXPECT_EQ(CerchiCritici[0].empty(), sv != TAGLIO_TAUC1);
    // The reinforcement views are laid out again where the user is.
    EXPECT_EQ(grafica.azzeramenti, std::vector<int>{2});
    // The stability taken with the wall's shear resistance goes alone first.
    std::vector<EventoRisultati> attesi{EventoRisultati::VerificheEseguite};
    if (sv != TAGLIO_TAUC1) attesi.insert(attesi.begin(), EventoRisultati::StabilitaAzzerata);
    EXPECT_EQ(annunci, attesi);
    // An empty function under the same name takes the observer's place, as annunci ends with this
    // pass.
    IscriviOsservatore("prova", {});
  }
}

TEST_F(ChangeMessages, SixteenAloneChangesNothing) {
  grafica.aperta = true;
  // Comparing the whole project as bytes catches a change in any saved field, not just in the few
  // named below.
  const auto prima = ProjectBytes();
  Invia(MSG_AZZERAMODELLO);
  EXPECT_EQ(ProjectBytes(), prima);
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(grafica.ridisegni, 0);
  EXPECT_TRUE(grafica.azzeramenti.empty());
}

// A message whose flags say the analysis no longer holds, the model as it
// was: nothing it read changed, nothing goes.
TEST_F(ChangeMessages, FourAloneKeepsResultsThatReadNoChange) {
  // The flags alone do not decide. The window compares the model with the adopted readings, finds
  // them equal and keeps everything.
  Invia(MSG_AZZERAANA | MSG_AZZERAARM);
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(Lavoro.risultatiStabilita, 1);
  EXPECT_EQ(PassiAnalisi.size(), 1u);
}

// The result windows close as they hear the analysis go, never through the
// close hooks of a replaced project.
TEST_F(ChangeMessages, AChangeTheAnalysisReadDiscardsResultsErrorsAndTellsTheResultWindows) {
  int chiuse = 0, annunci = 0;
  // The hooks add 1 and 100, so a wrong total would tell which of them was called.
  InstallaChiusura(Finestra::SintesiRisultati, [&] { ++chiuse; });
  InstallaChiusura(Finestra::DatiGen, [&] { chiuse += 100; });
  IscriviOsservatore("prova", [&](const AVVISO_RISULTATI& a) {
    if (a.evento == EventoRisultati::AnalisiAzzerata) ++annunci;
  });
  int chiamate = 0;
  Agganci().azzeraGrafica = [&](int) { ++chiamate; };
  Agganci().ridisegnaGrafica = [&] { ++chiamate; };
  // The water depth is among the values the analysis reads, so this small change is enough to make
  // its results stale.
  Falda.profonditaMonte += 1;
  // With no flags at all the results still go, as the changed model decides. What flags would ask
  // for does not happen: no mark as modified and no call to the graphics, which is why both are
  // expected at 0.
  Invia(0);
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  EXPECT_TRUE(PassiAnalisi.empty());
  EXPECT_EQ(ElencoErrori.Count(), 0);
  EXPECT_EQ(OpzioniSisma[1].RisultatiGerarchia, 0);
  EXPECT_EQ(chiuse, 0);
  EXPECT_EQ(annunci, 1);
  EXPECT_EQ(chiamate, 0);
  EXPECT_EQ(LavoroModificato, 0);
}

// Checks of a project opened with "Leggi armature" off were never read, so
// an option of the checks cannot run them again: they go from what a save
// writes back, and the save over that file asks. Analysis results kept
// unread, without checks, stay.
TEST_F(ChangeMessages, ACheckOptionDropsOnlyUnreadChecks) {
  // First a file that holds checks, then one with the analysis alone.
  for (const std::int32_t conVerifiche : {1, 0}) {
    SCOPED_TRACE(conVerifiche);
    // letta is what the file declares, while Lavoro is what was loaded. Setting risultatiArmature
    // to 0 in Lavoro alone makes the checks present in the file but unread.
    REC_LAVORO letta = Lavoro;
    letta.risultati = 1;
    letta.risultatiArmature = conVerifiche;
    Lavoro.risultatiArmature = 0;
    TieniRisultatiNonLetti("dati.dat", {1, 2, 3}, letta, {});
    AdottaLetture();
    MetodoVerifica.gammaC += 0.1;
    Invia(MSG_DATACNG);
    // The two answers are opposite: with checks, the unread results are given up and the next save
    // over the same file has something to delete; without them, they are still held and nothing is
    // to be deleted.
    EXPECT_EQ(RisultatiDaCancellare("dati.dat"), conVerifiche == 1);
    EXPECT_EQ(TieneRisultatiNonLetti(), conVerifiche == 0);
    // Forgotten before the next pass, which must start with no unread results of its own.
    DimenticaRisultatiNonLetti();
  }
}

TEST_F(ChangeMessages, AChangeTheAnalysisReadMarksDiscardsBothAndRefreshesInThatOrder) {
  // Makes the stability depend on the wall's shear resistance, so it has to fall together with the
  // analysis.
  OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
  grafica.aperta = true;
  std::vector<std::string> ordine;
  Agganci().azzeraGrafica = [&](int v) { ordine.push_back("azzera" + std::to_string(v)); };
  Agganci().ridisegnaGrafica = [&] { ordine.push_back("ridisegna"); };
  IscriviOsservatore("prova", [&](const AVVISO_RISULTATI& a) {
    // Any other event is written down as "altro", so an announcement too many spoils the
    // comparison instead of passing unnoticed.
    ordine.push_back(a.evento == EventoRisultati::AnalisiAzzerata     ? "analisi azzerata"
                     : a.evento == EventoRisultati::VerificheAzzerate ? "verifiche azzerate"
                                                                      : "altro");
  });
  Falda.profonditaMonte += 1;
  Invia(kDataChangeAll);
  EXPECT_EQ(LavoroModificato, 1);
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.risultatiStabilita, 0);
  // The announcement comes before the graphics calls, so whoever redraws finds the results already
  // gone. Views 0 and 1 are reset first and the redraw closes the sequence. The checks and the
  // stability fall with the analysis without an announcement of their own.
  EXPECT_EQ(ordine, (std::vector<std::string>{"analisi azzerata", "azzera0", "azzera1", "ridisegna"}));
}

// ---- enabling -----------------------------------------------------------------------

// A project state and what it must enable.
struct Stato {
  const char* nome;
  // Runs with the window already built and just before the menu is refreshed, so it needs to set
  // only what makes the state different from a fresh project.
  std::function<void()> prepara;
  // An empty item stands for the menu itself, as for "Fasi di Scavo", which is disabled as a
  // whole.
  std::vector<std::tuple<bool, const char*, const char*, bool>> voci;  // English?, menu, item, enabled
  // Every command given a handler, so that the rules alone decide.
  bool conHandler = true;
};

class Enabling : public FinestraTest, public ::testing::WithParamInterface<Stato> {};

TEST_P(Enabling, ItemsFollowTheProjectState) {
  ScriviImpostazioni({});
  finestra = std::make_unique<TfrmMain>();
  RisultatiDiProva risultati;
  // Commands the window has installed itself keep their handler; the rest get an empty one.
  // Without this an item could be disabled merely for lack of a handler and a wrong rule would go
  // unseen.
  if (GetParam().conHandler)
    for (int c = 0; c < int(Comando::Numero); ++c)
      if (!ComandoInstallato(Comando(c))) InstallaComando(Comando(c), [] {});
  GetParam().prepara();
  // A single refresh after everything is set; the globals do not notify the menu.
  finestra->AggiornaMenu();
  for (const auto& [inglese, menu, item, atteso] : GetParam().voci) {
    QMenuBar* barra = inglese ? finestra->MainMenuE() : finestra->MainMenu1();
    QAction* a = QString(item).isEmpty() ? finestra::MenuDi(barra, menu) : Voce(barra, menu, item);
    // A caption that matches nothing stops the test here with its name, before the null action is
    // used.
    ASSERT_NE(a, nullptr) << menu << " > " << item;
    EXPECT_EQ(a->isEnabled(), atteso) << menu << " > " << item;
  }
}

// Common ground for most states below: a verification problem, with or without analysis results.
// The bool becomes the 0 or 1 kept in Lavoro.
void Verifica(bool risultati) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Lavoro.risultati = risultati;
}

// Italian and English captions are both listed because the two menu bars are separate and one
// could be refreshed without the other.
INSTANTIATE_TEST_SUITE_P(
    Stati, Enabling,
    ::testing::Values(
        Stato{"ProgettoSenzaRisultati",
              [] { Lavoro.tipoProblema = PROBLEMA_PROGETTO; },
              {{false, "&Geometria", "Vincoli", false},
               {false, "&Geometria", "Puntoni", false},
               {false, "Fasi di Scavo", "", false},
               {true, "Excavation Phases", "", false},
               {true, "&Geometry", "Supports/Constraints", false},
               {false, "&Geometria", "Cordoli", true},
               {false, "Risultati", "Visualizza risultati", false}}},
        Stato{"VerificaSenzaRisultati",
              [] { Verifica(false); },
              {{false, "&Geometria", "Vincoli", true},
               {false, "Fasi di Scavo", "", true},
               {false, "Risultati", "Visualizza risultati", false},
               {false, "Risultati", "Risultati paratia", false},
               {false, "Risultati", "Mesh paratia", false},
               {false, "Risultati", "Chiudi tutto", false},
               {false, "Analisi", "Azzera analisi", false},
               {true, "Results", "Errors List", false},
               {false, "Armature", "Verifica armature", false}}},
        Stato{"NormaUno",
              [] { Lavoro.normativa = NORMATIVA_DM88_SL; Verifica(false); },
              {{false, "Fasi di Scavo", "Opzioni Fasi", false},
               {false, "Armature", "Opzioni verifiche SLU", true},
               {false, "Armature", "Opzioni verifiche SLE pali", true},
               {true, "Steel", "SLS options", true}}},
        Stato{"NormaZero",
              [] { Lavoro.normativa = NORMATIVA_DM88_TA; Verifica(false); },
              {{false, "Fasi di Scavo", "Opzioni Fasi", false},
               {false, "Armature", "Opzioni verifiche SLU", false},
               {false, "Armature", "Opzioni verifiche SLE pali", false},
               {true, "Excavation Phases", "Options", false}}},
        // The hydraulic results follow their command's own condition, whatever
        // the regime: an item that opens nothing is never enabled.
        Stato{"FaldaSenzaVerificheIdrauliche",
              [] {
                // Results and ground water are both present here, so the hydraulic checks being
                // off is the one thing left to disable the item.
                Verifica(true);
                Lavoro.falda = 1;
                Falda.tipoFalda = 1;
                OpzioniIdrauliche.verificheIdrauliche = 0;
              },
              {{false, "Risultati", "Risultati verifiche idrauliche", false},
               {true, "Results", "Hydraulic results", false}}},
        Stato{"FaldaIdrostaticaConRisultati",
              [] {
                // The counterpart of the state above: tipoFalda is 0 but the hydraulic checks are
                // on, and the item is enabled. Reinforcement results are still missing, so the
                // design can be run while "Verifica armature" stays off.
                Verifica(true);
                Lavoro.falda = 1;
                Falda.tipoFalda = 0;
                OpzioniIdrauliche.verificheIdrauliche = 1;
              },
              {{false, "Risultati", "Risultati verifiche idrauliche", true},
               {true, "Results", "Hydraulic results", true},
               {false, "Risultati", "Visualizza risultati", true},
               {false, "Risultati", "Mesh paratia", true},
               {false, "Risultati", "Risultati tiranti", false},
               {false, "Analisi", "Azzera analisi", true},
               {false, "Armature", "Verifica armature", false},
               {false, "Armature", "Progetto armature", true},
               {true, "Steel", "Reinfocement steel design", true}}},
        Stato{"MicropaliSenzaMuroConArmature",
              [] {
                // With reinforcement results stored "Verifica armature" turns on, yet the cracking
                // results stay off, because the wall type rules them out: micropiles with no wall
                // above.
                Verifica(true);
                Lavoro.risultatiArmature = 1;
                Tipologia.tipo = PARATIA_MICROPALI;
                Tipologia.muro = 0;
              },
              {{false, "Risultati", "Risultati verifiche fessurazione", false},
               {true, "Results", "Fatigue cracking results", false},
               {false, "Armature", "Verifica armature", true}}},
        Stato{"AcciaioConRisultati",
              [] {
                // Results are there as in the states above, but a steel wall has no reinforcement
                // to design.
                Verifica(true);
                Tipologia.tipo = PARATIA_ACCIAIO;
              },
              {{false, "Armature", "Progetto armature", false},
               {true, "Steel", "Reinfocement steel design", false},
               {false, "Analisi", "Opzioni calcolo portanza", false}}},
        Stato{"SenzaHandler",
              [] { Verifica(true); },
              // Installed by no folder yet: shown, disabled.
              {{false, "&Dati", "Dati generali", false},
               {false, "Relazione", "Genera relazione", false},
               {false, "&File", "Apri", true},
               {false, "&Help", "Informazioni", true}},
              false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MainWindow, ToolButtonsFollowTheirRulesAndMissingHandlers) {
  ScriviImpostazioni({});
  finestra = std::make_unique<TfrmMain>();
  // Buttons are looked up by object name at each call.
  auto bottone = [&](const char* n) { return finestra->ToolBarMenu()->findChild<QToolButton*>(n); };
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  finestra->AggiornaMenu();
  EXPECT_FALSE(bottone("btVincoli")->isEnabled());
  EXPECT_FALSE(bottone("btAzzeraAna")->isEnabled());
  EXPECT_TRUE(bottone("btNuovo")->isEnabled());
  EXPECT_FALSE(bottone("btMat")->isEnabled()) << "no handler yet";
  // Both buttons now have a handler, but nothing has refreshed them yet; the problem type is
  // changed as well before the message is sent.
  InstallaComando(Comando::Materiali, [] {});
  InstallaComando(Comando::Vincoli, [] {});
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  // No direct call to AggiornaMenu this time: the change message by itself must bring the buttons
  // up to date.
  SendDataChange(finestra.get(), MSG_GRAPH, 0);
  EXPECT_TRUE(bottone("btMat")->isEnabled());
  EXPECT_TRUE(bottone("btVincoli")->isEnabled());
}

TEST_F(MainWindow, ShiftClickRunsTheColourDialogOnTheBackgroundRecord) {
  ScriviImpostazioni({});
  TfrmMain& window = Avvia();
  OPZIONI_SFONDO nuovo{RGB(1, 2, 3), RGB(4, 5, 6), 1, 4, 0};
  int esito = mrCancel;
  Agganci().dialogoColori = [&](OPZIONI_SFONDO& s) {
    s = nuovo;
    return esito;
  };
  // The press is sent straight to the viewport, the widget that receives the mouse in a scroll
  // area, with Shift held in the event itself.
  auto shiftClic = [&] {
    QWidget* v = window.Sfondo()->viewport();
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(20, 20), v->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                  Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(v, &e);
  };
  // Colours found nowhere else in the test, so that red still in place shows the bar untouched,
  // and any other value shows that it was set again.
  window.ToolBarMenu()->SetGradiente({clRed, clBlue, 0});
  shiftClic();
  EXPECT_EQ(Impostazioni.opzioniSfondo, OPZIONI_SFONDO()) << "cancelled: the record as it was";
  EXPECT_EQ(window.ToolBarMenu()->Gradiente().inizio, clRed) << "and nothing else";
  // The hook holds esito by reference, so the same dialog now answers OK.
  esito = mrOk;
  shiftClic();
  EXPECT_EQ(Impostazioni.opzioniSfondo, nuovo);
  // Not applied to the tool bar: the window's own gradient there.
  EXPECT_EQ(window.ToolBarMenu()->Gradiente().inizio, 0xB4FF96);
  EXPECT_EQ(window.ToolBarMenu()->Gradiente().fine, clWhite);
  EXPECT_EQ(window.ToolBarMenu()->Gradiente().direzione, 1);
  // The hook copies nuovo when it runs, so this flag reaches the record with the next click, and
  // the bar then takes the record's own starting colour.
  nuovo.applicaBarraMenu = 1;
  shiftClic();
  EXPECT_EQ(window.ToolBarMenu()->Gradiente().inizio, RGB(1, 2, 3));
}

TEST_F(MainWindow, TheStatusBarCarriesTheProgressOfLongOperations) {
  ScriviImpostazioni({});
  TfrmMain& window = Avvia();
  // A free function that is given no window: the call must find its way to the status bar of the
  // open one. 40 becomes the bar's maximum and 9 its position.
  ShowProgress(40, 9);
  EXPECT_TRUE(window.Meter->isVisible());
  EXPECT_TRUE(window.LabelM->isVisible());
  EXPECT_EQ(window.Meter->maximum(), 40);
  EXPECT_EQ(window.Meter->value(), 9);
  EXPECT_TRUE(window.Panel2->text().isEmpty());
}

TEST_F(MainWindow, TheCircularResultsItemIsNeverShown) {
  ScriviImpostazioni({});
  finestra = std::make_unique<TfrmMain>();
  // The item is still in the menu and can be found by its caption; it is hidden, not removed.
  QAction* a = Voce(finestra->MainMenu1(), "Risultati", "Risultati applicazione Circ. 21/01/2019 (C7.11.6.2)");
  ASSERT_NE(a, nullptr);
  // The visible flag of an action is its own and does not depend on the window being shown, so
  // false here means the item was hidden on purpose.
  EXPECT_FALSE(a->isVisible());
}

}  // namespace test_Main
