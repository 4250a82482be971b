// A stored step's own kind as a file may hold it, swept over the program's
// table of kinds on every wall, its results by phases and by combinations.
// A kind of the table opens untold and its step is judged; any other is
// told on opening, listed, and judged by nothing: what the documents print
// does not depend on which impossible kind the file holds, nor on what the
// engine stored for that step's checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/CampiDati.h"
#include "model/CampiSezioni.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/MaterialiVerifiche.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tiranti.h"
#include "model/VerificheMuro.h"
#include "platform/ScriptedServices.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CartelleDiProva.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_tipo_passo_letto {

constexpr const char* kAvviso = "Passi dei risultati di tipo fuori dai limiti";

struct Caso {
  TipoProva muro;
  bool fasi;
};

// The step whose kind the file holds: one where anchors and struts stand,
// with hydraulic, rigid-body and bearing records.
std::int32_t PassoProvato(bool fasi) { return fasi ? 3 : 1; }

struct Aperto {
  std::string documenti;
  int avvisi = 0;          // messages that name the step's kind
  bool elencata = false;   // the error list says why its checks were not made
  int passateParatia = 0;  // sections of the step whose check passes
};

// Everything the engine stored for the step's checks pushed to failing
// values: a document that judges the step prints a failure where it
// printed a pass.
void FattoriFallenti(std::int32_t s) {
  const auto k = std::size_t(s);
  for (std::vector<CERCHIO_CRITICO>& cerchi : CerchiCritici)
    if (k < cerchi.size()) cerchi[k].FS = 0.31;
  if (k < RisIdraulica.size()) RisIdraulica[k].FSSifonamento = RisIdraulica[k].FSSollevamento = 0.27;
  if (k < RisCorpoRigido.size()) RisCorpoRigido[k].FSRibaltamento = RisCorpoRigido[k].FSScorrimento = 0.23;
  for (RISULTATI_TIRANTE& t : RisTiranti)
    for (Lista<double>& r : t.resistenze)
      if (s < r.Count()) r[s] = 1000.0;
  if (s < RisultatiPortanza.Count()) RisultatiPortanza[s].progetto = {10.0, 10.0};
}

Aperto Apri(const Caso& c, std::int32_t kind, bool fallenti) {
  CartellaProgetto cartella;
  CostruisciParatiaProva({.tipo = c.muro, .combinazioni = !c.fasi});
  MetodoVerifica.metodo = 2;
  const std::int32_t s = PassoProvato(c.fasi);
  PassiAnalisi[std::size_t(s)].Tipo = kind;
  // By combinations a kind the table holds is its combination's too, as the
  // engine stores it.
  if (!c.fasi && limiti::kTipoCombinazione.Contiene(kind)) Combinazioni[std::size_t(s)].tipo = kind;
  if (fallenti) FattoriFallenti(s);
  risultati_prova::VerificaSalvaERiapri();
  Aperto a;
  const std::string riga = "n° " + std::to_string(s + 1) + " - ";
  for (const ScriptedServices::Message& m : cartella.ui.Messages())
    if (m.text.find(kAvviso) != std::string::npos && m.text.find(riga) != std::string::npos &&
        m.text.find(std::to_string(kind)) != std::string::npos)
      ++a.avvisi;
  const std::vector<std::int32_t> codici = risultati_prova::CodiciErrori();
  a.elencata = std::find(codici.begin(), codici.end(), c.fasi ? kErroreTipoFase : kErroreTipoCombinazione) !=
               codici.end();
  if (std::size_t(s) < RisVerifiche.size())
    for (const VERIFICA_SEZIONE& v : RisVerifiche[std::size_t(s)])
      if (!SezioneFallisce(s, v)) ++a.passateParatia;
  a.documenti = risultati_prova::DocumentiFirmati();
  RipristinaParatiaProva();
  return a;
}

class TipoPassoLetto : public ::testing::TestWithParam<Caso> {};

TEST_P(TipoPassoLetto, AKindOutsideTheTableIsToldAndJudgesNothingEveryOtherKeepsItsChecks) {
  risultati_prova::ControlliAllaLettura controlli;
  const Intervallo& tipi = limiti::kTipoPasso;
  const std::int32_t primo = std::int32_t(tipi.Minimo()), ultimo = std::int32_t(tipi.Massimo());
  const Caso c = GetParam();
  const char* passo = c.fasi ? "Fase n° " : "Combinazione n° ";
  const std::string avviso = passo + std::to_string(PassoProvato(c.fasi) + 1) + " di tipo fuori dai limiti";
  for (std::int32_t kind = primo; kind <= ultimo; ++kind) {
    SCOPED_TRACE("legal kind " + std::to_string(kind));
    const Aperto a = Apri(c, kind, false);
    EXPECT_EQ(a.avvisi, 0);
    EXPECT_FALSE(a.elencata);
    EXPECT_EQ(a.documenti.find("di tipo fuori dai limiti"), std::string::npos);
    EXPECT_NE(Apri(c, kind, true).documenti, a.documenti) << "the step is judged by nothing";
  }
  const std::int32_t fuori[] = {primo - 1, ultimo + 1, 1000000, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max()};
  const Aperto riferimento = Apri(c, fuori[0], false);
  EXPECT_NE(riferimento.documenti.find(avviso), std::string::npos);
  for (std::int32_t kind : fuori)
    for (bool fallenti : {false, true}) {
      if (fallenti && kind != fuori[0] && kind != fuori[4]) continue;
      SCOPED_TRACE("kind " + std::to_string(kind) + (fallenti ? " failing factors" : ""));
      const Aperto a = Apri(c, kind, fallenti);
      EXPECT_EQ(a.avvisi, 1);
      EXPECT_TRUE(a.elencata);
      EXPECT_EQ(a.passateParatia, 0);
      EXPECT_TRUE(a.documenti == riferimento.documenti) << "the documents judge the step";
    }
}

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (TipoProva muro : kTipiProva)
    for (bool fasi : {true, false}) casi.push_back({muro, fasi});
  return casi;
}

INSTANTIATE_TEST_SUITE_P(Muri, TipoPassoLetto, ::testing::ValuesIn(Casi()));

}  // namespace test_tipo_passo_letto
