// The finders of the structural checks: RelazioneQOR members (Qorrel2.h)
// over the stored section checks.

#include "report/Qorrel2_trova.h"

#include <cmath>
#include <vector>

#include "foundation/Zu_utility.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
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

// Calls f(passo, step) for every stored step that is selected (see
// PassoSelezionato), named by `passo` (-1 every one), checked by "Verifica
// armature" and accepted by `ammesso`. The checks leave the records of the
// steps they skip (HYD, UPL, A2-M2 under "solo STR", seismic service steps
// with their switch off) as they were, zero in a file from the engine: read
// as results, they would fail every section.
template <class A, class F>
void PerPassi(int passo, bool vuotaTutti, A&& ammesso, F&& f) {
  const int n = NumeroPassiRelazione();
  for (int k = 0; k < n; ++k) {
    if (!PassoSelezionato(k, vuotaTutti) || (passo != -1 && k != passo)) continue;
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

// The bar area (cm²) of the wall's stretch holding ordinate y: face 1 the
// pile's (or upper face's) bars, face 2 the lower face's; 0 outside them.
double AreaTratto(double y, int faccia) {
  const int tratto = ArmaturaParatia.FindTratto(y);
  if (tratto < 0) return 0.0;
  double inferiore = 0;
  double superiore = 0;
  ArmaturaParatia.GetAreeFerri(tratto, inferiore, superiore);
  return faccia == 1 ? superiore : inferiore;
}

// The running state of the five service stresses of one finder.
struct Tensioni {
  TENSIONI_MASSIME& r;
  bool Offri(int q, double x, double limite, double riferimento) {
    return OffriTensione(r, q, x, limite, riferimento, {});
  }
};

// Whether pair `offerto` is more critical than `tenuto`: nearer its own
// step's limit, whatever its sign, as each step's finder chose it; the
// earlier step wins a tie.
bool PiuCritica(const TENSIONE_RIFERITA& offerto, const std::optional<TENSIONE_RIFERITA>& tenuto) {
  return !tenuto || offerto.rapporto < tenuto->rapporto;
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
  const double w = muro ? 1.0 : Tipologia.GetInterasseEffettivo();
  std::optional<FLESSIONE_CRITICA> r;
  PerPassi(
      passo, true, [](int, const PASSO_ANALISI& p) { return AmmessoUltimo(p); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioni(k, muro,
                   [&](int i, const Sezione& s) { MinimoFattore(r, FlessioneSezione({i, k}, *s.s, *s.v, w)); });
      });
  return r;
}

std::optional<FLESSIONE_CRITICA> RelazioneQOR::TrovaFlessioneAQuota(double y) const {
  return FlessioneAQuota(y, SceltaRelazione);
}

std::optional<TAGLIO_CRITICO> RelazioneQOR::TrovaTaglioCritico(int muro, int passo) const {
  std::optional<TAGLIO_CRITICO> r;
  PerPassi(
      passo, true, [](int, const PASSO_ANALISI& p) { return AmmessoUltimo(p); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioni(k, muro, [&](int i, const Sezione& s) { MinimoFattore(r, TaglioSezione({i, k}, *s.s, *s.v)); });
      });
  return r;
}

std::optional<TAGLIO_CRITICO> RelazioneQOR::TrovaTaglioAQuota(double y) const {
  return TaglioAQuota(y, SceltaRelazione);
}

std::optional<TENSIONI_MASSIME> RelazioneQOR::TrovaTensioniMassime(int muro, int passo) const {
  std::optional<TENSIONI_MASSIME> r;
  PerPassi(
      passo, true, [](int, const PASSO_ANALISI& p) { return !p.IsSLU() && !IsSismicoSenzaVerifiche(p); },
      [&](int k, const PASSO_ANALISI&) {
        if (!r) r.emplace();
        r->passo = k;
        Tensioni t{*r};
        MATERIALI m = Materiali;
        GetMaterialiCombinazione(k, &m, muro);
        PerSezioni(k, muro, [&](int, const Sezione& s) {
          const double rif = passo != -1 ? s.s->Y : double(k);
          t.Offri(0, s.v->SigmaC, m.sigmaCls, rif);
          if (t.Offri(1, s.v->SigmaF, m.sigmaFerro, rif))
            r->areaFaccia1 = muro == 1 ? s.v->AreaFaccia1 : AreaTratto(s.s->Y, 1);
          if (t.Offri(2, s.v->SigmaF2, m.sigmaFerro, rif))
            r->areaFaccia2 = muro == 1 ? s.v->AreaFaccia2 : AreaTratto(s.s->Y, 2);
          t.Offri(3, s.v->Tau, m.tauC1, rif);
          if (t.Offri(4, s.v->SigmaStaffe, m.sigmaFerro, rif)) r->areaFerriMuro = GetAreaFerriMuro(-100 * s.s->Y);
        });
      });
  return r;
}

TENSIONI_MASSIME RelazioneQOR::TrovaTensioniAQuota(double y, int muro) const {
  return TensioniAQuota(y, muro, SceltaRelazione);
}

std::optional<TENSIONE_IDEALE_MASSIMA> RelazioneQOR::TrovaTensioneIdealeMassima(int passo) const {
  std::optional<TENSIONE_IDEALE_MASSIMA> r;
  PerPassi(
      passo, false, [](int, const PASSO_ANALISI& p) { return AmmessoIdeale(p); },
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
      -1, true, [](int, const PASSO_ANALISI&) { return true; },
      [&](int k, const PASSO_ANALISI&) {
        if (GetMaterialiCombinazione(k, nullptr, 0) == VERIFICA_TENSIONI) {
          const std::optional<TENSIONI_MASSIME> t = TrovaTensioniMassime(0, k);
          if (!t) return;
          const std::optional<TENSIONE_RIFERITA>* passo[4] = {&t->sigmaC, &t->sigmaFi, &t->sigmaFs, &t->tauC};
          for (int q = 0; q < 4; ++q)
            if (*passo[q] && PiuCritica(**passo[q], c.tensioni[q])) c.tensioni[q] = *passo[q];
          return;
        }
        // The stem's sections are checked as the wall's are; a generic
        // section has no shear check, its shear fields hold nothing.
        for (int muro : {0, 1}) {
          if (muro && !Tipologia.muro) continue;
          if (const std::optional<FLESSIONE_CRITICA> f = TrovaFlessioneCritica(muro, k)) MinimoFattore(c.flessione, *f);
          if (Tipologia.tipo == PARATIA_GENERICA) continue;
          if (const std::optional<TAGLIO_CRITICO> t = TrovaTaglioCritico(muro, k)) MinimoFattore(c.taglio, *t);
        }
      });
  return c;
}

std::optional<NodoPasso> RelazioneQOR::TrovaFessurazioneCritica(int muro, int passo) const {
  return FindSezioneMinima(muro, passo, SelezionePassi().data());
}

std::optional<NodoPasso> RelazioneQOR::TrovaFessurazioneCriticaAQuota(int muro, double y, int passo) const {
  return FindSezioneMinimaAQuota(muro, y, passo, SelezionePassi().data());
}
