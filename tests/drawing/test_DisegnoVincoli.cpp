// Which constraints a view shows.

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/DisegnoVincoli.h"
#include "drawing/VistaGrafica.h"
#include "model/Dati2.h"
#include "model/OpzioniAnalisi.h"
#include "model/U_gestionefasi.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoDiProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_vincoli {

using viste_prova::Registrazione;

// Checks whether DrawVincoli draws anything at all for a given view, step, phase and pair of
// global settings. One constraint is taken out by an operation added at phase 2, and each row then
// draws onto a fresh recording. The result views get their phase through `passo` with `fase` at
// -1, while the input window rows give the same number in both.
TEST(Vincoli, ShownByViewStepAndPhase) {
  ParatiaProva progetto;
  // The constraint goes in at phase 0 and comes out at phase 2.
  OperazioniFase.push_back(OperazioneFase(2, FASE_VINCOLO, AZIONE_RIMOZIONE, 0, 7.0));
  // The removal was appended at the end, so the list is put back in phase order; a stable sort
  // leaves operations of the same phase in their earlier order.
  std::stable_sort(OperazioniFase.begin(), OperazioniFase.end(),
                   [](const REC_FASE& a, const REC_FASE& b) { return a.fase < b.fase; });
  struct Caso {
    const char* nome;
    int vista, passo, fase;
    std::int32_t analisi, soloAttivi;
    bool disegnato;
  };
  // At step 2 of VISTA_PROFILO, changing either the analysis type or `soloAttivi` alone brings the
  // removed constraint back.
  const Caso casi[] = {
      {"wall-only view: never", VISTA_SEZIONE, -1, -1, ANALISI_FASI, 1, false},
      {"result view, phase 1", VISTA_PROFILO, 1, -1, ANALISI_FASI, 1, true},
      {"result view, phase 2: removed", VISTA_PROFILO, 2, -1, ANALISI_FASI, 1, false},
      {"combinations: every constraint", VISTA_PROFILO, 2, -1, ANALISI_COMBINAZIONI, 1, true},
      {"all supports asked for", VISTA_PROFILO, 2, -1, ANALISI_FASI, 0, true},
      {"input window at phase 2", kVistaInput, 2, 2, ANALISI_FASI, 1, false},
      {"input window at phase 0", kVistaInput, 0, 0, ANALISI_FASI, 1, true},
  };
  for (const Caso& c : casi) {
    // Both settings are globals, so each row sets both and none inherits the previous row's.
    OpzioniAnalisi.tipoAnalisi = c.analisi;
    OpzioniDisegno.soloElementiAttivi = c.soloAttivi;
    Registrazione r;
    DrawVincoli(&r.ctx, c.vista, c.passo, c.fase);
    EXPECT_EQ(!r.canvas.Calls().empty(), c.disegnato) << c.nome;
  }
}

}  // namespace test_disegno_vincoli
