#pragma once
// What the tests of the input windows share: a new project for every test,
// and one row of the table of windows (test_FinestreInput.cpp) with the
// driver that opens a window the way the program does (a data window made
// and shown, a modal dialog run by its command or caller with the user
// played from the script) and closes it the way the test asks.
//
// A row of the table:
//
//   {.unit = "U_frmsetto",
//    .prepara = [] { Tipologia.tipo = PARATIA_SETTO; },
//    .apri = [](QWidget* main) { return new TfrmSetto(main); },
//    .campo = "EdSpessore", .valido = "0.6", .fuori = "0.01",
//    .memorizzato = [] { return Tipologia.spessore == 0.6; },
//    .messaggi = {15}},
//
// A modal dialog gives `esegui` (its command) instead of `apri`, and says
// whether that command keeps a copy (`copia`: cancel restores the model).

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "tests/common/WindowKit.h"

namespace finestre {

// The kit's fixture on a new project, put back to the model's start state
// at the end.
class DialogTest : public kit::WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

struct Finestra {
  std::string unit;  // the window's unit: the screenshots are <unit>_it.png, <unit>_en.png
  std::function<void()> prepara;  // the model the window opens on, after the new project
  // A data window: makes it (owned by `main`).
  std::function<TZUForm*(QWidget* main)> apri;
  // A modal dialog: runs its command or caller, which makes the dialog.
  std::function<int(QWidget* main)> esegui;
  std::string pagina;  // the tab (object name) holding the field; empty: none
  std::string campo;   // an edit to type into; empty: the window has none
  QString valido;      // stored by accepting ...
  QString fuori;       // refused with the range message; empty: no range
  std::function<bool()> memorizzato;  // ... as this says
  std::vector<int> messaggi;          // the change messages of typing `valido` and accepting
  bool copia = false;                 // cancelling restores (the command keeps a copy)
  // Makes the closing check fail on the model, which accepting then shows
  // with `messaggioChiusura`; empty: the window has no closing check. An
  // English interface shows it after the Italian, or in its own words
  // alone when `messaggioChiusuraEn` gives them.
  std::function<void()> rompi;
  std::string messaggioChiusura;
  std::string messaggioChiusuraEn;
};

// The rows of the table, by the file that gives them: the wall's windows
// (test_FinestreInput.cpp), the ground's (FinestreTerreno.cpp), the loads'
// and supports' (FinestreCarichi.cpp). A new file of windows adds its
// function here and to the table in test_FinestreInput.cpp.
std::vector<Finestra> FinestreMuro();
std::vector<Finestra> FinestreTerreno();
std::vector<Finestra> FinestreCarichi();

// The window as the user sees it: made or run, `gioca` acting on it. A data
// window is shown and closed without a commit when `gioca` left it open; a
// modal dialog's run ends with what `gioca` returns (its result, 0 while
// it stays open). Gives `gioca`'s result, or the command's for a dialog.
int Gioca(const Finestra& f, QWidget* main, ScriptedServices& ui, const std::function<int(TZUForm&)>& gioca);

// Queues the user of the next modal dialog, a `Form`: shown, then `gioca`,
// whose result ends the run.
template <class Form>
void Prossima(ScriptedServices& ui, std::function<int(Form&)> gioca) {
  ui.QueueDialog([gioca = std::move(gioca)](QDialog& d) {
    kit::Show(d);
    return gioca(static_cast<Form&>(d));
  });
}

// Accepting: the accept button of a modal dialog, closing a data window.
// Gives mrOk when the window went, 0 when it stays.
int Accetta(TZUForm& form);
// Cancelling a modal dialog; a data window is closed without committing.
int Annulla(TZUForm& form);
// Types into a field, on its tab.
void Scrivi(TZUForm& form, const Finestra& f, const QString& text);
// Whether the last message shown is the edits' range message.
bool MessaggioIntervallo(const ScriptedServices& ui);

// The model as the graphic input window leaves it once it was opened in its
// layers mode and closed (the conditions it needs, the layers' water loads
// built): as the model is whenever the layer dialog opens.
void ModoStrati();
// A soil assigned to layer `strato` (from 0) as the user assigns it: the
// graphic input window in its layers mode with the ground commands
// installed, "Assegna terreno", a click in the middle of the layer on side
// `lato` (0 uphill, 1 downhill), which runs the layer dialog (the script
// answers it); a layer the side does not reach fails the test. The window
// goes after, and the installs with it.
void AssegnaTerrenoDalDisegno(QWidget* main, int strato, int lato);

}  // namespace finestre
