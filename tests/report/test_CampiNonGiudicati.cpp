// Stored indices and choices as a data file or the old text may hold them:
// a wall load's kind and condition, a layer's soils, an anchor row's type
// and alignment, the pile rows' alignment, the concrete classes and steel
// grades the materials window chooses, and a layer's own water pressure. In
// the tests' wall with stored results, saved and opened as a file that
// holds them: a value no window gives is told once on opening or import,
// and the signed documents (the report, the seismic filing) drop nothing
// silently and print no garbage for it; a value the window gives opens
// untold and prints as before. Every case compares with the untouched wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "foundation/Zu_unita.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/TerrenoProgetto.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "platform/ScriptedServices.h"
#include "report/Csvsismica.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/model/GettoniImportazione.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_campi_non_giudicati {

using capitoli_prova::Conta;
using capitoli_prova::Piano;

constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";
constexpr std::int32_t kMassimo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinimo = std::numeric_limits<std::int32_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// What an opened wall shows of itself.
struct Aperto {
  int avvisi = 0;
  std::string messaggi;  // every message shown on opening, one a line
  std::string relazione;  // the full Italian report, plain text (with `documenti`)
  std::string terreni;  // the filing's soil table, a row per layer
  std::string calcestruzzi;  // the filing's concrete table
  std::string acciai;  // the filing's bar and steel tables
};

int Avvisi(const ScriptedServices& ui) {
  int n = 0;
  for (const auto& m : ui.Messages()) n += m.text.rfind(kAvviso, 0) == 0;
  return n;
}

// The tests' wall of `opzioni`, changed by `guasta`, saved and opened.
Aperto Apri(const std::function<void()>& guasta, const OpzioniProva& opzioni = {}, bool documenti = false) {
  CartellaProgetto cartella;
  const ScriptedServices& ui = cartella.ui;
  CostruisciParatiaProva(opzioni);
  guasta();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  EXPECT_TRUE(r.salvato && r.letto);
  Aperto a;
  a.avvisi = Avvisi(ui);
  for (const auto& m : ui.Messages()) a.messaggi += m.text + "\n";
  if (documenti) {
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    Relazione.RisultatiSpinte = 1;
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    a.relazione = Piano(capitoli_prova::RelazioneCompleta(false));
  }
  a.terreni = CsvTerreni();
  a.calcestruzzi = CsvCalcestruzzo();
  a.acciai = CsvBarre() + CsvAcciaio();
  RipristinaParatiaProva();
  return a;
}

// One stored integer as its window offers it: the values it gives, the
// values it cannot, and the line the message names it by.
struct Scelta {
  const char* nome;
  TipoProva tipo;
  std::function<void(std::int32_t)> scrivi;
  std::function<std::vector<std::int32_t>()> legali;  // read from the built wall
  std::function<std::vector<std::int32_t>()> illegali;
  const char* riga;
};

// Built once the tests' wall stands: the counts its lists hold.
std::int32_t Condizioni() { return Lavoro.nCondizioni; }
std::int32_t NumeroTerreni() { return Terreni.Count(); }
std::int32_t NumeroTipiTiranti() { return TipiTiranti.Count(); }

std::vector<std::int32_t> Indici(std::int32_t n) { return {0, n - 1}; }
std::vector<std::int32_t> OltreGliIndici(std::int32_t n) { return {n, n + 5, -1, -2, kMassimo, kMinimo}; }
std::vector<std::int32_t> DueScelte() { return {0, 1}; }
std::vector<std::int32_t> OltreDueScelte() { return {2, 7, -1, kMassimo, kMinimo}; }

std::vector<Scelta> Scelte() {
  using M = MATERIALI;
  auto materiale = [](std::int32_t M::*campo) { return [campo](std::int32_t v) { Materiali.*campo = v; }; };
  auto classi = [] { return Indici(NUMERO_CLASSI_CLS); };
  auto fuoriClassi = [] { return OltreGliIndici(NUMERO_CLASSI_CLS); };
  auto gradi = [] { return Indici(NUMERO_ACCIAI); };
  auto fuoriGradi = [] { return OltreGliIndici(NUMERO_ACCIAI); };
  return {
      // The wall-load window lists the project's conditions and two kinds.
      {"wall load 1 condition", TipoProva::Pali, [](std::int32_t v) { CarichiParatia[0].condizione = v; },
       [] { return Indici(Condizioni()); }, [] { return OltreGliIndici(Condizioni()); },
       "Carico paratia n° 1 - Condizione: "},
      {"wall load 2 condition", TipoProva::Pali, [](std::int32_t v) { CarichiParatia[1].condizione = v; },
       [] { return Indici(Condizioni()); }, [] { return OltreGliIndici(Condizioni()); },
       "Carico paratia n° 2 - Condizione: "},
      {"wall load 1 kind", TipoProva::Pali, [](std::int32_t v) { CarichiParatia[0].tipo = v; },
       [] { return std::vector<std::int32_t>{0}; }, OltreDueScelte, "Carico paratia n° 1 - Tipo: "},
      // The layers' window assigns a soil of the list to each side.
      {"layer 1 uphill soil", TipoProva::Pali, [](std::int32_t v) { Superfici[0].TerrenoMonte = v; },
       [] { return Indici(NumeroTerreni()); }, [] { return OltreGliIndici(NumeroTerreni()); },
       "Strato n° 1 - Terreno monte: "},
      {"layer 2 downhill soil", TipoProva::Pali, [](std::int32_t v) { Superfici[1].TerrenoValle = v; },
       [] { return Indici(NumeroTerreni()); }, [] { return OltreGliIndici(NumeroTerreni()); },
       "Strato n° 2 - Terreno valle: "},
      // The anchor row's window: a type of the list, centred or staggered.
      {"anchor row 1 type", TipoProva::Pali, [](std::int32_t v) { FileTiranti[0].tipo = v; },
       [] { return std::vector<std::int32_t>{0}; }, [] { return OltreGliIndici(NumeroTipiTiranti()); },
       "Fila tiranti n° 1 - Tipologia: "},
      {"anchor row 2 alignment", TipoProva::Pali, [](std::int32_t v) { FileTiranti[1].allineamento = v; },
       DueScelte, OltreDueScelte, "Fila tiranti n° 2 - Allineamento: "},
      // The pile window: the rows centred or staggered.
      {"pile rows' alignment", TipoProva::PaliSfalsati, [](std::int32_t v) { Tipologia.allineamento = v; },
       DueScelte, OltreDueScelte, "Paratia - Allineamento: "},
      {"micropile rows' alignment", TipoProva::Micropali, [](std::int32_t v) { Tipologia.allineamento = v; },
       DueScelte, OltreDueScelte, "Paratia - Allineamento: "},
      // The materials window's lists: the concrete classes, the steel grades.
      {"wall concrete class", TipoProva::Pali, materiale(&M::classeCls), classi, fuoriClassi,
       "Materiali - Classe cls paratia: "},
      {"beam concrete class", TipoProva::Pali, materiale(&M::classeClsMuro), classi, fuoriClassi,
       "Materiali - Classe cls cordoli / muro: "},
      {"wall bars' grade", TipoProva::Pali, materiale(&M::acciaio), gradi, fuoriGradi,
       "Materiali - Acciaio paratia: "},
      {"beam bars' grade", TipoProva::Pali, materiale(&M::acciaioMuro), gradi, fuoriGradi,
       "Materiali - Acciaio cordoli / muro: "},
      {"steel beams' grade", TipoProva::Pali, materiale(&M::acciaioCordoli), gradi, fuoriGradi,
       "Materiali - Materiale cordoli in acciaio: "},
  };
}

// The lists' sizes of the built wall, for the cases' values.
template <class F>
std::vector<std::int32_t> DelMuro(TipoProva tipo, const F& valori) {
  CostruisciParatiaProva({.tipo = tipo});
  std::vector<std::int32_t> v = valori();
  RipristinaParatiaProva();
  return v;
}

TEST(CampiNonGiudicati, AnIndexOrChoiceNoWindowOffersIsToldOnOpeningAndOneItOffersIsNot) {
  for (const Scelta& c : Scelte()) {
    SCOPED_TRACE(c.nome);
    ASSERT_EQ(Apri([] {}, {.tipo = c.tipo}).avvisi, 0);
    for (std::int32_t v : DelMuro(c.tipo, c.legali)) {
      SCOPED_TRACE("legal " + std::to_string(v));
      const Aperto a = Apri([&c, v] { c.scrivi(v); }, {.tipo = c.tipo});
      EXPECT_EQ(a.avvisi, 0) << a.messaggi;
    }
    for (std::int32_t v : DelMuro(c.tipo, c.illegali)) {
      SCOPED_TRACE("illegal " + std::to_string(v));
      const Aperto a = Apri([&c, v] { c.scrivi(v); }, {.tipo = c.tipo});
      EXPECT_EQ(a.avvisi, 1);
      EXPECT_EQ(Conta(a.messaggi, c.riga), 1) << a.messaggi;
    }
  }
}

// The filing's soil table has a row per layer, by its depth: a layer
// naming no soil keeps its row, its soil's values not defined. The design
// soil of a side naming none has no values either, and the thrust chapter
// prints no wall friction read from a soil the project does not hold.
TEST(CampiNonGiudicati, ALayerOfNoSoilIsFiledWithoutValuesAndPrintsNoDesignFriction) {
  const Aperto base = Apri([] {}, {}, true);
  ASSERT_EQ(base.avvisi, 0);
  const auto righe = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
  static const std::regex nd(R"(\n1;[0-9.]+(;N\.D\.){11}\r\n)");
  EXPECT_FALSE(std::regex_search(base.terreni, nd)) << base.terreni;
  // The rows whose last two cells are none, as the thrust table's two wall
  // frictions of a point with no soil.
  static const std::regex senzaDelta(R"(\|--\|--\|\n)");
  const auto senza = [](const std::string& t) {
    return std::distance(std::sregex_iterator(t.begin(), t.end(), senzaDelta), std::sregex_iterator());
  };
  ASSERT_NE(base.relazione.find("Analisi della spinta"), std::string::npos);
  for (std::int32_t k : {3, 99, -1, kMinimo}) {
    {
      SCOPED_TRACE("uphill soil of layer 1 index " + std::to_string(k));
      const Aperto a = Apri([k] { Superfici[0].TerrenoMonte = k; });
      EXPECT_EQ(a.avvisi, 1);
      EXPECT_EQ(righe(a.terreni), righe(base.terreni)) << a.terreni;
      EXPECT_TRUE(std::regex_search(a.terreni, nd)) << a.terreni;
    }
    SCOPED_TRACE("downhill soil of layer 1 index " + std::to_string(k));
    const Aperto a = Apri([k] { Superfici[0].TerrenoValle = k; }, {}, true);
    EXPECT_EQ(a.avvisi, 1);
    EXPECT_GT(senza(a.relazione), senza(base.relazione)) << "a wall friction printed for a layer of no soil";
    CostruisciParatiaProva();
    const TERRENOBASE d = GetTerrenoProgetto(k, 0);
    for (double v : {d.gamma, d.gammaSat, d.phi, d.delta, d.c, d.ca}) EXPECT_TRUE(std::isnan(v)) << v;
    RipristinaParatiaProva();
  }
}

// A layer's own water pressure at its top, as the layer windows take it (0
// to 999999999 kg/m2 on a side in water); the report's water table prints
// it and the pressure at the layer's foot made from it. One outside is
// told and prints as neither.
TEST(CampiNonGiudicati, ALayersWaterPressureOutsideItsRangeIsToldAndPrintsNone) {
  // The water table's rows: the cells after the header and the units.
  const auto tabella = [](const Aperto& a) {
    const std::size_t testata = a.relazione.find("strato monte in falda");
    EXPECT_NE(testata, std::string::npos);
    const std::size_t inizio = a.relazione.find("\n1|", testata);
    EXPECT_NE(inizio, std::string::npos);
    if (testata == std::string::npos || inizio == std::string::npos) return std::string();
    return a.relazione.substr(inizio + 1, a.relazione.find("\n\n", inizio) - inizio - 1);
  };
  struct Caso {
    double p;
    bool legale;
  };
  const Caso casi[] = {{0, true},     {5000, true},  {999999999, true}, {-1, false},  {-1e9, false},
                       {1.01e9, false}, {kNaN, false}, {1e300, false},    {kInf, false}};
  for (bool falda : {false, true}) {
    for (const Caso& c : casi) {
      SCOPED_TRACE(std::string(falda ? "water table, " : "no water table, ") + "pressure " + std::to_string(c.p));
      const Aperto a = Apri(
          [&c] {
            Superfici[0].FaldaMonte = 1;
            Superfici[0].PressioneMonte = c.p;
          },
          {.falda = falda}, true);
      EXPECT_EQ(a.avvisi, c.legale ? 0 : 1) << a.messaggi;
      const std::string t = tabella(a);
      const std::string riga = t.substr(0, t.find('\n'));
      // N°|in water|sup|inf|...
      const std::string attesa = c.legale ? "1|SI|" + FormatInUnit(c.p, PRESS2, 2) + "|" : "1|SI|--|--|";
      EXPECT_EQ(riga.rfind(attesa, 0), 0u) << t;
    }
  }
}

// The filing's concrete and steel rows: a class or grade past its table
// files its kind, class and strengths as not defined, never a class code
// made from the index nor a strength of 0.00.
TEST(CampiNonGiudicati, AClassOrGradePastItsTableIsFiledNotDefined) {
  const Aperto base = Apri([] {});
  ASSERT_EQ(base.avvisi, 0);
  ASSERT_EQ(Conta(base.calcestruzzi + base.acciai, "N.D."), 0) << base.calcestruzzi << base.acciai;
  using M = MATERIALI;
  struct Caso {
    const char* nome;
    std::int32_t M::*campo;
    std::function<std::string(const Aperto&)> tabella;
    const char* riga;  // the row's start as filed, id included
  };
  const Caso casi[] = {
      {"wall concrete", &M::classeCls, [](const Aperto& a) { return a.calcestruzzi; }, "\n2;N.D.;N.D.;"},
      {"beam concrete", &M::classeClsMuro, [](const Aperto& a) { return a.calcestruzzi; }, "\n1;N.D.;N.D.;"},
      {"wall bars", &M::acciaio, [](const Aperto& a) { return a.acciai; }, ";N.D.;N.D.;N.D.;"},
      {"beam bars", &M::acciaioMuro, [](const Aperto& a) { return a.acciai; }, ";N.D.;N.D.;N.D.;"},
  };
  for (const Caso& c : casi)
    for (std::int32_t k : {17, 99, -1, kMassimo}) {
      SCOPED_TRACE(std::string(c.nome) + " index " + std::to_string(k));
      const auto campo = c.campo;
      const Aperto a = Apri([campo, k] { Materiali.*campo = k; });
      const std::string t = c.tabella(a);
      EXPECT_EQ(Conta(t, c.riga), 1) << t;
      static const std::regex zero(R"((^|\n)\d+;\d+;\d+;(\d+;)?0\.00;)");
      EXPECT_FALSE(std::regex_search(t, zero)) << t;
    }
  // A steel wall files its own grade as structural steel.
  const Aperto acciaio = Apri([] { Materiali.acciaio = 40; }, {.tipo = TipoProva::Acciaio});
  EXPECT_EQ(Conta(acciaio.acciai, ";N.D.;N.D.;"), 2) << acciaio.acciai;
}

// The old text brings the same indexes in: a layer's soil and a wall
// load's condition, taken as the text holds them, told as the reader tells
// them.
TEST(CampiNonGiudicati, AnImportedLayerOfNoSoilOrWallLoadOfNoConditionIsTold) {
  ImportazioneDiProva importazione;
  struct Caso {
    const char* nome;
    const char* da;
    const char* a;
    int avvisi;
  };
  const Caso casi[] = {
      {"layer 1 soil index 9", "0.5  1  7", "0.5  9  7", 1},
      {"layer 1 soil index -3", "0.5  1  7", "0.5  -3  7", 1},
      {"concentrated wall load condition 7", "-1.5 100 2000 0 1\n", "-1.5 100 2000 0 7\n", 1},
      {"distributed wall load condition -2", "-1 -3 0 -2 500 800 0\n", "-1 -3 0 -2 500 800 -2\n", 1},
      {"distributed wall load condition 1", "-1 -3 0 -2 500 800 0\n", "-1 -3 0 -2 500 800 1\n", 0},
  };
  auto avvisi = [&importazione](const std::string& testo) {
    RipristinaParatiaProva();
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    EXPECT_EQ(importazione.Importa(testo), 1);
    const int n = Avvisi(ui);
    RipristinaParatiaProva();
    return n;
  };
  ASSERT_EQ(avvisi(TestoImportazione()), 0);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::string testo = TestoImportazione();
    ASSERT_NE(testo.find(c.da), std::string::npos);
    Sostituisci(testo, c.da, c.a);
    EXPECT_EQ(avvisi(testo), c.avvisi);
  }
}

}  // namespace test_campi_non_giudicati
