#pragma once
// The one form framework of the program's windows. A window is a TZUForm
// built from a table: one row per control (its object name, kind, label in
// Italian and English, bound variable, unit, decimals, limits, change flags,
// handler, enabling rule, hint, place) and a FormSpec for the window (caption,
// kind, help context, tabs and group boxes). The framework lays the rows out
// with Qt layouts, binds them, and owns the conventions every window shares:
//
//  - Binding is silent: it shows the variable and sends no change message
//    (the check box's and radio group's own binding would replay an
//    announcing click; the framework binds them with no flags and no handler
//    and attaches both afterwards). The row's handler of a check box or radio
//    group then runs once, so the enabling and caption rules it holds apply
//    from the start.
//  - Accepting (the "Accetta" button, Enter, or closing a data window) first
//    commits an open grid cell and every edit holding typed text, wherever it
//    sits, and settles every list and radio group browsed to another item;
//    a refused value keeps the window open. Then the closing checks
//    run in their order: the first that fails shows its message and keeps
//    the window open. Then CloseQuery(); then, for a change's first dialog,
//    the question about what the change takes away (AccettazioneConfermata:
//    No keeps it open); then the window closes.
//  - Cancelling (the "Annulla" button, Esc, the close box of a modal dialog)
//    commits nothing: typed text and browses are dropped. Restoring the model is the
//    runner's business (controls/Zu_runner.h).
//  - A button of a row never takes the focus, so its handler would find the
//    field's text still typed: the window commits it first, as leaving the
//    field does, and a refused value stops the handler (Gated). Whatever
//    else the window runs from a control that takes no focus goes the same
//    way.
//  - Enabling rules run at construction, after every row handler, when the
//    window is activated, and after the main window has handled any change
//    message.
//  - The language is read once, at construction (Lingua, 0 Italian).
//
// How to build a dialog (a table of rows plus handlers):
//
//   class TfrmFalda : public TZUForm {
//    public:
//     explicit TfrmFalda(QWidget* owner) : TZUForm(owner, Spec()) {
//       Build({
//           {.name = "CbFalda", .kind = kCheckRow, .label = {"Falda presente", "Water table"},
//            .var = &Lavoro.falda, .handler = [this] { Caption(); }},
//           {.name = "EdQuota", .label = {"Quota", "Level"}, .var = &Falda.quota,
//            .min = -100, .tipomsg = 15, .enabled = [] { return Lavoro.falda != 0; }},
//       },
//       {{.holds = [] { return Falda.quota < 50; }, .message = {"Quota troppo alta", "Level too high"}}});
//     }
//    private:
//     static FormSpec Spec() { return {.name = "frmFalda", .caption = {"Falda", "Water table"}, .help = 120}; }
//     void Caption();
//   };
//
//   // The command that opens it (controls/Zu_runner.h): copy, run, restore
//   // on cancel, compare, send 31 once when something differs.
//   RunCommandDialog(TKeptRecords().Keep(Falda).Keep(Lavoro), [&] { return new TfrmFalda(frmMain); });
//
// Fields of a row are given in their declared order (designated
// initializers); what a row leaves out takes the defaults of the program's
// tables: a double edit in LUNG1 with 2 decimals (an integer one with none),
// range 0 to 100, no flags, change messages to the main window.
//
// Object names: the window takes its FormSpec name; each row's control its
// row name; tabs "PageControl1" with pages by their PageSpec names; group boxes
// by theirs; the standard buttons "btAccetta", "btAnnulla" and "btHelp"; an
// edit's or combo's label "lbl" + the row name. Tests find them by these.

#include <QDialog>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/Zu_unita.h"
#include "platform/DataChange.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class TRadioG;
class TZUCheck;
class TZUCombo;
class TZUEdit;
class ZUGrid;

// A text in Italian and in English; an empty English text keeps the Italian.
struct Texts {
  std::string it;
  std::string en;
};

// The items of a combo box or radio group in both languages; an empty
// English list keeps the Italian one.
struct ItemTexts {
  std::vector<std::string> it;
  std::vector<std::string> en;
};

// A character array bound with its capacity; made by Chars(array).
struct CharField {
  char* data = nullptr;
  std::size_t capacity = 0;
};
template <std::size_t N>
CharField Chars(char (&array)[N]) {
  return {array, N};
}

// The variable a row is bound to. Edits take every alternative but bool;
// check boxes an int32 (0 or 1) or a bool; combo boxes and radio groups an
// int32 item index.
using Binding = std::variant<std::monostate, double*, std::int32_t*, float*, std::string*, CharField, bool*>;

enum RowKind : std::int32_t {
  kEditRow,    // TZUEdit with its label (the unit is appended to the label)
  kCheckRow,   // TZUCheck, its caption the label
  kComboRow,   // TZUCombo with its label
  kRadioRow,   // TRadioG, its caption the label
  kGridRow,    // ZUGrid: columns and events are set up in code after Build
  kLabelRow,   // a plain label showing the label text
  kButtonRow,  // QPushButton; handler on click
  kCustomRow,  // whatever `make` builds, placed like the others
};

struct FormRow {
  std::string name;
  RowKind kind = kEditRow;
  Texts label;
  Binding var;
  TipoUnita unit = LUNG1;
  // Internal decimals (VNumDec); none: 0 for an integer binding, else 2.
  std::optional<int> decimals;
  double min = 0;
  double max = 100;
  // When given, read at every commit instead of min and max.
  double* pmin = nullptr;
  double* pmax = nullptr;
  // Text edits: at most this many characters (0: no limit of the row's).
  // Every text edit takes only the characters Windows-1252 holds, since
  // that is how the project file stores them.
  int maxChars = 0;
  bool readOnly = false;  // edits: shown, never typed (a computed value)
  std::uint8_t tipomsg = 0;  // tpm bits sent when a commit changed the variable
  bool toMain = true;        // false: the change message goes to this window
  ItemTexts items;           // combo boxes and radio groups
  int initItem = 0;          // radio groups: the value of the first item
  int columns = 1;           // radio groups: item columns
  // The control's own event: a check box's or radio group's click (after the
  // variable was written and announced), a combo's change, a button's click,
  // an edit's exit (after its commit). The enabling rules run after it.
  std::function<void()> handler;
  std::function<bool()> enabled;  // live enabling rule; none: always enabled
  std::function<bool()> visible;  // live visibility rule (the label follows)
  Texts hint;
  std::string page;   // a PageSpec name; empty: the window's body
  std::string group;  // a GroupSpec name (the box sits on its own page)
  int column = 0;     // column inside the page, group box or body
  std::function<QWidget*(QWidget* parent)> make;  // kCustomRow
};

// A closing check: when `holds` gives false, the message is shown (the
// English text in an English interface, or after the Italian in a second box
// with `bothLanguages`) and the window stays open. A rule that names what it
// found gives the message by `messageOf`, asked after `holds` failed.
struct ClosingCheck {
  std::function<bool()> holds;
  Texts message;
  bool bothLanguages = false;
  std::function<Texts()> messageOf;
};

// The closing check of a rule that says why it refuses: `rule()` gives
// nothing (an empty optional) while the values hold, else what it found,
// with its message in `it` and `en`.
template <class Rule>
ClosingCheck ClosingRule(Rule rule) {
  auto found = std::make_shared<Texts>();
  return {.holds =
              [rule, found] {
                const auto refusal = rule();
                if (!refusal) return true;
                *found = {refusal->it, refusal->en};
                return false;
              },
          .messageOf = [found] { return *found; }};
}

enum FormKind : std::int32_t {
  kDataWindow,     // modeless above the main window; closing it accepts
  kCommandDialog,  // modal, "Accetta" and "Annulla"
  kItemDialog,     // modal, "Accetta" and "Annulla"; its caption ends with the element's number
};

struct PageSpec {
  std::string name;
  Texts caption;
};

struct GroupSpec {
  std::string name;
  Texts caption;
  std::string page;  // empty: the window's body
  int column = 0;
};

struct FormSpec {
  std::string name;
  Texts caption;  // an item dialog's number is appended
  FormKind kind = kCommandDialog;
  int help = 0;             // help context (F1 and the Help button); 0: none
  bool helpButton = true;   // the standard "Help" button when there is a context
  std::vector<PageSpec> pages;
  std::vector<GroupSpec> groups;
  QSize size;               // initial size; empty: the layout's own
  Qt::WindowFlags flags{};  // added to the kind's own (stay on top ...)
  bool italianOnly = false; // Italian texts whatever the interface language
  // A data window whose every field applies as committed and may take away
  // what only the analysis engine makes: each of its commits is one change,
  // asked about at its end (Giudicato).
  bool giudicata = false;
};

class TZUForm : public QDialog, public DataChangeReceiver {
  Q_OBJECT
 public:
  // `index`: an item dialog's element, from 0 (shown from 1 in the caption).
  TZUForm(QWidget* owner, FormSpec form, int index = -1);
  ~TZUForm() override;

  // Lays out, binds and wires the rows, then applies the enabling rules.
  // Called once, from the derived constructor, when what the handlers use is
  // ready.
  void Build(std::vector<FormRow> rows, std::vector<ClosingCheck> checks = {});

  // The control of a row (or any child) by object name; null, with a log
  // line, when there is none of that type.
  template <class T = QWidget>
  T* Control(std::string_view name) const {
    return qobject_cast<T*>(Find(name));
  }
  TZUEdit* Edit(std::string_view name) const;
  TZUCheck* Check(std::string_view name) const;
  TZUCombo* Combo(std::string_view name) const;
  TRadioG* Radio(std::string_view name) const;
  ZUGrid* Grid(std::string_view name) const;
  QPushButton* Button(std::string_view name) const;
  // The tabs, null without pages.
  QTabWidget* Pages() const { return tabs_; }

  FormKind Kind() const { return form_.kind; }
  bool English() const { return english_; }
  // The text for the window's language.
  const std::string& Text(const Texts& texts) const;

  // The accept path: commit, checks, close. False when the window stays open.
  bool Accept();
  // The cancel path of a modal dialog: drops typed text and ends with
  // mrCancel. A data window has no cancel: nothing happens.
  void Cancel();
  // Commits an open grid cell and every edit holding typed text, in the
  // order of the window's tree, as leaving them does (controls/Zu_commit.h);
  // false at the first value refused, which gets the focus.
  bool CommitAll();
  // `handler` as a control that takes no focus runs it (a button, an arrow,
  // a double click on a panel or label): what the window holds typed is
  // committed first, as leaving the field does, and a refused value stops
  // it; then the enabling rules. The buttons of the table's rows run so.
  std::function<void()> Gated(std::function<void()> handler);
  // The table's closing checks, in their order: the first that fails shows
  // its message and gives false. They run when the window is accepted and,
  // for an open data window, before every command that reads the model
  // (controls/Zu_commit.h).
  bool RunChecks();
  // Whether every closing check holds, nothing shown.
  bool ChecksHold() const;
  // Applies every row's enabling and visibility rules.
  void ApplyEnabling();
  // `atto` (a commit with its handler, a button's handler) as one change of
  // its own (CambioConfermato): what it takes away that only the analysis
  // engine makes is asked about at its end, No by default. Declined, the
  // model is back as it was and the window shows it. False when declined.
  // Inside a change already under way, that change judges it.
  bool Giudicato(const std::function<void()>& atto);
  // The model was put back under the window (a change declined, a rule
  // refused before a command) and its bound controls show it again: what
  // the window keeps of the model beside them is taken again.
  virtual void ModelloRimesso() {}
  // Closes without the closing checks, because of a change the window did
  // not make (the model replaced, the results it shows cleared): a data
  // window first commits what a field holds typed, as leaving it does, so
  // that the user's value is not lost with it; a dialog drops it and ends
  // cancelled.
  void Discard();

  // QDialog's slots, routed to the paths above; done() with mrCancel (or 0)
  // drops typed text whoever calls it, so nothing is committed on the way out.
  void accept() override;
  void reject() override;
  void done(int result) override;

 signals:
  // The window closed for good (it is deleted later when modeless).
  void Closed();

 protected:
  // After the table's closing checks; false keeps the window open.
  virtual bool CloseQuery() { return true; }
  // The window is closing for good.
  virtual void FormClose() {}
  // The window became the active one (after the enabling rules ran).
  virtual void FormActivate() {}
  // Messages sent to this window: passed on to the main window.
  void OnDataChange(int kinds, std::intptr_t tag) override;

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Placed;
  QWidget* Find(std::string_view name) const;
  QGridLayout* ColumnOf(QWidget* container, int column);
  QWidget* ContainerOf(const FormRow& row);
  QWidget* MakeControl(FormRow& row, QWidget* parent);
  QWidget* MakeEdit(FormRow& row, QWidget* parent, QLabel* label);
  QWidget* MakeCheck(FormRow& row, QWidget* parent);
  QWidget* MakeCombo(FormRow& row, QWidget* parent);
  QWidget* MakeRadio(FormRow& row, QWidget* parent);
  QWidget* MakeButton(FormRow& row, QWidget* parent);
  void Place(FormRow& row);
  void BuildPages();
  void BuildGroups();
  void BuildButtons();
  void FinishLayouts();
  void FitHeightForWidth();
  std::function<void()> AfterHandler(std::function<void()> handler);
  void GiudicaControlli();
  void DropTyped();
  bool PassesClosing();
  void CloseForGood();

  FormSpec form_;
  bool english_;
  bool closing_ = false;
  bool discarding_ = false;
  QTabWidget* tabs_ = nullptr;
  QWidget* body_ = nullptr;
  std::map<QWidget*, std::vector<QGridLayout*>> columns_;
  std::vector<Placed> placed_;
  std::vector<ClosingCheck> checks_;
};

// A custom row that keeps its own height: the framework lets custom rows
// share the spare height with the grids.
void AltezzaPropria(QWidget* controllo);
