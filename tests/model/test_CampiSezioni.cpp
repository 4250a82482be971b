// The factors and prices a project stores, each at the edges of its
// window's range, just past them, negative, zero, not a number and absurdly
// large, arriving by the two ways no window guards: the reader (a data file
// holding the value) and the text import. A value outside its window's
// range is told once on opening or import; one inside opens untold. The
// ranges are the windows' as written here, not read from the program's
// table; the fields are every factor of the records that hold them (the
// partial factors' cells by the table's own rows) and every price.

#include "model/CampiSezioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/Combinazione.h"
#include "model/FattoreRichiesto.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Quantita.h"
#include "model/StatoModello.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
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

namespace test_CampiSezioni {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";

// One stored value with its window's range.
struct Campo {
  std::string nome;
  std::function<double&()> valore;
  double minimo, massimo;
};

// The windows' ranges: the section checks' window (1 to 50 for the
// section's factor, 0.1 to 1 and 0.5 to 1 for the reductions, 1 to 5 and 1
// to 10 for the partial factors of concrete and steel), the hydraulic
// factors 1 to 100, every other factor edit at least 1 up to an edit's
// 100, the actions' cells 0 to 100, the soil's at least 1, the prices 0 to
// 9999999.
std::vector<Campo> Campi() {
  auto d = [](double& v) { return [&v]() -> double& { return v; }; };
  std::vector<Campo> c = {
      {"piping", d(OpzioniIdrauliche.fsSifonamento), 1, 100},
      {"heave", d(OpzioniIdrauliche.fsSollevamento), 1, 100},
      {"section", d(MetodoVerifica.coeffSezione), 1, 50},
      {"alpha cc", d(MetodoVerifica.alfaCC), 0.1, 1},
      {"fck/Rck", d(MetodoVerifica.fattoreRck), 0.5, 1},
      {"gamma c", d(MetodoVerifica.gammaC), 1, 5},
      {"gamma s", d(MetodoVerifica.gammaS), 1, 10},
      {"gamma M0", d(MetodoVerifica.gammaM0), 1, 10},
      {"fs static", d(OpzioniAnalisi.fsStatico), 1, 100},
      {"fs seismic", d(OpzioniAnalisi.fsSismico), 1, 100},
      {"embedment", d(OpzioniAnalisi.fattoreInfissione), 1, 100},
      {"fs Kp", d(OpzioniAnalisi.fsKp), 1, 100},
      {"fs phi", d(OpzioniAnalisi.fsPhi), 1, 100},
      {"fs c", d(OpzioniAnalisi.fsC), 1, 100},
      {"gamma Ra", d(CoeffTiranti.gammaRa), 1, 100},
      {"fs anchors", d(CoeffTiranti.fsTiranti), 1, 100},
      {"xi a3", d(CorrelazioneTiranti.xiA3), 1, 100},
      {"xi a4", d(CorrelazioneTiranti.xiA4), 1, 100},
  };
  for (std::size_t s = 0; s < CoeffParziali.size(); ++s) {
    const std::string set = s == 0 ? "static " : "seismic ";
    for (int r = 0; r < NUMERO_RIGHE_AZIONI; ++r) {
      const std::string n = std::to_string(r);
      if (s == 0) {
        c.push_back({set + "HYD " + n, d(CoeffParziali[s].HYD(r)), 0, 100});
        c.push_back({set + "UPL " + n, d(CoeffParziali[s].UPL(r)), 0, 100});
      }
      c.push_back({set + "A1 " + n, d(CoeffParziali[s].A1(r)), 0, 100});
      c.push_back({set + "A2 " + n, d(CoeffParziali[s].A2(r)), 0, 100});
    }
    for (int r = 0; r < NUMERO_RIGHE_TERRENO; ++r) {
      const std::string n = std::to_string(r);
      c.push_back({set + "M1 " + n, d(CoeffParziali[s].M1(r)), 1, 100});
      c.push_back({set + "M2 " + n, d(CoeffParziali[s].M2(r)), 1, 100});
    }
    c.push_back({set + "gamma R", d(CoeffParziali[s].GammaR()), 1, 100});
  }
  for (auto [nome, prezzo] : std::vector<std::pair<const char*, double PREZZI::*>>{
           {"concrete", &PREZZI::prezzoCls},
           {"bars", &PREZZI::prezzoTondini},
           {"excavation", &PREZZI::prezzoScavo},
           {"drilling", &PREZZI::prezzoPerforazione},
           {"grout", &PREZZI::prezzoMalta},
           {"sheaths", &PREZZI::prezzoGuainaTrefoli},
           {"anchor drilling", &PREZZI::prezzoPerforazioneTiranti},
           {"anchor metre", &PREZZI::prezzoTiranteMetro},
           {"steel sections", &PREZZI::prezzoProfilato}})
    c.push_back({std::string("price ") + nome, [p = prezzo]() -> double& { return Prezzi.*p; }, 0, 9999999});
  return c;
}

// The values tried on a field: its range's edges, just past them, below
// zero, zero, not a number, infinite and absurdly large.
std::vector<double> Valori(const Campo& c) {
  auto passo = [](double x) { return std::max(0.001, std::fabs(x) * 1e-6); };
  return {c.minimo, c.massimo, c.minimo - passo(c.minimo), c.massimo + passo(c.massimo), -1.0, 0.0, kNaN,
          std::numeric_limits<double>::infinity(), 1e300};
}

bool Fuori(const Campo& c, double v) { return !(v >= c.minimo && v <= c.massimo); }

int Avvisi(const ScriptedServices& ui) {
  int n = 0;
  for (const auto& m : ui.Messages()) n += m.text.rfind(kAvviso, 0) == 0;
  return n;
}

// Prices are kept across projects: put back by hand.
struct PrezziTenuti {
  PREZZI prima = Prezzi;
  ~PrezziTenuti() { Prezzi = prima; }
};

class ValoriLetti : public ::testing::TestWithParam<int> {};

// Through the reader: the tests' wall with stored results, the value put in
// and saved, the file opened.
TEST_P(ValoriLetti, AFactorOrPriceOutsideItsWindowsRangeIsToldOnOpening) {
  Turni turni(GetParam());
  const std::vector<Campo> campi = Campi();
  for (const Campo& c : campi)
    for (double v : Valori(c)) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      PrezziTenuti prezzi;
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      CostruisciParatiaProva();
      c.valore() = v;
      const ParatiaRiaperta r = SalvaERiapriParatiaProva();
      EXPECT_TRUE(r.letto);
      EXPECT_EQ(Avvisi(ui), Fuori(c, v) ? 1 : 0);
      // As the file holds it: only told.
      const double letto = c.valore();
      EXPECT_TRUE(std::isnan(v) ? std::isnan(letto) : letto == v);
      RipristinaParatiaProva();
    }
}

INSTANTIATE_TEST_SUITE_P(Parti, ValoriLetti, ::testing::Range(0, kParti));

class ValoriImportati : public ::testing::TestWithParam<int> {};

// Through the text import: each field the old text fills, at each value; a
// text the import refuses whole is no project to tell of.
TEST_P(ValoriImportati, AFactorOutsideItsWindowsRangeIsToldOnImport) {
  ImportazioneDiProva importazione;
  const std::map<std::string, Gettone>& gettoni =
      importazione.Gettoni(Campi(), [](const Campo& c) { return c.valore(); }, "7.654321", 7.654321);
  // The options' factors, the section's and materials', the hydraulic
  // ones, the anchors' and the partial factors are in the old text.
  for (const char* nome : {"piping", "heave", "section", "gamma c", "fs static", "fs phi", "gamma Ra", "xi a3",
                           "static gamma R", "seismic M2 0"})
    EXPECT_TRUE(gettoni.count(nome)) << nome;
  Turni turni(GetParam());
  for (const Campo& c : Campi()) {
    const auto g = gettoni.find(c.nome);
    if (g == gettoni.end()) continue;
    for (double v : Valori(c)) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE(c.nome + " = " + std::to_string(v));
      PrezziTenuti prezzi;
      std::string testo = TestoImportazione();
      std::ostringstream scritto;
      scritto.precision(17);
      scritto << v;
      testo.replace(g->second.inizio, g->second.lunghezza, scritto.str());
      RipristinaParatiaProva();
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      if (importazione.Importa(testo) == 1) {
        EXPECT_EQ(Avvisi(ui), Fuori(c, v) ? 1 : 0);
      } else {
        EXPECT_TRUE(Fuori(c, v)) << "a legal value refused";
      }
      RipristinaParatiaProva();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, ValoriImportati, ::testing::Range(0, kParti));

// The other side: the tests' wall of every type, stored in the form of
// every date-version, opens untold, and its anchors are priced.
TEST(ValoriLetti, EveryOlderDateVersionOfTheTestsWallsOpensUntoldAndPriced) {
  for (TipoProva tipo : kTipiProva)
    for (std::int32_t versione : file_versione::VersioniDiOgniForma()) {
      SCOPED_TRACE(std::to_string(int(tipo)) + " at " + std::to_string(versione));
      CartellaProgetto cartella;
      CostruisciParatiaProva({.tipo = tipo, .risultati = false});
      WriteBytes(cartella.Dati(), file_versione::FileVersione(versione));
      RipristinaParatiaProva();
      int nuda = -1;
      ASSERT_EQ(ProjectLoad(cartella.Zuq(), nuda), 1);
      EXPECT_EQ(Avvisi(cartella.ui), 0);
      QUANTITA_PARATIA q;
      CalcolaQuantitaParatia(q);
      const std::optional<double> prezzo = CalcolaQuantitaTiranti(q);
      ASSERT_TRUE(prezzo.has_value());
      EXPECT_TRUE(std::isfinite(*prezzo) && *prezzo >= 0);
    }
}

// The opening message shows a stored value as what it is: one the window's
// decimals round to a legal-looking figure (1e-300 as "0.00", 0.04999 as
// its minimum 0.05) to as many figures as tell it apart, and a range whose
// maximum follows another stored value that leaves none (a height above
// ground of -3 gave "(0.00 - -3.00 m)") as no range.
TEST(TestoFuoriLimiti, AValueAndItsRangeReadAsWhatTheyAre) {
  struct Caso {
    const char* nome;
    double valore, minimo, massimo;
    const char* atteso;    // what the line holds
    const char* escluso;   // what it never holds
  };
  const Caso casi[] = {
      {"a spacing of 1e-300", 1e-300, 0.05, 9.9, "X: 1E-300 (0.05 - 9.90 m)", ": 0.00 ("},
      {"just below the minimum", 0.0499999, 0.05, 9.9, "X: 0.0499999 (0.05 - 9.90 m)", ": 0.05 ("},
      {"just above the maximum", 9.9000001, 0.05, 9.9, "X: 9.9000001 (0.05 - 9.90 m)", ": 9.90 ("},
      {"zero itself", 0.0, 0.05, 9.9, "X: 0.00 (0.05 - 9.90 m)", nullptr},
      {"plainly outside", 12.5, 0.05, 9.9, "X: 12.50 (0.05 - 9.90 m)", nullptr},
      {"a range another value leaves empty", 2.0, 0.0, -3.0, "X: 2.00 (nessun valore ammesso", "- -3.00"},
      {"a range not a number", 2.0, 0.0, std::numeric_limits<double>::quiet_NaN(), "X: 2.00 (nessun valore ammesso",
       nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::string testo = TestoFuoriLimiti({{"X", "X", c.valore, c.minimo, c.massimo, LUNG1, 2, {}, {}}});
    EXPECT_NE(testo.find(c.atteso), std::string::npos) << testo;
    if (c.escluso) {
      EXPECT_EQ(testo.find(c.escluso), std::string::npos) << testo;
    }
  }
}

// The one rule every check, window and report judges a factor by.
TEST(FattoreRichiesto, ARequirementBelowOneOrNotANumberIsPassedByNoFactor) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Caso {
    double fs, richiesto;
    bool insufficiente;
  };
  const Caso casi[] = {
      {1.0, 1.0, false},   {0.999, 1.0, true},  {2.0, 1.5, false},  {1.5, 1.5, false}, {kNaN, 1.0, true},
      {0.8, 0.5, true},    {5.0, 0.0, true},    {5.0, -1.0, true},  {5.0, kNaN, true}, {kInf, kNaN, true},
      {kInf, kInf, true},  {1e9, 0.999, true},  {50.0, 50.0, false}, {1.0, 1.0 - 1e-12, false},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(FattoreInsufficiente(c.fs, c.richiesto), c.insufficiente) << c.fs << " against " << c.richiesto;
  }
  EXPECT_TRUE(FattoreInsufficiente(0.5));
  EXPECT_FALSE(FattoreInsufficiente(1.0));
}

}  // namespace test_CampiSezioni
