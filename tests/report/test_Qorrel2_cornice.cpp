// The frame the result chapters share: step filters and numbers, the node
// stride, checked-value cells, the critical-step scan and typed rows.

#include "report/Qorrel2_cornice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Zu_formato.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/OpzioniAnalisi.h"
#include "report/Gestionerelazione_tabella.h"
#include "report/Qorrel2.h"
#include "tests/common/InvariantiAttesi.h"
#include "tests/fixture/RisultatiDiProva.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_cornice {

using namespace capitoli_prova;

// One filter case: passi steps are stored, selezione gives a flag per step index, and attesi holds
// the zero-based indices expected in visiting order. The flag list may be shorter or longer than
// the step count.
struct CasoFiltro {
  const char* nome;
  int passi;
  std::vector<int> selezione;
  FiltroPassi filtro;
  std::vector<int> attesi;
};

class Filtri : public ::testing::TestWithParam<CasoFiltro> {};

// Records each index the callback receives, so comparing the vectors catches a skipped step, an
// extra one and a wrong order alike.
TEST_P(Filtri, VisitTheStepsThatPassInIndexOrder) {
  const CasoFiltro& c = GetParam();
  RisultatiDiProva ris;
  for (int k = 0; k < c.passi; ++k) ris.AggiungiPasso();
  // The flags are rebuilt from an empty list so that their number is exactly the case's own, even
  // where it differs from the number of steps.
  Relazione.Combinazioni.Clear();
  for (int s : c.selezione) Relazione.Combinazioni.Add(s);
  std::vector<int> visti;
  PerOgniPasso(c.filtro, [&](int passo) { visti.push_back(passo); });
  EXPECT_EQ(visti, c.attesi);
}

// Stretto obeys the flags even for a single step, Lasco lets a lone step through unflagged but
// obeys the flags from two steps on, and Nessuno ignores them. A step past the end of the flags
// counts as not selected: flags {1} over three steps give {0}.
INSTANTIATE_TEST_SUITE_P(
    Casi, Filtri,
    ::testing::Values(CasoFiltro{"StrettoSoloSelezionati", 4, {1, 0, 1, 0}, FiltroPassi::Stretto, {0, 2}},
                      CasoFiltro{"StrettoUnPassoNonSelezionato", 1, {0}, FiltroPassi::Stretto, {}},
                      CasoFiltro{"LascoUnPassoSempre", 1, {0}, FiltroPassi::Lasco, {0}},
                      CasoFiltro{"LascoDuePassiSelezionati", 2, {0, 1}, FiltroPassi::Lasco, {1}},
                      CasoFiltro{"NessunoTutti", 3, {0, 0, 0}, FiltroPassi::Nessuno, {0, 1, 2}},
                      CasoFiltro{"SelezioneCortaNonSeleziona", 3, {1}, FiltroPassi::Stretto, {0}},
                      CasoFiltro{"SenzaPassi", 0, {1, 1}, FiltroPassi::Nessuno, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// passo counts from zero and atteso from one; fasi says whether the number restarts after every
// nFasi steps.
struct CasoNumero {
  int passo;
  bool fasi;
  int nFasi;
  int atteso;
};

// With 4 phases, step 5 is the second of its set (5 % 4 + 1 = 2) and step 3 the last (4). Without
// phases, or with nFasi at 0, the number is simply passo + 1, so step 5 gives 6.
TEST(NumeroPasso, PhasesNumberWithinTheirSetAndNoPhasesNeverDivideByZero) {
  const CasoNumero casi[] = {{0, true, 4, 1}, {5, true, 4, 2}, {3, true, 4, 4}, {5, false, 4, 6},
                             {5, true, 0, 6}, {0, true, 0, 1}, {2, false, 0, 3}};
  for (const CasoNumero& c : casi) {
    Lavoro.nFasi = c.nFasi;
    EXPECT_EQ(NumeroPasso(c.passo, c.fasi), c.atteso) << c.passo << " " << c.fasi << " " << c.nFasi;
  }
}

// The two analysis kinds are set to opposite values, then swapped, so a function reading the wrong
// one would return 6 for 2 or 2 for 6.
TEST(NumeroPasso, TablesFollowTheOptionsAndSubHeadingsTheStoredKind) {
  RisultatiDiProva ris;
  for (int k = 0; k < 6; ++k) ris.AggiungiPasso();
  Lavoro.nFasi = 4;
  OpzioniAnalisi.tipoAnalisi = ANALISI_FASI;
  RisultatiAnalisi.TipoAnalisi = ANALISI_COMBINAZIONI;
  EXPECT_EQ(NumeroPassoTabella(5), 2);
  EXPECT_EQ(NumeroPassoTitolo(5), 6);
  OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  EXPECT_EQ(NumeroPassoTabella(5), 6);
  EXPECT_EQ(NumeroPassoTitolo(5), 2);
  // The stored phases of a project whose phases were all deleted.
  Lavoro.nFasi = 0;
  // The stored kind is still phases here, with nFasi at 0, so the heading of step 5 has to fall
  // back to 6. All six steps are flagged as selected.
  Relazione.Combinazioni.Clear();
  for (int k = 0; k < 6; ++k) Relazione.Combinazioni.Add(1);
  EXPECT_TRUE(Contiene(Testo([](RelazioneQOR& r) { r.StampaTitoloCombinazione(5, 0); }, false), "n° 6"));
}

// The range excludes fine, and a stride of 0 acts as 1. From 0 to 35 by 10 the last node, 34, is
// left out; from 0 to 31 the last node, 30, is visited because it falls on the stride.
TEST(PerOgniNodo, TheFirstNodeAlwaysThenEveryNthTheLastOnlyOnTheStride) {
  struct Caso {
    int primo, fine, passo;
    std::vector<int> attesi;
  };
  // In the last three cases adding the stride to a visited node would pass INT32_MAX, which is
  // undefined for a signed int, so the loop has to end without computing that sum in 32 bits.
  const Caso casi[] = {{0, 35, 10, {0, 10, 20, 30}},
                       {0, 31, 10, {0, 10, 20, 30}},
                       {0, 5, 100, {0}},
                       {0, 4, 1, {0, 1, 2, 3}},
                       {0, 3, 0, {0, 1, 2}},
                       {1, 8, 3, {1, 4, 7}},
                       {0, 0, 1, {}},
                       // A stride a file holds at the end of int32 takes the
                       // first node only, from any first node.
                       {1, 100, INT32_MAX, {1}},
                       {5, 100, INT32_MAX - 2, {5}},
                       {INT32_MAX - 3, INT32_MAX, 2, {INT32_MAX - 3, INT32_MAX - 1}}};
  for (const Caso& c : casi) {
    std::vector<int> visti;
    PerOgniNodo(c.primo, c.fine, c.passo, [&](int n) { visti.push_back(n); });
    EXPECT_EQ(visti, c.attesi) << c.primo << ".." << c.fine << " / " << c.passo;
  }
}

// 0.9995 fails but prints as 1.000, the same digits as a passing 1.0, so only the style tells them
// apart. A value equal to its requirement passes, and so does a stress equal to its limit in
// OltreLimite.
TEST(CellaVerifica, FailsStrictlyBelowTheRequirementAndWritesTheFailingStyleOnlyThen) {
  const std::string rosso = risultati_prova::PrefissoNonSoddisfatte();
  std::vector<std::string> celle;
  Rtf(
      [&](RelazioneQOR& r) {
        celle = {CellaVerifica(r, 1.0, FattoreInsufficiente(1.0)),
                 CellaVerifica(r, 0.9995, FattoreInsufficiente(0.9995)),
                 CellaVerifica(r, 2.0, FattoreInsufficiente(2.0, 2.0)), CellaVerifica(r, "--", true)};
      },
      false);
  EXPECT_EQ(celle, (std::vector<std::string>{"{  1.000}", "{" + rosso + " 1.000}", "{  2.000}", "{" + rosso + " --}"}));
  EXPECT_FALSE(OltreLimite(150.0, 150.0));
  EXPECT_TRUE(OltreLimite(150.01, 150.0));
}

// Both blanks in the expected text belong to the passing cell, which has no style prefix to absorb
// one.
TEST(CellaVerifica, TheFailingGroupReadsAsTheValueInTheDocument) {
  const std::string rtf = Rtf(
      [](RelazioneQOR& r) {
        r.Scrivi(CellaVerifica(r, 0.5, true));
        r.Scrivi(CellaVerifica(r, 1.5, false));
      },
      false);
  // The blank after the style prefix ends its last control word.
  EXPECT_EQ(Piano(rtf), "0.500  1.500");
}

// valori holds one entry per step, empty where the step has no value. An empty selezione selects
// every step; otherwise it needs a flag for each value. An empty passo means no critical step is
// expected.
struct CasoCritico {
  const char* nome;
  Estremo estremo;
  std::vector<std::optional<double>> valori;
  std::vector<int> selezione;
  std::optional<int> passo;
};

class Critico : public ::testing::TestWithParam<CasoCritico> {};

TEST_P(Critico, StrictlyBetterReplacesSoTheFirstWinsATieAndNothingWithoutAValue) {
  const CasoCritico& c = GetParam();
  RisultatiDiProva ris;
  Relazione.Combinazioni.Clear();
  for (std::size_t k = 0; k < c.valori.size(); ++k) {
    ris.AggiungiPasso();
    Relazione.Combinazioni.Add(c.selezione.empty() ? 1 : c.selezione[k]);
  }
  const std::optional<PassoCriticoTrovato> t =
      PassoCritico(FiltroPassi::Stretto, c.estremo, [&](int passo) { return c.valori[std::size_t(passo)]; });
  // Only the step index is compared, and a search that found nothing becomes an empty optional.
  EXPECT_EQ(t ? std::optional(t->passo) : std::nullopt, c.passo);
}

// In the first case 1.5 at step 1 replaces 2.0, and the equal 1.5 at step 2 does not replace it.
// In the last, 0.5 is the smallest value but its step is not selected, so 1.0 at step 2 wins.
INSTANTIATE_TEST_SUITE_P(
    Casi, Critico,
    ::testing::Values(CasoCritico{"MinimoPrimoAPari", Estremo::Minimo, {2.0, 1.5, 1.5, 3.0}, {}, 1},
                      CasoCritico{"MassimoPrimoAPari", Estremo::Massimo, {4.0, 9.0, 9.0}, {}, 1},
                      // No value is too large or too small to be the answer.
                      CasoCritico{"FattoreEnorme", Estremo::Minimo, {1e12, 2e10}, {}, 1},
                      CasoCritico{"MassimoSotto", Estremo::Massimo, {-1e21, -1e25}, {}, 0},
                      CasoCritico{"PassoSenzaValoreSaltato", Estremo::Minimo, {std::nullopt, 5.0}, {}, 1},
                      CasoCritico{"NessunValore", Estremo::Minimo, {std::nullopt, std::nullopt}, {}, std::nullopt},
                      CasoCritico{"NessunSelezionato", Estremo::Minimo, {0.5, 2.0}, {0, 0}, std::nullopt},
                      CasoCritico{"SoloSelezionati", Estremo::Minimo, {0.5, 2.0, 1.0}, {0, 1, 1}, 2}),
    [](const auto& info) { return std::string(info.param.nome); });

// An empty text and Vuota both count as cells and write one blank, keeping later cells in their
// columns. 1234.5 with no decimals becomes 1235.
TEST(RigaTabella, TypedCellsJoinedByTheSeparatorWithEmptyCellsAsOneBlank) {
  RelazioneQOR senzaFile;
  RigaTabella riga;
  riga.Intero(3).Testo("").Vuota().Misura(1234.5, FORZA1, 0).Reale("%.2f", 30.0).Verifica(senzaFile, 2.0, false);
  EXPECT_EQ(riga.Celle(), 6);
  EXPECT_EQ(riga.Testo(), "3# # #1235#30.00#{  2.000}");
}

// The separator is global, so it is put back for the other tests. That happens before the text is
// read: the comma must already have been written when Misura added the cell.
TEST(RigaTabella, UnitCellsShowTheUsersSeparatorAndPrintfCellsThePoint) {
  const char separatore = DecimalSeparator();
  SetDecimalSeparator(',');
  RigaTabella riga;
  riga.Misura(2.5, LUNG1, 2).Reale("%.3f", 1.25);
  SetDecimalSeparator(separatore);
  EXPECT_EQ(riga.Testo(), "2,50#1.250");
}

// The third row has one cell for two columns: it raises the single expected fault and is dropped,
// while the heading, the units and the valid row remain.
TEST(RigaTabella, ARowWithTheWrongCellCountIsAFaultAndWritesNothing) {
  InvariantiAttesi invarianti;
  const std::string rtf = Rtf(
      [](RelazioneQOR& r) {
        TABLE t;
        ApriTabella(t, r, "CR", {10, 20}, "n°#Y", RigaTabella().Vuota().Unita(LUNG1));
        ScriviRiga(t, r, RigaTabella().Intero(1).Misura(1.0, LUNG1, 2));
        ScriviRiga(t, r, RigaTabella().Intero(2));
        t.EndTabella(r);
      },
      false);
  EXPECT_EQ(invarianti.Conteggio(), 1);
  const auto righe = Righe(rtf);
  // ASSERT ends the test on a wrong row count, before the indexing below could read past the end.
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[1], (std::vector<std::string>{"", "[m]"}));
  EXPECT_EQ(righe[2], (std::vector<std::string>{"1", "1.00"}));
}

}  // namespace test_cornice
