// The graphic input window and the ground windows joined by the ground
// commands' install: what the window opens of them, what they reach of it,
// and a soil assigned through the real layer dialog.

#include <QAction>
#include <QDialog>

#include "app/Comandi.h"
#include "app/FinestreInput.h"
#include "app/U_frmdettaglioprofilo.h"
#include "app/U_frminputgrafico.h"
#include "dialogs/input/ComandiTerreno.h"
#include "dialogs/input/U_frmassegnaterreno.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "dialogs/input/U_frmprofilo.h"
#include "model/Superficie.h"
#include "model/Zu_files.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_comanditerreno_input {

class InputETerreno : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    InstallaComandiTerreno();
  }
  void TearDown() override {
    delete input;
    ChiudiDettaglioProfilo();
    if (frmCarichiFalda) frmCarichiFalda->close();
    if (frmProfilo) frmProfilo->close();
    DeliverDeletes();
    AzzeraRegistro();
    AzzeraFinestreInput();
    finestre::DialogTest::TearDown();
  }
  TfrmInputGrafico* input = nullptr;
};

TEST_F(InputETerreno, EachSideReachesTheOther) {
  const FINESTRE_INPUT& f = FinestreInput();
  f.falda.mostra(&main, 2);
  ASSERT_TRUE(f.falda.aperta());
  EXPECT_EQ(frmCarichiFalda->Fase(), 2);
  f.falda.seguiFase(-1);
  EXPECT_EQ(frmCarichiFalda->Fase(), -1);
  f.falda.chiudi();
  DeliverDeletes();
  EXPECT_FALSE(f.falda.aperta());

  f.profilo.apri(&main, nullptr);
  EXPECT_TRUE(f.profilo.aperto());
  AggiornaElenco(f.profilo);

  ApriDettaglioProfilo(&main, 0);
  EXPECT_TRUE(frmDettaglioProfilo.Get());
  ChiudiDettaglioProfilo();
  DeliverDeletes();
  EXPECT_FALSE(frmDettaglioProfilo.Get());
}

TEST_F(InputETerreno, ASoilAssignedThroughTheLayerDialog) {
  ASSERT_GT(Superfici.Count(), 0);
  input = new TfrmInputGrafico(&main);
  frmInputGrafico.Set(input);
  input->btStrati->trigger();
  ASSERT_TRUE(input->btAssegnaTerr->isEnabled());
  input->btAssegnaTerr->trigger();
  const std::vector<std::uint8_t> prima = ProjectBytes();
  // Accepted as it came, then cancelled: nothing changed, nothing told.
  finestre::Prossima<TfrmAssegnaTerreno>(ui, [](TfrmAssegnaTerreno& d) { return finestre::Accetta(d); });
  MouseDownInput(*input, Qt::LeftButton, 100, -50);
  finestre::Prossima<TfrmAssegnaTerreno>(ui, [](TfrmAssegnaTerreno& d) { return finestre::Annulla(d); });
  MouseDownInput(*input, Qt::LeftButton, -100, -50);
  EXPECT_EQ(ui.DialogsRun(), 2);
  EXPECT_TRUE(main.kinds.empty());
  EXPECT_TRUE(ProjectBytes() == prima);
  // The stratigraphy window's highlight reaches the window.
  EvidenziaSuperficieInput(0, true);
  EXPECT_FALSE(input->grab().isNull());
}

}  // namespace test_comanditerreno_input
