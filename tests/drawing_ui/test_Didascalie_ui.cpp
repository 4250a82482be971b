// The caption dialog and the caption list window.

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "drawing/Didascalie.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/U_frmdidascalia.h"
#include "drawing/ui/U_frmelencodida.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/LogFont.h"
#include "tests/common/WindowKit.h"

namespace test_didascalie_ui {

// The values here are what later tests compare against: Arial, blue, and a box whose right edge
// stays at 300 when only the left one is edited. The angle goes into `angolo` alone; the box's own
// Angle is not set.
DIDASCALIA Didascalia(const std::string& testo, int angolo = 0) {
  DIDASCALIA d;
  d.testo = testo;
  d.logFont.lfFaceName = "Arial";
  d.logFont.lfHeight = -24;
  d.colore = clBlue;
  d.vista = VISTA_SEZIONE;
  d.angolo = angolo;
  d.rettangolo.Init(100, -50, 300, -80);
  return d;
}

class FinestraDidascalia : public kit::WindowTest {
 protected:
  // The installed caption dialog outlives a test, so it is replaced by an empty one here;
  // otherwise the next test would open the dialog left by this one.
  void TearDown() override {
    InstallDidascaliaDialog({});
    WindowTest::TearDown();
  }
  // The window writes its edits straight into `d` and, when given, `soloPasso`, so both must
  // outlive it. A null `soloPasso` is how a test asks for a window without the step switch.
  TfrmDidascalia* Apri(DIDASCALIA& d, int* soloPasso) {
    auto* f = new TfrmDidascalia(&main, &d, 770, soloPasso, 0);
    kit::Show(*f);
    return f;
  }
};

TEST_F(FinestraDidascalia, ArrowsTurnByFiveDegreesWithinATurn) {
  const struct {
    // Start angle, direction of the arrow, expected angle. Past a full turn 360 is taken off and
    // the sign is kept: 358 + 5 = 363 becomes 3, and -358 - 5 = -363 becomes -3. Starting at 360
    // itself gives 365, hence 5.
    int angolo, verso, atteso;
  } casi[] = {{0, 1, 5}, {360, 1, 5}, {358, 1, 3}, {-360, -1, -5}, {-358, -1, -3}, {10, -1, 5}};
  for (const auto& c : casi) {
    DIDASCALIA d = Didascalia("x", c.angolo);
    TfrmDidascalia* f = Apri(d, nullptr);
    kit::Click(kit::Find<QToolButton>(f, c.verso > 0 ? "UpDown1Su" : "UpDown1Giu"));
    EXPECT_EQ(d.angolo, c.atteso) << c.angolo << " " << c.verso;
    EXPECT_EQ(kit::Find<QLineEdit>(f, "ZUEdit1")->text(), QString::number(c.atteso));
    f->close();
  }
}

// A typed angle is committed before it is stepped; one out of range is
// refused with the range message and not stepped.
TEST_F(FinestraDidascalia, ArrowsStartFromTheTypedAngle) {
  DIDASCALIA d = Didascalia("x", 0);
  TfrmDidascalia* f = Apri(d, nullptr);
  kit::Type(kit::Find(f, "ZUEdit1"), "100");
  kit::Click(kit::Find<QToolButton>(f, "UpDown1Su"));
  EXPECT_EQ(d.angolo, 105);
  kit::Type(kit::Find(f, "ZUEdit1"), "400");
  kit::Click(kit::Find<QToolButton>(f, "UpDown1Su"));
  // The refused 400 leaves the caption at the 105 of the step before: neither the typed value nor
  // a step from it gets through.
  EXPECT_EQ(d.angolo, 105);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_NE(ui.Messages()[0].text.find("360"), std::string::npos) << ui.Messages()[0].text;
}

TEST_F(FinestraDidascalia, TheStepSwitchShowsOnlyWithItsVariable) {
  DIDASCALIA d = Didascalia("x");
  TfrmDidascalia* senza = Apri(d, nullptr);
  EXPECT_FALSE(kit::Find<TZUCheck>(senza, "ZUCheck1")->isVisible());
  int solo = 0;
  TfrmDidascalia* con = Apri(d, &solo);
  auto* check = kit::Find<TZUCheck>(con, "ZUCheck1");
  EXPECT_TRUE(check->isVisible());
  EXPECT_EQ(check->text(), "Attiva solo in questa fase ");
  // The click writes 1 through the pointer handed to the window, so the caller's variable changes
  // without the window being closed.
  kit::Click(check);
  EXPECT_EQ(solo, 1);
  kit::Screenshot(*con, "didascalia");
}

TEST_F(FinestraDidascalia, TheFontButtonStoresTheChosenFontUnturnedAndItsColour) {
  DIDASCALIA d = Didascalia("x");
  // A turned font is set up on purpose: the caption's turn lives in `angolo`, and the escapement
  // must end at 0 after a font has been chosen.
  d.logFont.lfEscapement = 450;
  TfrmDidascalia* f = Apri(d, nullptr);
  // No font is queued yet, so this click runs as a cancelled font dialog. The request is still
  // recorded, which lets the test check the font and colour the dialog was opened with.
  kit::Click(kit::Find<QPushButton>(f, "btnCharDida"));
  ASSERT_EQ(ui.FontRequests().size(), 1u);
  EXPECT_EQ(ui.FontRequests()[0].name, "Arial");
  EXPECT_EQ(ui.FontRequests()[0].color, clBlue);
  EXPECT_EQ(d.logFont.lfFaceName, "Arial") << "cancelled: unchanged";
  TFont scelto;
  scelto.name = "Times New Roman";
  scelto.height = -30;
  scelto.weight = FW_BOLD;
  scelto.color = clRed;
  ui.QueueFont(scelto);
  kit::Click(kit::Find<QPushButton>(f, "btnCharDida"));
  // Comparing the whole structure against the conversion function covers height and weight too,
  // not just the face name.
  EXPECT_EQ(d.logFont, LogFontDaDialogo(scelto));
  EXPECT_EQ(d.logFont.lfEscapement, 0);
  EXPECT_EQ(d.colore, clRed);
}

TEST_F(FinestraDidascalia, EditingThroughTheInstalledDialogAcceptsOrPutsTheCaptionBack) {
  InstallaDialogoDidascalia();
  Lista<DIDASCALIA> lista;
  lista.Add(Didascalia("Prima"));
  // The queued function stands in for the user and runs when EditDidascalia opens its dialog, so
  // it has to be queued before that call.
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    // 130 characters are typed to go past the limit of 126; the last four must be missing from the
    // stored text.
    kit::Type(kit::Find(&d, "edDidascalia"), QString(130, 'w'));
    kit::Click(kit::Find<QToolButton>(&d, "UpDown1Su"));
    return kit::PressAccept(d);
  });
  int indice = 0;
  EXPECT_EQ(EditDidascalia(&lista, &indice, 770, -1, 0), 1);
  EXPECT_EQ(lista[0].testo, std::string(126, 'w')) << "at most 126 characters";
  EXPECT_EQ(lista[0].angolo, 5);
  // The angle is kept twice, in the caption and in its box, and accepting the dialog has to bring
  // both to the same value.
  EXPECT_EQ(lista[0].rettangolo.Angle, 5);

  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    // The arrow takes the angle from 5 to 10 while the dialog is open, so finding 5 afterwards
    // shows that cancelling restores the caption and not merely that nothing was touched.
    kit::Click(kit::Find<QToolButton>(&d, "UpDown1Su"));
    return kit::PressCancel(d);
  });
  indice = 0;
  EXPECT_EQ(EditDidascalia(&lista, &indice, 770, -1, 0), 0);
  EXPECT_EQ(lista[0].angolo, 5) << "cancelled: as it was";
}

// ---- the caption list ---------------------------------------------------------

class ElencoDidascalie : public kit::WindowTest {
 protected:
  // Sets `grid` as well as returning the window, so a test must call this before it uses the grid.
  // Rows already in `lista` at this moment are the ones the grid starts with.
  TfrmElencoDida* Apri(std::int32_t* attive = nullptr) {
    TfrmElencoDida& f = MostraElencoDidascalie(&main, &lista, &nomi, attive, Lingua);
    kit::Show(f);
    grid = kit::Find<ZUGrid>(&f, "ZUGrid1");
    return &f;
  }
  // Commits the cell being edited. TypeCell alone leaves the value in the editor, so each typed
  // cell is followed by this before the caption is checked.
  void Conferma() { kit::Key(Qt::Key_Return); }

  Lista<DIDASCALIA> lista;
  std::vector<std::string> nomi{"Profilo", "Sezione", "Pianta"};
  ZUGrid* grid = nullptr;
};

TEST_F(ElencoDidascalie, AddingTakesTheLastFontAndDeletingFollowsTheRows) {
  TfrmElencoDida* f = Apri();
  EXPECT_EQ(frmElencoDida.Get(), f);
  EXPECT_FALSE(kit::Find<QPushButton>(f, "btElimina")->isEnabled()) << "nothing to delete";
  kit::Click(kit::Find<QPushButton>(f, "btAggiungi"));
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista[0].testo, "Disegno 1");
  EXPECT_EQ(lista[0].logFont.lfFaceName, "Arial");
  // With an empty list there is no earlier caption to copy from, so the first one gets the default
  // font: Arial, height -37, black.
  EXPECT_EQ(lista[0].logFont.lfHeight, -37);
  EXPECT_EQ(lista[0].colore, clBlack);
  EXPECT_EQ(lista[0].vista, 0);
  EXPECT_EQ(lista[0].marca, MARCA_UTENTE);
  EXPECT_EQ(lista[0].rettangolo.Right, 0);
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_GRAPH | MSG_DATACNG})) << "the project changed";
  // The first caption's font and colour are changed behind the window's back; the second caption
  // must pick them up, which shows they are read from the list at the click.
  lista[0].logFont.lfFaceName = "Courier New";
  lista[0].colore = clGreen;
  kit::Click(kit::Find<QPushButton>(f, "btAggiungi"));
  EXPECT_EQ(lista[1].testo, "Disegno 2");
  EXPECT_EQ(lista[1].logFont.lfFaceName, "Courier New");
  EXPECT_EQ(lista[1].colore, clGreen);
  EXPECT_EQ(grid->DataRowCount(), 2);
  EXPECT_TRUE(kit::Find<QPushButton>(f, "btElimina")->isEnabled());
  // Data rows count from 1 while the list counts from 0, so row 1 is lista[0], "Disegno 1", and
  // "Disegno 2" is left over.
  grid->SetCurrentDataRow(1);
  kit::Click(kit::Find<QPushButton>(f, "btElimina"));
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista[0].testo, "Disegno 2");
  EXPECT_EQ(grid->DataRowCount(), 1);
  f->close();
  // Closing only schedules the window's deletion. The pending deletes have to run before the
  // global pointer can be seen to be null.
  DeliverDeletes();
  EXPECT_EQ(frmElencoDida.Get(), nullptr);
}

TEST_F(ElencoDidascalie, CellsEditTheCaptionsAndRefuseOutOfRange) {
  lista.Add(Didascalia("Titolo"));
  TfrmElencoDida* f = Apri();
  kit::Screenshot(*f, "elenco_didascalie");
  // The arguments are column, row, text. The columns used here are 1 view, 2 text, 3 left, 4 top,
  // 5 angle, and 6 for the font in a later test.
  kit::TypeCell(grid, 3, 1, "150");
  Conferma();
  EXPECT_DOUBLE_EQ(lista[0].rettangolo.Left, 150) << "the anchor moves";
  EXPECT_DOUBLE_EQ(lista[0].rettangolo.Right, 300) << "the box follows at the next drawing";
  kit::TypeCell(grid, 4, 1, "-20");
  Conferma();
  EXPECT_DOUBLE_EQ(lista[0].rettangolo.Top, -20);
  kit::TypeCell(grid, 2, 1, "Nuovo");
  Conferma();
  EXPECT_EQ(lista[0].testo, "Nuovo");
  kit::TypeCell(grid, 5, 1, "45");
  Conferma();
  EXPECT_EQ(lista[0].angolo, 45);
  EXPECT_EQ(lista[0].rettangolo.Angle, 45);
  kit::TypeCell(grid, 5, 1, "400");
  Conferma();
  EXPECT_EQ(lista[0].angolo, 45) << "out of range: kept";
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_NE(ui.Messages().back().text.find("360"), std::string::npos);

  // The view from the names' list.
  grid->setFocus();
  // The combo opens only on the view column, so the current cell is walked left with the keyboard
  // until column 1 is reached and then opened with Return.
  grid->SetCurrentDataRow(1);
  while (grid->CurrentDataCol() > 1) kit::Key(Qt::Key_Left, grid);
  kit::Key(Qt::Key_Return, grid);
  auto* combo = grid->findChild<QComboBox*>("inplaceCombo");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), "Pianta");
  combo->setCurrentIndex(2);
  // QComboBox emits `activated` only for a user's choice, not for setCurrentIndex, so the test
  // emits it itself to imitate a pick from the list.
  emit combo->activated(2);
  kit::Key(Qt::Key_Return, combo);  // leaving the cell hands the item over
  EXPECT_EQ(lista[0].vista, 2);
  EXPECT_FALSE(main.kinds.empty());
  EXPECT_EQ(main.kinds.back(), MSG_GRAPH | MSG_DATACNG);
}

// What the row shows is what the file keeps: the characters its code page
// holds, no more of them than the caption's own dialog takes.
TEST_F(ElencoDidascalie, ATextTypedInTheGridIsTakenAsTheCaptionsOwnDialogTakesIt) {
  lista.Add(Didascalia("Titolo"));
  Apri();
  // Characters the code page lacks are dropped, not replaced: in the first case the omega and the
  // less-or-equal sign vanish while the blanks around them stay, which is why three blanks stand
  // before "0.5". The accented o in the last word survives, the letters beside it that the page
  // lacks do not.
  const struct {
    const char* caso;
    std::string scritto;
    std::string tenuto;
  } casi[] = {
      {"characters outside the code page", "Sezione \u03a9 \u2264 0.5 \u0141\u00f3d\u017a", "Sezione   0.5 \u00f3d"},
      {"longer than the dialog takes", std::string(150, 'w'), std::string(126, 'w')},
      {"the euro and accents the code page holds", "\u20ac 12 \u00e8 \u00e0", "\u20ac 12 \u00e8 \u00e0"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    kit::TypeCell(grid, 2, 1, QString::fromStdString(c.scritto));
    Conferma();
    EXPECT_EQ(lista[0].testo, c.tenuto);
    // The caption and the cell are checked separately, because a cell still showing the typed text
    // would hide from the user that part of it was not kept.
    EXPECT_EQ(grid->CellText(2, 1).toStdString(), c.tenuto) << "the row shows what the caption keeps";
  }
}

TEST_F(ElencoDidascalie, TheFontCellAsksTheFontDialog) {
  lista.Add(Didascalia("Titolo"));
  Apri();
  TFont scelto;
  scelto.name = "Courier New";
  scelto.color = clRed;
  ui.QueueFont(scelto);
  grid->setFocus();
  const QRect cella = grid->CellRect(6, 1);
  // The font button sits at the right end of the cell, so the click lands 6 pixels inside the
  // right edge, at mid height.
  const QPointF bottone(cella.right() - 6, cella.center().y());
  // The events go to the viewport, which is what receives the mouse in a scroll area. `buttons`
  // holds the state after the event: left on the press, none on the release.
  for (auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(tipo, bottone, grid->viewport()->mapToGlobal(bottone), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &e);
  }
  ASSERT_EQ(ui.FontRequests().size(), 1u);
  EXPECT_EQ(ui.FontRequests()[0].color, clBlue);
  EXPECT_EQ(lista[0].logFont.lfFaceName, "Courier New");
  EXPECT_EQ(lista[0].colore, clRed);
}

TEST_F(ElencoDidascalie, TheSwitchShowsCaptionsAndEditsElsewhereRefreshTheList) {
  std::int32_t attive = 1;
  TfrmElencoDida* f = Apri(&attive);
  auto* check = kit::Find<TZUCheck>(f, "ZUCheck1");
  EXPECT_TRUE(check->isChecked());
  kit::Click(check);
  EXPECT_EQ(attive, 0);
  ASSERT_FALSE(main.kinds.empty());
  // Only the repaint bit is tested, so other flags may travel in the same message.
  EXPECT_EQ(main.kinds.back() & MSG_GRAPH, MSG_GRAPH);

  // A caption edited from a view while the list is open.
  InstallDidascaliaDialog([](DIDASCALIA* d, int, int*, int) {
    d->testo = "Cambiato";
    return mrOk;
  });
  lista.Add(Didascalia("Vecchio"));
  int indice = 0;
  EditDidascalia(&lista, &indice, 770, -1, 0);
  EXPECT_EQ(main.kinds.back(), MSG_DATACNG);
  // The change message ends in the main window, which refreshes the lists.
  frmElencoDida->RefreshList();
  EXPECT_EQ(grid->DataRowCount(), 1);
  InstallDidascaliaDialog({});
}

// What changes the captions elsewhere while the list is open: the result
// titles removed with the analysis, a caption emptied in the graphics
// window, a title a drawing appends. For every row chosen beforehand,
// "Elimina" then deletes the caption chosen, or nothing when it has gone;
// never the caption that slid into its row.
TEST_F(ElencoDidascalie, TheChosenRowFollowsItsCaptionOrThereIsNone) {
  // The mark is what makes a caption a result title: DeleteDidascalieRisultati takes those two
  // away and leaves "MIA" and "TUA", which carry no such mark.
  const auto titolo = [](const std::string& testo) {
    DIDASCALIA d = Didascalia(testo);
    d.marca = MARCA_TITOLO_RISULTATI;
    return d;
  };
  // This test works on the global list the program's graphics window uses, so its contents are
  // saved here and put back at the end for the tests that follow.
  const Lista<DIDASCALIA> tenute = DidascalieGrafica;
  const std::vector<std::pair<const char*, std::function<void()>>> altrove = {
      // In the program the change message that clears the analysis ends
      // in the main window, which refreshes the open lists.
      {"analysis cleared",
       [] {
         DeleteDidascalieRisultati();
         frmElencoDida->RefreshList();
       }},
      {"caption emptied in the graphics window",
       [] {
         InstallDidascaliaDialog([](DIDASCALIA* d, int, int*, int) {
           d->testo.clear();
           return mrOk;
         });
         // Index 1 is "Momento", so row 2 is the one whose own caption is emptied, and rows 3 and
         // 4 are those whose captions may move up.
         int indice = 1;
         EditDidascalia(&DidascalieGrafica, &indice, 770, -1, 0);
         InstallDidascaliaDialog({});
         frmElencoDida->RefreshList();
       }},
      {"title appended by a drawing",
       [] {
         AggiungiTitolo(nullptr, "Deformata", TFont(), VISTA_SEZIONE, 1, {}, 0, 0, MARCA_TITOLO_RISULTATI,
                        &DidascalieGrafica);
         frmElencoDida->RefreshList();
       }},
  };
  for (const auto& [nome, cambia] : altrove)
    for (int riga = 1; riga <= 4; ++riga) {
      SCOPED_TRACE(std::string(nome) + ", row " + std::to_string(riga));
      DidascalieGrafica.Clear();
      for (const DIDASCALIA& d : {titolo("Taglio"), titolo("Momento"), Didascalia("MIA"), Didascalia("TUA")})
        DidascalieGrafica.Add(d);
      // Opened directly and not through Apri, which would show the fixture's own list.
      TfrmElencoDida& f = MostraElencoDidascalie(&main, &DidascalieGrafica, &nomi, nullptr, Lingua);
      kit::Show(f);
      grid = kit::Find<ZUGrid>(&f, "ZUGrid1");
      grid->SetCurrentDataRow(riga);
      // The text identifies the caption, which works because all the texts in play differ. With
      // the analysis cleared, row 3 was "MIA", now first in the list, and it is still "MIA" that
      // must go.
      const std::string scelta = DidascalieGrafica[riga - 1].testo;
      cambia();
      // Taken after the change and before the click, so the expected list differs from it only by
      // the chosen caption, if that is still there.
      std::vector<std::string> prima;
      for (const DIDASCALIA& d : DidascalieGrafica) prima.push_back(d.testo);
      EXPECT_EQ(grid->DataRowCount(), DidascalieGrafica.Count()) << "the list shows the captions now";
      kit::Click(kit::Find<QPushButton>(&f, "btElimina"));
      std::vector<std::string> dopo;
      for (const DIDASCALIA& d : DidascalieGrafica) dopo.push_back(d.testo);
      std::vector<std::string> atteso = prima;
      if (auto i = std::find(atteso.begin(), atteso.end(), scelta); i != atteso.end()) atteso.erase(i);
      EXPECT_EQ(dopo, atteso) << "the caption chosen went, or nothing when it had gone";
      f.close();
      // Each round needs a fresh window with no selection carried over, so the closed one is
      // really deleted before the next is shown.
      DeliverDeletes();
    }
  DidascalieGrafica = tenute;
}

// A value typed into a row whose caption went without the list hearing of
// it is told and written nowhere; a row whose caption stands elsewhere now
// writes into that caption.
TEST_F(ElencoDidascalie, AValueForACaptionGoneIsToldAndOneThatMovedLandsOnIt) {
  for (const char* t : {"A", "B", "C"}) lista.Add(Didascalia(t));
  Apri();
  // Deletes "B" with no refresh, so the grid still shows three rows over two captions. Row 2 now
  // stands for nothing, and row 3 for "C", which has moved to index 1.
  lista.Delete(1);
  kit::TypeCell(grid, 2, 2, "Nuovo");
  Conferma();
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_EQ(ui.Messages().back().text, "La didascalia non è più nell'elenco: il valore non è stato scritto.");
  kit::TypeCell(grid, 2, 3, "Ultima");
  Conferma();
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista[0].testo, "A");
  EXPECT_EQ(lista[1].testo, "Ultima");
}

TEST_F(ElencoDidascalie, EnglishTexts) {
  // The language is set before Apri, which passes `Lingua` on when the window is created.
  English(true);
  TfrmElencoDida* f = Apri();
  EXPECT_EQ(f->windowTitle(), "Caption list");
  EXPECT_EQ(kit::Find<QPushButton>(f, "btAggiungi")->text(), "Add");
  EXPECT_EQ(grid->Column(1).header, "View");
  EXPECT_FALSE(kit::Find<TZUCheck>(f, "ZUCheck1")->isVisible()) << "no switch given";
}

}  // namespace test_didascalie_ui
