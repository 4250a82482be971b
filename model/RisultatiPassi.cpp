#include "model/RisultatiPassi.h"

#include <algorithm>
#include <utility>

#include "foundation/RicercaDicotomica.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/FattoreRichiesto.h"
#include "model/Opzioni.h"
#include "model/Risultati.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"
#include "model/U_gestionefasi.h"

std::vector<LPointR> DiagrammiCarichi;

const PASSO_ANALISI* GetPasso(std::int32_t k) {
  if (k < 0 || std::size_t(k) >= PassiAnalisi.size()) return nullptr;
  return &PassiAnalisi[std::size_t(k)];
}

std::size_t NumeroPassiMemorizzati() {
  return std::min(std::size_t(std::max(RisultatiAnalisi.NumeroPassi, 0)), PassiAnalisi.size());
}

namespace {

// The stem's base and whether level y (m) is not below it, in whole
// millimetres: the base is asked once per scan of a step's sections.
std::int32_t BaseMuro() { return Millimetri(Muro.altezza); }
bool NonSotto(double y, std::int32_t base) { return Millimetri(y) <= base; }

// Of `n` nodes from the top down, the first whose level (m, by `livello`)
// lies below the stem's base; `n` when none does. The node at the base
// itself is the stem's: its record holds the stem's check, which the pile
// checks must not overwrite. The results file's own boundary
// (PrimoNodoParatia) is not read: it need not agree with the stem's
// height, and every reader must split the sections at one place. A step's
// levels grow from the top down, so the search halves: the finders ask for
// every step at every level of the envelope.
template <class Livello>
std::int32_t PrimoSottoMuro(std::int32_t n, Livello&& livello) {
  const std::int32_t base = BaseMuro();
  return PrimoOltreIlTratto(n, [&](std::int32_t j) { return NonSotto(livello(j), base); });
}

// The sections of step `passo` as its stress resultants hold them.
std::int32_t NodiPasso(std::int32_t passo) {
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p || std::size_t(passo) >= RisSollecitazioni.size()) return 0;
  return std::clamp(p->NumeroNodi, 0, std::int32_t(RisSollecitazioni[std::size_t(passo)].size()));
}

}  // namespace

bool SezioneDelMuro(double y) { return Tipologia.muro && NonSotto(y, BaseMuro()); }

std::int32_t PrimoNodoSottoMuro(std::int32_t passo) {
  const std::int32_t n = NodiPasso(passo);
  if (!Tipologia.muro || n == 0) return 0;
  const std::vector<SOLLECITAZIONI_NODO>& s = RisSollecitazioni[std::size_t(passo)];
  return PrimoSottoMuro(n, [&](std::int32_t j) { return s[std::size_t(j)].Y; });
}

std::int32_t PrimoNodoInviluppoSottoMuro() {
  if (!Tipologia.muro || NumeroPassiMemorizzati() == 0) return 0;
  const std::vector<double>& quote = RisultatiAnalisi.QuoteNodi;
  return PrimoSottoMuro(std::int32_t(quote.size()), [&](std::int32_t j) { return quote[std::size_t(j)] / 100; });
}

void GetIntervalloNodi(std::int32_t passo, int muro, std::int32_t& primo, std::int32_t& ultimo) {
  // The stored count may hold any int32 in a damaged file: the sections
  // are those the step's resultants hold.
  const std::int32_t nodi = NodiPasso(passo);
  const std::int32_t base = PrimoNodoSottoMuro(passo);
  primo = muro ? 1 : base;
  ultimo = muro ? base : nodi;
}

void GetNodiFessure(std::int32_t passo, int muro, std::int32_t& primo, std::int32_t& ultimo) {
  const PASSO_ANALISI* p = GetPasso(passo);
  const std::int32_t piede = p ? SaturatingAdd(p->NumeroNodi, -1) : -1;
  const std::int32_t base = PrimoNodoSottoMuro(passo);
  primo = muro ? 0 : base;
  ultimo = muro ? std::min(base - 1, piede) : piede;
}

namespace {

// The 13 doubles after the cracking actions, in stored order.
template <class D>
auto Valori(D& d) {
  return std::array{&d.sigmaSr,     &d.sigmaCt,      &d.areaEfficace, &d.diametroMedio,
                    &d.riservato[0], &d.riservato[1], &d.riservato[2], &d.riservato[3],
                    &d.riservato[4], &d.spaziatura,   &d.copriferro,   &d.areaFerriEfficace,
                    &d.areaFerri};
}

}  // namespace

void WriteItem(ZuWriter& w, const DATI_FESSURAZIONE& d) {
  for (double x : {d.azioniFessurazione.x, d.azioniFessurazione.y, d.azioniFessurazione.z})
    w.WriteDouble(x);
  for (const double* x : Valori(d)) w.WriteDouble(*x);
  w.WriteInt32(std::int32_t(d.interi.size()));
  for (std::int32_t x : d.interi) w.WriteInt32(x);
  for (const cPoint2D& p : d.retta) WriteItem(w, p);
}

bool ReadItem(ZuReader& r, DATI_FESSURAZIONE& d) {
  DATI_FESSURAZIONE n;
  r.ReadDouble(n.azioniFessurazione.x);
  r.ReadDouble(n.azioniFessurazione.y);
  r.ReadDouble(n.azioniFessurazione.z);
  for (double* x : Valori(n)) r.ReadDouble(*x);
  // Each value of the array takes 4 bytes; the line after it is not counted,
  // so a count that leaves no room for it fails on the line's read.
  std::int32_t k = 0;
  if (!r.ReadCount(k, 4)) return false;
  n.interi.resize(std::size_t(k));
  for (std::int32_t& x : n.interi) r.ReadInt32(x);
  for (cPoint2D& p : n.retta) ReadItem(r, p);
  if (!r.Ok()) return false;
  d = std::move(n);
  return true;
}

void WriteItem(ZuWriter& w, const RISULTATO_FESSURE& f) {
  w.WriteDouble(f.Y);
  w.WriteInt32(f.calcolato);
  w.WriteInt32(f.riservato);
  w.WriteDouble(f.sr);
  w.WriteDouble(f.epsSm);
  w.WriteDouble(f.wk);
}

bool ReadItem(ZuReader& r, RISULTATO_FESSURE& f) {
  if (r.Left() < kDimensioneRisultatoFessure) {
    r.Fail();
    return false;
  }
  RISULTATO_FESSURE n;
  r.ReadDouble(n.Y);
  r.ReadInt32(n.calcolato);
  r.ReadInt32(n.riservato);
  r.ReadDouble(n.sr);
  r.ReadDouble(n.epsSm);
  r.ReadDouble(n.wk);
  if (!r.Ok()) return false;
  f = n;
  return true;
}

namespace {

// The checks of a hydraulic record in stored order.
template <class I, class D = std::conditional_t<std::is_const_v<I>, const double*, double*>>
std::array<D, 10> DoppiIdraulica(I& d) {
  return {&d.FiltrazioneSifonamento, &d.PerditaCarico,          &d.GammaImmerso,
          &d.FSSifonamento,          &d.FiltrazioneSollevamento, &d.PressioneIdrodinamica,
          &d.PressioneTotale,        &d.FSSollevamento,          &d.riservato8,
          &d.GradienteCritico};
}

}  // namespace

void WriteItem(ZuWriter& w, const IDRAULICA_PASSO& d) {
  for (const double* v : DoppiIdraulica(d)) w.WriteDouble(*v);
  w.WriteInt32(d.NumeroPuntiMonte);
  w.WriteInt32(d.NumeroPuntiValle);
  for (const cPoint2D& p : d.Monte) WriteItem(w, p);
  for (const cPoint2D& p : d.Valle) WriteItem(w, p);
}

bool ReadItem(ZuReader& r, IDRAULICA_PASSO& d) {
  for (double* v : DoppiIdraulica(d)) r.ReadDouble(*v);
  r.ReadInt32(d.NumeroPuntiMonte);
  r.ReadInt32(d.NumeroPuntiValle);
  for (cPoint2D& p : d.Monte) ReadItem(r, p);
  for (cPoint2D& p : d.Valle) ReadItem(r, p);
  return r.Ok();
}

bool RichiestoIdraulicoDalleOpzioni(VerificaIdraulica v) {
  return v == VerificaIdraulica::Sifonamento ? Lavoro.normativa != NORMATIVA_NTC2008
                                             : Lavoro.normativa < NORMATIVA_NTC2008;
}

double FSIdraulicoRichiesto(VerificaIdraulica v) {
  if (!RichiestoIdraulicoDalleOpzioni(v)) return 1.0;
  return v == VerificaIdraulica::Sifonamento ? OpzioniIdrauliche.fsSifonamento : OpzioniIdrauliche.fsSollevamento;
}

bool FSIdraulicoInsufficiente(double fs, VerificaIdraulica v) { return FattoreInsufficiente(fs, FSIdraulicoRichiesto(v)); }

bool FaldaAffiora(std::int32_t passo) {
  const PASSO_ANALISI* p = GetPasso(passo);
  if (!p) return false;
  double valle = Falda.profonditaValle;
  if (RisultatiAnalisi.TipoAnalisi == ANALISI_FASI) GetQuoteFalda(p->Fase, nullptr, &valle);
  return valle <= p->AltezzaScavo;
}

const IDRAULICA_PASSO* IdraulicaGiudicata(std::int32_t passo) {
  return PassoSenzaTipo(passo) ? nullptr : Elemento(RisIdraulica, passo);
}

bool SifonamentoNonSoddisfatto(std::int32_t passo) {
  const IDRAULICA_PASSO* d = IdraulicaGiudicata(passo);
  return d && FaldaAffiora(passo) && FSIdraulicoInsufficiente(d->FSSifonamento, VerificaIdraulica::Sifonamento);
}

bool SollevamentoNonSoddisfatto(std::int32_t passo) {
  const IDRAULICA_PASSO* d = IdraulicaGiudicata(passo);
  return d && FSIdraulicoInsufficiente(d->FSSollevamento, VerificaIdraulica::Sollevamento);
}
