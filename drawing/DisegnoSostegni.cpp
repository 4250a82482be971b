/*
 * Draws the wall with its supports for a view, the complete picture of one excavation phase, and
 * the anchorage line of the anchors. Drawing order matters, since later shapes cover earlier ones:
 * the wall comes after struts and anchors, and the constraints after the wall.
 * DrawDettaglioProfilo starts with the ground and ends with the loads, and its parts ask
 * IsElementoAttivo what is present at the phase. The ground is drawn by replacing the shared
 * downhill profile and layers for a while, then putting them back.
 */
#include "drawing/DisegnoSostegni.h"

#include <algorithm>
#include <numbers>

#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoParatia.h"
#include "drawing/DisegnoPuntoni.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/DisegnoTiranti.h"
#include "drawing/DisegnoVincoli.h"
#include "drawing/Disegno_comune.h"
#include "drawing/VistaGrafica.h"
#include "foundation/U_cerchio.h"
#include "foundation/U_segmento.h"
#include "foundation/Zu_quota.h"
#include "foundation/Zu_unita.h"
#include "model/ClearLavoro.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "section/AnalisiTiranti.h"

namespace {

constexpr TColor kColoreAncoraggio = RGB(120, 100, 50);
constexpr double kRadiante = 0.017453292519943295;

double S() { return ScalaDisegno; }
double H() { return AltezzaFuoriTerraDisegnata(); }

// The anchor lengths of the phase detail (GetLunghezzeFila), else H/2 with
// no bonded part.
LunghezzeTirante LunghezzeFila(int i) { return GetLunghezzeFila(i).value_or(LunghezzeTirante{H() / 2, 0.0}); }

// Both profiles must have points, because their outer ends give the extent of the water lines.
// Water levels are depths, positive downwards, hence the minus signs. Equal levels give one line
// across the wall; otherwise each side gets its own, ending at x = 0.
void FaldaFase(ZU_Dxf* ctx, int fase) {
  if (!IsElementoAttivo(FASE_FALDA, -1, fase) || !ProfiloMonte.Count() || !ProfiloValle.Count()) return;
  double monte = 0, valle = 0;
  GetQuoteFalda(fase, &monte, &valle);
  SetPenColor(ctx, RGB(0, 0, 255));
  const double xM = ProfiloMonte.Last().x, xV = ProfiloValle.Get(0).x;
  if (StessaQuota(monte, valle)) {
    ctx->LineR({xM, -monte}, {xV, -monte}, S());
  } else {
    ctx->LineR({xM, -monte}, {0, -monte}, S());
    ctx->LineR({0, -valle}, {xV, -valle}, S());
  }
  SetPenColor(ctx, RGB(0, 0, 0));
}

// The line moved away from the wall for the seismic increase of the free
// length: lengthened 0.5 m at both ends and offset by ag / g x 1.5 + 1 m.
// The earthquake is the project's own seismic set, the one the seismic
// dialog edits and the project file keeps, not the built-in defaults.
void LineaSismica(ZU_Dxf* ctx, const cPoint2D& p0, const cPoint2D& i0) {
  SetPen(ctx, RGB(0, 0, 255), psDash, 0, 0);
  // The acceleration is in m/s2, so dividing by 9.81 gives a fraction of g: 1.962 gives 0.2 x 1.5
  // + 1 = 1.3 m.
  const double d = OpzioniSisma[1].AgSLUms / 9.81 * 1.5 + 1;
  cSegmento s(p0, i0);
  s.Extend(0.5, 0.5);
  s.Offset(-d);
  ctx->LineR(s.start, s.end, S());
}

// The product in the last condition is zero when either the seismic coefficient is zero or there
// are no seismic steps, so both are needed for the line.
bool ConLineaSismica(const cTipoTirante& t) {
  return t.superficie == 1 && Lavoro.IsNTC() && t.lunghezzaLibera == 1 &&
         OpzioniSisma[1].GetKh(2) * HasPassiSismici() != 0;
}

}  // namespace

void DrawParatia(ZU_Dxf* ctx, int vista, int passo, double* out, int fase) {
  if (!ctx) return;
  SetBrush(ctx, ColoreParatia, bsSolid, 1);
  DrawFilePuntoni(ctx, vista, passo, fase);
  DrawFileTiranti(ctx, vista, passo, nullptr, fase);
  // The input window draws the wall on its own, so there `out` keeps the value the caller gave it.
  if (vista != kVistaInput) DrawSezioneParatia(ctx, vista, passo, out);
  DrawVincoli(ctx, vista, passo, fase);
}

void DrawDettaglioProfilo(ZU_Dxf* ctx, int fase) {
  if (!ctx) return;
  DrawTerrenoFase(ctx, fase);
  SetBrush(ctx, ColoreParatia, bsSolid, 1);
  DrawFilePuntoniFase(ctx, fase);
  DrawFileTirantiFase(ctx, fase);
  DrawSezioneParatia(ctx, VISTA_PROFILO, fase, nullptr);
  DrawVincoliFase(ctx, fase);
  DrawCarichiFase(ctx, fase);
}

void DrawTerrenoFase(ZU_Dxf* ctx, int fase) {
  if (!ctx) return;
  {
    // These two guards put the project's profile and layers back when the block closes, which also
    // drops the label places DrawSuperfici writes into the layers. The water is drawn after that,
    // so its line ends at the project's downhill profile.
    Ripristina<cPolilinea> valle(ProfiloValle);
    Ripristina<Lista<cSUPERFICIE>> strati(Superfici);
    const double xMax = ProfiloMonte.Count() ? std::max(H(), ProfiloMonte.Last().x) : H();
    SetPenStyle(ctx, psSolid);
    // Must come before xMin is worked out, so that the drawn range reaches the end of the phase's
    // own profile.
    if (const cPolilinea* p = ProfiloFase(fase)) ProfiloValle = *p;
    const double xMin = ProfiloValle.Count() ? std::min(-H(), ProfiloValle.Get(0).x) : -H();
    // The layers are built twice: the fill uses the depth excavated at this phase, while the
    // column and the layer boundaries use the full drawn height.
    RebuildSuperfici(GetHScavoFase(fase), 0, 0);
    DrawRiempimentoStrati(ctx, fase, xMin, xMax);
    RebuildSuperfici(H(), 0, 0);
    SetPenStyle(ctx, psSolid);
    DrawProfiloTerreno(ctx, -1);
    DrawColonnaStrati(ctx);
    DrawSuperfici(ctx, xMin, xMax);
  }
  FaldaFase(ctx, fase);
}

void DrawFilePuntoniFase(ZU_Dxf* ctx, int fase) {
  for (std::size_t i = 0; i < FilePuntoni.size(); ++i) {
    if (!IsElementoAttivo(FASE_PUNTONE, std::int32_t(i), fase)) continue;
    // The face comes in drawing units and DrawFilaPuntoni wants metres, which it scales again.
    const double x = Tipologia.GetFacciaValle(&FilePuntoni[i].Ordinata) / S();
    DrawFilaPuntoni(ctx, x, int(i), nullptr, 0);
  }
}

void DrawFileTirantiFase(ZU_Dxf* ctx, int fase) {
  for (int i = 0; i < FileTiranti.Count(); ++i) {
    if (!IsElementoAttivo(FASE_TIRANTE, i, fase)) continue;
    const FILE_TIRANTI& f = FileTiranti[i];
    // An anchor row stores its depth, positive downwards, while the wall face is looked up by
    // level; a strut row's Ordinata is already a level and needs no change of sign.
    const double y = -f.quota;
    const LunghezzeTirante l = LunghezzeFila(i);
    DrawTirante(ctx, i, Tipologia.GetFacciaMonte(&y) / S(), l.totale, l.fondazione);
  }
}

void DrawVincoliFase(ZU_Dxf* ctx, int fase) {
  if (!ctx || Vincoli.IsEmpty()) return;
  SetBrush(ctx, RGB(128, 0, 0), bsSolid, 1);
  for (int i = 0; i < Vincoli.Count(); ++i)
    if (IsElementoAttivo(FASE_VINCOLO, i, fase))
      Vincoli[i].Draw(ctx, Tipologia.GetFacciaValle(&Vincoli[i].quota), 0, 1);
  RestorePenBrush(ctx, 1, 0);
}

void DrawCarichiFase(ZU_Dxf* ctx, int fase) {
  if (!ctx) return;
  // Loads are drawn condition by condition, so one whose condition lies outside 0 to nCondizioni -
  // 1 does not appear.
  for (int c = 0; c < Lavoro.nCondizioni; ++c) {
    if (!IsElementoAttivo(FASE_CARICO, c, fase)) continue;
    for (CARICO& carico : CarichiProfilo)
      if (carico.condizione == c) DrawCarico(ctx, &carico, 1, 0);
    for (CARICO& carico : CarichiParatia)
      if (carico.condizione == c) carico.Draw(ctx, 0, 0, 1);
  }
}

void DrawTiranti(ZU_Dxf* ctx) {
  if (!ctx || !Lavoro.risultati || FileTiranti.IsEmpty()) return;
  SetPen(ctx, kColoreAncoraggio, psSolid, 2, 1);
  const cTipoTirante* tipo = FileTiranti[0].GetTipo();
  AnalisiTiranti analisi;
  double angolo = 0;
  if (!analisi.CalcSuperficieAncoraggio(tipo, &angolo)) {
    RestorePenBrush(ctx, 0, 1);
    return;
  }
  // From radians to degrees, for the arc and the text: 0.7854 becomes 45.
  const double a = angolo / kRadiante;
  const LPointR incroci = ProfiloMonte.Intersections(analisi.P0, analisi.P1, false);
  if (incroci.IsEmpty()) return;
  cPoint2D i0 = incroci[0];
  // The line starts on the wall's uphill face at the level of P0, not at the x of P0 itself.
  const cPoint2D p0(Tipologia.GetFacciaMonte() * 0.01, analisi.P0.y);
  ctx->LineR(p0, i0, S());
  if (ConLineaSismica(*tipo)) LineaSismica(ctx, p0, i0);
  SetPen(ctx, RGB(0, 0, 0), psSolid, 0, 0);
  i0.y += 0.25;
  const cPoint2D quota[2] = {cPoint2D(0, i0.y) * S(), i0 * S()};
  ctx->LineR(quota[0], quota[1], 1.0);
  SetBkMode(ctx, TRANSPARENT);
  DrawQuota(ctx, quota, 2, 1, Tronca(quota[1].y), LUNG1, 2, FontVista(ctx, 3), {}, 1, 1.0, 0, nullptr);
  // A horizontal arm 1 m long, from which the arc of 0.5 m radius opens up to the anchorage line.
  ctx->LineR(p0, p0 + cPoint2D(1, 0), S());
  cCerchio(p0, 0.5, 0, a, 0).Draw(ctx, S());
  SetTextAlign(ctx, TA_BOTTOM | TA_LEFT);
  ctx->TextOut(Tronca((p0.x + 0.5) * S()), Tronca(p0.y * S()), FormatInUnit(a, UDIM, 2) + " °");
  RestorePenBrush(ctx, 0, 1);
}
