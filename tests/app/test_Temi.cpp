// The style dialog: the list of the desktop's styles with the running one
// ticked, one tick at a time, "Annulla" keeping the style, "Accetta"
// applying it or telling why it could not.

#include "app/Temi.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>

#include "tests/common/WindowKit.h"

namespace test_Temi {

// The style belongs to the whole application, so the running one is noted before each test and set
// again after it, or a test that applies another would change those that follow.
class Temi : public kit::WindowTest {
 protected:
  void SetUp() override {
    kit::WindowTest::SetUp();
    stile_ = QApplication::style()->name();
  }
  void TearDown() override {
    QApplication::setStyle(stile_);
    kit::WindowTest::TearDown();
  }
  // Reads the ticks from the list itself, so that they can be checked against the dialog's own
  // Spuntato.
  static std::vector<int> Spuntati(QListWidget* l) {
    std::vector<int> s;
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->checkState() == Qt::Checked) s.push_back(i);
    return s;
  }
  // A style that is not the running one.
  int Altro(QListWidget* l) const {
    // Case is ignored because the list's spelling and the running style's name may differ in it.
    // Gives -1 when there is no other style, and the tests then skip.
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text().compare(stile_, Qt::CaseInsensitive) != 0) return i;
    return -1;
  }

  QString stile_;
};

TEST_F(Temi, TheRunningStyleIsTickedAndATickUnticksTheOthers) {
  auto* f = new TfrmChangeTheme(&main);
  kit::Show(*f);
  EXPECT_EQ(f->windowTitle(), "Cambia Tema Applicazione");
  auto* lista = kit::Find<QListWidget>(f, "CheckListBox1");
  ASSERT_EQ(lista->count(), QStyleFactory::keys().size());
  EXPECT_EQ(lista->item(f->Spuntato())->text().toLower(), stile_.toLower());
  EXPECT_EQ(Spuntati(lista), std::vector<int>{f->Spuntato()});
  kit::Screenshot(*f, "temi");
  const int altro = Altro(lista);
  if (altro < 0) GTEST_SKIP() << "one style only on this desktop";
  // Moving the current line and ticking are separate: only a change of the check state may move
  // the tick.
  lista->setCurrentRow(altro);
  EXPECT_EQ(Spuntati(lista), std::vector<int>{f->Spuntato()}) << "selecting a line ticks nothing";
  lista->item(altro)->setCheckState(Qt::Checked);
  EXPECT_EQ(Spuntati(lista), std::vector<int>{altro});
  EXPECT_EQ(f->Spuntato(), altro);
  // Exactly one line stays ticked at any time, so "Accetta" has a style to apply.
  lista->item(altro)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(Spuntati(lista), std::vector<int>{altro}) << "unticking the only tick ticks it again";
}

TEST_F(Temi, CancelKeepsTheStyleAndAcceptAppliesIt) {
  auto* f = new TfrmChangeTheme(&main);
  kit::Show(*f);
  auto* lista = kit::Find<QListWidget>(f, "CheckListBox1");
  const int altro = Altro(lista);
  if (altro < 0) GTEST_SKIP() << "one style only on this desktop";
  const QString nome = lista->item(altro)->text();
  lista->item(altro)->setCheckState(Qt::Checked);
  EXPECT_EQ(kit::PressCancel(*f), mrCancel);
  EXPECT_EQ(QApplication::style()->name(), stile_);

  // A new dialog for the second half, as the first was closed by "Annulla"; the row found there is
  // used again in the new list.
  f = new TfrmChangeTheme(&main);
  kit::Show(*f);
  kit::Find<QListWidget>(f, "CheckListBox1")->item(altro)->setCheckState(Qt::Checked);
  EXPECT_EQ(kit::PressAccept(*f), mrOk);
  EXPECT_EQ(QApplication::style()->name().compare(nome, Qt::CaseInsensitive), 0);
  // A style that could be applied gives no message.
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Temi, AStyleThatCannotBeMadeIsToldAndTheDialogCloses) {
  auto* f = new TfrmChangeTheme(&main);
  kit::Show(*f);
  auto* lista = kit::Find<QListWidget>(f, "CheckListBox1");
  // Building the item with the list as parent appends it. No style has this name, so making it
  // fails once it is accepted.
  auto* finto = new QListWidgetItem(QStringLiteral("Nessuno"), lista);
  finto->setFlags(finto->flags() | Qt::ItemIsUserCheckable);
  // This tick has to take the place of the running style's, otherwise "Accetta" would apply that
  // one and no message would come.
  finto->setCheckState(Qt::Checked);
  // The failure does not hold the dialog open: it still ends with mrOk, the message names the
  // style, and the running one stays.
  EXPECT_EQ(kit::PressAccept(*f), mrOk);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find("Nessuno"), std::string::npos);
  EXPECT_EQ(QApplication::style()->name(), stile_);
}

}  // namespace test_Temi
