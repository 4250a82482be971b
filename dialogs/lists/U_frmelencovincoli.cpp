/*
 * Lists the wall constraints and changes them through TfrmDefVincolo. Add and insert differ in the
 * level they propose and the place they store at, and both end in NuovoVincolo. New and edited
 * constraints are worked on outside the list, inside CambioConfermato, and reach Vincoli once
 * IsSullaParatia accepts their level. Changes are then redisplayed and announced with
 * SendAllChanged. Deletion is confirmed against the phases first.
 */
#include "dialogs/lists/U_frmelencovincoli.h"

#include <algorithm>

#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "dialogs/input/U_frmdefvincolo.h"
#include "foundation/Zu_help.h"
#include "model/IndiciElenchi.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

TSingleWindow<TfrmElencoVincoli> frmElencoVincoli;

namespace {

constexpr const char* kPosizioneErrata = "Posizione vincolo errata";

// A stiffness of 0 means a rigid restraint, not a missing one: with attiva 1, k = 0 gives "V.
// RIGIDO" and k = 500 gives "V. ELASTICO". With attiva 0 the answer is "LIBERO" whatever k holds.
QString Restrizione(std::int32_t attiva, double k) {
  return QString::fromLatin1(!attiva ? "LIBERO" : k == 0 ? "V. RIGIDO" : "V. ELASTICO");
}

// Depends on the stiffness alone: a free restraint that still has a stored value shows that value
// beside "LIBERO".
QString Rigidezza(double k) { return k == 0 ? QString("--") : QString::fromStdString(FormatInUnit(k, UDIM, 3)); }

ColonnaGriglia TestoVincolo(const char* t, int larghezza) {
  return {.intestazione = {t, t}, .tipoDato = TSTRING, .modificabile = false, .larghezza = larghezza};
}

}  // namespace

TfrmElencoVincoli::TfrmElencoVincoli(QWidget* owner)
    : TfrmElenco(owner,
                 {.name = "frmElencoVincoli", .caption = {"Elenco vincoli", "Supports/Constraints"}, .help = 222,
                  .size = QSize(680, 300)},
                 {
                     Pulsante("btadd", {"Aggiungi", "Add"}, [this] { btaddClick(); }),
                     Pulsante("btins", {"Inserisci", "Insert"}, [this] { btinsClick(); }),
                     Pulsante("btelimina", {"Elimina", "Delete"}, [this] { bteliminaClick(); },
                              [] { return !Vincoli.IsEmpty(); }),
                     Pulsante("btmod", {"Modifica", "Edit"}, [this] { btmodClick(); }),
                 }) {
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"N°", "N°"}, .tipoDato = TINT, .allineamento = taCenter, .modificabile = false,
                     .larghezza = 35},
                    {.intestazione = {"Y ", "Y "}, .unita = LUNG1, .modificabile = false, .larghezza = 70},
                    TestoVincolo("Vx ", 90), TestoVincolo("Kx [kg/cm]", 85), TestoVincolo("Vr ", 90),
                    TestoVincolo("Kr [kgm/°]", 85)});
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { btmodClick(); };
  RefreshElenco();
}

int TfrmElencoVincoli::Righe() const { return Vincoli.Count(); }

std::vector<std::uint8_t> TfrmElencoVincoli::Identita(int row) const {
  // Grid rows count from 1; a row outside the list gets an empty identity. Constraints with equal
  // stored forms share theirs.
  if (row < 1 || row > Vincoli.Count()) return {};
  return StoredForm(Vincoli[row - 1]);
}

void TfrmElencoVincoli::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  const VINCOLO* v = GetVincolo(row - 1);
  if (!v) return;
  switch (col) {
    case kNumero: value = row; break;
    case kQuota: value = v->quota; break;
    case kTraslazione: value = Restrizione(v->traslazione, v->kTraslazione); break;
    case kKx: value = Rigidezza(v->kTraslazione); break;
    case kRotazione: value = Restrizione(v->rotazione, v->kRotazione); break;
    case kKr: value = Rigidezza(v->kRotazione); break;
    default: break;
  }
}

// The new constraint lives in this function while the modal dialog edits it through a pointer, so
// the list holds nothing unfinished. The value returned to CambioConfermato is mrOk when it was
// stored and mrCancel otherwise.
void TfrmElencoVincoli::NuovoVincolo(double quota, int p) {
  VINCOLO nuovo;
  nuovo.quota = quota;
  CambioConfermato([&] {
    // Handed to RunModalDialog as its way to store the constraint: it applies the same level check
    // as the code after the dialog, but gives no message, redisplay or announcement.
    const auto scrive = [&] {
      if (nuovo.IsSullaParatia()) InserisciVincolo(std::min(p, Vincoli.Count()), nuovo);
    };
    if (RunModalDialog([&] { return new TfrmDefVincolo(this, &nuovo); }, scrive) == mrCancel) return int(mrCancel);
    // A level off the wall is reported to the user, then ends like a cancelled dialog.
    if (!nuovo.IsSullaParatia()) {
      MsgOk(kPosizioneErrata, "");
      return int(mrCancel);
    }
    // The place is limited to the list's present length: p = 4 with 3 constraints left becomes 3,
    // the end.
    const int posto = std::min(p, Vincoli.Count());
    if (!InserisciVincolo(posto, nuovo)) return int(mrCancel);
    RefreshElenco();
    Scegli(posto);
    SendAllChanged();
    return int(mrOk);
  });
}

void TfrmElencoVincoli::btaddClick() {
  // The proposed level is half a unit below the last constraint, as levels decrease downwards:
  // after -2.0 comes -2.5. An empty list starts at 0. The user can change it in the dialog.
  NuovoVincolo(Vincoli.IsEmpty() ? 0.0 : Vincoli[Vincoli.Count() - 1].quota - 0.5, Vincoli.Count());
}

void TfrmElencoVincoli::btinsClick() {
  const int r = Selezionato(Vincoli.Count());
  if (r < 0) return btaddClick();
  // Before the first constraint there is no upper neighbour, so the level goes up by 0.5 but not
  // above 0: -2.0 gives -1.5, and -0.3 gives 0. Elsewhere it is the midpoint: between -2.0 and
  // -3.0, -2.5.
  const double quota = r == 0 ? std::min(Vincoli[0].quota + 0.5, 0.0) : (Vincoli[r - 1].quota + Vincoli[r].quota) / 2;
  NuovoVincolo(quota, r);
}

// An unchanged edit sends nothing: all flags would throw the results away.
void TfrmElencoVincoli::btmodClick() {
  const int i = Selezionato(Vincoli.Count());
  if (i < 0) return;
  // The dialog edits a copy, so cancelling or a refused level leaves the list's constraint as it
  // was.
  VINCOLO copia = Vincoli[i];
  CambioConfermato([&] {
    const auto scrive = [&] {
      if (copia.IsSullaParatia() && i < Vincoli.Count()) Vincoli[i] = copia;
    };
    if (RunModalDialog([&] { return new TfrmDefVincolo(this, &copia); }, scrive) == mrCancel) return int(mrCancel);
    if (!copia.IsSullaParatia()) {
      MsgOk(kPosizioneErrata, "");
      return int(mrCancel);
    }
    // The index is tested before the comparison, which would otherwise read past the end if the
    // list had become shorter.
    if (i >= Vincoli.Count() || copia == Vincoli[i]) return int(mrOk);
    Vincoli[i] = copia;
    RefreshElenco();
    SendAllChanged();
    return int(mrOk);
  });
}

void TfrmElencoVincoli::bteliminaClick() {
  const int i = Selezionato(Vincoli.Count());
  // ConfermaEliminazione is given the kind and index of the constraint, as phase operations name
  // it; a refusal ends here with nothing changed.
  if (i < 0 || !ConfermaEliminazione(FASE_VINCOLO, i)) return;
  EliminaComeCambio(i, [this, i] {
    // Removed before the redisplay and the announcement, so both work on the shortened list.
    EliminaVincolo(i);
    RefreshElenco();
    SendAllChanged();
  });
}
