/*
 * Draws the cross-section of one stretch of a retaining wall (pile, micropile, diaphragm, T or
 * steel) with its bars, stirrups, width dimension and labels, and tells which part lies under a
 * point. The constructor ties the object to one stretch of the shared reinforcement data and fixes
 * its width, scale and position. Draw picks the shape by the wall type; the reinforced shapes
 * place bars first, then set the label rectangles, then write the labels into them. HitTest
 * searches those same rectangles, so it answers for the last drawing made. Model sizes are in cm
 * and bar diameters in mm, which is why diameters are multiplied by 0.1 before the scale.
 */
#include "drawing/SezioneParatia.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/Disegno_comune.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/CampiOpzioni.h"
#include "model/CampiSezioni.h"
#include "model/Dati.h"
#include "model/OpzioniSLE.h"
#include "model/Tipologia.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The stirrup and tube leaders start at the point of the circle at 7 pi / 4.
constexpr double kAngoloRichiamo = 7 * kPi / 4;
// A diaphragm or steel section shows a strip this high (cm).
constexpr double kStriscia = 100;
// Steel and generic walls take this fixed width (cm) instead of one from the model.
constexpr double kLarghezzaAcciaio = 40;

int R(double v) { return RoundToInt(v, 1); }
int T(double v) { return Tronca(v); }


// Spacing of `count` things over a length: none for one or no thing, so
// that one is drawn at the first place and none is drawn at all.
double Passo(double lunghezza, int count) { return count > 1 ? lunghezza / (count - 1) : 0.0; }

// Gives the width in whole cm. A diaphragm's thickness is stored in metres, so 0.6 becomes 60.
int LarghezzaElemento() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return R(Tipologia.diametro);
    case PARATIA_SETTO: return R(Tipologia.spessore * 100);
    case PARATIA_T: return T(Tipologia.altezzaT);
    default: return int(kLarghezzaAcciaio);
  }
}

// Whether the element's stored width is one its window gives: a damaged
// file's is drawn saturated, and its dimension says nothing of it.
bool LarghezzaNellaFinestra() {
  using P = TIPOLOGIA_PARATIA;
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return !std::isnan(CampoNellaFinestra(CampiParatia(), Tipologia, &P::diametro));
    case PARATIA_SETTO: return !std::isnan(CampoNellaFinestra(CampiParatia(), Tipologia, &P::spessore));
    case PARATIA_T: return !std::isnan(CampoNellaFinestra(CampiParatia(), Tipologia, &P::altezzaT));
    default: return true;
  }
}

// Counts the rectangles HitTest goes through: a pile has its outline, two bar figures and two
// stirrup figures, and a second bar layer adds two more. Types without clickable labels have just
// the outline.
int PartiInUso() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI: return 5;
    case PARATIA_SETTO:
    case PARATIA_T: return 7;
    default: return 1;
  }
}

// The first-layer bars of a T section: along the flange's outer face, and
// with four or more also four on its inner face (the last four points).
std::vector<cPoint2D> PosizioniFerriT(double x, double y, double W, double s, double c, int n, double d1) {
  // The section lies on its side: the depth D runs along x with the flange at the right, and the
  // flange width A runs along y. The first point is the lowest outer bar, from which the caller
  // draws its leader.
  const double A = Tipologia.larghezzaAla, B = Tipologia.spessoreAla, C = Tipologia.spessoreAnima,
               D = Tipologia.altezzaT;
  const double rb = d1 * 0.1 * s / 2;
  const double X0 = x + (W / 2 - c) * s;
  const double Y0 = y - A / 2 * s + c * s + rb;
  const double s1 = Passo((A - 2 * c - 0.1 * d1) * s, n);
  std::vector<cPoint2D> p;
  // Too few bars to hold the four fixed places are spread evenly over the flange width.
  if (n < 4) {
    for (int i = 0; i < n; ++i) p.emplace_back(X0, Y0 + i * s1);
    return p;
  }
  // Four bars have fixed heights, at the flange's two ends and at the web's two edges, each inside
  // the cover by its own radius.
  const double quote[4] = {y - A / 2 * s + c * s + rb, y - C / 2 * s + c * s + rb, y + C / 2 * s - c * s - rb,
                           y + A / 2 * s - c * s - rb};
  for (double q : quote) p.emplace_back(X0, q);
  const int altri = n - 4;
  // The span in brackets comes to C - 2c, already free of cover, hence k = 0; the 2 taken off are
  // the web-edge bars placed above. With C = 40, c = 4 and 16 mm bars, 32 / 3.6 gives 8, so 6 more
  // fit.
  const int t = SaturatingAdd(NumeroMassimoFerri((quote[2] - quote[1] + 2 * rb) / s, d1, c, 0), -2);
  // The web takes at most what fits and never more than the bars left.
  int u = std::clamp(int(std::trunc(std::min<double>(RoundToInt(altri / 2.0, 1), t))), 0, altri);
  int r = altri - u;
  // The two flange wings must get equal numbers, so an odd bar moves to the web. With n = 14 and t
  // = 6, altri is 10 and u is 5, leaving 5; that becomes 4 and 6, so 2 bars per wing and 6 in the
  // web.
  if (r % 2) {
    --r;
    ++u;
  }
  // Puts count points strictly between a and b, whose own bars exist already: between 0 and 30,
  // two points fall at 10 and 20.
  auto tra = [&](double a, double b, int count) {
    for (int k = 1; k <= count; ++k) p.emplace_back(X0, a + (b - a) * k / (count + 1));
  };
  tra(quote[0], quote[1], r / 2);
  tra(quote[2], quote[3], r / 2);
  tra(quote[1], quote[2], u);
  const double X1 = x + D / 2 * s - B * s + c * s;
  for (double q : quote) p.emplace_back(X1, q);
  return p;
}

}  // namespace

// Gives how many bars of d mm fit in a length in cm, with a clear gap of 2 cm or of one diameter
// above 20 mm. The factor k says how often the cover is taken off both ends: 100 cm with 16 mm
// bars, c = 4 and k = 1 gives 92 / 3.6, so 25. A length shorter than its covers can give a
// negative result, which callers must bound.
int NumeroMassimoFerri(double lunghezza, double d, double c, int k) {
  const double spazio = d > 20 ? 0.1 * d : 2.0;
  // A bar and its gap that take no room (a diameter of -20 mm) fit none.
  const double passo = 0.1 * d + spazio;
  // Written as a negation so that a NaN spacing is refused too.
  if (!(passo > 0)) return 0;
  return TruncInt((lunghezza - 2 * c * k) / passo);
}

// The part count and the width are taken once here, so a change of wall type or size needs a new
// object. The stretch index is clamped before it is used on the arrays.
SezioneParatia::SezioneParatia(int tratto_, int xOffset, const FontArmature* font)
    : nParti(PartiInUso()), tratto(std::clamp(tratto_, 0, ARMATURA_PARATIA::kMaxTratti - 1)),
      larghezzaElemento(LarghezzaElemento()), font_(font) {
  // The pointers below lead into the shared data, so later edits to bars and stirrups show at the
  // next Draw without rebuilding the section.
  ARMATURA_PARATIA& a = ArmaturaParatia;
  const std::size_t k = std::size_t(tratto);
  pNumFerri1 = &a.nFerri[k];
  pDiamFerri1 = &a.diametro[k];
  pPassoStaffe = &a.passoStaffe[k];
  pDiamStaffe = &a.diametroStaffe[k];
  // The second-layer pointers are set for walls reinforced on two faces; code that reads them must
  // be reached for those alone.
  if (DueFacceArmate()) {
    pNumFerri2 = &a.nFerriInf[k];
    pDiamFerri2 = &a.diametroInf[k];
  }
  copriferro = OpzioniArmature.copriferro;
  // The order matters from here on: the middle height needs the stretch's limits, and posX needs
  // the scale.
  SetQuote(a.tratti[k].x, a.tratti[k].y);
  posY = SaturatingNeg(R((quotaMin + quotaMax) / 2));
  PrendiScala();
  // A full width is added to reach the centre, which leaves half a width free at the left: offset
  // 100, width 60 and scale 2 put the centre at 220 and the left edge at 160.
  posX = T(xOffset + larghezzaElemento * scala);
}

void SezioneParatia::PrendiScala() {
  scala = std::min(VistaArmature.ScalaSezione, limiti::kScalaSezione.massimo);
  // A negative or NaN scale fails this test and is replaced. The NaN gets this far because
  // std::min returns its first argument when the comparison is false, so the argument order above
  // matters.
  if (!(scala >= 0)) ResetScala();
}

// The default is written back to the shared view as well, so sections built later start from it
// too.
void SezioneParatia::ResetScala() {
  scala = 2;
  VistaArmature.ScalaSezione = scala;
}

// Takes the two ends in either order; Move relies on quotaMin being the smaller.
void SezioneParatia::SetQuote(double a, double b) {
  quotaMin = std::min(a, b);
  quotaMax = std::max(a, b);
}

double SezioneParatia::MezzaLarghezza() const { return larghezzaElemento * scala / 2; }

// A pile is as high as it is wide and a T is as high as its flange is wide; the other types show
// the 100 cm strip, so 50 times the scale.
double SezioneParatia::MezzaAltezza() const {
  switch (Tipologia.tipo) {
    case PARATIA_PALI:
    case PARATIA_MICROPALI: return MezzaLarghezza();
    case PARATIA_T: return Tipologia.larghezzaAla * scala / 2;
    default: return kStriscia / 2 * scala;
  }
}

// The x is free, but y is taken only strictly inside the stretch, where depth is -y. For a stretch
// from 200 to 500, -300 is accepted, while -600 leaves the height as it was.
void SezioneParatia::Move(int x, int y) {
  posX = x;
  if (-y > quotaMin && -y < quotaMax) posY = y;
}

// Returns -1 for a miss, otherwise one number for stretch and part: stretch 2 and part 3 give 33.
// There are at most 7 parts, so the last digit is the part and the tens less one the stretch.
// Where rectangles overlap, the lowest part wins.
int SezioneParatia::HitTest(int x, int y) {
  parteSelezionata = -1;
  for (int i = 0; i < nParti; ++i) {
    if (rettangoliParti[std::size_t(i)].Contains(x, y)) {
      parteSelezionata = i;
      break;
    }
  }
  return parteSelezionata < 0 ? -1 : parteSelezionata + 10 * tratto + 10;
}

// Mode 0 fills the section and mode 1 stops after the outline, refreshing the outline's rectangle
// but leaving those of the labels as they were.
void SezioneParatia::Draw(ZU_Dxf* dxf, int mode) {
  const double x = posX, y = posY, hw = MezzaLarghezza(), hh = MezzaAltezza();
  SetBrush(dxf, VistaArmature.ColoreSezione, mode == 0 ? bsSolid : bsClear, 1);
  LayerArmatura(kLayerSezione);
  rettangoliParti[PARTE_BOX].Init(R(x - hw), R(y + hh), R(x + hw), R(y - hh));
  switch (Tipologia.tipo) {
    case PARATIA_SETTO: dxf->Rectangle(R(x - hw), R(y + hh), R(x + hw), R(y - hh)); break;
    case PARATIA_ACCIAIO:
    case PARATIA_GENERICA: DrawAcciaio(dxf); break;
    case PARATIA_T: DrawContornoT(dxf); break;
    case PARATIA_PALI:
    case PARATIA_MICROPALI: dxf->Ellipse(R(x - hw), R(y + hw), R(x + hw), R(y - hw)); break;
    default: break;
  }
  if (mode == 1) return;
  // Steel and generic walls are complete after the first switch, so they have no case here.
  switch (Tipologia.tipo) {
    case PARATIA_PALI: DrawQuotaLarghezza(dxf); DrawPalo(dxf); break;
    case PARATIA_MICROPALI: DrawQuotaLarghezza(dxf); DrawMicropalo(dxf); break;
    case PARATIA_SETTO: DrawQuotaLarghezza(dxf); DrawSetto(dxf); break;
    case PARATIA_T: DrawQuotaLarghezza(dxf); DrawSezioneT(dxf); break;
    default: break;
  }
}

void SezioneParatia::DrawQuotaLarghezza(ZU_Dxf* dxf) {
  const double x = posX, y = posY, hw = MezzaLarghezza(), hh = MezzaAltezza();
  // Dividing by the scale turns the drawn width back into cm: a half width of 60 at scale 2 reads
  // 60.
  const std::string testo = LarghezzaNellaFinestra() ? NumeroFisso(2 * hw / scala, 0) : kNumeroNonCalcolabile;
  UsaFontVista(dxf, 3);
  SetTextAlign(dxf, TA_BOTTOM | TA_CENTER);
  SetBkMode(dxf, TRANSPARENT);
  const int t = TextExtent(dxf, testo).cy;
  const int d = R(hw / 1.5) + t, g = R(0.1 * hw);
  const double Y = y - hh - d;
  LayerArmatura(kLayerLineeQuota);
  // One stroke draws both end ticks and the line between them, passing twice over half of each
  // tick; the 5 counts segments, not points.
  const TPoint linea[6] = {{T(x - hw), T(Y + g)}, {T(x - hw), T(Y - g)}, {T(x - hw), T(Y)},
                           {T(x + hw), T(Y)},     {T(x + hw), T(Y - g)}, {T(x + hw), T(Y + g)}};
  dxf->Polyline(linea, 5);
  dxf->TextOut(T(x), T(Y), testo);
}

void SezioneParatia::DrawPalo(ZU_Dxf* dxf) {
  const double x = posX, y = posY, hw = MezzaLarghezza(), s = scala, c = copriferro;
  const double W = larghezzaElemento, ds = *pDiamStaffe;
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, VistaArmature.ColoreSezione, bsSolid, 1);
  dxf->Ellipse(R(x - hw), R(y + hw), R(x + hw), R(y - hw));
  SetBrush(dxf, clBlack, bsSolid, 1);
  SetPen(dxf, clBlack, psSolid, 0, 1);
  LayerArmatura(kLayerFerri);
  // Limits the circles drawn; the label still shows the stored number.
  const int n = ElementiDisegnabili(*pNumFerri1);
  const double e = *pDiamFerri1 * 0.1 * s;
  // Radius of the bar centres, so that bars touch the stirrup from inside. With W = 60, c = 4, 10
  // mm stirrups, 20 mm bars and scale 2 it is 50 - 2 = 48.
  const double f = (W - (0.1 * ds + c) * 2) * s / 2 - e / 2;
  const double passo = n > 0 ? 2 * kPi / n : 0.0;
  for (int i = 0; i < n; ++i) {
    const double bx = x + f * std::cos(i * passo) - e / 2, by = y + f * std::sin(i * passo) + e / 2;
    dxf->Ellipse(R(bx), R(by), R(bx + e), R(by - e));
  }
  // The first bar stands at angle zero, so the leader starts from its centre.
  dxf->Line(T(x + f), T(y), T(x + 2 * f), T(y));
  SetRettangoliEtichetta(dxf, T(x + 2 * f), T(y), PARTE_NUMERO_FERRI1, 0);

  LayerArmatura(kLayerStaffe);
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, clBlack, bsClear, 1);
  // Radius of the stirrup's centre line, half its thickness inside the cover: 51 with the numbers
  // above, so its inner edge falls at 50, where the bars end.
  const double rs = (W / 2 - c - 0.05 * ds) * s;
  dxf->Ellipse(R(x - rs), R(y + rs), R(x + rs), R(y - rs));
  RestorePenBrush(dxf, 1, 1);
  const TPoint P1{T(x + rs * std::cos(kAngoloRichiamo)), T(y + rs * std::sin(kAngoloRichiamo))};
  // The leader leaves the circle at the lower right and ends twice as far below the centre, with
  // its label there.
  const TPoint P2{T(P1.x + rs), T(y + 2 * rs * std::sin(kAngoloRichiamo))};
  dxf->Line(P1.x, P1.y, P2.x, P2.y);
  SetRettangoliEtichetta(dxf, P2.x, P2.y, PARTE_DIAMETRO_STAFFE, 1);
  DrawEtichette(dxf);
}

void SezioneParatia::DrawMicropalo(ZU_Dxf* dxf) {
  const double x = posX, y = posY, hw = MezzaLarghezza(), s = scala;
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, VistaArmature.ColoreSezione, bsSolid, 1);
  dxf->Ellipse(R(x - hw), R(y + hw), R(x + hw), R(y - hw));
  // The tube is anded into the borehole's colour; copying comes back at
  // once, or whatever is drawn next on the canvas would be anded too.
  const int rop = dxf->Canvas ? dxf->Canvas->SetROP2(R2_MASKPEN) : R2_COPYPEN;
  SetPen(dxf, clBlack, psSolid, R(0.1 * OpzioniArmature.spessoreTubolare * s), 1);
  SetBrush(dxf, clBlack, bsClear, 1);
  const double rt = OpzioniArmature.diametroTubolare * 0.1 * s * 0.5;
  dxf->Ellipse(R(x - rt), R(y + rt), R(x + rt), R(y - rt));
  RestorePenBrush(dxf, 0, 1);
  if (dxf->Canvas) dxf->Canvas->SetROP2(rop);
  // The tube's sizes stand in a column over the section: a line beside it
  // would run under the diagrams drawn to its right, whose place is set by
  // the section's width alone.
  LayerArmatura(kLayerTesto);
  UsaFontVista(dxf, 1);
  SetTextAlign(dxf, TA_CENTER | TA_BOTTOM);
  SetBkMode(dxf, TRANSPARENT);
  const std::string mm = UnitSymbol(LUNG3);
  // The rows are stacked upwards from the base, so the first one ends up lowest and the title on
  // top.
  const std::string righe[3] = {"S(" + mm + ")=" + FormatInUnit(OpzioniArmature.spessoreTubolare, LUNG3, 2),
                                "D(" + mm + ")=" + FormatInUnit(OpzioniArmature.diametroTubolare, LUNG3, 2),
                                "Tubolare"};
  const int riga = TextExtent(dxf, "M").cy;
  const int base = T(y + hw + 0.25 * hw);
  for (int i = 0; i < 3; ++i) dxf->TextOut(T(x), base + i * riga, righe[i]);
}

void SezioneParatia::DrawSetto(ZU_Dxf* dxf) {
  const double x = posX, y = posY, hw = MezzaLarghezza(), hh = MezzaAltezza(), s = scala, c = copriferro;
  const double W = larghezzaElemento;
  const TPoint box[4] = {{R(x - hw), R(y + hh)}, {R(x + hw), R(y + hh)}, {R(x + hw), R(y - hh)}, {R(x - hw), R(y - hh)}};
  dxf->Polygon(box, 4);
  const int n1 = ElementiDisegnabili(*pNumFerri1), n2 = ElementiDisegnabili(*pNumFerri2);
  // Each bar takes the middle of an equal share of the strip, as in a wall that goes on beyond it:
  // 5 bars at scale 2 are 40 apart, the first centre 20 above the bottom.
  const double s1 = n1 > 0 ? kStriscia / n1 * s : 0.0, s2 = n2 > 0 ? kStriscia / n2 * s : 0.0;
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, clBlack, bsSolid, 1);
  LayerArmatura(kLayerFerri);
  const double basso = y - kStriscia / 2 * s, alto = y + kStriscia / 2 * s;

  const double e1 = *pDiamFerri1 * 0.1 * s;
  // These are the corner of the bar's circle, not its centre; the bar's outer edge lies on the
  // cover line.
  const double Y0 = basso + s1 / 2 - e1 / 2, X1 = x + (W / 2 - c) * s - e1;
  for (int i = 0; i < n1; ++i) dxf->Ellipse(R(X1), R(Y0 + i * s1), R(X1 + e1), R(Y0 + i * s1 + e1));
  dxf->Line(R(X1 + e1), T(basso), R(X1 + e1), T(alto));
  const TPoint fine1{T(R(X1) + W * s), T(R(Y0) + W * s / 4)};
  dxf->Line(R(X1), R(Y0), fine1.x, fine1.y);
  SetRettangoliEtichetta(dxf, fine1.x, fine1.y, PARTE_NUMERO_FERRI1, 0);

  const double e2 = *pDiamFerri2 * 0.1 * s;
  // On the opposite face the left edge lies on the cover line, so no diameter is taken off.
  const double Y0b = basso + s2 / 2 - e2 / 2, X2 = x - (W / 2 - c) * s;
  for (int i = 0; i < n2; ++i) dxf->Ellipse(R(X2), R(Y0b + i * s2), R(X2 + e2), R(Y0b + i * s2 + e2));
  dxf->Line(T(X2), T(basso), T(X2), T(alto));
  const TPoint fine2{T(R(X2) - W * s), T(R(Y0b) + W * s / 4)};
  dxf->Line(R(X2), R(Y0b), fine2.x, fine2.y);
  SetRettangoliEtichetta(dxf, fine2.x, fine2.y, PARTE_NUMERO_FERRI2, 0);

  LayerArmatura(kLayerStaffe);
  const int legs = ElementiDisegnabili(ArmaturaParatia.bracci[std::size_t(tratto)]);
  // The legs span the strip with the same margin at both ends. With 5 bars of 20 mm at scale 2 the
  // margin is 18 and L is 164, so 3 legs stand at 18, 100 and 182.
  const double L = kStriscia * s - 2 * (Y0 - basso);
  const double passo = Passo(L, legs);
  const double faccia = (W / 2 - c) * s;
  for (int i = 0; i < legs; ++i) dxf->Line(T(x + faccia), T(Y0 + i * passo), T(x - faccia), T(Y0 + i * passo));
  const double ultima = Y0 + std::max(legs - 1, 0) * passo;
  const TPoint fine3{T(x + faccia + W), T(ultima + W)};
  dxf->Line(T(x), T(ultima), fine3.x, fine3.y);
  SetRettangoliEtichetta(dxf, fine3.x, fine3.y, PARTE_DIAMETRO_STAFFE, 1);
  DrawEtichette(dxf);
  RestorePenBrush(dxf, 1, 1);
}

void SezioneParatia::DrawContornoT(ZU_Dxf* dxf) {
  const double A = Tipologia.larghezzaAla, B = Tipologia.spessoreAla, D = Tipologia.altezzaT;
  const double m = (A - Tipologia.spessoreAnima) / 2;
  // Corners in cm from the lower left of the enclosing box, with the web first and the flange at
  // the right; m is the flange's overhang on each side, 30 for A = 100 and a web of 40. Scaling
  // comes before the shift, which is already in drawing units.
  const cPoint2D punti[8] = {{0, m}, {D - B, m}, {D - B, 0}, {D, 0}, {D, A}, {D - B, A}, {D - B, A - m}, {0, A - m}};
  cPoligono contorno(punti, 8);
  contorno *= scala;
  SetPen(dxf, clBlack, psSolid, 0, 1);
  // Keeps the brush style Draw has chosen, so the outline stays hollow in mode 1.
  SetBrush(dxf, VistaArmature.ColoreSezione, BrushStyle(dxf), 1);
  contorno.Draw(dxf, 1, cPoint2D(posX - MezzaLarghezza(), posY - MezzaAltezza()));
}

void SezioneParatia::DrawSezioneT(ZU_Dxf* dxf) {
  const double x = posX, y = posY, s = scala, c = copriferro, W = larghezzaElemento;
  const double A = Tipologia.larghezzaAla, B = Tipologia.spessoreAla, C = Tipologia.spessoreAnima;
  DrawContornoT(dxf);
  SetPen(dxf, clBlack, psSolid, 0, 1);
  SetBrush(dxf, clBlack, bsSolid, 1);
  LayerArmatura(kLayerFerri);
  const int n1 = ElementiDisegnabili(*pNumFerri1);
  const double rb = *pDiamFerri1 * 0.1 * s / 2;
  const std::vector<cPoint2D> p1 = PosizioniFerriT(x, y, W, s, c, n1, *pDiamFerri1);
  for (const cPoint2D& p : p1) Disco(dxf, p, rb);
  // Without bars the leader starts where the first one would be, so the label keeps its place and
  // can still be clicked.
  const cPoint2D primo1 = p1.empty() ? cPoint2D(x + (W / 2 - c) * s, y - A / 2 * s + c * s + rb) : p1.front();
  const TPoint fine1{T(R(primo1.x) + W * s / 2), T(R(primo1.y) + W * s / 4)};
  dxf->Line(R(primo1.x), R(primo1.y), fine1.x, fine1.y);
  SetRettangoliEtichetta(dxf, fine1.x, fine1.y, PARTE_NUMERO_FERRI1, 0);

  const int n2 = ElementiDisegnabili(*pNumFerri2);
  const double r2 = *pDiamFerri2 * 0.1 * s / 2;
  const double X2 = x - (W / 2 - c) * s, Y2 = y - C / 2 * s + c * s + r2;
  // The distance runs between the centres of the end bars: C = 40, c = 4 and four 20 mm bars give
  // 30 / 3 = 10 cm.
  const double s2 = Passo((C - 2 * c - 0.1 * *pDiamFerri2) * s, n2);
  for (int i = 0; i < n2; ++i) Disco(dxf, cPoint2D(X2, Y2 + i * s2), r2);
  const TPoint fine2{T(R(X2) - W * s / 2), T(R(Y2) + W * s / 4)};
  dxf->Line(R(X2), R(Y2), fine2.x, fine2.y);
  SetRettangoliEtichetta(dxf, fine2.x, fine2.y, PARTE_NUMERO_FERRI2, 0);

  LayerArmatura(kLayerStaffe);
  // A hollow brush, or the two stirrups would cover the bars just drawn.
  SetBrush(dxf, clBlack, bsClear, 0);
  // Widens the stirrups by one bar radius along x, because bar centres lie on the cover line
  // there. The second layer's radius is used when that layer has bars.
  const double q = n2 > 0 ? r2 : rb;
  dxf->Rectangle(T(x - (W / 2 - c) * s - q), T(y + C / 2 * s - c * s), T(x + W / 2 * s - c * s + q),
                 T(y - C / 2 * s + c * s));
  dxf->Rectangle(T(x + (W / 2 - B) * s + c * s - q), T(y + A / 2 * s - c * s), T(q + x + W / 2 * s - c * s),
                 T(y - A / 2 * s + c * s));
  SetRettangoliEtichetta(dxf, T(x), T(y + W), PARTE_DIAMETRO_STAFFE, 1);
  DrawEtichette(dxf);
  RestorePenBrush(dxf, 1, 1);
}

void SezioneParatia::DrawAcciaio(ZU_Dxf* dxf) {
  // A wall taken from the profile tables gets its family's symbol; the rest get the folded sheet
  // below.
  if (Tipologia.tipo == PARATIA_ACCIAIO && Tipologia.parametriResistenza == RESISTENZA_SAGOMARIO) {
    DrawProfilato(dxf);
    return;
  }
  const double x = posX, y = posY, hw = MezzaLarghezza(), u = 5 * scala;
  const double L = x - hw, Rr = x + hw, y0 = y - MezzaAltezza();
  SetPen(dxf, clBlack, psSolid, R(2 * scala), 1);
  // Each pair is an x and a height in steps of 5 cm: 20 steps fill the 100 cm strip, and the fold
  // repeats every 10.
  const double passi[10][2] = {{L, 0}, {L, 1}, {Rr, 2}, {Rr, 8}, {L, 9}, {L, 11}, {Rr, 12}, {Rr, 18}, {L, 19}, {L, 20}};
  TPoint punti[10];
  for (int i = 0; i < 10; ++i) punti[i] = {R(passi[i][0]), R(y0 + passi[i][1] * u)};
  dxf->Polyline(punti, 9);
  RestorePenBrush(dxf, 0, 1);
}

// A symbol of the profile's family, of a fixed size: not its real dimensions.
void SezioneParatia::DrawProfilato(ZU_Dxf* dxf) {
  const double x = posX, y = posY, a = MezzaLarghezza(), t = 2 * scala;
  SetPen(dxf, clBlack, psSolid, R(2 * scala), 1);
  SetBrush(dxf, VistaArmature.ColoreSezione, bsSolid, 1);
  auto rettangolo = [&](double x1, double y1, double x2, double y2) {
    dxf->RectangleR(cPoint2D(x1, y1), cPoint2D(x2, y2), 1);
  };
  // Draws the outer shape filled, then the shape offset by the wall thickness in white over it,
  // which leaves a ring. The order cannot be swapped.
  auto tubo = [&](const cPoligono& esterno) {
    esterno.Draw(dxf, 1, cPoint2D());
    const TBrush bianco{clWhite, bsSolid};
    esterno.Offset(t).Draw(dxf, 1, cPoint2D(), nullptr, &bianco);
    SetBrush(dxf, VistaArmature.ColoreSezione, bsSolid, 0);
  };
  // The cases are grouped by the shape they draw: two flanges and a web, two kinds of angle, a
  // channel, then round, square and narrow tubes. An unlisted index draws nothing.
  switch (Tipologia.indiceProfilato) {
    case 0: case 1: case 2: case 3: case 10:
      rettangolo(x - a, y - a - t, x + a, y - a);
      rettangolo(x - a, y + a, x + a, y + a + t);
      rettangolo(x - t / 2, y - a, x + t / 2, y + a);
      break;
    case 4:
      rettangolo(x - a - t, y - a, x - a, y + a);
      rettangolo(x - a - t, y - a - t, x + a - t, y - a);
      break;
    case 5:
      rettangolo(x - a - t, y - a, x - a, y + a);
      rettangolo(x - a - t, y - a - t, x + a / 2 - t, y - a);
      break;
    case 6:
      rettangolo(x - a - t, y - a, x - a, y + a);
      rettangolo(x - a - t, y - a - t, x + a / 2 - t, y - a);
      rettangolo(x - a - t, y + a, x + a / 2 - t, y + a + t);
      break;
    case 7: tubo(cPoligono(cPoint2D(x - a, y - a), cPoint2D(x + a, y + a), 32)); break;
    case 8: tubo(cPoligono(x - a, y - a, x + a, y + a)); break;
    case 9: tubo(cPoligono(x - a / 2, y - a, x + a / 2, y + a)); break;
    default: break;
  }
  RestorePenBrush(dxf, 1, 1);
  SetPenWidth(dxf, 0);
}

void SezioneParatia::UsaFontSimbolo(ZU_Dxf* dxf) const {
  // The section keeps just a pointer to the fonts, so they must outlive it; without them the
  // current font stays in use.
  if (dxf && font_) SetCanvasFont(dxf->Canvas, 0, font_->simbolo);
}

// Sets a separate rectangle around each figure of a label, so that a click can tell them apart.
// The font is chosen first because the widths are measured with it.
void SezioneParatia::SetRettangoliEtichetta(ZU_Dxf* dxf, int x, int y, int parte, int tipo) {
  UsaFontSimbolo(dxf);
  auto largo = [&](const std::string& s) { return TextExtent(dxf, s).cx; };
  const int h = TextExtent(dxf, "f").cy;
  auto metti = [&](int p, int da, int a) { rettangoliParti[std::size_t(p)].Init(da, y, a, y + h); };
  if (tipo == 0) {
    const bool primo = parte == PARTE_NUMERO_FERRI1;
    const std::string n = FormatInUnit(primo ? *pNumFerri1 : *pNumFerri2, UDIM, 0);
    const std::string d = FormatInUnit(primo ? *pDiamFerri1 : *pDiamFerri2, LUNG3, 0);
    // In a label such as 5f20 the first rectangle covers the 5 and the next starts after the
    // measured width of 5f.
    metti(parte, x, x + largo(n));
    const int x2 = x + largo(n + "f");
    metti(parte + 1, x2, x2 + largo(d));
    return;
  }
  const std::string dS = FormatInUnit(*pDiamStaffe, LUNG3, 0), pS = FormatInUnit(*pPassoStaffe, LUNG2, 0);
  // The stirrup label reads like f10/20: the diameter starts after the f and the spacing after the
  // slash.
  metti(PARTE_DIAMETRO_STAFFE, x + largo("f"), x + largo("f" + dS));
  metti(PARTE_PASSO_STAFFE, x + largo("f" + dS + "/"), x + largo("f" + dS + "/" + pS));
}

// Writes the whole label from the rectangle of its first figure, so SetRettangoliEtichetta must
// have run for that part.
void SezioneParatia::DrawEtichetta(ZU_Dxf* dxf, int parte) {
  UsaFontSimbolo(dxf);
  SetTextAlign(dxf, TA_LEFT | TA_TOP);
  SetBkMode(dxf, OPAQUE);
  if (dxf->Canvas) dxf->Canvas->SetBkColor(TColor(ColoreSfondoTesti));
  const TZURect& r = rettangoliParti[std::size_t(parte)];
  switch (parte) {
    case PARTE_NUMERO_FERRI1: dxf->TextOut(T(r.Left), T(r.Top), TestoFerri(*pNumFerri1, *pDiamFerri1)); break;
    case PARTE_NUMERO_FERRI2: dxf->TextOut(T(r.Left), T(r.Top), TestoFerri(*pNumFerri2, *pDiamFerri2)); break;
    default:
      // The stirrup rectangle begins after the f, so its width is taken off to find where the text
      // starts.
      dxf->TextOut(T(r.Left - TextExtent(dxf, "f").cx), T(r.Top), TestoStaffe(*pDiamStaffe, *pPassoStaffe));
      break;
  }
}

// Called last by the reinforced shapes, so that the opaque labels lie over bars and leaders.
void SezioneParatia::DrawEtichette(ZU_Dxf* dxf) {
  if (Tipologia.tipo != PARATIA_PALI && !DueFacceArmate()) return;
  LayerArmatura(kLayerTesto);
  DrawEtichetta(dxf, PARTE_NUMERO_FERRI1);
  if (DueFacceArmate()) DrawEtichetta(dxf, PARTE_NUMERO_FERRI2);
  DrawEtichetta(dxf, PARTE_DIAMETRO_STAFFE);
  RestorePenBrush(dxf, 1, 0);
}
