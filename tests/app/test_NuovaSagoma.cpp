// "Nuova sagoma" as the insert-bar command runs it: each shape laid inside
// the stem at the cover, straight or battered, appended with the bars'
// count, the project marked; the cranked bars counted by the section checks
// at the stem's base; the bar editor moving a new bar by its shape's rules;
// the limits of the two edits; cancelling; the English texts; its picture.

#include "app/NuovaSagoma.h"

#include <QLabel>
#include <QToolButton>

#include <cmath>
#include <numbers>

#include "app/VerticiFerro.h"
#include "controls/Radiog.h"
#include "controls/Zuedit.h"
#include "foundation/U_poligono.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "model/StatoModello.h"
#include "model/Tipologia.h"
#include "tests/common/WindowKit.h"

namespace test_NuovaSagoma {

class NuovaSagoma : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    Muro = MURO();
    OpzioniArmature = OPZIONI_ARMATURE();
    FerriMuro = {FERRO_MURO()};
    ArmaturaParatia.nFerriMuro = 1;
  }
  void TearDown() override {
    DeliverDeletes();
    kit::WindowTest::TearDown();
    prima_.Ripristina();
  }
  // The command with the dialog played by `gioca`; its modal result.
  int Inserisci(std::function<int(TfrmNuovaSagoma&)> gioca) {
    ui.QueueDialog([gioca](QDialog& d) {
      kit::Show(d);
      return gioca(static_cast<TfrmNuovaSagoma&>(d));
    });
    return InserisciFerroMuro(&main);
  }
  // The shape, the bars and the diameter typed, then "Accetta".
  int Inserisci(int sagoma, const char* tondini, const char* diametro) {
    return Inserisci([=](TfrmNuovaSagoma& d) {
      kit::Click(kit::Find<QToolButton>(&d, QStringLiteral("btSagoma%1").arg(sagoma)));
      kit::Type(d.Edit("EdTondini"), tondini);
      kit::Type(d.Edit("EdDiametro"), diametro);
      return kit::PressAccept(d);
    });
  }

 private:
  StatoModello prima_ = StatoModello::Cattura();
};

// The default stem (40 cm wide, 250 high, plinth 100 x 50) at a cover of
// 3 cm: the faces at x -17 and 17, the top at -3, the plinth's bottom at
// -297. Feet a third of the 34 cm between the faces, hooks ten diameters.
TEST_F(NuovaSagoma, EachShapeIsLaidInsideTheStemAndAppended) {
  const double p = 34.0 / 3;
  const struct {
    int sagoma;
    std::array<cPoint2D, 7> vertici;
    std::int32_t latoQuota;
  } casi[] = {
      {0, {{{-17 + p, -277}, {-17 + p, -297}, {-17, -297}, {-17, -3}, {17, -3}, {17, -297}, {17 - p, -297}}}, -2},
      {1, {{{17 - p, -277}, {17 - p, -297}, {17, -297}, {17, -3}, {-17, -3}, {-17, -297}, {-17 + p, -297}}}, 2},
      {2, {{{-17 + p, -277}, {-17 + p, -297}, {-17, -297}, {-17, -250}, {17, -216}, {17, -3}, {17 - p, -3}}}, 4},
      {3, {{{17 - p, -277}, {17 - p, -297}, {17, -297}, {17, -250}, {-17, -216}, {-17, -3}, {-17 + p, -3}}}, -4},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.sagoma);
    const std::size_t prima = FerriMuro.size();
    main.kinds.clear();
    ASSERT_EQ(Inserisci(c.sagoma, "7", "20"), mrOk);
    ASSERT_EQ(FerriMuro.size(), prima + 1);
    EXPECT_EQ(ArmaturaParatia.nFerriMuro, std::int32_t(prima + 1));
    EXPECT_EQ(main.kinds, std::vector<int>{MSG_GRAPH | MSG_DATACNG});
    const FERRO_MURO& f = FerriMuro.back();
    EXPECT_EQ(f.sagoma, c.sagoma);
    EXPECT_EQ(f.nTondini, 7);
    EXPECT_EQ(f.diametro, 20);
    EXPECT_EQ(f.nVertici, 7);
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_NEAR(f.vertici[i].x, c.vertici[i].x, 1e-9) << i;
      EXPECT_NEAR(f.vertici[i].y, c.vertici[i].y, 1e-9) << i;
    }
    EXPECT_EQ(f.latoQuota, c.latoQuota);
    EXPECT_EQ(f.destinazione, 0);
    EXPECT_EQ(f.bloccato, 0);
    EXPECT_EQ(f.origine, cPoint2D());
  }
}

// The stem and plinth outline, cm, inset by `d`.
cPoligono Contorno(double d) {
  cPoligono p = Muro.GetPoligono(MURO_CON_FONDAZIONE);
  p *= 100.0;
  p.Clean();
  return p.Offset(d);
}

TEST_F(NuovaSagoma, EveryShapeStaysAtTheCoverOfABatteredStemWithANarrowPlinth) {
  const struct {
    const char* nome;
    double esterna, interna, larghezza, diametro;
  } stem[] = {
      {"battered both faces", 6, 4, 1.2, 16},
      // the faces carried down reach past the plinth's sides
      {"plinth as wide as the base", 8, 0, 0.4 + 2.5 * std::tan(8 * std::numbers::pi / 180), 16},
      {"a diameter longer than the room", 0, 0, 1.0, 999},
  };
  for (const auto& s : stem) {
    Muro = MURO();
    Muro.inclinazioneEsterna = s.esterna;
    Muro.inclinazioneInterna = s.interna;
    Muro.larghezzaFondazione = s.larghezza;
    Muro.CalcolaSpessoreBase();
    for (int sagoma = 0; sagoma < 4; ++sagoma) {
      SCOPED_TRACE(std::string(s.nome) + " " + std::to_string(sagoma));
      ASSERT_EQ(Inserisci(sagoma, "5", QString::number(s.diametro).toLatin1().constData()), mrOk);
      // The bar editor keeps a bar within the outline; the cover less a
      // rounding's width is what the layout keeps to.
      EXPECT_EQ(FerriMuro.back().IsDentroPoligono(Contorno(3 - 1e-6)), 1);
    }
  }
}

// The section checks count the vertical bars between vertices 3 and 4.
TEST_F(NuovaSagoma, TheCrankedBarsCountAtTheStemsBase) {
  FerriMuro.clear();
  ArmaturaParatia.nFerriMuro = 0;
  for (int sagoma = 0; sagoma < 4; ++sagoma) ASSERT_EQ(Inserisci(sagoma, "5", "16"), mrOk);
  const double cinqueDa16 = 5 * std::numbers::pi / 4 * 1.6 * 1.6;
  EXPECT_NEAR(GetAreaFerriMuro(-240), 2 * cinqueDa16, 1e-9);
  EXPECT_NEAR(GetAreaFerriMuro(-100), 0, 1e-9) << "above the crank";
}

// The new bars move in the bar editor as their shapes' rules say: a
// hairpin's foot carries its hook, a cranked bar's crank carries the bar
// above it.
TEST_F(NuovaSagoma, TheBarEditorMovesANewBarByItsShapesRules) {
  using C = TfrmVerticiFerro;
  const struct {
    int sagoma;
    int riga, colonna;
    double valore;
    std::vector<std::pair<int, cPoint2D>> attesi;
  } casi[] = {
      {0, 2, C::COL_X, -10, {{0, {-10, -281}}, {1, {-10, -297}}, {2, {-17, -297}}}},
      {2, 4, C::COL_Y, -270, {{3, {-17, -270}}, {4, {17, -236}}, {5, {17, -23}}, {2, {-17, -297}}}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.sagoma);
    ASSERT_EQ(Inserisci(c.sagoma, "5", "16"), mrOk);
    auto* w = new TfrmVerticiFerro(&main, int(FerriMuro.size()) - 1);
    kit::Show(*w);
    kit::ChooseItem(w->Radio("RadioG2"), C::MODO_COORDINATE);
    w->ZUGrid1EndCellEdit(c.colonna, c.riga, c.valore);
    for (const auto& [i, p] : c.attesi) {
      EXPECT_NEAR(w->Copia().vertici[std::size_t(i)].x, p.x, 1e-9) << i;
      EXPECT_NEAR(w->Copia().vertici[std::size_t(i)].y, p.y, 1e-9) << i;
    }
    w->close();
    DeliverDeletes();
  }
}

TEST_F(NuovaSagoma, EditsKeepTheirLimits) {
  const struct {
    const char* edit;
    const char* testo;
    bool accettato;
  } casi[] = {
      {"EdTondini", "0", false},   {"EdTondini", "1", true},   {"EdTondini", "99", true},
      {"EdTondini", "100", false}, {"EdDiametro", "1", false}, {"EdDiametro", "2", true},
      {"EdDiametro", "999", true}, {"EdDiametro", "1000", false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.testo);
    const std::size_t prima = FerriMuro.size();
    bool rimasta = false;
    Inserisci([&](TfrmNuovaSagoma& d) {
      kit::Type(d.Edit(c.edit), c.testo);
      const int esito = kit::PressAccept(d);
      rimasta = d.isVisible();
      return rimasta ? kit::PressCancel(d) : esito;
    });
    EXPECT_EQ(rimasta, !c.accettato);
    EXPECT_EQ(FerriMuro.size(), prima + (c.accettato ? 1 : 0));
  }
}

// On a wall with a stem the new bar goes through the stem's rule: one the
// stem cannot hold keeps the dialog open with the rule's message and adds
// nothing; the user mends it or cancels.
TEST_F(NuovaSagoma, ABarTheStemCannotHoldKeepsTheDialogOpenWithTheRulesMessage) {
  Tipologia.muro = 1;
  const struct {
    int sagoma;
    const char* tondini;
    const char* diametro;
    const char* messaggio;  // none: taken
  } casi[] = {
      {2, "99", "16", "I ferri del muro non entrano affiancati in un metro di paramento"},
      {3, "99", "40", "I ferri del muro non entrano affiancati in un metro di paramento"},
      {0, "5", "100", "Al copriferro dato le armature del muro escono dal calcestruzzo"},
      {1, "5", "999", "Al copriferro dato le armature del muro escono dal calcestruzzo"},
      {3, "5", "16", nullptr},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::to_string(c.sagoma) + ": " + c.tondini + " x " + c.diametro);
    const std::vector<FERRO_MURO> prima = FerriMuro;
    const std::size_t messaggi = ui.Messages().size();
    bool rimasta = false;
    const int esito = Inserisci([&](TfrmNuovaSagoma& d) {
      kit::Click(kit::Find<QToolButton>(&d, QStringLiteral("btSagoma%1").arg(c.sagoma)));
      kit::Type(d.Edit("EdTondini"), c.tondini);
      kit::Type(d.Edit("EdDiametro"), c.diametro);
      const int r = kit::PressAccept(d);
      rimasta = d.isVisible();
      return rimasta ? kit::PressCancel(d) : r;
    });
    EXPECT_EQ(rimasta, c.messaggio != nullptr);
    if (c.messaggio) {
      EXPECT_EQ(esito, mrCancel);
      EXPECT_EQ(FerriMuro, prima);
      ASSERT_EQ(ui.Messages().size(), messaggi + 1);
      EXPECT_EQ(ui.Messages().back().text, c.messaggio);
      EXPECT_TRUE(main.kinds.empty());
    } else {
      ASSERT_EQ(FerriMuro.size(), prima.size() + 1);
      EXPECT_EQ(ArmaturaParatia.nFerriMuro, std::int32_t(FerriMuro.size()));
      EXPECT_EQ(main.kinds, (std::vector<int>{MSG_GRAPH | MSG_DATACNG}));
    }
    main.kinds.clear();
  }
}

TEST_F(NuovaSagoma, CancellingChangesNothing) {
  const kit::ModelWatch modello;
  const StatoModello prima = StatoModello::Cattura();
  EXPECT_EQ(Inserisci([](TfrmNuovaSagoma& d) {
              kit::Click(kit::Find<QToolButton>(&d, "btSagoma3"));
              kit::Type(d.Edit("EdTondini"), "12");
              return kit::PressCancel(d);
            }),
            mrCancel);
  EXPECT_TRUE(modello.Unchanged());
  EXPECT_TRUE(StatoModello::Cattura().Differenze(prima).empty());
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(NuovaSagoma, OpensOnAHairpinOfTheStemBarsDiameterInEitherLanguage) {
  OpzioniArmature.diametroFerriMuro = 20;
  for (const bool inglese : {false, true}) {
    English(inglese);
    Inserisci([&](TfrmNuovaSagoma& d) {
      EXPECT_EQ(d.windowTitle(), inglese ? "New shape" : "Nuova sagoma");
      EXPECT_EQ(kit::Find<QLabel>(&d, "lblEdTondini")->text(), inglese ? "Nr. rods" : "N° tondini");
      EXPECT_EQ(kit::Find<QLabel>(&d, "lblEdDiametro")->text(), inglese ? "Diameter [mm]" : "Diametro [mm]");
      EXPECT_EQ(d.Edit("EdTondini")->text(), "5");
      EXPECT_EQ(d.Edit("EdDiametro")->text(), "20");
      EXPECT_TRUE(kit::Find<QToolButton>(&d, "btSagoma0")->isChecked());
      EXPECT_EQ(kit::Find<QToolButton>(&d, "btSagoma2")->toolTip(),
                inglese ? "Bar cranked from the downhill to the uphill face" : "Ferro piegato da valle a monte");
      kit::Screenshot(d, inglese ? "nuova_sagoma_en" : "nuova_sagoma");
      return kit::PressCancel(d);
    });
  }
}

}  // namespace test_NuovaSagoma
