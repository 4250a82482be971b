/*
 * Builds a dialog or a data window from a specification and a list of rows, binds its controls to
 * the model's variables and runs its closing. The constructor keeps the specification; Build must
 * follow once, as it makes pages, controls, groups and buttons in that order and only then runs
 * handlers and rules. After that a control's handler is followed by ApplyEnabling, which sets what
 * is enabled and visible. Accepting goes through PassesClosing, which commits, then checks, then
 * asks CloseQuery; cancelling drops what was typed. Both ways of closing end in CloseForGood,
 * which announces the close once.
 */
#include "controls/Zu_form.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <QtDebug>
#include <string>

#include "controls/Overloaded.h"
#include "controls/Radiog.h"
#include "controls/Zu_commit.h"
#include "controls/Zu_runner.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "platform/Services.h"
#include "platform/Zu_cp1252.h"
#include "platform/qt/QtDataChange.h"

namespace {

QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QStringList ToQStringList(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << Qs(item);
  return list;
}

// Buttons are reached by Tab but never take the focus from a click, so an
// edit still holds its typed text when Accept commits it (and a refusal keeps
// the window open) and Cancel drops it without a commit.
QPushButton* FormButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFocusPolicy(Qt::TabFocus);
  // A QPushButton in a dialog is auto-default unless told otherwise, and would take Enter while
  // focused; this leaves Enter to the one button made default in BuildButtons.
  button->setAutoDefault(false);
  return button;
}

// Refuses any text holding a character the project file could not store.
class Cp1252Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // Whole code points are tested, so a character that UTF-16 splits into a surrogate pair is
    // judged once, not as two halves. Invalid, unlike Intermediate, makes the line edit refuse the
    // input outright.
    for (char32_t c : input.toUcs4())
      if (!IsCp1252Printable(c)) return Invalid;
    return Acceptable;
  }
};

}  // namespace

// A control whose enabling or visibility follows a rule.
struct TZUForm::Placed {
  // Turns null when the control is destroyed before the form; ApplyEnabling then skips the entry.
  QPointer<QWidget> control;
  QPointer<QLabel> label;
  // An empty function means no rule: that state of the control is left alone.
  std::function<bool()> enabled;
  std::function<bool()> visible;
};

// The parameter is moved from at once, so english_ must read form_, and form_ must be declared
// before english_ in the class. Controls are not made here but in Build.
TZUForm::TZUForm(QWidget* owner, FormSpec form, int index)
    : QDialog(owner), form_(std::move(form)), english_(Lingua != 0 && !form_.italianOnly), body_(new QWidget(this)) {
  setObjectName(Qs(form_.name));
  QString caption = Qs(Text(form_.caption));
  // The index counts from 0 and the caption from 1: index 2 appends "3". A negative index appends
  // nothing.
  if (form_.kind == kItemDialog && index >= 0) caption += QString::number(index + 1);
  setWindowTitle(caption);
  if (form_.flags) setWindowFlags(windowFlags() | form_.flags);
  if (form_.kind == kDataWindow) {
    setModal(false);
    // A data window is destroyed after a close that closeEvent accepts, so a pointer to it must
    // not be used past that point.
    setAttribute(Qt::WA_DeleteOnClose);
  }
  body_->setObjectName(QStringLiteral("body"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(body_);
  if (form_.help != 0) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setObjectName(QStringLiteral("helpShortcut"));
    connect(f1, &QShortcut::activated, this, [this] { HelpContext(form_.help); });
  }
  if (form_.size.isValid()) resize(form_.size);
  // The argument is ignored: all the rules are evaluated again whatever changed.
  OnDataChangeApplied(this, [this](int) { ApplyEnabling(); });
}

// Defined here because destroying the list of Placed entries needs the complete type, which only
// this file has.
TZUForm::~TZUForm() = default;

// English falls back to Italian when its text is empty. The result refers into `texts`, so a
// temporary passed here lasts only to the end of the calling expression.
const std::string& TZUForm::Text(const Texts& texts) const {
  return english_ && !texts.en.empty() ? texts.en : texts.it;
}

// ---- building ----------------------------------------------------------------

void TZUForm::Build(std::vector<FormRow> rows, std::vector<ClosingCheck> checks) {
  checks_ = std::move(checks);
  BuildPages();
  for (FormRow& row : rows) Place(row);
  BuildGroups();
  FinishLayouts();
  BuildButtons();
  FitHeightForWidth();
  // The bound check boxes' and radio groups' handlers, once, now that every
  // control exists.
  for (const FormRow& row : rows)
    if ((row.kind == kCheckRow || row.kind == kRadioRow) && row.handler) row.handler();
  ApplyEnabling();
  if (form_.giudicata) GiudicaControlli();
}

// The controls are looked up through the whole widget tree, those inside custom rows too, so this
// must run after they are placed; one added later gets no judge from here.
void TZUForm::GiudicaControlli() {
  const auto giudice = [this](const std::function<void()>& atto) { return Giudicato(atto); };
  for (TZUEdit* edit : findChildren<TZUEdit*>()) edit->Giudice = giudice;
  for (TZUCheck* check : findChildren<TZUCheck*>()) check->Giudice = giudice;
  for (TZUCombo* combo : findChildren<TZUCombo*>()) combo->Giudice = giudice;
  for (TRadioG* radio : findChildren<TRadioG*>()) radio->Giudice = giudice;
}

// The act always reports mrOk, so mrCancel can only come from the confirmation itself: the change
// was not kept, and the window is made to show the model again. The act may destroy the window,
// hence the guarded pointer before touching it. Returns whether the change was kept.
bool TZUForm::Giudicato(const std::function<void()>& atto) {
  const QPointer<TZUForm> finestra(this);
  const bool tenuto = CambioConfermato([&atto] {
                        atto();
                        return int(mrOk);
                      }) != mrCancel;
  if (!tenuto && finestra) MostraModello(this);
  return tenuto;
}

void TZUForm::BuildPages() {
  if (form_.pages.empty()) return;
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("PageControl1"));
  for (const PageSpec& page : form_.pages) {
    auto* sheet = new QWidget(tabs_);
    sheet->setObjectName(Qs(page.name));
    tabs_->addTab(sheet, Qs(Text(page.caption)));
  }
  tabs_->setCurrentIndex(0);
  // The cast holds because the constructor installs a QVBoxLayout. The stretch gives the tabs the
  // spare height, over the body above them.
  static_cast<QVBoxLayout*>(layout())->addWidget(tabs_, 1);
}

// Group boxes no row named are placed too, empty, for the code to fill.
void TZUForm::BuildGroups() {
  for (const GroupSpec& group : form_.groups)
    if (!findChild<QGroupBox*>(Qs(group.name))) ContainerOf({.group = group.name});
}

// The search is recursive and stops at the first match, so names must be unique across pages and
// groups. Null, with a warning, when there is none.
QWidget* TZUForm::Find(std::string_view name) const {
  QWidget* found = findChild<QWidget*>(Qs(std::string(name)));
  if (!found) qWarning() << __FILE__ << __LINE__ << objectName() << "has no control" << Qs(std::string(name));
  return found;
}

// The first call gives the container its horizontal layout, so it must not have one of its own.
// Missing columns up to the one asked are made as well: column 2 on a new container makes grids 0,
// 1 and 2. A negative column counts as 0.
QGridLayout* TZUForm::ColumnOf(QWidget* container, int column) {
  std::vector<QGridLayout*>& columns = columns_[container];
  if (columns.empty()) new QHBoxLayout(container);
  auto* row = static_cast<QHBoxLayout*>(container->layout());
  while (int(columns.size()) <= std::max(column, 0)) {
    auto* grid = new QGridLayout;
    // Cell column 0 holds the captions and 1 the controls: widening the window widens the
    // controls.
    grid->setColumnStretch(1, 1);
    row->addLayout(grid, 1);
    columns.push_back(grid);
  }
  return columns[std::size_t(std::max(column, 0))];
}

// A group wins over a page, and the group's own specification decides its page, not the row. The
// box is made when first asked for, so boxes stand in the order the rows name them. An unknown
// group falls back to the row's page, and an unknown page to the body, each with a warning.
QWidget* TZUForm::ContainerOf(const FormRow& row) {
  if (!row.group.empty()) {
    if (auto* box = findChild<QGroupBox*>(Qs(row.group))) return box;
    for (const GroupSpec& group : form_.groups) {
      if (group.name != row.group) continue;
      // Only the page is passed on, so the recursion goes one level deep and ends at a page or the
      // body.
      QWidget* holder = ContainerOf({.page = group.page});
      auto* box = new QGroupBox(Qs(Text(group.caption)), holder);
      box->setObjectName(Qs(group.name));
      QGridLayout* grid = ColumnOf(holder, group.column);
      grid->addWidget(box, grid->rowCount(), 0, 1, 2);
      return box;
    }
    qWarning() << __FILE__ << __LINE__ << objectName() << "has no group" << Qs(row.group);
  }
  if (!row.page.empty()) {
    for (int i = 0; tabs_ && i < tabs_->count(); ++i)
      if (tabs_->widget(i)->objectName() == Qs(row.page)) return tabs_->widget(i);
    qWarning() << __FILE__ << __LINE__ << objectName() << "has no page" << Qs(row.page);
  }
  return body_;
}

void TZUForm::Place(FormRow& row) {
  QWidget* container = ContainerOf(row);
  QGridLayout* grid = ColumnOf(container, row.column);
  // Read once, before anything is added: the caption would raise the count and push its control a
  // row down. An empty QGridLayout already counts one row, so the first item lands in row 1 and
  // the next in row 2.
  const int at = grid->rowCount();
  QLabel* label = nullptr;
  if (row.kind == kEditRow || row.kind == kComboRow) {
    label = new QLabel(Qs(Text(row.label)), container);
    label->setObjectName(QStringLiteral("lbl") + Qs(row.name));
    grid->addWidget(label, at, 0);
  }
  QWidget* control = row.kind == kEditRow ? MakeEdit(row, container, label) : MakeControl(row, container);
  // A custom row without a maker, or whose maker returns null, places nothing.
  if (!control) return;
  control->setObjectName(Qs(row.name));
  if (!Text(row.hint).empty()) control->setToolTip(Qs(Text(row.hint)));
  if (label) {
    label->setBuddy(control);
    grid->addWidget(control, at, 1);
  } else {
    grid->addWidget(control, at, 0, 1, 2);
  }
  if (row.kind == kGridRow || row.kind == kCustomRow) grid->setRowStretch(at, 1);
  // The rules are only recorded here; they first run at the end of Build, when the controls they
  // may read all exist.
  if (row.enabled || row.visible) placed_.push_back({control, label, row.enabled, row.visible});
}

QWidget* TZUForm::MakeControl(FormRow& row, QWidget* parent) {
  switch (row.kind) {
    case kCheckRow: return MakeCheck(row, parent);
    case kComboRow: return MakeCombo(row, parent);
    case kRadioRow: return MakeRadio(row, parent);
    case kGridRow: return new ZUGrid(parent);
    case kLabelRow: return new QLabel(Qs(Text(row.label)), parent);
    case kButtonRow: return MakeButton(row, parent);
    case kCustomRow: return row.make ? row.make(parent) : nullptr;
    default: return nullptr;
  }
}

QWidget* TZUForm::MakeEdit(FormRow& row, QWidget* parent, QLabel* label) {
  auto* edit = new TZUEdit(parent);
  edit->SetVuni(row.unit);
  const bool integer = std::holds_alternative<std::int32_t*>(row.var);
  // Decimals the row does not give are 0 for an integer and 2 for anything else.
  edit->Setndec(row.decimals.value_or(integer ? 0 : 2));
  edit->SetVmin(row.min);
  edit->SetVmax(row.max);
  edit->tipomsg = row.tipomsg;
  const int toMain = row.toMain ? 1 : 0;
  // Text, and also a row with no variable, counts as not numeric and gets the character validator.
  const bool numeric = std::holds_alternative<double*>(row.var) || std::holds_alternative<std::int32_t*>(row.var) ||
                       std::holds_alternative<float*>(row.var);
  if (numeric && row.unit != UDIM) edit->VLabelAss = label;
  if (!numeric) {
    edit->setValidator(new Cp1252Validator(edit));
    if (row.maxChars > 0) edit->setMaxLength(row.maxChars);
  }
  // Wide enough for the largest values the tables allow (nine digits and
  // two decimals) or a short text, however the layout is squeezed.
  const QString sample = numeric ? QStringLiteral("-999999999.99") : QStringLiteral("Direttore dei Lavori ab");
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(sample) + 12);
  if (row.readOnly) {
    edit->setReadOnly(true);
    edit->SetEnabled(true);
  }
  // A bool pointer fits both the generic case and its own, and the non-template one wins, so it is
  // reported and left unbound. The unit, decimals and limits set above are in place before the
  // variable is bound.
  std::visit(Overloaded{[&](auto* var) { edit->SetVar(var, row.pmin, row.pmax, toMain); },
                        [&](CharField f) { edit->SetVar(f.data, f.capacity, row.pmin, row.pmax, toMain); },
                        [&](bool*) { qWarning() << __FILE__ << __LINE__ << "an edit cannot show a bool:" << Qs(row.name); },
                        [](std::monostate) {}},
             row.var);
  edit->OnExit = [after = AfterHandler(row.handler)](QObject*) { after(); };
  return edit;
}

// Bound with no flags and no handler, so that binding announces nothing and
// runs nothing; Build runs the handler once afterwards.
QWidget* TZUForm::MakeCheck(FormRow& row, QWidget* parent) {
  auto* check = new TZUCheck(parent);
  check->setText(Qs(Text(row.label)));
  const int toMain = row.toMain ? 1 : 0;
  if (auto* v = std::get_if<std::int32_t*>(&row.var)) check->SetVar(*v, toMain);
  if (auto* v = std::get_if<bool*>(&row.var)) check->SetVar(*v, toMain);
  check->tipomsg = row.tipomsg;
  check->OnClick = [after = AfterHandler(row.handler)](QObject*) { after(); };
  return check;
}

QWidget* TZUForm::MakeCombo(FormRow& row, QWidget* parent) {
  auto* combo = new TZUCombo(parent);
  // The fallback to Italian is for the whole list, not item by item.
  combo->addItems(ToQStringList(english_ && !row.items.en.empty() ? row.items.en : row.items.it));
  if (auto* v = std::get_if<std::int32_t*>(&row.var)) combo->SetVar(*v, row.toMain ? 1 : 0);
  combo->tipomsg = row.tipomsg;
  combo->OnChange = [after = AfterHandler(row.handler)](QObject*) { after(); };
  return combo;
}

QWidget* TZUForm::MakeRadio(FormRow& row, QWidget* parent) {
  auto* radio = new TRadioG(parent);
  radio->setTitle(Qs(Text(row.label)));
  radio->SetColumns(row.columns);
  radio->SetItems(ToQStringList(english_ && !row.items.en.empty() ? row.items.en : row.items.it));
  radio->SetInitItem(row.initItem);
  if (auto* v = std::get_if<std::int32_t*>(&row.var)) radio->SetVar(*v, row.toMain ? 1 : 0);
  radio->tipomsg = row.tipomsg;
  radio->OnClick = [after = AfterHandler(row.handler)](QObject*) { after(); };
  return radio;
}

QWidget* TZUForm::MakeButton(FormRow& row, QWidget* parent) {
  QPushButton* button = FormButton(parent, "", Qs(Text(row.label)));
  connect(button, &QPushButton::clicked, this, Gated(row.handler));
  return button;
}

// A column with no stretching row gets an empty one at its foot, which takes the spare height and
// keeps the controls together at the top: with rows up to 3 the count is 4, and row 4 stretches. A
// column with a grid or custom row already has one that grows.
void TZUForm::FinishLayouts() {
  for (auto& [container, columns] : columns_)
    for (QGridLayout* grid : columns) {
      bool stretches = false;
      for (int r = 0; r < grid->rowCount(); ++r) stretches = stretches || grid->rowStretch(r) > 0;
      if (!stretches) grid->setRowStretch(grid->rowCount(), 1);
    }
  // No entry means nothing was placed on the body, which would only take up space. This holds only
  // after the rows and groups are placed.
  if (columns_.find(body_) == columns_.end()) body_->hide();
}

// A word-wrapped text needs more lines the narrower it is: at the form's
// width the window grows to what its content needs, so that no wrapped
// caption is squeezed to a line and cut; it never shrinks.
void TZUForm::FitHeightForWidth() {
  const QLayout* l = layout();
  if (!l->hasHeightForWidth()) return;
  // Measured after the buttons are added, so that their height counts. Needing 480 at a height of
  // 400 resizes to 480; needing 300 leaves 400.
  const int needed = l->totalHeightForWidth(width());
  if (needed > height()) resize(width(), needed);
}

void TZUForm::BuildButtons() {
  // A data window has no Accept or Cancel: it gets a bar only for the Help button, and with
  // neither no bar is made.
  const bool modal = form_.kind != kDataWindow;
  const bool help = form_.help != 0 && form_.helpButton;
  if (!modal && !help) return;
  auto* bar = new QHBoxLayout;
  bar->addStretch(1);
  if (modal) {
    QPushButton* ok = FormButton(this, "btAccetta", Qs(Text({"Accetta", "Accept"})));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
    QPushButton* cancel = FormButton(this, "btAnnulla", Qs(Text({"Annulla", "Cancel"})));
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
    bar->addWidget(ok);
    bar->addWidget(cancel);
  }
  if (help) {
    QPushButton* button = FormButton(this, "btHelp", QStringLiteral("Help"));
    connect(button, &QPushButton::clicked, this, [this] { HelpContext(form_.help); });
    bar->addWidget(button);
  }
  static_cast<QVBoxLayout*>(layout())->addLayout(bar);
}

// A button takes no focus from a click, so typed text may still be pending: it is committed first,
// and a refusal stops the click before the handler runs.
std::function<void()> TZUForm::Gated(std::function<void()> handler) {
  return [this, after = AfterHandler(std::move(handler))] {
    if (!CommitAll()) return;
    if (form_.giudicata)
      Giudicato(after);
    else
      after();
  };
}

// The rules are applied even when the row has no handler, since the control's value may drive
// another control. They run on this window after the handler, which must therefore leave it alive.
std::function<void()> TZUForm::AfterHandler(std::function<void()> handler) {
  return [this, handler = std::move(handler)] {
    if (handler) handler();
    ApplyEnabling();
  };
}

// ---- finding controls -----------------------------------------------------------

TZUEdit* TZUForm::Edit(std::string_view name) const { return Control<TZUEdit>(name); }
TZUCheck* TZUForm::Check(std::string_view name) const { return Control<TZUCheck>(name); }
TZUCombo* TZUForm::Combo(std::string_view name) const { return Control<TZUCombo>(name); }
TRadioG* TZUForm::Radio(std::string_view name) const { return Control<TRadioG>(name); }
ZUGrid* TZUForm::Grid(std::string_view name) const { return Control<ZUGrid>(name); }
QPushButton* TZUForm::Button(std::string_view name) const { return Control<QPushButton>(name); }

// ---- enabling ------------------------------------------------------------------

void TZUForm::ApplyEnabling() {
  // Runs after every handler, on activation and on data changes, so the rules should only read.
  // Enabling leaves the caption alone, while visibility hides it together with its control.
  for (const Placed& p : placed_) {
    if (!p.control) continue;
    if (p.enabled) {
      const bool on = p.enabled();
      if (auto* edit = qobject_cast<TZUEdit*>(p.control))
        edit->SetEnabled(on);
      else
        p.control->setEnabled(on);
    }
    if (p.visible) {
      const bool shown = p.visible();
      p.control->setVisible(shown);
      if (p.label) p.label->setVisible(shown);
    }
  }
}

bool TZUForm::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate) {
    // The model may have changed while another window was active. The rules come first, so
    // FormActivate finds the controls already in their present state.
    ApplyEnabling();
    FormActivate();
  }
  return handled;
}

void TZUForm::OnDataChange(int kinds, std::intptr_t tag) { SendDataChange(DataChangeMainWindow(), kinds, tag); }

// ---- closing ------------------------------------------------------------------

bool TZUForm::CommitAll() { return CommitPending(this); }

// Stops at the first check that fails, so their order decides which message is seen. A check
// without a condition passes. messageOf is called only on failure and wins over the fixed message;
// with bothLanguages an English form shows the Italian text first, then its own.
bool TZUForm::RunChecks() {
  for (const ClosingCheck& check : checks_) {
    if (!check.holds || check.holds()) continue;
    const Texts message = check.messageOf ? check.messageOf() : check.message;
    if (english_ && check.bothLanguages) MsgOk(message.it, "");
    MsgOk(Text(message), "");
    return false;
  }
  return true;
}

bool TZUForm::ChecksHold() const {
  for (const ClosingCheck& check : checks_)
    if (check.holds && !check.holds()) return false;
  return true;
}

// The commit comes first so that the checks read the values just typed, and CloseQuery is asked
// only when they hold.
bool TZUForm::PassesClosing() {
  if (!form_.giudicata) return CommitAll() && RunChecks() && CloseQuery();
  // What the closing commits is one change, asked about after the checks.
  bool passa = false;
  // Giudicato tells only whether the change was kept, so a refusal inside the act is carried out
  // by `passa`: a failed check with the change kept gives false and true, and the window stays
  // open.
  const bool tenuto = Giudicato([&] { passa = CommitAll() && RunChecks() && CloseQuery(); });
  return passa && tenuto;
}

bool TZUForm::Accept() {
  // closeEvent runs PassesClosing for a data window; calling it here too would check and ask
  // twice.
  if (form_.kind == kDataWindow) return close();
  // A No to what the change takes away keeps the dialog open on what was typed.
  if (!PassesClosing() || !AccettazioneConfermata(*this)) return false;
  done(mrOk);
  return true;
}

void TZUForm::Cancel() {
  if (form_.kind != kDataWindow) done(mrCancel);
}

void TZUForm::DropTyped() {
  for (TZUEdit* edit : findChildren<TZUEdit*>())
    if (edit->HasTypedText()) edit->Revert();
  for (ZUGrid* grid : findChildren<ZUGrid*>()) grid->CancelEdit();
  for (TZUTendina* lista : findChildren<TZUTendina*>()) lista->Ripristina();
  for (TRadioG* gruppo : findChildren<TRadioG*>()) gruppo->Ripristina();
}

// Closes without checks or CloseQuery. A dialog drops what was typed, as Cancel does; a data
// window still commits what it can, and a refused commit does not stop it. The flag must be set
// before close(), as closeEvent reads it.
void TZUForm::Discard() {
  discarding_ = true;
  if (form_.kind != kDataWindow) {
    done(mrCancel);
    return;
  }
  CommitAll();
  close();
}

// Accept, Cancel, Discard and a dialog's close box all end here. Typed text is dropped before
// QDialog::done hides the window and the focus leaves the edits.
void TZUForm::done(int result) {
  if (ModalResultOf(result) == mrCancel) DropTyped();
  QDialog::done(result);
  CloseForGood();
}

// Qt's own accept slot is sent through the commit and the checks, so it cannot close the dialog
// around them.
void TZUForm::accept() { Accept(); }

// QDialog calls this for Escape, which must not close a data window; in a dialog it cancels.
void TZUForm::reject() {
  if (form_.kind != kDataWindow) Cancel();
}

void TZUForm::closeEvent(QCloseEvent* e) {
  if (form_.kind != kDataWindow) {
    QDialog::closeEvent(e);  // the close box cancels
    return;
  }
  // Ignoring the event keeps the window open on a refused value, a failed check or a refusal by
  // CloseQuery.
  if (!discarding_ && !PassesClosing()) {
    e->ignore();
    return;
  }
  CloseForGood();
  e->accept();
}

void TZUForm::CloseForGood() {
  // The flag is raised before FormClose, so a close begun from there, or from a receiver of
  // Closed, does not announce it again.
  if (closing_) return;
  closing_ = true;
  FormClose();
  emit Closed();
}

// Undoes the stretch Place gives a grid or custom row, so that the control keeps the height it
// asks for. The form's grids are nested in a horizontal layout, so all those under the parent are
// searched, and one that does not hold the control directly is passed over. A null control, or one
// without a parent, does nothing.
void AltezzaPropria(QWidget* controllo) {
  QWidget* contenitore = controllo ? controllo->parentWidget() : nullptr;
  if (!contenitore) return;
  for (QGridLayout* griglia : contenitore->findChildren<QGridLayout*>()) {
    const int indice = griglia->indexOf(controllo);
    if (indice < 0) continue;
    int riga = 0, colonna = 0, righe = 0, colonne = 0;
    griglia->getItemPosition(indice, &riga, &colonna, &righe, &colonne);
    griglia->setRowStretch(riga, 0);
    controllo->setSizePolicy(controllo->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  }
}
