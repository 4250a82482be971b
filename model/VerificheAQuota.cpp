#include "model/VerificheAQuota.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/RicercaDicotomica.h"
#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/VerificheMuro.h"

namespace {

std::int32_t CentimetroDi(double y) { return RoundToInt(y * 100, 1); }

// Calls f(p, s, v) for the sections of step k at level y, in index order.
template <class F>
void PerSezioniAQuota(std::int32_t k, double y, F&& f) {
  const auto [primo, ultimo] = SezioniAQuota(k, y);
  for (std::int32_t i = primo; i < ultimo; ++i)
    if (const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, k, i))
      f(NodoPasso{i, k}, RisSollecitazioni[std::size_t(k)][std::size_t(i)], *v);
}

// Calls f(p, s, v) for the sections at level y of every step that fills the
// limit-state envelope and that `scelta` (null: every one) accepts. A step
// the checks skip, or checks by stresses, holds no ultimate check.
template <class F>
void PerSezioniUltimeAQuota(double y, SceltaPassi scelta, F&& f) {
  const std::int32_t n = std::int32_t(NumeroPassiMemorizzati());
  for (std::int32_t k = 0; k < n; ++k)
    if (InviluppoDelPasso(k) == true && (!scelta || scelta(k))) PerSezioniAQuota(k, y, f);
}

std::optional<NodoPasso> Governante(const auto& r) {
  if (!r) return std::nullopt;
  return NodoPasso{r->nodo, r->passo};
}

// The fields of one check taken from `da` into `a`.
void CopiaFlessione(VERIFICA_SEZIONE& a, const VERIFICA_SEZIONE& da) {
  a.FsFlessione = da.FsFlessione;
  a.Mu = da.Mu;
  a.Nu = da.Nu;
  a.RapportoFlessione = da.RapportoFlessione;
  a.AreaFaccia1 = da.AreaFaccia1;
  a.AreaFaccia2 = da.AreaFaccia2;
}

void CopiaTaglio(VERIFICA_SEZIONE& a, const VERIFICA_SEZIONE& da) {
  a.VRd = da.VRd;
  a.FsTaglio = da.FsTaglio;
  a.Vcd = da.Vcd;
  a.Vwd = da.Vwd;
  a.VRcd = da.VRcd;
  a.VRsd = da.VRsd;
  a.riservato15 = da.riservato15;
  a.RapportoTaglio = da.RapportoTaglio;
  a.CotTheta = da.CotTheta;
}

// A record whose check fields read "not computed".
VERIFICA_SEZIONE NonCalcolata() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  VERIFICA_SEZIONE v;
  for (double* x : {&v.FsFlessione, &v.Mu, &v.Nu, &v.RapportoFlessione, &v.AreaFaccia1, &v.AreaFaccia2, &v.VRd,
                    &v.FsTaglio, &v.Vcd, &v.Vwd, &v.VRcd, &v.VRsd, &v.riservato15, &v.RapportoTaglio, &v.CotTheta})
    *x = nan;
  return v;
}

// Start of the running ratio allowable / stress: no stress is that far
// within its limit.
constexpr double kRapportoIniziale = 10000.0;

double RapportoTenuto(const std::optional<TENSIONE_RIFERITA>& t) { return t ? t->rapporto : kRapportoIniziale; }

std::optional<TENSIONE_RIFERITA>& Coppia(TENSIONI_MASSIME& r, int q) {
  std::optional<TENSIONE_RIFERITA>* coppie[5] = {&r.sigmaC, &r.sigmaFi, &r.sigmaFs, &r.tauC, &r.sigmaSt};
  return *coppie[q];
}

// Whether the wall (`muro` 0) or the stem has two faces of bars, each with
// its own steel stress: the stem, diaphragms and T panels.
bool StrisciaDiFacce(int muro) { return muro || Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T; }

// The bars (cm²) of face `faccia` (1 upper, 2 lower) at a section at level
// y (m) with record `v`: the stem's as its record holds them, the wall's
// those of the stretch at that level, 0 outside every stretch.
double AreaFaccia(int faccia, int muro, double y, const VERIFICA_SEZIONE& v) {
  if (muro) return faccia == 1 ? v.AreaFaccia1 : v.AreaFaccia2;
  double inferiore = 0;
  double superiore = 0;
  ArmaturaParatia.GetAreeFerri(ArmaturaParatia.FindTratto(y), inferiore, superiore);
  return faccia == 1 ? superiore : inferiore;
}

// Whether stress `x` of `sezione` is one the stored results do not hold:
// not a number where the program did not mark the section "not computed"
// itself (SezioneMuroMarcata, whose sections the documents name apart).
bool TensioneIgnota(double x, NodoPasso sezione) {
  return std::isnan(x) && !SezioneMuroMarcata(sezione.passo, sezione.nodo);
}

// Calls f(k) for every stored step the checks take that `ammesso` and
// `scelta` (null: every one) accept.
template <class A, class F>
void PerPassiVerificati(SceltaPassi scelta, A&& ammesso, F&& f) {
  const std::int32_t n = std::int32_t(NumeroPassiMemorizzati());
  for (std::int32_t k = 0; k < n; ++k) {
    if (scelta && !scelta(k)) continue;
    if (!IsCombinazioneDaVerificare(k)) continue;
    if (ammesso(k, PassiAnalisi[std::size_t(k)])) f(k);
  }
}

}  // namespace

bool StessoCentimetro(double y, double quota) { return CentimetroDi(y) == CentimetroDi(quota); }

std::pair<std::int32_t, std::int32_t> SezioniAQuota(std::int32_t passo, double y) {
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p || std::size_t(passo) >= RisSollecitazioni.size()) return {0, 0};
  const std::vector<SOLLECITAZIONI_NODO>& s = RisSollecitazioni[std::size_t(passo)];
  const std::int32_t n = std::clamp(p->NumeroNodi, 0, std::int32_t(s.size()));
  const std::int32_t cm = CentimetroDi(y);
  const auto livello = [&](std::int32_t j) { return CentimetroDi(s[std::size_t(j)].Y); };
  const std::int32_t primo = PrimoOltreIlTratto(n, [&](std::int32_t j) { return livello(j) < cm; });
  std::int32_t ultimo = primo;
  while (ultimo < n && livello(ultimo) == cm) ++ultimo;
  return {primo, ultimo};
}

FLESSIONE_CRITICA FlessioneSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v, double w) {
  return {.passo = p.passo, .nodo = p.nodo, .y = s.Y, .m = s.M * w, .mu = v.Mu, .n = s.N * w, .nu = v.Nu,
          .fs = v.FsFlessione, .areaFaccia2 = v.AreaFaccia2, .areaFaccia1 = v.AreaFaccia1};
}

TAGLIO_CRITICO TaglioSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
  if (SezioneDelMuro(s.Y))
    return {.passo = p.passo, .nodo = p.nodo, .y = s.Y, .ved = s.T, .vrd = VRdMuro(v), .fs = v.FsTaglio,
            .cotTheta = v.CotTheta, .areaFerriMuro = GetAreaFerriMuro(-100 * s.Y)};
  // The stored VRd and factor refer to one element, as VEd times its width does.
  return {.passo = p.passo, .nodo = p.nodo, .y = s.Y, .ved = s.T * Tipologia.GetInterasseEffettivo(), .vrd = v.VRd,
          .fs = v.FsTaglio, .cotTheta = v.CotTheta};
}

std::optional<FLESSIONE_CRITICA> FlessioneAQuota(double y, SceltaPassi scelta) {
  // The stem's resultants are per metre of stem, as its other tables print them.
  const double w = SezioneDelMuro(y) ? 1.0 : Tipologia.GetInterasseEffettivo();
  std::optional<FLESSIONE_CRITICA> r;
  PerSezioniUltimeAQuota(y, scelta, [&](NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
    MinimoFattore(r, FlessioneSezione(p, s, v, w));
  });
  return r;
}

std::optional<TAGLIO_CRITICO> TaglioAQuota(double y, SceltaPassi scelta) {
  std::optional<TAGLIO_CRITICO> r;
  PerSezioniUltimeAQuota(y, scelta, [&](NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
    MinimoFattore(r, TaglioSezione(p, s, v));
  });
  return r;
}

std::optional<NodoPasso> FlessioneGovernante(double y, SceltaPassi scelta) {
  return Governante(FlessioneAQuota(y, scelta));
}

std::optional<NodoPasso> TaglioGovernante(double y, SceltaPassi scelta) { return Governante(TaglioAQuota(y, scelta)); }

GovernantiAQuota GovernantiUltimiAQuota(double y, SceltaPassi scelta) {
  return {FlessioneGovernante(y, scelta), TaglioGovernante(y, scelta)};
}

std::optional<VERIFICA_SEZIONE> VerificaUltimaAQuota(double y, SceltaPassi scelta) {
  const GovernantiAQuota g = GovernantiUltimiAQuota(y, scelta);
  if (!g.flessione && !g.taglio) return std::nullopt;
  VERIFICA_SEZIONE v = NonCalcolata();
  if (g.flessione) {
    CopiaFlessione(v, *GetRecord(RisVerifiche, g.flessione->passo, g.flessione->nodo));
    v.Passo = g.flessione->passo;
  }
  if (g.taglio) CopiaTaglio(v, *GetRecord(RisVerifiche, g.taglio->passo, g.taglio->nodo));
  return v;
}

bool OffriTensione(TENSIONI_MASSIME& r, int q, double x, double limite, double riferimento, NodoPasso sezione) {
  const bool ignota = TensioneIgnota(x, sezione);
  if (std::isnan(x) ? !ignota : RoundToInt(x, 100) == 0) return false;
  // A limit no window takes (NaN) holds no stress, nor is a stress not known
  // to hold: the most critical.
  const double rapporto = std::isnan(limite) || ignota ? 0.0 : std::abs(limite / x);
  std::optional<TENSIONE_RIFERITA>& coppia = Coppia(r, q);
  if (!(rapporto < RapportoTenuto(coppia))) return false;
  coppia = TENSIONE_RIFERITA{x, riferimento, rapporto, sezione};
  return true;
}

namespace {

// The five limits (kg/cm²) of step materials `m` for the stresses 0 σc,
// 1 σfi, 2 σfs, 3 τc, 4 σst of the wall (`muro` 0) or the stem: the
// concrete's, the bars' and τc1; a steel section's σid, σ and σ' against
// the steel's and its τ against the steel's over √3, as its checks judge
// them.
std::array<double, 5> LimitiTensioni(const MATERIALI& m, int muro) {
  if (TensioniPerIdeale(muro)) {
    const double tau = m.sigmaFerro / std::sqrt(3.0);
    return {m.sigmaFerro, m.sigmaFerro, m.sigmaFerro, tau, m.sigmaFerro};
  }
  return {m.sigmaCls, m.sigmaFerro, m.sigmaFerro, m.tauC1, m.sigmaFerro};
}

}  // namespace

void OffriTensioniSezione(TENSIONI_MASSIME& r, int muro, const MATERIALI& m, double riferimento, NodoPasso sezione,
                          const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
  const std::array<double, 5> limiti = LimitiTensioni(m, muro);
  const auto offri = [&](int q, double x) { return OffriTensione(r, q, x, limiti[std::size_t(q)], riferimento, sezione); };
  offri(0, v.SigmaC);
  if (offri(1, v.SigmaF)) {
    if (StrisciaDiFacce(muro))
      r.areaFaccia2 = AreaFaccia(2, muro, s.Y, v);
    else
      r.areaFaccia1 = AreaFaccia(1, muro, s.Y, v);
  }
  if (offri(2, v.SigmaF2)) r.areaFaccia1 = AreaFaccia(1, muro, s.Y, v);
  offri(3, v.Tau);
  if (offri(4, v.SigmaStaffe)) r.areaFerriMuro = GetAreaFerriMuro(-100 * s.Y);
}

bool OffriIdeale(TENSIONE_IDEALE_MASSIMA& r, const VERIFICA_SEZIONE& v, double limite, double riferimento,
                 NodoPasso sezione) {
  const bool ignota = TensioneIgnota(v.SigmaC, sezione);
  if (std::isnan(v.SigmaC) ? !ignota : RoundToInt(v.SigmaC, 100) == 0) return false;
  const double q = ignota ? 0.0 : std::abs(limite / v.SigmaC);
  if (!(q < RapportoTenuto(r.sigmaId))) return false;
  r.sigmaId = TENSIONE_RIFERITA{v.SigmaC, riferimento, q, sezione};
  r.sigmaF = v.SigmaF;
  r.sigmaF2 = v.SigmaF2;
  r.tauF = v.Tau;
  return true;
}

bool AmmessoIdeale(const PASSO_ANALISI& p) { return !p.IsSLU() && !p.IsEccezionale() && !IsSismicoSenzaVerifiche(p); }

TENSIONI_MASSIME TensioniAQuota(double y, int muro, SceltaPassi scelta) {
  TENSIONI_MASSIME r;
  PerPassiVerificati(
      scelta,
      [muro](std::int32_t k, const PASSO_ANALISI& p) {
        return !IsSismicoSenzaVerifiche(p) && GetMaterialiCombinazione(k, nullptr, muro) != VERIFICA_ULTIMA;
      },
      [&](std::int32_t k) {
        MATERIALI m = Materiali;
        GetMaterialiCombinazione(k, &m, muro);
        PerSezioniAQuota(k, y, [&](NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
          OffriTensioniSezione(r, muro, m, k, p, s, v);
        });
      });
  return r;
}

TENSIONE_IDEALE_MASSIMA TensioneIdealeAQuota(double y, SceltaPassi scelta) {
  TENSIONE_IDEALE_MASSIMA r;
  PerPassiVerificati(
      scelta, [](std::int32_t, const PASSO_ANALISI& p) { return AmmessoIdeale(p); },
      [&](std::int32_t k) {
        MATERIALI m = Materiali;
        GetMaterialiCombinazione(k, &m, 0);
        PerSezioniAQuota(k, y, [&](NodoPasso p, const SOLLECITAZIONI_NODO&, const VERIFICA_SEZIONE& v) {
          OffriIdeale(r, v, m.sigmaFerro, k, p);
        });
      });
  return r;
}

bool TensioniPerIdeale(int muro) {
  return !muro && (Tipologia.tipo == PARATIA_MICROPALI || Tipologia.tipo == PARATIA_ACCIAIO ||
                   Tipologia.tipo == PARATIA_GENERICA);
}

double VERIFICA_SEZIONE::*RapportoDellaTensione(double VERIFICA_SEZIONE::*tensione, int muro) {
  using V = VERIFICA_SEZIONE;
  if (TensioniPerIdeale(muro)) return tensione == &V::SigmaC ? &V::RapportoC : nullptr;
  // A strip's checks measure the top bars' stress by RapportoF.
  const bool striscia = muro || Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T;
  if (tensione == &V::SigmaC) return &V::RapportoC;
  if (tensione == &V::SigmaF) return striscia ? &V::RapportoF2 : &V::RapportoF;
  if (tensione == &V::SigmaF2) return striscia ? &V::RapportoF : &V::RapportoF2;
  if (tensione == &V::Tau) return &V::RapportoTau;
  if (tensione == &V::SigmaStaffe) return &V::RapportoStaffe;
  return nullptr;
}

std::optional<VERIFICA_SEZIONE> VerificaEsercizioAQuota(double y, SceltaPassi scelta) {
  using V = VERIFICA_SEZIONE;
  const int muro = SezioneDelMuro(y) ? 1 : 0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (TensioniPerIdeale(muro)) {
    const TENSIONE_IDEALE_MASSIMA t = TensioneIdealeAQuota(y, scelta);
    if (!t.sigmaId) return std::nullopt;
    V v = *GetRecord(RisVerifiche, t.sigmaId->sezione.passo, t.sigmaId->sezione.nodo);
    v.Passo = t.sigmaId->sezione.passo;
    v.RapportoC = 1 / t.sigmaId->rapporto;
    v.Utilizzo = v.RapportoC;
    return v;
  }
  const TENSIONI_MASSIME t = TensioniAQuota(y, muro, scelta);
  V v;
  for (double* x : {&v.SigmaC, &v.SigmaF, &v.SigmaF2, &v.Tau, &v.SigmaStaffe, &v.AreaFaccia1, &v.AreaFaccia2,
                    &v.RapportoC, &v.RapportoF, &v.RapportoF2, &v.RapportoTau, &v.RapportoStaffe, &v.Utilizzo})
    *x = nan;
  // The record's field of each stress, in the order of Tensioni().
  constexpr double V::*campi[TENSIONI_MASSIME::kTensioni] = {&V::SigmaC, &V::SigmaF, &V::SigmaF2, &V::Tau,
                                                             &V::SigmaStaffe};
  bool trovata = false;
  for (std::size_t q = 0; q < TENSIONI_MASSIME::kTensioni; ++q) {
    const std::optional<TENSIONE_RIFERITA>* coppia = t.Tensioni()[q];
    double V::*campo = campi[q];
    if (!*coppia) continue;
    if (!trovata) v.Passo = (*coppia)->sezione.passo;
    trovata = true;
    v.*campo = (*coppia)->valore;
    const double rapporto = 1 / (*coppia)->rapporto;
    v.*RapportoDellaTensione(campo, muro) = rapporto;
    if (!(v.Utilizzo >= rapporto)) v.Utilizzo = rapporto;
  }
  if (!trovata) return std::nullopt;
  if (t.areaFaccia1) v.AreaFaccia1 = *t.areaFaccia1;
  if (t.areaFaccia2) v.AreaFaccia2 = *t.areaFaccia2;
  return v;
}
