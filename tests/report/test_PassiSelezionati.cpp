// The report's flags of the stored steps as a data file may hold them: a
// step is printed when its flag is not 0, by every chapter, and the report
// prints its results when some step is; a flag other than 0 or 1 is told on
// opening and kept, and prints as 1 does.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "model/Zu_files.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_passi_selezionati {

constexpr const char* kAvviso = "Valori fuori dai limiti delle finestre";
constexpr const char* kNessuna = "Non ci sono combinazioni da stampare";

struct Aperto {
  int avvisi = 0;
  std::vector<std::string> testi;  // the report in Italian and in English
};

// The tests' wall (four stored steps) with the report's flags `flag`, saved
// and opened; its report.
Aperto Apri(const std::vector<std::int32_t>& flag) {
  CartellaProgetto cartella;
  CostruisciParatiaProva();
  RunVerifiche();
  EXPECT_EQ(PassiAnalisi.size(), flag.size());
  Relazione.Combinazioni.Clear();
  for (std::int32_t f : flag) Relazione.Combinazioni.Add(f);
  EXPECT_EQ(ProjectSave(), 1);
  RipristinaParatiaProva();
  int nudo = -1;
  EXPECT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
  Aperto a;
  for (const auto& m : cartella.ui.Messages()) a.avvisi += m.text.rfind(kAvviso, 0) == 0;
  risultati_prova::CapitoliProgrammaRegistrati capitoli;
  for (bool inglese : {false, true}) a.testi.push_back(capitoli_prova::Piano(capitoli_prova::RelazioneCompleta(inglese)));
  return a;
}

TEST(PassiSelezionati, AFlagOtherThanOneIsToldAndPrintsItsStepAsOneDoes) {
  risultati_prova::ControlliAllaLettura controlli;
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const Aperto nessuno = Apri({0, 0, 0, 0});
  EXPECT_EQ(nessuno.avvisi, 0);
  EXPECT_TRUE(capitoli_prova::Contiene(nessuno.testi[0], kNessuna));
  const Aperto due = Apri({1, 1, 0, 0});
  EXPECT_EQ(due.avvisi, 0);
  EXPECT_TRUE(capitoli_prova::NonContiene(due.testi[0], kNessuna));
  // Flags whose sum is 0 or wraps: the steps they select print all the same.
  for (const std::vector<std::int32_t>& flag : std::vector<std::vector<std::int32_t>>{
           {1, -1, 0, 0}, {-1, 1, 0, 0}, {kMax, 2, 0, 0}, {kMin, kMax, 0, 0}}) {
    SCOPED_TRACE(std::to_string(flag[0]) + " " + std::to_string(flag[1]));
    const Aperto a = Apri(flag);
    EXPECT_EQ(a.avvisi, 1);
    EXPECT_TRUE(a.testi == due.testi);
  }
}

}  // namespace test_passi_selezionati
