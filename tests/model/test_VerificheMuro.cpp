#include "model/VerificheMuro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "foundation/U_errori.h"
#include "foundation/Zu_stream.h"
#include "model/ArchivioRisultati.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_VerificheMuro {

// The tests' stem: 2.5 m high; its bars (AggiungiFerriMuro): 0 up the
// uphill face, 1 up the downhill face, both from the top (-3 cm) into the
// plinth; 2 distribution bars; 3 ties; 4 the plinth's bar.
class VerificheMuro : public ::testing::Test {
 protected:
  void SetUp() override {
    CostruisciParatiaProva({.tipo = TipoProva::PaliConMuro});
    AggiungiFerriMuro();
  }
  void TearDown() override { RipristinaParatiaProva(); }

  // Stem section j of step k.
  static const VERIFICA_SEZIONE& V(int k, int j) { return RisVerifiche[std::size_t(k)][std::size_t(j)]; }
  static int SezioniMuro(int k) { return PrimoNodoSottoMuro(k); }
  static double Livello(int k, int j) { return -100.0 * RisSollecitazioni[std::size_t(k)][std::size_t(j)].Y; }
};

TEST(SezioniMuro, ASectionReadsTheBarsAcrossItsLevel) {
  FERRO_MURO verticale;
  verticale.sagoma = 2;
  verticale.nVertici = 3;
  verticale.vertici[0] = {17, -3};
  verticale.vertici[1] = {17, -120};
  verticale.vertici[2] = {40, -120};
  verticale.vertici[3] = verticale.vertici[4] = {17, -120};
  FERRO_MURO orizzontale;
  orizzontale.sagoma = 7;
  orizzontale.nVertici = 2;
  orizzontale.vertici[0] = {-17, -60};
  orizzontale.vertici[1] = {17, -60};
  FERRO_MURO ganci;
  ganci.sagoma = 5;
  ganci.destinazione = 0;
  FERRO_MURO ganciFondazione = ganci;
  ganciFondazione.destinazione = 1;
  FERRO_MURO vuoto;
  const struct {
    const char* nome;
    const FERRO_MURO& ferro;
    double y;
    bool legge;
  } casi[] = {
      {"within a vertical bar", verticale, -50, true},       {"at its end", verticale, -120, true},
      {"below it", verticale, -121, false},                  {"above it", verticale, -2, false},
      {"at a horizontal bar's level", orizzontale, -60, true}, {"off it", orizzontale, -61, false},
      {"ties spread over the stem", ganci, -200, true},      {"ties of the plinth", ganciFondazione, -200, false},
      {"a bar with no vertex", vuoto, 0, false},
  };
  for (const auto& c : casi) EXPECT_EQ(SezioneLeggeFerro(c.ferro, c.y), c.legge) << c.nome;
}

// Deleting the uphill bar marks the sections it crossed "not computed" and
// no other; the records the file writes stay as stored; laid back, every
// section reads as stored again.
TEST_F(VerificheMuro, ABarDeletedMarksTheSectionsItCrossedAndBackAgainItsRecordsReturn) {
  const ArchivioRisultati prima = Archivio;
  const FERRO_MURO tolto = FerriMuro[0];
  ZuWriter scritti;
  WriteRisultatiFile(scritti);
  const std::vector<std::uint8_t>& a = scritti.Bytes();
  RimuoviFerroMuro(0);
  int marcate = 0;
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
    for (int j = 0; j < SezioniMuro(k); ++j) {
      const bool attraversata = SezioneLeggeFerro(tolto, Livello(k, j));
      EXPECT_EQ(std::isnan(V(k, j).FsFlessione), attraversata) << k << " " << j;
      EXPECT_EQ(SezioneMuroSospesa(k, j), attraversata);
      if (!attraversata) {
        EXPECT_EQ(V(k, j), prima.verifiche.sezioni[std::size_t(k)][std::size_t(j)]);
      } else {
        EXPECT_TRUE(std::isnan(V(k, j).AreaFaccia1) && std::isnan(V(k, j).RapportoFlessione) && std::isnan(V(k, j).VRd));
        ++marcate;
      }
    }
  EXPECT_GT(marcate, 5);
  EXPECT_TRUE(VerificheMuroSospese());
  // What they were computed for follows the results.
  ZuWriter dopo;
  WriteRisultatiFile(dopo);
  EXPECT_GT(dopo.Bytes().size(), a.size());
  // The bar laid back (at the end: the order is no reading) mends all.
  ASSERT_FALSE(AggiungiFerroMuroCostruibile(tolto));
  EXPECT_FALSE(VerificheMuroSospese());
  EXPECT_EQ(Archivio.verifiche.sezioni, prima.verifiche.sezioni);
  EXPECT_TRUE(Archivio.verifiche.muro.memorizzate.empty());
  ZuWriter tornati;
  WriteRisultatiFile(tornati);
  EXPECT_EQ(tornati.Bytes().size(), a.size()) << "nothing stored after the results while they fit";
}

// What no check reads (a bar's place in the schedule, the plinth's bar
// below the stem) marks nothing.
TEST_F(VerificheMuro, WhatNoSectionReadsMarksNothing) {
  const ArchivioVerifiche prima = Archivio.verifiche;
  DisponiFerriMuro([](std::vector<FERRO_MURO>& f, std::vector<std::size_t>& da) {
    for (FERRO_MURO& x : f) x.origine = x.origine + cPoint2D(40, 10);
    std::reverse(f.begin(), f.end());
    for (std::size_t i = 0; i < f.size(); ++i) da.push_back(f.size() - 1 - i);
  });
  EXPECT_EQ(Archivio.verifiche.sezioni, prima.sezioni);
  FERRO_MURO fondazione = FerriMuro[0];
  ASSERT_EQ(fondazione.sagoma, 7);
  fondazione.nTondini += 2;
  ASSERT_FALSE(ScriviFerroMuro(0, fondazione));
  EXPECT_EQ(Archivio.verifiche.sezioni, prima.sezioni);
  EXPECT_FALSE(VerificheMuroSospese());
}

// A change of the materials marks every section; a new required factor
// judges the stored ratios again, and the stem's error entries with them.
TEST_F(VerificheMuro, MaterialsMarkEverySectionANewFactorJudgesAgain) {
  const ArchivioVerifiche prima = Archivio.verifiche;
  AddError(kErroreSezioneMuro, 1, 0, 1, -1, -1, -1);
  VerificheMuroDelModello();
  MetodoVerifica.coeffSezione = 4.0;
  SeguiVerificheMuro();
  bool falliscono[8] = {};
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
    for (int j = 0; j < SezioniMuro(k); ++j) {
      const VERIFICA_SEZIONE& p = prima.sezioni[std::size_t(k)][std::size_t(j)];
      EXPECT_EQ(V(k, j).FsFlessione, p.FsFlessione);
      EXPECT_DOUBLE_EQ(V(k, j).RapportoFlessione, 4.0 * p.RapportoFlessione);
      EXPECT_DOUBLE_EQ(V(k, j).RapportoTaglio, 4.0 * p.RapportoTaglio);
      if (IsCombinazioneDaVerificare(k) && (p.FsFlessione < 4.0 || p.FsTaglio < 4.0)) falliscono[k] = true;
    }
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) {
    int voci = 0;
    for (const REC_ERRORE& e : ElencoErrori) voci += e.codice == kErroreSezioneMuro && e.argomenti[0] == k + 1;
    EXPECT_EQ(voci, falliscono[k] ? 1 : 0) << "step " << k + 1;
  }
  MetodoVerifica.coeffSezione = 1.0;
  Materiali.rbkMuro += 50;
  SeguiVerificheMuro();
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
    for (int j = 0; j < SezioniMuro(k); ++j) EXPECT_TRUE(std::isnan(V(k, j).FsFlessione)) << k << " " << j;
  for (const REC_ERRORE& e : ElencoErrori) EXPECT_NE(e.codice, kErroreSezioneMuro);
  Materiali.rbkMuro -= 50;
  SeguiVerificheMuro();
  EXPECT_EQ(Archivio.verifiche.sezioni, prima.sezioni);
  int voci = 0;
  for (const REC_ERRORE& e : ElencoErrori) voci += e.codice == kErroreSezioneMuro;
  EXPECT_EQ(voci, 1) << "the stored entry back";
}

// Each field of the materials record and each steel grade changed alone. The
// stem's checks read its own concrete and steel grade with that grade's row,
// and, for all one can tell, what the record does not give to the wall or
// another element alone: the allowable steel stress, the tension
// homogenisation, the failure diagram, the legacy values. They do not read
// the wall's concrete, steel and modular ratio, the steel capping beams'
// grade, the allowable concrete stresses (the stem takes them from its own
// strength), nor any other grade's row. What they read marks every stem
// section; what they do not keeps every record and the stem's error entry
// as stored.
TEST_F(VerificheMuro, OnlyWhatTheStemReadsOfTheMaterialsMarksItsSections) {
  AddError(kErroreSezioneMuro, 1, 0, 1, -1, -1, -1);
  VerificheMuroDelModello();
  const ArchivioVerifiche prima = Archivio.verifiche;
  const MATERIALI materiali = Materiali;
  const TABELLA_ACCIAI acciai = TabellaAcciai;
  ASSERT_EQ(Materiali.acciaioMuro, 11);
  const auto voci = [] {
    int n = 0;
    for (const REC_ERRORE& e : ElencoErrori) n += e.codice == kErroreSezioneMuro;
    return n;
  };
  ASSERT_EQ(voci(), 1);
  using M = MATERIALI;
  const auto piu = [](double M::*f) { return [f] { Materiali.*f += 10; }; };
  const auto indice = [](std::int32_t M::*f, std::int32_t v) { return [f, v] { Materiali.*f = v; }; };
  const auto fyk = [](std::size_t riga) { return [riga] { TabellaAcciai[riga].fyk += 100; }; };
  const struct {
    const char* nome;
    std::function<void()> cambia;
    bool letto;
  } casi[] = {
      {"rbk", piu(&M::rbk), false},
      {"pesoCls", piu(&M::pesoCls), false},
      {"sigmaCls", piu(&M::sigmaCls), false},
      {"tauC0", piu(&M::tauC0), false},
      {"tauC1", piu(&M::tauC1), false},
      {"sigmaFerro", piu(&M::sigmaFerro), true},
      {"riservatoM1", piu(&M::riservatoM1), true},
      {"acciaio", indice(&M::acciaio, 5), false},
      {"classeCls", indice(&M::classeCls, 6), false},
      {"acciaioCordoli", indice(&M::acciaioCordoli, 13), false},
      {"n", piu(&M::n), false},
      {"nTesoCompresso", piu(&M::nTesoCompresso), true},
      {"ecls", piu(&M::ecls), false},
      {"riservatoM2", piu(&M::riservatoM2), true},
      {"riservatoM3", piu(&M::riservatoM3), true},
      {"riservatoM4", piu(&M::riservatoM4), true},
      {"diagramma", indice(&M::diagramma, DIAGRAMMA_KENT_PARK), true},
      {"acciaioMuro", indice(&M::acciaioMuro, 12), true},
      {"classeClsMuro", indice(&M::classeClsMuro, 6), true},
      {"rbkMuro", piu(&M::rbkMuro), true},
      {"eclsMuro", piu(&M::eclsMuro), true},
      {"pesoClsMuro", piu(&M::pesoClsMuro), true},
      {"nMuro", piu(&M::nMuro), true},
      {"the stem's grade", fyk(11), true},
      {"its name", [] { TabellaAcciai[11].nome = "B450X"; }, true},
      {"the anchors' grade", fyk(9), false},
      {"a grade nothing uses", fyk(13), false},
      {"the wall's grade, not the stem's",
       [] {
         Materiali.acciaio = 5;
         TabellaAcciai[5].tensioneAmmissibile += 100;
       },
       false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    c.cambia();
    ASSERT_FALSE(Materiali == materiali && TabellaAcciai == acciai);
    SeguiVerificheMuro();
    EXPECT_EQ(VerificheMuroSospese(), c.letto);
    int marcate = 0;
    int sezioni = 0;
    for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
      for (int j = 0; j < SezioniMuro(k); ++j, ++sezioni) marcate += std::isnan(V(k, j).FsFlessione);
    EXPECT_GT(sezioni, 0);
    EXPECT_EQ(marcate, c.letto ? sezioni : 0);
    if (!c.letto) {
      EXPECT_TRUE(Archivio.verifiche.sezioni == prima.sezioni) << "a record not as stored";
      EXPECT_TRUE(Archivio.verifiche.muro.memorizzate.empty());
    }
    EXPECT_EQ(voci(), c.letto ? 0 : 1);
    Materiali = materiali;
    TabellaAcciai = acciai;
    SeguiVerificheMuro();
    ASSERT_TRUE(Archivio.verifiche.sezioni == prima.sezioni) << "not as stored once undone";
  }
}

// A new requirement below 1 or not a number, as a file may hold it, is no
// threshold: every stored stem section fails, where 0.2 passed them all and
// NaN passed them by the comparison's accident.
TEST_F(VerificheMuro, ARequirementBelowOneOrNotANumberFailsEveryStemSection) {
  for (const double richiesto : {0.2, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(richiesto);
    VerificheMuroDelModello();
    MetodoVerifica.coeffSezione = richiesto;
    SeguiVerificheMuro();
    int sezioni = 0;
    for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
      for (int j = 0; j < SezioniMuro(k); ++j, ++sezioni) EXPECT_FALSE(UtilizzoUltimo(V(k, j)) <= 1.0) << k << " " << j;
    EXPECT_GT(sezioni, 0);
    MetodoVerifica.coeffSezione = 1.0;
    SeguiVerificheMuro();
  }
}

// The stem's crack widths follow its marked sections: a deleted bar leaves
// none where it crossed, new materials none anywhere, the bar laid back all
// of them; the wall's and the stored records untouched throughout.
TEST_F(VerificheMuro, CrackWidthsReadNotComputedWhereTheSectionsAreMarked) {
  RisFessurazione.assign(NumeroPassiMemorizzati(), {});
  for (std::size_t k = 0; k < RisFessurazione.size(); ++k)
    for (int j = 0; j < PassiAnalisi[k].NumeroNodi; ++j)
      RisFessurazione[k].push_back({.Y = RisSollecitazioni[k][std::size_t(j)].Y, .calcolato = 1, .wk = 0.1 + 0.001 * j});
  VerificheMuroDelModello();
  const std::vector<std::vector<RISULTATO_FESSURE>> memorizzate = RisFessurazione;
  const FERRO_MURO tolto = FerriMuro[0];
  const auto controlla = [&](const char* caso, const std::function<bool(int, int)>& marcata) -> int {
    SCOPED_TRACE(caso);
    int nessuna = 0;
    for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
      for (int j = 0; j < PassiAnalisi[std::size_t(k)].NumeroNodi; ++j) {
        const RISULTATO_FESSURE* f = RecordFessure(k, j);
        if (!f) {
          ADD_FAILURE() << "no record " << k << " " << j;
          continue;
        }
        const bool attesa = j < SezioniMuro(k) && marcata(k, j);
        EXPECT_EQ(!f->Verificata(), attesa) << k << " " << j;
        if (!attesa) {
          EXPECT_EQ(*f, memorizzate[std::size_t(k)][std::size_t(j)]) << k << " " << j;
        }
        nessuna += attesa;
      }
    EXPECT_EQ(RisFessurazione, memorizzate);
    return nessuna;
  };
  RimuoviFerroMuro(0);
  EXPECT_GT(controlla("bar deleted", [&](int k, int j) { return SezioneLeggeFerro(tolto, Livello(k, j)); }), 5);
  Materiali.rbkMuro += 50;
  SeguiVerificheMuro();
  controlla("materials", [](int, int) { return true; });
  Materiali.rbkMuro -= 50;
  ASSERT_FALSE(AggiungiFerroMuroCostruibile(tolto));
  EXPECT_EQ(controlla("bar laid back", [](int, int) { return false; }), 0);
  EXPECT_EQ(RecordFessure(int(NumeroPassiMemorizzati()), 0), nullptr);
}

// A step judged again keeps its stem crack entry exactly while a width
// still computed is over the limit: one over it below the deleted bar
// keeps it; one only where the bar ran drops it.
TEST_F(VerificheMuro, AStemCrackEntryStandsWhileAWidthStillComputedIsOverTheLimit) {
  OpzioniAnalisi.limitiSLE = SLE_FREQUENTE;
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_ESE;
  const double limite = OpzioniSLE[1].GetLimiteApertura(PassiAnalisi[0]);
  ASSERT_LT(limite, APERTURA_ILLIMITATA);
  // A bar up the top half of the uphill face.
  FERRO_MURO corto = FerroMontanteProva();
  corto.vertici[1] = {17, -120};
  corto.vertici[2] = {10, -120};  // its foot turned into the stem
  corto.vertici[3] = corto.vertici[4] = corto.vertici[1];
  ASSERT_FALSE(AggiungiFerroMuroCostruibile(corto));
  int sotto = 1;
  while (sotto < SezioniMuro(0) && SezioneLeggeFerro(corto, Livello(0, sotto))) ++sotto;
  ASSERT_TRUE(SezioneLeggeFerro(corto, Livello(0, 1)));
  ASSERT_LT(sotto, SezioniMuro(0));
  for (const int oltre : {sotto, 1}) {
    SCOPED_TRACE(oltre == sotto ? "over below the bar" : "over where the bar ran");
    RisFessurazione.assign(NumeroPassiMemorizzati(), {});
    for (std::size_t k = 0; k < RisFessurazione.size(); ++k)
      for (int j = 0; j < PassiAnalisi[k].NumeroNodi; ++j)
        RisFessurazione[k].push_back({.calcolato = 1, .wk = j == oltre ? 2 * limite : limite / 2});
    ClearErrors();
    for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) AddError(kErroreFessureMuro, 1, 0, k + 1, -1, -1, -1);
    VerificheMuroDelModello();
    RimuoviFerroMuro(int(FerriMuro.size()) - 1);
    int verificati = 0;
    for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) {
      int voci = 0;
      for (const REC_ERRORE& e : ElencoErrori) voci += e.codice == kErroreFessureMuro && e.argomenti[0] == k + 1;
      const bool attesa = oltre == sotto && IsCombinazioneDaVerificare(k);
      verificati += IsCombinazioneDaVerificare(k);
      EXPECT_EQ(voci, attesa ? 1 : 0) << "step " << k + 1;
    }
    EXPECT_GT(verificati, 0);
    ASSERT_FALSE(AggiungiFerroMuroCostruibile(corto));
  }
}

// Saved and opened again, the same sections read "not computed", the file
// holding the stored records and what they were computed for; a file
// without that (as the engine writes one) belongs to the bars it holds.
TEST_F(VerificheMuro, SavedAndOpenedAgainTheSameSectionsAreMarked) {
  const std::vector<std::vector<VERIFICA_SEZIONE>> memorizzate = Archivio.verifiche.sezioni;
  RimuoviFerroMuro(1);
  RimuoviFerroMuro(0);
  const std::vector<std::vector<VERIFICA_SEZIONE>> marcate = Archivio.verifiche.sezioni;
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  ASSERT_TRUE(r.salvato && r.letto);
  const auto uguali = [](const VERIFICA_SEZIONE& a, const VERIFICA_SEZIONE& b) {
    return std::isnan(a.FsFlessione) ? std::isnan(b.FsFlessione) : a == b;
  };
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
    for (int j = 0; j < int(RisVerifiche[std::size_t(k)].size()); ++j)
      EXPECT_TRUE(uguali(V(k, j), marcate[std::size_t(k)][std::size_t(j)])) << k << " " << j;
  ASSERT_EQ(Archivio.verifiche.muro.memorizzate.size(), NumeroPassiMemorizzati());
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k)
    for (int j = 0; j < SezioniMuro(k); ++j)
      EXPECT_EQ(Archivio.verifiche.muro.memorizzate[std::size_t(k)][std::size_t(j)], memorizzate[std::size_t(k)][std::size_t(j)]);
  // Without the basis the results belong to the bars read.
  Archivio.verifiche.muro = VERIFICHE_MURO();
  ZuWriter w;
  WriteRisultatiFile(w);
  ZuReader lettore(w.Bytes().data(), w.Bytes().size());
  ASSERT_TRUE(ReadRisultatiFile(lettore, TESTATA_DATI::kVersioneCorrente));
  EXPECT_EQ(lettore.Left(), 0u);
  EXPECT_FALSE(VerificheMuroSospese());
}

// With what the checks were computed for unknown, every stem section reads
// "not computed", its crack width too, and its error entries go; the wall's
// sections keep theirs. Nothing the model does brings them back (there is no
// basis to return to); the records the file writes stay as stored, and saved
// and opened again the stem still reads so. Without a stem nothing happens.
TEST_F(VerificheMuro, AnUnknownBasisMarksEveryStemSectionForGood) {
  // Crack records with their data, so that the file keeps them.
  RisFessurazione.assign(NumeroPassiMemorizzati(), {});
  RisDettaglioFessurazione.assign(NumeroPassiMemorizzati(), {});
  for (std::size_t k = 0; k < RisFessurazione.size(); ++k) {
    RisFessurazione[k].assign(std::size_t(PassiAnalisi[k].NumeroNodi), {.calcolato = 1, .wk = 0.1});
    RisDettaglioFessurazione[k].assign(std::size_t(PassiAnalisi[k].NumeroNodi), DATI_FESSURAZIONE());
  }
  for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) AddError(kErroreSezioneMuro, 1, 0, k + 1, -1, -1, -1);
  VerificheMuroDelModello();
  const std::vector<std::vector<VERIFICA_SEZIONE>> prima = Archivio.verifiche.sezioni;
  const auto controlla = [&](const char* caso) {
    SCOPED_TRACE(caso);
    EXPECT_TRUE(VerificheMuroSospese());
    for (int k = 0; k < int(NumeroPassiMemorizzati()); ++k) {
      ASSERT_GT(SezioniMuro(k), 1);
      for (int j = 0; j < int(RisVerifiche[std::size_t(k)].size()); ++j) {
        const bool muro = j < SezioniMuro(k);
        EXPECT_EQ(std::isnan(V(k, j).FsFlessione) && std::isnan(V(k, j).FsTaglio) && std::isnan(V(k, j).AreaFaccia1), muro)
            << k << " " << j;
        EXPECT_EQ(SezioneMuroSospesa(k, j), muro);
        const RISULTATO_FESSURE* f = RecordFessure(k, j);
        ASSERT_NE(f, nullptr) << k << " " << j;
        EXPECT_EQ(!f->Verificata(), muro);
        if (!muro) {
          EXPECT_EQ(V(k, j), prima[std::size_t(k)][std::size_t(j)]);
        } else {
          ASSERT_NE(VerificheMuroMemorizzate(std::size_t(k)), nullptr);
          EXPECT_EQ((*VerificheMuroMemorizzate(std::size_t(k)))[std::size_t(j)], prima[std::size_t(k)][std::size_t(j)]);
        }
      }
    }
    for (const REC_ERRORE& e : ElencoErrori) EXPECT_NE(e.codice, kErroreSezioneMuro);
  };
  ASSERT_TRUE(BaseVerificheMuroIgnota());
  controlla("unknown");
  const FERRO_MURO tolto = FerriMuro[0];
  RimuoviFerroMuro(0);
  ASSERT_FALSE(AggiungiFerroMuroCostruibile(tolto));
  controlla("a bar deleted and laid back");
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  ASSERT_TRUE(r.salvato && r.letto);
  controlla("saved and opened again");

  RipristinaParatiaProva();
  CostruisciParatiaProva({.tipo = TipoProva::Pali});
  const ArchivioVerifiche senzaMuro = Archivio.verifiche;
  EXPECT_FALSE(BaseVerificheMuroIgnota());
  EXPECT_EQ(Archivio.verifiche, senzaMuro);
}

// Every write of the stem bars in what ships goes through the stem's write
// functions: a grep kept as a test. Outside the model's units that hold the
// bars and their write, nothing assigns into a bar, binds one to change
// it, or calls the bare add and remove.
TEST(ScritturaFerriMuro, EveryWriterGoesThroughTheStemsWriteFunctions) {
  const std::regex scrittura(
      R"(FerriMuro\s*\[[^\]]*\]\s*(\.\s*\w+\s*)?(=[^=]|\+=|-=)|FERRO_MURO\s*&\s*\w+\s*=\s*FerriMuro|)"
      R"(FerriMuro\s*\.\s*(push_back|emplace_back|erase|clear|assign|resize|swap|insert)\b|std::swap\s*\(\s*FerriMuro|)"
      R"(\bFerriMuro\s*=[^=]|\b(AggiungiFerroMuro|EliminaFerroMuro)\s*\()");
  std::vector<std::string> trovate;
  for (auto it = std::filesystem::recursive_directory_iterator(QOR_SORGENTI); it != decltype(it)(); ++it) {
    const std::filesystem::path relativo = std::filesystem::relative(it->path(), QOR_SORGENTI);
    const std::string cartella = relativo.begin()->string();
    if (cartella == "tests" || cartella == "bench" || cartella == "tools" || cartella.starts_with("build") ||
        cartella.starts_with(".")) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string estensione = it->path().extension().string();
    if (!it->is_regular_file() || (estensione != ".cpp" && estensione != ".h")) continue;
    const std::string nome = relativo.generic_string();
    if (nome == "model/Datimuro.cpp" || nome == "model/ArchivioRisultati.cpp" || nome == "model/Datimuro.h" || nome == "model/SezioneCostruibile.cpp" ||
        nome == "model/SezioneCostruibile.h")
      continue;
    std::ifstream file(it->path());
    std::string riga;
    for (int n = 1; std::getline(file, riga); ++n) {
      if (riga.find("FerriMuro") == std::string::npos && riga.find("FerroMuro") == std::string::npos) continue;
      std::string codice = riga.substr(0, riga.find("//"));
      // A bar bound to be read is no write.
      codice = std::regex_replace(codice, std::regex(R"(const\s+FERRO_MURO\s*&)"), "const_ref");
      if (std::regex_search(codice, scrittura)) trovate.push_back(nome + ":" + std::to_string(n) + ": " + riga);
    }
  }
  EXPECT_EQ(trovate, std::vector<std::string>{});
}

}  // namespace test_VerificheMuro
