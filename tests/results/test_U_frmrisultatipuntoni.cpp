// The strut rows' results and the constraints' reactions: governing values,
// the steps before an element is in place, the group captions.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <array>

#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/RisultatiPassi.h"
#include "model/Vincolo.h"
#include "report/Qorrel2.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmrisultatipuntoni.h"
#include "results/U_frmrisultativincoli.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmrisultatipuntoni {

using namespace prova_risultati;

class PuntoniVincoli : public RisultatiTest {
 protected:
  template <class T>
  T* Apri() {
    auto* f = new T(&main);
    kit::Show(*f);
    return f;
  }
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
  static std::string Gruppo(TElementiPassi* f) { return f->GroupBox1->title().toStdString(); }
};

// The governing force is the largest compression over the steps the row
// stands in, the one the report's critical strut table takes; a pull,
// however large, is no compression. Four struts over 20 m.
TEST_F(PuntoniVincoli, StrutGoverningForceIsTheLargestCompressionInPlace) {
  struct Caso {
    const char* nome;
    std::vector<double> sforzo;
    std::vector<std::int32_t> inOpera;  // IndiciPasso: 0 not in place
    const char* n;
    const char* perMetro;
    int passo;  // the report's critical step, -1 none
  };
  const Caso casi[] = {
      {"a pull larger than any compression", {-300, 600, -200, 0}, {-1, -1, -1, -1}, "-300", "-60", 0},
      {"never compressed", {600, 0, 100, 0}, {-1, -1, -1, -1}, "---", "---", -1},
      {"a compression before the row stands", {-900, 100, -200, -100}, {0, 1, 1, 1}, "-200", "-40", 2},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci();
    cFilePuntoni& p = FilePuntoni[0];
    p.Sforzo = c.sforzo;
    p.IndiciPasso = c.inOpera;
    p.NumeroPuntoni = 4;
    Dimensioni.lunghezza = 20;
    auto* f = Apri<TfrmRisultatiPuntoni>();
    EXPECT_EQ(Testo(f->ZUGrid1, 3, 1), c.n);
    EXPECT_EQ(Testo(f->ZUGrid1, 4, 1), c.perMetro);
    EXPECT_EQ(Testo(f->ZUGrid1, 5, 1), "-150000");
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < c.sforzo.size(); ++k) Relazione.Combinazioni.Add(1);
    double fs = 0;
    EXPECT_EQ(RelazioneQOR().TrovaPuntoneCritico(0, &fs).value_or(-1), c.passo) << "the report's critical strut";
    if (c.passo >= 0) {
      EXPECT_NEAR(fs, -150000 / c.sforzo[std::size_t(c.passo)], 1e-9);
    }
    Dimensioni.lunghezza = 0;
    EXPECT_EQ(Testo(f->ZUGrid1, 4, 1), "---") << "no length in plan, no value per metre";
    f->close();
    DeliverDeletes();
  }
}

// The per-step grid takes the analysis's own flag of each step, as the
// upper grid, the report and the filing: the row inserted at the last phase
// reads dashes before it, and a step the engine left the row out of reads
// dashes by combinations too, whatever its stored force.
TEST_F(PuntoniVincoli, StrutInsertedLaterReadsDashesBeforeItsPhase) {
  for (bool combinazioni : {false, true}) {
    SCOPED_TRACE(combinazioni);
    Costruisci({.progetto = {.combinazioni = combinazioni}});
    cFilePuntoni& p = FilePuntoni[0];
    const std::int32_t n = std::int32_t(p.Sforzo.size());
    for (std::int32_t k = 0; k < n; ++k) {
      p.Sforzo[std::size_t(k)] = -45000;
      p.IndiciPasso[std::size_t(k)] = k == n - 1 ? 1 : 0;
    }
    auto* f = Apri<TfrmRisultatiPuntoni>();
    ZUGrid* g = f->ZUGrid2;
    ASSERT_EQ(g->DataRowCount(), n);
    for (int r = 1; r < n; ++r) {
      EXPECT_EQ(Testo(g, 3, r), "---") << r;
      EXPECT_EQ(Testo(g, 5, r), "---") << r;
      EXPECT_NE(Testo(g, 2, r), "---") << r;
      EXPECT_NE(Testo(g, 4, r), "---") << r;
    }
    EXPECT_EQ(Testo(g, 3, n), "-45000");
    EXPECT_NE(Testo(g, 5, n).find(" * "), std::string::npos);
    // The row stored at level -5.50 stands 5.50 m below the head, as the
    // anchors' window gives its rows' depths.
    const std::string y = Numero(5.5, LUNG1, 2);
    EXPECT_EQ(Testo(f->ZUGrid1, 1, 1), y);
    EXPECT_EQ(Gruppo(f), " Puntone 1 (y = " + y + " m) ");
    f->ZUGrid1RowChanged(0);
    EXPECT_EQ(Gruppo(f), "Puntone 1 (y = " + y + " m) ") << "after a selection without the leading blank";
    f->close();
    DeliverDeletes();
  }
}

TEST_F(PuntoniVincoli, ConstraintDepthWithItsSignReversed) {
  for (int lingua = 0; lingua < 2; ++lingua) {
    English(lingua == 1);
    Costruisci();
    Vincoli[0].quota = -2;
    Vincoli[0].rotazione = 1;
    RisVincoli[0][1] = {-300, 150, 0.2, 1, 0};
    RisVincoli[0][2] = {900, -40, 0.3, 1, 0};
    auto* f = Apri<TfrmRisultatiVincoli>();
    EXPECT_EQ(Testo(f->ZUGrid1, 1, 1), "2.00");
    EXPECT_EQ(Gruppo(f), lingua ? "Details" : " Dettagli vincolo nr. 1 (Y= 2.00 m) ");
    f->ZUGrid1RowChanged(0);
    EXPECT_EQ(Gruppo(f), " Dettagli vincolo nr. 1 (Y= 2.00 m) ");
    EXPECT_EQ(Testo(f->ZUGrid1, 2, 1), "-300");
    EXPECT_EQ(Testo(f->ZUGrid1, 4, 1), "-150") << "minus the largest moment";
    EXPECT_EQ(Testo(f->ZUGrid1, 5, 1), "40");
    EXPECT_EQ(Testo(f->ZUGrid2, 4, 2), "-150");
    Foto(*f, "vincoli");
    f->close();
    DeliverDeletes();
  }
}

TEST_F(PuntoniVincoli, ConstraintWithoutStoredReactionsReadsDashes) {
  Costruisci();
  RisVincoli.clear();
  auto* f = Apri<TfrmRisultatiVincoli>();
  EXPECT_EQ(Testo(f->ZUGrid1, 2, 1), "---");
  EXPECT_EQ(Testo(f->ZUGrid2, 3, 1), "---");
  EXPECT_NE(Testo(f->ZUGrid2, 2, 1), "---");
}

// A step out of place takes no part in the extremes, and a direction the
// constraint leaves free shows no reaction: the report's critical row.
TEST_F(PuntoniVincoli, ConstraintExtremesOverTheStepsInPlaceInTheDirectionsItHolds) {
  Costruisci();
  const std::size_t passi = RisVincoli[0].size();
  ASSERT_GE(passi, 4u);
  RisVincoli[0][0] = {0, 0, 0, 0, 0};
  for (std::size_t k = 1; k < passi; ++k) RisVincoli[0][k] = {std::array{514.0, 800.0, 880.0}[(k - 1) % 3], 25, 0.1, 1, 0};
  auto* f = Apri<TfrmRisultatiVincoli>();
  EXPECT_EQ(Testo(f->ZUGrid1, 2, 1), "514") << "step 1 is not in place";
  EXPECT_EQ(Testo(f->ZUGrid1, 3, 1), "880");
  for (int c : {4, 5}) EXPECT_EQ(Testo(f->ZUGrid1, c, 1), "---") << "the rotation is free";
  EXPECT_EQ(Testo(f->ZUGrid2, 3, 1), "---");
  EXPECT_EQ(Testo(f->ZUGrid2, 3, 2), "514");
  EXPECT_EQ(Testo(f->ZUGrid2, 4, 2), "---");
  for (REAZIONE_VINCOLO& r : RisVincoli[0]) r.Attivo = 0;
  f->ZUGrid1->RefreshData();
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(Testo(f->ZUGrid1, c, 1), "---") << "never in place";
}

TEST_F(PuntoniVincoli, StrutScreenshotsInBothLanguages) {
  for (int lingua = 0; lingua < 2; ++lingua) {
    English(lingua == 1);
    Costruisci();
    auto* f = Apri<TfrmRisultatiPuntoni>();
    EXPECT_EQ(f->windowTitle(), lingua ? "Props results" : "Risultati Puntoni");
    EXPECT_EQ(f->ZUGrid2->Column(4).hint, lingua ? "Displacememt" : "Spostamento nodo in corrispondenza del puntone");
    Foto(*f, "puntoni");
    f->close();
    DeliverDeletes();
  }
}

}  // namespace test_frmrisultatipuntoni
