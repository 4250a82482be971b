// Ground profiles a data file holds out of the order the profile windows
// keep, opened with the stored results on every wall: the signed report and
// summary are written whole, in both languages, with the results kept and
// no figure that is no number.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "model/Dati.h"
#include "platform/ScriptedServices.h"
#include "tests/fixture/ProfiliFuoriOrdine.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_profili_relazione {

// A figure that is no number, or an int32's end, as printf would write it.
const std::regex& NonNumero() {
  static const std::regex r("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)|2147483647|2147483648", std::regex::icase);
  return r;
}

TEST(ProfiliRelazione, TheDocumentsAreWrittenWholeOverAProfileOutOfOrder) {
  risultati_prova::ControlliAllaLettura controlli;
  for (TipoProva tipo : {TipoProva::Pali, TipoProva::SezioneT, TipoProva::PaliConMuro})
    for (const ProfiloFuoriOrdine& g : ProfiliFuoriOrdine()) {
      SCOPED_TRACE(std::string(g.nome) + ", wall " + std::to_string(int(tipo)));
      ScriptedServices ui;
      ScopedPlatformServices installato{ui};
      CostruisciParatiaProva({.tipo = tipo});
      g.guasta();
      risultati_prova::VerificaSalvaERiapri();
      EXPECT_NE(Lavoro.risultati, 0) << "the stored results were dropped";
      const std::string documenti = risultati_prova::DocumentiFirmati();
      std::smatch m;
      EXPECT_FALSE(std::regex_search(documenti, m, NonNumero())) << m.str();
      RipristinaParatiaProva();
    }
}

}  // namespace test_profili_relazione
