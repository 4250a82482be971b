// The ground and phase windows' rows of the table of input windows
// (test_FinestreInput.cpp runs them, in both languages).

#include <QDialog>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmassegnaterreno.h"
#include "dialogs/input/U_frmcarfase.h"
#include "dialogs/input/U_frmcarfase2.h"
#include "dialogs/input/U_frmcarfase3.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "dialogs/input/U_frmcoloreterreno.h"
#include "dialogs/input/U_frmdeffasi.h"
#include "dialogs/input/U_frmdefterreno2.h"
#include "dialogs/input/U_frmdettaglistrato.h"
#include "dialogs/input/U_frmfalda.h"
#include "dialogs/input/U_frmlocalitasisma.h"
#include "dialogs/input/U_frmprofilo.h"
#include "dialogs/input/U_frmstratigrafia.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/dialogs/input/ProvaTerreno.h"

namespace test_FinestreTerreno {

using finestre::Finestra;

// The working operation the phase operation dialogs edit, as the phases
// dialog keeps one.
REC_FASE operazione;
// Passed by address to TfrmCarFase together with operazione, so it must outlive the call that
// builds the table. No row resets it.
std::int32_t sisma = 0;

// The three phase operation rows share operazione, so each prepara assigns it whole before its
// dialog opens; otherwise the edits of the row before would remain. Those dialogs get its address
// through RunModalDialog, with no ModifyItem between, and their rows leave copia false and list no
// change messages.
std::vector<Finestra> Tabella() {
  return {
      {.unit = "U_frmprofilo", .apri = [](QWidget* main) { return new TfrmProfilo(main, nullptr); }},
      {.unit = "U_frmstratigrafia", .apri = [](QWidget* main) { return new TfrmStratigrafia(main); }},
      {.unit = "U_frmdettaglistrato", .prepara = [] { Lavoro.tipoProblema = PROBLEMA_VERIFICA; },
       .esegui = [](QWidget* main) { return EseguiDettagliStrato(main, 0); }, .campo = "ZUEdit7", .valido = "0.5",
       .fuori = "11", .memorizzato = [] { return Superfici[0].CoeffSpintaLaterale == 0.5; },
       .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmassegnaterreno",
       .prepara =
           [] {
             Lavoro.tipoProblema = PROBLEMA_VERIFICA;
             // Set before ModoStrati, because opening the layers mode is what builds the layers'
             // water loads.
             Superfici[0].FaldaMonte = 1;
             finestre::ModoStrati();
           },
       .esegui =
           [](QWidget* main) {
             // The dialog is reached by a click in the drawing, not by a direct call. Layer 0 on
             // side 0 is clicked at x = 1, halfway between its two levels: with levels 0 and -4
             // that would be y = -2. The user of the dialog must be queued beforehand, since it
             // runs inside this call.
             finestre::AssegnaTerrenoDalDisegno(main, 0, 0);
             // The click gives back no result, so accepting and cancelling both end in 0 here;
             // what happened has to be read from the model.
             return 0;
           },
       .campo = "ZUEdit2",
       .valido = "500", .fuori = "9999999999", .memorizzato = [] { return Superfici[0].PressioneMonte == 500; },
       .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmdefterreno2",
       .esegui =
           [](QWidget* main) {
             // Needs a soil in the new project, as the row has no prepara.
             return ModifyItem<TERRENOBASE>(Terreni, 0,
                                            [main](TERRENOBASE* t) { return new TfrmDefTerreno2(main, 0, t); });
           },
       .campo = "ZUEdit2", .valido = "1900", .fuori = "200000",
       .memorizzato = [] { return Terreni[0].gamma == 1900; }, .messaggi = {kDataChangeAll}, .copia = true,
       .rompi =
           [] {
             // Both values go to zero because the message is about the pair: a soil with friction
             // alone or cohesion alone is an ordinary one.
             Terreni[0].phi = 0;
             Terreni[0].c = 0;
           },
       .messaggioChiusura = "Attenzione! Angolo di attrito e coesione nulli"},
      {.unit = "U_frmcoloreterreno",
       .esegui =
           [](QWidget* main) {
             // The dialog gets pointers straight into Terreni[0], so there is no copy to restore
             // and copia stays false. The addresses are taken only when the dialog is made, and
             // Terreni must not move its elements while it is open.
             return RunModalDialog(
                 [main] { return new TfrmColoreTerreno(main, &Terreni[0].stile, &Terreni[0].colore); });
           }},
      {.unit = "U_frmfalda", .prepara = [] { Lavoro.falda = 1; }, .esegui = ComandoFalda, .campo = "ZUEdit1",
       .valido = "2.5", .fuori = "-20", .memorizzato = [] { return Falda.profonditaMonte == 2.5; },
       .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmcarichifalda",
       .prepara =
           [] {
             // The water flag comes first, so that the loads are built from a layer that already
             // has it.
             Superfici[0].FaldaMonte = 1;
             BuildCarichiFalda(-1, 0);
           },
       .apri = [](QWidget* main) { return new TfrmCarichiFalda(main); }},
      {.unit = "U_frmlocalitasisma", .apri = [](QWidget* main) { return new TfrmLocalitaSisma(main, ParametriSito); }},
      {.unit = "U_frmdeffasi",
       .prepara = [] { OperazioniFase = {prova_terreno::Scavo(0, 1.5), prova_terreno::Scavo(1, 3.0)}; },
       .esegui = ComandoFasi, .copia = true},
      {.unit = "U_frmcarfase", .prepara = [] { operazione = prova_terreno::Scavo(0, 3.0); },
       .esegui =
           [](QWidget* main) { return RunModalDialog([main] { return new TfrmCarFase(main, &sisma, &operazione); }); },
       .campo = "ZUEdit1", .valido = "2.5", .fuori = "101", .memorizzato = [] { return operazione.hScavo == 2.5; }},
      {.unit = "U_frmcarfase2",
       .prepara =
           [] {
             // The support is made first, so that the insertion operation on the next line has one
             // to act on. In this row the field and the model count phases alike: typing 2 stores
             // fase = 2.
             prova_terreno::Vincoli({-1.0});
             operazione = prova_terreno::Op(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 0);
           },
       .esegui =
           [](QWidget* main) { return RunModalDialog([main] { return new TfrmCarFase2(main, 0, &operazione); }); },
       .campo = "ZUEdit2", .valido = "2", .fuori = "101", .memorizzato = [] { return operazione.fase == 2; }},
      {.unit = "U_frmcarfase3",
       .prepara =
           [] {
             operazione = prova_terreno::Op(0, FASE_FALDA_STRATI, AZIONE_INSERIMENTO);
             // Op is given no layer data, so the two entries are made here, before the dialog
             // opens on them.
             operazione.faldaStrati.SetCount(2);
           },
       .esegui = [](QWidget* main) { return RunModalDialog([main] { return new TfrmCarFase3(main, &operazione); }); },
       .campo = "ZUEdit4", .valido = "3", .fuori = "101", .memorizzato = [] { return operazione.fase == 3; }},
  };
}

}  // namespace test_FinestreTerreno

// Defined outside the namespace above because the header declares it in finestre. Each call builds
// a new table, but the rows of all of them work on the same operazione and sisma.
std::vector<finestre::Finestra> finestre::FinestreTerreno() { return test_FinestreTerreno::Tabella(); }
