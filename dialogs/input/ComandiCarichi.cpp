#include "dialogs/input/ComandiCarichi.h"

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "app/Main.h"
#include "dialogs/input/U_frmarmcordoli.h"
#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmcombinazioni2.h"
#include "dialogs/input/U_frmcondizione.h"
#include "dialogs/input/U_frmdefcarico.h"
#include "dialogs/input/U_frmdefcaricoprof.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "dialogs/input/U_frmdefvincolo.h"
#include "dialogs/input/U_geometria.h"

namespace {

// What the graphic input window opens of the load and constraint windows:
// its tools stay disabled without them.
void CollegaInputGrafico() {
  FINESTRE_INPUT& f = FinestreInput();
  f.condizione = [](QWidget* owner, int indice, CONDIZIONE* condizione) {
    return new TfrmCondizione(owner, indice, condizione);
  };
  // The window refuses a load off the wall by its own rule.
  f.carico = [](QWidget* owner, CARICO* carico) { return new TfrmDefCarico(owner, carico, false); };
  f.caricoProfilo = [](QWidget* owner, CARICO* carico) { return new TfrmDefCaricoProf(owner, carico); };
  f.vincolo = [](QWidget* owner, VINCOLO* vincolo) { return new TfrmDefVincolo(owner, vincolo); };
  // The list windows keep the condition they show; a reload rereads it.
  f.carichiParatia = {.aperto = [] { return frmCarichiParatia.Get() != nullptr; },
                      .apri = [](QWidget* owner, const int* condizione) { ApriCarichiParatia(owner, condizione); },
                      .aggiorna = [](const int*) { frmCarichiParatia->RefreshCarichi(); }};
  f.carichiProfilo = {.aperto = [] { return frmCarichiProf.Get() != nullptr; },
                      .apri = [](QWidget* owner, const int* condizione) { ApriCarichiProf(owner, condizione); },
                      .aggiorna = [](const int*) { frmCarichiProf->RefreshCarichi(); }};
}

}  // namespace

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
  InstallaDialogoGrafica(DialogoGrafica::ArmatureCordoli,
                         [](RichiestaDialogo&) { return ModificaArmatureCordoli(frmMain); });
  CollegaInputGrafico();
}
