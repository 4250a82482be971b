/*
 * Computes the M-N interaction domain of one section and paints it with the design points of the
 * analysis nodes. CalcDominio picks the builder for the wall type, stores the points and has
 * CalcolaScala derive the stretch factors Sx and Sy and the scale K, which the painting code
 * shares. Draw computes the domain first when Punti is empty, stops if the box is degenerate, then
 * paints from back to front: frame, grid, axes, domain points, outline, design points. SetStep
 * only empties Punti, so the next Draw rebuilds it from the stored Tratto and Nodo.
 */
#include "drawing/DisegnaDominio.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "drawing/Disegno_comune.h"
#include "foundation/U_poligono.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/ResistenzeProgetto.h"
#include "model/RisultatiPassi.h"
#include "model/MaterialiVerifiche.h"
#include "model/SezioneCostruibile.h"
#include "model/Tipologia.h"
#include "model/VerificheMuro.h"

namespace {

// The stretched domain spans this many drawing units each way.
constexpr double kLatoDominio = 1000;
// The frame and grid stand this much beyond the domain.
constexpr double kMargineCornice = 1.2;
constexpr int kLineeGriglia = 33;
constexpr double kFrecciaAssi = 20;
constexpr int kRaggioPunto = 5;
constexpr int kRaggioProgetto = 4;
constexpr int kScostamentoEtichetta = 10;
// A utilisation up to this passes.
constexpr double kUtilizzoLimite = 1.0;

constexpr TColor kColoreCornice = RGB(255, 255, 220);
constexpr TColor kColorePunti = RGB(0, 128, 128);
constexpr TColor kColoreDominio = RGB(128, 0, 0);
constexpr TColor kColoreVerificato = RGB(0, 128, 0);
constexpr TColor kColoreNonVerificato = RGB(255, 0, 0);

// A box narrower or lower than this holds no domain.
constexpr double kLatoMinimo = 1e-9;

bool Eccezionale(std::int32_t passo) {
  const PASSO_ANALISI* p = GetPasso(passo);
  return p && p->IsEccezionale();
}

// The combination type the builders take: the step's, -1 for all steps.
std::int32_t TipoPasso(std::int32_t passo) {
  const PASSO_ANALISI* p = GetPasso(passo);
  return p ? p->Tipo : -1;
}

// Width of wall one element carries, for the results per metre.
double LarghezzaElemento() {
  if (Tipologia.tipo != PARATIA_PALI && Tipologia.tipo != PARATIA_MICROPALI) return 1.0;
  // For example, a wall of length 12 with 10 piles gives 1.2 per pile. A pile count of zero yields
  // 0 instead of a division by zero, and the design points then fall on the origin.
  return Tipologia.nPali > 0 ? Dimensioni.lunghezza / Tipologia.nPali : 0.0;
}

// The horizontal and vertical alignment of the label of point i, and its offset.
struct Etichetta {
  unsigned allineamento = 0;
  int dx = 0, dy = 0;
};

// Reads point i + 1, so i must not be the last index. By default the text stands to the right of
// the point, or to its left where M rises towards the next point. A local maximum or minimum of M
// gets centred text shifted vertically instead; the first point has no predecessor and is never
// taken for an extreme.
Etichetta PosizioneEtichetta(const std::vector<PuntoNM>& p, std::size_t i) {
  Etichetta e;
  const double m = p[i].M;
  const unsigned verticale = m >= 0 ? TA_BOTTOM : TA_TOP;
  unsigned orizzontale = TA_LEFT;
  e.dx = kScostamentoEtichetta;
  if (m < p[i + 1].M) {
    orizzontale = TA_RIGHT;
    e.dx = -kScostamentoEtichetta;
  }
  if (i > 0 && m > p[i - 1].M && m > p[i + 1].M) {
    orizzontale = TA_CENTER;
    e.dx = 0;
    e.dy = kScostamentoEtichetta;
  } else if (i > 0 && m < p[i - 1].M && m < p[i + 1].M) {
    orizzontale = TA_CENTER;
    e.dx = 0;
    e.dy = -kScostamentoEtichetta;
  }
  e.allineamento = orizzontale | verticale;
  return e;
}

}  // namespace

DisegnaDominio::DisegnaDominio(std::int32_t passo) : Passo(passo) {}

DOMINIO_NM DisegnaDominio::DominioMuro(std::int32_t tipo) const {
  // Bars and depth from the step's records; all steps take the first's, as
  // the bars are the same in every step.
  const std::int32_t passo = std::max(Passo, 0);
  const SOLLECITAZIONI_NODO* n = GetRecord(RisSollecitazioni, passo, Nodo);
  const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, passo, Nodo);
  // A section whose stored check no longer fits its bars has no domain to show.
  if (!n || !v || MuroSenzaVerifiche() || SezioneMuroSospesa(passo, Nodo)) return {};
  SEZIONE_RETTANGOLARE s;
  s.b = kLarghezzaStriscia;
  s.h = MInCm(Muro.GetSpessoreParamento(n->Y));
  s.A1 = v->AreaFaccia1;
  s.A2 = v->AreaFaccia2;
  s.c = OpzioniArmature.copriferroMuro;
  const RESISTENZE_PROGETTO r = ResistenzeCordoli(tipo);
  // Half of kNumeroPunti, that is 16, is asked for, and CalcDominio accepts the result only if it
  // holds all 32 points.
  return BuildDominioRettangolare(s, MATERIALI_DOMINIO{r.fcd, r.fyd, 0.0}, kNumeroPunti / 2);
}

void DisegnaDominio::CalcDominio(int tratto, const std::int32_t* nodo) {
  if (!nodo && ArmaturaParatia.nTratti == 1 && !Punti.empty()) return;
  // Filled with equal points before building. If the builder's result has another size these stay,
  // the box has zero width and height, and Draw paints nothing. As Punti is no longer empty, Draw
  // also does not compute again at each repaint.
  Punti.assign(kNumeroPunti, PuntoNM());
  Tratto = tratto;
  if (nodo) Nodo = *nodo;
  const std::int32_t tipo = TipoPasso(Passo);
  const int mezzi = kNumeroPunti / 2;
  DOMINIO_NM d;
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    // Only the pile walls look at the node: with one the domain is that of the stem section,
    // without one that of the pile in the stretch.
    case PARATIA_MICROPALI: d = nodo ? DominioMuro(tipo) : BuildDominioPalo(tratto, mezzi, tipo); break;
    case PARATIA_SETTO: d = BuildDominioSetto(tratto, mezzi, tipo); break;
    case PARATIA_T: d = BuildDominioSezioneT(tratto, mezzi, tipo); break;
    default: break;
  }
  if (d.punti.size() == Punti.size()) Punti = d.punti;
  CalcolaScala();
}

// Needs at least one point, which CalcDominio ensures. The shorter side of the box is stretched to
// equal the longer, then K brings both to 1000 units. With N from -1000 to 3000 and M from -500 to
// 500, Sx stays 1, Sy = 4000 / 1000 = 4 and K = 1000 / 4000 = 0.25. The drawn box then runs from
// (-250, -500) to (750, 500).
void DisegnaDominio::CalcolaScala() {
  Sx = Sy = 1.0;
  MinimoNM = cPoint2D(Punti[0].N, Punti[0].M);
  MassimoNM = MinimoNM;
  for (const PuntoNM& p : Punti) {
    MinimoNM = cPoint2D(std::min(MinimoNM.x, p.N), std::min(MinimoNM.y, p.M));
    MassimoNM = cPoint2D(std::max(MassimoNM.x, p.N), std::max(MassimoNM.y, p.M));
  }
  Larghezza = MassimoNM.x - MinimoNM.x;
  Altezza = MassimoNM.y - MinimoNM.y;
  K = 0;
  MinimoDisegno = MassimoDisegno = cPoint2D();
  // Larghezza and Altezza must already be set here, as the test reads them. It keeps the divisions
  // below away from a zero side; K and the drawing corners stay at zero for such a box.
  if (!Disegnabile()) return;
  if (Larghezza <= Altezza)
    Sx = Altezza / Larghezza;
  else
    Sy = Larghezza / Altezza;
  K = kLatoDominio / (Larghezza * Sx);
  MinimoDisegno = cPoint2D(MinimoNM.x * Sx * K, MinimoNM.y * Sy * K);
  MassimoDisegno = cPoint2D(MassimoNM.x * Sx * K, MassimoNM.y * Sy * K);
}

// False as well before the first computation, since both sides of the box start at 0.
bool DisegnaDominio::Disegnabile() const {
  return Punti.size() == std::size_t(kNumeroPunti) && Larghezza > kLatoMinimo && Altezza > kLatoMinimo;
}

void DisegnaDominio::SetStep(std::int32_t step) {
  // Both the new and the old step are tested, so this must run before Passo is overwritten. Moving
  // between two ordinary steps keeps the domain, while moving between two exceptional ones drops
  // it too.
  if (step != Passo && (Eccezionale(step) || Eccezionale(Passo))) Punti.clear();
  Passo = step;
}

void DisegnaDominio::DrawPuntiDominio(ZU_Dxf* dxf, cPoligono& polygon) {
  SetCanvasFont(dxf->Canvas, 0, FontEtichette);
  SetBrush(dxf, kColorePunti, bsSolid, 0);
  SetBkMode(dxf, TRANSPARENT);
  for (std::size_t i = 0; i < Punti.size(); ++i) {
    const PuntoNM& q = Punti[i];
    const cPoint2D p(q.N * Sx * K, -q.M * Sy * K);
    // The polygon collects the same points that get markers, so that Draw can trace the outline
    // through them afterwards.
    polygon.Add(p, 1);
    dxf->Ellipse(Tronca(p.x - kRaggioPunto), Tronca(p.y + kRaggioPunto), Tronca(p.x + kRaggioPunto),
                 Tronca(p.y - kRaggioPunto));
    // The last point gets its marker but no label, because PosizioneEtichetta would read past the
    // end of the vector.
    if (i + 1 == Punti.size()) continue;
    const Etichetta e = PosizioneEtichetta(Punti, i);
    SetTextAlign(dxf, e.allineamento);
    std::string testo = "(";
    testo += FormatInUnit(q.N, FORZA1, 0) + ", " + FormatInUnit(-q.M, MOMENTO, 0) + ")";
    dxf->TextOut(Tronca(p.x + e.dx), Tronca(p.y + e.dy), testo);
  }
}

void DisegnaDominio::DrawPuntoProgetto(ZU_Dxf* dxf, double N, double M, double utilizzo) {
  // A ratio of exactly 1.0 still passes; 1.01 is drawn in the failing colour.
  const TColor colore = utilizzo > kUtilizzoLimite ? kColoreNonVerificato : kColoreVerificato;
  SetPen(dxf, colore, PenStyle(dxf), PenWidth(dxf), 0);
  // Only the colour changes here. The style is read back from the canvas, so the solid or hollow
  // look chosen in DrawPuntiProgetto survives for each point.
  SetBrush(dxf, colore, BrushStyle(dxf), 0);
  const int x = Tronca(N * Sx * K), y = Tronca(M * Sy * K);
  dxf->Ellipse(x - kRaggioProgetto, y + kRaggioProgetto, x + kRaggioProgetto, y - kRaggioProgetto);
}

void DisegnaDominio::DrawPuntiProgetto(ZU_Dxf* dxf) {
  const bool muro = Nodo >= 0;
  // Stem results are plotted as stored, while wall results are multiplied by the width one element
  // carries, to compare with the domain of a single element.
  const double f = muro ? 1.0 : LarghezzaElemento();
  SetBrush(dxf, BrushColor(dxf), muro ? bsSolid : bsClear, 0);
  std::vector<std::int32_t> passi;
  if (Passo == -1)
    for (std::size_t i = 0; i < NumeroPassiMemorizzati(); ++i) passi.push_back(std::int32_t(i));
  else if (GetPasso(Passo))
    passi.push_back(Passo);
  for (std::int32_t i : passi) {
    // A step the checks skip has no ratio; every step's points are judged by
    // their ultimate ratio, which only the steps of the limit-state checks have.
    const std::optional<bool> limite = InviluppoDelPasso(i);
    if (!limite || (Passo == -1 && !*limite)) continue;
    // With all steps shown the ultimate ratio is always used. For a single step the kind of check
    // decides: stress checks are judged by Utilizzo, the others by RapportoFlessione.
    const int verifica = Passo == -1 ? VERIFICA_ULTIMA : GetMaterialiCombinazione(i, nullptr, 0);
    const auto utilizzo = [&](const VERIFICA_SEZIONE& v) {
      return verifica == VERIFICA_TENSIONI ? v.Utilizzo : v.RapportoFlessione;
    };
    if (muro) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, i, Nodo);
      const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, Nodo);
      // A NaN ratio is left out, because its comparison with the limit would be false and would
      // give the passing colour.
      if (s && v && !std::isnan(utilizzo(*v))) DrawPuntoProgetto(dxf, s->N, s->M, utilizzo(*v));
      continue;
    }
    std::int32_t primo = 0, ultimo = 0;
    GetIntervalloNodi(i, 0, primo, ultimo);
    for (std::int32_t j = std::max(primo, 0); j < ultimo; ++j) {
      const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, i, j);
      const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, i, j);
      // The first node without both records ends the loop for this step; the remaining steps are
      // still drawn.
      if (!s || !v) break;
      // Only nodes whose depth falls in the stretch held by this domain are plotted, as other
      // stretches have their own domain.
      if (ArmaturaParatia.FindTratto(s->Y) == Tratto) DrawPuntoProgetto(dxf, s->N * f, s->M * f, utilizzo(*v));
    }
  }
  SetPenColor(dxf, clBlack);
}

void DisegnaDominio::Draw(ZU_Dxf* dxf, const TFont* labelFont, const TFont* axisFont) {
  if (!dxf) return;
  FontEtichette = labelFont;
  FontAssi = axisFont;
  if (Punti.empty()) CalcDominio(Tratto, Nodo >= 0 ? &Nodo : nullptr);
  if (!Disegnabile()) return;
  // Frame corners are the domain's corners times 1.2 measured from the origin: a domain from -250
  // to 750 gets a frame from -300 to 900.
  const double kk = kMargineCornice * K;
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, kColoreCornice, bsSolid, 1);
  const cPoint2D basso(MinimoNM.x * Sx * kk, MinimoNM.y * Sy * kk);
  const cPoint2D alto(MassimoNM.x * Sx * kk, MassimoNM.y * Sy * kk);
  const cPoligono cornice(basso.x, basso.y, alto.x, alto.y);
  // The filled frame has to come first, or it would cover whatever was drawn before it.
  cornice.Draw(dxf, 1.0, cPoint2D());
  const TPen griglia{clSilver, psDash, 0};
  cornice.DrawPattern(dxf, 1.0, 3, kLineeGriglia, cPoint2D(), &griglia, cPoint2D());
  SetBrush(dxf, clGray, bsSolid, 0);
  SetPen(dxf, clBlack, psSolid, 0, 0);
  dxf->ArrowR(cPoint2D(0, basso.y), cPoint2D(0, alto.y), 1, 1.0, 0, 0, &kFrecciaAssi, 0);
  dxf->ArrowR(cPoint2D(basso.x, 0), cPoint2D(alto.x, 0), 1, 1.0, 0, 0, &kFrecciaAssi, 0);
  SetCanvasFont(dxf->Canvas, 0, FontAssi);
  SetBkMode(dxf, TRANSPARENT);
  dxf->TextOut(Tronca(alto.x), 40, "N");
  dxf->TextOut(20, Tronca(alto.y), "M");
  cPoligono dominio;
  // Fills dominio as well as drawing the markers, so it must precede dominio.Draw.
  DrawPuntiDominio(dxf, dominio);
  // A clear brush keeps the outline from painting over the grid, axes and labels inside it.
  SetBrush(dxf, clWhite, bsClear, 0);
  SetPen(dxf, kColoreDominio, psSolid, 0, 0);
  dominio.Draw(dxf, 1.0, cPoint2D());
  DrawPuntiProgetto(dxf);
  RestorePenBrush(dxf, 1, 1);
  SetPenColor(dxf, clBlack);
}
