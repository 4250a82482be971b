/*
 * Finds the bending moment a reinforced-concrete section can resist together with a given axial
 * force, and joins such points into closed N-M outlines. The project builders turn the global wall
 * data into a section description. A section object then walks the axial range and, for each
 * force, searches for the strain plane whose concrete and steel forces balance it. The shapes
 * share that search and the steel law. They differ only in the response they pass to it: rectangle
 * and circle integrate a parabola-rectangle through their width moments, while the T uses a stress
 * block. Each search overwrites the stored neutral axis and moment, so these describe the last
 * force tried.
 */
#include "section/Analisisezionestatolimite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "model/Armatura.h"
#include "model/Tipologia.h"
#include "model/Conversioni.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/SezioneCostruibile.h"
#include "section/Analisisezionebase.h"

namespace {

constexpr double kEquilibrium = 1.0;  // kg, residual that ends the pivot search
constexpr double kSteelPivot = -0.01;
// Starting from the pivot of -0.01, ten of these steps bring the steel to zero strain; the search
// halves the step once it has passed the equilibrium.
constexpr double kSteelStep = 0.001;
constexpr int kTubeElements = 60;
constexpr double kMinStep = 1e-14;    // a strain step this small cannot move the pivot

// Rounding can push u / R slightly beyond 1 at the edge of the circle, where asin would give NaN.
double Clip1(double v) { return std::clamp(v, -1.0, 1.0); }

// Moments I_k = ∫ u^k w(u) du (k = 0..3) of a rectangle strip of width b.
struct MomentiRettangolo {
  // With b = 100 between u = 20 and u = 25, I0 = 100 · 5 = 500 and I1 = 100 · (625 - 400) / 2 =
  // 11250.
  double b;
  void operator()(double u1, double u2, double I[4]) const {
    double p1 = 1.0, p2 = 1.0;  // u1^k, u2^k
    for (int k = 0; k < 4; ++k) {
      I[k] = b * (p2 * u2 - p1 * u1) / (k + 1);
      p1 *= u1;
      p2 *= u2;
    }
  }
};

// The same for a circle of radius R about its centre, through u = R sin θ.
struct MomentiCerchio {
  // The width is w(u) = 2·sqrt(R² - u²), so each P[k] is a primitive of 2·R^(k+2)·sin^k θ·cos² θ.
  // Over the full height, P[0] gives R²·(π/2 + π/2) = πR², the area of the circle.
  double R;
  void operator()(double u1, double u2, double I[4]) const {
    auto primitive = [this](double u, double P[4]) {
      const double t = std::asin(Clip1(u / R));
      const double s = std::sin(t), c = std::cos(t);
      const double c3 = c * c * c;
      const double R2 = R * R, R3 = R2 * R;
      P[0] = R2 * (t + s * c);
      P[1] = -2.0 / 3.0 * R3 * c3;
      P[2] = 2.0 * R3 * R * (t / 8.0 - std::sin(4.0 * t) / 32.0);
      P[3] = 2.0 * R3 * R2 * (-c3 / 3.0 + c3 * c * c / 5.0);
    };
    double a[4], b[4];
    primitive(u1, a);
    primitive(u2, b);
    for (int k = 0; k < 4; ++k) I[k] = b[k] - a[k];
  }
};

// Writes entries count to 2·count - 1, so punti must already have room for both halves. Reading
// the second half backwards makes the outline return from the compression end to its starting end.
void Chiudi(PuntoNM* punti, int count, const std::vector<PuntoNM>& seconda) {
  for (int i = 0; i < count; ++i) {
    const PuntoNM& p = seconda[count - 1 - i];
    punti[count + i] = PuntoNM{p.N, -p.M};
  }
}

}  // namespace

// ---------------------------------------------------------------- base

AnalisiSezioneStatoLimite::AnalisiSezioneStatoLimite(double A1, double A2,
                                                     const MATERIALI_DOMINIO& m, double c)
    : Es_(kModuloAcciaio), A1_(A1), A2_(A2), fcd_(m.fcd), fyd_(m.fyd), c_(c) {}

// GetDominio reaches the shape's own version through the virtual call; this one gives every axial
// force a zero moment.
double AnalisiSezioneStatoLimite::GetMomentoResistente(double) { return 0.0; }

// Must run once per section, because fcd_ is overwritten by its confined value. That assignment
// comes last since K_ is derived from the unconfined strength. With rho = 0.01, fyd = 3900 and fcd
// = 150, K_ = 1 + 39 / 150 = 1.26, epsC0_ = 0.00252 and fcd_ becomes 189. A zero ratio keeps the
// default strains.
void AnalisiSezioneStatoLimite::ApplicaConfinamento(double rho) {
  if (rho == 0 || fcd_ <= 0) return;
  K_ = 1.0 + rho * fyd_ / fcd_;
  epsC0_ = 0.002 * K_;
  epsCu_ = 0.004 + 0.9 * rho * MPaDelleRegole(fyd_) / 300.0;
  fcd_ *= K_;
}

// The two branches meet at the yield strain fyd_ / Es_, so the stress has no jump there. The sign
// follows the strain, with compression positive, and the first test protects the division.
double AnalisiSezioneStatoLimite::TensioneAcciaio(double eps) const {
  if (Es_ <= 0) return 0.0;
  if (std::fabs(eps) < fyd_ / Es_) return Es_ * eps;
  return eps < 0 ? -fyd_ : fyd_;
}

// Adds to F and M instead of setting them, so the caller can sum several layers over the
// concrete's contribution.
void AnalisiSezioneStatoLimite::Acciaio(double area, double livello, double altezza, double epsC,
                                        double epsS, double d, double* F, double* M) const {
  const double profondita = altezza - livello;
  // The strain is linear through epsC at depth 0 and epsS at depth d. With 0.0035, -0.01 and d =
  // 45, a bar 5 cm deep gets 0.0035 - 0.0135 · 5 / 45 = 0.002.
  const double eps = epsC - (epsC - epsS) * profondita / d;
  const double forza = area * TensioneAcciaio(eps);
  *F += forza;
  *M += forza * (livello - yG_);
}

template <class Momenti>
void AnalisiSezioneStatoLimite::ParabolaRettangolo(double uTop, double uBottom, double epsC,
                                                   double kappa, const Momenti& momenti, double* F,
                                                   double* M) const {
  // With no compression at the top edge the concrete carries nothing, and the steel alone gives
  // the response.
  if (epsC <= 0 || kappa <= 0) return;
  const double x = epsC / kappa;
  const double uN = uTop - x;
  const double zp = x * std::min(1.0, epsC0_ / epsC);
  const double p1 = std::max(uN, uBottom), p2 = std::max(std::min(uN + zp, uTop), uBottom);
  double I[4];
  if (p2 > p1) {
    // σ = fcd (1000 κ s - 250000 κ² s²), s = u - uN, expanded in powers of u.
    const double a0 = -1000.0 * kappa * uN - 250000.0 * kappa * kappa * uN * uN;
    const double a1 = 1000.0 * kappa + 500000.0 * kappa * kappa * uN;
    const double a2 = -250000.0 * kappa * kappa;
    // Levels are measured from yG_, so weighting the stress by u, which shifts each moment index
    // by one, gives the moment about the centroid directly.
    momenti(p1, p2, I);
    *F += fcd_ * (a0 * I[0] + a1 * I[1] + a2 * I[2]);
    *M += fcd_ * (a0 * I[1] + a1 * I[2] + a2 * I[3]);
  }
  if (uTop > p2) {
    momenti(p2, uTop, I);
    *F += fcd_ * I[0];
    *M += fcd_ * I[1];
  }
}

// The first plane tried, epsCu_ at the top and -0.01 in the steel, decides the branch for the
// whole search. If its force exceeds N, the concrete strain is lowered; otherwise the steel strain
// is raised to add compression.
template <class Risposta>
double AnalisiSezioneStatoLimite::Ricerca(double N, double d, const Risposta& risposta) {
  // Cleared first, so that every exit without equilibrium leaves zeros and not the result of the
  // previous force.
  x_ = 0;
  Mu_ = 0;
  if (!(d > 0)) return 0.0;
  double epsC = epsCu_, epsS = kSteelPivot;
  double passoC = epsCu_ / 10.0, passoS = kSteelStep;
  int ramo = -1;  // 0: the concrete moves, 1: the steel moves
  double epsCPrec = epsC, epsSPrec = epsS, RPrec = 0;
  bool precedente = false;
  for (int i = 0; i < kMaxPassiPivot; ++i) {
    // A pivot that would put the neutral axis at or past infinity, or a step
    // that no longer moves it, means that N lies outside the section's reach.
    if (epsC - epsS <= 0 || passoC < kMinStep || passoS < kMinStep) break;
    double F = 0, M = 0;
    risposta(epsC, epsS, &F, &M);
    const double R = F - N;
    if (ramo < 0) ramo = R > 0 ? 0 : 1;
    if (std::fabs(R) < kEquilibrium) {
      // Similar triangles on the strain plane: epsC = 0.0035, epsS = -0.01 and d = 45 give x_ =
      // 0.0035 / 0.0135 · 45 = 11.67 cm.
      x_ = epsC / (epsC - epsS) * d;
      Mu_ = KgcmInKgm(M);
      return Mu_;
    }
    // A change of sign means the step jumped over the equilibrium, so the search goes back to the
    // last plane on the starting side and retries with half the step. If -0.003 to -0.002 flips
    // the sign, the next steel strain is -0.0025. RPrec is left alone because it still belongs to
    // the plane restored.
    if (precedente && (R > 0) != (RPrec > 0)) {
      (ramo == 0 ? passoC : passoS) *= 0.5;
      epsC = epsCPrec;
      epsS = epsSPrec;
    } else {
      epsCPrec = epsC;
      epsSPrec = epsS;
      RPrec = R;
      precedente = true;
    }
    if (ramo == 0)
      epsC -= passoC;
    else
      epsS += passoS;
  }
  return 0.0;
}

// Not virtual: the static type of the object selects this version or the rectangle's. The moments
// inside the range still come from the shape's own search.
void AnalisiSezioneStatoLimite::GetDominio(PuntoNM* punti, int count, int conTrazione) {
  if (!punti || count < 2) return;
  const double Nmax = GetNMax();
  // With count = 5 and a limit of 400000 kg the forces are 0, 100000, 200000, 300000 and 400000.
  // With the tension flag the first two become -As_ · fyd_ and 0, so the intervals are no longer
  // equal.
  const double passo = Nmax / (count - 1);
  for (int i = 1; i < count; ++i) punti[i] = PuntoNM{i * passo, 0.0};
  if (conTrazione) {
    punti[0] = PuntoNM{-As_ * fyd_, 0.0};
    punti[1].N = 0.0;
  } else {
    punti[0] = PuntoNM{0.0, 0.0};
  }
  // The last point, and the first one with the tension flag, are skipped: these are axial limits
  // whose moment is set to zero without a search.
  for (int i = conTrazione ? 1 : 0; i <= count - 2; ++i)
    punti[i].M = GetMomentoResistente(punti[i].N);
  punti[count - 1] = PuntoNM{Nmax, 0.0};
}

// ---------------------------------------------------------------- rectangle

AnalisiSezioneRettangolare::AnalisiSezioneRettangolare(const SEZIONE_RETTANGOLARE& s,
                                                       const MATERIALI_DOMINIO& m)
    : AnalisiSezioneStatoLimite(s.A1, s.A2, m, s.c), b_(s.b), h_(s.h) {
  Ac_ = s.b * s.h;
  As_ = s.A1 + s.A2;
  yG_ = s.h / 2.0;
  ApplicaConfinamento(m.rapportoConfinamento);
}

// A1_ lies exactly at depth d, so its strain is epsS itself; A2_ lies at depth c_, near the
// compressed edge.
double AnalisiSezioneRettangolare::GetMomentoResistente(double N) {
  const double d = h_ - c_;
  return Ricerca(N, d, [&](double epsC, double epsS, double* F, double* M) {
    ParabolaRettangolo(h_ - yG_, -yG_, epsC, (epsC - epsS) / d, MomentiRettangolo{b_}, F, M);
    Acciaio(A1_, c_, h_, epsC, epsS, d, F, M);
    Acciaio(A2_, h_ - c_, h_, epsC, epsS, d, F, M);
  });
}

void AnalisiSezioneRettangolare::GetDominio(PuntoNM* punti, int count, int conTrazione) {
  AnalisiSezioneStatoLimite::GetDominio(punti, count, conTrazione);
  if (!punti || count < 2) return;
  // With all the steel yielded, unequal layers leave a couple about mid-height. A1 = 20, A2 = 10,
  // fyd = 3900, h = 50 and c = 5 give 10 · 3900 · 20 = 780000 kg·cm, or 7800 kg·m. It changes sign
  // between full tension and full compression.
  const double braccio = KgcmInKgm((A1_ - A2_) * fyd_ * (h_ / 2.0 - c_));
  punti[0] = PuntoNM{-(A1_ + A2_) * fyd_, braccio};
  punti[count - 1].M = -braccio;
}

// ---------------------------------------------------------------- circle

AnalisiSezioneCircolare::AnalisiSezioneCircolare(const SEZIONE_CIRCOLARE& s,
                                                 const MATERIALI_DOMINIO& m)
    : AnalisiSezioneStatoLimite(0.0, 0.0, m, s.c),
      modo_(s.tubo ? kTubo : kPalo),
      D_(s.D),
      numeroFerri_(std::max(s.numeroFerri, 0)),
      diametroFerro_(s.diametro) {
  const double R = s.D / 2.0;
  Ac_ = std::numbers::pi * s.D * s.D / 4.0;
  yG_ = R;
  double raggio = 0;
  int elementi = 0;
  // The tube is replaced by equal point areas on its mid-wall circle. A 200 x 10 mm tube has π ·
  // 190 · 10 = 5969 mm², so each of the 60 elements gets about 0.995 cm² at a radius of 9.5 cm.
  if (modo_ == kTubo) {
    diametroTubo_ = s.diametro;
    spessoreTubo_ = s.spessore;
    elementi = kTubeElements;
    raggio = MmInCm(diametroTubo_ - spessoreTubo_) / 2.0;
    areaFerro_ =
        Mm2InCm2(std::numbers::pi * (diametroTubo_ - spessoreTubo_) * spessoreTubo_) / kTubeElements;
  } else {
    elementi = numeroFerri_;
    raggio = R - c_ - MmInCm(std::trunc(diametroFerro_)) / 2.0;
    areaFerro_ = AreaFerri(1, diametroFerro_);
  }
  // Only heights matter for bending about the horizontal axis. Four bars give levels of 0, r, 0
  // and -r; with no bars the list stays empty and As_ is zero.
  for (int k = 0; k < elementi; ++k)
    livelliFerri_.push_back(raggio * std::sin(2.0 * std::numbers::pi * k / elementi));
  As_ = elementi * areaFerro_;
  if (modo_ != kTubo) ApplicaConfinamento(m.rapportoConfinamento);
}

double AnalisiSezioneCircolare::GetMomentoResistente(double N) {
  const double R = D_ / 2.0;
  // Depth of the lowest point of the steel ring, where epsS is imposed even if no bar lies there:
  // with six bars the lowest ones are only 0.866 r below the centre.
  const double d = D_ - c_ - MmInCm(modo_ == kTubo ? spessoreTubo_ : diametroFerro_) / 2.0;
  return Ricerca(N, d, [&](double epsC, double epsS, double* F, double* M) {
    ParabolaRettangolo(R, -R, epsC, (epsC - epsS) / d, MomentiCerchio{R}, F, M);
    for (double u : livelliFerri_) Acciaio(areaFerro_, R + u, D_, epsC, epsS, d, F, M);
  });
}

// ---------------------------------------------------------------- T section

AnalisiSezioneTSLU::AnalisiSezioneTSLU(const SEZIONE_T& s, const MATERIALI_DOMINIO& m)
    : AnalisiSezioneStatoLimite(s.A1, s.A2, m, s.c), B_(s.B), H_(s.H), b0_(s.b0), hf_(s.hf) {
  const double ala = s.B * s.hf, anima = s.b0 * (s.H - s.hf);
  Ac_ = ala + anima;
  As_ = s.A1 + s.A2;
  // Area-weighted centroid above the bottom face. B = 100, H = 80, b0 = 30 and hf = 20 give (2000
  // · 70 + 1800 · 30) / 3800 = 51.05 cm.
  yG_ = Ac_ > 0 ? (ala * (s.H - s.hf / 2.0) + anima * (s.H - s.hf) / 2.0) / Ac_ : s.H / 2.0;
  ApplicaConfinamento(m.rapportoConfinamento);
}

// A second call restores the first orientation. The areas, and so the compression limit, do not
// change, but centroid, layers and width bands must turn together or the moments would refer to
// the wrong axis.
void AnalisiSezioneTSLU::Ribalta() {
  ribaltata_ = !ribaltata_;
  yG_ = H_ - yG_;
  std::swap(A1_, A2_);
}

double AnalisiSezioneTSLU::GetMomentoResistente(double N) {
  const double d = H_ - c_;
  // Width bands from the compressed edge down: (depth where the band ends, width).
  const double primo = ribaltata_ ? H_ - hf_ : hf_;
  const double larghezze[2][2] = {{primo, ribaltata_ ? b0_ : B_}, {H_, ribaltata_ ? B_ : b0_}};
  return Ricerca(N, d, [&](double epsC, double epsS, double* F, double* M) {
    const double x = epsC / (epsC - epsS) * d;
    // The block depth is continuous at x = H_, where both forms give 0.8 H_, and tends to H_ as
    // the axis moves away: H_ = 80 and x = 160 give 80 · 96 / 100 = 76.8. A negative x gives a
    // negative depth, so no band contributes.
    const double y = x < H_ ? 0.8 * x : H_ * (x - 0.8 * H_) / (x - 0.75 * H_);
    double inizio = 0;
    for (const auto& banda : larghezze) {
      const double fine = std::min(banda[0], y);
      if (fine > inizio) {
        const double forza = fcd_ * banda[1] * (fine - inizio);
        *F += forza;
        *M += forza * (H_ - (inizio + fine) / 2.0 - yG_);
      }
      // Moves to the end of the band even when the block stops inside it, which leaves the next
      // band empty. With hf_ = 20 and y = 40, the upright T takes the flange from 0 to 20 and the
      // web from 20 to 40.
      inizio = std::max(inizio, banda[0]);
    }
    Acciaio(A1_, c_, H_, epsC, epsS, d, F, M);
    Acciaio(A2_, H_ - c_, H_, epsC, epsS, d, F, M);
  });
}

// ---------------------------------------------------------------- builders

DOMINIO_NM BuildDominioRettangolare(const SEZIONE_RETTANGOLARE& s, const MATERIALI_DOMINIO& m,
                                    int count) {
  DOMINIO_NM d;
  if (count < 2) return d;
  d.punti.resize(2 * std::size_t(count));
  AnalisiSezioneRettangolare prima(s, m);
  prima.GetDominio(d.punti.data(), count, 1);
  SEZIONE_RETTANGOLARE rovescia = s;
  // Swapping the layers stands for bending with the other face compressed, since the search always
  // compresses the top edge.
  std::swap(rovescia.A1, rovescia.A2);
  AnalisiSezioneRettangolare seconda(rovescia, m);
  std::vector<PuntoNM> meta(count);
  seconda.GetDominio(meta.data(), count, 1);
  // The halves meet at the compression limit: if the first ends with a moment of -7800, the
  // swapped section ends with +7800, which is negated here to the same point.
  Chiudi(d.punti.data(), count, meta);
  d.fcd = prima.GetFcd();
  return d;
}

DOMINIO_NM BuildDominioCircolare(const SEZIONE_CIRCOLARE& s, const MATERIALI_DOMINIO& m, int count) {
  DOMINIO_NM d;
  if (count < 2) return d;
  d.punti.resize(2 * std::size_t(count));
  // Symmetric: both halves are one section.
  AnalisiSezioneCircolare sezione(s, m);
  sezione.GetDominio(d.punti.data(), count, 1);
  // The copy holds just the first half, already computed, so no second run of searches is needed.
  Chiudi(d.punti.data(), count, std::vector<PuntoNM>(d.punti.begin(), d.punti.begin() + count));
  d.fcd = sezione.GetFcd();
  return d;
}

DOMINIO_NM BuildDominioT(const SEZIONE_T& s, const MATERIALI_DOMINIO& m, int count, int flipFirst) {
  DOMINIO_NM d;
  if (count < 2) return d;
  d.punti.resize(2 * std::size_t(count));
  AnalisiSezioneTSLU sezione(s, m);
  if (flipFirst) sezione.Ribalta();
  sezione.GetDominio(d.punti.data(), count, 0);
  // Turns the section from whichever orientation the first half used, so the two halves cover both
  // faces for either value of flipFirst. Both end at the compression limit with zero moment, where
  // they join.
  sezione.Ribalta();
  std::vector<PuntoNM> meta(count);
  sezione.GetDominio(meta.data(), count, 0);
  Chiudi(d.punti.data(), count, meta);
  d.fcd = sezione.GetFcd();
  return d;
}

// ---------------------------------------------------------------- from the project

namespace {

// Accepts -1 as no stretch; the upper bound keeps the index within the reinforcement arrays read
// by the builders.
bool TrattoValido(int tratto) { return tratto >= -1 && tratto < ARMATURA_PARATIA::kMaxTratti; }

// A wall whose section cannot be built has no domain: any would be that of
// another section (bars mirrored through a pile's centre, layers crossed);
// nor one of materials no window takes.
bool ParatiaNonCostruibile() { return ImpedimentoParatia() || ImpedimentoMaterialiParatia(); }

// Face areas of the stretch whose bars serve: the first for no stretch.
void AreeTratto(int tratto, double* faccia2, double* faccia1) {
  ArmaturaParatia.GetAreeFerri(std::max(tratto, 0), *faccia2, *faccia1);
}

}  // namespace

MATERIALI_DOMINIO MaterialiDominioParatia(int tratto, std::int32_t tipo) {
  const RESISTENZE_PROGETTO r = ResistenzeParatia(tipo);
  MATERIALI_DOMINIO m{r.fcd, r.fyd, 0.0};
  // The test on tratto also keeps -1 from being passed on as a stretch index.
  if (tratto >= 0 && Materiali.diagramma == DIAGRAMMA_KENT_PARK)
    m.rapportoConfinamento = ArmaturaParatia.GetRapportoConfinamento(tratto);
  return m;
}

DOMINIO_NM BuildDominioPalo(int tratto, int count, std::int32_t tipo) {
  const bool pali = Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI;
  if (!pali || !TrattoValido(tratto) || ParatiaNonCostruibile()) return {};
  SEZIONE_CIRCOLARE s;
  s.D = Tipologia.diametro;
  if (Tipologia.tipo == PARATIA_MICROPALI) {
    s.tubo = 1;
    s.diametro = OpzioniArmature.diametroTubolare;
    s.spessore = OpzioniArmature.spessoreTubolare;
    // For a 20 cm borehole and a 120 mm tube this is (20 - 12) / 2 = 4 cm. With a 10 mm wall the
    // section then finds d = 20 - 4 - 0.5 = 15.5 cm, the mid-wall at the bottom of the tube.
    s.c = (s.D - MmInCm(s.diametro)) / 2.0;
  } else {
    const int k = std::max(tratto, 0);
    s.numeroFerri = ArmaturaParatia.nFerri[k];
    s.diametro = ArmaturaParatia.diametro[k];
    s.c = OpzioniArmature.copriferro + MmInCm(OpzioniArmature.diametroStaffe);
  }
  return BuildDominioCircolare(s, MaterialiDominioParatia(tratto, tipo), count);
}

DOMINIO_NM BuildDominioSetto(int tratto, int count, std::int32_t tipo) {
  if (Tipologia.tipo != PARATIA_SETTO || !TrattoValido(tratto) || ParatiaNonCostruibile()) return {};
  SEZIONE_RETTANGOLARE s;
  s.b = kLarghezzaStriscia;
  // The diaphragm thickness is converted from metres, whereas the pile diameter and the T
  // dimensions are passed on unconverted as centimetres.
  s.h = MInCm(Tipologia.spessore);
  s.c = OpzioniArmature.copriferro;
  AreeTratto(tratto, &s.A1, &s.A2);
  return BuildDominioRettangolare(s, MaterialiDominioParatia(tratto, tipo), count);
}

DOMINIO_NM BuildDominioSezioneT(int tratto, int count, std::int32_t tipo) {
  if (Tipologia.tipo != PARATIA_T || !TrattoValido(tratto) || ParatiaNonCostruibile()) return {};
  SEZIONE_T s;
  s.B = Tipologia.larghezzaAla;
  s.H = Tipologia.altezzaT;
  s.b0 = Tipologia.spessoreAnima;
  s.hf = Tipologia.spessoreAla;
  s.c = OpzioniArmature.copriferro;
  AreeTratto(tratto, &s.A1, &s.A2);
  return BuildDominioT(s, MaterialiDominioParatia(tratto, tipo), count, 0);
}
