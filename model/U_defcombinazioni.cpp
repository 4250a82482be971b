/*
 * Builds the load combinations of a project and answers questions about them and about the stored
 * analysis steps. Generation has two stages: GeneraCombinazioniBase turns the load conditions into
 * CombinazioniBase, then GeneraCombinazioniCalcolo copies those into Combinazioni and multiplies
 * them by type, vertical sign and service class. CombinazioniEccezionali carries the grouped
 * exceptional combinations from the first stage to the second, so the base stage has to run first.
 * Terms refer to conditions by index, so deleting a condition must go through
 * RemoveCondizioneCombinazioni, which renumbers all three lists. The remaining functions find
 * equal combinations, step through the stored results and decide which steps take part in the
 * service and stability checks.
 */
#include "model/U_defcombinazioni.h"

#include <algorithm>
#include <string>

#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_types.h"
#include "model/CampiDati.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/FattoreRichiesto.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Stabilita.h"
#include "model/U_gestionefasi.h"

// Filled by GeneraCombinazioniBase only when groups are in use, and emptied by AppendEccezionali
// once its contents have gone into Combinazioni.
std::vector<cCOMBINAZIONE> CombinazioniEccezionali;

namespace {

using ListaCondizioni = std::vector<std::int32_t>;
using ArrayCombinazioni = std::vector<cCOMBINAZIONE>;

// Type rules of CombinazioniUguali.
constexpr int kRegolaQualsiasiTipo = 0;
// The types must match, and a difference in vertical sign is ignored even when the caller asks for
// signs to be compared.
constexpr int kRegolaStessoTipo = 1;
// The types must match, and the vertical signs too when the caller asks for it and the vertical
// seismic coefficient is not zero.
constexpr int kRegolaStessoTipoESegno = 2;

// Combinations kept apart from the service ones when ordering.
constexpr std::int32_t kChiaveServizio = 1000;

// The index is not checked: callers pass indices counted below NumeroCondizioni().
const CONDIZIONE& Cond(std::int32_t i) { return Condizioni[std::size_t(i)]; }

// Lavoro holds its own copy of the two list sizes, which goes stale whenever a vector grows or
// shrinks directly. Call this after such a change and before anyone reads the counts.
void AggiornaConteggi() {
  Lavoro.nCombinazioni = std::int32_t(Combinazioni.size());
  Lavoro.nCombinazioniBase = std::int32_t(CombinazioniBase.size());
}

// Only NTC2018 keeps apart two combinations that differ just in vertical sign; the other codes
// treat them as duplicates.
int RegolaNormativa() {
  return Lavoro.normativa == NORMATIVA_NTC2018 ? kRegolaStessoTipoESegno : kRegolaStessoTipo;
}

// +1, -1 or 0: the stored signs are exactly these, the slack only guards
// against hand-edited values.
int Segno(double v) { return v > 0.5 ? 1 : (v < -0.5 ? -1 : 0); }

// Coefficient x partial factor of term t with the combination's factors f;
// 0 for a term naming no condition.
double ValoreProgetto(const cCOMBINAZIONE& c, std::int32_t t, const COEFF_AZIONI& f) {
  // The pointer is null when the term's index names no existing condition, so such a term counts
  // as a zero action instead of being read out of range.
  const CONDIZIONE* k = c.CondizioneTermine(t);
  if (!k) return 0.0;
  return c.coefficienti[std::size_t(t)] * k->GetCoeffParziale(c.termini[std::size_t(t)].favorevole, f);
}

// Fetches the combination's factors again on each call; loops over many terms fetch them once and
// use the other overload.
double ValoreProgetto(const cCOMBINAZIONE& c, std::int32_t t) {
  COEFF_AZIONI f;
  c.GetCoeffAzioni(f);
  return ValoreProgetto(c, t, f);
}

// Turns each term into a point, x the condition index and y the design value, so that two
// combinations can be compared as sets of points whatever the order of their terms.
std::vector<cPoint2D> PuntiTermini(const cCOMBINAZIONE& c) {
  COEFF_AZIONI f;
  c.GetCoeffAzioni(f);
  std::vector<cPoint2D> p;
  p.reserve(c.termini.size());
  for (std::int32_t t = 0; t < c.NumeroCondizioni(); ++t)
    p.emplace_back(double(c.termini[std::size_t(t)].condizione), ValoreProgetto(c, t, f));
  return p;
}

// Tests one direction only: each point of a has a match in b, while b may hold points that a
// lacks.
bool TuttiPresenti(const std::vector<cPoint2D>& a, const std::vector<cPoint2D>& b) {
  return std::all_of(a.begin(), a.end(), [&](const cPoint2D& p) {
    return std::any_of(b.begin(), b.end(), [&](const cPoint2D& q) { return p.Coincide(q); });
  });
}

// Both directions are needed even with equal sizes: {A, A} against {A, B} passes the first test,
// and only the second finds that B has no match.
bool ConfrontaTermini(const cCOMBINAZIONE& a, const cCOMBINAZIONE& b) {
  const std::vector<cPoint2D> pa = PuntiTermini(a);
  const std::vector<cPoint2D> pb = PuntiTermini(b);
  return pa.size() == pb.size() && TuttiPresenti(pa, pb) && TuttiPresenti(pb, pa);
}

// Deletes the marked calculation combinations, from the highest index down.
void DeleteMarcate(const std::vector<bool>& marcate) {
  // A scratch count that DeleteCombinazione overwrites; the real one is refreshed at the end.
  // Going down keeps the remaining marks valid: with 1 and 3 marked, erasing 1 first would move
  // the old 4 into place 3.
  std::int32_t n = Lavoro.nCombinazioni;
  for (std::size_t i = marcate.size(); i-- > 0;)
    if (marcate[i]) DeleteCombinazione(std::int32_t(i), n, Combinazioni);
  AggiornaConteggi();
}

// ---- base generation ----

bool HasGruppi() {
  // Group 0 means no group, so a project whose conditions all carry 0 is generated as one list
  // even when the group option is on.
  for (std::int32_t i = 0; i < NumeroCondizioni(); ++i)
    if (Cond(i).gruppo > 0) return true;
  return false;
}

// Non-exceptional conditions that enter every group: no group, or permanent.
bool IsComune(const CONDIZIONE& c) {
  // A permanent condition is common even if it carries a group number, so that number has no
  // effect on the lists.
  return !c.IsTipoA() && (c.gruppo == 0 || c.IsPermanente());
}

ListaCondizioni ListaComune() {
  ListaCondizioni l;
  for (std::int32_t i = 0; i < NumeroCondizioni(); ++i)
    if (IsComune(Cond(i))) l.push_back(i);
  return l;
}

// One list per group of variable conditions, each followed by the common
// list. Exceptional conditions never form a group: they have their own
// combinations, and a list of them alone would only repeat the common
// seismic combination. With no group list the common list stands alone.
std::vector<ListaCondizioni> ListeGruppi() {
  // Worked case: condition 0 permanent, 1 and 3 variable in group 1, 2 variable in group 2. The
  // common list is {0} and the result is {1, 3, 0} and {2, 0}, groups standing in the order of
  // their first condition.
  const ListaCondizioni comune = ListaComune();
  std::vector<bool> usata(std::size_t(NumeroCondizioni()), false);
  // Common conditions are marked as used beforehand, otherwise they would open groups of their own
  // in the loop below.
  for (std::int32_t i : comune) usata[std::size_t(i)] = true;
  std::vector<ListaCondizioni> liste;
  for (std::int32_t i = 0; i < NumeroCondizioni(); ++i) {
    if (usata[std::size_t(i)] || Cond(i).IsTipoA()) continue;
    ListaCondizioni l;
    for (std::int32_t k = i; k < NumeroCondizioni(); ++k) {
      // Starting from i is enough: an earlier condition of the same group would already have
      // opened the list and marked this one.
      if (usata[std::size_t(k)] || Cond(k).IsTipoA() || Cond(k).gruppo != Cond(i).gruppo) continue;
      usata[std::size_t(k)] = true;
      l.push_back(k);
    }
    l.insert(l.end(), comune.begin(), comune.end());
    liste.push_back(std::move(l));
  }
  if (liste.empty()) liste.push_back(comune);
  return liste;
}

// Without groups there is a single list of all conditions, exceptional ones included; the seismic
// combination filters those out itself.
std::vector<ListaCondizioni> ListeCondizioni(const OPZIONI_GENERAZIONE& o) {
  if (o.gruppi && HasGruppi()) return ListeGruppi();
  ListaCondizioni tutte;
  for (std::int32_t i = 0; i < NumeroCondizioni(); ++i) tutte.push_back(i);
  return {tutte};
}

ListaCondizioni Variabili(const ListaCondizioni& l) {
  ListaCondizioni v;
  for (std::int32_t c : l)
    if (Cond(c).IsVariabile()) v.push_back(c);
  return v;
}

// The starting point of the static base combinations: permanent conditions at coefficient 1, to
// which the generators add the variable ones.
cCOMBINAZIONE ConPermanenti(const ListaCondizioni& l) {
  cCOMBINAZIONE c;
  for (std::int32_t k : l)
    if (Cond(k).IsPermanente()) c.AddCondizione(k, 1.0);
  return c;
}

// Type and vertical sign are not compared; the second stage assigns the types afterwards.
bool StessiTermini(const cCOMBINAZIONE& a, const cCOMBINAZIONE& b) {
  return a.sismica == b.sismica && a.dominante == b.dominante && a.termini == b.termini &&
         a.coefficienti == b.coefficienti;  // copied from the same sources: exact
}

// Appends c unless this generation (from `inizio`) already made it: with
// groups, the combinations of the common variable conditions alone come
// again with every group.
void AppendBase(cCOMBINAZIONE c, std::size_t inizio) {
  // The search starts at `inizio`, so combinations that were in the list before this run are
  // neither compared nor replaced, and a new run adds its own after them.
  const auto gia = std::any_of(CombinazioniBase.begin() + std::ptrdiff_t(inizio), CombinazioniBase.end(),
                               [&](const cCOMBINAZIONE& b) { return StessiTermini(b, c); });
  if (!gia) CombinazioniBase.push_back(std::move(c));
}

void GeneraCombinatorie(const OPZIONI_GENERAZIONE& o, const ListaCondizioni& l,
                        const ListaCondizioni& v, std::size_t inizio) {
  const std::size_t j = v.size();
  // One bit per variable condition, all set. The shift is defined only for j below 32, which is
  // why ListeGenerabili limits the number of variables before any generation. With no variables m
  // is 0 and the loop does not run.
  const std::uint32_t m = (std::uint32_t(1) << j) - 1;
  // Counts down through the non-empty subsets, the full one first. With two variables the masks
  // 11, 10, 01 give both, then v[0] alone, then v[1] alone, because v[0] holds the highest bit.
  for (std::uint32_t mask = m; mask >= 1; --mask) {
    cCOMBINAZIONE c = ConPermanenti(l);
    for (std::size_t q = 0; q < j; ++q)
      if (mask & (std::uint32_t(1) << (j - q - 1))) c.AddCondizione(v[q], o.coeffStatico);
    AppendBase(std::move(c), inizio);
  }
}

// Each variable condition takes a turn as the dominant one at 1.0 while the others enter at their
// psi0. Two variables with psi0 0.7 give the pairs (1.0, 0.7) and (0.7, 1.0); no variables give
// nothing.
void GeneraProbabilistiche(const ListaCondizioni& l, const ListaCondizioni& v, std::size_t inizio) {
  for (std::size_t k = 0; k < v.size(); ++k) {
    cCOMBINAZIONE c = ConPermanenti(l);
    c.dominante = v[k];
    for (std::size_t q = 0; q < v.size(); ++q) c.AddCondizione(v[q], q == k ? 1.0 : Cond(v[q]).psi0);
    AppendBase(std::move(c), inizio);
  }
}

// Expects the terms to be in place already, and rewrites only the coefficients of the variable
// ones. The other terms keep the value they were added with. No variable action dominates, hence
// -1.
void SetCombinazioneSismica(cCOMBINAZIONE& c, const OPZIONI_GENERAZIONE& o) {
  c.sismica = 1;
  c.dominante = -1;
  c.segnoVerticale = 1.0;
  for (std::int32_t t = 0; t < c.NumeroCondizioni(); ++t) {
    const CONDIZIONE* k = c.CondizioneTermine(t);
    if (!k || !k->IsVariabile()) continue;
    double& coeff = c.coefficienti[std::size_t(t)];
    // The user's seismic coefficient applies only to allowable stresses with the combinatorial
    // method; under the NTC codes psi2 takes its place, and elsewhere variable loads enter in
    // full.
    if (Lavoro.normativa == NORMATIVA_DM88_TA && o.metodo == GENERAZIONE_COMBINATORIA)
      coeff = o.coeffSismico;
    else if (Lavoro.IsNTC())
      coeff = k->psi2;
    else
      coeff = 1.0;
  }
}

void GeneraCombinazioniGruppo(const OPZIONI_GENERAZIONE& o, const ListaCondizioni& l, bool prima,
                              std::size_t inizio) {
  const ListaCondizioni v = Variabili(l);
  // The permanent loads are made into a combination once, with the first list, since the common
  // part repeats in the others. It is made without being asked for when that list has no
  // variables, as the generators below would then produce nothing.
  if (prima && (o.soloPermanenti || v.empty())) AppendBase(ConPermanenti(l), inizio);
  if (o.metodo == GENERAZIONE_COMBINATORIA)
    GeneraCombinatorie(o, l, v, inizio);
  else
    GeneraProbabilistiche(l, v, inizio);
  if (o.sismica) {
    // Starts empty instead of from ConPermanenti, so that all the non-exceptional terms enter in
    // list order; SetCombinazioneSismica then corrects the variable ones.
    cCOMBINAZIONE c;
    for (std::int32_t k : l)
      if (!Cond(k).IsTipoA()) c.AddCondizione(k, 1.0);
    SetCombinazioneSismica(c, o);
    AppendBase(std::move(c), inizio);
  }
  AggiornaConteggi();
}

cCOMBINAZIONE Eccezionale() {
  cCOMBINAZIONE c;
  c.tipo = COMBINAZIONE_ECCEZ;
  c.segnoVerticale = 0.0;
  return c;
}

// Variable conditions enter at their psi2, anything else in full.
void AddTermineEccezionale(cCOMBINAZIONE& c, std::int32_t k) {
  c.AddCondizione(k, Cond(k).IsVariabile() ? Cond(k).psi2 : 1.0);
}

// Per exceptional condition, one combination per group of variable
// conditions, with the common list.
void GeneraEccezionaliGruppi() {
  const ListaCondizioni comune = ListaComune();
  std::vector<bool> inComune(std::size_t(NumeroCondizioni()), false);
  for (std::int32_t i : comune) inComune[std::size_t(i)] = true;
  for (std::int32_t e = 0; e < NumeroCondizioni(); ++e) {
    if (!Cond(e).IsTipoA()) continue;
    // Cleared for each exceptional condition, so that each of them meets all the groups: two
    // exceptional conditions and three groups give six combinations.
    std::vector<bool> presa(std::size_t(NumeroCondizioni()), false);
    for (std::int32_t i = 0; i < NumeroCondizioni(); ++i) {
      // What passes here is a variable condition with a group of its own. If there is none, the
      // list stays empty and AppendEccezionali builds the exceptional combinations itself.
      if (Cond(i).IsTipoA() || inComune[std::size_t(i)] || presa[std::size_t(i)]) continue;
      cCOMBINAZIONE c = Eccezionale();
      AddTermineEccezionale(c, e);
      // Another exceptional condition of the same group never joins: two
      // exceptional actions do not act together.
      for (std::int32_t k = i; k < NumeroCondizioni(); ++k) {
        if (presa[std::size_t(k)] || Cond(k).IsTipoA() || Cond(k).gruppo != Cond(i).gruppo) continue;
        presa[std::size_t(k)] = true;
        AddTermineEccezionale(c, k);
      }
      for (std::int32_t k : comune) AddTermineEccezionale(c, k);
      CombinazioniEccezionali.push_back(std::move(c));
    }
  }
}

// Looks at all the lists before anything is generated, so a refusal never leaves half a generation
// behind.
bool ListeGenerabili(const OPZIONI_GENERAZIONE& o, const std::vector<ListaCondizioni>& liste) {
  if (o.metodo != GENERAZIONE_COMBINATORIA) return true;
  for (const ListaCondizioni& l : liste) {
    if (std::int32_t(Variabili(l).size()) <= MAX_VARIABILI_COMBINATORIO) continue;
    const std::string massimo = std::to_string(MAX_VARIABILI_COMBINATORIO);
    MsgOk(Lingua == 1 ? "The combinatorial method allows at most " + massimo +
                            " variable load cases per group.\nNo combination was generated: "
                            "use the probabilistic method or group the load cases."
                      : "Il metodo combinatorio ammette al massimo " + massimo +
                            " condizioni variabili per gruppo.\nNessuna combinazione è stata "
                            "generata: usare il metodo probabilistico o raggruppare le condizioni.",
          "");
    return false;
  }
  return true;
}

// ---- calculation generation ----

void AppendCopie(const std::vector<std::size_t>& indici, std::int32_t tipo) {
  for (std::size_t i : indici) {
    // Copied out before the push_back: a reference into the vector would dangle if the vector grew
    // and moved its elements.
    cCOMBINAZIONE c = Combinazioni[i];
    c.tipo = tipo;
    Combinazioni.push_back(std::move(c));
  }
}

void AppendGemelliVerticali() {
  // The size is fixed before the loop, so the appended twins are not visited and given twins in
  // turn.
  const std::size_t n = Combinazioni.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!Combinazioni[i].sismica) continue;
    cCOMBINAZIONE c = Combinazioni[i];
    c.segnoVerticale = -1.0;
    Combinazioni.push_back(std::move(c));
  }
}

// Overwrites the type of all the combinations present, so it must run before the exceptional and
// service ones are appended. Coming after the vertical twins, the A2-M2 copies inherit both signs:
// three combinations, one of them seismic, become four with the twin and eight with A2-M2.
void ImpostaTipi(const OPZIONI_GENERAZIONE& o) {
  const std::int32_t tipo = Lavoro.normativa == NORMATIVA_DM88_SL ? COMBINAZIONE_SLU : COMBINAZIONE_A1M1;
  for (cCOMBINAZIONE& c : Combinazioni) c.tipo = tipo;
  if (!Lavoro.IsNTC() || !o.generaA2M2) return;
  std::vector<std::size_t> tutte(Combinazioni.size());
  for (std::size_t i = 0; i < tutte.size(); ++i) tutte[i] = i;
  AppendCopie(tutte, COMBINAZIONE_A2M2);
}

void AppendEccezionali() {
  // The grouped combinations take precedence and are used up here. With none waiting, each
  // exceptional condition gets one combination with all the non-exceptional conditions.
  if (!CombinazioniEccezionali.empty()) {
    Combinazioni.insert(Combinazioni.end(), CombinazioniEccezionali.begin(),
                        CombinazioniEccezionali.end());
    CombinazioniEccezionali.clear();
    return;
  }
  for (std::int32_t e = 0; e < NumeroCondizioni(); ++e) {
    if (!Cond(e).IsTipoA()) continue;
    cCOMBINAZIONE c = Eccezionale();
    for (std::int32_t k = 0; k < NumeroCondizioni(); ++k)
      if (k == e || !Cond(k).IsTipoA()) AddTermineEccezionale(c, k);
    Combinazioni.push_back(std::move(c));
  }
}

// Rare, frequent and quasi-permanent copies of the non-seismic base
// combinations; the seismic ones are returned for the SLD copies.
std::vector<std::size_t> GeneraCopieSLE() {
  // Where the service copies begin. The duplicate search below starts here, so the ultimate
  // combinations already in the list are left alone.
  const std::size_t p = Combinazioni.size();
  std::vector<std::size_t> sismiche;
  for (std::size_t i = 0; i < CombinazioniBase.size(); ++i) {
    if (CombinazioniBase[i].sismica) {
      sismiche.push_back(i);
      continue;
    }
    for (std::int32_t tipo : {COMBINAZIONE_SLER, COMBINAZIONE_SLEF, COMBINAZIONE_SLEQ}) {
      cCOMBINAZIONE c = CombinazioniBase[i];
      c.tipo = tipo;
      c.UpdateCoeffPsi();
      Combinazioni.push_back(std::move(c));
    }
  }
  AggiornaConteggi();
  std::vector<bool> marcate(Combinazioni.size(), false);
  // Compares each copy with the earlier ones and stops at the first match, so the first of a set
  // of equals survives. Deletion waits until the search is over because the marks are indices into
  // the full list.
  for (std::size_t b = p + 1; b < Combinazioni.size(); ++b)
    for (std::size_t i = p; i < b && !marcate[b]; ++i)
      marcate[b] = CombinazioniUguali(std::int32_t(b), std::int32_t(i), 0, RegolaNormativa()) != 0;
  DeleteMarcate(marcate);
  return sismiche;
}

void GeneraCombinazioniSLE(bool sisma) {
  // Runs even without the seismic option, since it also appends the static service copies. The
  // indices it returns refer to CombinazioniBase, not to Combinazioni.
  const std::vector<std::size_t> sismiche = GeneraCopieSLE();
  if (!sisma) return;
  for (std::size_t i : sismiche) {
    cCOMBINAZIONE c = CombinazioniBase[i];
    c.tipo = COMBINAZIONE_SLEQ;
    c.sismica = 1;
    c.dominante = -1;
    // Under the NTC codes a seismic service combination comes twice, with vertical sign +1 and
    // then -1; other codes get one, with sign 0. The coefficients stay those of the seismic base
    // combination.
    c.segnoVerticale = Lavoro.IsNTC() ? 1.0 : 0.0;
    Combinazioni.push_back(c);
    if (!Lavoro.IsNTC()) continue;
    c.segnoVerticale = -1.0;
    Combinazioni.push_back(std::move(c));
  }
}

bool IsUltimaSismica(const cCOMBINAZIONE& c) {
  return c.sismica && (c.tipo == COMBINAZIONE_A1M1 || c.tipo == COMBINAZIONE_A2M2);
}

// Seismic A1-M1 combinations equal to another seismic ultimate one.
void RemoveSismicheA1M1() {
  const std::size_t n = Combinazioni.size();
  std::vector<bool> marcate(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (i == j || !IsUltimaSismica(Combinazioni[i]) || !IsUltimaSismica(Combinazioni[j])) continue;
      // Any type may match here, so that an A1-M1 combination can be found equal to an A2-M2 one.
      // The design values are compared with each side's own partial factors, and the vertical
      // signs must agree when the vertical coefficient is not zero.
      if (!CombinazioniUguali(std::int32_t(i), std::int32_t(j), 1, kRegolaQualsiasiTipo)) continue;
      if (Combinazioni[i].tipo == COMBINAZIONE_A1M1)
        marcate[i] = true;
      else if (Combinazioni[j].tipo == COMBINAZIONE_A1M1)
        marcate[j] = true;
    }
  }
  DeleteMarcate(marcate);
}

// Service combinations last, in their order; the others by type, stable.
void OrdinaCombinazioni() {
  auto chiave = [](const cCOMBINAZIONE& c) { return IsTipoServizio(c.tipo) ? kChiaveServizio : c.tipo; };
  std::stable_sort(Combinazioni.begin(), Combinazioni.end(),
                   [&](const cCOMBINAZIONE& a, const cCOMBINAZIONE& b) { return chiave(a) < chiave(b); });
}

// ---- removing a condition ----

void RemoveCondizione(std::int32_t c, ArrayCombinazioni& combinazioni) {
  for (cCOMBINAZIONE& k : combinazioni) {
    // Every term of c goes, not only the first: a second one would be
    // renumbered onto the next condition.
    for (std::int32_t t = k.NumeroCondizioni(); t-- > 0;)
      if (k.termini[std::size_t(t)].condizione == c) k.DeleteCondizione(t);
    // Closes the gap left by the removed condition: with 2 removed, terms on 1 and 3 become 1 and
    // 2. It has to follow the deletion, or the old 3 would be taken for the removed 2.
    for (TERMINE_COMBINAZIONE& t : k.termini)
      if (t.condizione > c) --t.condizione;
    // The dominant index follows the same renumbering. A value of -1, no dominant action, passes
    // through both branches unchanged.
    if (k.dominante == c)
      k.dominante = -1;
    else if (k.dominante > c)
      --k.dominante;
  }
}

// ---- stored steps ----

std::int32_t NumeroPassi() { return std::int32_t(PassiAnalisi.size()); }

// Whether the analysis ran step i with the seismic action: the stored
// step's own flag; a step not stored answers by its calculation combination.
bool IsSismicoNelCalcolo(std::int32_t i) {
  // The stored flag comes first because the combinations may have been edited since the analysis
  // ran.
  if (const PASSO_ANALISI* p = GetPasso(i)) return p->Sismico != 0;
  if (IsAnalisiFasi() || i < 0 || i >= std::int32_t(Combinazioni.size())) return false;
  return Combinazioni[std::size_t(i)].sismica != 0;
}

// Visits the stored steps after (or before) `corrente`, wrapping round, the
// current one last; the first that `valido` accepts, or -1.
template <class Pred>
std::int32_t CercaPasso(std::int32_t corrente, int direzione, Pred valido) {
  // With no stored steps the loop is skipped, so the modulo never divides by zero.
  const std::int32_t n = NumeroPassi();
  const std::int32_t d = direzione == 1 ? 1 : -1;
  for (std::int32_t k = 1; k <= n; ++k) {
    // Adding n before the second modulo keeps the index from going negative. With four steps,
    // going back from 0 visits 3, 2, 1 and finally 0 itself.
    const std::int32_t i = ((corrente + k * d) % n + n) % n;
    if (valido(i)) return i;
  }
  return -1;
}

}  // namespace

// Unlike IsSismicoNelCalcolo, this answers from the combinations or phases as they now stand, and
// falls back on the stored flag only where they cannot tell.
bool IsPassoConSisma(std::int32_t i) {
  const PASSO_ANALISI* p = GetPasso(i);
  if (!p) return false;
  if (RisultatiAnalisi.TipoAnalisi == ANALISI_COMBINAZIONI) {
    // A step past the combinations (a damaged file) keeps its own flag.
    if (std::size_t(i) >= Combinazioni.size()) return p->Sismico != 0;
    return Combinazioni[std::size_t(i)].sismica != 0;
  }
  // Phases whose earthquake is put in twice or taken away before it is in
  // (told on opening) say nothing sure of it: the engine's own flag does.
  for (std::size_t k = 0; k < OperazioniFase.size(); ++k)
    if (SismaFuoriOrdine(k)) return p->Sismico != 0;
  return IsElementoAttivo(FASE_SISMA, -1, p->Fase) != 0;
}

// Either source can fail the test: the type in the stored step or, outside phase analysis, that of
// the combination at the same index. A negative index is no step at all and answers false;
// TipoPasso gives -1 for it later.
bool PassoSenzaTipo(std::int32_t passo) {
  if (passo < 0) return false;
  const PASSO_ANALISI* p = GetPasso(passo);
  if (p && !limiti::kTipoPasso.Contiene(p->Tipo)) return true;
  if (IsAnalisiFasi() || std::size_t(passo) >= Combinazioni.size()) return false;
  return !limiti::kTipoCombinazione.Contiene(Combinazioni[std::size_t(passo)].tipo);
}

// In a phase analysis the type comes from the stored step, otherwise from the combination, so it
// is known even before any results exist. -1 stands for both no such step and a type out of range.
std::int32_t TipoPasso(std::int32_t i) {
  if (PassoSenzaTipo(i)) return -1;
  if (IsAnalisiFasi()) {
    const PASSO_ANALISI* p = GetPasso(i);
    return p ? p->Tipo : -1;
  }
  if (i < 0 || i >= std::int32_t(Combinazioni.size())) return -1;
  return Combinazioni[std::size_t(i)].tipo;
}

std::int32_t GeneraCombinazioniBase(OPZIONI_GENERAZIONE& opzioni) {
  CombinazioniEccezionali.clear();
  // Changes the caller's options: the combinatorial method is kept only for allowable stresses.
  if (Lavoro.normativa != NORMATIVA_DM88_TA) opzioni.metodo = GENERAZIONE_PROBABILISTICA;
  const std::vector<ListaCondizioni> liste = ListeCondizioni(opzioni);
  // On refusal the base list and its count stay as they were, but the exceptional list has already
  // been emptied.
  if (!ListeGenerabili(opzioni, liste)) return Lavoro.nCombinazioniBase;
  const std::size_t inizio = CombinazioniBase.size();
  for (std::size_t i = 0; i < liste.size(); ++i)
    GeneraCombinazioniGruppo(opzioni, liste[i], i == 0, inizio);
  if (opzioni.gruppi && HasGruppi()) GeneraEccezionaliGruppi();
  AggiornaConteggi();
  return Lavoro.nCombinazioniBase;
}

std::int32_t GeneraCombinazioniCalcolo(const OPZIONI_GENERAZIONE& opzioni) {
  // Replaces the whole calculation list, so combinations added or edited there by hand are lost.
  Combinazioni = CombinazioniBase;
  AggiornaConteggi();
  // Allowable stresses need one type only and stop here, without vertical twins, exceptional or
  // service combinations.
  if (Lavoro.normativa == NORMATIVA_DM88_TA) {
    for (cCOMBINAZIONE& c : Combinazioni) c.tipo = COMBINAZIONE_TAMM;
    return Lavoro.nCombinazioni;
  }
  // The order matters: twins first so that the typed copies inherit them, types next, and
  // exceptional combinations after the types so that their own is not overwritten.
  if (Lavoro.IsNTC()) AppendGemelliVerticali();
  ImpostaTipi(opzioni);
  AppendEccezionali();
  AggiornaConteggi();
  if (opzioni.generaSLE) GeneraCombinazioniSLE(opzioni.sismaSLE && opzioni.sismica);
  AggiornaConteggi();
  if (Lavoro.normativa == NORMATIVA_NTC2018 && !opzioni.sismicheA1M1) RemoveSismicheA1M1();
  RemoveTerminiNulli();
  OrdinaCombinazioni();
  return Lavoro.nCombinazioni;
}

void ResizeCombinazioni(std::vector<cCOMBINAZIONE>& combinazioni, std::int32_t n) {
  if (n <= 0) {
    // Swapping with an empty vector gives the memory back, which clear() would not do. The counts
    // in Lavoro are left to the caller.
    ArrayCombinazioni().swap(combinazioni);
    return;
  }
  combinazioni.resize(std::size_t(n));
}

// Returns the index to select afterwards: out of three, deleting 1 gives 1 and deleting 2 gives 1.
// Deleting the only one gives -1, the same answer as for an index out of range, where nothing is
// deleted and n is untouched. An already empty list gives 0.
std::int32_t DeleteCombinazione(std::int32_t i, std::int32_t& n,
                                std::vector<cCOMBINAZIONE>& combinazioni) {
  if (combinazioni.empty()) {
    n = 0;
    return 0;
  }
  if (i < 0 || i >= std::int32_t(combinazioni.size())) return -1;
  combinazioni.erase(combinazioni.begin() + i);
  n = std::int32_t(combinazioni.size());
  if (combinazioni.empty()) ArrayCombinazioni().swap(combinazioni);
  return i < n ? i : i - 1;
}

void DeleteTermine(std::int32_t indice, std::int32_t termine,
                   std::vector<cCOMBINAZIONE>& combinazioni) {
  if (indice < 0 || indice >= std::int32_t(combinazioni.size())) return;
  combinazioni[std::size_t(indice)].DeleteCondizione(termine);
}

// Works on a copy, leaving the project's list unchanged. Terms go from last to first because each
// deletion shifts those after it. A term naming no condition has design value 0 and goes too.
std::vector<cCOMBINAZIONE> CombinazioniSenzaTerminiNulli() {
  std::vector<cCOMBINAZIONE> combinazioni = Combinazioni;
  for (cCOMBINAZIONE& c : combinazioni)
    for (std::int32_t t = c.NumeroCondizioni(); t-- > 0;)
      if (ValoreProgetto(c, t) == 0.0) c.DeleteCondizione(t);  // exactly 0 only
  return combinazioni;
}

// Counts by comparing the two lists place by place, which works because only terms are dropped. A
// combination left without terms stays in the list.
std::int32_t RemoveTerminiNulli() {
  std::int32_t rimossi = 0;
  std::vector<cCOMBINAZIONE> senza = CombinazioniSenzaTerminiNulli();
  for (std::size_t i = 0; i < senza.size(); ++i)
    rimossi += Combinazioni[i].NumeroCondizioni() - senza[i].NumeroCondizioni();
  Combinazioni = std::move(senza);
  return rimossi;
}

int CombinazioniUguali(std::int32_t i, std::int32_t j, int segno, int regola) {
  const std::int32_t n = std::int32_t(Combinazioni.size());
  if (i < 0 || j < 0 || i >= n || j >= n) return 0;
  const cCOMBINAZIONE& a = Combinazioni[std::size_t(i)];
  const cCOMBINAZIONE& b = Combinazioni[std::size_t(j)];
  if (regola != kRegolaQualsiasiTipo && a.tipo != b.tipo) return 0;
  // Cheap tests before the terms are compared. Term counts include null terms, so a combination
  // with an extra zero term is not equal to one without it.
  if ((a.sismica != 0) != (b.sismica != 0) || a.NumeroCondizioni() != b.NumeroCondizioni()) return 0;
  // With no vertical coefficient the sign has no effect, so the +1 and -1 twins of a seismic
  // combination then count as equal.
  const bool verticale = OpzioniSisma[1].GetKv(0) != 0.0;
  if (Lavoro.IsNTC() && segno && a.sismica && b.sismica && verticale &&
      regola != kRegolaStessoTipo && Segno(a.segnoVerticale) != Segno(b.segnoVerticale))
    return 0;
  return ConfrontaTermini(a, b) ? 1 : 0;
}

// Changes nothing; pairs hold indices from 0, the later combination first. Three equal
// combinations are found as (2,1), (2,0), (1,0) and returned as (1,0), (2,1), (2,0), the stable
// sort keeping the order within the same first index.
std::vector<std::pair<std::int32_t, std::int32_t>> FindCombinazioniUguali(int segno, int soloSLE) {
  std::vector<std::pair<std::int32_t, std::int32_t>> coppie;
  const int regola = RegolaNormativa();
  for (std::int32_t b = std::int32_t(Combinazioni.size()) - 1; b >= 1; --b) {
    for (std::int32_t i = b - 1; i >= 0; --i) {
      if (soloSLE && !(IsTipoServizio(Combinazioni[std::size_t(b)].tipo) && IsTipoServizio(Combinazioni[std::size_t(i)].tipo)))
        continue;
      if (!CombinazioniUguali(b, i, segno, regola)) continue;
      const bool presente = std::any_of(coppie.begin(), coppie.end(), [&](const auto& p) {
        return (p.first == b && p.second == i) || (p.first == i && p.second == b);
      });
      if (!presente) coppie.emplace_back(b, i);
    }
  }
  std::stable_sort(coppie.begin(), coppie.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  return coppie;
}

// Of a set of equals the earliest remains. With 0, 1 and 2 equal, 2 goes because of 1, then 1
// because of 0, and the result is 2. Working downwards, an erasure never moves a combination still
// to be examined.
std::int32_t RemoveCombinazioniUguali(int segno, int soloSLE) {
  std::int32_t rimosse = 0;
  const int regola = RegolaNormativa();
  for (std::int32_t b = std::int32_t(Combinazioni.size()) - 1; b >= 1; --b) {
    for (std::int32_t i = b - 1; i >= 0; --i) {
      if (soloSLE && !(IsTipoServizio(Combinazioni[std::size_t(b)].tipo) && IsTipoServizio(Combinazioni[std::size_t(i)].tipo)))
        continue;
      if (!CombinazioniUguali(b, i, segno, regola)) continue;
      DeleteCombinazione(b, Lavoro.nCombinazioni, Combinazioni);
      ++rimosse;
      // Combination b no longer exists, so the inner loop must not go on comparing its index.
      break;
    }
  }
  AggiornaConteggi();
  return rimosse;
}

void RemoveCondizioneCombinazioni(std::int32_t c) {
  RemoveCondizione(c, Combinazioni);
  RemoveCondizione(c, CombinazioniBase);
  // Kept for the next calculation generation: it must follow the renumbering too.
  RemoveCondizione(c, CombinazioniEccezionali);
}

int HasVerificheSLE() {
  if (MetodoVerifica.metodo == 1) return 0;  // allowable stresses
  // With results present the stored steps decide; without them, the phase option or the types in
  // the combination list do.
  if (Lavoro.risultati)
    return std::any_of(PassiAnalisi.begin(), PassiAnalisi.end(),
                       [](const PASSO_ANALISI& p) { return p.IsEsercizio() != 0; })
               ? 1
               : 0;
  if (IsAnalisiFasi()) return OpzioniAnalisi.analisiSLE ? 1 : 0;
  return std::any_of(Combinazioni.begin(), Combinazioni.end(),
                     [](const cCOMBINAZIONE& c) { return IsTipoServizio(c.tipo); })
             ? 1
             : 0;
}

// Returns -1 when no step qualifies. The current step is tried last, so it comes back when it is
// the only one that does. An `escluso` of -1 excludes no class.
std::int32_t GetPassoSLE(std::int32_t corrente, int direzione, std::int32_t escluso) {
  if (!HasVerificheSLE()) return -1;
  return CercaPasso(corrente, direzione, [&](std::int32_t i) {
    const std::int32_t t = PassiAnalisi[std::size_t(i)].Tipo;
    // A step the checks skip has no crack records to show; a service phase
    // is of the class the analysis options give phases.
    return IsTipoServizio(t) && (escluso == -1 || TipoEsercizio(t) != escluso) && IsCombinazioneDaVerificare(i);
  });
}

bool IsTipoServizio(std::int32_t t) {
  return t == COMBINAZIONE_SLEQ || t == COMBINAZIONE_SLEF || t == COMBINAZIONE_SLER ||
         t == COMBINAZIONE_ESE;
}

// The filter for the stability check. Under NTC2018, for example, an A2-M2 step passes, a
// quasi-permanent one passes only if it was run with the earthquake, and A1-M1 does not. NTC2008
// accepts A2-M2 alone, and a step without a valid type is refused.
int IsCombinazioneVerifica(std::int32_t indice) {
  const std::int32_t t = TipoPasso(indice);
  if (t < 0) return 0;
  if (Lavoro.IsNTC() && t == COMBINAZIONE_A1M1) return 0;
  if (t == COMBINAZIONE_ECCEZ) return 0;
  if (Lavoro.normativa == NORMATIVA_NTC2008 && t != COMBINAZIONE_A2M2) return 0;
  if (Lavoro.normativa == NORMATIVA_NTC2018 && !IsSismicoNelCalcolo(indice) &&
      (t == COMBINAZIONE_SLEQ || t == COMBINAZIONE_SLEF || t == COMBINAZIONE_SLER))
    return 0;
  return 1;
}

bool PassoConStabilita(std::int32_t passo) {
  return CerchioConStrisce(passo) != nullptr && IsCombinazioneVerifica(passo) != 0;
}

double GetFSStabilitaRichiesto(std::int32_t passo) {
  // A step that is not stored counts as static.
  const PASSO_ANALISI* p = GetPasso(passo);
  const bool sismico = p && p->Sismico != 0;
  // Relies on the numeric order of the code constants: from NTC2008 upwards the required factor is
  // the partial factor GammaR, seismic set at index 1 and static at 0; below it, the factors set
  // in the analysis options.
  if (Lavoro.normativa >= NORMATIVA_NTC2008) return CoeffParziali[sismico ? 1 : 0].GammaR();
  return sismico ? OpzioniAnalisi.fsSismico : OpzioniAnalisi.fsStatico;
}

bool StabilitaNonSoddisfatta(std::int32_t passo) {
  // PassoConStabilita must come first: it makes sure the circle exists before its FS is read
  // through the pointer.
  return PassoConStabilita(passo) && FattoreInsufficiente(CerchioConStrisce(passo)->FS, GetFSStabilitaRichiesto(passo));
}

std::int32_t GetPassoStabilita(std::int32_t corrente, int direzione) {
  const std::int32_t i = CercaPasso(corrente, direzione, PassoConStabilita);
  // None found is reported as -2, not the -1 that GetPassoSLE uses, so callers cannot share one
  // test for equality.
  return i < 0 ? -2 : i;
}
