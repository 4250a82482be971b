#pragma once
// The data grid of the list windows, result grids and table dialogs. It
// keeps no cell data: it asks its owner for every value it draws or edits
// (OnCellLoaded, in internal units) and hands every committed edit back
// (OnEndCellEdit, as a data text in internal units); an editor left with the
// text its cell showed hands nothing back, so a value finer than its shown
// decimals is never replaced by its rounded display. The owner describes each
// data column once (kind, data type, unit, decimals, limits, header,
// colours, fonts); the grid converts between internal and display units,
// checks limits, draws, and runs the in-place editors: a borderless edit,
// a drop-down list, a check toggle and a button.
//
// Text that reaches the in-place edit otherwise than by a key the cell's
// filter judged (a paste, the X11 selection, a drop, the edit's menu)
// passes that filter as a whole, as if typed into the empty cell; a text
// the filter refuses is not taken. The drop-down list holds the item it is
// browsed to (arrows, wheel) until the cell is left: then a different item
// is handed to the owner, with the change message. An item picked from the
// dropped list leaves the cell for the grid and is judged the same way (the
// cell's own item picked back hands nothing); the dropped list closed
// without a pick leaves the closed list browsing. Esc on the closed list
// puts back the item the cell had, handing nothing.
//
// Row 0 is the header and column 0 the row marker; data columns and rows
// are 1-based in every operation and event. The grid has one column more
// than its defined data columns. A grid without data rows shows one blank
// row and is read-only until rows come back.
//
// Values are QVariant: a number for double and int32 columns, the item
// index for combo cells, 0 or 1 for check cells, a text (QString or UTF-8
// std::string) for text columns; an invalid QVariant is an empty cell.

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/Zu_msg.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_unita.h"
#include "platform/Tgdi.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPainter;

// The colour meaning "not set".
constexpr TColor clNone = 0x1FFFFFFF;

enum eColType : std::int32_t { ctEdit = 0, ctCombo = 1, ctCheck = 2, ctButton = 3, ctPopup = 4 };
enum eTextAlign : std::int32_t { taLeftJustify = 0, taCenter = 1, taRightJustify = 2 };

// Font styles, a one-byte set.
enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

// A font description: face name (empty: none set), size in points, colour
// and styles.
struct cCarFont {
  cCarFont() = default;
  cCarFont(std::string name, int size, TColor color, TFontStyles style)
      : name(std::move(name)), size(size), color(color), style(style) {}
  std::string name;
  int size = 8;
  TColor color = clBlack;
  TFontStyles style = 0;
};

// One data column.
struct TZUGridColumn {
  eColType kind = ctEdit;
  std::string header = "Col";
  std::string hint = "Hint";
  std::int32_t spare = 0;
  bool enabled = true;
  bool showHint = false;
  TColor textColor = clBlack;
  TColor background = clWhite;
  TColor textColorOverride = clNone;
  std::optional<TColor> cellBackground;  // this cell only, set by SetDataCol
  cCarFont headerFont{"", 8, clBlack, 0};
  cCarFont textFont{"", 8, clBlack, 0};
  std::int32_t textAlign = taLeftJustify;
  eTextAlign headerAlign = taCenter;
  std::int32_t visible = 1;
  TipoUnita unit = UDIM;
  std::int32_t dataType = TDOUBLE;  // TipoEdit numbering; TFLOAT is not converted
  std::uint8_t tipomsg = 0;         // MSG_GRAPH..MSG_AZZERAARM
  double minimum = 0;
  double maximum = 100;
  // Of the value in internal units; with `decimalsShown`, the decimals shown
  // whatever the display unit.
  std::int32_t decimals = 2;
  bool decimalsShown = false;
  std::int32_t toMain = 1;
  std::int32_t exponent = 0;

  // Internal units per display unit, and the decimals shown, in the display
  // unit chosen now: a column made before a unit switch shows and reads its
  // values in the new unit, as its header names it.
  double Factor() const;
  int ShownDecimals() const;
};

class ZUGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  using TCellLoadedEvent = std::function<void(QObject* sender, int dataCol, int dataRow, QVariant& value)>;
  using TEndCellEditEvent =
      std::function<void(QObject* sender, int dataCol, int dataRow, const std::string& value)>;
  using TCellEvent = std::function<void(QObject* sender, int dataCol, int dataRow)>;
  using TComboInitEvent = std::function<void(QObject* sender, QComboBox* combo, int dataCol, int dataRow)>;
  using TComboCellLoadedEvent =
      std::function<void(QObject* sender, QComboBox* combo, int dataCol, int item, QVariant& value)>;
  // state: gdSelected, gdFocused, gdFixed bits.
  using TDrawCellEvent =
      std::function<void(QObject* sender, int col, int row, const QRect& rect, int state, QPainter& canvas)>;
  static constexpr int gdSelected = 1;
  static constexpr int gdFocused = 2;
  static constexpr int gdFixed = 4;

  explicit ZUGrid(QWidget* parent = nullptr);

  // ---- columns (c is 1-based; SetVarCol may also name count + 1 to append)
  // The column's data: TipoEdit type, unit, internal decimals and limits (in
  // internal units, checked on commit).
  void SetVarCol(int c, int dataType, int unit, int decimals, double minimum, double maximum);
  // The same without limits (+-1e20), with the exponent setting.
  void SetVarCol(int c, int dataType, int unit, int decimals, int exponent);
  // The column's look: header, kind of editor, unit, enabling and colours.
  void SetVarCol(int c, const std::string& header, eColType kind, int unit, bool enabled, int spare,
                 TColor text, TColor background);
  // Unit and internal decimals; the shown decimals and the factor follow the
  // display unit, read at every conversion.
  void SetColFactConv(int c, int unit, int decimals);
  void SetColHeader(int c, const std::string& header, eTextAlign align);
  void SetColHeader(int c, const std::string& header, const std::string& hint, eTextAlign align);
  // The header's tooltip; setting one also shows it.
  void SetColHint(int c, const std::string& hint);
  void SetColVisibleHint(int c, bool show);
  void SetColTextAlign(int c, int align);
  void SetTipoCol(int c, int kind);
  void SetColEnabled(int c, bool enabled);
  void SetColor(int c, TColor background, TColor text);
  // Every column: the colours whose pointer is given.
  void SetColor(int all, const TColor* background, const TColor* text);
  void SetColorGrid(TColor background);
  // The text colour of column c over its own (clNone: back to its own).
  void SetColorFont(int c, TColor color);
  void SetStyleFont(int c, bool on, TFontStyle style);
  // Column c, or every column when c is -1: then the columns made later too,
  // since a window may set its grid's fonts before it makes the columns.
  void SetHeaderFont(cCarFont font, int c);
  void SetTxtFont(cCarFont font, int c);
  void SetFont(const std::string& name, int headerSize, int textSize, TColor header, TColor text);
  // Width in pixels of grid column c (0 the row marker); -1 takes no room.
  // Columns that do not exist are ignored.
  void SetWidthCol(int c, int width);
  void SetWidthCol0(int width);
  // visible 0 hides the column; with a nonzero hideWidth it also takes no room.
  void SetVisibleCol(int visible, int c, int hideWidth);
  void SetColMinMax(int c, double minimum, double maximum);
  // These set the shown decimals directly, with no unit conversion.
  void SetColTipoDato(int c, int dataType, int decimals);
  void SetFormatCol(int c, int exponent, int decimals);
  void SetDigitsNum(int c, int decimals);
  // The change message a commit in column c sends: the low four tpm bits of
  // `tipomsg`, to the main window when toMain is nonzero.
  void SetColMessage(int c, std::uint8_t tipomsg, int toMain);
  void GetColor(int c, TColor& background, TColor& text) const;
  int ColumnCount() const { return int(columns_.size()); }
  // Column c (from 1). An index past the columns is the caller's fault: it
  // is logged and answered with a blank column that no cell shows.
  const TZUGridColumn& Column(int c) const;
  // Column c's header as painted: its text, then its unit as chosen now.
  QString HeaderText(int c) const;
  // The text cell (c, r) shows, in the display unit chosen now.
  QString CellText(int c, int r) const;

  // ---- data and rows
  // n < 0 counts as 0. With no rows an editable grid turns read-only until
  // rows come back.
  void SetDataRowCount(int n);
  int DataRowCount() const { return dataRows_; }
  // Closes the editors, keeps the current cell inside the data, repaints.
  // The rows may have changed under the current cell: whoever changes them
  // commits the text typed first (CommitEdit; the form's buttons do), so a
  // refresh never meets any (a broken invariant otherwise, and the text is
  // dropped: it may belong to a row that is now another).
  void RefreshData();
  // Commits the text of an open in-place edit, or the item a drop-down list
  // was browsed to, as leaving the cell would, then closes the editors.
  // False when the value was refused as out of range:
  // the range message shown, the cell keeping its value, the editor open
  // with the text refused for the user to mend or drop (Esc).
  bool CommitEdit();
  // An in-place edit is open with a text other than its cell's, or a
  // drop-down list with an item other than its cell's, not yet handed to the
  // owner.
  bool HasTypedText() const;
  // Closes the editors, committing nothing.
  void CancelEdit();
  // Makes row r current. Like RefreshData, never under typed text.
  void SetCurrentDataRow(int r);
  int CurrentDataRow() const { return row_; }
  int CurrentDataCol() const { return col_; }
  // Inside OnCellLoaded: the cell's value, and this cell's background
  // (null: the column's).
  void SetDataCol(int c, const QVariant& value, QVariant& cellValue, const TColor* background);
  // The last committed value into the owner's variable.
  void GetDataCol(int c, double* var) const;
  void GetDataCol(int c, std::int32_t* var) const;
  void GetDataCol(int c, std::string* var) const;
  void GetDataCol(int c, char* var, std::size_t capacity) const;
  template <std::size_t N>
  void GetDataCol(int c, char (&var)[N]) const {
    GetDataCol(c, var, N);
  }
  // Row r lies in the selection with every data column.
  bool RowSelected(int r) const;
  // Data rows with at least one selected cell.
  int NRowSelected() const;
  // Sends column c's change message with Tag.
  void GridSendMessage(int c);
  // Repaints one cell (grid coordinates; negative ones are ignored).
  void InvalidateCell(int col, int row);

  // The grid's own geometry and state.
  int ColCount() const { return ColumnCount() + 1; }
  int RowCount() const { return rowCount_; }
  void SetDefaultRowHeight(int height);
  // The platform rectangle of a cell in viewport coordinates (empty when
  // scrolled out or hidden).
  QRect CellRect(int col, int row) const;
  int EditingState() const { return editState_; }

  bool ReadOnly = false;
  // Sent with the grid's change messages.
  std::intptr_t Tag = 0;

  TCellLoadedEvent OnCellLoaded;
  TEndCellEditEvent OnEndCellEdit;
  TCellEvent OnCellEnter;
  TCellEvent OnCellExit;
  // Carries the old row and the new row.
  TCellEvent OnRowChanged;
  TComboInitEvent OnComboInit;
  TCellLoadedEvent OnComboDropDown;
  TComboCellLoadedEvent OnComboCellLoaded;
  TCellLoadedEvent OnButtonClick;
  TDrawCellEvent OnDrawCell;
  // A double click with the left button anywhere on the grid, after the
  // press it also is and after the cell's typed text was committed (not
  // when it was refused).
  std::function<void(QObject* sender)> OnDblClick;
  // Asked before the current cell moves to (col, row); false keeps it.
  std::function<void(QObject* sender, int col, int row, bool& canSelect)> OnSelectCell;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  enum Move { kBack, kForward, kUp, kDown, kStay };
  class InplaceEdit;
  class InplaceCombo;
  friend class InplaceEdit;
  friend class InplaceCombo;

  // Column c to change; past the columns, the blank spare (logged), so a
  // wrong index never writes outside the list.
  TZUGridColumn& Col(int c);
  // Column c, appended first when c is the count + 1.
  TZUGridColumn& ColOrAppend(int c);
  bool IsColumn(int c) const { return c >= 1 && c <= ColumnCount(); }
  bool Editable(int c) const;
  bool TabWalksCells() const;
  bool IsTextColumn(int c) const;
  int ColWidth(int col) const;
  QPoint CellAt(QPoint pos) const;
  int VisibleRows() const;
  void UpdateScrollBars();
  void ScrollToCurrent();

  QVariant CellValue(int c, int r) const;
  void SetFValue();
  QString ConvertDataToGrid(int c, const QVariant& value) const;
  std::optional<std::string> ConvertGridToData(int c, const QString& text) const;
  bool CheckRange(int c, const std::string& dataText) const;
  QVariant DataValue(int c, const std::string& dataText) const;
  std::string DataText(int c, const QVariant& value) const;
  QString ComboItemText(int c, int r, int index);

  void DrawCell(QPainter& p, int col, int row, const QRect& rect);
  void DrawFixed(QPainter& p, const QRect& rect);
  void DrawHeader(QPainter& p, int c, const QRect& rect);
  void DrawCellContent(QPainter& p, int c, const QRect& rect, const QVariant& value, const QString& text);
  QFont FontOf(const cCarFont& font) const;
  // The characters a column's font shows for a text: the Symbol font's
  // letters for its Latin bytes, as the canvas draws them.
  static QString TextIn(const cCarFont& font, const QString& text);

  void MoveCellPos(Move move);
  void CellEnter(int c, int r);
  // Leaving cell (c, r): false when its typed value was refused, and the
  // current cell stays.
  bool CellExit(int c, int r);
  // An in-place edit's commit: its text handed to the owner (ExitEdit),
  // then the change message when the value changed and the editors closed;
  // or the range message when it was refused (false), the editor kept open
  // with the refused text when `keepRefused`, closed otherwise.
  bool FinishEdit(int c, bool keepRefused = true);
  // Places the editor over its cell, or out of sight while the cell is
  // scrolled out of view (it stays open with its text).
  void PlaceEditor();
  // The in-place edit still holds the text the cell showed on entry (opened
  // and left alone, or typed back as it was): no edit, and the value keeps
  // its full precision.
  bool Untouched(int c) const;
  void RowChanged(int oldRow, int newRow);
  void SetRow(int r);
  bool SelectCell(int c, int r);

  void OpenEditor();
  void OpenEdit(const QString& typed);
  QChar FilterEditKey(int c, QChar key, const QString& text, int cursor) const;
  void EditKeyPress(QKeyEvent* event);
  // `whole` as column c's filter lets it be typed into the empty cell; none
  // when it refuses a character.
  std::optional<QString> WholeCellText(int c, const QString& whole) const;
  // After every change of the in-place edit's text.
  void EditTextChanged();
  bool EditKeyDown(QKeyEvent* event);
  void EditAction(Move move);
  void ExitEdit();
  void ShowRangeMessage(int c);
  void EditFocusLost();
  void HideEditors();

  void LoadCombo(int c, int r);
  // The item the cell had as its list opened, -1 for none.
  int EntryItem() const;
  // The list is open on an item other than the cell's.
  bool ComboBrowsed() const;
  // Leaving the list: closed, and a different item handed to the owner.
  void FinishCombo();
  // Item `index` handed to the owner, with the change message, when it is
  // not the cell's own.
  void CommitItem(int index);
  // Esc: the cell's item back, the list closed, nothing handed over.
  void CancelCombo();
  void ComboSelect(int index);
  void CloseComboUp();
  void ComboEnter();
  void ComboFocusLost();
  bool ComboKeyDown(QKeyEvent* event);
  void ComboAction(Move move);

  void Toggle(int c, int r);
  void ButtonClick(int c, int r);
  bool NearCheck(int c, int r, QPoint pos) const;
  bool NearButton(int c, int r, QPoint pos) const;

  std::vector<TZUGridColumn> columns_;
  mutable TZUGridColumn spare_;  // what a wrong column index reaches, blanked at each
  // The fonts set for every column, given to columns appended afterwards.
  std::optional<cCarFont> headerFontAll_;
  std::optional<cCarFont> textFontAll_;
  std::vector<int> widths_;  // per grid column; -1 hides
  int rowHeight_ = 18;
  int rowCount_ = 2;
  int topRow_ = 1;
  int leftCol_ = 1;
  int dataRows_ = 0;
  int col_ = 1;
  int row_ = 1;
  QPoint anchor_{1, 1};
  QVariant valueAtEntry_;
  QVariant comboEntry_;  // the cell's item as its list opened
  bool popupClosed_ = false;  // the dropped list has just closed; its pick, if any, not yet come
  QVariant committed_;
  int editState_ = 1;
  bool rangeOk_ = true;
  bool autoReadOnly_ = false;
  bool editOpen_ = false;       // the in-place edit is shown over the current cell
  bool editCommitted_ = false;  // its text went to the owner since it opened
  bool closing_ = false;        // the editors are being hidden
  bool editKeyTyping_ = false;  // a key the cell's filter judged is changing the edit's text
  bool editUserEdit_ = false;   // the user changed the edit's text; not yet judged
  QString editLastText_;        // the edit's text after its last change
  int wheelDelta_ = 0;
  QFont font_;

  InplaceEdit* edit_;
  QFrame* panel_;
  InplaceCombo* combo_;
  QPixmap unchecked_;
  QPixmap checked_;
  QPixmap arrow_;
  QPixmap button_;
};
