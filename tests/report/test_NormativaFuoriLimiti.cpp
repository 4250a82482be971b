// The project's code edition as a stored file may hold it: one of the four
// the code window offers, or none of them. Every check reads the edition
// (the rules of the sections' checks, the factors each check requires, the
// resistances), so under one no window offers no check passes: the wall's
// and the stem's sections, the anchor types', every factor judged against
// its requirement; the list says why, once. The four editions keep their
// checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/Inviluppi.h"
#include "model/MaterialiVerifiche.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tiranti.h"
#include "model/VerificheMuro.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_normativa_fuori_limiti {

struct Stato {
  int passateParatia = 0;
  int passateMuro = 0;
  int tipiTirantiVerificati = 0;
  bool elencata = false;
  bool edizioneScelta = false;
  bool richiestoValido = false;
  bool insufficiente = false;
  bool muroSenzaVerifiche = false;
};

Stato Apri(TipoProva tipo, std::int32_t normativa) {
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = tipo});
  Lavoro.normativa = normativa;
  risultati_prova::VerificaSalvaERiapri();
  Stato s;
  // The stored steps: the lists may hold more.
  const std::size_t passi = std::min(NumeroPassiMemorizzati(), RisVerifiche.size());
  for (std::int32_t i = 0; std::size_t(i) < passi; ++i) {
    const std::int32_t sottoMuro = PrimoNodoSottoMuro(i);
    for (std::int32_t j = 0; j < std::int32_t(RisVerifiche[std::size_t(i)].size()); ++j)
      if (!SezioneFallisce(i, RisVerifiche[std::size_t(i)][std::size_t(j)])) ++(j < sottoMuro ? s.passateMuro : s.passateParatia);
  }
  for (std::int32_t i = 0; i < TipiTiranti.Count(); ++i)
    if (!TipoTiranteSenzaVerifiche(TipiTiranti[i])) ++s.tipiTirantiVerificati;
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  s.elencata = std::find(codici.begin(), codici.end(), kErroreNormativa) != codici.end();
  s.edizioneScelta = EdizioneScelta();
  s.richiestoValido = RichiestoValido(1.5);
  s.insufficiente = FattoreInsufficiente(100, 1.5);
  s.muroSenzaVerifiche = MuroSenzaVerifiche();
  return s;
}

TEST(NormativaFuoriLimiti, AnEditionNoWindowOffersRefusesEveryCheckAndTheFourKeepTheirs) {
  risultati_prova::ControlliAllaLettura controlli;
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::int32_t edizioni[] = {NORMATIVA_DM88_TA, NORMATIVA_DM88_SL, NORMATIVA_NTC2008, NORMATIVA_NTC2018,
                                   -1, 4, 99, kMin, kMax};
  for (TipoProva tipo : {TipoProva::PaliConMuro, TipoProva::Pali})
    for (std::int32_t normativa : edizioni) {
      SCOPED_TRACE(std::to_string(int(tipo)) + " edition " + std::to_string(normativa));
      const bool scelta = normativa >= NORMATIVA_DM88_TA && normativa <= NORMATIVA_NTC2018;
      const Stato s = Apri(tipo, normativa);
      EXPECT_EQ(s.edizioneScelta, scelta);
      EXPECT_EQ(s.elencata, !scelta);
      EXPECT_EQ(s.richiestoValido, scelta);
      EXPECT_EQ(s.insufficiente, !scelta);
      if (scelta) {
        EXPECT_GT(s.passateParatia, 0) << "no proof: the wall passes nothing";
        if (tipo == TipoProva::PaliConMuro) {
          EXPECT_GT(s.passateMuro, 0) << "no proof: the stem passes nothing";
        }
      } else {
        EXPECT_EQ(s.passateParatia, 0);
        EXPECT_EQ(s.passateMuro, 0);
        EXPECT_EQ(s.tipiTirantiVerificati, 0);
        if (tipo == TipoProva::PaliConMuro) {
          EXPECT_TRUE(s.muroSenzaVerifiche);
        }
      }
      RipristinaParatiaProva();
    }
}

// A combination's kind, in an analysis by combinations checked by limit
// states: one no window offers leaves its step's sections, the wall's and
// the stem's, no passing check and lists why; every other step keeps its
// verdicts, and a kind the windows offer lists nothing.
TEST(NormativaFuoriLimiti, ACombinationOfAKindNoWindowOffersLeavesItsStepNoVerdict) {
  risultati_prova::ControlliAllaLettura controlli;
  struct Aperto {
    std::vector<int> passate;  // by step, the sections whose check passes
    bool elencata = false;
    std::int32_t tipoPrimo = 0;
  };
  // The wall with `tipo` the first combination's kind (none: as built).
  const auto apri = [](std::optional<std::int32_t> tipo) {
    CartellaProgetto cartella;
    CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
    // The stored steps as an analysis by combinations, one of each step's kind.
    OpzioniAnalisi.tipoAnalisi = RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
    Combinazioni.resize(NumeroPassiMemorizzati(), Combinazioni.empty() ? cCOMBINAZIONE() : Combinazioni[0]);
    for (std::size_t i = 0; i < Combinazioni.size(); ++i) {
      Combinazioni[i].tipo = PassiAnalisi[i].Tipo;
      Combinazioni[i].sismica = PassiAnalisi[i].Sismico;
    }
    Lavoro.nCombinazioni = std::int32_t(Combinazioni.size());
    MetodoVerifica.metodo = 2;
    if (tipo && !Combinazioni.empty()) Combinazioni[0].tipo = *tipo;
    risultati_prova::VerificaSalvaERiapri();
    Aperto a;
    for (std::size_t i = 0; i < NumeroPassiMemorizzati() && i < RisVerifiche.size(); ++i) {
      int n = 0;
      for (const VERIFICA_SEZIONE& v : RisVerifiche[i])
        if (!SezioneFallisce(std::int32_t(i), v)) ++n;
      a.passate.push_back(n);
    }
    const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
    a.elencata = std::find(codici.begin(), codici.end(), kErroreTipoCombinazione) != codici.end();
    a.tipoPrimo = Combinazioni.empty() ? -1 : Combinazioni[0].tipo;
    return a;
  };
  const Aperto base = apri(std::nullopt);
  ASSERT_GE(base.passate.size(), std::size_t(2));
  ASSERT_GT(base.passate[0], 0) << "no proof: the first step passes nothing";
  EXPECT_FALSE(base.elencata);
  struct Caso {
    std::int32_t tipo;
    bool rifiutato;
  };
  const Caso casi[] = {{base.tipoPrimo, false}, {12, true}, {-1, true}, {99, true},
                       {std::numeric_limits<std::int32_t>::max(), true}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipo);
    const Aperto a = apri(c.tipo);
    EXPECT_EQ(a.elencata, c.rifiutato);
    ASSERT_EQ(a.passate.size(), base.passate.size());
    EXPECT_EQ(a.passate[0], c.rifiutato ? 0 : base.passate[0]);
    for (std::size_t i = 1; i < a.passate.size(); ++i) EXPECT_EQ(a.passate[i], base.passate[i]) << i;
  }
}

}  // namespace test_normativa_fuori_limiti
