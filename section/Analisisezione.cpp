/*
 * Finds the linear strain plane that balances two bending moments and an axial force on a
 * polygonal section with bars, then reads the neutral axis and the extreme stresses from it.
 * Strain is a x + b y + c, positive in compression, in coordinates shifted by a point taken from
 * the first outline. Outlines come first, then Inizializza, which orients them and drops the bars,
 * then the bars, then StatoElastico. Each Newton round clips the outlines by strain, integrates
 * the stresses, adds the bars and inverts the tangent into K_, which PassoNewton then reads. A
 * separate function checks a steel tube in closed form.
 */
#include "section/Analisisezione.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/U_libgeom.h"
#include "model/Conversioni.h"
#include "model/ResistenzeProgetto.h"

namespace {

constexpr double kStrainZero = 1e-12;       // strains below this are exactly zero
constexpr double kMinEdge = 1e-6;           // shorter edges are not cut
constexpr double kMinCut = 1e-8;            // a cut this close to a vertex is the vertex
constexpr double kStrainInfinity = 1e10;    // the open end of a stress band
constexpr double kMinBarArea = 1e-5;        // smaller bars keep their stored stress
constexpr double kMinStressBarArea = 1e-4;  // smaller bars get no stress in the extremes
constexpr double kMinPivot = 1e-16;
constexpr double kDivergedEnergy = 1e12;
// Strains closer than this, along an edge or over the whole outline, are taken as equal, since
// dividing by their difference would throw the crossing point far off.
constexpr double kAxisStrainSpread = 1e-7;
constexpr double kAxisPointStrain = 1e-10;
constexpr double kAxisDistinct = 0.01;
constexpr double kFarAxis = 1e7;

// The closed-form integrals of a polygon needed by linear stresses.
struct Integrali {
  // The area, then the integrals of x, y, x squared, y squared and xy: the products a linear
  // stress needs for its force and its two moments.
  double A = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
};

Integrali IntegraPoligono(const std::vector<cPoint2D>& v) {
  Integrali r;
  r.A = PolygonMoments(v.data(), static_cast<int>(v.size()), r.x, r.y, r.xx, r.yy, r.xy);
  return r;
}

// One cut of a stress band at strain `livello`: `uscita` receives the
// vertices of v on the kept side (ε >= livello when `sopra`, else ε <=
// livello) and the crossings of the edges. Returns the largest vertex strain.
// Each vertex's strain is taken once and handed on to the next edge.
template <class Deformazione>
double TagliaLivello(const cPoint2D* v, int n, double livello, bool sopra,
                     const Deformazione& deformazione, std::vector<cPoint2D>& uscita) {
  uscita.clear();
  double massimo = -std::numeric_limits<double>::infinity();
  if (n <= 0) return massimo;
  const double ePrimo = deformazione(v[0]);
  double ej = ePrimo;
  for (int i = 0; i < n; ++i) {
    const cPoint2D& pi = v[i];
    const cPoint2D& pj = v[NextVertex(i, n)];
    const double ei = ej;
    ej = i + 1 < n ? deformazione(pj) : ePrimo;
    massimo = std::max(massimo, ei);
    if (sopra ? ei >= livello : ei <= livello) uscita.push_back(pi);
    // Nothing is added when both ends lie on one side or when an end lies exactly on the level,
    // because that end is already kept as a vertex.
    if ((ej - livello) * (ei - livello) >= 0) continue;
    const double lato = (pj - pi).Length();
    if (lato < kMinEdge) continue;
    // The strain is linear along the edge: from -1 to 3 the zero level falls at t = 0.25.
    const double t = (livello - ei) / (ej - ei);
    if (t * lato >= kMinCut) uscita.push_back(pi + (pj - pi) * t);
  }
  return massimo;
}

// The two ends of the points ordered by x (by y when not perX): the first of
// the smallest and the last of the largest, where a stable sort leaves them.
std::pair<cPoint2D, cPoint2D> EstremiOrdinati(const std::vector<cPoint2D>& punti, bool perX) {
  auto chiave = [perX](const cPoint2D& p) { return perX ? p.x : p.y; };
  std::size_t primo = 0, ultimo = 0;
  for (std::size_t i = 1; i < punti.size(); ++i) {
    if (chiave(punti[i]) < chiave(punti[primo])) primo = i;
    if (!(chiave(punti[i]) < chiave(punti[ultimo]))) ultimo = i;
  }
  return {punti[primo], punti[ultimo]};
}

}  // namespace

// ---------------------------------------------------------------- model

AnalisiSezione::AnalisiSezione(double b, double h, const MATERIALE_SEZIONE* mat) {
  Costruisci(cPoligono(0.0, 0.0, b, h), mat);
}

AnalisiSezione::AnalisiSezione(double D, const MATERIALE_SEZIONE* mat) {
  Costruisci(cPoligono(cPoint2D(0.0, 0.0), cPoint2D(D, D), 32, 0.0, 360.0, 0), mat);
}

AnalisiSezione::AnalisiSezione(const cPoligono& p, const MATERIALE_SEZIONE* mat) {
  Costruisci(p, mat);
}

void AnalisiSezione::Costruisci(const cPoligono& p, const MATERIALE_SEZIONE* mat) {
  AddPoligono(cPoligonoSezione(p, mat ? *mat : MATERIALE_SEZIONE{}));
  Inizializza();
}

void AnalisiSezione::AddPoligono(const cPoligonoSezione& p) {
  cPoligonoSezione copia(p);
  // The point taken from the first outline becomes the origin for the later outlines and the bars
  // too, so it is set once and before the shift.
  if (poligoni_.empty()) copia.Area(&origine_, nullptr);
  CalcolaLegge(copia);
  copia -= origine_;
  poligoni_.push_back(copia);
}

// Must run after the outlines are added and before the bars are placed, since it empties the bar
// list. AddPoligono does not orient what it adds, so a hole added later needs another call and
// then its bars again.
void AnalisiSezione::Inizializza() {
  ferri_.clear();
  for (auto& riga : K_) std::fill(std::begin(riga), std::end(riga), 0.0);
  rigidezzaMancante_ = 1;
  piano_ = cPoint3D(0, 0, 0);
  // Further outlines are holes: clockwise, so that they integrate negatively.
  for (std::size_t i = 0; i < poligoni_.size(); ++i) {
    const double area = poligoni_[i].Area(nullptr, nullptr);
    if ((i == 0 && area < 0) || (i > 0 && area > 0)) poligoni_[i].Reverse();
  }
  if (!poligoni_.empty()) CalcolaLegge(poligoni_[0]);
  assemblaRigidezza_ = 0;
}

void AnalisiSezione::CalcolaLegge(cPoligonoSezione& p) {
  // The modulus is copied here, so a later change to Ec would reach the outline's stresses only
  // through a new call, while the tension settings are read from the material at each integration.
  p.legge = LEGGE_MATERIALE{};
  p.legge.moduloCompressione = p.materiale.Ec;
}

int AnalisiSezione::AddFerriCerchio(int n, double phi, double phiStaffa, double copriferro) {
  ferri_.clear();
  if (n <= 0 || poligoni_.empty() || poligoni_[0].Count() == 0) return 0;
  // The radius is the distance of the first vertex from the shifted origin, so this holds only for
  // a round first outline.
  const double r = poligoni_[0].Get(0)->Length();
  // With a radius of 30 cm, a cover of 4 cm, 20 mm bars and 10 mm stirrups, the bar centres lie at
  // 30 - 4 - 1 - 1 = 24 cm.
  const double R = r - copriferro - MmInCm(phi) / 2.0 - MmInCm(phiStaffa);
  const double passo = 2.0 * std::numbers::pi / n;
  std::vector<FERRO_SEZIONE> ferri(n);
  for (int i = 0; i < n; ++i) {
    ferri[i].posizione = cPoint2D(R * std::cos(i * passo), R * std::sin(i * passo));
    ferri[i].diametro = phi;
  }
  // The positions are already relative to the section's origin, so they must not be shifted again
  // as those given to SetFerri are.
  PiazzaFerri(cFerriSezione(n, ferri.data()), false);
  return 1;
}

// Replaces the bars. The old ones are dropped even when the new list is empty or the first outline
// is not concrete, and the section is then left without bars.
void AnalisiSezione::SetFerri(int n, const FERRO_SEZIONE* ferri) {
  ferri_.clear();
  if (poligoni_.empty() || poligoni_[0].materiale.tipo != kMaterialeCalcestruzzo) return;
  if (n <= 0 || !ferri) return;
  PiazzaFerri(cFerriSezione(n, ferri), true);
}

void AnalisiSezione::PiazzaFerri(cFerriSezione s, bool trasla) {
  for (FERRO_SEZIONE& f : s.ferri) {
    // The area is computed from the diameter and overwrites whatever area the caller's record
    // held.
    f.area = AreaFerri(1, f.diametro);
    if (trasla) f.posizione -= origine_;
  }
  s.materiale = 0;
  // The first bar decides the outline, and with it the material, of the whole set. With no outline
  // found the set keeps -1 and carries no force.
  s.poligono = s.ferri.empty() ? -1 : TrovaPoligono(s.ferri[0].posizione);
  ferri_.push_back(std::move(s));
}

void AnalisiSezione::SetFattoreTrazione(double t) {
  for (auto& p : poligoni_) p.materiale.fattoreTrazione = t;
}

cPoligono AnalisiSezione::GetPoligono(int i) const {
  if (i < 0 || i >= GetNumeroPoligoni()) return cPoligono();
  return poligoni_[i];
}

const LEGGE_MATERIALE* AnalisiSezione::GetLegge(int i) const {
  if (i < 0 || i >= GetNumeroPoligoni()) return nullptr;
  return &poligoni_[i].legge;
}

const MATERIALE_SEZIONE* AnalisiSezione::GetMateriale(int i) const {
  if (i < 0 || i >= GetNumeroPoligoni()) return nullptr;
  return &poligoni_[i].materiale;
}

int AnalisiSezione::GetNumeroFerri() const {
  int n = 0;
  for (const auto& s : ferri_) n += s.Count();
  return n;
}

// The first match wins, so a point within a hole of the first outline is still given to that
// outline.
int AnalisiSezione::TrovaPoligono(cPoint2D p) const {
  for (int i = 0; i < GetNumeroPoligoni(); ++i)
    if (poligoni_[i].IsInside(p, 1, nullptr)) return i;
  return -1;
}

// Stores every outline's tension flag but changes only the concrete ones. It must be paired with
// RipristinaTrazione: a second call in between would save the changed flags over the original
// ones.
void AnalisiSezione::SalvaTrazione(int valore) {
  trazioniSalvate_.clear();
  for (auto& p : poligoni_) {
    trazioniSalvate_.push_back(p.materiale.trazione);
    if (p.materiale.tipo == kMaterialeCalcestruzzo) p.materiale.trazione = valore;
  }
}

void AnalisiSezione::RipristinaTrazione() {
  // The smaller count keeps the loop in range if outlines were added since the flags were saved.
  const std::size_t n = std::min(trazioniSalvate_.size(), poligoni_.size());
  for (std::size_t i = 0; i < n; ++i) poligoni_[i].materiale.trazione = trazioniSalvate_[i];
  trazioniSalvate_.clear();
}

// ---------------------------------------------------------------- integration

double AnalisiSezione::Deformazione(cPoint2D p) const {
  const double e = piano_.x * p.x + piano_.y * p.y + piano_.z;
  return std::fabs(e) < kStrainZero ? 0.0 : e;
}

// Clips a polygon to the part whose strain lies between lo and hi. The result refers to a shared
// work buffer that the next call overwrites, so it must be used before then. epsMax receives the
// largest vertex strain of the whole polygon, not of the clipped part.
const std::vector<cPoint2D>& AnalisiSezione::TagliaFascia(const cPoint2D* v, int n, double lo,
                                                          double hi, double* epsMax) const {
  auto deformazione = [&](const cPoint2D& p) {
    const double e = Deformazione(p);
    // Strains within rounding of a limit are set equal to it, so that a vertex on the limit is
    // kept and no sliver is cut beside it.
    if (std::fabs(e - lo) < kStrainZero) return lo;
    if (std::fabs(e - hi) < kStrainZero) return hi;
    return e;
  };
  std::vector<cPoint2D>& primo = spazio_.primoTaglio;
  const double massimo = TagliaLivello(v, n, lo, true, deformazione, primo);
  if (epsMax) *epsMax = massimo;
  // When no vertex reaches hi the upper cut would keep everything, so the first cut is already the
  // answer.
  if (massimo < hi) return primo;
  TagliaLivello(primo.data(), static_cast<int>(primo.size()), hi, false, deformazione,
                spazio_.fascia);
  return spazio_.fascia;
}

cPoint3D AnalisiSezione::ComputeSollecitazioni() {
  cPoint3D S(0, 0, 0);
  const double a = piano_.x, b = piano_.y, c = piano_.z;
  for (const auto& p : poligoni_) {
    const double Ec = p.legge.moduloCompressione;
    for (int lato = 0; lato < 2; ++lato) {
      // The compressed side is always integrated, the stretched one only when the material is set
      // to react in tension, with its modulus scaled by fattoreTrazione.
      if (lato == 1 && p.materiale.trazione != 1) continue;
      const double E = lato == 0 ? Ec : p.materiale.fattoreTrazione * Ec;
      const std::vector<cPoint2D>& parte =
          lato == 0 ? TagliaFascia(p.Vertices(), p.Count(), 0.0, kStrainInfinity, nullptr)
                    : TagliaFascia(p.Vertices(), p.Count(), -kStrainInfinity, 0.0, nullptr);
      if (parte.size() <= 2) continue;
      const Integrali I = IntegraPoligono(parte);
      // These are the integrals of E (a x + b y + c), multiplied by 1, x and y. They are exact for
      // the clipped polygon, so no mesh is needed.
      S.z += E * (a * I.x + b * I.y + c * I.A);
      S.x += E * (a * I.xx + b * I.xy + c * I.x);
      S.y += E * (a * I.xy + b * I.yy + c * I.y);
      // A hole has a negative area, so it lowers the resultants but is left out of the tangent.
      // The plane found still balances the actions, because the residual is taken from the
      // resultants.
      if (assemblaRigidezza_ && I.A > 0) {
        AccumulaRigidezza(E * I.A, E * I.x, E * I.y, E * I.xx, E * I.yy, E * I.xy);
        rigidezzaMancante_ = 0;
      }
    }
  }
  return S;
}

cPoint3D AnalisiSezione::SollecitazioniFerri(cFerriSezione& s) {
  cPoint3D S(0, 0, 0);
  if (s.poligono < 0 || s.poligono >= GetNumeroPoligoni()) return S;
  const MATERIALE_SEZIONE& m = poligoni_[s.poligono].materiale;
  // A bar takes n times the stress the outline's modulus gives at the same strain, in tension as
  // in compression. The concrete it displaces is not deducted.
  const double k = m.n * m.Ec;
  double sk = 0, skx = 0, sky = 0, skxx = 0, skyy = 0, skxy = 0;
  for (FERRO_SEZIONE& f : s.ferri) {
    // Bars of another group carry no force and add no stiffness here, though EstremiDeformazioni
    // still gives them a stress.
    if (f.gruppo != 0) continue;
    const double x = f.posizione.x, y = f.posizione.y;
    const double sigma = k * Deformazione(f.posizione);
    if (f.area > kMinBarArea) f.sigma = sigma;
    const double F = sigma * f.area;
    S.z += F;
    S.x += F * x;
    S.y += F * y;
    if (assemblaRigidezza_) {
      const double ka = k * f.area;
      sk += ka;
      skx += ka * x;
      sky += ka * y;
      skxx += ka * x * x;
      skyy += ka * y * y;
      skxy += ka * x * y;
    }
  }
  if (assemblaRigidezza_ && sk != 0.0) {
    AccumulaRigidezza(sk, skx, sky, skxx, skyy, skxy);
    rigidezzaMancante_ = 0;
  }
  return S;
}

cPoint3D AnalisiSezione::SollecitazioniArmature() {
  cPoint3D S(0, 0, 0);
  for (auto& s : ferri_) S += SollecitazioniFerri(s);
  return S;
}

cPoint3D AnalisiSezione::SollecitazioniTotali() {
  if (assemblaRigidezza_) {
    // K_ holds the previous round's inverse at this point, so it has to be cleared before new
    // stiffness is added to it.
    for (auto& riga : K_) std::fill(std::begin(riga), std::end(riga), 0.0);
    rigidezzaMancante_ = 1;
  }
  const cPoint3D S = ComputeSollecitazioni() + SollecitazioniArmature();
  if (assemblaRigidezza_ && !rigidezzaMancante_) InvertiRigidezza();
  return S;
}

void AnalisiSezione::AccumulaRigidezza(double k, double kx, double ky, double kxx, double kyy,
                                       double kxy) {
  // The axial force comes first in the rows and the constant strain first in the columns, the
  // order PassoNewton relies on.
  const double m[3][3] = {{k, kx, ky}, {kx, kxx, kxy}, {ky, kxy, kyy}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) K_[r][c] += m[r][c];
}

// Gauss-Jordan in place without pivoting; a row with a vanishing pivot is
// skipped, which leaves a singular direction without a correction.
void AnalisiSezione::InvertiRigidezza() {
  for (int r = 0; r < 3; ++r) {
    const double pivot = K_[r][r];
    if (std::fabs(pivot) < kMinPivot) continue;
    // The pivot's slot takes the 1 of the identity before the row is divided, so the inverse
    // builds up inside K_ itself: a pivot of 4 leaves 0.25 there.
    K_[r][r] = 1.0;
    for (int c = 0; c < 3; ++c) K_[r][c] /= pivot;
    for (int s = 0; s < 3; ++s) {
      if (s == r) continue;
      const double f = K_[s][r];
      K_[s][r] = 0.0;
      for (int c = 0; c < 3; ++c) K_[s][c] -= f * K_[r][c];
    }
  }
}

// ---------------------------------------------------------------- plane for actions

RISULTATO_ELASTICO AnalisiSezione::StatoElastico(cPoint3D azioni) {
  RISULTATO_ELASTICO r;
  assemblaRigidezza_ = 1;
  // At the zero plane every vertex has strain 0 and counts as compressed, so the first tangent
  // covers the whole section. Later rounds drop the part that opens up.
  piano_ = cPoint3D(0, 0, 0);
  // The moments arrive in kg m and are balanced in kg cm, while the axial force is passed on
  // unchanged.
  const cPoint3D F(KgmInKgcm(azioni.x), KgmInKgcm(azioni.y), azioni.z);
  int iterazioni = 0;
  // Without convergence the result goes back with its initial values and valido not set, so the
  // caller has to test that flag before reading it.
  if (!RisolviPiano(F, &iterazioni)) return r;
  r.valido = 1;
  AsseNeutro(r.asseNeutro);
  EstremiTensioni(r);
  return r;
}

bool AnalisiSezione::RisolviPiano(cPoint3D F, int* iterazioni) {
  const double tolleranzaForze = 1e-5 * F.Length();
  double tolleranzaEnergia = 0;
  int k = 0;
  for (; k < kMaxIterazioni; ++k) {
    const cPoint3D residuo = F - SollecitazioniTotali();
    double energia = 0;
    const cPoint3D delta = PassoNewton(residuo, &energia);
    // The energy tolerance is relative to the first correction, with a floor that lets zero
    // actions converge in the second round.
    if (k == 0) tolleranzaEnergia = std::max(1e-15 * energia, 1e-16);
    // The first correction is always applied. From then on the test comes before the update, so
    // the plane kept is the one whose residual was measured.
    if (k > 0 && (energia < tolleranzaEnergia || residuo.Length() < tolleranzaForze)) break;
    if (k > 3 && energia > kDivergedEnergy) {
      // Setting the counter to its limit makes the final test report divergence as a failure.
      k = kMaxIterazioni;
      break;
    }
    piano_ += delta;
  }
  if (iterazioni) *iterazioni = k;
  return k < kMaxIterazioni;
}

// The tangent is ordered (c, a, b) against (N, Sx, Sy); the forces are stored
// as (Sx, Sy, N) and the plane as (a, b, c).
cPoint3D AnalisiSezione::PassoNewton(cPoint3D r, double* energia) const {
  const double v[3] = {r.z, r.x, r.y};
  double d[3];
  for (int i = 0; i < 3; ++i) d[i] = K_[i][0] * v[0] + K_[i][1] * v[1] + K_[i][2] * v[2];
  // With no stiffness assembled the correction is zero and its work would look like convergence.
  // The length of the residual is used instead, so that an unbalanced force keeps the loop going
  // until it fails.
  if (energia)
    *energia = rigidezzaMancante_ ? r.Length()
                                  : std::fabs(r.x * d[1] + r.y * d[2] + r.z * d[0]);
  return cPoint3D(d[1], d[2], d[0]);
}

// Collects the points where the sides of the first outline meet zero strain and returns the two
// farthest apart, in the caller's coordinates. It reads the current plane, so it has a meaning
// only after RisolviPiano.
bool AnalisiSezione::AsseNeutro(cPoint2D asse[2]) const {
  if (poligoni_.empty() || poligoni_[0].Count() == 0) return false;
  const cPoligonoSezione& p = poligoni_[0];
  const int n = p.Count();
  double epsMax = -1e20, epsMin = 1e20;
  cPoint2D piuCompresso;
  std::vector<cPoint2D>& punti = spazio_.punti;
  punti.clear();
  double ej = Deformazione(*p.Get(0));
  for (int i = 0; i < n; ++i) {
    const cPoint2D pi = *p.Get(i);
    const cPoint2D pj = *p.Get(NextVertex(i, n));
    const double ei = ej;
    ej = Deformazione(pj);
    if (ei > epsMax) {
      epsMax = ei;
      piuCompresso = pi;
    }
    epsMin = std::min(epsMin, ei);
    if (std::fabs(ei - ej) < kAxisStrainSpread) continue;
    // A vertex on the axis is added only as the start of its edge. The edge arriving at it is
    // skipped below, which avoids a double point.
    if (std::fabs(ei) < kAxisPointStrain) {
      punti.push_back(pi);
    } else if (std::fabs(ej) >= kAxisPointStrain && (pj - pi).Length() >= kMinEdge) {
      // The fraction may fall outside 0 to 1. Strains 1 and 3 give -0.5, a point on the extended
      // side half a length before its start, so an axis lying outside the section is found too.
      punti.push_back(pi + (pj - pi) * (-ei / (ej - ei)));
    }
  }
  // A uniform strain has no axis, so a horizontal line very far away stands for it, above when
  // nothing is compressed and below otherwise.
  if (epsMax - epsMin < kAxisStrainSpread) {
    const double s = epsMax <= 0 ? 1.0 : -1.0;
    asse[0] = cPoint2D(-100.0, s * kFarAxis);
    asse[1] = cPoint2D(100.0, s * kFarAxis);
    return true;
  }
  if (punti.empty()) return false;
  auto secondo = std::find_if(punti.begin(), punti.end(), [&](const cPoint2D& q) {
    return (q - punti.front()).Length() > kAxisDistinct;
  });
  if (secondo == punti.end()) return false;
  const bool perX = std::fabs(secondo->x - punti.front().x) > 0.001;
  const auto [primo, ultimo] = EstremiOrdinati(punti, perX);
  // The ends are swapped as needed so that the most compressed vertex always lies on the same side
  // of the line from asse[0] to asse[1].
  const double d = SignedDistance(primo, ultimo, piuCompresso);
  asse[0] = (d <= 0 ? ultimo : primo) + origine_;
  asse[1] = (d <= 0 ? primo : ultimo) + origine_;
  return true;
}

// The strain is linear, so its extremes lie at vertices and no inner point needs checking. It also
// refreshes the bar stresses from the final plane, which EstremiTensioni then reads.
AnalisiSezione::Estremi AnalisiSezione::EstremiDeformazioni() {
  Estremi e;
  for (int i = 0; i < GetNumeroPoligoni(); ++i) {
    const cPoligonoSezione& p = poligoni_[i];
    for (int v = 0; v < p.Count(); ++v) {
      const double eps = Deformazione(*p.Get(v));
      if (eps > e.epsMax) {
        e.epsMax = eps;
        e.poligonoMax = i;
      }
      e.epsMin = std::min(e.epsMin, eps);
    }
  }
  for (auto& s : ferri_) {
    if (s.poligono < 0 || s.poligono >= GetNumeroPoligoni()) continue;
    const MATERIALE_SEZIONE& m = poligoni_[s.poligono].materiale;
    for (FERRO_SEZIONE& f : s.ferri)
      if (f.area >= kMinStressBarArea) f.sigma = m.n * m.Ec * Deformazione(f.posizione);
  }
  return e;
}

void AnalisiSezione::EstremiTensioni(RISULTATO_ELASTICO& r) {
  const Estremi e = EstremiDeformazioni();
  if (e.poligonoMax < 0) return;
  const cPoligonoSezione& p = poligoni_[e.poligonoMax];
  const double Ec = p.legge.moduloCompressione;
  // The material is that of the outline with the largest strain. The tension factor applies only
  // if it reacts in tension; otherwise the value is Ec times the smallest strain, even where that
  // strain is negative.
  const bool tesoReagente = p.materiale.trazione == 1 && e.epsMin < 0;
  r.sigmaCMin = (tesoReagente ? p.materiale.fattoreTrazione : 1.0) * Ec * e.epsMin;
  if (p.materiale.tipo != kMaterialeCalcestruzzo) return;
  // Tension is negative, so the minimum is the most stretched bar. The start value is replaced by
  // 0 when no bar of group 0 was read.
  double minimo = 1e20;
  bool trovato = false;
  for (const auto& s : ferri_) {
    if (s.poligono < 0) continue;  // no material: never integrated, no stress
    for (const FERRO_SEZIONE& f : s.ferri)
      if (f.gruppo == 0) {
        minimo = std::min(minimo, f.sigma);
        trovato = true;
      }
  }
  r.sigmaSMin = trovato ? minimo : 0.0;
}

// ---------------------------------------------------------------- steel tube

TENSIONI_TUBO VerificaTuboAcciaio(double D, double t, double M, double N, double V, double f) {
  const double d = D - 2.0 * t;
  const double A = std::numbers::pi / 4.0 * (D * D - d * d);
  // The factor is pi / 64, for the second moment of area of a ring about its diameter.
  const double I = 0.04908738521234052 * (D * D * D * D - d * d * d * d);
  const double inf = std::numeric_limits<double>::infinity();
  // From half the diameter on the tube has no bore: its area and inertia
  // would still come out (even positive) but belong to no section.
  const bool haSezione = t > 0 && 2.0 * t < D && A > 0 && I > 0;
  // A tube without a valid section gets infinite stresses, which fail the comparisons below
  // instead of passing with a meaningless number.
  const double flessione = haSezione ? KgmInKgcm(M) / I * D / 2.0 : inf;
  const double assiale = haSezione ? N / A : inf;
  TENSIONI_TUBO r;
  r.sigma = haSezione ? std::max(std::fabs(assiale - flessione), std::fabs(assiale + flessione))
                      : inf;
  // This is half the ring's area, since the peak shear in a thin tube is twice the mean. With D =
  // 10 and t = 1 it is 14.14 against a full area of 28.27.
  const double anima = (D - t) / 2.0 * std::numbers::pi * t;
  r.tau = haSezione ? V / anima : inf;
  // The von Mises stress combines the two peaks as if they acted at the same point, which is on
  // the safe side. The 0.577 in the shear limit is 1 over the square root of 3 from the same
  // criterion.
  r.sigmaId = std::sqrt(r.sigma * r.sigma + 3.0 * r.tau * r.tau);
  // The shear's sign is only its direction: a negative V must not pass unchecked.
  r.ok = r.sigma <= f && std::fabs(r.tau) <= 0.577 * f && r.sigmaId <= f ? 1 : 0;
  return r;
}
