/*
 * Edits the unit prices of the global Prezzi in two dialogs whose rows point straight into that
 * record. Both are opened through ConCopia, which saves the record before the form is made. The
 * anchors' dialog opens from a button of the first one, so its copy nests inside the outer copy:
 * cancelling the outer dialog also undoes prices that the inner one had kept.
 */
#include "dialogs/input/U_frmprezzi.h"

#include <QPushButton>

#include "controls/Zu_runner.h"
#include "model/CampiSezioni.h"
#include "model/Opzioni.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"

namespace {

FormRow Prezzo(const char* name, const char* label, double* var) {
  return {.name = name, .label = {label}, .var = var, .unit = UDIM, .min = limiti::kPrezzo.minimo,
          .max = limiti::kPrezzo.massimo};
}

// A dialog of prices over a copy of them, put back when it is cancelled.
int ConCopia(const DialogFactory& make, int kinds) {
  // The copy is taken before the factory runs, so nothing the form does to Prezzi while being
  // built can slip into what a cancel restores.
  TKeptRecords kept;
  kept.Keep(Prezzi);
  return RunKeptDialog(kept, make, kinds);
}

}  // namespace

TfrmPrezzi::TfrmPrezzi(QWidget* owner)
    : TZUForm(owner, {.name = "frmPrezzi", .caption = {"Elenco Prezzi"}, .italianOnly = true}) {
  // The rows get addresses inside the live record, not inside the copy, so edits are visible to
  // the nested dialog at once.
  PREZZI& p = Prezzi;
  FormRow scavo = Prezzo("EdScavo", "Prezzo scavo (€/mc)", &p.prezzoScavo);
  scavo.enabled = [] { return Tipologia.tipo == PARATIA_SETTO; };
  FormRow cls = Prezzo("EdCls", "Prezzo cls (€/mc)", &p.prezzoCls);
  cls.enabled = [] { return Tipologia.tipo != PARATIA_ACCIAIO; };
  Build({
      Prezzo("EdPerforazione", "Prezzo perforazione (€/ml)", &p.prezzoPerforazione),
      scavo,
      cls,
      Prezzo("EdTondini", "Prezzo acciaio tondini (€/kg)", &p.prezzoTondini),
      Prezzo("EdProfilato", "Prezzo acciaio profilato  (€/kg)", &p.prezzoProfilato),
      {.name = "BtTiranti", .kind = kButtonRow, .label = {"Tiranti >> "},
       .handler = [this] { ApriPrezziTiranti(this); },
       .enabled = [] { return !FileTiranti.IsEmpty(); }},
  });
  // One button, which closes keeping the prices.
  Button("btAccetta")->setText(QStringLiteral("Chiudi"));
  Button("btAnnulla")->hide();
}

TfrmPrezziTiranti::TfrmPrezziTiranti(QWidget* owner)
    : TZUForm(owner, {.name = "frmPrezziTiranti", .caption = {"Prezzi Tiranti"}, .italianOnly = true}) {
  PREZZI& p = Prezzi;
  // The label is empty because the check box above names the value. Switching the box off only
  // disables the edit; the typed price stays in the record.
  FormRow metro = Prezzo("EdTiranteMetro", "", &p.prezzoTiranteMetro);
  metro.enabled = [] { return Prezzi.usaPrezzoTiranteMetro != 0; };
  Build({
      Prezzo("EdMalta", "Prezzo malta (€/mc)", &p.prezzoMalta),
      Prezzo("EdGuaina", "Prezzo guaina+trefoli (€/ml)", &p.prezzoGuainaTrefoli),
      Prezzo("EdPerforazione", "Prezzo perforazione (€/ml)", &p.prezzoPerforazioneTiranti),
      {.name = "CbTiranteMetro", .kind = kCheckRow, .label = {"Prezzo del tirante per ml"},
       .var = &p.usaPrezzoTiranteMetro},
      metro,
  });
}

int ApriPrezzi(QWidget* mainWindow) {
  return ConCopia([&] { return new TfrmPrezzi(mainWindow); }, MSG_DATACNG);
}

int ApriPrezziTiranti(QWidget* owner) {
  return ConCopia([&] { return new TfrmPrezziTiranti(owner); }, 0);
}
