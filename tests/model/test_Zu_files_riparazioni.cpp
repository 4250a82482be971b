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

}  // namespace test_Zu_files
