// The structural-check chapter beside the report's step selection: its
// envelopes cover only the steps the report prints, so when a step the
// checks took fails outside them, each envelope says in one line which
// steps it leaves out and which of those fail; with no printed step that
// the checks cover, one line says so instead of four headings over
// nothing. Swept over every selection of the tests' wall's stored steps
// (phases and combinations, both languages); the oracle reads the stored
// factors with the test's own rule.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/Dati.h"
#include "model/Combinazione.h"
#include "model/Dati2.h"
#include "model/Stabilita.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Verificasezione.h"
#include "model/Estremi.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "report/Qorrel2.h"
#include "tests/common/Parti.h"
#include "tests/common/TempoCpu.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_passi_esclusi {

using capitoli_prova::Conta;
using capitoli_prova::Piano;
using risultati_prova::Scritto;

// Whether a section of step k fails by its stored factors.
bool Fallisce(int k) {
  for (const VERIFICA_SEZIONE& v : RisVerifiche[std::size_t(k)])
    if (v.FsFlessione < MetodoVerifica.coeffSezione || v.FsTaglio < MetodoVerifica.coeffSezione) return true;
  return false;
}

std::string Elenco(const std::vector<int>& passi) {
  std::string t;
  for (int k : passi) t += (t.empty() ? "" : ", ") + std::to_string(k + 1);
  return t;
}

// The line an envelope writes when a step it leaves out fails, in the
// number its steps take.
std::string Avviso(bool inglese, bool fasi, const std::vector<int>& esclusi, const std::vector<int>& falliti) {
  const auto nome = [&](const std::vector<int>& passi, const char* articolo1, const char* articoloN) {
    const bool uno = passi.size() == 1;
    std::string n = inglese ? std::string(fasi ? "phase" : "combination") + (uno ? "" : "s")
                            : std::string(fasi ? (uno ? "fase" : "fasi") : (uno ? "combinazione" : "combinazioni"));
    if (!inglese) n = std::string(uno ? articolo1 : articoloN) + " " + n;
    return n + " n° " + Elenco(passi);
  };
  if (inglese)
    return "The envelope leaves out " + nome(esclusi, "", "") + ", not selected for the report; the checks fail in " +
           nome(falliti, "", "") + ".";
  return "L'inviluppo non comprende " + nome(esclusi, "la", "le") +
         (esclusi.size() == 1 ? ", non selezionata" : ", non selezionate") +
         " per la relazione; le verifiche non sono soddisfatte " + nome(falliti, "nella", "nelle") + ".";
}

// The envelope's line with every checked step it leaves out, as the
// chapter under test lists them.
std::string FraseInviluppo(bool inglese, bool fasi, const std::vector<int>& falliti) {
  std::vector<int> esclusi;
  for (int k = 0; k < int(PassiAnalisi.size()); ++k)
    if (PassiAnalisi[std::size_t(k)].Tipo != COMBINAZIONE_HYD &&
        !(k < Relazione.Combinazioni.Count() && Relazione.Combinazioni[k]))
      esclusi.push_back(k);
  return Avviso(inglese, fasi, esclusi, falliti);
}

const char* const kViste[2][4] = {
    {"Verifica armatura paratia\n", "Verifica armatura paratia (Sezioni critiche)", "Verifiche strutturali (Inviluppo)",
     "Verifica armatura paratia (Inviluppo sezioni critiche)"},
    {"Reinforcement verification\n", "Reinforcement verification (Critical sections)",
     "Reinforcement verification (Envelope)", "Reinforcement verification (Envelope critical sections)"}};

TEST(PassiEsclusi, EveryStepSelectionOfTheChecksChapter) {
  int casi = 0;
  const double cpu = SecondiCpu([&] {
    for (bool fasi : {true, false}) {
      ParatiaProva progetto(OpzioniProva{.combinazioni = !fasi});
      Relazione.VerificheCombinazioni = Relazione.VerificheInviluppo = 1;
      Relazione.ValoriNodali = Relazione.ValoriMaxMin = 1;
      Relazione.Flessione = Relazione.Taglio = 1;
      Relazione.DisVerifiche = Relazione.RisultatiCordoli = 0;
      Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 0;
      const int passi = int(PassiAnalisi.size());
      for (int maschera = -1; maschera < (1 << passi); ++maschera) {
        Relazione.Combinazioni.Clear();
        std::vector<int> scelti, esclusi, falliti;
        for (int k = 0; k < passi; ++k) {
          const bool scelto = maschera >= 0 && ((maschera >> k) & 1);
          if (maschera >= 0) Relazione.Combinazioni.Add(scelto ? 1 : 0);
          (scelto ? scelti : esclusi).push_back(k);
          if (!scelto && Fallisce(k)) falliti.push_back(k);
        }
        for (bool inglese : {false, true}) {
          SCOPED_TRACE(std::string(fasi ? "phases" : "combinations") + ", selection " + std::to_string(maschera) +
                       (inglese ? ", English" : ", Italian"));
          ++casi;
          // One section in 48 keeps the per-section tables short: their rows are not what is judged here.
          const std::string testo = Piano(Scritto(
              [](RelazioneQOR& r) {
                r.passoSezioni = 48;
                r.ScriviVerificheStrutturali();
              },
              inglese));
          const int viste = scelti.empty() ? 0 : 1;
          for (const char* vista : kViste[inglese]) EXPECT_EQ(Conta(testo, vista), viste) << vista;
          const std::string nessuna =
              inglese ? std::string("No structural check covers the ") + (fasi ? "phases" : "combinations") +
                            " selected for the report."
                      : std::string("Nessuna verifica strutturale riguarda le ") + (fasi ? "fasi" : "combinazioni") +
                            " selezionate per la relazione.";
          EXPECT_EQ(Conta(testo, nessuna), 1 - viste);
          // Each envelope view says it once.
          const int avvisi = viste && !falliti.empty() ? 2 : 0;
          EXPECT_EQ(Conta(testo, Avviso(inglese, fasi, esclusi, falliti)), avvisi) << testo.substr(0, 600);
          EXPECT_EQ(Conta(testo, inglese ? "The envelope leaves out" : "L'inviluppo non comprende"), avvisi);
          // The summary report's critical checks say it as well.
          const std::string sintesi = Piano(Scritto([](RelazioneQOR& r) { r.StampaSintesiVerifiche(); }, inglese));
          EXPECT_EQ(Conta(sintesi, Avviso(inglese, fasi, esclusi, falliti)), falliti.empty() ? 0 : 1);
        }
      }
    }
  });
  EXPECT_GT(casi, 40);
  RecordProperty("cpu_s", std::to_string(cpu));
}

// The line a chapter writes, whatever it prints, when a step it leaves out
// fails.
std::string AvvisoCapitolo(bool inglese, bool fasi, const std::vector<int>& falliti) {
  const bool uno = falliti.size() == 1;
  if (inglese)
    return "The checks fail in " + std::string(fasi ? "phase" : "combination") + (uno ? "" : "s") + " n° " +
           Elenco(falliti) + ", not selected for the report.";
  return std::string("Le verifiche non sono soddisfatte ") + (uno ? "nella " : "nelle ") +
         (fasi ? (uno ? "fase" : "fasi") : (uno ? "combinazione" : "combinazioni")) + " n° " + Elenco(falliti) +
         (uno ? ", non selezionata" : ", non selezionate") + " per la relazione.";
}

// The tests' wall as a sweep meets it: by phases, by combinations, and by
// combinations with the second one HYD, which the section checks skip.
struct Parete {
  const char* nome;
  OpzioniProva opzioni;
};
constexpr Parete kPareti[] = {{"phases", {}},
                              {"combinations", {.combinazioni = true}},
                              {"combinations with HYD", {.combinazioni = true, .idraulica = true}}};

// Whatever views the chapter prints (every view, the steps' alone, the
// envelopes' alone, one view), and whether or not a printed step is one
// the checks cover, a failing checked step the selection leaves out is
// named: by each envelope, else by the chapter. The oracle takes the
// checked steps as every step but an HYD combination's and judges each by
// its stored factors.
TEST(PassiEsclusi, TheChecksChapterNamesALeftOutFailingStepWhateverItPrints) {
  struct Viste {
    int combinazioni, inviluppo, nodali, maxMin;
  };
  constexpr Viste kViste[] = {{1, 1, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
  int casi = 0;
  for (const Parete& parete : kPareti) {
    ParatiaProva progetto(parete.opzioni);
    const bool fasi = !parete.opzioni.combinazioni;
    Relazione.Flessione = Relazione.Taglio = 1;
    Relazione.DisVerifiche = Relazione.RisultatiCordoli = 0;
    Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 0;
    const int passi = int(PassiAnalisi.size());
    const auto verificato = [](int k) { return PassiAnalisi[std::size_t(k)].Tipo != COMBINAZIONE_HYD; };
    for (int maschera = -1; maschera < (1 << passi); ++maschera) {
      Relazione.Combinazioni.Clear();
      std::vector<int> falliti;
      bool coperto = false;
      for (int k = 0; k < passi; ++k) {
        const bool scelto = maschera >= 0 && ((maschera >> k) & 1);
        if (maschera >= 0) Relazione.Combinazioni.Add(scelto ? 1 : 0);
        coperto = coperto || (scelto && verificato(k));
        if (!scelto && verificato(k) && Fallisce(k)) falliti.push_back(k);
      }
      for (const Viste& v : kViste) {
        Relazione.VerificheCombinazioni = v.combinazioni;
        Relazione.VerificheInviluppo = v.inviluppo;
        Relazione.ValoriNodali = v.nodali;
        Relazione.ValoriMaxMin = v.maxMin;
        for (bool inglese : {false, true}) {
          SCOPED_TRACE(std::string(parete.nome) + ", selection " + std::to_string(maschera) + ", views " +
                       std::to_string(v.combinazioni) + std::to_string(v.inviluppo) + std::to_string(v.nodali) +
                       std::to_string(v.maxMin) + (inglese ? ", English" : ", Italian"));
          ++casi;
          const std::string testo = Piano(Scritto(
              [](RelazioneQOR& r) {
                r.passoSezioni = 48;
                r.ScriviVerificheStrutturali();
              },
              inglese));
          const int nomina = falliti.empty() ? 0
                                             : Conta(testo, AvvisoCapitolo(inglese, fasi, falliti)) +
                                                   Conta(testo, FraseInviluppo(inglese, fasi, falliti));
          EXPECT_EQ(nomina > 0, !falliti.empty()) << testo.substr(0, 800);
          EXPECT_EQ(Conta(testo, inglese ? "The checks fail in" : "Le verifiche non sono soddisfatte n") +
                        Conta(testo, inglese ? "The envelope leaves out" : "L'inviluppo non comprende"),
                    nomina)
              << "no line names a step that passes or that the report prints";
          const std::string nessuna = inglese ? "No structural check covers the " : "Nessuna verifica strutturale";
          EXPECT_EQ(Conta(testo, nessuna), coperto ? 0 : 1);
        }
      }
    }
  }
  EXPECT_GT(casi, 100);
}

// The stability chapter's line when no printed step holds a circle.
std::string NessunCerchio(bool inglese, bool fasi) {
  return inglese ? std::string("No ") + (fasi ? "phase" : "combination") +
                       " printed in the report holds the global stability check."
                 : std::string("Nessuna ") + (fasi ? "fase" : "combinazione") +
                       " stampata nella relazione contiene la verifica di stabilità globale.";
}

// The global-stability chapters (table, every step's slices, the critical
// slices) over every wall type by phases and by combinations, and by
// combinations whose seismic one is an A2-M2 (the kind the stability check
// takes there), every step selection, both languages. The oracle: a step
// holds a circle when one with slices is stored for it and the code (NTC
// 2018 here) checks stability at its kind (not A1-M1); it fails below the
// resistance factor of its seismic or static set. With no printed step
// holding one, the chapter says so in one line and prints no table or
// slices heading; either way a left-out failing step is named once.
class StabilitaEsclusi : public ::testing::TestWithParam<int> {};

TEST_P(StabilitaEsclusi, TheStabilityChapterWithNothingPrintedSaysSoAndNamesTheFailingSteps) {
  Turni turni(GetParam());
  int casi = 0, vuoti = 0, pieni = 0;
  for (const TipoProva tipo : kTipiProva)
    for (int modo = 0; modo < 3; ++modo) {
      if (!turni.Mio()) continue;
      const int pieniPrima = pieni;
      ParatiaProva progetto(OpzioniProva{.tipo = tipo, .combinazioni = modo > 0});
      const bool fasi = modo == 0;
      if (modo == 2) Combinazioni[1].tipo = PassiAnalisi[1].Tipo = COMBINAZIONE_A2M2;
      Relazione.DisStabilita = 0;
      const int passi = int(PassiAnalisi.size());
      const auto cerchio = [](int k) {
        const std::size_t i = std::size_t(k);
        return i < CerchiCritici[0].size() && CerchiCritici[0][i].Strisce.Count() > 0 &&
               PassiAnalisi[i].Tipo != COMBINAZIONE_A1M1;
      };
      const auto fallisce = [](int k) {
        const PASSO_ANALISI& p = PassiAnalisi[std::size_t(k)];
        return CerchiCritici[0][std::size_t(k)].FS < CoeffParziali[p.Sismico ? 1 : 0].GammaR();
      };
      for (int maschera = -1; maschera < (1 << passi); ++maschera) {
        Relazione.Combinazioni.Clear();
        std::vector<int> falliti;
        int stampati = 0;
        for (int k = 0; k < passi; ++k) {
          const bool scelto = maschera >= 0 && ((maschera >> k) & 1);
          if (maschera >= 0) Relazione.Combinazioni.Add(scelto ? 1 : 0);
          if (scelto && cerchio(k)) ++stampati;
          if (!scelto && cerchio(k) && fallisce(k)) falliti.push_back(k);
        }
        (stampati ? pieni : vuoti)++;
        for (bool inglese : {false, true}) {
          SCOPED_TRACE("wall type " + std::to_string(int(tipo)) + ", mode " + std::to_string(modo) + ", selection " +
                       std::to_string(maschera) + (inglese ? ", English" : ", Italian"));
          ++casi;
          const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviStabilitaGlobale(); }, inglese);
          const std::string tabella = Piano(rtf);
          EXPECT_EQ(int(risultati_prova::Corpo(rtf).size()), stampati) << tabella;
          EXPECT_EQ(Conta(tabella, NessunCerchio(inglese, fasi)), stampati ? 0 : 1) << tabella;
          EXPECT_EQ(Conta(tabella, inglese ? "Number of analysed slip surfaces" : "Numero di cerchi analizzati"),
                    stampati ? 1 : 0);
          EXPECT_EQ(Conta(tabella, inglese ? "The checks fail in" : "Le verifiche non sono soddisfatte"),
                    falliti.empty() ? 0 : 1);
          if (!falliti.empty()) {
            EXPECT_EQ(Conta(tabella, AvvisoCapitolo(inglese, fasi, falliti)), 1) << tabella;
          }
          for (void (RelazioneQOR::*strisce)() : {&RelazioneQOR::ScriviSuperfici, &RelazioneQOR::ScriviSuperficieCritica}) {
            const std::string dettagli = Piano(Scritto([strisce](RelazioneQOR& r) { (r.*strisce)(); }, inglese));
            EXPECT_EQ(Conta(dettagli, "Dettagli superficie con fattore di sicurezza minimo"), stampati ? 1 : 0);
          }
        }
      }
      // Some selection prints a circle but by combinations, whose steps are all A1-M1.
      EXPECT_EQ(pieni > pieniPrima, modo != 1) << "mode " << modo;
    }
  EXPECT_EQ(casi, 2 * (pieni + vuoti));
}

INSTANTIATE_TEST_SUITE_P(Parti, StabilitaEsclusi, ::testing::Range(0, kParti));

// The other chapters whose rows belong to steps of one kind: a support in
// place, a rigid-body record, a hydraulic record (piping where the downhill
// water reaches the excavation bottom). With no printed step of that kind
// the chapter printed its heading, legend and an empty table; now its
// heading and one line, naming the left-out steps that fail. Every
// selection of the tests' wall by phases and by combinations, both
// languages. Every anchor and hydraulic factor passes but at the last step,
// where a check is made to fail; the oracle reads the model's records.
struct CapitoloPassi {
  const char* nome;
  std::function<void(RelazioneQOR&)> scrivi;
  const char* it;  // what no printed step holds
  const char* en;
  std::function<bool(int)> presente;
  bool fallisceUltimo;  // the last step, where present, fails
};

std::string NessunPasso(bool inglese, bool fasi, const char* it, const char* en) {
  return inglese ? std::string("No ") + (fasi ? "phase" : "combination") + " printed in the report holds " + en + "."
                 : std::string("Nessuna ") + (fasi ? "fase" : "combinazione") + " stampata nella relazione contiene " +
                       it + ".";
}

class CapitoliEsclusi : public ::testing::TestWithParam<int> {};

TEST_P(CapitoliEsclusi, AChapterWithoutAPrintedStepOfItsKindSaysSoInOneLine) {
  Turni turni(GetParam());
  const auto tiranti = [](int k) {
    for (const RISULTATI_TIRANTE& t : RisTiranti)
      if (t.InOpera(k)) return true;
    return false;
  };
  const auto puntoni = [](int k) {
    for (int r = 0; r < Lavoro.nPuntoni && r < int(FilePuntoni.size()); ++r)
      if (FilePuntoni[std::size_t(r)].InOpera(k)) return true;
    return false;
  };
  const auto vincoli = [](int k) {
    for (int c = 0; c < Vincoli.Count(); ++c)
      if (VincoloInOpera(c, k)) return true;
    return false;
  };
  const auto corpo = [](int k) { return k < int(RisCorpoRigido.size()); };
  const auto idraulica = [](int k) { return k < int(RisIdraulica.size()); };
  const CapitoloPassi capitoli[] = {
      {"anchors", [](RelazioneQOR& r) { r.ScriviRisultatiTiranti(); }, "tiranti in opera", "anchors in place", tiranti,
       true},
      {"critical anchors", [](RelazioneQOR& r) { r.ScriviTirantiCritici(0); }, "tiranti in opera", "anchors in place",
       tiranti, true},
      {"props", [](RelazioneQOR& r) { r.ScriviRisultatiPuntoni(); }, "puntoni in opera", "props in place", puntoni,
       false},
      {"critical props", [](RelazioneQOR& r) { r.ScriviPuntoniCritici(0); }, "puntoni in opera", "props in place",
       puntoni, false},
      {"supports", [](RelazioneQOR& r) { r.ScriviReazioniVincoli(0); }, "vincoli in opera", "supports in place",
       vincoli, false},
      {"critical supports", [](RelazioneQOR& r) { r.ScriviReazioniVincoliCritiche(); }, "vincoli in opera",
       "supports in place", vincoli, false},
      {"rigid body", [](RelazioneQOR& r) { r.ScriviCorpoRigido(); }, "le verifiche di corpo rigido",
       "the rigid body checks", corpo, false},
      {"critical rigid body", [](RelazioneQOR& r) { r.ScriviCorpoRigidoCritico(); }, "le verifiche di corpo rigido",
       "the rigid body checks", corpo, false},
      {"piping", [](RelazioneQOR& r) { r.ScriviSifonamento(); }, "la verifica a sifonamento",
       "the quick condition check", [&](int k) { return idraulica(k) && FaldaAffiora(k); }, true},
      {"heave", [](RelazioneQOR& r) { r.ScriviSollevamento(); }, "la verifica al sollevamento del fondo scavo",
       "the excavation heave check", idraulica, true},
  };
  int casi = 0, vuoti = 0;
  for (bool fasi : {true, false}) {
    ParatiaProva progetto(OpzioniProva{.combinazioni = !fasi});
    const int passi = int(PassiAnalisi.size());
    const int ultimo = passi - 1;
    for (RISULTATI_TIRANTE& t : RisTiranti)
      for (int k = 0; k < passi; ++k) {
        for (Lista<double>& r : t.resistenze)
          if (k < r.Count()) r[k] = 1e9;
        if (k < t.tiro.Count()) t.tiro[k] = k == ultimo ? 2e9 : 1000;
        t.valori[4] = 1e6;
      }
    for (IDRAULICA_PASSO& h : RisIdraulica) h.FSSifonamento = h.FSSollevamento = 5;
    if (ultimo < int(RisIdraulica.size())) RisIdraulica[std::size_t(ultimo)].FSSifonamento = 0.5;
    if (ultimo < int(RisIdraulica.size())) RisIdraulica[std::size_t(ultimo)].FSSollevamento = 0.5;
    for (const CapitoloPassi& c : capitoli) {
      if (!turni.Mio()) continue;
      for (int maschera = -1; maschera < (1 << passi); ++maschera) {
        Relazione.Combinazioni.Clear();
        bool stampato = false;
        for (int k = 0; k < passi; ++k) {
          const bool scelto = maschera >= 0 && ((maschera >> k) & 1);
          if (maschera >= 0) Relazione.Combinazioni.Add(scelto ? 1 : 0);
          stampato = stampato || (scelto && c.presente(k));
        }
        const bool ultimoEscluso = !(maschera >= 0 && ((maschera >> ultimo) & 1)) && c.presente(ultimo);
        vuoti += stampato ? 0 : 1;
        for (bool inglese : {false, true}) {
          SCOPED_TRACE(std::string(c.nome) + (fasi ? ", phases" : ", combinations") + ", selection " +
                       std::to_string(maschera) + (inglese ? ", English" : ", Italian"));
          ++casi;
          const std::string rtf = Scritto(c.scrivi, inglese);
          const std::string testo = Piano(rtf);
          EXPECT_EQ(Conta(testo, NessunPasso(inglese, fasi, c.it, c.en)), stampato ? 0 : 1) << testo.substr(0, 600);
          EXPECT_EQ(risultati_prova::Corpo(rtf).empty(), !stampato) << testo.substr(0, 600);
          if (!stampato && c.fallisceUltimo) {
            EXPECT_EQ(Conta(testo, AvvisoCapitolo(inglese, fasi, {ultimo})), ultimoEscluso ? 1 : 0) << testo;
          }
        }
      }
    }
  }
  EXPECT_EQ(vuoti > 0, casi > 0) << "the empty selection prints no step of any chapter's kind";
}

INSTANTIATE_TEST_SUITE_P(Parti, CapitoliEsclusi, ::testing::Range(0, kParti));



}  // namespace test_passi_esclusi
