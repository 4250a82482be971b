// The page-layout options and the drawing scale dialogs.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "drawing/ui/U_frmopzimpaginatore.h"
#include "drawing/ui/U_frmscala.h"
#include "model/Impaginatore.h"
#include "tests/common/WindowKit.h"

namespace test_impaginatore_ui {

// The second drawing is moved to page 1, counted from 0, and the page count is set to 2 by hand to
// match. Together with the caption this gives "clear all" something to remove in each part of the
// layout.
IMPAGINATORE ConDueDisegni() {
  IMPAGINATORE l;
  l.AddDisegno({});
  l.AddDisegno({});
  l.disegni[1].pagina = 1;
  l.nPagine = 2;
  DIDASCALIA c;
  c.testo = "Tavola";
  l.didascalie.Add(c);
  return l;
}

class OpzioniImpaginatore : public kit::WindowTest {};

TEST_F(OpzioniImpaginatore, ClearAllEmptiesTheLayoutAndDisablesItself) {
  IMPAGINATORE l = ConDueDisegni();
  auto* f = new TfrmOpzImpaginatore(&main, &l, 0);
  kit::Show(*f);
  kit::Screenshot(*f, "opz_impaginatore");
  EXPECT_EQ(kit::Find<QLabel>(f, "Label1")->text(), "N° disegni 2");
  auto* cancella = kit::Find<QPushButton>(f, "Button4");
  ASSERT_TRUE(cancella->isEnabled());
  kit::Click(cancella);
  // The counts are read from the layout while the dialog is still open: the button acts at once
  // and does not wait for the dialog to be accepted.
  EXPECT_EQ(l.nDisegni(), 0);
  EXPECT_EQ(l.nPagine, 0);
  EXPECT_TRUE(l.didascalie.IsEmpty());
  EXPECT_EQ(kit::Find<QLabel>(f, "Label1")->text(), "N° disegni 0");
  EXPECT_FALSE(cancella->isEnabled());
}

// The edits write as they are left; cancelling puts nothing back, and an
// out-of-range value is refused with the range message.
TEST_F(OpzioniImpaginatore, EditsWriteTheLayoutAsTheyAreLeft) {
  IMPAGINATORE l;
  auto* f = new TfrmOpzImpaginatore(&main, &l, 0);
  kit::Show(*f);
  kit::Type(kit::Find(f, "ZUEdit1"), "250");
  // Leaving the field is what commits it; typing alone does not write to the layout.
  kit::Leave(kit::Find(f, "ZUEdit1"));
  // One above the limit. The message is recognised by the 1000 it names, and the spacing keeps its
  // default of 1.
  kit::Type(kit::Find(f, "ZUEdit2"), "1001");
  kit::Leave(kit::Find(f, "ZUEdit2"));
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find("1000"), std::string::npos) << ui.Messages()[0].text;
  kit::ChooseItem(kit::Find<TRadioG>(f, "RadioG1"), 2);
  kit::Click(kit::Find<TZUCheck>(f, "ZUCheck2"));
  EXPECT_EQ(kit::PressCancel(*f), mrCancel);
  EXPECT_EQ(l.scala, 250);
  EXPECT_EQ(l.distanza, 1.0) << "refused: kept";
  EXPECT_EQ(l.modoInserimento, 2);
  EXPECT_EQ(l.centraH, 0);
}

class ScalaDisegno : public kit::WindowTest {};

TEST_F(ScalaDisegno, TheSpacingFollowsTheRelayoutSwitchAtOnce) {
  IMPAGINATORE l;
  // Set before the dialog is built, so the switch starts on and the spacing field starts enabled;
  // the click then turns both off.
  l.riposiziona = 1;
  auto* f = new TfrmScala(&main, &l, kHelpScala, 0);
  kit::Show(*f);
  kit::Screenshot(*f, "scala");
  auto* distanza = kit::Find<TZUEdit>(f, "ZUEdit2");
  EXPECT_TRUE(distanza->isEnabled());
  kit::Click(kit::Find<TZUCheck>(f, "ZUCheck1"));
  EXPECT_EQ(l.riposiziona, 0);
  EXPECT_FALSE(distanza->isEnabled());
  EXPECT_EQ(kit::Find<QLabel>(f, "Label2")->text(), "cm");
}

TEST_F(ScalaDisegno, RangesOfScaleSpacingAndSnap) {
  const struct {
    const char* edit;
    const char* testo;
    // The value the layout holds afterwards: the typed one when accepted, the default when
    // refused. The defaults are 100 for the scale, 1 for the spacing and 0.5 for the snap, so
    // "10001" in ZUEdit1 must leave 100.
    double atteso;
    bool rifiutato;
  } casi[] = {
      {"ZUEdit1", "10000", 10000, false}, {"ZUEdit1", "10001", 100, true}, {"ZUEdit1", "0", 100, true},
      {"ZUEdit2", "100", 100, false},     {"ZUEdit2", "101", 1, true},      {"ZUEdit3", "0", 0, false},
      {"ZUEdit3", "100.5", 0.5, true},
  };
  for (const auto& c : casi) {
    IMPAGINATORE l;
    // The spacing field is disabled without this, and the ZUEdit2 cases could not be typed.
    l.riposiziona = 1;
    auto* f = new TfrmScala(&main, &l, kHelpScala, 0);
    kit::Show(*f);
    // Messages pile up over the cases, so each case compares against the count before it: one more
    // when refused, none when accepted.
    const std::size_t messaggi = ui.Messages().size();
    kit::Type(kit::Find(f, c.edit), c.testo);
    // A refused value also has to keep the dialog from being accepted, so the result must be mrOk
    // exactly when the case is not a refusal.
    EXPECT_EQ(kit::PressAccept(*f) == mrOk, !c.rifiutato) << c.edit << " " << c.testo;
    EXPECT_EQ(ui.Messages().size() - messaggi, c.rifiutato ? 1u : 0u) << c.edit << " " << c.testo;
    const double valore = std::string(c.edit) == "ZUEdit1" ? l.scala : std::string(c.edit) == "ZUEdit2" ? l.distanza : l.passoSnap;
    EXPECT_EQ(valore, c.atteso) << c.edit << " " << c.testo;
    f->close();
  }
}

TEST_F(ScalaDisegno, EnglishTexts) {
  // The language comes first, since the texts are read straight after construction, without the
  // dialog being shown.
  English(true);
  IMPAGINATORE l;
  auto* f = new TfrmScala(&main, &l, kHelpScala, 1);
  EXPECT_EQ(f->windowTitle(), "Drawing scale");
  EXPECT_EQ(kit::Find<TZUCheck>(f, "ZUCheck2")->text(), "Active snap shift");
  EXPECT_EQ(kit::Find<QPushButton>(f, "btAccetta")->text(), "Accept");
}

}  // namespace test_impaginatore_ui
