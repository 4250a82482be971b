#pragma once
// The program as it ships on the real main window: every command installed
// by InstallaProgramma, the settings file written, and the window past its
// start (the about box closed, "Crea Nuovo Lavoro" chosen, which opens the
// graphics window). The tests' wall goes at the end.

#include <cstddef>
#include <functional>

#include "app/Comandi.h"
#include "app/Main.h"
#include "tests/app/FinestraDiProva.h"

class QDialog;
class ScriptedServices;
class TZUForm;

namespace programma {

// The questions about what a change takes away ("La modifica ...", "The
// change deletes ...") asked since message `da`.
int DomandePerdita(const ScriptedServices& ui, std::size_t da);

// What held right after a dialog's Accetta was clicked: the questions asked
// at it, whether it stayed open, whether the stored analysis and stability
// were still there.
struct AllAccetta {
  int domande = 0;
  bool aperto = false;
  bool analisi = false;
  bool stabilita = false;
};
// Clicks the dialog's "btAccetta" as the user does, fills `visto`, then
// cancels the dialog if it stayed open. Gives the dialog's result.
int AccettaERileva(QDialog& d, const ScriptedServices& ui, AllAccetta& visto);

// Takes back the report's parts InstallaProgramma put in place (its
// chapters and figure sources), which AzzeraRegistro does not reach.
void TogliRelazione();

// The commands a sweep over windows opens: every one but those that
// replace, write or close the project, and the acts the user asks for by
// their name (the stored results shown anew, the checks run, the results
// cleared), which open nothing to leave untouched.
bool ApreFinestre(Comando c);

class ProgrammaTest : public finestra::FinestraTest {
 public:
  // Runs an item of the Italian menu bar as the user chooses it: the menus
  // brought up to date, the item enabled, triggered.
  void Menu(const char* menu, const char* voce);

 protected:
  void SetUp() override;
  void TearDown() override;

  // The main window past its start sequence.
  TfrmMain& Avvia();
  // The main window past its start with the tests' stem wall built, its
  // stem bars laid and the stored stem checks taken as computed for them.
  void AvviaMuro();
  // The dialog that `avvia` opens played by `gioca` (shown first; one that
  // is no form of ours is cancelled), and the events it left delivered.
  void GiocaDialogo(const std::function<void()>& avvia, const std::function<int(TZUForm&)>& gioca);
};

}  // namespace programma
