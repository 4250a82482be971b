#include "model/U_stratigrafia.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/U_libgeom.h"
#include "foundation/U_polilinea.h"
#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/Carico.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace {

// Abscissas closer than this make a vertical segment, which has no slope.
constexpr double kVerticale = 1e-9;
// How far the traces of the surfaces reach from the wall, m.
constexpr double kLunghezzaTraccia = 1000.0;
// How far the profiles are extended beyond their far ends, m.
constexpr double kProlungamento = 10000.0;
// A crossing this close to the line's own point is that point.
constexpr double kStessoPunto = 1e-6;
// Thicknesses are summed to find a surface's origin: a sum that should land
// exactly on the excavation level may miss it by this much.
constexpr double kDerivaQuota = 1e-9;
// The ground body reaches at least this many times H below the wall head.
constexpr double kProfonditaCorpo = 4.0;
// Levels and abscissas compared by GetSuperficieAQuota.
constexpr double kScalaAscisseStrati = 1e4;
constexpr double kScalaQuoteStrati = 1e6;

double AltezzaScavo() { return Dimensioni.altezzaFuoriTerra; }
// As the ground is drawn: a damaged file's height past any canvas is drawn
// cut (LunghezzaDisegnabile).
double AltezzaScavoDisegnata() { return LunghezzaDisegnabile(AltezzaScavo()); }

bool Verticale(const cPoint2D& a, const cPoint2D& b) { return std::fabs(b.x - a.x) < kVerticale; }

// Level at x on the line through a and b, which must not be vertical.
double SuRetta(const cPoint2D& a, const cPoint2D& b, double x) {
  return a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x);
}

// Level at x on the segment a b prolonged; a vertical one gives the level of
// b, as a vertical step of the ground does.
double SuSegmento(const cPoint2D& a, const cPoint2D& b, double x) {
  return Verticale(a, b) ? b.y : SuRetta(a, b, x);
}

// (1, slope) of a -> b; a unit vertical step for a vertical segment, nothing
// for a segment of no length.
cPoint2D Avanzamento(const cPoint2D& a, const cPoint2D& b) {
  if (a.Coincide(b)) return {};
  if (Verticale(a, b)) return {0.0, b.y > a.y ? 1.0 : -1.0};
  return {1.0, (b.y - a.y) / (b.x - a.x)};
}

// The profile of `lato` with its far end segment reaching 10 km further.
std::vector<cPoint2D> ProfiloProlungato(int lato) {
  const cPolilinea& profilo = lato == PROFILO_MONTE ? ProfiloMonte : ProfiloValle;
  std::vector<cPoint2D> v(profilo.Points(), profilo.Points() + profilo.Count());
  const std::size_t n = v.size();
  if (n < 2) return v;
  if (lato == PROFILO_MONTE)
    v[n - 1] = v[n - 2] + Avanzamento(v[n - 2], v[n - 1]) * kProlungamento;
  else
    v[0] = v[0] - Avanzamento(v[0], v[1]) * kProlungamento;
  return v;
}

cSegmento TracciaMonte(const cSUPERFICIE& s, double y0) {
  const double dy = kLunghezzaTraccia * std::tan(Radianti(s.InclinazioneMonte));
  return {{0.0, y0}, {kLunghezzaTraccia, y0 + dy}};
}

cSegmento TracciaValle(const cSUPERFICIE& s, double y0) {
  const double dy = kLunghezzaTraccia * std::tan(Radianti(s.InclinazioneValle));
  return {{-kLunghezzaTraccia, y0 - dy}, {0.0, y0}};
}

double Distanza(const cPoint2D& a, const cPoint2D& b) { return (a - b).Length(); }

// Distance from p to the nearest point of the segment a-b.
double DistanzaSegmento(const cPoint2D& a, const cPoint2D& b, const cPoint2D& p) {
  const cPoint2D d = b - a;
  const double l2 = d.x * d.x + d.y * d.y;
  if (!(l2 > 0)) return Distanza(a, p);
  const double t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / l2, 0.0, 1.0);
  return Distanza(a + d * t, p);
}

// The uphill trace of surface k ends at its nearest crossing with a higher
// surface's uphill trace, or with the ground when that comes first.
void TagliaMonte(int k) {
  cSUPERFICIE& s = Superfici[k];
  cSegmento& t = s.SegmentoMonte;
  for (int j = k - 1; j >= 0; --j) {
    const cSegmento& u = Superfici[j].SegmentoMonte;
    cPoint2D x;
    if (!(IntersectSegments(t.start, t.end, u.start, u.end, x) & 2)) continue;
    if (x.x > 0 && Distanza(x, t.start) < t.Length()) {
      t.end = x;
      s.TaglioMonte = j;
    }
  }
  cPoint2D x;
  if (IntersecaSegmentoProfilo(t.start, t.end, x, PROFILO_MONTE) &&
      Distanza(t.start, x) < t.Length()) {
    t.end = x;
    s.TaglioMonte = Superfici.Count();
  }
}

// The downhill trace of surface k, which ends at the wall, starts at its
// crossing nearest the wall with a higher downhill trace or the ground.
void TagliaValle(int k) {
  cSUPERFICIE& s = Superfici[k];
  cSegmento& t = s.SegmentoValle;
  for (int j = k - 1; j >= 0; --j) {
    if (Superfici[j].SoloMonte == 1) continue;
    const cSegmento& u = Superfici[j].SegmentoValle;
    cPoint2D x;
    if (!(IntersectSegments(t.start, t.end, u.start, u.end, x) & 2)) continue;
    if (j != s.TaglioMonte && t.end.x > x.x && Distanza(t.end, x) < t.Length()) {
      t.start = x;
      s.TaglioValle = j;
    }
  }
  cPoint2D x;
  if (IntersecaSegmentoProfilo(t.start, t.end, x, PROFILO_VALLE) &&
      Distanza(t.end, x) < t.Length()) {
    t.start = x;
    s.TaglioValle = Superfici.Count();
  }
}

// Width of a distributed wall load's drawn band per unit of intensity, m.
constexpr double kLarghezzaFascia = 0.01;
// A distributed ground load is drawn from this many drawing units above
// the ground, its height 100 drawing units at the reference intensity.
constexpr double kBaseStriscia = 5.0;
constexpr double kAltezzaRiferimentoStriscia = 100.0;
// A downhill load is drawn this many drawing units towards the downhill side.
constexpr double kSpostamentoValle = -10.0;

const cSegmento& TracciaDalLato(const cSUPERFICIE& s, const cPoint2D& p) {
  return p.x > 0 ? s.SegmentoMonte : s.SegmentoValle;
}

// The profiles' reach across: the trace ends far outside it are drawn at
// its edge.
double XMinProfili() {
  const double h = AltezzaScavoDisegnata();
  return ProfiloValle.Count() > 0 ? std::fmin(-h, ProfiloValle.Get(0).x) : -h;
}
double XMaxProfili() {
  const double h = AltezzaScavoDisegnata();
  return ProfiloMonte.Count() > 0 ? std::fmax(h, ProfiloMonte.Last().x) : h;
}

// Surface s's trace on p's side as it is drawn, its ends brought back to
// the profiles' reach; a null segment when it has none on that side.
cSegmento TracciaDisegnata(const cSUPERFICIE& s, const cPoint2D& p) {
  const cSegmento& t = TracciaDalLato(s, p);
  if (t.IsNull()) return t;
  const double xmin = XMinProfili(), xmax = XMaxProfili();
  const cPoint2D inizio = t.start.x < xmin ? cPoint2D(xmin, s.GetQuota(xmin)) : t.start;
  const cPoint2D fine = t.end.x > xmax ? cPoint2D(xmax, s.GetQuota(xmax)) : t.end;
  return {inizio, fine};
}

// How far p lies from the drawn strip of a distributed ground load (0
// inside it): a quadrilateral over the load's length, from just above the
// ground up by its intensities at the ground loads' drawing scale. Without
// a drawing scale, the strip is its base line.
double DistanzaStriscia(const CARICO& c, const cPoint2D& p) {
  const double s = ScalaDisegno;
  const double rif = OpzioniQuoteCarichi.riferimentoDistribuitiProfilo;
  const double base = c.p1.y + (s > 0 ? kBaseStriscia / s : 0.0);
  const double k = s > 0 && rif != 0 ? kAltezzaRiferimentoStriscia / rif / s : 0.0;
  const double dx = s > 0 && (c.p1.x < 0 || c.p2.x < 0) ? kSpostamentoValle / s : 0.0;
  const double x1 = c.p1.x + dx, x2 = c.p2.x + dx;
  const cPoint2D v[4] = {{x1, base}, {x2, base}, {x2, base + c.q2 * k}, {x1, base + c.q1 * k}};
  const double xa = std::fmin(x1, x2), xb = std::fmax(x1, x2);
  if (xa <= p.x && p.x <= xb && xb > xa) {
    const double t = (p.x - x1) / (x2 - x1);
    const double cima = base + (c.q1 + (c.q2 - c.q1) * t) * k;
    if (std::fmin(base, cima) <= p.y && p.y <= std::fmax(base, cima)) return 0.0;
  }
  double d = DistanzaSegmento(v[3], v[0], p);
  for (int i = 0; i < 3; ++i) d = std::fmin(d, DistanzaSegmento(v[i], v[i + 1], p));
  return d;
}

// The wall load's drawn band holds p strictly inside.
bool InFascia(const CARICO& c, const cPoint2D& p) {
  const double larghezza = kLarghezzaFascia * std::fmax(std::fabs(c.q1), std::fabs(c.q2));
  return c.p1.x < p.x && p.x < c.p1.x + larghezza && c.p2.y < p.y && p.y < c.p1.y;
}

}  // namespace

double GetQuotaProfilo(double x, int lato) {
  if (x < 0 || lato == PROFILO_VALLE) return GetQuotaProfiloValle(x);
  const cPolilinea& p = ProfiloMonte;
  const int n = p.Count();
  if (n < 2) return cPolilinea::kNoLevel;
  if (x >= p.Last().x) return SuSegmento(p.Get(n - 2), p.Get(n - 1), x);
  int i = 1;
  while (i < n - 1 && x > p.Get(i).x) ++i;
  return SuSegmento(p.Get(i - 1), p.Get(i), x);
}

double GetQuotaProfiloValle(double x) {
  const cPolilinea& p = ProfiloValle;
  const int n = p.Count();
  if (n < 2) return -AltezzaScavo();
  // Before the first vertex a vertical first segment continues level from it.
  if (x <= p.Get(0).x)
    return Verticale(p.Get(0), p.Get(1)) ? p.Get(0).y : SuRetta(p.Get(0), p.Get(1), x);
  for (int i = 1; i < n; ++i) {
    const cPoint2D& a = p.Get(i - 1);
    const cPoint2D& b = p.Get(i);
    if (a.x <= x && x <= b.x) return SuSegmento(a, b, x);
  }
  return -AltezzaScavo();
}

namespace {

// The sides with water and ground before a move of the downhill profile by
// dy, judged at the height before it (the callers have stored the new one).
std::vector<LatoStrato> AcqueDellAltezzaPrima(double dy) {
  const double altezza = Dimensioni.altezzaFuoriTerra;
  Dimensioni.altezzaFuoriTerra = altezza + dy;
  std::vector<LatoStrato> prima = AcqueConLato();
  Dimensioni.altezzaFuoriTerra = altezza;
  return prima;
}

}  // namespace

std::vector<LatoStrato> AcquePerseAltezza(double dy) {
  if (dy == 0.0) return {};
  return AcquePerse(AcqueDellAltezzaPrima(dy));
}

void SetPuntoValleParatia(double dy) {
  // Any real change of the wall's height moves the profile; only none skips.
  if (dy == 0.0) return;
  const std::vector<LatoStrato> prima = AcqueDellAltezzaPrima(dy);
  ProfiloValle += cPoint2D(0.0, dy);
  // The layers' own water is the user's: only a side the move leaves
  // without ground loses it, as in any other edit of the ground.
  RebuildSuperficiTerreno(0, prima);
}

void RebuildSuperfici(double h, int resetMarcatori, int resetFalda) {
  if (h < 0) h = AltezzaScavo();
  double y0 = 0.0;
  for (cSUPERFICIE& s : Superfici) {
    s.SegmentoMonte = cSegmento();
    s.SegmentoValle = cSegmento();
    if (resetFalda) {
      s.FaldaMonte = s.FaldaValle = 0;
      s.PressioneMonte = s.PressioneValle = 0.0;
    }
    y0 -= s.Spessore;
    s.SoloMonte = y0 >= -h - kDerivaQuota ? 1 : 0;
    s.TaglioMonte = s.TaglioValle = -1;
    s.SegmentoMonte = TracciaMonte(s, y0);
    if (s.SoloMonte == 0) s.SegmentoValle = TracciaValle(s, y0);
    if (resetMarcatori) s.MarcatoreMonte = cPoint2D(cSUPERFICIE::kNonPiazzato);
  }
  TagliaSuperfici();
}

namespace {

// The level of the ground on `lato` against the wall.
double TerrenoAllaParete(int lato) {
  if (lato == PROFILO_VALLE) return -AltezzaScavo();
  // The first vertex is the wall's; those after it on the wall line are a
  // vertical step, whose foot the layers meet.
  double y = 0.0;
  for (int i = 0; i < ProfiloMonte.Count() && ProfiloMonte.Get(i).x < kVerticale; ++i) y = ProfiloMonte.Get(i).y;
  return y;
}

bool AcquaAccesa(const cSUPERFICIE& s, int lato) { return (lato == PROFILO_MONTE ? s.FaldaMonte : s.FaldaValle) != 0; }

}  // namespace

bool EsisteLatoStrato(int k, int lato) {
  if (k < 0 || k >= Superfici.Count()) return false;
  double fondo = 0.0;
  for (int j = 0; j <= k; ++j) fondo -= Superfici[j].Spessore;
  // The same slack as the downhill trace's: downhill this is SoloMonte == 0.
  return fondo < TerrenoAllaParete(lato) - kDerivaQuota;
}

std::vector<LatoStrato> AcqueConLato() {
  std::vector<LatoStrato> lati;
  for (int k = 0; k < Superfici.Count(); ++k)
    for (int lato : {PROFILO_MONTE, PROFILO_VALLE})
      if (AcquaAccesa(Superfici[k], lato) && EsisteLatoStrato(k, lato)) lati.push_back({k, lato});
  return lati;
}

std::vector<LatoStrato> AcquePerse(const std::vector<LatoStrato>& prima) {
  std::vector<LatoStrato> perse;
  for (const LatoStrato& l : prima)
    if (l.strato >= 0 && l.strato < Superfici.Count() && AcquaAccesa(Superfici[l.strato], l.lato) &&
        !EsisteLatoStrato(l.strato, l.lato))
      perse.push_back(l);
  return perse;
}

void RebuildSuperficiTerreno(int resetMarcatori, const std::vector<LatoStrato>& prima) {
  for (const LatoStrato& l : AcquePerse(prima)) {
    cSUPERFICIE& s = Superfici[l.strato];
    if (l.lato == PROFILO_MONTE) {
      s.FaldaMonte = 0;
      s.PressioneMonte = 0.0;
    } else {
      s.FaldaValle = 0;
      s.PressioneValle = 0.0;
    }
  }
  RebuildSuperfici(-1.0, resetMarcatori, 0);
}

void TagliaSuperfici() {
  for (int k = 0; k < Superfici.Count(); ++k) {
    TagliaMonte(k);
    if (Superfici[k].SoloMonte != 1) TagliaValle(k);
  }
}

int IntersecaSegmentoProfilo(const cPoint2D& p1, const cPoint2D& p2, cPoint2D& x, int lato) {
  // A segment of no length has no line to follow.
  if (p1.Coincide(p2)) return 0;
  const double angolo = Verticale(p1, p2) ? std::copysign(std::numbers::pi / 2, p2.y - p1.y)
                                           : std::atan((p2.y - p1.y) / (p2.x - p1.x));
  return IntersecaRettaProfilo(p1, angolo, x, lato, nullptr);
}

int IntersecaRettaProfilo(const cPoint2D& p, double angolo, cPoint2D& x, int lato,
                          int* allInizio) {
  if (allInizio) *allInizio = 0;
  const cPoint2D q = std::fabs(angolo) == std::numbers::pi / 2
                         ? p + cPoint2D(0.0, 1.0)
                         : p + cPoint2D(1.0, std::tan(angolo));
  const bool monte = lato == PROFILO_MONTE;
  const std::vector<cPoint2D> v = ProfiloProlungato(lato);
  const int n = int(v.size());
  // Outward from the wall: uphill from the first segment, downhill from the last.
  for (int i = 0; i + 1 < n; ++i) {
    const int a = monte ? i : n - i - 2;
    cPoint2D c;
    if (!(IntersectSegments(p, q, v[std::size_t(a)], v[std::size_t(a + 1)], c) & 2)) continue;
    if (monte ? c.x < 0 : c.x > 0) continue;
    if (Distanza(c, p) > kStessoPunto) {
      x = c;
      return i + 1;
    }
    if (allInizio) *allInizio = 1;
  }
  return 0;
}

int HasSuperficiSegnate() {
  for (const cSUPERFICIE& s : Superfici)
    if (s.FaldaMonte || s.FaldaValle) return 1;
  return 0;
}

void ResetMarcatoriSuperfici() {
  for (cSUPERFICIE& s : Superfici) s.MarcatoreMonte = cPoint2D(cSUPERFICIE::kNonPiazzato);
}

cPoligono GetPoligonoScavo(double x1, double x2) {
  const double h = AltezzaScavoDisegnata();
  double spessori = 0.0;
  for (const cSUPERFICIE& s : Superfici) spessori += s.Spessore;
  double fondo = std::fmin(-kProfonditaCorpo * h, -spessori);
  // The wall is passed as exactly 0: the other abscissa is the outer one.
  const double esterna = x1 != 0.0 ? x1 : x2;
  for (const cSUPERFICIE& s : Superfici) {
    if (esterna < 0 && s.SoloMonte == 1) continue;
    fondo = std::fmin(fondo, s.GetQuota(esterna));
  }
  cPoligono corpo;
  corpo.Add({x1, fondo});
  corpo.Add({x2, fondo});
  if (x1 >= 0) {
    corpo.Add({x2, GetQuotaProfilo(x2)});
    for (int i = ProfiloMonte.Count() - 1; i >= 0; --i)
      if (ProfiloMonte.Get(i).x < x2) corpo.Add(ProfiloMonte.Get(i));
  } else {
    corpo.Add({x2, -h});
    for (int i = ProfiloValle.Count() - 1; i >= 0; --i)
      if (ProfiloValle.Get(i).x > x1) corpo.Add(ProfiloValle.Get(i));
    corpo.Add({x1, GetQuotaProfilo(x1)});
  }
  return corpo;
}

int GetTerrenoInPunto(double x, double y, int* strato) {
  const int n = Superfici.Count();
  int k = n - 1;
  if (n > 0 && y >= Superfici[0].GetQuota(x)) {
    k = 0;
  } else {
    for (int i = 1; i < n; ++i) {
      if (Superfici[i - 1].GetQuota(x) >= y && y > Superfici[i].GetQuota(x)) {
        k = i;
        break;
      }
    }
  }
  if (strato) *strato = k;
  if (k < 0) return -1;
  return x > 0 ? Superfici[k].TerrenoMonte : Superfici[k].TerrenoValle;
}

int GetStratoAQuota(double y) {
  const int n = Superfici.Count();
  if (n == 0) return -1;
  // Above the first surface lies the first layer, as for a point.
  if (y >= Superfici[0].SegmentoMonte.start.y) return Superfici[0].TerrenoValle;
  for (int k = 0; k + 1 < n; ++k) {
    const double sopra = Superfici[k].SegmentoMonte.start.y;
    const double sotto = Superfici[k + 1].SegmentoMonte.start.y;
    if (sopra > y && y >= sotto) return Superfici[k + 1].TerrenoValle;
  }
  return Superfici.Last().TerrenoValle;
}

int GetSuperficieAQuota(double x, double y) {
  const std::int32_t xr = RoundToInt(x, kScalaAscisseStrati);
  const std::int32_t yr = RoundToInt(y, kScalaQuoteStrati);
  for (int k = 0; k < Superfici.Count(); ++k) {
    const cSUPERFICIE& s = Superfici[k];
    if (RoundToInt(s.SegmentoMonte.end.x, kScalaAscisseStrati) < xr) continue;
    if (xr >= RoundToInt(s.SegmentoValle.start.x, kScalaAscisseStrati) &&
        RoundToInt(s.GetQuota(x), kScalaQuoteStrati) < yr)
      return k;
  }
  return Superfici.Count() - 1;
}

bool IsTerrenoUsato(int terreno) {
  for (const cSUPERFICIE& s : Superfici)
    if (s.TerrenoMonte == terreno || s.TerrenoValle == terreno) return true;
  return false;
}

LPointR IntersecaVerticaleSuperfici(const cPoint2D& p) {
  LPointR punti;
  punti.AddXY(0.0, 0.0);
  const cSegmento verticale(p, p + cPoint2D(0.0, 1.0));
  for (const cSUPERFICIE& s : Superfici) {
    const cSegmento& traccia = p.x >= 0 ? s.SegmentoMonte : s.SegmentoValle;
    punti.Add(traccia.LineIntersection(verticale));
  }
  return punti;
}

void PropagaProfiloFase(int fase) {
  const int n = int(ProfiliFase.size());
  if (fase < 0 || fase >= n || ProfiliFase[std::size_t(fase)].Count() == 0) return;
  const cPolilinea& modello = ProfiliFase[std::size_t(fase)];
  // Sister phases were drawn from the same wall point: equal to the bit.
  const double quota = modello.Last().y;
  for (int i = 0; i < n; ++i) {
    cPolilinea& altro = ProfiliFase[std::size_t(i)];
    if (i != fase && altro.Count() > 0 && altro.Last().y == quota) altro = modello;
  }
}

int PickPuntoProfilo(const cPoint2D& p, int& lato, double raggio) {
  if (!(p.x > 0) && !(p.x < 0)) return -1;
  lato = p.x > 0 ? PROFILO_MONTE : PROFILO_VALLE;
  double distanza = 0;
  const int i = (lato == PROFILO_MONTE ? ProfiloMonte : ProfiloValle).FindNearest(p, &distanza);
  return i >= 0 && distanza <= raggio ? i : -1;
}

int PickSuperficie(const cPoint2D& p, double raggio) {
  int scelta = -1;
  double migliore = raggio;
  for (int k = 0; k < Superfici.Count(); ++k) {
    const cSegmento t = TracciaDisegnata(Superfici[k], p);
    // A surface removed by the excavation has no line downhill to measure.
    if (t.IsNull()) continue;
    const double d = DistanzaSegmento(t.start, t.end, p);
    if (d <= migliore && (scelta < 0 || d < migliore)) {
      migliore = d;
      scelta = k;
    }
  }
  return scelta;
}

int PickEstremoSuperficie(const cPoint2D& p, int& quale, double raggio) {
  quale = -1;
  int scelta = -1;
  double migliore = raggio;
  const auto prova = [&](const cPoint2D& estremo, int tipo, int k) {
    const double d = Distanza(p, estremo);
    if (d <= migliore && (scelta < 0 || d < migliore)) {
      migliore = d;
      quale = tipo;
      scelta = k;
    }
  };
  for (int k = 0; k < Superfici.Count(); ++k) {
    const cSUPERFICIE& s = Superfici[k];
    prova({0.0, s.GetQuota(0.0)}, 2, k);
    const cSegmento t = TracciaDisegnata(s, p);
    if (t.IsNull()) continue;
    prova(t.start, 0, k);
    prova(t.end, 1, k);
  }
  return scelta;
}

int PickVincolo(const cPoint2D& p, double raggio) {
  const cPoint2D q(std::fabs(p.x), std::fabs(p.y));
  int scelta = -1;
  double migliore = raggio;
  for (int i = 0; i < Vincoli.Count(); ++i) {
    const double d = Distanza(q, {0.0, std::fabs(Vincoli[i].quota)});
    if (d <= migliore && (scelta < 0 || d < migliore)) {
      migliore = d;
      scelta = i;
    }
  }
  return scelta;
}

int PickCaricoParatia(const cPoint2D& p, int condizione, double raggio) {
  // Beyond every reach: nothing picked yet on either side.
  double migliorC = raggio + 1.0;
  double migliorD = migliorC;
  int sceltaC = -1;
  int sceltaD = -1;
  for (int i = 0; i < CarichiParatia.Count(); ++i) {
    const CARICO& c = CarichiParatia[i];
    if (c.condizione != condizione) continue;
    if (c.IsConcentrato()) {
      // As the graphic input window draws it: off the wall's axis.
      const double d = c.DistanzaConcentrato(p, 0);
      if (d <= raggio && d < migliorC) {
        migliorC = d;
        sceltaC = i;
      }
    } else if (InFascia(c, p)) {
      migliorD = 0.0;
      sceltaD = i;
    }
  }
  if (migliorC < migliorD) return sceltaC;
  if (migliorC > migliorD) return sceltaD;
  return -1;
}

int PickCaricoProfilo(const cPoint2D& p, int condizione, double raggio) {
  int scelta = -1;
  double migliore = raggio;
  for (int i = 0; i < CarichiProfilo.Count(); ++i) {
    const CARICO& c = CarichiProfilo[i];
    if (c.condizione != condizione) continue;
    const double d = c.IsConcentrato() ? c.DistanzaConcentrato(p, 0) : DistanzaStriscia(c, p);
    if (d <= migliore && (scelta < 0 || d < migliore)) {
      migliore = d;
      scelta = i;
    }
  }
  return scelta;
}
