// The value grids of the graphics window's step: which grid each view
// shows, the pressure points of a design and of a check step, the stress
// resultants per element, the bottom label and how the window steps.

#include <gtest/gtest.h>

#include <QTabWidget>

#include "controls/Zugrid.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmgrigliavalori.h"
#include "tests/fixture/PassoMotore.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmgrigliavalori {

using namespace prova_risultati;

// Fixture for the grid window. Costruisci fills the global project data that the window reads, so
// the tests build first, then adjust records, then open. Where a test opens several windows in
// turn, it closes each one and calls DeliverDeletes before building again.
class GrigliaValori : public RisultatiTest {
 protected:
  // The window's constructor takes its three numbers in the reverse order of this helper: per
  // element, step, view. All are integers, so a swapped pair would compile and quietly open
  // another view or step.
  TfrmGrigliaValori* Apri(int vista, int passo = 0, int perElemento = 0) {
    auto* f = new TfrmGrigliaValori(&main, perElemento, passo, vista);
    kit::Show(*f);
    return f;
  }
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
};

// Four tabs serve five views: pressures and thrusts share tab 1, while the springs have tab 3
// under the same title as the pressures. Titles and counter number the steps from 1, so step index
// 1 reads as 2.
TEST_F(GrigliaValori, EachViewShowsItsOwnTab) {
  Costruisci();
  struct Caso {
    int vista;
    int tab;
    const char* titolo;
  };
  const Caso casi[] = {{VISTA_DEFORMATA, 0, "Spostamenti * fase n° 2"},
                       {VISTA_PRESSIONI, 1, "Pressioni * fase n° 2"},
                       {VISTA_SPINTE, 1, "Pressioni * fase n° 2"},
                       {VISTA_SOLLECITAZIONI, 2, "Sollecitazioni * fase n° 2"},
                       {VISTA_MOLLE, 3, "Pressioni * fase n° 2"}};
  for (const Caso& c : casi) {
    TfrmGrigliaValori* f = Apri(c.vista, 1);
    // Checks the hidden tabs too; a view that showed its own tab but left another one visible
    // would otherwise pass.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f->Pages()->isTabVisible(i), i == c.tab) << c.vista << " tab " << i;
    EXPECT_EQ(f->Pages()->currentIndex(), c.tab);
    EXPECT_EQ(f->windowTitle().toStdString(), c.titolo);
    EXPECT_EQ(f->Panel3->text().toStdString(), "Fase 2 / 4 * " + PassiAnalisi[1].GetTipoSigla());
    f->close();
    DeliverDeletes();
  }
}

// The first row reads 2.00 m and the fourth 8.00 m, so row r holds the diagram point with
// zero-based index r and the first point gets no row.
TEST_F(GrigliaValori, DesignDiagramOfFivePointsListsFourFromTheSecond) {
  Costruisci({.progettoParatia = true});
  TfrmGrigliaValori* f = Apri(VISTA_PRESSIONI);
  ZUGrid* g = f->griglie[1];
  ASSERT_EQ(g->DataRowCount(), 4);
  EXPECT_EQ(Testo(g, 2, 1), "2.00");
  EXPECT_EQ(Testo(g, 3, 1), "1000.00");
  EXPECT_EQ(Testo(g, 2, 4), "8.00");
}

TEST_F(GrigliaValori, CheckListsTheDiagramThenTheSpringsBelowTheirStartUnsorted) {
  Costruisci();
  DiagrammiCarichi[0].Clear();
  // A load point holds the pressure first and then the depth in cm, so these two become the rows
  // at 0.00 and 1.00 m.
  DiagrammiCarichi[0].Add({500, 0});
  DiagrammiCarichi[0].Add({700, 100});
  PassiAnalisi[0].QuotaRiferimento = 1.5;
  // Depths are in cm against a reference level of 1.5 m. The spring at 100 is above it and drops
  // out, the one at 150 lies exactly on it and stays, and 300 is listed before 150 because the
  // stored order is kept.
  RisPressioni[0] = {MOLLA_PASSO{0, 100, 0.1}, MOLLA_PASSO{0, 300, 0.3}, MOLLA_PASSO{0, 150, 0.2}};
  TfrmGrigliaValori* f = Apri(VISTA_SPINTE);
  ZUGrid* g = f->griglie[1];
  ASSERT_EQ(g->DataRowCount(), 4) << "two diagram points and the springs at 3 m and 1.5 m";
  const char* quote[] = {"0.00", "1.00", "3.00", "1.50"};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(Testo(g, 2, r), quote[r - 1]) << r;
  // 0.3 kg/cm2 times 10000 gives 3000 kg/m2.
  EXPECT_EQ(Testo(g, 3, 3), "3000.00") << "kg/cm2 to kg/m2";
}

// Below the stem's base (2.50 m, node 10) per element; the stem per metre,
// wherever the results file puts its boundary.
TEST_F(GrigliaValori, PerElementMultipliesBelowTheStemOnly) {
  struct Caso {
    TipoProva tipo;
    std::int32_t confine;
  };
  // The stored boundaries 3, 10 and 13 lie before, at and after the true base node, and 0 is the
  // case of none. The expected values below do not depend on them.
  for (const Caso c : {Caso{TipoProva::Pali, 0}, Caso{TipoProva::PaliConMuro, 0}, Caso{TipoProva::PaliConMuro, 3},
                       Caso{TipoProva::PaliConMuro, 10}, Caso{TipoProva::PaliConMuro, 13}}) {
    Costruisci({.progetto = {.tipo = c.tipo}});
    const bool muro = c.tipo == TipoProva::PaliConMuro;
    ASSERT_EQ(Tipologia.muro != 0, muro);
    const double b = Tipologia.GetInterasseEffettivo();
    // With a spacing of 1 the multiplied and the plain values would be equal and the test could
    // prove nothing.
    ASSERT_GT(b, 1.0);
    ImpostaMotoreInt32(PassiAnalisi[2], 736, c.confine);
    // Each node gets the same resultants and keeps only its level, so a difference between two
    // rows can come from the multiplier alone.
    for (SOLLECITAZIONI_NODO& s : RisSollecitazioni[2]) s = {s.Y, 100, 10, -5};
    TfrmGrigliaValori* f = Apri(VISTA_SOLLECITAZIONI, 2, 1);
    ZUGrid* g = f->griglie[2];
    // Row r shows node r - 1: row 11 is node 10, the last one of the stem and still per metre, and
    // row 12 is the first to be multiplied when there is a stem.
    for (int r : {1, 4, 11, 12, 14, 20}) {
      const double atteso = muro && r - 1 <= 10 ? 1.0 : b;
      EXPECT_EQ(Testo(g, 3, r), Numero(100 * atteso, MOMENTO, 2)) << r << " stored " << c.confine;
      EXPECT_EQ(Testo(g, 5, r), Numero(-5 * atteso, FORZA1, 2)) << r << " stored " << c.confine;
    }
    f->close();
    DeliverDeletes();
  }
}

TEST_F(GrigliaValori, StepChangeKeepsThePerElementModeAndStepsItselfFirst) {
  Costruisci();
  // Even with the graphics window open this window moves its own step and then passes the request
  // on. The wall-results windows differ: there the click only asks the graphics window and the
  // step stays.
  grafica.aperta = true;
  TfrmGrigliaValori* f = Apri(VISTA_SOLLECITAZIONI, 0, 1);
  kit::Click(f->piu);
  EXPECT_EQ(f->Passo, 1) << "the window steps itself";
  EXPECT_EQ(f->PerElemento, 1);
  EXPECT_EQ(grafica.chiamate, std::vector<std::string>{"succ"}) << "then asks the graphics window";
  kit::Click(f->Panel3);
  EXPECT_EQ(grafica.chiamate.size(), 1u) << "the counter does nothing";
  EXPECT_TRUE(ui.InputRequests().empty());
}

TEST_F(GrigliaValori, DisplacementsListEveryRecordAndDhLabel) {
  for (int acceso = 0; acceso < 2; ++acceso) {
    Costruisci();
    OpzioniAnalisi.riduzioneValle = acceso;
    // The value is stored in both runs, so the empty label of the first run is due to the switch
    // and not to a missing value.
    ImpostaMotore(PassiAnalisi[0], 744, 0.25);
    TfrmGrigliaValori* f = Apri(VISTA_DEFORMATA);
    const PASSO_ANALISI& p = PassiAnalisi[0];
    EXPECT_EQ(f->griglie[0]->DataRowCount(), p.NumeroSpostamenti1 + p.NumeroSpostamenti2 + 1);
    EXPECT_EQ(f->Label1->text().toStdString(), acceso ? "DH = 0.25 [m]" : "");
    // One row past the last, to read a record that does not exist.
    const int oltre = f->griglie[0]->DataRowCount() + 1;
    EXPECT_EQ(Testo(f->griglie[0], 3, oltre), "---") << "a missing record reads ---";
    f->close();
    DeliverDeletes();
  }
}

TEST_F(GrigliaValori, ScreenshotsInBothLanguages) {
  for (int lingua = 0; lingua < 2; ++lingua) {
    English(lingua == 1);
    Costruisci();
    // The thrusts view is left out, as it shows the same tab as the pressures.
    for (int vista : {VISTA_SOLLECITAZIONI, VISTA_PRESSIONI, VISTA_DEFORMATA, VISTA_MOLLE}) {
      TfrmGrigliaValori* f = Apri(vista, 2);
      Foto(*f, "griglia_valori_" + std::to_string(vista));
      f->close();
      DeliverDeletes();
    }
  }
}

}  // namespace test_frmgrigliavalori
