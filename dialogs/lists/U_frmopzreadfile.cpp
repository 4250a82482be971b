/*
 * Binds the file-opening switches to run-wide variables. The reinforcement switch is displayed but
 * locked, its predicate being constantly false.
 */
#include "dialogs/lists/U_frmopzreadfile.h"

#include <QPushButton>

#include "app/Impostazioni.h"
#include "model/Zu_filesrisultati.h"

TfrmOpzLettura::TfrmOpzLettura(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzLettura", .caption = {"Opzioni lettura file"}, .italianOnly = true}) {
  Build({
      {.name = "CbEstensione", .kind = kCheckRow, .label = {"Disattiva estensione file"},
       .var = &Impostazioni.disattivaEstensione},
      {.name = "CbRisultati", .kind = kCheckRow, .label = {"Leggi risultati analisi"}, .var = &OpzLetturaRisultati},
      {.name = "CbArmature", .kind = kCheckRow, .label = {"Leggi armature"}, .var = &OpzLetturaArmature,
       .enabled = [] { return false; }},
      {.name = "CbGrafica", .kind = kCheckRow, .label = {"Apri finestra visualizzazione grafica"},
       .var = &OpzLetturaGrafica},
  });
  // The rows write to the live variables, with no copy to go back to, so a single closing button
  // is left in place of accept and cancel.
  Button("btAccetta")->setText(QStringLiteral("Chiudi"));
  Button("btAnnulla")->hide();
}
