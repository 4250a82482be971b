#pragma once
// The start dialog: the main window shows it once, after its first show, on
// the new project it has just made. The engineer types the project's texts,
// may change the display units, and chooses how to begin; the choice is the
// dialog's result. Whatever the choice, the typed texts are in the new
// project before the main window acts on it.

#include <cstdint>
#include <functional>
#include <string>

#include "controls/Zu_form.h"

// The choices, as the dialog's results.
enum SceltaNuovo : int {
  kNuovoLavoro = 1,        // keep the new project
  kAnnullaNuovo = 2,       // leave the program
  kLavoroRecente = 4,      // the recent-projects window
  kApriLavoro = 6,         // the open-project command
  kUltimoLavoro = 7,       // the last project
  kImportaTesto = 11,      // the old text import
};

// How the start dialog runs the units dialog and the file-reading options
// dialog, which live with the main window: a modal run returning its result.
// Until one is installed its button is disabled (units) or hidden (options).
using DialogoModale = std::function<int(QWidget* owner)>;
void SetDialogoUnita(DialogoModale run);
void SetDialogoOpzioniLettura(DialogoModale run);

class TfrmNuovo : public TZUForm {
  Q_OBJECT
 public:
  // `ultimo`: the last project's path, shown. `annullaDisattivato`: when it
  // points to a nonzero value the dialog cannot be cancelled.
  TfrmNuovo(QWidget* owner, const std::string& ultimo, const std::int32_t* annullaDisattivato);

  void reject() override;

 private:
  void Scegli(int scelta);
  void ModificaUnita();
  void MostraUnita();
};

// Runs the start dialog and gives the choice.
int EseguiNuovo(QWidget* mainWindow, const std::string& ultimo, const std::int32_t* annullaDisattivato);

// The symbols of the unit types joined by ", " under the current choice.
std::string RiassuntoUnita(std::initializer_list<TipoUnita> tipi);
