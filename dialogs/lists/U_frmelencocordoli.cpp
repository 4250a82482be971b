/*
 * Lists the capping beams and adds, inserts, edits or deletes them in the global Cordoli table.
 * Adding and inserting share NuovoCordolo, which differs only in the place it is given; editing
 * works on a copy that is written back to the table. The beam dialog can also change records
 * outside the beam, so a snapshot of them is taken before it opens and put back if the new beam is
 * cancelled or refused. Deletion first rules out the top beam and beams still in use.
 */
#include "dialogs/lists/U_frmelencocordoli.h"

#include <algorithm>

#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "foundation/Zu_help.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/IndiciElenchi.h"
#include "model/Inviluppi.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"

TSingleWindow<TfrmElencoCordoli> frmElencoCordoli;

namespace {

// The smaller of counter and table size, never below 0, so that an index checked against it stays
// inside the vector.
int CordoliElencati() { return std::clamp(Lavoro.nCordoli, 0, std::int32_t(Cordoli.size())); }

// Text columns although they show quantities, because a cell may hold "--" in place of a number.
ColonnaGriglia Sezione(const char* t, TipoUnita u) {
  return {.intestazione = {t, t}, .tipoDato = TSTRING, .unita = u, .modificabile = false, .larghezza = 75};
}

// A concrete beam shows B and H with "--" under A and W; a steel one the reverse. The value is
// formatted here, since a text cell takes it ready made.
QString SeMateriale(const CORDOLO& c, std::int32_t materiale, double valore, TipoUnita u) {
  return QString::fromStdString(c.Materiale == materiale ? FormatInUnit(valore, u, 2) : "--");
}

// What the beam dialog writes besides the beam when it is confirmed: the
// levels of the rows on it, the wall type's top beam, the results view's
// steel-beam switch. Kept so that nothing of it outlives a cancel.
TKeptRecords CollegatiAlCordolo() {
  TKeptRecords kept;
  kept.Keep(FileTiranti).Keep(Tipologia).Keep(VistaRisultati);
  return kept;
}

}  // namespace

TfrmElencoCordoli::TfrmElencoCordoli(QWidget* owner)
    : TfrmElenco(owner, {.name = "frmElencoCordoli", .caption = {"Cordoli", "Curbs"}, .help = 224,
                         .size = QSize(680, 300)},
                 {
                     Pulsante("btAggiungi", {"Aggiungi", "Add"}, [this] { btAggiungiClick(); }),
                     Pulsante("btInserisci", {"Inserisci", "Insert"}, [this] { btInserisciClick(); }),
                     Pulsante("btElimina", {"Elimina", "Delete"}, [this] { btEliminaClick(); }),
                     Pulsante("btModifica", {"Modifica", "Edit"}, [this] { btModificaClick(); }),
                 }) {
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"N", "N"}, .tipoDato = TINT, .allineamento = taCenter, .modificabile = false,
                     .larghezza = 35},
                    {.intestazione = {"Y ", "Y "}, .unita = LUNG1, .modificabile = false, .larghezza = 70},
                    {.intestazione = {"Tipo", "Type"}, .tipoDato = TSTRING, .modificabile = false, .larghezza = 55},
                    Sezione("B ", LUNG2), Sezione("H ", LUNG2), Sezione("A ", AREA), Sezione("W ", WRES)});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { btModificaClick(); };
  RefreshElenco();
}

int TfrmElencoCordoli::Righe() const { return CordoliElencati(); }

std::vector<std::uint8_t> TfrmElencoCordoli::Identita(int row) const {
  if (row < 1 || row > CordoliElencati()) return {};
  return StoredForm(Cordoli[std::size_t(row - 1)]);
}

void TfrmElencoCordoli::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > CordoliElencati()) return;
  const CORDOLO& c = Cordoli[std::size_t(row - 1)];
  switch (col) {
    case kNumero: value = row; break;
    case kQuota: value = c.Quota; break;
    case kTipo: value = QString(c.Materiale == CORDOLO_CA ? "CLS" : "Altro"); break;
    case kBase: value = SeMateriale(c, CORDOLO_CA, c.Base, LUNG2); break;
    case kAltezza: value = SeMateriale(c, CORDOLO_CA, c.Altezza, LUNG2); break;
    case kArea: value = SeMateriale(c, CORDOLO_ACCIAIO, c.Area, AREA); break;
    case kModulo: value = SeMateriale(c, CORDOLO_ACCIAIO, c.ModuloResistenza, WRES); break;
    default: break;
  }
}

// The table has room for 32 beams: a 33rd is refused before the dialog.
void TfrmElencoCordoli::NuovoCordolo(int p) {
  if (CordoliElencati() >= NUMERO_CORDOLI) {
    MsgOk("Numero massimo di cordoli raggiunto (32).", "");
    return;
  }
  // The snapshot must precede the dialog, or it would already contain what the dialog wrote.
  const TKeptRecords kept = CollegatiAlCordolo();
  CambioConfermato([&] {
    const int esito = AddItem<CORDOLO>(
        CORDOLO(), [this, p](CORDOLO* c) { return new TfrmDefCordolo(this, c, p, 1); },
        [p, &kept](const CORDOLO& c) {
          // A refused insertion undoes the linked records just as a cancel does; otherwise they
          // would describe a beam that is not in the table.
          if (InserisciCordolo(p, c)) return true;
          kept.Restore();
          return false;
        },
        [this, p] {
          // The list is reloaded first so that the new beam's row exists when it is selected.
          RefreshElenco();
          Scegli(p);
        });
    if (esito == mrCancel) kept.Restore();
    return esito;
  });
}

// The place equal to the count is the one after the last beam: with 4 beams, p is 4.
void TfrmElencoCordoli::btAggiungiClick() { NuovoCordolo(CordoliElencati()); }

void TfrmElencoCordoli::btInserisciClick() {
  const int p = Selezionato(CordoliElencati());
  // Nothing goes before the top beam.
  if (p < 1) return;
  // The test above stops both a missing selection (-1) and the top beam (0).
  NuovoCordolo(p);
}

void TfrmElencoCordoli::btModificaClick() {
  const int i = Selezionato(CordoliElencati());
  if (i < 0) return;
  TKeptRecords kept = CollegatiAlCordolo();
  // Cordoli joins the snapshot here, unlike in NuovoCordolo, because `scrive` overwrites the table
  // entry directly.
  kept.Keep(Cordoli);
  CORDOLO copia = Cordoli[std::size_t(i)];
  // The index is checked again at the time of writing, since the table may have become shorter
  // while the dialog was open.
  const auto scrive = [i, &copia] {
    if (i < CordoliElencati()) Cordoli[std::size_t(i)] = copia;
  };
  RunCommandDialog(
      kept, [this, i, &copia] { return new TfrmDefCordolo(this, &copia, i, 0); },
      [this, &scrive] {
        scrive();
        RefreshElenco();
      },
      scrive);
}

void TfrmElencoCordoli::btEliminaClick() {
  const int i = Selezionato(CordoliElencati());
  if (i < 0) return;
  if (i == 0) {
    MsgOk("Impossibile eliminare il cordolo di testa", "");
    return;
  }
  // CordoloUsato takes the beam's number, counted from 1, while EliminaCordolo below takes its
  // index: for the third row, 3 here and 2 there.
  if (CordoloUsato(i + 1)) {
    MsgOk("Impossibile eliminare il cordolo. Eliminare prima i tiranti afferenti a questo cordolo.", "");
    return;
  }
  // The list is reloaded before the change is announced, so it already matches the table when
  // other windows react.
  EliminaComeCambio(i, [this, i] {
    EliminaCordolo(i);
    RefreshElenco();
    SendAllChanged();
  });
}
