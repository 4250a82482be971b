// The finders of the structural checks: RelazioneQOR members (Qorrel2.h)
// over the stored section checks.

#include "report/Qorrel2_trova.h"

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "model/VerificheMuro.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"

namespace {

// One section of a step: its stress resultants and its check; null parts
// when either record is missing.
struct Sezione {
  const SOLLECITAZIONI_NODO* s = nullptr;
  const VERIFICA_SEZIONE* v = nullptr;
  explicit operator bool() const { return s && v; }
};

Sezione SezioneDi(int passo, int i) {
  return {GetRecord(RisSollecitazioni, passo, i), GetRecord(RisVerifiche, passo, i)};
}

// The steps the per-step bending and shear finders read.
bool AmmessoUltimo(const PASSO_ANALISI& p) { return !p.IsEsercizio(); }

// The steps the per-step finders of the report read besides their own
// rule: those its selection takes, every one with an empty selection (the
// finders called without a report dialog).
bool SceltaOTutti(std::int32_t k) { return PassoSelezionato(k, true); }

// Calls f(passo, step) for every stored step that `scelta` takes (null:
// every one), named by `passo` (-1 every one), checked by "Verifica
// armature" and accepted by `ammesso`. The checks leave the records of the
// steps they skip (HYD, UPL, A2-M2 under "solo STR", seismic service steps
// with their switch off) as they were, zero in a file from the engine: read
// as results, they would fail every section.
template <class A, class F>
void PerPassi(int passo, SceltaPassi scelta, A&& ammesso, F&& f) {
  const int n = NumeroPassiRelazione();
  for (int k = 0; k < n; ++k) {
    if ((scelta && !scelta(k)) || (passo != -1 && k != passo)) continue;
    if (!IsCombinazioneDaVerificare(k)) continue;
    const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
    if (ammesso(k, p)) f(k, p);
  }
}

// Calls f(i, section) for the sections of step k in [primo, ultimo).
template <class F>
void PerSezioni(int k, int muro, F&& f) {
  int primo = 0;
  int ultimo = 0;
  RelazioneQOR::GetSezioniCombinazione(muro, k, &primo, &ultimo);
  for (int i = primo; i < ultimo; ++i)
    if (const Sezione s = SezioneDi(k, i)) f(i, s);
}

// One switch per stored step for the model's crack queries, which read
// one per step: a step the report's list does not name is not selected.
std::vector<std::int32_t> SelezionePassi() {
  std::vector<std::int32_t> selezione(std::size_t(NumeroPassiRelazione()), 0);
  for (std::size_t k = 0; k < selezione.size(); ++k) selezione[k] = PassoSelezionato(std::int32_t(k), false);
  return selezione;
}

// The steps the at-level finders read besides their own rule: those the
// report's list names.
bool SceltaRelazione(std::int32_t k) { return PassoSelezionato(k, false); }

// Whether pair `offerto` is more critical than `tenuto`: nearer its own
// step's limit, whatever its sign, as each step's finder chose it; the
// earlier step wins a tie.
bool PiuCritica(const TENSIONE_RIFERITA& offerto, const std::optional<TENSIONE_RIFERITA>& tenuto) {
  return !tenuto || offerto.rapporto < tenuto->rapporto;
}

// Keeps in `tenute` each of the five stresses of `t` that is more critical
// than the one held.
void PiuCritiche(std::optional<TENSIONE_RIFERITA> (&tenute)[5], const TENSIONI_MASSIME& t) {
  const auto passo = t.Tensioni();
  for (int q = 0; q < 5; ++q)
    if (*passo[q] && PiuCritica(**passo[q], tenute[q])) tenute[q] = *passo[q];
}

// The finders of one step (`passo`) or of every one (-1), over the steps
// `scelta` takes: the section of the smallest bending or shear factor, and
// the most critical service stresses.
std::optional<FLESSIONE_CRITICA> FlessioneCritica(int muro, int passo, SceltaPassi scelta) {
  const double w = muro ? 1.0 : Tipologia.GetInterasseEffettivo();
  std::optional<FLESSIONE_CRITICA> r;
  PerPassi(
      passo, scelta, [](int, const PASSO_ANALISI& p) { return AmmessoUltimo(p); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioni(k, muro,
                   [&](int i, const Sezione& s) { MinimoFattore(r, FlessioneSezione({i, k}, *s.s, *s.v, w)); });
      });
  return r;
}

std::optional<TAGLIO_CRITICO> TaglioCritico(int muro, int passo, SceltaPassi scelta) {
  std::optional<TAGLIO_CRITICO> r;
  PerPassi(
      passo, scelta, [](int, const PASSO_ANALISI& p) { return AmmessoUltimo(p); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioni(k, muro, [&](int i, const Sezione& s) { MinimoFattore(r, TaglioSezione({i, k}, *s.s, *s.v)); });
      });
  return r;
}

// Each stress with its section's ordinate for one step, with its step's
// index over every step.
std::optional<TENSIONI_MASSIME> TensioniMassime(int muro, int passo, SceltaPassi scelta) {
  std::optional<TENSIONI_MASSIME> r;
  PerPassi(
      passo, scelta, [](int, const PASSO_ANALISI& p) { return !p.IsSLU() && !IsSismicoSenzaVerifiche(p); },
      [&](int k, const PASSO_ANALISI&) {
        if (!r) r.emplace();
        r->passo = k;
        MATERIALI m = Materiali;
        GetMaterialiCombinazione(k, &m, muro);
        PerSezioni(k, muro, [&](int i, const Sezione& s) {
          OffriTensioniSezione(*r, muro, m, passo != -1 ? s.s->Y : double(k), {i, k}, *s.s, *s.v);
        });
      });
  return r;
}

// The crack check of the wall (`muro` 0) or the stem governing over every
// step the checks take with a crack limit, as the crack tables judge it.
std::optional<FESSURA_CRITICA> FessuraCritica(int muro) {
  if (MetodoVerifica.metodo != 2 || (!muro && Tipologia.tipo == PARATIA_MICROPALI)) return std::nullopt;
  // Every step switched on: the search then skips the steps without a limit.
  const std::vector<std::int32_t> tutti(std::size_t(NumeroPassiRelazione()), 1);
  const std::optional<NodoPasso> c = FindSezioneMinima(muro, -1, tutti.data());
  if (!c) return std::nullopt;
  const RISULTATO_FESSURE* f = RecordFessure(c->passo, c->nodo);
  const PASSO_ANALISI* p = GetPasso(c->passo);
  if (!f || !p || !f->Verificata()) return std::nullopt;
  const double limite = OpzioniSLE[std::size_t(muro ? 1 : 0)].GetLimiteApertura(*p);
  if (limite >= APERTURA_ILLIMITATA) return std::nullopt;
  // A limit no window takes (NaN) holds no width: the factor of a failure.
  const double fs = std::isnan(limite) ? 0.0 : f->wk > 0 ? limite / f->wk : std::numeric_limits<double>::quiet_NaN();
  return FESSURA_CRITICA{c->passo, c->nodo, f->Y, f->wk, limite, fs};
}

}  // namespace

bool PassoSelezionato(std::int32_t passo, bool vuotaTutti) {
  const Lista<int>& selezione = Relazione.Combinazioni;
  if (passo < selezione.Count()) return passo >= 0 && selezione[passo] != 0;
  return vuotaTutti;
}

void RelazioneQOR::GetSezioniCombinazione(int muro, int passo, int* primo, int* ultimo) {
  std::int32_t p = 0;
  std::int32_t u = 0;
  GetIntervalloNodi(passo, muro, p, u);
  *primo = p;
  *ultimo = u;
}

std::optional<FLESSIONE_CRITICA> RelazioneQOR::TrovaFlessioneCritica(int muro, int passo) const {
  return FlessioneCritica(muro, passo, SceltaOTutti);
}

std::optional<FLESSIONE_CRITICA> RelazioneQOR::TrovaFlessioneAQuota(double y) const {
  return FlessioneAQuota(y, SceltaRelazione);
}

std::optional<TAGLIO_CRITICO> RelazioneQOR::TrovaTaglioCritico(int muro, int passo) const {
  return TaglioCritico(muro, passo, SceltaOTutti);
}

std::optional<TAGLIO_CRITICO> RelazioneQOR::TrovaTaglioAQuota(double y) const {
  return TaglioAQuota(y, SceltaRelazione);
}

std::optional<TENSIONI_MASSIME> RelazioneQOR::TrovaTensioniMassime(int muro, int passo) const {
  return TensioniMassime(muro, passo, SceltaOTutti);
}

TENSIONI_MASSIME RelazioneQOR::TrovaTensioniAQuota(double y, int muro) const {
  return TensioniAQuota(y, muro, SceltaRelazione);
}

std::optional<TENSIONE_IDEALE_MASSIMA> RelazioneQOR::TrovaTensioneIdealeMassima(int passo) const {
  std::optional<TENSIONE_IDEALE_MASSIMA> r;
  PerPassi(
      passo, SceltaRelazione, [](int, const PASSO_ANALISI& p) { return AmmessoIdeale(p); },
      [&](int k, const PASSO_ANALISI&) {
        if (!r) r.emplace();
        r->passo = k;
        MATERIALI m = Materiali;
        GetMaterialiCombinazione(k, &m, 0);
        PerSezioni(k, 0, [&](int, const Sezione& s) {
          OffriIdeale(*r, *s.v, m.sigmaFerro, passo != -1 ? s.s->Y : double(k), {});
        });
      });
  return r;
}

TENSIONE_IDEALE_MASSIMA RelazioneQOR::TrovaTensioneIdealeAQuota(double y) const {
  return TensioneIdealeAQuota(y, SceltaRelazione);
}

VERIFICHE_CRITICHE RelazioneQOR::TrovaVerificheCritiche() const {
  VERIFICHE_CRITICHE c;
  PerPassi(
      -1, nullptr, [](int, const PASSO_ANALISI&) { return true; },
      [&](int k, const PASSO_ANALISI&) {
        // The stem's sections are checked as the wall's are; a generic
        // section has no shear check, its shear fields hold nothing.
        for (int muro : {0, 1}) {
          if (muro && !Tipologia.muro) continue;
          if (GetMaterialiCombinazione(k, nullptr, muro) == VERIFICA_TENSIONI) {
            if (const std::optional<TENSIONI_MASSIME> t = TensioniMassime(muro, k, nullptr))
              PiuCritiche(muro ? c.tensioniMuro : c.tensioni, *t);
            continue;
          }
          if (const std::optional<FLESSIONE_CRITICA> f = FlessioneCritica(muro, k, nullptr))
            MinimoFattore(c.flessione, *f);
          if (Tipologia.tipo == PARATIA_GENERICA) continue;
          if (const std::optional<TAGLIO_CRITICO> t = TaglioCritico(muro, k, nullptr)) MinimoFattore(c.taglio, *t);
        }
      });
  c.fessure = FessuraCritica(0);
  if (Tipologia.muro) c.fessureMuro = FessuraCritica(1);
  return c;
}

std::optional<NodoPasso> RelazioneQOR::TrovaFessurazioneCritica(int muro, int passo) const {
  return FindSezioneMinima(muro, passo, SelezionePassi().data());
}

std::optional<NodoPasso> RelazioneQOR::TrovaFessurazioneCriticaAQuota(int muro, double y, int passo) const {
  return FindSezioneMinimaAQuota(muro, y, passo, SelezionePassi().data());
}
