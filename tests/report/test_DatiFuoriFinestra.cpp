// A stored value outside the range of the window that edits it is kept in
// the model and the file and told on opening, and the signed documents'
// data tables print "--" in its place ("N.D." in the seismic filing), never
// the value. The oracle is the table below: for each field the data
// chapters print, a value outside its window, its digits as any unit would
// print them, and a value inside with its printed form. Fields of different
// records share one saved file; each field's digits tell which one leaked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/Armatura.h"
#include "model/CampiSezioni.h"
#include "model/Carico.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Sisma.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "report/Csvsismica.h"
#include "report/Esportazionesismica.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RelazioneTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_dati_fuori_finestra {

using capitoli_prova::Conta;
using capitoli_prova::Linee;
using capitoli_prova::Piano;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The signed documents of one saved and reopened project, as plain text.
struct Documenti {
  std::string it, en, sintesiIt, sintesiEn;
  std::string deposito;  // the filing and its tables
  std::string messaggi;
  // What opening would tell of the project as it was written.
  std::string fuoriLimiti;
};


// The test wall with its stored results, `guasta` applied, saved,
// reopened, `dopo` applied, and written.
Documenti Scrivi(const OpzioniProva& opzioni, const std::function<void()>& guasta,
                 const std::function<void()>& dopo = [] {}) {
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva(opzioni);
  risultati_prova::VerificaSalvaERiapri(guasta);
  Documenti d;
  for (const auto& m : cartella.ui.Messages()) d.messaggi += m.text + "\n";
  dopo();
  d.fuoriLimiti = TestoFuoriLimiti(ValoriFuoriLimiti());
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  {
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    d.it = Piano(capitoli_prova::RelazioneCompleta(false));
    d.en = Piano(capitoli_prova::RelazioneCompleta(true));
    d.sintesiIt = Piano(capitoli_prova::RelazioneScritta(1, false));
    d.sintesiEn = Piano(capitoli_prova::RelazioneScritta(1, true));
  }
  d.deposito = risultati_prova::DepositoPiano();
  RipristinaParatiaProva();
  return d;
}

// One field the data chapters print.
struct Campo {
  const char* nome;
  std::function<void(double)> scrivi;
  double fuori;            // outside its window's range
  const char* cifreFuori;  // digits of `fuori` that any unit and rounding would print
  double dentro;           // inside, printed by the report as `stampato`
  const char* stampato;
  // A record the data file keeps only with results the test wall has none
  // of (the piles' factors come with a bearing): set on the opened project.
  bool dopoApertura = false;
};

// Fields of different records, on one wall type: written together.
struct Gruppo {
  const char* nome;
  TipoProva tipo;
  std::vector<Campo> campi;
  bool combinazioni = false;  // results by load combinations, not phases
};

// ---- the oracle: fields, their values outside and inside their windows ----

std::vector<Gruppo> Gruppi() {
  return {
      {"piles, soils' unit weight, loads, anchors, struts",
       TipoProva::Pali,
       {
           {"pile diameter", [](double v) { Tipologia.diametro = v; }, -4321, "4321", 83.25, "83.25"},
           // Inside their windows, spacings that keep the counts the results were
           // made with.
           {"pile spacing", [](double v) { Tipologia.interasse = v; }, 7531, "7531", 1.02, "1.02"},
           {"soil 1 unit weight", [](double v) { Terreni[0].gamma = v; }, -1357, "1357", 1876.5, "1876.5"},
           {"soil 2 friction angle", [](double v) { Terreni[1].phi = v; }, 123.75, "123.7", 31.25, "31.25"},
           {"soil 3 cohesion", [](double v) { Terreni[2].c = v; }, -5.4321, "5.43", 0.375, "0.375"},
           {"layer 2 thickness", [](double v) { Superfici[1].Spessore = v; }, -6.4213, "6.42", 6.25, "6.25"},
           {"water depth uphill", [](double v) { Falda.profonditaMonte = v; }, -97.531, "97.53", 2.75, "2.75"},
           {"wall load 1 horizontal force", [](double v) { CarichiParatia[0].fx = v; }, 3579135, "3579", 2468, "2468"},
           {"ground load 2 vertical force", [](double v) { CarichiProfilo[1].fy = v; }, -2864, "2864", 5432, "5432"},
           {"anchor row 1 spacing", [](double v) { FileTiranti[0].interasse = v; }, -3.75, "3.75", 2.05, "2.05"},
           {"anchor row 2 slope", [](double v) { FileTiranti[1].inclinazione = v; }, 86.4213, "86.4", 17.25, "17.25"},
           {"strut row 1 spacing", [](double v) { FilePuntoni[0].Interasse = v; }, -7.8642, "7.86", 4.05, "4.05"},
           {"constraint 1 stiffness", [](double v) { Vincoli[0].kTraslazione = v; }, -9753, "9753", 2345, "2345"},
           {"capping beam 1 base", [](double v) { Cordoli[0].Base = v; }, 4567.25, "4567", 72.5, "72.50"},
       }},
      {"other fields of the same records",
       TipoProva::Pali,
       {
           {"soil 1 saturated unit weight", [](double v) { Terreni[0].gammaSat = v; }, 246813, "246813", 2123.5,
            "2123.5"},
           {"soil 2 wall friction angle", [](double v) { Terreni[1].delta = v; }, -13.5, "13.5", 21.75, "21.75"},
           {"soil 3 adhesion", [](double v) { Terreni[2].ca = v; }, -7.125, "7.12", 0.125, "0.125"},
           {"layer 1 uphill modulus", [](double v) { Superfici[0].KwMonte = v; }, -8.75, "8.75", 3.85, "3.85"},
           {"water depth downhill", [](double v) { Falda.profonditaValle = v; }, -63.5, "63.5", 7.35, "7.35"},
           {"wall load 2 upper value", [](double v) { CarichiParatia[1].q1 = v; }, 1234567, "1234567", 1723, "1723"},
           {"ground load 1 first abscissa", [](double v) { CarichiProfilo[0].p1.x = v; }, 246.5, "246.5", 2.35, "2.35"},
           {"strut row 1 length", [](double v) { FilePuntoni[0].Lunghezza = v; }, 2345.5, "2345.5", 6.35, "6.35"},
           {"anchor type 1 hole", [](double v) { TipiTiranti[0].diametroPerforazione = v; }, -17.75, "17.75", 16.25,
            "16.25"},
           {"capping beam 2 area", [](double v) { Cordoli[1].Area = v; }, 3456789, "3456789", 1234.5, "1234.50"},
           {"variable condition psi0", [](double v) { Condizioni[1].psi0 = v; }, -5.25, "5.25", 0.65, "0.65"},
           {"F0 at the ultimate state", [](double v) { OpzioniSisma[1].F0SLU = v; }, 123.25, "123.2", 2.468, "2.468"},
           {"topographic St", [](double v) { OpzioniSisma[1].St = v; }, 345.25, "345.2", 1.135, "1.135"},
       }},
      // A clearance past the wall's length counts its row anew on opening, which
      // drops the stored results.
      {"anchor clearance",
       TipoProva::Pali,
       {{"anchor row 2 clearance", [](double v) { FileTiranti[1].franco = v; }, 234.5, "234.5", 0.55, "0.55"}}},
      // The wall's sizes, each of the one record: the results may go with them
      // (a new count, a downhill profile to repair).
      {"wall length",
       TipoProva::Pali,
       {{"wall length", [](double v) { Dimensioni.lunghezza = v; }, -8642, "8642", 20.45, "20.45"}}},
      {"height above ground",
       TipoProva::Pali,
       {{"height above ground", [](double v) { Dimensioni.altezzaFuoriTerra = v; }, -3.25, "3.25", 7.15, "7.15"}}},
      {"embedment",
       TipoProva::Pali,
       {{"embedment", [](double v) { Dimensioni.infissione = v; }, 345.5, "345.5", 5.15, "5.15"}}},
      {"combinations",
       TipoProva::Pali,
       {
           {"combination 1 coefficient 1", [](double v) { Combinazioni[0].coefficienti[0] = v; }, 456.25, "456.2", 1.15,
            "1.15"},
       },
       true},
      {"diaphragm",
       TipoProva::Setto,
       {{"diaphragm thickness", [](double v) { Tipologia.spessore = v; }, -234.75, "234.7", 0.85, "0.85"}}},
      {"T panels",
       TipoProva::SezioneT,
       {{"T wing width", [](double v) { Tipologia.larghezzaAla = v; }, -123.5, "123.5", 95.5, "95.50"}}},
      {"steel wall",
       TipoProva::Acciaio,
       {{"steel area", [](double v) { Tipologia.area = v; }, -123.25, "123.2", 234.5, "234.50"}}},
      {"generic wall",
       TipoProva::Generica,
       {{"stretch 2 area", [](double v) { TrattiParatia[1].Area = v; }, -5432.5, "5432", 3456, "3456.00"}}},
      {"micropiles",
       TipoProva::Micropali,
       {{"tube diameter", [](double v) { OpzioniArmature.diametroTubolare = v; }, -177.5, "177.5", 168.25, "168.2"}}},
      {"stem",
       TipoProva::PaliConMuro,
       {{"stem head thickness", [](double v) { Muro.spessoreTesta = v; }, 456.5, "456.5", 0.45, "0.45"}}},
      // Above the wall's head: the row is refused, and its level no value.
      {"anchor row level",
       TipoProva::Pali,
       {{"anchor row 1 level", [](double v) { FileTiranti[0].quota = v; }, -37.125, "37.1", 1.35, "1.35"}}},
      {"piles' factors",
       TipoProva::Pali,
       {
           {"piles' xi3", [](double v) { CorrelazionePali.xi3 = v; }, 123.5, "123.5", 1.63, "1.63", true},
           {"piles' xi4", [](double v) { CorrelazionePali.xi4 = v; }, 187.625, "187.6", 1.47, "1.47", true},
           {"base factor R2 of driven piles", [](double v) { CoeffPortanza.coeff[0][3] = v; }, 234.5, "234.5", 1.27,
            "1.27", true},
           {"shaft factor R2 of bored piles", [](double v) { CoeffPortanza.coeff[1][4] = v; }, -3.25, "3.25", 1.37,
            "1.37", true},
       }},
  };
}

// ---- the checks ----

// Numbers in a line, as printed.
std::multiset<std::string> Numeri(const std::string& l) {
  static const std::regex numero(R"(-?\d+(\.\d+)?)");
  std::multiset<std::string> n;
  for (auto it = std::sregex_iterator(l.begin(), l.end(), numero); it != std::sregex_iterator(); ++it)
    n.insert(it->str());
  return n;
}

bool Contiene(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
  return std::includes(a.begin(), a.end(), b.begin(), b.end());
}

// The lines of `f` in place of the lines of `d` where the two differ, paired
// in order: after a difference the two resume at the nearest line both
// hold (a check chapter a refused section shortens adds or drops lines).
std::vector<std::pair<std::string, std::string>> Cambiate(const std::vector<std::string>& d,
                                                          const std::vector<std::string>& f) {
  std::vector<std::pair<std::string, std::string>> v;
  std::size_t i = 0, j = 0;
  while (i < d.size() && j < f.size()) {
    if (d[i] == f[j]) {
      ++i, ++j;
      continue;
    }
    bool ripreso = false;
    for (std::size_t passo = 2; passo <= 80 && !ripreso; ++passo)
      for (std::size_t a = 1; a < passo && !ripreso; ++a) {
        const std::size_t b = passo - a;
        if (i + a >= d.size() || j + b >= f.size() || d[i + a].empty() || d[i + a] != f[j + b]) continue;
        for (std::size_t k = 0; k < std::min(a, b); ++k) v.push_back({d[i + k], f[j + k]});
        i += a, j += b;
        ripreso = true;
      }
    if (!ripreso) {
      v.push_back({d[i], f[j]});
      ++i, ++j;
    }
  }
  return v;
}

// Where `dentro` prints a field's value inside its window, `fuori` prints
// "--" in its place and nothing else new: more "--", none of the printed
// values of the group and no number `dentro` does not print.
void StessoPostoConTrattini(const char* doc, const std::string& dentro, const std::string& fuori,
                            const std::vector<Campo>& campi) {
  for (const auto& [d, f] : Cambiate(Linee(dentro), Linee(fuori))) {
    bool stampa = false;
    for (const Campo& c : campi) stampa = stampa || d.find(c.stampato) != std::string::npos;
    if (!stampa) continue;
    SCOPED_TRACE(std::string(doc) + " line '" + d + "' became '" + f + "'");
    EXPECT_GT(Conta(f, "--"), Conta(d, "--"));
    for (const Campo& c : campi) EXPECT_EQ(f.find(c.stampato), std::string::npos) << c.nome;
    EXPECT_TRUE(Contiene(Numeri(d), Numeri(f)));
  }
}

// The lines of `t` no line of `base` is that print a value that is not a
// number.
std::vector<std::string> NonNumeri(const std::string& base, const std::string& t) {
  const std::vector<std::string> b = Linee(base);
  const std::set<std::string> prima(b.begin(), b.end());
  static const std::regex guasto(R"((^|[^A-Za-z])(-?nan|-?inf|NaN|Inf)([^A-Za-z]|$))");
  std::vector<std::string> v;
  for (const std::string& l : Linee(t))
    if (!prima.count(l) && std::regex_search(l, guasto)) v.push_back(l);
  return v;
}

class DatiFuoriFinestra : public ::testing::TestWithParam<Gruppo> {};

TEST_P(DatiFuoriFinestra, PrintDashesWhereTheValueWouldBeAndTheValueNowhere) {
  const Gruppo& g = GetParam();
  // The fields of `g` set before saving, or once opened, to `valore`.
  const auto tutti = [&g](double Campo::*valore, bool dopo) {
    return [&g, valore, dopo] {
      for (const Campo& c : g.campi)
        if (c.dopoApertura == dopo) c.scrivi(c.*valore);
    };
  };
  const auto nonNumero = [&g](bool dopo) {
    return [&g, dopo] {
      for (const Campo& c : g.campi)
        if (c.dopoApertura == dopo) c.scrivi(kNaN);
    };
  };
  const OpzioniProva opzioni{.tipo = g.tipo, .combinazioni = g.combinazioni};
  const Documenti base = Scrivi(opzioni, [] {});
  const Documenti dentro = Scrivi(opzioni, tutti(&Campo::dentro, false), tutti(&Campo::dentro, true));
  const Documenti fuori = Scrivi(opzioni, tutti(&Campo::fuori, false), tutti(&Campo::fuori, true));
  const Documenti nan = Scrivi(opzioni, nonNumero(false), nonNumero(true));
  // A field set once opened is told as opening tells one the file holds.
  const auto dopo = std::count_if(g.campi.begin(), g.campi.end(), [](const Campo& c) { return c.dopoApertura; });
  if (dopo > 0) {
    EXPECT_EQ(dentro.fuoriLimiti, base.fuoriLimiti);
    EXPECT_GE(Conta(fuori.fuoriLimiti, "\n"), Conta(base.fuoriLimiti, "\n") + dopo) << fuori.fuoriLimiti;
    EXPECT_GE(Conta(nan.fuoriLimiti, "\n"), Conta(base.fuoriLimiti, "\n") + dopo) << nan.fuoriLimiti;
  }
  if (const char* f = std::getenv("DATI_FUORI_DUMP")) {
    std::ofstream(std::string(f) + ".base") << base.it << "\n=====\n" << base.deposito;
    std::ofstream(std::string(f) + ".dentro") << dentro.messaggi << "\n=====\n"
                                              << dentro.it << "\n=====\n"
                                              << dentro.deposito;
    std::ofstream(std::string(f) + ".fuori") << fuori.it << "\n=====\n" << fuori.deposito;
  }
  const std::pair<const char*, const std::string Documenti::*> documenti[] = {{"IT report", &Documenti::it},
                                                                              {"EN report", &Documenti::en},
                                                                              {"IT summary", &Documenti::sintesiIt},
                                                                              {"EN summary", &Documenti::sintesiEn},
                                                                              {"filing", &Documenti::deposito}};
  for (const Campo& c : g.campi) {
    SCOPED_TRACE(c.nome);
    // Inside its window a value is printed where the untouched wall printed
    // its own, in both languages.
    EXPECT_GT(Conta(dentro.it, c.stampato), Conta(base.it, c.stampato));
    EXPECT_GT(Conta(dentro.en, c.stampato), Conta(base.en, c.stampato));
    // Outside it, it is printed nowhere.
    for (const auto& [doc, testo] : documenti)
      EXPECT_LE(Conta(fuori.*testo, c.cifreFuori), Conta(base.*testo, c.cifreFuori)) << doc;
  }
  for (const auto& [doc, testo] : documenti) {
    if (std::string(doc) == "filing") continue;
    StessoPostoConTrattini(doc, dentro.*testo, fuori.*testo, g.campi);
    StessoPostoConTrattini(doc, dentro.*testo, nan.*testo, g.campi);
  }
  for (const auto& [doc, testo] : documenti)
    for (const std::string& l : NonNumeri(base.*testo, nan.*testo)) ADD_FAILURE() << doc << ": " << l;
}

INSTANTIATE_TEST_SUITE_P(Campi, DatiFuoriFinestra, ::testing::ValuesIn(Gruppi()),
                         [](const ::testing::TestParamInfo<Gruppo>& i) { return std::to_string(i.index); });

}  // namespace test_dati_fuori_finestra
