/*
 * Turns the project's characteristic soils into design values for an analysis step, and reads
 * pressures at a depth. The step's combination type picks the partial factors; the reduced wall
 * friction then gives the cosine applied to the interpolated pressures. Two further read-outs, for
 * design and for check, take a depth in centimetres from the head of the wall and may write back
 * the one they answered for. The functions draw on global options, steps and result tables, which
 * must be filled first; where data are missing the answer is zero, NaN or no value, depending on
 * the function.
 */
#include "model/TerrenoProgetto.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Zu_utility.h"
#include "model/Combinazione.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr double kAngoloSenzaTangente = 90.0;
// Depths and table levels are matched at the centimetre.
constexpr double kScalaCentimetri = 100.0;

// The range test is written in the negative so that a NaN angle also ends there, as NaN.
double Riduci(double gradi, double fattore) {
  // From a right angle on (only a file the dialogs did not check holds one)
  // the tangent gives no design angle.
  if (!(std::fabs(gradi) < kAngoloSenzaTangente)) return std::numeric_limits<double>::quiet_NaN();
  // A factor of 0 (only a damaged file holds one) would divide by zero.
  if (fattore <= 0) return gradi;
  // The factor divides the tangent, not the angle: 30° with 1.25 gives atan(0.577 / 1.25) = 24.8°,
  // not 24°.
  return std::atan(std::tan(gradi * kGradiInRadianti) / fattore) / kGradiInRadianti;
}

// Like Riduci, leaves the value as it is when the factor is zero or negative.
double Dividi(double v, double fattore) { return fattore > 0 ? v / fattore : v; }

// A soil the list does not hold has no values: a default soil in its place
// would print as the project's.
TERRENOBASE Caratteristico(const TERRENOBASE* s) {
  TERRENOBASE d;
  d.nome.clear();
  if (!s) {
    constexpr double kNessuno = std::numeric_limits<double>::quiet_NaN();
    d.gamma = d.gammaSat = d.phi = d.delta = d.c = d.ca = kNessuno;
    return d;
  }
  // The fields not set here keep a default soil's values, and the name is empty: the result is
  // meant for its weights and strengths, not as a full copy of the soil.
  d.gamma = s->gamma;
  d.gammaSat = s->gammaSat;
  d.phi = s->phi;
  d.delta = s->delta;
  d.c = s->c;
  return d;
}

void FattoriM(const COEFF_PARZIALI& set, bool m2, bool nonDrenato, double& fphi, double& fc) {
  fphi = m2 ? set.M2(TERRENO_TAN_PHI) : set.M1(TERRENO_TAN_PHI);
  // A soil without friction has its cohesion factored as undrained strength, from a row of its
  // own.
  const int rigaC = nonDrenato ? TERRENO_CU : TERRENO_COESIONE;
  fc = m2 ? set.M2(rigaC) : set.M1(rigaC);
}

double Interpola(const Lista<double>& v, int i, double c, double d0, double d1, double e) {
  // A pressure list shorter than the list of depths gives 0 instead of a read past its end. The
  // caller makes sure that d0 and d1 differ.
  if (i < 1 || i >= v.Count()) return 0;
  // Linear between points i - 1 and i, with both values scaled by `c`: 2 at depth 1 and 4 at depth
  // 2 give 2 + 2 / 1 * 0.5 = 3 at 1.5 when `c` is 1.
  return v[i - 1] * c + (v[i] - v[i - 1]) * c / (d1 - d0) * (e - d0);
}

// The design wall friction (radians) of the layer's soil on one side.
double DeltaProgetto(int superficie, bool monte, int passo) {
  // No layer means no friction: the cosine of 0 is 1 and leaves the pressure whole. A layer whose
  // index names no soil gives NaN instead, which carries through to the pressure.
  if (superficie < 0 || superficie >= Superfici.Count()) return 0;
  const cSUPERFICIE& s = Superfici[superficie];
  return GetTerrenoProgetto(monte ? s.TerrenoMonte : s.TerrenoValle, passo).delta * kGradiInRadianti;
}

}  // namespace

TERRENOBASE GetTerrenoProgetto(int terreno, int passo) {
  const TERRENOBASE* s = GetTerreno(terreno);
  TERRENOBASE d = Caratteristico(s);
  const PASSO_ANALISI* p = GetPasso(passo);
  // An unknown step and one of type COMBINAZIONE_ESE keep the characteristic values; an unknown
  // soil keeps its NaNs.
  if (!s || !p || p->Tipo == COMBINAZIONE_ESE) return d;
  if (!Lavoro.IsNTC()) {
    // Outside the NTC rules the strengths are reduced only when safety is put on the parameters
    // and the problem is a design one. Both angles share one factor; the unit weights stay whole.
    if (OpzioniAnalisi.modoSicurezza == SICUREZZA_PARAMETRI && Lavoro.tipoProblema == PROBLEMA_PROGETTO) {
      d.c = Dividi(d.c, OpzioniAnalisi.fsC);
      d.phi = Riduci(d.phi, OpzioniAnalisi.fsPhi);
      d.delta = Riduci(d.delta, OpzioniAnalisi.fsPhi);
    }
    return d;
  }
  double fg = 1, fphi = 1, fc = 1;
  // The 0 asks for the unfavourable factor of permanent actions, which matters for the types that
  // tell the two apart, UPL and HYD.
  GetCoeffTerrenoPasso(p->Tipo, p->Sismico, 0, terreno, fg, fphi, fc);
  d.gamma = s->gamma * fg;
  d.gammaSat = s->gammaSat * fg;
  d.phi = Riduci(s->phi, fphi);
  d.delta = Riduci(s->delta, fphi);
  d.c = Dividi(s->c, fc);
  d.ca = Dividi(s->ca, fc);
  return d;
}

void GetCoeffTerrenoPasso(int tipo, int sismico, int favorevole, int terreno, double& fg, double& fphi,
                          double& fc) {
  // Starts from 1 so that whatever a case leaves alone has no effect: HYD changes only the weight
  // factor, and a type without a case changes none.
  fg = fphi = fc = 1.0;
  const COEFF_PARZIALI& set = CoeffParziali[sismico ? 1 : 0];
  const TERRENOBASE* s = GetTerreno(terreno);
  const bool nonDrenato = s && s->phi == 0.0;  // exactly 0: a purely cohesive soil
  const int permanente = favorevole ? AZIONE_P_FAV : AZIONE_P_SFAV;
  // STR and A1M1 pair the M1 strengths with the A1 actions, A2M2 pairs M2 with A2, and UPL takes
  // the M2 strengths with its own action factors.
  switch (tipo) {
    case COMBINAZIONE_SLU_STR:
    case COMBINAZIONE_A1M1:
      FattoriM(set, false, nonDrenato, fphi, fc);
      fg = set.A1(AZIONE_P_SFAV);
      break;
    case COMBINAZIONE_A2M2:
      FattoriM(set, true, nonDrenato, fphi, fc);
      fg = set.A2(AZIONE_P_SFAV);
      break;
    case COMBINAZIONE_UPL:
      FattoriM(set, true, nonDrenato, fphi, fc);
      fg = set.UPL(permanente);
      break;
    case COMBINAZIONE_HYD: fg = set.HYD(permanente); break;
    default: break;
  }
}

void GetInclinazioneSpinte(double& ia, double& ip) {
  // The results multiply the friction angle: 1 keeps the thrust inclined, 0 makes it horizontal.
  // An option without a case leaves both as they came in, so the caller must set them beforehand.
  switch (OpzioniAnalisi.influenzaDelta) {
    case DELTA_COEFF_E_INCLINAZIONE: ia = 1, ip = 1; break;
    case DELTA_SOLO_COEFF:
    case DELTA_SOLO_COEFF_ATTIVA:
    case DELTA_SOLO_COEFF_PASSIVA: ia = 0, ip = 0; break;
    case DELTA_SOLO_ATTIVA: ia = 1, ip = 0; break;
    case DELTA_SOLO_PASSIVA: ia = 0, ip = 1; break;
    default: break;
  }
}

PRESSIONI_QUOTA GetPressioniAQuota(int passo, double profondita) {
  PRESSIONI_QUOTA r;
  const std::vector<double>& q = RisultatiAnalisi.QuotePressione;
  if (q.size() < 2 || passo < 0 || passo >= std::int32_t(PressioniPassi.size())) return r;
  const double e = std::max(profondita, 0.0);
  if (q.back() < e) return r;
  const std::int32_t ie = RoundToInt(e, kScalaCentimetri);
  // Starts at 1 so that a point before it exists, and stops at the first point not above the depth
  // in whole centimetres. With points at 0, 0.50 and 1.00, a depth of 0.504 rounds to 50 and still
  // uses the interval from 0 to 0.50.
  std::size_t i = 1;
  while (i < q.size() && RoundToInt(q[i], kScalaCentimetri) < ie) ++i;
  // Two points at one depth give no interval to interpolate on.
  if (i == q.size() || q[i] == q[i - 1]) return r;

  // Surfaces are looked up by ordinate, negative downwards, hence the sign.
  const int k = GetSuperficieAQuota(0, -e);
  double ia = 1, ip = 1;
  GetInclinazioneSpinte(ia, ip);
  const double dm = DeltaProgetto(k, true, passo), dv = DeltaProgetto(k, false, passo);
  const PRESSIONI_PASSO& v = PressioniPassi[std::size_t(passo)];
  const int ii = int(i);
  // The cosine takes the horizontal part of a thrust inclined by the design friction: 20° gives
  // 0.94 of it, and a multiplier of 0 gives all of it. Each side uses the friction of its own
  // soil.
  r.Pam = Interpola(v.AttivaMonte, ii, std::cos(dm * ia), q[i - 1], q[i], e);
  r.Ppm = Interpola(v.PassivaMonte, ii, std::cos(dm * ip), q[i - 1], q[i], e);
  r.Pav = Interpola(v.AttivaValle, ii, std::cos(dv * ia), q[i - 1], q[i], e);
  r.Ppv = Interpola(v.PassivaValle, ii, std::cos(dv * ip), q[i - 1], q[i], e);
  return r;
}

double InterpolaTabella(double y, const cPoint2D* righe, int n) {
  if (!righe || n <= 0) return 0;
  // The rows must have increasing `y`. Outside their range the answer is 0, not the nearest row.
  if (y < righe[0].y || y < 0 || y > righe[n - 1].y) return 0;
  if (y == righe[0].y) return righe[0].x;  // exact, as the table's first level
  // Within the last centimetre the last row is taken without interpolating: 2.998 against a last
  // level of 3.00 gives that row's `x`.
  if (RoundToInt(y, kScalaCentimetri) == RoundToInt(righe[n - 1].y, kScalaCentimetri))
    return righe[n - 1].x;
  for (int i = 1; i < n; ++i) {
    const cPoint2D& a = righe[i - 1];
    const cPoint2D& b = righe[i];
    if (y < a.y || y > b.y) continue;
    if (b.y == a.y) return 0;
    // Rows (10, 1) and (20, 3) give 10 + 10 / 2 * 0.5 = 12.5 at 1.5.
    return a.x + (b.x - a.x) / (b.y - a.y) * (y - a.y);
  }
  return 0;
}

void GetTerreniNodi(int passo) {
  RISULTATI_ANALISI& r = RisultatiAnalisi;
  // A negative count is raised to 0 before the cast, which would otherwise ask for an enormous
  // array.
  const std::size_t n = std::size_t(std::max(r.NumeroPuntiPressione, 0));
  r.CoeffPressione.assign(n, 0.0);
  for (std::size_t i = 0; i < n && i < r.QuotePressione.size(); ++i) {
    const int terreno = GetTerrenoInPunto(0, -r.QuotePressione[i]);
    // The array receives the design wall friction in degrees. A node without a depth keeps 0; one
    // whose soil is not in the list gets NaN.
    r.CoeffPressione[i] = GetTerrenoProgetto(terreno, passo).delta;
  }
}

namespace {

// The wall's length in cm, to the centimetre.
double LunghezzaParatiaCm() { return RoundToInt(Dimensioni.altezzaFuoriTerra + Dimensioni.infissione, 100); }

// The nearer of the two points that a halving search over `n` levels
// (increasing, cm) closes on around d; the lower one on a tie.
template <class Livello>
std::int32_t PuntoVicino(std::int32_t n, double d, Livello livello) {
  // Needs at least one level, as the first probe reads one before any test. With levels 0, 10, 20,
  // 30, 40 and d = 17 it probes 20, then 10, closes on indexes 1 and 2, and picks 2 because 3 is
  // less than 7.
  std::int32_t lo = 0, hi = n - 1, mid = n / 2;
  for (;;) {
    if (livello(mid) >= d)
      hi = mid;
    else
      lo = mid;
    if (hi - lo <= 1) break;
    mid = (lo + hi) / 2;
  }
  // The strict comparison sends a tie to the greater level: 15 between 10 and 20 gives 20.
  return std::fabs(d - livello(lo)) < std::fabs(d - livello(hi)) ? lo : hi;
}

}  // namespace

std::optional<double> GetPressioneAQuotaProgetto(int passo, double& d) {
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p || passo >= std::int32_t(DiagrammiPressione.size())) return std::nullopt;
  const LPointR& diagramma = DiagrammiPressione[std::size_t(passo)][2];
  // The step's count may exceed the points really held; the smaller of the two keeps the indexes
  // below in range.
  const std::int32_t n = std::min(p->NumeroPuntiDiagramma, diagramma.Count());
  const double L = LunghezzaParatiaCm();
  // At or above the head the second point answers, so two points are needed, and `d` is set to 0
  // to match.
  if (d <= 0) {
    if (n < 2) return std::nullopt;
    d = 0;
    return diagramma[1].x;
  }
  if (d >= L) {
    if (n < 1) return std::nullopt;
    d = L;
    return diagramma[n - 1].x;
  }
  for (std::int32_t i = 0; i + 1 < n; ++i) {
    const cPoint2D& a = diagramma[i];
    const cPoint2D& b = diagramma[i + 1];
    // `d` is in centimetres and the points in metres, hence the 100 and the 0.01. The lower end is
    // left out, so two points at the same centimetre form an empty interval and never reach the
    // division. From 10 at 1 m to 20 at 2 m, d = 150 gives 10 + 0.5 * 10 / 1 = 15.
    if (RoundToInt(a.y, 100) <= d && d < RoundToInt(b.y, 100))
      return a.x + (d * 0.01 - a.y) * (b.x - a.x) / (b.y - a.y);
  }
  // Inside the wall but in no interval of the diagram: the pressure is 0, which is not the same as
  // no value.
  return 0.0;
}

std::optional<double> GetPressioneAQuotaVerifica(int passo, double& d) {
  if (passo < 0) return std::nullopt;
  // A step past the end of either table counts as having no points there, so the counts below
  // decide what can be answered.
  const LPointR* diagramma = std::size_t(passo) < DiagrammiCarichi.size() ? &DiagrammiCarichi[std::size_t(passo)] : nullptr;
  const std::vector<MOLLA_PASSO>* molle =
      std::size_t(passo) < RisPressioni.size() ? &RisPressioni[std::size_t(passo)] : nullptr;
  const std::int32_t nd = diagramma ? diagramma->Count() : 0;
  const std::int32_t nm = molle ? std::int32_t(molle->size()) : 0;
  const double L = LunghezzaParatiaCm();
  if (d <= 0) {
    if (nd < 2) return std::nullopt;
    d = 0;
    return (*diagramma)[1].x;
  }
  if (d >= L) {
    if (nm < 1) return std::nullopt;
    d = L;
    // The same factor is applied where a spring answers inside the wall; the two must stay equal.
    return molle->back().Pressione * 10000;
  }
  // The load diagram answers down to its last level, the springs below it. Levels here are in
  // centimetres, like `d`, and compared in tenths: with a last level of 350, a depth of 350.04
  // still belongs to the diagram and 350.06 goes to the springs.
  if (nd > 0 && std::floor((*diagramma)[nd - 1].y * 10 + 0.5) >= std::floor(d * 10 + 0.5)) {
    const std::int32_t i = PuntoVicino(nd, d, [&](std::int32_t j) { return (*diagramma)[j].y; });
    // Nothing is interpolated here: `d` moves to the level of the chosen point, so that depth and
    // pressure belong together.
    d = (*diagramma)[i].y;
    return (*diagramma)[i].x;
  }
  // Without a diagram the springs do not answer inside the wall, though they do at its foot.
  if (nd == 0 || nm == 0) return std::nullopt;
  const std::int32_t i = PuntoVicino(nm, d, [&](std::int32_t j) { return (*molle)[std::size_t(j)].Quota; });
  d = (*molle)[std::size_t(i)].Quota;
  return (*molle)[std::size_t(i)].Pressione * 10000;
}
