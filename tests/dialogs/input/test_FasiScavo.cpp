// The rules and procedures of the excavation-phase sequence, called
// directly: what an operation may do to the sequence, ordering, renumbering,
// shifting, confirmation, and the generated sequences with their profiles.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/input/FasiScavo.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/NuovoLavoro.h"
#include "model/Tiranti.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "platform/ScriptedServices.h"
#include "tests/dialogs/input/ProvaTerreno.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_fasiscavo {

using prova_terreno::Op;
using prova_terreno::Scavo;

// Works on the model's global sequence: each test loads it with Sequenza, calls one of the
// procedures and reads the sequence or the last message back.
class SequenzaFasi : public prova_terreno::ModelloTest {
 protected:
  // Sets the vector and the separate count of operations together, as the two must agree for code
  // that reads either.
  static void Sequenza(std::vector<REC_FASE> ops) {
    OperazioniFase = std::move(ops);
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  }
  // Phase numbers in sequence order, for tests where the rest of each operation does not matter.
  static std::vector<std::int32_t> TempiSequenza() {
    std::vector<std::int32_t> t;
    for (const REC_FASE& op : OperazioniFase) t.push_back(op.fase);
    return t;
  }
  // The check for no messages comes first because back() on an empty vector is undefined.
  std::string UltimoMessaggio() const { return ui.Messages().empty() ? "" : ui.Messages().back().text; }
};

// These texts are compared character by character, so they have to stay identical to what the
// rules return.
const char* const kScavoRipetuto =
    "Non possono esistere più scavi nell stesso tempo T!\nImpossibile inserire lo scavo corrente";
const char* const kScavoRisalito = "Le altezze di scavo devono essere crescenti!\nImpossibile inserire lo scavo corrente";
const char* const kScavoFuoriTempo =
    "La sequenza tempo-scavo non è corretta.Le altezze di scavo devono essere crescenti col tempo.\n"
    "Impossibile inserire lo scavo corrente";
const char* const kTiranteSotto =
    "Impossibile inserire il tirante perchè non è stato realizzato lo scavo fino alla quota del tirante stesso";
const char* const kVincoloSotto =
    "Impossibile inserire il vincolo perchè non è stato realizzato lo scavo fino alla quota del vincolo stesso";

// Anchor levels are positive going down while constraint levels are negative below the head.
// Against a 3 m excavation the row at 3.5 and the constraint at -3.2 are too deep, and the row at
// 3.0 is just reached.
TEST_F(SequenzaFasi, AppendingChecksTheOperation) {
  FILE_TIRANTI fila;
  FileTiranti.Add(fila);
  FileTiranti[0].quota = 3.5;
  FileTiranti.Add(fila);
  FileTiranti[1].quota = 3.0;
  VINCOLO v;
  v.quota = -3.2;
  Vincoli.Add(v);
  struct Caso {
    const char* nome;
    std::vector<REC_FASE> prima;
    REC_FASE op;
    const char* messaggio;  // null: appended
  };
  // The near-limit rows bracket the tolerance: an anchor at 3.0 passes with the excavation
  // 0.0000001 m short of it, while one at 3.5 is refused when the excavation stops at 3.499. For
  // the time order, 5 m in phase 1 is refused because phase 3 reaches 4 m.
  const Caso casi[] = {
      {"second excavation in a phase", {Scavo(0, 2), Scavo(1, 4)}, Scavo(1, 5), kScavoRipetuto},
      {"shallower than the phase before", {Scavo(0, 2), Scavo(1, 4)}, Scavo(2, 3), kScavoRisalito},
      {"deeper than a later phase", {Scavo(0, 2), Scavo(3, 4)}, Scavo(1, 5), kScavoFuoriTempo},
      {"anchor below the excavation", {Scavo(0, 3)}, Op(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0), kTiranteSotto},
      {"anchor at the excavation", {Scavo(0, 3)}, Op(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 1), nullptr},
      {"anchor within a micrometre", {Scavo(0, 3.0 - 1e-7)}, Op(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 1), nullptr},
      {"constraint below the excavation", {Scavo(0, 3)}, Op(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 0), kVincoloSotto},
      // A sequence a file holds with a later excavation shallower: the
      // ground has been dug as deep as the deepest, as opening judges it.
      {"anchor under the deepest excavation, a later one shallower", {Scavo(0, 4), Scavo(1, 2)},
       Op(1, FASE_TIRANTE, AZIONE_INSERIMENTO, 0), nullptr},
      {"constraint under the deepest excavation, a later one shallower", {Scavo(0, 4), Scavo(1, 2)},
       Op(1, FASE_VINCOLO, AZIONE_INSERIMENTO, 0), nullptr},
      {"anchor a millimetre below the deepest excavation", {Scavo(0, 3.499), Scavo(1, 2)},
       Op(1, FASE_TIRANTE, AZIONE_INSERIMENTO, 0), kTiranteSotto},
      {"second seismic action", {Scavo(0, 3), Op(0, FASE_SISMA, AZIONE_INSERIMENTO)},
       Op(1, FASE_SISMA, AZIONE_INSERIMENTO), "Il sisma è già presente nelle fasi!"},
      {"seismic action removed before it is in", {Scavo(0, 3)}, Op(1, FASE_SISMA, AZIONE_RIMOZIONE),
       "Impossibile eliminare il sisma perchè non è stato ancora inserito"},
      {"seismic action removed", {Scavo(0, 3), Op(0, FASE_SISMA, AZIONE_INSERIMENTO)},
       Op(1, FASE_SISMA, AZIONE_RIMOZIONE), nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Sequenza(c.prima);
    // Messages pile up over the loop, so an accepted operation is checked against the number
    // present before it, not against zero.
    const std::size_t n = ui.Messages().size();
    EXPECT_EQ(AggiungiOperazione(c.op), c.messaggio == nullptr);
    // A refusal must leave the sequence as long as it was; an acceptance adds exactly one, and the
    // stored count follows in both cases.
    EXPECT_EQ(OperazioniFase.size(), c.prima.size() + (c.messaggio ? 0 : 1));
    EXPECT_EQ(Lavoro.nOperazioniFase, std::int32_t(OperazioniFase.size()));
    if (c.messaggio)
      EXPECT_EQ(UltimoMessaggio(), c.messaggio);
    else
      EXPECT_EQ(ui.Messages().size(), n);
  }
}

// An operation written back in its place is checked against the others.
TEST_F(SequenzaFasi, ModifyingChecksAgainstTheOthers) {
  Sequenza({Scavo(0, 2), Op(0, FASE_SISMA, AZIONE_INSERIMENTO), Scavo(1, 4), Op(1, FASE_SISMA, AZIONE_RIMOZIONE)});
  // The index names the operation's own place, which is left out of the comparison. Otherwise the
  // insertion at 1 would find itself and be refused as a second seismic action.
  EXPECT_EQ(CheckOperazione(OperazioniFase[1], 1, false), nullptr) << "a seismic insertion edited in place";
  OperazioniFase[3].fase = 2;
  EXPECT_EQ(CheckOperazione(OperazioniFase[3], 3, false), nullptr) << "its removal moved later";
  // Phase 0 already reaches 2 m, so 1.5 m in phase 1 rises again and is refused; 4.5 m below is
  // deeper and passes.
  OperazioniFase[2].hScavo = 1.5;
  EXPECT_STREQ(CheckOperazione(OperazioniFase[2], 2, false), kScavoRisalito) << "the excavation made shallower";
  OperazioniFase[2].hScavo = 4.5;
  EXPECT_EQ(CheckOperazione(OperazioniFase[2], 2, false), nullptr);
}

// The order within a phase is not kept. Phases 1, 1, 0 with elements 0, 1, 2 are sorted by
// swapping the first with the third, which gives 2, 1, 0; a stable sort would give 2, 0, 1.
// Replacing the algorithm would therefore change the result.
TEST_F(SequenzaFasi, ExchangeSortMovesTheFirstOfAPhase) {
  Sequenza({Op(1, FASE_CARICO, AZIONE_INSERIMENTO, 0), Op(1, FASE_CARICO, AZIONE_INSERIMENTO, 1),
            Op(0, FASE_CARICO, AZIONE_INSERIMENTO, 2)});
  OrdinaFasi();
  std::vector<std::int32_t> elementi;
  for (const REC_FASE& op : OperazioniFase) elementi.push_back(op.elemento);
  EXPECT_EQ(elementi, (std::vector<std::int32_t>{2, 1, 0}));
}

TEST_F(SequenzaFasi, RenumberingAndShifting) {
  struct Caso {
    std::vector<std::int32_t> prima, dopo;
  };
  // Compaction closes the gaps, starts from 0 and keeps operations of one phase together: 0, 2, 2,
  // 5 becomes 0, 1, 1, 2. The jump from 0 to 1000 shows that the size of a gap does not matter.
  for (const Caso& c : {Caso{{0, 2, 2, 5}, {0, 1, 1, 2}}, Caso{{3, 3, 4}, {0, 0, 1}}, Caso{{0, 1000}, {0, 1}}}) {
    std::vector<REC_FASE> ops;
    for (std::int32_t t : c.prima) ops.push_back(Op(t, FASE_SISMA, AZIONE_INSERIMENTO));
    Sequenza(ops);
    CompattaFasi();
    EXPECT_EQ(TempiSequenza(), c.dopo);
  }
  Sequenza({Scavo(0, 1), Scavo(1, 2), Op(1, FASE_SISMA, AZIONE_INSERIMENTO), Scavo(2, 3)});
  // The argument is a position in the sequence, not a phase. From index 2 on each operation moves
  // one phase later, so 0, 1, 1, 2 becomes 0, 1, 2, 3; taken as phase 2 it would have given 0, 1,
  // 1, 3.
  TraslaTempi(2);
  EXPECT_EQ(TempiSequenza(), (std::vector<std::int32_t>{0, 1, 2, 3}));
}

TEST_F(SequenzaFasi, LevelsFollowTheExcavationOfTheirPhase) {
  Sequenza({Scavo(0, 2), Op(0, FASE_SISMA, AZIONE_INSERIMENTO), Op(1, FASE_CARICO, AZIONE_INSERIMENTO, 0),
            Scavo(2, 5), Op(2, FASE_CARICO, AZIONE_RIMOZIONE, 0)});
  // Operations that do not excavate take the depth of their phase, or the depth reached before
  // when the phase has no excavation: the load in phase 1 gets 2 m from phase 0, the removal in
  // phase 2 gets 5 m.
  RicalcolaQuote();
  std::vector<double> quote;
  for (const REC_FASE& op : OperazioniFase) quote.push_back(op.hScavo);
  EXPECT_EQ(quote, (std::vector<double>{2, 2, 2, 5, 5}));
  // Deleting the 5 m excavation recalculates the levels too, so the load removal left at the end
  // falls back to 2 m.
  CancellaOperazione(3);
  EXPECT_EQ(OperazioniFase.back().hScavo, 2);
  EXPECT_EQ(Lavoro.nOperazioniFase, 4);
}

// An insertion cannot be deleted while another operation depends on the same element. The sequence
// grows step by step here, and each check asks about the same few positions again.
TEST_F(SequenzaFasi, DeletingAnInsertionOthersRelyOn) {
  prova_terreno::TirantiSuCordoli({0.25, 3.0, 6.0}, true);
  VINCOLO v;
  Vincoli.Add(v);
  const char* const kTirante =
      "Si vuole eliminare l'inserimento di un tirante per il quale è stata impostata una o più operazioni.\n"
      "Cancellazione annullata";
  Sequenza({Scavo(0, 3.5), Op(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 1), Op(0, FASE_CARICO, AZIONE_RIMOZIONE, 1),
            Op(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 0)});
  // Element numbers are separate for each type of operation, so both the type and the number have
  // to match.
  EXPECT_EQ(CheckCancellazione(1), nullptr) << "a load condition's removal names the same number";
  // Added to the vector without touching Lavoro.nOperazioniFase, so the answers below require the
  // check to look at the vector's real length.
  OperazioniFase.push_back(Op(1, FASE_TIRANTE, AZIONE_TESATURA, 1));
  EXPECT_STREQ(CheckCancellazione(1), kTirante);
  EXPECT_EQ(CheckCancellazione(4), nullptr) << "the tensioning itself";
  TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;  // a tensioning of passive anchors means nothing
  EXPECT_EQ(CheckCancellazione(1), nullptr);
  // Unlike the tensioning, a removal blocks the deletion for passive anchors as well.
  OperazioniFase.push_back(Op(2, FASE_TIRANTE, AZIONE_RIMOZIONE, 1));
  EXPECT_STREQ(CheckCancellazione(1), kTirante);
  OperazioniFase.push_back(Op(2, FASE_VINCOLO, AZIONE_RIMOZIONE, 0));
  EXPECT_STREQ(CheckCancellazione(3),
               "Si vuole eliminare l'inserimento di un vincolo per il quale è stata impostata una operazione "
               "successiva.\nCancellazione annullata");
}

// With H at 9 m, a final depth of 8.99 is refused and 9.0000004 is accepted, so the comparison
// with H has a tolerance far below a centimetre.
TEST_F(SequenzaFasi, ConfirmationRules) {
  prova_terreno::AltezzaFuoriTerra(9.0);
  struct Caso {
    const char* nome;
    std::vector<REC_FASE> ops;
    const char* messaggio;  // null: accepted
  };
  const Caso casi[] = {
      {"no excavation", {Op(0, FASE_SISMA, AZIONE_INSERIMENTO)},
       "Non sono stati inseriti scavi!\nImpossibile accettare le impostazioni."},
      {"phase 0 does not excavate", {Op(0, FASE_SISMA, AZIONE_INSERIMENTO), Scavo(1, 9)},
       "La prima operazione delle FASI non prevede uno scavo!\nImpossibile accettare le impostazioni."},
      {"last excavation short of H", {Scavo(0, 3), Scavo(1, 8.99)},
       "L'ultimo scavo deve avere altezza pari all'altezza fuori terra della paratia!\n"
       "Impossibile accettare le impostazioni."},
      {"H within a micrometre", {Scavo(0, 3), Scavo(1, 9.0 + 4e-7)}, nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Sequenza(c.ops);
    // Called with false, a valid sequence gives plain acceptance; the tests that pass true also
    // look at the phase profiles.
    EXPECT_EQ(ConfermaFasi(false), c.messaggio ? EsitoConferma::Rifiutata : EsitoConferma::Accettata);
    if (c.messaggio) {
      EXPECT_EQ(UltimoMessaggio(), c.messaggio);
    }
  }
}

TEST_F(SequenzaFasi, EmptySequenceConfirmedDropsTheProfiles) {
  // Two profiles and a matching phase count are put in first, so that their disappearance can be
  // seen. No operations at all is accepted, unlike a sequence that has operations but no
  // excavation.
  ProfiliFase.assign(2, ProfiloValle);
  Lavoro.nFasi = 2;
  Sequenza({});
  EXPECT_EQ(ConfermaFasi(true), EsitoConferma::Accettata);
  EXPECT_TRUE(ProfiliFase.empty());
  EXPECT_EQ(Lavoro.nFasi, 0);
}

// ---- generation -------------------------------------------------------------------

std::string Descrivi(const REC_FASE& op) {
  // Gives each operation a short text, such as "0 scavo 0.25" or "2 tes A2", with elements
  // numbered from 1. The table is indexed by the action's value, so its order must follow those
  // values; a type that is neither an excavation nor an anchor prints as V.
  char testo[64];
  const char* azioni[] = {"ins", "rim", "tes", "cad"};
  if (op.tipo == FASE_SCAVO)
    std::snprintf(testo, sizeof testo, "%d scavo %.2f", op.fase, op.hScavo);
  else
    std::snprintf(testo, sizeof testo, "%d %s %c%d", op.fase, azioni[op.azione], op.tipo == FASE_TIRANTE ? 'A' : 'V',
                  op.elemento + 1);
  return testo;
}

// The whole sequence in its stored order, so a comparison also catches two operations swapped
// within one phase.
std::vector<std::string> Generata() {
  std::vector<std::string> d;
  for (const REC_FASE& op : OperazioniFase) d.push_back(Descrivi(op));
  return d;
}

// One generated sequence: the procedure, whether the anchors are active, and the expected
// operations as Descrivi writes them.
struct Generazione {
  const char* nome;
  int procedura;
  // Has no effect for the constraint procedure, which sets up no anchors.
  bool attivi;
  std::vector<std::string> attesa;
};

// Combines the sequence helpers with the test parameter, so the plain SequenzaFasi tests stay free
// of parameters.
class FasiGenerate : public SequenzaFasi, public ::testing::WithParamInterface<Generazione> {};

// Three capping beams at 0, 3 and 6 m (the first 50 cm high), one anchor row
// on each at 0.25, 3.0 and 6.0 m, H = 9 m, tension losses on; constraints
// at 0, -3 and -6 m.
TEST_P(FasiGenerate, SequenceConfirmsWithOneProfilePerPhase) {
  const Generazione& g = GetParam();
  prova_terreno::AltezzaFuoriTerra(9.0);
  if (g.procedura == FASI_VINCOLI)
    prova_terreno::Vincoli({0.0, -3.0, -6.0});
  else
    prova_terreno::TirantiSuCordoli({0.25, 3.0, 6.0}, g.attivi);
  // A default working operation; the fields the generator does not set come from it.
  REC_FASE lavoro;
  GeneraFasi(g.procedura, true, lavoro);
  EXPECT_EQ(Generata(), g.attesa);
  EXPECT_TRUE(ui.Messages().empty()) << UltimoMessaggio();

  // With the phase count at zero beforehand, the profiles checked below must come from this
  // confirmation.
  Lavoro.nFasi = 0;
  ASSERT_EQ(ConfermaFasi(true), EsitoConferma::ProfiliRicostruiti) << UltimoMessaggio();
  ASSERT_EQ(Lavoro.nFasi, NumeroFasiSequenza());
  ASSERT_EQ(ProfiliFase.size(), std::size_t(Lavoro.nFasi));
  // Each phase profile keeps the number of points of the downhill profile and ends at the wall, x
  // = 0. Depths are positive and y points up, so a 3 m excavation ends at y = -3.
  for (int j = 0; j < Lavoro.nFasi; ++j) {
    const cPolilinea& p = ProfiliFase[std::size_t(j)];
    ASSERT_EQ(p.Count(), ProfiloValle.Count());
    EXPECT_NEAR(p.Last().y, -GetQuotaScavo(j), 1e-9) << "phase " << j;
    EXPECT_EQ(p.Last().x, 0);
  }
}

// The procedures differ in when they pull. TiroPrima digs to a row's level and pulls before
// digging on; TiroDopo digs to the next row's level and pulls one phase later; TiroAllaFine pulls
// all rows together after the last excavation, and its first depth, 0.50, is the height of the
// first beam. Order within a phase varies, as with A3 ahead of the 9 m excavation in TiroDopo, and
// is part of what is expected.
INSTANTIATE_TEST_SUITE_P(
    , FasiGenerate,
    ::testing::Values(
        Generazione{"TiroPrima", FASI_TIRO_PRIMA, true,
                    {"0 scavo 0.25", "0 ins A1", "0 tes A1", "1 scavo 3.00", "2 ins A2", "2 tes A2", "3 scavo 6.00",
                     "4 ins A3", "4 tes A3", "5 scavo 9.00", "6 cad A1", "6 cad A2", "6 cad A3"}},
        Generazione{"TiroDopo", FASI_TIRO_DOPO, true,
                    {"0 scavo 3.00", "0 ins A1", "1 tes A1", "2 scavo 6.00", "2 ins A2", "3 tes A2", "4 ins A3",
                     "4 scavo 9.00", "5 tes A3", "6 cad A1", "6 cad A2", "6 cad A3"}},
        Generazione{"TiroAllaFine", FASI_TIRO_FINE, true,
                    {"0 scavo 0.50", "1 ins A1", "1 scavo 3.00", "2 ins A2", "2 scavo 6.00", "3 ins A3",
                     "3 scavo 9.00", "4 tes A1", "4 tes A2", "4 tes A3", "5 cad A1", "5 cad A2", "5 cad A3"}},
        Generazione{"Passivi", FASI_PASSIVI, false,
                    {"0 scavo 3.00", "0 ins A1", "1 scavo 3.00", "2 ins A2", "2 scavo 6.00", "3 ins A3",
                     "3 scavo 9.00"}},
        Generazione{"Vincoli", FASI_VINCOLI, false,
                    {"0 ins V1", "0 scavo 3.00", "1 ins V2", "1 scavo 6.00", "2 ins V3", "2 scavo 9.00"}}),
    [](const ::testing::TestParamInfo<Generazione>& info) { return std::string(info.param.nome); });

// The constraint lies at 10 m, below the 9 m wall height. The excavation to 10 m and the
// constraint go in; the closing excavation to 9 m would rise again, so it is refused with its
// message and the first two operations stay.
TEST_F(SequenzaFasi, GenerationGoesOnPastARefusedOperation) {
  prova_terreno::AltezzaFuoriTerra(9.0);
  prova_terreno::Vincoli({-10.0});
  REC_FASE lavoro;
  GeneraFasi(FASI_VINCOLI, false, lavoro);
  EXPECT_EQ(Generata(), (std::vector<std::string>{"0 scavo 10.00", "1 ins V1"}));
  EXPECT_EQ(UltimoMessaggio(), kScavoRisalito);
}

// Generated operations carry the working operation's other fields along,
// and tensioning carries each row's initial pull.
TEST_F(SequenzaFasi, GeneratedOperationsTakeTheWorkingOperation) {
  prova_terreno::AltezzaFuoriTerra(9.0);
  prova_terreno::TirantiSuCordoli({0.25, 3.0, 6.0}, true);
  // Differs from the 10000 the builder gives the other rows, so the pull found at operation 5 can
  // come from the second row alone.
  FileTiranti[1].tiroIniziale = 25000;
  REC_FASE lavoro;
  lavoro.segnoSismaVerticale = -1;
  lavoro.faldaStrati.SetCount(2);
  GeneraFasi(FASI_TIRO_PRIMA, false, lavoro);
  // The thirteen operations of the TiroPrima case less its three "cad" ones, since losses are off.
  ASSERT_EQ(OperazioniFase.size(), 10u);
  for (const REC_FASE& op : OperazioniFase) {
    EXPECT_EQ(op.segnoSismaVerticale, -1);
    EXPECT_EQ(op.faldaStrati.Count(), 2);
  }
  // Counting from 0, operation 3 is the excavation to 3 m, 4 inserts the second row and 5 pulls
  // it. The pull belongs to the tensioning, so the insertion carries 0.
  EXPECT_EQ(OperazioniFase[5].tiro, 25000) << Descrivi(OperazioniFase[5]);
  EXPECT_EQ(OperazioniFase[4].tiro, 0) << Descrivi(OperazioniFase[4]);
  EXPECT_EQ(OperazioniFase[4].hScavo, 3.0) << "the level of the operation before";
}

}  // namespace test_fasiscavo
