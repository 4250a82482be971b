#include "dialogs/lists/ComandiElenchi.h"

#include "app/Comandi.h"
#include "app/FinestreInput.h"
#include "app/Main.h"
#include "dialogs/lists/ComandiOpzioni.h"
#include "dialogs/lists/Lingua.h"
// ---- the list windows
#include "dialogs/lists/U_frmelencocombinazioni.h"
#include "dialogs/lists/U_frmelencofasi.h"
#include "dialogs/lists/U_frmelencoterreni.h"
#include "dialogs/lists/U_frmelencotipitiranti.h"
#include "dialogs/lists/U_frmelencotiranti.h"

namespace {

// ---- the list windows: commands, close hooks, the refresh after changes
template <class T>
void Comando1(Comando comando, Finestra finestra, TSingleWindow<T>& istanza) {
  InstallaComando(comando, [&istanza] { istanza.Show([] { return new T(frmMain); }); });
  InstallaChiusura(finestra, [&istanza] {
    if (istanza) istanza->Discard();
  });
}

void InstallaElenchi() {
  Comando1(Comando::Tiranti, Finestra::ElencoTiranti, frmElencoTiranti);
  Comando1(Comando::Terreno, Finestra::ElencoTerreni, frmElencoTerreni);
  Comando1(Comando::TipologiaTiranti, Finestra::ElencoTipiTiranti, frmElencoTipiTiranti);
  InstallaComando(Comando::ElencoCombinazioni,
                  [] { RunModalDialog([] { return new TfrmElencoCombinazioni(frmMain); }); });
  Comando1(Comando::ElencoFasi, Finestra::ElencoFasi, frmElencoFasi);
  FinestreInput().fasi = {.aperto = [] { return frmElencoFasi.Get() != nullptr; },
                          .apri = [](QWidget*, const int*) { EseguiComando(Comando::ElencoFasi); },
                          .aggiorna = [](const int*) { frmElencoFasi->RefreshElenco(); }};
  Agganci().aggiornaElenchi = [] { TfrmElenco::AggiornaAperti(); };
}

}  // namespace

void InstallaComandiElenchi() {
  Agganci().dialogoLingua = [](std::int32_t& lingua) {
    return RunModalDialog([&lingua] { return new TfrmLingua(nullptr, &lingua); });
  };
  InstallaElenchi();
  InstallaComandiOpzioni();
}
