// A combination's kind as a stored file may hold it, swept over the
// program's own range of kinds on every wall that stores its results by
// combinations. A kind the combinations window offers opens untold and
// keeps its checks; any other is told on opening and listed, and no check
// or document judges its step: what the documents print does not depend on
// which impossible kind the file holds, nor on the factors the engine
// stored for that step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/CampiDati.h"
#include "model/ClearLavoro.h"
#include "model/CampiSezioni.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/MaterialiVerifiche.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/VerificheMuro.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_tipo_combinazione_letto {

struct Aperto {
  std::string documenti;
  bool detto = false;     // the opening's list names the first combination's kind
  bool elencata = false;  // the error list says why its checks were not made
  int passateParatia = 0;  // sections of the first step whose check passes
};

// The stored verdict-bearing factors of the first step (its circles',
// hydraulic and rigid-body factors) pushed below any requirement: a
// document that judges the step with them prints a failing factor where it
// printed a passing one.
void FattoriFallenti() {
  for (std::vector<CERCHIO_CRITICO>& cerchi : CerchiCritici)
    if (!cerchi.empty()) cerchi[0].FS = 0.31;
  if (!RisIdraulica.empty()) RisIdraulica[0].FSSifonamento = RisIdraulica[0].FSSollevamento = 0.27;
  if (!RisCorpoRigido.empty()) RisCorpoRigido[0].FSRibaltamento = RisCorpoRigido[0].FSScorrimento = 0.23;
}

// Wall `tipo`, its results by combinations (the second one HYD with
// `idraulica`), the first combination of kind `kind`, saved and opened back.
Aperto Apri(TipoProva tipo, bool idraulica, std::int32_t kind, bool fallenti) {
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo, .combinazioni = true, .idraulica = idraulica});
  MetodoVerifica.metodo = 2;
  Combinazioni[0].tipo = kind;
  // A kind the window offers is its step's too, as the engine stores it.
  if (limiti::kTipoCombinazione.Contiene(kind)) PassiAnalisi[0].Tipo = kind;
  if (fallenti) FattoriFallenti();
  risultati_prova::VerificaSalvaERiapri();
  Aperto a;
  for (const ValoreFuoriLimiti& v : ValoriFuoriLimiti()) a.detto = a.detto || v.it == "Combinazione n° 1 - Tipo";
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  a.elencata = std::find(codici.begin(), codici.end(), kErroreTipoCombinazione) != codici.end();
  if (!RisVerifiche.empty())
    for (const VERIFICA_SEZIONE& v : RisVerifiche[0])
      if (!SezioneFallisce(0, v)) ++a.passateParatia;
  a.documenti = risultati_prova::DocumentiFirmati();
  RipristinaParatiaProva();
  return a;
}

// One wall a case, so that the test's parts spread the walls.
class TipoCombinazioneLetto : public ::testing::TestWithParam<TipoProva> {};

TEST_P(TipoCombinazioneLetto, AKindNoWindowOffersIsToldAndJudgesNothingEveryOtherKeepsItsChecks) {
  risultati_prova::ControlliAllaLettura controlli;
  const Intervallo& tipi = limiti::kTipoCombinazione;
  const std::int32_t primo = std::int32_t(tipi.Minimo()), ultimo = std::int32_t(tipi.Massimo());
  const std::int32_t fuori[] = {primo - 1, ultimo + 1, -1000, 1000000, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max()};
  const TipoProva tipo = GetParam();
  // A kind the window offers: untold, and its step judged by what the
  // engine stored for it.
  for (std::int32_t kind = primo; kind <= ultimo; ++kind) {
    SCOPED_TRACE("legal kind " + std::to_string(kind));
    const Aperto a = Apri(tipo, false, kind, false);
    EXPECT_FALSE(a.detto);
    EXPECT_FALSE(a.elencata);
    EXPECT_EQ(a.documenti.find("di tipo fuori dai limiti"), std::string::npos);
    EXPECT_EQ(a.documenti.find("of a kind outside the limits"), std::string::npos);
    EXPECT_NE(Apri(tipo, false, kind, true).documenti, a.documenti) << "the first combination is judged by nothing";
  }
  // Every impossible kind reads as any other, and the step's stored
  // factors, passing or failing, change nothing a document prints.
  for (bool idraulica : {false, true}) {
    SCOPED_TRACE(idraulica ? "second combination HYD" : "");
    const Aperto riferimento = Apri(tipo, idraulica, fuori[0], false);
    EXPECT_NE(riferimento.documenti.find("Combinazione n° 1 di tipo fuori dai limiti"), std::string::npos);
    EXPECT_NE(riferimento.documenti.find("Combination n° 1 of a kind outside the limits"), std::string::npos);
    for (std::int32_t kind : fuori)
      for (bool fallenti : {false, true}) {
        SCOPED_TRACE("kind " + std::to_string(kind) + (fallenti ? " failing factors" : ""));
        const Aperto a = Apri(tipo, idraulica, kind, fallenti);
        EXPECT_TRUE(a.detto);
        EXPECT_TRUE(a.elencata);
        EXPECT_EQ(a.passateParatia, 0);
        EXPECT_TRUE(a.documenti == riferimento.documenti) << "the documents judge the first combination";
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Muri, TipoCombinazioneLetto, ::testing::ValuesIn(kTipiProva));

}  // namespace test_tipo_combinazione_letto
