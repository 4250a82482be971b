// The counts the model derives, as a stored project gives them: every field
// the counts read (the oracle's own inputs: the wall's length, the piles'
// rows, spacing, diameter and alignment, a T wall's panels, an anchor row's
// clearance, spacing, alignment and type and its type's drilling diameter,
// a strut row's clearance, spacing, alignment and width), changed in the
// file as a file of another rule holds it, on every test wall, with stored
// results and without: opened, the counts are those the data give
// (ConteggiDiProva counts them apart); a count that moved is told, once,
// with the analysis dropped, and said so, where the analysis read it; a
// change that moves no count is opened silently with its results.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "model/Armatura.h"
#include "model/Conteggi.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "platform/ScriptedServices.h"
#include "tests/common/Parti.h"
#include "tests/fixture/ConteggiDiProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_conteggi {

constexpr const char* kIntestazione = "I conteggi del progetto non seguivano i dati da cui derivano e sono stati rifatti:";
constexpr const char* kAnalisi = "L'analisi sarà annullata: è stata eseguita con i conteggi precedenti.";

// A field the counts read, changed by a factor (a whole field by one step,
// a switch flipped whatever the factor).
struct Campo {
  const char* nome;
  std::function<void(double)> cambia;
};

const std::vector<Campo>& Campi() {
  static const std::vector<Campo> campi = {
      {"wall length", [](double f) { Dimensioni.lunghezza *= f; }},
      {"pile spacing", [](double f) { Tipologia.interasse *= f; }},
      {"pile diameter", [](double f) { Tipologia.diametro *= f; }},
      {"pile rows", [](double f) { Tipologia.nFile = std::clamp(Tipologia.nFile + (f > 1 ? 1 : -1), 1, 9); }},
      {"pile alignment", [](double) { Tipologia.allineamento = 1 - Tipologia.allineamento; }},
      {"T panels", [](double f) { Tipologia.nElementi = std::max(1, Tipologia.nElementi + (f > 1 ? 1 : -1)); }},
      {"T flange width", [](double f) { Tipologia.larghezzaAla *= f; }},
      {"anchor clearance", [](double f) { FileTiranti[0].franco *= f; }},
      {"anchor spacing", [](double f) { FileTiranti[0].interasse *= f; }},
      {"anchor alignment", [](double) { FileTiranti[0].allineamento = 1 - FileTiranti[0].allineamento; }},
      {"anchor type", [](double) { FileTiranti[0].tipo = 1 - FileTiranti[0].tipo; }},
      {"drilling diameter", [](double f) { TipiTiranti[FileTiranti[0].tipo].diametroPerforazione *= f; }},
      {"strut clearance", [](double f) { FilePuntoni[0].Franco = (FilePuntoni[0].Franco + 0.5) * f; }},
      {"strut spacing", [](double f) { FilePuntoni[0].Interasse *= f; }},
      {"strut alignment", [](double) { FilePuntoni[0].Allineamento = 1 - FilePuntoni[0].Allineamento; }},
      {"strut width", [](double f) { FilePuntoni[0].Larghezza *= f; }},
  };
  return campi;
}

// The factors tried, the first that moves a count taken; a field changed
// by a thousandth moves none on the tests' walls, and checks the other side.
constexpr double kFattori[] = {1.5, 0.5, 2, 4, 10, 30};
constexpr double kQuasiNulla = 1.001;

struct Caso {
  TipoProva muro;
  bool risultati;
  std::size_t campo;
  bool muove;  // a factor that moves a count, or the thousandth
};

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (TipoProva muro : kTipiProva)
    for (bool risultati : {true, false})
      for (std::size_t c = 0; c < Campi().size(); ++c)
        for (bool muove : {true, false}) casi.push_back({muro, risultati, c, muove});
  return casi;
}

// The wall with its field changed; false when no factor moves a count
// (`muove`) or the thousandth does (not `muove`): nothing to open then.
bool Prepara(const Caso& k) {
  const std::vector<double> fattori = k.muove ? std::vector<double>(std::begin(kFattori), std::end(kFattori))
                                              : std::vector<double>{kQuasiNulla};
  for (double f : fattori) {
    CostruisciParatiaProva({.tipo = k.muro, .risultati = k.risultati});
    if (!ConteggiSfasati().empty()) {
      ADD_FAILURE() << "the tests' wall is out of step before the change";
      return false;
    }
    Campi()[k.campo].cambia(f);
    if (ConteggiSfasati().empty() != k.muove) return true;
  }
  return false;
}

class LetturaConteggi : public ::testing::TestWithParam<int> {
 protected:
  ScriptedServices ui;
  ScopedPlatformServices installati{ui};
  void TearDown() override { RipristinaParatiaProva(); }
};

TEST_P(LetturaConteggi, AStoredProjectOpensWithItsCountsAsItsDataGiveAndSaysWhatMoved) {
  int provati = 0, mossi = 0;
  const std::vector<Caso> casi = Casi();
  for (std::size_t i = 0; i < casi.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Caso& k = casi[i];
    if (!Prepara(k)) continue;
    SCOPED_TRACE("wall " + std::to_string(int(k.muro)) + ", " + Campi()[k.campo].nome +
                 (k.risultati ? ", with results" : ", without results") + (k.muove ? "" : ", a thousandth"));
    ++provati;
    const std::vector<ConteggioSfasato> sfasati = ConteggiSfasati();
    const std::size_t detti = std::size_t(std::count_if(sfasati.begin(), sfasati.end(), [](auto& s) { return s.detto; }));
    const bool annullata =
        k.risultati && std::any_of(sfasati.begin(), sfasati.end(), [](auto& s) { return s.analisi; });
    mossi += !sfasati.empty();
    const std::size_t messaggi = ui.Messages().size();
    ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
    const std::vector<ConteggioSfasato> dopo = ConteggiSfasati();
    EXPECT_TRUE(dopo.empty()) << dopo.front().cosa;
    std::vector<std::string> avvisi;
    for (std::size_t m = messaggi; m < ui.Messages().size(); ++m)
      if (ui.Messages()[m].text.starts_with(kIntestazione)) avvisi.push_back(ui.Messages()[m].text);
    if (detti == 0) {
      EXPECT_TRUE(avvisi.empty()) << avvisi.front();
    } else {
      EXPECT_EQ(avvisi.size(), 1u);
    }
    if (detti != 0 && avvisi.size() == 1) {
      const std::string& a = avvisi[0];
      const bool detta = a.ends_with(std::string("\n") + kAnalisi);
      EXPECT_EQ(detta, annullata) << a;
      // The heading, a line for each count told, and the analysis's.
      EXPECT_EQ(std::size_t(std::count(a.begin(), a.end(), '\n')), detti + (detta ? 1 : 0)) << a;
    }
    EXPECT_EQ(Lavoro.risultati != 0, k.risultati && !annullata);
  }
  std::cout << "[ sweep ] part " << GetParam() << ": " << provati << " stored projects, " << mossi
            << " with counts moved\n";
}

INSTANTIATE_TEST_SUITE_P(Parti, LetturaConteggi, ::testing::Range(0, kParti));

// A size past its window (told on opening as such) counts nothing: the
// row keeps its count and the analysis that read it stays; a T wing no
// window gives makes no length.
TEST(LetturaConteggi, ASizePastItsWindowKeepsTheCountAndTheAnalysis) {
  struct Caso {
    const char* nome;
    TipoProva muro;
    std::function<void()> guasta;
  };
  const Caso casi[] = {
      {"anchor clearance 234.5 m", TipoProva::Pali, [] { FileTiranti[0].franco = 234.5; }},
      {"strut clearance 234.5 m", TipoProva::Pali, [] { FilePuntoni[0].Franco = 234.5; }},
      {"anchor spacing 0.1 m", TipoProva::Pali, [] { FileTiranti[0].interasse = 0.1; }},
      {"strut spacing 12 m", TipoProva::Pali, [] { FilePuntoni[0].Interasse = 12; }},
      {"T wing -123.5 cm", TipoProva::SezioneT, [] { Tipologia.larghezzaAla = -123.5; }},
      {"T wing 5000 cm", TipoProva::SezioneT, [] { Tipologia.larghezzaAla = 5000; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriptedServices ui;
    ScopedPlatformServices installati{ui};
    CostruisciParatiaProva({.tipo = c.muro});
    c.guasta();
    const std::int32_t tiranti = FileTiranti.IsEmpty() ? 0 : FileTiranti[0].nTiranti;
    const std::int32_t puntoni = FilePuntoni.empty() ? 0 : FilePuntoni[0].NumeroPuntoni;
    const double lunghezza = Dimensioni.lunghezza;
    ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
    for (const auto& m : ui.Messages()) EXPECT_FALSE(m.text.starts_with(kIntestazione)) << m.text;
    EXPECT_EQ(FileTiranti.IsEmpty() ? 0 : FileTiranti[0].nTiranti, tiranti);
    EXPECT_EQ(FilePuntoni.empty() ? 0 : FilePuntoni[0].NumeroPuntoni, puntoni);
    EXPECT_EQ(Dimensioni.lunghezza, lunghezza);
    EXPECT_NE(Lavoro.risultati, 0);
    RipristinaParatiaProva();
  }
}

// The reinforcement stretches a file holds are laid again as the view lays
// them: from the head (the stem's foot under a stem) down to the toe, cut at
// the stored levels. Limits that moved are told and the analysis stays (it
// never read them); cuts no window gives (out of order, past the toe) keep
// the stored limits. Limits in cm down from the head; the stem is 2.5 m,
// the wall 12 m.
TEST(LetturaConteggi, TheReinforcementStretchesRunFromTheHeadOrTheStemToTheToe) {
  struct Caso {
    const char* nome;
    TipoProva muro;
    std::function<void(ARMATURA_PARATIA&)> guasta;
    std::vector<cPoint2D> attesi;
    bool detto;
  };
  const auto due = [](double taglio, cPoint2D primo, cPoint2D secondo) {
    return [=](ARMATURA_PARATIA& a) {
      a.nTratti = 2;
      a.quote[0] = taglio;
      a.tratti[0] = primo;
      a.tratti[1] = secondo;
    };
  };
  const Caso casi[] = {
      {"one stretch 1 m long", TipoProva::Pali, [](ARMATURA_PARATIA& a) { a.tratti[0] = {0, 100}; }, {{0, 1200}},
       true},
      {"one stretch 1000 m long", TipoProva::Pali, [](ARMATURA_PARATIA& a) { a.tratti[0] = {0, 100000}; },
       {{0, 1200}}, true},
      {"two stretches overlapping", TipoProva::Pali, due(800, {0, 800}, {400, 1200}), {{0, 800}, {800, 1200}}, true},
      {"two stretches apart", TipoProva::Pali, due(400, {0, 400}, {800, 1200}), {{0, 400}, {400, 1200}}, true},
      {"under the stem from the head", TipoProva::PaliConMuro, [](ARMATURA_PARATIA& a) { a.tratti[0] = {0, 1200}; },
       {{250, 1200}}, true},
      {"two stretches laid", TipoProva::Pali, due(400, {0, 400}, {400, 1200}), {{0, 400}, {400, 1200}}, false},
      {"a cut past the toe", TipoProva::Pali, due(1500, {0, 1500}, {1500, 1200}), {{0, 1500}, {1500, 1200}},
       false},
      {"a cut above the stem's foot", TipoProva::PaliConMuro, due(100, {0, 100}, {100, 1200}),
       {{0, 100}, {100, 1200}}, false},
      // Their checks lay their one stretch; the bill reads none.
      {"micropiles", TipoProva::Micropali, [](ARMATURA_PARATIA& a) { a.tratti[0] = {0, 100}; }, {{0, 100}}, false},
      {"steel", TipoProva::Acciaio, [](ARMATURA_PARATIA& a) { a.tratti[0] = {0, 100}; }, {{0, 100}}, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriptedServices ui;
    ScopedPlatformServices installati{ui};
    CostruisciParatiaProva({.tipo = c.muro});
    c.guasta(ArmaturaParatia);
    ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
    std::string detto;
    for (const auto& m : ui.Messages())
      if (m.text.starts_with(kIntestazione)) detto += m.text;
    EXPECT_EQ(detto.find("Armatura: i tratti") != std::string::npos, c.detto) << detto;
    EXPECT_EQ(detto.find(kAnalisi), std::string::npos);
    EXPECT_NE(Lavoro.risultati, 0);
    for (std::size_t i = 0; i < c.attesi.size(); ++i) {
      EXPECT_DOUBLE_EQ(ArmaturaParatia.tratti[i].x, c.attesi[i].x) << i;
      EXPECT_DOUBLE_EQ(ArmaturaParatia.tratti[i].y, c.attesi[i].y) << i;
    }
    RipristinaParatiaProva();
  }
}

TEST(RicontaDerivati, RecountsEveryRow) {
  Dimensioni.lunghezza = 10;
  FileTiranti.Clear();
  TipiTiranti.Clear();
  TipiTiranti.Add(cTipoTirante());  // drilled 12 cm wide
  FILE_TIRANTI f;
  f.tipo = 0;
  f.franco = 0.2;
  f.interasse = 1.5;
  f.allineamento = 0;
  f.nTiranti = -5;
  FileTiranti.Add(f);
  FilePuntoni.assign(1, cFilePuntoni());
  FilePuntoni[0].NumeroPuntoni = -5;
  RicontaDerivati();
  // ((10 - 0.12) / 2 - 0.2) / 1.5 = 3.16: three pairs and the centre one.
  EXPECT_EQ(FileTiranti[0].nTiranti, 7);
  EXPECT_GE(FilePuntoni[0].NumeroPuntoni, 0);
}

}  // namespace test_conteggi
