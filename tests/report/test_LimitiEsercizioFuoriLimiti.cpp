// Every serviceability limit of the wall and of the stem (the six stress
// fractions of fck and fyk, the crack widths w1..w3, the choices the crack
// limits are read by) and the choice of the service steps' limits, in a data
// file of a wall with a stem whose steps are rare, quasi-permanent, frequent
// and ultimate, opened; then the stored allowable stresses, and the report
// over a refused case. The oracle is the windows' ranges written here apart:
// a limit outside them leaves no check that reads it passing (the stress or
// crack checks of the steps of its kind, of its part) and lists why; every
// other check keeps its verdict as saved. A value inside lists nothing new;
// the wall's checks judge it afresh, the stem's stored ones stay as saved.
// No check computes the stem's crack widths: its width limits are read by
// none.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "model/CampiDati.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/MaterialiVerifiche.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/OsservatoriRisultati.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/VerificheMuro.h"
#include "model/Zu_files.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/common/Parti.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_limiti_esercizio_fuori_limiti {

// The steps of the wall: rare (reads w1: the rare limit is set to it),
// quasi-permanent (w2), frequent (w3), ultimate.
constexpr std::int32_t kTipi[] = {COMBINAZIONE_SLER, COMBINAZIONE_SLEQ, COMBINAZIONE_SLEF, 1};
constexpr int kPassi = 4;

// The serviceability window's ranges.
constexpr double kFrazioneMin = 0.01, kFrazioneMax = 1;
constexpr double kAperturaMin = 0, kAperturaMax = 10;

struct Limite {
  const char* nome;
  double OPZIONI_SLE::*membro;
  double minimo, massimo;
  int passo;        // the step whose kind reads it
  bool tensione;    // a stress limit (else a crack width)
};
constexpr Limite kLimiti[] = {
    {"σc rara", &OPZIONI_SLE::SigmaCRara, kFrazioneMin, kFrazioneMax, 0, true},
    {"σs rara", &OPZIONI_SLE::SigmaSRara, kFrazioneMin, kFrazioneMax, 0, true},
    {"σc quasi permanente", &OPZIONI_SLE::SigmaCQuasiPermanente, kFrazioneMin, kFrazioneMax, 1, true},
    {"σs quasi permanente", &OPZIONI_SLE::SigmaSQuasiPermanente, kFrazioneMin, kFrazioneMax, 1, true},
    {"σc frequente", &OPZIONI_SLE::SigmaCFrequente, kFrazioneMin, kFrazioneMax, 2, true},
    {"σs frequente", &OPZIONI_SLE::SigmaSFrequente, kFrazioneMin, kFrazioneMax, 2, true},
    {"w1", &OPZIONI_SLE::W1, kAperturaMin, kAperturaMax, 0, false},
    {"w2", &OPZIONI_SLE::W2, kAperturaMin, kAperturaMax, 1, false},
    {"w3", &OPZIONI_SLE::W3, kAperturaMin, kAperturaMax, 2, false},
};

std::vector<double> Valori(double minimo, double massimo) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {minimo, massimo, minimo - 0.001, massimo + 0.001, -1.0, 5.0, nan, 1e300};
}

bool Lecito(double v, double minimo, double massimo) { return v >= minimo && v <= massimo; }

using risultati_prova::ControlliAllaLettura;

// What an opened wall shows: by step and part (0 the wall, 1 the stem), the
// sections whose check (the stress check of a service step) reads as
// passing, and those whose crack width does.
struct Stato {
  int passate[kPassi][2] = {};
  int fessure[kPassi][2] = {};
  std::vector<std::int32_t> errori;
  bool Elenca(std::int32_t codice) const {
    for (std::int32_t e : errori)
      if (e == codice) return true;
    return false;
  }
};

Stato Leggi() {
  Stato s;
  s.errori = risultati_prova::CodiciErrori();
  for (int i = 0; i < kPassi && std::size_t(i) < RisVerifiche.size(); ++i) {
    const std::int32_t sottoMuro = PrimoNodoSottoMuro(i);
    for (std::int32_t j = 0; j < std::int32_t(RisVerifiche[std::size_t(i)].size()); ++j) {
      const int parte = j < sottoMuro ? 1 : 0;
      if (!SezioneFallisce(i, RisVerifiche[std::size_t(i)][std::size_t(j)])) ++s.passate[i][parte];
      const RISULTATO_FESSURE* f = RecordFessure(i, j);
      if (f && f->Verificata() && !FessuraOltre(i, j, OpzioniSLE[std::size_t(parte)])) ++s.fessure[i][parte];
    }
  }
  return s;
}

// The wall with a stem, its steps of the four kinds, `guasta` applied, its
// checks run and saved as a file keeps them, then opened as the program
// opens a file.
Stato Apri(const std::function<void()>& guasta, std::string* relazione = nullptr) {
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
  for (int i = 0; i < kPassi; ++i) PassiAnalisi[std::size_t(i)].Tipo = kTipi[i];
  for (OPZIONI_SLE& o : OpzioniSLE) o.LimiteRara = 1;
  AllocRisultatiVerifiche();
  guasta();
  VerificheMuroDelModello();
  RunVerifiche();
  EXPECT_EQ(ProjectSave(), 1);
  RipristinaParatiaProva();
  int nudo = 0;
  EXPECT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
  const Stato s = Leggi();
  if (relazione) {
    // Every view and every check kind of the checks chapter, no pictures.
    Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 1;
    Relazione.ValoriNodali = Relazione.ValoriMaxMin = 1;
    Relazione.Flessione = Relazione.Taglio = Relazione.Tensioni = Relazione.Fessurazione = 1;
    Relazione.DisVerifiche = Relazione.RisultatiCordoli = 0;
    Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 0;
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    for (bool inglese : {false, true})
      *relazione += risultati_prova::Scritto(
          [](RelazioneQOR& r) {
            r.ScriviVerificheStrutturali();
            r.StampaRelazioneSintesi();
          },
          inglese);
  }
  return s;
}

// One case: what it does, and by step and part which checks it refuses:
// the stress checks, the crack checks.
struct Caso {
  std::string nome;
  std::function<void()> guasta;
  bool rifiutati[kPassi][2] = {};
  bool fessure[kPassi][2] = {};
  // A legal value the wall's checks read judges them afresh: their verdicts
  // are its own (the stem's stored checks stay as stored).
  bool nuovi[kPassi][2] = {};
  // A legal choice may name other crack limits: its crack verdicts are its own.
  bool comeBase = true;
};

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (const Limite& l : kLimiti)
    for (int parte = 0; parte < 2; ++parte)
      for (double v : Valori(l.minimo, l.massimo)) {
        Caso c;
        c.nome = std::string(parte ? "muro " : "paratia ") + l.nome + " = " + std::to_string(v);
        double OPZIONI_SLE::*membro = l.membro;
        c.guasta = [membro, parte, v] { OpzioniSLE[std::size_t(parte)].*membro = v; };
        // No check computes the stem's crack widths: its width limits are read by none.
        if (!Lecito(v, l.minimo, l.massimo) && (l.tensione || parte == 0))
          (l.tensione ? c.rifiutati : c.fessure)[l.passo][parte] = true;
        else if (Lecito(v, l.minimo, l.massimo) && parte == 0)
          c.nuovi[l.passo][parte] = true;
        casi.push_back(std::move(c));
      }
  // The choices the crack limits are read by, with the window's choices:
  // the environment and the bars' sensitivity by the frequent and
  // quasi-permanent steps (the rare one reads w1 whatever they are), the
  // rare limit by the rare step.
  struct Scelta {
    const char* nome;
    std::int32_t OPZIONI_SLE::*membro;
    int scelte;
    std::vector<int> passi;
  };
  const Scelta scelte[] = {
      {"ambiente", &OPZIONI_SLE::Ambiente, 3, {1, 2}},
      {"sensibilità", &OPZIONI_SLE::Sensibilita, 2, {1, 2}},
      {"limite rara", &OPZIONI_SLE::LimiteRara, 4, {0}},
      // The switches the crack widths are computed by: a width computed by
      // one outside its choices is none, on every step with a crack limit.
      {"metodo fessure", &OPZIONI_SLE::MetodoFessure, 3, {0, 1, 2}},
      {"trazione per", &OPZIONI_SLE::TrazionePer, 2, {0, 1, 2}},
      {"momento fessurazione", &OPZIONI_SLE::MomentoFessurazione, 2, {0, 1, 2}},
      {"aderenza migliorata", &OPZIONI_SLE::AderenzaMigliorata, 2, {0, 1, 2}},
  };
  for (const Scelta& sc : scelte)
    for (int parte = 0; parte < 2; ++parte)
      for (int v = -1; v <= sc.scelte; ++v) {
        Caso c;
        c.nome = std::string(parte ? "muro " : "paratia ") + sc.nome + " = " + std::to_string(v);
        std::int32_t OPZIONI_SLE::*membro = sc.membro;
        c.guasta = [membro, parte, v] { OpzioniSLE[std::size_t(parte)].*membro = v; };
        c.comeBase = false;
        if ((v < 0 || v >= sc.scelte) && parte == 0)
          for (int i : sc.passi) c.fessure[i][parte] = true;
        casi.push_back(std::move(c));
      }
  // The choice of the service steps' limits is read by no step of these
  // kinds: a choice outside the window's refuses none of them.
  for (std::int32_t scelta : {0, 3, 4, -1}) {
    Caso c;
    c.nome = "limitiSLE = " + std::to_string(scelta);
    c.guasta = [scelta] { OpzioniAnalisi.limitiSLE = scelta; };
    casi.push_back(std::move(c));
  }
  return casi;
}

class LimitiEsercizioFuoriLimiti : public ::testing::TestWithParam<int> {};

TEST_P(LimitiEsercizioFuoriLimiti, ALimitNoWindowTakesRefusesTheChecksThatReadItAndNoOther) {
  Turni turni(GetParam());
  ControlliAllaLettura controlli;
  const Stato base = Apri([] {});
  for (int i = 0; i < kPassi; ++i)
    for (int parte = 0; parte < 2; ++parte) {
      ASSERT_GT(base.passate[i][parte], 0) << "step " << i << " part " << parte << " passes nothing: no proof";
      if (i < kPassi - 1 && parte == 0) {
        ASSERT_GT(base.fessure[i][parte], 0) << "step " << i << " has no crack passing";
      }
    }
  for (const Caso& c : Casi()) {
    if (!turni.Mio()) continue;
    SCOPED_TRACE(c.nome);
    const Stato s = Apri(c.guasta);
    bool alcunoParatia = false, alcunoMuro = false;
    for (int i = 0; i < kPassi; ++i)
      for (int parte = 0; parte < 2; ++parte) {
        if (!c.nuovi[i][parte]) {
          EXPECT_EQ(s.passate[i][parte], c.rifiutati[i][parte] ? 0 : base.passate[i][parte])
              << "step " << i << " part " << parte;
        }
        if (c.fessure[i][parte] || (c.comeBase && !c.nuovi[i][parte])) {
          EXPECT_EQ(s.fessure[i][parte], c.fessure[i][parte] ? 0 : base.fessure[i][parte])
              << "crack, step " << i << " part " << parte;
        }
        (parte ? alcunoMuro : alcunoParatia) |= c.rifiutati[i][parte] || c.fessure[i][parte];
      }
    EXPECT_EQ(s.Elenca(kErroreEsercizioParatia), alcunoParatia);
    EXPECT_EQ(s.Elenca(kErroreEsercizioMuro), alcunoMuro);
  }
  RipristinaParatiaProva();
}

INSTANTIATE_TEST_SUITE_P(Parti, LimitiEsercizioFuoriLimiti, ::testing::Range(0, kParti));

// A service step left by the analysis options to a choice of limits no
// window takes: a phase's service step (9) reads the limits of the kind the
// choice names, and none when it names no kind.
TEST(LimitiEsercizioFuoriLimiti, AServiceStepLeftToAChoiceNoWindowTakesIsRefused) {
  ControlliAllaLettura controlli;
  struct Scelta {
    std::int32_t limiti;
    bool rifiutato;
  };
  for (const Scelta& c : {Scelta{SLE_QUASI_PERMANENTE, false}, Scelta{SLE_TENSIONI_DM96, false},
                          Scelta{4, true}, Scelta{-1, true}}) {
    SCOPED_TRACE(c.limiti);
    const auto guasta = [&c] {
      PassiAnalisi[0].Tipo = COMBINAZIONE_ESE;
      OpzioniAnalisi.limitiSLE = c.limiti;
    };
    const Stato s = Apri(guasta);
    EXPECT_EQ(s.Elenca(kErroreEsercizioParatia), c.rifiutato);
    EXPECT_EQ(s.Elenca(kErroreEsercizioMuro), c.rifiutato);
    if (c.rifiutato) {
      EXPECT_EQ(s.passate[0][0], 0);
      EXPECT_EQ(s.passate[0][1], 0);
    }
    RipristinaParatiaProva();
  }
}

// The stored allowable stresses, which no window edits, as the
// allowable-stress method reads them: a stress not above zero, not finite or
// over the largest a window takes refuses every step of the part that reads
// it; the stem takes its concrete's from its own strength, a steel wall
// reads no concrete.
TEST(LimitiEsercizioFuoriLimiti, AnAllowableStressNoneCouldBeRefusesTheChecksThatReadIt) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* nome;
    TipoProva tipo;
    double MATERIALI::*membro;
    double valore;
    bool paratia, muro;
  };
  using M = MATERIALI;
  const Caso casi[] = {
      {"σc 87.5", TipoProva::PaliConMuro, &M::sigmaCls, 87.5, false, false},
      {"σs 999999", TipoProva::PaliConMuro, &M::sigmaFerro, 999999, false, false},
      {"σc 0", TipoProva::PaliConMuro, &M::sigmaCls, 0, true, false},
      {"σc nan", TipoProva::PaliConMuro, &M::sigmaCls, nan, true, false},
      {"σs -2600", TipoProva::PaliConMuro, &M::sigmaFerro, -2600, true, true},
      {"σs 1000000", TipoProva::PaliConMuro, &M::sigmaFerro, 1000000, true, true},
      {"σc 1e300 of a steel wall", TipoProva::Acciaio, &M::sigmaCls, 1e300, false, false},
      {"σs nan of a steel wall", TipoProva::Acciaio, &M::sigmaFerro, nan, true, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CostruisciParatiaProva({.tipo = c.tipo});
    Lavoro.normativa = NORMATIVA_DM88_TA;
    MetodoVerifica.metodo = 1;
    Materiali.*c.membro = c.valore;
    for (std::int32_t i = 0; i < std::int32_t(NumeroPassiMemorizzati()); ++i) {
      EXPECT_EQ(ImpedimentoEsercizio(i, false).has_value(), c.paratia) << i;
      EXPECT_EQ(ImpedimentoEsercizio(i, true).has_value(), c.muro && Tipologia.muro) << i;
    }
    RipristinaParatiaProva();
  }
}

// The report over a refused case: the refused step's limits print "--", its
// checks are marked as failing, and nothing prints a number that is none.
TEST(LimitiEsercizioFuoriLimiti, TheReportPrintsNoPassingVerdictAndNoGarbage) {
  ControlliAllaLettura controlli;
  std::string rtf;
  const Stato s = Apri(
      [] {
        OpzioniSLE[0].SigmaSRara = 5;
        OpzioniSLE[0].W2 = std::nan("");
        OpzioniSLE[1].SigmaCFrequente = -1;
      },
      &rtf);
  EXPECT_EQ(s.passate[0][0], 0);
  EXPECT_EQ(s.fessure[1][0], 0);
  EXPECT_EQ(s.passate[2][1], 0);
  EXPECT_TRUE(risultati_prova::HaCelleNonSoddisfatte(rtf));
  EXPECT_NE(rtf.find("--"), std::string::npos);
  static const std::regex guasto(R"((\b(nan|inf)\b)|(1e\+300))", std::regex::icase);
  std::smatch m;
  EXPECT_FALSE(std::regex_search(rtf, m, guasto)) << m.str(0);
  RipristinaParatiaProva();
}

// The report over crack widths computed by switches no window offers: no
// width is printed, the crack checks fail, and nothing prints a number that
// is none.
TEST(LimitiEsercizioFuoriLimiti, CrackSwitchesNoWindowOffersPrintNoWidth) {
  ControlliAllaLettura controlli;
  const std::function<void()> guasti[] = {
      [] { OpzioniSLE[0].MetodoFessure = 7; },
      [] { OpzioniSLE[0].TrazionePer = -1; },
      [] { OpzioniSLE[0].MomentoFessurazione = 2; },
      [] { OpzioniSLE[0].AderenzaMigliorata = 1000; },
  };
  for (const std::function<void()>& guasta : guasti) {
    std::string rtf;
    const Stato s = Apri(guasta, &rtf);
    for (int i = 0; i < kPassi - 1; ++i) EXPECT_EQ(s.fessure[i][0], 0) << i;
    EXPECT_TRUE(s.Elenca(kErroreEsercizioParatia));
    // The wall's sections of the service steps.
    for (std::int32_t i = 0; i < kPassi - 1 && std::size_t(i) < RisFessurazione.size(); ++i)
      for (std::int32_t j = PrimoNodoSottoMuro(i); j < std::int32_t(RisFessurazione[std::size_t(i)].size()); ++j) {
        const RISULTATO_FESSURE* f = RecordFessure(i, j);
        if (f && f->Verificata()) {
          EXPECT_TRUE(std::isnan(f->wk)) << i << " " << j << " " << f->wk;
        }
      }
    EXPECT_TRUE(risultati_prova::HaCelleNonSoddisfatte(rtf));
    static const std::regex guasto(R"((\b(nan|inf)\b)|(1e\+300))", std::regex::icase);
    std::smatch m;
    EXPECT_FALSE(std::regex_search(rtf, m, guasto)) << m.str(0);
    RipristinaParatiaProva();
  }
}

}  // namespace test_limiti_esercizio_fuori_limiti
