/*
 * Turns presses, moves and releases of the mouse in the two reinforcement views, the wall's and
 * the stem's, into picks, cuts, drags and read-outs. The tool first offers the event to the
 * graphics window's common handling, then converts the point to logical coordinates and hands it
 * to the view's own handler. A press stores on the tool what is dragged, where it began and the
 * value to return to; moves shift rectangles or model values; the release settles them and reports
 * project changes with MSG_DATACNG; Annulla restores what the press stored. The outlines live in
 * an inverting overlay, so a move repaints the place left as well as the place taken.
 */
#include "app/MouseArmature.h"

#include <QAction>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/GraficaDominio.h"
#include "app/Msg.h"
#include "app/Presa.h"
#include "app/U_frmgrafica.h"
#include "controls/Zu_disegno.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaDominio.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/SezioneParatia.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_help.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/SezioneCostruibile.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "platform/DataChange.h"
#include "platform/Tcanvas.h"
#include "platform/qt/TQtCanvas.h"
#include "results/U_frmvisverifiche.h"

namespace {

constexpr int kSogliaValle = 1000;  // a soil label from here on is the downhill one
constexpr std::int32_t kSagomaRipartitori = 4;  // the distribution bars: no label, no pick
constexpr std::int32_t kSagomaFissa = 6;        // never edited
constexpr int kMetodoTensioniAmmissibili = 1;
// Pixels around an outline repainted with it (its pen and rounding).
constexpr int kBordo = 3;
const char* const kFuoriPalo = "Selezionare un punto lungo il palo";

// A press as the rules take it: logical point, button (Qt::MouseButton),
// modifiers (Qt::KeyboardModifiers) and the double flag.
struct PressioneGrafica {
  TPoint punto;
  int pulsante = 0;
  int modificatori = 0;
  bool doppio = false;
};

// True only when the drawing exists and is the wall's, so a handler that passed this test may
// dereference g.armature.
bool VistaParatia(const TfrmGrafica& g) {
  return g.vista.Vista == VISTA_ARM_PARATIA && g.armature && !g.armature->muro;
}
bool VistaMuro(const TfrmGrafica& g) { return g.vista.Vista == VISTA_ARM_MURO && g.armature && g.armature->muro; }
bool DiagrammaImpegno() { return VistaArmature.MostraImpegno != 0; }

// ---- repaints of the outlines -----------------------------------------------------------

QRect Dispositivo(TfrmGrafica& g, const TZURect& r) {
  // All four corners are mapped, so the box comes out right whichever way the view's axes run.
  // Each corner is a 1x1 rectangle because an empty one would add nothing to the union.
  cPoint2D angoli[4];
  r.GetCorners(angoli);
  QRect area;
  for (const cPoint2D& c : angoli) area |= QRect(g.Superficie()->ADispositivo(c.ToTPoint(1)), QSize(1, 1));
  return area.adjusted(-kBordo, -kBordo, kBordo, kBordo);
}

// The box of a bar as drawn, its pen included.
TZURect Riquadro(const FERRO_MURO& f) {
  // The vertex count is held within the array's capacity before it is used as an index; a bar
  // without vertices gives a default rectangle.
  const int n = std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici);
  if (n == 0) return {};
  cPoint2D a = f.vertici[0], b = a;
  for (int i = 1; i < n; ++i) {
    a = cPoint2D(std::min(a.x, f.vertici[std::size_t(i)].x), std::min(a.y, f.vertici[std::size_t(i)].y));
    b = cPoint2D(std::max(b.x, f.vertici[std::size_t(i)].x), std::max(b.y, f.vertici[std::size_t(i)].y));
  }
  // The whole pen width is added on each side although half would cover the line: a diameter of 16
  // widens the box by 1.6 on each side, while DisegnaFerro draws with a pen of 2, that is 1 on
  // each side.
  const double pen = f.diametro * 0.1;
  TZURect r;
  r.Init(a.x + f.origine.x - pen, a.y + f.origine.y - pen, b.x + f.origine.x + pen, b.y + f.origine.y + pen);
  return r;
}

// Works from the bar's current origin, so a caller that moves a bar calls it once before the move
// and once after. An index without a bar, such as -1 for no selection, is ignored.
void AggiornaFerro(TfrmGrafica& g, int i) {
  if (FerroMuroEsiste(i)) g.Superficie()->AggiornaOverlay(QRegion(Dispositivo(g, Riquadro(FerriMuro[std::size_t(i)]))));
}

// Moves `rettangoli` by (dx, dy), repainting their old and new places.
void Sposta(TfrmGrafica& g, std::vector<TZURect*> rettangoli, double dx, double dy) {
  // The region takes each rectangle before and after its offset; without the first part the old
  // outline would stay on the screen.
  QRegion area;
  for (TZURect* r : rettangoli) {
    area |= Dispositivo(g, *r);
    r->Offset(dx, dy);
    area |= Dispositivo(g, *r);
  }
  g.Superficie()->AggiornaOverlay(area);
}

// The pointer is borrowed from the drawing. An index out of range, -1 included, gives null, which
// callers use as the test for "no section".
SezioneParatia* Sezione(DisegnaArmature& a, int k) {
  return k >= 0 && std::size_t(k) < a.sezioni.size() ? a.sezioni[std::size_t(k)].get() : nullptr;
}

std::vector<TZURect*> Elevazioni(DisegnaArmature& a) {
  std::vector<TZURect*> r;
  // Everything stored from HIT_PARATIA to the end moves together when the elevation is dragged, so
  // a rectangle appended to the vector joins that drag.
  for (std::size_t i = HIT_PARATIA; i < a.rettangoli.size(); ++i) r.push_back(&a.rettangoli[i]);
  return r;
}

// The diagram comes first and its drag handle second. The order matters: the release stores the
// Left of element 0 as the diagram's new position. In the wall view the list is empty while the
// drawing has not built both rectangles.
std::vector<TZURect*> AreaImpegno(DisegnaArmature& a, bool muro) {
  if (muro) return {&a.rettangoliMuro[0], &a.rettangoliMuro[1]};
  if (a.rettangoli.size() <= HIT_TRASCINA_DIAGRAMMA) return {};
  return {&a.rettangoli[HIT_DIAGRAMMA], &a.rettangoli[HIT_TRASCINA_DIAGRAMMA]};
}

// ---- companions ------------------------------------------------------------------------------

namespace {

// The checks at level `y` of the drawing, into the read-out.
void LeggiVerifiche(DisegnaArmature& armature, std::int32_t vista, int y) {
  if (vista == VISTA_ARM_MURO)
    armature.ShowVerificheMuro(*frmVisVerifiche, y);
  else
    armature.ShowVerifiche(*frmVisVerifiche, y);
}

}  // namespace

// The context borrows the drawing as a plain pointer, so it is meant for immediate use and not for
// keeping; RileggiVerifiche keeps a QPointer to the window instead.
ContestoCompagna Contesto(TfrmGrafica& g, TPoint p) {
  ContestoCompagna c;
  c.vista = g.vista.Vista;
  c.passo = g.Passo;
  c.inviluppo = g.Inviluppo;
  c.punto = p;
  c.armature = g.armature.get();
  return c;
}

namespace {

// A unit switch has the read-out read the same level again, from the
// drawing the window shows then (it may have been rebuilt).
void RileggiVerifiche(TfrmGrafica& g, TPoint p) {
  if (!frmVisVerifiche) return;
  // The QPointer turns null when the window is destroyed, and the view is compared because the
  // stored y is a level of the view it was taken in: after a switch to the other view it would
  // read the wrong drawing.
  frmVisVerifiche->Rileggi = [finestra = QPointer<TfrmGrafica>(&g), vista = g.vista.Vista, y = p.y] {
    if (finestra && finestra->armature && finestra->vista.Vista == vista && frmVisVerifiche)
      LeggiVerifiche(*finestra->armature, vista, y);
  };
}

}  // namespace

// The read-out of the checks at the level of the point, opened when closed.
void MostraVerifiche(TfrmGrafica& g, TPoint p) {
  const ContestoCompagna c = Contesto(g, p);
  if (CompagnaAperta(Compagna::VisVerifiche))
    SeguiCompagna(Compagna::VisVerifiche, c);
  else
    ApriCompagna(Compagna::VisVerifiche, c);
  // Comes after the opening, since it hangs its callback on the read-out window and does nothing
  // while there is none.
  RileggiVerifiche(g, p);
}

void ChiudiSuggerimento() {
  if (frmMsg) frmMsg->close();
}

// ---- the wall's reinforcement view ----------------------------------------------------------------------------

// A stretch cut or a boundary moved: the designed reinforcement changed.
bool TrattiCambiati(const ARMATURA_PARATIA& prima) {
  // Only the number of stretches and their boundary levels are compared; a difference in other
  // fields does not count as a change here.
  const ARMATURA_PARATIA& a = ArmaturaParatia;
  return a.nTratti != prima.nTratti || a.quote != prima.quote;
}

void Taglia(TStrumentoArmature& t, TPoint p) {
  TfrmGrafica& g = t.Grafica();
  // A copy taken before the cut is the only way to tell afterwards whether it changed anything; a
  // click that cuts nothing sends no change message.
  const ARMATURA_PARATIA prima = ArmaturaParatia;
  g.armature->CutFerri(p.x, p.y);
  t.modoTaglio = 0;
  g.btTagliaF->setChecked(false);
  if (TrattiCambiati(prima)) SendDataChangeToMain(MSG_DATACNG, 0);
  g.ImpostaEstensioni();
  g.Ridisegna();
}

// The domain of the stretch at the point's level. Above the stem's base
// (a pile wall carrying a stem), and below the toe where no stretch is,
// there is no stretch to show.
void DominioTratto(TfrmGrafica& g, TPoint p) {
  // Levels grow upwards from 0 at the top, so a point above the stem's base has a y greater than
  // minus the scaled height. Below it the sign is turned and the value divided by 100: y = -350
  // looks for the stretch at 3.5.
  const bool sulMuro = Tipologia.muro && p.y > -Muro.GetAltezzaTotale() * ScalaDisegno;
  const int tratto = sulMuro ? -1 : ArmaturaParatia.FindTratto(-p.y * 0.01);
  if (tratto < 0 || !g.dominio) {
    MsgOk(kFuoriPalo, "");
    return;
  }
  ChiudiSuggerimento();
  // The domain is computed before the window is shown, because the window draws what g.dominio
  // holds.
  g.dominio->CalcDominio(tratto, nullptr);
  MostraDominio(&g, tratto);
}

void IniziaTrascinamento(TStrumentoArmature& t, int codice, TPoint p) {
  TfrmGrafica& g = t.Grafica();
  // Sections answer the hit test with multiples of ten: 10 is section 0, 30 is section 2, while 13
  // is no section. The index is checked against the drawing, so a code without its section starts
  // no drag.
  SezioneParatia* sezione = codice >= 10 && codice % 10 == 0 ? Sezione(*g.armature, codice / 10 - 1) : nullptr;
  if (codice == HIT_TRASCINA_DIAGRAMMA && DiagrammaImpegno()) {
    t.trascinaImpegno = 1;
  } else if (codice == HIT_PARATIA) {
    t.trascinaSollecitazioni = 1;
    // A wall never placed has no usable abscissa, so the drag counts from 0.
    t.xParatia = NonPiazzata(XParatia()) ? 0.0 : XParatia();
  } else if (codice == HIT_TAGLIO_1 || codice == HIT_TAGLIO_2) {
    t.taglioTrascinato = codice;
    // The level is kept because the moves write straight into ArmaturaParatia; Annulla needs it to
    // put the boundary back.
    t.quotaTaglio = ArmaturaParatia.quote[std::size_t(codice - HIT_TAGLIO_1)];
  } else if (sezione) {
    t.sezioneTrascinata = codice / 10 - 1;
    t.posizioneSezione = {sezione->posX, sezione->posY};
  } else {
    // A press on nothing draggable leaves the press point and ultimoMouse untouched.
    return;
  }
  // Two reference points with different uses: pressione stays fixed and gives the whole way of the
  // drag, ultimoMouse follows the pointer and gives the single step.
  t.pressione = p;
  g.vista.ultimoMouse = p;
}

// ---- overlay -------------------------------------------------------------------------------

void Contorno(TCanvas& canvas, const TZURect& r) { r.DrawOnCanvas(&canvas, 1); }

void DisegnaFerro(TCanvas& canvas, const FERRO_MURO& f) {
  const int n = std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici);
  std::vector<TPoint> punti;
  for (int i = 0; i < n; ++i) punti.push_back((f.vertici[std::size_t(i)] + f.origine).ToTPoint(1));
  // The width is rounded to whole units: diameter 16 gives 2, diameter 4 gives 0. The box in
  // Riquadro must stay at least as wide as this line, or repaints would leave traces.
  canvas.SetPen({clRed, psSolid, std::max(0, int(std::lround(f.diametro * 0.1)))});
  canvas.Polyline(punti);
}

}  // namespace

// ---- soil labels -------------------------------------------------------------------------------

void TrovaEtichettaStrato(TfrmGrafica& g, TPoint p) {
  // Measured as the frame is drawn: over a picture, in the view's mapping and fonts.
  QImage immagine(1, 1, QImage::Format_RGB32);
  TQtCanvas canvas(immagine);
  canvas.Mapping() = g.Superficie()->Mappatura();
  ZU_Dxf dxf(&canvas);
  for (std::size_t k = 0; k < dxf.ViewFonts.size(); ++k) dxf.ViewFonts[k] = &g.vista.font[k];
  for (const EtichettaTerreno& e : EtichetteTerreno(&dxf, g.PassoProfilo(), 1, nullptr, nullptr)) {
    // The first label whose box holds the point wins; where boxes overlap the order of
    // EtichetteTerreno decides.
    if (!e.riquadro.Contains(p.x, p.y)) continue;
    // Surface and side travel in one number: surface 2 downhill becomes 1002, on the other side it
    // stays 2. This stays unambiguous as long as surface indices are below 1000.
    g.IniziaTrascinaEtichetta(e.superficie + (e.lato == 1 ? kSogliaValle : 0), e.riquadro, p, e.punto);
    return;
  }
}

// ---- the wall's reinforcement view: the wall -----------------------------------------------------------------------

namespace {

// The order of the tests is the priority of the actions: the diagram, then the cut, then the
// domain, then a drag. A double press matters only inside the diagram.
void MouseDownArmatura(TStrumentoArmature& t, const PressioneGrafica& pressione) {
  TfrmGrafica& g = t.Grafica();
  if (!VistaParatia(g)) return;
  DisegnaArmature& a = *g.armature;
  const TPoint p = pressione.punto;
  if (DiagrammaImpegno() && !a.rettangoli.empty() && a.rettangoli[HIT_DIAGRAMMA].Contains(p.x, p.y)) {
    const int tipo = Tipologia.tipo;
    // The effort window opens only for a double press on a pile or diaphragm wall under this
    // method; in the other cases the press falls to the checks, which are shown for step -1 or for
    // a combination that is to be verified.
    if (pressione.doppio && (tipo == PARATIA_PALI || tipo == PARATIA_SETTO) &&
        MetodoVerifica.metodo == kMetodoTensioniAmmissibili)
      ApriCompagna(Compagna::Impegno, Contesto(g, p));
    else if (g.Passo == -1 || IsCombinazioneDaVerificare(g.Passo))
      MostraVerifiche(g, p);
    // Leaves whether or not a window was opened, so a press inside the diagram never cuts, asks
    // for a domain or starts a drag.
    return;
  }
  // The second press of a double click is dropped here; otherwise it could act a second time on
  // the same point.
  if (pressione.doppio) return;
  if (t.modoTaglio) {
    Taglia(t, p);
    return;
  }
  if (t.modoDominio) {
    DominioTratto(g, p);
    return;
  }
  IniziaTrascinamento(t, a.HitTest(p.x, p.y, 0), p);
}

void MouseMoveArmatura(TStrumentoArmature& t, TPoint p) {
  TfrmGrafica& g = t.Grafica();
  if (!VistaParatia(g)) return;
  DisegnaArmature& a = *g.armature;
  // Moving over the diagram only updates a read-out already open. There is no return, so a drag in
  // progress goes on below.
  if (DiagrammaImpegno() && !a.rettangoli.empty() && a.rettangoli[HIT_DIAGRAMMA].Contains(p.x, p.y) &&
      CompagnaAperta(Compagna::VisVerifiche)) {
    SeguiCompagna(Compagna::VisVerifiche, Contesto(g, p));
    RileggiVerifiche(g, p);
  }
  TPoint& ultimo = g.vista.ultimoMouse;
  if (t.trascinaSollecitazioni) {
    // Moves by the step since the last event and then advances ultimo: from 120 to 135 the
    // rectangles shift by 15. Forgetting the advance would add the same way again at the next
    // move.
    Sposta(g, Elevazioni(a), p.x - ultimo.x, 0);
    ultimo.x = p.x;
  } else if (t.trascinaImpegno) {
    Sposta(g, AreaImpegno(a, false), p.x - ultimo.x, 0);
    ultimo.x = p.x;
  } else if (t.taglioTrascinato == HIT_TAGLIO_1 || t.taglioTrascinato == HIT_TAGLIO_2) {
    const int c = t.taglioTrascinato;
    // The model's level follows the pointer during the drag, with the sign turned (y = -420 gives
    // 420), but nobody is told until the release sends the change message.
    ArmaturaParatia.quote[std::size_t(c - HIT_TAGLIO_1)] = -p.y;
    Sposta(g, {&a.rettangoli[std::size_t(c)]}, 0, p.y - ultimo.y);
    ultimo.y = p.y;
  } else if (t.sezioneTrascinata >= 0) {
    a.MoveSezione(t.sezioneTrascinata, p.x, p.y);
    // No box is worked out for a section, so the whole surface is repainted.
    g.Superficie()->AggiornaOverlay(QRegion(g.Superficie()->rect()));
  }
}

}  // namespace

// ---- the stem's reinforcement view ---------------------------------------------------------------------------

namespace {

// Here the domain mode comes before the diagram, unlike in the wall view. After these come the
// diagram's handle, the double press on a bar and last the selection of a bar.
void MouseDownArmaturaMuro(TStrumentoArmature& t, const PressioneGrafica& pressione) {
  TfrmGrafica& g = t.Grafica();
  if (!VistaMuro(g)) return;
  DisegnaArmature& a = *g.armature;
  const TPoint p = pressione.punto;
  if (t.modoDominio) {
    const std::int32_t sezione = GetSezioneAQuota(-p.y, g.Passo);
    // A level without a section, or a window without a domain, ends the press silently; the wall
    // view shows a message instead.
    if (sezione < 0 || !g.dominio) return;
    ChiudiSuggerimento();
    // The section is passed by address, which the wall view leaves null, and the window is then
    // opened without a stretch.
    g.dominio->CalcDominio(0, &sezione);
    MostraDominio(&g, std::nullopt);
    return;
  }
  if (DiagrammaImpegno() && a.rettangoliMuro[0].Contains(p.x, p.y)) {
    if (g.Passo == -1 || IsCombinazioneDaVerificare(g.Passo)) MostraVerifiche(g, p);
    return;
  }
  if (DiagrammaImpegno() && a.HitTest(p.x, p.y, 1) == 1) {
    t.trascinaImpegno = 1;
    t.pressione = p;
    g.vista.ultimoMouse = p;
    return;
  }
  if (pressione.doppio) {
    // The double press acts on the bar already selected, not on the one under the pointer: the
    // first press of the pair made the selection.
    const int i = t.FerroSelezionato();
    if (!FerroMuroEsiste(i) || FerriMuro[std::size_t(i)].sagoma == kSagomaFissa) return;
    ContestoCompagna c = Contesto(g, p);
    c.ferro = i;
    ApriCompagna(Compagna::VerticiFerro, c);
    return;
  }
  // The old bar is repainted before the selection changes, while its index is still known; the new
  // one is repainted after.
  AggiornaFerro(g, t.FerroSelezionato());
  t.SelezionaFerro(TrovaFerroMuro(p, RaggioPresa(*g.Superficie())));
  // A press away from the bars has already cleared the selection at this point, since
  // TrovaFerroMuro gave -1.
  if (t.ferroSelezionato < 0) return;
  AggiornaFerro(g, t.ferroSelezionato);
  g.vista.ultimoMouse = p;
  if (!t.modoSpostaFerro) return;
  t.trascinaFerro = 1;
  t.pressione = p;
  t.origineFerro = FerriMuro[std::size_t(t.ferroSelezionato)].origine;
}

// The moved stem bar at its offset at the press plus the pointer's way
// since: across while its vertices may be edited, else up or down.
void PosaFerro(TStrumentoArmature& t, TPoint p) {
  DisponiFerriMuro([&](std::vector<FERRO_MURO>& ferri, std::vector<std::size_t>&) {
    FERRO_MURO& f = ferri[std::size_t(t.ferroSelezionato)];
    // Starting again from the origin at the press keeps the moves from adding up: with a press at
    // 100 and moves to 110 and 120 the bar stands at +10, then at +20, not at +30. It also lets
    // the release call this once more without harm.
    f.origine = t.origineFerro;
    if (f.IsModificabile())
      f.origine.x += p.x - t.pressione.x;
    else
      f.origine.y += p.y - t.pressione.y;
  });
}

void MouseMoveArmaturaMuro(TStrumentoArmature& t, TPoint p) {
  TfrmGrafica& g = t.Grafica();
  if (!VistaMuro(g)) return;
  DisegnaArmature& a = *g.armature;
  if (DiagrammaImpegno() && a.rettangoliMuro[0].Contains(p.x, p.y)) {
    if (CompagnaAperta(Compagna::VisVerifiche)) {
      SeguiCompagna(Compagna::VisVerifiche, Contesto(g, p));
      RileggiVerifiche(g, p);
    }
    // Nothing is dragged while the pointer is inside the diagram. The way is not lost: ultimo is
    // not advanced here, and a bar is placed from the press point.
    return;
  }
  TPoint& ultimo = g.vista.ultimoMouse;
  if (t.trascinaImpegno) {
    Sposta(g, AreaImpegno(a, true), p.x - ultimo.x, 0);
    ultimo.x = p.x;
    return;
  }
  const int i = t.ferroSelezionato;
  // The bar is looked up again at each move, because the index was taken at the press and the list
  // of bars may have changed since.
  if (!t.trascinaFerro || !FerroMuroEsiste(i)) return;
  AggiornaFerro(g, i);
  PosaFerro(t, p);
  AggiornaFerro(g, i);
}

}  // namespace

// scelto_ holds the selection; the public field is a copy brought up to date here and in
// SelezionaFerro. Call this, rather than read the field, where the bars may have changed in
// between.
int TStrumentoArmature::FerroSelezionato() {
  ferroSelezionato = scelto_.Indice();
  return ferroSelezionato;
}

void TStrumentoArmature::SelezionaFerro(int indice) {
  // An index that is no bar clears the selection, so callers may pass the -1 of a failed search
  // directly.
  scelto_.Tieni(FerroMuroEsiste(indice) ? indice : -1);
  ferroSelezionato = scelto_.Indice();
}

// Gives the index of the bar nearest to the point within raggio, or -1. The distance is taken to
// each segment of the bar, and distribution bars are passed over.
int TrovaFerroMuro(TPoint p, double raggio) {
  const cPoint2D q(p.x, p.y);
  int scelto = -1;
  double migliore = 0;
  for (std::size_t i = 0; i < FerriMuro.size(); ++i) {
    const FERRO_MURO& f = FerriMuro[i];
    const int n = std::clamp(f.nVertici, 0, FERRO_MURO::kMaxVertici);
    if (f.sagoma == kSagomaRipartitori || n == 0) continue;
    // Starting from the first vertex gives a bar of a single vertex a distance too, as the loop
    // over the segments then does not run.
    double d = (f.vertici[0] + f.origine - q).Length();
    for (int k = 1; k < n; ++k)
      d = std::min(d, DistanzaSegmento(f.vertici[std::size_t(k - 1)] + f.origine,
                                        f.vertici[std::size_t(k)] + f.origine, q));
    // Past the drawn line's half width.
    d = std::max(0.0, d - f.diametro * 0.1 / 2);
    // The half width is already taken off: diameter 20 at 5 from the axis counts as 4. A point on
    // two drawn bars has distance 0 from both, and the strict comparison keeps the lower index.
    if (d <= raggio && (scelto < 0 || d < migliore)) {
      scelto = int(i);
      migliore = d;
    }
  }
  return scelto;
}

// Highlighted bars are kept apart from the selection and drawn with it by the stem view's overlay.
// An index without a bar may enter the set; it is skipped when drawing.
void EvidenziaSagoma(TfrmGrafica& g, int indice, bool evidenziata) {
  std::set<int>& e = g.StrumentoArmature().evidenziate;
  if (evidenziata)
    e.insert(indice);
  else
    e.erase(indice);
  AggiornaFerro(g, indice);
}

// ---- releases ------------------------------------------------------------------------------------

namespace {

// The moved stem bar lands where released, once; the selection ends with
// the move.
bool RilascioFerro(TStrumentoArmature& t, TPoint p) {
  // False means that no bar was being moved, and the release goes on to RilascioArmatura.
  if (!t.trascinaFerro) return false;
  // Cleared before the change message goes out, so that what the message sets off no longer finds
  // a drag in progress.
  t.trascinaFerro = 0;
  if (FerroMuroEsiste(t.ferroSelezionato)) {
    PosaFerro(t, p);
    // A press and release on the same spot leaves the origin equal and sends nothing. The
    // comparison must come before the selection is cleared, as it needs the index.
    if (!(FerriMuro[std::size_t(t.ferroSelezionato)].origine == t.origineFerro)) SendDataChangeToMain(MSG_DATACNG, 0);
  }
  t.SelezionaFerro(-1);
  t.Grafica().Ridisegna();
  return true;
}

// Ends the one drag in progress and returns true if there was one. Each branch clears its flag
// before it sends or redraws.
bool RilascioArmatura(TStrumentoArmature& t, TPoint p) {
  TfrmGrafica& g = t.Grafica();
  const bool muro = VistaMuro(g);
  if (!VistaParatia(g) && !muro) return false;
  DisegnaArmature& a = *g.armature;
  const TPoint ultimo = g.vista.ultimoMouse;
  if (t.trascinaImpegno) {
    t.trascinaImpegno = 0;
    const std::vector<TZURect*> area = AreaImpegno(a, muro);
    if (area.empty()) return true;
    // Only the last step is missing, from the last move to the release; the moves have already
    // made the rest.
    for (TZURect* r : area) r->Offset(p.x - ultimo.x, 0);
    // The wall view's place is the project's; the stem view's lasts the session.
    double& posizione = muro ? OpzioniFerriMuro.posizione.x : XDiagrammi();
    const double prima = posizione;
    // Read after the offset, so it is the diagram's final left edge.
    posizione = area[0]->Left;
    if (!muro && posizione != prima) SendDataChangeToMain(MSG_DATACNG, 0);
    g.ImpostaEstensioni();
    g.Ridisegna();
    return true;
  }
  // The stem view has no other drag to end here; the remaining branches belong to the wall.
  if (muro) return false;
  if (t.trascinaSollecitazioni) {
    // The elevation keeps its own abscissa: moved by the drag, wherever
    // the pointer took the area.
    t.trascinaSollecitazioni = 0;
    if (p.x != t.pressione.x) {
      // The whole way is added to the abscissa at the press: 200 with a press at 50 and a release
      // at 80 gives 230. Without a horizontal move nothing is written, and a wall not yet placed
      // stays so.
      XParatia() = t.xParatia + (p.x - t.pressione.x);
      SendDataChangeToMain(MSG_DATACNG, 0);
    }
    g.Ridisegna();
    return true;
  }
  if (t.taglioTrascinato == HIT_TAGLIO_1 || t.taglioTrascinato == HIT_TAGLIO_2) {
    const int taglio = t.taglioTrascinato - HIT_TAGLIO_1;
    t.taglioTrascinato = -1;
    // The boundary is settled first and the stretches are loaded after it, both before the
    // message, so that its receivers find them up to date.
    a.DropTaglio(taglio);
    a.LoadTratti();
    SendDataChangeToMain(MSG_DATACNG, 0);
    g.Ridisegna();
    return true;
  }
  if (t.sezioneTrascinata >= 0) {
    // MoveSezione has already put the section in place during the moves; no change message is sent
    // for it.
    t.sezioneTrascinata = -1;
    g.Ridisegna();
    return true;
  }
  return false;
}

// What the drags of these views moved goes back as the press found it.
void AnnullaArmatura(TStrumentoArmature& t) {
  TfrmGrafica& g = t.Grafica();
  const bool muro = VistaMuro(g);
  const bool trascinava = t.trascinaImpegno || t.trascinaSollecitazioni || t.taglioTrascinato >= 0 ||
                          t.sezioneTrascinata >= 0 || t.trascinaFerro;
  // The rectangles belong to the view's drawing, so they are put back only while one of the two
  // views is shown; the flags are reset in either case.
  if (trascinava && (VistaParatia(g) || muro)) {
    DisegnaArmature& a = *g.armature;
    const TPoint ultimo = g.vista.ultimoMouse;
    // The steps made so far add up to ultimo minus pressione, and the opposite offset undoes them:
    // a press at 100 and a last move at 160 give -60.
    if (t.trascinaImpegno)
      for (TZURect* r : AreaImpegno(a, muro)) r->Offset(t.pressione.x - ultimo.x, 0);
    if (t.trascinaSollecitazioni)
      for (TZURect* r : Elevazioni(a)) r->Offset(t.pressione.x - ultimo.x, 0);
    if (const int c = t.taglioTrascinato; c == HIT_TAGLIO_1 || c == HIT_TAGLIO_2) {
      // The saved level is written back rather than worked out from the offset, so the model
      // returns to exactly the value it had.
      ArmaturaParatia.quote[std::size_t(c - HIT_TAGLIO_1)] = t.quotaTaglio;
      a.rettangoli[std::size_t(c)].Offset(0, t.pressione.y - ultimo.y);
    }
    if (SezioneParatia* s = Sezione(a, t.sezioneTrascinata)) {
      s->posX = t.posizioneSezione.x;
      s->posY = t.posizioneSezione.y;
    }
    if (t.trascinaFerro && FerroMuroEsiste(t.ferroSelezionato))
      DisponiFerriMuro([&](std::vector<FERRO_MURO>& ferri, std::vector<std::size_t>&) {
        ferri[std::size_t(t.ferroSelezionato)].origine = t.origineFerro;
      });
    // A redraw is enough: the moves sent no change message, so there is none to take back.
    g.Ridisegna();
  }
  t.trascinaImpegno = t.trascinaSollecitazioni = t.trascinaFerro = 0;
  t.taglioTrascinato = t.sezioneTrascinata = -1;
}

// ---- outlines --------------------------------------------------------------------------------------

void DisegnaOverlayArmatura(TStrumentoArmature& t, TCanvas& canvas) {
  TfrmGrafica& g = t.Grafica();
  const bool muro = VistaMuro(g);
  if (!VistaParatia(g) && !muro) return;
  DisegnaArmature& a = *g.armature;
  // R2_NOT inverts what lies beneath, which keeps the outlines visible on light and dark ground;
  // the previous mode is given back at the end because the canvas belongs to the caller.
  const int rop = canvas.SetROP2(R2_NOT);
  canvas.SetBrush({clWhite, bsClear});
  canvas.SetPen({clBlack, psSolid, 0});
  if (t.trascinaImpegno)
    for (TZURect* r : AreaImpegno(a, muro)) Contorno(canvas, *r);
  if (!muro && t.trascinaSollecitazioni)
    for (TZURect* r : Elevazioni(a)) Contorno(canvas, *r);
  if (!muro && (t.taglioTrascinato == HIT_TAGLIO_1 || t.taglioTrascinato == HIT_TAGLIO_2))
    Contorno(canvas, a.rettangoli[std::size_t(t.taglioTrascinato)]);
  if (!muro && t.sezioneTrascinata >= 0) {
    ZU_Dxf dxf(&canvas);
    a.DrawSezione(&dxf, t.sezioneTrascinata);
  }
  if (muro) {
    // A set, so that a bar both highlighted and selected is drawn once: drawn twice, the second
    // inversion would cancel the first and the bar would vanish.
    std::set<int> ferri = t.evidenziate;
    if (const int scelto = t.FerroSelezionato(); scelto >= 0) ferri.insert(scelto);
    for (int i : ferri)
      if (FerroMuroEsiste(i)) DisegnaFerro(canvas, FerriMuro[std::size_t(i)]);
  }
  canvas.SetROP2(rop);
}

}  // namespace

// ---- the domain window and the installation ---------------------------------------------------

void MostraDominio(TfrmGrafica* g, std::optional<int> tratto) {
  // A domain window already open is reused and raised. It goes on reading the domain through the
  // function it was built with, so g plays no part here.
  if (TfrmGraficaDominio* d = frmGraficaDominio) {
    d->SetDominio(tratto);
    d->show();
    d->raise();
    return;
  }
  const QPointer<TfrmGrafica> grafica(g);
  // Owned by the graphics window, whose domain it draws: a tool window above
  // it that goes with it, however the graphics window goes.
  TfrmGraficaDominio& d = frmGraficaDominio.Show([&] {
    // The domain is asked for at each call instead of being kept, and the guarded pointer gives
    // null once the graphics window is gone.
    return new TfrmGraficaDominio(g, tratto, [grafica] { return grafica ? grafica->dominio.get() : nullptr; });
  });
  if (g) QObject::connect(g, &TfrmGrafica::Closed, &d, &QWidget::close);
}

// ---- the tool -----------------------------------------------------------------------------------

void TStrumentoArmature::Premi(Qt::MouseButton pulsante, Qt::KeyboardModifiers modificatori, bool doppio,
                               QPoint punto) {
  // A true result means the common handling took the press, and the reinforcement rules must not
  // act on it as well.
  if (g_.PremiComune(pulsante, doppio, punto)) return;
  const PressioneGrafica pressione{g_.Logico(punto), int(pulsante), int(modificatori), doppio};
  if (g_.vista.Vista == VISTA_ARM_MURO)
    MouseDownArmaturaMuro(*this, pressione);
  else
    MouseDownArmatura(*this, pressione);
}

void TStrumentoArmature::Muovi(QPoint punto) {
  if (g_.MuoviComune(punto)) return;
  const TPoint p = g_.Logico(punto);
  if (g_.vista.Vista == VISTA_ARM_MURO)
    MouseMoveArmaturaMuro(*this, p);
  else
    MouseMoveArmatura(*this, p);
}

// The move of a stem bar, then the diagram, boundary and section drags.
void TStrumentoArmature::Rilascia(Qt::MouseButton, QPoint punto) {
  if (g_.RilasciaComune(punto)) return;
  // A press that cut has already ended the mode in Taglia; this ends it after a press that did not
  // get there.
  if (modoTaglio) {
    modoTaglio = 0;
    return;
  }
  const TPoint p = g_.Logico(punto);
  // The bar's move is tried first because it ends the selection too; only when there was none are
  // the other drags looked at.
  if (RilascioFerro(*this, p)) return;
  RilascioArmatura(*this, p);
}

void TStrumentoArmature::Annulla() {
  g_.Annulla();
  AnnullaArmatura(*this);
}

bool TStrumentoArmature::Rotella(int passi) { return g_.Rotella(passi); }

void TStrumentoArmature::Overlay(TCanvas& canvas) {
  g_.Overlay(canvas);
  DisegnaOverlayArmatura(*this, canvas);
}


// Registers how the read-out and the domain window are opened, followed and closed, so that the
// handlers above reach them through the companion calls. It has to run before the first of those
// calls.
void InstallaCompagneArmature() {
  InstallaCompagna(Compagna::VisVerifiche,
                   {.aperta = [] { return frmVisVerifiche.Get() != nullptr; },
                    .apri =
                        [](const ContestoCompagna& c) {
                          frmVisVerifiche.Show([] { return new TfrmVisVerifiche(frmGrafica); });
                          // Opening only creates the window; following the same context right away
                          // fills it with the level of the press.
                          SeguiCompagna(Compagna::VisVerifiche, c);
                        },
                    .segui =
                        [](const ContestoCompagna& c) {
                          // Without a drawing in the context there is nothing to read, and the
                          // read-out keeps what it shows.
                          if (!c.armature) return;
                          LeggiVerifiche(*c.armature, c.vista, c.punto.y);
                        },
                    .chiudi = [] { frmVisVerifiche->close(); }});
  InstallaCompagna(Compagna::GraficaDominio,
                   {.aperta = [] { return frmGraficaDominio.Get() != nullptr; },
                    .apri = [](const ContestoCompagna& c) {
                      // The stem view has no stretches and passes none; the other view starts from
                      // stretch 0.
                      MostraDominio(frmGrafica, c.vista == VISTA_ARM_MURO ? std::nullopt : std::optional<int>(0));
                    },
                    // The design points drawn are the step's the graphics window shows.
                    .segui = [](const ContestoCompagna&) { frmGraficaDominio->Superficie()->Ridisegna(); },
                    .chiudi = [] { frmGraficaDominio->close(); }});
}
