/*
 * Edits one caption in place through a modal form whose rows are bound to the caption's own
 * fields. Text and angle go through those bindings, while the arrows and the font button run Ruota
 * and ScegliFont on the same record. The caption must therefore outlive the dialog.
 * InstallaDialogoDidascalia has to run before the caption module can open this form.
 */
#include "drawing/ui/U_frmdidascalia.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "drawing/Didascalie.h"
#include "foundation/Zu_dxf.h"
#include "model/Didascalia.h"
#include "model/LogFont.h"
#include "platform/Services.h"

namespace {

constexpr int kPassoRotazione = 5;
constexpr int kGiro = 360;

FormSpec Spec(int helpContext) {
  return {.name = "frmDidascalia", .caption = {"Didascalia"}, .help = helpContext, .italianOnly = true};
}

QToolButton* Freccia(QWidget* parent, const char* name, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(arrow);
  button->setAutoRaise(false);
  return button;
}

}  // namespace

TfrmDidascalia::TfrmDidascalia(QWidget* owner, DIDASCALIA* caption, int helpContext, int* onlyThisStep, int)
    : TZUForm(owner, Spec(helpContext)), didascalia_(caption) {
  // Stays an empty binding when the caller gives no switch; the row's visible test below checks
  // the same pointer, so the unbound row is hidden.
  Binding soloPasso;
  if (onlyThisStep) soloPasso = onlyThisStep;
  Build({
      {.name = "Label1", .kind = kLabelRow, .label = {"Didascalia disegno"}},
      {.name = "edDidascalia", .var = &caption->testo},
      {.name = "ZUEdit1", .label = {"Rotazione (°)"}, .var = &caption->angolo, .unit = UDIM,
       .min = -kGiro, .max = kGiro},
      {.name = "UpDown1", .kind = kCustomRow, .make = [this](QWidget* parent) { return FrecceRotazione(parent); }},
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Attiva solo in questa fase "}, .var = soloPasso,
       .visible = [onlyThisStep] { return onlyThisStep != nullptr; }},
      {.name = "btnCharDida", .kind = kButtonRow, .label = {"Caratteri  >>"}, .handler = [this] { ScegliFont(); }},
  });
  // The edits exist only after Build, so their limits are set here.
  Edit("edDidascalia")->setMaxLength(kLunghezzaTestoDidascalia);
  Edit("edDidascalia")->setMinimumWidth(320);
}

// Build calls this through the row's make function. The buttons are children of the box, so Qt
// deletes them with it.
QWidget* TfrmDidascalia::FrecceRotazione(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  QToolButton* su = Freccia(box, "UpDown1Su", Qt::UpArrow);
  QToolButton* giu = Freccia(box, "UpDown1Giu", Qt::DownArrow);
  connect(su, &QToolButton::clicked, this, [this] { Ruota(1); });
  connect(giu, &QToolButton::clicked, this, [this] { Ruota(-1); });
  row->addWidget(su);
  row->addWidget(giu);
  row->addStretch(1);
  return box;
}

// The stepped angle goes in through the edit, as if typed, so that the edit
// holds it as its last good value.
void TfrmDidascalia::Ruota(int verso) {
  TZUEdit* edit = Edit("ZUEdit1");
  // Asking for the value commits typed text, so the step below starts from what the user typed: 40
  // typed over 10 goes up to 45. If the text is refused, nothing moves.
  if (edit->HasTypedText() && !edit->GetValue()) return;
  int angolo = didascalia_->angolo + verso * kPassoRotazione;
  // Only a result beyond a full turn wraps, so 360 and -360 can be reached: 358 steps up to 363
  // and becomes 3, and -358 steps down to -3. The result stays within the edit's own limits.
  if (angolo > kGiro) angolo -= kGiro;
  if (angolo < -kGiro) angolo += kGiro;
  edit->SetValue(QString::number(angolo));
  edit->Aggiorna();
}

// The stored font keeps no rotation: the angle turns the caption.
void TfrmDidascalia::ScegliFont() {
  // The colour is kept apart from the font record, so it is put into the font for the dialog and
  // stored separately afterwards. A cancelled choice returns no font and leaves both fields as
  // they were.
  const TFont attuale = CreateFontFromLog(FontDaLogFont(didascalia_->logFont, didascalia_->colore), didascalia_->colore);
  const std::optional<TFont> scelto = Platform().ChooseFont(attuale);
  if (!scelto) return;
  didascalia_->logFont = LogFontDaDialogo(*scelto);
  didascalia_->colore = scelto->color;
}

void InstallaDialogoDidascalia() {
  InstallDidascaliaDialog([](DIDASCALIA* caption, int helpContext, int* onlyThisStep, int english) {
    // Looked up at each opening, not at installation. An active modal window comes first, so that
    // a caption opened from another dialog belongs to that dialog and not to the window behind it.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    return RunModalDialog([&] { return new TfrmDidascalia(owner, caption, helpContext, onlyThisStep, english); });
  });
}
