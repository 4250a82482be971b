// The engine's protocol (dispatch of the tools, the drag), the edits of
// the ground profiles (mode 0) and of the phase profiles (mode 5), and the
// window's "Annulla". Loads and constraints are in U_inputgrafico2_carichi,
// layer surfaces and soils in U_inputgrafico2_strati.

#include "app/U_inputgrafico2.h"

#include <cmath>
#include <optional>

#include "app/FinestreInput.h"
#include "app/U_frminputgrafico.h"
#include "app/Presa.h"
#include "app/U_frmmodificapunto.h"
#include "controls/Zu_runner.h"
#include "drawing/Coordinate.h"
#include "drawing/DisegnoTerreno.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_utility.h"
#include "model/CarichiCondizioni.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/U_check.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "platform/DataChange.h"
#include "platform/Tcanvas.h"

namespace {

cPolilinea& Profilo(int lato) { return lato == PROFILO_VALLE ? ProfiloValle : ProfiloMonte; }

cPolilinea* ProfiloFase(const TfrmInputGrafico& w) {
  return w.Fase >= 0 && std::size_t(w.Fase) < ProfiliFase.size() ? &ProfiliFase[std::size_t(w.Fase)] : nullptr;
}

// The vertex a drag of the ground or phase profiles holds, or none (another
// mode, or the vertex gone).
cPoint2D* VerticeTrascinato(TfrmInputGrafico& w) {
  cPolilinea* profilo = w.ModoInput == MODO_PROFILO ? &Profilo(w.sel.lato)
                        : w.ModoInput == MODO_FASI  ? ProfiloFase(w)
                                                    : nullptr;
  const int i = w.sel.indice;
  return profilo && i >= 0 && i < profilo->Count() ? &profilo->Get(i) : nullptr;
}

cPoint2D PuntoModello(int X, int Y) { return cPoint2D(X, Y) / ScalaDisegno; }

void Informa(const char* testo) { MsgBox(testo, MB_OK | MB_ICONINFORMATION, ""); }

// The ground profiles, kept as a profile edit begins.
TKeptRecords Profili() {
  TKeptRecords k;
  k.Keep(ProfiloMonte).Keep(ProfiloValle);
  return k;
}

// What follows the ground profiles: the phases' profiles, the surfaces and
// the ground loads.
TKeptRecords Seguito() {
  TKeptRecords k;
  k.Keep(ProfiliFase).Keep(Superfici).Keep(CarichiProfilo);
  return k;
}

// The phase profile's vertex within reach of model point m, or -1.
int VerticeFase(const TfrmInputGrafico& w, const cPolilinea& profilo, const cPoint2D& m) {
  double distanza = 0;
  const int i = profilo.FindNearest(m, &distanza);
  return i >= 0 && distanza <= RaggioPresa(w) ? i : -1;
}

// The vertex `indice` of a downhill-like profile keeps the downhill rules:
// the profile is checked as the downhill ground profile, which it stands in
// for during the check.
bool VerticeValleValido(const cPolilinea& profilo, int indice) {
  const cPolilinea valle = ProfiloValle;
  ProfiloValle = profilo;
  const bool valido = CheckPuntoProfilo(indice, PROFILO_VALLE) != 0;
  ProfiloValle = valle;
  return valido;
}

// After a standing change of the ground profiles: the last phase takes the
// downhill profile (when it changed), and the layer surfaces and the ground
// loads follow the profiles; the layers keep their water but on a side the
// edit left without ground, silently: the undo gives it back. The edit's
// undo slot is closed before the list window reloads: nothing of another
// window gets into it.
void DopoProfili(TfrmInputGrafico& w, bool valle) {
  if (valle && !ProfiliFase.empty()) ProfiliFase.back() = ProfiloValle;
  RebuildSuperficiTerreno(1, w.acquePrima);
  UpdateCarichiProfilo();
  w.undo->Concludi();
  AggiornaElenco(FinestreInput().profilo);
}

// The end of every drag: no pick, no overlay, the frame drawn again; a
// drag that changed nothing leaves no undo slot.
void FineTrascinamento(TfrmInputGrafico& w) {
  w.undo->Concludi();
  w.sel.indice = -1;
  w.sel.parte = -1;
  w.sel.trascina = 0;
  w.sel.modifica.reset();
  w.Trascinamento({});
  w.Ridisegna();
}

// The vertex as the drag moved it and as the press found it, both inverted:
// the one erases the frame's drawing, the other shows where it is now.
void DisegnaVerticeTrascinato(ZU_Dxf& dc, cPolilinea& profilo, int indice, const cPoint2D& salvato,
                              const std::function<void()>& disegna) {
  if (indice < 0 || indice >= profilo.Count()) return;
  dc.Canvas->SetROP2(R2_NOTXORPEN);
  const cPoint2D ora = profilo.Get(indice);
  profilo.Get(indice) = salvato;
  disegna();
  profilo.Get(indice) = ora;
  disegna();
}

// The dragged element as the press found it.
void RimettiTrascinato(TfrmInputGrafico& w) {
  switch (w.ModoInput) {
    case MODO_PROFILO:
    case MODO_FASI:
      if (cPoint2D* v = VerticeTrascinato(w)) *v = w.sel.puntoSalvato;
      break;
    case MODO_STRATI:
      AnnullaSuperficie(w);
      break;
    default:
      AnnullaCarico(w);
      break;
  }
}

// ---- mode 0: ground profiles ----

void PremiProfilo(TfrmInputGrafico& w, const cPoint2D& m) {
  int lato = PROFILO_MONTE;
  const int i = PickPuntoProfilo(m, lato, RaggioPresa(w));
  if (i < 0) return;
  if (lato == PROFILO_MONTE && i == 0) {
    Informa("Il punto a coordinate (0, 0) non può essere spostato");
    return;
  }
  if (lato == PROFILO_VALLE && i == ProfiloValle.Count() - 1) {
    Informa("Il punto a coordinate (0, -hft) non può essere spostato.");
    return;
  }
  w.sel.indice = i;
  w.sel.lato = lato;
  w.sel.puntoSalvato = Profilo(lato).Get(i);
  w.sel.trascina = 1;
  w.Trascinamento([&w](ZU_Dxf& dc) {
    DisegnaVerticeTrascinato(dc, Profilo(w.sel.lato), w.sel.indice, w.sel.puntoSalvato,
                             [&] { DrawProfiloTerreno(&dc, w.Marcatori ? 1 : 0); });
  });
}

void RilasciaProfilo(TfrmInputGrafico& w, TPoint p) {
  cPolilinea& profilo = Profilo(w.sel.lato);
  const int i = w.sel.indice;
  if (i < 0 || i >= profilo.Count()) return;
  profilo.Get(i) = PuntoGriglia(p);
  ConfermaPuntoProfilo(w, w.sel.lato, i, w.sel.puntoSalvato);
}

// ---- mode 5: the shown phase's profile ----

void PremiFase(TfrmInputGrafico& w, const cPoint2D& m) {
  cPolilinea* profilo = ProfiloFase(w);
  if (!profilo) return;
  const int i = VerticeFase(w, *profilo, m);
  if (i < 0) return;
  if (i == profilo->Count() - 1) {
    Informa("Il punto a coordinate (0, -hft) non può essere spostato.");
    return;
  }
  w.sel.indice = i;
  w.sel.puntoSalvato = profilo->Get(i);
  w.sel.trascina = 1;
  w.Trascinamento([&w](ZU_Dxf& dc) {
    if (cPolilinea* pr = ProfiloFase(w))
      DisegnaVerticeTrascinato(dc, *pr, w.sel.indice, w.sel.puntoSalvato,
                               [&] { DrawProfiloFase(&dc, w.Fase, w.Marcatori ? 1 : 0); });
  });
}

void RilasciaFase(TfrmInputGrafico& w, TPoint p) {
  cPolilinea* profilo = ProfiloFase(w);
  const int i = w.sel.indice;
  if (!profilo || i < 0 || i >= profilo->Count()) return;
  cPoint2D& v = profilo->Get(i);
  // The vertical movement, not shown during the drag, counts here.
  v = PuntoGriglia(p);
  if (v == w.sel.puntoSalvato) return;
  if (!VerticeValleValido(*profilo, i)) {
    v = w.sel.puntoSalvato;
    w.RefreshModello();
    return;
  }
  PropagaProfiloFase(w.Fase);
  w.RefreshModello();
  SendDataChangeToMain(kDataChangeAll, 0);
}

}  // namespace

// ---- snaps --------------------------------------------------------------------------------------------

cPoint2D SnapCarichi(int modo, const cPoint2D& p) {
  const OPZIONI_QUOTE_CARICHI& o = OpzioniQuoteCarichi;
  const double s = o.snapCarichi / 100.0;
  if (!o.snapCarichiAttivo || !(s > 0)) return p;
  cPoint2D q = p;
  if (modo == MODO_CARICHI || modo == MODO_VINCOLI)
    q.y = s * std::floor(p.y / s + 0.5);
  else if (modo == MODO_CARPROF)
    q.x = s * std::floor(p.x / s + 0.5);
  return q;
}

cPoint2D PuntoGriglia(TPoint p) { return ScreenToModel(p); }

double RaggioPresa(const TfrmInputGrafico& w) {
  const TZUDisegno* area = w.Superficie();
  if (!area || !(ScalaDisegno > 0)) return 0;
  return ::RaggioPresa(*area) / ScalaDisegno;
}

// ---- the entry points ---------------------------------------------------------------------------------

namespace {

// A tool that opens an element's dialog: the dialog and what the tool
// writes after it are one change, asked at its end before it takes the
// engine's results. A decline puts the whole project back, so an undo slot
// the tool closed meanwhile has nothing left to take back.
void ConDialogo(TfrmInputGrafico& w, const std::function<void()>& strumento) {
  const std::int32_t slot = w.undo->Count();
  const int esito = CambioConfermato([&] {
    strumento();
    return int(mrOk);
  });
  if (esito == mrCancel) w.undo->Ritira(slot);
}

// The insertions that ask their element's values in a dialog.
bool InserisceConDialogo(std::int32_t modo) {
  return modo == MODO_CARICHI || modo == MODO_CARPROF || modo == MODO_VINCOLI;
}

}  // namespace

void MouseDownInput(TfrmInputGrafico& w, Qt::MouseButton button, int X, int Y) {
  if (button != Qt::LeftButton || !w.StrumentoAttivo()) return;
  const cPoint2D m = PuntoModello(X, Y);
  // Every tool of modes 0, 1, 2 and 4 edits the records the undo store keeps.
  w.undo->Push(w.ModoInput);
  w.acquePrima = AcqueConLato();
  switch (w.Operazione) {
    case OP_INSERISCI:
      if (InserisceConDialogo(w.ModoInput))
        ConDialogo(w, [&] { InserisciElemento(w, {X, Y}); });
      else
        InserisciElemento(w, {X, Y});
      break;
    case OP_MODIFICA:
      ConDialogo(w, [&] { ModificaElemento(w, m); });
      break;
    case OP_ELIMINA:
      EliminaElemento(w, m);
      break;
    case OP_SPOSTA:
      w.vista.ultimoMouse = w.sel.inizio = {X, Y};
      switch (w.ModoInput) {
        case MODO_PROFILO:
          PremiProfilo(w, m);
          break;
        case MODO_FASI:
          PremiFase(w, m);
          break;
        case MODO_STRATI:
          PremiSuperficie(w, m);
          break;
        default:
          PremiCarico(w, m);
          break;
      }
      break;
    case OP_ASSEGNA:
      if (w.ModoInput == MODO_STRATI) ConDialogo(w, [&] { AssegnaTerreno(w, m); });
      break;
    default:
      break;
  }
  // A drag's edit ends at its release.
  if (!w.sel.trascina) w.undo->Concludi();
}

void MouseMoveInput(TfrmInputGrafico& w, int X, int Y) {
  if (!w.sel.trascina || w.sel.indice < 0) return;
  const cPoint2D d = cPoint2D(X - w.vista.ultimoMouse.x, Y - w.vista.ultimoMouse.y) / ScalaDisegno;
  w.vista.ultimoMouse = {X, Y};
  switch (w.ModoInput) {
    case MODO_PROFILO:
      if (cPoint2D* v = VerticeTrascinato(w)) *v += d;
      break;
    case MODO_FASI:
      if (cPoint2D* v = VerticeTrascinato(w)) v->x += d.x;
      break;
    case MODO_STRATI:
      TrascinaSuperficie(w, d);
      break;
    default:
      TrascinaCarico(w, d);
      break;
  }
  w.AggiornaTrascinamento();
}

void MouseUpInput(TfrmInputGrafico& w, int X, int Y) {
  const TPoint p{X, Y};
  if (p == w.sel.inizio) {
    RimettiTrascinato(w);
    FineTrascinamento(w);
    return;
  }
  // The last step of the mouse, which some releases add themselves.
  const cPoint2D passo = cPoint2D(X - w.vista.ultimoMouse.x, Y - w.vista.ultimoMouse.y) / ScalaDisegno;
  switch (w.ModoInput) {
    case MODO_PROFILO:
      RilasciaProfilo(w, p);
      break;
    case MODO_FASI:
      RilasciaFase(w, p);
      break;
    case MODO_STRATI:
      MouseUpSuperficie(w, passo);
      break;
    default:
      RilasciaCarico(w, p, passo);
      break;
  }
  FineTrascinamento(w);
}

void AnnullaTrascinamentoInput(TfrmInputGrafico& w) {
  if (!w.sel.trascina) return;
  RimettiTrascinato(w);
  FineTrascinamento(w);
}

// ---- dispatch of the tools ----------------------------------------------------------------------------

void InserisciElemento(TfrmInputGrafico& w, TPoint p) {
  switch (w.ModoInput) {
    case MODO_PROFILO:
      InserisciPuntoProfilo(w, p);
      break;
    case MODO_FASI:
      InserisciPuntoFase(w, p);
      break;
    case MODO_CARICHI:
      InserisciCaricoParatia(w, p);
      break;
    case MODO_CARPROF:
      InserisciCaricoProfilo(w, p);
      break;
    case MODO_VINCOLI:
      InserisciVincolo(w, p);
      break;
    default:
      break;
  }
}

void ModificaElemento(TfrmInputGrafico& w, const cPoint2D& p) {
  switch (w.ModoInput) {
    case MODO_PROFILO:
      ModificaPuntoProfilo(w, p);
      break;
    case MODO_CARICHI:
      if (CarichiParatia.Count() > 0) ModificaCaricoParatia(w, p);
      break;
    case MODO_CARPROF:
      if (CarichiProfilo.Count() > 0) ModificaCaricoProfilo(w, p);
      break;
    case MODO_VINCOLI:
      ModificaVincolo(w, p);
      break;
    default:
      break;
  }
}

void EliminaElemento(TfrmInputGrafico& w, const cPoint2D& p) {
  switch (w.ModoInput) {
    case MODO_PROFILO:
      EliminaPuntoProfilo(w, p);
      break;
    case MODO_FASI:
      EliminaPuntoFase(w, p);
      break;
    case MODO_STRATI:
      EliminaSuperficie(w, p);
      break;
    case MODO_CARICHI:
      if (CarichiParatia.Count() > 0) EliminaCaricoParatia(w, p);
      break;
    case MODO_VINCOLI:
      EliminaVincolo(w, p);
      break;
    case MODO_CARPROF:
      EliminaCaricoProfilo(w, p);
      break;
    default:
      break;
  }
}

// ---- mode 0 -------------------------------------------------------------------------------------------

void InserisciPuntoProfilo(TfrmInputGrafico& w, TPoint p) {
  const int lato = p.x < 0 ? PROFILO_VALLE : PROFILO_MONTE;
  const cPoint2D P = PuntoGriglia(p);
  if (!CheckNuovoPuntoProfilo(P, lato)) return;
  cPolilinea& profilo = Profilo(lato);
  const TKeptRecords profili = Profili();
  int indice = -1;
  if (lato == PROFILO_MONTE && (profilo.Count() == 0 || P.x > profilo.Last().x)) {
    indice = profilo.Append(P) - 1;
  } else if (lato == PROFILO_VALLE && profilo.Count() > 0 && P.x < profilo.Get(0).x) {
    profilo.Insert(0, P);
    indice = 0;
  } else if (!profilo.InsertOnSegment(P, &indice, 0.0, true)) {
    return;  // on a vertex, or beside every segment: nothing was added
  }
  // A new vertex keeps the profile's rules as a moved one does.
  if (!profili.Changed() || !CheckPuntoProfilo(indice, lato)) {
    profili.Restore();
    return;
  }
  DopoProfili(w, lato == PROFILO_VALLE);
  w.Ridisegna();
  SendDataChangeToMain(kDataChangeAll, 0);
}

void ModificaPuntoProfilo(TfrmInputGrafico& w, const cPoint2D& p) {
  int lato = PROFILO_MONTE;
  const int i = PickPuntoProfilo(p, lato, RaggioPresa(w));
  if (i < 0) return;
  cPolilinea& profilo = Profilo(lato);
  const cPoint2D prima = profilo.Get(i);
  cPoint2D punto = prima;
  // The vertex as it goes into the profile; none for the downhill one on the wall.
  const auto posto = [&]() -> std::optional<cPoint2D> {
    if (i >= profilo.Count() || (lato == PROFILO_VALLE && i == profilo.Count() - 1)) return std::nullopt;
    // The wall's vertex of the uphill profile stays on the wall.
    return lato == PROFILO_MONTE && i == 0 ? cPoint2D(0.0, punto.y) : punto;
  };
  // Tried at the dialog's Accetta: a place the profile refuses takes nothing.
  const auto scrive = [&] {
    const std::optional<cPoint2D> q = posto();
    if (!q) return;
    profilo.Get(i) = *q;
    if (!CheckPuntoProfilo(i, lato)) profilo.Get(i) = prima;
  };
  const int esito = RunModalDialog([&] { return new TfrmModificaPunto(&w, lato, i, &punto); }, scrive);
  const std::optional<cPoint2D> q = posto();
  if (esito == mrCancel || !q) return;
  profilo.Get(i) = *q;
  ConfermaPuntoProfilo(w, lato, i, prima);
  w.Ridisegna();
}

bool ConfermaPuntoProfilo(TfrmInputGrafico& w, int lato, int indice, const cPoint2D& prima) {
  cPolilinea& profilo = Profilo(lato);
  if (indice < 0 || indice >= profilo.Count()) return false;
  cPoint2D& v = profilo.Get(indice);
  const cPoint2D nuovo = v;
  // The records as they were before the vertex moved.
  v = prima;
  const TKeptRecords profili = Profili();
  const TKeptRecords seguito = Seguito();
  v = nuovo;
  if (!profili.Changed()) return false;
  if (!CheckPuntoProfilo(indice, lato) || !RemoveCarichiFuoriProfilo(lato)) {
    profili.Restore();
    seguito.Restore();
    return false;
  }
  DopoProfili(w, lato == PROFILO_VALLE);
  w.RefreshModello();
  SendDataChangeToMain(kDataChangeAll, 0);
  return true;
}

void EliminaPuntoProfilo(TfrmInputGrafico& w, const cPoint2D& p) {
  if (Profilo(p.x >= 0 ? PROFILO_MONTE : PROFILO_VALLE).Count() <= 2) return;
  int lato = PROFILO_MONTE;
  const int i = PickPuntoProfilo(p, lato, RaggioPresa(w));
  if (i < 0) return;
  cPolilinea& profilo = Profilo(lato);
  if (lato == PROFILO_VALLE && i == profilo.Count() - 1) {
    Informa("Il punto a coordinate (0, -hft) non può essere eliminato.");
    return;
  }
  if (lato == PROFILO_MONTE && i == 0) {
    Informa("Il punto a coordinate (0, 0) non può essere eliminato");
    return;
  }
  const TKeptRecords profili = Profili();
  const TKeptRecords seguito = Seguito();
  profilo.Delete(i);
  if (!RemoveCarichiFuoriProfilo(lato)) {
    profili.Restore();
    seguito.Restore();
    w.RefreshModello();
    return;
  }
  DopoProfili(w, lato == PROFILO_VALLE);
  w.RefreshModello();
  SendDataChangeToMain(kDataChangeAll, 0);
}

// ---- mode 5 -------------------------------------------------------------------------------------------

void InserisciPuntoFase(TfrmInputGrafico& w, TPoint p) {
  cPolilinea* profilo = ProfiloFase(w);
  if (!profilo) return;
  const cPoint2D P = PuntoGriglia(p);
  const cPolilinea prima = *profilo;
  int indice = -1;
  if (profilo->Add(P, 1)) {
    indice = profilo->Count() - 1;
  } else if (profilo->Count() > 0 && P.x < profilo->Get(0).x) {
    profilo->Insert(0, P);
    indice = 0;
  } else if (!profilo->InsertOnSegment(P, &indice, 0.0, true)) {
    return;
  }
  // A phase profile is a downhill profile: it ends on the wall, below the
  // wall's head, its vertices in order.
  if (!VerticeValleValido(*profilo, indice)) {
    *profilo = prima;
    return;
  }
  PropagaProfiloFase(w.Fase);
  w.Ridisegna();
  SendDataChangeToMain(kDataChangeAll, 0);
}

void EliminaPuntoFase(TfrmInputGrafico& w, const cPoint2D& p) {
  cPolilinea* profilo = ProfiloFase(w);
  if (!profilo || profilo->Count() <= 2) return;
  const int i = VerticeFase(w, *profilo, p);
  if (i < 0) return;
  if (i == profilo->Count() - 1) {
    Informa("Il punto a coordinate (0, -hft) non può essere eliminato.");
    return;
  }
  profilo->Delete(i);
  PropagaProfiloFase(w.Fase);
  w.RefreshModello();
  SendDataChangeToMain(kDataChangeAll, 0);
}

// ---- undo -----------------------------------------------------------------------------------------------

namespace {

// A shorter profile drops the ground loads beyond it as every other
// shortening does, once the user agrees; declined, the loads stay as they
// were.
bool CarichiNeiProfili() {
  TKeptRecords carichi;
  carichi.Keep(CarichiProfilo);
  if (RemoveCarichiFuoriProfilo(PROFILO_MONTE) && RemoveCarichiFuoriProfilo(PROFILO_VALLE)) return true;
  carichi.Restore();
  return false;
}

}  // namespace

bool ModoConAnnulla(std::int32_t modo) {
  return modo == MODO_PROFILO || modo == MODO_CARICHI || modo == MODO_CARPROF || modo == MODO_STRATI;
}

void AnnullaModifica(TfrmInputGrafico& w) {
  if (!w.undo || !ModoConAnnulla(w.ModoInput)) return;
  const bool profili = w.ModoInput == MODO_PROFILO;
  std::function<bool()> conferma;
  if (profili) conferma = CarichiNeiProfili;
  const TUndo::Esito esito = w.undo->Pop(w.ModoInput, conferma);
  if (esito == TUndo::Esito::Cambiato)
    MsgOk(Lingua != 0 ? "Nothing to undo: the data were changed in another window"
                      : "Nulla da annullare: i dati sono stati modificati in un'altra finestra",
          "");
  if (esito != TUndo::Esito::Ripristinato) return;
  // What is derived from the restored records follows them; what the edit
  // took with it (the loads, the last phase's profile, the layers' water)
  // came back with its slot.
  switch (w.ModoInput) {
    case MODO_PROFILO:
      RebuildSuperfici(-1, 0, 0);
      UpdateCarichiProfilo();
      AggiornaElenco(FinestreInput().profilo);
      break;
    case MODO_CARICHI:
      AggiornaElenco(FinestreInput().carichiParatia);
      break;
    case MODO_CARPROF:
      UpdateCarichiProfilo();
      AggiornaElenco(FinestreInput().carichiProfilo);
      break;
    default:
      RebuildSuperfici(-1, 0, 0);
      AggiornaElenco(FinestreInput().stratigrafia);
      break;
  }
  w.Ridisegna();
  SendDataChangeToMain(kDataChangeAll, 0);
}
