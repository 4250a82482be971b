#pragma once
// The bound edit: a one-line edit showing one model variable in the user's
// display unit and writing the typed value back, checked against its limits,
// with a change message. Every number and short text the user types in the
// dialogs goes through it. Unbound it is a plain edit whose key filter still
// follows Vtype.
//
// The binding carries the variable's type: binding a double sets Vtype to
// TDOUBLE and so on, so the edit never reads or writes a variable as another
// type, and a character array is bound with its capacity.
//
// Text reaches the edit by keys, and also by a paste (Ctrl+V, Shift+Insert,
// the edit's own menu), the X11 selection, a drop or an input method: all
// of it counts as typed. A text that came otherwise than by a key the
// filter judged passes the filter as a whole, as if typed into the empty
// edit (blanks around a number dropped, "." or "," made the locale's
// separator, "e" made "E"); a text the filter refuses is not taken, and the
// edit keeps what it showed. What passes is committed, or refused with the
// range message, as typed text is.
//
// A commit writes the variable even when the value did not change (the held
// value goes back on a refused or incomplete entry), except that the text
// the variable is shown with is left alone: a value finer than its shown
// decimals is never replaced by its rounded display. An edit
// destroyed while the user is still typing commits that text: a form that
// restores its variables on cancel restores them after its edits are gone.

#include <QLineEdit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "controls/Zu_msg.h"
#include "foundation/Zu_unita.h"

class QLabel;

// The type of a bound variable (the grid's columns use the same numbering).
enum TipoEdit : std::int32_t {
  TDOUBLE = 0,
  TINT = 1,    // int32
  TFLOAT = 2,  // 4-byte float
  TSTRING = 3,
  TCHARP = 4,  // zero-terminated UTF-8 in an array of known capacity
};

enum TipoNotazione : std::int32_t { _DECIMALE = 0, _ESPONENZIALE = 1 };

class TZUEdit : public QLineEdit, public TZUBound {
  Q_OBJECT
 public:
  explicit TZUEdit(QWidget* parent = nullptr);
  ~TZUEdit() override;

  // Binds the edit and shows the variable. `pmin` and `pmax`, when given, are
  // read into VMinimo and VMassimo at every commit; `toMain` names the target
  // of the change message. A double whose magnitude is below 10^-VNumDec
  // (not zero) switches the edit to exponent notation for good.
  void SetVar(double* var, double* pmin = nullptr, double* pmax = nullptr, int toMain = 0);
  void SetVar(std::int32_t* var, double* pmin = nullptr, double* pmax = nullptr, int toMain = 0);
  void SetVar(float* var, double* pmin = nullptr, double* pmax = nullptr, int toMain = 0);
  void SetVar(std::string* var, double* pmin = nullptr, double* pmax = nullptr, int toMain = 0);
  // A character array of `capacity` bytes, its terminating zero included;
  // texts are cut at a character boundary to fit.
  void SetVar(char* var, std::size_t capacity, double* pmin = nullptr, double* pmax = nullptr,
              int toMain = 0);
  template <std::size_t N>
  void SetVar(char (&var)[N], double* pmin = nullptr, double* pmax = nullptr, int toMain = 0) {
    SetVar(var, N, pmin, pmax, toMain);
  }

  // Re-points the binding to another variable and shows it; limits, target,
  // held value and label stay.
  void SetNewInd(double* var);
  void SetNewInd(std::int32_t* var);
  void SetNewInd(float* var);
  void SetNewInd(std::string* var);
  void SetNewInd(char* var, std::size_t capacity);
  template <std::size_t N>
  void SetNewInd(char (&var)[N]) {
    SetNewInd(var, N);
  }

  // Reloads the bound variable after the model changed elsewhere; the held
  // value stays. Nothing when unbound.
  void Aggiorna();
  // After a switch of the display units: the value, the held value and the
  // label's unit shown in the units chosen now, and what is typed from now
  // on read in them. Text still typed is committed first, in the unit it
  // was typed in.
  void SeguiUnita();
  // Commits the current text (forms call it for every edit on confirm).
  // False when the value was refused as out of range.
  bool GetValue();
  // The commit of `text`: converts, checks the limits (a refused value shows
  // the range message, brings the held value back and gives false), writes
  // the variable and announces a change.
  bool SetValue(const QString& text);
  // What leaving the edit does, the focus staying where it is: the text
  // typed since the last commit is committed (range check, message, change
  // message), the value shown again and the form's exit handler run.
  // Nothing when nothing was typed. False when the value was refused, or
  // taken back by the Giudice.
  bool Commit();
  // Whether text reached the edit from the user (typed, pasted, dropped)
  // since it last committed.
  bool HasTypedText() const { return typed_; }
  // Forgets what was typed and shows the variable again, committing nothing
  // (a form being cancelled).
  void Revert();
  // Revert, the variable becoming the held value too, as on entering the
  // edit: for a model put back under the edit after its commit, so that a
  // later refusal brings back what the model holds.
  void Riprendi();
  // Shows the shown value again (nothing when unbound).
  void Update();

  // Double and float edits only: the notation, then redisplay.
  void SetExp(int notation);
  void ChangeNotazione();
  // White when enabled, RGB(230, 240, 240) when disabled or read-only.
  void SetEnabled(bool enabled);
  // Writes the unit label of VUnita into VLabelAss (a caption still holding
  // "Label" is replaced, any other gets a space and the unit appended); done
  // again, it replaces the unit it appended.
  void SetLabel();
  // Nonzero: the up and down arrows move the focus to the previous and next
  // control.
  void SetSposta(int sposta) { arrowNavigation_ = sposta; }

  // The bound variable's type when bound, else the one set for the filter.
  TipoEdit Vtype() const;
  void SetVtype(TipoEdit type) { designType_ = type; }
  TipoUnita VUnita() const { return unit_; }
  void SetVuni(TipoUnita unit);
  // The limits the next commit checks: bound by pointer, the pointed values.
  double VMinimo() const { return pmin_ ? *pmin_ : minimum_; }
  void SetVmin(double minimum);
  double VMassimo() const { return pmax_ ? *pmax_ : maximum_; }
  void SetVmax(double maximum);
  // Decimals of the value in its internal unit.
  int VNumDec() const { return decimals_; }
  void Setndec(int decimals);
  TipoNotazione VNotaz() const { return notation_; }

  QLabel* VLabelAss = nullptr;

  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;
  TNotifyEvent OnExit;
  TNotifyEvent OnEnter;
  TNotifyEvent OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct CharArray {
    char* data;
    std::size_t capacity;
  };
  using Binding = std::variant<std::monostate, double*, std::int32_t*, float*, std::string*, CharArray>;

  void Bind(Binding var, double* pmin, double* pmax, int toMain);
  void Rebind(Binding var);
  bool Bound() const { return !std::holds_alternative<std::monostate>(var_); }
  bool IsNumeric() const;
  bool IsReal() const;
  double ReadNumber() const;
  void WriteNumber(double internal);
  std::string ReadText() const;
  void WriteText(const std::string& text);
  double ToDisplay(double internal) const;
  double ToInternal(double display) const;
  // A number in display units as the edit shows it.
  QString NumberText(double display) const;
  QString DisplayText() const;

  QChar FilterKey(QChar key) const;
  // The filter's verdict on `key` typed after `current` (`emptyOrAll`: the
  // text is empty or wholly selected, so the key replaces it).
  QChar FilterKeyOn(QChar key, const QString& current, bool emptyOrAll) const;
  // `whole` as the filter lets it be typed into the empty edit; none when
  // it refuses a character.
  std::optional<QString> WholeText(const QString& whole) const;
  // Text that came otherwise than by a judged key: false when the change
  // was put back or replaced by its filtered form (the change was handled).
  bool TakeArrived();
  bool AllSelected() const;
  // The held value taken from the variable, as entering the edit takes it.
  void Hold();
  void Change();
  void DoEnter();
  void DoExit();

  bool CommitInt(const std::string& text, bool& refused);
  bool CommitReal(const std::string& text, bool& refused);
  bool CommitFloat(const std::string& text, bool& refused);
  bool Store(double typed, double internal, bool inRange, bool& refused);
  void Refuse();

  Binding var_;
  double* pmin_ = nullptr;
  double* pmax_ = nullptr;
  TipoEdit designType_ = TDOUBLE;
  TipoUnita unit_ = LUNG1;
  double minimum_ = 0;
  double maximum_ = 100;
  int decimals_ = 2;
  TipoNotazione notation_ = _DECIMALE;
  double factor_ = 1;
  int shownDecimals_ = 2;
  double shown_ = 0;
  double held_ = 0;
  double heldVar_ = 0;  // the variable's value when held_ was taken
  bool typed_ = false;
  bool entered_ = false;  // between the focus entering and leaving the edit
  bool keyTyping_ = false;  // a key the filter judged is changing the text
  bool userEdit_ = false;   // the user changed the text; Change not yet run
  QString lastText_;        // the text after the last change
  int arrowNavigation_ = 1;
  // VLabelAss's caption without the unit SetLabel appended, and the label
  // it belongs to.
  QLabel* captionOf_ = nullptr;
  QString caption_;
};
