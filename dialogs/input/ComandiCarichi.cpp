#include "dialogs/input/ComandiCarichi.h"

#include "app/Comandi.h"
#include "app/Main.h"
#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmcombinazioni2.h"

void InstallaComandiCarichi() {
  InstallaComando(Comando::CarichiParatia, [] { ApriCarichiParatia(frmMain); });
  InstallaComando(Comando::CarichiProfilo, [] { ApriCarichiProf(frmMain); });
  InstallaComando(Comando::DefinizioneCombinazioni,
                  [] { ComandoCombinazioni(frmMain, [] { EseguiComando(Comando::ElencoCombinazioni); }); });
  // The windows show the model as it was: they go when it is replaced.
  InstallaChiusura(Finestra::CarichiParatia, [] {
    if (frmCarichiParatia) frmCarichiParatia->Discard();
  });
  InstallaChiusura(Finestra::CarichiProf, [] {
    if (frmCarichiProf) frmCarichiProf->Discard();
  });
}
