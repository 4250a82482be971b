// The crack-width window: red only above the limit, the critical section
// with uncracked sections last, stepping through the service steps with the
// rare ones skipped when no rare limit is set, no step to show, the labels,
// and a micropile wall with a stem listing only the stem.

#include "results/U_frmrisfessurazione.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "controls/Zugrid.h"
#include "foundation/Zu_lingua.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "results/RisultatiComuni.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmrisfessurazione {

using namespace prova_risultati;

// Fixture for the crack window. Prepara builds a project and gives each step a type and blank
// crack records, the test then sets widths and limits, and Apri shows the window. The order
// matters because Costruisci inside Prepara rebuilds the data that the test goes on to change.
class Fessurazione : public RisultatiTest {
 protected:
  // The project with the given step types and crack records on every node.
  void Prepara(std::vector<std::int32_t> tipi, const Variante& v = {}) {
    Costruisci(v);
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) {
      // The last type given repeats for the remaining steps, so a single entry covers them all:
      // with two types and four steps the order is first, second, second, second. The list must
      // not be empty, since size() - 1 would wrap round and the index would run past its end.
      PassiAnalisi[k].Tipo = tipi[std::min(k, tipi.size() - 1)];
      const std::size_t n = std::size_t(PassiAnalisi[k].NumeroNodi);
      // Both outer lists must have an entry for step k before it is filled. Repeating the resize
      // on later turns changes nothing.
      RisFessurazione.resize(PassiAnalisi.size());
      RisDettaglioFessurazione.resize(PassiAnalisi.size());
      RisFessurazione[k].assign(n, RISULTATO_FESSURE());
      RisDettaglioFessurazione[k].assign(n, DATI_FESSURAZIONE());
      // The levels come from the stress resultants of the same nodes, so crack rows and stress
      // rows line up node by node.
      for (std::size_t i = 0; i < n; ++i) RisFessurazione[k][i].Y = RisSollecitazioni[k][i].Y;
    }
  }
  TfrmRisFessurazione* Apri() {
    auto* f = new TfrmRisFessurazione(&main);
    frmRisFessurazione.Set(f);
    kit::Show(*f);
    return f;
  }
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
  static TColor Fondo(ZUGrid* g, int c, int r) {
    // The grid keeps the background on the column, not on the cell. Reading the cell first makes
    // the column hold the colour for that row; without this call the colour of the row read last
    // would come back.
    CellaDi(g, c, r);
    return g->Column(c).cellBackground.value_or(clNone);
  }
};

TEST_F(Fessurazione, WidthAtTheLimitIsNotRedAndUncrackedSectionsRankLast) {
  Prepara({COMBINAZIONE_SLEF});
  // The widths below are set as fractions of this limit, so the test does not depend on its value.
  // It must be above zero for the fractions to differ.
  const double limite = OpzioniSLE[0].GetLimiteApertura(PassiAnalisi[0]);
  ASSERT_GT(limite, 0);
  std::vector<RISULTATO_FESSURE>& f = RisFessurazione[0];
  f[1].wk = limite;
  // One per cent over the limit is the only width here that fails. Node 1 sits exactly on the
  // limit and node 5 at half of it.
  f[2].wk = limite * 1.01;
  f[5].wk = limite / 2;  // measure 2.02 .. 1: node 2 is the worst
  TfrmRisFessurazione* w = Apri();
  ASSERT_EQ(w->Passo, 0);
  // Row r shows node r - 1, so rows 2 and 3 are nodes 1 and 2. The comparison is strict: a width
  // equal to the limit keeps the white background.
  EXPECT_EQ(Fondo(w->ZUGrid1, 10, 2), 16777215) << "at the limit";
  EXPECT_EQ(Fondo(w->ZUGrid1, 10, 3), kRossoFallito);
  EXPECT_EQ(Testo(w->ZUGrid1, 11, 1), Numero(limite, LUNG3, 3));
  EXPECT_EQ(w->NodoParatia, 2);
  EXPECT_EQ(Testo(w->ZUGrid2, 1, 1), "P");
  EXPECT_EQ(Testo(w->ZUGrid2, 2, 1), Numero(f[2].Y, LUNG1, 2));
  EXPECT_EQ(w->ZUGrid2->DataRowCount(), 1) << "no stem wall: the wall's row only";
  EXPECT_EQ(w->Panel2->text().toStdString(), "Comb. 1 - Frequente");
  // Only uncracked sections: none beats another, the first stays.
  for (RISULTATO_FESSURE& r : f) r.wk = 0;
  // A tenth of the limit is a harmless crack, yet node 4 becomes critical because the other
  // sections have no crack at all.
  f[4].wk = limite / 10;
  // The records changed under an open window; SetPasso makes it look for the critical section
  // again.
  w->SetPasso();
  EXPECT_EQ(w->NodoParatia, 4) << "a zero width ranks after any crack";
}

TEST_F(Fessurazione, RareStepsSkippedWithoutARareLimit) {
  struct Caso {
    const char* nome;
    std::int32_t limiteRara;
    std::vector<std::int32_t> passi;  // steps shown by ">>" from the first
  };
  // The types are rare, frequent, rare, quasi-permanent. Without a rare limit steps 0 and 2 drop
  // out, so the window opens on 1, goes to 3 and wraps back to 1. With a limit it walks 0, 1, 2.
  const Caso casi[] = {{"no rare limit", 0, {1, 3, 1}}, {"a rare limit", 1, {0, 1, 2}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Prepara({COMBINAZIONE_SLER, COMBINAZIONE_SLEF, COMBINAZIONE_SLER, COMBINAZIONE_SLEQ});
    // Set after Prepara, which rebuilds the project, and before Apri, because the first step shown
    // already depends on it. Both option sets get the same limit, so it does not matter which of
    // them the window consults.
    OpzioniSLE[0].LimiteRara = OpzioniSLE[1].LimiteRara = c.limiteRara;
    TfrmRisFessurazione* w = Apri();
    EXPECT_EQ(w->Passo, c.passi[0]);
    w->btSucc->click();
    EXPECT_EQ(w->Passo, c.passi[1]);
    w->btSucc->click();
    EXPECT_EQ(w->Passo, c.passi[2]);
    w->close();
    DeliverDeletes();
  }
  Prepara({COMBINAZIONE_SLER, COMBINAZIONE_SLEF, COMBINAZIONE_SLER, COMBINAZIONE_SLEQ});
  TfrmRisFessurazione* w = Apri();
  w->btPrec->click();
  // Back from the first step shown wraps to the last, whether the window opened on step 0 or had
  // skipped it and opened on step 1.
  EXPECT_EQ(w->Passo, 3);
  EXPECT_EQ(w->Panel2->text().toStdString(), "Comb. 4 - Quasi Permanente");
}

// The fourth phase is seismic: with the seismic service checks off the
// checks skip it and its crack records hold nothing, so the arrows pass it
// by; with them on it is shown.
TEST_F(Fessurazione, ArrowsPassBySeismicServiceStepsTheChecksSkip) {
  // The last entry of each list is where the third click lands: back on 0 when step 3 is passed
  // by, on 3 when it is shown.
  struct Caso {
    const char* nome;
    std::int32_t sismiche;
    std::vector<std::int32_t> passi;  // steps shown by ">>" from the first
  };
  const Caso casi[] = {{"seismic service checks off", 0, {0, 1, 2, 0}},
                       {"seismic service checks on", 1, {0, 1, 2, 3}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // All steps get the same type, so only the seismic flag of the fourth can set it apart.
    Prepara({COMBINAZIONE_ESE});
    ASSERT_TRUE(PassiAnalisi[paratia_prova::kPassoSismico].Sismico);
    // The switch for the seismic service checks is held in this field.
    OpzioniSLE[0].riservato = c.sismiche;
    TfrmRisFessurazione* w = Apri();
    EXPECT_EQ(w->Passo, c.passi[0]);
    for (std::size_t i = 1; i < c.passi.size(); ++i) {
      w->btSucc->click();
      EXPECT_EQ(w->Passo, c.passi[i]) << i;
    }
    w->btPrec->click();
    // The step before the last one reached is 2 in both cases: from 0 the back arrow wraps past
    // the skipped step 3, and from 3 it simply goes down by one.
    EXPECT_EQ(w->Passo, c.passi[c.passi.size() - 2]) << "back";
    w->close();
    DeliverDeletes();
  }
}

TEST_F(Fessurazione, NoQualifyingStepLeavesEmptyGridsAndDisabledArrows) {
  Prepara({COMBINAZIONE_SLER});
  // With every step rare and no rare limit in either option set, there is nothing the window could
  // show.
  OpzioniSLE[0].LimiteRara = OpzioniSLE[1].LimiteRara = 0;
  TfrmRisFessurazione* w = Apri();
  // -1 stands for no step, so it must not be used as an index into the results; the grids stay
  // empty and the arrows are disabled.
  EXPECT_EQ(w->Passo, -1);
  EXPECT_EQ(w->ZUGrid1->DataRowCount(), 0);
  EXPECT_EQ(w->ZUGrid2->DataRowCount(), 0);
  EXPECT_EQ(w->Panel2->text().toStdString(), kNonApplicabile);
  EXPECT_FALSE(w->btPrec->isEnabled());
  EXPECT_FALSE(w->btSucc->isEnabled());
}

// The two classes are joined into one name when they agree and listed apart when they differ.
// Without a stem the wall class does not count: in the first case it is 2, but only class 1 is
// named.
TEST_F(Fessurazione, EnvironmentAndReinforcementLabels) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    std::int32_t paratia, muro, sensibilita;
    bool inglese;
    const char* ambiente;
    const char* armatura;
  };
  const Caso casi[] = {
      {"wall alone", TipoProva::Pali, 1, 2, 0, false, "Ambiente : moderatamente aggressivo", "Armatura: sensibile"},
      {"stem, same class", TipoProva::PaliConMuro, 2, 2, 1, false, "Ambiente : molto aggressivo",
       "Armatura: poco sensibile"},
      {"stem, other class", TipoProva::PaliConMuro, 0, 2, 0, false,
       "Ambiente : pali  poco aggressivo - muro molto aggressivo", "Armatura: sensibile"},
      {"english, stem, same class", TipoProva::PaliConMuro, 2, 2, 1, true, "Environment: Very aggressive",
       "Reinforcement: few sensitive"},
      {"english, stem, other class", TipoProva::PaliConMuro, 0, 2, 0, true,
       "Environment: piles few aggressive - wall Very aggressive", "Reinforcement: sensitive"},
      // A class past the table names nothing rather than reading past it.
      {"class out of range", TipoProva::Pali, 7, 0, 0, false, "Ambiente : ", "Armatura: sensibile"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    English(c.inglese);
    Prepara({COMBINAZIONE_SLEF}, {.progetto = {.tipo = c.tipo}});
    // Option set 0 belongs to the piles and set 1 to the stem. The reinforcement label follows set
    // 0 alone, where 0 reads as sensitive and 1 as less so.
    OpzioniSLE[0].Ambiente = c.paratia;
    OpzioniSLE[1].Ambiente = c.muro;
    OpzioniSLE[0].Sensibilita = c.sensibilita;
    TfrmRisFessurazione* w = Apri();
    EXPECT_EQ(w->lblAmbiente->text().toStdString(), c.ambiente);
    EXPECT_EQ(w->lblArmatura->text().toStdString(), c.armatura);
    EXPECT_EQ(w->Legenda->isHidden(), Tipologia.muro == 0);
    std::vector<std::string> legenda;
    // The legend's texts are compared in order, stem before piles, and also when the legend is
    // hidden.
    for (const QLabel* l : w->Legenda->findChildren<QLabel*>()) legenda.push_back(l->text().toStdString());
    const std::vector<std::string> attesa = c.inglese ? std::vector<std::string>{"wall", "piles"}
                                                       : std::vector<std::string>{"muro", "pali"};
    EXPECT_EQ(legenda, attesa);
    w->close();
    DeliverDeletes();
  }
}

// A 1 m stem: sections 0 to 4, whatever boundary the file stores.
TEST_F(Fessurazione, MicropilesWithAStemListTheStemOnly) {
  Prepara({COMBINAZIONE_SLEF}, {.progetto = {.tipo = TipoProva::Micropali}});
  // The stem is added by hand after the build. Nodes are 0.25 m apart, so 1.0 m ends at node 4 and
  // gives the five rows expected below.
  Tipologia.muro = 1;
  Muro.altezza = 1.0;
  // A boundary that disagrees with the stem's height: rows counted from it would not come to five.
  for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = 7;
  TfrmRisFessurazione* w = Apri();
  EXPECT_EQ(w->ZUGrid1->DataRowCount(), 5);
  EXPECT_EQ(Fondo(w->ZUGrid1, 1, 5), 13158600) << "stem rows are grey";
  // The critical-section grid still has a row for the piles and one for the stem, though the list
  // above holds stem sections only.
  ASSERT_EQ(w->ZUGrid2->DataRowCount(), 2);
  EXPECT_EQ(Testo(w->ZUGrid2, 1, 2), "M");
  EXPECT_EQ(Fondo(w->ZUGrid2, 1, 1), 16773340);
}

TEST_F(Fessurazione, Screenshots) {
  for (int lingua : {0, 1}) {
    English(lingua != 0);
    Prepara({COMBINAZIONE_SLEF}, {.progetto = {.tipo = TipoProva::PaliConMuro}});
    for (PASSO_ANALISI& p : PassiAnalisi) p.PrimoNodoParatia = 8;
    for (std::size_t i = 0; i < RisFessurazione[0].size(); ++i) {
      // The widths run from 0 to 0.30 in steps of 0.05 and start again every seven nodes, which
      // mixes uncracked sections with cracked ones in the picture.
      RisFessurazione[0][i].wk = 0.05 * double(i % 7);
      RisFessurazione[0][i].sr = 120 + double(i);
      RisFessurazione[0][i].epsSm = 0.0004;
    }
    TfrmRisFessurazione* w = Apri();
    Foto(*w, "fessurazione");
    w->close();
    DeliverDeletes();
  }
}

}  // namespace test_frmrisfessurazione
