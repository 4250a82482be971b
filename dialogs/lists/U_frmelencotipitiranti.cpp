/*
 * Lists the anchor types in a grid and changes TipiTiranti from its buttons, from a double click
 * and from a click on a colour cell. Add and edit run TfrmTipoTirante through AddItem and
 * ModifyItem, which take care of storing and announcing; the other handlers change the list
 * directly, redisplay and send MSG_DATACNG. Colour clicks arrive by a separate path: eventFilter
 * watches the grid's viewport and calls ZUGrid1Click. Grid rows count from 1, list indexes from 0.
 */
#include "dialogs/lists/U_frmelencotipitiranti.h"

#include <QEvent>

#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "foundation/Zu_help.h"
#include "model/IndiciElenchi.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "platform/DataChange.h"

TSingleWindow<TfrmElencoTipiTiranti> frmElencoTipiTiranti;

TfrmElencoTipiTiranti::TfrmElencoTipiTiranti(QWidget* owner)
    : TfrmElenco(owner,
                 {.name = "frmElencoTipiTiranti",
                  .caption = {"Elenco tipologie Tiranti", "Type anchors"},
                  .help = 231,
                  .size = QSize(500, 280)},
                 {
                     Pulsante("btAggiungi", {"Aggiungi", "Add"}, [this] { btAggiungiClick(); }),
                     Pulsante("Button2", {"Duplica", "Duplica"}, [this] { Button2Click(); }),
                     Pulsante("btCancella", {"Cancella", "Delete"}, [this] { btCancellaClick(); }),
                     Pulsante("btModifica", {"Modifica", "Edit"}, [this] { btModificaClick(); }),
                 }) {
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"N°", "N°"}, .tipoDato = TSTRING, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 40},
                    {.intestazione = {"Descrizione", "Description"}, .tipoDato = TSTRING,
                     .allineamento = taLeftJustify, .modificabile = false, .larghezza = 230},
                    {.intestazione = {"Colore", "Colour"}, .tipoDato = TSTRING, .allineamento = taLeftJustify,
                     .modificabile = false, .larghezza = 60}});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { btModificaClick(); };
  // Qt delivers mouse events over the cells to the viewport and not to the grid widget, so the
  // filter has to be installed there.
  grid_->viewport()->installEventFilter(this);
  // Comes last, when the columns and the cell handler are in place for the first display.
  Aggiorna();
}

int TfrmElencoTipiTiranti::Righe() const { return TipiTiranti.Count(); }

std::vector<std::uint8_t> TfrmElencoTipiTiranti::Identita(int row) const {
  // Rows count from 1; one outside the list has an empty identity. Two types with the same stored
  // form cannot be told apart by it.
  if (row < 1 || row > TipiTiranti.Count()) return {};
  return StoredForm(TipiTiranti[row - 1]);
}

void TfrmElencoTipiTiranti::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  const cTipoTirante* t = GetTipoTirante(row - 1);
  if (!t) return;
  switch (col) {
    case kNumero: value = QString::number(row) + (t->IsUsato() ? " [A]" : ""); break;
    case kDescrizione: value = QString::fromStdString(t->nome); break;
    case kColore: grid_->SetDataCol(kColore, QString(), value, &t->colore); break;
    default: break;
  }
}

void TfrmElencoTipiTiranti::btAggiungiClick() {
  cTipoTirante nuovo;
  nuovo.nome = "Tipologia tirante " + std::to_string(TipiTiranti.Count() + 1);
  // Taken before the add, n is the index the new type gets: with 2 types the name ends in 3 and
  // the row made current is index 2.
  const int n = TipiTiranti.Count();
  AddItem<cTipoTirante>(TipiTiranti, nuovo, [this](cTipoTirante* t) { return new TfrmTipoTirante(this, t); },
                        MSG_DATACNG, [this, n] {
                          Aggiorna();
                          Scegli(n);
                        });
}

void TfrmElencoTipiTiranti::btModificaClick() {
  const int i = Selezionato(TipiTiranti.Count());
  if (i < 0) return;
  ModifyItem<cTipoTirante>(
      TipiTiranti, i, [this, i](cTipoTirante* t) { return new TfrmTipoTirante(this, t, i); },
      [](const cTipoTirante& prima, const cTipoTirante& dopo) {
        // The flags follow from comparing the type before and after the dialog: what IsEqual does
        // not count as a difference goes out as MSG_DATACNG, and anything else as kDataChangeAll.
        return prima.IsEqual(dopo) ? int(MSG_DATACNG) : kDataChangeAll;
      },
      [this] { Aggiorna(); });
}

void TfrmElencoTipiTiranti::btCancellaClick() {
  const int i = Selezionato(TipiTiranti.Count());
  // One type has to remain, so with fewer than two the request ends here without a message.
  if (i < 0 || TipiTiranti.Count() < 2) return;
  if (TipiTiranti[i].IsUsato()) {
    MsgOk("Tipologia utilizzata!! Impossibile calcellarla.", "");
    return;
  }
  // The removal goes through this function because anchor rows hold type indexes: when type 1
  // goes, a row on type 3 must afterwards name type 2.
  EliminaTipoTirante(i);
  Aggiorna();
  SendChanged(MSG_DATACNG);
}

void TfrmElencoTipiTiranti::Button2Click() {
  const int i = Selezionato(TipiTiranti.Count());
  if (i < 0) return;
  // A copy by value: the check, the new area and the new name below leave the original type as it
  // is.
  cTipoTirante copia = TipiTiranti[i];
  // A stored type its rule refuses stays as the file has it, but no copy
  // of it is made.
  if (const std::optional<Impedimento> r = ImpedimentoTipoTirante(copia)) {
    MsgOk(r->Testo(), "");
    return;
  }
  // A new type: its area is its tendon's, whatever the file held for the
  // original (ImpedimentoAreaTirante).
  copia.CalcolaArea();
  copia.nome = Troncato(copia.nome + "b", cTipoTirante::kNomeSize - 1);
  TipiTiranti.Add(copia);
  Aggiorna();
  Scegli(TipiTiranti.Count() - 1);
  SendChanged(MSG_DATACNG);
}

void TfrmElencoTipiTiranti::ZUGrid1Click() {
  const int i = Selezionato(TipiTiranti.Count());
  // The column is tested as well as the row, so a click on the number or the description opens
  // nothing.
  if (i < 0 || grid_->CurrentDataCol() != kColore) return;
  const std::optional<TColor> colore = Platform().ChooseColor(TipiTiranti[i].colore);
  // No colour chosen, or the same one again, counts as no change: nothing is written and no
  // message is sent.
  if (!colore || *colore == TipiTiranti[i].colore) return;
  TipiTiranti[i].colore = *colore;
  // The number and order of the rows are unchanged, so reloading the cell values is enough here.
  grid_->RefreshData();
  SendChanged(MSG_DATACNG);
}

bool TfrmElencoTipiTiranti::eventFilter(QObject* oggetto, QEvent* evento) {
  // The release is watched but not swallowed: after ZUGrid1Click returns, with its dialog closed,
  // the event still goes to the base filter, whose result is the one returned.
  if (oggetto == grid_->viewport() && evento->type() == QEvent::MouseButtonRelease) ZUGrid1Click();
  return TfrmElenco::eventFilter(oggetto, evento);
}
