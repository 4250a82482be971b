/*
 * Checks how load combinations are generated, compared, pruned and renumbered, and how analysis
 * steps are then picked for the service and stability checks. The functions under test share
 * global lists and counters, so a test that touches them first builds a Modello or a fixture
 * project, then sets its options, calls the functions and reads the globals back. Generation has
 * two stages: the base list is filled first, and the calculation list is derived from it by adding
 * types, signs and service copies. Descrivi turns combinations into short strings, so expected
 * lists are compared as text, order included.
 */
#include "model/U_defcombinazioni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "GlobaliTemporanei.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Sisma.h"
#include "model/U_gestionefasi.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_U_defcombinazioni {

// The three default psi values differ, so a coefficient in an expected string shows which one was
// applied: 0.7 is psi0, 0.5 is psi1 and 0.3 is psi2. Group 0 means the condition belongs to no
// group.
CONDIZIONE Cond(std::int32_t tipo, std::int32_t gruppo = 0, double psi0 = 0.7, double psi1 = 0.5,
                double psi2 = 0.3) {
  CONDIZIONE c;
  c.tipo = tipo;
  c.gruppo = gruppo;
  c.psi0 = psi0;
  c.psi1 = psi1;
  c.psi2 = psi2;
  return c;
}

// Every global the generator reads or writes, restored afterwards.
class Modello {
 public:
  // Leaves MetodoVerifica, OpzioniAnalisi, OpzioniSisma and Lavoro.risultati alone, so a test
  // whose result depends on them has to assign them after building the Modello.
  Modello(std::int32_t normativa, std::vector<CONDIZIONE> condizioni) {
    Lavoro.normativa = normativa;
    Condizioni = std::move(condizioni);
    // The count is read from the global because the parameter has just been moved from. It must
    // match the vector size.
    Lavoro.nCondizioni = std::int32_t(Condizioni.size());
    // Slot 0 holds the static partial factors and slot 1 the seismic ones. Comparisons and
    // null-term removal work on factored values, so the sets must be in place before any call.
    CoeffParziali[0].SetDefaultsStatici();
    CoeffParziali[1].SetDefaultsSismici();
    Combinazioni.clear();
    CombinazioniBase.clear();
    CombinazioniEccezionali.clear();
    PassiAnalisi.clear();
    Lavoro.nCombinazioni = Lavoro.nCombinazioniBase = 0;
  }
};

// "type [s+|s-|s0] cond:coeff ..." with the leader as "*cond" when set.
std::string Descrivi(const cCOMBINAZIONE& c) {
  // Terms are printed in stored order, not sorted, so a change in the order in which the generator
  // adds conditions also fails the tests. The favourable flag of a term is not printed.
  std::string s = std::to_string(c.tipo);
  // The vertical sign appears only for seismic combinations: a positive value gives "s+", a
  // negative one "s-" and zero "s0".
  if (c.sismica) s += c.segnoVerticale > 0 ? " s+" : (c.segnoVerticale < 0 ? " s-" : " s0");
  for (std::int32_t t = 0; t < c.NumeroCondizioni(); ++t) {
    char buf[32];
    // termini and coefficienti are parallel arrays read with the same index. %g drops trailing
    // zeros, so 1.0 prints as "1" and 0.30 as "0.3".
    std::snprintf(buf, sizeof buf, " %d:%g", c.termini[std::size_t(t)].condizione,
                  c.coefficienti[std::size_t(t)]);
    s += buf;
  }
  // The leader is a condition index, not a position among the terms, and a negative value means
  // none. It can therefore be printed even when no term names it.
  if (c.dominante >= 0) s += " *" + std::to_string(c.dominante);
  return s;
}

std::vector<std::string> Descrivi(const std::vector<cCOMBINAZIONE>& v) {
  std::vector<std::string> r;
  for (const cCOMBINAZIONE& c : v) r.push_back(Descrivi(c));
  return r;
}

// Condition 0 is the permanent load, and 1 and 2 are variable loads without a group. These
// positions are the numbers before the colon in the expected strings.
const std::vector<CONDIZIONE> kGQ1Q2 = {Cond(CONDIZIONE_P), Cond(CONDIZIONE_V), Cond(CONDIZIONE_V)};

// One row gives the options and both expected lists: base after the first stage, calcolo after the
// second. In "5 0:1 1:0.5 2:0.3 *1", type 5 has condition 1 leading at psi1 while condition 2
// follows at psi2. Type 6 uses 1 and psi0 instead, and type 4 uses psi2 for both variables.
struct CasoGenerazione {
  const char* nome;
  std::int32_t normativa;
  std::int32_t metodo;
  std::int32_t sismica;
  std::int32_t sismaSLE;
  std::vector<std::string> base;
  std::vector<std::string> calcolo;
};

// G permanent, Q1 and Q2 variable with psi 0.7, 0.5, 0.3.
const std::vector<CasoGenerazione> kCasiGenerazione = {
    {"TensioniCombinatorio", 0, 0, 1, 0,
     {"0 0:1 1:0.8 2:0.8", "0 0:1 1:0.8", "0 0:1 2:0.8", "0 s+ 0:1 1:0.5 2:0.5"},
     {"0 0:1 1:0.8 2:0.8", "0 0:1 1:0.8", "0 0:1 2:0.8", "0 s+ 0:1 1:0.5 2:0.5"}},
    {"TensioniCombinatorioSenzaSisma", 0, 0, 0, 0,
     {"0 0:1 1:0.8 2:0.8", "0 0:1 1:0.8", "0 0:1 2:0.8"},
     {"0 0:1 1:0.8 2:0.8", "0 0:1 1:0.8", "0 0:1 2:0.8"}},
    {"TensioniProbabilistico", 0, 1, 1, 0,
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2", "0 s+ 0:1 1:1 2:1"},
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2", "0 s+ 0:1 1:1 2:1"}},
    // Above edition 0 the method is always probabilistic. The second
    // quasi-permanent copy equals the first and goes.
    {"StatiLimite", 1, 0, 1, 0,
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2", "0 s+ 0:1 1:1 2:1"},
     {"7 0:1 1:1 2:0.7 *1", "7 0:1 1:0.7 2:1 *2", "7 s+ 0:1 1:1 2:1", "6 0:1 1:1 2:0.7 *1",
      "5 0:1 1:0.5 2:0.3 *1", "4 0:1 1:0.3 2:0.3 *1", "6 0:1 1:0.7 2:1 *2", "5 0:1 1:0.3 2:0.5 *2"}},
    {"StatiLimiteSismaSLE", 1, 1, 1, 1,
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2", "0 s+ 0:1 1:1 2:1"},
     {"7 0:1 1:1 2:0.7 *1", "7 0:1 1:0.7 2:1 *2", "7 s+ 0:1 1:1 2:1", "6 0:1 1:1 2:0.7 *1",
      "5 0:1 1:0.5 2:0.3 *1", "4 0:1 1:0.3 2:0.3 *1", "6 0:1 1:0.7 2:1 *2", "5 0:1 1:0.3 2:0.5 *2",
      "4 s0 0:1 1:1 2:1"}},
    {"Ntc2008", 2, 1, 1, 0,
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2", "0 s+ 0:1 1:0.3 2:0.3"},
     {"2 0:1 1:1 2:0.7 *1", "2 0:1 1:0.7 2:1 *2", "2 s+ 0:1 1:0.3 2:0.3", "2 s- 0:1 1:0.3 2:0.3",
      "3 0:1 1:1 2:0.7 *1", "3 0:1 1:0.7 2:1 *2", "3 s+ 0:1 1:0.3 2:0.3", "3 s- 0:1 1:0.3 2:0.3",
      "6 0:1 1:1 2:0.7 *1", "5 0:1 1:0.5 2:0.3 *1", "4 0:1 1:0.3 2:0.3 *1", "6 0:1 1:0.7 2:1 *2",
      "5 0:1 1:0.3 2:0.5 *2"}},
    {"Ntc2008SenzaSisma", 2, 1, 0, 0,
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2"},
     {"2 0:1 1:1 2:0.7 *1", "2 0:1 1:0.7 2:1 *2", "3 0:1 1:1 2:0.7 *1", "3 0:1 1:0.7 2:1 *2",
      "6 0:1 1:1 2:0.7 *1", "5 0:1 1:0.5 2:0.3 *1", "4 0:1 1:0.3 2:0.3 *1", "6 0:1 1:0.7 2:1 *2",
      "5 0:1 1:0.3 2:0.5 *2"}},
    {"Ntc2008SismaSLE", 2, 1, 1, 1,
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2", "0 s+ 0:1 1:0.3 2:0.3"},
     {"2 0:1 1:1 2:0.7 *1", "2 0:1 1:0.7 2:1 *2", "2 s+ 0:1 1:0.3 2:0.3", "2 s- 0:1 1:0.3 2:0.3",
      "3 0:1 1:1 2:0.7 *1", "3 0:1 1:0.7 2:1 *2", "3 s+ 0:1 1:0.3 2:0.3", "3 s- 0:1 1:0.3 2:0.3",
      "6 0:1 1:1 2:0.7 *1", "5 0:1 1:0.5 2:0.3 *1", "4 0:1 1:0.3 2:0.3 *1", "6 0:1 1:0.7 2:1 *2",
      "5 0:1 1:0.3 2:0.5 *2", "4 s+ 0:1 1:0.3 2:0.3", "4 s- 0:1 1:0.3 2:0.3"}},
    // The seismic factor set makes A1 and A2 equal: the seismic A1-M1 pair goes.
    {"Ntc2018", 3, 1, 1, 0,
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2", "0 s+ 0:1 1:0.3 2:0.3"},
     {"2 0:1 1:1 2:0.7 *1", "2 0:1 1:0.7 2:1 *2", "3 0:1 1:1 2:0.7 *1", "3 0:1 1:0.7 2:1 *2",
      "3 s+ 0:1 1:0.3 2:0.3", "3 s- 0:1 1:0.3 2:0.3", "6 0:1 1:1 2:0.7 *1", "5 0:1 1:0.5 2:0.3 *1",
      "4 0:1 1:0.3 2:0.3 *1", "6 0:1 1:0.7 2:1 *2", "5 0:1 1:0.3 2:0.5 *2"}},
    {"Ntc2018SenzaSisma", 3, 1, 0, 0,
     {"0 0:1 1:1 2:0.7 *1", "0 0:1 1:0.7 2:1 *2"},
     {"2 0:1 1:1 2:0.7 *1", "2 0:1 1:0.7 2:1 *2", "3 0:1 1:1 2:0.7 *1", "3 0:1 1:0.7 2:1 *2",
      "6 0:1 1:1 2:0.7 *1", "5 0:1 1:0.5 2:0.3 *1", "4 0:1 1:0.3 2:0.3 *1", "6 0:1 1:0.7 2:1 *2",
      "5 0:1 1:0.3 2:0.5 *2"}},
};

// Under normativa 2 the three base combinations become thirteen. The two static ones and the
// seismic one, split into s+ and s-, make four, repeated for types 2 and 3 to give eight. Two
// leaders then add five service combinations, since their type 4 copies are equal and one is
// dropped.
TEST(GeneraCombinazioni, PerNormativaConESenzaSisma) {
  for (const CasoGenerazione& k : kCasiGenerazione) {
    SCOPED_TRACE(k.nome);
    Modello m(k.normativa, kGQ1Q2);
    OPZIONI_GENERAZIONE o;
    o.metodo = k.metodo;
    o.sismica = k.sismica;
    o.sismaSLE = k.sismaSLE;
    // These two factors show up only in the combinatorial rows, as 0.8 on static variable terms
    // and 0.5 on seismic ones. The probabilistic rows take their coefficients from the psi values
    // instead.
    o.coeffStatico = 0.8;
    o.coeffSismico = 0.5;
    EXPECT_EQ(GeneraCombinazioniBase(o), std::int32_t(k.base.size()));
    EXPECT_EQ(Descrivi(CombinazioniBase), k.base);
    // Must follow the base call, because it works from CombinazioniBase. The return value,
    // Lavoro.nCombinazioni and the vector size all have to agree.
    EXPECT_EQ(GeneraCombinazioniCalcolo(o), std::int32_t(k.calcolo.size()));
    EXPECT_EQ(Lavoro.nCombinazioni, std::int32_t(Combinazioni.size()));
    EXPECT_EQ(Descrivi(Combinazioni), k.calcolo);
    if (k.normativa > 0) {
      // The generator writes the method back into the options: the StatiLimite row starts with
      // metodo 0 and must end up probabilistic.
      EXPECT_EQ(o.metodo, GENERAZIONE_PROBABILISTICA);
    }
  }
}

// With no variable load there is no subset to enumerate and no leader to choose, so both methods
// must fall back to one permanent combination plus its seismic one, even with soloPermanenti at 0.
TEST(GeneraCombinazioni, SenzaVariabiliSoloPermanentiComunque) {
  for (std::int32_t metodo : {0, 1}) {
    Modello m(0, {Cond(CONDIZIONE_P), Cond(CONDIZIONE_PNS)});
    OPZIONI_GENERAZIONE o;
    o.metodo = metodo;
    o.soloPermanenti = 0;
    GeneraCombinazioniBase(o);
    EXPECT_EQ(Descrivi(CombinazioniBase),
              (std::vector<std::string>{"0 0:1 1:1", "0 s+ 0:1 1:1"}));
  }
}

// The permanent-only combination comes first, followed by the non-empty subsets of the two
// variables: both, the first alone, the second alone. That is 2^2 - 1 = 3 after the leading one.
TEST(GeneraCombinazioni, SoloPermanentiInTestaQuandoChiesto) {
  Modello m(0, kGQ1Q2);
  OPZIONI_GENERAZIONE o;
  o.soloPermanenti = 1;
  o.sismica = 0;
  GeneraCombinazioniBase(o);
  EXPECT_EQ(Descrivi(CombinazioniBase),
            (std::vector<std::string>{"0 0:1", "0 0:1 1:1 2:1", "0 0:1 1:1", "0 0:1 2:1"}));
}

// Twelve variables are accepted and give 2^12 - 1 = 4095 subsets, while thirteen are refused. The
// message texts below spell out 12, so changing MAX_VARIABILI_COMBINATORIO means changing those
// literals too.
TEST(GeneraCombinazioni, CombinatorioOltreIlLimiteSiFermaConMessaggio) {
  std::vector<CONDIZIONE> c{Cond(CONDIZIONE_P)};
  for (int i = 0; i < MAX_VARIABILI_COMBINATORIO; ++i) c.push_back(Cond(CONDIZIONE_V));
  {
    Modello m(0, c);
    ScriptedServices ui;
    // Declared after ui, so it is destroyed first and never outlives the object it refers to.
    ScopedPlatformServices installato{ui};
    OPZIONI_GENERAZIONE o;
    o.sismica = 0;
    EXPECT_EQ(GeneraCombinazioniBase(o), (1 << MAX_VARIABILI_COMBINATORIO) - 1);
    EXPECT_TRUE(ui.Messages().empty());
  }
  // One more, and also far past 31 where 2^j - 1 would overflow.
  for (int extra : {1, 40}) {
    std::vector<CONDIZIONE> troppe = c;
    for (int i = 0; i < extra; ++i) troppe.push_back(Cond(CONDIZIONE_V));
    Modello m(0, troppe);
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    OPZIONI_GENERAZIONE o;
    EXPECT_EQ(GeneraCombinazioniBase(o), 0);
    // A refusal leaves the base list empty rather than partly filled, and returns 0 with a single
    // message.
    EXPECT_TRUE(CombinazioniBase.empty());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.find("al massimo 12 condizioni variabili"), std::string::npos);
    {
      Conserva<std::int32_t> lingua{Lingua};
      Lingua = 1;
      EXPECT_EQ(GeneraCombinazioniBase(o), 0);
      // The script keeps the earlier message, so the second refusal is found at index 1. The text
      // is chosen from Lingua at the time of the call.
      ASSERT_EQ(ui.Messages().size(), 2u);
      EXPECT_EQ(ui.Messages()[1].text,
                "The combinatorial method allows at most 12 variable load cases per group.\n"
                "No combination was generated: use the probabilistic method or group the load "
                "cases.");
    }
    // The probabilistic method has no such limit.
    o.metodo = GENERAZIONE_PROBABILISTICA;
    // One combination for each leading variable plus one seismic combination. With 13 variables
    // that is 14, the same as the 13 variables plus the permanent condition in troppe.
    EXPECT_EQ(GeneraCombinazioniBase(o), std::int32_t(troppe.size()));
  }
}

// Each group is combined with the conditions that have no group, so Q1 and Q2 never meet. Group 1
// gives three static subsets and a seismic combination. Group 2 gives the same, less the duplicate
// of G + Q3, which makes seven. The exceptional load is kept in its own list, once per group, with
// the variables at psi2.
TEST(GeneraCombinazioni, GruppiSenzaDoppioniEConEccezionali) {
  // G, Q1 group 1, Q2 group 2, Q3 no group, E exceptional.
  Modello m(0, {Cond(CONDIZIONE_P), Cond(CONDIZIONE_V, 1), Cond(CONDIZIONE_V, 2), Cond(CONDIZIONE_V),
                Cond(CONDIZIONE_A)});
  OPZIONI_GENERAZIONE o;
  o.gruppi = 1;
  o.sismica = 1;
  GeneraCombinazioniBase(o);
  // G + Q3 alone comes once, not once per group.
  EXPECT_EQ(Descrivi(CombinazioniBase),
            (std::vector<std::string>{"0 0:1 1:1 3:1", "0 0:1 1:1", "0 0:1 3:1", "0 s+ 1:1 0:1 3:1",
                                      "0 0:1 2:1 3:1", "0 0:1 2:1", "0 s+ 2:1 0:1 3:1"}));
  EXPECT_EQ(Descrivi(CombinazioniEccezionali),
            (std::vector<std::string>{"8 4:1 1:0.3 0:1 3:0.3", "8 4:1 2:0.3 0:1 3:0.3"}));

  // Only the second stage runs again after this change. The seven base combinations keep their
  // terms and take type 7, and the exceptional ones are appended as type 8.
  Lavoro.normativa = NORMATIVA_DM88_SL;
  o.generaSLE = 0;
  GeneraCombinazioniCalcolo(o);
  EXPECT_EQ(Descrivi(Combinazioni),
            (std::vector<std::string>{"7 0:1 1:1 3:1", "7 0:1 1:1", "7 0:1 3:1", "7 s+ 1:1 0:1 3:1",
                                      "7 0:1 2:1 3:1", "7 0:1 2:1", "7 s+ 2:1 0:1 3:1",
                                      "8 4:1 1:0.3 0:1 3:0.3", "8 4:1 2:0.3 0:1 3:0.3"}));
  // The second stage takes over the exceptional combinations and empties their list.
  EXPECT_TRUE(CombinazioniEccezionali.empty());
}

// Only a group on a variable load splits the generation. Here group 3 sits on the permanent load
// and the variable has none, so asking for groups must still give the single ungrouped
// combination.
TEST(GeneraCombinazioni, GruppiSoloSuPermanentiGeneranoComeSenzaGruppi) {
  Modello m(0, {Cond(CONDIZIONE_P, 3), Cond(CONDIZIONE_V)});
  OPZIONI_GENERAZIONE o;
  o.gruppi = 1;
  o.sismica = 0;
  EXPECT_EQ(GeneraCombinazioniBase(o), 1);
  EXPECT_EQ(Descrivi(CombinazioniBase), (std::vector<std::string>{"0 0:1 1:1"}));
}

// The two exceptional loads never act together, and each appears once as type 8 rather than once
// for type 2 and again for type 3.
TEST(GeneraCombinazioni, EccezionaleSenzaGruppi) {
  Modello m(2, {Cond(CONDIZIONE_P), Cond(CONDIZIONE_V), Cond(CONDIZIONE_A), Cond(CONDIZIONE_A)});
  OPZIONI_GENERAZIONE o;
  o.sismica = 0;
  o.generaSLE = 0;
  GeneraCombinazioniBase(o);
  GeneraCombinazioniCalcolo(o);
  // Each exceptional condition alone, with the others at psi2.
  EXPECT_EQ(Descrivi(Combinazioni),
            (std::vector<std::string>{"2 0:1 1:1 *1", "3 0:1 1:1 *1", "8 0:1 1:0.3 2:1",
                                      "8 0:1 1:0.3 3:1"}));
}

// Each of the three leaders produces a service set. The rare copies differ in which variable has
// coefficient 1, so three remain. The quasi-permanent copies put every variable at psi2 = 0.3 and
// are identical, so one remains.
TEST(GeneraCombinazioni, CopieQuasiPermanentiUgualiNeRestaUna) {
  Modello m(2, {Cond(CONDIZIONE_P), Cond(CONDIZIONE_V), Cond(CONDIZIONE_V), Cond(CONDIZIONE_V)});
  OPZIONI_GENERAZIONE o;
  o.sismica = 0;
  GeneraCombinazioniBase(o);
  GeneraCombinazioniCalcolo(o);
  int quasi = 0, rare = 0;
  for (const cCOMBINAZIONE& c : Combinazioni) {
    quasi += c.tipo == COMBINAZIONE_SLEQ;
    rare += c.tipo == COMBINAZIONE_SLER;
  }
  EXPECT_EQ(quasi, 1);
  EXPECT_EQ(rare, 3);
}

// Keeping the seismic type 2 pair gives two static and two seismic combinations for each of types
// 2 and 3, hence 8. Without the option the Ntc2018 row has only six before its service ones.
TEST(GeneraCombinazioni, SismicheA1M1TenuteSeRichiesto) {
  Modello m(3, kGQ1Q2);
  OPZIONI_GENERAZIONE o;
  o.sismicheA1M1 = 1;
  o.generaSLE = 0;
  GeneraCombinazioniBase(o);
  EXPECT_EQ(GeneraCombinazioniCalcolo(o), 8);
}

TEST(GeneraCombinazioni, NessunTermineNulloNeiCalcoli) {
  // psi0 = 0 (roofs): the companion term of the probabilistic combinations
  // is zero and must not reach the analysis.
  Modello m(2, {Cond(CONDIZIONE_P), Cond(CONDIZIONE_V, 0, 0.0, 0.0, 0.0), Cond(CONDIZIONE_V)});
  OPZIONI_GENERAZIONE o;
  GeneraCombinazioniBase(o);
  GeneraCombinazioniCalcolo(o);
  for (const cCOMBINAZIONE& c : Combinazioni)
    for (double k : c.coefficienti) EXPECT_NE(k, 0.0) << Descrivi(c);
}

// The return value counts removed terms, not combinations. Condition 1 is a favourable variable
// load, whose partial factor under type 3 is zero, so its design value vanishes although its
// coefficient is 1. Condition 7 lies outside the three in the model. Both go, giving 2.
TEST(RemoveTerminiNulli, TermineVariabileFavorevoleInA2M2) {
  Modello m(3, kGQ1Q2);
  cCOMBINAZIONE c;
  c.tipo = COMBINAZIONE_A2M2;
  c.AddCondizione(0, 1.0);
  c.AddCondizione(1, 1.0);
  c.AddCondizione(2, 1.0);
  c.termini[1].favorevole = 1;
  // A term naming no condition has no design value either.
  c.AddCondizione(7, 1.0);
  Combinazioni = {c};
  EXPECT_EQ(RemoveTerminiNulli(), 2);
  EXPECT_EQ(Descrivi(Combinazioni[0]), "3 0:1 2:1");
}

// Rule 0 ignores the type and rule 1 requires it to match. Under rule 2 opposite vertical signs
// make two seismic combinations differ only when segno is 1 and the vertical coefficient is not
// zero.
TEST(CombinazioniUguali, Regole) {
  Modello m(3, kGQ1Q2);
  OpzioniSisma[1].RapportoVH = 0.5;
  OpzioniSisma[1].VerticaleSoloStabilita = 0;
  // Read after the two options above, which it depends on, and before the table, whose expected
  // values use it. The later assertion stops the test if the coefficient is zero, since the sign
  // case would then distinguish nothing.
  const bool conKv = OpzioniSisma[1].GetKv(0) != 0.0;
  auto comb = [](std::int32_t tipo, std::int32_t sismica, double segno,
                 std::vector<std::pair<int, double>> t) {
    cCOMBINAZIONE c;
    c.tipo = tipo;
    c.sismica = sismica;
    c.segnoVerticale = segno;
    for (auto [k, v] : t) c.AddCondizione(k, v);
    return c;
  };
  struct Caso {
    const char* nome;
    cCOMBINAZIONE a, b;
    int segno, regola, atteso;
  };
  // Terms are matched by condition, not by position, so reordering them changes nothing. An extra
  // term counts as a difference even with coefficient 0.
  const std::vector<Caso> casi = {
      {"OrdineDiversoUguali", comb(4, 0, 0, {{0, 1}, {1, 0.3}}), comb(4, 0, 0, {{1, 0.3}, {0, 1}}), 0, 1, 1},
      {"TipoDiversoRegola1", comb(4, 0, 0, {{0, 1}}), comb(5, 0, 0, {{0, 1}}), 0, 1, 0},
      {"TipoDiversoRegola0", comb(4, 0, 0, {{0, 1}}), comb(5, 0, 0, {{0, 1}}), 0, 0, 1},
      {"SismicaENo", comb(4, 1, 0, {{0, 1}}), comb(4, 0, 0, {{0, 1}}), 0, 0, 0},
      {"TerminiInPiu", comb(4, 0, 0, {{0, 1}}), comb(4, 0, 0, {{0, 1}, {1, 0}}), 0, 0, 0},
      // Same coefficient, different partial factor: A1 1.3 against A2 1.0.
      {"FattoreParzialeDiverso", comb(2, 0, 0, {{0, 1}}), comb(3, 0, 0, {{0, 1}}), 0, 0, 0},
      {"SegnoVerticaleConSegno", comb(3, 1, 1, {{0, 1}}), comb(3, 1, -1, {{0, 1}}), 1, 2, conKv ? 0 : 1},
      {"SegnoVerticaleSenzaSegno", comb(3, 1, 1, {{0, 1}}), comb(3, 1, -1, {{0, 1}}), 0, 2, 1},
      {"SegnoVerticaleRegola1", comb(3, 1, 1, {{0, 1}}), comb(3, 1, -1, {{0, 1}}), 1, 1, 1},
  };
  ASSERT_TRUE(conKv);
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Combinazioni = {k.a, k.b};
    EXPECT_EQ(CombinazioniUguali(0, 1, k.segno, k.regola), k.atteso);
    // Equality has to be symmetric, so each pair is also compared in reverse.
    EXPECT_EQ(CombinazioniUguali(1, 0, k.segno, k.regola), k.atteso);
  }
  // An index past the two stored combinations, or a negative one, gives 0 instead of reading
  // outside the vector.
  EXPECT_EQ(CombinazioniUguali(0, 2, 0, 0), 0);
  EXPECT_EQ(CombinazioniUguali(-1, 0, 0, 0), 0);
}

TEST(FindCombinazioniUguali, CoppieOrdinateERimozione) {
  Modello m(2, kGQ1Q2);
  auto comb = [](std::int32_t tipo, double k) {
    cCOMBINAZIONE c;
    c.tipo = tipo;
    c.AddCondizione(0, 1.0);
    c.AddCondizione(1, k);
    return c;
  };
  // 0 = 2 = 3 (type 4), 1 alone, 4 equal to 1 but of another type.
  Combinazioni = {comb(4, 0.3), comb(5, 0.5), comb(4, 0.3), comb(4, 0.3), comb(6, 0.5)};
  Lavoro.nCombinazioni = 5;
  using Coppie = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // Pairs hold the higher index first. For each combination the earlier ones are scanned
  // backwards: 2 matches 0, then 3 matches 2 and after it 0. The first argument is the comparison
  // rule, and rule 1 keeps 4 from pairing with 1.
  EXPECT_EQ(FindCombinazioniUguali(1, 0), (Coppie{{2, 0}, {3, 2}, {3, 0}}));
  EXPECT_EQ(FindCombinazioniUguali(1, 1), (Coppie{{2, 0}, {3, 2}, {3, 0}}));
  // Combinations 0 and 2 are still equal to each other but no longer to 3. With the second
  // argument at 1 an equal A1-M1 pair is not reported, while with 0 it is found and one of the two
  // is removed.
  Combinazioni[0].tipo = COMBINAZIONE_A1M1;
  Combinazioni[2].tipo = COMBINAZIONE_A1M1;
  EXPECT_EQ(FindCombinazioniUguali(1, 1), Coppie{});
  EXPECT_EQ(RemoveCombinazioniUguali(1, 0), 1);
  EXPECT_EQ(Lavoro.nCombinazioni, 4);
  EXPECT_EQ(Combinazioni.size(), 4u);
  Combinazioni.clear();
  EXPECT_TRUE(FindCombinazioniUguali(1, 0).empty());
}

// The return value is the index to select next. Deleting 1 of 3 keeps 1, deleting the last steps
// back to 1, and deleting the only one gives -1. An index out of range returns -1 and removes
// nothing, whereas an already empty array returns 0.
TEST(DeleteCombinazione, IndiciECasiLimite) {
  struct Caso {
    const char* nome;
    std::size_t quante;
    std::int32_t indice;
    std::int32_t ritorno;
    std::int32_t conteggio;
  };
  const std::vector<Caso> casi = {
      {"Mezzo", 3, 1, 1, 2},        {"Ultima", 3, 2, 1, 2},
      {"UnicaLasciaVuoto", 1, 0, -1, 0}, {"ArrayVuoto", 0, 0, 0, 0},
      {"IndiceFuori", 2, 5, -1, 2}, {"IndiceNegativo", 2, -1, -1, 2},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    std::vector<cCOMBINAZIONE> v(k.quante);
    std::int32_t n = std::int32_t(k.quante);
    // n is updated by the call together with the vector, so both are checked against the same
    // count.
    EXPECT_EQ(DeleteCombinazione(k.indice, n, v), k.ritorno);
    EXPECT_EQ(n, k.conteggio);
    EXPECT_EQ(v.size(), std::size_t(k.conteggio));
  }
}

// Growing keeps existing entries and gives new ones a leader of -1. Zero would name condition 0 as
// the leader.
TEST(ResizeCombinazioni, NuoveSenzaDominante) {
  std::vector<cCOMBINAZIONE> v(1);
  v[0].dominante = 3;
  ResizeCombinazioni(v, 3);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].dominante, 3);
  EXPECT_EQ(v[2].dominante, -1);
  EXPECT_EQ(v[2].NumeroCondizioni(), 0);
  ResizeCombinazioni(v, 0);
  EXPECT_TRUE(v.empty());
}

// Removing condition 2 drops every term that names it, repeated ones included, and moves 3 down to
// 2. A leader of 3 becomes 2, a leader of 2 becomes none, and a leader of 1 stays. A combination
// left without terms is kept, as "0 *1" shows, and all three lists are treated alike.
TEST(RemoveCondizioneCombinazioni, RinumeraTerminiEDominante) {
  Modello m(2, {Cond(CONDIZIONE_P), Cond(CONDIZIONE_V), Cond(CONDIZIONE_V), Cond(CONDIZIONE_V)});
  auto comb = [](std::vector<int> t, std::int32_t dominante) {
    cCOMBINAZIONE c;
    for (int k : t) c.AddCondizione(k, 1.0);
    c.dominante = dominante;
    return c;
  };
  Combinazioni = {comb({0, 1, 2, 3}, 3), comb({0, 2, 1, 2}, 2), comb({2}, 1)};
  CombinazioniBase = {comb({1, 3}, 1)};
  CombinazioniEccezionali = {comb({3, 2}, -1)};
  RemoveCondizioneCombinazioni(2);
  EXPECT_EQ(Descrivi(Combinazioni),
            (std::vector<std::string>{"0 0:1 1:1 2:1 *2", "0 0:1 1:1", "0 *1"}));
  EXPECT_EQ(Descrivi(CombinazioniBase), (std::vector<std::string>{"0 1:1 2:1 *1"}));
  EXPECT_EQ(Descrivi(CombinazioniEccezionali), (std::vector<std::string>{"0 2:1"}));
}

PASSO_ANALISI Passo(std::int32_t tipo, std::int32_t sismico = 0) {
  PASSO_ANALISI p;
  p.Tipo = tipo;
  p.Sismico = sismico;
  return p;
}

// Steps 1, 3 and 4 are service steps. The search starts beside the current step and wraps at both
// ends: forward from 4 it reaches 1. Direction 1 goes forward, while 0 and -1 both go backward.
// The third argument excludes a type, not an index: excluding 6 from step 1 skips step 3 and lands
// on 4.
TEST(GetPassoSLE, ScorreGirandoEdEsclude) {
  Modello m(2, kGQ1Q2);
  Lavoro.risultati = 1;
  MetodoVerifica.metodo = 2;
  PassiAnalisi = {Passo(2), Passo(4), Passo(3), Passo(6), Passo(9)};
  struct Caso {
    const char* nome;
    std::int32_t corrente;
    int direzione;
    std::int32_t escluso;
    std::int32_t atteso;
  };
  const std::vector<Caso> casi = {
      {"Avanti", 1, 1, -1, 3},        {"AvantiGira", 4, 1, -1, 1},
      {"Indietro", 3, 0, -1, 1},      {"IndietroGira", 1, -1, -1, 4},
      {"Escluso", 1, 1, 6, 4},        {"DalPrimo", 0, 1, -1, 1},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    EXPECT_EQ(GetPassoSLE(k.corrente, k.direzione, k.escluso), k.atteso);
  }
  PassiAnalisi = {Passo(2), Passo(6), Passo(6)};
  // Both candidates have the excluded type, so the search ends with -1 instead of looping.
  EXPECT_EQ(GetPassoSLE(0, 1, 6), -1);
  EXPECT_EQ(GetPassoSLE(1, 1, -1), 2);
  EXPECT_EQ(GetPassoSLE(2, 1, -1), 1);
  MetodoVerifica.metodo = 1;
  // With metodo 1 no service step is offered, although steps of type 6 are present.
  EXPECT_EQ(GetPassoSLE(0, 1, -1), -1);
  MetodoVerifica.metodo = 2;
  PassiAnalisi.clear();
  EXPECT_EQ(GetPassoSLE(0, 1, -1), -1);
}

// A service step that the structural checks skip (a seismic phase with the
// seismic service checks off) holds no crack records: it is passed by.
TEST(GetPassoSLE, PassesByStepsTheChecksSkip) {
  Modello m(2, kGQ1Q2);
  Lavoro.risultati = 1;
  MetodoVerifica.metodo = 2;
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  PassiAnalisi = {Passo(9), Passo(9, 1), Passo(9)};
  OpzioniSLE[0].riservato = 0;
  EXPECT_EQ(GetPassoSLE(0, 1, -1), 2);
  EXPECT_EQ(GetPassoSLE(2, -1, -1), 0);
  // Starting from -1 lets the forward search consider step 0 itself.
  EXPECT_EQ(GetPassoSLE(-1, 1, -1), 0);
  OpzioniSLE[0].riservato = 1;
  EXPECT_EQ(GetPassoSLE(0, 1, -1), 1);
}

// With results present the types of the steps decide. Without them the answer comes from the
// settings: analisiSLE for an analysis by phases, the types in Combinazioni for one by
// combinations. With metodo 1 it is always 0.
TEST(HasVerificheSLE, DaRisultatiFasiOCombinazioni) {
  Modello m(2, kGQ1Q2);
  MetodoVerifica.metodo = 2;
  Lavoro.risultati = 1;
  PassiAnalisi = {Passo(2), Passo(3)};
  EXPECT_EQ(HasVerificheSLE(), 0);
  PassiAnalisi.push_back(Passo(9));
  EXPECT_EQ(HasVerificheSLE(), 1);
  // The type 9 step is still in PassiAnalisi here, so the 0 expected below shows that steps are
  // ignored once there are no results.
  Lavoro.risultati = 0;
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  OpzioniAnalisi.analisiSLE = 0;
  EXPECT_EQ(HasVerificheSLE(), 0);
  OpzioniAnalisi.analisiSLE = 1;
  EXPECT_EQ(HasVerificheSLE(), 1);
  OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
  Combinazioni.assign(1, cCOMBINAZIONE());
  Combinazioni[0].tipo = COMBINAZIONE_A1M1;
  EXPECT_EQ(HasVerificheSLE(), 0);
  Combinazioni[0].tipo = COMBINAZIONE_SLEF;
  EXPECT_EQ(HasVerificheSLE(), 1);
  MetodoVerifica.metodo = 1;
  EXPECT_EQ(HasVerificheSLE(), 0);
}

// Under normativa 3 a type 4 step counts only when seismic, so the two rows with that type differ
// in sismico alone. Type 2 is left out and type 3 taken under both 2 and 3.
TEST(IsCombinazioneVerifica, PerNormativaETipo) {
  struct Caso {
    const char* nome;
    std::int32_t normativa;
    std::int32_t tipo;
    std::int32_t sismico;
    int atteso;
  };
  const std::vector<Caso> casi = {
      {"Ntc2008A1M1", 2, 2, 0, 0},    {"Ntc2008A2M2", 2, 3, 0, 1},
      {"Ntc2008Rara", 2, 6, 0, 0},    {"Ntc2018A1M1", 3, 2, 0, 0},
      {"Ntc2018A2M2", 3, 3, 0, 1},    {"Ntc2018SLEStatica", 3, 4, 0, 0},
      {"Ntc2018SLDSismica", 3, 4, 1, 1}, {"Ntc2018Ese", 3, 9, 0, 1},
      {"Eccezionale", 1, 8, 0, 0},    {"StatiLimiteSLU", 1, 7, 0, 1},
      {"Tensioni", 0, 0, 0, 1},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Modello m(k.normativa, kGQ1Q2);
    OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
    PassiAnalisi = {Passo(k.tipo, k.sismico)};
    EXPECT_EQ(IsCombinazioneVerifica(0), k.atteso);
    // By combinations the type is the calculation combination's.
    OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
    // Emptying the steps makes sure the answer comes from Combinazioni. With one combination
    // stored, indices 1 and -1 are out of range and give 0.
    PassiAnalisi.clear();
    Combinazioni.assign(1, cCOMBINAZIONE());
    Combinazioni[0].tipo = k.tipo;
    Combinazioni[0].sismica = k.sismico;
    EXPECT_EQ(IsCombinazioneVerifica(0), k.atteso);
    EXPECT_EQ(IsCombinazioneVerifica(1), 0);
    EXPECT_EQ(IsCombinazioneVerifica(-1), 0);
  }
}

// A step carries the seismic action by the data: the seismic operation in
// force at its phase, or its combination's flag; the engine's own flag only
// for a step past the combinations.
TEST(IsPassoConSisma, ByThePhasesOperationOrTheCombinationsFlag) {
  {
    ParatiaProva fasi;  // phase 4 puts the seismic action in
    // The flags are set against the data on purpose: off at step 3, where phase 4 is seismic, and
    // on at step 0, where nothing is. The expected answers follow the operations.
    PassiAnalisi[3].Sismico = 0;
    PassiAnalisi[0].Sismico = 1;
    for (std::int32_t k = 0; k < 4; ++k) EXPECT_EQ(IsPassoConSisma(k), k == 3) << k;
    EXPECT_FALSE(IsPassoConSisma(4));
    EXPECT_FALSE(IsPassoConSisma(-1));
  }
  // Phases that take the earthquake away before they put it in, or put it
  // in twice, say nothing sure: the engine's flag answers, as the checks
  // read it.
  for (std::int32_t azione : {AZIONE_RIMOZIONE, AZIONE_INSERIMENTO}) {
    SCOPED_TRACE(azione);
    ParatiaProva fasi;
    REC_FASE sisma;
    sisma.tipo = FASE_SISMA;
    sisma.azione = azione;
    sisma.fase = 2;
    OperazioniFase.insert(OperazioniFase.begin() + 1, sisma);
    // Operations have to be in phase order. The stable sort keeps the existing order of those that
    // share a phase, so only the new one changes the sequence.
    std::stable_sort(OperazioniFase.begin(), OperazioniFase.end(),
                     [](const REC_FASE& a, const REC_FASE& b) { return a.fase < b.fase; });
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    PassiAnalisi[2].Sismico = 1;
    for (std::int32_t k = 0; k < 4; ++k) EXPECT_EQ(IsPassoConSisma(k), k >= 2) << k;
  }
  ParatiaProva combinazioni(OpzioniProva{.combinazioni = true});
  ASSERT_EQ(Combinazioni.size(), 2u);
  ASSERT_EQ(Combinazioni[1].sismica, 1);
  // Step k belongs to combination k, so this flag on step 0 must be overruled by its combination.
  // The step appended later has index 2, beyond the two combinations, and its own flag is used.
  PassiAnalisi[0].Sismico = 1;
  EXPECT_FALSE(IsPassoConSisma(0));
  EXPECT_TRUE(IsPassoConSisma(1));
  PassiAnalisi.push_back(PassiAnalisi[1]);
  EXPECT_TRUE(IsPassoConSisma(2)) << "past the combinations, by its own flag";
}

// A step has a stability result when its circle has slices and the code
// takes the step (IsCombinazioneVerifica): under NTC 2018 not A1-M1, not a
// static frequent or quasi-permanent step, but A2-M2, a seismic service
// step and a service phase (9) alike. One circle record per step, the last
// A2-M2 one without slices.
TEST(GetPassoStabilita, ScorreENessuno) {
  Modello m(3, kGQ1Q2);
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  PassiAnalisi = {Passo(2), Passo(3), Passo(4, 1), Passo(4), Passo(9), Passo(3)};
  CERCHIO_CRITICO cerchio;
  cerchio.Punti.Add({0, 0});
  cerchio.Punti.Add({1, 0});
  cerchio.Strisce.Add(STRISCIA());
  // Sized from PassiAnalisi, so the steps have to be assigned first. Step and circle share the
  // same index.
  CerchiCritici[0].assign(PassiAnalisi.size(), cerchio);
  CerchiCritici[0].back().Strisce.Clear();
  std::vector<bool> con;
  for (std::int32_t k = 0; k < 6; ++k) con.push_back(PassoConStabilita(k));
  EXPECT_EQ(con, (std::vector<bool>{false, true, true, false, true, false}));
  // Only steps 1, 2 and 4 qualify. From 2 the search passes over 3 to 4, from 4 it wraps past 5
  // and 0 to 1, and direction 0 goes from 1 back round to 4.
  EXPECT_EQ(GetPassoStabilita(1, 1), 2);
  EXPECT_EQ(GetPassoStabilita(2, 1), 4);
  EXPECT_EQ(GetPassoStabilita(4, 1), 1);
  EXPECT_EQ(GetPassoStabilita(1, 0), 4);
  PassiAnalisi = {Passo(2), Passo(4), Passo(8)};
  // The first three circles still have slices, so it is the types 2, 4 and 8 that rule these steps
  // out. Finding nothing gives -2 here, not the -1 of GetPassoSLE.
  EXPECT_EQ(GetPassoStabilita(0, 1), -2);
  PassiAnalisi = {Passo(3), Passo(3)};
  CerchiCritici[0].clear();
  EXPECT_EQ(GetPassoStabilita(0, 1), -2) << "no circle stored";
  PassiAnalisi.clear();
  EXPECT_EQ(GetPassoStabilita(0, 1), -2);
}

}  // namespace test_U_defcombinazioni
