#include "controls/Zugrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <cstring>
#include <limits>
#include <functional>

#include "ControlsTest.h"
#include "tests/common/InvariantiAttesi.h"
#include "tests/common/WindowKit.h"

namespace test_Zugrid {

// A list window in miniature: it owns the data, answers the grid's
// questions and stores what the grid hands back.
struct Owner {
  struct Edit {
    int col, row;
    std::string value;
  };
  RecordingForm form;
  ZUGrid* grid = new ZUGrid(&form);
  std::vector<std::vector<QVariant>> data;  // [row - 1][col - 1]
  std::vector<Edit> edits;
  std::vector<std::pair<int, int>> rowChanges;

  explicit Owner(int rows) : data(std::size_t(rows)) {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(grid);
    form.resize(480, 320);
    grid->Tag = 9;
    grid->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) {
      if (r <= int(data.size()) && c <= int(data[std::size_t(r - 1)].size())) v = data[std::size_t(r - 1)][std::size_t(c - 1)];
    };
    grid->OnEndCellEdit = [this](QObject*, int c, int r, const std::string& v) {
      edits.push_back({c, r, v});
      const bool number = grid->Column(c).dataType == TDOUBLE || grid->Column(c).dataType == TINT;
      Cell(c, r) = number ? QVariant(ParseNumber(v).value_or(-999)) : QVariant(QString::fromStdString(v));
    };
    grid->OnRowChanged = [this](QObject*, int from, int to) { rowChanges.emplace_back(from, to); };
  }
  QVariant& Cell(int c, int r) { return data[std::size_t(r - 1)][std::size_t(c - 1)]; }
  void Fill(int cols, const QVariant& v) {
    for (auto& row : data) row.assign(std::size_t(cols), v);
    grid->SetDataRowCount(int(data.size()));
  }
  // The edit tests' grid: `cols` number columns (0 to 100, two decimals)
  // holding 1.0 on every row.
  void Numbers(int cols = 1) {
    for (int c = 1; c <= cols; ++c) grid->SetVarCol(c, TDOUBLE, UDIM, 2, 0, 100);
    Fill(cols, 1.0);
  }
  QLineEdit* InplaceEdit() const { return grid->findChild<QLineEdit*>("inplaceEdit"); }
  QComboBox* InplaceCombo() const { return grid->findChild<QComboBox*>("inplaceCombo"); }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
    PressKey(target, key, mods);
  }
  // Opens the in-place edit of the current cell, replaces its text, commits
  // with `key`.
  void EditCurrent(const QString& text, int key = Qt::Key_Return) {
    grid->setFocus(Qt::OtherFocusReason);
    PressKey(grid, Qt::Key_F2);
    InplaceEdit()->selectAll();
    PressKey(InplaceEdit(), Qt::Key_Delete);
    Type(InplaceEdit(), text);
    PressKey(InplaceEdit(), key);
  }
  void Click(int c, int r, QPoint offset = {}) {
    grid->setFocus(Qt::MouseFocusReason);  // what the platform does before the press
    const QRect rect = grid->CellRect(c, r);
    ClickAt(grid->viewport(), QPoint(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2) + offset);
  }
};

class ZugridTest : public ControlsTest {
 protected:
  // The form shown and active, the grid holding the focus.
  static void Focus(Owner& o) {
    Activate(o.form);
    o.grid->setFocus();
  }
};

TEST_F(ZugridTest, RowCountAndAutomaticReadOnly) {
  Owner o(0);
  o.grid->SetVarCol(1, TDOUBLE, UDIM, 2, 0, 100);
  o.grid->SetDataRowCount(0);
  EXPECT_EQ(o.grid->RowCount(), 2);
  EXPECT_TRUE(o.grid->ReadOnly);
  EXPECT_EQ(o.grid->CurrentDataRow(), 1);
  o.grid->SetDataRowCount(3);
  EXPECT_EQ(o.grid->RowCount(), 4);
  EXPECT_FALSE(o.grid->ReadOnly);

  Owner fixed(0);
  fixed.grid->ReadOnly = true;  // read-only on its form
  fixed.grid->SetDataRowCount(0);
  fixed.grid->SetDataRowCount(3);
  EXPECT_TRUE(fixed.grid->ReadOnly);
}

TEST_F(ZugridTest, ColumnsAppendInOrderAndUpdateInPlace) {
  Owner o(1);
  for (int c = 1; c <= 3; ++c) o.grid->SetVarCol(c, TDOUBLE, UDIM, 2, 0, 100);
  o.grid->SetVarCol(3, TINT, UDIM, 0, -5, 5);
  EXPECT_EQ(o.grid->ColumnCount(), 3);
  EXPECT_EQ(o.grid->ColCount(), 4);
  EXPECT_EQ(o.grid->Column(3).dataType, TINT);
  EXPECT_EQ(o.grid->Column(3).minimum, -5);
}

// A caller (a form's callback) naming a column the grid does not have: the
// fault is logged, the columns stay as they were, nothing outside the list
// is written (the sanitizer build would stop on it).
TEST_F(ZugridTest, AColumnPastTheLastIsLoggedAndChangesNoColumn) {
  Owner o(1);
  for (int c = 1; c <= 2; ++c) o.grid->SetVarCol(c, TDOUBLE, UDIM, 2, 0, 100);
  const struct Caso {
    const char* nome;
    std::function<void(ZUGrid&, int)> chiama;
  } casi[] = {
      {"range", [](ZUGrid& g, int c) { g.SetColMinMax(c, -1, 1); }},
      {"header", [](ZUGrid& g, int c) { g.SetColHeader(c, "X", taLeftJustify); }},
      {"enabled", [](ZUGrid& g, int c) { g.SetColEnabled(c, false); }},
      {"digits", [](ZUGrid& g, int c) { g.SetDigitsNum(c, 5); }},
      {"kind past the next new column", [](ZUGrid& g, int c) { g.SetVarCol(c, TINT, UDIM, 0, 0, 1); }},
  };
  for (const Caso& caso : casi)
    for (int c : {0, 4, 40}) {
      SCOPED_TRACE(std::string(caso.nome) + " " + std::to_string(c));
      InvariantiAttesi attesi;
      caso.chiama(*o.grid, c);
      EXPECT_GE(attesi.Conteggio(), 1);
      EXPECT_EQ(o.grid->ColumnCount(), 2);
      EXPECT_EQ(o.grid->Column(c).header, TZUGridColumn().header) << "a blank column";
      for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(o.grid->Column(k).minimum, 0);
        EXPECT_EQ(o.grid->Column(k).decimals, 2);
        EXPECT_TRUE(o.grid->Column(k).enabled);
      }
    }
}

TEST_F(ZugridTest, DisplayUnitsShownAndHandedBack) {
  Owner o(1);
  o.grid->SetVarCol(1, TDOUBLE, LUNG1, 2, 0, 100);
  o.Fill(1, 2.5);
  Focus(o);
  PressKey(o.grid, Qt::Key_F2);
  EXPECT_EQ(o.InplaceEdit()->text(), "2.50");
  PressKey(o.InplaceEdit(), Qt::Key_Escape);
  PressKey(o.InplaceEdit(), Qt::Key_Return);

  // A switch of the units with the grid open: the column made in metres
  // shows and reads centimetres, as its header says.
  UnitChoice.Lung1 = 1;
  EXPECT_EQ(UnitLabel(o.grid->Column(1).unit), "[cm]");
  PressKey(o.grid, Qt::Key_F2);
  EXPECT_EQ(o.InplaceEdit()->text(), "250");
  PressKey(o.InplaceEdit(), Qt::Key_Return);
  o.EditCurrent("750");
  ASSERT_FALSE(o.edits.empty());
  EXPECT_NEAR(ParseNumber(o.edits.back().value).value_or(0), 7.5, 1e-12);
  o.EditCurrent("20000");
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().text, "Valore fuori dai limiti ammessi [0.00..10000.00]") << "the range in cm";
}

TEST_F(ZugridTest, ChangeMessageComparesThousandthsRoundedUp) {
  Owner o(1);
  o.grid->SetVarCol(1, TDOUBLE, UDIM, 4, 0, 100);
  o.grid->SetColMessage(1, MSG_DATACNG | MSG_AZZERAANA, 0);
  o.Fill(1, 1.0001);
  Activate(o.form);
  o.EditCurrent("1.0004");
  EXPECT_NEAR(o.Cell(1, 1).toDouble(), 1.0004, 1e-12) << "the owner has the value";
  EXPECT_TRUE(o.form.received.empty()) << "1000.1 and 1000.4 both round up to 1001";

  o.Cell(1, 1) = 1.0;
  o.EditCurrent("1.0001");
  ASSERT_EQ(o.form.received.size(), 1u);
  EXPECT_EQ(o.form.received[0].kinds, 6);
  EXPECT_EQ(o.form.received[0].tag, 9);
}

TEST_F(ZugridTest, NoMessageWithoutColumnKinds) {
  Owner o(1);
  o.Numbers();
  Activate(o.form);
  o.EditCurrent("5");
  EXPECT_EQ(o.Cell(1, 1).toDouble(), 5.0);
  EXPECT_TRUE(o.form.received.empty());
}

TEST_F(ZugridTest, NavigationWrapsAndStops) {
  Owner o(3);
  o.Numbers(2);
  Focus(o);
  for (int i = 0; i < 5; ++i) PressKey(o.grid, Qt::Key_Tab);
  EXPECT_EQ(o.grid->CurrentDataCol(), 2);
  EXPECT_EQ(o.grid->CurrentDataRow(), 3);
  o.rowChanges.clear();
  PressKey(o.grid, Qt::Key_Down);
  EXPECT_EQ(o.grid->CurrentDataRow(), 3);
  EXPECT_TRUE(o.rowChanges.empty()) << "down on the last row";
  PressKey(o.grid, Qt::Key_Tab);
  EXPECT_EQ(o.grid->CurrentDataCol(), 1);
  EXPECT_EQ(o.grid->CurrentDataRow(), 1);
  EXPECT_EQ(o.rowChanges, (std::vector<std::pair<int, int>>{{3, 1}}));
  PressKey(o.grid, Qt::Key_Backtab);
  EXPECT_EQ(o.grid->CurrentDataCol(), 2);
  EXPECT_EQ(o.grid->CurrentDataRow(), 3);
  o.grid->OnSelectCell = [](QObject*, int c, int, bool& can) { can = c != 1; };
  PressKey(o.grid, Qt::Key_Left);
  o.Click(1, 2);
  EXPECT_EQ(o.grid->CurrentDataCol(), 2) << "the form refuses column 1";
  EXPECT_EQ(o.grid->CurrentDataRow(), 3);
}

// A grid with no cell to type in (a list of records beside its buttons)
// passes Tab and Shift+Tab on, so the buttons stay reachable from the
// keyboard; one cell that can be typed in keeps Tab inside the grid.
TEST_F(ZugridTest, TabLeavesOnlyAGridWithNothingToType) {
  struct Case {
    const char* name;
    bool readOnly;
    bool columnEnabled;
    bool leaves;
  };
  for (const Case& k : {Case{"read-only grid", true, true, true}, Case{"columns disabled", false, false, true},
                        Case{"an editable column", false, true, false}}) {
    Owner o(2);
    o.grid->SetVarCol(1, TDOUBLE, UDIM, 2, 0, 100);
    o.grid->SetVarCol(2, TDOUBLE, UDIM, 2, 0, 100);
    o.grid->SetColEnabled(1, false);
    o.grid->SetColEnabled(2, k.columnEnabled);
    o.grid->ReadOnly = k.readOnly;
    o.Fill(2, 1.0);
    auto* before = new QPushButton(QStringLiteral("before"), &o.form);
    auto* after = new QPushButton(QStringLiteral("after"), &o.form);
    o.form.layout()->addWidget(before);
    o.form.layout()->addWidget(after);
    QWidget::setTabOrder(before, o.grid);
    QWidget::setTabOrder(o.grid, after);
    Activate(o.form);
    o.grid->setFocus(Qt::OtherFocusReason);
    PressKey(o.grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), k.leaves ? static_cast<QWidget*>(after) : o.grid) << k.name;
    o.grid->setFocus(Qt::OtherFocusReason);
    PressKey(o.grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), k.leaves ? static_cast<QWidget*>(before) : o.grid) << k.name;
  }
}

TEST_F(ZugridTest, EditKeysCommitAndMove) {
  Owner o(2);
  o.Numbers(2);
  Activate(o.form);
  o.EditCurrent("4", Qt::Key_Tab);
  EXPECT_EQ(o.Cell(1, 1).toDouble(), 4.0);
  EXPECT_EQ(o.grid->CurrentDataCol(), 2);
  o.EditCurrent("6", Qt::Key_Down);
  EXPECT_EQ(o.Cell(2, 1).toDouble(), 6.0);
  EXPECT_EQ(o.grid->CurrentDataRow(), 2);
  EXPECT_FALSE(o.InplaceEdit()->isVisible());
  EXPECT_TRUE(o.grid->hasFocus());
}

TEST_F(ZugridTest, MinusOnlyWithNegativeMinimumAndAtTheStart) {
  Owner o(1);
  o.grid->SetVarCol(1, TDOUBLE, UDIM, 2, 0, 100);
  o.grid->SetVarCol(2, TDOUBLE, UDIM, 2, -10, 100);
  o.Fill(2, 2.0);
  Focus(o);
  Type(o.grid, "-");
  EXPECT_FALSE(o.InplaceEdit()->isVisible()) << "minimum 0: refused";
  PressKey(o.grid, Qt::Key_Right);
  Type(o.grid, "-");
  ASSERT_TRUE(o.InplaceEdit()->isVisible());
  Type(o.InplaceEdit(), "3-");
  EXPECT_EQ(o.InplaceEdit()->text(), "-3");
  o.InplaceEdit()->setCursorPosition(0);
  Type(o.InplaceEdit(), "-");
  EXPECT_EQ(o.InplaceEdit()->text(), "-3") << "one minus only";
  PressKey(o.InplaceEdit(), Qt::Key_Return);
  EXPECT_EQ(o.Cell(2, 1).toDouble(), -3.0);
}

// The editor opened on a value shows it whole and selected: the first key
// typed replaces it, so a sign or a decimal point typed first stands at the
// start of the new text whatever the old text held ("-" over "-5.00", "."
// over "4.20"). Every way the editor opens, a value typed over each.
TEST_F(ZugridTest, ASignOrPointTypedOverTheSelectedValueIsKept) {
  const std::vector<std::pair<const char*, std::function<void(Owner&)>>> aperture = {
      {"typed first key", [](Owner&) {}},
      {"F2", [](Owner& o) { PressKey(o.grid, Qt::Key_F2); }},
      {"Enter", [](Owner& o) { PressKey(o.grid, Qt::Key_Return); }},
      {"click on the current cell", [](Owner& o) { o.Click(1, 1); }},
  };
  const struct {
    double prima;
    const char* scritto;
    double atteso;
  } casi[] = {{-5.0, "-10", -10.0}, {4.2, ".5", 0.5}, {-5.0, "-1.25", -1.25}, {4.2, "-.75", -0.75}, {-5.0, "3", 3.0}};
  for (const auto& [nome, apri] : aperture)
    for (const auto& c : casi) {
      SCOPED_TRACE(std::string(nome) + ", " + c.scritto);
      Owner o(1);
      o.grid->SetVarCol(1, TDOUBLE, UDIM, 2, -100, 100);
      o.Fill(1, c.prima);
      Activate(o.form);
      o.grid->setFocus(Qt::OtherFocusReason);
      apri(o);
      if (o.InplaceEdit()->isVisible()) {
        ASSERT_TRUE(o.InplaceEdit()->hasSelectedText()) << "opened on its value";
      }
      for (QChar k : QString(c.scritto))
        Type(o.InplaceEdit()->isVisible() ? static_cast<QWidget*>(o.InplaceEdit()) : o.grid, QString(k));
      PressKey(o.InplaceEdit(), Qt::Key_Return);
      EXPECT_DOUBLE_EQ(o.Cell(1, 1).toDouble(), c.atteso);
      EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(ZugridTest, RefusedValueKeepsTheOwnersDataAndWarnsAtCellExit) {
  UnitChoice.Lung1 = 1;  // cm
  Owner o(1);
  o.grid->SetVarCol(1, TDOUBLE, LUNG1, 2, 0, 100);
  o.Fill(1, 1.5);
  Activate(o.form);
  o.EditCurrent("20000");
  ASSERT_EQ(o.edits.size(), 1u);
  EXPECT_EQ(o.Cell(1, 1).toDouble(), 1.5) << "the owner received the value at entry";
  double committed = -1;
  o.grid->GetDataCol(1, &committed);
  EXPECT_EQ(committed, 1.5) << "GetDataCol too, not a value committed before";
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Valore fuori dai limiti ammessi [0.00..10000.00]");
}

TEST_F(ZugridTest, EmptyOrLoneSignCommitsTheValueAtEntry) {
  Owner o(1);
  o.grid->SetVarCol(1, TDOUBLE, UDIM, 2, -10, 100);
  o.Fill(1, 7.0);
  Activate(o.form);
  for (const char* text : {"", "-", ".", "-."}) {
    o.EditCurrent(text);
    EXPECT_EQ(o.Cell(1, 1).toDouble(), 7.0) << text;
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ZugridTest, CheckCellsToggleNearTheCentreOnly) {
  Owner o(2);
  o.grid->SetVarCol(1, "A", ctCheck, UDIM, true, 0, clBlack, clWhite);
  o.grid->SetVarCol(2, "B", ctCheck, UDIM, true, 0, clBlack, clWhite);
  o.grid->SetColMessage(2, MSG_GRAPH, 0);
  o.Fill(2, 0);
  Activate(o.form);
  o.Click(2, 2, QPoint(-10, 0));
  EXPECT_EQ(o.grid->CurrentDataCol(), 2);
  EXPECT_EQ(o.grid->CurrentDataRow(), 2);
  EXPECT_TRUE(o.edits.empty()) << "10 pixels off the centre: no toggle";
  o.Click(2, 2);
  ASSERT_EQ(o.edits.size(), 1u);
  EXPECT_EQ(o.edits[0].value, "1");
  EXPECT_EQ(o.form.received.size(), 1u);
  PressKey(o.grid, Qt::Key_Space);
  EXPECT_EQ(o.edits.back().value, "0");
  o.grid->SetColEnabled(2, false);
  PressKey(o.grid, Qt::Key_Space);
  EXPECT_EQ(o.edits.size(), 2u) << "a disabled column is not toggled";
}

TEST_F(ZugridTest, ComboCellsListTheOwnersItems) {
  Owner o(1);
  o.grid->SetVarCol(1, "Tipo", ctCombo, UDIM, true, 0, clBlack, clWhite);
  o.grid->SetColMessage(1, MSG_DATACNG, 0);
  o.grid->OnComboDropDown = [](QObject*, int, int, QVariant& n) { n = 3; };
  o.grid->OnComboCellLoaded = [](QObject*, QComboBox*, int, int item, QVariant& text) {
    text = QStringLiteral("T%1").arg(item);
  };
  o.Fill(1, 1);
  Focus(o);
  PressKey(o.grid, Qt::Key_Return);
  QComboBox* combo = o.InplaceCombo();
  ASSERT_TRUE(combo->isVisible());
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), "T2");
  PressKey(combo, Qt::Key_End);
  EXPECT_TRUE(o.edits.empty()) << "a browse waits for the cell to be left";
  PressKey(combo, Qt::Key_Return);
  ASSERT_EQ(o.edits.size(), 1u);
  EXPECT_EQ(o.edits[0].value, "2");
  EXPECT_EQ(o.form.received.size(), 1u);
}

// Browsing a closed list (the arrows, the wheel) commits nothing; leaving
// the cell hands over the item it stands on when that differs from the
// cell's, with one change message; Esc puts the cell's item back. A command
// (CommitEdit) takes a browse left standing, as leaving does.
TEST_F(ZugridTest, AListBrowsedCommitsOnlyTheItemTheCellIsLeftOn) {
  struct Step {
    enum Act { Down, Up, WheelDown, WheelUp, Enter, Tab, Escape, Command } act;
  };
  struct Case {
    const char* name;
    std::vector<Step::Act> acts;
    int item;  // the cell's item afterwards
    bool edited;
  };
  using S = Step;
  const Case cases[] = {
      {"arrows away and back, Enter", {S::Down, S::Down, S::Up, S::Up, S::Enter}, 1, false},
      {"wheel away and back, Tab", {S::WheelDown, S::WheelUp, S::Tab}, 1, false},
      {"arrow away, Enter", {S::Down, S::Enter}, 2, true},
      {"wheel away, Tab", {S::WheelDown, S::Tab}, 2, true},
      {"arrows away, Esc", {S::Down, S::Down, S::Escape}, 1, false},
      {"arrow away, a command", {S::Down, S::Command}, 2, true},
      {"arrows away and back, a command", {S::Up, S::Down, S::Command}, 1, false},
  };
  for (const Case& c : cases) {
    Owner o(1);
    for (int col : {1, 2}) o.grid->SetVarCol(col, "Terreno", ctCombo, UDIM, true, 0, clBlack, clWhite);
    o.grid->SetColMessage(1, MSG_DATACNG, 0);
    o.grid->OnComboDropDown = [](QObject*, int, int, QVariant& n) { n = 4; };
    o.grid->OnComboCellLoaded = [](QObject*, QComboBox*, int, int item, QVariant& text) {
      text = QStringLiteral("T%1").arg(item);
    };
    o.Fill(2, 1);
    Activate(o.form);
    o.grid->setFocus(Qt::OtherFocusReason);
    PressKey(o.grid, Qt::Key_Return);
    QComboBox* combo = o.InplaceCombo();
    ASSERT_TRUE(combo->isVisible()) << c.name;
    for (S::Act act : c.acts) {
      switch (act) {
        case S::Down: PressKey(combo, Qt::Key_Down); break;
        case S::Up: PressKey(combo, Qt::Key_Up); break;
        case S::WheelDown:
        case S::WheelUp: {
          const QPointF at(combo->rect().center());
          QWheelEvent w(at, combo->mapToGlobal(at), QPoint(), QPoint(0, act == S::WheelDown ? -120 : 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
          QApplication::sendEvent(combo, &w);
          break;
        }
        case S::Enter: PressKey(combo, Qt::Key_Return); break;
        case S::Tab: PressKey(combo, Qt::Key_Tab); break;
        case S::Escape: PressKey(combo, Qt::Key_Escape); break;
        case S::Command: EXPECT_TRUE(o.grid->CommitEdit()) << c.name; break;
      }
      if (act <= S::WheelUp) {
        EXPECT_TRUE(o.edits.empty()) << c.name << ": a browse commits nothing";
      }
    }
    EXPECT_FALSE(combo->isVisible()) << c.name;
    EXPECT_FALSE(o.grid->HasTypedText()) << c.name;
    EXPECT_EQ(o.Cell(1, 1).toInt(), c.item) << c.name;
    EXPECT_EQ(o.edits.size(), c.edited ? 1u : 0u) << c.name;
    EXPECT_EQ(o.form.received.size(), c.edited ? 1u : 0u) << c.name;
  }
}

// From the keyboard: Enter opens the list, the arrows pick, Enter goes back
// to the grid on the same cell, Tab and Shift+Tab to the next and previous
// cell; the focus never leaves the grid for the window's next control.
TEST_F(ZugridTest, ComboCellsKeepTheKeysInTheGrid) {
  Owner o(1);
  for (int c : {1, 2}) o.grid->SetVarCol(c, "Terreno", ctCombo, UDIM, true, 0, clBlack, clWhite);
  o.grid->OnComboDropDown = [](QObject*, int, int, QVariant& n) { n = 3; };
  o.grid->OnComboCellLoaded = [](QObject*, QComboBox*, int, int item, QVariant& text) {
    text = QStringLiteral("T%1").arg(item);
  };
  o.Fill(2, 0);
  auto* next = new QPushButton(QStringLiteral("next"), &o.form);
  o.form.layout()->addWidget(next);
  Activate(o.form);
  o.grid->setFocus(Qt::OtherFocusReason);
  QComboBox* combo = o.InplaceCombo();
  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    bool open;  // the list is shown afterwards
    int col;    // the grid's current column afterwards
  };
  const Step steps[] = {{Qt::Key_Return, {}, true, 1},  {Qt::Key_Down, {}, true, 1},
                        {Qt::Key_Tab, {}, false, 2},    {Qt::Key_Return, {}, true, 2},
                        {Qt::Key_Down, {}, true, 2},    {Qt::Key_Down, {}, true, 2},
                        {Qt::Key_Return, {}, false, 2}, {Qt::Key_Return, {}, true, 2},
                        {Qt::Key_Backtab, Qt::ShiftModifier, false, 1}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    o.Key(steps[i].key, steps[i].mods);
    EXPECT_EQ(combo->isVisible(), steps[i].open) << "step " << i;
    EXPECT_EQ(o.grid->CurrentDataCol(), steps[i].col) << "step " << i;
    EXPECT_NE(QApplication::focusWidget(), next) << "step " << i;
  }
  EXPECT_TRUE(o.grid->hasFocus());
  EXPECT_EQ(o.Cell(1, 1).toInt(), 1);
  EXPECT_EQ(o.Cell(2, 1).toInt(), 2);
}

// The list dropped down after a browse: a pick is judged against the
// cell's own item (picking it back commits nothing); closed without a pick,
// the closed list goes on browsing, and Esc then puts back the cell's item.
TEST_F(ZugridTest, APickFromTheDroppedListIsJudgedAgainstTheCellsItem) {
  struct Case {
    const char* name;
    int pick;  // -1: the dropped list closed without a pick, then Esc
    int item;  // the cell's item afterwards
    std::size_t edits;
  };
  const Case cases[] = {{"the cell's own item picked back", 1, 1, 0},
                        {"another item picked", 3, 3, 1},
                        {"the item browsed to picked", 2, 2, 1},
                        {"closed without a pick, then Esc", -1, 1, 0}};
  for (const Case& c : cases) {
    Owner o(1);
    for (int col : {1, 2}) o.grid->SetVarCol(col, "Terreno", ctCombo, UDIM, true, 0, clBlack, clWhite);
    o.grid->OnComboDropDown = [](QObject*, int, int, QVariant& n) { n = 4; };
    o.grid->OnComboCellLoaded = [](QObject*, QComboBox*, int, int item, QVariant& text) {
      text = QStringLiteral("T%1").arg(item);
    };
    o.Fill(2, 1);
    Activate(o.form);
    o.grid->setFocus(Qt::OtherFocusReason);
    PressKey(o.grid, Qt::Key_Return);
    QComboBox* combo = o.InplaceCombo();
    ASSERT_TRUE(combo->isVisible()) << c.name;
    PressKey(combo, Qt::Key_Down);
    // As the dropped list does it: closed first, then the item picked, if
    // any, made current and handed over.
    if (c.pick >= 0) {
      combo->hidePopup();
      combo->setCurrentIndex(c.pick);
      emit combo->activated(c.pick);
      QApplication::processEvents();
      EXPECT_FALSE(combo->isVisible()) << c.name << ": the cell left for the grid";
    } else {
      combo->hidePopup();
      QApplication::processEvents();
      ASSERT_TRUE(combo->isVisible()) << c.name;
      EXPECT_EQ(o.edits.size(), 0u) << c.name << ": nothing handed while the list browses";
      PressKey(combo, Qt::Key_Escape);
    }
    QApplication::processEvents();
    EXPECT_EQ(o.Cell(1, 1).toInt(), c.item) << c.name;
    EXPECT_EQ(o.edits.size(), c.edits) << c.name;
  }
}

TEST_F(ZugridTest, ButtonCellsAskTheOwner) {
  Owner o(1);
  o.grid->SetVarCol(1, "Profilo", ctButton, UDIM, true, 0, clBlack, clWhite);
  o.grid->SetColTipoDato(1, TSTRING, 0);
  o.grid->OnButtonClick = [](QObject*, int, int, QVariant& v) { v = QStringLiteral("HEA 200"); };
  o.Fill(1, QStringLiteral("IPE 100"));
  Activate(o.form);
  const QRect rect = o.grid->CellRect(1, 1);
  o.Click(1, 1, QPoint(rect.width() / 2 - 20, 0));
  EXPECT_TRUE(o.edits.empty()) << "away from the glyph";
  o.Click(1, 1, QPoint(rect.width() - rect.width() / 2 - 7, 0));
  ASSERT_EQ(o.edits.size(), 1u);
  EXPECT_EQ(o.edits[0].value, "HEA 200");
  EXPECT_TRUE(o.form.received.empty()) << "a button sends no message";
}

// Text that reaches a cell's editor without a key passes the cell's filter
// whole, as if typed into the empty cell: what it refuses is not taken; the
// rest is committed as typed text is, or refused with the range message.
TEST_F(ZugridTest, TextBroughtIntoACellIsJudgedWhole) {
  struct Case {
    const char* name;
    int dataType;
    const char* brought;
    const char* shown;  // the editor's text afterwards
    double stored;
    bool message;
  };
  const Case cases[] = {
      {"a number", TDOUBLE, "12.5", "12.5", 12.5, false},
      {"blanks around it, a comma", TDOUBLE, " 7,25\n", "7.25", 7.25, false},
      {"out of range", TDOUBLE, "150", "150", 3, true},
      {"a sign the limits refuse", TDOUBLE, "-2", "3.00", 3, false},
      {"an exponent, which a cell does not take", TDOUBLE, "1e1", "3.00", 3, false},
      {"decimals into a whole number", TINT, "4.5", "3", 3, false},
  };
  for (const kit::Arrival way : {kit::Arrival::CtrlV, kit::Arrival::ShiftInsert, kit::Arrival::Menu})
    for (const Case& c : cases) {
      const std::string what = std::string(c.name) + " by " + kit::ArrivalName(way);
      Owner o(1);
      o.grid->SetVarCol(1, c.dataType, UDIM, c.dataType == TINT ? 0 : 2, 0, 100);
      o.Fill(1, 3);
      Activate(o.form);
      o.grid->setFocus(Qt::OtherFocusReason);
      PressKey(o.grid, Qt::Key_F2);
      kit::Bring(o.InplaceEdit(), QString::fromUtf8(c.brought), way);
      EXPECT_EQ(o.InplaceEdit()->text().toStdString(), c.shown) << what;
      const std::size_t boxes = Boxes().size();
      PressKey(o.InplaceEdit(), Qt::Key_Return);
      if (c.message) PressKey(o.InplaceEdit(), Qt::Key_Escape);
      EXPECT_EQ(Boxes().size() - boxes, c.message ? 1u : 0u) << what;
      EXPECT_DOUBLE_EQ(o.Cell(1, 1).toDouble(), c.stored) << what;
    }
}

TEST_F(ZugridTest, ClickOnAnotherCellCommitsTheOpenEdit) {
  Owner o(2);
  o.grid->SetVarCol(1, TDOUBLE, UDIM, 2, 0, 100);
  o.grid->SetColMessage(1, MSG_DATACNG, 0);
  o.Fill(1, 1.0);
  Focus(o);
  Type(o.grid, "7");  // typing opens the edit with the character
  ASSERT_TRUE(o.InplaceEdit()->isVisible());
  EXPECT_EQ(o.InplaceEdit()->text(), "7");
  o.Click(1, 2);
  EXPECT_EQ(o.Cell(1, 1).toDouble(), 7.0);
  EXPECT_EQ(o.form.received.size(), 1u);
  EXPECT_EQ(o.grid->CurrentDataRow(), 2);
  EXPECT_EQ(o.rowChanges, (std::vector<std::pair<int, int>>{{1, 2}}));
}

// A refused value keeps the editor open with its text, the cell where it
// was (Enter, a click on another cell, a double click); Esc drops it.
TEST_F(ZugridTest, ARefusedValueKeepsItsEditorUntilMendedOrDropped) {
  Owner o(2);
  o.Numbers();
  int doppi = 0;
  o.grid->OnDblClick = [&](QObject*) { ++doppi; };
  Activate(o.form);
  o.EditCurrent("500");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(o.InplaceEdit()->isVisible());
  EXPECT_EQ(o.InplaceEdit()->text(), "500");
  EXPECT_TRUE(o.grid->HasTypedText());
  o.Click(1, 2);
  EXPECT_EQ(Boxes().size(), 2u) << "a press on another cell meets the refusal again";
  EXPECT_EQ(o.grid->CurrentDataRow(), 1);
  EXPECT_TRUE(o.grid->HasTypedText());
  const QRect r = o.grid->CellRect(1, 2);
  const QPointF centro(r.center());
  QMouseEvent doppio(QEvent::MouseButtonDblClick, centro, o.grid->viewport()->mapToGlobal(centro), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(o.grid->viewport(), &doppio);
  EXPECT_EQ(doppi, 0) << "what the double click opens waits for the value";
  EXPECT_FALSE(o.grid->CommitEdit());
  EXPECT_TRUE(o.grid->HasTypedText());
  PressKey(o.InplaceEdit(), Qt::Key_Escape);
  EXPECT_FALSE(o.InplaceEdit()->isVisible());
  EXPECT_FALSE(o.grid->HasTypedText());
  EXPECT_EQ(o.Cell(1, 1).toDouble(), 1.0);
  const std::size_t boxes = Boxes().size();
  o.Click(1, 2);
  EXPECT_EQ(o.grid->CurrentDataRow(), 2);
  EXPECT_EQ(Boxes().size(), boxes);
}

// The window made inactive (the user clicked elsewhere, opened a menu of
// another window, switched windows) with the edit open, then a press on
// another cell while the window comes back: the value is the owner's and
// announced, as after a plain click.
TEST_F(ZugridTest, APressAfterTheWindowWasLeftCommitsTheEdit) {
  Owner o(2);
  o.grid->SetVarCol(1, TDOUBLE, UDIM, 2, 0, 100);
  o.grid->SetColMessage(1, MSG_DATACNG, 0);
  o.Fill(1, 1.0);
  Focus(o);
  Type(o.grid, "7");
  QWidget altra;
  Activate(altra);
  o.Click(1, 2);
  Activate(o.form);
  EXPECT_EQ(o.Cell(1, 1).toDouble(), 7.0);
  EXPECT_EQ(o.form.received.size(), 1u);
  EXPECT_EQ(o.grid->CurrentDataRow(), 2);
}

// Scrolling with the edit open moves it with its cell, out of sight and
// back, its text kept for the commit.
TEST_F(ZugridTest, ScrollingKeepsTheOpenEditAndItsText) {
  Owner o(40);
  o.Numbers();
  Focus(o);
  Type(o.grid, "8");
  QScrollBar* barra = o.grid->verticalScrollBar();
  barra->setValue(barra->maximum());
  EXPECT_TRUE(o.grid->HasTypedText());
  EXPECT_FALSE(o.grid->viewport()->rect().intersects(o.InplaceEdit()->geometry())) << "out of sight";
  barra->setValue(0);
  EXPECT_EQ(o.InplaceEdit()->geometry(), o.grid->CellRect(1, 1));
  PressKey(o.InplaceEdit(), Qt::Key_Return);
  EXPECT_EQ(o.Cell(1, 1).toDouble(), 8.0);
}

// Whoever changes the rows commits the typed text first: a refresh that
// meets some is the program's fault, logged, and drops it (it may belong to
// a row that is now another).
TEST_F(ZugridTest, ARefreshUnderTypedTextIsABrokenInvariant) {
  Owner o(2);
  o.Numbers();
  Focus(o);
  Type(o.grid, "9");
  InvariantiAttesi attesi;
  o.grid->RefreshData();
  EXPECT_EQ(attesi.Conteggio(), 1);
  EXPECT_FALSE(o.grid->HasTypedText());
  EXPECT_EQ(o.Cell(1, 1).toDouble(), 1.0);
  PressKey(o.grid, Qt::Key_F2);
  EXPECT_FALSE(o.grid->HasTypedText()) << "an editor opened and untouched holds nothing";
  o.grid->RefreshData();
  EXPECT_EQ(attesi.Conteggio(), 1);
}

TEST_F(ZugridTest, RefreshKeepsTheCurrentRowInsideTheData) {
  Owner o(5);
  o.Numbers();
  o.grid->SetCurrentDataRow(5);
  o.data.pop_back();
  o.grid->SetDataRowCount(4);
  o.grid->RefreshData();
  EXPECT_EQ(o.grid->CurrentDataRow(), 4);
  o.data.clear();
  o.grid->SetDataRowCount(0);
  o.grid->RefreshData();
  EXPECT_EQ(o.grid->CurrentDataRow(), 1);
  EXPECT_TRUE(o.grid->ReadOnly);
}

TEST_F(ZugridTest, WheelMovesTheCurrentRow) {
  Owner o(2);
  o.Numbers();
  Activate(o.form);
  auto wheel = [&](int delta) {
    QWheelEvent e(QPointF(10, 30), o.grid->mapToGlobal(QPointF(10, 30)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(o.grid->viewport(), &e);
  };
  wheel(-120);
  EXPECT_EQ(o.grid->CurrentDataRow(), 2);
  wheel(-120);
  EXPECT_EQ(o.grid->CurrentDataRow(), 2);
  EXPECT_EQ(o.rowChanges.size(), 1u);
  wheel(120);
  EXPECT_EQ(o.grid->CurrentDataRow(), 1);
}

TEST_F(ZugridTest, SelectionCountsRows) {
  Owner o(4);
  o.Numbers();
  o.grid->ReadOnly = true;
  Activate(o.form);
  o.Click(0, 2);
  o.grid->setFocus();
  const QRect r4 = o.grid->CellRect(0, 4);
  ClickAt(o.grid->viewport(), r4.center(), Qt::ShiftModifier);
  EXPECT_EQ(o.grid->NRowSelected(), 3);
  EXPECT_TRUE(o.grid->RowSelected(3));
  EXPECT_FALSE(o.grid->RowSelected(1));
}

TEST_F(ZugridTest, TextColumnIntoACharArrayKeepsItsCapacity) {
  Owner o(1);
  o.grid->SetVarCol(1, TCHARP, UDIM, 0, 0, 0);
  o.Fill(1, QStringLiteral("x"));
  Activate(o.form);
  o.EditCurrent(QString::fromUtf8("abcèfgh"));
  struct {
    char name[5];
    char guard[3];
  } rec;
  std::memcpy(rec.guard, "GG", 3);
  o.grid->GetDataCol(1, rec.name);
  EXPECT_STREQ(rec.name, "abc");
  EXPECT_STREQ(rec.guard, "GG");
}

TEST_F(ZugridTest, ShownTextAndHandedDataText) {
  struct Case {
    const char* name;
    int dataType;
    int decimals;
    int exponent;
    QVariant value;
    const char* shown;
    const char* typed;
    const char* handed;
  };
  const Case cases[] = {
      {"double", TDOUBLE, 2, 0, 2.5, "2.50", "2.5", "2.5000000000000000"},
      {"double, eight significant digits", TDOUBLE, 4, 0, 123456.789, "123456.7900", "1.25", "1.2500000000000000"},
      {"double in exponent notation", TDOUBLE, 3, 1, 12345.0, "1.23E+04", "7", "7.0000000000000000"},
      {"int32", TINT, 0, 0, 7, "7", "12", "12"},
      {"text", TSTRING, 0, 0, QStringLiteral("abc"), "abc", "x-1,5", "x-1,5"},
  };
  for (const Case& c : cases) {
    Owner o(1);
    o.grid->SetVarCol(1, c.dataType, UDIM, c.decimals, c.exponent);
    o.Fill(1, c.value);
    Activate(o.form);
    o.grid->setFocus();
    PressKey(o.grid, Qt::Key_F2);
    EXPECT_EQ(o.InplaceEdit()->text().toStdString(), c.shown) << c.name;
    PressKey(o.InplaceEdit(), Qt::Key_Return);
    o.EditCurrent(c.typed);
    ASSERT_FALSE(o.edits.empty()) << c.name;
    EXPECT_EQ(o.edits.back().value, c.handed) << c.name;
  }
}

// A stored value no wall can have (not finite, or 1e15 and past, before or
// after its display unit) shows in its cell as the documents print it; every
// other keeps its own text. The cell opened and left hands nothing back.
TEST_F(ZugridTest, AValueNoWallCanHaveShowsAsTheDocumentsPrintIt) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nome;
    int tipo;
    TipoUnita unita;
    int esponente;
    double valore;
    const char* mostrato;
  };
  const Caso casi[] = {
      {"1e300", TDOUBLE, UDIM, 0, 1e300, "--"},
      {"-1e300", TDOUBLE, UDIM, 0, -1e300, "--"},
      {"not a number", TDOUBLE, UDIM, 0, kNaN, "--"},
      {"infinite", TDOUBLE, UDIM, 0, kInf, "--"},
      {"1e15", TDOUBLE, UDIM, 0, 1e15, "--"},
      {"1e300 in exponent notation", TDOUBLE, UDIM, 1, 1e300, "--"},
      {"1e300 in an integer column", TINT, UDIM, 0, 1e300, "--"},
      {"1e13 m shown in cm", TDOUBLE, LUNG1, 0, 1e13, "--"},
      {"a valid value", TDOUBLE, UDIM, 0, 12.345, "12.35"},
      {"a valid value past eight digits", TDOUBLE, UDIM, 0, 9e14, "9E+14"},
      {"a valid integer", TINT, UDIM, 0, -42, "-42"},
      {"a valid length in cm", TDOUBLE, LUNG1, 0, 2.5, "250"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetDefaultUnits(UnitChoice);
    if (c.unita == LUNG1) UnitChoice.Lung1 = 1;
    Owner o(1);
    o.grid->SetVarCol(1, c.tipo, c.unita, 2, c.esponente);
    o.Fill(1, c.valore);
    Focus(o);
    PressKey(o.grid, Qt::Key_F2);
    ASSERT_NE(o.InplaceEdit(), nullptr);
    EXPECT_EQ(o.InplaceEdit()->text().toStdString(), c.mostrato);
    PressKey(o.InplaceEdit(), Qt::Key_Return);
    EXPECT_TRUE(o.edits.empty());
    const double tenuto = o.Cell(1, 1).toDouble();
    EXPECT_TRUE(std::isnan(c.valore) ? std::isnan(tenuto) : tenuto == c.valore);
  }
  SetDefaultUnits(UnitChoice);
}

// The value at entry belonged to the row left before the code moved the
// current row; an emptied edit must not copy it into the new row.
TEST_F(ZugridTest, EmptiedEditAfterCodeMovedTheRowKeepsThatRowsValue) {
  Owner o(2);
  o.Numbers();
  o.Cell(1, 2) = 2.0;
  Focus(o);
  PressKey(o.grid, Qt::Key_F2);
  PressKey(o.InplaceEdit(), Qt::Key_Return);
  o.grid->SetCurrentDataRow(2);
  Type(o.grid, "5");
  PressKey(o.InplaceEdit(), Qt::Key_Backspace, Qt::NoModifier, "\b");
  PressKey(o.InplaceEdit(), Qt::Key_Return);
  EXPECT_EQ(o.Cell(1, 2).toDouble(), 2.0);
}

TEST_F(ZugridTest, MovingDownScrollsTheCurrentRowIntoView) {
  Owner o(40);
  o.Numbers();
  Focus(o);
  for (int i = 0; i < 39; ++i) PressKey(o.grid, Qt::Key_Down);
  EXPECT_EQ(o.grid->CurrentDataRow(), 40);
  const QRect rect = o.grid->CellRect(1, 40);
  ASSERT_TRUE(rect.isValid());
  EXPECT_LE(rect.bottom(), o.grid->viewport()->height());
  EXPECT_FALSE(o.grid->CellRect(1, 1).isValid()) << "scrolled out";
}

TEST_F(ZugridTest, DoubleClickSelectsTheRowThenTellsTheOwner) {
  Owner o(3);
  o.grid->SetVarCol(1, TDOUBLE, UDIM, 2, 0, 100);
  o.grid->ReadOnly = true;
  o.Fill(1, 1.0);
  int doppi = 0;
  o.grid->OnDblClick = [&](QObject* sender) {
    EXPECT_EQ(sender, o.grid);
    EXPECT_EQ(o.grid->CurrentDataRow(), 3) << "the row under the pointer is current first";
    ++doppi;
  };
  Activate(o.form);
  const QRect rect = o.grid->CellRect(1, 3);
  const QPointF centro(rect.center());
  o.Click(1, 3);
  QMouseEvent doppio(QEvent::MouseButtonDblClick, centro, o.grid->viewport()->mapToGlobal(centro),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(o.grid->viewport(), &doppio);
  EXPECT_EQ(doppi, 1);
  o.grid->setEnabled(false);
  QApplication::sendEvent(o.grid->viewport(), &doppio);
  EXPECT_EQ(doppi, 1) << "a disabled grid does not answer";
}

// A column in the Symbol font shows Greek letters for its Latin ones, as the
// canvas does: drawn in Symbol, "f 16" and "g" look as "φ 16" and "γ" drawn in
// the serif face that stands in for it. Leaves grid_symbol.png to look at.
TEST_F(ZugridTest, SymbolFontColumnsShowGreek) {
  auto disegna = [](const char* faccia, const char* testata, const char* cella) {
    Owner o(1);
    o.grid->SetVarCol(1, testata, ctEdit, UDIM, true, 0, clBlack, clWhite);
    o.grid->SetColTipoDato(1, TSTRING, 0);
    o.grid->SetHeaderFont(cCarFont(faccia, 10, clMaroon, fsBold), 1);
    o.grid->SetTxtFont(cCarFont(faccia, 10, clBlack, 0), 1);
    o.grid->SetWidthCol(1, 120);
    o.Fill(1, QString::fromUtf8(cella));
    o.form.resize(200, 80);
    Activate(o.form);
    return o.grid->viewport()->grab().toImage();
  };
  const QImage simbolo = disegna("Symbol", "g*y", "f 16");
  const QImage greco = disegna("Times New Roman", "γ*ψ", "φ 16");
  EXPECT_TRUE(simbolo.save("grid_symbol.png"));
  EXPECT_EQ(simbolo, greco);
  EXPECT_NE(simbolo, disegna("Times New Roman", "g*y", "f 16"));
}

// A loader that colours a failing cell and leaves the cell under it alone:
// that cell is painted in the column's colour, not the one above it.
TEST_F(ZugridTest, ACellBackgroundBelongsToItsCellOnly) {
  Owner o(2);
  o.grid->SetVarCol(1, "wk", ctEdit, UDIM, true, 0, clBlack, clWhite);
  o.grid->SetColTipoDato(1, TSTRING, 0);
  o.grid->SetWidthCol(1, 120);
  o.Fill(1, QString("0.335"));
  o.Cell(1, 2) = QString("---");
  o.grid->OnCellLoaded = [&](QObject*, int c, int r, QVariant& v) {
    static constexpr TColor kRosso = clRed;
    if (r == 1)
      o.grid->SetDataCol(c, o.Cell(c, r), v, &kRosso);
    else
      v = o.Cell(c, r);
  };
  o.form.resize(200, 120);
  Activate(o.form);
  const QImage immagine = o.grid->viewport()->grab().toImage();
  const auto fondo = [&](int r) {
    const QRect cella = o.grid->CellRect(1, r);
    return immagine.pixelColor(cella.left() + 2, cella.top() + 2);
  };
  EXPECT_EQ(fondo(1), QColor(Qt::red));
  EXPECT_EQ(fondo(2), QColor(Qt::white));
}

}  // namespace test_Zugrid
