// The step's actions (combination terms or phase operations, the water
// loads on a double click) and the per-step thrust summary.

#include <gtest/gtest.h>

#include <QLabel>

#include "controls/Zugrid.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Sisma.h"
#include "model/U_gestionefasi.h"
#include "results/PannelloValori.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmdettaglicomb.h"
#include "results/U_frmdettaglispinta.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmdettagli {

using namespace prova_risultati;

// Opens the step's actions window on a chosen step and replaces the water-loads window with hooks
// that log each request as text, so tests can compare both the calls and their order.
class Dettagli : public RisultatiTest {
 protected:
  TfrmDettagliComb* Comb(std::int32_t passo = 0) {
    auto* f = new TfrmDettagliComb(&main, &passo);
    kit::Show(*f);
    return f;
  }
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
  // Records what the double click asks of the water-loads window.
  std::vector<std::string> falda;
  // Stands in for the visibility of the water-loads window: mostra sets it, chiudi clears it and
  // aperta reports it, which lets the code under test see the effect of its own earlier calls.
  bool faldaAperta = false;
  // Must run before the double click under test. The lambdas capture this fixture, so they are
  // usable only while the test object lives.
  void InstallaFalda() {
    CARICHI_FALDA_RISULTATI& h = CarichiFaldaRisultati();
    h.aperta = [this] { return faldaAperta; };
    h.mostra = [this](int fase) {
      faldaAperta = true;
      falda.push_back("mostra " + std::to_string(fase));
    };
    h.chiudi = [this] {
      faldaAperta = false;
      falda.push_back("chiudi");
    };
    h.costruisci = [this](int fase, double quota) {
      // The level is logged in tenths, cut to an integer, so 4.5 reads "45" and the expected text
      // needs no decimals.
      falda.push_back("costruisci " + std::to_string(fase) + " " + std::to_string(int(quota * 10)));
    };
  }
};

TEST_F(Dettagli, CombinationRowsBySeismicFlagAndEdition) {
  struct Caso {
    const char* nome;
    std::int32_t sismica, normativa;
    double kv, segno;
    int righe;
    const char* ultima;
  };
  // The row count is two fixed rows (own weight and earth thrust) plus three terms, hence 5; the
  // seismic flag adds one last row, hence 6. Under edition 1 that row is still counted although
  // its label is empty, and without kv the label keeps its trailing space.
  const Caso casi[] = {{"three terms, static", 0, 3, 0, 0, 5, "Condizione"},
                       {"seismic under edition 1: empty label", 1, 1, 0.5, -1, 6, ""},
                       {"seismic, vertical down", 1, 3, 0.5, -1, 6, "sisma H sisma -V"},
                       {"seismic, vertical up", 1, 2, 0.5, 1, 6, "sisma H sisma +V"},
                       {"seismic without kv", 1, 3, 0, -1, 6, "sisma H "}};
  for (const Caso& c : casi) {
    Costruisci({.progetto = {.combinazioni = true}, .normativa = c.normativa});
    cCOMBINAZIONE& comb = Combinazioni[0];
    // Clears the fixture's own terms first, otherwise they would add to the three below and upset
    // the row counts.
    comb.Free();
    for (int t : {0, 1, 0}) comb.AddCondizione(t, 1.0);
    comb.sismica = c.sismica;
    comb.segnoVerticale = c.segno;
    OpzioniSisma[1].RapportoVH = c.kv;
    // Held at zero in every case, so that the label varies only with the edition, kv and the sign.
    OpzioniSisma[1].VerticaleSoloStabilita = 0;
    TfrmDettagliComb* f = Comb();
    ZUGrid* g = f->ZUGrid1;
    ASSERT_EQ(g->DataRowCount(), c.righe) << c.nome;
    EXPECT_EQ(Testo(g, 2, 1), "Peso proprio");
    EXPECT_EQ(Testo(g, 3, 1), "1.00");
    EXPECT_EQ(Testo(g, 2, 2), "Spinta terreno");
    EXPECT_EQ(Testo(g, 2, 3), Condizioni[0].GetLabel(1, 0)) << c.nome;
    if (c.sismica) {
      EXPECT_EQ(Testo(g, 2, c.righe), c.ultima) << c.nome;
      EXPECT_EQ(Testo(g, 3, c.righe), "---") << c.nome;
    }
    EXPECT_EQ(f->windowTitle().toStdString().rfind("Dettagli combinazione nr. 1", 0), 0u);
    EXPECT_EQ(g->Column(3).header, "g*y");
    // In the Symbol font the letters g and y are drawn as gamma and psi, so the header text is
    // right only together with this font.
    EXPECT_EQ(g->Column(3).headerFont.name, "Symbol");
    f->close();
    DeliverDeletes();
  }
}

TEST_F(Dettagli, PhaseOperationsRepeatTheStoredPhase) {
  Costruisci();
  TfrmDettagliComb* f = Comb(2);
  // The expected rows come from the phase stored in the step, not from the step index. The list
  // counts from 0 and the grid rows from 1, hence ops[r - 1] below.
  const Lista<int> ops = GetOperazioniFase(PassiAnalisi[2].Fase);
  ZUGrid* g = f->ZUGrid1;
  ASSERT_EQ(g->DataRowCount(), ops.Count());
  // An empty list would let the loop below pass without comparing anything.
  ASSERT_GT(ops.Count(), 0);
  for (int r = 1; r <= ops.Count(); ++r) {
    EXPECT_EQ(Testo(g, 2, r), GetDescrizioneFase(ops[r - 1]));
    EXPECT_EQ(Testo(g, 3, r), std::to_string(PassiAnalisi[2].Fase)) << "phases counted from 0";
  }
  // The title counts from 1, so step 2 reads "nr. 3", while the grid's third column prints the
  // stored phase unchanged.
  EXPECT_EQ(f->windowTitle().toStdString(), "Dettagli fase nr. 3  [" + PassiAnalisi[2].GetTipoSigla() + "]");
  f->SetPasso(0);
  EXPECT_EQ(g->DataRowCount(), GetOperazioniFase(PassiAnalisi[0].Fase).Count());
}

TEST_F(Dettagli, DoubleClickOpensTheWaterLoadsThatCloseWithTheWindow) {
  Costruisci({.progetto = {.combinazioni = true}});
  InstallaFalda();
  TfrmDettagliComb* f = Comb();
  f->ZUGrid1DblClick();
  EXPECT_TRUE(falda.empty()) << "no stratigraphy surface in water: nothing happens";
  f->close();
  DeliverDeletes();

  Costruisci();
  REC_FASE strati;
  strati.tipo = FASE_FALDA_STRATI;
  strati.fase = 1;
  OperazioniFase.push_back(strati);
  // The counter is kept equal to the vector's size after the append; both describe the same list
  // of operations.
  Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  f = Comb(1);
  f->ZUGrid1DblClick();
  // The loads are built before the window is shown, and both calls carry the phase of step 1.
  EXPECT_EQ(falda, (std::vector<std::string>{"costruisci 1 45", "mostra 1"}));
  // The hook has set faldaAperta by now, so the step change finds the window open and asks for it
  // again with the new phase.
  f->SetPasso(2);
  EXPECT_EQ(falda.back(), "mostra 2") << "an open water-loads window follows the step";
  f->close();
  EXPECT_EQ(falda.back(), "chiudi");
}

TEST_F(Dettagli, ThrustSummaryWithoutWaterAndWrap) {
  Costruisci({.falda = false});
  // Total wall length L = 7 + 5 = 12, the lever base of the moments expected below.
  Dimensioni.altezzaFuoriTerra = 7;
  Dimensioni.infissione = 5;
  // Gives each step a blank record, so that only the first carries values.
  RisCorpoRigido.assign(PassiAnalisi.size(), CORPO_RIGIDO());
  CORPO_RIGIDO& c = RisCorpoRigido[0];
  c.S = 1000;
  c.YS = 2;
  c.R = 2000;
  c.YR = 10;
  // The two factors are deliberately unrelated to the moments (4000 / 10000 = 0.4), so the cells
  // can match only if the window shows the stored factors.
  c.FSRibaltamento = 1.5;
  c.FSRibaltamentoSpinte = 2.25;
  auto* f = new TfrmDettagliSpinta(&main);
  kit::Show(*f);
  EXPECT_EQ(ValoreDi(f, "W"), "---");
  EXPECT_EQ(SecondoDi(f, "W"), "---");
  // Overturning: 1000 x (12 - 2) = 10000. Stabilising, next line: 2000 x (12 - 10) = 4000. With no
  // water, neither gets a further term.
  EXPECT_EQ(ValoreDi(f, "MrP"), "10000.00 [kgm]") << "Sa (L - Ya) alone";
  EXPECT_EQ(ValoreDi(f, "MsP"), "4000.00 [kgm]");
  EXPECT_EQ(ValoreDi(f, "FsRibaltamento"), "1.500");
  EXPECT_EQ(ValoreDi(f, "FsRibaltamentoP"), "2.250");
  EXPECT_EQ(SecondoDi(f, "Sa"), "2.00 [m]");
  EXPECT_EQ(f->Panel3->text().toStdString(), "1 - " + PassiAnalisi[0].GetTipoSigla());
  // The fixture has four phases, so four clicks from step 0 pass through 1, 2 and 3 and return to
  // 0.
  for (int i = 0; i < 4; ++i) kit::Click(f->piu);
  EXPECT_EQ(f->Passo, 0) << "after the last step comes the first";
  // Only step 0 keeps a record; going back from it wraps to the last step, which now has none.
  RisCorpoRigido.resize(1);
  kit::Click(f->meno);
  EXPECT_EQ(ValoreDi(f, "Sa"), "---") << "a step without its record";
}

TEST_F(Dettagli, NegativeWaterThrustStabilises) {
  Costruisci();
  Dimensioni.altezzaFuoriTerra = 7;
  Dimensioni.infissione = 5;
  RisCorpoRigido.assign(PassiAnalisi.size(), CORPO_RIGIDO());
  CORPO_RIGIDO& c = RisCorpoRigido[0];
  c.S = 1000;
  c.YS = 2;
  c.R = 2000;
  c.YR = 10;
  // Only downhill water: it pushes the wall back.
  IDRAULICA_PASSO& w = RisIdraulica[0];
  // With no uphill points the resultant turns negative, which the assertion below confirms before
  // the window is judged.
  w.NumeroPuntiMonte = 0;
  const cPoint2D acqua = GetRisultanteDiagramma(0);
  ASSERT_LT(acqua.x, 0);
  auto* f = new TfrmDettagliSpinta(&main);
  kit::Show(*f);
  EXPECT_EQ(ValoreDi(f, "MrP"), "10000.00 [kgm]");
  // Since acqua.x is negative, subtracting its moment raises the stabilising side, while the
  // overturning one stays at 10000. A resultant of -500 at depth 10, for instance, would give 4000
  // + 500 x 2 = 5000.
  EXPECT_EQ(ValoreDi(f, "MsP"), RigaValore("", 4000 - acqua.x * (12 - acqua.y), MOMENTO, 2));
}

// The two group captions wrap onto a second line at the window's width: the
// window must be tall enough for them and for every row under them.
TEST_F(Dettagli, ThrustSummaryShowsEveryLineOfItsCaptionsAndRows) {
  for (int lingua = 0; lingua < 2; ++lingua) {
    // The language is set before the window is built, so its captions are laid out with the texts
    // being measured.
    English(lingua == 1);
    Costruisci();
    auto* f = new TfrmDettagliSpinta(&main);
    kit::Show(*f);
    for (QLabel* l : f->findChildren<QLabel*>()) {
      if (!l->isVisible() || l->text().isEmpty()) continue;
      // A wrapping label needs the height of all its lines at its actual width; any other needs
      // one line of its font.
      const int serve = l->wordWrap() ? l->heightForWidth(l->width()) : l->fontMetrics().height();
      EXPECT_GE(l->height(), serve) << l->objectName().toStdString() << " in language " << lingua;
    }
    f->close();
    DeliverDeletes();
  }
}

TEST_F(Dettagli, ScreenshotsInBothLanguages) {
  for (int lingua = 0; lingua < 2; ++lingua) {
    English(lingua == 1);
    Costruisci({.progetto = {.combinazioni = true}});
    Combinazioni[0].sismica = 1;
    TfrmDettagliComb* f = Comb();
    Foto(*f, "dettagli_combinazione");
    f->close();
    Costruisci();
    f = Comb(2);
    Foto(*f, "dettagli_fase");
    f->close();
    // C++ wants designated initialisers in declaration order, which is why the levels come before
    // the forces.
    RisCorpoRigido.assign(PassiAnalisi.size(), CORPO_RIGIDO{.YS = 2, .YR = 10, .S = 1000, .R = 2000});
    auto* s = new TfrmDettagliSpinta(&main);
    kit::Show(*s);
    Foto(*s, "dettagli_spinta");
    s->close();
    DeliverDeletes();
  }
}

}  // namespace test_frmdettagli
