// The form framework on a dialog with a row of every kind, bound to model
// records where the model has a field of that type: opening, accepting,
// refusing, cancelling, Enter, depth, enabling, and closing during a change
// message.

#include "controls/Zu_form.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/Radiog.h"
#include "controls/Zu_frecce.h"
#include "controls/Zu_runner.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_help.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "platform/qt/QtDataChange.h"
#include "tests/common/WindowKit.h"

namespace test_Zu_form {

// Values with no model field of their type.
struct Locals {
  // The tests compare this with == after typing 2.25, which a float holds exactly; a value such as
  // 0.1 would need more care.
  float coefficient = 1.5F;
  // Bound through Chars, so a row can write straight into the array: room for seven bytes and the
  // closing zero.
  char code[8] = "AB";
};

// A dialog with one row of each kind; a closing check refuses an element
// length from 40 cm. `kind` makes it a data window when asked.
class AllRows : public TZUForm {
 public:
  // The rows bind to addresses inside `locals` and to the global model records, so `locals` must
  // stay alive as long as the dialog can still commit.
  AllRows(QWidget* owner, Locals& locals, FormKind kind = kCommandDialog)
      : TZUForm(owner, {.name = "frmTutte",
                        .caption = {"Tutte", "All"},
                        .kind = kind,
                        .help = 77,
                        .pages = {{"TsPrima", {"Prima", "First"}}, {"TsSeconda", {"Seconda", "Second"}}},
                        .groups = {{"GbProfondo", {"Profondo", "Deep"}, "TsSeconda"}}}) {
    // Build takes the rows first, then the closing checks. EdLung accepts 1 to 50 but the check
    // holds only below 40, so a value such as 45 passes the field and is refused by the check
    // alone. The tests on Enter and on closing rely on that gap between the two limits; keep it
    // when changing either one.
    Build(
        {
            {.name = "EdLung", .label = {"Lunghezza elemento", "Element length"}, .var = &OpzioniAvanzate.lunghezzaElemento,
             .unit = UDIM, .min = 1, .max = 50, .tipomsg = 15, .page = "TsPrima"},
            {.name = "EdLoop", .label = {"Iterazioni", "Loops"}, .var = &OpzioniAvanzate.maxLoop, .unit = UDIM,
             .min = 10, .max = 10000, .tipomsg = 2, .page = "TsPrima"},
            {.name = "EdProgetto", .label = {"Progetto", "Project"}, .var = &DatiGenerali.progetto, .tipomsg = 2,
             .page = "TsPrima"},
            {.name = "EdCoeff", .label = {"Coefficiente", "Factor"}, .var = &locals.coefficient, .unit = UDIM,
             .max = 10, .tipomsg = 2, .page = "TsPrima", .column = 1},
            {.name = "EdCodice", .label = {"Codice", "Code"}, .var = Chars(locals.code), .tipomsg = 2,
             .page = "TsPrima", .column = 1},
            {.name = "CbPasso", .kind = kCheckRow, .label = {"Passo costante", "Constant step"},
             .var = &OpzioniAvanzate.passoCostante, .tipomsg = 2, .handler = [this] { ++passoClicks; },
             .page = "TsPrima", .column = 1},
            {.name = "EdPasso", .label = {"Ampiezza passo", "Step"}, .var = &OpzioniAvanzate.ampiezzaPasso,
             .unit = UDIM, .min = 0.01, .max = 2, .enabled = [] { return OpzioniAvanzate.passoCostante != 0; },
             .page = "TsPrima", .column = 1},
            {.name = "CoModulo", .kind = kComboRow, .label = {"Modulo", "Modulus"}, .var = &OpzioniAvanzate.moduloReazione,
             .tipomsg = 2, .items = {{"Strato", "Formula"}, {"Layer", "Formula"}}, .handler = [this] { ++moduloChanges; },
             .page = "TsSeconda"},
            {.name = "RgFalda", .kind = kRadioRow, .label = {"Falda", "Water"}, .var = &Falda.tipoFalda, .tipomsg = 8,
             .items = {{"Idrostatica", "Idrodinamica"}}, .handler = [this] { ++faldaClicks; }, .page = "TsSeconda"},
            {.name = "EdMonte", .label = {"Profondità monte", "Uphill depth"}, .var = &Falda.profonditaMonte,
             .min = -10, .tipomsg = 1, .group = "GbProfondo"},
            {.name = "GrValle", .kind = kGridRow, .page = "TsSeconda"},
        },
        {{.holds = [] { return OpzioniAvanzate.lunghezzaElemento < 40; },
          .message = {"Elemento troppo lungo", "Element too long"}}});
    // The grid row has no `.var`, so its link to the model is made by hand once Build has created
    // it: one callback loads the cell from Falda, the other stores the cell back when its edit
    // ends.
    ZUGrid* grid = Grid("GrValle");
    grid->SetVarCol(1, TDOUBLE, UDIM, 2, 0.0, 100.0);
    // Kind 4 is what the main window receives when a cell of column 1 is committed.
    grid->SetColMessage(1, 4, 1);
    grid->SetDataRowCount(1);
    grid->OnCellLoaded = [](QObject*, int, int, QVariant& value) { value = Falda.profonditaValle; };
    // Capturing the raw grid pointer is enough, since the callback is held by that same grid.
    grid->OnEndCellEdit = [grid](QObject*, int c, int, const std::string&) { grid->GetDataCol(c, &Falda.profonditaValle); };
  }

  // The three counters tell a handler run by opening from one run by the user. Opening brings the
  // check box and radio counters to 1 and leaves the combo's at 0, so later expectations start
  // from those numbers.
  int passoClicks = 0;
  int moduloChanges = 0;
  int faldaClicks = 0;
};

class FormTest : public kit::WindowTest {
 protected:
  // The tests write to global records, so their values are copied before a test body runs and put
  // back in TearDown.
  FormTest() { kept.Keep(OpzioniAvanzate).Keep(Falda).Keep(DatiGenerali); }
  void TearDown() override {
    // The base class tears down first and the records are restored last, so a value written to
    // them during that teardown is undone too.
    kit::WindowTest::TearDown();
    kept.Restore();
  }
  // The form belongs to `main`. Tests that open several in a loop delete each one themselves, so
  // that an earlier dialog doesn't react to the next case.
  AllRows* Open(FormKind kind = kCommandDialog) {
    auto* form = new AllRows(&main, locals, kind);
    kit::Show(*form);
    return form;
  }
  // Page 0 is TsPrima and page 1 is TsSeconda, in the order the constructor gives them.
  static void ShowPage(AllRows* form, int page) { form->Pages()->setCurrentIndex(page); }

  TKeptRecords kept;
  Locals locals;
};

TEST_F(FormTest, OpeningSendsNothingAndRunsEachClickHandlerOnce) {
  // Both values are set to 1 before opening, so that loading them really switches the controls on.
  // The watch is created after these writes and so measures only what opening does.
  OpzioniAvanzate.passoCostante = 1;
  Falda.tipoFalda = 1;
  kit::ModelWatch model;
  AllRows* form = Open();
  EXPECT_TRUE(main.kinds.empty());
  EXPECT_TRUE(model.Unchanged());
  EXPECT_EQ(form->passoClicks, 1);
  EXPECT_EQ(form->faldaClicks, 1);
  EXPECT_EQ(form->moduloChanges, 0) << "a combo's binding raises nothing";
  EXPECT_TRUE(form->Check("CbPasso")->isChecked());
  EXPECT_EQ(form->Radio("RgFalda")->ItemIndex(), 1);
  EXPECT_EQ(form->Edit("EdLung")->text(), "5.00");
  EXPECT_EQ(form->Pages()->currentIndex(), 0);
}

// Rows that leave the decimals out: none for an integer, two for the rest.
TEST_F(FormTest, DecimalsFollowTheBindingUnlessGiven) {
  OpzioniAvanzate.maxLoop = 300;
  AllRows* form = Open();
  EXPECT_EQ(form->Edit("EdLoop")->VNumDec(), 0);
  EXPECT_EQ(form->Edit("EdLoop")->text(), "300");
  EXPECT_EQ(form->Edit("EdLung")->VNumDec(), 2);
  EXPECT_EQ(form->Edit("EdCoeff")->VNumDec(), 2);
}

// Each case follows one value from the keyboard to its variable: double, integer, string, float,
// char array, and an edit inside a group box. One accept must store the value and send one message
// carrying that row's `tipomsg`.
TEST_F(FormTest, TypedValuesAreStoredByAcceptWithTheirRowsFlags) {
  struct Case {
    const char* row;
    int page;
    const char* typed;
    // Asked after the accept, because each variable has its own type and can't share one
    // comparison.
    std::function<bool()> stored;
    int kinds;
  };
  const Case cases[] = {
      {"EdLung", 0, "12.5", [] { return OpzioniAvanzate.lunghezzaElemento == 12.5; }, 15},
      {"EdLoop", 0, "300", [] { return OpzioniAvanzate.maxLoop == 300; }, 2},
      {"EdProgetto", 0, "Muro", [] { return DatiGenerali.progetto == "Muro"; }, 2},
      {"EdCoeff", 0, "2.25", [this] { return locals.coefficient == 2.25F; }, 2},
      {"EdCodice", 0, "XYZ", [this] { return std::string(locals.code) == "XYZ"; }, 2},
      {"EdMonte", 1, "3.5", [] { return Falda.profonditaMonte == 3.5; }, 1},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the list compared below holds only the messages of this dialog.
    // The 15 of EdLung is expected as one message, not one for each of its flags.
    main.kinds.clear();
    AllRows* form = Open();
    ShowPage(form, c.page);
    kit::Type(form->Edit(c.row), c.typed);
    EXPECT_EQ(kit::PressAccept(*form), mrOk) << c.row;
    EXPECT_TRUE(c.stored()) << c.row;
    EXPECT_EQ(main.kinds, std::vector<int>{c.kinds}) << c.row;
    delete form;
  }
}

// Unlike edits, these controls don't wait for accept. The expected counts include the run at
// opening: the check box and radio go from 1 to 2, the combo from 0 to 1. The kinds 2, 2, 8 follow
// the order of the clicks.
TEST_F(FormTest, ClicksAndPicksStoreAndAnnounceAtOnceThenRunTheirHandler) {
  AllRows* form = Open();
  kit::Click(form->Check("CbPasso"));
  EXPECT_EQ(OpzioniAvanzate.passoCostante, 1);
  EXPECT_EQ(form->passoClicks, 2);
  ShowPage(form, 1);
  kit::PickItem(form->Combo("CoModulo"), 1);
  EXPECT_EQ(OpzioniAvanzate.moduloReazione, 1);
  EXPECT_EQ(form->moduloChanges, 1);
  kit::ChooseItem(form->Radio("RgFalda"), 1);
  EXPECT_EQ(Falda.tipoFalda, 1);
  EXPECT_EQ(form->faldaClicks, 2);
  EXPECT_EQ(main.kinds, (std::vector<int>{2, 2, 8}));
  EXPECT_EQ(kit::PressAccept(*form), mrOk);
  EXPECT_EQ(main.kinds.size(), 3u) << "nothing more on accept";
}

// Typed text stays in the cell editor until accept ends the edit. That runs OnEndCellEdit, which
// copies the cell into Falda, and the column's own kind 4 is sent.
TEST_F(FormTest, AnOpenGridCellIsCommittedByAccept) {
  AllRows* form = Open();
  ShowPage(form, 1);
  kit::TypeCell(form->Grid("GrValle"), 1, 1, "7.5");
  EXPECT_EQ(Falda.profonditaValle, 2.0) << "not yet";
  EXPECT_EQ(kit::PressAccept(*form), mrOk);
  EXPECT_EQ(Falda.profonditaValle, 7.5);
  EXPECT_EQ(main.kinds, std::vector<int>{4});
}

// The cases cover both ends of a range: 60 is over EdLung's 50, 5 is under EdLoop's 10, and 500 is
// over the grid column's 100. EdMonte's row gives only a minimum, so 120 shows that an upper limit
// applies even when none is written.
TEST_F(FormTest, OutOfRangeValuesKeepTheWindowOpenAndTheModelAsItWas) {
  struct Case {
    const char* row;
    int page;
    const char* typed;
  };
  const Case cases[] = {
      {"EdLung", 0, "60"}, {"EdLoop", 0, "5"}, {"EdMonte", 1, "120"}, {"GrValle", 1, "500"},
  };
  for (const Case& c : cases) {
    kit::ModelWatch model;
    // Messages pile up over the whole test, so each case counts from the number already there.
    const std::size_t boxes = ui.Messages().size();
    AllRows* form = Open();
    ShowPage(form, c.page);
    // Grid gives null for a row that isn't a grid, which is how the case picks its way of typing.
    if (auto* grid = form->Grid(c.row))
      kit::TypeCell(grid, 1, 1, c.typed);
    else
      kit::Type(form->Edit(c.row), c.typed);
    // A result of 0 means that the dialog has not ended: neither mrOk nor mrCancel was set.
    EXPECT_EQ(kit::PressAccept(*form), 0) << c.row;
    EXPECT_TRUE(form->isVisible()) << c.row;
    ASSERT_EQ(ui.Messages().size(), boxes + 1) << c.row;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the limits after the bracket free.
    EXPECT_EQ(ui.Messages().back().text.rfind("Valore fuori dai limiti ammessi [", 0), 0u) << c.row;
    EXPECT_TRUE(model.Unchanged()) << c.row;
    EXPECT_TRUE(main.kinds.empty()) << c.row;
    delete form;
  }
}

TEST_F(FormTest, CancelAfterTypingCommitsNothingAndTheRunnerRestores) {
  // A text edit writes as it is typed; a number waits for its commit.
  for (const char* row : {"EdProgetto", "EdLung"}) {
    kit::ModelWatch model;
    // The lambda plays the user and runs later, when RunCommandDialog executes the dialog. It
    // therefore takes `row` by value.
    ui.QueueDialog([row](QDialog& d) {
      kit::Show(d);
      // The cast holds because the factory passed to the runner below creates an AllRows.
      kit::Type(static_cast<AllRows&>(d).Edit(row), "20");
      return kit::PressCancel(d);
    });
    TKeptRecords command;
    // The copies are taken before the dialog exists. They are what undoes the project name, which
    // has already reached the model when Cancel is pressed.
    command.Keep(OpzioniAvanzate).Keep(DatiGenerali);
    EXPECT_EQ(RunCommandDialog(command, [&] { return new AllRows(&main, locals); }), mrCancel);
    EXPECT_TRUE(model.Unchanged()) << row;
    EXPECT_TRUE(main.kinds.empty()) << row;
  }
}

TEST_F(FormTest, EnterCommitsBeforeTheClosingChecks) {
  AllRows* form = Open();
  // 45 is inside the field's range and outside the closing check's. Enter stores it, the check
  // then refuses, and the model goes on holding 45 while the window is open; putting it back is
  // left to the runner's copies, which this test doesn't use.
  kit::Type(form->Edit("EdLung"), "45");
  kit::Key(Qt::Key_Return);
  EXPECT_TRUE(form->isVisible()) << "the check refused 45";
  EXPECT_EQ(OpzioniAvanzate.lunghezzaElemento, 45) << "committed before the check";
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Elemento troppo lungo");
  // The same window must accept a second try, so a refusal may not leave it half closed.
  kit::Type(form->Edit("EdLung"), "30");
  kit::Key(Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), mrOk);
  EXPECT_EQ(OpzioniAvanzate.lunghezzaElemento, 30);
}

// No runner is involved here: the model stays unchanged because the number typed was never
// committed, not because something restored it.
TEST_F(FormTest, EscAndTheCloseBoxCancel) {
  for (const bool closeBox : {false, true}) {
    kit::ModelWatch model;
    AllRows* form = Open();
    kit::Type(form->Edit("EdLung"), "20");
    if (closeBox)
      form->close();
    else
      kit::Key(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), mrCancel);
    EXPECT_TRUE(model.Unchanged()) << closeBox;
    delete form;
  }
}

// The `.enabled` condition of EdPasso reads the model, so it has to be asked again whenever the
// model may have changed. Three occasions are tried in turn: a click in this window, a change
// message, and the window becoming active.
TEST_F(FormTest, EnablingFollowsClicksChangesMadeElsewhereAndActivation) {
  AllRows* form = Open();
  TZUEdit* step = form->Edit("EdPasso");
  EXPECT_FALSE(step->isEnabled());
  kit::Click(form->Check("CbPasso"));
  EXPECT_TRUE(step->isEnabled());

  OpzioniAvanzate.passoCostante = 0;  // another window's doing, announced to the main window
  // The message goes to the main window, not to the form, yet the form must follow it.
  SendDataChange(DataChangeMainWindow(), 2, 0);
  EXPECT_FALSE(step->isEnabled());

  OpzioniAvanzate.passoCostante = 1;
  // Nothing is announced for the write above, so only this activation event can account for the
  // edit being enabled again.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form, &activate);
  EXPECT_TRUE(step->isEnabled());
}

TEST_F(FormTest, EnglishCaptionsAndStableNames) {
  TempFolder folder;
  std::ofstream(folder / "qor.chm") << "help";
  SetHelpFile(folder / "qor.chm");
  // The language is chosen before the form is built, as the captions are expected in English from
  // the start.
  English(true);
  AllRows* form = Open();
  EXPECT_EQ(form->objectName(), "frmTutte");
  EXPECT_EQ(form->windowTitle(), "All");
  EXPECT_EQ(form->Pages()->tabText(1), "Second");
  EXPECT_EQ(kit::Find<QLabel>(form, "lblEdLoop")->text(), "Loops");
  EXPECT_EQ(form->Check("CbPasso")->text(), "Constant step");
  EXPECT_EQ(form->Combo("CoModulo")->itemText(0), "Layer");
  EXPECT_EQ(form->Radio("RgFalda")->Items().front(), "Idrostatica") << "no English items: the Italian stay";
  EXPECT_EQ(form->Button("btAccetta")->text(), "Accept");
  EXPECT_EQ(form->Button("btAnnulla")->text(), "Cancel");
  form->Button("btHelp")->click();
  ASSERT_EQ(ui.HelpShown().size(), 1u);
  // The topic shown is the `.help` number given in the constructor of AllRows.
  EXPECT_EQ(ui.HelpShown()[0].second, 77);
  SetHelpFile("");
}

// A data window has no accept button: closing it commits, at any depth, and
// its checks can keep it open.
TEST_F(FormTest, ClosingADataWindowCommitsAtAnyDepthAndChecks) {
  // A data window deletes itself after closing, so the test holds it through a QPointer, which
  // turns null at that moment instead of dangling.
  QPointer<AllRows> form = Open(kDataWindow);
  EXPECT_EQ(form->Button("btAccetta"), nullptr);
  ShowPage(form, 1);
  kit::Type(form->Edit("EdMonte"), "4.5");  // a group box on a tab
  form->close();
  EXPECT_EQ(Falda.profonditaMonte, 4.5);
  EXPECT_FALSE(form->isVisible());
  // Closing only schedules the deletion, which is why visibility could still be read above;
  // delivering the pending deletes is what destroys the form.
  DeliverDeletes();
  EXPECT_TRUE(form.isNull()) << "deleted once closed";

  // The model is set directly to a value the closing check refuses, so nothing typed is involved:
  // the check alone must stop the close.
  OpzioniAvanzate.lunghezzaElemento = 45;
  form = Open(kDataWindow);
  form->close();
  EXPECT_TRUE(form->isVisible()) << "the check keeps it open";
  // Discard gets rid of the window although its check still fails.
  form->Discard();
  DeliverDeletes();
  EXPECT_TRUE(form.isNull());
}

// The sequence is nested: leaving the edit commits 9, the commit sends kind 15, and the main
// window's handler discards the form while the edit's own code is still on the stack. Deleting at
// once would destroy the edit under its running method, so the deletion must wait for the event
// loop.
TEST_F(FormTest, ADataWindowClosedByTheChangeMessageItsEditSentIsDeletedSafely) {
  QPointer<AllRows> form = Open(kDataWindow);
  // The handler runs inside the commit started by Leave below, and checks the QPointer because a
  // further message could come when the form is already gone.
  main.onChange = [&](int) {
    if (form) form->Discard();
  };
  TZUEdit* edit = form->Edit("EdLung");
  kit::Type(edit, "9");
  kit::Leave(edit);  // commits, announces; the main window closes the form
  EXPECT_EQ(OpzioniAvanzate.lunghezzaElemento, 9);
  EXPECT_EQ(main.kinds, std::vector<int>{15});
  EXPECT_FALSE(form.isNull()) << "not under the edit that is still running";
  DeliverDeletes();
  EXPECT_TRUE(form.isNull());
}

// A caption that wraps to several lines at the form's width, over rows that
// fill the form's given height: the form grows, the caption is not cut.
class Wrapped : public TZUForm {
 public:
  Wrapped(QWidget* owner, int height)
      : TZUForm(owner, {.name = "frmAcapo", .caption = {"A capo", "Wrapped"}, .kind = kDataWindow,
                        .size = QSize(300, height)}) {
    // A custom row gets its widget from `.make`, which must create it under the given parent. The
    // text repeated four times can't fit one line at 300 pixels, and the eight labels below it
    // compete with it for the height.
    Build({{.name = "Corpo", .kind = kCustomRow, .make = [](QWidget* parent) {
              auto* corpo = new QWidget(parent);
              auto* v = new QVBoxLayout(corpo);
              auto* titolo =
                  new QLabel(QStringLiteral("Risultati parziali (spinte e resistenze terreno) ").repeated(4), corpo);
              titolo->setObjectName(QStringLiteral("Titolo"));
              titolo->setWordWrap(true);
              v->addWidget(titolo);
              for (int i = 0; i < 8; ++i) v->addWidget(new QLabel(QStringLiteral("riga"), corpo));
              return corpo;
            }}});
  }
};

TEST_F(FormTest, AWrappedCaptionGetsTheLinesItNeedsAndARoomyFormKeepsItsSize) {
  struct Caso {
    int altezza;
    bool cresce;
  };
  // At 120 the content doesn't fit and the form must grow; at 900 there is room to spare and the
  // height asked for must be kept exactly.
  for (const Caso c : {Caso{120, true}, Caso{900, false}}) {
    auto* form = new Wrapped(&main, c.altezza);
    kit::Show(*form);
    const auto* titolo = form->findChild<QLabel*>(QStringLiteral("Titolo"));
    EXPECT_EQ(form->width(), 300);
    EXPECT_GE(titolo->height(), titolo->heightForWidth(titolo->width())) << c.altezza;
    // Guards the check before it: if the text fitted one line, that one would pass without any
    // wrapping having taken place.
    EXPECT_GE(titolo->height(), 3 * titolo->fontMetrics().lineSpacing()) << c.altezza;
    EXPECT_EQ(form->height() > c.altezza, c.cresce) << c.altezza;
    if (!c.cresce) { EXPECT_EQ(form->height(), c.altezza); }
    form->close();
  }
}

}  // namespace test_Zu_form

namespace test_Zu_form {

// A data window whose button, and whose arrows beside one edit, read what
// the window holds: Falda's depths.
class Pulsanti : public TZUForm {
 public:
  // EdMonte and the grid cell are two ways into the same variable, Falda.profonditaMonte, while
  // EdValle and the arrows share Falda.profonditaValle. A handler that ran before the pending
  // commit would record the old depth in `letti`.
  explicit Pulsanti(QWidget* owner) : TZUForm(owner, {.name = "frmPulsanti", .kind = kDataWindow}) {
    Build({
        {.name = "EdMonte", .label = {"Monte"}, .var = &Falda.profonditaMonte, .min = -10},
        {.name = "EdValle", .label = {"Valle"}, .var = &Falda.profonditaValle, .min = -10},
        {.name = "GrValle", .kind = kGridRow},
        {.name = "BtLeggi", .kind = kButtonRow, .label = {"Leggi"},
         .handler = [this] { letti.push_back({Falda.profonditaMonte, Falda.profonditaValle}); }},
    });
    // The pair is recorded before the step is applied, so `letti` shows the value the arrow found,
    // not the one it leaves.
    AggiungiFrecce(Edit("EdValle"), "UdValle", [this](int verso) {
      letti.push_back({Falda.profonditaMonte, Falda.profonditaValle});
      Falda.profonditaValle += verso;
    });
    ZUGrid* grid = Grid("GrValle");
    grid->SetVarCol(1, TDOUBLE, UDIM, 2, -10.0, 100.0);
    grid->SetDataRowCount(1);
    // The cell reads the uphill depth despite the row's name, so typing 4 into it shows up as the
    // first number of a pair.
    grid->OnCellLoaded = [](QObject*, int, int, QVariant& value) { value = Falda.profonditaMonte; };
    grid->OnEndCellEdit = [grid](QObject*, int c, int, const std::string&) { grid->GetDataCol(c, &Falda.profonditaMonte); };
  }
  // One pair for each handler run, uphill depth first, so its size also tells how often the
  // handlers ran.
  std::vector<std::pair<double, double>> letti;
};

// A button of a row and an arrow take no focus: their handler runs on what
// the window holds typed, committed first as leaving the field does; a value
// refused stops it, its message shown and the field open to mend it.
TEST_F(FormTest, AButtonOrAnArrowRunsOnWhatTheWindowHoldsTyped) {
  QPointer<Pulsanti> form = new Pulsanti(&main);
  kit::Show(*form);
  QWidget* leggi = form->Button("BtLeggi");
  // The arrows are a widget of their own named UdValle; its up button is looked up by name inside
  // it.
  QWidget* su = form->findChild<QWidget*>("UdValle")->findChild<QWidget*>("btSu");
  // `scrivi` types without leaving the field, `atto` is what gets clicked, and `letto` is the one
  // pair its handler must have seen.
  struct Caso {
    const char* nome;
    std::function<void()> scrivi;
    QWidget* atto;
    std::pair<double, double> letto;
  } casi[] = {
      {"an edit, the button", [&] { kit::Type(form->Edit("EdMonte"), "3"); }, leggi, {3, 2}},
      {"a cell, the button", [&] { kit::TypeCell(form->Grid("GrValle"), 1, 1, "4"); }, leggi, {4, 2}},
      {"another edit, the arrow", [&] { kit::Type(form->Edit("EdMonte"), "5"); }, su, {5, 2}},
      {"the arrow's own edit", [&] { kit::Type(form->Edit("EdValle"), "6"); }, su, {5, 6}},
  };
  // The downhill depth goes back to 2 for each case, while the uphill one carries over. Hence the
  // pairs: 3 and 2, then 4 and 2 from the cell, then 5 and 2, and last 5 and 6, where 5 is left
  // from the case before. Reordering the cases changes the expected numbers.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Falda.profonditaValle = 2;
    // The variable was written behind the edit's back, so the edit reloads it; otherwise it could
    // go on showing the value of the previous case.
    form->Edit("EdValle")->Aggiorna();
    form->letti.clear();
    c.scrivi();
    kit::Click(c.atto);
    EXPECT_EQ(form->letti, (std::vector<std::pair<double, double>>{c.letto}));
  }
  const std::size_t boxes = ui.Messages().size();
  form->letti.clear();
  // 500 is beyond the limits of both fields. Each click first tries to commit, gets one message,
  // and must not reach its handler, so two attempts add two messages.
  kit::Type(form->Edit("EdMonte"), "500");
  kit::Click(leggi);
  kit::TypeCell(form->Grid("GrValle"), 1, 1, "500");
  kit::Click(su);
  EXPECT_TRUE(form->letti.empty()) << "a refused value runs nothing";
  EXPECT_EQ(ui.Messages().size(), boxes + 2);
  EXPECT_TRUE(form->Grid("GrValle")->HasTypedText()) << "the cell stays open to mend";
  kit::Key(Qt::Key_Escape);
  form->close();
  DeliverDeletes();
}

}  // namespace test_Zu_form

namespace test_Zu_form {

// A data window whose every field applies as committed, under a judge that
// keeps or takes back each change as the program's does: the variables
// below as they were at the change's start.
class Giudicata : public TZUForm {
 public:
  explicit Giudicata(QWidget* owner)
      : TZUForm(owner, {.name = "frmGiudicata", .kind = kDataWindow, .giudicata = true}) {
    // EdMonte's handler also writes profonditaValle, so a single commit changes two variables.
    // Taking it back must undo what the handler did as well as the field itself.
    Build({
        {.name = "EdMonte", .label = {"Monte"}, .var = &Falda.profonditaMonte, .min = -10, .tipomsg = 4,
         .handler = [] { Falda.profonditaValle = Falda.profonditaMonte; }},
        {.name = "CbPasso", .kind = kCheckRow, .label = {"Passo"}, .var = &OpzioniAvanzate.passoCostante,
         .tipomsg = 4},
        {.name = "RgFalda", .kind = kRadioRow, .label = {"Falda"}, .var = &Falda.tipoFalda, .tipomsg = 4,
         .items = {{"Idrostatica", "Idrodinamica"}}},
        {.name = "CoModulo", .kind = kComboRow, .label = {"Modulo"}, .var = &OpzioniAvanzate.moduloReazione,
         .tipomsg = 4, .items = {{"Strato", "Formula"}}},
        {.name = "BtSposta", .kind = kButtonRow, .label = {"Sposta"}, .handler = [] { Falda.profonditaValle += 1; }},
    });
  }
  // Runs after a change was taken back; the count lets the test require exactly one such call for
  // each refused act.
  void ModelloRimesso() override { ++rimesso; }
  int rimesso = 0;
};

// Each commit of such a window (an edit left, a switch clicked, an item
// picked, a button) is one change, judged at its end: kept, it stays;
// taken back, the model is as it was and every control shows it, the
// window told so, and the edit's commit counts as refused. Outside such a
// window nothing is judged.
TEST_F(FormTest, AJudgedWindowMakesEachCommitOneChangeAndShowsTheModelPutBack) {
  // The tuple holds copies, not references, so a result kept in a variable is a snapshot to
  // compare with later.
  auto stato = [] {
    return std::tuple(Falda.profonditaMonte, Falda.profonditaValle, OpzioniAvanzate.passoCostante, Falda.tipoFalda,
                      OpzioniAvanzate.moduloReazione);
  };
  int giudizi = 0;
  bool tieni = true;
  // The judge works in two steps. The outer lambda is called when a change begins, counts it and
  // returns a second one, which is asked at the end: true keeps the change, false means that it
  // has already put the variables back.
  InstallaConfermaCambio(
      [&]() -> GiudizioCambio {
        ++giudizi;
        // `prima` is filled when this inner lambda is created, at the start of the change, so it
        // holds the values from before the commit and its handler.
        return [&, prima = stato()] {
          if (tieni) return true;
          std::tie(Falda.profonditaMonte, Falda.profonditaValle, OpzioniAvanzate.passoCostante, Falda.tipoFalda,
                   OpzioniAvanzate.moduloReazione) = prima;
          return false;
        };
      },
      {});
  // The starting values differ from what each act below sets, so every act is a real change. They
  // are written before the window is built, which then shows them.
  Falda.profonditaMonte = Falda.profonditaValle = 1;
  OpzioniAvanzate.passoCostante = 0;
  Falda.tipoFalda = 0;
  OpzioniAvanzate.moduloReazione = 0;
  QPointer<Giudicata> form = new Giudicata(&main);
  kit::Show(*form);
  const auto mostrato = [&form] {
    return std::tuple(form->Edit("EdMonte")->text(), form->Check("CbPasso")->isChecked(),
                      form->Radio("RgFalda")->ItemIndex(), form->Combo("CoModulo")->currentIndex());
  };
  struct Atto {
    const char* nome;
    std::function<void()> fai;
  } atti[] = {
      {"an edit left", [&] { kit::Type(form->Edit("EdMonte"), "3"); kit::Leave(form->Edit("EdMonte")); }},
      {"a check box", [&] { kit::Click(form->Check("CbPasso")); }},
      {"a radio item", [&] { kit::ChooseItem(form->Radio("RgFalda"), 1); }},
      {"a drop-down", [&] { kit::PickItem(form->Combo("CoModulo"), 1); }},
      {"a button", [&] { kit::Click(form->Button("BtSposta")); }},
  };
  // The refused round comes first on purpose: it leaves the model at its starting values, so the
  // same acts are real changes again in the second round. The other way round, typing 3 over a
  // stored 3 would change nothing.
  for (const bool t : {false, true})
    for (const Atto& a : atti) {
      SCOPED_TRACE(std::string(a.nome) + (t ? ", kept" : ", taken back"));
      tieni = t;
      const auto prima = stato();
      const auto visto = mostrato();
      const int rimessi = form->rimesso;
      giudizi = 0;
      a.fai();
      EXPECT_EQ(giudizi, 1) << "one change per act";
      EXPECT_EQ(stato() != prima, t);
      // Checked only for refused acts, since a kept one is meant to change what the window shows.
      // The button's variable has no control here, so for it this only proves that the others
      // stayed put.
      if (!t) {
        EXPECT_EQ(mostrato(), visto) << "the window shows what the model no longer holds";
        EXPECT_EQ(form->rimesso, rimessi + 1);
      }
    }
  // The loop ended with changes being kept, so the judge is switched back to refusing before
  // Commit is called directly for its result.
  tieni = false;
  kit::Type(form->Edit("EdMonte"), "7");
  EXPECT_FALSE(form->Edit("EdMonte")->Commit()) << "a commit taken back reads as refused";
  EXPECT_FALSE(form->Edit("EdMonte")->HasTypedText());
  form->close();
  DeliverDeletes();

  // The same rows in a window that is not judged: nothing asks.
  giudizi = 0;
  // The judge is still installed at this point, so a count of 0 shows that the window's own
  // setting decides whether it is asked.
  QPointer<Pulsanti> libera = new Pulsanti(&main);
  kit::Show(*libera);
  kit::Type(libera->Edit("EdMonte"), "2");
  kit::Leave(libera->Edit("EdMonte"));
  EXPECT_EQ(giudizi, 0);
  libera->close();
  DeliverDeletes();
  // The installed lambdas refer to this test's local variables, so they must be removed before it
  // returns.
  InstallaConfermaCambio({}, {});
}

}  // namespace test_Zu_form
