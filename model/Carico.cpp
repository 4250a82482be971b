#include "model/Carico.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundation/U_libgeom.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/U_stratigrafia.h"

Lista<CARICO> CarichiParatia;
Lista<CARICO> CarichiProfilo;
Lista<CARICO> CarichiFalda;

namespace {

constexpr double kIntensitaNuovoCarico = 1000.0;
// How far a new profile load reaches from where it is drawn, m.
constexpr double kLarghezzaNuovoCarico = 0.5;
// A downhill profile load stops this far short of the wall face, m.
constexpr double kLimiteValle = -0.01;
// Levels of a distributed load are compared at a tenth of a millimetre.
constexpr double kScalaQuote = 10000.0;

// A distributed ground load is drawn this far above the ground, m.
constexpr double kSopraTerreno = 0.05;

bool HaQuota(double y) { return y != cPolilinea::kNoLevel; }

// Where a new profile load drawn at x must end on its side of the wall.
double LimiteProfilo(double x) {
  if (x <= 0) return kLimiteValle;
  // An empty uphill profile gives no limit.
  return ProfiloMonte.Count() > 0 ? ProfiloMonte.Last().x : x + kLarghezzaNuovoCarico;
}

// Drawing: a load as large as its reference is this long.
constexpr double kLunghezzaRiferimento = 100.0;
// An arrow is at most this fraction of the wall's total height.
constexpr double kFrazioneAltezzaMassima = 0.25;
// Half the side of the moment's arc box, drawing units.
constexpr int kSemiLatoMomento = 40;
// Distributed loads get an arrow about this often, drawing units.
constexpr double kPassoFrecce = 30.0;
constexpr int kPuntaFreccia = 2;
// The marking state of a distributed load.
constexpr int kEvidenziaMarcato = -2;
constexpr int kRotazioneTestoParatia = 900;  // tenths of a degree

constexpr TColor kRossoScuro = RGB(128, 0, 0);

// A reference intensity below the option's least value or not a number (a
// damaged file) would blow the drawing up.
double Riferimento(double r) { return r >= 1 ? r : 1.0; }

int LunghezzaFreccia(double valore, double riferimento) {
  const double l = RoundInt(std::fabs(valore) / riferimento * kLunghezzaRiferimento);
  return TruncInt(std::min(l, LunghezzaDisegnabile(Dimensioni.altezzaTotale) * ScalaDisegno * kFrazioneAltezzaMassima));
}

void Freccia(ZU_Dxf* ctx, const cPoint2D& coda, int lunghezza, double gradi) {
  cPoint2D punti[5];
  ArrowPoints(punti, coda, lunghezza, Radianti(gradi));
  ctx->PolygonR(punti, 5, 1.0);
}

// An arc around the point with an arrowhead at its end (positive moment) or
// at its start (negative).
void ArcoMomento(ZU_Dxf* ctx, int x0, int y0, double momento) {
  const int a = x0 - kSemiLatoMomento;
  const int b = x0 + kSemiLatoMomento;
  ctx->Arc(a, y0 + kSemiLatoMomento, b, y0 - kSemiLatoMomento, b, y0, a, y0);
  const int d = (b - a) / 10;
  const int dx = momento > 0 ? 0 : b - a;
  const TPoint punta[3] = {{a - d + dx, y0}, {a + dx, y0 - 2 * d}, {a + d + dx, y0}};
  ctx->Polygon(punta, 3);
}

void ScriviValore(ZU_Dxf* ctx, const cPoint2D& p, double valore, TipoUnita tipo) {
  ctx->TextOutR(p, FormatInUnit(valore, tipo, 0) + " " + UnitSymbol(tipo));
}

bool InIntervallo(double v, double lo, double hi) { return v >= lo && v <= hi; }

}  // namespace

void CARICO::InitDefault(int nuovo, double x, double y, std::int32_t cond) {
  switch (nuovo) {
    case NUOVO_CONCENTRATO_PARATIA:
      condizione = cond;
      tipo = CARICO_CONCENTRATO;
      suProfilo = 0;
      punto.y = y;
      fx = kIntensitaNuovoCarico;
      fy = 0;
      momento = 0;
      break;
    case NUOVO_DISTRIBUITO_PARATIA:
      condizione = cond;
      tipo = CARICO_DISTRIBUITO;
      suProfilo = 0;
      p1.y = y;
      p2.y = -Dimensioni.altezzaFuoriTerra;
      q1 = q2 = kIntensitaNuovoCarico;
      break;
    case NUOVO_CARICO_PROFILO:
      condizione = cond;
      tipo = CARICO_CONCENTRATO;
      suProfilo = 1;
      punto.x = x;
      fx = 0;
      fy = kIntensitaNuovoCarico;
      p1.x = x;
      p2.x = std::min(x + kLarghezzaNuovoCarico, LimiteProfilo(x));
      q1 = q2 = kIntensitaNuovoCarico;
      SnapToProfilo();
      break;
    default:
      break;
  }
}

int CARICO::ScaleValori(double k) {
  if (IsConcentrato()) {
    momento *= k;
    fx *= k;
    fy *= k;
    return 1;
  }
  q1 *= k;
  q2 *= k;
  return 0;
}

double CARICO::AltezzaCarichiParatia() {
  return Lavoro.tipoProblema == PROBLEMA_VERIFICA ? Dimensioni.altezzaTotale : Dimensioni.altezzaFuoriTerra;
}

int CARICO::IsSullaParatia() const {
  const double h = AltezzaCarichiParatia();
  if (IsConcentrato()) return InIntervallo(punto.y, -h, 0) ? 1 : 0;
  return InIntervallo(p1.y, -h, 0) && InIntervallo(p2.y, -h, 0) ? 1 : 0;
}

void CARICO::SnapToProfilo() {
  if (IsConcentrato()) {
    const double y = GetQuotaProfilo(punto.x);
    if (HaQuota(y)) punto.y = y;
    return;
  }
  const double quote[] = {GetQuotaProfilo(p1.x),
                          GetQuotaProfilo(p2.x, p1.x < 0 ? PROFILO_VALLE : PROFILO_MONTE),
                          GetQuotaProfilo((p1.x + p2.x) / 2)};
  // The sentinel of a missing level lies below every real one.
  const double y = *std::max_element(std::begin(quote), std::end(quote));
  if (!HaQuota(y)) return;
  p1.y = p2.y = y + kSopraTerreno;
}

int CARICO::GetLato() const {
  if (IsConcentrato()) return punto.x >= 0 ? LATO_CARICO_MONTE : LATO_CARICO_VALLE;
  if (p1.x >= 0) return LATO_CARICO_MONTE;
  return p2.x <= 0 ? LATO_CARICO_VALLE : LATO_CARICO_ENTRAMBI;
}

std::string CARICO::GetTipoLabel(int maiuscolo) const {
  const bool inglese = Lingua == 1;
  std::string s = IsConcentrato() ? (inglese ? "Concentrated" : "Concentrato")
                                  : (inglese ? "Distributed" : "Distribuito");
  if (maiuscolo)
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

double CARICO::GetValore(double y) const {
  const std::int32_t iy = RoundToInt(y, kScalaQuote);
  const std::int32_t iy1 = RoundToInt(p1.y, kScalaQuote);
  const std::int32_t iy2 = RoundToInt(p2.y, kScalaQuote);
  if (iy > iy1 || iy < iy2) return 0;
  // A load of no height would divide by zero; its one level carries q1.
  if (iy1 == iy2) return q1;
  return q2 + (q1 - q2) / (p1.y - p2.y) * (y - p2.y);
}

double CARICO::Draw(ZU_Dxf* ctx, int testo, int evidenzia, int asse) {
  if (!IsConcentrato()) return DrawDistribuito(ctx, testo, evidenzia);
  DrawConcentrato(ctx, asse, testo, evidenzia);
  return 0;
}

void CARICO::DrawConcentrato(ZU_Dxf* ctx, int asse, int testo, int stato) {
  if (!ctx) return;
  const bool profilo = suProfilo == 1;
  const double x0 = profilo ? punto.x * ScalaDisegno : (asse ? 0.0 : -DimensioneSimboli);
  const double rif = Riferimento(profilo ? OpzioniQuoteCarichi.riferimentoConcentratiProfilo
                                         : OpzioniQuoteCarichi.riferimentoConcentratiParatia);
  const int y0 = RoundInt(punto.y * ScalaDisegno);
  const TColor colore = stato == 1 ? clRed : stato == 2 ? clGray : clBlack;
  SetPen(ctx, colore, psSolid, 1, 1);
  const int ly = fy != 0 ? LunghezzaFreccia(fy, rif) : 0;
  const int lx = fx != 0 ? LunghezzaFreccia(fx, rif) : 0;
  // A positive component points at the point, a negative one away from it.
  if (fy > 0)
    Freccia(ctx, {x0, double(y0 + ly)}, ly, 90);
  else if (fy < 0)
    Freccia(ctx, {x0, double(y0)}, ly, -90);
  if (fx > 0)
    Freccia(ctx, {x0, double(y0)}, lx, 180);
  else if (fx < 0)
    Freccia(ctx, {x0 - lx, double(y0)}, lx, 0);
  if (momento != 0) ArcoMomento(ctx, RoundInt(x0), y0, momento);
  if (testo) {
    SetBrush(ctx, clWhite, bsClear, 1);
    const cPoint2D sopraArco(x0, double(y0 + kSemiLatoMomento));
    DrawTesto(ctx, {x0, double(y0 + ly)}, {x0 - lx, double(y0)}, momento != 0 ? &sopraArco : nullptr);
  }
  RestorePenBrush(ctx, testo ? 1 : 0, 1);
}

double CARICO::DistanzaConcentrato(const cPoint2D& p, int asse) const {
  const double s = ScalaDisegno;
  if (!(s > 0)) return (p - punto).Length();
  const bool profilo = suProfilo == 1;
  // The same places as DrawConcentrato's, in drawing units.
  const double x0 = profilo ? punto.x * s : (asse ? 0.0 : -DimensioneSimboli);
  const cPoint2D o(x0, RoundInt(punto.y * s));
  const double rif = Riferimento(profilo ? OpzioniQuoteCarichi.riferimentoConcentratiProfilo
                                         : OpzioniQuoteCarichi.riferimentoConcentratiParatia);
  const cPoint2D q = p * s;
  const auto segmento = [&q](const cPoint2D& a, const cPoint2D& b) {
    const cPoint2D l = ToLocalFrame(a, b, q);
    const double lunghezza = (b - a).Length();
    if (l.x < 0) return (q - a).Length();
    if (l.x > lunghezza) return (q - b).Length();
    return std::fabs(l.y);
  };
  double d = (q - o).Length();
  if (fy != 0) d = std::min(d, segmento(o, o + cPoint2D(0, LunghezzaFreccia(fy, rif))));
  if (fx != 0) d = std::min(d, segmento(o - cPoint2D(LunghezzaFreccia(fx, rif), 0), o));
  if (momento != 0) d = std::min(d, std::fabs((q - o).Length() - kSemiLatoMomento));
  return d / s;
}

double CARICO::DrawDistribuito(ZU_Dxf* ctx, int testo, int evidenzia) {
  if (!ctx) return 0;
  const double k =
      kLunghezzaRiferimento / Riferimento(suProfilo == 1 ? OpzioniQuoteCarichi.riferimentoDistribuitiProfilo
                                                          : OpzioniQuoteCarichi.riferimentoDistribuitiParatia);
  const cPoint2D P1 = p1 * ScalaDisegno;
  const cPoint2D P2 = p2 * ScalaDisegno;
  double m = std::min({q1, q2, 0.0});
  double s = 1;
  SetPen(ctx, evidenzia ? clRed : kRossoScuro, psSolid, 1, 1);
  SetBrush(ctx, clWhite, bsSolid, 1);
  const bool marcato = evidenzia == kEvidenziaMarcato;
  if (marcato) {
    SetPen(ctx, clBlue, psSolid, 1, 0);
    SetBrush(ctx, clAqua, bsSolid, 0);
    if (m < 0) {
      s = -1;
      m = 0;
    }
  }
  const double b = std::fabs(m) * k * s + P1.x;
  const cPoint2D diagramma[4] = {{b, P1.y}, {b, P2.y}, {b + k * q2, P2.y}, {b + k * q1, P1.y}};
  ctx->PolygonR(diagramma, 4, 1.0);
  if (!marcato) {
    const double S = P1.y - P2.y;
    const double pendenza = S != 0 ? (q1 - q2) / S : 0.0;
    // A load longer than any wall (a damaged file's ends) keeps its outline
    // and has no arrows, which would be numberless.
    const bool misurato = std::fabs(p1.y - p2.y) <= limiti::kAltezzaTotale.massimo;
    const int n = misurato ? RoundInt(S / kPassoFrecce) + 1 : 0;
    for (int i = 0; i < n; ++i) {
      const double yi = P2.y + i * (S / n);
      const double qi = q2 + i * (S / n) * pendenza;
      const double d = qi > 0 ? 1 : -1;
      ctx->LineR({b + k * qi, yi}, {b, yi}, 1.0);
      ctx->LineR({b + 2 * d, yi + kPuntaFreccia}, {b, yi}, 1.0);
      ctx->LineR({b + 2 * d, yi - kPuntaFreccia}, {b, yi}, 1.0);
    }
  }
  RestorePenBrush(ctx, 1, 1);
  if (testo) DrawTesto(ctx, diagramma[3], diagramma[2]);
  if (marcato) return 0;
  return std::max(b + std::fabs(q2) * k, b + std::fabs(q1) * k);
}

void CARICO::DrawTesto(ZU_Dxf* ctx, const cPoint2D& a, const cPoint2D& b,
                       const cPoint2D* m) const {
  if (!ctx || !ctx->Canvas) return;
  const TFont font = ctx->Canvas->Font();
  if (suProfilo != 1) SetCanvasFont(ctx->Canvas, kRotazioneTestoParatia, ctx->ViewFonts[0]);
  if (!IsConcentrato()) {
    ScriviValore(ctx, a, q1, QAREA);
    ScriviValore(ctx, b, q2, QAREA);
  } else {
    if (fy != 0) ScriviValore(ctx, a, fy, FORZA1);
    if (fx != 0) ScriviValore(ctx, b, fx, FORZA1);
    if (m) ScriviValore(ctx, *m, momento, MOMENTO);
  }
  ctx->Canvas->SetFont(font);
}

void CARICO::Write(ZuWriter& w) const {
  w.WriteInt32(tipo);
  w.WriteInt32(suProfilo);
  w.WriteInt32(condizione);
  w.WriteZeros(4);
  WriteItem(w, p1);
  WriteItem(w, p2);
  w.WriteDouble(q1);
  w.WriteDouble(q2);
  WriteItem(w, punto);
  w.WriteDouble(momento);
  w.WriteDouble(fx);
  w.WriteDouble(fy);
}

bool CARICO::Read(ZuReader& r) {
  CARICO c;
  r.ReadInt32(c.tipo);
  r.ReadInt32(c.suProfilo);
  r.ReadInt32(c.condizione);
  r.Skip(4);
  ReadItem(r, c.p1);
  ReadItem(r, c.p2);
  r.ReadDouble(c.q1);
  r.ReadDouble(c.q2);
  ReadItem(r, c.punto);
  r.ReadDouble(c.momento);
  r.ReadDouble(c.fx);
  r.ReadDouble(c.fy);
  if (!r.Ok()) return false;
  *this = c;
  return true;
}

void WriteItem(ZuWriter& w, const CARICO& c) { c.Write(w); }
bool ReadItem(ZuReader& r, CARICO& c) { return c.Read(r); }
