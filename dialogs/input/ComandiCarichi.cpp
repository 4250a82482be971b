#include "dialogs/input/ComandiCarichi.h"

#include "app/Comandi.h"
#include "app/Main.h"
#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmcombinazioni2.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "dialogs/input/U_geometria.h"

void InstallaComandiCarichi() {
  InstallaComando(Comando::CarichiParatia, [] { ApriCarichiParatia(frmMain); });
  InstallaComando(Comando::CarichiProfilo, [] { ApriCarichiProf(frmMain); });
  InstallaComando(Comando::DefinizioneCombinazioni,
                  [] { ComandoCombinazioni(frmMain, [] { EseguiComando(Comando::ElencoCombinazioni); }); });
  // "Definisci >>" of the wall's geometry windows: the top beam.
  SetFinestraCordolo([](QWidget* owner, int index, CORDOLO* cordolo) {
    return new TfrmDefCordolo(owner, cordolo, index, 0);
  });
  // The windows show the model as it was: they go when it is replaced.
  InstallaChiusura(Finestra::CarichiParatia, [] {
    if (frmCarichiParatia) frmCarichiParatia->Discard();
  });
  InstallaChiusura(Finestra::CarichiProf, [] {
    if (frmCarichiProf) frmCarichiProf->Discard();
  });
}
