// A quantity that the result windows and the report both print reads the
// same in every place that prints it, in both languages of the report: the
// weight of a slice (slice window, the graphics window's read-out, the
// every-step and the critical slice tables) and the lengths of an anchor row
// in check mode (anchors window, the every-step and the critical anchor
// tables); the resultants of the anchors, the struts and the constraints
// (the wall results window, the resultants and the rigid-body tables); the
// piles' bearing check (the bearing window, the report and the filing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "controls/Zugrid.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tiranti.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tipologia.h"
#include "report/Esportazionesismica_sicurezza.h"
#include "report/Qorrel2.h"
#include "results/U_frmrisportanza.h"
#include "results/U_frmrisstrisce.h"
#include "results/U_frmrisultatitiranti.h"
#include "results/U_frmrisultativerifica.h"
#include "results/U_frmvisvalue.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/results/ProvaRisultati.h"

namespace test_grandezze_stampate {

using namespace prova_risultati;
using Righe = std::vector<std::vector<std::string>>;

class GrandezzeStampate : public RisultatiTest {
 protected:
  // The project with every stored step selected for the report.
  void Costruisci() {
    RisultatiTest::Costruisci();
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
  }
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
  // Cell `colonna` of every body row of `celle` cells (0: any) whose first cell is `numero`.
  static std::vector<std::string> Celle(const Righe& righe, std::size_t celle, const std::string& numero,
                                        std::size_t colonna) {
    std::vector<std::string> trovate;
    for (const auto& r : righe)
      if ((celle == 0 || r.size() == celle) && r.size() > colonna && r[0] == numero) trovate.push_back(r[colonna]);
    return trovate;
  }
};

// Slice 8 of the project's circles carries a load and the engine's added-back
// term, so the weight (41000 - 2000 + 500) differs from the vertical term
// alone, from the term less the load and from the term with the load.
TEST_F(GrandezzeStampate, TheWeightOfASliceIsOneNumberInTheWindowsAndEveryReportTable) {
  Costruisci();
  for (auto& insieme : CerchiCritici)
    for (CERCHIO_CRITICO& c : insieme)
      if (c.Strisce.Count() > 7) {
        ASSERT_EQ(c.Strisce[7].Verticale, 41000);
        ASSERT_EQ(c.Strisce[7].Carichi, 2000);
        c.Strisce[7].Motore64 = 500;
      }
  const std::string peso = "39500.00", forza = "41500.00";

  auto* strisce = new TfrmRisStrisce(&main, 0, 1);
  kit::Show(*strisce);
  EXPECT_EQ(Testo(strisce->ZUGrid1, 4, 8), peso) << "slice window";
  auto* lettura = new TfrmVisValue(&main, VISTA_STABILITA, 1);
  frmVisValue.Set(lettura);
  kit::Show(*lettura);
  lettura->SetStriscia(1, 0, 7);
  EXPECT_EQ(lettura->righe[0]->text().toStdString(), "W = " + peso + "  Qy = 2000.00 kg") << "graphics read-out";

  struct Tabella {
    const char* nome;
    void (RelazioneQOR::*scrivi)();
  };
  for (const Tabella& t : {Tabella{"every step", &RelazioneQOR::ScriviSuperfici},
                           Tabella{"critical surface", &RelazioneQOR::ScriviSuperficieCritica}})
    for (bool inglese : {false, true}) {
      SCOPED_TRACE(std::string(t.nome) + (inglese ? " en" : " it"));
      const Righe righe = risultati_prova::Corpo(risultati_prova::Scritto([&](RelazioneQOR& r) { (r.*t.scrivi)(); }, inglese));
      const std::vector<std::string> pesi = Celle(righe, 0, "8", 1), forze = Celle(righe, 0, "8", 2);
      ASSERT_FALSE(pesi.empty());
      EXPECT_EQ(pesi, std::vector<std::string>(pesi.size(), peso));
      EXPECT_EQ(forze, std::vector<std::string>(pesi.size(), forza)) << "the vertical force with the load";
    }
}

// Row 1 designs its lengths (stored 16.00 / 7.50); row 2 is of a type in check
// mode: its own lengths 14.00 / 6.00, never the engine's 17.00 / 8.50.
TEST_F(GrandezzeStampate, TheLengthsOfAnAnchorRowAreOneNumberInTheWindowAndEveryReportTable) {
  Costruisci();
  ASSERT_EQ(TipiTiranti[FileTiranti[1].tipo].calcolo, TIRANTE_VERIFICA);
  ASSERT_NE(TipiTiranti[FileTiranti[0].tipo].calcolo, TIRANTE_VERIFICA);
  struct Fila {
    const char* numero;
    std::string totale, fondazione;
  };
  const Fila file[] = {{"1", "16.00", "7.50"}, {"2", "14.00", "6.00"}};

  auto* finestra = new TfrmRisultatiTiranti(&main);
  kit::Show(*finestra);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Testo(finestra->ZUGrid1, 5, k + 1), file[k].totale) << "anchors window, row " << k + 1;
    EXPECT_EQ(Testo(finestra->ZUGrid1, 6, k + 1), file[k].fondazione) << "anchors window, row " << k + 1;
  }

  struct Tabella {
    const char* nome;
    std::function<void(RelazioneQOR&)> scrivi;
    std::size_t colonne, totale, fondazione;
  };
  // The hierarchy-of-strengths tables follow the every-step tables, with rows of their own.
  const Tabella tabelle[] = {{"every step", [](RelazioneQOR& r) { r.ScriviRisultatiTiranti(); }, 11, 3, 4},
                             {"critical", [](RelazioneQOR& r) { r.ScriviTirantiCritici(0); }, 12, 4, 3}};
  for (const Tabella& t : tabelle)
    for (bool inglese : {false, true}) {
      SCOPED_TRACE(std::string(t.nome) + (inglese ? " en" : " it"));
      const Righe righe = risultati_prova::Corpo(risultati_prova::Scritto(t.scrivi, inglese));
      for (const Fila& f : file) {
        const std::vector<std::string> totali = Celle(righe, t.colonne, f.numero, t.totale);
        ASSERT_FALSE(totali.empty()) << "row " << f.numero;
        EXPECT_EQ(totali, std::vector<std::string>(totali.size(), f.totale)) << "row " << f.numero;
        EXPECT_EQ(Celle(righe, t.colonne, f.numero, t.fondazione), std::vector<std::string>(totali.size(), f.fondazione))
            << "row " << f.numero;
      }
    }
}

// At every step the anchors' pull, the struts' and the constraints'
// resultants and their depths read the same, sign included, in the wall
// results window, the report's resultants table and its rigid-body table,
// in both languages. The engine stores the pull and its depth negated: at
// step 4 the two rows pull 20000 kg/m each at 1.50 and 4.00 m, printed
// 40000 at 2.75 m.
TEST_F(GrandezzeStampate, TheResultantsOfAnchorsStrutsAndConstraintsReadOneWayInTheWindowAndBothTables) {
  Costruisci();
  struct Risultante {
    const char* riga;                     // of the window
    std::size_t risultanti, corpoRigido;  // force cells of the two tables
  };
  // n°, Tipo, Rc, Y, Rt, Y, Rv, Y, Rp, Y; n°, Tipo, S, R, W, T, P, V, C (force and depth in one cell).
  const Risultante risultanti[] = {{"Tiranti", 4, 5}, {"Vincoli", 6, 7}, {"Puntoni", 8, 6}};
  auto* finestra = new TfrmRisultatiVerifica(&main, nullptr);
  kit::Show(*finestra);
  std::vector<std::vector<std::pair<double, double>>> mostrate(NumeroPassiMemorizzati());
  for (auto& passo : mostrate) {
    for (const Risultante& r : risultanti)
      passo.emplace_back(std::stod(ValoreDi(finestra, r.riga)), std::stod(SecondoDi(finestra, r.riga)));
    kit::Click(finestra->piu);
  }
  ASSERT_EQ(mostrate.size(), 4u);
  EXPECT_NEAR(mostrate[3][0].first, 40000, 0.05);
  EXPECT_NEAR(mostrate[3][0].second, 2.75, 0.0005);

  for (bool inglese : {false, true}) {
    SCOPED_TRACE(inglese ? "en" : "it");
    const Righe tabella =
        risultati_prova::Corpo(risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviRisultanti(); }, inglese));
    const Righe corpoRigido =
        risultati_prova::Corpo(risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviCorpoRigido(); }, inglese));
    ASSERT_EQ(tabella.size(), mostrate.size());
    ASSERT_EQ(corpoRigido.size(), mostrate.size());
    for (std::size_t k = 0; k < mostrate.size(); ++k)
      for (std::size_t j = 0; j < std::size(risultanti); ++j) {
        SCOPED_TRACE(std::string(risultanti[j].riga) + " step " + std::to_string(k + 1));
        const auto [forza, quota] = mostrate[k][j];
        EXPECT_NEAR(std::stod(tabella[k][risultanti[j].risultanti]), forza, 0.5) << "resultants table";
        EXPECT_NEAR(std::stod(tabella[k][risultanti[j].risultanti + 1]), quota, 0.005) << "resultants table";
        const std::string& cella = corpoRigido[k][risultanti[j].corpoRigido];
        char* resto = nullptr;
        EXPECT_NEAR(std::strtod(cella.c_str(), &resto), forza, 0.05) << "rigid-body table";
        EXPECT_NEAR(std::strtod(resto, nullptr), quota, 0.005) << "rigid-body table";
      }
  }
}

// A toe in tension asks the ground for no bearing: no factor in the report
// ("--", not failing), the bearing window's capacity black, no candidate
// for the filing; a compressed toe is checked alike in all three. Design
// bearing 50000 kg a pile; the toe forces of one pile by step.
TEST_F(GrandezzeStampate, APileWhoseToeIsInTensionHasNoBearingDemandAnywhere) {
  Costruisci();
  const double b = Tipologia.GetInterasseEffettivo();
  ASSERT_GT(b, 0);
  const struct {
    const char* nome;
    double sforzo;  // kg, at the toe of one pile
    const char* fs;
    bool fallisce;
  } passi[] = {{"tension", -8421, "--", false},
               {"compressed past the capacity", 62500, "0.800", true},
               {"compressed", 25000, "2.000", false},
               {"unloaded", 0, "1000.000", false}};
  RisultatiPortanza.Clear();
  for (std::size_t k = 0; k < std::size(passi); ++k) {
    RisultatiPortanza.Add(cRisPortanza{.progetto = {50000, 60000}});
    RisSollecitazioni[k].back().N = passi[k].sforzo / b;
  }
  for (bool inglese : {false, true}) {
    const std::string rtf = risultati_prova::Scritto([](RelazioneQOR& r) { r.ScriviVerificheGeotecniche(); }, inglese);
    const Righe righe = risultati_prova::Corpo(rtf);
    ASSERT_EQ(righe.size(), std::size(passi));
    for (std::size_t k = 0; k < std::size(passi); ++k) EXPECT_EQ(righe[k][8], passi[k].fs) << passi[k].nome;
    // Only the step past its capacity is in the failing style.
    const std::string::size_type fallita = rtf.find(risultati_prova::PrefissoNonSoddisfatte());
    ASSERT_NE(fallita, std::string::npos);
    EXPECT_EQ(rtf.find(risultati_prova::PrefissoNonSoddisfatte(), fallita + 1), std::string::npos);
  }

  auto* finestra = new TfrmRisPortanza(&main);
  kit::Show(*finestra);
  for (std::size_t k = 0; k < std::size(passi); ++k) {
    CellaDi(finestra->ZUGrid2, 6, int(k) + 1);
    EXPECT_EQ(finestra->ZUGrid2->Column(6).textColorOverride, passi[k].fallisce ? kRossoFallito : clBlack)
        << passi[k].nome;
  }

  const std::optional<double> filing = FSCaricoLimiteVerticale();
  ASSERT_TRUE(filing);
  EXPECT_NEAR(*filing, 0.8, 1e-9);
  RisSollecitazioni[1].back().N = RisSollecitazioni[2].back().N = RisSollecitazioni[3].back().N = -1000;
  EXPECT_FALSE(FSCaricoLimiteVerticale()) << "no step asks for bearing";
}

}  // namespace test_grandezze_stampate
