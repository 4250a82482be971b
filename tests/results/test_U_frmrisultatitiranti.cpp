// The anchor rows' results: the governing pull and resistance, the bonded
// length's safety factor, the steps of the selected row with the phases
// that do not have it in place, and the details of one row at one step.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "report/Esportazionesismica_sicurezza.h"
#include "report/Qorrel2.h"
#include "results/RisultatiComuni.h"
#include "results/U_frmdettristiranti.h"
#include "results/U_frmrisultatitiranti.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmrisultatitiranti {

using namespace prova_risultati;

class Tiranti : public RisultatiTest {
 protected:
  TfrmRisultatiTiranti* Apri() {
    auto* f = new TfrmRisultatiTiranti(&main);
    kit::Show(*f);
    return f;
  }
  static std::string Testo(ZUGrid* g, int c, int r) { return CellaDi(g, c, r).toString().toStdString(); }
};

TEST_F(Tiranti, GoverningPullKeepsTheEarlierStepOnTies) {
  struct Caso {
    const char* nome;
    std::vector<double> tiro;
    double tiroAtteso;
    std::optional<double> resistenzaAttesa;
  };
  const Caso casi[] = {{"a tie keeps the earlier step", {0, 500, 500, 200}, 500, 3000},
                       {"the largest pull governs", {100, 500, 700, 200}, 700, 100},
                       {"never pulled: no resistance", {0, 0, 0, 0}, 0, std::nullopt},
                       {"a step out of place does not govern", {100, 500, 700, 900}, 700, 100}};
  for (const Caso& c : casi) {
    RISULTATI_TIRANTE r;
    for (std::size_t k = 0; k < c.tiro.size(); ++k) r.tiro.Add(c.tiro[k]);
    // In place in the first three steps.
    for (double presente : {1.0, 1.0, 0.2, 0.0}) r.liste[2].Add(presente);
    const double minimi[4] = {9000, 3000, 100, 50};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 4; ++k) r.resistenze[std::size_t(i)].Add(minimi[k] + 1000 * i);
    const TiroGovernante g = GetTiroGovernante(r);
    EXPECT_EQ(g.tiro, c.tiroAtteso) << c.nome;
    EXPECT_EQ(g.resistenza, c.resistenzaAttesa) << c.nome;
  }
}

// A pull or a resistance that is not a number is one the analysis did not
// compute: the pull governs the row wherever it stands, and the least
// resistance of its step is not known.
TEST_F(Tiranti, AValueNotANumberGovernsTheRow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* nome;
    std::vector<double> tiro;
    int resistenzaIgnota;  // the step whose second resistance is not a number, -1 none
    bool tiroIgnoto;
    std::optional<double> resistenzaAttesa;  // nan: not a number
  };
  const Caso casi[] = {{"pull in the second step", {100, nan, 700, 200}, -1, true, 3000},
                       {"pull in the third step", {100, 500, 700, nan}, -1, false, 100},
                       {"resistance at the governing step", {100, 500, 700, 200}, 2, false, nan}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    RISULTATI_TIRANTE r;
    for (double t : c.tiro) r.tiro.Add(t);
    // In place in the first three steps.
    for (double presente : {1.0, 1.0, 0.2, 0.0}) r.liste[2].Add(presente);
    const double minimi[4] = {9000, 3000, 100, 50};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 4; ++k) r.resistenze[std::size_t(i)].Add(minimi[k] + 1000 * i);
    if (c.resistenzaIgnota >= 0) r.resistenze[1][c.resistenzaIgnota] = nan;
    const TiroGovernante g = GetTiroGovernante(r);
    EXPECT_EQ(std::isnan(g.tiro), c.tiroIgnoto) << g.tiro;
    if (!c.tiroIgnoto) {
      EXPECT_EQ(g.tiro, 700);
    }
    ASSERT_TRUE(g.resistenza.has_value());
    if (std::isnan(*c.resistenzaAttesa)) {
      EXPECT_TRUE(std::isnan(*g.resistenza)) << *g.resistenza;
    } else {
      EXPECT_EQ(*g.resistenza, *c.resistenzaAttesa);
    }
  }
}

// The governing resistance once kept its start, 10000000000 kg.
TEST_F(Tiranti, ARowNoStepPullsShowsNoResistance) {
  Costruisci();
  for (int k = 0; k < RisTiranti[0].tiro.Count(); ++k) RisTiranti[0].tiro[k] = 0;
  TfrmRisultatiTiranti* f = Apri();
  EXPECT_EQ(Testo(f->ZUGrid1, 4, 1), "--");
  EXPECT_EQ(Testo(f->ZUGrid1, 3, 1), "0");
  EXPECT_NE(Testo(f->ZUGrid1, 4, 2), "--") << "a pulled row keeps its resistance";
}

TEST_F(Tiranti, SafetyFactorByCalculationMode) {
  Costruisci();
  TfrmRisultatiTiranti* f = Apri();
  ZUGrid* g = f->ZUGrid1;
  ASSERT_EQ(g->DataRowCount(), 2);
  EXPECT_EQ(Testo(g, 8, 1), "--") << "a designed row";
  EXPECT_EQ(g->Column(8).cellBackground.value_or(0), clSilver);
  EXPECT_EQ(Testo(g, 8, 2), "0.71") << "given 6 m over necessary 8.5 m";
  EXPECT_EQ(g->Column(8).cellBackground.value_or(0), 14680021u);
  EXPECT_EQ(g->Column(8).textColorOverride, kRossoFallito);
  RisTiranti[1].valori[0] = 0;
  EXPECT_EQ(Testo(g, 8, 2), "1000.00") << "no necessary length";
  EXPECT_EQ(g->Column(8).textColorOverride, clBlack);
  EXPECT_EQ(Testo(g, 1, 2), "4.00");
  EXPECT_EQ(f->GroupBox1->title().toStdString(), " Dettagli tirante 1 (y = 1.50 m) ");
  EXPECT_EQ(f->Label1->text().toStdString(), "--------");
}

TEST_F(Tiranti, StepsBeforeTheRowIsPlacedReadDashes) {
  Costruisci();
  TfrmRisultatiTiranti* f = Apri();
  f->ZUGrid1RowChanged(1);  // placed in phase 2
  ZUGrid* g = f->ZUGrid2;
  EXPECT_EQ(f->GroupBox1->title().toStdString(), " Dettagli tirante 2 (y = 4.00 m) ");
  // Pull, displacement, lengths and force per metre: the analysis's zeros
  // at a step without the row are no values.
  for (int r : {1, 2}) {
    for (int c : {3, 4, 5, 6, 7}) EXPECT_EQ(Testo(g, c, r), "---") << r << " column " << c;
    EXPECT_NE(Testo(g, 2, r), "---") << "the excavation is shown at every step";
    f->ZUGrid2RowChanged(r - 1);
    EXPECT_EQ(f->Label1->text().toStdString(), "u = --- * v = ---") << r;
  }
  for (int c : {3, 4, 5, 6}) EXPECT_NE(Testo(g, c, 3), "---") << "column " << c;
  EXPECT_EQ(Testo(g, 3, 3), "36000");
  EXPECT_NE(Testo(g, 7, 3).find(" * "), std::string::npos);
  EXPECT_EQ(Testo(g, 1, 3).rfind("3 * ", 0), 0u);
  Dimensioni.lunghezza = 0;
  EXPECT_EQ(Testo(g, 7, 3), "---") << "no length in plan, no value per metre";
  f->ZUGrid2RowChanged(2);
  EXPECT_EQ(f->Label1->text().toStdString().rfind("u = ", 0), 0u);
  EXPECT_EQ(f->Label1->text().toStdString().find("---"), std::string::npos);
  // A results file before 20220623 stores no head displacement: none shown.
  RisTiranti[1].liste[1].Clear();
  f->ZUGrid2RowChanged(2);
  EXPECT_EQ(f->Label1->text().toStdString(), "u = --- * v = ---");
  f->ZUGrid2DblClick();
  ASSERT_NE(frmDettRisTiranti.Get(), nullptr);
  EXPECT_EQ(frmDettRisTiranti->Fila, 1);
  ZUGrid* d = frmDettRisTiranti->ZUGrid2;
  EXPECT_EQ(Testo(d, 4, 1), "6.00") << "a checked row's given bonded length";
  f->ZUGrid2RowChanged(0);
  EXPECT_EQ(frmDettRisTiranti->Passo, 0) << "the details follow the step";
  for (int c : {5, 6, 7}) EXPECT_EQ(Testo(d, c, 1), "---") << c;
  f->close();
  DeliverDeletes();
  EXPECT_EQ(frmDettRisTiranti.Get(), nullptr) << "closing the anchors closes the details";
}

// Whether a row stands at a step is the analysis's per-step flag for every
// reader: the window (pull, details), the report's tables and the filing
// agree on it, whatever the phases say, and a flag other than 0 or 1 means
// in place everywhere or nowhere.
TEST_F(Tiranti, EveryReaderTakesTheRowInPlaceAlike) {
  const struct {
    const char* nome;
    double presente;  // row 1's flag at step 3; 0 at the others
    bool inOpera;
  } casi[] = {{"engineFlag", 1.0, true}, {"fractionalFlag", 0.2, true}, {"outOfPlace", 0.0, false}};
  for (const auto& c : casi) {
    Costruisci();
    for (RISULTATI_TIRANTE& r : RisTiranti)
      for (int k = 0; k < r.liste[2].Count(); ++k) r.liste[2][k] = 0;
    RisTiranti[0].liste[2][2] = c.presente;
    RisTiranti[0].tiro[2] = 45000;  // 72000 / 45000 = 1.6
    RisTiranti[0].resistenze[1][2] = 72000;
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) Relazione.Combinazioni.Add(1);
    TfrmRisultatiTiranti* f = Apri();
    f->ZUGrid1RowChanged(0);
    EXPECT_EQ(Testo(f->ZUGrid2, 3, 3) == "45000", c.inOpera) << c.nome << " window " << Testo(f->ZUGrid2, 3, 3);
    f->close();
    DeliverDeletes();
    auto* d = new TfrmDettRisTiranti(&main, 2, 0);
    EXPECT_EQ(Testo(d->ZUGrid2, 6, 1) == "72000", c.inOpera) << c.nome << " details";
    // The hierarchy's pull-out resistance is the grid's R1: none where the grid has none.
    const bool sfilamento = !d->Label2->text().contains(QString::fromUtf8(kNonApplicabile));
    EXPECT_EQ(sfilamento, Testo(d->ZUGrid2, 5, 1) != kNonApplicabile) << c.nome << " " << d->Label2->text().toStdString();
    EXPECT_EQ(sfilamento, c.inOpera) << c.nome;
    d->close();
    DeliverDeletes();
    const auto righe = [](const std::function<void(RelazioneQOR&)>& scrivi) {
      return risultati_prova::Corpo(capitoli_prova::Rtf(scrivi, false));
    };
    // A row in place at no step: the critical table is the chapter's one line.
    const auto critica = righe([](RelazioneQOR& r) { r.ScriviTirantiCritici(0); });
    ASSERT_EQ(critica.empty(), !c.inOpera) << c.nome;
    if (c.inOpera) {
      EXPECT_EQ(critica[0].back(), "3") << c.nome << " report critical step";
    }
    const auto passi = righe([](RelazioneQOR& r) { r.ScriviRisultatiTiranti(); });
    // The step's table and its hierarchy check, or nothing.
    EXPECT_EQ(!passi.empty(), c.inOpera) << c.nome << " report per step";
    const std::optional<double> deposito = FSCollassoTiranti();
    EXPECT_EQ(deposito.has_value(), c.inOpera) << c.nome << " filing";
    if (deposito && c.inOpera) {
      EXPECT_NEAR(*deposito, 1.6, 1e-12) << c.nome;
    }
  }
}

TEST_F(Tiranti, HierarchyOnlyForActiveAnchorsUnderNtc) {
  struct Caso {
    std::int32_t normativa, fila;
    bool visibile, valori;
  };
  const Caso casi[] = {{3, 0, true, true}, {3, 1, true, false}, {2, 0, true, true}, {1, 0, false, true}};
  for (const Caso& c : casi) {
    Costruisci({.normativa = c.normativa});
    auto* d = new TfrmDettRisTiranti(&main, 3, c.fila);
    kit::Show(*d);
    EXPECT_EQ(d->GroupBox1->isVisible(), c.visibile) << c.normativa;
    EXPECT_EQ(d->Label1->text().toStdString() == "---", !c.valori) << c.fila;
    if (c.valori) {
      EXPECT_EQ(d->Label2->text().toStdString(), "Resistenza a sfilamento della fondazione     90000  [kg]");
    }
    d->close();
    DeliverDeletes();
  }
}

TEST_F(Tiranti, ScreenshotsInBothLanguages) {
  for (int lingua = 0; lingua < 2; ++lingua) {
    English(lingua == 1);
    Costruisci();
    TfrmRisultatiTiranti* f = Apri();
    EXPECT_EQ(f->windowTitle(), lingua ? "Anchors results" : "Risultati Tiranti");
    f->ZUGrid2RowChanged(2);
    Foto(*f, "tiranti");
    f->ZUGrid2DblClick();
    Foto(*frmDettRisTiranti.Get(), "dettagli_tiranti");
    f->close();
    DeliverDeletes();
  }
}

}  // namespace test_frmrisultatitiranti
