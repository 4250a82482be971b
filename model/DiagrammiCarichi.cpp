/*
 * Builds, for an analysis step, the diagram of load pressures added to the pressure diagram, and
 * keeps the diagram scales and the flags of the result captions. CalcolaDiagrammaCarichi walks the
 * step's load records, asks GetValoreQuota for the pressure at each level and stores the summed
 * points under the step's index. Levels passed in are in hundredths of the unit used by the
 * pressure diagram, hence the factors of 100.
 */
#include "model/DiagrammiCarichi.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/Zu_stream.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"

SCALE_DIAGRAMMI ScaleDiagrammi;
std::array<std::int32_t, NUMERO_TITOLI_RISULTATI> FlagDidascalieRisultati{};

namespace {

// Levels (hundredths) closer than this are the same level.
constexpr double kTolleranzaQuota = 1e-6;

bool Uguale(double a, double b) { return std::fabs(a - b) < kTolleranzaQuota; }

const LPointR* DiagrammaPressioni(std::int32_t passo) {
  if (passo < 0 || std::size_t(passo) >= DiagrammiPressione.size()) return nullptr;
  return &DiagrammiPressione[std::size_t(passo)][2];
}

// Consecutive equal points are one point.
void RimuoviDoppi(LPointR& punti) {
  // Keeps the last point of each run, comparing exactly and without tolerance. A, A, B, A becomes
  // A, B, A, as only neighbours are compared.
  LPointR unici;
  for (std::int32_t i = 0; i < punti.Count(); ++i) {
    const cPoint2D& p = punti[i];
    const bool doppio = i + 1 < punti.Count() && p.x == punti[i + 1].x && p.y == punti[i + 1].y;
    if (!doppio) unici.Add(p);
  }
  punti = std::move(unici);
}

}  // namespace

void SCALE_DIAGRAMMI::Write(ZuWriter& w) const {
  w.WriteInt32(ScalaAutomaticaSollecitazioni);
  w.WriteInt32(ScalaAutomaticaPressioni);
  w.WriteInt32(ScalaAutomaticaSpostamenti);
  // Pads the three integers to 16 bytes, so the doubles start on a multiple of 8; Read skips the
  // same four.
  w.WriteZeros(4);
  for (double v : {ScalaMomento, ScalaSforzoNormale, ScalaTaglio, ScalaPressioni, ScalaSpostamenti})
    w.WriteDouble(v);
}

bool SCALE_DIAGRAMMI::Read(ZuReader& r) {
  SCALE_DIAGRAMMI s;
  r.ReadInt32(s.ScalaAutomaticaSollecitazioni);
  r.ReadInt32(s.ScalaAutomaticaPressioni);
  r.ReadInt32(s.ScalaAutomaticaSpostamenti);
  r.Skip(4);
  for (double* v : {&s.ScalaMomento, &s.ScalaSforzoNormale, &s.ScalaTaglio, &s.ScalaPressioni,
                    &s.ScalaSpostamenti})
    r.ReadDouble(*v);
  if (!r.Ok()) return false;
  *this = s;
  return true;
}

int GetValoreQuota(std::int32_t passo, double quota, double& valore1, double& valore2) {
  // Cleared before the first exit, so a caller gets zeros when no value is found.
  valore1 = valore2 = 0;
  const PASSO_ANALISI* p = GetPasso(passo);
  const LPointR* d = DiagrammaPressioni(passo);
  if (!p || !d) return QUOTA_NON_TROVATA;
  if (quota > 100 * p->QuotaRiferimento) return QUOTA_SOPRA_RIFERIMENTO;
  // The stored diagram holds points past its count; a short one must not be overrun.
  const std::int32_t n = std::min(p->NumeroPuntiDiagramma, d->Count() - 1);
  const LPointR& v = *d;
  // Point 0 is left out, and i + 1 reaches n at most. With 6 stored points and a count of 10, n is
  // 5 and the last pair read is 4 and 5.
  for (std::int32_t i = 1; i < n; ++i) {
    const double qi = 100 * v[i].y;
    const double qs = 100 * v[i + 1].y;
    // Tested before the interpolation because two successive points at one level mark a jump,
    // whose two sides are returned separately.
    if (Uguale(qi, quota)) {
      valore1 = v[i].x;
      if (!Uguale(qs, quota)) return QUOTA_UN_VALORE;
      valore2 = v[i + 1].x;
      return QUOTA_SALTO;
    }
    if (qi < quota && quota < qs) {
      // Linear between the two points; qi < qs here, so the divisor is not zero. From (10, -2) to
      // (20, -1), level -150 gives 10 + 0.5 * 10 / 1 = 15.
      valore1 = v[i].x + (quota * 0.01 - v[i].y) * (v[i + 1].x - v[i].x) / (v[i + 1].y - v[i].y);
      return QUOTA_UN_VALORE;
    }
  }
  return QUOTA_NON_TROVATA;
}

std::int32_t CalcolaDiagrammaCarichi(std::int32_t passo) {
  const PASSO_ANALISI* p = GetPasso(passo);
  // Returns before anything is stored, so a diagram kept earlier for this step stays.
  if (!p || p->NumeroCarichiDiagramma <= 0) return 0;
  // Never more records than the step has, whatever the file said.
  std::size_t n = std::size_t(std::min(p->NumeroCarichiDiagramma, p->NumeroCarichi));
  n = std::size_t(passo) < RisCarichi.size() ? std::min(n, RisCarichi[std::size_t(passo)].size())
                                             : 0;
  if (DiagrammiCarichi.size() < PassiAnalisi.size()) DiagrammiCarichi.resize(PassiAnalisi.size());
  LPointR diagramma;
  diagramma.Add(cPoint2D(0.0, 0.0));
  for (std::size_t k = 0; k < n; ++k) {
    const MOLLA_PASSO& c = RisCarichi[std::size_t(passo)][k];
    double v1 = 0;
    double v2 = 0;
    const int esito = GetValoreQuota(passo, c.Quota, v1, v2);
    // A load pressure of 0.5 over a diagram value of 300 gives 5300. The level stays in
    // hundredths, unlike that of the pressure diagram. At a jump the next line adds a second point
    // at the same level.
    if (esito > 0) diagramma.Add(cPoint2D(c.Pressione * 10000 + v1, c.Quota));
    if (esito == QUOTA_SALTO) diagramma.Add(cPoint2D(c.Pressione * 10000 + v2, c.Quota));
  }
  RimuoviDoppi(diagramma);
  DiagrammiCarichi[std::size_t(passo)] = std::move(diagramma);
  return DiagrammiCarichi[std::size_t(passo)].Count();
}

// Only raises flags; they go back to 0 in DeleteDidascalieRisultati.
void SegnaDidascalieRisultati() {
  for (std::size_t k = 0; k < FlagDidascalieRisultati.size(); ++k)
    for (const DIDASCALIA& d : DidascalieGrafica)
      if (d.marca == MARCA_TITOLO_RISULTATI && d.vista == kVisteTitoliRisultati[k]) FlagDidascalieRisultati[k] = 1;
}

// Runs from the end, since deleting an entry shifts those after it and a forward loop would skip
// one.
void DeleteDidascalieRisultati() {
  for (std::int32_t i = DidascalieGrafica.Count() - 1; i >= 0; --i)
    if (DidascalieGrafica[i].marca == MARCA_TITOLO_RISULTATI) DidascalieGrafica.Delete(i);
  FlagDidascalieRisultati.fill(0);
}
