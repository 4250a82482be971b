/*
 * Finds the actions at which a section cracks and the width its cracks then reach.
 * AnalisiFessurazione solves the section uncracked, scales the actions until the least compressed
 * fibre reaches the cracking stress, solves again with the outlines' own tension switches and
 * passes the neutral axis to AreaEfficace, which measures the concrete and bars of the tension
 * zone. AperturaFessure later turns that record into a width. AreaEfficace reads the plane and bar
 * stresses left by the latest elastic solution, so it has to follow that solution directly.
 */
#include "section/Analisisezionefessurazione.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/U_libgeom.h"
#include "model/Conversioni.h"
#include "section/Analisisezione.h"

namespace {

// The effective-area line settles in a few passes; this only stops a cycle.
constexpr int kMaxAreaPasses = 100;
constexpr double kMinBarsBeyondFirstLine = 0.0001;  // cm²
constexpr double kMinBarsBeyondLine = 0.001;        // cm²
constexpr double kAreaSettled = 0.01;               // cm²
constexpr double kNoNeighbour = 1e10;
constexpr double kMinProportionalStress = 1e-10;
constexpr double kNotComputed = 1000.0;

bool IsSentinel(double v, double sentinel) { return std::fabs(v - sentinel) < 1e-12; }

double MomentoRisultante(const cPoint3D& a) { return std::hypot(a.x, a.y); }

// An early return of AnalisiFessurazione leaves the record at zero throughout, so a single nonzero
// field is enough to count as data.
bool HaDati(const DATI_FESSURAZIONE& d) {
  const double valori[] = {d.azioniFessurazione.x, d.azioniFessurazione.y, d.azioniFessurazione.z,
                           d.sigmaSr, d.sigmaCt, d.areaEfficace, d.diametroMedio, d.spaziatura,
                           d.copriferro, d.areaFerriEfficace, d.areaFerri};
  return std::any_of(std::begin(valori), std::end(valori), [](double v) { return v != 0.0; });
}

struct Formule {
  double sigmaS;  // |σs| under the acting forces
  double sigmaSr;
  double rho;
  double phim;    // mm
  double c;       // mm
  double Es, Ec, fctm;
};

// Mean spacing from cover and bar spacing s (mm).
void AperturaFessureMetodo0(const Formule& f, double s, double v, int aderenza,
                            RISULTATO_FESSURE& r) {
  // Smooth bars (aderenza 0) halve beta1, which weakens the strain reduction, and double k2, which
  // doubles the bar term of the spacing.
  const double beta1 = aderenza == 0 ? 0.5 : 1.0;
  const double k2 = aderenza == 0 ? 0.8 : 0.4;
  const double k3 = v >= 0 ? 0.125 : 0.25;
  // MmInCm serves as a division by ten, so both terms are in mm. With c 30, s 224, phim 16, rho
  // 0.02, bonded bars and bending: 2·(30 + 22.4) + 0.4·0.125·16/0.02 = 104.8 + 40 = 144.8 mm.
  r.sr = f.rho > 0 ? 2.0 * (f.c + MmInCm(s)) + k2 * k3 * f.phim / f.rho : kNotComputed;
  if (f.sigmaS != 0) {
    // sigmaSr arrives with its tensile minus sign while sigmaS is a magnitude; squaring q removes
    // the difference. For q = -0.5 and beta1 = 1 the strain is 0.875 of sigmaS/Es.
    const double q = f.sigmaSr / f.sigmaS;
    r.epsSm = f.sigmaS / f.Es * (1.0 - beta1 * 0.5 * q * q);
  } else {
    r.epsSm = kNotComputed;
  }
  // With beta1 = 1 this floor governs once q² exceeds 1.2.
  r.epsSm = std::max(r.epsSm, 0.4 * f.sigmaS / f.Es);
  // Only ρ decides whether the spacing exists: a real spacing may exceed the
  // 1000 mm that marks "not computed".
  if (f.rho > 0) r.wk = 1.7 * r.sr * r.epsSm;
}

// Maximum spacing from cover and bar term; method 2 reports the mean spacing.
void AperturaFessureMetodo12(const Formule& f, int metodo, double v, int aderenza,
                             RISULTATO_FESSURE& r) {
  const double k1 = aderenza == 0 ? 1.6 : 0.8;
  const double k2 = v >= 0 ? 0.5 : 1.0;
  // kappa divides the spacing and multiplies it back in wk, so methods 1 and 2 give the same width
  // and differ in the reported sr. With phim 16, rho 0.02, c 30, bonded bars and bending, 136 +
  // 102 = 238 mm for method 1 and 140 mm for method 2.
  const double kappa = metodo == 2 ? 1.7 : 1.0;
  if (f.rho > 0) {
    r.sr = (k1 * k2 * 0.425 * f.phim / f.rho + 3.4 * f.c) / kappa;
    r.epsSm = (f.sigmaS - 0.4 * (f.fctm / f.rho) * (1.0 + f.Es / f.Ec * f.rho)) / f.Es;
  } else {
    r.sr = kNotComputed;
    r.epsSm = kNotComputed;
  }
  // The concrete's share subtracted above grows as rho falls and can exceed sigmaS; the floor
  // keeps the strain from turning negative.
  r.epsSm = std::max(r.epsSm, 0.6 * f.sigmaS / f.Es);
  if (f.rho > 0) r.wk = kappa * r.sr * r.epsSm;
}

}  // namespace

// ---------------------------------------------------------------- cracking actions

DATI_FESSURAZIONE AnalisiSezione::AnalisiFessurazione(cPoint3D azioni, int regola, int,
                                                      double sigmaT) {
  DATI_FESSURAZIONE d;
  // The switches must be restored before the second solution, which needs the section as the
  // caller set it, and before the returns below.
  SalvaTrazione(1);
  const RISULTATO_ELASTICO s0 = StatoElastico(azioni);
  RipristinaTrazione();
  const MATERIALE_SEZIONE* m = GetMateriale(0);
  const double st = IsSentinel(sigmaT, -1.0) ? (m ? m->fctd : 0.0) : sigmaT;
  // The uncracked section is linear: stresses scale with the actions, so the
  // actions along their own path crack it where the least compressed fibre
  // reaches -σt. A section that stays compressed along the path never cracks.
  if (!s0.valido || !(s0.sigmaCMin < -kMinProportionalStress)) return d;
  // Moments and axial force share one factor: with st 12 and a least concrete stress of -24 the
  // actions are halved.
  const cPoint3D fessurazione = azioni * (st / std::fabs(s0.sigmaCMin));

  const RISULTATO_ELASTICO sr = StatoElastico(fessurazione);
  // Coinciding points mean there is no axis to measure from. Nothing has been written to d yet, so
  // the caller gets the empty record.
  if (!sr.valido || sr.asseNeutro[0].Coincide(sr.asseNeutro[1])) return d;
  d.azioniFessurazione = fessurazione;
  d.sigmaSr = sr.sigmaSMin;
  d.sigmaCt = sr.sigmaCMin;
  AreaEfficace(d, regola, sr.asseNeutro);
  return d;
}

// ---------------------------------------------------------------- effective area

AnalisiSezione::FerriTesiSomme AnalisiSezione::FerriTesi(const cPoint2D* retta) const {
  FerriTesiSomme t;
  for (const auto& s : ferri_)
    for (const FERRO_SEZIONE& f : s.ferri) {
      // Compression is positive, so unstressed and compressed bars drop out here along with the
      // groups kept out of the analysis.
      if (f.gruppo != 0 || f.sigma >= 0) continue;
      if (retta && SignedDistance(retta[0], retta[1], f.posizione) < 0) continue;
      t.momento += f.posizione * f.area;
      t.area += f.area;
      // The diameter is rebuilt from the area in cm: 2.011 cm² gives 1.6.
      t.diametri += std::sqrt(4.0 * f.area / std::numbers::pi);
      ++t.numero;
    }
  return t;
}

bool AnalisiSezione::PuntoMinimaDeformazione(cPoint2D* p, int* poligono) const {
  double minimo = 1e20;
  *poligono = -1;
  // Strain is linear over the plane, so its minimum falls on a vertex and the edges need no
  // search. On a tie the first vertex found is kept.
  for (int i = 0; i < GetNumeroPoligoni(); ++i)
    for (int v = 0; v < poligoni_[i].Count(); ++v) {
      const double e = Deformazione(*poligoni_[i].Get(v));
      if (e < minimo) {
        minimo = e;
        *p = *poligoni_[i].Get(v);
        *poligono = i;
      }
    }
  return *poligono >= 0;
}

// Depth of the first outline along the normal to the axis, measured through its centroid, which is
// the origin of this frame; 0 when nothing is crossed.
double AnalisiSezione::AltezzaSezione(const cPoint2D asse[2]) const {
  if (poligoni_.empty()) return 0.0;
  const cPoint2D u = asse[1] - asse[0];
  const cPoint2D normale(u.y, -u.x);
  cPoint2D primo, ultimo;
  if (poligoni_[0].IntersectLine(cPoint2D(0, 0), normale, &primo, &ultimo) < 1) return 0.0;
  return (ultimo - primo).Length();
}

double AnalisiSezione::AreaOltreRetta(const cPoint2D retta[2]) const {
  double area = 0;
  for (const auto& p : poligoni_)
    area += ClippedPolygonArea(p.Count(), p.Vertices(), retta[0], retta[1], nullptr);
  return area;
}

// Searches the bar's own set, whatever the neighbours' stress or group; -1 tells a lone bar from a
// real distance.
double AnalisiSezione::DistanzaFerroVicino(const cFerriSezione& s, int i) const {
  double minimo = kNoNeighbour;
  for (int j = 0; j < s.Count(); ++j)
    if (j != i) minimo = std::min(minimo, (s.ferri[j].posizione - s.ferri[i].posizione).Length());
  return minimo < kNoNeighbour ? minimo : -1.0;
}

namespace {

// Distance from a bar's centre to the outline; a point that projects onto no
// edge (outside a corner) is measured to the nearest vertex instead.
double DistanzaBordo(const cPoligono& p, const cPoint2D& q) {
  double d = 1e20;
  if (NearestEdge(p.Vertices(), p.Count(), q, &d) >= 0) return d;
  for (int i = 0; i < p.Count(); ++i) d = std::min(d, (*p.Get(i) - q).Length());
  return d;
}

}  // namespace

// Lines are parallel to the neutral axis; a line is kept as a directed pair
// whose left side is its tension side ("beyond" it).
void AnalisiSezione::AreaEfficace(DATI_FESSURAZIONE& d, int regola, const cPoint2D asseCaller[2]) {
  if (FerriTesi(nullptr).numero == 0) return;
  const cPoint2D asse[2] = {asseCaller[0] - origine_, asseCaller[1] - origine_};
  cPoint2D vertice;
  int poligono = -1;
  if (!PuntoMinimaDeformazione(&vertice, &poligono)) return;
  const double lunghezza = (asse[1] - asse[0]).Length();
  if (lunghezza <= 0) return;
  const cPoint2D u = (asse[1] - asse[0]) / lunghezza;
  // The compressed side lies left of the axis, so the right-hand normal points into tension. The
  // lambdas below swap the axis ends, which puts tension on the left and makes distances positive
  // there.
  const cPoint2D versoTrazione(u.y, -u.x);
  auto retta = [&](double distanza, cPoint2D r[2]) {
    r[0] = asse[1] + versoTrazione * distanza;
    r[1] = asse[0] + versoTrazione * distanza;
  };
  auto distanzaDallAsse = [&](const cPoint2D& p) { return SignedDistance(asse[1], asse[0], p); };

  const double h = distanzaDallAsse(vertice);
  // For a tension depth h of 30 cm the first line lies 15 cm from the axis under rule 0 and 20 cm
  // otherwise.
  double h1 = regola == 0 ? 0.5 * h : h - h / 3.0;
  cPoint2D r1[2];
  retta(h1, r1);
  if (FerriTesi(r1).area < kMinBarsBeyondFirstLine) {
    // Too little steel lies beyond that line, so it moves to half the section depth from the
    // tensile vertex.
    h1 = h - AltezzaSezione(asse) / 2.0;
    retta(h1, r1);
  }
  const double A1 = AreaOltreRetta(r1);

  cPoint2D corrente[2] = {r1[0], r1[1]};
  cPoint2D finale[2] = {r1[0], r1[1]};
  FerriTesiSomme ultima;
  double phim = 0, An = 0;
  bool passata = false;
  for (int i = 0; i < kMaxAreaPasses; ++i) {
    ultima = FerriTesi(corrente);
    if (ultima.area < kMinBarsBeyondLine) break;
    const cPoint2D G = ultima.momento / ultima.area;
    phim = CmInMm(ultima.diametri / ultima.numero);
    const double hs = distanzaDallAsse(G);
    // With h 30, hs 26 and phim 16 mm, rule 0 gives 30 - (12 + 4) = 14 cm; the other gives 26 - 6
    // = 20 cm, a band 2.5 times the 4 cm to the edge.
    const double hn = regola == 0 ? h - (MmInCm(7.5 * phim) + (h - hs)) : hs - 1.5 * (h - hs);
    cPoint2D nuova[2];
    retta(hn, nuova);
    const double area = AreaOltreRetta(nuova);
    const bool fermo = i > 0 && (std::fabs(area - An) < kAreaSettled || hn < h1);
    An = area;
    finale[0] = nuova[0];
    finale[1] = nuova[1];
    passata = true;
    if (fermo) break;
    corrente[0] = nuova[0];
    corrente[1] = nuova[1];
  }
  // The first line caps the result: a band larger than A1 is discarded.
  if (!passata || A1 < An) {
    finale[0] = r1[0];
    finale[1] = r1[1];
  }

  // These two come from the last pass, whose bars were chosen with the line entering it;
  // areaFerriEfficace is counted again below against the final line.
  d.areaFerri = ultima.area;
  d.diametroMedio = phim;
  if (ultima.area <= 0) return;

  double coperture = 0, distanze = 0;
  int numero = 0, conVicino = 0;
  for (const auto& s : ferri_)
    for (int i = 0; i < s.Count(); ++i) {
      const FERRO_SEZIONE& f = s.ferri[i];
      if (f.gruppo != 0 || f.sigma >= 0) continue;
      if (SignedDistance(finale[0], finale[1], f.posizione) < 0) continue;
      d.areaFerriEfficace += f.area;
      const double vicino = DistanzaFerroVicino(s, i);
      if (vicino >= 0) {
        distanze += vicino;
        ++conVicino;
      }
      // Distance from the centre less the radius: 4.8 cm with a 16 mm bar leaves 4.0 cm of cover.
      coperture += DistanzaBordo(poligoni_[poligono], f.posizione) - MmInCm(f.diametro) / 2.0;
      ++numero;
    }
  if (numero == 0) return;
  d.copriferro = CmInMm(coperture) / numero;
  // Stays in cm, unlike the cover; AperturaFessure converts it.
  d.spaziatura = conVicino > 0 ? distanze / conVicino : 0.0;
  d.areaEfficace = AreaOltreRetta(finale);
  d.retta[0] = finale[0] + origine_;
  d.retta[1] = finale[1] + origine_;
}

// ---------------------------------------------------------------- crack width

RISULTATO_FESSURE AnalisiSezione::AperturaFessure(double sigmaS, double v,
                                                  const DATI_FESSURAZIONE& d, cPoint3D azioni,
                                                  int metodo, int aderenza) const {
  RISULTATO_FESSURE r;
  const MATERIALE_SEZIONE* m = GetMateriale(0);
  // Missing cracking data or a material without moduli: nothing to compute.
  if (!HaDati(d) || !m || m->Es <= 0 || m->Ec <= 0) return r;
  // Below the cracking moment the default record is returned. Axial force is not compared, so pure
  // tension, with both moments zero, goes on.
  if (MomentoRisultante(azioni) < MomentoRisultante(d.azioniFessurazione)) return r;
  Formule f{};
  f.sigmaS = std::fabs(sigmaS);
  f.rho = d.areaEfficace != 0 ? d.areaFerriEfficace / d.areaEfficace : 0.0;
  // Unstressed steel in a real band has no crack to compute. With rho 0 the formulas still run and
  // report their not-computed marks.
  if (f.sigmaS == 0 && f.rho != 0) return r;
  f.sigmaSr = d.sigmaSr;
  f.phim = d.diametroMedio;
  f.c = d.copriferro;
  f.Es = m->Es;
  f.Ec = m->Ec;
  f.fctm = m->fctm;
  r.calcolato = 1;
  if (metodo == 0) {
    // The spacing is capped at 14 diameters: bars of 16 mm placed 30 cm apart count as 224 mm, not
    // 300.
    const double s = std::min(14.0 * d.diametroMedio, CmInMm(d.spaziatura));
    AperturaFessureMetodo0(f, s, v, aderenza, r);
  } else if (metodo == 1 || metodo == 2) {
    AperturaFessureMetodo12(f, metodo, v, aderenza, r);
  }
  return r;
}
