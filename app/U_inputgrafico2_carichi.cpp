// The engine's edits of the loads on the wall (mode 1) and on the ground
// profile (mode 2) of the shown condition, and of the constraints on the
// wall (mode 3): insert through the element's dialog, drag, modify, delete.

#include <algorithm>

#include "app/FinestreInput.h"
#include "app/U_frminputgrafico.h"
#include "app/U_inputgrafico2.h"
#include "drawing/DisegnoCarichi.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/IndiciElenchi.h"
#include "model/Opzioni.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "platform/DataChange.h"
#include "platform/Tcanvas.h"

namespace {

// The abscissa of the uphill profile's last vertex, the far limit for a new ground load. An empty
// profile gives 0, so a click at a positive abscissa is then refused.
double UltimoMonte() { return ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0.0; }

// Equality as the edits of this file mean it: two records are equal when their stored forms are.
// It decides whether an edit changed anything and so whether the main window is told.
template <class T>
bool Uguali(const T& a, const T& b) {
  return StoredForm(a) == StoredForm(b);
}

// Modes other than 2, the constraints' mode 3 included, get the wall loads here. The drag
// functions therefore branch on MODO_VINCOLI before they reach this list.
Lista<CARICO>& Carichi(const TfrmInputGrafico& w) {
  return w.ModoInput == MODO_CARPROF ? CarichiProfilo : CarichiParatia;
}

// Null for an index outside the list, -1 (nothing picked) included. The drag keeps only the index
// and looks the load up again at each step and each painting, so no pointer into the list is held
// between them.
CARICO* Carico(const TfrmInputGrafico& w, int i) {
  Lista<CARICO>& l = Carichi(w);
  return i >= 0 && i < l.Count() ? &l[i] : nullptr;
}

VINCOLO* Vincolo(int i) { return i >= 0 && i < Vincoli.Count() ? &Vincoli[i] : nullptr; }

// One load as the window draws it, in colour state `stato` (0 black, 1 red).
void DisegnaCarico(ZU_Dxf& dc, const CARICO& c, int stato) {
  // Read at each drawing: this is how the switch that PremiCarico sets to 0 takes effect on the
  // wall loads while a drag lasts.
  const std::int32_t testo = OpzioniQuoteCarichi.quotaCarichiInput;
  CARICO copia = c;
  if (copia.suProfilo == 1)
    DrawCarico(&dc, &copia, 0, stato);
  else if (copia.tipo == CARICO_DISTRIBUITO)
    copia.DrawDistribuito(&dc, testo, stato);
  else
    copia.DrawConcentrato(&dc, 0, testo, stato);
}

void DisegnaVincolo(ZU_Dxf& dc, const VINCOLO& v, int evidenzia) { v.Draw(&dc, -kSpessoreParete, evidenzia, 1); }

// Runs an element dialog with the element shown highlighted over the frame.
// `scrive` is what the tool writes once the dialog is accepted: tried at
// its Accetta, so that what the change takes away is asked there.
int DialogoEvidenziato(TfrmInputGrafico& w, std::function<void(ZU_Dxf&)> evidenzia,
                       const std::function<QDialog*()>& dialogo, const std::function<void()>& scrive) {
  w.Evidenzia(std::move(evidenzia));
  const int esito = RunModalDialog(dialogo, scrive);
  // Cleared on accept and on cancel alike. The insert and modify tools pass a drawing that refers
  // to their own local record, so it must be gone before they return.
  w.Evidenzia({});
  return esito;
}

// Raises the number of conditions to cover the shown one, whose index counts from 0, and never
// lowers it: with 1 condition counted and index 2 shown it becomes 3.
void ContaCondizione(const TfrmInputGrafico& w) {
  Lavoro.nCondizioni = std::max(Lavoro.nCondizioni, w.Condizione + 1);
}

// The common end of most edits. The records must be written before the call, since the window is
// drawn again first and the main window told after.
void Fatto(TfrmInputGrafico& w) {
  w.Ridisegna();
  SendDataChangeToMain(kDataChangeAll, 0);
}

}  // namespace

double QuotaNuovoCarico(const TfrmInputGrafico& w) {
  // Starts 20 drawing units beyond the wall's thickness; each distributed load of the shown
  // condition then pushes the place further out.
  double x = kSpessoreParete + 20;
  const double rif = OpzioniQuoteCarichi.riferimentoDistribuitiParatia;
  // Written as a negation so that a NaN is refused along with zero and negative values; rif is the
  // divisor below.
  if (!(rif > 0)) return x;
  for (const CARICO& c : CarichiParatia) {
    if (c.condizione != w.Condizione || c.tipo != CARICO_DISTRIBUITO) continue;
    // The width a load takes as drawn, from the lowest to the highest of 0, q1 and q2, plus a
    // fifth as clearance. With q1 = 1000, q2 = -500 and rif = 1000 the span is 1500, which adds
    // 1.2 * 1500 * 100 / 1000 = 180 units.
    x += 1.2 * (std::max({0.0, c.q1, c.q2}) - std::min({0.0, c.q1, c.q2})) * 100 / rif;
  }
  return x;
}

// ---- insert ------------------------------------------------------------------------------------------

void InserisciCaricoParatia(TfrmInputGrafico& w, TPoint p) {
  const auto& dialogo = FinestreInput().carico;
  if (!dialogo) return;
  // Only the level of the click counts: the load's own abscissa is set to 0, on the wall.
  const double y = SnapCarichi(MODO_CARICHI, cPoint2D(p.x, p.y) / ScalaDisegno).y;
  CARICO c;
  c.condizione = w.Condizione;
  c.tipo = CARICO_CONCENTRATO;
  c.suProfilo = 0;
  c.punto = {0.0, y};
  c.momento = 0.0;
  c.fx = 1000.0;
  c.fy = 0.0;
  // Ready for a change of kind in the dialog.
  c.p1.y = y;
  // A distributed load starts 1 m long, downwards from the click: at level -2 it runs from -2 to
  // -3.
  c.p2.y = y - 1.0;
  c.q1 = c.q2 = 0.0;
  const auto valido = [&c] { return !(c.tipo == CARICO_CONCENTRATO && !c.IsSullaParatia()); };
  // Run at the dialog's Accetta as a trial and again once it has closed. It works on a copy, so
  // both runs start from the same c, and the trial's load must not remain or the list would hold
  // it twice. The abscissa is worked out before the load is added, so the load does not count
  // itself.
  const auto scrivi = [&w, &c] {
    CARICO nuovo = c;
    if (nuovo.tipo == CARICO_DISTRIBUITO) nuovo.punto.x = QuotaNuovoCarico(w) / 100;
    CarichiParatia.Add(nuovo);
    ContaCondizione(w);
  };
  const int esito = DialogoEvidenziato(
      w, [&c](ZU_Dxf& dc) { DisegnaCarico(dc, c, 1); }, [&] { return dialogo(&w, &c); },
      [&] {
        if (valido()) scrivi();
      });
  // Tested again because the trial reports no refusal: an invalid load is just not written there.
  // The redraw is all that is left to do here.
  if (esito == mrCancel || !valido()) {
    w.Ridisegna();
    return;
  }
  scrivi();
  AggiornaElenco(FinestreInput().carichiParatia);
  // Before Fatto, so that the redraw uses the updated scale.
  UpdateScaleCarichi(0);
  Fatto(w);
}

void InserisciCaricoProfilo(TfrmInputGrafico& w, TPoint p) {
  const auto& dialogo = FinestreInput().caricoProfilo;
  if (!dialogo) return;
  // The raw click is tested, before the snap: with the profile ending at 10 m and a step of 0.5, a
  // click at 10.1 is refused although the snap would bring it to 10.
  if (p.x / ScalaDisegno > UltimoMonte()) {
    MsgOk("Posizione carico errata: esterno al profilo!", "");
    return;
  }
  const cPoint2D m = SnapCarichi(MODO_CARPROF, cPoint2D(p.x, p.y) / ScalaDisegno);
  CARICO c;
  c.InitDefault(NUOVO_CARICO_PROFILO, m.x, m.y, w.Condizione);
  // The copy is put on the profile, not c, so the check after the dialog sees the load as the user
  // left it and not as the trial moved it.
  const auto scrivi = [&w, &c] {
    CARICO nuovo = c;
    nuovo.SnapToProfilo();
    CarichiProfilo.Add(nuovo);
    ContaCondizione(w);
  };
  const int esito = DialogoEvidenziato(
      w, [&c](ZU_Dxf& dc) { DisegnaCarico(dc, c, 1); }, [&] { return dialogo(&w, &c); },
      [&] {
        if (CheckCaricoProfilo(c, 0)) scrivi();
      });
  if (esito == mrCancel || !CheckCaricoProfilo(c, 1)) {
    w.Ridisegna();
    return;
  }
  scrivi();
  UpdateScaleCarichi(1);
  Fatto(w);
  AggiornaElenco(FinestreInput().carichiProfilo);
}

void InserisciVincolo(TfrmInputGrafico& w, TPoint p) {
  const auto& dialogo = FinestreInput().vincolo;
  if (!dialogo) return;
  VINCOLO v;
  v.quota = SnapCarichi(MODO_VINCOLI, cPoint2D(p.x, p.y) / ScalaDisegno).y;
  v.traslazione = 1;
  v.rotazione = 0;
  v.kTraslazione = v.kRotazione = 0.0;
  const int esito = DialogoEvidenziato(
      w, [&v](ZU_Dxf& dc) { DisegnaVincolo(dc, v, 1); }, [&] { return dialogo(&w, &v); },
      [&v] {
        if (v.IsSullaParatia()) Vincoli.Add(v);
      });
  if (esito == mrCancel || !v.IsSullaParatia()) {
    w.Ridisegna();
    return;
  }
  Vincoli.Add(v);
  w.Ridisegna();
  AggiornaElenco(FinestreInput().vincoli);
  SendDataChangeToMain(kDataChangeAll, 0);
}

// ---- drag ----------------------------------------------------------------------------------------------

void PremiCarico(TfrmInputGrafico& w, const cPoint2D& m) {
  int i = -1;
  switch (w.ModoInput) {
    case MODO_CARICHI:
      i = PickCaricoParatia(m, w.Condizione, RaggioPresa(w));
      break;
    case MODO_CARPROF:
      i = PickCaricoProfilo(m, w.Condizione, RaggioPresa(w));
      break;
    case MODO_VINCOLI:
      i = PickVincolo(m, RaggioPresa(w));
      break;
    default:
      return;
  }
  // Nothing within reach: the selection is untouched and no drag starts.
  if (i < 0) return;
  w.sel.indice = i;
  w.sel.trascina = 1;
  // A constraint drag leaves the dimension switch alone, so its release and its cancel return
  // before the lines that restore the switch.
  if (w.ModoInput == MODO_VINCOLI) {
    w.sel.vincoloSalvato = Vincoli[i];
    w.Trascinamento([&w](ZU_Dxf& dc) {
      const VINCOLO* v = Vincolo(w.sel.indice);
      if (!v) return;
      // With this pen mode a second identical drawing undoes the first. The saved element erases
      // its image from the frame and the current one appears; at the press the two coincide and
      // the picture stays as it was.
      dc.Canvas->SetROP2(R2_NOTXORPEN);
      DisegnaVincolo(dc, w.sel.vincoloSalvato, 0);
      DisegnaVincolo(dc, *v, 0);
    });
    return;
  }
  // The load's dimension texts are left out while it moves.
  w.quotaCarichiSalvata = OpzioniQuoteCarichi.quotaCarichiInput;
  // Every end of the drag has to put the saved value back, whether the load is kept, refused or
  // cancelled.
  OpzioniQuoteCarichi.quotaCarichiInput = 0;
  w.sel.caricoSalvato = Carichi(w)[i];
  w.Trascinamento([&w](ZU_Dxf& dc) {
    const CARICO* c = Carico(w, w.sel.indice);
    if (!c) return;
    dc.Canvas->SetROP2(R2_NOTXORPEN);
    DisegnaCarico(dc, w.sel.caricoSalvato, 0);
    DisegnaCarico(dc, *c, 0);
  });
}

void TrascinaCarico(TfrmInputGrafico& w, const cPoint2D& d) {
  if (w.ModoInput == MODO_VINCOLI) {
    // Steps add up without snap or check; both are left to the release, so during the drag the
    // level may lie off the wall.
    if (VINCOLO* v = Vincolo(w.sel.indice)) v->quota += d.y;
    return;
  }
  CARICO* c = Carico(w, w.sel.indice);
  if (!c) return;
  const bool profilo = w.ModoInput == MODO_CARPROF;
  // A load slides along one axis only: by abscissa on the ground, by level on the wall.
  if (c->tipo == CARICO_CONCENTRATO) {
    (profilo ? c->punto.x : c->punto.y) += profilo ? d.x : d.y;
  } else if (profilo) {
    c->p1.x += d.x;
    c->p2.x += d.x;
  } else {
    c->p1.y += d.y;
    c->p2.y += d.y;
  }
  // The abscissa has changed, so the load is set on the profile again at each step.
  if (profilo) c->SnapToProfilo();
}

void RilasciaCarico(TfrmInputGrafico& w, TPoint p, const cPoint2D& passo) {
  // The snapped mouse point places constraints and concentrated loads outright, whatever the moves
  // added up to. A distributed load may be held anywhere along its length, so it is placed from
  // its own start plus the last step.
  const cPoint2D rilascio = SnapCarichi(w.ModoInput, cPoint2D(p.x, p.y) / ScalaDisegno);
  if (w.ModoInput == MODO_VINCOLI) {
    VINCOLO* v = Vincolo(w.sel.indice);
    if (!v) return;
    v->quota = rilascio.y;
    // Checked after the snap, which can itself carry the level off the wall.
    if (!v->IsSullaParatia()) *v = w.sel.vincoloSalvato;
    AggiornaElenco(FinestreInput().vincoli);
    if (!Uguali(*v, w.sel.vincoloSalvato)) SendDataChangeToMain(kDataChangeAll, 0);
    return;
  }
  // Ahead of the lookup, so the switch comes back even when the load is no longer there.
  OpzioniQuoteCarichi.quotaCarichiInput = w.quotaCarichiSalvata;
  CARICO* c = Carico(w, w.sel.indice);
  if (!c) return;
  const bool profilo = w.ModoInput == MODO_CARPROF;
  if (c->tipo == CARICO_CONCENTRATO) {
    (profilo ? c->punto.x : c->punto.y) = profilo ? rilascio.x : rilascio.y;
  } else if (profilo) {
    // The length of the load is kept; its start lands on the snap.
    const double L = c->p2.x - c->p1.x;
    // With a step of 0.5, a load from 2.3 to 5.3 and a last step of 0.1 has its start at 2.4,
    // snapped to 2.5; its end goes to 5.5.
    c->p1.x = SnapCarichi(MODO_CARPROF, {c->p1.x + passo.x, c->p1.y}).x;
    c->p2.x = c->p1.x + L;
  } else {
    const double L = c->p1.y - c->p2.y;
    // The same by level, the upper end leading: from -1.2 to -3.2 with a last step of -0.1, the
    // start at -1.3 snaps to -1.5 and the other end goes to -3.5.
    c->p1.y = SnapCarichi(MODO_CARICHI, {c->p1.x, c->p1.y + passo.y}).y;
    c->p2.y = c->p1.y - L;
  }
  const bool valido = profilo ? CheckCaricoProfilo(*c, 1) != 0 : c->IsSullaParatia() != 0;
  if (!valido)
    *c = w.sel.caricoSalvato;
  else if (profilo)
    c->SnapToProfilo();
  AggiornaElenco(profilo ? FinestreInput().carichiProfilo : FinestreInput().carichiParatia);
  // A refused load equals the saved one by now, as does one that snapped back to its old place:
  // neither is told.
  if (!Uguali(*c, w.sel.caricoSalvato)) SendDataChangeToMain(kDataChangeAll, 0);
}

// The moves of the drag neither reload a list window nor tell the main window, so putting the
// record back is enough here.
void AnnullaCarico(TfrmInputGrafico& w) {
  if (w.ModoInput == MODO_VINCOLI) {
    if (VINCOLO* v = Vincolo(w.sel.indice)) *v = w.sel.vincoloSalvato;
    return;
  }
  OpzioniQuoteCarichi.quotaCarichiInput = w.quotaCarichiSalvata;
  if (CARICO* c = Carico(w, w.sel.indice)) *c = w.sel.caricoSalvato;
}

// ---- modify -------------------------------------------------------------------------------------------

void ModificaCaricoParatia(TfrmInputGrafico& w, const cPoint2D& p) {
  const auto& dialogo = FinestreInput().carico;
  const int i = PickCaricoParatia(p, w.Condizione, RaggioPresa(w));
  if (i < 0 || !dialogo) return;
  // The dialog starts a change of kind from the other kind's defaults.
  const auto azzera = [](CARICO& c) {
    if (c.tipo == CARICO_CONCENTRATO) {
      c.p1 = c.p2 = {0.0, 0.0};
      c.q1 = c.q2 = 1000.0;
    } else {
      c.punto = {0.0, 0.0};
      c.momento = 0.0;
      c.fx = 1000.0;
      c.fy = 0.0;
    }
  };
  // The fields of the unused kind are reset in the reference too, not only in the copy. Otherwise
  // leftovers in them would make a dialog accepted untouched look like a change.
  CARICO prima = CarichiParatia[i];
  azzera(prima);
  CARICO copia = prima;
  // The index is tested again because the list may have become shorter while the dialog was open.
  // An unchanged load counts as not valid and leaves by the same way as a refused one.
  const auto valido = [&] { return copia.IsSullaParatia() && i < CarichiParatia.Count() && !Uguali(copia, prima); };
  const int esito = DialogoEvidenziato(
      w, [&copia](ZU_Dxf& dc) { DisegnaCarico(dc, copia, 1); }, [&] { return dialogo(&w, &copia); },
      [&] {
        if (valido()) CarichiParatia[i] = copia;
      });
  if (esito == mrCancel || !valido()) {
    w.Ridisegna();
    return;
  }
  CarichiParatia[i] = copia;
  AggiornaElenco(FinestreInput().carichiParatia);
  UpdateScaleCarichi(0);
  Fatto(w);
}

void ModificaCaricoProfilo(TfrmInputGrafico& w, const cPoint2D& p) {
  const auto& dialogo = FinestreInput().caricoProfilo;
  const int i = PickCaricoProfilo(p, w.Condizione, RaggioPresa(w));
  if (i < 0 || !dialogo) return;
  const CARICO prima = CarichiProfilo[i];
  CARICO copia = prima;
  const auto cambiato = [&] { return i < CarichiProfilo.Count() && !Uguali(copia, prima); };
  const int esito = DialogoEvidenziato(
      w, [&copia](ZU_Dxf& dc) { DisegnaCarico(dc, copia, 1); }, [&] { return dialogo(&w, &copia); },
      [&] {
        if (!cambiato() || !CheckCaricoProfilo(copia, 0)) return;
        CARICO nuovo = copia;
        nuovo.SnapToProfilo();
        CarichiProfilo[i] = nuovo;
      });
  // In this order an unchanged load is dropped before the profile check runs. The comparison comes
  // before the load is set on the profile, so that adjustment alone is no change.
  if (esito == mrCancel || !cambiato() || !CheckCaricoProfilo(copia, 1)) {
    w.Ridisegna();
    return;
  }
  copia.SnapToProfilo();
  CarichiProfilo[i] = copia;
  UpdateScaleCarichi(1);
  Fatto(w);
  AggiornaElenco(FinestreInput().carichiProfilo);
}

void ModificaVincolo(TfrmInputGrafico& w, const cPoint2D& p) {
  const auto& dialogo = FinestreInput().vincolo;
  const int i = PickVincolo(p, RaggioPresa(w));
  if (i < 0 || !dialogo) return;
  VINCOLO copia = Vincoli[i];
  // Compared with the list itself, not with a copy taken at the start: the trial's write must be
  // taken back before the second test, or the edit would pass for unchanged and never be told.
  const auto valido = [&] { return copia.IsSullaParatia() && i < Vincoli.Count() && !(copia == Vincoli[i]); };
  const int esito = DialogoEvidenziato(
      w, [&copia](ZU_Dxf& dc) { DisegnaVincolo(dc, copia, 1); }, [&] { return dialogo(&w, &copia); },
      [&] {
        if (valido()) Vincoli[i] = copia;
      });
  if (esito == mrCancel || !valido()) {
    w.Ridisegna();
    return;
  }
  Vincoli[i] = copia;
  AggiornaElenco(FinestreInput().vincoli);
  Fatto(w);
}

// ---- delete -------------------------------------------------------------------------------------------

void EliminaCaricoParatia(TfrmInputGrafico& w, const cPoint2D& p) {
  const int i = PickCaricoParatia(p, w.Condizione, RaggioPresa(w));
  if (i < 0) return;
  // Copied so that the highlight, which holds its own load, does not depend on the list entry.
  const CARICO c = CarichiParatia[i];
  w.Evidenzia([c](ZU_Dxf& dc) { DisegnaCarico(dc, c, 1); });
  // The second button, No, is the default: a bare Enter keeps the load.
  const int risposta =
      MsgBox("Cancellare il carico selezionato ?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Attenzione");
  w.Evidenzia({});
  if (risposta != IDYES) {
    w.Ridisegna();
    return;
  }
  CarichiParatia.Delete(i);
  AggiornaElenco(FinestreInput().carichiParatia);
  UpdateScaleCarichi(0);
  Fatto(w);
}

void EliminaCaricoProfilo(TfrmInputGrafico& w, const cPoint2D& p) {
  const int i = PickCaricoProfilo(p, w.Condizione, RaggioPresa(w));
  if (i < 0) return;
  CarichiProfilo.Delete(i);
  UpdateScaleCarichi(1);
  Fatto(w);
  AggiornaElenco(FinestreInput().carichiProfilo);
}

void EliminaVincolo(TfrmInputGrafico& w, const cPoint2D& p) {
  const int i = PickVincolo(p, RaggioPresa(w));
  if (i < 0) return;
  // Asked while i still names the constraint. A refusal needs no redraw, since nothing has been
  // highlighted or changed by this function.
  if (!ConfermaEliminazione(FASE_VINCOLO, i)) return;
  // The phases name the constraints after it by index: they move down with them.
  ::EliminaVincolo(i);
  AggiornaElenco(FinestreInput().vincoli);
  Fatto(w);
}
