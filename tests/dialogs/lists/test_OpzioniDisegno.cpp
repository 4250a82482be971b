// The view and drawing dialogs: the colour swatches, the load-dimension
// dialog in its two modes with the automatic scales, the diagram scales.
// None of them announces anything.

#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "controls/Zu_runner.h"
#include "controls/Panelcolor.h"
#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/Opzioni.h"
#include "model/OpzioniSLE.h"
#include "tests/dialogs/lists/OpzioniDiProva.h"

namespace test_OpzioniDisegno {

// Opens the view and drawing dialogs and checks which controls are enabled, what reaches the
// global drawing options and what is announced. Grafica runs a dialog of the graphics window by
// its identifier, while one test also opens the load-dimension dialog from the input window to
// compare its two modes. Colour choices are queued in ui before the click that asks for them.
// Three of the tests expect an accepted edit to send MSG_DATACNG.
class Disegno : public opzioni::OpzioniTest {
 protected:
  // The request is a default-constructed local of the runner, so it lives exactly as long as the
  // dialog call and nothing carries over between two dialogs.
  int Grafica(DialogoGrafica d, const std::function<int(TZUForm&)>& gioca) {
    return Gioca(
        [d] {
          RichiestaDialogo r;
          return EseguiDialogoGrafica(d, r);
        },
        gioca);
  }
};

TEST_F(Disegno, SwatchTakesAConfirmedColourAndKeepsItsOwnOnCancel) {
  const TColor prima = OpzioniDisegno.coloreSpintaAttiva;
  Grafica(DialogoGrafica::OpzioniVista, [&](TZUForm& f) {
    // An empty optional stands for the colour dialog being cancelled. It has to be queued before
    // the click, because the click itself opens the colour dialog and consumes the answer.
    ui.QueueColor(std::nullopt);
    kit::Click(f.Control<TPanelColor>("PnAttiva"));
    EXPECT_EQ(OpzioniDisegno.coloreSpintaAttiva, prima);
    EXPECT_EQ(f.Control<TPanelColor>("PnAttiva")->Color(), prima);
    ui.QueueColor(RGB(1, 2, 3));
    kit::Click(f.Control<TPanelColor>("PnPassiva"));
    // The confirmed colour is in the model while the form is still open, before PressAccept.
    EXPECT_EQ(OpzioniDisegno.coloreSpintaPassiva, RGB(1, 2, 3));
    EXPECT_EQ(f.Control<TPanelColor>("PnPassiva")->Color(), RGB(1, 2, 3));
    return kit::PressAccept(f);
  });
  // Each request records the colour it was opened with, the cancelled one included. The second is
  // compared with a fresh OPZIONI_DISEGNO, so the test relies on the project starting from the
  // default passive colour.
  EXPECT_EQ(ui.ColorRequests(), (std::vector<TColor>{prima, OPZIONI_DISEGNO().coloreSpintaPassiva}));
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG}) << "the confirmed colour is an edit of the project";
  Grafica(DialogoGrafica::QuoteArmature, [&](TZUForm& f) {
    ui.QueueColor(RGB(9, 9, 9));
    kit::Click(f.Control<TPanelColor>("PnImpegno"));
    return kit::PressAccept(f);
  });
  EXPECT_EQ(VistaArmature.ColoreImpegno, RGB(9, 9, 9));
}

TEST_F(Disegno, FromTheInputWindowOnlyTheScalesAndItsSwitchAreEditable) {
  Gioca([] { return RunModalDialog([] { return FinestreInput().quoteCarichi(nullptr); }); },
        [&](TZUForm& f) {
          for (const char* spento : {"CbVisualizzaCarichi", "CbQuotaParatia", "CbCaratteristiche", "CbSoloAttivi"})
            EXPECT_FALSE(f.Check(spento)->isEnabled()) << spento;
          EXPECT_FALSE(f.Radio("RgValori")->isEnabled());
          EXPECT_TRUE(f.Check("CbQuotaCarichi")->isEnabled());
          kit::Click(f.Check("CbQuotaCarichi"));
          // The same check box drives a different field in each mode: quotaCarichiInput here,
          // OpzioniDisegno.quotaCarichi in the graphics window below. One click gives 0, so the
          // switch was on at the start.
          EXPECT_EQ(OpzioniQuoteCarichi.quotaCarichiInput, 0) << "the input window's switch";
          return kit::PressAccept(f);
        });
  Grafica(DialogoGrafica::QuoteCarichi, [&](TZUForm& f) {
    EXPECT_TRUE(f.Check("CbCaratteristiche")->isEnabled());
    kit::Click(f.Check("CbQuotaCarichi"));
    EXPECT_EQ(OpzioniDisegno.quotaCarichi, OPZIONI_DISEGNO().quotaCarichi ? 0 : 1) << "the graphics window's";
    // A click only toggles, so it is made just when the option is on. The box must end unticked,
    // since that is what disables RgValori.
    if (OpzioniDisegno.caratteristicheStrati) kit::Click(f.Check("CbCaratteristiche"));
    EXPECT_FALSE(f.Radio("RgValori")->isEnabled());
    return kit::PressAccept(f);
  });
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, MSG_DATACNG})) << "each dialog's accepted edit";
}

// The scales are recomputed only for a group turned automatic now.
TEST_F(Disegno, TurningTheWallsAutomaticScaleOnRecomputesTheWallsOnly) {
  OPZIONI_QUOTE_CARICHI& q = OpzioniQuoteCarichi;
  // Both groups start manual with a reference of 5, which the later checks can tell from a
  // recomputed one: the wall's must reach at least 1000, the profile's must still be 5.
  q.scalaAutomaticaParatia = q.scalaAutomaticaProfilo = 0;
  q.riferimentoConcentratiParatia = q.riferimentoDistribuitiParatia = 5;
  q.riferimentoConcentratiProfilo = q.riferimentoDistribuitiProfilo = 5;
  Grafica(DialogoGrafica::QuoteCarichi, [&](TZUForm& f) {
    EXPECT_TRUE(f.Edit("EdConcentratiParatia")->isEnabled());
    kit::Click(f.Check("CbAutoParatia"));
    EXPECT_FALSE(f.Edit("EdConcentratiParatia")->isEnabled());
    EXPECT_FALSE(f.Edit("EdDistribuitiParatia")->isEnabled());
    EXPECT_TRUE(f.Edit("EdConcentratiProfilo")->isEnabled());
    return kit::PressAccept(f);
  });
  EXPECT_GE(q.riferimentoConcentratiParatia, 1000);
  EXPECT_GE(q.riferimentoDistribuitiParatia, 1000);
  EXPECT_EQ(q.riferimentoConcentratiProfilo, 5);
  EXPECT_EQ(q.riferimentoDistribuitiProfilo, 5);
}

TEST_F(Disegno, DiagramScalesAreFixedOnlyWithTheAutomaticScaleOff) {
  struct Gruppo {
    const char* automatica;
    std::vector<const char*> scale;
  } gruppi[] = {{"CbAutoSollecitazioni", {"EdMomento", "EdTaglio", "EdSforzoNormale"}},
                {"CbAutoPressioni", {"EdPressione"}},
                {"CbAutoSpostamenti", {"EdSpostamento"}}};
  Grafica(DialogoGrafica::ScalaDiagrammi, [&](TZUForm& f) {
    for (const Gruppo& g : gruppi) {
      // Groups are tried in turn inside one dialog, so finding the next group's fields still
      // disabled also shows that the switches clicked before freed only their own fields.
      for (const char* s : g.scale) EXPECT_FALSE(f.Edit(s)->isEnabled()) << s;
      kit::Click(f.Check(g.automatica));
      for (const char* s : g.scale) EXPECT_TRUE(f.Edit(s)->isEnabled()) << s;
    }
    return kit::PressAccept(f);
  });
  EXPECT_EQ(ScaleDiagrammi.ScalaAutomaticaSollecitazioni, 0);
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
}

}  // namespace test_OpzioniDisegno
