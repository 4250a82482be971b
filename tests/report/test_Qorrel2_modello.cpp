// The stored model chapter and the declarations.

#include <gtest/gtest.h>

#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Materiali.h"
#include "model/RisultatiMemorizzati.h"
#include "report/Qorrel2.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_modello {

using namespace capitoli_prova;
using risultati_prova::Corpo;
using risultati_prova::Scritto;
using Celle = std::vector<std::string>;

// Builds an element with fixed inertia, kv and unit weight, leaving area and modulus to the
// caller. A one-node element passes -1 as its second node.
ELEMENTO Elemento(std::int32_t tipo, std::int32_t i, std::int32_t j, double a = 100, double e = 300000) {
  ELEMENTO el;
  el.tipo = tipo;
  el.nodoI = i;
  el.nodoJ = j;
  el.A = a;
  el.In = 5000;
  el.E = e;
  el.kv = 0.25;
  el.gamma = 2500;
  return el;
}

// A check with four steps on nodes 0, 100 and 200 cm down: two beams, a
// one-node spring, an anchor and an unnamed element in step 0; steps 1 and
// 2 share their springs; step 3 has none.
struct Modello {
  // Declared first so that it exists before the constructor body fills the globals and adds steps
  // through it.
  RisultatiDiProva ris;
  Modello() {
    Lavoro.tipoProblema = PROBLEMA_VERIFICA;
    RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
    MetodoVerifica.metodo = 1;
    Relazione.Combinazioni.Clear();
    for (int k = 0; k < 4; ++k) {
      ris.AggiungiPasso(1);
      // One selection flag goes in per step, in step order: step 0 is left out of the report,
      // steps 1 to 3 are in.
      Relazione.Combinazioni.Add(k == 0 ? 0 : 1);
    }
    LPointR nodi;
    for (int k = 0; k < 3; ++k) nodi.Add(cPoint2D(0, 100.0 * k));
    NodiPassi.assign(4, nodi);
    Lista<ELEMENTO> passo0;
    // The rows expected below give the kinds their labels: 0 is a beam above ground, 1 a buried
    // beam, 6 a buried spring, 2 an anchor, and 5 has no label.
    for (const ELEMENTO& e : {Elemento(0, 0, 1), Elemento(1, 1, 2), Elemento(6, 2, -1, 50, 12.5),
                              Elemento(2, 0, 2, 1.5, 2e6), Elemento(5, 1, 2)})
      passo0.Add(e);
    Lista<ELEMENTO> molle;
    molle.Add(Elemento(4, 0, -1, 20, 3));
    molle.Add(Elemento(6, 1, -1, 0, 3));  // no area: not a spring of the table
    // Steps 1 and 2 hold equal lists, which brings out the "same as the previous" sentence; the
    // empty last list is a change from them.
    ModelloPassi = {passo0, molle, molle, Lista<ELEMENTO>()};
  }
};

TEST(Modello, BeamsOfStepZeroThenSpringsOnlyWhenTheyChangeWithTheAnchorsAndStruts) {
  Modello dati;
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviModello(); }, true);
  const auto righe = Corpo(rtf);
  // Two beams and one spring. The beams come from step 0 although it is not selected, and the
  // spring without area gets no row.
  ASSERT_EQ(righe.size(), 3u);
  // w = 100 cm x 2500 kg/m3 x 1e-6 x 100 cm2
  EXPECT_EQ(righe[0], (Celle{"1", "0.50", "100.00", "100.00", "5000", "300000", "25.00", "Fuori terra"}));
  EXPECT_EQ(righe[1][7], "Interrato");
  EXPECT_EQ(righe[2], (Celle{"1", "0.00", "20.00", "3.000", "0.250", "Molla fuori terra"}));
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "\nModello\n"));
  EXPECT_EQ(Conta(testo, "Modello uguale alla combinazione/fase precedente"), 1);  // step 3 repeats step 2
  // Step 4 has no springs: its set differs from step 3's, so an empty table.
  EXPECT_EQ(Conta(rtf, "\\trhdr"), 6);
}

TEST(Modello, OneNodeElementsAndUnnamedKindsInTheAnchorTable) {
  Modello dati;
  // Reverses the fixture's selection, so step 0 is the only step reported and its spring, anchor
  // and unnamed element follow the two beams.
  Relazione.Combinazioni[0] = 1;
  Relazione.Combinazioni[1] = Relazione.Combinazioni[2] = Relazione.Combinazioni[3] = 0;
  const auto righe = Corpo(Scritto([](RelazioneQOR& r) { r.ScriviModello(); }, false));
  ASSERT_EQ(righe.size(), 5u);
  // The first cell is the element's position in its step's list, here third after the beams. Node
  // 2 lies at 200 cm, hence 2.00.
  EXPECT_EQ(righe[2], (Celle{"3", "2.00", "50.00", "12.500", "0.250", "Molla interrata"}));
  // Nodes 0 and 2 put the midpoint at 1.00 m and the length at 2.00 m.
  EXPECT_EQ(righe[3], (Celle{"4", "1.00", "2.00", "1.50", "2000000", "Tirante"}));
  // An element of an unnamed kind keeps its row, with the label cell blank.
  EXPECT_EQ(righe[4][5], "");
}

TEST(Modello, TheFirstStepWithoutSpringsIsTheSameAsNothingAndADesignHasTheHeadingOnly) {
  Modello dati;
  // Only the last step stays selected, and it has no springs. No set was printed before it, so
  // empty equals empty and the sentence appears in place of a table.
  for (int k = 0; k < 3; ++k) Relazione.Combinazioni[k] = 0;
  EXPECT_TRUE(Contiene(Piano(Scritto([](RelazioneQOR& r) { r.ScriviModello(); }, false)),
                       "Modello uguale alla combinazione/fase precedente"));
  // The model data stay loaded, so the problem type alone must suppress the tables.
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  const std::string progetto = Scritto([](RelazioneQOR& r) { r.ScriviModello(); }, false);
  EXPECT_TRUE(Contiene(Piano(progetto), "Modello"));
  EXPECT_TRUE(NonContiene(progetto, "\\trowd"));
}

TEST(Dichiarazioni, OnlyUnderNtcWithTheDesignersNameEscapedAndTheProgramsTitle) {
  RisultatiDiProva ris;
  for (std::int32_t normativa : {NORMATIVA_DM88_TA, NORMATIVA_DM88_SL}) {
    Lavoro.normativa = normativa;
    EXPECT_TRUE(Scritto([](RelazioneQOR& r) { r.ScriviDichiarazioni(); }, false).empty());
  }
  Lavoro.normativa = NORMATIVA_NTC2008;
  // Braces and the backslash are RTF control characters: unescaped they would break the document's
  // groups, so the name must come back from the plain text exactly as typed.
  DatiGenerali.progettista = "Ing. {Rossi} \\ #1";
  // Written with the English flag, yet the sentences expected below are Italian.
  const std::string rtf = Scritto([](RelazioneQOR& r) { r.ScriviDichiarazioni(); }, true);
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)"));
  EXPECT_TRUE(Contiene(testo, "Il sottoscritto Ing. {Rossi} \\ #1, in qualità di calcolatore"));
  EXPECT_TRUE(Contiene(testo, "( Ing. {Rossi} \\ #1 )"));
  EXPECT_TRUE(Contiene(testo, "capitolo 7 del DM 14/01/2008."));
  EXPECT_TRUE(Contiene(testo, "Titolo\tVelmo * QOR 16.0"));
  EXPECT_TRUE(Contiene(rtf, "\\page"));
  Lavoro.normativa = NORMATIVA_NTC2018;
  // An empty name must leave the sentence and the signature brackets in place around the gap.
  DatiGenerali.progettista.clear();
  const std::string vuoto = Piano(Scritto([](RelazioneQOR& r) { r.ScriviDichiarazioni(); }, false));
  EXPECT_TRUE(Contiene(vuoto, "Il sottoscritto , in qualità"));
  EXPECT_TRUE(Contiene(vuoto, "(  )"));
  EXPECT_TRUE(Contiene(vuoto, "DM 17/01/2018."));
}

}  // namespace test_modello
