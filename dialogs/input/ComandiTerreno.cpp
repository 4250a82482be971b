/*
 * Registers the ground commands and fills the entries through which the graphic input window
 * handles the ground windows. Profile, stratigraphy and water each get a group of functions over
 * one window holder. The functions that update a window use it without testing for it, so the
 * caller must first ask whether it is open.
 */
#include "dialogs/input/ComandiTerreno.h"

#include "app/Comandi.h"
#include "app/FinestreInput.h"
#include "app/Main.h"
#include "dialogs/input/U_frmassegnaterreno.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "dialogs/input/U_frmdeffasi.h"
#include "dialogs/input/U_frmfalda.h"
#include "dialogs/input/U_frmprofilo.h"
#include "dialogs/input/U_frmstratigrafia.h"

namespace {

// The model is being replaced: the window goes without committing anything.
template <class T>
std::function<void()> Scarta(TSingleWindow<T>& finestra) {
  // The test is made at the time of the call, since the window may have been closed by then. The
  // captured holder must live as long as the function.
  return [&finestra] {
    if (finestra) finestra->Discard();
  };
}

// What the graphic input window opens of the ground windows.
void CollegaInputGrafico() {
  FINESTRE_INPUT& f = FinestreInput();
  f.assegnaTerreno = [](QWidget* owner, std::int32_t* stesso, int strato, std::int32_t* numero) {
    return new TfrmAssegnaTerreno(owner, stesso, strato, numero);
  };
  f.profilo = {.aperto = [] { return frmProfilo.Get() != nullptr; },
               .apri = [](QWidget* owner, const int* fase) { ApriProfilo(owner, fase); },
               .aggiorna = [](const int* fase) { frmProfilo->SeguiProfili(fase); }};
  // The phase pointer belongs to the shared signature; the stratigraphy ignores it.
  f.stratigrafia = {.aperto = [] { return frmStratigrafia.Get() != nullptr; },
                    .apri = [](QWidget* owner, const int*) { ApriStratigrafia(owner); },
                    .aggiorna = [](const int*) { frmStratigrafia->SeguiElenco(); }};
  // mostra works from a closed window, as it hands Show a maker before setting the phase;
  // seguiFase needs the window already open.
  f.falda = {.aperta = [] { return frmCarichiFalda.Get() != nullptr; },
             .mostra = [](QWidget* owner,
                          int fase) { frmCarichiFalda.Show([owner] { return new TfrmCarichiFalda(owner); }).SetFase(fase); },
             .seguiFase = [](int fase) { frmCarichiFalda->SetFase(fase); },
             .chiudi = [] { ChiudiCarichiFalda(); },
             .costruisci = [](int fase, double quota) { BuildCarichiFalda(fase, quota); }};
}

}  // namespace

void InstallaComandiTerreno() {
  InstallaComando(Comando::ProfiloTerreno, [] { ApriProfilo(frmMain); });
  InstallaComando(Comando::Stratigrafia, [] { ApriStratigrafia(frmMain); });
  InstallaComando(Comando::Falda, [] { ComandoFalda(frmMain); });
  InstallaComando(Comando::DefinizioneFasi, [] { ComandoFasi(frmMain); });
  InstallaChiusura(Finestra::Profilo, Scarta(frmProfilo));
  InstallaChiusura(Finestra::Stratigrafia, Scarta(frmStratigrafia));
  CollegaInputGrafico();
}
