/*
 * Exercises the functions that pick loads by condition, combination or phase, sum them at a level,
 * turn them into diagrams and keep them consistent when a condition is deleted. They work on
 * global lists, so a test first builds a Modello, which empties those lists, then appends loads
 * whose position becomes their index. Selections come back as pairs of load index and factor times
 * 10 000, and such pairs feed the sums and the diagrams in turn. The later tests cover the drawing
 * scales and the water loads derived from the soil layers, where a fixture adds ground profiles
 * and layers on top of the Modello.
 */
#include "model/CarichiCondizioni.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/U_defcombinazioni.h"
#include "model/U_stratigrafia.h"
#include "platform/ScriptedServices.h"

namespace test_CarichiCondizioni {

constexpr double kTol = 1e-9;

CONDIZIONE Cond(std::int32_t tipo) {
  CONDIZIONE c;
  c.tipo = tipo;
  return c;
}

// q1 belongs to the end given by a1 and q2 to the end given by a2. Without the last argument the
// load lies on the wall.
CARICO Distribuito(int condizione, double a1, double a2, double q1, double q2, int suProfilo = 0) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.suProfilo = suProfilo;
  c.condizione = condizione;
  // On the wall a1, a2 are the top and bottom levels; on the ground the ends' abscissas.
  c.p1 = suProfilo ? cPoint2D(a1, 0) : cPoint2D(0, a1);
  c.p2 = suProfilo ? cPoint2D(a2, 0) : cPoint2D(0, a2);
  c.q1 = q1;
  c.q2 = q2;
  return c;
}

CARICO Concentrato(int condizione, double x, double y, double fx, double fy, int suProfilo = 0) {
  CARICO c;
  c.tipo = CARICO_CONCENTRATO;
  c.suProfilo = suProfilo;
  c.condizione = condizione;
  c.punto = cPoint2D(x, y);
  c.fx = fx;
  c.fy = fy;
  return c;
}

// What elemento points at depends on tipo: for FASE_CARICO it is the index of a condition, so it
// has to be renumbered when a condition goes, while for FASE_VINCOLO it is not.
REC_FASE Operazione(std::int32_t tipo, std::int32_t azione, std::int32_t fase, std::int32_t elemento) {
  REC_FASE r;
  r.tipo = tipo;
  r.azione = azione;
  r.fase = fase;
  r.elemento = elemento;
  return r;
}

// Each pair is a condition index and its combination coefficient. The index isn't checked against
// Condizioni here, which lets a test name a condition that doesn't exist.
cCOMBINAZIONE Comb(std::int32_t tipo, std::vector<std::pair<int, double>> termini) {
  cCOMBINAZIONE c;
  c.tipo = tipo;
  for (auto [k, v] : termini) c.AddCondizione(k, v);
  return c;
}

cPolilinea Profilo(std::vector<cPoint2D> p) { return cPolilinea(p.data(), int(p.size())); }

// Every global these functions read or write, restored afterwards.
class Modello {
 public:
  // Must run before a test adds its loads, because it empties the lists and so makes their indices
  // start at 0. The counters of combinations and phase operations are zeroed too; tests that fill
  // those vectors directly mostly leave the counters at 0, so the selections are expected to go by
  // the vectors themselves. Ground profiles, layers and option structures are left for the test to
  // set.
  explicit Modello(std::vector<CONDIZIONE> condizioni) {
    Lavoro.normativa = NORMATIVA_NTC2018;
    Condizioni = std::move(condizioni);
    Lavoro.nCondizioni = std::int32_t(Condizioni.size());
    CoeffParziali[0].SetDefaultsStatici();
    CoeffParziali[1].SetDefaultsSismici();
    CarichiParatia.Clear();
    CarichiProfilo.Clear();
    CarichiFalda.Clear();
    Combinazioni.clear();
    CombinazioniBase.clear();
    OperazioniFase.clear();
    PassiAnalisi.clear();
    Lavoro.nCombinazioni = Lavoro.nCombinazioniBase = Lavoro.nOperazioniFase = 0;
    Lavoro.risultati = 0;
  }
};

// Plain pairs can be compared and printed by the test macros. The order is kept, so a comparison
// also checks the order in which the loads were selected.
std::vector<std::pair<int, int>> Coppie(const CarichiFattori& l) {
  std::vector<std::pair<int, int>> v;
  for (const CARICO_FATTORE& c : l) v.emplace_back(c.carico, c.fattore);
  return v;
}

using VC = std::vector<std::pair<int, int>>;

// A selection holds indices within one list, so index 0 can mean a wall load or a ground load
// depending on the selector. The count spans both lists: condition 1 has wall loads 0 and 2 plus
// ground load 0, which makes 3.
TEST(CarichiCondizione, PerListaEConteggio) {
  Modello m({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V)});
  CarichiParatia.Add(Distribuito(1, 0, -2, 1, 1));
  CarichiParatia.Add(Concentrato(0, 0, -1, 1, 0));
  CarichiParatia.Add(Concentrato(1, 0, -1, 1, 0));
  CarichiProfilo.Add(Distribuito(1, 1, 3, 1, 1, 1));
  Lista<int> l;
  GetCarichiCondizione(l, 1, LISTA_PARATIA);
  EXPECT_EQ(std::vector<int>(l.begin(), l.end()), (std::vector<int>{0, 2}));
  GetCarichiCondizione(l, 1, LISTA_PROFILO);
  EXPECT_EQ(std::vector<int>(l.begin(), l.end()), (std::vector<int>{0}));
  // Selector 2 names neither list. The list still holds the previous answer, so finding it empty
  // shows that it is cleared even when nothing can be selected.
  GetCarichiCondizione(l, 1, 2);
  EXPECT_TRUE(l.IsEmpty());
  EXPECT_EQ(CountCarichiCondizione(1), 3);
  EXPECT_EQ(CountCarichiCondizione(0), 1);
  EXPECT_EQ(CountCarichiCondizione(5), 0);
}

// A factor is the term's coefficient times the partial coefficient of the condition's kind, times
// 10 000: 1.0 x 1.3 gives 13000 and 0.7 x 1.5 gives 10500. Pairs follow the order of the terms
// and, within a term, the order of the loads, which is why wall load 1, of condition 0, comes
// before loads 0 and 2.
TEST(CarichiCombinazione, FattoriPerTermineEFiltri) {
  Modello m({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V)});
  CarichiParatia.Add(Distribuito(1, 0, -2, 1, 1));   // 0
  CarichiParatia.Add(Concentrato(0, 0, -1, 1, 0));   // 1
  CarichiParatia.Add(Concentrato(1, 0, -1, 1, 0));   // 2
  CarichiProfilo.Add(Distribuito(1, 1, 3, 1, 1, 1));   // 0: uphill
  CarichiProfilo.Add(Distribuito(1, -3, -1, 1, 1, 1)); // 1: downhill
  // A1-M1 of 2018: permanent 1.3, variable 1.5; a term naming no condition is skipped.
  Combinazioni = {Comb(COMBINAZIONE_A1M1, {{0, 1.0}, {1, 0.7}, {9, 1.0}})};
  struct Caso {
    const char* nome;
    int filtro;
    VC attese;
  };
  for (const Caso& k : std::vector<Caso>{{"Tutti", FILTRO_TUTTI, {{1, 13000}, {0, 10500}, {2, 10500}}},
                                         {"Concentrati", FILTRO_CONCENTRATI, {{1, 13000}, {2, 10500}}},
                                         {"Distribuiti", FILTRO_DISTRIBUITI, {{0, 10500}}}}) {
    SCOPED_TRACE(k.nome);
    CarichiFattori out;
    // A leftover pair that must not survive: the wall selection empties its output before filling
    // it.
    out.Add({7, 7});
    GetCarichiParatiaCombinazione(out, 0, k.filtro);
    EXPECT_EQ(Coppie(out), k.attese);
  }
  CarichiFattori out;
  GetCarichiProfiloCombinazione(out, 0, LATO_CARICO_VALLE);
  // Side -1 takes both sides. Unlike the wall selection, the one for the ground appends, so the
  // downhill load found by the first call stays in front and appears again here. A caller who
  // wants a fresh list has to empty it first.
  GetCarichiProfiloCombinazione(out, 0, -1);
  EXPECT_EQ(Coppie(out), (VC{{1, 10500}, {0, 10500}, {1, 10500}}));
  // There is no combination 3. The three pairs gathered above must go, so a bad index gives an
  // empty selection and not a stale one.
  GetCarichiParatiaCombinazione(out, 3, FILTRO_TUTTI);
  EXPECT_TRUE(out.IsEmpty());
  // Favourable variable: no factor, the pair says 0.
  Combinazioni[0].termini[1].favorevole = 1;
  GetCarichiParatiaCombinazione(out, 0, FILTRO_DISTRIBUITI);
  EXPECT_EQ(Coppie(out), (VC{{0, 0}}));
}

// The four outputs are the factors for permanent, PNS, variable and VTF actions. Types 1 and 2
// share one set, type 3 takes the lower one, and types 6 and 8 leave the actions unfactored.
TEST(CoeffAzioniPasso, PerTipoESisma) {
  Modello m({});
  // The seismic set is given a permanent factor of 1.1 so that the seismic row can be told from a
  // plain 1.0 and shows that CoeffParziali[1] is the set being read.
  CoeffParziali[1].A1(AZIONE_P_SFAV) = 1.1;
  struct Caso {
    const char* nome;
    std::int32_t tipo, sismico;
    double fP, fPns, fV, fVtf;
  };
  const std::vector<Caso> casi = {
      {"SluStr", 1, 0, 1.3, 1.5, 1.5, 1.35},  {"A1M1", 2, 0, 1.3, 1.5, 1.5, 1.35},
      {"A2M2", 3, 0, 1.0, 1.3, 1.3, 1.15},    {"A1M1Sismica", 2, 1, 1.1, 1.0, 1.0, 1.0},
      {"Rara", 6, 0, 1.0, 1.0, 1.0, 1.0},     {"Eccezionale", 8, 0, 1.0, 1.0, 1.0, 1.0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    PASSO_ANALISI p;
    p.Tipo = k.tipo;
    p.Sismico = k.sismico;
    PassiAnalisi = {p};
    double fP = 0, fPns = 0, fV = 0, fVtf = 0;
    GetCoeffAzioniPasso(0, fP, fPns, fV, fVtf);
    EXPECT_NEAR(fP, k.fP, kTol);
    EXPECT_NEAR(fPns, k.fPns, kTol);
    EXPECT_NEAR(fV, k.fV, kTol);
    EXPECT_NEAR(fVtf, k.fVtf, kTol);
    // Step 1 doesn't exist, so all four factors must be written as 1.0 and add up to 4. After the
    // A1M1 row the variables still hold 1.3, 1.5, 1.5 and 1.35, a sum of 5.65, so leaving them
    // alone would be noticed.
    GetCoeffAzioniPasso(1, fP, fPns, fV, fVtf);
    EXPECT_EQ(fP + fPns + fV + fVtf, 4.0);
  }
}

// A condition counts in a phase if it was inserted in that phase or earlier and hasn't been
// removed by then. The removal takes effect in its own phase: condition 1 is present at phase 1
// and already gone at phase 2.
TEST(CarichiFase, CondizioniInOperaConFattoriDelPasso) {
  Modello m({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V), Cond(CONDIZIONE_A), Cond(CONDIZIONE_PNS)});
  // One load per condition, with equal indices, so the first number of each expected pair can be
  // read as the condition too.
  for (int k = 0; k < 4; ++k) CarichiParatia.Add(Concentrato(k, 0, -1, 1, 0));
  CarichiProfilo.Add(Distribuito(1, 1, 3, 1, 1, 1));
  // Conditions 0..2 go in at phase 0; condition 1 comes out at phase 2; 3 never.
  OperazioniFase = {Operazione(FASE_CARICO, AZIONE_INSERIMENTO, 0, 0),
                    Operazione(FASE_CARICO, AZIONE_INSERIMENTO, 0, 1),
                    Operazione(FASE_CARICO, AZIONE_INSERIMENTO, 0, 2),
                    Operazione(FASE_CARICO, AZIONE_RIMOZIONE, 2, 1)};
  PASSO_ANALISI p;
  p.Tipo = COMBINAZIONE_A1M1;
  PassiAnalisi = {p};
  struct Caso {
    const char* nome;
    int coeffAzioni, fase;
    VC attese;
  };
  const std::vector<Caso> casi = {
      {"SenzaCoefficienti", 0, 1, {{0, 10000}, {1, 10000}, {2, 10000}}},
      // The exceptional condition keeps 1.0.
      {"ConCoefficienti", 1, 1, {{0, 13000}, {1, 15000}, {2, 10000}}},
      {"DopoLaRimozione", 1, 2, {{0, 13000}, {2, 10000}}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    OpzioniAnalisi.coeffAzioni = k.coeffAzioni;
    CarichiFattori out;
    GetCarichiParatiaFase(out, 0, k.fase, FILTRO_TUTTI);
    EXPECT_EQ(Coppie(out), k.attese);
  }
  // coeffAzioni is still 1 from the last case, hence 15000 for the variable ground load. The
  // selection for phase 2 finds nothing, since condition 1 is out by then, and the pair from phase
  // 1 remains because this function appends as well.
  CarichiFattori out;
  GetCarichiProfiloFase(out, 0, 1, LATO_CARICO_MONTE);
  GetCarichiProfiloFase(out, 0, 2, LATO_CARICO_MONTE);
  EXPECT_EQ(Coppie(out), (VC{{0, 15000}}));
}

TEST(SommaCarichiAQuota, BandaChiusaAlDecimoDiMillimetro) {
  Modello m({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V)});
  CarichiParatia.Add(Distribuito(0, -1, -3, 100, 300));  // 100 at -1, 300 at -3
  CarichiParatia.Add(Distribuito(1, -2, -4, 50, 50));
  CarichiParatia.Add(Concentrato(1, 0, -2, 1000, 0));
  // These lists hold condition indices, whereas the pairs further down hold load indices. Both are
  // plain integers, so mixing them up would compile.
  Lista<int> entrambe;
  entrambe.Add(0);
  entrambe.Add(1);
  Lista<int> solo1;
  solo1.Add(1);
  struct Caso {
    const char* nome;
    double y;
    double entrambe, solo1;
  };
  const std::vector<Caso> casi = {
      {"Cima", -1.0, 100, 0},          {"CimaArrotondata", -0.99996, 99.996, 0},
      {"SopraLaCima", -0.9999, 0, 0},  {"Sovrapposte", -2.5, 250 + 50, 50},
      {"FondoSeconda", -4.0, 50, 50},  {"Sotto", -4.001, 0, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    EXPECT_NEAR(SommaCarichiCondizioniAQuota(k.y, entrambe), k.entrambe, 1e-6);
    EXPECT_NEAR(SommaCarichiCondizioniAQuota(k.y, solo1), k.solo1, 1e-6);
  }
  // Factors are divided by 10 000 when applied, so 15000 weighs the first load by 1.5 and 5000 the
  // second by 0.5, for a total of 375 + 25 = 400.
  CarichiFattori coppie;
  coppie.Add({0, 15000});
  coppie.Add({1, 5000});
  coppie.Add({2, 10000});  // concentrated: not summed
  coppie.Add({9, 10000});  // no such load
  EXPECT_NEAR(SommaCarichiCombinazioneAQuota(-2.5, coppie), 1.5 * 250 + 0.5 * 50, 1e-6);
}

// In a wall diagram x is the intensity and y the level, and the points run from the bottom up.
// Where two bands share a level both are in force there, because their ends are inclusive, so the
// outline passes through the sum of 140 before it settles on the upper band's 100.
TEST(DiagrammaCarichiParatia, BandeCheSiToccano) {
  Modello m({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V)});
  CarichiParatia.Add(Distribuito(0, -1, -2, 100, 100));  // upper band
  CarichiParatia.Add(Distribuito(1, -2, -3, 40, 40));    // lower band
  Lista<int> c;
  c.Add(0);
  c.Add(1);
  DIAGRAMMA_CARICHI d;
  GetDiagrammaCarichiCondizioni(d, c);
  // From below: 0, the lower band, at -2 lower, sum, upper; then the top.
  const std::vector<cPoint2D> attesi = {{0, -3}, {40, -3}, {40, -2}, {140, -2},
                                        {100, -2}, {100, -1}, {0, -1}};
  // A fatal check, because the loop below indexes d.punti up to the expected size.
  ASSERT_EQ(d.Count(), std::int32_t(attesi.size()));
  for (std::size_t i = 0; i < attesi.size(); ++i) {
    EXPECT_NEAR(d.punti[i].x, attesi[i].x, 1e-9) << i;
    EXPECT_NEAR(d.punti[i].y, attesi[i].y, 1e-9) << i;
  }
  // The spike of the sum at -2 has no height: the area is the two bands.
  EXPECT_NEAR(std::fabs(d.risultante), 140, 1e-9);
  // The level of the resultant is the mean of the bands' middles weighted by their areas: (-150 -
  // 100) / 140, about -1.786. The absolute value above leaves the sign of the resultant open.
  EXPECT_NEAR(d.quotaRisultante, (100 * -1.5 + 40 * -2.5) / 140, 1e-9);

  // By pairs, with factors.
  CarichiFattori coppie;
  // Load 1 alone at factor 2: 40 becomes 80 over a height of 1 m, so the outline is a rectangle of
  // four points with an area of 80. The diagram is reused, which also shows that the earlier
  // points are replaced.
  coppie.Add({1, 20000});
  GetDiagrammaCarichiCombinazione(d, coppie);
  ASSERT_EQ(d.Count(), 4);
  EXPECT_NEAR(d.punti[1].x, 80, 1e-9);
  EXPECT_NEAR(std::fabs(d.risultante), 80, 1e-9);

  // Nothing selected: emptied.
  Lista<int> nessuna;
  GetDiagrammaCarichiCondizioni(d, nessuna);
  EXPECT_EQ(d.Count(), 0);
  EXPECT_EQ(d.risultante, 0);
}

// With no load on the wall at all the diagram is left as it was, even though a condition is
// selected. This differs from an empty selection while wall loads exist, which empties it, so a
// caller can't count on the output being reset.
TEST(DiagrammaCarichiParatia, SenzaCarichiSullaParatiaNonTocca) {
  Modello m({Cond(CONDIZIONE_P)});
  DIAGRAMMA_CARICHI d;
  d.punti = {{1, 1}};
  d.risultante = 5;
  Lista<int> c;
  c.Add(0);
  GetDiagrammaCarichiCondizioni(d, c);
  EXPECT_EQ(d.Count(), 1);
  EXPECT_EQ(d.risultante, 5);
}

// One diagram of loads on the ground. fattori runs parallel to carichi and must have at least as
// many entries; attesi has the abscissa in x and the factored intensity in y.
struct CasoProfilo {
  const char* nome;
  std::vector<CARICO> carichi;
  std::vector<int> fattori;  // x 10 000, one per load
  int lato;
  std::vector<cPoint2D> attesi;
};

// Each change of intensity takes two points at the same abscissa. The overlapping strips give 10
// up to 2, then 15 up to 3, then 5 up to 4. Strips that merely touch go straight from 10 to 20
// with no point for their sum, unlike bands that touch on the wall. A strip on the other side or
// without width contributes nothing.
TEST(DiagrammaCarichiProfilo, StrisceESalti) {
  const std::vector<CasoProfilo> casi = {
      {"Uniforme", {Distribuito(0, 1, 3, 10, 10, 1)}, {10000}, 0, {{1, 0}, {1, 10}, {3, 10}, {3, 0}}},
      {"ConFattore", {Distribuito(0, 1, 3, 10, 10, 1)}, {15000}, 0, {{1, 0}, {1, 15}, {3, 15}, {3, 0}}},
      {"Trapezio", {Distribuito(0, 0, 2, 10, 30, 1)}, {10000}, 0, {{0, 0}, {0, 10}, {2, 30}, {2, 0}}},
      {"Sovrapposte",
       {Distribuito(0, 1, 3, 10, 10, 1), Distribuito(0, 2, 4, 5, 5, 1)},
       {10000, 10000},
       0,
       {{1, 0}, {1, 10}, {2, 10}, {2, 15}, {3, 15}, {3, 5}, {4, 5}, {4, 0}}},
      {"Adiacenti",
       {Distribuito(0, 1, 2, 10, 10, 1), Distribuito(0, 2, 3, 20, 20, 1)},
       {10000, 10000},
       0,
       {{1, 0}, {1, 10}, {2, 10}, {2, 20}, {3, 20}, {3, 0}}},
      // The side is chosen by the first end: a strip across the wall is downhill.
      {"AttraversoLaParatiaValle", {Distribuito(0, -1, 1, 10, 10, 1)}, {10000}, 1,
       {{-1, 0}, {-1, 10}, {1, 10}, {1, 0}}},
      {"AttraversoLaParatiaMonte", {Distribuito(0, -1, 1, 10, 10, 1)}, {10000}, 0, {}},
      {"LarghezzaNulla", {Distribuito(0, 2, 2, 10, 10, 1)}, {10000}, 0, {}},
  };
  for (const CasoProfilo& k : casi) {
    SCOPED_TRACE(k.nome);
    // Built anew for each case so that CarichiProfilo starts empty and load i of the case gets
    // index i, which the pairs rely on.
    Modello m({Cond(CONDIZIONE_P)});
    ScriptedServices ui;
    // Installs the scripted services for this case, so that a message raised while the diagram is
    // built lands in ui and can be checked at the end.
    ScopedPlatformServices installato{ui};
    CarichiFattori coppie;
    for (std::size_t i = 0; i < k.carichi.size(); ++i) {
      CarichiProfilo.Add(k.carichi[i]);
      coppie.Add({std::int32_t(i), k.fattori[i]});
    }
    coppie.Add({42, 10000});  // no such load
    const LPointR d = GetDiagrammaCarichiParatia(coppie, k.lato);
    ASSERT_EQ(d.Count(), std::int32_t(k.attesi.size()));
    for (std::size_t i = 0; i < k.attesi.size(); ++i) {
      EXPECT_NEAR(d[std::int32_t(i)].x, k.attesi[i].x, 1e-9) << i;
      EXPECT_NEAR(d[std::int32_t(i)].y, k.attesi[i].y, 1e-9) << i;
    }
    EXPECT_TRUE(ui.Messages().empty());
  }
}

// The second argument is a plain multiplier here, not a factor times 10 000: at the first end 10 x
// 2 = 20, halfway 20 x 2 = 40. The ends are matched to the millimetre, so 3.0004 still counts as 3
// and 3.001 falls outside. The wide tolerance allows for the small overshoot of the line beyond
// the end.
TEST(DiagrammaCarichiProfilo, ValoreCarico) {
  const CARICO c = Distribuito(0, 1, 3, 10, 30, 1);
  struct Caso {
    const char* nome;
    double x, atteso;
  };
  for (const Caso& k : std::vector<Caso>{{"Inizio", 1, 20},
                                         {"Mezzo", 2, 40},
                                         {"FineAlMillimetro", 3.0004, 60.0},
                                         {"Fuori", 3.001, 0},
                                         {"Prima", 0.9, 0}}) {
    SCOPED_TRACE(k.nome);
    EXPECT_NEAR(GetValoreCaricoProfilo(c, 2.0, k.x), k.atteso, 1e-2);
  }
  // No width: no division by zero, no value.
  EXPECT_EQ(GetValoreCaricoProfilo(Distribuito(0, 2, 2, 10, 30, 1), 1.0, 2), 0.0);
}

// Conditions are referred to by index from loads, phase operations, combination terms and the
// dominant condition, so removing one must drop what refers to it and lower each higher index by
// one. Deleting condition 1 turns 2 into 1 and 3 into 2 in each of these places.
TEST(DeleteCondizione, RinumeraCarichiFasiECombinazioni) {
  Modello m({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V), Cond(CONDIZIONE_V), Cond(CONDIZIONE_A)});
  Condizioni[2].nome = "Q2";
  Condizioni[3].nome = "E";
  CarichiParatia.Add(Concentrato(1, 0, -1, 1, 0));
  CarichiParatia.Add(Concentrato(2, 0, -1, 1, 0));
  CarichiProfilo.Add(Distribuito(3, 1, 2, 1, 1, 1));
  CarichiProfilo.Add(Distribuito(1, 1, 2, 1, 1, 1));
  OperazioniFase = {Operazione(FASE_CARICO, AZIONE_INSERIMENTO, 0, 1),
                    Operazione(FASE_CARICO, AZIONE_INSERIMENTO, 0, 2),
                    Operazione(FASE_VINCOLO, AZIONE_INSERIMENTO, 0, 3),
                    Operazione(FASE_CARICO, AZIONE_INSERIMENTO, 1, 3)};
  // Set by hand because the vector was assigned directly. The deletion is expected to bring it
  // down to 3 together with the vector.
  Lavoro.nOperazioniFase = 4;
  cCOMBINAZIONE c = Comb(COMBINAZIONE_A1M1, {{0, 1}, {1, 1}, {2, 0.7}, {3, 1}});
  c.dominante = 2;
  Combinazioni = {c};
  CombinazioniBase = {c};

  // With 0 as the second argument the loads of the condition are deleted with it, so one load
  // disappears from each list.
  DeleteCondizione(1, 0);

  EXPECT_EQ(Lavoro.nCondizioni, 3);
  EXPECT_EQ(Condizioni[1].nome, "Q2");
  EXPECT_EQ(Condizioni[2].nome, "E");
  ASSERT_EQ(CarichiParatia.Count(), 1);
  EXPECT_EQ(CarichiParatia[0].condizione, 1);
  ASSERT_EQ(CarichiProfilo.Count(), 1);
  EXPECT_EQ(CarichiProfilo[0].condizione, 2);
  // Operations on condition 1 went; the later ones follow their condition;
  // other kinds keep their elements.
  ASSERT_EQ(OperazioniFase.size(), 3u);
  EXPECT_EQ(Lavoro.nOperazioniFase, 3);
  EXPECT_EQ(OperazioniFase[0].elemento, 1);
  EXPECT_EQ(OperazioniFase[1].elemento, 3);
  EXPECT_EQ(OperazioniFase[2].elemento, 2);
  for (const auto* v : {&Combinazioni, &CombinazioniBase}) {
    ASSERT_EQ((*v)[0].NumeroCondizioni(), 3);
    EXPECT_EQ((*v)[0].termini[1].condizione, 1);
    EXPECT_EQ((*v)[0].termini[2].condizione, 2);
    EXPECT_EQ((*v)[0].dominante, 1);
  }

  // A condition not in use changes nothing.
  DeleteCondizione(3, 0);
  // Three conditions are left, with indices 0 to 2, so 3 lies just past the end and -1 before the
  // start.
  DeleteCondizione(-1, 0);
  EXPECT_EQ(Lavoro.nCondizioni, 3);
  EXPECT_EQ(CarichiProfilo.Count(), 1);
}

// Conditions that hold no load, deleted keeping the loads from the last to
// the first: the loads and the terms of the others follow them.
TEST(DeleteCondizione, SenzaCarichiDallUltimaAllaPrima) {
  Modello m({Cond(CONDIZIONE_P), Cond(CONDIZIONE_V), Cond(CONDIZIONE_V), Cond(CONDIZIONE_V)});
  for (int k = 0; k < 4; ++k) Condizioni[std::size_t(k)].nome = "C" + std::to_string(k);
  CarichiParatia.Add(Concentrato(0, 0, -1, 1, 0));
  CarichiProfilo.Add(Distribuito(2, 1, 2, 1, 1, 1));
  Combinazioni = {Comb(COMBINAZIONE_A1M1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}})};
  Combinazioni[0].dominante = 3;
  // The order matters: each deletion moves the later conditions down, so starting from 1 would
  // make the old condition 3 answer to index 2. Going from the last to the first keeps the indices
  // still to be deleted valid.
  for (int k : {3, 1}) DeleteCondizione(k, 1);
  EXPECT_EQ(Lavoro.nCondizioni, 2);
  EXPECT_EQ(Condizioni[0].nome, "C0");
  EXPECT_EQ(Condizioni[1].nome, "C2");
  EXPECT_EQ(CarichiProfilo[0].condizione, 1);
  ASSERT_EQ(Combinazioni[0].NumeroCondizioni(), 2);
  EXPECT_EQ(Combinazioni[0].termini[1].condizione, 1);
  // Condition 3 was the dominant one. Once it is deleted there is none, marked by -1, and the
  // second deletion must not shift that mark.
  EXPECT_EQ(Combinazioni[0].dominante, -1);
}

// The reference is the largest absolute value among the loads of a kind, but at least 1000. For
// concentrated loads the moment competes with fx and fy, so -2500 gives 2500; for distributed
// loads both ends count, so -4000 gives 4000. Argument 0 updates the wall's references and 1 the
// ground's.
TEST(UpdateScaleCarichi, MaiSottoMille) {
  Modello m({Cond(CONDIZIONE_P)});
  OpzioniQuoteCarichi.scalaAutomaticaParatia = 1;
  OpzioniQuoteCarichi.scalaAutomaticaProfilo = 0;
  // 7 is below the minimum of 1000, so any update of this reference would replace it. It serves to
  // show that none took place.
  OpzioniQuoteCarichi.riferimentoDistribuitiProfilo = 7;
  CarichiParatia.Add(Concentrato(0, 0, -1, 10, -20));
  CarichiParatia.Add(Distribuito(0, 0, -1, 5, -30));
  UpdateScaleCarichi(0);
  EXPECT_EQ(OpzioniQuoteCarichi.riferimentoConcentratiParatia, 1000.0);
  EXPECT_EQ(OpzioniQuoteCarichi.riferimentoDistribuitiParatia, 1000.0);
  CarichiParatia[0].momento = -2500;
  CarichiParatia[1].q2 = -4000;
  UpdateScaleCarichi(0);
  EXPECT_EQ(OpzioniQuoteCarichi.riferimentoConcentratiParatia, 2500.0);
  EXPECT_EQ(OpzioniQuoteCarichi.riferimentoDistribuitiParatia, 4000.0);
  // Switch off, or another family: untouched.
  UpdateScaleCarichi(1);
  UpdateScaleCarichi(2);
  EXPECT_EQ(OpzioniQuoteCarichi.riferimentoDistribuitiProfilo, 7.0);
  OpzioniQuoteCarichi.scalaAutomaticaProfilo = 1;
  CarichiProfilo.Add(Distribuito(0, 1, 2, 1500, 10, 1));
  CarichiProfilo.Add(Concentrato(0, 1, 0, 0, 3000, 1));
  UpdateScaleCarichi(1);
  EXPECT_EQ(OpzioniQuoteCarichi.riferimentoDistribuitiProfilo, 1500.0);
  EXPECT_EQ(OpzioniQuoteCarichi.riferimentoConcentratiProfilo, 3000.0);
}

// The highest ordinate to be drawn on the uphill side. Without results it is the top of the
// ground, 1.5; with results the loads count too, each as its own level plus intensity over
// reference: 0 + 3000 / 1000 = 3.
TEST(GetMaxCarichiProfilo, ProfiloECarichiDisegnati) {
  Modello m({Cond(CONDIZIONE_P)});
  ProfiloMonte = Profilo({{0, 0}, {5, 1.5}, {10, 1}});
  OpzioniQuoteCarichi.riferimentoDistribuitiProfilo = 1000;
  OpzioniQuoteCarichi.riferimentoConcentratiProfilo = 1000;
  CarichiProfilo.Add(Distribuito(0, 1, 2, 2000, 3000, 1));  // tip 0 + 3
  EXPECT_NEAR(GetMaxCarichiProfilo(), 1.5, kTol);
  Lavoro.risultati = 1;
  EXPECT_NEAR(GetMaxCarichiProfilo(), 3.0, kTol);
  OpzioniQuoteCarichi.riferimentoDistribuitiProfilo = 0;  // damaged: skipped, no division
  EXPECT_NEAR(GetMaxCarichiProfilo(), 1.5, kTol);
  // Ground wholly below zero, with the load still skipped for its zero reference: the result
  // doesn't go below 0.
  ProfiloMonte = Profilo({{0, -2}, {5, -1}});
  EXPECT_NEAR(GetMaxCarichiProfilo(), 0.0, kTol);
}

// H 5; layer 0 3 m thick above the downhill ground, layer 1 4 m thick below it.
class CarichiAcqua : public ::testing::Test {
 protected:
  // The Modello is built in the initializer list, so the shared lists are reset before the body
  // adds profiles and layers. Layer 0 runs from 0 to -3 and layer 1 from -3 to -7, so the downhill
  // ground at -5 cuts layer 1.
  CarichiAcqua() : m_({Cond(CONDIZIONE_P)}) {
    Dimensioni.altezzaFuoriTerra = 5;
    ProfiloMonte = Profilo({{0, 0}, {20, 0}});
    ProfiloValle = Profilo({{-20, -5}, {0, -5}});
    Superfici.Clear();
    for (double s : {3.0, 4.0}) {
      cSUPERFICIE k;
      k.Spessore = s;
      Superfici.Add(k);
    }
    RebuildSuperfici(-1, 1, 1);
    Superfici[0].FaldaMonte = 1;
    Superfici[1].FaldaMonte = 1;
    Superfici[1].PressioneMonte = 3000;
    Superfici[1].FaldaValle = 1;
    Superfici[1].PressioneValle = 500;
  }

  // Reduces each water load to top level, bottom level and the two pressures. Along the way it
  // checks what holds for all of them: distributed, on the wall's axis and tied to no condition,
  // hence -1.
  static std::vector<std::vector<double>> Carichi() {
    std::vector<std::vector<double>> v;
    for (const CARICO& c : CarichiFalda) {
      EXPECT_EQ(c.condizione, -1);
      EXPECT_EQ(c.tipo, CARICO_DISTRIBUITO);
      EXPECT_EQ(c.p1.x, 0.0);
      v.push_back({c.p1.y, c.p2.y, c.q1, c.q2});
    }
    return v;
  }

  Modello m_;
};

// Pressure grows by 1000 per metre from the value at the top of the layer: 3000 at -3 becomes 7000
// at -7. Downhill water starts at the excavation, not at the top of the layer, and is negative:
// -500 at -5 becomes -2500 at -7.
TEST_F(CarichiAcqua, DalleSuperfici) {
  RebuildCarichiFalda(5, 0, nullptr, -1);
  EXPECT_EQ(Carichi(), (std::vector<std::vector<double>>{
                           {0, -3, 0, 3000}, {-3, -7, 3000, 7000}, {-5, -7, -500, -2500}}));
  // Results by phases: a layer that starts above the excavation has no downhill water.
  Lavoro.risultati = 1;
  // With an excavation 8 m deep, below the bottom of layer 1, the two uphill loads remain and the
  // downhill one is gone.
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  RebuildCarichiFalda(8, 0, nullptr, -1);
  EXPECT_EQ(Carichi().size(), 2u);
  // With the project's water table, the caller may ask to skip.
  Lavoro.falda = 1;
  // The old loads are still removed when the rebuild is skipped, so the list ends up empty and
  // doesn't keep the previous ones.
  RebuildCarichiFalda(5, 1, nullptr, -1);
  EXPECT_TRUE(CarichiFalda.IsEmpty());
}

// Given a list by layer, the function takes the water from it and not from Superfici, and the last
// argument picks the phase profile for the downhill ground, here at -6. Layer 1 then gives 0 to
// 4000 uphill over 4 m and 0 to -1000 downhill over the last metre. The global layers and the
// downhill profile must come out unchanged.
TEST_F(CarichiAcqua, PerStratoDellaFaseLasciaIntatteLeSuperfici) {
  ProfiliFase = {Profilo({{-20, -6}, {0, -6}})};
  Lista<FaldaStrato> strati;
  strati.Add({0, 0, 0, 0});
  strati.Add({1, 1, 0, 0});
  const cPolilinea valle = ProfiloValle;
  RebuildCarichiFalda(6, 0, &strati, 0);
  EXPECT_EQ(Carichi(), (std::vector<std::vector<double>>{{-3, -7, 0, 4000}, {-6, -7, 0, -1000}}));
  EXPECT_EQ(Superfici[0].FaldaMonte, 1);
  EXPECT_EQ(Superfici[1].PressioneValle, 500);
  EXPECT_EQ(ProfiloValle.Count(), valle.Count());
  EXPECT_EQ(ProfiloValle.Get(0).y, -5);
  // A list shorter than the layers: the missing layers hold no water.
  Lista<FaldaStrato> corta;
  // The one entry belongs to layer 0: water uphill with 100 at the top, so 100 + 3 x 1000 = 3100
  // at the bottom. Layer 1 has no entry and gives no load, although Superfici says it holds water.
  corta.Add({1, 0, 100, 0});
  RebuildCarichiFalda(6, 0, &corta, 0);
  EXPECT_EQ(Carichi(), (std::vector<std::vector<double>>{{0, -3, 100, 3100}}));
}

}  // namespace test_CarichiCondizioni
