#include "tests/dialogs/input/FinestreInput.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>
#include <QTabWidget>

#include "app/Comandi.h"
#include "app/U_frminputgrafico.h"
#include "app/U_inputgrafico2.h"
#include "controls/Zuedit.h"
#include "dialogs/input/ComandiTerreno.h"
#include "foundation/Zu_utility.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/U_stratigrafia.h"
#include "platform/qt/QtDataChange.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace finestre {

namespace {

// A level at or past this is none: the side has no trace of the surface
// there (1e20).
constexpr double kNessuno = 1e19;

}  // namespace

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

void ModoStrati() {
  QPointer<TfrmInputGrafico> input = new TfrmInputGrafico(DataChangeMainWindow());
  frmInputGrafico.Set(input);
  input->btStrati->trigger();
  delete input;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AssegnaTerrenoDalDisegno(QWidget* main, int strato, int lato) {
  InstallaComandiTerreno();
  QPointer<TfrmInputGrafico> input = new TfrmInputGrafico(main);
  frmInputGrafico.Set(input);
  input->btStrati->trigger();
  input->btAssegnaTerr->trigger();
  // A metre from the wall on the side asked, between the levels that bound
  // the layer there, as the window finds the layer under a click: below
  // the level above (none where the side has no trace of it), at or above
  // the one below. A layer whose lower level the side has no trace of is
  // dug away there.
  const double x = lato == 0 ? 1.0 : -1.0;
  const LPointR livelli = IntersecaVerticaleSuperfici({x, 0.0});
  const bool esiste = strato >= 0 && strato + 1 < livelli.Count();
  const double sopra = esiste ? livelli[strato].y : 0, sotto = esiste ? livelli[strato + 1].y : 0;
  const double y = sopra >= kNessuno ? sotto + 1 : (sopra + sotto) / 2;
  if (!esiste || sotto >= kNessuno || !(sopra > sotto)) {
    ADD_FAILURE() << "layer " << strato << " cannot be clicked on side " << lato;
  } else {
    MouseDownInput(*input, Qt::LeftButton, RoundInt(x * ScalaDisegno), RoundInt(y * ScalaDisegno));
  }
  delete input;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  AzzeraRegistro();
}

}  // namespace finestre
