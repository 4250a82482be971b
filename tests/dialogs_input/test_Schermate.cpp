// Pictures of every window of the load and support dialogs, in both
// languages, as <unit>_it.png and <unit>_en.png beside the test program.

#include <QDialog>

#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmcoeffpsi.h"
#include "dialogs/input/U_frmcondizione.h"
#include "dialogs/input/U_frmdefcarico.h"
#include "dialogs/input/U_frmdefcaricoprof.h"
#include "model/Carico.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "tests/dialogs_input/ProvaInput.h"

namespace test_Schermate {

struct Finestra {
  std::string unit;
  std::function<TZUForm*(QWidget* main)> apri;
};

CARICO caricoProva;
cPoint3D psiProva;

std::vector<Finestra> Tabella() {
  return {
      {"U_frmcarichiparatia", [](QWidget* m) { return new TfrmCarichiParatia(m, nullptr); }},
      {"U_frmcarichiprof", [](QWidget* m) { return new TfrmCarichiProf(m, nullptr); }},
      {"U_frmdefcarico", [](QWidget* m) { return new TfrmDefCarico(m, &caricoProva, true); }},
      {"U_frmdefcaricoprof", [](QWidget* m) { return new TfrmDefCaricoProf(m, &caricoProva); }},
      {"U_frmcondizione", [](QWidget* m) { return new TfrmCondizione(m, 0, &Condizioni[0]); }},
      {"U_frmcoeffpsi", [](QWidget* m) { return new TfrmCoeffPsi(m, &psiProva); }},
  };
}

class Schermate : public prova_input::DialogoTest {};

TEST_F(Schermate, EveryWindowInBothLanguages) {
  for (bool inglese : {false, true}) {
    English(inglese);
    for (const Finestra& f : Tabella()) {
      caricoProva = CARICO();
      TZUForm* w = f.apri(&main);
      kit::Show(*w);
      kit::Screenshot(*w, f.unit + (inglese ? "_en" : "_it"));
      w->Discard();
      delete w;
    }
  }
}

}  // namespace test_Schermate
