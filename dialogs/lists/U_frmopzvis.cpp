/*
 * Builds the view options as rows bound to the global OpzioniDisegno: two radio choices, two
 * colour samples made by Campione and a check box. The constructor then reduces the form to a
 * single Ok button.
 */
#include "dialogs/lists/U_frmopzvis.h"

#include <QPushButton>

#include "dialogs/lists/TabellaOpzioni.h"
#include "model/Dati2.h"

TfrmOpzVis::TfrmOpzVis(QWidget* owner)
    : TZUForm(owner, {.name = "frmOpzVis", .caption = {"Opzioni vista", "View options"}}) {
  OPZIONI_DISEGNO& o = OpzioniDisegno;
  // The heading for both colour rows is part of the first label only, so the second row shows just
  // its own word. The lambdas below copy these strings, because a callback must not depend on
  // locals of the constructor; o is captured by reference, which is sound because it names the
  // global record.
  const std::string attiva = Text({"Colore spinta:        attiva", "Pressure color    active"});
  const std::string passiva = Text({"passiva", "passive"});
  Build({
      {.name = "RgSpinte", .kind = kRadioRow, .label = {" Visualizza spinte ", "View pressure"}, .var = &o.visualizzaSpinte,
       .items = {{"Entrambe", "Solo attiva", "Solo passiva"}, {"Both", "Active only", "Passive only"}}},
      {.name = "RgCunei", .kind = kRadioRow, .label = {" Visualizza cunei ", "View soil failure"}, .var = &o.visualizzaCunei,
       .items = {{"Entrambi", "Solo cuneo spinta attiva", "Solo cuneo spinta passiva", "Spinta attiva fondo scavo"},
                 {"Both", "Soil failure active only", "Soil failure passive only", "Spinta attiva fondo scavo"}}},
      {.name = "RigaColoreAttiva", .kind = kCustomRow,
       .make = [attiva, &o](QWidget* p) { return Campione(p, attiva, "PnAttiva", &o.coloreSpintaAttiva); }},
      {.name = "RigaColorePassiva", .kind = kCustomRow,
       .make = [passiva, &o](QWidget* p) { return Campione(p, passiva, "PnPassiva", &o.coloreSpintaPassiva); }},
      {.name = "CbFalda", .kind = kCheckRow, .label = {"Disegna spinta falda", "Draw water pressure"}, .var = &o.spintaFalda},
  });
  // Both buttons are looked up by name, so this has to follow Build and match the names the base
  // form uses.
  Button("btAccetta")->setText(QStringLiteral("Ok"));
  Button("btAnnulla")->hide();
}
