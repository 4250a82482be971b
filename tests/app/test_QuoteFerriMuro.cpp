// The stem dimensioning dialog: the bar labels without their length when
// "Quota Ferri" is off, the bar schedule laid out again after "Accetta" only
// when a distance changed, and the graphics window's entry for it.

#include "app/QuoteFerriMuro.h"

#include <QLabel>

#include "app/Accessori.h"
#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/U_frmgrafica.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "drawing/DisegnaArmature.h"
#include "foundation/Zu_dxf.h"
#include "model/Armatura.h"
#include "model/Datimuro.h"
#include "platform/Trecording_canvas.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/common/WindowKit.h"

namespace test_QuoteFerriMuro {

// Replaces the bars shared by the dialog and the drawing with a single straight one, so the label
// has a predictable text, and puts the former options, bars and count back afterwards.
class QuoteFerriMuro : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    opzioni_ = OpzioniFerriMuro;
    ferri_ = FerriMuro;
    n_ = ArmaturaParatia.nFerriMuro;
    FERRO_MURO f;
    f.sagoma = 0;
    f.nTondini = 5;
    f.nVertici = 2;
    f.vertici[0] = {0, 0};
    // The two vertices lie 100 apart, which is the T=100 the label is expected to show; the
    // leading 5 is nTondini.
    f.vertici[1] = {0, -100};
    f.latoQuota = 0;
    FerriMuro = {f};
    // The count is kept apart from the vector, so both are set here and both restored in TearDown.
    ArmaturaParatia.nFerriMuro = 1;
  }
  void TearDown() override {
    OpzioniFerriMuro = opzioni_;
    FerriMuro = ferri_;
    ArmaturaParatia.nFerriMuro = n_;
    AzzeraRegistro();
    kit::WindowTest::TearDown();
  }
  // The texts of the bar's label as the stem view writes them.
  static std::vector<std::string> Etichette() {
    // The canvas records the drawing calls instead of painting, so the label can be read back as
    // plain strings.
    TRecordingCanvas canvas;
    ZU_Dxf ctx(&canvas);
    DisegnaArmature d(1);
    d.DrawFerroMuro(&ctx, 0, 0);
    std::vector<std::string> testi;
    for (const TCanvasCall& c : canvas.Calls())
      if (c.kind == TCanvasCall::Text) testi.push_back(c.text);
    return testi;
  }

 private:
  OPZIONI_FERRI_MURO opzioni_;
  std::vector<FERRO_MURO> ferri_;
  std::int32_t n_ = 0;
};

TEST_F(QuoteFerriMuro, QuotaFerriOffDropsTheBarsTotalLength) {
  ASSERT_FALSE(Etichette().empty());
  EXPECT_EQ(Etichette()[0], "5f16(T=100)");
  auto* f = new TfrmCharArmature(&main);
  kit::Show(*f);
  EXPECT_EQ(f->windowTitle(), "Quotature");
  EXPECT_EQ(kit::Find<QLabel>(f, "lblZUEdit3")->text(), "Distanza distinta dal muro [cm]");
  kit::Click(f->Check("ZUCheck1"));
  // The option is already 0 while the dialog is still open, and the next drawing drops the length
  // at once, without "Accetta".
  EXPECT_EQ(OpzioniFerriMuro.quotaFerri, 0);
  EXPECT_EQ(Etichette()[0], "5f16");
  // One past the upper limit: after the field is left the option reads 15, not 100000.
  kit::Type(f->Edit("ZUEdit1"), "100000");
  kit::Leave(f->Edit("ZUEdit1"));
  EXPECT_EQ(OpzioniFerriMuro.altezzaQuoteTotali, 15) << "0 to 99999";
  kit::Screenshot(*f, "quotature");
  EXPECT_EQ(kit::PressCancel(*f), mrCancel);
  EXPECT_EQ(OpzioniFerriMuro.quotaFerri, 0) << "Annulla undoes nothing";
}

// The graphics window's dimensions button in the stem view.
class QuoteDaGrafica : public grafica_prova::GraficaTest {};

TEST_F(QuoteDaGrafica, TheScheduleIsLaidOutAgainOnlyWhenADistanceChanged) {
  TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro});
  InstallaAccessori();
  FERRO_MURO f;
  f.sagoma = 0;
  f.nTondini = 5;
  f.nVertici = 2;
  f.vertici[1] = {0, -100};
  FerriMuro = {f};
  ArmaturaParatia.nFerriMuro = 1;
  // The stem view has to be entered first; the dimensions button is expected to be enabled there.
  g.btArmMuro->trigger();
  ASSERT_TRUE(g.btQuote->isEnabled());
  struct Caso {
    const char* nome;
    const char* edit;
    const char* valore;
    bool accetta;
    bool disposta;
  };
  // The options carry over from one case to the next, so each accepted distance must differ from
  // what the earlier cases left.
  const Caso casi[] = {
      {"a character height is no distance", "ZUEdit2", "12", true, false},
      {"a distance, cancelled", "ZUEdit3", "140", false, false},
      {"a distance, accepted", "ZUEdit3", "160", true, true},
      {"the distance between bars", "ZUEdit4", "70", true, true},
  };
  for (const Caso& c : casi) {
    // A marker no layout is expected to produce: if the origin still reads (-1, -1) after the
    // dialog, the schedule was not laid out again.
    FerriMuro[0].origine = {-1, -1};
    // Queued before the trigger, because the dialog runs and closes inside it; the handler's
    // result is the button pressed.
    ui.QueueDialog([&c](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TfrmCharArmature&>(d);
      kit::Type(f.Edit(c.edit), c.valore);
      return c.accetta ? kit::PressAccept(d) : kit::PressCancel(d);
    });
    g.btQuote->trigger();
    EXPECT_EQ(FerriMuro[0].origine != cPoint2D(-1, -1), c.disposta) << c.nome;
  }
  EXPECT_EQ(OpzioniFerriMuro.distanzaDistinta, 160);
  EXPECT_EQ(OpzioniFerriMuro.altezzaQuoteParziali, 12);
  // One dialog per case, which proves that the cases expecting no layout did open theirs.
  EXPECT_EQ(ui.DialogsRun(), 4);
}

}  // namespace test_QuoteFerriMuro
