/*
 * Turns the loads of each condition into index and factor pairs, and those pairs into load
 * diagrams. A query walks the terms of a combination, or the conditions in place at a phase, works
 * out one factor per condition and appends a pair for each load that passes the filter. The sum
 * and diagram functions resolve the pairs against the same global lists, so pairs must be
 * collected again after loads are deleted. Deleting a condition renumbers whatever refers to later
 * ones. The water loads form a separate list, rebuilt layer by layer from the stratigraphy.
 */
#include "model/CarichiCondizioni.h"

#include <algorithm>
#include <cmath>

#include "foundation/U_libgeom.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/U_defcombinazioni.h"
#include "model/U_stratigrafia.h"

namespace {

// Factors are stored as integers x 10 000.
constexpr double kScalaFattore = 10000.0;
// Reference intensities of the load-drawing scales never go below this.
constexpr double kRiferimentoMinimo = 1000.0;
// The points just outside a wall band, m.
constexpr double kFuoriBanda = 0.001;
// Sort keys of the wall diagram: millimetres.
constexpr double kScalaChiave = 1000.0;
// Tolerance handed to both cleaning passes of the ground diagram, the one on the raw abscissas and
// the one after each load.
constexpr double kPuntiVicini = 1e-5;
// An end of the ground diagram with an intensity up to this counts as already on the axis and gets
// no closing point.
constexpr double kIntensitaNulla = 0.0001;
constexpr double kToleranzaRisultante = 0.01;
constexpr double kPesoAcqua = 1000.0;  // kg/m3

// Cleaning modes of RemoveClosePoints. The first merges the sorted abscissas while they still lie
// on the axis; the second runs once strips have been added, when a step needs two points at the
// same x.
constexpr int kRimuoviPerX = 0;
constexpr int kRimuoviPerDistanza = 2;

// Any other list number gives null, which the caller has to test.
Lista<CARICO>* ListaDi(int lista) {
  if (lista == LISTA_PARATIA) return &CarichiParatia;
  if (lista == LISTA_PROFILO) return &CarichiProfilo;
  return nullptr;
}

bool PassaFiltro(const CARICO& c, int filtro) {
  if (filtro == FILTRO_CONCENTRATI) return c.tipo == CARICO_CONCENTRATO;
  if (filtro == FILTRO_DISTRIBUITI) return c.tipo == CARICO_DISTRIBUITO;
  return true;
}

// A load that straddles the wall has a side value of its own, so a query for uphill or downhill
// alone leaves it out; -1 takes it.
bool PassaLato(const CARICO& c, int lato) { return lato == -1 || c.GetLato() == lato; }

// Appends every load of condition k in `lista` accepted by `accetta`.
template <class Pred>
void AggiungiCarichi(CarichiFattori& out, const Lista<CARICO>& lista, int k, double fattore,
                     Pred accetta) {
  // The factor is rounded once for the whole condition: 1.35 is stored as 13500 and Fattore()
  // turns it back into 1.35.
  const std::int32_t f = RoundToInt(fattore, kScalaFattore);
  for (std::int32_t i = 0; i < lista.Count(); ++i)
    if (lista[i].condizione == k && accetta(lista[i])) out.Add({i, f});
}

// For every term of combination c: its condition and design factor.
template <class Fn>
void PerTermine(int combinazione, Fn fn) {
  if (combinazione < 0 || combinazione >= std::int32_t(Combinazioni.size())) return;
  const cCOMBINAZIONE& c = Combinazioni[std::size_t(combinazione)];
  COEFF_AZIONI f;
  // The action factors are fetched once per combination; each term then picks its own by condition
  // type and favourable flag.
  c.GetCoeffAzioni(f);
  for (std::int32_t t = 0; t < c.NumeroCondizioni(); ++t) {
    const CONDIZIONE* k = c.CondizioneTermine(t);
    if (!k) continue;
    // Partial factor times combination coefficient: 1.5 with 0.7 gives 1.05. A condition named by
    // two terms is passed on twice, and its loads then appear in two pairs whose effects add up.
    const double fattore = k->GetCoeffParziale(c.termini[std::size_t(t)].favorevole, f) *
                           c.coefficienti[std::size_t(t)];
    fn(c.termini[std::size_t(t)].condizione, fattore);
  }
}

double FattoreTipo(const CONDIZIONE& c, double fP, double fPns, double fV, double fVtf) {
  switch (c.tipo) {
    case CONDIZIONE_P: return fP;
    case CONDIZIONE_PNS: return fPns;
    case CONDIZIONE_V: return fV;
    case CONDIZIONE_VTF: return fVtf;
    default: return 1.0;
  }
}

// For every condition in place at the phase: its index and factor.
template <class Fn>
void PerCondizioneFase(int passo, int fase, Fn fn) {
  // The factors stay at 1.0 when the analysis options do not apply them, so the phase queries then
  // return unfactored loads.
  double fP = 1.0, fPns = 1.0, fV = 1.0, fVtf = 1.0;
  if (OpzioniAnalisi.coeffAzioni) GetCoeffAzioniPasso(passo, fP, fPns, fV, fVtf);
  for (std::int32_t k = 0; k < NumeroCondizioni(); ++k)
    if (IsElementoAttivo(FASE_CARICO, k, fase))
      fn(k, FattoreTipo(Condizioni[std::size_t(k)], fP, fPns, fV, fVtf));
}

const CARICO* CaricoDi(const Lista<CARICO>& lista, std::int32_t i) {
  return i >= 0 && i < lista.Count() ? &lista[i] : nullptr;
}

bool InLista(const Lista<int>& l, int v) { return l.Find(v) >= 0; }

// ---- wall diagram ----

struct PuntoDiagramma {
  cPoint2D p;     // x intensity, y evaluation level
  double chiave;  // level the point stands for
};

// Samples the total at both ends of a band and 1 mm outside them, but files each outside sample
// under the level of its end, which makes the step vertical. A lone 500 load from -1 to -3 gives 0
// and 500 at -3, then 500 and 0 at -1. The 1 mm must stay larger than the tenth of a millimetre at
// which GetValore compares levels.
template <class Somma>
void AggiungiBanda(std::vector<PuntoDiagramma>& v, const CARICO& c, Somma somma) {
  const double y1 = c.p1.y, y2 = c.p2.y;
  for (auto [eval, chiave] : {std::pair{y2 - kFuoriBanda, y2}, std::pair{y2, y2}, std::pair{y1, y1},
                              std::pair{y1 + kFuoriBanda, y1}})
    v.push_back({cPoint2D(somma(eval), eval), chiave});
}

// Selection order as the diagram has always been built: the keys move with
// the points, equal keys keep the order the exchanges leave.
void OrdinaPerQuota(std::vector<PuntoDiagramma>& v) {
  // The key is the evaluation level, not the level stored for the diagram: -3.001 must come before
  // -3.000 for the step to run from outside the band to inside it.
  auto k = [](const PuntoDiagramma& d) { return RoundToInt(d.p.y, kScalaChiave); };
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (k(v[j]) < k(v[i])) std::swap(v[i], v[j]);
}

void ChiudiDiagramma(DIAGRAMMA_CARICHI& out, std::vector<PuntoDiagramma> v) {
  // The results are reset before the empty test, so an empty selection leaves no points and a zero
  // resultant.
  out.punti.clear();
  out.risultante = out.quotaRisultante = 0;
  if (v.empty()) return;
  OrdinaPerQuota(v);
  for (const PuntoDiagramma& d : v) out.punti.emplace_back(d.p.x, d.chiave);
  out.punti.resize(std::size_t(RemoveDuplicatePoints(out.punti.data(), out.Count())));
  cPoint2D baricentro;
  // Bottom to top with the intensity to the right gives a positive area for positive loads: 500
  // between -3 and -1 yields 1000, with the centroid at -2.
  out.risultante = PolygonArea(out.punti.data(), out.Count(), &baricentro);
  out.quotaRisultante = baricentro.y;
}

// ---- profile diagram ----

// Left to right and wider than a millimetre: a load of no width has no
// strip to add.
bool HasLarghezza(const CARICO& c) { return Millimetri(c.p2.x) > Millimetri(c.p1.x); }

// The side is decided by the first end alone.
bool SuLato(const CARICO& c, int lato) {
  // A load starting exactly at x = 0 belongs to side 0, and one running from -1 to 2 belongs
  // wholly to side 1. Any other side value accepts both.
  return !((c.p1.x < 0 && lato == 0) || (c.p1.x >= 0 && lato == 1));
}

// First and last index of the points at abscissa x (millimetres); -1 none.
std::pair<int, int> PuntiAdAscissa(const std::vector<cPoint2D>& p, double x) {
  // Two different indexes mean the diagram already has a step at x; equal ones mean a single
  // point.
  int primo = -1, ultimo = -1;
  for (int i = 0; i < int(p.size()); ++i) {
    if (Millimetri(p[std::size_t(i)].x) != Millimetri(x)) continue;
    if (primo < 0) primo = i;
    ultimo = i;
  }
  return {primo, ultimo};
}

int RimuoviVicini(std::vector<cPoint2D>& p, int modo) {
  p.resize(std::size_t(RemoveClosePoints(p.data(), int(p.size()), modo, kPuntiVicini)));
  return int(p.size());
}

void VerificaRisultante(const std::vector<cPoint2D>& p, double attesa) {
  // The diagram runs left to right above the axis and back along it, so
  // its signed area is the opposite of the loads' resultant.
  const double area = PolygonArea(p.data(), int(p.size()));
  // A load of 1000 over 2 m gives an area of -2000 against an expected 2000, so the sum is 0. A
  // mismatch only raises the message; the diagram is still returned.
  if (std::fabs(area + attesa) > kToleranzaRisultante) MsgOk("Errore sulla risultante dei carichi", "");
}

// ---- water loads ----

CARICO CaricoAcqua(double y1, double y2, double q1, double q2) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.suProfilo = 0;
  // Condition indexes start at 0, so -1 ties the water to no load condition.
  c.condizione = -1;
  c.p1 = cPoint2D(0.0, y1);
  c.p2 = cPoint2D(0.0, y2);
  c.q1 = q1;
  c.q2 = q2;
  return c;
}

FaldaStrato FaldaDi(const cSUPERFICIE& s, std::int32_t k, const Lista<FaldaStrato>* strati) {
  if (strati) return GetFaldaStrato(*strati, k);
  return {s.FaldaMonte, s.FaldaValle, s.PressioneMonte, s.PressioneValle};
}

bool IsRisultatiPerFasi() {
  return Lavoro.risultati && RisultatiAnalisi.TipoAnalisi == ANALISI_FASI;
}

void AggiungiAcquaStrato(std::int32_t k, double cima, double origine, double quota,
                         const FaldaStrato& f) {
  const cSUPERFICIE& s = Superfici[k];
  // Uphill pressure grows by 1000 per metre of layer: a layer 2 m thick with 500 at its top
  // carries 2500 at its bottom.
  if (f.FaldaMonte)
    CarichiFalda.Add(CaricoAcqua(cima, cima - s.Spessore, f.PressioneMonte,
                                 s.Spessore * kPesoAcqua + f.PressioneMonte));
  if (s.SoloMonte != 0 || !f.FaldaValle) return;
  // With phase results, a layer whose bottom lies above the excavation level has no downhill
  // water: at depth 3 a layer ending at -2 is skipped.
  if (IsRisultatiPerFasi() && origine > -quota) return;
  // Downhill water starts at the layer top or at the excavation level, whichever is lower, and its
  // sign is opposite to the uphill one. With the top at 0, depth 3, segment end at -5 and no
  // initial pressure, it goes from 0 at -3 to -2000 at -5.
  const double y1 = std::min(cima, -quota);
  const double y2 = s.SegmentoValle.end.y;
  const double q1 = -f.PressioneValle;
  const double q2 = -f.PressioneValle - (y1 - y2) * kPesoAcqua;
  if (q1 != 0.0 || q2 != 0.0) CarichiFalda.Add(CaricoAcqua(y1, y2, q1, q2));
}

void AggiungiAcquaSuperfici(double quota, const Lista<FaldaStrato>* strati) {
  // Levels are measured down from 0 at the top of the first layer: thicknesses 2 and 3 give the
  // spans 0 to -2 and -2 to -5.
  double cima = 0, origine = 0;
  for (std::int32_t k = 0; k < Superfici.Count(); ++k) {
    origine -= Superfici[k].Spessore;
    AggiungiAcquaStrato(k, cima, origine, quota, FaldaDi(Superfici[k], k, strati));
    cima = origine;
  }
}

}  // namespace

void GetCarichiCondizione(Lista<int>& out, int condizione, int lista) {
  out.Clear();
  const Lista<CARICO>* l = ListaDi(lista);
  if (!l) return;
  for (std::int32_t i = 0; i < l->Count(); ++i)
    if ((*l)[i].condizione == condizione) out.Add(i);
}

int CountCarichiCondizione(int condizione) {
  int n = 0;
  for (const Lista<CARICO>* l : {&CarichiParatia, &CarichiProfilo})
    for (const CARICO& c : *l) n += c.condizione == condizione;
  return n;
}

void DeleteCondizione(int k, int keepLoads) {
  if (k < 0 || k >= NumeroCondizioni()) return;
  for (Lista<CARICO>* l : {&CarichiParatia, &CarichiProfilo}) {
    // Runs backwards so that a deletion does not shift the loads still to be visited. It must
    // finish before the renumbering below, which gives loads of k + 1 the index k. With keepLoads,
    // a load still on k would pass to the next condition.
    for (std::int32_t i = l->Count(); !keepLoads && i-- > 0;)
      if ((*l)[i].condizione == k) l->Delete(i);
    for (CARICO& c : *l)
      if (c.condizione > k) --c.condizione;
  }
  // Phase operations and combinations name conditions by index too: left
  // alone they would name the next condition, or one past the list.
  RemoveFasiElemento(FASE_CARICO, k);
  RemoveCondizioneCombinazioni(k);
  // The count is read before it is lowered. The later conditions slide down one place, the vacated
  // last slot goes back to defaults, and for the last condition the move is empty.
  const std::size_t n = std::size_t(NumeroCondizioni());
  std::move(Condizioni.begin() + k + 1, Condizioni.begin() + std::ptrdiff_t(n), Condizioni.begin() + k);
  Condizioni[n - 1] = CONDIZIONE();
  --Lavoro.nCondizioni;
}

void UpdateCarichiProfilo() {
  // A load with no ground level under it keeps its heights.
  for (CARICO& c : CarichiProfilo) c.SnapToProfilo();
}

void UpdateScaleCarichi(int famiglia) {
  OPZIONI_QUOTE_CARICHI& o = OpzioniQuoteCarichi;
  // Starting from the minimum instead of the stored reference lets the scale shrink again when
  // large loads are removed, and gives 1000 to a kind with no loads.
  double concentrati = kRiferimentoMinimo, distribuiti = kRiferimentoMinimo;
  if (famiglia == LISTA_PARATIA && o.scalaAutomaticaParatia) {
    for (const CARICO& c : CarichiParatia) {
      if (c.IsConcentrato())
        concentrati = std::max({concentrati, std::fabs(c.fx), std::fabs(c.fy), std::fabs(c.momento)});
      else
        distribuiti = std::max({distribuiti, std::fabs(c.q1), std::fabs(c.q2)});
    }
    o.riferimentoConcentratiParatia = concentrati;
    o.riferimentoDistribuitiParatia = distribuiti;
  } else if (famiglia == LISTA_PROFILO && o.scalaAutomaticaProfilo) {
    for (const CARICO& c : CarichiProfilo) {
      if (c.tipo == CARICO_DISTRIBUITO)
        distribuiti = std::max({distribuiti, std::fabs(c.q1), std::fabs(c.q2)});
      else
        concentrati = std::max({concentrati, std::fabs(c.fx), std::fabs(c.fy)});
    }
    o.riferimentoConcentratiProfilo = concentrati;
    o.riferimentoDistribuitiProfilo = distribuiti;
  }
}

double GetMaxCarichiProfilo() {
  double cima = std::max(ProfiloMonte.MaxCorner().y, 0.0);
  if (!Lavoro.risultati) return cima;
  // A load equal to its reference counts as 1 m of height: 2000 with a reference of 1000, placed
  // at level 0.5, reaches 2.5.
  const double rifD = OpzioniQuoteCarichi.riferimentoDistribuitiProfilo;
  const double rifC = OpzioniQuoteCarichi.riferimentoConcentratiProfilo;
  for (const CARICO& c : CarichiProfilo) {
    // A reference of 0 (only a damaged file holds one) draws nothing to measure.
    if (c.tipo == CARICO_DISTRIBUITO && rifD > 0)
      cima = std::max(cima, c.p1.y + std::max(c.q1, c.q2) / rifD);
    else if (c.tipo != CARICO_DISTRIBUITO && rifC > 0)
      cima = std::max(cima, c.punto.y + c.fy / rifC);
  }
  return cima;
}

void GetCarichiParatiaCombinazione(CarichiFattori& out, int combinazione, int filtro) {
  out.Clear();
  PerTermine(combinazione, [&](int k, double f) {
    AggiungiCarichi(out, CarichiParatia, k, f, [&](const CARICO& c) { return PassaFiltro(c, filtro); });
  });
}

void GetCarichiProfiloCombinazione(CarichiFattori& out, int combinazione, int lato) {
  // The list is not emptied here, so a caller can gather several queries in it and must clear it
  // when starting afresh.
  PerTermine(combinazione, [&](int k, double f) {
    AggiungiCarichi(out, CarichiProfilo, k, f, [&](const CARICO& c) { return PassaLato(c, lato); });
  });
}

void GetCarichiParatiaFase(CarichiFattori& out, int passo, int fase, int filtro) {
  out.Clear();
  PerCondizioneFase(passo, fase, [&](int k, double f) {
    AggiungiCarichi(out, CarichiParatia, k, f, [&](const CARICO& c) { return PassaFiltro(c, filtro); });
  });
}

void GetCarichiProfiloFase(CarichiFattori& out, int passo, int fase, int lato) {
  PerCondizioneFase(passo, fase, [&](int k, double f) {
    AggiungiCarichi(out, CarichiProfilo, k, f, [&](const CARICO& c) { return PassaLato(c, lato); });
  });
}

void GetCoeffAzioniPasso(int passo, double& fP, double& fPns, double& fV, double& fVtf) {
  // Set before any return, so the outputs are valid for a missing step or another step type too.
  fP = fPns = fV = fVtf = 1.0;
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p) return;
  // The seismic flag of the step picks the set, its type the column. The unfavourable rows are
  // used throughout, since the favourable flag belongs to combination terms.
  const COEFF_PARZIALI& set = CoeffParziali[p->Sismico ? 1 : 0];
  const bool a1 = p->Tipo == COMBINAZIONE_SLU_STR || p->Tipo == COMBINAZIONE_A1M1;
  const bool a2 = p->Tipo == COMBINAZIONE_A2M2;
  if (!a1 && !a2) return;
  auto col = [&](int riga) { return a1 ? set.A1(riga) : set.A2(riga); };
  fP = col(AZIONE_P_SFAV);
  fPns = col(AZIONE_PNS_SFAV);
  fV = col(AZIONE_V_SFAV);
  fVtf = col(AZIONE_VTF_SFAV);
}

double SommaCarichiCondizioniAQuota(double y, const Lista<int>& condizioni) {
  double s = 0;
  // The loop goes over the loads, so a condition listed twice still counts once.
  for (const CARICO& c : CarichiParatia)
    if (c.tipo == CARICO_DISTRIBUITO && InLista(condizioni, c.condizione)) s += c.GetValore(y);
  return s;
}

double SommaCarichiCombinazioneAQuota(double y, const CarichiFattori& coppie) {
  double s = 0;
  // Here a load present in two pairs counts twice, once with each factor.
  for (const CARICO_FATTORE& k : coppie) {
    const CARICO* c = CaricoDi(CarichiParatia, k.carico);
    if (c && c->tipo == CARICO_DISTRIBUITO) s += c->GetValore(y) * k.Fattore();
  }
  return s;
}

void GetDiagrammaCarichiCondizioni(DIAGRAMMA_CARICHI& out, const Lista<int>& condizioni) {
  if (CarichiParatia.IsEmpty()) return;
  std::vector<PuntoDiagramma> v;
  // Each band supplies the levels, but the value there is the sum of all selected loads. With 300
  // from -1 to -3 and 200 from -2 to -4, level -2 gets 500 from inside the second band and 300
  // from just above it.
  for (const CARICO& c : CarichiParatia)
    if (c.tipo == CARICO_DISTRIBUITO && InLista(condizioni, c.condizione))
      AggiungiBanda(v, c, [&](double y) { return SommaCarichiCondizioniAQuota(y, condizioni); });
  ChiudiDiagramma(out, std::move(v));
}

void GetDiagrammaCarichiCombinazione(DIAGRAMMA_CARICHI& out, const CarichiFattori& coppie) {
  if (CarichiParatia.IsEmpty()) return;
  std::vector<PuntoDiagramma> v;
  for (const CARICO_FATTORE& k : coppie) {
    const CARICO* c = CaricoDi(CarichiParatia, k.carico);
    if (c && c->tipo == CARICO_DISTRIBUITO)
      AggiungiBanda(v, *c, [&](double y) { return SommaCarichiCombinazioneAQuota(y, coppie); });
  }
  ChiudiDiagramma(out, std::move(v));
}

// The pairs are looked up in CarichiProfilo, so they must come from the profile queries, not from
// the wall ones.
LPointR GetDiagrammaCarichiParatia(const CarichiFattori& coppie, int lato) {
  std::vector<std::pair<const CARICO*, double>> scelti;
  for (const CARICO_FATTORE& k : coppie) {
    const CARICO* c = CaricoDi(CarichiProfilo, k.carico);
    if (c && c->tipo == CARICO_DISTRIBUITO && SuLato(*c, lato) && HasLarghezza(*c))
      scelti.emplace_back(c, k.Fattore());
  }
  if (scelti.empty()) return LPointR();
  std::vector<cPoint2D> p;
  // Both ends of each chosen load are laid on the axis first, because AggiungiCaricoDiagramma can
  // add a strip only between abscissas that already exist.
  for (const auto& [c, f] : scelti) {
    p.emplace_back(c->p1.x, 0.0);
    p.emplace_back(c->p2.x, 0.0);
  }
  SortPoints(p.data(), std::int32_t(p.size()), 0);
  RimuoviVicini(p, kRimuoviPerX);
  double attesa = 0;
  for (const auto& [c, f] : scelti) {
    AggiungiCaricoDiagramma(*c, f, p);
    RimuoviVicini(p, kRimuoviPerDistanza);
    // Area of the trapezium times the factor: 1000 to 2000 over 2 m with 1.3 adds 3900.
    attesa += f * (c->q1 + c->q2) / 2 * (c->p2.x - c->p1.x);
  }
  // The vertical closing edges come before the check, because the area equals the resultant only
  // for a polygon that returns to the axis.
  if (std::fabs(p.back().y) > kIntensitaNulla) p.emplace_back(p.back().x, 0.0);
  if (std::fabs(p.front().y) > kIntensitaNulla) p.insert(p.begin(), cPoint2D(p.front().x, 0.0));
  VerificaRisultante(p, attesa);
  return LPointR(p.data(), std::int32_t(p.size()));
}

double GetValoreCaricoProfilo(const CARICO& carico, double fattore, double x) {
  const std::int32_t ix = Millimetri(x);
  if (ix < Millimetri(carico.p1.x) || ix > Millimetri(carico.p2.x)) return 0;
  // No width: nothing to spread the load over.
  if (!HasLarghezza(carico)) return 0;
  const double dx = carico.p2.x - carico.p1.x;
  // Linear between the ends: from 1000 at x = 0 to 2000 at x = 2, x = 0.5 gives 1250, or 1625 with
  // a factor of 1.3.
  return (carico.q1 + (x - carico.p1.x) * (carico.q2 - carico.q1) / dx) * fattore;
}

// The load must have width, as its two ends have to be different points;
// GetDiagrammaCarichiParatia screens the others out.
void AggiungiCaricoDiagramma(const CARICO& carico, double fattore, std::vector<cPoint2D>& punti) {
  const auto [primo1, ultimo1] = PuntiAdAscissa(punti, carico.p1.x);
  const auto [primo2, ultimo2] = PuntiAdAscissa(punti, carico.p2.x);
  if (primo1 < 0 || primo2 < 0) return;
  // At a step the strip starts on its right-hand point and ends on its left-hand one.
  const int i1 = ultimo1, i2 = primo2;
  const bool salto1 = ultimo1 > primo1, salto2 = ultimo2 > primo2;
  // Points strictly inside the load rise by the local intensity; both points of an inner step rise
  // equally, so the step keeps its height.
  for (int i = i1 + 1; i < i2; ++i) {
    cPoint2D& q = punti[std::size_t(i)];
    q.y += GetValoreCaricoProfilo(carico, fattore, q.x);
  }
  // The right end is handled first, because an insertion there leaves i1 valid while one at the
  // left end would shift i2. Without a step a raised copy goes before the old point, which stays
  // as the level beyond the load.
  if (salto2 || i2 == int(punti.size()) - 1)
    punti[std::size_t(i2)].y += fattore * carico.q2;
  else
    punti.insert(punti.begin() + i2,
                 cPoint2D(carico.p2.x, punti[std::size_t(i2)].y + fattore * carico.q2));
  // The first point of the diagram is raised in place, since nothing lies to its left. On (0,0),
  // (1,0), (2,0), a load of 500 from 1 to 2 gives (0,0), (1,0), (1,500), (2,500).
  if (!salto1 && i1 > 0)
    punti.insert(punti.begin() + i1 + 1,
                 cPoint2D(carico.p1.x, punti[std::size_t(i1)].y + fattore * carico.q1));
  else
    punti[std::size_t(i1)].y += fattore * carico.q1;
}

void RebuildCarichiFalda(double quota, int saltaConFalda, const Lista<FaldaStrato>* faldaStrati,
                         int fase) {
  CarichiFalda.Clear();
  if (saltaConFalda && Lavoro.falda) return;
  // Without a per-layer list the surfaces are read as they stand, with no rebuild, and the phase
  // is ignored.
  if (!faldaStrati) {
    AggiungiAcquaSuperfici(quota, nullptr);
    return;
  }
  // The phase's stratigraphy is only borrowed: rebuilding it clears the
  // surfaces' own water and label points, so both are put back afterwards.
  const cPolilinea profilo = ProfiloValle;
  const Lista<cSUPERFICIE> superfici = Superfici;
  // The phase profile goes in before the rebuild, and the water is read before the restore. A
  // return added in between would leave the phase's data in the globals. A phase out of range
  // keeps the current profile.
  if (fase >= 0 && fase < std::int32_t(ProfiliFase.size())) ProfiloValle = ProfiliFase[std::size_t(fase)];
  RebuildSuperfici(quota, 1, 1);
  AggiungiAcquaSuperfici(quota, faldaStrati);
  ProfiloValle = profilo;
  Superfici = superfici;
}
