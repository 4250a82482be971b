/*
 * Fills the registry with small functions that open the wall dialogs or discard their open
 * windows. The commands read frmMain only when they run, so the main window need not exist yet at
 * installation. The closing functions come from one template that works on the shared window
 * holders.
 */
#include "dialogs/input/ComandiMuro.h"

#include "app/Comandi.h"
#include "app/Main.h"
#include "app/Umisura.h"
#include "dialogs/input/U_frmdatigen.h"
#include "dialogs/input/U_frmgenerica.h"
#include "dialogs/input/U_frmgenericatratti.h"
#include "dialogs/input/U_frmmateriali.h"
#include "dialogs/input/U_frmnuovo.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmprezzi.h"
#include "dialogs/input/U_frmsetto.h"
#include "dialogs/input/U_frmsezionet.h"
#include "dialogs/input/U_frmtipologia.h"
#include "dialogs/input/U_geometriaparatia.h"

namespace {

// The main window drops its data windows when the model is replaced: what
// is still being typed there belongs to the model that goes.
template <class T>
void Chiusura(Finestra finestra, TSingleWindow<T>& window) {
  // The holder is captured by reference, not the window in it, so the test sees whatever is open
  // when the function runs. The holder must outlive the registered function.
  InstallaChiusura(finestra, [&window] {
    if (window) window->Discard();
  });
}

}  // namespace

void InstallaDialoghiMuro() {
  InstallaComando(Comando::DatiGenerali, [] { ApriDatiGenerali(frmMain); });
  InstallaComando(Comando::Tipologia, [] {
    ComandoTipologia(frmMain, {.chiudiFinestre = [] { ChiudiFinestre(false); },
                               .aggiornaPannelli = [] { if (frmMain) frmMain->AggiornaPannelli(); }});
  });
  InstallaComando(Comando::Geometria, [] { ApriGeometria(frmMain); });
  InstallaComando(Comando::Materiali, [] { ComandoMateriali(frmMain); });
  InstallaComando(Comando::ElencoPrezzi, [] { ApriPrezzi(frmMain); });
  Chiusura(Finestra::DatiGen, frmDatiGen);
  Chiusura(Finestra::PaliMicropali, frmPaliMicropali);
  Chiusura(Finestra::Setto, frmSetto);
  Chiusura(Finestra::SezioneT, frmSezioneT);
  Chiusura(Finestra::Generica, frmGenerica);
  Chiusura(Finestra::GenericaTratti, frmGenericaTratti);
  Agganci().dialogoAvvio = [](const std::string& ultimo) { return EseguiNuovo(frmMain, ultimo, nullptr); };
  // Passes a maker instead of a dialog, so that a window is built only for a request, with that
  // caller's owner.
  SetDialogoUnita([](QWidget* owner) { return RunModalDialog([owner] { return new TfrmUmisura(owner); }); });
}
