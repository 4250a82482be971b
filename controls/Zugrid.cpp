/*
 * Draws an owner's records as a table and edits one cell at a time, keeping no table of values:
 * OnCellLoaded supplies a cell's value for painting and entry, and OnEndCellEdit takes the result
 * back as text in the internal unit. Keys and presses reach the grid, which opens an edit or a
 * drop-down list over the current cell; both send their keys and focus changes back here. An edit
 * runs from OpenEdit through ExitEdit (convert, check, hand over) to FinishEdit (messages, close),
 * and then the current cell moves. Index 0 is the marker column and the header row; data counts
 * from 1.
 */
#include "controls/Zugrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_unita.h"
#include "foundation/Zu_utility.h"
#include "platform/Tsymbol.h"
#include "platform/Zu_invariante.h"
#include "platform/qt/QtDataChange.h"
#include "platform/qt/TQtFont.h"
#include "platform/qt/QtColor.h"

namespace {

constexpr int kDefaultColWidth = 64;
// The line is drawn right of and below a cell, outside its CellRect. The step from one column or
// row to the next is therefore its size plus 1, and hit tests, scrolling and painting all have to
// count it.
constexpr int kLineWidth = 1;
// Doubles typed into a cell count as unchanged when they agree to this many
// parts of a unit, rounded up.
constexpr double kChangeScale = 1000;
// How near the centre of a check cell, and the glyph of a button cell, a
// click must fall (pixels, both ways).
constexpr int kCheckReach = 6;
// The reach is measured from the glyph's centre and includes both ends, so 7 accepts a square of
// 15 by 15 pixels, just over the 14 by 13 bitmap. The 6 above gives 13 by 13.
constexpr int kButtonReach = 7;

// Point size to the platform's negative font height at 96 dots per inch.
int FontHeight(int points) { return -((points * 96 + 36) / 72); }

// A std::string is a custom type to QVariant, which does not see an empty one as null, so it needs
// its own test. A number 0 is not empty: it is shown as a number, and in a combo cell it selects
// the first item.
bool IsEmpty(const QVariant& v) {
  return !v.isValid() || v.isNull() ||
         (v.metaType() == QMetaType::fromType<std::string>() && v.value<std::string>().empty());
}

// The std::string is taken out directly because QVariant's toString has no built-in conversion for
// that type and would give an empty text.
std::string VariantText(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<std::string>()) return v.value<std::string>();
  return v.toString().toStdString();
}

// Text goes through ParseNumber, the parser that reads typed cells too, so a loader may supply a
// number as text. Text that cannot be read counts as 0; callers that must tell 0 from nothing test
// IsEmpty first.
double VariantNumber(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<std::string>() || v.metaType() == QMetaType::fromType<QString>())
    return ParseNumber(VariantText(v)).value_or(0);
  return v.toDouble();
}

// An exact decimal without exponent for ordinary magnitudes: an integer has
// no decimals.
std::string GeneralText(double v) {
  std::string text = FormatFixed(v, 15, 15);
  // A text with an exponent is returned as it is: trimming zeros from its end would change the
  // exponent, turning 1E+20 into 1E+2.
  if (text.find_first_of("Ee") != std::string::npos) return text;
  const std::size_t sep = text.find(DecimalSeparator());
  // Zeros at the end are decimals only when a separator is present; without this return 100 would
  // be trimmed to 1.
  if (sep == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  // A separator left bare by the trimming goes too: 2.500 becomes 2.5, while 3.000 passes through
  // "3." to 3. A negative value that rounds to zero would otherwise read "-0", which the last line
  // turns into 0.
  if (text.back() == DecimalSeparator()) text.pop_back();
  return text == "-0" ? "0" : text;
}

// The bitmap is 16 by 16 with a transparent border round the box; DrawCellContent centres it by
// subtracting 8 both ways, so another size here needs a change there.
QPixmap CheckBoxBitmap(bool checked) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(128, 128, 128));
  p.setBrush(Qt::white);
  p.drawRect(2, 2, 11, 11);
  if (checked) {
    p.setPen(QPen(Qt::black, 2));
    p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
  }
  return pm;
}

// A light grey face of w x h pixels in a grey frame, with the black glyph
// that `drawGlyph` paints (no pen, black brush).
template <class Glyph>
QPixmap FramedBitmap(int w, int h, Glyph drawGlyph) {
  QPixmap pm(w, h);
  pm.fill(QColor(240, 240, 240));
  QPainter p(&pm);
  p.setPen(QColor(160, 160, 160));
  // A one-pixel pen makes drawRect cover one pixel more than the given width and height, hence the
  // minus 1 that keeps the right and bottom sides of the frame inside the bitmap.
  p.drawRect(0, 0, w - 1, h - 1);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  drawGlyph(p);
  return pm;
}

QPixmap ArrowBitmap() {
  return FramedBitmap(15, 14, [](QPainter& p) { p.drawPolygon(QPolygon({QPoint(4, 5), QPoint(11, 5), QPoint(7, 9)})); });
}

QPixmap ButtonBitmap() {
  return FramedBitmap(14, 13, [](QPainter& p) {
    for (int x : {3, 6, 9}) p.drawRect(x, 8, 2, 2);
  });
}

}  // namespace

// The borderless edit over a ctEdit cell: its keys and focus belong to the grid.
namespace {
// Tab or Shift+Tab pressed: Qt hands these to focus changes before the
// widget's key handler, so the in-place editors catch them in event().
QKeyEvent* TastoTab(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return nullptr;
  auto* key = static_cast<QKeyEvent*>(e);
  return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ? key : nullptr;
}
}  // namespace

// One edit serves all cells: it is created with the grid, and OpenEdit moves, fills and shows it
// over the current cell. As a child of the viewport it can take CellRect's coordinates unchanged.
class ZUGrid::InplaceEdit : public QLineEdit {
 public:
  explicit InplaceEdit(ZUGrid* grid) : QLineEdit(grid->viewport()), grid_(grid) {
    setFrame(false);
    setObjectName(QStringLiteral("inplaceEdit"));
    // textEdited comes just before textChanged, for the user's changes only.
    connect(this, &QLineEdit::textEdited, this, [this] { grid_->editUserEdit_ = true; });
    // This signal comes for the grid's own setText as well. EditTextChanged tells the two apart by
    // editUserEdit_, which the connection above sets just before a change made by the user.
    connect(this, &QLineEdit::textChanged, this, [this] { grid_->EditTextChanged(); });
  }

 protected:
  bool event(QEvent* e) override {
    // Tab and Shift+Tab commit and move instead of leaving the grid.
    if (QKeyEvent* key = TastoTab(e); key && grid_->EditKeyDown(key)) return true;
    return QLineEdit::event(e);
  }
  // EditKeyDown takes the keys that leave or end the cell. What it declines goes to EditKeyPress,
  // which filters characters and passes the accepted ones on through BaseKeyPress.
  void keyPressEvent(QKeyEvent* e) override {
    if (grid_->EditKeyDown(e)) return;
    grid_->EditKeyPress(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    // Opening the edit's menu or switching to another window also takes the focus away, but the
    // user has not left the cell: the edit stays open with its text uncommitted.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) grid_->EditFocusLost();
  }

 public:
  // Gives the key straight to QLineEdit. Calling the overridden keyPressEvent from EditKeyPress
  // instead would come back to the filter without end.
  void BaseKeyPress(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

 private:
  ZUGrid* grid_;
};

// The drop-down list over a ctCombo cell; its opening, closing and focus
// belong to the grid.
class ZUGrid::InplaceCombo : public QComboBox {
 public:
  InplaceCombo(ZUGrid* grid, QWidget* parent) : QComboBox(parent), grid_(grid) {
    setObjectName(QStringLiteral("inplaceCombo"));
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    grid_->CloseComboUp();
  }

 protected:
  bool event(QEvent* e) override {
    // Tab and Shift+Tab close the list and move on, as in the in-place edit.
    if (QKeyEvent* key = TastoTab(e); key && grid_->ComboKeyDown(key)) return true;
    return QComboBox::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!grid_->ComboKeyDown(e)) QComboBox::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QComboBox::focusInEvent(e);
    // Focus that returns from the dropped list or with the window is not an entry into the cell,
    // so the entry value is not read again from the owner.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) grid_->ComboEnter();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) grid_->ComboFocusLost();
  }

 private:
  ZUGrid* grid_;
};

// The edit and the combo's panel are children of the viewport, and the combo is a child of the
// panel. panel_ must be declared before combo_ in the class, because members are initialised in
// the order of declaration and combo_ takes it as parent.
ZUGrid::ZUGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      font_(QtFontFor(TFont{}, FontHeight(8))),
      edit_(new InplaceEdit(this)),
      panel_(new QFrame(viewport())),
      combo_(new InplaceCombo(this, panel_)),
      unchecked_(CheckBoxBitmap(false)),
      checked_(CheckBoxBitmap(true)),
      arrow_(ArrowBitmap()),
      button_(ButtonBitmap()) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Without tracking, mouse moves arrive only while a button is down, and mouseMoveEvent could not
  // show the header hints under a resting pointer.
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(true);
  QPalette p = viewport()->palette();
  p.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(p);
  // widths_ starts with the marker column, so it holds one entry more than columns_: column c is
  // widths_[c] but columns_[c - 1]. ColOrAppend extends both together to keep that relation.
  widths_ = {20};
  edit_->setFont(font_);
  edit_->hide();
  panel_->setObjectName(QStringLiteral("comboPanel"));
  panel_->setFrameStyle(QFrame::NoFrame);
  panel_->hide();
  combo_->setFont(font_);
  // activated is sent for the user's choices only. The setCurrentIndex calls made while a list is
  // loaded or cancelled therefore never look like a pick.
  connect(combo_, &QComboBox::activated, this, [this](int index) { ComboSelect(index); });
  UpdateScrollBars();
}

// ---- columns ---------------------------------------------------------------

const TZUGridColumn& ZUGrid::Column(int c) const {
  if (QOR_INVARIANTE(IsColumn(c))) return columns_[std::size_t(c - 1)];
  // A number outside the columns gets a default column instead of an invalid reference, so readers
  // need no test of their own. spare_ is a single object, reset at each such call: a reference to
  // it must not be kept across another one.
  spare_ = TZUGridColumn();
  return spare_;
}

// For writers the same fallback means that settings made for a column that does not exist go into
// spare_ and are lost at the next such call; the real columns are not touched.
TZUGridColumn& ZUGrid::Col(int c) {
  if (QOR_INVARIANTE(IsColumn(c))) return columns_[std::size_t(c - 1)];
  spare_ = TZUGridColumn();
  return spare_;
}

// Columns are added one at a time at the end: with 3 columns, c = 4 appends, while c = 5 goes on
// to Col and gets the spare column. A font that was set for all columns is given to the new one
// too, so fonts may be set before or after the columns. Appending can move the stored columns,
// which makes references taken earlier invalid.
TZUGridColumn& ZUGrid::ColOrAppend(int c) {
  if (c == ColumnCount() + 1) {
    columns_.emplace_back();
    if (headerFontAll_) columns_.back().headerFont = *headerFontAll_;
    if (textFontAll_) columns_.back().textFont = *textFontAll_;
    widths_.push_back(kDefaultColWidth);
  }
  return Col(c);
}

void ZUGrid::SetVarCol(int c, int dataType, int unit, int decimals, double minimum, double maximum) {
  TZUGridColumn& col = ColOrAppend(c);
  col.dataType = dataType;
  col.minimum = minimum;
  col.maximum = maximum;
  SetColFactConv(c, unit, decimals);
  UpdateScrollBars();
}

// The column has no limits of its own here, so the range becomes plus and minus kFarAway. The
// exponent is set last, after the first overload has made sure that the column exists.
void ZUGrid::SetVarCol(int c, int dataType, int unit, int decimals, int exponent) {
  SetVarCol(c, dataType, unit, decimals, -kFarAway, kFarAway);
  Col(c).exponent = exponent;
}

// Sets the appearance and the kind but leaves data type, decimals and limits alone, so it can be
// combined with the numeric overloads in either order. The unit is written by both, and the later
// call wins.
void ZUGrid::SetVarCol(int c, const std::string& header, eColType kind, int unit, bool enabled, int spare,
                       TColor text, TColor background) {
  TZUGridColumn& col = ColOrAppend(c);
  col.header = header;
  col.kind = kind;
  col.unit = static_cast<TipoUnita>(unit);
  col.enabled = enabled;
  col.spare = spare;
  col.textColor = text;
  col.background = background;
  UpdateScrollBars();
}

// Looked up at each use and not stored in the column, so a switch of the display units shows at
// the next paint without any call to the grid. An internal value divided by this factor is the one
// shown.
double TZUGridColumn::Factor() const { return GetUnitFactor(unit, decimals); }

// decimals has two meanings. With decimalsShown set it is the count to display; otherwise it
// belongs to the internal unit, and GetUnitFactor works out the count that suits the display unit.
int TZUGridColumn::ShownDecimals() const {
  if (decimalsShown) return decimals;
  int shown = decimals;
  GetUnitFactor(unit, decimals, &shown);
  return shown;
}

// Clearing decimalsShown makes the decimals count for the internal unit again. A display count set
// with SetDigitsNum is undone by this call, so that one has to come after it.
void ZUGrid::SetColFactConv(int c, int unit, int decimals) {
  TZUGridColumn& col = Col(c);
  col.unit = static_cast<TipoUnita>(unit);
  col.decimals = decimals;
  col.decimalsShown = false;
}

void ZUGrid::SetColHeader(int c, const std::string& header, eTextAlign align) {
  Col(c).header = header;
  Col(c).headerAlign = align;
}

void ZUGrid::SetColHeader(int c, const std::string& header, const std::string& hint, eTextAlign align) {
  SetColHeader(c, header, align);
  SetColHint(c, hint);
}

void ZUGrid::SetColHint(int c, const std::string& hint) {
  Col(c).hint = hint;
  Col(c).showHint = true;
}

void ZUGrid::SetColVisibleHint(int c, bool show) { Col(c).showHint = show; }
void ZUGrid::SetColTextAlign(int c, int align) { Col(c).textAlign = align; }
void ZUGrid::SetTipoCol(int c, int kind) { Col(c).kind = static_cast<eColType>(kind); }
void ZUGrid::SetColEnabled(int c, bool enabled) { Col(c).enabled = enabled; }

void ZUGrid::SetColor(int c, TColor background, TColor text) {
  Col(c).background = background;
  Col(c).textColor = text;
}

// Acts on the columns present whatever number is passed; a null pointer leaves that colour as it
// is.
void ZUGrid::SetColor(int, const TColor* background, const TColor* text) {
  for (TZUGridColumn& col : columns_) {
    if (background) col.background = *background;
    if (text) col.textColor = *text;
  }
}

void ZUGrid::SetColorGrid(TColor background) {
  for (TZUGridColumn& col : columns_) col.background = background;
}

// This colour wins over both the column's text colour and the colour of its own font until it is
// set back to clNone.
void ZUGrid::SetColorFont(int c, TColor color) { Col(c).textColorOverride = color; }

// The style belongs to the column's own text font, which DrawCellContent uses only when it has a
// name. On a column without a named font the style is stored but not shown.
void ZUGrid::SetStyleFont(int c, bool on, TFontStyle style) {
  TFontStyles& styles = Col(c).textFont.style;
  styles = on ? styles | style : styles & ~style;
}

// With c = -1 the font goes to the present columns and is also remembered for those that
// ColOrAppend adds later; with a column number it goes to that one alone.
void ZUGrid::SetHeaderFont(cCarFont font, int c) {
  if (c == -1) headerFontAll_ = font;
  for (int i = 1; i <= ColumnCount(); ++i)
    if (c == -1 || c == i) Col(i).headerFont = font;
}

void ZUGrid::SetTxtFont(cCarFont font, int c) {
  if (c == -1) textFontAll_ = font;
  for (int i = 1; i <= ColumnCount(); ++i)
    if (c == -1 || c == i) Col(i).textFont = font;
}

void ZUGrid::SetFont(const std::string& name, int headerSize, int textSize, TColor header, TColor text) {
  SetHeaderFont(cCarFont(name, headerSize, header, fsBold), -1);
  SetTxtFont(cCarFont(name, textSize, text, 0), -1);
}

// c = 0 sets the marker column. A negative width hides the column altogether: CellRect then
// returns an empty rectangle, and the column takes no room for its line either.
void ZUGrid::SetWidthCol(int c, int width) {
  if (c < 0 || c >= int(widths_.size())) return;
  widths_[std::size_t(c)] = width;
  UpdateScrollBars();
  viewport()->update();
}

void ZUGrid::SetWidthCol0(int width) { SetWidthCol(0, width); }

// There are two ways to hide: visible = 0 alone keeps the room and leaves the cells blank, while
// hideWidth also collapses the column to width -1. Making it visible again does not bring a width
// back, so a collapsed column needs SetWidthCol as well.
void ZUGrid::SetVisibleCol(int visible, int c, int hideWidth) {
  Col(c).visible = visible;
  if (!visible && hideWidth) SetWidthCol(c, -1);
  viewport()->update();
}

void ZUGrid::SetColMinMax(int c, double minimum, double maximum) {
  Col(c).minimum = minimum;
  Col(c).maximum = maximum;
}

void ZUGrid::SetColTipoDato(int c, int dataType, int decimals) {
  Col(c).dataType = dataType;
  SetDigitsNum(c, decimals);
}

void ZUGrid::SetFormatCol(int c, int exponent, int decimals) {
  Col(c).exponent = exponent;
  SetDigitsNum(c, decimals);
}

void ZUGrid::SetDigitsNum(int c, int decimals) {
  Col(c).decimals = decimals;
  Col(c).decimalsShown = true;
}

void ZUGrid::SetColMessage(int c, std::uint8_t tipomsg, int toMain) {
  // Only the low four bits are kept: 0x13 is stored as 0x03.
  Col(c).tipomsg = tipomsg & 0x0F;
  Col(c).toMain = toMain;
}

void ZUGrid::GetColor(int c, TColor& background, TColor& text) const {
  background = Column(c).background;
  text = Column(c).textColor;
}

// ---- data and rows ---------------------------------------------------------

void ZUGrid::SetDataRowCount(int n) {
  // rowCount_ includes the header and never falls below 2, so that an empty grid still has one
  // blank row to draw and to be current: 5 records give 6 rows, 0 records give 2.
  dataRows_ = std::max(n, 0);
  rowCount_ = std::max(dataRows_ + 1, 2);
  if (dataRows_ == 0) row_ = 1;
  // With no records there is nothing to edit, so the grid makes itself read-only. autoReadOnly_
  // records that this was done here: when records arrive only that state is lifted, and a ReadOnly
  // set by the owner stays.
  if (!ReadOnly && !autoReadOnly_) {
    if (dataRows_ == 0) {
      ReadOnly = true;
      autoReadOnly_ = true;
    }
  } else if (autoReadOnly_ && dataRows_ > 0) {
    ReadOnly = false;
    autoReadOnly_ = false;
  }
  UpdateScrollBars();
  viewport()->update();
}

void ZUGrid::RefreshData() {
  // HideEditors drops what is typed, so the owner has to commit or cancel before it reloads.
  QOR_INVARIANTE(!HasTypedText());
  HideEditors();
  if (dataRows_ > 0) {
    row_ = std::min(row_, dataRows_);
  } else {
    row_ = 1;
    rowCount_ = 2;
    col_ = 1;
    if (!ReadOnly) {
      ReadOnly = true;
      autoReadOnly_ = true;
    }
  }
  // The anchor returns to the current cell, which ends any wider selection: the rows it spanned
  // may no longer exist.
  anchor_ = QPoint(col_, row_);
  UpdateScrollBars();
  ScrollToCurrent();
  viewport()->update();
}

// Moves to a row at the owner's request: the row must exist, and OnRowChanged is not called,
// unlike in SetRow. As in RefreshData, text still typed has to be settled before the call.
void ZUGrid::SetCurrentDataRow(int r) {
  QOR_INVARIANTE(!HasTypedText());
  HideEditors();
  row_ = r;
  anchor_ = QPoint(col_, row_);
  ScrollToCurrent();
  viewport()->update();
}

// Used inside an OnCellLoaded handler, it gives the cell its value and, if wanted, a background
// for this cell only. A null pointer leaves the column's background in force.
void ZUGrid::SetDataCol(int c, const QVariant& value, QVariant& cellValue, const TColor* background) {
  cellValue = value;
  Col(c).cellBackground = background ? std::optional<TColor>(*background) : std::nullopt;
}

// Reads the value committed last, in the internal unit, whichever cell it came from; c only
// selects the column's type. For a TFLOAT column the variable is left as it was.
void ZUGrid::GetDataCol(int c, double* var) const {
  if (Column(c).dataType != TFLOAT) *var = VariantNumber(committed_);
}

void ZUGrid::GetDataCol(int c, std::int32_t* var) const {
  if (Column(c).dataType == TFLOAT) return;
  // The committed number is kept as a double and can exceed the int32 range, where a cast would be
  // undefined. Such a value, or one that is not a number, gives 0; otherwise decimals are dropped,
  // 7.9 giving 7.
  const double v = std::trunc(VariantNumber(committed_));
  *var = v >= INT32_MIN && v <= INT32_MAX ? static_cast<std::int32_t>(v) : 0;
}

void ZUGrid::GetDataCol(int c, std::string* var) const {
  if (Column(c).dataType != TFLOAT) *var = VariantText(committed_);
}

void ZUGrid::GetDataCol(int c, char* var, std::size_t capacity) const {
  if (Column(c).dataType != TFLOAT) WriteCharArray(var, capacity, VariantText(committed_));
}

// The selection is the rectangle between the anchor and the current cell, in whichever order the
// two lie. A row counts as selected only when that rectangle spans it from column 1 to the last
// column.
bool ZUGrid::RowSelected(int r) const {
  const int top = std::min(anchor_.y(), row_), bottom = std::max(anchor_.y(), row_);
  const int left = std::min(anchor_.x(), col_), right = std::max(anchor_.x(), col_);
  return r >= top && r <= bottom && left <= 1 && right >= ColCount() - 1;
}

// Counts the rows of the selection whatever its columns, clipped to the records. Anchor in row 2
// and current row 5 give 4, or 3 when there are only 4 records; an empty grid gives 0.
int ZUGrid::NRowSelected() const {
  const int top = std::max(std::min(anchor_.y(), row_), 1);
  const int bottom = std::min(std::max(anchor_.y(), row_), dataRows_);
  return std::max(bottom - top + 1, 0);
}

void ZUGrid::GridSendMessage(int c) {
  const TZUGridColumn& col = Column(c);
  AnnounceDataChange(this, col.toMain != 0, col.tipomsg, Tag);
}

void ZUGrid::InvalidateCell(int col, int row) {
  if (col < 0 || row < 0) return;
  viewport()->update(CellRect(col, row));
}

// ---- geometry --------------------------------------------------------------

void ZUGrid::SetDefaultRowHeight(int height) {
  rowHeight_ = height;
  UpdateScrollBars();
  viewport()->update();
}

int ZUGrid::ColWidth(int col) const { return col < int(widths_.size()) ? widths_[std::size_t(col)] : -1; }

// Header and marker column stay in place while the rest scrolls. A cell that is hidden or scrolled
// off above or to the left gives an empty rectangle, but one beyond the right or bottom edge still
// gets its position. With rows 19 high and row 3 at the top, row 5 starts at (5 - 3 + 1) * 20 =
// 60.
QRect ZUGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_ || ColWidth(col) < 0) return {};
  if ((col >= 1 && col < leftCol_) || (row >= 1 && row < topRow_)) return {};
  int x = 0;
  if (col >= 1) {
    x = ColWidth(0) + kLineWidth;
    for (int i = leftCol_; i < col; ++i)
      if (ColWidth(i) >= 0) x += ColWidth(i) + kLineWidth;
  }
  const int y = row == 0 ? 0 : (row - topRow_ + 1) * (rowHeight_ + kLineWidth);
  return QRect(x, y, ColWidth(col), rowHeight_);
}

QPoint ZUGrid::CellAt(QPoint pos) const {
  // The reverse of CellRect's sum: with rows 19 high and row 3 at the top, y = 65 lies in band 3,
  // which is row 5. Band 0 is the header.
  const int band = pos.y() / (rowHeight_ + kLineWidth);
  const int row = band == 0 ? 0 : topRow_ + band - 1;
  // Division rounds towards zero, so a point a few pixels above the viewport would fall into band
  // 0; the sign is tested to keep it from counting as the header.
  if (pos.y() < 0 || row >= rowCount_) return QPoint(-1, -1);
  for (int col = 0; col < ColCount(); ++col) {
    const QRect r = CellRect(col, row);
    // The line to the right of a cell belongs to that cell, so a press on it still finds a column.
    if (r.isValid() && pos.x() >= r.left() && pos.x() <= r.right() + kLineWidth) return QPoint(col, row);
  }
  return QPoint(-1, -1);
}

// Counts the rows that fit whole under the header: a viewport 210 high with rows of 19 gives (210
// - 20) / 20 = 9. It is at least 1, so paging and scrolling keep working in a very low window.
int ZUGrid::VisibleRows() const {
  return std::max((viewport()->height() - rowHeight_ - kLineWidth) / (rowHeight_ + kLineWidth), 1);
}

void ZUGrid::UpdateScrollBars() {
  // The last position of the top row is the one that puts the final row at the bottom: 31 rows
  // with the header and 9 visible give 22, showing rows 22 to 30. The bar counts from 0, hence the
  // minus 1 in its range.
  const int maxTop = std::max(rowCount_ - VisibleRows(), 1);
  verticalScrollBar()->setRange(0, maxTop - 1);
  verticalScrollBar()->setPageStep(VisibleRows());
  int room = viewport()->width() - ColWidth(0) - kLineWidth;
  int firstLeft = ColCount() - 1;
  while (firstLeft > 1 && room - (std::max(ColWidth(firstLeft), -1) + kLineWidth) >= 0) {
    room -= std::max(ColWidth(firstLeft), -1) + kLineWidth;
    --firstLeft;
  }
  horizontalScrollBar()->setRange(0, std::max(firstLeft - 1, 0));
  topRow_ = std::min(topRow_, maxTop);
  leftCol_ = std::min(leftCol_, std::max(firstLeft, 1));
}

void ZUGrid::ScrollToCurrent() {
  if (row_ < topRow_) topRow_ = row_;
  // The row is brought to the bottom of the view, not to its top: with 9 rows visible from row 1,
  // moving to row 12 makes row 4 the top one.
  if (row_ >= topRow_ + VisibleRows()) topRow_ = row_ - VisibleRows() + 1;
  if (col_ < leftCol_) leftCol_ = col_;
  while (col_ > leftCol_ && CellRect(col_, 0).right() >= viewport()->width()) ++leftCol_;
  verticalScrollBar()->setValue(topRow_ - 1);
  horizontalScrollBar()->setValue(leftCol_ - 1);
}

void ZUGrid::scrollContentsBy(int, int) {
  topRow_ = verticalScrollBar()->value() + 1;
  leftCol_ = horizontalScrollBar()->value() + 1;
  // The in-place editors scroll with their cell and keep what they hold.
  PlaceEditor();
  viewport()->update();
}

void ZUGrid::PlaceEditor() {
  // For a cell scrolled out of sight the editor is moved outside the viewport, not hidden: hiding
  // it would take its focus away, and losing the focus commits the text.
  const QRect cell = CellRect(col_, row_);
  if (editOpen_)
    edit_->setGeometry(cell.isValid() ? cell : QRect(QPoint(-2 * edit_->width(), -2 * edit_->height()), edit_->size()));
  if (panel_->isVisible())
    panel_->setGeometry(cell.isValid() ? cell.adjusted(1, 1, -1, -1)
                                       : QRect(QPoint(-2 * panel_->width(), -2 * panel_->height()), panel_->size()));
}

void ZUGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// ---- values ----------------------------------------------------------------

bool ZUGrid::Editable(int c) const { return !ReadOnly && IsColumn(c) && Column(c).enabled; }

bool ZUGrid::IsTextColumn(int c) const { return Column(c).dataType == TSTRING || Column(c).dataType == TCHARP; }

// Asks the owner afresh at each call, so handlers run at every paint and should be quick. The
// result is empty without a loader or records. cellBackground belongs to the cell loaded last; it
// must be drawn before another cell of the column is loaded.
QVariant ZUGrid::CellValue(int c, int r) const {
  QVariant value;
  if (OnCellLoaded && dataRows_ > 0 && IsColumn(c)) {
    // A background set for one cell is that cell's: a loader that sets none
    // (a "---" beside a failing cell) gets the column's.
    const_cast<ZUGrid*>(this)->Col(c).cellBackground.reset();
    OnCellLoaded(const_cast<ZUGrid*>(this), c, r, value);
  }
  return value;
}

// The value at entry is the measure for the rest of the edit: it decides whether the text was
// touched, replaces a refused or unreadable entry, and shows whether a change is to be announced.
void ZUGrid::SetFValue() { valueAtEntry_ = CellValue(col_, row_); }

// Compares texts, not numbers. A cell holding 12.3456 and shown as 12.35 is untouched even when
// 12.35 is typed again, so the finer value is not replaced by its rounded display.
bool ZUGrid::Untouched(int c) const { return edit_->text() == ConvertDataToGrid(c, valueAtEntry_); }

// Text that ExitEdit has already handed over no longer counts as typed. This lets an owner reload
// the grid from inside OnEndCellEdit without losing anything.
bool ZUGrid::HasTypedText() const {
  return (editOpen_ && !editCommitted_ && IsColumn(col_) && !Untouched(col_)) || ComboBrowsed();
}

// Turns an internal value into the shown text. Numbers are divided by the unit factor; a TDOUBLE
// gets the column's decimals, whereas a TINT shows the decimals the division leaves, so 25 with a
// factor of 10 reads 2.5. Other types are shown by their text, and an empty value gives an empty
// text.
QString ZUGrid::ConvertDataToGrid(int c, const QVariant& value) const {
  const TZUGridColumn& col = Column(c);
  if (IsEmpty(value)) return QString();
  // A stored value no wall can have reads as the documents print it; the
  // cell left as shown hands nothing back.
  const double interno = VariantNumber(value);
  if ((col.dataType == TDOUBLE || col.dataType == TINT) &&
      (!Stampabile(interno) || !Stampabile(interno / col.Factor())))
    return QString::fromLatin1(kNumeroNonCalcolabile);
  if (col.dataType == TDOUBLE) {
    const double v = interno / col.Factor();
    const int shown = col.ShownDecimals();
    return QString::fromStdString(col.exponent ? FormatExponent(v, shown, 2) : FormatFixed(v, 8, shown));
  }
  if (col.dataType == TINT) return QString::fromStdString(GeneralText(interno / col.Factor()));
  return QString::fromStdString(VariantText(value));
}

// The way back from the display: a TDOUBLE typed as 2.5 with a factor of 10 becomes a text for 25.
// No result means that a number could not be read, which is different from a number out of range;
// text columns always give a result.
std::optional<std::string> ZUGrid::ConvertGridToData(int c, const QString& text) const {
  const TZUGridColumn& col = Column(c);
  const std::string typed = text.toStdString();
  if (col.dataType == TDOUBLE) {
    const std::optional<double> d = ParseNumber(typed);
    if (!d) return std::nullopt;
    return FormatFixed(*d * col.Factor(), 8, 16);
  }
  if (col.dataType == TINT) {
    const std::optional<std::int32_t> d = ParseInt32(typed);
    if (!d) return std::nullopt;
    return GeneralText(*d * col.Factor());
  }
  return typed;
}

// Text and limits are both in the internal unit. For a TINT the limits lose their decimals first,
// so a range of 0.5 to 10.9 admits 0 to 10. An unreadable number fails, while text columns and
// cells that are not typed into pass.
bool ZUGrid::CheckRange(int c, const std::string& dataText) const {
  const TZUGridColumn& col = Column(c);
  if (col.kind != ctEdit) return true;
  const std::optional<double> v = ParseNumber(dataText);
  if (col.dataType == TDOUBLE) return v && *v >= col.minimum && *v <= col.maximum;
  if (col.dataType == TINT) return v && *v >= std::trunc(col.minimum) && *v <= std::trunc(col.maximum);
  return true;
}

QVariant ZUGrid::DataValue(int c, const std::string& dataText) const {
  const TZUGridColumn& col = Column(c);
  if (col.dataType == TDOUBLE) return ParseNumber(dataText).value_or(0);
  if (col.dataType == TINT) return std::trunc(ParseNumber(dataText).value_or(0));  // may exceed int32
  return QString::fromStdString(dataText);
}

// Gives the owner's handler the value in the same form as ConvertGridToData, without a change of
// unit. An empty value stays an empty text, from which DataValue makes 0 in a number column.
std::string ZUGrid::DataText(int c, const QVariant& value) const {
  const TZUGridColumn& col = Column(c);
  if (IsEmpty(value)) return std::string();
  if (col.dataType == TDOUBLE) return FormatFixed(VariantNumber(value), 8, 16);
  if (col.dataType == TINT) return GeneralText(std::trunc(VariantNumber(value)));
  return VariantText(value);
}

// Runs the same sequence of handlers as LoadCombo but fills no list. index counts from 0 and the
// handlers' items from 1, so index 2 asks for items 1, 2 and 3 and keeps the last text. A negative
// index or one past the count gives an empty text. Painting calls this for combo cells that hold a
// value.
QString ZUGrid::ComboItemText(int c, int r, int index) {
  if (OnComboInit) OnComboInit(this, combo_, c, r);
  QVariant count;
  if (OnComboDropDown) OnComboDropDown(this, c, r, count);
  const int n = count.toInt();
  QVariant text;
  for (int item = 1; item <= n && item <= index + 1; ++item) {
    text = QVariant();
    if (OnComboCellLoaded) OnComboCellLoaded(this, combo_, c, item, text);
  }
  return index >= 0 && index < n ? QString::fromStdString(VariantText(text)) : QString();
}

// ---- drawing ---------------------------------------------------------------

void ZUGrid::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.setFont(font_);
  // One row more than fits whole is painted, so that the strip left at the bottom is not blank.
  const int lastRow = std::min(rowCount_ - 1, topRow_ + VisibleRows());
  for (int row = 0; row <= lastRow; ++row) {
    // After the header the loop jumps straight to the first row in view.
    if (row >= 1 && row < topRow_) row = topRow_;
    for (int col = 0; col < ColCount(); ++col) {
      const QRect rect = CellRect(col, row);
      if (!rect.isValid() || rect.top() > viewport()->height() || rect.left() > viewport()->width()) continue;
      DrawCell(p, col, row, rect);
      p.setPen(QColor(192, 192, 192));
      p.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
      p.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
    }
  }
  const QRect current = CellRect(col_, row_);
  if (hasFocus() && current.isValid()) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(current.adjusted(0, 0, -1, -1));
  }
}

void ZUGrid::DrawFixed(QPainter& p, const QRect& rect) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, QColor(252, 252, 252));
  gradient.setColorAt(1, QColor(224, 224, 224));
  p.fillRect(rect, gradient);
  p.setPen(QColor(160, 160, 160));
  p.drawLine(rect.bottomLeft(), rect.bottomRight());
  p.drawLine(rect.topRight(), rect.bottomRight());
}

void ZUGrid::DrawCell(QPainter& p, int col, int row, const QRect& rect) {
  if (row == 0 && IsColumn(col)) {
    DrawFixed(p, rect);
    if (Column(col).visible) DrawHeader(p, col, rect);
    return;
  }
  // A column made invisible but not collapsed stops here: its cells keep the viewport's white and
  // its values are not loaded.
  if (IsColumn(col) && !Column(col).visible) return;
  if (col == 0) {
    DrawFixed(p, rect);
    if (row >= 1 && row == row_) {
      const int radius = rowHeight_ / 4;
      p.setPen(Qt::black);
      p.setBrush(Qt::black);
      p.drawEllipse(rect.center() + QPoint(1, 1), radius, radius);
    }
    return;
  }
  if (row == 0) return;
  if (OnDrawCell) {
    const int state = (row == row_ && col == col_ && hasFocus() ? gdFocused : 0) |
                      (row >= std::min(anchor_.y(), row_) && row <= std::max(anchor_.y(), row_) ? gdSelected : 0);
    // The handler runs before the cell is filled, so the fill covers what it paints inside the
    // rectangle, while a colour it sets on the column already counts for this cell.
    OnDrawCell(this, col, row, rect, state, p);
  }
  TZUGridColumn& column = Col(col);
  // The blank row of an empty grid gets the column's background, and no value is asked for.
  if (dataRows_ == 0 || row > dataRows_ || !OnCellLoaded) {
    p.fillRect(rect, ToQColor(column.background));
    return;
  }
  const QVariant value = CellValue(col, row);
  QString text;
  if (column.kind == ctCombo)
    text = IsEmpty(value) ? QString() : ComboItemText(col, row, value.toInt());
  else if (column.kind == ctEdit || column.kind == ctButton || column.kind == ctPopup)
    text = ConvertDataToGrid(col, value);
  DrawCellContent(p, col, rect, value, text);
}

QFont ZUGrid::FontOf(const cCarFont& font) const {
  TFont f;
  f.name = font.name;
  f.height = FontHeight(font.size);
  f.weight = font.style & fsBold ? FW_BOLD : FW_NORMAL;
  f.italic = font.style & fsItalic;
  f.underline = font.style & fsUnderline;
  f.strikeOut = font.style & fsStrikeOut;
  return QtFontFor(f, f.height);
}

QString ZUGrid::TextIn(const cCarFont& font, const QString& text) {
  if (!IsSymbolFace(font.name)) return text;
  return QString::fromStdString(SymbolText(text.toStdString()));
}

void ZUGrid::DrawCellContent(QPainter& p, int c, const QRect& rect, const QVariant& value, const QString& shown) {
  const TZUGridColumn& col = Column(c);
  p.fillRect(rect, ToQColor(col.cellBackground.value_or(col.background)));
  // An empty value leaves just the background: no check box, arrow or button glyph is drawn
  // either, which is how a loader can blank a single cell.
  if (IsEmpty(value)) return;
  const bool ownFont = !col.textFont.name.empty();
  const QFont font = ownFont ? FontOf(col.textFont) : font_;
  TColor color = ownFont ? col.textFont.color : col.textColor;
  if (col.textColorOverride != clNone) color = col.textColorOverride;
  p.setFont(font);
  p.setPen(ToQColor(color));
  const QString text = ownFont ? TextIn(col.textFont, shown) : shown;
  const int fontHeight = FontHeight(ownFont ? col.textFont.size : 8);
  // The font height is negative, so the sum leaves half the free space above the text: 8 points
  // give -11, and in a row of 20 the text starts (20 - 11) / 2 = 4 pixels down. The ascent then
  // leads from that top to the baseline drawText expects.
  const int baseline = rect.top() + (rect.height() + fontHeight) / 2 + QFontMetrics(font).ascent();
  const int width = QFontMetrics(font).horizontalAdvance(text);
  int x = rect.left() + 5;
  if (col.textAlign == taCenter) x = rect.left() + (rect.width() - 2) / 2 - width / 2;
  if (col.textAlign == taRightJustify) x = rect.left() + (rect.width() - 2) - 2 - width;
  const QPoint centre(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2);
  switch (col.kind) {
    case ctEdit:
      p.drawText(x, baseline, text);
      break;
    case ctCheck:
      p.drawPixmap(centre - QPoint(8, 8), VariantNumber(value) != 0 ? checked_ : unchecked_);
      break;
    case ctCombo:
    case ctPopup:
      p.drawText(x, baseline, text);
      p.drawPixmap(rect.left() + rect.width() - 20, rect.top() + rect.height() / 2 - 7, arrow_);
      break;
    case ctButton:
      p.drawText(rect.left() + 5, baseline, text);
      p.drawPixmap(rect.left() + rect.width() - 14, centre.y() - 7, button_);
      break;
  }
  p.setFont(font_);
}

QString ZUGrid::HeaderText(int c) const {
  const TZUGridColumn& col = Column(c);
  return QString::fromStdString(col.header + UnitLabel(col.unit));
}

QString ZUGrid::CellText(int c, int r) const { return ConvertDataToGrid(c, CellValue(c, r)); }

void ZUGrid::DrawHeader(QPainter& p, int c, const QRect& rect) {
  const TZUGridColumn& col = Column(c);
  const bool ownFont = !col.headerFont.name.empty();
  const QFont font = ownFont ? FontOf(col.headerFont) : font_;
  p.setFont(font);
  p.setPen(ToQColor(ownFont ? col.headerFont.color : col.textColor));
  const QString header = HeaderText(c);
  const QString text = ownFont ? TextIn(col.headerFont, header) : header;
  const int width = QFontMetrics(font).horizontalAdvance(text);
  int x = rect.left() + 5;
  if (col.headerAlign == taCenter) x = rect.left() + (rect.width() - 2) / 2 - width / 2;
  if (col.headerAlign == taRightJustify) x = rect.left() + rect.width() - 2 - width;
  const int top = rect.top() + (ownFont ? col.headerFont.size : 8) / 4;
  p.drawText(x, top + QFontMetrics(font).ascent(), text);
  p.setFont(font_);
}

// ---- moving ----------------------------------------------------------------

void ZUGrid::RowChanged(int oldRow, int newRow) {
  if (OnRowChanged) OnRowChanged(this, oldRow, newRow);
}

// OnCellEnter runs while col_ and row_ still hold the old cell; the new one is in its arguments.
// The entry value is not read here: callers follow with SetFValue or open an editor that reads it.
void ZUGrid::CellEnter(int c, int r) {
  if (OnCellEnter) OnCellEnter(this, c, r);
  col_ = c;
  row_ = r;
  anchor_ = QPoint(c, r);
  editState_ = 1;
  viewport()->update();
}

// Open editors are settled before OnCellExit is called, so the owner has already received the
// value. A refused edit returns false, and then neither the exit handler nor the caller's move may
// go ahead.
bool ZUGrid::CellExit(int c, int r) {
  FinishCombo();
  if (!FinishEdit(c)) return false;
  if (OnCellExit) OnCellExit(this, c, r);
  editState_ = 0;
  return true;
}

bool ZUGrid::FinishEdit(int c, bool keepRefused) {
  const bool open = editOpen_ && IsColumn(c) && Column(c).kind == ctEdit;
  // Whatever ends the edit (Enter, another cell, a press in a window the
  // user came back to) hands its text over first.
  if (open) ExitEdit();
  // The verdict may date from an earlier ExitEdit, run when the edit lost the focus to the grid,
  // so it is tested even if nothing was converted just now.
  if (!rangeOk_) {
    ShowRangeMessage(c);
    if (open && editOpen_ && keepRefused) {
      // The refused text stays on screen to be corrected. Clearing the flag lets the next ExitEdit
      // judge it again; otherwise the corrected text would never be handed over.
      editCommitted_ = false;
      edit_->setFocus(Qt::OtherFocusReason);
    } else {
      HideEditors();
    }
    return false;
  }
  // Closed already: the owner reloaded the grid as it stored the value.
  if (!open || !editOpen_) return true;
  bool changed;
  // Doubles are compared in steps of a thousandth, rounded up: 1.2341 and 1.2349 both give 1235
  // and count as equal, 1.2351 gives 1236 and does not. This decides only about the change
  // message; the owner has already been given the exact value.
  if (Column(c).dataType == TDOUBLE)
    changed = std::ceil(VariantNumber(committed_) * kChangeScale) != std::ceil(VariantNumber(valueAtEntry_) * kChangeScale);
  else if (Column(c).dataType == TINT)
    changed = std::trunc(VariantNumber(committed_)) != std::trunc(VariantNumber(valueAtEntry_));
  else
    changed = VariantText(committed_) != VariantText(valueAtEntry_);
  // The edit is closed before the message goes out, so a receiver that reloads the grid finds no
  // editor open.
  HideEditors();
  if (changed) GridSendMessage(c);
  return true;
}

// Back and forward run through the cells as through a text: in a grid of 3 columns, forward from
// column 3 of row 2 leads to column 1 of row 3, and from the last cell to the first. Up and down
// stop at the edges. kStay still leaves and enters the same cell, so its handlers run.
void ZUGrid::MoveCellPos(Move move) {
  const int lastCol = ColCount() - 1, lastRow = rowCount_ - 1;
  int c = col_, r = row_;
  switch (move) {
    case kBack:
      if (--c < 1) {
        c = lastCol;
        if (--r < 1) r = lastRow;
      }
      break;
    case kForward:
      if (++c > lastCol) {
        c = 1;
        if (++r > lastRow) r = 1;
      }
      break;
    case kDown:
      r = std::min(r + 1, lastRow);
      break;
    case kUp:
      r = std::max(r - 1, 1);
      break;
    case kStay:
      break;
  }
  // The owner is asked before anything is committed; a refusal leaves the current cell and its
  // editor as they are.
  if ((c != col_ || r != row_) && !SelectCell(c, r)) return;
  const int oldRow = row_;
  if (!CellExit(col_, row_)) return;
  CellEnter(c, r);
  if (r != oldRow) RowChanged(oldRow, r);
}

bool ZUGrid::SelectCell(int c, int r) {
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(this, c, r, canSelect);
  return canSelect;
}

// Changes the row without the exit and enter handlers, for the wheel and for presses that only
// choose a row. The row is already set when OnRowChanged runs, so the handler can use it.
void ZUGrid::SetRow(int r) {
  const int oldRow = row_;
  row_ = r;
  anchor_ = QPoint(col_, row_);
  if (oldRow != r) RowChanged(oldRow, r);
  ScrollToCurrent();
  viewport()->update();
}

// ---- keys of the grid --------------------------------------------------------

bool ZUGrid::event(QEvent* e) {
  // Tab and Shift+Tab move between cells instead of leaving the grid.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && TabWalksCells()) {
      keyPressEvent(key);
      return true;
    }
  }
  return QAbstractScrollArea::event(e);
}

// Only where a cell can be typed in: a grid that just lists records would
// otherwise keep the focus for good, and its window's buttons could not be
// reached from the keyboard.
bool ZUGrid::TabWalksCells() const {
  if (dataRows_ == 0) return false;
  for (int c = 1; c < ColCount(); ++c)
    if (Editable(c)) return true;
  return false;
}

void ZUGrid::keyPressEvent(QKeyEvent* event) {
  if (dataRows_ == 0) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const int key = event->key();
  std::optional<Move> move;
  // Shift+Tab can arrive as Backtab or as Tab with Shift held. Both must be tested before the
  // plain Tab below, or the second form would move forward.
  if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && event->modifiers() & Qt::ShiftModifier)) move = kBack;
  else if (key == Qt::Key_Tab || key == Qt::Key_Right) move = kForward;
  else if (key == Qt::Key_Left) move = kBack;
  else if (key == Qt::Key_Down) move = kDown;
  else if (key == Qt::Key_Up) move = kUp;
  if (move) {
    MoveCellPos(*move);
    ScrollToCurrent();
    // The value is read for the cell the move ended on, which may still be the old one if the move
    // was refused.
    SetFValue();
    return;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) && Editable(col_)) {
    OpenEditor();
    return;
  }
  if (key == Qt::Key_Space && Editable(col_) && Column(col_).kind == ctCheck) {
    Toggle(col_, row_);
    return;
  }
  const QString text = event->text();
  if (!text.isEmpty() && text.front().isPrint() && Editable(col_) && Column(col_).kind == ctEdit && !editOpen_) {
    // The first character is judged as if typed at the start of an empty text, because it replaces
    // the cell's value. A refused character is swallowed and the edit stays closed.
    const QChar accepted = FilterEditKey(col_, text.front(), QString(), 0);
    if (!accepted.isNull()) OpenEdit(QString(accepted));
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

// Enter, F2 or a click on the current cell: the editor of its kind.
void ZUGrid::OpenEditor() {
  switch (Column(col_).kind) {
    case ctEdit:
      OpenEdit(QString());
      break;
    case ctCheck:
      Toggle(col_, row_);
      break;
    case ctCombo:
      LoadCombo(col_, row_);
      break;
    default:
      break;
  }
}

// ---- the in-place edit -------------------------------------------------------

void ZUGrid::OpenEdit(const QString& typed) {
  // CellRect is empty for a cell scrolled off above or to the left, so the cell is brought into
  // view before its rectangle is used.
  ScrollToCurrent();
  edit_->setGeometry(CellRect(col_, row_));
  editOpen_ = true;
  editCommitted_ = false;
  if (typed.isEmpty()) {
    editState_ = 2;
    SetFValue();
    edit_->setText(ConvertDataToGrid(col_, valueAtEntry_));
    edit_->selectAll();
  } else {
    // The edit shows only the typed character, but an emptied text must
    // still fall back on this cell's own value.
    SetFValue();
    edit_->setText(typed);
    edit_->setCursorPosition(int(typed.size()));
  }
  edit_->show();
  edit_->setFocus(Qt::OtherFocusReason);
}

// Returns the character to insert, or a null one to refuse it. Both "." and "," become the
// locale's separator, allowed once and not in a TINT column. A minus needs a negative minimum, the
// first position and no other minus. Character 8 stands for Backspace. An exponent mark is refused
// here, unlike in TZUEdit.
QChar ZUGrid::FilterEditKey(int c, QChar key, const QString& text, int cursor) const {
  if (IsTextColumn(c)) return key;
  if ((key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key.unicode() == 8) return key;
  const QChar separator = QLatin1Char(DecimalSeparator());
  if (key == QLatin1Char('.') || key == QLatin1Char(',')) {
    if (Column(c).dataType == TINT || text.contains(separator)) return QChar();
    return separator;
  }
  if (key == QLatin1Char('-') && Column(c).minimum < 0 && cursor == 0 && !text.contains(QLatin1Char('-'))) return key;
  return QChar();
}

void ZUGrid::EditKeyPress(QKeyEvent* event) {
  const QString text = event->text();
  const bool isChar = event->key() == Qt::Key_Backspace || (!text.isEmpty() && text.front().isPrint() &&
                                                              !(event->modifiers() & Qt::ControlModifier));
  // A paste is judged whole as its text arrives (EditTextChanged).
  if (event->matches(QKeySequence::Paste)) {
    edit_->BaseKeyPress(event);
    return;
  }
  // The flag tells EditTextChanged that this change was already judged key by key, and it is
  // restored on every way out. The paste above has to return before it is set, so that its text is
  // judged as a whole.
  const QScopedValueRollback<bool> judged(editKeyTyping_, true);
  if (!isChar) {
    edit_->BaseKeyPress(event);
    return;
  }
  const QChar typed = event->key() == Qt::Key_Backspace ? QChar(8) : text.front();
  // A key typed over a selection replaces it: the sign or separator is
  // judged against the text that will stand around it, not the text about
  // to go (the whole value selected as the editor opens on it).
  QString resto = edit_->text();
  int cursor = edit_->cursorPosition();
  if (edit_->hasSelectedText()) {
    cursor = edit_->selectionStart();
    resto.remove(cursor, int(edit_->selectedText().size()));
  }
  const QChar accepted = FilterEditKey(col_, typed, resto, cursor);
  if (accepted.isNull()) return;
  if (accepted == typed) {
    edit_->BaseKeyPress(event);
    return;
  }
  QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(accepted));
  edit_->BaseKeyPress(&replaced);
}

std::optional<QString> ZUGrid::WholeCellText(int c, const QString& whole) const {
  if (IsTextColumn(c)) return whole;
  // A number copied from a sheet or a line often comes with blanks or a
  // line end around it.
  const QString number = whole.trimmed();
  QString typed;
  for (const QChar ch : number) {
    // Each character is judged against those accepted before it: " -3.5 " loses its blanks and
    // passes where a minus is allowed, while 1.2.3 fails at the second separator and is refused
    // whole. Control characters are rejected first, since the filter would let character 8 through
    // as Backspace.
    const QChar accepted = ch.unicode() < 0x20 ? QChar() : FilterEditKey(c, ch, typed, int(typed.size()));
    if (accepted.isNull()) return std::nullopt;
    typed += accepted;
  }
  return typed;
}

void ZUGrid::EditTextChanged() {
  // The flag is taken first: the text put in place below comes back here as
  // the grid's own change.
  if (std::exchange(editUserEdit_, false) && !editKeyTyping_) {
    const QString whole = edit_->text();
    const std::optional<QString> accepted = WholeCellText(col_, whole);
    // A refused text gives way to the last one recorded, an accepted one to its filtered form, for
    // example with the locale's separator. That setText comes back into this method with the flag
    // already cleared and reaches the last line, which records the new text.
    if (!accepted || *accepted != whole) {
      edit_->setText(accepted.value_or(editLastText_));
      return;
    }
  }
  editLastText_ = edit_->text();
}

// Returns true for keys that end the edit, which must then go no further. Left and Right leave the
// cell only from the ends of the text and without a selection: as the edit opens with all its text
// selected, the first arrow merely drops the selection.
bool ZUGrid::EditKeyDown(QKeyEvent* event) {
  const int key = event->key();
  const int cursor = edit_->cursorPosition();
  const int length = int(edit_->text().size());
  if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && event->modifiers() & Qt::ShiftModifier)) EditAction(kBack);
  else if (key == Qt::Key_Tab) EditAction(kForward);
  else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) EditAction(kStay);
  else if (key == Qt::Key_Left && cursor == 0 && !edit_->hasSelectedText()) EditAction(kBack);
  else if (key == Qt::Key_Right && cursor == length && !edit_->hasSelectedText()) EditAction(kForward);
  else if (key == Qt::Key_Up) EditAction(kUp);
  else if (key == Qt::Key_Down) EditAction(kDown);
  else if (key == Qt::Key_Escape) CancelEdit();
  else return false;
  return true;
}

// A refused value stops here, before any move. After a successful finish the edit is closed, so
// the second finish inside MoveCellPos has nothing left to do. The focus returns to the grid,
// which receives the next keys.
void ZUGrid::EditAction(Move move) {
  if (!FinishEdit(col_)) return;
  MoveCellPos(move);
  HideEditors();
  ScrollToCurrent();
  setFocus(Qt::OtherFocusReason);
  viewport()->update();
}

// Hands the typed text to the owner once and leaves the edit open; FinishEdit shows the messages
// and closes it. The flag is set first, so that focus changes caused by the owner's handler do not
// hand the text over again.
void ZUGrid::ExitEdit() {
  if (!editOpen_ || editCommitted_ || !IsColumn(col_) || Column(col_).kind != ctEdit) return;
  editCommitted_ = true;
  const int c = col_, r = row_;
  // The cell's own text handed back would store its rounded display.
  if (Untouched(c)) {
    committed_ = valueAtEntry_;
    rangeOk_ = true;
    editState_ = 0;
    return;
  }
  std::optional<std::string> data = ConvertGridToData(c, edit_->text());
  // An empty, lone sign or separator, or otherwise unreadable number keeps
  // the value the cell had.
  if (!data) data = ConvertGridToData(c, ConvertDataToGrid(c, valueAtEntry_));
  if (!data) {  // nothing readable and no value to keep: nothing to hand over
    editState_ = 0;
    return;
  }
  // With a factor of 10 and a maximum of 100, typing 12 gives 120 and is refused. If the cell held
  // 50, the owner is then given 50, and rangeOk_ stays false until FinishEdit reports it.
  rangeOk_ = CheckRange(c, *data);
  // A refused value hands the owner the value at entry, by its text and by
  // GetDataCol alike: the committed value follows, or an owner reading
  // GetDataCol would store whatever was committed last.
  if (!rangeOk_) data = DataText(c, valueAtEntry_);
  committed_ = DataValue(c, *data);
  if (OnEndCellEdit) OnEndCellEdit(this, c, r, *data);
  editState_ = 0;
}

// The limits are kept in the internal unit and divided by the factor for the user: 100 with a
// factor of 10 reads 10. Setting rangeOk_ back makes the message appear once for each refusal.
void ZUGrid::ShowRangeMessage(int c) {
  const TZUGridColumn& col = Column(c);
  const double factor = col.Factor();
  MsgOk(kRangeMessage + FormatMostrato(col.minimum / factor, 12, 2) + ".." + FormatMostrato(col.maximum / factor, 12, 2) +
            "]",
        "");
  rangeOk_ = true;
}

bool ZUGrid::CommitEdit() {
  FinishCombo();
  if (!editOpen_) return true;
  if (!FinishEdit(col_)) return false;
  CancelEdit();
  editState_ = 0;
  return true;
}

void ZUGrid::CancelEdit() {
  HideEditors();
  viewport()->update();
}

// The edit lost the focus. To the grid (a press on another cell): its text
// goes to the owner, and the press finishes the edit. Elsewhere: the edit is
// committed as leaving the cell does, a refused value put back.
void ZUGrid::EditFocusLost() {
  // HideEditors moves the focus itself; closing_ keeps that from being taken for the user leaving
  // the cell and committing a text being cancelled.
  if (closing_ || !editOpen_) return;
  if (QApplication::focusWidget() == this) {
    ExitEdit();
    return;
  }
  FinishEdit(col_, false);
}

// Closes both editors without committing. The focus is moved to the grid before they are hidden,
// because Qt passes the focus of a widget being hidden on to another one, perhaps outside the
// grid.
void ZUGrid::HideEditors() {
  closing_ = true;
  if (edit_->hasFocus() || combo_->hasFocus()) setFocus(Qt::OtherFocusReason);
  edit_->hide();
  panel_->hide();
  editOpen_ = false;
  closing_ = false;
}

// ---- combo cells -------------------------------------------------------------

void ZUGrid::LoadCombo(int c, int r) {
  // comboEntry_ keeps the index the cell had, against which browsing and committing are measured;
  // the other two serve the grid's general value handling.
  valueAtEntry_ = committed_ = comboEntry_ = CellValue(c, r);
  if (OnComboInit) OnComboInit(this, combo_, c, r);
  QVariant count;
  if (OnComboDropDown) OnComboDropDown(this, c, r, count);
  combo_->clear();
  for (int item = 1; item <= count.toInt(); ++item) {
    QVariant text;
    if (OnComboCellLoaded) OnComboCellLoaded(this, combo_, c, item, text);
    combo_->addItem(QString::fromStdString(VariantText(text)));
  }
  combo_->setCurrentIndex(EntryItem());
  ScrollToCurrent();
  const QRect cell = CellRect(c, r).adjusted(1, 1, -1, -1);
  panel_->setGeometry(cell);
  combo_->setGeometry(0, 0, cell.width(), cell.height());
  // The panel's visibility is also the sign that a list is open on a cell: ComboBrowsed,
  // FinishCombo and CancelCombo test it. The list is shown closed, and the arrow keys browse it.
  panel_->show();
  combo_->setFocus(Qt::OtherFocusReason);
}

// The cell's value is the item's index from 0. An empty cell gives -1, which is also Qt's index
// for no selection, so the two can be compared directly.
int ZUGrid::EntryItem() const { return IsEmpty(comboEntry_) ? -1 : comboEntry_.toInt(); }

bool ZUGrid::ComboBrowsed() const { return panel_->isVisible() && combo_->currentIndex() != EntryItem(); }

void ZUGrid::ComboEnter() {
  // Back in a list browsed to another item: the item stays to be committed.
  if (closing_ || !panel_->isVisible() || ComboBrowsed()) return;
  // The owner may have changed the cell while the focus was elsewhere, so the value is read again;
  // nothing browsed is lost, as that case returned above.
  valueAtEntry_ = comboEntry_ = CellValue(col_, row_);
  combo_->setCurrentIndex(EntryItem());
}

// The list's item changed: on the closed list it is a browse, which waits
// for the cell to be left; just after the dropped list closed (CloseComboUp)
// it was picked there, and is committed as the cell is left for the grid.
void ZUGrid::ComboSelect(int) {
  if (!panel_->isVisible()) return;
  if (!std::exchange(popupClosed_, false)) {
    InvalidateCell(col_, row_);
    return;
  }
  FinishCombo();
  setFocus(Qt::OtherFocusReason);
}

// No selection, or the item the cell already had, calls no handler and sends no message.
// comboEntry_ takes the new index before the owner is called, so that it already stands for the
// committed item.
void ZUGrid::CommitItem(int index) {
  if (index < 0 || index == EntryItem()) return;
  comboEntry_ = index;
  if (OnEndCellEdit) OnEndCellEdit(this, col_, row_, std::to_string(index));
  committed_ = index;
  GridSendMessage(col_);
  editState_ = 0;
}

void ZUGrid::FinishCombo() {
  if (closing_ || !panel_->isVisible()) return;
  const int index = combo_->currentIndex();
  // Closed before the owner hears of it: the owner may reload the grid.
  HideEditors();
  InvalidateCell(col_, row_);
  CommitItem(index);
}

void ZUGrid::CancelCombo() {
  if (!panel_->isVisible()) return;
  combo_->setCurrentIndex(EntryItem());
  HideEditors();
  setFocus(Qt::OtherFocusReason);
  InvalidateCell(col_, row_);
}

// The dropped list closes before its pick, if any, arrives (ComboSelect,
// in the same event). Without a pick (Esc, a click outside it) the closed
// list stays on the cell with the item it shows, still uncommitted.
void ZUGrid::CloseComboUp() {
  if (closing_ || !panel_->isVisible()) return;
  popupClosed_ = true;
  // The reset is queued to run after the current event, by which time a pick has arrived. Left
  // set, the flag would make the next item browsed with the arrows count as a pick and close the
  // list.
  QMetaObject::invokeMethod(this, [this] { popupClosed_ = false; }, Qt::QueuedConnection);
}

// The closed list's keys: the arrows browse (nothing is committed until
// the cell is left), Enter commits and goes back to the grid on the same
// cell, Tab to the next, Esc puts back the item the cell had.
bool ZUGrid::ComboKeyDown(QKeyEvent* event) {
  // Up and Down are not listed, so QComboBox handles them and browses. Esc is taken only while the
  // list is closed; with the list dropped it goes to the combo.
  const int key = event->key();
  if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && event->modifiers() & Qt::ShiftModifier)) ComboAction(kBack);
  else if (key == Qt::Key_Tab) ComboAction(kForward);
  else if (key == Qt::Key_Return || key == Qt::Key_Enter) ComboAction(kStay);
  else if (key == Qt::Key_Escape && !combo_->view()->isVisible()) CancelCombo();
  else return false;
  return true;
}

void ZUGrid::ComboAction(Move move) {
  FinishCombo();
  HideEditors();
  MoveCellPos(move);
  ScrollToCurrent();
  setFocus(Qt::OtherFocusReason);
  viewport()->update();
}

void ZUGrid::ComboFocusLost() {
  // When the focus goes to the grid itself, the press or key that took it there finishes the list,
  // so it is not committed here.
  if (closing_ || QApplication::focusWidget() == this) return;
  FinishCombo();
}

// ---- check and button cells ----------------------------------------------------

void ZUGrid::Toggle(int c, int r) {
  // The state is read from the owner at each toggle and not remembered: 0 or an empty cell becomes
  // 1, anything else becomes 0. No editor opens, so the new state is handed over and announced at
  // once.
  const bool checked = VariantNumber(CellValue(c, r)) == 0;
  if (OnEndCellEdit) OnEndCellEdit(this, c, r, checked ? "1" : "0");
  committed_ = checked ? 1 : 0;
  editState_ = 1;
  InvalidateCell(c, r);
  GridSendMessage(c);
}

// Starts from valueAtEntry_, so SetFValue must have run for this cell. The handler may replace the
// value; the result goes to OnEndCellEdit even if it is the same, and no change message is sent
// from here.
void ZUGrid::ButtonClick(int c, int r) {
  QVariant value = valueAtEntry_;
  if (OnButtonClick) OnButtonClick(this, c, r, value);
  committed_ = value;
  if (OnEndCellEdit) OnEndCellEdit(this, c, r, DataText(c, value));
  editState_ = 1;
  InvalidateCell(c, r);
}

bool ZUGrid::NearCheck(int c, int r, QPoint pos) const {
  const QRect rect = CellRect(c, r);
  const QPoint d = pos - QPoint(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2);
  return std::abs(d.x()) <= kCheckReach && std::abs(d.y()) <= kCheckReach;
}

// The centre lies 7 pixels from the right edge because DrawCellContent draws the 14-pixel glyph
// against that edge; the two have to be changed together.
bool ZUGrid::NearButton(int c, int r, QPoint pos) const {
  const QRect rect = CellRect(c, r);
  const QPoint d = pos - QPoint(rect.left() + rect.width() - 7, rect.top() + rect.height() / 2);
  return std::abs(d.x()) <= kButtonReach && std::abs(d.y()) <= kButtonReach;
}

// ---- mouse and wheel ---------------------------------------------------------

// The second press of a double click acts as a press, then the owner hears
// of the double click (list windows open the row's item with it).
void ZUGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!isEnabled() || event->button() != Qt::LeftButton) return;
  mousePressEvent(event);
  // A value the press found refused stays to be mended; what the double
  // click opens works on the rows, so no editor stays over them.
  if (!OnDblClick || HasTypedText()) return;
  CancelEdit();
  OnDblClick(this);
}

void ZUGrid::mousePressEvent(QMouseEvent* event) {
  if (!isEnabled() || event->button() != Qt::LeftButton) return;
  const QPoint pos = event->position().toPoint();
  const QPoint cell = CellAt(pos);
  const int c = cell.x(), r = cell.y();
  if (c < 0) return;
  // Leaving the cell, wherever the press is: a refused value keeps it.
  FinishCombo();
  if (editOpen_ && !FinishEdit(col_)) return;
  // Here a press only chooses a row. The header is ignored, and the marker column leaves the
  // current column as it is. With Shift the anchor moves to the pressed row while the current row
  // stays, so the selection spans the rows between them.
  if (ReadOnly || r == 0 || c == 0 || !Column(c).enabled) {
    if (r >= 1) {
      if (c >= 1) col_ = c;
      HideEditors();
      setFocus(Qt::MouseFocusReason);
      if (event->modifiers() & Qt::ShiftModifier)
        anchor_ = QPoint(std::max(c, 1), r);
      else
        SetRow(r);
      viewport()->update();
    }
    return;
  }
  if (event->modifiers() & Qt::ShiftModifier) {
    anchor_ = cell;
    viewport()->update();
    return;
  }
  // Text is edited by a press on the cell that is already current; a first press elsewhere only
  // moves there. Checks, lists and buttons react to the first press as well, in the second switch
  // below.
  if (c == col_ && r == row_) {
    switch (Column(c).kind) {
      case ctEdit:
        OpenEdit(QString());
        break;
      case ctCheck:
        if (NearCheck(c, r, pos)) Toggle(c, r);
        break;
      case ctCombo:
        LoadCombo(c, r);
        break;
      case ctButton:
        if (NearButton(c, r, pos)) ButtonClick(c, r);
        break;
      default:
        break;
    }
    return;
  }
  if (!SelectCell(c, r)) return;
  const int oldRow = row_;
  // Unlike in MoveCellPos, OnRowChanged runs before the move, so row_ still holds the old row; the
  // handler finds both rows in its arguments.
  if (r != oldRow) RowChanged(oldRow, r);
  CellExit(col_, row_);
  CellEnter(c, r);
  editState_ = 1;
  switch (Column(c).kind) {
    case ctCheck:
      if (NearCheck(c, r, pos)) Toggle(c, r);
      break;
    case ctCombo:
      LoadCombo(c, r);
      break;
    case ctButton:
      // ButtonClick begins with the value at entry, so it has to be read for the new cell first.
      SetFValue();
      if (NearButton(c, r, pos)) ButtonClick(c, r);
      break;
    default:
      SetFValue();
      break;
  }
  ScrollToCurrent();
}

void ZUGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const QPoint cell = CellAt(pos);
  // Dragging moves the anchor and leaves the current cell alone, which extends the selection from
  // it. With the edit open a drag is ignored.
  if (event->buttons() & Qt::LeftButton && cell.x() >= 1 && cell.y() >= 1 && !editOpen_) {
    anchor_ = cell;
    viewport()->update();
  }
  const bool hinted = cell.y() == 0 && IsColumn(cell.x()) && Column(cell.x()).showHint;
  setToolTip(hinted ? QString::fromStdString(Column(cell.x()).hint) : QString());
}

void ZUGrid::wheelEvent(QWheelEvent* event) {
  // While an editor has the focus the wheel does nothing, so the current row cannot move away from
  // under it.
  if (edit_->hasFocus() || combo_->hasFocus()) return;
  wheelDelta_ += event->angleDelta().y();
  // Qt reports 120 for one notch of an ordinary wheel, and finer devices send less. The parts are
  // added up until they make a whole row: four events of 30 move one row, and 300 moves two and
  // keeps 60 for later. The wheel moves the current row, and the view follows.
  while (wheelDelta_ <= -120 || wheelDelta_ >= 120) {
    const bool down = wheelDelta_ < 0;
    wheelDelta_ += down ? 120 : -120;
    const int r = down ? std::min(row_ + 1, std::max(dataRows_, 1)) : std::max(row_ - 1, 1);
    if (r != row_) SetRow(r);
  }
  event->accept();
}
