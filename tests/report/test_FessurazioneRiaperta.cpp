// A project opened from its file, as the analysis engine delivers it: service
// steps and no crack records. Opened with the program's checks installed, it
// reads as checked; in any case "Verifica armature" must check its crack
// widths as on the project in memory, the report must print them, and the
// file saved after the checks must give them back as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "foundation/Zu_unita.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Zu_files.h"
#include "model/OsservatoriRisultati.h"
#include "model/Zu_filesrisultati.h"
#include "report/Qorrel2.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_fessurazione_riaperta {

using capitoli_prova::NonContiene;
using risultati_prova::Corpo;
using risultati_prova::HaCelleNonSoddisfatte;
using risultati_prova::Scritto;

constexpr std::int32_t kErroreFessurazione = 1150;

// The steps (1-based) that the crack errors name.
std::vector<std::int32_t> PassiFessurati() {
  std::vector<std::int32_t> passi;
  for (int i = 0; i < ElencoErrori.Count(); ++i)
    if (ElencoErrori.Get(i).codice == kErroreFessurazione) passi.push_back(ElencoErrori.Get(i).argomenti[0]);
  return passi;
}

// The crack widths of every node of every step, mm.
std::vector<std::vector<double>> Aperture() {
  std::vector<std::vector<double>> wk;
  for (const std::vector<RISULTATO_FESSURE>& passo : RisFessurazione) {
    wk.emplace_back();
    for (const RISULTATO_FESSURE& f : passo) wk.back().push_back(f.wk);
  }
  return wk;
}

struct Esito {
  std::vector<std::int32_t> passi;
  std::vector<std::vector<double>> wk;
};

// What the checks find, the program's way.
Esito Verifica() {
  RunVerifiche();
  return {PassiFessurati(), Aperture()};
}

void Apri(const CartellaProgetto& cartella) {
  RipristinaParatiaProva();
  int nudo = 0;
  ASSERT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
  EXPECT_TRUE(cartella.Testi().empty());
}

// The shared wall with every step quasi-permanent (crack limit 0.3 mm): the
// excavated steps 3 and 4 crack past it. Saved before any check, as the
// engine stores it; the checks of the project in memory, on arrays sized for
// them, are the reference.
TEST(FessurazioneRiaperta, ChecksAProjectOpenedWithoutCrackRecords) {
  CartellaProgetto cartella;
  ParatiaProva progetto;
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_SLEQ;
  ASSERT_TRUE(RisFessurazione.empty());
  ASSERT_EQ(ProjectSave(), 1);
  AllocRisultatiVerifiche();
  const Esito memoria = Verifica();
  ASSERT_EQ(memoria.passi, (std::vector<std::int32_t>{3, 4}));
  const double limite = OpzioniSLE[0].GetLimiteApertura(PassiAnalisi[2]);
  ASSERT_EQ(limite, 0.3);

  Apri(cartella);
  const Esito riaperto = Verifica();
  EXPECT_EQ(riaperto.passi, memoria.passi);
  EXPECT_EQ(riaperto.wk, memoria.wk);
  ASSERT_EQ(RisFessurazione.size(), 4u);
  double massimo = 0;
  for (const RISULTATO_FESSURE& f : RisFessurazione[2]) massimo = std::max(massimo, f.wk);
  EXPECT_GT(massimo, limite);

  // The report's crack tables: a row per printed section of each step, the
  // widths over the limit marked.
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.StampaFessurazioneCritiche(); }, false);
  const auto righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 4u);
  EXPECT_EQ(righe[2].back(), FormatInUnit(massimo, LUNG3, 3));
  EXPECT_TRUE(NonContiene(rtf, "--"));
  EXPECT_TRUE(HaCelleNonSoddisfatte(rtf));

  // Saved after the checks, the file holds the crack records: read back, they
  // are kept as computed, and the checks find the same.
  ASSERT_EQ(ProjectSave(), 1);
  const std::vector<VERIFICA_SEZIONE> sezioni = RisVerifiche[2];
  Apri(cartella);
  EXPECT_EQ(Aperture(), memoria.wk);
  EXPECT_EQ(RisVerifiche[2], sezioni);
  EXPECT_EQ(PassiFessurati(), memoria.passi);
}

// The report's critical crack table of every step, as its body rows.
std::vector<std::vector<std::string>> TabellaCritiche(std::string* rtf = nullptr) {
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
  const std::string scritto = Scritto([](RelazioneQOR& r) { r.StampaFessurazioneCritiche(); }, false);
  if (rtf) *rtf = scritto;
  return Corpo(scritto);
}

// The checks the program runs after a read that made check records, for
// the life of the object.
class VerificheAllaLettura {
 public:
  VerificheAllaLettura() { InstallaVerificheLettura(); }
  ~VerificheAllaLettura() { AzzeraOsservatori(); }
  VerificheAllaLettura(const VerificheAllaLettura&) = delete;
  VerificheAllaLettura& operator=(const VerificheAllaLettura&) = delete;
};

// Opened before any "Verifica armature", the project delivered without crack
// records reads as checked: the widths of the project in memory (0.335 and
// 0.447 mm in the excavated steps, over the 0.3 mm limit) with their errors,
// the project unmodified, and a save stores the widths, never zeros.
TEST(FessurazioneRiaperta, AProjectOpenedWithoutCrackRecordsIsCheckedOnOpening) {
  CartellaProgetto cartella;
  ParatiaProva progetto;
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_SLEQ;
  ASSERT_TRUE(RisFessurazione.empty());
  ASSERT_EQ(ProjectSave(), 1);
  AllocRisultatiVerifiche();
  const Esito memoria = Verifica();
  const std::vector<std::vector<std::string>> attese = TabellaCritiche();
  ASSERT_EQ(attese.size(), 4u);
  ASSERT_EQ(attese[2].back(), "0.335");
  ASSERT_EQ(attese[3].back(), "0.447");

  {
    VerificheAllaLettura verifiche;
    Apri(cartella);
  }
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_EQ(PassiFessurati(), memoria.passi);
  EXPECT_EQ(Aperture(), memoria.wk);
  std::string rtf;
  const std::vector<std::vector<std::string>> righe = TabellaCritiche(&rtf);
  EXPECT_EQ(righe, attese);
  EXPECT_TRUE(HaCelleNonSoddisfatte(rtf));
  // Zeroed records would put every critical section at the wall's top.
  for (const std::vector<std::string>& riga : righe) EXPECT_EQ(riga[2], "3.25");

  // Saved at once and read back as it is stored, the widths come back.
  ASSERT_EQ(ProjectSave(), 1);
  Apri(cartella);
  EXPECT_EQ(Aperture(), memoria.wk);
  EXPECT_EQ(PassiFessurati(), memoria.passi);
}

// Without reinforcement results the file holds no checks, and none are made
// up for it.
TEST(FessurazioneRiaperta, AProjectWithoutReinforcementResultsGetsNoCheckArrays) {
  CartellaProgetto cartella;
  ParatiaProva progetto;
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_SLEQ;
  ClearArmature();
  ASSERT_EQ(ProjectSave(), 1);
  Apri(cartella);
  EXPECT_EQ(Lavoro.risultati, 1);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
  EXPECT_TRUE(RisVerifiche.empty());
  EXPECT_TRUE(RisFessurazione.empty());
  RunVerifiche();
  EXPECT_TRUE(PassiFessurati().empty());
}

}  // namespace test_fessurazione_riaperta
