// The circle filter: the range of its step's safety factors, the three
// filters and their bounds as the stability view applies them, Enter
// applying the bound being typed, and its single instance.

#include "app/FiltroCerchi.h"

#include <QLabel>
#include <QPushButton>
#include <limits>
#include <vector>

#include "app/Accessori.h"
#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "model/Dati.h"
#include "model/Stabilita.h"
#include "tests/common/WindowKit.h"

namespace test_FiltroCerchi {

class FiltroCerchi : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    griglia_ = GrigliaCerchi;
    stabilita_ = Lavoro.risultatiStabilita;
    // Step 1: five circles, two on which the wall resists.
    GrigliaCerchi.assign(3, {});
    for (double fs : {1.1, 1.2, 1.35, 1.5, 2.25}) {
      CERCHIO_CRITICO c;
      c.FS = fs;
      c.ResistenzaParatia = fs < 1.3 ? 10 : 0;
      GrigliaCerchi[1].push_back(c);
    }
    Lavoro.risultatiStabilita = 1;
  }
  void TearDown() override {
    if (frmFiltro) frmFiltro->close();
    DeliverDeletes();
    GrigliaCerchi = griglia_;
    Lavoro.risultatiStabilita = stabilita_;
    AzzeraRegistro();
    kit::WindowTest::TearDown();
  }
  // The filter on step `passo`, applied as the stability view does: the
  // safety factors of the circles that pass.
  TfrmFiltro& Apri(std::int32_t passo) {
    auto* f = new TfrmFiltro(&main, passo, [this, passo](int modo, double a, double b) {
      disegnati.clear();
      for (const CERCHIO_CRITICO& c : GetCerchiPasso(passo, modo, a, b)) disegnati.push_back(c.FS);
      ++applicati;
    });
    kit::Show(*f);
    return *f;
  }
  static QString Testo(TfrmFiltro& f, const char* nome) { return kit::Find<QLabel>(&f, nome)->text(); }

  std::vector<double> disegnati;
  int applicati = 0;

 private:
  std::vector<std::vector<CERCHIO_CRITICO>> griglia_;
  std::int32_t stabilita_ = 0;
};

TEST_F(FiltroCerchi, TheRangeOfTheStepsSafetyFactors) {
  struct Caso {
    const char* nome;
    std::int32_t risultati;
    std::int32_t passo;
    const char* minimo;
    const char* massimo;
  };
  const Caso casi[] = {
      {"the step's circles", 1, 1, "Fsmin = 1.100", "Fsmax = 2.250"},
      {"a step without circles has no range", 1, 0, "---", "---"},
      {"a step past the grid", 1, 7, "---", "---"},
      {"no stability results", 0, 1, "---", "---"},
  };
  for (const Caso& c : casi) {
    Lavoro.risultatiStabilita = c.risultati;
    TfrmFiltro& f = Apri(c.passo);
    EXPECT_EQ(Testo(f, "Label1"), c.minimo) << c.nome;
    EXPECT_EQ(Testo(f, "Label2"), c.massimo) << c.nome;
    f.close();
  }
}

// A circle whose stored factor is not a number is one the analysis did not
// compute: it is the least ("--"), wherever it stands among the others, and
// the greatest is still the greatest number.
TEST_F(FiltroCerchi, ACircleWhoseFactorIsNotANumberIsTheLeast) {
  for (std::size_t i : {0u, 2u, 4u}) {
    const std::vector<CERCHIO_CRITICO> sani = GrigliaCerchi[1];
    GrigliaCerchi[1][i].FS = std::numeric_limits<double>::quiet_NaN();
    TfrmFiltro& f = Apri(1);
    EXPECT_EQ(Testo(f, "Label1").toStdString(), "Fsmin = --") << i;
    EXPECT_EQ(Testo(f, "Label2").toStdString(), i == 4 ? "Fsmax = 1.500" : "Fsmax = 2.250") << i;
    f.close();
    GrigliaCerchi[1] = sani;
  }
}

TEST_F(FiltroCerchi, EachFilterDrawsTheCirclesThatPass) {
  TfrmFiltro& f = Apri(1);
  EXPECT_EQ(f.windowTitle(), "Filtro sulle superfici analizzate");
  EXPECT_EQ(f.Radio("RadioGroup1")->ItemIndex(), -1);
  f.Button("BtApplica")->click();
  EXPECT_EQ(applicati, 1);
  EXPECT_TRUE(disegnati.empty()) << "no item chosen: no circle";
  kit::ChooseItem(f.Radio("RadioGroup1"), 0);
  kit::Type(f.Edit("ZUEdit1"), "1.2");
  kit::Type(f.Edit("ZUEdit2"), "1.5");
  kit::Screenshot(f, "filtro");
  kit::Key(Qt::Key_Return);
  EXPECT_EQ(f.fsMax, 1.5) << "Enter commits the bound being typed";
  EXPECT_EQ(disegnati, (std::vector<double>{1.2, 1.35, 1.5})) << "both bounds included";
  kit::Type(f.Edit("ZUEdit1"), "2");
  f.Button("BtApplica")->click();
  EXPECT_TRUE(disegnati.empty()) << "lower bound above the upper one";
  kit::ChooseItem(f.Radio("RadioGroup1"), 1);
  f.Button("BtApplica")->click();
  EXPECT_EQ(disegnati, (std::vector<double>{1.1, 1.2}));
  kit::ChooseItem(f.Radio("RadioGroup1"), 2);
  f.Button("BtApplica")->click();
  EXPECT_EQ(disegnati, (std::vector<double>{1.35, 1.5, 2.25}));
  EXPECT_TRUE(f.isVisible()) << "the filter stays open";
  kit::Type(f.Edit("ZUEdit2"), "101");
  const int prima = applicati;
  f.Button("BtApplica")->click();
  EXPECT_EQ(applicati, prima) << "a refused bound applies nothing";
  EXPECT_EQ(f.fsMax, 1.5);
}

TEST_F(FiltroCerchi, OneInstanceOpenedByTheGraphicsWindow) {
  InstallaAccessori();
  ContestoCompagna c;
  c.passo = 1;
  ASSERT_TRUE(ApriCompagna(Compagna::Filtro, c));
  TfrmFiltro* primo = frmFiltro;
  ASSERT_NE(primo, nullptr);
  EXPECT_TRUE(primo->windowFlags() & Qt::WindowStaysOnTopHint);
  ApriCompagna(Compagna::Filtro, c);
  EXPECT_EQ(frmFiltro.Get(), primo);
  kit::ChooseItem(primo->Radio("RadioGroup1"), 2);
  primo->Button("BtApplica")->click();  // no graphics window: nothing happens
  primo->Button("BtEsci")->click();
  EXPECT_EQ(frmFiltro.Get(), nullptr);
  EXPECT_FALSE(CompagnaAperta(Compagna::Filtro));
}

}  // namespace test_FiltroCerchi
