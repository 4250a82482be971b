/*
 * Tests three small pieces of interface: the mapping from a date-style version number to a release
 * label, the about box that shows that label, and the floating hint window. The window tests build
 * on the shared window fixture, whose main window is the parent and whose ui object records
 * messages and opened links. One box test changes the global TestataDati before building its box.
 */
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/About.h"
#include "app/Msg.h"
#include "foundation/Zu_lingua.h"
#include "model/Zu_files.h"
#include "tests/common/WindowKit.h"

namespace test_About {

TEST(ReleaseLabel, ExactDateVersionsOnly) {
  struct Caso {
    std::int32_t versione;
    const char* etichetta;
  } casi[] = {
      {20230928, "16.02 C"}, {20140828, "12.01a"}, {20190228, "14.01 D"}, {20200511, "14.02 B"},
      {20230927, ""},  // between two releases
      {20200929, ""},  {20140827, ""}, {20991231, ""}, {0, ""},
  };
  for (const Caso& c : casi) EXPECT_EQ(EtichettaRelease(c.versione), c.etichetta) << c.versione;
  // Without an argument the label is that of the program's own version, 20230928 in the table
  // above.
  EXPECT_EQ(EtichettaRelease(), "16.02 C");
}

class AboutBox : public kit::WindowTest {
 protected:
  void TearDown() override {
    // The file header is global state, so a version set by one test would otherwise carry over
    // into the next.
    TestataDati = TESTATA_DATI();
    kit::WindowTest::TearDown();
  }
};

TEST_F(AboutBox, ShowsTheReleaseAndTheWordSizeOfTheBuild) {
  TfrmAbout box(&main);
  EXPECT_EQ(box.Label2->text(), "QOR 16.0");
  // The pointer size gives the word size: 8 bytes make "64 bit", 4 make "32 bit".
  EXPECT_EQ(box.Label9->text().toStdString(), "vers. 16.02 C  [" + std::to_string(sizeof(void*) * 8) + " bit]");
  EXPECT_EQ(box.Button1->text(), "&Chiudi");
  EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
  kit::Show(box);
  kit::Screenshot(box, "about");
  box.Button1->click();
  EXPECT_EQ(box.result(), 1);
}

TEST_F(AboutBox, EnglishChangesTheTextsAndTheButtonNotTheProductLine) {
  English(true);
  TfrmAbout box(&main);
  EXPECT_EQ(box.Button1->text(), "Close");
  EXPECT_EQ(box.Label2->text(), "QOR 16.0");
  EXPECT_TRUE(box.Label3->text().startsWith("Embedded"));
  kit::Show(box);
  kit::Screenshot(box, "about_en");
}

TEST_F(AboutBox, TheVersionLineTellsBothDateVersionsAndTheLinksOpen) {
  TestataDati.versione = 20200511;
  TfrmAbout box(&main);
  kit::Show(box);
  // The click order matters, since the opened links are compared as an ordered list.
  for (QLabel* l : {box.Label9, box.Label5, box.Label6, box.Label4}) kit::Click(l);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "release file: 20200511 * release software: 20230928");
  EXPECT_EQ(ui.Opened(), (std::vector<std::string>{kSitoWeb, std::string("mailto:") + kPostaVelmo, kPaginaRelease}));
}

class FloatingHint : public kit::WindowTest {};

TEST_F(FloatingHint, IsEightPixelsWiderThanItsTextWhereItWasPut) {
  frmMsg.Set(new TfrmMsg(&main, 120, 80, "Clicca sul punto"));
  TfrmMsg* hint = frmMsg;
  hint->show();
  EXPECT_EQ(hint->Label1->text(), "  Clicca sul punto  ");
  EXPECT_EQ(hint->width(), hint->Label1->sizeHint().width() + 8);
  EXPECT_EQ(hint->pos(), QPoint(120, 80));
  EXPECT_TRUE(hint->windowFlags() & Qt::WindowStaysOnTopHint);
  hint->close();
  // Closing empties the holder at once, before the pending deletes run; hint must not be used
  // after them.
  EXPECT_EQ(frmMsg.Get(), nullptr);
  DeliverDeletes();
}

// Regression: beside a button at the screen's right edge the hint opened
// with all but a few pixels off the screen.
TEST_F(FloatingHint, ShownBesideAButtonAtTheScreensEdgeItStaysOnTheScreen) {
  const QRect area = main.screen()->availableGeometry();
  // QRect::right() is the last column inside: with left 0 and width 1920 it is 1919, so the first
  // case asks for x 1911 and the second for 1920, one column outside.
  const struct {
    const char* nome;
    QPoint bottone;
  } casi[] = {
      {"rightEdge", {area.right() - 8, area.top() + 40}},
      {"bottomRightCorner", {area.right() + 1, area.bottom()}},
      {"aboveTheScreen", {area.left() + 40, area.top() - 50}},
  };
  for (const auto& c : casi) {
    TfrmMsg& hint = frmMsg.Show([&] { return new TfrmMsg(&main, c.bottone.x(), c.bottone.y(), "Cliccare all'interno della sezione"); });
    EXPECT_TRUE(area.contains(hint.frameGeometry())) << c.nome;
    kit::Screenshot(hint, std::string("hint_") + c.nome);
    hint.close();
    DeliverDeletes();
  }
}

}  // namespace test_About
