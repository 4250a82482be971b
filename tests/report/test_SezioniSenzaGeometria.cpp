// A project whose data leave the wall no section, as a file can hold it: a
// micropile tube 10 mm wide and 99 mm thick, a cover that fills the
// diaphragm. Checked, saved and opened again, it lists the data's error, and
// its report states the stresses and crack widths of such a section as
// failing "--", never a number that is none ("INF", "inf", "nan"), nor the
// area of a tube that is no tube.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "model/Armatura.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati2.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Zu_files.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_sezioni_senza_geometria {

using capitoli_prova::Contiene;
using capitoli_prova::NonContiene;
using capitoli_prova::Piano;

bool HaErrore(std::int32_t codice) {
  for (int i = 0; i < ElencoErrori.Count(); ++i)
    if (ElencoErrori.Get(i).codice == codice) return true;
  return false;
}

TEST(SezioniSenzaGeometria, AReopenedProjectReportsItsChecksFailedWithoutNonNumbers) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    void (*guasta)();
    std::int32_t errore;
    std::vector<std::string> frasi;  // what the Italian report shows of it
  };
  const Caso casi[] = {
      {"micropile tube 10 x 99 mm", TipoProva::Micropali,
       [] {
         OpzioniArmature.diametroTubolare = 10;
         OpzioniArmature.spessoreTubolare = 99;
       },
       1116,
       // The envelope's critical stresses: σf, τf, σid and the step.
       {"Area della sezione del tubolare\t\t--\t[cmq]", "Aeff = --", "\n--|--|--|3|\n"}},
      {"diaphragm cover at its thickness", TipoProva::Setto, [] { OpzioniArmature.copriferro = 80; }, 1123,
       // The critical stresses (σc, σfi, σfs, each with its step), the critical crack width.
       {"|--|3|--|3|--|3|", "|0.300|--|"}},
  };
  static const std::regex nonNumero(R"(\b-?(inf|nan)\b)", std::regex::icase);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cartella;
    ParatiaProva progetto(c.tipo);
    // The excavated phases are quasi-permanent service steps, with a crack limit.
    for (std::size_t k = 2; k < PassiAnalisi.size(); ++k) PassiAnalisi[k].Tipo = COMBINAZIONE_SLEQ;
    AllocRisultatiVerifiche();
    c.guasta();
    RunVerifiche();
    ASSERT_EQ(ProjectSave(), 1);
    RipristinaParatiaProva();
    int nudo = 0;
    ASSERT_EQ(ProjectLoad(cartella.Zuq(), nudo), 1);
    EXPECT_TRUE(HaErrore(c.errore));

    Relazione.Combinazioni.Clear();
    for (std::size_t k = 0; k < PassiAnalisi.size(); ++k) Relazione.Combinazioni.Add(1);
    Relazione.SezioneOgni = 1;
    Relazione.PassoSezioni = 8;
    risultati_prova::CapitoliProgrammaRegistrati capitoli;
    for (bool inglese : {false, true}) {
      const std::string rtf = capitoli_prova::RelazioneCompleta(inglese);
      const std::string testo = Piano(rtf);
      EXPECT_FALSE(std::regex_search(testo, nonNumero)) << inglese;
      if (inglese) continue;
      for (const std::string& frase : c.frasi) EXPECT_TRUE(Contiene(testo, frase));
    }
  }
}

}  // namespace test_sezioni_senza_geometria
