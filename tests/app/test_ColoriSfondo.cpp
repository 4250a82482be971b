// The background colour dialog: every choice written into the record at
// once, the range of the band count, and the hook the main window runs.

#include "app/ColoriSfondo.h"

#include "app/Accessori.h"
#include "app/Comandi.h"
#include "app/Sfondo.h"
#include "controls/ColorBox.h"
#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "tests/common/WindowKit.h"

namespace test_ColoriSfondo {

// InstallaAccessori fills a registry shared by the whole program, so it is emptied after each test
// lest a hook reach the next one.
class ColoriSfondo : public kit::WindowTest {
 protected:
  void TearDown() override {
    AzzeraRegistro();
    kit::WindowTest::TearDown();
  }
};

TEST_F(ColoriSfondo, EveryControlWritesTheRecordAtOnce) {
  // The form receives the address of this record and writes through it, so the record is declared
  // first and read directly after each step, before any button is pressed.
  OPZIONI_SFONDO o;
  auto* f = new TfrmColorForm(&main, &o);
  kit::Show(*f);
  EXPECT_EQ(f->windowTitle(), "Select Color");
  auto* inizio = kit::Find<TColorBox>(f, "ColorBox1");
  EXPECT_EQ(inizio->Selected(), 0xB4FF96) << "the record's colour, as a custom item";
  EXPECT_EQ(kit::Find<TColorBox>(f, "ColorBox2")->currentText(), "White");
  inizio->Choose(inizio->findText("Navy"));
  EXPECT_EQ(o.coloreIniziale, clNavy);
  kit::ChooseItem(f->Radio("RadioGroup1"), 1);
  EXPECT_EQ(o.direzione, 1);
  kit::Click(f->Check("CheckBox1"));
  EXPECT_EQ(o.applicaBarraMenu, 1);
  // 101 is one past the upper limit: leaving the edit shows one message and the record keeps its
  // 1. The 12 typed next is taken.
  kit::Type(f->Edit("ZUEdit1"), "101");
  kit::Leave(f->Edit("ZUEdit1"));
  EXPECT_EQ(o.numeroOnde, 1) << "1 to 100";
  EXPECT_EQ(ui.Messages().size(), 1u);
  kit::Type(f->Edit("ZUEdit1"), "12");
  kit::Leave(f->Edit("ZUEdit1"));
  EXPECT_EQ(o.numeroOnde, 12);
  kit::Screenshot(*f, "colori_sfondo");
  EXPECT_EQ(kit::PressAccept(*f), mrOk);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(ColoriSfondo, TheMainWindowsHookRunsTheDialogOnItsRecord) {
  InstallaAccessori();
  ASSERT_TRUE(Agganci().dialogoColori);
  OPZIONI_SFONDO o;
  // The user's part is queued before the hook is called, because the hook returns only when the
  // dialog has its result.
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    auto* box = kit::Find<TColorBox>(&d, "ColorBox2");
    box->Choose(box->findText("Teal"));
    return kit::PressAccept(d);
  });
  EXPECT_EQ(Agganci().dialogoColori(o), mrOk);
  EXPECT_EQ(o.coloreFinale, clTeal);
  ui.QueueDialog([](QDialog& d) { return kit::PressCancel(d); });
  // Only the result is checked here. The controls write at once, so undoing them after mrCancel
  // falls to the caller.
  EXPECT_EQ(Agganci().dialogoColori(o), mrCancel) << "the main window writes its copy back";
}

}  // namespace test_ColoriSfondo
