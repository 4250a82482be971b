#include "model/VerificheAQuota.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

#include "foundation/Zu_utility.h"
#include "model/Datimuro.h"
#include "model/Inviluppi.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"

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

}  // namespace

bool StessoCentimetro(double y, double quota) { return CentimetroDi(y) == CentimetroDi(quota); }

std::pair<std::int32_t, std::int32_t> SezioniAQuota(std::int32_t passo, double y) {
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p || std::size_t(passo) >= RisSollecitazioni.size()) return {0, 0};
  const std::vector<SOLLECITAZIONI_NODO>& s = RisSollecitazioni[std::size_t(passo)];
  const std::int32_t n = std::clamp(p->NumeroNodi, 0, std::int32_t(s.size()));
  const std::int32_t cm = CentimetroDi(y);
  const auto livello = [&](std::int32_t j) { return CentimetroDi(s[std::size_t(j)].Y); };
  const std::ranges::iota_view<std::int32_t, std::int32_t> nodi(0, n);
  const std::int32_t primo = *std::ranges::partition_point(nodi, [&](std::int32_t j) { return livello(j) < cm; });
  std::int32_t ultimo = primo;
  while (ultimo < n && livello(ultimo) == cm) ++ultimo;
  return {primo, ultimo};
}

bool TipoCalcestruzzoPerMetro() { return Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T; }

FLESSIONE_CRITICA FlessioneSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v, double w) {
  return {.passo = p.passo, .nodo = p.nodo, .y = s.Y, .m = s.M * w, .mu = v.Mu, .n = s.N * w, .nu = v.Nu,
          .fs = v.FsFlessione, .areaFaccia2 = v.AreaFaccia2, .areaFaccia1 = v.AreaFaccia1};
}

TAGLIO_CRITICO TaglioSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v, double w) {
  return {p.passo, p.nodo, s.Y, s.T * w, v.VRd, v.FsTaglio, v.CotTheta};
}

TAGLIO_CRITICO_MURO TaglioMuroSezione(NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
  return {.passo = p.passo, .nodo = p.nodo, .y = s.Y, .ved = s.T, .vrd = VRdMuro(v), .fs = v.FsTaglio,
          .areaFerriMuro = GetAreaFerriMuro(-100 * s.Y), .cotTheta = v.CotTheta};
}

void OffriFlessione(std::optional<FLESSIONE_CRITICA>& r, const FLESSIONE_CRITICA& offerta, bool prendi1,
                    bool prendi2) {
  if (r && !(offerta.fs < r->fs)) return;
  const double a1 = r ? r->areaFaccia1 : 0.0;
  const double a2 = r ? r->areaFaccia2 : 0.0;
  r = offerta;
  if (!prendi1) r->areaFaccia1 = a1;
  if (!prendi2) r->areaFaccia2 = a2;
}

std::optional<FLESSIONE_CRITICA> FlessioneAQuota(double y, SceltaPassi scelta) {
  // The stem's resultants are per metre of stem, as its other tables print them.
  const double w = SezioneDelMuro(y) ? 1.0 : Tipologia.GetInterasseEffettivo();
  std::optional<FLESSIONE_CRITICA> r;
  PerSezioniUltimeAQuota(y, scelta, [&](NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
    OffriFlessione(r, FlessioneSezione(p, s, v, w), (Tipologia.muro && v.AreaFaccia1 != 0) || TipoCalcestruzzoPerMetro(), v.AreaFaccia2 != 0);
  });
  return r;
}

std::optional<TAGLIO_CRITICO> TaglioAQuota(double y, SceltaPassi scelta) {
  // The stored VRd and factor refer to one element, as the per-step VEd does.
  const double w = Tipologia.GetInterasseEffettivo();
  std::optional<TAGLIO_CRITICO> r;
  PerSezioniUltimeAQuota(y, scelta, [&](NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
    MinimoFattore(r, TaglioSezione(p, s, v, w));
  });
  return r;
}

std::optional<TAGLIO_CRITICO_MURO> TaglioMuroAQuota(double y, SceltaPassi scelta) {
  std::optional<TAGLIO_CRITICO_MURO> r;
  PerSezioniUltimeAQuota(y, scelta, [&](NodoPasso p, const SOLLECITAZIONI_NODO& s, const VERIFICA_SEZIONE& v) {
    MinimoFattore(r, TaglioMuroSezione(p, s, v));
  });
  return r;
}

std::optional<NodoPasso> FlessioneGovernante(double y) { return Governante(FlessioneAQuota(y)); }

std::optional<NodoPasso> TaglioGovernante(double y) {
  return SezioneDelMuro(y) ? Governante(TaglioMuroAQuota(y)) : Governante(TaglioAQuota(y));
}

GovernantiAQuota GovernantiUltimiAQuota(double y) { return {FlessioneGovernante(y), TaglioGovernante(y)}; }

std::optional<VERIFICA_SEZIONE> VerificaUltimaAQuota(double y) {
  const GovernantiAQuota g = GovernantiUltimiAQuota(y);
  if (!g.flessione && !g.taglio) return std::nullopt;
  VERIFICA_SEZIONE v = NonCalcolata();
  if (g.flessione) {
    CopiaFlessione(v, *GetRecord(RisVerifiche, g.flessione->passo, g.flessione->nodo));
    v.Passo = g.flessione->passo;
  }
  if (g.taglio) CopiaTaglio(v, *GetRecord(RisVerifiche, g.taglio->passo, g.taglio->nodo));
  return v;
}
