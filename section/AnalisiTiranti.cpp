/*
 * Works out, for an anchor type, the straight line in the ground beyond which its bonded length
 * lies, and the limit bond stress of its grout. The line's angle comes from the mean soil
 * friction, from the smallest inclination among the stored failure surfaces, or from a value
 * imposed by the type. A source without usable data gives an empty optional, which
 * CalcSuperficieAncoraggio turns into false. The input is the program's global project data,
 * stratigraphy and stored steps, so the modes that read the steps need an analysis done
 * beforehand.
 */
#include "section/AnalisiTiranti.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/ResistenzeProgetto.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tiranti.h"
#include "model/U_stratigrafia.h"

namespace {

constexpr double kMezzoPi = std::numbers::pi / 2;
// The line's second point lies this far above the first (m).
constexpr double kAltezzaLinea = 100.0;
// An angle this close to pi/2 has no finite tangent worth drawing.
constexpr double kTolleranzaVerticale = 0.001;
// Abscissas closer than this make a vertical segment.
constexpr double kTolleranzaAscissa = 1e-9;

enum SuperficieAncoraggio : int {
  SUPERFICIE_ATTRITO = 0,
  SUPERFICIE_ROTTURA = 1,
  SUPERFICIE_IMPOSTA = 2,
};

// A soil that is not found counts with zero friction and so lowers the mean. The value stays in
// degrees until AngoloAttritoMedio converts its result.
double PhiTerreno(std::int32_t terreno) {
  const TERRENOBASE* t = GetTerreno(terreno);
  return t ? t->phi : 0.0;
}

// The uphill active wedge's outline: the failure surface from the wall at the
// excavation bottom up to the ground, then back along the ground.
const LPointR& SuperficieRottura(const PASSO_ANALISI& p) { return p.Diagrammi[0].contorno; }

// Whether (x, y) lies on the uphill ground, at the centimetre.
bool SulTerreno(const cPoint2D& p) {
  return RoundToInt(GetQuotaProfilo(p.x, PROFILO_MONTE), 100) == RoundToInt(p.y, 100);
}

// The outline turns back along the ground after the failure line, so the first later point on the
// ground closes the slope and the points after it must not be read. From (0, -4) to (3, 0) the
// result is atan(4/3), about 0.93 rad.
std::optional<double> InclinazioneSuperficie(const LPointR& s) {
  if (s.IsEmpty()) return std::nullopt;
  std::int32_t j = s.Count() - 1;
  for (std::int32_t k = 1; k < s.Count(); ++k)
    if (SulTerreno(s[k])) {
      j = k;
      break;
    }
  const cPoint2D d = s[j] - s[0];
  if (d.Length2() < kCoincideDistance2) return std::nullopt;
  if (std::fabs(d.x) < kTolleranzaAscissa) return std::copysign(kMezzoPi, d.y);
  return std::atan(d.y / d.x);
}

std::optional<double> ScavoMassimo() {
  const std::size_t n = NumeroPassiMemorizzati();
  if (n == 0) return std::nullopt;
  double z = PassiAnalisi[0].AltezzaScavo;
  for (std::size_t k = 1; k < n; ++k) z = std::max(z, PassiAnalisi[k].AltezzaScavo);
  return z;
}

std::optional<double> AngoloDelTipo(const cTipoTirante& tipo) {
  switch (tipo.superficie) {
    case SUPERFICIE_ATTRITO:
      return AnalisiTiranti::AngoloAttritoMedio(Dimensioni.altezzaFuoriTerra);
    case SUPERFICIE_ROTTURA: {
      const double a = AnalisiTiranti::AngoloSuperficiRottura(&tipo);
      // The sentinel must become an empty result here, or 1e20 would reach the tangent as if it
      // were an angle.
      if (a == kNessunAngoloRottura) return std::nullopt;
      return a;
    }
    case SUPERFICIE_IMPOSTA:
      // An imposed 60 degrees from the horizontal becomes 30 from the vertical, about 0.524 rad,
      // which puts P1 some 57.7 m across from P0.
      return kMezzoPi - tipo.inclinazioneSuperficie * std::numbers::pi / 180.0;
    default:
      return 0.0;
  }
}

}  // namespace

bool AnalisiTiranti::CalcSuperficieAncoraggio(const cTipoTirante* tipo, double* angolo) {
  if (!tipo) return false;
  const std::optional<double> a = AngoloDelTipo(*tipo);
  if (!a) return false;
  cPoint2D p0;
  if (tipo->superficie == SUPERFICIE_IMPOSTA) {
    p0 = cPoint2D(tipo->distanzaSuperficie, -Dimensioni.altezzaFuoriTerra);
  } else {
    const std::optional<double> z = ScavoMassimo();
    if (!z) return false;
    p0 = cPoint2D(0.0, -*z);
  }
  // P0 and P1 are written only after the last failing exit, so a false result leaves the previous
  // line whole.
  P0 = p0;
  if (std::fabs(*a - kMezzoPi) < kTolleranzaVerticale)
    P1 = P0 + cPoint2D(0.0, kAltezzaLinea);
  else
    P1 = P0 + cPoint2D(kAltezzaLinea * std::tan(*a), kAltezzaLinea);
  if (angolo) *angolo = *a;
  return true;
}

std::optional<double> AnalisiTiranti::AngoloAttritoMedio(double d) {
  // The negated comparison also rejects a NaN depth.
  if (!(d > 0) || Superfici.IsEmpty()) return std::nullopt;
  std::int32_t terreno = Superfici.Last().TerrenoMonte;
  double zPrec = 0.0;
  double somma = 0.0;
  for (const cSUPERFICIE& s : Superfici) {
    if (!s.ContainsAscissa(0.0)) continue;
    const double z = std::max(s.GetQuota(0.0), -d);
    terreno = s.TerrenoMonte;
    // Each surface closes the layer above it. With d = 4, surfaces at -1 (20 degrees) and -6 (30
    // degrees) add 1 x 20 and, cut at -4, 3 x 30, so the mean is 110 / 4 = 27.5 degrees.
    somma += (zPrec - z) * PhiTerreno(terreno);
    zPrec = z;
    if (-d >= z) break;
  }
  // Depth still uncovered takes the soil of the last surface met at x = 0, or of the last one in
  // the list when none reaches that abscissa.
  somma += std::max(d + zPrec, 0.0) * PhiTerreno(terreno);
  return somma / d * std::numbers::pi / 180.0;
}

double AnalisiTiranti::AngoloSuperficiRottura(const cTipoTirante* tipo) {
  double risultato = kNessunAngoloRottura;
  const bool soloStatici = tipo && Lavoro.IsNTC() && tipo->lunghezzaLibera == 1;
  const std::size_t n = NumeroPassiMemorizzati();
  for (std::size_t k = 0; k < n; ++k) {
    const PASSO_ANALISI& p = PassiAnalisi[k];
    if (soloStatici && p.Sismico) continue;
    const std::optional<double> a = InclinazioneSuperficie(SuperficieRottura(p));
    if (a) risultato = std::min(risultato, *a);
  }
  return risultato;
}

void GetTensioneLimiteMalta(const cTipoTirante* tipo, double* tau, double* record) {
  if (!tipo) return;
  const RESISTENZE_PROGETTO malta = CalcolaResistenze(tipo->rbkMalta, tipo->acciaio, -1);
  // This branch returns before the factors are checked, so the allowable-stress values do not
  // become NaN with them.
  if (tipo->tensioneMalta == 0) {
    if (tau) *tau = malta.tauC0;
    if (record) *record = (malta.tauC0 + malta.tauC1) / 2.0 * 10000.0;
    return;
  }
  // The factor joins 1 without a jump at 32 mm and falls from there: a 40 mm bar gives (132 - 40)
  // / 100 = 0.92.
  const double eta = tipo->tipo == TIRANTE_PASSIVO_TONDINI && tipo->diametroTondini > 32.0
                         ? (132.0 - tipo->diametroTondini) / 100.0
                         : 1.0;
  if (!FattoriAderenzaLetti()) {
    if (tau) *tau = std::numeric_limits<double>::quiet_NaN();
    if (record) *record = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  const double f = Lavoro.normativa == NORMATIVA_NTC2018 ? 0.7 : 2.0 / 3.0;
  // A material factor that is not positive leaves no bond to count on.
  const double gammaC = MetodoVerifica.gammaC;
  const double fbd = gammaC > 0 ? 2.25 * f * eta * malta.fctk / gammaC : 0.0;
  if (tau) *tau = fbd;
  if (record) *record = fbd * 10000.0;
}
