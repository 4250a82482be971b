/*
 * Lists the styles the Qt style factory can make, one checkable line each, and applies the ticked
 * one to the application when the dialog is asked to close. The ticked row lives in spuntato_: the
 * constructor points it at the running style, a click moves it, and CloseQuery reads the style
 * name back from that row. A row number is enough because the list is filled once and then left as
 * it is.
 */
#include "app/Temi.h"

#include <QApplication>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>

#include "foundation/Zu_help.h"
#include "platform/Services.h"

namespace {

FormSpec Spec() { return {.name = "frmChangeTheme", .caption = {"Cambia Tema Applicazione"}, .italianOnly = true}; }

}  // namespace

TfrmChangeTheme::TfrmChangeTheme(QWidget* owner) : TZUForm(owner, Spec()) {
  Build({{.name = "CheckListBox1", .kind = kCustomRow, .make = [this](QWidget* parent) {
            return lista_ = new QListWidget(parent);
          }}});
  const QStringList nomi = QStyleFactory::keys();
  const QString attivo = QApplication::style() ? QApplication::style()->name() : QString();
  for (int i = 0; i < nomi.size(); ++i) {
    auto* item = new QListWidgetItem(nomi[i], lista_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // Letter case is ignored because the key and the running style's name may differ in it. With
    // no match spuntato_ keeps its initial 0, so the first line gets the tick.
    if (nomi[i].compare(attivo, Qt::CaseInsensitive) == 0) spuntato_ = i;
  }
  if (lista_->count() > 0) lista_->item(spuntato_)->setCheckState(Qt::Checked);
  // Connected only after the list is filled, so the ticks set above do not run the handler.
  connect(lista_, &QListWidget::itemChanged, this, &TfrmChangeTheme::CheckListBox1ClickCheck);
}

// A toggled box ticks its line and unticks every other; selecting a line
// without toggling changes nothing.
void TfrmChangeTheme::CheckListBox1ClickCheck(QListWidgetItem* item) {
  // setCheckState emits itemChanged, which would call this handler again for each line it changes.
  // The blocker keeps the list silent until the function returns.
  const QSignalBlocker blocco(lista_);
  spuntato_ = lista_->row(item);
  for (int i = 0; i < lista_->count(); ++i) lista_->item(i)->setCheckState(i == spuntato_ ? Qt::Checked : Qt::Unchecked);
}

bool TfrmChangeTheme::CloseQuery() {
  if (spuntato_ < 0 || spuntato_ >= lista_->count()) return true;
  const QString nome = lista_->item(spuntato_)->text();
  // setStyle returns null for a name the factory cannot make. The user is told, the running style
  // stays, and the dialog still closes.
  if (!QApplication::setStyle(nome))
    MsgBox("Impossibile applicare lo stile \"" + nome.toStdString() + "\".", MB_OK | MB_ICONERROR,
           "Cambia Tema Applicazione");
  return true;
}
