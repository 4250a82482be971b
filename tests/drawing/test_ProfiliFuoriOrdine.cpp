// Ground profiles a data file holds out of the order the profile windows
// keep (a vertex gone back past the one before it, a vertical step at the
// far end, a vertex on another, the wall's vertex off the wall), opened
// with the stored results: every view of the graphics window at every step,
// the graphic input window in every mode and each phase's detail are drawn
// whole, with no text that is no number.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/U_gestionefasi.h"
#include "model/RisultatiPassi.h"
#include "platform/ScriptedServices.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProfiliFuoriOrdine.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_profili_fuori_ordine {

using viste_prova::Disegno;

// No figure that is no number, nor an int32's end, as printf would write it.
bool TestoNumerico(const std::string& t) {
  static const std::regex r("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)|2147483647|2147483648", std::regex::icase);
  return !std::regex_search(t, r);
}

void Controlla(const Disegno& d, const std::string& nome) {
  SCOPED_TRACE(nome);
  viste_prova::Registrazione r;
  viste_prova::Registra(r, d);
  for (const std::string& t : r.Testi()) EXPECT_TRUE(TestoNumerico(t)) << t;
  viste_prova::Disegna(d, 400, 300);
}

TEST(ProfiliFuoriOrdine, EveryViewIsDrawnWholeOverAProfileOutOfOrder) {
  for (const ProfiloFuoriOrdine& g : ProfiliFuoriOrdine()) {
    SCOPED_TRACE(g.nome);
    ScriptedServices ui;
    ScopedPlatformServices installato{ui};
    CostruisciParatiaProva();
    g.guasta();
    const ParatiaRiaperta riaperta = SalvaERiapriParatiaProva();
    ASSERT_TRUE(riaperta.salvato && riaperta.letto);
    EXPECT_NE(Lavoro.risultati, 0) << "the stored results were dropped";
    const int passi = int(PassiAnalisi.size());
    for (int vista : {VISTA_PROFILO, VISTA_SEZIONE, VISTA_PIANTA, VISTA_SOLLECITAZIONI, VISTA_PRESSIONI,
                      VISTA_SPINTE, VISTA_CUNEI, VISTA_DEFORMATA, VISTA_STABILITA, VISTA_TIRANTI})
      for (int passo = -1; passo < passi; ++passo)
        Controlla(viste_prova::Vista(vista, passo), "view " + std::to_string(vista) + " step " + std::to_string(passo));
    for (int modo = 0; modo <= 5; ++modo) Controlla(viste_prova::Input(modo, 0), "input mode " + std::to_string(modo));
    for (int fase = 0; fase < int(ProfiliFase.size()); ++fase)
      Controlla(viste_prova::DettaglioFase(fase), "phase " + std::to_string(fase));
    RipristinaParatiaProva();
  }
}

}  // namespace test_profili_fuori_ordine
