// What the reader mends after reading, each told with its message: phase
// profiles, water operations, the downhill profile, counts that moved, and
// results that cannot be read or are left unread by the options.

#include "tests/model/ZuFilesProva.h"

namespace test_Zu_files {

// ---- repairs after reading ----

// Writes the globals as the data file, loads it and returns the messages.
std::vector<std::string> SalvaECarica(CartellaProgetto& c) {
  WriteBytes(c.Dati(), ProjectBytes());
  EXPECT_EQ(Carica(c), 1);
  return c.Testi();
}

TEST_F(FileDati, PhaseProfilesOfACheckAreRepairedWithTheirMessage) {
  ProfiliFase.back().Last().y -= 0.01;
  Lavoro.risultati = 1;
  const auto testi = SalvaECarica(cartella);
  ASSERT_FALSE(testi.empty());
  EXPECT_EQ(testi[0],
            "I profili delle FASI di scavo non sono definiti correttamente [controllare nella "
            "finestra Input Grafico].\nRigenerare le FASI di scavo.\nL'analisi sarà annullata.");
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_FALSE(Contiene(testi, kLetturaRisultati));
}

// A height far below the int32 range of centimetres saturates: the profile
// check compares without overflow and finds the profiles wrong.
TEST_F(FileDati, AHeightPastTheInt32RangeIsCheckedWithoutOverflow) {
  Dimensioni.altezzaFuoriTerra = -1e300;
  const auto testi = SalvaECarica(cartella);
  EXPECT_TRUE(Contiene(testi, "I profili delle FASI di scavo non sono definiti correttamente"));
}

TEST_F(FileDati, TheSamePhaseProfilesOfADesignGiveNoMessage) {
  ProfiliFase.back().Last().y -= 0.01;
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  EXPECT_TRUE(SalvaECarica(cartella).empty());
}

TEST_F(FileDati, AnEmptyPhaseProfileIsWrongAndDoesNotCrash) {
  ProfiliFase.back().Clear();
  ProfiloValle.Clear();
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi.size(), 2u);
  EXPECT_TRUE(Contiene(testi, "Rigenerare le FASI di scavo."));
  EXPECT_TRUE(Contiene(testi, "Profilo di valle non definito correttamente."));
  ASSERT_EQ(ProfiloValle.Count(), 1);
  EXPECT_EQ(ProfiloValle.Last().y, -3.0);
  EXPECT_EQ(ProfiloValle.Last().x, 0.0);
}

TEST_F(FileDati, WaterOperationsThatRemoveBecomeInsertions) {
  REC_FASE f;
  f.tipo = FASE_FALDA;
  f.azione = AZIONE_RIMOZIONE;
  f.fase = 1;
  OperazioniFase.push_back(f);
  EXPECT_TRUE(SalvaECarica(cartella).empty());  // without results nothing is told
  EXPECT_EQ(OperazioniFase.back().azione, AZIONE_INSERIMENTO);
}

TEST_F(FileDati, ADownhillProfileOffLevelTakesTheLastPhaseProfile) {
  ProfiloValle.Last().y = -2.5;
  ProfiloValle.Last().x = 0.3;
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi, std::vector<std::string>{
                       "Profilo di valle non definito correttamente. I punti verranno "
                       "modificati."});
  ASSERT_EQ(ProfiloValle.Count(), ProfiliFase.back().Count());
  EXPECT_EQ(ProfiloValle.Last().y, -3.0);
  EXPECT_EQ(ProfiloValle.Last().x, 0.0);
}

TEST_F(FileDati, AFirstPhaseWithoutExcavationIsTold) {
  OperazioniFase.erase(OperazioniFase.begin());
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi, std::vector<std::string>{"La prima operazione delle FASI non prevede uno "
                                            "scavo!\nModificare le fasi definite."});
}

TEST_F(FileDati, WithResultsReadingOffTheResultsAreDroppedSilently) {
  Lavoro.risultati = 1;
  Lavoro.risultatiArmature = 1;
  Lavoro.falda = 0;
  LetturaSpenta spenta(OpzLetturaRisultati);
  EXPECT_TRUE(SalvaECarica(cartella).empty());
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.risultatiArmature, 0);
}

TEST_F(FileDati, AFileWithoutConditionsGetsOneSlot) {
  Lavoro.nCondizioni = 0;
  SalvaECarica(cartella);
  EXPECT_EQ(Lavoro.nCondizioni, 0);
  EXPECT_EQ(CondizioniAllocate, 1);
  ASSERT_EQ(Condizioni.size(), 1u);
  EXPECT_EQ(Condizioni[0].nome, "Condizione 1");
  EXPECT_EQ(Condizioni[0].tipo, CONDIZIONE_V);
}

TEST_F(FileDati, StrutRowsWithAnUphillSupportAreToldTogether) {
  FilePuntoni.push_back(FilePuntoni[0]);
  FilePuntoni.push_back(FilePuntoni[0]);
  FilePuntoni[0].PuntoAppoggio.x = 0.5;
  FilePuntoni[2].PuntoAppoggio.x = 1.0;
  const auto testi = SalvaECarica(cartella);
  // The copies also overlap and lie off their stored lengths: listed apart.
  ASSERT_EQ(testi.size(), 2u);
  EXPECT_EQ(testi[0], "L' ascissa del punto appoggio dei puntoni deve essere definita "
                      "negativa.\nControllare le file n° 1 - 3.");
  EXPECT_TRUE(testi[1].starts_with("Valori fuori dai limiti delle finestre")) << testi[1];
  EXPECT_EQ(FilePuntoni[0].PuntoAppoggio.x, 0.5);
}

// A file whose anchors were counted by another rule opens with the counts
// of this one, drops the analysis made with the others and says so; without
// results only the counts are told.
TEST_F(FileDati, ChangedAnchorCountsDropTheResultsAndSaySo) {
  const std::int32_t giusto = FileTiranti[0].nTiranti;
  const std::string conteggio = "Fila di tiranti n° 1: " + std::to_string(giusto + 2) + " tiranti, ora " +
                                std::to_string(giusto);
  for (const bool risultati : {true, false}) {
    SCOPED_TRACE(risultati ? "with results" : "without results");
    FileTiranti[0].nTiranti = giusto + 2;
    Lavoro.risultati = risultati;
    Lavoro.falda = 0;
    const std::string analisi = risultati ? "\nL'analisi sarà annullata: è stata eseguita con i conteggi precedenti." : "";
    const std::size_t prima = cartella.Testi().size();
    const std::vector<std::string> testi = SalvaECarica(cartella);
    EXPECT_EQ(std::vector<std::string>(testi.begin() + std::ptrdiff_t(prima), testi.end()),
              std::vector<std::string>{
                  "I conteggi del progetto non seguivano i dati da cui derivano e sono stati rifatti:\n" + conteggio +
                  analisi});
    EXPECT_EQ(Lavoro.risultati, 0);
    EXPECT_EQ(FileTiranti[0].nTiranti, giusto);
  }
}

TEST_F(FileDati, WithoutAnchorRowsBeamZeroTakesTheWallTypeSection) {
  FileTiranti.Clear();
  Tipologia.baseCordolo = 80;
  Tipologia.altezzaCordolo = 60;
  SalvaECarica(cartella);
  EXPECT_EQ(Cordoli[0].Base, 80);
  EXPECT_EQ(Cordoli[0].Altezza, 60);
}

TEST_F(FileDati, UnreadableResultsAreDroppedWithTheirMessage) {
  Lavoro.risultati = 1;
  Lavoro.falda = 0;
  const auto testi = SalvaECarica(cartella);
  EXPECT_EQ(testi, std::vector<std::string>{kLetturaRisultati});
  EXPECT_EQ(Lavoro.risultati, 0);
  EXPECT_EQ(Lavoro.nErrori, 0);
  EXPECT_EQ(Terreni.Count(), 2);
}

// An operation on an element that is not in place where it stands (a
// removal before the insertion, in the same phase as it, or a tensioning
// before it) is one fault: the file tells it once, whichever wording.
TEST_F(FileDati, AnElementOutOfOrderInThePhasesIsToldOnce) {
  struct Caso {
    const char* nome;
    std::int32_t tipo, azione, fase;
    const char* elenco;     // the phases window's wording, in the out-of-range list
    const char* controllo;  // the wording of the phases window's closing check
  };
  // The fixture puts constraint 1 in place in phase 2 of 2, and never the
  // anchor row, the strut row or the load condition.
  const Caso casi[] = {
      {"constraint removed first", FASE_VINCOLO, AZIONE_RIMOZIONE, 0, "eliminare un vincolo non presente",
       "Eliminazione vincolo non ancora inserito"},
      {"constraint removed with its insertion", FASE_VINCOLO, AZIONE_RIMOZIONE, 1,
       "eliminare un vincolo non presente", "Eliminazione vincolo non ancora inserito"},
      {"anchor removed", FASE_TIRANTE, AZIONE_RIMOZIONE, 0, "eliminare un tirante non presente",
       "Eliminazione del tirante non ancora inserito"},
      {"anchor tensioned", FASE_TIRANTE, AZIONE_TESATURA, 0, "tesare un tirante non ancora inserito",
       "Applicata tesatura sul tirante non ancora inserito"},
      {"strut removed", FASE_PUNTONE, AZIONE_RIMOZIONE, 0, "eliminare un puntone non presente",
       "Eliminazione puntone non ancora inserito"},
      {"load removed", FASE_CARICO, AZIONE_RIMOZIONE, 0, "eliminare un carico non ancora inserito",
       "Eliminazione carico non ancora inserito"},
  };
  const auto conta = [](const std::vector<std::string>& testi, const std::string& parte) {
    int n = 0;
    for (const std::string& t : testi)
      for (std::size_t p = t.find(parte); p != std::string::npos; p = t.find(parte, p + 1)) ++n;
    return n;
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CostruisciProgetto();
    REC_FASE op = OperazioneFase(c.fase, c.tipo, c.azione, 0, 0.0);
    // After the phase's own operations, so the sequence stays in phase order.
    const auto dopo = std::find_if(OperazioniFase.begin(), OperazioniFase.end(),
                                   [&](const REC_FASE& o) { return o.fase > c.fase; });
    OperazioniFase.insert(dopo, op);
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
    const std::size_t prima = cartella.Testi().size();
    const std::vector<std::string> tutti = SalvaECarica(cartella);
    const std::vector<std::string> testi(tutti.begin() + std::ptrdiff_t(prima), tutti.end());
    EXPECT_EQ(conta(testi, c.elenco) + conta(testi, c.controllo), 1) << ::testing::PrintToString(testi);
  }
}

}  // namespace test_Zu_files
