#include "report/ui/ComandiRelazione.h"

#include "app/Comandi.h"
#include "app/Main.h"
#include "report/Gestionerelazione_stili.h"
#include "report/ui/SorgentiFigure.h"
#include "report/ui/U_esportasismica.h"
#include "report/ui/U_frel.h"
#include "report/ui/U_frmgenrelazione.h"

void InstallaComandiRelazione() {
  InstallaComando(Comando::Formato, [] { TfrmFRel::Esegui(frmMain); });
  InstallaComando(Comando::GeneraRelazione, [] { TfrmGenRelazione::Esegui(frmMain); });
  InstallaComando(Comando::EsportaDatiSismici, EsportaDatiSismiciComando);
  InstallaSorgentiFigure();
  AGGANCI& a = Agganci();
  // The styles at start are the file's or the defaults, whatever the set
  // held before (a second main window of a test run starts clean too).
  a.stiliLetti = [](std::span<const std::uint8_t> blocco) {
    cOpzFormato letti;
    const bool presi = letti.Read(blocco);
    if (!presi) letti.SetDefault(FontBaseStili());
    OpzioniFormato = letti;
    return presi;
  };
  a.stiliDaSalvare = [] { return OpzioniFormato.Write(); };
}
