// The table of the load and support windows (FinestreInput.h): one row a
// window, for the paths every input window shares (test_FinestreInput.cpp).

#include <QDialog>

#include "controls/Zu_runner.h"
#include "dialogs/input/U_frmarmcordoli.h"
#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmcoeffpsi.h"
#include "dialogs/input/U_frmcombinazioni2.h"
#include "dialogs/input/U_frmcondizione.h"
#include "dialogs/input/U_frmdefcarico.h"
#include "dialogs/input/U_frmdefcaricoprof.h"
#include "dialogs/input/U_frmdefcordolo.h"
#include "dialogs/input/U_frmdefpuntone.h"
#include "dialogs/input/U_frmdeftirante.h"
#include "dialogs/input/U_frmdefvincolo.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "dialogs/input/U_frmtipotiro.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/OperazioniModello.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tiranti.h"
#include "model/Vincolo.h"
#include "section/Qor_verifica_cordoli.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace finestre_carichi {

// These three are handed to their dialogs by address. They sit at namespace scope because the row
// lambdas run after FinestreCarichi has returned, when its locals are gone. No row sets them
// again, so a value changed in one run is still there in the next.
cPoint3D psi;
std::int32_t tiro = 0;
std::int32_t cadute = 1;

// Three conditions and two base combinations of two of them.
void ConCombinazioni() {
  AddCondizioni();
  Lavoro.nCondizioni = 3;
  // Indexing adds no element, so Condizioni must already hold one here.
  Condizioni[0].tipo = CONDIZIONE_P;
  // Gives conditions 0, 1 and 2 a load each, so that none of the three is empty.
  for (int i = 0; i < 3; ++i) {
    CARICO carico;
    carico.condizione = i;
    CarichiParatia.Add(carico);
  }
  cCOMBINAZIONE c;
  // Condition 0 enters with 1.3 and condition 1 with 1.5, while condition 2 stays out, so a
  // combination covers fewer conditions than the model has. Position and condition number coincide
  // here, so dominante = 1 points at the 1.5 entry read either way.
  c.AddCondizione(0, 1.3);
  c.AddCondizione(1, 1.5);
  c.dominante = 1;
  // assign drops the combinations already there, so the vector holds exactly the two equal copies
  // that nCombinazioniBase counts on the next line.
  CombinazioniBase.assign(2, c);
  Lavoro.nCombinazioniBase = 2;
}

// The item dialog `make` on a copy of element `i` of a std::vector.
template <class T, class Make>
int Modifica(std::vector<T>& v, int i, Make make) {
  // The element is looked up by a callable and not passed as a pointer, since a vector that grows
  // may move its elements. With two elements, i = 1 gives &v[1] and i = 2 gives null. Only the
  // upper end is tested, so i must be 0 or more.
  return ModifyItem<T>([&v, i]() -> T* { return i < int(v.size()) ? &v[std::size_t(i)] : nullptr; }, make);
}

}  // namespace finestre_carichi

// Rows name their fields in the order Finestra declares them, as designated initializers require;
// a field left out keeps its default, an empty function or string or false. Gioca uses apri when
// it is set and esegui otherwise, so a row gives one of the two. The lambdas capture nothing from
// here and work on the global model, so they act on whatever project is current when they are
// called.
std::vector<finestre::Finestra> finestre::FinestreCarichi() {
  using namespace finestre_carichi;
  return {
      {.unit = "U_frmcarichiparatia", .prepara = ConCombinazioni,
       .apri = [](QWidget* main) { return new TfrmCarichiParatia(main, nullptr); }},
      {.unit = "U_frmcarichiprof", .apri = [](QWidget* main) { return new TfrmCarichiProf(main, nullptr); }},
      {.unit = "U_frmdefcarico", .prepara = [] { CarichiParatia.Add(CARICO()); },
       .esegui =
           [](QWidget* main) {
             // The dialog edits the copy c, so 1500 has to pass from there into CarichiParatia[0],
             // where memorizzato looks for it.
             return ModifyItem<CARICO>(CarichiParatia, 0, [main](CARICO* c) { return new TfrmDefCarico(main, c, true); });
           },
       .pagina = "TsConcentrato", .campo = "ZUEdit2", .valido = "1500", .fuori = "9999999",
       .memorizzato = [] { return CarichiParatia[0].fx == 1500; }, .messaggi = {kDataChangeAll}, .copia = true,
       .rompi = [] { CarichiParatia[0].punto.y = -5; }, .messaggioChiusura = "Carico al di fuori della paratia!"},
      {.unit = "U_frmdefcaricoprof",
       .prepara =
           [] {
             // The load is made distributed to match the TsDistribuito tab, where the field is. It
             // runs from 1 to 1.5; rompi moves the start to -2, which is still before the end, so
             // it is the negative abscissa that the closing check meets, not a reversed order.
             CARICO carico;
             carico.tipo = CARICO_DISTRIBUITO;
             carico.p1.x = 1;
             carico.p2.x = 1.5;
             CarichiProfilo.Add(carico);
           },
       .esegui =
           [](QWidget* main) {
             return ModifyItem<CARICO>(CarichiProfilo, 0, [main](CARICO* c) { return new TfrmDefCaricoProf(main, c); });
           },
       .pagina = "TsDistribuito", .campo = "ZUEdit6", .valido = "2000", .fuori = "100000000",
       .memorizzato = [] { return CarichiProfilo[0].q1 == 2000; }, .messaggi = {kDataChangeAll}, .copia = true,
       .rompi = [] { CarichiProfilo[0].p1.x = -2; }, .messaggioChiusura = "Ascisse non corrette!"},
      {.unit = "U_frmcondizione",
       .esegui =
           [](QWidget* main) {
             // There is no prepara, so the new project must come with a condition: on an empty
             // vector the lookup would give null and memorizzato would index past the end.
             return Modifica(Condizioni, 0, [main](CONDIZIONE* c) { return new TfrmCondizione(main, 0, c); });
           },
       .campo = "ZUEdit45", .valido = "0.7", .fuori = "200", .memorizzato = [] { return Condizioni[0].psi0 == 0.7; },
       .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmcoeffpsi",
       .esegui = [](QWidget* main) { return ScegliCoeffPsi(main, &psi); }},
      {.unit = "U_frmcombinazioni2", .prepara = ConCombinazioni,
       .esegui = [](QWidget* main) { return ComandoCombinazioni(main); }},
      {.unit = "U_frmdeftirante", .prepara = [] { FileTiranti.Add(FILE_TIRANTI()); },
       .esegui =
           [](QWidget* main) {
             // The row of anchors is a default one added by prepara. rompi ties it to beam 9,
             // which this project does not define.
             return ModifyItem<FILE_TIRANTI>(FileTiranti, 0,
                                             [main](FILE_TIRANTI* f) { return new TfrmDefTirante(main, f, 0, 0); });
           },
       .campo = "ZUEdit2", .valido = "2", .fuori = "0.1", .memorizzato = [] { return FileTiranti[0].interasse == 2; },
       .messaggi = {kDataChangeAll}, .copia = true, .rompi = [] { FileTiranti[0].cordolo = 9; },
       .messaggioChiusura = "Numero cordolo della fila non definito"},
      {.unit = "U_frmtipotirante",
       .esegui =
           [](QWidget* main) {
             // This type too must come with the new project, as nothing here adds one.
             return ModifyItem<cTipoTirante>(TipiTiranti, 0,
                                             [main](cTipoTirante* t) { return new TfrmTipoTirante(main, t); });
           },
       .pagina = "TsGenerali", .campo = "ZUEdit18", .valido = "15", .fuori = "0.5",
       .memorizzato = [] { return TipiTiranti[0].diametroPerforazione == 15; }, .messaggi = {kDataChangeAll},
       .copia = true},
      {.unit = "U_frmtipotiro",
       .esegui =
           [](QWidget* main) { return RunModalDialog([main] { return new TfrmTipoTiro(main, &tiro, &cadute); }); }},
      {.unit = "U_frmdefcordolo",
       .prepara =
           [] {
             InitCordoli(2);
             // Moves the second beam away from the first, which stays at 0. rompi sets it back to
             // 0, on top of the first, and the message counts from 1, so its "nr. 1" is
             // Cordoli[0].
             Cordoli[1].Quota = 2;
           },
       .esegui =
           [](QWidget* main) {
             return Modifica(Cordoli, 1, [main](CORDOLO* c) { return new TfrmDefCordolo(main, c, 1, 0); });
           },
       .campo = "ZUEdit2", .valido = "60", .fuori = "2", .memorizzato = [] { return Cordoli[1].Base == 60; },
       .messaggi = {kDataChangeAll}, .copia = true, .rompi = [] { Cordoli[1].Quota = 0; },
       .messaggioChiusura = "Posizione cordolo errata. Sovrapposizione con il cordolo nr. 1"},
      // Checked before it opens, so that opening changes nothing.
      {.unit = "U_frmarmcordoli",
       .prepara =
           [] {
             // Must come before CheckCordoli, as it creates the beams and sizes RisCordoli to
             // match. It leaves sst at 20, so finding 15 afterwards proves that the edit was
             // stored.
             prova_input::CordoliArmati(2, 5000);
             CheckCordoli(1);
           },
       .esegui = ModificaArmatureCordoli, .campo = "ZUEdit6", .valido = "15", .fuori = "2",
       .memorizzato = [] { return RisCordoli[0].sst == 15; }, .messaggi = {MSG_DATACNG}, .copia = true},
      {.unit = "U_frmdefpuntone", .prepara = [] { FilePuntoni.emplace_back(); },
       .esegui =
           [](QWidget* main) {
             // FilePuntoni is a std::vector, like Condizioni and Cordoli, and so goes through
             // Modifica.
             return Modifica(FilePuntoni, 0, [main](cFilePuntoni* f) { return new TfrmDefPuntone(main, f, 0); });
           },
       .pagina = "TsGeometria", .campo = "ZUEdit2", .valido = "2", .fuori = "20",
       .memorizzato = [] { return FilePuntoni[0].Interasse == 2; }, .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmdefvincolo", .prepara = [] { Vincoli.Add(VINCOLO{-1.0, 1, 0}); },
       .esegui =
           [](QWidget* main) {
             // The support starts at -1, so reading -2 shows a stored edit. As -2 is accepted and
             // -5 refused, the lower limit on this project lies between them.
             return ModifyItem<VINCOLO>(Vincoli, 0, [main](VINCOLO* v) { return new TfrmDefVincolo(main, v); });
           },
       .campo = "ZUEdit1", .valido = "-2", .fuori = "-5", .memorizzato = [] { return Vincoli[0].quota == -2; },
       .messaggi = {kDataChangeAll}, .copia = true},
  };
}
