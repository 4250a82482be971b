// One verdict per hydraulic check in every document of a job: the full
// report's chapter (every step and critical form), the summary report's
// block and the seismic filing, under every code edition, with the stored
// factor below, at and above each factor an edition can require. The
// oracle holds the editions' rule itself and reads each document back as a
// reader would: the failing style where the factor fails and only there,
// the required factor the check is judged against, and a failing factor
// that never reads as that factor (nor a passing one below it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "report/Esportazionesismica.h"
#include "report/Qorrel2.h"
#include "tests/common/Parti.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_verdetto_idraulico {

using capitoli_prova::Piano;
using risultati_prova::Corpo;
using risultati_prova::HaCelleNonSoddisfatte;
using risultati_prova::Scritto;

constexpr double kRichiestoSifonamento = 2.0;
constexpr double kRichiestoSollevamento = 1.5;

// The editions' rule, stated apart from the program: piping is judged
// against the options' factor except under NTC 2008, base heave against the
// options' factor only before NTC 2008; otherwise against 1.
double Richiesto(bool sifonamento, std::int32_t normativa) {
  if (sifonamento) return normativa == NORMATIVA_NTC2008 ? 1.0 : kRichiestoSifonamento;
  return normativa < NORMATIVA_NTC2008 ? kRichiestoSollevamento : 1.0;
}

// A number as printed, either decimal separator.
std::optional<double> Numero(std::string testo) {
  for (char& c : testo)
    if (c == ',') c = '.';
  char* fine = nullptr;
  const double v = std::strtod(testo.c_str(), &fine);
  if (fine == testo.c_str()) return std::nullopt;
  return v;
}

// The number that follows `marca` in `testo` from `da`.
std::optional<double> NumeroDopo(const std::string& testo, const std::string& marca, std::size_t da = 0) {
  const std::size_t p = testo.find(marca, da);
  if (p == std::string::npos) return std::nullopt;
  return Numero(testo.substr(p + marca.size(), 16));
}

struct Caso {
  std::int32_t normativa;
  double fs;
};

std::string Nome(const Caso& c, bool sifonamento) {
  return "edition " + std::to_string(c.normativa) + (sifonamento ? ", piping " : ", heave ") + std::to_string(c.fs);
}

// What a reader takes from one document's statement of a check.
void AttesoLetto(const Caso& c, bool sifonamento, std::optional<double> letto, const char* documento) {
  const double richiesto = Richiesto(sifonamento, c.normativa);
  const bool fallisce = c.fs < richiesto;
  ASSERT_TRUE(letto.has_value()) << documento;
  EXPECT_NEAR(*letto, c.fs, 0.01) << documento;
  if (fallisce)
    EXPECT_LT(*letto, richiesto) << documento << ": a failing factor reads as the one it fails against";
  else
    EXPECT_GE(*letto, richiesto) << documento << ": a passing factor reads below the one required";
}

// Every value an edition's rule can meet: each factor some edition
// requires, 0.003 below, at and 0.004 above it.
std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (std::int32_t normativa = NORMATIVA_DM88_TA; normativa <= NORMATIVA_NTC2018; ++normativa)
    for (double richiesto : {1.0, kRichiestoSollevamento, kRichiestoSifonamento})
      for (double scarto : {-0.003, 0.0, 0.004}) casi.push_back({normativa, richiesto + scarto});
  return casi;
}

// The phase project with its hydraulic checks on and `fs` stored as both
// factors of every step.
void Idraulica(const Caso& c) {
  Lavoro.normativa = c.normativa;
  Falda.tipoFalda = 1;
  OpzioniIdrauliche.verificheIdrauliche = 1;
  OpzioniIdrauliche.fsSifonamento = kRichiestoSifonamento;
  OpzioniIdrauliche.fsSollevamento = kRichiestoSollevamento;
  for (IDRAULICA_PASSO& d : RisIdraulica) d.FSSifonamento = d.FSSollevamento = c.fs;
}

// The FS column of a hydraulic table: each row's last cell.
void AttesoTabella(const Caso& c, bool sifonamento, const std::string& rtf, const char* documento) {
  const std::vector<std::vector<std::string>> righe = Corpo(rtf);
  ASSERT_FALSE(righe.empty()) << documento;
  EXPECT_EQ(HaCelleNonSoddisfatte(rtf), c.fs < Richiesto(sifonamento, c.normativa)) << documento;
  for (const std::vector<std::string>& riga : righe) AttesoLetto(c, sifonamento, Numero(riga.back()), documento);
}

class VerdettoIdraulico : public ::testing::TestWithParam<int> {};

TEST_P(VerdettoIdraulico, TheFullReportTheSummaryAndTheFilingJudgeEachFactorByOneRule) {
  Turni turni(GetParam());
  ParatiaProva progetto;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < RisIdraulica.size(); ++k) Relazione.Combinazioni.Add(1);
  bool affiora = false;
  for (int k = 0; k < int(RisIdraulica.size()); ++k) affiora = affiora || FaldaAffiora(k);
  ASSERT_TRUE(affiora) << "the fixture must hold a step with the piping check";
  for (const Caso& c : Casi()) {
    if (!turni.Mio()) continue;
    Idraulica(c);
    for (bool sifonamento : {true, false}) {
      SCOPED_TRACE(Nome(c, sifonamento));
      for (bool inglese : {false, true}) {
        const auto capitolo = [sifonamento](void (RelazioneQOR::*s)(), void (RelazioneQOR::*u)()) {
          return [=](RelazioneQOR& r) { (r.*(sifonamento ? s : u))(); };
        };
        AttesoTabella(c, sifonamento,
                      Scritto(capitolo(&RelazioneQOR::ScriviSifonamento, &RelazioneQOR::ScriviSollevamento), inglese),
                      "full report");
        AttesoTabella(
            c, sifonamento,
            Scritto(capitolo(&RelazioneQOR::ScriviSifonamentoCritico, &RelazioneQOR::ScriviSollevamentoCritico),
                    inglese),
            "full report, critical step");

        // The summary's block: the heave statement follows the piping one.
        const std::string rtf = Scritto([](RelazioneQOR& r) { r.StampaSintesiIdraulica(); }, inglese);
        const std::string titoloSollevamento =
            inglese ? "Excavation heave verification" : "Verifica sollevamento fondo scavo";
        const std::size_t taglio = rtf.find(titoloSollevamento);
        ASSERT_NE(taglio, std::string::npos);
        const std::string parte = sifonamento ? rtf.substr(0, taglio) : rtf.substr(taglio);
        EXPECT_EQ(HaCelleNonSoddisfatte(parte), c.fs < Richiesto(sifonamento, c.normativa)) << "summary";
        const std::string testo = Piano(parte);
        AttesoLetto(c, sifonamento, NumeroDopo(testo, "FS =\t"), "summary");
        const std::optional<double> richiesto = NumeroDopo(testo, sifonamento ? "FSR =\t" : "FSR=\t");
        ASSERT_TRUE(richiesto.has_value()) << testo;
        EXPECT_NEAR(*richiesto, Richiesto(sifonamento, c.normativa), 1e-9) << "summary: " << testo;
      }
      // The filing, in Italian only, keeps its form's two decimals.
      TempFolder cartella;
      const std::string nome = Relazione.NomeFile;
      Relazione.NomeFile = cartella / kFileEsportazioneSismica;
      const std::string filing =
          capitoli_prova::Testo([](RelazioneQOR& r) { r.StampaLivelliSicurezza(); }, false);
      Relazione.NomeFile = nome;
      const std::string riga =
          sifonamento ? "Fattore di sicurezza al sifonamento\t" : "Fattore di sicurezza al sollevamento del fondo scavo\t";
      const std::size_t p = filing.find(riga);
      ASSERT_NE(p, std::string::npos) << filing;
      const std::string valore = filing.substr(p + riga.size(), filing.find('\n', p) - p - riga.size());
      EXPECT_TRUE(std::regex_match(valore, std::regex("[0-9]+\\.[0-9]{2}"))) << "filing: " << valore;
      AttesoLetto(c, sifonamento, Numero(valore), "filing");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parti, VerdettoIdraulico, ::testing::Range(0, kParti));

}  // namespace test_verdetto_idraulico
