/*
 * Checks the rules that judge a project's input: the order of the construction phases, the
 * distance between rows of struts or anchors and between piles, the vertices of the ground
 * profiles and the loads on them. A test fills the global model, calls a check and compares what
 * it returns with the messages caught by a scripted user interface. The checks read the globals at
 * the time of the call, so language, lists and counts must be set first. Tables of cases give each
 * case its own scripted interface where messages are counted, so the count starts from zero. For
 * piles the check is also held against a direct layout that measures each pair.
 */
#include "model/U_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "tests/fixture/ProgettoDiProva.h"
#include "foundation/U_errori.h"
#include "foundation/U_messaggi.h"
#include "foundation/U_polilinea.h"
#include "foundation/Zu_utility.h"
#include "foundation/Zu_lingua.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "platform/ScriptedServices.h"

namespace test_U_check {

// An excavation concerns no element, hence the -1, and carries its depth as a positive number in
// metres.
REC_FASE Scavo(std::int32_t fase, double h) {
  return OperazioneFase(fase, FASE_SCAVO, AZIONE_INSERIMENTO, -1, h);
}

cPolilinea Profilo(std::initializer_list<cPoint2D> punti) {
  // cPolilinea is given a pointer and a count, so the points go through a vector that lives until
  // the polyline is built.
  const std::vector<cPoint2D> v(punti);
  return cPolilinea(v.data(), int(v.size()));
}

// An anchor row's `quota` is a depth, positive downwards, whereas the constraints of the fixture
// have negative levels: 1.5 here and -1.5 there are equally deep. Type 0 is the one type the
// fixture provides.
FILE_TIRANTI Fila(double quota, double inclinazione = 0, std::int32_t tipo = 0) {
  FILE_TIRANTI f;
  f.quota = quota;
  f.inclinazione = inclinazione;
  f.tipo = tipo;
  return f;
}

// The ordinate is the level at the wall and the support point the far end, so a row is horizontal
// when the support has that same level.
cFilePuntoni Puntoni(double ordinata, cPoint2D appoggio) {
  cFilePuntoni f;
  f.Ordinata = ordinata;
  f.PuntoAppoggio = appoggio;
  return f;
}

CARICO Concentrato(double x) {
  // The kind is not set: a new load is a concentrated one, and its place is `punto`, while a strip
  // load uses `p1` and `p2`.
  CARICO c;
  c.suProfilo = 1;
  c.punto = {x, 0};
  return c;
}

CARICO Distribuito(double x1, double x2, double y = 0) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.suProfilo = 1;
  c.p1 = {x1, y};
  c.p2 = {x2, y};
  return c;
}

// A 3 m excavation with two constraints, two anchor rows of 12 cm drill
// holes (an active type), two load conditions, and profiles from x -10 to 6.
class Controlli : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some tests end with the language set to English, and the expected messages are Italian
    // unless a test says otherwise.
    Lingua = 0;
    Dimensioni.altezzaFuoriTerra = 3.0;
    Lavoro.nCondizioni = 2;
    OperazioniFase.clear();
    Vincoli.Clear();
    for (double quota : {-0.5, -2.0}) {
      VINCOLO v;
      v.quota = quota;
      Vincoli.Add(v);
    }
    TipiTiranti.Clear();
    TipiTiranti.Add(cTipoTirante());
    TipiTiranti[0].diametroPerforazione = 12;
    FileTiranti.Clear();
    FileTiranti.Add(Fila(1.5));
    FileTiranti.Add(Fila(3.0));
    FilePuntoni.clear();
    // Both profiles are stored with growing abscissa, so the wall at x = 0 is the first vertex
    // uphill and the last one downhill. The index cases for moved vertices depend on this.
    ProfiloMonte = Profilo({{0, 0}, {2, 0}, {4, 1}, {6, 1}});
    ProfiloValle = Profilo({{-10, -4}, {-5, -3.5}, {0, -3}});
    CarichiProfilo.Clear();
  }

  // The messages shown so far.
  std::vector<std::string> Messaggi() const {
    std::vector<std::string> testi;
    for (const auto& m : ui_.Messages()) testi.push_back(m.text);
    return testi;
  }

  // The order of these two members matters: the scripted services are built before they are
  // installed and, as members are destroyed in reverse, outlive their installation.
  ScriptedServices ui_;
  ScopedPlatformServices servizi_{ui_};
};

using std::vector;

// Each anchor type its rule refuses is listed by its number, in the user's
// language; listing again replaces what was listed of the types before and
// leaves the other entries.
TEST_F(Controlli, AnchorTypesNoOneCanBuildAreListedByNumber) {
  // Four types result: the first and the last are copies of the good one, the second has a changed
  // coeffEspansione and the third too many strands. Messages number them from 1, so indexes 1 and
  // 2 are listed as 2 and 3.
  TipiTiranti.Add(TipiTiranti[0]);
  TipiTiranti[1].coeffEspansione = 0.5;
  TipiTiranti.Add(TipiTiranti[0]);
  TipiTiranti[2].nTrefoli = 200;  // 186 cm2 of strands in a 113 cm2 hole
  TipiTiranti.Add(TipiTiranti[0]);
  ClearErrors();
  // Two entries are there beforehand: one with another code, which must stay, and one for type 4,
  // which is good now and must go.
  AddError(1107, 1, 0, 1, -1, -1, -1);
  AddError(kErroreTipoTirante, 1, 0, 4, -1, -1, -1);  // type 4 since mended
  SegnalaTipiTiranti();
  // The second call would leave four entries for the types if the old ones were not taken out
  // first.
  SegnalaTipiTiranti();
  std::vector<std::int32_t> tipi;
  for (const REC_ERRORE& e : ElencoErrori)
    if (e.codice == kErroreTipoTirante) tipi.push_back(e.argomenti[0]);
  EXPECT_EQ(tipi, (std::vector<std::int32_t>{2, 3}));
  // The foreign entry plus types 2 and 3. The kept entry holds its place at the front, so index 1
  // further down is the one for type 2.
  ASSERT_EQ(ElencoErrori.Count(), 3);
  EXPECT_EQ(ElencoErrori[0].codice, 1107);
  // SetErrorMessages fills the global table of texts for the language in force, so the table is
  // saved here and put back at the end. It has to be called after the language changes, or
  // ErrorText would still give the old one.
  const auto messaggi = MessaggiErrore;
  for (const auto& [lingua, testo] :
       {std::pair{0, "Tipologia di tirante n° 2 non realizzabile"}, std::pair{1, "Anchor type n° 2 cannot be built"}}) {
    Lingua = lingua;
    SetErrorMessages();
    std::int32_t colore = 0;
    EXPECT_EQ(ErrorText(1, colore), testo);
  }
  Lingua = 0;
  MessaggiErrore = messaggi;
  ClearErrors();
}

// A row whose type does not resolve opens as the file has it; the list
// says why its anchors print "--", by the row's number.
TEST_F(Controlli, AnchorRowsWithoutATypeAreListedByNumber) {
  // Only type 0 exists. The rows' one type is good, so the single entry expected comes from this
  // row alone, numbered 2 for index 1.
  FileTiranti[1].tipo = 7;
  ClearErrors();
  SegnalaTipiTiranti();
  SegnalaTipiTiranti();
  ASSERT_EQ(ElencoErrori.Count(), 1);
  EXPECT_EQ(ElencoErrori[0].codice, kErroreFilaSenzaTipo);
  EXPECT_EQ(ElencoErrori[0].argomenti[0], 2);
  FileTiranti[1].tipo = 0;
  SegnalaTipiTiranti();
  EXPECT_EQ(ElencoErrori.Count(), 0) << "a mended row is listed no more";
}

TEST_F(Controlli, PhaseSequences) {
  // Operations name elements from 0 and messages from 1: constraint index 1 is reported as number
  // 2. A support may go in once the deepest excavation so far reaches it. Constraint 2 lies 2 m
  // down, so digging 2 m is enough and 1.5 m is not. An index with no element behind it is not
  // measured against the excavation.
  const struct {
    const char* nome;
    std::function<int()> controllo;
    // The first number of each operation is its phase. A removal needs an insertion in an earlier
    // phase, so phase 1 for both is refused. Losses are less strict: they may share the phase of
    // the tensioning, but a tensioning in a later phase does not count.
    vector<REC_FASE> operazioni;
    int lingua;
    int atteso;
    const char* messaggio;  // empty: none shown
  } casi[] = {
      {"constraintAtTheExcavationDepth", CheckFasiVincoli,
       {Scavo(0, 2), OperazioneFase(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 1)}, 0, 1, ""},
      {"constraintBelowTheExcavation", CheckFasiVincoli,
       {Scavo(0, 1.5), OperazioneFase(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 1)}, 0, 0,
       "Incongruenza scavo-inserimento vincolo 2"},
      {"constraintBelowTheExcavationEnglish", CheckFasiVincoli,
       {Scavo(0, 1.5), OperazioneFase(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 1)}, 1, 0,
       "Incongruity between excavation and constraint input  2"},
      {"constraintRemovedInItsInsertionPhase", CheckFasiVincoli,
       {Scavo(0, 3), OperazioneFase(1, FASE_VINCOLO, AZIONE_INSERIMENTO, 0),
        OperazioneFase(1, FASE_VINCOLO, AZIONE_RIMOZIONE, 0)},
       0, 0, "Eliminazione vincolo non ancora inserito. Vincolo nr.1"},
      {"constraintRemovedLater", CheckFasiVincoli,
       {Scavo(0, 3), OperazioneFase(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 0),
        OperazioneFase(1, FASE_VINCOLO, AZIONE_RIMOZIONE, 0)},
       0, 1, ""},
      {"constraintThatNoLongerExistsIsNotMeasured", CheckFasiVincoli,
       {OperazioneFase(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 7)}, 0, 1, ""},
      {"conditionRemovedBeforeInsertion", CheckFasiCarichi,
       {OperazioneFase(0, FASE_CARICO, AZIONE_INSERIMENTO, 0),
        OperazioneFase(1, FASE_CARICO, AZIONE_RIMOZIONE, 1)},
       0, 0, "Eliminazione carico non ancora inserito. Carico nr.2"},
      {"conditionRemovedBeforeInsertionEnglish", CheckFasiCarichi,
       {OperazioneFase(1, FASE_CARICO, AZIONE_RIMOZIONE, 0)}, 1, 0,
       "Removal of not inserted load. Load nr.1"},
      {"anchorAtTheExcavationDepthPasses", CheckFasiTiranti,
       {Scavo(0, 1.5), OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0)}, 0, 1, ""},
      {"anchorBelowTheExcavation", CheckFasiTiranti,
       {Scavo(0, 1.5), OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 1)}, 0, 0,
       "Incongruenza scavo-inserimento tirante 2"},
      // A later excavation stored shallower (told as the excavations'
      // order) leaves the ground dug as deep as it was.
      {"anchorJudgedByTheDeepestExcavationBeforeAShallowerOne", CheckFasiTiranti,
       {Scavo(0, 1.5), Scavo(1, 0.5), OperazioneFase(1, FASE_TIRANTE, AZIONE_INSERIMENTO, 0)}, 0, 1, ""},
      {"constraintJudgedByTheDeepestExcavationBeforeAShallowerOne", CheckFasiVincoli,
       {Scavo(0, 2), Scavo(1, 1), OperazioneFase(1, FASE_VINCOLO, AZIONE_INSERIMENTO, 1)}, 0, 1, ""},
      {"anchorRowThatNoLongerExistsIsNotMeasured", CheckFasiTiranti,
       {OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 9)}, 0, 1, ""},
      {"tensioningBeforeInsertion", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(0, FASE_TIRANTE, AZIONE_TESATURA, 0)}, 0, 0,
       "Applicata tesatura sul tirante non ancora inserito. Tirante nr.1"},
      {"anchorRemovedInALaterPhase", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0),
        OperazioneFase(1, FASE_TIRANTE, AZIONE_RIMOZIONE, 0)},
       0, 1, ""},
      {"anchorRemovedInItsInsertionPhase", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(1, FASE_TIRANTE, AZIONE_INSERIMENTO, 0),
        OperazioneFase(1, FASE_TIRANTE, AZIONE_RIMOZIONE, 0)},
       0, 0, "Eliminazione del tirante non ancora inserito. Tirante nr.1"},
      {"lossesBeforeInsertion", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(0, FASE_TIRANTE, AZIONE_CADUTE, 1)}, 0, 0,
       "Applicate cadute di tensione su tirante non ancora inserito. Tirante nr.2"},
      {"lossesAfterTensioningInAnEarlierPhase", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0),
        OperazioneFase(0, FASE_TIRANTE, AZIONE_TESATURA, 0),
        OperazioneFase(1, FASE_TIRANTE, AZIONE_CADUTE, 0)},
       0, 1, ""},
      {"lossesBeforeTheTensioning", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0),
        OperazioneFase(1, FASE_TIRANTE, AZIONE_CADUTE, 0),
        OperazioneFase(2, FASE_TIRANTE, AZIONE_TESATURA, 0)},
       0, 0, "Applicate cadute di tensione su tirante non ancora tesato. Tirante nr.1"},
      {"lossesWithoutTensioningEnglish", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0),
        OperazioneFase(1, FASE_TIRANTE, AZIONE_CADUTE, 0)},
       1, 0, "Relaxing not stretched anchor. Anchor nr.1"},
      {"lossesWithTensioningInTheSamePhase", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0),
        OperazioneFase(1, FASE_TIRANTE, AZIONE_TESATURA, 0),
        OperazioneFase(1, FASE_TIRANTE, AZIONE_CADUTE, 0)},
       0, 1, ""},
      // An index only a damaged file holds, at the end of int32: numbered
      // without wrapping round.
      {"tensioningARowAtTheEndOfInt32", CheckFasiTiranti,
       {Scavo(0, 4), OperazioneFase(0, FASE_TIRANTE, AZIONE_TESATURA, std::numeric_limits<std::int32_t>::max())}, 0,
       0, "Applicata tesatura sul tirante non ancora inserito. Tirante nr.2147483647"},
  };
  for (const auto& c : casi) {
    // These local services shadow the fixture's for one case, so messages of earlier cases are not
    // counted and a failure names the right one.
    ScriptedServices ui;
    ScopedPlatformServices servizi(ui);
    Lingua = c.lingua;
    OperazioniFase = c.operazioni;
    // The number of operations is kept apart from the vector, so the two must be brought into line
    // whenever the sequence is replaced.
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    EXPECT_EQ(c.controllo(), c.atteso) << c.nome;
    const std::string atteso = c.messaggio;
    if (atteso.empty()) {
      EXPECT_TRUE(ui.Messages().empty()) << c.nome;
      continue;
    }
    ASSERT_EQ(ui.Messages().size(), 1u) << c.nome;
    EXPECT_EQ(ui.Messages()[0].text, atteso) << c.nome;
    // The mask keeps the bits for the buttons only, so the icon can change without touching this
    // check.
    EXPECT_EQ(ui.Messages()[0].flags & MB_TYPEMASK, MB_OK) << c.nome;
  }
}

TEST_F(Controlli, PhaseChecksWithNothingToCheck) {
  OperazioniFase = {OperazioneFase(1, FASE_CARICO, AZIONE_RIMOZIONE, 0),
                    OperazioneFase(1, FASE_TIRANTE, AZIONE_RIMOZIONE, 0),
                    OperazioneFase(1, FASE_VINCOLO, AZIONE_RIMOZIONE, 0)};
  // Each operation left removes something that was not inserted. With no conditions, constraints
  // or anchor rows in the model, the three checks return 1 and show nothing.
  Lavoro.nCondizioni = 0;
  Vincoli.Clear();
  FileTiranti.Clear();
  EXPECT_EQ(CheckFasiCarichi(), 1);
  EXPECT_EQ(CheckFasiVincoli(), 1);
  EXPECT_EQ(CheckFasiTiranti(), 1);
  EXPECT_TRUE(Messaggi().empty());
}

TEST_F(Controlli, StrutRows) {
  const char* sovrapposizione = "Attenzione! Sovrapposizione tra le file dei puntoni.";
  const char* posizione = "Attenzione! Posizione file puntoni errata.";
  // Most cases set a second row against this horizontal one. The sloping row runs from -0.5 at the
  // wall to -1.5 two metres out, so it crosses -1.0 halfway and counts as an overlap.
  const cFilePuntoni orizzontale = Puntoni(-1.0, {-2, -1.0});
  // A staggered row is judged by where its struts stand along the wall and not by level alone, so
  // spacing and number of struts matter: at the same 5 cm in level, a spacing of 0.1 is refused
  // and one of 1.0 accepted.
  auto sfalsata = [](double ordinata, double interasse) {
    cFilePuntoni f = Puntoni(ordinata, {-2, ordinata});
    f.Allineamento = FILE_SFALSATE;
    f.Interasse = interasse;
    f.NumeroPuntoni = 5;
    return f;
  };
  // The same row with five struts, for the staggered cases, which compare positions along the
  // wall.
  cFilePuntoni contata = orizzontale;
  contata.NumeroPuntoni = 5;
  // Rows of 25 cm struts keep 0.25 m apart; levels exact in binary, so that
  // the gap equals the clearance exactly.
  auto larga = [](double ordinata) {
    cFilePuntoni f = Puntoni(ordinata, {-2, ordinata});
    f.Larghezza = 25.0;
    f.NumeroPuntoni = 5;
    return f;
  };
  // A gap equal to the clearance is accepted: 1.25 - 1.0 is exactly 0.25. The case just under it
  // uses 1.2421875, which is 1/128 less than 1.25 and also exact in binary, so rounding cannot
  // decide either of them.
  const struct {
    const char* nome;
    cFilePuntoni esistente;
    cFilePuntoni nuova;
    const char* messaggio;  // empty: accepted
  } casi[] = {
      {"sameArrangementFiveCmApart", orizzontale, Puntoni(-1.05, {-2, -1.05}), sovrapposizione},
      {"parallelFarApart", orizzontale, Puntoni(-2.0, {-2, -2.0}), ""},
      {"gapEqualToTheClearanceIsClear", larga(-1.0), larga(-1.25), ""},
      {"gapJustUnderTheClearance", larga(-1.0), larga(-1.2421875), sovrapposizione},
      {"staggeredOnTopInPlan", contata, sfalsata(-1.05, 0.1), posizione},
      {"staggeredClearInPlan", contata, sfalsata(-1.05, 1.0), ""},
      {"slopingAcrossAnother", orizzontale, Puntoni(-0.5, {-2, -1.5}), sovrapposizione},
      {"oppositeSlopesAreNotCrossed", Puntoni(-1.0, {-2, -0.5}), Puntoni(-0.5, {-2, -1.5}), ""},
      {"supportOnTheWallLine", Puntoni(-3.0, {-2, -3.0}), Puntoni(-1.0, {0, -2.0}),
       sovrapposizione},
  };
  for (const auto& c : casi) {
    ScriptedServices ui;
    ScopedPlatformServices servizi(ui);
    FilePuntoni = {c.esistente};
    const std::string atteso = c.messaggio;
    // Index -1 means that no row of the list is to be left out, so the new row is compared with
    // all of them.
    EXPECT_EQ(CheckPuntoni(&c.nuova, -1), atteso.empty() ? 1 : 0) << c.nome;
    ASSERT_EQ(ui.Messages().size(), atteso.empty() ? 0u : 1u) << c.nome;
    if (!atteso.empty()) {
      EXPECT_EQ(ui.Messages()[0].text, atteso) << c.nome;
    }
  }
}

TEST_F(Controlli, StrutRowsOfTheListSkipThemselves) {
  FilePuntoni = {Puntoni(-1.0, {-2, -1.0}), Puntoni(-2.0, {-2, -2.0})};
  // Without a row of its own the function takes the one at the index and leaves it out of the
  // comparison. An index past the end has nothing to compare and passes.
  EXPECT_EQ(CheckPuntoni(nullptr, 0), 1);
  EXPECT_EQ(CheckPuntoni(nullptr, 5), 1) << "no such row";
  Lingua = 1;
  // The pointer is to a row already in the list, but -1 tells the check it is new, so it meets
  // itself and overlaps. A caller that checks a listed row has to give its index.
  EXPECT_EQ(CheckPuntoni(&FilePuntoni[1], -1), 0) << "against itself as a new row";
  EXPECT_EQ(Messaggi(), vector<std::string>{"Attention! Overlap between the prop rows."});
}

TEST_F(Controlli, AnchorRowsTooClose) {
  auto sfalsata = [](double quota, double interasse) {
    FILE_TIRANTI f = Fila(quota);
    f.allineamento = FILE_SFALSATE;
    f.interasse = interasse;
    return f;
  };
  const struct {
    const char* nome;
    FILE_TIRANTI prima, seconda;
    // `numero` is the number, counted from 1, of the row found in conflict, and 0 when there is
    // none. As row index 1 is the one checked, the only other row is number 1.
    int atteso, numero;
  } casi[] = {
      {"fiveCmApartWith12cmHoles", Fila(2.0), Fila(2.05), kTirantiInConflitto, 1},
      {"parallelFartherThanTheClearance", Fila(2.0), Fila(2.5), 0, 0},
      {"staggeredOnTopInPlan", Fila(2.0), sfalsata(2.05, 0.1), kTirantiInConflitto, 1},
      {"staggeredClearInPlan", Fila(2.0), sfalsata(2.05, 1.0), 0, 0},
      {"axesCrossing", Fila(2.0, 10), Fila(1.5, 30), kTirantiInConflitto, 1},
      {"oppositeInclinationsAreNotCrossed", Fila(2.0, 10), Fila(1.5, -30), 0, 0},
      {"rowsWithoutATypeHaveNoHole", Fila(2.0, 0, 9), Fila(2.05, 0, 9), 0, 0},
  };
  // For the crossing axes, the row at 1.5 sloping 30 degrees meets the one at 2.0 sloping 10 where
  // 1.5 + 0.577x = 2.0 + 0.176x, about 1.25 m out and well within the 12 m of the anchors. Rows
  // whose type does not exist have no hole diameter, so 5 cm between them is no conflict.
  for (const auto& c : casi) {
    FileTiranti.Clear();
    FileTiranti.Add(c.prima);
    FileTiranti.Add(c.seconda);
    // Starting from -1 shows that the number is written also when no conflict is found, where it
    // must become 0.
    int numero = -1;
    EXPECT_EQ(CheckDistanzaTiranti(&numero, nullptr, 1), c.atteso) << c.nome;
    EXPECT_EQ(numero, c.numero) << c.nome;
  }
  // A row being added is compared with every row of the list.
  const FILE_TIRANTI nuova = Fila(3.02);
  FileTiranti.Clear();
  FileTiranti.Add(Fila(1.0));
  FileTiranti.Add(Fila(3.0));
  int numero = 0;
  EXPECT_EQ(CheckDistanzaTiranti(&numero, &nuova, -1), kTirantiInConflitto);
  EXPECT_EQ(numero, 2);
  // The pointer for the number may be null when the caller wants only the result.
  EXPECT_EQ(CheckDistanzaTiranti(nullptr, nullptr, 4), 0) << "no such row";
  // Unlike the strut check, this one shows no message: telling the user is left to the caller.
  EXPECT_TRUE(Messaggi().empty());
}

// The phase operations and the stored results name the rows by position:
// each row's go with it, so that no row shows another's factor of safety.
TEST_F(Controlli, SortingAnchorRowsCarriesThePhasesAndTheResults) {
  FileTiranti.Clear();
  RisTiranti.clear();
  for (double quota : {3.0, 1.0, 2.0}) {
    FileTiranti.Add(Fila(quota));
    RISULTATI_TIRANTE r;
    r.fila = FileTiranti.Count() - 1;
    // The stored results get index values of 10, 11 and 12, unlike any row position, so a record
    // that stayed behind while its row moved would be noticed.
    r.indice = 10 + r.fila;
    r.valori[0] = quota;
    r.tiro.Add(1000 * quota);
    RisTiranti.push_back(r);
  }
  OperazioniFase = {OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0),
                    OperazioneFase(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 1),
                    OperazioneFase(1, FASE_TIRANTE, AZIONE_TESATURA, 2),
                    OperazioneFase(1, FASE_TIRANTE, AZIONE_CADUTE, -1),  // names no row
                    OperazioneFase(1, FASE_VINCOLO, AZIONE_INSERIMENTO, 0)};
  SortTiranti();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FileTiranti[i].quota, 1.0 + i);
  // Sorting by depth moves old row 0 to place 2, row 1 to 0 and row 2 to 1, and the anchor
  // operations must follow. The -1 names no row and stays, and so does the last 0, which is a
  // constraint and not an anchor row.
  const std::int32_t attesi[] = {2, 0, 1, -1, 0};
  for (std::size_t i = 0; i < OperazioniFase.size(); ++i)
    EXPECT_EQ(OperazioniFase[i].elemento, attesi[i]) << i;
  const std::int32_t indici[] = {11, 12, 10};
  for (int i = 0; i < 3; ++i) {
    const RISULTATI_TIRANTE& r = RisTiranti[std::size_t(i)];
    EXPECT_EQ(r.valori[0], FileTiranti[i].quota) << i;
    EXPECT_EQ(r.tiro[0], 1000 * FileTiranti[i].quota) << i;
    EXPECT_EQ(r.indice, indici[i]) << "the engine's record goes whole";
    // The record's own row index must have been rewritten as well; moved without that, it would
    // point at whichever row took its old place.
    EXPECT_EQ(r.GetFila(), &FileTiranti[i]) << i;
  }
  EXPECT_EQ(Messaggi(), vector<std::string>{"Riordinati i tiranti in funzione della posizione"});

  SortTiranti();
  EXPECT_EQ(Messaggi().size(), 1u) << "rows already in order: no message";
}

TEST_F(Controlli, PileSpacing) {
  auto tipologia = [](std::int32_t tipo, double interasse, double diametro, std::int32_t nFile,
                      double interasseFile, std::int32_t allineamento) {
    TIPOLOGIA_PARATIA t;
    t.tipo = tipo;
    t.interasse = interasse;
    t.diametro = diametro;
    t.nFile = nFile;
    t.interasseFile = interasseFile;
    t.allineamento = allineamento;
    // The element height, not the diameter, is the limit between rows of the steel type: 30 cm
    // lies between the row spacings of 20 cm, refused, and 40 cm, accepted.
    t.altezzaElemento = 30;
    return t;
  };
  // Spacings are in metres and diameters in centimetres. With piles of 40 cm staggered half of 0.5
  // m along, rows 0.3 m apart put neighbours at sqrt(0.25^2 + 0.3^2) = 0.39 m, too close, and rows
  // 0.35 m apart put them at 0.43 m, clear. Touching at exactly one diameter is allowed.
  const struct {
    const char* nome;
    TIPOLOGIA_PARATIA t;
    int atteso;
  } casi[] = {
      {"spacingEqualToTheDiameter", tipologia(PARATIA_PALI, 0.40, 40, 1, 0, 0), 1},
      {"spacingBelowTheDiameter", tipologia(PARATIA_PALI, 0.39, 40, 1, 0, 0), 0},
      {"twoCentredRowsTooClose", tipologia(PARATIA_PALI, 0.5, 40, 2, 0.3, 0), 0},
      {"twoStaggeredRowsTooClose", tipologia(PARATIA_PALI, 0.5, 40, 2, 0.3, 1), 0},
      {"twoStaggeredRowsClear", tipologia(PARATIA_PALI, 0.5, 40, 2, 0.35, 1), 1},
      // Rows 1 and 3 stand at the same places 10 cm apart.
      {"threeStaggeredRowsOverlappingTwoApart", tipologia(PARATIA_PALI, 1.6, 80, 3, 0.05, 1), 0},
      {"threeStaggeredRowsTwoApartTouching", tipologia(PARATIA_MICROPALI, 1.6, 80, 3, 0.40, 1), 1},
      {"steelRowsCloserThanTheElement", tipologia(PARATIA_ACCIAIO, 0.5, 40, 2, 0.2, 0), 0},
      {"steelRowsClearOfTheElement", tipologia(PARATIA_ACCIAIO, 0.5, 40, 2, 0.4, 0), 1},
  };
  for (const auto& c : casi) {
    // The check takes no argument and reads this global, so each case has to be put there first.
    Tipologia = c.t;
    EXPECT_EQ(CheckInterassePali(), c.atteso) << c.nome;
  }
}

// Whether every pile of the wall clears every other, found by laying a few
// piles of each row where the rows put them (a staggered row's odd rows
// half a spacing along) and measuring each pair, at a millimetre as the
// check does.
bool PaliDistinti(const TIPOLOGIA_PARATIA& t) {
  // Four piles in a row are enough: the closest pair of any two rows is directly opposite or half
  // a spacing along, and both are among the first piles.
  constexpr int kPaliPerFila = 4;
  std::vector<cPoint2D> pali;
  for (int fila = 0; fila < t.nFile; ++fila)
    for (int k = 0; k < kPaliPerFila; ++k) {
      const double sfalsato = t.allineamento == FILE_SFALSATE && fila % 2 == 1 ? t.interasse / 2 : 0.0;
      pali.push_back({k * t.interasse + sfalsato, fila * t.interasseFile});
    }
  // 80 cm become 800, to be compared with distances in whole millimetres. Without rounding, piles
  // exactly one diameter apart could fail by the last bit of a sum such as 2 x 0.4.
  const std::int32_t diametro = RoundToInt(t.diametro, 10.0);
  // Starting the inner index after the outer one measures each pair once and keeps a pile from
  // being compared with itself.
  for (std::size_t a = 0; a < pali.size(); ++a)
    for (std::size_t b = a + 1; b < pali.size(); ++b)
      if (Millimetri((pali[a] - pali[b]).Length()) < diametro) return false;
  return true;
}

// Piles and micropiles in every number of rows the wall takes, either
// alignment, at the spacings the diameter makes limits of (rows half a
// diameter apart, so that rows two apart touch, and a diameter apart; in a
// row a diameter, and enough for the staggered rows' neighbours to clear):
// the check agrees with the piles laid out and measured.
TEST_F(Controlli, EveryPileClearsEveryOther) {
  const double diametro = 80;
  const double d = diametro / 100;
  int casi = 0;
  // With 80 cm piles, staggered rows at a spacing of 1.6 have neighbours 0.8 m along, which touch
  // at any row distance. At a spacing of 0.8 they are 0.4 m along and need about 0.693 m between
  // rows, so the listed distances fall on both sides of that limit.
  for (std::int32_t tipo : {PARATIA_PALI, PARATIA_MICROPALI})
    for (std::int32_t allineamento : {FILE_CENTRATE, FILE_SFALSATE})
      for (std::int32_t nFile = 1; nFile <= 9; ++nFile)
        for (double interasse : {d, 1.6, 2 * d + 0.001})
          for (double interasseFile : {0.05, d / 2 - 0.001, d / 2, d - 0.001, d, 2 * d}) {
            TIPOLOGIA_PARATIA t;
            t.tipo = tipo;
            t.diametro = diametro;
            t.interasse = interasse;
            t.nFile = nFile;
            t.interasseFile = interasseFile;
            t.allineamento = allineamento;
            Tipologia = t;
            // The expected answer is not a table but the layout measured pile by pile, computed
            // from the same wall the check sees through the global.
            const bool distinti = PaliDistinti(t);
            EXPECT_EQ(CheckInterassePali() != 0, distinti)
                << "type " << tipo << ", alignment " << allineamento << ", " << nFile << " rows " << interasseFile
                << " m apart, piles " << interasse << " m apart";
            ++casi;
          }
  // The product is 648. Counting keeps a shortened or empty list of values from passing unnoticed.
  EXPECT_EQ(casi, 2 * 2 * 9 * 3 * 6);
}

TEST_F(Controlli, MovedProfileVertex) {
  // The check is given only an index, so the vertex is moved in the profile first and judged where
  // it stands. Uphill an inner vertex may take its neighbour's abscissa and form a vertical step,
  // but the last one may not, and downhill neither may. The point 2.005, 0.005 is about 7 mm from
  // the vertex at 2, 0, so it counts as the same point.
  const struct {
    const char* nome;
    int profilo, vertice;
    cPoint2D dove;
    int atteso;
  } casi[] = {
      {"uphillOntoItsNeighboursAbscissa", PROFILO_MONTE, 2, {2, 0.5}, 1},
      {"downhillOntoItsNeighboursAbscissa", PROFILO_VALLE, 1, {-10, -3.2}, 0},
      {"downhillInOrder", PROFILO_VALLE, 1, {-6, -3.6}, 1},
      {"downhillAboveTheHead", PROFILO_VALLE, 1, {-5, 0.5}, 0},
      {"downhillWallPointOnTheUphillSide", PROFILO_VALLE, 2, {0.5, -3}, 0},
      {"downhillFirstPastTheSecond", PROFILO_VALLE, 0, {-4, -4}, 0},
      {"uphillPastTheNext", PROFILO_MONTE, 1, {4.5, 0}, 0},
      {"uphillLastMayNotStep", PROFILO_MONTE, 3, {4, 2}, 0},
      {"withinACentimetreOfAnother", PROFILO_MONTE, 2, {2.005, 0.005}, 0},
      {"noSuchVertex", PROFILO_MONTE, 9, {0, 0}, 0},
  };
  const cPolilinea monte = ProfiloMonte;
  const cPolilinea valle = ProfiloValle;
  for (const auto& c : casi) {
    // Earlier cases have moved vertices, so both profiles are put back before each one.
    ProfiloMonte = monte;
    ProfiloValle = valle;
    cPolilinea& p = c.profilo == PROFILO_VALLE ? ProfiloValle : ProfiloMonte;
    // Index 9 has no vertex: nothing is moved, and the check itself must turn the index down.
    if (c.vertice < p.Count()) p.Get(c.vertice) = c.dove;
    EXPECT_EQ(CheckPuntoProfilo(c.vertice, c.profilo), c.atteso) << c.nome;
  }
}

TEST_F(Controlli, NewProfileVertex) {
  // A new vertex is compared by abscissa alone: 5 mm from the one at x = 2 is too near even 5 m
  // higher up. A vertical step is thus refused to a new vertex, though a moved one may form it
  // uphill.
  EXPECT_EQ(CheckNuovoPuntoProfilo({3, 0.5}, PROFILO_MONTE), 1);
  EXPECT_EQ(CheckNuovoPuntoProfilo({2.005, 5}, PROFILO_MONTE), 0) << "same abscissa, far above";
  EXPECT_EQ(CheckNuovoPuntoProfilo({-5.009, -1}, PROFILO_VALLE), 0);
  EXPECT_EQ(CheckNuovoPuntoProfilo({2.005, 5}, PROFILO_VALLE), 1) << "the other profile";
}

TEST_F(Controlli, GroundLoadOnTheProfile) {
  const char* fuori = "Carico al di fuori del profilo!";
  CARICO altro = Concentrato(3);
  // A kind that is neither concentrated nor a strip is accepted without a message.
  altro.tipo = 5;
  const struct {
    const char* nome;
    CARICO carico;
    int lingua, atteso;
    const char* messaggio;
  } casi[] = {
      {"concentratedUphill", Concentrato(3), 0, 1, ""},
      {"concentratedWithinACentimetreOfTheEnd", Concentrato(6.004), 0, 1, ""},
      {"concentratedPastTheEnd", Concentrato(6.006), 0, 0, fuori},
      {"concentratedOnTheDownhillEnd", Concentrato(-10), 0, 0, fuori},
      {"concentratedPastTheEndEnglish", Concentrato(7), 1, 0, "Load external profile!"},
      {"stripAcrossTheWall", Distribuito(-2, 1), 0, 0, "Ascisse incompatibili!"},
      {"stripAcrossTheWallEnglish", Distribuito(-2, 1), 1, 0, "Incorrect abscissas !"},
      {"stripPastTheUphillEnd", Distribuito(4, 7), 0, 0, fuori},
      {"stripPastTheDownhillEnd", Distribuito(-11, -2), 0, 0, fuori},
      {"stripUphill", Distribuito(1, 5), 0, 1, ""},
      {"stripLevelIsNotAnAbscissa", Distribuito(1, 2, 8), 0, 1, ""},
      {"otherKind", altro, 0, 1, ""},
  };
  for (const auto& c : casi) {
    // With 0 the check gives the same answer but stays silent, so callers can use it to ask
    // without disturbing the user.
    for (int mostra : {1, 0}) {
      ScriptedServices ui;
      ScopedPlatformServices servizi(ui);
      Lingua = c.lingua;
      EXPECT_EQ(CheckCaricoProfilo(c.carico, mostra), c.atteso) << c.nome;
      const std::string atteso = mostra ? c.messaggio : "";
      ASSERT_EQ(ui.Messages().size(), atteso.empty() ? 0u : 1u) << c.nome << mostra;
      if (!atteso.empty()) {
        EXPECT_EQ(ui.Messages()[0].text, atteso) << c.nome;
      }
    }
  }
}

TEST_F(Controlli, RemovingGroundLoadsBeyondAShortenedProfile) {
  // Beyond the uphill end at 6 lies the strip from 5 to 8; beyond the downhill end at -10 lie the
  // load at -12 and the strip starting at -11. A strip goes even when only part of it sticks out.
  // The call looks at one side only, so the uphill removal leaves the two downhill ones.
  const vector<CARICO> carichi = {Concentrato(4), Distribuito(5, 8), Concentrato(-12),
                                  Distribuito(-11, -3), Concentrato(-7)};
  const struct {
    const char* nome;
    int profilo;
    int risposta;
    int atteso;
    vector<double> restano;  // abscissa of each remaining load (x or x1)
  } casi[] = {
      {"uphillYes", PROFILO_MONTE, IDYES, 1, {4, -12, -11, -7}},
      {"uphillNo", PROFILO_MONTE, IDNO, 0, {4, 5, -12, -11, -7}},
      {"downhillYes", PROFILO_VALLE, IDYES, 1, {4, 5, -7}},
  };
  for (const auto& c : casi) {
    ScriptedServices ui;
    ScopedPlatformServices servizi(ui);
    // The answer has to be queued before the call, as the check asks while it runs. One question
    // covers all the loads found, two of them in the downhill case, and No leaves the list as it
    // was.
    ui.QueueAnswer(c.risposta);
    CarichiProfilo.Clear();
    for (const CARICO& k : carichi) CarichiProfilo.Add(k);
    EXPECT_EQ(RemoveCarichiFuoriProfilo(c.profilo), c.atteso) << c.nome;
    ASSERT_EQ(ui.Messages().size(), 1u) << c.nome << ": asked once";
    EXPECT_EQ(ui.Messages()[0].text, "Cancellazione del carico sul tratto. Continuo?");
    EXPECT_EQ(ui.Messages()[0].flags & MB_TYPEMASK, MB_YESNO);
    ASSERT_EQ(CarichiProfilo.Count(), std::int32_t(c.restano.size())) << c.nome;
    for (int i = 0; i < CarichiProfilo.Count(); ++i) {
      const CARICO& k = CarichiProfilo[i];
      // A concentrated load is known by its point and a strip by its first end, so the right field
      // has to be picked before comparing.
      EXPECT_EQ(k.IsConcentrato() ? k.punto.x : k.p1.x, c.restano[std::size_t(i)]) << c.nome;
    }
  }
  // Nothing beyond: nothing asked.
  CarichiProfilo.Clear();
  CarichiProfilo.Add(Concentrato(4));
  // The 1 also stands for nothing to remove, so a caller may go on shortening the profile whenever
  // it gets one, asked or not.
  EXPECT_EQ(RemoveCarichiFuoriProfilo(PROFILO_MONTE), 1);
  EXPECT_TRUE(Messaggi().empty());
  EXPECT_EQ(CarichiProfilo.Count(), 1);
}

}  // namespace test_U_check
