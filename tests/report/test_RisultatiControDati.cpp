// Stored results whose shape does not fit the data they go with: a step
// count other than the phases or the combinations give, a step's sections
// other than the wall's nodes, a step's phase other than its place, a
// combination's type other than its step's, an anchor row's in-place flag
// against the phases. Such results were computed for another model: they
// are not read as this one's, the user is told, and the file keeps them
// until a save that asks first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "model/VerificheMuro.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "platform/ScriptedServices.h"
#include "platform/Services.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/RisultatiTestUtil.h"

namespace risultati_contro_dati {

constexpr const char* kDomandaCancella =
    "Il progetto è stato aperto senza risultati: salvando saranno cancellati. Continuare?";

std::vector<char> Contenuto(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// What opening the saved test wall showed and kept.
struct Aperto {
  std::vector<std::string> messaggi;  // shown while opening
  bool risultati = false;             // the results were taken
  bool chiede = false;                // a save over the file asks before deleting results
  bool intatto = false;               // refused that save, the file holds what it held
};

// The test wall with its results and checks, `guasta` applied before it is
// saved, then read back from its job folder; then a save over the file,
// answered "no" if it asks.
Aperto Apri(const OpzioniProva& o, const std::function<void()>& guasta) {
  risultati_prova::ControlliAllaLettura controlli;
  CartellaProgetto cartella;
  CostruisciParatiaProva(o);
  AllocRisultatiVerifiche();
  VerificheMuroDelModello();
  RunVerifiche();
  guasta();
  Aperto a;
  EXPECT_EQ(ProjectSave(), 1);
  const std::vector<char> scritto = Contenuto(cartella.Dati());
  RipristinaParatiaProva();
  int nudo = 0;
  EXPECT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
  a.messaggi = cartella.Testi();
  a.risultati = Lavoro.risultati != 0;
  cartella.ui.QueueAnswer(IDNO);
  ProjectSave();
  const std::vector<std::string> dopo = cartella.Testi();
  a.chiede = std::find(dopo.begin() + std::ptrdiff_t(a.messaggi.size()), dopo.end(), kDomandaCancella) != dopo.end();
  a.intatto = Contenuto(cartella.Dati()) == scritto;
  RipristinaParatiaProva();
  return a;
}

std::string Elenco(const std::vector<std::string>& messaggi) {
  std::string s;
  for (const std::string& m : messaggi) s += "[" + m + "]\n";
  return s;
}

void AttendiRifiutati(const Aperto& a) {
  EXPECT_NE(std::find(a.messaggi.begin(), a.messaggi.end(), kMsgLetturaRisultati), a.messaggi.end())
      << Elenco(a.messaggi);
  EXPECT_FALSE(a.risultati);
  EXPECT_TRUE(a.chiede) << "results the model does not hold are never deleted without a question";
  EXPECT_TRUE(a.intatto);
}

void AttendiLetti(const Aperto& a) {
  EXPECT_TRUE(a.messaggi.empty()) << Elenco(a.messaggi);
  EXPECT_TRUE(a.risultati);
  EXPECT_FALSE(a.chiede);
  EXPECT_TRUE(a.intatto);
}

struct Caso {
  const char* nome;
  std::function<void()> guasta;
  OpzioniProva o = {};
};

void Nulla() {}

// The analysis stopped early: the engine says so in the errors list.
void Interrotta(std::int32_t codice) { AddError(codice, 2, 0, 2, -1, -1, -1); }

TEST(RisultatiControDati, SoundFilesOpenUntoldWithTheirResults) {
  const Caso casi[] = {
      {"by phases", Nulla},
      {"by phases, stopped at a convergence error after 2 of 4 phases", [] { Interrotta(1102); },
       OpzioniProva{.passi = 2}},
      {"by phases, stopped by the user after 3 of 4 phases", [] { Interrotta(1126); }, OpzioniProva{.passi = 3}},
      {"by combinations", Nulla, OpzioniProva{.combinazioni = true}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    AttendiLetti(Apri(c.o, c.guasta));
  }
}

// Every step's sections run from the wall's head to its toe, one per node.
// Taken as they came, 3 sections (the top half metre) made the summary's
// extremes those of the top; 60 on the 49-node wall printed a critical row
// of zeros.
TEST(RisultatiControDati, AStepsSectionCountOtherThanTheWallsNodesIsRefused) {
  const Caso casi[] = {
      {"3 sections in steps 3 and 4", [] { PassiAnalisi[2].NumeroNodi = 3; PassiAnalisi[3].NumeroNodi = 3; }},
      {"60 sections in step 4", [] { PassiAnalisi[3].NumeroNodi = 60; }},
      {"one node short in step 1", [] { PassiAnalisi[0].NumeroNodi = Lavoro.nNodi - 1; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    AttendiRifiutati(Apri(c.o, c.guasta));
  }
}

// By phases the engine stores each set of factors' phases in turn: 2 steps
// for 4 phases with no word of an analysis stopped early left the deepest
// excavation and every failing check out; 6 steps numbered steps 5 and 6
// "Fase n° 1" and "n° 2" while holding the fourth phase's results.
TEST(RisultatiControDati, StoredStepsThatDoNotMatchThePhasesAreRefused) {
  const Caso casi[] = {
      {"2 steps for 4 phases", Nulla, OpzioniProva{.passi = 2}},
      {"6 steps for 4 phases", Nulla, OpzioniProva{.passi = 6}},
      {"2 steps for 4 phases, an error that stops nothing", [] { Interrotta(1106); }, OpzioniProva{.passi = 2}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    AttendiRifiutati(Apri(c.o, c.guasta));
  }
}

// A step's phase is what its water, earthquake and supports are judged by:
// one outside the phases, or another than its place, read the seismic
// phase's step as a static one.
TEST(RisultatiControDati, AStepsPhaseOtherThanItsPlaceIsRefused) {
  const Caso casi[] = {
      {"phase -1", [] { PassiAnalisi.back().Fase = -1; }},
      {"phase 99", [] { PassiAnalisi.back().Fase = 99; }},
      {"phase 1 for step 4", [] { PassiAnalisi.back().Fase = 0; }},
      {"phase 4 for step 1", [] { PassiAnalisi.front().Fase = 3; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    AttendiRifiutati(Apri(c.o, c.guasta));
  }
}

// By phases the phases say where an anchor row is in place. A stored flag
// of 0 at the governing step (both rows in place since phase 3) dropped
// that step from every table and its failing steel stress with it; a flag
// of 1 before the row is put in place counts a row that is not there.
TEST(RisultatiControDati, AnAnchorRowsInPlaceFlagAgainstItsPhasesIsRefused) {
  const Caso casi[] = {
      {"flag 0 at phase 4, in place since phase 3", [] { for (auto& t : RisTiranti) t.liste[2][3] = 0.0; }},
      {"flag 1 at phase 1, put in place at phase 2", [] { RisTiranti[0].liste[2][0] = 1.0; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    AttendiRifiutati(Apri(c.o, c.guasta));
  }
}

// By combinations each step is its calculation combination, whose type and
// seismic switch the file stores as set (never derived again): the data
// chapter listed one combination or a rare one while the results and
// checks judged another.
TEST(RisultatiControDati, StoredStepsThatDoNotMatchTheCombinationsAreRefused) {
  const OpzioniProva o{.combinazioni = true};
  const Caso casi[] = {
      {"2 steps for 1 combination", [] { Combinazioni.pop_back(); }, o},
      {"2 steps for 3 combinations", [] { Combinazioni.push_back(Combinazioni.back()); }, o},
      {"step 2 seismic ultimate, combination 2 rare service", [] { Combinazioni[1].tipo = COMBINAZIONE_SLER; }, o},
      {"step 2 seismic, combination 2 static", [] { Combinazioni[1].sismica = 0; }, o},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    AttendiRifiutati(Apri(c.o, c.guasta));
  }
}

}  // namespace risultati_contro_dati
