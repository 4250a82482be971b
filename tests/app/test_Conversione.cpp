// The unit converter: its factors by hand-checked cases, the window's
// results as typed and clicked, the values kept between openings, the
// double-click zoom and its picture.

#include "app/Conversione.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <numbers>

#include "app/Comandi.h"
#include "app/ComandiPrincipali.h"
#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "tests/common/WindowKit.h"

namespace test_Conversione {

// The values typed are held in a global array that outlives the window, so the fixture saves the
// array and puts it back; otherwise one test's numbers would show up in the next one's window.
class Conversione : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    valori_ = ValoriConversione;
  }
  void TearDown() override {
    ValoriConversione = valori_;
    kit::WindowTest::TearDown();
  }
  static QString Testo(TfrmConversione& f, const char* nome) { return kit::Find<QLabel>(&f, nome)->text(); }

 private:
  std::array<double, NUMERO_GRANDEZZE> valori_{};
};

TEST_F(Conversione, FactorsOfEveryQuantity) {
  struct Caso {
    const char* nome;
    Grandezza g;
    // Positions in the quantity's list of units, counted from 0: the value is read in unit `da`
    // and wanted in unit `a`.
    int da, a;
    double valore, atteso;
  };
  const Caso casi[] = {
      {"1 kg is 9.80665 N", GRANDEZZA_FORZE, 1, 3, 1, 9.80665},
      {"1 N is 0.10197 kg, not the inverse", GRANDEZZA_FORZE, 3, 1, 1, 0.10197},
      {"dyn row is the N row over 1e5", GRANDEZZA_FORZE, 7, 3, 1, 1e-5},
      {"klb row is the lb row times 1e3", GRANDEZZA_FORZE, 8, 1, 2, 907.18486},
      {"t/m2 row is the kg/cm2 row over 10", GRANDEZZA_PRESSIONI, 3, 11, 1, 9.80665},
      {"MPa row is the N/cm2 row times 100", GRANDEZZA_PRESSIONI, 12, 0, 1, 10.197},
      {"atm to kPa", GRANDEZZA_PRESSIONI, 13, 11, 1, 101.325},
      {"1 t/m3 in kN/m3", GRANDEZZA_PESI, 5, 9, 1, 9.80665},
      {"lb/ft3 to kg/m3", GRANDEZZA_PESI, 13, 3, 1, 16.018463},
      {"m to cm", GRANDEZZA_LUNGHEZZE, 2, 1, 3.5, 350},
      {"ft to in", GRANDEZZA_LUNGHEZZE, 4, 3, 2, 24},
      {"m2 to cm2", GRANDEZZA_SUPERFICI, 2, 1, 1, 10000},
      {"cm3 row is the mm3 row times 1e3", GRANDEZZA_VOLUMI, 1, 2, 1, 1e-6},
      {"gon to degrees", GRANDEZZA_ANGOLI, 1, 0, 100, 90},
      {"litres a second to m3/h", GRANDEZZA_PORTATE, 2, 0, 1, 3.6},
      {"m3/h to litres a day", GRANDEZZA_PORTATE, 0, 4, 1, 24000},
      {"cm/s to m/s", GRANDEZZA_VELOCITA, 3, 0, 5, 0.05},
      {"m/s to km/h", GRANDEZZA_VELOCITA, 0, 11, 10, 36},
      {"ft/day to m/s", GRANDEZZA_VELOCITA, 10, 0, 1, 1 / (3.2808399 * 86400)},
      {"zero stays zero", GRANDEZZA_PRESSIONI, 17, 0, 0, 0},
      {"an item outside the list gives 0", GRANDEZZA_FORZE, 9, 0, 1, 0},
      {"a negative item gives 0", GRANDEZZA_PORTATE, 0, -1, 1, 0},
  };
  // The tolerance is relative above 1 and fixed below it: 24000 may be off by 0.000024, while
  // 0.00001 may be off by 1e-9, a part in ten thousand.
  for (const Caso& c : casi)
    EXPECT_NEAR(Converti(c.g, c.da, c.a, c.valore), c.atteso, 1e-9 * std::max(1.0, c.atteso)) << c.nome;
}

TEST_F(Conversione, SlopeComparesTheAngleInDegrees) {
  struct Caso {
    const char* nome;
    int da;
    double valore;
    const char* atteso;
  };
  // The slope is a percentage, 100 times the tangent. 45 degrees falls just short of 100 because
  // the degree is taken as 0.017453292 radians. The gon and radian cases show that the limit is
  // tested after conversion: 90 gon is 81 degrees and has a slope, while 1.6 rad is about 91.7
  // degrees and has none.
  const Caso casi[] = {
      {"45 degrees", 0, 45, "99.9999953205"},
      {"90 degrees", 0, 90, "Verticale"},
      {"above 90 degrees", 0, 91, "Impossibile"},
      {"90 gon is 81 degrees", 1, 90, "631.375052924"},
      {"100 gon is the right angle", 1, 100, "Verticale"},
      {"1.6 rad is past the right angle", 2, 1.6, "Impossibile"},
      {"zero", 2, 0, "0"},
  };
  for (const Caso& c : casi) EXPECT_EQ(Pendenza(c.da, c.valore), c.atteso) << c.nome;
}

TEST_F(Conversione, ResultsFollowTheValueTypedAndTheUnitsClicked) {
  auto* f = new TfrmConversione(&main);
  kit::Show(*f);
  EXPECT_EQ(f->windowTitle(), "Conversione unità di misura");
  ASSERT_EQ(f->Pages()->count(), NUMERO_GRANDEZZE);
  EXPECT_EQ(f->Pages()->currentIndex(), 0);
  EXPECT_EQ(f->Pages()->tabText(8), "Velocità/Permeabilità");
  EXPECT_EQ(Testo(*f, "Risultato1"), "9.80665") << "1 kg to N at opening";
  EXPECT_EQ(Testo(*f, "Risultato7"), "0.017453292") << "1 degree to radians";
  EXPECT_EQ(Testo(*f, "Risultato8"), "1") << "flows unconverted at opening";
  EXPECT_EQ(Testo(*f, "Risultato9"), "1");
  EXPECT_EQ(f->Radio("rgAngA")->Items()[1], "Centesiamli      (gon)");

  // Item 3 is N and item 1 is kg, as in the table of factors, so the opening conversion is turned
  // round: 1 N gives 0.10197, and the 2 typed next gives 0.20394.
  kit::ChooseItem(f->Radio("rgFDa"), 3);
  kit::ChooseItem(f->Radio("rgFa"), 1);
  EXPECT_EQ(Testo(*f, "Risultato1"), "0.10197");
  kit::Type(f->Edit("ZUEdit1"), "2");
  // Enter must take the value while the edit still has the focus; the angle edit below is tried by
  // leaving it instead.
  kit::Key(Qt::Key_Return);
  EXPECT_EQ(ValoriConversione[GRANDEZZA_FORZE], 2);
  EXPECT_EQ(Testo(*f, "Risultato1"), "0.20394") << "Enter takes the value";

  f->Pages()->setCurrentIndex(6);
  kit::Type(f->Edit("ZUEdit7"), "90");
  kit::Leave(f->Edit("ZUEdit7"));
  EXPECT_EQ(Testo(*f, "Pendenza"), "Verticale");
  // 401 is one past the limit, so the 90 taken before stays in the array and a message is shown.
  kit::Type(f->Edit("ZUEdit7"), "401");
  kit::Leave(f->Edit("ZUEdit7"));
  EXPECT_EQ(ValoriConversione[GRANDEZZA_ANGOLI], 90) << "the angle edit stops at 400";
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_TRUE(main.kinds.empty()) << "no change message";
}

TEST_F(Conversione, ValuesAreKeptForTheNextOpeningAndTheMenuRunsIt) {
  InstallaComandiPrincipali();
  // Written before the window opens, which must start from it: 1.25 m shows as 125 cm.
  ValoriConversione[GRANDEZZA_LUNGHEZZE] = 1.25;
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    auto& f = static_cast<TfrmConversione&>(d);
    EXPECT_EQ(kit::Find<QLabel>(&f, "Risultato4")->text(), "125") << "1.25 m in cm";
    // Neither Enter nor a change of focus comes between typing and the button, so the click itself
    // has to bring the 3 into the array.
    kit::Type(f.Edit("ZUEdit4"), "3");
    kit::Find<QPushButton>(&f, "btnEsci")->click();
    return 0;
  });
  EXPECT_TRUE(EseguiComando(Comando::ConversioniUnita));
  EXPECT_EQ(ValoriConversione[GRANDEZZA_LUNGHEZZE], 3) << "\"Chiudi\" takes the value typed";
  // The main commands were installed in the global registry, which this fixture does not empty on
  // its own.
  AzzeraRegistro();
}

TEST_F(Conversione, DoubleClickDoublesTheWindowAndItsTextsAndBack) {
  auto* f = new TfrmConversione(&main);
  kit::Show(*f);
  // Size and font are noted before the first double click, as both the doubled and the restored
  // state are measured against them.
  const QSize prima = f->size();
  const qreal punti = f->font().pointSizeF();
  f->FormDblClick();
  EXPECT_EQ(f->size(), prima * 2);
  EXPECT_DOUBLE_EQ(f->font().pointSizeF(), punti * 2);
  kit::Screenshot(*f, "conversione_doppia");
  // The second call must return to the exact starting size and font, not double again to four
  // times.
  f->FormDblClick();
  EXPECT_EQ(f->size(), prima);
  EXPECT_DOUBLE_EQ(f->font().pointSizeF(), punti);
  f->Pages()->setCurrentIndex(6);
  kit::Screenshot(*f, "conversione");
}

}  // namespace test_Conversione
