// The program's wiring as it ships (InstallaProgramma) on the real main
// window: both menu bars and the tool bar against the command list an
// engineer sees, a handler behind every command, every entry of the
// folders' registries filled but those empty on
// purpose, each English item running its Italian twin's command; then every
// enabled item run twice on the tests' wall and on a new project (each
// window once, the model changed only where the command changes it), and
// the results reopened by the English items after a language switch.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/BarraStrumenti.h"
#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "app/programma/Programma.h"
#include "controls/Radiog.h"
#include "model/Dati.h"
#include "model/StatoModello.h"
#include "model/U_statusfile.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_programma {

using Righe = std::vector<std::string>;

// A menu as lines: "—" a separator, a sub-menu's items indented under its
// title, " [keys]" after an item with a shortcut.
void Scrivi(const QMenu* menu, const std::string& rientro, Righe& righe) {
  // Walks the menu depth first: an item's own line goes in before those of its sub-menu, so the
  // children always follow their title. Under "Importa profilato per ... " the recursive call
  // passes a margin two spaces wider, which is why kItaliano spells its children "  Sezione
  // paratia", "  Cordoli" and "  Puntoni".
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      // The loop moves on here because a separator is a QAction too: falling through would add a
      // second line for it, built from its text.
      righe.push_back(rientro + "—");
      continue;
    }
    // The caption is taken raw, with its "&" mnemonics and trailing spaces, so the expected tables
    // have to spell both exactly: "Open " and "Open" are different lines.
    std::string riga = rientro + a->text().toStdString();
    // toString() gives the portable form of the keys by default, so the line reads "Avvia analisi
    // [Ctrl+A]" whatever the platform's own notation is.
    if (!a->shortcut().isEmpty()) riga += " [" + a->shortcut().toString().toStdString() + "]";
    righe.push_back(riga);
    if (a->menu()) Scrivi(a->menu(), rientro + "  ", righe);
  }
}

// Returns the lines of each menu by title. The map sorts its keys and so loses the order of the
// bar; that order goes into titoli, which is appended to and not cleared, so the caller passes an
// empty list.
std::map<std::string, Righe> Albero(const QMenuBar* barra, Righe& titoli) {
  std::map<std::string, Righe> albero;
  for (const QAction* m : barra->actions()) {
    titoli.push_back(m->text().toStdString());
    // Every action of the bar must carry a menu, since Scrivi dereferences it. Two menus with one
    // title would share a single map entry, their lines joined, while titoli would hold the title
    // twice; the comparison of the titles shows that case.
    Scrivi(m->menu(), "", albero[m->text().toStdString()]);
  }
  return albero;
}

// Both languages show this same caption, so the two menu tables and the twins' table share the
// constant.
const char* const kEsporta = "Esporta dati Sismica Regionale";

// A vector of pairs and not a map, because the order of the menus is part of what is checked. Each
// list holds the lines as Scrivi writes them: "—" for a separator, the shortcut in brackets, two
// leading spaces for an item of a sub-menu.
const std::vector<std::pair<std::string, Righe>> kItaliano = {
    {"&File",
     {"Nuovo", "Apri", "File recenti >>", "—", "Salva", "Salva con nome ...", "—", "Importa file txt QOR 10",
      "Opzioni lettura file", "—", "Esci"}},
    {"&Dati",
     {"Dati generali", "—", "Normativa", "—", "Materiali", "Importa profilato per ... ", "  Sezione paratia",
      "  Cordoli", "  Puntoni", "—", "Profilo terreno", "Terreno", "Stratigrafia", "Falda", "Tipologia Tiranti", "—",
      "Unità di misura"}},
    {"&Geometria", {"Tipologia", "—", "Geometria", "—", "Cordoli", "Tiranti", "Vincoli", "Puntoni"}},
    {"Carichi",
     {"Carichi profilo terreno", "Carichi paratia", "Elenco condizioni", "—", "Definizione combinazioni",
      "Elenco combinazioni"}},
    {"Fasi di Scavo", {"Definizione Fasi", "Opzioni Fasi", "—", "Elenco fasi di scavo"}},
    {"Analisi",
     {"Avvia analisi [Ctrl+A]", "—", "Importa parametri sismici", "Imposta analisi sismica", "—", "Opzioni analisi",
      "Opzioni spinte", "Opzioni stabilità globale", "Opzioni calcolo portanza", "—", "Azzera analisi [Ctrl+Z]"}},
    {"Armature",
     {"Progetto armature", "Verifica armature", "—", "Opzioni armature", "Opzioni progetto", "—",
      "Opzioni verifiche SLU", "Opzioni verifiche SLE pali", "Opzioni verifiche SLE muro"}},
    {"Risultati",
     {"Visualizza risultati", "Sintesi risultati", "Dettagli", "—", "Risultati paratia", "Risultati tiranti",
      "Risultati puntoni", "Risultati vincoli", "Risultati verifiche idrauliche", "Risultati portanza", "—",
      "Risultati verifiche fessurazione", "—", "Risultati applicazione Circ. 21/01/2019 (C7.11.6.2)", "Mesh paratia",
      "—", "Visualizza errori", "Chiudi tutto"}},
    {"Relazione", {"Elenco prezzi", "Formato", "Genera relazione", "—", kEsporta}},
    {"Window", {"Input Grafico", "Grafica", "—", "Temi"}},
    {"Strumenti", {"Converti file QOR 10", "—", "Conversioni unità di misura", "Lingua", "—", "Opzioni"}},
    {"&Help",
     {"Indice", "Caratteristiche terreni", "—", "Manuale PDF", "Esempi validazione", "—", "Informazioni"}},
};

// Same format as kItaliano. It is not a line by line translation: some Italian items have no
// English counterpart and the order differs in places, so the pairing of the two languages is kept
// apart, in kGemelli.
const std::vector<std::pair<std::string, Righe>> kInglese = {
    {"&File", {"New", "Open ", "Save ", "Save as ...", "—", "Import file txt", "Read File Options", "—", "Exit"}},
    {"&Data",
     {"Project description", "—", "Rule", "—", "Materials", "Ground profile", "Soil", "Stratigraphy", "Water level",
      "Anchors tipology", "—", "Units"}},
    {"&Geometry", {"Tipology", "—", "Wall Geometry", "—", "Curbs", "Anchors", "Supports/Constraints", "Props"}},
    {"Loads",
     {"Ground loads", "Wall loads", "Conditions/Case", "—", "Load combination", "Load combination list"}},
    {"Excavation Phases", {"Excavation stages definition", "Options", "—", "Excavation stages list"}},
    {"Analysis",
     {"Start analysis [Ctrl+A]", "—", "Analysis Options", "Thrust/Pressure Option", "Seismic analysis Options", "—",
      "Delete analysis [Ctrl+Z]"}},
    {"Steel", {"Reinfocement steel design", "Reinforcement steel options", "—", "SLU options", "SLS options"}},
    {"Results",
     {"Open results", "Summary results", "Details results", "—", "Wall results", "Anchors results", "Props results",
      "Supports results", "Hydraulic results", "—", "Fatigue cracking results", "—", "Mesh", "—", "Errors List", "—",
      "Close all"}},
    {"Report", {"Prices", "Make report", "—", kEsporta}},
    {"Window", {"Graphical input", "Graphical Result", "—", "Temhes"}},
    {"Utility", {"Conversion Units", "Language"}},
    {"&Help", {"Index", "Soil parameters", "—", "Manual PDF", "Validation examples", "—", "About"}},
};

// Each English item, by menu, and the Italian item whose command it runs.
const std::vector<std::pair<std::string, std::string>> kGemelli = {
    {"&File/New", "&File/Nuovo"},
    {"&File/Open ", "&File/Apri"},
    {"&File/Save ", "&File/Salva"},
    {"&File/Save as ...", "&File/Salva con nome ..."},
    {"&File/Import file txt", "&File/Importa file txt QOR 10"},
    {"&File/Read File Options", "&File/Opzioni lettura file"},
    {"&File/Exit", "&File/Esci"},
    {"&Data/Project description", "&Dati/Dati generali"},
    {"&Data/Rule", "&Dati/Normativa"},
    {"&Data/Materials", "&Dati/Materiali"},
    {"&Data/Ground profile", "&Dati/Profilo terreno"},
    {"&Data/Soil", "&Dati/Terreno"},
    {"&Data/Stratigraphy", "&Dati/Stratigrafia"},
    {"&Data/Water level", "&Dati/Falda"},
    {"&Data/Anchors tipology", "&Dati/Tipologia Tiranti"},
    {"&Data/Units", "&Dati/Unità di misura"},
    {"&Geometry/Tipology", "&Geometria/Tipologia"},
    {"&Geometry/Wall Geometry", "&Geometria/Geometria"},
    {"&Geometry/Curbs", "&Geometria/Cordoli"},
    {"&Geometry/Anchors", "&Geometria/Tiranti"},
    {"&Geometry/Supports/Constraints", "&Geometria/Vincoli"},
    {"&Geometry/Props", "&Geometria/Puntoni"},
    {"Loads/Ground loads", "Carichi/Carichi profilo terreno"},
    {"Loads/Wall loads", "Carichi/Carichi paratia"},
    {"Loads/Conditions/Case", "Carichi/Elenco condizioni"},
    {"Loads/Load combination", "Carichi/Definizione combinazioni"},
    {"Loads/Load combination list", "Carichi/Elenco combinazioni"},
    {"Excavation Phases/Excavation stages definition", "Fasi di Scavo/Definizione Fasi"},
    {"Excavation Phases/Options", "Fasi di Scavo/Opzioni Fasi"},
    {"Excavation Phases/Excavation stages list", "Fasi di Scavo/Elenco fasi di scavo"},
    {"Analysis/Start analysis", "Analisi/Avvia analisi"},
    {"Analysis/Analysis Options", "Analisi/Opzioni analisi"},
    {"Analysis/Thrust/Pressure Option", "Analisi/Opzioni spinte"},
    {"Analysis/Seismic analysis Options", "Analisi/Imposta analisi sismica"},
    {"Analysis/Delete analysis", "Analisi/Azzera analisi"},
    {"Steel/Reinfocement steel design", "Armature/Progetto armature"},
    {"Steel/Reinforcement steel options", "Armature/Opzioni armature"},
    {"Steel/SLU options", "Armature/Opzioni verifiche SLU"},
    {"Steel/SLS options", "Armature/Opzioni verifiche SLE pali"},
    {"Results/Open results", "Risultati/Visualizza risultati"},
    {"Results/Summary results", "Risultati/Sintesi risultati"},
    {"Results/Details results", "Risultati/Dettagli"},
    {"Results/Wall results", "Risultati/Risultati paratia"},
    {"Results/Anchors results", "Risultati/Risultati tiranti"},
    {"Results/Props results", "Risultati/Risultati puntoni"},
    {"Results/Supports results", "Risultati/Risultati vincoli"},
    {"Results/Hydraulic results", "Risultati/Risultati verifiche idrauliche"},
    {"Results/Fatigue cracking results", "Risultati/Risultati verifiche fessurazione"},
    {"Results/Mesh", "Risultati/Mesh paratia"},
    {"Results/Errors List", "Risultati/Visualizza errori"},
    {"Results/Close all", "Risultati/Chiudi tutto"},
    {"Report/Prices", "Relazione/Elenco prezzi"},
    {"Report/Make report", "Relazione/Genera relazione"},
    {std::string("Report/") + kEsporta, std::string("Relazione/") + kEsporta},
    {"Window/Graphical input", "Window/Input Grafico"},
    {"Window/Graphical Result", "Window/Grafica"},
    {"Window/Temhes", "Window/Temi"},
    {"Utility/Conversion Units", "Strumenti/Conversioni unità di misura"},
    {"Utility/Language", "Strumenti/Lingua"},
    {"&Help/Index", "&Help/Indice"},
    {"&Help/Soil parameters", "&Help/Caratteristiche terreni"},
    {"&Help/Manual PDF", "&Help/Manuale PDF"},
    {"&Help/Validation examples", "&Help/Esempi validazione"},
    {"&Help/About", "&Help/Informazioni"},
};

// The tool bar in order (separators left out): the widget's name, its
// Italian and English hint, and the Italian item whose command it runs.
struct Bottone {
  // The objectName, used both to check the order of the bar and to find the widget with findChild.
  const char* nome;
  // The two hints are compared whole with the widget's tool tip, after ImpostaSuggerimenti(false)
  // for this one and ImpostaSuggerimenti(true) for the next.
  const char* it;
  const char* en;
  // A path for Percorso, looked up in the Italian bar whichever language the hints are in.
  const char* voce;
};
// The order of the rows is the order expected on the bar. btNorm and PanelNorm are two widgets for
// one command, so a command may appear here more than once, unlike among the Italian items.
const Bottone kBarra[] = {
    {"btNuovo", "Nuovo", "New", "&File/Nuovo"},
    {"btApri", "Apri", "Open", "&File/Apri"},
    {"btSalva", "Salva", "Save", "&File/Salva"},
    {"btSalvaCome", "Salva con nome ...", "Save as ...", "&File/Salva con nome ..."},
    {"btUnitaMisura", "Unità di misura", "Units", "&Dati/Unità di misura"},
    {"btNorm", "Normative", "Rules", "&Dati/Normativa"},
    {"PanelNorm", "Normativa", "Rule", "&Dati/Normativa"},
    {"ToolButton4", "Tipologia", "Tipology", "&Geometria/Tipologia"},
    {"btGeom", "Geometria", "Geometry", "&Geometria/Geometria"},
    {"btMat", "Materiali", "Materials", "&Dati/Materiali"},
    {"btTerr", "Terreni", "Soil", "&Dati/Terreno"},
    {"btStrat", "Stratigrafia", "Layers", "&Dati/Stratigrafia"},
    {"btFalda", "Falda", "Water level", "&Dati/Falda"},
    {"btComb", "Combinazioni", "Combinations", "Carichi/Definizione combinazioni"},
    {"btCordoli", "Cordoli", "Curbs", "&Geometria/Cordoli"},
    {"btTira", "Tiranti", "Anchors", "&Geometria/Tiranti"},
    {"btVincoli", "Vincoli", "Constraints", "&Geometria/Vincoli"},
    {"btPuntoni", "Puntoni", "Props", "&Geometria/Puntoni"},
    {"btSisma", "Sisma", "Earthquake", "Analisi/Imposta analisi sismica"},
    {"btopzarm", "Armature", "Steel", "Armature/Opzioni armature"},
    {"btOpzAna", "Opzioni analisi", "Analysis Options", "Analisi/Opzioni analisi"},
    {"btAna", "Analisi", "Analysis", "Analisi/Avvia analisi"},
    {"btAzzeraAna", "Azzera analisi", "Delete analysis", "Analisi/Azzera analisi"},
    {"btGenRel", "Relazione", "Report", "Relazione/Genera relazione"},
    {"btInputG", "Input grafico", "Graphical input", "Window/Input Grafico"},
    {"btGrafica", "Grafica", "Graphical result", "Window/Grafica"},
};

// Fixture for the wiring tests. Registra swaps the command handlers for recorders, then Esegue
// triggers an action and reads back which command came through, so wiring is compared by command
// without running it. A test that needs to know which handlers were installed has to ask before it
// calls Registra. Scimmia builds on this class but does not call Registra, so there the items run
// their real handlers.
class Programma : public programma::ProgrammaTest {
 protected:
  // Every command records itself instead of running.
  void Registra() {
    // Comando::Numero is the end marker of the enum, so the loop reaches a newly added command by
    // itself. Each handler keeps its own copy of c but points to this fixture, so it must not run
    // once the test is over.
    for (int c = 0; c < int(Comando::Numero); ++c)
      InstallaComando(Comando(c), [this, c] { eseguiti.push_back(Comando(c)); });
  }

  // The command an item or button runs, enabled for the click whatever the
  // project's state (the enabling has tests of its own).
  Comando Esegue(QAction* a) {
    // Cleared first, so that the count and the value read below belong to this trigger alone.
    eseguiti.clear();
    // QAction::trigger() does nothing on a disabled action, which would look like a missing
    // connection. The action stays enabled afterwards.
    a->setEnabled(true);
    a->trigger();
    // Exactly one: zero means that the action is not connected, two that it is connected twice or
    // runs a second command.
    EXPECT_EQ(eseguiti.size(), 1u) << a->text().toStdString();
    // EXPECT_EQ does not stop the test, so the empty case is handled here: Numero is returned
    // because it is no real command.
    return eseguiti.empty() ? Comando::Numero : eseguiti.back();
  }

  // The item at "menu/caption" (the caption may hold a slash).
  static QAction* Percorso(QMenuBar* barra, const std::string& percorso) {
    // Matches the menu title as a prefix and compares all the rest with the caption, without
    // splitting at slashes. For "&Geometry/Supports/Constraints" the prefix "&Geometry/" takes 10
    // characters and the caption sought is "Supports/Constraints". Only the direct items of a menu
    // are searched, not those of its sub-menus.
    for (QAction* m : barra->actions()) {
      const std::string titolo = m->text().toStdString() + "/";
      if (percorso.rfind(titolo, 0) == 0)
        for (QAction* a : m->menu()->actions())
          if (a->text().toStdString() == percorso.substr(titolo.size())) return a;
    }
    // Null means that no menu has such an item, so a misspelt path in a table ends up here.
    return nullptr;
  }

  // The commands recorded since the last clear, in the order they ran.
  std::vector<Comando> eseguiti;
};

// Compares both bars with their tables in two steps: the lines menu by menu, then the list of
// titles.
TEST_F(Programma, BothMenuBarsCarryEveryItemInOrderWithSeparatorsAndShortcuts) {
  TfrmMain window;
  // Both bars belong to the same window and exist at once, so the Italian and the English one are
  // checked without switching language.
  for (const auto& [barra, atteso] : {std::pair{window.MainMenu1(), &kItaliano}, {window.MainMenuE(), &kInglese}}) {
    Righe titoli, titoliAttesi;
    const auto albero = Albero(barra, titoli);
    for (const auto& [titolo, righe] : *atteso) {
      titoliAttesi.push_back(titolo);
      const auto trovato = albero.find(titolo);
      // Stops the test here, because the next line dereferences the iterator.
      ASSERT_NE(trovato, albero.end()) << titolo;
      EXPECT_EQ(trovato->second, righe) << barra->objectName().toStdString() << " " << titolo;
    }
    // The loop above goes through the expected menus, so it would miss an extra menu on the bar or
    // two menus swapped; comparing the titles in order catches both.
    EXPECT_EQ(titoli, titoliAttesi) << barra->objectName().toStdString();
  }
  // The window is shown only for the picture; the menus were read while it was still hidden.
  window.show();
  kit::Screenshot(window, "programma_menu_barra");
}

// Finds commands without a handler and names them by their Italian item, since a bare enum index
// would say little in a failure message.
TEST_F(Programma, EveryCommandHasAHandler) {
  std::vector<bool> installato;
  // Must be read before Registra, which installs a handler on every command and would make each of
  // them look installed.
  for (int c = 0; c < int(Comando::Numero); ++c) installato.push_back(ComandoInstallato(Comando(c)));
  // Each command by the Italian item that runs it: every command has one.
  TfrmMain window;
  Registra();
  std::map<Comando, std::string> voci;
  for (QAction* m : window.MainMenu1()->actions()) {
    QList<QAction*> azioni = m->menu()->actions();
    // The list grows while it is walked: the items of a sub-menu are appended at the end and
    // reached later. Hence the index and the size read again at each pass; appending may move the
    // storage and would invalidate an iterator.
    for (qsizetype i = 0; i < azioni.size(); ++i) {
      if (azioni[i]->menu()) azioni.append(azioni[i]->menu()->actions());
      // A sub-menu's title is skipped because it only opens the menu; its items take their turn
      // further on. If two items ran one command, the later would replace the earlier in voci.
      if (!azioni[i]->isSeparator() && !azioni[i]->menu())
        voci[Esegue(azioni[i])] = m->text().toStdString() + "/" + azioni[i]->text().toStdString();
    }
  }
  Righe mancanti;
  for (int c = 0; c < int(Comando::Numero); ++c) {
    // Checked before voci[...] below, which would insert an empty name for a command that has no
    // item.
    EXPECT_TRUE(voci.contains(Comando(c))) << "command " << c << " has no Italian item";
    if (!installato[c]) mancanti.push_back(voci[Comando(c)]);
  }
  // One expectation for the whole list, so a single failure shows all the commands left without a
  // handler.
  EXPECT_TRUE(mancanti.empty()) << "without a handler: " << ::testing::PrintToString(mancanti);
}

// Compares the two languages by the command that runs, not by caption or position. The loop walks
// kGemelli and not the menu, so a new English item needs a row there to be covered.
TEST_F(Programma, EachEnglishItemRunsItsItalianTwinsCommand) {
  TfrmMain window;
  Registra();
  for (const auto& [inglese, italiano] : kGemelli) {
    QAction* en = Percorso(window.MainMenuE(), inglese);
    QAction* it = Percorso(window.MainMenu1(), italiano);
    // Esegue dereferences the action, so a path not found has to stop the test; the message gives
    // both paths, as either may be the wrong one.
    ASSERT_TRUE(en && it) << inglese << " / " << italiano;
    // Cast to int so that a failure prints the two command numbers.
    EXPECT_EQ(int(Esegue(en)), int(Esegue(it))) << inglese;
  }
  // Distinct Italian items run distinct commands, so a twin cannot pass by
  // running some shared command.
  std::map<Comando, std::string> visti;
  for (QAction* m : window.MainMenu1()->actions())
    for (QAction* a : m->menu()->actions()) {
      // Only the direct items are compared here: the entry that opens a sub-menu is passed over
      // together with its children.
      if (a->isSeparator() || a->menu()) continue;
      const Comando c = Esegue(a);
      // emplace leaves an existing entry alone, so when the command was already seen dove points
      // to the first item that ran it and the message can name both.
      const auto [dove, nuovo] = visti.emplace(c, a->text().toStdString());
      EXPECT_TRUE(nuovo) << a->text().toStdString() << " and " << dove->second;
    }
}

// Three checks against kBarra: the names in order, the hints in both languages, then the command
// of each widget against that of its menu item.
TEST_F(Programma, TheToolBarHasItsButtonsInOrderWithHintsAndTheirItemsCommands) {
  TfrmMain window;
  Registra();
  TBarraStrumenti* barra = window.ToolBarMenu();
  Righe nomi, attesi;
  for (QAction* a : barra->actions()) {
    if (a->isSeparator()) continue;
    // An action on a tool bar is shown by a widget, either a tool button or one put in by hand
    // such as PanelNorm, and that widget's name is the one wanted; the action's own name serves
    // when there is no widget.
    QWidget* w = barra->widgetForAction(a);
    nomi.push_back(w ? w->objectName().toStdString() : a->objectName().toStdString());
  }
  for (const Bottone& b : kBarra) attesi.push_back(b.nome);
  EXPECT_EQ(nomi, attesi);

  for (const bool inglese : {false, true}) {
    // Sets the hints on the same bar twice, so the second pass also shows that the Italian hints
    // are replaced and do not linger.
    barra->ImpostaSuggerimenti(inglese);
    for (const Bottone& b : kBarra) {
      const QWidget* w = barra->findChild<QWidget*>(b.nome);
      // A missing widget stops the test before its tool tip is read; the last loop also relies on
      // these widgets being there.
      ASSERT_TRUE(w) << b.nome;
      EXPECT_EQ(w->toolTip().toStdString(), inglese ? b.en : b.it) << b.nome;
    }
  }
  for (const Bottone& b : kBarra) {
    QAction* voce = Percorso(window.MainMenu1(), b.voce);
    ASSERT_TRUE(voce) << b.voce;
    // The expected command comes from running the menu item, not from a constant, so the test
    // holds that button and item agree whatever the command is.
    const Comando c = Esegue(voce);
    // The comparison goes through std::string because nome is a plain pointer: comparing it
    // directly with the literal would compare addresses. PanelNorm is set apart because it is
    // driven by a mouse click and not through a default action.
    if (std::string(b.nome) != "PanelNorm") {
      EXPECT_EQ(int(Esegue(barra->findChild<QToolButton*>(b.nome)->defaultAction())), int(c)) << b.nome;
      continue;
    }
    // Esegue(voce) has just left the menu item's command in the list; without this the click would
    // be its second entry.
    eseguiti.clear();
    // A disabled widget does not react to the click, so it is enabled first, as Esegue does for
    // actions.
    barra->PanelNorm->setEnabled(true);
    QTest::mouseClick(barra->PanelNorm, Qt::LeftButton);
    // Comparing the whole list checks the command and also that one click runs it once.
    EXPECT_EQ(eseguiti, std::vector<Comando>{c}) << b.nome;
  }
}

// An entry of one of the registries the folders fill: the registry's name
// and the entry's index in its enum (or its field, for the graphic input
// window's table).
using Voce = std::pair<std::string, std::string>;

// Takes an enumerator as well as a plain int, so the keys of kVuoteApposta, written with
// enumerators, equal those built from loop counters in VociVuote. Index 3 of "Comando" gives
// {"Comando", "3"} either way.
template <class E>
Voce VoceDi(const char* registro, E e) {
  return {registro, std::to_string(int(e))};
}

// The entries left empty on purpose, and why.
const std::map<Voce, const char*> kVuoteApposta = {
    {VoceDi("Compagna", Compagna::RisultatiVerifica),
     "the check results open from the main window; the graphics window only hands them the step"},
    {VoceDi("Compagna", Compagna::RisultatiProgetto),
     "the design results open from the main window; the graphics window only hands them the step"},
};

// The empty entries of every registry after the program's installs.
std::set<Voce> VociVuote() {
  // Collects the gaps instead of checking them on the spot, so that the test can compare them as a
  // set with the intended ones.
  std::set<Voce> vuote;
  const auto controlla = [&vuote](const Voce& voce, bool piena) {
    if (!piena) vuote.insert(voce);
  };
  for (int c = 0; c < int(Comando::Numero); ++c)
    controlla(VoceDi("Comando", c), ComandoInstallato(Comando(c)));
  // For a window the question is whether its closing function is installed, not one that opens it.
  for (int f = 0; f < int(Finestra::Numero); ++f)
    controlla(VoceDi("Finestra", f), ChiusuraInstallata(Finestra(f)));
  for (int c = 0; c < int(Compagna::Numero); ++c)
    controlla(VoceDi("Compagna", c), CompagnaInstallata(Compagna(c)));
  for (int d = 0; d < int(DialogoGrafica::Numero); ++d)
    controlla(VoceDi("DialogoGrafica", d), DialogoGraficaInstallato(DialogoGrafica(d)));
  // This table has named fields and no end marker to loop to, so a field added to FINESTRE_INPUT
  // must be added by hand to the list below, or its gap would go unseen.
  const FINESTRE_INPUT& f = FinestreInput();
  const std::pair<const char*, bool> input[] = {
      {"condizione", bool(f.condizione)},         {"carico", bool(f.carico)},
      {"caricoProfilo", bool(f.caricoProfilo)},   {"vincolo", bool(f.vincolo)},
      {"assegnaTerreno", bool(f.assegnaTerreno)}, {"quoteCarichi", bool(f.quoteCarichi)},
      {"profilo", f.profilo.Esiste()},            {"carichiParatia", f.carichiParatia.Esiste()},
      {"carichiProfilo", f.carichiProfilo.Esiste()}, {"vincoli", f.vincoli.Esiste()},
      {"stratigrafia", f.stratigrafia.Esiste()},  {"falda", bool(f.falda.mostra)},
      {"fasi", f.fasi.Esiste()},
  };
  for (const auto& [campo, piena] : input) controlla({"FinestreInput", campo}, piena);
  return vuote;
}

// The comparison works both ways: an empty entry missing from kVuoteApposta fails, and so does one
// listed there that has since been filled, which keeps the list of exceptions up to date.
TEST_F(Programma, NoRegistryEntryIsEmptyButThoseEmptyOnPurpose) {
  // From empty registries: what other tests installed must not fill a gap.
  AzzeraRegistro();
  // After the reset, so that what VociVuote finds filled comes from this call.
  InstallaProgramma();
  std::set<Voce> attese;
  for (const auto& vuota : kVuoteApposta) attese.insert(vuota.first);
  EXPECT_EQ(VociVuote(), attese);
}

// The Italian items that are leaves, with their menu: "menu/caption".
std::vector<std::pair<std::string, QAction*>> Foglie(QMenuBar* barra) {
  // Walks a growing list as EveryCommandHasAHandler does. An item of a sub-menu is named after the
  // top menu, without the sub-menu's title, and comes after the direct items: the "Cordoli"
  // profile import becomes "&Dati/Cordoli", distinct from "&Geometria/Cordoli". Hidden items are
  // left out.
  std::vector<std::pair<std::string, QAction*>> foglie;
  for (QAction* m : barra->actions()) {
    QList<QAction*> azioni = m->menu()->actions();
    for (qsizetype i = 0; i < azioni.size(); ++i) {
      if (azioni[i]->menu()) azioni.append(azioni[i]->menu()->actions());
      if (!azioni[i]->isSeparator() && !azioni[i]->menu() && azioni[i]->isVisible())
        foglie.emplace_back(m->text().toStdString() + "/" + azioni[i]->text().toStdString(), azioni[i]);
    }
  }
  return foglie;
}

// The classes of the top-level windows open beside the main window, sorted.
std::vector<std::string> FinestreAperte(const QWidget* main) {
  // Keeps one entry per window and not per class: two open windows of one class give the name
  // twice, which is how a second copy is noticed. Menus are excluded because Qt counts them as
  // top-level widgets too.
  std::vector<std::string> classi;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != main && w->isVisible() && !qobject_cast<const QMenu*>(w)) classi.push_back(w->metaObject()->className());
  // Qt promises no order for topLevelWidgets(), so the names are sorted to be comparable between
  // runs and with the tables, whose lists are in alphabetical order for this reason.
  std::sort(classi.begin(), classi.end());
  return classi;
}

// Closes the same windows that FinestreAperte counts, by the same condition; the two have to
// change together.
void ChiudiTutte(const QWidget* main) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != main && w->isVisible() && !qobject_cast<const QMenu*>(w)) w->close();
  // A window set to delete itself on close only posts a deferred delete. Sending those events now
  // destroys it before the next item runs, so nothing of it is left over.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The items that replace or close the project: their paths have tests of their own.
const std::set<std::string> kSostituisce = {"&File/Nuovo", "&File/Apri", "&File/File recenti >>",
                                            "&File/Importa file txt QOR 10", "&File/Esci"};

// What one item did when run twice in a row.
struct Esito {
  // When false the item was not run and the lists below stay empty; Controlla skips it, but the
  // entry remains so that a test can check which items were disabled.
  bool abilitata = false;
  std::vector<std::string> finestre;  // top-level windows open after the first run
  std::vector<std::string> seconda;   // and after the second
  std::vector<std::string> cambiati;  // the model's globals it changed
};

// Runs the items for real and records the effects; Controlla then judges them. Keeping the two
// apart lets one walk serve a wall with results and a new project, with different expected
// changes.
class Scimmia : public Programma {
 protected:
  // Every Italian item but those that replace the project, twice, with
  // every dialog cancelled and every box at its default button; the
  // windows it opened are closed before the next.
  std::map<std::string, Esito> Cammina(TfrmMain& window) {
    std::map<std::string, Esito> esiti;
    for (const auto& [nome, a] : Foglie(window.MainMenu1())) {
      if (kSostituisce.contains(nome)) continue;
      // The state the menus depend on may have changed with the previous item, so the enabling is
      // brought up to date before it is read.
      window.AggiornaMenu();
      Esito& e = esiti[nome];
      // A deliberate assignment: it stores the state and tests it at once.
      if (!(e.abilitata = a->isEnabled())) continue;
      // Reset before the snapshot, so that an item that marks the project as modified shows up as
      // a change even when an earlier item had already marked it.
      LavoroModificato = 0;
      const StatoModello prima = StatoModello::Cattura();
      a->trigger();
      // Lets the events queued by the command run, so that the windows are counted in their
      // settled state.
      QApplication::processEvents();
      e.finestre = FinestreAperte(&window);
      a->trigger();
      QApplication::processEvents();
      e.seconda = FinestreAperte(&window);
      // One comparison after both runs, so the changes of either count. The model is not put back
      // afterwards: the next item starts from what this one left, and its own snapshot keeps those
      // earlier changes out of its result.
      e.cambiati = StatoModello::Cattura().Differenze(prima);
      ChiudiTutte(&window);
    }
    return esiti;
  }
};

// The windows of the model and of the results an item opens, by class (the
// graphic windows live inside the main window).
const std::map<std::string, std::vector<std::string>> kFinestre = {
    {"&Dati/Dati generali", {"TfrmDatiGen"}},
    {"&Dati/Profilo terreno", {"TfrmProfilo"}},
    {"&Dati/Terreno", {"TfrmElencoTerreni"}},
    {"&Dati/Stratigrafia", {"TfrmStratigrafia"}},
    {"&Dati/Tipologia Tiranti", {"TfrmElencoTipiTiranti"}},
    {"&Geometria/Geometria", {"TfrmPaliMicropali"}},
    {"&Geometria/Cordoli", {"TfrmElencoCordoli"}},
    {"&Geometria/Tiranti", {"TfrmElencoTiranti"}},
    {"&Geometria/Vincoli", {"TfrmElencoVincoli"}},
    {"&Geometria/Puntoni", {"TfrmElencoPuntoni"}},
    {"Carichi/Carichi profilo terreno", {"TfrmCarichiProf"}},
    {"Carichi/Carichi paratia", {"TfrmCarichiParatia"}},
    {"Carichi/Elenco condizioni", {"TfrmElencoCondizioni"}},
    {"Fasi di Scavo/Elenco fasi di scavo", {"TfrmElencoFasi"}},
    {"Risultati/Sintesi risultati", {"TfrmSintesiRisultati"}},
    {"Risultati/Dettagli", {"TfrmDettagliSpinta"}},
    // the wall is a check problem
    {"Risultati/Risultati paratia", {"TfrmRisultatiVerifica"}},
    {"Risultati/Risultati tiranti", {"TfrmRisultatiTiranti"}},
    {"Risultati/Risultati puntoni", {"TfrmRisultatiPuntoni"}},
    {"Risultati/Risultati vincoli", {"TfrmRisultatiVincoli"}},
    {"Risultati/Mesh paratia", {"TfrmElencoElementi"}},
    {"Risultati/Sintesi risultati", {"TfrmSintesiRisultati"}},
    // no hydraulic checks on this wall
    {"Risultati/Visualizza risultati",
     {"TfrmRisultatiPuntoni", "TfrmRisultatiTiranti", "TfrmRisultatiVerifica", "TfrmRisultatiVincoli"}},
};

using Cambiati = std::map<std::string, std::vector<std::string>>;

// Each enabled item opened its windows once however often it ran, and
// changed only what `cambiano` names.
void Controlla(const std::map<std::string, Esito>& esiti, const Cambiati& cambiano) {
  // For "&Dati/Terreno", which is in kFinestre but not in cambiano, both runs must leave exactly
  // {"TfrmElencoTerreni"} open and the list of changed globals must be empty.
  for (const auto& [nome, e] : esiti) {
    if (!e.abilitata) continue;
    EXPECT_EQ(e.seconda, e.finestre) << nome << ": a second run opens another window";
    const auto f = kFinestre.find(nome);
    // "Avvia analisi" opens the errors window too when there are errors.
    if (nome != "Analisi/Avvia analisi") {
      // An item missing from kFinestre must open no top-level window, so a new window has to be
      // entered there.
      EXPECT_EQ(e.finestre, f == kFinestre.end() ? std::vector<std::string>{} : f->second) << nome;
    }
    const auto c = cambiano.find(nome);
    // The globals are compared in the order Differenze returns them, so the expected lists must
    // follow that order and not the alphabet.
    EXPECT_EQ(e.cambiati, c == cambiano.end() ? std::vector<std::string>{} : c->second) << nome;
  }
}

TEST_F(Scimmia, EveryEnabledItemTwiceOnTheWallWithResults) {
  TfrmMain& window = Avvia();
  CostruisciParatiaProva();
  const auto esiti = Cammina(window);
  // Items not named here must leave the model as it was, even after two runs.
  Controlla(esiti, {
                       // started by hand on stored results: shows them and marks the project
                       {"Analisi/Avvia analisi", {"LavoroModificato"}},
                       // checks the sections again
                       {"Armature/Verifica armature",
                        {"Archivio", "ArmaturaParatia", "ElencoErrori", "LavoroModificato"}},
                       // the graphic input window sizes its drawing fonts never chosen to the
                       // wall, and rebuilds the layer surfaces from the profiles as it draws
                       {"Window/Input Grafico", {"Superfici", "FontDisegno"}},
                   });
  // Disabled on this wall: no bearing-capacity results, no serviceability checks,
  // no hydraulic checks.
  const std::set<std::string> disabilitate = {"Risultati/Risultati portanza",
                                              "Risultati/Risultati verifiche fessurazione",
                                              "Risultati/Risultati verifiche idrauliche"};
  // Checked for every item walked, in both directions: an item disabled but not listed fails, and
  // so does a listed one that is enabled.
  for (const auto& [nome, e] : esiti) EXPECT_EQ(!e.abilitata, disabilitate.contains(nome)) << nome;
}

// Uses the same kFinestre as the wall: an item that is enabled on an empty project must open the
// same windows there. Which items are disabled is not checked here, only how the enabled ones
// behave.
TEST_F(Scimmia, EveryEnabledItemTwiceOnANewProject) {
  TfrmMain& window = Avvia();
  Controlla(Cammina(window), {
                                 // the graphic input window allocates the conditions it steps through
                                 {"Window/Input Grafico",
                                  {"Superfici", "Condizioni", "CondizioniAllocate", "FontDisegno"}},
                             });
}

// Follows one path through both languages: open the results in Italian, switch, check that the
// windows closed, reopen them from the English bar, read their titles, then close them all.
TEST_F(Scimmia, AfterALanguageSwitchWithWindowsOpenTheEnglishItemsOpenTheResultsInEnglish) {
  TfrmMain& window = Avvia();
  CostruisciParatiaProva();
  const std::vector<std::string> risultati = kFinestre.at("Risultati/Visualizza risultati");
  // Brings the enabling up to date after the wall was built, since triggering a disabled item does
  // nothing.
  window.AggiornaMenu();
  Percorso(window.MainMenu1(), "Risultati/Visualizza risultati")->trigger();
  // Stops the test if the windows did not open: the later check that the switch closes them would
  // otherwise pass with nothing to close.
  ASSERT_EQ(FinestreAperte(&window), risultati);

  // Queued before the language item is triggered, so that the answer is ready when its dialog
  // opens. It picks the entry at index 1 of the radio group and confirms with btOK.
  ui.QueueDialog([](QDialog& d) {
    kit::ChooseItem(kit::Find<TRadioG>(&d, "RadioGroup1"), 1);
    d.findChild<QPushButton*>("btOK")->click();
    return d.result();
  });
  Percorso(window.MainMenu1(), "Strumenti/Lingua")->trigger();
  // isVisibleTo asks whether the bar would be visible if the window were, so the check does not
  // depend on the main window being on screen.
  EXPECT_TRUE(window.MainMenuE()->isVisibleTo(&window));
  EXPECT_TRUE(FinestreAperte(&window).empty()) << "the language closes the windows";

  window.AggiornaMenu();
  QAction* apri = Percorso(window.MainMenuE(), "Results/Open results");
  ASSERT_TRUE(apri->isEnabled());
  apri->trigger();
  // The same classes as before the switch: the language changes the titles, not which windows
  // open.
  EXPECT_EQ(FinestreAperte(&window), risultati);
  std::map<std::string, std::string> titoli;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &window && w->isVisible() && !qobject_cast<const QMenu*>(w)) {
      // Keyed by class, which is enough because the four expected windows are of four different
      // classes.
      titoli[w->metaObject()->className()] = w->windowTitle().toStdString();
      kit::Screenshot(*w, std::string("programma_inglese_") + w->metaObject()->className());
    }
  // The whole map is compared, so an extra window fails the test as well as a title left in
  // Italian.
  EXPECT_EQ(titoli, (std::map<std::string, std::string>{{"TfrmRisultatiPuntoni", "Props results"},
                                                         {"TfrmRisultatiTiranti", "Anchors results"},
                                                         {"TfrmRisultatiVerifica", "Results"},
                                                         {"TfrmRisultatiVincoli", "Constraint reactions"}}));

  window.AggiornaMenu();
  Percorso(window.MainMenuE(), "Results/Close all")->trigger();
  // Lets pending events run, so that a window closed through a queued event is gone before the
  // count.
  QApplication::processEvents();
  EXPECT_TRUE(FinestreAperte(&window).empty());
}

}  // namespace test_programma
