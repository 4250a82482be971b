#include "controls/Zu_commit.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/Radiog.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_form.h"
#include "controls/Zu_runner.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "platform/qt/QtDataChange.h"

namespace {

// The user is taken back to the value refused, to type it again: into a
// grid's cell editor, which keeps it, when the control is a grid.
bool RitornaAlRifiutato(QWidget* control) {
  control->activateWindow();
  QWidget* campo = control->focusWidget();
  const bool dentro = campo && campo->isVisible() && control->isAncestorOf(campo);
  (dentro ? campo : control)->setFocus(Qt::OtherFocusReason);
  return false;
}

// The children gathered first: a commit's change message may make a window
// drop some of them.
template <class T>
std::vector<QPointer<T>> Raccolti(QWidget* root) {
  const QList<T*> found = root->findChildren<T*>();
  return {found.begin(), found.end()};
}

std::vector<QPointer<QWidget>> Finestre() {
  const QWidgetList found = QApplication::topLevelWidgets();
  return {found.begin(), found.end()};
}

// The item each list or radio group of kind T inside `root` was browsed to,
// settled; a browse is never refused.
template <class T>
void Sceglie(QWidget* root, int& confermati) {
  for (const QPointer<T>& scelta : Raccolti<T>(root))
    if (scelta && scelta->Sfogliata()) {
      ++confermati;
      scelta->Conferma();
    }
}

template <class T>
bool Sfogliato(QWidget* root) {
  const QList<T*> found = root->findChildren<T*>();
  return std::any_of(found.begin(), found.end(), [](const T* t) { return t->Sfogliata(); });
}

// Commits what the grids and bound edits inside `root` hold typed, counting
// them in `confermati`; the first control whose value was refused, or null.
// With `fermati` nothing after that control is committed.
QWidget* CommitIn(QWidget* root, bool fermati, int& confermati) {
  QWidget* primo = nullptr;
  const auto esito = [&](QWidget* control, bool accettato) {
    ++confermati;
    if (!accettato && !primo) primo = control;
    return accettato || !fermati;
  };
  for (const QPointer<ZUGrid>& grid : Raccolti<ZUGrid>(root)) {
    if (!grid || !grid->HasTypedText()) continue;
    const bool accettato = grid->CommitEdit();
    // Going on past it, the cell's editor may not keep the refused text: a
    // reload follows. It is put back, as a bound edit puts its value back.
    if (!accettato && !fermati) grid->CancelEdit();
    if (!esito(grid, accettato)) return primo;
  }
  for (const QPointer<TZUEdit>& edit : Raccolti<TZUEdit>(root))
    if (edit && edit->HasTypedText() && !esito(edit, edit->Commit())) return primo;
  Sceglie<TZUTendina>(root, confermati);
  Sceglie<TRadioG>(root, confermati);
  return primo;
}

// The closing checks of the open data windows inside `root`, itself included.
bool RegoleRispettate(QWidget* root) {
  std::vector<QPointer<TZUForm>> forms = Raccolti<TZUForm>(root);
  if (auto* form = qobject_cast<TZUForm*>(root)) forms.insert(forms.begin(), form);
  for (const QPointer<TZUForm>& form : forms)
    if (form && form->Kind() == kDataWindow && form->isVisible() && !form->RunChecks())
      return RitornaAlRifiutato(form);
  return true;
}

// The windows that write what they hold only as they close.
std::vector<std::pair<QPointer<QWidget>, std::function<bool()>>> inSospeso;

// What the shown windows hold to write as they close, written; false at the
// first refused, which gets the focus.
bool SospesiApplicati() {
  std::erase_if(inSospeso, [](const auto& s) { return !s.first; });
  const auto iscritti = inSospeso;
  for (const auto& [finestra, applica] : iscritti)
    if (finestra && finestra->isVisible() && !applica()) return RitornaAlRifiutato(finestra);
  return true;
}

// ---- the sweep over the windows ----

int sweeps = 0;
std::vector<std::pair<const void*, std::function<void()>>> rinviati;

// While it lives the windows are being committed; when the outermost one
// ends, what waited runs.
class Sweep {
 public:
  Sweep() { ++sweeps; }
  ~Sweep() {
    if (--sweeps > 0) return;
    auto adesso = std::exchange(rinviati, {});
    for (auto& [chi, azione] : adesso) azione();
  }
  Sweep(const Sweep&) = delete;
  Sweep& operator=(const Sweep&) = delete;
};

// Every visible window's typed text committed, each window's whatever an
// earlier one refused; the first control refused, or null.
QWidget* CommitTutte(int& confermati) {
  Sweep sweep;
  QWidget* primo = nullptr;
  for (const QPointer<QWidget>& window : Finestre())
    if (window && window->isVisible())
      if (QWidget* rifiutato = CommitIn(window, false, confermati); rifiutato && !primo) primo = rifiutato;
  return primo;
}

// ---- a window's commit tried against the rules ----

std::function<std::function<void()>()> ripristino;

bool HaTesto(QWidget* root) {
  for (ZUGrid* grid : root->findChildren<ZUGrid*>())
    if (grid->HasTypedText()) return true;
  for (TZUEdit* edit : root->findChildren<TZUEdit*>())
    if (edit->HasTypedText()) return true;
  return Sfogliato<TZUTendina>(root) || Sfogliato<TRadioG>(root);
}

std::vector<QPointer<TZUForm>> RegoleAperte() {
  std::vector<QPointer<TZUForm>> forms;
  for (const QPointer<QWidget>& window : Finestre()) {
    if (!window || !window->isVisible()) continue;
    if (auto* form = qobject_cast<TZUForm*>(window.data())) forms.emplace_back(form);
    for (TZUForm* form : window->findChildren<TZUForm*>()) forms.emplace_back(form);
  }
  std::erase_if(forms, [](const QPointer<TZUForm>& f) { return !f || f->Kind() != kDataWindow || !f->isVisible(); });
  return forms;
}

bool RegoleValide() {
  for (const QPointer<TZUForm>& form : RegoleAperte())
    if (form && !form->ChecksHold()) return false;
  return true;
}

// The window of the first rule that fails, told to the user; null when all hold.
QWidget* RegolaRifiutata() {
  for (const QPointer<TZUForm>& form : RegoleAperte())
    if (form && !form->RunChecks()) return form;
  return nullptr;
}

// Commits what `window` holds typed. When the rules of the open windows
// held before and its values break one, the model is put back as it was
// (results included, since the change messages were held meanwhile), the
// window shows it again and the rule's window is given; else the first
// control refused, or null.
QWidget* CommitProvato(QWidget* window, int& confermati) {
  if (!ripristino || !HaTesto(window) || !RegoleValide()) return CommitIn(window, false, confermati);
  QWidget* esito = nullptr;
  // One change: what the window's commits take away that only the engine
  // makes is asked about once, after the rules; a refused value changes
  // nothing, so nothing is asked. Declined, the window is the refusal.
  const int giudizio = CambioConfermato([&] {
    TrattieniVersoMain trattenuti;
    const std::function<void()> rimetti = ripristino();
    esito = CommitIn(window, false, confermati);
    if (RegoleValide()) {
      trattenuti.Rilascia();
      return int(mrOk);
    }
    esito = RegolaRifiutata();
    rimetti();
    MostraModello(window);
    return int(mrOk);
  });
  if (giudizio != mrCancel) return esito;
  MostraModello(window);
  return window;
}

// Every window committed, each tried against the rules, then what the
// windows write as they close, then the windows' closing checks.
bool CommitERegole(int& confermati) {
  QWidget* primo = nullptr;
  {
    Sweep sweep;
    for (const QPointer<QWidget>& window : Finestre())
      if (window && window->isVisible())
        if (QWidget* rifiutato = CommitProvato(window, confermati); rifiutato && !primo) primo = rifiutato;
  }
  if (primo) return RitornaAlRifiutato(primo);
  if (!SospesiApplicati()) return false;
  for (const QPointer<QWidget>& window : Finestre())
    if (window && window->isVisible() && !RegoleRispettate(window)) return false;
  return true;
}

}  // namespace

bool CommitPending(QWidget* root) {
  int confermati = 0;
  QWidget* rifiutato = CommitIn(root, true, confermati);
  return !rifiutato || RitornaAlRifiutato(rifiutato);
}

bool CommitOpenWindows() {
  int confermati = 0;
  return CommitERegole(confermati);
}

bool ConcludiInCorso(bool conferma, bool* confermato) {
  TZUDisegno::AnnullaTrascinamenti();
  int confermati = 0;
  const bool concluso = !conferma || CommitERegole(confermati);
  if (confermato) *confermato = confermati > 0;
  return concluso;
}

void CommitBeforeChange() {
  if (sweeps > 0) return;
  int confermati = 0;
  CommitTutte(confermati);
}

void MostraModello(QWidget* root) {
  for (TZUEdit* edit : root->findChildren<TZUEdit*>()) edit->Riprendi();
  for (TZUTendina* lista : root->findChildren<TZUTendina*>()) lista->Riprendi();
  for (TRadioG* gruppo : root->findChildren<TRadioG*>()) gruppo->Riprendi();
  for (TZUCheck* check : root->findChildren<TZUCheck*>()) check->Riprendi();
  for (ZUGrid* grid : root->findChildren<ZUGrid*>())
    if (!grid->HasTypedText()) grid->RefreshData();
  std::vector<TZUForm*> forms;
  if (auto* form = qobject_cast<TZUForm*>(root)) forms.push_back(form);
  for (TZUForm* form : root->findChildren<TZUForm*>()) forms.push_back(form);
  for (TZUForm* form : forms) {
    form->ModelloRimesso();
    form->ApplyEnabling();
  }
}

void InstallaRipristinoModello(std::function<std::function<void()>()> tieni) { ripristino = std::move(tieni); }

bool ApplicaSospesi() { return SospesiApplicati(); }

void IscriviInSospeso(QWidget* finestra, std::function<bool()> applica) {
  inSospeso.emplace_back(finestra, std::move(applica));
}

void DopoIlCommit(const void* chi, std::function<void()> azione) {
  if (sweeps == 0) {
    azione();
    return;
  }
  for (auto& [attesa, rinviata] : rinviati)
    if (attesa == chi) {
      rinviata = std::move(azione);
      return;
    }
  rinviati.emplace_back(chi, std::move(azione));
}
