/*
 * Checks the window that lists calculation errors and its link to the global error list. The tests
 * fill the list with AddError, open the window and read its grid through the same cell handler
 * that drawing uses. Removals refresh the window or close it when the list ends up empty, whereas
 * additions and ClearErrors do not reach it. The global frmErrori points to the open window and is
 * null once that closes. Qt frees a closed window later, so the tests deliver the pending
 * deletions by hand.
 */
#include "foundation/ui/Frm_errori.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <filesystem>

#include "foundation/U_errori.h"
#include "foundation/U_messaggi.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "platform/ScriptedServices.h"
#include "tests/common/WindowKit.h"

namespace test_Frm_errori {

class ErrorsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The language has to be set before the messages are loaded, since SetErrorMessages picks the
    // texts by it. TearDown keeps the same order.
    Lingua = 0;
    SetErrorMessages();
    ClearErrors();
    // In a folder of its own, gone with the test: parallel runs share no file.
    helpFile = cartella.Path() / "qor_errori_help.chm";
    WriteText(helpFile, "help");
    SetHelpFile(helpFile.string());
  }
  void TearDown() override {
    // Harmless when the test has already closed the window, as frmErrori is then null. Deleting it
    // first means no window is left to react while the list and the messages are reset.
    delete frmErrori;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClearErrors();
    SetHelpFile("");
    Lingua = 0;
    SetErrorMessages();
  }

  // The text and colour a grid row is drawn with.
  std::pair<QString, TColor> Row(int dataRow) {
    // The handler leaves the colour in the font of the column, which all rows share, so it must be
    // read straight after the call for that row.
    QVariant value;
    frmErrori->ZUGrid1->OnCellLoaded(frmErrori->ZUGrid1, 1, dataRow, value);
    return {value.toString(), frmErrori->ZUGrid1->Column(1).textFont.color};
  }

  // No event loop runs in these tests, so an object given to deleteLater would stay alive until
  // its deletion event is sent like this.
  static void Deliver() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Must come before scoped, which is built from it. Members are destroyed in reverse order, so
  // the scope ends while the services still exist.
  ScriptedServices services;
  ScopedPlatformServices scoped{services};
  TempFolder cartella;
  std::filesystem::path helpFile;
  QWidget mainWindow;
};

TEST_F(ErrorsWindow, BuiltAsAStayOnTopListWithAHiddenMarkerColumn) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  AddError(1112, 1, 0, -1, -1, -1, -1);
  auto* w = new TfrmErrori(&mainWindow, 1010, 1);
  EXPECT_EQ(frmErrori, w);
  EXPECT_EQ(w->windowTitle(), "Errori");
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->size(), QSize(574, 184));
  EXPECT_EQ(w->pos(), QPoint(0, 296));
  EXPECT_EQ(w->ZUGrid1->DataRowCount(), 2);
  EXPECT_EQ(w->ZUGrid1->ColumnCount(), 1);
  EXPECT_EQ(w->ZUGrid1->Column(1).header, "Errore");
  EXPECT_TRUE(w->ZUGrid1->ReadOnly);
  EXPECT_FALSE(w->ZUGrid1->CellRect(0, 1).isValid()) << "the marker column takes no room";
  EXPECT_EQ(w->ZUGrid1->CellRect(1, 1).width(), 540);
  EXPECT_EQ(w->ZUGrid1->CellRect(1, 1).height(), 18);
  EXPECT_EQ(w->Button1->text(), "Help");
  EXPECT_EQ(w->Button1->toolTip(), "Aiuto relativo al messaggio di errore selezionato");
}

TEST_F(ErrorsWindow, HelpButtonOnlyWhenAskedAndItsContexts) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  (new TfrmErrori(&mainWindow, 1234, 0))->show();
  EXPECT_TRUE(frmErrori->Button1->isHidden());
  delete frmErrori;

  (new TfrmErrori(&mainWindow, 1234, 1))->show();
  ASSERT_FALSE(frmErrori->Button1->isHidden());
  frmErrori->Button1->click();
  auto* f1 = frmErrori->findChild<QShortcut*>("helpShortcut");
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
  emit f1->activated();
  // The button opens the context passed to the constructor, while F1 opens 950 whatever that was.
  // The order of the pairs is that of the two requests.
  const std::vector<std::pair<std::string, int>> expected{{helpFile.string(), 1234}, {helpFile.string(), 950}};
  EXPECT_EQ(services.HelpShown(), expected);
}

TEST_F(ErrorsWindow, EachRowShowsItsEntryInItsColour) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  AddError(1113, 3, 0, -1, -1, -1, -1);
  AddError(1099, 2, 0, -1, -1, -1, -1);
  new TfrmErrori(&mainWindow, 1010, 1);
  struct Case { int row; const char* text; TColor colour; };
  // The red row is read first on purpose: with a font shared by the whole column, a handler that
  // set red but did not set black again would turn the next rows red. Row 3 has a code without a
  // message and gets the generic text.
  const Case cases[] = {
      {2, "Analisi elastica", clRed},
      {1, "Sezione del cordolo n° 3 insufficiente", clBlack},
      {3, "Errore sconosciuto", clBlack},
  };
  for (const Case& c : cases) {
    const auto [text, colour] = Row(c.row);
    EXPECT_EQ(text.toStdString(), c.text) << "row " << c.row;
    EXPECT_EQ(colour, c.colour) << "row " << c.row;
  }
  // The same window and entry now give English text, so the sentence is composed when the cell is
  // loaded and not stored when the error is added.
  Lingua = 1;
  SetErrorMessages();
  EXPECT_EQ(Row(1).first.toStdString(), "Section curb n° 3 is not sufficient");
}

// Regression: an English interface read "Errore" above English messages,
// and "Errori" in the title bar.
TEST_F(ErrorsWindow, TheHeaderAndTheCaptionFollowTheInterfaceLanguage) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  const struct {
    int lingua;
    const char* intestazione;
    const char* titolo;
  } casi[] = {{0, "Errore", "Errori"}, {1, "Error", "Errors"}};
  for (const auto& c : casi) {
    Lingua = c.lingua;
    SetErrorMessages();
    auto* w = new TfrmErrori(&mainWindow, 1010, 1);
    EXPECT_EQ(w->ZUGrid1->Column(1).header, c.intestazione) << c.lingua;
    EXPECT_EQ(w->windowTitle().toStdString(), c.titolo) << c.lingua;
    kit::Screenshot(*w, std::string("errori_intestazione_") + (c.lingua ? "en" : "it"));
    delete w;
    Deliver();
  }
}

// The pictures are kept as errori_it.png and errori_en.png in the test's
// build folder.
TEST_F(ErrorsWindow, RedRowsAreDrawnRed) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  AddError(1113, 3, 0, -1, -1, -1, -1);
  AddError(1109, 1, 0, 2, -1, -1, -1);
  auto* w = new TfrmErrori(&mainWindow, 1010, 1);
  w->show();
  const QImage shot = w->grab().toImage();
  kit::Screenshot(*w, "errori_it");
  // Counts the clearly red pixels of one row's cell. The cell rectangle is relative to the grid's
  // viewport and the picture covers the whole window, so the rectangle is moved before the pixels
  // are read.
  auto redIn = [&](int dataRow) {
    QRect cell = w->ZUGrid1->CellRect(1, dataRow);
    cell.translate(w->ZUGrid1->viewport()->mapTo(w, QPoint(0, 0)));
    int red = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        // The limits leave room for the blended edges of smoothed letters, and the comparison adds
        // 1 or 0.
        red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
      }
    return red;
  };
  EXPECT_EQ(redIn(1), 0);
  EXPECT_GT(redIn(2), 20);
  EXPECT_EQ(redIn(3), 0) << "the colour does not leak to the next row";
  Lingua = 1;
  SetErrorMessages();
  w->UpdateRowCount();
  kit::Screenshot(*w, "errori_en");
}

TEST_F(ErrorsWindow, RemovalsRefreshTheRowsAndCloseTheWindowWhenNoneIsLeft) {
  for (int beam : {1, 2}) AddError(1107, 1, 0, beam, -1, -1, -1);
  AddError(1109, 1, 0, 4, -1, -1, -1);
  QPointer<TfrmErrori> w = new TfrmErrori(&mainWindow, 1010, 1);
  w->show();

  AddError(1150, 1, 0, 1, -1, -1, -1);
  EXPECT_EQ(w->ZUGrid1->DataRowCount(), 3) << "an addition is not shown";
  // The list held four entries, one of them not shown yet, and loses one. The row count stays at
  // 3, so only the text of row 3, the entry added last, proves that the grid was refreshed.
  RemoveCordoloError(2);
  EXPECT_EQ(w->ZUGrid1->DataRowCount(), 3);
  EXPECT_EQ(Row(3).first.toStdString(), "Verifica fessurazione paratia non soddisfatta [combinazione/fase n° 1]");
  RemoveErrors(1107);
  EXPECT_EQ(w->ZUGrid1->DataRowCount(), 2);

  RemoveErrors(1109);
  RemoveErrors(1150);
  // The pointer is cleared and the window hidden at once, but the object lives until the deletion
  // event is delivered below.
  EXPECT_EQ(frmErrori, nullptr);
  EXPECT_TRUE(w->isHidden());
  Deliver();
  EXPECT_TRUE(w.isNull()) << "freed itself";
  AddError(1109, 1, 0, 4, -1, -1, -1);
  RemoveErrors(1109);  // nobody to tell
}

// A run that takes its entries away and writes them again (the checks)
// leaves the window open when they were the only ones, and refreshed once
// at its end; a run that leaves none closes it then.
TEST_F(ErrorsWindow, ARewriteClosesTheWindowOnlyWhenItEndsWithNoEntry) {
  struct Caso {
    const char* nome;
    bool riscritta;  // the entries written again before the run ends
    bool aperta;
    int righe;
  };
  // The first row ends with two entries: three are written again and one is taken away. The second
  // writes none, so the window must close when the run ends.
  for (const Caso& c : {Caso{"written again", true, true, 2}, Caso{"none left", false, false, 0}}) {
    SCOPED_TRACE(c.nome);
    ClearErrors();
    AddError(1109, 1, 0, 3, -1, -1, -1);
    AddError(1109, 1, 0, 4, -1, -1, -1);
    QPointer<TfrmErrori> w = new TfrmErrori(&mainWindow, 1010, 1);
    w->show();
    {
      const RiscritturaErrori riscrittura;
      {
        // Runs can be nested, and the end of the inner one must not tell the window: the list is
        // empty at that point and the window would close too early.
        const RiscritturaErrori annidata;
        RemoveErrors(1109);
      }
      EXPECT_TRUE(w->isVisible()) << "told before the run ended";
      if (c.riscritta)
        for (int passo : {3, 4, 5}) AddError(1109, 1, 0, passo, -1, -1, -1);
      // Removes only the entry that matches in every argument. In the second row there is none,
      // and the call changes nothing.
      RemoveError(1109, 1, 0, 5, -1, -1, -1);
    }
    EXPECT_EQ(!w.isNull() && w->isVisible(), c.aperta);
    if (c.aperta) {
      EXPECT_EQ(w->ZUGrid1->DataRowCount(), c.righe);
    }
    // The window may be gone, closed and waiting for deletion, or still open. The guarded pointer
    // is null in the first case, so the delete is valid in all three.
    delete w.data();
    Deliver();
  }
  RemoveErrors(1109);  // nothing held back any more: nobody to tell
}

// ClearErrors does not tell the window, so the grid keeps asking for rows that have no entry. The
// handler has to check the row against the list and leave the value unset.
TEST_F(ErrorsWindow, ClearedListLeavesEmptyRowsUntilRefreshed) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  AddError(1113, 3, 0, -1, -1, -1, -1);
  auto* w = new TfrmErrori(&mainWindow, 1010, 1);
  w->show();
  ClearErrors();
  EXPECT_EQ(w->ZUGrid1->DataRowCount(), 2);
  QVariant value;
  w->ZUGrid1->OnCellLoaded(w->ZUGrid1, 1, 2, value);
  EXPECT_FALSE(value.isValid()) << "a row beyond the list gets nothing";
  EXPECT_FALSE(w->grab().isNull());
  w->UpdateRowCount();
  EXPECT_EQ(w->ZUGrid1->DataRowCount(), 0);
}

TEST_F(ErrorsWindow, ClosedByTheUserItForgetsTheList) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  AddError(1109, 1, 0, 3, -1, -1, -1);
  QPointer<TfrmErrori> w = new TfrmErrori(&mainWindow, 1010, 1);
  w->show();
  w->close();
  // Cleared during the close and not at the later deletion. Otherwise the removal below would act
  // on a window that is already closing.
  EXPECT_EQ(frmErrori, nullptr);
  RemoveErrors(1107);  // the closing window is no longer told
  Deliver();
  EXPECT_TRUE(w.isNull());
}

TEST_F(ErrorsWindow, GoesWithItsOwner) {
  AddError(1107, 1, 0, 3, -1, -1, -1);
  auto* owner = new QWidget;
  new TfrmErrori(owner, 1010, 1);
  delete owner;
  // Qt deletes children with their parent, without a close. The destructor path must clear the
  // pointer too, or the next removal would use a freed window.
  EXPECT_EQ(frmErrori, nullptr);
  RemoveErrors(1107);
}

// MostraErrori does nothing with an empty list, makes the window with its help button on the first
// call, and on later calls shows the same window again.
TEST_F(ErrorsWindow, ErrorsCommandOpensOneWindowOnlyWithEntries) {
  MostraErrori(&mainWindow);
  EXPECT_EQ(frmErrori, nullptr) << "empty list";

  AddError(1107, 1, 0, 3, -1, -1, -1);
  MostraErrori(&mainWindow);
  TfrmErrori* first = frmErrori;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->Button1->isHidden());
  EXPECT_EQ(first->parentWidget(), &mainWindow);

  AddError(1109, 1, 0, 3, -1, -1, -1);
  MostraErrori(&mainWindow);
  EXPECT_EQ(frmErrori, first) << "shown again, not made twice";
  first->Button1->click();
  ASSERT_EQ(services.HelpShown().size(), 1u);
  EXPECT_EQ(services.HelpShown()[0].second, kHelpMessaggiErrore);
  EXPECT_EQ(kHelpMessaggiErrore, 1010);
}

}  // namespace test_Frm_errori
