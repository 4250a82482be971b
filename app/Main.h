#pragma once
// The main window: the frame of the whole program. It owns the two menu
// bars (Italian and English, one shown at a time), the tool bar, the status
// panels and the background of its client area, and it is where every
// change message of the model arrives (OnDataChange) and decides what stored
// results go. Its commands are in the registry (app/Comandi.h); the project
// commands in app/Progetto.h.
//
// Construction order: the first-start language question (when there is no
// settings file), the settings and the recent list, the menu of the
// language, title and hints, the new-project defaults, the job folder's two
// working sub-folders, the panels, the progress bar. The about box and the
// start sequence run after the window was first painted, posted, never
// inside the paint.

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/Sfondo.h"
#include "platform/DataChange.h"

class QLabel;
class QMenuBar;
class QProgressBar;
class QtProgressBar;
class TBarraStrumenti;

class TfrmMain : public QMainWindow, public DataChangeReceiver {
  Q_OBJECT
 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  // "Velmo * QOR 16.0": the fixed part of every title and the caption of
  // the window's questions; SuffissoTitolo follows it in most titles.
  static const std::string TitoloProgramma;
  static const std::string SuffissoTitolo;

  // Title, then the hints of the language.
  void ImpostaTitolo();
  void ImpostaSuggerimenti();
  // The title of an open or new project: title, suffix, " - [", path, "]"
  // (`suffisso` false: without the suffix, as after a save-as).
  void TitoloConPath(const std::string& path, bool suffisso = true);
  // Problem type and wall type in the status panels.
  void AggiornaPannelli();
  // The code edition on the tool bar's panel.
  void AggiornaNorma();
  // Shows the English or the Italian menu bar (by Lingua).
  void ScegliMenu();

  // A new project: windows closed, every change flag sent, model cleared
  // and defaulted, no path; with `code` -1 the start dialog runs first and
  // its code is acted on (1 new, 2 exit, 4 recent, 6 open, 7 last, 11
  // import), else `code` is.
  void NuovoLavoro(int code);

  // Applies a change: 2 marks the project modified; the stored results are
  // judged against what they read (SeguiRisultati), whatever the other
  // flags say; 1 redraws the graphic windows. What the other windows hold
  // typed is committed before (CommitBeforeChange), the lists reloaded
  // after.
  void OnDataChange(int kinds, std::intptr_t tag) override;
  // The stored results against the model: what only the engine made goes
  // where what it read changed; the program's checks run again where what
  // they read changed. Nothing while a dialog that asks at its Accetta is
  // open. Whether anything went or ran again.
  bool SeguiRisultati();
  // Discards the stored analysis: errors, results, result windows, result
  // captions.
  void AzzeraAnalisi();
  // Enables every menu item and tool button by its rule, disabling those
  // whose command has no handler; no window is reloaded (it runs as a menu
  // opens and as the window is activated, with a value maybe still typed).
  void AggiornaMenu();
  // After a change of the model (a change message, a command that may
  // change it): AggiornaMenu, and every open list redisplays the model.
  // While the open windows are committing what they hold typed, once they
  // all have (controls/Zu_commit.h DopoIlCommit).
  void AggiornaFinestre();

  // Runs a command from a menu or the tool bar, then refreshes the enabling.
  // The open windows commit what is typed in them first (ConfermaPrima); a
  // value they refuse stops the command.
  void Esegui(Comando comando);

  // The window closes without its questions (the start dialog's exit).
  void EsciSenzaConferma();

  // What tests and the colour dialog look at.
  QMenuBar* MainMenu1() const { return menuIt_; }
  QMenuBar* MainMenuE() const { return menuEn_; }
  TBarraStrumenti* ToolBarMenu() const { return barra_; }
  TSfondoMdi* Sfondo() const { return sfondo_; }
  QLabel* Panel2 = nullptr;
  QLabel* Panel4 = nullptr;
  QLabel* Panel5 = nullptr;
  QLabel* LabelM = nullptr;
  QProgressBar* Meter = nullptr;

  // The tool bar's own gradient, used when the background's is not applied
  // to it.
  static constexpr GRADIENTE kGradienteBarra{0xB4FF96, clWhite, 1};

 protected:
  // The close box: what is typed in the open windows committed (a refused
  // value keeps the window open), then FormCloseQuery.
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreaBarraStato();
  void PrimoDisegno();
  void AvvioProgramma();
  void ColoriSfondo();
  void FormClose();

  QMenuBar* menuIt_ = nullptr;
  QMenuBar* menuEn_ = nullptr;
  TBarraStrumenti* barra_ = nullptr;
  TSfondoMdi* sfondo_ = nullptr;
  std::vector<VoceAttiva> voci_;
  std::unique_ptr<QtProgressBar> progresso_;
  bool chiuso_ = false;
};

// The one main window of the run; null before it is built and after it goes.
extern TfrmMain* frmMain;
