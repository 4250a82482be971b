#include "dialogs/input/ComandiTerreno.h"

#include "app/Comandi.h"
#include "app/Main.h"
#include "dialogs/input/AgganciInput.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "dialogs/input/U_frmdeffasi.h"
#include "dialogs/input/U_frmfalda.h"
#include "dialogs/input/U_frmprofilo.h"
#include "dialogs/input/U_frmstratigrafia.h"

namespace {

// The model is being replaced: the window goes without committing anything.
template <class T>
std::function<void()> Scarta(TSingleWindow<T>& finestra) {
  return [&finestra] {
    if (finestra) finestra->Discard();
  };
}

}  // namespace

void InstallaComandiTerreno() {
  InstallaComando(Comando::ProfiloTerreno, [] { ApriProfilo(frmMain); });
  InstallaComando(Comando::Stratigrafia, [] { ApriStratigrafia(frmMain); });
  InstallaComando(Comando::Falda, [] { ComandoFalda(frmMain); });
  InstallaComando(Comando::DefinizioneFasi, [] { ComandoFasi(frmMain); });
  InstallaChiusura(Finestra::Profilo, Scarta(frmProfilo));
  InstallaChiusura(Finestra::Stratigrafia, Scarta(frmStratigrafia));
  AgganciInput().refreshModello = [] {
    if (Agganci().refreshInputGrafico) Agganci().refreshInputGrafico();
  };
}
