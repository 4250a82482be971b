/*
 * Keeps the stem wall in three shared globals: its measures, the settings of the bar schedule and
 * the bar list. The outline built in metres gives the section's area and reach and, scaled to
 * centimetres, the limits within which a bar segment may be dragged. Adding, deleting, emptying
 * and taking over bars each end by setting the count in ArmaturaParatia, because the schedule
 * layout and the steel area go only as far as the smaller of list and count. Loading fills
 * temporaries first, so a failed read leaves the current data as it was.
 */
#include "model/Datimuro.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Conversioni.h"
#include "model/Dati.h"
#include "model/ResistenzeProgetto.h"

MURO Muro;
OPZIONI_FERRI_MURO OpzioniFerriMuro;
std::vector<FERRO_MURO> FerriMuro;

namespace {

// A face at this slope or steeper has no foot: its stem no outline.
constexpr double kPendenzaLimite = 90.0;
// Vertex indexes of a vertical bar that bound its anchored part.
constexpr int kVerticeAncoraggioBasso = 3;
constexpr int kVerticeAncoraggioAlto = 4;

// A stem outline in centimetres, cleaned and offset by d.
cPoligono ContornoCm(int tipo, double d) {
  // The scaling comes before the offset, so d is in centimetres like the bar vertices. Muro is
  // read afresh at each call, so a changed stem shows at once.
  cPoligono p = Muro.GetPoligono(tipo);
  p *= 100.0;
  p.Clean();
  return p.Offset(d);
}

bool IsVerticale(std::int32_t sagoma) { return sagoma == 2 || sagoma == 3; }

}  // namespace

double MURO::CalcolaSpessoreBase() {
  // With a head of 0.4 m, a height of 2.5 m and faces at 45° and 0°, the base is 0.4 + 2.5 * (1 +
  // 0) = 2.9 m. The result is stored as well as returned, so it has to be called again after a
  // change of height, head or slope.
  spessoreBase = spessoreTesta + altezza * (TanGradi(inclinazioneInterna) +
                                            TanGradi(inclinazioneEsterna));
  return spessoreBase;
}

int MURO::IsParamentoValido() const {
  // Written as two positive comparisons so that NaN, which fails both, counts as not allowed.
  const auto lecita = [](double pendenza) { return pendenza >= 0 && pendenza < kPendenzaLimite; };
  return lecita(inclinazioneInterna) && lecita(inclinazioneEsterna) ? 1 : 0;
}

double MURO::GetAltezzaTotale() const { return altezza + altezzaFondazione; }

double MURO::GetSpessoreParamento(double d) const {
  if (!IsParamentoValido()) return std::numeric_limits<double>::quiet_NaN();
  return spessoreTesta + d * TanGradi(inclinazioneInterna) + d * TanGradi(inclinazioneEsterna);
}

bool MURO::HaQuota(double y) const {
  // A hair of slack keeps the base itself.
  constexpr double kTolleranza = 1e-9;
  return y <= kTolleranza && y >= -altezza - kTolleranza;
}

double MURO::GetSpessore(double d) const {
  // The base level itself still belongs to the stem. With the default measures, d = 2.5 gives 0.4,
  // d = 2.6 gives the plinth's 1.0 and d = 3.1 gives 0.
  if (d <= altezza) return GetSpessoreParamento(d);
  if (d <= altezza + altezzaFondazione) return larghezzaFondazione;
  return 0;
}

double MURO::GetSemiLarghezzaMax() const {
  if (!IsParamentoValido()) return std::numeric_limits<double>::infinity();
  const cPoligono p = GetPoligono(MURO_SOLO_PARAMENTO);
  // The two faces may slope differently, so the farther of the left and right corners decides.
  return std::max(std::fabs(p.MinCorner().x), std::fabs(p.MaxCorner().x));
}

double MURO::GetArea() const {
  return IsParamentoValido() ? GetPoligono(MURO_CON_FONDAZIONE).Area() : std::numeric_limits<double>::quiet_NaN();
}

cPoligono MURO::GetPoligono(int tipo) const {
  const double H = altezza;
  const double hp = altezzaFondazione;
  const double bp = larghezzaFondazione;
  const double st = spessoreTesta;
  const double ti = TanGradi(inclinazioneInterna);
  const double te = TanGradi(inclinazioneEsterna);
  // The inner call asks for the plinth alone, a kind this test lets through, so it goes one level
  // deep at most.
  if (!IsParamentoValido() && (tipo == MURO_CON_FONDAZIONE || tipo == MURO_SOLO_PARAMENTO))
    return tipo == MURO_SOLO_PARAMENTO ? cPoligono() : GetPoligono(MURO_SOLO_FONDAZIONE);
  if (tipo == MURO_CON_FONDAZIONE) {
    // Runs counterclockwise from the plinth's lower left corner. With the default measures: (-0.5,
    // -3), (0.5, -3), (0.5, -2.5), (0.2, -2.5), (0.2, 0) and back down the left side.
    // GeneraVertici takes a y bound from vertex 0 of the outline derived from this one, so the
    // starting corner matters.
    const cPoint2D punti[] = {{-bp / 2, -H - hp}, {bp / 2, -H - hp}, {bp / 2, -H},
                              {st / 2 + ti * H, -H}, {st / 2, 0},     {-st / 2, 0},
                              {-st / 2 - te * H, -H}, {-bp / 2, -H}};
    return cPoligono(punti, 8);
  }
  if (tipo == MURO_SOLO_PARAMENTO) {
    const cPoint2D punti[] = {{-st / 2 - te * H, -H}, {st / 2 + ti * H, -H}, {st / 2, 0},
                              {-st / 2, 0}};
    return cPoligono(punti, 4);
  }
  return cPoligono(bp / 2, -H, -bp / 2, -H - hp);
}

void MURO::Write(ZuWriter& w) const {
  // Nine doubles of 8 bytes make the 72 of kStoredSize. Read takes them in this same order, so a
  // change here has to be made there too.
  for (double v : {altezza, spessoreTesta, spessoreBase, inclinazioneEsterna, inclinazioneInterna,
                   altezzaFondazione, larghezzaFondazione, riservatoM[0], riservatoM[1]})
    w.WriteDouble(v);
}

bool MURO::Read(ZuReader& r) {
  MURO t;
  for (double* v : {&t.altezza, &t.spessoreTesta, &t.spessoreBase, &t.inclinazioneEsterna,
                    &t.inclinazioneInterna, &t.altezzaFondazione, &t.larghezzaFondazione,
                    &t.riservatoM[0], &t.riservatoM[1]})
    r.ReadDouble(*v);
  if (!r.Ok()) return false;
  *this = t;
  return true;
}

// Bounds the loops over the fixed table whatever the field holds: 15 gives 12 and -1 gives 0.
int FERRO_MURO::VerticiInUso() const { return std::clamp(nVertici, 0, kMaxVertici); }

int FERRO_MURO::IsModificabile() const { return bloccato == 0 ? 1 : 0; }

double FERRO_MURO::GetLunghezza() const {
  double l = 0;
  // Starts at the second vertex, so a bar with no vertex or just one has length 0.
  for (int i = 1; i < VerticiInUso(); ++i) l += (vertici[i] - vertici[i - 1]).Length();
  return l;
}

int FERRO_MURO::IsDentroPoligono(const cPoligono& poligono) const {
  // A bar without vertices passes and gives 1, as no vertex lies outside.
  for (int i = 0; i < VerticiInUso(); ++i)
    if (!poligono.IsInside(vertici[i], 1)) return 0;
  return 1;
}

void FERRO_MURO::GetLatiAncoraggio(int& primo, int& secondo) const {
  primo = kVerticeAncoraggioBasso;
  secondo = kVerticeAncoraggioAlto;
}

// Starts from the whole outline's box, then narrows one side of it by a neighbouring vertex, so
// that the dragged segment stops there. Each case also sets the weights of the vertices that take
// part in the move.
void FERRO_MURO::GeneraVertici(int k, double d, int& verticale, cPoint2D& A, cPoint2D& B,
                               Vertici& W, Vertici& V, cPoint2D& direzione) const {
  // The outputs are cleared before the shape and segment are checked, so an early return leaves
  // zeros and not the values of an earlier call.
  W.fill(cPoint2D());
  V.fill(cPoint2D());
  direzione = cPoint2D();
  const cPoligono P0 = ContornoCm(MURO_CON_FONDAZIONE, d);
  const cPoligono P1 = ContornoCm(MURO_SOLO_PARAMENTO, d);
  A = P0.MinCorner();
  B = P0.MaxCorner();
  if (sagoma < 0 || sagoma > 3 || k < 0 || k > 6) return;

  // The slopes enter the directions and weights as plain radians: a face at 5° gives 0.0873, hence
  // a direction of (0.0873, 1).
  const double bi = Radianti(Muro.inclinazioneInterna);
  const double be = Radianti(Muro.inclinazioneEsterna);
  // Shapes 0 and 2 lean on the downhill face first, 1 and 3 on the uphill.
  const bool pari = sagoma == 0 || sagoma == 2;
  const auto& v = vertici;
  switch (k) {
    case 0:
      verticale = 1;
      direzione = {0, 1};
      W[0].y = 1;
      A.y = v[1].y;
      if (P0.Count() > 0) B.y = P0.Get(0)->y;
      break;
    case 1:
      verticale = 0;
      direzione = {1, 0};
      W[0] = W[1] = {1, 1};
      (pari ? A.x : B.x) = v[2].x;
      break;
    case 2:
      verticale = 1;
      direzione = pari ? cPoint2D(be, 1) : cPoint2D(-bi, 1);
      W[0].y = W[1].y = 1;
      W[2] = {1, 1};
      B.y = v[3].y;
      break;
    case 3: {
      verticale = 1;
      direzione = pari ? cPoint2D(be, 1) : cPoint2D(-bi, 1);
      W[3] = {1, 1};
      W[4].y = W[5].y = 1;
      if (IsVerticale(sagoma)) {
        // For shape 3 with bi = 0 and be = 0.1, f is 1 / 1.1 = 0.909 and vx is 0.0909. With both
        // faces upright f is 1 and vx is 0, a plain vertical move.
        const double f = sagoma == 3 ? (1 - bi) / (be + 1) : (1 - be) / (bi + 1);
        const double vx = sagoma == 3 ? f * be : -f * bi;
        for (int j = 4; j <= 6; ++j) {
          W[j] = {0, f};
          V[j].x = vx;
        }
      }
      // A stem without an outline leaves the plinth's box.
      if (P1.Count() > 0) {
        A = P1.MinCorner();
        B = P1.MaxCorner();
      }
      // Set after the box may have been swapped for the stem's, which would otherwise overwrite
      // this bound.
      A.y = v[2].y;
      break;
    }
    case 4:
      if (IsVerticale(sagoma)) break;
      verticale = 0;
      direzione = {1, 0};
      W[4].x = W[5].x = 1;
      (sagoma == 0 ? A.x : B.x) = v[3].x;
      break;
    case 5:
      verticale = 1;
      direzione = pari ? cPoint2D(-bi, 1) : cPoint2D(be, 1);
      W[5] = {1, 1};
      // In shapes 2 and 3 vertex 6 takes the same weights as vertex 5, so the two move together.
      if (IsVerticale(sagoma)) W[6] = {1, 1};
      B.y = P0.MaxCorner().y;
      (IsVerticale(sagoma) ? A.y : B.y) = v[4].y;
      break;
    case 6:
      verticale = 0;
      direzione = {1, 0};
      W[6].x = 1;
      // Only shapes 2 and 3 are limited by vertex 5 here; shapes 0 and 1 keep the full width of
      // the box.
      if (sagoma == 3) A.x = v[5].x;
      if (sagoma == 2) B.x = v[5].x;
      break;
  }
}

void WriteItem(ZuWriter& w, const FERRO_MURO& f) {
  w.WriteInt32(f.sagoma);
  // Four bytes of padding bring the diameter to offset 8. The record adds up to 8 + 8 + 12 * 16 +
  // 6 * 4 + 2 * 8 + 16 = 264 bytes, which is kStoredSize; ReadItem skips the same gap.
  w.WriteZeros(4);
  w.WriteDouble(f.diametro);
  for (const cPoint2D& p : f.vertici) WriteItem(w, p);
  for (std::int32_t v : {f.nTondini, f.nVertici, f.destinazione, f.bloccato, f.latoQuota, f.riservatoF2})
    w.WriteInt32(v);
  w.WriteDouble(f.larghezzaIngombro);
  w.WriteDouble(f.altezzaIngombro);
  WriteItem(w, f.origine);
}

bool ReadItem(ZuReader& r, FERRO_MURO& f) {
  FERRO_MURO t;
  r.ReadInt32(t.sagoma);
  r.Skip(4);
  r.ReadDouble(t.diametro);
  for (cPoint2D& p : t.vertici) ReadItem(r, p);
  for (std::int32_t* v : {&t.nTondini, &t.nVertici, &t.destinazione, &t.bloccato, &t.latoQuota, &t.riservatoF2})
    r.ReadInt32(*v);
  r.ReadDouble(t.larghezzaIngombro);
  r.ReadDouble(t.altezzaIngombro);
  ReadItem(r, t.origine);
  // A count outside the table is refused here rather than clamped, and the reader is marked as
  // failed so that the caller sees it too.
  if (r.Ok() && (t.nVertici < 0 || t.nVertici > FERRO_MURO::kMaxVertici)) r.Fail();
  if (!r.Ok()) return false;
  f = t;
  return true;
}

void AggiungiFerroMuro(const FERRO_MURO& ferro) {
  FerriMuro.push_back(ferro);
  ArmaturaParatia.nFerriMuro = std::int32_t(FerriMuro.size());
}

bool FerroMuroEsiste(int k) { return k >= 0 && std::size_t(k) < FerriMuro.size(); }

void EliminaFerroMuro(int k) {
  if (!FerroMuroEsiste(k)) return;
  FerriMuro.erase(FerriMuro.begin() + k);
  // Erasing keeps the vector's capacity; swapping with an empty temporary releases it.
  if (FerriMuro.empty()) std::vector<FERRO_MURO>().swap(FerriMuro);
  ArmaturaParatia.nFerriMuro = std::int32_t(FerriMuro.size());
}

void SvuotaFerriMuro() {
  std::vector<FERRO_MURO>().swap(FerriMuro);
  ArmaturaParatia.nFerriMuro = 0;
}

void PrendiFerriMuro(std::vector<FERRO_MURO> ferri) {
  FerriMuro = std::move(ferri);
  ArmaturaParatia.nFerriMuro = std::int32_t(FerriMuro.size());
}

namespace {

constexpr std::int32_t kSagomaRipartitori = 4;
constexpr std::int32_t kSagomaGanci = 5;

}  // namespace

std::size_t FerriMuroInUso(const std::vector<FERRO_MURO>& ferri) {
  // The count is raised to 0 before the cast, since a negative one would turn into a huge unsigned
  // number. Five bars with a count of 3 give 3, with a count of 8 they give 5.
  return std::min(ferri.size(), std::size_t(std::max(ArmaturaParatia.nFerriMuro, 0)));
}

void DistintaFerriMuro(std::vector<FERRO_MURO>& ferri, std::vector<std::size_t>& da) {
  const std::size_t n = FerriMuroInUso(ferri);
  da.resize(ferri.size());
  // Starts as the identity over the whole list, so bars past the count in use keep their own
  // index.
  for (std::size_t i = 0; i < da.size(); ++i) da[i] = i;
  std::size_t i0 = 0;
  while (i0 < n && ferri[i0].bloccato != 0) ++i0;
  // Bubble sort on the shape that moves `da` along with the bars. The strict comparison leaves
  // equal shapes in their order. Shapes 3, 1, 2 become 1, 2, 3 and `da` becomes 1, 2, 0. Locked
  // bars behind the first free one are sorted with the rest.
  for (std::size_t passata = i0; passata < n; ++passata)
    for (std::size_t j = i0; j + 1 < n; ++j)
      if (ferri[j].sagoma > ferri[j + 1].sagoma) {
        std::swap(ferri[j], ferri[j + 1]);
        std::swap(da[j], da[j + 1]);
      }
  const double scala = ScalaDisegno;
  double X = Muro.GetPoligono(MURO_CON_FONDAZIONE).MaxCorner().x * scala;
  bool primo = true;
  for (std::size_t i = 0; i < n; ++i) {
    FERRO_MURO& f = ferri[i];
    if (f.bloccato != 0 || f.sagoma == kSagomaRipartitori || f.VerticiInUso() == 0) continue;
    if (f.sagoma == kSagomaGanci) {
      // Gets a fixed place and leaves X and `primo` alone, so the next bar in the row is spaced as
      // if this one were not there.
      f.origine = cPoint2D(0, 25);
      continue;
    }
    const cPoligono b(f.vertici.data(), f.VerticiInUso());
    const cPoint2D lato = b.Extent();
    f.larghezzaIngombro = lato.x;
    f.altezzaIngombro = lato.y;
    const double gap = primo ? OpzioniFerriMuro.distanzaDistinta : OpzioniFerriMuro.distanzaFerri;
    // With X at 50, a gap of 100 and a bar from x -20 to 30, the origin is 20 + 100 + 50 = 170 and
    // X moves to 200. An equal bar after it, with a gap of 50, gets 270, so its left end stands at
    // 250.
    f.origine = cPoint2D(std::fabs(b.MinCorner().x) + gap + X, 0);
    X = b.MaxCorner().x + f.origine.x;
    primo = false;
  }
  primo = true;
  double Y = 0;
  for (std::size_t i = 0; i < n; ++i) {
    FERRO_MURO& f = ferri[i];
    if (f.bloccato != 1 || f.sagoma == kSagomaRipartitori || f.VerticiInUso() == 0) continue;
    const cPoligono b(f.vertici.data(), f.VerticiInUso());
    const cPoint2D lato = b.Extent();
    f.larghezzaIngombro = lato.x;
    f.altezzaIngombro = lato.y;
    // The first bar drops by its own height plus the gap: height 40 and gap 100 give -140. If its
    // lowest vertex is at -10, Y becomes -150 and the next origin is -150 - 50 = -200.
    f.origine = primo ? cPoint2D(0, -f.altezzaIngombro - OpzioniFerriMuro.distanzaDistinta)
                      : cPoint2D(0, Y - OpzioniFerriMuro.distanzaFerri);
    Y = b.MinCorner().y + f.origine.y;
    primo = false;
  }
}

void DatimuroInit() {
  Muro = MURO();
  OpzioniFerriMuro = OPZIONI_FERRI_MURO();
}

double GetAreaFerriMuro(double y) {
  const std::size_t n =
      FerriMuroInUso();
  double area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const FERRO_MURO& f = FerriMuro[i];
    if (!IsVerticale(f.sagoma)) continue;
    // Both ends count: a bar anchored from -240 to -10 is included at y = -240 and at y = -10.
    if (f.vertici[kVerticeAncoraggioBasso].y <= y && f.vertici[kVerticeAncoraggioAlto].y >= y)
      area += AreaFerri(f.nTondini, f.diametro);
  }
  return area;
}

void WriteFerriMuro(ZuWriter& w) {
  for (const FERRO_MURO& f : FerriMuro) WriteItem(w, f);
}

bool ReadFerriMuro(ZuReader& r, std::int32_t n) {
  // Checked before the list is allocated, so a corrupt count cannot ask for huge memory. With 1000
  // bytes left, 1000 / 264 allows 3 bars and a count of 4 fails.
  if (n < 0 || std::size_t(n) > r.Left() / FERRO_MURO::kStoredSize) r.Fail();
  if (!r.Ok()) return false;
  std::vector<FERRO_MURO> letti(static_cast<std::size_t>(n));
  for (FERRO_MURO& f : letti)
    if (!ReadItem(r, f)) return false;
  // Reached only when every bar was read, so the old list is replaced whole or not at all.
  FerriMuro.swap(letti);
  return true;
}
