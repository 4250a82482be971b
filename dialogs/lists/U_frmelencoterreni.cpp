/*
 * Shows the project's soils in a read-only grid and lets the user add, edit, delete or duplicate
 * them. Grid rows count from 1 and Terreni from 0; cells get their values through OnCellLoaded.
 * The handlers ask Selezionato for the current index and give up when it is negative. Add and edit
 * go through TfrmDefTerreno2 by way of AddItem and ModifyItem, while duplicate and delete change
 * the list themselves, redisplay, and then announce the change with SendChanged.
 */
#include "dialogs/lists/U_frmelencoterreni.h"

#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmdefterreno2.h"
#include "foundation/Zu_help.h"
#include "model/IndiciElenchi.h"
#include "model/Terreno.h"
#include "model/U_stratigrafia.h"
#include "platform/DataChange.h"

TSingleWindow<TfrmElencoTerreni> frmElencoTerreni;

namespace {

// The heading is the same in both languages, and the column is not editable: values change through
// the soil dialog.
ColonnaGriglia ValoreTerreno(const char* t, TipoUnita u, int decimali) {
  return {.intestazione = {t, t}, .unita = u, .decimali = decimali, .modificabile = false, .larghezza = 70};
}

}  // namespace

TfrmElencoTerreni::TfrmElencoTerreni(QWidget* owner)
    : TfrmElenco(owner,
                 {.name = "frmElencoTerreni",
                  .caption = {"Descrizione terreni", "Soil description "},
                  .help = 218,
                  .size = QSize(720, 300)},
                 {
                     Pulsante("btaggiungi", {"Aggiungi", "Add"}, [this] { btaggiungiClick(); }),
                     Pulsante("btmodifica", {"Modifica", "Edit"}, [this] { btmodificaClick(); },
                              [] { return !Terreni.IsEmpty(); }),
                     Pulsante("btelimina", {"Elimina", "Delete"}, [this] { bteliminaClick(); },
                              [] { return !Terreni.IsEmpty(); }),
                     Pulsante("Button1", {"Duplica", "Duplica"}, [this] { Button1Click(); }),
                 }) {
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"Terreno", "Soil"}, .tipoDato = TSTRING, .allineamento = taLeftJustify,
                     .modificabile = false, .larghezza = 120},
                    ValoreTerreno("g ", PESO, 1), ValoreTerreno("gs ", PESO, 1), ValoreTerreno("phi [°]", UDIM, 2),
                    ValoreTerreno("d [°]", UDIM, 2), ValoreTerreno("c ", PRESS1, 3),
                    {.intestazione = {"Colore", "Colour"}, .tipoDato = TSTRING, .modificabile = false,
                     .larghezza = 50}});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { btmodificaClick(); };
  RefreshElenco();
}

int TfrmElencoTerreni::Righe() const { return Terreni.Count(); }

void TfrmElencoTerreni::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  // Without a soil for the row, the cell's value is left as it came.
  const TERRENOBASE* t = GetTerreno(row - 1);
  if (!t) return;
  switch (col) {
    // The mark is added to the displayed text alone; the stored name stays as it is.
    case kNome: value = QString::fromStdString(t->nome + (IsTerrenoUsato(row - 1) ? " [A]" : "")); break;
    case kGamma: value = t->gamma; break;
    case kGammaSat: value = t->gammaSat; break;
    case kPhi: value = t->phi; break;
    case kDelta: value = t->delta; break;
    case kCoesione: value = t->c; break;
    case kColore: grid_->SetDataCol(kColore, QString(), value, &t->colore); break;
    default: break;
  }
}

void TfrmElencoTerreni::btaggiungiClick() {
  TERRENOBASE nuovo;
  // Read before the add, n is also the index the new soil will have: with 3 soils it is named
  // "Terreno 4" and Scegli(3) makes it current.
  const int n = Terreni.Count();
  nuovo.nome = "Terreno " + std::to_string(n + 1);
  // The value may go below 0: the colour's channels read it masked.
  if (n > 0) nuovo.colore = Terreni[n - 1].colore - 100;
  AddItem<TERRENOBASE>(Terreni, nuovo, [this, n](TERRENOBASE* t) { return new TfrmDefTerreno2(this, n, t); },
                       MSG_DATACNG, [this, n] {
                         RefreshElenco();
                         Scegli(n);
                       });
}

void TfrmElencoTerreni::btmodificaClick() {
  const int i = Selezionato(Terreni.Count());
  if (i < 0) return;
  ModifyItem<TERRENOBASE>(
      Terreni, i, [this, i](TERRENOBASE* t) { return new TfrmDefTerreno2(this, i, t); }, CambioTerreno,
      [this] { RefreshElenco(); });
}

void TfrmElencoTerreni::bteliminaClick() {
  const int i = Selezionato(Terreni.Count());
  // At least two soils are needed, so one remains after the deletion. This refusal is silent,
  // while the one for a soil in use tells the user.
  if (i < 0 || Terreni.Count() < 2) return;
  if (IsTerrenoUsato(i)) {
    MsgOk("Terreno utilizzato. Impossibile eliminarlo!", "");
    return;
  }
  // The index is captured by value, and the removal comes first so that the redisplay and the
  // message both find the shortened list.
  EliminaComeCambio(i, [this, i] {
    EliminaTerreno(i);
    RefreshElenco();
    SendChanged(MSG_DATACNG);
  });
}

void TfrmElencoTerreni::Button1Click() {
  const int i = Selezionato(Terreni.Count());
  if (i < 0) return;
  TERRENOBASE copia = Terreni[i];
  // The limit is applied after the suffix is added, so the whole new name is held to kNomeSize -
  // 1.
  copia.nome = Troncato(copia.nome + " b", TERRENOBASE::kNomeSize - 1);
  Terreni.Add(copia);
  RefreshElenco();
  Scegli(Terreni.Count() - 1);
  SendChanged(MSG_DATACNG);
}
