// Probes: stored results a file may hold against the data they go with, and
// stored values the documents judge without computing them again, read as
// the engineer who signs reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/Armatura.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/RisultatiMemorizzati.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/VerificheMuro.h"
#include "platform/ScriptedServices.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace sonda_caccia92e {

using capitoli_prova::Conta;
using capitoli_prova::Linee;
using capitoli_prova::Piano;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Documenti {
  std::string messaggi;
  std::string it;
  std::string sintesi;
  int fallite = 0;
  int fallitiSintesi = 0;
  std::string impedimento;
  bool risultati = false;  // the stored results were taken on opening
  std::vector<std::int32_t> errori;  // the errors list's codes after opening
};

Documenti Apri(const OpzioniProva& o, const std::function<void()>& dopo, const std::function<void()>& prima = [] {}) {
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva(o);
  prima();
  AllocRisultatiVerifiche();
  VerificheMuroDelModello();
  RunVerifiche();
  dopo();
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  EXPECT_TRUE(r.salvato && r.letto);
  Documenti d;
  for (const auto& m : cartella.ui.Messages()) d.messaggi += m.text + "\n";
  d.risultati = Lavoro.risultati != 0;
  d.errori = risultati_prova::CodiciErrori();
  if (const std::optional<Impedimento> i = ImpedimentoProgetto()) d.impedimento = i->Testo();
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  {
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    const std::string it = capitoli_prova::RelazioneCompleta(false);
    d.fallite = Conta(it, "{" + risultati_prova::PrefissoNonSoddisfatte() + " ");
    d.it = Piano(it);
    const std::string s = capitoli_prova::RelazioneScritta(1, false);
    d.fallitiSintesi = Conta(s, "{" + risultati_prova::PrefissoNonSoddisfatte() + " ");
    d.sintesi = Piano(s);
  }
  RipristinaParatiaProva();
  return d;
}
Documenti Apri(TipoProva tipo, const std::function<void()>& dopo) { return Apri(OpzioniProva{.tipo = tipo}, dopo); }

// The text of `t` from the line starting with `da` to the next starting with `a`.
std::string Tratto(const std::string& t, const std::string& da, const std::string& a) {
  std::string out;
  bool dentro = false;
  for (const std::string& l : Linee(t)) {
    if (l.rfind(da, 0) == 0) dentro = true;
    else if (dentro && !a.empty() && l.rfind(a, 0) == 0) break;
    if (dentro) out += l + "\n";
  }
  return out;
}

// Whether `d` was told something the sound file `base` is not, or its
// results were not taken.
bool Detto(const Documenti& d, const Documenti& base) { return d.messaggi != base.messaggi || !d.risultati; }

struct Caso {
  const char* nome;
  std::function<void()> guasta;
  OpzioniProva o = {};
};

// The engine stores every anchor row's pull for every step; a pull no
// analysis gives (not a number, or a push an anchor cannot take) in the
// step that governs the row is skipped by the search for the critical step
// (a later value that compares false never replaces an earlier one): the
// summary's anchor table moves to the step before, whose steel stress
// passes, and the failing steel stress of the governing step disappears.
// Neither is told on opening.
TEST(SondaCaccia92e, DISABLED_AnAnchorPullNoAnalysisGivesIsNotDroppedFromTheCriticalRow) {
  const Documenti base = Apri(TipoProva::Pali, [] {});
  const Caso casi[] = {
      {"pull nan in the governing step", [] { for (auto& t : RisTiranti) t.tiro[3] = kNaN; }},
      {"pull -50000 kg in the governing step", [] { for (auto& t : RisTiranti) t.tiro[3] = -5e4; }},
      {"pull -50000 kg in every step", [] { for (auto& t : RisTiranti) for (int i = 0; i < t.tiro.Count(); ++i) t.tiro[i] = -5e4; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti d = Apri(TipoProva::Pali, c.guasta);
    EXPECT_TRUE(Detto(d, base) || d.fallitiSintesi >= base.fallitiSintesi)
        << Tratto(d.sintesi, "Risultati tiranti", "Risultati puntoni");
  }
}

// A strut row's stored force that is not a number prints "--" in the
// summary's strut table with its factor passing: the row reads as checked.
TEST(SondaCaccia92e, DISABLED_AStrutForceNotANumberIsNoPassingRow) {
  const Documenti base = Apri(TipoProva::Pali, [] {});
  const Documenti d = Apri(TipoProva::Pali, [] { for (auto& p : FilePuntoni) for (double& s : p.Sforzo) s = kNaN; });
  EXPECT_TRUE(Detto(d, base) || d.fallitiSintesi > base.fallitiSintesi)
      << Tratto(d.sintesi, "Risultati puntoni", "Risultati vincoli");
}

// An anchor's factor is min(R1, R2, R3)/N; a stored R2 or R3 that is not a
// number is left out of the minimum (R1 that is not one fails), so the row
// prints R2 "--" beside a passing factor.
TEST(SondaCaccia92e, DISABLED_AnAnchorResistanceNotANumberIsNoPassingFactor) {
  const Documenti base = Apri(TipoProva::Pali, [] {});
  const Documenti d = Apri(TipoProva::Pali, [] {
    for (auto& t : RisTiranti)
      for (int i = 0; i < t.resistenze[1].Count(); ++i) t.resistenze[1][i] = kNaN;
  });
  EXPECT_TRUE(Detto(d, base) || d.fallitiSintesi > base.fallitiSintesi)
      << Tratto(d.sintesi, "Risultati tiranti", "Risultati puntoni");
}

// Every step's sections run from the wall's head to its toe, one per node
// of the model. A step storing 3 sections (the top 0.5 m) is taken
// untold: the summary's extreme actions of steps 3 and 4 become those of the
// top half metre (M 6382 kgm at 0.50 m for 23874 at 3.25 m) and the
// critical bending row moves from step 4 (FS 1.870) to step 2 (FS 5.905).
// One storing 60 sections on the 49-node wall prints a critical row of
// zeros ("4 - SLV - STR|0.00|0.00|0|0|0|0|0.000|").
TEST(SondaCaccia92e, DISABLED_AStepsSectionCountOtherThanTheWallsNodesIsTold) {
  const Documenti base = Apri(TipoProva::Pali, [] {});
  const Caso casi[] = {
      {"3 sections in steps 3 and 4", [] { PassiAnalisi[2].NumeroNodi = 3; PassiAnalisi[3].NumeroNodi = 3; }},
      {"60 sections in step 4", [] { PassiAnalisi[3].NumeroNodi = 60; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti d = Apri(TipoProva::Pali, c.guasta);
    EXPECT_TRUE(Detto(d, base)) << Tratto(d.sintesi, "Verifica a flessione", "Dichiarazioni");
  }
}

// An analysis by phases stores one step per phase (per set of factors):
// results of 2 steps for the 4 phases leave the deepest excavation, the
// seismic phase and every failing check out of the summary, which then
// passes everything; 6 steps for 4 phases number steps 5 and 6 "Fase n° 1"
// and "n° 2" (the step's number is taken modulo the phases) though they
// hold the fourth phase's results, and the anchors' critical row names
// "6". Neither is told.
TEST(SondaCaccia92e, DISABLED_StoredStepsThatDoNotMatchThePhasesAreTold) {
  const Documenti base = Apri(TipoProva::Pali, [] {});
  const Caso casi[] = {
      {"2 steps for 4 phases", [] {}, OpzioniProva{.passi = 2}},
      {"6 steps for 4 phases", [] {}, OpzioniProva{.passi = 6}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti d = Apri(c.o, c.guasta);
    EXPECT_TRUE(Detto(d, base)) << "failing cells in the summary " << d.fallitiSintesi << " (sound file "
                                << base.fallitiSintesi << ")";
  }
}

// A step's phase is the phase whose water, seismic action and profile it is
// judged by. A stored phase index outside the phases is taken untold; the
// seismic phase's step with phase -1 prints no seismic thrust ("--" for
// 1601 kg) and reads as a static step.
TEST(SondaCaccia92e, DISABLED_AStepsPhaseOutsideThePhasesIsTold) {
  const Documenti base = Apri(TipoProva::Pali, [] {});
  const Caso casi[] = {
      {"phase -1", [] { PassiAnalisi.back().Fase = -1; }},
      {"phase 99", [] { PassiAnalisi.back().Fase = 99; }},
      {"phase 1 for step 4", [] { PassiAnalisi.back().Fase = 0; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_TRUE(Detto(Apri(TipoProva::Pali, c.guasta), base));
  }
}

// Water that flows: the hydraulic checks judged, every step's factors 3.
void Idraulica() {
  Falda.tipoFalda = 1;
  OpzioniIdrauliche.verificheIdrauliche = 1;
  for (auto& h : RisIdraulica) {
    h.FSSifonamento = 3.0;
    h.FSSollevamento = 3.0;
  }
}

// The summary's critical heave factor is the least over the steps; a
// stored factor that is not a number compares false with any other, so it
// wins only in the first step and is passed over in any later one: with
// step 3's factor nan the summary prints "FS = 3.00 richiesto FSR= 1.00"
// for phase 1, passing, and nothing is told. The same search picks the
// critical step of piping, of the rigid-body checks and of the anchors.
TEST(SondaCaccia92e, DISABLED_AFactorNotANumberInALaterStepIsNotPassedOverByTheCriticalSearch) {
  const Documenti base = Apri(TipoProva::Pali, Idraulica);
  const std::string sano = Tratto(base.sintesi, "Verifica sollevamento fondo scavo", "Verifica a flessione");
  ASSERT_NE(sano.find("3.00"), std::string::npos) << sano;
  const Caso casi[] = {
      {"heave factor nan in step 1", [] { Idraulica(); RisIdraulica[0].FSSollevamento = kNaN; }},  // control
      {"heave factor nan in step 3", [] { Idraulica(); RisIdraulica[2].FSSollevamento = kNaN; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti d = Apri(TipoProva::Pali, c.guasta);
    const std::string riga = Tratto(d.sintesi, "Verifica sollevamento fondo scavo", "Verifica a flessione");
    EXPECT_TRUE(Detto(d, base) || riga != sano) << riga;
  }
}

// The engine writes a verdict into the errors list (1106) for each step
// whose critical circle falls short of the factor required; the list is
// judged again from the stored circles only when a required factor
// changes. A file whose list lacks the verdict (the tests' wall: step 4's
// circle 1.120 against 1.200, which the report marks failing) opens with
// an empty errors list, so the errors window that opens with a project
// holding errors stays shut, and nothing is told.
TEST(SondaCaccia92e, DISABLED_AStoredCircleFailingItsFactorIsInTheErrorsListOnOpening) {
  const Documenti d = Apri(TipoProva::Pali, [] {
    ElencoErrori.Clear();
    Lavoro.nErrori = 0;
  });
  const std::string stabilita = Tratto(d.it, "Stabilità globale", "Risultati tiranti");
  const bool fallisce = stabilita.find("|1.120|1.200|") != std::string::npos;
  ASSERT_TRUE(fallisce) << stabilita;
  EXPECT_NE(std::count(d.errori.begin(), d.errori.end(), 1106), 0) << d.messaggi;
}

// Whether an anchor row takes part in a step is the analysis's stored flag
// alone. By phases the phases say where a row is in place: a file whose
// flag is 0 at the governing step (phase 4, both rows in place since phase
// 3) drops that step from every table; the summary's anchor rows move to
// phase 3 and its failing steel stress (14336.92 kg/cmq) is gone. The flag
// against the phases is not told.
TEST(SondaCaccia92e, DISABLED_AnAnchorRowsStoredInPlaceFlagAgainstItsPhasesIsTold) {
  const Documenti base = Apri(TipoProva::Pali, [] {});
  const Documenti d = Apri(TipoProva::Pali, [] {
    for (auto& t : RisTiranti) t.liste[2][3] = 0.0;
  });
  EXPECT_TRUE(Detto(d, base) || d.fallitiSintesi >= base.fallitiSintesi)
      << Tratto(d.sintesi, "Risultati tiranti", "Risultati puntoni");
}

// The anchors' results window takes its factor from the same least-factor
// search of the row (RISULTATI_TIRANTE::GetFattoreSicurezzaMin): a pull that
// is not a number at the governing step is passed over and the window shows
// step 3's passing 2.50 in black.
TEST(SondaCaccia92e, DISABLED_TheAnchorsLeastFactorDoesNotPassOverAPullNotANumber) {
  ParatiaProva p(TipoProva::Pali);
  std::int32_t passo = -1;
  const double sano = RisTiranti[0].GetFattoreSicurezzaMin(&passo);
  ASSERT_EQ(passo, 3) << sano;
  RisTiranti[0].tiro[3] = kNaN;
  passo = -1;
  const double fs = RisTiranti[0].GetFattoreSicurezzaMin(&passo);
  EXPECT_TRUE(passo == 3 || !std::isfinite(fs)) << "step " << passo << " factor " << fs;
}

// An analysis by combinations stores one step per calculation combination,
// of its type. A file whose combinations are fewer than the steps, or whose
// second combination is a rare service one while its step is the seismic
// ultimate one the checks judged, opens untold: the data chapter lists one
// combination or a rare one, the results and checks another.
TEST(SondaCaccia92e, DISABLED_StoredStepsThatDoNotMatchTheCombinationsAreTold) {
  const OpzioniProva o{.combinazioni = true};
  const Documenti base = Apri(o, [] {});
  const Caso casi[] = {
      {"2 steps for 1 combination", [] { Combinazioni.pop_back(); }, o},
      {"step 2 seismic ultimate, combination 2 rare service", [] { Combinazioni[1].tipo = COMBINAZIONE_SLER; }, o},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Documenti d = Apri(c.o, c.guasta);
    EXPECT_TRUE(Detto(d, base)) << Tratto(d.it, "Combinazioni di carico", "Impostazioni analisi");
  }
}

// The second combination a rare service one, its step too, before the
// checks are computed: the stress checks then judge it.
void SecondaRara() {
  Combinazioni[1].tipo = COMBINAZIONE_SLER;
  PassiAnalisi[1].Tipo = COMBINAZIONE_SLER;
  PassiAnalisi[1].Sismico = 0;
}

// A service step's stored stresses that are not numbers are passed over
// by the search for the greatest stress: the stress check's critical table
// prints every cell "--" ("--|--|--|--|--|") and marks none failing, though
// nothing of the step's stresses is known. Judged against its limit a
// stress that is not a number fails nowhere (OltreLimite compares false).
TEST(SondaCaccia92e, DISABLED_ServiceStressesNotNumbersAreNoPassingCheck) {
  const OpzioniProva o{.combinazioni = true};
  const Documenti base = Apri(o, [] {}, SecondaRara);
  ASSERT_NE(Tratto(base.it, "Verifica tensioni", "Verifica sezione cordoli").find("2915.35"), std::string::npos);
  const Documenti d = Apri(
      o, [] {
        for (auto& x : RisVerifiche[1]) {
          x.SigmaC = kNaN;
          x.SigmaF = kNaN;
        }
      }, SecondaRara);
  EXPECT_TRUE(Detto(d, base) || d.fallite > base.fallite)
      << Tratto(d.it, "Verifica tensioni", "Verifica sezione cordoli");
}

}  // namespace sonda_caccia92e
