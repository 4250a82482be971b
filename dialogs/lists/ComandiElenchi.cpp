/*
 * Registers the list windows and the language dialog with the main window's hooks; nothing is
 * built or shown until a hook runs. Most lists go through Comando1, which ties a command and a
 * close hook to one window instance. The constraint and phase lists also serve the graphic input
 * window, and the bar and mesh lists the graphics window. After model changes, the refresh hook
 * redisplays the lists that are open.
 */
#include "dialogs/lists/ComandiElenchi.h"

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "app/Main.h"
#include "app/U_frmgrafica.h"
#include "dialogs/lists/ComandiOpzioni.h"
#include "dialogs/lists/Lingua.h"
// ---- the list windows
#include "dialogs/lists/U_frmelencocombinazioni.h"
#include "dialogs/lists/U_frmelencocondizioni.h"
#include "dialogs/lists/U_frmelencocordoli.h"
#include "dialogs/lists/U_frmelencoelementi.h"
#include "dialogs/lists/U_frmelencofasi.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "dialogs/lists/U_frmelencopuntoni.h"
#include "dialogs/lists/U_frmelencoterreni.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "dialogs/lists/U_frmelencotiranti.h"
#include "dialogs/lists/U_frmelencovincoli.h"
#include "model/OsservatoriRisultati.h"

namespace {

// ---- the list windows: commands, close hooks, the refresh after changes
template <class T>
void Comando1(Comando comando, Finestra finestra, TSingleWindow<T>& istanza) {
  // The instance is captured by reference, so it must outlive the registered hooks. frmMain is
  // read when the command runs, not here, which lets installation come before the main window is
  // built.
  InstallaComando(comando, [&istanza] { istanza.Show([] { return new T(frmMain); }); });
  InstallaChiusura(finestra, [&istanza] {
    if (istanza) istanza->Discard();
  });
}

void InstallaElenchi() {
  Comando1(Comando::Tiranti, Finestra::ElencoTiranti, frmElencoTiranti);
  Comando1(Comando::Cordoli, Finestra::ElencoCordoli, frmElencoCordoli);
  Comando1(Comando::Puntoni, Finestra::ElencoPuntoni, frmElencoPuntoni);
  Comando1(Comando::Vincoli, Finestra::ElencoVincoli, frmElencoVincoli);
  Comando1(Comando::ElencoCondizioni, Finestra::ElencoCondizioni, frmElencoCondizioni);
  // The graphic input window passes its own owner here, while the command above uses frmMain. The
  // refresh entry uses the window without a check, so it may run only while the first entry
  // reports it open.
  FinestreInput().vincoli = {.aperto = [] { return frmElencoVincoli.Get() != nullptr; },
                             .apri = [](QWidget* owner, const int*) {
                               frmElencoVincoli.Show([owner] { return new TfrmElencoVincoli(owner); });
                             },
                             .aggiorna = [](const int*) { frmElencoVincoli->RefreshElenco(); }};
  Comando1(Comando::Terreno, Finestra::ElencoTerreni, frmElencoTerreni);
  Comando1(Comando::TipologiaTiranti, Finestra::ElencoTipiTiranti, frmElencoTipiTiranti);
  // This list runs as a modal dialog made anew for each command, so it has no window instance and
  // no close hook.
  InstallaComando(Comando::ElencoCombinazioni,
                  [] { RunModalDialog([] { return new TfrmElencoCombinazioni(frmMain); }); });
  Comando1(Comando::ElencoFasi, Finestra::ElencoFasi, frmElencoFasi);
  FinestreInput().fasi = {.aperto = [] { return frmElencoFasi.Get() != nullptr; },
                          .apri = [](QWidget*, const int*) { EseguiComando(Comando::ElencoFasi); },
                          .aggiorna = [](const int*) { frmElencoFasi->RefreshElenco(); }};
  InstallaCompagna(Compagna::ElencoFerri,
                   {.aperta = [] { return frmElencoFerri.Get() != nullptr; },
                    .apri = [](const ContestoCompagna&) {
                      frmElencoFerri.Show([] { return new TfrmElencoFerri(frmGrafica); });
                    },
                    .chiudi = [] { frmElencoFerri->Discard(); }});
  // One opener serves both the command and the graphics-window companion, so both reach the same
  // window.
  const auto apriElementi = [] { frmElencoElementi.Show([] { return new TfrmElencoElementi(frmMain); }); };
  InstallaComando(Comando::MeshParatia, apriElementi);
  InstallaChiusura(Finestra::ElencoElementi, [] {
    if (frmElencoElementi) frmElencoElementi->Discard();
  });
  InstallaCompagna(Compagna::ElencoElementi, {.aperta = [] { return frmElencoElementi.Get() != nullptr; },
                                              .apri = [apriElementi](const ContestoCompagna&) { apriElementi(); },
                                              .chiudi = [] { frmElencoElementi->Discard(); }});
  // The mesh is the analysis's: it goes with it.
  IscriviOsservatore("elementi", [](const AVVISO_RISULTATI& a) {
    if (a.evento == EventoRisultati::AnalisiAzzerata && frmElencoElementi) frmElencoElementi->Discard();
  });
  // The mesh list is refreshed by a call of its own, after the windows registered in TfrmElenco.
  Agganci().aggiornaElenchi = [] {
    TfrmElenco::AggiornaAperti();
    if (frmElencoElementi) frmElencoElementi->Aggiorna();
  };
}

}  // namespace

void InstallaComandiElenchi() {
  Agganci().dialogoLingua = [](std::int32_t& lingua) {
    // There is no owner because the first start asks for the language before the main window
    // exists. The dialog writes straight into the caller's variable.
    return RunModalDialog([&lingua] { return new TfrmLingua(nullptr, &lingua); });
  };
  InstallaElenchi();
  InstallaComandiOpzioni();
}
