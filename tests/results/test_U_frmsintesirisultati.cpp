// The results summary: the thrust tab's step (the first of equal ones, the
// same words for phases), the displacement extremes and their steps (none
// for a design analysis), the service rows by wall type and code edition,
// the bending factor only from checked steps with a section, English
// captions with Italian step texts, and the structural tab opened.

#include "results/U_frmsintesirisultati.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QCoreApplication>
#include <QTabWidget>
#include <cmath>

#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/ClearLavoro.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/SezioneCostruibile.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "results/RisultatiComuni.h"
#include "section/Qor_verifica_armature.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmsintesirisultati {

using namespace prova_risultati;

class Sintesi : public RisultatiTest {
 protected:
  TfrmSintesiRisultati* Apri() {
    auto* f = new TfrmSintesiRisultati(&main);
    frmSintesiRisultati.Set(f);
    kit::Show(*f);
    return f;
  }
  static std::string Testo(TfrmSintesiRisultati* f, int n) { return f->Etichetta(n)->text().toStdString(); }
  void Chiudi(TfrmSintesiRisultati* f) {
    f->close();
    DeliverDeletes();
  }
  // Step 0 becomes a service step with stresses at every section.
  static void PassoDiServizio() {
    PassiAnalisi[0].Tipo = 5;
    for (VERIFICA_SEZIONE& v : RisVerifiche[0]) {
      v.SigmaC = 50;
      v.SigmaF = 900;
      v.SigmaF2 = 800;
      v.Tau = 4;
    }
  }
  // Step 0 becomes a rare service step with a crack limit of 0.300 mm, each
  // of its sections cracked to `wk` mm.
  static void FessurePasso0(double wk) {
    PassiAnalisi[0].Tipo = COMBINAZIONE_SLER;
    OpzioniSLE[0].LimiteRara = 1;
    OpzioniSLE[0].W1 = 0.3;
    RisFessurazione.resize(std::max<std::size_t>(RisFessurazione.size(), 1));
    RisFessurazione[0].resize(RisSollecitazioni[0].size());
    for (std::size_t i = 0; i < RisFessurazione[0].size(); ++i)
      RisFessurazione[0][i] = {.Y = RisSollecitazioni[0][i].Y, .calcolato = 1, .wk = wk};
  }
};

TEST_F(Sintesi, ThrustStepIsTheFirstOfTheLargestWithCombinationWords) {
  Costruisci();
  for (PASSO_ANALISI& p : PassiAnalisi) {
    p.Spinta = 1000;
    p.IncrementoSismico = 0;
  }
  PassiAnalisi[2].Spinta = 1500;
  PassiAnalisi[3].Spinta = 1500;
  TfrmSintesiRisultati* f = Apri();
  EXPECT_EQ(f->Pages()->currentIndex(), 2) << "opens on the structural checks";
  EXPECT_EQ(f->GroupBox1->title().toStdString(), " combinazione n° 3") << "phases keep the words";
  EXPECT_EQ(Testo(f, 4), Numero(1500, FORZA1, 0) + " " + UnitLabel(FORZA1));
  EXPECT_EQ(Testo(f, 1), "Spinta massima " + UnitLabel(FORZA1));
}

// A step of the seismic phase shows its increment: the phase operation of
// the earthquake belongs to no element.
TEST_F(Sintesi, SeismicPhaseStepShowsItsThrustIncrement) {
  Costruisci();
  ASSERT_TRUE(PassiPerFasi());
  OpzioniSisma[1].Influenza = 0;
  for (PASSO_ANALISI& p : PassiAnalisi) {
    p.Spinta = 1000;
    p.IncrementoSismico = 0;
  }
  PassiAnalisi[paratia_prova::kPassoSismico].Spinta = 1600;
  PassiAnalisi[paratia_prova::kPassoSismico].IncrementoSismico = 200;
  TfrmSintesiRisultati* f = Apri();
  EXPECT_EQ(f->GroupBox1->title().toStdString(), " combinazione n° " + std::to_string(paratia_prova::kPassoSismico + 1));
  EXPECT_EQ(Testo(f, 4), Numero(1400, FORZA1, 0) + " " + UnitLabel(FORZA1));
  EXPECT_EQ(Testo(f, 14), Numero(200, FORZA1, 0));
  EXPECT_NE(Testo(f, 16), kNonApplicabile);
}

// By combinations a step is seismic by its combination, as the report's
// thrust table reads it; the step's own flag once decided, so a combination
// and its step that disagree showed what the report does not.
TEST_F(Sintesi, ThrustIncrementFollowsTheCombinationsSeismicFlag) {
  struct Caso {
    const char* nome;
    std::int32_t combinazione, passo;
  };
  const Caso casi[] = {{"both seismic", 1, 1},
                       {"combination seismic, step not", 1, 0},
                       {"step seismic, combination not", 0, 1},
                       {"neither", 0, 0}};
  for (const Caso& c : casi) {
    Costruisci({.progetto = {.combinazioni = true}});
    ASSERT_FALSE(PassiPerFasi());
    ASSERT_EQ(Combinazioni.size(), PassiAnalisi.size());
    OpzioniSisma[1].Influenza = 0;
    Combinazioni[1].sismica = c.combinazione;
    PassiAnalisi[1].Sismico = c.passo;
    PassiAnalisi[0].Spinta = 1000;
    PassiAnalisi[0].IncrementoSismico = 0;
    PassiAnalisi[1].Spinta = 1600;
    PassiAnalisi[1].IncrementoSismico = 200;
    TfrmSintesiRisultati* f = Apri();
    EXPECT_EQ(f->GroupBox1->title().toStdString(), " combinazione n° 2") << c.nome;
    if (c.combinazione) {
      EXPECT_EQ(Testo(f, 14), Numero(200, FORZA1, 0)) << c.nome;
      EXPECT_NE(Testo(f, 16), kNonApplicabile) << c.nome;
    } else {
      EXPECT_EQ(Testo(f, 14), kNonApplicabile) << c.nome;
      EXPECT_EQ(Testo(f, 16), kNonApplicabile) << c.nome;
    }
    Chiudi(f);
  }
}

// The thrust step is found among the stored steps, whatever their values:
// a start value once hid every step whose thrust lay past it.
TEST_F(Sintesi, ThrustStepIsFoundWhateverTheStoredThrust) {
  struct Caso {
    const char* nome;
    double spinta;
  };
  const Caso casi[] = {{"ordinary", 1200}, {"zero", 0}, {"negative", -500}, {"past any start value", -2e10}};
  for (const Caso& c : casi) {
    Costruisci();
    for (PASSO_ANALISI& p : PassiAnalisi) {
      p.Spinta = c.spinta;
      p.IncrementoSismico = 0;
    }
    TfrmSintesiRisultati* f = Apri();
    EXPECT_EQ(f->GroupBox1->title().toStdString(), " combinazione n° 1") << c.nome;
    EXPECT_EQ(Testo(f, 4), Numero(c.spinta, FORZA1, 0) + " " + UnitLabel(FORZA1)) << c.nome;
    Chiudi(f);
  }
}

// A step that stores no water records has no water thrust: the row keeps
// "---" as the report prints "--", never a computed-looking 0 at 0.00. Without
// a water table there is none for any step.
TEST_F(Sintesi, WaterThrustOnlyFromAStepWithWaterRecords) {
  struct Caso {
    const char* nome;
    bool falda;
    std::size_t registrazioni;  // steps with water records, from the first
    bool mostrata;
  };
  const Caso casi[] = {{"records for every step", true, 4, true},
                       {"no records at all", true, 0, false},
                       {"records for the steps before it", true, 2, false},
                       {"no water table", false, 4, false}};
  for (const Caso& c : casi) {
    Costruisci({.falda = c.falda});
    for (PASSO_ANALISI& p : PassiAnalisi) {
      p.Spinta = 1000;
      p.IncrementoSismico = 0;
    }
    PassiAnalisi[2].Spinta = 1500;
    RisIdraulica.resize(std::min(RisIdraulica.size(), c.registrazioni));
    EXPECT_EQ(GetSpintaFalda(2).has_value(), c.mostrata) << c.nome;
    TfrmSintesiRisultati* f = Apri();
    EXPECT_EQ(f->GroupBox1->title().toStdString(), " combinazione n° 3") << c.nome;
    EXPECT_EQ(Testo(f, 18) != kNonApplicabile, c.mostrata) << c.nome;
    EXPECT_EQ(Testo(f, 20) != kNonApplicabile, c.mostrata) << c.nome;
    if (c.mostrata) {
      const std::optional<cPoint2D> acqua = GetSpintaFalda(2);
      ASSERT_TRUE(acqua) << c.nome;
      EXPECT_EQ(Testo(f, 18), Numero(acqua->x, FORZA1, 0)) << c.nome;
    }
    Chiudi(f);
  }
}

TEST_F(Sintesi, DisplacementExtremesAndTheirSteps) {
  Costruisci();
  for (auto& passo : RisSpostamenti)
    for (SPOSTAMENTI_NODO& s : passo) s.U = s.V = 0;
  RisSpostamenti[2][5].U = 3.5;
  RisSpostamenti[1][7].V = -2.25;
  TfrmSintesiRisultati* f = Apri();
  EXPECT_EQ(Testo(f, 22), Numero(3.5, LUNG2, 4));
  EXPECT_EQ(Testo(f, 61), "comb. n° 3");
  EXPECT_EQ(Testo(f, 34), Numero(-2.25, LUNG2, 4));
  EXPECT_EQ(Testo(f, 64), "comb. n° 2");
  Chiudi(f);
  Costruisci({.progettoParatia = true});
  f = Apri();
  for (int n : {22, 24, 61, 30, 26, 34}) EXPECT_EQ(Testo(f, n), kNonApplicabile) << n;
}

// On the shared wall every displacement is positive: the smallest once read
// "0.0000 at 0.00", which no node has. Step 1 (2 m dug, 2/7 of the full
// load) holds both smallest values: u = 0.6 x 0.2 x 2/7 cm at the foot
// (12 m), v = 0.02 x 2/7 cm all along the wall, first at the head.
TEST_F(Sintesi, DisplacementExtremesAreStoredValuesInTheChosenLengthUnit) {
  struct Caso {
    const char* nome;
    std::int32_t lung1;
    const char* piede;
    const char* testa;
  };
  const Caso casi[] = {{"metres", 0, "12.00", "0.00"}, {"centimetres", 1, "1200", "0"}};
  for (const Caso& c : casi) {
    Costruisci();
    UnitChoice.Lung1 = c.lung1;
    TfrmSintesiRisultati* f = Apri();
    EXPECT_EQ(Testo(f, 30), Numero(0.12 * 2 / 7, LUNG2, 4)) << c.nome;
    EXPECT_EQ(Testo(f, 32), c.piede) << c.nome;
    EXPECT_EQ(Testo(f, 63), "comb. n° 1") << c.nome;
    EXPECT_EQ(Testo(f, 34), Numero(0.02 * 2 / 7, LUNG2, 4)) << c.nome;
    EXPECT_EQ(Testo(f, 36), c.testa) << c.nome;
    EXPECT_EQ(Testo(f, 64), "comb. n° 1") << c.nome;
    Chiudi(f);
  }
}

// The water row once kept "Y [m]" over a level in centimetres, its force without a unit.
TEST_F(Sintesi, TheWaterRowIsCaptionedWithTheChosenUnits) {
  Costruisci();
  UnitChoice.Lung1 = 1;
  UnitChoice.Forza1 = 2;
  TfrmSintesiRisultati* f = Apri();
  EXPECT_EQ(Testo(f, 17), "Spinta falda [kN]");
  EXPECT_EQ(Testo(f, 19), "y [cm]");
  EXPECT_EQ(Testo(f, 15), "y [cm]") << "as the seismic row above";
}

TEST_F(Sintesi, ServiceRowsByWallTypeAndEdition) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    std::int32_t normativa;
    const char* riga3;  // caption of row 3, empty for "---"
    bool valori[4];
  };
  const Caso casi[] = {
      {"piles, NTC: two rows", TipoProva::Pali, NORMATIVA_NTC2018, "", {true, true, false, false}},
      {"piles, allowable stresses: shear on row 3", TipoProva::Pali, NORMATIVA_DM88_TA, "Tensione tangenziale massima nel cls ",
       {true, true, true, false}},
      {"diaphragm, NTC: three rows", TipoProva::Setto, NORMATIVA_NTC2008, "Tensione massima nei ferri (lato monte) ",
       {true, true, true, false}},
      {"steel: always four", TipoProva::Acciaio, NORMATIVA_NTC2018, "Tensione ideale ", {true, true, true, true}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci({.progetto = {.tipo = c.tipo}, .normativa = c.normativa});
    PassoDiServizio();
    TfrmSintesiRisultati* f = Apri();
    EXPECT_EQ(Testo(f, 47), *c.riga3 ? c.riga3 + UnitLabel(PRESS1) : std::string(kNonApplicabile));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Testo(f, 49 + r) != kNonApplicabile, c.valori[r]) << r;
    if (c.normativa >= NORMATIVA_NTC2008) {
      EXPECT_NE(Testo(f, 44), kNonApplicabile) << "the ultimate steps give the bending factor";
    }
    Chiudi(f);
  }
  Costruisci();
  Lavoro.risultatiArmature = 0;
  TfrmSintesiRisultati* f = Apri();
  for (int n : {38, 44, 49, 57}) EXPECT_EQ(Testo(f, n), kNonApplicabile) << "no reinforcement results";
}

// The second combination made HYD: "Verifica armature" skips its step, whose
// records stay zero. The summary gives the checked step's factor at its
// level, never FS 0.00 at y 0.00 from the skipped one.
TEST_F(Sintesi, AStepTheChecksSkipGivesNoFactor) {
  Costruisci({.progetto = {.combinazioni = true, .idraulica = true}});
  RunVerifiche();
  TfrmSintesiRisultati* f = Apri();
  EXPECT_EQ(Testo(f, 44), Numero(2.282, UDIM, 2));
  EXPECT_EQ(Testo(f, 38), Numero(3.25, LUNG1, 2) + " " + UnitLabel(LUNG1));
  EXPECT_NE(Testo(f, 40), Numero(0, MOMENTO, 0) + " " + UnitLabel(MOMENTO));
}

// Steps whose records hold no section give no factor: "---", never the
// finders' start value (FS 100000.00 at y 0.00).
TEST_F(Sintesi, NoSectionFoundShowsDashes) {
  Costruisci();
  for (std::size_t k = 0; k < NumeroPassiMemorizzati(); ++k) RisVerifiche[k].clear();
  TfrmSintesiRisultati* f = Apri();
  for (int n : {38, 40, 42, 44}) EXPECT_EQ(Testo(f, n), kNonApplicabile) << n;
}

// The checks run on service steps: the diaphragm's downhill steel and the
// steel wall's tensile stress are negative at every section, and the row
// shows the one nearest its step's limit with its level (it once read 0.00
// at y 0.00, which no section has). Every shown row has its "y" caption.
TEST_F(Sintesi, ServiceRowsShowTheCriticalStressWhateverItsSign) {
  struct Caso {
    const char* nome;
    TipoProva tipo;
    int etichetta;                      // the row's value label
    double VERIFICA_SEZIONE::*campo;  // the stress it shows
  };
  const Caso casi[] = {{"diaphragm, downhill steel", TipoProva::Setto, 50, &VERIFICA_SEZIONE::SigmaF},
                       {"T section, downhill steel", TipoProva::SezioneT, 50, &VERIFICA_SEZIONE::SigmaF},
                       {"steel wall, tension", TipoProva::Acciaio, 50, &VERIFICA_SEZIONE::SigmaF2}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci({.progetto = {.tipo = c.tipo}});
    PassiAnalisi[1].Tipo = PassiAnalisi[2].Tipo = COMBINAZIONE_SLEQ;
    AllocRisultatiVerifiche();
    RunVerifiche();
    // The section whose stress is nearest its step's steel limit.
    double rapporto = 0, valore = 0, quota = 0;
    for (int k : {1, 2}) {
      MATERIALI m;
      GetMaterialiCombinazione(k, &m, 0);
      for (std::size_t i = 0; i + 1 < RisVerifiche[std::size_t(k)].size(); ++i) {
        const double x = RisVerifiche[std::size_t(k)][i].*c.campo;
        if (std::fabs(x) / m.sigmaFerro > rapporto) {
          rapporto = std::fabs(x) / m.sigmaFerro;
          valore = x;
          quota = RisSollecitazioni[std::size_t(k)][i].Y;
        }
      }
    }
    ASSERT_LT(valore, -100.0) << "a tensile stress";
    TfrmSintesiRisultati* f = Apri();
    EXPECT_EQ(Testo(f, c.etichetta), Numero(valore, PRESS1, 2));
    EXPECT_EQ(Testo(f, c.etichetta + 8), Numero(quota, LUNG1, 2));
    for (int r = 0; r < 4; ++r) {
      if (Testo(f, 45 + r) != kNonApplicabile) {
        EXPECT_EQ(Testo(f, 53 + r), "y " + UnitLabel(LUNG1)) << r;
      }
    }
    Chiudi(f);
  }
}

// A factor just under the required one once read "1.00 (taglio)", the
// text an equal, passing factor shows.
TEST_F(Sintesi, AFailingFactorNeverReadsAsTheRequiredOne) {
  struct Caso {
    const char* nome;
    double flessione, taglio;
    const char* testo;
  };
  const Caso casi[] = {{"shear just failing", 5, 0.9971, "0.997 (taglio)"},
                       {"bending just failing", 0.9971, 5, "0.997"},
                       {"bending equal to the required factor", 1.0, 5, "1.00"},
                       {"shear failing clearly", 5, 0.71, "0.71 (taglio)"}};
  for (const Caso& c : casi) {
    Costruisci();
    ASSERT_DOUBLE_EQ(MetodoVerifica.coeffSezione, 1.0);
    for (auto& passo : RisVerifiche)
      for (VERIFICA_SEZIONE& v : passo) v.FsFlessione = v.FsTaglio = 8;
    RisVerifiche[2][20].FsFlessione = c.flessione;
    RisVerifiche[2][20].FsTaglio = c.taglio;
    TfrmSintesiRisultati* f = Apri();
    EXPECT_EQ(Testo(f, 44), c.testo) << c.nome;
    EXPECT_EQ(Testo(f, 38), Numero(RisSollecitazioni[2][20].Y, LUNG1, 2) + " " + UnitLabel(LUNG1)) << c.nome;
    Chiudi(f);
  }
}

// The rows added for the stirrups and the governing stress check, and the
// stem's note, read in the window's language.
TEST_F(Sintesi, StirrupsGoverningCheckAndStemNoteInBothLanguages) {
  for (int lingua : {0, 1}) {
    English(lingua != 0);
    Costruisci({.progetto = {.tipo = TipoProva::Setto}, .normativa = NORMATIVA_DM88_TA});
    MetodoVerifica.metodo = 1;
    for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_TAMM;
    RunVerifiche();
    TfrmSintesiRisultati* f = Apri();
    const char* staffe = lingua ? "Stirrups maximum stress " : "Tensione massima nelle staffe ";
    EXPECT_EQ(Testo(f, 66), staffe + UnitLabel(PRESS1));
    EXPECT_NE(Testo(f, 67), kNonApplicabile);
    EXPECT_EQ(Testo(f, 70), lingua ? "Governing check" : "Verifica più gravosa");
    EXPECT_EQ(Testo(f, 71) + " " + UnitLabel(PRESS1), Testo(f, 66)) << "the stirrups govern";
    EXPECT_EQ(Testo(f, 44), kNonApplicabile) << "no ultimate check under allowable stresses";
    Foto(*f, "sintesi_tensioni_ammissibili");
    Chiudi(f);
    Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
    AggiungiFerriMuro();
    RimuoviFerroMuro(0);
    f = Apri();
    EXPECT_EQ(Testo(f, 65), lingua ? "stem wall: checks not computed (bars or materials changed)"
                                   : "muro: verifiche non calcolate (armature o materiali cambiati)");
    Foto(*f, "sintesi_muro_non_calcolato");
    Chiudi(f);
  }
}

// The governing row weighs every check computed, each against its own
// requirement: a crack width over its limit once lost to a passing stress
// (FS 1.03) because the row weighed the stresses alone, and an ultimate
// factor below 1 never reached it. Step 0 is a rare service step with a
// crack limit of 0.300 mm; the concrete stress at one of its sections is
// 1/1.03 of its limit; the ultimate factors are 8 but where a case sets one.
TEST_F(Sintesi, TheGoverningRowWeighsEveryCheckComputedCrackWidthsIncluded) {
  struct Caso {
    const char* nome;
    double wk;          // at the step's cracked section, mm
    double flessione;   // at step 2, section 20
    double taglio;
    const char* riga;   // how Label71 begins
    const char* fs;     // Label72
  };
  const Caso casi[] = {
      {"a failing crack width over a passing stress", 0.447, 8, 8, "Apertura fessure wk 0.447 / 0.300 [mm]", "FS = 0.67"},
      {"a nearer stress over a passing crack width", 0.25, 8, 8, "Tensione massima nel cls", "FS = 1.03"},
      {"a failing bending factor over the service checks", 0.25, 0.8, 8, "Flessione (SLU)", "FS = 0.80"},
      {"a failing shear factor over the service checks", 0.25, 8, 0.9, "Taglio (SLU)", "FS = 0.90"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Costruisci();
    ASSERT_DOUBLE_EQ(MetodoVerifica.coeffSezione, 1.0);
    for (auto& passo : RisVerifiche)
      for (VERIFICA_SEZIONE& v : passo) v.FsFlessione = v.FsTaglio = 8;
    RisVerifiche[2][20].FsFlessione = c.flessione;
    RisVerifiche[2][20].FsTaglio = c.taglio;
    FessurePasso0(0.01);
    MATERIALI m;
    GetMaterialiCombinazione(0, &m, 0);
    for (VERIFICA_SEZIONE& v : RisVerifiche[0]) v.SigmaC = v.SigmaF = v.SigmaF2 = v.Tau = v.SigmaStaffe = 1;
    RisVerifiche[0][10].SigmaC = m.sigmaCls / 1.03;
    RisFessurazione[0][12].wk = c.wk;
    TfrmSintesiRisultati* f = Apri();
    EXPECT_EQ(Testo(f, 71).rfind(c.riga, 0), 0u) << Testo(f, 71);
    EXPECT_EQ(Testo(f, 72), c.fs);
    Chiudi(f);
  }
}

// When shear gives the smallest ultimate factor the box shows the shear
// check's own action and resistance, as the shear table prints them (VEd =
// T times the element width, the stored VRd), never the bending record's
// Mu and Nu beside a shear factor; bending keeps Mu and Nu.
TEST_F(Sintesi, TheUltimateBoxShowsTheGoverningChecksOwnFigures) {
  for (bool taglio : {true, false}) {
    SCOPED_TRACE(taglio ? "shear governs" : "bending governs");
    Costruisci();
    for (auto& passo : RisVerifiche)
      for (VERIFICA_SEZIONE& v : passo) v.FsFlessione = v.FsTaglio = 8;
    VERIFICA_SEZIONE& v = RisVerifiche[2][20];
    (taglio ? v.FsTaglio : v.FsFlessione) = 1.5;
    v.VRd = 103652;
    v.Mu = 41000;
    v.Nu = 1953;
    RisSollecitazioni[2][20].T = 40547 / Tipologia.GetInterasseEffettivo();
    TfrmSintesiRisultati* f = Apri();
    if (taglio) {
      EXPECT_EQ(Testo(f, 39), "Taglio agente\tVEd");
      EXPECT_EQ(Testo(f, 40), Numero(40547, FORZA1, 0) + " " + UnitLabel(FORZA1));
      EXPECT_EQ(Testo(f, 41), "Taglio resistente\tVRd");
      EXPECT_EQ(Testo(f, 42), Numero(103652, FORZA1, 0) + " " + UnitLabel(FORZA1));
      EXPECT_EQ(Testo(f, 44), "1.50 (taglio)");
    } else {
      EXPECT_EQ(Testo(f, 39), "Momento ultimo\tMu");
      EXPECT_EQ(Testo(f, 40), Numero(41000, MOMENTO, 0) + " " + UnitLabel(MOMENTO));
      EXPECT_EQ(Testo(f, 41), "Sforzo normale ultimo\tNu");
      EXPECT_EQ(Testo(f, 44), "1.50");
    }
    Chiudi(f);
  }
}

// A micropile's tube has three stresses: the ideal one (σid), the normal one
// (σ) and the shear one (τ). Each row names its own: the normal stress once
// stood under "Tensione massima nell'armatura", and at a section without
// shear it is the ideal stress' figure, so one value read under two labels.
TEST_F(Sintesi, EachMicropileRowNamesItsOwnStress) {
  Costruisci({.progetto = {.tipo = TipoProva::Micropali}, .normativa = NORMATIVA_DM88_TA});
  PassoDiServizio();
  for (VERIFICA_SEZIONE& v : RisVerifiche[0]) {
    v.SigmaC = 1000;  // σid
    v.SigmaF = 900;   // σ
    v.Tau = 300;
  }
  TfrmSintesiRisultati* f = Apri();
  const std::string tubo[3] = {"Tensione ideale nella sezione del tubolare ", "Tensione normale massima nel tubolare ",
                               "Tensione tangenziale massima nel tubolare "};
  const double valori[3] = {1000, 900, 300};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(Testo(f, 45 + r), tubo[r] + UnitLabel(PRESS1)) << r;
    EXPECT_EQ(Testo(f, 49 + r), Numero(valori[r], PRESS1, 2)) << r;
  }
  Chiudi(f);
}

// Refreshed once the checks have run, and at its smallest, the window shows
// the governing row whole, the SLE box's level column and the Help button:
// a refresh once left the longer texts it wrote squeezed in the window as
// it was opened.
TEST_F(Sintesi, RefreshedAndAtItsMinimumSizeTheGoverningRowAndTheHelpButtonShow) {
  for (int lingua : {0, 1}) {
    English(lingua != 0);
    Costruisci({.progetto = {.tipo = TipoProva::PaliConMuro}});
    PassoDiServizio();
    FessurePasso0(0.447);
    AggiungiFerriMuro();
    RimuoviFerroMuro(0);  // the stem's note fills the row's last cell
    Lavoro.risultatiArmature = 0;
    TfrmSintesiRisultati* f = Apri();
    Lavoro.risultatiArmature = 1;
    f->Aggiorna();
    QCoreApplication::processEvents();
    ASSERT_NE(Testo(f, 73), "");
    const auto interi = [f](const char* come) {
      std::vector<QWidget*> w;
      for (int n : {70, 71, 72, 73, 57, 58, 59, 60}) w.push_back(f->Etichetta(n));
      w.push_back(f->findChild<QWidget*>(QStringLiteral("btHelp")));
      for (QWidget* x : w) {
        ASSERT_NE(x, nullptr);
        const QRect r(x->mapTo(f, QPoint(0, 0)), x->size());
        EXPECT_TRUE(f->rect().contains(r)) << x->objectName().toStdString() << " lies past the window " << come;
        EXPECT_GE(x->width(), x->sizeHint().width()) << x->objectName().toStdString() << " is cut " << come;
      }
    };
    interi("as refreshed");
    f->resize(1, 1);
    QCoreApplication::processEvents();
    Foto(*f, "sintesi_minima");
    interi("at its smallest");
    Chiudi(f);
  }
}

TEST_F(Sintesi, EnglishCaptionsItalianStepTexts) {
  English(true);
  Costruisci({.progetto = {.tipo = TipoProva::Acciaio}});
  TfrmSintesiRisultati* f = Apri();
  EXPECT_EQ(f->windowTitle(), "Summary results");
  EXPECT_EQ(f->Pages()->tabText(2), "Structural verifications");
  EXPECT_EQ(Testo(f, 46), "Maximum  stretching stress " + UnitLabel(PRESS1));
  EXPECT_EQ(Testo(f, 17), "Water pressure " + UnitLabel(FORZA1));
  EXPECT_EQ(f->GroupBox1->title().left(16), " combinazione n°");
  EXPECT_EQ(Testo(f, 61).rfind("comb. n° ", 0), 0u);
}

TEST_F(Sintesi, Screenshots) {
  for (int lingua : {0, 1}) {
    English(lingua != 0);
    Costruisci();
    PassoDiServizio();
    TfrmSintesiRisultati* f = Apri();
    const char* nomi[3] = {"sintesi_spinta", "sintesi_spostamenti", "sintesi_verifiche"};
    for (int t = 0; t < 3; ++t) {
      f->Pages()->setCurrentIndex(t);
      Foto(*f, nomi[t]);
    }
    Chiudi(f);
  }
}

}  // namespace test_frmsintesirisultati
