/*
 * Computes elastic stresses in reinforced sections whose concrete takes no tension, in two
 * independent ways. For polygons, a Check method sets the modular ratio and calls Risolvi, which
 * repeats a cycle of clipping the outline to its compressed part, summing stiffness and correcting
 * the stress plane; bar and concrete stresses are then read from that plane, so they have meaning
 * after a successful Risolvi. For circular sections with a ring of bars, free functions find the
 * half-angle of the compressed segment by bisection and apply closed formulas. Compression is
 * positive in the solver, while the Check results report bar tension as positive.
 */
#include "section/Analisisezionesimplified.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kSimplifiedMinPivot = 1e-10;
constexpr double kMinStiffness = 0.00001;
constexpr double kDiverged = 1e10;
constexpr double kPlaneOverflow = 1e8;
constexpr double kSimplifiedMinEdge = 0.00001;
constexpr int kMaxStalledSteps = 10;
constexpr double kSimplifiedMinBarArea = 0.0001;
constexpr double kRootTolerance = 0.01;
// Bisections halve [0, π] or a sub-range; after this many halvings the
// interval is far below a double's resolution, so a root that the tolerance
// never accepts (huge sections, rounding) still ends the search.
constexpr int kMaxBisections = 200;
constexpr double kMinChordDepth = 4.0;  // cm, shallower chords are not scanned
constexpr double kSmallActionM = 10.0;  // kg·cm
constexpr double kSmallActionN = 0.1;   // kg
constexpr double kNoActionPolygon = 0.01;

// Bisection of f on [a, b] with f(a) < 0 < f(b) until |f| <= tolerance.
template <class F>
double Bisezione(const F& f, double a, double b) {
  double m = 0.5 * (a + b);
  for (int i = 0; i < kMaxBisections; ++i) {
    m = 0.5 * (a + b);
    const double v = f(m);
    // The tolerance applies to the value of f, not to the angle, so the accuracy of the angle
    // depends on how steep f is.
    if (std::fabs(v) <= kRootTolerance) break;
    (v < 0 ? a : b) = m;
  }
  return m;
}

// In place, Gauss-Jordan without pivoting; a vanishing pivot skips its row,
// which leaves that direction without a correction.
void InvertiMatrice3(double K[3][3]) {
  for (int r = 0; r < 3; ++r) {
    const double pivot = K[r][r];
    if (std::fabs(pivot) < kSimplifiedMinPivot) continue;
    // Writing 1 over the pivot before dividing lets the inverse grow in the place of the matrix;
    // the factor f below is likewise saved before its cell is cleared.
    K[r][r] = 1.0;
    for (int c = 0; c < 3; ++c) K[r][c] /= pivot;
    for (int s = 0; s < 3; ++s) {
      if (s == r) continue;
      const double f = K[s][r];
      K[s][r] = 0.0;
      for (int c = 0; c < 3; ++c) K[s][c] -= f * K[r][c];
    }
  }
}

// The half-angle φ of the reacting segment with its sine and cosine, taken
// once: the bisections evaluate several formulas at each angle.
struct Angolo {
  double phi, s, c;
  explicit Angolo(double p) : phi(p), s(std::sin(p)), c(std::cos(p)) {}
};

// First moment about the neutral axis of the reacting segment (half-angle φ)
// and of the homogenised ring t = n·As.
double MomentoStatico(const Angolo& a, double R, double t) {
  // Runs from -R·t at φ = 0 to π·R³ + R·t at φ = π and rises in between, which gives Bisezione the
  // signs it expects.
  const double phi = a.phi, s = a.s, c = a.c;
  return (s - s * s * s / 3.0 - phi * c) * R * R * R - c * R * t;
}

// Second moment about the neutral axis, for the same segment and ring as MomentoStatico. The ring
// adds its own t·r²/2 and the shift R·cos φ from the centre. At φ = π the concrete term is
// 1.25·π·R⁴, that is π·R⁴/4 about the centre plus π·R²·R² for the shift.
double Inerzia(const Angolo& a, double R, double r, double t) {
  const double phi = a.phi, s = a.s, c = a.c;
  return ((phi - s * c) * 1.25 - phi * s * s + c * s * s * s / 6.0) * R * R * R * R +
         t * (r * r / 2.0 + R * R * c * c);
}

// Stresses follow the straight line through zero at depth x, taken at the farthest bar, R + r from
// the compressed edge, and the nearest, R - r. With R 40, r 34, x 30, n 15 and sigmaC 50:
// 15·(74/30 - 1)·50 = 1100 in tension and 15·(1 - 6/30)·50 = 600 in compression. Without a
// compressed depth both are 0, which avoids dividing by x.
void TensioniFerriAnello(double R, double r, double n, double sigmaC, double x, double* trazione,
                         double* compressione) {
  *trazione = x > 0 ? n * ((R + r) / x - 1.0) * sigmaC : 0.0;
  *compressione = x > 0 ? n * (1.0 - (R - r) / x) * sigmaC : 0.0;
}

double TaglioMedio(double V, double R) { return V / (std::numbers::pi * R * R); }

// Largest shear stress over the chords of the compressed segment (pure bending),
// as a magnitude: the scan starts from -1, so a negative V would otherwise
// report a stress near zero.
double TaglioFlessione(double R, double t, double phi, double x, double I, double Vsegnato) {
  const double V = std::fabs(Vsegnato);
  double tau = -1.0;
  if (phi > 0 && I > 0) {
    for (int k = 0;; ++k) {
      // Chords run from 0.11 to 0.99 of φ. Computing f from k avoids accumulated rounding, and the
      // small margin in the exit test makes 0.99 the last one.
      const double f = 0.11 + 0.01 * k;
      const double a = f * phi;
      // R·(1 - cos a) is the depth cut off by the chord: with R 40, a = 0.3 gives 1.8 cm and is
      // skipped, a = 0.5 gives 4.9 cm and is scanned.
      if (R * (1.0 - std::cos(a)) >= kMinChordDepth) {
        const double sa = std::sin(a), ca = std::cos(a);
        const double A = R * R * (a - sa * ca);
        const double T = R * (1.0 - 4.0 * sa * sa * sa / (6.0 * a - 3.0 * std::sin(2.0 * a)));
        const double S = A * (x + T - R * (1.0 - ca)) +
                         t * (a / std::numbers::pi) * (x - (R - (R - 3.0) * sa / a));
        // The shear flow is spread over the chord's width, 2·R·sin a.
        tau = std::max(tau, V * S / (2.0 * R * sa * I));
      }
      if (f >= 0.99 - 1e-12) break;
    }
  }
  // Sections too small for a 4 cm chord fall back to the mean shear.
  return tau < 0 ? TaglioMedio(V, R) : tau;
}

double TaglioFessurata(double R, double r, double t, double phi, double x, double V) {
  const double s = std::sin(phi), c = std::cos(phi);
  const double segmento = phi - s * c;
  const double R2 = R * R, R3 = R2 * R, R4 = R2 * R2;
  // Q is the depth of the homogenised section's centroid below the compressed edge. Istar is the
  // second moment about that centroid, unlike Inerzia, which refers to the neutral axis.
  const double Q = ((segmento - 2.0 / 3.0 * s * s * s) * R3 + t * R) / (segmento * R2 + t);
  const double m = s - phi * c - s * s * s / 3.0;
  const double Istar = ((c * c + 0.25) * phi - (c * c + 6.5) * s * c / 6.0 - m * m / segmento) * R4 +
                       std::pow(m * R / segmento + Q - x, 2) * segmento * R2 +
                       ((R - Q) * (R - Q) + r * r / 2.0) * t;
  // g is the derivative in a of the bracket in the return expression, multiplied by the positive
  // 6·π·R·sin²a, so its root is the chord where the shear stress is stationary.
  auto g = [&](double a) {
    const double sa = std::sin(a), ca = std::cos(a), s3 = sa * sa * sa;
    return 3.0 * std::numbers::pi * R2 * (Q - R) * (sa - a * ca + s3) +
           4.0 * std::numbers::pi * R3 * s3 * ca + 3.0 * t * (Q - R) * (sa - a * ca);
  };
  // Starting chords: a1 passes through the centroid at depth Q, a2 lies at distance r from the
  // centre. The clamps keep acos within its domain.
  const double a1 = std::acos(std::clamp((R - Q) / R, -1.0, 1.0));
  const double a2 = std::acos(std::clamp(r / R, -1.0, 1.0));
  double aStar = a1;
  const double g1 = g(a1), g2 = g(a2);
  // Without a sign change the chord through the centroid is used. a1 may be the larger angle; the
  // bisection depends on the signs at its ends, not on their order.
  if (g1 * g2 < 0) {
    // Keep each half by the sign of g at the starting ends.
    aStar = Bisezione([&](double a) { return g1 < 0 ? g(a) : -g(a); }, a1, a2);
  }
  const double ss = std::sin(aStar), cs = std::cos(aStar);
  // Both values are divisors below.
  if (!(Istar != 0) || !(ss != 0)) return TaglioMedio(V, R);
  return V *
         ((R / 2.0) * ((Q - R) * (aStar / ss - cs) + 2.0 / 3.0 * R * ss * ss) +
          t * aStar * (Q - R) / (2.0 * std::numbers::pi * R * ss) + t * r / (2.0 * std::numbers::pi * R)) /
         Istar;
}

}  // namespace

// ---------------------------------------------------------------- polygon section

AnalisiSezioneSimplified::AnalisiSezioneSimplified(int n, const cPoint2D* points)
    : vertici_(std::max(n, 0)) {
  // Without points the vertices stay at the origin; CalcolaProprieta then finds no area and puts
  // the centroid there.
  if (points) std::copy(points, points + vertici_.size(), vertici_.begin());
}

AnalisiSezioneSimplified::AnalisiSezioneSimplified(double b, double h)
    : vertici_{{0.0, 0.0}, {b, 0.0}, {b, h}, {0.0, h}}, b_(b), h_(h) {}

AnalisiSezioneSimplified::AnalisiSezioneSimplified(double D) {
  for (int k = 0; k < 16; ++k) {
    const double t = 2.0 * std::numbers::pi * k / 16.0;
    vertici_.push_back({D / 2.0 + D / 2.0 * std::cos(t), D / 2.0 + D / 2.0 * std::sin(t)});
  }
  // A 16-gon stands for the circle in the solver, while b_ and h_ take the side of the square of
  // equal area: 88.6 for a diameter of 100.
  b_ = h_ = std::sqrt(std::numbers::pi * D * D / 4.0);
}

// Changes the sizes used for the mean shear and for placing rectangle bars; the outline's vertices
// stay as they are.
void AnalisiSezioneSimplified::SetDimensioni(double b, double h) {
  b_ = b;
  h_ = h;
}

void AnalisiSezioneSimplified::SetFerri(int count, const FERRO_SEMPLIFICATO* ferri,
                                        double copriferro, const double diametri[2]) {
  ferri_.assign(ferri, ferri + (ferri ? std::max(count, 0) : 0));
  c_ = copriferro;
  diametri_[0] = diametri ? diametri[0] : 0.0;
  diametri_[1] = diametri ? diametri[1] : 0.0;
}

// The order matters: CheckTensioniRettangolo reads bar 0 as the lower and bar 1 as the upper. The
// cover is measured to the bar centres here.
void AnalisiSezioneSimplified::SetFerriRettangolo(double A2, double A1, double copriferro,
                                                  const double diametri[2]) {
  const FERRO_SEMPLIFICATO f[2] = {{A2, b_ / 2.0, copriferro, 0.0},
                                   {A1, b_ / 2.0, h_ - copriferro, 0.0}};
  SetFerri(2, f, copriferro, diametri);
}

// Centroid by the shoelace sums; the working polygon restarts as the outline
// (vertices reacting) with the edge midpoints between them.
void AnalisiSezioneSimplified::CalcolaProprieta() {
  // Vertices must run counterclockwise, so that the concrete area has the same positive sign as
  // the bars added in ProprietaReagente.
  const int n = static_cast<int>(vertici_.size());
  double A = 0, Sx = 0, Sy = 0;
  for (int i = 0; i < n; ++i) {
    const cPoint2D& p = vertici_[i];
    const cPoint2D& q = vertici_[(i + 1) % n];
    const double cross = p.x * q.y - q.x * p.y;
    A += cross / 2.0;
    Sx += cross * (p.y + q.y) / 6.0;
    Sy += cross * (p.x + q.x) / 6.0;
  }
  // Sx was summed with y and Sy with x, hence the crossed quotients; in ProprietaReagente the two
  // names go with the opposite coordinates.
  baricentro_ = A != 0 ? cPoint2D(Sy / A, Sx / A) : cPoint2D(0.0, 0.0);
  // Even places hold vertices, odd places the movable point of the edge that follows. The odd ones
  // start switched off, so the first pass sees the full outline.
  lavoro_.assign(2 * n, cPoint2D());
  valori_.assign(2 * n, 0.0);
  reagenti_.assign(2 * n, 0);
  for (int i = 0; i < n; ++i) {
    lavoro_[2 * i] = vertici_[i] - baricentro_;
    lavoro_[2 * i + 1] = (vertici_[i] + vertici_[(i + 1) % n]) / 2.0 - baricentro_;
    reagenti_[2 * i] = 1;
  }
}

AnalisiSezioneSimplified::Proprieta AnalisiSezioneSimplified::ProprietaReagente() const {
  Proprieta p;
  std::vector<cPoint2D> punti;
  // The reacting points, kept in outline order, form the polygon of compressed concrete that the
  // sums below run over.
  for (std::size_t i = 0; i < lavoro_.size(); ++i)
    if (reagenti_[i]) punti.push_back(lavoro_[i]);
  const std::size_t n = punti.size();
  for (std::size_t i = 0; i < n; ++i) {
    const cPoint2D& a = punti[i];
    const cPoint2D& b = punti[(i + 1) % n];
    const double cross = a.x * b.y - b.x * a.y;
    p.A += cross / 2.0;
    p.Sx += cross * (a.x + b.x) / 6.0;
    p.Sy += cross * (a.y + b.y) / 6.0;
    p.Ix2 += cross * ((a.x + b.x) * (a.x + b.x) - a.x * b.x) / 12.0;
    p.Iy2 += cross * ((a.y + b.y) * (a.y + b.y) - a.y * b.y) / 12.0;
    p.Ixy += cross * ((a.x + b.x) * (a.y + b.y) + a.x * a.y + b.x * b.y) / 24.0;
  }
  // Bars count in tension and compression alike, with area multiplied by ns_; the concrete they
  // displace is not deducted.
  for (const FERRO_SEMPLIFICATO& f : ferri_) {
    const double k = ns_ * f.area;
    const double x = f.x - baricentro_.x, y = f.y - baricentro_.y;
    p.A += k;
    p.Sx += k * x;
    p.Sy += k * y;
    p.Ix2 += k * x * x;
    p.Iy2 += k * y * y;
    p.Ixy += k * x * y;
  }
  return p;
}

bool AnalisiSezioneSimplified::AggiornaParteReagente() {
  const std::size_t n = vertici_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const cPoint2D& p = lavoro_[2 * i];
    const double s = e0_ + kx_ * p.x + ky_ * p.y;
    // A runaway plane ends the solution here, before its values reach the edge interpolation.
    if (s >= kPlaneOverflow) return false;
    valori_[2 * i] = s;
    reagenti_[2 * i] = s > 0;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t a = 2 * i, m = 2 * i + 1, b = 2 * ((i + 1) % n);
    const double sa = valori_[a], sb = valori_[b];
    if (reagenti_[a] != reagenti_[b]) {
      // Places the edge point where the stress is zero: with sa 3 and sb -1 it is 0.25·a + 0.75·b.
      // One end is above zero and the other is not, so the divisor cannot vanish.
      lavoro_[m] = (lavoro_[a] * sb - lavoro_[b] * sa) / (sb - sa);
      valori_[m] = 0.0;
      reagenti_[m] = 1;
      continue;
    }
    // The point stays where an earlier pass may have left it; lying on the edge, it adds no area
    // to the polygon.
    reagenti_[m] = reagenti_[a];
    const double lato = (lavoro_[b] - lavoro_[a]).Length();
    valori_[m] = lato > kSimplifiedMinEdge ? sa + (sb - sa) * (lavoro_[m] - lavoro_[a]).Length() / lato : sa;
  }
  return true;
}

// Fails when neither concrete nor bars offer stiffness, leaving Kinv_ as it was.
bool AnalisiSezioneSimplified::InvertiRigidezza(const Proprieta& p) {
  if (std::fabs(p.A) < kMinStiffness && std::fabs(p.Ix2) < kMinStiffness &&
      std::fabs(p.Iy2) < kMinStiffness)
    return false;
  double K[3][3] = {{p.A, p.Sx, p.Sy}, {p.Sx, p.Ix2, p.Ixy}, {p.Sy, p.Ixy, p.Iy2}};
  InvertiMatrice3(K);
  std::copy(&K[0][0], &K[0][0] + 9, &Kinv_[0][0]);
  return true;
}

// Newton iteration on e0_ + kx_·x + ky_·y, which is directly the concrete stress about the
// centroid. Pass 0 solves the full section; later passes first clip it with the current plane.
// Returns 1 on convergence, and 0 on lost stiffness, divergence, a stall or the iteration cap.
int AnalisiSezioneSimplified::Risolvi(double M, double N) {
  CalcolaProprieta();
  e0_ = kx_ = ky_ = 0.0;
  double tolleranza = 0, Wprecedente = 0;
  int stallo = 0;
  for (int i = 0; i <= kMaxIterazioni; ++i) {
    if (i >= 1 && !AggiornaParteReagente()) return 0;
    const Proprieta p = ProprietaReagente();
    if (!InvertiRigidezza(p)) return 0;
    // Residuals of the axial force, of the moment of σ·x, which must vanish, and of the moment of
    // σ·y, which must equal M.
    const double r[3] = {N - (p.A * e0_ + p.Sx * kx_ + p.Sy * ky_),
                         0.0 - (p.Sx * e0_ + p.Ix2 * kx_ + p.Ixy * ky_),
                         M - (p.Sy * e0_ + p.Ixy * kx_ + p.Iy2 * ky_)};
    double d[3];
    for (int k = 0; k < 3; ++k) d[k] = Kinv_[k][0] * r[0] + Kinv_[k][1] * r[1] + Kinv_[k][2] * r[2];
    const double W = std::fabs(r[0] * d[0] + r[1] * d[1] + r[2] * d[2]);
    e0_ += d[0];
    kx_ += d[1];
    ky_ += d[2];
    if (i >= 1 && (std::fabs(e0_) > kDiverged || std::fabs(d[1]) > kDiverged ||
                   std::fabs(d[2]) > kDiverged))
      return 0;
    // The tolerance is relative to the first step's work. Zero actions would make it 0, which W
    // cannot go below; both Check methods therefore return before solving when the actions are
    // tiny.
    if (i == 0) tolleranza = 1e-15 * W;
    if (i >= 2) {
      // Occasional growth of W is accepted while the reacting part changes; ten passes in a row
      // without a decrease count as failure.
      stallo = W >= Wprecedente ? stallo + 1 : 0;
      if (stallo >= kMaxStalledSteps) return 0;
    }
    Wprecedente = W;
    if (W < tolleranza) {
      // Undoing the last correction leaves the plane for which the reacting part and the residuals
      // were just computed.
      e0_ -= d[0];
      kx_ -= d[1];
      ky_ -= d[2];
      return 1;
    }
  }
  return 0;
}

void AnalisiSezioneSimplified::TensioniFerri(double* massimo, double* minimo) {
  double mx = -1e20, mn = 1e20;
  for (FERRO_SEMPLIFICATO& f : ferri_) {
    // Bars of negligible area get stress 0 but still enter the extremes. With no bars the outputs
    // keep their starting values of ∓1e20.
    f.sigma = f.area > kSimplifiedMinBarArea
                  ? ns_ * (e0_ + kx_ * (f.x - baricentro_.x) + ky_ * (f.y - baricentro_.y))
                  : 0.0;
    mx = std::max(mx, f.sigma);
    mn = std::min(mn, f.sigma);
  }
  if (massimo) *massimo = mx;
  if (minimo) *minimo = mn;
}

double AnalisiSezioneSimplified::TensioneMassimaCalcestruzzo() const {
  double massimo = -1e20;
  // Reads vertices and edge points whether reacting or not, so a section wholly in tension gives a
  // negative value, which passes a positive limit.
  for (const cPoint2D& p : lavoro_) massimo = std::max(massimo, e0_ + kx_ * p.x + ky_ * p.y);
  return lavoro_.empty() ? 0.0 : massimo;
}

TENSIONI_SEZIONE AnalisiSezioneSimplified::CheckTensioniRettangolo(double M, double N, double V,
                                                                   const LIMITI_TENSIONI& l) {
  TENSIONI_SEZIONE t;
  // Mean shear over b·0.85·(h - c): with b 30, h 50 and c 4 the area is 1173 cm², so 11730 kg
  // gives 10 kg/cm². Without a usable area, nonzero shear becomes infinite and fails the check.
  const double braccio = b_ * 0.85 * (h_ - c_);
  t.tau = braccio > 0 ? V / braccio : (V == 0 ? 0.0 : std::numeric_limits<double>::infinity());
  t.risolta = 1;
  // With no real moment or axial force there is nothing to solve, and shear alone decides.
  if (std::fabs(M) < kSmallActionM && std::fabs(N) < kSmallActionN) {
    t.ok = std::fabs(t.tau) <= l.tau ? 1 : 0;
    return t;
  }
  // Risolvi and TensioniFerri both multiply by ns_, so it has to be set first.
  ns_ = l.n;
  t.risolta = Risolvi(M, N);
  if (!t.risolta) return t;
  TensioniFerri();
  if (ferri_.size() >= 2) {
    t.sigmaSInf = -ferri_[0].sigma;
    t.sigmaSSup = -ferri_[1].sigma;
  }
  t.sigmaC = TensioneMassimaCalcestruzzo();
  t.ok = t.sigmaC <= l.sigmaC && std::fabs(t.sigmaSInf) <= l.sigmaS &&
                 std::fabs(t.sigmaSSup) <= l.sigmaS && std::fabs(t.tau) <= l.tau
             ? 1
             : 0;
  return t;
}

TENSIONI_SEZIONE AnalisiSezioneSimplified::CheckTensioniPoligono(double M, double N,
                                                                 const LIMITI_TENSIONI& l) {
  TENSIONI_SEZIONE t;
  t.risolta = 1;
  if (std::fabs(M) < kNoActionPolygon && std::fabs(N) < kNoActionPolygon) {
    t.ok = 1;
    return t;
  }
  ns_ = l.n;
  t.risolta = Risolvi(M, N);
  if (!t.risolta) return t;
  TensioniFerri();
  const FERRO_SEMPLIFICATO* basso = nullptr;
  const FERRO_SEMPLIFICATO* alto = nullptr;
  for (const FERRO_SEMPLIFICATO& f : ferri_) {
    // Empty bars are passed over, so the extremes come from real steel; a single bar serves as
    // both lowest and highest.
    if (f.area == 0) continue;
    if (!basso || f.y < basso->y) basso = &f;
    if (!alto || f.y > alto->y) alto = &f;
  }
  if (basso) t.sigmaSInf = -basso->sigma;
  if (alto) t.sigmaSSup = -alto->sigma;
  t.sigmaC = TensioneMassimaCalcestruzzo();
  t.ok = t.sigmaC <= l.sigmaC && std::fabs(t.sigmaSInf) <= l.sigmaS &&
                 std::fabs(t.sigmaSSup) <= l.sigmaS
             ? 1
             : 0;
  return t;
}

// ---------------------------------------------------------------- circular sections

TENSIONI_CIRCOLARI TensioniSezioneCircolareFlessione(const SEZIONE_ANELLO& s, double M, double V,
                                                     int modoTaglio) {
  TENSIONI_CIRCOLARI o;
  const double R = s.R;
  const double t = s.n * s.As;
  // In pure bending the neutral axis passes through the centroid of the reacting section, where
  // the static moment is zero.
  const double phi =
      Bisezione([&](double p) { return MomentoStatico(Angolo(p), R, t); }, 0.0, std::numbers::pi);
  o.x = R * (1.0 - std::cos(phi));
  const double I = Inerzia(Angolo(phi), R, s.r, t);
  o.sigmaC = I > 0 ? M / I * o.x : 0.0;
  TensioniFerriAnello(R, s.r, s.n, o.sigmaC, o.x, &o.sigmaSTrazione, &o.sigmaSCompressione);
  o.tau = modoTaglio == 0 ? TaglioFlessione(R, t, phi, o.x, I, V) : TaglioMedio(V, R);
  return o;
}

TENSIONI_CIRCOLARI TensioniSezioneCircolare(const SEZIONE_ANELLO& s, double M, double N, double V,
                                            int modoTaglio) {
  // Handled apart because the eccentricity u divides by N.
  if (N == 0) return TensioniSezioneCircolareFlessione(s, M, V, modoTaglio);
  TENSIONI_CIRCOLARI o;
  const double R = s.R, r = s.r, n = s.n;
  const double t = n * s.As;
  const double u = M / N;
  auto F = [&](double p) {
    const Angolo a(p);
    // Zero where the force, at u - R·cos φ from the neutral axis, balances both resultants: its
    // distance must equal second moment over static moment.
    return Inerzia(a, R, r, t) - (u - R * a.c) * MomentoStatico(a, R, t);
  };
  const double F0 = F(0.0), Fpi = F(std::numbers::pi);
  // A sign change means the neutral axis cuts the section. With R 40, r 34 and t 600, compression
  // leads here once u exceeds about 10.5 cm; below that the whole circle stays compressed.
  if (F0 * Fpi < 0) {
    const double phi = Bisezione([&](double p) { return F0 < 0 ? F(p) : -F(p); }, 0.0,
                                 std::numbers::pi);
    o.x = R * (1.0 - std::cos(phi));
    const double S = MomentoStatico(Angolo(phi), R, t);
    // Stress grows linearly from the axis, so N = sigmaC/x·S gives the edge stress directly.
    o.sigmaC = S != 0 ? N / S * o.x : 0.0;
    TensioniFerriAnello(R, r, n, o.sigmaC, o.x, &o.sigmaSTrazione, &o.sigmaSCompressione);
    if (modoTaglio == 0) o.tau = TaglioFessurata(R, r, t, phi, o.x, V);
  } else {
    const bool compressa = N > 0;
    // No axis crosses the section: under compression the full circle and ring react, under tension
    // the ring alone.
    const double Aid = compressa ? std::numbers::pi * R * R + t : t;
    const double Iid = compressa ? std::numbers::pi * R * R * R * R / 4.0 + t * r * r / 2.0
                                 : t * r * r / 2.0;
    const bool valida = Aid > 0 && Iid > 0;
    o.sigmaC = compressa && valida ? N / Aid + N * u / Iid * R : 0.0;
    o.sigmaSTrazione = valida ? n * (N / Aid + N * u * r / Iid) : 0.0;
    o.sigmaSCompressione = valida ? n * (N / Aid - N * u * r / Iid) : 0.0;
    o.x = 0.0;
    // Shear at the diameter: 2/3·R³ is the static moment of half the disc, t·r/π that of half the
    // ring, and 2·R the width.
    if (modoTaglio == 0)
      o.tau = valida ? (2.0 / 3.0 * R * R * R + t * r / std::numbers::pi) * V / (2.0 * Iid * R)
                     : TaglioMedio(V, R);
  }
  // Modes 1 and 2 apply to both branches above: mean shear over the homogenised area, or twice the
  // mean over the ring alone. The N = 0 path has returned already and uses the plain concrete mean
  // for either.
  if (modoTaglio == 1) o.tau = V / (std::numbers::pi * R * R + t);
  if (modoTaglio == 2) o.tau = t > 0 ? 2.0 * V / t : TaglioMedio(V, R);
  return o;
}
