/*
 * Connects commands and graphics-window requests to the dialogs that serve them, by storing
 * lambdas in registries. Nothing is opened here: each lambda builds its window when it is called,
 * and so uses the frmMain or frmGrafica of that moment. Dialogs that edit shared records directly
 * are run with a TKeptRecords object naming those records, while the companion windows are
 * registered as a set of three functions: is it open, open it, close it.
 */
#include "app/Accessori.h"

#include "app/ColoriDiagrammi.h"
#include "app/ColoriSfondo.h"
#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/Conversione.h"
#include "app/FiltroCerchi.h"
#include "app/FontVista.h"
#include "app/Main.h"
#include "app/MouseArmature.h"
#include "app/NuovaSagoma.h"
#include "app/QuoteFerriMuro.h"
#include "app/Temi.h"
#include "app/U_frmgrafica.h"
#include "app/VerticiFerro.h"
#include "controls/Zu_runner.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "platform/DataChange.h"

namespace {

void InstallaMenu() {
  InstallaComando(Comando::ConversioniUnita, [] { RunModalDialog([] { return new TfrmConversione(frmMain); }); });
  InstallaComando(Comando::Temi, [] { RunModalDialog([] { return new TfrmChangeTheme(frmMain); }); });
  // The options are passed by reference through both lambdas, so the caller's record must stay
  // alive until the dialog has ended.
  Agganci().dialogoColori = [](OPZIONI_SFONDO& o) {
    return RunModalDialog([&o] { return new TfrmColorForm(frmMain, &o); });
  };
}

void InstallaDialoghiGrafica() {
  // The colours, switches and fonts are the project's; the stem bars'
  // labels are the session's.
  InstallaDialogoGrafica(DialogoGrafica::ColoriDiagrammi, [](RichiestaDialogo&) {
    TKeptRecords kept;
    kept.Keep(VistaRisultati).Keep(OpzioniDisegno);
    return RunKeptDialog(kept, [] { return new TfrmColorDia(frmGrafica); }, MSG_DATACNG);
  });
  InstallaDialogoGrafica(DialogoGrafica::Font, [](RichiestaDialogo& r) {
    // The view number indexes FontDisegno below; the sign is tested before the cast, since a
    // negative number would become a huge unsigned one. An invalid view counts as a cancelled
    // dialog.
    if (r.vista < 0 || std::size_t(r.vista) >= FontDisegno.size()) return mrCancel;
    // The dialog gets a pointer to this field, so a value left from an earlier request must not
    // remain in it.
    r.reset = 0;
    TKeptRecords kept;
    kept.Keep(FontDisegno, WriteFontDisegno);
    return RunKeptDialog(
        kept, [&r] { return new TfrmFont(frmGrafica, &r.reset, 1, &FontDisegno[std::size_t(r.vista)]); },
        MSG_DATACNG, r.applica);
  });
  InstallaDialogoGrafica(DialogoGrafica::CaratteriArmature, [](RichiestaDialogo&) {
    TKeptRecords kept;
    kept.KeepToRestore(OpzioniFerriMuro);
    return RunKeptDialog(kept, [] { return new TfrmCharArmature(frmGrafica); });
  });
  InstallaDialogoGrafica(DialogoGrafica::NuovaSagoma, [](RichiestaDialogo&) { return InserisciFerroMuro(frmGrafica); });
  InstallaCompagna(Compagna::Filtro,
                   {.aperta = [] { return frmFiltro.Get() != nullptr; },
                    .apri =
                        [](const ContestoCompagna& c) {
                          frmFiltro.Show([&c] {
                            return new TfrmFiltro(frmGrafica, c.passo, [](int modo, double fsMin, double fsMax) {
                              // The filter can call back after it was opened, so the graphics
                              // window is looked up again and the call is dropped if it is gone.
                              if (frmGrafica) frmGrafica->FiltraCerchi(modo, fsMin, fsMax);
                            });
                          });
                        },
                    .chiudi = [] { frmFiltro->close(); }});
  InstallaCompagna(Compagna::VerticiFerro,
                   {.aperta = [] { return frmVerticiFerro.Get() != nullptr; },
                    .apri =
                        [](const ContestoCompagna& c) {
                          // A window already open is given the bar of the new request; the factory
                          // passed to Show covers the case where it has to be built.
                          if (frmVerticiFerro)
                            frmVerticiFerro->SetSagoma(c.ferro);
                          frmVerticiFerro.Show([&c] { return new TfrmVerticiFerro(frmGrafica, c.ferro); });
                        },
                    .chiudi = [] { frmVerticiFerro->close(); }});
}

}  // namespace

void InstallaAccessori() {
  InstallaMenu();
  InstallaDialoghiGrafica();
  InstallaCompagneArmature();
}
