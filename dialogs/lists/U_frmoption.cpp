/*
 * Binds four check boxes straight to the fields of the global OpzioniProgramma. There is no copy
 * here to go back to, so the cancel button is hidden. The captions have no English text, which
 * goes with the italianOnly setting.
 */
#include "dialogs/lists/U_frmoption.h"

#include <QPushButton>

#include "model/Zu_filesrisultati.h"

TfrmOption::TfrmOption(QWidget* owner)
    : TZUForm(owner, {.name = "frmOption", .caption = {"Opzioni"}, .italianOnly = true}) {
  OPZIONI_PROGRAMMA& o = OpzioniProgramma;
  Build({
      {.name = "CbSalvataggio", .kind = kCheckRow, .label = {"Salvataggio automatico dati avvio analisi"},
       .var = &o.salvataggioAutomatico},
      {.name = "CbMemo", .kind = kCheckRow, .label = {"Visualizza MEMO processo analisi"}, .var = &o.memoAnalisi},
      {.name = "CbCuneiAttivi", .kind = kCheckRow, .label = {"Visualizza cunei spinta attiva"}, .var = &o.cuneiAttivi},
      {.name = "CbCuneiPassivi", .kind = kCheckRow, .label = {"Visualizza cunei spinta passiva"},
       .var = &o.cuneiPassivi},
  });
  Button("btAnnulla")->hide();
}
