#include "model/Inviluppi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/Zu_stream.h"
#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/VerificheMuro.h"
#include "platform/Zu_invariante.h"

VISTA_RISULTATI VistaRisultati;
std::array<std::vector<double>, NUMERO_DIAGRAMMI> MaxPasso;
std::array<std::vector<double>, NUMERO_DIAGRAMMI> MinPasso;
std::array<std::vector<std::int32_t>, NUMERO_DIAGRAMMI> NodoMaxPasso;
std::array<std::vector<std::int32_t>, NUMERO_DIAGRAMMI> NodoMinPasso;

namespace {

// Node levels (hundredths of a metre) closer than this are the same level.
constexpr double kTolleranzaQuotaInviluppo = 0.01;

void Aggiorna(int d, std::size_t s, double v, std::int32_t indice) {
  if (v > MaxPasso[d][s]) {
    MaxPasso[d][s] = v;
    NodoMaxPasso[d][s] = indice;
  }
  if (v < MinPasso[d][s]) {
    MinPasso[d][s] = v;
    NodoMinPasso[d][s] = indice;
  }
}

// Where the extremes of a step have the same sign, the one on the side the
// diagram never reaches is not a real extreme.
void RegolaSegno(int d, std::size_t s) {
  if (MaxPasso[d][s] * MinPasso[d][s] < 0) return;
  if (MaxPasso[d][s] <= 0)
    NodoMaxPasso[d][s] = NESSUN_NODO;
  else
    NodoMinPasso[d][s] = NESSUN_NODO;
}

// The extremes of one diagram of one step, kept in locals while the nodes
// are scanned (the global arrays would be reloaded for every node).
struct Estremi {
  double max, min;
  std::int32_t nodoMax, nodoMin;

  Estremi(int d, std::size_t s)
      : max(MaxPasso[d][s]), min(MinPasso[d][s]), nodoMax(NodoMaxPasso[d][s]), nodoMin(NodoMinPasso[d][s]) {}
  void Aggiorna(double v, std::int32_t indice) {
    if (v > max) {
      max = v;
      nodoMax = indice;
    }
    if (v < min) {
      min = v;
      nodoMin = indice;
    }
  }
  void Salva(int d, std::size_t s) const {
    MaxPasso[d][s] = max;
    MinPasso[d][s] = min;
    NodoMaxPasso[d][s] = nodoMax;
    NodoMinPasso[d][s] = nodoMin;
  }
};

#if defined(__SSE2__)
// The stress resultants of a step are most of the records a load scans: the
// largest and smallest M, T, N are found two fields at a time, each lane
// kept as the scan one by one keeps it (a value is taken only when strictly
// beyond the one kept, so a NaN never is). The nodes go in blocks, and each
// extreme notes the last block that changed it: its first node holding the
// final value is there (a node before holds less), and the value kept is
// that node's, as the scan one by one keeps it.
struct EstremiSollecitazioni {
  // Lanes: Y (unused) and M; T and N.
  __m128d maxYM, maxTN, minYM, minTN;

  EstremiSollecitazioni(const Estremi& m, const Estremi& t, const Estremi& n)
      : maxYM(_mm_set_pd(m.max, m.max)),
        maxTN(_mm_set_pd(n.max, t.max)),
        minYM(_mm_set_pd(m.min, m.min)),
        minTN(_mm_set_pd(n.min, t.min)) {}
  void Aggiorna(const SOLLECITAZIONI_NODO& x) {
    const __m128d ym = _mm_loadu_pd(&x.Y);
    const __m128d tn = _mm_loadu_pd(&x.T);
    // max_pd(a, b) is a > b ? a : b; min_pd(a, b) is a < b ? a : b.
    maxYM = _mm_max_pd(ym, maxYM);
    maxTN = _mm_max_pd(tn, maxTN);
    minYM = _mm_min_pd(ym, minYM);
    minTN = _mm_min_pd(tn, minTN);
  }
};

double Alto(__m128d v) { return _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)); }
double Basso(__m128d v) { return _mm_cvtsd_f64(v); }
// Bit 0 for the low lane, bit 1 for the high one: the lanes that differ.
int Cambiate(__m128d ora, __m128d prima) { return _mm_movemask_pd(_mm_cmpneq_pd(ora, prima)); }

// Extremes in the order max M, min M, max T, min T, max N, min N.
constexpr std::size_t kNessunBlocco = SIZE_MAX;
constexpr std::size_t kNodiBlocco = 16;

// The first node from `da` whose field equals `valore`, taken when
// `valore` lies strictly beyond the extreme kept.
template <class Oltre>
void PrimoNodo(const std::vector<SOLLECITAZIONI_NODO>& v, double SOLLECITAZIONI_NODO::*campo, double valore,
               std::size_t da, double& estremo, std::int32_t& nodo, Oltre oltre) {
  if (da == kNessunBlocco || !oltre(valore, estremo)) return;
  for (std::size_t i = da; i < v.size(); ++i)
    if (v[i].*campo == valore) {
      estremo = v[i].*campo;
      nodo = std::int32_t(i);
      return;
    }
}

void ScandisciSollecitazioni(const std::vector<SOLLECITAZIONI_NODO>& v, Estremi& m, Estremi& t, Estremi& n) {
  EstremiSollecitazioni a(m, t, n);
  std::array<std::size_t, 6> blocco;
  blocco.fill(kNessunBlocco);
  for (std::size_t inizio = 0; inizio < v.size(); inizio += kNodiBlocco) {
    const EstremiSollecitazioni prima = a;
    const std::size_t fine = std::min(v.size(), inizio + kNodiBlocco);
    for (std::size_t i = inizio; i < fine; ++i) a.Aggiorna(v[i]);
    const int maxYM = Cambiate(a.maxYM, prima.maxYM), minYM = Cambiate(a.minYM, prima.minYM);
    const int maxTN = Cambiate(a.maxTN, prima.maxTN), minTN = Cambiate(a.minTN, prima.minTN);
    if ((maxYM | minYM | maxTN | minTN) == 0) continue;
    if (maxYM & 2) blocco[0] = inizio;
    if (minYM & 2) blocco[1] = inizio;
    if (maxTN & 1) blocco[2] = inizio;
    if (minTN & 1) blocco[3] = inizio;
    if (maxTN & 2) blocco[4] = inizio;
    if (minTN & 2) blocco[5] = inizio;
  }
  const auto maggiore = [](double x, double y) { return x > y; };
  const auto minore = [](double x, double y) { return x < y; };
  PrimoNodo(v, &SOLLECITAZIONI_NODO::M, Alto(a.maxYM), blocco[0], m.max, m.nodoMax, maggiore);
  PrimoNodo(v, &SOLLECITAZIONI_NODO::M, Alto(a.minYM), blocco[1], m.min, m.nodoMin, minore);
  PrimoNodo(v, &SOLLECITAZIONI_NODO::T, Basso(a.maxTN), blocco[2], t.max, t.nodoMax, maggiore);
  PrimoNodo(v, &SOLLECITAZIONI_NODO::T, Basso(a.minTN), blocco[3], t.min, t.nodoMin, minore);
  PrimoNodo(v, &SOLLECITAZIONI_NODO::N, Alto(a.maxTN), blocco[4], n.max, n.nodoMax, maggiore);
  PrimoNodo(v, &SOLLECITAZIONI_NODO::N, Alto(a.minTN), blocco[5], n.min, n.nodoMin, minore);
}
#else
void ScandisciSollecitazioni(const std::vector<SOLLECITAZIONI_NODO>& v, Estremi& m, Estremi& t, Estremi& n) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    m.Aggiorna(v[i].M, std::int32_t(i));
    t.Aggiorna(v[i].T, std::int32_t(i));
    n.Aggiorna(v[i].N, std::int32_t(i));
  }
}
#endif

void Sollecitazioni(std::size_t s) {
  if (s < RisSollecitazioni.size()) {
    Estremi m(DIAGRAMMA_MOMENTO, s), t(DIAGRAMMA_TAGLIO, s), n(DIAGRAMMA_SFORZO_NORMALE, s);
    ScandisciSollecitazioni(RisSollecitazioni[s], m, t, n);
    m.Salva(DIAGRAMMA_MOMENTO, s);
    t.Salva(DIAGRAMMA_TAGLIO, s);
    n.Salva(DIAGRAMMA_SFORZO_NORMALE, s);
  }
  for (int d = DIAGRAMMA_MOMENTO; d <= DIAGRAMMA_SFORZO_NORMALE; ++d) RegolaSegno(d, s);
}

// The first `n` points of a diagram, never past its end.
void PuntiDiagramma(std::size_t s, const LPointR& punti, std::int32_t n) {
  const std::int32_t k = std::min(n, punti.Count());
  for (std::int32_t i = 0; i < k; ++i) Aggiorna(DIAGRAMMA_PRESSIONI, s, punti[i].x, i);
}

void PressioniProgetto(std::size_t s) {
  if (s < DiagrammiPressione.size())
    PuntiDiagramma(s, DiagrammiPressione[s][2], PassiAnalisi[s].NumeroPuntiDiagramma);
}

// The records of step s, at most `n` of them.
template <class T>
std::size_t Quanti(const std::vector<std::vector<T>>& a, std::size_t s, std::int64_t n) {
  return s < a.size() ? std::size_t(std::clamp<std::int64_t>(n, 0, std::int64_t(a[s].size()))) : 0;
}

// Pressure records of a check step: their extremes and where the net
// pressure first changes sign (cm), if it does.
std::optional<double> PressioniVerifica(std::size_t s, std::size_t& n) {
  const PASSO_ANALISI& p = PassiAnalisi[s];
  n = Quanti(RisPressioni, s, p.NumeroPressioni);
  const std::int32_t riferimento = RoundInt(100 * p.QuotaRiferimento);
  std::optional<double> zero;
  for (std::size_t j = 0; j < n; ++j) {
    const MOLLA_PASSO& m = RisPressioni[s][j];
    if (RoundInt(m.Quota) < riferimento) continue;
    Aggiorna(DIAGRAMMA_PRESSIONI, s, m.Pressione * 10000, std::int32_t(j));
    if (zero || j + 1 >= n) continue;
    const MOLLA_PASSO& m2 = RisPressioni[s][j + 1];
    if (m.Pressione * m2.Pressione < 0)
      zero = m.Quota - m.Pressione * (m2.Quota - m.Quota) / (m2.Pressione - m.Pressione);
  }
  return zero;
}

void PassoVerifica(std::size_t s) {
  PASSO_ANALISI& p = PassiAnalisi[s];
  if (s < DiagrammiCarichi.size()) PuntiDiagramma(s, DiagrammiCarichi[s], p.NumeroPuntiCarichi);
  std::size_t n = 0;
  const std::optional<double> zero = PressioniVerifica(s, n);
  // Derived beside the stored fields: a save right after opening writes
  // back the bytes it read.
  if (zero) {
    p.nulloDerivato = *zero * 0.01;
    VistaRisultati.QuotaNulloLavoro = *zero;
  } else {
    // No crossing: the toe, which a total no window gives, or one that is
    // not the height above ground plus the embedment, does not state.
    p.nulloDerivato = AltezzeNelleFinestre() ? Dimensioni.altezzaTotale : std::numeric_limits<double>::quiet_NaN();
  }
  std::int32_t& minimo = NodoMinPasso[DIAGRAMMA_PRESSIONI][s];
  if (minimo >= 0 && std::size_t(minimo) + 1 < n)
    p.ProfonditaMinimo = RisPressioni[s][std::size_t(minimo)].Quota * 0.01 - p.AltezzaScavo;
  else
    minimo = NESSUN_NODO;
  // Summed in 64 bits: a damaged file may hold any two counts.
  const std::size_t spostamenti =
      Quanti(RisSpostamenti, s, std::int64_t(p.NumeroSpostamenti1) + p.NumeroSpostamenti2 + 1);
  for (std::size_t i = 0; i < spostamenti; ++i)
    Aggiorna(DIAGRAMMA_SPOSTAMENTI, s, RisSpostamenti[s][i].U, std::int32_t(i));
  RegolaSegno(DIAGRAMMA_SPOSTAMENTI, s);
}

// The model's nodes by level: FindNodo from 0 without a walk over every
// node for every section of every step (the envelope is made again at each
// reading of a project with checks).
class NodiPerQuota {
 public:
  NodiPerQuota() {
    const std::vector<double>& quote = RisultatiAnalisi.QuoteNodi;
    const std::int32_t n = std::min(Lavoro.nNodi, std::int32_t(quote.size()));
    // A level that is no number (a damaged file) matches nothing, and could not be sorted.
    for (std::int32_t i = 0; i < n; ++i)
      if (std::isfinite(quote[std::size_t(i)])) ordinati_.emplace_back(quote[std::size_t(i)], i);
    std::sort(ordinati_.begin(), ordinati_.end());
  }
  // The first node within the tolerance of `quota` (cm); the node count when none is.
  std::int32_t Trova(double quota) const {
    std::int32_t primo = Lavoro.nNodi;
    auto it = std::lower_bound(ordinati_.begin(), ordinati_.end(),
                               std::pair(quota - kTolleranzaQuotaInviluppo, std::int32_t(-1)));
    for (; it != ordinati_.end() && it->first < quota + kTolleranzaQuotaInviluppo; ++it)
      if (std::fabs(it->first - quota) < kTolleranzaQuotaInviluppo) primo = std::min(primo, it->second);
    return primo;
  }

 private:
  std::vector<std::pair<double, std::int32_t>> ordinati_;
};

void EnsureInviluppoVerifiche(std::size_t S) {
  const std::size_t nodi = std::size_t(std::max(Lavoro.nNodi, 0));
  if (RisVerifiche.size() < S + 2) RisVerifiche.resize(S + 2);
  RisVerifiche[S].assign(nodi, VERIFICA_SEZIONE());
  RisVerifiche[S + 1].assign(nodi, VERIFICA_SEZIONE());
  std::vector<std::int32_t>& mappa = RisultatiAnalisi.PassoNodoInviluppo;
  if (mappa.size() < nodi) mappa.resize(nodi, NESSUN_NODO);
}

}  // namespace

void VISTA_RISULTATI::Write(ZuWriter& w) const {
  w.WriteUInt8(CordoliAcciaio);
  w.WriteZeros(7);
  for (double v : MaxGlobale) w.WriteDouble(v);
  for (double v : MinGlobale) w.WriteDouble(v);
  for (std::int32_t v : NodoMaxGlobale) w.WriteInt32(v);
  for (std::int32_t v : NodoMinGlobale) w.WriteInt32(v);
  w.WriteDouble(QuotaNulloLavoro);
  for (std::uint32_t c : ColoriDiagrammi) w.WriteInt32(std::int32_t(c));
  for (std::uint32_t c : ColoriLineeDiagrammi) w.WriteInt32(std::int32_t(c));
  w.WriteUInt8(MostraDeformata);
  w.WriteUInt8(Riservato177);
  w.WriteZeros(2);
  w.WriteInt32(Riservato180);
  w.WriteInt32(LineeDiagrammi);
  w.WriteZeros(4);
}

bool VISTA_RISULTATI::Read(ZuReader& r) {
  VISTA_RISULTATI v;
  r.ReadUInt8(v.CordoliAcciaio);
  r.Skip(7);
  for (double& x : v.MaxGlobale) r.ReadDouble(x);
  for (double& x : v.MinGlobale) r.ReadDouble(x);
  for (std::int32_t& x : v.NodoMaxGlobale) r.ReadInt32(x);
  for (std::int32_t& x : v.NodoMinGlobale) r.ReadInt32(x);
  r.ReadDouble(v.QuotaNulloLavoro);
  for (auto* colori : {&v.ColoriDiagrammi, &v.ColoriLineeDiagrammi})
    for (std::uint32_t& c : *colori) c = std::uint32_t(r.Int32());
  r.ReadUInt8(v.MostraDeformata);
  r.ReadUInt8(v.Riservato177);
  r.Skip(2);
  r.ReadInt32(v.Riservato180);
  r.ReadInt32(v.LineeDiagrammi);
  r.Skip(4);
  if (!r.Ok()) return false;
  *this = v;
  return true;
}

void FreeInviluppi() {
  for (auto* a : {&MaxPasso, &MinPasso})
    for (std::vector<double>& v : *a) std::vector<double>().swap(v);
  for (auto* a : {&NodoMaxPasso, &NodoMinPasso})
    for (std::vector<std::int32_t>& v : *a) std::vector<std::int32_t>().swap(v);
}

void AllocInviluppi() {
  FreeInviluppi();
  const std::size_t n = NumeroPassiMemorizzati();
  for (int d = 0; d < NUMERO_DIAGRAMMI; ++d) {
    MaxPasso[d].assign(n, INVILUPPO_MAX_INIZIALE);
    MinPasso[d].assign(n, INVILUPPO_MIN_INIZIALE);
    NodoMaxPasso[d].assign(n, NESSUN_NODO);
    NodoMinPasso[d].assign(n, NESSUN_NODO);
  }
  VistaRisultati.MaxGlobale.fill(INVILUPPO_MAX_INIZIALE);
  VistaRisultati.MinGlobale.fill(INVILUPPO_MIN_INIZIALE);
  VistaRisultati.NodoMaxGlobale.fill(NESSUN_NODO);
  VistaRisultati.NodoMinGlobale.fill(NESSUN_NODO);
}

namespace {

std::optional<EstremoPasso> Estremo(const std::array<std::vector<double>, NUMERO_DIAGRAMMI>& valori,
                                    const std::array<std::vector<std::int32_t>, NUMERO_DIAGRAMMI>& nodi, int k,
                                    std::int32_t i, double vuoto) {
  if (k < 0 || k >= NUMERO_DIAGRAMMI || i < 0 || std::size_t(i) >= valori[k].size()) return std::nullopt;
  const double v = valori[k][std::size_t(i)];
  if (v == vuoto) return std::nullopt;
  const std::int32_t nodo = std::size_t(i) < nodi[k].size() ? nodi[k][std::size_t(i)] : NESSUN_NODO;
  return EstremoPasso{v, nodo};
}

std::optional<EstremoPasso> EstremoGlobale(const std::array<double, NUMERO_DIAGRAMMI>& valori,
                                           const std::array<std::int32_t, NUMERO_DIAGRAMMI>& nodi, int k,
                                           double vuoto) {
  if (k < 0 || k >= NUMERO_DIAGRAMMI || valori[std::size_t(k)] == vuoto) return std::nullopt;
  return EstremoPasso{valori[std::size_t(k)], nodi[std::size_t(k)]};
}

}  // namespace

std::optional<EstremoPasso> MassimoPasso(int k, std::int32_t i) {
  return Estremo(MaxPasso, NodoMaxPasso, k, i, INVILUPPO_MAX_INIZIALE);
}

std::optional<EstremoPasso> MinimoPasso(int k, std::int32_t i) {
  return Estremo(MinPasso, NodoMinPasso, k, i, INVILUPPO_MIN_INIZIALE);
}

std::optional<EstremoPasso> MassimoGlobale(int k) {
  return EstremoGlobale(VistaRisultati.MaxGlobale, VistaRisultati.NodoMaxGlobale, k, INVILUPPO_MAX_INIZIALE);
}

std::optional<EstremoPasso> MinimoGlobale(int k) {
  return EstremoGlobale(VistaRisultati.MinGlobale, VistaRisultati.NodoMinGlobale, k, INVILUPPO_MIN_INIZIALE);
}

namespace {

// The extreme of diagram k over the steps `scelta` takes, each step's by
// `passo`; a later step's only when strictly beyond, as CalcolaInviluppi
// takes them.
template <class F>
std::optional<EstremoPasso> EstremoTraPassi(int k, SceltaPassi scelta, bool massimo, F&& passo) {
  std::optional<EstremoPasso> e;
  for (std::int32_t i = 0; i < std::int32_t(NumeroPassiMemorizzati()); ++i) {
    if (!scelta(i)) continue;
    const std::optional<EstremoPasso> p = passo(k, i);
    if (p && (!e || (massimo ? p->valore > e->valore : p->valore < e->valore))) e = p;
  }
  return e;
}

}  // namespace

std::optional<EstremoPasso> MassimoTraPassi(int k, SceltaPassi scelta) {
  return scelta ? EstremoTraPassi(k, scelta, true, MassimoPasso) : MassimoGlobale(k);
}

std::optional<EstremoPasso> MinimoTraPassi(int k, SceltaPassi scelta) {
  return scelta ? EstremoTraPassi(k, scelta, false, MinimoPasso) : MinimoGlobale(k);
}

void CalcolaInviluppi(int diagrammi) {
  VISTA_RISULTATI& v = VistaRisultati;
  if (!QOR_INVARIANTE(diagrammi >= 0 && diagrammi <= NUMERO_DIAGRAMMI))
    diagrammi = std::clamp(diagrammi, 0, NUMERO_DIAGRAMMI);
  const int k = diagrammi;
  for (int d = 0; d < k; ++d) {
    for (std::size_t s = 0; s < MaxPasso[d].size(); ++s) {
      if (MaxPasso[d][s] > v.MaxGlobale[d]) {
        v.MaxGlobale[d] = MaxPasso[d][s];
        v.NodoMaxGlobale[d] = NodoMaxPasso[d][s];
      }
      if (MinPasso[d][s] < v.MinGlobale[d]) {
        v.MinGlobale[d] = MinPasso[d][s];
        v.NodoMinGlobale[d] = NodoMinPasso[d][s];
      }
    }
  }
}

void CalcolaEstremiPassi() {
  AllocInviluppi();
  const bool progetto = Lavoro.tipoProblema == PROBLEMA_PROGETTO;
  VistaRisultati.QuotaNulloLavoro = -1.0;
  for (std::size_t s = 0; s < NumeroPassiMemorizzati(); ++s) {
    Sollecitazioni(s);
    if (progetto)
      PressioniProgetto(s);
    else
      PassoVerifica(s);
  }
  CalcolaInviluppi(progetto ? 4 : NUMERO_DIAGRAMMI);
}

std::int32_t FindPassoMax(std::int32_t nodo) {
  std::int32_t passo = -1;
  double massimo = 0;
  for (std::int32_t s = 0; s < std::int32_t(NumeroPassiMemorizzati()); ++s) {
    const SPOSTAMENTI_NODO* u = GetRecord(RisSpostamenti, s, nodo);
    if (u && std::fabs(u->U) > massimo) {
      massimo = std::fabs(u->U);
      passo = s;
    }
  }
  return passo;
}

std::int32_t FindNodo(std::int32_t da, double quota) {
  const std::vector<double>& quote = RisultatiAnalisi.QuoteNodi;
  const std::int32_t n = std::min(Lavoro.nNodi, std::int32_t(quote.size()));
  for (std::int32_t i = std::max(da, 0); i < n; ++i)
    if (std::fabs(quote[std::size_t(i)] - quota) < kTolleranzaQuotaInviluppo) return i;
  return Lavoro.nNodi;
}

std::int32_t NodoPassoInviluppo(std::int32_t k, std::int32_t passo) {
  const std::vector<double>& quote = RisultatiAnalisi.QuoteNodi;
  const std::vector<SOLLECITAZIONI_NODO>* s = Elemento(RisSollecitazioni, passo);
  if (!s || k < 0 || std::size_t(k) >= quote.size()) return NESSUN_NODO;
  const auto alLivello = [&](std::int32_t j) {
    return j >= 0 && std::size_t(j) < s->size() &&
           std::fabs((*s)[std::size_t(j)].Y * 100 - quote[std::size_t(k)]) < kTolleranzaQuotaInviluppo;
  };
  const std::int32_t* mappa = Elemento(RisultatiAnalisi.PassoNodoInviluppo, k);
  if (mappa && alLivello(*mappa)) return *mappa;
  for (std::int32_t j = 0; j < std::int32_t(s->size()); ++j)
    if (alLivello(j)) return j;
  return NESSUN_NODO;
}

std::optional<bool> InviluppoDelPasso(std::int32_t i) {
  if (!IsCombinazioneDaVerificare(i)) return std::nullopt;
  return GetMaterialiCombinazione(i, nullptr, 0) == VERIFICA_ULTIMA;
}

bool SezioneFallisce(std::int32_t passo, const VERIFICA_SEZIONE& v) {
  const std::optional<bool> ultimo = InviluppoDelPasso(passo);
  if (!ultimo) return false;
  return *ultimo ? UtilizzoUltimo(v) > 1.0 : v.Utilizzo > 1.0;
}

bool FessuraOltre(std::int32_t passo, std::int32_t nodo, const OPZIONI_SLE& sle) {
  const RISULTATO_FESSURE* f = RecordFessure(passo, nodo);
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!f || !f->Verificata() || !p || InviluppoDelPasso(passo) != false) return false;
  // No width passes a limit no window takes (NaN).
  return !(f->wk <= sle.GetLimiteApertura(*p));
}

bool VerifichePassoFallite(std::int32_t passo) {
  if (!InviluppoDelPasso(passo) || std::size_t(passo) >= RisVerifiche.size() ||
      std::size_t(passo) >= PassiAnalisi.size())
    return false;
  const std::vector<VERIFICA_SEZIONE>& sezioni = RisVerifiche[std::size_t(passo)];
  const std::int32_t n = std::clamp(PassiAnalisi[std::size_t(passo)].NumeroNodi, 0, std::int32_t(sezioni.size()));
  const std::int32_t primoParatia = Tipologia.muro ? PrimoNodoSottoMuro(passo) : 0;
  for (std::int32_t i = 0; i < n; ++i) {
    if (SezioneMuroSospesa(passo, i)) continue;
    if (SezioneFallisce(passo, sezioni[std::size_t(i)])) return true;
    // The stem's sections are judged by the stem's crack limit.
    if (FessuraOltre(passo, i, OpzioniSLE[i < primoParatia ? 1 : 0])) return true;
  }
  return false;
}

bool InviluppoVerificheRiempito(bool ultimo, SceltaPassi scelta) {
  for (std::size_t i = 0; i < NumeroPassiMemorizzati(); ++i)
    if (InviluppoDelPasso(std::int32_t(i)) == ultimo && (!scelta || scelta(std::int32_t(i)))) return true;
  return false;
}

namespace {

// Fills `ultimo` and `esercizio` (one record per model node, as they come)
// from the steps the checks take that `scelta` takes, each level with the
// record of the step that comes nearest to failing; `mappa`, when given,
// takes the node of that step at each level it wrote.
void RiempiInviluppi(SceltaPassi scelta, std::vector<VERIFICA_SEZIONE>& ultimo,
                     std::vector<VERIFICA_SEZIONE>& esercizio, std::vector<std::int32_t>* mappa) {
  const std::size_t S = NumeroPassiMemorizzati();
  const NodiPerQuota nodiPerQuota;
  // Which rows some step has filled, not computed records included.
  std::vector<bool> presoUltimo(ultimo.size(), false);
  std::vector<bool> presoEsercizio(esercizio.size(), false);
  for (std::size_t i = 0; i < S; ++i) {
    const std::optional<bool> inviluppoPasso = InviluppoDelPasso(std::int32_t(i));
    if (!inviluppoPasso || (scelta && !scelta(std::int32_t(i)))) continue;
    const bool slu = *inviluppoPasso;
    std::vector<VERIFICA_SEZIONE>& inviluppo = slu ? ultimo : esercizio;
    std::vector<bool>& preso = slu ? presoUltimo : presoEsercizio;
    const std::size_t nodi = std::min(RisVerifiche[i].size(),
                                      i < RisSollecitazioni.size() ? RisSollecitazioni[i].size() : 0);
    for (std::size_t j = 0; j < nodi; ++j) {
      const std::int32_t k = nodiPerQuota.Trova(RisSollecitazioni[i][j].Y * 100);
      if (k < 0 || std::size_t(k) >= inviluppo.size()) continue;
      const VERIFICA_SEZIONE& v = RisVerifiche[i][j];
      VERIFICA_SEZIONE& e = inviluppo[std::size_t(k)];
      const double rv = slu ? UtilizzoUltimo(v) : v.Utilizzo;
      const double re = slu ? UtilizzoUltimo(e) : e.Utilizzo;
      // A record not computed (a stem section whose bars changed) takes only
      // a row nothing filled, and gives way to any computed one: the row reads
      // "not computed" where no step computed it, never a zeroed pass.
      const bool maggiore = std::isnan(rv) ? !preso[std::size_t(k)] : std::isnan(re) || rv > re;
      if (!maggiore) continue;
      preso[std::size_t(k)] = true;
      e = v;
      e.Passo = std::int32_t(i);
      if (mappa && std::size_t(k) < mappa->size()) (*mappa)[std::size_t(k)] = std::int32_t(j);
    }
  }
}

}  // namespace

void CalcolaInviluppoVerifiche() {
  const std::size_t S = NumeroPassiMemorizzati();
  EnsureInviluppoVerifiche(S);
  RiempiInviluppi(nullptr, RisVerifiche[S], RisVerifiche[S + 1], &RisultatiAnalisi.PassoNodoInviluppo);
}

std::vector<VERIFICA_SEZIONE> InviluppoVerifiche(bool ultimo, SceltaPassi scelta) {
  const std::size_t nodi = std::size_t(std::max(Lavoro.nNodi, 0));
  std::vector<VERIFICA_SEZIONE> righe[2] = {std::vector<VERIFICA_SEZIONE>(nodi), std::vector<VERIFICA_SEZIONE>(nodi)};
  RiempiInviluppi(scelta, righe[0], righe[1], nullptr);
  return std::move(righe[ultimo ? 0 : 1]);
}
