/*
 * Shows the anchor rows in a grid and keeps them in depth order as they are added, inserted or
 * edited. Those handlers run TfrmDefTirante on a row and, once it is stored, call RefreshElenco,
 * which sorts FileTiranti, redisplays and makes the followed row current at its new place.
 * Deletion asks for confirmation first, then takes the same path and sends all flags. A double
 * click on the window outside the grid sorts too, and announces the sort if it moved something.
 * Indexes are from 0 in the list and from 1 in the grid.
 */
#include "dialogs/lists/U_frmelencotiranti.h"

#include <QMouseEvent>

#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmdeftirante.h"
#include "model/IndiciElenchi.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"

TSingleWindow<TfrmElencoTiranti> frmElencoTiranti;

namespace {


// Only strand anchors are designed with a bond length.
FILE_TIRANTI SenzaFondazioneSeNonTrefoli(FILE_TIRANTI f) {
  // The row comes by value, so the caller's row is untouched. One whose type is not found keeps
  // its bond length, as does one of type TIRANTE_ATTIVO_TREFOLI. New rows pass through here when
  // they are stored; edited rows do not.
  const cTipoTirante* tipo = f.GetTipo();
  if (tipo && tipo->tipo != TIRANTE_ATTIVO_TREFOLI) f.fondazione = 0;
  return f;
}

// A snapshot of the whole list in stored form. Compared before and after a sort it tells whether
// the order changed; two rows with identical content changing places would not show.
std::vector<std::uint8_t> Ordine() { return StoredForm(FileTiranti); }

}  // namespace

TfrmElencoTiranti::TfrmElencoTiranti(QWidget* owner)
    : TfrmElenco(owner,
                 {.name = "frmElencoTiranti", .caption = {"Tiranti", "Anchors"}, .help = 226, .size = QSize(700, 300)},
                 {
                     Pulsante("btAggiungi", {"Aggiungi", "Add"}, [this] { btAggiungiClick(); }),
                     Pulsante("btInserisci", {"Inserisci", "Insert"}, [this] { btInserisciClick(); }),
                     Pulsante("btElimina", {"Elimina", "Delete"}, [this] { btEliminaClick(); },
                              [] { return !FileTiranti.IsEmpty(); }),
                     Pulsante("btModifica", {"Modifica", "Edit"}, [this] { btModificaClick(); },
                              [] { return !FileTiranti.IsEmpty(); }),
                 }) {
  const auto testo = [](Texts t, eTextAlign a, Texts hint = {}) {
    return ColonnaGriglia{.intestazione = std::move(t), .tipoDato = TSTRING, .allineamento = a,
                          .modificabile = false, .hint = std::move(hint)};
  };
  const auto numero = [](const char* t, TipoUnita u, Texts hint) {
    return ColonnaGriglia{.intestazione = {t, t}, .unita = u, .modificabile = false, .hint = std::move(hint)};
  };
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"C", "C"}, .tipoDato = TINT, .allineamento = taCenter, .modificabile = false,
                     .hint = {"Indice cordolo", "Index"}},
                    numero("Y ", LUNG1, {"Ordinata fila da testa paratia", "y-coordinates from top"}),
                    numero("I ", LUNG1, {"Interasse fila", "Row distance"}),
                    numero("An ", ANGOLI, {"Inclinazione fila", "Row slope"}),
                    testo({"Tipologia", "Type"}, taLeftJustify),
                    testo({"All", "All"}, taCenter, {"Allineamento", "Alignement"}),
                    {.intestazione = {"n° tiranti", "n° anchors"}, .tipoDato = TINT, .allineamento = taCenter,
                     .modificabile = false},
                    testo({" ", " "}, taLeftJustify, {"Colore tipologia", "Colour type"})});
  // The widths are set by column number, so the columns must be defined first. The first pair
  // fixes the element type, which lets the others be plain braces.
  for (auto [col, larghezza] : {std::pair{kCordolo, 30}, {kQuota, 60}, {kInterasse, 60}, {kInclinazione, 60},
                                {kTipologia, 140}, {kAllineamento, 40}, {kNumero, 70}, {kColore, 30}})
    grid_->SetWidthCol(col, larghezza);
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { btModificaClick(); };
  // Opening changes nothing: rows out of depth order are shown so.
  Aggiorna();
}

int TfrmElencoTiranti::Righe() const { return FileTiranti.Count(); }

void TfrmElencoTiranti::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  const FILE_TIRANTI* f = GetFilaTiranti(row - 1);
  if (!f) return;
  // The type can be missing: the name is then shown empty, and the colour cell gets a null pointer
  // in place of a colour.
  const cTipoTirante* tipo = f->GetTipo();
  switch (col) {
    case kCordolo: value = f->cordolo; break;
    case kQuota: value = f->quota; break;
    case kInterasse: value = f->interasse; break;
    case kInclinazione: value = f->inclinazione; break;
    case kTipologia: value = QString::fromStdString(tipo ? tipo->nome : std::string()); break;
    case kAllineamento: value = QString(f->allineamento ? "SFA" : "CEN"); break;
    case kNumero: value = f->nTiranti; break;
    case kColore: grid_->SetDataCol(kColore, QString(), value, tipo ? &tipo->colore : nullptr); break;
    default: break;
  }
}

bool TfrmElencoTiranti::RefreshElenco(int segui) {
  // The current row has to be read before the sort, because afterwards the same index may belong
  // to another row.
  if (segui < 0) segui = Selezionato(FileTiranti.Count());
  bool mosse = false;
  // With fewer than two rows there is nothing to order: the sort is skipped and the result is
  // false.
  if (FileTiranti.Count() > 1) {
    const auto prima = Ordine();
    // SortTiranti takes the index of the row to follow and returns where it ended up: if row 2
    // goes to the top, segui becomes 0.
    segui = SortTiranti(segui);
    mosse = Ordine() != prima;
  }
  Aggiorna();
  // Chosen after the redisplay, with the index as it is after the sort.
  Scegli(segui);
  return mosse;
}

void TfrmElencoTiranti::btAggiungiClick() {
  const int n = FileTiranti.Count();
  // The place is read when the row is stored, not when the dialog opened, so the row goes to the
  // end of the list as it is then. The dialog's last argument is 1 for a new row and 0 for an
  // edit.
  AddItem<FILE_TIRANTI>(
      FILE_TIRANTI(), [this, n](FILE_TIRANTI* f) { return new TfrmDefTirante(this, f, n, 1); },
      [](const FILE_TIRANTI& f) { return InserisciFilaTiranti(FileTiranti.Count(), SenzaFondazioneSeNonTrefoli(f)); },
      [this] { RefreshElenco(FileTiranti.Count() - 1); });
}

void TfrmElencoTiranti::btInserisciClick() {
  const int p = Selezionato(FileTiranti.Count());
  // Without a current row there is no place to insert before, so the request becomes an add at the
  // end.
  if (p < 0) return btAggiungiClick();
  // Place p is where the row enters the list; the sort in RefreshElenco decides where it stays. A
  // row inserted at 1 whose depth belongs at 3 ends at 3, and is current there.
  AddItem<FILE_TIRANTI>(
      FILE_TIRANTI(), [this, p](FILE_TIRANTI* f) { return new TfrmDefTirante(this, f, p, 1); },
      [p](const FILE_TIRANTI& f) { return InserisciFilaTiranti(p, SenzaFondazioneSeNonTrefoli(f)); },
      [this, p] { RefreshElenco(p); });
}

// The row dialog announces or restores an anchor type edited from it, so
// only the row is compared here.
void TfrmElencoTiranti::btModificaClick() {
  const int i = Selezionato(FileTiranti.Count());
  if (i < 0) return;
  ModifyItem<FILE_TIRANTI>(FileTiranti, i, [this, i](FILE_TIRANTI* f) { return new TfrmDefTirante(this, f, i, 0); },
                           [this, i] { RefreshElenco(i); });
}

void TfrmElencoTiranti::btEliminaClick() {
  const int i = Selezionato(FileTiranti.Count());
  // The confirmation comes before any change, so a refusal leaves the rows and the phases as they
  // were.
  if (i < 0 || !ConfermaEliminazione(FASE_TIRANTE, i)) return;
  EliminaComeCambio(i, [this, i] {
    EliminaFilaTiranti(i);
    // Whether the sort moved rows does not matter here: the deletion itself already calls for all
    // flags.
    RefreshElenco();
    SendAllChanged();
  });
}

void TfrmElencoTiranti::FormDblClick() {
  // Rows already in order send nothing, so a double click that changes nothing does not cost the
  // stored results.
  if (RefreshElenco()) SendAllChanged();
}

void TfrmElencoTiranti::mouseDoubleClickEvent(QMouseEvent* event) {
  // Edits still pending must be committed before the rows are sorted; if CommitAll fails there is
  // no sort. The base handler gets the event either way.
  if (event->button() == Qt::LeftButton && CommitAll()) FormDblClick();
  TfrmElenco::mouseDoubleClickEvent(event);
}
