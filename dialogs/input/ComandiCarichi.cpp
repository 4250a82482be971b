#include "dialogs/input/ComandiCarichi.h"

#include "app/Comandi.h"
#include "app/Main.h"
#include "controls/Zu_runner.h"
#include "dialogs/input/AgganciInput.h"
#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmcombinazioni2.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "dialogs/input/U_frmtipotiro.h"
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
  AgganciInput().opzioniTiro = [](QWidget* owner, std::int32_t* tiro, std::int32_t* cadute) {
    return RunModalDialog([&] { return new TfrmTipoTiro(owner, tiro, cadute); });
  };
  // The windows show the model as it was: they go when it is replaced.
  InstallaChiusura(Finestra::CarichiParatia, [] {
    if (frmCarichiParatia) frmCarichiParatia->Discard();
  });
  InstallaChiusura(Finestra::CarichiProf, [] {
    if (frmCarichiProf) frmCarichiProf->Discard();
  });
}
