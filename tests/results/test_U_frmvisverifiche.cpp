// The section-check read-out window: its thirteen tagged lines, what a
// line write changes, and the window filled by the reinforcement view.

#include "results/U_frmvisverifiche.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_frmvisverifiche {

class LetturaVerificheFinestra : public kit::WindowTest {
 protected:
  // The window goes first, then its deferred deletion, and only then is the project restored, so
  // no window outlives the data it was opened on. The pointer is tested because a test may already
  // have closed the window.
  void TearDown() override {
    if (frmVisVerifiche) frmVisVerifiche->close();
    DeliverDeletes();
    RipristinaParatiaProva();
    kit::WindowTest::TearDown();
  }
  // The project is built before the window because the panel hint depends on the wall type. No
  // registration is needed here: the first test finds frmVisVerifiche already pointing at the new
  // window.
  TfrmVisVerifiche* Apri(TipoProva tipo = TipoProva::Pali) {
    CostruisciParatiaProva({.tipo = tipo});
    auto* f = new TfrmVisVerifiche(&main);
    kit::Show(*f);
    return f;
  }
  static QColor Colore(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
};

TEST_F(LetturaVerificheFinestra, ThirteenEmptyTaggedLines) {
  TfrmVisVerifiche* f = Apri();
  EXPECT_EQ(frmVisVerifiche.Get(), f);
  EXPECT_EQ(f->windowTitle(), "Verifiche Sezioni");
  EXPECT_EQ(f->property("Tag").toInt(), 2);
  // The gaps between lines vary from 19 to 21 pixels, so the tops are listed instead of computed.
  const int alti[13] = {7, 26, 45, 65, 84, 103, 122, 141, 161, 180, 199, 219, 240};
  for (int i = 0; i < 13; ++i) {
    // Label names count from 1 and tags from 0: Label1 carries tag 0 and Label13 tag 12.
    const auto* l = kit::Find<QLabel>(f, QStringLiteral("Label%1").arg(i + 1));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->property("Tag").toInt(), i);
    EXPECT_EQ(l->y(), alti[i]);
    EXPECT_TRUE(l->text().isEmpty());
  }
  EXPECT_EQ(f->Panel1->toolTip(), "Sollecitazioni sul singolo palo");
  f->close();
  DeliverDeletes();
  EXPECT_EQ(frmVisVerifiche.Get(), nullptr) << "closing empties the instance";
}

TEST_F(LetturaVerificheFinestra, DiaphragmHasNoPileHintAndEnglishCaption) {
  English(true);
  TfrmVisVerifiche* f = Apri(TipoProva::Setto);
  EXPECT_EQ(f->windowTitle(), "Reinforcement verification");
  EXPECT_TRUE(f->Panel1->toolTip().isEmpty());
}

TEST_F(LetturaVerificheFinestra, LinesTakeTextAndColourByTag) {
  TfrmVisVerifiche* f = Apri();
  struct Caso {
    int tag, stato;
    QColor colore;
  };
  // State 1 writes in red, 2 in blue and 0 in black.
  for (const Caso& c : {Caso{3, 1, Qt::red}, Caso{4, 2, Qt::blue}, Caso{11, 0, Qt::black}}) {
    f->SetValore(c.tag, "riga", c.stato);
    EXPECT_EQ(f->etichette[std::size_t(c.tag)]->text(), "riga") << c.tag;
    EXPECT_EQ(Colore(f->etichette[std::size_t(c.tag)]), c.colore) << c.tag;
  }
  // Tag 12 has a label but refuses writes, while tag 40 has none and must be ignored without
  // indexing etichette.
  f->SetValore(12, "oltre", 1);
  f->SetValore(40, "nessuna", 1);
  EXPECT_TRUE(f->etichette[12]->text().isEmpty()) << "the thirteenth line is never written";
  f->SetValore(3, "nera", 0);
  EXPECT_EQ(Colore(f->etichette[3]), Qt::black);
  f->SetValore(5, "rossa", 1);
  f->Pulisci();
  for (QLabel* l : f->etichette) EXPECT_TRUE(l->text().isEmpty());
  EXPECT_EQ(Colore(f->etichette[5]), Qt::black);
}

// The reinforcement view fills it as the graphics window has it do.
TEST_F(LetturaVerificheFinestra, FilledByTheReinforcementView) {
  TfrmVisVerifiche* f = Apri(TipoProva::Setto);
  MetodoVerifica.metodo = 1;
  Lavoro.normativa = NORMATIVA_DM88_TA;
  Materiali.sigmaCls = 0;  // every concrete stress fails
  // Step index 0 appears in the window title as phase 1. The method, code and stress limit are set
  // beforehand so that RunVerifiche works with them.
  DisegnaArmature d(0);
  d.RunVerifiche();
  // Shows the results RunVerifiche has just produced, so it must come second. The height is in
  // centimetres, negative downwards: -500 reads as Y = 500.00 cm.
  d.ShowVerifiche(*f, -500);
  EXPECT_EQ(f->windowTitle(), "Fase nr. 1");
  EXPECT_EQ(f->etichette[0]->text(), "Y = 500.00 cm");
  EXPECT_TRUE(f->etichette[4]->text().startsWith("sc = "));
  EXPECT_EQ(Colore(f->etichette[4]), Qt::red);
  EXPECT_TRUE(f->etichette[8]->text().startsWith("sst = "));
  kit::Screenshot(*f, "vis_verifiche");
}

}  // namespace test_frmvisverifiche
