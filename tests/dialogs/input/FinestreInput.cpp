#include "tests/dialogs/input/FinestreInput.h"

#include <QDialog>
#include <QPointer>
#include <QTabWidget>

#include "controls/Zuedit.h"

#include "model/NuovoLavoro.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace finestre {

void DialogTest::SetUp() {
  kit::WindowTest::SetUp();
  RipristinaModello();
  InitNuovoLavoro();
}

void DialogTest::TearDown() {
  kit::WindowTest::TearDown();
  RipristinaModello();
}

int Gioca(const Finestra& f, QWidget* main, ScriptedServices& ui, const std::function<int(TZUForm&)>& gioca) {
  if (f.apri) {
    QPointer<TZUForm> form = f.apri(main);
    kit::Show(*form);
    const int result = gioca(*form);
    if (form && form->isVisible()) form->Discard();
    return result;
  }
  ui.QueueDialog([&](QDialog& dialog) {
    kit::Show(dialog);
    return gioca(static_cast<TZUForm&>(dialog));
  });
  return f.esegui(main);
}

int Accetta(TZUForm& form) {
  if (form.Kind() == kDataWindow) return form.close() ? mrOk : 0;
  return kit::PressAccept(form);
}

int Annulla(TZUForm& form) {
  if (form.Kind() == kDataWindow) {
    form.Discard();
    return mrCancel;
  }
  return kit::PressCancel(form);
}

void Scrivi(TZUForm& form, const Finestra& f, const QString& text) {
  if (!f.pagina.empty())
    form.Pages()->setCurrentWidget(form.findChild<QWidget*>(QString::fromStdString(f.pagina)));
  kit::Type(form.Edit(f.campo), text);
}

bool MessaggioIntervallo(const ScriptedServices& ui) {
  return !ui.Messages().empty() && ui.Messages().back().text.rfind("Valore fuori dai limiti ammessi [", 0) == 0;
}

}  // namespace finestre
