// The slices of a critical circle, the piles' bearing capacity per step and
// the hydraulic checks of a step.

#include <gtest/gtest.h>

#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tipologia.h"
#include "results/PannelloValori.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmresidr.h"
#include "results/U_frmrisportanza.h"
#include "results/U_frmrisstrisce.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmrisstabilita {

using namespace prova_risultati;

// Fixture for three result windows that read the same global data. Slices are addressed by set and
// step; the bearing and hydraulic windows are created in their tests.
class Stabilita : public RisultatiTest {
 protected:
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
  TfrmRisStrisce* Strisce(std::int32_t insieme, std::int32_t passo) {
    auto* f = new TfrmRisStrisce(&main, insieme, passo);
    kit::Show(*f);
    return f;
  }
};

TEST_F(Stabilita, SliceLabelsFollowTheCircleOfTheSetAndStep) {
  Costruisci();
  // The sign alone decides the label: 0 gives none, -1 gives V- and 1 gives V+. Step 2 differs
  // between the two sets, so a window that ignored the set would fail.
  CerchiCritici[0][1].SismaVerticale = 0;
  CerchiCritici[0][2].SismaVerticale = 0;
  CerchiCritici[1][2].SismaVerticale = -1;
  CerchiCritici[0][3].SismaVerticale = 1;
  CerchiCritici[0][1].ResistenzaParatia = 1500;
  struct Caso {
    std::int32_t insieme, passo;
    const char* sisma;
  };
  // One window is moved from circle to circle, so a label left over from the circle before would
  // show up.
  TfrmRisStrisce* f = Strisce(0, 1);
  for (const Caso c : {Caso{0, 1, ""}, Caso{0, 2, ""}, Caso{1, 2, "sisma V-"}, Caso{0, 3, "sisma V+"}}) {
    f->SetCerchio(c.insieme, c.passo);
    EXPECT_EQ(f->Label1->text().toStdString(), c.sisma) << c.insieme << " " << c.passo;
  }
  f->SetCerchio(0, 1);
  EXPECT_EQ(f->Label2->text().toStdString(), "Rtp = 1500.00");
  EXPECT_EQ(f->ZUGrid1->DataRowCount(), CerchiCritici[0][1].Strisce.Count());
  // Set 1 now holds one circle, so step 3 lies past its end and must give an empty grid and
  // dashes.
  CerchiCritici[1].resize(1);
  f->SetCerchio(1, 3);
  EXPECT_EQ(f->ZUGrid1->DataRowCount(), 0) << "no circle stored for that step";
  EXPECT_EQ(f->Label2->text().toStdString(), "Rtp = ---");
}

TEST_F(Stabilita, SliceCellsWithAndWithoutAnchorsAndWater) {
  // The flag switches water and anchors together, while the slice below carries the same values in
  // both runs. The dashes therefore depend on the project and not on zeros in the slice.
  for (int sostegni = 0; sostegni < 2; ++sostegni) {
    Costruisci({.falda = sostegni == 1, .sostegni = sostegni == 1});
    CERCHIO_CRITICO& c = CerchiCritici[0][0];
    c.Punti.Clear();
    // One slice lies between two points, so n slices need n + 1 points. The cell for the abscissas
    // shows the second point before the first.
    c.Punti.Add({-3, -9});
    c.Punti.Add({-1.5, -10});
    c.Strisce.SetCount(1);
    STRISCIA& s = c.Strisce[0];
    s = STRISCIA{.Verticale = 5000, .Phi = 30, .AngoloBase = 0.5, .Coesione = 0.1, .PressioneNeutra = 2000,
                 .TiranteNormale = 100, .TiranteTangenziale = 50, .Carichi = 800, .Motore64 = 300};
    TfrmRisStrisce* f = Strisce(0, 0);
    ZUGrid* g = f->ZUGrid1;
    EXPECT_EQ(Testo(g, 2, 1), "-1.50; -3.00");
    // 5000 - 800 + 300 = 4500, from the vertical force, the loads and the part added back.
    EXPECT_EQ(Testo(g, 4, 1), "4500.00") << "W - Qy + the load added back";
    EXPECT_EQ(Testo(g, 5, 1), "800.00");
    // The base angle is stored in radians: 0.5 rad is 28.65 degrees.
    EXPECT_EQ(Testo(g, 6, 1), "28.65");
    // 2000 kg/m2 of pore pressure is 0.2 kg/cm2.
    EXPECT_EQ(Testo(g, 9, 1), sostegni ? "0.200" : "---");
    EXPECT_EQ(Testo(g, 10, 1), sostegni ? "100.00 50.00" : "---");
    // Slice points short of the slices: no stability result, no rows.
    const STRISCIA seconda = s;
    // Two slices would need three points and only two are stored, so the circle counts as having
    // no result. The slice is copied beforehand because s refers into this very list, whose
    // storage may move as it grows.
    c.Strisce.Add(seconda);
    f->SetCerchio(0, 0);
    EXPECT_EQ(g->DataRowCount(), 0);
    EXPECT_EQ(f->Label2->text().toStdString(), "Rtp = ---");
    f->close();
    DeliverDeletes();
  }
}

TEST_F(Stabilita, BearingRowsAndDesignCapacityBelowTheAxialForceInRed) {
  Costruisci({.progetto = {.passi = 3}});
  const double b = Tipologia.GetInterasseEffettivo();
  // The axial force is per metre of wall and is set at the last node. The capacities are per pile,
  // so the comparison uses 1000 times the spacing.
  for (auto& passo : RisSollecitazioni) passo.back().N = 1000;
  const double n = 1000 * b;
  RisultatiPortanza.Clear();
  // The negative design value is what leaves this record out. The third record has no lateral or
  // tip values either and still gets its row.
  RisultatiPortanza.Add(cRisPortanza{.progetto = {-1, 5000}});  // no bearing result
  // The less favourable value of each pair counts: 100 of the tip pair, and n - 1 of the design
  // pair, which is one below the axial force and so turns red.
  RisultatiPortanza.Add(cRisPortanza{.laterale = {400, 300}, .punta = {200, 100}, .progetto = {n - 1, n + 50}});
  RisultatiPortanza.Add(cRisPortanza{.progetto = {n + 10, n}});
  auto* f = new TfrmRisPortanza(&main);
  kit::Show(*f);
  ZUGrid* g = f->ZUGrid2;
  ASSERT_EQ(f->Righe, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Testo(g, 1, 1), "2 - " + PassiAnalisi[1].GetTipoDescrizione(1));
  EXPECT_EQ(Testo(g, 2, 1), "100");
  EXPECT_EQ(Testo(g, 5, 1), "400");
  EXPECT_EQ(Testo(g, 6, 1), Numero(n - 1, FORZA1, 0));
  // The text colour belongs to the column and is that of the cell read last, so each colour check
  // must directly follow the reading of its row.
  EXPECT_EQ(g->Column(6).textColorOverride, kRossoFallito);
  EXPECT_EQ(Testo(g, 6, 2), Numero(n, FORZA1, 0));
  EXPECT_EQ(g->Column(6).textColorOverride, clBlack) << "equal values stay black";
  EXPECT_EQ(g->Column(1).header, "Fasi");
  Foto(*f, "portanza");
}

// Piping where the downhill water reaches the excavation bottom, the rule
// of the report and the filing: the water stands 2.5 m down on both sides,
// then from phase 4 at 8 m downhill; the phases dig 2, 4.5, 7 and 7 m.
TEST_F(Stabilita, HydraulicPipingOnlyWhereTheDownhillWaterReachesTheBottom) {
  Costruisci();
  // The gradients follow from the head loss over the seepage length: 3 / 12 = 0.25 for piping and
  // 3 / 6 = 0.5 for heave.
  for (IDRAULICA_PASSO& d : RisIdraulica) {
    d.PerditaCarico = 3;
    d.FiltrazioneSifonamento = 12;
    d.FiltrazioneSollevamento = 6;
    d.GradienteCritico = 1.0;
    d.FSSifonamento = 4;
  }
  // A zero length in a step where piping applies: the length and the factor are still shown, and
  // only the gradient, which would divide by it, turns to dashes.
  RisIdraulica[2].FiltrazioneSifonamento = 0;
  auto* f = new TfrmResIdr(&main);
  kit::Show(*f);
  struct Fase {
    bool sifonamento;
    const char* lunghezza;
    const char* efflusso;
  };
  // Phase by phase: 2 m dug stays above water at 2.5 m, 4.5 m and 7 m reach it, and in the last
  // phase the water at 8 m lies below the 7 m bottom again.
  const Fase fasi[] = {{false, "", "---"}, {true, "12.00 [m]", "0.250"}, {true, "0.00 [m]", "---"}, {false, "", "---"}};
  for (std::int32_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(f->Passo, k);
    const Fase& atteso = fasi[std::size_t(k)];
    EXPECT_EQ(FaldaAffiora(k), atteso.sifonamento) << "the rule of the report and the filing";
    EXPECT_EQ(ValoreDi(f, "LunghezzaS"), atteso.lunghezza);
    EXPECT_EQ(ValoreDi(f, "FsS"), atteso.sifonamento ? "4.00" : "---");
    EXPECT_EQ(ValoreDi(f, "Efflusso"), atteso.efflusso) << "a zero seepage length gives no gradient";
    EXPECT_EQ(ValoreDi(f, "EfflussoU"), "0.500") << "the heave is checked at every step";
    if (k == 0) {
      EXPECT_EQ(ValoreDi(f, "Infissione"), "10.00 [m]");
      EXPECT_EQ(f->Panel3->text().toStdString(), "Combinazione 1 - " + PassiAnalisi[0].GetTipoSigla());
      Foto(*f, "idraulica");
    }
    kit::Click(f->piu);
  }
}

// Each factor judged as the reports judge it, by the code edition's rule
// (stated here apart: piping against the options' factor but under NTC
// 2008, heave against it before NTC 2008, else against 1): red when it
// fails and only then, and a failing factor never shown as the one it fails
// against.
TEST_F(Stabilita, HydraulicFactorsAreJudgedByTheEditionsRule) {
  // The two required factors differ from each other and from 1, so judging by the wrong one shows.
  // A heave factor of 1.497 fails against 1.5 but passes against 1.
  constexpr double kSifonamento = 2.0, kSollevamento = 1.5;
  // Walks the editions as consecutive numbers. The inner loops put the factor just below, exactly
  // on and just above each of the three limits that the rule can choose.
  for (std::int32_t normativa = NORMATIVA_DM88_TA; normativa <= NORMATIVA_NTC2018; ++normativa)
    for (double richiesto : {1.0, kSollevamento, kSifonamento})
      for (double scarto : {-0.003, 0.0, 0.004}) {
        const double fs = richiesto + scarto;
        SCOPED_TRACE("edition " + std::to_string(normativa) + ", factor " + std::to_string(fs));
        Costruisci({.normativa = normativa});
        // Water and the hydraulic checks are switched on explicitly, so that piping applies in
        // each edition.
        Falda.tipoFalda = 1;
        OpzioniIdrauliche.verificheIdrauliche = 1;
        OpzioniIdrauliche.fsSifonamento = kSifonamento;
        OpzioniIdrauliche.fsSollevamento = kSollevamento;
        for (IDRAULICA_PASSO& d : RisIdraulica) d.FSSifonamento = d.FSSollevamento = fs;
        // Without piping the factor would read as dashes and std::stod below would throw.
        ASSERT_TRUE(FaldaAffiora(1));
        auto* f = new TfrmResIdr(&main);
        kit::Show(*f);
        kit::Click(f->piu);
        ASSERT_EQ(f->Passo, 1);
        for (const bool sifonamento : {true, false}) {
          // The expected limit is worked out here and not taken from the program's own rule, so
          // the two can disagree.
          const double limite = sifonamento ? (normativa == NORMATIVA_NTC2008 ? 1.0 : kSifonamento)
                                            : (normativa < NORMATIVA_NTC2008 ? kSollevamento : 1.0);
          const std::string riga = sifonamento ? "FsS" : "FsU";
          const QLabel* valore = f->findChild<QLabel*>(QString::fromStdString("val" + riga));
          ASSERT_NE(valore, nullptr);
          const double letto = std::stod(ValoreDi(f, riga));
          EXPECT_NEAR(letto, fs, 0.01) << riga;
          const bool rosso = valore->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
          EXPECT_EQ(rosso, fs < limite) << riga;
          // 1.997 rounded to two decimals would read 2.00, a pass shown in red. The text must stay
          // below the limit, and 0.01 of tolerance leaves room for 1.99. At 2.004 the text may
          // read 2.00, since the factor passes.
          if (fs < limite)
            EXPECT_LT(letto, limite) << riga << " reads as the factor it fails against";
          else
            EXPECT_GE(letto, limite) << riga;
        }
        f->close();
        DeliverDeletes();
      }
}

TEST_F(Stabilita, HydraulicOneStepHidesTheButtonsAndNtcCaptions) {
  // One edition from before NTC and one NTC edition; only the latter adds HYD to the caption.
  for (std::int32_t normativa : {1, 3}) {
    Costruisci({.progetto = {.passi = 1}, .normativa = normativa});
    auto* f = new TfrmResIdr(&main);
    kit::Show(*f);
    EXPECT_FALSE(f->piu->isVisible());
    EXPECT_FALSE(f->meno->isVisible());
    EXPECT_EQ(TestoDi(f, "lblTitoloGroupBox1"), normativa == 3 ? " Verifica sifonamento (HYD) " : " Verifica sifonamento ");
    f->close();
    DeliverDeletes();
  }
}

TEST_F(Stabilita, ScreenshotsOfTheSlicesInBothLanguages) {
  for (int lingua = 0; lingua < 2; ++lingua) {
    English(lingua == 1);
    Costruisci();
    // Set 1 and step 2, so the pictures do not depend on the defaults of index 0.
    TfrmRisStrisce* f = Strisce(1, 2);
    EXPECT_EQ(f->windowTitle(), lingua ? "Slices results" : "Risultati Strisce");
    Foto(*f, "strisce");
    f->close();
    DeliverDeletes();
  }
}

}  // namespace test_frmrisstabilita
