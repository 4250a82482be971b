#include "tests/dialogs/lists/OpzioniDiProva.h"

#include <QTabWidget>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmcombinazioni2.h"
#include "dialogs/input/U_frmnuovo.h"
#include "dialogs/lists/ComandiElenchi.h"
#include "model/NuovoLavoro.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace opzioni {

namespace {

void Dimentica() {
  AzzeraRegistro();
  SetDialogoOpzioniLettura({});
  SetDialogoOpzioniGenerazione({});
}

}  // namespace

void OpzioniTest::SetUp() {
  kit::WindowTest::SetUp();
  RipristinaModello();
  InitNuovoLavoro();
  Dimentica();
  InstallaComandiElenchi();
}

void OpzioniTest::TearDown() {
  Dimentica();
  kit::WindowTest::TearDown();
  RipristinaModello();
}

int OpzioniTest::Gioca(const std::function<int()>& comando, const std::function<int(TZUForm&)>& gioca) {
  ui.QueueDialog([&](QDialog& dialog) {
    kit::Show(dialog);
    return gioca(static_cast<TZUForm&>(dialog));
  });
  return comando();
}

std::vector<std::string> OpzioniTest::Messaggi() const {
  std::vector<std::string> testi;
  for (const ScriptedServices::Message& m : ui.Messages()) testi.push_back(m.text);
  return testi;
}

void Scrivi(TZUForm& form, const std::string& edit, const QString& text, bool lascia) {
  TZUEdit* e = form.Edit(edit);
  ASSERT_NE(e, nullptr) << edit;
  if (QTabWidget* tabs = form.Pages())
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(e)) tabs->setCurrentIndex(i);
  kit::Type(e, text);
  if (lascia) kit::Leave(e);
}

bool MessaggioIntervallo(const ScriptedServices& ui) {
  return !ui.Messages().empty() && ui.Messages().back().text.rfind("Valore fuori dai limiti ammessi [", 0) == 0;
}

}  // namespace opzioni
