/*
 * Lists the rows of props in FilePuntoni, shows the section values of the selected one in a side
 * panel, and adds, inserts, edits or deletes rows. Additions and edits follow one pattern: the
 * dialog works on a local object, CheckPuntoni judges it, and only then does the list change,
 * inside CambioConfermato. RefreshElenco and SendAllChanged then bring the window and the rest of
 * the program up to date. Grid rows count from 1, while the handlers work with the index from 0
 * given by Selezionato, negative when nothing is selected.
 */
#include "dialogs/lists/U_frmelencopuntoni.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "controls/Zu_runner.h"
#include "controls/Zu_segueunita.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmdefpuntone.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/IndiciElenchi.h"
#include "model/Puntoni.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"

TSingleWindow<TfrmElencoPuntoni> frmElencoPuntoni;

namespace {

// One line of the side panel. The pointer to member lets a single loop read five different fields
// of a row of props, each with its own caption and unit.
struct ValoreSezione {
  Texts didascalia;
  double cFilePuntoni::*campo;
  TipoUnita unita;
};

// Entry k fills the labels Didascalia k+1 and Valore k+1. The loops in the constructor and in
// MostraSezione count to 5, so a new entry needs them and valori_ extended too.
const ValoreSezione kSezione[5] = {
    {{"Area", "Area"}, &cFilePuntoni::Area, AREA},
    {{"Inerzia", "Inertia"}, &cFilePuntoni::InerziaMinima, INERZIA},
    {{"Modulo di resistenza", "Resistance module"}, &cFilePuntoni::ModuloResistenza, WRES},
    {{"Modulo elastico", "Elastic module"}, &cFilePuntoni::ModuloElastico, PRESS1},
    {{"Tensione di progetto", "Project stress"}, &cFilePuntoni::TensioneProgetto, PRESS1},
};

int FilePuntoniElencate() { return int(FilePuntoni.size()); }

ColonnaGriglia Lunghezza(const char* t) {
  return {.intestazione = {t, t}, .unita = LUNG1, .modificabile = false, .larghezza = 60};
}

}  // namespace

TfrmElencoPuntoni::TfrmElencoPuntoni(QWidget* owner)
    : TfrmElenco(owner, {.name = "frmElencoPuntoni", .caption = {"Puntoni", "Props"}, .help = 228,
                         .size = QSize(900, 300)},
                 {
                     {.name = "ZUGrid1", .kind = kGridRow},
                     {.name = "Panel1", .kind = kCustomRow, .column = 1,
                      .make = [this](QWidget* parent) {
                        auto* p = new QFrame(parent);
                        p->setObjectName("Panel1");
                        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                        p->setAutoFillBackground(true);
                        // The selector uses the object name set above, so the background applies
                        // to this frame and not to the labels inside it.
                        p->setStyleSheet("QFrame#Panel1 { background: rgb(255, 255, 200); }");
                        auto* g = new QGridLayout(p);
                        for (int k = 0; k < 5; ++k) {
                          auto* l = new QLabel(QString::fromStdString(Text(kSezione[k].didascalia)), p);
                          l->setObjectName(QString("Didascalia%1").arg(k + 1));
                          // Left without text here: MostraSezione writes the values, through the
                          // pointers collected in valori_ after the base is built.
                          auto* v = new QLabel(p);
                          v->setObjectName(QString("Valore%1").arg(k + 1));
                          g->addWidget(l, k, 0);
                          g->addWidget(v, k, 1);
                        }
                        p->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
                        return p;
                      }},
                     Pulsante("btaggiungi", {"Aggiungi", "Add"}, [this] { btaggiungiClick(); }),
                     Pulsante("btinserisci", {"Inserisci", "Insert"}, [this] { btinserisciClick(); },
                              [] { return FilePuntoniElencate() > 0; }),
                     Pulsante("btelimina", {"Elimina", "Delete"}, [this] { bteliminaClick(); },
                              [] { return FilePuntoniElencate() > 0; }),
                     Pulsante("btmodifica", {"Modifica", "Edit"}, [this] { btmodificaClick(); },
                              [] { return FilePuntoniElencate() > 0; }),
                 }) {
  // Made by the rows: found once the base has built them.
  for (int k = 0; k < 5; ++k) valori_[k] = findChild<QLabel*>(QString("Valore%1").arg(k + 1));
  ProporzioniColonne(this, {3, 1});
  // The order must agree with the column numbers in ZUGrid1CellLoaded, which picks the field by
  // number.
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"N", "N"}, .tipoDato = TINT, .allineamento = taCenter, .modificabile = false,
                     .larghezza = 30},
                    Lunghezza("Y "), Lunghezza("I "), Lunghezza("Xa "), Lunghezza("Ya "),
                    {.intestazione = {"Vincolo ", "Constraint "}, .tipoDato = TSTRING, .modificabile = false,
                     .larghezza = 75},
                    {.intestazione = {"K ", "K "}, .unita = PRESS1, .modificabile = false, .larghezza = 80},
                    {.intestazione = {"All ", "All "}, .tipoDato = TSTRING, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 40},
                    {.intestazione = {"n° puntoni", "n° props"}, .tipoDato = TINT, .allineamento = taCenter,
                     .modificabile = false, .larghezza = 70}});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { btmodificaClick(); };
  // The panel depends on the selected row alone, so each row change rewrites it.
  grid_->OnRowChanged = [this](QObject*, int, int) { MostraSezione(); };
  // The section's values name their units.
  SegueUnita(this, [this] { MostraSezione(); });
  RefreshElenco();
}

int TfrmElencoPuntoni::Righe() const { return FilePuntoniElencate(); }

// The identity is the whole stored row, so an edited row no longer matches the form it had before.
// A row outside the list gives an empty one.
std::vector<std::uint8_t> TfrmElencoPuntoni::Identita(int row) const {
  if (row < 1 || row > FilePuntoniElencate()) return {};
  return StoredForm(FilePuntoni[std::size_t(row - 1)]);
}

// The panel is filled after the base has refreshed, so that it reads the selection as the refresh
// leaves it.
void TfrmElencoPuntoni::Aggiorna() {
  TfrmElenco::Aggiorna();
  MostraSezione();
}

// With no row selected each line reads "= --", so values of a deleted row do not linger. Otherwise
// the stored value is converted to the unit in use and followed by that unit's label.
void TfrmElencoPuntoni::MostraSezione() {
  const int i = Selezionato(FilePuntoniElencate());
  for (int k = 0; k < 5; ++k) {
    const std::string testo = i < 0 ? "= --"
                                    : "= " + FormatInUnit(FilePuntoni[std::size_t(i)].*kSezione[k].campo,
                                                          kSezione[k].unita, 2) +
                                          " " + UnitLabel(kSezione[k].unita);
    valori_[k]->setText(QString::fromStdString(testo));
  }
}

void TfrmElencoPuntoni::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || row > FilePuntoniElencate()) return;
  const cFilePuntoni& f = FilePuntoni[std::size_t(row - 1)];
  switch (col) {
    case kNumero: value = row; break;
    case kQuota: value = f.Ordinata; break;
    case kInterasse: value = f.Interasse; break;
    case kXa: value = f.PuntoAppoggio.x; break;
    case kYa: value = f.PuntoAppoggio.y; break;
    // A translation stiffness of 0 stands for a rigid support, not for a missing one: such a row
    // shows "Rigido" here and 0 under K.
    case kVincolo: value = QString(f.VincoloAppoggio.kTraslazione == 0 ? "Rigido" : "Elastico"); break;
    case kRigidezza: value = f.VincoloAppoggio.kTraslazione; break;
    case kAllineamento: value = QString(f.Allineamento ? "SFA" : "CEN"); break;
    case kPuntoni: value = f.NumeroPuntoni; break;
    default: break;
  }
}

// Runs the dialog on `fila` for position p and returns true only if it was not cancelled and the
// check passed. It does not insert the accepted row itself: the caller does that, after any test
// of its own.
bool TfrmElencoPuntoni::NuovaFila(cFilePuntoni& fila, int p) {
  const auto scrive = [&] {
    // A copy is inserted, so `fila` stays as the dialog holds it. The flag is set as on the
    // accepted path below, and both ways store the same kind of row.
    cFilePuntoni nuova = fila;
    nuova.VincoloAppoggio.traslazione = 1;
    InserisciFilaPuntoni(p, nuova);
  };
  if (RunModalDialog([&] { return new TfrmDefPuntone(this, &fila, p); }, scrive) == mrCancel) return false;
  // -1 is passed because the new row has no place in the list yet; btmodificaClick passes the
  // row's own index.
  if (!CheckPuntoni(&fila, -1)) return false;
  fila.VincoloAppoggio.traslazione = 1;
  return true;
}

void TfrmElencoPuntoni::btaggiungiClick() {
  cFilePuntoni fila;
  if (!FilePuntoni.empty()) {
    const cFilePuntoni& ultima = FilePuntoni.back();
    // Proposes a place 0.5 below the last row, but no deeper than the excavated height. With a
    // height of 6, a last row at -3 gives -3.5, while one at -5.8 would give -6.3 and is held at
    // -6. The support point also drops by 0.5, without that limit.
    fila.Ordinata = std::max(ultima.Ordinata - 0.5, -Dimensioni.altezzaFuoriTerra);
    fila.PuntoAppoggio.y = ultima.PuntoAppoggio.y - 0.5;
  }
  // Taken before the insertion, the count is the index the new row will have, and is used below to
  // select it.
  const int n = FilePuntoniElencate();
  CambioConfermato([&] {
    // The insertion is tried only after the dialog and the check have succeeded. If either step
    // fails, nothing is announced or redrawn.
    if (!NuovaFila(fila, n) || !InserisciFilaPuntoni(n, fila)) return int(mrCancel);
    SendAllChanged();
    RefreshElenco();
    Scegli(n);
    return int(mrOk);
  });
}

// Rows below the last go at the end, through "Aggiungi": an inserted one
// is refused, and the user is told why.
void TfrmElencoPuntoni::btinserisciClick() {
  // The selected index is also the insertion position, so the new row takes its place and the
  // selected one moves down. With nothing selected the command acts as "Aggiungi".
  const int p = Selezionato(FilePuntoniElencate());
  if (p < 0) return btaggiungiClick();
  cFilePuntoni fila;
  CambioConfermato([&] {
    if (!NuovaFila(fila, p)) return int(mrCancel);
    // Ordinates fall with depth: with the last row at -5, a new one at -6 is refused, while one at
    // exactly -5 passes. The list cannot be empty at this point, as a row was selected.
    if (fila.Ordinata < FilePuntoni.back().Ordinata) {
      MsgOk("Fila non inserita: è più profonda dell'ultima fila; usare Aggiungi.", "");
      return int(mrCancel);
    }
    if (!InserisciFilaPuntoni(p, fila)) return int(mrCancel);
    SendAllChanged();
    RefreshElenco();
    // Selecting comes after RefreshElenco, when the grid already includes the new row.
    Scegli(p);
    return int(mrOk);
  });
}

void TfrmElencoPuntoni::btmodificaClick() {
  const int i = Selezionato(FilePuntoniElencate());
  if (i < 0) return;
  // The dialog edits a copy, so cancelling or failing the check leaves the stored row as it was.
  cFilePuntoni copia = FilePuntoni[std::size_t(i)];
  CambioConfermato([&] {
    const auto scrive = [&] {
      // The index is tested when the write happens, not when the dialog opens, since the list may
      // have become shorter in between.
      if (i < FilePuntoniElencate()) FilePuntoni[std::size_t(i)] = copia;
    };
    if (RunModalDialog([&] { return new TfrmDefPuntone(this, &copia, i); }, scrive) == mrCancel) return int(mrCancel);
    // The same test is repeated after the dialog closes, and it must come before the row is
    // accessed.
    if (i >= FilePuntoniElencate() || !CheckPuntoni(&copia, i)) return int(mrCancel);
    cFilePuntoni& fila = FilePuntoni[std::size_t(i)];
    // Compared before the assignment, after which the two would be equal. Confirming without a
    // change still returns mrOk but sends no notice.
    const bool cambiata = !fila.IsEqual(copia);
    fila = copia;
    RefreshElenco();
    if (cambiata) SendAllChanged();
    return int(mrOk);
  });
}

void TfrmElencoPuntoni::bteliminaClick() {
  const int i = Selezionato(FilePuntoniElencate());
  // Nothing is touched until the user has confirmed. The index is captured by value, so the
  // deletion acts on the row that was confirmed even if the selection moves.
  if (i < 0 || !ConfermaEliminazione(FASE_PUNTONE, i)) return;
  EliminaComeCambio(i, [this, i] {
    EliminaFilaPuntoni(i);
    RefreshElenco();
    SendAllChanged();
  });
}
