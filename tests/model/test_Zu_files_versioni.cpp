// Files of older date-versions: each conversion, the results of an older
// analysis dropped with every reason, and a project with results read back
// whole.

#include "tests/model/ZuFilesProva.h"
#include "foundation/U_errori.h"
#include "model/RisultatiMemorizzati.h"
#include "model/Armatura.h"
#include "model/Conteggi.h"

namespace test_Zu_files {

// ---- files of older date-versions ----

struct CasoVersione {
  const char* nome;
  // Date-version written as a yyyymmdd integer. The test saves files at soglia and at soglia - 1,
  // a plain subtraction that gives the day before only while the threshold is not the first of a
  // month: 20180302 - 1 is 20180301. Keep to that when adding a row.
  std::int32_t soglia;
  // Sets what the file will hold, then another value in the model before
  // loading: what an older file lacks takes the new-project value, never
  // the value the model held before.
  std::function<void()> prepara;
  // Runs between the writing of the file and its loading, so what it sets is never in the file.
  // AnOldFileLoadsTheSameAfterAnyProject also runs these functions one after another without
  // prepara, so they must not rely on what prepara set.
  std::function<void()> primaDellaLettura;
  // `vecchio`: the file is one day older than the threshold.
  std::function<void(bool vecchio)> verifica;
};



// The table is built before any test folder exists, so its verifica functions reach the folder of
// the running case through this pointer. CasoTesti dereferences it unchecked: call it only between
// the assignment and the reset in the loop of OlderFilesLoadWithTheirConversions.
const CartellaProgetto* gCartellaCaso = nullptr;
std::vector<std::string> CasoTesti() { return gCartellaCaso->Testi(); }

// Rows stand in order of threshold. Both files of a row are still older than the thresholds of
// later rows, so later conversions act on them too, and the value expected at the threshold must
// be one that survives those. In verifica, v true is the file of the day before: it expects the
// converted or default value, while v false expects what prepara saved.
const CasoVersione kCasiVersione[] = {
    {"grout stress", 20140205, [] { TipiTiranti[1].tensioneMalta = 1; }, Nulla,
     [](bool v) { EXPECT_EQ(TipiTiranti[1].tensioneMalta, v ? 0 : 1); }},
    {"water table 24 bytes", 20150107, [] { Falda.riservatoF2 = 7; },
     [] { Falda.riservatoF2 = 9; }, [](bool v) { EXPECT_EQ(Falda.riservatoF2, v ? FALDA().riservatoF2 : 7); }},
    {"results of old files dropped", 20150109, [] { Lavoro.risultati = 1; }, Nulla,
     [](bool v) {
       // The flag ends at 0 in both runs, so it cannot tell them apart; the messages do. The file
       // at the threshold is told that its results could not be read, the older one that they were
       // dropped, with the reason. The rows of 20190323 and 20220324 work the same way.
       EXPECT_EQ(Lavoro.risultati, 0);
       EXPECT_EQ(Contiene(CasoTesti(), kLetturaRisultati), !v);
       EXPECT_EQ(Contiene(CasoTesti(), kRisultatiVecchi + std::string("\n- il file precede la versione del 09/01/2015")), v);
     }},
    {"thrust colours", 20150119, [] { OpzioniDisegno.coloreSpintaAttiva = 0x123456; },
     [] { OpzioniDisegno.coloreSpintaAttiva = 0x654321; },
     [](bool v) { EXPECT_EQ(OpzioniDisegno.coloreSpintaAttiva, v ? OPZIONI_DISEGNO().coloreSpintaAttiva : 0x123456u); }},
    {"13 steel grades", 20150209, [] { TabellaAcciai[15].fyk = 4321; },
     [] { TabellaAcciai[15].fyk = 1111; },
     [](bool v) { EXPECT_EQ(TabellaAcciai[15].fyk, v ? TabellaAcciaiDefault()[15].fyk : 4321); }},
    {"shaped bar diameter", 20150210, [] { OpzioniArmature.diametroSagomati = 22; },
     [] { OpzioniArmature.diametroSagomati = 11; },
     [](bool v) { EXPECT_EQ(OpzioniArmature.diametroSagomati, v ? OPZIONI_ARMATURE().diametroSagomati : 22); }},
    {"old report settings", 20171211, Nulla, [] { Relazione.SezioniMN.Clear(); },
     [](bool v) { EXPECT_EQ(Relazione.SezioniMN.Count(), v ? 0 : 1); }},
    {"old header and stability betas", 20180302,
     [] {
       OpzioniSisma[1].BetaStabSLU = 0.9;
       OpzioniAnalisi.riduzioneValle = 1;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(OpzioniSisma[1].BetaStabSLU, v ? 0.38 : 0.9);
       EXPECT_EQ(OpzioniAnalisi.riduzioneValle, v ? 0 : 1);
       // These counts do not depend on the version: the older form of the header must still give
       // the ones the project was built with.
       EXPECT_EQ(Lavoro.nCondizioni, 2);
       EXPECT_EQ(Lavoro.nCombinazioni, 2);
       EXPECT_EQ(Lavoro.nFasi, 2);
     }},
    {"materials without the diagram", 20180308,
     [] {
       Materiali.diagramma = 1;
       Materiali.classeClsMuro = 3;
       Materiali.acciaioMuro = 2;
     },
     Nulla,
     [](bool v) {
       // The three fields are saved with different values, 1, 3 and 2, so one read from the place
       // of another would show. Only the diagram depends on the version.
       EXPECT_EQ(Materiali.diagramma, v ? 0 : 1);
       EXPECT_EQ(Materiali.acciaioMuro, 2);
       EXPECT_EQ(Materiali.classeClsMuro, 3);
     }},
    {"gamma M0 and domain switches", 20180310,
     [] {
       MetodoVerifica.gammaM0 = 1.2;
       OpzioniArmature.dominio = 1;
     },
     [] { MetodoVerifica.gammaM0 = 1.07; },
     [](bool v) {
       EXPECT_EQ(MetodoVerifica.gammaM0, v ? METODO_VERIFICA().gammaM0 : 1.2);
       EXPECT_EQ(OpzioniArmature.dominio, v ? 0 : 1);
     }},
    {"bond of passive anchors, rigid-body chapter", 20180330,
     [] {
       FileTiranti[0].fondazione = 5;
       Relazione.CorpoRigido = 0;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(FileTiranti[0].fondazione, v ? 0 : 5);
       // Saved as 0 while an older file must give 1, so a value simply read through from the file
       // cannot pass for the conversion.
       EXPECT_EQ(Relazione.CorpoRigido, v ? 1 : 0);
     }},
    {"seismic A2-M2 switch", 20180423, [] { OpzioniAnalisi.sismaA2M2 = 0; }, Nulla,
     [](bool v) { EXPECT_EQ(OpzioniAnalisi.sismaA2M2, v ? 1 : 0); }},
    {"wall type 240 bytes", 20190307, [] { Tipologia.riservatoT4 = {5, 6}; },
     [] { Tipologia.riservatoT4 = {1, 1}; },
     [](bool v) { EXPECT_EQ(Tipologia.riservatoT4[1], v ? TIPOLOGIA_PARATIA().riservatoT4[1] : 6); }},
    {"water table drops results, HYD factors", 20190323,
     [] {
       // Turns the water table on again, which the test switches off just before prepara; without
       // it the reason expected below would not arise.
       Lavoro.falda = 1;
       Lavoro.risultati = 1;
       Lavoro.normativa = NORMATIVA_NTC2018;
       CoeffParziali[0].HYD(0) = 2.0;
       CoeffParziali[0].HYD(2) = 2.0;
     },
     Nulla,
     [](bool v) {
       // Both files are prepared with 2.0 in the two factors. The older one must come back with
       // 1.0 and 0.0, so the conversion overwrites them, and with different values.
       EXPECT_EQ(CoeffParziali[0].HYD(0), v ? 1.0 : 2.0);
       EXPECT_EQ(CoeffParziali[0].HYD(2), v ? 0.0 : 2.0);
       EXPECT_EQ(Lavoro.risultati, 0);
       EXPECT_EQ(Contiene(CasoTesti(), kLetturaRisultati), !v);
       EXPECT_EQ(Contiene(CasoTesti(), kRisultatiVecchi + std::string("\n- il progetto ha la falda")), v);
     }},
    {"seismic 208 bytes, free length", 20190522,
     [] {
       OpzioniSisma[1].AgCritico = 0.3;
       TipiTiranti[1].lunghezzaLibera = 1;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(OpzioniSisma[1].AgCritico, v ? 0.0 : 0.3);
       EXPECT_EQ(TipiTiranti[1].lunghezzaLibera, v ? 0 : 1);
     }},
    {"bearing integers", 20190527, [] { OpzioniPortanza.metodo = 4; },
     [] { OpzioniPortanza.metodo = 2; },
     [](bool v) { EXPECT_EQ(OpzioniPortanza.metodo, v ? OPZIONI_PORTANZA().metodo : 4); }},
    {"STR-only checks", 20190530, [] { OpzioniArmature.soloSTR = 1; }, Nulla,
     [](bool v) { EXPECT_EQ(OpzioniArmature.soloSTR, v ? 0 : 1); }},
    {"stem strut angle", 20200508,
     [] {
       OpzioniArmature.cotTeta = 2.0;
       OpzioniArmature.cotTetaMuro = 1.5;
       OpzioniArmature.bielleMuro = 1;
     },
     Nulla,
     [](bool v) {
       // An older file gives the stem the angle of the wall: cotTeta is saved as 2.0 and
       // cotTetaMuro as 1.5, so 2.0 here can only be the copy.
       EXPECT_EQ(OpzioniArmature.cotTetaMuro, v ? 2.0 : 1.5);
       EXPECT_EQ(OpzioniArmature.bielleMuro, v ? 0 : 1);
     }},
    {"second service set, subsoil for alpha", 20200511,
     [] {
       OpzioniSLE[1].W1 = 0.11;
       OpzioniSisma[1].SottosuoloAlfa = SOTTOSUOLO_C;
       OpzioniAnalisi.taglioStabilita = 1;
     },
     Nulla,
     [](bool v) {
       // The second set of an older file is a copy of the first as loaded, hence the comparison
       // with OpzioniSLE[0] instead of a literal.
       EXPECT_EQ(OpzioniSLE[1].W1, v ? OpzioniSLE[0].W1 : 0.11);
       // The file at this threshold is still older than 20200908, the date of the subsoil E rule
       // further down, and its C must come through that rule unchanged.
       EXPECT_EQ(OpzioniSisma[1].SottosuoloAlfa, v ? SOTTOSUOLO_E : SOTTOSUOLO_C);
       EXPECT_EQ(OpzioniAnalisi.taglioStabilita, v ? 0 : 1);
     }},
    {"soils and service switches", 20200720,
     [] {
       TERRENOBASE& t = Terreni[1];
       t.bdCar[0] = 1;
       t.bdMin[0] = 2;
       t.bdMed[0] = 3;
       t.bdCar[1] = t.bdMin[1] = t.bdMed[1] = 0;
       t.tipoTerrenoBD = 3;
       for (OPZIONI_SLE& o : OpzioniSLE) o.TrazionePer = 0;
     },
     Nulla,
     [](bool v) {
       const TERRENOBASE& t = Terreni[1];
       EXPECT_EQ(t.bdCar[0], v ? 2.0 : 1.0);
       // The copies at index 1, saved as 0, are filled before 20200720 but left at 0 in a file of
       // exactly that date. The next row shows them filled again from 20200721, and the row of
       // 20210708 shows the filling end there. The condition on the version is thus not one single
       // threshold.
       EXPECT_EQ(t.bdCar[1], v ? 1.1 : 0.0);
       EXPECT_EQ(t.bdMin[1], v ? 1.2 : 0.0);
       EXPECT_EQ(t.bdMed[1], v ? 1.3 : 0.0);
       EXPECT_EQ(t.tipoTerrenoBD, v ? -1 : 3);
       EXPECT_EQ(OpzioniSLE[1].TrazionePer, v ? 1 : 0);
     }},
    {"soil copies only after 20200720", 20200722,
     [] {
       TERRENOBASE& t = Terreni[1];
       t.bdCar[0] = 1;
       t.bdMin[0] = 2;
       t.bdCar[1] = 0;
     },
     Nulla,
     [](bool) {
       // Here both runs expect the same, since 20200721 and 20200722 fall on the same side: the
       // value at index 0 stays as saved, unlike before 20200720 where it became 2.0, while the 0
       // at index 1 is replaced by 1.1.
       EXPECT_EQ(Terreni[1].bdCar[0], 1.0);
       EXPECT_EQ(Terreni[1].bdCar[1], 1.1);
     }},
    {"subsoil E rule", 20200908,
     [] {
       Lavoro.normativa = NORMATIVA_NTC2018;
       OpzioniSisma[1].Sottosuolo = SOTTOSUOLO_E;
       OpzioniSisma[1].SottosuoloAlfa = SOTTOSUOLO_NESSUNO;
     },
     Nulla,
     [](bool v) {
       // An older file with subsoil E and none for alpha takes E for alpha as well; from the
       // threshold on, none is a value of its own and is kept.
       EXPECT_EQ(OpzioniSisma[1].SottosuoloAlfa, v ? SOTTOSUOLO_E : SOTTOSUOLO_NESSUNO);
     }},
    {"cracking moment", 20201005,
     [] { for (OPZIONI_SLE& o : OpzioniSLE) o.MomentoFessurazione = 1; }, Nulla,
     [](bool v) { EXPECT_EQ(OpzioniSLE[0].MomentoFessurazione, v ? 0 : 1); }},
    {"bearing tip share", 20210305, [] { OpzioniPortanza.aliquotaPunta = 33; },
     [] { OpzioniPortanza.aliquotaPunta = 15; },
     [](bool v) { EXPECT_EQ(OpzioniPortanza.aliquotaPunta, v ? 15 : 33); }},
    {"soil fs copies", 20210708, [] { Terreni[1].bdMed[1] = 0; }, Nulla,
     [](bool v) { EXPECT_EQ(Terreni[1].bdMed[1], v ? 1.3 : 0.0); }},
    {"seismic results dropped", 20220324,
     [] {
       OpzioniSisma[1].Influenza = 1;
       OpzioniAnalisi.sismaA2M2 = 0;
       Lavoro.risultati = 1;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(Lavoro.risultati, 0);
       EXPECT_EQ(Contiene(CasoTesti(), kLetturaRisultati), !v);
       EXPECT_EQ(Contiene(CasoTesti(), kRisultatiVecchi + std::string("\n- il sisma agisce sulle combinazioni A2-M2")), v);
     }},
    {"maximised pull", 20230118,
     [] {
       TipiTiranti[1].massimizzaTiro = 1;
       TipiTiranti[1].riservatoTT = 5;
     },
     Nulla,
     [](bool v) {
       EXPECT_EQ(TipiTiranti[1].massimizzaTiro, v ? 0 : 1);
       EXPECT_EQ(TipiTiranti[1].riservatoTT, v ? 0 : 5);
     }},
};

// Each row is run twice, a day before its threshold and on it. The order matters: prepara must
// come before the file is written, primaDellaLettura after it and before the load, so that the
// value found afterwards shows whether it came from the file, from a conversion or from the
// model's previous state.
TEST(FileDatiVersioni, OlderFilesLoadWithTheirConversions) {
  for (const CasoVersione& c : kCasiVersione) {
    for (bool vecchio : {true, false}) {
      SCOPED_TRACE(std::string(c.nome) + (vecchio ? " (older)" : " (at the threshold)"));
      CartellaProgetto cartella;
      gCartellaCaso = &cartella;
      CostruisciProgetto();
      // Off by default, so that a water table does not add its own reason for dropping results to
      // the other rows. It stands before prepara, which may turn it on again.
      Lavoro.falda = 0;
      c.prepara();
      WriteBytes(cartella.Dati(), FileVersione(vecchio ? c.soglia - 1 : c.soglia));
      c.primaDellaLettura();
      ASSERT_EQ(Carica(cartella), 1);
      // The header keeps the version of the file that was read; loading does not raise it to the
      // current one.
      EXPECT_EQ(TestataDati.versione, vecchio ? c.soglia - 1 : c.soglia);
      c.verifica(vecchio);
      // Checked whatever the row: an accented name and the number of soils must come through every
      // older layout.
      EXPECT_EQ(Condizioni[1].nome, "Traffico è");
      EXPECT_EQ(Terreni.Count(), 2);
      // Reset while the folder is still alive, as it is destroyed at the end of this pass.
      gCartellaCaso = nullptr;
    }
  }
}

// A file older than two changes of the analysis: with results, one message
// gives each reason; without, nothing is said, as nothing was dropped.
TEST(FileDatiVersioni, ResultsOfAnOlderAnalysisAreDroppedWithEveryReason) {
  for (bool risultati : {true, false}) {
    SCOPED_TRACE(risultati ? "with results" : "without results");
    CartellaProgetto cartella;
    CostruisciProgetto();
    Lavoro.falda = 1;
    Lavoro.risultati = risultati;
    // 20150108 is before both 20150109 and 20190323, and the water table is on, so two reasons
    // apply to the same file.
    WriteBytes(cartella.Dati(), FileVersione(20150108));
    ASSERT_EQ(Carica(cartella), 1);
    EXPECT_EQ(Lavoro.risultati, 0);
    std::vector<std::string> vecchi;
    // Only the messages about dropped results are gathered, so any other message of the load does
    // not disturb the count.
    for (const std::string& t : cartella.Testi())
      if (t.find(kRisultatiVecchi) != std::string::npos) vecchi.push_back(t);
    if (!risultati) {
      EXPECT_EQ(vecchi, std::vector<std::string>{});
      continue;
    }
    // Exactly one message: the reasons are lines within it, not separate messages.
    ASSERT_EQ(vecchi.size(), 1u);
    EXPECT_NE(vecchi[0].find("\n- il file precede la versione del 09/01/2015"), std::string::npos) << vecchi[0];
    EXPECT_NE(vecchi[0].find("\n- il progetto ha la falda"), std::string::npos) << vecchi[0];
  }
}

// What the oldest file lacks is the same after any project: loaded after a
// new project and after a project that set every such value otherwise, it
// gives the same model and saves the same bytes.
TEST(FileDatiVersioni, AnOldFileLoadsTheSameAfterAnyProject) {
  CartellaProgetto cartella;
  CostruisciProgetto();
  Lavoro.falda = 0;
  // Earlier than every threshold in the table, so all its conversions are exercised. The file is
  // written once and both loads read the same bytes.
  WriteBytes(cartella.Dati(), FileVersione(20140101));

  NuovoProgetto();
  ASSERT_EQ(Carica(cartella), 1);
  const Bytes dopoNuovo = ProjectBytes();
  // The snapshot is compared as well as the bytes: on failure it names the globals that differ,
  // where the bytes only say that something does.
  const StatoModello statoDopoNuovo = StatoModello::Cattura();

  CostruisciProgetto();
  // Disturbs the model with the values of every row before the second load; whatever the file
  // lacks and the reader fails to set would keep one of them and show as a difference.
  for (const CasoVersione& c : kCasiVersione) c.primaDellaLettura();
  ASSERT_EQ(Carica(cartella), 1);
  EXPECT_TRUE(ProjectBytes() == dopoNuovo) << "the saved bytes differ";
  EXPECT_EQ(StatoModello::Cattura().Differenze(statoDopoNuovo), std::vector<std::string>{});
}

TEST(FileDatiVersioni, TheTestWriterAtThisReleaseWritesWhatTheProgramWrites) {
  CartellaProgetto cartella;
  CostruisciProgetto();
  // Ties the tests' own writer to the program's. If a block changes in the program and not in
  // FileVersione, this fails first, and the older files made by it are no longer a sound basis for
  // the other tests.
  EXPECT_EQ(FileVersione(TESTATA_DATI::kVersioneCorrente), ProjectBytes());
}

TEST(FileDatiRisultati, AProjectWithResultsComesBackWhole) {
  CartellaProgetto cartella;
  CostruisciProgetto();
  RisultatiDiProva ris;
  AggiungiRisultati(ris);

  const Bytes salvati = ProjectBytes();
  const Bytes vista = Blocco(VistaRisultati);
  // Finds the view state by its content, as its offset is not fixed here: the first match of its
  // bytes is taken as its start.
  const auto at = std::search(salvati.begin(), salvati.end(), vista.begin(), vista.end());
  ASSERT_NE(at, salvati.end());
  const std::size_t inizioVista = std::size_t(at - salvati.begin());
  // With the flag off the project is written without its results, so its length is the offset
  // where the results section begins. The flag must be back at 1 before the load, since the later
  // comparison expects a project with results.
  Lavoro.risultati = 0;
  const std::size_t fineModello = ProjectBytes().size();
  Lavoro.risultati = 1;
  WriteBytes(cartella.Dati(), salvati);
  ASSERT_EQ(Carica(cartella), 1);
  EXPECT_TRUE(cartella.Testi().empty());
  EXPECT_EQ(Lavoro.risultati, 1);
  ASSERT_EQ(PassiAnalisi.size(), 2u);
  EXPECT_EQ(PassiAnalisi[1].Sismico, 1);
  EXPECT_EQ(RisSollecitazioni[0][1].M, 10.0);
  EXPECT_EQ(FilePuntoni[0].Sforzo[1], -42.0);
  ASSERT_EQ(ElencoErrori.Count(), 1);
  EXPECT_EQ(ElencoErrori[0].argomenti[0], 3);
  // The model blocks come back unchanged, except the diagram extremes of the
  // view state, which are recomputed from the results; so are a few values of
  // the steps. From then on the project is a fixed point.
  const Bytes di_nuovo = ProjectBytes();
  // Must hold before uguali is used, which reads the same offsets in both buffers.
  ASSERT_EQ(di_nuovo.size(), salvati.size());
  auto uguali = [&](std::size_t da, std::size_t a) {
    return std::equal(salvati.begin() + std::ptrdiff_t(da), salvati.begin() + std::ptrdiff_t(a),
                      di_nuovo.begin() + std::ptrdiff_t(da));
  };
  EXPECT_TRUE(uguali(0, inizioVista));
  // Skips the view state and resumes right after it, up to the start of the results; the results
  // section itself is not compared in this first round.
  EXPECT_TRUE(uguali(inizioVista + VISTA_RISULTATI::kStoredSize, fineModello));
  WriteBytes(cartella.Dati(), di_nuovo);
  ASSERT_EQ(Carica(cartella), 1);
  EXPECT_EQ(ProjectBytes(), di_nuovo);
}

// The wall the drawing, result and report tests share must be a project the
// program can hold: saved, cleared and opened again, every global of the
// model comes back as it was (the seismic sets, the counts of the stored
// results, the per-step records alike) and the project saves the same bytes.
TEST(FileDatiRisultati, TheSharedWallComesBackGlobalByGlobal) {
  const struct {
    const char* nome;
    OpzioniProva opzioni;
  } casi[] = {
      {"phases", {}},
      {"combinations", {.combinazioni = true}},
      {"one step", {.passi = 1}},
      {"stem wall", {.tipo = TipoProva::PaliConMuro}},
      {"no results", {.risultati = false}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cartella;
    CostruisciParatiaProva(c.opzioni);
    // One step of four phases is an analysis that stopped there, and says so.
    if (c.opzioni.passi == 1) AddError(1102, 2, 0, 2, -1, -1, -1);
    ASSERT_EQ(ProjectSave(), 1);
    const Bytes salvati = ReadBytes(cartella.Dati());
    // Taken after the save, so anything saving itself changes in the model belongs to the
    // reference.
    const StatoModello salvato = StatoModello::Cattura();
    // Clears the wall, so that what the snapshot finds after the load comes from the file and not
    // from memory.
    RipristinaParatiaProva();
    // No file of a wall without a bearing holds the piles' factors: the
    // load keeps those it found, or the code's where no window could have
    // set them.
    COEFF_PORTANZA coeff = CoeffPortanza;
    if (!coeff.Validi()) coeff.SetDefaults();
    const CORRELAZIONE_PALI pali = CorrelazionePali.Valida() ? CorrelazionePali : CORRELAZIONE_PALI();
    ASSERT_EQ(Carica(cartella), 1);
    EXPECT_EQ(cartella.Testi(), std::vector<std::string>{});
    std::vector<std::string> diverse = StatoModello::Cattura().Differenze(salvato);
    // Without a bearing the factors are compared with those found before the load and then taken
    // off the list of differences. With a bearing they stay on it, and must equal the saved ones
    // like any other global.
    if (RisultatiPortanza.IsEmpty()) {
      EXPECT_TRUE(CoeffPortanza == coeff);
      EXPECT_TRUE(CorrelazionePali == pali);
      std::erase_if(diverse, [](const std::string& n) { return n == "CoeffPortanza" || n == "CorrelazionePali"; });
    }
    EXPECT_EQ(diverse, std::vector<std::string>{});
    EXPECT_TRUE(ProjectBytes() == salvati) << "the saved bytes differ";
    RipristinaParatiaProva();
  }
}

TEST(FileDatiVersioni, OlderReinforcementResultsOfConcreteWallsAreToldOnce) {
  const std::string avviso =
      "E' stata modificata la procedura di verifica di fessurazione.\nControllare le "
      "impostazioni nella finestra <Opzioni verifiche SLE> e rieseguire il progetto/verifica "
      "delle armature.";
  struct Caso {
    const char* nome;
    std::int32_t versione;
    std::int32_t tipo;
    bool avvisa;
  };
  const Caso casi[] = {
      {"piles, older", 20200719, PARATIA_PALI, true},
      {"piles, at the threshold", 20200720, PARATIA_PALI, false},
      {"steel, older", 20200719, PARATIA_ACCIAIO, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaProgetto cartella;
    CostruisciProgetto();
    // Without anchor rows the results of these versions have the current form.
    FileTiranti.Clear();
    Tipologia.tipo = c.tipo;
    // Stored checks are of the wall's bars: one stretch over the wall.
    ArmaturaParatia.nTratti = 1;
    LimitiTratti(Dimensioni.altezzaTotale);
    ArmaturaParatia.nFerri[0] = 10;
    ArmaturaParatia.diametro[0] = 24;
    ArmaturaParatia.passoStaffe[0] = 20;
    ArmaturaParatia.diametroStaffe[0] = 10;
    RisultatiDiProva ris;
    AggiungiRisultati(ris);
    Lavoro.risultati = 0;
    // Length of the project without results, used below as the point where the results section
    // starts in the current bytes.
    const std::size_t fineModello = ProjectBytes().size();
    Lavoro.risultati = 1;
    Lavoro.risultatiArmature = 1;
    const Bytes corrente = ProjectBytes();
    // Written after the two flags are set, so the older model declares the results that are
    // appended next. The file is thus a model in the older form followed by a results section in
    // the current one.
    Bytes file = FileVersione(c.versione);
    file.insert(file.end(), corrente.begin() + std::ptrdiff_t(fineModello), corrente.end());
    WriteBytes(cartella.Dati(), file);
    ASSERT_EQ(Carica(cartella), 1);
    // The reinforcement results are kept in all three cases: the message only asks for the checks
    // to be run again and drops nothing.
    EXPECT_EQ(Lavoro.risultatiArmature, 1);
    const auto& messaggi = cartella.ui.Messages();
    ASSERT_EQ(messaggi.size(), c.avvisa ? 1u : 0u);
    if (c.avvisa) {
      EXPECT_EQ(messaggi[0].text, avviso);
      EXPECT_EQ(messaggi[0].flags & MB_ICONINFORMATION, MB_ICONINFORMATION);
    }
  }
}

}  // namespace test_Zu_files
