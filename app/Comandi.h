#pragma once
// The command registry of the main window, and its two menu trees.
//
// Every command of the program is named here once (Comando). The main
// window shows all of them, in the Italian and in the English menu bar and
// on the tool bar, whoever builds the windows behind them: the folder that
// builds a window installs the handler of its command (InstallaComando),
// from its install function, which main.cpp and the tests call. A command
// without a handler stays in the menus and on the tool bar, disabled.
//
// The registry also holds what the main window has to reach in the higher
// folders without including them:
//  - the close hooks of the windows that ChiudiFinestre and
//    ChiudiFinestreRisultati close, in the order of Finestra;
//  - the dialogs the main window itself runs (start, language, colour), the
//    graphics and graphic input windows' refresh hooks and the report
//    styles' side of the settings file (Agganci).
//
//   // dialogs/lists, in its install function:
//   InstallaComando(Comando::Terreno, [] { frmElencoTerreni.Show([] { return new TfrmElencoTerreni(frmMain); }); });
//   InstallaChiusura(Finestra::ElencoTerreni, [] { if (frmElencoTerreni) frmElencoTerreni->close(); });
//
//   // an option command: copy, run, restore on cancel, compare, send
//   InstallaComando(Comando::Materiali, [] {
//     TKeptRecords kept;
//     kept.Keep(Materiali);
//     ComandoConCopia(kept, [] { return new TfrmMateriali(frmMain); }, [] { return kDataChangeAll; });
//   });
//
// Everything runs on the user-interface thread.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/StatoComandi.h"
#include "controls/Zu_runner.h"

class QMenuBar;
class QAction;
class QWidget;
struct OPZIONI_SFONDO;

// The commands, in the order of the Italian menu; each comment names the
// item that runs it.
enum class Comando : std::int32_t {
  // File
  Nuovo,                    // "Nuovo", tool button btNuovo
  Apri,                     // "Apri", btApri
  FileRecenti,              // "File recenti >>"
  Salva,                    // "Salva", btSalva
  SalvaConNome,             // "Salva con nome ...", btSalvaCome
  ImportaFileTxt,           // "Importa file txt QOR 10"
  OpzioniLetturaFile,       // "Opzioni lettura file"
  Esci,                     // "Esci"
  // Dati
  DatiGenerali,             // "Dati generali"
  Normativa,                // "Normativa", btNorm, PanelNorm
  Materiali,                // "Materiali", btMat
  ProfilatoParatia,         // "Importa profilato per ... " > "Sezione paratia"
  ProfilatoCordoli,         // ... > "Cordoli"
  ProfilatoPuntoni,         // ... > "Puntoni"
  ProfiloTerreno,           // "Profilo terreno"
  Terreno,                  // "Terreno", btTerr
  Stratigrafia,             // "Stratigrafia", btStrat
  Falda,                    // "Falda", btFalda
  TipologiaTiranti,         // "Tipologia Tiranti"
  UnitaMisura,              // "Unità di misura", btUnitaMisura
  // Geometria
  Tipologia,                // "Tipologia", ToolButton4
  Geometria,                // "Geometria", btGeom
  Cordoli,                  // "Cordoli", btCordoli
  Tiranti,                  // "Tiranti", btTira
  Vincoli,                  // "Vincoli", btVincoli
  Puntoni,                  // "Puntoni", btPuntoni
  // Carichi
  CarichiProfilo,           // "Carichi profilo terreno"
  CarichiParatia,           // "Carichi paratia"
  ElencoCondizioni,         // "Elenco condizioni"
  DefinizioneCombinazioni,  // "Definizione combinazioni", btComb
  ElencoCombinazioni,       // "Elenco combinazioni"
  // Fasi di Scavo
  DefinizioneFasi,          // "Definizione Fasi"
  OpzioniFasi,              // "Opzioni Fasi"
  ElencoFasi,               // "Elenco fasi di scavo"
  // Analisi
  AvviaAnalisi,             // "Avvia analisi", btAna
  ImportaParametriSismici,  // "Importa parametri sismici"
  ImpostaAnalisiSismica,    // "Imposta analisi sismica", btSisma
  OpzioniAnalisi,           // "Opzioni analisi", btOpzAna
  OpzioniSpinte,            // "Opzioni spinte"
  OpzioniStabilita,         // "Opzioni stabilità globale"
  OpzioniPortanza,          // "Opzioni calcolo portanza"
  AzzeraAnalisi,            // "Azzera analisi", btAzzeraAna
  // Armature
  ProgettoArmature,         // "Progetto armature"
  VerificaArmature,         // "Verifica armature"
  OpzioniArmature,          // "Opzioni armature", btopzarm
  OpzioniProgetto,          // "Opzioni progetto"
  OpzioniSLU,               // "Opzioni verifiche SLU"
  OpzioniSLEPali,           // "Opzioni verifiche SLE pali"
  OpzioniSLEMuro,           // "Opzioni verifiche SLE muro"
  // Risultati
  VisualizzaRisultati,      // "Visualizza risultati"
  SintesiRisultati,         // "Sintesi risultati"
  Dettagli,                 // "Dettagli"
  RisultatiParatia,         // "Risultati paratia"
  RisultatiTiranti,         // "Risultati tiranti"
  RisultatiPuntoni,         // "Risultati puntoni"
  RisultatiVincoli,         // "Risultati vincoli"
  RisultatiIdraulici,       // "Risultati verifiche idrauliche"
  RisultatiPortanza,        // "Risultati portanza"
  RisultatiFessurazione,    // "Risultati verifiche fessurazione"
  RisultatiGerarchia,       // "Risultati applicazione Circ. 21/01/2019 (C7.11.6.2)", never shown
  MeshParatia,              // "Mesh paratia"
  VisualizzaErrori,         // "Visualizza errori"
  ChiudiTutto,              // "Chiudi tutto"
  // Relazione
  ElencoPrezzi,             // "Elenco prezzi"
  Formato,                  // "Formato"
  GeneraRelazione,          // "Genera relazione", btGenRel
  EsportaDatiSismici,       // "Esporta dati ..."
  // Window
  InputGrafico,             // "Input Grafico", btInputG
  Grafica,                  // "Grafica", btGrafica
  Temi,                     // "Temi"
  // Strumenti
  ConvertiFileQor10,        // "Converti file QOR 10"
  ConversioniUnita,         // "Conversioni unità di misura"
  Lingua,                   // "Lingua"
  Opzioni,                  // "Opzioni"
  // Help
  Indice,                   // "Indice"
  CaratteristicheTerreni,   // "Caratteristiche terreni"
  ManualePdf,               // "Manuale PDF"
  EsempiValidazione,        // "Esempi validazione"
  Informazioni,             // "Informazioni"
  Numero
};

// Installs the handler of `comando`, replacing the one before; an empty
// handler removes it.
void InstallaComando(Comando comando, std::function<void()> handler);
bool ComandoInstallato(Comando comando);
// Runs the handler of `comando`; false when none is installed.
bool EseguiComando(Comando comando);
// Whether the open windows commit what is typed in them before `comando`
// runs from the main window (controls/Zu_commit.h): every command but those
// that neither read, write, replace nor close the model (help, about, the
// Window menu, the unit converter).
bool ConfermaPrima(Comando comando);

// The windows the main window closes before it replaces or discards the
// model, in the order it closes them: the model windows (the graphics window
// only when asked), then the result windows and the errors window.
enum class Finestra : std::int32_t {
  InputGrafico,
  Grafica,
  DatiGen,
  ElencoTerreni,
  Profilo,
  Stratigrafia,
  Generica,
  GenericaTratti,
  PaliMicropali,
  Setto,
  SezioneT,
  CarichiParatia,
  CarichiProf,
  ElencoVincoli,
  ElencoFasi,
  ElencoCordoli,
  ElencoPuntoni,
  ElencoTiranti,
  ElencoTipiTiranti,
  ElencoCondizioni,
  // the result windows, closed also by "Chiudi tutto"
  RisultatiProgetto,
  RisultatiVerifica,
  ResIdr,
  RisFessurazione,
  SintesiRisultati,
  DettagliSpinta,
  RisultatiPuntoni,
  RisultatiTiranti,
  RisultatiVincoli,
  ElencoElementi,
  RisPortanza,
  RisGerarchia,
  Errori,
  Numero
};

// Installs how to close `finestra` when it is open (nothing when it is
// not); the window may refuse, and the others are closed all the same.
void InstallaChiusura(Finestra finestra, std::function<void()> chiudi);
bool ChiusuraInstallata(Finestra finestra);
void ChiudiFinestra(Finestra finestra);
// Every window from InputGrafico on (the graphics window with `grafica`).
void ChiudiFinestre(bool grafica);
// Every window from RisultatiProgetto on.
void ChiudiFinestreRisultati();

// The dialogs the main window runs and the graphic windows' hooks, filled by
// the folders that build those windows. A hook is empty only where a test
// installs part of the program; an empty one is not called ("None:" says
// what happens instead where it matters).
struct AGGANCI {
  // The start dialog, on the last project's path: its code (1 "Crea Nuovo
  // Lavoro", 2 cancel, 4 recent, 6 open, 7 last, 11 text import). None:
  // the start takes code 1.
  std::function<int(const std::string& ultimoLavoro)> dialogoAvvio;
  // The language dialog on the variable it writes at every click: its modal
  // result. None: the language stays as it is.
  std::function<int(std::int32_t& lingua)> dialogoLingua;
  // The colour dialog on the background record: its modal result.
  std::function<int(OPZIONI_SFONDO& opzioni)> dialogoColori;
  // The graphics window: whether it is open, its redraw and its reset of
  // the step (0), of the reinforcement views (1), or the reinforcement
  // drawing laid out again over checks run again, in the view shown (2).
  std::function<bool()> graficaAperta;
  std::function<void()> ridisegnaGrafica;
  std::function<void(int)> azzeraGrafica;
  // The graphic input window: whether it is open, and its reload of the model.
  std::function<bool()> inputGraficoAperto;
  std::function<void()> refreshInputGrafico;
  // The open list windows redisplay the model (row counts, enabling,
  // cells), run after every change message and every command that may
  // change the model (TfrmMain::AggiornaFinestre).
  std::function<void()> aggiornaElenchi;
  // The report styles: they take the settings file's kept style block
  // (STILI_RELAZIONE::Blocco) once the settings are read, and give theirs
  // back, in the same form, before the settings are written. None: the
  // block stays as read. `stiliLetti` says whether it took the block's
  // styles (false: it holds its defaults instead).
  std::function<bool(std::span<const std::uint8_t> blocco)> stiliLetti;
  std::function<std::vector<std::uint8_t>()> stiliDaSalvare;
};
AGGANCI& Agganci();
// The graphics window's redraw and reset, when it is open and has them.
void RidisegnaGrafica();
void AzzeraGrafica(int vista);

// An option command with a copy: `kept` holds the copies of the records the
// dialog may change. Cancelled: they are written back and nothing else
// happens. Accepted (after the question, when the change takes away what
// only the engine made): `dopo` runs (the command's own follow-up, which may
// touch the records) and gives the change flags; when a kept record differs
// from its copy and the flags are not 0, they go to the main window once.
// Returns the modal result.
int ComandoConCopia(const TKeptRecords& kept, const DialogFactory& make, const std::function<int()>& dopo);
// The judge of a change made through dialogs (installed by the main window,
// controls/Zu_runner.h), started as the change starts: at its end, when the
// change takes away stored results that only the analysis engine makes, a
// Yes/No question naming them, No by default; No puts the model back as it
// was at the start. No judge without stored results.
GiudizioCambio InizioCambioDialogo();
// The same question at the Accetta of a change's first dialog (installed
// with it), with what its caller writes after it tried on the model: No
// keeps the dialog open and the model as it was; Yes is not asked again in
// the same change, at a later Accetta or at its end, unless more would go.
bool ProvaCambioDialogo(const std::function<void()>& scrive);

// Forgets every handler, close hook and hook, the graphics window's
// companions and dialogs, the input windows' entries, every observer of the
// results and the model's keeping around a commit (tests start and end
// clean).
void AzzeraRegistro();

// ---- the menu trees ------------------------------------------------------------

// A menu item or tool button bound to its command and its enabling rule.
struct VoceAttiva {
  QAction* azione;
  Comando comando;
  Regola regola;
  bool sottomenu = false;  // a whole sub-menu: only the rule applies
};

// Builds the Italian (`inglese` false) or English menu bar, every item
// bound to its command. `voci` receives the items and the sub-menus that
// have a rule.
// Choosing an item calls `esegui` with its command.
QMenuBar* CreaMenu(bool inglese, QWidget* parent, const std::function<void(Comando)>& esegui,
                   std::vector<VoceAttiva>& voci);
