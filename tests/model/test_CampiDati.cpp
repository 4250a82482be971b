// The ground and what acts on the wall, as a data file or the old text
// holds them: each soil value, the water's depths, the loads on the wall
// and on the ground, the conditions' psi factors, the psi table, the
// combinations' coefficients, the seismic data, the materials, the bars'
// steel grade and the serviceability limits, at the edges of their windows'
// ranges, just past them, negative, zero, not a number, infinite and
// absurdly large. A value outside its window's range, or a soil or a
// load its window would refuse, is told once on opening or import and kept
// as the file has it; any other opens untold. The ranges and the windows'
// rules are written here, apart from the program's tables.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Zu_utility.h"
#include "model/CampiSezioni.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniSLE.h"
#include "model/Sisma.h"
#include "model/Terreno.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "model/U_importa.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "tests/common/Parti.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/FileDatiVersione.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/model/GettoniImportazione.h"
#include "tests/model/ModelTestUtil.h"

namespace test_CampiDati {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";
// A wall load stands from the wall's head (0) to its toe: the level of the
// toe of the wall the case opens (the tests' wall is 12 m high, the old
// text's 10 m), set by each sweep before it plays its values.
double piede = -12;
constexpr double kPiede = -std::numeric_limits<double>::infinity();
// A constraint stands from the head to the excavation: the tests' wall is
// dug 7 m, the old text's 4 m.
double scavo = -7;
constexpr double kScavo = -std::numeric_limits<double>::max();

// One stored value with its window's range.
struct Campo {
  std::string nome;
  std::function<double&()> valore;
  double minimo, massimo;
};

// A field of item i of a list, or a scratch value when the project has no
// such item (the old text holds fewer).
template <class L, class F>
std::function<double&()> DiElenco(L& lista, int i, F campo) {
  return [&lista, i, campo]() -> double& {
    static double nessuno;
    if (i >= int(lista.size())) return nessuno;
    return campo(lista[std::size_t(i)]);
  };
}

template <class T>
struct Lista_ {
  Lista<T>& l;
  std::size_t size() const { return std::size_t(l.Count()); }
  T& operator[](std::size_t i) { return l[std::int32_t(i)]; }
};

Lista_<TERRENOBASE> terreni{Terreni};
Lista_<CARICO> carichiParatia{CarichiParatia};
Lista_<CARICO> carichiProfilo{CarichiProfilo};
Lista_<cPoint3D> coeffPsi{CoeffPsi};
Lista_<VINCOLO> vincoli{Vincoli};

// The windows' ranges: the soil window (unit weight 0 to 100000 kg/m3, the
// saturated one from 1000, angles 0 to 100, cohesions and adhesions 0 to
// 100, the bulb's expansion 0 to 100; fs and plim up to 999999 in the bond
// calculator), the water window (uphill -10 to 100 m, downhill 0 to 100),
// the wall load window (levels along the wall, values +-999999), the ground
// load window (abscissas +-100 m, values down to 99999999, the horizontal
// force either way), the condition window and the psi table (0 to 100), the
// combination window's coefficient (0 to 100), the seismic window (ag,
// F0, Tc*, beta s 0 to 100, Ss and St at least 1 up to 100, alpha, beta,
// Us, kv/kh 0 to 1; ag as % of g up to 100 m/s2), the constraint window
// (its level from the head to the excavation, stiffnesses up to 999999999),
// the wall window's length (0.1 to 1000 m), the materials window
// (each concrete's unit weight 10 to 1000000 kg/m3, Rck 50 to 999999
// kg/cm2, E up to 999999999, the homogenisation coefficients up to 9999),
// the steel grade window (its stresses 100 to 999999 kg/cm2) and the
// serviceability window (stress limits 0.01 to 1 of fck or fyk, crack
// widths 0 to 10 mm).
std::vector<Campo> Campi() {
  std::vector<Campo> c;
  auto terreno = [&c](const char* nome, double& (*campo)(TERRENOBASE&), double lo, double hi) {
    c.push_back({std::string("soil ") + nome, DiElenco(terreni, 0, campo), lo, hi});
  };
  terreno("gamma", [](TERRENOBASE& t) -> double& { return t.gamma; }, 0, 100000);
  terreno("gamma sat", [](TERRENOBASE& t) -> double& { return t.gammaSat; }, 1000, 100000);
  terreno("phi", [](TERRENOBASE& t) -> double& { return t.phi; }, 0, 100);
  terreno("delta", [](TERRENOBASE& t) -> double& { return t.delta; }, 0, 100);
  terreno("c", [](TERRENOBASE& t) -> double& { return t.c; }, 0, 100);
  terreno("ca", [](TERRENOBASE& t) -> double& { return t.ca; }, 0, 100);
  terreno("phi min", [](TERRENOBASE& t) -> double& { return t.phiMin; }, 0, 100);
  terreno("delta min", [](TERRENOBASE& t) -> double& { return t.deltaMin; }, 0, 100);
  terreno("phi med", [](TERRENOBASE& t) -> double& { return t.phiMed; }, 0, 100);
  terreno("delta med", [](TERRENOBASE& t) -> double& { return t.deltaMed; }, 0, 100);
  terreno("c min", [](TERRENOBASE& t) -> double& { return t.cMin; }, 0, 100);
  terreno("ca min", [](TERRENOBASE& t) -> double& { return t.caMin; }, 0, 100);
  terreno("c med", [](TERRENOBASE& t) -> double& { return t.cMed; }, 0, 100);
  terreno("ca med", [](TERRENOBASE& t) -> double& { return t.caMed; }, 0, 100);
  terreno("fs", [](TERRENOBASE& t) -> double& { return t.fs[0]; }, 0, 999999);
  terreno("fs min", [](TERRENOBASE& t) -> double& { return t.fs[1]; }, 0, 999999);
  terreno("fs med", [](TERRENOBASE& t) -> double& { return t.fs[2]; }, 0, 999999);
  terreno("alpha", [](TERRENOBASE& t) -> double& { return t.bdCar[0]; }, 0, 100);
  terreno("plim", [](TERRENOBASE& t) -> double& { return t.plim[0]; }, 0, 999999);
  terreno("plim min", [](TERRENOBASE& t) -> double& { return t.plim[1]; }, 0, 999999);
  terreno("plim med", [](TERRENOBASE& t) -> double& { return t.plim[2]; }, 0, 999999);

  c.push_back({"water uphill", [] () -> double& { return Falda.profonditaMonte; }, -10, 100});
  c.push_back({"water downhill", [] () -> double& { return Falda.profonditaValle; }, 0, 100});

  // The tests' wall: load 1 concentrated, load 2 distributed; on the ground
  // load 1 distributed uphill, load 2 concentrated.
  auto carico = [&c](const char* nome, Lista_<CARICO>& lista, int i, double& (*campo)(CARICO&), double lo,
                     double hi) { c.push_back({nome, DiElenco(lista, i, campo), lo, hi}); };
  carico("wall point y", carichiParatia, 0, [](CARICO& k) -> double& { return k.punto.y; }, kPiede, 0);
  carico("wall fx", carichiParatia, 0, [](CARICO& k) -> double& { return k.fx; }, -999999, 999999);
  carico("wall fy", carichiParatia, 0, [](CARICO& k) -> double& { return k.fy; }, -999999, 999999);
  carico("wall moment", carichiParatia, 0, [](CARICO& k) -> double& { return k.momento; }, -999999, 999999);
  carico("wall y up", carichiParatia, 1, [](CARICO& k) -> double& { return k.p1.y; }, kPiede, 0);
  carico("wall y down", carichiParatia, 1, [](CARICO& k) -> double& { return k.p2.y; }, kPiede, 0);
  carico("wall q up", carichiParatia, 1, [](CARICO& k) -> double& { return k.q1; }, -999999, 999999);
  carico("wall q down", carichiParatia, 1, [](CARICO& k) -> double& { return k.q2; }, -999999, 999999);
  carico("ground x first", carichiProfilo, 0, [](CARICO& k) -> double& { return k.p1.x; }, -100, 100);
  carico("ground x last", carichiProfilo, 0, [](CARICO& k) -> double& { return k.p2.x; }, -100, 100);
  carico("ground q first", carichiProfilo, 0, [](CARICO& k) -> double& { return k.q1; }, 0, 99999999);
  carico("ground q last", carichiProfilo, 0, [](CARICO& k) -> double& { return k.q2; }, 0, 99999999);
  carico("ground x", carichiProfilo, 1, [](CARICO& k) -> double& { return k.punto.x; }, -100, 100);
  carico("ground fy", carichiProfilo, 1, [](CARICO& k) -> double& { return k.fy; }, 0, 99999999);
  carico("ground fx", carichiProfilo, 1, [](CARICO& k) -> double& { return k.fx; }, -99999999, 99999999);

  // The variable condition's psi factors, the psi table's first row.
  c.push_back({"condition psi0", DiElenco(Condizioni, 1, [](CONDIZIONE& k) -> double& { return k.psi0; }), 0, 100});
  c.push_back({"condition psi1", DiElenco(Condizioni, 1, [](CONDIZIONE& k) -> double& { return k.psi1; }), 0, 100});
  c.push_back({"condition psi2", DiElenco(Condizioni, 1, [](CONDIZIONE& k) -> double& { return k.psi2; }), 0, 100});
  c.push_back({"psi table 0", DiElenco(coeffPsi, 0, [](cPoint3D& p) -> double& { return p.x; }), 0, 100});
  c.push_back({"psi table 1", DiElenco(coeffPsi, 0, [](cPoint3D& p) -> double& { return p.y; }), 0, 100});
  c.push_back({"psi table 2", DiElenco(coeffPsi, 0, [](cPoint3D& p) -> double& { return p.z; }), 0, 100});
  c.push_back({"base combination coefficient", DiElenco(CombinazioniBase, 0,
                                                        [](cCOMBINAZIONE& k) -> double& {
                                                          static double nessuno;
                                                          return k.coefficienti.empty() ? nessuno
                                                                                        : k.coefficienti[0];
                                                        }),
               0, 100});
  c.push_back({"combination coefficient", DiElenco(Combinazioni, 0,
                                                   [](cCOMBINAZIONE& k) -> double& {
                                                     static double nessuno;
                                                     return k.coefficienti.size() < 2 ? nessuno : k.coefficienti[1];
                                                   }),
               0, 100});

  // The seismic data of the 2018 code the tests' wall is under.
  auto sisma = [&c](const char* nome, double OPZIONI_SISMA::*campo, double lo, double hi) {
    c.push_back({std::string("seismic ") + nome, [campo]() -> double& { return OpzioniSisma[1].*campo; }, lo, hi});
  };
  sisma("ag SLU %g", &OPZIONI_SISMA::AgSLU, 0, 100 / 9.81 * 100);
  sisma("ag SLE %g", &OPZIONI_SISMA::AgSLE, 0, 100 / 9.81 * 100);
  sisma("ag SLU", &OPZIONI_SISMA::AgSLUms, 0, 100);
  sisma("ag SLE", &OPZIONI_SISMA::AgSLEms, 0, 100);
  sisma("F0 SLU", &OPZIONI_SISMA::F0SLU, 0, 100);
  sisma("F0 SLE", &OPZIONI_SISMA::F0SLE, 0, 100);
  sisma("Tc SLU", &OPZIONI_SISMA::TcSLU, 0, 100);
  sisma("Tc SLE", &OPZIONI_SISMA::TcSLE, 0, 100);
  sisma("Ss SLU", &OPZIONI_SISMA::SsSLU, 1, 100);
  sisma("Ss SLE", &OPZIONI_SISMA::SsSLE, 1, 100);
  sisma("beta s SLU", &OPZIONI_SISMA::BetaStabSLU, 0, 100);
  sisma("beta s SLE", &OPZIONI_SISMA::BetaStabSLE, 0, 100);
  sisma("St", &OPZIONI_SISMA::St, 1, 100);
  sisma("alpha", &OPZIONI_SISMA::Alfa, 0, 1);
  sisma("beta", &OPZIONI_SISMA::Beta, 0, 1);
  sisma("Us", &OPZIONI_SISMA::Us, 0, 1);
  sisma("kv/kh", &OPZIONI_SISMA::RapportoVH, 0, 1);

  c.push_back({"wall length", []() -> double& { return Dimensioni.lunghezza; }, 0.1, 1000});
  // The first constraint of both holds the wall's translation elastically.
  c.push_back({"constraint level", DiElenco(vincoli, 0, [](VINCOLO& v) -> double& { return v.quota; }), kScavo, 0});
  c.push_back({"constraint stiffness", DiElenco(vincoli, 0, [](VINCOLO& v) -> double& { return v.kTraslazione; }),
               0, 999999999});

  // The materials of the pile walls both tests hold, and the grade of their
  // bars.
  auto materiale = [&c](const char* nome, double MATERIALI::*campo, double lo, double hi) {
    c.push_back({std::string("materials ") + nome, [campo]() -> double& { return Materiali.*campo; }, lo, hi});
  };
  materiale("unit weight", &MATERIALI::pesoCls, 10, 1000000);
  materiale("Rck", &MATERIALI::rbk, 50, 999999);
  materiale("E", &MATERIALI::ecls, 0, 999999999);
  materiale("n", &MATERIALI::n, 0, 9999);
  materiale("n stretched", &MATERIALI::nTesoCompresso, 0, 9999);
  materiale("beam unit weight", &MATERIALI::pesoClsMuro, 10, 1000000);
  materiale("beam Rck", &MATERIALI::rbkMuro, 50, 999999);
  materiale("beam E", &MATERIALI::eclsMuro, 0, 999999999);
  materiale("beam n", &MATERIALI::nMuro, 0, 9999);
  auto acciaio = [&c](const char* nome, double TIPO_ACCIAIO::*campo) {
    c.push_back({std::string("bars' steel ") + nome, [campo]() -> double& {
                   static double nessuno;
                   const std::int32_t k = Materiali.acciaio;
                   return k >= 0 && k < NUMERO_ACCIAI ? TabellaAcciai[std::size_t(k)].*campo : nessuno;
                 },
                 100, 999999});
  };
  acciaio("design stress", &TIPO_ACCIAIO::tensioneAmmissibile);
  acciaio("fyk", &TIPO_ACCIAIO::fyk);
  acciaio("ftk", &TIPO_ACCIAIO::ftk);

  // The wall's serviceability limits.
  auto sle = [&c](const char* nome, double OPZIONI_SLE::*campo, double lo, double hi) {
    c.push_back({std::string("SLS ") + nome, [campo]() -> double& { return OpzioniSLE[0].*campo; }, lo, hi});
  };
  sle("sigma c rare", &OPZIONI_SLE::SigmaCRara, 0.01, 1);
  sle("sigma s rare", &OPZIONI_SLE::SigmaSRara, 0.01, 1);
  sle("sigma c quasi-permanent", &OPZIONI_SLE::SigmaCQuasiPermanente, 0.01, 1);
  sle("sigma s quasi-permanent", &OPZIONI_SLE::SigmaSQuasiPermanente, 0.01, 1);
  sle("sigma c frequent", &OPZIONI_SLE::SigmaCFrequente, 0.01, 1);
  sle("sigma s frequent", &OPZIONI_SLE::SigmaSFrequente, 0.01, 1);
  sle("w1", &OPZIONI_SLE::W1, 0, 10);
  sle("w2", &OPZIONI_SLE::W2, 0, 10);
  sle("w3", &OPZIONI_SLE::W3, 0, 10);
  return c;
}

double Minimo(const Campo& c) {
  if (c.minimo == kPiede) return piede;
  return c.minimo == kScavo ? scavo : c.minimo;
}

// The values tried on a field: its range's edges, just past them, below
// zero, zero, not a number, infinite and absurdly large.
std::vector<double> Valori(const Campo& c) {
  auto passo = [](double x) { return std::max(0.001, std::fabs(x) * 1e-6); };
  const double minimo = Minimo(c);
  return {minimo, c.massimo, minimo - passo(minimo), c.massimo + passo(c.massimo), -1.0, 0.0, kNaN,
          std::numeric_limits<double>::infinity(), 1e300};
}

bool Fuori(const Campo& c, double v) { return !(v >= Minimo(c) && v <= c.massimo); }

// The soil window's rules on accepting: soil-wall friction not above the
// soil's in each set, adhesion not above cohesion, the unit weight not above
// the saturated one, friction and cohesion not both nil, friction below 90
// degrees, a bulb no narrower than its hole.
bool TerrenoRifiutato(const TERRENOBASE& t) {
  return t.phi < t.delta || t.phiMed < t.deltaMed || t.phiMin < t.deltaMin || t.c < t.ca || t.cMed < t.caMed ||
         t.cMin < t.caMin || t.gamma > t.gammaSat || (t.phi == 0 && t.c == 0) || !(t.phi < 90) ||
         !(t.phiMin < 90) || !(t.phiMed < 90) || !(t.bdCar[0] >= 1);
}

// The wall load window: a distributed load's upper end above its lower one
// (to the millimetre), its two values of one sign.
bool CaricoParatiaRifiutato(const CARICO& k) {
  if (k.tipo == CARICO_CONCENTRATO) return false;
  return Millimetri(k.p2.y) >= Millimetri(k.p1.y) || k.q1 * k.q2 < 0;
}

// The ground load window: a distributed load's ends on one side of the wall,
// apart and in order (to the millimetre); any load over the ground profiles.
bool CaricoProfiloRifiutato(const CARICO& k) {
  const double inizio = ProfiloValle.Count() ? ProfiloValle.Get(0).x : 0;
  const double fine = ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0;
  // Past the profile's end by the centimetre it is judged at.
  auto oltre = [fine](double x) { return x * 100 >= std::round(fine * 100) + 0.5; };
  if (k.tipo == CARICO_CONCENTRATO) return oltre(k.punto.x) || k.punto.x <= inizio;
  const std::int32_t xi = Millimetri(k.p1.x), xf = Millimetri(k.p2.x);
  return (xi < 0 && xf > 0) || (xi > 0 && xf < 0) || xi >= xf || k.p1.x * k.p2.x < 0 || oltre(k.p2.x) ||
         k.p1.x < inizio;
}

// A constraint put in at a phase below the deepest excavation up to that
// phase (to the millimetre), which the phases window refuses.
bool VincoloPrimaDelloScavo() {
  auto mm = [](double x) { return std::floor(x * 1000 + 0.5); };
  for (const REC_FASE& o : OperazioniFase) {
    if (o.tipo != FASE_VINCOLO || o.azione != AZIONE_INSERIMENTO || o.elemento < 0 || o.elemento >= Vincoli.Count())
      continue;
    double scavo = 0;
    for (const REC_FASE& a : OperazioniFase)
      if (a.tipo == FASE_SCAVO && a.fase <= o.fase && a.hScavo > scavo) scavo = a.hScavo;
    if (mm(-Vincoli[o.elemento].quota) > mm(scavo)) return true;
  }
  return false;
}

bool UnaRegolaRifiuta() {
  if (VincoloPrimaDelloScavo()) return true;
  for (std::int32_t i = 0; i < Terreni.Count(); ++i)
    if (TerrenoRifiutato(Terreni[i])) return true;
  for (std::int32_t i = 0; i < CarichiParatia.Count(); ++i)
    if (CaricoParatiaRifiutato(CarichiParatia[i])) return true;
  for (std::int32_t i = 0; i < CarichiProfilo.Count(); ++i)
    if (CaricoProfiloRifiutato(CarichiProfilo[i])) return true;
  return false;
}

int Avvisi(const ScriptedServices& ui) {
  int n = 0;
  for (const auto& m : ui.Messages()) n += m.text.rfind(kAvviso, 0) == 0;
  return n;
}

class DatiLetti : public ::testing::TestWithParam<int> {};

// Through the reader: the tests' wall with stored results, the value put in
// and saved, the file opened; told once when outside or refused by its
// window's rule, kept as the file holds it.
TEST_P(DatiLetti, AValueOutsideItsWindowsRangeOrRuleIsToldOnOpeningAndKept) {
  piede = -12;
  scavo = -7;
  Turni turni(GetParam());
  for (const Campo& c : Campi())
    for (double v : Valori(c)) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      CostruisciParatiaProva();
      c.valore() = v;
      const bool atteso = Fuori(c, v) || UnaRegolaRifiuta();
      const ParatiaRiaperta r = SalvaERiapriParatiaProva();
      ASSERT_TRUE(r.letto);
      EXPECT_EQ(Avvisi(ui), atteso ? 1 : 0);
      const double letto = c.valore();
      EXPECT_TRUE(std::isnan(v) ? std::isnan(letto) : letto == v) << letto;
      RipristinaParatiaProva();
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, DatiLetti, ::testing::Range(0, kParti));

class DatiImportati : public ::testing::TestWithParam<int> {};

// Through the text import: each field the old text fills, at each value; a
// text the import refuses whole is no project to tell of.
TEST_P(DatiImportati, AValueOutsideItsWindowsRangeOrRuleIsToldOnImport) {
  ImportazioneDiProva importazione;
  const std::map<std::string, Gettone>& gettoni =
      importazione.Gettoni(Campi(), [](const Campo& c) { return c.valore(); }, "7.654321", 7.654321);
  // Soils, water, loads of both kinds, the conditions' factors and the
  // seismic data are in the old text.
  for (const char* nome : {"soil gamma", "soil phi", "soil c", "water uphill", "wall q up", "condition psi0"})
    EXPECT_TRUE(gettoni.count(nome)) << nome;
  ASSERT_EQ(importazione.Importa(TestoImportazione()), 1);
  piede = -Dimensioni.altezzaTotale;
  ASSERT_EQ(piede, -10);
  scavo = -Dimensioni.altezzaFuoriTerra;
  ASSERT_EQ(scavo, -4);
  RipristinaParatiaProva();
  Turni turni(GetParam());
  for (const Campo& c : Campi()) {
    const auto g = gettoni.find(c.nome);
    if (g == gettoni.end()) continue;
    for (double v : Valori(c)) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      std::string testo = TestoImportazione();
      std::ostringstream scritto;
      scritto.precision(17);
      scritto << v;
      testo.replace(g->second.inizio, g->second.lunghezza, scritto.str());
      RipristinaParatiaProva();
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      if (importazione.Importa(testo) == 1) {
        EXPECT_EQ(Avvisi(ui), Fuori(c, v) || UnaRegolaRifiuta() ? 1 : 0);
      } else {
        EXPECT_TRUE(Fuori(c, v)) << "a legal value refused";
      }
      RipristinaParatiaProva();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, DatiImportati, ::testing::Range(0, kParti));

// What the user reads: the record, the field and its range, or the
// window's own message for a rule the record breaks; the seismic data of
// the code edition in force only.
TEST(DatiLetti, TheMessageNamesTheRecordAndTheRangeOrTheWindowsRule) {
  struct Caso {
    const char* nome;
    std::function<void()> posa;
    const char* riga;  // a line the message holds; null: no message
  };
  const Caso casi[] = {
      {"unit weight", [] { Terreni[0].gamma = -1800; }, "Terreno n° 1 - Peso di volume: -1800"},
      {"friction above 90", [] { Terreni[1].phi = 95; },
       "Terreno n° 2: L'angolo di attrito deve essere minore di 90°"},
      {"wall friction above the soil's", [] { Terreni[0].delta = 29; },
       "Terreno n° 1: L'angolo di attrito terreno-paratia deve essere inferiore"},
      {"adhesion above cohesion", [] { Terreni[2].ca = 0.3; }, "Terreno n° 3: L'adesione deve essere inferiore"},
      {"no friction, no cohesion", [] { Terreni[0].phi = 0; },
       "Terreno n° 1: Attenzione! Angolo di attrito e coesione nulli"},
      {"bulb narrower than its hole", [] { Terreni[0].bdCar[0] = 0.5; }, "Terreno n° 1: Il coefficiente di espansione"},
      {"water not a number", [] { Falda.profonditaValle = kNaN; }, "Falda - Profondità falda valle"},
      {"no water: its depths are read by nothing", [] {
         Lavoro.falda = 0;
         Falda.profonditaValle = -1e9;
       },
       nullptr},
      {"wall load reversed", [] { std::swap(CarichiParatia[1].p1.y, CarichiParatia[1].p2.y); },
       "Carico paratia n° 2: Ordinate non corrette!"},
      {"wall load of two signs", [] { CarichiParatia[1].q2 = -500; },
       "Carico paratia n° 2: Valori carico inconguenti!"},
      {"ground load reversed", [] { std::swap(CarichiProfilo[0].p1.x, CarichiProfilo[0].p2.x); },
       "Carico profilo n° 1: Ascissa finale inferiore all'ascissa iniziale!"},
      {"ground load off the profile", [] { CarichiProfilo[1].punto.x = 30; },
       "Carico profilo n° 2: Carico al di fuori del profilo!"},
      {"psi of a variable condition", [] { Condizioni[1].psi0 = -5; }, "Condizione n° 2 - ψ0: -5"},
      {"a condition's kind no window offers", [] { Condizioni[0].tipo = 9; }, "Condizione n° 1 - Tipo: 9 (0 - 4"},
      {"psi of a permanent condition: read by nothing", [] { Condizioni[0].psi0 = -5; }, nullptr},
      {"group of a variable condition", [] { Condizioni[1].gruppo = 1001; },
       "Condizione n° 2 - Indice gruppo di appartenenza: 1001"},
      {"psi table", [] { CoeffPsi[3].y = kNaN; }, "Coefficienti psi, riga n° 4 - ψ1"},
      {"combination coefficient", [] { Combinazioni[1].coefficienti[0] = -1.3; },
       "Combinazione n° 2 - Coefficiente n° 1: -1.3"},
      // A term naming no condition of the list leaves its loads out of the
      // combination; a kind no window offers factors nothing.
      {"combination term of no condition", [] { Combinazioni[1].termini[0].condizione = 8; },
       "Combinazione n° 2, termine n° 1 - Condizione: 9 (1 - "},
      {"combination term below the list", [] { CombinazioniBase[0].termini[0].condizione = -1; },
       "Combinazione di base n° 1, termine n° 1 - Condizione: 0 (1 - "},
      {"combination term's side", [] { Combinazioni[0].termini[0].favorevole = 2; },
       "Combinazione n° 1, termine n° 1 - Favorevole: 2 (0 - 1"},
      {"combination kind", [] { Combinazioni[0].tipo = 77; }, "Combinazione n° 1 - Tipo: 77 (0 - 11"},
      {"combination's leading condition", [] { Combinazioni[0].dominante = 40; },
       "Combinazione n° 1 - Condizione dominante: 41 (0 - "},
      {"combination without a leading condition", [] { Combinazioni[0].dominante = -1; }, nullptr},
      {"ag", [] { OpzioniSisma[1].AgSLUms = -3; }, "Sisma - Accelerazione al suolo ag SLU"},
      {"St", [] { OpzioniSisma[1].St = kNaN; }, "Sisma - St: "},
      {"a subsoil no window offers", [] { OpzioniSisma[1].Sottosuolo = 5; }, "Sisma - Tipo di sottosuolo: 5 (0 - 4"},
      {"the 1996 intensity under the 2018 code: read by nothing", [] { OpzioniSisma[1].IntensitaDM = -3; },
       nullptr},
      {"the 1996 intensity under its own code", [] {
         Lavoro.normativa = NORMATIVA_DM88_SL;
         OpzioniSisma[1].IntensitaDM = -3;
         OpzioniSisma[1].St = kNaN;
       },
       "Sisma - Coefficiente di intensità sismica [%]: -3"},
      {"the wall's concrete", [] { Materiali.rbk = kNaN; }, "Materiali paratia - Rck cls: "},
      {"the beams' concrete", [] { Materiali.pesoClsMuro = -2500; },
       "Materiali cordoli / muro - Peso specifico cls: "},
      {"the bars' steel", [] { TabellaAcciai[std::size_t(Materiali.acciaio)].fyk = -1; },
       "Acciaio n° 12 (B450C) - Tensione snervamento: "},
      {"a grade nothing chooses: read by nothing", [] { TabellaAcciai[0].fyk = -1; }, nullptr},
      {"a constraint below the excavation", [] { Vincoli[0].quota = -50; }, "Vincolo n° 1 - Posizione vincolo: "},
      {"a rigid constraint's stiffness: read by nothing", [] { Vincoli[0].kRotazione = -5; }, nullptr},
      {"the wall's stress limit", [] { OpzioniSLE[0].SigmaCRara = 50; },
       "Verifiche SLE paratia - Rara - σc < k fck: 50"},
      {"the stem's limits without a stem: read by nothing", [] { OpzioniSLE[1].W1 = kNaN; }, nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CostruisciParatiaProva();
    c.posa();
    const std::string testo = TestoFuoriLimiti(ValoriFuoriLimiti());
    if (c.riga) {
      EXPECT_EQ(testo.rfind(kAvviso, 0), 0u);
      EXPECT_NE(testo.find(c.riga), std::string::npos) << testo;
    } else {
      EXPECT_EQ(testo, "");
    }
    RipristinaParatiaProva();
  }
}

// The other side: the tests' wall under every code edition, stored in the
// form of every date-version, opens untold.
TEST(DatiLetti, EveryDateVersionUnderEveryCodeOpensUntold) {
  for (std::int32_t normativa :
       {NORMATIVA_DM88_TA, NORMATIVA_DM88_SL, NORMATIVA_NTC2008, NORMATIVA_NTC2018})
    for (std::int32_t versione : file_versione::VersioniDiOgniForma()) {
      SCOPED_TRACE(std::to_string(normativa) + " at " + std::to_string(versione));
      CartellaProgetto cartella;
      CostruisciParatiaProva({.risultati = false});
      Lavoro.normativa = normativa;
      WriteBytes(cartella.Dati(), file_versione::FileVersione(versione));
      RipristinaParatiaProva();
      int nuda = -1;
      ASSERT_EQ(ProjectLoad(cartella.Zuq(), nuda), 1);
      EXPECT_EQ(Avvisi(cartella.ui), 0);
    }
}

}  // namespace test_CampiDati
