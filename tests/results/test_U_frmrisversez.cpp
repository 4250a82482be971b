// The section-check grids of the wall and of the stem wall: which tabs and
// columns show by code edition, check kind and wall type; failing values in
// red at their exact boundaries; rows from the stem junction; the remark
// label; the step buttons through the graphics window (wall) or alone
// (stem); and records that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "controls/Zugrid.h"
#include "drawing/DisegnaArmature.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_lingua.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmrisversez.h"
#include "results/U_frmrisversezmuro.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmrisversez {

using namespace prova_risultati;

class VerificheSezioni : public RisultatiTest {
 protected:
  TfrmRisVerSez* Apri(std::int32_t passo = 0, std::int32_t inviluppo = 0) {
    auto* f = new TfrmRisVerSez(&main, passo, inviluppo, nullptr);
    frmRisVerSez.Set(f);
    kit::Show(*f);
    return f;
  }
  TfrmRisVerSezMuro* ApriMuro(std::int32_t passo = 0, std::int32_t inviluppo = 0) {
    auto* f = new TfrmRisVerSezMuro(&main, passo, inviluppo, nullptr);
    frmRisVerSezMuro.Set(f);
    kit::Show(*f);
    return f;
  }
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
  // The text colour the grid paints cell (c, r) with: the handler sets it.
  static TColor Colore(ZUGrid* g, int c, int r) {
    CellaDi(g, c, r);
    return g->Column(c).textColorOverride;
  }
  static std::string Schede(TVerificheSezioni* f) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += f->Pages()->isTabVisible(i) ? '1' : '0';
    return s;
  }
  static std::int32_t Passi() { return std::int32_t(NumeroPassiMemorizzati()); }
  // The tests' wall under a 2.5 m stem: the pile bars cut 4 m below the pile
  // head, as "Taglia armatura" leaves them.
  static void TagliaSottoLaTesta() {
    ArmaturaParatia.nTratti = 2;
    ArmaturaParatia.quote[0] = 651;
    ArmaturaParatia.tratti[0] = cPoint2D(250, 651);
    ArmaturaParatia.tratti[1] = cPoint2D(651, 1200);
    ArmaturaParatia.MoveTratti(1, 0);
  }
  // Every visible column of every tab, row r, of a step the checks skip:
  // the level and the stress resultants (named by their header) keep their
  // values, every other column is the checks' and reads "---".
  static void SoloColonneDelleVerifiche(TVerificheSezioni* f, int r) {
    for (ZUGrid* g : f->griglie)
      for (int c = 2; c <= g->ColumnCount(); ++c) {
        if (!g->Column(c).visible) continue;
        const std::string& h = g->Column(c).header;
        const std::string parola = h.substr(0, h.find_first_of(" ["));
        const bool sezione = parola == "y" || parola == "Y" || parola == "N" || parola == "M" || parola == "T";
        EXPECT_EQ(Testo(g, c, r) == kNonApplicabile, !sezione) << g->objectName().toStdString() << " " << h;
      }
  }
};

TEST_F(VerificheSezioni, TabsByEditionCheckKindAndWallType) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    std::int32_t normativa;
    std::int32_t inviluppo;
    const char* schede;  // Flessione, Taglio, Taglio 96, Tensioni
    int attiva;
  };
  const Caso casi[] = {
      {"ntc2018 ultimate", TipoProva::Pali, NORMATIVA_NTC2018, kInviluppoSLU, "1100", 0},
      {"ntc2018 service", TipoProva::Pali, NORMATIVA_NTC2018, kInviluppoSLE, "0001", 3},
      {"ntc2008 diaphragm ultimate", TipoProva::Setto, NORMATIVA_NTC2008, kInviluppoSLU, "1100", 0},
      {"dm96 limit states", TipoProva::Pali, NORMATIVA_DM88_SL, kInviluppoSLU, "1010", 0},
      {"allowable stresses", TipoProva::Pali, NORMATIVA_DM88_TA, kInviluppoSLU, "0001", 3},
      {"steel: no shear tabs", TipoProva::Acciaio, NORMATIVA_NTC2018, kInviluppoSLU, "1000", 0},
      {"generic 1996: no shear tabs", TipoProva::Generica, NORMATIVA_DM88_SL, kInviluppoSLU, "1000", 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci({.progetto = {.tipo = c.tipo}, .normativa = c.normativa});
    TfrmRisVerSez* f = Apri(-1, c.inviluppo);
    EXPECT_EQ(Schede(f), c.schede);
    EXPECT_EQ(f->Pages()->currentIndex(), c.attiva);
    EXPECT_EQ(f->Panel2->text().toStdString(), c.inviluppo == kInviluppoSLU ? "Inviluppo SLU" : "Inviluppo SLE");
    EXPECT_TRUE(f->btInv->isChecked());
    f->close();
    DeliverDeletes();
  }
}

TEST_F(VerificheSezioni, ServiceStepMarksUltimateColumnsAndOpensTheStresses) {
  Costruisci();
  PassiAnalisi[1].Tipo = 5;  // a frequent service combination
  TfrmRisVerSez* f = Apri(1);
  EXPECT_EQ(f->Pages()->currentIndex(), TVerificheSezioni::kTensioni);
  EXPECT_EQ(Testo(f->griglie[0], 7, 3), kNonApplicabile);
  for (int c = 4; c <= 8; ++c) EXPECT_EQ(Testo(f->griglie[1], c, 3), kNonApplicabile) << c;
  EXPECT_NE(Testo(f->griglie[1], 3, 3), kNonApplicabile) << "the shear itself is shown";
  EXPECT_FALSE(f->btInv->isChecked());
  EXPECT_EQ(f->Panel2->text().toStdString(), "Fase 2 / 4 * " + PassiAnalisi[1].GetTipoSigla());
}

// A step that "Verifica armature" skips holds no check: every check column of
// every tab reads "---", as the bending factor did; the stress resultants
// stay, and a checked step keeps its values.
TEST_F(VerificheSezioni, AStepTheChecksSkipShowsDashesInEveryCheckColumn) {
  struct Caso {
    const char* nome;
    Variante variante;
    std::int32_t tipo;  // of step 2, -1 as built
    std::int32_t soloSTR;
  };
  const Caso casi[] = {
      {"HYD combination", {.progetto = {.combinazioni = true, .idraulica = true}}, -1, 0},
      {"A2-M2 phase under solo STR", {}, COMBINAZIONE_A2M2, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci(c.variante);
    if (c.tipo >= 0) PassiAnalisi[1].Tipo = c.tipo;
    OpzioniArmature.soloSTR = c.soloSTR;
    TfrmRisVerSez* f = Apri(1);
    SoloColonneDelleVerifiche(f, 3);
    EXPECT_NE(Testo(f->griglie[TVerificheSezioni::kTaglio], 3, 3), kNonApplicabile) << "the shear itself";
    EXPECT_NE(Testo(f->griglie[TVerificheSezioni::kFlessione], 4, 3), kNonApplicabile) << "the moment itself";
    f->SetPasso(0, kNessunInviluppo);
    EXPECT_NE(Testo(f->griglie[TVerificheSezioni::kTaglio], 7, 3), kNonApplicabile);
    EXPECT_NE(Testo(f->griglie[TVerificheSezioni::kFlessione], 6, 3), kNonApplicabile);
    f->close();
    DeliverDeletes();
  }
}

// The stem's grids read the same records: a skipped step shows the level
// and the stress resultants, and "---" in every check column, bar areas
// included; a checked step keeps its values.
TEST_F(VerificheSezioni, TheStemShowsDashesForAStepTheChecksSkip) {
  struct Caso {
    const char* nome;
    Variante variante;
    std::int32_t tipo;  // of step 2, -1 as built
    std::int32_t soloSTR;
  };
  const Caso casi[] = {
      {"HYD combination", {.progetto = {.tipo = TipoProva::PaliConMuro, .combinazioni = true, .idraulica = true}}, -1, 0},
      {"A2-M2 phase under solo STR", {.progetto = {.tipo = TipoProva::PaliConMuro}}, COMBINAZIONE_A2M2, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci(c.variante);
    if (c.tipo >= 0) PassiAnalisi[1].Tipo = c.tipo;
    OpzioniArmature.soloSTR = c.soloSTR;
    TfrmRisVerSezMuro* f = ApriMuro(1);
    SoloColonneDelleVerifiche(f, 2);
    EXPECT_EQ(Testo(f->griglie[TVerificheSezioni::kFlessione], 4, 2), Numero(RisSollecitazioni[1][1].M, MOMENTO, 0))
        << "the moment itself";
    EXPECT_EQ(Testo(f->griglie[TVerificheSezioni::kTaglio], 3, 2), Numero(RisSollecitazioni[1][1].T, FORZA1, 0))
        << "the shear itself";
    EXPECT_EQ(Testo(f->griglie[TVerificheSezioni::kTensioni], 2, 2), Numero(f->Quote[1], LUNG1, 2));
    f->SetPasso(0, kNessunInviluppo);
    EXPECT_EQ(Testo(f->griglie[TVerificheSezioni::kFlessione], 8, 2), Numero(RisVerifiche[0][1].AreaFaccia2, AREA, 2));
    EXPECT_EQ(Testo(f->griglie[TVerificheSezioni::kTaglio], 7, 2), Numero(RisVerifiche[0][1].FsTaglio, UDIM, 2));
    f->close();
    DeliverDeletes();
  }
}

// Nothing of a skipped step was judged: both windows show no design limits
// and no fcd remark for it, and a HYD step (no check kind) shows the
// ultimate tabs, so that the grid in view is a visible tab's. A checked
// step keeps its limits.
TEST_F(VerificheSezioni, ASkippedStepShowsNoLimitsAndAVisibleTab) {
  struct Caso {
    const char* nome;
    Variante variante;
    std::int32_t tipo;  // of step 2, -1 as built
    std::int32_t soloSTR;
  };
  const Caso casi[] = {
      {"HYD combination", {.progetto = {.tipo = TipoProva::PaliConMuro, .combinazioni = true, .idraulica = true}}, -1, 0},
      {"A2-M2 phase under solo STR", {.progetto = {.tipo = TipoProva::PaliConMuro}}, COMBINAZIONE_A2M2, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci(c.variante);
    if (c.tipo >= 0) PassiAnalisi[1].Tipo = c.tipo;
    OpzioniArmature.soloSTR = c.soloSTR;
    ::Materiali.diagramma = DIAGRAMMA_KENT_PARK;
    ArmaturaParatia.valoriVerifica = {150, 170, 190};
    TfrmRisVerSez* f = Apri(1);
    TfrmRisVerSezMuro* m = ApriMuro(1);
    for (TVerificheSezioni* w : std::initializer_list<TVerificheSezioni*>{f, m}) {
      SCOPED_TRACE(w->objectName().toStdString());
      EXPECT_EQ(w->ValoreCls->text().toStdString(), kNonApplicabile);
      EXPECT_EQ(w->ValoreFerro->text().toStdString(), kNonApplicabile);
      EXPECT_EQ(Schede(w), "1100");
      EXPECT_EQ(w->Pages()->currentIndex(), TVerificheSezioni::kFlessione);
    }
    EXPECT_TRUE(f->Label7->text().isEmpty()) << "no fcd for a step nothing was judged on";
    f->ZUGrid1RowChanged(2);
    EXPECT_TRUE(f->Label7->text().isEmpty());
    f->SetPasso(0, kNessunInviluppo);
    m->SetPasso(0, kNessunInviluppo);
    for (TVerificheSezioni* w : std::initializer_list<TVerificheSezioni*>{f, m})
      EXPECT_EQ(w->ValoreFerro->text().toStdString().substr(0, 2), "= ") << w->objectName().toStdString();
    EXPECT_EQ(f->Label7->text().left(6), "fcd = ");
    f->close();
    m->close();
    DeliverDeletes();
  }
}

TEST_F(VerificheSezioni, HiddenColumnsAndHeadersByWallTypeAndEdition) {
  struct Caso {
    TipoProva tipo;
    std::int32_t normativa;
    const char* tensioni;  // visibility of stress columns 6..10
    const char* intestazione6;
    bool taglioCompleto;   // shear columns 6..8 shown
  };
  const Caso casi[] = {
      {TipoProva::Pali, NORMATIVA_NTC2018, "11000", "sc ", true},
      {TipoProva::Pali, NORMATIVA_DM88_TA, "11110", "sc ", true},
      {TipoProva::Setto, NORMATIVA_NTC2008, "11100", "sc ", true},
      {TipoProva::SezioneT, NORMATIVA_DM88_SL, "11111", "sc ", true},
      {TipoProva::Micropali, NORMATIVA_NTC2018, "11100", "sf ", false},
      {TipoProva::Acciaio, NORMATIVA_NTC2018, "11110", "sf ", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(int(c.tipo) * 10 + c.normativa);
    Costruisci({.progetto = {.tipo = c.tipo}, .normativa = c.normativa});
    TfrmRisVerSez* f = Apri();
    std::string visibili;
    for (int col = 6; col <= 10; ++col) visibili += f->griglie[3]->Column(col).visible ? '1' : '0';
    EXPECT_EQ(visibili, c.tensioni);
    EXPECT_EQ(f->griglie[3]->Column(6).header, c.intestazione6);
    for (int col = 6; col <= 8; ++col) EXPECT_EQ(f->griglie[1]->Column(col).visible != 0, c.taglioCompleto) << col;
    EXPECT_EQ(f->griglie[1]->Column(4).header, c.taglioCompleto ? "VRcd " : "Tr ");
    EXPECT_EQ(f->PanelTensioni->isHidden(),
              c.tipo == TipoProva::Acciaio) << "the stress panel is for concrete walls and micropiles";
    f->close();
    DeliverDeletes();
  }
}

TEST_F(VerificheSezioni, SafetyFactorOfOneIsBlackJustBelowIsRed) {
  Costruisci();
  for (auto [nodo, fs] : {std::pair{0, 1.0}, std::pair{1, 0.99}}) {
    RisVerifiche[0][std::size_t(nodo)].FsFlessione = fs;
    RisVerifiche[0][std::size_t(nodo)].FsTaglio = fs;
  }
  TfrmRisVerSez* f = Apri(0);
  for (auto [grid, col] : {std::pair{0, 7}, std::pair{1, 7}, std::pair{2, 7}}) {
    SCOPED_TRACE(grid);
    EXPECT_EQ(Colore(f->griglie[std::size_t(grid)], col, 1), clBlack);
    EXPECT_EQ(Colore(f->griglie[std::size_t(grid)], col, 2), kRossoFallito);
  }
  EXPECT_EQ(Testo(f->griglie[0], 7, 1), Numero(1.0, UDIM, 2));
}

// The stored resultants are per metre of wall: every tab shows them for one
// element, times the element's width.
TEST_F(VerificheSezioni, ResultantsAreShownPerElement) {
  Costruisci();
  SOLLECITAZIONI_NODO& s = RisSollecitazioni[0][0];
  s.N = 12.5;
  s.M = -3.25;
  s.T = 7.75;
  TfrmRisVerSez* f = Apri(0);
  f->Interasse = 2.5;
  struct Caso {
    int scheda, c;
    double valore;
    TipoUnita u;
    int d;
  };
  for (const Caso& k : {Caso{0, 3, 12.5, FORZA1, 0}, Caso{0, 4, -3.25, MOMENTO, 0}, Caso{1, 3, 7.75, FORZA1, 0},
                        Caso{2, 3, 7.75, FORZA1, 0}, Caso{3, 3, -3.25, MOMENTO, 2}, Caso{3, 4, 12.5, FORZA1, 2},
                        Caso{3, 5, 7.75, FORZA1, 2}}) {
    SCOPED_TRACE(std::to_string(k.scheda) + "/" + std::to_string(k.c));
    EXPECT_EQ(Testo(f->griglie[std::size_t(k.scheda)], k.c, 1), Numero(k.valore * 2.5, k.u, k.d));
  }
}

TEST_F(VerificheSezioni, StressesRedAboveTheStepLimitOrByUtilisationInTheEnvelope) {
  Costruisci({.normativa = NORMATIVA_DM88_TA});
  MetodoVerifica.metodo = 1;  // every step a stress check
  TfrmRisVerSez* f = Apri(0);
  const double limite = f->Materiali.sigmaCls;
  RisVerifiche[0][0].SigmaC = limite;
  RisVerifiche[0][1].SigmaC = limite * 1.01;
  EXPECT_EQ(Colore(f->griglie[3], 6, 1), clBlack) << "at the limit";
  EXPECT_EQ(Colore(f->griglie[3], 6, 2), kRossoFallito);
  // The envelope judges each stress against the limit of the step it comes
  // from, whatever the stored row's utilisation.
  for (std::int32_t k = 0; k < Passi(); ++k)
    for (std::size_t j : {0u, 1u}) RisVerifiche[std::size_t(k)][j].SigmaC = limite / 2;
  RisVerifiche[2][0].SigmaC = limite;
  RisVerifiche[3][1].SigmaC = limite * 1.01;
  const std::size_t sle = std::size_t(Passi() + 1);
  RisVerifiche[sle][0] = VERIFICA_SEZIONE{.SigmaC = 1e6, .Utilizzo = 2.0};
  RisVerifiche[sle][1] = VERIFICA_SEZIONE{.SigmaC = 1, .Utilizzo = 0.5};
  f->SetPasso(-1, kInviluppoSLE);
  EXPECT_EQ(Testo(f->griglie[3], 6, 1), Numero(limite, PRESS1, 2));
  EXPECT_EQ(Colore(f->griglie[3], 6, 1), clBlack) << "at the limit";
  EXPECT_EQ(Colore(f->griglie[3], 6, 2), kRossoFallito);
  EXPECT_EQ(f->ValoreCls->text().toStdString(), kNonApplicabile) << "no single limit for an envelope";
}

// A stored project whose data leave the wall no section (a micropile tube
// 10 mm wide and 99 mm thick, a cover that fills the diaphragm), checked by
// allowable stresses: every stress cell reads "---", red where the column
// has a limit, never "INF".
TEST_F(VerificheSezioni, StressesOfASectionWithoutGeometryReadDashesInRed) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    void (*guasta)();
    std::vector<int> colonne;  // the stress columns
    std::vector<int> rosse;    // those with a limit
  };
  const Caso casi[] = {{"micropile tube 10 x 99 mm", TipoProva::Micropali,
                        [] {
                          OpzioniArmature.diametroTubolare = 10;
                          OpzioniArmature.spessoreTubolare = 99;
                        },
                        {6, 7, 8}, {7}},
                       {"diaphragm cover at its thickness", TipoProva::Setto,
                        [] { OpzioniArmature.copriferro = 80; }, {6, 7, 8, 9, 10}, {6, 7, 8, 9, 10}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci({.progetto = {.tipo = c.tipo}, .normativa = NORMATIVA_DM88_TA});
    MetodoVerifica.metodo = 1;
    c.guasta();
    RunVerifiche();
    TfrmRisVerSez* f = Apri(2);
    ZUGrid* g = f->griglie[3];
    for (int r = 1; r <= g->DataRowCount(); r += 12)
      for (int col : c.colonne) {
        EXPECT_EQ(Testo(g, col, r), kNonApplicabile) << col << ", " << r;
        const bool rossa = std::find(c.rosse.begin(), c.rosse.end(), col) != c.rosse.end();
        EXPECT_EQ(Colore(g, col, r), rossa ? kRossoFallito : clBlack) << col << ", " << r;
      }
    f->close();
  }
}

// The engine's boundary node, below the pile head (node 10, 2.50 m): rows
// from it.
// The rows run from the first section below the stem's base (2.50 m, node
// 10) to the last node, wherever the results file puts its boundary.
TEST_F(VerificheSezioni, StemWallRowsRunFromBelowTheStemsBaseToTheLastNode) {
  Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
  const std::int32_t k = 11;
  for (std::int32_t confine : {0, 10, 12}) {
    for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = confine;
    TfrmRisVerSez* f = Apri(2);
    const int n = PassiAnalisi[2].NumeroNodi;
    for (ZUGrid* g : f->griglie) EXPECT_EQ(g->DataRowCount(), n - k) << confine;
    EXPECT_EQ(Testo(f->griglie[0], 2, 1), Numero(RisSollecitazioni[2][k].Y, LUNG1, 2)) << "first row below the base";
    EXPECT_EQ(Testo(f->griglie[3], 2, n - k), Numero(RisSollecitazioni[2][std::size_t(n - 1)].Y, LUNG1, 2))
        << "last row: the last node";
    Tipologia.muro = 0;
    f->SetPasso(2, 0);
    EXPECT_EQ(f->griglie[0]->DataRowCount(), n) << "without a stem every node";
    Tipologia.muro = 1;
    f->close();
    DeliverDeletes();
  }
}

// Piles under a 2.5 m stem, the bars cut 4 m below the pile head, results
// that leave the stem's boundary node at 0: the grid's rows are the pile's
// sections, from the first node below the stem's base (the base is the
// stem's) down, in every step and in the envelope, and a step has a failing
// row exactly when the errors list names it.
TEST_F(VerificheSezioni, AfterACutBelowThePileHeadTheRowsAreThePilesAsInTheErrorsList) {
  Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
  ASSERT_EQ(PassiAnalisi[0].PrimoNodoParatia, 0);
  TagliaSottoLaTesta();
  RunVerifiche();
  const std::string testa = Numero(2.75, LUNG1, 2);
  for (std::int32_t k = -1; k < Passi(); ++k) {
    SCOPED_TRACE(k);
    TfrmRisVerSez* f = k < 0 ? Apri(-1, kInviluppoSLU) : Apri(k);
    EXPECT_EQ(Testo(f->griglie[0], 2, 1), testa) << "the first row is the first below the stem";
    if (k >= 0) {
      bool rossa = false;
      for (ZUGrid* g : f->griglie)
        for (int r = 1; r <= g->DataRowCount(); ++r)
          for (int c = 3; c <= g->ColumnCount(); ++c) rossa |= g->Column(c).visible && Colore(g, c, r) == kRossoFallito;
      bool errore = false;
      for (int e = 0; e < ElencoErrori.Count(); ++e) errore |= ElencoErrori.Get(e).argomenti[0] == k + 1;
      EXPECT_EQ(rossa, errore);
    }
    f->close();
    DeliverDeletes();
  }
}

// Piles under a 2.5 m stem: a run of the pile checks, the bars in one
// stretch or cut 4 m below the pile head, leaves every cell of the stem's
// grids as the stored results give it, the row at the stem's base included
// (its record is the stem's check), in every step and envelope, by phases
// and by combinations, under limit states and allowable stresses, whether
// the results store the boundary node or leave it at 0; and the stem's
// failures the results list stay listed, as no pile run checks the stem.
TEST_F(VerificheSezioni, APileRunLeavesEveryStemRowAsStored) {
  struct Caso {
    const char* nome;
    bool combinazioni;
    std::int32_t normativa;
    std::int32_t confine;
    bool taglio;
  };
  const Caso casi[] = {{"phases, limit states, boundary 0", false, NORMATIVA_NTC2018, 0, false},
                       {"phases, limit states, cut", false, NORMATIVA_NTC2018, 0, true},
                       {"phases, boundary at the base, cut", false, NORMATIVA_NTC2018, 10, true},
                       {"combinations, cut", true, NORMATIVA_NTC2018, 10, true},
                       {"allowable stresses, cut", false, NORMATIVA_DM88_TA, 0, true}};
  // Every cell of every grid of the stem's window, for each step and envelope.
  const auto celle = [this] {
    std::vector<std::string> tutte;
    for (std::int32_t k = Passi() > 1 ? -2 : 0; k < Passi(); ++k) {
      TfrmRisVerSezMuro* f = k < 0 ? ApriMuro(-1, k == -2 ? kInviluppoSLU : kInviluppoSLE) : ApriMuro(k);
      for (ZUGrid* g : f->griglie)
        for (int r = 1; r <= g->DataRowCount(); ++r)
          for (int c = 2; c <= g->ColumnCount(); ++c)
            tutte.push_back(std::to_string(k) + " " + g->objectName().toStdString() + " row " + std::to_string(r) +
                            " col " + std::to_string(c) + ": " + Testo(g, c, r));
      f->close();
      DeliverDeletes();
    }
    return tutte;
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro, .combinazioni = c.combinazioni},
                .normativa = c.normativa});
    if (c.normativa == NORMATIVA_DM88_TA) MetodoVerifica.metodo = 1;
    for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = c.confine;
    if (Passi() > 1) CalcolaInviluppoVerifiche();
    VerificheMuroDelModello();
    const auto erroriMuro = [] {
      std::vector<std::int32_t> codici;
      for (int e = 0; e < ElencoErrori.Count(); ++e)
        if (ElencoErrori.Get(e).codice == 1141 || ElencoErrori.Get(e).codice == 1151)
          codici.push_back(ElencoErrori.Get(e).codice);
      return codici;
    };
    AddError(1141, 1, 0, 1, -1, -1, -1);
    AddError(1151, 1, 0, 2, -1, -1, -1);
    const std::vector<std::string> prima = celle();
    ASSERT_FALSE(prima.empty());
    if (c.taglio) TagliaSottoLaTesta();
    RunVerifiche();
    const std::vector<std::string> dopo = celle();
    ASSERT_EQ(dopo.size(), prima.size());
    int diverse = 0;
    for (std::size_t i = 0; i < prima.size(); ++i)
      if (dopo[i] != prima[i] && ++diverse <= 3) ADD_FAILURE() << prima[i] << " became " << dopo[i];
    EXPECT_EQ(diverse, 0);
    EXPECT_EQ(erroriMuro(), (std::vector<std::int32_t>{1141, 1151}));
  }
}

// The fcd remark is the strength the checks build each stretch's section
// with, its stirrups' confinement included, from the materials as they
// stand: the number the checks leave in the reinforcement record is what a
// file holds there, and a file may hold anything (-150, NaN, 1e300, 999).
// The oracle is what the checks themselves wrote, before it was spoilt.
TEST_F(VerificheSezioni, FcdAndTubeResistanceRemarks) {
  const auto testo = [](double fcd) { return "fcd = " + Numero(fcd, PRESS1, 2) + " " + UnitLabel(PRESS1); };
  const auto etichetta = [](TfrmRisVerSez* f) { return f->Label7->text().toStdString(); };
  // Two stretches, the second from 6 m down with its stirrups twice as close.
  const auto dueTratti = [] {
    ArmaturaParatia.nTratti = 2;
    ArmaturaParatia.tratti[0] = cPoint2D(0, 600);
    ArmaturaParatia.tratti[1] = cPoint2D(600, 1200);
    ArmaturaParatia.nFerri[1] = ArmaturaParatia.nFerri[0];
    ArmaturaParatia.diametro[1] = ArmaturaParatia.diametro[0];
    ArmaturaParatia.diametroStaffe[1] = ArmaturaParatia.diametroStaffe[0];
    ArmaturaParatia.passoStaffe[1] = ArmaturaParatia.passoStaffe[0] / 2;
  };
  Costruisci();
  ::Materiali.diagramma = DIAGRAMMA_KENT_PARK;
  dueTratti();
  RunVerifiche();
  const std::string fcd0 = testo(ArmaturaParatia.valoriVerifica[0]);
  const std::string fcd1 = testo(ArmaturaParatia.valoriVerifica[1]);
  ASSERT_NE(fcd0, fcd1) << "the closer stirrups confine more";
  const int n = Lavoro.nNodi;
  for (double v : {-150.0, std::numeric_limits<double>::quiet_NaN(), 1e300, 999.0}) {
    SCOPED_TRACE(v);
    Costruisci();
    ::Materiali.diagramma = DIAGRAMMA_KENT_PARK;
    dueTratti();
    RunVerifiche();
    ArmaturaParatia.valoriVerifica = {v, v, v};
    ASSERT_TRUE(SalvaERiapriParatiaProva().letto);
    TfrmRisVerSez* f = Apri(-1, kInviluppoSLU);
    EXPECT_EQ(etichetta(f), fcd0);
    f->ZUGrid1RowChanged(n);
    EXPECT_EQ(etichetta(f), fcd1);
    f->close();
    DeliverDeletes();
  }
  TfrmRisVerSez* f = Apri(-1, kInviluppoSLU);
  // No stretch holds a level outside both.
  ArmaturaParatia.tratti[1] = cPoint2D(600, 700);
  f->ZUGrid1RowChanged(n);
  EXPECT_TRUE(f->Label7->text().isEmpty()) << "no stretch: no value";
  ArmaturaParatia.tratti[1] = cPoint2D(600, 1200);
  f->SetPasso(-1, kInviluppoSLE);
  EXPECT_TRUE(f->Label7->text().isEmpty()) << "service checks have no fcd";
  // A concrete no window takes builds no section: no strength to show.
  ::Materiali.rbk = std::numeric_limits<double>::quiet_NaN();
  f->SetPasso(-1, kInviluppoSLU);
  EXPECT_TRUE(f->Label7->text().isEmpty()) << etichetta(f);
  f->close();
  DeliverDeletes();

  Costruisci({.progetto = {.tipo = TipoProva::Micropali}});
  OpzioniArmature.verificaMicropali = MICROPALI_SOLO_TUBOLARE;
  f = Apri(-1, kInviluppoSLU);
  EXPECT_EQ(f->Label7->text().left(7), "Wres = ");
  EXPECT_NE(f->Label7->text().toStdString(), std::string("Wres = ") + kNonApplicabile);
  f->close();
  DeliverDeletes();
  OpzioniArmature.diametroTubolare = 10;
  OpzioniArmature.spessoreTubolare = 99;
  f = Apri(-1, kInviluppoSLU);
  EXPECT_EQ(f->Label7->text().toStdString(), std::string("Wres = ") + kNonApplicabile) << "a tube without a bore";
}

TEST_F(VerificheSezioni, WallButtonsAskTheGraphicsWindow) {
  Costruisci();
  TfrmRisVerSez* f = Apri(0);
  f->btPrec->click();
  f->btInv->click();
  EXPECT_TRUE(grafica.chiamate.empty()) << "without the graphics window they do nothing";
  EXPECT_FALSE(f->btInv->isChecked());
  grafica.aperta = true;
  f->btPrec->click();
  f->btSucc->click();
  f->btInv->click();
  EXPECT_EQ(grafica.chiamate, (std::vector<std::string>{"prec", "succ", "inv"}));
  EXPECT_EQ(f->Passo, 0) << "the graphics window pushes the step back";
}

// An envelope over one stored step: the checks fill no envelope rows, so the
// step itself is shown, and INV cannot be pressed.
TEST_F(VerificheSezioni, EnvelopeOverOneStepShowsTheStep) {
  Costruisci({.progetto = {.passi = 1}});
  TfrmRisVerSez* f = Apri(-1, kInviluppoSLU);
  EXPECT_FALSE(f->btInv->isEnabled());
  EXPECT_EQ(f->Passo, 0);
  EXPECT_EQ(f->Inviluppo, kNessunInviluppo);
  EXPECT_EQ(Testo(f->griglie[0], 5, 1), Numero(RisVerifiche[0][0].Nu, FORZA1, 0));
  TfrmRisVerSezMuro* m = ApriMuro(-1, kInviluppoSLE);
  EXPECT_EQ(m->Passo, 0);
}

// Envelope rows naming a step that is not stored, or whose step has no node
// at the row's level: the resultants of that row read "---" where the
// stored row is read (the stress tab), the rest of the grid stays; the
// bending tab takes its own step at the row's level whatever the row
// names. A node map past what is stored, or without an entry, is no
// matter: the row's step is read at the row's level.
TEST_F(VerificheSezioni, EnvelopeRowsPastTheStoredResultsReadDashes) {
  Costruisci();
  const std::size_t slu = std::size_t(Passi());
  RisVerifiche[slu][0].Passo = 99;
  RisultatiAnalisi.PassoNodoInviluppo.resize(3);
  RisultatiAnalisi.PassoNodoInviluppo[1] = 5000;
  const std::int32_t passo4 = RisVerifiche[slu][3].Passo;
  RisSollecitazioni[std::size_t(passo4)][3].Y += 0.1;
  TfrmRisVerSez* f = Apri(-1, kInviluppoSLU);
  // Row 1 names step 99, row 4 a step with no node at its level.
  for (int r : {1, 4}) {
    SCOPED_TRACE(r);
    EXPECT_NE(Testo(f->griglie[0], 3, r), kNonApplicabile) << "the bending tab's own step";
    EXPECT_EQ(Testo(f->griglie[3], 2, r), kNonApplicabile);
    EXPECT_NE(Testo(f->griglie[0], 5, r), kNonApplicabile) << "the envelope's own values stay";
  }
  // Row 2's map names node 5000, row 5 has no map entry.
  for (int r : {2, 5}) EXPECT_NE(Testo(f->griglie[0], 3, r), kNonApplicabile) << r;
  RisVerifiche.resize(slu);  // no envelope rows at all
  f->SetPasso(-1, kInviluppoSLE);
  EXPECT_EQ(Testo(f->griglie[3], 6, 1), kNonApplicabile);
}

TEST_F(VerificheSezioni, StemGridReadsItsLevelsAreasAndStrutAngle) {
  Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
  TfrmRisVerSezMuro* f = ApriMuro(1);
  const std::vector<double> quote = GetNodiMuro();
  ASSERT_GE(quote.size(), 3u);
  for (ZUGrid* g : f->griglie) EXPECT_EQ(g->DataRowCount(), int(quote.size()));
  RisVerifiche[1][0].VRsd = 0;
  RisVerifiche[1][1].VRsd = 1200;
  RisVerifiche[1][1].CotTheta = 2.5;
  EXPECT_EQ(Testo(f->griglie[1], 8, 1), kNonApplicabile) << "no stirrup resistance, no strut angle";
  EXPECT_EQ(Testo(f->griglie[1], 8, 2), Numero(2.5, UDIM, 2));
  RisVerifiche[1][2].riservato15 = 3456;
  EXPECT_EQ(Testo(f->griglie[1], 6, 3), Numero(3456, FORZA1, 2)) << "the stem's own VRd";
  PassiAnalisi[0].Tipo = COMBINAZIONE_SLEQ;  // a step fills the service envelope
  f->SetPasso(-1, kInviluppoSLE);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Testo(f->griglie[3], 2, r), Numero(quote[std::size_t(r - 1)], LUNG1, 2));
  // Each stress of the service step a hair over that step's limit.
  MATERIALI m;
  GetMaterialiCombinazione(0, &m, 1);
  VERIFICA_SEZIONE& v = RisVerifiche[0][0];
  v.SigmaC = m.sigmaCls * 1.01 + 1;
  v.SigmaF = v.SigmaF2 = m.sigmaFerro * 1.01 + 1;
  v.Tau = m.tauC1 * 1.01 + 1;
  v.AreaFaccia2 = v.AreaFaccia1 = 1e6;
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(Colore(f->griglie[3], c, 1), kRossoFallito) << c;
  for (int c = 7; c <= 8; ++c) EXPECT_EQ(Colore(f->griglie[3], c, 1), clBlack) << "areas are never red";
}

// The stem's "VRd" is the resistance its factor was computed from, as the
// report prints it: the stored resistance without shear reinforcement when
// the record holds one, else the smaller of the strut and the stirrups;
// never the raw field, which the engine may leave 0.
TEST_F(VerificheSezioni, StemShearShowsTheResistanceOfItsFactor) {
  struct Caso {
    const char* nome;
    double riservato15, VRcd, VRsd, atteso;
  };
  const Caso casi[] = {{"stirrups govern", 0, 84765, 46032.68, 46032.68},
                       {"strut governs", 0, 30000, 46032.68, 30000},
                       {"without shear reinforcement", 3456, 84765, 46032.68, 3456}};
  Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
  TfrmRisVerSezMuro* f = ApriMuro(1);
  for (const Caso& c : casi) {
    VERIFICA_SEZIONE& v = RisVerifiche[1][2];
    v.riservato15 = c.riservato15;
    v.VRcd = c.VRcd;
    v.VRsd = c.VRsd;
    EXPECT_EQ(Testo(f->griglie[TVerificheSezioni::kTaglio], 6, 3), Numero(c.atteso, FORZA1, 2)) << c.nome;
  }
}

// An envelope that no checked step fills shows nothing of another step:
// the service envelope without service steps, the limit-state one under
// allowable stresses, in both windows; the level stays, every other cell
// reads "---", and no limit is shown. A filled envelope keeps its values.
TEST_F(VerificheSezioni, AnEnvelopeNoCheckedStepFillsReadsDashes) {
  struct Caso {
    const char* nome;
    std::int32_t metodo;
    std::int32_t vuoto, pieno;  // envelopes
  };
  const Caso casi[] = {{"limit states without service steps", 2, kInviluppoSLE, kInviluppoSLU},
                       {"allowable stresses", 1, kInviluppoSLU, kInviluppoSLE}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
    MetodoVerifica.metodo = c.metodo;
    // A stress in every record: the filled service envelope has one to show.
    for (std::int32_t k = 0; k < Passi(); ++k)
      for (VERIFICA_SEZIONE& v : RisVerifiche[std::size_t(k)]) v.SigmaC = 10;
    CalcolaInviluppoVerifiche();
    TfrmRisVerSez* f = Apri(-1, c.vuoto);
    TfrmRisVerSezMuro* m = ApriMuro(-1, c.vuoto);
    for (TVerificheSezioni* w : {static_cast<TVerificheSezioni*>(f), static_cast<TVerificheSezioni*>(m)}) {
      for (int s = 0; s < 4; ++s) {
        ZUGrid* g = w->griglie[std::size_t(s)];
        EXPECT_NE(Testo(g, 2, 1), kNonApplicabile) << "the level";
        for (int col = 3; col <= g->ColumnCount(); ++col) EXPECT_EQ(Testo(g, col, 1), kNonApplicabile) << s << " " << col;
      }
      EXPECT_EQ(w->ValoreCls->text().toStdString(), kNonApplicabile);
      w->SetPasso(-1, c.pieno);
      const int scheda = c.pieno == kInviluppoSLU ? TVerificheSezioni::kFlessione : TVerificheSezioni::kTensioni;
      EXPECT_NE(Testo(w->griglie[std::size_t(scheda)], 3, 1), kNonApplicabile);
    }
    f->close();
    m->close();
    DeliverDeletes();
  }
}

TEST_F(VerificheSezioni, StemArrowsStepTheWindowAloneOutOfTheEnvelope) {
  Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
  grafica.aperta = true;
  grafica.passo = -1;
  TfrmRisVerSezMuro* f = ApriMuro(-1, kInviluppoSLU);
  f->btSucc->click();
  EXPECT_EQ(f->Passo, 0);
  EXPECT_EQ(f->Inviluppo, kNessunInviluppo);
  EXPECT_EQ(f->Panel2->text().toStdString(), PassiAnalisi[0].GetNome(0));
  f->btPrec->click();
  EXPECT_EQ(f->Passo, Passi() - 1) << "before the first, the last";
  f->SetPasso(-1, kInviluppoSLU);
  f->btPrec->click();
  EXPECT_EQ(f->Passo, Passi() - 1) << "from the envelope, back to the last";
  EXPECT_TRUE(grafica.chiamate.empty()) << "the graphics window keeps its envelope";
  f->btInv->click();
  EXPECT_EQ(grafica.chiamate, std::vector<std::string>{"inv"});
}

TEST_F(VerificheSezioni, Screenshots) {
  for (int lingua : {0, 1}) {
    English(lingua != 0);
    Costruisci({.progetto = {.tipo = TipoProva::Setto}});
    TfrmRisVerSez* f = Apri(2);
    const char* nomi[4] = {"risversez_flessione", "risversez_taglio", "risversez_taglio96", "risversez_tensioni"};
    Lavoro.normativa = NORMATIVA_DM88_SL;
    f->SetPasso(-1, kInviluppoSLU);
    for (int s : {0, 2}) {
      f->Pages()->setCurrentIndex(s);
      Foto(*f, nomi[s]);
    }
    Lavoro.normativa = NORMATIVA_NTC2018;
    f->SetPasso(2, 0);
    f->Pages()->setCurrentIndex(1);
    Foto(*f, nomi[1]);
    f->SetPasso(-1, kInviluppoSLE);
    Foto(*f, nomi[3]);
    f->close();
    DeliverDeletes();
    Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
    TfrmRisVerSezMuro* m = ApriMuro(2);
    Foto(*m, "risversezmuro");
    m->close();
    DeliverDeletes();
  }
}

}  // namespace test_frmrisversez
