// An anchor type as a stored file may hold it: a steel area that is not the
// one its tendon gives (the anchor type window always computes it from the
// tendon), a kind or a calculation none of the window's choices holds.
// Such a type opens as the file has it, is told on opening, listed, and its
// rows' steel checks print "--": never a stress or a factor read against an
// area no tendon has. The area its tendon gives (to rounding) and every
// choice the window offers open untold, with the documents unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Zu_stream.h"
#include "foundation/U_errori.h"
#include "model/Dati.h"
#include "model/Quantita.h"
#include "model/Tiranti.h"
#include "model/U_check.h"
#include "model/Zu_files.h"
#include "platform/ScriptedServices.h"
#include "report/Qorrel2.h"
#include "tests/common/Parti.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ImportazioneDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/model/GettoniImportazione.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_tipi_tiranti_letti {

using Bytes = std::vector<std::uint8_t>;
using Celle = std::vector<std::string>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";
// The error that lists an anchor type no one can build.
constexpr std::int32_t kErroreTipoTirante = 1160;
// The walls of the tests with anchors, each with two anchor rows: row 1 of
// type 1 (3 strands), row 2 of type 2 (one bar D 32).
constexpr TipoProva kPareti[] = {TipoProva::Pali, TipoProva::PaliConMuro};

// The steel area (cm2) of a tendon, from its sizes: strands by their count
// and area, bars (mm) and a tube (mm) by their circles. None for a kind no
// window offers.
std::optional<double> AreaDelTendine(const cTipoTirante& t) {
  const auto cerchio = [](double dMm) { return std::numbers::pi * dMm * dMm / 4 / 100; };
  switch (t.tipo) {
    case 0: return t.nTrefoli * t.areaTrefolo;
    case 1: return t.nTondini * cerchio(t.diametroTondini);
    case 2: return cerchio(t.diametroTubolare) - cerchio(t.diametroTubolare - 2 * t.spessoreTubolare);
    default: return std::nullopt;
  }
}

// What is changed in the type's stored record: its kind, its calculation
// (both 32-bit, first in the record) and its area (found by where the
// record differs when written with another area).
struct Toppa {
  std::optional<std::int32_t> genere, calcolo;
  std::optional<double> area;
};

// Where the area lies in the type's record: where a value no other field
// holds is written when the type holds it as its area.
std::size_t OffsetArea(const cTipoTirante& t) {
  constexpr double kSegno = 987654.3125;
  cTipoTirante segnato = t;
  segnato.area = kSegno;
  ZuWriter w;
  segnato.Write(w);
  const Bytes record = w.Take();
  std::uint8_t segno[sizeof kSegno];
  std::memcpy(segno, &kSegno, sizeof kSegno);
  const auto p = std::search(record.begin(), record.end(), std::begin(segno), std::end(segno));
  EXPECT_NE(p, record.end());
  return std::size_t(p - record.begin());
}

struct Aperto {
  int letto = 0;
  double area = 0;
  std::int32_t genere = 0, calcolo = 0;
  int avvisi = 0;      // messages telling values outside the windows' limits
  int avvisiTipo = 0;  // of them, those naming the type
  bool elencato = false;
  std::string documenti;
  std::vector<Celle> tiranti;  // the anchors' result tables
  QUANTITA_PARATIA computo;  // the anchors' quantities included
  std::optional<double> prezzoTiranti;
};

// The wall `parete` with its checks, saved; type `k`'s record patched in
// the file by `toppa`, and the file opened.
Aperto Apri(TipoProva parete, int k, const Toppa& toppa) {
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = parete});
  RunVerifiche();
  const cTipoTirante& tipo = TipiTiranti[k];
  const Bytes record = [&tipo] {
    ZuWriter w;
    tipo.Write(w);
    return w.Take();
  }();
  const std::size_t offsetArea = OffsetArea(tipo);
  EXPECT_EQ(ProjectSave(), 1);
  Bytes file = ReadBytes(cartella.Dati());
  const auto p = std::search(file.begin(), file.end(), record.begin(), record.end());
  EXPECT_NE(p, file.end());
  if (p == file.end()) return {};
  EXPECT_EQ(std::search(p + 1, file.end(), record.begin(), record.end()), file.end()) << "the record twice";
  if (toppa.genere) std::memcpy(&*p, &*toppa.genere, 4);
  if (toppa.calcolo) std::memcpy(&*(p + 4), &*toppa.calcolo, 4);
  if (toppa.area) std::memcpy(&*(p + std::ptrdiff_t(offsetArea)), &*toppa.area, 8);
  WriteBytes(cartella.Dati(), file);
  RipristinaParatiaProva();
  Aperto a;
  int nudo = -1;
  a.letto = ProjectLoad(cartella.Zuq(), nudo);
  if (a.letto != 1 || TipiTiranti.Count() <= k) return a;
  a.area = TipiTiranti[k].area;
  a.genere = TipiTiranti[k].tipo;
  a.calcolo = TipiTiranti[k].calcolo;
  const std::string nome = "Tipologia tirante n° " + std::to_string(k + 1);
  for (const std::string& m : cartella.Testi()) {
    if (m.rfind(kAvviso, 0) != 0) continue;
    ++a.avvisi;
    a.avvisiTipo += m.find(nome) != std::string::npos;
  }
  // What the project lists as it opens.
  ClearErrors();
  SegnalaSezioni();
  const std::vector<std::int32_t> errori = risultati_prova::CodiciErrori();
  a.elencato = std::find(errori.begin(), errori.end(), kErroreTipoTirante) != errori.end();
  ClearErrors();
  a.documenti = risultati_prova::DocumentiFirmati();
  for (bool inglese : {false, true})
    for (const Celle& r : risultati_prova::Corpo(risultati_prova::Scritto(
             [](RelazioneQOR& r) { r.ScriviRisultatiTiranti(); }, inglese)))
      a.tiranti.push_back(r);
  CalcolaQuantitaParatia(a.computo);
  a.prezzoTiranti = CalcolaQuantitaTiranti(a.computo);
  return a;
}

// The rows of the anchors' result table (eleven cells) of row `fila`
// (from 1).
std::vector<Celle> RigheDellaFila(const Aperto& a, int fila) {
  std::vector<Celle> righe;
  for (const Celle& r : a.tiranti)
    if (r.size() == 11 && r[0] == std::to_string(fila)) righe.push_back(r);
  return righe;
}

// What a refused type leaves: told once, naming the type, listed, its row's
// stress and factor "--" in every step, the other row as it was.
void Rifiutato(const Aperto& a, const Aperto& base, int k) {
  EXPECT_EQ(a.avvisi, 1);
  EXPECT_EQ(a.avvisiTipo, 1);
  EXPECT_TRUE(a.elencato);
  const std::vector<Celle> righe = RigheDellaFila(a, k + 1);
  ASSERT_FALSE(righe.empty()) << "no proof: the row prints no result";
  for (const Celle& r : righe) {
    EXPECT_EQ(r[5], "--");
    EXPECT_EQ(r[10], "--");
  }
  EXPECT_EQ(RigheDellaFila(a, 2 - k), RigheDellaFila(base, 2 - k));
}

void Preso(const Aperto& a) {
  EXPECT_EQ(a.avvisi, 0);
  EXPECT_FALSE(a.elencato);
}

class AreaLetta : public ::testing::TestWithParam<int> {};

// The stored area of each type of each wall: its tendon's, the same to a
// rounding (taken), one per cent off, zero, negative, absurd, not a number
// (refused). The area is kept as the file has it.
TEST_P(AreaLetta, AnAreaNotItsTendonsIsToldListedAndChecksNothingTheTendonsOpensUntold) {
  risultati_prova::ControlliAllaLettura controlli;
  struct Caso {
    const char* nome;
    std::function<double(double)> area;
    bool presa;
  };
  const Caso casi[] = {
      {"the tendon's", [](double a) { return a; }, true},
      {"a rounding above", [](double a) { return a * (1 + 1e-12); }, true},
      {"a rounding below", [](double a) { return a * (1 - 1e-12); }, true},
      {"one per cent above", [](double a) { return a * 1.01; }, false},
      {"zero", [](double) { return 0.0; }, false},
      {"negative", [](double) { return -5.0; }, false},
      {"absurd", [](double) { return 1e300; }, false},
      {"not a number", [](double) { return kNaN; }, false},
  };
  Turni turni(GetParam());
  for (TipoProva parete : kPareti) {
    std::optional<Aperto> base;
    for (int k : {0, 1})
      for (const Caso& c : casi) {
        if (!turni.Mio()) continue;
        SCOPED_TRACE("wall " + std::to_string(int(parete)) + " type " + std::to_string(k + 1) + ": " + c.nome);
        if (!base) {
          base = Apri(parete, 0, {});
          ASSERT_EQ(base->letto, 1);
          Preso(*base);
        }
        CostruisciParatiaProva({.tipo = parete});
        const std::optional<double> tendine = AreaDelTendine(TipiTiranti[k]);
        ASSERT_TRUE(tendine.has_value());
        ASSERT_NEAR(TipiTiranti[k].area, *tendine, 1e-12 * *tendine) << "the fixture's area is its tendon's";
        const double area = c.area(*tendine);
        RipristinaParatiaProva();
        const Aperto a = Apri(parete, k, {.area = area});
        ASSERT_EQ(a.letto, 1);
        EXPECT_TRUE(std::isnan(area) ? std::isnan(a.area) : a.area == area) << "kept as the file has it";
        if (c.presa) {
          Preso(a);
          EXPECT_TRUE(a.documenti == base->documenti);
          EXPECT_EQ(a.tiranti, base->tiranti);
        } else {
          Rifiutato(a, *base, k);
        }
        RipristinaParatiaProva();
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, AreaLetta, ::testing::Range(0, kParti));

class GenereLetto : public ::testing::TestWithParam<int> {};

// Type 1's kind and calculation at each of the window's choices, just past
// them, -1 and the extremes of the field. A kind the window offers comes
// with its own tendon's area, as the window leaves it.
TEST_P(GenereLetto, AKindOrCalculationNoWindowOffersIsToldListedAndPricedAndCheckedNothing) {
  risultati_prova::ControlliAllaLettura controlli;
  struct Caso {
    const char* campo;
    std::int32_t valore;
  };
  std::vector<Caso> casi;
  for (std::int32_t v : {0, 1, 2, 3, -1, 99, kMaxInt, kMinInt}) casi.push_back({"kind", v});
  for (std::int32_t v : {0, 1, 2, -1, kMaxInt, kMinInt}) casi.push_back({"calculation", v});
  Turni turni(GetParam());
  for (TipoProva parete : kPareti) {
    std::optional<Aperto> base;
    for (const Caso& c : casi) {
      if (!turni.Mio()) continue;
      SCOPED_TRACE("wall " + std::to_string(int(parete)) + " " + c.campo + " " + std::to_string(c.valore));
      if (!base) {
        base = Apri(parete, 0, {});
        ASSERT_EQ(base->letto, 1);
      }
      const bool genere = std::string(c.campo) == "kind";
      const bool offerto = c.valore >= 0 && c.valore <= (genere ? 2 : 1);
      Toppa toppa;
      if (genere) {
        toppa.genere = c.valore;
        CostruisciParatiaProva({.tipo = parete});
        cTipoTirante t = TipiTiranti[0];
        t.tipo = c.valore;
        if (const std::optional<double> area = AreaDelTendine(t)) toppa.area = *area;
        RipristinaParatiaProva();
      } else {
        toppa.calcolo = c.valore;
      }
      const Aperto a = Apri(parete, 0, toppa);
      ASSERT_EQ(a.letto, 1);
      EXPECT_EQ(genere ? a.genere : a.calcolo, c.valore) << "kept as the file has it";
      if (offerto) {
        Preso(a);
        if (c.valore == (genere ? base->genere : base->calcolo)) {
          EXPECT_TRUE(a.documenti == base->documenti);
        }
        EXPECT_TRUE(std::isfinite(a.computo.LunghezzaGuaine) && std::isfinite(a.computo.VolumeMalta) &&
                    std::isfinite(a.computo.AcciaioTiranti));
        EXPECT_TRUE(a.prezzoTiranti && std::isfinite(*a.prezzoTiranti));
      } else {
        Rifiutato(a, *base, 0);
        // The row's tendon has no measure: its sheaths, steel and grout no
        // value, nor the anchors' price.
        EXPECT_TRUE(std::isnan(a.computo.LunghezzaGuaine) && std::isnan(a.computo.AcciaioTiranti) &&
                    std::isnan(a.computo.VolumeMalta));
        EXPECT_FALSE(a.prezzoTiranti && std::isfinite(*a.prezzoTiranti));
      }
      RipristinaParatiaProva();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, GenereLetto, ::testing::Range(0, kParti));

// The old text holds the tendon, not its area: each imported type takes its
// tendon's, whatever kind it is, and opens untold.
TEST(TipiTirantiImportati, EachTypeTakesItsTendonsArea) {
  for (const char* genere : {"0", "1", "2"}) {
    SCOPED_TRACE(genere);
    ImportazioneDiProva importazione;
    std::string testo = TestoImportazione();
    Sostituisci(testo, "0 0 1\n", std::string(genere) + " 0 1\n");
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    RipristinaParatiaProva();
    ASSERT_EQ(importazione.Importa(testo), 1);
    ASSERT_GT(TipiTiranti.Count(), 0);
    for (const cTipoTirante& t : TipiTiranti) {
      const std::optional<double> area = AreaDelTendine(t);
      ASSERT_TRUE(area.has_value());
      EXPECT_NEAR(t.area, *area, 1e-12 * *area);
    }
    for (const auto& m : ui.Messages()) EXPECT_NE(m.text.rfind(kAvviso, 0), 0u) << m.text;
    RipristinaParatiaProva();
  }
}

}  // namespace test_tipi_tiranti_letti
