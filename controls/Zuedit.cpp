#include "controls/Zuedit.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

#include "controls/Overloaded.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_unita.h"

namespace {

// The character a key event types, as the original platform delivered it:
// Backspace and Ctrl+letter as their control codes (characters the numeric
// filter refuses; a paste is taken out before), nothing for keys that type
// nothing and for Enter, Tab and Esc, which stay the dialog's keys.
std::optional<QChar> TypedChar(const QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Backspace) return QChar(8);
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mods == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
    return QChar(key - Qt::Key_A + 1);
  const QString text = event->text();
  if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F)
    return std::nullopt;
  return text.front();
}

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool EndsWithExponentMark(const QString& text) {
  return !text.isEmpty() && (text.back() == QLatin1Char('E') || text.back() == QLatin1Char('e'));
}

// An int32 from a whole number in double, saturating where it does not fit.
std::int32_t ToInt32(double v) {
  if (!(v > double(INT32_MIN))) return INT32_MIN;
  if (v > double(INT32_MAX)) return INT32_MAX;
  return static_cast<std::int32_t>(std::trunc(v));
}

bool FitsInt32(double v) { return v >= double(INT32_MIN) && v <= double(INT32_MAX); }

}  // namespace

TZUEdit::TZUEdit(QWidget* parent) : QLineEdit(parent) {
  setText(QStringLiteral("0"));
  resize(70, sizeHint().height());
  // textEdited comes just before textChanged, for the user's changes only
  // (keys, pastes, drops, the menu), never for the program's setText.
  connect(this, &QLineEdit::textEdited, this, [this] { userEdit_ = true; });
  connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
  lastText_ = text();
}

TZUEdit::~TZUEdit() {
  // A form closed while the user is typing keeps what was typed.
  if (Bound() && typed_) SetValue(text());
}

void TZUEdit::SetVar(double* var, double* pmin, double* pmax, int toMain) { Bind(var, pmin, pmax, toMain); }
void TZUEdit::SetVar(std::int32_t* var, double* pmin, double* pmax, int toMain) {
  Bind(var, pmin, pmax, toMain);
}
void TZUEdit::SetVar(float* var, double* pmin, double* pmax, int toMain) { Bind(var, pmin, pmax, toMain); }
void TZUEdit::SetVar(std::string* var, double* pmin, double* pmax, int toMain) {
  Bind(var, pmin, pmax, toMain);
}
void TZUEdit::SetVar(char* var, std::size_t capacity, double* pmin, double* pmax, int toMain) {
  Bind(CharArray{var, capacity}, pmin, pmax, toMain);
}

void TZUEdit::SetNewInd(double* var) { Rebind(var); }
void TZUEdit::SetNewInd(std::int32_t* var) { Rebind(var); }
void TZUEdit::SetNewInd(float* var) { Rebind(var); }
void TZUEdit::SetNewInd(std::string* var) { Rebind(var); }
void TZUEdit::SetNewInd(char* var, std::size_t capacity) { Rebind(CharArray{var, capacity}); }

void TZUEdit::Rebind(Binding var) {
  var_ = var;
  Aggiorna();
}

void TZUEdit::Bind(Binding var, double* pmin, double* pmax, int toMainFlag) {
  var_ = var;
  const double value = ReadNumber();
  if (Vtype() == TDOUBLE && value != 0 && std::fabs(value) < std::pow(10.0, -decimals_))
    notation_ = _ESPONENZIALE;
  // The shown decimals follow the display unit; VNumDec stays, so binding
  // again gives the same decimals.
  factor_ = GetUnitFactor(unit_, decimals_, &shownDecimals_);
  if (unit_ == ANGOLI) shownDecimals_ = decimals_;
  shown_ = ToDisplay(value);
  held_ = Vtype() == TINT ? std::trunc(shown_) : shown_;
  heldVar_ = value;
  pmin_ = pmin;
  pmax_ = pmax;
  toMain = toMainFlag;
  Update();
  if (VLabelAss) SetLabel();
}

TipoEdit TZUEdit::Vtype() const {
  // The binding's alternatives follow TipoEdit's order after the empty one.
  return Bound() ? static_cast<TipoEdit>(var_.index() - 1) : designType_;
}

bool TZUEdit::IsNumeric() const { return Vtype() != TSTRING && Vtype() != TCHARP; }

bool TZUEdit::IsReal() const { return Vtype() == TDOUBLE || Vtype() == TFLOAT; }

double TZUEdit::ReadNumber() const {
  return std::visit(Overloaded{[](double* p) { return *p; },
                               [](std::int32_t* p) { return double(*p); },
                               [](float* p) { return double(*p); },
                               [](const auto&) { return 0.0; }},
                    var_);
}

void TZUEdit::WriteNumber(double internal) {
  std::visit(Overloaded{[&](double* p) { *p = internal; },
                        [&](std::int32_t* p) { *p = ToInt32(internal); },
                        [&](float* p) { *p = static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, internal))); },
                        [](const auto&) {}},
             var_);
}

std::string TZUEdit::ReadText() const {
  return std::visit(Overloaded{[](std::string* p) { return *p; },
                               [](const CharArray& a) { return ReadCharArray(a.data, a.capacity); },
                               [](const auto&) { return std::string(); }},
                    var_);
}

void TZUEdit::WriteText(const std::string& text) {
  std::visit(Overloaded{[&](std::string* p) { *p = text; },
                        [&](const CharArray& a) { WriteCharArray(a.data, a.capacity, text); },
                        [](const auto&) {}},
             var_);
}

double TZUEdit::ToDisplay(double internal) const {
  if (unit_ != ANGOLI) return internal / factor_;
  ConvertAngle(internal, 1);
  return internal;
}

double TZUEdit::ToInternal(double display) const {
  if (unit_ != ANGOLI) return display * factor_;
  ConvertAngle(display, 0);
  return display;
}

QString TZUEdit::NumberText(double display) const {
  // A stored value no wall can have reads as the documents print it; the
  // text typed back is no edit, so the variable keeps it untouched.
  if (!Stampabile(display) || !Stampabile(ToInternal(display))) return QString::fromLatin1(kNumeroNonCalcolabile);
  if (Vtype() == TINT) return QString::fromStdString(FormatFixed(std::trunc(display), 17, 0));
  return QString::fromStdString(notation_ == _ESPONENZIALE ? FormatExponent(display, shownDecimals_, 2)
                                                           : FormatFixed(display, 15, shownDecimals_));
}

QString TZUEdit::DisplayText() const {
  return IsNumeric() ? NumberText(shown_) : QString::fromStdString(ReadText());
}

void TZUEdit::Aggiorna() {
  if (!Bound()) return;
  shown_ = ToDisplay(ReadNumber());
  Update();
}

bool TZUEdit::GetValue() { return SetValue(text()); }

void TZUEdit::Revert() {
  typed_ = false;
  Aggiorna();
}

void TZUEdit::Riprendi() {
  Revert();
  if (!Bound()) return;
  held_ = Vtype() == TINT ? std::trunc(shown_) : shown_;
  heldVar_ = ReadNumber();
}

void TZUEdit::Update() {
  if (!Bound()) return;
  const QString shownText = DisplayText();
  if (shownText != text()) setText(shownText);
  QLineEdit::update();
}

void TZUEdit::SetExp(int notation) {
  if (!IsReal()) return;
  notation_ = notation == _ESPONENZIALE ? _ESPONENZIALE : _DECIMALE;
  Update();
}

void TZUEdit::ChangeNotazione() { SetExp(notation_ == _DECIMALE ? _ESPONENZIALE : _DECIMALE); }

void TZUEdit::SetEnabled(bool enabled) {
  QPalette p = palette();
  p.setColor(QPalette::Base, enabled && !isReadOnly() ? QColor(Qt::white) : QColor(230, 240, 240));
  setPalette(p);
  setEnabled(enabled);
}

void TZUEdit::SetLabel() {
  if (!VLabelAss) return;
  if (captionOf_ != VLabelAss) {
    captionOf_ = VLabelAss;
    caption_ = VLabelAss->text();
    // A caption still holding the designer's "Label..." is a placeholder.
    if (caption_.contains(QLatin1String("Label")))
      caption_.clear();
    else
      caption_ += QLatin1Char(' ');
  }
  VLabelAss->setText(caption_ + QString::fromStdString(UnitLabel(unit_)));
}

void TZUEdit::SeguiUnita() {
  if (!Bound()) return;
  if (typed_) SetValue(text());
  factor_ = GetUnitFactor(unit_, decimals_, &shownDecimals_);
  if (unit_ == ANGOLI) shownDecimals_ = decimals_;
  shown_ = ToDisplay(ReadNumber());
  held_ = Vtype() == TINT ? std::trunc(ToDisplay(heldVar_)) : ToDisplay(heldVar_);
  Update();
  if (VLabelAss) SetLabel();
}

void TZUEdit::SetVuni(TipoUnita unit) {
  unit_ = unit;
  Update();
}

void TZUEdit::SetVmin(double minimum) {
  if (minimum == minimum_) return;
  minimum_ = minimum;
  Update();
}

void TZUEdit::SetVmax(double maximum) {
  if (maximum == maximum_) return;
  maximum_ = maximum;
  Update();
}

void TZUEdit::Setndec(int decimals) {
  if (decimals == decimals_) return;
  decimals_ = decimals;
  Update();
}

// ---- keys and typing -------------------------------------------------------

void TZUEdit::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  if (arrowNavigation_ && (key == Qt::Key_Down || key == Qt::Key_Up)) {
    focusNextPrevChild(key == Qt::Key_Down);
    key = 0;
  }
  if (key == Qt::Key_Delete) typed_ = true;
  if (OnKeyDown) OnKeyDown(this, key, event->modifiers());
  // A paste brings a text, whatever its keys (Ctrl+V, Shift+Insert): it is
  // judged whole as it arrives, in numeric edits too.
  if (key != 0 && event->matches(QKeySequence::Paste)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QScopedValueRollback<bool> judged(keyTyping_, true);

  if (const std::optional<QChar> typed = TypedChar(event)) {
    QChar accepted = FilterKey(*typed);
    if (!accepted.isNull()) typed_ = true;
    if (OnKeyPress) OnKeyPress(this, accepted);
    event->accept();
    if (accepted.isNull()) return;
    if (accepted == *typed) {
      QLineEdit::keyPressEvent(event);
    } else {
      QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(accepted));
      QLineEdit::keyPressEvent(&replaced);
    }
    return;
  }
  if (key == 0) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

bool TZUEdit::AllSelected() const { return hasSelectedText() && selectedText().size() == text().size(); }

QChar TZUEdit::FilterKey(QChar key) const {
  const QString current = text();
  return FilterKeyOn(key, current, current.isEmpty() || AllSelected());
}

QChar TZUEdit::FilterKeyOn(QChar key, const QString& current, bool emptyOrAll) const {
  if (!IsNumeric()) return key;
  if (IsAsciiDigit(key) || key.unicode() == 8) return key;
  const bool hasExponent = current.contains(QLatin1Char('E'), Qt::CaseInsensitive);
  if (key == QLatin1Char('e') || key == QLatin1Char('E')) {
    return IsReal() && !emptyOrAll && !hasExponent ? QChar(QLatin1Char('E')) : QChar();
  }
  if (key == QLatin1Char('.') || key == QLatin1Char(',')) {
    const QChar separator = QLatin1Char(DecimalSeparator());
    if (Vtype() == TINT || emptyOrAll || current.contains(separator) || hasExponent) return QChar();
    return separator;
  }
  if (key == QLatin1Char('-')) {
    // The limit the next commit will check, so a negative limit given by
    // pointer lets "-" in before the first commit too.
    const double lower = pmin_ ? *pmin_ : minimum_;
    if (lower < 0 && emptyOrAll) return key;
    if (IsReal() && EndsWithExponentMark(current)) return key;
  }
  return QChar();
}

std::optional<QString> TZUEdit::WholeText(const QString& whole) const {
  if (!IsNumeric()) return whole;
  // A number copied from a sheet or a line often comes with blanks or a
  // line end around it.
  const QString number = whole.trimmed();
  QString typed;
  for (const QChar c : number) {
    const QChar accepted = c.unicode() < 0x20 ? QChar() : FilterKeyOn(c, typed, typed.isEmpty());
    if (accepted.isNull()) return std::nullopt;
    typed += accepted;
  }
  return typed;
}

bool TZUEdit::TakeArrived() {
  const QString whole = text();
  const std::optional<QString> accepted = WholeText(whole);
  if (!accepted) {
    setText(lastText_);
    return false;
  }
  // Text dropped into an edit the focus is not in: what a refusal puts back
  // is what the variable holds now, as on entering it.
  if (!entered_ && !typed_ && Bound()) Hold();
  typed_ = true;
  if (*accepted == whole) return true;
  setText(*accepted);
  return false;
}

void TZUEdit::Change() {
  // The flag is taken first: the filtered text put in place below comes
  // back here as the program's own change.
  if (std::exchange(userEdit_, false) && !keyTyping_ && !TakeArrived()) return;
  if (typed_ && Bound()) {
    const std::string typed = text().toStdString();
    if (Vtype() == TINT) {
      if (const auto d = ParseInt32(typed)) shown_ = *d;
    } else if (IsReal()) {
      if (const auto d = ParseNumber(typed)) shown_ = *d;
    } else {
      WriteText(typed);
    }
  }
  lastText_ = text();
  if (OnChange) OnChange(this);
}

// ---- focus -----------------------------------------------------------------

void TZUEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A popup closing or the window coming back is no entry into the edit.
  if (entered_ || event->reason() == Qt::PopupFocusReason) return;
  entered_ = true;
  DoEnter();
}

void TZUEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!entered_ || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
    return;
  entered_ = false;
  DoExit();
}

void TZUEdit::DoEnter() {
  // Text that arrived while the focus was elsewhere (a drop) stays typed,
  // with the value that was held as it arrived.
  if (!typed_ && Bound()) {
    held_ = Vtype() == TINT ? std::trunc(shown_) : shown_;
    heldVar_ = ReadNumber();
  }
  if (OnEnter) OnEnter(this);
}

void TZUEdit::Hold() {
  shown_ = ToDisplay(ReadNumber());
  held_ = Vtype() == TINT ? std::trunc(shown_) : shown_;
  heldVar_ = ReadNumber();
}

// A drop is the user coming into the edit with a text: the focus comes too,
// so that leaving the edit commits it as it commits what is typed.
void TZUEdit::dropEvent(QDropEvent* event) {
  if (!isReadOnly() && !hasFocus()) setFocus(Qt::MouseFocusReason);
  QLineEdit::dropEvent(event);
}

void TZUEdit::DoExit() {
  if (!Bound() || !typed_) {
    if (Bound()) Update();
    if (OnExit) OnExit(this);
    return;
  }
  Commit();
}

// A value taken back after its commit counts as refused: the caller stops
// as it does for a value out of range.
bool TZUEdit::Commit() {
  if (!Bound() || !typed_) return true;
  bool accepted = true;
  const bool tenuto = Atto([this, &accepted] {
    accepted = SetValue(text());
    Update();
    if (OnExit) OnExit(this);
  });
  return accepted && tenuto;
}

// ---- commit ----------------------------------------------------------------

bool TZUEdit::SetValue(const QString& qtext) {
  if (!Bound()) return true;
  const std::string typed = qtext.toStdString();
  if (pmin_) minimum_ = *pmin_;
  if (pmax_) maximum_ = *pmax_;
  // The variable's own text, left as it was or typed back, is no edit: the
  // variable keeps the digits its rounded display does not show.
  if (IsNumeric() && qtext == NumberText(ToDisplay(ReadNumber()))) {
    typed_ = false;
    shown_ = ToDisplay(ReadNumber());
    Update();
    return true;
  }
  bool changed = false;
  bool refused = false;
  switch (Vtype()) {
    case TINT:
      changed = CommitInt(typed, refused);
      break;
    case TDOUBLE:
      changed = CommitReal(typed, refused);
      break;
    case TFLOAT:
      changed = CommitFloat(typed, refused);
      break;
    default:
      WriteText(typed);
      changed = isModified();
      break;
  }
  // What was typed is committed now: it must not be committed again when
  // the edit goes away (it would undo a cancelled form's restore).
  typed_ = false;
  if (refused) {
    MsgOk(kRangeMessage + FormatMostrato(minimum_, 12, 1) + ".." + FormatMostrato(maximum_, 12, 1) + "]", "");
    Update();
  }
  if (changed) Announce(this, Tag);
  return !refused;
}

// The held value goes back into the variable and onto the screen, so the
// edit never shows a value the variable does not hold; the variable gets
// the value it held, not one converted back from the display unit, which
// may differ in its last bit.
void TZUEdit::Refuse() {
  WriteNumber(heldVar_);
  shown_ = held_;
}

// Writes `internal` and holds `typed` (the number as shown) when it is in
// range; otherwise marks it refused and brings the held value back. True when
// the held value changed.
bool TZUEdit::Store(double typed, double internal, bool inRange, bool& refused) {
  if (!inRange) {
    refused = true;
    Refuse();
    return false;
  }
  WriteNumber(internal);
  // Exact on purpose: any other number typed is a change.
  const bool changed = typed != held_;
  held_ = typed;
  heldVar_ = ReadNumber();
  return changed;
}

bool TZUEdit::CommitInt(const std::string& text, bool& refused) {
  const std::optional<std::int32_t> d = ParseInt32(text);
  if (!d) {
    Refuse();
    return false;
  }
  const double v = std::trunc(ToInternal(*d));
  return Store(*d, v, !(v < minimum_ || v > maximum_) && FitsInt32(v), refused);
}

bool TZUEdit::CommitReal(const std::string& text, bool& refused) {
  const std::optional<double> d = ParseNumber(text);
  if (!d) {
    Refuse();
    return false;
  }
  const double v = ToInternal(*d);
  return Store(*d, v, v >= minimum_ && v <= maximum_, refused);
}

bool TZUEdit::CommitFloat(const std::string& text, bool& refused) {
  const std::optional<double> d = ParseNumber(text);
  if (!d) {
    Refuse();
    return false;
  }
  const double v = ToInternal(*d);
  // The limits hold in single precision, where the value is kept.
  const bool inRange = std::fabs(v) <= FLT_MAX && !(float(v) < float(minimum_) || float(v) > float(maximum_));
  return Store(*d, v, inRange, refused);
}
