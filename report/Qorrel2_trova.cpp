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
#include "model/OpzioniSLE.h"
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
// The steps the at-depth bending and shear finders read: those not checked
// by stresses.
bool AmmessoUltimoAQuota(int k, int muro) { return GetMaterialiCombinazione(k, nullptr, muro) != VERIFICA_TENSIONI; }

// The stress finders skip seismic steps under limit states unless the
// service checks take them.
bool EsclusoSismico(const PASSO_ANALISI& p) {
  return MetodoVerifica.metodo == 2 && p.Sismico && !OpzioniSLE[0].riservato;
}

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

// Calls f(i, section) for the sections of step k at ordinate y.
template <class F>
void PerSezioniAQuota(int k, double y, F&& f) {
  const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
  for (int i = 0; i < p.NumeroNodi; ++i) {
    const Sezione s = SezioneDi(k, i);
    if (s && StessoCentimetro(s.s->Y, y)) f(i, s);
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

bool TipoCalcestruzzoPerMetro() { return Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T; }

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

// The VRd a stem section is checked against: the two parts of the older
// editions, else the resistance without shear reinforcement when there is
// one, else the smaller of the strut and the stirrups.
double VRdMuro(const VERIFICA_SEZIONE& v) {
  if (Lavoro.normativa <= NORMATIVA_DM88_SL) return v.Vcd + v.Vwd;
  if (v.riservato15 > 0) return v.riservato15;
  return std::min(v.VRcd, v.VRsd);
}

void PrendiFlessione(FLESSIONE_CRITICA* r, int k, const Sezione& s, double w) {
  r->passo = k;
  r->y = s.s->Y;
  r->m = s.s->M * w;
  r->mu = s.v->Mu;
  r->n = s.s->N * w;
  r->nu = s.v->Nu;
  r->fs = s.v->FsFlessione;
}

void PrendiTaglioMuro(TAGLIO_CRITICO_MURO* r, int k, const Sezione& s) {
  r->passo = k;
  r->y = s.s->Y;
  r->ved = s.s->T;
  r->vrd = VRdMuro(*s.v);
  r->fs = s.v->FsTaglio;
  r->areaFerriMuro = GetAreaFerriMuro(-100 * s.s->Y);
  r->cotTheta = s.v->CotTheta;
}

// The running state of the five service stresses of one finder.
struct Tensioni {
  TENSIONI_MASSIME* r;
  double rapporti[5] = {kRapportoIniziale, kRapportoIniziale, kRapportoIniziale, kRapportoIniziale,
                        kRapportoIniziale};

  // Offers stress `x` of kind `q` (0 σc, 1 σfi, 2 σfs, 3 τc, 4 σst) against
  // `limite`; true when it became the pair's value.
  bool Offri(int q, double x, double limite, double riferimento) {
    if (RoundToInt(x, 100) == 0) return false;
    const double rapporto = std::abs(limite / x);
    if (!(rapporto < rapporti[q])) return false;
    rapporti[q] = rapporto;
    *Coppia(q) = {x, riferimento};
    return true;
  }
  TENSIONE_RIFERITA* Coppia(int q) const {
    TENSIONE_RIFERITA* coppie[5] = {&r->sigmaC, &r->sigmaFi, &r->sigmaFs, &r->tauC, &r->sigmaSt};
    return coppie[q];
  }
};

void RiferimentiPasso(TENSIONI_MASSIME* r, int k) {
  for (TENSIONE_RIFERITA* t : {&r->sigmaC, &r->sigmaFi, &r->sigmaFs, &r->tauC, &r->sigmaSt}) t->riferimento = k;
}

}  // namespace

bool PassoSelezionato(std::int32_t passo, bool vuotaTutti) {
  const Lista<int>& selezione = Relazione.Combinazioni;
  if (passo < selezione.Count()) return passo >= 0 && selezione[passo] != 0;
  return vuotaTutti;
}

bool StessoCentimetro(double y, double quota) { return RoundToInt(y * 100, 1) == RoundToInt(quota * 100, 1); }

void RelazioneQOR::GetSezioniCombinazione(int muro, int passo, int* primo, int* ultimo) {
  std::int32_t p = 0;
  std::int32_t u = 0;
  if (const PASSO_ANALISI* s = GetPasso(passo)) s->GetIntervalloNodi(muro, p, u);
  *primo = p;
  *ultimo = u;
}

int RelazioneQOR::TrovaFlessioneCritica(int muro, int passo, FLESSIONE_CRITICA* r) const {
  const double w = muro ? 1.0 : Tipologia.GetInterasseEffettivo();
  const std::int32_t indice = r->passo;
  *r = FLESSIONE_CRITICA{};
  r->passo = indice;
  r->fs = kFSNessunaSezione;
  int preso = 0;
  PerPassi(
      passo, true, [](int, const PASSO_ANALISI& p) { return AmmessoUltimo(p); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioni(k, muro, [&](int, const Sezione& s) {
          if (!(s.v->FsFlessione < r->fs)) return;
          PrendiFlessione(r, k, s, w);
          if (s.v->AreaFaccia1 > 0) r->areaFaccia1 = s.v->AreaFaccia1;
          if ((muro == 1 && s.v->AreaFaccia2 != 0) || TipoCalcestruzzoPerMetro()) r->areaFaccia2 = s.v->AreaFaccia2;
          preso = 1;
        });
      });
  return preso;
}

void RelazioneQOR::TrovaFlessioneAQuota(double y, FLESSIONE_CRITICA* r) const {
  const double w = Tipologia.GetInterasseEffettivo();
  *r = FLESSIONE_CRITICA{};
  r->fs = kFSNessunaSezione;
  PerPassi(
      -1, false,
      [](int k, const PASSO_ANALISI&) { return AmmessoUltimoAQuota(k, 0); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioniAQuota(k, y, [&](int, const Sezione& s) {
          if (!(s.v->FsFlessione < r->fs)) return;
          PrendiFlessione(r, k, s, w);
          if (s.v->AreaFaccia2 != 0) r->areaFaccia2 = s.v->AreaFaccia2;
          if ((Tipologia.muro && s.v->AreaFaccia1 != 0) || TipoCalcestruzzoPerMetro())
            r->areaFaccia1 = s.v->AreaFaccia1;
        });
      });
}

void RelazioneQOR::TrovaTaglioCritico(int passo, TAGLIO_CRITICO* r) const {
  const double f = Tipologia.GetInterasseEffettivo();
  *r = TAGLIO_CRITICO{.passo = -1, .fs = kFSNessunaSezione};
  PerPassi(
      passo, true, [](int, const PASSO_ANALISI& p) { return AmmessoUltimo(p); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioni(k, 0, [&](int, const Sezione& s) {
          if (!(s.v->FsTaglio < r->fs)) return;
          *r = {k, s.s->Y, s.s->T * f, s.v->VRd, s.v->FsTaglio, s.v->CotTheta};
        });
      });
}

void RelazioneQOR::TrovaTaglioAQuota(double y, TAGLIO_CRITICO* r) const {
  // The stored VRd and factor refer to one element, as the per-step VEd does.
  const double f = Tipologia.GetInterasseEffettivo();
  *r = TAGLIO_CRITICO{.passo = 0, .fs = kFSNessunaSezione};
  PerPassi(
      -1, false,
      [](int k, const PASSO_ANALISI&) { return AmmessoUltimoAQuota(k, 0); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioniAQuota(k, y, [&](int, const Sezione& s) {
          if (!(s.v->FsTaglio < r->fs)) return;
          *r = {k, s.s->Y, s.s->T * f, s.v->VRd, s.v->FsTaglio, s.v->CotTheta};
        });
      });
}

void RelazioneQOR::TrovaTaglioCriticoMuro(int passo, TAGLIO_CRITICO_MURO* r) const {
  *r = TAGLIO_CRITICO_MURO{.passo = -1, .fs = kFSNessunaSezione};
  PerPassi(
      passo, false, [](int, const PASSO_ANALISI& p) { return AmmessoUltimo(p); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioni(k, 1, [&](int, const Sezione& s) {
          if (s.v->FsTaglio < r->fs) PrendiTaglioMuro(r, k, s);
        });
      });
}

void RelazioneQOR::TrovaTaglioMuroAQuota(double y, TAGLIO_CRITICO_MURO* r) const {
  *r = TAGLIO_CRITICO_MURO{.passo = 0, .fs = kFSNessunaSezione};
  PerPassi(
      -1, false,
      [](int k, const PASSO_ANALISI&) { return AmmessoUltimoAQuota(k, 1); },
      [&](int k, const PASSO_ANALISI&) {
        PerSezioniAQuota(k, y, [&](int, const Sezione& s) {
          if (s.v->FsTaglio < r->fs) PrendiTaglioMuro(r, k, s);
        });
      });
}

int RelazioneQOR::TrovaTensioniMassime(int muro, int passo, TENSIONI_MASSIME* r) const {
  r->sigmaC = r->sigmaFi = r->sigmaFs = r->sigmaSt = {kTensioneNessuna, 0};
  r->tauC = {0, 0};
  r->areaFaccia1 = r->areaFaccia2 = r->areaFerriMuro = 0;
  Tensioni t{r};
  int trovato = 0;
  PerPassi(
      passo, true, [](int, const PASSO_ANALISI& p) { return !p.IsSLU() && !EsclusoSismico(p); },
      [&](int k, const PASSO_ANALISI&) {
        if (!trovato) RiferimentiPasso(r, k);
        trovato = 1;
        r->passo = k;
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
  return trovato;
}

void RelazioneQOR::TrovaTensioniAQuota(double y, TENSIONI_MASSIME* r, int muro) const {
  r->areaFaccia1 = r->areaFaccia2 = r->areaFerriMuro = 0;
  Tensioni t{r};
  PerPassi(
      -1, false,
      [muro](int k, const PASSO_ANALISI& p) {
        return !EsclusoSismico(p) && GetMaterialiCombinazione(k, nullptr, muro) != VERIFICA_ULTIMA;
      },
      [&](int k, const PASSO_ANALISI&) {
        MATERIALI m = Materiali;
        GetMaterialiCombinazione(k, &m, muro);
        PerSezioniAQuota(k, y, [&](int, const Sezione& s) {
          t.Offri(0, s.v->SigmaC, m.sigmaCls, k);
          if (t.Offri(1, s.v->SigmaF, m.sigmaFerro, k)) r->areaFaccia2 = s.v->AreaFaccia2;
          if (t.Offri(2, s.v->SigmaF2, m.sigmaFerro, k)) r->areaFaccia1 = s.v->AreaFaccia1;
          t.Offri(3, s.v->Tau, m.tauC1, k);
          if (t.Offri(4, s.v->SigmaStaffe, m.sigmaFerro, k)) r->areaFerriMuro = GetAreaFerriMuro(-100 * s.s->Y);
        });
      });
}

namespace {

// Offers a section's ideal stress; true when it became the record's.
bool OffriIdeale(TENSIONE_IDEALE_MASSIMA* r, double& rapporto, const VERIFICA_SEZIONE& v, double limite,
                 double riferimento) {
  if (RoundToInt(v.SigmaC, 100) == 0) return false;
  const double q = std::abs(limite / v.SigmaC);
  if (!(q < rapporto)) return false;
  rapporto = q;
  r->sigmaId = {v.SigmaC, riferimento};
  r->sigmaF = v.SigmaF;
  r->sigmaF2 = v.SigmaF2;
  r->tauF = v.Tau;
  return true;
}

bool AmmessoIdeale(const PASSO_ANALISI& p) { return !p.IsSLU() && !p.IsEccezionale() && !EsclusoSismico(p); }

}  // namespace

int RelazioneQOR::TrovaTensioneIdealeMassima(int passo, TENSIONE_IDEALE_MASSIMA* r) const {
  r->sigmaId = {kTensioneNessuna, 0};
  double rapporto = kRapportoIniziale;
  int trovato = 0;
  PerPassi(
      passo, false, [](int, const PASSO_ANALISI& p) { return AmmessoIdeale(p); },
      [&](int k, const PASSO_ANALISI&) {
        if (!trovato) r->sigmaId.riferimento = k;
        trovato = 1;
        r->passo = k;
        MATERIALI m = Materiali;
        GetMaterialiCombinazione(k, &m, 0);
        PerSezioni(k, 0, [&](int, const Sezione& s) {
          OffriIdeale(r, rapporto, *s.v, m.sigmaFerro, passo != -1 ? s.s->Y : double(k));
        });
      });
  return trovato;
}

void RelazioneQOR::TrovaTensioneIdealeAQuota(double y, TENSIONE_IDEALE_MASSIMA* r) const {
  double rapporto = kRapportoIniziale;
  PerPassi(
      -1, false, [](int, const PASSO_ANALISI& p) { return AmmessoIdeale(p); },
      [&](int k, const PASSO_ANALISI&) {
        MATERIALI m = Materiali;
        GetMaterialiCombinazione(k, &m, 0);
        PerSezioniAQuota(k, y, [&](int, const Sezione& s) { OffriIdeale(r, rapporto, *s.v, m.sigmaFerro, k); });
      });
}

void RelazioneQOR::TrovaVerificheCritiche(FLESSIONE_CRITICA* flessione, TAGLIO_CRITICO* taglio,
                                          TENSIONI_MASSIME* tensioni, int* nSLU, int* nSLE) const {
  *nSLU = *nSLE = 0;
  flessione->fs = taglio->fs = kFSNessunPasso;
  flessione->passo = taglio->passo = -1;
  tensioni->sigmaC = tensioni->sigmaFi = tensioni->sigmaFs = tensioni->tauC = {0, 0};
  PerPassi(
      -1, true, [](int, const PASSO_ANALISI&) { return true; },
      [&](int k, const PASSO_ANALISI&) {
        if (GetMaterialiCombinazione(k, nullptr, 0) == VERIFICA_TENSIONI) {
          TENSIONI_MASSIME t;
          TrovaTensioniMassime(0, k, &t);
          const auto sostituisci = [&](TENSIONE_RIFERITA& progetto, const TENSIONE_RIFERITA& passo, bool meglio) {
            if (!meglio) return;
            progetto = passo;
            ++*nSLE;
          };
          sostituisci(tensioni->sigmaC, t.sigmaC, t.sigmaC.valore > tensioni->sigmaC.valore);
          sostituisci(tensioni->sigmaFi, t.sigmaFi, t.sigmaFi.valore > tensioni->sigmaFi.valore);
          sostituisci(tensioni->sigmaFs, t.sigmaFs, t.sigmaFs.valore > tensioni->sigmaFs.valore);
          sostituisci(tensioni->tauC, t.tauC, std::abs(t.tauC.valore) > std::abs(tensioni->tauC.valore));
          return;
        }
        // A step with no section found keeps its finder's start values.
        FLESSIONE_CRITICA f;
        if (TrovaFlessioneCritica(0, k, &f) && f.fs < flessione->fs) {
          const double a2 = flessione->areaFaccia2;
          const double a1 = flessione->areaFaccia1;
          *flessione = f;
          flessione->areaFaccia2 = a2;
          flessione->areaFaccia1 = a1;
          ++*nSLU;
        }
        TAGLIO_CRITICO t;
        TrovaTaglioCritico(k, &t);
        if (t.passo != -1 && t.fs < taglio->fs) {
          const double cot = taglio->cotTheta;
          *taglio = t;
          taglio->cotTheta = cot;
          ++*nSLU;
        }
      });
}

NodoPasso RelazioneQOR::TrovaFessurazioneCritica(int muro, int passo) const {
  return FindSezioneMinima(muro, passo, SelezionePassi().data());
}

NodoPasso RelazioneQOR::TrovaFessurazioneCriticaAQuota(int muro, double y, int passo) const {
  return FindSezioneMinimaAQuota(muro, y, passo, SelezionePassi().data());
}
