// Pictures of every window of the load and support dialogs, in both
// languages, as <unit>_it.png and <unit>_en.png beside the test program.

#include <QDialog>
#include <QTabWidget>

#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmarmcordoli.h"
#include "dialogs/input/U_frmcoeffpsi.h"
#include "dialogs/input/U_frmcombinazioni2.h"
#include "dialogs/input/U_frmdefpuntone.h"
#include "dialogs/input/U_frmdeftirante.h"
#include "dialogs/input/U_frmdefvincolo.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "dialogs/input/U_frmtipotiro.h"
#include "dialogs/input/U_frmcondizione.h"
#include "dialogs/input/U_frmdefcarico.h"
#include "dialogs/input/U_frmdefcaricoprof.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "model/Carico.h"
#include "model/Condizione.h"
#include "model/Combinazione.h"
#include "model/Cordoli.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/OperazioniModello.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "tests/dialogs_input/ProvaInput.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_Schermate {

// prepara defaults to a lambda that does nothing, so rows may leave it out and the test can call
// it unchecked. unit names the picture, so the _tab2 rows need names of their own or they would
// share the first page's picture name.
struct Finestra {
  std::string unit;
  std::function<TZUForm*(QWidget* main)> apri;
  std::function<void()> prepara = [] {};
};

// Three conditions and a base combination of two of them.
void Combinazioni() {
  AddCondizioni();
  Lavoro.nCondizioni = 3;
  Condizioni[0].tipo = CONDIZIONE_P;
  cCOMBINAZIONE c;
  c.AddCondizione(0, 1.3);
  c.AddCondizione(1, 1.5);
  c.dominante = 1;
  // Replaces the list with two equal copies, and nCombinazioniBase below has to match that size.
  CombinazioniBase.assign(2, c);
  Lavoro.nCombinazioniBase = 2;
}

// Windows get these by address, so they must outlive them. The test resets only caricoProva; the
// others carry over from one window and language to the next.
CARICO caricoProva;
cPoint3D psiProva;
VINCOLO vincoloProva;
cFilePuntoni puntoneProva;
FILE_TIRANTI tiranteProva;
std::int32_t tiroProva = 0, caduteProva = 1;

// Addresses such as &Condizioni[0] and &TipiTiranti[0] are taken inside the lambdas, so they are
// read after the model has been rebuilt for that row and not when the table is made.
std::vector<Finestra> Tabella() {
  return {
      {"U_frmcarichiparatia", [](QWidget* m) { return new TfrmCarichiParatia(m, nullptr); }},
      {"U_frmcarichiprof", [](QWidget* m) { return new TfrmCarichiProf(m, nullptr); }},
      {"U_frmdefcarico", [](QWidget* m) { return new TfrmDefCarico(m, &caricoProva, true); }},
      {"U_frmdefcaricoprof", [](QWidget* m) { return new TfrmDefCaricoProf(m, &caricoProva); }},
      {"U_frmcondizione", [](QWidget* m) { return new TfrmCondizione(m, 0, &Condizioni[0]); }},
      {"U_frmcoeffpsi", [](QWidget* m) { return new TfrmCoeffPsi(m, &psiProva); }},
      {"U_frmcombinazioni2", [](QWidget* m) { return new TfrmCombinazioni2(m); }, Combinazioni},
      {"U_frmdefvincolo", [](QWidget* m) { return new TfrmDefVincolo(m, &vincoloProva); }},
      {"U_frmdefpuntone", [](QWidget* m) { return new TfrmDefPuntone(m, &puntoneProva, 0); }},
      {"U_frmdefpuntone_tab2", [](QWidget* m) {
         auto* d = new TfrmDefPuntone(m, &puntoneProva, 0);
         // Pages count from 0, so this picks the second one, before the test shows the window and
         // takes its picture.
         d->Pages()->setCurrentIndex(1);
         return d;
       }},
      {"U_frmdeftirante", [](QWidget* m) { return new TfrmDefTirante(m, &tiranteProva, 0, 1); }},
      {"U_frmtipotirante", [](QWidget* m) { return new TfrmTipoTirante(m, &TipiTiranti[0]); }},
      {"U_frmtipotirante_tab2", [](QWidget* m) {
         auto* d = new TfrmTipoTirante(m, &TipiTiranti[0]);
         d->Pages()->setCurrentIndex(1);
         return d;
       }},
      {"U_frmdefcordolo", [](QWidget* m) { return new TfrmDefCordolo(m, &Cordoli[0], 0, 0); }},
      {"U_frmarmcordoli", [](QWidget* m) { return new TfrmArmCordoli(m); }, [] { prova_input::CordoliArmati(2, 5000); }},
      {"U_frmtipotiro", [](QWidget* m) { return new TfrmTipoTiro(m, &tiroProva, &caduteProva); }},
  };
}

class Schermate : public prova_input::DialogoTest {};

TEST_F(Schermate, EveryWindowInBothLanguages) {
  for (bool inglese : {false, true}) {
    English(inglese);
    for (const Finestra& f : Tabella()) {
      // SetUp has done this once, but rows such as U_frmcombinazioni2 change the model, so it is
      // rebuilt for each window. prepara has to come after, or its changes would be lost.
      RipristinaModello();
      InitNuovoLavoro();
      f.prepara();
      caricoProva = CARICO();
      TZUForm* w = f.apri(&main);
      kit::Show(*w);
      kit::Screenshot(*w, f.unit + (inglese ? "_en" : "_it"));
      // The window goes before the next pass rebuilds the model, because several windows were
      // given pointers into it.
      w->Discard();
      delete w;
    }
  }
}

}  // namespace test_Schermate
