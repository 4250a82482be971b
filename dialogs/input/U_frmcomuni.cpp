/*
 * Gives plain widgets click actions and holds the small messages and tab switching that several
 * dialogs call. AlClic and AlDoppioClic attach a Clic event filter, which commits the window's
 * pending input before it runs the action. TCampioneColore handles its press itself, without that
 * commit. The remaining functions keep no state between calls.
 */
#include "dialogs/input/U_frmcomuni.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/Zu_commit.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_lingua.h"
#include "model/U_stratigrafia.h"

namespace {

// Runs its action on a left click (or double click) of the widget it watches.
class Clic : public QObject {
 public:
  // The filter is a child of the widget it watches, so Qt deletes it together with the widget and
  // the callers keep no pointer.
  Clic(QWidget* widget, QEvent::Type tipo, std::function<void()> azione)
      : QObject(widget), tipo_(tipo), azione_(std::move(azione)) {}

 protected:
  bool eventFilter(QObject* oggetto, QEvent* event) override {
    // The type is tested before the cast, which holds only because both types in use are mouse
    // events. Other events go on to the widget.
    if (event->type() != tipo_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    // A label takes no focus: what its window holds typed goes first.
    if (azione_ && CommitPending(static_cast<QWidget*>(oggetto)->window())) azione_();
    // The click is consumed even when a refused value kept the action from running.
    return true;
  }

 private:
  QEvent::Type tipo_;
  std::function<void()> azione_;
};

}  // namespace

void AlClic(QWidget* widget, std::function<void()> azione) {
  if (!widget) return;
  widget->setCursor(Qt::PointingHandCursor);
  widget->installEventFilter(new Clic(widget, QEvent::MouseButtonPress, std::move(azione)));
}

void AlDoppioClic(QWidget* widget, std::function<void()> azione) {
  if (widget) widget->installEventFilter(new Clic(widget, QEvent::MouseButtonDblClick, std::move(azione)));
}

TCampioneColore::TCampioneColore(QWidget* parent, std::function<void()> onPress)
    : TPanelColor(parent), onPress_(std::move(onPress)) {
  setMinimumSize(60, 24);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
}

void TCampioneColore::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onPress_) onPress_();
}

void MostraTipoCarico(TZUForm& form, bool concentrato) {
  form.Pages()->setTabVisible(0, concentrato);
  form.Pages()->setTabVisible(1, !concentrato);
  // The tab is chosen explicitly, so the current page is the visible one whichever was current
  // before.
  form.Pages()->setCurrentIndex(concentrato ? 0 : 1);
  form.setWindowTitle(QString::fromStdString(form.Text(
      concentrato ? Texts{"Carico concentrato", "Concentrated load"} : Texts{"Carico distribuito", "Distributed load"})));
}

void AvvisoDoppio(const std::string& italiano, const std::string& english, bool inglese) {
  MsgOk(italiano, "");
  if (inglese) MsgOk(english, "");
}

bool AcquePerseConfermate(const std::vector<LatoStrato>& perse, const std::string& causa,
                          const std::string& cause) {
  // Nothing would be lost, so the caller goes on without a question.
  if (perse.empty()) return true;
  const bool en = Lingua != 0;
  std::string lati;
  for (const LatoStrato& l : perse) {
    if (!lati.empty()) lati += ", ";
    // Layers are stored from 0 and named from 1: strato 1 on PROFILO_MONTE reads "strato 2 a
    // monte".
    lati += (en ? "layer " : "strato ") + std::to_string(l.strato + 1) +
            (l.lato == PROFILO_MONTE ? (en ? " uphill" : " a monte") : (en ? " downhill" : " a valle"));
  }
  const std::string testo = en ? cause + " leaves without ground against the wall: " + lati +
                                     ". That water will be deleted. Do you want to continue?"
                               : causa + " lascia senza terreno alla parete: " + lati +
                                     ". La falda indicata verrà cancellata. Continuo?";
  // Only an explicit Yes lets the edit go on, and Enter alone gives No.
  return MsgBox(testo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, en ? "Warning" : "Attenzione") == IDYES;
}
