// Values no wall can have, in a project saved before the dialogs refused
// them (tests/fixture/ValoriImpossibili.h). Opened and checked, such a
// project lists the error of checks the value makes meaningless; its report,
// in both languages, prints "--" for a quantity the value leaves without one
// (with every cost summed from it), never a number in exponent form nor a
// negative quantity.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/Dati2.h"
#include "model/RisultatiPassi.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ValoriImpossibili.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_valori_impossibili {

using capitoli_prova::Contiene;
using capitoli_prova::Piano;

using risultati_prova::CapitoloComputo;
using risultati_prova::CodiciErrori;

// What the Italian quantities chapter prints of each case's value.
const std::map<std::string, std::vector<std::string>> kNonCalcolabili = {
    {"stem face at 90",
     {"Spessore base paramento\t--\t[m]", "Volume calcestruzzo\t[mc] \t--", "Costo totale muro in testa\tEuro\t--",
      "Costo totale dell'opera\tEuro\t--"}},
    {"stem face past 90", {"Spessore base paramento\t--\t[m]", "Costo per metro lineare\tEuro\t--"}},
    {"T flange 100 in 50",
     {"Volume calcestruzzo\t(m3)\t--", "Scavo\t(m3)\t--", "Costo calcestruzzo (paratia)\tEuro\t--",
      "Costo totale dell'opera\tEuro\t--"}},
    {"anchor tube 50 x 60",
     {"Quantità acciaio tiranti\t(Kg)\t--", "Prezzo tirante per metro lineare \t(Euro)\t--",
      "Costo complessivo tiranti \t(Euro)\t--", "Costo totale dell'opera\tEuro\t--"}},
    {"code edition 7", {"Spinte e verifiche secondo: --"}},
    {"code edition -1 with anchors", {"Spinte e verifiche secondo: --"}},
    {"concrete factor 0 under the anchors' bond stress", {"aderenza acciaio-cls fbd= --"}},
    {"micropile tube 10 x 99",
     {"Peso del tubolare (D=10.00 mm; s=99.00 mm)\tkg/m\t--", "Quantità acciaio\t(Kg)\t--",
      "Costo acciaio (paratia)\tEuro\t--", "Costo per metro lineare\tEuro\t--"}},
};

TEST(ValoriImpossibili, AStoredValueFailsItsChecksAndPrintsNoNumberItHasNot) {
  static const std::regex esponente(R"(\d[eE][+-]?\d)");
  // A stored 1e300 printed whole: more digits than any quantity has.
  static const std::regex cifre(R"(\d{16,})");
  static const std::regex nonNumero(R"(\b-?(inf|nan)\b)", std::regex::icase);
  static const std::regex negativo(R"(\t-\d)");
  for (const ValoreImpossibile& c : ValoriImpossibili()) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cartella;
    ApriValoreImpossibile(c);
    RunVerifiche();
    const std::vector<std::int32_t> codici = CodiciErrori();
    if (c.errore) {
      EXPECT_NE(std::find(codici.begin(), codici.end(), c.errore), codici.end());
    }
    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    for (bool inglese : {false, true}) {
      const std::string testo = Piano(capitoli_prova::RelazioneCompleta(inglese));
      std::smatch m;
      EXPECT_FALSE(std::regex_search(testo, m, esponente)) << inglese << ": " << m.str(0);
      EXPECT_FALSE(std::regex_search(testo, m, cifre)) << inglese << ": " << m.str(0);
      EXPECT_FALSE(std::regex_search(testo, m, nonNumero)) << inglese << ": " << m.str(0);
      const std::string computo = CapitoloComputo(testo);
      ASSERT_FALSE(computo.empty());
      EXPECT_FALSE(std::regex_search(computo, negativo)) << inglese << ":\n" << computo;
      if (inglese) continue;
      const auto attesi = kNonCalcolabili.find(c.nome);
      if (attesi == kNonCalcolabili.end()) continue;
      for (const std::string& riga : attesi->second) EXPECT_TRUE(Contiene(testo, riga));
    }
  }
}

}  // namespace test_valori_impossibili
