// A stored result that is not a number is a value the analysis did not
// compute: the search for the governing step never passes over it, the
// documents print it "--" and mark it failing, and no table, window or
// least-factor search reads it as a pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/FattoreRichiesto.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/VerificheMuro.h"
#include "report/Qorrel2.h"
#include "report/Qorrel2_cornice.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace valori_non_calcolati {

using capitoli_prova::Conta;
using capitoli_prova::Piano;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The signed documents of the test wall once its stored results, spoilt by
// `guasta` after its checks ran, were saved and read back: what the engineer
// reads is what a file holding such values prints.
struct Documenti {
  std::string it;       // the full report, RTF
  std::string sintesi;  // the summary, RTF
};

Documenti Apri(const OpzioniProva& o, const std::function<void()>& guasta,
               const std::function<void()>& prima = [] {}) {
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva(o);
  prima();
  risultati_prova::VerificaSalvaERiapri(guasta);
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  Documenti d;
  {
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    d.it = capitoli_prova::RelazioneCompleta(false);
    d.sintesi = capitoli_prova::RelazioneScritta(1, false);
  }
  RipristinaParatiaProva();
  return d;
}

// The part of `rtf` from the first `da` on to the next `a` after it (to the
// end when `a` is not there).
std::string Capitolo(const std::string& rtf, const std::string& da, const std::string& a) {
  const std::size_t i = rtf.find(da);
  if (i == std::string::npos) return {};
  const std::size_t j = rtf.find(a, i + da.size());
  return rtf.substr(i, j == std::string::npos ? std::string::npos : j - i);
}

// A cell printed "--" and marked failing.
std::string NonCalcolatoFallito() { return "{" + risultati_prova::PrefissoNonSoddisfatte() + " --}"; }
int Falliti(const std::string& rtf) { return Conta(rtf, "{" + risultati_prova::PrefissoNonSoddisfatte() + " "); }

// Water that flows: the hydraulic checks judged, every step's factors 3.
void Idraulica() {
  Falda.tipoFalda = 1;
  OpzioniIdrauliche.verificheIdrauliche = 1;
  for (auto& h : RisIdraulica) {
    h.FSSifonamento = 3.0;
    h.FSSollevamento = 3.0;
  }
}

// The second combination a rare static service one, its step too, before the
// checks are computed: the stress checks then judge it.
void SecondaRara() {
  Combinazioni[1].tipo = COMBINAZIONE_SLER;
  PassiAnalisi[1].Tipo = COMBINAZIONE_SLER;
  PassiAnalisi[1].Sismico = 0;
  Combinazioni[1].sismica = 0;
}

struct Caso {
  const char* nome;
  std::function<void()> guasta;
  // Where the value is judged: the summary (or the full report) between two headings.
  bool sintesi;
  const char* da;
  const char* a;
  OpzioniProva o = {};
  std::function<void()> prima = [] {};
  bool idraulica = false;  // the sound wall's water flows too (Idraulica)
};

// Each value below, not a number in one step or every step, once read the
// chapter that judges it prints "--" marked failing, and the document marks
// no fewer cells failing than the sound wall's. The faults: the governing
// search stepped over a value in a later step to a passing one, a least
// resistance left the value out, a strut row took a factor of 100 for it.
// A value in the first step that is searched is the control.
TEST(ValoriNonCalcolatiNeiRisultati, AValueNotANumberIsPrintedDashesFailingWhereItIsJudged) {
  const Caso casi[] = {
      {"anchor pull in the governing step", [] { for (auto& t : RisTiranti) t.tiro[3] = kNaN; }, true,
       "Risultati tiranti", "Risultati puntoni"},
      {"anchor pull in a step before the governing one", [] { for (auto& t : RisTiranti) t.tiro[2] = kNaN; }, true,
       "Risultati tiranti", "Risultati puntoni"},
      {"anchor resistance R2 in every step",
       [] {
         for (auto& t : RisTiranti)
           for (int i = 0; i < t.resistenze[1].Count(); ++i) t.resistenze[1][i] = kNaN;
       },
       true, "Risultati tiranti", "Risultati puntoni"},
      {"anchor resistance R3 in the governing step", [] { for (auto& t : RisTiranti) t.resistenze[2][3] = kNaN; },
       true, "Risultati tiranti", "Risultati puntoni"},
      {"strut force in every step", [] { for (auto& p : FilePuntoni) for (double& s : p.Sforzo) s = kNaN; }, true,
       "Risultati puntoni", "Risultati vincoli"},
      {"strut force in the last step only", [] { for (auto& p : FilePuntoni) p.Sforzo.back() = kNaN; }, true,
       "Risultati puntoni", "Risultati vincoli"},
      {"heave factor in step 1", [] { Idraulica(); RisIdraulica[0].FSSollevamento = kNaN; }, true,
       "Verifica sollevamento fondo scavo", "Verifica a flessione", {}, [] {}, true},
      {"heave factor in step 3", [] { Idraulica(); RisIdraulica[2].FSSollevamento = kNaN; }, true,
       "Verifica sollevamento fondo scavo", "Verifica a flessione", {}, [] {}, true},
      {"piping factor in step 3", [] { Idraulica(); RisIdraulica[2].FSSifonamento = kNaN; }, true,
       "Verifica a sifonamento", "Verifica sollevamento fondo scavo", {}, [] {}, true},
      {"service stresses of the rare step",
       [] {
         for (auto& x : RisVerifiche[1]) {
           x.SigmaC = kNaN;
           x.SigmaF = kNaN;
         }
       },
       false, "Verifica tensioni", "Verifica sezione cordoli", OpzioniProva{.combinazioni = true}, SecondaRara},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti base = Apri(c.o, c.idraulica ? std::function<void()>(Idraulica) : [] {}, c.prima);
    const std::string& sano = c.sintesi ? base.sintesi : base.it;
    ASSERT_NE(Capitolo(sano, c.da, c.a), "") << "the sound wall has no such chapter";
    ASSERT_EQ(Conta(Capitolo(sano, c.da, c.a), NonCalcolatoFallito()), 0) << Piano(Capitolo(sano, c.da, c.a));
    const Documenti d = Apri(c.o, c.guasta, c.prima);
    const std::string& letto = c.sintesi ? d.sintesi : d.it;
    const std::string capitolo = Capitolo(letto, c.da, c.a);
    EXPECT_GT(Conta(capitolo, NonCalcolatoFallito()), 0) << Piano(capitolo);
    EXPECT_GE(Falliti(letto), Falliti(sano));
    const std::string testo = Piano(letto);
    std::smatch m;
    EXPECT_FALSE(std::regex_search(testo, m, std::regex("\\b(nan|inf)\\b", std::regex::icase)))
        << testo.substr(std::size_t(std::max<std::ptrdiff_t>(m.position(0) - 200, 0)), 300);
  }
}

// The anchors' results window and every other reader of the row's least
// factor take it from RISULTATI_TIRANTE::GetFattoreSicurezzaMin: a pull or
// a resistance that is not a number gives the row no factor, at its step.
TEST(ValoriNonCalcolatiNeiRisultati, TheAnchorsLeastFactorIsNotANumberAtTheStepThatHoldsOne) {
  struct CasoTirante {
    const char* nome;
    std::function<void(RISULTATI_TIRANTE&)> guasta;
    std::int32_t passo;  // -1: the sound row's governing step
  };
  const CasoTirante casi[] = {
      {"sound", [](RISULTATI_TIRANTE&) {}, -1},
      {"pull in the governing step", [](RISULTATI_TIRANTE& t) { t.tiro[3] = kNaN; }, 3},
      {"pull in the first step", [](RISULTATI_TIRANTE& t) { t.tiro[1] = kNaN; }, 1},
      {"R2 in step 2", [](RISULTATI_TIRANTE& t) { t.resistenze[1][2] = kNaN; }, 2},
      {"R3 in step 2 and the pull in step 3", [](RISULTATI_TIRANTE& t) {
         t.resistenze[2][2] = kNaN;
         t.tiro[3] = kNaN;
       }, 2},
  };
  for (const CasoTirante& c : casi) {
    SCOPED_TRACE(c.nome);
    ParatiaProva p(TipoProva::Pali);
    RISULTATI_TIRANTE& t = RisTiranti[0];
    ASSERT_TRUE(t.InOpera(1) && t.InOpera(2) && t.InOpera(3));
    c.guasta(t);
    std::int32_t passo = -1;
    const double fs = t.GetFattoreSicurezzaMin(&passo);
    if (c.passo < 0) {
      EXPECT_EQ(passo, 3);
      EXPECT_TRUE(std::isfinite(fs)) << fs;
      EXPECT_FALSE(FattoreInsufficiente(fs));
    } else {
      EXPECT_EQ(passo, c.passo);
      EXPECT_TRUE(std::isnan(fs)) << fs;
      EXPECT_TRUE(FattoreInsufficiente(fs));
    }
  }
}

// The critical search over the steps: a value that is not a number is the
// worst, whichever the extreme, and the first of them stays.
TEST(ValoriNonCalcolatiNeiRisultati, TheCriticalSearchTakesTheFirstValueNotANumber) {
  struct CasoCritico {
    const char* nome;
    Estremo estremo;
    std::vector<std::optional<double>> valori;
    int passo;
  };
  const CasoCritico casi[] = {
      {"least, not a number after the least", Estremo::Minimo, {2.0, 1.0, kNaN, 3.0}, 2},
      {"least, not a number first", Estremo::Minimo, {kNaN, 0.5, kNaN}, 0},
      {"least, a step without a value between", Estremo::Minimo, {1.0, std::nullopt, kNaN}, 2},
      {"greatest, not a number after the greatest", Estremo::Massimo, {1.0, 9.0, kNaN}, 2},
      {"sound values", Estremo::Minimo, {2.0, 1.0, 3.0}, 1},
  };
  for (const CasoCritico& c : casi) {
    SCOPED_TRACE(c.nome);
    RisultatiDiProva ris;
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < c.valori.size(); ++k) {
      ris.AggiungiPasso();
      Relazione.Combinazioni.Add(1);
    }
    const std::optional<PassoCriticoTrovato> t =
        PassoCritico(FiltroPassi::Stretto, c.estremo, [&](int passo) { return c.valori[std::size_t(passo)]; });
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->passo, c.passo);
  }
}

// A stress, or a limit, that is not a number fails its check; the least
// of resistances one of which is not a number is not a number.
TEST(ValoriNonCalcolatiNeiRisultati, AStressOrLimitNotANumberFailsAndLeavesNoLeastResistance) {
  struct CasoLimite {
    double valore, limite;
    bool oltre;
  };
  const CasoLimite limiti[] = {{1.0, 1.0, false}, {1.5, 1.0, true},  {-5.0, 1.0, false},
                               {kNaN, 1.0, true}, {1.0, kNaN, true}, {kNaN, kNaN, true}};
  for (const CasoLimite& c : limiti) EXPECT_EQ(OltreLimite(c.valore, c.limite), c.oltre) << c.valore << " " << c.limite;
  EXPECT_EQ(MinimoCalcolato({3.0, 2.0, 4.0}), 2.0);
  for (const auto& r : {std::initializer_list<double>{kNaN, 2.0, 4.0}, {3.0, kNaN, 4.0}, {3.0, 2.0, kNaN}})
    EXPECT_TRUE(std::isnan(MinimoCalcolato(r)));
}

}  // namespace valori_non_calcolati
